/*
 * Judges a streak award by comparison, leaving the claimed state to the caller, and describes a
 * bout's look with literals, whose views cannot dangle.
 */
#include "data/world/army_drill.h"

namespace keel::data {
namespace {

const Listed listed{&Config_SanJunNpcStrength, &Config_successiveVictoryAwards};

}  // namespace

bool streakAwardClaimable(const StreakAward& award, int bestStreak, bool claimed) {
  return !claimed && bestStreak >= award.streak;
}

BoutOutcomeLook boutOutcomeLook(bool won) {
  if (won) return {"승리", "worldWar_flag_port.png"};
  return {"패배", "common_flag_blue.png"};
}

}  // namespace keel::data
