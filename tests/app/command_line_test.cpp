#include <fmt/format.h>
#include <rapidjson/document.h>

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <tuple>

#include "app/commands.h"
#include "support/fixtures.h"

namespace keel::app {
namespace {

using testing::HasSubstr;

struct Outcome {
  int status;
  std::string out;
  std::string errors;

  rapidjson::Document json() const {
    rapidjson::Document document;
    EXPECT_FALSE(document.Parse(out.c_str()).HasParseError()) << errors;
    return document;
  }
};

Outcome run(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream errors;
  const int status = runCommandLine(arguments, test::dataFolder(), out, errors);
  return {status, out.str(), errors.str()};
}

TEST(CommandLine, PrintsLayoutsAndTablesAsJson) {
  const auto layouts = run({"layout", "ui/common/ItemIcon1"}).json();
  const auto& head = layouts["ui/common/ItemIcon1"]["root"]["children"][1];
  EXPECT_STREQ(head["kind"].GetString(), "NestedLayout");
  EXPECT_STREQ(head["layout"].GetString(), "ui/common/HeroHeadSimple2");
  EXPECT_TRUE(head["children"].Empty());

  EXPECT_STREQ(run({"table", "Config_Item"}).json()["21003"]["data"].GetString(), "200");
  EXPECT_STREQ(run({"--language", "zh-tw", "table", "Config_UI"}).json()["VIPANDPAY"]["hasLogic"].GetString(),
               "VIPANDPAY_TW");
}

TEST(CommandLine, HelpNamesWhatEachOptionTakesInOneWord) {
  const auto help = run({"--help"});
  EXPECT_EQ(help.status, 0) << help.errors;
  EXPECT_THAT(help.out, HasSubstr("--data DIR "));
  EXPECT_THAT(help.out, HasSubstr("--assets DIR "));
  // A check's description must not stand glued to the value's name, as in ":DIR" or "DIR:DIR".
  EXPECT_THAT(help.out, testing::Not(HasSubstr(":DIR")));
}

TEST(CommandLine, RendersSeveralLayoutsWithAContactSheet) {
  const test::TempFolder folder;
  EXPECT_EQ(run({"render", "MESSAGEBOX", "ui/common/Icon", "-o", folder.path()}).status, 0);
  for (const char* file : {"/MESSAGEBOX.png", "/ui/common/Icon.png", "/contact-01.png"}) {
    EXPECT_TRUE(std::filesystem::exists(folder.path() + file)) << file;
  }
}

TEST(CommandLine, ShowsScreensAtEitherEdgeOfTheState) {
  // The ship types' totals: nothing at the beginning, the sample's levels, every type at its last level at the end.
  std::vector<std::string> pictures;
  for (const char* state : {"beginning", "sample", "end"}) {
    const test::TempFolder folder;
    // Two screens, so that on several cores they are drawn on threads of their own.
    ASSERT_EQ(run({"--state", state, "render", "PLAYERSYSJOBATTR", "MESSAGEBOX", "-o", folder.path()}).status, 0)
        << state;
    std::ifstream file(folder.path() + "/PLAYERSYSJOBATTR.png", std::ios::binary);
    pictures.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  EXPECT_NE(pictures[0], pictures[1]);
  EXPECT_NE(pictures[1], pictures[2]);
  EXPECT_NE(pictures[0], pictures[2]);
}

TEST(CommandLine, FailsWithAMessageAndNoOutput) {
  const test::TempFolder folder;
  const std::string file = folder.write("file", "");
  const std::tuple<std::vector<std::string>, int, std::string> cases[] = {
      {{}, 2, "subcommand"},
      {{"layout"}, 2, "--all"},
      {{"render", "--all"}, 2, "--output"},
      {{"--language", "xx", "check"}, 2, "xx"},
      {{"--state", "middle", "render", "ui/common/Icon", "-o", folder.path()}, 2, "middle"},
      {{"layout", "ui/No/Such"}, 1, "ui/No/Such"},
      {{"table", "../data/Config_Item"}, 1, "../data/Config_Item"},
      {{"show", "NOSUCH"}, 1, "NOSUCH"},
      {{"render", "ui/common/Icon", "NOSUCH", "-o", folder.path()}, 1, "NOSUCH"},
      {{"render", "LOGINGAME_PRELOADRES", "-o", folder.path()},
       1,
       "Config_UI.json: LOGINGAME_PRELOADRES is a list of files to load, not a screen"},
      {{"render", "ui/common/Icon", "-o", file}, 1, "cannot be written"},
      {{"--data", folder.path(), "table", "Config_Item"}, 1, ".json"},
      {{"--assets", file, "render", "ui/common/Icon", "-o", folder.path()}, 1, "no such folder"},
      {{"layout", "ui/a\nb"}, 1, "no layout has the path ui/a\\nb"},
      // Every option takes only what the unit options take.
      {{"skill", "1006", "--level", "1.5"}, 2, R"(--level: "1.5" is not a whole number)"},
      {{"skill", "1006", "--level", "0x10"}, 2, "--level"},
      {{"skill", "1006", "--level", "+3"}, 2, "--level"},
      {{"skill", "1006", "--level", "-1"}, 2, R"(--level: "-1" is not 0 or more)"},
      {{"skill", "1006", "--level", "2147483648"}, 2, "--level"},
      // A whole number out of range is told as such, for every number that the options take.
      {{"skill", "1006", "--level", "12345678901234"},
       2,
       R"(--level: "12345678901234" is a whole number out of range (-2147483648 to 2147483647))"},
      {{"--pay-type", "2147483648", "table", "Config_Sys"},
       2,
       R"(--pay-type: "2147483648" is a whole number out of range)"},
      {{"skill", "1006", "--attacker", "id=99999999999999"},
       2,
       R"(--attacker: "99999999999999" is a whole number out of range)"},
      {{"skill", "99999999999999"}, 2, R"(id: "99999999999999" is a whole number out of range)"},
      {{"skill", "10x6"}, 2, R"(id: "10x6" is not a whole number)"},
      {{"skill", "1006", "--count", "nan"}, 2, R"(--count: "nan" is not a number)"},
      {{"skill", "1006", "--count", "1e400"}, 2, "--count"},
      {{"skill", "1006", "--battle-type", "1e3"}, 2, "--battle-type"},
      {{"--pay-type", "0b1", "table", "Config_Sys"}, 2, "--pay-type"},
      {{"skill", "1006", "--owner", "atk=1,job=2.5"}, 2, R"(--owner: "2.5" is not a whole number)"},
      {{"skill", "1006", "--owner", "atk=nan"}, 2, "--owner"},
      // A unit's value given twice would be taken at its last, whichever was meant.
      {{"skill", "1006", "--attacker", "atk=1,atk=2"}, 2, R"(--attacker: atk: given twice)"},
      {{"skill", "1006", "--defender", "job=1,inte=3,job=2"}, 2, R"(--defender: job: given twice)"},
  };
  for (const auto& [arguments, status, message] : cases) {
    const Outcome outcome = run(arguments);
    EXPECT_EQ(outcome.status, status) << message;
    EXPECT_THAT(outcome.errors, HasSubstr(message));
    // One fault, one line.
    EXPECT_THAT(outcome.errors, testing::MatchesRegex("keel: [^\n]*\n")) << message;
    EXPECT_EQ(outcome.out, "");
  }
}

// A list that a designer's table makes longer than any list shows is drawn in part: `check` says so, naming the list,
// and the table's row and field where a row's own list is the long one.
TEST(CommandLine, CheckReportsAListLongerThanAnyListShows) {
  const test::TempFolder folder;
  folder.copyShippedData();
  std::string days = "[";
  for (int day = 1; day <= 600; ++day) {
    days += fmt::format(R"({}{{"id": {}, "reward": "1_1_100", "twreward": "1_1_100"}})", day == 1 ? "" : ",", day);
  }
  folder.write("Config_SevenLogin.json", days + "]");
  std::string sources = "1";
  for (int more = 1; more < 600; ++more) sources += ",1";
  folder.replace("Config_Hero.json", R"("SoulAcquire": [)", R"("SoulAcquire": [)" + sources + ",");
  // The festival ranking's bands, a list that its wiring lays out itself.
  std::string bands;
  for (int band = 1; band <= 600; ++band) {
    bands += fmt::format(R"(,{{"id": {}, "type": 18, "rank": {}, "rewards": "2_1_100", "showPanel": 1}})", 1000 + band,
                         band);
  }
  folder.replace("Config_RankReward.json", "\n]", bands + "]");
  const Outcome outcome = run({"--data", folder.path(), "check"});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.errors, HasSubstr("ui/activity/NianshouPaihangbang: panel/Image_Bg/bands: the state gives its "
                                        "list 610 rows, of which a list shows only the first 500"));
  EXPECT_THAT(outcome.errors, HasSubstr("ui/activity/SevenDayLogin: ListView: the state gives its list 600 rows, of "
                                        "which a list shows only the first 500"));
  EXPECT_THAT(outcome.errors,
              testing::ContainsRegex("Config_Hero.json: row [0-9]+: SoulAcquire: [0-9]+ ways of finding "
                                     "the fragments, of which a list shows only the first 500"));
}

// A reward list longer than the places of the screen that shows it is drawn in part and paid whole: `check` names its
// row, here on the guild treasure's panel, the arena shop's rewards tab, the festival ranking's column and the climb's
// chests. A ranking's rewards are bounded by the screen of their event's type: a row of another type is not.
TEST(CommandLine, CheckReportsARewardListLongerThanItsScreenShows) {
  const test::TempFolder folder;
  folder.copyShippedData();
  folder.replace("Config_City.json", R"("treasure": "2_1_3000,3_21008_5,1_1_50")",
                 R"("treasure": "2_1_3000,3_21008_5,1_1_50,3_21001_5,3_21002_5,3_21003_5")");
  folder.replace("Config_ArenaDayRankReward.json", R"("reward": "3_30006_6000")", R"("reward": "3_30006_6000,2_1_5")");
  folder.replace("Config_RankReward.json", R"("rewards": "1_1_1000")", R"("rewards": "1_1_1000,2_1_5,3_21001_5")");
  folder.replace("Config_RankReward.json", R"("rewards": "2_1_1500000,3_30014_500000")",
                 R"("rewards": "2_1_1500000,3_30014_500000,3_21001_5")");
  folder.replace("Config_dimNormal.json", R"("reward": "2_1_2000,3_30061_60")",
                 R"("reward": "2_1_2000,3_30061_60,3_21001_5")");
  const Outcome outcome = run({"--data", folder.path(), "check"});
  EXPECT_EQ(outcome.status, 1);
  for (const char* fault : {
           "Config_City.json: row 1: treasure: the list holds 6 entries, and the screen that shows it has 5 places",
           "Config_ArenaDayRankReward.json: row 1: reward: the list holds 2 entries, and the screen that shows it has "
           "1 places",
           "Config_RankReward.json: row 31: rewards: the list holds 3 entries, and the screen that shows it has 2 "
           "places",
           "Config_dimNormal.json: row 1: reward: the list holds 3 entries, and the screen that shows it has 2 places",
       }) {
    EXPECT_THAT(outcome.errors, HasSubstr(fault));
  }
  EXPECT_THAT(outcome.errors, testing::Not(HasSubstr("Config_RankReward.json: row 1:")));
}

// A screen may join a table's text, held to what a screen draws of one, with words or another text: a text that it
// would draw in part is a fault of `check`, with the screen and the node. Here a captain's name at the most that a
// text may hold, which the breakthrough's result follows with the fragments spent.
TEST(CommandLine, CheckReportsATextThatAScreenJoinsPastWhatItDraws) {
  const test::TempFolder folder;
  folder.copyShippedData();
  folder.replace("Config_Hero.json", R"("name": "에드먼드")", R"("name": ")" + std::string(16'384, 'a') + "\"");
  const Outcome outcome = run({"--data", folder.path(), "check"});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.errors, testing::ContainsRegex("HEROTUPOSUCCESS: panel/Text_79: a text of [0-9]+ characters, "
                                                     "more than the 16384 that a screen draws of a text"));
  const test::TempFolder output;
  const Outcome rendered = run({"--data", folder.path(), "render", "HEROTUPOSUCCESS", "-o", output.path()});
  EXPECT_EQ(rendered.status, 1);
  EXPECT_THAT(rendered.errors, HasSubstr("keel: render: HEROTUPOSUCCESS: panel/Text_79: a text of "));
}

