#include "data/economy/activities.h"

#include <fmt/core.h>

#include <map>

#include "app/filling/rewards.h"
#include "app/wiring/shared.h"
#include "data/captain/heroes.h"
#include "data/config/game_data.h"
#include "data/config/items.h"
#include "data/economy/count_ladders.h"
#include "data/economy/quests.h"
#include "data/economy/recharge_rewards.h"
#include "data/economy/sign_in.h"
#include "data/economy/timed_events.h"
#include "data/startup.h"
#include "data/world/adventure_book.h"
#include "data/world/instances.h"
#include "data/world/level_battles.h"
#include "platform/scene/scrolling.h"
#include "support/fixtures.h"
#include "support/player.h"

namespace keel::app {
namespace {

using ActivityCentre = test::Playing;

TEST_F(ActivityCentre, EveryScreenAndPageThatTheTablesNameCanBeShown) {
  std::vector<std::string> named;
  for (const data::Activity& activity : test::shipped(data::Config_Activity)) {
    if (const auto key = activityScreenKey(activity)) named.push_back(*key);
    if (const auto page = activityPagePath(activity)) named.push_back(*page);
  }
  for (const data::GoalEvent& event : test::shipped(data::Config_FunctionalActivities)) named.push_back(event.uiName);

  EXPECT_THAT(named, testing::IsSupersetOf({"SHUANGBEI", "FUNCTIONACTIVITYUI2", "ui/activity/ActivityOnepiece"}));
  for (const std::string& screen : named) EXPECT_NO_THROW(preview.open(screen)) << screen;
}

// The column scrolls, and the content panel covers part of it.
// Rows whose rewards no table gives show no reward: the online time's tiers, the national login's days and the merge's
// recharge tiers are the server's.
// Once every gift of the days counted is claimed, the last stands claimed: its button greys rather than taking taps
// that do nothing.
TEST_F(ActivityCentre, TheLastLuxuryGiftStandsClaimedOnceAllAre) {
  int last = 0;
  for (const data::OneTimeGift& gift : test::shipped(data::Config_ExtraLuxurySign)) {
    preview.sample().events.claimed.insert({"Config_ExtraLuxurySign", gift.id});
    last = gift.id;
  }
  ASSERT_NE(last, 0);
  scene::Node& page = preview.open("ui/activity/Sign");
  EXPECT_FALSE(page.at<scene::ButtonNode>("leiji/Button_1").enabled);
  EXPECT_EQ(rowsOf(page.at("leiji/tb2")).size(), test::shipped(data::Config_ExtraLuxurySign).at(last).rewards->size());
}

// At the end every cumulative gift stands claimed, and the days counted reach the last of them: the grid's round is
// signed to its last day. The days run in rounds of thirty while the count runs on: one day past the round marks the
// round's first day alone. The drinking contest's rounds and the war god's bouts reach their last steps likewise.
TEST(LuxurySignIn, TheEndsDaysReachEveryGiftClaimed) {
  test::Player end(test::State::end);
  const int last = test::shipped(data::Config_ExtraLuxurySign).keys().back();
  scene::Node& page = end.preview.open("ui/activity/Sign");
  EXPECT_EQ(test::textAt(page, "leiji/Text_1"), std::to_string(last) + "/30");
  for (scene::Node* cell : rowsOf(page.at("qiandao/ScrollView"))) EXPECT_TRUE(cell->at("gou").visible);
  const Sample& sample = end.preview.sample();
  for (const data::GroupedCountStep& step : test::shipped(data::Config_Doujiu))
    EXPECT_GE(sample.events.drinkingRounds, step.times);
  for (const data::CountStep& step : test::shipped(data::Config_Junshen))
    EXPECT_GE(sample.events.warGodBouts, step.times);

  test::Player past;
  past.preview.sample().events.luxuryDays = 30;
  scene::Node& round = past.preview.open("ui/activity/Sign");
  EXPECT_EQ(test::textAt(round, "leiji/Text_1"), "31/30");
  const std::vector<scene::Node*> cells = rowsOf(round.at("qiandao/ScrollView"));
  ASSERT_EQ(cells.size(), 30U);
  EXPECT_TRUE(cells[0]->at("gou").visible);
  EXPECT_FALSE(cells[1]->at("gou").visible);
}

// With no gift left in its table, the cumulative claim stands grey and a tap on it pays nothing.
TEST(LuxurySignIn, WithNoGiftTheClaimStandsGrey) {
  test::TempFolder folder;
  folder.copyShippedData();
  folder.write("Config_ExtraLuxurySign.json", "[]\n");
  data::Tables tables{folder.path()};
  data::startUp(tables);
  test::Player player{tables};
  scene::Node& page = player.preview.open("ui/activity/Sign");
  auto& button = page.at<scene::ButtonNode>("leiji/Button_1");
  EXPECT_FALSE(button.enabled);
  EXPECT_TRUE(rowsOf(page.at("leiji/tb2")).empty());
  const auto claimed = player.preview.sample().events.claimed;
  player.tap(button);
  EXPECT_EQ(player.preview.sample().events.claimed, claimed);
}

TEST_F(ActivityCentre, RowsWhoseRewardsAreTheServersShowNone) {
  scene::Node& shown = preview.open("ui/activity/ActivityItemDetail_copy");
  for (int n = 1; n <= 4; ++n) EXPECT_FALSE(shown.at("node" + std::to_string(n)).visible) << n;
}

// A login day's row opened by itself is the login page's first day, with its rewards and its claim.
TEST_F(ActivityCentre, ALoginDaysRowAloneIsTheFirstDay) {
  const data::SevenLoginDay& first = *preview.tables().load(data::Config_SevenLogin).begin();
  scene::Node& page = preview.open("ui/activity/SevenDayLogin");
  const std::string looks = test::looksOf(*page.at("ListView").children().front()->children().front());
  preview.close(top());
  scene::Node& row = preview.open("ui/activity/SevenDayDetail");
  EXPECT_EQ(test::looksOf(row), looks);
  ASSERT_TRUE(row.at<scene::ButtonNode>("Button_1").enabled);
  tap(row.at("Button_1"));
  EXPECT_TRUE(claimed(preview, "Config_SevenLogin", first.id));
}

// The national login's days are the login table's: a day reached claims its rewards there once, and the activity
// centre's page shows it claimed.
TEST_F(ActivityCentre, TheNationalLoginClaimsTheLoginTablesDays) {
  const data::SevenLoginDay& first = *preview.tables().load(data::Config_SevenLogin).begin();
  ASSERT_GE(preview.sample().events.loginDays, first.id);
  const auto daysIn = [](scene::Node& list) {
    std::vector<scene::Node*> days;
    for (const auto& line : list.children()) {
      for (const auto& row : line->children()) days.push_back(row.get());
    }
    return days;
  };
  scene::Node& popup = preview.open("SEVENDAYUI");
  const std::vector<scene::Node*> days = daysIn(popup.at("panel/ListView"));
  ASSERT_EQ(days.size(), preview.tables().load(data::Config_SevenLogin).size());
  EXPECT_TRUE(days.front()->at("node1").visible);
  auto& claim = days.front()->at<scene::ButtonNode>("Button_1");
  ASSERT_TRUE(claim.enabled);
  const std::int64_t gold = preview.sample().player.gold;
  tap(claim);
  EXPECT_TRUE(claimed(preview, "Config_SevenLogin", first.id));
  EXPECT_NE(preview.sample().player.gold, gold);
  EXPECT_FALSE(daysIn(preview.open("ui/activity/SevenDayLogin").at("ListView"))
                   .front()
                   ->at<scene::ButtonNode>("Button_1")
                   .enabled);
}

// Below the login event's level neither of its popups opens from the activity centre, nor pays.
TEST(ActivityCentreGates, TheLoginPopupsWaitForTheLoginEventsLevel) {
  data::Tables tables{test::dataFolder()};
  data::startUp(tables);
  test::Player player{tables};
  tables.edit(data::Config_GameData).newBie.openLvs.at("loginReward").lv = player.preview.sample().player.level + 1;
  const Sample before = player.preview.sample();
  for (const char* entry : {"SEVENDAYUI", "SEVENDAYMASSREWARD"}) {
    SCOPED_TRACE(entry);
    scene::Node& centre = player.preview.open("ACTIVITYUI");
    player.tap(centre.at(std::string("Image_172/column/") + entry + "/Button"));
    EXPECT_EQ(player.preview.findOpen(player.preview.layoutOf(entry)), nullptr);
    EXPECT_FALSE(centre.at(std::string("Image_172/column/") + entry + "/tishi").visible);
  }
  EXPECT_EQ(player.preview.sample(), before);
}

// The online rewards list every tier with its minutes and rewards; a tier that today's time online reaches is claimed
// once, and the popup opened again shows it claimed. Opened alone, a tier row is the first tier.
TEST_F(ActivityCentre, OnlineTiersPayOnceTodaysTimeReachesThem) {
  const auto& tiers = data::onlineTiers();
  ASSERT_EQ(tiers.size(), 3U);
  preview.sample().events.onlineMinutes = tiers[1].minutes;
  const auto rowsShown = [this] {
    std::vector<scene::Node*> found;
    for (const auto& block : top().at("Image_224/tiers").children()) {
      for (const auto& row : block->children()) found.push_back(row.get());
    }
    return found;
  };
  preview.open("ui/activity/OnlineReward");
  std::vector<scene::Node*> rows = rowsShown();
  ASSERT_EQ(rows.size(), tiers.size());
  for (std::size_t at = 0; at < tiers.size(); ++at) {
    EXPECT_EQ(test::textAt(*rows[at], "Text_1"), std::to_string(tiers[at].minutes));
    for (std::size_t n = 1; n <= 4; ++n) {
      EXPECT_EQ(rows[at]->at("node" + std::to_string(n)).visible, n <= tiers[at].rewards.size()) << at << " " << n;
    }
    EXPECT_EQ(rows[at]->at<scene::ButtonNode>("Button_1").enabled, at < 2) << at;
  }
  const std::int64_t silver = preview.sample().player.silver;
  tap(rows[0]->at("Button_1"));
  EXPECT_EQ(preview.sample().player.silver, silver + tiers[0].rewards.front().count);
  while (preview.openLayouts().size() > 1 && preview.openLayouts().back() != "ui/activity/OnlineReward") {
    preview.close(top());
  }
  tap(rowsShown()[0]->at("Button_1"));
  EXPECT_EQ(preview.sample().player.silver, silver + tiers[0].rewards.front().count);
  // A tier past today's time online claims nothing.
  tap(rowsShown()[2]->at("Button_1"));
  EXPECT_FALSE(preview.sample().events.claimed.contains({"onlineTiers", tiers[2].minutes}));
  EXPECT_FALSE(rowsShown()[0]->at<scene::ButtonNode>("Button_1").enabled);
  EXPECT_EQ(test::textAt(preview.open("ui/activity/OnlineRewardDetail"), "Text_1"), std::to_string(tiers[0].minutes));
}

// A daily recharge tier shows every reward that its claim pays, on the row's four anchors: a tier of four shows four
// and pays four. The event's time is its cycle's length. Its button has one face, so a tier not reached stands dimmed,
// one reached waits in its own colours, and one claimed is greyed and titled done; a tier that pays more than four is
// refused with the line that `check` gives it.
TEST(DailyRecharge, ATierShowsEveryRewardAndItsState) {
  data::Tables tables{test::dataFolder()};
  data::startUp(tables);
  tables.load(data::Config_DailyreCharge);
  data::RechargeTier& first = tables.edit(data::Config_DailyreCharge).at(1);
  first.reward = data::RewardSpec("3_30014_200000,3_30001_20,1_1_50,3_30013_7");
  test::Player player{tables};
  player.preview.sample().events.rechargedToday = first.needMoney;
  const auto rowsShown = [&player] {
    std::vector<scene::Node*> found;
    for (const auto& block : player.top().at("Image_224/tiers").children()) {
      for (const auto& row : block->children()) found.push_back(row.get());
    }
    return found;
  };
  scene::Node& popup = player.preview.open("EVERYDAYRECHARGED");
  EXPECT_EQ(test::textAt(popup, "Text_time"), "3일간");
  std::vector<scene::Node*> rows = rowsShown();
  ASSERT_GE(rows.size(), 2U);
  for (std::size_t n = 1; n <= 4; ++n) EXPECT_TRUE(rows[0]->at("node" + std::to_string(n)).visible) << n;
  EXPECT_EQ(rows[0]->at("node4").search("itemNum")->as<scene::TextNode>()->text, "7");
  EXPECT_EQ(test::boxLook(rows[0]->at<scene::ButtonNode>("Button_1")), "waiting");
  EXPECT_EQ(test::boxLook(rows[1]->at<scene::ButtonNode>("Button_1")), "unreached");
  const std::int64_t experience = player.preview.sample().items[30013];
  player.tap(rows[0]->at("Button_1"));
  ASSERT_EQ(player.screen(), "ui/common/AcquireItems");
  EXPECT_EQ(player.top().at("panel/Image_Content/slots").children().size(), 4U);
  EXPECT_EQ(player.preview.sample().items[30013], experience + 7);
  player.preview.close(player.top());
  const auto& claimedButton = rowsShown()[0]->at<scene::ButtonNode>("Button_1");
  EXPECT_EQ(test::boxLook(claimedButton), "taken");
  EXPECT_EQ(claimedButton.title, "완료");
  EXPECT_EQ(rowsShown()[1]->at<scene::ButtonNode>("Button_1").title, "수령");
  player.preview.close(player.top());

  first.reward = data::RewardSpec("3_30014_200000,3_30001_20,1_1_50,3_30013_7,3_30013_8");
  try {
    player.preview.open("EVERYDAYRECHARGED");
    ADD_FAILURE() << "five rewards shown";
  } catch (const data::TableFailed& error) {
    EXPECT_EQ(std::string(error.what()),
              tables.fileOf(data::Config_DailyreCharge) +
                  ": row 1: reward: the list holds 5 entries, and the screen that shows it has 4 places");
  }
}

// The marker under a reward popup's rows shows only while rows lie below the list's view: not when all fit, and not
// once the list is dragged to its end.
TEST_F(ActivityCentre, TheMarkerOfMoreRowsShowsOnlyWhileRowsLieBelow) {
  scene::Node& online = preview.open("ONLINEREWARD");
  ASSERT_EQ(online.at<scene::ScrollNode>("Image_224/tiers").range(), 0);
  EXPECT_FALSE(online.at("Image_225").visible);
  preview.close(online);

  scene::Node& days = preview.open("SEVENDAYMASSREWARD");
  auto& list = days.at<scene::ScrollNode>("Image_224/days");
  ASSERT_GT(list.range(), 0);
  EXPECT_TRUE(days.at("Image_225").visible);
  list.scrollTo(list.range());
  preview.advance(0);
  EXPECT_FALSE(days.at("Image_225").visible);
  list.scrollTo(0);
  preview.advance(0);
  EXPECT_TRUE(days.at("Image_225").visible);
  preview.close(days);

  // The nine places of the kill ranking fit in its area, which does not scroll.
  EXPECT_FALSE(preview.open("ui/activity/RankRedBag").at("Image_1465").visible);
}

TEST_F(ActivityCentre, ATapOnAnEntrysIconReachesThatEntry) {
  scene::Node& centre = preview.open("ACTIVITYUI");
  auto& column = centre.at<scene::ScrollNode>("Image_172/column");
  int pages = 0, screens = 0, closed = 0;
  for (const auto& entry : column.children()) {
    SCOPED_TRACE(entry->name);
    column.scrollTo(column.innerSize.height - entry->position.y - column.size->height / 2);
    tap(entry->at("Button/Image_4"));
    if (preview.openLayouts().size() == 1) {
      EXPECT_TRUE(entry->at("Button/Image_1").visible && !entry->at("Button/Image_4").visible);
      EXPECT_EQ(centre.at("panel/commonpos").children().size(), 1U);
      ++pages;
    } else if (screen() == "ui/common/FloatMessage") {
      // An activity above the sample player's level says at which level it opens.
      EXPECT_THAT(test::textAt(top(), "TxtMsg"), testing::EndsWith("오픈"));
      preview.close(top());
      ++closed;
    } else {
      ASSERT_EQ(preview.openLayouts().back(), preview.layoutOf(entry->name));
      preview.close(*preview.findOpen(preview.openLayouts().back()));
      ++screens;
    }
  }
  EXPECT_TRUE(pages > 0 && screens > 0 && closed > 0);
}

// An activity's screen whose art has no title picture is titled in the words of its entry in the centre's column.
TEST_F(ActivityCentre, ScreensWithoutTitleArtAreTitledByTheirEntries) {
  scene::Node& column = preview.open("ACTIVITYUI").at("Image_172/column");
  for (const char* key : {"HEFU", "MINGJIANG", "TREASUREHOUSE", "CAOCHUANJIEJIANMAINPANEL"}) {
    const std::string words = test::textAt(column, std::string(key) + "/Button/label");
    scene::Node& plate = preview.open(key).at("node_top/bg_top/Image_name_bg");
    EXPECT_FALSE(plate.at("Image_name").visible) << key;
    EXPECT_EQ(test::textAt(plate, "title"), words) << key;
  }
}

// An entry that the activity list names takes that row's name and shows from its level, with the limited tag while
// the row runs for a number of days; the centre is titled with the main menu's word.
TEST_F(ActivityCentre, TheActivityListNamesItsEntriesAndOpensThemAtTheirLevels) {
  scene::Node& centre = preview.open("ACTIVITYUI");
  EXPECT_EQ(centre.at<scene::ImageNode>("node_top/bg_top/Image_name_bg/Image_name").texture.name,
            "artText_activity.png");
  scene::Node& column = centre.at("Image_172/column");
  EXPECT_EQ(test::textAt(column, "SHUANGBEI/Button/label"), test::shipped(data::Config_Activity).at(4).name);
  EXPECT_TRUE(column.at("ActivityOnepiece/xianshi").visible);
  EXPECT_FALSE(column.at("SevenDayLogin/xianshi").visible);
  const double top = column.at("ActivityOnepiece").position.y;
  preview.close(centre);
  // Below the treasure island's level 6, the login reward's 6, the sign-in's 6 and the double drop's 10, they leave
  // the column and the rest close up; the centre opens on the first page left.
  preview.sample().player.level = 5;
  scene::Node& lower = preview.open("ACTIVITYUI").at("Image_172/column");
  EXPECT_FALSE(lower.at("ActivityOnepiece").visible);
  EXPECT_FALSE(lower.at("SevenDayLogin").visible);
  EXPECT_FALSE(lower.at("Sign").visible);
  EXPECT_FALSE(lower.at("SHUANGBEI").visible);
  EXPECT_EQ(lower.at("Activity1").position.y, top);
  EXPECT_TRUE(lower.at("Activity1/Button/Image_1").visible);
}

// An entry's red dot shows while its activity has something to claim, by the rule that its own screen claims by, and
// goes once that is claimed; an activity whose steps are the server's shows none.
TEST_F(ActivityCentre, TheColumnMarksTheActivitiesWithSomethingToClaim) {
  const std::string island = "Image_172/column/ActivityOnepiece/tishi";
  test::play(*this, {
                        {"ACTIVITYUI", {}, {}, island, {}, true},
                        {"ACTIVITYUI", {}, {}, "Image_172/column/SevenDayLogin/tishi", {}, true},
                        {"ACTIVITYUI", {}, {}, "Image_172/column/TIMEFOOD/tishi", {}, true},
                        {"ACTIVITYUI", {}, {}, "Image_172/column/Sign/tishi", {}, true},
                        {"ACTIVITYUI", {}, {}, "Image_172/column/TREASUREHOUSE/tishi", {}, true},
                        {"ACTIVITYUI", {}, {}, "Image_172/column/THREEDAYDES/tishi", {}, false},
                        {"ACTIVITYUI", {}, {}, "Image_172/column/SHUANGBEI/tishi", {}, false},
                        // Below the adventure book's level nothing waits in it.
                        {"ACTIVITYUI", {}, {}, "Image_172/column/SHENJIANG/tishi", {}, false},
                        {"TIMEFOOD", {"panel/Button_12"}, "ui/common/AcquireItems"},
                        {"ACTIVITYUI", {}, {}, "Image_172/column/TIMEFOOD/tishi", {}, false},
                        // The luxury sign-in's three days counted reach the first three gifts, claimed in turn.
                        {"ui/activity/Sign", {"leiji/Button_1"}, "ui/common/AcquireItems"},
                        {"ui/activity/Sign", {"leiji/Button_1"}, "ui/common/AcquireItems"},
                        {"ACTIVITYUI", {}, {}, "Image_172/column/Sign/tishi", {}, true},
                        {"ui/activity/Sign", {"leiji/Button_1"}, "ui/common/AcquireItems"},
                        {"ACTIVITYUI", {}, {}, "Image_172/column/Sign/tishi", {}, false},
                    });
  // The island's one open box, taken on its page in the centre, leaves nothing there to claim.
  scene::Node& centre = preview.open("ACTIVITYUI");
  scene::Node* box = centre.at("panel/commonpos").search("box1");
  ASSERT_NE(box, nullptr);
  tap(*box);
  ASSERT_EQ(screen(), "ui/common/AcquireItems");
  EXPECT_FALSE(preview.findOpen("ui/activity/ActivityUI")->at(island).visible);
}

// The adventure book's entry marks a login day reached and not claimed once the book's level is reached, by the rule
// of the book's own login tab, and goes once the days reached are claimed.
TEST_F(ActivityCentre, TheAdventureBooksEntryMarksItsLoginDays) {
  preview.sample().player.level = test::shipped(data::Config_Shenjiang).begin()->needLv;
  const auto marks = [&] {
    const bool entry = preview.open("ACTIVITYUI").at("Image_172/column/SHENJIANG/tishi").visible;
    const bool tab = preview.open("ui/activity/ShenJiang").at("panel/tishi1").visible;
    while (!preview.openLayouts().empty()) preview.close(*preview.findOpen(preview.openLayouts().back()));
    return std::pair{entry, tab};
  };
  EXPECT_EQ(marks(), std::pair(true, true));
  // Each day's row claims that day; the book's rows stand in the blocks of its login list.
  for (std::size_t row = 0;; ++row) {
    scene::Node& list = preview.open("ui/activity/ShenJiang").at("panel/ListView1");
    std::vector<scene::Node*> rows;
    for (const auto& block : list.children()) {
      for (const auto& each : block->children()) rows.push_back(each.get());
    }
    if (row >= rows.size()) break;
    tap(rows[row]->at("goBtn1"));
    while (!preview.openLayouts().empty()) preview.close(*preview.findOpen(preview.openLayouts().back()));
  }
  EXPECT_EQ(marks(), std::pair(false, false));
}

// The treasure island runs for its first three days: on the fourth its page shows the ended notice, and another page,
// which runs, does not. Its days past, no window of it follows, and the notice says only that it has ended.
TEST_F(ActivityCentre, AnEndedActivityShowsTheEndedNotice) {
  const std::string login = "Image_172/column/SevenDayLogin/Button", isle = "Image_172/column/ActivityOnepiece/Button";
  test::play(*this, {{"ACTIVITYUI", {}, {}, "panel/shuoming", {}, false}});
  preview.sample().events.loginDays = 4;
  test::play(*this, {
                        {"ACTIVITYUI", {}, {}, "panel/shuoming", {}, true},
                        {"ACTIVITYUI", {login}, {}, "panel/shuoming", {}, false},
                        {"ACTIVITYUI", {login, isle}, {}, "panel/shuoming", {}, true},
                    });
  EXPECT_EQ(test::textAt(preview.open("ACTIVITYUI"), "panel/shuoming"), "이번 이벤트가 종료되었습니다.");
}

// An island that is not running, past its days or outside its hours, has nothing to claim: its entry carries no dot
// and its box neither glows nor pays, by the rule that its ended notice follows. Within its hours it pays again.
TEST(ActivityCentreEnded, AnEndedIslandNeitherMarksNorPays) {
  struct Case {
    const char* why;
    int day;
    int hour;
    const char* hours;  ///< The island's windows, or "" for none.
    bool runs;
  };
  const std::string dot = "Image_172/column/ActivityOnepiece/tishi";
  for (const Case& each : {Case{"past its days", 4, 10, "", false}, Case{"before its hours", 3, 10, "12,18", false},
                           Case{"within its hours", 3, 12, "12,18", true}}) {
    SCOPED_TRACE(each.why);
    data::Tables tables{test::dataFolder()};
    data::startUp(tables);
    tables.load(data::Config_Activity);
    if (*each.hours) {
      data::Activity& island = tables.edit(data::Config_Activity).at(1);
      island.openTime = data::IntList(each.hours);
      island.endTime = data::IntList("13,19");
    }
    test::Player player{tables};
    Sample& sample = player.preview.sample();
    sample.events.loginDays = each.day;
    sample.events.hourOfDay = each.hour;
    const int gold = sample.player.gold;
    scene::Node& centre = player.preview.open("ACTIVITYUI");
    EXPECT_EQ(centre.at("panel/shuoming").visible, !each.runs);
    EXPECT_EQ(centre.at(dot).visible, each.runs);
    scene::Node* box = centre.at("panel/commonpos").search("box1");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->at("BaseSprite_100044").visible, each.runs);
    player.tap(*box);
    EXPECT_EQ(player.screen(), each.runs ? "ui/common/AcquireItems" : "ui/activity/ActivityUI");
    EXPECT_EQ(sample.player.gold > gold, each.runs);
  }
}

// Once the player reaches the first stage's level and the formation's five captains each meet its three goals, the
// stage can be claimed, once. Three captains that meet them fill three of the five places: every row counts 3/5, and
// the claim stays shut.
TEST_F(ActivityCentre, TheCaptainGoalsOpenOnceTheWholeFormationMeetsThem) {
  Sample& sample = preview.sample();
  sample.player.level = sample.captain.level = 16;
  sample.captain.skillLevels.fill(16);
  sample.captain.rank = 2;
  for (Sample::HeldCaptain& held : sample.otherCaptains) held = {held.id, 16, held.star, 2, {16, 16, 16, 16}};
  test::play(*this, {
                        {"HERODES", {}, {}, "panel/pj1/process", "(3/5)"},
                        {"HERODES", {"panel/Button_37"}},
                        {"ACTIVITYUI", {}, {}, "Image_172/column/HERODES/tishi", {}, false},
                    });
  for (const int id : {1002, 1003}) sample.otherCaptains.push_back({id, 16, 1, 2, {16, 16, 16, 16}});
  test::play(*this, {
                        {"ACTIVITYUI", {}, {}, "Image_172/column/HERODES/tishi", {}, true},
                        {"HERODES", {}, {}, "panel/pj3/process", "(5/5)"},
                        {"HERODES", {}, {}, "panel/pj3/blue", {}, true},
                        {"HERODES", {"panel/Button_37"}, "ui/common/AcquireItems"},
                        {"HERODES", {"panel/Button_37"}},
                        {"ACTIVITYUI", {}, {}, "Image_172/column/HERODES/tishi", {}, false},
                    });
}

// A formation head goes to raising its own captain: the detail screen opens on the captain that the head shows.
TEST_F(ActivityCentre, ACaptainGoalsHeadOpensItsOwnCaptain) {
  const Sample& sample = preview.sample();
  for (std::size_t place = 0; place <= sample.otherCaptains.size(); ++place) {
    SCOPED_TRACE(place);
    scene::Node& goals = preview.open("HERODES");
    const std::string name = test::textAt(goals, "panel/h" + std::to_string(place + 1) + "/TxtName");
    tap(goals.at("panel/h" + std::to_string(place + 1) + "/Quality"));
    ASSERT_EQ(screen(), preview.layoutOf("HEROATTRIBUI"));
    EXPECT_EQ(sample.captainInView, place);
    EXPECT_EQ(test::shipped(data::Config_Hero).at(sample.viewedCaptain().id).name, name);
    preview.close(top());
    preview.close(goals);
  }
}

// A day's dot and a label's dot show while a goal under them waits to be claimed, and go once it is.
TEST_F(ActivityCentre, ThreeDayGoalsMarkTheDaysAndLabelsWithAGoalToClaim) {
  const std::string firstGoal = "panel/Image_477/goals/(placed)/Node/Button_1";
  test::play(*this, {{"THREEDAYDES", {}, {}, "panel/tishi1", {}, false},
                     {"THREEDAYDES", {}, {}, "panel/anniu1/tishi", {}, false}});
  // At level 16 the first day's first goal, under its first label, is reached; the other days hold no level goal.
  preview.sample().player.level = 16;
  test::play(*this, {
                        {"THREEDAYDES", {}, {}, "panel/tishi1", {}, true},
                        {"THREEDAYDES", {}, {}, "panel/anniu1/tishi", {}, true},
                        {"THREEDAYDES", {}, {}, "panel/tishi2", {}, false},
                        {"THREEDAYDES", {firstGoal}, "ui/common/AcquireItems"},
                        {"THREEDAYDES", {}, {}, "panel/tishi1", {}, false},
                        {"THREEDAYDES", {}, {}, "panel/anniu1/tishi", {}, false},
                    });
}

// On the island's third day, 35 minutes online open the first box (600 seconds) and not the second, which waits an
// hour after it; the open box is taken once.
TEST_F(ActivityCentre, TheTreasureIslandsOpenBoxesAreTakenOnce) {
  const std::string first = "Image_Map/Node_City/box1";
  test::play(
      *this,
      {
          {"ui/activity/ActivityOnepiece", {}, {}, first + "/BaseSprite_100044", {}, true},
          {"ui/activity/ActivityOnepiece", {}, {}, "Image_Map/Node_City/box2/BaseSprite_100044", {}, false},
          {"ui/activity/ActivityOnepiece", {"Image_Map/Node_City/box2"}},
          {"ui/activity/ActivityOnepiece", {first}, "ui/common/AcquireItems", "panel/Image_Content/slots", {}, {}, 1},
          {"ui/activity/ActivityOnepiece", {first}, {}, first + "/BaseSprite_100044", {}, false},
      });
}

// At the end, past the island's three days and with every box taken, the island shows its last day's six boxes, all
// taken and none glowing.
TEST(ActivityCentreAtTheEnd, TheTreasureIslandShowsItsLastDaysBoxesTaken) {
  test::Player player(test::State::end);
  ASSERT_GT(player.preview.sample().events.loginDays, 3);
  scene::Node& island = player.preview.open("ui/activity/ActivityOnepiece");
  for (int n = 1; n <= 6; ++n) {
    scene::Node& box = island.at("Image_Map/Node_City/box" + std::to_string(n));
    EXPECT_TRUE(box.visible) << n;
    EXPECT_LT(box.opacity, 255) << n;
    EXPECT_FALSE(box.at("BaseSprite_100044").visible) << n;
  }
}

TEST_F(ActivityCentre, TheVipScreensButtonSwitchesBetweenItsTwoViews) {
  scene::Node& panel = preview.open("VIPANDPAY").at("panel");
  for (const bool products : {true, false, true}) {
    EXPECT_EQ(panel.at("ListView").visible, products);
    for (const char* name : {"level", "page", "zuo", "you"}) EXPECT_EQ(panel.at(name).visible, !products) << name;
    EXPECT_EQ(panel.at<scene::ButtonNode>("Button_1").title, products ? "특권" : "충전");
    tap("panel/Button_1");
  }
}

// A claim pays its own step once: the popup holds that step's rewards, and the button is grey after it, also on a
// screen opened again. The cases run in turn on one sample.
TEST_F(ActivityCentre, ClaimsPayTheirOwnStepOnce) {
  const std::string firstDay = "qiandao/ScrollView/(placed)/Node/Node_1/(placed)/Node/itemNum";
  const std::string gift = "leiji/tb2/(placed)/Node/itemNum";
  const std::string paid = "panel/Image_Content/slots";
  test::play(
      *this,
      {
          {"TIMEFOOD", {}, {}, "panel/Icon/itemNum", "100000"},
          {"TIMEFOOD", {"panel/Button_12"}, "ui/common/AcquireItems", paid, {}, {}, 1},
          {"TIMEFOOD", {"panel/Button_12"}},
          {"ui/activity/Sign", {"qiandao/introduction"}, "ui/home/SignInfo"},
          // The luxury sign-in's first day pays one item; two days count, and today's with today's
          // recharge, and the first three counts of days can be claimed, the first paying 50 gold first.
          {"ui/activity/Sign", {}, {}, firstDay, "1"},
          {"ui/activity/Sign", {}, {}, "leiji/Text_1", "3/30"},
          {"ui/activity/Sign", {}, {}, "qiandao/ScrollView/(placed)/Node/gou", {}, true},
          {"ui/activity/Sign", {}, {}, gift, "50"},
          {"ui/activity/Sign", {"leiji/Button_1"}, "ui/common/AcquireItems", paid, {}, {}, 3},
          {"ui/activity/Sign", {}, {}, gift, "60"},
          {"ui/activity/Sign", {"leiji/Button_1"}, "ui/common/AcquireItems"},
          {"ui/activity/Sign", {"leiji/Button_1"}, "ui/common/AcquireItems"},
          {"ui/activity/Sign", {"leiji/Button_1"}},
          // The closed-test gift lists the seven days of its own table; the first pays its two rewards
          // once.
          {"SEVENDAYMASSREWARD", {}, {}, "Image_224/days/(placed)", {}, {}, 7},
          {"SEVENDAYMASSREWARD", {"Image_224/days/(placed)/Layer/Button_1"}, "ui/common/AcquireItems", paid, {}, {}, 2},
          {"SEVENDAYMASSREWARD", {"Image_224/days/(placed)/Layer/Button_1"}},
          // The trial opens at its own level, above the sample player's.
          {"SHUANGBEI", {"panel/goto"}, "ui/common/FloatMessage", "TxtMsg", "항해시련 Lv20 오픈"},
          {"SHUANGBEI", {}, {}, "panel/word", "항해시련 2배"},
          // Founding a guild waits for the guild's level, above the sample player's.
          {"HAOLI", {"panel/create"}, "ui/common/FloatMessage", "TxtMsg", "길드 시스템 Lv14 오픈"},
          // The first stage of the captains' growth pays 100 gold first; the formation reaches none.
          {"HERODES", {}, {}, "panel/i1/itemNum", "100"},
          {"HERODES", {"panel/Button_37"}},
          // The formation is the three captains held, none yet at the first stage's level 16.
          {"HERODES", {}, {}, "panel/h3/lv", "6"},
          {"HERODES", {}, {}, "panel/h4", {}, false},
          {"HERODES", {}, {}, "panel/pj1/process", "(0/5)"},
          {"HERODES", {}, {}, "panel/pj2/des", "선장 진급 2 달성"},
          // Today's 200 gold reach the daily recharge tiers of 60 and 120, not that of 300.
          {"EVERYDAYRECHARGED", {}, {}, "text_yuanbao", "200"},
          // The daily recharge page lists the same tiers: a claim there is one in the popup too.
          {"ui/activity/Activity1", {}, {}, "panel/Image_2/tiers/(placed)", {}, {}, 4},
          {"ui/activity/Activity1", {}, {}, "panel/Image_2/tiers/(placed)/Node/Text_Progress", "60/60"},
          {"ui/activity/Activity1",
           {"panel/Image_2/tiers/(placed)/Node/Button_1"},
           "ui/common/AcquireItems",
           paid,
           {},
           {},
           3},
          {"EVERYDAYRECHARGED", {"Image_224/tiers/(placed)/Node/Button_1"}},
          {"ui/activity/Activity5", {}, {}, "progress", "200/300"},
          // The caption names the level band of the pack on offer, which holds the sample player's level 10.
          {"ui/activity/Activity5", {}, {}, "Image_2/caption/Text_2", "Lv0~Lv35"},
          {"ui/activity/Activity4", {}, {}, "already", "200"},
          {"ui/activity/Activity4", {"submit"}},
      });

  // Every tier of the group stands in the list, the 600 of the fourth below the three that the area shows at once.
  scene::Node& tiers = preview.open("EVERYDAYRECHARGED");
  const std::vector<scene::Node*> rows = rowsOf(tiers.at("Image_224/tiers"));
  ASSERT_EQ(rows.size(), 4U);
  EXPECT_EQ(test::textAt(*rows[3], "Text_1"), "600");
  EXPECT_GT(tiers.at<scene::ScrollNode>("Image_224/tiers").range(), 0);
  tap(rows[1]->at("Button_1"));
  ASSERT_EQ(screen(), "ui/common/AcquireItems");
  EXPECT_EQ(top().at("panel/Image_Content/slots").children().size(), 3U);
  EXPECT_FALSE(rows[1]->at<scene::ButtonNode>("Button_1").enabled);
}

// With the day's amount recharged, a luxury package can be chosen as many times as the row allows, each claim paying
// the package ticked; then the claim stops.
TEST_F(ActivityCentre, TheLuxuryPackagesAreChosenAsOftenAsTheDayAllows) {
  const data::RechargeRebate& rebate = *test::shipped(data::Config_RechargeBack).begin();
  preview.sample().events.rechargedToday = rebate.needMoney;
  scene::Node& page = preview.open("ui/activity/Activity4");
  tap(page.at("node2/click"));
  const std::int64_t silver = preview.sample().player.silver;
  for (int choice = 0; choice < rebate.rechTimes; ++choice) {
    tap(page.at("submit"));
    ASSERT_EQ(screen(), "ui/common/AcquireItems") << choice;
    preview.close(top());
  }
  EXPECT_FALSE(page.at<scene::ButtonNode>("submit").enabled);
  tap(page.at("submit"));
  EXPECT_EQ(screen(), "ui/activity/Activity4");
  EXPECT_EQ(preview.sample().events.rebatesChosenToday, rebate.rechTimes);
  // The second package pays 100000 silver each time.
  EXPECT_EQ(preview.sample().player.silver, silver + std::int64_t{100000} * rebate.rechTimes);
}

// Short of the day's amount the daily pack's button leads to recharging; once today's recharge reaches it, the button
// claims the pack's four rewards, once.
TEST_F(ActivityCentre, TheDailyPackIsClaimedOnceTheDaysAmountIsRecharged) {
  tap(preview.open("ui/activity/Activity5").at("submit"));
  EXPECT_EQ(screen(), "ui/home/VipAndPay");
  preview.sample().events.rechargedToday = 300;
  scene::Node& page = preview.open("ui/activity/Activity5");
  EXPECT_EQ(page.at<scene::ButtonNode>("submit").title, "수령");
  tap(page.at("submit"));
  ASSERT_EQ(screen(), "ui/common/AcquireItems");
  EXPECT_EQ(top().at("panel/Image_Content/slots").children().size(), 4U);
  preview.close(top());
  EXPECT_FALSE(page.at<scene::ButtonNode>("submit").enabled);
  tap(page.at("submit"));
  EXPECT_EQ(screen(), "ui/activity/Activity5");
}

// The daily pack's amount at the most that a pack asks, and a day's recharge as large: the figure stays between the
// title's pictures and the progress inside the panel.
TEST(DailyPack, TheLargestAmountFitsItsPage) {
  data::Tables tables{test::dataFolder()};
  data::startUp(tables);
  for (data::LuxuryRechargePack& pack : tables.edit(data::Config_LuxuryRecharge)) pack.moneyStage = data::kMostPackGold;
  test::Player player{tables};
  player.preview.sample().events.rechargedToday = data::kMostPackGold;
  scene::Node& page = player.preview.open("ui/activity/Activity5");
  const platform::Canvas& canvas = player.preview.canvas();
  const auto box = [&](const scene::Node& node) { return node.toWorld(canvas)(scene::Rect::of(node.extent(canvas))); };
  const scene::Rect figure = box(page.at("pos/amount"));
  EXPECT_GE(figure.x, box(page.at("Image_238")).right());
  EXPECT_LE(figure.right(), box(page.at("artText_yuanbao_3")).x);
  EXPECT_LE(box(page.at("progress")).right(), box(page.at("Image_1")).right());
  EXPECT_EQ(test::textAt(page, "progress"), "99999999/99999999");
}

// A luxury day counts only with a recharge: without one today, today's day is not counted.
TEST_F(ActivityCentre, TodaysLuxuryDayCountsOnlyWithARecharge) {
  const int before = preview.sample().events.luxuryDays;
  EXPECT_EQ(test::textAt(preview.open("ui/activity/Sign"), "leiji/Text_1"), std::to_string(before + 1) + "/30");
  preview.sample().events.rechargedToday = 0;
  EXPECT_EQ(test::textAt(preview.open("ui/activity/Sign"), "leiji/Text_1"), std::to_string(before) + "/30");
}

// The login days that the sample has reached can be claimed, each once, with that day's rewards.
TEST_F(ActivityCentre, ALoginDayIsClaimedOnce) {
  const auto loginRows = [this] {
    std::vector<scene::Node*> rows;
    for (const auto& line : preview.open("ui/activity/SevenDayLogin").at("ListView").children()) {
      for (const auto& row : line->children()) rows.push_back(row.get());
    }
    return rows;
  };
  const auto claimable = [](const std::vector<scene::Node*>& rows) {
    std::vector<bool> open;
    for (scene::Node* row : rows) open.push_back(row->at<scene::ButtonNode>("Button_1").enabled);
    return open;
  };
  std::vector<scene::Node*> rows = loginRows();
  ASSERT_EQ(rows.size(), 7U);
  EXPECT_THAT(claimable(rows), testing::ElementsAre(true, true, true, false, false, false, false));
  tap(rows[1]->at("Button_1"));
  ASSERT_EQ(screen(), "ui/common/AcquireItems");
  EXPECT_EQ(top().at("panel/Image_Content/slots").children().size(),
            test::shipped(data::Config_SevenLogin).find(2)->reward->size());
  EXPECT_THAT(claimable(loginRows()), testing::ElementsAre(true, false, true, false, false, false, false));
}

// At the first tier's level, the hero contest lists a row for each of its stages, numbered in play order: the stage
// won shows its claim, the others their sortie.
TEST_F(ActivityCentre, TheHeroContestListsItsStagesInOrder) {
  preview.sample().player.level = test::shipped(data::Config_BattleOfLevel).at(1).level;
  scene::Node& list = preview.open("BATTLEOFLEVELUI").at("panel/ProjectNode_2/ListView");
  std::vector<std::string> titles;
  std::vector<bool> claims;
  for (const auto& line : list.children()) {
    for (const auto& row : line->children()) {
      titles.push_back(test::textAt(*row, "Image_510/title"));
      claims.push_back(row->at("get1").visible && !row->at("goBtn1").visible);
    }
  }
  EXPECT_THAT(titles, testing::ElementsAre("1단계", "2단계", "3단계"));
  EXPECT_THAT(claims, testing::ElementsAre(true, false, false));
  ASSERT_EQ(titles.size(), test::shipped(data::Config_BattleOfLevel).begin()->instance.size());
  // The figure is the contest's own captain.
  EXPECT_EQ(top().at<scene::ImageNode>("panel/body").texture.name, "heroBodyBig_1005.png");
}

// A sortie row opened alone stands for the first stage of the contest on offer, and below every tier's level for the
// lowest tier's: its title and slots are that stage's.
TEST_F(ActivityCentre, ASortieRowAloneIsTheContestsFirstStage) {
  for (const int level : {1, test::shipped(data::Config_BattleOfLevel).at(1).level}) {
    SCOPED_TRACE(level);
    preview.sample().player.level = level;
    const data::LevelBattleTier& tier = test::shipped(data::Config_BattleOfLevel).at(1);
    const std::vector<data::Reward>& rewards = *tier.rewardOf(tier.instance.front());
    scene::Node& row = preview.open("ui/activity/ActivityItemDetail1");
    EXPECT_EQ(test::textAt(row, "Image_510/title"), "1단계");
    for (std::size_t n = 1; n <= 4; ++n) EXPECT_EQ(row.at("i" + std::to_string(n)).visible, n <= rewards.size()) << n;
    EXPECT_EQ(test::textAt(row, "i1/itemNum"), std::to_string(rewards.front().count));
  }
}

// A stage's sortie goes on with that row's own stage, as a level battle: the squad and the battle are that stage's.
TEST_F(ActivityCentre, TheHeroContestsSortieIsItsRowsStage) {
  preview.sample().player.level = test::shipped(data::Config_BattleOfLevel).begin()->level;
  const std::vector<int>& stages = test::shipped(data::Config_BattleOfLevel).begin()->instance;
  ASSERT_GE(stages.size(), 2U);
  ASSERT_TRUE(test::shipped(data::Config_InstanceData).contains(stages[1]));
  scene::Node& list = preview.open("BATTLEOFLEVELUI").at("panel/ProjectNode_2/ListView");
  std::vector<scene::Node*> rows;
  for (const auto& line : list.children()) {
    for (const auto& row : line->children()) rows.push_back(row.get());
  }
  ASSERT_GE(rows.size(), 2U);
  tap(rows[1]->at("goBtn1"));
  ASSERT_EQ(screen(), "ui/instanceMapUI/ReadyToBattle");
  EXPECT_EQ(preview.sample().hunts.chosen, stages[1]);
  EXPECT_EQ(preview.sample().hunts.battleType, test::shipped(data::Config_GameData).batType.dengjizhanyi);
  EXPECT_EQ(test::textAt(top(), "panel/TxtCost"), "0");
  tap("panel/BtnOneKey");
  tap("panel/BtnBattle");
  ASSERT_EQ(screen(), "ui/loading/BattleLoading");
  EXPECT_EQ(test::textAt(preview.open("BATTLEUI"), "node_top/guankarenwu/tongguantiaojian"),
            test::shipped(data::Config_InstanceData).at(stages[1]).winDesc);
}

// The hero contest offers the tier that the player's level reached last, whatever the order of the tiers' keys; below
// the lowest tier's level its card refuses with that level, and the popup, opened by itself, lists no stage.
TEST_F(ActivityCentre, TheHeroContestOffersTheTierThatThePlayersLevelReached) {
  const auto stagesShown = [this] {
    std::vector<scene::Node*> rows;
    for (const auto& line : preview.open("BATTLEOFLEVELUI").at("panel/ProjectNode_2/ListView").children()) {
      for (const auto& row : line->children()) rows.push_back(row.get());
    }
    return rows;
  };
  const auto figure = [this] {
    return preview.findOpen("ui/activity/BattleOfLevelUI")->at<scene::ImageNode>("panel/body").texture.name;
  };
  EXPECT_TRUE(stagesShown().empty());
  EXPECT_EQ(figure(), "");
  EXPECT_EQ(test::textAt(top(), "panel/ProjectNode_2/Text_1"), "레벨 31 미달!");
  // No stage won waits to be claimed, so the card bears no red dot; its plate names the level of the lowest tier.
  EXPECT_FALSE(preview.open("GAMEFORACTIVITY").at("Image_Content/pair/tip1").visible);
  EXPECT_EQ(test::textAt(top(), "Image_Content/pair/lv1/text"), "LV 31");
  tap("Image_Content/pair/Image_1");
  ASSERT_EQ(screen(), "ui/common/MessageBox");
  EXPECT_EQ(test::textAt(top(), "panel/Desc"), "레벨 31 미달!");
  preview.close(top());

  const auto& tiers = test::shipped(data::Config_BattleOfLevel);
  // Tier 4 comes at level 34 and tier 2 at 36, though tier 3, at 69, comes before both by key.
  for (const auto& [level, tier] : {std::pair{35, 4}, {36, 2}, {40, 5}}) {
    SCOPED_TRACE(level);
    preview.sample().player.level = level;
    const std::vector<scene::Node*> rows = stagesShown();
    ASSERT_EQ(rows.size(), tiers.at(tier).instance.size());
    EXPECT_EQ(figure(), "heroBodyBig_" + std::to_string(tiers.at(tier).heroId) + ".png");
    EXPECT_EQ(test::textAt(top(), "panel/ProjectNode_2/Text_1"), tiers.at(tier).name + " · 3일간");
    tap(rows[1]->at("goBtn1"));
    ASSERT_EQ(screen(), "ui/instanceMapUI/ReadyToBattle");
    EXPECT_EQ(preview.sample().hunts.chosen, tiers.at(tier).instance[1]);
    preview.close(top());
  }
  preview.open("GAMEFORACTIVITY");
  tap("Image_Content/pair/Image_1");
  EXPECT_EQ(screen(), "ui/activity/BattleOfLevelUI");
}

// Only captains of the tier's camps sail in a level battle: the automatic choice passes over the others, and a team
// made up before for another battle sails without them.
TEST_F(ActivityCentre, ALevelBattlesSquadTakesOnlyTheTiersCamps) {
  const auto& heroes = test::shipped(data::Config_Hero);
  ASSERT_EQ(heroes.at(1004).country, 2);
  ASSERT_EQ(heroes.at(1005).country, 4);
  // None of them lies fallen, so that the automatic choice passes over none for that.
  preview.sample().guild.fallenCaptains.clear();
  const auto team = [this] {
    std::vector<int> placed;
    for (const int captain : preview.sample().squads.teams.at(0)) {
      if (captain) placed.push_back(captain);
    }
    return placed;
  };
  // A pirate hunt takes every captain held.
  preview.open("READYTOBATTLE");
  tap("panel/BtnOneKey");
  EXPECT_THAT(team(), testing::ElementsAre(1001, 1004, 1005));

  const auto sortie = [this](int level) {
    preview.sample().player.level = level;
    scene::Node& list = preview.open("BATTLEOFLEVELUI").at("panel/ProjectNode_2/ListView");
    tap(list.children().at(1)->children().front()->at("goBtn1"));
    ASSERT_EQ(screen(), "ui/instanceMapUI/ReadyToBattle");
  };
  // Tier 1 admits camps 1, 3 and 4: 로렌조, of camp 2, stays in the team but neither stands in a slot nor sails.
  sortie(31);
  EXPECT_EQ(test::textAt(top(), "panel/Text_31"), "2");
  tap("panel/BtnOneKey");
  EXPECT_THAT(team(), testing::ElementsAre(1001, 1005));
  tap("panel/BtnBattle");
  ASSERT_EQ(screen(), "ui/loading/BattleLoading");
  // Tier 4 admits camps 1, 2 and 3: 마르타, of camp 4, is left out, and the list shows the two others.
  sortie(34);
  tap("panel/BtnOneKey");
  EXPECT_THAT(team(), testing::ElementsAre(1001, 1004));
  std::size_t listed = 0;
  for (scene::Node* head : rowsOf(top().at("panel/ImgTableContent/captains"))) listed += head->visible ? 1 : 0;
  EXPECT_EQ(listed, 2U);
}

// The drinking contest bears one name, on its card, its popup's title and its steps' titles, and its card's plate the
// level at which the activity centre, its road, opens; at that level its card opens it.
TEST_F(ActivityCentre, TheDrinkingContestIsNamedAndOpensAsItsCardSays) {
  const int centre = test::shipped(data::Config_GameData).newBie.openLvs.at("activity").lv;
  preview.sample().player.level = centre;
  scene::Node& cards = preview.open("GAMEFORACTIVITY").at("Image_Content/pair");
  EXPECT_EQ(test::textAt(cards, "lv2/text"), "LV " + std::to_string(centre));
  const std::string name = test::textAt(cards, "name2");
  tap(cards.at("Image_2"));
  ASSERT_EQ(screen(), "ui/activity/DouJiu");
  EXPECT_EQ(test::textAt(top(), "panel/Text_title"), name);
  const std::vector<scene::Node*> steps = rowsOf(top().at("panel/node/bg/steps"));
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(test::textAt(*steps.front(), "Text_Title").rfind(name + " ", 0), 0U);
}

// Each contest's card gives its weekly schedule and the length of an opening, and counts down from the server's day
// and hour to its next start, or to the end of the opening under way.
TEST_F(ActivityCentre, TheContestsCardsGiveTheirOpeningsAndCountDownToTheNext) {
  preview.sample().events.dayOfWeek = 2;
  preview.sample().events.hourOfDay = 10;
  scene::Node& cards = preview.open("GAMEFORACTIVITY").at("Image_Content/pair");
  EXPECT_EQ(test::textAt(cards, "Image_wen_2/Text_1"), data::openingSchedule(data::kDrinkingContestOpening));
  EXPECT_EQ(test::textAt(cards, "Image_wen_2/Text_2"), "매번 이벤트는 60분 지속됩니다.");
  EXPECT_EQ(test::textAt(cards, "time1"), "33:00:00");  // Wednesday at 19:00
  EXPECT_EQ(test::textAt(cards, "time2"), "10:00:00");  // today at 20:00
  preview.close(top());
  preview.sample().events.hourOfDay = 20;
  EXPECT_EQ(test::textAt(preview.open("GAMEFORACTIVITY"), "Image_Content/pair/time2"), "01:00:00");  // under way
}

// The double drop notice shows the row of the sample's day of the week, the days on which it runs, and leads to its
// feature; on a day without one it leads nowhere. The fortress's row holds Wednesday too, which the pirate hunts' row,
// first by key, takes: it runs on Mondays alone.
TEST_F(ActivityCentre, TheDoubleDropNoticeShowsTodaysRow) {
  struct Day {
    int day;
    const char* word;
    const char* time;
  };
  for (const Day& day : {Day{2, "항해시련 2배", "매주 화"}, Day{1, "왕국요새 2배", "매주 월"}, Day{6, "--", "--"}}) {
    SCOPED_TRACE(day.day);
    preview.sample().events.dayOfWeek = day.day;
    scene::Node& notice = preview.open("SHUANGBEI");
    EXPECT_EQ(test::textAt(notice, "panel/word"), day.word);
    EXPECT_EQ(test::textAt(notice, "panel/time"), day.time);
    EXPECT_EQ(notice.at<scene::ButtonNode>("panel/goto").enabled, day.day != 6);
    preview.close(notice);
  }
  preview.sample().events.dayOfWeek = 5;
  preview.sample().player.level = test::shipped(data::Config_GameData).newBie.openLvs.at("fourSideWar").lv;
  tap(preview.open("SHUANGBEI").at("panel/goto"));
  EXPECT_EQ(screen(), preview.layoutOf("EXPEDITIONPOINTUI"));
}

// The bread supply's rules follow the template's first line with what each supply brings, once however often the
// popup fills again.
TEST_F(ActivityCentre, TheBreadSupplysRulesSayWhatEachSupplyBrings) {
  scene::Node& supply = preview.open("TIMEFOOD");
  const std::string rules =
      "1.매일12시 ,18시, 21시마다 식빵 1회 보급\n2.매회 식빵 100000개, 마지막 회 150000개\n3.보급 시간 안에 한 번 "
      "수령할 수 있습니다";
  EXPECT_EQ(test::textAt(supply, "panel/Text_20"), rules);
  tap(supply.at("panel/Button_12"));
  EXPECT_EQ(test::textAt(*preview.findOpen("ui/activity/timeFood"), "panel/Text_20"), rules);
}

// A card's red dot marks an event with a reward to claim, and goes once each is claimed.
TEST_F(ActivityCentre, TheTimedEventsMarkTheEventsWithARewardToClaim) {
  preview.sample().player.level = test::shipped(data::Config_BattleOfLevel).at(1).level;
  const auto dots = [this] {
    scene::Node& cards = preview.open("GAMEFORACTIVITY").at("Image_Content/pair");
    return std::pair{cards.at("tip1").visible, cards.at("tip2").visible};
  };
  EXPECT_EQ(dots(), std::pair(true, true));
  const auto rowsIn = [](scene::Node& list) {
    std::vector<scene::Node*> rows;
    for (const auto& line : list.children()) {
      for (const auto& row : line->children()) rows.push_back(row.get());
    }
    return rows;
  };
  // Each claim fills the screen again, so its rows are looked up afresh after it.
  const auto claimAll = [&](std::string_view screen, const std::string& list, const std::string& control,
                            bool (*claimable)(scene::Node&)) {
    const std::string layout = preview.layoutOf(screen);
    preview.open(screen);
    const auto rows = [&] { return rowsIn(preview.findOpen(layout)->at(list)); };
    std::vector<std::size_t> open;
    for (std::size_t row = 0; row < rows().size(); ++row) {
      if (claimable(rows()[row]->at(control))) open.push_back(row);
    }
    for (const std::size_t row : open) {
      tap(rows()[row]->at(control));
      preview.close(top());
    }
  };
  claimAll("BATTLEOFLEVELUI", "panel/ProjectNode_2/ListView", "get1", [](scene::Node& get) { return get.visible; });
  EXPECT_EQ(dots(), std::pair(false, true));
  claimAll("DOUJIU", "panel/node/bg/steps", "Button_1",
           [](scene::Node& claim) { return claim.as<scene::ButtonNode>()->enabled; });
  EXPECT_EQ(dots(), std::pair(false, false));
}

// The count ladders list a row for each step, in ascending counts, each titled with what the event counts and the
// step's count, and counting the sample's deeds up to its step; the steps reached can be claimed.
TEST_F(ActivityCentre, CountLaddersListEveryStep) {
  for (const auto& [screen, area, counts, first] :
       {std::tuple{"DOUJIU", "panel/node/bg/steps",
                   std::vector<std::string>{"1/1", "10/10", "12/30", "12/50", "12/100", "12/200"}, "술 대결 1회"},
        std::tuple{"JUNSHEN", "node/bg/steps", std::vector<std::string>{"1/1", "5/5", "6/10", "6/20", "6/50", "6/100"},
                   "군신 대전 1회"}}) {
    std::vector<std::string> shown, titles;
    std::vector<bool> open;
    for (const auto& block : preview.open(screen).at(area).children()) {
      for (const auto& row : block->children()) {
        shown.push_back(test::textAt(*row, "Text_Progress"));
        titles.push_back(test::textAt(*row, "Text_Title"));
        open.push_back(row->at<scene::ButtonNode>("Button_1").enabled);
      }
    }
    EXPECT_EQ(shown, counts) << screen;
    // Under the steps, the count so far.
    const std::string panel = std::string(area).substr(0, std::string(area).find("/bg"));
    EXPECT_EQ(test::textAt(top(), panel + "/Text_1"),
              std::string(screen) == "DOUJIU" ? "술 대결 누적 12회" : "군신 대전 누적 6회");
    ASSERT_EQ(titles.size(), counts.size()) << screen;
    EXPECT_EQ(titles.front(), first) << screen;
    EXPECT_THAT(titles.back(), testing::EndsWith(" " + counts.back().substr(counts.back().find('/') + 1) + "회"))
        << screen;
    EXPECT_THAT(open, testing::ElementsAre(true, true, false, false, false, false)) << screen;
  }
}

// A day's label tabs are named after the labels under which the goal table has goals for it; the rest are hidden.
TEST_F(ActivityCentre, ThreeDayGoalsFollowTheirTable) {
  const auto& goals = test::shipped(data::Config_ThreeMission);
  const auto labels = data::threeDayTabs(test::shipped(data::Config_ThreeMissLabel), goals, 1);
  ASSERT_FALSE(labels.empty());
  scene::Node& screen = preview.open("THREEDAYDES");
  const auto listed = [&] {
    std::vector<std::string> titles;
    for (const auto& block : screen.at("panel/Image_477/goals").children()) {
      for (const auto& row : block->children()) titles.push_back(test::textAt(*row, "Text_Title"));
    }
    return titles;
  };
  for (int n = 1; n <= 5; ++n) {
    const auto& tab = screen.at<scene::ButtonNode>("panel/anniu" + std::to_string(n));
    EXPECT_EQ(tab.visible, n <= std::ssize(labels)) << n;
    if (tab.visible) {
      EXPECT_EQ(tab.title, labels[static_cast<std::size_t>(n - 1)]->name);
    }
  }
  std::vector<std::string> expected;
  for (const data::ThreeDayGoal* goal : data::threeDayGoals(goals, 1, labels.front()->id))
    expected.push_back(goal->name);
  EXPECT_EQ(listed(), expected);
  EXPECT_TRUE(screen.at<scene::ButtonNode>("panel/tian1").lit);
  // The sample player, at level 10, has not reached the first goal's level 16: its claim is greyed.
  scene::Node& first = *screen.at("panel/Image_477/goals").children().front()->children().front();
  EXPECT_EQ(test::textAt(first, "Text_Progress"), "10/16");
  EXPECT_FALSE(first.at<scene::ButtonNode>("Button_1").enabled);

  for (const char* day : {"panel/tian2", "panel/tian3"}) {
    tap(day);
    const std::size_t tabs =
        data::threeDayTabs(test::shipped(data::Config_ThreeMissLabel), goals, day[10] - '0').size();
    EXPECT_EQ(screen.at("panel/anniu1").visible, tabs > 0) << day;
    EXPECT_TRUE(screen.at<scene::ButtonNode>(day).lit);
    EXPECT_FALSE(screen.at<scene::ButtonNode>("panel/tian1").lit);
  }
  tap("panel/tian1");
  EXPECT_EQ(listed(), expected);
}

// The day and the label chosen stay chosen when a claim fills the screen again: a claim on day 2's second label leaves
// that day and that label on show, with the row claimed.
TEST(ThreeDayGoals, AClaimKeepsTheDayAndTheLabelChosen) {
  data::Tables tables{test::dataFolder()};
  data::startUp(tables);
  auto& goals = tables.edit(data::Config_ThreeMission);
  goals.at(1).day = 2;
  goals.at(2).day = 2;
  goals.at(2).labelId = 4;
  test::Player player{tables};
  // Level 18 reaches both goals moved.
  player.preview.sample().player.level = 18;
  scene::Node& screen = player.preview.open("THREEDAYDES");
  player.tap("panel/tian2");
  player.tap("panel/anniu2");
  const auto firstRow = [&]() -> scene::Node& {
    return *screen.at("panel/Image_477/goals").children().front()->children().front();
  };
  ASSERT_EQ(test::textAt(firstRow(), "Text_Title"), goals.at(2).name);
  player.tap(firstRow().at("Button_1"));
  EXPECT_TRUE(claimed(player.preview, "Config_ThreeMission", 2));

  EXPECT_TRUE(screen.at<scene::ButtonNode>("panel/tian2").lit);
  EXPECT_FALSE(screen.at<scene::ButtonNode>("panel/tian1").lit);
  EXPECT_TRUE(screen.at<scene::ButtonNode>("panel/anniu2").lit);
  EXPECT_FALSE(screen.at<scene::ButtonNode>("panel/anniu1").lit);
  EXPECT_EQ(test::textAt(firstRow(), "Text_Title"), goals.at(2).name);
  EXPECT_FALSE(firstRow().at<scene::ButtonNode>("Button_1").enabled);
  // A day tapped afresh starts at its first label.
  while (player.screen() != "ui/activity/ThreeDayDes") player.preview.close(player.top());
  player.tap("panel/tian1");
  player.tap("panel/tian2");
  EXPECT_TRUE(screen.at<scene::ButtonNode>("panel/anniu1").lit);
  EXPECT_EQ(test::textAt(firstRow(), "Text_Title"), goals.at(1).name);
}

// The login page lists the days of its table, each with its rewards in the order that the table gives them.
TEST_F(ActivityCentre, TheLoginPageShowsEachDaysRewards) {
  const auto& days = test::shipped(data::Config_SevenLogin);
  std::vector<scene::Node*> rows;
  for (const auto& line : preview.open("ui/activity/SevenDayLogin").at("ListView").children()) {
    for (const auto& row : line->children()) rows.push_back(row.get());
  }
  ASSERT_EQ(rows.size(), days.size());
  auto day = days.begin();
  for (scene::Node* row : rows) {
    const auto& rewards = *(day++)->reward;
    ASSERT_FALSE(rewards.empty());
    EXPECT_EQ(row->search("node1")->search("itemNum")->as<scene::TextNode>()->text, std::to_string(rewards[0].count));
  }
  EXPECT_EQ(test::textAt(*rows.back(), "Text_1"), std::to_string(days.size()) + "일");
}

// The item slots under a node that show, each with the right edge of its box.
void shownSlots(app::Preview& preview, scene::Node& node, std::multimap<double, std::string>& shown) {
  if (!node.visible) return;
  if (node.find("qualityBg") && node.find("itemNum") && node.children().size() > 1 &&
      node.at("qualityBg").parent() == &node) {
    const scene::Node& face = node.at("bg");
    const scene::Rect box = face.toWorld(preview.canvas())(scene::Rect::of(face.extent(preview.canvas())));
    shown.emplace(box.x + box.width, node.at<scene::TextNode>("itemNum").text);
    return;
  }
  for (const auto& child : node.children()) shownSlots(preview, *child, shown);
}

// A copy of the table whose first goal pays five rewards, and another whose first pays seven: the row shows a slot for
// each, left to right and clear of its button, and the claim pays them all.
TEST(ThreeDayGoals, AGoalShowsAndPaysEveryReward) {
  for (const std::size_t count : {std::size_t{5}, std::size_t{7}}) {
    data::Tables tables{test::dataFolder()};
    data::startUp(tables);
    std::string spec;
    std::size_t made = 0;
    for (const data::Item& item : tables.load(data::Config_Item)) {
      if (made == count) break;
      spec += (spec.empty() ? "3_" : ",3_") + std::to_string(item.id) + "_" + std::to_string(++made + 1);
    }
    auto& goals = tables.edit(data::Config_ThreeMission);
    data::ThreeDayGoal& goal = goals.at(1);
    goal.acqItems = data::RewardSpec(spec);
    ASSERT_EQ(goal.acqItems->size(), count);
    test::Player player{tables};
    player.preview.sample().player.level = std::max(player.preview.sample().player.level, *goal.condition);
    scene::Node& screen = player.preview.open("THREEDAYDES");
    scene::Node& row = *screen.at("panel/Image_477/goals").children().front()->children().front();
    ASSERT_EQ(test::textAt(row, "Text_Title"), goal.name);
    // Left to right, by the right edges of their boxes.
    std::multimap<double, std::string> shown;
    shownSlots(player.preview, row, shown);
    ASSERT_EQ(shown.size(), count);
    std::size_t n = 0;
    for (const auto& [right, number] : shown) EXPECT_EQ(number, std::to_string(n++ + 2)) << count;
    const scene::Node& button = row.at("Button_1");
    const scene::Rect buttonBox =
        button.toWorld(player.preview.canvas())(scene::Rect::of(button.extent(player.preview.canvas())));
    EXPECT_LT(shown.rbegin()->first, buttonBox.x) << count;
    std::map<int, std::int64_t> before;
    for (const data::Reward& reward : *goal.acqItems)
      before[reward.id] = app::heldCount(player.preview.sample(), reward).value_or(0);
    player.tap(row.at("Button_1"));
    for (const data::Reward& reward : *goal.acqItems) {
      EXPECT_EQ(app::heldCount(player.preview.sample(), reward).value_or(0), before[reward.id] + reward.count)
          << reward.id;
    }
  }
}

// A goal row's slots close up to half their size and no further: it shows 11, and a goal that pays more is refused by
// the screen with the line that `check` gives it, as the 500 rewards that the reader takes at most are. 50,000 once
// took 424 MB of slots.
TEST(ThreeDayGoals, AGoalThatPaysMoreThanItsRowShowsIsRefused) {
  for (const std::size_t count : {std::size_t{11}, std::size_t{12}, data::kMostRewards}) {
    data::Tables tables{test::dataFolder()};
    data::startUp(tables);
    std::vector<std::string> parts;
    for (const data::Item& item : tables.load(data::Config_Item)) {
      parts.push_back(fmt::format("3_{}_{}", item.id, parts.size() + 2));
      if (parts.size() == 10) break;
    }
    std::string spec;
    for (std::size_t n = 0; n < count; ++n) spec += (n == 0 ? "" : ",") + parts[n % parts.size()];
    data::ThreeDayGoal& goal = tables.edit(data::Config_ThreeMission).at(1);
    goal.acqItems = data::RewardSpec(spec);
    test::Player player{tables};
    const std::vector<std::string> faults = app::goalRewardFaults(player.preview);
    const std::string line = fmt::format("{}: row 1: acqItems: the goal pays {} rewards, and a goal's row shows 11",
                                         tables.fileOf(data::Config_ThreeMission), count);
    EXPECT_EQ(faults, count > 11 ? std::vector{line} : std::vector<std::string>{}) << count;
    player.preview.sample().player.level = std::max(player.preview.sample().player.level, *goal.condition);
    if (count <= 11) {
      scene::Node& screen = player.preview.open("THREEDAYDES");
      scene::Node& row = *screen.at("panel/Image_477/goals").children().front()->children().front();
      std::multimap<double, std::string> shown;
      shownSlots(player.preview, row, shown);
      EXPECT_EQ(shown.size(), count);
      continue;
    }
    try {
      player.preview.open("THREEDAYDES");
      ADD_FAILURE() << count << " shown";
    } catch (const data::TableFailed& error) {
      EXPECT_EQ(error.what(), line);
    }
  }
}

}  // namespace
}  // namespace keel::app
