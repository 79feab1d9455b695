/*
 * Looks up mastery levels, collects the bonuses they grant and builds the texts and picture names
 * that show a mastery. A level is found by its mastery and number together, and masteryBonusesUpTo
 * builds on that lookup and on masteryBonus.
 */
#include "data/captain/masteries.h"
#include "data/text/markup.h"

namespace keel::data {

void checkMasteryDescriptions(Rows<Mastery>& masteries, Tables&) {
  requireColorMarkup(masteries, &Mastery::desc, "desc");
}
namespace {

const Listed listed{&Config_SoldierMastery, &Config_SoldierMasteryLv};

}  // namespace

const MasteryLevel* masteryLevel(const Rows<MasteryLevel>& levels, int masteryId, int lv) {
  // The table is keyed by `id`, so a mastery and level pair has to be searched for.
  return levels.first([&](const MasteryLevel& row) { return row.teamId == masteryId && row.lv == lv; });
}

std::string masteryPicture(const Mastery& mastery) { return "heroui_bingzhong" + mastery.icon + ".png"; }

std::string masteryGradeTitle(const Mastery& mastery, int grade) { return mastery.name + " " + std::to_string(grade); }

std::string masteryNeedText(const Mastery& mastery) {
  return "마스터리 미오픈: 선장 Lv" + std::to_string(mastery.needHeroLv) + " · 자질 " +
         std::to_string(mastery.needHeroQuality) + " 필요";
}

std::string masteryGradeAheadText(const Mastery& mastery, int grade) {
  return masteryGradeTitle(mastery, grade - 1) + " 완료 필요";
}

std::optional<SkillAtLevel> masteryBonus(const MasteryLevel& level) {
  if (level.skillId == kNone) return std::nullopt;
  return SkillAtLevel{level.skillId, level.skillLv};
}

std::vector<SkillAtLevel> masteryBonusesUpTo(const Rows<MasteryLevel>& levels, int masteryId, int lv) {
  std::vector<SkillAtLevel> bonuses;
  for (int step = 1; step <= lv; ++step) {
    const MasteryLevel* level = masteryLevel(levels, masteryId, step);
    // The first gap ends the walk, so rows above a missing level add nothing; a level of 0 gives
    // an empty list.
    if (!level) break;
    // A level without a skill adds no entry, so the list can be shorter than `lv`.
    if (const std::optional<SkillAtLevel> bonus = masteryBonus(*level)) bonuses.push_back(*bonus);
  }
  return bonuses;
}

}  // namespace keel::data
