// Every result popup over two steps in a row, over the whole catalogue, from the sample state and from the beginning:
// a player who holds plenty of everything makes a step by a tap on a wired screen, puts its result away and makes the
// next by the same tap; the second result shows the second step, not the first again.

#include <fmt/format.h>

#include <map>
#include <set>
#include <tuple>

#include "app/sample_edges.h"
#include "app/wiring/shared.h"
#include "data/config/items.h"
#include "platform/scene/widgets.h"
#include "support/catalogue.h"
#include "support/player.h"
#include "support/taps.h"

namespace keel::app {
namespace {

using namespace scene;
using test::Place;

/// Whether a layout is the result of a step: a success or result popup, or the territory won back.
bool isResult(std::string_view layout) {
  if (layout == "ui/battle/RecoverTerritory") return true;
  const std::string_view name = layout.substr(layout.rfind('/') + 1);
  return name.find("Success") != std::string_view::npos || name.find("Result") != std::string_view::npos;
}

/// Results that show the same twice by design, by the result's layout, the layout tapped and the node.
const std::map<std::tuple<std::string_view, std::string_view, std::string_view>, std::string_view> kReviewed = {};

class Steps : public test::Player {
 public:
  /// Opens a layout alone, for a player who holds plenty of every item, of gold and of silver, and the materials of
  /// the trainings of the captain's rank.
  Sample from;

  Node* start(const std::string& layout) {
    closeAll();
    preview.sample() = from;
    enrich();
    try {
      return &preview.open(layout);
    } catch (const std::exception&) {
      return nullptr;
    }
  }

  void enrich() {
    for (const data::Item& item : preview.tables().load(data::Config_Item)) {
      auto& held = preview.sample().items[item.id];
      held = std::max<std::int64_t>(held, 100000);
    }
    preview.sample().player.gold = std::max<std::int64_t>(preview.sample().player.gold, 100'000'000);
    preview.sample().player.silver = std::max<std::int64_t>(preview.sample().player.silver, 1'000'000'000);
    // The captain in view stands at a level where the trainings of the next ranks are open too.
    Sample::Captain& captain = preview.sample().viewedCaptain();
    captain.level = std::max(captain.level, 40);
    test::holdTrainingMaterials(preview);
  }

  void closeAll() {
    for (std::vector<std::string> open; !(open = preview.openLayouts()).empty();)
      preview.close(*preview.findOpen(open.back()));
    preview.advance(0);
  }

  /// Puts away every screen over the one tapped.
  void backTo(const std::string& layout) {
    for (std::vector<std::string> open; !(open = preview.openLayouts()).empty() && open.back() != layout;)
      preview.close(*preview.findOpen(open.back()));
  }

  /// The result on top after a tap, if a result came up.
  std::optional<std::pair<std::string, std::string>> tapFor(Node& root, const Place& node) {
    const std::vector<std::string> before = preview.openLayouts();
    if (!test::tapIfOffered(root, node)) return std::nullopt;
    const std::vector<std::string> after = preview.openLayouts();
    for (const std::string& layout : after) {
      if (isResult(layout) && std::ranges::find(before, layout) == before.end()) {
        return std::pair{layout, test::lookOf(*preview.findOpen(layout))};
      }
    }
    return std::nullopt;
  }
};

TEST(ResultSteps, TwoStepsInARowShowTwoResults) {
  Steps steps;
  std::string same;
  int results = 0;
  std::set<std::tuple<std::string_view, std::string_view, std::string_view>> reviewedMet;
  for (const auto& [state, from] :
       {std::pair{"sample", Sample{}}, {"beginning", beginningOf(steps.preview.tables())}}) {
    steps.from = from;
    for (const std::string& layout : test::wiredLayouts(steps.preview)) {
      if (isResult(layout)) continue;
      Node* root = steps.start(layout);
      if (!root) continue;
      for (const Place& node : test::tappablePlaces(*root)) {
        root = steps.start(layout);
        const auto first = root ? steps.tapFor(*root, node) : std::nullopt;
        if (!first) continue;
        steps.backTo(layout);
        steps.enrich();
        Node* again = steps.preview.findOpen(layout);
        const auto second = again ? steps.tapFor(*again, node) : std::nullopt;
        if (!second || second->first != first->first) continue;
        ++results;
        if (second->second != first->second) continue;
        const std::string path = test::pathOf(node);
        if (const auto reviewed = kReviewed.find({first->first, layout, path}); reviewed != kReviewed.end()) {
          reviewedMet.insert(reviewed->first);
        } else {
          same += fmt::format("  {} at the {}: {} {}\n", first->first, state, layout, path);
        }
      }
    }
  }
  EXPECT_GT(results, 0);
  EXPECT_EQ(same, "") << "results that show the same after two steps in a row, of " << results << " made twice";
  for (const auto& [road, reason] : kReviewed) {
    EXPECT_TRUE(reviewedMet.contains(road))
        << "a reviewed result that no longer repeats: " << std::get<1>(road) << " " << std::get<2>(road);
  }
}

}  // namespace
}  // namespace keel::app
