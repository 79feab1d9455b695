// The day of siege battles that picks the five guilds of the royal city contest.

#include "ui/huangcheng/contest_shapes.h"

namespace keel::ui {
namespace {

// Counts down to the contest and says what its winner gains.
const Layout countdown("ui/activity/CityRace", [] {
  constexpr std::string_view kPrize =
      "1. 왕성 쟁탈전에서 승리한 길드는 왕성을 얻게 되며 길드장이 왕의 권리를 획득합니다. 길드원은 왕성의 특혜를 받습니다. ";
  // The title, the glow and the close button take their places from this size. The texts use fixed
  // numbers that suit 600 by 340, such as x 300 for the middle, so a new size means moving them by
  // hand.
  constexpr Dialog kDialog{600, 340};
  return screen({
      kDialog.body().children({
          kDialog.glow("Image_1"),
          image("Image_2", "artText_shuoming.png").size(61, 33).at(kDialog.titlePlace()),
          text("status1", "왕성 쟁탈전 카운드 다운").colour(kTan).at(300, 258),
          text("status4", "--").fontSize(24).colour(kYellow).at(300, 224),
          label("status3", "").anchorRight().at(186, 258),
          text("status5", kPrize).colour(kTaupe).box(531, 188).anchor(0, 1).at(35, 194),
          latchingCloseButton().at(kDialog.closePlace()),
      }),
  });
});

// The list is 650 wide, so its middle is 270 + 325 = 595. A change of width must reach this half
// as well as the plates in `frames`.
constexpr double kListLeft = 270;
constexpr double kListMiddle = kListLeft + 325;
// The column heads and the tabs share this height, so a tab that is shown lies across the heads
// near it.
constexpr double kHeadsY = 540;
constexpr double kOwnLineY = 142;

// The ranking's frames draw nothing until the game gives them pictures.
Element frames() {
  // Each of these bases is placed twice, the second time under another name, so that both copies
  // keep the same size and picture. The dividers go at y 518 and 164, and the 354 between them
  // takes the 350 of `bgcontent`.
  const Element divider = image("Image_942").size(128, 2).scale(4.9, 1);
  const Element stretched = pictureHolder("Image_1096").anchor(0, 1);
  const Element glow = image("Image_74", "common2_hero1.png").size(240, 60);
  return group({
      plate("Image_1", "", 1000, 600).at(kOldScreenCentre),
      plate("Image_2", "", 670, 465).anchor(0.5, 0).at(kListMiddle, 112),
      plate("Image_640", "", 650, 450).anchor(0.5, 0).at(kListMiddle, 120),
      glow.at(360, 600),
      glow.named("Image_74_0").mirrored().at(600, 600),
      image("Image_73").size(206, 59).at(480, 600),
      image("Image_1160").size(697, 62).at(kListMiddle, kHeadsY),
      image("Image_1161").size(752, 62).at(kListMiddle, kOwnLineY),
      plate("Image_640_Copy", "", 675, 95).at(kListMiddle, 74),
      divider.at(kListMiddle, 518),
      divider.named("Image_942_Copy").at(kListMiddle, 164),
      image("Image_944").size(120, 27).at(750, kOwnLineY),
      image("Image_1202").size(90, 24).at(kListMiddle, 164),
      pictureHolder("Image_1175").at(120, 120),
      pictureHolder("Image_72").at(480, 600),
      stretched.scale(5.6, 10).at(0, 576),
      stretched.named("Image_1097").scale(5.6, 2).at(0, 114),
  });
}

// `offList` counts from the list's left edge, as it does for the column heads: the first tab's 48
// gives x 318.
Element rankingTab(int number, std::string_view title, double offList) {
  constexpr std::string_view kLit = "common_biaoqiandown.png";
  const Element face = twoFacedButton(numbered("anniu", number), "common_biaoqianup.png", kLit);
  return face.title(title).titleColour({234, 219, 176}).size(137, 46).at(kListLeft + offList, kHeadsY);
}

// The first three offsets, 48, 170 and 303, are also the x values of the cells in `killRow`, so a
// column moves only if both are changed. The last head, at 491, stands midway between the cells at
// 429 and 554 and serves both.
Element columnHead(std::string_view name, std::string_view words, double offList) {
  return text(name, words).fontSize(24).colour(kApricot).at(kListLeft + offList, kHeadsY);
}

// The kill caption ends at x 610 and its value starts at 612. Their opposite anchors keep that gap
// of 2 however long either text grows.
Element ownLine() {
  constexpr Colour kCaption{200, 164, 109};
  constexpr Colour kValue{249, 210, 150};
  return group({
      text("Text_417", "길드 순위:").fontSize(24).colour(kCaption).at(335, kOwnLineY),
      text("rank", "100").fontSize(24).colour(kValue).anchorLeft().at(394, kOwnLineY),
      text("condition1", "적 처치 수: ").fontSize(24).colour(kCaption).anchorRight().at(610, kOwnLineY),
      text("num", "100").fontSize(24).colour(kValue).anchorLeft().at(612, kOwnLineY),
      text("time", "---").colour(71, 255, 59).anchorLeft().at(816, kOwnLineY),
  });
}

// Numbers count from 1 and go downwards: rule 1 is at y 103, rule 2 at 74 and rule 3 at 45. Rule 2
// thus falls on the middle of the plate `Image_640_Copy`, and a fourth, at 16, would fall below
// it.
Element rule(int number, std::string_view name, std::string_view words) {
  const double y = 132 - 29 * number;
  return group({
      wingJewel(numbered("Image_Bullet", number)).scale(0.6).at(kListLeft - 2, y),
      text(name, words).fontSize(21).colour(255, 136, 82).anchorLeft().at(kListLeft + 12, y),
  });
}

// The guilds by their kills, with the rules beneath.
const Layout killRanking("ui/activity/CityRaceRank", [] {
  // `frames` comes first because later children are drawn over earlier ones; further down it would
  // cover the heads and the texts.
  return oldScreen({
      frames(),
      flatCloseButton("Button_1").at(905, 600),
      pictureHolder("bg").at(130, 340),
      rankingTab(1, "처치 랭킹", 48).opacity(0),  // Unseen, yet it takes taps.
      rankingTab(2, "전투력 랭킹", 185).hidden(),
      rankingTab(3, "관문 클리어 순위", 322).hidden(),
      rankingTab(4, "처치 랭킹", 491).hidden(),
      columnHead("Text_333", "랭킹", 48),
      columnHead("Text_333_Copy", "제독명", 170),
      columnHead("condition", "적 처치", 303),
      columnHead("Text_333_Copy_Copy_Copy", "랭킹 보상", 491),
      unseenArea("bgcontent", 650, 350).nineSlice().at(kListLeft, 166),
      ownLine(),
      helpMark("wenhao").size(39, 39).at(220, kHeadsY),
      rule(1, "Text_427", "1. 도성을 보유한 길드는 자동으로 쟁탈전 예선에 참가됩니다. "),
      rule(2, "Text_427_Copy", "2. 예선 지속 시간은 1일로, 예선 단계 동안 길드 공성전 처치 수가 누적된다.   "),
      rule(3, "Text_427_Copy_Copy", "3. 예선 종료 후 적 처치수가 제일 많은 5명이 왕성 쟁탈전에 참여할 수 있다."),
  });
});

Element cell(std::string_view name, std::string_view words, double x) {
  return text(name, words).fontSize(24).colour(kScoreRowInk).at(x, 38);
}

// One guild of that ranking.
const Layout killRow("ui/activity/CityRaceRankNode", [] {
  // The x values count from the row's own origin and have to match the offsets of the heads in
  // `killRanking`. Both stripes lie at the same place, so the later one covers the other if both
  // are shown.
  return node({
      scoreRowStripe("Image_26", "common_fenhang1.png").at(2, 86),
      scoreRowStripe("Image_25", "common_fenhang.png").at(2, 86),
      container("rankNum").at(48, 38),
      cell("Text_221", "s10", 170),
      cell("Text_221_Copy", "80", 303),
      cell("b4", "80", 429),
      cell("b5", "80", 554),
      rowHighlight("select").scale(0.873, 1.69).at(319, 44).hidden(),
  });
});

}  // namespace
}  // namespace keel::ui
