#pragma once

// The captain heads that many screens nest. Each kind is filled one way wherever it stands, from the captain's row, its
// rank's row and the level, star and rank at which the player holds it.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/preview.h"
#include "app/sample.h"
#include "data/captain/combat_power.h"

namespace keel::data {
struct Bond;
struct Hero;
struct HeroSkill;
}  // namespace keel::data

namespace keel::app {

/// The level, star and rank at which a captain stands, and its breakthrough stage: 0 before any.
struct HeldAs {
  int level, star, rank;
  int stage = 0;
  /// The trainings that it has done: all of the ranks below `trainedRank`, and the slots of that rank in `trained`; a
  /// promotion keeps what they granted, so a result that shows the captain at the rank before the step keeps them too.
  /// 0 for a captain of whom none are known.
  int trainedRank = 0;
  std::set<int> trained = {};
  /// The talents activated, counted from its first.
  int talents = 0;
  /// Whether the player holds it, and so gains the bonus of the fleet power level that the fleet holds.
  bool inFleet = false;
  /// The stage of its exclusive item: 0 before the first.
  int exclusiveItemStage = 0;
};

/// A captain as the sample holds it.
HeldAs heldAs(const Sample::Captain& held);
/// The growth that the sample holds of a captain, by its row of Config_Hero; none for a captain not held.
const Sample::Captain* heldRecord(const Sample& sample, int id);
/// Whether a captain held lies fallen from the great sea battle.
bool hasFallen(const Sample& sample, int id);
/// A captain as the sample holds it, or, for one not held, at the first level with its row's star and rank.
HeldAs standingOf(const Sample& sample, const data::Hero& captain);

/// What the trainings that a captain has done have granted, each an amount of one attribute.
std::vector<data::AttribBonus> trainedBonusesOf(Preview& preview, const data::Hero& captain, const HeldAs& held);
/// What the talents that a captain has activated add to its attack, defence and HP for good: the lasting part of each
/// talent skill at its level, as the formula book gives it outside a battle.
std::vector<data::AttribBonus> talentBonusesOf(Preview& preview, const data::Hero& captain, const HeldAs& held);
/// What a captain's exclusive item gives him at the stage that it has reached, all five of its attributes; nothing
/// where the tables lack the item.
std::vector<data::AttribBonus> exclusiveItemBonusesOf(Preview& preview, const data::Hero& captain, const HeldAs& held);
/// What adds to a captain's combat stats (hit, crit, toughness, dodge) beside its row: what its trainings granted and
/// what its exclusive item gives.
std::vector<data::AttribBonus> combatStatBonusesOf(Preview& preview, const data::Hero& captain, const HeldAs& held);
/// What the fleet power level that the player's fleet holds adds to each captain held, as the formula book gives it at
/// that level; nothing below the first level.
std::vector<data::AttribBonus> fleetBonusesOf(Preview& preview);
/// A captain's attack, defence and HP where it stands, with what its trainings granted, its talents and its exclusive
/// item add, by the captains' rule of the data library; none where the tables lack a row that it needs.
std::optional<data::CaptainAttributes> attributesOf(Preview& preview, const data::Hero& captain, HeldAs held);
/// Its combat power, by the same rule.
std::optional<std::int64_t> powerOf(Preview& preview, const data::Hero& captain, HeldAs held);
/// The fleet's total combat power: the sum of the power of every captain held, where each stands. A captain whose row
/// the tables lack counts for nothing.
std::int64_t fleetPower(Preview& preview);

/// The captains who lead the player's own fleets: fleet n, counted down the screen's columns, is led by the n-th
/// captain held, the shown captain first and the others in the list's order. A fleet past them has no captain.
std::vector<const Sample::Captain*> fleetLeaders(const Sample& sample);

/// A fleet of the player's own in a cell: its leader's head picture at a size, the frame of the leader's quality at
/// his rank, and his ship type's icon; a fleet without a leader shows its empty back alone.
void showFleetLeader(Preview& preview, scene::ImageNode& head, scene::ImageNode& quality, scene::ImageNode& ship,
                     const Sample::Captain* leader, scene::Size size);

/// Shows a captain's head picture, stretched to a size, in an image that its template leaves empty.
void showCaptainsHead(Preview& preview, scene::ImageNode& image, const data::Hero& captain, scene::Size size);
/// The picture of a captain's head, which every head of it shows.
std::string headPictureOf(Preview& preview, const data::Hero& captain);

/// The full head of a line-up, ui/common/CharHeadNode2 and its kin 4 and 5: the captain's head picture, the quality
/// frame of its rank, one rank pip for each rank, its stars, level and name, its ship type's icon, and the top-aptitude
/// mark for a captain of the top aptitude alone; and where the captain stands in the player's teams, by one rule on
/// every screen: the mark of the sent while the team in view holds him, else the mark of another team that holds him
/// (its number on the card form); and the fallen mark while he lies fallen from the great sea battle. Its HP and morale
/// bars show the captain as a line-up has him (`lineUpBarsOf`). The chosen mark of a line-up is the screen's to show.
void fillFullHead(Preview& preview, scene::Node& head, const data::Hero& captain, HeldAs held);

/// Fills the HP and morale bars of a captain in a line-up, the progress bars of those names under a node, by
/// `lineUpBarsOf`; a morale bar whose share the tables cannot give keeps its fill.
void showLineUpBars(Preview& preview, scene::Node& holder, const data::Hero& captain, std::string_view hpBar,
                    std::string_view moraleBar);

/// The compact head, ui/common/HeroHeadSimple2, also where ui/common/CharHeadNode and CharHeadNode3 nest it: the head
/// picture, the quality frame of its rank, its level, rank pips, stars and name. A captain not held shows no level.
void fillSimpleHead(Preview& preview, scene::Node& head, const data::Hero& captain, HeldAs held,
                    bool levelShown = true);

/// The captain card ui/common/IconHero: the captain's head in its portrait window, the band and lights of the quality
/// of its rank, its stars, one rank pip for each rank, and its name.
void fillPortraitCard(Preview& preview, scene::Node& card, const data::Hero& captain, HeldAs held);

/// The card head ui/common/CharHeadNode: the compact head under `Node_Head`, and its HP bar and number, for a captain
/// at its full HP where it stands (the sample has none hurt). The HP number stays where the tables cannot give it.
void fillCardHead(Preview& preview, scene::Node& card, const data::Hero& captain, HeldAs held);

/// The captain cell ui/common/ItemIcon1: the compact head under `icon`, the name, and the count of the captain's
/// fragments held against what its next star takes; at the last star, what is held alone.
void fillCaptainCell(Preview& preview, scene::Node& cell, const data::Hero& captain, HeldAs held);

/// The head of an owned captain's cell, ui/heroui/HeroHead: its portrait, one rank pip for each rank, its stars in
/// the look and number that its ship look gives at its breakthrough stage (moons, one a stage, once it has broken
/// through), and its level.
void fillCellHead(Preview& preview, scene::Node& head, const data::Hero& captain, HeldAs held);

/// A captain's name band, `Image_q` of the captain screens' top bars and of the card with image labels: the frame of
/// the captain's quality, the captain's name on it, and at its left end the badge of the captain's camp, the band's
/// one badge.
void fillNameBand(scene::Node& band, const data::Hero& captain);

/// A skill's icon stack: the icon, and the frame of the skill's quality behind it.
void showSkillIcon(scene::ImageNode& icon, scene::ImageNode& frame, const data::HeroSkill& skill);
/// A skill in an item slot, ui/common/Icon: its picture in the frames of its quality. Its name is left to the screen:
/// the slot's name line lies over the row above a header of slots.
void fillSkillSlot(scene::Node& slot, const data::HeroSkill& skill);

/// The compact heads of a bond's members, named `node`, `node1` to `node4` under a holder, in the order of its row,
/// each as the sample holds it or, for a member not held, at its row's star and rank with no level; the heads past
/// the members go.
void fillBondMembers(Preview& preview, scene::Node& holder, const data::Bond& bond);

/// Lists in an area, four to a line, a compact head for each captain held whose training at its rank takes an item as
/// its material, in the list's order.
void listCaptainsTrainingWith(Preview& preview, scene::Node& area, int itemId);

}  // namespace keel::app
