#include "data/world/army_drill.h"

namespace keel::data {
namespace {

const Listed listed{&Config_SanJunNpcStrength, &Config_successiveVictoryAwards};

}  // namespace

bool streakAwardClaimable(const StreakAward& award, int bestStreak, bool claimed) {
  return !claimed && bestStreak >= award.streak;
}

}  // namespace keel::data
