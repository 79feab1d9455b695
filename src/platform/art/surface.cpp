#include "platform/art/surface.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace keel::platform {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

unsigned byteAt(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  std::uint32_t number = 0;
  for (std::size_t i = 0; i < length; ++i) number = number << 8 | byteAt(bytes, at + i);
  return number;
}

[[noreturn]] void refuseHeader(std::string_view fault) { throw ArtError(std::string(fault)); }

/// A PNG states its size in its first chunk, which must be IHDR.
PictureHeader pngHeader(std::string_view bytes) {
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR" || bigEndian(bytes, 8, 4) != 13) {
    refuseHeader("the PNG has no IHDR chunk at its head");
  }
  const std::uint32_t width = bigEndian(bytes, 16, 4);
  const std::uint32_t height = bigEndian(bytes, 20, 4);
  if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX) refuseHeader("the PNG states no size");
  return {PictureFormat::Png, static_cast<int>(width), static_cast<int>(height)};
}

/// A JPEG states its size in its frame header, which follows the tables and application data.
PictureHeader jpegHeader(std::string_view bytes) {
  std::size_t at = 2;
  while (true) {
    while (at < bytes.size() && byteAt(bytes, at) == 0xFF) ++at;  // fill bytes before a marker
    if (at + 2 >= bytes.size() || byteAt(bytes, at - 1) != 0xFF) refuseHeader("the JPEG has no frame header");
    const unsigned marker = byteAt(bytes, at);
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // markers that stand alone
      ++at;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) refuseHeader("the JPEG has no frame header");
    const std::size_t length = bigEndian(bytes, at + 1, 2);
    if (length < 2) refuseHeader("the JPEG has a malformed segment");
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (length < 8 || at + 1 + length > bytes.size()) refuseHeader("the JPEG's frame header is cut short");
      const auto height = static_cast<int>(bigEndian(bytes, at + 4, 2));
      const auto width = static_cast<int>(bigEndian(bytes, at + 6, 2));
      if (width == 0 || height == 0) refuseHeader("the JPEG states no size");
      return {PictureFormat::Jpeg, width, height};
    }
    at += 1 + length;
  }
}

}  // namespace

PictureHeader readPictureHeader(std::string_view bytes) {
  PictureHeader header{};
  if (bytes.starts_with(kPngSignature)) {
    header = pngHeader(bytes);
  } else if (bytes.starts_with("\xFF\xD8")) {
    header = jpegHeader(bytes);
  } else {
    refuseHeader("not a PNG or JPEG picture");
  }
  if (header.width > kMostPictureSide || header.height > kMostPictureSide ||
      std::int64_t{header.width} * header.height > kMostPicturePixels) {
    throw ArtError(fmt::format("{}×{} pixels are more than a picture may have ({} a side, {} in all)", header.width,
                               header.height, kMostPictureSide, kMostPicturePixels));
  }
  return header;
}

Surface makeSurface(int width, int height) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    throw ArtError(fmt::format("cannot make a picture of {}×{}", width, height));
  }
  return surface;
}

Surface readPicture(const std::string& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) throw ArtError(fmt::format("{}: cannot be read: {}", file, error.message()));
  if (size > kMostPictureBytes) {
    throw ArtError(fmt::format("{}: {} bytes are more than a picture may have ({})", file, size, kMostPictureBytes));
  }
  std::string bytes(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
    throw ArtError(fmt::format("{}: cannot be read", file));
  }
  return decodePicture(bytes, file);
}

Surface decodePicture(std::string_view bytes, std::string_view source) {
  if (bytes.size() > kMostPictureBytes) {
    throw ArtError(fmt::format("{}: {} bytes are more than a picture may have", source, bytes.size()));
  }
  PictureHeader header{};
  try {
    header = readPictureHeader(bytes);
  } catch (const ArtError& fault) {
    throw ArtError(fmt::format("{}: {}", source, fault.what()));
  }

  // Only the decoder of the stated format is asked, so that no other format is ever read.
  using Decoded = Owned<SDL_Surface, SDL_FreeSurface>;
  SDL_RWops* const stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) throw ArtError(fmt::format("{}: not a readable picture: {}", source, SDL_GetError()));
  const Decoded stored(header.format == PictureFormat::Png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream));
  SDL_RWclose(stream);
  if (stored && (stored->w != header.width || stored->h != header.height)) {
    throw ArtError(fmt::format("{}: its pixels are not of the size that its head states", source));
  }
  const Decoded pixels(stored ? SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
  if (!pixels) throw ArtError(fmt::format("{}: not a readable picture: {}", source, SDL_GetError()));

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
