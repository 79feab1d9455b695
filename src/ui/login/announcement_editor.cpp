#include "ui/shapes.h"

namespace keel::ui {
namespace {

Element blank(std::string_view name) { return pictureHolder(name).anchor(0, 1); }

Element blanks() {
  return blank("Image_66").scale(1.6404, 0.6705).at(531.0298, 634.9175).children({
      blank("Image_66_Copy").scale(0.3281, 0.6774).at(85.4136, 0.8325),
      blank("Image_66_Copy_Copy").scale(0.3194, 0.6881).at(0.7076, 0.9352),
      blank("Image_66_Copy_Copy_0").scale(0.9794, 0.9675).at(0.5748, -181.2516),
      blank("Image_66_Copy_Copy_1").scale(0.3351, 0.6843).at(170.7603, 0.6646),
  });
}

Element action(std::string_view name, std::string_view title) {
  return button(name, "common_btn_1.png").allStates().title(title).titleColour({255, 215, 134}).size(119, 50);
}

Element wideAction(std::string_view name, std::string_view title, double width) {
  return action(name, title).nineSlice(0, 0, 119, 50).size(width, 50);
}

Element channel(std::string_view name) {
  return slider(name, "common_expbar_bg.png", "common_expbar.png", "common_daxing.png").size(106, 12).scale(2, 1);
}

// The zones A to Z, nine to a row.
Element zone(int n) {
  constexpr Vec2 kRowStarts[] = {{22.3242, 118.507}, {21.3242, 85.507}, {21.3242, 51.507}};
  const Vec2 start = kRowStarts[(n - 1) / 9];
  const std::string name = static_cast<char>('A' + n - 1) + std::string("구역");
  return label(numbered("Text_", n), name).anchorLeft().at(start.x + 53.625 * ((n - 1) % 9), start.y);
}

// Developers compose an announcement here, text by text, over the board that will show it. Its tags repeat.
const Layout editor("ui/login/callBoardEditor", [] {
  return oldScreen({
      nested("ProjectNode_1", "ui/login/callBoard").size(0, 0).at(-219.9202, 92.3806),
      blanks(),
      wideAction("Button_Commit", "해당 텍스트 추가", 170).at(860.0708, 116.7896),
      channel("Slider_R").anchor(0, 0.6587).at(574.7853, 585.8188),
      channel("Slider_G").anchor(0, 0.4447).at(576.1558, 552.8359),
      channel("Slider_B").anchor(0, 0.41).at(575.8545, 520.6137),
      text("Text_1222", "빨강").colour(kRed).at(556.1701, 582.8173),
      text("Text_1_Copy", "초록").colour(0, 255, 0).at(556.1713, 551.2656),
      text("Text_1_Copy_Copy", "파란").colour(0, 0, 255).at(555.6171, 516.7079),
      label("Text_Color", "색상 미리보기", 28).at(669.1335, 487.5311),
      label("Text_23s", "해당 곳을 터치하여 텍스트 추가", 16).box(400, 180).at(741.4318, 243.3434),
      action("Button_Reset", "전부 초기화").at(886.6544, 44.6243),
      label("Text_24_Copy", "1. 색상 선택").anchorLeft().at(541.5962, 612.5972),
      label("Text_24s", "24일", 24).at(574.3881, 365.1697),
      label("Text_18s", "18일", 18).at(567.1555, 404.4916),
      label("Text_24_Copy_Copy_0", "E://gonggao//").anchorLeft().at(690.1847, 44.94),
      action("Button_Out", "도출").at(609.4171, 45.3629),
      label("Text_37", "자주 사용하는 색상").at(871.3814, 610.2399),
      text("Color1", "선택").tag(1).colour(246, 196, 0).at(870.881, 576.5455),
      text("Color3", "터치 선택").colour(42, 255, 0).at(871.9955, 514.6585),
      text("Color2", "터치 선택").tag(2).colour(216, 91, 0).at(869.9924, 543.2168),
      label("Text_20s", "20일").at(627.1547, 405.7451),
      label("Text_37_Copy", "2.폰트 크기 선택", 18).at(588.0092, 436.3968),
      wideAction("Button_Cancel", "이전 철회", 144).at(623.1548, 116.4582),
      label("Text_Left", "좌측 정렬").at(733.322, 406.6764),
      label("Text_Center", "가운데 정렬").at(734.0718, 371.9254),
      label("Text_37_Copy_Copy", "3.정령 방식", 18).at(723.6342, 440.1467),
      label("Text_37_Copy_Copy_Copy", "4.다음 텍스트", 18).at(876.9675, 441.2604),
      label("Text_NoLine", "줄바꾸지않음").at(875.1279, 408.344),
      label("Text_NewLine", "라인 피드").at(877.2385, 370.1774),
      label("Text_64", "서버로 보내기(선택되면 녹색으로 변함)").anchorLeft().at(15.3242, 151.507),
      each(1, 26, zone),
      label("Text_91", "한 문구를 터치 후 ", 16).tag(1).anchor(0, 1).at(15.3921, 270.6267),
      action("Button_Import", "파일 불러오기").tag(2).at(427.4171, 241.3629),
  });
});

}  // namespace
}  // namespace keel::ui
