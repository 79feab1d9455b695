#include "data/world/gem_contest.h"

namespace keel::data {
namespace {

const Listed listed{&Config_Rotla, &Config_RotlaHurtReward};

}  // namespace

std::vector<const GemBossLevel*> openGemBossLevels(const Rows<GemBossLevel>& levels, int playerLv) {
  return levels.where([&](const GemBossLevel& level) { return level.needLv <= playerLv; });
}

std::vector<const GemDamageStep*> gemStepsReached(const Rows<GemDamageStep>& steps, std::int64_t damage) {
  return steps.where([&](const GemDamageStep& step) { return step.hurtValue <= damage; });
}

}  // namespace keel::data
