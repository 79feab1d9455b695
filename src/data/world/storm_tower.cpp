#include "data/world/storm_tower.h"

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
  return floors.find(level + (level - 1) / kBattlesInABlock);
}

const TowerFloor* towerChestAfter(const Rows<TowerFloor>& floors, int level) {
  if (level < 1 || level % kBattlesInABlock != 0) return nullptr;
  return floors.find(level / kBattlesInABlock * kFloorsInABlock);
}

}  // namespace keel::data
