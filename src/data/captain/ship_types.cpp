/*
 * Names the pictures of ship types, reads the counter triangle and works out how far a type has
 * advanced. Config_SoldierAdvanced carries checkAdvancementLadders as its check, which demands
 * levels without gaps, yet the functions that read the rows also give an answer for gaps and
 * absent rows. shipTypeStage takes its upper bound from shipTypeStages. Advancement totals come in
 * two ways, read from the reached level's row or summed from the single gains.
 */
#include "data/captain/ship_types.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace keel::data {
namespace {

const Listed listed{&Config_HeroJob, &Config_SoldierAdvanced};

// The attributes that advancement raises, in the order of the vocabulary.
constexpr std::string_view kAdvancedAttributes[] = {"atk",      "def",        "maxHp",     "criValue",
                                                    "hitValue", "toughValue", "dodgeValue"};

}  // namespace

void UnitType::check() const {
  // get_if gives null when the field holds the list of weights, so only the text form is tested.
  const auto* text = std::get_if<std::string>(&addAttribute);
  if (text && *text != "-1") throw DataError("addAttribute: a text here must be \"-1\"");
}

std::optional<std::string> shipTypeBadgeFrame(const Rows<UnitType>& types, int job) {
  if (!types.find(job)) return std::nullopt;
  return "battle_job_" + std::to_string(job) + ".png";
}

std::optional<ShipTypeMark> shipTypeMark(const Rows<UnitType>& types, int job) {
  constexpr int kArmedMerchant = 3;
  if (job != kArmedMerchant || !types.find(job)) return std::nullopt;
  return ShipTypeMark{"artText2_shang.png", "common2_flag_shang.png"};
}

std::optional<std::string> shipTypeCardBadge(const Rows<UnitType>& types, int job) {
  if (!types.find(job)) return std::nullopt;
  return "heroui_czxl_" + std::to_string(job) + ".png";
}

std::string shipTypePicture(int job) { return "playerSys_jian" + std::to_string(job) + ".png"; }

std::string shipTypeSpeciality(const Rows<UnitType>& types, int job) {
  const UnitType* type = types.find(job);
  if (!type) return {};
  if (type->restraintId != kNone) {
    for (const UnitType& other : types) {
      // Only a row that is its own realJob is named, which passes over units that merely act as a
      // ship type. The first match in table order wins, and with no match the type's name stands
      // alone.
      if (other.realJob == other.id && other.restrainType == type->restraintId)
        return type->name + " · " + other.name + "에 강함";
    }
  }
  return type->name;
}

bool inCounterTriangle(const Rows<UnitType>& types, int job) {
  const UnitType* type = types.find(job);
  return type != nullptr && type->restraintId != kNone;
}

bool countersUnit(const UnitType& attacker, const UnitType& defender) {
  // Without the kNone test, a unit that counters nothing would match a defender whose class is -1
  // as well.
  return attacker.restraintId != kNone && attacker.restraintId == defender.restrainType;
}

void checkAdvancementLadders(Rows<ShipAdvancement>& levels, Tables&) {
  std::array<std::map<int, int>, kAdvancingShipTypes> rowOfLevel;  // by ship type, the row of each level
  for (const ShipAdvancement& row : levels) {
    if (row.realJob < 1 || row.realJob > kAdvancingShipTypes) {
      throw DataError(fmt::format("row {}: realJob: {} is not one of the ship types 1 to {}", row.id, row.realJob,
                                  kAdvancingShipTypes));
    }
    if (row.level < 1) {
      throw DataError(
          fmt::format("row {}: level: {} is not a level of the advancement, which counts from 1", row.id, row.level));
    }
    // The range check above keeps this index within 0 to 4.
    auto& ladder = rowOfLevel[static_cast<std::size_t>(row.realJob - 1)];
    // try_emplace leaves the earlier entry in place on a repeated level, so the message can name
    // the row that holds it.
    if (const auto [at, added] = ladder.try_emplace(row.level, row.id); !added) {
      throw DataError(fmt::format("row {}: level: ship type {} has level {} already, in row {}", row.id, row.realJob,
                                  row.level, at->second));
    }
  }
  for (std::size_t type = 0; type < rowOfLevel.size(); ++type) {
    int expected = 1;
    // The map yields levels in ascending order whatever the order of the rows: levels 1, 2 and 4
    // throw at 4, with 3 expected. A type with no rows passes.
    for (const auto& [level, id] : rowOfLevel[type]) {
      if (level != expected) {
        throw DataError(fmt::format("row {}: level: ship type {} has no level {} before its level {}", id, type + 1,
                                    expected, level));
      }
      ++expected;
    }
  }
}

const ShipAdvancement* shipAdvancement(const Rows<ShipAdvancement>& levels, int job, int level) {
  return levels.first([&](const ShipAdvancement& row) { return row.realJob == job && row.level == level; });
}

int shipTypeStages(const Rows<ShipAdvancement>& levels, int job) {
  // One walk of the table gathers the type's levels; its last is the end of their run from level 1, as a gap ends
  // the advancement.
  std::vector<int> held;
  for (const ShipAdvancement& row : levels) {
    if (row.realJob == job && row.level >= 1) held.push_back(row.level);
  }
  std::ranges::sort(held);
  // Wider than int, so that `last + 1` cannot overflow at the largest level.
  std::int64_t last = 0;
  for (const int level : held) {
    // Levels 1, 2 and 4 stop with `last` at 2, while a repeated level passes without ending the
    // run.
    if (level > last + 1) break;
    last = level;
  }
  // Rounds up: 10 levels make (10 + 9) / 10 = 1 stage, 11 make 2, and none make 0, which is raised
  // to 1.
  return static_cast<int>(std::max<std::int64_t>(1, (last + kLevelsToAStage - 1) / kLevelsToAStage));
}

int shipTypeStage(const Rows<ShipAdvancement>& levels, int job, int level) {
  // Level 9 gives stage 1 and level 10 stage 2; with 20 levels in the table, level 20 gives 3,
  // clamped to 2. The clamp needs an upper bound of at least 1, which shipTypeStages keeps.
  return std::clamp(level / kLevelsToAStage + 1, 1, shipTypeStages(levels, job));
}

const std::vector<AttribBonus>& reachedAdvancementTotals(const Rows<ShipAdvancement>& levels, int job, int level) {
  // Static because the function returns a reference, which must outlive the call; when a row is
  // found, the reference points into that row instead.
  static const std::vector<AttribBonus> none;
  const ShipAdvancement* reached = shipAdvancement(levels, job, level);
  return reached ? reached->singleTotalAttr : none;
}

std::vector<AttribBonus> advancementTotals(const Rows<ShipAdvancement>& levels, int job, int level) {
  std::vector<AttribBonus> totals;
  for (const ShipAdvancement& row : levels) {
    // Every row up to the level counts, so a gap does not stop the sum as it does in
    // shipTypeStages.
    if (row.realJob != job || row.level > level) continue;
    const auto total = std::ranges::find(totals, row.singelAttr.name, &AttribBonus::name);
    if (total == totals.end()) {
      totals.push_back(row.singelAttr);
    } else {
      total->amount += row.singelAttr.amount;
    }
  }
  // The sort key is the name's position in kAdvancedAttributes; a name not listed there gets the
  // end position and sorts last.
  std::ranges::sort(totals, {},
                    [](const AttribBonus& total) { return std::ranges::find(kAdvancedAttributes, total.name); });
  return totals;
}

}  // namespace keel::data
