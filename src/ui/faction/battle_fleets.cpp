/*
 * Lays out the window that compares the fleets of two sides, and the rows that show a fleet. The
 * two halves use the same columns shifted by a left edge, so headings and list area move together.
 * The compact row repeats those columns in its own coordinates; the other row embeds a layout of
 * captains by its path and puts the fleet's state beside it.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// Left edges of the two list areas. Both areas are 476 wide, so they cover 21 to 497 and 521 to
// 997, leaving a margin of 21 on either side of the 1018 wide panel.
constexpr double kAttackersLeft = 21;
constexpr double kDefendersLeft = 521;

Element columnHeadings(std::string_view admiral, std::string_view power, std::string_view state, double left) {
  // The offsets follow the compact row's columns at 108, 292 and 416, so move a heading and its
  // column together. For the attackers they give 131, 312 and 438.
  return group({
      tanLabel(admiral, "제독 명").at(left + 110, 404),
      tanLabel(power, "함대 전투력").at(left + 291, 404),
      tanLabel(state, "함대 상태").at(left + 417, 404),
  });
}

// The fleets of both sides of one port battle.
const Layout bothSides("ui/faction/GroupsInBattleFieldUI", [] {
  return screen({
      popupPanel("common_bg_1.png", 1018, 566).children({
          plate("Image_112", "faction_titlebg.png", 980, 50).at(509, 531),
          creamLabel("Text_40", "대해전 정보", 24).at(509, 531),
          label("Text_41", "공격 함대", 22).colour(kOrange).at(130, 480),
          label("Text_42", "수비 함대", 22).colour(kBlue).at(888, 480),
          plate("Image_72", "faction_arrow.png", 445, 22).at(243, 450),
          plate("Image_73", "faction_arrow.png", 445, 22).mirrored().at(775, 450),
          plate("border1", "common_list_bg_1.png", 489, 409).at(259, 225),
          plate("border2", "common_list_bg_1.png", 489, 409).at(759, 225),
          closeButton().at(958, 531),
          columnHeadings("Text_1", "Text_1_Copy", "Text_1_Copy_Copy", kAttackersLeft),
          columnHeadings("Text_1_Copy_0", "Text_1_Copy_Copy_0", "Text_1_Copy_Copy_Copy", kDefendersLeft),
          unseenArea("tab1", 476, 355).at(kAttackersLeft, 26),
          unseenArea("tab2", 476, 355).at(kDefendersLeft, 26),
          image("Image_8", "common_vs2.png").size(76, 77).at(509, 468),
          creamLabel("num1", "999", 22).anchorRight().at(456, 480),
          valueLabel("num2", "999", 22).at(562, 480),
      }),
  });
});

// A fleet in one of those lists, on a dark or a lit back.
const Layout row("ui/faction/GroupNode2", [] {
  const Element back = plate("an", "common_list_item_bg_1.png", 473, 50).at(237, 25);
  return node({
      back,
      back.named("liang"),
      creamLabel("player", "----").at(108, 25),
      label("combatPower", "8955141").colour(kIvory).at(292, 25),
      label("state", "----").colour(kGreen).at(416, 25),
  });
});

// A fleet's captains, followed by where it is and what it does.
const Layout rowWithCaptains("ui/faction/GroupNode", [] {
  // location and standby come from one label and share one point, so text in both would overlap.
  const Element whereabouts = label("location", "---").colour(kGreen).anchorLeft().at(527, 40);
  return node({
      nested("heroInfos", "ui/worldWar/EnemyInBatSetupNode").at(-1, -4),
      whereabouts,
      label("groupState", "대기").anchorLeft().at(577, 40),
      whereabouts.named("standby"),
  });
});

}  // namespace
}  // namespace keel::ui