// A skill's parameter near a double's largest makes its effect overflow: the fault names the file, row and field to
// mend, for `skill` and `check` alike.
TEST(CommandLine, AnOverflowingSkillNamesTheFieldThatMakesIt) {
  const test::TempFolder folder;
  folder.copyShippedData();
  folder.replace("Config_HeroSkill.json", R"("params": [0.6, 31, 3.2])",
                 R"("params": [1.7976931348623157e308, 31, 3.2])");
  const char* fault = "Config_HeroSkill.json: row 1001: params: skill 1001: ";
  const Outcome skill = run({"--data", folder.path(), "skill", "1001", "--level", "1"});
  EXPECT_EQ(skill.status, 1);
  EXPECT_THAT(skill.errors, HasSubstr(fault));
  const Outcome check = run({"--data", folder.path(), "check"});
  EXPECT_EQ(check.status, 1);
  EXPECT_THAT(check.errors, HasSubstr(fault));
}

// The same for the lists that a row shows in a fixed number of places: a fund level's slot, a treasure stage's
// attribute lines, an office's salary slots, which cover each other past five, a gem resonance's bonus lines, and a
// research cabin's skill slots, which its levels fill in the order in which they grant skills, and the captain
// filter's rows of aptitudes.
TEST(CommandLine, CheckReportsARowsListLongerThanItsPlaces) {
  const test::TempFolder folder;
  folder.copyShippedData();
  folder.replace("Config_FundReward.json", R"("playerLv": 20, "rewards": "1_1_1000")",
                 R"("playerLv": 20, "rewards": "1_1_1000,3_60050_40,3_21001_5")");
  folder.replace("Config_HeroTreasure.json", R"("stageAttri": [["def", 2]])",
                 R"("stageAttri": [["def", 2], ["atk", 3], ["maxHp", 4], ["cri", 5]])");
  folder.replace("Config_PalaceBaiguan.json", R"("rewards": "1_1_200,3_30057_6000")",
                 R"("rewards": "1_1_200,3_30057_6000,3_21001_5,3_21002_5,3_21003_5,3_21004_5")");
  folder.replace("Config_StoneResonate.json", R"("rankUp1": "5600_100,5601_50,5602_1000,5603_5")",
                 R"("rankUp1": "5600_100,5601_50,5602_1000,5603_5,5600_100")");
  folder.replace("Config_Deckarmour.json", R"("def": 12, "skill": [-1])",
                 R"("def": 12, "skill": [300000, 1, 2, 3, 4])");
  folder.replace("Config_GameData.json", R"("heroShowPotential": [6, 7, 8, 10, 12])",
                 R"("heroShowPotential": [6, 7, 8, 10, 12, 14])");
  const Outcome outcome = run({"--data", folder.path(), "check"});
  EXPECT_EQ(outcome.status, 1);
  for (const char* fault : {
           "Config_FundReward.json: row 1: rewards: the list holds 3 entries, and the screen that shows it has 1 "
           "places",
           "Config_HeroTreasure.json: row 1: stageAttri: the list holds 4 entries, and the screen that shows it has 3 "
           "places",
           "Config_PalaceBaiguan.json: row 1: rewards: the list holds 6 entries, and the screen that shows it has 5 "
           "places",
           "Config_StoneResonate.json: row 1: rankUp1: the list holds 5 entries, and the screen that shows it has 4 "
           "places",
           "Config_Deckarmour.json: row 5: skill: the list holds 5 entries, and the screen that shows it has 4 places",
           "Config_GameData.json: heroShowPotential: the list holds 6 entries, and the screen that shows it has 5 "
           "places",
       }) {
    EXPECT_THAT(outcome.errors, HasSubstr(fault));
  }
}

