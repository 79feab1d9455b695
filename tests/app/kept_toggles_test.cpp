// A toggle shows or hides a node for the view's sake alone. On every wired screen, the rows that a list places from the
// state included, the screen filled again on the same state shows each toggled node as the tap left it.

#include <fmt/format.h>

#include <map>
#include <set>
#include <tuple>

#include "support/catalogue.h"
#include "support/player.h"

namespace keel::app {
namespace {

using namespace scene;

/// A node of a layout, by its name path from the layout's root.
struct Spot {
  std::string layout;
  std::string path;
  bool operator<(const Spot& other) const { return std::tie(layout, path) < std::tie(other.layout, other.path); }
};

void addButtons(const std::string& layout, const std::vector<Wire>& wires, Wire::Kind kind, std::set<Spot>& found) {
  for (const Wire& wire : wires) {
    if (wire.kind == kind) found.insert({layout, wire.node});
    if (wire.kind == Wire::Kind::Group || wire.kind == Wire::Kind::Tabs) addButtons(layout, wire.parts, kind, found);
  }
}

/// The nodes that a wire of a kind makes into a control, by their layouts: toggles, or the tabs behind which more lie.
std::set<Spot> buttons(Wire::Kind kind) {
  std::set<Spot> found;
  for (const Wiring& wiring : allWiring()) addButtons(wiring.layout, wiring.wires, kind, found);
  return found;
}

test::MarkedLayouts& marked() {
  static test::MarkedLayouts all;
  return all;
}

bool isShown(const Node& node) {
  for (const Node* step = &node; step; step = step->parent()) {
    if (!step->visible) return false;
  }
  return true;
}

/// A control met on a screen: which wire made it, and whether a row that its screen places from the state holds it.
struct Met {
  Spot spot;
  bool inRow;
  Node* node;
};

/// What a finger can reach on a screen: its toggles and its tabs.
struct Controls {
  std::vector<Met> toggles;
  std::vector<Met> tabs;
};

/// Opens every wired screen, and on it and on each page behind its tabs taps each toggle on show, one on a screen of
/// its own, and fills the screens again.
class Survey : public test::Player {
 public:
  Survey()
      : Player(test::shippedTables(), marked().catalogue()),
        toggles_(buttons(Wire::Kind::Toggles)),
        tabs_(buttons(Wire::Kind::Tab)),
        start_(preview.sample()) {}

  int tapped = 0;
  int inRows = 0;
  std::set<Spot> met;
  /// What a toggle lost when its screen was filled again, with where it was met.
  std::map<Spot, std::string> lost;

  void survey(const std::string& screen) {
    const std::size_t pages = metOn(screen, std::nullopt).tabs.size();
    for (std::optional<std::size_t> page; !page || *page < pages; page = page ? *page + 1 : 0) {
      const std::size_t count = metOn(screen, page).toggles.size();
      for (std::size_t at = 0; at < count; ++at) {
        const Controls met = metOn(screen, page);
        if (at >= met.toggles.size()) break;
        tap(screen, met.toggles[at]);
      }
    }
  }

 private:
  void tap(const std::string& screen, const Met& toggle) {
    ++tapped;
    met.insert(toggle.spot);
    inRows += toggle.inRow ? 1 : 0;
    const Sample state = preview.sample();
    // A copy, for the tap may build again the node that holds it.
    const std::function<void()> action = toggle.node->onTap;
    action();
    if (!(preview.sample() == state)) preview.follow();
    const std::string loss = test::lostOnRefill(preview);
    if (!loss.empty()) lost.try_emplace(toggle.spot, fmt::format("met in {}: {}", screen, loss));
  }

  /// What is on show on the screen opened afresh on the sample state as it starts, with one of its tabs chosen.
  Controls metOn(const std::string& screen, std::optional<std::size_t> page) {
    for (const std::string& layout : preview.openLayouts()) {
      if (Node* root = preview.findOpen(layout)) preview.close(*root);
    }
    preview.advance(0);
    preview.sample() = start_;
    Controls met;
    try {
      Node& root = preview.open(screen);
      preview.settle();
      visit(root, {}, false, met);
      if (!page) return met;
      if (*page >= met.tabs.size()) return {};
      const std::function<void()> choose = met.tabs[*page].node->onTap;
      choose();
      met = {};
      if (Node* again = preview.findOpen(preview.layoutOf(screen))) visit(*again, {}, false, met);
    } catch (const std::exception& error) {
      ADD_FAILURE() << screen << ": " << error.what();
    }
    return met;
  }

  void visit(Node& node, std::vector<Spot> frames, bool inRow, Controls& met) {
    if (const std::string* layout = marked().layoutOf(node)) frames = {{*layout, ""}};
    if (node.onTap && isShown(node)) {
      for (const Spot& frame : frames) {
        if (toggles_.contains(frame)) met.toggles.push_back({frame, inRow, &node});
        if (tabs_.contains(frame)) met.tabs.push_back({frame, inRow, &node});
      }
    }
    if (const auto* nested = node.as<NestedLayout>()) frames.push_back({nested->layout, ""});
    for (const auto& child : node.children()) {
      std::vector<Spot> within = frames;
      for (Spot& frame : within) frame.path = frame.path.empty() ? child->name : frame.path + "/" + child->name;
      visit(*child, within, inRow || child->name == "(placed)", met);
    }
  }

  std::set<Spot> toggles_;
  std::set<Spot> tabs_;
  Sample start_;
};

/// The toggles that no screen shows, opened or behind its tabs, and why.
const std::map<Spot, std::string> kNotOnShow = {
    {{"ui/home/ChatNode", "panel/Button_30"},
     "the voice bar, hidden in its layout, shows only once the voice switch beside the window is tapped, and the "
     "survey taps one toggle on a screen opened afresh; the chat's own tap case holds its overlay across a filling"},
};

TEST(KeptToggles, EveryToggleOnEveryScreenSurvivesItsScreenFilledAgain) {
  Survey survey;
  for (const std::string& layout : test::wiredLayouts(survey.preview)) survey.survey(layout);
  std::string unmet;
  for (const Spot& spot : buttons(Wire::Kind::Toggles)) {
    if (survey.met.contains(spot) == kNotOnShow.contains(spot))
      unmet += fmt::format("  {} {}\n", spot.layout, spot.path);
  }
  EXPECT_EQ(unmet, "")
      << "toggles that the survey does not tap and that are not listed as never on show, or listed and tapped";
  std::string lost;
  for (const auto& [spot, where] : survey.lost) lost += fmt::format("  {} {}: {}\n", spot.layout, spot.path, where);
  EXPECT_EQ(lost, "") << "toggles that a filling undoes, of " << survey.tapped << " tapped, " << survey.inRows
                      << " inside rows";
}

}  // namespace
}  // namespace keel::app
