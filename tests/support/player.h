#pragma once

#include "app/preview.h"
#include "support/fixtures.h"

namespace keel::test {

/// A player at the preview, who can do only what a finger and a keyboard can. Paths start at the topmost screen.
struct Player {
  explicit Player(data::Tables& tables = shippedTables(), const layout::Catalogue& catalogue = layout::layouts(),
                  const std::vector<app::Wiring>& wiring = app::allWiring())
      : preview(tables, canvas, catalogue, wiring) {}

  /// The topmost screen's layout, and its root.
  std::string screen() const { return preview.openLayouts().back(); }
  scene::Node& top() { return *preview.findOpen(screen()); }

  /// Where on the screen a point of a node lies, given as shares of the node's width and height.
  scene::Vec2 pointOf(const scene::Node& node, scene::Vec2 share = {0.5, 0.5}) const;

  void tapAt(scene::Vec2 point);
  /// Puts a finger on a point of a node, whatever lies over it.
  void tap(const scene::Node& node, scene::Vec2 share = {0.5, 0.5});
  void tap(std::string_view path) { tap(top().at(path)); }
  void enter(std::string_view field, std::string_view words);

  /// Waits for another screen to come on top, for five seconds at the most, and returns the one on top.
  std::string nextScreen();

  platform::Canvas canvas;
  app::Preview preview;
};

/// The fixture of the tests that play.
class Playing : public testing::Test, protected Player {};

inline std::string textAt(scene::Node& root, std::string_view path) { return root.at<scene::TextNode>(path).text; }

}  // namespace keel::test
