#pragma once

// The missions of each port: story battles, pirate hunts, rescues and level goals.

#include <array>
#include <span>

#include "data/reward.h"
#include "data/table.h"

namespace keel::data {

enum class PortGoalKind : int { PortBattle = 7, NearbyPirates = 8, Rescue = 9, AdmiralLevel = 11, CaptainLevel = 12 };
constexpr std::array<PortGoalKind, 5> membersOf(PortGoalKind) {
  return {PortGoalKind::PortBattle, PortGoalKind::NearbyPirates, PortGoalKind::Rescue, PortGoalKind::AdmiralLevel,
          PortGoalKind::CaptainLevel};
}

/// What a port mission asks for. Each kind fills only what it needs.
struct PortGoal {
  PortGoalKind kind;
  std::optional<int> stageId{};  ///< The stage of Config_InstanceData to win.
  std::optional<int> mapItem{};  ///< Where the fight or the rescue takes place.
  int count = 0;                 ///< How many to rescue, or how many captains must reach `level`.
  int level = 0;

  /// Whether these levels meet a level goal. Whether any other goal is met only the server knows.
  bool isMetByLevels(int admiralLv, std::span<const int> captainLvs) const;
  bool operator==(const PortGoal&) const = default;
};

struct PortMission {
  int id;
  int sign;  ///< Its port.
  std::string name;
  std::string desc;
  std::string dialogue;   ///< A line spoken when it comes up; "-1" for none.
  PortGoalKind type;      ///< The goal follows this, whatever the texts say.
  std::string condition;  ///< The goal's parameters; see `goal`.
  IntText index;          ///< A key of Config_MapItem; "-1" for none.
  int needPlayerLv;
  int sequence;  ///< Its place among the port's missions. Level goals have 900 or more, so they come last.
  int order;
  int times;  ///< How many times the goal must be met.
  int window;
  RewardSpec reward;

  PortGoal goal() const;
  void check() const;
};
KEEL_FIELDS(PortMission, id, sign, name, desc, dialogue, type, condition, index, needPlayerLv, sequence, order, times,
            window, reward);

inline constexpr Table<PortMission> Config_cityMission{"Config_cityMission", &PortMission::id};

/// A port's missions in the order shown.
std::vector<const PortMission*> missionsOfPort(const Rows<PortMission>& missions, int portId);

}  // namespace keel::data
