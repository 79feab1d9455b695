#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "data/codec.h"

namespace keel::data {

/// The key of a table that has both numbered and named rows. 50 is not "50"; numbers come first.
using MixedKey = std::variant<int, std::string>;

namespace detail {

std::string keyText(int key);
std::string keyText(const std::string& key);
std::string keyText(const MixedKey& key);
/// A text key that reads as a number key: printed alone, it would read back as that number.
inline bool textLikeANumber(int) { return false; }
inline bool textLikeANumber(const std::string&) { return false; }
bool textLikeANumber(const MixedKey& key);
/// Whether the keys hold a text key that reads as a number and that number as a key too.
inline bool holdsTextAndNumberAlike(const std::vector<int>&) { return false; }
inline bool holdsTextAndNumberAlike(const std::vector<std::string>&) { return false; }
bool holdsTextAndNumberAlike(const std::vector<MixedKey>& keys);
/// A key as a message names it: a text key of a table that has number keys too is quoted, so that "50" is not taken
/// for 50; a long one is cut.
std::string keyShown(int key);
std::string keyShown(const std::string& key);
std::string keyShown(const MixedKey& key);
[[noreturn]] void refuseMissingRow(std::string_view table, const std::string& key, std::string_view need = {});
[[noreturn]] void refuseForeignRow(std::string_view table);

template <class Row, class Key>
class RowsReader;

}  // namespace detail

/// A row whose type is not known to the code that looks at it.
struct RowView {
  std::string key;
  std::vector<FieldView> fields;
};

/// The rows of a loaded table. Walking them goes by ascending key.
template <class Row, class Key = int>
class Rows {
 public:
  using value_type = Row;
  using const_iterator = typename std::vector<Row>::const_iterator;

  explicit Rows(std::string_view table = {}) : table_(table) {}
  Rows(const Rows& other) : table_(other.table_), keys_(other.keys_), rows_(other.rows_), drafts_(other.drafts_) {}
  Rows(Rows&&) noexcept = default;
  ~Rows() = default;
  /// Rows assigned anew keep those that they replace for as long as they live: a game may hold a row of a table that
  /// is replaced after start-up.
  Rows& operator=(Rows&& other) {
    if (this == &other) return *this;
    if (rows_.capacity() != 0) retired_.push_back(std::move(rows_));
    table_ = other.table_;
    keys_ = std::move(other.keys_);
    rows_ = std::move(other.rows_);
    drafts_ = std::move(other.drafts_);
    for (std::vector<Row>& rows : other.retired_) retired_.push_back(std::move(rows));
    other.retired_.clear();
    return *this;
  }
  Rows& operator=(const Rows& other) {
    if (this != &other) *this = Rows(other);
    return *this;
  }

  /// The row under a key, or null.
  const Row* find(const Key& key) const {
    const std::size_t index = indexOf(key);
    return holds(index, key) ? &rows_[index] : nullptr;
  }
  Row* find(const Key& key) { return const_cast<Row*>(static_cast<const Rows&>(*this).find(key)); }

  /// The row under a key that must have one; otherwise DataError.
  const Row& at(const Key& key) const {
    if (const Row* row = find(key)) return *row;
    detail::refuseMissingRow(table_, detail::keyShown(key));
  }
  Row& at(const Key& key) { return const_cast<Row&>(static_cast<const Rows&>(*this).at(key)); }
  /// The same, where the error says what needs the row: `at(1, "its explain is the desc of ...")`.
  const Row& at(const Key& key, std::string_view need) const {
    if (const Row* row = find(key)) return *row;
    detail::refuseMissingRow(table_, detail::keyShown(key), need);
  }
  Row& at(const Key& key, std::string_view need) {
    return const_cast<Row&>(static_cast<const Rows&>(*this).at(key, need));
  }

  bool contains(const Key& key) const { return find(key) != nullptr; }

  /// The row keyed one past `key`, as the next level or step is; none past the largest key that the type holds.
  const Row* after(const Key& key) const requires std::is_integral_v<Key> {
    return key == std::numeric_limits<Key>::max() ? nullptr : find(key + 1);
  }

