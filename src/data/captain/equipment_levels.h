#pragma once

// The four ladders of equipment. Row n prices the step into level n and holds the whole bonus of that level.

#include "data/captain/columns.h"
#include "data/reward.h"
#include "data/table.h"

namespace keel::data {

/// A strengthening level, from 0.
struct StrengthenLevel {
  int id;
  RewardSpec cost1;                                                     ///< The material.
  int cost2;                                                            ///< The silver.
  AttribTotals attr1, attr2, attr3, attr4, attr5, attr6, attr7, attr8;  ///< One attribute for each part.

  void check() const;
};
KEEL_FIELDS(StrengthenLevel, id, cost1, cost2, attr1, attr2, attr3, attr4, attr5, attr6, attr7, attr8);

inline constexpr Table<StrengthenLevel> Config_EquipLevelUp{"Config_EquipLevelUp", &StrengthenLevel::id};

/// The bonus of part 1 to 8.
std::optional<AttribBonus> strengthenBonus(const StrengthenLevel& level, int part);

/// What strengthening a part once does: its bonus now and after, and the row of the level after, whose `cost1` and
/// `cost2` price the step.
struct StrengthenStep {
  AttribBonus now;
  std::optional<AttribBonus> after;  ///< None at the last level.
  const StrengthenLevel* next;       ///< Null at the last level.
};

/// Part 1 to 8 at a level that has a row.
std::optional<StrengthenStep> strengthenStep(const Rows<StrengthenLevel>& levels, int part, int level);

struct GameData;
/// The highest strengthening level that a part may reach: `equipNew.maxLvRatio` times the player's level, never below
/// 0 and never past the largest int.
int strengthenCap(const GameData& game, int playerLevel);

/// A rank-up level, 0 to 45: nine qualities of five stars. The screens call this track refining.
struct EquipRankUpLevel {
  int level;
  int quality;
  int star;
  RewardSpec cost1;
  int attr;                                  ///< The bonus over the item's base attributes, in per cent.
  Encoded<parseList<parseNumber>> baseAttr;  ///< "7,0.30"
};
KEEL_FIELDS(EquipRankUpLevel, level, quality, star, cost1, attr, baseAttr);

/// The stars of a quality, which a refine level lights within it: a row of five stars on every screen that shows them.
inline constexpr int kRefineStarsAQuality = 5;

/// Refuses a row whose `star` is not one of the stars of a quality, 0 to five, naming the row and the field.
void checkRefineStars(Rows<EquipRankUpLevel>& levels, Tables&);
inline constexpr Table<EquipRankUpLevel> Config_EquipLevelRankUp{"Config_EquipLevelRankUp", &EquipRankUpLevel::level,
                                                                 checkRefineStars};

/// One refining step as the refine tab shows it. Stars count within a quality, so after a fifth star comes a first.
struct RefineStep {
  int starsNow;
  int starsAfter;
  std::optional<Reward> material;  ///< What the step takes: the first entry of the next row's `cost1`.
};

/// Nothing at the top level, which has no next row, nor at a level without a row.
std::optional<RefineStep> refineStep(const Rows<EquipRankUpLevel>& levels, int level);

struct EquipRefineLevel {
  int refineLv;
  int quality2, quality3, quality4, quality5;  ///< The amount for an item of that quality.
};
KEEL_FIELDS(EquipRefineLevel, refineLv, quality2, quality3, quality4, quality5);

inline constexpr Table<EquipRefineLevel> Config_EquipmentRefineLv{"Config_EquipmentRefineLv",
                                                                  &EquipRefineLevel::refineLv};

/// Items of quality 1 have no amount.
std::optional<int> refineAmount(const EquipRefineLevel& level, int quality);

struct EquipUpgradeLevel {
  int equipLv;
  int cost;
  int decCost;  ///< What decomposing equipment of this level returns.
};
KEEL_FIELDS(EquipUpgradeLevel, equipLv, cost, decCost);

inline constexpr Table<EquipUpgradeLevel> Config_EquipmentUpgrade{"Config_EquipmentUpgrade",
                                                                  &EquipUpgradeLevel::equipLv};

}  // namespace keel::data
