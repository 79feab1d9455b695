/*
 * Describes the award screen, with its two pages inside one clipping panel, and the row that its
 * ranking list repeats. Both pages start from the panel's lower left corner and therefore overlap
 * until they are moved or hidden. The column constants tie the list's headings to the cells of
 * `guildRow`: a row uses them as they are, and a heading adds the list's left edge. A column
 * changed there moves both together.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The ranking's columns, from the left edge of a row.
constexpr double kRankColumn = 70;
constexpr double kGuildColumn = 260;
constexpr double kNameColumn = 490;
constexpr double kRewardColumn = 750;
// Half of what the list's width of 896 leaves of the panel's 998, so the list stands in the
// middle.
constexpr double kListLeft = 51;

Element personalAward() {
  // The middle of the strip under the large picture. The rank button lies 20 below it and its
  // words 32 above, so that the two fit one over the other.
  constexpr double kStrip = 95;
  return container("firstNode").children({
      plate("Image_top", "common_list_bg_1.png", 710, 380).at(360, 356),
      image("Image_flag", "worldWar_tongguanjiangli1.png").size(124, 98).at(362, kStrip).children({
          image("Image_tip", "artText_season_getAward.png").size(96, 30).at(62, 54),
      }),
      fixedTextButton("Button_rank", "순위 보기", "common_btn_2.png").disabled("common_btn_gray.png").at(151, kStrip - 20),
      itemSlot("ProjectNode_1").at(474, kStrip),
      steadyActionButton("Button_get", "수령").at(601, kStrip),
      creamLabel("Text_rank", "총 0명의 제독을 초월하였습니다", 22).at(151, kStrip + 32),
      image("Image_intro", "common_xitongshuoming.png").size(33, 37).at(698, kStrip),
  });
}

// Shifts the column by the list's edge, because the headings are placed in the page and not in a
// row. The rank heading comes to 51 + 70 = 121, right above the badges.
Element heading(std::string_view name, std::string_view words, double column) {
  return tanLabel(name, words).at(kListLeft + column, 547);
}

// A picture, which the game swaps to show whose rewards are listed.
Element postTab(int n, std::string_view words) {
  // The first tab starts with the chosen look, the others with the plain one.
  const std::string_view look = n == 1 ? "common2_kongjian_01.png" : "common2_kongjian_02.png";
  // The tabs stand at x 80, 230 and 380. Half their height added to the table's top edge at 570
  // gives 598.5, so they rest on the table.
  return image(numbered("Button_", n), look).size(138, 57).touch().at(150 * n - 70, 598.5).children({
      label("text", words, 24).at(69, 28.5),
  });
}

// Caption and value both start from a fixed left end, so a caption has 110 units before it runs
// into its value.
Element ownFact(std::string_view captionName, std::string_view caption, std::string_view name, double y) {
  return group({
      tanLabel(captionName, caption).anchorLeft().at(45, y),
      label(name, "20").colour(kIvory).anchorLeft().at(155, y),
  });
}

Element ownLine() {
  // Needs no place here: `artButton` puts the words in the middle of its face.
  const Element claimWords = image("Image_518", "artText_firstlingqu.png").size(70, 32);
  // Touchable over its whole area, not just on the button, the emblem and the slots.
  return image("Occlusion").size(986, 115).touch().children({
      ownFact("MyRankTitle", "나의 순위：", "MyRank", 90),
      ownFact("MyGuildTitle", "내 길드: ", "MyGuild", 58),
      ownFact("MyJobTitle", "나의 직위：", "Myjob", 26),
      rewardEmblem("Image_flag_sec", "Image_tip_sce").touch().at(370, 58),
      itemSlots("Myicon", 3, {480, 58}, 100),
      artButton("Button_get_sec", "business_btn.png", claimWords).allStates().at(851, 58),
  });
}

Element guildAwards() {
  return container("secondNode").children({
      plate("Tableview_bg", "common_new_diban_01.png", 986, 440).at(499, 350),
      heading("Ranking", "순위\t", kRankColumn),
      heading("COCname", "길드", kGuildColumn),
      heading("job", "이름", kNameColumn),
      heading("Reward", "보상 리스트", kRewardColumn),
      postTab(1, "회장 보너스"),
      postTab(2, "부길드장 보상"),
      postTab(3, "멤버 보상"),
      ownLine().at(499, 68),
      image("tableview").size(896, 390).anchor(0, 0).at(kListLeft, 134),
  });
}

// The art points left. The right arrow is the same button mirrored.
Element arrow(std::string_view name) { return button(name, "common__zuojiantou.png").allStates().size(70, 70); }

// The player's own award and the guilds' awards, two pages between two arrows. The game shows one at a time, and
// turns on the last node's touch while it slides them.
const Layout awards("ui/season/SeasonAward", [] {
  // The arrows are siblings of the clipping panel, not children, so its edges do not cut them
  // although they reach 20 beyond it.
  return node({
      image("Award_Content").size(720, 490).opacity(0).hidden(),
      panel("Layout").clipping().size(998, 700).anchorCentre().at(0, 30).children({personalAward(), guildAwards()}),
      arrow("Button_Left").at(-484, 10),
      arrow("Button_Right").mirrored().at(484, 10),
      screenHolder("SwallowTouch").opacity(0),
  });
});

// One ranked guild, with its rewards for the chosen post.
const Layout guildRow("ui/season/Seasonitem", [] {
  // The back is anchored at its lower left corner, which makes that corner the row's origin and 30
  // its middle line. The slots start 65 left of the reward column and step by 65, which puts the
  // second of the three on the column.
  return node({
      blockBack("Image_92", 896, 60),
      rankBadge("rank_bg").at(kRankColumn, 30),
      label("number", "4", 24).centred().at(kRankColumn, 30),
      label("name", "길드 이름").colour(kIvory).at(kGuildColumn, 30),
      label("job", "제독 이름").colour(kIvory).at(kNameColumn, 30),
      itemSlots("icon", 3, {kRewardColumn - 65, 30}, 65).scale(0.6),
  });
});

}  // namespace
}  // namespace keel::ui
