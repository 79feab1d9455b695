#pragma once

#include <vector>

#include "support/fixtures.h"

namespace keel::test {

using Ids = std::vector<int>;

/// The id of a row that a lookup found; -1 if it found none.
template <class Row>
int rowId(const Row* row) {
  return row ? row->id : -1;
}

template <class Row>
Ids rowIds(const std::vector<const Row*>& rows) {
  Ids ids;
  for (const Row* row : rows) ids.push_back(row->id);
  return ids;
}

/// Why a table's file is refused once a text in it is replaced; "" if it still loads.
template <class Value>
std::string refusalAfterEdit(const data::TableOf<Value>& table, std::string_view text, std::string_view replacement) {
  std::string json = shippedTables().readFile(table);
  json.replace(json.find(text), text.size(), replacement);
  return errorOf([&] { table.parse(json, "file"); });
}

}  // namespace keel::test
