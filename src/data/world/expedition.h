#pragma once

// The ocean expedition: fifteen stages in five chapters along one sea route, with a ranking and a shop of its own.

#include "data/table.h"
#include "data/world/row_forms.h"

namespace keel::data {

inline constexpr Table<StageChapter> Config_FourSidesWarChapter{"Config_FourSidesWarChapter", &StageChapter::id};

/// A reward list in which "0", too, stands for none.
std::vector<Reward> parseExpeditionAward(std::string_view text);

struct ExpeditionStage : BattleSetting {
  int id;
  std::string name;
  std::string desc;
  IntText imageId;                          ///< Its marker: 1 ordinary, 2 the end of a chapter, 3 the last stage.
  double diff;                              ///< The enemy's strength as a share of the player's.
  double randomDiff;                        ///< How far that share may stray either way.
  double baseExp;                           ///< The factor of a win's experience.
  double baseSliver;                        ///< The factor of a win's silver.
  Encoded<parseExpeditionAward> awardInfo;  ///< The extra reward for closing a chapter.
  int dropId;                               ///< -1 for none.
  std::vector<int> npc;

  /// The enemy's share of the player's strength, for a roll from [0, 1).
  double difficulty(double roll) const { return diff + randomDiff * (2 * roll - 1); }
};
KEEL_FIELDS(ExpeditionStage, id, name, desc, imageId, diff, randomDiff, baseExp, baseSliver, awardInfo, dropId,
            battleFieldId, logic, npc);

inline constexpr Table<ExpeditionStage> Config_FourSidesWarInst{"Config_FourSidesWarInst", &ExpeditionStage::id};

/// What a win pays at an admiral level, before the stage's factors.
struct ExpeditionLevelReward {
  int lv;
  int exp;
  int silver;
};
KEEL_FIELDS(ExpeditionLevelReward, lv, exp, silver);

inline constexpr Table<ExpeditionLevelReward> Config_FourSidesWarBattleReward{"Config_FourSidesWarBattleReward",
                                                                              &ExpeditionLevelReward::lv};

struct ExpeditionPay {
  std::int64_t exp;
  std::int64_t silver;

  bool operator==(const ExpeditionPay&) const = default;
};

/// What winning a stage pays, to the nearest whole amounts; nothing at a level without a row.
std::optional<ExpeditionPay> expeditionPay(const Rows<ExpeditionLevelReward>& levels, const ExpeditionStage& stage,
                                           int playerLv);

struct ExpeditionRankReward {
  int id;  ///< The rank.
  RewardSpec acqItem;
};
KEEL_FIELDS(ExpeditionRankReward, id, acqItem);

inline constexpr Table<ExpeditionRankReward> Config_FourSidesWarRankReward{"Config_FourSidesWarRankReward",
                                                                           &ExpeditionRankReward::id};

struct ExpeditionShopSlot {
  int id;
  int dropId;       ///< The pool of goods that fills the slot.
  int probability;  ///< The slot's chance; 100 in every row.
};
KEEL_FIELDS(ExpeditionShopSlot, id, dropId, probability);

inline constexpr Table<ExpeditionShopSlot> Config_FourSidesWarFreeShop{"Config_FourSidesWarFreeShop",
                                                                       &ExpeditionShopSlot::id};
inline constexpr Table<ExpeditionShopSlot> Config_FourSidesWarGoldShop{"Config_FourSidesWarGoldShop",
                                                                       &ExpeditionShopSlot::id};
inline constexpr Table<ShopGoodsRow> Config_FourSidesWarShopDropItem{"Config_FourSidesWarShopDropItem",
                                                                     &ShopGoodsRow::id};

}  // namespace keel::data
