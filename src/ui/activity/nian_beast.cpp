/*
 * Builds the festival's screens: the hub, the points ranking with its row, and the exchange with
 * its offer. The ranking and its rows share column constants, so headings stand over the figures
 * below them. Rows and offers are layouts of their own, measured from their own origin, while the
 * dialogs leave a blank plate for them. Small helpers fix the look of captions, values and step
 * buttons, so that the layouts themselves are mostly positions.
 */
#include "ui/activity/event_shapes.h"
#include "ui/activity/festival_shapes.h"

namespace keel::ui {
namespace {

// Buttons 1 to 3 land at x 100, 310 and 520, measured from the middle of the screen because the
// hub's panel is placed there.
Element hubButton(int number, std::string_view words) {
  return offerButton(numbered("Button_", number)).allStates().nineSlice().at(210 * number - 110, -290).children({
      image("Image", words).size(130, 34).at(90, 33),
  });
}

// Only the height varies between the two periods; the shared x of 250 keeps their captions and
// values in line.
Element period(std::string_view caption, std::string_view words, std::string_view value, std::string_view dates, double y) {
  return captionedValue(tanLabel(caption, words, 24), creamLabel(value, dates, 24), {250, y});
}

Element bullet(std::string_view name) { return image(name, "common2_nianshou.png").size(44, 44); }

// The hub of the Spring Festival's battle of the Nian beast, which is fought in the guilds' great sea battle.
const Layout hub("ui/activity/Nianshou", [] {
  // The panel has no size of its own, so its children are measured from the screen's middle and
  // may be negative. Each bullet shares its height with the sentence picture beside it: the bullet
  // ends at 45 + 22 = 67 and the picture starts at 80. The small item icon at 503 lies over the
  // right end of the upper sentence, which reaches 80 + 442 = 522.
  return screen({
      backdropSlot(),
      topBar().children({festivalBarTitle("Image_di", "Image_3"), festivalBarCorner("Image_1")}),
      image("panel").at(kScreenCentre).children({
          pictureHolder("Image_nianshoudi").at(-340, -260),
          pictureHolder("Image_nianshou").mirrored().at(-340, 20),
          image("Image_6", "common2_chunjiehuodong01.png").size(640, 46).at(310, 120),
          image("Image_7", "common2_chunjiehuodong02.png").size(618, 146).at(310, 225),
          image("Image_5", "artText_nianshouzhizhan.png").size(420, 100).at(310, 225),
          period("Text_1", "이벤트 시간:", "time", "2019.2.4~2019.2.10", 120),
          hubButton(1, "artText_dahaizhan01.png"),
          hubButton(2, "artText_paihangbang01.png"),
          hubButton(3, "artText_xianshiduihuang01.png"),
          image("Image_11", "heroui_jinengbg2.png").size(295, 299).opacity(90).at(140, -60),
          bullet("Image_12").at(45, -30),
          bullet("Image_13").at(45, -150),
          image("Image_14", "artText_canjiadahaizhangongcheng.png").size(442, 93).anchorLeft().at(80, -30),
          image("Image_15", "artText_chunjiexiandinghuodongkaiqi.png").size(495, 44).anchorLeft().at(80, -150),
          image("Image_82", "icons_item98032.png").size(80, 80).scale(0.45).at(503, -30),
          period("Text_1_0", "교환시간：", "time_0", "2019.2.4~2019.2.17", 62),
      }),
  });
});

// The middles of the ranking's columns, from the left edge of its list.
constexpr double kRankX = 70, kNameX = 290, kPointsX = 530;

// The player's own standing goes on one line at height 45, below the list, so only x is passed.
Element ownFigure(std::string_view caption, std::string_view words, std::string_view value, double x) {
  return captionedValue(tanLabel(caption, words, 24), creamLabel(value, "4444", 24), {x, 45});
}

// The admirals by the points that they have gathered.
const Layout ranking("ui/activity/NianshouPaihangbang", [] {
  // The headings come out at x 415, 635 and 875. The list's plate starts at the same 345 and is
  // 635 wide, exactly the width of a row.
  constexpr double kListLeft = 345, kHeadsY = 462;
  return screen({
      dialogPanel(1000, 543).children({
          titleGlow("Image_13").at(500, 461),
          image("Image_12", "artText_leijijifenpaihang.png").size(220, 34).at(500, 515),
          plate("Image_1", "common__diban04.png", 308, 478).at(172, 251),
          plate("Image_Bg", "", 300, 450).anchor(0, 0).at(22, 36),
          moreRowsArrow("Image_2").at(172, 24),
          latchingCloseButton().at(950, 513),
          rankingHead("Text_1", "순위").at(kListLeft + kRankX, kHeadsY),
          rankingHead("Text_1_0", "제독 명").at(kListLeft + kNameX, kHeadsY),
          rankingHead("Text_1_1", "마일리지").at(kListLeft + kPointsX, kHeadsY),
          plate("Image_Bg1", "", 635, 362).anchor(0, 0).at(kListLeft, 78),
          ownFigure("Text_1_2", "나의 순위：", "Text_paiming", 500),
          ownFigure("Text_1_2_0", "나의 포인트:", "Text_jifen", 850),
      }),
  });
});

// One admiral of the ranking. `batPower` holds the points.
const Layout rankingRow("ui/activity/NianshouNode", [] {
  // Half the row's height of 54. The head frame, the number container, the rank badge and the
  // plain number all share this spot. The frame and the badge start hidden, so whoever fills the
  // row decides which of the four is seen, and has to reset that choice if a row is used again for
  // another rank.
  constexpr Vec2 kRankSpot{kRankX, 27};
  return node({
      blockBack("Image_1", 635, 54),
      text("lv", "LV 99\n").fontSize(16).box(100, 20).colour(kTan).at(170, 27).hidden(),
      label("name", "제독 이름").align(HAlign::Centre).at(kNameX, 27),
      text("batPower", "12345678").colour(kCream).align(HAlign::Centre).at(kPointsX, 27),
      headFrame("border").scale(0.6).at(kRankSpot).hidden(),
      container("num").scale(0.8).at(kRankSpot),
      rankBadge("Image_2").scale(0.8).at(kRankSpot).hidden(),
      label("txt_num", "", 22).at(kRankSpot),
  });
});

// The comma belongs to the picture's name, so keep it in step with the asset.
Element currencyIcon(std::string_view name) { return image(name, "common2_zhongguojie,.png").size(29, 27); }

// Captions keep the default colour, and values pass cream to stand out from them.
Element note(std::string_view name, std::string_view words, Colour ink = kTan) {
  return text(name, words).fontSize(22).colour(ink);
}

// The size is only a starting value: `Button_all` sets 70 by 38 afterwards to make room for its
// word.
Element stepButton(std::string_view name, std::string_view face) { return button(name, face).allStates().size(37, 38); }

// What the festival's currency buys: the offers at the left, the chosen one and its quantity at the right.
const Layout exchange("ui/activity/NianshouDuihuan", [] {
  // The right column hangs on `kColumnX`. Its plate is anchored at the right edge, 825 + 163 =
  // 988, and is 326 wide, so it spans 662 to 988 with 825 in the middle. The cancel and confirm
  // buttons stand 80 to either side. The stepper does not follow the constant: minus, input and
  // plus are at 708, 783 and 858, so they have to be moved by hand along with the column.
  constexpr double kColumnX = 825, kSlotY = 408, kStepperY = 222, kTimesY = 162, kHeldY = 120;
  return screen({
      dialogPanel(1000, 540).children({
          plate("Image_2", "common__diban04.png", 326, 480).anchor(1, 0).at(kColumnX + 163, 10),
          titleGlow("Image_13_11").at(500, 458),
          image("Image_12_13", "artText_huodongduihuan.png").size(160, 34).at(500, 513),
          plate("Image_Bg", "", 650, 450).anchor(0, 0).at(10, 38),
          moreRowsArrow("Image_2_19").at(335, 22),
          latchingCloseButton().at(950, 514),
          note("Text_name", "교환 수량:").anchorLeft().at(690, 268),
          note("Text_1_1_16", "현재 보유").anchorLeft().at(690, kHeldY),
          creamLabel("Text_1_2_0_22", "----------", 24).at(kColumnX, 320),
          note("Text_1_1_16_0", ":").at(826, kHeldY),
          note("Text_have", "44444", kCream).anchorLeft().at(838, kHeldY),
          currencyIcon("Image_1_15").nineSlice().at(802, kHeldY),
          captionedValue(note("Text_name_0", "교환 가능 횟수:"), note("Text_name_1", "30/30", kCream), {826, kTimesY}),
          stepButton("jian", "common_btn_sub.png").at(708, kStepperY),
          stepButton("jia", "common_btn_add.png").at(858, kStepperY),
          image("Image_198", "common_input.png").size(100, 41).at(783, kStepperY),
          label("num", "", 24).at(783, kStepperY),
          stepButton("Button_all", "common_btn_all.png").nineSlice().size(70, 38).at(925, kStepperY).children({
              image("Image_58", "artText_all.png").size(46, 24).at(35, 19),
          }),
          fixedTextButton("Button_quxiao", "취소", "common_btn_2.png").at(kColumnX - 80, 52),
          fixedTextButton("Button_queding", "확인").at(kColumnX + 80, 52),
          iconPedestal("Image_1").at(kColumnX, kSlotY),
          itemSlot("icon").at(kColumnX, kSlotY),
      }),
  });
});

// One offer of the exchange. `offPrice` holds the exchanges that are left.
const Layout offer("ui/activity/Nianshou_shop", [] {
  // The sold-out picture shares the slot's spot and so covers the item. The title strip and its
  // text share the middle (155, 135) for the same reason. `Image_liang` frames nearly the whole
  // block and starts hidden. In the price line the currency icon, 29 wide at 195, ends at 209.5,
  // just before the amount at 212; a wider icon would run into it.
  constexpr Vec2 kSlot{62, 60};
  return node({
      blockBack("Image_2", 310, 152),
      plate("Image_3", "common__diban04.png", 308, 32).at(155, 135),
      itemSlot("Icon").at(kSlot),
      pictureHolder("soldout").scale(0.8).at(kSlot),
      tanLabel("Text_15", "교환가능:").anchorLeft().at(124, 80),
      label("offPrice", "800").anchorLeft().at(212, 80),
      plate("Image_liang", "business_kuang_yellow.png", 310, 150).at(155, 76).hidden(),
      tanLabel("Text_15_0", "필요：").anchorLeft().at(124, 40),
      currencyIcon("Image_22").at(195, 40),
      text("need", "800").colour(kYellow).anchorLeft().at(212, 40),
      creamLabel("Text_11", "", 22).at(155, 135),
  });
});

}  // namespace
}  // namespace keel::ui
