#include "data/economy/activities.h"

#include "app/preview.h"
#include "data/economy/timed_events.h"
#include "support/fixtures.h"

namespace keel::app {
namespace {

class ActivityCentre : public testing::Test {
 protected:
  /// Puts a finger on the icon of an entry of the column, whatever lies over it.
  void tapIcon(scene::Node& entry) {
    const scene::Node& icon = entry.at("Button/Image_4");
    const scene::Vec2 point = icon.toWorld(canvas)(scene::Rect::of(*icon.size).centre());
    preview.press(point);
    preview.release(point);
  }

  platform::Canvas canvas;
  Preview preview{test::shippedTables(), canvas};
};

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

// The entries' buttons overlap one another, and the content panel covers part of their column.
TEST_F(ActivityCentre, ATapOnAnEntrysIconReachesThatEntry) {
  scene::Node& centre = preview.open("ACTIVITYUI");
  int pages = 0, screens = 0;
  for (const auto& entry : centre.at("Image_172").children()) {
    if (!entry->find("Button")) continue;
    SCOPED_TRACE(entry->name);
    tapIcon(*entry);
    if (preview.openLayouts().size() == 1) {
      EXPECT_TRUE(entry->at("Button/Image_1").visible && !entry->at("Button/Image_5").visible);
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

}  // namespace
}  // namespace keel::app
