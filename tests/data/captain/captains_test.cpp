/*
 * Checks the captain tables that the game ships, and the functions that read them, with
 * GoogleTest. Most tests fetch a loaded table with `shipped`, call a lookup or pricing function on
 * its rows and compare the answer with literal numbers, so a change to the shipped data can fail a
 * test although no code changed. Others check that tables agree with one another by following ids
 * from row to row. Refusals are tested by parsing an edited copy of a shipped file's text, and
 * edge cases that the data lacks by building rows in memory. The tests do not depend on the order
 * in which they run.
 */
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <limits>

#include "data/captain/bonds.h"
#include "data/captain/card_art.h"
#include "data/captain/exclusive_items.h"
#include "data/captain/hero_growth.h"
#include "data/captain/heroes.h"
#include "data/captain/masteries.h"
#include "data/captain/npcs.h"
#include "data/captain/recruitment.h"
#include "data/captain/ship_types.h"
#include "data/captain/training.h"
#include "data/config/items.h"
#include "data/text/placeholders.h"
#include "data/world/contest_ladder.h"
#include "data/world/instances.h"
#include "data/world/legend_challenge.h"
#include "data/world/port_war_fleets.h"
#include "data/world/storm_tower.h"
#include "support/fixtures.h"

namespace keel::data {
namespace {

using test::shipped;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Parses the table's shipped text with `from` replaced by `to` and returns the resulting error
// message. `from` must match the file's spelling exactly, spaces included: if it matches nothing,
// the text stays as shipped and the expected message never comes.
template <class Value>
std::string errorAfterEdit(const TableOf<Value>& table, std::string_view from, std::string_view to) {
  return test::errorOf([&] { table.parse(replaceAll(test::shippedTables().readFile(table), from, to), "file"); });
}

// Both lookups count from 1 and answer with an empty optional outside their range: stages 1 to 5
// for breakthroughs, steps 1 to 99 for talents.
TEST(Heroes, BreakthroughStagesAndTalentStepsCountFromOne) {
  const Hero& hero = shipped(Config_Hero).at(1001);
  const Breakthrough first = breakthroughOf(hero, 1).value();
  EXPECT_EQ(first.skill, (SkillAtLevel{4501, 30}));
  EXPECT_EQ(first.attributes, (std::vector<AttribBonus>{{"atk", 563}, {"def", 262}, {"maxHp", 4883}}));
  EXPECT_EQ(breakthroughOf(hero, 5).value().buff, (TalentBuff{0.37, 0}));
  EXPECT_FALSE(breakthroughOf(hero, 0));
  EXPECT_FALSE(breakthroughOf(hero, 6));

  EXPECT_EQ(talentOf(hero, 9), (SkillAtLevel{4053, 20}));
  EXPECT_EQ(talentOf(hero, 99), (SkillAtLevel{4302, 30}));
  EXPECT_FALSE(talentOf(hero, 0));
  EXPECT_FALSE(talentOf(hero, 100));
  // A talent tier begins on the multiple of ten: step 9 is still in tier 1 and step 10 is already
  // in tier 2. Mastery grades, tested further down, turn over one level later.
  EXPECT_EQ(talentTierOf(9), 1);
  EXPECT_EQ(talentTierOf(10), 2);
}

// Follows the ids in each captain's row to the other tables: a mastery must be of the captain's
// own ship type, a bond must list the captain among its members, and the fragment item must carry
// the captain's name.
TEST(Heroes, EachHasItsOwnNameFragmentMasteriesAndBonds) {
  std::set<std::string> names;
  for (const Hero& hero : shipped(Config_Hero)) {
    SCOPED_TRACE(hero.id);
    for (const int id : hero.soldierMasteryId) EXPECT_EQ(shipped(Config_SoldierMastery).at(id).type, hero.job);
    for (const int id : hero.heroYuan) EXPECT_THAT(*shipped(Config_HeroYuan).at(id).heroStr, Contains(hero.id));
    EXPECT_EQ(shipped(Config_Item).at(hero.needSoul).name, hero.name + " 조각");
    // `insert` reports false in `second` when the name is already in the set, so two captains with
    // one name fail here.
    EXPECT_TRUE(names.insert(hero.name).second);
  }
}

TEST(Heroes, OtherTablesCallThemByTheirOwnNames) {
  const auto nameOf = [](int id) { return shipped(Config_Hero).at(id).name; };
  for (const auto& entry : shipped(Config_Recruit)) EXPECT_EQ(entry.a, nameOf(entry.itemId));
  for (const auto& raiders : shipped(Config_CityAtkNpcType)) EXPECT_EQ(raiders.name, nameOf(raiders.heroId));
  for (const auto& stage : shipped(Config_LegendChallenge)) EXPECT_EQ(stage.name2, nameOf(stage.hero_id));
  for (const auto& floor : shipped(Config_dimNormal)) {
    // The portrait is looked up only for floors that are not chests, since the conditional
    // evaluates just the branch it picks.
    EXPECT_EQ(floor.name, floor.isChest() ? "보물상자" : nameOf(floor.portraitId) + "의 환영");
  }
}

// Each stage bans the next five shown captains, and the stages go round the roster without leaving one out.
TEST(Heroes, SevenStageBansWalkTheShownCaptainsRoundAndRound) {
  const Rows<Hero>& heroes = shipped(Config_Hero);
  std::vector<int> shown;
  for (const Hero& hero : heroes) {
    if (hero.isShow != 0) shown.push_back(hero.id);
  }
  // Stages 1 and 2 are compared with the first ten shown captains, so a shorter list would make
  // the iterators below run past its end.
  ASSERT_GT(shown.size(), 10U);
  const auto bannedIds = [&](int stage) {
    std::vector<int> ids;
    for (const Hero* hero : sevenStageBans(heroes, stage)) ids.push_back(hero->id);
    return ids;
  };
  EXPECT_EQ(bannedIds(1), std::vector<int>(shown.begin(), shown.begin() + 5));
  EXPECT_EQ(bannedIds(2), std::vector<int>(shown.begin() + 5, shown.begin() + 10));
  // Past the last shown captain the row starts over from the first.
  const int wraps = static_cast<int>(shown.size() / 5) + 1;
  const std::vector<int> wrapped = bannedIds(wraps);
  EXPECT_EQ(wrapped.size(), 5U);
  // With 12 shown captains `wraps` is 3, so the row starts at index 10 and its fifth entry is
  // index 14 % 12 = 2. When the count divides by five, the row simply starts again at index 0.
  EXPECT_EQ(wrapped.back(), shown[(static_cast<std::size_t>(wraps - 1) * 5 + 4) % shown.size()]);
  EXPECT_THAT(bannedIds(0), IsEmpty());
}

// The odds list's grade labels: S for the highest shown aptitude of the table (12 in the shipped rows), B below it.
TEST(Heroes, TheTopAptitudeAloneIsGradedS) {
  const auto& heroes = shipped(Config_Hero);
  for (const auto& [aptitude, label] :
       {std::pair{12, "artText2__captain_S.png"}, std::pair{10, "artText2__captain_B.png"},
        std::pair{6, "artText2__captain_B.png"}}) {
    EXPECT_EQ(aptitudeGradeLabelFrame(heroes, aptitude), label) << aptitude;
  }
}

// Each edit breaks one rule of a table, and the message must name the row and the column, so that
// whoever edits the data can find the spot.
TEST(CaptainTables, RefuseListsThatDoNotLineUp) {
  EXPECT_THAT(errorAfterEdit(Config_Hero, "30,16,16,20,16", "30,16"),
              HasSubstr("row 1001: superHeroLv: has 2 entries, not 5"));
  // Dropping one price leaves 19 of them. The message names `costitem`, which still has its 20
  // entries, because its length is compared with that of the shortened list.
  EXPECT_THAT(errorAfterEdit(Config_HeroYuan, ";850000", ""), HasSubstr("row 1: costitem: has 20 entries, not 19"));
  EXPECT_THAT(errorAfterEdit(Config_HeroJob, R"("addAttribute": "-1")", R"("addAttribute": "atk_1")"),
              HasSubstr("row 6: addAttribute: "));
  // The three pairs are one entry short, one entry too long, and of the right length with the name
  // and the amount swapped.
  for (const char* pair : {R"(["atk"])", R"(["atk", 30, 1])", R"([30, "atk"])"}) {
    EXPECT_THAT(errorAfterEdit(Config_HeroEquPolicy, R"(["atk", 30])", pair), HasSubstr("row 1001: attribute1: "));
  }
}

/// A ship type's levels 1 to `count`, and any others given.
Rows<ShipAdvancement> shipLevels(int count, std::initializer_list<int> others = {}) {
  Rows<ShipAdvancement> levels("Config_SoldierAdvanced");
  int id = 0;
  // Row ids come from a counter and not from the level, so a level given twice gets two rows. All
  // rows belong to ship type 1.
  const auto add = [&](int level) {
    ++id;
    levels.put(id, ShipAdvancement{.id = id, .realJob = 1, .level = level});
  };
  for (int level = 1; level <= count; ++level) add(level);
  for (const int level : others) add(level);
  return levels;
}

// A ship type's stages run to the end of its levels' run from 1, a gap ending it, whatever the order of the rows; a
// type without levels has one stage.
TEST(ShipTypes, TheStagesRunToTheLastOfTheLevelsFromOne) {
  EXPECT_EQ(shipTypeStages(shipLevels(kLevelsToAStage), 1), 1);
  EXPECT_EQ(shipTypeStages(shipLevels(kLevelsToAStage + 1), 1), 2);
  // The level after the first full stage is missing, so the run ends there and the one beyond it
  // opens no second stage.
  EXPECT_EQ(shipTypeStages(shipLevels(kLevelsToAStage, {kLevelsToAStage + 2}), 1), 1);
  // Rows out of order and a repeated level 1 neither break the run nor lengthen it.
  EXPECT_EQ(shipTypeStages(shipLevels(0, {2, 1, 1}), 1), 1);
  // Without a level 1 there is no run at all, however high the other levels are. The largest int
  // also checks that looking for a following level does not overflow.
  EXPECT_EQ(shipTypeStages(shipLevels(0, {kLevelsToAStage * 3, std::numeric_limits<int>::max()}), 1), 1);
  // The rows all belong to type 1, so type 2 has no levels and gets the single default stage.
  EXPECT_EQ(shipTypeStages(shipLevels(kLevelsToAStage * 2), 2), 1);
}

// Counting a ship type's stages walks its table once: it takes a few times as long as a bare walk of the same table
// (the levels are gathered and sorted), where a walk for every level would take thousands of times as long. The
// yardstick walks the same rows, so the machine's load and its caches weigh on both alike.
TEST(ShipTypes, CountingTheStagesTakesAFewWalksOfTheTableAndNotOneALevel) {
  // Times 20 calls in each of seven rounds and keeps the quickest round, since interruptions by
  // other processes can only make a round slower.
  const auto fastest = [](const auto& work) {
    double best = std::numeric_limits<double>::infinity();
    for (int round = 0; round < 7; ++round) {
      const auto start = std::chrono::steady_clock::now();
      // 64 bits are needed: one walk of 16,000 levels adds up to 128,008,000, and twenty of them
      // to 2,560,160,000, more than a 32-bit int holds.
      std::int64_t sum = 0;
      for (int again = 0; again < 20; ++again) sum += work();
      best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      // Using the sum after the clock has stopped keeps the compiler from dropping the timed work
      // as unused.
      EXPECT_GT(sum, 0);
    }
    return best;
  };
  const auto levels = shipLevels(16'000);
  const double walk = fastest([&] {
    std::int64_t sum = 0;
    for (const ShipAdvancement& row : levels) sum += row.level;
    return sum;
  });
  const double stages = fastest([&] { return shipTypeStages(levels, 1); });
  // The factor of 50 leaves ample room for gathering and sorting, yet stays far below the 16,000
  // walks that one walk per level would take.
  EXPECT_LT(stages, walk * 50) << stages << " s to count the stages of 16,000 levels, " << walk << " s to walk them";
}

TEST(HeroGrowth, SkillLevelsArePricedByTheLevelReached) {
  const auto& levels = shipped(Config_HeroSkillLv);
  // Going from 19 to 21 pays for reaching 20 and for reaching 21. The starting level's own price
  // is not charged again.
  EXPECT_EQ(skillRaiseCost(levels, 19, 21), 1200 + 2000);
  EXPECT_EQ(skillRaiseCost(levels, 1, 120), 12'135'750);
  // The table ends at level 120, so a raise beyond it throws instead of counting the missing level
  // as free.
  EXPECT_THROW(skillRaiseCost(levels, 120, 121), DataError);
}

// Ranks 1 to 4 hold 1, 2, 2 and 3 skills: the second skill opens at rank 2, the third at rank 4, and no rank opens the
// fourth.
TEST(HeroGrowth, ASkillOpensAtTheFirstRankThatHoldsIt) {
  const auto& ranks = shipped(Config_HeroQuality);
  const std::pair<int, std::optional<int>> skills[] = {{1, 1}, {2, 2}, {3, 4}, {4, std::nullopt}};
  for (const auto& [skill, rank] : skills) EXPECT_EQ(rankOpeningSkill(ranks, skill), rank) << skill;
}

// The count is that of the star to be reached: a captain with 0 stars needs 10, the same number
// that composing a 1-star captain takes in the next test. At 5 stars nothing is left to reach, so
// the answer is empty.
TEST(HeroGrowth, AStarTakesTheFragmentsOfTheGradeAbove) {
  const auto& stars = shipped(Config_HeroStar);
  const std::pair<int, std::optional<int>> grades[] = {{0, 10}, {1, 30}, {4, 200}, {5, std::nullopt}};
  for (const auto& [star, fragments] : grades) EXPECT_EQ(fragmentsForNextStar(stars, star), fragments) << star;
}

// Here the star itself picks the row, with no step up, so the valid range is 1 to 5, where the
// test above has 0 to 4.
TEST(HeroGrowth, ComposingACaptainTakesTheFragmentsOfItsOwnGrade) {
  const auto& stars = shipped(Config_HeroStar);
  const std::pair<int, std::optional<int>> grades[] = {
      {1, 10}, {3, 60}, {5, 200}, {0, std::nullopt}, {6, std::nullopt}};
  for (const auto& [star, fragments] : grades) EXPECT_EQ(fragmentsToCompose(stars, star), fragments) << star;
}

TEST(Training, EveryRankAndShipTypeHasItsSet) {
  const auto& sets = shipped(Config_HeroEquPolicy);
  const auto& ranks = shipped(Config_HeroQuality);
  for (const HeroRank& rank : ranks) {
    for (int job = 1; job <= 5; ++job) {
      const TrainingSet* set = trainingSetOf(sets, rank, job);
      ASSERT_NE(set, nullptr);
      // A set's key joins ship type and rank: type 1 at rank 4 gives 1 * 1000 + 4 = 1004, the row
      // read further down.
      EXPECT_EQ(set->policy, job * 1000 + rank.rank);
      for (const TrainingSlot& slot : slotsOf(*set)) EXPECT_TRUE(shipped(Config_HeroTrain).contains(slot.type));
    }
  }
  EXPECT_EQ(trainingSetOf(sets, ranks.at(1), 6), nullptr);
  // The last number is again such a key, 5 * 1000 + 2 for type 5 at rank 2.
  EXPECT_EQ(growthOf(ranks.at(2), 5), (RankGrowth{24.29625, 13.48875, 251.79, 5002}));

  const TrainingSlot last = slotsOf(sets.at(1004))[3];
  EXPECT_EQ(last, (TrainingSlot{25, {40024, 800}, 7500, 31, {"toughValue", 10}}));
  // The slot's 31 is the level that opens it, and the bound is inclusive: closed at 30, open at
  // 31.
  EXPECT_FALSE(last.isOpenAt(30));
  EXPECT_TRUE(last.isOpenAt(31));
}

// A bond keeps its levels as parallel lists, and level n reads the nth entry of each. Levels 0 and
// 21 lie outside the 20 entries and give an empty optional.
TEST(Bonds, ALevelTakesItsEntryOfEachList) {
  const Bond& bond = shipped(Config_HeroYuan).at(1);
  EXPECT_EQ(bondLevel(bond, 1), (BondLevel{0, {{{99001, 0}, {99002, 0}}}, {"atk", 39, 0}}));
  EXPECT_EQ(bondLevel(bond, 20), (BondLevel{850000, {{{99001, 1200}, {99004, 20}}}, {"atk", 9240, 0.15}}));
  EXPECT_FALSE(bondLevel(bond, 0));
  EXPECT_FALSE(bondLevel(bond, 21));
}

TEST(ShipTypes, OnlyTheTriangleAndItsBossShipsCounter) {
  const auto& types = shipped(Config_HeroJob);
  std::map<int, std::vector<int>> countered;
  for (const UnitType& attacker : types) {
    for (const UnitType& defender : types) {
      // A type enters the map only once it counters something, so types that counter nothing must
      // be absent from the expected map too.
      if (countersUnit(attacker, defender)) countered[attacker.id].push_back(defender.id);
    }
  }
  // The triangle is 1 over 5, 5 over 3 and 3 over 1. Boss types 24 and 25 act like type 3 on both
  // sides, and 26 acts like type 1.
  const std::map<int, std::vector<int>> expected{{1, {5}},      {3, {1, 26}},  {5, {3, 24, 25}},
                                                 {24, {1, 26}}, {25, {1, 26}}, {26, {5}}};
  EXPECT_EQ(countered, expected);
  // A captain's speciality names the ship class that his type counters, not the boss ships of that class.
  EXPECT_EQ(shipTypeSpeciality(types, 3), "무장 상선 · 쾌속함에 강함");
  EXPECT_EQ(shipTypeSpeciality(types, 5), types.at(5).name + " · 무장 상선에 강함");
  // A type that counters nothing shows its bare name, and an unknown type gives an empty text
  // instead of an error.
  EXPECT_EQ(shipTypeSpeciality(types, 2), "쇠뇌함");
  EXPECT_EQ(shipTypeSpeciality(types, 99), "");
}

TEST(ShipTypes, AdvancementTotalsAreTheSummedGains) {
  const auto& levels = shipped(Config_SoldierAdvanced);
  EXPECT_EQ(advancementTotals(levels, 1, 4),
            (std::vector<AttribBonus>{{"atk", 180}, {"def", 180}, {"maxHp", 1800}, {"hitValue", 18}}));
  for (const ShipAdvancement& row : levels) {
    // Comparing addresses shows that the lookup returns the table's own row, and that no other row
    // with the same type and level is found in its place.
    EXPECT_EQ(shipAdvancement(levels, row.realJob, row.level), &row);
    // The shipped rows store a running total beside each level's gain, so whoever changes a gain
    // must also update the totals from that level up.
    EXPECT_EQ(row.singleTotalAttr, advancementTotals(levels, row.realJob, row.level)) << row.id;
  }
  EXPECT_EQ(amountOf(levels.at(8).singleTotalAttr, "maxHp"), 5400);
  // An attribute missing from the list reads as 0.
  EXPECT_EQ(amountOf(levels.at(8).singleTotalAttr, "criValue"), 0);
}

// Level 0 has a row of its own but no bonus, so callers can look up an untrained mastery without a
// special case.
TEST(Masteries, RunFromAnEmptyLevelZeroThroughFiveGrades) {
  const auto& levels = shipped(Config_SoldierMasteryLv);
  for (const Mastery& mastery : shipped(Config_SoldierMastery)) {
    for (int lv = 0; lv <= 50; ++lv) {
      const MasteryLevel* level = masteryLevel(levels, mastery.id, lv);
      ASSERT_NE(level, nullptr) << mastery.id << " at " << lv;
      EXPECT_EQ(masteryBonus(*level).has_value(), lv > 0);
    }
  }
  EXPECT_EQ(masteryBonus(*masteryLevel(levels, 1001, 11)), (SkillAtLevel{5123, 295}));
  EXPECT_EQ(masteryBonusesUpTo(levels, 1001, 0), std::vector<SkillAtLevel>{});
  const std::vector<SkillAtLevel> eleven = masteryBonusesUpTo(levels, 1001, 11);
  ASSERT_EQ(eleven.size(), 11U);
  EXPECT_EQ(eleven.front(), (SkillAtLevel{5123, 175}));
  EXPECT_EQ(eleven.back(), (SkillAtLevel{5123, 295}));
  // A level above the top one yields the 50 bonuses there are, not an error.
  EXPECT_EQ(masteryBonusesUpTo(levels, 1001, 99).size(), 50U);
  // A grade includes its tenth level: 10 is still grade 1 and 11 starts grade 2, so 50 levels make
  // five grades.
  EXPECT_EQ(masteryGradeOf(10), 1);
  EXPECT_EQ(masteryGradeOf(11), 2);
  EXPECT_EQ(masteryGradeTitle(shipped(Config_SoldierMastery).at(1001), 3), "중갑 3");
  EXPECT_EQ(masteryGradeTitle(shipped(Config_SoldierMastery).at(1006), 5), "갑판 관통 5");
}

TEST(Npcs, TakeFromTheirTypeWhatTheyDoNotFix) {
  // A copy of the row, so the edits below do not reach the shared table.
  NpcUnit npc = shipped(Config_NpcData).at(1025);
  const ResolvedNpc plain = resolveNpc(npc, shipped(Config_HeroJob));
  EXPECT_EQ(plain.atkDis, 4);
  EXPECT_EQ(plain.moveSpd, 340);
  EXPECT_EQ(plain.skills, (std::vector<SkillAtLevel>{{1006, 10}, {2019, 10}}));
  // Fields that stay unset after resolving are empty optionals, which callers can tell apart from
  // a value of 0.
  EXPECT_FALSE(plain.atk || plain.def || plain.hp || plain.skin || plain.bossskill);

  // Zero is a fixed value here, not a missing one: the unit must stay at 0 and not fall back to
  // the 340 seen above.
  npc.moveSpd = 0;
  npc.hp = 900;
  const ResolvedNpc anchored = resolveNpc(npc, shipped(Config_HeroJob));
  EXPECT_EQ(anchored.moveSpd, 0);
  EXPECT_EQ(anchored.hp, 900);

  const Deployment& places = shipped(Config_PosArr).at(25);
  EXPECT_TRUE(places.posArr.front().isFriendOf(3));
  EXPECT_FALSE(places.ePosArr.front().isFriendOf(3));
}

// Facings go round the eight either way; a move keeps the tile on the grid; a formation is written as its table holds
// it.
TEST(Npcs, AFormationsPositionsMoveTurnAndAreWrittenBack) {
  struct Turn {
    int dir, steps, turned;
  } turns[] = {{6, 1, 7}, {8, 1, 1}, {1, -1, 8}, {6, -1, 5}, {2, 4, 6}, {3, -12, 7}};
  // Facings run from 1 to 8 and wrap both ways. For 3 turned by -12, counting from zero gives 2 -
  // 12 = -10, then -10 + 16 = 6, which is facing 7.
  for (const Turn& turn : turns) EXPECT_EQ(turnedFacing(turn.dir, turn.steps), turn.turned) << turn.dir << turn.steps;
  const DeploymentSlot slot{.tile = {8, 0}, .dir = 6, .party = 1, .friendlyPartys = {1, 3}};
  EXPECT_EQ(movedSlot(slot, 1, 0).tile, (std::array<int, 2>{9, 0}));
  EXPECT_EQ(movedSlot(slot, 0, 1).tile, (std::array<int, 2>{8, 1}));
  EXPECT_EQ(movedSlot(slot, 0, -1).tile, (std::array<int, 2>{8, 0})) << "off the grid's edge";
  constexpr int kTop = std::numeric_limits<int>::max();
  // Adding these steps in plain int would overflow. The smallest int is a multiple of 8 and so
  // stands for facing 8, and one step back from it is 7.
  EXPECT_EQ(turnedFacing(std::numeric_limits<int>::min(), -1), 7);
  EXPECT_EQ(turnedFacing(kTop, 1), 8);
  EXPECT_EQ(movedSlot({.tile = {kTop, kTop}}, 1, 1).tile, (std::array<int, 2>{kTop, kTop})) << "past the type's end";
  EXPECT_EQ(movedSlot({.tile = {kTop, 0}}, -1, 0).tile, (std::array<int, 2>{kTop - 1, 0}));

  std::ifstream stored(test::dataFolder() + "/Config_PosArr.json");
  std::string line, found;
  while (std::getline(stored, line)) {
    // The comma in the pattern keeps ids such as 250 from matching. The search relies on the file
    // holding each formation on one line.
    if (line.find("\"id\": 25,") != std::string::npos) found = line;
  }
  ASSERT_NE(found, "");
  // The stored line is indented by two spaces and may end in a comma that separates rows. The
  // indent is added to the written text and the comma cut from the stored one, so that the rest
  // must match character for character.
  EXPECT_EQ("  " + deploymentLine(shipped(Config_PosArr).at(25)), found.substr(0, found.find_last_not_of(',') + 1));
}

// Resolves each ship id listed by the stages, raider fleets and opponent bands, so an id without a
// row or a ship of an unknown type shows up here and not in play.
TEST(Npcs, EveryShipOfAStageFleetOrPoolCanBeBuilt) {
  const auto build = [](const auto& ids) {
    for (const int id : ids) EXPECT_NO_THROW(resolveNpc(shipped(Config_NpcData).at(id), shipped(Config_HeroJob))) << id;
  };
  for (const auto& stage : shipped(Config_InstanceData)) build(stage.npc);
  for (const auto& fleet : shipped(Config_CityAtkNpc)) build(fleet.npcIds);
  for (const auto& band : shipped(Config_CompetNpcDiff)) build(band.npcIds);
}

TEST(Recruitment, TheInnLeavesOutTheHiddenCaptains) {
  // The offer keeps the order of the ids passed in: 2005 and 1003 drop out, and 1004 stays ahead
  // of 1001.
  EXPECT_THAT(innOffer(shipped(Config_InnNoShow), {1004, 2005, 1003, 1001}), ElementsAre(1004, 1001));
}

TEST(ExclusiveItems, EveryTenthLevelTakesFragments) {
  using Cost = std::vector<MaterialCost>;
  const ExclusiveItem& item = shipped(Config_artiFact).at(1001);
  const auto& levels = shipped(Config_artiFactLv);
  // The step from level 10 asks for a second material on top of the usual one, while the step from
  // 21 has just one entry.
  EXPECT_EQ(exclusiveItemStep(item, levels.at(10), 40), (Cost{{30052, 500}, {81001, 20}}));
  EXPECT_EQ(exclusiveItemStep(item, levels.at(21), 51), (Cost{{30053, 400}}));
  // The last argument is the captain's level. Level 21 needs 51, so at 50 the step is refused with
  // an empty optional.
  EXPECT_FALSE(exclusiveItemStep(item, levels.at(21), 50));
  // The price stands whatever the captain's level, for the page to show before the step is open.
  EXPECT_EQ(exclusiveItemCost(item, levels.at(21)), (Cost{{30053, 400}}));
}

// The box of exclusive fragments offers the held captains' fragments first, in the order given and each once, then the
// table's first items, up to the count.
TEST(ExclusiveItems, TheFragmentBoxOffersTheHeldCaptainsFragmentsFirst) {
  const auto& heroes = shipped(Config_Hero);
  const auto& items = shipped(Config_artiFact);
  const auto fragmentOf = [&](int captain) { return items.at(heroes.at(captain).artifactId).breakLvItem; };
  // Captain 1005 is held twice to show that a repeat adds no second offer, and comes first to show
  // that the given order wins over the table's.
  const std::vector<int> held = {1005, 1001, 1005};
  const auto offers = exclusiveFragmentOffers(heroes, items, held, 4);
  ASSERT_EQ(offers.size(), 4U);
  EXPECT_EQ(offers[0], (ExclusiveFragmentOffer{fragmentOf(1005), &heroes.at(1005)}));
  EXPECT_EQ(offers[1], (ExclusiveFragmentOffer{fragmentOf(1001), &heroes.at(1001)}));
  // Then the table's first items that are not offered yet: 1001's is, so the next two follow it.
  EXPECT_EQ(offers[2].itemId, std::next(items.begin(), 1)->breakLvItem);
  EXPECT_EQ(offers[3].itemId, std::next(items.begin(), 2)->breakLvItem);
  EXPECT_EQ(exclusiveFragmentCaption(heroes.at(1001)), heroes.at(1001).name + " 전용");
  // The count also cuts the held captains' offers, and with nobody held the list is filled from
  // the top of the table.
  EXPECT_EQ(exclusiveFragmentOffers(heroes, items, held, 1).size(), 1U);
  EXPECT_EQ(exclusiveFragmentOffers(heroes, items, {}, 2)[0].itemId, items.begin()->breakLvItem);
}

// Item 1001 gives 4.6 attack, 2.1 defence, 40 HP, 0.64 crit and 0.43 toughness a stage: whole numbers rounded down for
// the first three, two decimals for the other two, and nothing before its first stage.
TEST(ExclusiveItems, GiveTheirRowsAmountsOnceForEveryStage) {
  const ExclusiveItem& item = shipped(Config_artiFact).at(1001);
  using Bonuses = std::vector<AttribBonus>;
  EXPECT_EQ(exclusiveItemBonuses(item, 1),
            (Bonuses{{"atk", 4}, {"def", 2}, {"maxHp", 40}, {"criValue", 0.64}, {"toughValue", 0.43}}));
  // 253, 115.5, 2200, 35.2 and 23.65.
  EXPECT_EQ(exclusiveItemBonuses(item, 55),
            (Bonuses{{"atk", 253}, {"def", 115}, {"maxHp", 2200}, {"criValue", 35.2}, {"toughValue", 23.65}}));
  EXPECT_THAT(exclusiveItemBonuses(item, 0), IsEmpty());
  EXPECT_THAT(exclusiveItemBonuses(item, -3), IsEmpty());
}

TEST(ExclusiveItems, TheItemLevelOpensAndCapsTheSkills) {
  const Hero& hero = shipped(Config_Hero).at(1001);
  const auto& slots = shipped(Config_artiFactOpenSkill);
  EXPECT_THAT(openExclusiveSkills(slots, hero, 9), IsEmpty());
  EXPECT_THAT(openExclusiveSkills(slots, hero, 35), ElementsAre(7004, 7000, 7017, 7005));
  // The last key of the level table is taken as the top level, where all eight skills are open.
  EXPECT_EQ(openExclusiveSkills(slots, hero, shipped(Config_artiFactLv).keys().back()).size(), 8U);
  EXPECT_EQ(exclusiveSkillCap(shipped(Config_artiFactSkillLv), 0), 0);
  EXPECT_EQ(exclusiveSkillCap(shipped(Config_artiFactSkillLv), 10), 20);
}

}  // namespace
}  // namespace keel::data
