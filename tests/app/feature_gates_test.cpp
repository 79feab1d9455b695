// Every road into a feature's screens, over the whole catalogue: with the feature's level above the sample player's, or
// its setting off, no tap on any wired screen opens one of them, and a refusal says at which level the feature opens.

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <tuple>

#include "app/wiring/features.h"
#include "data/config/game_data.h"
#include "data/config/screens.h"
#include "data/config/settings.h"
#include "data/startup.h"
#include "data/text/dialogs.h"
#include "data/text/named_dialogs.h"
#include "data/text/placeholders.h"
#include "layout/description.h"
#include "support/catalogue.h"
#include "support/player.h"
#include "support/taps.h"

namespace keel::app {
namespace {

using namespace scene;

/// The project's layouts, each root marked, so that a layout can be told wherever it is built: as a screen, a page
/// behind a tab or a row.
const test::MarkedLayouts& tagged() {
  static const test::MarkedLayouts all;
  return all;
}

/// The layouts whose roots stand under a node.
std::set<std::string> layoutsWithin(Node& node) {
  std::set<std::string> found;
  walk(node, [&](Node& each) {
    if (const std::string* layout = tagged().layoutOf(each)) found.insert(*layout);
  });
  return found;
}

/// The project's tables, with every feature open from the first level and every developer tool switched on, so that
/// every road can be walked; a case then closes one feature.
data::Tables& everythingOpen() {
  static data::Tables tables = [] {
    data::Tables loaded(test::dataFolder());
    data::startUp(loaded);
    for (auto& [key, feature] : loaded.edit(data::Config_GameData).newBie.openLvs) feature.lv = 0;
    loaded.edit(data::Config_GameData).privilege.openLv = 0;
    auto& settings = loaded.edit(data::Config_Sys);
    settings.showPrint = 1;
    settings.editMapItem = true;
    settings.editCallBoard = 1;
    return loaded;
  }();
  return tables;
}

/// The screen of one port's great sea battle, fought within its hours of the day.
constexpr std::string_view kSeaBattle = "CITYWARSETUPUI";

using test::offered;
using test::Place;
using test::shownAt;

/// The layouts that a feature covers, and the screens that hold its tab.
struct Covered {
  const FeatureScreens* feature;
  std::set<std::string> layouts;
};

class Roads : public test::Player {
 public:
  Roads() : Player(everythingOpen(), tagged().catalogue()) {
    for (const FeatureScreens& feature : featureScreens()) {
      Covered covered{&feature, {}};
      for (std::string_view screen : feature.screens) covered.layouts.insert(preview.layoutOf(screen));
      features.push_back(std::move(covered));
    }
  }

  std::vector<Covered> features;

  /// Opens a layout from a fresh sample state, alone, the player standing in the sample guild or in none.
  Node* start(const std::string& layout, bool inGuild = true) {
    for (std::vector<std::string> open; !(open = preview.openLayouts()).empty();)
      preview.close(*preview.findOpen(open.back()));
    preview.advance(0);
    preview.sample() = Sample{};
    preview.sample().guild.joined = inGuild;
    // The promotion follows the last training of a rank, which the sample player lacks the materials for: holding
    // them, the one-tap training is a road to the promotion.
    test::holdTrainingMaterials(preview);
    try {
      return &preview.open(layout);
    } catch (const std::exception&) {
      return nullptr;
    }
  }

