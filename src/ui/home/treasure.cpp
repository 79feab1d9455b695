/*
 * Lays out the treasure page, with the present effect on the left, the next one on the right and
 * the treasure's holder between them, and the node that shows one treasure. `columnBack` and
 * `effectLines` are each called twice, with `kNow` and `kNext`, so the two columns keep the same
 * form. Below them stand the experience bar, the two enhancement buttons and their materials.
 */
#include "ui/home/material_line.h"

namespace keel::ui {
namespace {

// The middle of the 1006 wide background that starts at x 69: 69 + 503 = 572. The two columns lie
// 322 to either side of it.
constexpr double kMiddle = 572;
constexpr double kNow = 250;
constexpr double kNext = 894;

Element columnBack(std::string_view name, std::string_view badge, std::string_view line, double x) {
  return group({
      plate(name, "home_tidu1.png", 230, 314).at(x, 330),
      image(badge, "heroui_lv_bg.png").size(37, 38).at(x, 410),
      image(line).size(200, 1).at(x, 380),
  });
}

Element effectLines(std::string_view prefix, std::string_view last, double x) {
  return group({
      each(1, 3, [&](int n) { return label(numbered(prefix, n), "-").anchorLeft().at(x - 80, 392 - 42 * n); }),
      label(numbered(prefix, 4), last).at(x, 216),
  });
}

// The treasure's effect now and after the next step, and the enhancement that leads there.
const Layout treasurePage("ui/home/PlayerSysTreasure", [] {
  // `Text_E10` and `Text_E20` lie on the level badges of `columnBack`, at y 410. The percentage
  // ends at x 506, where the words about the instant level-up are placed, so the two read as one
  // sentence.
  return node({
      plate("Image_990", "home_baowu1.jpg", 1006, 454).anchor(0, 0).at(69, 44).touch().hidden(),
      columnBack("Image_now", "Image_now_lv", "Image_140", kNow),
      columnBack("Image_next", "Image_next_lv", "Image_225", kNext),
      label("Text_E10", "-", 18).at(kNow, 410),
      label("Text_E20", "-", 18).at(kNext, 410),
      effectLines("Text_E1", "--", kNow).colour(kCream),
      effectLines("Text_E2", "-", kNext).colour(kGreen),
      container("pos").at(kMiddle, 330),
      valueLabel("Text_51_Copy_0_Copy_Copy_Copy_Copy_0", "확률로 즉시 레벨업", 22).at(506, 96),
      steadyActionButton("Button_Auto", "자동 강화", "common_btn_3.png").at(330, 96),
      steadyActionButton("Button_One", "1회 강화").at(814, 96),
      materialLine(tanLabel("Text_143", "보유: "), "Icon1", label("Text_Own", "--"), 310, 36),
      materialLine(tanLabel("Text_187", "소모"), "Icon2", label("Text_Cost", "-"), 794, 36),
      label("Text_Direct", "50%", 22).colour(kGreen).anchorRight().at(506, 96),
      image("Image_Bg").size(1006, 140).anchor(0, 0).at(69, 498),
      plate("Image_exp_bg", "common_expbar_bg.png", 810, 12).at(kMiddle, 146),
      progressBar("LoadingBar_41", "common_expbar.png").nineSlice().size(800, 6).percent(100).at(kMiddle, 146),
      image("Image_exp_fg", "common2_baowu_fg.png").size(641, 8).at(kMiddle, 146),
      creamLabel("Text_3", "현재 보물효과", 24).at(kNow, 458),
      creamLabel("Text_116", "보물 강화 효과", 24).at(kNext, 458),
      label("Text_Percent", "100/200", 16).at(kMiddle, 166),
  });
});

// One treasure over its name plate.
const Layout oneTreasure("ui/home/PlayerSysTreasureNode", [] {
  // The picture's lower edge is at y 20 and the name plate reaches up to 60, so they overlap by
  // 40. `Node_1` shares the picture's centre.
  return node({
      image("Image_1", "home_baowu3.png").size(130, 113).at(65, 76.5),
      container("Node_1").at(65, 76.5),
      image("Image_2", "home_baowu4.png").size(130, 60).at(65, 30),
      text("Text_1", "Text Label").fontSize(18).colour(kCharcoal).at(65, 30),
  });
});

}  // namespace
}  // namespace keel::ui
