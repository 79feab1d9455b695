#include "data/world/world_boss.h"

#include <numeric>

#include "data/bands.h"
#include "data/config/game_data.h"

namespace keel::data {
namespace {

const Listed listed{&Config_BossBoxReward, &Config_BossDamageReward, &Config_BossRankingReward};

}  // namespace

const BossChests* bossChestsAt(const Rows<BossChests>& chests, int worldLv) {
  return gatedRow(chests, &BossChests::needWorldLv, worldLv);
}

std::vector<const BossDamageStep*> claimableBossSteps(const Rows<BossDamageStep>& steps, std::int64_t totalDamage,
                                                      const std::set<int>& claimed) {
  return steps.where(
      [&](const BossDamageStep& step) { return step.needTotalDamage <= totalDamage && !claimed.contains(step.id); });
}

std::vector<const BossRankBand*> bossRankBandsAt(const Rows<BossRankBand>& bands, int worldLv) {
  const BossRankBand* first = gatedRow(bands, &BossRankBand::needWorldLv, worldLv);
  if (!first) return {};
  return bands.where(&BossRankBand::needWorldLv, first->needWorldLv);
}

const BossRankBand* bossRankBand(const Rows<BossRankBand>& bands, int worldLv, int rank) {
  return bandOf(bossRankBandsAt(bands, worldLv), &BossRankBand::upId, &BossRankBand::downId, rank);
}

std::optional<int> bossInspireCost(const GameData& game, int bought, int layers) {
  if (bought < 0 || layers < 0 || layers > std::ssize(game.bossInspire) - bought) return std::nullopt;
  const auto next = game.bossInspire.begin() + bought;
  return std::accumulate(next, next + layers, 0);
}

double bossInspireBonus(const GameData& game, int bought) { return bought * game.bossInspireBuffAdd; }

}  // namespace keel::data
