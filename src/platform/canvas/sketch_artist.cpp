/*
 * Draws a simple shape in place of each picture. SketchArtist::draw asks lookOf for the kind of
 * shape, then has a Pen bound to the stroke's box and tint draw it; pictures that are words go to
 * drawWords, which fits a readable form of the name into the box. Soft lights go through the
 * GlowCache, which keeps their finished pixels between drawings and so makes drawing change the
 * artist's state. Shapes are placed in a space whose y runs upwards, while the surfaces and the
 * small glow picture count y downwards.
 */
#include "platform/canvas/sketch_artist.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/canvas/sketch_look.h"
#include "platform/canvas/sketch_words.h"

namespace keel::platform {

using scene::Rect;
using scene::Vec2;

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// An opacity of 0 tells finish to leave out the fill or the edge.
constexpr Paint kNone{0, 0, 0, 0};
constexpr Paint kEdge = Paint::hex(0xA9C2D9);
constexpr Paint kBrass = Paint::hex(0xE2C07C);
constexpr Paint kLitFace = Paint::hex(0xE6CB92);
constexpr Paint kPale = Paint::hex(0xF3E9D2);
constexpr Paint kDeep = Paint::hex(0x0A121B);
constexpr Paint kPanels[] = {Paint::hex(0x2B4056), Paint::hex(0x30445A), Paint::hex(0x2A4554), Paint::hex(0x344760)};
constexpr Paint kBackdrops[] = {Paint::hex(0x1F3A4F), Paint::hex(0x22374F), Paint::hex(0x1E3F4C)};
constexpr Paint kSeas[] = {Paint::hex(0x1D5068), Paint::hex(0x1C4A69), Paint::hex(0x1B5562)};
constexpr Paint kIcons[] = {Paint::hex(0x436787), Paint::hex(0x3B6B70), Paint::hex(0x555D88), Paint::hex(0x625F66),
                            Paint::hex(0x466A62)};

/// One of some tints, always the same for a name.
template <std::size_t N>
Paint pick(const Paint (&tints)[N], std::string_view name) {
  // The unsigned hash may wrap around without harm. "ab" gives 97 * 31 + 98 = 3105, and among four
  // tints 3105 % 4 = 1 picks the second.
  unsigned hash = 0;
  for (const unsigned char c : name) hash = hash * 31 + c;
  return tints[hash % N];
}

/// Draws shapes within one box.
class Pen {
 public:
  // The radius is that of the largest circle that fits: 20 for a box of 100 by 40. Most shapes are
  // measured in it, so they keep their proportions in a long box.
  Pen(cairo_t* cairo, const Rect& box, Paint tint)
      : cairo_(cairo), box_(box), tint_(tint), radius_(std::min(box.width, box.height) / 2) {}

  void rounded(double corner, Paint fill, Paint edge = kNone, double edgeWidth = 1) const {
    // A stroke lies half on each side of its path, so the path moves in by half the edge's width
    // to keep the edge within the box. The cap at the radius keeps the upper limit of the clamp
    // below from falling under 0.
    const double inset = edge.alpha > 0 ? std::min(edgeWidth / 2, radius_) : 0;
    // Too large a corner becomes a half circle: a corner of 60 in a box of 100 by 40 without an
    // edge is cut to 20.
    const double r = std::clamp(corner, 0.0, radius_ - inset);
    const double in = inset + r;
    cairo_new_sub_path(cairo_);
    // The arcs run anticlockwise from the top right corner, and cairo joins each to the one before
    // with a straight side.
    cairo_arc(cairo_, box_.right() - in, box_.top() - in, r, 0, kTurn / 4);
    cairo_arc(cairo_, box_.x + in, box_.top() - in, r, kTurn / 4, kTurn / 2);
    cairo_arc(cairo_, box_.x + in, box_.y + in, r, kTurn / 2, kTurn * 3 / 4);
    cairo_arc(cairo_, box_.right() - in, box_.y + in, r, kTurn * 3 / 4, kTurn);
    cairo_close_path(cairo_);
    finish(fill, edge, edgeWidth);
  }