  /// What shows on the stage: the layouts built, whether each feature's tab is the current one of its screen, and
  /// whether each feature's part of a screen is on show; and the stage, with its battle type, that the formation
  /// stands ready for.
  struct Showing {
    std::set<std::string> layouts;
    std::set<const FeatureScreens*> onTab;
    std::set<const FeatureScreens*> partShown;
    std::set<std::string> screens;  ///< Those open.
    std::optional<std::pair<int, int>> sortie;
  };
  Showing showing() {
    // A screen that stands in for the game's own is built by the preview and not by the catalogue.
    Showing now{layoutsWithin(preview.stage()), {}, {}};
    const Sample& sample = preview.sample();
    if (sample.sortieFor == Sample::SortieFor::Stage && sample.hunts.chosen)
      now.sortie = std::pair{*sample.hunts.chosen, sample.hunts.battleType};
    for (const std::string& layout : preview.openLayouts()) now.layouts.insert(layout), now.screens.insert(layout);
    for (const Covered& covered : features) {
      if (covered.feature->tab.empty()) continue;
      for (const std::string& layout : covered.layouts) {
        for (Node* screen : built(layout)) {
          const auto* tab = screen->find(covered.feature->tab);
          if (tab && tab->as<ButtonNode>() && !tab->as<ButtonNode>()->enabled) now.onTab.insert(covered.feature);
        }
      }
    }
    for (const Covered& covered : features) {
      if (covered.feature->part.empty()) continue;
      for (const std::string& layout : covered.layouts) {
        for (Node* screen : built(layout)) {
          const auto* part = screen->find(covered.feature->part);
          if (part && part->visible) now.partShown.insert(covered.feature);
        }
      }
    }
    return now;
  }

  /// Where a layout stands built: as a screen, or as a page that a screen holds.
  std::vector<Node*> built(const std::string& layout) {
    std::vector<Node*> found;
    if (Node* screen = preview.findOpen(layout)) found.push_back(screen);
    walk(preview.stage(), [&](Node& each) {
      const std::string* tagged = ::keel::app::tagged().layoutOf(each);
      if (tagged && *tagged == layout && std::ranges::find(found, &each) == found.end()) found.push_back(&each);
    });
    return found;
  }

  /// The features whose screens, or tab, a tap brought up that were not up before, and those of whose battles it made
  /// the formation ready for one.
  std::set<const FeatureScreens*> reached(const Showing& before, const Showing& after) const {
    std::set<const FeatureScreens*> found;
    const data::GameData::BattleTypes& types = everythingOpen().load(data::Config_GameData).batType;
    for (const Covered& covered : features) {
      if (const auto sorties = covered.feature->sorties;
          sorties && after.sortie && after.sortie != before.sortie && after.sortie->second == types.*sorties)
        found.insert(covered.feature);
      if (!covered.feature->tab.empty()) {
        if (after.onTab.contains(covered.feature) && !before.onTab.contains(covered.feature))
          found.insert(covered.feature);
        continue;
      }
      if (!covered.feature->part.empty()) {
        if (after.partShown.contains(covered.feature) && !before.partShown.contains(covered.feature))
          found.insert(covered.feature);
        continue;
      }
      for (const std::string& layout : covered.layouts) {
        if (after.layouts.contains(layout) && !before.layouts.contains(layout)) found.insert(covered.feature);
      }
    }
    return found;
  }

  /// Whether a tap opened a screen, other than a toast: the road leads on, to another tab of a screen or another page
  /// of a hub, and so into no feature that is not yet open.
  static bool ledOn(const Showing& before, const Showing& after) {
    return std::ranges::any_of(after.screens, [&](const std::string& screen) {
      return screen != "ui/common/FloatMessage" && !before.screens.contains(screen);
    });
  }

