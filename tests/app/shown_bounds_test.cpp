#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/commands.h"
#include "data/references.h"
#include "data/startup.h"
#include "layout/catalogue.h"
#include "support/fixtures.h"
#include "support/player.h"

namespace keel::app {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// A place of the main ranking's level, power or investment board pays in its row's four slots, and a hunt's side
// objective in the task's one slot: a longer list is named with its file, row and field, as the festival's and the
// gold rankings' places are. A list that fills the slots is not.
TEST(References, ARankBoardsPlaceAndASideObjectivePastTheirSlotsAreNamed) {
  constexpr struct {
    std::string_view table, shipped, edited, fault;
  } kLists[] = {
      {"Config_RankReward", R"("rewards": "2_1_1500000,3_30014_500000")",
       R"("rewards": "2_1_1500000,3_30014_500000,2_1_771,2_1_772,2_1_773,2_1_774")",
       "row 1: rewards: the list holds 6 entries, and the screen that shows it has 4 places"},
      {"Config_RankReward", R"("rewards": "3_24008_200")",
       R"("rewards": "3_24008_200,2_1_771,2_1_772,2_1_773,2_1_774")",
       "row 11: rewards: the list holds 5 entries, and the screen that shows it has 4 places"},
      {"Config_RankReward", R"("rewards": "3_60050_150")",
       R"("rewards": "3_60050_150,2_1_771,2_1_772,2_1_773,2_1_774")",
       "row 21: rewards: the list holds 5 entries, and the screen that shows it has 4 places"},
      {"Config_RankReward", R"("rewards": "2_1_1300000,3_30014_450000")",
       R"("rewards": "2_1_1300000,3_30014_450000,2_1_771,2_1_772")", ""},
      {"Config_InstanceData", R"("speDesc": "-1", "addSpeItem": "-1")",
       R"("speDesc": "아군 전원 생존", "addSpeItem": "2_1_771,2_1_772,2_1_773")",
       "row 1: addSpeItem: the list holds 3 entries, and the screen that shows it has 1 places"},
  };
  const test::TempFolder folder;
  folder.copyShippedData();
  for (const auto& list : kLists) folder.replace(std::string(list.table) + ".json", list.shipped, list.edited);
  data::Tables tables(folder.path());
  data::startUp(tables);
  const std::vector<std::string> faults = data::referenceFaults(tables, layout::layouts().paths());
  for (const auto& list : kLists) {
    if (list.fault.empty()) continue;
    EXPECT_THAT(faults, Contains(AllOf(HasSubstr(fmt::format("{}.json: ", list.table)), EndsWith(list.fault))));
  }
  EXPECT_THAT(faults, Not(Contains(HasSubstr("row 2: rewards"))));
  EXPECT_EQ(faults.size(), 4U) << testing::PrintToString(faults);
}

struct Outcome {
  int status;
  std::string out;
  std::string errors;
};

Outcome run(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream errors;
  const int status = runCommandLine(arguments, test::dataFolder(), out, errors);
  return {status, out.str(), errors.str()};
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

// The ranking popup's own line reads "총 점수: N  소모 시간: T": a score of any length keeps clear of the time's label,
// and a short one keeps its size.
TEST(ArcheryRanking, TheScoreKeepsClearOfTheLabelBesideIt) {
  for (const int score : {80, 9999, 99999, 9999999, 2147483647}) {
    test::Player player;
    player.preview.sample().archery.score = score;
    scene::Node& popup = player.preview.open("SHEJIANRANK");
    const auto& shown = popup.at<scene::TextNode>("panel/score");
    ASSERT_EQ(shown.text, std::to_string(score));
    const scene::Rect figure = shown.bounds(player.preview.canvas());
    const scene::Rect label = popup.at("panel/Text_417_Copy_Copy").bounds(player.preview.canvas());
    EXPECT_LT(figure.right(), label.x) << score;
    EXPECT_GE(figure.x, popup.at("panel/Text_417_Copy").bounds(player.preview.canvas()).right()) << score;
    if (score == 80) {
      EXPECT_EQ(shown.fontSize, 24);
    }
  }
}

}  // namespace
}  // namespace keel::app