  void flat(Paint fill) const {
    cairo_rectangle(cairo_, box_.x, box_.y, box_.width, box_.height);
    finish(fill, kNone, 0);
  }

  void disc(double share, Paint fill, Paint edge = kNone) const {
    cairo_new_sub_path(cairo_);
    cairo_arc(cairo_, box_.centre().x, box_.centre().y, radius_ * share, 0, kTurn);
    finish(fill, edge, 1.2);
  }

  /// A light that fades from the middle of the box to its edges.
  void glow(Paint light, GlowCache& cache) const {
    // A gradient is slow over a large box, so it is drawn small and stretched.
    const Saved saved(cairo_);
    // The small picture has its origin at the top left with y downwards, so the space moves to the
    // box's top edge and is flipped. Its 32 units then cover the box exactly.
    cairo_translate(cairo_, box_.x, box_.top());
    cairo_scale(cairo_, box_.width / GlowCache::kSide, -box_.height / GlowCache::kSide);
    // This does not pass through finish, so the tint is applied here.
    cache.paint(cairo_, light * tint_);
  }

  /// The mark in the middle of a picture that stands for a thing.
  void emblem(Paint fill) const {
    // In a box with a shorter side under 32 the mark is left out.
    if (radius_ < 16) return;
    for (const Vec2 corner : {Vec2{0, 0.4}, Vec2{0.32, 0}, Vec2{0, -0.4}, Vec2{-0.32, 0}}) lineTo(corner);
    finish(fill, kNone, 0);
  }

  /// A head over its shoulders.
  void bust(Paint fill) const {
    const Vec2 centre = box_.centre();
    cairo_arc(cairo_, centre.x, centre.y + radius_ * 0.28, radius_ * 0.3, 0, kTurn);
    // Without a new sub-path cairo would draw a line from the head to the shoulders. The head ends
    // at -0.02 radii and the shoulders reach up to -0.1, which leaves a narrow gap.
    cairo_new_sub_path(cairo_);
    cairo_arc(cairo_, centre.x, centre.y - radius_ * 0.68, radius_ * 0.58, 0, kTurn / 2);
    finish(fill, kNone, 0);
  }

  /// Joins points given from the centre, in radii.
  void line(std::initializer_list<Vec2> points, Paint ink) const {
    // The path is empty here, as finish clears it, so the first point only starts the line.
    for (const Vec2 point : points) lineTo(point);
    cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
    // The thickness follows the size within limits: a radius of 12 gives 2, and one of 30 gives 4
    // instead of 5.
    finish(kNone, ink, std::clamp(radius_ / 6, 1.5, 4.0));
  }

  void star(Paint fill) const {
    // Even corners are the points and odd ones the notches, starting straight up. The whole star
    // sits 0.08 radii lower, so its top point is at 0.97.
    for (int corner = 0; corner < 10; ++corner) {
      const double reach = corner % 2 ? 0.48 : 1.05;
      lineTo({reach * std::sin(corner * kTurn / 10), reach * std::cos(corner * kTurn / 10) - 0.08});
    }
    finish(fill, kNone, 0);
  }

  void chevron(Vec2 towards) const {
    // Swapping the two parts of the direction gives a line across it only along an axis, so
    // `towards` must be a unit step left, right, up or down. For {1, 0} the line runs from {-0.3,
    // 0.55} over {0.3, 0} to {-0.3, -0.55}.
    const Vec2 tip{towards.x * 0.3, towards.y * 0.3};
    const Vec2 side{towards.y * 0.55, towards.x * 0.55};
    line({side - tip, tip, Vec2{} - side - tip}, kBrass);
  }

  void waves(Paint ink) const {
    // Odd rows start 110 further right, so the waves are staggered. A row needs more than 50 units
    // above its start: a box 300 high gets three rows, and one 50 high gets none.
    for (int row = 0; row * 90 + 50 < box_.height; ++row) {
      for (int x = 30 + row % 2 * 110; x + 50 < box_.width; x += 220) {
        cairo_move_to(cairo_, box_.x + x, box_.y + row * 90 + 40);
        cairo_rel_curve_to(cairo_, 16, 10, 32, -10, 48, 0);
      }
    }
    finish(kNone, ink, 2);
  }

