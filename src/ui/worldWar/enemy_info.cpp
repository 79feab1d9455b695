/*
 * Builds a card about one enemy, with the head, name and level on the left, two facts on the right
 * and the fleet's line-up under a dividing line.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The caption ends at 420 and the value starts at 430, so the gap stays 10 whatever their lengths.
// The caption's node is named after the value's, as in `Text_PowerHint`.
Element fact(std::string_view name, std::string_view caption, double y) {
  return group({
      tanLabel(std::string(name) + "Hint", caption).anchorRight().at(420, y),
      label(name, "--").colour(kIvory).anchorLeft().at(430, y),
  });
}

// What is known of one enemy: 680×260 above and to the right of the origin.
const Layout enemyInfo("ui/worldWar/ArenaEnemyInfoUI", [] {
  // The nested line-up is 540×140, so at (70, 2) it leaves 70 points on both sides and ends at
  // 142, where the line is.
  return node({
      plate("panel", "common_bg_5.png", 680, 260).anchor(0, 0).touch().children({
          image("Image_Head", "heroHead2_1000.png").size(80, 80).at(90, 195),
          valueLabel("Text_Name", "제독명", 24).at(146, 212),
          label("Text_Level", "Lv.1").colour(kIvory).anchorLeft().at(146, 176),
          fact("Text_Faction", "길드:", 212),
          fact("Text_Power", "전투력:", 176),
          image("Image_Line", "common_line_2.png").size(600, 2).at(340, 142),
          nested("heroInfos", "ui/worldWar/EnemyInBatSetupNode2").at(70, 2),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
