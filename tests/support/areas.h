#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "platform/scene/scrolling.h"

namespace keel::test {

/// The texts shown under a root that reach past a side of the list or scroll area that holds them, across the way it
/// scrolls: the area clips them there, and no drag brings the rest into view. Each with its path below the area, the
/// area's path from the root, and its words.
inline std::vector<std::string> textsPastTheirAreas(const scene::Node& root, const scene::Metrics& metrics) {
  // Half a letter of the smallest size: an edge of a glyph's box, not of its ink.
  constexpr double kMargin = 6;
  std::vector<std::string> past;
  const auto pathOf = [](const scene::Node& node, const scene::Node* above) {
    std::string path;
    for (const scene::Node* at = &node; at && at != above; at = at->parent())
      path = at->name + (path.empty() ? "" : "/") + path;
    return path;
  };
  const auto within = [&](const auto& self, const scene::Node& node, const scene::Node& area, const scene::Rect& view,
                          bool vertical) -> void {
    for (const auto& child : node.children()) {
      if (!child->visible) continue;
      if (const auto* text = child->as<scene::TextNode>(); text && !text->text.empty()) {
        const scene::Rect box = text->toWorld(metrics)(scene::Rect::of(text->extent(metrics)));
        const bool out = vertical ? box.x < view.x - kMargin || box.right() > view.right() + kMargin
                                  : box.y < view.y - kMargin || box.top() > view.top() + kMargin;
        if (out) past.push_back(fmt::format("{} in {}: \"{}\"", pathOf(*text, &area), pathOf(area, &root), text->text));
      }
      // A list inside the area holds its own texts, and a drag of it brings them into view.
      const bool ownArea = dynamic_cast<const scene::Scroller*>(child.get()) && child->clips();
      if (!ownArea) self(self, *child, area, view, vertical);
    }
  };
  const auto visit = [&](const auto& self, const scene::Node& node) -> void {
    for (const auto& child : node.children()) {
      if (!child->visible) continue;
      const auto* scroller = dynamic_cast<const scene::Scroller*>(child.get());
      if (scroller && child->clips()) {
        const scene::Rect view = child->toWorld(metrics)(scene::Rect::of(child->extent(metrics)));
        within(within, *child, *child, view, scroller->axis() == scene::Direction::Vertical);
      }
      self(self, *child);
    }
  };
  visit(visit, root);
  return past;
}

/// The words of every text and button title shown under a root, in the order of the tree.
inline std::vector<std::string> textsOf(const scene::Node& root) {
  std::vector<std::string> texts;
  const auto visit = [&](const auto& self, const scene::Node& node) -> void {
    for (const auto& child : node.children()) {
      if (!child->visible) continue;
      if (const auto* text = child->as<scene::TextNode>(); text && !text->text.empty()) texts.push_back(text->text);
      if (const auto* button = child->as<scene::ButtonNode>(); button && !button->title.empty())
        texts.push_back(button->title);
      self(self, *child);
    }
  };
  visit(visit, root);
  return texts;
}

}  // namespace keel::test
