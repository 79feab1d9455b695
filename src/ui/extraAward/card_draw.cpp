/*
 * Lays out the card-drawing screen: five cards, the prizes over them and the controls below. A
 * card's number fixes its place and the names of its parts, and the prize slots take their places
 * from the same function, so cards and prizes stay in line. The lines for a free and for a paid
 * draw start hidden and share the height of the large button.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

constexpr double kLineY = 54;

// Cards count from 1 and spread from card 3, the middle of the 840 wide panel: card 1 stands at
// 98, card 5 at 742. The step of 161 leaves 7 between cards 154 wide.
Vec2 cardPlace(int card) { return {420.0 + 161 * (card - 3), 226}; }

// The face lies on the back, which takes the taps and can show the price of a draw.
Element card(int number) {
  // Card 1 gets Image_65 and Text_35, card 5 Image_69 and Text_39; the offsets keep them clear of
  // Image_63 and the other numbered names here.
  return group({
      image(numbered("Image_card_bg", number), "extraAward_cardbg.png").size(154, 232).at(cardPlace(number)).touch().children({
          goldIcon(numbered("Image_", 64 + number)).scale(0.8).at(64, 196).hidden(),
          label(numbered("Text_", 34 + number), "5").anchorLeft().at(80, 196).hidden(),
      }),
      image(numbered("Image_card", number), "extraAward_card.png").size(154, 232).at(cardPlace(number)),
  });
}

Element freeDrawsLine() {
  return group({
      tanLabel("Text_4", "보상 무료 뽑기").anchorRight().at(190, kLineY),
      label("Text_5", "2").colour(kGreen).at(208, kLineY),
      tanLabel("Text_6", "회").anchorLeft().at(224, kLineY),
  });
}

Element costLine() {
  // Text_10 and Text_11 start at the same point, so text in both would overlap.
  return group({
      goldIcon("Image_16").scale(0.95).at(108, kLineY),
      tanLabel("Text_7", "소모:").anchorRight().at(90, kLineY),
      creamLabel("Text_8", "1").align(HAlign::Right).anchorRight().at(200, kLineY),
      tanLabel("Text_9", "회 뽑기").anchorLeft().at(202, kLineY),
      valueLabel("Text_10", "5").at(126, kLineY),
      valueLabel("Text_11", "").at(126, kLineY),
  });
}

// Five cards to draw rewards from. It has no close button and lets no tap through.
const Layout cardDraw("ui/extraAward/extraAward", [] {
  return screen({
      panel("Panel_forbid_click").size(1334, 750).touch(),
      dialogPanel(840, 410).children({
          plate("Image_123", "common_bg_7.png", 818, 240).at(cardPlace(3)),
          titleGlow("Image_49").at(420, 322),
          image("Image_124", "common_mingchengkuang1.png").size(70, 30).opacity(167).at(786, 378),
          captionLabel("label_title", "남은시간").at(744, 378),
          label("Text_1", "뽑기", 24).at(420, 378),
          label("Text_2", "30", 22).colour(kRed).at(786, 378),
          each(1, 5, card),
          largeButton("Button_1", "보상 뽑기").allStates().at(420, kLineY),
          fixedTextButton("Button_2", "전체 수령").nineSlice().size(140, 50).at(742, 40),
          valueLabel("Text_3", "x0").at(742, 84),
          goldIcon("Image_63").at(722, 84),
          each(1, 5, [](int n) { return itemSlot(numbered("ProjectNode_", n)).at(cardPlace(n)); }),
          freeDrawsLine().hidden(),
          costLine().hidden(),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
