#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "data/config/constants.h"
#include "data/config/items.h"
#include "data/config/player_levels.h"
#include "data/json_writer.h"
#include "data/startup.h"
#include "support/fixtures.h"

namespace keel::data {
namespace {

using test::errorOf;
using testing::HasSubstr;

// A game's static object may look before main, and before the files that list the tables have started.
const std::size_t tablesSeenBeforeMain = tableNames().size();

TEST(Tables, AllAreKnownToAStaticObjectOfTheGame) { EXPECT_EQ(tablesSeenBeforeMain, tableNames().size()); }

TEST(Tables, RowsThatAGameHoldsOutliveTheTableReplaced) {
  const test::TempFolder folder;
  folder.write("Config_ExpAddRate.json", R"([{"id": 1, "minLv": 1, "maxLv": 5, "rate": 20}])");
  Tables tables(folder.path());
  const ExpRateBand& held = tables.load(Config_ExpAddRate).at(1);

  Rows<ExpRateBand> other = tables.load(Config_ExpAddRate);
  other.at(1).rate = 30;
  tables.put(Config_ExpAddRate, other);
  EXPECT_EQ(held.rate, 20);
  EXPECT_EQ(tables.load(Config_ExpAddRate).at(1).rate, 30);

  const ExpRateBand& heldAgain = tables.load(Config_ExpAddRate).at(1);
  tables.edit(Config_ExpAddRate) = Rows<ExpRateBand>();
  tables.edit(Config_ExpAddRate) = other;
  EXPECT_EQ(heldAgain.rate, 30);
  EXPECT_EQ(held.rate, 20);
  // A row of another table has no key here.
  EXPECT_EQ(errorOf([&] { tables.load(Config_ExpAddRate).keyOf(held); }),
            "Config_ExpAddRate: the row asked about is not one of its rows");
  EXPECT_EQ(tables.load(Config_ExpAddRate).keyOf(tables.load(Config_ExpAddRate).at(1)), 1);
}

// Rows that a game made itself and put in place of a file have no table's name, and are called what they are.
TEST(Tables, RowsThatAGameMadeItselfAreCalledTheTableWhereARowIsMissing) {
  const test::TempFolder folder;
  Tables tables(folder.path());
  tables.put(Config_ExpAddRate, Rows<ExpRateBand>());
  EXPECT_EQ(errorOf([&] { tables.load(Config_ExpAddRate).at(8101); }), "the table has no row 8101");
}

TEST(Tables, TheLoadOrderNamesEachTableOnce) {
  const auto order = loadOrder();
  EXPECT_EQ(std::set(order.begin(), order.end()).size(), 238U);
  EXPECT_EQ(order[22], "Config_Hero");
  EXPECT_EQ(order[43], "Config_City");
}

TEST(Tables, EveryFileIsATable) {
  for (const auto& file : std::filesystem::directory_iterator(test::dataFolder())) {
    EXPECT_NE(findTable(file.path().stem().string()), nullptr) << file;
  }
}

// Every table file goes through one reader. A spreadsheet that saves it as UTF-8 may put a byte-order mark before it:
// the file then reads as it does without, every key and text the same, in every edition. A file saved as UTF-16, or
// holding a NUL byte, is refused with its name.
TEST(Tables, EveryTableReadsAsItsDesignerSavedItOrNamesItsFile) {
  namespace fs = std::filesystem;
  const test::TempFolder marked;
  marked.copyShippedData();
  for (const auto& file : fs::directory_iterator(marked.path())) {
    std::ifstream in(file.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    in.close();
    marked.write(file.path().filename().string(), "\xEF\xBB\xBF" + bytes);
  }
  const auto print = [](Tables& tables, const TableInfo& table) {
    return errorOf([&] {
      JsonWriter out(1);
      tables.write(table, out);
      throw DataError(out.str());
    });
  };
  for (const Edition& edition : {Edition{}, Edition{.language = "zh-cn"}, Edition{.language = "zh-tw"},
                                 Edition{.language = "vi-vn", .platform = "android", .payType = 2}}) {
    Tables shipped(test::dataFolder(), edition);
    Tables withMark(marked.path(), edition);
    startUp(shipped);
    EXPECT_EQ(errorOf([&] { startUp(withMark); }), "") << edition.language;
    for (const std::string_view name : tableNames()) {
      EXPECT_EQ(print(withMark, *findTable(name)), print(shipped, *findTable(name)))
          << name << " in " << edition.language;
    }
  }

  Tables shipped(test::dataFolder());
  std::size_t tried = 0;
  for (const std::string_view name : tableNames()) {
    const TableInfo& table = *findTable(name);
    if (!fs::exists(shipped.fileOf(table))) continue;
    const std::string bytes = shipped.readFile(table);
    std::string wide;  // UTF-16 without its mark: every byte of the shipped files' first line is ASCII
    for (const char c : bytes.substr(0, bytes.find('\n'))) wide += std::string{c, '\0'};
    const std::pair<std::string, std::string> refused[] = {
        {"\xFF\xFE" + wide, "the mark of UTF-16 or UTF-32 text"},
        {"\xFE\xFF" + std::string(1, '\0') + wide, "the mark of UTF-16 or UTF-32 text"},
        {wide, "line 1: a NUL byte"},
        {bytes.substr(0, bytes.size() / 2) + '\0' + bytes.substr(bytes.size() / 2), ": a NUL byte"},
    };
    for (const auto& [saved, why] : refused) {
      const std::string refusal = errorOf([&] { table.read(saved, "dir/" + std::string(name) + ".json"); });
      EXPECT_THAT(refusal, testing::StartsWith("dir/" + std::string(name) + ".json: ")) << why;
      EXPECT_THAT(refusal, HasSubstr(why)) << name;
    }
    ++tried;
  }
  EXPECT_GT(tried, 270U);
}

TEST(Tables, ATableIsLoadedOnceWhicheverWayItIsAskedFor) {
  const test::TempFolder folder;
  folder.write("Config_ExpAddRate.json", R"([{"id": 1, "minLv": 1, "maxLv": 5, "rate": 20}])");
  Tables tables(folder.path());
  EXPECT_EQ(errorOf([&] { tables.require(Config_ExpAddRate); }), "Config_ExpAddRate must be loaded first");

  tables.load("data.Config_ExpAddRate");
  folder.write("Config_ExpAddRate.json", "damaged since");
  EXPECT_EQ(&tables.load(Config_ExpAddRate), &tables.require(Config_ExpAddRate));
  EXPECT_EQ(tables.load(Config_ExpAddRate).size(), 1U);
}

TEST(Tables, AWatcherMayLookTablesUpButNotSetAnotherWatcher) {
  const test::TempFolder folder;
  folder.write("Config_ExpAddRate.json", R"([{"id": 1, "minLv": 1, "maxLv": 5, "rate": 20}])");
  Tables tables(folder.path());
  std::vector<std::string> told;
  std::size_t rows = 0;
  tables.watch([&](std::string_view name) {
    told.emplace_back(name);
    rows = tables.load(Config_ExpAddRate).size();
  });
  tables.load(Config_ExpAddRate);
  EXPECT_EQ(rows, 1U);
  EXPECT_EQ(told, std::vector<std::string>{"Config_ExpAddRate"});

  tables.watch([&](std::string_view) { tables.watch({}); });
  EXPECT_EQ(errorOf([&] { tables.load(Config_ExpAddRate); }),
            "a watcher of the tables cannot set another while it runs");
  tables.watch({});
  EXPECT_NO_THROW(tables.load(Config_ExpAddRate));
}

// A registry left behind by a move refuses every use in words: it has no folder of its own, and reads none, not
// even the working one where a file of that name lies.
TEST(Tables, ARegistryMovedFromRefusesEveryUse) {
  const test::TempFolder folder;
  folder.write("Config_ExpAddRate.json", R"([{"id": 1, "minLv": 1, "maxLv": 5, "rate": 20}])");
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder.path());
  Tables tables(folder.path());
  Tables game = std::move(tables);
  EXPECT_EQ(game.load(Config_ExpAddRate).size(), 1U);
  const std::vector<std::function<void()>> uses = {
      [&] { tables.load(Config_ExpAddRate); },
      [&] { tables.load("data.Config_ExpAddRate"); },
      [&] { tables.require(Config_ExpAddRate); },
      [&] { tables.isLoaded(Config_ExpAddRate); },
      [&] { tables.readFile(Config_ExpAddRate); },
      [&] { tables.fileOf(Config_ExpAddRate); },
      [&] { tables.edition(); },
      [&] { tables.switchedToEdition(); },
      [&] { tables.markSwitchedToEdition(); },
      [&] { tables.put(Config_ExpAddRate, game.load(Config_ExpAddRate)); },
      [&] { tables.share(game, [](std::string_view) { return true; }); },
      [&] { game.share(tables, [](std::string_view) { return true; }); },
      [&] { tables.readWithin(game); },
      [&] { Tables again = std::move(tables); },
  };
  for (std::size_t use = 0; use < uses.size(); ++use) {
    EXPECT_THAT(errorOf(uses[use]), HasSubstr("a registry of tables that was moved from cannot be used")) << use;
  }
  std::filesystem::current_path(before);
  // Given tables anew, it serves again.
  tables = std::move(game);
  EXPECT_EQ(tables.load(Config_ExpAddRate).size(), 1U);
}

// A table is read from the folder that the registry was given: a link to another file in it is read, one that leads
// out of it is refused with its path, and so is one whose folder is a link out.
TEST(Tables, ALinkOutOfTheDataFolderIsRefused) {
  const test::TempFolder folder;
  const std::string row = R"([{"id": 1, "minLv": 1, "maxLv": 5, "rate": 20}])";
  const std::string outside = folder.write("elsewhere/Config_ExpAddRate.json", row);
  folder.write("data/rates.json", row);
  const std::filesystem::path home(folder.path());
  const std::filesystem::path data = home / "data";
  std::filesystem::create_symlink(outside, data / "Config_ExpAddRate.json");
  EXPECT_THAT(errorOf([&] { Tables(data.string()).load(Config_ExpAddRate); }),
              HasSubstr("Config_ExpAddRate.json: is a link that leads out of the data folder"));
  std::filesystem::remove(data / "Config_ExpAddRate.json");
  std::filesystem::create_symlink("rates.json", data / "Config_ExpAddRate.json");
  EXPECT_EQ(Tables(data.string()).load(Config_ExpAddRate).size(), 1U);
  // A data folder that is itself a link is the folder that it leads to.
  std::filesystem::create_directory_symlink(data, home / "linked");
  EXPECT_EQ(Tables((home / "linked").string()).load(Config_ExpAddRate).size(), 1U);
}

TEST(Tables, TheLoaderStopsAtAFaultAndKeepsWhatCameBefore) {
  const test::TempFolder folder;
  folder.copyShippedData();
  folder.write("Config_Item.json", R"([{"id": 1)");
  Tables tables(folder.path());

  EXPECT_THAT(errorOf([&] { tables.load("data.RequireAllConfig"); }), HasSubstr("Config_Item.json: "));
  EXPECT_TRUE(tables.isLoaded(Config_ConstantDefine));
  EXPECT_FALSE(tables.isLoaded(Config_Item));
  EXPECT_FALSE(tables.isLoaded(Config_Drop));
}

TEST(Tables, FilesPastTheCapsAreRefusedUnread) {
  const test::TempFolder folder;
  folder.write("Config_Item.json", std::string(kMostTableBytes + 1, ' '));
  EXPECT_THAT(errorOf([&] { Tables(folder.path()).load(Config_Item); }),
              HasSubstr("Config_Item.json: 4194305 bytes are more than a table may have"));

  // Each below the cap of a file, together past the cap of a registry.
  const std::string spaces(kMostTableBytes, ' ');
  Tables tables(folder.path());
  std::string fault;
  for (const std::string_view name : tableNames()) {
    folder.write(fmt::format("{}.json", name), spaces);
    fault = errorOf([&] { tables.load(fmt::format("data.{}", name)); });
    if (!fault.ends_with("The document is empty.")) break;
  }
  EXPECT_THAT(fault, HasSubstr("the tables read come to more than 33554432 bytes"));
}

// Registries that read within one budget count each file that they read once, at the most that it has held: the same
// file read by both counts once, two files of one name in two folders count twice, and a file that has grown since
// it was read counts what it has grown by.
TEST(Tables, TheBudgetCountsEachFileReadAtItsLargest) {
  constexpr std::size_t kFull = kMostDataBytes / kMostTableBytes;  // files at the cap of one that fill the budget
  const std::string largest(kMostTableBytes, ' ');
  const std::vector<std::string_view> names = tableNames();
  const auto file = [&](std::size_t table) { return fmt::format("{}.json", names[table]); };
  const auto read = [&](Tables& tables, std::size_t table) { return tables.readFile(*findTable(names[table])); };
  const test::TempFolder one, other;
  for (std::size_t table = 0; table < kFull; ++table) {
    one.write(file(table), largest);
    other.write(file(table), largest);
  }
  Tables first(one.path()), again(one.path()), second(other.path());
  again.readWithin(first);
  second.readWithin(first);
  for (std::size_t table = 0; table < kFull; ++table) EXPECT_EQ(read(first, table), largest);
  // The same files again, by a registry of the same folder: nothing more is counted.
  for (std::size_t table = 0; table < kFull; ++table) EXPECT_EQ(read(again, table), largest);
  // The budget is spent: files of the same names in another folder are more.
  EXPECT_THAT(errorOf([&] { read(second, 0); }),
              HasSubstr(fmt::format("{}/{}: the tables read come to more than 33554432 bytes", other.path(), file(0))));

  // A file read small and grown since counts at its largest size.
  const test::TempFolder grows;
  Tables tables(grows.path());
  grows.write(file(0), " ");
  EXPECT_EQ(read(tables, 0), " ");
  for (std::size_t table = 1; table < kFull; ++table) {
    grows.write(file(table), largest);
    EXPECT_EQ(read(tables, table), largest);
  }
  grows.write(file(0), largest);
  EXPECT_EQ(read(tables, 0), largest);
  grows.write(file(kFull), " ");
  EXPECT_THAT(errorOf([&] { read(tables, kFull); }), HasSubstr("the tables read come to more than 33554432 bytes"));
}

TEST(Tables, OnlyKnownLoadNamesReachTheFolder) {
  Tables tables(test::dataFolder());
  for (const char* name : {"Config_Item", "data.Config_Nothing", "data.../data/Config_Item", "data./etc/passwd", ""}) {
    EXPECT_THAT(errorOf([&] { tables.load(name); }), HasSubstr("no table has the load name"));
  }
}

}  // namespace
}  // namespace keel::data
