// The three-army drill's reports, result, ranking, seasons and win-streak rewards.

#include "ui/activity/drill_shapes.h"

namespace keel::ui {
namespace {

// The game lays its rows out over this.
Element rowArea(std::string_view name, double width, double height) { return plate(name, "", width, height).anchor(0, 0); }

// The player's past bouts.
const Layout reports("ui/activity/YwBattleReportUI", [] {
  // `Image_685` keeps a margin of 5 inside `tableBg`, which spans 12 to 772 across and 31.5 to
  // 478.5 upwards. Its width of 750 is also that of the row in `report`, so a change to one calls
  // for the other.
  return screen({
      dialogPanel(784, 542).at(667, 371).children({
          plate("TitleBg", "faction_titlebg.png", 760, 50).at(392, 505),
          label("Title", "전보 확인", 24).at(392, 505),
          plate("tableBg", "common_bg_7.png", 760, 447).at(392, 255),
          rowArea("Image_685", 750, 437).at(17, 36.5),
          latchingCloseButton().at(735, 510),
      }),
  });
});

// One past bout.
const Layout report("ui/activity/YwBattleReportNode", [] {
  // The button's faces are set here, and its title size, size and place where it is used below.
  // Those later calls work on a constant, so they leave `replay` as it is and only their result
  // enters the row.
  const Element replay = steadyTextButton("Button_1", "다시 보기", "common_btn_1_x.png").disabled("common_btn_x_gray.png");
  return node({
      listRowBack("bg", 750, 84).children({
          plate("isWin", "worldWar_flag_port.png", 138, 78).at(81, 45).children({label("Title", "승리", 24).at(69, 36)}),
          replay.titleSize(20).size(103, 48).at(693, 42),
          creamLabel("name", "상대방 이름").at(300, 42),
          label("lvl", "LV45").at(450, 42),
          label("time", "1:30").at(560, 42),
          label("num", "1V1").at(190, 42),
      }),
  });
});

// The outcome of one battle, with the new rank, streak and points.
const Layout result("ui/activity/YwBattleResult", [] {
  // `Image_59` spans heights 80 to 230 and carries the three lines of text, 42 apart at 197, 155
  // and 113, with the middle one on its own middle. `panel` has no picture; `Image_1` fills it and
  // gives the visible back.
  return screen({
      plate("panel", "", 450, 300).at(kScreenCentre).children({
          plate("Image_1", "common_bg_5.png", 450, 300).at(225, 150),
          plate("Image_59", "common_bg_3.png", 428, 150).at(225, 155),
          image("Image_2", "worldWar_flag_port.png").size(138, 57).at(225, 264),
          label("Title", "승리", 24).at(225, 264),
          captionLabel("Text_1", "현재 순위：").at(250, 197),
          valueLabel("Text_2", "100").at(250, 197),
          image("Image_3", "common2_shuxingtisheng.png").size(13, 22).at(310, 197),
          label("Text_3", "현재 연승: 5판").at(225, 155),
          label("Text_4", "마일리지 +").colour(kGreen).at(225, 113),
          steadyTextButton("Button_1", "확인").at(225, 44),
      }),
  });
});

// The ranking's columns, from a row's left edge.
constexpr double kRankColumn = 70, kNameColumn = 250, kPointsColumn = 440, kRewardsColumn = 630;

// Turns a column counted from a row's left edge into a place on the panel. `TableView` starts at
// 17 and is 764 wide, so a row of 760 centred in it starts at 19: the rank column, 70, gives a
// heading at 89. Moving or resizing the table means changing the 19 as well.
Element columnHeader(std::string_view name, std::string_view words, double column) {
  return tanLabel(name, words, 22).at(19 + column, 468);
}

// The ranking with the rewards of each rank, over the player's own.
const Layout ranking("ui/activity/YwRank", [] {
  // `TableView` lies 5 inside `TableViewBg`, whose upper edge is at 442, so the headings at 468
  // stand clear above the rows. The player's own points and rank use the space under its lower
  // edge at 118, again with caption and value on one point.
  return screen({
      dialogPanel(798, 550).children({
          drillHeading("랭킹 보상", 774).at(399, 517),
          plate("TableViewBg", "common_bg_7.png", 774, 324).at(399, 280),
          rowArea("TableView", 764, 314).at(17, 123),
          columnHeader("Ranking", "순위", kRankColumn),
          columnHeader("PlayerName", "제독명", kNameColumn),
          columnHeader("Interal", "점수", kPointsColumn),
          columnHeader("Reward", "보상", kRewardsColumn),
          captionLabel("MyInteral", "나의 마일리지:").at(165, 82),
          captionLabel("MyRank", "나의 순위: ").at(165, 46),
          valueLabel("InteralNum", "100").at(165, 82),
          valueLabel("Rank", "100").at(165, 46),
          label("Notice", "보상은 이벤트 종료 후 자동 ", 18).colour(kTaupe).anchorRight().at(774, 46),
          itemSlots("ProjectNode_", 3, {305, 64}, 80).scale(0.7),
          latchingCloseButton().at(746, 517),
      }),
  });
});

// One player of the ranking, with the rewards of that rank.
const Layout rankedPlayer("ui/activity/YwRankItem", [] {
  // The column constants are used here without an offset, as the row's own left edge is zero, and
  // `columnHeader` adds the offset for the headings. The slots start 60 before the rewards column
  // with a pitch of 60, so the three fall at 570, 630 and 690, centred on it. `RankBg` and
  // `Ranking` share one place.
  return node({
      listRowBack("fenhang1", 760, 70),
      rankBadge("RankBg").at(kRankColumn, 35),
      label("Ranking", "122").at(kRankColumn, 35),
      creamLabel("name", "푸른바다").centred().at(kNameColumn, 35),
      label("Fraction", "2000").at(kPointsColumn, 35),
      itemSlots("ProjectNode_", 3, {kRewardsColumn - 60, 35}, 60).scale(0.6),
  });
});

// The middle heights of the two seasons' bands, from which the three methods below count. A frame
// is 158 high, so the bands span 181 to 339 and 17 to 175, with 6 between them. Bringing the
// values closer than 158 makes the frames overlap.
constexpr double kThisSeason = 260, kNextSeason = 96;

// The pattern is 6 smaller than the frame each way, which leaves a rim of 3 all round. Neither has
// a place of its own: the group moves both, and 376 is half of the panel's width of 752.
Element seasonBack(std::string_view pattern, std::string_view frame, double y) {
  return group({image(pattern, "inn_diwen.jpg").size(704, 152), plate(frame, "common_frame_2.png", 710, 158)}).at(376, y);
}

// The caller chooses the bar's picture and the heading's words, while size and place are set here,
// so any place given to them beforehand is replaced. `dates` is the label's name and not its text.
// For this season the line stands at 260 + 54 = 314.
Element seasonPeriod(const Element& bar, const Element& heading, std::string_view dates, double y) {
  return group({
      bar.size(568, 37).at(376, y + 54),
      heading.at(370, y + 54),
      valueLabel(dates, "1월1일-1월15일").at(370, y + 54),
  });
}

// Slots are numbered on from `firstSlot`: 1 gives `ProjectNode_1` to `ProjectNode_5` and 6 gives
// `ProjectNode_6` to `ProjectNode_10`, which keeps the names unique within the one popup. They
// stand at 265, 355, 445, 535 and 625, 20 below the band's middle.
Element seasonRewards(const Element& heading, int firstSlot, double y) {
  return group({
      heading.at(200, y - 20),
      each(0, 4, [&](int n) { return itemSlot(numbered("ProjectNode_", firstSlot + n)).at(265 + 90 * n, y - 20); }),
  });
}

// The dates and rewards of this season and of the next.
const Layout seasons("ui/activity/YwRule", [] {
  // The two seasons differ in their bar's picture, so both bars are made here and `seasonPeriod`
  // gives them a common size and place.
  const Element upperBar = image("Image_21", "common_name_bg.png"), lowerBar = image("Image_21_Copy", "season_name_bg.png");
  return screen({
      dialogPanel(752, 398).children({
          seasonBack("Image_19", "Image_792", kThisSeason),
          seasonBack("Image_19_Copy", "Image_792_0", kNextSeason),
          seasonPeriod(upperBar, captionLabel("Text_37", "시즌 기간:"), "Text_38", kThisSeason),
          seasonRewards(captionLabel("Text_37_Copy", "시즌 보상:"), 1, kThisSeason),
          seasonPeriod(lowerBar, captionLabel("Text_37_Copy_0", "다음 시즌 시간："), "Text_38_Copy", kNextSeason),
          seasonRewards(captionLabel("Text_37_Copy_Copy", "다음 시즌 보상:"), 6, kNextSeason),
          titleBar("Image_16", 730).at(376, 366),
          label("Text_36", "시즌 보기", 24).at(376, 366),
          latchingCloseButton().at(701, 366),
      }),
  });
});

// The rewards for winning streaks. `Text_1` lies outside the panel.
const Layout streakRewards("ui/activity/YwWinPrizes", [] {
  // `tableView` lies within `tableViewBG`, with 3 to spare at the sides and 5 above and below. At
  // 650 wide it has room for the row of 644 in `streakReward`.
  return screen({
      dialogPanel(680, 506).children({
          titleBar("TitleBg", 658).at(340, 473),
          label("Title", "연승 보상", 24).at(340, 473),
          plate("tableViewBG", "common_bg_7.png", 656, 380).opacity(200).at(340, 205),
          rowArea("tableView", 650, 370).at(15, 20),
          text("Text_1").at(720, 530),
          captionLabel("Text_61", "현제 최고 연승:").at(165, 423),
          valueLabel("Text_62", "10").at(165, 423),
          closeButton().at(629, 473),
      }),
  });
});

// One streak and its reward. The four anchors are for several rewards, in place of the one slot and its texts.
const Layout streakReward("ui/activity/YwWinPrizeNode", [] {
  // The anchors fall at 68, 165, 262 and 359. The first is almost on the single slot at 66 and the
  // second lies among the texts that start from 130, so the anchors start hidden and the two
  // arrangements must not be shown together.
  return node({
      listRowBack("Image_1", 644, 120),
      valueLabel("Text_Title", "Text Label", 24).at(130, 80),
      label("Text_Progress", "N라운드 연승 시 획득 가능").anchorLeft().at(130, 42),
      steadyActionButton("Button_1", "수령").at(548, 60),
      each(1, 4, [](int n) { return container(numbered("node", n)).at(68 + 97 * (n - 1), 60).hidden(); }),
      itemSlot("ProjectNode_1").scale(0.9).at(66, 60),
  });
});

}  // namespace
}  // namespace keel::ui
