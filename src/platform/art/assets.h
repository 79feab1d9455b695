#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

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
/// The frames of all the sheets together: a hundred times the pictures that the layouts name.
inline constexpr std::size_t kMostFrames = 200000;
/// The decoded pictures that are kept for drawing again, in bytes; past it the kept ones are let go.
inline constexpr std::size_t kKeptPictureBytes = std::size_t{256} << 20;

/// The sheets, pictures and font in one folder. Nothing outside it is ever read, and an image is decoded only when it
/// is first needed. What is missing is none; what is damaged, or leads out of the folder, is an ArtError.
class Assets {
 public:
  explicit Assets(const std::string& folder);

  /// Adds the frames of a sheet, such as "ui/common/common.pnl", to the pool. The first frame of a name stays.
  void loadSheet(const std::string& path);

  /// A frame is looked for in the pool, after its own group's sheet has joined it.
  std::optional<Picture> picture(const scene::Texture& texture);
  std::optional<scene::Size> sizeOf(const scene::Texture& texture);
  std::optional<std::string> fontFile() const { return locate(std::string(scene::kFontFile)); }

 private:
  struct Frame {
    std::string sheet;
    std::string image;
    scene::Rect rect;
  };

  std::optional<std::string> locate(const std::string& path) const;
  const Frame* frame(const scene::Texture& texture);
  cairo_surface_t* image(const std::string& path);

  std::string folder_;
  std::set<std::string> sheets_;
  std::map<std::string, Frame> pool_;
  std::map<std::string, Surface> images_;
  std::size_t keptBytes_ = 0;
  std::size_t frames_ = 0;
};

}  // namespace keel::platform
