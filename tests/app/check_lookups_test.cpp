// What a screen looks up in one table by a number that another holds is there, or the check says where it is not.

#include <fmt/core.h>

#include <sstream>

#include "app/commands.h"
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

}  // namespace
}  // namespace keel::app
