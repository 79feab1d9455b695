#pragma once

// Quests, goals and what they pay. The server keeps each player's progress and claims.

#include <set>
#include <span>

#include "data/lookups.h"
#include "data/reward.h"
#include "data/table.h"

namespace keel::data {

/// The columns that every kind of quest has.
struct QuestGoal {
  int id;
  std::string name;
  int type;           ///< The kind of goal; each table has its own codes.
  IntText condition;  ///< The count or level to reach.
  int needPlayerLv;
  int needMissionId;  ///< The quest of the same table that must be completed first; -1 for none.
  std::string scene;  ///< The key of the screen that the go-to button opens.
  std::string icon;   ///< "-1" for none.
  RewardSpec acqItems;
};

/// `completed` holds the ids of the player's completed quests of the same table. A completed quest is not offered
/// again, so a chain offers one quest at a time.
bool questOffered(const QuestGoal& quest, int playerLevel, const std::set<int>& completed);
bool questComplete(const QuestGoal& quest, std::int64_t progress);
/// The word art of a quest's kind on its type label, named after its title strip's picture: "mission_<kind><N>.png"
/// wears "artText_<kind>.png" ("mission_richang1.png", the daily quests', "artText_richang.png"). A quest with no
/// picture of that pattern wears the main line's word, "artText_zhuxian.png".
std::string questTypeLabel(const QuestGoal& quest);
/// Whether a story quest stands on the main line or on a side line, which its type label tells: a quest that wears the
/// main line's word is the main line's, whatever table lists it; any other kind is a side quest.
bool onMainLine(const QuestGoal& quest);

/// A quest of the quest screen. In the achievements and the main line, `type` 1 is an admiral level.
struct Quest : QuestGoal {
  std::string desc;
  int times;
  int sortIndex;  ///< Its place in the list, the smallest first.
  int acqPlayerExp;
};
KEEL_FIELDS(Quest, id, name, desc, type, condition, times, needPlayerLv, needMissionId, scene, icon, sortIndex,
            acqItems, acqPlayerExp);

inline constexpr Table<Quest> Config_Achieve{"Config_Achieve", &Quest::id};
/// The main line.
inline constexpr Table<Quest> Config_MeanMission{"Config_MeanMission", &Quest::id};

/// A daily or story quest. `type` counts 1 recruits, 2 captain level-ups, 4 arena fights, 5 pirate hunts, 20 spars.
struct DailyOrStoryQuest : Quest {
  int activeValue;                ///< The activity points it pays.
  int dayReset;                   ///< 1 if it starts again with every game day.
  int missiontype;                ///< Its class; 0 for a daily quest.
  int guideId;                    ///< The tutorial step linked to it; -1 for none.
  int zhangjie;                   ///< Its story chapter; 0 for a daily quest.
  std::string zhangjiemingcheng;  ///< The chapter's name; "-1" for none.
  std::string zhangjiejiangli;    ///< The chapter's reward; "-1" for none.
  std::string zhidingchuanzhang;  ///< The captain it names; "-1" for none.
  std::string laowanjia;          ///< A setting for veteran players; "-1" for none.
  std::vector<int> heroreward;    ///< The captains it pays; {-1} for none.
};
KEEL_FIELDS(DailyOrStoryQuest, id, name, desc, type, condition, times, needPlayerLv, needMissionId, scene, icon,
            sortIndex, acqItems, acqPlayerExp, activeValue, dayReset, missiontype, guideId, zhangjie, zhangjiemingcheng,
            zhangjiejiangli, zhidingchuanzhang, laowanjia, heroreward);

inline constexpr Table<DailyOrStoryQuest> Config_Mission{"Config_Mission", &DailyOrStoryQuest::id};

/// The quests on offer, in list order.
template <std::derived_from<Quest> Row>
std::vector<const Row*> offeredQuests(const Rows<Row>& quests, int playerLevel, const std::set<int>& completed) {
  const auto offered = quests.where([&](const Row& quest) { return questOffered(quest, playerLevel, completed); });
  return orderedBy(offered, &Row::sortIndex);
}

/// The activity points that the day's completed quests have paid.
int activityPointsEarned(const Rows<DailyOrStoryQuest>& quests, const std::set<int>& completedToday);
/// The quests that stay completed when a new game day starts.
std::set<int> completedAfterDailyReset(const Rows<DailyOrStoryQuest>& quests, std::set<int> completed);

/// A chest that the day's activity points open.
struct ActivityChest {
  int id;
  IntText condition;      ///< The points needed.
  int rewardDemandLevel;  ///< The lowest player level of its tier.
  RewardSpec acqItems;
};
KEEL_FIELDS(ActivityChest, id, condition, rewardDemandLevel, acqItems);

/// The chests of a tier: the boxes along the quest page's bar.
inline constexpr std::size_t kActivityChests = 5;

/// Refuses a tier of more chests than the bar has boxes for, naming the first chest past them: it would open and pay
/// unseen, and the bar would be measured against it.
void checkActivityChestTiers(Rows<ActivityChest>& chests, Tables&);
inline constexpr Table<ActivityChest> Config_Liveness{"Config_Liveness", &ActivityChest::id, checkActivityChestTiers};

/// The five chests of a player's tier.
std::vector<const ActivityChest*> activityChestsFor(const Rows<ActivityChest>& chests, int playerLevel);
std::vector<const ActivityChest*> activityChestsReached(const Rows<ActivityChest>& chests, int playerLevel, int points);
/// The first chest, by key, that pays an item. The daily quests, whose points open the chests, are where an item that
/// a chest pays is found, so a plus beside such an item leads there; null where no chest pays it.
const ActivityChest* firstChestPaying(const Rows<ActivityChest>& chests, int item);

/// A goal of a new player's first three days. `name` is its text, and `type` 1 a player level.
struct ThreeDayGoal : QuestGoal {
  int day;
  int labelId;  ///< Its tab, a key of Config_ThreeMissLabel.
};
KEEL_FIELDS(ThreeDayGoal, id, day, labelId, name, type, condition, needMissionId, needPlayerLv, icon, scene, acqItems);

/// The days of the event, each a tab of the goals' screen.
inline constexpr int kThreeDayDays = 3;
/// The label tabs of the goals' screen, which show the labels of the day chosen.
inline constexpr int kThreeDayLabelTabs = 5;
/// The one kind of goal whose progress is known: a player level.
inline constexpr int kPlayerLevelGoal = 1;

/// Refuses a goal that the screen cannot show as it stands, naming the row and the field: a `day` past the day tabs,
/// a `labelId` that names no row of Config_ThreeMissLabel, a day whose goals stand under more labels than there are
/// tabs, or a `type` other than a player level, whose progress would read 0.
void checkThreeDayGoals(Rows<ThreeDayGoal>& goals, Tables& tables);
inline constexpr Table<ThreeDayGoal> Config_ThreeMission{"Config_ThreeMission", &ThreeDayGoal::id, checkThreeDayGoals};

struct ThreeDayLabel {
  int id;
  std::string name;
};
KEEL_FIELDS(ThreeDayLabel, id, name);

inline constexpr Table<ThreeDayLabel> Config_ThreeMissLabel{"Config_ThreeMissLabel", &ThreeDayLabel::id};

/// The tabs under which a day has goals.
std::vector<const ThreeDayLabel*> threeDayTabs(const Rows<ThreeDayLabel>& labels, const Rows<ThreeDayGoal>& goals,
                                               int day);
std::vector<const ThreeDayGoal*> threeDayGoals(const Rows<ThreeDayGoal>& goals, int day, int labelId);

/// A stage of growth for the captains of the formation.
struct CaptainGoal {
  int id;
  int heroLv;
  int heroRank;
  int heroSkillLv;
  int needPlayerLv;
  RewardSpec rewards;
};
KEEL_FIELDS(CaptainGoal, id, heroLv, heroRank, heroSkillLv, needPlayerLv, rewards);

inline constexpr Table<CaptainGoal> Config_HeroPowerMission{"Config_HeroPowerMission", &CaptainGoal::id};

/// How far a captain has come in what the goals ask.
struct CaptainGoalStanding {
  int level;
  int rank;
  int skillLevel;
};

std::vector<const CaptainGoal*> offeredCaptainGoals(const Rows<CaptainGoal>& goals, int playerLevel);
/// Whether the formation has captains and each of them meets all three values.
bool captainGoalReached(const CaptainGoal& goal, std::span<const CaptainGoalStanding> formation);

/// A band of scores, both ends included.
struct ScoreRewardBand {
  int id;
  int score;
  int scoreMax;
  RewardSpec rewards;
};
KEEL_FIELDS(ScoreRewardBand, id, score, scoreMax, rewards);

inline constexpr Table<ScoreRewardBand> Config_ScorePoints{"Config_ScorePoints", &ScoreRewardBand::id};

const ScoreRewardBand* scoreRewardFor(const Rows<ScoreRewardBand>& bands, int score);

}  // namespace keel::data
