#include <array>
#include <fstream>
#include <functional>
#include <map>
#include <ranges>
#include <sstream>
#include <tuple>

#include <fmt/format.h>

#include "app/filling/rewards.h"
#include "app/wiring/features.h"
#include "app/wiring/shared.h"
#include "data/config/game_data.h"
#include "data/config/items.h"
#include "data/config/player_levels.h"
#include "data/economy/quests.h"
#include "data/economy/season.h"
#include "data/economy/sign_in.h"
#include "data/startup.h"
#include "layout/catalogue.h"
#include "platform/scene/touch.h"
#include "platform/scene/widgets.h"
#include "support/fixtures.h"
#include "support/player.h"

namespace keel::app {
namespace {

using testing::ElementsAre;

using SeasonShop = test::Playing;
using Profile = test::Playing;

/// The project's tables with the daily quests open at the sample player's level, so that their tab can be played there.
data::Tables& dailyQuestsOpen() {
  static data::Tables tables = [] {
    data::Tables loaded(test::dataFolder());
    data::startUp(loaded);
    loaded.edit(data::Config_GameData).newBie.openLvs.at("dailyQuest").lv = app::Sample{}.player.level;
    return loaded;
  }();
  return tables;
}

class QuestScreens : public testing::Test, protected test::Player {
 public:
  QuestScreens() : Player(dailyQuestsOpen()) {}
};

TEST_F(QuestScreens, TabsAndButtonsLeadWhereTheQuestsAndTheSeasonSay) {
  const std::string tab = "Image_172/Image_91/Button_", page = "panel/Node_Page/(placed)/Node/";
  const auto& map = test::shipped(data::Config_GameData).newBie.openLvs.at("buttonChange");
  const std::string mapRefusal = map.name + " Lv" + std::to_string(map.lv) + " 오픈";
  test::play(*this,
             {
                 {.screen = "MISSIONUI", .node = "panel/Image_185", .shown = true},
                 {.screen = "MISSIONUI", .taps = {"panel/Button_2"}, .node = "panel/Image_185", .shown = false},
                 {.screen = "MISSIONUI",
                  .taps = {"panel/Button_2", "panel/Button_1"},
                  .node = "panel/Image_185",
                  .shown = true},
                 // No quest is claimed yet today, so no point is earned and the first chest stays shut.
                 {.screen = "MISSIONUI", .node = "panel/Image_185/Image_15/Text_jifenjindu", .text = "0"},
                 {.screen = "MISSIONUI", .taps = {"panel/Image_185/Button_bx_bg1/Button_bx1"}},
                 // The story tab's first row is the main line's quest, complete at the sample's level: it pays
                 // its gold and silver.
                 {.screen = "MISSIONUI",
                  .taps = {"panel/Button_2", "panel/tableviewParent/list/(placed)/Node/Button_1"},
                  .opens = "ui/common/AcquireItems",
                  .node = "panel/Image_Content/slots",
                  .rows = 2},
                 // The help mark takes no touch; the quest bubble of the main menu opens the guide.
                 {.screen = "MISSIONUI", .taps = {"panel/wenhao"}},
                 {.screen = "MAINUI", .taps = {"menu/Button_Shoufu/Image_des"}, .opens = "ui/mission/MissionGuideUI"},
                 // The achievements wear the main line's picture, so the guide has no side quest to head.
                 {.screen = "MISSIONGUIDEUI", .node = "panel/Image_2", .shown = false},
                 // The main line's first quest, and its go button, which leads to the world map that its key names:
                 // below the map's level it says so instead.
                 {.screen = "MISSIONGUIDEUI", .node = "panel/ProjectNode_1/Name", .text = "레벨 업"},
                 {.screen = "MISSIONGUIDEUI",
                  .taps = {"panel/ProjectNode_1/Button_1"},
                  .opens = "ui/common/FloatMessage",
                  .node = "TxtMsg",
                  .text = mapRefusal},

                 {.screen = "SEASON", .node = tab + "1/select", .shown = true},
                 {.screen = "SEASON", .node = page + "ListView", .shown = true},
                 {.screen = "SEASON", .taps = {tab + "4"}, .node = tab + "1/select", .shown = false},
                 {.screen = "SEASON", .taps = {tab + "4"}, .node = tab + "4/Image_2", .shown = true},
                 {.screen = "SEASON", .taps = {tab + "4"}, .node = page + "Layout/firstNode", .shown = true},
                 {.screen = "SEASON",
                  .taps = {tab + "4", page + "Button_Right"},
                  .node = page + "Layout/secondNode",
                  .shown = true},
                 {.screen = "SEASON",
                  .taps = {tab + "4", page + "Button_Right"},
                  .node = page + "Button_Right",
                  .shown = false},
                 // The player's own line names the player's guild and post there: none, for the sample player.
                 {.screen = "SEASON",
                  .taps = {tab + "4", page + "Button_Right"},
                  .node = page + "Layout/secondNode/Occlusion/MyGuild",
                  .text = "없음"},
                 {.screen = "SEASON",
                  .taps = {tab + "4", page + "Button_Right"},
                  .node = page + "Layout/secondNode/Occlusion/Myjob",
                  .text = "없음"},
                 {.screen = "SEASON",
                  .taps = {tab + "4", page + "Button_Right", page + "Button_Left"},
                  .node = page + "Layout/firstNode",
                  .shown = true},
                 {.screen = "SEASON",
                  .taps = {tab + "3", page + "Button_chooseReward"},
                  .node = page + "Node_reward",
                  .shown = true},
                 // A draw's result is the server's: no captain is announced.
                 {.screen = "SEASON", .taps = {tab + "3", page + "Button_once"}},
                 {.screen = "SEASON", .taps = {tab + "3", page + "Button_ten"}},
                 // The season's task table ships empty: the task list holds no made-up task.
                 {.screen = "SEASON", .node = page + "ListView", .rows = 0},
                 // The season's shop and rank tables ship empty: the draws cost what the tavern's gold draws cost,
                 // and the guild rewards are the data library's: the second place pays its members four free draws.
                 {.screen = "SEASON",
                  .taps = {tab + "3"},
                  .node = page + "Text_rest_gold",
                  .text = std::to_string(test::shipped(data::Config_GameData).oneTimesNeedGold)},
                 {.screen = "SEASON",
                  .taps = {tab + "2"},
                  .node = page + "all/ScrollView_1/bg/jiangli/bg1/Node/j2_3_1",
                  .text = "4회"},
                 {.screen = "SEASON",
                  .taps = {tab + "2"},
                  .node = page + "all/ScrollView_1/bg/jiangli/bg1/Node/j1_1_3",
                  .text = "특급 자재 상자 x3"},
             });
}

// A tap on a season chest, or on one of its contents, shows the season item tip over it with that item: its name and
// the frame of its quality. A tap on another puts the first tip away, and a tip over a slot by the screen's edge stays
// on the screen.
TEST_F(QuestScreens, ASeasonChestAndItsContentsShowTheirTips) {
  const std::string page = "panel/Node_Page/(placed)/Node/all/ScrollView_1/bg/";
  const auto& items = test::shipped(data::Config_Item);
  const data::Item& chest = items.at(data::kSeasonPlaceChests[0]);
  const std::vector<const data::Item*> contents = data::seasonChestContents(items, chest);
  const std::vector<const data::Item*> last = data::seasonChestContents(items, items.at(data::kSeasonPlaceChests[2]));
  ASSERT_FALSE(contents.empty());
  ASSERT_EQ(last.size(), 4U);
  scene::Node& season = preview.open("SEASON");
  tap("Image_172/Image_91/Button_2");
  for (const auto& [slot, item] :
       {std::pair{std::string("bx1/box"), &chest}, std::pair{std::string("bx1/box1"), contents.front()},
        std::pair{std::string("bx3/box4"), last.back()}}) {
    SCOPED_TRACE(slot);
    const std::function<void()> tapped = season.at(page + slot + "/bg").onTap;
    ASSERT_TRUE(tapped);
    tapped();
    ASSERT_EQ(screen(), "ui/season/ItemShow");
    EXPECT_EQ(test::textAt(top(), "desc"), item->name);
    const RewardLook look = lookOfReward(preview.tables(), {data::RewardType::Item, item->id, 1});
    EXPECT_EQ(top().at<scene::ImageNode>("icon_bg/icon").texture.name, look.picture);
    EXPECT_EQ(top().at<scene::ImageNode>("icon_bg").texture.name, fmt::format("common2_icon{}.png", look.quality));
    EXPECT_EQ(std::ranges::count(preview.openLayouts(), "ui/season/ItemShow"), 1);
    const scene::Node& back = top().at("Image_Content");
    EXPECT_GE(pointOf(back, {0, 0.5}).x, 0);
    EXPECT_LE(pointOf(back, {1, 0.5}).x, scene::kDesignSize.width);
  }
}

// The claim of the day's completed quest pays its 10 points: the first chest opens, once, with its own 10000 silver;
// the third, at 50, not. A chest waiting, one not reached and one taken look three ways.
TEST_F(QuestScreens, AClaimedQuestsPointsOpenTheChestsThatTheyReach) {
  scene::Node& quests = preview.open("MISSIONUI");
  const std::string chest = "panel/Image_185/Button_bx_bg";
  tap(rowsOf(quests.at("panel/tableviewParent/list"))[1]->at("Button_1"));
  preview.close(top());
  EXPECT_EQ(test::textAt(quests, "panel/Image_185/Image_15/Text_jifenjindu"), "10");
  tap(quests.at(chest + "3/Button_bx3"));
  EXPECT_EQ(screen(), "ui/mission/MissionUI");
  EXPECT_EQ(test::boxLook(quests.at<scene::ButtonNode>(chest + "1/Button_bx1")), "waiting");
  EXPECT_EQ(test::boxLook(quests.at<scene::ButtonNode>(chest + "3/Button_bx3")), "unreached");
  const std::int64_t silver = preview.sample().player.silver;
  tap(quests.at(chest + "1/Button_bx1"));
  ASSERT_EQ(screen(), "ui/common/AcquireItems");
  EXPECT_EQ(top().at("panel/Image_Content/slots").children().size(), 1U);
  EXPECT_EQ(preview.sample().player.silver, silver + 10000);
  preview.close(top());
  tap(quests.at(chest + "1/Button_bx1"));
  EXPECT_EQ(screen(), "ui/mission/MissionUI");
  EXPECT_EQ(test::boxLook(quests.at<scene::ButtonNode>(chest + "1/Button_bx1")), "taken");
  EXPECT_EQ(test::boxLook(quests.at<scene::ButtonNode>(chest + "2/Button_bx2")), "unreached");
}

// The chests' points along the track are those that the player's tier of the chests' table asks.
TEST(ActivityChests, StandAtThePointsOfTheirTier) {
  test::TempFolder folder;
  folder.copyShippedData();
  folder.replace("Config_Liveness.json", R"({"id": 1, "condition": "10",)", R"({"id": 1, "condition": "15",)");
  data::Tables tables{folder.path()};
  data::startUp(tables);
  tables.edit(data::Config_GameData).newBie.openLvs.at("dailyQuest").lv = app::Sample{}.player.level;
  test::Player player{tables};
  scene::Node& quests = player.preview.open("MISSIONUI");
  EXPECT_EQ(test::textAt(quests, "panel/Image_185/Text_jifen1"), "15");
  EXPECT_EQ(test::textAt(quests, "panel/Image_185/Text_jifen5"), "100");
}

// The fill runs along the points track, so the 10 points of a claimed quest reach the first chest, which stands at 10 %
// of it.
TEST_F(QuestScreens, TheActivityFillReachesTheChestOfThePointsEarned) {
  scene::Node& quests = preview.open("MISSIONUI");
  tap(rowsOf(quests.at("panel/tableviewParent/list"))[1]->at("Button_1"));
  preview.close(top());
  scene::Node& bar = quests.at("panel/Image_185");
  const auto& fill = bar.at<scene::ProgressBarNode>("LoadingBar_1");
  const scene::Node& track = bar.at("LoadingBar_bg");
  ASSERT_TRUE(fill.size && track.size);
  EXPECT_DOUBLE_EQ(fill.size->width, track.size->width - 4);
  const double end = fill.position.x + fill.size->width * (fill.percent / 100 - fill.anchor.x);
  EXPECT_NEAR(end, bar.at("Button_bx_bg1").position.x, 5);
}

// The daily tab lists the quests offered at the sample's level in list order, each with its progress; the completed
// one claims once and then reads as done, and an open one goes to where it is done.
TEST_F(QuestScreens, TheDailyTabListsTheOfferedQuestsWithTheirProgress) {
  const auto shownRows = [this] {
    return rowsOf(preview.findOpen("ui/mission/MissionUI")->at("panel/tableviewParent/list"));
  };
  preview.open("MISSIONUI");
  std::vector<std::string> names, states;
  for (scene::Node* row : shownRows()) {
    names.push_back(test::textAt(*row, "Image_title_bg/Name"));
    states.push_back(test::textAt(*row, "State"));
  }
  EXPECT_THAT(names, ElementsAre("해적 토벌", "선장 레벨업", "선장 영입"));
  // Each row's title strip wears its quest's picture, and its type label the word of its kind.
  for (scene::Node* row : shownRows()) {
    EXPECT_EQ(row->at<scene::ImageNode>("Image_title_bg").texture.name, "mission_richang1.png");
    EXPECT_EQ(row->at<scene::ImageNode>("Image_title_bg/Image_rudder/Image_mission_type").texture.name,
              "artText_richang.png");
  }
  EXPECT_THAT(states, ElementsAre("4/10", "3/3", "0/3"));
  ASSERT_EQ(shownRows().size(), 3U);
  ASSERT_TRUE(shownRows()[1]->at("Button_1").visible);
  // It pays its experience and points, and no item: the reward popup shows the two.
  tap(shownRows()[1]->at("Button_1"));
  ASSERT_EQ(this->screen(), "ui/common/AcquireItems");
  std::vector<std::string> paid;
  for (const auto& slot : top().at("panel/Image_Content/slots").children()) {
    paid.push_back(slot->at<scene::ImageNode>("icon").texture.name + " " + test::textAt(*slot, "itemNum"));
  }
  EXPECT_THAT(paid, ElementsAre("artText_exp.png 400", "artText_huoyuejifen.png 10"));
  preview.close(top());
  EXPECT_EQ(test::textAt(*shownRows()[1], "State"), "완료");
  EXPECT_FALSE(shownRows()[1]->at("Button_1").visible);
  tap(shownRows()[1]->at("Button_1"));
  EXPECT_EQ(preview.sample().player.level, app::Sample{}.player.level + 1);

  // The open quests go where they are done: the pirate hunts to the world map, the recruits to the tavern.
  scene::Node& hunts = shownRows()[0]->at("Button_1");
  ASSERT_TRUE(hunts.visible);
  EXPECT_FALSE(hunts.at("Image_1").visible);
  EXPECT_EQ(hunts.at<scene::ImageNode>("Button_receive_text").texture.name, "artText_business_qianwang.png");
  tap(hunts);
  EXPECT_THAT(preview.openLayouts(), ElementsAre("ui/worldMapUI/WorldMapUI"));
  EXPECT_TRUE(top().at("map").visible);
  preview.close(top());
  preview.open("MISSIONUI");
  tap(shownRows()[2]->at("Button_1"));
  EXPECT_EQ(screen(), "ui/Qublichouse/QublichouseUI");
}

// A daily quest's experience joins the level's, and the level rises where it reaches the next level's need.
TEST_F(QuestScreens, ADailyQuestPaysItsExperience) {
  const auto& levels = test::shipped(data::Config_PlayerExp);
  const int level = app::Sample{}.player.level;
  preview.sample().player.levelExp = 100;
  scene::Node& quests = preview.open("MISSIONUI");
  tap(rowsOf(quests.at("panel/tableviewParent/list"))[1]->at("Button_1"));
  EXPECT_EQ(preview.sample().player.level, level);
  EXPECT_EQ(preview.sample().player.levelExp, 100 + 400);
  preview.close(top());

  preview.sample() = app::Sample{};
  const int kept = app::Sample{}.player.levelExp + 400 - levels.find(level + 1)->exp;
  tap(rowsOf(preview.open("MISSIONUI").at("panel/tableviewParent/list"))[1]->at("Button_1"));
  EXPECT_EQ(preview.sample().player.level, level + 1);
  EXPECT_EQ(preview.sample().player.levelExp, kept);
  EXPECT_EQ(test::textAt(preview.open("ui/PlayerInfo/PlayerInfoNode1"), "CurExp_Text"),
            std::to_string(kept) + "/" + std::to_string(levels.find(level + 2)->exp));
}

// A quest's slots show what its claim pays: its items, then the admiral's experience and the activity points. The daily
// quests pay experience and points alone; an achievement whose row is given experience shows it after its silver, on
// the story tab and in the guide, and its claim pays it.
TEST(QuestRewards, TheSlotsShowTheItemsThenTheExperience) {
  data::Tables tables{test::dataFolder()};
  data::startUp(tables);
  data::Quest& achievement = tables.edit(data::Config_Achieve).at(1);
  achievement.acqPlayerExp = 300;
  // A side quest, so that the guide lists it under its side quests.
  achievement.icon = "mission_zhixian1.png";
  tables.edit(data::Config_GameData).newBie.openLvs.at("dailyQuest").lv = app::Sample{}.player.level;
  test::Player player{tables};
  Preview& preview = player.preview;
  const auto slot = [](scene::Node& row, int n) -> scene::Node& { return row.at("icon" + std::to_string(n)); };
  const auto shownRows = [&preview] {
    return rowsOf(preview.findOpen("ui/mission/MissionUI")->at("panel/tableviewParent/list"));
  };
  preview.open("MISSIONUI");
  // The second daily quest pays 400 experience and its activity points, and no item.
  scene::Node& daily = *shownRows()[1];
  EXPECT_EQ(test::textAt(slot(daily, 1), "itemNum"), "400");
  EXPECT_EQ(slot(daily, 1).at<scene::ImageNode>("icon").texture.name, "artText_exp.png");
  EXPECT_EQ(test::textAt(slot(daily, 2), "itemNum"),
            std::to_string(tables.load(data::Config_Mission).at(2).activeValue));
  EXPECT_EQ(slot(daily, 2).at<scene::ImageNode>("icon").texture.name, "artText_huoyuejifen.png");
  EXPECT_FALSE(slot(daily, 3).visible);

  player.tap("panel/Button_2");
  ASSERT_EQ(shownRows().size(), 2U);
  scene::Node& side = *shownRows()[1];
  ASSERT_EQ(test::textAt(side, "Image_title_bg/Name"), achievement.name);
  EXPECT_EQ(test::textAt(slot(side, 1), "itemNum"), "10000");
  EXPECT_EQ(test::textAt(slot(side, 2), "itemNum"), "300");
  EXPECT_EQ(test::textAt(slot(side, 2), "name2"), "경험치");
  EXPECT_EQ(slot(side, 2).at<scene::ImageNode>("icon").texture.name, "artText_exp.png");
  EXPECT_FALSE(slot(side, 3).visible);
  // The main line's quest pays no experience: its two items fill two slots.
  EXPECT_FALSE(slot(*shownRows()[0], 3).visible);

  scene::Node& guide = preview.open("MISSIONGUIDEUI");
  scene::Node& guideRow = *rowsOf(guide.at("panel/Image_143/list")).front();
  EXPECT_EQ(test::textAt(slot(guideRow, 2), "itemNum"), "300");
  preview.close(guide);

  const auto& levels = tables.load(data::Config_PlayerExp);
  const int level = preview.sample().player.level;
  preview.sample().player.levelExp = 0;
  ASSERT_GT(levels.find(level + 1)->exp, 300);
  player.tap(shownRows()[1]->at("Button_1"));
  EXPECT_EQ(preview.sample().player.level, level);
  EXPECT_EQ(preview.sample().player.levelExp, 300);
}

/// The story quests that a screen shows, by name, each with whether it stands on the main line there.
using Lines = std::map<std::string, bool>;

// A quest stands on the same line on both screens that show it: the guide's main-line row and side quests, and the
// quest screen's story tab, whose type label names the line. Every side quest on offer is one of the guide's. At the
// sample, at both edges, and with an achievement moved to a side line.
TEST(QuestLines, TheGuideAndTheQuestScreenPutEachQuestOnOneLine) {
  data::Tables moved(test::dataFolder());
  data::startUp(moved);
  moved.edit(data::Config_GameData).newBie.openLvs.at("dailyQuest").lv = 1;
  for (data::Quest& quest : moved.edit(data::Config_Achieve)) quest.icon = "mission_zhixian1.png";
  const struct {
    std::string name;
    data::Tables& tables;
    test::State state;
    bool sideQuests;
  } cases[] = {
      {"the sample", dailyQuestsOpen(), test::State::sample, false},
      {"the beginning", dailyQuestsOpen(), test::State::beginning, false},
      {"the end", dailyQuestsOpen(), test::State::end, false},
      {"achievements on a side line", moved, test::State::sample, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::Player player(c.state, c.tables);
    player.preview.sample().player.level = std::max(player.preview.sample().player.level, app::Sample{}.player.level);
    Lines guide;
    scene::Node& guideScreen = player.preview.open("MISSIONGUIDEUI");
    if (guideScreen.at("panel/ProjectNode_1").visible)
      guide[test::textAt(guideScreen, "panel/ProjectNode_1/Name")] = true;
    if (scene::Node* list = guideScreen.find("panel/Image_143/list")) {
      for (scene::Node* row : rowsOf(*list)) guide[test::textAt(*row, "Name")] = false;
    }
    EXPECT_EQ(guideScreen.at("panel/Image_2").visible, std::ranges::count(guide | std::views::values, false) > 0);
    player.preview.close(guideScreen);
    Lines story;
    scene::Node& quests = player.preview.open("MISSIONUI");
    player.tap(quests.at("panel/Button_2"));
    for (scene::Node* row : rowsOf(quests.at("panel/tableviewParent/list"))) {
      story[test::textAt(*row, "Image_title_bg/Name")] =
          row->at<scene::ImageNode>("Image_title_bg/Image_rudder/Image_mission_type").texture.name ==
          "artText_zhuxian.png";
    }
    // At the end every story quest is claimed, and neither screen lists one.
    EXPECT_EQ(story.empty(), c.state == test::State::end);
    for (const auto& [name, mainLine] : guide) {
      ASSERT_TRUE(story.contains(name)) << name;
      EXPECT_EQ(story.at(name), mainLine) << name;
    }
    for (const auto& [name, mainLine] : story) {
      if (!mainLine) {
        EXPECT_TRUE(guide.contains(name)) << name;
      }
    }
    EXPECT_EQ(std::ranges::count(guide | std::views::values, false) > 0, c.sideQuests);
  }
}

// The story tab lists what the guide lists: the main line's current quest and the side quests on offer. A claim moves
// each chain on, on both.
TEST_F(QuestScreens, TheStoryTabAndTheGuideListTheSameQuests) {
  const auto story = [this] {
    std::vector<std::string> shown;
    for (scene::Node* row : rowsOf(preview.findOpen("ui/mission/MissionUI")->at("panel/tableviewParent/list"))) {
      shown.push_back(test::textAt(*row, "Image_title_bg/Name") + " " + test::textAt(*row, "Desc") + " " +
                      test::textAt(*row, "State"));
    }
    return shown;
  };
  scene::Node& quests = preview.open("MISSIONUI");
  tap(quests.at("panel/Button_2"));
  EXPECT_THAT(story(), ElementsAre("레벨 업 제독 레벨 Lv10 달성 10/10", "레벨업 제독 레벨 Lv10 달성 10/10"));
  // Each tab's red dot calls while one of its quests waits to be claimed.
  EXPECT_TRUE(quests.at("panel/Button_1/tishi1").visible && quests.at("panel/Button_2/tishi2").visible);
  scene::Node& guide = preview.open("MISSIONGUIDEUI");
  EXPECT_EQ(test::textAt(guide, "panel/ProjectNode_1/Name"), "레벨 업");
  EXPECT_EQ(test::textAt(guide, "panel/ProjectNode_1/icon2/itemNum"), "10000");
  preview.close(guide);
  // The main menu's bubble names the same quest, with its progress, and follows the claim below.
  const std::string bubble = "Button_Shoufu/Image_des/Text_progress";
  scene::Node& menu = preview.open("ui/common/CommonMenu");
  EXPECT_EQ(test::textAt(menu, bubble + "/Text_des") + test::textAt(menu, bubble), "제독 레벨 Lv10 달성(10/10)");
  preview.close(menu);

  // The main line's quest is complete: its claim pays its gold and silver, and the next quest of the chain follows.
  const std::int64_t silver = preview.sample().player.silver;
  tap(rowsOf(preview.findOpen("ui/mission/MissionUI")->at("panel/tableviewParent/list"))[0]->at("Button_1"));
  EXPECT_EQ(screen(), "ui/common/AcquireItems");
  EXPECT_EQ(preview.sample().player.silver, silver + 10000);
  preview.close(top());
  EXPECT_THAT(story(), ElementsAre("레벨 업 제독 레벨 Lv12 달성 10/12", "레벨업 제독 레벨 Lv10 달성 10/10"));
  EXPECT_EQ(test::textAt(preview.open("MISSIONGUIDEUI"), "panel/ProjectNode_1/icon2/itemNum"), "12000");
  preview.close(top());
  EXPECT_EQ(test::textAt(preview.open("ui/common/CommonMenu"), bubble), "(10/12)");
  preview.close(top());
  // The side quest claimed too, no story quest waits, and the story tab's dot goes.
  tap(rowsOf(preview.findOpen("ui/mission/MissionUI")->at("panel/tableviewParent/list"))[1]->at("Button_1"));
  preview.close(top());
  EXPECT_FALSE(preview.findOpen("ui/mission/MissionUI")->at("panel/Button_2/tishi2").visible);
  EXPECT_TRUE(preview.findOpen("ui/mission/MissionUI")->at("panel/Button_1/tishi1").visible);
  // The open one goes to the world map that its key names, once the map is open.
  preview.sample().player.level = test::shipped(data::Config_GameData).newBie.openLvs.at("buttonChange").lv;
  tap(rowsOf(preview.findOpen("ui/mission/MissionUI")->at("panel/tableviewParent/list"))[0]->at("Button_1"));
  EXPECT_EQ(screen(), "ui/worldMapUI/WorldMapUI");
}

TEST_F(QuestScreens, TheQuestsAndTheSeasonHaveTheirOwnTitles) {
  for (const auto& [key, title] :
       {std::pair{"MISSIONUI", "artText_mission.png"}, std::pair{"SEASON", "artText_season.png"},
        std::pair{"VIPANDPAY", "artText2_vip.png"}, std::pair{"THREEDAYDES", "artText_sanri1.png"}}) {
    scene::Node& screen = preview.open(key);
    EXPECT_EQ(screen.at<scene::ImageNode>("node_top/bg_top/Image_name_bg/Image_name").texture.name, title) << key;
  }
}

// A season claim marks its reward claimed and greys, and its free draws stand in the shop's single draw: the personal
// reward's three, then the second place's eight for the guild master. In no guild, once claimed, and at the end,
// where both are claimed, the claims stand grey and a tap pays nothing.
TEST_F(SeasonShop, EachSeasonRewardIsClaimedOnce) {
  Sample& sample = preview.sample();
  scene::Node& page = preview.open("ui/season/SeasonAward");
  const std::string personal = "Layout/firstNode/Button_get";
  const std::string guild = "Layout/secondNode/Occlusion/Button_get_sec";
  ASSERT_FALSE(sample.guild.joined);
  tap(page.at("Button_Right"));
  EXPECT_FALSE(page.at<scene::ButtonNode>(guild).enabled);
  tap(page.at(guild));
  EXPECT_FALSE(sample.events.seasonGuildAwardClaimed);
  tap(page.at("Button_Left"));
  ASSERT_TRUE(page.at<scene::ButtonNode>(personal).enabled);
  for (int twice = 0; twice < 2; ++twice) tap(page.at(personal));
  EXPECT_TRUE(sample.events.seasonAwardClaimed);
  EXPECT_EQ(sample.events.seasonFreeDraws, 3);
  EXPECT_FALSE(page.at<scene::ButtonNode>(personal).enabled);

  sample.guild.joined = true;
  sample.guild.post = 1;
  const std::int64_t chests = sample.items[60042];
  preview.close(page);
  scene::Node& again = preview.open("ui/season/SeasonAward");
  tap(again.at("Button_Right"));
  ASSERT_TRUE(again.at<scene::ButtonNode>(guild).enabled);
  for (int twice = 0; twice < 2; ++twice) tap(again.at(guild));
  EXPECT_TRUE(sample.events.seasonGuildAwardClaimed);
  EXPECT_EQ(sample.events.seasonFreeDraws, 3 + 8);
  EXPECT_EQ(sample.items[60042], chests + 3);
  EXPECT_FALSE(again.at<scene::ButtonNode>(guild).enabled);

  test::Player end(test::State::end);
  scene::Node& last = end.preview.open("ui/season/SeasonAward");
  for (const std::string& claim : {personal, guild}) EXPECT_FALSE(last.at<scene::ButtonNode>(claim).enabled) << claim;
}

// The ranking's row at the player's guild's place is that guild's, as the player's own line says: it names the guild
// and its master, on every post tab; the other rows keep the server's names. A player in no guild owns no row.
TEST(SeasonRanking, TheRowAtTheGuildsPlaceIsTheGuilds) {
  const std::string template_ = test::textAt(*layout::layouts().create("ui/season/Seasonitem"), "name");
  struct Case {
    test::State state;
    bool joined;
    int place;
    int post;
  };
  for (const Case& c : {Case{test::State::end, true, 2, 1}, Case{test::State::sample, true, 5, 1},
                        Case{test::State::sample, true, 1, 2}, Case{test::State::beginning, false, 2, 1}}) {
    test::Player player(c.state);
    Sample& sample = player.preview.sample();
    sample.guild.joined = c.joined;
    sample.guild.post = c.post;
    sample.events.seasonGuildPlace = c.place;
    // Acting as deputy, the master is the member that the list names in that post.
    if (c.post != 1) sample.guild.otherMembers[0].post = 1;
    const std::string master = c.post == 1 ? sample.player.name : sample.guild.otherMembers[0].name;
    scene::Node& page = player.preview.open("ui/season/SeasonAward");
    player.tap(page.at("Button_Right"));
    for (int tab = 1; tab <= 3; ++tab) {
      player.tap(page.at(fmt::format("Layout/secondNode/Button_{}", tab)));
      const std::vector<scene::Node*> rows = rowsOf(page.at("Layout/secondNode/tableview"));
      ASSERT_GE(rows.size(), 5u);
      SCOPED_TRACE(fmt::format("{} state, place {}, post {}, tab {}", test::nameOf(c.state), c.place, c.post, tab));
      EXPECT_EQ(test::textAt(page, "Layout/secondNode/Occlusion/MyRank"), c.joined ? std::to_string(c.place) : "없음");
      for (std::size_t at = 0; at < rows.size(); ++at) {
        const bool own = c.joined && static_cast<int>(at) + 1 == c.place;
        EXPECT_EQ(test::textAt(*rows[at], "name"), own ? sample.guild.name : template_) << "row " << at + 1;
        if (own) {
          EXPECT_EQ(test::textAt(*rows[at], "job"), master);
        }
      }
    }
  }
}

// A card's lock in the shop is a toggle of the view: the locked label that it takes off stays off when the page is
// filled again.
TEST_F(SeasonShop, ACardsLockHoldsWhenThePageIsFilledAgain) {
  const std::string card = "panel/Node_Page/(placed)/Node/ProjectNode_1/";
  test::play(*this, {{.screen = "SEASON",
                      .taps = {"Image_172/Image_91/Button_3", card + "lock"},
                      .node = card + "status",
                      .shown = false}});
}

// The three cards feature the newest three of the captains that the explanation previews, with the fragments held of
// each; a card's lock locks nothing at the inn.
TEST_F(SeasonShop, TheCardsFeatureTheSeasonsNewestCaptains) {
  const auto previewed = data::seasonPreviewCaptains(test::shipped(data::Config_Hero));
  ASSERT_EQ(previewed.size(), 4U);
  const data::Hero& first = *previewed[1];
  preview.sample().items[first.needSoul] = 7;
  scene::Node& season = preview.open("SEASON");
  tap(season.at("Image_172/Image_91/Button_3"));
  const std::string cards = "panel/Node_Page/(placed)/Node/ProjectNode_";
  for (std::size_t n = 1; n <= 3; ++n) {
    EXPECT_EQ(test::textAt(top(), cards + std::to_string(n) + "/name"), previewed[n]->name) << n;
  }
  EXPECT_EQ(test::textAt(top(), cards + "1/num"), "7");
  tap(cards + "1/lock");
  EXPECT_TRUE(preview.sample().recruitment.innLocked.empty());
}

// The choice panel offers the draw's featured captains; its dot shows while a choice waits, and its hint counts the
// choices. A confirmed pick pays the captain picked and spends the choice: the dot goes, and confirm greys.
TEST_F(SeasonShop, TheCaptainChoiceOffersTheFeaturedCaptainsAndIsSpentOnAPick) {
  const auto featured = data::seasonFeaturedCaptains(test::shipped(data::Config_Hero));
  ASSERT_EQ(featured.size(), 3U);
  const std::string page = "panel/Node_Page/(placed)/Node/";
  const auto open = [&page](test::Player& player) -> scene::Node& {
    scene::Node& season = player.preview.open("SEASON");
    player.tap(season.at("Image_172/Image_91/Button_3"));
    return season.at(page);
  };
  scene::Node& shop = open(*this);
  EXPECT_TRUE(shop.at("Button_chooseReward/red").visible);
  tap(page + "Button_chooseReward");
  EXPECT_TRUE(top().at(page + "Node_reward").visible);
  for (std::size_t n = 1; n <= 3; ++n) {
    const auto& hero = top().at<scene::ImageNode>(page + "Node_reward/Image_card" + std::to_string(n) + "/Image_hero");
    EXPECT_EQ(hero.texture.name, "heroBodyBig_" + std::to_string(featured[n - 1]->id) + ".png") << n;
  }
  EXPECT_EQ(test::textAt(top(), page + "Node_reward/Text_tip"), data::seasonCardChoiceHint(1));
  const int picked = featured[1]->id;
  ASSERT_FALSE(holdsCaptain(preview.sample(), picked));
  tap(page + "Node_reward/Image_card2");
  tap(page + "Node_reward/Button_confirm");
  ASSERT_EQ(screen(), "ui/common/AcquireItems");
  preview.close(top());
  EXPECT_TRUE(holdsCaptain(preview.sample(), picked));
  EXPECT_EQ(preview.sample().events.seasonCardChoices, 0);
  EXPECT_FALSE(top().at(page + "Node_reward").visible);
  EXPECT_FALSE(top().at(page + "Button_chooseReward/red").visible);
  tap(page + "Button_chooseReward");
  EXPECT_EQ(test::textAt(top(), page + "Node_reward/Text_tip"), data::seasonCardChoiceHint(0));
  EXPECT_FALSE(top().at<scene::ButtonNode>(page + "Node_reward/Button_confirm").enabled);

  // Nothing waits at the beginning, nor at the end, where the choices are all made.
  test::Player beginning(test::State::beginning), end(test::State::end);
  EXPECT_FALSE(open(beginning).at("Button_chooseReward/red").visible);
  EXPECT_FALSE(open(end).at("Button_chooseReward/red").visible);
  EXPECT_EQ(end.preview.sample().events.seasonCardChoices, 0);
}

// A chest opens once the season's draws reach its count, and pays its material chest once; one short of its draws
// takes no tap.
TEST_F(SeasonShop, EachChestOpensOnceAtItsDraws) {
  scene::Node& season = preview.open("SEASON");
  tap(season.at("Image_172/Image_91/Button_3"));
  const std::string page = "panel/Node_Page/(placed)/Node/";
  ASSERT_EQ(preview.sample().events.seasonDraws, 12);
  const int first = data::kSeasonDrawChestItems[0];
  const std::int64_t held = preview.sample().items[first];
  tap(page + "Image_reward1");
  ASSERT_EQ(screen(), "ui/common/AcquireItems");
  preview.close(top());
  EXPECT_EQ(preview.sample().items[first], held + 1);
  tap(page + "Image_reward1");
  EXPECT_EQ(screen(), "ui/season/Season");
  EXPECT_EQ(preview.sample().items[first], held + 1);
  EXPECT_FALSE(top().at(page + "Image_reward1").touch);
  EXPECT_TRUE(top().at(page + "Image_reward2").touch);
  EXPECT_FALSE(top().at(page + "Image_reward3").touch);
  const std::int64_t third = preview.sample().items[data::kSeasonDrawChestItems[2]];
  tap(page + "Image_reward3");
  EXPECT_EQ(preview.sample().items[data::kSeasonDrawChestItems[2]], third);
}

TEST_F(SeasonShop, TheBarReachesEachChestAtItsNumberOfDraws) {
  const auto shop = layout::layouts().create("ui/season/SeasonShop");
  const scene::Node& bar = shop->at("LoadingBar");
  const std::pair<const char*, int> chests[] = {
      {"Image_reward1", 5}, {"Image_reward2", 10}, {"Image_reward3", 20}, {"Image_reward4", 30}, {"Image_reward4", 45}};
  for (const auto& [chest, draws] : chests) {
    const double end = bar.position.x + bar.size->width * (data::seasonDrawBarPercent(draws) / 100 - 0.5);
    EXPECT_NEAR(shop->at(chest).position.x, end, 1e-6) << draws;
  }
  EXPECT_EQ(data::seasonDrawBarPercent(0), 0);
  EXPECT_EQ(data::seasonDrawBarPercent(15), 50);
}

TEST_F(SeasonShop, TheBarShowsTheSampleDrawsOnTheChestScale) {
  scene::Node& season = preview.open("SEASON");
  tap(season.at("Image_172/Image_91/Button_3"));
  // 12 draws of the 30 that earn the last chest.
  EXPECT_DOUBLE_EQ(season.search("LoadingBar")->as<scene::ProgressBarNode>()->percent, 40);
}

// The draws cost what the tavern's gold draws cost; free single draws left stand in the single draw's price line.
// The explanation page's banner counts what is left of the season in days and hours, the whole four weeks at the
// beginning; it shows the season's newest captains in their frames, and each place's chest over the materials of its
// quality.
TEST_F(SeasonShop, TheExplanationShowsTheSeasonsCaptainsAndChests) {
  for (const auto& [state, left] :
       {std::pair(test::State::sample, "12일 5시간"), std::pair(test::State::beginning, "28일 0시간"),
        std::pair(test::State::end, "0일 0시간")}) {
    test::Player player(state);
    scene::Node& banner = player.preview.open("ui/season/SeasonExplain").at("all/title");
    EXPECT_TRUE(banner.at("headline").visible);
    EXPECT_TRUE(banner.at("time").visible);
    EXPECT_EQ(test::textAt(banner, "time"), left) << test::nameOf(state);
  }
  scene::Node& page = preview.open("ui/season/SeasonExplain");
  const auto captains = data::seasonPreviewCaptains(test::shipped(data::Config_Hero));
  ASSERT_EQ(captains.size(), 4U);
  for (std::size_t n = 0; n < 4; ++n) {
    scene::Node& slot = page.at(fmt::format("all/ScrollView_1/bg/yugao/Node_{}", n + 1));
    EXPECT_EQ(slot.at<scene::ImageNode>("img").texture.name, fmt::format("heroBodyBig_{}.png", captains[n]->id));
    EXPECT_TRUE(slot.at("face").visible);
  }
  EXPECT_FALSE(page.at("all/ScrollView_1/bg/yugao/Node_5").visible);
  const auto& items = test::shipped(data::Config_Item);
  for (int place = 1; place <= 3; ++place) {
    scene::Node& chest = page.at(fmt::format("all/ScrollView_1/bg/bx{}", place));
    const data::Item& held = items.at(data::kSeasonPlaceChests[static_cast<std::size_t>(place - 1)]);
    EXPECT_EQ(test::textAt(chest, "box/name2"), held.name);
    const auto contents = data::seasonChestContents(items, held);
    ASSERT_EQ(contents.size(), 4U);
    EXPECT_EQ(test::textAt(chest, "box4/name2"), contents[3]->name);
    EXPECT_EQ(contents[3]->quality, held.quality);
  }
  EXPECT_EQ(data::seasonGuildReward(4, 1), std::nullopt);
}

TEST_F(SeasonShop, TheDrawsCostTheTavernsGoldDrawsUntilFreeOnesAreLeft) {
  const data::GameData& game = test::shipped(data::Config_GameData);
  const auto shop = [this]() -> scene::Node& { return preview.open("ui/season/SeasonShop"); };
  EXPECT_EQ(test::textAt(shop(), "Text_rest_gold"), std::to_string(game.oneTimesNeedGold));
  EXPECT_EQ(test::textAt(shop(), "Text_rest_gold_0"), std::to_string(game.tenTimesNeedGold));
  EXPECT_FALSE(shop().at("Text_rest_free").visible);
  preview.sample().events.seasonFreeDraws = 2;
  scene::Node& free = shop();
  EXPECT_EQ(test::textAt(free, "Text_rest_free"), "무료 2회");
  EXPECT_TRUE(free.at("Text_rest_free").visible);
  EXPECT_FALSE(free.at("Text_rest_gold").visible || free.at("icon_gold").visible);
  EXPECT_TRUE(free.at("Text_rest_gold_0").visible);
}

TEST_F(SeasonShop, TheCaptainChoiceKeepsTapsFromTheDrawsOnlyWhileItIsOpen) {
  scene::Node& season = preview.open("SEASON");
  tap(season.at("Image_172/Image_91/Button_3"));
  tap(*season.search("Button_chooseReward"));
  tap(*season.search("Button_ten"), {0.95, 0.5});
  EXPECT_THAT(preview.openLayouts(), ElementsAre("ui/season/Season"));

  scene::Node& choice = *season.search("Node_reward");
  tap(choice.at("Image_card3"));
  EXPECT_TRUE(choice.at("Image_card3/Image_selected").visible && !choice.at("Image_card1/Image_selected").visible);

  // Closed, the panel's mask no longer lies over the ten draw, whose right end takes the touch again.
  tap(choice.at("Button_closeReward"));
  EXPECT_FALSE(choice.visible);
  EXPECT_EQ(scene::touchedNode(preview.stage(), pointOf(*season.search("Button_ten"), {0.95, 0.5}), canvas),
            season.search("Button_ten"));
}

/// A season of two tasks: the first pays three rewards and shows a rare item in its slot, the second pays one and
/// shows none.
constexpr std::string_view kTwoSeasonTasks =
    R"([{"id": 1, "title": "해적 소탕", "target": "해적선 10척 격침", "reward": "1_1_500,3_30030_2,3_30032_1", "itemId": 30037},)"
    "\n"
    R"( {"id": 2, "title": "항구 점령", "target": "항구 1곳 점령", "reward": "1_1_800", "itemId": 0}])";

class SeasonTasks : public testing::Test {
 protected:
  SeasonTasks() {
    copy.copyShippedData();
    std::ofstream(copy.path() + "/Config_seasonTask.json") << kTwoSeasonTasks;
    data::startUp(tables);
  }
  test::TempFolder copy;
  data::Tables tables{copy.path()};
};

// The task page lists the table's tasks in their order, each with its title, goal and rewards; a task's "오픈" slot
// shows its item, whose tip names it, and a task with no item shows no slot.
TEST_F(SeasonTasks, ThePageListsTheTasksAndTheTipNamesTheSlotsItem) {
  test::Player player{tables};
  scene::Node& season = player.preview.open("SEASON");
  std::vector<scene::Node*> rows;
  for (const auto& line : season.search("ListView")->children()) {
    for (const auto& row : line->children()) rows.push_back(row.get());
  }
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(test::textAt(*rows[0], "title"), "해적 소탕");
  EXPECT_EQ(test::textAt(*rows[0], "target"), "목표: 해적선 10척 격침");
  EXPECT_TRUE(rows[0]->at("reward3").visible);
  EXPECT_FALSE(rows[1]->at("reward2").visible);
  EXPECT_FALSE(rows[1]->at("icon_bg").visible);
  const data::Item& item = tables.load(data::Config_Item).at(30037);
  const std::string quality = std::to_string(item.quality);
  EXPECT_EQ(rows[0]->at<scene::ImageNode>("icon_bg").texture.name, "common2_icon" + quality + ".png");
  player.tap(rows[0]->at("icon_bg"));
  scene::Node* tip = player.preview.findOpen("ui/season/ItemShow");
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(test::textAt(*tip, "desc"), item.name);
  EXPECT_EQ(tip->at<scene::ImageNode>("icon_bg/icon").texture.name,
            rows[0]->at<scene::ImageNode>("icon_bg/icon").texture.name);
  EXPECT_NE(tip->at<scene::ImageNode>("icon_bg/icon").texture.name, "");
  EXPECT_EQ(tip->at<scene::ImageNode>("icon_bg/qualityBg").texture.name, "common_quality_" + quality + ".png");
  // The picture is drawn over its quality's back and frame, and under the slot's caption.
  const auto placeOf = [](const scene::Node& frame, std::string_view name) {
    const auto& parts = frame.children();
    return std::ranges::find_if(parts, [name](const auto& part) { return part->name == name; }) - parts.begin();
  };
  EXPECT_EQ(placeOf(tip->at("icon_bg"), "icon"), placeOf(tip->at("icon_bg"), "qualityBg") + 1);
  EXPECT_LT(placeOf(rows[0]->at("icon_bg"), "icon"), placeOf(rows[0]->at("icon_bg"), "Text_116"));
}

// A quest row shown by itself stands for the quest screen's first row, at each state: the same name, description, state
// and rewards, and its button does what that row's does.
TEST(QuestRows, ARowAloneStandsForTheScreensFirstQuest) {
  for (const test::State state : test::kStates) {
    test::Player listed(state);
    scene::Node& screen = listed.preview.open("MISSIONUI");
    const auto& blocks = screen.at("panel/tableviewParent/list").children();
    test::Player alone(state);
    scene::Node& row = alone.preview.open("ui/mission/MissionItem");
    // With no quest on offer, the row names none and offers nothing.
    if (blocks.empty()) {
      for (const char* part : {"Image_title_bg/Name", "Desc", "State", "Button_1", "icon1", "icon2"})
        EXPECT_FALSE(row.at(part).visible) << part << " at " << test::nameOf(state);
      continue;
    }
    scene::Node& first = *blocks.front()->children().front();
    for (const char* text : {"Image_title_bg/Name", "Desc", "State"})
      EXPECT_EQ(test::textAt(row, text), test::textAt(first, text)) << text << " at " << test::nameOf(state);
    for (const char* slot : {"icon1", "icon2", "icon3", "icon4"})
      EXPECT_EQ(row.at(slot).visible, first.at(slot).visible) << slot << " at " << test::nameOf(state);
    ASSERT_EQ(row.at("Button_1").visible, first.at("Button_1").visible) << test::nameOf(state);
    if (!first.at("Button_1").visible) continue;
    listed.tap(first.at("Button_1"));
    alone.tap(row.at("Button_1"));
    EXPECT_EQ(alone.screen(), listed.screen()) << test::nameOf(state);
    EXPECT_EQ(alone.preview.sample().events.claimed, listed.preview.sample().events.claimed) << test::nameOf(state);
  }
}

// The player's progress on a task is the server's: the bar stands at the share that its row reads, short of the goal,
// so the claim look is faint. The list starts under the top bar and ends at the screen's foot, so that a drag brings
// its last row whole into view.
TEST_F(SeasonTasks, ARowsBarAgreesWithItsShareAndTheListEndsOnTheScreen) {
  test::Player player{tables};
  scene::Node& season = player.preview.open("SEASON");
  scene::Node& list = *season.search("ListView");
  scene::Node& row = *list.children().front()->children().front();
  EXPECT_EQ(test::textAt(row, "Node_jindu/Text_jindu"), "30%");
  EXPECT_EQ(row.at<scene::ProgressBarNode>("LoadingBar").percent, 30);
  EXPECT_LT(row.at("Button_receive").opacity, 255);
  EXPECT_LT(row.at("Button_receive_text").opacity, 255);
  EXPECT_FALSE(row.at("Button_gray").visible);
  const scene::Rect area = list.toWorld(player.canvas)(scene::Rect::of(list.extent(player.canvas)));
  EXPECT_GE(area.y, -0.5);
  EXPECT_LE(area.top(), scene::kDesignSize.height + 0.5);
}

// A task pays at most the three rewards that its row has slots for: a fourth is refused where the table loads.
TEST(SeasonTaskRows, AFourthRewardIsRefused) {
  const test::TempFolder copy;
  copy.copyShippedData();
  std::ofstream(copy.path() + "/Config_seasonTask.json")
      << R"([{"id": 1, "title": "t", "target": "g", "reward": "1_1_1,1_1_2,1_1_3,1_1_4", "itemId": 0}])";
  data::Tables tables{copy.path()};
  try {
    tables.load(data::Config_seasonTask);
    FAIL() << "a fourth reward was taken";
  } catch (const data::DataError& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("Config_seasonTask.json: row 1: reward"));
  }
}

// A task's row opened by itself is the season's first task; with the shipped table, which holds none, the page lists
// no row, and the row keeps only its backs: no sample title, share over a full bar, reward or claim look.
TEST_F(SeasonTasks, ARowAloneIsTheFirstTaskOrNone) {
  test::Player player{tables};
  scene::Node& first = player.preview.open("ui/season/SeasonTaskNode");
  EXPECT_EQ(test::textAt(first, "title"), "해적 소탕");
  EXPECT_TRUE(first.at("reward3").visible);

  test::Player shipped;
  scene::Node& none = shipped.preview.open("ui/season/SeasonTaskNode");
  for (const char* part : {"title", "target", "time", "LoadingBar", "Node_jindu", "icon_bg", "reward1",
                           "Button_receive", "Button_receive_text"}) {
    EXPECT_FALSE(none.at(part).visible) << part;
  }
  EXPECT_TRUE(none.at("bg").visible);
}

// The tip stands with its slot over the one tapped, and lets the touches on it through: a tap there shows the tip
// afresh. It goes after a few seconds.
TEST_F(SeasonTasks, TheItemTipLetsTheTouchesOnItThrough) {
  test::Player player{tables};
  Preview& preview = player.preview;
  const auto tap = [&player](scene::Node& node) { player.tap(node); };
  scene::Node& row = preview.open("ui/season/SeasonTaskNode");
  tap(row.at("icon_bg"));
  scene::Node* tip = preview.findOpen("ui/season/ItemShow");
  ASSERT_NE(tip, nullptr);
  tap(tip->at("icon_bg"));
  EXPECT_THAT(preview.openLayouts(), ElementsAre("ui/season/SeasonTaskNode", "ui/season/ItemShow"));
  EXPECT_NE(preview.findOpen("ui/season/ItemShow"), tip);
  preview.advance(4);
  EXPECT_THAT(preview.openLayouts(), ElementsAre("ui/season/SeasonTaskNode"));
}

// A member's own line on the season's guild page names the guild and the member's post in it.
TEST_F(QuestScreens, TheSeasonsGuildLineNamesAMembersGuildAndPost) {
  preview.sample().guild.joined = true;
  const std::string taps[] = {"Image_172/Image_91/Button_4", "panel/Node_Page/(placed)/Node/Button_Right"};
  const std::string line = "panel/Node_Page/(placed)/Node/Layout/secondNode/Occlusion/";
  test::play(*this, {
                        {.screen = "SEASON", .taps = {taps[0], taps[1]}, .node = line + "MyGuild", .text = "북해 함대"},
                        {.screen = "SEASON", .taps = {taps[0], taps[1]}, .node = line + "Myjob", .text = "길드장"},
                    });
}

// What a place pays each post shows alike on the explanation page's reward table and on the awards page: in each
// ranked row under each post's tab, and in the player's own line for the guild's place and the player's post.
TEST_F(QuestScreens, TheSeasonsAwardsPayWhatTheExplanationsTableSays) {
  preview.sample().guild.joined = true;
  std::map<std::tuple<int, int, int>, std::string> told;
  {
    scene::Node& explanation = preview.open("ui/season/SeasonExplain");
    for (int place = 1; place <= 3; ++place) {
      for (int column = 1; column <= 3; ++column) {
        for (int line = 1; line <= 3; ++line) {
          told[{place, column, line}] = test::textAt(
              explanation, fmt::format("all/ScrollView_1/bg/jiangli/bg1/Node/j{}_{}_{}", place, column, line));
        }
      }
    }
    preview.close(explanation);
  }
  // Each slot as the table words it: a count of times, or the chest's name and count.
  const auto worded = [](scene::Node& holder, const std::string& slot) {
    return std::array{test::textAt(holder, slot + "1/itemNum") + "회", test::textAt(holder, slot + "2/itemNum") + "회",
                      test::textAt(holder, slot + "3/name2") + " x" + test::textAt(holder, slot + "3/itemNum")};
  };
  const std::string page = "panel/Node_Page/(placed)/Node/";
  preview.open("SEASON");
  tap("Image_172/Image_91/Button_4");
  tap(page + "Button_Right");
  for (int column = 1; column <= 3; ++column) {
    tap(fmt::format("{}Layout/secondNode/Button_{}", page, column));
    const std::vector<scene::Node*> ranked = rowsOf(top().at(page + "Layout/secondNode/tableview"));
    ASSERT_GE(ranked.size(), 4U);
    for (int place = 1; place <= 3; ++place) {
      scene::Node& row = *ranked[static_cast<std::size_t>(place - 1)];
      EXPECT_EQ(test::textAt(row, "number"), std::to_string(place));
      EXPECT_EQ(worded(row, "icon"),
                (std::array{told[{place, column, 1}], told[{place, column, 2}], told[{place, column, 3}]}))
          << place << " " << column;
    }
    EXPECT_FALSE(ranked[3]->at("icon1").visible);
  }
  // The sample player leads a guild that stands second in the season.
  scene::Node& line = top().at(page + "Layout/secondNode/Occlusion");
  EXPECT_EQ(test::textAt(line, "MyRank"), "2");
  EXPECT_EQ(worded(line, "Myicon"), (std::array{told[{2, 1, 1}], told[{2, 1, 2}], told[{2, 1, 3}]}));
}

// The personal sub-page counts the admirals surpassed and pays a free draw for every hundred of them, up to ten; with
// none earned the slot goes and the claim greys. Its explanation mark tells that rule.
TEST_F(QuestScreens, TheSeasonsPersonalAwardPaysForTheAdmiralsSurpassed) {
  const std::string page = "panel/Node_Page/(placed)/Node/Layout/firstNode/";
  for (const auto& [surpassed, draws] :
       {std::pair(350, 3), std::pair(99, 0), std::pair(1000, 10), std::pair(5000, 10)}) {
    SCOPED_TRACE(surpassed);
    test::Player player;
    player.preview.sample().events.seasonAdmiralsSurpassed = surpassed;
    player.preview.open("SEASON");
    player.tap("Image_172/Image_91/Button_4");
    scene::Node& personal = player.top().at(page);
    EXPECT_EQ(test::textAt(personal, "Text_rank"), fmt::format("총 {}명의 제독을 초월하였습니다", surpassed));
    EXPECT_EQ(personal.at("ProjectNode_1").visible, draws > 0);
    EXPECT_EQ(personal.at<scene::ButtonNode>("Button_get").enabled, draws > 0);
    if (draws > 0) {
      EXPECT_EQ(test::textAt(personal, "ProjectNode_1/itemNum"), std::to_string(draws));
    }
  }
  preview.open("SEASON");
  tap("Image_172/Image_91/Button_4");
  tap(page + "Image_intro");
  ASSERT_EQ(screen(), "ui/common/ShowInfo");
  EXPECT_EQ(test::textAt(top(), "bg/(placed)/Node/Text_2"), data::seasonAwardRules());
  EXPECT_NE(data::seasonAwardRules().find("제독 100명마다 무료 뽑기횟수 1회"), std::string::npos);
}

// Once today is signed, or every day of the board, the sign button has nothing to sign and greys.
TEST_F(Profile, TheSignButtonGreysOnceNothingIsLeftToSign) {
  const auto button = [&]() -> scene::ButtonNode& { return top().at<scene::ButtonNode>("panel/qiandao/Button_2"); };
  preview.open("SIGN");
  EXPECT_TRUE(button().enabled);
  tap("panel/qiandao/Button_2");
  preview.close(top());  // the day's reward
  EXPECT_FALSE(button().enabled);
  test::Player end(test::State::end);
  end.preview.open("SIGN");
  EXPECT_FALSE(end.top().at<scene::ButtonNode>("panel/qiandao/Button_2").enabled);
}

// A day that the table holds no row for cannot be signed: with the days cut to the four that the sample has signed,
// the fifth shows no dot, a tap stamps nothing and opens no reward, and the count stays.
TEST(SignIn, ADayWithNoRowCannotBeSigned) {
  test::TempFolder folder;
  folder.copyShippedData();
  std::ifstream shipped(folder.path() + "/Config_LoginDayReward.json");
  std::string rows, line;
  for (int kept = 0; std::getline(shipped, line) && kept < 5; ++kept) rows += line + "\n";
  rows.back() = '\n';
  if (rows.size() > 1 && rows[rows.size() - 2] == ',') rows.erase(rows.size() - 2, 1);
  folder.write("Config_LoginDayReward.json", rows + "]\n");
  data::Tables tables{folder.path()};
  data::startUp(tables);
  ASSERT_EQ(tables.load(data::Config_LoginDayReward).size(), 4U);
  test::Player player{tables};
  ASSERT_EQ(player.preview.sample().signIn.signedDays, 4);
  scene::Node& panel = player.preview.open("SIGN");
  EXPECT_FALSE(panel.at("panel/qiandao/Button_2/tishi").visible);
  EXPECT_FALSE(panel.at<scene::ButtonNode>("panel/qiandao/Button_2").enabled);
  player.tap(panel.at("panel/qiandao/Button_2"));
  EXPECT_EQ(player.screen(), "ui/home/Sign");
  EXPECT_FALSE(player.preview.sample().signIn.signedToday);
  EXPECT_FALSE(rowsOf(panel.at("panel/qiandao/tb1"))[4]->at("gou").visible);
}

TEST_F(Profile, TheLeftColumnAndTheGuildRowShowTheSamplePlayer) {
  preview.sample().player.vipExp = 0;
  scene::Node& profile = preview.open("PLAYERINFOUI");
  EXPECT_EQ(test::textAt(*profile.search("Vip_Node"), "number"), "0");
  EXPECT_EQ(test::textAt(*profile.search("Node_3"), "number"), std::to_string(app::fleetPower(preview)));
  // The sample player stands in no guild, and the row says so; a member's names the guild.
  EXPECT_EQ(test::textAt(profile, "panel/PlayerInfo_Node/Org_Text"), "없음");
  preview.close(profile);
  preview.sample().guild.joined = true;
  EXPECT_EQ(test::textAt(preview.open("PLAYERINFOUI"), "panel/PlayerInfo_Node/Org_Text"), app::Sample{}.guild.name);
}

TEST_F(Profile, TheWorldBonusListGivesTheTapsBackOnLeavingItsTab) {
  scene::Node& profile = preview.open("PLAYERINFOUI");
  tap(profile.at("panel/WorldInfo"));
  tap(profile.at("panel/PlayerInfo"));
  tap(profile.at("panel/PlayerInfo_Node/Exit_Button"));
  EXPECT_EQ(preview.openLayouts().back(), "ui/PlayerInfo/LogOut");
}

TEST_F(Profile, LoggingOutLeavesEveryScreenForTheLogin) {
  tap(preview.open("PLAYERINFOUI").at("panel/PlayerInfo_Node/Exit_Button"));
  tap(top().at("panel/Cancel_Button"));
  EXPECT_THAT(preview.openLayouts(), ElementsAre("ui/PlayerInfo/PlayerInfoUI"));
  tap(preview.findOpen("ui/PlayerInfo/PlayerInfoUI")->at("panel/PlayerInfo_Node/Exit_Button"));
  tap(top().at("panel/Exit_Button"));
  EXPECT_THAT(preview.openLayouts(), ElementsAre("ui/login/LoginUI"));
}

TEST_F(Profile, ControlsAndFiguresFollowTheTables) {
  const std::string firstDay = "panel/qiandao/tb1/(placed)/Node/";
  test::playApart(
      *this,
      {
          {.screen = "ui/PlayerInfo/PlayerInfoNode1", .node = "Gift_Button", .shown = true},
          {.screen = "ui/PlayerInfo/PlayerInfoNode1",
           .taps = {"Button_Tequan"},
           .opens = "ui/home/VipAndPay",
           .node = "panel/level",
           .shown = true},
          // Level 11 needs 600 experience.
          {.screen = "ui/PlayerInfo/PlayerInfoNode1", .node = "CurExp_Text", .text = "300/600"},
          // A world level 8 above the player's falls in the band of 6 to 10.
          {.screen = "ui/PlayerInfo/PlayerJiacheng", .node = "jiacheng", .text = "추가 경험치 40%"},
          // Level 10 buys 5900 silver or food at a time; VIP 4 may do so 60 and 25 times a day.
          {.screen = "FUKUUI", .node = "panel/num1", .text = "5900"},
          {.screen = "FUKUUI", .node = "panel/rest1", .text = "60"},
          {.screen = "FUKUUI", .node = "panel/rest2", .text = "25"},
          {.screen = "FUKUUI", .node = "panel/price1", .text = "5"},
          {.screen = "FUKUUI", .node = "panel/price2", .text = "10"},
          {.screen = "FUKUUI",
           .taps = {"panel/buy2"},
           .opens = "ui/common/AcquireItems",
           .node = "panel/Image_Content/slots/Node/itemNum",
           .text = "5900"},
          {.screen = "SIGN", .node = firstDay + "vip1", .text = "v1"},
          {.screen = "SIGN", .node = firstDay + "vip2", .text = "2배"},
          {.screen = "SIGN", .node = firstDay + "Image_37", .shown = true},
          {.screen = "SIGN", .node = firstDay + "Node_1/(placed)/Node/itemNum", .text = "30000"},
          // Four days are signed, and day 5 waits; the count works towards the gift of 5 days.
          {.screen = "SIGN", .node = firstDay + "gou", .shown = true},
          {.screen = "SIGN", .node = "panel/leiji/Text_1", .text = "4/30"},
          {.screen = "SIGN", .node = "panel/qiandao/Button_2/tishi", .shown = true},
          {.screen = "SIGN", .node = "panel/leiji/tb2/(placed)/Node/itemNum", .text = "50"},
          {.screen = "SIGN", .taps = {"panel/qiandao/Button_2"}, .opens = "ui/home/SignR"},
          {.screen = "SIGN",
           .taps = {"panel/qiandao/Button_2", ""},
           .node = "panel/qiandao/Button_2/tishi",
           .shown = false},
          {.screen = "SIGN", .taps = {"panel/qiandao/Button_2", ""}, .node = "panel/leiji/Text_1", .text = "5/30"},
          // Signing reaches the gift of five days, which is claimed once.
          {.screen = "SIGN", .node = "panel/leiji/Button_1", .shown = false},
          {.screen = "SIGN", .taps = {"panel/qiandao/Button_2", ""}, .node = "panel/leiji/Button_1", .shown = true},
          {.screen = "SIGN",
           .taps = {"panel/qiandao/Button_2", "", "panel/leiji/Button_1"},
           .opens = "ui/common/AcquireItems"},
          {.screen = "SIGN",
           .taps = {"panel/qiandao/Button_2", "", "panel/leiji/Button_1", "panel/Button_Confirm"},
           .node = "panel/leiji/Button_1",
           .shown = false},
          // Today's reward is taken once.
          {.screen = "SIGN", .taps = {"panel/qiandao/Button_2", "", "panel/qiandao/Button_2"}},
          // Day 5 gives 10, trebled from VIP 3, which the sample player has passed.
          {.screen = "SIGNR", .node = "panel/Image_41/num", .text = "10"},
          {.screen = "SIGNR", .node = "panel/Image_41/name", .text = "훈련 재료 상자"},
          {.screen = "SIGNR", .node = "panel/Image_41/icon/itemNum", .text = ""},
          {.screen = "SIGNR", .node = "panel/Image_56/name", .text = "훈련 재료 상자"},
          {.screen = "SIGNR", .node = "panel/Image_56/num", .text = "20"},
          {.screen = "SIGNR", .node = "panel/Image_56/k3", .shown = true},
          {.screen = "SIGNR", .node = "panel/Image_56/b4", .shown = false},
          {.screen = "SIGNR", .node = "panel/Image_56/k2/label", .text = "3"},
      });
  // Below the day's VIP level, the caption says from which level its extra can be had.
  preview.sample().player.vipExp = 0;
  test::play(*this, {
                        {.screen = "SIGNR", .node = "panel/Image_56/b3/label", .text = "3", .shown = true},
                        {.screen = "SIGNR", .node = "panel/Image_56/b1", .text = "미달성", .shown = true},
                        {.screen = "SIGNR", .node = "panel/Image_56/k2", .shown = false},
                    });
}

TEST_F(Profile, EachBankUseCostsTheNextPriceAndLeavesOneUseLess) {
  scene::Node& bank = preview.open("FUKUUI");
  const auto& prices = test::shipped(data::Config_GameData).fuku.coinCost;
  for (int used = 1; used <= 3; ++used) {
    tap(bank.at("panel/buy1"));
    preview.close(*preview.findOpen(preview.openLayouts().back()));
    EXPECT_EQ(test::textAt(bank, "panel/rest1"), std::to_string(60 - used));
    EXPECT_EQ(test::textAt(bank, "panel/price1"), std::to_string(prices[used]));
  }
  EXPECT_EQ(test::textAt(bank, "panel/rest2"), "25");
  EXPECT_EQ(preview.sample().player.gold, app::Sample{}.player.gold - prices[0] - prices[1] - prices[2]);
  EXPECT_EQ(preview.sample().player.silver, 500000 + 3 * 5900);
  EXPECT_EQ(test::textAt(bank, "node_top/bg_top/Image_money_bg/lbl_money"), std::to_string(500000 + 3 * 5900));
  EXPECT_EQ(test::textAt(bank, "node_top/bg_top/Image_gold_bg/lbl_gold"), std::to_string(preview.sample().player.gold));
  // The uses stay taken when the bank opens again.
  preview.close(bank);
  EXPECT_EQ(test::textAt(preview.open("FUKUUI"), "panel/rest1"), "57");
}

// On the bank's double-drop day, Thursday, both cards wear their double badges and a use brings twice what the level
// gives, as the card says; on another day neither badge shows.
TEST_F(Profile, TheBanksDoubleDayDoublesAUseAndShowsItsBadges) {
  for (const auto& [day, times] : {std::pair{4, 2}, std::pair{2, 1}}) {
    SCOPED_TRACE(day);
    preview.sample() = app::Sample{};
    preview.sample().events.dayOfWeek = day;
    scene::Node& bank = preview.open("FUKUUI");
    EXPECT_EQ(bank.at("panel/Image_CoinDouble").visible, times == 2);
    EXPECT_EQ(bank.at("panel/Image_FoodDouble").visible, times == 2);
    EXPECT_EQ(test::textAt(bank, "panel/num1"), std::to_string(5900 * times));
    tap(bank.at("panel/buy1"));
    EXPECT_EQ(preview.sample().player.silver, 500000 + 5900 * times);
    for (std::vector<std::string> open = preview.openLayouts(); !open.empty(); open.pop_back()) {
      preview.close(*preview.findOpen(open.back()));
    }
  }
}

// The fifth day pays ten of its item, three times that from VIP level 3.
TEST_F(Profile, SigningPaysTheDaysRewardAtThePlayersVipLevel) {
  constexpr int kFifthDaysItem = 60050;
  for (const auto& [vipExp, received] : {std::pair<std::int64_t, int>{0, 10}, {1'000'000'000, 30}}) {
    preview.sample() = app::Sample{};
    preview.sample().player.vipExp = vipExp;
    scene::Node& panel = preview.open("SIGN");
    tap(panel.at("panel/qiandao/Button_2"));
    tap(panel.at("panel/qiandao/Button_2"));
    EXPECT_EQ(preview.sample().items[kFifthDaysItem], received) << vipExp;
    for (std::vector<std::string> open = preview.openLayouts(); !open.empty(); open.pop_back()) {
      preview.close(*preview.findOpen(open.back()));
    }
  }
}

TEST_F(Profile, TheSignInStaysTakenWhenThePanelOpensAgain) {
  tap(preview.open("SIGN").at("panel/qiandao/Button_2"));
  for (std::vector<std::string> open = preview.openLayouts(); !open.empty(); open.pop_back()) {
    preview.close(*preview.findOpen(open.back()));
  }
  scene::Node& panel = preview.open("SIGN");
  EXPECT_EQ(test::textAt(panel, "panel/leiji/Text_1"), "5/30");
  EXPECT_FALSE(panel.at("panel/qiandao/Button_2/tishi").visible);
  tap(panel.at("panel/qiandao/Button_2"));
  EXPECT_EQ(screen(), "ui/home/Sign");
}

TEST_F(Profile, ARenameIsCheckedLikeANewNameAndPaidInGold) {
  scene::Node& profile = preview.open("PLAYERINFOUI");
  tap(profile.at("panel/PlayerInfo_Node/ChangeName_Button"));
  tap("panel/Button_1");
  EXPECT_EQ(test::textAt(top(), "panel/Desc"), "제독명을 입력해 주세요!");
  tap(top().at("panel/Button_1"));
  enter("panel/mingziField", "바다늑대");
  tap("panel/Button_1");
  EXPECT_EQ(screen(), "ui/PlayerInfo/PlayerInfoUI");
  EXPECT_EQ(test::textAt(profile, "panel/PlayerInfo_Node/Name_Text"), "바다늑대");
  EXPECT_EQ(preview.sample().player.gold, app::Sample{}.player.gold - 1000);
}

TEST_F(Profile, ARenameWithoutTheGoldForItLeadsToRecharge) {
  preview.sample().player.gold = 999;
  preview.open("CHANGENAME");
  enter("panel/mingziField", "바다늑대");
  tap("panel/Button_1");
  EXPECT_EQ(screen(), "ui/home/VipAndPay");
  EXPECT_EQ(preview.sample().player.name, app::Sample{}.player.name);
  EXPECT_EQ(preview.sample().player.gold, 999);
}

// A code is sent once typed; an empty one, or one that the gift word list refuses, stays in the popup for the player
// to mend, and a notice says why.
TEST_F(Profile, ACouponIsSentOnlyOnceTypedAndARefusalSaysWhy) {
  const auto notice = [this] {
    scene::Node* shown = preview.findOpen("ui/common/FloatMessage");
    return shown ? test::textAt(*shown, "TxtMsg") : std::string();
  };
  const std::pair<const char*, const char*> refused[] = {
      {"", "쿠폰 코드를 입력해 주세요."},
      {"   ", "쿠폰 코드를 입력해 주세요."},
      {"ab c", "쿠폰 코드에 사용할 수 없는 문자가 있습니다."},
      {" SEA2026", "쿠폰 코드에 사용할 수 없는 문자가 있습니다."},
      {"SEA|2026", "쿠폰 코드에 사용할 수 없는 문자가 있습니다."},
      {"SEA,2026", "쿠폰 코드에 사용할 수 없는 문자가 있습니다."},
  };
  for (const auto& [code, words] : refused) {
    preview.open("GIFT");
    if (*code) enter("panel/codeField", code);
    tap("panel/Button_1");
    EXPECT_EQ(notice(), words) << '"' << code << '"';
    ASSERT_NE(preview.findOpen("ui/PlayerInfo/Gift"), nullptr) << code;
    EXPECT_EQ(preview.findOpen("ui/PlayerInfo/Gift")->at<scene::TextField>("panel/codeField").text, code);
    for (std::vector<std::string> open = preview.openLayouts(); !open.empty(); open.pop_back()) {
      preview.close(*preview.findOpen(open.back()));
    }
  }
  preview.open("GIFT");
  enter("panel/codeField", "SEA2026");
  tap("panel/Button_1");
  EXPECT_EQ(preview.findOpen("ui/PlayerInfo/Gift"), nullptr);
  EXPECT_EQ(notice(), "");
}

TEST_F(Profile, TheBankTakesNoUseWithoutTheGoldForIt) {
  preview.sample().player.gold = 4;
  scene::Node& bank = preview.open("FUKUUI");
  tap(bank.at("panel/buy1"));
  EXPECT_EQ(preview.openLayouts().back(), "ui/home/VipAndPay");
  EXPECT_EQ(test::textAt(bank, "panel/rest1"), "60");
  EXPECT_EQ(preview.sample().player.gold, 4);
}

TEST_F(Profile, TheBankSaysSoOnceTheDaysUsesAreTaken) {
  preview.sample().bank.silverUses = 60;
  scene::Node& bank = preview.open("FUKUUI");
  tap(bank.at("panel/buy1"));
  EXPECT_EQ(test::textAt(top(), "panel/Desc"), "금일 구매 횟수를 모두 사용하였습니다.");
  EXPECT_EQ(test::textAt(bank, "panel/rest1"), "0");
  EXPECT_EQ(preview.sample().player.gold, app::Sample{}.player.gold);
  EXPECT_EQ(preview.sample().player.silver, app::Sample{}.player.silver);
}

// The bank opens from level 5 and the thirty-day sign-in from level 6, from every command that leads to them; below,
// the command says at which level.
TEST_F(Profile, TheBankAndTheSignInOpenAtTheirLevels) {
  preview.sample().player.level = 5;
  test::play(*this, {{"ui/common/NodeTop", {"bg_top/Image_money_bg/b3"}, "ui/PlayerInfo/FuKuUI"}});
  // The sign-in's entry lies down the activity centre's column, below its pages, which below level 6 are the
  // recharge offers' three.
  const auto signIn = [this] {
    scene::Node& centre = preview.open("ACTIVITYUI");
    centre.at<scene::ScrollNode>("Image_172/column").scrollTo(512);
    tap(centre.at("Image_172/column/SIGN/Button"));
  };
  signIn();
  EXPECT_EQ(test::textAt(top(), "TxtMsg"), "출석 Lv6 오픈");
  preview.sample().player.level = 6;
  preview.advance(5);
  signIn();
  EXPECT_EQ(screen(), "ui/home/Sign");

  preview.sample().player.level = 4;
  constexpr const char* kToast = "ui/common/FloatMessage";
  test::playApart(*this, {
                             {"ui/common/NodeTop", {"bg_top/Image_money_bg/b3"}, kToast, "TxtMsg", "은행 Lv5 오픈"},
                             {"ui/common/NodeTop", {"bg_top/Image_food_bg/b2"}, kToast, "TxtMsg", "은행 Lv5 오픈"},
                             {"ui/common/CommonBack", {"node_top/b1"}, kToast, "TxtMsg", "은행 Lv5 오픈"},
                             {"HUANGCHENGMAIN", {"node_top/b1"}, kToast, "TxtMsg", "은행 Lv5 오픈"},
                         });
}

TEST_F(Profile, TheConfirmedPortraitBecomesThePlayersImage) {
  scene::Node& profile = preview.open("PLAYERINFOUI");
  tap(profile.at("panel/HeadPic_Button"));
  scene::Node& choice = top();
  std::vector<scene::Node*> cells;
  for (const char* head : {"head_1", "head_2"}) cells.push_back(choice.search(head)->find("cell"));
  ASSERT_TRUE(cells[0]->at("Image_Select").visible);
  // The portrait marked takes no press; another takes the mark, and then the first takes presses again.
  EXPECT_FALSE(cells[0]->at("Image_Bg").touch);
  tap(cells[1]->at("Image_Bg"));
  EXPECT_FALSE(cells[0]->at("Image_Select").visible);
  EXPECT_TRUE(cells[1]->at("Image_Select").visible);
  EXPECT_TRUE(cells[0]->at("Image_Bg").touch);
  EXPECT_FALSE(cells[1]->at("Image_Bg").touch);
  tap(choice.at("panel/Button_Confirm"));
  EXPECT_EQ(profile.at<scene::ImageNode>("panel/PlayerImage").texture.name, "heroHead2_1001.png");
  // The choice stays the player's: the profile opened again wears it, and the choice marks it.
  preview.close(profile);
  scene::Node& again = preview.open("PLAYERINFOUI");
  EXPECT_EQ(again.at<scene::ImageNode>("panel/PlayerImage").texture.name, "heroHead2_1001.png");
  tap(again.at("panel/HeadPic_Button"));
  EXPECT_FALSE(top().search("head_1")->find("cell")->at("Image_Select").visible);
  EXPECT_TRUE(top().search("head_2")->find("cell")->at("Image_Select").visible);
}

// The choice offers a new player's head and the head of each captain held, four to a page; the last page's slots past
// them stay empty.
TEST_F(Profile, ThePortraitChoiceOffersTheHeadsOfTheCaptainsHeld) {
  const auto headsShown = [this] {
    std::vector<std::string> heads;
    scene::walk(top().at("panel/PageView_Portrait"), [&](scene::Node& node) {
      if (node.name == "Image_Portrait") heads.push_back(node.as<scene::ImageNode>()->texture.name);
    });
    return heads;
  };
  preview.open("ui/PlayerInfo/PlayerPortrait");
  EXPECT_THAT(headsShown(),
              ElementsAre("heroHead2_1000.png", "heroHead2_1001.png", "heroHead2_1004.png", "heroHead2_1005.png"));
  EXPECT_EQ(top().at("panel/PageView_Portrait").children().size(), 1U);

  app::Sample::HeldCaptain fifth;
  fifth.id = 1002;
  preview.sample().otherCaptains.push_back(fifth);
  preview.open("ui/PlayerInfo/PlayerPortrait");
  EXPECT_EQ(headsShown().size(), 5U);
  scene::Node& second = *top().at("panel/PageView_Portrait").children()[1];
  EXPECT_NE(second.search("head_1")->find("cell"), nullptr);
  EXPECT_EQ(second.search("head_2")->find("cell"), nullptr);
}

// The hint to collect captain cards stands while a captain is not held, and goes once every captain is: at the sample
// and the beginning it shows, at the end it does not.
TEST(PortraitChoice, TheCollectingHintShowsWhileACaptainIsNotHeld) {
  for (const auto& [state, shown] : {std::pair{test::State::beginning, true}, std::pair{test::State::sample, true},
                                     std::pair{test::State::end, false}}) {
    test::Player player(state);
    EXPECT_EQ(player.preview.open("ui/PlayerInfo/PlayerPortrait").at("panel/Text_11").visible, shown)
        << test::nameOf(state);
  }
}

/// A player at the shipped tables with one setting switched on.
class WithSetting {
 public:
  explicit WithSetting(const std::string& setting) {
    folder_.copyShippedData();
    folder_.replace("Config_Sys.json", "\"" + setting + "\": 0", "\"" + setting + "\": 1");
    data::startUp(tables_);
  }
  test::Player& player() { return player_; }

 private:
  test::TempFolder folder_;
  data::Tables tables_{folder_.path()};
  test::Player player_{tables_};
};

// With the privilege card's switch off, the crown that offers it goes, and no road opens the card.
TEST(ProfileSettings, ThePrivilegeCardGoesWhileItsSwitchIsOff) {
  test::TempFolder folder;
  folder.copyShippedData();
  folder.replace("Config_GameData.json", R"("tequanka": 1)", R"("tequanka": 0)");
  data::Tables tables(folder.path());
  data::startUp(tables);
  test::Player player(tables);
  scene::Node& profile = player.preview.open("PLAYERINFOUI");
  EXPECT_FALSE(profile.at("panel/Button_PrivilegeCard").visible);
  EXPECT_FALSE(mayOpen(player.preview, "PRIVILEGECARD"));
  EXPECT_TRUE(mayOpen(player.preview, "VIPANDPAY"));
}

TEST(ProfileSettings, TheCouponButtonGoesWhileAStoreReviewsTheGame) {
  WithSetting reviewed("shieldForCheck");
  scene::Node& page = reviewed.player().preview.open("ui/PlayerInfo/PlayerInfoNode1");
  EXPECT_FALSE(page.at("Gift_Button").visible);
  EXPECT_TRUE(page.at("Button_Tequan").visible);
}

TEST(ProfileSettings, EveryWayToRechargeGoesWhileRechargeIsWithheld) {
  WithSetting withheld("shieldForCharge");
  app::Preview& preview = withheld.player().preview;
  EXPECT_FALSE(preview.open("ui/PlayerInfo/PlayerInfoNode1").at("Button_Tequan").visible);
  EXPECT_FALSE(preview.open("PLAYERINFOUI").at("panel/Button_PrivilegeCard").visible);
  scene::Node& contest = preview.open("HUANGCHENGMAIN");
  EXPECT_FALSE(contest.at("node_top/Button_Vip").visible || contest.at("node_top/b3").visible);
  EXPECT_TRUE(contest.at("node_top/b1").visible);
  EXPECT_TRUE(preview.open("ui/PlayerInfo/PlayerInfoNode1").at("Gift_Button").visible);
  EXPECT_FALSE(preview.open("ui/activity/ActivityItemDetail_copy").at("Button_1").visible);

  // The activity centre's recharge activities leave its column, and the rest close up.
  scene::Node& column = preview.open("ACTIVITYUI").at("Image_172/column");
  for (const char* recharge : {"Activity1", "Activity5", "Activity4", "FIRSTCHARGE", "EVERYDAYRECHARGED"}) {
    EXPECT_FALSE(column.at(recharge).visible) << recharge;
  }
  EXPECT_TRUE(column.at("GAMEFORACTIVITY").visible);
  EXPECT_EQ(column.at("GAMEFORACTIVITY").position.y, column.at("Activity1").position.y);

  // A spend short of gold offers no recharge.
  preview.sample().player.gold = 0;
  preview.open("ui/PlayerInfo/FuKuUI");
  EXPECT_FALSE(spendsGold(preview, 1));
  EXPECT_EQ(preview.openLayouts().back(), "ui/PlayerInfo/FuKuUI");
}

TEST(ProfileTables, TheBankKeepsItsPlaceholdersWithoutVipLevels) {
  test::TempFolder folder;
  folder.copyShippedData();
  folder.write("Config_Vip.json", "[]");
  data::Tables tables{folder.path()};
  data::startUp(tables);
  test::Player player{tables};
  scene::Node& bank = player.preview.open("FUKUUI");
  player.tap(bank.at("panel/buy1"));
  EXPECT_EQ(test::textAt(bank, "panel/rest1"),
            test::textAt(*layout::layouts().create("ui/PlayerInfo/FuKuUI"), "panel/rest1"));
  EXPECT_THAT(player.preview.openLayouts(), ElementsAre("ui/PlayerInfo/FuKuUI"));
}

TEST_F(Profile, ASoundButtonSwitchesItsChannelOnAndOff) {
  preview.open("ui/PlayerInfo/PlayerInfoNode2");
  // Each switch fills the page again from the settings: its nodes are looked up afresh after it.
  const auto music = [this]() -> scene::ButtonNode& { return top().at<scene::ButtonNode>("Music_Button"); };
  tap(music());
  EXPECT_TRUE(music().lit);
  tap(music());
  EXPECT_FALSE(music().lit);
  EXPECT_FALSE(top().at<scene::ButtonNode>("MusicEffect_Button").lit);
}

// Each tap on the power-saving box turns the mode over and its tick with it, whether the tap comes through the window,
// which turns the tick first, or straight to the box's action.
TEST_F(Profile, ThePowerSavingBoxTurnsTheModeOverAtEachTap) {
  preview.open("ui/PlayerInfo/PlayerInfoNode2");
  const bool at = preview.sample().settings.powerSaving;
  tap("button");
  EXPECT_EQ(preview.sample().settings.powerSaving, !at);
  EXPECT_EQ(top().at<scene::CheckBoxNode>("button").selected, !at);
  const std::function<void()> action = top().at("button").onTap;
  action();
  EXPECT_EQ(preview.sample().settings.powerSaving, at);
  EXPECT_EQ(top().at<scene::CheckBoxNode>("button").selected, at);
}

// The settings page shows the settings as they were left, not the template's full volume and ticked box.
TEST_F(Profile, TheSettingsPageKeepsWhatWasChangedOnIt) {
  preview.open("ui/PlayerInfo/PlayerInfoNode2");
  tap(top().at("Slider_2"), {0.3, 0.5});
  tap("MusicEffect_Button");
  tap("button");
  const double volume = preview.sample().settings.musicVolume;
  EXPECT_NEAR(volume, 30, 10);
  preview.close(top());

  scene::Node& again = preview.open("ui/PlayerInfo/PlayerInfoNode2");
  EXPECT_EQ(again.at<scene::SliderNode>("Slider_2").percent, volume);
  EXPECT_EQ(again.at<scene::SliderNode>("Slider_3").percent, 100);
  EXPECT_TRUE(again.at<scene::ButtonNode>("MusicEffect_Button").lit);
  EXPECT_FALSE(again.at<scene::ButtonNode>("Music_Button").lit);
  EXPECT_FALSE(again.at<scene::CheckBoxNode>("button").selected);
}

}  // namespace
}  // namespace keel::app
