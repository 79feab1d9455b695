#include <fmt/core.h>

#include <map>
#include <sstream>

#include "app/commands.h"
#include "data/references.h"
#include "data/startup.h"
#include "layout/catalogue.h"
#include "support/fixtures.h"
#include "support/player.h"

namespace keel::app {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// A place of the main ranking's level, power or investment board pays in its row's four slots, and a hunt's side
// objective in the task's one slot: a longer list is named with its file, row and field, as the festival's and the
// gold rankings' places are. A list that fills the slots is not.
TEST(References, ARankBoardsPlaceAndASideObjectivePastTheirSlotsAreNamed) {
  constexpr struct {
    std::string_view table, shipped, edited, fault;
  } kLists[] = {
      {"Config_RankReward", R"("rewards": "2_1_1500000,3_30014_500000")",
       R"("rewards": "2_1_1500000,3_30014_500000,2_1_771,2_1_772,2_1_773,2_1_774")",
       "row 1: rewards: the list holds 6 entries, and the screen that shows it has 4 places"},
      {"Config_RankReward", R"("rewards": "3_24008_200")",
       R"("rewards": "3_24008_200,2_1_771,2_1_772,2_1_773,2_1_774")",
       "row 11: rewards: the list holds 5 entries, and the screen that shows it has 4 places"},
      {"Config_RankReward", R"("rewards": "3_60050_150")",
       R"("rewards": "3_60050_150,2_1_771,2_1_772,2_1_773,2_1_774")",
       "row 21: rewards: the list holds 5 entries, and the screen that shows it has 4 places"},
      {"Config_RankReward", R"("rewards": "2_1_1300000,3_30014_450000")",
       R"("rewards": "2_1_1300000,3_30014_450000,2_1_771,2_1_772")", ""},
      {"Config_InstanceData", R"("speDesc": "-1", "addSpeItem": "-1")",
       R"("speDesc": "아군 전원 생존", "addSpeItem": "2_1_771,2_1_772,2_1_773")",
       "row 1: addSpeItem: the list holds 3 entries, and the screen that shows it has 1 places"},
  };
  const test::TempFolder folder;
  folder.copyShippedData();
  for (const auto& list : kLists) folder.replace(std::string(list.table) + ".json", list.shipped, list.edited);
  data::Tables tables(folder.path());
  data::startUp(tables);
  const std::vector<std::string> faults = data::referenceFaults(tables, layout::layouts().paths());
  for (const auto& list : kLists) {
    if (list.fault.empty()) continue;
    EXPECT_THAT(faults, Contains(AllOf(HasSubstr(fmt::format("{}.json: ", list.table)), EndsWith(list.fault))));
  }
  EXPECT_THAT(faults, Not(Contains(HasSubstr("row 2: rewards"))));
  EXPECT_EQ(faults.size(), 4U) << testing::PrintToString(faults);
}

// Values that fill a fixed set of nodes, or pick which of them shows, past what the nodes hold: a damage step of the
// world boss pays in its row's two slots, a refine level lights up to five stars of its quality, and a slot of the
// court's tree draws the frame of its grade, 1 to 4, from a list that covers the tree's 15 slots. `check` names each
// with its file, row and field, and the boss's window refuses with the same line, so that no claim pays more than the
// row shows.
TEST(References, ValuesPastTheNodesThatShowThemAreNamed) {
  constexpr struct {
    std::string_view table, shipped, edited, fault, screen;
  } kCases[] = {
      {"Config_BossDamageReward", R"("itemReward": "2_1_10400")", R"("itemReward": "2_1_771,2_1_772,2_1_773,2_1_774")",
       "Config_BossDamageReward.json: row 3: itemReward: the list holds 4 entries, and the screen that shows it has 2 "
       "places",
       "BOSSRANK"},
      {"Config_BossDamageReward", R"("itemReward": "2_1_10000")", R"("itemReward": "2_1_771,2_1_772")", "", ""},
      {"Config_EquipLevelRankUp", R"({"level": 2, "quality": 1, "star": 2,)",
       R"({"level": 2, "quality": 1, "star": 7,)",
       "Config_EquipLevelRankUp.json: row 2: star: 7 is not one of the 0 to 5 stars of a quality", ""},
      {"Config_EquipLevelRankUp", R"({"level": 0, "quality": 1, "star": 0,)",
       R"({"level": 0, "quality": 1, "star": -1,)",
       "Config_EquipLevelRankUp.json: row 0: star: -1 is not one of the 0 to 5 stars of a quality", ""},
      {"Config_GameData", R"("grade": [1, 2, 2,)", R"("grade": [5, 2, 2,)",
       "Config_GameData.json: official.grade: entry 1: 5 is not one of the grades 1 to 4, each of which a slot has "
       "a frame for",
       ""},
      {"Config_GameData", R"("grade": [1, 2, 2,)", R"("grade": [0, 2, 2,)",
       "Config_GameData.json: official.grade: entry 1: 0 is not one of the grades 1 to 4, each of which a slot has "
       "a frame for",
       ""},
      {"Config_GameData", "4, 4, 4, 4, 4, 4]", "4, 4, 4, 4, 4]",
       "Config_GameData.json: official.grade: the list holds 14 grades, and the court's tree has 15 slots", ""},
  };
  for (const auto& edit : kCases) {
    const test::TempFolder folder;
    folder.copyShippedData();
    folder.replace(std::string(edit.table) + ".json", edit.shipped, edit.edited);
    std::ostringstream said;
    const std::vector<std::string> faults = checkCommand({.dataFolder = folder.path()}, said);
    if (edit.fault.empty()) {
      EXPECT_THAT(faults, testing::IsEmpty()) << edit.edited;
      continue;
    }
    EXPECT_THAT(faults, Contains(EndsWith(edit.fault))) << edit.edited;
    EXPECT_EQ(faults.size(), 1U) << testing::PrintToString(faults);
    if (edit.screen.empty()) continue;
    data::Tables tables(folder.path());
    data::startUp(tables);
    test::Player player(tables);
    try {
      player.preview.open(std::string(edit.screen));
      ADD_FAILURE() << edit.screen << " shows a list past its places";
    } catch (const data::TableFailed& error) {
      EXPECT_THAT(std::string(error.what()), EndsWith(edit.fault));
    }
  }
}

// Numbers that pick what a fixed screen shows, past what it can show: a three-day goal's day past the three day tabs,
// its label past the labels' rows or past the five label tabs of its day, a kind of goal whose progress is not known;
// a captain's starting stars or rank, or an enemy ship's, past the five marks of its head; a ship type's advancement
// level off its run of 1, 2, 3 and so on, or a ship type past the five; a camp ranking row past its three places. Each
// is refused as the tables load, naming the file, row and field, so that `check` and every screen that reads the table
// say the same line; the values that the screens can show load.
TEST(References, NumbersPastWhatTheirScreensPickFromAreRefusedAtLoad) {
  constexpr std::string_view kGoal = R"({"id": 1, "day": 1, "labelId": 1, "name": "Lv16에 달성", "type": 1,)";
  constexpr std::string_view kShip = R"("heroId": 1002, "jobIndex": 5, "lv": 30, "star": 2, "rank": 2,)";
  constexpr std::string_view kLevel = R"({"id": 8, "realJob": 1, "level": 8,)";
  constexpr struct {
    std::string_view table, shipped, edited, fault;
  } kCases[] = {
      {"Config_ThreeMission", kGoal, R"({"id": 1, "day": 4, "labelId": 1, "name": "Lv16에 달성", "type": 1,)",
       "row 1: day: 4 is not one of the days 1 to 3 of the event"},
      {"Config_ThreeMission", kGoal, R"({"id": 1, "day": 0, "labelId": 1, "name": "Lv16에 달성", "type": 1,)",
       "row 1: day: 0 is not one of the days 1 to 3 of the event"},
      {"Config_ThreeMission", kGoal, R"({"id": 1, "day": 3, "labelId": 14, "name": "Lv16에 달성", "type": 1,)", ""},
      {"Config_ThreeMission", kGoal, R"({"id": 1, "day": 1, "labelId": 2, "name": "Lv16에 달성", "type": 1,)",
       "row 1: labelId: Config_ThreeMissLabel has no row 2"},
      {"Config_ThreeMission", kGoal, R"({"id": 1, "day": 1, "labelId": 1, "name": "Lv16에 달성", "type": 2,)",
       "row 1: type: 2 is not a kind of goal whose progress is known: 1 (a player level)"},
      {"Config_NpcData", kShip, R"("heroId": 1002, "jobIndex": 5, "lv": 30, "star": 6, "rank": 2,)",
       "row 1019: star: 6 is not one of the 1 to 5 marks of a captain's head"},
      {"Config_NpcData", kShip, R"("heroId": 1002, "jobIndex": 5, "lv": 30, "star": 2, "rank": 0,)",
       "row 1019: rank: 0 is not one of the 1 to 5 marks of a captain's head"},
      {"Config_NpcData", kShip, R"("heroId": 1002, "jobIndex": 5, "lv": 30, "star": 5, "rank": 5,)", ""},
      {"Config_CsRankingReward", R"({"id": 3, )", R"({"id": 4, )",
       "row 4: id: 4 is not one of the places 1 to 3 of the camps"},
      {"Config_Hero", R"("rank": 1, "star": 3, "potential": 4)", R"("rank": 1, "star": 6, "potential": 4)",
       "row 1001: star: 6 is not one of the 1 to 5 marks of a captain's head"},
      {"Config_Hero", R"("rank": 1, "star": 3, "potential": 4)", R"("rank": 0, "star": 3, "potential": 4)",
       "row 1001: rank: 0 is not one of the 1 to 5 marks of a captain's head"},
      {"Config_SoldierAdvanced", kLevel, R"({"id": 8, "realJob": 6, "level": 8,)",
       "row 8: realJob: 6 is not one of the ship types 1 to 5"},
      {"Config_SoldierAdvanced", kLevel, R"({"id": 8, "realJob": 1, "level": 7,)",
       "row 8: level: ship type 1 has level 7 already, in row 7"},
      {"Config_SoldierAdvanced", kLevel, R"({"id": 8, "realJob": 1, "level": 9,)",
       "row 8: level: ship type 1 has no level 8 before its level 9"},
      {"Config_SoldierAdvanced", kLevel, R"({"id": 8, "realJob": 1, "level": 0,)",
       "row 8: level: 0 is not a level of the advancement, which counts from 1"},
      // The ninth level of the second ship type, after its eighth: the run goes on.
      {"Config_SoldierAdvanced", kLevel, R"({"id": 8, "realJob": 2, "level": 9,)", ""},
  };
  for (const auto& edit : kCases) {
    const test::TempFolder folder;
    folder.copyShippedData();
    folder.replace(std::string(edit.table) + ".json", edit.shipped, edit.edited);
    data::Tables tables(folder.path());
    if (edit.fault.empty()) {
      EXPECT_NO_THROW(data::startUp(tables)) << edit.edited;
      continue;
    }
    try {
      data::startUp(tables);
      ADD_FAILURE() << edit.edited << " loads";
    } catch (const data::DataError& error) {
      EXPECT_THAT(std::string(error.what()), EndsWith(fmt::format("{}.json: {}", edit.table, edit.fault)));
    }
  }
}

// The goals of day 1 stand under label 1. Moved one by one under four labels more, they fill the day's five tabs; under
// a fifth more, the sixth label is named, at the first goal under it.
TEST(References, ADayOfGoalsUnderMoreLabelsThanTabsIsRefused) {
  for (const std::vector<int>& labels : {std::vector{4, 5, 7, 9}, std::vector{4, 5, 7, 9, 10}}) {
    const test::TempFolder folder;
    folder.copyShippedData();
    for (const int label : labels) {
      folder.replace("Config_ThreeMission.json", R"("day": 1, "labelId": 1,)",
                     fmt::format(R"("day": 1, "labelId": {},)", label));
    }
    data::Tables tables(folder.path());
    if (labels.size() < 5) {
      EXPECT_NO_THROW(data::startUp(tables));
      continue;
    }
    try {
      data::startUp(tables);
      ADD_FAILURE() << "six labels on a day load";
    } catch (const data::DataError& error) {
      EXPECT_THAT(std::string(error.what()), EndsWith("Config_ThreeMission.json: row 6: labelId: day 1 has goals "
                                                      "under more than 5 labels, the tabs of its screen"));
    }
  }
}

// The ranking popup's own line reads "총 점수: N  소모 시간: T": a score of any length keeps clear of the time's label,
// and a short one keeps its size.
TEST(ArcheryRanking, TheScoreKeepsClearOfTheLabelBesideIt) {
  for (const int score : {80, 9999, 99999, 9999999, 2147483647}) {
    test::Player player;
    player.preview.sample().archery.score = score;
    scene::Node& popup = player.preview.open("SHEJIANRANK");
    const auto& shown = popup.at<scene::TextNode>("panel/score");
    ASSERT_EQ(shown.text, std::to_string(score));
    const scene::Rect figure = shown.bounds(player.preview.canvas());
    const scene::Rect label = popup.at("panel/Text_417_Copy_Copy").bounds(player.preview.canvas());
    EXPECT_LT(figure.right(), label.x) << score;
    EXPECT_GE(figure.x, popup.at("panel/Text_417_Copy").bounds(player.preview.canvas()).right()) << score;
    if (score == 80) {
      EXPECT_EQ(shown.fontSize, 24);
    }
  }
}

}  // namespace
}  // namespace keel::app
