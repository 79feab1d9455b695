/*
 * Lays out a daily ranking in two halves: the list with the player's own line on the left, the
 * event's times and rules on the right. `ranking` holds the frame and the column heads, while
 * `row` describes a single line of the list. No constant ties the two together, so the heads'
 * offsets and the row's x values must be kept in step by hand.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// `kListX` is the middle of a list 470 wide: 37 + 235 = 272. The two must change together, along
// with the widths of 470 in `glow`, `Image_1464` and `stripe`.
constexpr double kListLeft = 37, kListX = 272, kRulesX = 720;
constexpr double kTitleY = 592, kHeadsY = 545, kOwnLineY = 48;

// The offset counts from the list's left edge, so 51 gives x 88. The heads at 51, 165, 282 and 399
// stand within 4 of the row's cells at 48, 161, 285 and 398.
Element head(std::string_view name, std::string_view words, double offset) {
  return rankingHead(name, words).fontSize(20).at(kListLeft + offset, kHeadsY);
}

Element glow(std::string_view name) { return image(name, "common_shangfaguang.png").size(470, 40); }

// The pair stands at x 22 and 938, each 458 from the title's middle at 480.
Element edgeOrnament(std::string_view name) { return image(name, "common_zhuangshi1.png").size(24, 120); }

// The enemies that each admiral has defeated today; the best qualify for the day's red packet.
const Layout ranking("ui/activity/RankRedBag", [] {
  return oldScreen({
      plate("Image_1", "common2_tihuan.png", 913, 590).at(kOldScreenCentre),
      image("bgRef").size(480, 540).at(kListX, 300),
      image("Image_1417").size(900, 37).at(480, kTitleY),
      latchingCloseButton().named("Button_1").at(890, kTitleY - 4),
      glow("Image_406").at(kListX, kHeadsY),
      pictureHolder("Image_1402").opacity(127).at(60, kHeadsY),
      head("Text_1_Copy", "순위", 51),
      head("Text_1_Copy_Copy", " 독 이름", 165),
      glow("Image_1300").at(kListX, kOwnLineY),
      head("Text_1_Copy_Copy_Copy_Copy", "적 처치", 399),
      image("Image_1410", "common_zhuangshi2.png").size(220, 24).at(480, 622),
      head("lv", "소속 길드", 282),
      image("bgRef_Copy").size(420, 540).at(kRulesX, 300),
      image("Image_1321", "common_tibiao.png").size(18, 18).at(58, kOwnLineY),
      captionedValue(tanLabel("Text_216", "나의 적 처치수:"), creamLabel("score", "9999"), {210, kOwnLineY}),
      captionedValue(tanLabel("Text_216_Copy", "나의 순위: "), creamLabel("rank", "50"), {430, kOwnLineY}),
      plate("Image_1396", "common_wenzichentu.png", 405, 34).at(kRulesX, kHeadsY),
      image("Image_1395", "common2_guizeshuoming.png").size(130, 28).at(595, kHeadsY),
      text("Text_Info", "-----").colour(kIvory).box(390, 400).anchor(0, 1).at(kRulesX - 195, 428),
      edgeOrnament("Image_1409").at(22, 320),
      image("Image_1411", "artText2_paihangbang.png").size(150, 34).at(480, kTitleY),
      edgeOrnament("Image_1409_Copy").mirrored().at(938, 320),
      image("Image_1464").size(470, 440).opacity(25).anchor(0, 0).at(kListLeft, 84),
      image("Image_1465", "common_xiahuabiao.png").size(90, 24).at(kListX, 74),
      plate("bgRef_Copy_0", "common2_tihuan2.png", 405, 90).at(kRulesX, 478),
      valueLabel("Text_ActivityTime", "2017.01.09-2017.01.23").at(655, 497),
      tanLabel("Text_216_Copy_Copy", "이벤트 시간").anchorLeft().at(535, 497),
      tanLabel("Text_216_Copy_Copy_Copy", "금일 결산").anchorLeft().at(535, 459),
      valueLabel("Text_TodayRest", "00:00:00").at(655, 459),
  });
});

// Anchored at the lower left so that the row's x values count from its left edge. All three
// stripes start hidden, and a row has no back until one is shown. `select` is listed after three
// of the cells but before `Text_Num`, so it is drawn over those and under the number.
Element stripe(std::string_view name, std::string_view frame) { return plate(name, frame, 470, 46).anchor(0, 0).hidden(); }

// One admiral. `Text_Rank` is no text: the game hangs the place's display on it.
const Layout row("ui/activity/RankRedBagNode", [] {
  return node({
      stripe("Image_26", "common_fenhang1.png"),
      stripe("Image_25", "common_fenhang.png"),
      container("Text_Rank").at(48, 23),
      label("Text_Name", "s10").at(161, 23),
      label("Text_Faction", "80").at(285, 23),
      stripe("select", "common_xuanzhonglan.png"),
      creamLabel("Text_Num", "1000").at(398, 23),
  });
});

}  // namespace
}  // namespace keel::ui
