#include "data/world/storm_tower.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace keel::data {
namespace {

const Listed listed{&Config_dimNormal, &Config_dimElite};

constexpr int kBattlesInABlock = 5;
constexpr int kFloorsInABlock = kBattlesInABlock + 1;

}  // namespace

// The lookups below count on the blocks, so a row that breaks them is refused.
void TowerFloor::check() const {
  const int expected = towerLevelOfKey(id).value_or(kNone);
  if (level != expected) throw DataError("level: must be " + std::to_string(expected) + " at this place in the climb");
}

std::optional<int> towerLevelOfKey(int key) {
  if (key < 1 || key % kFloorsInABlock == 0) return std::nullopt;
  return key - key / kFloorsInABlock;
}

const TowerFloor* towerBattleFloor(const Rows<TowerFloor>& floors, int level) {
  if (level < 1) return nullptr;
  // A level near the top of its type has a floor past it, which no key holds.
  const std::int64_t key = std::int64_t{level} + (level - 1) / kBattlesInABlock;
  return key > std::numeric_limits<int>::max() ? nullptr : floors.find(static_cast<int>(key));
}

const TowerFloor* towerChestAfter(const Rows<TowerFloor>& floors, int level) {
  if (level < 1 || level % kBattlesInABlock != 0) return nullptr;
  return floors.find(level / kBattlesInABlock * kFloorsInABlock);
}

std::vector<TowerGoods> towerGoods(const Rows<TowerFloor>& floors, const Rows<Item>& items) {
  constexpr std::int64_t kPricePerQuality = 100;
  std::vector<TowerGoods> goods;
  int floor = 0;
  for (const TowerFloor& row : floors) {
    if (!row.isChest()) {
      floor = row.level;
      continue;
    }
    // Items that earlier chests gave are on offer already; those of this chest are counted after it.
    const std::size_t before = goods.size();
    for (const Reward& reward : *row.reward) {
      if (reward.type != RewardType::Item) continue;
      const Item* item = items.find(reward.id);
      const auto earlier = goods.begin() + static_cast<std::ptrdiff_t>(before);
      if (!item || std::any_of(goods.begin(), earlier, [&](const TowerGoods& g) { return g.itemId == reward.id; }))
        continue;
      goods.push_back({.itemId = reward.id,
                       .count = reward.count,
                       .price = kPricePerQuality * std::max(item->quality, 1),
                       .floor = floor});
    }
  }
  return goods;
}

}  // namespace keel::data
