#pragma once

// How C++ types are read from JSON and written back. Row types need only KEEL_FIELDS, at the end of this file.

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "data/error.h"
#include "data/json_writer.h"

namespace keel::data {

enum class Token { Null, Boolean, Integer, Real, Text, List, Record };

class Codec;

/// A place for one value, and the codec that knows its type. Without a codec it is no place.
struct Slot {
  void* value = nullptr;
  const Codec* codec = nullptr;
};

inline constexpr std::size_t kMaxFields = 256;
/// The most characters of a plain text of a table: as many as a screen draws of one, twenty times the longest that
/// ships. An edition's rewritten texts are held to it too.
inline constexpr std::size_t kLongestText = 16384;

/// What a record does with a member that it has read already.
enum class Repeats {
  Refused,
  /// The later value replaces the earlier, as in a settings file that is a row of assignments.
  LastWins,
};

/// How far the reader has come in one list or record.
struct Progress {
  std::size_t count = 0;  ///< The entries or members begun before the present one.
  std::bitset<kMaxFields> seen;
  Repeats repeats = Repeats::Refused;
};

/// Fills values of one C++ type as the reader meets their JSON. What is refused throws DataError.
class Codec {
 public:
  /// What a value must be, for error messages: "a whole number".
  virtual std::string expected() const = 0;
  /// Where a value that begins with this token goes; no place if the type is wrong.
  virtual Slot open(void* value, Token token) const = 0;
  virtual void write(const void* value, JsonWriter& out) const = 0;
  /// Whether an optional field is left out.
  virtual bool absent(const void* /*value*/) const { return false; }

  virtual void setBoolean(void* /*value*/, bool /*flag*/) const {}
  virtual void setInteger(void* /*value*/, std::int64_t /*number*/) const {}
  virtual void setReal(void* /*value*/, double /*number*/) const {}
  virtual void setText(void* /*value*/, std::string_view /*text*/) const {}
  /// Opens the value for a text and sets it, the text checked to be UTF-8 first; false if the value takes no text. A
  /// codec may do both at once: every text of every row passes here.
  virtual bool takeText(void* value, std::string_view text) const;
  /// The same for a whole number.
  virtual bool takeInteger(void* value, std::int64_t number) const;
  virtual Slot entry(void* /*value*/, std::size_t /*index*/) const { return {}; }
  virtual Slot member(void* /*value*/, std::string_view /*name*/, Progress& /*progress*/) const { return {}; }
  virtual void close(void* /*value*/, const Progress& /*progress*/) const {}
  /// Empties what a second reading would add to rather than replace: lists, maps and optional fields.
  virtual void clear(void* /*value*/) const {}
  /// What an error message calls the entry of a list that is being read, counted from 1.
  virtual std::string entryName(const void* value, std::size_t number) const;

 protected:
  ~Codec() = default;
};

/// A codec whose values all begin with the same token.
template <Token Kind>
class CodecFor : public Codec {
 public:
  Slot open(void* value, Token token) const final { return token == Kind ? Slot{value, this} : Slot{}; }

 protected:
  ~CodecFor() = default;
};

template <class T>
const Codec& codecOf();

/// A field of a record whose type is not known to the code that looks at it.
struct FieldView {
  std::string_view name;
  const void* value;
  const Codec* codec;

  /// Its value if it is a `T`, or null.
  template <class T>
  const T* as() const {
    return codec == &codecOf<T>() ? static_cast<const T*>(value) : nullptr;
  }
};

/// The codec of a struct, made by KEEL_FIELDS.
class RecordCodec final : public CodecFor<Token::Record> {
 public:
  struct Field {
    std::size_t offset;
    const Codec* codec;
    bool optional;
    std::string_view name = {};
  };

  RecordCodec(std::string_view names, std::vector<Field> fields, void (*check)(const void*));

