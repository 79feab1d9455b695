#pragma once

// A fight against one boss ship at one of ten levels, rewarded by the damage dealt.

#include "data/table.h"
#include "data/world/row_forms.h"

namespace keel::data {

struct GemBossLevel : BattleSetting {
  int id;
  int lv;      ///< Equal to `id`.
  int needLv;  ///< The player level from which it is open.
  Int64Text bossHp;
  int npcId;        ///< The boss.
  int npcLv;        ///< The boss's level.
  int npcStrengLv;  ///< The boss's strength level at this boss level.
  RewardSpec reward;
};
KEEL_FIELDS(GemBossLevel, id, lv, needLv, bossHp, npcId, npcLv, npcStrengLv, reward, battleFieldId, logic);

inline constexpr Table<GemBossLevel> Config_Rotla{"Config_Rotla", &GemBossLevel::id};

struct GemDamageStep {
  int id;
  std::int64_t hurtValue;  ///< The damage that reaches the step.
  RewardSpec reward;
};
KEEL_FIELDS(GemDamageStep, id, hurtValue, reward);

inline constexpr Table<GemDamageStep> Config_RotlaHurtReward{"Config_RotlaHurtReward", &GemDamageStep::id};

/// The boss levels open to a player, the easiest first.
std::vector<const GemBossLevel*> openGemBossLevels(const Rows<GemBossLevel>& levels, int playerLv);

/// The steps that a damage reaches, the highest last.
std::vector<const GemDamageStep*> gemStepsReached(const Rows<GemDamageStep>& steps, std::int64_t damage);

}  // namespace keel::data
