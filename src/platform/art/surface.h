#pragma once

#include <cairo.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace keel::platform {

/// A sheet, a picture or a font cannot be used, or a picture cannot be written. The message names the file.
class ArtError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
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

/// A transparent picture.
Surface makeSurface(int width, int height);
Surface readPicture(const std::string& file);
/// Writes a PNG, making the folders that lead to it.
void writePng(cairo_surface_t* surface, const std::string& file);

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
