#include "ui/shapes.h"

namespace keel::ui {
namespace {

// Each half of the bar is anchored at the dial, so a change of its width moves only its outer end.
Element windBar() {
  constexpr double kLine = 35;
  const auto narrowPlate = [](std::string_view name) { return image(name, "shejian_05.png").size(316, 27); };
  const auto widePlate = [](std::string_view name) { return image(name, "shejian_06.png").size(327, 34); };
  const auto dial = [](std::string_view name, std::string_view frame) { return image(name, frame).size(79, 71).at(325, kLine); };
  return image("Image_6").size(650, 71).anchor(0.5, 1).at(667, 750).children({
      narrowPlate("Image_59").mirrored().at(165.26, kLine),
      image("leftBar", "shejian_02.png").nineSlice(20, 0, 292, 27).size(280, 27).anchorRight().at(290.55, kLine),
      widePlate("Image_24").mirrored().at(161.77, kLine),
      widePlate("Image_24_0").at(491.84, kLine),
      image("rightBar", "shejian_01.png").nineSlice(1, 0, 292, 27).size(280, 27).anchorLeft().at(361.08, kLine),
      narrowPlate("Image_59_0").at(487.33, kLine),
      dial("Image_7", "shejian_04.png"),
      dial("Image_WindR", "shejian_03.png"),
      dial("Image_WindL", "shejian_04.png"),
      label("Text_WindStr", "0", 18).at(325, 16.36),
  });
}

// The game aims by moving the hand, which carries the sight and the bow.
Element hand() {
  return image("Image_Achor", "shejian_shou.png").size(683, 850).anchor(0, 0).at(325.5, -154.77).children({
      image("Image_Aim", "shejian_zhunxing.png").size(75, 73).at(417.82, 568),
      image("Image_Arrow", "shejian_gongjian.png").size(303, 521).at(556, 331.49),
  });
}

// The target enlarged after a shot. Its origin is the bull's eye, so the mark's position is the hit's offset.
Element hitBoard() {
  return pictureHolder("Image_Target1").anchor(0, 0).at(667, 347.82).hidden().children({
      image("Image_101", "shejian_bazi.png").size(508, 480).at(2.3, 0),
      image("arrow", "shejian_badian.png").size(73, 83).anchor(0.3556, 0.5118),
      label("Text_3", "10환", 28).colour(kGold).at(0, -264),
      label("Text_3_Copy", "시간 시간 소모:1초", 24).anchor(0.5, 1).at(0, -286),
  });
}

// The archery contest: ten arrows, shot one at a time across the wind.
const Layout range("ui/shebajingsai/SheJian", [] {
  return screen({
      image("Image_1", "shejian_changjing.jpg").nineSlice(422, 211, 490, 328).size(1334, 750).anchor(0, 0).touch(),
      screenCorner("Image_corner").anchor(1, 1).at(1334, 750),
      returnButton("Button_Close").disabled("common_return.png").nineSlice(0, 0, 69, 71).size(170, 57).anchor(1, 1).at(1334, 750),
      image("Image_98", "shejian_jiazi.png").size(389, 271).at(690, 360),
      image("Image_Target", "shejian_baxin.png").size(131, 121).at(780, 412.06),
      windBar(),
      hand(),
      image("Image_Touch").nineSlice(0, 0, 46, 46).size(600, 375).scale(1.7, 2).anchor(0, 0).at(213.44, 0).opacity(35),
      hitBoard(),
      nested("LeftNode", "ui/shebajingsai/SheJianLeft").at(123.31, 290),
  });
});

// The arrows fan out from the quiver's foot.
Element quiverArrow(int n) {
  const double slant = -25 + 32 * (n - 1) / 9.0;
  const Element arrow = image(numbered("Image_Arrow", n), "shejian_jian.png").size(79, 267).anchor(0.5, 0);
  return arrow.scale(n == 2 ? 1.0585 : 1, 1).skew(slant, slant).at(16 + 3 * n, -306);
}

// The game writes each value after its label, in the same text.
Element infoLine(int line, std::string_view name, std::string_view words) {
  return valueLabel(name, words, 18).align(HAlign::Left).at(-84, 196 - 36 * (line - 1));
}

// The player's standing beside the range, over the quiver with the arrows left.
const Layout sidePanel("ui/shebajingsai/SheJianLeft", [] {
  return node({
      image("Image_13", "common_ChatNode1.png").nineSlice(35, 35, 30, 30).size(180, 234).anchor(0.5, 1).at(0, 230),
      image("Image_1", "shejian_frame.png").nineSlice(30, 20, 140, 160).size(250, 270).anchor(0.5, 1).at(0, 248),
      each(1, 10, quiverArrow),
      image("Image_12", "shejian_jiantao.png").size(181, 227).at(21.23, -252.13),
      infoLine(1, "Text_RestArrow", "남은 화살:"),
      infoLine(3, "Text_TimeCost", "현재 총 소모한 시간:"),
      infoLine(2, "Text_Score", "현재 총 득점:"),
      infoLine(4, "Text_Rank", "현재 순위:"),
      smallButton("Button_1", "순위", "common_btn_2_x.png").pressed("common_btn_2_x.png").at(0, 34).children({
          redDot("Image_3").size(25, 25).at(98, 43),
      }),
      helpMark("wenhao").scale(0.7).at(96, 220),
  });
});

}  // namespace
}  // namespace keel::ui
