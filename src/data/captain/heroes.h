#pragma once

// The captain catalogue. A captain's growth is the player's and the server's; a row never changes.

#include <optional>
#include <string>
#include <vector>

#include "data/attributes.h"
#include "data/table.h"

namespace keel::data {

inline constexpr int kBreakthroughStages = 5;
inline constexpr int kTalentTiers = 11;
inline constexpr int kTalentsPerTier = 9;
inline constexpr int kTalentSteps = kTalentTiers * kTalentsPerTier;

/// The two fractions that a breakthrough stage shows as its talent bonus and its HP bonus.
struct TalentBuff {
  double talent;
  double hp;

  bool operator==(const TalentBuff&) const = default;
};

/// "0.12_0"
TalentBuff parseTalentBuff(std::string_view text);

/// The star marks, and the rank marks, of a captain's head: a row of five of each on every head.
inline constexpr int kMarksOfAHead = 5;
/// Refuses a star or a rank, of a captain or of a unit drawn as one, that is not one of the marks of a head.
void requireMarks(std::string_view field, int marks);

struct Hero {
  int id;
  std::string name;
  std::string Desc;  ///< The biography.
  std::string beRecruitedTalk;
  std::string chuanname;  ///< The name of the captain's ship; "-1" for none.
  int sex;
  int face;
  int heroType;
  int isShow;
  int callRoll;
  int season;  ///< -1 for none.
  std::array<int, 2> pos;

  int job;            ///< The ship type, 1 to 5.
  int country;        ///< The camp, 1 to 4.
  int rank;           ///< The starting promotion rank.
  int star;           ///< The starting star.
  int potential;      ///< The aptitude grade, 1 to 5.
  int showPotential;  ///< That grade as the player sees it: 6, 7, 8, 10 or 12.

  int force;
  int inte;
  int cmd;
  int hitValue;
  int criValue;
  int dodgeValue;
  int toughValue;

  int sk1;  ///< The main skill.
  int sk2;
  int sk3;  ///< The passive skill.
  int sk4;
  std::array<int, kTalentSteps> talentId;
  std::array<int, kTalentSteps> talentLv;

  // These four have one entry for each breakthrough stage.
  IntList superHeroId;
  IntList superHeroLv;
  AttribStages superHeroAttribute;
  Encoded<parseList<parseTalentBuff>> talentBuff;

  int artifactId;                    ///< The exclusive item, a key of Config_artiFact.
  std::array<int, 8> artifactSkill;  ///< Its skills, in the order in which they open.
  IntList heroYuan;                  ///< The captain's bonds, keys of Config_HeroYuan.
  std::vector<int> yuanskill;        ///< The bond skills.
  IntTuple soldierMasteryId;         ///< The two keys of Config_SoldierMastery to choose from.

  int needSoul;                  ///< The captain's fragment item.
  std::vector<int> SoulAcquire;  ///< Codes of the ways to obtain the fragments.
  std::array<int, 5> cost;       ///< Food costs.

  /// Refuses lists of the wrong length, and a starting `star` or `rank` past the marks of the captain's head.
  void check() const;
};
KEEL_FIELDS(Hero, id, name, Desc, beRecruitedTalk, chuanname, sex, face, heroType, isShow, callRoll, season, pos, job,
            country, rank, star, potential, showPotential, force, inte, cmd, hitValue, criValue, dodgeValue, toughValue,
            sk1, sk2, sk3, sk4, talentId, talentLv, superHeroId, superHeroLv, superHeroAttribute, talentBuff,
            artifactId, artifactSkill, heroYuan, yuanskill, soldierMasteryId, needSoul, SoulAcquire, cost);

inline constexpr Table<Hero> Config_Hero{"Config_Hero", &Hero::id};

/// What one breakthrough stage gives.
struct Breakthrough {
  SkillAtLevel skill;
  std::vector<AttribBonus> attributes;
  TalentBuff buff;
};

/// Stage 1 to 5 of a captain; any other stage gives nothing.
std::optional<Breakthrough> breakthroughOf(const Hero& hero, int stage);

/// Whether a captain at a stage can break through to the next: while its row gives the next stage, up to the fifth.
bool mayBreakThrough(const Hero& hero, int stage);
/// The captain's own fragments that a breakthrough to a stage, from 1, takes: 20 for each stage, so 20 for the first
/// and 100 for the fifth. No table prices a step, so this rule is the client's own.
std::optional<int> breakthroughFragments(int stage);

/// The food that a captain uses on a sortie at a star grade, from 1; nothing past its row's grades.
std::optional<int> foodUse(const Hero& hero, int star);

/// The codes of `SoulAcquire`: the ways of obtaining a captain's fragments.
inline constexpr int kInnSource = 1;
inline constexpr int kPortsSource = 2;  ///< The spars and visits at the ports, and the hunt stages that yield them.
inline constexpr int kExpeditionShopSource = 3;

/// How a way of obtaining fragments is pictured on a row of its own: a picture of the harbour's buildings, the
/// tavern's for the inn and the market's for the expedition shop, and the title art of the screen that the row leads
/// to: the expedition shop's own title. The inn's screen has no title art, so its title is none: the row names the inn
/// in words, as the inn's own top bar does.
struct SourcePictures {
  std::string picture;
  std::string title;  ///< Empty for none.
};
/// Nothing for the ports, which their row lists one by one, or for a code that is none of the three.
std::optional<SourcePictures> fragmentSourcePictures(int source);

/// The captains that a stage of the seven-stage challenge, from 1, bans from sailing: five of the captains that the
/// roster shows, in the order of their keys, the first stage the first five, each next stage the five after, starting
/// over from the first past the last. Fewer where fewer are shown.
std::vector<const Hero*> sevenStageBans(const Rows<Hero>& heroes, int stage);

/// Whether a captain has the top aptitude: the highest shown aptitude grade of any captain of the table. The heads of a
/// line-up frame such a captain with their top-aptitude mark, and no other.
bool hasTopAptitude(const Rows<Hero>& heroes, const Hero& hero);

/// The talent that step 1 to 99 opens.
std::optional<SkillAtLevel> talentOf(const Hero& hero, int step);

/// The tier, 1 to 11, that a talent step belongs to: its place in the talent limits of Config_GameData.
constexpr int talentTierOf(int step) { return (step - 1) / kTalentsPerTier + 1; }

/// Whether talent step 1 to 99 is activated when a captain has activated a number of talents: they are activated one
/// after another, in step order, so the first steps up to that number are.
constexpr bool talentActivated(int step, int activated) { return step >= 1 && step <= activated; }

}  // namespace keel::data
