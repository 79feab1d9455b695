#include <cmath>

#include "app/skill_trial.h"
#include "data/captain/equipment.h"
#include "data/captain/equipment_levels.h"
#include "data/captain/hero_growth.h"
#include "data/captain/hero_skills.h"
#include "support/fixtures.h"

namespace keel::data {
namespace {

using test::shipped;

/// The permanent bonus of a formula at a level; 0 for an attribute that it does not name.
double bonusOf(app::SkillTrial& trial, int id, int lv, std::string_view attribute) {
  const std::optional<skill::EffectPart> part = trial.evaluate(id, lv).permanentIncAttr;
  for (const skill::Key key : part ? part->numberKeys() : std::span<const skill::Key>()) {
    if (skill::nameOf(key) == attribute) return *part->number(key);
  }
  return 0;
}

TEST(SkillRows, AListByLevelReachesTheLastSkillLevel) {
  EXPECT_EQ(shipped(Config_HeroSkill).at(200001).params.size(), shipped(Config_HeroSkillLv).keys().back());
}

// The equipment tables show what the parts' formulas give, so the parameters of those formulas are fixed by them.
TEST(SkillRows, EquipmentFormulasGiveTheBonusesOfTheGrowthTables) {
  app::SkillTrial trial(test::shippedTables(), {});
  for (const EquipmentPart& part : shipped(Config_EquipSkills)) {
    SCOPED_TRACE(part.part);
    for (const StrengthenLevel& level : shipped(Config_EquipLevelUp)) {
      const AttribBonus shown = strengthenBonus(level, part.part).value();
      EXPECT_EQ(bonusOf(trial, part.levelUp, level.id, shown.name), shown.amount) << "strengthening " << level.id;
    }
    for (const EquipRankUpLevel& level : shipped(Config_EquipLevelRankUp)) {
      EXPECT_EQ(std::round(bonusOf(trial, part.rankUp1, level.level, "per") * 100), level.attr)
          << "rank-up " << level.level;
    }
  }
  for (const EquipResonance& resonance : shipped(Config_EquipLegion)) {
    const SkillAtLevel base = resonance.baseSkill->at(0);
    const AttribBonus shown = resonance.attr->at(0);
    EXPECT_EQ(bonusOf(trial, base.skillId, base.lv, shown.name), shown.amount) << "resonance " << resonance.id;
  }
}

// A state's formula reads its own row at the places where its skill keeps the same amounts.
TEST(SkillRows, AStateRepeatsItsSkillsParameters) {
  const auto& rows = shipped(Config_HeroSkill);
  std::vector<int> differing;
  for (const HeroSkill& state : rows) {
    const HeroSkill* skill = state.id % 10 >= 1 && state.id % 10 <= 5 ? rows.find(state.id / 10) : nullptr;
    if (!skill || state.params == std::vector<SkillParam>{-1.0}) continue;
    const std::size_t shared = std::min(state.params.size(), skill->params.size());
    if (!std::equal(state.params.begin(), state.params.begin() + static_cast<std::ptrdiff_t>(shared),
                    skill->params.begin())) {
      differing.push_back(state.id);
    }
  }
  // The two summons of 1052 each read their factor first; the mount's shield reads the pair that 8101 packs.
  EXPECT_THAT(differing, testing::ElementsAre(10521, 10522, 81015));
}

}  // namespace
}  // namespace keel::data
