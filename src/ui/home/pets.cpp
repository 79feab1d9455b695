/*
 * Lays out the page of the pet with its enhancement, and the popup in which rare pets are
 * activated, with that popup's rows and cells. The page hangs on a few column constants: the pet
 * on the left, the present and the next bonuses side by side on the right, and the skills centred
 * between those two. The popup holds a grid area and a detail view over it. Rows and cells are
 * separate layouts whose sizes have to agree with each other and with the popup.
 */
#include "ui/home/material_line.h"

namespace keel::ui {
namespace {

// The middle of the pet's column. Most pieces on the left are offsets from it, but the material
// line and the chance text have fixed places and would not move along.
constexpr double kFigure = 272;
constexpr double kNow = 682;
constexpr double kNext = 977;
// (682 + 977) / 2 = 829.5, where the two bonus panels meet; the arrow, the skills and their
// heading are centred on it.
constexpr double kBetween = (kNow + kNext) / 2;

// The width of 295 equals the distance between the two columns, so the panels touch without a gap
// or an overlap.
Element columnPanel(std::string_view name) { return image(name, "heroui_jinengbg2.png").size(295, 299); }

// Added first on the page, so it lies beneath everything else. The bar's bed is 486 by 12 and the
// bar 480 by 6 at the same middle, which leaves an edge of 3 all round.
Element decoration() {
  return group({
      image("Image_25", "common2_newtitlebg2.png").size(383, 42).at(kFigure, 600),
      columnPanel("Image_74").mirrored().at(kNow, 483),
      columnPanel("Image_76").at(kNext, 483),
      image("Image_1", "heroui_jiantou.png").size(50, 50).at(kBetween, 470),
      dividingLine("Image_11", 230).at(kNow, 570),
      dividingLine("Image_11_0", 230).at(kNext, 570),
      dividingLine("Image_355_Copy", 560).at(kBetween, 104),
      plate("loadingbg", "home_barBg.png", 486, 12).at(kFigure, 222),
  });
}

// Attack, defence and HP.
Element bonusLines(std::string_view prefix, double column, Colour ink) {
  // The lines stand at y 484, 438 and 392, below the heading at 540. They start 80 left of the
  // column's middle, so values of differing length share a left edge.
  return each(1, 3, [&](int n) {
    return label(numbered(prefix, n), n == 1 ? "00" : "Text Label").colour(ink).anchorLeft().at(column - 80, 530 - 46 * n);
  });
}

// Only the fourth slot has a frame of its own under the icon.
Element petSkill(int n) {
  // Indexed with `n - 1`, so `n` must be 1 to 4; a fifth skill would need another entry here, or
  // the read would run past the end.
  constexpr std::string_view kBadges[] = {"Image_1518", "Image_1518_Copy", "Image_1518_Copy_Copy", "Image_1518_Copy_Copy"};
  // Children are placed in the slot's own coordinates, so `middle` follows the size: (23, 23) for
  // the first three, (37.5, 38) for the fourth.
  const Size size = n == 4 ? Size{75, 76} : Size{46, 46};
  const Vec2 middle{size.width / 2, size.height / 2};
  const Element slot = image(numbered("Image_Sk", n), n == 4 ? "heroui_jinengkuang.png" : "");
  // Subtracting 2.5 centres four slots on `kBetween`: the offsets are -195, -65, 65 and 195, so
  // the first is at 634.5 and the last at 1024.5.
  return slot.size(size.width, size.height).at(kBetween + 130 * (n - 2.5), 52).children({
      image("Image_sk", "icons_skill1036.png").size(80, 80).at(middle),
      iconFrame(numbered("Image_", 6 + n)).at(middle),
      image(kBadges[n - 1], "heroui_lv_bg.png").size(37, 38).scale(0.9).at(middle.x, middle.y - 38),
      label("Text_SkLv", "100", 18).box(33, 21).centred().at(middle.x, middle.y - 38),
  });
}

// The pet and its enhancement on the left; on the right its bonuses now and at the next level, and its four skills.
const Layout petPage("ui/home/PlayerSysSaddle", [] {
  // The present bonuses are cream and the next level's green. The single enhancement button starts
  // hidden, and the progress bar comes late so that it and its overlay lie above the bed from
  // `decoration`.
  return node({
      decoration(),
      label("Text_Rank", "10단계", 24).colour(kGold).anchorLeft().at(kFigure + 76, 600),
      label("Text_Name", "베히무스", 24).at(kFigure, 600),
      image("Image_4", "artText_yihuanhua.png").size(130, 60).scale(0.6).at(kFigure - 146, 600),
      smallActionButton("Button_Huanhua", "활성화").at(kFigure + 180, 85),
      bonusLines("Text_E1", kNow, kCream),
      bonusLines("Text_E2", kNext, kGreen),
      leafButton("Button_113").at(kFigure - 208, 420),
      label("Text_Direct", "0%").colour(kGreen).anchorRight().at(320, 184),
      valueLabel("Text_NextEff_Copy_Copy", "확률로 즉시 레벨업").at(320, 184),
      actionButton("Button_One", "1회 강화").scale(0.75).at(kFigure + 180, 140).hidden(),
      largeButton("Button_Auto", "자동 강화").at(kFigure, 85),
      materialLine(tanLabel("Text_493", "보유: "), "Icon1", label("Text_Own", "----"), 90, 184),
      itemSlot("Icon2").scale(0.5).at(kFigure, 24),
      label("Text_Cost", "----").anchorLeft().at(kFigure + 30, 24),
      plate("bgRef", "", 420, 190).anchor(0, 0).at(kBetween - 210, 108),
      container("Node_Pos").at(kFigure, 420),
      each(1, 4, petSkill),
      label("Text_Percent", "0/0", 18).at(kFigure, 243),
      image("Image_2", "artText_dangqianxiaoguo2.png").size(130, 29).at(kBetween, 314),
      image("Image_3", "artText_dangqianxiaoguo1.png").size(130, 29).at(kNow, 598),
      image("Image_6", "artText_qianghuaxiaoguo.png").size(130, 29).at(kNext, 598),
      tanLabel("Text_E10", "Text Label", 18).at(kNow, 540),
      tanLabel("Text_E20", "Text Label", 18).at(kNext, 540),
      leafButton("Button_114").mirrored().at(kFigure + 208, 420),
      smallActionButton("Button_Huanhua1", "환화 ").at(kFigure - 180, 85),
      redDot("Image_tip").at(kFigure + 226, 104),
      tanLabel("Text_493_0", "소모").anchorRight().at(kFigure - 30, 24),
      progressBar("LoadingBar_21", "common_expbar.png").nineSlice().size(480, 6).percent(100).at(kFigure, 222),
      image("Image_5", "common2_chongwu_fg.png").size(433, 8).at(kFigure, 222),
  });
});

// Covers the grid with one rare pet, its trait and what activating it takes.
Element rarePetDetail() {
  // The popup puts this container at (300, 0), its bottom middle, so x counts from the centre
  // line: the buttons at -130 and 130 appear at 170 and 430.
  return container("Node_Detail").children({
      image("Image_884", "home_tidu2.jpg").size(574, 325).at(0, 376),
      plate("Image_379", "common_frame_2.png", 580, 330).at(0, 376),
      plate("Image_400", "common_biaotilan.png", 580, 43).at(0, 519),
      plate("Image_1", "common_bg_8.png", 580, 110).at(0, 153),
      image("Image_20", "home_star_bg.png").size(354, 26).at(0, 227),
      label("Text_Name", "펫 이름", 24).at(0, 519),
      creamLabel("Text_Effect", "Text Label").box(546, 83).anchor(0.5, 1).at(0, 195),
      smallActionButton("Button_Submit", "활성화").at(130, 38),
      smallActionButton("Button_Cancel", "돌아가기").at(-130, 38),
      itemSlot("icon").scale(0.35).at(-40, 78),
      label("Text_Num", "100/100").anchorLeft().at(-18, 78),
      label("Text_Num_Copy", "펫 활성화 시 특성 효과는 영구 작용됩니다", 18).colour(kGold).at(0, 227),
  });
}

// Activates the rare pets, whose traits then act for good.
const Layout rarePets("ui/home/PlayerSysMountChange", [] {
  // The detail view comes after the grid's background and before the close button, so it covers
  // the one and leaves the other on top. It is not hidden here, nor is the line saying that all
  // are activated; the game decides which to show.
  return screen({
      popupPanel("common_kongtu.png", 600, 600).at(667, 365).children({
          plate("Image_di_1", "common_bg_5.png", 600, 600).at(300, 300),
          plate("Image_id", "common_bg_5.png", 600, 340).at(300, 430).hidden(),
          titleGlow("Image_861").at(300, 518),
          plate("bg", "common_bg_7.png", 575, 260).anchor(0, 0).at(12.5, 274),
          rarePetDetail().at(300, 0),
          closeButton().at(548, 570),
          image("Image_2", "artText_zhenchong.png").size(90, 31).at(300, 574),
          label("Text_Name_Copy", "피부", 24).at(300, 574).hidden(),
          creamLabel("Text_Info", "모든 피부를 모두 활성화시켰습니다!").at(300, 310),
          downArrow("downArrow").at(300, 258),
          upArrow("upArrow").at(300, 550),
      }),
  });
});

// A row of that popup's grid, with places for four cells.
const Layout gridRow("ui/home/MountList", [] {
  // The places start at x 40, 164, 288 and 412. A cell is 110 wide, which leaves 14 between
  // neighbours. The hidden fifth place at 464 lies within the fourth cell's span, so the two are
  // not meant to be filled together.
  return node({
      plate("Image_1", "common_kongtu.png", 600, 130).anchor(0, 0),
      each(1, 4, [](int n) { return container(numbered("Node_", n)).at(40 + 124 * (n - 1), 0); }),
      container("Node_5").at(464, 0).hidden(),
  });
});

// One pet's head in such a row.
const Layout gridCell("ui/home/MountNode", [] {
  // The origin is the cell's lower left corner, matching the places in the row, and its height of
  // 130 equals the row's. The two red texts start empty and lie 15 above and below the middle of
  // the head.
  return node({
      plate("click", "", 110, 130).anchor(0, 0).opacity(155),
      plate("Image_1", "home_mount.png", 98, 98).at(55, 77),
      image("Image_2", "heroHead2_90014.png").size(80, 80).at(55, 77),
      label("name2", "1단계", 18).at(55, 132),
      label("Text_2", "", 18).colour(kRed).at(55, 92),
      label("Text_3", "", 18).colour(kRed).at(55, 62),
      creamLabel("name1", "1단계", 18).at(55, 20),
  });
});

}  // namespace
}  // namespace keel::ui
