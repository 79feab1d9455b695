#include "app/preview.h"
#include "support/fixtures.h"

namespace keel::app {
namespace {

using testing::ElementsAre;

class Battle : public testing::Test {
 protected:
  scene::Node& top() { return *preview.findOpen(preview.openLayouts().back()); }

  /// Puts a finger on the middle of a node of the topmost screen, whatever lies over it.
  void tap(std::string_view path) {
    const scene::Node& node = top().at(path);
    const scene::Vec2 point = node.toWorld(canvas)(scene::Rect::of(node.extent(canvas)).centre());
    preview.press(point);
    preview.release(point);
  }

  platform::Canvas canvas;
  Preview preview{test::shippedTables(), canvas};
};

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
    preview.settle();
    tap(exit);
    ASSERT_THAT(preview.openLayouts(), testing::IsEmpty()) << screen;
  }
}

}  // namespace
}  // namespace keel::app
