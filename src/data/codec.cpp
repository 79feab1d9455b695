#include "data/codec.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "data/encoded.h"
#include "data/text/utf8.h"

namespace keel::data {
namespace {

[[noreturn, gnu::noinline]] void refuse(const char* fault) { throw DataError(fault); }

template <class Word>
Word wordAt(const char* at) {
  Word word = 0;
  std::memcpy(&word, at, sizeof word);
  return word;
}

/// Field names are so short that a call to memcmp would cost more than comparing them. They are compared a word at a
/// time, the last word perhaps overlapping the one before.
bool sameName(std::string_view one, std::string_view other) {
  const std::size_t size = one.size();
  if (size != other.size()) return false;
  const char* const a = one.data();
  const char* const b = other.data();
  if (size < 4) return std::ranges::equal(one, other, [](char x, char y) { return x == y; });
  if (size <= 8) {
    return wordAt<std::uint32_t>(a) == wordAt<std::uint32_t>(b) &&
           wordAt<std::uint32_t>(a + size - 4) == wordAt<std::uint32_t>(b + size - 4);
  }
  for (std::size_t at = 0; at + 8 < size; at += 8) {
    if (wordAt<std::uint64_t>(a + at) != wordAt<std::uint64_t>(b + at)) return false;
  }
  return wordAt<std::uint64_t>(a + size - 8) == wordAt<std::uint64_t>(b + size - 8);
}

}  // namespace

std::string Codec::entryName(const void*, std::size_t number) const { return fmt::format("entry {}", number); }

RecordCodec::RecordCodec(std::string_view names, std::vector<Field> fields, void (*check)(const void*))
    : fields_(std::move(fields)), check_(check) {
  const std::vector<std::string_view> parts = split(names, ',');
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    std::string_view name = parts[i];
    if (name.starts_with(' ')) name.remove_prefix(1);
    if (name.ends_with('_')) name.remove_suffix(1);
    fields_[i].name = name;
    required_[i] = !fields_[i].optional;
  }
}

Slot RecordCodec::member(void* value, std::string_view name, Progress& progress) const {
  // Files mostly keep the order of the struct, so that is tried first.
  const bool inOrder = progress.count < fields_.size() && sameName(fields_[progress.count].name, name);
  const std::size_t index = inOrder ? progress.count : indexOf(name);
  const Field& field = fields_[index];
  void* const place = static_cast<char*>(value) + field.offset;
  if (progress.seen[index]) {
    if (progress.repeats == Repeats::Refused) refuse("repeated field");
    field.codec->clear(place);
  }
  progress.seen[index] = true;
  return {place, field.codec};
}

void RecordCodec::close(void* value, const Progress& progress) const {
  if (const auto missing = required_ & ~progress.seen; missing.any()) {
    std::size_t index = 0;
    while (!missing[index]) ++index;
    throw DataError(fmt::format("{}: missing field", fields_[index].name));
  }
  if (check_) check_(value);
}

void RecordCodec::clear(void* value) const {
  for (const Field& field : fields_) field.codec->clear(static_cast<char*>(value) + field.offset);
}

void RecordCodec::write(const void* value, JsonWriter& out) const {
  out.beginRecord();
  for (const Field& field : fields_) writeField(field, value, out);
  out.endRecord();
}

void RecordCodec::writeRow(const void* value, bool draft, JsonWriter& out, bool withKey) const {
  if (!withKey && fields_.size() == 2 && fields_[0].name == "key" && fields_[1].name == "value") {
    return fields_[1].codec->write(static_cast<const char*>(value) + fields_[1].offset, out);
  }
  out.beginRecord();
  for (const Field& field : fields_) {
    if (withKey || field.name != "key") writeField(field, value, out);
  }
  if (draft) out.key("draft").boolean(true);
  out.endRecord();
}

std::vector<FieldView> RecordCodec::fieldsOf(const void* value) const {
  std::vector<FieldView> views;
  for (const Field& field : fields_) {
    views.push_back({field.name, static_cast<const char*>(value) + field.offset, field.codec});
  }
  return views;
}

[[gnu::noinline]] std::size_t RecordCodec::indexOf(std::string_view name) const {
  const auto field = std::ranges::find(fields_, name, &Field::name);
  if (field == fields_.end()) refuse("unknown field");
  return static_cast<std::size_t>(field - fields_.begin());
}

void RecordCodec::writeField(const Field& field, const void* record, JsonWriter& out) const {
  const void* value = static_cast<const char*>(record) + field.offset;
  if (!field.codec->absent(value)) field.codec->write(value, out.key(field.name));
}

namespace detail {

void refuseRange(std::int64_t number) { throw DataError(fmt::format("{} is out of range", number)); }

void refuseLength(std::size_t wanted) { throw DataError(fmt::format("the list must hold {} entries", wanted)); }

std::string_view checkedText(std::string_view text) {
  if (!isUtf8(text)) refuse("the text is not valid UTF-8");
  return text;
}

int numberKey(std::string_view name) { return parseInt(name); }

}  // namespace detail
}  // namespace keel::data
