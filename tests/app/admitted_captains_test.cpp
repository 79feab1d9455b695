// Every road into a sortie of a battle whose rows list the camps, and in the voyage trials the ship types, whose
// captains may sail, over the whole catalogue: with table copies narrowing those lists, each squad screen that such a
// road opens lists, places and sends only the captains admitted, and where none of those held is admitted, the sortie
// refuses.

#include <fmt/format.h>

#include <functional>
#include <map>
#include <set>

#include "app/filling/captains.h"
#include "app/wiring/shared.h"
#include "data/captain/heroes.h"
#include "data/config/game_data.h"
#include "data/startup.h"
#include "data/text/dialogs.h"
#include "data/world/adventure_book.h"
#include "data/world/classic_battles.h"
#include "data/world/level_battles.h"
#include "data/world/voyage_trials.h"
#include "platform/scene/widgets.h"
#include "support/catalogue.h"
#include "support/player.h"
#include "support/taps.h"

namespace keel::app {
namespace {

using namespace scene;
using test::Place;

const test::MarkedLayouts& tagged() {
  static const test::MarkedLayouts all;
  return all;
}

/// The project's tables with every feature open from the first level, every adventure book open and every level
/// battle tier on offer from the first level, so that every road into a sortie can be walked.
data::Tables& allOffered() {
  static data::Tables tables = [] {
    data::Tables loaded(test::dataFolder());
    data::startUp(loaded);
    for (auto& [key, feature] : loaded.edit(data::Config_GameData).newBie.openLvs) feature.lv = 0;
    for (data::AdventureBook& book : loaded.edit(data::Config_Shenjiang)) book.needLv = 0;
    for (data::LevelBattleTier& tier : loaded.edit(data::Config_BattleOfLevel)) tier.level = 0;
    return loaded;
  }();
  return tables;
}

/// The lists of camps and ship types that a case gives every row of a mode's table.
struct Narrowing {
  std::vector<int> camps;
  std::vector<int> shipTypes;
};

/// Gives every row of a table a case's lists, and puts the rows back as they were when it ends.
template <class Rows>
std::function<void()> narrowRows(data::Tables& tables, const data::TableOf<Rows>& table, const Narrowing& to) {
  Rows& rows = tables.edit(table);
  std::vector<typename Rows::value_type> saved;
  for (auto& row : rows) {
    saved.push_back(row);
    row.country = to.camps;
    if constexpr (requires { row.job; }) row.job = to.shipTypes;
  }
  return [&rows, saved] {
    std::size_t at = 0;
    for (auto& row : rows) row = saved[at++];
  };
}

/// A battle mode whose rows say who may sail, by the battle type under which its sorties stand.
struct Mode {
  std::string_view name;
  int data::GameData::BattleTypes::*type;
  bool byShipType;  ///< Its rows list ship types as well as camps.
  std::function<std::function<void()>(data::Tables&, const Narrowing&)> narrow;
  /// The layouts of its own screens and rows, a road from which is a sortie into one of its stages.
  std::set<std::string> screens;
};

const std::vector<Mode>& modes() {
  using Types = data::GameData::BattleTypes;
  static const std::vector<Mode> all = {
      {"classic battle",
       &Types::classic,
       false,
       [](data::Tables& tables, const Narrowing& to) { return narrowRows(tables, data::Config_ClassicBattle, to); },
       {"ui/worldWar/ClassicBatSelectUI"}},
      {"voyage trial",
       &Types::heroTrial,
       true,
       [](data::Tables& tables, const Narrowing& to) { return narrowRows(tables, data::Config_HeroTrialsInst, to); },
       {"ui/worldWar/HeroTrialUI"}},
      {"level battle",
       &Types::dengjizhanyi,
       false,
       [](data::Tables& tables, const Narrowing& to) { return narrowRows(tables, data::Config_BattleOfLevel, to); },
       {"ui/activity/BattleOfLevelUI", "ui/activity/ActivityItemDetail1"}},
      {"adventure-book challenge",
       &Types::shenjiang,
       false,
       [](data::Tables& tables, const Narrowing& to) {
         return narrowRows(tables, data::Config_ShenjiangChallenge, to);
       },
       {"ui/activity/ShenJiang", "ui/activity/ShenJiangBattle", "ui/activity/ShenJiangBattleNode"}},
  };
  return all;
}

/// The mode whose sorties stand under a battle type; null for another battle.
const Mode* modeOf(int battleType) {
  const auto& types = allOffered().load(data::Config_GameData).batType;
  for (const Mode& mode : modes()) {
    if (types.*mode.type == battleType) return &mode;
  }
  return nullptr;
}

/// The mode whose own screen or row holds a node; null for a node of no mode's screen.
const Mode* modeHolding(const Node& node) {
  for (const Node* at = &node; at; at = at->parent()) {
    const std::string* layout = tagged().layoutOf(*at);
    if (!layout) continue;
    for (const Mode& mode : modes()) {
      if (mode.screens.contains(*layout)) return &mode;
    }
    return nullptr;
  }
  return nullptr;
}

constexpr std::string_view kFormation = "ui/instanceMapUI/ReadyToBattle";
constexpr std::string_view kFleet = "ui/instanceMapUI/PrepareForBattle";
bool isSquadScreen(std::string_view layout) { return layout == kFormation || layout == kFleet; }

class Sorties : public test::Player {
 public:
  explicit Sorties(data::Tables& tables = allOffered()) : Player(tables, tagged().catalogue()) {}

