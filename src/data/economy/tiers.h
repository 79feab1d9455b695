#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "data/bands.h"

namespace keel::data {

/// The rows whose threshold an amount has reached: a higher tier leaves every lower one claimable.
/// Takes a table's rows, or a group of them as `Rows::where` returns it.
template <class Range, class Threshold>
std::vector<detail::RowPointer<Range>> tiersReached(const Range& rows, Threshold threshold, std::int64_t amount) {
  std::vector<detail::RowPointer<Range>> reached;
  for (const auto& entry : rows) {
    const auto& row = detail::rowOf(entry);
    if (std::invoke(threshold, row) <= amount) reached.push_back(&row);
  }
  return reached;
}

}  // namespace keel::data
