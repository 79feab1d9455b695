/*
 * Lays out the ranking of kills, a row for one admiral and a note on a chest's contents. Headings
 * and rows share column constants, with the list's left edge added for the headings. The player's
 * own rank, kills and chest stand under the list. The ranking embeds the note by its path, last
 * and hidden, so that it covers the list when shown.
 */
#include "ui/faction/war_shapes.h"

namespace keel::ui {
namespace {

// The list area is 780 wide, so this leaves 30 on both sides of the 840 wide dialog.
constexpr double kListLeft = 30;

// The columns' middles, from a row's left edge.
constexpr double kRankX = 60;
constexpr double kNameX = 210;
constexpr double kGuildX = 400;
constexpr double kKillsX = 570;
constexpr double kRewardX = 710;

Element heading(std::string_view name, std::string_view words, double column) {
  return tanLabel(name, words).at(kListLeft + column, 358);
}

// The caption ends at x and the figure starts 4 after it, so a caption of another length does not
// move the figure.
Element ownFigure(std::string_view captionName, std::string_view caption, std::string_view name, double x) {
  return group({
      tanLabel(captionName, caption).anchorRight().at(x, 44),
      valueLabel(name, "0").box(100, 24).align(VAlign::Centre).at(x + 4, 44),
  });
}

Element chest() { return image("box", "common2_baowu.png").size(45, 41); }

// The admirals who have defeated the most enemies in the great sea battle.
const Layout ranking("ui/faction/Shadibang", [] {
  constexpr Dialog kDialog{840, 450, 32};
  return screen({
      kDialog.body().children({
          kDialog.glow("Image_1"),
          image("Image_2", "artText_shadipaihangbang.png").size(142, 31).at(kDialog.titlePlace()),
          latchingCloseButton().at(kDialog.closePlace()),
          heading("Text_1_Copy", "순위", kRankX),
          heading("Text_1_Copy_Copy", "제독 명", kNameX),
          heading("lv", "길드", kGuildX),
          unseenArea("ref", 780, 260).at(kListLeft, 76),
          emptyListNote("wu", "내용 없음").at(420, 225),
          heading("lv_Copy", "적 처치", kKillsX),
          heading("lv_Copy_Copy", "보상", kRewardX),
          ownFigure("Text_197", "나의 순위：", "rank", 170),
          ownFigure("Text_197_Copy_0", "적 처치수: ", "kill", 586),
          chest().at(kListLeft + kRewardX, 44),
          nested("baoxiang", "ui/faction/ShadiTip").at(420, 225).hidden(),
      }),
  });
});

// One admiral of the ranking.
const Layout row("ui/faction/ShadibangNode", [] {
  // The badge comes before the rank, so the number lies on it. rankNode stands 40 to the right of
  // both.
  constexpr double kY = 24.4;
  return node({
      plate("image_bg", "common_new_diban_02.png", 780, 54).anchorLeft().at(0, kY),
      creamLabel("name", "제독 이름").at(kNameX, kY),
      label("kill", "58").colour(kIvory).at(kKillsX, kY),
      rowHighlight("xuanzhong").scale(1, 1.22).at(390, kY).hidden(),
      label("faction", "없음").colour(kIvory).at(kGuildX, kY),
      chest().at(kRewardX, kY),
      label("rankNode", "").at(kRankX + 40, kY),
      rankBadge("Image_rankNum_bg").scale(0.8).at(kRankX, kY),
      label("rank", "1").at(kRankX, kY),
  });
});

// What a rank's chest holds, or the notice that the rank earns nothing.
const Layout tip("ui/faction/ShadiTip", [] {
  // The slots stand at -92, 0 and 92. The notice is centred at the same height, so it takes their
  // place and cannot be read together with them.
  return node({
      plate("Image_56", "common_bg_tip.png", 345, 180),
      label("tishi", "기존 순위는 보상이 없습니다.").colour(kIvory).at(0, -20),
      itemSlots("icon", 2, {-92, -20}, 92),
      creamLabel("Text_121", "보물상자 보상", 22).at(0, 58),
      itemSlot("icon3").at(92, -20),
      gemPair("Image_gem_left", "Image_gem_right", {0, 58}, 88),
  });
});

}  // namespace
}  // namespace keel::ui
