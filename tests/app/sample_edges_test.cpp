// The two edges of the sample state follow the tables that they are made from.

#include "app/sample_edges.h"

#include <gtest/gtest.h>

#include "data/captain/hero_growth.h"
#include "data/captain/heroes.h"
#include "data/config/player_levels.h"
#include "data/world/ports.h"
#include "data/world/storm_tower.h"
#include "platform/scene/widgets.h"
#include "support/player.h"

namespace keel::app {
namespace {

TEST(SampleEdges, StandAtTheFirstAndLastRowsOfTheTables) {
  data::Tables& tables = test::shippedTables();
  const Sample beginning = beginningOf(tables);
  const Sample end = endOf(tables);
  const auto& levels = tables.load(data::Config_PlayerExp).keys();
  EXPECT_EQ(beginning.player.level, levels.front());
  EXPECT_EQ(end.player.level, levels.back());
  EXPECT_TRUE(beginning.items.empty());
  EXPECT_TRUE(beginning.otherCaptains.empty());
  EXPECT_TRUE(beginning.events.claimed.empty());
  EXPECT_EQ(end.ports.size(), tables.load(data::Config_City).keys().size());
  EXPECT_EQ(end.captain.star, tables.load(data::Config_HeroStar).keys().back());
  EXPECT_EQ(end.otherCaptains.size() + 1, tables.load(data::Config_Hero).keys().size());
  EXPECT_TRUE(end.events.claimed.contains({"Config_PlayerExp", levels.back()}));
}

TEST(SampleEdges, MoveWithAnEditOfTheTables) {
  data::Tables tables(test::dataFolder());
  tables.load(data::Config_PlayerExp);
  auto& levels = tables.edit(data::Config_PlayerExp);
  const int last = levels.keys().back();
  data::PlayerLevel further = levels.at(last);
  further.lv = last + 1;
  levels.put(last + 1, further);
  EXPECT_EQ(endOf(tables).player.level, last + 1);
  EXPECT_TRUE(endOf(tables).events.claimed.contains({"Config_PlayerExp", last + 1}));
}

// At the end the storm realm is cleared to its last battle floor, which a floor added to the course moves; the tower
// shop's readout shows it.
TEST(SampleEdges, AtTheEndTheTowerIsClearedToItsLastBattleFloor) {
  data::Tables tables(test::dataFolder());
  tables.load("data.RequireAllConfig");
  {
    test::Player player{test::State::end, tables};
    EXPECT_EQ(test::textAt(player.preview.open("SHOPTOWER"), "panel/Text_MaxPass"), "200");
  }
  auto& floors = tables.edit(data::Config_dimNormal);
  data::TowerFloor further = floors.at(239);
  further.id = 241;
  further.level = 201;
  floors.put(241, further);
  EXPECT_EQ(endOf(tables).arena.towerFloorCleared, 201);
}

// At the end no star and no level lie ahead: a captain's fragments read what is held over a full bar, and the
// battle's result shows the experience of the last level over a full bar, where the templates' counts stood.
TEST(SampleEdges, AtTheEndTheCountsTowardTheNextStepReadWhatIsHeld) {
  test::Player player(test::State::end);
  Sample& sample = player.preview.sample();
  const int fragment = test::shippedTables().load(data::Config_Hero).at(sample.captain.id).needSoul;
  const std::string held = std::to_string(sample.items.at(fragment));
  EXPECT_EQ(test::textAt(player.preview.open("GETHEROSOUL"), "panel/Text_24"), held);
  scene::Node& preview = player.preview.open("HEROINFO");
  EXPECT_EQ(test::textAt(preview, "node_top/process"), held);
  EXPECT_EQ(preview.at<scene::ProgressBarNode>("node_top/LoadingBar_11").percent, 100);
  scene::Node& result = player.preview.open("BATTLERESULT");
  EXPECT_EQ(test::textAt(result, "panel/img_bar/playerExpText"), std::to_string(sample.player.levelExp));
  EXPECT_EQ(result.at<scene::ProgressBarNode>("panel/img_bar/playerExp_bar").percent, 100);
}

// At the end the next step's values go where there is none: the talents' cost, the refining's next level, the pet's
// next column, a bond's costs; the status bar reads the experience gained, and the port prompt names the last port
// opened.
TEST(SampleEdges, AtTheEndTheNextStepsValuesGo) {
  test::Player player(test::State::end);
  const Sample& sample = player.preview.sample();
  EXPECT_FALSE(player.preview.open("ui/heroui/HeroTalent").at("goldcost").visible);
  EXPECT_FALSE(player.preview.open("ui/home/PlayerSysRefineSoul").at("Text_73_Copy").visible);
  scene::Node& pet = player.preview.open("ui/home/PlayerSysSaddle");
  EXPECT_FALSE(pet.at("Text_E21").visible);
  EXPECT_TRUE(pet.at("Text_E11").visible);
  scene::Node& bond = player.preview.open("HEROYUAN");
  EXPECT_FALSE(bond.at("panel/gold").visible);
  EXPECT_FALSE(bond.at("panel/ownmaterialNum1").visible);
  EXPECT_FALSE(bond.at<scene::ButtonNode>("panel/Button_2").enabled);
  EXPECT_EQ(test::textAt(player.preview.open("ui/common/CommonBack"), "node_top/Text_1"),
            std::to_string(sample.player.levelExp));
  EXPECT_EQ(test::textAt(player.preview.open("CITYOPENPROMPT"), "panel/CityName"),
            test::shippedTables().load(data::Config_City).at(*sample.ports.rbegin()).name);
}

}  // namespace
}  // namespace keel::app
