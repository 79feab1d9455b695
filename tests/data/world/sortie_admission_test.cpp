#include "data/world/sortie_admission.h"

#include "data/captain/heroes.h"
#include "data/config/game_data.h"
#include "data/startup.h"
#include "data/world/adventure_book.h"
#include "data/world/classic_battles.h"
#include "data/world/level_battles.h"
#include "data/world/voyage_trials.h"
#include "support/fixtures.h"

namespace keel::data {
namespace {

using test::shipped;

// The captains of the cases: 1001 of camp 3 and ship type 3, 1004 of camp 2 and type 1, 1005 of camp 4 and type 2.
const Hero& captain(int id) { return shipped(Config_Hero).at(id); }

const GameData::BattleTypes& types() { return shipped(Config_GameData).batType; }

TEST(SortieAdmission, EachModeAdmitsTheCampsOfItsOwnRow) {
  ASSERT_EQ(captain(1001).country, 3);
  ASSERT_EQ(captain(1004).country, 2);
  ASSERT_EQ(captain(1005).country, 4);
  struct Case {
    int battleType, stage, captain;
    bool admitted;
  };
  const Case cases[] = {
      // Book 1's challenges admit camps 1, 2 and 4; book 2's camps 2, 3 and 4.
      {types().shenjiang, 5001, 1001, false},
      {types().shenjiang, 5001, 1004, true},
      {types().shenjiang, 5010, 1005, true},
      {types().shenjiang, 5011, 1001, true},
      // Level battle tier 1 (stages 2001 to 2003) admits camps 1, 3 and 4; tier 4 (from 2011) camps 1, 2 and 3.
      {types().dengjizhanyi, 2003, 1004, false},
      {types().dengjizhanyi, 2003, 1001, true},
      {types().dengjizhanyi, 2012, 1005, false},
      // Classic point 5 is a step of battle 2, which admits camps 1 and 3.
      {types().classic, 5, 1001, true},
      {types().classic, 5, 1005, false},
      // The shipped trial stages admit every camp and ship type.
      {types().heroTrial, 1, 1005, true},
      // A pirate hunt takes every captain, though a challenge fights the same stage; so does a stage that no row of
      // its mode names.
      {types().instance, 5001, 1001, true},
      {types().shenjiang, 1, 1001, true},
      {types().classic, 999, 1005, true},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(admitsToSortie(test::shippedTables(), each.battleType, each.stage, captain(each.captain)), each.admitted)
        << "battle type " << each.battleType << ", stage " << each.stage << ", captain " << each.captain;
  }
}

// A captain of camp 4 may sail in battle 1 and in no other.
TEST(SortieAdmission, CampFourSailsOnlyInTheFirstClassicBattle) {
  ASSERT_EQ(shipped(Config_ClassicPoint).size(), 16U);
  for (const ClassicPoint& point : shipped(Config_ClassicPoint)) {
    EXPECT_EQ(admitsToSortie(test::shippedTables(), types().classic, point.pointId, captain(1005)), point.battleId == 1)
        << "point " << point.pointId;
  }
}

// A voyage trial stage admits by both of its lists; an empty list admits nobody.
TEST(SortieAdmission, AVoyageTrialAdmitsByCampAndShipType) {
  Tables tables{test::dataFolder()};
  startUp(tables);
  TrialStage& stage = tables.edit(Config_HeroTrialsInst).at(1);
  const int trial = tables.load(Config_GameData).batType.heroTrial;
  stage.job = {1};
  EXPECT_TRUE(admitsToSortie(tables, trial, 1, captain(1004)));
  EXPECT_FALSE(admitsToSortie(tables, trial, 1, captain(1001)));
  EXPECT_TRUE(admitsToSortie(tables, trial, 2, captain(1001)));
  stage.job = {1, 2, 3, 4, 5};
  stage.country = {3, 4};
  EXPECT_FALSE(admitsToSortie(tables, trial, 1, captain(1004)));
  EXPECT_TRUE(admitsToSortie(tables, trial, 1, captain(1005)));
  stage.country.clear();
  EXPECT_FALSE(admitsToSortie(tables, trial, 1, captain(1005)));
}

}  // namespace
}  // namespace keel::data
