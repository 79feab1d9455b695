/*
 * Works out what one step of strengthening or refining equipment gives and takes, from rows found
 * by level. The step functions read the row of the present level for what holds now and the row
 * after it for what follows and its cost. An unknown level or part gives an empty optional, while
 * the checks refuse malformed rows.
 */
#include "data/captain/equipment_levels.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/config/game_data.h"

namespace keel::data {
namespace {

const Listed listed{&Config_EquipLevelUp, &Config_EquipLevelRankUp, &Config_EquipmentRefineLv,
                    &Config_EquipmentUpgrade};

// A part's place here is its number less one, so the order must stay attr1 to attr8.
constexpr AttribTotals StrengthenLevel::*kPartColumns[] = {
    &StrengthenLevel::attr1, &StrengthenLevel::attr2, &StrengthenLevel::attr3, &StrengthenLevel::attr4,
    &StrengthenLevel::attr5, &StrengthenLevel::attr6, &StrengthenLevel::attr7, &StrengthenLevel::attr8};

}  // namespace

// strengthenBonus dereferences begin() of a column without testing for an empty one, and relies on
// this check for it.
void StrengthenLevel::check() const {
  int part = 0;
  for (const auto column : kPartColumns) requireEntries("attr" + std::to_string(++part), (this->*column).size(), 1);
}

std::optional<AttribBonus> strengthenBonus(const StrengthenLevel& level, int part) {
  if (part < 1 || part > std::ssize(kPartColumns)) return std::nullopt;
  const auto& [name, amount] = *(level.*kPartColumns[part - 1]).begin();
  return AttribBonus{name, amount};
}

std::optional<StrengthenStep> strengthenStep(const Rows<StrengthenLevel>& levels, int part, int level) {
  const StrengthenLevel* now = levels.find(level);
  if (now == nullptr) return std::nullopt;
  const auto bonus = strengthenBonus(*now, part);
  if (!bonus) return std::nullopt;
  // At the last level this is null, and the step still comes back with its present bonus.
  const StrengthenLevel* next = levels.after(level);
  return StrengthenStep{*bonus, next ? strengthenBonus(*next, part) : std::nullopt, next};
}

int strengthenCap(const GameData& game, int playerLevel) {
  // Two ints cannot overflow a 64-bit product. A ratio of 2 at player level 30 gives 60; a
  // negative product becomes 0.
  const std::int64_t cap = std::int64_t{game.equipNew.maxLvRatio} * playerLevel;
  return static_cast<int>(std::clamp<std::int64_t>(cap, 0, std::numeric_limits<int>::max()));
}

void checkRefineStars(Rows<EquipRankUpLevel>& levels, Tables&) {
  for (const EquipRankUpLevel& level : levels) {
    if (level.star < 0 || level.star > kRefineStarsAQuality) {
      throw DataError(fmt::format("row {}: star: {} is not one of the 0 to {} stars of a quality", level.level,
                                  level.star, kRefineStarsAQuality));
    }
  }
}

std::optional<RefineStep> refineStep(const Rows<EquipRankUpLevel>& levels, int level) {
  const EquipRankUpLevel* now = levels.find(level);
  const EquipRankUpLevel* next = levels.after(level);
  if (now == nullptr || next == nullptr) return std::nullopt;
  std::optional<Reward> material;
  // A next row without a cost still makes a step, only without a material.
  if (!next->cost1.empty()) material = next->cost1[0];
  return RefineStep{now->star, next->star, material};
}

std::optional<int> refineAmount(const EquipRefineLevel& level, int quality) {
  switch (quality) {
    case 2: return level.quality2;
    case 3: return level.quality3;
    case 4: return level.quality4;
    case 5: return level.quality5;
    default: return std::nullopt;
  }
}

}  // namespace keel::data
