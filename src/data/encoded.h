#pragma once

// Texts that hold numbers and lists, such as "137,2", and the tools to read them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/codec.h"

namespace keel::data {

/// The parts between the separators, empty ones included: "" is one empty part.
std::vector<std::string_view> split(std::string_view text, char separator);

/// Throws DataError: "2_1" is not type_id_count.
[[noreturn]] void refuseText(std::string_view text, std::string_view form);

/// Splits a text that must have `count` parts; `form` names them in the error.
std::vector<std::string_view> splitExactly(std::string_view text, char separator, std::size_t count,
                                           std::string_view form);

/// The whole text must be the number; anything else throws DataError.
int parseInt(std::string_view text);
std::int64_t parseInt64(std::string_view text);
double parseNumber(std::string_view text);

/// Reads a whole number of one to 18 digits, perhaps after "-", which cannot leave 64 bits, without the checks that
/// std::from_chars makes for longer ones; false for any other text, which the caller reads in full.
inline bool shortWhole(std::string_view text, std::int64_t& whole) {
  constexpr std::ptrdiff_t kSafeDigits = 18;
  const char* at = text.data();
  const char* const end = at + text.size();
  const bool negative = at != end && *at == '-';
  if (negative) ++at;
  if (at == end || end - at > kSafeDigits) return false;
  std::int64_t value = 0;
  do {
    const auto digit = static_cast<unsigned char>(*at - '0');
    if (digit > 9) return false;
    value = value * 10 + digit;
  } while (++at != end);
  whole = negative ? -value : value;
  return true;
}

/// A whole number that arithmetic over rows produced, as an int; one that does not fit throws DataError naming `what`.
int checkedInt(std::int64_t number, std::string_view what);
/// The nearest whole number to a computed amount; one that is not finite or does not fit throws DataError.
int roundedInt(double number, std::string_view what);
std::int64_t roundedInt64(double number, std::string_view what);

/// Reads `N` whole numbers joined by "_", none of them negative, into the members of a struct.
template <class Entry, std::size_t N = 2>
Entry parseCounts(std::string_view text, std::string_view form) {
  const auto parts = splitExactly(text, '_', N, form);
  std::array<int, N> counts{};
  for (std::size_t i = 0; i < N; ++i) {
    counts[i] = parseInt(parts[i]);
    if (counts[i] < 0) refuseText(text, form);
  }
  return std::apply([](auto... count) { return Entry{count...}; }, counts);
}

/// Reads each part of a joined list with `Parse`. "-1" is the empty list.
template <auto Parse, char Separator = ','>
auto parseList(std::string_view text) {
  std::vector<decltype(Parse(text))> list;
  if (text == "-1") return list;
  for (const std::string_view part : split(text, Separator)) list.push_back(Parse(part));
  return list;
}

/// A field that is stored as a text and read by `Parse` as its table loads, so that a malformed one is refused there.
/// It keeps both: `text()` is the stored form and `*field` the value. One that holds a list can be walked as it is.
template <auto Parse>
class Encoded {
 public:
  using Value = decltype(Parse(std::string_view()));

  Encoded() = default;
  explicit Encoded(std::string_view text) : text_(text), value_(Parse(text)) {}

  const std::string& text() const { return text_; }
  const Value& operator*() const { return value_; }
  const Value* operator->() const { return &value_; }

  auto begin() const { return value_.begin(); }
  auto end() const { return value_.end(); }
  std::size_t size() const { return value_.size(); }
  bool empty() const { return value_.empty(); }
  const auto& operator[](std::size_t index) const { return value_[index]; }

  bool operator==(const Encoded& other) const { return text_ == other.text_; }

 private:
  std::string text_;
  Value value_{};
};

template <auto Parse>
class CodecOf<Encoded<Parse>> final : public CodecFor<Token::Text> {
  using Value = Encoded<Parse>;
  std::string expected() const override { return "a text"; }
  void setText(void* value, std::string_view text) const override { detail::as<Value>(value) = Value(text); }
  void write(const void* value, JsonWriter& out) const override { out.text(detail::as<Value>(value).text()); }
};

using IntText = Encoded<parseInt>;                   ///< "40"
using Int64Text = Encoded<parseInt64>;               ///< "700000000"
using NumberText = Encoded<parseNumber>;             ///< "0.8"
using IntList = Encoded<parseList<parseInt>>;        ///< "137,2"
using IntTuple = Encoded<parseList<parseInt, '_'>>;  ///< "1005_1006"

/// Marks "none" in a number field.
inline constexpr int kNone = -1;

/// The ids of a stored list, without the -1 that stands for none or closes it.
std::vector<int> idsOf(const std::vector<int>& stored);

/// Whether a stored list names an id. {-1} names none.
bool listHolds(const std::vector<int>& list, int id);

/// Refuses a row whose field does not hold as many entries as it must.
void requireEntries(std::string_view field, std::size_t count, std::size_t wanted);

}  // namespace keel::data
