/*
 * Builds four popups, each a Layout that pairs a name with a function returning the tree of
 * elements. Each tree is a screen with one panel, and whatever lies on the panel is placed from
 * the panel's lower left corner, so moving a panel takes its contents along. The small helpers
 * keep the repeated buttons and hints alike.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The captains that the inn can bring, under the warning of whom it cannot.
const Layout innPreview("ui/common/ShenJiangYuLan", [] {
  // Image_39 has no opacity but still marks out an area, x 25 to 675 and y 45 to 290. The warning
  // at 316 stands above it and the arrow at 26 below, so a change to its size means moving both.
  return screen({
      popupPanel("common_bg_5.png", 700, 400).nineSlice(100, 100, 400, 140).children({
          titleGlow("Image_6").nineSlice(50, 0, 478, 156).at(350, 312),
          image("Image_1", "artText_shuoming.png").size(56, 33).at(350, 370),
          image("Image_2", "worldMapUI_gantanhao.png").size(46, 46).at(42, 364),
          plate("Image_39", "common_bg_7.png", 650, 245).opacity(0).anchor(0, 0).at(25, 45),
          downArrow("Image_27").at(350, 26),
          label("Text_14", "카드 또는 조각을 보유하지 않은 선장은 여관에서 획득할 수 없습니다").colour(kRed).centred().at(350, 316),
          closeButton().disabled("common_guanbidown.png").at(648, 370),
      }),
  });
});

// Asks whether to sell all that the player has no use for.
const Layout junkSale("ui/common/sellRubbish", [] {
  // The price is anchored at its left end, so a longer sum grows to the right, away from the coin
  // at 308. There is no button to refuse with, apart from the close button in the corner.
  return screen({
      popupPanel("common_bg_5.png", 550, 310).nineSlice(30, 50, 40, 17).children({
          titleGlow("Image_40").at(275, 222),
          label("Text_1_Copy", "사용하지 않는 아이템을 판매하시겠습니까", 24).at(275, 254),
          plate("Image_34", "", 517, 115).opacity(0).at(275, 178),
          textButton("sell", "확인").pressed("common_btn_1.png").at(275, 46),
          text("Text_1_Copy_Copy", "판매 획득:").fontSize(24).colour(kCream).anchorLeft().at(180, 100),
          coinIcon("Image_91").at(308, 100),
          text("price", "0").fontSize(24).colour(kCream).anchorLeft().at(330, 100),
          closeButton().pressed("common_guanbiup.png").disabled("common_guanbidown.png").nineSlice(15, 11, 38, 31).at(508, 294),
      }),
  });
});

// The ways to gain levels stand in four columns, each over its hint.
double columnAt(int column) { return 135 + 150 * column; }

// Takes the caption as a finished picture and sets its size and place here, so callers choose just
// its name and file.
Element way(int column, std::string_view name, std::string_view face, const Element& caption) {
  return button(name, face).allStates().size(110, 110).at(columnAt(column), 140).children({caption.size(110, 28).at(55, 8)});
}

// At y 54 the hint lies under the button, whose lower edge is at 140 - 55 = 85.
Element hint(int column, std::string_view name) {
  return text(name, "Text Label").fontSize(22).colour(255, 13, 13).at(columnAt(column), 54);
}

// Tells which port opens next, and how to gain the levels for it.
const Layout nextPort("ui/common/CityOpenPrompt", [] {
  // CityName ends at x 510 and Image_17 begins at 520. They are anchored on the sides that face
  // each other, so the gap of 10 stays whatever the length of the name.
  return screen({
      popupPanel("common_bg_8.png", 850, 470).nineSlice(50, 50, 1, 1).children({
          plate("Image_143", "common_bg_12.png", 814, 434).at(425, 235),
          image("Image_Person").size(240, 470).anchor(0, 0).at(-20, 0),
          way(1, "Button_Mission", "common2_meirirenwu.png", image("Image_12", "artText_tip3.png")),
          closeButton().at(798, 436),
          text("CityName", "Text Label").fontSize(40).colour(kBrown).shadow(kLightShadow).align(HAlign::Right).anchorRight().at(510, 376),
          image("Image_17", "artText2_tip6.png").size(190, 44).anchorLeft().at(520, 376),
          image("Image_18", "artText2_tip5.png").size(440, 36).at(510, 312),
          image("Text_Tip", "artText2_tip7.png").size(400, 30).at(510, 232),
          way(3, "Button_Trial", "common2_yingxongshilian.png", image("Image_13", "artText_tip2.png")),
          hint(1, "Text_MissionTip"),
          hint(3, "Text_TrialTip"),
          way(2, "Button_3", "common2_sanrimubiao.png", image("Image_14", "artText_tip4.png")),
          hint(2, "Text_sanri"),
          way(4, "Button_4", "common2_chongjishangdian1.png", image("Image_15", "artText_tip1.png")),
          hint(4, "Text_chongji"),
      }),
  });
});

// The pressed face is the normal one, so the picture stays the same under a finger and changes
// just when the button is disabled.
Element answer(std::string_view name, std::string_view title, std::string_view face) {
  return textButton(name, title, face).pressed(face).disabled("common_btn_gray.png");
}

// Announces a wandering merchant and offers to go there.
const Layout wanderingMerchant("ui/common/XunyouBox", [] {
  // The panel stands right of the screen's centre to leave room for Image_3. Its left edge is at
  // 867.1 - 325 = 542.1, so the picture starts at about 106.6 on the screen and reaches 144.5 into
  // the panel. The tip, anchored left at 170, begins just past it.
  constexpr std::string_view kNews = "맵에 떠돌이 상인이 나타났습니다.\n 저렴한 가격으로 각종 아이템을 판매합니다.";
  return screen({
      plate("panel", "common_bg_5.png", 650, 370).nineSlice(198, 112, 204, 116).at(867.1, 375).children({
          titleGlow("Image_2").at(325, 282).children({image("Image_1", "artText_xunyouhox.png").size(170, 36).at(289, 132)}),
          imageFile("Image_3", "1121.png").size(580, 512).anchor(0, 0).at(-435.4998, -10.343),
          label("tip", "", 22).colour(kGreen).anchorLeft().at(170, 286),
          label("Text_1", kNews, 22).box(450, 107).at(395, 210),
          text("Text_2", "바로 이동 하시겠습니까?").fontSize(22).at(395, 150),
          text("time").fontSize(22).colour(255, 100, 5).at(395, 26),
          answer("Button_Go", "바로가기", "common_btn_1.png").at(510, 80),
          answer("Button_Close", "취소", "common_btn_2.png").at(280, 80),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
