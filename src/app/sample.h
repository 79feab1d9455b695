#pragma once

// The one sample state that every screen of the preview reads: the sample player, what it holds, and what it has
// claimed, signed, bought and used today. Each number is said once, here. An action whose effect a screen shows
// changes it for the rest of the run, so that a screen opened again shows the new state.
//
// What only the game's server knows (draws, bouts, other players, running timers) is not here.

#include <chrono>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/economy/flower_catching.h"
#include "data/reward.h"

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
    // What the status bar shows, and what purchases spend.
    std::int64_t gold = 3000;
    std::int64_t silver = 500000;
    std::int64_t food = 20000;
  } player;

  /// What the player holds, by the key of its row: items and fragments of Config_Item. A key not listed is not held.
  std::map<int, std::int64_t> items;

  /// The player's guild.
  struct Guild {
    int level = 1;
    /// The six members that its member list shows.
    int members = 6;
    /// Half the fund that the next level takes.
    std::int64_t fund = 800000;
  } guild;

  /// The player's trade routes.
  struct Trade {
    /// The route that the rows show runs from the first port to its neighbour.
    int startPort = 1;
    int endPort = 2;
    /// The silver that the routes have earned and that the collect-all button takes in; the server counts it.
    std::int64_t income = 4000;
  } trade;

  /// The limited-time rankings of gold recharged and gold spent in the event, and the player's place on each.
  struct GoldRankings {
    std::int64_t recharged = 3000;
    std::int64_t spent = 3000;
    int place = 1;
  } goldRankings;

  /// The schedule of the server's events, by the days on which they begin and end.
  struct Events {
    std::chrono::year_month_day festivalFirst{std::chrono::year(2019), std::chrono::February, std::chrono::day(4)};
    std::chrono::year_month_day festivalLast{std::chrono::year(2019), std::chrono::February, std::chrono::day(10)};
    /// The festival's exchange stays open a week after the festival.
    std::chrono::year_month_day exchangeLast{std::chrono::year(2019), std::chrono::February, std::chrono::day(17)};
    std::chrono::year_month_day killRankingFirst{std::chrono::year(2017), std::chrono::January, std::chrono::day(9)};
    std::chrono::year_month_day killRankingLast{std::chrono::year(2017), std::chrono::January, std::chrono::day(23)};
  } events;

  /// The Spring Festival's red packets. The milestones and what they hand out are the server's; the sample stands for
  /// them.
  struct RedPackets {
    /// The gold recharged in the event: the first two milestones are reached.
    int recharged = 2500;
    std::vector<int> milestones = {1000, 2000, 3000, 4000, 5000};
    /// The silver that each milestone's packet hands out.
    std::int64_t milestoneSilver = 10000;
    /// The milestones taken, counted from 1: none yet.
    std::set<int> taken;
  } redPackets;

  /// The seven-stage voyage event, whose missions and their rewards are the server's: every mission that the sample
  /// shows pays one recruitment ticket.
  data::Reward voyageMissionReward{data::RewardType::Item, 30000, 1};

  /// The messenger ID that the red packet winner has submitted: none yet.
  std::string messengerId;

  /// The world boss raid of the day.
  struct WorldBoss {
    /// The player's place in the raid's damage ranking, within the band of the 11th to the 30th.
    int rank = 12;
    /// The damage dealt over the whole raid: the eighth damage step's, exactly.
    std::int64_t totalDamage = 19'500'000;
    /// The damage steps claimed: the first two, so that six reached steps are left to claim.
    std::set<int> claimedSteps = {1, 2};
    /// The inspire layers bought.
    int inspireLayers = 0;
    /// The card draw after the raid: two cards are turned and one free draw is left.
    int cardsTurned = 2;
    int freeDraws = 1;
  } worldBoss;

  /// The flower-catching event.
  struct FlowerCatching {
    /// The tries left today: three rounds can be played before the refusal shows.
    int tries = 3;
    /// The flowers held, which the exchange shop spends, and the largest catch of one round.
    int held = 120;
    int bestRound = 64;
    /// The gold that one more try costs once the day's are used: the server's price, which no table gives.
    int tryPrice = 50;
    /// What a round that the preview plays catches: two red roses, a pink rose and a leaf, 26 flowers.
    std::vector<data::CatchKind> roundCatch = {data::CatchKind::RedRose, data::CatchKind::RedRose,
                                               data::CatchKind::PinkRose, data::CatchKind::Leaf};
    /// The event's time left, in seconds: three days and seven and a half hours, of which the half hour is not shown.
    std::int64_t secondsLeft = 3 * 86400 + 7 * 3600 + 1800;
  } flowerCatching;

  /// The treasure house's period.
  struct TreasureHouse {
    /// The explores made in the period: the first three count rewards are reached.
    int explores = 20;
    /// The ids of the count rewards claimed: none yet.
    std::set<int> claimedSteps;
  } treasureHouse;

  /// The archery contest.
  struct Archery {
    /// The player's place, within the band of the fourth to the tenth, and total score: two of the four chests are
    /// reached.
    int rank = 5;
    int score = 50;
    /// The chests opened, by their key: none yet.
    std::set<int> chestsOpened;
  } archery;

  /// The queen's treasury's materials held: seeds, dew and fertiliser, enough for one exchange at the rows' cost of
  /// ten.
  std::vector<int> treasuryMaterials = {10, 10, 10};

  /// The seven-stage challenge.
  struct SevenStages {
    /// The stage that the player stands at, which its stage screen opens on.
    int stage = 1;
    /// The further runs bought and the flips of the cards made: none yet, so that the first prices show.
    int runsBought = 0;
    int flips = 0;
  } sevenStages;
};

}  // namespace keel::app
