/*
 * Splits a training row's numbered columns into four slots, finds the row for a rank and ship
 * type, and gathers the bonuses a captain has earned. The gathering walks the ranks table, looks
 * up each rank's set and reads its slots; nothing is kept between calls.
 */
#include "data/captain/training.h"

namespace keel::data {
namespace {

const Listed listed{&Config_HeroTrain, &Config_HeroEquPolicy};

}  // namespace

std::array<TrainingSlot, 4> slotsOf(const TrainingSet& set) {
  return {{
      {set.type1, {set.equ1, set.num1}, set.price1, set.lv1, set.attribute1},
      {set.type2, {set.equ2, set.num2}, set.price2, set.lv2, set.attribute2},
      {set.type3, {set.equ3, set.num3}, set.price3, set.lv3, set.attribute3},
      {set.type4, {set.equ4, set.num4}, set.price4, set.lv4, set.attribute4},
  }};
}

const TrainingSet* trainingSetOf(const Rows<TrainingSet>& sets, const HeroRank& rank, int job) {
  const auto growth = growthOf(rank, job);
  return growth ? sets.find(growth->policy) : nullptr;
}

std::vector<AttribBonus> trainedBonuses(const Rows<TrainingSet>& sets, const Rows<HeroRank>& ranks, int job, int rank,
                                        const std::set<int>& done) {
  std::vector<AttribBonus> granted;
  // The ranks held are those of the table at or below the captain's, so a rank far past the table's costs nothing.
  for (const int below : ranks.keys()) {
    if (below < 1 || below > rank) continue;
    const TrainingSet* set = trainingSetOf(sets, ranks.at(below), job);
    if (set == nullptr) continue;
    const auto slots = slotsOf(*set);
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
      // Slots count from 1 in `done` but from 0 in the array. At rank 3 with `done` {2}, ranks 1
      // and 2 grant all four bonuses and rank 3 only `slots[1]`.
      if (below < rank || done.contains(static_cast<int>(slot) + 1)) granted.push_back(slots[slot].attribute);
    }
  }
  return granted;
}

}  // namespace keel::data
