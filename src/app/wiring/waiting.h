#pragma once

// What waits to be claimed in the events that the activity centre lists, by the same rules that their own screens
// claim by: the red dots of the centre's entries.

namespace keel::app {

class Preview;

/// A login day reached and not claimed, on the login page.
bool loginRewardWaits(Preview& preview);
/// The same, in the closed-test gift.
bool closedTestGiftWaits(Preview& preview);
/// A tier of the daily recharge that today's recharge has reached and that is not claimed.
bool dailyRechargeWaits(Preview& preview);
/// The luxury sign-in's gift of the next count of days, once the days counted reach it.
bool luxuryGiftWaits(Preview& preview);
/// The bread supply within its time, not yet claimed.
bool breadSupplyWaits(Preview& preview);
/// The captain goals' stage on show, reached and not claimed.
bool captainGoalWaits(Preview& preview);
/// A three-day goal of any day reached and not claimed.
bool threeDayGoalsWait(Preview& preview);
/// Today signable on the sign-in's board, or a gift of its count of days reached and not claimed.
bool signInWaits(Preview& preview);
/// A count reward of the treasure house that the explores have reached and that is not claimed.
bool treasureHouseStepWaits(Preview& preview);
/// A login day of the running adventure book reached and not claimed, once the book's level is reached.
bool adventureLoginWaits(Preview& preview);
/// A chest of the archery contest that the score has reached and that is still to be opened.
bool archeryChestWaits(Preview& preview);
/// The dew of the queen's treasury's cleared stages, waiting to be claimed.
bool treasuryDewWaits(Preview& preview);
/// The first recharge's package, once it is open and the player has recharged, until it is claimed.
bool firstRechargeGiftWaits(Preview& preview);
/// A level of a bought fund that the player has reached and not claimed.
bool fundLevelWaits(Preview& preview);

}  // namespace keel::app