// The windows that a tap opens over a screen join texts too, and `check` taps every node of each wired screen to walk
// them: the guild's titles explained, which join every title's name; a star of the constellation, its label and its
// description; and the message that a locked feature's name leads.
TEST(CommandLine, CheckReportsATextThatATapsWindowJoinsPastWhatItDraws) {
  const std::string longest(16'384, 'a');
  const test::TempFolder folder;
  folder.copyShippedData();
  folder.replace("Config_FactionCityJob.json", R"("name": "자작")", R"("name": ")" + longest + "\"");
  folder.replace("Config_FactionStar.json", R"("desc": "식빵 소모 ")", R"("desc": ")" + longest + "\"");
  folder.replace("Config_GameData.json", R"("yuanzheng": {"lv": 35, "name": "원정 상점"})",
                 R"("yuanzheng": {"lv": 35, "name": ")" + longest + "\"}");
  const Outcome outcome = run({"--data", folder.path(), "check"});
  EXPECT_EQ(outcome.status, 1);
  for (const char* fault : {
           "ui/palace/NewPalaceUI: ui/common/ShowInfo (a tap of panel/pos/(placed)/Node/intro): "
           "bg/(placed)/Node/Text_2: a text of 32999 characters, more than the 16384 that a screen draws of a text",
           "ui/palace/NewPalaceUI: ui/common/ShowInfo (a tap of panel/pos/(placed)/Layer/panel/Button_57): "
           "bg/(placed)/Node/Text_2: a text of 16393 characters",
           "ui/kuafuzhan/KuaFuUI: ui/common/FloatMessage (a tap of Node_Left/Button_4): TxtMsg: a text of 16392 "
           "characters",
       }) {
    EXPECT_THAT(outcome.errors, HasSubstr(fault));
  }
}

