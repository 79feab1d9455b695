#pragma once

#include "data/table.h"

namespace keel::data {

/// The fields of the mount skill's packed text once the formula book has split it: numbers, and pairs of numbers.
using PackedSkillFields = std::vector<std::variant<double, std::array<double, 2>>>;

/// One parameter of a formula: a number in every row but the mount skill's, which packs all its values into one text.
using SkillParam = std::variant<double, std::string, PackedSkillFields>;

/// A skill, or a state that a skill puts on a unit. A state of skill X has the id X * 10 + k, k from 1 to 5.
struct HeroSkill {
  int id;
  std::string name;
  std::string desc;   ///< Each "%s" takes the next display value of the formula; a state has a short label.
  std::string desc2;  ///< A shorter form, for the levels at which the formula has fewer display values; or "".
  int type;           ///< 0 is an active skill.
  int quality;
  int icon;                        ///< N of the frame "icons_skill<N>.png".
  std::vector<SkillParam> params;  ///< Coefficients, or one value for each level; {-1} for none.
  std::vector<double> params2;
  std::array<double, 2> skillPower;
  double cd;  ///< The cooldown; -1 for none.
  int time;   ///< How long the state lasts, in milliseconds; -1 for none.
  int priority;
  int stack;
  int source;
  int eff;                  ///< The effect shown while the state lasts; -1 for none.
  std::vector<int> effect;  ///< The effects that the skill plays; {-1} for none.
  int effectType;

  // Flags, 1 for yes.
  int bTimeExtend;  ///< `time` may be lengthened.
  int canDodged;
  int copyStateTosummoned;  ///< Units that the holder summons get the state too.
  int damageEffectByInte;   ///< The amounts grow with the caster's intelligence.
  int passiveEffectByCmd;   ///< The passive effects grow with the owner's command.
  int delWhenDie;           ///< The state ends when its holder dies.
  int delOthersWhenDie;     ///< The states that the owner put on others end when the owner dies.
  int isControlSkill;
  int isHarm;
  int isRealDamage;
  int isShow;
  int needCalculate;
};
KEEL_FIELDS(HeroSkill, id, name, desc, desc2, type, quality, icon, params, params2, skillPower, cd, time, priority,
            stack, source, eff, effect, effectType, bTimeExtend, canDodged, copyStateTosummoned, damageEffectByInte,
            passiveEffectByCmd, delWhenDie, delOthersWhenDie, isControlSkill, isHarm, isRealDamage, isShow,
            needCalculate);

/// Refuses a description that is not ColorMarkup, in which a screen would drop an underscore.
void checkSkillDescriptions(Rows<HeroSkill>& skills, Tables&);
inline constexpr Table<HeroSkill> Config_HeroSkill{"Config_HeroSkill", &HeroSkill::id, checkSkillDescriptions};

[[noreturn]] void refuseMissingParam(const HeroSkill& row, int n);

/// The n-th parameter, counted from 1. DataError names the skill if the row has no number there.
inline double getParams(const HeroSkill& row, int n) {
  const auto index = static_cast<std::size_t>(n) - 1;
  if (index >= row.params.size() || !std::holds_alternative<double>(row.params[index])) refuseMissingParam(row, n);
  return std::get<double>(row.params[index]);
}

/// How a battle's state list groups the states of a captain's skills: the helpful ones under the title "버프상태",
/// the harmful ones (`isHarm`) under "디버프상태".
struct StateGroup {
  std::string title;
  std::vector<const HeroSkill*> states;
};
/// The states that a captain's skills bring, as the battle's state list shows them: for each skill in turn, its state
/// rows X × 10 + 1 to X × 10 + 9 that the table marks as shown (`isShow`), in key order. The helpful group comes first;
/// a group without states is left out. Which states lie on a unit at a moment is the battle's.
std::vector<StateGroup> stateGroupsOf(const Rows<HeroSkill>& rows, const std::vector<int>& skills);
/// A state's line in the list: its name, then what it does, `description` being its `desc` with the value places filled
/// (as `skill::describe` fills them).
std::string stateLine(const HeroSkill& state, std::string_view description);

}  // namespace keel::data
