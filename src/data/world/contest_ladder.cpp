/*
 * Answers what a season's ladder holds for a stage, rank or score. Each season names its group in
 * every grouped table by a separate team id, so a lookup first narrows the rows to that group,
 * mostly with the stage as well, and then picks by rank band or score. The file also parses the
 * stages' bonus text, prices the day's extra challenges and skipped waits, and decides which
 * captains a stage bars.
 */
#include "data/world/contest_ladder.h"

#include "data/bands.h"
#include "data/captain/heroes.h"
#include "data/lookups.h"
#include "data/text/placeholders.h"

namespace keel::data {
namespace {

const Listed listed{&Config_CompetPeriod,       &Config_CompetStage,          &Config_CompetBuff,
                    &Config_CompetNpcDiff,      &Config_CompetHeroLv,         &Config_CompetHero,
                    &Config_CompetScoreRewards, &Config_CompetDayRankRewards, &Config_CompetUpRankRewards};

// Captures by value, because the predicate outlives this call and its parameters. It takes the
// base LadderRow, so one predicate serves stages, rules, NPC bands, daily rewards and climb bands
// alike.
auto onStage(int teamId, int stageId) {
  return [=](const LadderRow& row) { return row.teamId == teamId && row.stageId == stageId; };
}

// Splits by bar first and by underscore second: "2|2|3_1_0.25" gives ranks 2 to 2, kind 3, variant
// 1 and value 0.25.
LadderBonus parseLadderBonus(std::string_view text) {
  const auto parts = splitExactly(text, '|', 3, "first|last|bonus");
  const auto bonus = splitExactly(parts[2], '_', 3, "kind_variant_value");
  return {parseInt(parts[0]), parseInt(parts[1]), parseInt(bonus[0]), parseInt(bonus[1]), parseNumber(bonus[2])};
}

}  // namespace

std::optional<int> LadderSeason::challengePrice(int nth) const { return nthEntry(buyTimesGold, nth); }

std::optional<int> LadderSeason::clearCooldownPrice(int nth) const { return nthEntry(clearCdMoney, nth); }

std::vector<LadderBonus> parseLadderBonuses(std::string_view text) {
  if (text.empty()) return {};
  return parseList<parseLadderBonus, ';'>(text);
}

std::string ladderBonusText(const LadderBonus& bonus) { return withSign(numberText(bonus.value * 100)) + "%"; }

// The result points into this row's parsed bonuses, so it must not be kept longer than the row.
const LadderBonus* LadderStage::bonusOf(int heldRank) const {
  return bandOf(*stageBuffer, &LadderBonus::firstRank, &LadderBonus::lastRank, heldRank);
}

std::vector<const LadderStage*> ladderStages(const Rows<LadderStage>& stages, const LadderSeason& season) {
  return orderedBy(stages.where(&LadderStage::teamId, season.stageTeamId), &LadderStage::stageId);
}

const LadderStage* ladderStage(const Rows<LadderStage>& stages, const LadderSeason& season, int stageId) {
  return stages.first(onStage(season.stageTeamId, stageId));
}

bool LadderRule::bars(const Hero& captain) const {
  // One match is enough to bar a captain. forbidSex is a single number and not a list, so its
  // value for no ban is ruled out before the comparison.
  return listHolds(forbidJob, captain.job) || listHolds(forbidCountry, captain.country) ||
         (forbidSex != kNone && forbidSex == captain.sex) || listHolds(forbidHeroStr, captain.id);
}

const LadderRule* ladderRule(const Rows<LadderRule>& rules, const LadderSeason& season, int stageId) {
  // The rules have their own group id, which need not equal the stages'; using stageTeamId here
  // could pick another season's rules.
  return rules.first(onStage(season.buffTeamId, stageId));
}

const LadderNpcBand* ladderNpcBand(const Rows<LadderNpcBand>& bands, const LadderSeason& season, int stageId,
                                   int rank) {
  return bandOf(bands.where(onStage(season.npcDiffTeamId, stageId)), &LadderNpcBand::minRank, &LadderNpcBand::maxRank,
                rank);
}

const LadderCaptainBuild* ladderCaptainBuild(const Rows<LadderCaptainBuild>& builds, int heroId, int rank, int star) {
  // All three values must match exactly; a missing star does not fall back to a lower one.
  return builds.first([&](const LadderCaptainBuild& build) {
    return build.heroId == heroId && build.rank == rank && build.star == star;
  });
}

std::vector<const LadderScoreStep*> ladderScoreSteps(const Rows<LadderScoreStep>& steps, const LadderSeason& season) {
  return orderedBy(steps.where(&LadderScoreStep::teamId, season.scoreTeamId), &LadderScoreStep::score);
}

std::vector<const LadderScoreStep*> ladderStepsEarned(const Rows<LadderScoreStep>& steps, const LadderSeason& season,
                                                      int score) {
  // The steps go in sorted by score, whatever order the table has.
  return tiersReached(ladderScoreSteps(steps, season), &LadderScoreStep::score, score);
}

const LadderDailyReward* ladderDailyReward(const Rows<LadderDailyReward>& bands, const LadderSeason& season,
                                           int stageId, int rank) {
  // A row holds only its last rank, so a band starts after the one before it: with bands ending at
  // 3 and 10, rank 5 belongs to the second.
  return bandUpTo(bands.where(onStage(season.dayRankTeamId, stageId)), &LadderDailyReward::rank, rank, kEveryWorseRank);
}

const LadderClimbBand* ladderClimbBand(const Rows<LadderClimbBand>& bands, const LadderSeason& season, int stageId,
                                       int rank) {
  return bandOf(bands.where(onStage(season.upRankTeamId, stageId)), &LadderClimbBand::startRank,
                &LadderClimbBand::endRank, rank);
}

}  // namespace keel::data
