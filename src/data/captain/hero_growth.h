#pragma once

// The ladders along which a captain grows: level, promotion rank, star, restraint level and skill level.
// How they combine into the captain's attributes is the game's to decide.

#include <optional>
#include <span>

#include "data/table.h"

namespace keel::data {

struct HeroLevel {
  int lv;
  int atk;
  int def;
  int hp;
  int exp;  ///< The experience needed to rise from this level to the next.
};
KEEL_FIELDS(HeroLevel, lv, atk, def, hp, exp);

inline constexpr Table<HeroLevel> Config_HeroLv{"Config_HeroLv", &HeroLevel::lv};

/// The item that raises a captain's level, "선장 경험치", and the experience that one of it gives. Its row of
/// Config_Item names no amount, so the amount is chosen here: the one that the level-up's tip states.
inline constexpr int kCaptainExperienceItem = 30013;
inline constexpr int kExperiencePerItem = 100;

/// Where a captain stands on the level ladder: its level and the experience gained in it.
struct LevelProgress {
  int level;
  std::int64_t exp;
  bool operator==(const LevelProgress&) const = default;
};

/// Adds experience to a captain. Each level's `exp`, once reached, raises it to the next level with the rest carried
/// over; at the last row of the ladder, or at the highest level given (a captain's level goes no higher than his
/// player's), the experience stops at what that level needs. A level without a row stays as it is.
LevelProgress gainExperience(const Rows<HeroLevel>& levels, LevelProgress from, std::int64_t experience,
                             std::optional<int> highest = std::nullopt);

/// Whether experience would still raise a captain: it stands on a row of the ladder, and short of the need of the last
/// row or of the highest level given, whichever comes first.
bool canGainExperience(const Rows<HeroLevel>& levels, LevelProgress at, std::optional<int> highest = std::nullopt);

/// A promotion rank. The numbered columns go by ship type; `growthOf` picks a type's own.
struct HeroRank {
  int rank;
  int quality;
  int color;        ///< The index of the colour in which a captain of this rank is shown.
  int cost;         ///< The price of promotion to this rank.
  int hasSkillNum;  ///< How many of the captain's skills are open.
  double addHp;     ///< An HP bonus, as a fraction.
  double addAtk_job1, addAtk_job2, addAtk_job3, addAtk_job4, addAtk_job5;
  double addDef_job1, addDef_job2, addDef_job3, addDef_job4, addDef_job5;
  double addHp_job1, addHp_job2, addHp_job3, addHp_job4, addHp_job5;
  int policy1, policy2, policy3, policy4, policy5;
};
KEEL_FIELDS(HeroRank, rank, quality, color, cost, hasSkillNum, addHp, addAtk_job1, addAtk_job2, addAtk_job3,
            addAtk_job4, addAtk_job5, addDef_job1, addDef_job2, addDef_job3, addDef_job4, addDef_job5, addHp_job1,
            addHp_job2, addHp_job3, addHp_job4, addHp_job5, policy1, policy2, policy3, policy4, policy5);

/// The promotion ranks and the star grades that a captain's head shows, each as a row of five marks on every screen.
inline constexpr int kCaptainRanks = 5;
inline constexpr int kCaptainStars = 5;

inline constexpr Table<HeroRank> Config_HeroQuality{"Config_HeroQuality", &HeroRank::rank};

/// The lowest rank at which a captain has its n-th skill open, counting from 1, each rank having its first
/// `hasSkillNum` skills open; nothing where no rank opens it.
std::optional<int> rankOpeningSkill(const Rows<HeroRank>& ranks, int skill);

/// What a rank holds for one ship type.
struct RankGrowth {
  double addAtk;
  double addDef;
  double addHp;
  int policy;  ///< The training set, a key of Config_HeroEquPolicy.

  bool operator==(const RankGrowth&) const = default;
};

/// Nothing unless `job` is a ship type, 1 to 5.
std::optional<RankGrowth> growthOf(const HeroRank& rank, int job);

struct HeroStar {
  int star;
  double add1, add2, add3, add4, add5;            ///< Growth multipliers.
  double addHp1, addHp2, addHp3, addHp4, addHp5;  ///< HP bonuses, as fractions.
  int soul;                                       ///< The captain's fragments that this star takes.
  int cost;                                       ///< The price of rising to this star.
  int backNum;                                    ///< The fragments that a captain of this star gives back.
};
KEEL_FIELDS(HeroStar, star, add1, add2, add3, add4, add5, addHp1, addHp2, addHp3, addHp4, addHp5, soul, cost, backNum);

inline constexpr Table<HeroStar> Config_HeroStar{"Config_HeroStar", &HeroStar::star};

/// The fragments that a captain of a star grade needs for the next one; nothing at the last grade.
std::optional<int> fragmentsForNextStar(const Rows<HeroStar>& stars, int star);
/// The fragments that composing a captain not yet held takes: those of the star grade at which it comes, as its card
/// counts them. Nothing for a grade that the table lacks or that takes none.
std::optional<int> fragmentsToCompose(const Rows<HeroStar>& stars, int star);
/// The silver that rising from a star to the next costs: the next star's `cost`. None at the last star.
std::optional<int> silverForNextStar(const Rows<HeroStar>& stars, int star);

struct RestraintLevel {
  int lv;
  int exp;  ///< Filled with the `restrainExp` of items.
};
KEEL_FIELDS(RestraintLevel, lv, exp);

inline constexpr Table<RestraintLevel> Config_HeroRestraintLevel{"Config_HeroRestraintLevel", &RestraintLevel::lv};

struct HeroSkillLevel {
  int lv;
  int cost;    ///< The silver that raising a skill to this level costs.
  int heroLv;  ///< The captain level that it needs.
};
KEEL_FIELDS(HeroSkillLevel, lv, cost, heroLv);

inline constexpr Table<HeroSkillLevel> Config_HeroSkillLv{"Config_HeroSkillLv", &HeroSkillLevel::lv};

/// The silver that raising a skill from one level to a higher one costs. A step without a row throws DataError.
std::int64_t skillRaiseCost(const Rows<HeroSkillLevel>& levels, int from, int to);

/// What stands between a skill and its next level.
enum class SkillStep {
  Open,             ///< The next level can be had now.
  ShortOfSilver,    ///< Only its silver is lacking, which can be got elsewhere.
  WaitsForCaptain,  ///< The captain's level is below the level's `heroLv`, whatever the silver.
  Last,             ///< There is no next level: the skill stands at the last row, or the table lacks the next.
};

/// Where a skill of a level stands toward the next, for a captain of a level and a purse of silver: the captain's level
/// is asked first, then the silver. A skill whose next level is open is one with something to do: its box carries the
/// red dot, and so does the skill tab that shows it, while the captain's rank holds the skill.
SkillStep nextSkillStep(const Rows<HeroSkillLevel>& levels, int level, int captainLevel, std::int64_t silver);

/// The one-key skill level-up: raises the given skills (the ones that the captain's rank holds), one level at a time
/// and always the lowest first (the first among equals), for each level's silver, while one of them can rise. Each
/// stops at the captain's level or the last row, and all stop when the silver runs short. Returns the levels raised.
int raiseSkillsAtOnce(const Rows<HeroSkillLevel>& levels, std::span<int> skillLevels, int captainLevel,
                      std::int64_t& silver);

}  // namespace keel::data
