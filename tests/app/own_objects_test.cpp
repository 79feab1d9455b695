// Every control inside a row, a held item or a pager's page, over the whole catalogue, at the sample state and at the
// end, where everything is held, acts on that row's, item's or page's own object: the same control of two rows that
// show different things opens two different things, and a control opens something else once the pager has moved to a
// page that shows something else.

#include <fmt/format.h>

#include <cctype>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <tuple>

#include "app/sample_edges.h"
#include "platform/scene/widgets.h"
#include "support/catalogue.h"
#include "support/player.h"
#include "support/taps.h"
#include "support/walk.h"

namespace keel::app {
namespace {

using namespace scene;
using test::Place;

const test::MarkedLayouts& tagged() {
  static const test::MarkedLayouts all;
  return all;
}

/// Rows, cells and held items: the layouts built two times or more on a screen.
struct Siblings {
  std::string layout;
  std::vector<Place> places;
};

std::vector<Siblings> siblingsUnder(Node& root) {
  std::map<std::string, std::vector<Place>> found;
  Place place;
  const std::function<void(Node&)> visit = [&](Node& node) {
    if (!node.visible) return;
    if (const std::string* layout = tagged().layoutOf(node); layout && &node != &root) found[*layout].push_back(place);
    std::map<std::string, int> seen;
    for (const auto& child : node.children()) {
      place.emplace_back(child->name, seen[child->name]++);
      visit(*child);
      place.pop_back();
    }
  };
  visit(root);
  std::vector<Siblings> groups;
  for (auto& [layout, places] : found) {
    if (places.size() >= 2) groups.push_back({layout, std::move(places)});
  }
  return groups;
}

Place joined(const Place& head, const Place& tail) {
  Place whole = head;
  whole.insert(whole.end(), tail.begin(), tail.end());
  return whole;
}

class Taps : public test::Player {
 public:
  Taps() : Player(test::shippedTables(), tagged().catalogue()) {}

  Sample from;

  Node* start(const std::string& layout) {
    for (std::vector<std::string> open; !(open = preview.openLayouts()).empty();)
      preview.close(*preview.findOpen(open.back()));
    preview.advance(0);
    preview.sample() = from;
    try {
      return &preview.open(layout);
    } catch (const std::exception&) {
      return nullptr;
    }
  }

