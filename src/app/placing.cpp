#include "app/placing.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "app/preview.h"

namespace keel::app {

using namespace scene;

namespace {

/// The name of a node that wraps what was placed. No layout can have it.
constexpr std::string_view kPlaced = "(placed)";
constexpr double kRowMargin = 6;

std::unique_ptr<Node> wrapper(Size size = {}) {
  return std::make_unique<Node>(NodeRecord{.name = std::string(kPlaced), .size = size});
}

/// Picture files lie in folders, all but the captains' full figures. Any other name is a frame's.
Texture textureNamed(std::string_view picture) {
  const bool isFile = picture.find('/') != std::string_view::npos || picture.starts_with("heroBody");
  return {std::string(picture), isFile ? Texture::Source::File : Texture::Source::Frame};
}

std::unique_ptr<Node> buildScaled(Preview& preview, const Wire& wire) {
  std::unique_ptr<Node> built = preview.build(wire.target);
  built->scale = {wire.factor, wire.factor};
  return built;
}

/// Hides, for a while, the nodes of a filled row that its template hides: the marks and badges that the filling shows
/// by their rules. What the filling hid or added stays as it is. Notes each node hidden, to show it again.
void hideWhatTheTemplateHides(Node& filled, const Node& laid, std::vector<Node*>& hidden) {
  if (filled.visible && !laid.visible) {
    hidden.push_back(&filled);
    filled.visible = false;
    return;
  }
  const auto& children = filled.children();
  const auto& template_ = laid.children();
  for (std::size_t index = 0; index < children.size() && index < template_.size(); ++index) {
    if (children[index]->name != template_[index]->name) break;
    hideWhatTheTemplateHides(*children[index], *template_[index], hidden);
  }
}

/// The box of a filled row as its layout lays it out: what it draws but the nodes that its template hides, so that a
/// mark that the filling shows by its rule does not change it.
Rect laidOutBox(Preview& preview, const Wire& wire, Node& row) {
  const std::unique_ptr<Node> laid = preview.build(wire.target, [](Preview&, Node&) {});
  std::vector<Node*> hidden;
  hideWhatTheTemplateHides(row, *laid, hidden);
  const Rect box = row.bounds(preview.canvas());
  for (Node* node : hidden) node->visible = true;
  return box;
}

/// A block of rows in reading order, each in the middle of its cell. Rows stand by their layout's size, as the first
/// row has it, not by what each one's filling draws, so that a mark that shows moves no row.
std::unique_ptr<Node> grid(Preview& preview, const Wire& wire, int count, int columns) {
  std::unique_ptr<Node> block = wrapper();
  const int lines = (count + columns - 1) / columns;
  std::optional<Rect> laid;
  for (int index = 0; index < count; ++index) {
    Node& row = block->add(buildScaled(preview, wire));
    if (!laid) laid = laidOutBox(preview, wire, row);
    const Size cell = wire.size.value_or(Size{laid->width + kRowMargin, laid->height + kRowMargin});
    const int line = index / columns;
    row.position =
        Vec2{(index % columns + 0.5) * cell.width, (lines - line - 0.5) * cell.height} - laid->centre() + wire.offset;
    block->size = {columns * cell.width, lines * cell.height};
  }
  return block;
}

void fillList(Preview& preview, ListNode& list, const Wire& wire) {
  for (int left = wire.count; left > 0; left -= wire.across) {
    const int count = std::min(left, wire.across);
    const bool vertical = list.direction == Direction::Vertical;
    Node& row = list.addRow(grid(preview, wire, count, vertical ? wire.across : 1));
    if (vertical) row.position.x = (list.extent(preview.canvas()).width - row.size->width) / 2;
  }
}

/// The rows go onto as many pages as they fill, each page holding as many lines of rows as its height takes, and the
/// last one those left: no page stands empty.
void fillPages(Preview& preview, PageNode& pages, const Wire& wire) {
  const Size view = pages.extent(preview.canvas());
  const int across = std::max(wire.across, 1);
  const int lines =
      wire.size && wire.size->height > 0 ? std::max(1, static_cast<int>(view.height / wire.size->height)) : 1;
  const int perPage = lines * across;
  for (int left = wire.count; left > 0; left -= perPage) {
    Node& block = pages.addPage(wrapper(view)).add(grid(preview, wire, std::min(left, perPage), across));
    block.position = Rect::of(view).centre() - Rect::of(*block.size).centre();
  }
}

}  // namespace

void placeLayout(Preview& preview, Node& holder, const Wire& wire) {
  std::unique_ptr<Node> built = buildScaled(preview, wire);
  if (wire.inTheMiddle) {
    built->position = Rect::of(holder.extent(preview.canvas())).centre() - built->bounds(preview.canvas()).centre();
  }
  built->position = built->position + wire.offset;
  Node& placed = wire.heldName.empty() ? holder.add(wrapper()).add(std::move(built)) : holder.add(std::move(built));
  if (!wire.heldName.empty()) placed.name = wire.heldName;
  if (wire.code) wire.code(preview, placed);
}

void placeScene(Preview& preview, Node& root, const Wire& wire) {
  root.insert(0, buildScaled(preview, wire)).position = wire.offset;
}

void noteListCut(Preview& preview, const Node& holder, std::optional<std::size_t> wanted) {
  std::string path;
  for (const Node* step = &holder; step && step->parent(); step = step->parent()) {
    path = path.empty() ? step->name : step->name + "/" + path;
  }
  const std::string rows = wanted ? fmt::format("{} rows", *wanted) : fmt::format("more than {} rows", kMostRowsShown);
  preview.noteListCut(fmt::format("{}: the state gives its list {}, of which a list shows only the first {}",
                                  path.empty() ? holder.name : path, rows, kMostRowsShown));
}

void placeRows(Preview& preview, Node& holder, const Wire& asked) {
  Wire wire = asked;
  wire.count = std::min(asked.count, kMostRowsShown);
  if (asked.count > kMostRowsShown) noteListCut(preview, holder, static_cast<std::size_t>(asked.count));
  if (auto* list = holder.as<ListNode>()) return fillList(preview, *list, wire);
  if (auto* pages = holder.as<PageNode>()) return fillPages(preview, *pages, wire);

  auto* scroll = holder.as<ScrollNode>();
  const bool sideways = scroll && scroll->direction == Direction::Horizontal;
  Node& block = holder.add(grid(preview, wire, wire.count, sideways && wire.across == 1 ? wire.count : wire.across));
  const Size own = *block.size;
  Size room = holder.extent(preview.canvas());
  if (scroll) {
    room = scroll->innerSize = sideways ? Size{std::max(room.width, own.width), room.height}
                                        : Size{room.width, std::max(room.height, own.height)};
  }
  block.position = {std::max(0.0, (room.width - own.width) / 2), room.height - own.height};
}

void placePicture(Node& holder, const Wire& wire) {
  if (auto* button = holder.as<ButtonNode>()) {
    button->normal = textureNamed(wire.target);
    if (wire.size) button->size = wire.size;
  } else if (!wire.size) {
    holder.at<ImageNode>("").texture = textureNamed(wire.target);
  } else if (auto* image = holder.as<ImageNode>()) {
    showPicture(*image, wire.target, *wire.size);
  } else {
    auto added = std::make_unique<ImageNode>(
        NodeRecord{.name = std::string(kPlaced), .position = wire.offset, .anchor = {0.5, 0.5}});
    showPicture(*added, wire.target, *wire.size);
    holder.add(std::move(added));
  }
}

// A block takes the size of its cells; the wrapper of a held layout has none.
bool holdsRows(const Node& node) { return node.name == kPlaced && node.size && node.kind() == Kind::Container; }

void removePlaced(Node& holder) {
  if (auto* list = holder.as<ListNode>()) return list->clearRows();
  while (Node* placed = holder.find(kPlaced)) placed->detach();
  if (auto* scroller = dynamic_cast<Scroller*>(&holder)) scroller->scrollTo(0);
}

void showPicture(ImageNode& slot, std::string_view picture, Size size) {
  slot.texture = textureNamed(picture);
  slot.capInsets = Rect{};
  slot.size = size;
  slot.visible = true;
}

void fitToWidth(const platform::Canvas& canvas, scene::TextNode& text, double room) {
  constexpr int kSmallest = 12;
  while (text.fontSize > kSmallest && canvas.textSize(text).width * std::abs(text.scale.x) > room) --text.fontSize;
}

void fitOnPlate(const platform::Canvas& canvas, scene::TextNode& text, const scene::Node& plate) {
  constexpr double kPlateEnds = 8;
  const double plateWidth = plate.toWorld(canvas)(Rect::of(plate.extent(canvas))).width;
  const double parentScale = text.parent() ? std::abs(text.parent()->toWorld(canvas).a) : 1;
  if (parentScale > 0) fitToWidth(canvas, text, plateWidth / parentScale - kPlateEnds);
}

void fitInside(const platform::Canvas& canvas, scene::TextNode& text, const scene::Node& area) {
  constexpr double kClear = 4;
  const double right = area.toWorld(canvas)(Rect::of(area.extent(canvas))).right();
  const double left = text.toWorld(canvas)(Rect::of(text.extent(canvas))).x;
  const double parentScale = text.parent() ? std::abs(text.parent()->toWorld(canvas).a) : 1;
  if (text.anchor.x == 0 && parentScale > 0) fitToWidth(canvas, text, (right - left) / parentScale - kClear);
}

double wrappedHeight(const platform::Canvas& canvas, const scene::TextNode& text) {
  scene::TextRecord line = text;
  line.runs.clear();
  line.fixedBox = false;
  line.text = "가";
  const double lineHeight = canvas.textSize(line).height;
  const double width = text.size ? text.size->width : 0;
  double height = 0;
  std::size_t start = 0;
  while (start <= text.text.size()) {
    const std::size_t end = std::min(text.text.find('\n', start), text.text.size());
    line.text = text.text.substr(start, end - start);
    const double drawn = line.text.empty() ? 0 : canvas.textSize(line).width;
    height += lineHeight * std::max(1.0, width > 0 ? std::ceil(drawn / width) : 1.0);
    start = end + 1;
  }
  return height;
}

}  // namespace keel::app
