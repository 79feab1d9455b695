/*
 * Picks the boss levels open to a player level and the reward steps reached by a damage, both
 * through the same threshold lookup over table rows.
 */
#include "data/world/gem_contest.h"

#include "data/bands.h"

namespace keel::data {
namespace {

const Listed listed{&Config_Rotla, &Config_RotlaHurtReward};

}  // namespace

std::vector<const GemBossLevel*> openGemBossLevels(const Rows<GemBossLevel>& levels, int playerLv) {
  return tiersReached(levels, &GemBossLevel::needLv, playerLv);
}

std::vector<const GemDamageStep*> gemStepsReached(const Rows<GemDamageStep>& steps, std::int64_t damage) {
  return tiersReached(steps, &GemDamageStep::hurtValue, damage);
}

}  // namespace keel::data
