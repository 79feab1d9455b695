// The one reader of table files. It fills typed values as the parser goes, with no document in between.

#include <fmt/core.h>
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/codec.h"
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

/// Receives the parser's events. Nesting cannot run deeper than the target's type, which bounds the parser's stack.
class Filler {
 public:
  explicit Filler(Slot target) : next_(target) {}

  bool Null() {
    return fill(Token::Null, [](Slot) {});
  }
  bool Bool(bool flag) {
    return fill(Token::Boolean, [&](Slot slot) { slot.codec->setBoolean(slot.value, flag); });
  }
  bool Int(int number) { return Int64(number); }
  bool Uint(unsigned number) { return Int64(number); }
  bool Int64(std::int64_t number) {
    return fill(Token::Integer, [&](Slot slot) { slot.codec->setInteger(slot.value, number); });
  }
  bool Uint64(std::uint64_t number) {
    const bool fits = number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    return fits ? Int64(static_cast<std::int64_t>(number)) : Double(static_cast<double>(number));
  }
  bool Double(double number) {
    return fill(Token::Real, [&](Slot slot) {
      if (!std::isfinite(number)) throw DataError("the number is out of range");
      slot.codec->setReal(slot.value, number);
    });
  }
  bool RawNumber(const char*, rapidjson::SizeType, bool) { return false; }
  bool String(const char* text, rapidjson::SizeType length, bool) {
    return fill(Token::Text, [&](Slot slot) { slot.codec->setText(slot.value, checked({text, length})); });
  }
  bool StartObject() { return begin(Token::Record); }
  bool StartArray() { return begin(Token::List); }
  bool EndObject(rapidjson::SizeType) { return end(); }
  bool EndArray(rapidjson::SizeType) { return end(); }

  bool Key(const char* name, rapidjson::SizeType length, bool) {
    Level& level = levels_.back();
    level.member = checked({name, length});
    level.inside = true;
    next_ = level.slot.codec->member(level.slot.value, level.member, level.progress);
    return true;
  }

  /// Where the reader stands: "row 2: award: ".
  std::string place() const {
    std::string place;
    for (const Level& level : levels_) {
      if (!level.inside) continue;
      place += level.list ? level.slot.codec->entryName(level.slot.value, level.progress.count + 1) : level.member;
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

  static std::string_view checked(std::string_view text) {
    if (!isUtf8(text)) throw DataError("the text is not valid UTF-8");
    return text;
  }

  Slot open(Token token) {
    if (!levels_.empty() && levels_.back().list) {
      Level& level = levels_.back();
      level.inside = true;
      next_ = level.slot.codec->entry(level.slot.value, level.progress.count);
    }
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
};

}  // namespace

void readJson(std::string_view json, std::string_view source, Slot target) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // spreadsheet exports begin with one
  if (json.starts_with(kByteOrderMark)) json.remove_prefix(kByteOrderMark.size());

  std::string buffer(json);
  rapidjson::InsituStringStream stream(buffer.data());
  Filler filler(target);
  try {
    rapidjson::ParseResult result =
        rapidjson::Reader().Parse<rapidjson::kParseInsituFlag | rapidjson::kParseFullPrecisionFlag>(stream, filler);
    if (result && stream.Tell() != json.size())
      result.Set(rapidjson::kParseErrorDocumentRootNotSingular, stream.Tell());
    if (result.IsError()) {
      const auto line = std::ranges::count(json.substr(0, result.Offset()), '\n') + 1;
      throw DataError(fmt::format("line {}: {}", line, rapidjson::GetParseError_En(result.Code())));
    }
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}: {}{}", source, filler.place(), error.what()));
  }
}

}  // namespace keel::data
