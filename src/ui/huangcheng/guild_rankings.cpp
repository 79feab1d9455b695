/*
 * Lays out two popups with guild rankings and the two kinds of rows for such lists. Both popups
 * take their panels, column heads and own-rank line from one function, which they vary by title,
 * first head and spacing. The rows are layouts of their own, so their columns agree with the heads
 * only through matching numbers. A change to a column here has to be made in both places.
 */
#include "ui/huangcheng/contest_shapes.h"

namespace keel::ui {
namespace {

// The left edge of the list's area, from which the column heads are measured.
constexpr double kListLeft = 328;
constexpr double kHeadsY = 452;
// The height of the line with the player's own rank. Texts anchored at their top add 13 or 14 to
// it to sit level with the rest.
constexpr double kOwnLineY = 57;

// `offList` is the distance from the list's left edge, so it can be compared directly with an x in
// rankRow.
Element columnHead(std::string_view name, std::string_view words, double offList) {
  return creamLabel(name, words, 22).at(kListLeft + offList, kHeadsY);
}

// All that the two popups share. The name and reward heads stand `spread` further apart than their columns.
Element ranking(const Element& titleBack, std::string_view rankHead, double spread) {
  // The offsets 58, 221 and 459 match rankRow: its badge at 57.9, its name at 221 and the middle
  // of its four rewards. With a spread of 0 the name and reward heads stand at 549 and 787, with
  // 30 at 519 and 817. The title's back comes after the panels so as to lie over them.
  const Element mark = wingJewel("Image_5");
  return group({
      plate("Image_1", "common_bg_7.png", 294, 458).at(165, 242),
      plate("Image_2", "common_bg_8.png", 274, 438).at(165, 242),
      plate("Image_3", "common_bg_7.png", 618, 370).at(632.5, 288),
      plate("Image_4", "common_flag.png", 618, 92).at(632.5, kOwnLineY),
      titleBack,
      closeButton().at(908, 502),
      columnHead("Text_333", rankHead, 58),
      columnHead("Text_333_Copy", "길드명", 221 - spread),
      columnHead("Text_333_Copy_Copy_Copy", "랭킹 보상", 459 + spread),
      unseenArea("bgcontent", 609, 320).nineSlice().at(kListLeft, 109),
      parchmentText("Text_417", "나의 순위: ", 22).anchor(0, 1).at(342, kOwnLineY + 13),
      parchmentText("rank", "100", 22).anchorLeft().at(446, kOwnLineY),
      helpMark("wenhao").size(39, 39).at(380, 502).hidden(),
      mark.at(92, 430),
      mark.named("Image_6").mirrored().at(238, 430),
      parchmentText("Text_84", "설명 소개", 24).at(165, 430),
  });
}

// Left without a place, since each popup puts it at a different point of its own title back.
Element title() { return label("name", "길드 순위", 24); }

// The box makes a long rule wrap within 220, which fits the 274-wide panel on the left.
Element rule(std::string_view name, std::string_view words) { return parchmentText(name, words, 22).box(220, 80); }

// The guilds' ranks and rewards, beside the rules of the preliminary.
const Layout withRules("ui/huangcheng/cityRaceFinalRank1", [] {
  // Rule 4 hangs from its upper-left corner and the others from their middle, yet all begin at 55,
  // since 165 less half of 220 is 55. The score, the time left and the extra head over the list
  // start hidden, each on its own, and must be shown one by one.
  return screen({
      dialogPanel(960, 530).children({
          ranking(titleGlow("Image_299").at(480, 446).children({title().at(289, 134)}), "랭킹", 0),
          rule("Text_427", "4.예선 종료 후 익일에 왕실 쟁탈전 시작").anchor(0, 1).at(55, 120),
          rule("Text_85", "1.  최소 1개 항구 영지를 보유: 한 길드는 자동으로 쟁탈회 예선에 신청할 수 있다").at(165, 364),
          rule("Text_85_0", "2. 예선은 1일 지속되며 예선 기간 내 적 치치수 누적됨").at(165, 260),
          rule("Text_85_1", "3.  예선 종료 후 적 처치수 5위 안에 들면 왕성 쟁탈전 참여 가능").at(165, 170),
          parchmentText("condition1", "적 처치 수: ", 24).anchor(1, 1).at(640, kOwnLineY + 14).hidden(),
          parchmentText("num", "100", 22).anchorLeft().at(642, kOwnLineY).hidden(),
          parchmentText("Text_88", "남은시간：", 22).anchorLeft().at(722, kOwnLineY).hidden(),
          parchmentText("time", "--", 22).anchorLeft().at(828, kOwnLineY).hidden(),
          columnHead("condition", "레벨", 330).hidden(),
      }),
  });
});

// The same without the rules. It has no back, and stands in the screen's corner until the game moves it.
const Layout withoutRules("ui/huangcheng/cityRaceFinalRank", [] {
  // The title is centred in its strip of 936 by 43. Text_427 is an empty node without size here,
  // so a lookup of that name finds something in both popups.
  const Element heading = plate("Image_299", "common_biaotilan.png", 936, 43).at(480, 502).children({title().at(468, 21.5)});
  return screen({
      popupPanel("", 960, 530).anchor(0, 0).at(0, 0).children({
          ranking(heading, "순위", 30),
          text("Text_427").box(0, 0).anchor(0, 0),
      }),
  });
});

// An empty place for a reward's icon, at about half the height of the 70-high row.
Element rewardPlace(int number, double x) { return container(numbered("icon", number)).scale(0.8).at(x, 35.3); }

// One guild of either ranking.
const Layout rankRow("ui/huangcheng/finalRankNode", [] {
  // The rank is a child of the badge and moves or hides with it. The reward places are about 51
  // apart, so icons wider than that after scaling would overlap.
  return node({
      plate("Image_26", "common_sj_list.png", 608, 70).anchor(0, 1).at(0, 70),
      rewardPlace(1, 382.5),
      rewardPlace(2, 434),
      rewardPlace(3, 483.9),
      rankBadge("Image_1").at(57.9, 35).children({label("Text_1", "10", 24).at(27, 27)}),
      parchmentText("Text_221", "s10", 22).at(221, 35),
      rewardPlace(4, 535.9),
  });
});

// One guild of a ranking by score.
const Layout scoreRow("ui/huangcheng/yitongnode", [] {
  // The two stripes lie at the same place and both start hidden, so one can be shown to set a row
  // apart. Name and score are anchored at the left, so each column keeps a straight edge whatever
  // the length of its text.
  return node({
      scoreRowStripe("Image_25", "common_fenhang.png").at(-1, 82),
      scoreRowStripe("Image_26", "common_fenhang1.png").at(-1, 82),
      container("rankNum").at(48, 38),
      guildFlag("Image_Flag").scale(0.65).at(178.5, 34),
      text("Text_Name", "--").colour(kScoreRowInk).anchorLeft().at(210.5, 37),
      text("Text_Score", "--").colour(kScoreRowInk).anchorLeft().at(422.5, 38),
  });
});

}  // namespace
}  // namespace keel::ui
