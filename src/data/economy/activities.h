#pragma once

// Which activities exist and when they run. Whether one is running, and all progress in it, is the server's.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/encoded.h"
#include "data/reward.h"
#include "data/table.h"

namespace keel::data {

struct Activity {
  int id;
  std::string name;
  std::string Desc;
  int type;                ///< 1 treasure island, 2 hour-window mini-game, 3 double drop, 4 first recharge.
  int timeType;            ///< How the duration is counted.
  int durationTimes;       ///< The days it lasts; -1 for no limit.
  IntList openTime;        ///< The hours at which its windows open; "-1" for none.
  IntList endTime;         ///< The hours at which they close, 0 being midnight; "-1" for no listed end.
  IntText playerLv;        ///< The level from which its entry is shown.
  IntText triggerLv;       ///< The level at which it is triggered for the player.
  int showSite;            ///< Which entry place shows it; -1 for none.
  int showTimeOnBtn;       ///< 1 shows the remaining time on the entry button.
  std::string uiName;      ///< A key of Config_UI, or the name of a page layout; "-1" for none.
  std::string referLogic;  ///< The key of the logic that drives it; "-1" for none.
  std::string extConf;     ///< The name of the table with its detail rows; "-1" for none.
  std::string pic;         ///< The entry's picture; "-1" for none.
  std::string sendMsg;     ///< "-1" in every row known.

  void check() const;
};
KEEL_FIELDS(Activity, id, name, Desc, type, timeType, durationTimes, openTime, endTime, playerLv, triggerLv, showSite,
            showTimeOnBtn, uiName, referLogic, extConf, pic, sendMsg);

inline constexpr Table<Activity> Config_Activity{"Config_Activity", &Activity::id};

/// The hours of a day in which an activity can be played.
struct ActivityWindow {
  int opens;
  std::optional<int> closes;  ///< Up to 24; none where the hour only starts a run.

