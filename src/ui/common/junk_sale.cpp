/*
 * Lays out a dialog that asks a question, shows what the sale would bring, with the price starting
 * at 0, and offers one button to agree and one to close.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// Asks whether to sell all that the player has no use for.
const Layout junkSale("ui/common/sellRubbish", [] {
  // The panel is 550 wide, so the parts at x 275 stand on its middle line.
  return screen({
      dialogPanel(550, 310).nineSlice(30, 50, 40, 17).children({
          titleGlow("Image_40").at(275, 222),
          label("Text_1_Copy", "사용하지 않는 아이템을 판매하시겠습니까", 24).at(275, 254),
          plate("Image_34", "", 517, 115).opacity(0).at(275, 178),
          steadyTextButton("sell", "확인").at(275, 46),
          text("Text_1_Copy_Copy", "판매 획득:").fontSize(24).colour(kCream).anchorLeft().at(180, 100),
          iconAndAmount(coinIcon("Image_91"), text("price", "0").fontSize(24).colour(kCream), {308, 100}, 22),
          latchingCloseButton().pressed("common_guanbiup.png").nineSlice(15, 11, 38, 31).at(508, 294),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
