#pragma once

// The two ways in which tables write a bonus: as attribute amounts, or as a skill formula at a level.

#include <string>
#include <vector>

#include "data/encoded.h"

namespace keel::data {

/// A flat amount added to an attribute.
struct AttribBonus {
  std::string name;
  double amount;

  bool operator==(const AttribBonus&) const = default;
};

/// An entry of the formula book at a level.
struct SkillAtLevel {
  int skillId;
  int lv;

  bool operator==(const SkillAtLevel&) const = default;
};

AttribBonus parseAttribBonus(std::string_view text);
SkillAtLevel parseSkillAtLevel(std::string_view text);

/// "atk_563,def_262", in the order shown.
using AttribList = Encoded<parseList<parseAttribBonus>>;
/// One list for each stage, the first stage first: "atk_563,def_262|atk_1408,def_657".
using AttribStages = Encoded<parseList<parseList<parseAttribBonus>, '|'>>;
/// "5600_100,5601_50"
using SkillLevelRef = Encoded<parseList<parseSkillAtLevel>>;

}  // namespace keel::data
