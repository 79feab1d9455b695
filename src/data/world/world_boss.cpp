/*
 * Picks raid rewards by world level, damage or rank, and prices and words the inspire layers for
 * the HUD. The functions keep no state: claims and layers bought come in with each call, and
 * recording a purchase or a claim is left to the caller.
 */
#include "data/world/world_boss.h"
#include "data/saturated.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "data/bands.h"
#include "data/config/game_data.h"

namespace keel::data {
namespace {

const Listed listed{&Config_BossBoxReward, &Config_BossDamageReward, &Config_BossRankingReward};

}  // namespace

const RaidChests* bossChestsAt(const Rows<RaidChests>& chests, int worldLv) {
  return gatedRow(chests, &RaidChests::needWorldLv, worldLv);
}

std::vector<const BossDamageStep*> claimableBossSteps(const Rows<BossDamageStep>& steps, std::int64_t totalDamage,
                                                      const std::set<int>& claimed) {
  auto due = tiersReached(steps, &BossDamageStep::needTotalDamage, totalDamage);
  std::erase_if(due, [&](const BossDamageStep* step) { return claimed.contains(step->id); });
  return due;
}

std::vector<const BossRankBand*> bossRankBandsAt(const Rows<BossRankBand>& bands, int worldLv) {
  return gatedSet(bands, &BossRankBand::needWorldLv, worldLv);
}

const BossRankBand* bossRankBand(const Rows<BossRankBand>& bands, int worldLv, int rank) {
  return bandOf(bossRankBandsAt(bands, worldLv), &BossRankBand::upId, &BossRankBand::downId, rank);
}

std::optional<std::int64_t> bossInspireCost(const GameData& game, int bought, int layers) {
  // Comparing with the layers left avoids the sum `bought + layers`, which could overflow. Of 10
  // layers with 8 bought, 2 more have a price and 3 give nothing; a `bought` past the end gives
  // nothing even for 0 layers.
  if (bought < 0 || layers < 0 || layers > std::ssize(game.bossInspire) - bought) return std::nullopt;
  const auto next = game.bossInspire.begin() + bought;
  // The 64-bit start value makes the whole sum 64-bit.
  return std::accumulate(next, next + layers, std::int64_t{0});
}

double bossInspireBonus(const GameData& game, int bought) { return bought * game.bossInspireBuffAdd; }

std::optional<std::string> bossInspireLine(const GameData& game, int bought) {
  if (bought <= 0) return std::nullopt;
  return "해신의 비호 " + std::to_string(bought) + "층: 공격·방어·체력 +" +
         std::to_string(saturatedRound<std::int64_t>(bossInspireBonus(game, bought) * 100)) + "%";
}

std::string bossDamageLine(std::int64_t totalDamage) {
  // The division drops the remainder: 19,509,999 shows as 1950, and a negative total as 0.
  return "피해 " + std::to_string(std::max<std::int64_t>(totalDamage, 0) / 10'000) + "만";
}

}  // namespace keel::data
