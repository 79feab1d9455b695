/*
 * Answers questions about timed events from their tables and from counts and clocks that the
 * caller supplies. Goal events and treasure island days each have a check that throws on bad rows,
 * and the step functions lean on the goal event's check to index rewards by threshold. Treasure
 * boxes are put in order first, then opened by spending the online time on them. The weekly
 * openings work on plain seconds counted from Monday's midnight.
 */
#include "data/economy/timed_events.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "data/bands.h"
#include "data/lookups.h"

namespace keel::data {
namespace {

const Listed listed{&Config_FunctionalActivities, &Config_GodsTreasure, &Config_ChristmasExchange, &Config_Xunyou,
                    &Config_SpelEffect,           &Config_clientDisplay};

}  // namespace

void GoalEvent::check() const {
  // Equal neighbours pass, as the order need not be strict.
  if (!std::ranges::is_sorted(times)) throw DataError("times: the thresholds must ascend");
  // `goalEventSteps` reads one list for each threshold, so a shorter reward would leave it without
  // a list to read.
  if (reward.size() < times.size()) throw DataError("reward: must hold a list for each threshold of times");
  // A list past the one beyond the last threshold is shown nowhere and paid by nothing.
  if (reward.size() > times.size() + 1) {
    throw DataError(fmt::format("reward: {} lists, past the {} thresholds of times and one beyond them", reward.size(),
                                times.size()));
  }
}

std::vector<const GoalEvent*> goalEventsOfKind(const Rows<GoalEvent>& events, int target) {
  return events.where(&GoalEvent::target, target);
}

bool goalEventOpen(const GoalEvent& event, int playerLevel, std::int64_t secondsSinceStart) {
  // The end is exclusive: with a limit of 3600 the event is open at second 3599 and closed at
  // 3600. A negative time means that it has not started.
  return playerLevel >= event.level && secondsSinceStart >= 0 && secondsSinceStart < event.timeLimit;
}

std::vector<ThresholdReward> goalEventSteps(const GoalEvent& event) {
  std::vector<ThresholdReward> steps;
  // Runs over the thresholds, not the lists, which leaves out an extra list beyond the last
  // threshold.
  for (std::size_t i = 0; i < event.times.size(); ++i) steps.push_back({event.times[i], event.reward->at(i)});
  return steps;
}

std::vector<ThresholdReward> goalEventStepsReached(const GoalEvent& event, int count) {
  auto steps = goalEventSteps(event);
  std::erase_if(steps, [&](const ThresholdReward& step) { return step.threshold > count; });
  return steps;
}

void checkTreasureIslandDays(Rows<TreasureIslandBox>& boxes, Tables&) {
  std::map<int, std::size_t> onDay;
  for (const TreasureIslandBox& box : boxes) {
    // Counts the box before comparing, so the seventh box of a day is the one named in the error.
    if (++onDay[box.day] > kTreasureIslandBoxes) {
      throw DataError(fmt::format("row {}: day: day {} has more than {} boxes, the places of the island's map",
                                  boxes.keyOf(box), box.day, kTreasureIslandBoxes));
    }
  }
}

int treasureIslandDay(const Rows<TreasureIslandBox>& boxes, int loginDay) {
  int last = 0;
  for (const TreasureIslandBox& box : boxes) last = std::max(last, box.day);
  // With no positive day in the table there is nothing to cap at, and the login day passes
  // through.
  return last > 0 ? std::min(loginDay, last) : loginDay;
}

std::vector<const TreasureIslandBox*> treasureIslandBoxes(const Rows<TreasureIslandBox>& boxes, int day) {
  // The order matters to `treasureIslandBoxesOpened`, which spends the online time from box to
  // box.
  return orderedBy(boxes.where(&TreasureIslandBox::day, day), &TreasureIslandBox::lv);
}

std::vector<const TreasureIslandBox*> treasureIslandBoxesOpened(const Rows<TreasureIslandBox>& boxes, int day,
                                                                int secondsOnline) {
  std::vector<const TreasureIslandBox*> opened;
  for (const TreasureIslandBox* box : treasureIslandBoxes(boxes, day)) {
    // A box still waiting holds back those after it, even ones with a shorter wait, so the loop
    // ends here instead of skipping on.
    if (secondsOnline < box->onlineTime) break;
    // Each wait counts from the previous opening: with waits of 60, 120 and 300 and 200 seconds
    // online, two boxes open and the 20 seconds left fall short of the third.
    secondsOnline -= box->onlineTime;
    opened.push_back(box);
  }
  return opened;
}

bool holidayOfferSoldOut(const HolidayExchangeOffer& offer, int timesTaken) { return timesTaken >= offer.times; }

bool canTakeHolidayOffer(const HolidayExchangeOffer& offer, std::int64_t tokensHeld, int timesTaken) {
  return tokensHeld >= *offer.neednum && !holidayOfferSoldOut(offer, timesTaken);
}

std::vector<const WanderingMerchant*> wanderingMerchantsFor(const Rows<WanderingMerchant>& merchants, int playerLevel) {
  return tiersReached(merchants, &WanderingMerchant::needLv, playerLevel);
}

const SeasonDisplay* seasonDisplayOf(const Rows<SeasonDisplay>& displays, int season) {
  return displays.first(&SeasonDisplay::comSeason, season);
}

std::string openingSchedule(const WeeklyOpening& opening) {
  static constexpr const char* kDayNames[] = {"월", "화", "수", "목", "금", "토", "일"};
  std::string days;
  for (const int day : opening.days) {
    if (day < 1 || day > 7) continue;
    // Days are numbered from 1 and the names from 0. The separator goes before each name but the
    // first, so skipped days leave no stray comma.
    days += (days.empty() ? "" : ", ") + std::string(kDayNames[day - 1]);
  }
  // The hour stays on the 24-hour clock beside the morning or afternoon word, so 19 is written as
  // 19.
  return fmt::format("매주 {} {} {}시 오픈", days, opening.hour < 12 ? "오전" : "오후", opening.hour);
}

std::string openingLength(const WeeklyOpening& opening) {
  return fmt::format("매번 이벤트는 {}분 지속됩니다.", opening.minutes);
}

std::optional<std::int64_t> secondsToOpeningTurn(const WeeklyOpening& opening, int dayOfWeek,
                                                 std::int64_t secondOfDay) {
  constexpr std::int64_t kDay = 24 * 3600;
  constexpr std::int64_t kWeek = 7 * kDay;
  // Out-of-range input is held to the nearest day and second, which keeps `now` within one week,
  // from 0 to 604799.
  const std::int64_t now =
      (std::clamp(dayOfWeek, 1, 7) - 1) * kDay + std::clamp<std::int64_t>(secondOfDay, 0, kDay - 1);
  std::optional<std::int64_t> nearest;
  for (const int day : opening.days) {
    if (day < 1 || day > 7) continue;
    const std::int64_t start = (day - 1) * kDay + std::int64_t{opening.hour} * 3600;
    const std::int64_t end = start + std::int64_t{opening.minutes} * 60;
    // Returns at once, because an opening under way takes precedence over any wait already found.
    // The end is exclusive, so this result is at least 1.
    if (now >= start && now < end) return end - now;
    // In C++ a remainder keeps the sign of a negative dividend, so a week is added and the
    // remainder taken again. From Friday 21:00 to Monday 19:00, start - now is -352800, which
    // becomes 252000 seconds, or 70 hours.
    const std::int64_t wait = ((start - now) % kWeek + kWeek) % kWeek;
    if (!nearest || wait < *nearest) nearest = wait;
  }
  // Still empty if the opening lists no day from 1 to 7.
  return nearest;
}

}  // namespace keel::data
