#pragma once

// Filling a skill's description with the display values of its formula.

#include <string>
#include <vector>

#include "data/captain/hero_skills.h"
#include "data/skill/effect.h"

namespace keel::data::skill {

/// The texts of `note`, `note1` ... `note14`, in that order, as far as the effect has them. Where both parts have
/// display values they are the same ones.
std::vector<std::string> displayValues(const SkillEffect& effect);

/// How many "%s" a description has.
std::size_t placesIn(std::string_view description);

/// The row's `desc` with each "%s" replaced by the next display value and each "%%" by "%"; its colour markup stays.
///
/// Some skills show more values above level 100 than below. While `desc` has more places than there are values, `desc2`
/// stands in for it if the row has one. A place that is still left over shows 0, as for equipment at level 0.
std::string describe(const HeroSkill& row, const SkillEffect& effect);

}  // namespace keel::data::skill
