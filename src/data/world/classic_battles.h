#pragma once

// Four historic sea battles, each open on its own weekdays and split into points of rising difficulty.

#include "data/table.h"
#include "data/world/row_forms.h"

namespace keel::data {

struct ClassicBattle {
  int battId;
  std::string name;
  std::string desc;
  IntList openTime;          ///< The weekdays on which it is open, from 1 (Monday) to 7.
  int times;                 ///< Fights a day.
  int costAp;                ///< The action points that one fight spends.
  std::vector<int> country;  ///< The camps whose captains may sail.

  bool isOpenOn(int weekday) const { return listHolds(*openTime, weekday); }
  bool takesSortie(int weekday, int fightsToday) const { return isOpenOn(weekday) && fightsToday < times; }
  bool admits(int camp) const { return listHolds(country, camp); }
  void check() const;
};
KEEL_FIELDS(ClassicBattle, battId, name, desc, openTime, times, costAp, country);

inline constexpr Table<ClassicBattle> Config_ClassicBattle{"Config_ClassicBattle", &ClassicBattle::battId};

struct ClassicPoint : BattleStageRow {
  int pointId;
  int battleId;  ///< The classic battle that it belongs to, not a scene.
  int diffic;    ///< Its step of difficulty within the battle, from 1.
  std::string name;
  std::string desc;
  int needPlayerLv;
  RewardSpec acqItem;  ///< Paid for a win.
  int acqPlayerExp;

  bool isOpenAt(int playerLv) const { return playerLv >= needPlayerLv; }
};
KEEL_FIELDS(ClassicPoint, pointId, battleId, diffic, name, desc, needPlayerLv, consumeFood, acqItem, acqPlayerExp,
            dropId, instanceMapId, battleFieldId, logic, npc);

inline constexpr Table<ClassicPoint> Config_ClassicPoint{"Config_ClassicPoint", &ClassicPoint::pointId};

std::vector<const ClassicBattle*> classicBattlesOn(const Rows<ClassicBattle>& battles, int weekday);

/// The points of a battle, the easiest first.
std::vector<const ClassicPoint*> classicPointsOf(const Rows<ClassicPoint>& points, int battId);

}  // namespace keel::data
