#pragma once

// Twenty-five stages against fleets of one to six captains, drawn from the pools of each stage's enemy team.

#include <array>
#include <functional>

#include "data/table.h"
#include "data/world/row_forms.h"

namespace keel::data {

/// How many of a stage's enemies come from one group of one team.
struct DuelDraw {
  int teamId;
  int heroType;
  int count;
};

/// "6_2_2"
DuelDraw parseDuelDraw(std::string_view text);

struct DuelStage {
  int id;
  int needPlayerLv;
  int power;  ///< The enemy fleet's.
  Encoded<parseList<parseDuelDraw>> npcStr;
  int battleId;  ///< The battle scene.
  int instanceMapId;
  std::string logic;
  int dropId;
  RewardSpec acqItem;
  int artiNum;  ///< A count for the exclusive items.

  bool isOpenAt(int playerLv) const { return playerLv >= needPlayerLv; }
  void check() const;
};
KEEL_FIELDS(DuelStage, id, needPlayerLv, power, npcStr, battleId, instanceMapId, logic, dropId, acqItem, artiNum);

inline constexpr Table<DuelStage> Config_DuelInst{"Config_DuelInst", &DuelStage::id};

/// One of the two pools of an enemy team.
struct DuelGroup {
  int id;
  int teamId;
  int heroType;  ///< 1 the common pool, 2 a small one of five.
  int level;     ///< A key of Config_DuelNpcStrength.
  IntList npcIds;

  void check() const;
};
KEEL_FIELDS(DuelGroup, id, teamId, heroType, level, npcIds);

inline constexpr Table<DuelGroup> Config_DuelInstMaster{"Config_DuelInstMaster", &DuelGroup::id};

const DuelGroup* duelGroup(const Rows<DuelGroup>& groups, int teamId, int heroType);

/// Read with `npcStrengthAt`; the tier is a group's `heroType`.
struct DuelNpcStrength {
  int lv;
  int strength1;
  int strength2;

  std::array<int, 2> tiers() const { return {strength1, strength2}; }
};
KEEL_FIELDS(DuelNpcStrength, lv, strength1, strength2);

inline constexpr Table<DuelNpcStrength> Config_DuelNpcStrength{"Config_DuelNpcStrength", &DuelNpcStrength::lv};

struct DuelEnemy {
  int npcId;
  int level;
  int strength;

  bool operator==(const DuelEnemy&) const = default;
};

/// Chooses one of so many things, by its index from 0.
using IndexPicker = std::function<std::size_t(std::size_t count)>;

/// A stage's enemies in the order of its draws; nothing if a group or its strength has no row. A draw repeats an NPC
/// only when it has used up its pool.
std::optional<std::vector<DuelEnemy>> duelFleet(const DuelStage& stage, const Rows<DuelGroup>& groups,
                                                const NpcStrengthTable<DuelNpcStrength>& strengths,
                                                const IndexPicker& pick);

struct DuelRefreshPrice {
  int id;  ///< The number of the refresh in its day.
  int costGold;
};
KEEL_FIELDS(DuelRefreshPrice, id, costGold);

inline constexpr Table<DuelRefreshPrice> Config_DuelRefreshMoney{"Config_DuelRefreshMoney", &DuelRefreshPrice::id};

/// The gold for the day's nth refresh; nothing beyond the table, or beyond what the player's VIP level allows.
std::optional<int> duelRefreshPrice(const Rows<DuelRefreshPrice>& prices, int nth, int duelRefreshTimes);

enum class StratagemLine : int { Attack = 1, Defence = 2, Confusion = 3 };
constexpr std::array<StratagemLine, 3> membersOf(StratagemLine) {
  return {StratagemLine::Attack, StratagemLine::Defence, StratagemLine::Confusion};
}

/// A grade of a stratagem. Some grades share a name, so only the id tells them apart.
struct DuelStratagem {
  int id;
  StratagemLine type;
  std::string name;
  std::string desc;  ///< "X" and "XX" stand where numbers belong.
  int cosNum;        ///< How many of `itemId` it costs.
  int itemId;
  int skillId;
};
KEEL_FIELDS(DuelStratagem, id, type, name, desc, cosNum, itemId, skillId);

inline constexpr Table<DuelStratagem> Config_DuelSkill{"Config_DuelSkill", &DuelStratagem::id};

/// The grades of a line, the lowest first.
std::vector<const DuelStratagem*> stratagemGrades(const Rows<DuelStratagem>& stratagems, StratagemLine line);

}  // namespace keel::data
