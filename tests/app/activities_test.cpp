#include "data/economy/activities.h"

#include "data/economy/timed_events.h"
#include "data/world/level_battles.h"
#include "platform/scene/scrolling.h"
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
TEST_F(ActivityCentre, ATapOnAnEntrysIconReachesThatEntry) {
  scene::Node& centre = preview.open("ACTIVITYUI");
  auto& column = centre.at<scene::ScrollNode>("Image_172/column");
  int pages = 0, screens = 0;
  for (const auto& entry : column.children()) {
    SCOPED_TRACE(entry->name);
    column.scrollTo(column.innerSize.height - entry->position.y - column.size->height / 2);
    tap(entry->at("Button/Image_4"));
    if (preview.openLayouts().size() == 1) {
      EXPECT_TRUE(entry->at("Button/Image_1").visible && !entry->at("Button/Image_4").visible);
      EXPECT_EQ(centre.at("panel/commonpos").children().size(), 1U);
      ++pages;
    } else {
      ASSERT_EQ(preview.openLayouts().back(), preview.layoutOf(entry->name));
      preview.close(*preview.findOpen(preview.openLayouts().back()));
      ++screens;
    }
  }
  EXPECT_TRUE(pages > 0 && screens > 0);
}

TEST_F(ActivityCentre, TheVipScreensButtonSwitchesBetweenItsTwoViews) {
  scene::Node& panel = preview.open("VIPANDPAY").at("panel");
  for (const bool products : {true, false, true}) {
    for (const char* name : {"ListView", "listYou"}) EXPECT_EQ(panel.at(name).visible, products) << name;
    for (const char* name : {"level", "page", "zuo", "you"}) EXPECT_EQ(panel.at(name).visible, !products) << name;
    EXPECT_EQ(panel.at<scene::ButtonNode>("Button_1").title, products ? "특권" : "충전");
    tap("panel/Button_1");
  }
}

TEST_F(ActivityCentre, ClaimsPayAndStepsAreListedInOrder) {
  test::play(*this, {
                        {"TIMEFOOD", {"panel/Button_12"}, "ui/common/AcquireItems"},
                        {"ui/activity/Sign", {"leiji/Button_1"}, "ui/common/AcquireItems"},
                        {"ui/activity/Sign", {"qiandao/introduction"}, "ui/home/SignInfo"},
                        {"SHUANGBEI", {"panel/goto"}, "ui/worldWar/HeroTrialUI"},
                        {"HAOLI", {"panel/create"}, "ui/palace/CreateFactionUI"},
                    });

  // The hero contest lists a row for each stage of its table, numbered in order.
  scene::Node& list = preview.open("BATTLEOFLEVELUI").at("panel/ProjectNode_2/ListView");
  std::vector<std::string> titles;
  for (const auto& line : list.children()) {
    for (const auto& row : line->children()) titles.push_back(test::textAt(*row, "Image_510/title"));
  }
  ASSERT_EQ(titles.size(), test::shipped(data::Config_BattleOfLevel).size());
  for (std::size_t n = 0; n < titles.size(); ++n) EXPECT_EQ(titles[n], std::to_string(n + 1) + "단계");
}

}  // namespace
}  // namespace keel::app
