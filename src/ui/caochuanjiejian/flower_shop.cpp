/*
 * Builds the shop window, where caught flowers are the currency, and the row for one offer. The
 * window holds an empty ListView, and the row is a layout of its own with a back of 659, made to
 * fit the list's width of 660.
 */
#include "ui/activity/mini_game_shapes.h"

namespace keel::ui {
namespace {

Element captioned(std::string_view captionName, std::string_view caption, std::string_view name, std::string_view value,
                  Vec2 place) {
  return captionedValue(tanLabel(captionName, caption).align(HAlign::Right), label(name, value).colour(kGreen), place);
}

// Where the flowers that were caught buy items.
const Layout shop("ui/caochuanjiejian/CaoChuanJieJianShop", [] {
  // The header starts at the same x as the list, and the reset note ends at 980, which is the
  // list's right edge: 320 + 660. Moving or resizing the list means moving that note.
  constexpr double kListLeft = 320;
  constexpr double kHeader = 448;
  constexpr Dialog kDialog{1000, 540};
  return screen({
      kDialog.body().children({
          image("bg").size(286, 446).anchor(0, 0).at(20, 22),
          image("Image_3").size(300, 440).scale(0.85).at(163, 245),
          kDialog.glow("Image_4").children({image("Image_5", "caochuanjiejian_jianglishop.png").size(170, 36).at(289, 134)}),
          tanLabel("Text_1", "보유한 생화:").anchorLeft().at(kListLeft, kHeader),
          label("myNum", "9999").colour(kGreen).anchorLeft().at(kListLeft + 112, kHeader),
          captioned("Text_3", "이벤트 남은 시간: ", "time", "99일 99시간", {690, kHeader}),
          label("Text_5", "(새벽 5시 초기화)", 18).colour(kTaupe).anchorRight().at(980, kHeader),
          list("ListView").size(660, 400).at(kListLeft, 22),
          closeButton().at(kDialog.closePlace()),
      }),
  });
});

// One offer and its price in flowers.
const Layout offer("ui/caochuanjiejian/CaoChuanJieJianShopNode", [] {
  // The row is 110 high, so y 55 is its middle. The name at 74 and the quantity at 36 lie 19 above
  // and below it.
  return node({
      blockBack("Image_1", 659, 110),
      itemSlot("icon").at(60, 55),
      valueLabel("name", "하나의 단서", 22).at(122, 74),
      tanLabel("Text_8", "수량:").anchorLeft().at(122, 36),
      label("num", "1000").anchorLeft().at(172, 36),
      captioned("Text_1", "생화 수:", "jifen", "9999", {440, 55}),
      RowEndButton{"Image_3", {110, 104}}.at(601, 55),
  });
});

}  // namespace
}  // namespace keel::ui
