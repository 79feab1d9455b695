// What holds for every screen that is registered, or that a wire opens.

#include <set>

#include "data/config/screens.h"
#include "support/player.h"

namespace keel::app {
namespace {

using namespace scene;

/// Taps whatever a finger can reach and answers taps, each node once, and follows where that leads. Where nothing is
/// left to tap, it waits a while for the screen to give way by itself, as an animation does.
class Escaper : public test::Player {
 public:
  bool leaves(const std::string& start) {
    preview.open(start);
    for (int step = 0; step < 200 && !preview.finished(); ++step) {
      preview.settle();
      const std::optional<Vec2> point = untriedPoint();
      if (!point) {
        // A screen that takes no tap, such as an animation, may give way by itself.
        if (givesWay()) continue;
        // A tap may ready another control, as the naming dialog's drawn name readies its confirm: each is tried once
        // more.
        if (secondRound_) return false;
        secondRound_ = true;
        tried_.clear();
        continue;
      }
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

  /// Lets some seconds pass, and says whether the screens changed meanwhile.
  bool givesWay() {
    const std::vector<std::string> before = preview.openLayouts();
    for (int step = 0; step < 50 && preview.openLayouts() == before; ++step) preview.advance(0.1);
    return preview.openLayouts() != before;
  }

  std::set<std::string> tried_;
  bool secondRound_ = false;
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

TEST(EveryScreen, CanBeLeftByTapsAndWaiting) {
  std::set<std::string> screens = allScreens();
  // The steps of start-up lead on to the main screen, which is never left, a scene is left with its overlay, and the
  // older raid layer goes when the raid's countdown runs out. The port war's lane map takes no touch: the battle that
  // it shows ends it.
  for (const char* key : {"LOGOUI", "LOGIN", "UPDATELAYERNOPERSON", "CONNECTINGUI", "LOADING", "MAINUI", "HOMESTYLE1",
                          "WORLDMAP", "BOSSMAP", "KUAFUMAP", "BOSSMAP1", "CITYWARMAP"}) {
    EXPECT_EQ(screens.erase(key), 1U) << key;
  }
  for (const std::string& screen : screens) EXPECT_TRUE(Escaper().leaves(screen)) << screen;
}

// The texts whose values only the server knows, or that no table holds, keep their template's placeholder: by screen
// and node name.
const std::set<std::pair<std::string, std::string>> kLeftToTheServer = {
    // The enemy's attack bonus is the battle's.
    {"BATTLEUI", "Text_26"},
    // The seconds to the boss's treasure, the time left and the admiral who struck the last blow.
    {"BOSSMAP", "Text_EndInfo1"},
    {"BOSSMAP", "Text_Killer"},
    {"BOSSMAPINFO", "Text_EndInfo1"},
    {"BOSSMAPINFO", "Text_Killer"},
    {"BOSSMAP1", "Text_EndInfo1"},
    {"BOSSMAP1", "Text_EndInfo2"},
    {"BOSSMAP1", "Text_Killer"},
    // A resource point's output, which its level data (shipped without rows) and the server hold.
    {"MAPITEMBUILDUI", "Text_output"},
    // The time to a held port's next income.
    {"COUNTRYINFO", "time"},
    // The steps of the drinking contest and the war god have a count and no name.
    {"DOUJIU", "Text_Title"},
    {"JUNSHEN", "Text_Title"},
    // The end of the funds' sale.
    {"JIJINREWARD", "Text_endtime"},
    // The item of a season task, which the server gives.
    {"ui/season/ItemShow", "desc"},
    // What each cross-server camp has occupied.
    {"KUAFURANK", "Text_B1"},
    {"KUAFURANK", "Text_B2"},
    {"KUAFURANK", "Text_B3"},
    // The skill whose animation the adjuster plays, which the preview does not play.
    {"ADJUSTSKILANI", "Text_Id"},
};

void expectFilled(const std::string& screen, const Node& node) {
  if (!node.visible) return;
  if (const auto* text = node.as<TextNode>(); text && !kLeftToTheServer.contains({screen, node.name})) {
    EXPECT_THAT(text->text, testing::Not(testing::ContainsRegex("Text Label|%s|%d|%param"))) << node.name;
  }
  for (const auto& child : node.children()) expectFilled(screen, *child);
}

TEST(EveryScreen, OpensWithNoPlaceholderInItsTexts) {
  for (const std::string& screen : allScreens()) {
    SCOPED_TRACE(screen);
    expectFilled(screen, test::Player().preview.open(screen));
  }
}

}  // namespace
}  // namespace keel::app
