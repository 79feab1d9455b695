/*
 * Holds the shared part of the codecs: taking texts and whole numbers, reading and writing
 * records, and the checks that throw DataError. A record is read member by member, each marked in
 * the caller's Progress, and then closed, which looks for missing fields before the struct's own
 * check runs. The codecs keep nothing about the value being read.
 */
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

}  // namespace

bool Codec::takeText(void* value, std::string_view text) const {
  const Slot slot = open(value, Token::Text);
  if (!slot.codec) return false;
  // The slot may differ from `value` and this codec: an optional opens the value inside it, and a
  // variant the form that fits. Setting must therefore go through the slot.
  slot.codec->setText(slot.value, detail::checkedText(text));
  return true;
}

bool Codec::takeInteger(void* value, std::int64_t number) const {
  const Slot slot = open(value, Token::Integer);
  if (!slot.codec) return false;
  slot.codec->setInteger(slot.value, number);
  return true;
}

std::string Codec::entryName(const void*, std::size_t number) const { return fmt::format("entry {}", number); }

RecordCodec::RecordCodec(std::string_view names, std::vector<Field> fields, void (*check)(const void*))
    : fields_(std::move(fields)), count_(fields_.size()), check_(check) {
  // The names are the macro's arguments as one text, in the order of the fields. "id, default_"
  // splits into "id" and " default_", and the second is trimmed to "default". The stored names are
  // views, so that text must outlive the codec.
  const std::vector<std::string_view> parts = split(names, ',');
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    std::string_view name = parts[i];
    if (name.starts_with(' ')) name.remove_prefix(1);
    if (name.ends_with('_')) name.remove_suffix(1);
    fields_[i].name = name;
    required_[i] = !fields_[i].optional;
  }
}

Slot RecordCodec::repeated(void* value, std::size_t index, const Progress& progress) const {
  if (progress.repeats == Repeats::Refused) refuse("repeated field");
  const Field& field = fields_[index];
  void* const place = static_cast<char*>(value) + field.offset;
  // Lists append as they are read, so without this [1, 2] followed by [3] would end as [1, 2, 3]
  // instead of [3].
  field.codec->clear(place);
  return {place, field.codec};
}

void RecordCodec::close(void* value, const Progress& progress) const {
  // Bits are required but not seen; `any` guarantees that the search below stops at a field, the
  // first one missing in struct order.
  if (const auto missing = required_ & ~progress.seen; missing.any()) {
    std::size_t index = 0;
    while (!missing[index]) ++index;
    throw DataError(fmt::format("{}: missing field", fields_[index].name));
  }
  // Runs last, so the struct's check can rely on every required field having been read.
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
  // A row of just a key and a value prints as the bare value: 7 rather than a record holding 7.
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
  // Reached when a member is not the next one in struct order, so files may order their members
  // freely at the cost of this search.
  const auto field = std::ranges::find(fields_, name, &Field::name);
  if (field == fields_.end()) refuse("unknown field");
  return static_cast<std::size_t>(field - fields_.begin());
}

void RecordCodec::writeField(const Field& field, const void* record, JsonWriter& out) const {
  const void* value = static_cast<const char*>(record) + field.offset;
  // Absence is tested before the key is written, since a key must be followed by a value.
  if (!field.codec->absent(value)) field.codec->write(value, out.key(field.name));
}

namespace detail {

void refuseRange(std::int64_t number) { throw DataError(fmt::format("{} is out of range", number)); }

void refuseMember(std::int64_t number, std::span<const std::int64_t> members) {
  std::string listed;
  for (const std::int64_t member : members) listed += fmt::format("{}{}", listed.empty() ? "" : ", ", member);
  throw DataError(fmt::format("{} is not one of {}", number, listed));
}

void refuseLength(std::size_t wanted) { throw DataError(fmt::format("the list must hold {} entries", wanted)); }

std::string_view checkedText(std::string_view text) {
  if (!isUtf8(text)) refuse("the text is not valid UTF-8");
  return text;
}

std::string_view checkedPlainText(std::string_view text) {
  checkedText(text);
  if (text.find('\0') != std::string_view::npos) refuse("the text holds a NUL character, past which nothing is drawn");
  // A character takes at least one byte, so a text within the limit in bytes needs no counting.
  // One of 18000 bytes in three-byte characters holds 6000 and passes.
  if (text.size() > kLongestText) {
    if (const std::size_t characters = characterCount(text); characters > kLongestText) {
      throw DataError(fmt::format("the text holds {} characters, more than the {} that a screen draws of a text",
                                  characters, kLongestText));
    }
  }
  return text;
}

int numberKey(std::string_view name) { return parseInt(name); }

}  // namespace detail
}  // namespace keel::data
