#pragma once

// The three ladders whose bonus every captain of a player shares: power rank, war goddess and soul chain.
// Each row holds the whole bonus of its level.

#include "data/captain/columns.h"
#include "data/table.h"

namespace keel::data {

/// A level reached by the summed combat power of all the player's captains.
struct PowerRank {
  int id;
  int lv;
  std::int64_t needCombatPower;  ///< What this level asks beyond the one below.
  std::int64_t needTotalPower;
  int atk;
  int def;
  int maxHp;
};
KEEL_FIELDS(PowerRank, id, lv, needCombatPower, needTotalPower, atk, def, maxHp);

inline constexpr Table<PowerRank> Config_Wusheng{"Config_Wusheng", &PowerRank::lv};

struct PowerStanding {
  const PowerRank* reached;  ///< Null below the first level.
  const PowerRank* next;     ///< Progress is the total power against its `needTotalPower`. Null at the last level.
};

/// The highest level that a total power reaches, and the level above it.
PowerStanding powerStanding(const Rows<PowerRank>& ranks, std::int64_t totalPower);
/// Where a fleet stands at the level that it holds, which only its level-up raises: the highest level of the table
/// up to that one, null for none, and the level above it.
PowerStanding heldStanding(const Rows<PowerRank>& ranks, int level);
/// Whether the level-up raises the fleet, one level a press: a level lies above the one held, and the total power
/// has reached that level's `needTotalPower`.
bool mayRaisePowerRank(const PowerStanding& standing, std::int64_t totalPower);

/// How far the total power has come from the level reached toward the next, from 0 to 100; 100 at the last level.
double powerProgressPercent(const PowerStanding& standing, std::int64_t totalPower);
/// The line under the level on the fleet power bar, short to fit beside the emblem: the power still wanting for the
/// next level, "1100 남음", and "최고 레벨" at the last.
std::string powerToNextText(const PowerStanding& standing, std::int64_t totalPower);

struct WarGoddessLevel {
  int id;
  std::string name;
  int costGold;  ///< The price of activating this level.
  int batPower;
  AttribTotals perValue;  ///< Fractions.
  AttribTotals intValue;  ///< Flat amounts.
};
KEEL_FIELDS(WarGoddessLevel, id, name, costGold, batPower, perValue, intValue);

inline constexpr Table<WarGoddessLevel> Config_Zhangu{"Config_Zhangu", &WarGoddessLevel::id};

struct WarGoddessIncrease {
  AttribTotals perValue;
  AttribTotals intValue;
};

/// A level's bonus to one attribute as every screen writes it: its flat amount and its share, "+80 (+15%)", or the one
/// that the level gives, "+80" or "+50%"; "0" where it gives neither, as a level of none, or one with no row, does.
std::string warGoddessBonusText(const WarGoddessLevel* level, std::string_view attribute);

/// What activating a level adds; the first counts in full.
WarGoddessIncrease warGoddessIncrease(const Rows<WarGoddessLevel>& levels, const WarGoddessLevel& level);

/// A level of the soul chain, which captain fragments fill. The screens call it refining.
struct SoulChainLevel {
  int level;
  int expGap;  ///< The experience that fills the gauge at this level and so leads to the next.
  AttribList hpBuff;
};
KEEL_FIELDS(SoulChainLevel, level, expGap, hpBuff);

inline constexpr Table<SoulChainLevel> Config_ChainSoul{"Config_ChainSoul", &SoulChainLevel::level};

struct SoulChainProgress {
  int level;
  std::int64_t exp;

  bool operator==(const SoulChainProgress&) const = default;
};

/// Adds experience, rising through as many levels as it fills. What the last level cannot use is kept.
SoulChainProgress fillSoulChain(const Rows<SoulChainLevel>& levels, SoulChainProgress progress, std::int64_t exp);

}  // namespace keel::data
