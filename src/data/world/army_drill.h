#pragma once

#include "data/table.h"
#include "data/world/row_forms.h"

namespace keel::data {

/// The NPCs of one step of the three-army drill. `npcStrengthAt` takes the step in place of a level.
struct DrillNpcStep {
  int id;
  IntList npcId;  ///< The step's pool.
  int npcStrength;

  std::array<int, 1> tiers() const { return {npcStrength}; }
};
KEEL_FIELDS(DrillNpcStep, id, npcId, npcStrength);

inline constexpr Table<DrillNpcStep> Config_SanJunNpcStrength{"Config_SanJunNpcStrength", &DrillNpcStep::id};

}  // namespace keel::data
