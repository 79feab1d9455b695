#include "data/captain/hero_skills.h"
#include "data/text/markup.h"

#include <fmt/core.h>

namespace keel::data {

void checkSkillDescriptions(Rows<HeroSkill>& skills, Tables&) { requireColorMarkup(skills, &HeroSkill::desc, "desc"); }
namespace {

const Listed listed{&Config_HeroSkill};

}  // namespace

void refuseMissingParam(const HeroSkill& row, int n) {
  throw DataError(fmt::format("{}: skill {}: params: no number at place {}", Config_HeroSkill.name(), row.id, n));
}

}  // namespace keel::data
