/*
 * Decides which quests are open, complete or reset, and which chests, goals and score rewards a
 * player's values reach. Two functions check whole tables and throw `DataError` at the first row
 * that breaks a limit; the rest answer from the rows and player values passed in, and store no
 * progress. The chest and three-day lookups build on each other, so a change to how a tier or a
 * tab's goals are chosen also changes what is reached or shown.
 */
#include "data/economy/quests.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "data/bands.h"
#include "data/saturated.h"

namespace keel::data {
namespace {

const Listed listed{&Config_Achieve,      &Config_MeanMission,    &Config_Mission,          &Config_Liveness,
                    &Config_ThreeMission, &Config_ThreeMissLabel, &Config_HeroPowerMission, &Config_ScorePoints};

}  // namespace

bool questOffered(const QuestGoal& quest, int playerLevel, const std::set<int>& completed) {
  // A quest without a predecessor is unlocked from the start; otherwise the predecessor's id must
  // be in `completed`. The level and the quest's own completion are tested separately below.
  const bool unlocked = quest.needMissionId == kNone || completed.contains(quest.needMissionId);
  return unlocked && playerLevel >= quest.needPlayerLv && !completed.contains(quest.id);
}

// Reaching the condition exactly is enough, and progress beyond it still counts as complete.
bool questComplete(const QuestGoal& quest, std::int64_t progress) { return progress >= *quest.condition; }

std::string questTypeLabel(const QuestGoal& quest) {
  constexpr std::string_view prefix = "mission_";
  constexpr std::string_view suffix = ".png";
  std::string_view kind = quest.icon;
  // Both ends must match before anything is cut. The prefix holds no dot, so it cannot overlap the
  // suffix, and both removals stay within the text.
  if (!kind.starts_with(prefix) || !kind.ends_with(suffix)) return "artText_zhuxian.png";
  kind.remove_prefix(prefix.size());
  kind.remove_suffix(suffix.size());
  while (!kind.empty() && kind.back() >= '0' && kind.back() <= '9') kind.remove_suffix(1);
  // A name with nothing but digits between prefix and suffix, such as "mission_12.png", is empty
  // by now and takes the main line's word.
  if (kind.empty()) return "artText_zhuxian.png";
  return "artText_" + std::string(kind) + ".png";
}

// The test goes through the label, so an icon of "-1" and one of "mission_zhuxian2.png" both count
// as the main line.
bool onMainLine(const QuestGoal& quest) { return questTypeLabel(quest) == "artText_zhuxian.png"; }

int activityPointsEarned(const Rows<DailyOrStoryQuest>& quests, const std::set<int>& completedToday) {
  int points = 0;
  for (const DailyOrStoryQuest& quest : quests) {
    // Walking the rows rather than the ids means that a completed id without a row in `quests`
    // adds nothing.
    if (completedToday.contains(quest.id)) addTo(points, quest.activeValue);
  }
  return points;
}

std::set<int> completedAfterDailyReset(const Rows<DailyOrStoryQuest>& quests, std::set<int> completed) {
  for (const DailyOrStoryQuest& quest : quests) {
    // Only a value of exactly 1 resets. Erasing an id that is not in the set does nothing, and ids
    // that no row lists stay completed.
    if (quest.dayReset == 1) completed.erase(quest.id);
  }
  return completed;
}

void checkActivityChestTiers(Rows<ActivityChest>& chests, Tables&) {
  std::map<int, std::size_t> inTier;
  for (const ActivityChest& chest : chests) {
    // A tier's count starts at 0 when first looked up and rises before the comparison, so five
    // chests pass and the sixth throws. Rows of one tier need not stand together.
    if (++inTier[chest.rewardDemandLevel] > kActivityChests) {
      throw DataError(
          fmt::format("row {}: rewardDemandLevel: the tier of level {} has more than {} chests, the boxes "
                      "of the quest page's bar",
                      chests.keyOf(chest), chest.rewardDemandLevel, kActivityChests));
    }
  }
}

std::vector<const ActivityChest*> activityChestsFor(const Rows<ActivityChest>& chests, int playerLevel) {
  return gatedSet(chests, &ActivityChest::rewardDemandLevel, playerLevel);
}

std::vector<const ActivityChest*> activityChestsReached(const Rows<ActivityChest>& chests, int playerLevel,
                                                        int points) {
  const auto pointsNeeded = [](const ActivityChest& chest) { return *chest.condition; };
  // The player's tier is picked before points are compared, so chests of other tiers are left out
  // however many points there are.
  return tiersReached(activityChestsFor(chests, playerLevel), pointsNeeded, points);
}

const ActivityChest* firstChestPaying(const Rows<ActivityChest>& chests, int item) {
  for (const ActivityChest& chest : chests) {
    const auto pays = [item](const Reward& reward) { return reward.type == RewardType::Item && reward.id == item; };
    // One matching reward is enough, whatever its amount. The returned pointer refers to a row of
    // `chests`, so it must not outlive them.
    if (std::ranges::any_of(*chest.acqItems, pays)) return &chest;
  }
  return nullptr;
}

void checkThreeDayGoals(Rows<ThreeDayGoal>& goals, Tables& tables) {
  const Rows<ThreeDayLabel>& labels = tables.load(Config_ThreeMissLabel);
  std::map<int, std::set<int>> labelsOfDay;
  for (const ThreeDayGoal& goal : goals) {
    if (goal.day < 1 || goal.day > kThreeDayDays) {
      throw DataError(
          fmt::format("row {}: day: {} is not one of the days 1 to {} of the event", goal.id, goal.day, kThreeDayDays));
    }
    if (!labels.contains(goal.labelId)) {
      throw DataError(fmt::format("row {}: labelId: Config_ThreeMissLabel has no row {}", goal.id, goal.labelId));
    }
    // Only a label new to its day can raise the count, so further goals under a known label pass.
    // The sixth distinct label of a day throws.
    if (labelsOfDay[goal.day].insert(goal.labelId).second && labelsOfDay[goal.day].size() > kThreeDayLabelTabs) {
      throw DataError(fmt::format("row {}: labelId: day {} has goals under more than {} labels, the tabs of its screen",
                                  goal.id, goal.day, kThreeDayLabelTabs));
    }
    if (goal.type != kPlayerLevelGoal) {
      throw DataError(fmt::format("row {}: type: {} is not a kind of goal whose progress is known: {} (a player level)",
                                  goal.id, goal.type, kPlayerLevelGoal));
    }
  }
}

std::vector<const ThreeDayLabel*> threeDayTabs(const Rows<ThreeDayLabel>& labels, const Rows<ThreeDayGoal>& goals,
                                               int day) {
  // A tab is kept if at least one goal matches both the day and the label, by the same test that
  // fills the tab, so no tab shown is empty.
  return labels.where([&](const ThreeDayLabel& label) { return !threeDayGoals(goals, day, label.id).empty(); });
}

std::vector<const ThreeDayGoal*> threeDayGoals(const Rows<ThreeDayGoal>& goals, int day, int labelId) {
  return goals.where([&](const ThreeDayGoal& goal) { return goal.day == day && goal.labelId == labelId; });
}

std::vector<const CaptainGoal*> offeredCaptainGoals(const Rows<CaptainGoal>& goals, int playerLevel) {
  return tiersReached(goals, &CaptainGoal::needPlayerLv, playerLevel);
}

bool captainGoalReached(const CaptainGoal& goal, std::span<const CaptainGoalStanding> formation) {
  const auto meetsGoal = [&](const CaptainGoalStanding& captain) {
    // Each captain must meet all three values alone: one with the level and another with the rank
    // do not make up for each other.
    return captain.level >= goal.heroLv && captain.rank >= goal.heroRank && captain.skillLevel >= goal.heroSkillLv;
  };
  // `all_of` is true for an empty range, so without the first test a formation with no captains
  // would reach every goal.
  return !formation.empty() && std::ranges::all_of(formation, meetsGoal);
}

const ScoreRewardBand* scoreRewardFor(const Rows<ScoreRewardBand>& bands, int score) {
  return bandOf(bands, &ScoreRewardBand::score, &ScoreRewardBand::scoreMax, score);
}

}  // namespace keel::data
