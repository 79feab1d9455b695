#pragma once

// Declaring tables, and the registry that loads them.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "data/codec.h"
#include "data/rows.h"

namespace keel::data {

class Tables;

/// What is known of a table before it is loaded: its name, and how to read and write it.
class TableInfo {
 public:
  constexpr std::string_view name() const { return name_; }

  virtual std::shared_ptr<void> load(Tables& tables) const = 0;
  /// Reads and checks the bytes of its file alone, with nothing computed from other tables.
  virtual std::shared_ptr<void> read(std::string_view json, std::string_view source) const = 0;
  virtual void write(const void* loaded, JsonWriter& out) const = 0;
  /// The row at a place, counted from 0. Nothing past the last, or if the table is not one of like rows.
  virtual std::optional<RowView> rowAt(const void* /*loaded*/, std::size_t /*place*/) const { return std::nullopt; }
  /// The whole of a table that is one value, such as a struct of settings. Nothing for a table of rows.
  virtual std::optional<FieldView> wholeOf(const void* /*loaded*/) const { return std::nullopt; }

 protected:
  constexpr explicit TableInfo(std::string_view name) : name_(name) {}
  ~TableInfo() = default;

 private:
  std::string_view name_;
};

/// A table that loads as a `Value`.
template <class Value>
class TableOf : public TableInfo {
 public:
  /// Computes, as the table loads, what its file does not hold. It may load or require other tables.
  using Finish = void (*)(Value&, Tables&);

  /// Reads and checks the bytes of the table's file; `source` names them in errors.
  virtual Value parse(std::string_view json, std::string_view source) const = 0;

  std::shared_ptr<void> load(Tables& tables) const override;
  std::shared_ptr<void> read(std::string_view json, std::string_view source) const final {
    return std::make_shared<Value>(parse(json, source));
  }

 protected:
  constexpr TableOf(std::string_view name, Finish finish) : TableInfo(name), finish_(finish) {}
  ~TableOf() = default;

 private:
  Finish finish_;
};

/// Keys rows by their place in the file, for a row type that does not repeat its key.
struct CountedFrom {
  int first;
};

/// A table of like rows: `inline constexpr Table<City> Config_City{"Config_City", &City::id};`
///
/// Rows that have no key of their own and cannot be counted carry it in a field named `key`, which is not printed with
/// the row; a row of just `key` and `value` is printed as that value.
template <class Row, class Key = int>
class Table final : public TableOf<Rows<Row, Key>> {
  using Base = TableOf<Rows<Row, Key>>;

 public:
  constexpr Table(std::string_view name, Key Row::*key, typename Base::Finish finish = nullptr)
      : Base(name, finish), key_(key) {}
  constexpr Table(std::string_view name, CountedFrom counted, typename Base::Finish finish = nullptr)
      : Base(name, finish), firstKey_(counted.first) {}

  Rows<Row, Key> parse(std::string_view json, std::string_view source) const override {
    return detail::RowsReader<Row, Key>(this->name(), key_, firstKey_).read(json, source);
  }
  void write(const void* loaded, JsonWriter& out) const override { detail::as<Rows<Row, Key>>(loaded).write(out); }
  std::optional<RowView> rowAt(const void* loaded, std::size_t place) const override {
    const auto& rows = detail::as<Rows<Row, Key>>(loaded);
    if (place >= rows.size()) return std::nullopt;
    return rows.viewOf(rows.begin()[static_cast<std::ptrdiff_t>(place)]);
  }

 private:
  Key Row::*key_ = nullptr;
  int firstKey_ = 1;
};

/// A table whose whole file is one value: a struct of settings, a grid, a map or a plain list.
template <class Value>
class Document final : public TableOf<Value> {
 public:
  constexpr explicit Document(std::string_view name, typename TableOf<Value>::Finish finish = nullptr,
                              Repeats repeats = Repeats::Refused)
      : TableOf<Value>(name, finish), repeats_(repeats) {}

  Value parse(std::string_view json, std::string_view source) const override {
    return readJson<Value>(json, source, repeats_);
  }
  void write(const void* loaded, JsonWriter& out) const override { writeJson(detail::as<Value>(loaded), out); }
  std::optional<FieldView> wholeOf(const void* loaded) const override {
    return FieldView{this->name(), loaded, &codecOf<Value>()};
  }

 private:
  Repeats repeats_;
};

/// Makes tables known by name. Each feature lists its own in its source file: `const Listed listed{&Config_City};`
struct Listed {
  Listed(std::initializer_list<const TableInfo*> tables);
};

/// The table of that name, or null.
const TableInfo* findTable(std::string_view name);
/// The names of all tables, sorted.
std::vector<std::string_view> tableNames();
/// The tables that "data.RequireAllConfig" loads, in its order.
std::span<const std::string_view> loadOrder();

/// Which build of the game is running.
struct Edition {
  std::string language = "ko-kr";       ///< PACKAGE_LANGUAGE: "zh-cn", "ko-kr", "zh-tw" or "vi-vn".
  std::optional<std::string> platform;  ///< The device's platform name, such as "windows" or "android".
  std::optional<int> payType;           ///< PACKAGE_PAYTYPE.
};

/// The tables loaded from one folder. Each is loaded once and kept; a load that fails registers nothing.
class Tables {
  struct Guard;  ///< Which thread, if any, loads or changes the tables now.

 public:
  explicit Tables(std::string folder, Edition edition = {});
  /// A registry moved from refuses every later use, in words.
  Tables(Tables&& other);
  Tables& operator=(Tables&& other);
  ~Tables();

