/*
 * Supplies tests with loaded data tables and with temporary folders. Each table function loads and
 * starts up its own set in a static initialiser, so the work is done once, at the first call. The
 * sets are handed out as mutable references, so an edit made by one test is still there for the
 * next in the same process.
 */
#include "support/fixtures.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "data/config/game_data.h"
#include "data/config/player_levels.h"
#include "data/economy/season.h"
#include "data/startup.h"

namespace keel::test {

namespace fs = std::filesystem;

std::string dataFolder() { return KEEL_SOURCE_DIR "/data"; }

std::string sourceFolder() { return KEEL_SOURCE_DIR; }

data::Tables& shippedTables() {
  static data::Tables tables = [] {
    data::Tables loaded(dataFolder());
    data::startUp(loaded);
    return loaded;
  }();
  return tables;
}

data::Tables& tablesWithEveryFeatureOpen() {
  static data::Tables tables = [] {
    data::Tables loaded(dataFolder());
    data::startUp(loaded);
    // This needs keys() to run in ascending order, as its first entry is taken for the lowest
    // level.
    const int first = loaded.load(data::Config_PlayerExp).keys().front();
    for (auto& [key, feature] : loaded.edit(data::Config_GameData).newBie.openLvs) feature.lv = first;
    return loaded;
  }();
  return tables;
}

data::Tables& tablesWithEveryFeatureShut() {
  static data::Tables tables = [] {
    data::Tables loaded(dataFolder());
    data::startUp(loaded);
    // With levels 1 to 60, say, this is 61, a level that no row gives.
    const int past = loaded.load(data::Config_PlayerExp).keys().back() + 1;
    for (auto& [key, feature] : loaded.edit(data::Config_GameData).newBie.openLvs) feature.lv = past;
    return loaded;
  }();
  return tables;
}

data::Tables& tablesWithRowsWhereShippedEmpty() {
  static data::Tables tables = [] {
    data::Tables loaded(dataFolder());
    data::startUp(loaded);
    data::Rows<data::SeasonTask> tasks;
    tasks.put(1, {.id = 1,
                  .title = "해적 소탕",
                  .target = "해적선 10척 격침",
                  .reward = data::RewardSpec("1_1_500"),
                  .itemId = loaded.load(data::Config_Item).keys().front()});
    loaded.put(data::Config_seasonTask, std::move(tasks));
    return loaded;
  }();
  return tables;
}

// mkdtemp writes the real name over the six X's in place, so path_ holds the folder's final path
// afterwards.
TempFolder::TempFolder() : path_((fs::temp_directory_path() / "keel-XXXXXX").string()) {
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path_, ignored);
}

std::string TempFolder::write(std::string_view name, std::string_view content) const {
  const fs::path file = fs::path(path_) / name;
  fs::create_directories(file.parent_path());
  // The stream is a temporary, closed at the end of this statement, so the content is on file
  // before the path is returned. A file already there is overwritten.
  std::ofstream(file, std::ios::binary) << content;
  return file.string();
}

// Without options, fs::copy takes the files directly in the data folder, not its subfolders, and
// throws if one of them already exists here.
void TempFolder::copyShippedData() const { fs::copy(dataFolder(), path_); }

void TempFolder::replace(std::string_view name, std::string_view from, std::string_view to) const {
  std::stringstream read;
  read << std::ifstream(fs::path(path_) / name, std::ios::binary).rdbuf();
  std::string content = read.str();
  const std::size_t at = content.find(from);
  if (at == std::string::npos) throw std::logic_error(std::string(name) + " holds no " + std::string(from));
  write(name, content.replace(at, from.size(), to));
}

}  // namespace keel::test
