/*
 * Turns table keys into text, words the errors about rows, and steers the reading of a table's
 * JSON list. The reader is its own codec and its own target: `open` accepts the list or a row
 * according to `inRow_`, `entry` starts a row, `member` hands out the slot for each field, and
 * `close` files the finished row. The typed reader derived from it supplies storage through
 * `beginRow`, `endRow` and `currentKey`.
 */
#include "data/rows.h"
#include "data/text/utf8.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <unordered_set>

namespace keel::data::detail {

std::string keyText(int key) { return std::to_string(key); }

std::string keyText(const std::string& key) { return key; }

std::string keyText(const MixedKey& key) {
  return std::visit([](const auto& form) { return keyText(form); }, key);
}

// The whole text must parse as an int: "-96" and "050" pass, while "", "+5", "12a" and a number
// too large for int do not.
bool textLikeANumber(const MixedKey& key) {
  const auto* text = std::get_if<std::string>(&key);
  if (!text) return false;
  int number = 0;
  const char* const end = text->data() + text->size();
  const auto [stop, error] = std::from_chars(text->data(), end, number);
  return error == std::errc() && stop == end;
}

bool holdsTextAndNumberAlike(const std::vector<MixedKey>& keys) {
  const std::unordered_set<int> numbers = [&] {
    std::unordered_set<int> all;
    for (const MixedKey& key : keys) {
      if (const int* number = std::get_if<int>(&key)) all.insert(*number);
    }
    return all;
  }();
  // The test on the left must come first: it ensures that `std::stoi` neither throws nor stops
  // early. Keys 50 and "050" count as alike, since both read as 50.
  return std::ranges::any_of(keys, [&](const MixedKey& key) {
    return textLikeANumber(key) && numbers.contains(std::stoi(std::get<std::string>(key)));
  });
}

std::string keyShown(int key) { return std::to_string(key); }

std::string keyShown(const std::string& key) { return brief(key); }

std::string keyShown(const MixedKey& key) {
  if (const auto* text = std::get_if<std::string>(&key)) return fmt::format("\"{}\"", brief(*text));
  return keyShown(std::get<int>(key));
}

void refuseMissingRow(std::string_view table, const std::string& key, std::string_view need) {
  // Rows that a game made itself, rather than read from a file, have no table's name.
  const std::string_view named = table.empty() ? "the table" : table;
  if (need.empty()) throw DataError(fmt::format("{} has no row {}", named, key));
  throw DataError(fmt::format("{} has no row {}: {}", named, key, need));
}

void refuseForeignRow(std::string_view table) {
  throw DataError(fmt::format("{}: the row asked about is not one of its rows", table.empty() ? "a table" : table));
}

Slot RowListReader::open(void* self, Token token) const {
  return token == (inRow_ ? Token::Record : Token::List) ? Slot{self, this} : Slot{};
}

// `current_` is taken afresh for each row, because adding a row may move the earlier ones. Rows
// keyed by their place have no key field, so their key is known from the start.
Slot RowListReader::entry(void* self, std::size_t) const {
  RowListReader& reader = of(self);
  reader.current_ = reader.beginRow();
  reader.inRow_ = true;
  reader.readingKey_ = false;
  reader.keyKnown_ = current_.key == nullptr;
  reader.draft_.reset();
  return {self, this};
}

Slot RowListReader::member(void* self, std::string_view name, Progress& progress) const {
  RowListReader& reader = of(self);
  // The key counts as known only once the field after it begins, or the row closes; an error
  // inside the key's own value therefore names the row by its number in the file.
  reader.keyKnown_ |= readingKey_;
  if (name.size() == 5 && name[0] == 'd' && name == "draft") {
    if (draft_) throw DataError("repeated field");
    return slotOf(reader.draft_);
  }
  const Slot slot = fields_.memberOf(current_.row, name, progress);
  reader.readingKey_ = slot.value == current_.key;
  return slot;
}

void RowListReader::close(void* self, const Progress& progress) const {
  // The end of the list itself also arrives here, with no row open.
  if (!inRow_) return;
  RowListReader& reader = of(self);
  reader.keyKnown_ |= readingKey_;
  fields_.close(current_.row, progress);
  reader.endRow(draft_.value_or(false));
  reader.inRow_ = false;
}

std::string RowListReader::entryName(const void*, std::size_t number) const {
  return keyKnown_ ? fmt::format("row {}", currentKey()) : fmt::format("row {} of the file", number);
}

std::size_t RowListReader::likelyRows(std::string_view json) {
  constexpr std::size_t kShortestRow = 32;
  // The lines of a long file are counted in its first part, and the count scaled: the rows of a table are much alike,
  // and a guess that falls short costs only a move of the rows read so far.
  constexpr std::size_t kCounted = std::size_t{1} << 16;
  const std::string_view counted = json.substr(0, kCounted);
  std::size_t lines = 0;
  for (std::size_t at = counted.find('\n'); at != std::string_view::npos; at = counted.find('\n', at + 1)) ++lines;
  // With 400 line ends in the first 65536 bytes of a 131072-byte file, this gives 400 * 2 + 1 =
  // 801.
  if (counted.size() < json.size()) lines = lines * json.size() / counted.size() + 1;
  // The cap keeps a file of mostly blank lines from reserving far more rows than its bytes could
  // hold.
  return std::min(lines, json.size() / kShortestRow);
}

void RowListReader::refuseRepeatedKey(std::string_view source, const std::string& key) {
  throw DataError(fmt::format("{}: row {}: repeated key", shown(source), key));
}

}  // namespace keel::data::detail
