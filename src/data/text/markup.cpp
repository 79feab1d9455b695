/*
 * Cuts a text at its underscores and tells coloured parts from plain ones by the prefix that
 * colourOf recognises. parseColorMarkup turns the parts into runs and refuses nothing;
 * requireColorMarkup makes the same cuts but only judges them.
 */
#include "data/text/markup.h"

#include <fmt/core.h>

#include <charconv>

#include "data/encoded.h"
#include "data/text/utf8.h"

namespace keel::data {
namespace {

constexpr std::size_t kColourPrefix = 8;  // "#A8410E,"

std::optional<std::uint32_t> hexColour(std::string_view text) {
  if (text.size() != kColourPrefix - 1 || text.front() != '#') return std::nullopt;
  std::uint32_t rgb = 0;
  const char* const end = text.data() + text.size();
  // from_chars stops at the first character that is no hex digit, so "#12G456" ends early and is
  // refused. The size test leaves six digits, which always fit 32 bits.
  if (std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) return std::nullopt;
  return rgb;
}

std::optional<std::uint32_t> colourOf(std::string_view part) {
  if (part.size() < kColourPrefix || part[kColourPrefix - 1] != ',') return std::nullopt;
  return hexColour(part.substr(0, kColourPrefix - 1));
}

}  // namespace

std::uint32_t parseColour(std::string_view text) {
  const std::optional<std::uint32_t> rgb = hexColour(text);
  if (!rgb) refuseText(text, "#rrggbb");
  return *rgb;
}

std::vector<MarkupRun> parseColorMarkup(std::string_view text) {
  std::vector<MarkupRun> runs;
  for (std::string_view part : split(text, '_')) {
    const std::optional<std::uint32_t> rgb = colourOf(part);
    if (rgb) part.remove_prefix(kColourPrefix);
    if (!part.empty()) runs.push_back({std::string(part), rgb});
  }
  return runs;
}

void requireColorMarkup(std::string_view text) {
  // Each underscore stands between two parts: it opens the coloured run after it or closes the one before it.
  const std::vector<std::string_view> parts = split(text, '_');
  // "a_b" gives "a" and "b", neither coloured, and is refused. "_#A8410E,x_" gives "", "#A8410E,x"
  // and "", where each neighbouring pair includes the coloured part.
  for (std::size_t at = 1; at < parts.size(); ++at) {
    if (!colourOf(parts[at - 1]) && !colourOf(parts[at])) {
      throw DataError(
          fmt::format("\"{}\": an underscore stands outside a coloured run (\"_#rrggbb,words_\"), so the "
                      "screen would drop it",
                      brief(text)));
    }
  }
}

}  // namespace keel::data
