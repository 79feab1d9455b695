#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "data/table.h"

namespace keel::test {

/// The project's own data folder.
std::string dataFolder();

/// The project's own source folder, where the library's headers and the preview's wiring are.
std::string sourceFolder();

/// The project's own tables after start-up, shared by the tests that only read them.
data::Tables& shippedTables();

/// The project's own tables after start-up, but with every feature open from the first player level: the levels that
/// the tables ship end below many features' open levels (the daily quests', the equipment's), so that at no state of
/// the sample could their screens and pages be seen otherwise.
data::Tables& tablesWithEveryFeatureOpen();
/// The same, with every feature that opens at a level shut: each opens one level past the last that the tables give.
data::Tables& tablesWithEveryFeatureShut();
/// The shipped tables, with rows in those that ship without any and whose rows a screen lists: a season task that pays
/// silver and shows an item in its slot.
data::Tables& tablesWithRowsWhereShippedEmpty();

template <class Value>
const Value& shipped(const data::TableOf<Value>& table) {
  return shippedTables().load(table);
}

/// The message of what an action throws; "" if it throws nothing.
template <class Action>
std::string errorOf(Action action) {
  try {
    action();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

/// An empty folder that is removed with all it holds when the test ends.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& path() const { return path_; }
  /// Writes a file, making its folders, and returns its full path.
  std::string write(std::string_view name, std::string_view content) const;
  void copyShippedData() const;
  /// Replaces the first `from` in a file of the folder with `to`. A file without `from` is a fault of the test.
  void replace(std::string_view name, std::string_view from, std::string_view to) const;

 private:
  std::string path_;
};

}  // namespace keel::test
