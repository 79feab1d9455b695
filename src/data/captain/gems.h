#pragma once

// Gems: eight kinds of ten levels, one kind for the sockets of each equipment part.

#include <string>
#include <string_view>

#include "data/captain/equipment.h"
#include "data/table.h"

namespace keel::data {

struct Gem {
  int id;  ///< Its item: 95000 + 10 * (kind - 1) + level.
  int lv;
  int needId;     ///< The gem that it is made of; -1 at level 1.
  int needNum;    ///< How many of those; -1 at level 1.
  int composeId;  ///< The gem that it makes; -1 at level 10.
  int silver;     ///< The price of making this gem.
  int gold;
  SkillLevelRef rankUp1;  ///< Its bonus. The formula takes the amount as its level.
};
KEEL_FIELDS(Gem, id, lv, needId, needNum, composeId, silver, gold, rankUp1);

inline constexpr Table<Gem> Config_Stone{"Config_Stone", &Gem::id};

/// The kind, 1 to 8, as the `StoneTypes` of an equipment part names it.
constexpr int gemKindOf(int gemId) { return (gemId - 95001) / 10 + 1; }

struct GemSynthesis {
  int resultId;
  MaterialCost consumed;
  int silver;
  int gold;

  bool operator==(const GemSynthesis&) const = default;
};

/// Making the next level of a gem; nothing at the last. Throws DataError if the next level has no row.
std::optional<GemSynthesis> gemSynthesis(const Rows<Gem>& gems, const Gem& gem);

struct GemResonance {
  int stonelevel;
  SkillLevelRef rankUp1;  ///< Attack, defence, HP and resistance to critical damage.
};
KEEL_FIELDS(GemResonance, stonelevel, rankUp1);

inline constexpr Table<GemResonance> Config_StoneResonate{"Config_StoneResonate", &GemResonance::stonelevel};

/// The level of the gem in each socket of each part; 0 for an empty socket.
using SocketLevels = std::array<std::array<int, kGemSockets>, kEquipmentParts>;

/// The resonance that every socket has reached; null while one is empty.
const GemResonance* gemResonance(const Rows<GemResonance>& levels, const SocketLevels& sockets);

/// The gem of a kind, 1 to 8, at a level, 1 to 10.
constexpr int gemOf(int kind, int level) { return 95000 + 10 * (kind - 1) + level; }

/// A socket's second line under the gem's own name: its level and its kind, the `StoneNames` of the part that takes
/// it ("1레벨 · 방어력 보석").
std::string gemLevelAndKind(int level, std::string_view kind);

/// What the gems of each kind 1 to 8 in the sockets give together: their formula, at the sum of their amounts. Each
/// part takes the kind that its `StoneTypes` names. A kind of which no gem is set stands at 0 on the formula of its
/// first level; a kind without rows, or whose gems name different formulas, has none.
std::array<std::optional<SkillAtLevel>, kEquipmentParts> gemTotals(const Rows<Gem>& gems,
                                                                   const Rows<EquipmentPart>& parts,
                                                                   const SocketLevels& sockets);

}  // namespace keel::data
