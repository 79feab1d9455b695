#include "support/player.h"

#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

using WorldBossRaid = test::Playing;

/// The rows that the preview last placed in a holder.
std::vector<scene::Node*> rowsIn(scene::Node& holder) {
  std::vector<scene::Node*> rows;
  for (const auto& row : holder.children().back()->children()) rows.push_back(row.get());
  return rows;
}

// The player holds 999 gold. The layers cost 10 each up to the tenth and 20 each from the eleventh, 20 layers in all.
TEST_F(WorldBossRaid, TheButtonsLeadToTheirScreensAndInspireLayersAreBoughtAtTheirPrices) {
  const std::string five = "panel/Button_FiveConfirm";
  const std::string one = "panel/Button_OneComfirm";
  test::play(
      *this,
      {
          {"ui/boss/BossMapInfo", {"Button_Inspire"}, "ui/boss/BossInspire"},
          {"ui/boss/BossMapInfo", {"Button_RankCur"}, "", "Node_RankInfo", {}, true},
          {"ui/boss/BossMapInfo", {"Button_RankCur", "Node_RankInfo/Image_493/Button_ViewReward"}, "ui/boss/BossRank"},
          {"ui/boss/BossMapInfo", {"Node_bossInfo/Image_3"}, "", "Image_413/Text_133_Copy", "00:01:00", true},
          {"ui/boss/BossMapInfo", {}, "", "Image_413/Text_133_Copy_0", "50"},
          // The buttons stay above the revive panel's veil.
          {"ui/boss/BossMapInfo", {"Node_bossInfo/Image_3", "Button_Inspire"}, "ui/boss/BossInspire"},
          {"ui/boss/BossMapInfo", {"Node_bossInfo/Image_3", "Button_RankCur"}, "", "Node_RankInfo", {}, true},
          // The first band pays three rewards.
          {"ui/boss/BossMapInfo", {"Button_RankCur"}, "", "Node_RankInfo/Image_493/icon3", {}, true},
          {"ui/boss/BossMapInfo", {"Button_RankCur"}, "", "Node_RankInfo/Image_493/icon4", {}, false},
          {"BOSSINSPIRE", {}, "", "panel/Text_OneCost", "10"},
          {"BOSSINSPIRE", {}, "", "panel/Text_FiveCost", "50"},
          {"BOSSINSPIRE", {}, "", "panel/Text_Buff", "0"},
          {"BOSSINSPIRE", {five}, "", "panel/Text_Buff", "5"},
          {"BOSSINSPIRE", {five}, "", "panel/Text_Gold", "949"},
          {"BOSSINSPIRE", {five}, "", "panel/Text_Def", "25%"},
          {"BOSSINSPIRE", {five, five}, "", "panel/Text_FiveCost", "100"},
          {"BOSSINSPIRE", {five, five, one}, "", "panel/Text_Gold", "879"},
          {"BOSSINSPIRE", {five, five, five, one}, "", "panel/Text_FiveCost", "-"},
          {"BOSSINSPIRE", {five, five, five, one, five}, "", "panel/Text_Buff", "16"},
          {"BOSSINSPIRE", {five, five, five, five, one}, "", "panel/Text_MapHp", "100%"},
          {"BOSSINSPIRE", {five, five, five, five}, "", "panel/Text_OneCost", "-"},
          // Two cards are turned and one free draw is left; the draw turns the next card, and then draws cost gold.
          {"EXTRAAWARD", {}, "", "panel/Text_5", "1", true},
          {"EXTRAAWARD", {}, "", "panel/Image_card3", {}, false},
          {"EXTRAAWARD", {"panel/Button_1"}, "", "panel/Image_card3", {}, true},
          {"EXTRAAWARD", {"panel/Button_1"}, "", "panel/Text_4", {}, false},
          {"EXTRAAWARD", {"panel/Button_1"}, "", "panel/Text_10", {}, true},
          {"EXTRAAWARD", {"panel/Button_1"}, "", "panel/Image_card_bg4/Text_38", {}, true},
          {"EXTRAAWARD", {"panel/Button_1"}, "", "panel/Image_card_bg3/Text_37", {}, false},
          {"EXTRAAWARD", {"panel/Button_1", "panel/Button_1"}, "", "panel/Image_card4", {}, true},
          {"EXTRAAWARD", {"panel/Image_card_bg5"}, "", "panel/ProjectNode_5", {}, true},
          {"EXTRAAWARD", {"panel/Image_card_bg5"}, "", "panel/Image_card3", {}, false},
          {"EXTRAAWARD", {"panel/Button_2"}, "ui/common/AcquireItems"},
          {"BOSSRANK", {}, "", "panel/tishi", {}, true},
          {"BOSSRANK", {}, "", "panel/Image_role", {}, true},
          {"BOSSRANK", {"panel/Button_2"}, "", "panel/Button_OneKey", {}, true},
          {"BOSSRANK", {"panel/Button_2"}, "", "panel/Image_role", {}, false},
          {"BOSSRANK", {"panel/Button_3"}, "", "panel/Image_129", {}, false},
          {"BOSSRANK", {"panel/Button_3", "panel/Button_1"}, "", "panel/Image_129", {}, true},
          {"BOSSRANK", {"panel/Button_3", "panel/Button_1"}, "", "panel/Button_OneKey", {}, false},
      });
}

// The world is of level 1, the player has dealt 19 500 000 in all and has claimed the first two steps.
TEST_F(WorldBossRaid, TheRewardsWindowListsTheBandsAndStepsOfItsTablesAndLightsItsTab) {
  scene::Node& window = preview.open("BOSSRANK");
  const auto face = [&](int tab) {
    return window.at<scene::ButtonNode>("panel/Button_" + std::to_string(tab)).normal.name;
  };
  std::vector<std::string> ranks;
  for (scene::Node* row : rowsIn(window.at("panel/Image_Bg"))) ranks.push_back(test::textAt(*row, "rank"));
  EXPECT_EQ(ranks, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(face(1), "common_btn_5.png");

  tap("panel/Button_2");
  std::vector<std::pair<std::string, bool>> steps;
  for (scene::Node* row : rowsIn(window.at("panel/Image_Bg"))) {
    steps.emplace_back(test::textAt(*row, "Text_1"), row->at<scene::ButtonNode>("Button_1").enabled);
  }
  EXPECT_EQ(steps, (std::vector<std::pair<std::string, bool>>{
                       {"60만", false}, {"120만", false}, {"300만", true}, {"600만", true}, {"900만", true}}));
  EXPECT_EQ(face(1), "common_btn_4.png");
  EXPECT_EQ(face(2), "common_btn_5.png");

  tap("panel/Button_3");
  EXPECT_NE(window.at("panel/Image_130").search("Image_first"), nullptr);
  EXPECT_EQ(face(3), "common_btn_5.png");

  tap("panel/Button_1");
  EXPECT_EQ(window.at("panel/Image_130").search("Image_first"), nullptr);
  EXPECT_EQ(test::textAt(*rowsIn(window.at("panel/Image_Bg")).front(), "rank"), "1");
}

}  // namespace
}  // namespace keel::app
