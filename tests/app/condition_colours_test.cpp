// A condition, a price or a holding that a template draws in the green of a condition met or the red of one unmet
// looks met only while it is: on every screen, behind each tab and on each screen that its buttons open, at the sample
// state and at both of its edges, the wiring colours each such text by its rule, and none keeps its template's colour
// whatever the state.

#include <fmt/format.h>

#include <map>
#include <regex>
#include <set>

#include "layout/description.h"
#include "support/catalogue.h"
#include "support/player.h"
#include "support/taps.h"
#include "support/walk.h"

namespace keel::app {
namespace {

using namespace scene;

/// The colours in which the templates draw a condition met and one unmet.
constexpr Colour kMetGreen{79, 243, 41};
constexpr Colour kUnmetRed{255, 0, 0};

/// What a text that keeps its template's colour reads in the check's own layouts: a colour that no screen sets.
constexpr Colour kLeft{1, 2, 3};

/// Whether a text of a template tells a condition, a price or what is held against one, by its name, and draws it in
/// a colour that says met or unmet.
bool isConditionInColour(const layout::Description& description) {
  static const std::regex named(R"([Cc]ondition|[Cc]ost|Coin|[Oo]wn|[Nn]eed)");
  return std::holds_alternative<TextRecord>(description.own) &&
         (description.common.colour == kMetGreen || description.common.colour == kUnmetRed) &&
         std::regex_search(description.common.name, named);
}

/// The project's layouts, each root tagged with its place among them, and each condition in colour drawn in the
/// check's own colour, which a screen keeps only where its wiring never colours the text.
class ConditionsMarked {
 public:
  static constexpr int kMark = 910'000'000;

  ConditionsMarked() : paths_(layout::layouts().paths()) {
    for (std::size_t index = 0; index < paths_.size(); ++index) {
      layout::Description marked = withConditionsMarked(layout::layouts().at(paths_[index]).description(), found_);
      marked.common.tag = kMark + static_cast<int>(index);
      const layout::Element element(marked);
      catalogue_.add(paths_[index], [element] { return element; });
    }
  }

  const layout::Catalogue& catalogue() const { return catalogue_; }
  /// How many texts of the templates tell a condition in colour.
  int found() const { return found_; }

  const std::string* layoutOf(const Node& node) const {
    if (!node.tag || *node.tag < kMark || *node.tag >= kMark + static_cast<int>(paths_.size())) return nullptr;
    return &paths_[static_cast<std::size_t>(*node.tag - kMark)];
  }

 private:
  static layout::Description withConditionsMarked(layout::Description description, int& found) {
    if (isConditionInColour(description)) {
      description.common.colour = kLeft;
      ++found;
    }
    for (layout::Element& child : description.children) {
      child = layout::Element(withConditionsMarked(child.description(), found));
    }
    return description;
  }

  std::vector<std::string> paths_;
  layout::Catalogue catalogue_;
  int found_ = 0;
};

ConditionsMarked& marked() {
  static ConditionsMarked all;
  return all;
}

/// A text of a layout, by its name path from the layout's root, and where it kept its template's colour.
using Spot = std::pair<std::string, std::string>;
struct Kept {
  std::set<std::string> screens;
  std::set<std::string> states;
};

/// Walks every screen at a state and notes every condition in colour that is drawn in its template's colour.
class Survey : public test::ScreenWalk {
 public:
  Survey(test::State state, std::map<Spot, Kept>& kept)
      : ScreenWalk(test::shippedTables(), marked().catalogue()), state_(state), kept_(kept) {
    preview.sample() = test::stateOf(state);
  }

  int seen = 0;  ///< Conditions in colour drawn, coloured or not.

 private:
  void look(Node& root, const std::string& road) override {
    const std::string* layout = marked().layoutOf(root);
    road_ = road;
    visit(root, {layout ? *layout : road, ""});
  }

  void visit(const Node& node, const Spot& spot, test::Fade fade = {}) {
    if (!node.visible) return;
    if (const auto* text = node.as<TextNode>(); text && fade.drawn(node) && !text->text.empty()) {
      if (node.colour == kLeft) {
        Kept& entry = kept_[spot];
        entry.screens.insert(road_);
        entry.states.insert(std::string(test::nameOf(state_)));
      }
      if (node.colour == kLeft || node.colour == kMetGreen || node.colour == kUnmetRed) ++seen;
    }
    for (const auto& child : node.children()) {
      const std::string* layout = marked().layoutOf(*child);
      visit(*child,
            layout ? Spot{*layout, ""}
                   : Spot{spot.first, spot.second.empty() ? child->name : spot.second + "/" + child->name},
            fade.below(node));
    }
  }

  test::State state_;
  std::map<Spot, Kept>& kept_;
  std::string road_;
};

// The conditions in colour that keep their template's colour, and why: only what the server alone knows.
const std::map<Spot, std::string> kReviewed = {};

TEST(ConditionColours, LookMetOnlyWhileMetOnEveryScreen) {
  ASSERT_GT(marked().found(), 5);
  std::map<Spot, Kept> kept;
  int seen = 0;
  for (const test::State state : test::kStates) {
    Survey survey(state, kept);
    for (const std::string& screen : test::everyScreen()) {
      try {
        survey.walk(screen);
      } catch (const std::exception& error) {
        ADD_FAILURE() << screen << " at " << test::nameOf(state) << ": " << error.what();
      }
    }
    seen += survey.seen;
  }
  std::string left, stale;
  for (const auto& [spot, where] : kept) {
    if (kReviewed.contains(spot)) continue;
    std::string states;
    for (const std::string& state : where.states) states += (states.empty() ? "" : ", ") + state;
    left += fmt::format("  {} {} at {} on {}{}\n", spot.first, spot.second, states, *where.screens.begin(),
                        where.screens.size() > 1 ? fmt::format(" and {} more", where.screens.size() - 1) : "");
  }
  for (const auto& [spot, reason] : kReviewed) {
    if (!kept.contains(spot)) stale += fmt::format("  {} {}\n", spot.first, spot.second);
  }
  EXPECT_EQ(left, "") << "conditions that keep their template's colour whatever the state";
  EXPECT_EQ(stale, "") << "reviewed conditions that are coloured now";
  // The check reads the screens: conditions in colour are drawn on them.
  EXPECT_GT(seen, 10);
}

}  // namespace
}  // namespace keel::app
