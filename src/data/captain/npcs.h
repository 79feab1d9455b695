#pragma once

// The units of a battle that are no player's captains, their lines, and the places from which a battle starts.

#include <optional>
#include <string_view>

#include "data/captain/ship_types.h"
#include "data/table.h"

namespace keel::data {

struct NpcUnit {
  int id;
  std::string name;
  int heroId;    ///< The captain that it is based on.
  int jobIndex;  ///< A key of Config_HeroJob.
  int lv;
  int star;
  int rank;
  int potential;
  int force, inte, cmd;
  int atk, def, hp;  ///< 0 leaves a value to the battle engine.
  int hitValue, criValue, dodgeValue, toughValue;
  int atkDis, moveSpd;     ///< -1 takes that of the unit's type.
  int sk1, sk2, sk3, sk4;  ///< -1 for none.
  int skillLv1, skillLv2, skillLv3, skillLv4;
  std::string bossskill;  ///< "-1" for none.
  std::string ai;         ///< Its behaviour in battle, such as "NORMAL".
  int guardingRadius;
  int isChief;  ///< 1 for the chief of its group.
  int skin;     ///< -1 for its default look.
  int advance;

  /// Refuses a `star` or a `rank` that the head of the captain it is based on cannot show: 1 to five marks.
  void check() const;
};
KEEL_FIELDS(NpcUnit, id, name, heroId, jobIndex, lv, star, rank, potential, force, inte, cmd, atk, def, hp, hitValue,
            criValue, dodgeValue, toughValue, atkDis, moveSpd, sk1, sk2, sk3, sk4, skillLv1, skillLv2, skillLv3,
            skillLv4, bossskill, ai, guardingRadius, isChief, skin, advance);

inline constexpr Table<NpcUnit> Config_NpcData{"Config_NpcData", &NpcUnit::id};

/// An NPC's values with their marks for "none" and "default" read.
struct ResolvedNpc {
  int atkDis;
  int moveSpd;
  std::vector<SkillAtLevel> skills;
  std::optional<int> atk, def, hp;  ///< Absent where the battle engine computes them.
  std::optional<int> skin;
  std::optional<std::string> bossskill;
};

/// Throws DataError if the unit's type has no row.
ResolvedNpc resolveNpc(const NpcUnit& npc, const Rows<UnitType>& types);

struct NpcLine {
  int id;
  std::string content;
};
KEEL_FIELDS(NpcLine, id, content);

inline constexpr Table<NpcLine> Config_NpcTalk{"Config_NpcTalk", &NpcLine::id};

/// The story's own script, beside the sea's characters' lines: what a captain answers them in the talk, by captain id.
/// None for a captain who does not speak in it.
std::optional<std::string_view> storyReply(int captain);
/// The caption of the comic that leads into that talk: the ghost captain's fleet coming out of the fog.
std::string_view storyComicCaption();

struct DeploymentSlot {
  std::array<int, 2> tile;  ///< Column and row.
  int dir;                  ///< One of eight facings; opposite ones are four apart.
  int party;                ///< 1 own, 2 enemy.
  std::vector<int> friendlyPartys;

  bool isFriendOf(int otherParty) const;
};
KEEL_FIELDS(DeploymentSlot, tile, dir, party, friendlyPartys);

struct Deployment {
  int id;
  std::vector<DeploymentSlot> posArr;   ///< The own side, in the order of the formation's slots.
  std::vector<DeploymentSlot> ePosArr;  ///< The enemy.
};
KEEL_FIELDS(Deployment, id, posArr, ePosArr);

inline constexpr Table<Deployment> Config_PosArr{"Config_PosArr", &Deployment::id};

/// A facing turned by a number of the eight steps, clockwise for a positive count, as the facings are numbered from
/// the bottom: 8 turned once clockwise is 1, 1 turned once anticlockwise is 8.
int turnedFacing(int dir, int steps);
/// A position moved on the grid, by columns to the right and rows up. A tile has no negative column or row, so a move
/// past the grid's edge leaves the position where it is.
DeploymentSlot movedSlot(DeploymentSlot slot, int columns, int rows);
/// A formation as its table stores it, one line: {"id": 25, "posArr": [{"tile": [8, 7], "dir": 6, ...}], "ePosArr":
/// [...]}.
std::string deploymentLine(const Deployment& formation);

}  // namespace keel::data
