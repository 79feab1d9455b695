/*
 * Defines the inventory screen, the dialogs that compose, sell or use a number of the chosen item,
 * a use dialog with a choice of fragment, and the card of one fragment. The first three dialogs
 * share small builders for a captioned value, the row that sets the number, and the closing
 * buttons. These builders place their parts from a centre or a width handed to them, so the values
 * passed must agree with the dialog's size.
 */
#include "ui/bag/quantity_row.h"

namespace keel::ui {
namespace {

// The detail column hangs on this x; its two buttons and two divider lines lie 98 to either side.
constexpr double kDetailMiddle = 1064.5;

// `place` counts from the left and is independent of the number in the name: `Button_4` has place
// 0 and x 109, `Button_2` place 3 and x 535.
Element categoryTab(std::string_view name, std::string_view title, int place) {
  const Element tab = button(name, "common_new_btn_01.png").pressed("common_new_btn_02.png").size(138, 57);
  return tab.title(title).titleColour(kCream).at(109 + 142 * place, 550);
}

Element dividerLine(std::string_view name) { return image(name, "common_fenggexian.png").size(160, 2); }

// The inventory: one grid for all four categories on the left, the chosen item on the right.
const Layout bag("ui/bag/BagUI", [] {
  // Anchored at its bottom edge, the box of 90 fills 190 to 280 and stays below the divider at
  // 315.
  const Element description = label("desc", "삼행삼행삼행삼행삼행삼행삼행삼행삼행삼행삼행").colour(kIvory).box(350, 90).anchor(0.5, 0);
  return screen({
      backdropSlot(),
      plate("panel", "", 1332, 630).at(667, 365).touch().children({
          plate("Image_359_Copy", "", 429, 590).opacity(71).at(kDetailMiddle, 315),
          scroll("bg").size(796, 500).inner(796, 500).at(40, 20),
          categoryTab("Button_2", "장비", 3),
          categoryTab("Button_3", "조각", 1),
          categoryTab("Button_4", "소모품", 0),
          categoryTab("Button_5", "재료", 2),
          itemSlot("icon").at(kDetailMiddle, 455),
          tanLabel("price", "판매 가격:").anchorRight().at(1090, 365),
          valueLabel("price_num", "99").at(1100, 365),
          creamLabel("itemName", "아이템 명", 26).centred().at(kDetailMiddle, 550),
          image("Image_1", "common_zhuangshi1.png").size(24, 24).at(kDetailMiddle, 315),
          dividerLine("Image_3").at(kDetailMiddle - 98, 315),
          dividerLine("Image_4").mirrored().at(kDetailMiddle + 98, 315),
          description.at(kDetailMiddle, 190),
          actionButton("Button_39", "사용").at(kDetailMiddle + 98, 90),
          actionButton("sail", "판매").at(kDetailMiddle - 98, 90),
          upArrow("upArrow").at(438, 504).hidden(),
          downArrow("downArrow").at(438, 20).hidden(),
      }),
      topBar(),
  });
});

// The dialogs that ask how many of the chosen item to compose, sell or use.

Element count(std::string_view captionName, std::string_view words, std::string_view name, std::string_view value, Vec2 left,
              double captionWidth = 100) {
  // `captionWidth` is the fixed step from caption to value, not a measured width, so a longer
  // caption needs a larger one. Selling passes 56: the caption starts at 290, the number at 346.
  return group({
      tanLabel(captionName, words).anchorLeft().at(left),
      label(name, value).anchorLeft().at(left.x + captionWidth, left.y),
  });
}

// Everything is measured from `centre`: with x 296 the caption ends at 182, minus and plus stand
// at 212 and 380, and the button for the whole amount at 446. The empty braces keep the default
// names `sub`, `num1` and `add`. `plusScale` changes the plus button alone.
Element howMany(std::string_view words, const Element& frame, std::string_view allLabel, Vec2 centre, double plusScale = 1) {
  return group({
      tanLabel("totalNum", words).anchorRight().at(centre.x - 114, centre.y),
      quantityRow(frame, "10000", centre, {}, plusScale),
      button("max", "common_btn_all.png").size(70, 38).at(centre.x + 150, centre.y).children({
          image(allLabel, "artText_all.png").size(46, 24).at(35, 19),
      }),
  });
}

Element numberFrame() { return plate("Image_198", "common_dikuang.png", 100, 32); }

// Fixed to x 182 and 296, which line up with the quantity row when its centre is at 296, as in
// composing and selling.
Element moneyLine(std::string_view words) {
  return group({
      tanLabel("totalPrice", words).anchorRight().at(182, 135),
      plate("Image_198_Copy", "common_dikuang.png", 205, 32).at(296, 135),
      label("price", "10000").centred().at(296, 135),
  });
}

// Takes the dialog's own width, since the buttons lie 125 to either side of its middle: 159.5 and
// 409.5 for 569.
Element choices(double dialogWidth) { return cancelOrConfirmQuantity("cancel", dialogWidth).disabled("common_btn_gray.png"); }

const Layout compose("ui/bag/Compose", [] {
  return screen({
      popupPanel("common_bg_1.png", 569, 403).children({
          plate("Image_56", "common_bg_3.png", 509, 140).at(284.5, 165),
          valueLabel("name", "----", 22).at(170, 349),
          itemSlot("icon").at(100, 317),
          count("Text_16", "수량: ", "num", "100", {170, 317}),
          howMany("합성 수량:", numberFrame(), "Image_1", {296, 195}),
          moneyLine("합성 소모:"),
          choices(569),
          count("Text_16_Copy", "합성 조건:", "numneed", "100", {170, 285}),
      }),
  });
});

const Layout sell("ui/bag/Sell", [] {
  return screen({
      dialogPanel(569, 403).children({
          titleGlow("Image_1").nineSlice().size(547, 156).at(284.5, 317),
          plate("Image_226", "common_list_bg_1.png", 509, 140).at(284.5, 165),
          creamLabel("name", "----", 24).centred().at(284.5, 370),
          itemSlot("icon").at(220, 297),
          count("Text_16", "수량: ", "num", "100", {290, 297}, 56),
          howMany("판매 수량:", numberFrame(), "Image_32", {296, 195}, 0.9),
          moneyLine("판매 총액:"),
          choices(569),
      }),
  });
});

const Layout use("ui/bag/Use", [] {
  // The width is given again to `choices` below; change both together, or the buttons leave the
  // middle.
  constexpr Dialog kDialog{600, 340};
  return screen({
      kDialog.body().children({
          kDialog.glow("Image_25"),
          image("Image_2", "artText_wupinshiyong.png").size(115, 32).at(kDialog.titlePlace()),
          plate("Image_24", "common_bg_7.png", 136, 186).at(92, 186),
          creamLabel("name", "3Lv0 호화 패키지").box(125, 80).align(HAlign::Centre).at(92, 130),
          itemSlot("icon").at(92, 224),
          count("Text_16", "남은 수량:", "num", "0", {190, 228}),
          howMany("사용 수량:", inputWell("Image_198", 100), "Image_15", {388, 156}),
          choices(600),
          latchingCloseButton().at(kDialog.closePlace()),
      }),
  });
});

// The form of the use dialog in which the player also picks a fragment of an exclusive weapon.
const Layout fragmentChoice("ui/bag/Use1", [] {
  constexpr Dialog kDialog{862, 496};
  // The three names of the quantity row go by position, minus, number, plus, and share one type,
  // so a swap would still compile.
  return screen({
      kDialog.body().children({
          kDialog.glow("Image_49").children({
              creamLabel("Text_1", "전용무기 조각 선택", 24).centred().at(289, 134),
          }),
          plate("Image_57", "common_bg_7.png", 835, 285).at(431, 290),
          plate("bg", "", 800, 270).opacity(120).at(431, 290),
          tanLabel("Text_100", "사용 수량:").anchorRight().at(317, 116),
          quantityRow(inputWell("Image_428", 100), "100000", {431, 116}, {"Button_7", "num", "Button_8"}),
          fixedTextButton("Button_9", "확인").at(431, 50),
          latchingCloseButton().at(kDialog.closePlace()),
      }),
  });
});

// One fragment on offer. Its tick shows while it is the chosen one.
const Layout fragmentCard("ui/bag/Use1Node", [] {
  // Half of the frame's width of 155, so the frame begins at 0; it overhangs the 150 wide card by
  // 2.5 on either side.
  constexpr double kMiddle = 77.5;
  return node({
      plate("Image_1", "worldWar_kapaidi.jpg", 150, 230).at(kMiddle, 147).children({
          plate("Image_3", "season_card_2.png", 155, 232).at(75, 115),
      }),
      image("Image_147", "common2_title_bg_3.png").size(152, 48).at(kMiddle, 241),
      creamLabel("Text_name", "", 18).centred().at(kMiddle, 241),
      itemSlot("ProjectNode_1").at(kMiddle, 155),
      label("Text_12", "알수 없는 전용", 18).colour(kIvory).centred().at(kMiddle, 14),
      tickBox("Image_2").size(54, 55).opacity(199).at(kMiddle, 71),
      tickMark("gou").size(54, 55).at(kMiddle, 71).hidden(),
  });
});

}  // namespace
}  // namespace keel::ui
