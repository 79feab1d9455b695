#include "support/player.h"

namespace keel::app {
namespace {

using SevenStages = test::Playing;

// The captain's picture and the item slot lie over most of a card, so the tap must still reach its plate.
TEST_F(SevenStages, ATapOnACardLocksItAndTheNextFreesIt) {
  scene::Node& stage = preview.open("QIJINQICHUMAIN");
  EXPECT_EQ(test::textAt(stage, "panel/Node_Button/Text_Gold"), "20");
  scene::Node& card = stage.at("panel/Node_Cards/Node_Card4");
  scene::Node& lock = card.at("Node_Hero/Node_Lock");
  for (const bool locked : {true, false, true}) {
    EXPECT_EQ(lock.at("Image_Lock").visible, locked);
    EXPECT_EQ(lock.at("Image_Unlock").visible, !locked);
    EXPECT_EQ(test::textAt(lock, "Text_Lock"), locked ? "잠금" : "미잠금");
    tap(card.at("Image_CardBg"), {0.5, 0.3});
  }
  EXPECT_TRUE(stage.at("panel/Node_Cards/Node_Card3/Node_Hero/Node_Lock/Image_Lock").visible);
}

TEST_F(SevenStages, TheMapNamesEachStageAndPricesAnotherRun) {
  scene::Node& map = preview.open("QIJINQICHUCHALLENGE");
  EXPECT_EQ(test::textAt(map, "panel/Node_City1/Text_Name"), "마데이라");
  EXPECT_EQ(test::textAt(map, "panel/Node_City7/Text_Name"), "남미 항구");
  EXPECT_EQ(map.at<scene::ImageNode>("panel/Node_City7/Image_City").texture.name, "qijinqichu_33.png");
  EXPECT_EQ(test::textAt(map, "panel/Node_OnceMore/Text_Gold"), "300");
}

}  // namespace
}  // namespace keel::app
