// The two edges of the sample state follow the tables that they are made from.

#include "app/sample_edges.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>

#include "data/captain/hero_growth.h"
#include "data/captain/heroes.h"
#include "data/config/player_levels.h"
#include "data/economy/count_ladders.h"
#include "data/economy/quests.h"
#include "data/economy/ranking_rewards.h"
#include "data/economy/recharge_rewards.h"
#include "data/economy/season.h"
#include "data/economy/sign_in.h"
#include "data/economy/treasure_draws.h"
#include "data/startup.h"
#include "data/world/adventure_book.h"
#include "data/world/guild.h"
#include "data/world/level_battles.h"
#include "data/world/port_war_rewards.h"
#include "data/world/ports.h"
#include "data/world/storm_tower.h"
#include "data/world/world_boss.h"
#include "platform/scene/widgets.h"
#include "support/catalogue.h"
#include "support/fixtures.h"
#include "support/player.h"
#include "support/walk.h"

namespace keel::app {
namespace {

TEST(SampleEdges, StandAtTheFirstAndLastRowsOfTheTables) {
  data::Tables& tables = test::shippedTables();
  const Sample beginning = beginningOf(tables);
  const Sample end = endOf(tables);
  const auto& levels = tables.load(data::Config_PlayerExp).keys();
  EXPECT_EQ(beginning.player.level, levels.front());
  EXPECT_EQ(end.player.level, levels.back());
  EXPECT_TRUE(beginning.items.empty());
  EXPECT_TRUE(beginning.otherCaptains.empty());
  EXPECT_TRUE(beginning.events.claimed.empty());
  EXPECT_EQ(end.ports.size(), tables.load(data::Config_City).keys().size());
  EXPECT_EQ(end.captain.star, tables.load(data::Config_HeroStar).keys().back());
  EXPECT_EQ(end.otherCaptains.size() + 1, tables.load(data::Config_Hero).keys().size());
  EXPECT_TRUE(end.events.claimed.contains({"Config_PlayerExp", levels.back()}));
}

TEST(SampleEdges, MoveWithAnEditOfTheTables) {
  data::Tables tables(test::dataFolder());
  tables.load(data::Config_PlayerExp);
  auto& levels = tables.edit(data::Config_PlayerExp);
  const int last = levels.keys().back();
  data::PlayerLevel further = levels.at(last);
  further.lv = last + 1;
  levels.put(last + 1, further);
  EXPECT_EQ(endOf(tables).player.level, last + 1);
  EXPECT_TRUE(endOf(tables).events.claimed.contains({"Config_PlayerExp", last + 1}));
}

// The end's drinking rounds are those of the last step of the ladder that the contest runs, its first row's: a ladder
// of another team, however long, does not raise them.
TEST(SampleEdges, AtTheEndTheDrinkingRoundsAreThoseOfTheContestsLadder) {
  data::Tables tables(test::dataFolder());
  tables.load(data::Config_Doujiu);
  auto& rounds = tables.edit(data::Config_Doujiu);
  const int last = rounds.keys().back();
  const int runs = endOf(tables).events.drinkingRounds;
  data::GroupedCountStep other = rounds.at(last);
  other.id = last + 1;
  other.teamId += 1;
  other.times = runs * 10;
  rounds.put(last + 1, other);
  EXPECT_EQ(endOf(tables).events.drinkingRounds, runs);
}

// At the end the storm realm is cleared to its last battle floor, which a floor added to the course moves; the tower
// shop's readout shows it.
TEST(SampleEdges, AtTheEndTheTowerIsClearedToItsLastBattleFloor) {
  data::Tables tables(test::dataFolder());
  tables.load("data.RequireAllConfig");
  {
    test::Player player{test::State::end, tables};
    EXPECT_EQ(test::textAt(player.preview.open("SHOPTOWER"), "panel/Text_MaxPass"), "200");
  }
  auto& floors = tables.edit(data::Config_dimNormal);
  data::TowerFloor further = floors.at(239);
  further.id = 241;
  further.level = 201;
  floors.put(241, further);
  EXPECT_EQ(endOf(tables).arena.towerFloorCleared, 201);
}

// At the end no star and no level lie ahead: a captain's fragments read what is held over a full bar, and the
// battle's result shows the experience of the last level over a full bar, where the templates' counts stood.
TEST(SampleEdges, AtTheEndTheCountsTowardTheNextStepReadWhatIsHeld) {
  test::Player player(test::State::end);
  Sample& sample = player.preview.sample();
  const int fragment = test::shippedTables().load(data::Config_Hero).at(sample.captain.id).needSoul;
  const std::string held = std::to_string(sample.items.at(fragment));
  EXPECT_EQ(test::textAt(player.preview.open("GETHEROSOUL"), "panel/Text_24"), held);
  scene::Node& preview = player.preview.open("HEROINFO");
  EXPECT_EQ(test::textAt(preview, "node_top/process"), held);
  EXPECT_EQ(preview.at<scene::ProgressBarNode>("node_top/LoadingBar_11").percent, 100);
  scene::Node& result = player.preview.open("BATTLERESULT");
  EXPECT_EQ(test::textAt(result, "panel/img_bar/playerExpText"), std::to_string(sample.player.levelExp));
  EXPECT_EQ(result.at<scene::ProgressBarNode>("panel/img_bar/playerExp_bar").percent, 100);
}

// At the end the next step's values go where there is none: the talents' cost, the refining's next level, the pet's
// next column, a bond's costs; the status bar reads the experience gained, and the port prompt names the last port
// opened.
TEST(SampleEdges, AtTheEndTheNextStepsValuesGo) {
  test::Player player(test::State::end);
  const Sample& sample = player.preview.sample();
  EXPECT_FALSE(player.preview.open("ui/heroui/HeroTalent").at("goldcost").visible);
  EXPECT_FALSE(player.preview.open("ui/home/PlayerSysRefineSoul").at("Text_73_Copy").visible);
  scene::Node& pet = player.preview.open("ui/home/PlayerSysSaddle");
  EXPECT_FALSE(pet.at("Text_E21").visible);
  EXPECT_TRUE(pet.at("Text_E11").visible);
  scene::Node& bond = player.preview.open("HEROYUAN");
  EXPECT_FALSE(bond.at("panel/gold").visible);
  EXPECT_FALSE(bond.at("panel/ownmaterialNum1").visible);
  EXPECT_FALSE(bond.at<scene::ButtonNode>("panel/Button_2").enabled);
  EXPECT_EQ(test::textAt(player.preview.open("ui/common/CommonBack"), "node_top/Text_1"),
            std::to_string(sample.player.levelExp));
  EXPECT_EQ(test::textAt(player.preview.open("CITYOPENPROMPT"), "panel/CityName"),
            test::shippedTables().load(data::Config_City).at(*sample.ports.rbegin()).name);
}

// At the end every day of the sign-in's board is signed, the last today: the board counts them all with no gift left
// to claim, and the day's reward popup shows the last day's, its extra received at the VIP level reached.
TEST(SampleEdges, AtTheEndEveryDayOfTheSignInIsSigned) {
  test::Player player(test::State::end);
  const auto& days = test::shippedTables().load(data::Config_LoginDayReward);
  const data::SignInDay& last = days.at(data::signableSignInDays(days));
  scene::Node& board = player.preview.open("SIGN");
  EXPECT_EQ(test::textAt(board, "panel/leiji/Text_1"),
            std::to_string(last.id) + "/" + std::to_string(data::kSignInBoardDays));
  EXPECT_FALSE(board.at("panel/leiji/Button_1").visible);
  EXPECT_FALSE(board.at<scene::ButtonNode>("panel/qiandao/Button_2").enabled);
  scene::Node& reward = player.preview.open("SIGNR");
  EXPECT_EQ(test::textAt(reward, "panel/Image_41/num"), std::to_string(last.num));
  EXPECT_EQ(test::textAt(reward, "panel/Image_56/num"), std::to_string(data::signInExtraCount(last)));
  EXPECT_EQ(test::textAt(reward, "panel/Image_56/k2/label"), std::to_string(last.vipLv));
  EXPECT_TRUE(reward.at("panel/Image_56/k3").visible);
}

// At the end the guild, at its last level, holds as many ports of each class as that level allows, and none that
// another guild holds or that its wars are fought over: the territory counts every class at its cap.
TEST(SampleEdges, AtTheEndTheGuildHoldsThePortsThatItsLevelAllows) {
  test::Player player(test::State::end);
  const Sample& sample = player.preview.sample();
  const data::GuildLevel& level = test::shippedTables().load(data::Config_FactionLv).at(sample.guild.level);
  scene::Node& territory = player.preview.open("ui/palace/CountryWarManor");
  for (int row = 1; row <= 3; ++row) {
    const int cap = *level.portCap(*data::guildRowPortClass(row));
    const std::string number = std::to_string(row);
    EXPECT_EQ(test::textAt(territory, "panel/Image_bg" + number + "/kezhan" + number),
              data::territoryQuota(level, row, cap));
  }
  for (const int port : sample.guild.ports) {
    const auto report = sample.portReports.find(port);
    EXPECT_TRUE(report == sample.portReports.end() || report->second.holder.empty()) << port;
    EXPECT_NE(port, sample.guild.portAtWar);
  }
  // Its wars of the day fill every slot of the level, each on a port next to one that it holds and none on its own;
  // its main screen counts them and shows the buff of its technologies at their last levels.
  const auto& ports = test::shippedTables().load(data::Config_City);
  EXPECT_EQ(std::ssize(sample.guild.declaredOn), level.declareWar);
  for (const int declared : sample.guild.declaredOn) {
    EXPECT_EQ(std::ranges::find(sample.guild.ports, declared), sample.guild.ports.end()) << declared;
    EXPECT_TRUE(std::ranges::any_of(sample.guild.ports, [&](int held) { return ports.at(declared).isNextTo(held); }))
        << declared;
  }
  scene::Node& guild = player.preview.open("NEWPALACEUI");
  EXPECT_EQ(test::textAt(guild, "panel/Image_xuanzhan_bg/DeclareNum"), "3/3");
  EXPECT_EQ(test::textAt(guild, "panel/Text_Effect"), "+5%");
}

// At the end the day's spars are all bought and fought, and the port's captain visited as often as the VIP level
// allows: the captain's screen counts none of either left and greys them, its plus says that the day's purchases are
// used, and the cost question asks the last price and buys nothing more.
TEST(SampleEdges, AtTheEndTheDaysSparsAndVisitsAreSpent) {
  test::Player player(test::State::end);
  const auto& prices = test::shippedTables().load(data::Config_GameData).instance.buyVisitFight;
  player.preview.open("QIECUOUI");
  EXPECT_EQ(test::textAt(player.top(), "panel/timesLeft"), "0");
  EXPECT_EQ(test::textAt(player.top(), "panel/baiFangLeft"), "0");
  for (const char* button : {"panel/qc", "panel/bf"}) {
    EXPECT_FALSE(player.top().at<scene::ButtonNode>(button).enabled) << button;
  }
  player.tap("panel/Button_Jia");
  ASSERT_EQ(player.screen(), "ui/common/MessageBox");
  player.preview.close(player.top());
  player.preview.open("COSTCONFIRMUI");
  EXPECT_EQ(test::textAt(player.top(), "panel/copper"), std::to_string(prices.back()));
  const std::int64_t gold = player.preview.sample().player.gold;
  player.tap("panel/confirm");
  EXPECT_EQ(player.screen(), "ui/common/MessageBox");
  EXPECT_EQ(player.preview.sample().player.gold, gold);
}

// At the end both hunts of every port are cleared and each hard hunt is swept as often today as its cap allows: the
// hunt choice offers both mop-ups, and the hard one stands grey, as it does once the cap is made by sweeps.
TEST(SampleEdges, AtTheEndEveryHardHuntIsSweptToItsCap) {
  test::Player player(test::State::end);
  const int cap = test::shipped(data::Config_GameData).instance.hardMaxMopupTimes;
  ASSERT_GT(cap, 0);
  int hard = 0;
  for (const data::City& port : test::shipped(data::Config_City)) {
    if (port.hardInst <= 0) continue;
    ++hard;
    const auto made = player.preview.sample().today.hardSweepsMade.find(port.hardInst);
    ASSERT_NE(made, player.preview.sample().today.hardSweepsMade.end()) << port.id;
    EXPECT_EQ(made->second, cap) << port.id;
  }
  EXPECT_GT(hard, 0);
  scene::Node& choice = player.preview.open("ORDINARYANDHARDINSTSELECTPANEL");
  EXPECT_TRUE(choice.at("panel/oBg/Button_2").visible);
  ASSERT_TRUE(choice.at("panel/hBg/Button_2b").visible);
  EXPECT_FALSE(choice.at<scene::ButtonNode>("panel/hBg/Button_2b").enabled);
  player.tap("panel/hBg/Button_2b");
  EXPECT_EQ(player.screen(), "ui/worldMapUI/OrdinaryAndHardInstSelectPanel");
}

// At the end every port's hunts are cleared, not only the first port's: each port's hunt choice offers both mop-ups,
// and each of the captain's ports among his fragment sources has its plate cleared and its visits left. At the
// beginning none is.
TEST(SampleEdges, AtTheEndEveryPortsHuntsAreCleared) {
  for (const test::State state : {test::State::beginning, test::State::end}) {
    test::Player player(state);
    const bool end = state == test::State::end;
    for (const data::City& port : test::shipped(data::Config_City)) {
      player.preview.sample().portInView = port.id;
      scene::Node& choice = player.preview.open("ORDINARYANDHARDINSTSELECTPANEL");
      EXPECT_EQ(choice.at("panel/oBg/Button_2").visible, end) << port.id;
      EXPECT_EQ(choice.at("panel/hBg/Button_2b").visible, end) << port.id;
      player.preview.close(choice);
    }
    scene::Node* list = player.preview.open("GETHEROSOUL").search("ListView");
    ASSERT_NE(list, nullptr);
    int ports = 0;
    for (const auto& cell : list->children()) {
      if (!cell->find("Text_CityId")) continue;
      ++ports;
      EXPECT_EQ(cell->at("Image_2/Text_UnPass").visible, !end) << test::textAt(*cell, "Text_CityId");
      EXPECT_EQ(test::textAt(*cell, "Text_Rest").starts_with("남은 방문 "), end) << test::textAt(*cell, "Text_CityId");
    }
    EXPECT_GE(ports, 2) << "the captain shown has ports of his own";
  }
}

/// Whether each button of a screen shows, and whether it is lit, by its path.
std::map<std::string, std::string> buttonsOf(scene::Node& node, const std::string& path = "") {
  std::map<std::string, std::string> buttons;
  if (!node.visible) return buttons;
  if (const auto* button = node.as<scene::ButtonNode>()) buttons[path] = button->enabled ? "lit" : "grey";
  for (const auto& child : node.children()) {
    buttons.merge(buttonsOf(*child, path.empty() ? child->name : path + "/" + child->name));
  }
  return buttons;
}

/// What each text that shows reads, by its path.
std::map<std::string, std::string> textsOf(scene::Node& node, const std::string& path = "") {
  std::map<std::string, std::string> texts;
  if (!node.visible) return texts;
  if (const auto* text = node.as<scene::TextNode>()) texts[path] = "\"" + text->text + "\"";
  for (const auto& child : node.children()) {
    texts.merge(textsOf(*child, path.empty() ? child->name : path + "/" + child->name));
  }
  return texts;
}

/// The buttons of every wired screen at the end, on its first tab and on each of the others, by screen; with the
/// texts that show beside them where asked.
std::map<std::string, std::map<std::string, std::string>> buttonsAtTheEnd(data::Tables& tables,
                                                                          bool withTexts = false) {
  test::Player player(tables);
  player.preview.sample() = test::stateOf(test::State::end, tables);
  std::map<std::string, std::map<std::string, std::string>> screens;
  const auto looks = [withTexts](scene::Node& root) {
    std::map<std::string, std::string> look = buttonsOf(root);
    if (withTexts) look.merge(textsOf(root));
    return look;
  };
  for (const std::string& layout : test::wiredLayouts(player.preview)) {
    try {
      std::unique_ptr<scene::Node> root = player.preview.build(layout);
      screens[layout] = looks(*root);
      test::forEachTabPage(allWiring(), layout, *root, [&] { screens[layout].merge(looks(*root)); });
    } catch (const std::exception& error) {
      screens[layout]["(refused)"] = error.what();
    }
  }
  return screens;
}

// A day's cap: the table and the field that give it, each row's if the table has rows.
struct DailyCap {
  std::string table;
  std::string field;
};

/// The day's caps that the tables give: every allowance of a VIP level, each of a day, and the game's own daily caps
/// that the end state names.
std::vector<DailyCap> dailyCaps() {
  std::vector<DailyCap> caps;
  std::ifstream vip(test::dataFolder() + "/Config_Vip.json");
  std::string line;
  std::getline(vip, line);
  std::getline(vip, line);
  static const std::regex kAllowance(R"re("([A-Za-z]+Times)": -?\d+)re");
  for (std::sregex_iterator found(line.begin(), line.end(), kAllowance), end; found != end; ++found)
    caps.push_back({"Config_Vip", (*found)[1]});
  for (const char* field : {"hardMaxMopupTimes", "visitFightMaxFree", "innHeroFreeTimes", "drinkTimesOneDay"})
    caps.push_back({"Config_GameData", field});
  return caps;
}

// The day's caps that the end state leaves short, by their table and field, and why they are still to reach.
const std::map<std::string, std::string, std::less<>> kCapsStillToReach = {};

// The end is every feature at its last step with the day's caps reached. With a cap reached, nothing of it is left to
// use, as in a copy of the tables that sets the cap at none: every screen at the end shows its buttons, shown and
// hidden, lit and grey, with the copy as with the tables shipped. A cap that the end leaves short shows a button lit
// that the copy greys, or hides. A cap that every row already sets at none is raised in the copy instead: the end
// spends what it allows, so that every screen shows its buttons and its counts as with none.
TEST(SampleEdges, AtTheEndEveryDailyCapIsReached) {
  const auto shipped = buttonsAtTheEnd(test::shippedTables());
  const auto shippedWithTexts = buttonsAtTheEnd(test::shippedTables(), true);
  const std::vector<DailyCap> caps = dailyCaps();
  ASSERT_GT(caps.size(), 10U);
  std::string found;
  std::set<std::string, std::less<>> met;
  test::TempFolder folder;
  folder.copyShippedData();
  int changed = 0;
  for (const DailyCap& cap : caps) {
    const std::string file = cap.table + ".json";
    std::ifstream in(test::dataFolder() + "/" + file);
    const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::regex value("\"" + cap.field + "\": -?\\d+");
    std::string spent = std::regex_replace(json, value, "\"" + cap.field + "\": 0");
    const bool raised = spent == json;
    constexpr int kRaisedCap = 3;
    if (raised) spent = std::regex_replace(json, value, fmt::format("\"{}\": {}", cap.field, kRaisedCap));
    ++changed;
    folder.write(file, spent);
    data::Tables tables(folder.path());
    data::startUp(tables);
    const auto atNone = buttonsAtTheEnd(tables, raised);
    folder.write(file, json);
    const std::string_view copy = raised ? "with the cap raised and spent" : "with the cap at none";
    std::string differs;
    for (const auto& [layout, buttons] : raised ? shippedWithTexts : shipped) {
      const auto& other = atNone.at(layout);
      for (const auto& [path, look] : buttons) {
        const auto there = other.find(path);
        const std::string now = there == other.end() ? "hidden" : there->second;
        if (now != look) differs += fmt::format("    {} {}: {}, and {} {}\n", layout, path, look, now, copy);
      }
      for (const auto& [path, look] : other) {
        if (!buttons.contains(path)) differs += fmt::format("    {} {}: hidden, and {} {}\n", layout, path, look, copy);
      }
    }
    if (differs.empty()) continue;
    const std::string name = cap.table + "." + cap.field;
    if (kCapsStillToReach.contains(name)) {
      met.insert(name);
      continue;
    }
    found += "  " + name + "\n" + differs;
  }
  EXPECT_GT(changed, 10);
  EXPECT_EQ(found, "") << "daily caps that the end state leaves short";
  std::string unused;
  for (const auto& [name, reason] : kCapsStillToReach) {
    if (!met.contains(name)) unused += "  " + name + "\n";
  }
  EXPECT_EQ(unused, "") << "caps still to reach that the end reaches";
}

// Tables that price a count by its rows, the first row pricing the first use, and that have no price past their last
// row: the use past it is refused.
constexpr std::string_view kCountsPricedByRows[] = {"Config_QijinRefreshMoney", "Config_QijinBuyMoney",
                                                    "Config_DuelRefreshMoney", "Config_ShopRefreshMoney"};

// The end reaches every cap, and a count priced by the rows of a table is capped at its last row: every screen at the
// end shows its buttons, lit and grey, and its texts, as in a copy of the tables in which that table has no rows, so
// that no count has a price. A counter of the sample that the end leaves below its last row shows a price or a lit
// button there that the copy takes away.
TEST(SampleEdges, AtTheEndEveryCountPricedByRowsIsPastItsLastRow) {
  const auto shipped = buttonsAtTheEnd(test::shippedTables(), true);
  test::TempFolder folder;
  folder.copyShippedData();
  std::string found;
  for (const std::string_view table : kCountsPricedByRows) {
    const std::string file = std::string(table) + ".json";
    std::ifstream in(test::dataFolder() + "/" + file);
    const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_NE(json.find('{'), std::string::npos) << table << " ships rows";
    folder.write(file, "[]\n");
    data::Tables tables(folder.path());
    data::startUp(tables);
    const auto unpriced = buttonsAtTheEnd(tables, true);
    folder.write(file, json);
    for (const auto& [layout, looks] : shipped) {
      const auto& other = unpriced.at(layout);
      for (const auto& [path, look] : looks) {
        const auto there = other.find(path);
        const std::string now = there == other.end() ? "hidden" : there->second;
        if (now != look) found += fmt::format("  {}: {} {}: {}, and {} with no rows\n", table, layout, path, look, now);
      }
      for (const auto& [path, look] : other) {
        if (!looks.contains(path))
          found += fmt::format("  {}: {} {}: hidden, and {} with no rows\n", table, layout, path, look);
      }
    }
  }
  EXPECT_EQ(found, "") << "counts priced by rows that the end leaves below their last row";
}

// At the end every famous captain's offer is bought out and the day's merit purchases are made: the detail counts
// none left and greys its three purchases, though gold and merit are held, and a tap buys nothing.
TEST(SampleEdges, AtTheEndTheFamousCaptainsOffersAreBoughtOut) {
  test::Player player(test::State::end);
  scene::Node& detail = player.preview.open("MINGJIANGDETAIL");
  EXPECT_EQ(test::textAt(detail, "panel/pro"), "0");
  for (const char* button : {"panel/Button_1", "panel/Button_2", "panel/Button_3"}) {
    EXPECT_FALSE(detail.at<scene::ButtonNode>(button).enabled) << button;
  }
  const std::int64_t gold = player.preview.sample().player.gold;
  player.tap(detail.at("panel/Button_1"));
  EXPECT_EQ(player.preview.sample().player.gold, gold);
}

// The archery turn runs from its first arrow to its last: at the beginning the quiver is full and nothing is scored,
// at the end every arrow is shot, so a shot shoots none, and every chest that the score reaches is opened, so the
// rank button calls for none.
TEST(SampleEdges, TheArcheryTurnRunsFromAFullQuiverToAnEmptyOne) {
  const struct {
    test::State state;
    int arrows;
    std::string score;
  } cases[] = {
      {test::State::beginning, data::kArcheryArrows, "0"},
      {test::State::end, 0, std::to_string(test::shippedTables().load(data::Config_archery).at(4).needScore)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    test::Player player(c.state);
    scene::Node& range = player.preview.open("SHEJIAN");
    int quiver = 0;
    for (int arrow = 1; arrow <= data::kArcheryArrows; ++arrow) {
      quiver += range.at("LeftNode/Image_Arrow" + std::to_string(arrow)).visible ? 1 : 0;
    }
    EXPECT_EQ(quiver, c.arrows);
    EXPECT_EQ(test::textAt(range, "LeftNode/Text_RestArrow"), "남은 화살:" + std::to_string(c.arrows));
    EXPECT_EQ(test::textAt(range, "LeftNode/Text_Score"), "현재 총 득점:" + c.score);
    EXPECT_FALSE(range.at("LeftNode/Button_1/Image_3").visible);
    EXPECT_EQ(range.at("Image_Touch").touch, c.arrows > 0);
    player.tap("Image_Touch");
    EXPECT_EQ(range.at("Image_Target1").visible, c.arrows > 0);
  }
}

/// A count that the screens hold against a ladder of steps: what it stands at, the last step of its table, and whether
/// every step of the ladder is claimed.
struct Ladder {
  std::string name;
  std::function<std::int64_t(const Sample&)> count;
  std::function<std::int64_t(data::Tables&)> lastStep;
  std::function<bool(const Sample&, data::Tables&)> allClaimed = {};
};

template <class Row, class Field>
std::int64_t highest(const data::Rows<Row>& rows, Field field) {
  std::int64_t last = 0;
  for (const Row& row : rows) last = std::max<std::int64_t>(last, row.*field);
  return last;
}

std::vector<Ladder> ladders() {
  return {
      {"the drinking contest's rounds", [](const Sample& s) { return s.events.drinkingRounds; },
       [](data::Tables& t) {
         const auto& steps = t.load(data::Config_Doujiu);
         std::int64_t last = 0;
         if (steps.begin() != steps.end()) {
           for (const auto* step : data::countLadder(steps, steps.begin()->teamId))
             last = std::max<std::int64_t>(last, step->times);
         }
         return last;
       }},
      {"the war god's bouts", [](const Sample& s) { return s.events.warGodBouts; },
       [](data::Tables& t) { return highest(t.load(data::Config_Junshen), &data::CountStep::times); }},
      {"the day's recharge", [](const Sample& s) { return s.events.rechargedToday; },
       [](data::Tables& t) { return highest(t.load(data::Config_DailyreCharge), &data::RechargeTier::needMoney); }},
      {"the login days of the seven-day login", [](const Sample& s) { return s.events.loginDays; },
       [](data::Tables& t) { return highest(t.load(data::Config_SevenLogin), &data::SevenLoginDay::id); }},
      {"the login days of the adventure log", [](const Sample& s) { return s.events.loginDays; },
       [](data::Tables& t) { return highest(t.load(data::Config_ShenjiangLogin), &data::AdventureLoginDay::day); }},
      {"the hero contest's stages won", [](const Sample& s) { return s.events.contestStagesWon; },
       [](data::Tables& t) {
         std::int64_t last = 0;
         for (const data::LevelBattleTier& tier : t.load(data::Config_BattleOfLevel))
           last = std::max<std::int64_t>(last, static_cast<std::int64_t>(tier.instance.size()));
         return last;
       }},
      {"the port assault's kills", [](const Sample& s) { return s.guild.killsToday; },
       [](data::Tables& t) { return highest(t.load(data::Config_CityCumuReward), &data::DailyKillStep::needKillNum); },
       [](const Sample& s, data::Tables& t) {
         return data::nextDailyKillStep(t.load(data::Config_CityCumuReward), s.guild.lastKillStepClaimed) == nullptr;
       }},
      {"the treasure house's explores", [](const Sample& s) { return s.treasureHouse.explores; },
       [](data::Tables& t) { return highest(t.load(data::Config_AncTreaProReward), &data::CountStep::times); },
       [](const Sample& s, data::Tables& t) {
         return std::ranges::all_of(t.load(data::Config_AncTreaProReward), [&](const data::GroupedCountStep& step) {
           return s.treasureHouse.claimedSteps.contains(step.id);
         });
       }},
      {"the season's draws", [](const Sample& s) { return s.events.seasonDraws; },
       [](data::Tables&) { return std::int64_t{data::kSeasonLastChestDraws}; }},
      {"the adventure books' exchanges made",
       [](const Sample& s) {
         std::int64_t made = 0;
         for (const auto& [exchange, times] : s.recruitment.exchangesMade) made += times;
         return made;
       },
       [](data::Tables& t) {
         std::int64_t times = 0;
         for (const data::AdventureExchange& exchange : t.load(data::Config_ShenjiangExchange)) times += exchange.times;
         return times;
       },
       [](const Sample& s, data::Tables& t) {
         return std::ranges::all_of(t.load(data::Config_ShenjiangExchange), [&](const data::AdventureExchange& row) {
           const auto made = s.recruitment.exchangesMade.find(row.id);
           return made != s.recruitment.exchangesMade.end() && row.timesLeft(made->second) == 0;
         });
       }},
      {"the sign-in's days signed",
       [](const Sample& s) { return s.signIn.signedDays + (s.signIn.signedToday ? 1 : 0); },
       [](data::Tables& t) { return std::int64_t{data::signableSignInDays(t.load(data::Config_LoginDayReward))}; },
       [](const Sample& s, data::Tables& t) {
         const int last = data::signableSignInDays(t.load(data::Config_LoginDayReward));
         return std::ranges::all_of(
             data::signInGiftsReached(t.load(data::Config_ExtraLoginDayReward), last),
             [&](const data::OneTimeGift* gift) { return s.signIn.giftsClaimed.contains(gift->id); });
       }},
      {"the raid's damage", [](const Sample& s) { return s.worldBoss.totalDamage; },
       [](data::Tables& t) {
         return highest(t.load(data::Config_BossDamageReward), &data::BossDamageStep::needTotalDamage);
       },
       [](const Sample& s, data::Tables& t) {
         return data::claimableBossSteps(t.load(data::Config_BossDamageReward), s.worldBoss.totalDamage,
                                         s.worldBoss.claimedSteps)
                    .empty() &&
                !s.worldBoss.claimedSteps.empty();
       }},
      {"the guild's technologies' levels",
       [](const Sample& s) {
         std::int64_t levels = 0;
         for (const auto& [technology, level] : s.guild.technologyLevels) levels += level;
         return levels;
       },
       [](data::Tables& t) {
         std::int64_t levels = 0;
         for (const data::GuildTech& technology : t.load(data::Config_FactionTech)) levels += technology.lastLevel();
         return levels;
       },
       [](const Sample& s, data::Tables& t) {
         return std::ranges::all_of(t.load(data::Config_FactionTech), [&](const data::GuildTech& technology) {
           const auto held = s.guild.technologyLevels.find(technology.id);
           return held != s.guild.technologyLevels.end() && held->second == technology.lastLevel();
         });
       }},
      {"the guild's wars declared today", [](const Sample& s) { return std::ssize(s.guild.declaredOn); },
       [](data::Tables& t) { return highest(t.load(data::Config_FactionLv), &data::GuildLevel::declareWar); }},
      {"the red packets' recharge", [](const Sample& s) { return s.events.rechargedInEvent; },
       [](data::Tables&) { return std::int64_t{Sample{}.redPackets.milestones.back()}; },
       [](const Sample& s, data::Tables&) { return s.redPackets.taken.size() == s.redPackets.milestones.size(); }},
  };
}

// Every count that a ladder of steps is measured against stands at nothing at the beginning, and at the end reaches
// the ladder's last step, which is claimed: no step stands unreached beside the claims.
TEST(SampleEdges, EveryLaddersCountRunsFromNothingToItsLastStep) {
  data::Tables& tables = test::shippedTables();
  const Sample beginning = beginningOf(tables);
  const Sample end = endOf(tables);
  for (const Ladder& ladder : ladders()) {
    SCOPED_TRACE(ladder.name);
    const std::int64_t last = ladder.lastStep(tables);
    ASSERT_GT(last, 0);
    EXPECT_GE(ladder.count(end), last);
    if (ladder.allClaimed) {
      EXPECT_TRUE(ladder.allClaimed(end, tables));
      EXPECT_FALSE(ladder.allClaimed(beginning, tables));
    }
  }
  // Every day's quest claimed at the end is done to its count, and none is begun at the beginning.
  for (const data::DailyOrStoryQuest& quest : tables.load(data::Config_Mission)) {
    const auto progress = end.events.questProgress.find(quest.id);
    EXPECT_GE(progress == end.events.questProgress.end() ? 0 : progress->second, quest.times) << "quest " << quest.id;
  }
  EXPECT_TRUE(beginning.events.questProgress.empty());
  // The login days count from the first day, which the beginning stands on; the others count from none.
  EXPECT_EQ(beginning.events.loginDays, 1);
  for (const Ladder& ladder : ladders()) {
    if (ladder.name.find("login") == std::string::npos) {
      EXPECT_EQ(ladder.count(beginning), 0) << ladder.name;
    }
  }
  // The drill's streak runs up to the best streak won, and from none at the beginning.
  EXPECT_EQ(beginning.drill.winStreak, 0);
  for (const Sample& s : {beginning, Sample{}, end}) EXPECT_LE(s.drill.winStreak, s.drill.bestStreak);
}

// At the beginning nothing is claimed, taken or turned: every record of the steps claimed stands empty.
TEST(SampleEdges, AtTheBeginningNothingIsClaimed) {
  const Sample s = beginningOf(test::shippedTables());
  const std::pair<std::string_view, bool> claims[] = {
      {"the events' steps", !s.events.claimed.empty()},
      {"the sign-in's gifts", !s.signIn.giftsClaimed.empty()},
      {"the raid's damage steps", !s.worldBoss.claimedSteps.empty()},
      {"the raid's cards", !s.worldBoss.cardsTurned.empty()},
      {"the drill's streak rewards", !s.drill.streakAwardsClaimed.empty()},
      {"the treasure house's steps", !s.treasureHouse.claimedSteps.empty()},
      {"the red packets", !s.redPackets.taken.empty()},
      {"the golden eggs", !s.goldenEggsClaimed.empty()},
      {"the beauty's chests", !s.beauty.chestsClaimed.empty()},
      {"the port assault's steps", s.guild.lastKillStepClaimed != 0},
      {"the constellation's stages", s.guild.lastStageClaimed != 0},
      {"the Spring Festival's offers", !s.nianExchange.taken.empty()},
      {"the court's salary", s.court.salaryClaimed},
      {"the season's awards", s.events.seasonAwardClaimed || s.events.seasonGuildAwardClaimed},
  };
  for (const auto& [name, claimed] : claims) EXPECT_FALSE(claimed) << name;
}

// At the beginning nothing is held that a shop, an exchange or a dot reads: every currency stands at nothing, and the
// player has given the guild nothing yet.
TEST(SampleEdges, AtTheBeginningNoCurrencyIsHeld) {
  const Sample s = beginningOf(test::shippedTables());
  const std::pair<std::string_view, std::int64_t> currencies[] = {
      {"gold", s.player.gold},
      {"silver", s.player.silver},
      {"food", s.player.food},
      {"merit", s.player.merit},
      {"command tokens", s.player.commandTokens},
      {"universal stones", s.universalStones},
      {"the guild's fund", s.guild.fund},
      {"the player's contribution to the guild", s.guild.contribution},
      {"the new year's currency", s.nianExchange.currencyHeld},
      {"the expedition's gold", s.crossServer.expeditionGold},
      {"the flowers", s.flowerCatching.held},
      {"the limited draw's points", s.recruitment.limitedDrawPoints},
  };
  for (const auto& [name, held] : currencies) EXPECT_EQ(held, 0) << name;
  EXPECT_TRUE(s.items.empty());
}

/// The edges at which a screen may look as it does at the sample state.
enum class Edge { beginning, end, both };

/// Why a screen looks at an edge as it does at the sample state.
enum class Why {
  /// It shows what the server sends: other players, rankings, mail and chat, a draw, a result, a timer.
  Server,
  /// It belongs to a battle, which the preview does not fight.
  Battle,
  /// It shows its tables' words and rows, or a form to fill, and nothing of the player's progress.
  TablesOnly,
  /// The sample itself stands at that edge of what the screen shows, as the sample state's comments say (the shown
  /// captain has trained, activated and raised nothing yet; nothing of the day is bought or taken), so the beginning
  /// has nothing to take away.
  SampleAtEdge,
  /// Its controls keep one look at the edge, as their templates give them no other, while what they do changes there;
  /// a tap case holds what they do.
  OneLook,
  /// Not yet read against its feature: the edges may leave that feature's state as the sample has it, which is to be
  /// mended rather than kept here.
  Unread,
};

struct SameAtAnEdge {
  Edge edge;
  Why why;
};

// clang-format off
const std::map<std::string, SameAtAnEdge, std::less<>> kSameAtAnEdge = {
    // Rankings, mail, chat, the contest's and the wars' standings, results and rewards handed over: the server's.
    {"ACQUIREHERO", {Edge::beginning, Why::Server}},
    {"ACQUIREITEMS", {Edge::both, Why::Server}},
    {"ACQUIREITEMSSIMPLE", {Edge::end, Why::Server}},
    {"APPLYMEM", {Edge::beginning, Why::Server}},
    {"APPOINTENEMY", {Edge::both, Why::Server}},
    {"BOSSBOXINFO", {Edge::both, Why::Server}},
    {"BOSSMAP", {Edge::both, Why::Server}},
    {"BOSSMAP1", {Edge::both, Why::Server}},
    {"CAOCHUANJIEJIANRANK", {Edge::end, Why::Server}},
    {"CAOCHUANRESULT", {Edge::end, Why::Server}},
    {"CHATNODE", {Edge::both, Why::Server}},
    {"CHATPOPK", {Edge::beginning, Why::Server}},
    {"CHATPOPK1", {Edge::both, Why::Server}},
    {"CHATSEARCH", {Edge::both, Why::Server}},
    {"CITYRACEFINALRANK", {Edge::both, Why::Server}},
    {"CITYRACEFINALRANK1", {Edge::both, Why::Server}},
    {"CITYRACERANK", {Edge::both, Why::Server}},
    {"CITYWARGATERESULTUI", {Edge::both, Why::Server}},
    {"FACTIONAFFAIRMAIL", {Edge::both, Why::Server}},
    {"FACTIONTRENDS", {Edge::end, Why::Server}},
    {"HUANGCHENGEND", {Edge::both, Why::Server}},
    {"KUAFUINFO", {Edge::both, Why::Server}},
    {"KUAFUMAP", {Edge::both, Why::Server}},
    {"KUAFURANK", {Edge::both, Why::Server}},
    {"KUAFUSHIQI", {Edge::both, Why::Server}},
    {"MAILMEMBER", {Edge::beginning, Why::Server}},
    {"MAILPERSONAL", {Edge::both, Why::Server}},
    {"MAILRECEIVE", {Edge::beginning, Why::Server}},
    {"MAILSYS", {Edge::both, Why::Server}},
    {"NIANSHOUPAIHANGBANG", {Edge::end, Why::Server}},
    {"PLAYERGETHONGBAO", {Edge::both, Why::Server}},
    {"PLAYERSENDHONGBAOINFO", {Edge::both, Why::Server}},
    {"RANKREDBAG", {Edge::both, Why::Server}},
    {"REDBAGPOP", {Edge::both, Why::Server}},
    {"SANGUOINFO", {Edge::both, Why::Server}},
    {"SANGUORANK", {Edge::both, Why::Server}},
    {"SANGUOZHANKUANG", {Edge::both, Why::Server}},
    {"STANCES", {Edge::both, Why::Server}},
    {"YWBATTLEREPORTUI", {Edge::end, Why::Server}},
    {"YWBATTLERESULT", {Edge::end, Why::Server}},
    {"YWRANK", {Edge::both, Why::Server}},
    // The shops' stock and limits are the server's, and the purses that they show (gold, the expedition's gold, the
    // flowers) have no top for the end to reach; the flower shop's time left is the server's clock.
    {"CAOCHUANJIEJIANSHOP", {Edge::end, Why::Server}},
    {"SHOPGEMS", {Edge::end, Why::Server}},
    {"SHOPKUAFU", {Edge::end, Why::Server}},
    // The drill's streak, points and challenges left are the server's counts; the player's teams are those that the
    // squads make up, which no edge forms, and the opponent's are the server's.
    {"SANJUNYANWU", {Edge::end, Why::Server}},
    // The fleets on either side of a sea battle are the server's.
    {"GROUPSINBATTLEFIELDUI", {Edge::end, Why::Server}},
    // A sweep's result shows the runs of the sweep just made on the hunt chosen, which the end leaves as they are.
    {"MOPUPRESULTUI", {Edge::end, Why::Server}},
    // Other guilds and the guild's members, a port's garrison and holder, a battle on its way, the generals who have
    // paid the king an audience and the salary's clock: the server's.
    {"CANBAIHUANGDI", {Edge::beginning, Why::Server}},
    {"CITYBATTLENODE1", {Edge::beginning, Why::Server}},
    {"FACTIONL", {Edge::beginning, Why::Server}},
    {"FACTIONOFFICIALMEMBER", {Edge::beginning, Why::Server}},
    {"PORTFRAME", {Edge::beginning, Why::Server}},
    // The lucky bag's contents and time left, and the double drop of the day of the week that the server's clock
    // tells.
    {"LUCKYBAG", {Edge::both, Why::Server}},
    {"SHUANGBEI", {Edge::both, Why::Server}},
    // The best streak is the server's count, and the streak rewards' table ships without rows.
    {"YWWINPRIZES", {Edge::end, Why::Server}},
    // Screens of a battle, which the preview does not fight.
    {"BATTLEDATAVIEW", {Edge::both, Why::Battle}},
    // What a stage paid on the first clear that a battle won; opened alone, a floor of the tables, the same at every
    // state.
    {"ACQUIREITEMSFIRSTPASS", {Edge::both, Why::Battle}},
    {"BATTLEINCIDENTANI", {Edge::both, Why::Battle}},
    {"BATTLELOADING", {Edge::beginning, Why::Battle}},
    {"BATTLEREWARD", {Edge::beginning, Why::Battle}},
    {"BATTLEREWARD2", {Edge::beginning, Why::Battle}},
    {"HEROVSHERO", {Edge::both, Why::Battle}},
    {"NODESKILL", {Edge::both, Why::Battle}},
    {"RECOVERTERRITORY", {Edge::beginning, Why::Battle}},
    {"STARTBATTLEANI", {Edge::beginning, Why::Battle}},
    {"USESKILLUI", {Edge::both, Why::Battle}},
    {"YWOPENBATTLERESULT", {Edge::both, Why::Battle}},
    {"ui/battle/NodeSanJun", {Edge::both, Why::Battle}},
    // Start-up, log-in, rules, prompts and developer tools: their tables' words and a form.
    {"ADJUSTSKILANI", {Edge::both, Why::TablesOnly}},
    // The sign-in's fixed explanation, the places where captain experience is found, an empty root, and the forms
    // that name the admiral and rename him at the server's price.
    {"CHANGENAME", {Edge::both, Why::TablesOnly}},
    // Stand-ins for screens that are the game's own: a label, and nothing of the player's.
    {"FUNCTIONACTIVITYUI", {Edge::both, Why::TablesOnly}},
    {"FUNCTIONACTIVITYUI2", {Edge::both, Why::TablesOnly}},
    {"CLASSICBATSELECTUI", {Edge::both, Why::TablesOnly}},
    {"EXPEDITIONPOINTUI", {Edge::both, Why::TablesOnly}},
    {"HEROTRIALUI", {Edge::both, Why::TablesOnly}},
    {"LEGENDBATTLEMAP", {Edge::both, Why::TablesOnly}},
    {"ROTLAINFOUI", {Edge::both, Why::TablesOnly}},
    {"TOWERCHALLENGE", {Edge::both, Why::TablesOnly}},
    // The gift for joining a guild, with the ways to join or found one.
    {"HAOLI", {Edge::both, Why::TablesOnly}},
    // The item table marks no item as junk, so the bulk sale brings nothing at any state.
    {"SELLRUBBISH", {Edge::both, Why::TablesOnly}},
    {"GETEXPBOOK", {Edge::both, Why::TablesOnly}},
    {"HANDBOOK", {Edge::both, Why::TablesOnly}},
    {"MODIFYNAME", {Edge::both, Why::TablesOnly}},
    {"SIGNINFO", {Edge::both, Why::TablesOnly}},
    // The forms that found a guild and change its flag, with their tables' prices; the gold that the beginning lacks
    // refuses on the tap. The change opens on the guild's own flag, the same at the sample and at the end.
    {"CREATEFACTIONUI", {Edge::beginning, Why::TablesOnly}},
    {"FACTIONAFFAIRCHANGEFLAG", {Edge::both, Why::TablesOnly}},
    {"CALLBOARD", {Edge::both, Why::TablesOnly}},
    {"CALLBOARDEDITOR", {Edge::both, Why::TablesOnly}},
    {"CAOCHUANJIEJIANHELP", {Edge::both, Why::TablesOnly}},
    {"CHANGESERVER", {Edge::both, Why::TablesOnly}},
    {"CONNECTINGUI", {Edge::both, Why::TablesOnly}},
    {"CREATORMAP", {Edge::both, Why::TablesOnly}},
    {"FILELIST", {Edge::both, Why::TablesOnly}},
    {"KUAFUTIPS", {Edge::both, Why::TablesOnly}},
    {"LAYERCARTOON", {Edge::both, Why::TablesOnly}},
    {"LISTDESP", {Edge::beginning, Why::TablesOnly}},
    {"LOADING", {Edge::both, Why::TablesOnly}},
    {"LOGIN", {Edge::both, Why::TablesOnly}},
    {"LOGOUI", {Edge::both, Why::TablesOnly}},
    {"LOGOUT", {Edge::both, Why::TablesOnly}},
    {"MESSAGEBOX", {Edge::both, Why::TablesOnly}},
    {"SANGUOSHAINTRO", {Edge::both, Why::TablesOnly}},
    {"SHUOMING", {Edge::both, Why::TablesOnly}},
    {"TALKBOX", {Edge::both, Why::TablesOnly}},
    {"UPDATELAYERNOPERSON", {Edge::both, Why::TablesOnly}},
    {"YWRULE", {Edge::both, Why::TablesOnly}},
    {"ui/login/register", {Edge::both, Why::TablesOnly}},
    {"ui/login/register1", {Edge::both, Why::TablesOnly}},
    {"ui/login/register3", {Edge::both, Why::TablesOnly}},
    // The shown captain's growth that these show stands at its first step in the sample: no training of its rank done,
    // no talent activated, its exclusive item not begun.
    {"HEROATTRIBDETAIL", {Edge::beginning, Why::SampleAtEdge}},
    {"HEROATTRIBDETAIL_UI", {Edge::beginning, Why::SampleAtEdge}},
    {"HEROTALENTINFO", {Edge::beginning, Why::SampleAtEdge}},
    {"WUHUNLVUP", {Edge::beginning, Why::SampleAtEdge}},
    // The sample has bought no market refresh today, so the first one's count and price show at the beginning too,
    // where the confirm refuses for want of gold on the tap.
    {"BUYTIMES", {Edge::beginning, Why::SampleAtEdge}},
    // The sample's equipment stands below the first step of the strengthening resonance.
    {"LEGIONUP", {Edge::beginning, Why::SampleAtEdge}},
    // The sample has not yet taken today's supply of food.
    {"TIMEFOOD", {Edge::beginning, Why::SampleAtEdge}},
    // The sample has opened the first port alone, as the beginning has: the prompt names the second.
    {"CITYOPENPROMPT", {Edge::beginning, Why::SampleAtEdge}},
    // The seven-stage challenge's run stands at its first stage, with no run bought and no card flipped or locked; the
    // cards' multipliers are the server's deal.
    {"QIJINQICHUCHALLENGE", {Edge::beginning, Why::SampleAtEdge}},
    {"QIJINQICHUMAIN", {Edge::beginning, Why::SampleAtEdge}},
    // The sample has opened the first port alone, as the beginning has.
    {"WORLDMAP", {Edge::beginning, Why::SampleAtEdge}},
    // The sample's buildings stand at their first levels, as at the beginning.
    {"FARMBUILDINFO", {Edge::beginning, Why::SampleAtEdge}},
    {"LANEBUILDINFO", {Edge::beginning, Why::SampleAtEdge}},
    {"BUILDLIST", {Edge::beginning, Why::SampleAtEdge}},
    // The sample has activated no rare pet.
    {"PLAYERSYSMOUNTCHANGE", {Edge::beginning, Why::SampleAtEdge}},
    // Opened alone, the gem choice lists the first part's kind of gem, of which the sample holds none.
    {"PLAYERSYSSELECTGEMS", {Edge::beginning, Why::SampleAtEdge}},
    // The sample player stands below the running adventure book's level, so none of its days can be claimed.
    {"SHENJIANG", {Edge::beginning, Why::SampleAtEdge}},
    // The shown captain's mastery is not open at the sample's level and aptitude, as at the beginning.
    {"HEROZHUANJINGLVUP", {Edge::beginning, Why::SampleAtEdge}},
    // Before a recharge the first recharge's button leads to recharging rather than claiming the package.
    {"FIRSTCHARGE", {Edge::beginning, Why::OneLook}},
    // Offers sold for money: the pack, pet or card on offer, its contents, price, limits and time left are the
    // server's and the store's, and its purchase is a payment.
    {"ACTIVITYMOUNT", {Edge::both, Why::Server}},
    {"BUYVALUEGIFTBAG", {Edge::both, Why::Server}},
    {"GIFTSHOP", {Edge::both, Why::Server}},
    {"PRIVILEGECARD", {Edge::both, Why::Server}},
    {"TIMELIMITBAG", {Edge::both, Why::Server}},
    {"ZHANGURECHARGEINFO", {Edge::both, Why::Server}},
    // What the server reports of a voyage: an event met on a trade route, and a route newly opened.
    {"BUSINESSEVENT", {Edge::both, Why::Server}},
    {"BUSINESSOPENLINETIP", {Edge::both, Why::Server}},
    // The reward that the ruler grants for an audience, which the audience screen hands over, and the countdown to the
    // royal city contest on the server's clock.
    {"CANBAIHUANGDI2", {Edge::both, Why::Server}},
    {"CITYRACE", {Edge::both, Why::Server}},
    // A star tower is found in the world, with its range of aptitudes, as the server tells: the sample holds the one
    // found, unused, at every state.
    {"COSTSTARSTAGETIP", {Edge::both, Why::Server}},
    {"HEROSTARSTAGE", {Edge::both, Why::Server}},
    // The guild's notice is its members' words, and the post that may edit it is the server's.
    {"FACTIONNOTICE", {Edge::both, Why::Server}},
    // Who holds a noble title is the server's; the titles are active at the sample already, its guild holding the
    // large ports that the lowest grade asks.
    {"FACTIONOFFICIALINFO", {Edge::end, Why::Server}},
    // The guilds that the camp may target are other players', which the server lists.
    {"JUNFUTAOFALIST", {Edge::both, Why::Server}},
    {"TAOFALIST", {Edge::both, Why::Server}},
    // The member chosen, and what the player's post may do to him, are the server's. The change of post opens at
    // level 14, which the player's levels, ending at 12, never reach: it refuses on the tap at every state.
    {"MEMBEROPERATIONUI", {Edge::both, Why::Server}},
    // Opened alone, the card describes an enemy fleet, another player's.
    {"ui/faction/EnemyInfoUI", {Edge::both, Why::Server}},
    // Every appearance of the main ship is open to choose, none won by a step, and the one applied is the player's
    // choice, the first at every state.
    {"BOATHUANHUA", {Edge::both, Why::TablesOnly}},
    // Opened alone, the purchase dialog names no goods: the screen that opens it passes the goods and their price.
    {"BUYITEMS", {Edge::both, Why::TablesOnly}},
    // The counter cycle's help, the formation editor, the help topics and the fertiliser's bands: fixed words.
    {"CHARIOT2", {Edge::both, Why::TablesOnly}},
    {"EDITARMYUI", {Edge::both, Why::TablesOnly}},
    {"SHOWCOUNTRYWARINFO", {Edge::both, Why::TablesOnly}},
    {"NVWANGBAOKUHUAFEIXIANGQING", {Edge::both, Why::TablesOnly}},
    // The forms that rename the guild, at its table's price, and exchange a coupon, whose answer is the server's; the
    // gold that the beginning lacks refuses on the tap.
    {"FACTIONCHANGENAMEORDISMISS", {Edge::both, Why::TablesOnly}},
    {"GIFT", {Edge::both, Why::TablesOnly}},
    // The handbook's entry of the tables' first captain, its skill at the first level; the draw's odds from its
    // tables; every captain that the inn may offer, under the warning that tells which can be had.
    {"HEROHANDBOOKUI", {Edge::both, Why::TablesOnly}},
    {"TIMELIMITSHENJIANGTISHI", {Edge::both, Why::TablesOnly}},
    {"SHENJIANGYULAN", {Edge::both, Why::TablesOnly}},
    // The merchants' prompts in their fixed words: when a merchant appears is the server's.
    {"MEETMINGMEN", {Edge::both, Why::TablesOnly}},
    {"XUNYOUBOX", {Edge::both, Why::TablesOnly}},
    // The mini map draws each port by its class and marks the territory of the guild's ports; the sample player, as
    // the beginning's, is in no guild, so neither shows a territory.
    {"NODEWORLDMAPMINI", {Edge::beginning, Why::SampleAtEdge}},
    // The sample has not yet collected today's salary, and has bought no spar today, so the cost question asks the
    // first one's price at the beginning too.
    {"BAIGUANNODE", {Edge::beginning, Why::SampleAtEdge}},
    {"COSTCONFIRMUI", {Edge::beginning, Why::SampleAtEdge}},
    // The player's levels end at 12, below the 31 of the hero contest's lowest tier: at every state the popup
    // describes that tier and names the level that it needs.
    {"BATTLEOFLEVELUI", {Edge::both, Why::SampleAtEdge}},
    // The masteries open at a captain's level 74 and aptitude 11: the shown captain's aptitude is 10, and his level
    // stays within the player's, which end at 12, so no mastery of his opens at any state.
    {"HEROZHUANJINGATTRIBUTE", {Edge::both, Why::SampleAtEdge}},
    {"ui/heroui/HeroSelectZhuanJing", {Edge::both, Why::SampleAtEdge}},
    // Opened alone, the confirmation gives up the guild's first port, which it holds at the sample as at the end; a
    // port's card opens it on its own port.
    {"COUNTRYREWARDANDINFO1", {Edge::end, Why::SampleAtEdge}},
    // A single seize takes the box of the guild's port of the highest grade, its first large port, which the sample
    // guild holds already; the special port of a higher box stays another guild's at the end.
    {"FACTIONTREASURESHOW", {Edge::end, Why::SampleAtEdge}},
    // The resource points' level data ships without rows: a point's first level is its last at every state, and its
    // output and defenders are the server's.
    {"MAPITEMBUILDUI", {Edge::both, Why::SampleAtEdge}},
    {"MAPITEMBUILDUPGRADEUI", {Edge::both, Why::SampleAtEdge}},
};
// clang-format on

// Every screen moves with the state that it shows: opened at the beginning and at the end, it looks other than at the
// sample state, unless what it shows is not the player's own progress. A screen that looks the same at an edge shows a
// feature whose state that edge never sets. The screens that may look alike are listed with their reason, and an
// entry that no longer holds is stale.
TEST(SampleEdges, EveryScreenLooksOtherAtEachEdgeThanAtTheSample) {
  std::string unlisted, stale;
  for (const std::string& screen : test::everyScreen()) {
    std::string looks[3];
    for (const test::State state : test::kStates) {
      looks[static_cast<int>(state)] = test::looksOf(test::Player(state).preview.open(screen));
    }
    const bool sameAtBeginning = looks[1] == looks[0];
    const bool sameAtEnd = looks[2] == looks[0];
    const auto listed = kSameAtAnEdge.find(screen);
    const bool listedAtBeginning = listed != kSameAtAnEdge.end() && listed->second.edge != Edge::end;
    const bool listedAtEnd = listed != kSameAtAnEdge.end() && listed->second.edge != Edge::beginning;
    for (const auto& [edge, same, allowed] : {std::tuple{"the beginning", sameAtBeginning, listedAtBeginning},
                                              std::tuple{"the end", sameAtEnd, listedAtEnd}}) {
      if (same && !allowed) unlisted += screen + " at " + edge + "\n";
      if (!same && allowed) stale += screen + " at " + edge + "\n";
    }
  }
  EXPECT_EQ(unlisted, "") << "These screens look at an edge as they do at the sample state";
  EXPECT_EQ(stale, "") << "These screens are listed as looking alike, but no longer do";
}

/// What a screen shows on each of its tabs' pages in turn, each tab tapped as it stands after the one before, by the
/// tab's button; none for a screen without tabs.
std::map<std::string, std::string> tabPagesOf(test::State state, const std::string& screen) {
  test::Player player(state);
  scene::Node& root = player.preview.open(screen);
  std::map<std::string, std::string> pages;
  const std::vector<std::string> open = player.preview.openLayouts();
  if (open.empty()) return pages;
  for (const std::string& tab : test::tabButtonsOf(open.back())) {
    scene::Node* button = root.find(tab);
    if (!button || !button->onTap) continue;
    const std::function<void()> select = button->onTap;
    select();
    pages[tab] = test::looksOf(root);
  }
  return pages;
}

// The pages behind a screen's tabs move with the state as the screen does: each tab tapped in turn, its page looks
// other at each edge than at the sample state, unless what it shows is not the player's own progress. A screen listed
// as looking alike at an edge speaks for its pages there too. The pages that may look alike are listed by their
// screen and tab, with their reasons as above.
// clang-format off
const std::map<std::string, SameAtAnEdge, std::less<>> kTabPageSameAtAnEdge = {
    // The treasury's exchanges pay what the server sends, and the materials held have no top for the end to reach.
    {"NVWANGBAOKU panel/Node_Left/Button_2", {Edge::end, Why::Server}},
    // The sample has advanced the first ship type alone: the others stand at their first step, as at the beginning.
    {"PLAYERSYSJOBATTR Button_2", {Edge::beginning, Why::SampleAtEdge}},
    {"PLAYERSYSJOBATTR Button_3", {Edge::beginning, Why::SampleAtEdge}},
    {"PLAYERSYSJOBATTR Button_4", {Edge::beginning, Why::SampleAtEdge}},
    {"PLAYERSYSJOBATTR Button_5", {Edge::beginning, Why::SampleAtEdge}},
};
// clang-format on

TEST(SampleEdges, EveryTabsPageLooksOtherAtEachEdgeThanAtTheSample) {
  std::string unlisted, stale;
  for (const std::string& screen : test::everyScreen()) {
    const auto listedScreen = kSameAtAnEdge.find(screen);
    const bool screenAtBeginning = listedScreen != kSameAtAnEdge.end() && listedScreen->second.edge != Edge::end;
    const bool screenAtEnd = listedScreen != kSameAtAnEdge.end() && listedScreen->second.edge != Edge::beginning;
    if (screenAtBeginning && screenAtEnd) continue;
    std::map<std::string, std::string> pages[3];
    for (const test::State state : test::kStates) pages[static_cast<int>(state)] = tabPagesOf(state, screen);
    for (const auto& [tab, atSample] : pages[0]) {
      const std::string name = screen + " " + tab;
      const bool sameAtBeginning = !screenAtBeginning && pages[1][tab] == atSample;
      const bool sameAtEnd = !screenAtEnd && pages[2][tab] == atSample;
      const auto listed = kTabPageSameAtAnEdge.find(name);
      const bool listedAtBeginning = listed != kTabPageSameAtAnEdge.end() && listed->second.edge != Edge::end;
      const bool listedAtEnd = listed != kTabPageSameAtAnEdge.end() && listed->second.edge != Edge::beginning;
      for (const auto& [edge, same, allowed] : {std::tuple{"the beginning", sameAtBeginning, listedAtBeginning},
                                                std::tuple{"the end", sameAtEnd, listedAtEnd}}) {
        if (same && !allowed) unlisted += name + " at " + edge + "\n";
        if (!same && allowed) stale += name + " at " + edge + "\n";
      }
    }
  }
  EXPECT_EQ(unlisted, "") << "These tabs' pages look at an edge as they do at the sample state";
  EXPECT_EQ(stale, "") << "These tabs' pages are listed as looking alike, but no longer do";
}

}  // namespace
}  // namespace keel::app