  /// The captains held, the shown one first.
  static std::vector<int> held() {
    const Sample fresh;
    std::vector<int> ids = {fresh.captain.id};
    for (const Sample::HeldCaptain& other : fresh.otherCaptains) ids.push_back(other.id);
    return ids;
  }

  /// Opens a layout alone, from a fresh sample state with every captain held placed in the first team, as a sortie of
  /// another battle left them.
  Node* start(const std::string& layout) {
    reset();
    try {
      return &preview.open(layout);
    } catch (const std::exception&) {
      return nullptr;
    }
  }

  /// Closes every screen and starts from a fresh sample state, with every captain held placed in the first team and
  /// none fallen, so that the automatic choice seats every one that a sortie admits.
  void reset() {
    for (std::vector<std::string> open; !(open = preview.openLayouts()).empty();) {
      preview.close(*preview.findOpen(open.back()));
    }
    preview.advance(0);
    preview.sample() = Sample{};
    preview.sample().guild.fallenCaptains.clear();
    Sample::Squads& squads = preview.sample().squads;
    squads.teams.assign(1, {});
    const std::vector<int> ids = held();
    std::ranges::copy(ids.begin(), ids.begin() + std::min(ids.size(), squads.teams[0].size()), squads.teams[0].begin());
  }

  /// Taps a node as a finger on it would, wherever it lies; false where it takes no tap.
  static bool press(Node* node) {
    if (!node || !test::offered(*node)) return false;
    const std::function<void()> tap = node->onTap;
    tap();
    return true;
  }

  /// The captains held that nodes of the top screen show, by their names or their head pictures: the whole screen, or
  /// the nodes at some paths.
  std::set<int> captainsShown(const std::vector<std::string>& paths = {""}) {
    const auto& heroes = preview.tables().load(data::Config_Hero);
    std::map<std::string, int> byName, byPicture;
    for (const int id : held()) {
      byName[heroes.at(id).name] = id;
      byPicture[headPictureOf(preview, heroes.at(id))] = id;
    }
    std::set<int> shown;
    const std::function<void(Node&)> look = [&](Node& node) {
      if (!node.visible) return;
      if (const auto* text = node.as<TextNode>(); text && byName.contains(text->text)) shown.insert(byName[text->text]);
      if (const auto* image = node.as<ImageNode>(); image && byPicture.contains(image->texture.name)) {
        shown.insert(byPicture[image->texture.name]);
      }
      for (const auto& child : node.children()) look(*child);
    };
    for (const std::string& path : paths) look(path.empty() ? top() : top().at(path));
    return shown;
  }

  /// Whether a text on the stage reads a dialog's words.
  bool says(std::string_view words) {
    bool found = false;
    const std::function<void(Node&)> look = [&](Node& node) {
      if (const auto* text = node.as<TextNode>()) found |= node.visible && text->text == words;
      for (const auto& child : node.children()) look(*child);
    };
    look(preview.stage());
    return found;
  }

