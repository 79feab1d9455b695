#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/rows.h"

namespace keel::data {

/// A stretch of a marked-up text.
struct MarkupRun {
  std::string text;
  std::optional<std::uint32_t> rgb;  ///< 0xRRGGBB; none for the text's own colour.

  bool operator==(const MarkupRun&) const = default;
};

/// "#8cffe0" as 0xRRGGBB; anything else throws DataError.
std::uint32_t parseColour(std::string_view text);

/// Reads ColorMarkup: "_#A8410E,선장실_" is a coloured run. Every underscore cuts, and empty parts are dropped.
/// Placeholders are filled before this.
std::vector<MarkupRun> parseColorMarkup(std::string_view text);

/// Refuses a text of which ColorMarkup would drop a part: an underscore that neither opens nor closes a coloured run,
/// such as that of "a_b".
void requireColorMarkup(std::string_view text);

/// The same for a field of every row of a table that a screen reads as ColorMarkup, naming the row and the field.
template <class Row, class Key>
void requireColorMarkup(const Rows<Row, Key>& rows, std::string Row::*field, std::string_view name) {
  for (const Row& row : rows) {
    try {
      requireColorMarkup(row.*field);
    } catch (const DataError& error) {
      throw DataError(fmt::format("row {}: {}: {}", detail::keyShown(rows.keyOf(row)), name, error.what()));
    }
  }
}

}  // namespace keel::data