  /// An ellipse with some room around it, as the pictures of rings have.
  void ring(Paint fill, Paint edge) const {
    {
      // The space is restored before finish strokes the outline, since a stretched space would
      // also stretch the line's width. Cairo keeps the path itself through the restore.
      const Saved saved(cairo_);
      cairo_translate(cairo_, box_.centre().x, box_.centre().y);
      // A scale of 0 would put the context into an error state, so a flat box counts as one unit.
      cairo_scale(cairo_, std::max(box_.width, 1.0), std::max(box_.height, 1.0));
      cairo_new_sub_path(cairo_);
      // A radius of 0.39 in a space one unit wide covers 78 % of the box each way.
      cairo_arc(cairo_, 0, 0, 0.39, 0, kTurn);
    }
    finish(fill, edge, 1.5);
  }

  /// A ship from the side, its bow to the right, in the proportions of the home harbour's.
  void ship(Paint hull, Paint sails, Paint edge) const {
    // Masts and sails come before the hull, so that the hull is painted over whatever they share.
    // The masts stand on the deck, at 0.38 of the height.
    for (const auto& [mast, top] : {Vec2{0.37, 0.7}, Vec2{0.52, 0.76}, Vec2{0.67, 0.7}}) {
      polygon({{mast - 0.002, 0.38}, {mast + 0.002, 0.38}, {mast + 0.002, top + 0.02}, {mast - 0.002, top + 0.02}},
              sails);
      polygon({{mast - 0.062, 0.53}, {mast + 0.062, 0.53}, {mast + 0.048, top}, {mast - 0.048, top}}, sails);
    }
    polygon({{0.1, 0.42},
             {0.1, 0.55},
             {0.27, 0.55},
             {0.29, 0.38},
             {0.6, 0.38},
             {0.62, 0.48},
             {0.91, 0.48},
             {0.87, 0.3},
             {0.8, 0.14},
             {0.72, 0.07},
             {0.21, 0.07},
             {0.15, 0.16},
             {0.115, 0.32}},
            hull, edge);
  }

 private:
  /// Joins corners given in shares of the box.
  void polygon(std::initializer_list<Vec2> corners, Paint fill, Paint edge = kNone) const {
    for (const Vec2 corner : corners)
      cairo_line_to(cairo_, box_.x + corner.x * box_.width, box_.y + corner.y * box_.height);
    cairo_close_path(cairo_);
    finish(fill, edge, 1.5);
  }

  void lineTo(Vec2 point) const {
    cairo_line_to(cairo_, box_.centre().x + point.x * radius_, box_.centre().y + point.y * radius_);
  }

  // Fills first and strokes after, so the edge lies on top of the fill. Both keep the path, which
  // is cleared at the end even when neither was drawn; otherwise the next shape would be joined to
  // this one.
  void finish(Paint fill, Paint edge, double edgeWidth) const {
    if (fill.alpha > 0) {
      (fill * tint_).use(cairo_);
      cairo_fill_preserve(cairo_);
    }
    if (edge.alpha > 0) {
      (edge * tint_).use(cairo_);
      cairo_set_line_width(cairo_, edgeWidth);
      cairo_stroke_preserve(cairo_);
    }
    cairo_new_path(cairo_);
  }

