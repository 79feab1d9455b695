#pragma once

// What a captain is worth in a fight: its attack, defence and HP as its level, promotion rank, stars, breakthrough,
// trainings, talents and exclusive item make them, and the one figure of combat power that the screens show for it. The
// fleet's total power, which the fleet power levels of Config_Wusheng go by, is the sum of this figure over the
// captains held.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/captain/hero_growth.h"
#include "data/captain/heroes.h"

namespace keel::data {

/// Where a captain stands on its ladders.
struct CaptainGrowth {
  int level;
  int star;
  int rank;
  int stage = 0;                          ///< The breakthrough stage reached: 0 before any.
  std::vector<AttribBonus> trained = {};  ///< What its trainings have granted.
  std::vector<AttribBonus> talents = {};  ///< What its activated talents add for good.
  std::vector<AttribBonus> fleet = {};    ///< What the fleet power level that its player holds adds to every captain.
  std::vector<AttribBonus> exclusiveItem = {};  ///< What its exclusive item gives at the stage that it has reached.
};

/// The growth figures that a captain gains per point of its level's attack, defence and HP: its rank's for its ship
/// type, times the multiplier that its star holds at the captain's aptitude grade (`potential`, the index of `add1` to
/// `add5`). The star-up result shows these before and after.
struct GrowthFigures {
  double atk;
  double def;
  double hp;

  bool operator==(const GrowthFigures&) const = default;
};

/// Nothing where the rank's or star's row is missing, or the ship type or aptitude grade lies outside 1 to 5.
std::optional<GrowthFigures> growthFigures(const HeroRank& rank, const HeroStar& star, const Hero& captain);

struct CaptainAttributes {
  double atk;
  double def;
  double hp;

  bool operator==(const CaptainAttributes&) const = default;
};

/// Each attribute is the level's own times its growth figure, rounded down, plus what the breakthrough stage reached,
/// the trainings done, the talents activated and the exclusive item add; HP is raised besides by the share that the
/// rank, the star (at the aptitude grade) and the stage give, a share of the level's HP alone; last comes the fleet
/// power level's flat bonus.
/// Nothing where a row that it needs is missing.
std::optional<CaptainAttributes> captainAttributes(const Rows<HeroLevel>& levels, const Rows<HeroRank>& ranks,
                                                   const Rows<HeroStar>& stars, const Hero& captain,
                                                   CaptainGrowth growth);

/// An attribute as the captain's cards and pages write it: as a number of the tables is written, and in plain digits
/// however large, never with an exponent.
std::string attributeText(double value);

/// A point of defence counts for one and a half points of attack, and fifty points of HP for one; the sum is rounded
/// down.
std::int64_t combatPower(const CaptainAttributes& attributes);

/// The combat power of a captain where it stands; nothing where its attributes cannot be worked out.
std::optional<std::int64_t> combatPower(const Rows<HeroLevel>& levels, const Rows<HeroRank>& ranks,
                                        const Rows<HeroStar>& stars, const Hero& captain, CaptainGrowth growth);

}  // namespace keel::data
