#include <fmt/core.h>

#include <map>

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
