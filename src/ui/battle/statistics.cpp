/*
 * Builds the damage, healing and damage-taken comparison as two layouts: a frame with tabs and
 * arrows, and one row that sets two captains side by side. The row's cards together span about 880
 * units, the width of the frame's area called ref. That area is 310 high, which holds three rows
 * of 103.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The tabs are anchored at their feet, and y = 452 is the top edge of the backing picture, so they
// stand on it. Note that the names do not follow the order on screen: type3, the healing, is
// between type1 and type2.
Element statisticTab(std::string_view name, std::string_view title, double x) {
  // One picture serves both states, so a disabled tab looks the same as a pressed one.
  constexpr std::string_view kLit = "common_biaoqiandown.png";
  return textButton(name, title, "common_biaoqianup.png").pressed(kLit).disabled(kLit).size(137, 46).anchor(0.5, 0).at(x, 452);
}

// Damage dealt, healing done or damage taken in the last battle, captain against captain.
const Layout statistics("ui/battle/BattleDataView", [] {
  // Anchored on the right because it ends at the VS picture: the left arrow stops 3 units inside
  // its left edge, and the mirrored copy starts 3 units inside the right edge, at 73 of 76.
  const Element arrow = image("Image_1", "battle_arrow.png").nineSlice(80, 7, 40, 8).size(210, 22).anchorRight();
  return screen({
      popupPanel("common_bg_1.png", 918, 566).nineSlice(30, 75, 90, 55).at(667, 363).children({
          image("Image_44", "battle_titlebg.png").nineSlice(139, 14, 602, 22).size(880, 50).at(459, 531),
          label("Text_1", "전투데이터", 28).at(459, 534),
          image("Image_46", "common_bg_3.png").nineSlice(50, 10, 120, 80).size(880, 431).opacity(178).at(459, 237),
          latchingCloseButton().at(859, 533),
          statisticTab("type1", "피해량", 116),
          statisticTab("type3", "치유량", 255),
          statisticTab("type2", "입은 데미지", 393),
          parchmentText("text_wofang", "아군 피해량", 22).anchorRight().at(207, 415),
          parchmentText("text_difang", "적군 피해량", 22).anchorLeft().at(712, 415),
          unseenArea("ref", 880, 310).nineSlice(0, 0, 46, 46).at(18, 53),
          image("common_vs2_1", "common_vs2.png").size(76, 77).at(459, 428).children({
              arrow.at(3, 27),
              arrow.named("Image_1_0").mirrored().at(73, 27),
          }),
          upArrow("upArrow").at(459, 379),
          downArrow("downArrow").at(459, 36),
      }),
  });
});

// A captain's share as a bar and a number. Side 1 is the player's; each bar grows away from its captain's head.
Element share(int side, double x) {
  // The bar is 6 units smaller than its backing each way, which leaves a rim of 3. Any side other
  // than 1 is filled from the right.
  const Element bar = progressBar(numbered("bar", side), "common_expbar.png").nineSlice().size(280, 6).at(x, 25);
  return group({
      image(numbered("bg", side), "common_expbar_bg.png").nineSlice(34, 3, 38, 6).size(286, 12).at(x, 25),
      side == 1 ? bar : bar.fromRight(),
      parchmentText(numbered("num", side), "999999", 16).at(x, 40),
  });
}

// One of the player's captains against one of the enemy's.
const Layout pairRow("ui/battle/BattleDataViewNode", [] {
  // The second card mirrors the first across its width of 468: heads at 62 and 406, bars at 257
  // and 211. A change to one side needs its counterpart, 468 minus the new x, on the other.
  return node({
      image("img_bg_wofang", "battle_bg_2.png").size(468, 103).at(235, 51.5).children({
          compactHead("head1").at(62, 51),
          label("name1", "----", 22).anchorLeft().at(114, 76),
          share(1, 257),
      }),
      image("img_bg_difang", "battle_bg_1.png").size(468, 103).at(647, 51.5).children({
          compactHead("head2").at(406, 51),
          label("name2", "---", 22).anchorRight().at(354, 73),
          share(2, 211),
      }),
      pictureHolder("factionFlag").at(184, 34).hidden(),
  });
});

}  // namespace
}  // namespace keel::ui
