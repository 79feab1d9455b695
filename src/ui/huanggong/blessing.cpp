#include "ui/huanggong/court_shapes.h"

namespace keel::ui {
namespace {

constexpr double kSlotY = 262;
constexpr Vec2 kRitePlace{kCourtMiddle, 86};

double cardMiddle(int card) { return kCourtMiddle + 250 * (card - 2); }

Element guildCard(int card) {
  constexpr Vec2 kSlotOnCard{95, 94};
  return nested(numbered("node", card), "ui/palace/SacrificeRewardNode").at(Vec2{cardMiddle(card), kSlotY} - kSlotOnCard);
}

// Covers a card's item until the game hides it.
Element itemCover(int card) {
  return image(numbered("Image_B", card), "common2_icon3.png").size(88, 88).at(cardMiddle(card), kSlotY).children({
      iconBack("Image_91").at(44, 44),
      image("Image_1", "huanggong_zhuangbei.png").size(60, 60).at(44, 44),
  });
}

Element result(int card) { return text(numbered("Text_R", card), "---").fontSize(18).colour(kGreen).at(cardMiddle(card), 148); }

// The daily rite that multiplies the output of specialties. The game shows either its button or the word that it is done.
const Layout blessing("ui/huanggong/Sacrifice", [] {
  return screen({
      courtPanel("huanggong_2.jpg").children({
          courtTitleBand("Image_Title"),
          label("Text_20", "해신축복", 24).at(kCourtTitlePlace),
          image("Image_Rule", "common_wingbg.png").size(600, 30).at(kCourtMiddle, 384),
          creamLabel("Text_21", "천지신의 축복을 받아 특산 생산량을 랜덤으로 2-5배 증가", 24).at(kCourtMiddle, 384),
          helpButton("Button_Wenhao").allStates().scale(0.8).at(192, 384),
          each(1, 3, guildCard),
          each(1, 3, itemCover),
          each(1, 3, result),
          largeButton("Button_Submit", "제사").allStates().at(kRitePlace),
          creamLabel("Text_info2", "일일 축복이 완료되었습니다. 내일 다시 잰행해 주세요").at(kRitePlace),
          label("Text_info1", "매일 축복 후 변경할 수 없습니다").colour(kTaupe).at(kCourtMiddle, 26),
          latchingCloseButton().at(kCourtClosePlace),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
