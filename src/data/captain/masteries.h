#pragma once

// Ship-type mastery: each type offers two specialisations, of which a captain follows one.

#include <string>
#include <string_view>

#include "data/attributes.h"
#include "data/table.h"

namespace keel::data {

struct Mastery {
  int id;
  std::string name;
  std::string desc;  ///< What it does, then its role in battle.
  std::string icon;  ///< N of the frame "heroui_bingzhong<N>.png".
  int type;          ///< The ship type.
  int needHeroLv;
  int needHeroQuality;
  IntText skill1;  ///< The battle skill of its second grade.
  IntText skill2;  ///< The battle skill of its fifth grade.
};
KEEL_FIELDS(Mastery, id, name, desc, icon, type, needHeroLv, needHeroQuality, skill1, skill2);

/// Whether a captain may follow a mastery: its level reaches `needHeroLv`, and its aptitude grade, the `showPotential`
/// of its row (6 to 12), reaches `needHeroQuality`.
constexpr bool masteryOpenTo(const Mastery& mastery, int captainLevel, int aptitudeGrade) {
  return captainLevel >= mastery.needHeroLv && aptitudeGrade >= mastery.needHeroQuality;
}

/// Refuses a description that is not ColorMarkup, in which a screen would drop an underscore.
void checkMasteryDescriptions(Rows<Mastery>& masteries, Tables&);
inline constexpr Table<Mastery> Config_SoldierMastery{"Config_SoldierMastery", &Mastery::id, checkMasteryDescriptions};

/// One level of one mastery. Level 0 costs and gives nothing: its currency, item and skill are -1.
struct MasteryLevel {
  int id;
  int teamId;  ///< The mastery.
  int lv;
  int cost;
  int currencyType;  ///< The RewardType in which `cost` is paid.
  int itemId;
  int costItemNum;
  int skillId;
  int skillLv;
};
KEEL_FIELDS(MasteryLevel, id, teamId, lv, cost, currencyType, itemId, costItemNum, skillId, skillLv);

inline constexpr Table<MasteryLevel> Config_SoldierMasteryLv{"Config_SoldierMasteryLv", &MasteryLevel::id};

const MasteryLevel* masteryLevel(const Rows<MasteryLevel>& levels, int masteryId, int lv);

/// The formula whose permanent bonus a level grants.
std::optional<SkillAtLevel> masteryBonus(const MasteryLevel& level);

/// The bonuses that a captain at a level of a mastery holds: one from each level up to its own, in level order.
std::vector<SkillAtLevel> masteryBonusesUpTo(const Rows<MasteryLevel>& levels, int masteryId, int lv);

/// Levels 1 to 10 are grade 1, and so on up to grade 5; level 0 has grade 0.
constexpr int masteryGradeOf(int lv) { return (lv + 9) / 10; }

/// The grade that a captain who follows a mastery stands at, as the attribute overview titles it: the grade of his
/// level, or, with no level reached yet, the first, which he works at. A mastery has no grade 0.
constexpr int masteryGradeStoodAt(int lv) { return masteryGradeOf(lv) < 1 ? 1 : masteryGradeOf(lv); }

/// What a mastery that a captain cannot follow yet waits for, as its level-up tells it beside its grey button: the
/// captain level and the aptitude grade that its row asks ("마스터리 미오픈: 선장 Lv74 · 자질 11 필요").
std::string masteryNeedText(const Mastery& mastery);

/// What the level-up of a grade waits for while the grades before it are still to finish: the grade before it, by its
/// title ("나무돛 숨기기 1 완료 필요").
std::string masteryGradeAheadText(const Mastery& mastery, int grade);

/// What the level-up of the grade in progress says short of the silver that its next level costs; short of its item,
/// it says `itemShortText` of the item.
inline constexpr std::string_view kMasterySilverShort = "은화가 부족합니다.";

/// The gold that a change from one mastery to the other costs, the first choice being free: the same for every
/// captain, the price that the choice popup's template names, since no table holds one.
inline constexpr int kMasteryChangeGold = 200;

/// How a mastery is pictured wherever it shows, its badge included: the frame that its `icon` names,
/// "heroui_bingzhong<icon>.png".
std::string masteryPicture(const Mastery& mastery);

/// How a grade is titled on the mastery page and over its level-up: the mastery's name, a blank and the grade.
std::string masteryGradeTitle(const Mastery& mastery, int grade);

}  // namespace keel::data
