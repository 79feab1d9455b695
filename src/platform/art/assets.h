#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/art/surface.h"
#include "platform/scene/records.h"

namespace keel::platform {

/// A rectangle of a decoded image, in pixels from its top-left corner.
struct Picture {
  cairo_surface_t* image;
  scene::Rect rect;
};

/// The largest sheet file that is read: at some 40 bytes a frame, room for about 100,000 frames.
inline constexpr std::uintmax_t kMostSheetBytes = std::uintmax_t{4} << 20;
/// The frames of all the sheets that one showing loads together: a hundred times the pictures that the layouts name.
inline constexpr std::size_t kMostFrames = 200000;
/// The decoded pictures that are kept for drawing again, in bytes; past it those used least recently are let go.
inline constexpr std::size_t kKeptPictureBytes = std::size_t{256} << 20;

/// The bytes that the largest picture of an art folder decodes to, read from the heads of its picture files (those
/// that lead out of it, and those whose heads are damaged, are left to be refused when they are drawn); 0 for none.
std::size_t largestPictureBytes(const std::string& folder);
/// How many pools may draw side by side from an art folder whose largest picture decodes to `largest` bytes, of
/// `wanted`: each keeps an equal part of the kept pictures, which must hold two of the largest, or the pools would
/// decode it again and again, each holding its own copy outside what is kept.
std::size_t poolsForPictures(std::size_t wanted, std::size_t largest);

/// The sheets of an art folder as read, shared by the pools that draw from it side by side, so that each sheet is
/// looked for and read once a run, however many threads load it. It holds those read up to the frames that one
/// showing may load, and the names of those that the folder does not hold.
class SheetShelf {
 public:
  struct Loaded {
    std::string file;
    std::string image;
    std::map<std::string, scene::Rect> frames;
  };
  /// A sheet read before, or null; `missing` says whether the folder was found not to hold it. The folder stays as it
  /// is while it is drawn from, as the pictures kept assume too. One record for all the threads of a run, so that a
  /// long list of missing sheets is held once, not once a thread.
  std::shared_ptr<const Loaded> find(const std::string& path, bool& missing) const;
  void keep(const std::string& path, std::shared_ptr<const Loaded> sheet);
  void keepMissing(const std::string& path);
  /// The sheets looked for in the folder.
  std::size_t lookedFor() const;
  void countLook();
  /// Those of a list of sheets that the folder holds, found once a run by `load`, which loads a sheet and says whether
  /// it was found: the first pool to load the list goes over it while the others wait, and they load only those found.
  /// A list is known by its place and length, and by its first and last sheets, as the tables stay while a run draws.
  const std::vector<std::string>& foundIn(const std::vector<std::string>& sheets,
                                          const std::function<bool(const std::string&)>& load);

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<const Loaded>> read_;
  std::unordered_set<std::string> missing_;
  std::size_t framesRead_ = 0;
  std::size_t lookedFor_ = 0;
  struct Found {
    std::string first, last;
    std::vector<std::string> sheets;
  };
  std::mutex listsMutex_;
  std::map<std::pair<const void*, std::size_t>, Found> lists_;
};

/// The sheets, pictures and font in one folder. Nothing outside it is ever read, and an image is decoded only when it
/// is first needed. What is missing is none; what is damaged, or leads out of the folder, is an ArtError.
class Assets {
 public:
  /// Those that draw side by side from one folder share its shelf of sheets.
  explicit Assets(const std::string& folder, std::size_t keptBytes = kKeptPictureBytes,
                  std::shared_ptr<SheetShelf> shelf = nullptr);

