/*
 * Checks the gate table against what a gate's page can hold, and walks the gates as a ladder to
 * find one by place or to total a sweep. The sweep reaches each gate through the same lookup by
 * place, so both follow the order in which the rows iterate.
 */
#include "data/world/fortress_gates.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/saturated.h"

namespace keel::data {
namespace {

const Listed listed{&Config_stronghold};

}  // namespace

void checkFortressGates(Rows<FortressGate>& gates, Tables&) {
  for (const FortressGate& gate : gates) {
    if (gate.enemies.size() > kFortressEnemies) {
      throw DataError(fmt::format("row {}: enemies: {} captains, where a gate's page has {} heads", gates.keyOf(gate),
                                  gate.enemies.size(), kFortressEnemies));
    }
    // Pairs each list with its column name, so that one check serves both and the error names the
    // right column.
    for (const auto& [field, rewards] : {std::pair{"firstReward", &gate.firstReward}, {"reward", &gate.reward}}) {
      if ((*rewards)->size() > kFortressRewards) {
        throw DataError(fmt::format("row {}: {}: {} rewards, where a gate's page has {} slots", gates.keyOf(gate),
                                    field, (*rewards)->size(), kFortressRewards));
      }
    }
  }
}

std::string fortressGateHeading(int number) { return "제" + std::to_string(number) + "관문"; }

std::string fortressGateNumber(int number) { return std::to_string(number) + "관문"; }

const FortressGate* fortressGateAt(const Rows<FortressGate>& gates, int place) {
  if (place < 0) return nullptr;
  for (const FortressGate& gate : gates) {
    // Counts `place` down to 0 instead of using it as a key, so gaps in the gate numbers do not
    // matter.
    if (place-- == 0) return &gate;
  }
  return nullptr;
}

std::vector<Reward> fortressSweep(const Rows<FortressGate>& gates, int broken, bool doubled) {
  std::vector<Reward> paid;
  for (int place = 0; place < broken; ++place) {
    const FortressGate* gate = fortressGateAt(gates, place);
    // A `broken` larger than the ladder pays for the gates that exist and stops.
    if (!gate) break;
    for (Reward reward : *gate->reward) {
      // `reward` is a copy, so doubling leaves the table's row as it was. Two gates paying 3 and 4
      // of one item come to 6 + 8 = 14.
      if (doubled) reward.count = saturatedSum(reward.count, reward.count);
      const auto same = std::ranges::find_if(
          paid, [&](const Reward& each) { return each.type == reward.type && each.id == reward.id; });
      if (same == paid.end()) {
        paid.push_back(reward);
      } else {
        same->count = saturatedSum(same->count, reward.count);
      }
    }
  }
  return paid;
}

}  // namespace keel::data