  /// Whether a layout is one of the feature's own screens, which a player below its level never stands on.
  bool isOwn(const FeatureScreens& feature, const std::string& layout) const {
    const auto covered = std::ranges::find(features, &feature, &Covered::feature);
    return feature.tab.empty() && feature.part.empty() && covered->layouts.contains(layout);
  }
};

/// A tap on a wired screen that brings up a feature's screen.
struct Road {
  std::string layout;
  Place node;
  const FeatureScreens* feature;
};

/// A switch of the game constants (`Config_GameData.specialSysOpen`) by its name; null for a name that it lacks.
int* switchOf(data::GameData& game, std::string_view name) {
  auto& switches = game.specialSysOpen;
  for (auto [key, member] : {std::pair{"chaozhilibao", &switches.chaozhilibao},
                             std::pair{"chongzhi", &switches.chongzhi}, std::pair{"tequanka", &switches.tequanka},
                             std::pair{"vip", &switches.vip}, std::pair{"zhangu", &switches.zhangu}}) {
    if (name == key) return member;
  }
  return nullptr;
}

/// The names of the game constants' switches as the file holds them, so that a switch added there is held too.
std::vector<std::string> switchNames() {
  std::ifstream file(test::dataFolder() + "/Config_GameData.json");
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  const std::size_t start = text.find("\"specialSysOpen\": {");
  const std::size_t end = text.find('}', start);
  std::vector<std::string> names;
  const std::string members = start == std::string::npos ? "" : text.substr(start, end - start);
  const std::regex key(R"re("(\w+)":\s*\d)re");
  for (auto match = std::sregex_iterator(members.begin(), members.end(), key); match != std::sregex_iterator(); ++match)
    names.push_back((*match)[1]);
  return names;
}

/// Closes a feature: its level one above the sample player's, or its setting off. It opens again when the case ends.
class Closed {
 public:
  Closed(data::Tables& tables, const FeatureScreens& feature) : tables_(tables), feature_(feature.feature) {
    set(false);
  }
  Closed(const Closed&) = delete;
  Closed& operator=(const Closed&) = delete;
  ~Closed() { set(true); }

 private:
  void set(bool open) {
    auto& settings = tables_.edit(data::Config_Sys);
    if (int* on = switchOf(tables_.edit(data::Config_GameData), feature_); on && isGatingSetting(feature_))
      *on = open ? 1 : 0;
    else if (feature_ == "showPrint")
      settings.showPrint = open ? 1 : 0;
    else if (feature_ == "editMapItem")
      settings.editMapItem = open;
    else if (feature_ == "editCallBoard")
      settings.editCallBoard = open ? 1 : 0;
    else if (feature_ == data::kPrivilegeCardFeature)
      tables_.edit(data::Config_GameData).privilege.openLv = open ? 0 : Sample{}.player.level + 1;
    else
      tables_.edit(data::Config_GameData).newBie.openLvs.at(std::string(feature_)).lv =
          open ? 0 : Sample{}.player.level + 1;
  }
  data::Tables& tables_;
  std::string_view feature_;
};

/// Switches a feature's switch of the game constants off, where it has one beside its open level. It goes on again
/// when the case ends.
class SwitchedOff {
 public:
  SwitchedOff(data::Tables& tables, std::string_view feature)
      : on_(switchOf(tables.edit(data::Config_GameData), feature)) {
    if (on_) *on_ = 0;
  }
  SwitchedOff(const SwitchedOff&) = delete;
  SwitchedOff& operator=(const SwitchedOff&) = delete;
  ~SwitchedOff() {
    if (on_) *on_ = 1;
  }

