#pragma once

// The rewards of the raid in which a whole server fights one boss.

#include <optional>
#include <set>
#include <string>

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

/// No table holds what the last blow on the boss pays, so it is set here: 500 gold to the admiral who strikes it, on
/// top of the chests that the kill releases for every player of the raid.
inline constexpr Reward kLastBlowReward{RewardType::Gold, 1, 500};

/// The gold that the next `layers` inspire layers cost a player who has `bought` some; nothing if so many are not left.
std::optional<std::int64_t> bossInspireCost(const GameData& game, int bought, int layers);

/// The share by which the layers bought raise attack, defence and hit points.
double bossInspireBonus(const GameData& game, int bought);

/// The HUD's inspire line: the layers bought and the share they add, such as "해신의 비호 3층: 공격·방어·체력 +15%";
/// nothing while none is bought, so that the line stays hidden.
std::optional<std::string> bossInspireLine(const GameData& game, int bought);

/// The HUD's left status line: the damage dealt over the raid, in whole ten-thousands as the ranking panel counts it,
/// such as "피해 1950만".
std::string bossDamageLine(std::int64_t totalDamage);

}  // namespace keel::data
