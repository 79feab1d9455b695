#include "platform/art/assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/art/sheet.h"

namespace keel::platform {

namespace fs = std::filesystem;
using scene::Texture;

Assets::Assets(const std::string& folder) {
  std::error_code error;
  folder_ = fs::canonical(folder, error).string();
  if (error || !fs::is_directory(folder_)) throw ArtError(fmt::format("{}: no such folder", folder));
}

void Assets::loadSheet(const std::string& path) {
  if (sheets_.contains(path)) return;
  if (const std::optional<std::string> file = locate(path)) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(*file, error);
    if (error) throw ArtError(fmt::format("{}: cannot be read: {}", *file, error.message()));
    if (size > kMostSheetBytes) {
      throw ArtError(fmt::format("{}: {} bytes are more than a sheet may have ({})", *file, size, kMostSheetBytes));
    }
    std::string json(size, '\0');
    if (!std::ifstream(*file, std::ios::binary).read(json.data(), static_cast<std::streamsize>(size))) {
      throw ArtError(fmt::format("{}: cannot be read", *file));
    }
    const Sheet sheet = parseSheet(json, *file);
    if (frames_ + sheet.frames.size() > kMostFrames) {
      throw ArtError(fmt::format("{}: the sheets hold more than {} frames", *file, kMostFrames));
    }
    frames_ += sheet.frames.size();
    const std::string imagePath = (fs::path(path).parent_path() / sheet.image).string();
    if (!locate(imagePath)) throw ArtError(fmt::format("{}: its image {} is missing", *file, shownName(sheet.image)));
    for (const auto& [name, rect] : sheet.frames) pool_.try_emplace(name, Frame{*file, imagePath, rect});
  }
  sheets_.insert(path);
}

std::optional<Picture> Assets::picture(const Texture& texture) {
  const Frame* packed = frame(texture);
  if (!packed && texture.source == Texture::Source::Frame) return std::nullopt;
  cairo_surface_t* surface = image(packed ? packed->image : texture.name);
  if (!surface) return std::nullopt;

  const scene::Rect whole = scene::Rect::of({static_cast<double>(cairo_image_surface_get_width(surface)),
                                             static_cast<double>(cairo_image_surface_get_height(surface))});
  if (packed && (packed->rect.right() > whole.width || packed->rect.top() > whole.height)) {
    throw ArtError(fmt::format("{}: frames: {}: lies outside the image", packed->sheet, shownName(texture.name)));
  }
  return Picture{surface, packed ? packed->rect : whole};
}

std::optional<scene::Size> Assets::sizeOf(const Texture& texture) {
  if (const Frame* packed = frame(texture)) return packed->rect.size();
  if (const std::optional<Picture> file = picture(texture)) return file->rect.size();
  return std::nullopt;
}

std::optional<std::string> Assets::locate(const std::string& path) const {
  const fs::path folder(folder_);
  std::error_code error;
  const fs::path file = fs::weakly_canonical(folder / path, error);  // follows links
  if (error) return std::nullopt;
  if (std::ranges::mismatch(folder, file).in1 != folder.end()) {
    throw ArtError(fmt::format("{}: leads out of {}", shownName(path), folder_));
  }
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  return file.string();
}

const Assets::Frame* Assets::frame(const Texture& texture) {
  if (!texture || texture.source != Texture::Source::Frame) return nullptr;
  if (!pool_.contains(texture.name)) loadSheet(fmt::format("ui/{0}/{0}.pnl", texture.group()));
  const auto found = pool_.find(texture.name);
  return found == pool_.end() ? nullptr : &found->second;
}

cairo_surface_t* Assets::image(const std::string& path) {
  if (!images_.contains(path)) {
    const std::optional<std::string> file = locate(path);
    Surface decoded = file ? readPicture(*file) : nullptr;
    const std::size_t bytes = decoded ? static_cast<std::size_t>(cairo_image_surface_get_stride(decoded.get())) *
                                            static_cast<std::size_t>(cairo_image_surface_get_height(decoded.get()))
                                      : 0;
    // A picture is drawn as soon as it is found, so none that is let go here is still in use.
    if (keptBytes_ + bytes > kKeptPictureBytes) {
      images_.clear();
      keptBytes_ = 0;
    }
    keptBytes_ += bytes;
    images_.emplace(path, std::move(decoded));
  }
  return images_.at(path).get();
}

}  // namespace keel::platform
