/*
 * Checks the small forms that table rows share, namely weighted count lists and admission lists,
 * and that two table modules keep their rows apart. The rolls run from 0 up to but not including
 * 1.
 */
#include "data/world/row_forms.h"

#include "data/world/buildings.h"
#include "data/world/map_items.h"
#include "support/fixtures.h"

namespace keel::data {
namespace {

TEST(WeightedCounts, AreDrawnByWeightAndNeverWithoutOne) {
  // The weights 80 and 20 split the roll at 0.8, which itself belongs to the second count. The
  // entries without weight stand first and last, where a roll at either end would hit them if they
  // were not skipped.
  const WeightedCountList chests("0_0,80_1,20_2,0_3");
  EXPECT_EQ(drawCount(chests, 0), 1);
  EXPECT_EQ(drawCount(chests, 0.799), 1);
  EXPECT_EQ(drawCount(chests, 0.8), 2);
  EXPECT_EQ(drawCount(chests, 0.999), 2);
  EXPECT_EQ(drawCount(WeightedCountList("0_5"), 0), std::nullopt);
}

TEST(WeightedCounts, AreRefusedWhenMalformed) {
  // In turn: no count, one part too many, a negative weight, and a comma with nothing behind it.
  for (const char* text : {"80", "80_1_2", "-5_1", "80_1,"}) EXPECT_THROW(WeightedCountList{text}, DataError) << text;
}

TEST(AdmissionLists, TheNoneMarkerNamesNobody) {
  EXPECT_TRUE(listHolds({1, 4}, 4));
  EXPECT_FALSE(listHolds({1, 4}, 2));
  // A list that holds only the marker admits nobody, not even a value equal to the marker.
  EXPECT_FALSE(listHolds({kNone}, kNone));
}

// The game's scripts hand both of these to one shared name; here each keeps its own rows, which are walked by key.
TEST(TableModules, KeepTheirRowsUnderTheirOwnNames) {
  Tables tables(test::dataFolder());
  // Both modules are loaded before either is read, so a second load that replaced the rows of the
  // first would show.
  tables.load("data.Config_CityPos");
  tables.load("data.Config_HomeStyleData");
  const auto& points = tables.require(Config_CityPos);
  EXPECT_EQ(points.at(1).x, 499);
  EXPECT_EQ(points.at(60).y, 314);
  EXPECT_EQ(points.begin()->id, 1);
  EXPECT_EQ(tables.require(Config_HomeStyleData).at(1).bgMusic, "music/1001.mp3");
}

}  // namespace
}  // namespace keel::data
