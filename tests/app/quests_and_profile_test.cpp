#include "data/economy/season.h"
#include "layout/catalogue.h"
#include "support/player.h"

namespace keel::app {
namespace {

using testing::ElementsAre;

using SeasonShop = test::Playing;
using Profile = test::Playing;

TEST_F(SeasonShop, TheBarReachesEachChestAtItsNumberOfDraws) {
  const auto shop = layout::layouts().create("ui/season/SeasonShop");
  const scene::Node& bar = shop->at("LoadingBar");
  const std::pair<const char*, int> chests[] = {
      {"Image_reward1", 5}, {"Image_reward2", 10}, {"Image_reward3", 20}, {"Image_reward4", 30}, {"Image_reward4", 45}};
  for (const auto& [chest, draws] : chests) {
    const double end = bar.position.x + bar.size->width * (data::seasonDrawBarPercent(draws) / 100 - 0.5);
    EXPECT_NEAR(shop->at(chest).position.x, end, 1e-6) << draws;
  }
  EXPECT_EQ(data::seasonDrawBarPercent(0), 0);
  EXPECT_EQ(data::seasonDrawBarPercent(15), 50);
}

TEST_F(SeasonShop, TheCaptainChoiceKeepsTapsFromTheDrawsOnlyWhileItIsOpen) {
  scene::Node& season = preview.open("SEASON");
  tap(season.at("Image_172/Image_91/Button_3"));
  tap(*season.search("Button_chooseReward"));
  tap(*season.search("Button_ten"), {0.95, 0.5});
  EXPECT_THAT(preview.openLayouts(), ElementsAre("ui/season/Season"));

  scene::Node& choice = *season.search("Node_reward");
  tap(choice.at("Image_card3"));
  EXPECT_TRUE(choice.at("Image_card3/Image_selected").visible && !choice.at("Image_card1/Image_selected").visible);

  tap(choice.at("Button_closeReward"));
  tap(*season.search("Button_ten"), {0.95, 0.5});
  EXPECT_THAT(preview.openLayouts(), ElementsAre("ui/season/Season", "ui/Qublichouse/AcqHeroInfoUI"));
}

TEST_F(Profile, TheWorldBonusListGivesTheTapsBackOnLeavingItsTab) {
  scene::Node& profile = preview.open("PLAYERINFOUI");
  tap(profile.at("panel/WorldInfo"));
  tap(profile.at("panel/PlayerInfo"));
  tap(profile.at("panel/PlayerInfo_Node/Exit_Button"));
  EXPECT_EQ(preview.openLayouts().back(), "ui/PlayerInfo/LogOut");
}

}  // namespace
}  // namespace keel::app
