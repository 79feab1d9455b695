#include "data/captain/combat_power.h"

#include <limits>

#include "support/fixtures.h"

namespace keel::data {
namespace {

using test::shipped;

std::optional<CaptainAttributes> attributesOf(const Hero& captain, CaptainGrowth growth) {
  return captainAttributes(shipped(Config_HeroLv), shipped(Config_HeroQuality), shipped(Config_HeroStar), captain,
                           growth);
}

// Worked by hand from the rows of the levels, ranks and stars. 1001 is of ship type 3 and 1004 of type 1, both of
// aptitude grade 4; 1005 is of type 2 and grade 2. Their first breakthrough stage adds 563 attack, 262 defence and 4883
// HP (394, 183 and 3418 for 1005).
TEST(CombatPower, WorksFromTheLevelRankStarAndBreakthrough) {
  const auto& heroes = shipped(Config_Hero);
  const struct {
    int captain;
    CaptainGrowth growth;
    CaptainAttributes attributes;
    std::int64_t power;
  } cases[] = {
      // 38 × 24.525 = 931.95, 19 × 11.4375 = 217.3125, 380 × 212.55 = 80769; 931 + 325.5 + 1615.38.
      {1001, {10, 1, 1, 0}, {931, 217, 80769}, 2871},
      // The stage's amounts on top: 1494 + 718.5 + 1713.04.
      {1001, {10, 1, 1, 1}, {1494, 479, 85652}, 3925},
      // Rank 2 grows by 1.1 and adds a tenth of HP: 38 × 26.9775 = 1025.145, 19 × 12.58125 = 239.04,
      // 380 × 233.805 × 1.1 = 97730.49.
      {1001, {10, 1, 2, 1}, {1588, 501, 102613}, 4391},
      // Star 2 at grade 4 multiplies by 1.9 and adds 7 % of HP: 34 × 18 × 1.9 = 1162.8, 17 × 13.0875 × 1.9 = 422.7,
      // 340 × 261.6 × 1.9 × 1.07 = 180823.15.
      {1004, {8, 2, 1, 1}, {1725, 684, 185706}, 6465},
      // Grade 2 at star 1: 30 × 26.175 = 785.25, 15 × 9.825 = 147.375, 300 × 179.85 = 53955.
      {1005, {6, 1, 1, 1}, {1179, 330, 57373}, 2821},
      // What the exclusive item gives, here at its tenth stage (46, 21 and 400), is the captain's: 977 + 357 + 1623.38.
      {1001,
       {.level = 10,
        .star = 1,
        .rank = 1,
        .exclusiveItem = {{"atk", 46}, {"def", 21}, {"maxHp", 400}, {"criValue", 6.4}}},
       {977, 238, 81169},
       2957},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.captain);
    const auto attributes = attributesOf(heroes.at(c.captain), c.growth);
    ASSERT_TRUE(attributes);
    EXPECT_EQ(*attributes, c.attributes);
    EXPECT_EQ(combatPower(*attributes), c.power);
    EXPECT_EQ(combatPower(shipped(Config_HeroLv), shipped(Config_HeroQuality), shipped(Config_HeroStar),
                          heroes.at(c.captain), c.growth),
              c.power);
  }
}

TEST(CombatPower, StarGrowthGoesByTheAptitudeGrade) {
  const Hero& captain = shipped(Config_Hero).at(1001);
  const HeroRank& rank = shipped(Config_HeroQuality).at(1);
  const HeroStar& fifth = shipped(Config_HeroStar).at(5);
  EXPECT_EQ(growthFigures(rank, shipped(Config_HeroStar).at(1), captain), (GrowthFigures{24.525, 11.4375, 212.55}));
  EXPECT_EQ(growthFigures(rank, fifth, captain), (GrowthFigures{24.525 * 4.6, 11.4375 * 4.6, 212.55 * 4.6}));
  Hero best = captain;
  best.potential = 5;
  EXPECT_EQ(growthFigures(rank, fifth, best), (GrowthFigures{24.525 * 7, 11.4375 * 7, 212.55 * 7}));
}

// A standing that the tables do not reach, a ship type or grade out of range, has no figures; figures past a count's
// range stop at its limit.
TEST(CombatPower, IsNothingWhereTheRowsDoNotReach) {
  const Hero& captain = shipped(Config_Hero).at(1001);
  EXPECT_FALSE(attributesOf(captain, {0, 1, 1}));
  EXPECT_FALSE(attributesOf(captain, {10, 6, 1}));
  EXPECT_FALSE(attributesOf(captain, {10, 1, 0}));
  Hero odd = captain;
  odd.potential = 0;
  EXPECT_FALSE(attributesOf(odd, {10, 1, 1}));
  odd = captain;
  odd.job = 6;
  EXPECT_FALSE(attributesOf(odd, {10, 1, 1}));
  // A stage past the last adds nothing.
  EXPECT_EQ(attributesOf(captain, {10, 1, 1, 9}), attributesOf(captain, {10, 1, 1, 0}));

  constexpr double kHuge = std::numeric_limits<double>::max();
  EXPECT_GT(combatPower(CaptainAttributes{kHuge, kHuge, kHuge}), 9'000'000'000'000'000'000);
  EXPECT_LT(combatPower(CaptainAttributes{-kHuge, 0, 0}), -9'000'000'000'000'000'000);
  EXPECT_EQ(combatPower(CaptainAttributes{std::nan(""), 0, 0}), 0);
}

}  // namespace
}  // namespace keel::data
