#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "data/reward.h"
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

/// A milestone of the drill's win streak: what a streak of so many rounds won earns, claimed once. The streak rewards
/// popup lists one row for each, in the order of the table.
struct StreakAward {
  int id;
  int streak;         ///< The rounds won in a row that earn it: the N of "N라운드 연승 시 획득 가능".
  std::string title;  ///< The row's title.
  RewardSpec reward;  ///< What it pays; its row shows every part.
};
KEEL_FIELDS(StreakAward, id, streak, title, reward);

inline constexpr Table<StreakAward> Config_successiveVictoryAwards{"Config_successiveVictoryAwards", &StreakAward::id};

/// Whether a milestone can be claimed: the best streak has reached it and it is not claimed yet.
bool streakAwardClaimable(const StreakAward& award, int bestStreak, bool claimed);

/// The most parts of a milestone's reward that its row shows: one in the row's own slot beside its title, or up to
/// four in the row's four places in a line.
inline constexpr std::size_t kStreakRowPlaces = 4;

/// How a drill report marks its bout's outcome: the word on its flag, and the flag. A won bout keeps the report row's
/// own, "승리" on "worldWar_flag_port.png"; a lost one reads "패배" on the blue flag of the common sheet.
struct BoutOutcomeLook {
  std::string_view word;
  std::string_view flag;
};
BoutOutcomeLook boutOutcomeLook(bool won);

}  // namespace keel::data
