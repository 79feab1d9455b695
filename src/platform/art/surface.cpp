#include "platform/art/surface.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <filesystem>

namespace keel::platform {

Surface makeSurface(int width, int height) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    throw ArtError(fmt::format("cannot make a picture of {}×{}", width, height));
  }
  return surface;
}

Surface readPicture(const std::string& file) {
  using Decoded = Owned<SDL_Surface, SDL_FreeSurface>;
  const Decoded stored(IMG_Load(file.c_str()));
  const Decoded pixels(stored ? SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
  if (!pixels) throw ArtError(fmt::format("{}: not a readable picture: {}", file, SDL_GetError()));

  Surface surface = makeSurface(pixels->w, pixels->h);
  SDL_PremultiplyAlpha(pixels->w, pixels->h, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch,
                       SDL_PIXELFORMAT_ARGB8888, cairo_image_surface_get_data(surface.get()),
                       cairo_image_surface_get_stride(surface.get()));
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

void writePng(cairo_surface_t* surface, const std::string& file) {
  std::error_code error;
  if (const auto folder = std::filesystem::path(file).parent_path(); !folder.empty()) {
    std::filesystem::create_directories(folder, error);
  }
  if (error) throw ArtError(fmt::format("{}: cannot be written: {}", file, error.message()));
  if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw ArtError(fmt::format("{}: cannot be written", file));
  }
}

}  // namespace keel::platform
