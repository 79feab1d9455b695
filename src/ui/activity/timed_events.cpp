/*
 * Defines the screen of timed events, its row of two cards and a card by itself. The builders make
 * one part for card 1 or 2, with the card's number in the part's name. The row passes them to one
 * function that places a part on both cards, while the single card calls them for number 1 and
 * places them itself.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The events that open on a weekly schedule, two cards to a row.
const Layout timedEvents("ui/activity/GameForActivity", [] {
  return screen({
      backdropSlot(),
      popupPanel("", 1196, 630),
      unseenPlate("Image_Content", 1130, 630).at(102, 40),
      upArrow("upArrow").at(667, 686),
      downArrow("downArrow").at(667, 24),
      topBar(),
  });
});

// The flourishes stand beside the event's name, which is added separately, so `nameHeight` must
// match the height given to the name: 108 above the centre is 248 on a card 280 high.
Element cardBack(int n, double nameHeight) {
  return plate(numbered("Image_", n), "common_bg_8.png", 560, 280).children({
      flourishPair(n == 1 ? "Image_80" : "Image_80_1", n == 1 ? "Image_80_0" : "Image_80_0_0", {280, 140 + nameHeight}, 112),
  });
}

Element eventName(int n) { return text(numbered("name", n), "Text Label").fontSize(24).colour(kBrown); }

Element eventPicture(int n) { return pictureHolder(numbered("img", n)); }

Element descriptionPanel(int n) { return plate(numbered("Image_wen_", n), "common_bg_12.png", 540, 220); }

Element schedulePanel(int n) {
  return descriptionPanel(n).children({
      image("Image_3", "common2_newtitlebg2.png").size(383, 42).scale(1, 1.5).at(270, 188),
      label("Text_1", "매주 월, 수, 금 오후 19시 오픈").at(270, 202),
      label("Text_2", "매번 이벤트는 60분 지속됩니다.").colour(kGreen).at(270, 174),
  });
}

Element levelPlate(int n) {
  return image(numbered("lv", n), "common_mingchengkuang1.png").size(86, 32).children({label("text", "LV 99").at(43, 16)});
}

// One part of both cards, placed from each card's centre.
Element onBothCards(double x, double y, const std::function<Element(int)>& part) {
  // The centres lie 570 apart, so cards 560 wide leave a gap of 10. An offset of (210, 108) puts a
  // part at (490, 253) and (1060, 253).
  return group({part(1).at(280 + x, 145 + y), part(2).at(850 + x, 145 + y)});
}

// Two events side by side, as one row of the list.
const Layout cardPair("ui/activity/GameForActivityItem", [] {
  // Parts go on layer by layer, backs first, since later ones draw over earlier ones.
  return node({
      onBothCards(0, 0, [](int n) { return cardBack(n, 108); }),
      onBothCards(0, 108, eventName),
      onBothCards(0, -25, eventPicture),
      onBothCards(0, -25, schedulePanel),
      onBothCards(266, 126, [](int n) { return shownRedDot(numbered("tip", n)); }),
      onBothCards(0, -108, [](int n) { return image(numbered("Image_time_bg_", n), "common_remain_bg.png").size(400, 44); }),
      onBothCards(0, -108, [](int n) { return label(numbered("time", n), "00:00:00", 22); }),
      onBothCards(210, 108, levelPlate),
  });
});

// A card by itself, without schedule, level or countdown.
const Layout singleCard("ui/activity/GameForActivityItemSingle", [] {
  return node({
      cardBack(1, 110),
      eventName(1).at(0, 110),
      eventPicture(1).at(0, -22),
      descriptionPanel(1).at(0, -22),
  });
});

}  // namespace
}  // namespace keel::ui
