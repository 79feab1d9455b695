/*
 * Does the colour arithmetic of drawing, and reads back a pixel already drawn. Mixing keeps this
 * colour's own opacity and luminance ignores it, so legibleOn judges colours as if they were
 * opaque.
 */
#include "platform/canvas/paint.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace keel::platform {
namespace {

// The same whichever is lighter, and at least 1: white and black give 1.05 / 0.05 = 21.
double contrast(const Paint& one, const Paint& other) {
  const double ratio = (one.luminance() + 0.05) / (other.luminance() + 0.05);
  return std::max(ratio, 1 / ratio);
}

}  // namespace

Paint Paint::of(scene::Colour colour, double alpha) {
  return {colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0, alpha};
}

Paint Paint::operator*(const Paint& tint) const {
  return {red * tint.red, green * tint.green, blue * tint.blue, alpha * tint.alpha};
}

Paint Paint::mixed(const Paint& other, double share) const {
  return {std::lerp(red, other.red, share), std::lerp(green, other.green, share), std::lerp(blue, other.blue, share),
          alpha};
}

double Paint::luminance() const {
  return 0.2126 * std::pow(red, 2.2) + 0.7152 * std::pow(green, 2.2) + 0.0722 * std::pow(blue, 2.2);
}

Paint Paint::legibleOn(const Paint& ground) const {
  if (contrast(*this, ground) >= 2.6) return *this;
  const Paint limit = ground.luminance() > 0.2 ? hex(0x17110A) : Paint{};
  Paint shifted = *this;
  // Each step mixes anew from this colour, so step 3 lies exactly 0.3 of the way. Step 10 is the
  // limit itself, even where the contrast is still below 5.
  for (int step = 1; step <= 10 && contrast(shifted, ground) < 5; ++step) shifted = mixed(limit, step / 10.0);
  return shifted;
}

Paint paintAt(cairo_t* cairo, scene::Vec2 point) {
  cairo_surface_t* surface = cairo_get_target(cairo);
  cairo_user_to_device(cairo, &point.x, &point.y);
  const auto x = static_cast<std::ptrdiff_t>(std::clamp(point.x, 0.0, cairo_image_surface_get_width(surface) - 1.0));
  const auto y = static_cast<std::ptrdiff_t>(std::clamp(point.y, 0.0, cairo_image_surface_get_height(surface) - 1.0));
  cairo_surface_flush(surface);
  std::uint32_t pixel = 0;
  // Reads one pixel of four bytes, so the target must be an image surface of 32-bit pixels; hex
  // drops the top byte.
  std::memcpy(&pixel, cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface) + x * 4, 4);
  return Paint::hex(pixel);
}

}  // namespace keel::platform
