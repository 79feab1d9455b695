#pragma once

// Small steps of the lookups over tables. A lookup without an answer returns nothing.

#include <algorithm>
#include <optional>
#include <ranges>
#include <vector>

namespace keel::data {

/// The n-th entry of a list, counted from 1, such as the price of the day's n-th purchase.
template <class List>
std::optional<std::ranges::range_value_t<List>> nthEntry(const List& list, int nth) {
  if (nth < 1 || nth > std::ssize(list)) return std::nullopt;
  return list[static_cast<std::size_t>(nth - 1)];
}

/// A column of a row that a lookup may not have found.
template <class Row, class Column>
std::optional<Column> columnOf(const Row* row, Column Row::*column) {
  if (!row) return std::nullopt;
  return row->*column;
}

/// A group of rows in ascending order of a column; equal ones keep their order.
template <class Row, class Column>
std::vector<const Row*> orderedBy(std::vector<const Row*> group, Column column) {
  std::ranges::stable_sort(group, {}, column);
  return group;
}

}  // namespace keel::data
