#pragma once

// Counts, prices and incomes, which a row cannot hold below zero, nor, where a screen draws one in a room of so many
// figures, past what the room holds.

#include <string_view>

#include "data/table.h"

namespace keel::data {

/// Refuses a loaded table of rows in which a count, price or income is below zero, or past the room that its screen
/// draws it in, naming its file, row and field.
void refuseNegativeAmounts(const TableInfo& table, const void* loaded, std::string_view source);

}  // namespace keel::data
