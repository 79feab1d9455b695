#include "app/preview.h"
#include "layout/catalogue.h"
#include "platform/scene/widgets.h"
#include "support/fixtures.h"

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

TEST(PlayerSystemFrame, ShowsOnlyThePageOfTheTabThatWasTapped) {
  platform::Canvas canvas;
  Preview preview{test::shippedTables(), canvas, layout::layouts(), allWiring()};
  scene::Node& frame = preview.open("PLAYERSYS");
  EXPECT_NE(frame.search("Text_EquipName"), nullptr);

  constexpr scene::Vec2 kSecondTab{100, 540};
  preview.press(kSecondTab);
  preview.release(kSecondTab);
  EXPECT_EQ(frame.search("Text_EquipName"), nullptr);
  EXPECT_NE(frame.search("Button_Gift"), nullptr);
  EXPECT_TRUE(frame.at("Image_172/beauty/selected").visible);
  EXPECT_FALSE(frame.at("Image_172/equip/selected").visible);
}

TEST(ShipTypeOverview, GivesTheLitPictureOnlyToTheTabThatWasTapped) {
  platform::Canvas canvas;
  Preview preview{test::shippedTables(), canvas, layout::layouts(), allWiring()};
  scene::Node& overview = preview.open("PLAYERSYSJOBATTR");

  overview.at("Button_3").onTap();
  EXPECT_EQ(overview.at<scene::ImageNode>("Button_3").texture.name, "common2_kongjian_01.png");
  EXPECT_EQ(overview.at<scene::ImageNode>("Button_1").texture.name, "common2_kongjian_02.png");
}

}  // namespace
}  // namespace keel::app