  /// Lets the battle's road run on to the battle itself, for ten seconds at the most.
  bool reachesTheBattle() {
    for (double waited = 0; waited < 10 && screen() != "ui/battle/BattleUI"; waited += 0.25) preview.advance(0.25);
    return screen() == "ui/battle/BattleUI";
  }
};

/// The battle's side of the player: the heads of the fleet that sailed, and the bar of the unit that leads it. The
/// enemy's bar may show a captain held, on whom the enemy's ship is based.
const std::vector<std::string> kPlayersSide = {"Node_1", "Node_2", "Node_3", "Node_4", "Node_5", "node_top/ownBar"};

/// A tap on a wired screen that opens a squad screen for a sortie of a mode.
struct Road {
  std::string layout;
  Place node;
  const Mode* mode;
};

std::string ids(const std::set<int>& captains) {
  std::string listed;
  for (const int id : captains) listed += fmt::format("{}{}", listed.empty() ? "" : ",", id);
  return "{" + listed + "}";
}

/// Roads from a mode's screens that open a squad screen for no sortie of the mode, by design: the layout tapped and
/// the node.
const std::map<std::pair<std::string_view, std::string_view>, std::string_view> kReviewed = {
    {{"ui/activity/ActivityItemDetail1", "goBtn1"},
     "a contest's row alone stands for no stage: the list that places it gives its button its own stage's sortie"},
};

TEST(AdmittedCaptains, EverySortieListsPlacesAndSendsOnlyTheCaptainsItsRowAdmits) {
  Sorties sorties;
  const std::vector<int> heldIds = Sorties::held();
  const auto& heroes = allOffered().load(data::Config_Hero);

  // The roads, found on the tables as they ship.
  std::vector<Road> roads;
  std::string unsaid;
  std::set<std::pair<std::string_view, std::string_view>> reviewedMet;
  int screens = 0, taps = 0;
  for (const std::string& layout : test::wiredLayouts(sorties.preview)) {
    Node* root = sorties.start(layout);
    if (!root) continue;
    ++screens;
    for (const Place& node : test::tappablePlaces(*root)) {
      root = sorties.start(layout);
      Node* button = root ? test::shownAt(*root, node) : nullptr;
      const Mode* holder = button ? modeHolding(*button) : nullptr;
      ++taps;
      try {
        if (!Sorties::press(button)) continue;
      } catch (const std::exception&) {
        continue;
      }
      if (!isSquadScreen(sorties.screen())) continue;
      const Sample& sample = sorties.preview.sample();
      const Mode* mode = sample.sortieFor == Sample::SortieFor::Stage ? modeOf(sample.hunts.battleType) : nullptr;
      if (mode) roads.push_back({layout, node, mode});
      if (holder && holder != mode) {
        const std::string path = test::pathOf(node);
        if (const auto reviewed = kReviewed.find({layout, path}); reviewed != kReviewed.end()) {
          reviewedMet.insert(reviewed->first);
        } else {
          unsaid += fmt::format("  {}: {} {}\n", holder->name, layout, path);
        }
      }
    }
  }
  EXPECT_EQ(unsaid, "") << "roads from a mode's screens into a sortie that is not the mode's";

  // Each road again under each narrowing of its mode's lists: every camp left out in turn, in the trials every ship
  // type in turn, and then only the camps of no captain held.
  std::set<int> heldCamps;
  for (const int id : heldIds) heldCamps.insert(heroes.at(id).country);
  const std::vector<int> allCamps = {1, 2, 3, 4}, allTypes = {1, 2, 3, 4, 5};
  std::string faults;
  int faulty = 0;
  std::map<std::string_view, int> roadsOf, casesOf;
  const std::string refusal = allOffered().load(data::Config_Message).at(10).desc;
  for (const Road& road : roads) {
    ++roadsOf[road.mode->name];
    std::vector<Narrowing> narrowings;
    for (const int camp : allCamps) {
      Narrowing without{allCamps, allTypes};
      std::erase(without.camps, camp);
      narrowings.push_back(without);
    }
    for (const int type : road.mode->byShipType ? allTypes : std::vector<int>{}) {
      Narrowing without{allCamps, allTypes};
      std::erase(without.shipTypes, type);
      narrowings.push_back(without);
    }
    Narrowing nobody{{}, allTypes};
    for (const int camp : allCamps) {
      if (!heldCamps.contains(camp)) nobody.camps.push_back(camp);
    }
    narrowings.push_back(nobody);

    for (const Narrowing& narrowing : narrowings) {
      ++casesOf[road.mode->name];
      const auto restore = road.mode->narrow(allOffered(), narrowing);
      std::set<int> admitted;
      for (const int id : heldIds) {
        const data::Hero& captain = heroes.at(id);
        if (std::ranges::find(narrowing.camps, captain.country) == narrowing.camps.end()) continue;
        if (road.mode->byShipType && std::ranges::find(narrowing.shipTypes, captain.job) == narrowing.shipTypes.end()) {
          continue;
        }
        admitted.insert(id);
      }
      const std::size_t before = faults.size();
      const std::string where =
          fmt::format("  {}: {} {}, admitted {}", road.mode->name, road.layout, test::pathOf(road.node), ids(admitted));
      Node* root = sorties.start(road.layout);
      if (!Sorties::press(root ? test::shownAt(*root, road.node) : nullptr) || !isSquadScreen(sorties.screen())) {
        faults += where + ": no squad screen opens\n";
        ++faulty;
        restore();
        continue;
      }
      if (const auto shown = sorties.captainsShown(); shown != admitted) {
        faults += where + ": the squad screen shows " + ids(shown) + "\n";
      }
      Sorties::press(sorties.top().find("panel/BtnOneKey"));
      if (const auto shown = sorties.captainsShown(); shown != admitted) {
        faults += where + ": the automatic choice leaves " + ids(shown) + " on the screen\n";
      }
      Sorties::press(sorties.top().find("panel/BtnBattle"));
      if (admitted.empty()) {
        if (sorties.screen() == "ui/loading/BattleLoading" || !sorties.says(refusal)) {
          faults += where + ": the sortie of nobody admitted is not refused with \"" + refusal + "\"\n";
        }
      } else if (!sorties.reachesTheBattle()) {
        faults += where + ": the sortie does not reach the battle\n";
      } else if (const auto sailing = sorties.captainsShown(kPlayersSide); sailing != admitted) {
        faults += where + ": the battle's fleet is " + ids(sailing) + "\n";
      }
      if (faults.size() != before) ++faulty;
      restore();
    }
  }
  std::string counts;
  for (const auto& [mode, count] : roadsOf) counts += fmt::format(" {} {} ({} cases)", mode, count, casesOf[mode]);
  EXPECT_EQ(faults, "") << faulty << " sorties that take captains their rows do not admit, of " << roads.size()
                        << " roads found in " << taps << " taps on " << screens << " screens:" << counts;
  // The modes whose own screens the preview wires have roads into their sorties; the classic battles and the voyage
  // trials are entered from screens that are the game's own.
  EXPECT_GT(roadsOf["level battle"], 0);
  EXPECT_GT(roadsOf["adventure-book challenge"], 0);
  for (const auto& [road, reason] : kReviewed) {
    EXPECT_TRUE(reviewedMet.contains(road))
        << "a reviewed road that no longer opens a squad: " << road.first << " " << road.second;
  }
}

/// The project's tables after start-up, with the adventure books open at the sample player's level, for a case to
/// narrow.
struct OwnTables {
  OwnTables() {
    data::startUp(tables);
    for (data::AdventureBook& book : tables.edit(data::Config_Shenjiang)) book.needLv = Sample{}.player.level;
  }
  data::Tables tables{test::dataFolder()};
};

class SortieCases : public testing::Test, protected OwnTables, protected Sorties {
 protected:
  SortieCases() : Sorties(tables) {}

