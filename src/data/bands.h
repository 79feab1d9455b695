#pragma once

// Lookups that many tables share: the band that holds a rank or level, the rows that a gate lets through, and the tiers
// that an amount reaches. Each takes a table's rows, or a group of them as `Rows::where` returns it, in key order.

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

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

/// The last bound of a ranking whose last band takes in every worse rank. In other rankings it is a bound like any.
inline constexpr int kEveryWorseRank = 999999;

/// The ranks of a band as its row shows them: "3" for a band of one rank, "11~30" for more.
inline std::string rankSpanText(int first, int last) {
  return first == last ? std::to_string(first) : std::to_string(first) + "~" + std::to_string(last);
}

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

/// All the rows that share that gate.
template <class Range, class Gate>
std::vector<detail::RowPointer<Range>> gatedSet(const Range& rows, Gate gate, std::int64_t value) {
  std::vector<detail::RowPointer<Range>> set;
  const auto first = gatedRow(rows, gate, value);
  for (const auto& entry : rows) {
    const auto& row = detail::rowOf(entry);
    if (first && row.*gate == first->*gate) set.push_back(&row);
  }
  return set;
}

/// The rows whose threshold an amount has reached: a higher tier leaves every lower one claimable.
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
