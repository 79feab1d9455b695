/*
 * Checks the rules of the single-player battle modes against the game's own shipped tables, so a
 * wrong rule and a wrong row both show up here. A test takes rows by key from `shipped(...)`,
 * hands them to a rule function or a row method, and compares the result with figures known from
 * the data. Lists of row pointers are reduced to one column before comparing, which checks both
 * the choice of rows and their order. Where the shipped data has no fitting case, a test changes a
 * copy of a row or parses a small table of its own, so the shared tables stay as loaded and the
 * tests can run in any order.
 */
#include "data/config/game_data.h"
#include "data/world/adventure_book.h"
#include "data/world/classic_battles.h"
#include "data/world/expedition.h"
#include "data/world/fortress_rules.h"
#include "data/world/gem_contest.h"
#include "data/world/instances.h"
#include "data/world/legend_challenge.h"
#include "data/world/level_battles.h"
#include "data/world/pirate_revenge.h"
#include "data/world/storm_tower.h"
#include "data/world/torrent_contest.h"
#include "data/world/voyage_trials.h"
#include "support/fixtures.h"

namespace keel::data {
namespace {

using test::errorOf;
using test::shipped;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// `Field` is a pointer to a data member, such as `&InstanceStage::id`. The rows' order is kept, so
// `ElementsAre` on the result also pins the order. The pointers are followed unchecked and must
// not be null.
template <class Row, class Field>
std::vector<int> column(const std::vector<const Row*>& rows, Field field) {
  std::vector<int> values;
  for (const Row* row : rows) values.push_back(row->*field);
  return values;
}

/// What `check` says of a shipped row after a change.
template <class Row, class Change>
std::string refusalOf(Row row, Change change) {
  // `row` is a by-value copy, so the shipped row is untouched. The change runs outside `errorOf`:
  // if building the new value throws, the test fails instead of mistaking that error for a refusal
  // by `check`.
  change(row);
  return errorOf([&] { row.check(); });
}

TEST(Instances, AStageGivesItsSceneFleetAndShownRewards) {
  const auto& stages = shipped(Config_InstanceData);
  const InstanceStage& wanted = stages.at(2);
  EXPECT_EQ(battleScenePath(wanted.battleFieldId), "battleField/BattleField17");
  EXPECT_EQ(wanted.npc.size(), 20U);
  EXPECT_EQ(wanted.shownRewards().back(), (Reward{RewardType::Item, 30001, 1}));
  EXPECT_FALSE(wanted.isFree());
  EXPECT_TRUE(stages.at(138).isFree());
  EXPECT_THAT(column(instancesYielding(stages, 21008), &InstanceStage::id), ElementsAre(1));
}

TEST(Instances, NoneMarkersCarryNoContent) {
  InstanceStage stage = shipped(Config_InstanceData).at(1);
  EXPECT_FALSE(stage.placesCamera());
  EXPECT_EQ(stage.sideObjective(), std::nullopt);
  // The arguments after the stage are the level it needs, the player's level and the player's
  // food. No food at all is enough here, because the none marker counts as no cost.
  EXPECT_EQ(sortieRefusal(stage, 1, 1, 0), std::nullopt);

  stage.cameraPos = {960, 480};
  stage.speDesc = "기함 보호";
  EXPECT_TRUE(stage.placesCamera());
  EXPECT_EQ(stage.sideObjective(), "기함 보호");
}

TEST(Instances, AMopUpSpendsTheStagesFoodForEveryRun) {
  InstanceStage stage = shipped(Config_InstanceData).at(2);
  EXPECT_EQ(mopUpFood(stage, 10), 0) << "a stage whose row fixes no food cost";
  stage.consumeFood = 2100;
  EXPECT_EQ(mopUpFood(stage, 1), 2100);
  EXPECT_EQ(mopUpFood(stage, 3), 6300);
  EXPECT_EQ(mopUpFood(stage, 0), 0);
  // 2100 times 2,000,000 is 4,200,000,000, above the int limit of 2,147,483,647. The product
  // itself must be made in a wider type; widening an int result afterwards would be too late.
  EXPECT_EQ(mopUpFood(stage, 2'000'000), 4'200'000'000) << "beyond the range of an int";
}

// A stage that costs nothing to enter spends no food, in a sortie or a mop-up, and asks for none; its level still
// holds.
TEST(Instances, AFreeStageSpendsAndAsksForNoFood) {
  InstanceStage stage = shipped(Config_InstanceData).at(2);
  stage.consumeFood = 500;
  // One short of the 500 set above. This refusal shows that the cost counts until `noCost` is set,
  // so the later passes are due to that flag alone.
  EXPECT_EQ(sortieRefusal(stage, 1, 1, 499), SortieRefusal::NotEnoughFood);
  stage.noCost = 1;
  EXPECT_EQ(mopUpFood(stage, 1), 0);
  EXPECT_EQ(mopUpFood(stage, 3), 0);
  EXPECT_EQ(sortieRefusal(stage, 1, 1, 0), std::nullopt);
  EXPECT_EQ(sortieRefusal(stage, 2, 1, 0), SortieRefusal::LevelTooLow);
}

// Guards the references between tables: a mode's row holds only the number of a stage, and nothing
// in that row shows whether the stage exists. Every number is tried, and a failure prints the one
// that has no row.
TEST(Instances, EveryStageThatAModeNamesHasARow) {
  std::vector<int> named = {shipped(Config_GameData).businessInsId.begin(),
                            shipped(Config_GameData).businessInsId.end()};
  for (const auto& tier : shipped(Config_BattleOfLevel))
    named.insert(named.end(), tier.instance.begin(), tier.instance.end());
  for (const auto& challenge : shipped(Config_ShenjiangChallenge)) named.push_back(challenge.instId);
  for (const int id : named) EXPECT_TRUE(shipped(Config_InstanceData).contains(id)) << id;

  // Takes a chapter table and the stage table that its chapters point into. The normal and hard
  // trials have separate chapters but share one stage table.
  const auto expectStages = [](const auto& chapters, const auto& stages) {
    for (const StageChapter& chapter : shipped(chapters)) {
      for (const int id : chapter.instance) EXPECT_TRUE(shipped(stages).contains(id)) << stages.name() << ' ' << id;
    }
  };
  expectStages(Config_HeroTrialsChapter, Config_HeroTrialsInst);
  expectStages(Config_HeroTrialsChapterHard, Config_HeroTrialsInst);
  expectStages(Config_FourSidesWarChapter, Config_FourSidesWarInst);
}

TEST(ClassicBattles, OneIsOpenOnAWeekdayAndAllOnTheSeventh) {
  const auto& battles = shipped(Config_ClassicBattle);
  const auto openOn = [&](int day) { return column(classicBattlesOn(battles, day), &ClassicBattle::battId); };
  // The first three battles take turns twice over the six days: day 1 gives 0 % 3 + 1 = 1, day 3
  // gives battle 3, and day 4 gives 3 % 3 + 1 = 1 again. Battle 4 is left for day 7.
  for (int day = 1; day <= 6; ++day) EXPECT_THAT(openOn(day), ElementsAre((day - 1) % 3 + 1));
  EXPECT_THAT(openOn(7), ElementsAre(1, 2, 3, 4));

  // The arguments are the day and the sorties already made. Battle 4 takes a second sortie on day
  // 7 but no third, and on day 6 it is closed even to a first.
  EXPECT_TRUE(battles.at(4).takesSortie(7, 1));
  EXPECT_FALSE(battles.at(4).takesSortie(7, 2));
  EXPECT_FALSE(battles.at(4).takesSortie(6, 0));
  // Days run from 1 to 7, so an 8 is refused, and the message opens with the name of the column at
  // fault.
  EXPECT_THAT(refusalOf(battles.at(1), [](auto& row) { row.openTime = IntList("1,8"); }), HasSubstr("openTime: "));
}

TEST(ClassicBattles, APointAsksForLevelBeforeFood) {
  const auto points = classicPointsOf(shipped(Config_ClassicPoint), 1);
  // An assertion, not an expectation, because `points[1]` below is valid only if the list has the
  // expected rows. The ascending order makes that element the point for level 30.
  ASSERT_THAT(column(points, &ClassicPoint::needPlayerLv), ElementsAre(20, 30, 40, 50));
  const ClassicPoint& second = *points[1];
  // Level and food both fall short here, and the level is the one reported. The next two calls
  // meet the level and sit on either side of the cost of 4500.
  EXPECT_EQ(sortieRefusal(second, second.needPlayerLv, 29, 0), SortieRefusal::LevelTooLow);
  EXPECT_EQ(sortieRefusal(second, second.needPlayerLv, 30, 4499), SortieRefusal::NotEnoughFood);
  EXPECT_EQ(sortieRefusal(second, second.needPlayerLv, 30, 4500), std::nullopt);
}

TEST(VoyageTrials, AChapterNeedsItsLevelAndTheChapterBefore) {
  const auto& chapters = shipped(Config_HeroTrialsChapter);
  EXPECT_TRUE(chapters.at(1).isOpen(15, {}));
  EXPECT_FALSE(chapters.at(2).isOpen(20, {}));
  EXPECT_FALSE(chapters.at(2).isOpen(19, {1}));
  EXPECT_TRUE(chapters.at(2).isOpen(20, {1}));
  // The next stage is the first one of the chapter not yet cleared, in chapter order. Stage 43
  // being done does not hide the gap at 42, and stage 1, from another chapter, has no effect.
  EXPECT_EQ(chapters.at(2).nextStage({1, 41, 43}), 42);
  EXPECT_EQ(chapters.at(1).nextStage({1, 2, 3, 4, 5}), std::nullopt);
}

TEST(VoyageTrials, StarRewardsAreClaimedOnceWhenReached) {
  const TrialChapter& chapter = shipped(Config_HeroTrialsChapterHard).at(1);
  // The chapter's five stages give 3 + 3 + 3 + 3 + 2 = 14. The 9 recorded for stage 42 counts as
  // 3, the most a stage can give, and stage 1 adds nothing because it is not in this chapter.
  const int stars = chapter.stars({{1, 3}, {41, 3}, {42, 9}, {43, 3}, {44, 3}, {45, 2}});
  EXPECT_EQ(stars, 14);
  EXPECT_THAT(column(chapter.claimable(stars, {}), &ThresholdReward::threshold), ElementsAre(5, 10));
  EXPECT_THAT(column(chapter.claimable(15, {5}), &ThresholdReward::threshold), ElementsAre(10, 15));
}

TEST(VoyageTrials, AStageAdmitsChargesAndPays) {
  const TrialStage& stage = shipped(Config_HeroTrialsInst).at(1);
  EXPECT_TRUE(stage.admits(4, 5));
  EXPECT_FALSE(stage.admits(5, 4));
  EXPECT_EQ(trialActionPoints(shipped(Config_GameData), TrialDifficulty::Normal), 6);
  EXPECT_EQ(trialActionPoints(shipped(Config_GameData), TrialDifficulty::Hard), 12);
  EXPECT_EQ(stage.winRewards(false), *stage.acqItem);
  // Each reward is written as type, id and amount, so `2_1_5000` is 5000 of type 2, id 1. The flag
  // chooses between two separate lists of the stage.
  EXPECT_EQ(stage.winRewards(true), parseRewards("3_30013_500,3_40000_200,3_40007_200,2_1_5000,3_30000_2"));
  EXPECT_EQ(trialsYielding(shipped(Config_HeroTrialsInst), 40006).at(0)->id, 2);
}

TEST(Expedition, OnlyAChaptersLastStageHasAnExtraReward) {
  for (const ExpeditionStage& stage : shipped(Config_FourSidesWarInst)) {
    // Chapters have three stages each, so the ids divisible by 3 are the last ones. Both
    // directions are checked: stage 3 must have an extra reward and stage 4 must have none.
    EXPECT_EQ(stage.awardInfo.empty(), stage.id % 3 != 0) << stage.id;
  }
  EXPECT_EQ(shipped(Config_FourSidesWarInst).at(3).awardInfo[2], (Reward{RewardType::ExpeditionToken, 1, 5}));
}

TEST(Expedition, AStagesFactorsScaleThePayAndTheEnemy) {
  const auto& levels = shipped(Config_FourSidesWarBattleReward);
  const ExpeditionStage& stage = shipped(Config_FourSidesWarInst).at(12);
  EXPECT_EQ(expeditionPay(levels, stage, 8), (ExpeditionPay{32, 14690}));
  EXPECT_EQ(expeditionPay(levels, stage, 0), std::nullopt);
  // 1.05 and 1.1 have no exact binary form. This comparison allows for the rounding in the last
  // digits, which plain equality might trip over.
  EXPECT_DOUBLE_EQ(stage.difficulty(0), 1.05);
  EXPECT_DOUBLE_EQ(stage.difficulty(0.5), 1.1);
}

TEST(LevelBattles, AreOfferedByLevelNotByKey) {
  const auto offered = [](int from, int to) {
    return column(levelBattlesOffered(shipped(Config_BattleOfLevel), from, to), &LevelBattleTier::id);
  };
  // The order is that of the levels at which the tiers open, which differs from the order of their
  // ids.
  EXPECT_THAT(offered(30, 69), ElementsAre(1, 4, 2, 5, 3));
  // The lower bound is left out of the range. Tier 1 opens at 31, so a player who rises from 31 to
  // 33 has already been offered it, and tier 4 opens only at 34.
  EXPECT_THAT(offered(31, 33), IsEmpty());
}

// The tier on offer is the one of the highest level reached, whatever the key order; below the lowest, none.
TEST(LevelBattles, TheTierOnOfferIsTheLastReached) {
  const auto& tiers = shipped(Config_BattleOfLevel);
  // Each pair is a player's level and the tier expected, with 0 standing for no tier. Pairs such
  // as 30 and 31, or 33 and 34, sit on either side of an opening level.
  const std::pair<int, int> cases[] = {{10, 0}, {30, 0}, {31, 1}, {33, 1}, {34, 4},
                                       {36, 2}, {38, 2}, {40, 5}, {69, 3}, {200, 3}};
  for (const auto& [level, tier] : cases) {
    const LevelBattleTier* offered = levelBattleOffered(tiers, level);
    EXPECT_EQ(offered ? offered->id : 0, tier) << "level " << level;
  }
  EXPECT_EQ(levelBattleOfStage(tiers, 2012)->id, 4);
  EXPECT_EQ(levelBattleOfStage(tiers, 2003)->id, 1);
  EXPECT_EQ(levelBattleOfStage(tiers, 1), nullptr);
  EXPECT_TRUE(tiers.at(1).admits(3));
  EXPECT_FALSE(tiers.at(1).admits(2));
}

// A tier's line says how long it stays open: whole days as days, anything else in hours, a begun hour counting whole.
TEST(LevelBattles, ATiersLineGivesItsTimeInDaysOrBegunHours) {
  LevelBattleTier tier = shipped(Config_BattleOfLevel).at(1);
  EXPECT_EQ(levelBattleLine(tier), "봉래도의 전설 · 3일간");
  // 5400 seconds are an hour and a half and show as 2 hours. 90000 seconds are a day and an hour,
  // so they stay in hours, as 25. Zero also reads in hours, although it divides evenly into days.
  // Only the first element names `std::pair`; the list takes its type from it.
  for (const auto& [seconds, shown] : {std::pair{5400, "2시간"}, {3600, "1시간"}, {90000, "25시간"}, {0, "0시간"}}) {
    tier.timeLimit = seconds;
    EXPECT_EQ(levelBattleLine(tier), std::string("봉래도의 전설 · ") + shown) << seconds;
  }
}

TEST(LevelBattles, EachStageHasItsOwnRewardList) {
  const LevelBattleTier& tier = shipped(Config_BattleOfLevel).at(4);
  EXPECT_EQ(*tier.rewardOf(2013), parseRewards("3_30013_600,3_22008_7,3_60050_2"));
  EXPECT_EQ(tier.rewardOf(2017), nullptr);
  // A stage added without a reward list of its own breaks the match between the two columns, and
  // the error names `reward`.
  EXPECT_THAT(refusalOf(tier, [](auto& row) { row.instance.push_back(2017); }), HasSubstr("reward: "));
}

TEST(LegendChallenge, AFleetIsABossAndFiveEscorts) {
  const LegendStage& stage = shipped(Config_LegendChallenge).at(1);
  EXPECT_EQ(stage.boss(), 51001);
  EXPECT_THAT(stage.escorts(), ElementsAre(50001, 50001, 50001, 50001, 50001));
  EXPECT_THAT(refusalOf(stage, [](auto& row) { row.npc = IntList("-1"); }), HasSubstr("npc: "));
  // These chances add up to 101, one more than a full hundred. The fleet refused above holds only
  // the none marker, so it has no boss to lead it.
  EXPECT_THAT(refusalOf(stage, [](auto& row) { row.criChance = IntList("75,20,6"); }), HasSubstr("criChance: "));
}

TEST(PirateRevenge, FlipsArePricedFromNoneMadeAndRunsFromTheFirstBought) {
  const auto& flips = shipped(Config_QijinRefreshMoney);
  // Both price functions take the number already made, so 0 asks for the price of the first. Past
  // the last priced one the answer is empty, not a price of 0 that would read as free.
  EXPECT_EQ(revengeFlipPrice(flips, 0), 20);
  EXPECT_EQ(revengeFlipPrice(flips, 6), std::nullopt);
  const auto& runs = shipped(Config_QijinBuyMoney);
  EXPECT_EQ(revengeRunPrice(runs, 0), 300);
  EXPECT_EQ(revengeRunPrice(runs, 3), std::nullopt);
}

TEST(PirateRevenge, ACardsMultiplierHasNoBlanksAndNoIdleDecimals) {
  const TextTable& texts = shipped(Config_Language);
  EXPECT_EQ(revengeMultiplierText(texts, 3), "x3배");
  EXPECT_EQ(revengeMultiplierText(texts, 1.5), "x1.5배");
}

TEST(GemContest, LevelsAndStepsOpenAtTheirThresholds) {
  EXPECT_THAT(openGemBossLevels(shipped(Config_Rotla), 79), IsEmpty());
  EXPECT_EQ(*openGemBossLevels(shipped(Config_Rotla), 100).back()->bossHp, 150000000);
  const auto& steps = shipped(Config_RotlaHurtReward);
  EXPECT_THAT(gemStepsReached(steps, 999999), IsEmpty());
  EXPECT_EQ(gemStepsReached(steps, 1000000).size(), 1U);
  // Five billion does not fit in an int, so the damage must be carried in a wider type for every
  // step to count as reached.
  EXPECT_EQ(gemStepsReached(steps, 5000000000).size(), steps.size());
}

TEST(AdventureBook, ATaskIsCompleteAtItsCondition) {
  auto recharges = entriesOfBook(shipped(Config_ShenjiangMission), 2);
  std::erase_if(recharges, [](const AdventureTask* task) {
    // Book 2 also holds tasks of other types, whose progress is counted in other things, so the
    // type is tested before 980 is compared with the condition.
    return task->type != AdventureTaskType::GoldRecharged || !task->isComplete(980);
  });
  EXPECT_THAT(column(recharges, &AdventureTask::id), ElementsAre(12, 13));
}

TEST(AdventureBook, AnExchangeNeedsEveryCostAndATurnLeft) {
  const AdventureExchange& exchange = shipped(Config_ShenjiangExchange).at(2);
  EXPECT_TRUE(exchange.canBeMade(4, parseRewards("2_1_50000,3_22009_2")));
  // Five exchanges are the limit: with four made one is left, with five none. The last two calls
  // fail on the cost alone, one by a single unit and one by offering the same amount of another
  // type.
  EXPECT_FALSE(exchange.canBeMade(5, parseRewards("2_1_50000,3_22009_2")));
  EXPECT_FALSE(exchange.canBeMade(0, parseRewards("2_1_49999,3_22009_2")));
  EXPECT_FALSE(exchange.canBeMade(0, parseRewards("1_1_50000,3_22009_2")));
}

TEST(StormTower, AChestFollowsEveryFiveBattles) {
  const auto& floors = shipped(Config_dimNormal);
  for (int level = 1; level <= 200; ++level) EXPECT_EQ(towerBattleFloor(floors, level)->level, level);
  // Battles and chests share one run of ids. Before battle 200 come 39 chests, which gives 239;
  // the chest after battle 10 is preceded by ten battles and one chest, which gives 12.
  EXPECT_EQ(towerBattleFloor(floors, 200)->id, 239);
  // Chest floors hold a marker in place of a level. Looking up that marker must find nothing, or
  // the first chest would pass for a battle.
  EXPECT_EQ(towerBattleFloor(floors, kNone), nullptr);
  EXPECT_EQ(towerChestAfter(floors, 10)->id, 12);
  EXPECT_EQ(towerChestAfter(floors, 11), nullptr);
  EXPECT_THAT(refusalOf(floors.at(6), [](auto& row) { row.level = 6; }), HasSubstr("level: must be -1"));
}

TEST(StormTower, EliteFloorsOpenByTheNormalCourseAndHaveStagesOfTheirOwn) {
  for (const TowerEliteFloor& elite : shipped(Config_dimElite)) {
    EXPECT_TRUE(elite.isOpen(10 * elite.id));
    EXPECT_FALSE(elite.isOpen(10 * elite.id - 1));
    EXPECT_THAT(shipped(Config_dimNormal).where(&TowerFloor::pointId, elite.pointId), IsEmpty());
  }
}

// Takes the place of a random choice in the draws below. It ignores the pool's size and picks the
// first entry, which makes the fleets predictable.
std::size_t pickFirst(std::size_t) { return 0; }

TEST(TorrentContest, AFleetIsDrawnFromItsTeamsPools) {
  const Rows<DuelGroup> groups = Config_DuelInstMaster.parse(R"([
    {"id": 1, "teamId": 1, "heroType": 1, "level": 10, "npcIds": "7,8"},
    {"id": 2, "teamId": 1, "heroType": 2, "level": 10, "npcIds": "9"},
    {"id": 3, "teamId": 2, "heroType": 1, "level": 0, "npcIds": "9"}])",
                                                             "file");
  const auto fleetOf = [&](std::string_view draws) {
    DuelStage stage{};
    // `decltype` names the column's own type, so the text is parsed just as it would be from a
    // table.
    stage.npcStr = decltype(stage.npcStr)(draws);
    return duelFleet(stage, groups, shipped(Config_DuelNpcStrength), pickFirst);
  };
  // A draw is written as team, hero type and count. The first takes 9 from team 1's pool for type
  // 2. The second wants three from a pool of two: 7, then 8, and then the pool is full again and
  // gives 7.
  EXPECT_EQ(fleetOf("1_2_1,1_1_3"), (std::vector<DuelEnemy>{{9, 10, 16}, {7, 10, 12}, {8, 10, 12}, {7, 10, 12}}));
  // One draw without a pool voids the whole fleet, even though the first draw could be met. In the
  // next line the pool exists, but its level of 0 has no strength to go with it.
  EXPECT_EQ(fleetOf("1_1_1,2_2_1"), std::nullopt);
  EXPECT_EQ(fleetOf("2_1_1"), std::nullopt);
}

TEST(TorrentContest, EveryStageFieldsAFleetThatFitsAFormation) {
  const auto& stages = shipped(Config_DuelInst);
  for (const DuelStage& stage : stages) {
    EXPECT_TRUE(duelFleet(stage, shipped(Config_DuelInstMaster), shipped(Config_DuelNpcStrength), pickFirst))
        << stage.id;
  }
  // 4 + 3 makes seven enemies, more than a formation takes, so the row itself is refused before
  // any fleet is drawn.
  EXPECT_THAT(refusalOf(stages.at(1), [](auto& row) { row.npcStr = decltype(row.npcStr)("1_1_4,1_2_3"); }),
              HasSubstr("npcStr: "));
  EXPECT_THAT(refusalOf(shipped(Config_DuelInstMaster).at(1), [](auto& row) { row.npcIds = IntList("-1"); }),
              HasSubstr("npcIds: "));
}

TEST(TorrentContest, RefreshesEndWithTheAllowanceOrTheTable) {
  const auto& prices = shipped(Config_DuelRefreshMoney);
  EXPECT_EQ(duelRefreshPrice(prices, 3, 3), 100);
  // The first number is the refresh being asked for, not those already made: the third is within
  // an allowance of 3 and the fourth is beyond it. The thirteenth is within an allowance of 20,
  // but the table has no price for it.
  EXPECT_EQ(duelRefreshPrice(prices, 4, 3), std::nullopt);
  EXPECT_EQ(duelRefreshPrice(prices, 13, 20), std::nullopt);
}

// The fortress's dots are a pager of the gates that its pages show: a dot a gate, the one on view lit; past five gates
// the five about the gate on view, held inside the gates at either end.
TEST(FortressDots, StandForTheGatesOnThePagesAndLightTheOneOnView) {
  const auto shown = [](int gates, int onView) {
    std::string dots;
    // Hidden dots are tested first, so a dot that is hidden prints as a dash whatever else it
    // says. A star marks the gate on view.
    for (const FortressDot& dot : fortressDots(gates, onView)) dots += !dot.shown ? '-' : dot.onView ? '*' : 'o';
    return dots;
  };
  // With nine gates and the fifth on view, the window covers gates 3 to 7 and the middle dot is
  // lit. At either end the window stops and the lit dot moves to its edge. A position outside the
  // gates, such as 7 of 2 or -1, counts as the nearest gate.
  const std::vector<std::tuple<int, int, std::string>> cases = {
      {0, 0, "-----"}, {1, 0, "*----"}, {2, 0, "*o---"}, {2, 1, "o*---"}, {5, 4, "oooo*"},
      {9, 0, "*oooo"}, {9, 4, "oo*oo"}, {9, 8, "oooo*"}, {2, 7, "o*---"}, {3, -1, "*oo--"},
  };
  for (const auto& [gates, onView, dots] : cases)
    EXPECT_EQ(shown(gates, onView), dots) << gates << " gates, " << onView;
}

}  // namespace
}  // namespace keel::data
