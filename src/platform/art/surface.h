#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace keel::platform {

/// A sheet, a picture or a font cannot be used, or a picture cannot be written. The message names the file.
class ArtError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A picture that cannot be made or encoded for want of memory, whatever the art holds.
class NoRoomForPicture : public ArtError {
 public:
  using ArtError::ArtError;
};

template <auto Free>
struct Freeing {
  template <class T>
  void operator()(T* object) const {
    Free(object);
  }
};

/// Owns an object of a C library.
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freeing<Free>>;

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Context = Owned<cairo_t, cairo_destroy>;

/// The formats that an art folder holds.
enum class PictureFormat { Png, Jpeg };

struct PictureHeader {
  PictureFormat format;
  int width;
  int height;
};

/// The largest picture file that is read, and the largest picture that is decoded: four times the largest sheet that
/// a phone game loads, 2048 by 2048, and no side past 8192.
inline constexpr std::size_t kMostPictureBytes = std::size_t{32} << 20;
inline constexpr int kMostPictureSide = 8192;
inline constexpr std::int64_t kMostPicturePixels = std::int64_t{4096} * 4096;
/// Each scan of a JPEG goes over the whole picture. A progressive one takes some ten; past five times that it is
/// refused.
inline constexpr int kMostJpegScans = 50;

/// The format and size that a picture file states at its head, read before any pixel is decoded. Throws ArtError
/// for a file that is no PNG or JPEG, a head that is cut short or malformed, or a size past the caps.
PictureHeader readPictureHeader(std::string_view bytes);

/// A transparent picture.
Surface makeSurface(int width, int height);
/// Decodes a PNG or JPEG file. The message of an ArtError names the file.
Surface readPicture(const std::string& file);
/// Decodes the bytes of a PNG or JPEG; an ArtError names `source`.
Surface decodePicture(std::string_view bytes, std::string_view source);
/// Writes a PNG, making the folders that lead to it.
void writePng(cairo_surface_t* surface, const std::string& file);
/// The bytes of a PNG file of the surface.
std::string encodePng(cairo_surface_t* surface);

/// Puts a drawing context back as it was when the scope ends.
class Saved {
 public:
  explicit Saved(cairo_t* cairo) : cairo_(cairo) { cairo_save(cairo_); }
  Saved(const Saved&) = delete;
  Saved& operator=(const Saved&) = delete;
  ~Saved() { cairo_restore(cairo_); }

 private:
  cairo_t* cairo_;
};

}  // namespace keel::platform
