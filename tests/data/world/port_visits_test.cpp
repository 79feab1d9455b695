/*
 * Checks that the daily allowances of a port count down from their caps and stop at zero, and
 * which favour marks are filled.
 */
#include "data/world/port_visits.h"

#include "support/fixtures.h"

namespace keel::data {
namespace {

using test::shipped;

TEST(PortVisits, DailyAllowancesRunDownToNothing) {
  const GameData& game = shipped(Config_GameData);
  EXPECT_EQ(sparsLeft(game, 0, 0), 10);
  // The second argument raises the cap of 10: 10 + 2 - 11 leaves 1. Without it, 11 used gives 0
  // and not -1.
  EXPECT_EQ(sparsLeft(game, 2, 11), 1);
  EXPECT_EQ(sparsLeft(game, 0, 11), 0);

  EXPECT_EQ(captainVisitsLeft(shipped(Config_Vip).at(0), 11), 0);
  EXPECT_EQ(captainVisitsLeft(shipped(Config_Vip).at(1), 11), 4);

  EXPECT_EQ(drinksLeft(game, 0), 1);
  EXPECT_EQ(drinksLeft(game, 1), 0);
}

TEST(PortVisits, FavourFillsItsMarksFromTheTop) {
  EXPECT_FALSE(fillsFavourMark(0, 1));
  EXPECT_TRUE(fillsFavourMark(2, 2));
  EXPECT_FALSE(fillsFavourMark(2, 3));
}

}  // namespace
}  // namespace keel::data
