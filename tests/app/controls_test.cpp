// Every control of the preview, held against what its layout lets be touched: the wiring adds no tap to a node that
// the layout leaves untouchable, and leaves no node that takes touches without an answer, unless its wiring says why.

#include <fmt/format.h>

#include <map>
#include <set>
#include <tuple>

#include "data/config/screens.h"
#include "layout/description.h"
#include "support/catalogue.h"
#include "support/player.h"

namespace keel::app {
namespace {

using namespace scene;

/// The project's layouts with their roots marked, so that a layout that the wiring puts into another can be told by
/// its root, and each as its description alone builds it.
using test::MarkedLayouts;

MarkedLayouts& marked() {
  static MarkedLayouts all;
  return all;
}

/// A node of a layout, by its name path from the layout's root.
struct Spot {
  std::string layout;
  std::string path;
  bool operator<(const Spot& other) const { return std::tie(layout, path) < std::tie(other.layout, other.path); }
};

/// What the wiring of each layout says of its nodes.
struct Markers {
  std::map<Spot, std::string> unanswered;
  std::map<Spot, std::string> madeTouchable;
};

Markers markersOf(const std::vector<Wiring>& wiring) {
  Markers markers;
  for (const Wiring& each : wiring) {
    for (const Wire& wire : each.wires) {
      if (wire.kind == Wire::Kind::Unanswered) markers.unanswered[{each.layout, wire.node}] = wire.target;
      if (wire.kind == Wire::Kind::MadeTouchable) markers.madeTouchable[{each.layout, wire.node}] = wire.target;
    }
  }
  return markers;
}

/// Whether a touch on the node does anything: an action, or a widget that answers by itself.
bool answers(const Node& node) {
  if (!node.touch) return false;
  if (node.onTap) return true;
  if (const auto* button = node.as<ButtonNode>()) return !button->enabled;  // a refusal the wiring shows
  if (dynamic_cast<const Scroller*>(&node)) return true;
  switch (node.kind()) {
    case Kind::TextField:
    case Kind::Slider:
    case Kind::CheckBox: return true;
    default: return false;
  }
}

class ControlCases : public test::Playing {};

/// Goes over every screen, page and row that the preview builds, and what the wiring has made of each of their nodes.
class Survey : public test::Player {
 public:
  Survey() : Player(test::shippedTables(), marked().catalogue()), markers_(markersOf(allWiring())) {}

  /// Nodes that the layout leaves untouchable and the wiring makes answer, and where each was first met.
  std::map<Spot, std::string> tappedUntouchable;
  /// Nodes that take touches and answer none.
  std::map<Spot, std::string> left;
  std::set<Spot> markersMet;

  void survey(const std::string& path) {
    std::unique_ptr<Node> root;
    try {
      root = preview.build(path);
    } catch (const std::exception& error) {
      ADD_FAILURE() << path << ": " << error.what();
      return;
    }
    screen_ = path;
    tabbed_.clear();
    visit(nullptr, *root, {});
    // The pages behind the other tabs, one after another.
    const auto tabs = tabbed_;
    for (const auto& [holder, layout] : tabs) {
      for (const Wiring& wiring : allWiring()) {
        if (wiring.layout != layout) continue;
        for (const Wire& wire : wiring.wires) {
          if (wire.kind != Wire::Kind::Tabs) continue;
          for (const Wire& tab : wire.parts) {
            if (!isIn(*root, holder)) break;
            Node* button = holder->find(tab.node);
            if (!button || !button->onTap) continue;
            // A copy, for the tap may rebuild the node that holds it.
            const std::function<void()> select = button->onTap;
            select();
            visit(nullptr, *root, {});
          }
        }
      }
    }
  }

  const Markers& markers() const { return markers_; }

 private:
  struct Frame {
    std::string layout;
    std::string path;  ///< Of the node, from the root of the layout.
  };

  static bool isIn(Node& root, const Node* wanted) {
    bool found = false;
    walk(root, [&](Node& node) { found |= &node == wanted; });
    return found;
  }

