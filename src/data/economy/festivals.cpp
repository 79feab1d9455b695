/*
 * Formats the countdowns, dates and rules of the festivals and works out the voyage's missions and
 * rewards, the treasury's steps and the lucky bags. Every countdown text passes through
 * secondsLeft, so none shows negative time. Voyage rewards are numbered from 1, and their
 * threshold, progress text and claim test all rest on voyageRewardNeeds. Times, points and claims
 * come in as arguments.
 */
#include "data/economy/festivals.h"

#include <fmt/core.h>

#include <algorithm>

namespace keel::data {
namespace {

using std::chrono::seconds;
using std::chrono::year_month_day;

seconds::rep secondsLeft(seconds left) { return std::max(left, seconds::zero()).count(); }

// The digits are a minimum width for month and day: 2 gives 2017.01.09 and 1 gives 2019.2.4, while
// a month such as 12 stays whole either way.
std::string dottedDate(year_month_day date, int digits) {
  return fmt::format("{:04}.{:0{}}.{:0{}}", int{date.year()}, unsigned{date.month()}, digits, unsigned{date.day()},
                     digits);
}

}  // namespace

std::string bannerCountdownText(seconds left) { return fmt::format("{}s", secondsLeft(left)); }

std::string clockCountdownText(seconds left) {
  const auto total = secondsLeft(left);
  // 7509 seconds give 2 hours, 5 minutes and 9 seconds, "02:05:09". Two digits are a minimum, so
  // 100 hours print in full.
  return fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

std::string daysAndHoursText(seconds left) {
  const auto hours = secondsLeft(left) / 3600;
  return fmt::format("{}일 {}시간", hours / 24, hours % 24);
}

seconds untilDailyReset(seconds timeOfDay) {
  constexpr seconds kDay = std::chrono::days(1);
  // The remainder of a negative duration is negative, so a day is added and the remainder taken
  // again. At 03:00 the difference of -2 hours becomes 22, which leaves 2 hours; at 05:00 it is 0,
  // which leaves the full 24.
  const seconds sinceReset = ((timeOfDay - std::chrono::hours(kDailyResetHour)) % kDay + kDay) % kDay;
  return kDay - sinceReset;
}

std::string exchangeClosingText(std::chrono::local_seconds closing) {
  // Rounding down, not toward zero, keeps the time of day from being negative, even for a date
  // before 1970.
  const auto midnight = std::chrono::floor<std::chrono::days>(closing);
  const year_month_day date{midnight};
  const std::chrono::hh_mm_ss time{closing - midnight};
  return fmt::format("교환 종료: {}월 {}일 {}시 {}분", unsigned{date.month()}, unsigned{date.day()},
                     time.hours().count(), time.minutes().count());
}

std::string killRankingPeriodText(year_month_day first, year_month_day last) {
  return dottedDate(first, 2) + "-" + dottedDate(last, 2);
}

std::string festivalPeriodText(year_month_day first, year_month_day last) {
  return dottedDate(first, 1) + "~" + dottedDate(last, 1);
}

// Keys stay distinct as long as place is below 10: stage 2, place 3 gives 23.
int voyageMissionKey(int stage, int place) { return stage * 10 + place; }

int voyageRewardNeeds(int reward) {
  if (reward < 1 || reward > kVoyagePointRewards) return 0;
  // Multiplying before dividing keeps the integer division from losing points early. All missions
  // together earn 7 * 5 * 10 = 350, so reward 2 needs 2 * 350 / 5 = 140.
  return reward * kVoyageStages * kVoyageMissionsPerStage * kVoyagePointsPerMission / kVoyagePointRewards;
}

std::string voyageProgressText(int points, int reward) {
  const int needs = voyageRewardNeeds(reward);
  // Points beyond the need are not shown: 200 points for reward 2 read "140/140". A reward outside
  // 1 to 5 reads "0/0".
  return fmt::format("{}/{}", std::clamp(points, 0, needs), needs);
}

std::vector<VoyageMission> voyageMissions(const Rows<DailyOrStoryQuest>& quests, int stage) {
  if (stage < 1 || stage > kVoyageStages) return {};
  const auto daily =
      quests.where([](const DailyOrStoryQuest& quest) { return quest.dayReset == 1 && quest.missiontype == 0; });
  std::vector<VoyageMission> missions;
  for (const DailyOrStoryQuest* quest : orderedBy(daily, &DailyOrStoryQuest::sortIndex)) {
    // Sorting comes before the cut, so the five lowest sortIndex values are kept. With fewer daily
    // quests the stage simply has fewer missions.
    if (missions.size() == static_cast<std::size_t>(kVoyageMissionsPerStage)) break;
    const int target = *quest->condition * stage;
    missions.push_back({fmt::format("{} {}회", quest->name, target), target});
  }
  return missions;
}

std::vector<Reward> voyagePointReward(int reward) {
  if (reward < 1 || reward > kVoyagePointRewards) return {};
  return {kVoyagePointRewardsPaid[reward - 1]};
}

bool voyageRewardClaimable(int points, int reward, bool claimed) {
  // The payout test is what refuses a reward outside 1 to 5: its need is 0, which any non-negative
  // points would meet.
  return !claimed && points >= voyageRewardNeeds(reward) && !voyagePointReward(reward).empty();
}

std::string nameWithServerTag(std::string_view serverTag, std::string_view name) {
  return fmt::format("[{}]{}", serverTag, name);
}

int treasuryStepSeeds(bool online) { return online ? 5 : 10; }

int treasuryOnlineStepCounted(int minutesOnline) {
  // Relies on the minutes ascending. A threshold counts as reached at its exact minute: at 12
  // minutes, 6 and 12 are passed and step 3, for 30, is returned.
  for (std::size_t step = 0; step < kTreasuryOnlineMinutes.size(); ++step) {
    if (minutesOnline < kTreasuryOnlineMinutes[step]) return static_cast<int>(step) + 1;
  }
  return 0;
}

// Only the settlement hour and the number of winning places come from constants. The 21시 deadline
// is part of the text, so changing the settlement hour does not move it.
std::string killRankingRules() {
  return fmt::format(
      "1.이벤트 기간 동안 적을 처치한 수로 순위가 정해지며, 적 처치수가 많을수록 순위가 높습니다.\n"
      "2.순위는 매일 {}시에 결산되며, 결산 후 적 처치수는 새로 집계됩니다.\n"
      "3.금일 결산에서 1위부터 {}위까지 오른 제독님은 복주머니 수령 자격을 획득합니다.\n"
      "4.자격을 획득한 제독님은 당일 21시 전까지 위쳇 아이디를 제출하시기 바랍니다. 곧이어 GM이 친구 추가하고 위쳇 "
      "단톡방에 초대해드립니다.",
      kKillRankingSettlementHour, kKillRankingWinningPlaces);
}

std::string rankActivityRules(int places) {
  return fmt::format(
      "1.최강 전투력, 최강 선장, 최강 길드, 해전 적 처치의 네 가지 순위를 탭으로 골라 봅니다.\n"
      "2.순위마다 상위 {}위까지 표시되며, 순위는 서버에서 집계됩니다.\n"
      "3.아래에는 나의 순위와 레벨, 선장 전투력이 표시됩니다.",
      places);
}

// The number of boards and their names are fixed in the text, so a change to the tabs has to be
// made here as well; only places varies.
std::string rankBoardRules(int places) {
  return fmt::format(
      "1.레벨, 전투력, 투자, 개인 경기, 길드 경기의 다섯 가지 랭킹을 오른쪽 탭으로 골라 봅니다.\n"
      "2.랭킹마다 상위 {}위까지 표시되며, 순위는 서버에서 집계됩니다.\n"
      "3.목표 남은시간이 끝나면 순위에 따른 랭킹 보상이 우편으로 지급됩니다.",
      places);
}

const LuckyBagKind* luckyBagKind(int kind) {
  // The range is tested before the index is formed, so 0, negative and too large kinds give null.
  // The pointer refers to the constant array and stays valid.
  return kind >= 1 && kind <= static_cast<int>(kLuckyBags.size()) ? &kLuckyBags[static_cast<std::size_t>(kind - 1)]
                                                                  : nullptr;
}

}  // namespace keel::data
