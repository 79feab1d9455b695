/*
 * Builds the ranking board of the flower game and the row that fills it. The two are separate
 * layouts that must agree: both take their columns from the same constants, but the heads add the
 * board's left margin while a row counts from its own edge. The trio of rewards is shared too,
 * with item slots on the board and plain containers in the row.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The columns, from a row's left edge.
constexpr double kRankX = 60;
// A change here moves the head and the row's cell together. The head is at 29 + 240 = 269 in the
// dialog, the cell at 240 in the row.
constexpr double kNameX = 240;
constexpr double kFlowersX = 450;
constexpr double kRewardsX = 660;

// Centres the board in the dialog: 29 + 782 + 29 = 840. The row's back has the same width of 782,
// so the three numbers depend on each other.
constexpr double kBoardLeft = 29;

Element columnHead(std::string_view name, std::string_view words, double x) {
  return rankingHead(name, words).at(kBoardLeft + x, 372);
}

// `node3`, `node1` and `node2` from left to right, at half size.
Element threeRewards(const Element& place, Vec2 middle) {
  constexpr Vec2 kPitch{50, 0};
  // Callers pass an element with an empty name, because each copy gets its own name below. The
  // middle one is node1: around x 398 the places are node3 at 348, node1 at 398 and node2 at 448.
  const Element half = place.scale(0.5);
  return group({
      half.named("node3").at(middle - kPitch),
      half.named("node1").at(middle),
      half.named("node2").at(middle + kPitch),
  });
}

Element footnote(std::string_view name, std::string_view words, double width) {
  return label(name, words, 18).colour(kTaupe).box(width, 63).centred();
}

// The players by their best single round. The player's own rewards can take the place of the note that says so.
const Layout ranking("ui/caochuanjiejian/CaoChuanJieJianRank", [] {
  // The caption and its value share this point, with the value 8 to the right.
  constexpr Vec2 kOwnRank{160, 62};
  constexpr Vec2 kOwnFlowers{160, 32};
  // The note at x 370 and the reward slots at 348 to 448 share this height. Showing the slots and
  // condition1 therefore means hiding Text_1.
  constexpr double kFooter = 48;
  constexpr Dialog kDialog{840, 450};
  return screen({
      kDialog.body().children({
          kDialog.glow("Image_8"),
          image("Image_7", "caochuanjiejian_jiehuapaihang.png").size(170, 36).at(420, 418),
          columnHead("Text_333", "순위", kRankX),
          columnHead("Text_333_Copy", "제독명", kNameX),
          columnHead("Text_417_Copy", "생화 수량", kFlowersX),
          columnHead("Text_333_Copy_Copy_Copy", "순위 보상", kRewardsX),
          captionLabel("Text_417", "나의 순위:").at(kOwnRank),
          label("rank", "99").colour(kGreen).anchorLeft().at(kOwnRank + Vec2{8, 0}),
          footnote("Text_1", "(1회 중 제일 많이 획득한 생화 수량을 기준)", 230).at(370, kFooter),
          tanLabel("condition1", "보상:").anchorRight().at(314, kFooter).hidden(),
          tanLabel("Text_418", "생화 획득 수:").anchorRight().at(kOwnFlowers).hidden(),
          unseenPlate("Image_1625", 782, 265).at(kBoardLeft, 86),
          label("score", "100").colour(kGreen).anchorLeft().at(kOwnFlowers + Vec2{8, 0}).hidden(),
          image("Image_1679").size(820, 37).at(420, 470),
          closeButton().at(kDialog.closePlace()),
          threeRewards(itemSlot(""), {398, kFooter}).hidden(),
          footnote("Text_417_Copy_Copy", "보상은 매번 이벤트 종료 후 우편을 통해 지급해 드립니다", 300).at(661, kFooter),
      }),
  });
});

// One place of the ranking.
const Layout rankingRow("ui/caochuanjiejian/CaoChuanJieJianRankNode", [] {
  // Half of the row's height of 54, so a change of height must change this as well.
  constexpr double kMiddle = 27;
  return node({
      blockBack("Image_26", 782, 54),
      rankBadge("Image_rankNum_bg").scale(0.8).at(kRankX, kMiddle),
      label("rankNum", "-").at(kRankX, kMiddle),
      creamLabel("Text_Name", "[S555]제독 명").at(kNameX, kMiddle),
      creamLabel("Text_Score", "99").at(kFlowersX, kMiddle),
      threeRewards(container(""), {kRewardsX, kMiddle}),
  });
});

}  // namespace
}  // namespace keel::ui