TEST(CommandLine, CheckReportsEveryDamagedTable) {
  const test::TempFolder folder;
  folder.copyShippedData();
  folder.write("Config_Drop.json", R"([{"id": 3}])");
  folder.write("Config_Vip.json", "[");
  const Outcome outcome = run({"--data", folder.path(), "check"});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.errors, HasSubstr("Config_Drop.json: row 3: dropId: missing field"));
  EXPECT_THAT(outcome.errors, HasSubstr("Config_Vip.json: line 1: "));
}

// A screen that cannot be filled is named, by `render` as by `check`: here the level-up popup, with more gifts for the
// sample player's level than its three places.
TEST(CommandLine, AScreenThatFailsIsNamed) {
  const test::TempFolder folder;
  folder.copyShippedData();
  std::ifstream shipped(test::dataFolder() + "/Config_PlayerExp.json");
  std::string levels((std::istreambuf_iterator<char>(shipped)), {});
  const std::string gifts = R"("rewardStr": "1_1_50,2_1_2000,3_30014_2000")";
  const std::size_t tenth = levels.find(gifts, levels.find(R"({"lv": 10,)"));
  ASSERT_NE(tenth, std::string::npos);
  levels.replace(tenth, gifts.size(), R"("rewardStr": "1_1_50,2_1_2000,3_30014_2000,3_30014_1,2_1_5")");
  folder.write("Config_PlayerExp.json", levels);
  const test::TempFolder output;
  const Outcome rendered = run({"--data", folder.path(), "render", "LEVELUP", "-o", output.path()});
  EXPECT_EQ(rendered.status, 1);
  EXPECT_EQ(rendered.errors, "keel: render: LEVELUP: reward 4 of 5: the popup has places for 3\n");
  const Outcome checked = run({"--data", folder.path(), "check"});
  EXPECT_THAT(checked.errors, HasSubstr("keel: LEVELUP: reward 4 of 5: the popup has places for 3\n"));
}