  /// The screen that a tap brings up over the others, and what it shows; none for a toast, or where none came up.
  std::optional<std::pair<std::string, std::string>> opened(Node& root, const Place& node) {
    const std::vector<std::string> before = preview.openLayouts();
    if (!test::tapIfOffered(root, node)) return std::nullopt;
    const std::vector<std::string> after = preview.openLayouts();
    if (after.size() <= before.size() || after.back() == "ui/common/FloatMessage") return std::nullopt;
    return std::pair{after.back(), test::lookOf(*preview.findOpen(after.back()))};
  }
};

/// The texts of a screen in drawing order.
std::vector<TextNode*> textsOf(Node& root) {
  std::vector<TextNode*> texts;
  walk(root, [&](Node& node) {
    if (auto* text = node.as<TextNode>()) texts.push_back(text);
  });
  return texts;
}

/// The number of a page, at the end of a text that names what it counts, as the 5 of "함대 5"; none for a bare count.
std::optional<long> pageNumber(std::string_view text) {
  std::size_t digits = text.size();
  while (digits > 0 && text[digits - 1] >= '0' && text[digits - 1] <= '9') --digits;
  if (digits == text.size() || text.size() - digits > 9) return std::nullopt;
  const std::string_view name = text.substr(0, digits);
  if (std::ranges::none_of(name, [](char c) { return static_cast<unsigned char>(c) >= 0x80 || std::isalpha(c); })) {
    return std::nullopt;
  }
  return std::stol(std::string(text.substr(digits)));
}

/// A node's place under a root.
Place placeOf(const Node& root, const Node& node) {
  Place place;
  for (const Node* at = &node; at && at != &root; at = at->parent()) {
    int nth = 0;
    for (const auto& sibling : at->parent()->children()) {
      if (sibling.get() == at) break;
      if (sibling->name == at->name) ++nth;
    }
    place.insert(place.begin(), {at->name, nth});
  }
  return place;
}

/// Controls of rows that open the same for every row by design, by the layout opened alone and the row control.
const std::map<std::pair<std::string, std::string>, std::string_view> kReviewed = [] {
  std::map<std::pair<std::string, std::string>, std::string_view> reviewed = {
      {{"ui/business/BusinessRouteUI", "panel/layout/routes/(placed)/Node/Button_1"},
       "the dispatch names no route: its route shows in the income share of the captains placed, and an empty squad "
       "earns none on any route"},
      {{"ui/activity/YwBattleReportUI", "panel/Image_685/reports/(placed)/Node/bg/Button_1"},
       "a replay is the server's record of the bout, played as a battle, which the preview leaves out: every report's "
       "opens the battle's loading alike"},
      {{"ui/activity/Kestrane", "panel/ListView/(placed)/Node/Button"},
       "every mission of the voyage pays the same one recruitment ticket, which its row's slot shows: the missions "
       "differ in what they ask, not in what they pay"},
      {{"ui/activity/Kestrane", "panel/ListView/(placed)/Node/Button/Image"},
       "the claim picture claims the row's mission, which pays the same one recruitment ticket as every other"},
      {{"ui/huangcheng/Stances", "panel/ScrollView_1/(placed)/Node/Button_Submit"},
       "the challenge's squad is the player's own, the same for every defender of the gate: the defender's fleet is "
       "met "
       "only in the battle, which the preview leaves out"},
  };
  // A place's reward slot tells of its item: the item box names the item and how much of it the player holds, and
  // every place of the gold rankings pays gold, and on the recharge ranking item 30020, alike.
  for (const auto& [layout, slot] : std::initializer_list<std::pair<std::string, std::string>>{
           {"ui/activity/LimitActivity",
            "panel/rightPos/(placed)/Node/panel/ListView/(placed)/Layer/Panel_Icon/(placed)/Node/bg"},
           {"ui/activity/XfRankInfo", "panel/ListView/(placed)/Layer/Panel_Icon/(placed)/Node/bg"},
           {"ui/activity/RechargerRankInfo", "panel/ListView/(placed)/Layer/Panel_Icon/(placed)/Node/bg"},
           {"ui/activity/RechargerRankInfo", "panel/ListView/(placed)/Layer/Panel_Icon/(placed)/Node[1]/bg"}}) {
    reviewed[{layout, slot}] =
        "a place's slot tells of its item, which the item box names with how much of it the player holds: the places "
        "pay the same items, in other counts";
  }
  // The member list's actions menu names no member: it offers what the two posts allow, and each action acts on the
  // member of the row tapped. Members of one post whose names the server has not sent are offered the same.
  for (const std::string list :
       {"ui/palace/FactionMember panel/members", "ui/palace/NewPalaceUI panel/pos/(placed)/Layer/panel/members"}) {
    const std::string layout = list.substr(0, list.find(' '));
    for (int row = 1; row <= 6; ++row) {
      reviewed[{layout, fmt::format("{}/(placed)/Node/{}/liang", list.substr(list.find(' ') + 1), row)}] =
          "the actions menu names no member: it offers what the posts allow, and acts on the row's member";
    }
  }
  return reviewed;
}();

TEST(OwnObjects, EachRowsControlsActOnTheRowsOwnObject) {
  Taps taps;
  std::string faults;
  int pairs = 0;
  std::set<std::pair<std::string, std::string>> reviewedMet;
  for (const auto& [state, from] : {std::pair{"sample", Sample{}}, {"end", endOf(taps.preview.tables())}}) {
    taps.from = from;
    for (const std::string& layout : test::wiredLayouts(taps.preview)) {
      Node* root = taps.start(layout);
      if (!root) continue;
      for (const Siblings& group : siblingsUnder(*root)) {
        // Two rows that show different things.
        Node* first = test::shownAt(*root, group.places[0]);
        std::optional<Place> other;
        for (std::size_t n = 1; n < group.places.size() && !other; ++n) {
          Node* row = test::shownAt(*root, group.places[n]);
          if (first && row && test::lookOf(*first) != test::lookOf(*row)) other = group.places[n];
        }
        if (!first || !other) continue;
        for (const Place& control : test::tappablePlaces(*first)) {
          root = taps.start(layout);
          const auto fromFirst = root ? taps.opened(*root, joined(group.places[0], control)) : std::nullopt;
          if (!fromFirst) continue;
          root = taps.start(layout);
          const auto fromOther = root ? taps.opened(*root, joined(*other, control)) : std::nullopt;
          if (!fromOther || fromOther->first != fromFirst->first) continue;
          ++pairs;
          if (fromOther->second != fromFirst->second) continue;
          const std::string path = test::pathOf(joined(group.places[0], control));
          if (const auto reviewed = kReviewed.find({layout, path}); reviewed != kReviewed.end()) {
            reviewedMet.insert(reviewed->first);
          } else {
            faults += fmt::format("  at the {}: {} {} and {}: {}\n", state, layout, path,
                                  test::pathOf(joined(*other, control)), fromFirst->first);
          }
        }
      }
    }
  }
  EXPECT_GT(pairs, 0);
  EXPECT_EQ(faults, "") << "controls of two rows that open the same, of " << pairs << " pairs of rows' controls";
  for (const auto& [control, reason] : kReviewed) {
    EXPECT_TRUE(reviewedMet.contains(control))
        << "a reviewed control that no longer opens the same: " << control.first << " " << control.second;
  }
}

/// Controls that open the same on every page of a pager by design, by the layout opened alone, the pager's control and
/// the control.
const std::map<std::tuple<std::string_view, std::string_view, std::string_view>, std::string_view> kReviewedPages = {
    // The camp's target guilds and its transfer are the camp's, whichever fleet its pager shows.
    {{"ui/faction/JunFu", "Panel/Button_right", "Panel/taofa1/Button"}, "the camp's first target guild"},
    {{"ui/faction/JunFu", "Panel/Button_right", "Panel/taofa2/Button"}, "the camp's second target guild"},
    {{"ui/faction/JunFu", "Panel/Button_right", "Panel/taofa3/Button"}, "the camp's third target guild"},
    {{"ui/faction/JunFu", "Panel/Button_right", "Panel/Button_out"}, "the camp's transfer out of its held ports"},
};

// A pager is a control that opens nothing and steps the number of a page at the end of one text, as "함대 1" to
// "함대 2". The controls beside that text, under its node, act on the page shown.
TEST(OwnObjects, EachControlActsOnThePagersPage) {
  Taps taps;
  std::string faults;
  int pairs = 0;
  std::set<std::tuple<std::string_view, std::string_view, std::string_view>> reviewedMet;
  for (const auto& [state, from] : {std::pair{"sample", Sample{}}, {"end", endOf(taps.preview.tables())}}) {
    taps.from = from;
    for (const std::string& layout : test::wiredLayouts(taps.preview)) {
      Node* root = taps.start(layout);
      if (!root) continue;
      const std::vector<Place> places = test::tappablePlaces(*root);
      // The controls that move one text's number, by the place of the text's node, and which way.
      std::map<Place, std::map<int, Place>> steppers;
      for (const Place& place : places) {
        root = taps.start(layout);
        Node* button = root ? test::shownAt(*root, place) : nullptr;
        if (!button || !test::offered(*button)) continue;
        std::vector<std::string> before;
        for (TextNode* text : textsOf(*root)) before.push_back(text->text);
        const std::size_t open = taps.preview.openLayouts().size();
        try {
          const std::function<void()> tap = button->onTap;
          tap();
        } catch (const std::exception&) {
          continue;
        }
        const std::vector<TextNode*> after = textsOf(*root);
        if (taps.preview.openLayouts().size() != open || after.size() != before.size()) continue;
        // The page's number moves by one; what follows from it, such as a cost, may move too.
        std::vector<std::pair<std::size_t, int>> stepped;
        for (std::size_t n = 0; n < after.size(); ++n) {
          const auto was = pageNumber(before[n]), now = pageNumber(after[n]->text);
          if (after[n]->text != before[n] && was && now && (*now - *was == 1 || *was - *now == 1)) {
            stepped.emplace_back(n, static_cast<int>(*now - *was));
          }
        }
        if (stepped.size() != 1 || !after[stepped[0].first]->parent()) continue;
        steppers[placeOf(*root, *after[stepped[0].first]->parent())].try_emplace(stepped[0].second, place);
      }
      for (const auto& [page, ways] : steppers) {
        const Place& pager = ways.begin()->second;
        for (const Place& control : places) {
          const bool beside = control.size() > page.size() && std::equal(page.begin(), page.end(), control.begin());
          const bool steps = std::ranges::any_of(ways, [&control](const auto& way) { return way.second == control; });
          if (!beside || steps) continue;
          root = taps.start(layout);
          const auto onFirst = root ? taps.opened(*root, control) : std::nullopt;
          if (!onFirst) continue;
          root = taps.start(layout);
          Node* turn = root ? test::shownAt(*root, pager) : nullptr;
          if (!turn) continue;
          const std::function<void()> tap = turn->onTap;
          tap();
          const auto onNext = taps.opened(*root, control);
          if (!onNext || onNext->first != onFirst->first) continue;
          ++pairs;
          if (onNext->second != onFirst->second) continue;
          const std::string turned = test::pathOf(pager), path = test::pathOf(control);
          if (const auto reviewed = kReviewedPages.find({layout, turned, path}); reviewed != kReviewedPages.end()) {
            reviewedMet.insert(reviewed->first);
          } else {
            faults += fmt::format("  at the {}: {} {} after {}: {}\n", state, layout, path, turned, onFirst->first);
          }
        }
      }
    }
  }
  EXPECT_GT(pairs, 0);
  EXPECT_EQ(faults, "") << "controls that open the same on two pages of a pager, of " << pairs << " tried";
  for (const auto& [control, reason] : kReviewedPages) {
    EXPECT_TRUE(reviewedMet.contains(control))
        << "a reviewed control that no longer opens the same: " << std::get<0>(control) << " " << std::get<2>(control);
  }
}

// A name that a screen shows over what a slot holds is the name of what it holds, not of the slot: with a spare piece
// worn on every part, no shown text whose node names a name reads the word of an equipment part, on any wired layout
// at its first page or behind any of its tabs, each slot chosen in turn where the slots are tabs.
TEST(OwnObjects, ANameOverASlotNamesWhatTheSlotHolds) {
  static const std::set<std::string> kPartWords = {"투구", "반지", "갑옷", "목걸이", "장갑",
                                                   "요대", "무기", "부츠", "신발"};
  static const std::regex named(R"((^|_)([Nn]ame|NAME)|[a-z]Name|^name)");
  constexpr int kSparePiece = 50011;
  test::Player player;
  ASSERT_NE(test::shipped(data::Config_Item).find(kSparePiece), nullptr);
  player.preview.sample().equipment.worn.fill(kSparePiece);
  std::set<std::string> faults;
  int seen = 0;
  const std::function<void(Node&, const std::string&, const std::string&)> visit =
      [&](Node& node, const std::string& layout, const std::string& path) {
        if (!node.visible) return;
        if (const auto* text = node.as<TextNode>(); text && std::regex_search(node.name, named)) {
          ++seen;
          if (kPartWords.contains(text->text))
            faults.insert(fmt::format("  {} {} reads \"{}\"\n", layout, path, text->text));
        }
        for (const auto& child : node.children())
          visit(*child, layout, path.empty() ? child->name : path + "/" + child->name);
      };
  for (const std::string& layout : test::wiredLayouts(player.preview)) {
    try {
      std::unique_ptr<Node> root = player.preview.build(layout);
      visit(*root, layout, "");
      test::forEachTabPage(allWiring(), layout, *root, [&] { visit(*root, layout, ""); });
    } catch (const std::exception&) {  // a layout that cannot stand alone is walked by the screens that hold it
    }
  }
  EXPECT_GT(seen, 0);
  std::string listed;
  for (const std::string& fault : faults) listed += fault;
  EXPECT_EQ(listed, "") << "names over a slot that name the slot's part while it wears a piece";
}

}  // namespace
}  // namespace keel::app
