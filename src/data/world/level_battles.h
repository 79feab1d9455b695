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
/// The tier that an admiral of a level was offered last: of the tiers whose level it has reached, the one of the
/// highest level, and of tiers of one level the first by key. Null below the level of every tier.
const LevelBattleTier* levelBattleOffered(const Rows<LevelBattleTier>& tiers, int level);
/// The line under a tier's stages: the event's name and how long the tier stays open once offered, in whole days
/// where its time limit is whole days ("봉래도의 전설 · 3일간"), else in hours, a begun hour counting whole.
std::string levelBattleLine(const LevelBattleTier& tier);
/// The tier whose stages hold a stage of Config_InstanceData; null for a stage of no tier.
const LevelBattleTier* levelBattleOfStage(const Rows<LevelBattleTier>& tiers, int stage);

}  // namespace keel::data