  std::string expected() const override { return "a record"; }
  Slot member(void* value, std::string_view name, Progress& progress) const override {
    return memberOf(value, name, progress);
  }
  /// The same, for a reader that knows the codec to be a record's: every member of every row passes here.
  [[gnu::always_inline]] Slot memberOf(void* value, std::string_view name, Progress& progress) const {
    // Files mostly keep the order of the struct, so that is tried first.
    const std::size_t next = progress.count;
    const std::size_t index = next < count_ && sameName(fields_[next].name, name) ? next : indexOf(name);
    const Field& field = fields_[index];
    if (progress.seen[index]) [[unlikely]]
      return repeated(value, index, progress);
    progress.seen[index] = true;
    return {static_cast<char*>(value) + field.offset, field.codec};
  }
  void close(void* value, const Progress& progress) const override;
  void clear(void* value) const override;
  void write(const void* value, JsonWriter& out) const override;
  /// Writes a row of a table, whose key stands before it. See Table for the fields `key` and `value`.
  /// A row as a table prints it: without its field `key`, which names it, unless `withKey`.
  void writeRow(const void* value, bool draft, JsonWriter& out, bool withKey = false) const;
  std::vector<FieldView> fieldsOf(const void* value) const;

 private:
  /// Field names are so short that a call to memcmp would cost more than comparing them. They are compared a word at
  /// a time, the last word perhaps overlapping the one before.
  [[gnu::always_inline]] static bool sameName(std::string_view one, std::string_view other) {
    const std::size_t size = one.size();
    if (size != other.size()) return false;
    const char* const a = one.data();
    const char* const b = other.data();
    if (size < 4) {
      for (std::size_t at = 0; at < size; ++at) {
        if (a[at] != b[at]) return false;
      }
      return true;
    }
    if (size <= 8)
      return wordAt<std::uint32_t>(a) == wordAt<std::uint32_t>(b) &&
             wordAt<std::uint32_t>(a + size - 4) == wordAt<std::uint32_t>(b + size - 4);
    for (std::size_t at = 0; at + 8 < size; at += 8) {
      if (wordAt<std::uint64_t>(a + at) != wordAt<std::uint64_t>(b + at)) return false;
    }
    return wordAt<std::uint64_t>(a + size - 8) == wordAt<std::uint64_t>(b + size - 8);
  }
  template <class Word>
  static Word wordAt(const char* at) {
    Word word = 0;
    std::memcpy(&word, at, sizeof word);
    return word;
  }
  std::size_t indexOf(std::string_view name) const;
  /// A member met a second time: refused, or read again.
  Slot repeated(void* value, std::size_t index, const Progress& progress) const;
  void writeField(const Field& field, const void* record, JsonWriter& out) const;

