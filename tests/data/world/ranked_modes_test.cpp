/*
 * Checks the ranked and boss modes against the shipped tables: opponent strength, arena and ladder
 * bands, boss rewards and inspire prices, city roles and the ladder's entry rules. Most cases
 * probe both sides of a boundary, since the lookups pick a row by rank, level or score and an
 * error of one shows only there. A lookup without a match returns a null pointer or an empty
 * optional; where row ids are compared, rowId turns the null pointer into kNone.
 */
#include <set>

#include "data/bands.h"
#include "data/captain/heroes.h"
#include "data/config/game_data.h"
#include "data/world/arena.h"
#include "data/world/army_drill.h"
#include "data/world/contest_ladder.h"
#include "data/world/cross_server.h"
#include "data/world/pirate_revenge.h"
#include "data/world/torrent_contest.h"
#include "data/world/world_boss.h"
#include "support/rows.h"

namespace keel::data {
namespace {

using test::rowId;
using test::shipped;
using testing::ElementsAre;
using testing::IsEmpty;

const LadderSeason& season(int id) { return shipped(Config_CompetPeriod).at(id); }

TEST(NpcStrength, IsReadByLevelAndTier) {
  EXPECT_EQ(npcStrengthAt(shipped(Config_QijinHeroStrength), 101), 6000);
  EXPECT_EQ(npcStrengthAt(shipped(Config_CompetHeroLv), 102), 18682);
  EXPECT_EQ(npcStrengthAt(shipped(Config_CompetHeroLv), 121), std::nullopt);
  EXPECT_EQ(npcStrengthAt(shipped(Config_SanJunNpcStrength), 6), 60);
  // This table is read by level and tier together; a tier it lacks gives nullopt, as does a level
  // past the end of a table.
  EXPECT_EQ(npcStrengthAt(shipped(Config_DuelNpcStrength), 20, 2), 40);
  EXPECT_EQ(npcStrengthAt(shipped(Config_DuelNpcStrength), 20, 3), std::nullopt);
}

TEST(NpcStrength, RisesWithEveryLevel) {
  const auto expectRising = [](const auto& table) {
    for (int level = 2; level <= 120; ++level) {
      // An empty optional compares as less than any value, so a level missing between 2 and 120
      // fails here just as one that does not rise.
      EXPECT_GT(npcStrengthAt(shipped(table), level), npcStrengthAt(shipped(table), level - 1))
          << table.name() << level;
    }
  };
  expectRising(Config_QijinHeroStrength);
  expectRising(Config_CompetHeroLv);
}

TEST(Arena, TheDailyBandEndsAtItsRank) {
  const auto& bands = shipped(Config_ArenaDayRankReward);
  // Ranks 50 and 51 stand on either side of a band's edge: a band includes its last rank, and the
  // next one starts right after it.
  for (const auto& [rank, count] :
       {std::pair{1, 6000}, {37, 2760}, {50, 2500}, {51, 2300}, {150, 2000}, {5000, 1000}}) {
    EXPECT_EQ(arenaDailyReward(bands, rank)->reward[0].count, count) << rank;
  }
  EXPECT_EQ(arenaDailyReward(bands, 0), nullptr);
}

TEST(Arena, AClimbEarnsEachRankGainedAtItsBandsRate) {
  const auto& bands = shipped(Config_ArenaUpRankReward);
  // Climbing from 5 to 1 gains ranks 4, 3, 2 and 1. Rank 4 lies in the band that starts there and
  // earns 70; the other three earn 200 each.
  EXPECT_DOUBLE_EQ(arenaClimbReward(bands, 5, 1), 70 + 3 * 200);
  // No band reaches past rank 6000, so of this climb only the 1000 ranks from 6000 to 5001 pay,
  // 100 together. A climb that stops at 6001 earns nothing.
  EXPECT_DOUBLE_EQ(arenaClimbReward(bands, 9000, 5001), 100);
  EXPECT_EQ(arenaClimbReward(bands, 9000, 6001), 0);
  // Falling from rank 1 to 5 earns 0, not a negative reward.
  EXPECT_EQ(arenaClimbReward(bands, 1, 5), 0);
  EXPECT_EQ(arenaClimbBand(bands, 5)->startRank, 4);
  EXPECT_EQ(arenaClimbBand(bands, 6001), nullptr);
}

TEST(WorldBoss, ChestsAndRankBandsHaveGatesOfTheirOwn) {
  const auto& chests = shipped(Config_BossBoxReward);
  // The chests are those of the highest gate that the world level reaches: 59 stays with gate 1,
  // and 200 with the last gate, 75. Level 0 reaches none.
  for (const auto& [worldLv, gate] : {std::pair{59, 1}, {60, 60}, {75, 75}, {200, 75}}) {
    EXPECT_EQ(bossChestsAt(chests, worldLv)->needWorldLv, gate);
  }
  EXPECT_EQ(bossChestsAt(chests, 0), nullptr);

  // Each case is a world level, a rank and the expected row id. The world level first selects the
  // set of bands and the rank then selects within it, so rank 30 at level 74 and rank 11 at level
  // 75 land in different sets.
  const std::array<int, 3> cases[] = {{60, 10, 10},     {74, 30, 11},         {75, 11, 26},
                                      {75, 999999, 30}, {75, 1000000, kNone}, {0, 1, kNone}};
  for (const auto& [worldLv, rank, id] : cases) {
    EXPECT_EQ(rowId(bossRankBand(shipped(Config_BossRankingReward), worldLv, rank)), id) << worldLv << ' ' << rank;
  }
  // A band of a single rank is written as one number, not as a span.
  EXPECT_EQ(rankSpanText(10, 10), "10");
  EXPECT_EQ(rankSpanText(11, 30), "11~30");
}

TEST(WorldBoss, EachStepReachedIsClaimedOnce) {
  const auto& steps = shipped(Config_BossDamageReward);
  EXPECT_THAT(claimableBossSteps(steps, 599999, {}), IsEmpty());
  // A damage of 3000000 reaches steps 1 to 3; step 2 is already claimed, so the other two remain.
  // The result points at the table's own rows, which is why it can be compared with find().
  EXPECT_THAT(claimableBossSteps(steps, 3000000, {2}), ElementsAre(steps.find(1), steps.find(3)));
}

TEST(WorldBoss, InspireLayersAreEachPaidAtTheirOwnPriceUntilNoneIsLeft) {
  const GameData& game = shipped(Config_GameData);
  EXPECT_EQ(bossInspireCost(game, 9, 1), 10);
  // The arguments are the layers already held and the layers to buy. Buying 5 on top of 8 crosses
  // a price change, so the layers are summed one by one: 80 fits two at 10 and three at 20.
  EXPECT_EQ(bossInspireCost(game, 8, 5), 80);
  EXPECT_EQ(bossInspireCost(game, 15, 5), 100);
  // There are 20 layers. Five more on top of 16 would make 21, so the whole purchase has no price
  // instead of being cut down to four.
  EXPECT_EQ(bossInspireCost(game, 16, 5), std::nullopt);
  EXPECT_EQ(bossInspireCost(game, 20, 1), std::nullopt);
  EXPECT_DOUBLE_EQ(bossInspireBonus(game, 20), 1);
}

TEST(RoleBattle, ACitysMarkGoesByItsNameAndNotByItsId) {
  const GameData& game = shipped(Config_GameData);
  // The names come from the shipped rows, so the marks are matched against the same text that the
  // game data holds.
  EXPECT_EQ(holyCityMark(game, game.sanGuoShaCity[2].name), "돌");
  EXPECT_EQ(holyCityMark(game, game.sanGuoShaCity[4].name), "아");
  EXPECT_EQ(holyCityMark(game, "낙양"), std::nullopt);
}

TEST(RoleBattle, TheCitiesGoToTheRolesInTheOrderOfTheRoleRowsAndEachRoleHasItsLabel) {
  EXPECT_EQ(holyCityRole(1), 1);
  // Five cities share four roles, so a city's number is not its role: city 4 goes to role 3.
  EXPECT_EQ(holyCityRole(4), 3);
  EXPECT_EQ(holyCityRole(5), 4);
  EXPECT_EQ(holyCityRole(0), std::nullopt);
  EXPECT_EQ(holyCityRole(6), std::nullopt);
  std::set<std::string> labels;
  for (int role = 1; role <= 4; ++role) labels.insert(roleLabelFrame(role));
  // The set drops duplicates, so four entries prove that the four labels differ.
  EXPECT_EQ(labels.size(), 4U);
  EXPECT_EQ(roleLabelFrame(4), "artText_kfznw.png");
  // A role outside 1 to 4 falls back to the label of role 4.
  EXPECT_EQ(roleLabelFrame(9), roleLabelFrame(4));
}

TEST(ContestLadder, ASeasonHasItsOwnStagesAndTheLastLeadsNowhere) {
  const auto stages = ladderStages(shipped(Config_CompetStage), season(2));
  // The checks below index the list up to 4, so the test has to stop here if a stage is missing.
  ASSERT_EQ(stages.size(), 5U);
  EXPECT_THAT(stages[0]->advancementFleet(), ElementsAre(16029, 16043, 16051, 16057, 16028));
  EXPECT_FALSE(stages[0]->mayAdvance(14));
  EXPECT_TRUE(stages[0]->mayAdvance(15));
  // The last stage has no fleet to beat, and even a value of 100 does not let a captain advance
  // from it.
  EXPECT_THAT(stages[4]->advancementFleet(), IsEmpty());
  EXPECT_FALSE(stages[4]->mayAdvance(100));
}

TEST(ContestLadder, OnlyTheTopFiveRanksHaveABonus) {
  const LadderStage& stage = *ladderStage(shipped(Config_CompetStage), season(3), 2);
  EXPECT_EQ(stage.bonusOf(2)->kind, 6);
  EXPECT_EQ(stage.bonusOf(2)->value, 0.25);
  EXPECT_EQ(stage.bonusOf(5)->kind, 1);
  EXPECT_EQ(stage.bonusOf(6), nullptr);
  // The badge reads each value in hundredths, with its sign.
  const std::pair<int, const char*> read[] = {{1, "+30%"}, {2, "+25%"}, {4, "+15%"}, {5, "+10%"}};
  for (const auto& [rank, text] : read) EXPECT_EQ(ladderBonusText(*stage.bonusOf(rank)), text) << rank;
  EXPECT_EQ(ladderBonusText({.value = 0.125}), "+12.5%");

  for (const char* none : {"", "-1"}) EXPECT_THAT(parseLadderBonuses(none), IsEmpty());
  // The first text has two parts between bars where three are needed, the second lacks a value
  // after its last bar, and the third ends in a separator with nothing behind it.
  for (const char* text : {"1|3_1_0.3", "1|1|3_0.3", "1|1|3_1_0.3;"}) EXPECT_THROW(parseLadderBonuses(text), DataError);
}

TEST(ContestLadder, AnyOneBarKeepsACaptainOut) {
  // A copy, so that the bars added below do not reach the shared table. The lambda holds it by
  // reference and therefore sees those later changes.
  LadderRule rule = *ladderRule(shipped(Config_CompetBuff), season(2), 5);
  const auto bars = [&](int job, int country, int sex = 0, int id = 1001) {
    Hero captain{};
    captain.job = job;
    captain.country = country;
    captain.sex = sex;
    captain.id = id;
    return rule.bars(captain);
  };
  EXPECT_TRUE(bars(2, 1));
  EXPECT_TRUE(bars(1, 3));
  // The rule's sex bar is still unset here; a captain whose sex is kNone must not match it.
  EXPECT_FALSE(bars(3, 2, kNone));

  rule.forbidSex = 1;
  rule.forbidHeroStr = {1002};
  // Sex 0 and id 1001 pass both new bars; the next two calls change one value each, to show that
  // either bar is enough alone.
  EXPECT_FALSE(bars(1, 1));
  EXPECT_TRUE(bars(1, 1, 1));
  EXPECT_TRUE(bars(1, 1, 0, 1002));
}

TEST(ContestLadder, PricesEndWithTheirLists) {
  // Attempts count from 1 and season 1 has three challenge prices, so 0 and 4 have none. The
  // cooldown list has its own length and still has a price for 4.
  EXPECT_EQ(season(1).challengePrice(0), std::nullopt);
  EXPECT_EQ(season(1).challengePrice(3), 40);
  EXPECT_EQ(season(1).challengePrice(4), std::nullopt);
  EXPECT_EQ(season(1).clearCooldownPrice(4), 100);
}

TEST(ContestLadder, BandsAreFoundWithinTheirStage) {
  struct Case {
    int stage, rank, npcBand, dailyBand, climbBand;
  };
  // The three tables cut the same ranks differently and end at different places: at stage 1, rank
  // 3001 has left the climb bands but not the others, and rank 1000000 has only the daily band.
  // Stage 6 has no bands.
  const Case cases[] = {{1, 3, 1, 3, 1},         {1, 4, 2, 4, 2},
                        {1, 11, 3, 11, 3},       {1, 3000, 6, 18, 9},
                        {1, 3001, 6, 18, kNone}, {1, 1000000, kNone, 18, kNone},
                        {2, 1, 7, 19, 11},       {6, 1, kNone, kNone, kNone}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << ", rank " << c.rank);
    EXPECT_EQ(rowId(ladderNpcBand(shipped(Config_CompetNpcDiff), season(4), c.stage, c.rank)), c.npcBand);
    EXPECT_EQ(rowId(ladderDailyReward(shipped(Config_CompetDayRankRewards), season(4), c.stage, c.rank)), c.dailyBand);
    EXPECT_EQ(rowId(ladderClimbBand(shipped(Config_CompetUpRankRewards), season(4), c.stage, c.rank)), c.climbBand);
  }
}

TEST(ContestLadder, ScoreStepsAreEarnedAtTheirScore) {
  const auto& steps = shipped(Config_CompetScoreRewards);
  // The result holds every step up to the score and not just the newest, so a score of 20 returns
  // ten steps.
  EXPECT_EQ(ladderStepsEarned(steps, season(2), 2).size(), 1U);
  EXPECT_EQ(ladderStepsEarned(steps, season(2), 20).size(), 10U);
}

TEST(ContestLadder, ABuildIsFoundByCaptainRankAndStar) {
  const auto& builds = shipped(Config_CompetHero);
  // Captain, rank and star have to match together; a combination without a row gives null, not the
  // nearest build.
  EXPECT_EQ(rowId(ladderCaptainBuild(builds, 1001, 2, 3)), 6);
  EXPECT_EQ(ladderCaptainBuild(builds, 1001, 6, 2), nullptr);
}

}  // namespace
}  // namespace keel::data
