#pragma once

// How the festivals and the daily kill ranking write their times and names. Time that has run out reads as none left.

#include <array>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "data/economy/quests.h"

namespace keel::data {

/// "10s", on the banner of a sent red packet.
std::string bannerCountdownText(std::chrono::seconds left);
/// "02:05:09". The hours do not wrap into days.
std::string clockCountdownText(std::chrono::seconds left);
/// "3일 7시간", in the flower shop. A begun hour does not count.
std::string daysAndHoursText(std::chrono::seconds left);

/// The hour of the server's day at which the daily counts and rewards reset, 05:00; each rank board reaches its target
/// time then, and its rank rewards go out by mail.
inline constexpr int kDailyResetHour = 5;
/// The time from a time of the server's day to the next daily reset. At the reset itself a board has just reached its
/// target, and the next is a whole day away.
std::chrono::seconds untilDailyReset(std::chrono::seconds timeOfDay);
/// "교환 종료: 3월 17일 23시 58분", in the queen's treasury.
std::string exchangeClosingText(std::chrono::local_seconds closing);

/// The tree seeds that a step of the queen's treasury's seed tracks pays: 10 a login day and 5 an online step, so that
/// a day of logging in is worth two of the online steps. Tree seeds are what both tracks earn.
int treasuryStepSeeds(bool online);
/// The days of the queen's treasury's login track, one a step.
inline constexpr int kTreasuryLoginDays = 8;
/// The minutes online that the treasury's online steps stand for, as their labels give them.
inline constexpr std::array<int, 5> kTreasuryOnlineMinutes = {6, 12, 30, 60, 120};
/// The online step, from 1, whose time is being counted: the first that the minutes online have not reached; 0 once
/// every step is reached.
int treasuryOnlineStepCounted(int minutesOnline);

/// "2017.01.09-2017.01.23".
std::string killRankingPeriodText(std::chrono::year_month_day first, std::chrono::year_month_day last);
/// The kill ranking is settled every day at 20:00, an hour before the winners' deadline that its rules give, and the
/// first three places of a day's settlement earn the red packet. No table holds either: they are the client's own.
inline constexpr int kKillRankingSettlementHour = 20;
inline constexpr int kKillRankingWinningPlaces = 3;
/// The kill ranking's rules: what it ranks, when each day is settled and counted anew, which places win the red packet,
/// and what the day's winners do to take it, as the winner popup tells them.
std::string killRankingRules();
/// "2019.2.4~2019.2.10".
std::string festivalPeriodText(std::chrono::year_month_day first, std::chrono::year_month_day last);

/// The ranking activity's rules, which its help mark opens: what its four boards rank, that each lists so many of the
/// server's top places, and what the banner under the list gives. No table words them.
std::string rankActivityRules(int places);

/// The rank boards' rules, which their help mark opens: the five boards that the tabs choose, that each lists so many
/// of the server's top places, and that the rank rewards come by mail once a board's target time is over. No table
/// words them.
std::string rankBoardRules(int places);

/// The seven-stage voyage: seven stages of five missions each, and five point rewards along its points track.
inline constexpr int kVoyageStages = 7;
inline constexpr int kVoyageMissionsPerStage = 5;
inline constexpr int kVoyagePointRewards = 5;
/// The points that a voyage mission claimed earns.
inline constexpr int kVoyagePointsPerMission = 10;

/// The key under which a voyage mission's claim is kept: its stage, from 1, times ten, and its place in the stage's
/// list, from 0.
int voyageMissionKey(int stage, int place);
/// The points that voyage point reward `reward` (1 to 5) needs: a fifth each of what every mission of the seven stages
/// earns, so that the fifth reward needs them all. 0 for a reward past the five.
int voyageRewardNeeds(int reward);
/// "70/140", under a voyage point reward: the player's points, up to what the reward needs, over what it needs.
std::string voyageProgressText(int points, int reward);

/// A mission of a voyage stage: what it asks, with its target count, and that count.
struct VoyageMission {
  std::string text;  ///< "해적 토벌 20회".
  int target;
};
/// The missions of voyage stage `stage` (1 to 7): the daily quests, in their list order and at most five, each asked
/// as many times over as the stage's number, and written as the quest's name and the count. None past the seven
/// stages.
std::vector<VoyageMission> voyageMissions(const Rows<DailyOrStoryQuest>& quests, int stage);
/// What the voyage's point rewards pay, the first's first: the four material chests of the items table, from the
/// elementary to the special, then ten recruitment tickets.
inline constexpr Reward kVoyagePointRewardsPaid[] = {{RewardType::Item, 60040, 1},
                                                     {RewardType::Item, 60041, 1},
                                                     {RewardType::Item, 60042, 1},
                                                     {RewardType::Item, 60043, 1},
                                                     {RewardType::Item, 30000, 10}};
/// What voyage point reward `reward` (1 to 5) pays; nothing past the five.
std::vector<Reward> voyagePointReward(int reward);
/// A point reward can be claimed once, when the points reach what it needs.
bool voyageRewardClaimable(int points, int reward, bool claimed);

/// The lucky bags on sale, one of each kind: the auspicious bag, the wishing bag and the new year's bag, the top kind
/// of the popup's column first. A dearer bag holds more of the same and better material chests. No table holds the
/// bags, so they are set here.
struct LuckyBagKind {
  int price;  ///< In gold.
  std::array<Reward, 6> rewards;
};
inline constexpr std::array<LuckyBagKind, 3> kLuckyBags = {{
    {300,
     {{{RewardType::Item, 60040, 2},
       {RewardType::Item, 30000, 2},
       {RewardType::Item, 30001, 10},
       {RewardType::Item, 30002, 5},
       {RewardType::Item, 30013, 20},
       {RewardType::Silver, 1, 200000}}}},
    {680,
     {{{RewardType::Item, 60041, 2},
       {RewardType::Item, 30000, 5},
       {RewardType::Item, 30001, 20},
       {RewardType::Item, 30002, 10},
       {RewardType::Item, 30013, 50},
       {RewardType::Silver, 1, 500000}}}},
    {1280,
     {{{RewardType::Item, 60042, 2},
       {RewardType::Item, 60043, 1},
       {RewardType::Item, 30000, 10},
       {RewardType::Item, 30001, 40},
       {RewardType::Item, 30003, 5},
       {RewardType::Silver, 1, 1000000}}}},
}};
/// The lucky bag of kind `kind`, 1 to 3 from the top; none past them.
const LuckyBagKind* luckyBagKind(int kind);

/// A name as the players of all servers see it: the tag "S555" gives "[S555]name".
std::string nameWithServerTag(std::string_view serverTag, std::string_view name);

}  // namespace keel::data