// A text that the reader takes is drawn whole: one that a screen would draw in part is refused as the tables load,
// with its file, row and field, by `check` and by every screen alike. A NUL ended what was drawn; a text past what a
// screen draws was cut; ColorMarkup dropped an underscore that opens no coloured run and closes none.
TEST(CommandLine, ATextThatAScreenWouldDrawInPartIsRefusedWhereverItIsRead) {
  struct Case {
    std::string file, from, to, fault;
  };
  const std::string skill = "적 전체에 _#FF6405,%s%%__#FF6405,+%s_ 피해를 입히며";
  const std::string longName(16'385, 'a');
  const Case cases[] = {
      {"Config_HeroSkill.json", skill, "적_전체에 피해를 입히며",
       R"(Config_HeroSkill.json: row 1001: desc: "적_전체에 피해를 입히며 3초 동안 기절시킵니다.": an underscore stands )"
       R"(outside a coloured run ("_#rrggbb,words_"), so the screen would drop it)"},
      {"Config_SoldierMastery.json", "두꺼운 장갑으로", "두꺼운_장갑으로",
       "Config_SoldierMastery.json: row 1001: desc: "},
      {"Config_captainDesc.json", "1._#A8410E,여행자_：", "1._여행자_：", "Config_captainDesc.json: row 1: desc: "},
      {"Config_HeroSkill.json", R"("name": "구사일생")", R"("name": "구사\u0000일생")",
       "Config_HeroSkill.json: row 1001: name: the text holds a NUL character, past which nothing is drawn"},
      {"Config_HeroSkill.json", R"("name": "구사일생")", R"("name": ")" + longName + "\"",
       "Config_HeroSkill.json: row 1001: name: the text holds 16385 characters, more than the 16384 that a screen "
       "draws of a text"},
      // A trade route's name holds two ports' names.
      {"Config_City.json", R"("name": "리스본")", R"("name": ")" + std::string(8'191, 'a') + "\"",
       "Config_City.json: row 1: name: 8191 characters, past the 8190 of a port, whose trade routes name two"},
  };
  for (const Case& c : cases) {
    const test::TempFolder folder;
    folder.copyShippedData();
    folder.replace(c.file, c.from, c.to);
    const Outcome checked = run({"--data", folder.path(), "check"});
    EXPECT_EQ(checked.status, 1);
    EXPECT_THAT(checked.errors, HasSubstr("keel: " + folder.path() + "/" + c.fault)) << c.fault;
    const test::TempFolder output;
    const Outcome rendered = run({"--data", folder.path(), "render", "HEROUI", "-o", output.path()});
    EXPECT_EQ(rendered.status, 1);
    EXPECT_THAT(rendered.errors, HasSubstr("keel: " + folder.path() + "/" + c.fault)) << c.fault;
  }
}