  /// Keeps the registry for the calling thread while it lives, as `startUp` does: what another thread asks of it
  /// meanwhile is refused in words, not raced. A thread that loads a table holds it so for as long as the load lasts.
  class Hold {
   public:
    explicit Hold(const Tables& tables);
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    Guard& guard_;
  };

  /// The edition, read under the registry's lock: a copy, so that a move into the registry cannot change it under the
  /// caller.
  Edition edition() const;
  /// Whether the tables were switched to the edition; the switch is made once, and a second start-up leaves them be.
  bool switchedToEdition() const;
  void markSwitchedToEdition() {
    const Hold held(*this);
    switchedToEdition_ = true;
  }

  /// The table, loaded now if it is not yet.
  template <class Value>
  const Value& load(const TableOf<Value>& table) {
    return *static_cast<const Value*>(loadOnce(table));
  }

  /// Loads by load name: "data.Config_Hero", or "data.RequireAllConfig" for the whole load order.
  void load(std::string_view loadName);

  /// A table that must be loaded already; otherwise DataError.
  template <class Value>
  const Value& require(const TableOf<Value>& table) const {
    return *static_cast<const Value*>(loadedValue(table));
  }

  bool isLoaded(const TableInfo& table) const;

  /// A loaded table, to be patched or assigned anew. Tables are read-only after start-up. Outside a load, the tables
  /// that failed are forgotten, so that they are tried again on the patched ones. Rows assigned anew stay where they
  /// were for as long as the table lives, so that one held elsewhere keeps its values; rows added or removed one at a
  /// time move the others.
  template <class Value>
  Value& edit(const TableOf<Value>& table) {
    const Hold held(*this);
    Value& value = *static_cast<Value*>(loadedValue(table));
    if (loading_ == 0) failed_.clear();
    return value;
  }

  /// Registers a value under a table's name, in place of its file. What it replaces is kept for as long as the
  /// registry lives, so that rows of it that are held elsewhere stay as they were.
  template <class Value>
  void put(const TableOf<Value>& table, Value value) {
    const Hold mine(*this);
    failed_.erase(table.name());
    std::shared_ptr<void>& held = loaded_[table.name()];
    if (held) replaced_.push_back(std::move(held));
    held = std::make_shared<Value>(std::move(value));
  }

  /// Loads a table and writes it as JSON.
  void write(const TableInfo& table, JsonWriter& out) { table.write(loadOnce(table), out); }
  /// Loads a table and gives its row at a place, counted from 0.
  std::optional<RowView> rowAt(const TableInfo& table, std::size_t place) {
    return table.rowAt(loadOnce(table), place);
  }

  std::string fileOf(const TableInfo& table) const;
  /// A file larger than kMostTableBytes, or one that takes the files read past kMostDataBytes, is refused unread.
  std::string readFile(const TableInfo& table);

  /// Calls `watcher` with the name of every table that is looked up, loaded or not: a tool learns so what reads what.
  /// The watcher may look tables up itself, and is not told of those; it may not call `watch` while it runs.
  void watch(std::function<void(std::string_view)> watcher);
  /// Takes over the tables that another registry has loaded and that `keep` passes. The rest load from this folder.
  void share(const Tables& other, const std::function<bool(std::string_view)>& keep);
  /// Reads from now on within the bytes that another registry may read, as one reader with it: what either reads
  /// counts for both, from any thread.
  void readWithin(const Tables& other);

 private:
  Guard& guard() const;
  /// Refuses, in words, a thread other than the one that holds the registry.
  void refuseOthers(const Guard& guard) const;

  const void* loadOnce(const TableInfo& table);
  void* loadedValue(const TableInfo& table) const;
  void notify(std::string_view name) const;

  std::string folder_;
  Edition edition_;
  bool switchedToEdition_ = false;
  std::unordered_map<std::string_view, std::shared_ptr<void>> loaded_;
  std::vector<std::shared_ptr<void>> replaced_;  ///< Tables that `put` replaced.
  /// The message of each table that failed to load, which is given again wherever it is needed.
  std::unordered_map<std::string_view, std::string> failed_;
  int loading_ = 0;  ///< How many loads are under way, one inside another.
  struct Budget;     ///< The files whose bytes were counted, and those bytes.
  std::shared_ptr<Budget> budget_;
  std::function<void(std::string_view)> watcher_;
  mutable bool watching_ = false;  ///< The watcher is running.
  std::unique_ptr<Guard> guard_;
};

/// The largest table file that is read: eight times the largest that ships.
inline constexpr std::uintmax_t kMostTableBytes = std::uintmax_t{4} << 20;
/// All the table files of one registry together: eleven times those that ship.
inline constexpr std::uintmax_t kMostDataBytes = std::uintmax_t{32} << 20;

template <class Value>
std::shared_ptr<void> TableOf<Value>::load(Tables& tables) const {
  const std::string file = tables.fileOf(*this);
  std::shared_ptr<void> value = read(tables.readFile(*this), file);
  try {
    if (finish_) finish_(detail::as<Value>(value.get()), tables);
  } catch (const TableFailed&) {
    throw;  // another table's own fault
  } catch (const NotLoadedYet& error) {
    throw NotLoadedYet(file + ": " + error.what());
  } catch (const DataError& error) {
    throw DataError(file + ": " + error.what());
  }
  return value;
}

}  // namespace keel::data
