#include "data/economy/timed_events.h"

#include "data/bands.h"
#include "data/lookups.h"

namespace keel::data {
namespace {

const Listed listed{&Config_FunctionalActivities, &Config_GodsTreasure, &Config_ChristmasExchange, &Config_Xunyou,
                    &Config_SpelEffect,           &Config_clientDisplay};

}  // namespace

void GoalEvent::check() const {
  if (!std::ranges::is_sorted(times)) throw DataError("times: the thresholds must ascend");
  if (reward.size() < times.size()) throw DataError("reward: must hold a list for each threshold of times");
}

std::vector<const GoalEvent*> goalEventsOfKind(const Rows<GoalEvent>& events, int target) {
  return events.where(&GoalEvent::target, target);
}

bool goalEventOpen(const GoalEvent& event, int playerLevel, std::int64_t secondsSinceStart) {
  return playerLevel >= event.level && secondsSinceStart >= 0 && secondsSinceStart < event.timeLimit;
}

std::vector<ThresholdReward> goalEventSteps(const GoalEvent& event) {
  std::vector<ThresholdReward> steps;
  for (std::size_t i = 0; i < event.times.size(); ++i) steps.push_back({event.times[i], event.reward->at(i)});
  return steps;
}

std::vector<ThresholdReward> goalEventStepsReached(const GoalEvent& event, int count) {
  auto steps = goalEventSteps(event);
  std::erase_if(steps, [&](const ThresholdReward& step) { return step.threshold > count; });
  return steps;
}

std::vector<const TreasureIslandBox*> treasureIslandBoxes(const Rows<TreasureIslandBox>& boxes, int day) {
  return orderedBy(boxes.where(&TreasureIslandBox::day, day), &TreasureIslandBox::lv);
}

std::vector<const TreasureIslandBox*> treasureIslandBoxesOpened(const Rows<TreasureIslandBox>& boxes, int day,
                                                                int secondsOnline) {
  std::vector<const TreasureIslandBox*> opened;
  for (const TreasureIslandBox* box : treasureIslandBoxes(boxes, day)) {
    if (secondsOnline < box->onlineTime) break;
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

}  // namespace keel::data
