/*
 * Drives the player's system screens through a preview and checks which page, tab or picture is
 * showing after each tap; one further test compares the slot positions of two equipment layouts
 * without a preview. The tests that need the systems open set the sample player's level before
 * opening the screen. References to the opened frame are kept across taps, while the pages inside
 * it are searched for anew each time.
 */
#include "layout/catalogue.h"
#include "platform/scene/widgets.h"
#include "support/player.h"

namespace keel::app {
namespace {

TEST(EquipmentSlots, StandInTheSameTwoColumnsOnThePageAndInTheResonancePopup) {
  // Parts are listed from the top row down, so equal indexes form a row: 1 beside 4, 7 beside 2, 3
  // beside 6, 5 beside 8.
  constexpr int kLeft[] = {1, 7, 3, 5};
  constexpr int kRight[] = {4, 2, 6, 8};
  for (const auto& [path, prefix] :
       {std::pair{"ui/home/PlayerSysEquip", "e"}, {"ui/home/PlayerSysEquipGroupEffect", "panel/node"}}) {
    SCOPED_TRACE(path);
    const auto root = layout::layouts().create(path);
    // The prefix is copied into a string inside the lambda, and the part's number is appended to
    // it: part 7 is e7 on the page and panel/node7 in the popup.
    const auto place = [&, slots = std::string(prefix)](int part) {
      return root->at(layout::numbered(slots, part)).position;
    };
    for (int row = 0; row < 4; ++row) {
      EXPECT_EQ(place(kLeft[row]).y, place(kRight[row]).y);
      EXPECT_LT(place(kLeft[row]).x, place(kRight[row]).x);
      // The top row has none above it, and index -1 would read outside the array. Since y grows
      // upward, a lower row has the smaller y; the right column needs no check of its own, as its
      // y equals the left one's.
      if (row > 0) {
        EXPECT_LT(place(kLeft[row]).y, place(kLeft[row - 1]).y);
      }
    }
  }
}

using PlayerSystemFrame = test::Playing;
using ShipTypeOverview = test::Playing;

TEST_F(PlayerSystemFrame, ShowsOnlyThePageOfTheTabThatWasTapped) {
  preview.sample().player.level = 100;
  scene::Node& frame = preview.open("PLAYERSYS");
  EXPECT_NE(frame.search("Text_EquipName"), nullptr);

  constexpr scene::Vec2 kSecondTab{100, 540};
  tapAt(kSecondTab);
  EXPECT_EQ(frame.search("Text_EquipName"), nullptr);
  EXPECT_NE(frame.search("Button_Gift"), nullptr);
  EXPECT_TRUE(frame.at("Image_172/beauty/selected").visible);
  EXPECT_FALSE(frame.at("Image_172/equip/selected").visible);
}

// Each system's button, down the frame's column, puts its page in the frame in place of the last one.
// At level 100 every system is open but the soul refining.
TEST_F(PlayerSystemFrame, EverySystemButtonShowsItsOwnPage) {
  preview.sample().player.level = 100;
  scene::Node& frame = preview.open("PLAYERSYS");
  // The equipment page already shows when the frame opens, so it comes last here: its tap then has
  // to bring it back after another page.
  const std::pair<const char*, const char*> systems[] = {
      {"beauty", "Button_Gift"},    {"trea", "Image_now_lv"},      {"zhangu", "yuanbao"},
      {"saddle", "Button_Huanhua"}, {"jobAdvance", "Button_attr"}, {"equip", "Text_EquipName"},
  };
  scene::Node& place = frame.at("panel/Node_Pos");
  for (const auto& [system, control] : systems) {
    SCOPED_TRACE(system);
    tap(frame.at(std::string("Image_172/") + system + "/Button_1"));
    EXPECT_EQ(place.children().size(), 1U);
    // The search starts at the holder rather than the frame, so a control elsewhere in the frame
    // cannot satisfy it.
    EXPECT_NE(place.search(control), nullptr);
    EXPECT_TRUE(frame.at(std::string("Image_172/") + system + "/selected").visible);
  }
}

// The equipment page's five tabs show one of its nested tabs at a time.
TEST_F(PlayerSystemFrame, TheEquipmentTabsShowOneNestedTabAtATime) {
  preview.sample().player.level = 100;
  scene::Node& page = preview.open("ui/home/PlayerSysEquip");
  for (int tab = 1; tab <= 5; ++tab) {
    SCOPED_TRACE(tab);
    this->tap(page.at(layout::numbered("Button_i", tab)));
    // All five are checked after each tap, so a tab that fails to hide its predecessor is caught:
    // after tap 2, node2 alone may be visible.
    for (int other = 1; other <= 5; ++other) {
      EXPECT_EQ(page.at(layout::numbered("node", other)).visible, other == tab) << other;
    }
  }
}

TEST_F(ShipTypeOverview, GivesTheLitPictureOnlyToTheTabThatWasTapped) {
  scene::Node& overview = preview.open("PLAYERSYSJOBATTR");

  tap("Button_3");
  EXPECT_EQ(overview.at<scene::ImageNode>("Button_3").texture.name, "common2_kongjian_01.png");
  EXPECT_EQ(overview.at<scene::ImageNode>("Button_1").texture.name, "common2_kongjian_02.png");
}

}  // namespace
}  // namespace keel::app
