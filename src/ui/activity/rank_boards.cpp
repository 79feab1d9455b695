/*
 * Lays out two ranking screens and two kinds of list row. Small helpers build the tabs and the
 * player's own figures, and both screens share them. The rows are layouts of their own and the
 * screens do not nest them; a screen holds just an empty `bgcontent` area. Heads and row labels
 * therefore line up by matching numbers alone. The Layout constants cannot be named outside this
 * source file, so the path string is what identifies each one.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// `words` is the fixed caption and `caption` the name of its label. `value` is likewise a name,
// that of the label that starts out showing 100.
Element ownFigure(std::string_view caption, std::string_view words, std::string_view value, Vec2 place) {
  return captionedValue(tanLabel(caption, words, 22), creamLabel(value, "100", 22), place);
}

// Sets the shared size and lettering and leaves the place to the caller, because the two screens
// stack their tabs at different steps.
Element boardTab(int number, std::string_view face, std::string_view title) {
  return button(numbered("anniu", number), face).title(title).titleSize(20).titleColour(kCream).titleShadow().size(126, 70);
}

// The game marks the current board by giving its `selected` a picture.
Element rewardBoardTab(int number, std::string_view title) {
  // Tab 1 stands at y 450 and tab 5 at 170. The step of 70 equals the tab height, so neighbours
  // touch without overlapping. `selected` has the size of the tab and sits at its middle, 63, 35.
  return boardTab(number, "activity_tab.png", title).at(911, 520 - 70 * number).children({
      image("selected", "common_kongtu.png").size(126, 70).at(63, 35),
  });
}

// The main menu's five rankings, with the reward of each place and the time left to earn it.
const Layout rewardBoards("ui/activity/MainRank", [] {
  // Head positions are offsets from the left edge of the list, and admiralRow repeats the offsets
  // 71, 241 and 381 for its labels. Move a head and its label together, or the column breaks. The
  // list area is 820 wide, the same as that row.
  constexpr double kListLeft = 17, kHeadsY = 502;
  return screen({
      image("panel").size(998, 592).at(kScreenCentre).children({
          pictureHolder("Image_bottom").at(499, 296).touch(),
          plate("Image_52", "common_frame_2.png", 998, 592).at(499, 296),
          plate("Image_640", "common_bg_11.png", 976, 530).at(499, 276),
          plate("Image_1264", "common_flag_red.png", 143, 467).at(911, 258),
          rewardBoardTab(1, "레벨 랭킹"),
          rewardBoardTab(2, "전투력 랭킹"),
          rewardBoardTab(3, "투자 랭킹"),
          rewardBoardTab(4, "개인 경기"),
          rewardBoardTab(5, "길드 경기"),
          rankingHead("Text_333", "랭킹").at(kListLeft + 71, kHeadsY),
          rankingHead("Text_333_Copy", "제독명").at(kListLeft + 241, kHeadsY),
          rankingHead("condition", "레벨").at(kListLeft + 381, kHeadsY),
          rankingHead("Text_333_Copy_Copy_Copy", "랭킹 보상").at(kListLeft + 645, kHeadsY),
          unseenPlate("bgcontent", 820, 430).at(kListLeft, 55),
          ownFigure("Text_417", "나의 순위: ", "rank", {160, 34}),
          ownFigure("condition1", "나의 레벨:", "num", {500, 34}),
          tanLabel("Image_944", "목표 남은시간:", 18).anchorRight().at(890, 524),
          label("time", "-----", 18).colour(kGreen).anchorLeft().at(890, 524),
          helpMark("wenhao").at(42, 564),
          image("Image_1", "artText_cjphb.png").size(680, 47).at(499, 566),
          latchingCloseButton().at(950, 566),
      }),
  });
});

Element strongestTab(int number, std::string_view title) {
  // Pressed and disabled share one picture, so a disabled tab looks just like one held down.
  constexpr std::string_view kLit = "shop_tab_sel.png";
  // A lower number stands higher: tab 1 is at y 555 and tab 4 at 315.
  return boardTab(number, "shop_tab.png", title).pressed(kLit).disabled(kLit).at(95, 635 - 80 * number);
}

// The strongest admirals, captains and guilds. Its heads stand over the columns of the shared rank row.
const Layout strongest("ui/activity/RankActivity", [] {
  // `kOwnLineY` is the middle of the flag strip, and the three own figures take it too, so strip
  // and figures move as one. The heads are again offsets from `kListLeft`.
  constexpr double kListLeft = 195, kHeadsY = 582, kOwnLineY = 46;
  return screen({
      backdropSlot(),
      popupPanel("", 1196, 630).children({
          pictureHolder("Image_bottom").at(598, 315),
          pictureHolder("Image_role").mirrored().at(1044, 330),
          plate("Image_1264", "common_tab_bg.png", 150, 510).at(95, 350),
          plate("Image_flag", "common_flag.png", 1156, 76).at(598, kOwnLineY),
          plate("Image_640", "common_bg_11.png", 720, 510).at(540, 350),
          unseenPlate("bgcontent", 690, 440).at(kListLeft, 112),
          downArrow("downArrow").at(540, 112),
          upArrow("upArrow").at(540, 552),
          strongestTab(4, "해전 적 처치"),
          strongestTab(3, "최강 길드"),
          strongestTab(2, "최강 선장"),
          strongestTab(1, "최강 전투력"),
          rankingHead("b1", "랭킹").at(kListLeft + 51, kHeadsY),
          rankingHead("b2", "제독명").at(kListLeft + 194, kHeadsY),
          rankingHead("b3", "길드").at(kListLeft + 384, kHeadsY),
          rankingHead("b4", "레벨").at(kListLeft + 504, kHeadsY),
          ownFigure("Text_417", "나의 순위: ", "rank", {290, kOwnLineY}),
          ownFigure("condition1", "나의 레벨:", "num", {620, kOwnLineY}),
          helpMark("wenhao").at(1154, 592),
          ownFigure("wjzl", "선장 전투력: ", "wjzlNum", {980, kOwnLineY}),
          rankingHead("b5", "적 처치").at(kListLeft + 614, kHeadsY),
      }),
      topBar(),
  });
});

// An empty container, named `icon1` and so on, whose contents appear at 0.8 of their size.
Element rewardAnchor(int number) { return container(numbered("icon", number)).scale(0.8); }

// A place of the main menu's rankings with its rewards. The second slot is the leftmost.
const Layout admiralRow("ui/activity/RankActivityNode", [] {
  // The four slots are 77 apart, from 529.5 to 760.5. Their middle is 645, the offset of the
  // reward head in the main ranking screen.
  return node({
      listRowBack("Image_bg", 820, 80),
      rewardAnchor(1).at(606.5, 40),
      rewardAnchor(2).at(529.5, 40),
      rewardAnchor(3).at(683.5, 40),
      rewardAnchor(4).at(760.5, 40),
      rankBadge("Image_rankNum_bg").at(71, 40),
      label("rankNum", "-", 24).at(71, 40),
      label("Text_221", "s10", 24).at(241, 40),
      label("Text_221_Copy", "80", 24).at(381, 40),
  });
});

// A place with its rewards, cut for the guild ranking of the contest for the royal city.
const Layout guildRow("ui/activity/RankActivityNode1", [] {
  // Slots run evenly here, from x 414 for number 1 to 564 for number 4, so number and position
  // agree, unlike in admiralRow.
  const auto reward = [](int n) { return rewardAnchor(n).at(364 + 50 * n, 35); };
  return node({
      plate("Image_26", "common_sj_list.png", 608, 70).anchor(0, 0),
      each(1, 3, reward),
      rankBadge("Image_1").at(58, 35).children({label("Text_1", "10", 24).at(27, 27)}),
      label("Text_221", "s10", 22).at(188, 35),
      label("Text_221_Copy", "80", 22).at(320, 35),
      reward(4),
  });
});

}  // namespace
}  // namespace keel::ui
