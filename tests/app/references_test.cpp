#include "data/references.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

#include "app/preview.h"
#include "data/config/screens.h"
#include "data/startup.h"
#include "support/fixtures.h"

namespace keel::app {
namespace {

using layout::layouts;
using testing::AllOf;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(References, EverythingThatARowNamesExists) {
  EXPECT_THAT(data::referenceFaults(test::shippedTables(), layouts().paths()), IsEmpty());
}

TEST(References, ADanglingIdIsNamedWithItsTableRowAndField) {
  const struct {
    const char *table, *from, *to, *fault;
  } edits[] = {
      {"Config_PlayerExp", "3_30014_", "3_7_", "row 2: rewardStr: Config_Item has no row 7"},
      {"Config_RecruitTotalTimes", "5_4023_", "5_7_", "row 150: rewards: Config_Hero has no row 7"},
      {"Config_BattleOfLevel", "|3_", "|3_7_1,3_", "row 1: reward: Config_Item has no row 7"},
      {"Config_HeroTrialsChapterHard", ";10|", ";10|3_7_1,", "row 1: starReward: Config_Item has no row 7"},
      {"Config_CityAtkNpcType", "[3, 30020,", "[3, 7,", "row 1: awardInfo: Config_Item has no row 7"},
      {"Config_Recruit", "1010", "30000", "row 1: itemId: Config_Hero has no row 30000"},
      {"Config_StoneResonate", "5603_", "7_", "row 1: rankUp1: Config_HeroSkill has no row 7"},
      {"Config_Hero", "4302", "7", "row 1001: talentId: Config_HeroSkill has no row 7"},
      {"Config_City", "[2, 3, 4]", "[2, 3, 4, 81]", "row 1: near: Config_City has no row 81"},
      {"Config_Rotla", "16001", "11", "row 1: battleFieldId: no layout has the path battleField/BattleField11"},
      {"Config_FunctionalActivities", "FUNCTIONACTIVITYUI", "NO", "row 1: uiName: Config_UI has no entry NO"},
      {"Config_GameData", "30043", "7", "faction.materialId: Config_Item has no row 7"},
  };
  const test::TempFolder folder;
  folder.copyShippedData();
  for (const auto& edit : edits) {
    std::string json = test::shippedTables().readFile(*data::findTable(edit.table));
    json.replace(json.find(edit.from), std::string_view(edit.from).size(), edit.to);
    folder.write(fmt::format("{}.json", edit.table), json);
  }
  data::Tables tables(folder.path());
  data::startUp(tables);

  const std::vector<std::string> faults = data::referenceFaults(tables, layouts().paths());
  for (const auto& edit : edits) {
    EXPECT_THAT(faults, Contains(EndsWith(fmt::format("{}.json: {}", edit.table, edit.fault))));
  }
  EXPECT_EQ(faults.size(), std::size(edits));
}

/// A first row for each bounded table that ships without rows.
const std::map<std::string_view, std::string_view> kFirstRows = {
    {"Config_qDeadTreasury", "[\n  {\"id\": 1, \"reward\": \"3_30000_1\", \"multiple\": 1}\n]\n"},
    {"Config_successiveVictoryAwards",
     "[\n  {\"id\": 1, \"streak\": 3, \"title\": \"3연승\", \"reward\": \"3_30000_1\"}\n]\n"},
};

// A season task's item 0 is no item: its slot stays empty, and check takes it as no reference; another id must exist.
TEST(References, ASeasonTasksItemZeroNamesNoItem) {
  const test::TempFolder folder;
  folder.copyShippedData();
  folder.write("Config_seasonTask.json",
               R"([{"id": 1, "title": "해적 소탕", "target": "해적선 10척 격침", "reward": "1_1_500", "itemId": 7},)"
               "\n"
               R"( {"id": 2, "title": "항구 점령", "target": "항구 1곳 점령", "reward": "1_1_800", "itemId": 0}])");
  data::Tables tables(folder.path());
  data::startUp(tables);
  EXPECT_THAT(data::referenceFaults(tables, layouts().paths()),
              testing::ElementsAre(EndsWith("Config_seasonTask.json: row 1: itemId: Config_Item has no row 7")));
}

TEST(References, AListLongerThanThePlacesOfItsScreenIsNamed) {
  // The first row of each table that goes to the bounded screen, its list one entry longer than the places; where a
  // table's rows go to several screens, its first row is lengthened too, and names no fault where it goes to another.
  std::map<std::string, std::string> edited;
  std::map<const data::ShownInPlaces*, std::string> rowOf;
  for (const data::ShownInPlaces& shown : data::shownInPlaces()) {
    const auto [at, first] = edited.try_emplace(std::string(shown.table));
    if (first) at->second = test::shippedTables().readFile(*data::findTable(shown.table));
    // A table that ships without rows is given one, as a designer would fill it.
    if (const auto row = kFirstRows.find(shown.table); first && row != kFirstRows.end()) at->second = row->second;
    std::string& json = at->second;
    const std::string field = fmt::format("\"{}\": ", shown.field);
    // A list in a text: its own first entry repeated where it lists ids or skills at levels, or else a reward; a list
    // of pairs or triples: its first, repeated.
    const auto lengthen = [&](std::size_t from) {
      const std::size_t found = json.find(field, from);
      ASSERT_NE(found, std::string::npos) << shown.table << "." << shown.field;
      const std::size_t begin = found + field.size() + 1;
      // A list of numbers, "[400008, 400000]", lengthened as a text of ids is.
      const bool numbers = json[begin - 1] == '[' && json[begin] != '[';
      const bool pairs = json[begin - 1] == '[' && !numbers;
      // Of a list of lists, the first list.
      const std::size_t end = pairs     ? json.find("]]", begin) + 1
                              : numbers ? json.find(']', begin)
                                        : std::min(json.find('"', begin), json.find('|', begin));
      std::string entry = json.substr(
          begin, (pairs ? json.find(']', begin) + 1 : json.find_first_of(numbers ? ",]" : ",\"", begin)) - begin);
      const bool id = !entry.empty() && std::ranges::all_of(entry, [](char c) { return c >= '0' && c <= '9'; });
      if (!pairs && !id && std::ranges::count(entry, '_') != 1) entry = "3_30000_1";
      std::string longer = entry;
      for (std::size_t more = 0; more < shown.places; ++more) longer += "," + entry;
      json.replace(begin, end - begin, longer);
    };
    // The first row, by its key; a table that ships without rows is given row 1.
    const std::optional<data::RowView> firstRow = test::shippedTables().rowAt(*data::findTable(shown.table), 0);
    rowOf[&shown] = firstRow ? firstRow->key : "1";
    if (!shown.whereField.empty()) {
      const std::size_t where = json.find(fmt::format("\"{}\": {},", shown.whereField, shown.whereValue));
      ASSERT_NE(where, std::string::npos) << shown.table << "." << shown.whereField;
      const std::size_t from = json.rfind("{\"id\": ", where);
      const std::size_t key = from + std::string_view("{\"id\": ").size();
      rowOf[&shown] = json.substr(key, json.find(',', key) - key);
      lengthen(from);
    }
    lengthen(0);
  }
  const test::TempFolder folder;
  folder.copyShippedData();
  for (const auto& [table, json] : edited) folder.write(table + ".json", json);
  data::Tables tables(folder.path());
  data::startUp(tables);

  const std::vector<std::string> faults = data::referenceFaults(tables, layouts().paths());
  for (const data::ShownInPlaces& shown : data::shownInPlaces()) {
    EXPECT_THAT(faults,
                Contains(EndsWith(fmt::format(
                    "{}.json: row {}: {}: the list holds {} entries, and the screen that shows it has {} places",
                    shown.table, rowOf.at(&shown), shown.field, shown.places + 1, shown.places))));
  }
  EXPECT_EQ(faults.size(), data::shownInPlaces().size()) << testing::PrintToString(faults);
}

// Lists that a screen once cut to its slots, or shrank past reading, without a word from `check`: a row that a
// designer gives forty rewards is named with its file, row and field.
TEST(References, ListsThatScreensCutOrShrinkAreNamedWhenTooLong) {
  constexpr struct {
    std::string_view table, field, shipped;
  } kLists[] = {
      {"Config_HefuRankReward", "rewards", R"("rewards": "3_30007_200,2_1_2000000")"},
      {"Config_ShenjiangChallenge", "rewards", R"("rewards": "3_22016_3,3_30020_200,3_30013_200")"},
      {"Config_ExtraLoginDayReward", "rewards", R"("rewards": "1_1_50,2_1_50000,7_1_30000")"},
  };
  const test::TempFolder folder;
  folder.copyShippedData();
  std::string forty = "3_30000_1";
  for (int more = 1; more < 40; ++more) forty += ",3_30000_1";
  for (const auto& list : kLists) {
    std::string json = test::shippedTables().readFile(*data::findTable(list.table));
    const std::size_t at = json.find(list.shipped);
    ASSERT_NE(at, std::string::npos) << list.table;
    json.replace(at, list.shipped.size(), fmt::format("\"{}\": \"{}\"", list.field, forty));
    folder.write(std::string(list.table) + ".json", json);
  }
  data::Tables tables(folder.path());
  data::startUp(tables);
  const std::vector<std::string> faults = data::referenceFaults(tables, layouts().paths());
  for (const auto& list : kLists) {
    EXPECT_THAT(
        faults,
        Contains(HasSubstr(fmt::format("{}.json: row 1: {}: the list holds 40 entries", list.table, list.field))));
  }
}

// Lists that a screen drew in part, its places fewer than the entries, while `check` said nothing: a bond's members,
// a captain's bond skills, a garrison's ships, a VIP level's packs and a cross-server kill band's chest, each one entry
// or more past its places.
TEST(References, ListsThatScreensDrewInPartAreNamedWhenLonger) {
  constexpr struct {
    std::string_view table, shipped, longer, fault;
  } kLists[] = {
      {"Config_HeroYuan", R"("heroStr": "1001,2001,3001")", R"("heroStr": "1001,2001,3001,1002,1003,1004,1005")",
       "row 1: heroStr: the list holds 7 entries, and the screen that shows it has 5 places"},
      {"Config_Hero", "[400008, 400000, 400009]", "[400008, 400000, 400009, 400001]",
       "row 1001: yuanskill: the list holds 4 entries, and the screen that shows it has 3 places"},
      {"Config_CityDefenseNpc", R"("npcIds": "10000,10001,10002,10003,10004")",
       R"("npcIds": "10000,10001,10002,10003,10004,10005,10006")",
       "row 1: npcIds: the list holds 7 entries, and the screen that shows it has 6 places"},
      {"Config_Vip", R"("freeBag": "3_60050_2,2_1_20000,3_30002_5")",
       R"("freeBag": "3_60050_2,2_1_20000,3_30002_5,2_1_777")",
       "freeBag: the list holds 4 entries, and the screen that shows it has 3 places"},
      {"Config_Vip", R"("cheapBag": "3_21008_20,3_30014_20000,2_1_20000")",
       R"("cheapBag": "3_21008_20,3_30014_20000,2_1_20000,2_1_777")",
       "cheapBag: the list holds 4 entries, and the screen that shows it has 3 places"},
      {"Config_CsKillRankingReward", R"("reward": "2_1_1500000,3_30014_600000,3_30064_15")",
       R"("reward": "2_1_1500000,3_30014_600000,3_30064_15,2_1_777")",
       "row 1: reward: the list holds 4 entries, and the screen that shows it has 3 places"},
  };
  const test::TempFolder folder;
  folder.copyShippedData();
  std::map<std::string, std::string, std::less<>> edited;
  for (const auto& list : kLists) {
    auto [at, first] = edited.try_emplace(std::string(list.table));
    if (first) at->second = test::shippedTables().readFile(*data::findTable(list.table));
    const std::size_t found = at->second.find(list.shipped);
    ASSERT_NE(found, std::string::npos) << list.table << ": " << list.shipped;
    at->second.replace(found, list.shipped.size(), list.longer);
  }
  for (const auto& [table, json] : edited) folder.write(table + ".json", json);
  data::Tables tables(folder.path());
  data::startUp(tables);
  const std::vector<std::string> faults = data::referenceFaults(tables, layouts().paths());
  for (const auto& list : kLists)
    EXPECT_THAT(faults, Contains(AllOf(HasSubstr(fmt::format("{}.json: ", list.table)), EndsWith(list.fault))));
}

void addHeldLayouts(const std::vector<Wire>& wires, std::set<std::string>& held) {
  for (const Wire& wire : wires) {
    if (wire.kind != Wire::Kind::Opens && wire.kind != Wire::Kind::GoesTo) held.insert(wire.target);
    addHeldLayouts(wire.parts, held);
  }
}

TEST(ScreenRegistry, EveryScreenHasAnEntry) {
  // A page or a row can have a screen's root too, but is put into another layout and never opened.
  std::set<std::string> accountedFor;
  for (const Wiring& wiring : allWiring()) addHeldLayouts(wiring.wires, accountedFor);
  for (const std::string& path : layouts().paths()) {
    for (const std::string& inner : layouts().at(path).getExtraNodes()) accountedFor.insert(inner);
  }
  for (const auto* entry : screenEntries(test::shipped(data::Config_UI))) accountedFor.emplace(entry->layoutPath());

  for (const std::string& path : layouts().paths()) {
    if (path.starts_with("battleField/") || !isScreenRoot(*layouts().create(path))) continue;
    EXPECT_TRUE(accountedFor.contains(path)) << path;
  }
}

TEST(ScreenRegistry, TheResourceListsHoldTheSheetsOfEverySpriteFrame) {
  const data::ScreenRegistry& registry = test::shipped(data::Config_UI);
  for (const data::ScreenEntry* entry : screenEntries(registry)) {
    if (!layouts().find(entry->layoutPath())) continue;
    std::vector<std::string> loaded = preloadList(registry)->items;
    loaded.insert(loaded.end(), entry->res.begin(), entry->res.end());
    walk(*layouts().create(entry->layoutPath()), [&](scene::Node& node) {
      const auto* sprite = dynamic_cast<const scene::SpriteNode*>(&node);
      if (!sprite || !sprite->texture || sprite->texture.source != scene::Texture::Source::Frame) return;
      EXPECT_THAT(loaded, Contains(fmt::format("ui/{0}/{0}.pnl", sprite->texture.group()))) << entry->name;
    });
  }
}

}  // namespace
}  // namespace keel::app
