#pragma once

#include "platform/art/surface.h"
#include "platform/scene/geometry.h"

namespace keel::platform {

/// A colour with its opacity, each from 0 to 1.
struct Paint {
  double red = 1;
  double green = 1;
  double blue = 1;
  double alpha = 1;

  static constexpr Paint hex(unsigned rgb, double alpha = 1) {
    return {(rgb >> 16 & 255) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0, alpha};
  }
  static Paint of(scene::Colour colour, double alpha = 1);

  /// Tinted and faded by another.
  Paint operator*(const Paint& tint) const;
  Paint faded(double by) const { return {red, green, blue, alpha * by}; }
  Paint mixed(const Paint& other, double share) const;
  double luminance() const;
  /// This colour, made lighter or darker only as far as it must be to be read on a ground.
  Paint legibleOn(const Paint& ground) const;

  void use(cairo_t* cairo) const { cairo_set_source_rgba(cairo, red, green, blue, alpha); }
};

/// The colour already drawn at a point of the present space.
Paint paintAt(cairo_t* cairo, scene::Vec2 point);

}  // namespace keel::platform
