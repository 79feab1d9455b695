// The one reader of table files. It fills typed values as the parser goes, with no document in between.

#include <fmt/core.h>
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <charconv>

#include "data/encoded.h"
#include "data/text/utf8.h"

namespace keel::data {
namespace {

std::string_view describe(Token token) {
  switch (token) {
    case Token::Null: return "null";
    case Token::Boolean: return "true or false";
    case Token::Integer: return "a whole number";
    case Token::Real: return "a real number";
    case Token::Text: return "a text";
    case Token::List: return "a list";
    case Token::Record: return "a record";
  }
  return {};
}

/// A number that the parser has found well formed, if it is whole and within 64 bits.
[[gnu::always_inline]] inline bool wholeOf(std::string_view digits, std::int64_t& whole) {
  if (shortWhole(digits, whole)) return true;
  const char* const end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, whole);
  return stop == end && error == std::errc();
}

/// Whether a well-formed number is written as a whole one: digits alone, perhaps after "-".
bool wholeShaped(std::string_view digits) {
  if (digits.starts_with('-')) digits.remove_prefix(1);
  return !digits.empty() && std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= '9'; });
}

/// Receives the parser's events. Nesting cannot run deeper than the target's type, which bounds the parser's stack.
class Filler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Filler> {
 public:
  Filler(Slot target, Repeats repeats) : next_(target), repeats_(repeats) {}

  bool Null() {
    return fill(Token::Null, [](Slot) {});
  }
  bool Bool(bool flag) {
    return fill(Token::Boolean, [&](Slot slot) { slot.codec->setBoolean(slot.value, flag); });
  }
  bool RawNumber(const char* digits, rapidjson::SizeType length, bool) {
    const char* const end = digits + length;
    std::int64_t whole = 0;
    if (wholeOf({digits, length}, whole)) {
      if (!enter().codec->takeInteger(next_.value, whole)) refuse(Token::Integer);
      return advance();
    }
    // Digits alone past 64 bits: a field of real numbers takes them, and one of whole numbers finds them out of range.
    if (wholeShaped({digits, length})) {
      enter();
      const Slot slot = next_.codec->open(next_.value, Token::Real);
      if (!slot.codec) throw DataError(fmt::format("{} is out of range", brief({digits, length})));
      slot.codec->setReal(slot.value, parseNumber({digits, end}));
      return advance();
    }
    return fill(Token::Real, [&](Slot slot) { slot.codec->setReal(slot.value, parseNumber({digits, end})); });
  }
  bool String(const char* text, rapidjson::SizeType length, bool) {
    if (!enter().codec->takeText(next_.value, {text, length})) refuse(Token::Text);
    return advance();
  }
  bool StartObject() { return begin(Token::Record); }
  bool StartArray() { return begin(Token::List); }
  bool EndObject(rapidjson::SizeType) { return end(); }
  bool EndArray(rapidjson::SizeType) { return end(); }

  bool Key(const char* name, rapidjson::SizeType length, bool) {
    Level& level = levels_.back();
    level.member = {name, length};
    level.inside = true;
    next_ = level.slot.codec->member(level.slot.value, level.member, level.progress);
    return true;
  }

  /// Where the reader stands: "row 2: award: ".
  std::string place() const {
    std::string place;
    for (const Level& level : levels_) {
      if (!level.inside) continue;
      place +=
          level.list ? level.slot.codec->entryName(level.slot.value, level.progress.count + 1) : brief(level.member);
      place += ": ";
    }
    return place;
  }

 private:
  struct Level {
    Slot slot;
    bool list;
    bool inside = false;  ///< An entry or member is being read.
    std::string_view member;
    Progress progress;
  };

  /// The place of the value that begins: in a list, its next entry.
  [[gnu::always_inline]] const Slot& enter() {
    if (!levels_.empty() && levels_.back().list) {
      Level& level = levels_.back();
      level.inside = true;
      next_ = level.slot.codec->entry(level.slot.value, level.progress.count);
    }
    return next_;
  }

  [[gnu::always_inline]] Slot open(Token token) {
    enter();
    const Slot slot = next_.codec->open(next_.value, token);
    if (!slot.codec) refuse(token);
    return slot;
  }

  [[noreturn]] void refuse(Token token) const {
    throw DataError(fmt::format("expected {}, found {}", next_.codec->expected(), describe(token)));
  }

  template <class Set>
  bool fill(Token token, Set set) {
    set(open(token));
    return advance();
  }

  bool begin(Token token) {
    levels_.push_back({open(token), token == Token::List});
    levels_.back().progress.repeats = repeats_;
    return true;
  }

  bool end() {
    const Level& level = levels_.back();
    level.slot.codec->close(level.slot.value, level.progress);
    levels_.pop_back();
    return advance();
  }

  bool advance() {
    if (!levels_.empty()) {
      levels_.back().inside = false;
      ++levels_.back().progress.count;
    }
    return true;
  }

  std::vector<Level> levels_;
  Slot next_;
  Repeats repeats_;
};

}  // namespace

void readJson(std::string_view json, std::string_view source, Slot target, Repeats repeats) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // spreadsheet exports begin with one
  if (json.starts_with(kByteOrderMark)) json.remove_prefix(kByteOrderMark.size());
  // A file saved in another encoding is refused as such, rather than as the JSON that it does not seem to be.
  using namespace std::string_view_literals;
  for (const std::string_view mark : {"\xFF\xFE"sv, "\xFE\xFF"sv, "\0\0\xFE\xFF"sv}) {
    if (json.starts_with(mark)) {
      throw DataError(fmt::format("{}: the file begins with the mark of UTF-16 or UTF-32 text, and a table is UTF-8",
                                  shown(source)));
    }
  }
  if (const std::size_t nul = json.find('\0'); nul != std::string_view::npos) {
    throw DataError(fmt::format("{}: line {}: a NUL byte, which no UTF-8 text holds", shown(source),
                                std::ranges::count(json.substr(0, nul), '\n') + 1));
  }

  std::string buffer(json);
  rapidjson::InsituStringStream stream(buffer.data());
  Filler filler(target, repeats);
  try {
    rapidjson::ParseResult result =
        rapidjson::Reader().Parse<rapidjson::kParseInsituFlag | rapidjson::kParseNumbersAsStringsFlag>(stream, filler);
    if (result && stream.Tell() != json.size())
      result.Set(rapidjson::kParseErrorDocumentRootNotSingular, stream.Tell());
    if (result.IsError()) {
      const auto line = std::ranges::count(json.substr(0, result.Offset()), '\n') + 1;
      throw DataError(fmt::format("line {}: {}", line, rapidjson::GetParseError_En(result.Code())));
    }
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}: {}{}", shown(source), filler.place(), error.what()));
  }
}

}  // namespace keel::data
