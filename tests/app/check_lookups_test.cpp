// What a screen looks up in one table by a number that another holds is there, or the check says where it is not.

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/commands.h"
#include "app/wiring/shared.h"
#include "data/table.h"
#include "support/fixtures.h"
#include "support/player.h"

namespace keel::app {
namespace {

// Each number picks an entry of a list, counted from 1: a post's name, a ship type's name art, a bonus's label. A
// number past the list ends the screen that shows it, so the check names the row and field that hold it.
TEST(CheckLookups, ANumberPastTheListThatItPicksFromIsAFaultOfTheCheck) {
  struct Case {
    std::string file, from, to, fault;
  };
  const Case cases[] = {
      {"Config_GameData.json", R"("FACTION_MASSES": 5)", R"("FACTION_MASSES": 9)",
       "Config_GameData.json: faction.position.FACTION_MASSES: 9 is not an entry of faction.job, which holds 5"},
      {"Config_Hero.json", R"("job": 3)", R"("job": 6)",
       "Config_Hero.json: row 1001: job: 6 is not an entry of Config_GameData's jobNameImg, which holds 5"},
      {"Config_Language.json", R"(, "대해전 선장 부활 횟수 +param", "매일 23시에 param금화 보상"])", "]",
       "Config_FactionCityJob.json: row 1: attribute1: 3 is not an entry of Config_Language's factionjobReward, "
       "which holds 2"},
      // A text that a screen looks up under a key of its own, or a member of the record under such a key.
      {"Config_Language.json", R"({"key": "wmsj", "value")", R"({"key": "wmsj_lost", "value")",
       R"(Config_Language.json: "wmsj": a screen shows the text under this key, and there is none)"},
      {"Config_Language.json", R"({"multiple": "x%s배")", R"({"multiples": "x%s배")",
       R"(Config_Language.json: "qijinqichu".multiple: a screen shows the text under this key, and there is none)"},
      {"Config_Language.json", R"({"key": 4, "value": "금화"})", R"({"key": 4, "value": ["금화"]})",
       "Config_Language.json: 4: a screen shows the text under this key, and there is none"},
      // A text with more placeholders than the values that its screen fills it with.
      {"Config_Language.json", R"(%s회 달성시)", R"(%s회 %s 달성시)",
       "Config_Language.json: \"bqtm\": the text takes more than the 1 values that the screen fills it with"},
      {"Config_GameData.json", R"("openTip": "Lv%d 오픈")", R"("openTip": "Lv%d 오픈 %s")",
       "Config_GameData.json: levelUp.openTip: the text takes more than the 1 values that the screen fills it with"},
      // A dialog that a screen opens by key and fills with a known count of values.
      {"Config_Message.json", R"("%param 금화를 소모하여 복주머니)", R"("%param %param2 금화를 소모하여 복주머니)",
       R"(Config_Message.json: "getLuckyBag": "%param %param2 금화를 소모하여 복주머니를 구매하시겠습니까?" needs value 2, )"
       "but has 1"},
      {"Config_Message.json", R"({"key": "friendFull",)", R"({"key": "friendsFull",)",
       "Config_Message.json: \"friendFull\": a screen opens the dialog under this key, and there is none"},
      // A feature that a row names, and that the game's settings have lost.
      {"Config_GameData.json", R"("classicBat": {)", R"("classicBattle": {)",
       R"(Config_WorldWar.json: row 2: feature: Config_GameData has no feature "classicBat")"},
      // A setting of the land that no row of its table holds.
      {"Config_LandInfo.json", R"("name": "openLandNeedLv")", R"("name": "openLandNeedLevel")",
       "Config_LandInfo.json: name: Config_LandInfo has no parameter openLandNeedLv"},
  };
  for (const Case& c : cases) {
    const test::TempFolder folder;
    folder.copyShippedData();
    folder.replace(c.file, c.from, c.to);
    std::ostringstream out;
    const std::vector<std::string> faults = checkCommand({.dataFolder = folder.path()}, out);
    EXPECT_THAT(faults, testing::Contains(fmt::format("{}/{}", folder.path(), c.fault))) << c.file;
  }
}

// A setting or a key that picks what a fixed place shows, where that place cannot show it truly: a resonance track
// whose kind names no levels, a switch that is neither on nor off, an equipment part without its row or past the
// eight, a captain's star or rank past the five marks of a head.
TEST(CheckLookups, AValueThatAFixedPlaceCannotShowIsAFaultOfTheCheck) {
  struct Case {
    std::string file, from, to, fault;
  };
  const Case cases[] = {
      {"Config_GameData.json", R"("equipLevelType": 1)", R"("equipLevelType": 99)",
       "Config_GameData.json: equipNew.equipLevelType: 99 names no rows of Config_EquipLegion"},
      {"Config_GameData.json", R"("equipRankType": 2)", R"("equipRankType": 0)",
       "Config_GameData.json: equipNew.equipRankType: 0 names no rows of Config_EquipLegion"},
      {"Config_GameData.json", R"("equipQualityType": 3)", R"("equipQualityType": 9)",
       "Config_GameData.json: equipNew.equipQualityType: 9 names no rows of Config_EquipLegion"},
      {"Config_GameData.json", R"("chongzhi": 1)", R"("chongzhi": 2)",
       "Config_GameData.json: specialSysOpen.chongzhi: 2 is neither 1 (on) nor 0 (off)"},
      {"Config_GameData.json", R"("zhangu": 1)", R"("zhangu": -1)",
       "Config_GameData.json: specialSysOpen.zhangu: -1 is neither 1 (on) nor 0 (off)"},
      {"Config_EquipSkills.json", R"({"part": 1,)", R"({"part": 0,)",
       "Config_EquipSkills.json: row 0: part: 0 is not one of the parts 1 to 8"},
      {"Config_EquipSkills.json", R"({"part": 1,)", R"({"part": 0,)",
       "Config_EquipSkills.json: part: part 1 has no row, and the equipment screens show its gem sockets and bonuses"},
      {"Config_HeroStar.json", R"({"star": 5,)", R"({"star": 6,)",
       "Config_HeroStar.json: row 6: star: 6 is not one of the 1 to 5 stars that a captain's head has marks for"},
      {"Config_HeroQuality.json", R"({"rank": 5,)", R"({"rank": 6,)",
       "Config_HeroQuality.json: row 6: rank: 6 is not one of the 1 to 5 ranks that a captain's head has marks for"},
  };
  for (const Case& c : cases) {
    const test::TempFolder folder;
    folder.copyShippedData();
    folder.replace(c.file, c.from, c.to);
    std::ostringstream out;
    const std::vector<std::string> faults = checkCommand({.dataFolder = folder.path()}, out);
    EXPECT_THAT(faults, testing::Contains(fmt::format("{}/{}", folder.path(), c.fault))) << c.to;
  }
}

/// Removes the row of a table's file whose first field holds the key, one row a line as the tables are stored.
void removeRow(const test::TempFolder& folder, std::string_view table, int key) {
  const std::string file = fmt::format("{}/{}.json", folder.path(), table);
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  const std::regex row(fmt::format(R"(^\s*\{{"\w+": {},)", key));
  const auto found = std::ranges::find_if(lines, [&](const std::string& line) { return std::regex_search(line, row); });
  ASSERT_NE(found, lines.end()) << table << " has no line for row " << key;
  // The row before the last keeps no comma.
  if (!found->ends_with(",") && found != lines.begin() && std::prev(found)->ends_with(","))
    std::prev(found)->pop_back();
  lines.erase(found);
  std::ofstream out(file);
  for (const std::string& line : lines) out << line << "\n";
}

// A screen that reads a row by a key of its own draws an empty page where its table lacks that row, and says nothing:
// the check names each such row that is missing.
TEST(CheckLookups, ARowThatAScreenReadsByItsOwnKeyIsAFaultOfTheCheckWhereItIsMissing) {
  for (const FixedRow& fixed : fixedRows()) {
    const test::TempFolder folder;
    folder.copyShippedData();
    removeRow(folder, fixed.table.name(), fixed.key);
    std::ostringstream out;
    const std::vector<std::string> faults = checkCommand({.dataFolder = folder.path()}, out);
    EXPECT_THAT(faults, testing::Contains(fmt::format("{}/{}.json: row {}: there is no such row, and {}", folder.path(),
                                                      fixed.table.name(), fixed.key, fixed.shown)))
        << fixed.table.name();
  }
}

// A key written into the wiring as a number is a fixed row that the check would not know of.
TEST(CheckLookups, TheWiringReadsNoRowByANumberThatIsNotAFixedRow) {
  namespace fs = std::filesystem;
  const std::regex literalKey(R"(\.find\(-?[0-9]+\))");
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(test::sourceFolder()) / "src" / "app")) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    std::ifstream in(entry.path());
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      EXPECT_FALSE(std::regex_search(line, literalKey))
          << entry.path().filename().string() << ":" << number << ": " << line;
    }
  }
}

}  // namespace
}  // namespace keel::app
