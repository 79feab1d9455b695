#pragma once

// The five ship types, the other units of a battlefield, and the advancement of each ship type.

#include <optional>
#include <string>

#include "data/captain/columns.h"
#include "data/table.h"

namespace keel::data {

/// A ship type (1 to 5), a structure or other non-ship unit (6 to 17), or a boss ship (22 to 26).
struct UnitType {
  int id;
  std::string name;
  int realJob;                     ///< The ship type that it acts as; 6 if it is no ship.
  int restrainType;                ///< Its class in the counter triangle; -1 if it is no ship.
  int restraintId;                 ///< The class that it counters; -1 for none.
  std::vector<int> restrainValue;  ///< Five entries for a ship, otherwise {-1}.
  std::vector<int> restrainPower;  ///< Likewise.
  int atkDis;                      ///< The attack range.
  double atkSpd;                   ///< The seconds between two attacks.
  int moveSpd;
  int hit;
  int hitShake;                 ///< 1 if it shakes when hit.
  int hpPosY;                   ///< How high above it its HP bar is drawn.
  std::string form;             ///< "SINGLE", or "SINGLE_DIE_NOTDISAPPEAR" if its wreck stays on the field.
  std::array<int, 1> unitType;  ///< The model that it is drawn with.
  /// A ship's weights of "atk", "def" and "hp"; "-1" if it is no ship.
  std::variant<std::vector<AttribBonus>, std::string> addAttribute;
  int rank;

  void check() const;
};
KEEL_FIELDS(UnitType, id, name, realJob, restrainType, restraintId, restrainValue, restrainPower, atkDis, atkSpd,
            moveSpd, hit, hitShake, hpPosY, form, unitType, addAttribute, rank);

inline constexpr Table<UnitType> Config_HeroJob{"Config_HeroJob", &UnitType::id};

/// The badge of a ship type on a fleet's ship slot, "battle_job_<type>.png"; none for a type that the table lacks.
std::optional<std::string> shipTypeBadgeFrame(const Rows<UnitType>& types, int job);

/// The picture of a ship type's ship, "playerSys_jian<type>.png", the first type's being the templates' own: on the
/// advancement page and on a captain's ship display alike.
std::string shipTypePicture(int job);

/// The job mark of a handbook entry: the word art of the captain's ship type on its flag.
struct ShipTypeMark {
  std::string word;
  std::string flag;
};
/// The job mark of a ship type, "artText2_<word>.png" on "common2_flag_<word>.png". The sheets carry the word of the
/// armed merchant (type 3, "shang") alone; another type, or one that the table lacks, bears no mark.
std::optional<ShipTypeMark> shipTypeMark(const Rows<UnitType>& types, int job);
/// The badge of a captain's ship type on a handbook entry or a card, "heroui_czxl_<type>.png", on a back that is the
/// same for every type; none for a type that the table lacks.
std::optional<std::string> shipTypeCardBadge(const Rows<UnitType>& types, int job);

/// A captain's speciality as a handbook entry states it: the ship type that he sails and the class that it counters,
/// "무장 상선 · 쾌속함에 강함", or the type alone where it counters none; empty for a type that the table lacks.
std::string shipTypeSpeciality(const Rows<UnitType>& types, int job);

/// Whether a ship type stands in the counter triangle, which the ship types' counter help draws: it counters a class.
/// A type that counters none (-1), or that the table lacks, has no place in it.
bool inCounterTriangle(const Rows<UnitType>& types, int job);

/// Whether an attack deals the extra damage of the counter triangle.
bool countersUnit(const UnitType& attacker, const UnitType& defender);

/// One level of one ship type's advancement.
struct ShipAdvancement {
  int id;
  int realJob;
  int level;
  int itemId;
  int itemNum;
  int needMoney;
  AttribBonus singelAttr;                    ///< The gain of this level.
  std::vector<AttribBonus> singleTotalAttr;  ///< The gains up to and including it.
  std::string allAttr;                       ///< "-1" for none.
  std::string allTotalSkill;                 ///< "-1" for none.
};
KEEL_FIELDS(ShipAdvancement, id, realJob, level, itemId, itemNum, needMoney, singelAttr, singleTotalAttr, allAttr,
            allTotalSkill);

/// The ship types that advance, each a card of the advancement page.
inline constexpr int kAdvancingShipTypes = 5;

/// Refuses a row of a ship type other than the five, or one that breaks its type's run of levels 1, 2, 3 and so on in
/// the order of the rows: a level repeated or skipped would stand on no point of the board, or on another's.
void checkAdvancementLadders(Rows<ShipAdvancement>& levels, Tables&);
inline constexpr Table<ShipAdvancement> Config_SoldierAdvanced{"Config_SoldierAdvanced", &ShipAdvancement::id,
                                                               checkAdvancementLadders};

const ShipAdvancement* shipAdvancement(const Rows<ShipAdvancement>& levels, int job, int level);

/// The levels of a ship type's advancement that make one stage.
inline constexpr int kLevelsToAStage = 10;

/// The stages that a ship type's levels fill, ten a stage, and at least the first.
int shipTypeStages(const Rows<ShipAdvancement>& levels, int job);

/// The stage at which a ship type stands at a level of its advancement, 1 onwards: that of its next level, ten levels
/// to a stage, or its last stage once every level is taken. A type at level 0, or one whose table has no step for it,
/// stands at the first stage.
int shipTypeStage(const Rows<ShipAdvancement>& levels, int job, int level);

/// What a ship type's levels have added by the level it has reached: the totals that the reached level's row gives,
/// none below the first level or for a level with no row.
const std::vector<AttribBonus>& reachedAdvancementTotals(const Rows<ShipAdvancement>& levels, int job, int level);

/// Sums a ship type's gains up to a level, in the order of the attribute vocabulary: what `singleTotalAttr` must hold.
std::vector<AttribBonus> advancementTotals(const Rows<ShipAdvancement>& levels, int job, int level);

}  // namespace keel::data