 private:
  int* on_;
};

/// Switches of the game constants that name nothing that the preview shows, with the reason.
const std::map<std::string, std::string, std::less<>> kSwitchesOfNothing = {};

/// Whether a text on the stage says at which level the feature opens, as the main menu does.
bool saysItsLevel(Node& stage, const data::GameData& game, std::string_view feature) {
  const data::GameData::Feature opening = game.opening(feature).value();
  const std::string words = opening.name + (opening.name.ends_with(' ') ? "" : " ") +
                            data::fillPositional(game.levelUp.openTip, {std::to_string(opening.lv)});
  bool found = false;
  walk(stage, [&](Node& node) {
    if (const auto* text = node.as<TextNode>()) found |= text->text.find(words) != std::string::npos;
  });
  return found;
}

/// Roads that open a feature's screen below its level by design, by the feature, the layout tapped and the node.
const std::map<std::tuple<std::string_view, std::string_view, std::string_view>, std::string_view> kReviewed = {};

// A feature that the open levels do not name would be open at every level, so a key misspelt here gates nothing.
TEST(FeatureGates, EachFeatureIsAnOpenLevelOrASetting) {
  const data::GameData& game = test::shipped(data::Config_GameData);
  for (const FeatureScreens& feature : featureScreens()) {
    EXPECT_TRUE(isGatingSetting(feature.feature) || game.opening(feature.feature)) << feature.feature;
  }
}

// The privilege card opens at its own level, which the constants give beside its privileges: below it the profile's
// crown says so and opens nothing, and from it the card opens.
TEST(FeatureGates, ThePrivilegeCardOpensAtItsOwnLevel) {
  data::Tables tables(test::dataFolder());
  data::startUp(tables);
  const data::GameData& game = tables.load(data::Config_GameData);
  for (const int level : {Sample{}.player.level + 1, Sample{}.player.level}) {
    SCOPED_TRACE(level);
    tables.edit(data::Config_GameData).privilege.openLv = level;
    test::Player player(tables);
    player.preview.open("PLAYERINFOUI");
    player.tap("panel/Button_PrivilegeCard");
    if (level > player.preview.sample().player.level) {
      EXPECT_EQ(player.screen(), "ui/common/FloatMessage");
      EXPECT_EQ(test::textAt(player.top(), "TxtMsg"),
                std::string(data::kPrivilegeCardName) + " " +
                    data::fillPositional(game.levelUp.openTip, {std::to_string(level)}));
      EXPECT_EQ(player.preview.findOpen("ui/activity/PrivilegeCard"), nullptr);
    } else {
      EXPECT_EQ(player.screen(), "ui/activity/PrivilegeCard");
    }
  }
}

/// The pages that the activity centre hosts with no level of their own, with the reason.
const std::map<std::string_view, std::string_view> kUngatedPages = {
    {"ui/activity/Activity1", "a recharge offer: the recharge setting withholds it, and no level"},
    {"ui/activity/Activity5", "a recharge offer: the recharge setting withholds it, and no level"},
    {"ui/activity/Activity4", "a recharge offer: the recharge setting withholds it, and no level"},
};

// Every page that the activity centre's tabs host is a screen of a feature in the gate map, so that the road check
// above walks its tab with the feature closed; the recharge offers alone follow their setting.
TEST(FeatureGates, EveryPageOfTheActivityCentreHasItsGate) {
  test::Player player(everythingOpen(), tagged().catalogue());
  Node& centre = player.preview.open("ACTIVITYUI");
  std::set<std::string> gated;
  for (const FeatureScreens& feature : featureScreens()) {
    if (!feature.tab.empty() || !feature.part.empty()) continue;
    for (std::string_view screen : feature.screens) gated.insert(player.preview.layoutOf(screen));
  }
  std::set<std::string> pages;
  std::string ungated;
  for (const std::string& tab : test::tabButtonsOf("ui/activity/ActivityUI")) {
    Node* button = centre.find(tab);
    if (!button || !button->onTap) continue;
    const std::function<void()> choose = button->onTap;
    choose();
    for (const auto& placed : centre.at("panel/commonpos").children()) {
      for (const auto& page : placed->children()) {
        const std::string* layout = tagged().layoutOf(*page);
        if (!layout || !pages.insert(*layout).second) continue;
        if (!gated.contains(*layout) && !kUngatedPages.contains(*layout)) ungated += "  " + *layout + "\n";
      }
    }
  }
  EXPECT_GE(pages.size(), 6U);
  EXPECT_EQ(ungated, "") << "pages of the activity centre that open at no level";
  for (const auto& [page, reason] : kUngatedPages) EXPECT_TRUE(pages.contains(std::string(page))) << page;
}

TEST(FeatureGates, EveryRoadIntoAFeatureRefusesBelowItsLevel) {
  Roads roads;
  // The roads, found with every feature open, and among them those into the great sea battle, from any screen but its
  // own.
  std::vector<Road> found;
  std::vector<std::pair<std::string, Place>> intoTheBattle;
  const std::string battle = roads.preview.layoutOf(kSeaBattle);
  int screens = 0, taps = 0;
  for (const std::string& layout : test::wiredLayouts(roads.preview)) {
    Node* root = roads.start(layout);
    if (!root) continue;
    ++screens;
    for (const Place& node : test::tappablePlaces(*root)) {
      root = roads.start(layout);
      Node* button = root ? shownAt(*root, node) : nullptr;
      if (!button || !offered(*button)) continue;
      const auto before = roads.showing();
      ++taps;
      if (!test::tap(*button)) continue;
      const auto after = roads.showing();
      for (const FeatureScreens* feature : roads.reached(before, after)) {
        if (!roads.isOwn(*feature, layout)) found.push_back({layout, node, feature});
      }
      if (layout != battle && after.screens.contains(battle) && !before.screens.contains(battle)) {
        intoTheBattle.emplace_back(layout, node);
      }
    }
  }

  // Each road again, with its feature closed.
  std::map<std::string, int> roadsOf;
  std::string open, silent;
  std::set<std::tuple<std::string_view, std::string_view, std::string_view>> reviewedMet;
  const data::GameData& game = everythingOpen().load(data::Config_GameData);
  for (const Road& road : found) {
    ++roadsOf[std::string(road.feature->feature)];
    const Closed closed(everythingOpen(), *road.feature);
    Node* root = roads.start(road.layout);
    Node* button = root ? shownAt(*root, road.node) : nullptr;
    if (!button || !offered(*button)) continue;  // not offered: hidden, disabled or gone
    const auto before = roads.showing();
    const std::function<void()> tap = button->onTap;
    tap();
    const std::string path = test::pathOf(road.node);
    const std::string line = fmt::format("  {}: {} {}\n", road.feature->feature, road.layout, path);
    const auto after = roads.showing();
    if (roads.reached(before, after).contains(road.feature)) {
      if (const auto reviewed = kReviewed.find({road.feature->feature, road.layout, path});
          reviewed != kReviewed.end()) {
        reviewedMet.insert(reviewed->first);
      } else {
        open += line;
      }
    } else if (!isGatingSetting(road.feature->feature) && !Roads::ledOn(before, after) &&
               !saysItsLevel(roads.preview.stage(), game, road.feature->feature)) {
      silent += line;
    }
  }
  // Each road into a feature that has a switch of the game constants beside its open level again, with the switch
  // off and the level open: no road opens it.
  std::string switchedOpen;
  for (const Road& road : found) {
    if (isGatingSetting(road.feature->feature) ||
        !switchOf(everythingOpen().edit(data::Config_GameData), road.feature->feature))
      continue;
    const SwitchedOff off(everythingOpen(), road.feature->feature);
    Node* root = roads.start(road.layout);
    Node* button = root ? shownAt(*root, road.node) : nullptr;
    if (!button || !offered(*button)) continue;
    const auto before = roads.showing();
    const std::function<void()> tap = button->onTap;
    tap();
    if (roads.reached(before, roads.showing()).contains(road.feature))
      switchedOpen += fmt::format("  {}: {} {}\n", road.feature->feature, road.layout, test::pathOf(road.node));
  }
  EXPECT_EQ(switchedOpen, "") << "roads that open a feature whose switch is off";
  // Every switch of the game constants shuts some road: one that shuts none switches nothing.
  std::string switchesNoRoad;
  for (const std::string& name : switchNames()) {
    if (!kSwitchesOfNothing.contains(name) && roadsOf[name] == 0) switchesNoRoad += "  " + name + "\n";
  }
  EXPECT_EQ(switchesNoRoad, "") << "switches of the game constants on no road of the feature that they name";
  EXPECT_GE(switchNames().size(), 5U);
  // Each road into a guild's own feature again, for a player in no guild: it leads to the guild entry instead.
  std::string strangers;
  for (const Road& road : found) {
    // A player in no guild stands on no screen of a guild's own, nor on its pages.
    if (!road.feature->members || std::ranges::any_of(roads.features, [&](const Covered& covered) {
          return covered.feature->members && roads.isOwn(*covered.feature, road.layout);
        }))
      continue;
    Node* root = roads.start(road.layout, false);
    Node* button = root ? shownAt(*root, road.node) : nullptr;
    if (!button || !offered(*button)) continue;
    const auto before = roads.showing();
    const std::function<void()> tap = button->onTap;
    tap();
    const auto after = roads.showing();
    if (roads.reached(before, after).contains(road.feature) || !Roads::ledOn(before, after)) {
      strangers += fmt::format("  {}: {} {}\n", road.feature->feature, road.layout, test::pathOf(road.node));
    }
  }
  EXPECT_EQ(strangers, "") << "roads into a guild's feature that do not lead a player in no guild to the guild entry";
  // Each road into the great sea battle again, at the hour that ends it: it names the battle's hours and opens nothing.
  std::string outOfHours;
  const std::string& hours = test::shipped(data::Config_Message).at(data::dialogs::kOutsideWarHours).desc;
  EXPECT_FALSE(intoTheBattle.empty());
  for (const auto& [layout, node] : intoTheBattle) {
    Node* root = roads.start(layout);
    Node* button = root ? shownAt(*root, node) : nullptr;
    if (!button || !offered(*button)) continue;
    roads.preview.sample().events.hourOfDay = game.faction.canStartWarTimeEnd;
    const std::function<void()> tap = button->onTap;
    tap();
    const std::vector<std::string> open = roads.preview.openLayouts();
    Node* box = roads.preview.findOpen("ui/common/MessageBox");
    const bool said = box && box->at<TextNode>("panel/Desc").text == hours;
    if (std::ranges::find(open, battle) != open.end() || !said) {
      outOfHours += fmt::format("  {} {}\n", layout, test::pathOf(node));
    }
  }
  EXPECT_EQ(outOfHours, "") << "roads into the great sea battle that open it outside its hours, or do not name them";
  std::string counts;
  for (const auto& [feature, count] : roadsOf) counts += fmt::format(" {} {}", feature, count);
  EXPECT_EQ(open, "") << "roads that open a feature that is not yet open, of " << found.size() << " roads found in "
                      << taps << " taps on " << screens << " screens:" << counts;
  EXPECT_EQ(silent, "") << "roads that refuse without saying at which level the feature opens";
  for (const auto& [road, reason] : kReviewed) {
    EXPECT_TRUE(reviewedMet.contains(road))
        << "a reviewed road that no longer opens its feature: " << std::get<1>(road) << " " << std::get<2>(road);
  }
}

// A feature that is a tab of a screen reached by other roads: below its level each of its screens opens on another tab,
// and the tab itself refuses, saying at which level it opens.
TEST(FeatureGates, ATabBelowItsLevelIsNeverOnShow) {
  Roads roads;
  const data::GameData& game = everythingOpen().load(data::Config_GameData);
  std::string shown, silent;
  int tabs = 0;
  for (const Covered& covered : roads.features) {
    const FeatureScreens& feature = *covered.feature;
    if (feature.tab.empty()) continue;
    const Closed closed(everythingOpen(), feature);
    for (const std::string& layout : covered.layouts) {
      Node* root = roads.start(layout);
      if (!root) continue;
      ++tabs;
      if (roads.showing().onTab.contains(&feature))
        shown += fmt::format("  {}: {} opens on it\n", feature.feature, layout);
      Node* tab = root->find(feature.tab);
      if (!tab || !offered(*tab)) continue;
      const std::function<void()> tap = tab->onTap;
      tap();
      if (roads.showing().onTab.contains(&feature)) {
        shown += fmt::format("  {}: {} {} puts it on show\n", feature.feature, layout, feature.tab);
      } else if (!saysItsLevel(roads.preview.stage(), game, feature.feature)) {
        silent += fmt::format("  {}: {} {}\n", feature.feature, layout, feature.tab);
      }
    }
  }
  EXPECT_GT(tabs, 0);
  EXPECT_EQ(shown, "") << "tabs on show below their feature's level";
  EXPECT_EQ(silent, "") << "tabs that refuse without saying at which level they open";
}

/// Row buttons that keep their face below their level, by layout and the row's list, with the reason.
const std::map<std::pair<std::string_view, std::string_view>, std::string_view> kNoGreyFace = {
    // An entry of the market's shop list is an empty frame in every state, so grey would not show: it says the level,
    // as a menu's entry does.
    {{"ui/shop/ShopUI", "Image_172/Image_91/ListView"}, "the shop list's entries have no grey face"},
};

// A row's button below the level that its row waits for: where its tap would only say at which level something opens,
// the button looks as it acts, grey, as a row's button that cannot claim, fight or exchange does. Walked over the rows
// of every list on every wired screen and each of its tabs, at the sample state and its edges. (A menu's entry keeps
// its face and says the level, as the gates above ask.)
TEST(FeatureGates, ARowButtonThatOnlySaysALevelLooksGrey) {
  test::Player player;
  const std::string& tip = test::shipped(data::Config_GameData).levelUp.openTip;
  const std::string tail = tip.substr(tip.find("%d") + 2);
  const auto toastsALevel = [&] {
    bool found = false;
    for (const std::string& open : player.preview.openLayouts()) {
      if (open != "ui/common/FloatMessage") continue;
      walk(*player.preview.findOpen(open), [&](Node& node) {
        if (const auto* text = node.as<TextNode>()) found |= text->text.find(tail) != std::string::npos;
      });
    }
    return found;
  };
  test::State state = test::State::sample;
  const auto start = [&](const std::string& layout, const std::string& tab) -> Node* {
    for (std::vector<std::string> open; !(open = player.preview.openLayouts()).empty();)
      player.preview.close(*player.preview.findOpen(open.back()));
    player.preview.advance(0);
    player.preview.sample() = test::stateOf(state);
    try {
      Node* root = &player.preview.open(layout);
      if (!tab.empty()) {
        Node* button = root->find(tab);
        if (!button || !offered(*button)) return nullptr;
        const std::function<void()> tap = button->onTap;
        tap();
        if (player.preview.openLayouts().back() != layout) return nullptr;
      }
      return root;
    } catch (const std::exception&) {
      return nullptr;
    }
  };
  std::string live;
  std::set<std::pair<std::string_view, std::string_view>> met;
  int taps = 0;
  for (const test::State at : test::kStates) {
    state = at;
    for (const std::string& layout : test::wiredLayouts(player.preview)) {
      std::vector<std::string> tabs = test::tabButtonsOf(layout);
      tabs.insert(tabs.begin(), "");
      std::set<std::string> seen;
      for (const std::string& tab : tabs) {
        Node* root = start(layout, tab);
        if (!root) continue;
        for (const Place& node : test::tappablePlaces(*root)) {
          const std::string path = test::pathOf(node);
          if (path == tab || !seen.insert(path).second) continue;
          root = start(layout, tab);
          Node* button = root ? shownAt(*root, node) : nullptr;
          if (!button || !offered(*button) || !button->as<ButtonNode>()) continue;
          bool inARow = false;
          for (Node* above = button->parent(); above && above != root; above = above->parent())
            inARow |= above->as<ListNode>() != nullptr;
          if (!inARow) continue;
          const std::vector<std::string> before = player.preview.openLayouts();
          ++taps;
          if (!test::tap(*button)) continue;
          std::vector<std::string> after = player.preview.openLayouts();
          std::erase(after, "ui/common/FloatMessage");
          const auto reviewed = std::ranges::find_if(kNoGreyFace, [&](const auto& entry) {
            return entry.first.first == layout && path.starts_with(entry.first.second);
          });
          if (after != before || !toastsALevel()) continue;
          if (reviewed != kNoGreyFace.end()) {
            met.insert(reviewed->first);
          } else {
            live += fmt::format("  {}: {} {}\n", test::nameOf(state), layout, path);
          }
        }
      }
    }
  }
  EXPECT_GT(taps, 0);
  EXPECT_EQ(live, "") << "row buttons that look live and only say at which level they open";
  for (const auto& [list, reason] : kNoGreyFace)
    EXPECT_TRUE(met.contains(list)) << "an exception that no row needs: " << list.second;
}

}  // namespace
}  // namespace keel::app
