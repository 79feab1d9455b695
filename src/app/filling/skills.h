#pragma once

// The views of a skill, with its description filled by the formula book.

#include <functional>

#include "app/filling/captains.h"
#include "app/preview.h"
#include "app/skill_trial.h"
#include "data/captain/heroes.h"

namespace keel::app {

/// The unit with which a captain's skills are shown: the captain as his information page and his card show him, his
/// intelligence, command, hit, crit, toughness and dodge with what his trainings granted, his attack, defence and HP
/// where he stands (at full HP), his ship type, camp and id.
UnitSheet skillUnitOf(Preview& preview, const data::Hero& captain, const HeldAs& held);
/// The units with which every screen works out a skill's values. A captain's skill is worked out on the captain where
/// the sample holds him, or at his first level (the inspection passes where its captain stands), in every role that a
/// formula reads: he casts it and owns it, and since a shown skill has no target, he stands in for the other side too,
/// so that a value scaled by the target's intelligence or command reads his. `keel skill ID --level N --attacker S
/// --defender S --owner S`, S his unit as `sheetText` writes it, prints the same values. A skill that is no captain's
/// (a guild's technology, a gem, an item's resonance, a pet's trait, a ship type's line) is shown with no units, and
/// every unit reads as zeros.
TrialSetup skillUnitsOf(Preview& preview, const data::Hero* captain);
TrialSetup skillUnitsOf(Preview& preview, const data::Hero& captain, const HeldAs& held);

/// The level at which a captain's skill is shown, by its number among his four from 1 and the level that the sample
/// gives it: that level while his rank holds the skill. A skill that his rank has not opened yet has no level of its
/// own, and every screen shows it at the first level of the skill levels, the one at which it opens. Without the
/// rank's row the skill is taken as open.
int shownSkillLevel(Preview& preview, int rank, int skill, int level);

/// What a captain's HP and morale bars show in a line-up, each as a share of its most, in percent. The preview plays no
/// battle, so a captain in harbour is whole: his HP is full, and his morale is what he sets out with, the morale that
/// the skills of his activated talents and of his breakthrough stages add (by the formula book, with his units), out
/// of the most that a unit holds (`Config_GameData.battle.maxMoral`) and no more than it. A captain not held has
/// activated none. No morale share where that most is not above 0.
struct LineUpBars {
  double hp = 100;
  std::optional<double> morale;
};
LineUpBars lineUpBarsOf(Preview& preview, const data::Hero& captain);

/// Raises a skill of the captain in view, by its number from 0, a level, paying the level's silver. It raises nothing
/// for a skill that the captain's rank has not opened, past the last level, above the captain's level or short of the
/// silver. Returns whether it raised.
bool raiseSkill(Preview& preview, std::size_t skill);
/// The one-key level-up: raises the skills of the captain in view that its rank holds, the lowest first, for as long
/// as its level and the silver allow. Returns the levels raised.
int raiseSkillsAtOnce(Preview& preview);
/// The lowest level among the skills of the captain in view that its rank holds; none while it holds none.
std::optional<int> lowestOpenSkillLevel(Preview& preview);
/// Whether a skill of the captain in view, by its number from 0, has something to do: its rank holds it, and its next
/// level is open to the captain's level and the silver held. Its box's red dot shows it.
bool hasSkillToRaise(Preview& preview, std::size_t skill);
/// Whether any of the four has, which the skill tab's red dot shows.
bool hasSkillToRaise(Preview& preview);
/// Fills "ui/heroui/NodeSkill" with the skills of the captain in view, each at its level. A tap on a box chooses its
/// skill, the one given at the start. The level-up button raises the chosen skill, and repeats while held; a skill
/// that the rank of the captain does not yet hold offers none, and the plate names the rank that opens it. The box of
/// a skill without a row is hidden. While only the silver of the next level is lacking, the go button stands in the
/// button's place; while the captain's level is, the plate does.
void fillSkillPage(Preview& preview, scene::Node& page, const data::Hero& captain, std::size_t chosen = 0);
/// Fills the level-up panel "ui/heroui/HeroSkillLvUp_copy", at its root, with a skill of the captain in view, by its
/// number from 0, as the skill page shows its chosen skill. Its button raises that skill, and repeats while held; after
/// each level raised, `raised` shows it again.
void fillSkillPanel(Preview& preview, scene::Node& root, const data::Hero& captain, std::size_t chosen,
                    std::function<void()> raised);
/// Fills "ui/heroui/HeroSkillLvUp" with a skill at a level below the highest, and at the next. Without a row for the
/// skill, or for the price of the next level, the template's words stay. Where the sample captain's level is short of
/// what the next level needs, the condition line says so and the button goes grey; short of the silver alone, the buy
/// button stands in the button's place.
void fillSkillLevelUp(Preview& preview, scene::Node& popup, int skillId, int level);
/// Fills "ui/heroui/WuHunLvUp" with an exclusive skill at a level, 0 while it is locked, and at the next, whose
/// silver it shows. Where the exclusive item's stage is below what the next level needs, or below the stage that
/// opens the skill's slot, the condition names the later of the two and the button goes grey; past the last level the
/// button goes grey too.
void fillExclusiveSkillLevelUp(Preview& preview, scene::Node& popup, int skillId, int level, int itemStage,
                               int slotOpensAt = 0);
/// Writes a skill's description at a level, its values filled by the formula book with the units of the captain who
/// holds it (none for a skill that is no captain's); without its row, the text stays, and a skill that the book has no
/// formula for is told by its words alone.
void describeSkill(Preview& preview, scene::TextNode& text, const data::Hero* captain, int skillId, int level);
/// The line of a state that a captain's skill brings, as the battle's state list shows it: its name, then its
/// description with its values filled by the formula book, at the level at which the captain's skill pages show the
/// skill that brings it (the state's key over ten) and with the captain's units, as `describeSkill` fills a skill's.
/// A captain not held, or a state of none of his four skills, is taken at the first level of the skill levels. A state
/// that the book has no formula for shows 0 in its places, as a skill's description does.
std::string stateLineOf(Preview& preview, const data::Hero& captain, const data::HeroSkill& state);
/// Fills "ui/common/ShowSkillInfo" with a captain's main skill; without its row, the template's words stay.
void fillSkillInfo(Preview& preview, scene::Node& popup, const data::Hero& captain, int level);

}  // namespace keel::app
