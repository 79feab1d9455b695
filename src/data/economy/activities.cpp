/*
 * Answers questions about activity rows: when they open, who sees them, what screen they lead to,
 * which double drop falls on a weekday and which recharge cycle runs. Activity::check and
 * activityWindowAt both go through activityWindows, so the check and the lookup read the hour
 * lists in the same way. The double-drop functions build on each other, from the days of one row,
 * to the row that holds a day, to the answer for one feature. No function keeps state: the hour,
 * day and player level come in as arguments.
 */
#include "data/economy/activities.h"

#include <algorithm>

#include "data/lookups.h"

namespace keel::data {
namespace {

const Listed listed{&Config_Activity, &Config_DoubleDrop, &Config_ActivityParam, &Config_ActivityOpen,
                    &Config_ActivityOpen_quel};

constexpr int kHoursADay = 24;

// Both hour lists share the range 0 to 23, so 24 is refused and a close at midnight has to be
// written as 0. An empty list passes.
void checkHours(const std::string& field, const IntList& hours) {
  if (std::ranges::any_of(hours, [](int hour) { return hour < 0 || hour >= kHoursADay; })) {
    throw DataError(field + ": an hour lies outside 0 to 23");
  }
}

// A single lower-case letter from a to z is enough to make the name a page. The marker "-1" has
// none and so does not count as one.
bool namesPage(const Activity& activity) {
  return std::ranges::any_of(activity.uiName, [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

}  // namespace

void Activity::check() const {
  checkHours("openTime", openTime);
  checkHours("endTime", endTime);
  // An empty endTime is allowed beside any openTime; its windows then have no close, and the loop
  // below passes over them.
  if (!endTime.empty()) requireEntries("endTime", endTime.size(), openTime.size());
  for (const auto& [opens, closes] : activityWindows(*this)) {
    // The comparison runs on converted hours, so 22 to 0 passes as 22 to 24, while 22 to 2 throws.
    // A window therefore cannot run past midnight; it takes two entries, 22 to 0 and 0 to 2.
    if (closes && *closes <= opens) throw DataError("endTime: a window must close after it opens");
  }
}

std::vector<ActivityWindow> activityWindows(const Activity& activity) {
  std::vector<ActivityWindow> windows;
  for (std::size_t i = 0; i < activity.openTime.size(); ++i) {
    std::optional<int> closes;
    // The two lists are paired by index. A closing 0 becomes 24, so that it compares as later than
    // every opening hour.
    if (i < activity.endTime.size()) closes = activity.endTime[i] == 0 ? kHoursADay : activity.endTime[i];
    windows.push_back({activity.openTime[i], closes});
  }
  return windows;
}

std::optional<ActivityWindow> activityWindowAt(const Activity& activity, int hour) {
  for (const ActivityWindow& window : activityWindows(activity)) {
    // The closing hour is already outside: 12 to 14 holds 12 and 13. Without a close, 12 holds 12
    // alone. Where windows overlap, the first in the row's order is returned.
    if (window.opens <= hour && hour < window.closes.value_or(window.opens + 1)) return window;
  }
  return std::nullopt;
}

bool activityEntryShown(const Activity& activity, int playerLevel) {
  return activity.showSite != kNone && playerLevel >= *activity.playerLv;
}

bool activityTriggered(const Activity& activity, int playerLevel) { return playerLevel >= *activity.triggerLv; }

bool activityRunsOnDay(const Activity& activity, int day) {
  return day >= 1 && (activity.durationTimes == kNone || day <= activity.durationTimes);
}

std::optional<std::string> activityScreenKey(const Activity& activity) {
  // The "-1" needs its own test, since namesPage is false for it and it would otherwise be
  // returned as a screen key.
  if (activity.uiName == "-1" || namesPage(activity)) return std::nullopt;
  return activity.uiName;
}

std::optional<std::string> activityPagePath(const Activity& activity) {
  if (!namesPage(activity)) return std::nullopt;
  return "ui/activity/" + activity.uiName;
}

const TableInfo* activityDetailTable(const Activity& activity) { return findTable(activity.extConf); }

std::vector<int> doubleDropDays(const DoubleDropEntry& entry) {
  constexpr int kDaysAWeek = 7;
  std::vector<int> days;
  // Digits are taken from the right, and zeros, 8, 9 and repeats are dropped: 3103 gives 3, then
  // 1, which sort to 1 and 3. A time of zero or less gives no days.
  for (int rest = entry.time; rest > 0; rest /= 10) {
    const int day = rest % 10;
    if (day >= 1 && day <= kDaysAWeek && std::ranges::find(days, day) == days.end()) days.push_back(day);
  }
  std::ranges::sort(days);
  return days;
}

const DoubleDropEntry* doubleDropOn(const Rows<DoubleDropEntry>& rows, int weekday) {
  const DoubleDropEntry* found = nullptr;
  for (const DoubleDropEntry& entry : rows) {
    // Rows may come in any order: once a match is found, only a row with a key no higher can
    // replace it, and the rest skip the digit work.
    if (found && found->id < entry.id) continue;
    const std::vector<int> days = doubleDropDays(entry);
    if (std::ranges::find(days, weekday) != days.end()) found = &entry;
  }
  return found;
}

bool doubleDropToday(const Rows<DoubleDropEntry>& rows, int row, int weekday) {
  const DoubleDropEntry* today = doubleDropOn(rows, weekday);
  return today && today->id == row;
}

std::vector<int> doubleDropDaysOf(const Rows<DoubleDropEntry>& rows, int row) {
  constexpr int kDaysAWeek = 7;
  std::vector<int> days;
  // Each day is put to the full day rule instead of reading the row's own digits, because a lower
  // key may hold the day. With row 1 at 13 and row 2 at 36, row 2 is left with day 6 only.
  for (int day = 1; day <= kDaysAWeek; ++day) {
    if (doubleDropToday(rows, row, day)) days.push_back(day);
  }
  return days;
}

bool doubleDropRunsFor(const Rows<DoubleDropEntry>& rows, const Activity* carrier, int row, int weekday,
                       int playerLevel) {
  return doubleDropToday(rows, row, weekday) && (!carrier || activityTriggered(*carrier, playerLevel));
}

std::optional<double> activityParamValue(const Rows<ActivityParam>& params, std::string_view name) {
  const ActivityParam* found = params.first(&ActivityParam::name, name);
  if (!found) return std::nullopt;
  return *found->data;
}

std::vector<const ActivityCycle*> activityCycles(const Rows<ActivityCycle>& schedule, ActivityCycleKind kind) {
  return orderedBy(schedule.where(&ActivityCycle::actType, kind), &ActivityCycle::version);
}

const ActivityCycle* runningCycle(const Rows<ActivityCycle>& edition, const Rows<ActivityCycle>& standard,
                                  ActivityCycleKind kind) {
  for (const auto* schedule : {&edition, &standard}) {
    // The schedules are not merged: one edition row of the kind hides all default rows of that
    // kind, even those with a lower version.
    if (const auto cycles = activityCycles(*schedule, kind); !cycles.empty()) return cycles.front();
  }
  return nullptr;
}

std::string cycleLengthText(const ActivityCycle& cycle) { return std::to_string(cycle.continueDay) + "일간"; }

const std::vector<OnlineTier>& onlineTiers() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const std::vector<OnlineTier> tiers = {
      {10, {{RewardType::Silver, 1, 10000}}},
      {30, {{RewardType::Item, 30000, 1}}},
      {60, {{RewardType::Gold, 1, 20}, {RewardType::Item, 30000, 1}}},
  };
  return tiers;
}

}  // namespace keel::data
