/*
 * Describes the fleet power bar, the panel that compares the present level's bonuses with the
 * next, and a screen that joins the two. The joining screen finds its parts by path, so the
 * strings given to `nested` must match those the first two layouts are registered under. Within
 * the panel, one helper draws both levels and differs only in container name and value colour.
 */
#include "ui/heroui/captain_shapes.h"

namespace keel::ui {
namespace {

// Captions and level numbers keep this colour on both flags; only the values on the right flag
// change to kNextBonus.
constexpr Colour kPresentBonus{255, 241, 194};
constexpr Colour kNextBonus{139, 255, 142};
constexpr Colour kHighlight{168, 65, 14};

// The fleet power level, and the way of the captains' summed combat power to the next one.
const Layout bar("ui/heroui/WuShengNode", [] {
  // Places are measured from the middle of the bar. The trough is 4 wider than the bar inside it,
  // which leaves a rim of 2 at either end. It reaches 80 + 283 = 363, and the button begins at 418
  // - 51.5 = 366.5, so there is hardly room to lengthen it.
  return node({
      image("weiming", "artText2_orn_cw_weiming.png").size(114, 91).at(-263, 0),
      container("Node_dengji").at(-180, 18),
      image("dengji", "artText_cw_ji.png").size(30, 26).anchorLeft().at(-154, 18),
      label("Text_1", "", 16).at(-180, -4),
      image("zong", "artText_cw_zong (2).png").size(40, 28).at(-20, 14),
      image("Image_2", "artText_cw_zhanli (2).png").size(72, 28).scale(0.95).at(36, 14),
      image("jia", "artText_cw_jia.png").size(20, 20).at(84, 14),
      container("pos1").at(100, 14),
      growthTrough("Image_3", 566).at(80, -22),
      progressBar("LoadingBar_1", "heroui_bar_hong.png").nineSlice().size(562, 14).at(80, -22),
      label("process", "10000/999990", 16).at(80, -22),
      button("Button_1", "heroui_btn_cw_shengji.png").allStates().size(103, 74).at(418, 0),
      image("Image_shengji", "artText_btn_shenji.png").size(76, 28).at(418, -18),
  });
});

// The caption ends at -4 and the value starts at 16, so either can grow outwards without moving
// the other.
Element bonusRow(std::string_view caption, std::string_view words, std::string_view value, Colour ink, double y) {
  return group({
      label(caption, words).colour(kPresentBonus).align(HAlign::Right).anchorRight().at(-4, y),
      label(value, "+1000").colour(ink).anchorLeft().at(16, y),
  });
}

// What one level gives, written on a flag.
Element levelBonus(std::string_view name, Colour ink) {
  // Both flags use the same child names, so a lookup has to start from the container. `maxLv` lies
  // on the middle row, at y -18, and the rows must give way when it is shown.
  return container(name).children({
      label("lv", "", 28).colour(kPresentBonus).at(0, 68),
      image("Image_ji", "artText_ji1.png").size(30, 28).anchorLeft().at(30, 68),
      image("Image_line", "common_line_2.png").size(220, 2).at(0, 44),
      bonusRow("q", "최대 공격", "atk", ink, 18),
      bonusRow("w", "최대 방어", "def", ink, -18),
      bonusRow("e", "최대 HP", "maxHp", ink, -54),
      label("maxLv", "최대 레벨 달성").colour(kPresentBonus).at(0, -18).hidden(),
  });
}

// The sentence leaves two runs of blanks, over which its highlighted phrases stand.
Element explanation() {
  // The blanks are counted for this wording, font size and box width. The phrases stand at fixed
  // places, so a change to any of the three shifts the gaps from under them.
  const std::string sentence = "총 전투력은 보유 선장의 전투력 총합을 가리킵니다. 높을수록 부가되는 능력치가 늘어나며" +
                               std::string(23, ' ') + "또는" + std::string(32, ' ') + "를 통해 총 전투력을 증가시킬 수 있습니다.";
  const Element ornament = flourish("Image_3");
  return group({
      plate("Image_359_Copy", "common_bg_8.png", 670, 180).at(350, 106).children({
          plate("Image_522_34", "common_bg_12.png", 650, 124).at(335, 72),
      }),
      creamLabel("Text_17", "총 전투력", 22).at(350, 173),
      ornament.at(245, 173),
      ornament.named("Image_3_0").mirrored().at(455, 173),
      text("Text_23_Copy", sentence).fontSize(22).colour(kOffBrown).box(621, 97).anchor(0.5, 1).at(350, 129),
      text("Text_1", "더 많은 선장").fontSize(22).colour(kHighlight).at(301, 90),
      text("Text_1_0", "선장 전투력 증가").fontSize(22).colour(kHighlight).at(506, 90),
  });
}

// What every captain gains at the present fleet power level and at the next.
const Layout bonuses("ui/heroui/WuSheng", [] {
  // A pattern for both flags: being const, it is left as it is by `at` and `named`, which yield
  // the placed copies. Each levelBonus shares its flag's centre.
  const Element flag = image("Image_left", "heroui_flag.png").size(254, 200);
  return screen({
      dialogPanel(700, 480).at(667, 400).children({
          titleGlow("Image_1").at(350, 392),
          imageFile("Image_2", "needLoad/common_bg.jpg").size(664, 214).at(350, 314),
          plate("Image_3", "heroui_frame_2.png", 670, 220).at(350, 314),
          flag.at(175, 318),
          flag.named("Image_right").at(525, 318),
          creamLabel("Text_23", "모든 선장의 능력치 증가", 24).at(350, 451),
          levelBonus("Node_Left", kPresentBonus).at(175, 318),
          levelBonus("Node_Right", kNextBonus).at(525, 318),
          changeArrow("j1").at(350, 314),
          explanation(),
      }),
  });
});

// The bonuses over the bar whose button raises the level.
const Layout levelUp("ui/heroui/WuShengLvUp", [] {
  // The bonuses are laid out for a whole screen with their dialog at (667, 400); the shift of
  // (-667, -375) brings it to (0, 25) from this panel's centre. Its lower edge is then at 25 - 240
  // = -215, clear of the bar at -330.
  return screen({
      container("panel").at(kScreenCentre).children({
          nested("node2", "ui/heroui/WuShengNode").at(0, -330),
          nested("node1", "ui/heroui/WuSheng").at(-667, -375),
          closeButton().at(283, 238),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
