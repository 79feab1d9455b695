#pragma once

// The mount skill keeps its twelve effects in one text, "0.05,0.05,0.1,0.1,0.2_0.08,...", as its first parameter.

#include "data/captain/hero_skills.h"

namespace keel::data::skill {

inline constexpr int kMountSkill = 8101;

/// The twelve fields, in the order of Config_GameData.mountEffects. The fifth and the ninth are pairs.
struct MountEffects {
  double meleeExt;
  double rangerExt;
  double maxHpShare;
  double healExt;
  double shieldRate, shieldValue;
  double immunityRate;
  double imyCtrlRate;
  double attackExtRate;
  double decreaseMoraleRate, decreaseMoraleValue;
  double moraleIncSpdPer;
  double criDmgToughRate;
  double atkPer;
};

/// Refuses a row whose first parameter does not hold the twelve effects, and leaves it as it is stored.
void checkMountEffects(const HeroSkill& row);

/// Replaces the row's text by its fields, unless that is done already. A malformed row is refused and left as it was.
void unpackMountEffects(HeroSkill& row);

/// The effects of a row, read from its text as stored or from the fields that it has been unpacked into.
MountEffects mountEffectsOf(const HeroSkill& row);

}  // namespace keel::data::skill