  /// The names that the formation's list shows, in its order.
  std::vector<std::string> listed() {
    std::vector<std::string> names;
    for (Node* head : rowsOf(top().at("panel/ImgTableContent/captains"))) {
      if (head->visible) names.push_back(head->at<TextNode>("Name").text);
    }
    return names;
  }
  std::string nameOf(int id) { return tables.load(data::Config_Hero).at(id).name; }
};

// Book 1's challenges admit camps 1, 2 and 4: 에드먼드, of camp 3, is neither listed nor placed, and does not sail,
// though he stood in the team.
TEST_F(SortieCases, ABookOneChallengeLeavesOutTheCaptainOfCampThree) {
  ASSERT_EQ(tables.load(data::Config_Hero).at(1001).country, 3);
  ASSERT_EQ(tables.load(data::Config_ShenjiangChallenge).at(1).country, (std::vector<int>{1, 2, 4}));
  start("SHENJIANG");
  preview.sample().squads.teams = {{1001, 1004, 0, 0, 0, 0}};
  tap("panel/tian3");
  // The list lays its rows out one to a line; the first is challenge 1's.
  Node& firstLine = *top().at("panel/pos").search("ListView")->children().front();
  tap(firstLine.children().front()->at("goBtn1"));
  ASSERT_EQ(screen(), kFormation);
  EXPECT_THAT(listed(), testing::ElementsAre(nameOf(1004), nameOf(1005)));
  EXPECT_EQ(test::textAt(top(), "panel/Text_31"), "1");
  tap("panel/BtnOneKey");
  EXPECT_THAT(preview.sample().squads.teams.front(), testing::ElementsAre(1004, 1005, 0, 0, 0, 0));
  tap("panel/BtnBattle");
  ASSERT_TRUE(reachesTheBattle());
  EXPECT_EQ(captainsShown(kPlayersSide), (std::set<int>{1004, 1005}));
  EXPECT_EQ(test::textAt(top(), "node_top/ownBar/name"), nameOf(1004));
}

// A voyage trial admits by ship type too: its screen is the game's own, which leaves the squad made up for its stage.
// With stage 1 taking warships alone, only 로렌조 (type 1) is listed, under every tab but his own and the whole list's
// none, and he alone sails; the formation shows no hunt's food for the trial's stage, but the food that its captains
// use: none before the squad is made up. Taking a type that no captain held has, the sortie is refused.
TEST_F(SortieCases, AVoyageTrialWithItsShipTypesNarrowedTakesOnlyThoseTypes) {
  ASSERT_EQ(tables.load(data::Config_Hero).at(1004).job, 1);
  data::TrialStage& stage = tables.edit(data::Config_HeroTrialsInst).at(1);
  stage.job = {1};
  const auto trialSquad = [this] {
    reset();
    Sample& sample = preview.sample();
    sample.hunts.chosen = 1;
    sample.hunts.battleType = tables.load(data::Config_GameData).batType.heroTrial;
    sample.sortieFor = Sample::SortieFor::Stage;
    preview.open("READYTOBATTLE");
  };
  trialSquad();
  EXPECT_THAT(listed(), testing::ElementsAre(nameOf(1004)));
  EXPECT_EQ(test::textAt(top(), "panel/Text_31"), "1");
  tap("panel/BtnArcher");
  EXPECT_THAT(listed(), testing::IsEmpty());
  tap("panel/BtnChariot");
  EXPECT_THAT(listed(), testing::ElementsAre(nameOf(1004)));
  tap("panel/BtnOneKey");
  EXPECT_THAT(preview.sample().squads.teams.front(), testing::ElementsAre(1004, 0, 0, 0, 0, 0));
  EXPECT_EQ(
      test::textAt(top(), "panel/TxtCost"),
      std::to_string(*data::foodUse(tables.load(data::Config_Hero).at(1004), preview.sample().otherCaptains[0].star)));
  tap("panel/BtnBattle");
  ASSERT_TRUE(reachesTheBattle());
  EXPECT_EQ(captainsShown(kPlayersSide), (std::set<int>{1004}));

  stage.job = {4};
  trialSquad();
  EXPECT_THAT(listed(), testing::IsEmpty());
  tap("panel/BtnOneKey");
  tap("panel/BtnBattle");
  EXPECT_EQ(screen(), "ui/common/MessageBox");
  EXPECT_TRUE(says(tables.load(data::Config_Message).at(10).desc));
}

// A sortie of a road whose battle names no food of its own, as the world boss's, costs the food that the captains in
// its slots use, each at its star, as their cards show it, and sailing spends it.
TEST_F(SortieCases, ASortieOfAnotherRoadCostsItsCaptainsFood) {
  reset();
  preview.sample().squads.teams.assign(1, {});
  preview.sample().sortieFor = Sample::SortieFor::Other;
  preview.open("READYTOBATTLE");
  EXPECT_EQ(test::textAt(top(), "panel/TxtCost"), "0");
  tap("panel/BtnOneKey");
  const auto& heroes = tables.load(data::Config_Hero);
  std::int64_t food = 0;
  for (const int id : preview.sample().squads.teams.front()) {
    if (id == 0) continue;
    const Sample::Captain* held = id == preview.sample().captain.id ? &preview.sample().captain : nullptr;
    for (const Sample::Captain& other : preview.sample().otherCaptains) {
      if (other.id == id) held = &other;
    }
    ASSERT_NE(held, nullptr);
    food += *data::foodUse(heroes.at(id), held->star);
  }
  ASSERT_GT(food, 0);
  EXPECT_EQ(test::textAt(top(), "panel/TxtCost"), std::to_string(food));
  const std::int64_t before = preview.sample().player.food;
  tap("panel/BtnBattle");
  EXPECT_EQ(preview.sample().player.food, before - food);
}

// A trade fleet is no battle of those modes: a dispatch made after a challenge's squad was shown takes every captain
// held, 에드먼드 among them.
TEST_F(SortieCases, ATradeDispatchAfterAChallengeTakesEveryCaptainHeld) {
  start("SHENJIANG");
  tap("panel/tian3");
  Node& firstLine = *top().at("panel/pos").search("ListView")->children().front();
  tap(firstLine.children().front()->at("goBtn1"));
  ASSERT_EQ(screen(), kFormation);
  preview.close(top());
  preview.close(top());
  preview.open("BUSINESSROUTEUI");
  tap(*rowsOf(top().at("panel/layout/routes")).front()->find("Button_1"));
  ASSERT_EQ(screen(), "ui/business/BusinessDispatch");
  EXPECT_EQ(captainsShown(), (std::set<int>{1001, 1004, 1005}));
  EXPECT_EQ(test::textAt(top(), "panel/Text_31"), "3");
}

}  // namespace
}  // namespace keel::app
