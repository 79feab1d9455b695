#pragma once

#include <vector>

#include "platform/canvas/artist.h"
#include "platform/canvas/typesetter.h"

namespace keel::platform {

/// Glows as they were last drawn, in the pixels of the surface that they were drawn on. Sampling the stretched, often
/// turned, picture of a large glow costs much more than copying its pixels, and a screen that is drawn again puts its
/// glows where they were.
class GlowCache {
 public:
  /// The side of the square picture that a glow is stretched from.
  static constexpr int kSide = 32;
  /// Beyond this many pixels a glow is drawn directly.
  static constexpr long kLargest = 16L << 20;

  /// Keeps glows of up to `room` pixels in all, dropping the oldest to keep to it.
  explicit GlowCache(long room = kLargest) : room_(room) {}

  /// Paints a light that fades from the middle of the square of kSide at the origin to its edges.
  void paint(cairo_t* cairo, Paint light);

 private:
  /// Pixels of the surface.
  struct Window {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    long area() const { return static_cast<long>(width) * height; }
    bool holds(const Window& other) const {
      return left <= other.left && top <= other.top && other.left + other.width <= left + width &&
             other.top + other.height <= top + height;
    }
  };

  struct Entry {
    Paint light;
    cairo_matrix_t shape;  ///< From its square to the surface.
    Window window;         ///< The part of the surface that was drawn.
    Surface pixels;
  };

  std::vector<Entry> entries_;  ///< The most recently made last.
  long area_ = 0;               ///< Of all their pixels.
  long room_;
};

/// Stands in for the game's art: every picture is a calm tinted shape of its recorded size.
class SketchArtist final : public Artist {
 public:
  /// `glowRoom` is the most pixels of glows that it keeps.
  explicit SketchArtist(Typesetter& typesetter, long glowRoom = GlowCache::kLargest)
      : typesetter_(typesetter), glows_(glowRoom) {}

  std::optional<scene::Size> sizeOf(const scene::Texture&) override { return std::nullopt; }
  void draw(cairo_t* cairo, const Stroke& stroke) override;
  void drawEffect(cairo_t* cairo, const scene::Rect& box, Paint tint) override;
  Paint ground() const override { return Paint::hex(0x16222F); }

 private:
  void drawWords(cairo_t* cairo, const Stroke& stroke);

  Typesetter& typesetter_;
  GlowCache glows_;
};

}  // namespace keel::platform
