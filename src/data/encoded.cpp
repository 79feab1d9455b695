/*
 * Reads numbers and lists strictly out of stored texts and throws DataError for whatever does not
 * fit. The integer parsers, and parseNumber when its quick path declines, go through one template
 * that insists on using up the whole text. The splitting functions cut a text into views for those
 * parsers to read. The remaining helpers bring computed amounts into integer range and treat -1 in
 * a list as no id.
 */
#include "data/encoded.h"
#include "data/text/utf8.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

namespace keel::data {
namespace {

template <class Number>
Number parseWhole(std::string_view text, std::string_view form) {
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The range message is kept for texts that are whole numbers to the last character. An overlong
  // number with a tail, or a double out of range, gets the general refusal below.
  if (std::is_integral_v<Number> && error == std::errc::result_out_of_range && stop == end) {
    throw DataError(fmt::format("\"{}\" is a whole number out of range ({} to {})", brief(text),
                                std::numeric_limits<Number>::min(), std::numeric_limits<Number>::max()));
  }
  // Comparing stop with the end refuses "12a", where from_chars succeeds but halts at the letter.
  if (error != std::errc() || stop != end) refuseText(text, form);
  return number;
}

}  // namespace

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  // The parts are views into the caller's text, which must outlive them. What follows the last
  // separator is added after the loop, so "137," gives "137" and an empty part.
  for (std::size_t cut = text.find(separator); cut != std::string_view::npos; cut = text.find(separator)) {
    parts.push_back(text.substr(0, cut));
    text.remove_prefix(cut + 1);
  }
  parts.push_back(text);
  return parts;
}

void refuseText(std::string_view text, std::string_view form) {
  throw DataError(fmt::format("\"{}\" is not {}", brief(text), form));
}

std::vector<std::string_view> splitExactly(std::string_view text, char separator, std::size_t count,
                                           std::string_view form) {
  std::vector<std::string_view> parts = split(text, separator);
  // Only the number of parts is checked: "1__3" passes as three, and its empty middle is left to
  // the number parser to refuse.
  if (parts.size() != count) refuseText(text, form);
  return parts;
}

int parseInt(std::string_view text) { return parseWhole<int>(text, "a whole number"); }

std::int64_t parseInt64(std::string_view text) { return parseWhole<std::int64_t>(text, "a whole number"); }

double parseNumber(std::string_view text) {
  // Most are whole numbers of a few digits, which a double holds exactly, and which are read faster as such. "-0" is
  // not 0.
  if (text.size() <= 15 && !text.starts_with("-0")) {
    std::int64_t whole = 0;
    if (shortWhole(text, whole)) return static_cast<double>(whole);
  }
  const auto number = parseWhole<double>(text, "a number");
  // from_chars accepts "inf" and "nan" for a double, so they have to be turned away here.
  if (!std::isfinite(number)) refuseText(text, "a number");
  return number;
}

int checkedInt(std::int64_t number, std::string_view what) {
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
    throw DataError(fmt::format("{}: {} is out of range", what, number));
  }
  return static_cast<int>(number);
}

int roundedInt(double number, std::string_view what) {
  // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3. NaN fails both comparisons
  // below, so the negated test throws for it too.
  const double rounded = std::round(number);
  // Both bounds are exact as doubles, so every value between them converts.
  if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max())) {
    throw DataError(fmt::format("{}: {} is out of range", what, number));
  }
  return static_cast<int>(rounded);
}

std::int64_t roundedInt64(double number, std::string_view what) {
  constexpr double kPast = 9223372036854775808.0;  // 2^63, the first double past an int64
  const double rounded = std::round(number);
  // The lower bound is inclusive and the upper is not, because -2^63 fits an int64 and 2^63 does
  // not.
  if (!(rounded >= -kPast && rounded < kPast)) throw DataError(fmt::format("{}: {} is out of range", what, number));
  return static_cast<std::int64_t>(rounded);
}

std::vector<int> idsOf(const std::vector<int>& stored) {
  // Works on a copy, so the stored list keeps its -1 entries: {5, -1, 7} returns {5, 7}.
  std::vector<int> ids = stored;
  std::erase(ids, kNone);
  return ids;
}

// Without the first test, asking for -1 would match the marker itself.
bool listHolds(const std::vector<int>& list, int id) { return id != kNone && std::ranges::count(list, id) > 0; }

void requireEntries(std::string_view field, std::size_t count, std::size_t wanted) {
  if (count != wanted) throw DataError(fmt::format("{}: has {} entries, not {}", field, count, wanted));
}

}  // namespace keel::data
