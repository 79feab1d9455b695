#include "data/text/placeholders.h"
#include "data/saturated.h"
#include "data/text/utf8.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "data/encoded.h"

namespace keel::data {
namespace {

const std::string& valueFor(std::string_view text, const std::vector<std::string>& values, std::size_t number) {
  if (number < 1 || number > values.size()) {
    throw DataError(fmt::format("\"{}\" needs value {}, but has {}", brief(text), number, values.size()));
  }
  return values[number - 1];
}

/// Adds a value to a text being filled, which stays within the size of a table file whatever the values.
std::string& append(std::string& filled, std::string_view piece) {
  if (filled.size() + piece.size() > kMostFilledBytes) {
    throw DataError(fmt::format("the text would come to more than {} bytes", kMostFilledBytes));
  }
  return filled.append(piece);
}

/// Adds a value to a text being filled, a "+" written before it giving way to its own sign: "+%s" of -5 reads "-5".
std::string& appendValue(std::string& filled, std::string_view value) {
  if (value.starts_with('-') && filled.ends_with('+')) filled.pop_back();
  return append(filled, value);
}

}  // namespace

std::string withSign(std::string written) { return written.starts_with('-') ? written : "+" + written; }

std::string withSign(std::int64_t number) { return withSign(std::to_string(number)); }

std::string numberText(double number) {
  // Most numbers are whole, and those are much quicker to write. This also keeps the sign off -0.
  if (std::abs(number) < 1e14 && number == std::trunc(number)) return std::to_string(static_cast<std::int64_t>(number));
  // Past what a whole-number field of 64 bits holds, infinity among them, a number is held at that field's end, and
  // what is not a number, such as an infinite factor times 0, is 0: a screen never writes "inf", "nan" or an exponent.
  if (std::isnan(number) || std::abs(number) >= kPlainNumbersBelow) {
    return std::to_string(saturatedRound<std::int64_t>(number));
  }
  // A fraction smaller than fourteen digits can show in as many places as a whole number has is as good as none.
  if (std::abs(number) < 1 / kPlainNumbersBelow) return "0";
  // A larger whole number in all its digits.
  if (number == std::trunc(number)) return fmt::format("{:.0f}", number);
  // A fraction to fourteen significant digits, in plain digits.
  const std::string scientific = fmt::format("{:.13e}", std::abs(number));
  const std::size_t mark = scientific.find('e');
  const int exponent = std::stoi(scientific.substr(mark + 1));
  std::string digits;
  for (const char c : scientific.substr(0, mark)) {
    if (c != '.') digits += c;
  }
  std::string text;
  if (exponent < 0) {
    text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else if (std::cmp_greater_equal(exponent + 1, digits.size())) {
    text = digits + std::string(static_cast<std::size_t>(exponent + 1) - digits.size(), '0');
  } else {
    text = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
           digits.substr(static_cast<std::size_t>(exponent + 1));
  }
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
  }
  return (number < 0 ? "-" : "") + text;
}

namespace {

/// A number times 10^`up` rounded to a whole number, then divided by 10^`places`, written in plain digits or held at
/// the end of a 64-bit whole number.
std::string roundedWithin(double number, int up, int places) {
  if (std::isnan(number)) return "0";
  const auto power = [](int exponent) {
    double power = 1;
    for (int place = 0; place < exponent; ++place) power *= 10;
    return power;
  };
  const double rounded = std::round(number * power(up)) / power(places);
  // Past 2^63 a double is as whole as it can be, and the value is held at the end of its type.
  if (!std::isfinite(rounded) || std::abs(rounded) >= kPlainNumbersBelow) {
    return std::to_string(saturatedRound<std::int64_t>(rounded));
  }
  return numberText(rounded);
}

}  // namespace

std::string roundedText(double number, int places) {
  places = std::clamp(places, 0, 6);
  return roundedWithin(number, places, places);
}

std::string percentText(double share, int places) {
  places = std::clamp(places, 0, 6);
  return roundedWithin(share, places + 2, places) + "%";
}

std::string fillPositional(std::string_view text, const std::vector<std::string>& values) {
  std::string filled;
  std::size_t used = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char form = text[i] == '%' && i + 1 < text.size() ? text[i + 1] : '\0';
    switch (form) {
      case 's': appendValue(filled, valueFor(text, values, ++used)); break;
      case 'd':
        appendValue(filled, fmt::format("{:.0f}", std::trunc(parseNumber(valueFor(text, values, ++used))) + 0.0));
        break;
      case '%': filled += '%'; break;
      default: filled += text[i]; continue;
    }
    ++i;
  }
  return filled;
}

std::string fillParam(std::string_view text, std::string_view value) { return replaceAll(text, "param", value); }

std::string fillDialog(std::string_view text, const std::vector<std::string>& values) {
  constexpr std::string_view kPlaceholder = "%param";
  std::string filled;
  std::string_view rest = text;
  for (std::size_t at = rest.find(kPlaceholder); at != std::string_view::npos; at = rest.find(kPlaceholder)) {
    filled += rest.substr(0, at);
    rest.remove_prefix(at + kPlaceholder.size());
    std::size_t number = 1;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (error == std::errc::result_out_of_range) refuseText(text, "a dialog text");
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    append(filled, valueFor(text, values, number));
  }
  return filled += rest;
}

std::string replaceAll(std::string_view text, std::string_view word, std::string_view replacement) {
  std::string replaced;
  for (std::size_t at = text.find(word); at != std::string_view::npos && !word.empty(); at = text.find(word)) {
    append(replaced.append(text.substr(0, at)), replacement);
    text.remove_prefix(at + word.size());
  }
  return replaced += text;
}

}  // namespace keel::data
