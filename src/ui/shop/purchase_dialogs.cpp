/*
 * Two dialogs that ask for a quantity before a purchase, one for items and one for attempts. Both
 * take the number field from quantityRow and the closing buttons from cancelOrConfirmQuantity, and
 * both show the cost in num1_Copy_0.
 */
#include "ui/bag/quantity_row.h"

namespace keel::ui {
namespace {

// Named "name" in both dialogs, and placed 30 below the panel's top: 340 of 370, and 310 of 340.
Element heading(std::string_view words) { return creamLabel("name", words, 24).centred(); }

// How many of one item to buy, in steps of one and of ten.
const Layout buyItems("ui/shop/BuyItems", [] {
  // The steps of ten stand 148 to either side of the panel's middle, 300. The cost and
  // Image_297_Copy share one point on the plate, so they would overlap if both were filled.
  return screen({
      dialogPanel(600, 370).children({
          titleGlow("Image_241").at(300, 282),
          heading("---").at(300, 340),
          itemSlot("icon").at(175, 265),
          captionLabel("Text_16", "보유").at(286, 285),
          label("num", "100").anchorLeft().at(298, 285),
          label("tip", "----", 18).colour(kTaupe).anchorLeft().at(248, 247),
          button("sub10", "common_-10.png").size(70, 38).at(152, 184),
          quantityRow(plate("Image_198", "common_input.png", 100, 32), "1000", {300, 184}),
          button("add10", "common_+10.png").size(70, 38).at(448, 184),
          captionLabel("num1_Copy", "소모량:").at(222, 132),
          goldIcon("Image_297").at(244, 132),
          plate("Image_198_Copy", "common_input.png", 170, 32).at(350, 132),
          label("num1_Copy_0", "10000").centred().at(350, 132),
          pictureHolder("Image_297_Copy").at(350, 132),
          label("num1_Copy_0_Copy", "", 18).at(350, 100),
          cancelOrConfirmQuantity("cancel", 600),
      }),
  });
});

// How many further attempts to buy for gold.
const Layout buyTimes("ui/shop/BuyTimes", [] {
  // The cancel button is called Button_Close here but cancel in buyItems, so a lookup by name must
  // tell the dialogs apart.
  return screen({
      dialogPanel(600, 340).children({
          titleGlow("Image_299").at(300, 252),
          heading("구매 횟수").at(300, 310),
          captionLabel("Text_1", "구매 횟수").at(230, 228),
          quantityRow(plate("Image_198", "common_dikuang.png", 112, 35), "1000", {350, 228}),
          label("num1_Copy_0_Copy", "", 18).at(350, 191),
          captionLabel("num1_Copy", "금화 소모").at(230, 154),
          plate("Image_198_Copy", "common_dikuang.png", 196, 35).at(350, 154),
          iconAndAmount(goldIcon("Image_297"), label("num1_Copy_0", "10000"), {270, 154}, 22),
          label("num", "100").at(300, 110).hidden(),
          cancelOrConfirmQuantity("Button_Close", 600).disabled("common_btn_gray.png"),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
