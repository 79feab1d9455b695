/*
 * Lays out the page on which captain fragments are refined and the panel that filters them by
 * aptitude. The page has two columns: the gauge, level and HP lines on the left, and the area for
 * choosing fragments on the right. Most places derive from `kLeft`, `kRight` and `kGauge`, so a
 * column moves as one. The filter is a separate layout around its own origin and shares
 * `soulButton` with the page.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The middle of the left column, from which the wells and HP lines are measured too.
constexpr double kLeft = 315;
constexpr double kRight = 740;
constexpr Vec2 kGauge{kLeft, 376};

Element soulButton(std::string_view name, std::string_view title) { return textButton(name, title).size(119, 50); }

// The pieces share one centre, so `kGauge` places them all. The bar is turned by 270 degrees,
// which moves the point where its filling starts.
Element gauge() {
  return group({
      image("Image_306", "playerSys_di.png").size(172, 172),
      progressBar("refineSoulBar", "playerSys_jindu.png").size(173, 172).percent(100).rotated(270),
      image("Image_306_Copy", "playerSys_di.png").size(172, 172).opacity(0),
      image("Image_biao", "playerSys_biao.png").size(190, 220),
  });
}

// The well covers x 371 to 455, and the value from `hpLine` begins at 379, just inside it. Change
// the two offsets together, and give both calls the same `y`.
Element valueWell(std::string_view name, double y) { return plate(name, "common_ziyuankuang.png", 84, 28).at(kLeft + 98, y); }

// Takes three element names, for the heading, the caption and the value. The first two end at
// fixed points and the value starts at one, so longer words grow away from the joints.
Element hpLine(std::string_view name, std::string_view words, std::string_view caption, std::string_view value, double y) {
  return group({
      label(name, words).anchorRight().at(kLeft - 48, y),
      label(caption, "전체 HP +").anchorRight().at(kLeft + 52, y),
      label(value, "55000").anchorLeft().at(kLeft + 64, y),
  });
}

// Captain fragments are given up to fill a gauge, whose level raises every captain's HP.
const Layout refiningPage("ui/home/PlayerSysRefineSoul", [] {
  // The gauge's two labels stand 22 below and 22 above its centre, and come after `gauge()` in the
  // list.
  return node({
      plate("Image_frame", "common2_tihuan2.png", 300, 483).at(kLeft, 310),
      image("Image_beijing", "playerSys_beijing.png").size(292, 475).at(kLeft, 310),
      image("Image_202").size(480, 480).at(kRight, 310),
      gauge().at(kGauge),
      image("Image_level_bg", "common_mingchengdi.png").size(345, 38).at(kLeft, 520),
      creamLabel("Text_31", "정제 등급", 24).anchorRight().at(kLeft + 16, 520),
      label("Text_31_Copy_Copy", "+500", 24).colour(kGreen).anchorLeft().at(kLeft + 24, 520),
      image("Image_prompt_bg", "faction_biaotiditu.png").size(480, 35).at(kRight, 520),
      creamLabel("Text_71", "조각을 선택해주세요").at(kRight, 520),
      soulButton("Button_4", "선별").at(kRight - 120, 108),
      soulButton("Button_5", "전체 선택").at(kRight + 120, 108),
      soulButton("Button_6", "정제").at(kLeft, 136),
      unseenArea("Image_305", 460, 340).at(kRight - 230, 150),
      image("Image_308").size(295, 90).at(kLeft, 214),
      valueWell("Image_now_bg", 234),
      valueWell("Image_next_bg", 194),
      hpLine("Text_72_Copy_0", "현재: ", "Text_72", "Text_73", 234),
      hpLine("Text_72_Copy_Copy", "다음 레벨:", "Text_72_Copy", "Text_73_Copy", 194).colour(kGreen),
      label("Text_31_Copy_0", "5000/10000").colour(kYellow).at(kGauge.x, kGauge.y - 22),
      label("Text_72_Copy_Copy_0", "경험치 +5000").colour(kGreen).at(kGauge.x, kGauge.y + 22),
      label("Text_86", "주: 조각은 연혼 시 영구적으로 사라집니다", 16).colour(kRed).at(kLeft, 90),
      container("pos").at(kLeft, 520),
  });
});

// Its tick box is a button, ticked only while it is pressed or disabled.
Element aptitudeRow(int n) {
  // One entry per row, read with `n - 1`; a sixth row needs a sixth entry.
  constexpr std::string_view kAptitudes[] = {"자질 6", "자질 7", "자질 8", "자질 10", "자질 12 "};
  // Rows stand at y 158, 92, 26, -40 and -106, so the third is level with the middle of the 360
  // high backing. The tick box has the same name in all rows, so it has to be looked up within its
  // row.
  return image(numbered("Image_132_Copy", n), "common_fenhang1.png").size(340, 46).at(0, 158 - 66 * (n - 1)).children({
      twoFacedButton("Button_checkBox1_Copy", "common_dengjikuang.png", "common_dengjikuang1.png").size(30, 30).at(110, 23),
      valueLabel(n == 1 ? "Text_14" : "Text_14_Copy", kAptitudes[n - 1], 24).at(150, 23),
  });
}

// Narrows the fragments on offer to the captains of some aptitudes.
const Layout fragmentFilter("ui/home/PlayerSysSelectSoul", [] {
  // The plate hangs from y 250 down to -235, which leaves room for the button at -190 below the
  // last row.
  return node({
      plate("Image_34", "common2_tihuan.png", 355, 485).anchor(0.5, 1).at(0, 250).touch(),
      image("Image_131").size(343, 360).at(0, 26),
      image("Image_35").size(345, 37).at(0, 226),
      label("Text_10", "선별", 24).at(0, 226),
      flatCloseButton("Button_8").at(126, 226),
      each(1, 5, aptitudeRow),
      soulButton("Button_21", "응용").at(0, -190),
  });
});

}  // namespace
}  // namespace keel::ui
