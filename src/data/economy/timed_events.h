#pragma once

// The content of timed events. Whether one runs, the player's counts and clocks, and every claim are the server's.

#include <optional>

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

inline constexpr Table<TreasureIslandBox> Config_GodsTreasure{"Config_GodsTreasure", &TreasureIslandBox::id};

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