  cairo_t* cairo_;
  Rect box_;
  Paint tint_;
  double radius_;
};

/// A currency's disc: silver grey, food the brown of a crust, anything else gold.
unsigned coinColour(std::string_view name) {
  // The case of letters counts here, and "coin" is tried first, so a name that holds both "coin"
  // and "food" is silver.
  if (name.find("coin") != std::string_view::npos) return 0xBCC6CF;
  if (name.find("food") != std::string_view::npos || name.find("liangcao") != std::string_view::npos) return 0xB0764A;
  return 0xE0B452;
}

Paint buttonFace(const Stroke& stroke) {
  const std::string& name = stroke.texture.name;
  // Grey wins over everything else, so a face whose name holds "gray" does not darken when
  // pressed.
  if (stroke.use == Use::DisabledFace || name.find("gray") != std::string::npos) return Paint::hex(0xA9AFB5);
  const Paint face = name.find("btn_2") != std::string::npos ? Paint::hex(0xA8CBD6) : kLitFace;
  return stroke.use == Use::PressedFace ? face.mixed(kDeep, 0.18) : face;
}

/// The round back of a small sign that can be pressed.
void backOfSign(const Pen& pen, const Stroke& stroke) {
  // A sign that is a mere picture gets no back; a pressed one gets a darker back.
  if (stroke.use != Use::Picture)
    pen.disc(0.82, kDeep.faded(stroke.use == Use::PressedFace ? 0.8 : 0.45), kBrass.faded(0.8));
}

/// "artText2_btn_goumai.png" reads "btn goumai". A digit of a number font, "artText_uiNum271.png", reads "1".
std::string wordsOf(std::string name) {
  // Cuts at the first dot; without one, the erase starts at the end and removes nothing.
  name.erase(std::min(name.find('.'), name.size()));
  // Drops everything up to the first underscore and any further underscores or blanks after it. A
  // name without an underscore, or with nothing but such signs behind it, stays whole.
  if (const std::size_t start = name.find_first_not_of("_ ", name.find('_')); start != std::string::npos)
    name.erase(0, start);
  if (name.starts_with("uiNum") && name.back() >= '0' && name.back() <= '9') return {name.back()};
  std::ranges::replace(name, '_', ' ');
  return name;
}

/// Draws the small picture that a glow is stretched from, in the present space.
void paintGlow(cairo_t* cairo, Paint light) {
  // The light ends one pixel inside the picture's edge, at a radius of 15, so the border is fully
  // transparent and the stretched glow shows no hard rim. Both stops have the same colour, so only
  // the opacity falls.
  constexpr int kSide = GlowCache::kSide;
  const Surface small = makeSurface(kSide, kSide);
  const Context inner(cairo_create(small.get()));
  constexpr double kMiddle = kSide / 2.0;
  const Owned<cairo_pattern_t, cairo_pattern_destroy> fade(
      cairo_pattern_create_radial(kMiddle, kMiddle, 0, kMiddle, kMiddle, kMiddle - 1));
  cairo_pattern_add_color_stop_rgba(fade.get(), 0, light.red, light.green, light.blue, light.alpha);
  cairo_pattern_add_color_stop_rgba(fade.get(), 1, light.red, light.green, light.blue, 0);
  cairo_set_source(inner.get(), fade.get());
  cairo_paint(inner.get());

  cairo_set_source_surface(cairo, small.get(), 0, 0);
  // The filter belongs to the source pattern, so it can only be set once that source is in place.
  cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
  cairo_paint(cairo);
}

// Both comparisons are exact, with no tolerance: the slightest change of light, place or scale
// makes the cache draw a glow anew.
bool operator==(const Paint& one, const Paint& other) {
  return one.red == other.red && one.green == other.green && one.blue == other.blue && one.alpha == other.alpha;
}

bool operator==(const cairo_matrix_t& one, const cairo_matrix_t& other) {
  return one.xx == other.xx && one.yx == other.yx && one.xy == other.xy && one.yy == other.yy && one.x0 == other.x0 &&
         one.y0 == other.y0;
}

}  // namespace

