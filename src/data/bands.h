#pragma once

// Lookups that many tables share: the band that holds a rank or level, and the row that a gate lets through.
// Each takes a table's rows, or a group of them as `Rows::where` returns it, in key order.

#include <cstdint>
#include <type_traits>

namespace keel::data {
namespace detail {

template <class Entry>
const auto& rowOf(const Entry& entry) {
  if constexpr (std::is_pointer_v<Entry>) {
    return *entry;
  } else {
    return entry;
  }
}

template <class Range>
using RowPointer = decltype(&rowOf(*std::declval<const Range&>().begin()));

}  // namespace detail

/// The row whose two bounds, both included, hold the value; an upper bound of `openEnd` is no limit.
template <class Range, class Bound>
detail::RowPointer<Range> bandOf(const Range& rows, Bound lower, Bound upper, std::int64_t value, int openEnd = -1) {
  for (const auto& entry : rows) {
    const auto& row = detail::rowOf(entry);
    if (row.*lower <= value && (value <= row.*upper || row.*upper == openEnd)) return &row;
  }
  return nullptr;
}

/// The band of a rank, where each band runs from the rank after the previous row's up to its own.
template <class Range, class Bound>
detail::RowPointer<Range> bandUpTo(const Range& rows, Bound upper, std::int64_t rank, int openEnd = -1) {
  if (rank < 1) return nullptr;
  for (const auto& entry : rows) {
    const auto& row = detail::rowOf(entry);
    if (rank <= row.*upper || row.*upper == openEnd) return &row;
  }
  return nullptr;
}

/// The first of the rows with the greatest gate that the value has reached.
template <class Range, class Gate>
detail::RowPointer<Range> gatedRow(const Range& rows, Gate gate, std::int64_t value) {
  detail::RowPointer<Range> best = nullptr;
  for (const auto& entry : rows) {
    const auto& row = detail::rowOf(entry);
    if (row.*gate <= value && (!best || row.*gate > best->*gate)) best = &row;
  }
  return best;
}

}  // namespace keel::data