  /// The first row that passes a test, or null.
  template <class Test>
  const Row* first(Test test) const {
    const auto found = std::find_if(begin(), end(), test);
    return found == end() ? nullptr : &*found;
  }

  /// The first row whose field has a value, or null: `first(&SeaRoute::des, 2)`.
  template <class Field, class Owner, class Value>
  const Row* first(Field Owner::*field, const Value& value) const {
    return first([&](const Row& row) { return row.*field == value; });
  }

  /// All rows that pass a test.
  template <class Test>
  std::vector<const Row*> where(Test test) const {
    std::vector<const Row*> found;
    for (const Row& row : rows_) {
      if (test(row)) found.push_back(&row);
    }
    return found;
  }

  /// All rows whose field has a value: `where(&Drop::dropId, 1121)`.
  template <class Field, class Owner, class Value>
  std::vector<const Row*> where(Field Owner::*field, const Value& value) const {
    return where([&](const Row& row) { return row.*field == value; });
  }

  /// The key of one of these rows; a row of another table is a DataError.
  const Key& keyOf(const Row& row) const { return keys_[placeOf(row)]; }
  /// Whether the values of one of these rows still await the game's designers.
  bool isDraft(const Row& row) const { return drafts_[placeOf(row)]; }

  RowView viewOf(const Row& row) const {
    return {detail::keyShown(keyOf(row)), recordCodec(std::type_identity<Row>{}).fieldsOf(&row)};
  }

  /// Adds a row, or replaces the one under its key. References to rows do not outlive this.
  void put(const Key& key, Row row, bool draft = false) {
    const std::size_t index = indexOf(key);
    if (holds(index, key)) {
      rows_[index] = std::move(row);
      drafts_[index] = draft;
      return;
    }
    const auto offset = static_cast<std::ptrdiff_t>(index);
    keys_.insert(keys_.begin() + offset, key);
    rows_.insert(rows_.begin() + offset, std::move(row));
    drafts_.insert(drafts_.begin() + offset, draft);
  }

  const std::vector<Key>& keys() const { return keys_; }
  const_iterator begin() const { return rows_.begin(); }
  const_iterator end() const { return rows_.end(); }
  auto begin() { return rows_.begin(); }
  auto end() { return rows_.end(); }
  std::size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }

  /// Writes an object by row key. A table that holds a text key beside the number that it reads as (-96 and "-96")
  /// cannot be an object, whose two members of one name a reader would take for one: it is written as its list of
  /// rows, each with its key, as it is stored.
  void write(JsonWriter& out) const {
    if (detail::holdsTextAndNumberAlike(keys_)) {
      out.beginList();
      for (const Row& row : rows_) recordCodec(std::type_identity<Row>{}).writeRow(&row, isDraft(row), out, true);
      out.endList();
      return;
    }
    out.beginRecord();
    for (const Row& row : rows_) {
      const Key& key = keyOf(row);
      recordCodec(std::type_identity<Row>{})
          .writeRow(&row, isDraft(row), out.key(detail::keyText(key)), detail::textLikeANumber(key));
    }
    out.endRecord();
  }

 private:
  friend class detail::RowsReader<Row, Key>;

  bool holds(std::size_t index, const Key& key) const { return index < keys_.size() && keys_[index] == key; }

  std::size_t placeOf(const Row& row) const {
    // Compared as std::less does, since a row of another table lies in no relation to these.
    const std::less<const Row*> before;
    if (before(&row, rows_.data()) || !before(&row, rows_.data() + rows_.size())) detail::refuseForeignRow(table_);
    return static_cast<std::size_t>(&row - rows_.data());
  }

  std::size_t indexOf(const Key& key) const {
    if constexpr (std::is_same_v<Key, int>) {
      // Most tables number their rows without gaps.
      const auto guess = static_cast<std::size_t>(std::int64_t{key} - (keys_.empty() ? 0 : keys_.front()));
      if (holds(guess, key)) return guess;
    }
    return static_cast<std::size_t>(std::lower_bound(keys_.begin(), keys_.end(), key) - keys_.begin());
  }