  bool operator==(const ActivityWindow&) const = default;
};

std::vector<ActivityWindow> activityWindows(const Activity& activity);
/// The window that is open in an hour of the day. A run without a listed end can be joined within its own hour.
std::optional<ActivityWindow> activityWindowAt(const Activity& activity, int hour);

bool activityEntryShown(const Activity& activity, int playerLevel);
bool activityTriggered(const Activity& activity, int playerLevel);
/// Whether it still runs on its n-th day, counted from 1.
bool activityRunsOnDay(const Activity& activity, int day);

/// The key of Config_UI that the entry opens, if `uiName` is one: keys have no lower-case letters.
std::optional<std::string> activityScreenKey(const Activity& activity);
/// Otherwise the path of its page in the activity centre, if it has one: "ui/activity/ActivityOnepiece".
std::optional<std::string> activityPagePath(const Activity& activity);
/// The table that `extConf` names, or null.
const TableInfo* activityDetailTable(const Activity& activity);

/// A feature whose rewards can be doubled. Config_GameData.doubleDrop, not the name, ties a feature to its row.
struct DoubleDropEntry {
  int id;
  std::string name;
  std::string pic;  ///< A frame's name without its ".png".
  int time;         ///< A number of each entry; the tables give it no unit.
};
KEEL_FIELDS(DoubleDropEntry, id, name, pic, time);

inline constexpr Table<DoubleDropEntry> Config_DoubleDrop{"Config_DoubleDrop", &DoubleDropEntry::id};
/// The days of the week on which a feature's rewards are doubled, from 1 for Monday to 7 for Sunday: the digits of its
/// `time`, in ascending order, so that 31 is Monday and Wednesday. A digit outside 1 to 7 names no day.
std::vector<int> doubleDropDays(const DoubleDropEntry& entry);
/// The double drop of a day of the week: of the rows whose days hold it, the first by key; null on a day with none.
const DoubleDropEntry* doubleDropOn(const Rows<DoubleDropEntry>& rows, int weekday);
/// Whether a feature's double drop (its row, as Config_GameData.doubleDrop names it) is today's, by the same day rule:
/// while it is, the reward icons of the feature's stages bear the double-drop mark.
bool doubleDropToday(const Rows<DoubleDropEntry>& rows, int row, int weekday);
/// The days of the week on which a feature's double drop is today's, by that same rule: the days of its `time` that no
/// row of a lower key holds too. What the feature's rules and the double-drop notice say of its days.
std::vector<int> doubleDropDaysOf(const Rows<DoubleDropEntry>& rows, int row);
/// Whether a feature's double drop runs for a player today: it is today's, and the double-drop activity that carries
/// it (`carrier`, the Config_Activity row of Config_GameData.doubleDrop.activityId) is triggered at the player's level,
/// as the event is one of that activity's. Where the tables hold no such activity, the day alone decides.
bool doubleDropRunsFor(const Rows<DoubleDropEntry>& rows, const Activity* carrier, int row, int weekday,
                       int playerLevel);

/// A tuning number of the gold rain ("heaven_...") or of the eating game ("eat_...").
struct ActivityParam {
  int id;
  std::string name;
  NumberText data;
  std::string desc;  ///< A note for the designers; players never see it.
};
KEEL_FIELDS(ActivityParam, id, name, data, desc);

inline constexpr Table<ActivityParam> Config_ActivityParam{"Config_ActivityParam", &ActivityParam::id};

/// The value of the parameter with exactly that name.
std::optional<double> activityParamValue(const Rows<ActivityParam>& params, std::string_view name);

enum class ActivityCycleKind : int {
  AccumulatedRecharge = 32,
  AccumulatedSpending = 33,
  DailyRecharge = 39,
  RechargeBenefit = 40
};
constexpr std::array<ActivityCycleKind, 4> membersOf(ActivityCycleKind) {
  return {ActivityCycleKind::AccumulatedRecharge, ActivityCycleKind::AccumulatedSpending,
          ActivityCycleKind::DailyRecharge, ActivityCycleKind::RechargeBenefit};
}

/// One cycle of a recharge activity. The server sets when it starts.
struct ActivityCycle {
  int id;
  std::string actName;
  ActivityCycleKind actType;
  int continueDay;         ///< The days it lasts.
  int openOrCostDay;       ///< 0 for the recharge kinds, 3 for the spending kind.
  int isCheck;             ///< 0 in the default schedule, 1 in the edition's.
  IntText newActivity2Id;  ///< The key of its content in Config_newActivity2.
  int version;             ///< Its number within its kind, from 1.
};
KEEL_FIELDS(ActivityCycle, id, actName, actType, continueDay, openOrCostDay, isCheck, newActivity2Id, version);

/// The default schedule.
inline constexpr Table<ActivityCycle> Config_ActivityOpen{"Config_ActivityOpen", &ActivityCycle::id};
/// The schedule of an edition that has its own.
inline constexpr Table<ActivityCycle> Config_ActivityOpen_quel{"Config_ActivityOpen_quel", &ActivityCycle::id};

/// The cycles of one kind in the order in which they run.
std::vector<const ActivityCycle*> activityCycles(const Rows<ActivityCycle>& schedule, ActivityCycleKind kind);
/// The cycle of a kind that runs: the first of the edition's schedule, or, where that has none of the kind, the first
/// of the default schedule; null where neither has one.
const ActivityCycle* runningCycle(const Rows<ActivityCycle>& edition, const Rows<ActivityCycle>& standard,
                                  ActivityCycleKind kind);
/// How long a cycle runs, as its screen shows it: "3일간". When it began is the server's.
std::string cycleLengthText(const ActivityCycle& cycle);

/// A tier of the online-time rewards: the minutes online in a day that reach it, and what it pays once that day.
struct OnlineTier {
  int minutes;
  std::vector<Reward> rewards;
};

/// The tiers of the online-time rewards, fewest minutes first. No table holds them: a tenth of an hour pays silver,
/// half an hour a recruitment ticket, an hour gold and a second ticket.
const std::vector<OnlineTier>& onlineTiers();

}  // namespace keel::data
