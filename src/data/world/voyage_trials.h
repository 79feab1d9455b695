#pragma once

// The story campaign: a normal and a hard list of chapters over one table of stages, each won with up to three stars.

#include <map>

#include "data/table.h"
#include "data/world/row_forms.h"

namespace keel::data {

struct GameData;

/// A chapter as both lists have it.
struct TrialChapter : StageChapter {
  RewardThresholds starReward;

  /// The stars won in it, given the best result of each stage by id.
  int stars(const std::map<int, int>& bestStars) const;
  /// The star rewards that are reached and whose thresholds are not among the claimed.
  std::vector<const ThresholdReward*> claimable(int starsWon, const std::set<int>& claimed) const;
};
KEEL_FIELDS(TrialChapter, id, name, needChapterId, needLv, starReward, instance);

struct TrialStoryChapter : TrialChapter {
  std::string story;  ///< The title above the chapter; two chapters share one.
  int herohead;       ///< The captain whose portrait heads it.
};
KEEL_FIELDS(TrialStoryChapter, id, name, story, herohead, needChapterId, needLv, starReward, instance);

inline constexpr Table<TrialStoryChapter> Config_HeroTrialsChapter{"Config_HeroTrialsChapter", &TrialStoryChapter::id};
inline constexpr Table<TrialChapter> Config_HeroTrialsChapterHard{"Config_HeroTrialsChapterHard", &TrialChapter::id};

struct TrialStage : BattleStageRow {
  int id;
  std::string name;
  std::string desc;
  RewardSpec acqItem;  ///< Paid for every win.
  int addPlayerExp;
  RewardSpec firstStarReward;
  std::vector<int> country;  ///< The camps admitted.
  std::vector<int> job;      ///< The ship types admitted.

  bool admits(int camp, int shipType) const { return listHolds(country, camp) && listHolds(job, shipType); }
  /// What a win pays beside its drop and experience.
  std::vector<Reward> winRewards(bool firstWithStars) const;
};
KEEL_FIELDS(TrialStage, id, name, desc, acqItem, addPlayerExp, firstStarReward, dropId, consumeFood, battleFieldId,
            instanceMapId, logic, npc, country, job);

inline constexpr Table<TrialStage> Config_HeroTrialsInst{"Config_HeroTrialsInst", &TrialStage::id};

enum class TrialDifficulty { Normal, Hard };

/// The action points that a fight spends. They go by the list it is entered from, since the two lists share stages.
int trialActionPoints(const GameData& constants, TrialDifficulty difficulty);

/// The stages whose wins pay an item.
std::vector<const TrialStage*> trialsYielding(const Rows<TrialStage>& stages, int itemId);

}  // namespace keel::data