  /// Adds the frames of a sheet, such as "ui/common/common.pnl", to the pool. The first frame of a name stays.
  void loadSheet(const std::string& path);
  /// The same for a list of sheets: once a run the list is gone over, then only the sheets found are loaded.
  void loadSheets(const std::vector<std::string>& sheets);
  /// Empties the pool, as for a game that starts again, so that what is drawn next depends on the sheets that it
  /// loads alone. Sheets read before are not read again, and decoded pictures stay, as they depend on their files
  /// alone.
  void forgetSheets();
  /// The sheets looked for in the folder by the pools that share this one's shelf. A sheet found missing is not
  /// looked for again.
  std::size_t sheetsLookedFor() const { return shelf_->lookedFor(); }
  const std::shared_ptr<SheetShelf>& shelf() const { return shelf_; }
  /// The sheets of lists that this pool has gone over.
  std::size_t entriesGoneOver() const { return entriesGoneOver_; }
  /// The bytes of the decoded pictures kept for drawing again.
  std::size_t keptBytes() const { return keptBytes_; }

  /// A frame is looked for in the pool, after its own group's sheet has joined it.
  std::optional<Picture> picture(const scene::Texture& texture);
  std::optional<scene::Size> sizeOf(const scene::Texture& texture);
  std::optional<std::string> fontFile() const { return locate(std::string(scene::kFontFile)); }

  /// Until the drawing ends, the pictures that it draws are kept for it, within the bytes of kept pictures, so that
  /// no image is decoded twice for one drawing: the frames that it takes from an image are cut out of it when it
  /// is first decoded, and a picture drawn whole more than once is held. `textures` are all that it will draw.
  void beginDrawing(const std::vector<scene::Texture>& textures);
  void endDrawing();

 private:
  using Loaded = SheetShelf::Loaded;
  struct Frame {
    const Loaded* sheet;
    scene::Rect rect;
  };
  struct Kept {
    Surface image;  ///< None for a picture that is missing.
    std::size_t bytes = 0;
    std::uint64_t used = 0;
    std::uint64_t heldBy = 0;  ///< The drawing that holds it until it ends, if it is the one under way.
    bool cutUp = false;        ///< An image whose frames are all cut out.
  };
  /// What the drawing takes from one image.
  struct Wanted {
    int uses = 0;
    bool whole = false;             ///< Drawn as a picture of its own, not only as frames.
    const Loaded* sheet = nullptr;  ///< Where its frames are.
    std::map<std::string, scene::Rect> frames;
  };

  /// Whether the sheet was found.
  bool load(const std::string& path);
  std::optional<std::string> locate(const std::string& path) const;
  std::optional<Frame> frame(const scene::Texture& texture);
  std::optional<Frame> inPool(const std::string& name) const;
  cairo_surface_t* image(const std::string& path);
  /// Lets go of the kept pictures used least recently, other than the image `keep`, until `bytes` more fit.
  bool makeRoom(std::size_t bytes, const std::string& keep);
  void keepForDrawing(const std::string& path, cairo_surface_t* whole);
  bool held(const Kept& picture) const { return drawing_ && picture.heldBy == drawings_; }

  std::string folder_;
  std::set<std::string> sheets_;                     ///< Those that the pool has taken.
  std::vector<std::shared_ptr<const Loaded>> pool_;  ///< In the order in which they were loaded.
  std::shared_ptr<SheetShelf> shelf_;
  std::size_t entriesGoneOver_ = 0;
  std::map<std::string, Kept> images_;         ///< Whole, by path.
  std::map<std::string, Kept> cuts_;           ///< Frames cut out of their images, by image and rectangle.
  std::map<std::string, std::string> failed_;  ///< The fault of each image that is damaged, by path.
  Surface unkept_;  ///< The last image decoded that did not fit, until the next is asked for.
  std::size_t mostKept_;
  std::size_t keptBytes_ = 0;
  std::uint64_t clock_ = 0;
  std::size_t frames_ = 0;

  bool drawing_ = false;
  std::uint64_t drawings_ = 0;            ///< The number of the drawing under way or last ended.
  std::map<std::string, Wanted> wanted_;  ///< By image.
};

}  // namespace keel::platform
