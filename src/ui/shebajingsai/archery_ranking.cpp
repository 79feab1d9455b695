/*
 * Builds the ranking screen of a contest, one row of its list, the bar of chests and a single
 * chest. The screen nests the bar by its path, and the bar nests the chest four times. No layout
 * here nests the row, so its columns and the screen's headings agree through their numbers alone.
 * The bar and the chest are laid out around their own origins: the bar's middle and the chest's
 * foot.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

constexpr double kHeadLine = 546;
constexpr double kOwnLine = 153.33;

Element columnHead(std::string_view name, std::string_view words, double x) { return rankingHead(name, words).at(x, kHeadLine); }

// Takes the x where the words end, while ownValue takes the x where the number starts, so a longer
// number leaves the gap alone: the rank's caption ends at 141.53 and its value starts at 147.99.
Element ownCaption(std::string_view name, std::string_view words, double right) {
  return captionLabel(name, words, 24).at(right, kOwnLine);
}

Element ownValue(std::string_view name, double left) {
  return label(name, "100", 24).colour(kGreen).anchorLeft().at(left, kOwnLine);
}

// The contest's ranking, the player's own line and the chests that the total score opens.
const Layout ranking("ui/shebajingsai/SheJianRank", [] {
  // node3 is 0.12 from node1, and node4 is 0.37 from node2, so the four anchors give just two
  // places here: rewards on both of a pair would cover each other. In rankingLine they stand
  // apart.
  return screen({
      dialogPanel(974, 620).nineSlice(50, 50, 1, 1).children({
          image("Image_2", "common_bg_7.png").nineSlice(50, 33, 100, 34).size(950, 317).anchor(0, 0).at(12.86, 208.97),
          columnHead("Text_333", "순위", 86.48),
          columnHead("Text_333_Copy", " 독 이름", 277.53),
          columnHead("condition", "총 점수", 455.27),
          columnHead("Text_333_Copy_Copy_Copy", "순위 보상", 834.21),
          image("Image_148", "common_bg_13.png").nineSlice(16, 16, 18, 18).size(948, 104).at(487.2, kOwnLine),
          image("Image_1", "shejian_tongguanjiangli1.png").size(124, 98).at(649.83, kOwnLine),
          ownCaption("Text_417", "나의 순위: ", 141.53),
          ownValue("rank", 147.99),
          ownCaption("condition1", "나의 보상", 694.05).fontSize(22).colour(kCream),
          ownCaption("Text_417_Copy", "총 점수:", 323.44),
          unseenPlate("Image_1625", 945, 311).nineSlice(0, 0, 46, 46).opacity(14).at(14.98, 211.04),
          ownValue("score", 332.55),
          titleGlow("Image_1679").at(487, 532.12),
          closeButton().at(909.33, 592.37),
          creamLabel("score_Copy", "순위", 24).anchor(0.5, 1).at(487, 604.11),
          container("node3").at(777.73, 153.35),
          container("node1").at(777.61, 153.27),
          container("node2").at(877.3, 153.65),
          container("node4").at(877.67, 153.64),
          columnHead("condition_Copy", "소모 시간", 619.93),
          ownCaption("Text_417_Copy_Copy", "소모 시간: ", 492.4),
          ownValue("time", 503.2),
          nested("RightNode", "ui/shebajingsai/SheJianRight").at(486.32, 25.48),
      }),
  });
});

// One place of the ranking. Its usual two rewards hang on the middle pair of anchors.
const Layout rankingLine("ui/shebajingsai/SheJianRankNode", [] {
  constexpr double kMiddle = 37.9;
  // Move a column together with its heading: in a row that starts at the list back's left edge,
  // 12.86, the name lands at 273.96, near its heading at 277.53.
  const auto column = [](std::string_view name, std::string_view words, double x) {
    return creamLabel(name, words, 22).at(x, kMiddle);
  };
  const auto reward = [](std::string_view name, double x) { return container(name).scale(0.7).at(x, kMiddle); };
  return node({
      image("Image_25", "common_list_item_bg_1.png").nineSlice(33, 33, 34, 34).size(944, 77).anchor(0, 0),
      rankBadge("Image_1").at(68.46, 36.68).children({label("rankNum", "1", 22).at(27, 27)}),
      column("Text_Name", "s10", 261.1),
      column("Text_Score", "80", 442.86),
      rowHighlight("select").scale(0.8729, 1.6944).at(317.75, 44.37).hidden(),
      reward("node3", 723.19),
      reward("node1", 786.86),
      reward("node2", 850.52),
      reward("node4", 914.18),
      column("Text_Time", "80", 605.75),
  });
});

// Each chest stands where a fill of as many per cent as its score would end.
const Layout chestBar("ui/shebajingsai/SheJianRight", [] {
  // Over a span from -462 to 462, node1 stands at (462 - 277.28) / 924, about 20 per cent, and
  // node2 to node4 at about 40, 60 and 80.
  const auto chestAt = [](std::string_view name, double x, double y) {
    return nested(name, "ui/shebajingsai/SheJianRightNode").at(x, y);
  };
  return node({
      image("LoadingBar_bg", "common_bar_bg.png").nineSlice(30, 3, 46, 6).size(930, 12),
      progressBar("LoadingBar_1", "common_bar.png").percent(100).size(50, 6).anchorLeft().at(-462, 0).hidden(),
      chestAt("node4", 278.19, 1.32),
      chestAt("node3", 93.67, 1.22),
      chestAt("node2", -94.27, 0.64),
      chestAt("node1", -277.28, 0.64),
  });
});

// A score chest, standing on the bar.
const Layout chest("ui/shebajingsai/SheJianRightNode", [] {
  // The button's 80 shrinks to 60, so its top is at 70.26. On the ranking that is at most 97.06,
  // still under the player's strip, which starts at 101.33.
  return node({
      chestStand("Image_1").at(0, 30.55),
      button("Button_11", "common2_box.png").size(80, 80).scale(0.75).at(0, 40.26),
      label("Text_14", "--", 18).at(0, 18.39),
  });
});

}  // namespace
}  // namespace keel::ui
