#pragma once

// The rewards of the raid in which a whole server fights one boss.

#include <optional>
#include <set>

#include "data/table.h"
#include "data/world/row_forms.h"

namespace keel::data {

struct GameData;

/// The chests that the kill releases, from a world level on.
inline constexpr Table<RaidChests> Config_BossBoxReward{"Config_BossBoxReward", &RaidChests::needWorldLv};

const RaidChests* bossChestsAt(const Rows<RaidChests>& chests, int worldLv);

struct BossDamageStep {
  int id;
  std::int64_t needTotalDamage;  ///< Over the whole raid.
  RewardSpec itemReward;
};
KEEL_FIELDS(BossDamageStep, id, needTotalDamage, itemReward);

inline constexpr Table<BossDamageStep> Config_BossDamageReward{"Config_BossDamageReward", &BossDamageStep::id};

/// The steps that a player's damage has reached and whose ids are not among the claimed.
std::vector<const BossDamageStep*> claimableBossSteps(const Rows<BossDamageStep>& steps, std::int64_t totalDamage,
                                                      const std::set<int>& claimed);

struct BossRankBand {
  int id;
  int upId;         ///< The band's first rank.
  int downId;       ///< Its last.
  int needWorldLv;  ///< The world level from which its set of bands applies.
  RewardSpec reward;
};
KEEL_FIELDS(BossRankBand, id, upId, downId, needWorldLv, reward);

inline constexpr Table<BossRankBand> Config_BossRankingReward{"Config_BossRankingReward", &BossRankBand::id};

/// The set of bands in force at a world level, the best ranks first.
std::vector<const BossRankBand*> bossRankBandsAt(const Rows<BossRankBand>& bands, int worldLv);

const BossRankBand* bossRankBand(const Rows<BossRankBand>& bands, int worldLv, int rank);

/// The gold that the next `layers` inspire layers cost a player who has `bought` some; nothing if so many are not left.
std::optional<std::int64_t> bossInspireCost(const GameData& game, int bought, int layers);

/// The share by which the layers bought raise attack, defence and hit points.
double bossInspireBonus(const GameData& game, int bought);

}  // namespace keel::data