  /// The marker that one of the layouts around a node gives it.
  bool isMarked(const std::map<Spot, std::string>& markers, const std::vector<Frame>& frames) {
    for (const Frame& frame : frames) {
      if (markers.contains({frame.layout, frame.path})) return markersMet.insert({frame.layout, frame.path}), true;
    }
    return false;
  }

  void look(const Node& bare, const Node& wired, const std::vector<Frame>& frames) {
    const Spot spot{frames.back().layout, frames.back().path};
    if (!bare.touch && answers(wired) && !isMarked(markers_.madeTouchable, frames)) {
      tappedUntouchable.try_emplace(spot, screen_);
    }
    if (wired.touch && !answers(wired) && !isBody(spot.path, wired) && !isMarked(markers_.unanswered, frames)) {
      left.try_emplace(spot, screen_);
    }
  }

  /// A popup's body and a screen's backdrop take the taps meant for what lies under them, and that is all they do.
  static bool isBody(const std::string& path, const Node& node) {
    return (path == "panel" || path == "Image_bg") && (node.as<ImageNode>() || node.as<PanelNode>());
  }

  void visit(const Node* bare, Node& wired, std::vector<Frame> frames) {
    if (const std::string* layout = marked().layoutOf(wired)) {
      bare = &marked().bare(*layout);
      frames = {{*layout, ""}};
      tabbed_.emplace(&wired, *layout);
    }
    if (bare) look(*bare, wired, frames);
    if (const auto* nested = wired.as<NestedLayout>(); nested && bare) {
      frames.push_back({nested->layout, ""});
      tabbed_.emplace(&wired, nested->layout);
    }

    // The template's children keep their order; what the wiring puts in stands among them.
    const auto& children = wired.children();
    std::vector<bool> matched(children.size());
    std::size_t next = 0;
    if (bare) {
      for (const auto& own : bare->children()) {
        for (std::size_t at = next; at < children.size(); ++at) {
          const Node& candidate = *children[at];
          if (candidate.name != own->name || candidate.kind() != own->kind() || marked().layoutOf(candidate)) continue;
          matched[at] = true;
          next = at + 1;
          visit(own.get(), *children[at], within(frames, own->name));
          break;
        }
      }
    }
    for (std::size_t at = 0; at < children.size(); ++at) {
      if (!matched[at]) visit(nullptr, *children[at], {});
    }
  }

  static std::vector<Frame> within(std::vector<Frame> frames, const std::string& name) {
    for (Frame& frame : frames) frame.path = frame.path.empty() ? name : frame.path + "/" + name;
    return frames;
  }