// Works out which surface pixels the glow needs, finds or makes an entry that holds them, and
// copies that entry to the surface. The present space says where the glow goes, so the caller must
// set it up first, as Pen::glow does.
void GlowCache::paint(cairo_t* cairo, Paint light) {
  cairo_matrix_t shape;
  cairo_get_matrix(cairo, &shape);

  // The pixels that it may cover and that can be seen. The filter reaches a unit beyond the picture's edge.
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  // All four corners are needed, for under a turned space any of them may be the outermost.
  for (const auto& [x, y] : {std::pair{-1, -1}, {kSide + 1, -1}, {-1, kSide + 1}, {kSide + 1, kSide + 1}}) {
    double deviceX = x;
    double deviceY = y;
    cairo_matrix_transform_point(&shape, &deviceX, &deviceY);
    left = std::min(left, deviceX);
    right = std::max(right, deviceX);
    top = std::min(top, deviceY);
    bottom = std::max(bottom, deviceY);
  }
  {
    const Saved saved(cairo);
    // Cairo reports the clip in the present space, so the space is reset for a moment to get it in
    // surface pixels.
    cairo_identity_matrix(cairo);
    double clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
    cairo_clip_extents(cairo, &clipLeft, &clipTop, &clipRight, &clipBottom);
    left = std::floor(std::max(left, clipLeft));
    top = std::floor(std::max(top, clipTop));
    right = std::ceil(std::min(right, clipRight));
    bottom = std::ceil(std::min(bottom, clipBottom));
  }
  // Leaves early when the glow lies wholly outside the clip, so no surface without pixels is made.
  if (right <= left || bottom <= top) return;
  const Window needed{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                      static_cast<int>(bottom - top)};
  // A window of 5000 by 4000 has 20,000,000 pixels, above the limit of 16,777,216, so it is
  // painted directly and not kept.
  if (needed.area() > kLargest) {
    paintGlow(cairo, light);
    return;
  }

  // An entry drawn for a larger window also serves a smaller one, but a clip that has grown beyond
  // it needs a new entry.
  auto found = std::ranges::find_if(entries_, [&](const Entry& entry) {
    return entry.light == light && entry.shape == shape && entry.window.holds(needed);
  });
  if (found == entries_.end()) {
    Entry made{light, shape, needed, makeSurface(needed.width, needed.height)};
    const Context into(cairo_create(made.pixels.get()));
    // The shift comes before the shape, so it counts in surface pixels: with a window at 100, 50
    // the surface's pixel 110, 60 lands on 10, 10 of the entry.
    cairo_translate(into.get(), -needed.left, -needed.top);
    cairo_transform(into.get(), &shape);
    paintGlow(into.get(), light);

    // The new glow is counted before room is made and added after, so it is never dropped itself.
    // With room for 100, entries of 60 and 30 and a new one of 50 make 140; the 60 goes and 80
    // remain. A glow larger than the whole room empties the cache and stays until the next is
    // made. Being used again does not save an entry from its turn.
    area_ += needed.area();
    while (area_ > room_ && !entries_.empty()) {
      area_ -= entries_.front().window.area();
      entries_.erase(entries_.begin());
    }
    entries_.push_back(std::move(made));
    // Erasing and adding invalidate iterators, so this one is set only now.
    found = entries_.end() - 1;
  }

  const Saved saved(cairo);
  // Without scaling and at whole pixels, the copy needs no sampling; the caller's clip still
  // holds.
  cairo_identity_matrix(cairo);
  cairo_set_source_surface(cairo, found->pixels.get(), found->window.left, found->window.top);
  cairo_paint(cairo);
}

