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

}  // namespace
}  // namespace keel::app
