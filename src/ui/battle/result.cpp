/*
 * Builds the screen shown after a battle from four layouts joined by path. The main one embeds a
 * captain's node five times and the defeat once, and the defeat in turn embeds its banner. Victory
 * and defeat are therefore both present in one tree, and some node names occur in each of them.
 */
#include "ui/battle/victory_shapes.h"

namespace keel::ui {
namespace {

// Used by the victory's experience bar and by the defeat under the same name, so a lookup of
// btn_shuju has to start from the wanted branch. The same goes for lbl_continue.
Element dataButton() { return smallButton("btn_shuju", "데이터"); }

// The bar, its frame and its number share the centre (23, 23); the 380 by 14 bar leaves a thin rim
// of the 383 by 18 frame visible.
Element playerExperience() {
  return pictureHolder("img_bar").children({
      image("Image_2", "artText_exp.png").size(147, 37).anchorRight().at(-175, 23),
      image("playerExp_img", "common_bg_jingdutiao.png").nineSlice(33, 3, 34, 12).size(383, 18).opacity(251).at(23, 23),
      progressBar("playerExp_bar", "common_bar_lan.png").nineSlice().size(380, 14).at(23, 23),
      label("playerExpText", "999990", 14).at(23, 23),
      dataButton().at(280, 23),
  });
}

// The steps alternate between 99 and 101, hence a table and not a formula. Names count from 1 and
// the table from 0, so node_role_1 takes 447. A sixth captain needs a sixth value here before the
// range below may grow.
constexpr double kCaptainColumns[] = {447, 546, 647, 746, 847};

// The end of a battle. It holds both the victory and, as `childNode`, the defeat; the game hides one of them.
const Layout result("ui/battle/BattleResult", [] {
  // A template for both arrows: each use changes its own copy, so both inherit the hidden state
  // set here.
  const Element arrow = image("zuo", "battle_raw.png").size(90, 79).hidden();
  return screen({
      screenHolder("Image_bg").at(kScreenCentre).touch(),
      pictureHolder("body").anchor(0, 0),
      screenHolder("panel").at(935, 399).touch().children({
          victoryWings("Image_3", "common_wing_1.png").at(650, 651),
          victoryRibbons().at(650, 542),
          playerExperience().at(650, 444),
          each(1, 3, [](int n) {
            // Gives x = 580, 651 and 722, so the second star stands in the middle under the wings.
            return image(numbered("battle_star_", n), "common_daxing.png").size(52, 50).at(509 + 71 * n, 491);
          }),
          each(1, 5, [](int n) {
            return nested(numbered("node_role_", n), "ui/battle/BattleInfoNode").at(kCaptainColumns[n - 1], 358);
          }),
          list("ListView").horizontal().gravity(Gravity::CentreVertical).backgroundOpacity(102).size(535, 190).at(380.5, 78),
          nested("childNode", "ui/battle/BattleResultFail").at(650, -17),
          arrow.at(321, 170),
          arrow.named("you").mirrored().at(967, 172),
          container("lbl_continue").at(395, 27),
      }),
  });
});

// A captain with the experience that the battle gave.
const Layout captainExperience("ui/battle/BattleInfoNode", [] {
  // The caption ends just left of the middle and the amount begins just right of it, so a longer
  // amount grows to the right without touching the caption.
  return node({
      compactHead("Node_Head"),
      image("heroExp_img", "common_expbar_bg.png").nineSlice(34, 3, 38, 6).size(92, 12).opacity(251).at(0, -55),
      progressBar("heroExp_bar", "common_expbar.png").size(80, 6).scale(1.0561, 1).at(0, -55),
      label("addHeroExpTitle", "경험+", 18).anchorRight().at(-0.5, -74),
      label("heroExp", "1000", 18).colour(kGreen).anchorLeft().at(2, -74),
  });
});

// A lost battle, and four ways to get stronger: grade, star, stage and level. It stands around x = 0.
const Layout defeat("ui/battle/BattleResultFail", [] {
  // The four cards are one and the same layout; only name and place tell them apart.
  const auto card = [](std::string_view name) { return nested(name, "ui/home/AbilityUpNode"); };
  // The victory panel puts this node at (650, -17), so x = 0 falls on the panel's middle and the
  // banner at y = 600 comes to 583 there.
  return root("Node", 960, 640, {}).children({
      nested("Node_BattleFailed", "ui/battle/NodeBattleFailed").at(0, 600),
      text("Text_238", "아래 방식으로 전투력 향상이 가능합니다").fontSize(22).colour(kTan).box(400, 23).centred().at(0, 407),
      pictureHolder("di").at(0, 266).children({
          card("pin").at(-202, -11),
          card("xing").at(96, -9),
          card("jie").at(245, 11),
          card("ji").at(-54, 10),
      }),
      dataButton().nineSlice(15, 11, 73, 26).at(0, 449),
      container("lbl_continue").at(-255, 45),
  });
});

// The wings and ribbons of a defeat.
const Layout defeatBanner("ui/battle/NodeBattleFailed", [] {
  // Each half is anchored at its inner edge and pushed one unit past the middle, the left to 1 and
  // the right to -1. The overlap of two units keeps a seam from showing.
  const Element wing = image("Image_3", "common_wing_2.png").size(325, 129).anchor(1, 1);
  // Anchored at its foot, the ribbon reaches from y = -130 to 47, and the wings hang from 130 down
  // to 1, so the two overlap.
  const Element ribbon = image("Image_1", "common_silk_2.png").size(351, 177).anchor(1, 0);
  return node({
      wing.at(1, 130),
      wing.named("Image_3_0").mirrored().at(-1, 130),
      ribbon.at(1, -130),
      ribbon.named("Image_1_0").mirrored().at(-1, -130),
  });
});

}  // namespace
}  // namespace keel::ui
