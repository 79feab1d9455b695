#pragma once

// Short chains of stages that an admiral is offered for a few days on reaching a level.

#include "data/table.h"
#include "data/world/row_forms.h"

namespace keel::data {

/// One tier of an event. The tiers of an event share its name, text, picture and captain.
struct LevelBattleTier {
  int id;
  std::string name;
  std::string desc;
  std::string pic;            ///< The banner: a frame of the activity sheet, without ".png".
  int heroId;                 ///< The captain who fronts the event.
  int level;                  ///< The admiral level at which it is offered.
  int timeLimit;              ///< The seconds for which it then stays open.
  std::vector<int> instance;  ///< Its stages in play order, as keys of Config_InstanceData.
  std::vector<int> country;   ///< The camps admitted.
  RewardSteps reward;         ///< One list for each stage.

  bool admits(int camp) const { return listHolds(country, camp); }
  bool isStillOpen(std::int64_t secondsSinceOffer) const { return secondsSinceOffer < timeLimit; }
  /// What winning one of its stages pays; null for a stage that is not its own.
  const std::vector<Reward>* rewardOf(int instanceId) const;
  void check() const;
};
KEEL_FIELDS(LevelBattleTier, id, name, desc, pic, heroId, level, timeLimit, instance, country, reward);

inline constexpr Table<LevelBattleTier> Config_BattleOfLevel{"Config_BattleOfLevel", &LevelBattleTier::id};

/// The tiers offered to an admiral who rises from one level to another, in order of level.
std::vector<const LevelBattleTier*> levelBattlesOffered(const Rows<LevelBattleTier>& tiers, int fromLv, int toLv);

}  // namespace keel::data
