#pragma once

// The one sample state that every screen of the preview reads: the sample player, what it holds, and what it has
// claimed, signed, bought and used today. Each number is said once, here. An action whose effect a screen shows
// changes it for the rest of the run, so that a screen opened again shows the new state.
//
// What only the game's server knows (draws, bouts, other players, running timers) is not here.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace keel::app {

struct Sample {
  /// The player's own standing.
  struct Player {
    int level = 10;
    /// The experience gained in the level.
    int levelExp = 300;
    /// The world level of the player's server, ahead of the player's own.
    int worldLevel = 18;
    /// The VIP experience: the gold that the player has recharged in all.
    std::int64_t vipExp = 1200;
    // What the status bar shows, and what purchases spend. The gold buys the market's cheaper offers, not its dearest.
    std::int64_t gold = 20000;
    std::int64_t silver = 500000;
    std::int64_t food = 20000;
  } player;

  /// What the player holds, by the key of its row: items and fragments of Config_Item. A key not listed is not held.
  /// Some of each of the bag's categories: rope that sells, fragments short of a star, tickets, coins, two daggers, a
  /// gem and a mount; and the fragments that pay for two of the adventure log's first exchange.
  std::map<int, std::int64_t> items = {
      {10001, 120}, {10002, 35}, {21001, 15}, {81001, 10}, {30000, 5}, {30002, 20}, {30006, 300},
      {50011, 1},   {50012, 1},  {95001, 12}, {90001, 1},  {22009, 4}, {22017, 4},
  };

  /// The player's guild.
  struct Guild {
    int level = 1;
    /// The six members that its member list shows.
    int members = 6;
    /// Half the fund that the next level takes.
    std::int64_t fund = 800000;
  } guild;

  /// What the player has bought and made in the recruitment's offers.
  struct Recruitment {
    /// Of the famous captain on offer: none yet, so that all of its quantity is left.
    int famousCaptainsBought = 0;
    int meritPurchasesToday = 0;
    /// The exchanges of the adventure log made so far, by their key.
    std::map<int, int> exchangesMade;
  } recruitment;

  /// What the player has reached, signed and claimed in the events, the quests and the season.
  struct Events {
    /// The steps whose rewards are claimed, each by the table that lists it and its key there.
    std::set<std::pair<std::string, int>> claimed;
    /// The days logged in since the login events began: three, so that days both reached and ahead show.
    int loginDays = 3;
    /// The days of this month signed in before today; today's sign-in is still to do.
    int signedDays = 4;
    bool signedToday = false;
    /// The minutes online today: past the first tiers of the online rewards, short of the later ones.
    int onlineMinutes = 35;
    /// The gold recharged today: past the first two daily recharge tiers, short of the third and of the day's pack.
    std::int64_t rechargedToday = 200;
    /// The days of the luxury sign-in counted before today; a day counts only with a recharge, as today's does.
    int luxuryDays = 2;
    /// The time of day stands within the first bread supply, which can be claimed.
    bool breadSupplyTime = true;
    /// The rounds of the drinking contest and the bouts of the war god so far: past their second step.
    int drinkingRounds = 12;
    int warGodBouts = 6;
    /// The stages of the hero contest won: the first.
    int contestStagesWon = 1;
    /// The progress of the day's quests, by their key: one complete, one under way; the rest not begun.
    std::map<int, std::int64_t> questProgress = {{2, 3}, {5, 4}};
    /// The draws of the season so far, which fill the bar up to the second chest and some way on.
    int seasonDraws = 12;
  } events;
};

}  // namespace keel::app
