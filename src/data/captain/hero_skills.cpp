/*
 * Checks skill descriptions, reports missing parameters and gathers the states of a captain's
 * skills for display. States are found by key arithmetic on the skill's id, then sorted into two
 * groups by their harm flag.
 */
#include "data/captain/hero_skills.h"

#include <fmt/core.h>

#include <limits>

#include "data/text/markup.h"

namespace keel::data {

void checkSkillDescriptions(Rows<HeroSkill>& skills, Tables&) { requireColorMarkup(skills, &HeroSkill::desc, "desc"); }
namespace {

const Listed listed{&Config_HeroSkill};

}  // namespace

// getParams reads the entry right after its check, so it relies on this call not returning.
void refuseMissingParam(const HeroSkill& row, int n) {
  throw DataError(fmt::format("{}: skill {}: params: no number at place {}", Config_HeroSkill.name(), row.id, n));
}

std::vector<StateGroup> stateGroupsOf(const Rows<HeroSkill>& rows, const std::vector<int>& skills) {
  StateGroup helpful{"버프상태", {}};
  StateGroup harmful{"디버프상태", {}};
  for (const int skill : skills) {
    // A state's key is ten times its skill's and more; a key that would not fit names no state.
    if (skill <= 0 || skill > std::numeric_limits<int>::max() / 10 - 1) continue;
    for (int n = 1; n <= 9; ++n) {
      // Skill 12 looks up 121 to 129; a missing or hidden key is skipped without ending the
      // search. The pointers kept lead into `rows`, which must outlive the groups.
      const HeroSkill* state = rows.find(skill * 10 + n);
      if (!state || state->isShow == 0) continue;
      (state->isHarm != 0 ? harmful : helpful).states.push_back(state);
    }
  }
  std::vector<StateGroup> groups;
  for (StateGroup* group : {&helpful, &harmful}) {
    if (!group->states.empty()) groups.push_back(std::move(*group));
  }
  return groups;
}

std::string stateLine(const HeroSkill& state, std::string_view description) {
  return state.name + ": " + std::string(description);
}

}  // namespace keel::data
