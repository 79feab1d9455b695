/*
 * Draws a game picture into a node's box as nine slices. The picture is fetched, colour is
 * multiplied in on a private copy if the tint needs it, then both axes are cut and the pieces
 * stretched one by one. Alpha goes another way than colour: it is applied as each slice is
 * painted.
 */
#include "platform/canvas/asset_artist.h"

#include <algorithm>
#include <array>

namespace keel::platform {

using scene::Rect;

namespace {

/// Where one axis is cut for nine-slicing, in the picture and in the box that it fills.
struct Cuts {
  std::array<double, 4> from;
  std::array<double, 4> to;
};

// A length of 30 without usable insets gets a head and a tail of 10 each. A target of 100 then
// gives {0, 10, 90, 100}, where only the middle stretches; a target of 10 halves both ends to {0,
// 5, 5, 10} and leaves no middle.
Cuts cut(double length, double insetStart, double insetLength, double target) {
  // Insets that miss the picture fall back on its middle third.
  const bool fits = insetStart >= 0 && insetLength > 0 && insetStart < length;
  const double head = fits ? insetStart : static_cast<int>(length / 3);
  const double tail = fits ? std::max(0.0, length - insetStart - insetLength) : head;
  const double squeeze = head + tail > target ? target / (head + tail) : 1;
  return {{0, head, length - tail, length}, {0, head * squeeze, target - tail * squeeze, target}};
}

Surface tinted(const Picture& picture, const Paint& tint) {
  Surface copy = makeSurface(static_cast<int>(picture.rect.width), static_cast<int>(picture.rect.height));
  const Context cairo(cairo_create(copy.get()));
  cairo_set_source_surface(cairo.get(), picture.image, -picture.rect.x, -picture.rect.y);
  cairo_paint(cairo.get());
  // Cairo must finish its own drawing before the bytes are changed directly, and be told
  // afterwards that they changed.
  cairo_surface_flush(copy.get());

  unsigned char* bytes = cairo_image_surface_get_data(copy.get());
  const auto pixels = static_cast<std::size_t>(picture.rect.width * picture.rect.height);
  auto* pixel = reinterpret_cast<std::uint32_t*>(bytes);
  std::transform(pixel, pixel + pixels, pixel, [&](std::uint32_t argb) {
    const auto channel = [&](int shift, double by) {
      return static_cast<std::uint32_t>((argb >> shift & 255) * by) << shift;
    };
    return channel(24, 1) | channel(16, tint.red) | channel(8, tint.green) | channel(0, tint.blue);
  });
  cairo_surface_mark_dirty(copy.get());
  return copy;
}

/// Stretches a rectangle of an image over another, both with y downwards.
void stretch(cairo_t* cairo, cairo_surface_t* image, const Rect& from, const Rect& to, double alpha) {
  // A squeezed nine-slice leaves its middle a rounding residue thick, and a scale that small fails the whole drawing.
  constexpr double kThinnest = 1e-6;
  if (std::min({from.width, from.height, to.width, to.height}) < kThinnest) return;
  const Saved saved(cairo);
  // A surface of the slice alone makes the padding repeat the slice's own edge, not its neighbours
  // in the image.
  const Surface part(cairo_surface_create_for_rectangle(image, from.x, from.y, from.width, from.height));
  cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE);  // so that slices meet without a seam
  cairo_rectangle(cairo, to.x, to.y, to.width, to.height);
  cairo_clip(cairo);
  cairo_translate(cairo, to.x, to.y);
  cairo_scale(cairo, to.width / from.width, to.height / from.height);
  cairo_set_source_surface(cairo, part.get(), 0, 0);
  cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
  cairo_paint_with_alpha(cairo, alpha);
}

}  // namespace

void AssetArtist::draw(cairo_t* cairo, const Stroke& stroke) {
  std::optional<Picture> picture = assets_.picture(stroke.texture);
  if (!picture) return;
  // Outlives the loop below, since the picture holds only a bare pointer to it.
  Surface copy;
  if (std::min({stroke.tint.red, stroke.tint.green, stroke.tint.blue}) < 1) {
    copy = tinted(*picture, stroke.tint);
    picture = {copy.get(), Rect::of(picture->rect.size())};
  }

  const Saved saved(cairo);
  // Puts the origin at the box's top-left corner with y downwards, so that rows count from the top
  // as in the picture.
  cairo_translate(cairo, stroke.box.x, stroke.box.top());
  cairo_scale(cairo, 1, -1);
  const Rect& source = picture->rect;
  const Rect insets = stroke.capInsets.value_or(Rect::of(source.size()));
  const Cuts across = cut(source.width, insets.x, insets.width, stroke.box.width);
  const Cuts down = cut(source.height, insets.y, insets.height, stroke.box.height);
  const auto slice = [](const auto& xs, const auto& ys, std::size_t column, std::size_t row) {
    return Rect{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
  };
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      // Cuts are relative to the picture, which may lie anywhere in a larger image, so its corner
      // is added.
      const Rect from = scene::Transform::shift({source.x, source.y})(slice(across.from, down.from, column, row));
      stretch(cairo, picture->image, from, slice(across.to, down.to, column, row), stroke.tint.alpha);
    }
  }
}

}  // namespace keel::platform