  Markers markers_;
  std::string screen_;
  std::map<Node*, std::string> tabbed_;  ///< Roots of layouts met, whose tabs show further pages.
};

std::string named(const Spot& spot) { return spot.layout + " " + spot.path; }

/// What was found and is not marked in its wiring.
std::string unmarked(const std::map<Spot, std::string>& found) {
  std::string text;
  for (const auto& [spot, screen] : found) text += fmt::format("  \"{}\"   (met in {})\n", named(spot), screen);
  return text;
}

std::string unused(const std::map<Spot, std::string>& markers, const std::set<Spot>& met) {
  std::string text;
  for (const auto& [spot, reason] : markers) {
    if (!met.contains(spot)) text += fmt::format("  {}\n", named(spot));
  }
  return text;
}

// A node that its layout leaves untouchable answers a tap only where its wiring says why the game makes it touchable;
// a node that takes touches answers them, or its wiring says why it is left unanswered.
TEST(Controls, AnswerAsTheirLayoutsAllow) {
  Survey survey;
  for (const std::string& layout : test::wiredLayouts(survey.preview)) survey.survey(layout);
  EXPECT_EQ(unmarked(survey.tappedUntouchable), "")
      << "untouchable nodes that answer a touch; mend them, or mark them madeTouchable with the reason";
  EXPECT_EQ(unmarked(survey.left), "")
      << "nodes that take touches and answer none; wire them, or mark them unanswered with the reason";
  EXPECT_EQ(unused(survey.markers().madeTouchable, survey.markersMet) +
                unused(survey.markers().unanswered, survey.markersMet),
            "")
      << "markers on nodes that need none";
}

TEST_F(ControlCases, UntouchableNodesTakeNoTap) {
  test::play(*this, {
                        // The status text of the expedition's HUD shows no end notice.
                        {.screen = "KUAFUUI", .taps = {"Text_38"}, .node = "Image_Mask", .shown = false},
                        // A free declaration card is no control.
                        {.screen = "COUNTRYWARINFO", .taps = {"panel/c3"}},
                    });
}

TEST_F(ControlCases, ControlsDoWhatTheyAreFor) {
  const std::string friendMore = "panel/chatSence/TabelViewBg/friends/(placed)/Node/item/Button_2";
  test::playApart(
      *this,
      {
          // The blessing's help opens its explanation: the rules that the popup states.
          {.screen = "SACRIFICE",
           .taps = {"panel/Button_Wenhao"},
           .opens = "ui/common/ShowInfo",
           .node = "bg/Text_1",
           .text = "해신축복"},
          {.screen = "SACRIFICE",
           .taps = {"panel/Button_Wenhao"},
           .opens = "ui/common/ShowInfo",
           .node = "bg/(placed)/Node/Text_1",
           .text = "해신축복"},
          {.screen = "SACRIFICE",
           .taps = {"panel/Button_Wenhao"},
           .opens = "ui/common/ShowInfo",
           .node = "bg/(placed)/Node/Text_2",
           .text = "천지신의 축복을 받아 특산 생산량을 랜덤으로 2-5배 증가\n매일 축복 후 변경할 수 없습니다"},
          // "성전으로 이동" leads to the port's sea battle, from over it or alone; alone, below the great sea battle's
          // level, it says at which level the battle opens.
          {.screen = "WITHDRAWINFOUI",
           .taps = {"panel/Button_3"},
           .opens = "ui/common/FloatMessage",
           .node = "TxtMsg",
           .text = "대해전 Lv14 오픈"},
          {.screen = "CITYWARSETUPUI", .taps = {"btn_che", "panel/Button_3"}, .opens = "ui/faction/CityWarSetupUI"},
          // A confirmed deletion removes the friend from the list and the count; a refused one keeps them.
          {.screen = "CHATNODE",
           .taps = {"panel/Button_Friend", friendMore, "Delete", "panel/Button_1"},
           .node = "panel/chatSence/Title",
           .text = "친구 수:  2/30"},
          {.screen = "CHATNODE",
           .taps = {"panel/Button_Friend", friendMore, "Delete", "panel/Button_1"},
           .node = "panel/chatSence/TabelViewBg/friends/(placed)",
           .rows = 2},
          {.screen = "CHATNODE",
           .taps = {"panel/Button_Friend", friendMore, "Delete", "panel/Button_2"},
           .opens = "ui/home/chatPopK1"},
      });
}

TEST_F(ControlCases, TheWithdrawPopupLeadsBackToTheSeaBattleUnderIt) {
  preview.open("CITYWARSETUPUI");
  tap("btn_che");
  tap("panel/Button_3");
  EXPECT_THAT(preview.openLayouts(), testing::ElementsAre("ui/faction/CityWarSetupUI"));
}

TEST_F(ControlCases, TheCrossServerMarkOnTheWorldMapTakesNoTouch) {
  Node& map = preview.open("WORLDMAP");
  Node* mark = nullptr;
  for (const auto& child : map.children()) {
    if (Node* image = child->find("Node/Image_1"); image && image->find("Image_2")) mark = image;
  }
  ASSERT_NE(mark, nullptr);
  tap(*mark);
  EXPECT_EQ(screen(), "worldMap/WorldMap");
}

}  // namespace
}  // namespace keel::app
