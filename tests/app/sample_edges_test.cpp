// The two edges of the sample state follow the tables that they are made from.

#include "app/sample_edges.h"

#include <gtest/gtest.h>

#include "data/captain/hero_growth.h"
#include "data/captain/heroes.h"
#include "data/config/player_levels.h"
#include "data/world/ports.h"
#include "support/fixtures.h"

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

}  // namespace
}  // namespace keel::app
