/*
 * Validates captain rows and answers questions about a single row or the whole roster. Hero::check
 * fixes the lengths of the per-stage lists, and the lookups afterwards index them by stage without
 * looking at their size again. Stages, steps and stars count from 1, so each lookup tests its
 * range and then subtracts one; outside the range it gives nothing.
 */
#include "data/captain/heroes.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/captain/columns.h"
#include "data/saturated.h"

namespace keel::data {
namespace {

const Listed listed{&Config_Hero};

}  // namespace

TalentBuff parseTalentBuff(std::string_view text) {
  // "0.12_0" gives a talent of 0.12 and an HP bonus of 0.
  const auto parts = splitExactly(text, '_', 2, "talent_hp");
  return {parseNumber(parts[0]), parseNumber(parts[1])};
}

void requireMarks(std::string_view field, int marks) {
  if (marks < 1 || marks > kMarksOfAHead) {
    throw DataError(
        fmt::format("{}: {} is not one of the 1 to {} marks of a captain's head", field, marks, kMarksOfAHead));
  }
}

void Hero::check() const {
  // breakthroughOf reads all four of these lists at the same index, so each must hold exactly one
  // entry for every stage.
  requireEntries("superHeroId", superHeroId.size(), kBreakthroughStages);
  requireEntries("superHeroLv", superHeroLv.size(), kBreakthroughStages);
  requireEntries("superHeroAttribute", superHeroAttribute.size(), kBreakthroughStages);
  requireEntries("talentBuff", talentBuff.size(), kBreakthroughStages);
  requireEntries("soldierMasteryId", soldierMasteryId.size(), 2);
  requireMarks("star", star);
  requireMarks("rank", rank);
}

std::optional<Breakthrough> breakthroughOf(const Hero& hero, int stage) {
  if (stage < 1 || stage > kBreakthroughStages) return std::nullopt;
  const auto at = static_cast<std::size_t>(stage - 1);
  return Breakthrough{{hero.superHeroId[at], hero.superHeroLv[at]}, hero.superHeroAttribute[at], hero.talentBuff[at]};
}

bool mayBreakThrough(const Hero& hero, int stage) {
  const std::optional<int> next = stage >= 0 ? following(stage) : std::nullopt;
  // Stage 0 asks for stage 1 and may go on; stage 5 asks for stage 6, which breakthroughOf does
  // not give.
  return next && breakthroughOf(hero, *next).has_value();
}

std::optional<int> breakthroughFragments(int stage) {
  constexpr int kFragmentsPerStage = 20;
  constexpr int kLastStage = 5;
  if (stage < 1 || stage > kLastStage) return std::nullopt;
  return kFragmentsPerStage * stage;
}

std::optional<int> foodUse(const Hero& hero, int star) {
  if (star < 1 || star > std::ssize(hero.cost)) return std::nullopt;
  return hero.cost[static_cast<std::size_t>(star - 1)];
}

bool hasTopAptitude(const Rows<Hero>& heroes, const Hero& hero) {
  // Only a strictly higher grade rules a captain out, so those who tie for the highest all have
  // it.
  return std::ranges::none_of(heroes, [&hero](const Hero& other) { return other.showPotential > hero.showPotential; });
}

std::optional<SkillAtLevel> talentOf(const Hero& hero, int step) {
  if (step < 1 || step > kTalentSteps) return std::nullopt;
  const auto at = static_cast<std::size_t>(step - 1);
  return SkillAtLevel{hero.talentId[at], hero.talentLv[at]};
}

std::optional<SourcePictures> fragmentSourcePictures(int source) {
  switch (source) {
    case kInnSource: return SourcePictures{"home_jiuguan.png", ""};
    case kExpeditionShopSource: return SourcePictures{"home_shangcheng.png", "playerSys_kuafushangdian.png"};
    default: return std::nullopt;
  }
}

std::vector<const Hero*> sevenStageBans(const Rows<Hero>& heroes, int stage) {
  constexpr std::size_t kBanned = 5;
  std::vector<const Hero*> shown;
  for (const Hero& hero : heroes) {
    if (hero.isShow != 0) shown.push_back(&hero);
  }
  std::vector<const Hero*> banned;
  // The modulo below would divide by zero with nobody shown, and a stage below 1 would wrap around
  // as an unsigned value.
  if (shown.empty() || stage < 1) return banned;
  // With 12 captains shown, stage 3 starts at index 10 and bans indices 10, 11, 0, 1 and 2.
  const std::size_t from = (static_cast<std::size_t>(stage - 1) * kBanned) % shown.size();
  // Capping the count at the number shown keeps a captain from being banned twice in one stage.
  for (std::size_t at = 0; at < std::min(kBanned, shown.size()); ++at)
    banned.push_back(shown[(from + at) % shown.size()]);
  return banned;
}

}  // namespace keel::data
