#include "data/captain/talents.h"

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
  return levelOf(talent.id) < talent.maxLv && tree.playerLv >= talent.needPlayerLv &&
         tree.spentPoints >= talent.needPushPoint && tree.freePoints >= talent.upNeedPoint &&
         std::ranges::all_of(*talent.needTalents, isMet);
}

}  // namespace keel::data
