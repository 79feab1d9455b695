#include "platform/art/surface.h"

#include <SDL.h>
#include <fmt/core.h>
#include <png.h>
// clang-format off
#include <cstdio>  // before the JPEG library, which needs it
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/art/room.h"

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

/// The bytes of image data that a PNG of its head's size inflates to, at most.
std::uint64_t mostPngData(std::string_view bytes, const PictureHeader& header) {
  const unsigned depth = byteAt(bytes, 24);
  const unsigned colours = byteAt(bytes, 25);
  const std::uint64_t channels = colours == 2 ? 3 : colours == 4 ? 2 : colours == 6 ? 4 : 1;
  const std::uint64_t row = 1 + (std::uint64_t(header.width) * channels * std::max(depth, 1u) + 7) / 8;
  const bool interlaced = byteAt(bytes, 28) != 0;
  // The seven passes of an interlaced one add a filter byte and a partial byte to each of their rows.
  return row * std::uint64_t(header.height) + (interlaced ? 16 * (std::uint64_t(header.height) + 8) : 0);
}

/// A PNG as its decoder is given it: without the text and profile chunks that it would inflate to no use, and
/// refused if its image data inflate past what its size holds, so that the work of decoding is bound by its size.
std::string boundedPng(std::string_view bytes, std::string_view source, const PictureHeader& header) {
  if (bytes.size() < 29) throw ArtError(fmt::format("{}: the PNG's IHDR chunk is cut short", source));
  std::string kept(bytes.substr(0, 8));
  std::string data;
  std::size_t at = 8;
  // A chunk that runs past the end is refused here: its decoder would first make room for all that it states.
  while (at + 8 <= bytes.size()) {
    const std::size_t length = bigEndian(bytes, at, 4);
    const std::string_view type = bytes.substr(at + 4, 4);
    if (length + 12 > bytes.size() - at) {
      throw ArtError(fmt::format("{}: the PNG's chunk at byte {} runs past the end of the file", source, at));
    }
    if (type == "IDAT") data += bytes.substr(at + 8, length);
    if (type != "zTXt" && type != "iTXt" && type != "iCCP") kept += bytes.substr(at, length + 12);
    at += length + 12;
    if (type == "IEND") break;  // what follows is never read
  }
  kept += bytes.substr(at);

  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) throw ArtError(fmt::format("{}: cannot be decoded", source));
  stream.next_in = reinterpret_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  const std::uint64_t most = mostPngData(bytes, header);
  std::uint64_t inflated = 0;
  std::string scratch(std::size_t{1} << 16, '\0');
  int status = Z_OK;
  while (status == Z_OK && inflated <= most) {
    stream.next_out = reinterpret_cast<Bytef*>(scratch.data());
    stream.avail_out = static_cast<uInt>(scratch.size());
    status = inflate(&stream, Z_NO_FLUSH);
    inflated += scratch.size() - stream.avail_out;
  }
  inflateEnd(&stream);
  if (inflated > most) {
    throw ArtError(fmt::format("{}: its image data inflate to more than its {}×{} pixels hold", source, header.width,
                               header.height));
  }
  return kept;
}

/// One decoding of a JPEG. The library leaves by a jump when it fails, so all that it needs lives here, in one plain
/// record that outlives the jump.
struct JpegRun {
  jpeg_decompress_struct jpeg;
  jpeg_error_mgr errors;
  jpeg_progress_mgr progress;
  std::jmp_buf fail;
  char message[JMSG_LENGTH_MAX];
  bool tooManyScans;
};

JpegRun& runOf(j_common_ptr jpeg) { return *static_cast<JpegRun*>(jpeg->client_data); }

[[noreturn]] void failJpeg(j_common_ptr jpeg) {
  JpegRun& run = runOf(jpeg);
  run.errors.format_message(jpeg, run.message);
  std::longjmp(run.fail, 1);
}

/// The library only warns where data is corrupt or cut short and goes on with grey pixels; such a picture is
/// refused. A warning about what only labels the picture is not.
void warnJpeg(j_common_ptr jpeg, int level) {
  const int code = jpeg->err->msg_code;
  if (level < 0 && code != JWRN_JFIF_MAJOR && code != JWRN_ADOBE_XFORM && code != JWRN_BOGUS_ICC) failJpeg(jpeg);
}

/// Each scan goes over the whole picture, so their number bounds the work of decoding it.
void countScans(j_common_ptr jpeg) {
  if (reinterpret_cast<j_decompress_ptr>(jpeg)->input_scan_number > kMostJpegScans) {
    runOf(jpeg).tooManyScans = true;
    std::longjmp(runOf(jpeg).fail, 1);
  }
}

