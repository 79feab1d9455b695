#include <limits>
#include <tuple>

#include "data/captain/equipment.h"
#include "data/captain/equipment_levels.h"
#include "data/captain/fleet_bonuses.h"
#include "data/captain/gems.h"
#include "data/captain/mounts.h"
#include "data/captain/practice.h"
#include "data/captain/talents.h"
#include "data/captain/treasure.h"
#include "data/config/game_data.h"
#include "support/fixtures.h"

namespace keel::data {
namespace {

using test::shipped;

TEST(Equipment, ColumnsArePickedByPartAndQuality) {
  const StrengthenLevel& level = shipped(Config_EquipLevelUp).at(8);
  EXPECT_EQ(strengthenBonus(level, 1), (AttribBonus{"def", 24}));
  EXPECT_EQ(strengthenBonus(level, 7), (AttribBonus{"atk", 32}));
  EXPECT_EQ(strengthenBonus(level, 8), (AttribBonus{"maxHp", 320}));
  EXPECT_FALSE(strengthenBonus(level, 0));
  EXPECT_FALSE(strengthenBonus(level, 9));

  StrengthenLevel damaged = level;
  damaged.attr3.clear();
  EXPECT_EQ(test::errorOf([&] { damaged.check(); }), "attr3: has 0 entries, not 1");

  EXPECT_EQ(refineAmount(shipped(Config_EquipmentRefineLv).at(12), 5), 15000);
  EXPECT_FALSE(refineAmount(shipped(Config_EquipmentRefineLv).at(12), 1));
}

TEST(Equipment, AStrengtheningStepIsPricedByTheLevelAfter) {
  const auto& levels = shipped(Config_EquipLevelUp);
  const auto first = strengthenStep(levels, 1, 0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->now, (AttribBonus{"def", 0}));
  EXPECT_EQ(first->after, (AttribBonus{"def", 3}));
  EXPECT_EQ(first->next->cost1.text(), "3_30066_3");
  EXPECT_EQ(first->next->cost2, 20000);

  const auto second = strengthenStep(levels, 5, 1);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->after, (AttribBonus{"maxHp", 80}));
  EXPECT_EQ(second->next->cost2, 20600);