  std::vector<Field> fields_;
  std::size_t count_;  ///< Of fields_.
  std::bitset<kMaxFields> required_;
  void (*check_)(const void*);
};

/// Specialised for every type that a table may hold.
template <class T>
class CodecOf;

template <class T>
concept Record = requires {
  recordCodec(std::type_identity<T>{});
};

template <class T>
const Codec& codecOf() {
  if constexpr (Record<T>) {
    return recordCodec(std::type_identity<T>{});
  } else {
    static constexpr CodecOf<T> kCodec{};
    return kCodec;
  }
}

template <class T>
Slot slotOf(T& value) {
  return {&value, &codecOf<T>()};
}

template <class T>
void writeJson(const T& value, JsonWriter& out) {
  codecOf<T>().write(&value, out);
}

/// Fills a slot from JSON. An error names `source`, then the row and the field.
void readJson(std::string_view json, std::string_view source, Slot target, Repeats repeats = Repeats::Refused);

template <class T>
T readJson(std::string_view json, std::string_view source, Repeats repeats = Repeats::Refused) {
  T value{};
  readJson(json, source, slotOf(value), repeats);
  return value;
}

namespace detail {

template <class T>
T& as(void* value) {
  return *static_cast<T*>(value);
}

template <class T>
const T& as(const void* value) {
  return *static_cast<const T*>(value);
}

[[noreturn]] void refuseRange(std::int64_t number);
[[noreturn]] void refuseMember(std::int64_t number, std::span<const std::int64_t> members);
[[noreturn]] void refuseLength(std::size_t wanted);
int numberKey(std::string_view name);
std::string_view checkedText(std::string_view text);
/// The same for a plain text, which a screen may show as it stands: it must be drawn whole, so it holds no NUL, past
/// which nothing would be drawn, and no more than kLongestText characters.
std::string_view checkedPlainText(std::string_view text);

template <class List>
void writeList(const List& list, JsonWriter& out) {
  out.beginList();
  for (const auto& entry : list) writeJson(entry, out);
  out.endList();
}

template <class T>
inline constexpr bool kOptional = false;
template <class T>
inline constexpr bool kOptional<std::optional<T>> = true;

template <class Type, class... Members>
RecordCodec describe(const Type& probe, std::string_view names, const Members&... members) {
  static_assert(sizeof...(members) <= kMaxFields);
  void (*check)(const void*) = nullptr;
  if constexpr (requires { probe.check(); }) check = [](const void* value) { as<Type>(value).check(); };
  [[maybe_unused]] const auto* start = reinterpret_cast<const char*>(&probe);
  return {names,
          {{static_cast<std::size_t>(reinterpret_cast<const char*>(&members) - start), &codecOf<Members>(),
            kOptional<Members>}...},
          check};
}

}  // namespace detail

template <>
class CodecOf<bool> final : public CodecFor<Token::Boolean> {
  std::string expected() const override { return "true or false"; }
  void setBoolean(void* value, bool flag) const override { detail::as<bool>(value) = flag; }
  void write(const void* value, JsonWriter& out) const override { out.boolean(detail::as<bool>(value)); }
};

/// An enumeration whose fields mean nothing past its members names them, by a function `membersOf(T)`, found beside it,
/// that returns them in an array: such a field refuses any other number. One that does not takes any number of its
/// type, which a screen shows as it shows an unnamed member.
template <class T>
concept ListedEnum = std::is_enum_v<T> && requires(T value) {
  membersOf(value);
};

/// Whole numbers, and enumerations stored as their numbers.
template <class T>
requires std::is_integral_v<T> || std::is_enum_v<T>
class CodecOf<T> final : public CodecFor<Token::Integer> {
  std::string expected() const override { return "a whole number"; }
  void setInteger(void* value, std::int64_t number) const override {
    const T narrowed = static_cast<T>(number);
    if (static_cast<std::int64_t>(narrowed) != number) detail::refuseRange(number);
    if constexpr (ListedEnum<T>) {
      constexpr auto members = membersOf(T{});
      if (std::find(members.begin(), members.end(), narrowed) == members.end()) {
        std::array<std::int64_t, members.size()> numbers{};
        for (std::size_t at = 0; at < members.size(); ++at) numbers[at] = static_cast<std::int64_t>(members[at]);
        detail::refuseMember(number, numbers);
      }
    }
    detail::as<T>(value) = narrowed;
  }
  bool takeInteger(void* value, std::int64_t number) const override {
    setInteger(value, number);
    return true;
  }
  void write(const void* value, JsonWriter& out) const override {
    out.integer(static_cast<std::int64_t>(detail::as<T>(value)));
  }
};

template <>
class CodecOf<double> final : public Codec {
  std::string expected() const override { return "a number"; }
  Slot open(void* value, Token token) const override {
    return token == Token::Integer || token == Token::Real ? Slot{value, this} : Slot{};
  }
  void setInteger(void* value, std::int64_t number) const override { setReal(value, static_cast<double>(number)); }
  void setReal(void* value, double number) const override { detail::as<double>(value) = number; }
  void write(const void* value, JsonWriter& out) const override { out.exactNumber(detail::as<double>(value)); }
};

template <>
class CodecOf<std::string> final : public CodecFor<Token::Text> {
  std::string expected() const override { return "a text"; }
  void setText(void* value, std::string_view text) const override {
    detail::as<std::string>(value) = std::string(text);
  }
  bool takeText(void* value, std::string_view text) const override {
    detail::as<std::string>(value) = std::string(detail::checkedPlainText(text));
    return true;
  }
  void write(const void* value, JsonWriter& out) const override { out.text(detail::as<std::string>(value)); }
};

/// A field that a row may leave out.
template <class T>
class CodecOf<std::optional<T>> final : public Codec {
  using Value = std::optional<T>;
  std::string expected() const override { return codecOf<T>().expected(); }
  Slot open(void* value, Token token) const override {
    return codecOf<T>().open(&(detail::as<Value>(value) = T{}).value(), token);
  }
  bool absent(const void* value) const override { return !detail::as<Value>(value); }
  void clear(void* value) const override { detail::as<Value>(value).reset(); }
  void write(const void* value, JsonWriter& out) const override {
    absent(value) ? out.null() : writeJson(*detail::as<Value>(value), out);
  }
};

/// A value of several forms, told apart by their JSON types; the first that fits is taken.
template <class... Forms>
class CodecOf<std::variant<Forms...>> final : public Codec {
  using Value = std::variant<Forms...>;
  std::string expected() const override {
    std::string forms;
    ((forms += (forms.empty() ? "" : " or ") + codecOf<Forms>().expected()), ...);
    return forms;
  }
  Slot open(void* value, Token token) const override {
    Slot slot;
    const auto takes = [&](auto& form) { return (slot = slotOf(form).codec->open(&form, token)).codec != nullptr; };
    return (takes(std::get<Forms>(detail::as<Value>(value) = Forms{})) || ...) ? slot : Slot{};
  }
  void write(const void* value, JsonWriter& out) const override {
    std::visit([&](const auto& form) { writeJson(form, out); }, detail::as<Value>(value));
  }
};

template <class T>
class CodecOf<std::vector<T>> final : public CodecFor<Token::List> {
  using Value = std::vector<T>;
  std::string expected() const override { return "a list"; }
  Slot entry(void* value, std::size_t) const override { return slotOf(detail::as<Value>(value).emplace_back()); }
  void clear(void* value) const override { detail::as<Value>(value).clear(); }
  void write(const void* value, JsonWriter& out) const override { detail::writeList(detail::as<Value>(value), out); }
};

/// A list of a fixed length.
template <class T, std::size_t N>
class CodecOf<std::array<T, N>> final : public CodecFor<Token::List> {
  using Value = std::array<T, N>;
  std::string expected() const override { return "a list"; }
  Slot entry(void* value, std::size_t index) const override {
    if (index >= N) detail::refuseLength(N);
    return slotOf(detail::as<Value>(value)[index]);
  }
  void close(void*, const Progress& progress) const override {
    if (progress.count != N) detail::refuseLength(N);
  }
  void clear(void* value) const override {
    for (T& entry : detail::as<Value>(value)) codecOf<T>().clear(&entry);
  }
  void write(const void* value, JsonWriter& out) const override { detail::writeList(detail::as<Value>(value), out); }
};

/// A JSON object whose member names are the keys: texts, or whole numbers written as texts.
template <class K, class T, class Order>
class CodecOf<std::map<K, T, Order>> final : public CodecFor<Token::Record> {
  using Value = std::map<K, T, Order>;
  static K keyOf(std::string_view name) {
    if constexpr (std::is_same_v<K, int>) {
      return detail::numberKey(name);
    } else {
      return K(detail::checkedText(name));
    }
  }
  std::string expected() const override { return "a record"; }
  Slot member(void* value, std::string_view name, Progress&) const override {
    const auto [place, added] = detail::as<Value>(value).try_emplace(keyOf(name));
    if (!added) throw DataError("repeated key");
    return slotOf(place->second);
  }
  void clear(void* value) const override { detail::as<Value>(value).clear(); }
  void write(const void* value, JsonWriter& out) const override {
    out.beginRecord();
    for (const auto& [key, member] : detail::as<Value>(value)) {
      if constexpr (std::is_same_v<K, int>) {
        writeJson(member, out.key(std::to_string(key)));
      } else {
        writeJson(member, out.key(key));
      }
    }
    out.endRecord();
  }
};

}  // namespace keel::data

/// Makes a struct readable and writable: KEEL_FIELDS(City, id, name), after the struct and in its namespace.
///
/// Every field is required unless it is a std::optional, and inherited fields may be named. A trailing underscore is
/// not part of the stored name, so `default_` reads "default". If the struct has a `void check() const`, the reader
/// calls it on each complete record; it refuses one by throwing DataError("field: what is wrong").
#define KEEL_FIELDS(Type, ...)                                                                       \
  inline const ::keel::data::RecordCodec& recordCodec(std::type_identity<Type>) {                    \
    struct Probe : Type {                                                                            \
      auto describeFields() const {                                                                  \
        return ::keel::data::detail::describe<Type>(*this, #__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
      }                                                                                              \
    };                                                                                               \
    static const ::keel::data::RecordCodec kCodec = Probe{}.describeFields();                        \
    return kCodec;                                                                                   \
  }                                                                                                  \
  static_assert(true)
