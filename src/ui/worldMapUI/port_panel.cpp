/*
 * Builds the popup of one port in a single 840×450 panel: the captain's picture on the left, the
 * port's facts and its opening state beside it, picture buttons on the right and a row of three
 * commands at the bottom. Each block is a function whose children are placed from the block's own
 * corner, so the layout at the end can move a block as a whole.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// A line of the port's facts, counted from the top. Its value starts where the caption ends.
Element fact(int line, std::string_view captionName, std::string_view caption, double captionWidth, const Element& value) {
  const double y = 40 * (4 - line);
  // The caption's width is given by hand, not measured: new words for a caption need a new
  // `captionWidth`, or the value overlaps them or stands off.
  return group({
      value.colour(kGreen).anchorLeft().at(captionWidth, y),
      plainCaption(captionName, caption).at(0, y),
  });
}

// The line number sets the height of a fact, not its order in this list.
Element facts() {
  return pictureHolder("Image_507").children({
      image("cityFlag").size(76, 95).scale(0.7).at(35, 200),
      fact(2, "Text_5", "성지 수비군 수량：", 168, label("defenderNum", "")),
      fact(3, "Text_4", "성지 수비군 레벨:", 158, label("defenderLv", "")),
      fact(1, "Text_3", "현재 점령：", 104, label("occupyName", "111")),
      fact(4, "Text_6", "거래소 레벨：", 124, label("marketLv", "")),
  });
}

// The bar, its backing and the count start hidden, so at first only the words and the empty
// `Text_1` stand here.
Element openingState() {
  return pictureHolder("Image_1").children({
      image("Image_2", "common_expbar_bg.png").nineSlice(34, 3, 38, 6).size(385, 12).at(23, -6).hidden(),
      progressBar("LoadingBar_1", "common_expbar.png").nineSlice().size(382, 6).percent(100).at(23, -6).hidden(),
      label("Text_8", "10/99").at(23, 14).hidden(),
      text("Text_87", "항구 오픈 중").fontSize(24).colour(kCream).at(23, 23),
      label("Text_1", "", 24).at(23, 55),
  });
}

Element captainColumn() {
  const Element visitWords = image("Image_6", "artText_qiecuobaifang.png").size(120, 32);
  return image("Image_165", "worldMapUI_port.jpg").size(220, 360).children({
      artButton("Button_Qiecuo", "home_chongzhibtn.png", visitWords).allStates().at(110, 48),
      image("Image_167", "worldMapUI_head.png").size(214, 228).at(110, 225),
      pictureHolder("headImg").scale(1.26).at(110, 225),
  });
}

Element command(std::string_view name, std::string_view title) {
  return steadyActionButton(name, title).nineSlice(15, 11, 125, 36);
}

// The words get their size and place here, centred across the face (at 56 on a face 112 wide), so
// callers pass a bare image.
Element iconCommand(std::string_view name, std::string_view face, Size size, const Element& words) {
  return pictureButton(name, face).size(size.width, size.height).children({words.size(51, 30).at(size.width / 2, 20)});
}

// All about one port and what can be done there. The palace button takes the place of the pair under it.
const Layout portPanel("ui/worldMapUI/PortFrame", [] {
  // The palace button stands at 684, midway between 626 and 742, and would overlap both buttons of
  // the pair. It starts hidden, and showing it means hiding them.
  const Element troopWords = image("Image_4", "artText_diaobing.png");
  return screen({
      dialogPanel(840, 450).nineSlice(100, 100, 400, 140).children({
          titleGlow("Image_3").at(420, 372).children({label("cityName", "6자 이름", 24).at(289, 126)}),
          facts().at(301, 168),
          openingState().at(545, 338),
          captainColumn().at(135, 205),
          command("Button_Battle", "대해전").at(535, 62),
          command("Button_Enter", "항구 진입").at(355, 62),
          iconCommand("Button_Fire", "worldMapUI_jhicon.png", {112, 119}, image("Image_5", "artText_jihuo.png")).at(626, 205),
          iconCommand("Button_Troop", "worldMapUI_diaobing.png", {112, 119}, troopWords).at(742, 205),
          iconCommand("Button_Huanggong", "worldMapUI_huanggong.png", {114, 120}, image("Image_4")).at(684, 205).hidden(),
          command("Button_Attack", "해적 토벌").at(715, 62),
          closeButton().nineSlice(15, 11, 50, 28).at(788, 420),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
