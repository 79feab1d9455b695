#pragma once

// The storm-realm tower: a normal course with a chest after every five battles, and an elite course that it opens.

#include "data/config/items.h"
#include "data/reward.h"
#include "data/table.h"

namespace keel::data {

/// A floor of the normal course. A chest has -1 in all that describes a battle.
struct TowerFloor {
  int id;     ///< Its place in the climb, chests included.
  int level;  ///< Its number among the battle floors.
  std::string name;
  int pointId;     ///< Its battle stage.
  int portraitId;  ///< The captain whose portrait stands for the enemy.
  int advicePower;
  RewardSpec reward;

  bool isChest() const { return level == kNone; }
  void check() const;
};
KEEL_FIELDS(TowerFloor, id, level, name, pointId, portraitId, advicePower, reward);

inline constexpr Table<TowerFloor> Config_dimNormal{"Config_dimNormal", &TowerFloor::id};

/// The battle floor's number under a key of the normal course; nothing for a chest.
std::optional<int> towerLevelOfKey(int key);

const TowerFloor* towerBattleFloor(const Rows<TowerFloor>& floors, int level);

/// The chest that follows a battle floor; null if another battle follows it.
const TowerFloor* towerChestAfter(const Rows<TowerFloor>& floors, int level);

struct TowerEliteFloor {
  int id;
  int needNormalLevel;  ///< The battle floor of the normal course whose clearing opens it.
  std::string name;
  int pointId;
  int advicePower;
  RewardSpec firstReward;  ///< For the first clear.
  RewardSpec finalReward;  ///< Its standing reward.

  bool isOpen(int highestNormalLevel) const { return highestNormalLevel >= needNormalLevel; }
};
KEEL_FIELDS(TowerEliteFloor, id, needNormalLevel, name, pointId, advicePower, firstReward, finalReward);

inline constexpr Table<TowerEliteFloor> Config_dimElite{"Config_dimElite", &TowerEliteFloor::id};

/// One of the storm realm shop's goods: a pack of an item that the normal course's chests give, priced in the realm's
/// coins, that may be bought once the floor of the first chest that gives it is cleared.
struct TowerGoods {
  int itemId;
  std::int64_t count;  ///< Items in a pack: as many as that first chest gives.
  std::int64_t price;  ///< Realm coins a pack.
  int floor;           ///< The battle floor after which that chest stands.
  bool operator==(const TowerGoods&) const = default;
};

/// The shop sells what the climb pays in its chests: the first chest that gives an item sets its goods, one pack for
/// each of its entries of that item, as large as the entry; the chests after it add no more of that item. The goods
/// stand in the order of the chests and their entries, at 100 coins a step of the item's quality. An item with no row
/// is left out.
std::vector<TowerGoods> towerGoods(const Rows<TowerFloor>& floors, const Rows<Item>& items);

}  // namespace keel::data
