/*
 * Parses the encoded fields of a talent and works out what a player's talent levels permit and
 * add. Levels arrive as a map by talent id, and the two effect functions walk it alike, skipping
 * ids without a row and capping each level at the talent's maxLv.
 */
#include "data/captain/talents.h"

#include <algorithm>
#include <cmath>

namespace keel::data {
namespace {

const Listed listed{&Config_Talent, &Config_TalentCost, &Config_TalentEffect};

}  // namespace

TalentAmount parseTalentAmount(std::string_view text) {
  const auto parts = splitExactly(text, '_', 2, "mode_amount");
  return {parseInt(parts[0]), parseNumber(parts[1])};
}

TalentPrerequisite parseTalentPrerequisite(std::string_view text) {
  return parseCounts<TalentPrerequisite>(text, "talent_level");
}

bool canRaiseTalent(const PlayerTalent& talent, const TalentTreeState& tree) {
  const auto levelOf = [&](int id) { return tree.levels.contains(id) ? tree.levels.at(id) : 0; };
  const auto isMet = [&](const TalentPrerequisite& needed) { return levelOf(needed.talentId) >= needed.lv; };
  // needPushPoint is compared with points already spent, upNeedPoint with points still free.
  // Nothing is deducted here, and an empty needTalents passes.
  return levelOf(talent.id) < talent.maxLv && tree.playerLv >= talent.needPlayerLv &&
         tree.spentPoints >= talent.needPushPoint && tree.freePoints >= talent.upNeedPoint &&
         std::ranges::all_of(*talent.needTalents, isMet);
}

int generalDrawWait(const Rows<PlayerTalent>& talents, const std::map<int, int>& levels, int constantMinutes) {
  const double base = std::max(0, constantMinutes);
  double percent = 0, minutes = 0;
  for (const auto& [id, level] : levels) {
    const PlayerTalent* talent = talents.find(id);
    if (talent == nullptr || talent->type != kGeneralDrawWaitTalent || level <= 0) continue;
    const double amount = talent->data->perLevel * std::min(level, talent->maxLv);
    (talent->data->mode == 2 ? percent : minutes) += amount;
  }
  // The percentages are summed and taken from the constant wait, not from one another: 100 minutes
  // with 20 percent and 5 minutes off leaves 75.
  const double left = base - base * std::clamp(percent, 0.0, 100.0) / 100 - minutes;
  return static_cast<int>(std::floor(std::clamp(left, 0.0, base)));
}

double talentIncomePercent(const Rows<PlayerTalent>& talents, const std::map<int, int>& levels, int type) {
  double percent = 0;
  for (const auto& [id, level] : levels) {
    const PlayerTalent* talent = talents.find(id);
    if (talent == nullptr || talent->type != type || talent->data->mode != 2 || level <= 0) continue;
    // At 2 a level and a maxLv of 10, level 12 adds 20. Unlike the wait's percentage, this sum is
    // not capped at 100.
    percent += talent->data->perLevel * std::min(level, talent->maxLv);
  }
  return percent;
}

}  // namespace keel::data