// A registry key becomes the name of a picture, so a key that is a path must not lead the picture out of its folder.
TEST(CommandLine, WritesNothingOutsideTheFolderItIsGiven) {
  const test::TempFolder folder;
  folder.copyShippedData();
  const std::string outside = folder.path() + "/outside";
  std::string registry = folder.write("Config_UI.json", "");
  {
    std::ifstream shipped(test::dataFolder() + "/Config_UI.json");
    std::string text((std::istreambuf_iterator<char>(shipped)), {});
    const std::string entry = R"(, "needAction": false, "res": "", "hasLogic": true},)";
    text.insert(text.find('{') + 1, "\n  \"../outside\": {\"name\": \"../outside\", \"csb\": \"ui/common/Icon.lua\"" +
                                        entry + "\n  \"" + outside + "\": {\"name\": \"" + outside +
                                        "\", \"csb\": \"ui/common/Icon.lua\"" + entry +
                                        "\n  \"UP\": {\"name\": \"UP\", \"csb\": \"ui/../common/Icon.lua\"" + entry);
    std::ofstream(registry) << text;
  }
  const std::string output = folder.path() + "/out";
  const auto rendered = [&](const std::vector<std::string>& more) {
    std::vector<std::string> arguments{"--data", folder.path(), "render"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return run(arguments);
  };

  const std::pair<std::vector<std::string>, std::string> refused[] = {
      {{"../outside", "-o", output}, R"("../outside" holds "..")"},
      {{"ui/common/Icon", outside, "-o", output}, "is absolute"},
      {{"ui/common/Icon", "-o", ""}, "the output folder is empty"},
  };
  for (const auto& [arguments, message] : refused) {
    const Outcome outcome = rendered(arguments);
    EXPECT_EQ(outcome.status, 1) << message;
    EXPECT_THAT(outcome.errors, HasSubstr(message));
  }
  EXPECT_FALSE(std::filesystem::exists(outside + ".png"));
  EXPECT_FALSE(std::filesystem::exists(output));
  EXPECT_FALSE(std::filesystem::exists("Icon.png"));

  const Outcome checked = run({"--data", folder.path(), "check"});
  EXPECT_EQ(checked.status, 1);
  EXPECT_THAT(checked.errors, HasSubstr(R"(Config_UI.json: "../outside": the key holds "..")"));
  EXPECT_THAT(checked.errors, HasSubstr("the key is absolute"));
  EXPECT_THAT(checked.errors, HasSubstr(R"(Config_UI.json: "UP": csb: "ui/../common/Icon.lua" holds "..")"));
}

// The folders that a run reads take no pictures: not the folder itself, nor one inside it, nor one reached by a link.
TEST(CommandLine, WritesNothingIntoTheFoldersItReads) {
  namespace fs = std::filesystem;
  const test::TempFolder folder;
  const std::string data = folder.path() + "/data";
  const std::string art = folder.path() + "/art";
  fs::create_directories(data);
  fs::copy(test::dataFolder(), data);
  folder.write("art/kept.txt", "kept");
  fs::create_directory_symlink(data, folder.path() + "/link");
  const auto entries = [](const std::string& root) {
    return std::distance(fs::recursive_directory_iterator(root), fs::recursive_directory_iterator());
  };
  const auto before = std::pair{entries(data), entries(art)};

  const std::pair<std::string, std::string> cases[] = {
      {data, "data folder"},
      {data + "/shots", "data folder"},
      {folder.path() + "/link/shots", "data folder"},
      {data + "/../data/.", "data folder"},
      {art, "art folder"},
      {art + "/ui", "art folder"},
  };
  for (const auto& [output, what] : cases) {
    const Outcome outcome = run({"--data", data, "--assets", art, "render", "ui/common/Icon", "-o", output});
    EXPECT_EQ(outcome.status, 1) << output;
    EXPECT_THAT(outcome.errors, HasSubstr("lies inside the " + what)) << output;
    EXPECT_EQ(outcome.out, "") << output;
  }
  EXPECT_EQ(std::pair(entries(data), entries(art)), before);

  // A folder beside them is written as ever.
  EXPECT_EQ(
      run({"--data", data, "--assets", art, "render", "ui/common/Icon", "-o", folder.path() + "/data-shots"}).status,
      0);
}

TEST(CommandLine, GivesOneFaultOneShortMessageThatCallsTheKeyWhatItIs) {
  struct Case {
    std::string table, from, to;
    std::vector<std::string> command;
    std::string message;
  };
  const std::string longAward(100'000, '1');
  const Case cases[] = {
      // A value is quoted shortened, in `table` and `check` alike.
      {"Config_City",
       R"("award": "2_1_1000,3_21001_1")",
       "\"award\": \"" + longAward + "\"",
       {"table", "Config_City"},
       "row 1: award: \"" + std::string(64, '1') + "…\" is not type_id_count"},
      {"Config_City",
       R"("award": "2_1_1000,3_21001_1")",
       "\"award\": \"" + longAward + "\"",
       {"check"},
       "row 1: award: \"" + std::string(64, '1') + "…\" is not type_id_count"},
      // A table that most others need fails once, as itself, however many need it.
      {"Config_GameData", "{", "{,", {"check"}, "Config_GameData.json: line 1: Missing a name for object member."},
      {"Config_Language",
       R"({"key": 3, "value": "무상"})",
       R"({"key": "2", "value": 5})",
       {"check"},
       "Config_Language.json: row \"2\": value: expected"},
      // A screen whose layout is missing is one fault of the registry, however many buttons open it.
      {"Config_UI",
       R"("csb": "ui/bag/BagUI.lua")",
       R"("csb": "ui/bag/BagGone.lua")",
       {"check"},
       "Config_UI.json: BAGUI: csb: no layout has the path ui/bag/BagGone"},
      // A text key is quoted, so that "2" is not taken for 2.
      {"Config_Language",
       R"({"key": 3, "value": "무상"})",
       R"({"key": "2", "value": "무상"}, {"key": "2", "value": ""})",
       {"table", "Config_Language"},
       "Config_Language.json: row \"2\": repeated key"},
  };
  for (const Case& each : cases) {
    const test::TempFolder folder;
    folder.copyShippedData();
    folder.replace(each.table + ".json", each.from, each.to);
    std::vector<std::string> arguments{"--data", folder.path()};
    arguments.insert(arguments.end(), each.command.begin(), each.command.end());
    const Outcome outcome = run(arguments);
    EXPECT_EQ(outcome.status, 1) << each.message;
    EXPECT_EQ(outcome.errors, "keel: " + folder.path() + "/" + each.table + ".json" +
                                  outcome.errors.substr(outcome.errors.find(".json") + 5))
        << "one message, naming the table's file";
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors.substr(0, 2000);
    EXPECT_THAT(outcome.errors, HasSubstr(each.message));
    EXPECT_LT(outcome.errors.size(), 400u) << each.message;
  }
}

TEST(CommandLine, WritesNoPictureThroughALinkNorHalfOfOne) {
  namespace fs = std::filesystem;
  const test::TempFolder folder;
  const std::string output = folder.path() + "/out";
  const std::string elsewhere = folder.write("elsewhere/kept.png", "kept");
  fs::create_directories(output + "/ui/common");
  fs::create_directories(folder.path() + "/elsewhere/shop");
  const auto contentOf = [](const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  };

  // A link to a file, a link to a folder, and a link to a file inside the output folder: none is written through.
  const std::tuple<std::string, std::string, std::string> links[] = {
      {"ui/common/MessageBox", "ui/common/MessageBox.png", elsewhere},
      {"ui/shop", "ui/shop", folder.path() + "/elsewhere/shop"},
      {"ui/common/MessageBox", "ui/common/MessageBox.png", output + "/own.png"},
  };
  for (const auto& [screen, link, target] : links) {
    fs::create_symlink(target, output + "/" + link);
    const Outcome outcome = run({"render", screen, "-o", output});
    EXPECT_EQ(outcome.status, 1) << link;
    EXPECT_THAT(outcome.errors, HasSubstr(output + "/" + link + " is a link")) << link;
    EXPECT_EQ(outcome.out, "") << "a run that cannot write all its pictures writes none";
    fs::remove(output + "/" + link);
  }
  EXPECT_EQ(contentOf(elsewhere), "kept");
  EXPECT_TRUE(fs::is_empty(folder.path() + "/elsewhere/shop"));
  EXPECT_FALSE(fs::exists(output + "/own.png"));

  // A second name of an earlier picture is left as it was: the new picture takes the name's place.
  fs::create_hard_link(elsewhere, output + "/ui/common/MessageBox.png");
  EXPECT_EQ(run({"render", "ui/common/MessageBox", "-o", output}).status, 0);
  EXPECT_EQ(contentOf(elsewhere), "kept");
  EXPECT_TRUE(contentOf(output + "/ui/common/MessageBox.png").starts_with("\x89PNG"));

  // A write that fails leaves nothing behind and says why in the system's words, also past the size that the system
  // lets a file have, which would otherwise end the run at once: tried in a process of its own.
  const std::string cut = folder.path() + "/cut";
  EXPECT_EXIT(
      {
        struct rlimit small {};
        getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = 1000;
        setrlimit(RLIMIT_FSIZE, &small);
        const Outcome failed = run({"render", "ui/common/MessageBox", "-o", cut});
        std::cerr << failed.errors;
        std::exit(failed.status);
      },
      testing::ExitedWithCode(1), "MessageBox.png: cannot be written: " + std::string(std::strerror(EFBIG)));
  EXPECT_TRUE(fs::is_empty(cut + "/ui/common"));
}

// With no display, `show` renders into a folder that it picks by itself, `keel-screens` in the working folder: it
// writes there only into a folder that stands at that name, never through a link that leads elsewhere nor over a file
// in the way. A folder that the user names for `render` is theirs, and may be reached through a link.
TEST(CommandLine, ShowWithoutADisplayWritesOnlyIntoAFolderOfItsOwn) {
  namespace fs = std::filesystem;
  const test::TempFolder folder;
  const std::string elsewhere = folder.path() + "/elsewhere";
  fs::create_directories(elsewhere);
  fs::create_directories(folder.path() + "/work");
  // The working folder and the display, as a user without one has them, put back after.
  struct Surroundings {
    fs::path was = fs::current_path();
    std::vector<std::pair<std::string, std::string>> unset;
    explicit Surroundings(const std::string& to) {
      for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        if (const char* value = std::getenv(name)) unset.emplace_back(name, value);
        ::unsetenv(name);
      }
      fs::current_path(to);
    }
    ~Surroundings() {
      fs::current_path(was);
      for (const auto& [name, value] : unset) ::setenv(name.c_str(), value.c_str(), 1);
    }
  } const surroundings(folder.path() + "/work");
  const std::string own = folder.path() + "/work/keel-screens";

  const struct {
    const char* what;
    std::function<void()> lay;
    std::string refusal;
  } inTheWay[] = {
      {"a link to another folder", [&] { fs::create_directory_symlink(elsewhere, own); }, own + " is a link"},
      {"a link to nothing", [&] { fs::create_symlink(elsewhere + "/gone", own); }, own + " is a link"},
      {"a file", [&] { folder.write("work/keel-screens", "kept"); }, own + " is not a folder"},
  };
  for (const auto& each : inTheWay) {
    each.lay();
    const Outcome outcome = run({"show", "ui/common/MessageBox"});
    EXPECT_EQ(outcome.status, 1) << each.what;
    EXPECT_THAT(outcome.errors, HasSubstr(each.refusal)) << each.what;
    // Nothing is rendered, so nothing says that pictures are.
    EXPECT_THAT(outcome.out, Not(HasSubstr("rendered instead"))) << each.what;
    EXPECT_TRUE(fs::is_empty(elsewhere)) << each.what;
    EXPECT_FALSE(fs::exists(elsewhere + "/gone")) << each.what;
    fs::remove(own);
  }

  const Outcome shown = run({"show", "ui/common/MessageBox"});
  EXPECT_EQ(shown.status, 0) << shown.errors;
  EXPECT_THAT(shown.out, HasSubstr("There is no display, so these pictures are rendered instead:\n" + own +
                                   "/ui/common/MessageBox.png"));
  EXPECT_TRUE(fs::is_regular_file(own + "/ui/common/MessageBox.png"));

  // The user's own link, named on the command line, is followed.
  fs::create_directory_symlink(elsewhere, folder.path() + "/work/mine");
  EXPECT_EQ(run({"render", "ui/common/MessageBox", "-o", "mine"}).status, 0);
  EXPECT_TRUE(fs::is_regular_file(elsewhere + "/ui/common/MessageBox.png"));
}

TEST(CommandLine, CheckWithArtFailsWhereverRenderWould) {
  const test::TempFolder folder;
  // The head of a PNG that claims 30000×30000 pixels, behind the sheet of the message box's group.
  folder.write("art/ui/common/common.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x75\x30\0\0\x75\x30", 24));
  folder.write("art/ui/common/common.pnl", R"({"image": "common.png", "frames": {"common_bg_5.png": [0, 0, 9, 9]}})");
  const std::string art = folder.path() + "/art";

  const Outcome checked = run({"--assets", art, "check"});
  const Outcome rendered = run({"--assets", art, "render", "MESSAGEBOX", "-o", folder.path() + "/shots"});
  EXPECT_EQ(checked.status, 1);
  EXPECT_EQ(rendered.status, 1);
  EXPECT_THAT(rendered.errors, HasSubstr("common.png: 30000×30000 pixels are more than a picture may have"));
  EXPECT_THAT(checked.errors, HasSubstr(rendered.errors));
  EXPECT_EQ(run({"check"}).status, 0);

  // A sheet's image that leads out of the folder is one fault, however many layouts and wirings draw from it.
  const std::string outside = folder.write("outside.png", "");
  std::filesystem::remove(art + "/ui/common/common.png");
  std::filesystem::create_symlink(outside, art + "/ui/common/common.png");
  const Outcome linked = run({"--assets", art, "check"});
  EXPECT_EQ(std::ranges::count(linked.errors, '\n'), 1) << linked.errors;
  EXPECT_THAT(linked.errors, HasSubstr("ui/common/common.png: leads out of"));
  EXPECT_THAT(linked.out, HasSubstr(": 1 fault\n"));
}

