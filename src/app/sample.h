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
#include <vector>

namespace keel::app {

struct Sample {
  /// The player's own standing.
  struct Player {
    /// The name that the naming dialog gives; the dialog's confirmation replaces it.
    std::string name = "바다";
    int level = 10;
    /// The experience gained in the level.
    int levelExp = 300;
    /// The world level of the player's server, ahead of the player's own.
    int worldLevel = 18;
    /// The VIP experience: the gold that the player has recharged in all.
    std::int64_t vipExp = 1200;
    // What the status bar shows, and what purchases spend.
    std::int64_t gold = 3000;
    std::int64_t silver = 500000;
    std::int64_t food = 20000;
  } player;

  /// What the player holds, by the key of its row: items and fragments of Config_Item. A key not listed is not held.
  std::map<int, std::int64_t> items;

  /// What the player has left for the day.
  struct Today {
    /// Sweeps of hunts; the sweep count dialog stops at them, and a sweep spends them.
    int sweepsLeft = 20;
  } today;

  /// The player's guild.
  struct Guild {
    int level = 1;
    /// The six members that its member list shows.
    int members = 6;
    /// Half the fund that the next level takes.
    std::int64_t fund = 800000;
  } guild;

  /// The captain whom the captain screens show: the list's first, whose growth pages, bonds, masteries and exclusive
  /// item these are.
  struct Captain {
    /// Its row of Config_Hero.
    int id = 1001;
    /// The captain's own level, which is no higher than the player's.
    int level = 10;
    /// The experience gained in its level: half of the 160 that level 10 needs.
    int levelExp = 80;
    /// The level of each of its skills.
    int skillLevel = 10;
    /// Its star grade, 1 to 5.
    int star = 1;
    /// Its fragments held: half of the 30 that its second star takes, so that the star-up refuses.
    int fragments = 15;
    /// Its breakthrough stage, with the next one ahead.
    int stage = 1;
    /// Its promotion rank, whose trainings the training page shows.
    int rank = 1;
    /// The talents activated, of its 99: none yet, so that the page shows the first stage and prices the first.
    int talentsActivated = 0;
    /// The level at which each of its bonds stands, by the key of Config_HeroYuan; one not listed stands at the first.
    std::map<int, int> bondLevels;
    /// The levels reached on its two masteries: none yet, so that each grade prices its first level.
    int masteryLevels[2] = {0, 0};
    /// The stage of its exclusive item: none yet, so that all eight skills are locked and the first stage is priced.
    int exclusiveItemStage = 0;
    /// The level of each of its eight exclusive skills, in slot order; a locked one stays at 0.
    int exclusiveSkillLevels[8] = {};
  } captain;

  /// The other captains held, after the one shown, in the list's order.
  struct HeldCaptain {
    int id;
    int level;
    int star;
  };
  std::vector<HeldCaptain> otherCaptains = {{1004, 8, 2}, {1005, 6, 1}};

  /// The fleet's total power: halfway from the first fleet power level to the second.
  std::int64_t fleetPower = 10550;

  /// The day's dealings with the port captains.
  struct PortVisits {
    /// The spars bought today, each at the next of its prices.
    int sparsBought = 0;
    /// The spars fought today, which the count for all ports loses.
    int sparsFought = 0;
    /// The visits paid today to the first port's captain.
    int visitsToday = 0;
    /// The drinks had today: the day's one is still there.
    int drinksToday = 0;
    /// The favour of the first port's captain, 0 to 5: two marks filled, so that a drink fills the third.
    int favour = 2;
  } portVisits;

  /// The first port's pirate hunts: its normal hunt is cleared, so that the normal band offers a mop-up and the hard
  /// band, open now, a fight.
  struct Hunts {
    bool normalCleared = true;
    bool hardCleared = false;
  } hunts;

  /// The home harbour's build queue, by slot from 1: the two free slots are open, and an upgrade runs in the first.
  /// The slots not open are still to be bought.
  struct BuildQueue {
    std::set<int> open = {1, 2};
    std::set<int> busy = {1};
  } buildQueue;

  /// The main ship's appearance applied, counted from 0 in the appearance popup's order: the first.
  int shipAppearance = 0;

  /// The level of each building of the home harbour, by its key of Config_Build: all at the first.
  std::map<int, int> buildingLevels = {{1, 1}, {2, 1}, {3, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1}};
};

}  // namespace keel::app
