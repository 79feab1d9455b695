/*
 * Lays out four daily recharge pages and the card that one of them repeats. Coordinates follow two
 * schemes: the first page counts from the lower left corner of its panel, while the others count
 * from about the middle of the page, so negative values are normal there. The luxury page nests
 * the card layout four times by its path, and both draw on the same band height so that names
 * written by the page fall on the card's strip. Texts such as times and sums are starting values
 * in named labels.
 */
#include "ui/activity/event_shapes.h"

namespace keel::ui {
namespace {

// Anchored at its left end, so a longer figure grows to the right, away from the caption before
// it. Captions that are anchored right end a few units earlier, as with 380 and 388 on the points
// page.
Element value(std::string_view name, std::string_view words, int fontSize = 22) {
  return label(name, words, fontSize).colour(kGreen).anchorLeft();
}

// The heading and the frame of a daily recharge event; the game lists its steps in `Image_2`.
const Layout dailyEvent("ui/activity/Activity1", [] {
  return node({
      plate("panel", "", 995, 589).children({
          plate("bg", "common_frame_2.png", 1000, 594).opacity(91).at(497.5, 294.5),
          image("Image_1", "artText_mrcz.png").size(804, 59).anchorLeft().at(10, 560),
          image("Image_335", "artText_ljqr.png").size(617, 59).anchor(0.5, 1).at(682, 538),
          valueLabel("Text_344", "남은 시간:", 22).at(16, 497),
          value("time", "--").at(118, 497),
          valueLabel("Text_344_0", "(익일 5:00 초기화)").at(212, 497).hidden(),
          plate("Image_2", "common_bg_11.png", 989, 473).at(497.5, 240),
      }),
  });
});

// Recharging earns points, and points buy the goods in the list. `panel` is only a small mark in the middle of the screen.
const Layout pointsExchange("ui/activity/Activity2", [] {
  // The goods area is 858 wide, which puts its right edge at 482 and its middle at 53. The plate,
  // the scroll view, the notes and the button derive from these, so change the width in both
  // `size` calls and here together.
  constexpr double kLeft = -376, kRight = kLeft + 858, kMiddle = (kLeft + kRight) / 2;
  // Used twice, the second time renamed and mirrored so that the pair has distinct names. Their
  // places, -603.5 and 649.5, lie evenly about x 23, where `bg` is centred.
  const Element sideFrame = image("Image_11", "kuafu_jiesuankuang.png").size(81, 566);
  return screen({
      plateHolder("panel").at(kScreenCentre).children({
          pictureHolder("bg").at(23, 23),
          sideFrame.at(-603.5, 23),
          sideFrame.named("Image_12").mirrored().at(649.5, 23),
          image("Image_10", "artText_title_jifenduihuan.png").size(308, 100).at(-380, 250),
          image("Image_1", "artText_chongzhijinbihuodejifen.png").size(682, 54).anchorRight().at(kRight, 240),
          creamLabel("Text_344", "남은 시간(매일 5시 초기화):", 22).align(HAlign::Right).anchorRight().at(380, 182),
          value("time", "--").at(388, 182),
          plate("Image_2", "common_new_diban_01.png", 858, 294).anchor(0, 0).at(kLeft, -136),
          scroll("ScrollView").size(858, 294).inner(858, 294).at(kLeft, -136),
          creamLabel("Text_1", "기존 포인트: ").anchorRight().at(-258, -160),
          value("jf", "", 20).at(-258, -160),
          creamLabel("Text_3", "1금화 충전 시 1포인트 획득").align(HAlign::Right).anchorRight().at(kRight, -160),
          offerButton("Button").at(kMiddle, -216).children({image("Image_4", "artText_btn_duihuan.png").size(90, 34).at(90, 33)}),
          closeButton().at(556, 272),
      }),
  });
});

// The pack that the day's recharge unlocks. The game sets the amount at `pos`, within the title line.
const Layout dailyPack("ui/activity/Activity5", [] {
  // The middle of the right part. Four slots 108 apart span 324, so the first starts 162 to the
  // left, at x 43, and the last ends at 367.
  constexpr double kColumn = 205;
  // `pos` stands at 212 in the gap between the heading, which ends at 148, and the next title
  // picture, which begins at 276.5. A wide amount has about 128 units of room.
  return node({
      plate("Image_1", "", 992, 590).anchor(0, 0).at(-496, -295),
      plate("Image_1091", "common_frame_2.png", 998, 595),
      image("Image_238", "artText_meirichongzhi.png").size(206, 55).at(45, 220),
      container("pos").at(212, 220),
      sprite("artText_yuanbao_3", "#artText_yuanbao.png").size(97, 55).at(325, 220),
      sprite("artText_lingquhhlb_4", "#artText_lingquhhlb.png").size(414, 59).at(kColumn, 148),
      value("progress", "30/30", 24).at(370, 84),
      plate("Image_1942", "common_bg_7.png", 524, 188).at(kColumn, -32),
      itemSlots("icon", 4, {kColumn - 162, -32}, 108),
      largeButton("submit", "충전").allStates().at(kColumn, -182),
      creamLabel("Text_67", "매일 5:00 초기화", 22).at(kColumn, -245),
      pictureHolder("Image_2").anchor(0, 0).at(-496, -295),
  });
});

// The middles of the four cards, read with n - 1 by both the cards and their names. Cards measure
// 480 by 230, so the columns are 10 apart and the rows 2.
constexpr Vec2 kPackagePlaces[] = {{-245, 122}, {245, 122}, {-245, -110}, {245, -110}};
// The height of the name strip above the middle of a card. The card layout places its strip and
// gems with it, and packageName adds it to the card's place.
constexpr double kPackageBand = 85;

Element packageName(int n) {
  // Package 1 gets the label `Text_65` at -245, 122 + 85 = 207. `n` must be 1 to 4, since it
  // indexes the places unchecked.
  return creamLabel(numbered("Text_", 64 + n), numbered("호화 패키지 ", n), 24).at(kPackagePlaces[n - 1] + Vec2{0, kPackageBand});
}

// A rebate on the day's recharge: one of four packages, whose names are written over their cards.
const Layout luxuryPackages("ui/activity/Activity4", [] {
  // The two text lines of the foot. Names must come after the cards in the list below so that they
  // are drawn on top of them.
  constexpr double kUpper = -246, kLower = -275;
  return node({
      plate("Image_48", "common_frame_2.png", 1000, 594),
      image("Image_238", "artText_huikui2.png").size(224, 53).anchorRight().at(-206, 266),
      label("Text_31", "1000", 40).colour(kGold).at(-146, 266),
      image("Image_91", "artText_huikui1.png").size(516, 53).anchorLeft().at(-86, 266),
      each(1, 4, [](int n) { return nested(numbered("node", n), "ui/activity/Activity4Node").at(kPackagePlaces[n - 1]); }),
      each(1, 4, packageName),
      fixedTextButton("submit", "수령").at(0, -260),
      valueLabel("rest_Copy", "매일 05:00 금액 리셋", 22).at(-478, kUpper),
      valueLabel("rest_Copy_0", "매일 보상 5회 선택 가능", 22).at(-478, kLower),
      creamLabel("Text_864", "남은시간：", 22).align(HAlign::Right).anchorRight().at(370, kUpper).hidden(),
      value("Text_time", "--").at(372, kUpper).hidden(),
      creamLabel("Text_861", "금일 충전:", 22).align(HAlign::Right).anchorRight().at(370, kLower),
      goldIcon("Image_1941").at(390, kLower),
      value("already", "9999").at(408, kLower),
      pictureHolder("bg").anchor(0, 0).at(-496, -295),
  });
});

// One package with its tick box. The game makes `click` take touches.
const Layout package("ui/activity/Activity4Node", [] {
  // Touch area, tick box and tick mark share this point. The mark comes last, so that it is drawn
  // over the box.
  constexpr Vec2 kFoot{0, -80};
  return node({
      plate("Image_1", "home_tequan1.png", 480, 230),
      plate("Image_230", "common_flag2.png", 480, 60).at(0, kPackageBand),
      gemPair("Image_294", "Image_295", {0, kPackageBand}, 100),
      itemSlots("icon", 3, {-125, 0}, 125),
      image("click").size(459, 60).at(kFoot),
      tickBox("select1").size(54, 55).at(kFoot),
      tickMark("select").size(54, 55).at(kFoot),
  });
});

}  // namespace
}  // namespace keel::ui