// A screen's resource list names files inside the art folder: an entry through ".." or from the root is the table's
// fault, named with its file, key and field whether or not art is given, and a render draws nothing from it.
TEST(CommandLine, AResourceListLeadingOutOfTheArtIsTheTablesFault) {
  const test::TempFolder art;
  art.write("sub/.keep", "");
  const std::pair<std::string_view, std::string_view> kEntries[] = {
      {"../../../../outside.pnl", R"(holds "..")"},
      {"ui/login2/login2.pnl,sub2/../../x.pnl", R"(holds "..")"},
      {"/outside.pnl", "is absolute"},
  };
  for (const auto& [entry, words] : kEntries) {
    const test::TempFolder folder;
    folder.copyShippedData();
    folder.replace("Config_UI.json", R"("MODIFYNAME": {)",
                   fmt::format(R"("EVIL2": {{"name": "EVIL2", "csb": "ui/common/MessageBox.lua", "res": "{}", )"
                               R"("hasLogic": true}},)"
                               "\n  "
                               R"("MODIFYNAME": {{)",
                               entry));
    const std::string fault =
        fmt::format(R"(Config_UI.json: EVIL2: res: "{}" {})",
                    entry.substr(entry.find(',') == std::string_view::npos ? 0 : entry.find(',') + 1), words);
    for (const bool withArt : {false, true}) {
      std::vector<std::string> arguments{"--data", folder.path()};
      if (withArt) arguments.insert(arguments.end(), {"--assets", art.path() + "/sub"});
      arguments.emplace_back("check");
      const Outcome checked = run(arguments);
      EXPECT_EQ(checked.status, 1) << entry;
      EXPECT_THAT(checked.errors, HasSubstr(fault)) << entry << (withArt ? " with art" : "");
    }
    const test::TempFolder pictures;
    const std::string output = pictures.path() + "/out";
    const Outcome rendered =
        run({"--data", folder.path(), "--assets", art.path() + "/sub", "render", "--all", "-o", output});
    EXPECT_EQ(rendered.status, 1) << entry;
    EXPECT_THAT(rendered.errors, HasSubstr(fault)) << entry;
    EXPECT_FALSE(std::filesystem::exists(output)) << entry;
  }
}

}  // namespace
}  // namespace keel::app
