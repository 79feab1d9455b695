/*
 * Lists the nodes of a screen that take a tap, and taps them by place instead of by pointer. A
 * place is a chain of child names, each with its number among siblings of that name, so it can be
 * looked up again after nodes were replaced. Taps call the node's handler directly, without the
 * preview's touch input.
 */
#include "support/taps.h"

#include <functional>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/scene/widgets.h"

namespace keel::test {
namespace {

void addTappable(scene::Node& node, Place& place, std::vector<Place>& found) {
  if (!node.visible) return;
  if (offered(node)) found.push_back(place);
  std::map<std::string, int> seen;
  for (const auto& child : node.children()) {
    // Hidden children are counted too, as in shownAt, so the numbers agree: the third "row" is 2
    // even while the first is hidden.
    place.emplace_back(child->name, seen[child->name]++);
    addTappable(*child, place, found);
    place.pop_back();
  }
}

}  // namespace

scene::Node* shownAt(scene::Node& root, const Place& place) {
  scene::Node* node = &root;
  for (const auto& [name, nth] : place) {
    int seen = 0;
    scene::Node* next = nullptr;
    for (const auto& child : node->children()) {
      if (child->name == name && seen++ == nth) next = child.get();
    }
    if (!next || !next->visible) return nullptr;
    node = next;
  }
  return node;
}

std::string pathOf(const Place& place) {
  std::string path;
  // The first of a name goes unnumbered: "list" 0 and "row" 2 give "list/row[2]".
  for (const auto& [name, nth] : place)
    path += (path.empty() ? "" : "/") + name + (nth ? fmt::format("[{}]", nth) : "");
  return path;
}

bool offered(const scene::Node& node) {
  const auto* button = node.as<scene::ButtonNode>();
  return node.onTap && node.touch && node.visible && (!button || button->enabled);
}

std::vector<Place> tappablePlaces(scene::Node& root) {
  std::vector<Place> found;
  Place place;
  addTappable(root, place, found);
  return found;
}

std::string lookOf(scene::Node& root) {
  std::string look;
  scene::walk(root, [&](scene::Node& node) {
    // The climb ends at root, so a hidden parent above it does not matter.
    for (const scene::Node* at = &node; at && at != root.parent(); at = at->parent()) {
      if (!at->visible) return;
    }
    if (const auto* text = node.as<scene::TextNode>()) look += text->text + "|";
    if (const auto* image = node.as<scene::ImageNode>()) look += image->texture.name + "|";
  });
  return look;
}

bool tap(scene::Node& node) {
  try {
    // A copy, as the tap may drop the node and its handler with it.
    const std::function<void()> handler = node.onTap;
    // An empty handler throws std::bad_function_call, which also ends as false.
    handler();
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

bool tapIfOffered(scene::Node& root, const Place& place) {
  scene::Node* node = shownAt(root, place);
  return node && offered(*node) && tap(*node);
}

}  // namespace keel::test
