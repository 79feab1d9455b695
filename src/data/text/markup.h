#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

}  // namespace keel::data