/// Decodes into `pixels`, rows of `stride` bytes, of the size that the head states; false if the library failed.
/// Only plain data may live in this frame, since a failure jumps out of it.
bool decodeJpegInto(JpegRun& run, std::string_view bytes, unsigned char* pixels, int stride, int width, int height) {
  run.jpeg.err = jpeg_std_error(&run.errors);
  run.errors.error_exit = failJpeg;
  run.errors.emit_message = warnJpeg;
  run.jpeg.client_data = &run;
  if (setjmp(run.fail)) {
    jpeg_destroy_decompress(&run.jpeg);
    return false;
  }
  jpeg_create_decompress(&run.jpeg);
  run.progress.progress_monitor = countScans;
  run.jpeg.progress = &run.progress;
  jpeg_mem_src(&run.jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&run.jpeg, TRUE);
  if (run.jpeg.image_width != static_cast<JDIMENSION>(width) ||
      run.jpeg.image_height != static_cast<JDIMENSION>(height)) {
    std::snprintf(run.message, sizeof run.message, "its pixels are not of the size that its head states");
    jpeg_destroy_decompress(&run.jpeg);
    return false;
  }
  const bool inked = run.jpeg.jpeg_color_space == JCS_CMYK || run.jpeg.jpeg_color_space == JCS_YCCK;
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  run.jpeg.out_color_space = inked ? JCS_CMYK : JCS_EXT_BGRA;  // as a picture holds its pixels
#else
  run.jpeg.out_color_space = inked ? JCS_CMYK : JCS_EXT_ARGB;
#endif
  jpeg_start_decompress(&run.jpeg);
  while (run.jpeg.output_scanline < run.jpeg.output_height) {
    JSAMPROW row = pixels + static_cast<std::ptrdiff_t>(stride) * run.jpeg.output_scanline;
    jpeg_read_scanlines(&run.jpeg, &row, 1);
  }
  if (inked) {
    // Ink is stored inverted by the programs that write it, so each colour is its own value times the black one.
    const bool inverted = run.jpeg.saw_Adobe_marker;
    for (int y = 0; y < height; ++y) {
      auto* pixel = reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(stride) * y);
      for (int x = 0; x < width; ++x) {
        const auto* ink = reinterpret_cast<const unsigned char*>(pixel + x);
        const auto light = [&](unsigned value) { return inverted ? value : 255 - value; };
        const unsigned black = light(ink[3]);
        const auto channel = [&](unsigned value) { return light(value) * black / 255; };
        pixel[x] = 0xFF000000u | channel(ink[0]) << 16 | channel(ink[1]) << 8 | channel(ink[2]);
      }
    }
  }
  jpeg_finish_decompress(&run.jpeg);
  jpeg_destroy_decompress(&run.jpeg);
  return true;
}

Surface decodeJpeg(std::string_view bytes, std::string_view source, const PictureHeader& header) {
  Surface surface = makeSurface(header.width, header.height);
  cairo_surface_flush(surface.get());
  JpegRun run{};
  if (!decodeJpegInto(run, bytes, cairo_image_surface_get_data(surface.get()),
                      cairo_image_surface_get_stride(surface.get()), header.width, header.height)) {
    if (run.tooManyScans) {
      throw ArtError(fmt::format("{}: the JPEG has more scans than a picture may have ({})", source, kMostJpegScans));
    }
    throw ArtError(fmt::format("{}: not a readable picture: {}", source, run.message));
  }
  cairo_surface_mark_dirty(surface.get());
  return surface;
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
  const std::size_t bytes =
      static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)) * 4;
  if (const std::optional<std::string> shortage = shortOfRoom(bytes)) {
    throw NoRoom(fmt::format("cannot make a picture of {}×{}: {}", width, height, *shortage));
  }
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  if (const cairo_status_t status = cairo_surface_status(surface.get()); status != CAIRO_STATUS_SUCCESS) {
    throw NoRoomForPicture(
        fmt::format("cannot make a picture of {}×{}: {}", width, height,
                    status == CAIRO_STATUS_NO_MEMORY ? outOfMemory() : cairo_status_to_string(status)));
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

  if (header.format == PictureFormat::Jpeg) return decodeJpeg(bytes, source, header);

  // Only the decoder of the stated format is asked, so that no other format is ever read. This way of asking the PNG
  // library keeps its complaints in the record, where the one message of the fault takes them, and prints nothing.
  const std::string png = boundedPng(bytes, source, header);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  const auto refuse = [&] {
    const std::string message = image.message;
    png_image_free(&image);
    return ArtError(fmt::format("{}: not a readable picture: {}", source, message));
  };
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) throw refuse();
  if (image.width != static_cast<png_uint_32>(header.width) ||
      image.height != static_cast<png_uint_32>(header.height)) {
    png_image_free(&image);
    throw ArtError(fmt::format("{}: its pixels are not of the size that its head states", source));
  }
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  image.format = PNG_FORMAT_BGRA;  // as a picture holds its pixels
#else
  image.format = PNG_FORMAT_ARGB;
#endif
  const int pitch = header.width * 4;
  std::vector<unsigned char> stored(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(header.height));
  if (!png_image_finish_read(&image, nullptr, stored.data(), pitch, nullptr)) throw refuse();
  png_image_free(&image);

  Surface surface = makeSurface(header.width, header.height);
  SDL_PremultiplyAlpha(header.width, header.height, SDL_PIXELFORMAT_ARGB8888, stored.data(), pitch,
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

std::string encodePng(cairo_surface_t* surface) {
  std::string bytes;
  const auto append = [](void* closure, const unsigned char* data, unsigned int length) {
    try {
      static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
      return CAIRO_STATUS_SUCCESS;
    } catch (const std::bad_alloc&) {
      return CAIRO_STATUS_NO_MEMORY;
    }
  };
  if (const cairo_status_t status = cairo_surface_write_to_png_stream(surface, append, &bytes)) {
    throw NoRoomForPicture(std::string("a picture cannot be encoded: ") + cairo_status_to_string(status));
  }
  return bytes;
}

}  // namespace keel::platform
