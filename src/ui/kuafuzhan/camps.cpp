/*
 * Lays out the expedition popups that set the camps side by side: their morale, the servers of one
 * camp, and the ranking with its rules. Pieces repeated for each camp are functions of an
 * `ExpeditionCamp`, run over `kExpeditionCamps`, and take their place, node names and art from it.
 * The ranking nests its row layout by path, once for each place. Headings and rows share their
 * column offsets, so they line up only while the rows start at `kRowLeft`.
 */
#include "ui/kuafuzhan/cross_server_shapes.h"

namespace keel::ui {
namespace {

Element blankArea(std::string_view name, double width, double height) { return plate(name, {}, width, height); }

// Morale.

Element moraleRow(const ExpeditionCamp& camp) {
  // `nameLike("Image_31")` already names the crowned flags lower in this popup, so these flags
  // have a list of their own that keeps the names distinct. Both tables are read at `number - 1`
  // and hold three entries, so a camp's number must be 1 to 3.
  constexpr std::string_view kFlagNames[] = {"Image_31_Copy_0", "Image_31_Copy_Copy_0", "Image_31_Copy_Copy_Copy"};
  constexpr Colour kTints[] = {kBlue, kGreen, kRed};
  const int n = camp.number;
  const double y = 492 - 58 * n;
  const Element bar = progressBar(numbered("LoadingBar_", n), "common2_jindutiao1.png").size(93, 22).scale(2.095, 1);
  return group({
      camp.flagImage(kFlagNames[n - 1]).scale(0.5).at(330, y),
      plate(camp.nameLike("Image_49"), "common2_jindu.png", 200, 28).at(480, y),
      bar.percent(100).colour(kTints[n - 1]).at(480, y),
      text(numbered("Text_C", n), "0/0").fontSize(18).at(480, y),
      text(numbered("Text_B", n), "--").fontSize(18).anchorLeft().at(596, y),
  });
}

Element crownedFlag(const ExpeditionCamp& camp) {
  // Camp 2 stands in the middle: x is 313, 480 and 647.
  const double x = 480 + 167 * (camp.number - 2);
  return group({
      camp.flagImage(camp.nameLike("Image_31")).scale(0.5).at(x - 24, 196),
      camp.crownImage(camp.nameLike("Image_32")).at(x + 26, 196),
      text(numbered("Text_Name", camp.number), "Text Label").colour(kYellow).at(x, 150),
  });
}

// The morale of the three camps side by side, and how it is won.
const Layout morale("ui/kuafuzhan/KuaFuShiQi", [] {
  return oldScreen({
      plate("Image_1", "common2_tihuan.png", 500, 400).at(kOldScreenCentre),
      blankArea("Image_2", 490, 354).at(480, 302),
      blankArea("Image_11", 495, 37).at(480, 497),
      flatCloseButton().at(678, 497),
      text("Text_12", "사기").fontSize(24).colour(kGold).at(480, 497),
      plate("Image_30", "common2_tihuan2.png", 475, 240).at(480, 352),
      each(kExpeditionCamps, moraleRow),
      expeditionBand("Image_40").scale(1.14, 1).at(480, 260),
      text("Text_Name2_Copy", "소항구를 점령하던가 적군 성주를 처치 시 사기를 획득할 수 있습니다").fontSize(16).at(480, 260),
      each(kExpeditionCamps, crownedFlag),
  });
});

// The servers that fight for one camp; the game lists them under the band.
const Layout servers("ui/kuafuzhan/KuaFuInfo", [] {
  // The plate hangs from its top edge at 500, so its middle is 500 - 337 / 2 = 331.5, which is
  // where the blank area is centred.
  return oldScreen({
      plate("Image_49", "common2_tihuan.png", 500, 337).anchor(0.5, 1).at(480, 500),
      blankArea("Image_50", 485, 325).at(480, 331.5),
      kMiddleCamp.flagImage("Image_Flag").at(480, 433),
      expeditionBand("Image_148").at(480, 354),
      text("Text_Info", "%s 진영으로 분배한 서버는 다음과 같습니다").at(480, 354),
      blankArea("Image_149", 470, 155).at(480, 252),
  });
});

// The ranking.

constexpr double kStandingsX = 612;
constexpr double kRowLeft = kStandingsX - 240;
constexpr double kRowHeight = 74;
// The columns, from a row's left edge.
constexpr double kPlaceX = 42;
// A row adds these offsets to its own origin, and `heading` adds them to `kRowLeft`, so a change
// here moves both.
constexpr double kCampX = 130;
constexpr double kRewardsX = 332;

// The bottoms are 232, 158 and 84, so the three rows exactly fill the blank area in `standings`,
// which reaches from 84 to 306.
double rowBottom(int place) { return 306 - kRowHeight * place; }

Element rankingFrame() {
  const auto light = [](std::string_view name) { return image(name, "common2_guangdian.png").size(211, 53); };
  return group({
      blankArea("Image_1", 780, 510).at(kOldScreenCentre),
      plate("Image_2", "common2_tihuan.png", 780, 510).at(kOldScreenCentre),
      blankArea("Image_3", 260, 490).at(230, 320),
      blankArea("Image_3_Copy", 496, 490).at(kStandingsX, 320),
      light("Image_7").at(290, 598),
      light("Image_7_Copy").mirrored().at(670, 598),
      image("Image_8", "kuafuzhan_kuafuyuanzheng.png").size(170, 44).at(480, 598),
  });
}

Element campButton(const ExpeditionCamp& camp) {
  const double x = kStandingsX + 160 * (camp.number - 2);
  const Element flag = button(numbered("Button_B", camp.number), camp.flag).size(93, 105).at(x, 476);
  // The left camp's button names its own flag as its pressed face, so its picture stays the same
  // while it is held; the other two go through `allStates` instead.
  return group({
      camp.number == kLeftCamp.number ? flag.pressed(camp.flag) : flag.allStates(),
      image(camp.nameLike("Image_161"), "kuafuzhan_chakan.png").size(30, 30).at(x + 40, 440),
      image(camp.nameLike("Image_57"), "common_ziyuankuang.png").size(130, 28).at(x, 403),
      text(numbered("Text_B", camp.number), "점령: %s").at(x, 403),
  });
}

Element rowBand(std::string_view name, std::string_view picture, int place) {
  // Scaled, the band is 480 wide (375 × 1.28), the width of the list, and about 72.7 high (46 ×
  // 1.58), just under a row's 74.
  return sprite(name, picture).size(375, 46).scale(1.28, 1.58).anchor(0, 0).at(kRowLeft, rowBottom(place));
}

Element standings() {
  const auto heading = [](std::string_view name, std::string_view words, double x) {
    return text(name, words).colour(kTan).at(kRowLeft + x, 323);
  };
  return group({
      plate("Image_4", "common2_tihuan2.png", 492, 264).at(kStandingsX, 210),
      blankArea("Image_5", 480, 32).at(kStandingsX, 323),
      blankArea("Image_6", 480, 3 * kRowHeight).at(kStandingsX, 195),
      rowBand("common_fenhang", "#common_fenhang.png", 1),
      rowBand("common_fenhang1", "#common_fenhang1.png", 2),
      rowBand("common_fenhang_Copy", "#common_fenhang.png", 3),
      heading("Text_2_Copy_0", "랭킹", kPlaceX),
      heading("Text_2_Copy_0_Copy", "국가", kCampX),
      heading("Text_2_Copy_0_Copy_Copy", "보상", kRewardsX),
      each(1, 3, [](int place) {
        return nested(numbered("ProjectNode_", place), "ui/kuafuzhan/KuaFuRankNode").at(kRowLeft, rowBottom(place));
      }),
  });
}

constexpr std::string_view kRules =
    "1.서버통합 원정은 18시-20시에 오픈됩니다. 40레벨 이상의 제독이 참여할 수 있습니다. "
    "참여한 제독은 소속 서버에 해당하는 진영으로 분배됩니다. ";

// The rules on the left; on the right the cities that each camp holds, and the camps' places with their rewards.
const Layout ranking("ui/kuafuzhan/KuaFuRank", [] {
  // The rules hang from their top left corner at (0, 1400), the top of the scrolled area. The
  // label's box, its place and the inner height must therefore change together if the text
  // outgrows 1400.
  return oldScreen({
      rankingFrame(),
      closeButton().at(828, 550),
      text("Text_Time", "%s후 이벤트 시작").colour(kGreen).at(480, 553),
      each(kExpeditionCamps, campButton),
      expeditionBand("Image_9").at(kStandingsX, 365),
      text("Text_Info", "소속한 서버가 %s나라로 분배되었습니다").at(kStandingsX, 365),
      standings(),
      scroll("ScrollView_1").size(250, 480).inner(250, 1400).at(105, 78).children({
          label("Text_1", kRules, 18).colour(kIvory).box(240, 1400).anchor(0, 1).at(0, 1400),
      }),
  });
});

// One place of the camp ranking: its medal, the camp that holds it, if any, and its reward.
const Layout rankingRow("ui/kuafuzhan/KuaFuRankNode", [] {
  constexpr double kMiddle = kRowHeight / 2;
  // Slots 1 and 2 flank the middle of the column, with 3 and 4 outside them: from the left, x is
  // 224, 296, 368 and 440. The loop below runs from 0 to 3, so it needs four entries here.
  constexpr int kSlotsFromTheLeft[] = {3, 1, 2, 4};
  // The flag and the word for "none" share one place. The word starts hidden, so a place that no
  // camp holds needs the two swapped.
  return node({
      image("Image_Rank", "paiming1.png").size(54, 54).at(kPlaceX, kMiddle),
      kLeftCamp.flagImage("Image_Flag").scale(0.55).at(kCampX, kMiddle),
      text("Text_1", "없음").at(kCampX, kMiddle).hidden(),
      each(0, 3, [&](int n) {
        return itemSlot(numbered("node", kSlotsFromTheLeft[n])).scale(0.75).at(kRewardsX + 72 * (n - 1.5), kMiddle);
      }),
  });
});

}  // namespace
}  // namespace keel::ui
