#include "layout/catalogue.h"
#include "platform/scene/widgets.h"
#include "support/player.h"

namespace keel::app {
namespace {

TEST(EquipmentSlots, StandInTheSameTwoColumnsOnThePageAndInTheResonancePopup) {
  constexpr int kLeft[] = {1, 7, 3, 5};
  constexpr int kRight[] = {4, 2, 6, 8};
  for (const auto& [path, prefix] :
       {std::pair{"ui/home/PlayerSysEquip", "e"}, {"ui/home/PlayerSysEquipGroupEffect", "panel/node"}}) {
    SCOPED_TRACE(path);
    const auto root = layout::layouts().create(path);
    const auto place = [&](int part) { return root->at(layout::numbered(prefix, part)).position; };
    for (int row = 0; row < 4; ++row) {
      EXPECT_EQ(place(kLeft[row]).y, place(kRight[row]).y);
      EXPECT_LT(place(kLeft[row]).x, place(kRight[row]).x);
      if (row > 0) {
        EXPECT_LT(place(kLeft[row]).y, place(kLeft[row - 1]).y);
      }
    }
  }
}

using PlayerSystemFrame = test::Playing;
using ShipTypeOverview = test::Playing;

TEST_F(PlayerSystemFrame, ShowsOnlyThePageOfTheTabThatWasTapped) {
  scene::Node& frame = preview.open("PLAYERSYS");
  EXPECT_NE(frame.search("Text_EquipName"), nullptr);

  constexpr scene::Vec2 kSecondTab{100, 540};
  tapAt(kSecondTab);
  EXPECT_EQ(frame.search("Text_EquipName"), nullptr);
  EXPECT_NE(frame.search("Button_Gift"), nullptr);
  EXPECT_TRUE(frame.at("Image_172/beauty/selected").visible);
  EXPECT_FALSE(frame.at("Image_172/equip/selected").visible);
}

TEST_F(ShipTypeOverview, GivesTheLitPictureOnlyToTheTabThatWasTapped) {
  scene::Node& overview = preview.open("PLAYERSYSJOBATTR");

  tap("Button_3");
  EXPECT_EQ(overview.at<scene::ImageNode>("Button_3").texture.name, "common2_kongjian_01.png");
  EXPECT_EQ(overview.at<scene::ImageNode>("Button_1").texture.name, "common2_kongjian_02.png");
}

}  // namespace
}  // namespace keel::app