void SketchArtist::draw(cairo_t* cairo, const Stroke& stroke) {
  const Saved saved(cairo);
  const Pen pen(cairo, stroke.box, stroke.tint);
  const std::string& name = stroke.texture.name;
  const bool pressable = stroke.use != Use::Picture;
  const Paint edge = pressable ? kBrass.faded(0.85) : kEdge.faded(0.35);
  // The share of brass mixed into a pressed shape; panels take a third of it, 0.1.
  const double press = stroke.use == Use::PressedFace ? 0.3 : 0;
  const auto arrow = [&](Vec2 towards) {
    backOfSign(pen, stroke);
    pen.chevron(towards);
  };

  // There is no default: a new look needs its own case here, or its pictures stay empty.
  switch (lookOf(stroke)) {
    case Look::Blank: break;
    case Look::Words: drawWords(cairo, stroke); break;
    case Look::Backdrop: pen.flat(pick(kBackdrops, name)); break;
    case Look::Sea:
      // The part after the last underscore is left out, so "sea_1.jpg" and "sea_2.jpg" get the
      // same tint and can lie side by side. A name without one is used whole.
      pen.flat(pick(kSeas, name.substr(0, name.rfind('_'))));
      pen.waves(kPale.faded(0.12));
      break;
    case Look::Land: pen.rounded(60, Paint::hex(0x2C4A47)); break;
    case Look::Ship: pen.ship(Paint::hex(0x26384B), kPale.faded(0.16), kEdge.faded(0.45)); break;
    case Look::Ring: pen.ring(kDeep.faded(0.2), kEdge.faded(0.5)); break;
    case Look::Panel: pen.rounded(10, pick(kPanels, name).mixed(kBrass, press / 3), edge, 1.5); break;
    case Look::Plate: pen.rounded(6, Paint::hex(0x4A6785, 0.5).mixed(kBrass, press), edge); break;
    case Look::Track: pen.rounded(6, kDeep.faded(0.55), edge); break;
    case Look::Frame: pen.rounded(7, kNone, kEdge.faded(0.7), 1.5); break;
    case Look::Select: pen.rounded(9, kBrass.faded(0.06), kBrass.faded(0.8), 1.5); break;
    case Look::Glow: pen.glow(kPale.faded(0.1), glows_); break;
    case Look::Shade: pen.flat(kDeep.faded(0.8)); break;
    case Look::Cloud: pen.glow(Paint::hex(0xE4ECF2, 0.85), glows_); break;
    case Look::Line: {
      const Rect& box = stroke.box;
      // The box only gives direction and length: the line is 2 units thick, centred across the
      // shorter side.
      const Rect thin = box.width >= box.height ? Rect{box.x, box.centre().y - 1, box.width, 2}
                                                : Rect{box.centre().x - 1, box.y, 2, box.height};
      Pen(cairo, thin, stroke.tint).flat(kEdge.faded(0.35));
      break;
    }
    case Look::Icon:
      pen.rounded(9, pick(kIcons, name).mixed(kBrass, press).faded(0.8), edge.faded(0.8));
      pen.emblem(kPale.faded(0.14));
      break;
    case Look::Figure:
      pen.rounded(9, pick(kIcons, name).faded(0.45));
      pen.bust(kPale.faded(0.16));
      break;
    case Look::Disc:
      pen.disc(0.76, pick(kIcons, name).faded(0.45), edge);
      pen.emblem(kPale.faded(0.1));
      break;
    case Look::Button: pen.rounded(9, buttonFace(stroke), kPale.faded(0.8)); break;
    case Look::Tab: pen.rounded(7, press > 0 ? kLitFace : Paint::hex(0x3B5571), edge.faded(0.6)); break;
    case Look::LitTab: pen.rounded(7, kLitFace, kPale.faded(0.8)); break;
    case Look::Strike: pen.flat(kPale); break;
    case Look::Bar:
      // A tinted bar is grey underneath, as the usual teal would swallow a red.
      pen.rounded(4, Paint::hex(stroke.tint.red == stroke.tint.blue ? 0x3A8F8B : 0x999999));
      break;
    case Look::Dot: pen.disc(0.7, Paint::hex(0xE5584F), kPale); break;
    case Look::Coin:
      // Silver, food and gold stand side by side on every top bar, so each has its own colour there.
      pen.disc(0.85, Paint::hex(coinColour(name)), kPale);
      break;
    case Look::Star: pen.star(Paint::hex(0xF0C95C)); break;
    case Look::EmptyStar: pen.star(kEdge.faded(0.3)); break;
    case Look::Cross:
      backOfSign(pen, stroke);
      pen.line({{-0.3, -0.3}, {0.3, 0.3}}, kPale);
      pen.line({{-0.3, 0.3}, {0.3, -0.3}}, kPale);
      break;
    case Look::Plus:
      backOfSign(pen, stroke);
      pen.line({{-0.4, 0}, {0.4, 0}}, kPale);
      pen.line({{0, -0.4}, {0, 0.4}}, kPale);
      break;
    case Look::Minus:
      backOfSign(pen, stroke);
      pen.line({{-0.4, 0}, {0.4, 0}}, kPale);
      break;
    case Look::Tick: pen.line({{-0.5, 0}, {-0.12, -0.4}, {0.55, 0.45}}, Paint::hex(0x8FDC9A)); break;
    case Look::Help:
      pen.disc(0.82, kDeep.faded(0.45), kBrass.faded(0.8));
      // The typesetter knows nothing of the Pen's tint, so it is multiplied in here. The added 1
      // keeps the font size above 0 in a tiny box.
      typesetter_.drawCentred(cairo, "?", static_cast<int>(stroke.box.height / 2) + 1, stroke.box, kPale * stroke.tint);
      break;
    case Look::ArrowLeft: arrow({-1, 0}); break;
    case Look::ArrowRight: arrow({1, 0}); break;
    case Look::ArrowUp: arrow({0, 1}); break;
    case Look::ArrowDown: arrow({0, -1}); break;
  }
}

