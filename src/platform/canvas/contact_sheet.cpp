/*
 * Lays pictures out in a grid on one surface, each in its own cell with a caption beneath. The
 * constructor sizes the surface for the expected count and paints the ground; each add then fills
 * the next cell, row by row, so the order of calls is the order on the sheet.
 */
#include "platform/canvas/contact_sheet.h"

#include <algorithm>

namespace keel::platform {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr int kCaption = 26;
constexpr int kGap = 10;
constexpr int kPitchX = kWidth + kGap;
constexpr int kPitchY = kHeight + kCaption + kGap;

}  // namespace

// Four pictures take three columns and two rows: 3 * 650 + 10 = 1960 by 2 * 396 + 10 = 802 pixels.
ContactSheet::ContactSheet(Typesetter& typesetter, int count)
    : typesetter_(typesetter),
      surface_(
          makeSurface(std::min(count, kColumns) * kPitchX + kGap, (count + kColumns - 1) / kColumns * kPitchY + kGap)) {
  const Context cairo(cairo_create(surface()));
  Paint::hex(0x0B1118).use(cairo.get());
  cairo_paint(cairo.get());
}

void ContactSheet::add(cairo_surface_t* picture, std::string_view caption) {
  const Context context(cairo_create(surface()));
  cairo_t* cairo = context.get();
  const int row = added_ / kColumns;
  cairo_translate(cairo, kGap + added_ % kColumns * kPitchX, kGap + row * kPitchY);
  ++added_;
  {
    const Saved saved(cairo);
    const double width = cairo_image_surface_get_width(picture);
    const double height = cairo_image_surface_get_height(picture);
    // The 1.0 keeps a small picture from being enlarged.
    const double scale = std::min({1.0, kWidth / width, kHeight / height});
    cairo_translate(cairo, static_cast<int>((kWidth - width * scale) / 2),
                    static_cast<int>((kHeight - height * scale) / 2));
    cairo_scale(cairo, scale, scale);
    cairo_set_source_surface(cairo, picture, 0, 0);
    cairo_paint(cairo);
  }
  cairo_translate(cairo, 0, kHeight + kCaption);
  // The caption is set in a space whose y runs upwards, from the cell's bottom edge.
  cairo_scale(cairo, 1, -1);
  typesetter_.drawCentred(cairo, caption, 16, {0, 0, kWidth, kCaption}, Paint::hex(0xC9D4DE));
}

}  // namespace keel::platform
