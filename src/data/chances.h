#pragma once

// Weights count only relative to the others of their group. A negative one counts as none. Both functions take a list
// of entries, or a group of rows as `Rows::where` returns it.

#include <algorithm>
#include <vector>

#include "data/bands.h"

namespace keel::data {
namespace detail {

template <class Entry, class Weight>
double weightOf(const Entry& entry, Weight weight) {
  return std::max<double>(0, rowOf(entry).*weight);
}

}  // namespace detail

/// The chance of each entry, in the group's order; all 0 if none has any weight.
template <class Range, class Weight>
std::vector<double> chancesInGroup(const Range& group, Weight weight) {
  std::vector<double> chances;
  double total = 0;
  for (const auto& entry : group) total += chances.emplace_back(detail::weightOf(entry, weight));
  for (double& chance : chances) chance = total > 0 ? chance / total : 0;
  return chances;
}

/// The entry that a roll from [0, 1) draws; null if none has any weight.
template <class Range, class Weight>
detail::RowPointer<Range> drawFromGroup(const Range& group, Weight weight, double roll) {
  double total = 0;
  for (const auto& entry : group) total += detail::weightOf(entry, weight);

  detail::RowPointer<Range> drawn = nullptr;
  double passed = 0;
  for (const auto& entry : group) {
    const auto& row = detail::rowOf(entry);
    if (row.*weight <= 0) continue;
    drawn = &row;
    passed += row.*weight;
    if (roll * total < passed) break;
  }
  return drawn;
}

}  // namespace keel::data
