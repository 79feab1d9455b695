/*
 * Works out a captain's attributes in stages and folds them into one power figure. growthFigures
 * joins the rank's growth with the star's multiplier, captainAttributes applies that to the
 * level's row and adds the flat bonuses, and combatPower weighs the result. A missing row, or a
 * ship type or grade without figures, ends the chain with an empty optional, which the last
 * overload passes on. Nothing is kept between calls.
 */
#include "data/captain/combat_power.h"

#include "data/text/placeholders.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace keel::data {
namespace {

/// A star's growth multiplier and HP share at an aptitude grade.
std::optional<std::pair<double, double>> starAt(const HeroStar& star, int potential) {
  // A grade outside 1 to 5 has no columns here, and that empty result makes growthFigures fail in
  // turn.
  switch (potential) {
    case 1: return std::pair{star.add1, star.addHp1};
    case 2: return std::pair{star.add2, star.addHp2};
    case 3: return std::pair{star.add3, star.addHp3};
    case 4: return std::pair{star.add4, star.addHp4};
    case 5: return std::pair{star.add5, star.addHp5};
    default: return std::nullopt;
  }
}

double amountOf(const std::vector<AttribBonus>& bonuses, std::string_view name) {
  double sum = 0;
  for (const AttribBonus& bonus : bonuses) {
    // Entries of the same name add up: 30 and 12 give 42.
    if (bonus.name == name) sum += bonus.amount;
  }
  return sum;
}

}  // namespace

std::optional<GrowthFigures> growthFigures(const HeroRank& rank, const HeroStar& star, const Hero& captain) {
  const auto own = growthOf(rank, captain.job);
  const auto multiplier = starAt(star, captain.potential);
  if (!own || !multiplier) return std::nullopt;
  return GrowthFigures{own->addAtk * multiplier->first, own->addDef * multiplier->first,
                       own->addHp * multiplier->first};
}

std::optional<CaptainAttributes> captainAttributes(const Rows<HeroLevel>& levels, const Rows<HeroRank>& ranks,
                                                   const Rows<HeroStar>& stars, const Hero& captain,
                                                   CaptainGrowth growth) {
  const HeroLevel* level = levels.find(growth.level);
  const HeroRank* rank = ranks.find(growth.rank);
  const HeroStar* star = stars.find(growth.star);
  if (!level || !rank || !star) return std::nullopt;
  const auto figures = growthFigures(*rank, *star, captain);
  if (!figures) return std::nullopt;
  const auto stage = breakthroughOf(captain, growth.stage);
  // Stands in where no stage applies, so the sums below need no branch.
  const std::vector<AttribBonus> none;
  const std::vector<AttribBonus>& added = stage ? stage->attributes : none;
  // growthFigures has already refused a grade unknown to starAt, so its result can be
  // dereferenced. The shares add up rather than compound: 0.25, 0.5 and 0.25 double the level's
  // HP.
  const double hpShare = 1 + rank->addHp + starAt(*star, captain.potential)->second + (stage ? stage->buff.hp : 0);
  // Only the level's product is rounded down; flat bonuses join afterwards, untouched by growth or
  // HP share. A level attack of 101 at growth 1.5 gives 151, and 30 more makes 181.
  return CaptainAttributes{
      std::floor(level->atk * figures->atk) + amountOf(added, "atk") + amountOf(growth.trained, "atk") +
          amountOf(growth.talents, "atk") + amountOf(growth.exclusiveItem, "atk") + amountOf(growth.fleet, "atk"),
      std::floor(level->def * figures->def) + amountOf(added, "def") + amountOf(growth.trained, "def") +
          amountOf(growth.talents, "def") + amountOf(growth.exclusiveItem, "def") + amountOf(growth.fleet, "def"),
      std::floor(level->hp * figures->hp * hpShare) + amountOf(added, "maxHp") + amountOf(growth.trained, "maxHp") +
          amountOf(growth.talents, "maxHp") + amountOf(growth.exclusiveItem, "maxHp") + amountOf(growth.fleet, "maxHp"),
  };
}

std::string attributeText(double value) {
  // Past 14 digits a card writes an attribute whole, as it has no room for a fraction; past a whole number of 64 bits
  // it is held at that number's end, as any number is written.
  constexpr double kWrittenWhole = 1e14;
  if (std::abs(value) >= kWrittenWhole && std::abs(value) < kPlainNumbersBelow) return fmt::format("{:.0f}", value);
  return numberText(value);
}

std::int64_t combatPower(const CaptainAttributes& attributes) {
  // Attack 100, defence 51 and HP 120 give 100 + 76.5 + 2.4, so 178.
  const double power = std::floor(attributes.atk + 1.5 * attributes.def + attributes.hp / 50);
  // Figures that a table takes past what a count holds stop at its limits.
  constexpr double kLargest = 9.2e18;
  // NaN would pass through the clamp, and casting it to an integer is undefined.
  if (std::isnan(power)) return 0;
  return static_cast<std::int64_t>(std::clamp(power, -kLargest, kLargest));
}

std::optional<std::int64_t> combatPower(const Rows<HeroLevel>& levels, const Rows<HeroRank>& ranks,
                                        const Rows<HeroStar>& stars, const Hero& captain, CaptainGrowth growth) {
  const auto attributes = captainAttributes(levels, ranks, stars, captain, growth);
  if (!attributes) return std::nullopt;
  return combatPower(*attributes);
}

}  // namespace keel::data
