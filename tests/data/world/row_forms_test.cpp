#include "data/world/row_forms.h"

#include "support/fixtures.h"

namespace keel::data {
namespace {

TEST(WeightedCounts, AreDrawnByWeightAndNeverWithoutOne) {
  const WeightedCountList chests("0_0,80_1,20_2,0_3");
  EXPECT_EQ(drawCount(chests, 0), 1);
  EXPECT_EQ(drawCount(chests, 0.799), 1);
  EXPECT_EQ(drawCount(chests, 0.8), 2);
  EXPECT_EQ(drawCount(chests, 0.999), 2);
  EXPECT_EQ(drawCount(WeightedCountList("0_5"), 0), std::nullopt);
}

TEST(WeightedCounts, AreRefusedWhenMalformed) {
  for (const char* text : {"80", "80_1_2", "-5_1", "80_1,"}) EXPECT_THROW(WeightedCountList{text}, DataError) << text;
}

TEST(AdmissionLists, TheNoneMarkerNamesNobody) {
  EXPECT_TRUE(listHolds({1, 4}, 4));
  EXPECT_FALSE(listHolds({1, 4}, 2));
  EXPECT_FALSE(listHolds({kNone}, kNone));
}

}  // namespace
}  // namespace keel::data