  std::string_view table_;
  std::vector<Key> keys_;
  std::vector<Row> rows_;
  std::vector<bool> drafts_;
  std::vector<std::vector<Row>> retired_;  ///< Rows that an assignment replaced.
};

namespace detail {

/// Reads a JSON array of rows, whatever their type: notes each row's key and draft mark, and names rows in errors.
class RowListReader : public Codec {
 public:
  std::string expected() const override { return inRow_ ? "a record" : "a list of rows"; }
  Slot open(void* self, Token token) const override;
  Slot entry(void* self, std::size_t index) const override;
  Slot member(void* self, std::string_view name, Progress& progress) const override;
  void close(void* self, const Progress& progress) const override;
  std::string entryName(const void* self, std::size_t number) const override;
  void write(const void*, JsonWriter&) const override {}

 protected:
  struct NewRow {
    void* row;
    const void* key;  ///< Its key field; null if rows are keyed by their place.
  };

  explicit RowListReader(const RecordCodec& fields) : fields_(fields) {}
  ~RowListReader() = default;

  void readAll(std::string_view json, std::string_view source) { readJson(json, source, {this, this}); }
  /// About how many rows a file holds, given one a line.
  static std::size_t likelyRows(std::string_view json);
  [[noreturn]] static void refuseRepeatedKey(std::string_view source, const std::string& key);

  virtual NewRow beginRow() = 0;
  virtual void endRow(bool draft) = 0;
  virtual std::string currentKey() const = 0;

 private:
  static RowListReader& of(void* self) { return *static_cast<RowListReader*>(self); }

  const RecordCodec& fields_;
  NewRow current_{};
  bool inRow_ = false;
  bool readingKey_ = false;
  bool keyKnown_ = false;
  std::optional<bool> draft_;
};

template <class Row, class Key>
class RowsReader final : RowListReader {
 public:
  RowsReader(std::string_view table, Key Row::*keyField, int firstKey)
      : RowListReader(recordCodec(std::type_identity<Row>{})), read_(table), keyField_(keyField), firstKey_(firstKey) {}

  Rows<Row, Key> read(std::string_view json, std::string_view source) && {
    const std::size_t likely = likelyRows(json);
    read_.keys_.reserve(likely);
    read_.rows_.reserve(likely);
    read_.drafts_.reserve(likely);
    readAll(json, source);
    if (!std::is_sorted(read_.keys_.begin(), read_.keys_.end())) sort();
    const auto repeated = std::adjacent_find(read_.keys_.begin(), read_.keys_.end());
    if (repeated != read_.keys_.end()) refuseRepeatedKey(source, keyShown(*repeated));
    return std::move(read_);
  }

 private:
  NewRow beginRow() override {
    Row& row = read_.rows_.emplace_back();
    return {&row, keyField_ ? &(row.*keyField_) : nullptr};
  }

  void endRow(bool draft) override {
    read_.keys_.push_back(key());
    read_.drafts_.push_back(draft);
  }

  std::string currentKey() const override { return keyShown(key()); }

  Key key() const {
    if constexpr (std::is_same_v<Key, int>) {
      if (!keyField_) return firstKey_ + static_cast<int>(read_.rows_.size()) - 1;
    }
    return read_.rows_.back().*keyField_;
  }

  void sort() {
    std::vector<std::pair<Key, std::size_t>> order;
    for (const Key& key : read_.keys_) order.emplace_back(key, order.size());
    std::sort(order.begin(), order.end());
    Rows<Row, Key> sorted(read_.table_);
    for (const auto& [key, index] : order) {
      sorted.keys_.push_back(key);
      sorted.rows_.push_back(std::move(read_.rows_[index]));
      sorted.drafts_.push_back(read_.drafts_[index]);
    }
    // Swapped, not assigned, so that the rows in file order are not kept.
    read_.keys_.swap(sorted.keys_);
    read_.rows_.swap(sorted.rows_);
    read_.drafts_.swap(sorted.drafts_);
  }

  Rows<Row, Key> read_;
  Key Row::*keyField_;
  int firstKey_;
};

}  // namespace detail
}  // namespace keel::data
