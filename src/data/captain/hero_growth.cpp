/*
 * Walks captains and their skills up their ladders, one table row at a time. A step is possible
 * only where the row of the next level exists, so the end of a table is also the end of growth.
 * Experience needs sit on the row being left, while star and skill prices sit on the row being
 * entered. The functions keep no state: callers pass in progress, skill levels and silver, and
 * only raiseSkillsAtOnce writes to its arguments.
 */
#include "data/captain/hero_growth.h"

#include <algorithm>

#include "data/saturated.h"

namespace keel::data {
namespace {

const Listed listed{&Config_HeroLv, &Config_HeroQuality, &Config_HeroStar, &Config_HeroRestraintLevel,
                    &Config_HeroSkillLv};

}  // namespace

LevelProgress gainExperience(const Rows<HeroLevel>& levels, LevelProgress from, std::int64_t experience,
                             std::optional<int> highest) {
  LevelProgress at = from;
  if (!levels.find(at.level) || (highest && at.level > *highest)) return at;
  // A negative amount counts as zero, so this call can't take experience away.
  at.exp = saturatedSum(at.exp, std::max<std::int64_t>(experience, 0));
  while (const HeroLevel* row = levels.find(at.level)) {
    // A need of zero or less ends the climb; subtracting it would raise the level without using up
    // any experience.
    if (row->exp <= 0 || at.exp < row->exp) break;
    const std::optional<int> next = following(at.level);
    if (!next || !levels.find(*next) || (highest && *next > *highest)) {
      // The surplus is dropped here. With needs of 100, 200 and 300 for levels 1 to 3, level 1
      // with 50 plus 400 ends at level 3 with 150; with a highest level of 2 it ends at level 2
      // with 200.
      at.exp = row->exp;
      break;
    }
    at.exp -= row->exp;
    at.level = *next;
  }
  return at;
}

bool canGainExperience(const Rows<HeroLevel>& levels, LevelProgress at, std::optional<int> highest) {
  const HeroLevel* row = levels.find(at.level);
  if (!row || row->exp <= 0 || (highest && at.level > *highest)) return false;
  const std::optional<int> next = following(at.level);
  // At the ceiling, gainExperience leaves exp equal to the row's need, which is the point where
  // this turns false.
  return (next && levels.find(*next) && (!highest || *next <= *highest)) || at.exp < row->exp;
}

std::optional<RankGrowth> growthOf(const HeroRank& rank, int job) {
  switch (job) {
    case 1: return RankGrowth{rank.addAtk_job1, rank.addDef_job1, rank.addHp_job1, rank.policy1};
    case 2: return RankGrowth{rank.addAtk_job2, rank.addDef_job2, rank.addHp_job2, rank.policy2};
    case 3: return RankGrowth{rank.addAtk_job3, rank.addDef_job3, rank.addHp_job3, rank.policy3};
    case 4: return RankGrowth{rank.addAtk_job4, rank.addDef_job4, rank.addHp_job4, rank.policy4};
    case 5: return RankGrowth{rank.addAtk_job5, rank.addDef_job5, rank.addHp_job5, rank.policy5};
    default: return std::nullopt;
  }
}

std::optional<int> rankOpeningSkill(const Rows<HeroRank>& ranks, int skill) {
  std::optional<int> lowest;
  for (const HeroRank& rank : ranks) {
    if (rank.hasSkillNum >= skill && (!lowest || rank.rank < *lowest)) lowest = rank.rank;
  }
  return lowest;
}

std::int64_t skillRaiseCost(const Rows<HeroSkillLevel>& levels, int from, int to) {
  std::int64_t silver = 0;
  // Each price is on the level reached, so going from 3 to 5 pays rows 4 and 5. A target at or
  // below the start costs 0.
  for (int lv = from; lv < to; ++lv) silver += levels.at(lv + 1).cost;
  return silver;
}

SkillStep nextSkillStep(const Rows<HeroSkillLevel>& levels, int level, int captainLevel, std::int64_t silver) {
  const std::optional<int> next = following(level);
  const HeroSkillLevel* row = next ? levels.find(*next) : nullptr;
  if (row == nullptr) return SkillStep::Last;
  if (captainLevel < row->heroLv) return SkillStep::WaitsForCaptain;
  return silver < row->cost ? SkillStep::ShortOfSilver : SkillStep::Open;
}

int raiseSkillsAtOnce(const Rows<HeroSkillLevel>& levels, std::span<int> skillLevels, int captainLevel,
                      std::int64_t& silver) {
  int raised = 0;
  for (;;) {
    int* lowest = nullptr;
    for (int& level : skillLevels) {
      // Silver shrinks with each raise, so every pass asks again for every skill. One that is too
      // dear is passed over while another may still be affordable.
      if (nextSkillStep(levels, level, captainLevel, silver) != SkillStep::Open) continue;
      // The strict comparison keeps the earlier of two equals: levels 3, 1, 1 become 3, 2, 1 and
      // then 3, 2, 2.
      if (!lowest || level < *lowest) lowest = &level;
    }
    if (!lowest) return raised;
    // The price must be read before the level goes up, or it would be that of the level after. The
    // Open answer has already shown that the row exists and the silver covers it.
    takeFrom(silver, levels.at(*lowest + 1).cost);
    ++*lowest;
    ++raised;
  }
}

std::optional<int> fragmentsForNextStar(const Rows<HeroStar>& stars, int star) {
  const std::optional<int> nextStar = following(star);
  const HeroStar* next = nextStar ? stars.find(*nextStar) : nullptr;
  if (next == nullptr) return std::nullopt;
  return next->soul;
}

std::optional<int> fragmentsToCompose(const Rows<HeroStar>& stars, int star) {
  const HeroStar* grade = stars.find(star);
  if (grade == nullptr || grade->soul <= 0) return std::nullopt;
  return grade->soul;
}

std::optional<int> silverForNextStar(const Rows<HeroStar>& stars, int star) {
  const std::optional<int> nextStar = following(star);
  const HeroStar* next = nextStar ? stars.find(*nextStar) : nullptr;
  if (next == nullptr) return std::nullopt;
  return next->cost;
}

}  // namespace keel::data
