// What holds for every screen that is registered, or that a wire opens.

#include <set>

#include "data/config/screens.h"
#include "support/player.h"

namespace keel::app {
namespace {

using namespace scene;

/// Taps whatever a finger can reach and answers taps, each node once, and follows where that leads.
class Escaper : public test::Player {
 public:
  bool leaves(const std::string& start) {
    preview.open(start);
    for (int step = 0; step < 200 && !preview.finished(); ++step) {
      preview.settle();
      const std::optional<Vec2> point = untriedPoint();
      if (!point) return false;
      tapAt(*point);
      while (preview.openLayouts().size() > 1) preview.close(top());
    }
    return preview.finished();
  }

 private:
  /// Close buttons go first.
  std::optional<Vec2> untriedPoint() {
    std::vector<Node*> nodes;
    walk(*preview.stage().children().back(), [&](Node& node) {
      if (node.onTap) nodes.insert(node.name.find("lose") == std::string::npos ? nodes.end() : nodes.begin(), &node);
    });
    for (Node* node : nodes) {
      // A tap that changes the state fills the screen again with new nodes: a node is known by its place.
      const std::string place = placeOf(*node);
      if (tried_.contains(place)) continue;
      if (const std::optional<Vec2> point = reach(*node)) return tried_.insert(place), point;
    }
    return std::nullopt;
  }

  static std::string placeOf(const Node& node) {
    std::string place;
    for (const Node* step = &node; step->parent(); step = step->parent()) {
      const auto& siblings = step->parent()->children();
      const auto at = std::ranges::find(siblings, step, &std::unique_ptr<Node>::get) - siblings.begin();
      place = step->name + "#" + std::to_string(at) + "/" + place;
    }
    return place;
  }

  std::optional<Vec2> reach(const Node& node) {
    for (const double across : {0.5, 0.05, 0.95}) {
      for (const double up : {0.5, 0.05, 0.95}) {
        const Vec2 point = pointOf(node, {across, up});
        if (Rect::of(kDesignSize).contains(point) && touchedNode(preview.stage(), point, canvas) == &node) return point;
      }
    }
    return std::nullopt;
  }

  std::set<std::string> tried_;
};

void addOpened(const std::vector<Wire>& wires, std::set<std::string>& screens) {
  for (const Wire& wire : wires) {
    if (wire.kind == Wire::Kind::Opens || wire.kind == Wire::Kind::GoesTo) screens.insert(wire.target);
    addOpened(wire.parts, screens);
  }
}

std::set<std::string> allScreens() {
  std::set<std::string> screens;
  for (const data::ScreenEntry* entry : screenEntries(test::shipped(data::Config_UI))) screens.insert(entry->name);
  for (const Wiring& wiring : allWiring()) addOpened(wiring.wires, screens);
  return screens;
}

TEST(EveryScreen, CanBeLeftByTapsAlone) {
  std::set<std::string> screens = allScreens();
  // The steps of start-up lead on to the main screen, which is never left, and a scene is left with its overlay.
  for (const char* key : {"LOGOUI", "LOGIN", "UPDATELAYERNOPERSON", "CONNECTINGUI", "LOADING", "MAINUI", "HOMESTYLE1",
                          "WORLDMAP", "BOSSMAP", "KUAFUMAP"}) {
    EXPECT_EQ(screens.erase(key), 1U) << key;
  }
  for (const std::string& screen : screens) EXPECT_TRUE(Escaper().leaves(screen)) << screen;
}

void expectFilled(const Node& node) {
  if (!node.visible) return;
  if (const auto* text = node.as<TextNode>()) {
    EXPECT_THAT(text->text, testing::Not(testing::ContainsRegex("Text Label|%s|%d|%param"))) << node.name;
  }
  for (const auto& child : node.children()) expectFilled(*child);
}

TEST(EveryScreen, OpensWithNoPlaceholderInItsTexts) {
  for (const std::string& screen : allScreens()) {
    SCOPED_TRACE(screen);
    expectFilled(test::Player().preview.open(screen));
  }
}

}  // namespace
}  // namespace keel::app
