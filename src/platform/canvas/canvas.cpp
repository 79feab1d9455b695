/*
 * Paints a tree of nodes onto a cairo surface, with real pictures if there is an asset folder and
 * with sketches if not. With assets, each drawing walks the tree twice through the same code: the
 * first walk only lists the textures, so that the assets can be told of them, and the second one
 * inks. The pointer `listed_` tells the two apart, being set during the first walk alone. Opacity
 * and clipping are handed down from parent to child on the way.
 */
#include "platform/canvas/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/asset_artist.h"
#include "platform/canvas/sketch_artist.h"
#include "platform/scene/widgets.h"

namespace keel::platform {

using namespace scene;

namespace {

void apply(cairo_t* cairo, const Transform& by) {
  const cairo_matrix_t matrix{by.a, by.b, by.c, by.d, by.tx, by.ty};
  cairo_transform(cairo, &matrix);
}

void clipTo(cairo_t* cairo, const Rect& box) {
  cairo_rectangle(cairo, box.x, box.y, box.width, box.height);
  cairo_clip(cairo);
}

/// Whether anything drawn in or just around a box could be seen. Texts may run a little over theirs.
bool isNearTheView(cairo_t* cairo, const Rect& box) {
  constexpr double kSpill = 200;
  double left = 0, bottom = 0, right = 0, top = 0;
  // Cairo gives the extents in the current space, so the node's transform must already be applied.
  // A clip from 0 to 100 is widened to reach from -200 to 300.
  cairo_clip_extents(cairo, &left, &bottom, &right, &top);
  return box.overlaps({left - kSpill, bottom - kSpill, right - left + 2 * kSpill, top - bottom + 2 * kSpill});
}

Use useOf(const ButtonNode& button) {
  // The tab on show is disabled, and drawn as chosen rather than as refused.
  if (!button.enabled) return button.lit ? Use::PressedFace : Use::DisabledFace;
  return button.down || button.lit ? Use::PressedFace : Use::Face;
}

}  // namespace

// The caches are divided among the canvases shown side by side, so four of them get a quarter
// each; a count below one is taken as one. The artist is made last because it refers to the assets
// or the typesetter made before it.
Canvas::Canvas(const std::optional<std::string>& assetFolder, int sideBySide, const Canvas* sharing) {
  const int sharers = std::max(1, sideBySide);
  if (assetFolder) {
    assets_ = std::make_unique<Assets>(*assetFolder, kKeptPictureBytes / static_cast<std::size_t>(sharers),
                                       sharing && sharing->assets_ ? sharing->assets_->shelf() : nullptr);
    typesetter_ = std::make_unique<Typesetter>(assets_->fontFile(), false);
    artist_ = std::make_unique<AssetArtist>(*assets_);
  } else {
    typesetter_ = std::make_unique<Typesetter>(std::nullopt, true);
    artist_ = std::make_unique<SketchArtist>(*typesetter_, GlowCache::kLargest / sharers);
  }
}

void Canvas::loadSheet(const std::string& path) {
  if (assets_) assets_->loadSheet(path);
}

void Canvas::loadSheets(const std::vector<std::string>& sheets) {
  // A list is known by its address and length, not by its contents, so passing the same one before
  // each drawing costs only a lookup. It is recorded after loading, so that one whose loading
  // throws is tried again.
  if (!assets_ || listsLoaded_.contains({&sheets, sheets.size()})) return;
  assets_->loadSheets(sheets);
  listsLoaded_.emplace(&sheets, sheets.size());
}

void Canvas::forgetSheets() {
  listsLoaded_.clear();
  if (assets_) assets_->forgetSheets();
}

std::optional<Size> Canvas::pictureSize(const Texture& texture) const { return artist_->sizeOf(texture); }

Size Canvas::textSize(const TextRecord& text) const { return typesetter_->measure(text); }

Size Canvas::wrappedSize(const TextRecord& text, double width) const { return typesetter_->measure(text, width); }

std::vector<std::string> Canvas::wrappedLines(const TextRecord& text, double width) const {
  return typesetter_->lines(text, width);
}

void Canvas::draw(const Node& root, const Rect& view, cairo_surface_t* target) const {
  const Context cairo(cairo_create(target));
  artist_->ground().use(cairo.get());
  cairo_paint(cairo.get());
  // Maps the view to the surface with y turned over. For a view of 320 by 480 at the origin and a
  // surface of 640 by 960, the scale is 2 and -2, and the point (0, 480) lands on pixel (0, 0).
  cairo_scale(cairo.get(), cairo_image_surface_get_width(target) / view.width,
              -cairo_image_surface_get_height(target) / view.height);
  cairo_translate(cairo.get(), -view.x, -view.top());
  if (assets_) {
    std::vector<Texture> textures;
    // Points at a local, so it must be cleared on every way out; left set, it would also keep
    // later walks from inking.
    listed_ = &textures;
    try {
      drawTree(cairo.get(), root, 1);
    } catch (...) {
      listed_ = nullptr;
      throw;
    }
    listed_ = nullptr;
    assets_->beginDrawing(textures);
  }
  struct Ending {
    Assets* assets;
    ~Ending() {
      if (assets) assets->endDrawing();
    }
  } const ending{assets_.get()};
  drawTree(cairo.get(), root, 1);
  cairo_surface_flush(target);
  // A cairo context keeps its first error and ignores later calls, so one check at the end covers
  // the whole walk.
  if (const cairo_status_t status = cairo_status(cairo.get())) {
    throw ArtError(std::string("drawing failed: ") + cairo_status_to_string(status));
  }
}

Surface Canvas::render(const Node& root, const Rect& view, double scale) const {
  // At least one pixel, so a side that rounds to nothing still makes a picture.
  const auto pixels = [&](double points) { return std::max(1, static_cast<int>(std::lround(points * scale))); };
  Surface surface = makeSurface(pixels(view.width), pixels(view.height));
  draw(root, view, surface.get());
  return surface;
}

void Canvas::drawTree(cairo_t* cairo, const Node& node, double inheritedOpacity) const {
  if (!node.visible) return;
  const Transform placement = node.placement(*this);
  // A node scaled to nothing is skipped with its children: a matrix without an inverse would put
  // the whole context into an error state.
  if (!placement.inverse()) return;

  const Saved saved(cairo);
  apply(cairo, placement);
  const Rect box = Rect::of(node.extent(*this));
  const double opacity = inheritedOpacity * node.opacity / 255;
  // Skips only the node's own drawing. Its children are still walked, since they may lie outside
  // its box or not take on its opacity.
  if (opacity > 0 && isNearTheView(cairo, box)) drawOwn(cairo, node, box, Paint::of(node.colour, opacity));

  // Set after the node's own drawing, so it cuts the children only.
  if (node.clips()) clipTo(cairo, box);
  apply(cairo, Transform::shift(node.childOrigin()));
  // Without cascading, children get what this node inherited: under 0.5, a node of opacity 51
  // draws at 0.1, but its children start again from 0.5.
  for (const auto& child : node.children()) drawTree(cairo, *child, node.cascadeOpacity ? opacity : inheritedOpacity);
}

void Canvas::drawOwn(cairo_t* cairo, const Node& node, const Rect& box, Paint tint) const {
  const auto picture = [&](const Texture& texture, const Rect& where, Use use = Use::Picture,
                           std::optional<Rect> capInsets = std::nullopt) {
    // Both walks apply the same tests, so what is listed is what will be drawn.
    if (texture && !where.empty() && listed_) listed_->push_back(texture);
    if (texture && !where.empty() && !listed_) artist_->draw(cairo, {texture, where, tint, use, capInsets});
  };
  const bool inking = !listed_;
  // Lays the picture over the full box and clips it to the filled part, so a fill is uncovered as
  // it grows rather than stretched.
  const auto cutFill = [&](const Texture& texture, const Rect& filled) {
    const Saved saved(cairo);
    clipTo(cairo, filled);
    picture(texture, box, Use::Fill);
  };

  if (const auto* image = node.as<ImageNode>()) {
    picture(image->texture, box, Use::Picture, image->capInsets);
  } else if (const auto* sprite = node.as<SpriteNode>()) {
    picture(sprite->texture, box);
  } else if (const auto* text = node.as<TextNode>()) {
    if (inking) typesetter_->draw(cairo, *text, box, tint);
  } else if (const auto* button = node.as<ButtonNode>()) {
    picture(button->face(), box, useOf(*button), button->capInsets);
    // The title has its own colour and takes only the alpha of the tint.
    if (inking)
      typesetter_->drawCentred(cairo, button->title, button->titleSize, box, Paint::of(button->titleColour, tint.alpha),
                               button->titleShadow);
  } else if (const auto* bar = node.as<ProgressBarNode>()) {
    // Empty insets stretch the picture's middle third.
    bar->nineSlice ? picture(bar->texture, bar->filled(*this), Use::Fill, Rect{})
                   : cutFill(bar->texture, bar->filled(*this));
  } else if (const auto* checkBox = node.as<CheckBoxNode>()) {
    picture(checkBox->box(), box);
    picture(checkBox->tick(), box);
  } else if (const auto* slider = node.as<SliderNode>()) {
    // Painted from back to front: the bar, its progress, then the ball on top.
    picture(slider->bar, box);
    cutFill(slider->progress, slider->filled(*this));
    picture(slider->ball, slider->ballBox(*this), Use::Knob);
  } else if (node.as<SkillAni>()) {
    if (inking) artist_->drawEffect(cairo, box, tint);
  } else if (const auto* curve = node.as<CurveNode>(); curve && inking && !curve->points.empty()) {
    // A lone point is a dot: a round end on a line of no length.
    const Saved saved(cairo);
    cairo_move_to(cairo, curve->points.front().x, curve->points.front().y);
    // Starts by repeating the first point, which gives a lone one its line; a move alone would
    // stroke nothing.
    for (const Vec2& point : curve->points) cairo_line_to(cairo, point.x, point.y);
    cairo_set_line_width(cairo, curve->width);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    tint.use(cairo);
    cairo_stroke(cairo);
  } else if (const auto* field = node.as<TextField>(); field && inking) {
    const Saved saved(cairo);
    clipTo(cairo, box);
    const bool prompting = field->text.empty() && !field->focused;
    // The caret is part of the text, so it is measured with it below. A focused empty field shows
    // the caret and no prompt.
    const std::string line = prompting ? field->prompt : field->shown() + (field->focused ? "|" : "");
    TextRecord shown{.text = line,
                     .fontSize = field->fontSize,
                     .fixedBox = field->wraps,
                     .hAlign = field->centred && !field->wraps ? HAlign::Centre : HAlign::Left,
                     .vAlign = field->wraps ? VAlign::Top : VAlign::Centre};
    if (!field->wraps && !prompting && textSize(shown).width > box.width)
      shown.hAlign = HAlign::Right;  // keeps the end in view
    typesetter_->draw(cairo, shown, box, tint.faded(prompting ? 0.5 : 1));
  }
}

}  // namespace keel::platform
