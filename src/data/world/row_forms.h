#pragma once

// Row forms that the world, instance and war tables share. Their rank bands and world-level gates are in data/bands.h.

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/lookups.h"
#include "data/reward_rows.h"
#include "data/rows.h"
#include "data/text/named_dialogs.h"

namespace keel::data {

/// Where a battle is fought and what runs it: the least that a row needs to start one.
struct BattleSetting {
  int battleFieldId;  ///< The scene; see `battleScenePath`.
  std::string logic;  ///< The name of the game's battle script, passed on unchanged.
};

/// The battle columns of a stage against a fixed fleet.
struct BattleStageRow : BattleSetting {
  std::vector<int> npc;  ///< The enemy ships in slot order, as keys of Config_NpcData; one id may stand for several.
  int dropId;            ///< The group of Config_Drop rolled for a win; -1 for none.
  int instanceMapId;     ///< The battle map, chosen independently of the scene.
  int consumeFood;       ///< The food that one sortie spends; -1 if the row fixes no cost.

  int foodCost() const { return consumeFood == kNone ? 0 : consumeFood; }
};

/// A chapter of a campaign. It is passed when all its stages are won.
struct StageChapter {
  int id;
  std::string name;
  int needChapterId;  ///< The chapter of the same list that must be passed first; -1 for none.
  int needLv;
  std::vector<int> instance;  ///< Its stages in play order, as keys of the campaign's own stage table.

  bool isOpen(int playerLv, const std::set<int>& passedChapters) const;
  /// The first of its stages that is not won yet; nothing once the chapter is passed.
  std::optional<int> nextStage(const std::set<int>& wonStages) const;
};
KEEL_FIELDS(StageChapter, id, name, needChapterId, needLv, instance);

/// Why a sortie is refused. The value is the row of Config_Message that tells the player.
enum class SortieRefusal { NotEnoughFood = dialogs::kOutOfFood.number, LevelTooLow = dialogs::kLevelTooLow.number };

/// What keeps an admiral out of a stage that opens at `needLv`; nothing if the fleet may sail.
std::optional<SortieRefusal> sortieRefusal(const BattleStageRow& stage, int needLv, int playerLv, std::int64_t food);

/// The path of a battle scene's layout: "battleField/BattleField13".
std::string battleScenePath(int battleFieldId);

/// Rewards stored as lists of three numbers, type, id and count, in the order shown.
using RewardTriples = std::vector<std::array<int, 3>>;

std::vector<Reward> rewardsOf(const RewardTriples& triples);

bool holdsItem(const std::vector<Reward>& rewards, int itemId);

/// One entry of a mode's shop. The server names the entries on offer.
struct ShopGoodsRow : GoodsColumns {
  int id;
  int costNum;   ///< The price, in the shop's own currency.
  int freeShow;  ///< 1 flags the goods in the shop's free list.
  int goldShow;  ///< 1 flags the goods in the shop's gold list.
};
KEEL_FIELDS(ShopGoodsRow, id, itemType, itemId, itemNum, costNum, freeShow, goldShow);

/// The strength levels given to enemy fleets, by a level from 1. Each table names its own value columns, one for each
/// tier of fleet, and its row lists them: `std::array<int, 2> tiers() const { return {strength1, strength2}; }`
template <class Row>
using NpcStrengthTable = Rows<Row>;

/// The strength of a tier, counted from 1, at a level; nothing if the table has no such level or tier.
template <class Row>
std::optional<int> npcStrengthAt(const NpcStrengthTable<Row>& table, int level, int tier = 1) {
  const Row* row = table.find(level);
  if (!row) return std::nullopt;
  return nthEntry(row->tiers(), tier);
}

struct WeightedCount {
  int weight;
  int count;

  bool operator==(const WeightedCount&) const = default;
};

/// "80_1", the weight first.
WeightedCount parseWeightedCount(std::string_view text);

/// "0_0,80_1,20_2": one in 80 draws of 100, two in 20, and never none.
using WeightedCountList = Encoded<parseList<parseWeightedCount>>;

/// The count that a roll from [0, 1) draws; nothing if no entry has any weight.
std::optional<int> drawCount(const WeightedCountList& list, double roll);

/// What the chests of a raid drop, from a world level on.
struct RaidChests {
  int needWorldLv;
  int genDropId;                ///< The ordinary drop group.
  int bigDropId;                ///< The drop group of the big chests.
  WeightedCountList bigNumber;  ///< How many times that group is rolled.

  /// Refuses a count of rolls above kMostChestRolls, each of which becomes a drop group to roll.
  void check() const;
};

/// Far more big chests than a raid gives; the tables give at most 2.
inline constexpr int kMostChestRolls = 1000;
KEEL_FIELDS(RaidChests, needWorldLv, genDropId, bigDropId, bigNumber);

}  // namespace keel::data
