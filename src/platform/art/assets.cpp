/*
 * Finds the picture for a texture in a folder of art and keeps decoded pictures within a limit of
 * bytes. A frame's name is looked up in the pool of loaded sheets, which gives the image and the
 * rectangle; the pixels then come from a cut-out kept earlier, from a kept image or from the file.
 * `beginDrawing` is told a drawing's textures ahead, so that the first `picture` from an image can
 * cut out the frames that the drawing still needs, until `endDrawing` drops the rest of the list.
 * Parsed sheets lie on a shelf that several Assets may share, so its methods lock, whereas the
 * pool and the pictures belong to one Assets and are used without a lock.
 */
#include "platform/art/assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "platform/art/sheet.h"

namespace keel::platform {

namespace fs = std::filesystem;
using scene::Texture;

namespace {

std::size_t bytesOf(cairo_surface_t* image) {
  // The stride counts the padding at the end of a row too. No image counts as 0 bytes, which
  // `image` relies on for files that are missing.
  return image ? static_cast<std::size_t>(cairo_image_surface_get_stride(image)) *
                     static_cast<std::size_t>(cairo_image_surface_get_height(image))
               : 0;
}

scene::Rect wholeOf(cairo_surface_t* image) {
  return scene::Rect::of({static_cast<double>(cairo_image_surface_get_width(image)),
                          static_cast<double>(cairo_image_surface_get_height(image))});
}

/// A sheet's rectangles start at 0 or past it.
bool liesIn(const scene::Rect& rect, cairo_surface_t* image) {
  return rect.right() <= cairo_image_surface_get_width(image) && rect.top() <= cairo_image_surface_get_height(image);
}

std::string kindOf(fs::file_type type) {
  switch (type) {
    case fs::file_type::directory: return "a folder";
    case fs::file_type::fifo: return "a pipe";
    case fs::file_type::block:
    case fs::file_type::character: return "a device";
    case fs::file_type::socket: return "a socket";
    default: return "no plain file";
  }
}

}  // namespace

std::shared_ptr<const SheetShelf::Loaded> SheetShelf::find(const std::string& path, bool& missing) const {
  const std::scoped_lock lock(mutex_);
  // Null with `missing` false means that the sheet is not on the shelf and has to be read; with
  // `missing` true it was sought before and there is no such file.
  missing = missing_.contains(path);
  const auto known = read_.find(path);
  return known == read_.end() ? nullptr : known->second;
}

void SheetShelf::keep(const std::string& path, std::shared_ptr<const Loaded> sheet) {
  const std::scoped_lock lock(mutex_);
  // Two threads may have read the same sheet at once; the first one stays.
  if (read_.contains(path) || sheet->frames.size() > kMostFrames) return;
  // Those read before are let go once they would hold more frames than one showing may load.
  if (framesRead_ + sheet->frames.size() > kMostFrames) read_.clear(), framesRead_ = 0;
  // Counted before the next line moves the pointer away. Sheets cleared from the shelf live on in
  // the pools that still share them.
  framesRead_ += sheet->frames.size();
  read_.emplace(path, std::move(sheet));
}

void SheetShelf::keepMissing(const std::string& path) {
  const std::scoped_lock lock(mutex_);
  // No method here takes a path out again, so a sheet that turns up in the folder later stays
  // missing for this shelf.
  missing_.insert(path);
}

std::size_t SheetShelf::lookedFor() const {
  const std::scoped_lock lock(mutex_);
  return lookedFor_;
}

void SheetShelf::countLook() {
  const std::scoped_lock lock(mutex_);
  ++lookedFor_;
}

const std::vector<std::string>& SheetShelf::foundIn(const std::vector<std::string>& sheets,
                                                    const std::function<bool(const std::string&)>& load) {
  static const std::vector<std::string> kNone;
  if (sheets.empty()) return kNone;
  const std::scoped_lock lock(listsMutex_);
  // A list is known by its address and length, which spares comparing all its names. Another list
  // may come to lie at the same address, so the first and last names are compared as well; a list
  // must not be changed in between.
  const auto key = std::pair<const void*, std::size_t>(&sheets, sheets.size());
  if (const auto known = lists_.find(key);
      known != lists_.end() && known->second.first == sheets.front() && known->second.last == sheets.back()) {
    return known->second.sheets;
  }
  Found found{sheets.front(), sheets.back(), {}};
  for (const std::string& sheet : sheets) {
    // `load` runs under `listsMutex_` and may use the shelf's other methods, which lock `mutex_`,
    // but it must not come back to this one. If it throws, nothing is stored and the next call
    // walks the list anew.
    if (load(sheet)) found.sheets.push_back(sheet);
  }
  return lists_.insert_or_assign(key, std::move(found)).first->second.sheets;
}

Assets::Assets(const std::string& folder, std::size_t keptBytes, std::shared_ptr<SheetShelf> shelf)
    : shelf_(shelf ? std::move(shelf) : std::make_shared<SheetShelf>()), mostKept_(keptBytes) {
  std::error_code error;
  // Links are resolved once here, since `locate` compares this path with resolved ones.
  folder_ = fs::canonical(folder, error).string();
  if (error || !fs::is_directory(folder_)) throw ArtError(fmt::format("{}: no such folder", folder));
}

void Assets::loadSheet(const std::string& path) { load(path); }

void Assets::loadSheets(const std::vector<std::string>& sheets) {
  bool walked = false;
  // For a list that the shelf does not know, the lambda loads while it looks. For a known list it
  // is not called, and the sheets found then still have to go into this object's own pool below.
  // Of ten names with three files, the first walk goes over ten entries and later ones over three.
  const std::vector<std::string>& found = shelf_->foundIn(sheets, [&](const std::string& sheet) {
    walked = true;
    ++entriesGoneOver_;
    return load(sheet);
  });
  if (walked) return;
  entriesGoneOver_ += found.size();
  for (const std::string& sheet : found) load(sheet);
}

// False means only that there is no such file; a sheet that is damaged or over a limit throws.
bool Assets::load(const std::string& path) {
  // A second load would count its frames twice.
  if (sheets_.contains(path)) return true;
  bool missing = false;
  std::shared_ptr<const Loaded> sheet = shelf_->find(path, missing);
  if (missing) return false;
  if (!sheet) {
    shelf_->countLook();
    const std::optional<std::string> file = locate(path);
    if (!file) {
      shelf_->keepMissing(path);
      return false;
    }
    std::error_code error;
    const std::uintmax_t size = fs::file_size(*file, error);
    if (error) throw ArtError(fmt::format("{}: cannot be read: {}", *file, error.message()));
    // Checked before the buffer is made, so that an oversized file costs no memory.
    if (size > kMostSheetBytes) {
      throw ArtError(fmt::format("{}: {} bytes are more than a sheet may have ({})", *file, size, kMostSheetBytes));
    }
    std::string json(size, '\0');
    if (!std::ifstream(*file, std::ios::binary).read(json.data(), static_cast<std::streamsize>(size))) {
      throw ArtError(fmt::format("{}: cannot be read", *file));
    }
    Sheet parsed = parseSheet(json, *file);
    // The image is named relative to the sheet's folder: ui/bag/bag.pnl with the image bag.png
    // gives ui/bag/bag.png.
    const std::string imagePath = (fs::path(path).parent_path() / parsed.image).string();
    // Asked now, though the image is decoded much later, so that the message can name the sheet at
    // fault.
    if (!locate(imagePath)) throw ArtError(fmt::format("{}: its image {} is missing", *file, shownName(parsed.image)));
    sheet = std::make_shared<const Loaded>(Loaded{*file, imagePath, std::move(parsed.frames)});
    shelf_->keep(path, sheet);
  }
  // The limit holds for this pool, wherever the sheet came from. It is checked before anything
  // changes, so after a throw the pool, the count and `sheets_` still agree.
  if (frames_ + sheet->frames.size() > kMostFrames) {
    throw ArtError(fmt::format("{}: the sheets hold more than {} frames", sheet->file, kMostFrames));
  }
  frames_ += sheet->frames.size();
  pool_.push_back(std::move(sheet));
  sheets_.insert(path);
  return true;
}

// To be called between drawings: `wanted_` holds bare pointers to the sheets. The cut-outs may
// stay, as their keys name the image and the rectangle and not the frame.
void Assets::forgetSheets() {
  sheets_.clear();
  pool_.clear();
  frames_ = 0;
  // Whether all the frames of an image are cut out depends on the sheets that name them.
  for (auto& [path, kept] : images_) kept.cutUp = false;
}

namespace {

/// Where a frame cut out of an image is kept: a name may stand for other frames in other showings.
std::string cutOf(const std::string& image, const scene::Rect& rect) {
  return fmt::format("{}\n{} {} {} {}", image, rect.x, rect.y, rect.width, rect.height);
}

}  // namespace

// The surface in the result is still owned here and may be let go by the next call, so it has to
// be drawn before that.
std::optional<Picture> Assets::picture(const Texture& texture) {
  const std::optional<Frame> packed = frame(texture);
  // Otherwise the name of an unknown frame would be taken for a file's path below.
  if (!packed && texture.source == Texture::Source::Frame) return std::nullopt;
  if (packed) {
    // A cut-out holds the frame alone, so its rectangle starts at 0, 0, and the image need not be
    // decoded.
    if (const auto cut = cuts_.find(cutOf(packed->sheet->image, packed->rect)); cut != cuts_.end()) {
      cut->second.used = ++clock_;
      return Picture{cut->second.image.get(), wholeOf(cut->second.image.get())};
    }
  }
  const std::string& path = packed ? packed->sheet->image : texture.name;
  cairo_surface_t* surface = image(path);
  if (!surface) return std::nullopt;

  // Can be checked only now: sheets are read without decoding their images.
  if (packed && !liesIn(packed->rect, surface)) {
    throw ArtError(fmt::format("{}: frames: {}: lies outside the image", packed->sheet->file, shownName(texture.name)));
  }
  // This use still draws from the whole image; the cut-outs serve the uses that follow.
  if (drawing_) keepForDrawing(path, surface);
  return Picture{surface, packed ? packed->rect : wholeOf(surface)};
}

std::optional<scene::Size> Assets::sizeOf(const Texture& texture) {
  // The sheet knows a frame's size, so only plain files have to be decoded for it.
  if (const std::optional<Frame> packed = frame(texture)) return packed->rect.size();
  if (const std::optional<Picture> file = picture(texture)) return file->rect.size();
  return std::nullopt;
}

void Assets::beginDrawing(const std::vector<Texture>& textures) {
  endDrawing();
  drawing_ = true;
  ++drawings_;  // what earlier drawings held is let go
  for (const Texture& texture : textures) {
    if (!texture) continue;
    const std::optional<Frame> packed = frame(texture);
    if (!packed && texture.source == Texture::Source::Frame) continue;
    // Gathered by image, so that one decoding serves all the frames wanted from it.
    Wanted& wanted = wanted_[packed ? packed->sheet->image : texture.name];
    ++wanted.uses;
    if (packed) {
      wanted.sheet = packed->sheet;
      // The same frame wanted three times raises `uses` to 3 but is entered once, and so is cut
      // out once.
      wanted.frames.emplace(cutOf(packed->sheet->image, packed->rect), packed->rect);
    } else {
      wanted.whole = true;
    }
  }
}

void Assets::endDrawing() {
  drawing_ = false;
  wanted_.clear();
}

void Assets::keepForDrawing(const std::string& path, cairo_surface_t* whole) {
  const auto found = wanted_.find(path);
  if (found == wanted_.end()) return;
  const Wanted wanted = std::move(found->second);
  // Taken off the list, so that an image is handled once in a drawing; later calls for it return
  // at the top.
  wanted_.erase(found);
  if (wanted.whole) {  // drawn whole: its frames come from it too
    const auto kept = images_.find(path);
    // A picture used once is already in the caller's hands and need not be held for the rest of
    // the drawing.
    if (kept != images_.end() && wanted.uses > 1) kept->second.heldBy = drawings_;
    return;
  }
  // Its frames are cut out, to be drawn again without decoding it, by this drawing and by those that follow. Where
  // they cover less than half of it, all of them are, since they take less room than it: once for each decoding, so
  // that a drawing goes over its own frames only, not over all the frames of a sheet.
  std::vector<std::pair<std::string, scene::Rect>> cuts(wanted.frames.begin(), wanted.frames.end());
  const auto kept = images_.find(path);
  // Only a kept image is worth cutting up, as its room is given back first.
  const bool fresh = kept != images_.end() && !kept->second.cutUp && wanted.sheet;
  double area = 0;
  if (fresh) {
    for (const auto& [name, rect] : wanted.sheet->frames) area += rect.width * rect.height;
  }
  // For an image of 100 by 100, frames of 4000 pixels in all are within the 5000 allowed and are
  // all cut out; with 6000, only the wanted ones are.
  if (fresh && area <= wholeOf(whole).width * wholeOf(whole).height / 2) {
    // They come after the wanted frames, so these get the room first. A frame entered twice is
    // caught by the look into `cuts_` below.
    for (const auto& [name, rect] : wanted.sheet->frames) cuts.emplace_back(cutOf(path, rect), rect);
    kept->second.cutUp = true;
  }
  for (const auto& [key, rect] : cuts) {
    const bool needed = wanted.frames.contains(key);
    if (const auto cut = cuts_.find(key); cut != cuts_.end()) {
      if (needed) cut->second.heldBy = drawings_;
      continue;
    }
    if (!liesIn(rect, whole)) continue;  // refused when it is drawn
    const std::size_t bytes = 4 * static_cast<std::size_t>(rect.width) * static_cast<std::size_t>(rect.height);
    // `path` is named so that the image being cut from is not let go itself. Without room, the
    // remaining frames are drawn from the whole image.
    if (!makeRoom(bytes, path)) break;
    Surface cut = makeSurface(static_cast<int>(rect.width), static_cast<int>(rect.height));
    const Context cairo(cairo_create(cut.get()));
    // Shifts the image so that the frame's corner falls on 0, 0: for a frame at 30, 40, that pixel
    // becomes the first of the cut-out.
    cairo_set_source_surface(cairo.get(), whole, -rect.x, -rect.y);
    // Copies the pixels with their transparency, where the default operator would blend them onto
    // the new surface.
    cairo_set_operator(cairo.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(cairo.get());
    cairo_surface_flush(cut.get());
    keptBytes_ += bytes;
    // Only frames that this drawing wants are held for it; the others may go as soon as room is
    // short.
    cuts_.insert_or_assign(key, Kept{std::move(cut), bytes, ++clock_, needed ? drawings_ : 0});
  }
}

// Reads the heads of the picture files without decoding them and takes four bytes a pixel: 1000 by
// 500 makes 2,000,000. If the folder cannot be walked, the result is what was found so far, or 0.
std::size_t largestPictureBytes(const std::string& folder) {
  // A JPEG's frame header follows its tables, which lie near its head.
  constexpr std::size_t kHeadBytes = 64 << 10;
  std::size_t largest = 0;
  std::error_code fault;
  for (fs::recursive_directory_iterator at(folder, fault), end; !fault && at != end; at.increment(fault)) {
    if (at->is_symlink(fault) || !at->is_regular_file(fault)) continue;
    std::string extension = at->path().extension().string();
    // `tolower` is undefined for negative values, hence the unsigned char.
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    if (extension != ".png" && extension != ".jpg" && extension != ".jpeg") continue;
    std::ifstream file(at->path(), std::ios::binary);
    std::string head(kHeadBytes, '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer must not seem to go on in zeros.
    head.resize(static_cast<std::size_t>(file.gcount()));
    try {
      const PictureHeader picture = readPictureHeader(head);
      // Multiplied in 64 bits, since the product of two large sides could overflow an int.
      if (std::int64_t{picture.width} * picture.height > kMostPicturePixels) continue;
      largest =
          std::max(largest, static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4);
    } catch (const ArtError&) {
      continue;
    }
  }
  return largest;
}

std::size_t poolsForPictures(std::size_t wanted, std::size_t largest) {
  if (largest == 0) return wanted;
  // Leaves each pool room for two of the largest pictures. If the whole room holds 40 of them, 32
  // pools wanted become 20, and 8 stay 8. The result is at least 1, and the inner `max` keeps the
  // upper bound from falling below the lower, which `clamp` requires.
  return std::clamp<std::size_t>(kKeptPictureBytes / (2 * largest), 1, std::max<std::size_t>(wanted, 1));
}

std::optional<std::string> Assets::locate(const std::string& path) const {
  const fs::path folder(folder_);
  std::error_code error;
  // Unlike `canonical`, this accepts a path whose last parts do not exist, so a missing file can
  // be told from an error.
  const fs::path file = fs::weakly_canonical(folder / path, error);  // follows links
  if (error) throw ArtError(fmt::format("{}: cannot be read: {}", shownName(path), error.message()));
  // Compares whole path components, not characters: /art2/a.png is outside /art although the text
  // begins alike.
  if (std::ranges::mismatch(folder, file).in1 != folder.end()) {
    throw ArtError(fmt::format("{}: leads out of {}", shownName(path), folder_));
  }
  const fs::file_type type = fs::status(file, error).type();
  // Comes before the look at `error`, which a missing file may set as well.
  if (type == fs::file_type::not_found) {
    // A broken link also reports "not found", but callers would quietly remember it as a missing
    // file, so it is told apart here.
    if (fs::is_symlink(fs::symlink_status(file, error))) {
      throw ArtError(fmt::format("{}: is a link that leads to nothing", shownName(file.string())));
    }
    return std::nullopt;
  }
  if (error) throw ArtError(fmt::format("{}: cannot be read: {}", shownName(file.string()), error.message()));
  if (type != fs::file_type::regular) {
    throw ArtError(fmt::format("{}: is {}, not a file that can be read", shownName(file.string()), kindOf(type)));
  }
  return file.string();
}

std::optional<Assets::Frame> Assets::inPool(const std::string& name) const {
  // Sheets are searched in the order in which they were loaded, so for a name in two of them the
  // earlier sheet wins.
  for (const auto& sheet : pool_) {
    if (const auto found = sheet->frames.find(name); found != sheet->frames.end())
      return Frame{sheet.get(), found->second};
  }
  return std::nullopt;
}

std::optional<Assets::Frame> Assets::frame(const Texture& texture) {
  if (!texture || texture.source != Texture::Source::Frame) return std::nullopt;
  if (std::optional<Frame> found = inPool(texture.name)) return found;
  // The last resort is the sheet named after the texture's group: for the group bag,
  // ui/bag/bag.pnl. If there is none, the shelf remembers that, and further misses do not go to
  // the disk.
  loadSheet(fmt::format("ui/{0}/{0}.pnl", texture.group()));
  return inPool(texture.name);
}

cairo_surface_t* Assets::image(const std::string& path) {
  if (const auto kept = images_.find(path); kept != images_.end()) {
    kept->second.used = ++clock_;
    return kept->second.image.get();
  }
  // A damaged picture is said to be so again at once, not decoded again by each drawing that needs it.
  if (const auto failed = failed_.find(path); failed != failed_.end()) throw ArtError(failed->second);
  Surface decoded;
  try {
    const std::optional<std::string> file = locate(path);
    if (file) decoded = readPicture(*file);
  } catch (const ArtError& fault) {
    failed_.emplace(path, fault.what());
    throw;
  }
  const std::size_t bytes = bytesOf(decoded.get());
  // A picture is drawn as soon as it is found, so none that is let go here is still in use.
  if (!makeRoom(bytes, path)) {
    // Too large to be kept beside the others: it lives here until the next such picture replaces
    // it.
    unkept_ = std::move(decoded);
    return unkept_.get();
  }
  keptBytes_ += bytes;
  // A missing file is entered too, as a null image of 0 bytes, so that it is not looked for again.
  return images_.insert_or_assign(path, Kept{std::move(decoded), bytes, ++clock_}).first->second.image.get();
}

bool Assets::makeRoom(std::size_t bytes, const std::string& keep) {
  if (keptBytes_ + bytes <= mostKept_) return true;
  // An image whose frames are all cut out goes first, then any other, and its frames last, as they are small and
  // drawn again and again. One pass over the kept pictures lets go of an eighth of the bytes at least, so that many
  // small frames coming in one after another do not each go over all the others.
  struct Candidate {
    std::pair<int, std::uint64_t> rank;
    std::map<std::string, Kept>* from;
    std::map<std::string, Kept>::iterator at;
  };
  std::vector<Candidate> candidates;
  for (auto* kept : {&images_, &cuts_}) {
    for (auto it = kept->begin(); it != kept->end(); ++it) {
      const Kept& picture = it->second;
      // Entries of 0 bytes would free nothing, and dropping them would lose the note that a file
      // is missing.
      if ((kept == &images_ && it->first == keep) || held(picture) || picture.bytes == 0) continue;
      // Sorted by kind first and then by last use, so within a kind the one unused for longest
      // goes first.
      candidates.push_back({{kept == &cuts_ ? 2 : picture.cutUp ? 0 : 1, picture.used}, kept, it});
    }
  }
  std::ranges::sort(candidates, {}, &Candidate::rank);
  // Cannot fall below 0: the early return has dealt with the case where everything fits.
  const std::size_t needed = keptBytes_ + bytes - mostKept_;
  // With a limit of 800, 790 kept and 20 coming in, 10 would do, but 100 is the goal, so the next
  // few pictures need no pass.
  const std::size_t goal = std::max(needed, mostKept_ / 8);
  std::size_t freed = 0;
  for (const Candidate& candidate : candidates) {
    if (freed >= goal) break;
    freed += candidate.at->second.bytes;
    keptBytes_ -= candidate.at->second.bytes;
    // Erasing from a map leaves iterators to other entries valid, so the remaining candidates can
    // still be used.
    candidate.from->erase(candidate.at);
  }
  // Still false if held pictures take up the room or the new one is larger than the limit; what
  // was let go stays gone.
  return keptBytes_ + bytes <= mostKept_;
}

}  // namespace keel::platform
