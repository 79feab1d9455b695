#pragma once

// The eight parts of a captain's equipment, the resonance that they earn together, and each captain's own set.

#include <array>
#include "data/captain/columns.h"
#include "data/table.h"

namespace keel::data {

inline constexpr std::size_t kEquipmentParts = 8;
/// The gem sockets of a part, which the gem tab shows side by side.
inline constexpr int kGemSockets = 3;

/// 1 helmet, 2 ring, 3 armour, 4 necklace, 5 gloves, 6 belt, 7 weapon, 8 boots.
struct EquipmentPart {
  int part;
  int levelUp;                ///< The formula of its bonus at its strengthening level.
  int rankUp1;                ///< The formula of its fractional bonus at its rank-up level.
  int rankUp2;                ///< The formula of its flat bonus at its rank-up level.
  int num;                    ///< Its gem sockets, at most kGemSockets.
  std::string StoneNames;     ///< The kind of gem that they take.
  IntText StoneTypes;         ///< The number of that kind.
  std::string StoneLvUpName;  ///< The kind whose number is `part`, which is not the kind that this part takes.

  void check() const;
};
KEEL_FIELDS(EquipmentPart, part, levelUp, rankUp1, rankUp2, num, StoneNames, StoneTypes, StoneLvUpName);

inline constexpr Table<EquipmentPart> Config_EquipSkills{"Config_EquipSkills", &EquipmentPart::part};

enum class ResonanceKind : int { Strengthening = 1, RankUp = 2, Quality = 3 };
constexpr std::array<ResonanceKind, 3> membersOf(ResonanceKind) {
  return {ResonanceKind::Strengthening, ResonanceKind::RankUp, ResonanceKind::Quality};
}

struct EquipResonance {
  int id;
  ResonanceKind type;
  int level;
  int needLv;               ///< The level that all eight parts must have reached on the track of `type`.
  AttribList attr;          ///< The whole bonus of this level.
  SkillLevelRef baseSkill;  ///< The formula that computes the same bonus.
  SkillLevelRef skill;      ///< The resonance skill.
};
KEEL_FIELDS(EquipResonance, id, type, level, needLv, attr, baseSkill, skill);

inline constexpr Table<EquipResonance> Config_EquipLegion{"Config_EquipLegion", &EquipResonance::id};

struct ResonanceStanding {
  const EquipResonance* reached;  ///< Null below the first level.
  const EquipResonance* next;     ///< Null at the last.
};

struct GameData;
/// The type under which the resonance rows of a track stand, as the game's constants number the tracks.
ResonanceKind resonanceRowsOf(const GameData& game, ResonanceKind track);

/// The word of a track, as the equipment's pages name it: "강화", "정련", "품계".
std::string_view resonanceTrackWord(ResonanceKind track);
/// What a resonance level asks of the parts on its track, in the words of the resonance popup: "강화 Lv.10".
std::string resonanceCondition(ResonanceKind track, int needLv);

/// The bonus lines of a resonance level: a bonus a line, in the row's order, on at most `lines` lines; a row of more
/// bonuses than lines puts the rest on the last line beside the one that begins it. None for a row without bonuses.
std::vector<std::vector<AttribBonus>> resonanceBonusLines(const EquipResonance& level, std::size_t lines);

/// Where equipment stands whose parts have these levels on the track of `kind`.
ResonanceStanding equipResonance(const Rows<EquipResonance>& levels, ResonanceKind kind,
                                 const std::array<int, kEquipmentParts>& partLevels);

/// Three items that carry a bonus for one captain.
struct EquipmentSet {
  int id;
  std::string name;
  int needHero;
  Encoded<parseList<parseInt, ';'>> equipIds;
  Encoded<parseList<parseAttribBonus, ';'>> attribute;  ///< As many as the items.

  void check() const;
};
KEEL_FIELDS(EquipmentSet, id, name, needHero, equipIds, attribute);

inline constexpr Table<EquipmentSet> Config_EquipmentYuan{"Config_EquipmentYuan", &EquipmentSet::id};

/// A captain has at most one.
const EquipmentSet* equipmentSetOf(const Rows<EquipmentSet>& sets, int heroId);

}  // namespace keel::data
