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
  return levels.first([&](const MasteryLevel& row) { return row.teamId == masteryId && row.lv == lv; });
}

std::string masteryGradeTitle(const Mastery& mastery, int grade) { return mastery.name + " " + std::to_string(grade); }

std::string masteryNeedText(const Mastery& mastery) {
  return "마스터리 미오픈: 선장 Lv" + std::to_string(mastery.needHeroLv) + " · 자질 " +
         std::to_string(mastery.needHeroQuality) + " 필요";
}

std::string masteryGradeAheadText(const Mastery& mastery, int grade) {
  return masteryGradeTitle(mastery, grade - 1) + " 완료 필요";
}

std::string masteryItemShortText(const std::string& itemName) {
  // The subject marker follows the last syllable: "이" after one that closes on a consonant, "가" after a vowel.
  const auto last = [&]() -> std::optional<char32_t> {
    if (itemName.size() < 3) return std::nullopt;
    const auto byte = [&](std::size_t from_end) { return static_cast<unsigned char>(itemName[itemName.size() - from_end]); };
    if ((byte(3) & 0xF0) != 0xE0) return std::nullopt;
    return static_cast<char32_t>(((byte(3) & 0x0F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(1) & 0x3F));
  }();
  const bool closed = last && *last >= 0xAC00 && *last <= 0xD7A3 && (*last - 0xAC00) % 28 != 0;
  return itemName + (closed ? "이" : "가") + " 부족합니다.";
}

std::optional<SkillAtLevel> masteryBonus(const MasteryLevel& level) {
  if (level.skillId == kNone) return std::nullopt;
  return SkillAtLevel{level.skillId, level.skillLv};
}

std::vector<SkillAtLevel> masteryBonusesUpTo(const Rows<MasteryLevel>& levels, int masteryId, int lv) {
  std::vector<SkillAtLevel> bonuses;
  for (int step = 1; step <= lv; ++step) {
    const MasteryLevel* level = masteryLevel(levels, masteryId, step);
    if (!level) break;
    if (const std::optional<SkillAtLevel> bonus = masteryBonus(*level)) bonuses.push_back(*bonus);
  }
  return bonuses;
}

}  // namespace keel::data
