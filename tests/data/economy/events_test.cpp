/*
 * Checks the rules behind the game's timed events: countdown and period texts, weekly openings,
 * festival rounds, activity windows, reward steps, rank bands and weighted draws. Most cases hand
 * a shipped table or one of its rows to a free function and compare the answer, with rowId and
 * rowIds reducing rows to their keys so that a failure shows which row was picked. Values just
 * under, at and just past a threshold are preferred, because that is where these rules go wrong.
 * Cases that need other data edit a copy of a table, a temporary data folder or a table's text, so
 * the shipped tables that the cases share stay as loaded.
 */
#include "data/economy/activities.h"
#include "data/economy/famous_captains.h"
#include "data/economy/festivals.h"
#include "data/economy/flower_catching.h"
#include "data/economy/game_day.h"
#include "data/economy/limited_draw.h"
#include "data/economy/queens_treasury.h"
#include "data/economy/ranking_rewards.h"
#include "data/economy/timed_events.h"
#include "data/economy/treasure_draws.h"
#include "support/fixtures.h"
#include "support/rows.h"

#include <algorithm>
#include <functional>

namespace keel::data {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(FestivalTexts, CountdownsStopAtZeroAndKeepTheirHoursPastADay) {
  using namespace std::chrono_literals;
  EXPECT_EQ(clockCountdownText(2h + 5min + 9s), "02:05:09");
  // One second short of 100 hours must read 99:59:59; folding the hours into days would give
  // 03:59:59 and lose the three or four days in front.
  EXPECT_EQ(clockCountdownText(100h - 1s), "99:59:59");
  EXPECT_EQ(clockCountdownText(-1s), "00:00:00");
  EXPECT_EQ(bannerCountdownText(70s), "70s");
  EXPECT_EQ(bannerCountdownText(-1s), "0s");
  // 80 hours less a second is 79:59:59, which is 3 days (72 hours) and 7 whole hours; the
  // unfinished eighth hour is dropped, not rounded up.
  EXPECT_EQ(daysAndHoursText(80h - 1s), "3일 7시간");
  // Split without a floor, -25 hours would give minus one day and minus one hour, so both parts
  // have to stop at zero.
  EXPECT_EQ(daysAndHoursText(-25h), "0일 0시간");
}

// The rank boards reach their target at the daily reset, 05:00 of the server's day: from ten in the morning it is
// nineteen hours off, a second before it one second, and at it a whole day.
TEST(FestivalTexts, TheRankBoardsTargetIsTheNextDailyReset) {
  using namespace std::chrono_literals;
  using std::chrono::seconds;
  // The last two cases stand on either side of midnight: 00:00 waits 5 hours for the same date's
  // reset, while 23:30 waits half an hour to midnight and 5 hours more.
  const std::pair<seconds, seconds> cases[] = {
      {10h, 19h}, {5h - 1s, 1s}, {5h, 24h}, {0s, 5h}, {23h + 30min, 5h + 30min}};
  for (const auto& [time, left] : cases) EXPECT_EQ(untilDailyReset(time), left) << time.count();
  EXPECT_EQ(clockCountdownText(untilDailyReset(10h)), "19:00:00");
}

TEST(FestivalTexts, PeriodsAndNamesTakeTheFormsOfTheirScreens) {
  using namespace std::chrono_literals;
  // The kill ranking pads month and day to two digits and joins the dates with a hyphen; the
  // festival pads neither and joins them with a tilde.
  EXPECT_EQ(killRankingPeriodText(2017y / 1 / 9, 2017y / 1 / 23), "2017.01.09-2017.01.23");
  EXPECT_EQ(festivalPeriodText(2019y / 2 / 4, 2019y / 2 / 10), "2019.2.4~2019.2.10");
  // The 59 seconds are cut off: rounding would announce 23:59, a minute later than the text should
  // say.
  EXPECT_EQ(exchangeClosingText(std::chrono::local_days{2019y / 3 / 17} + 23h + 58min + 59s),
            "교환 종료: 3월 17일 23시 58분");
  EXPECT_EQ(nameWithServerTag("S555", "에드먼드"), "[S555]에드먼드");
}

// The treasury's online track counts the first step not yet reached: the 60-minute step at 35 minutes, the first before
// any time online, the next once a step's time is reached, and none once the last is.
TEST(FestivalTexts, TheTreasurysOnlineStepCountedIsTheFirstNotReached) {
  // Step 1 gives way at 6 minutes and step 5 at 120, so reaching the time exactly is enough. The
  // answer 0 means that no step is left and must not be used as a step number.
  for (const auto& [minutes, step] : {std::pair{0, 1}, {5, 1}, {6, 2}, {35, 4}, {119, 5}, {120, 0}, {600, 0}}) {
    EXPECT_EQ(treasuryOnlineStepCounted(minutes), step) << minutes;
  }
}

// The voyage's five point rewards share out what its 35 missions earn, and a progress stops at what its reward needs.
TEST(FestivalTexts, TheVoyagesRewardsNeedAShareOfEveryMissionsPoints) {
  // Seven stages of five missions at 10 points make 350 points; split over five rewards that is 70
  // a reward, so reward 2 needs 140 and reward 5 the full 350.
  EXPECT_EQ(voyageRewardNeeds(1), 70);
  EXPECT_EQ(voyageRewardNeeds(kVoyagePointRewards), kVoyageStages * kVoyageMissionsPerStage * kVoyagePointsPerMission);
  // Rewards are numbered from 1 to 5, and a number outside that range needs 0 points, which by
  // itself does not make it claimable.
  EXPECT_EQ(voyageRewardNeeds(0), 0);
  EXPECT_EQ(voyageRewardNeeds(6), 0);
  EXPECT_EQ(voyageProgressText(0, 1), "0/70");
  EXPECT_EQ(voyageProgressText(100, 2), "100/140");
  EXPECT_EQ(voyageProgressText(100, 1), "70/70");
  EXPECT_EQ(voyageProgressText(-5, 3), "0/210");
  // The key holds the stage in its tens and the mission in its units: 7 * 10 + 4 = 74.
  EXPECT_EQ(voyageMissionKey(7, 4), 74);
}

// A stage asks the daily quests over again as many times as its number, in their list order; a point reward pays
// once its points are reached, and once only.
TEST(FestivalTexts, TheVoyagesMissionsAreTheDailyQuestsAndItsRewardsTheirChests) {
  const auto& quests = shipped(Config_Mission);
  // Keeps just the texts of a stage's missions, so that one comparison covers their number, order
  // and wording.
  const auto texts = [&quests](int stage) {
    std::vector<std::string> shown;
    for (const VoyageMission& mission : voyageMissions(quests, stage)) shown.push_back(mission.text);
    return shown;
  };
  EXPECT_THAT(texts(1),
              ElementsAre("해적 토벌 10회", "선장 레벨업 3회", "결투장 비무 3회", "선장 대련 3회", "선장 영입 3회"));
  // Stage 7 multiplies the first stage's counts by seven: 10 becomes 70 and 3 becomes 21.
  EXPECT_THAT(texts(7), ElementsAre("해적 토벌 70회", "선장 레벨업 21회", "결투장 비무 21회", "선장 대련 21회",
                                    "선장 영입 21회"));
  // The numeric target has to scale together with the text: the first quest's 10 becomes 20 in
  // stage 2.
  EXPECT_EQ(voyageMissions(quests, 2).front().target, 20);
  // Stages run from 1 to 7, and a number on either side yields an empty list instead of a failure.
  EXPECT_TRUE(voyageMissions(quests, 0).empty());
  EXPECT_TRUE(voyageMissions(quests, 8).empty());

  EXPECT_THAT(voyagePointReward(1), ElementsAre(Reward{RewardType::Item, 60040, 1}));
  EXPECT_THAT(voyagePointReward(5), ElementsAre(Reward{RewardType::Item, 30000, 10}));
  EXPECT_TRUE(voyagePointReward(0).empty());
  EXPECT_TRUE(voyagePointReward(6).empty());
  EXPECT_FALSE(voyageRewardClaimable(69, 1, false));
  EXPECT_TRUE(voyageRewardClaimable(70, 1, false));
  // A reward already taken stays refused however many points there are; 350 is five times what
  // reward 1 needs.
  EXPECT_FALSE(voyageRewardClaimable(350, 1, true));
  EXPECT_FALSE(voyageRewardClaimable(349, 5, false));
  EXPECT_TRUE(voyageRewardClaimable(350, 5, false));
  // Reward 6 needs 0 points by voyageRewardNeeds, so comparing points alone would let it be
  // claimed; the reward's number has to be checked as well.
  EXPECT_FALSE(voyageRewardClaimable(1000, 6, false));
}

// secondsToOpeningTurn takes the weekday, from 1 for Monday to 7 for Sunday, and the seconds
// passed since that day's midnight.
TEST(WeeklyOpenings, CountToTheEndOfAnOpeningOrTheStartOfTheNext) {
  constexpr std::int64_t kHour = 3600;
  const WeeklyOpening contest = kHeroContestOpening;  // Monday, Wednesday and Friday at 19:00 for an hour
  // Tuesday at 10:00: Wednesday's opening is 33 hours away.
  EXPECT_EQ(secondsToOpeningTurn(contest, 2, 10 * kHour), 33 * kHour);
  // Monday at 19:30: the opening under way ends in half an hour; at 20:00 Wednesday's is next.
  EXPECT_EQ(secondsToOpeningTurn(contest, 1, 19 * kHour + 1800), 1800);
  // An opening's end does not belong to it: at 20:00 sharp the count is already to Wednesday, 4
  // hours left of Monday, 24 of Tuesday and 19 of Wednesday, 47 in all.
  EXPECT_EQ(secondsToOpeningTurn(contest, 1, 20 * kHour), 47 * kHour);
  // Past the week's last opening the next week's first follows: Saturday at 21:00 to Monday at 19:00.
  EXPECT_EQ(secondsToOpeningTurn(contest, 6, 21 * kHour), 46 * kHour);
  // Without opening days there is nothing to count to, and the empty answer keeps that apart from
  // 0 seconds, which would mean a turn right now.
  EXPECT_EQ(secondsToOpeningTurn({{}, 19, 60}, 1, 0), std::nullopt);
  // The hour stays on the 24-hour clock even behind the word for afternoon, so 19 is shown as 19
  // and not as 7.
  EXPECT_EQ(openingSchedule(contest), "매주 월, 수, 금 오후 19시 오픈");
  EXPECT_EQ(openingSchedule({{2, 7}, 9, 30}), "매주 화, 일 오전 9시 오픈");
  EXPECT_EQ(openingLength(kDrinkingContestOpening), "매번 이벤트는 60분 지속됩니다.");
}

TEST(FlowerCatching, ARoundAddsToTheStockAndOnlyALargerOneRaisesTheBest) {
  using enum CatchKind;
  // A red rose counts 10, a pink one 4 and a leaf 2, so this round makes 10 + 4 + 2 + 10 = 26.
  EXPECT_EQ(roundCatch({RedRose, PinkRose, Leaf, RedRose}), 26);
  EXPECT_EQ(roundCatch({}), 0);
  // The stock grows by the whole catch, 5 + 26 = 31, while the best round is replaced, not added
  // to.
  const FlowerStock afterFirst = afterRound({.held = 5, .bestRound = 0}, 26);
  EXPECT_EQ(afterFirst, (FlowerStock{.held = 31, .bestRound = 26}));
  // A catch of 8 still adds to the stock, 31 + 8 = 39, but is below the best of 26 and leaves it
  // alone.
  EXPECT_EQ(afterRound(afterFirst, 8), (FlowerStock{.held = 39, .bestRound = 26}));
  EXPECT_EQ(afterRound(afterFirst, 40).bestRound, 40);
}

// The kinds land at even spaces through the half minute; the last has landed well before the end, and a round that
// catches nothing counts nothing.
TEST(FlowerCatching, TheCatchSoFarRisesAsEachKindLandsAndEndsAtTheRoundsCatch) {
  using enum CatchKind;
  const std::vector<CatchKind> kinds = {RedRose, RedRose, PinkRose, Leaf};
  // Four kinds split the 30 seconds into five parts of 6, so they land at 6, 12, 18 and 24
  // seconds. A kind counts from its landing on: nothing at 5.9 seconds, 10 at 6, and 20 + 4 = 24
  // at 18 when the pink rose lands.
  const std::pair<double, int> cases[] = {{0, 0},     {5.9, 0}, {6, 10},  {12, 20},
                                          {17.5, 20}, {18, 24}, {24, 26}, {30, 26}};
  for (const auto& [seconds, caught] : cases)
    EXPECT_EQ(catchSoFar(kinds, std::chrono::duration<double>(seconds)), caught) << seconds;
  // The running count and the final count are worked out by different functions, and the player
  // would see the number jump at the end if they disagreed.
  EXPECT_EQ(catchSoFar(kinds, kFlowerRound), roundCatch(kinds));
  EXPECT_EQ(catchSoFar({}, kFlowerRound), 0);
}

TEST(FlowerCatching, TheBoardPutsTheLargestBestRoundFirstAndKeepsTiesInOrder) {
  const std::vector<FlowerBoardEntry> board = flowerBoard({{"가", 12}, {"나", 30}, {"다", 12}, {"라", 2}});
  // 가 and 다 both have 12 and must stay in the order given; a sort that is not stable could swap
  // them.
  EXPECT_THAT(board, ElementsAre(FlowerBoardEntry{"나", 30}, FlowerBoardEntry{"가", 12}, FlowerBoardEntry{"다", 12},
                                 FlowerBoardEntry{"라", 2}));
}

TEST(FlowerCatching, ThePlayersPlaceIsHisBestRoundsAmongTheOthers) {
  // The others are given out of order on purpose, so the standing has to sort them itself.
  const std::vector<FlowerBoardEntry> others = {{"가", 90}, {"나", 150}, {"다", 40}};
  const struct {
    int best;
    // Counted from 1, the place is one more than the number of others whose best is at least as
    // large: 150 ties with 나 and comes second, 64 is behind two and comes third. A best of 0 has
    // place 0 and is not put on the board.
    int place;
  } cases[] = {{200, 1}, {150, 2}, {90, 3}, {64, 3}, {40, 4}, {1, 4}, {0, 0}};
  for (const auto& [best, place] : cases) {
    const FlowerStanding standing = flowerStanding(others, {"나의", best});
    EXPECT_EQ(standing.place, place) << best;
    // Stops the case here on a wrong size, because the check below indexes the board by place - 1.
    ASSERT_EQ(standing.board.size(), place ? 4U : 3U) << best;
    if (place) {
      EXPECT_EQ(standing.board[place - 1], (FlowerBoardEntry{"나의", best})) << best;
    }
    // Bests may repeat on the board, and is_sorted with greater accepts equal neighbours, so the
    // ties among these cases pass.
    EXPECT_TRUE(std::ranges::is_sorted(standing.board, std::greater{}, &FlowerBoardEntry::bestRound)) << best;
  }
}

TEST(QueensTreasury, FertiliserFallsByRankBandAndEveryRankFromOneGetsSome) {
  // The bands are rank 1, 2 to 3, 4 to 10, 11 to 50, 51 to 100 and everything from 101 on. Both
  // ends of the closed bands are tried, since a bound off by one shows nowhere else.
  const std::pair<int, int> cases[] = {{1, 10}, {2, 9},  {3, 9},   {4, 7},   {10, 7},   {11, 5},
                                       {50, 5}, {51, 2}, {100, 2}, {101, 1}, {99999, 1}};
  for (const auto& [rank, fertiliser] : cases) EXPECT_EQ(treasuryFertiliserFor(rank), fertiliser) << rank;
  // Rank 0 means no rank; it gets an empty answer instead of falling into the first or the last
  // band.
  EXPECT_EQ(treasuryFertiliserFor(0), std::nullopt);
}

TEST(GameDay, ChangesAtFiveInTheMorning) {
  using namespace std::chrono_literals;
  const std::chrono::local_days today{2024y / 3 / 1};
  // A second before five still belongs to the date before, here 29 February because 2024 is a leap
  // year.
  EXPECT_TRUE(gameDayOf(today + 5h - 1s) == today - std::chrono::days{1});
  EXPECT_TRUE(gameDayOf(today + 5h) == today);
}

TEST(Activities, HourWindowsEndAtMidnightOrOnlyStartARun) {
  const auto& activities = shipped(Config_Activity);
  const Activity& goldRain = activities.at(2);
  const Activity& eating = activities.at(3);
  // Row 3 stores its last end time as 0, which is read as hour 24; kept as 0 it would lie before
  // the window's start at 21, and no hour would fall inside.
  EXPECT_THAT(activityWindows(eating),
              ElementsAre(ActivityWindow{12, 18}, ActivityWindow{18, 21}, ActivityWindow{21, 24}));
  // A window holds its first hour but not its end, so 18 belongs to the second window although the
  // first one ends there.
  EXPECT_EQ(activityWindowAt(eating, 18), (ActivityWindow{18, 21}));
  EXPECT_EQ(activityWindowAt(eating, 23), (ActivityWindow{21, 24}));
  EXPECT_EQ(activityWindowAt(eating, 0), std::nullopt);
  // An activity that lists starting hours without ends has windows with no end, and such a window
  // matches its starting hour alone: 9 finds it and 10 does not.
  EXPECT_EQ(activityWindowAt(goldRain, 9), (ActivityWindow{9, std::nullopt}));
  EXPECT_EQ(activityWindowAt(goldRain, 10), std::nullopt);
  EXPECT_TRUE(activityWindows(activities.at(1)).empty());
}

TEST(Activities, GatesAndDurationsCompareAsNumbers) {
  const auto& activities = shipped(Config_Activity);
  EXPECT_FALSE(activityTriggered(activities.at(2), 30));
  EXPECT_FALSE(activityEntryShown(activities.at(2), 200)) << "it has no entry place";
  EXPECT_TRUE(activityTriggered(activities.at(5), 1));
  // Being triggered and showing an entry are separate gates: row 5 is triggered at 1, but its
  // entry is still hidden at 3 and appears at 4.
  EXPECT_FALSE(activityEntryShown(activities.at(5), 3));
  EXPECT_TRUE(activityEntryShown(activities.at(5), 4));
  EXPECT_TRUE(activityRunsOnDay(activities.at(1), 3));
  // Day 3 is the last one of activity 1 and counts as running; day 4 is the first one outside.
  EXPECT_FALSE(activityRunsOnDay(activities.at(1), 4));
  EXPECT_TRUE(activityRunsOnDay(activities.at(5), 1000));
}

TEST(Activities, NameAScreenAPageOrNothing) {
  const auto& activities = shipped(Config_Activity);
  EXPECT_EQ(activityPagePath(activities.at(1)), "ui/activity/ActivityOnepiece");
  EXPECT_EQ(activityScreenKey(activities.at(4)), "SHUANGBEI");
  // Row 1 has a page but no screen, row 4 a screen but no page, and row 5 neither, so a caller has
  // to handle both answers being empty.
  for (const int id : {1, 5}) EXPECT_EQ(activityScreenKey(activities.at(id)), std::nullopt);
  for (const int id : {4, 5}) EXPECT_EQ(activityPagePath(activities.at(id)), std::nullopt);
  // The address is compared, so the answer must be the table's own descriptor and not a copy with
  // the same name.
  EXPECT_EQ(activityDetailTable(activities.at(4)), &Config_DoubleDrop);
  EXPECT_EQ(activityDetailTable(activities.at(1)), nullptr);
}

// A double drop's time holds the days of the week on which it runs, a digit a day from 1 for Monday.
TEST(Activities, ADoubleDropRunsOnTheDaysThatItsTimeHolds) {
  const auto& drops = shipped(Config_DoubleDrop);
  EXPECT_EQ(doubleDropDays(drops.at(5)), (std::vector<int>{1, 3}));
  EXPECT_EQ(doubleDropDays(drops.at(2)), std::vector<int>{2});
  // Digits outside 1 to 7 name no day, so 90 holds none, and neither does 0 or a negative number.
  // 717 names Sunday twice and Monday once: repeats count once and the days come in ascending
  // order.
  for (const auto& [time, days] : {std::pair{0, std::vector<int>{}}, {-3, {}}, {90, {}}, {717, {1, 7}}}) {
    EXPECT_EQ(doubleDropDays({.id = 9, .name = "", .pic = "", .time = time}), days) << time;
  }
  // Wednesday is the pirate hunt's and the kingdom fortress's: the first by key shows.
  const std::pair<int, int> today[] = {{1, 5}, {2, 2}, {3, 1}, {4, 3}, {5, 4}};
  for (const auto& [day, row] : today) {
    // The row is read through the pointer just below, so a day without one must end the case here.
    ASSERT_NE(doubleDropOn(drops, day), nullptr) << day;
    EXPECT_EQ(doubleDropOn(drops, day)->id, row) << day;
  }
  // No shipped row runs on Saturday or Sunday, and 0 and 8 are not days of the week; both
  // situations give null.
  for (const int day : {6, 7, 0, 8}) EXPECT_EQ(doubleDropOn(drops, day), nullptr) << day;
}

TEST(Activities, ParametersKeepTheirFractionsAndTheirSpelling) {
  // The value must come through as a fraction, since reading it as a whole number would give 0.
  // Exact comparison works because 0.5 has an exact binary form.
  EXPECT_EQ(activityParamValue(shipped(Config_ActivityParam), "heaven_goldoneAcqGold"), 0.5);
  // This name differs from the one above in a single capital letter, and the lookup must not treat
  // the two as equal.
  EXPECT_EQ(activityParamValue(shipped(Config_ActivityParam), "heaven_goldOneAcqGold"), std::nullopt);
}

TEST(Activities, CyclesOfAKindRunInVersionOrder) {
  // Taken by value, because a version is changed below and the shipped table is shared with other
  // cases.
  auto schedule = shipped(Config_ActivityOpen_quel);
  EXPECT_EQ(rowIds(activityCycles(schedule, ActivityCycleKind::DailyRecharge)), (Ids{4, 5}));
  // Row 5 has version 2, so raising row 4 to 3 puts it last in spite of its lower key; an order by
  // key would still give 4, 5.
  schedule.at(4).version = 3;
  EXPECT_EQ(rowIds(activityCycles(schedule, ActivityCycleKind::DailyRecharge)), (Ids{5, 4}));
}

// The daily recharge runs only in the edition's schedule; a kind that it lacks runs by the default one.
TEST(Activities, TheRunningCycleIsTheEditionsFirstOrElseTheDefaults) {
  const auto& edition = shipped(Config_ActivityOpen_quel);
  const auto& standard = shipped(Config_ActivityOpen);
  const ActivityCycle* daily = runningCycle(edition, standard, ActivityCycleKind::DailyRecharge);
  ASSERT_NE(daily, nullptr);
  EXPECT_EQ(daily->id, 4);
  EXPECT_EQ(cycleLengthText(*daily), "3일간");
  // With the tables swapped, the first one has no daily recharge and the second is asked, which
  // leads to the very same row; the pointers are equal, not just the contents.
  EXPECT_EQ(runningCycle(standard, edition, ActivityCycleKind::DailyRecharge), daily);
  auto none = edition;
  // Both daily rows have to change their kind: with either one left, the edition would still have
  // a running cycle.
  for (const int id : {4, 5}) none.at(id).actType = ActivityCycleKind::RechargeBenefit;
  EXPECT_EQ(runningCycle(none, standard, ActivityCycleKind::DailyRecharge), nullptr);
}

TEST(EventTables, RefuseMalformedRows) {
  // The edit removes the last end time, leaving two ends for the three starts 12, 18 and 21. The
  // row and field are part of the expected message, so a refusal for some other reason does not
  // pass.
  EXPECT_THAT(refusalAfterEdit(Config_Activity, "18,21,0", "18,21"), HasSubstr("row 3: endTime: "));
  // Here the counts agree, but the window that starts at 18 would end at 17.
  EXPECT_THAT(refusalAfterEdit(Config_Activity, "18,21,0", "18,17,0"), HasSubstr("row 3: endTime: "));
  // A window may end at 24 but not open at it, as 24 is no hour of the day.
  EXPECT_THAT(refusalAfterEdit(Config_Activity, "9,12,15,18", "9,24"), HasSubstr("row 2: openTime: "));
  // A sixth threshold has no list among the five that row 1 pays, so the complaint is about the
  // rewards although the thresholds were edited.
  EXPECT_THAT(refusalAfterEdit(Config_FunctionalActivities, "25,30", "25,30,35"), HasSubstr("row 1: reward: "));
  // Thresholds have to rise; with 30 before 25 the steps reached would no longer be the first ones
  // of the list.
  EXPECT_THAT(refusalAfterEdit(Config_FunctionalActivities, "25,30", "30,25"), HasSubstr("row 1: times: "));
  // Row 1 pays five lists: for three thresholds, two of them would stand past the one beyond the last.
  EXPECT_THAT(refusalAfterEdit(Config_FunctionalActivities, "10,15,20,25,30", "10,15,20"),
              HasSubstr("row 1: reward: 5 lists, past the 3 thresholds of times and one beyond them"));
  EXPECT_THAT(refusalAfterEdit(Config_LimitHero, "2005,1015,2004", "2005"), HasSubstr("row 1: showHeroId: "));
  // The last part of a yield is its weight, and moving the minus sign there makes it negative,
  // which the draw by weight could not use.
  EXPECT_THAT(refusalAfterEdit(Config_Treasure, "3_-1_1000", "3_1_-1000"), HasSubstr("row 1: genDrop: "));
}

TEST(GoalEvents, PairRewardsWithThresholdsByPosition) {
  const auto& events = shipped(Config_FunctionalActivities);
  // Six lists are stored, yet a count of 1000 reaches five steps: a row may carry one list beyond
  // its last threshold, and that list belongs to no step.
  EXPECT_EQ(events.at(4).reward.size(), 6U);
  EXPECT_EQ(goalEventStepsReached(events.at(4), 1000).size(), 5U);

  const auto steps = goalEventStepsReached(events.at(5), 100);
  // Guards the index below: with fewer than two steps, steps[1] would be out of range.
  ASSERT_EQ(steps.size(), 2U);
  EXPECT_EQ(steps[1].rewards, parseRewards("3_30013_1200,3_30020_800,3_30014_20000"));
  EXPECT_EQ(goalEventStepsReached(events.at(7), 1).at(0).rewards, parseRewards("1_1_200,3_30014_50000"));
}

TEST(GoalEvents, StayOpenForTheirTimeLimit) {
  const GoalEvent& queensGift = *goalEventsOfKind(shipped(Config_FunctionalActivities), 4).at(0);
  EXPECT_FALSE(goalEventOpen(queensGift, 34, 0));
  // The event opens at 35 and lasts 86400 seconds, a day; its last second, 86399, is still inside
  // and 86400 is not.
  EXPECT_TRUE(goalEventOpen(queensGift, 35, 86399));
  EXPECT_FALSE(goalEventOpen(queensGift, 35, 86400));
}

TEST(TreasureIsland, EachBoxWaitsAfterTheOneBefore) {
  const auto& boxes = shipped(Config_GodsTreasure);
  // Waiting times add up from box to box, so the time passed is compared with the sum of the waits
  // so far, not with a box's own wait.
  EXPECT_EQ(rowIds(treasureIslandBoxesOpened(boxes, 1, 2399)), (Ids{1}));
  EXPECT_EQ(rowIds(treasureIslandBoxesOpened(boxes, 1, 3000)), (Ids{1, 2, 3}));
  for (const int day : {1, 2, 3}) {
    // On each of the three days the waits come to 10200 seconds by the sixth box, so a second less
    // leaves it closed.
    EXPECT_EQ(treasureIslandBoxesOpened(boxes, day, 10199).size(), 5U);
    EXPECT_EQ(treasureIslandBoxesOpened(boxes, day, 10200).size(), 6U);
  }
  EXPECT_TRUE(treasureIslandBoxes(boxes, 4).empty());
  // Past its three days, the island stands at its last.
  for (const auto& [login, day] : {std::pair{1, 1}, {3, 3}, {4, 3}, {7, 3}})
    EXPECT_EQ(treasureIslandDay(boxes, login), day);
}

// The second day's first box moved to the first day is its seventh, past the six places of the island's map.
TEST(TreasureIsland, ADayOfMoreBoxesThanTheMapsPlacesIsRefused) {
  // The shipped data is copied first and one table overwritten after it; in the other order the
  // copy would replace the edited table.
  const TempFolder folder;
  folder.copyShippedData();
  std::string json = shippedTables().readFile(Config_GodsTreasure);
  const std::string_view box = R"("id": 7, "day": 2)";
  // If the row's text is no longer in the table, find returns npos and replace throws
  // std::out_of_range, so the case cannot go on with unedited data.
  json.replace(json.find(box), box.size(), R"("id": 7, "day": 1)");
  folder.write("Config_GodsTreasure.json", json);
  Tables tables(folder.path());
  EXPECT_THAT(errorOf([&] { tables.load(Config_GodsTreasure); }),
              HasSubstr("Config_GodsTreasure.json: row 7: day: day 1 has more than 6 boxes"));
}

TEST(TimedEvents, EveryReachedStepStaysClaimable) {
  EXPECT_EQ(rowIds(countStepsReached(shipped(Config_Junshen), 10)), (Ids{1, 2, 3}));
  // The second argument picks the group of steps and the third is the count, so steps of other
  // groups stay out even when their counts are reached.
  EXPECT_EQ(rowIds(countStepsReached(shipped(Config_Doujiu), 1001, 29)), (Ids{1, 2}));
  EXPECT_TRUE(countStepsReached(shipped(Config_Zhengshui), 1002, 200).empty());
  // The group of progress rewards is read from the event's row instead of written out, which tests
  // the link between the two tables too.
  const int progress = shipped(Config_AncTrea).at(16).progressId;
  EXPECT_EQ(countStepsReached(shipped(Config_AncTreaProReward), progress, 5000).size(), 11U);
  EXPECT_EQ(rowIds(archeryChestsReached(shipped(Config_archery), 79)), (Ids{1, 2, 3}));
  EXPECT_EQ(wanderingMerchantsFor(shipped(Config_Xunyou), 99).size(), 17U);
  // One merchant more than at 99: a need of 100 is met by exactly 100.
  EXPECT_EQ(wanderingMerchantsFor(shipped(Config_Xunyou), 100).size(), 18U);
}

TEST(TimedEvents, ATreasureHouseRewardNamesItsExplores) {
  EXPECT_EQ(treasureHouseConditionText(shipped(Config_Language), 1000), "당기 탐색수 횟수가 1000회 달성시 수령 가능");
}

TEST(TimedEvents, AnExchangeNeedsTokensAndStock) {
  const HolidayExchangeOffer& offer = shipped(Config_ChristmasExchange).at(2);
  // The offer costs 20 tokens and may be taken three times: 20 tokens with two already taken still
  // allow the third. Below, 19 tokens are one too few, and after three takings even 100 tokens do
  // not help.
  EXPECT_TRUE(canTakeHolidayOffer(offer, 20, 2));
  EXPECT_FALSE(canTakeHolidayOffer(offer, 19, 0));
  EXPECT_FALSE(canTakeHolidayOffer(offer, 100, 3));
}

TEST(TimedEvents, ASeasonWithoutADisplayShowsNothing) {
  EXPECT_EQ(rowId(seasonDisplayOf(shipped(Config_clientDisplay), 2)), 2);
  // A season with no display row gives null; it must not fall back to the season before.
  EXPECT_EQ(seasonDisplayOf(shipped(Config_clientDisplay), 3), nullptr);
}

TEST(RankingRewards, ARankIsLookedUpWithinItsGroup) {
  const auto& merge = shipped(Config_HefuRankReward);
  // Set 2, board 5: ranks 8 and 11 each open the next band, 300 is the last rank paid, and 0 and
  // 301 lie outside the bands on either side.
  for (const auto& [rank, id] : {std::pair{0, kNone}, {7, 58}, {8, 59}, {11, 60}, {300, 60}, {301, kNone}}) {
    EXPECT_EQ(rowId(serverMergeRewardFor(merge, 2, 5, rank)), id) << rank;
  }
  // The same board in the first set has rows of its own, so the set has to be part of the lookup.
  EXPECT_EQ(rowId(serverMergeRewardFor(merge, 1, 5, 1)), 25);
  EXPECT_EQ(rowId(rankingEventRewardFor(shipped(Config_RankReward), 18, 4)), 34);
  // Event type 26 pays three ranks, so the fourth finds no row although type 18 has one for it.
  EXPECT_EQ(rankingEventRewardFor(shipped(Config_RankReward), 26, 4), nullptr);
}

TEST(RankingRewards, TheLastArcheryBandHasNoEnd) {
  // Rank 200 closes row 9 and 201 opens row 10, which takes every later rank, a million included.
  for (const auto& [rank, id] : {std::pair{0, kNone}, {200, 9}, {201, 10}, {1000000, 10}}) {
    EXPECT_EQ(rowId(archeryRewardFor(shipped(Config_archeryRank), rank)), id) << rank;
  }
}

TEST(LimitedDraw, EachGroupIsFoundThroughItsOwnField) {
  // Five different group numbers are used, so a group looked up through a neighbouring field would
  // show at once.
  const LimitedDrawPeriod mixed{1, IntList("2005,1015,2004"), 1001, 1002, 1000, 1003, 1004};
  const LimitedDrawContent content = limitedDrawContent(shippedTables(), mixed);
  EXPECT_EQ(content.captains.at(0)->teamId, 1001);
  EXPECT_EQ(content.singlePool.at(0)->teamId, 1002);
  EXPECT_EQ(content.tenPool.size(), 19U);
  EXPECT_EQ(content.ladder.at(0)->teamId, 1003);
  EXPECT_EQ(content.shop.at(0)->teamId, 1004);
}

TEST(LimitedDraw, TheFirstFeaturedCaptainIsTheScarceOneInEveryPeriod) {
  for (const LimitedDrawPeriod& period : shipped(Config_LimitHero)) {
    SCOPED_TRACE(period.id);
    const LimitedDrawContent content = limitedDrawContent(shippedTables(), period);
    // A captain's fragment has the captain's own number plus 20000: for captain 2005 it is item
    // 22005.
    const int fragment = 20000 + period.showHeroId[0];
    EXPECT_EQ(content.captains.at(0)->itemId, period.showHeroId[0]);
    EXPECT_EQ(content.singlePool.at(0)->itemId, fragment);
    const auto chances = limitedDrawChances(content.singlePool);
    // The scarce captain's fragment leads the pool with half the chance of the entry after it.
    EXPECT_DOUBLE_EQ(chances.at(0) * 2, chances.at(1));
    // At 499 every step but one has been reached, whatever the length of the period's ladder.
    EXPECT_EQ(limitedDrawStepsReached(content, 499).size() + 1, content.ladder.size());
    EXPECT_EQ(content.ladder.back()->goods(), (Reward{RewardType::Item, fragment, 20}));
    EXPECT_EQ(limitedDrawOffersAffordable(content, 4).size(), 7U);
  }
}

TEST(FamousCaptains, AreListedByPeriodAndTab) {
  const auto& offers = shipped(Config_Mingjiang);
  EXPECT_EQ(rowIds(famousCaptainOffers(offers, 1, FamousCaptainTab::Attack)), (Ids{1, 2, 3}));
  EXPECT_EQ(rowIds(famousCaptainOffers(offers, 2, FamousCaptainTab::Support)), (Ids{13}));
  EXPECT_TRUE(famousCaptainOffers(offers, 3, FamousCaptainTab::Attack).empty());
}

TEST(FamousCaptains, PurchasesAreBoundByQuantityAndTheMeritAllowance) {
  using enum FamousCaptainPurchase;
  const FamousCaptainOffer& offer = shipped(Config_Mingjiang).at(8);
  EXPECT_EQ(famousCaptainPrice(offer, OneForGold), 50);
  EXPECT_EQ(famousCaptainPrice(offer, TenForGold), 500);
  EXPECT_EQ(famousCaptainPrice(offer, TenForMerit), 2500);
  // The offer holds 100 pieces and two purchases by merit. With 90 taken, ten more fit exactly,
  // and one merit purchase made leaves one.
  EXPECT_TRUE(famousCaptainPurchaseAllowed(offer, TenForMerit, 90, 1));
  EXPECT_FALSE(famousCaptainPurchaseAllowed(offer, TenForMerit, 0, 2));
  // 91 + 10 is 101, one past the quantity, while a single piece at 99 still fits. Buying with gold
  // ignores the merit allowance, so the 2 in the next call does not stop it.
  EXPECT_FALSE(famousCaptainPurchaseAllowed(offer, TenForGold, 91, 0));
  EXPECT_TRUE(famousCaptainPurchaseAllowed(offer, OneForGold, 99, 2));
}

TEST(TreasureGrid, DrawsOneYieldByWeight) {
  const TreasureGrid& grid = shipped(Config_Treasure).at(5);
  EXPECT_EQ(treasureGridTier(grid), 3);
  // The weights add up to 10000, so 10 gives 0.001 and 1000 gives 0.1.
  EXPECT_THAT(treasureYieldChances(grid.genDrop), ElementsAre(0.001, 0.1, 0.899));
  EXPECT_EQ(*drawTreasureYield(grid.genDrop, 0.0009), (TreasureYield{1, 3, 10}));
  // A yield owns the stretch from its start up to but not including its end, so a roll of exactly
  // 0.001 already belongs to the second one.
  EXPECT_EQ(*drawTreasureYield(grid.genDrop, 0.001), (TreasureYield{3, kNone, 1000}));
  EXPECT_EQ(drawTreasureYield(grid.genDrop, 0.9999)->kind, 4);

  // With a total weight of zero there is nothing to divide by: the chances come out as 0 and not
  // as NaN, and the draw returns null, which a caller must check before using the yield.
  const TreasureYields weightless("1_1_0");
  EXPECT_THAT(treasureYieldChances(weightless), ElementsAre(0.0));
  EXPECT_EQ(drawTreasureYield(weightless, 0), nullptr);
}

}  // namespace
}  // namespace keel::data
