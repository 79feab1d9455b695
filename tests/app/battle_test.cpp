#include "support/player.h"

namespace keel::app {
namespace {

using testing::ElementsAre;

using Battle = test::Playing;

TEST_F(Battle, TapsLeadFromTheFormationToEitherOutcome) {
  preview.open("READYTOBATTLE");
  const std::pair<std::string_view, std::string> steps[] = {
      {"panel/BtnBattle", "ui/loading/BattleLoading"},
      {"", "ui/battle/StartBattleAni"},
      {"", "ui/battle/BattleUI"},
      {"Button_Auto", "ui/battle/BattleResult"},
  };
  for (const auto& [tapped, next] : steps) {
    tap(tapped);
    ASSERT_THAT(preview.openLayouts(), ElementsAre(next));
    EXPECT_NE(top().search("battleField_alpha_1"), nullptr) << next;
  }
  EXPECT_TRUE(top().at("panel/img_bar").visible && !top().at("panel/childNode").visible);

  tap("panel/battle_star_2");
  EXPECT_TRUE(!top().at("panel/img_bar").visible && top().at("panel/childNode").visible);
  tap("panel/childNode/btn_shuju");
  EXPECT_EQ(preview.openLayouts().back(), "ui/battle/BattleDataView");
}

TEST_F(Battle, TheUltimateSettingsKeepTapsFromTheHud) {
  preview.open("BATTLEUI");
  tap("Button_setting");
  tap("settingUI/bg");
  EXPECT_TRUE(top().at("settingUI").visible);

  tap("Button_Auto");
  ASSERT_THAT(preview.openLayouts(), ElementsAre("ui/battle/BattleUI"));
  EXPECT_FALSE(top().at("settingUI").visible);
}

TEST_F(Battle, ScreensThatCoverOrLackTheirCloseButtonCanBeLeft) {
  const std::pair<const char*, const char*> exits[] = {
      {"PREPAREFORBATTLE", "node_top/bg_top/Button_Close"},
      {"NODEWORLDMAPMINI", ""},
      {"FUBENMAP", "Button_Close"},
  };
  for (const auto& [screen, exit] : exits) {
    preview.open(screen);
    tap(exit);
    ASSERT_THAT(preview.openLayouts(), testing::IsEmpty()) << screen;
  }
}

}  // namespace
}  // namespace keel::app