// The mark is 28 units wide at the middle of the box, whatever the box's size: a circle with three
// lines through its centre, about 60 degrees apart.
void SketchArtist::drawEffect(cairo_t* cairo, const Rect& box, Paint tint) {
  const Saved saved(cairo);
  const Pen pen(cairo, {box.centre().x - 14, box.centre().y - 14, 28, 28}, tint.faded(0.55));
  pen.disc(1, kNone, kPale.faded(0.6));
  for (const Vec2 ray : {Vec2{0.55, 0}, Vec2{0.28, 0.48}, Vec2{-0.28, 0.48}}) pen.line({ray, Vec2{} - ray}, kPale);
}

void SketchArtist::drawWords(cairo_t* cairo, const Stroke& stroke) {
  constexpr int kSmallest = 11;
  const Rect& box = stroke.box;
  const bool outlined = stroke.use != Use::Picture;
  // In a box of 40 by 100 the words run along the height: the length is 100 and the thickness 40.
  const bool upright = box.height > 1.8 * box.width;
  const auto [length, thickness] = upright ? std::pair(box.height, box.width) : std::pair(box.width, box.height);

  // Shrink the name to fit; failing that, drop its leading words, and at last its tail.
  const std::optional<std::string_view> known = sketchWordsOf(stroke.texture.name);
  scene::TextRecord name{
      .text = known ? std::string(*known) : wordsOf(stroke.texture.name),
      .fontSize = std::clamp(static_cast<int>(thickness * 0.62), kSmallest, thickness > 60 && !outlined ? 28 : 20)};
  // An outlined box keeps 8 units free at each end.
  const double room = outlined ? length - 16 : length;
  // Up to 6 units too many are let pass. Each round makes the font smaller or the text shorter, so
  // the loop ends.
  for (double width = 0; (width = typesetter_.measure(name).width) > room + 6 && name.text.size() > 2;) {
    if (name.fontSize > kSmallest) {
      // At size 20, a width of 150 in a room of 100 leads to 13. The upper limit forces a step of
      // at least one even where rounding would leave the size unchanged.
      name.fontSize = std::clamp(static_cast<int>(name.fontSize * room / width), kSmallest, name.fontSize - 1);
    } else if (const std::size_t blank = name.text.find(' '); blank != std::string::npos) {
      // "btn goumai" becomes "goumai".
      name.text.erase(0, blank + 1);
    } else {
      // The last letter goes whole, however many bytes it takes.
      while (!name.text.empty()) {
        const auto last = static_cast<unsigned char>(name.text.back());
        name.text.pop_back();
        // In UTF-8 the bytes after a letter's first have the form 10xxxxxx, so bytes are removed
        // until the first one has gone too.
        if ((last & 0xC0) != 0x80) break;
      }
    }
  }

  // The outline must come before the space is moved, as the box is given in the caller's space.
  if (outlined) Pen(cairo, box, stroke.tint).rounded(8, kNone, kBrass.faded(0.8));
  cairo_translate(cairo, box.centre().x, box.centre().y);
  // With y upwards a negative turn is clockwise, so upright words read from top to bottom.
  if (upright) cairo_rotate(cairo, -kTurn / 4);
  const Paint face = isPlainOfALitPair(stroke.texture.name) ? kEdge.faded(0.75) : kLitFace;
  typesetter_.drawCentred(cairo, name.text, name.fontSize, {}, face * stroke.tint, scene::Shadow{{10, 18, 27}});
}

}  // namespace keel::platform