  const int last = levels.keys().back();
  const auto top = strengthenStep(levels, 7, last);
  ASSERT_TRUE(top);
  EXPECT_FALSE(top->after);
  EXPECT_EQ(top->next, nullptr);
  EXPECT_FALSE(strengthenStep(levels, 7, last + 1));
  EXPECT_FALSE(strengthenStep(levels, 9, 0));
}

// The strengthening cap is the ratio times the player's level: 20 at level 10 with the shipped ratio 2; at level 150 it
// meets the strengthening table's last row, 300. A ratio at an int's end neither wraps nor goes below 0.
TEST(Equipment, TheStrengtheningCapIsTheRatioTimesThePlayersLevel) {
  GameData game = shipped(Config_GameData);
  ASSERT_EQ(game.equipNew.maxLvRatio, 2);
  EXPECT_EQ(strengthenCap(game, 10), 20);
  EXPECT_EQ(strengthenCap(game, 150), 300);
  EXPECT_EQ(shipped(Config_EquipLevelUp).keys().back(), strengthenCap(game, 150));
  game.equipNew.maxLvRatio = 3;
  EXPECT_EQ(strengthenCap(game, 10), 30);
  game.equipNew.maxLvRatio = std::numeric_limits<int>::max();
  EXPECT_EQ(strengthenCap(game, 150), std::numeric_limits<int>::max());
  game.equipNew.maxLvRatio = std::numeric_limits<int>::min();
  EXPECT_EQ(strengthenCap(game, 150), 0);
}

// Refining shows the stars of the grade now and after, and takes the material of the row after; the top level has no
// step left.
TEST(Equipment, ARefiningStepStarsFromTheFirstStarOfEachQuality) {
  const auto& levels = shipped(Config_EquipLevelRankUp);
  const struct {
    int level;
    int now, after;
    std::int64_t material;
  } cases[] = {{0, 0, 1, 25}, {4, 4, 5, 45}, {5, 5, 1, 50}, {12, 2, 3, 85}, {44, 4, 5, 690}};
  for (const auto& c : cases) {
    const auto step = refineStep(levels, c.level);
    ASSERT_TRUE(step) << c.level;
    EXPECT_EQ(step->starsNow, c.now) << c.level;
    EXPECT_EQ(step->starsAfter, c.after) << c.level;
    EXPECT_EQ(step->material, (Reward{RewardType::Item, 30067, c.material})) << c.level;
  }
  EXPECT_FALSE(refineStep(levels, 45));
  EXPECT_FALSE(refineStep(levels, -1));
  // A level that no item reaches, past which no level is counted.
  EXPECT_FALSE(refineStep(levels, std::numeric_limits<int>::max()));
  EXPECT_FALSE(strengthenStep(shipped(Config_EquipLevelUp), 1, std::numeric_limits<int>::max()));
}

// The pet's and the treasure's bars: experience over what the step needs, never past either end.
TEST(Enhancement, BarsShowTheExperienceOfTheStep) {
  const struct {
    int exp, needExp;
    double percent;
  } cases[] = {{2, 3, 200.0 / 3}, {0, 3, 0}, {3, 3, 100}, {5, 3, 100}, {-1, 3, 0}, {1, 0, 100}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(stepPercent(c.exp, c.needExp), c.percent) << c.exp << "/" << c.needExp;
}

// Decomposing returns half of what the levels cost, rounded up to a hundred; the stored 107000 of level 28 stands
// although the rule gives 106500.
TEST(Equipment, DecompositionReturnsHalfTheCostsSaveWhereAStoredAmountDiffers) {
  int spent = 0;
  for (const EquipUpgradeLevel& level : shipped(Config_EquipmentUpgrade)) {
    spent += level.cost;
    const int byRule = (spent / 2 + 99) / 100 * 100;
    EXPECT_EQ(level.decCost, level.equipLv == 28 ? 107000 : byRule) << level.equipLv;
  }
}

TEST(Equipment, TheLowestPartSetsTheResonance) {
  const struct {
    ResonanceKind kind;
    int lowest;
    std::string_view reached, next;
  } cases[] = {
      {ResonanceKind::Strengthening, 9, "", "9001_1"},    {ResonanceKind::Strengthening, 119, "9001_12", "9001_14"},
      {ResonanceKind::Strengthening, 300, "9001_40", ""}, {ResonanceKind::RankUp, 45, "9002_360", ""},
      {ResonanceKind::Quality, 1, "9000_2", "9000_4"},
  };
  for (const auto& expected : cases) {
    const auto [reached, next] = equipResonance(shipped(Config_EquipLegion), expected.kind,
                                                {300, 300, 300, expected.lowest, 300, 300, 300, 300});
    EXPECT_EQ(reached ? reached->skill.text() : "", expected.reached);
    EXPECT_EQ(next ? next->skill.text() : "", expected.next);
  }
}

TEST(Equipment, ACaptainHasAtMostOneSet) {
  const auto& sets = shipped(Config_EquipmentYuan);
  for (const EquipmentSet& set : sets) EXPECT_EQ(equipmentSetOf(sets, set.needHero), &set);
  EXPECT_THAT(*sets.at(5).equipIds, testing::ElementsAre(50026, 50046, 50068));
  EXPECT_EQ(equipmentSetOf(sets, 4023), nullptr);
}

TEST(Gems, SynthesisIsPricedByItsResultAndKeepsTheKind) {
  const auto& gems = shipped(Config_Stone);
  EXPECT_EQ(gemSynthesis(gems, gems.at(95009)), (GemSynthesis{95010, {95009, 3}, 1000000, 0}));
  for (const Gem& gem : gems) {
    const auto made = gemSynthesis(gems, gem);
    ASSERT_EQ(made.has_value(), gem.lv < 10) << gem.id;
    if (!made) continue;
    EXPECT_EQ(made->consumed.itemId, gem.id);
    EXPECT_EQ(gemKindOf(made->resultId), gemKindOf(gem.id));
  }
  EXPECT_EQ(gemKindOf(95011), 2);
}

TEST(Gems, ResonanceNeedsEverySocket) {
  const auto& levels = shipped(Config_StoneResonate);
  SocketLevels sockets;
  sockets.fill({10, 10, 10});
  EXPECT_EQ(gemResonance(levels, sockets), &levels.at(10));
  sockets[7][2] = 4;
  EXPECT_EQ(gemResonance(levels, sockets), &levels.at(4));
  sockets[3][1] = 0;
  EXPECT_EQ(gemResonance(levels, sockets), nullptr);
}

TEST(Gems, TotalsSumTheAmountsOfEachKind) {
  const auto& gems = shipped(Config_Stone);
  const auto& parts = shipped(Config_EquipSkills);
  SocketLevels sockets{};
  // The ring takes attack gems (kind 1), the helmet defence gems (kind 2).
  sockets[1] = {10, 3, 0};
  sockets[0] = {1, 0, 0};
  const auto totals = gemTotals(gems, parts, sockets);
  EXPECT_EQ(totals[0], (SkillAtLevel{5600, 1500 + 175}));
  EXPECT_EQ(totals[1], (SkillAtLevel{5601, 50}));
  // A kind of which no gem is set stands at nothing on its own formula.
  EXPECT_EQ(totals[3], (SkillAtLevel{5603, 0}));
  EXPECT_EQ(gemOf(2, 1), 95011);
}

TEST(Talents, EveryConditionMustHold) {
  PlayerTalent talent = shipped(Config_Talent).at(5);
  talent.needPlayerLv = 30;
  talent.needPushPoint = 40;
  const std::map<int, int> both{{3, 10}, {4, 10}};
  EXPECT_TRUE(canRaiseTalent(talent, {30, 1, 40, both}));
  EXPECT_FALSE(canRaiseTalent(talent, {29, 1, 40, both}));
  EXPECT_FALSE(canRaiseTalent(talent, {30, 0, 40, both}));
  EXPECT_FALSE(canRaiseTalent(talent, {30, 1, 39, both}));
  EXPECT_FALSE(canRaiseTalent(talent, {30, 1, 40, {{3, 10}, {4, 9}}}));
  EXPECT_FALSE(canRaiseTalent(talent, {30, 1, 40, {{3, 10}, {4, 10}, {5, 1}}}));
  EXPECT_TRUE(canRaiseTalent(shipped(Config_Talent).at(1), {1, 1, 0, {}}));
}

TEST(Mounts, AFeedingCompletesAStepByExperienceOrByChance) {
  const auto& levels = shipped(Config_MountUpRank);
  EXPECT_FALSE(feedMount(levels.at(6), 39, 2, 0).value().completesStep);
  EXPECT_TRUE(feedMount(levels.at(6), 39, 3, 0.99).value().completesStep);
  EXPECT_TRUE(feedMount(levels.at(7), 39, 1, 0.14).value().completesStep);
  EXPECT_FALSE(feedMount(levels.at(7), 38, 3, 0));

  MountLevel level = levels.at(12);
  level.stage = 11;
  EXPECT_EQ(mountItemOf(shipped(Config_MountRankItem), level), 90037);
}

TEST(FleetBonuses, ThePowerRankIsTheHighestReached) {
  const auto& ranks = shipped(Config_Wusheng);
  for (const auto& [power, lv] : {std::pair{9999, 0}, {10000, 1}, {11099, 1}, {11100, 2}}) {
    const auto [reached, next] = powerStanding(ranks, power);
    EXPECT_EQ(reached, ranks.find(lv)) << power;
    EXPECT_EQ(next, ranks.find(lv + 1)) << power;
  }
  std::int64_t total = 0;
  for (const PowerRank& rank : ranks) EXPECT_EQ(rank.needTotalPower, total += rank.needCombatPower);
  EXPECT_EQ(powerStanding(ranks, total).next, nullptr);
}

// The level held rises only by the level-up, one level a press, once the power reaches the next level's 10000, 11100,
// ...; a level past the table's last stands at the last.
TEST(FleetBonuses, TheLevelHeldRisesOnceThePowerReachesTheNext) {
  const auto& ranks = shipped(Config_Wusheng);
  const int last = ranks.keys().back();
  for (const auto& [held, reached, next] : {std::tuple{0, 0, 1}, {1, 1, 2}, {last, last, 0}, {last + 5, last, 0}}) {
    const auto standing = heldStanding(ranks, held);
    EXPECT_EQ(standing.reached, ranks.find(reached)) << held;
    EXPECT_EQ(standing.next, ranks.find(next)) << held;
  }
  for (const auto& [held, power, raises] : {std::tuple{0, 9999, false},
                                            {0, 10000, true},
                                            {0, 50000, true},
                                            {1, 10366, false},
                                            {1, 11100, true},
                                            {last, 1'000'000'000, false}}) {
    EXPECT_EQ(mayRaisePowerRank(heldStanding(ranks, held), power), raises) << held << " " << power;
  }
}

// The bar fills over the power that the next level asks beyond the one reached.
TEST(FleetBonuses, TheBarFillsTowardTheNextLevel) {
  const auto& ranks = shipped(Config_Wusheng);
  for (const auto& [power, percent] :
       {std::pair{0, 0.0}, {5000, 50.0}, {10000, 0.0}, {10550, 50.0}, {11099, 1099 / 11.0}}) {
    EXPECT_DOUBLE_EQ(powerProgressPercent(powerStanding(ranks, power), power), percent) << power;
  }
  std::int64_t top = 0;
  for (const PowerRank& rank : ranks) top = std::max(top, rank.needTotalPower);
  EXPECT_EQ(powerProgressPercent(powerStanding(ranks, top), top), 100);
  // Under the level, what the next level still wants; nothing past the last.
  EXPECT_EQ(powerToNextText(powerStanding(ranks, 0), 0), "10000 남음");
  EXPECT_EQ(powerToNextText(powerStanding(ranks, 10550), 10550), "550 남음");
  EXPECT_EQ(powerToNextText(powerStanding(ranks, top), top), "최고 레벨");
}

TEST(FleetBonuses, ANewAttributeOfTheWarGoddessCountsInFull) {
  const auto& levels = shipped(Config_Zhangu);
  EXPECT_EQ(warGoddessIncrease(levels, levels.at(1)).intValue, (AttribTotals{{"atk", 30}}));
  EXPECT_NEAR(amountOf(warGoddessIncrease(levels, levels.at(4)).perValue, "atk"), 0.05, 1e-12);
  EXPECT_EQ(warGoddessIncrease(levels, levels.at(5)).intValue,
            (AttribTotals{{"atk", 0}, {"def", 0}, {"maxHp", 0}, {"toughValue", 20}}));
}

// A level's bonus reads as its flat amount with its share, or the one that it gives; a key that it lacks, or no level,
// reads 0.
TEST(FleetBonuses, AWarGoddessBonusReadsItsAmountAndShare) {
  const auto& levels = shipped(Config_Zhangu);
  EXPECT_EQ(warGoddessBonusText(&levels.at(6), "atk"), "+80 (+15%)");
  EXPECT_EQ(warGoddessBonusText(&levels.at(9), "criDmgRate"), "+50%");
  EXPECT_EQ(warGoddessBonusText(&levels.at(1), "def"), "0");
  EXPECT_EQ(warGoddessBonusText(nullptr, "atk"), "0");
  WarGoddessLevel flatOnly = levels.at(1);
  flatOnly.perValue.clear();
  EXPECT_EQ(warGoddessBonusText(&flatOnly, "atk"), "+30");
}

TEST(FleetBonuses, TheSoulChainFillsStepByStepAndStopsAtItsEnd) {
  const auto& levels = shipped(Config_ChainSoul);
  EXPECT_EQ(fillSoulChain(levels, {1, 12}, 17), (SoulChainProgress{1, 29}));
  EXPECT_EQ(fillSoulChain(levels, {1, 12}, 18 + 35), (SoulChainProgress{3, 0}));
  const int last = levels.keys().back();
  EXPECT_EQ(fillSoulChain(levels, {last, 0}, 100000), (SoulChainProgress{last, 100000}));
}

// Stage 1 asks 2 of progress with no chance, stage 6 has a chance of a half and stage 8 passes at once; every stage
// costs 2 of item 30058 and asks level 35.
TEST(Treasure, AStrengtheningPassesAStageByProgressOrByChance) {
  const auto& stages = shipped(Config_HeroTreasure);
  const auto once = [&stages](int stage, int playerLv, int expAfter, double roll) {
    return strengthenTreasure(*heroTreasureStage(stages, stage), playerLv, expAfter, roll);
  };
  EXPECT_EQ(once(1, 35, 1, 0).value().consumed, (MaterialCost{30058, 2}));
  EXPECT_FALSE(once(1, 35, 1, 0).value().completesStep);
  EXPECT_TRUE(once(1, 35, 2, 0.99).value().completesStep);
  EXPECT_TRUE(once(6, 35, 1, 0.49).value().completesStep);
  EXPECT_FALSE(once(6, 35, 1, 0.5).value().completesStep);
  EXPECT_TRUE(once(8, 35, 1, 0.999).value().completesStep);
  EXPECT_FALSE(once(1, 34, 2, 0));
}

TEST(GrowthTables, StagesAndLevelsAreFoundByTheirOwnNumberNotByKey) {
  Rows<HeroTreasureStage> stages;
  stages.put(1, shipped(Config_HeroTreasure).at(11));
  EXPECT_EQ(heroTreasureStage(stages, 11), &stages.at(1));
  EXPECT_EQ(heroTreasureStage(stages, 1), nullptr);

  Rows<PracticeLevel> levels;
  levels.put(1, shipped(Config_PracLv).at(22));
  EXPECT_EQ(practiceLevel(levels, 22), &levels.at(1));
  EXPECT_EQ(practiceLevel(levels, 1), nullptr);
}

}  // namespace
}  // namespace keel::data
