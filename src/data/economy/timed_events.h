#pragma once

// The content of timed events. Whether one runs, the player's counts and clocks, and every claim are the server's.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/reward.h"
#include "data/table.h"

namespace keel::data {

/// An event that starts when the player reaches a level, and pays at each of its count thresholds.
struct GoalEvent {
  int id;
  std::string name;
  std::string desc;
  std::string pic;  ///< A frame's name without its ".png".
  int target;       ///< The kind of goal, 1 to 4.
  int level;
  int timeLimit;       ///< The seconds it stays open.
  IntList times;       ///< The thresholds, ascending.
  RewardSteps reward;  ///< A list for each threshold; one beyond the last threshold pays nothing.
  std::string uiName;  ///< A key of Config_UI.

  void check() const;
};
KEEL_FIELDS(GoalEvent, id, name, desc, pic, target, level, timeLimit, times, reward, uiName);

inline constexpr Table<GoalEvent> Config_FunctionalActivities{"Config_FunctionalActivities", &GoalEvent::id};

std::vector<const GoalEvent*> goalEventsOfKind(const Rows<GoalEvent>& events, int target);
bool goalEventOpen(const GoalEvent& event, int playerLevel, std::int64_t secondsSinceStart);
/// Each threshold with its rewards.
std::vector<ThresholdReward> goalEventSteps(const GoalEvent& event);
std::vector<ThresholdReward> goalEventStepsReached(const GoalEvent& event, int count);

/// An online-time box of the three-day treasure island.
struct TreasureIslandBox {
  int id;
  int day;
  int lv;          ///< Its number, running on across the days.
  int onlineTime;  ///< The seconds online that it waits after the day's previous box.
  RewardSpec rewards;
  int boxId;
};
KEEL_FIELDS(TreasureIslandBox, id, day, lv, onlineTime, rewards, boxId);

/// The boxes that the island's map has places for on a day.
inline constexpr std::size_t kTreasureIslandBoxes = 6;

/// Refuses a day of more boxes than the map has places for, naming the first box past them: its boxes past the places
/// would open and pay unseen.
void checkTreasureIslandDays(Rows<TreasureIslandBox>& boxes, Tables&);
inline constexpr Table<TreasureIslandBox> Config_GodsTreasure{"Config_GodsTreasure", &TreasureIslandBox::id,
                                                              checkTreasureIslandDays};

/// The day of the island that a login day shows: that day while the island lasts, and its last day once its days are
/// over, whose boxes stay as they were left.
int treasureIslandDay(const Rows<TreasureIslandBox>& boxes, int loginDay);
/// The boxes of a day in the order in which they open.
std::vector<const TreasureIslandBox*> treasureIslandBoxes(const Rows<TreasureIslandBox>& boxes, int day);
/// Those that the day's online time has opened. A wait starts when the box before it opens, claimed or not.
std::vector<const TreasureIslandBox*> treasureIslandBoxesOpened(const Rows<TreasureIslandBox>& boxes, int day,
                                                                int secondsOnline);

struct HolidayExchangeOffer {
  int id;
  IntText neednum;  ///< The price in the event's tokens.
  RewardSpec rewards;
  int times;  ///< How often it can be taken in its period.
  int period;
};
KEEL_FIELDS(HolidayExchangeOffer, id, neednum, rewards, times, period);

inline constexpr Table<HolidayExchangeOffer> Config_ChristmasExchange{"Config_ChristmasExchange",
                                                                      &HolidayExchangeOffer::id};

bool holidayOfferSoldOut(const HolidayExchangeOffer& offer, int timesTaken);
bool canTakeHolidayOffer(const HolidayExchangeOffer& offer, std::int64_t tokensHeld, int timesTaken);

/// When a timed game event opens: on some days of the week, at an hour, for some minutes each time.
struct WeeklyOpening {
  std::vector<int> days;  ///< Days of the week, from 1 for Monday, ascending.
  int hour;               ///< The hour of the day at which each opening starts.
  int minutes;            ///< How long each opening lasts.
};

/// No table holds weekly openings, so the events' are set here: the hero contest opens on Monday, Wednesday and Friday
/// at 19:00, and the drinking contest on Tuesday, Thursday and Saturday at 20:00, each for an hour.
inline const WeeklyOpening kHeroContestOpening{{1, 3, 5}, 19, 60};
inline const WeeklyOpening kDrinkingContestOpening{{2, 4, 6}, 20, 60};

/// The schedule as its card gives it: "매주 월, 수, 금 오후 19시 오픈".
std::string openingSchedule(const WeeklyOpening& opening);
/// "매번 이벤트는 60분 지속됩니다."
std::string openingLength(const WeeklyOpening& opening);
/// The seconds from a moment of the week (its day from 1 for Monday, and the second of that day) to the end of the
/// opening under way, or, outside every opening, to the start of the next. None for an opening on no day.
std::optional<std::int64_t> secondsToOpeningTurn(const WeeklyOpening& opening, int dayOfWeek, std::int64_t secondOfDay);

/// A merchant who appears on the world map.
struct WanderingMerchant {
  int id;
  std::string name;
  int needLv;
  int time;  ///< The minutes he stays.
};
KEEL_FIELDS(WanderingMerchant, id, name, needLv, time);

inline constexpr Table<WanderingMerchant> Config_Xunyou{"Config_Xunyou", &WanderingMerchant::id};

/// The merchants who can come to a player of a level.
std::vector<const WanderingMerchant*> wanderingMerchantsFor(const Rows<WanderingMerchant>& merchants, int playerLevel);

/// A timed effect on the player, shown as a badge with its remaining time.
struct TimedSpecialEffect {
  int id;
  std::string icon;
  std::string name;
  int type;
};
KEEL_FIELDS(TimedSpecialEffect, id, icon, name, type);

inline constexpr Table<TimedSpecialEffect> Config_SpelEffect{"Config_SpelEffect", &TimedSpecialEffect::id};

/// The rewards that a season of the drill advertises.
struct SeasonDisplay {
  int id;
  int comSeason;
  RewardSpec clientDisplay;  ///< Only names what to show; its counts are not amounts paid.
};
KEEL_FIELDS(SeasonDisplay, id, comSeason, clientDisplay);

inline constexpr Table<SeasonDisplay> Config_clientDisplay{"Config_clientDisplay", &SeasonDisplay::id};

const SeasonDisplay* seasonDisplayOf(const Rows<SeasonDisplay>& displays, int season);

}  // namespace keel::data
