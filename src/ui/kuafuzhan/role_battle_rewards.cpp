/*
 * Lays out how the role battle ends and what it pays: the three outcomes in pictures, the rewards
 * for one role's goal, and the point ranking with its row. The first two screens run over the same
 * `kOutcomes` table, each with its own builder, so an outcome's art and size are stated once. The
 * ranking's headings and its separate row layout share the column constants.
 */
#include "ui/kuafuzhan/cross_server_shapes.h"

namespace keel::ui {
namespace {

// The outcomes.

struct Outcome {
  // Counts from 1 at the top. Both the height of the row and the numbers in its node names are
  // worked out from it.
  int row;
  std::string_view plateFrame;
  std::string_view titleFrame;
  // Used by both screens, while `titleFrame` is drawn only in the explanation.
  Size titleSize;
  std::string_view backName;  ///< Of its row among the goal rewards.
};

// Complete victory, narrow victory and defeat.
constexpr Outcome kOutcomes[] = {
    {1, "kuafu_kfzws.png", "artText_kfzws.png", {113, 64}, "Image_260"},
    {2, "kuafu_kfzxs.png", "artText_kfzxs.png", {109, 61}, "Image_260_Copy"},
    {3, "kuafu_kfzsb.png", "artText_kfzsb.png", {105, 55}, "Image_260_Copy_Copy"},
};

Element explainedOutcome(const Outcome& outcome) {
  const auto& [row, plateFrame, titleFrame, titleSize, backName] = outcome;
  // The rows are centred at 414, 254 and 94, with 10 between plates of 150. The names come from
  // offsets: row 1 gets `Image_156`, `Image_671` and `Image_6`, which stay clear of the names that
  // the popup itself uses.
  return plate(numbered("bg", row), "common_new_diban_02.png", 880, 150).at(750, 574 - 160 * row).children({
      plate(numbered("Image_", 155 + row), plateFrame, 358, 150).anchor(0, 0).children({
          image(numbered("Image_", 670 + row), titleFrame).size(titleSize.width, titleSize.height).at(100, 75),
          image(numbered("Image_", 5 + row), "kuafu_db.png").size(399, 130).anchorLeft().at(200, 75),
      }),
  });
}

// The three outcomes of the role battle in pictures.
const Layout explanation("ui/kuafuzhan/SANGUOSHAINTRO", [] {
  // The frames are centred on the panel's edges at 0 and 1230, so half of each lies outside, and
  // at 566 they are taller than the panel's 540.
  const auto sideFrame = [](std::string_view name) { return image(name, "kuafu_jiesuankuang.png").size(81, 566); };
  return screen({
      image("panel", "kuafu_jiesuan.jpg").size(1230, 540).at(kScreenCentre).children({
          sideFrame("Image_1").at(0, 270),
          sideFrame("Image_2").mirrored().at(1230, 270),
          image("Image_3", "kuafu_js.png").size(317, 582).at(148, 270).children({
              image("Image_5", "artText_kfzjs.png").size(268, 202).at(158.5, 310),
          }),
          each(kOutcomes, explainedOutcome),
          latchingCloseButton().nineSlice().at(1148, 515),
      }),
  });
});

Element rewardedOutcome(const Outcome& outcome) {
  const auto& [row, plateFrame, titleFrame, titleSize, backName] = outcome;
  // The rows are centred at 308, 192 and 76, with 6 between plates of 110.
  const double y = 424 - 116 * row;
  // The title picture gets only a name and a size here, no art. The item slots are children of the
  // outcome's picture though they lie to the right of its 358: their x of 528 counts from its left
  // edge at 32, which makes 560 on the panel.
  return group({
      plate(backName, "common_new_diban_02.png", 780, 110).at(420, y),
      image(numbered("ImageBg", row), plateFrame).size(358, 106).anchorLeft().at(32, y).children({
          image(numbered("Image_", 505 + row)).size(titleSize.width, titleSize.height).at(80, 68),
          image("mbd", "kuafu_jianglidi.png").size(325, 30).anchor(0, 0).children({
              text("target").fontSize(18).anchorLeft().at(8, 15),
          }),
          rewardWord(numbered("Image_", 331 + row)).at(310, 66),
          itemSlots(numbered("node", row), 3, {528, 53}, 96),
      }),
  });
}

// What each outcome asks of one role, and what it pays.
const Layout goalRewards("ui/kuafuzhan/SanGuoInfo", [] {
  return oldScreen({
      plate("panel", "common_bg_5.png", 840, 480).at(kOldScreenCentre).children({
          titleGlow("Image_100").at(420, 396),
          image("Image_40", "artText2_jiangli1.png").size(100, 34).at(420, 450),
          steadyCloseButton().at(788, 448),
          image("Image_197").size(51, 55).at(380, 398),
          text("Text_233", "낙").colour(kCream).at(380, 400),
          image("sf").size(73, 42).at(450, 398),
          each(kOutcomes, rewardedOutcome),
      }),
  });
});

// The point ranking.

constexpr double kListLeft = 29;
// The columns, from a row's left edge.
constexpr double kRankX = 51;
// A heading lies on the panel and so adds `kListLeft`, giving 259 for the name, while a row uses
// the bare offset. The two agree only if rows start at the left edge of `bgcontent`.
constexpr double kNameX = 230;
constexpr double kPointsX = 440;
constexpr double kRewardsX = 650;

Element rewardSlots(int count, Vec2 first) {
  // `first` is the middle of slot 1, and the others follow at steps of 62.
  return each(1, count, [&](int n) { return container(numbered("node", n)).scale(0.5).at(first.x + 62 * (n - 1), first.y); });
}

Element pointRules() {
  return image("Image_678", "kafu_paihangdi.png").size(812, 40).children({
      text("Text_241").fontSize(22).anchorLeft().at(12, 20),
      text("Text_243", "성지 수비군 처치 시 1포인트").fontSize(22).colour(kCream).at(372, 20),
      text("Text_242", "제독 수비함대 처치 시 2 포인트").fontSize(22).colour(kCream).at(660, 20),
  });
}

Element columnHead(std::string_view name, std::string_view words, double x) {
  return text(name, words).colour(kTan).at(kListLeft + x, 314);
}

Element ownLine(double y) {
  // Captions end at `right` and the rank and score begin 8 further on, so a caption of another
  // length does not disturb its value.
  const auto caption = [y](std::string_view name, std::string_view words, double right) {
    return text(name, words).fontSize(24).colour(kTan).align(HAlign::Right).anchorRight().at(right, y);
  };
  return group({
      caption("Text_417", "나의 순위:", 150),
      text("rank", "100").fontSize(24).anchorLeft().at(158, y),
      caption("Text_417_Copy", "포인트:", 350),
      text("score", "100").fontSize(24).anchorLeft().at(358, y),
      caption("condition1", "보상:", 550),
      rewardSlots(4, {590, y}),
  });
}

// The admirals by the points that they have earned, with each rank's reward.
const Layout pointRanking("ui/kuafuzhan/SanGuoRank", [] {
  return oldScreen({
      dialogPanel(840, 450).at(kOldScreenCentre).children({
          titleGlow("Image_509").at(420, 366),
          image("Image_508", "artText_paihangbang.png").size(100, 32).at(420, 418),
          pointRules().at(420, 360),
          columnHead("Text_333", "순위", kRankX),
          columnHead("Text_333_Copy", "제독명", kNameX),
          columnHead("condition", "포인트", kPointsX),
          columnHead("Text_333_Copy_Copy_Copy", "순위 보상", kRewardsX),
          plate("bgcontent", {}, 782, 216).anchor(0, 0).at(kListLeft, 78),
          ownLine(42),
          closeButton().at(788, 418),
      }),
  });
});

// One admiral of the point ranking.
const Layout pointRankingRow("ui/kuafuzhan/SanGuoRankNode", [] {
  // The row is 782 wide, like `bgcontent`, and 70 high, so its middle is (391, 35). Starting the
  // three slots one step of 62 to the left centres them under their heading, at 588, 650 and 712.
  return node({
      blockBack("Image_26", 782, 70),
      rankBadge("Image_rankNum_bg").at(kRankX, 35),
      text("rankNum", "4").fontSize(26).at(kRankX, 35),
      text("Text_Name", "s10").at(kNameX, 35),
      text("Text_Score", "80").at(kPointsX, 35),
      rowHighlight("select").scale(0.8729, 1.6944).at(391, 35).hidden(),
      rewardSlots(3, {kRewardsX - 62, 35}),
  });
});

}  // namespace
}  // namespace keel::ui
