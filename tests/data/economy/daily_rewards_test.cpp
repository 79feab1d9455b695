/*
 * Checks the rules for daily sign-in rewards and for quests: what a day pays, which days and gifts
 * can be had, which quests are offered and when goals and chests are reached. Rewards and offers
 * are worked out from table rows and the player's standing passed in, with no state kept between
 * calls. Tests that need other rows change a copy of the shipped table, and lists of results are
 * compared by row id, including their order.
 */
#include "data/economy/quests.h"
#include "data/economy/sign_in.h"
#include "support/rows.h"

namespace keel::data {
namespace {

using namespace test;

TEST(SignIn, TheVipLevelOfTheEditionMultipliesTheReward) {
  // Day 1 pays 30000, doubled to 60000 at VIP 2. Day 5 pays 10, trebled to 30 from VIP 3 in Korean
  // but already at VIP 1 in "zh-tw". Day 2 has no multiplier, so VIP 8 changes nothing.
  const struct {
    int day;
    int vipLevel;
    const char* language;
    int count;
  } cases[] = {{1, 0, "ko-kr", 30000}, {1, 2, "ko-kr", 60000}, {2, 8, "ko-kr", 100000}, {5, 2, "ko-kr", 10},
               {5, 3, "ko-kr", 30},    {5, 0, "zh-tw", 10},    {5, 1, "zh-tw", 30}};
  const auto& days = shipped(Config_LoginDayReward);
  for (const auto& [day, vipLevel, language, count] : cases) {
    Edition edition;
    edition.language = language;
    EXPECT_EQ(signInReward(days.at(day), vipLevel, edition).count, count) << day << " " << vipLevel << " " << language;
  }
  // A day without a multiplier has no VIP level to name, which is told apart from level 0.
  EXPECT_EQ(signInVipLevel(days.at(2), {}), std::nullopt);
}

TEST(SignIn, TheExtraRewardIsWhatTheMultiplierAdds) {
  const auto& days = shipped(Config_LoginDayReward);
  EXPECT_EQ(signInExtraCount(days.at(1)), 30000);  // 30000 doubled
  EXPECT_EQ(signInExtraCount(days.at(5)), 20);     // 10 trebled
  EXPECT_EQ(signInExtraCount(days.at(2)), 0);      // no multiplier
}

// The board's days sign one after another, so the first day that the table lacks ends those that can be signed.
TEST(SignIn, TheBoardSignsTheDaysOfTheTableUpToTheFirstGap) {
  const auto& days = shipped(Config_LoginDayReward);
  EXPECT_EQ(signableSignInDays(days), kSignInBoardDays);
  Rows<SignInDay> gapped, longer;
  for (const SignInDay& day : days) {
    // Without day 12 the count stops at 11, although later days are still in the table.
    if (day.id != 12) gapped.put(day.id, day);
    longer.put(day.id, day);
  }
  SignInDay further = days.at(30);
  further.id = 31;
  longer.put(31, further);
  EXPECT_EQ(signableSignInDays(gapped), 11);
  // A 31st row adds nothing, as the count is capped at the size of the board.
  EXPECT_EQ(signableSignInDays(longer), kSignInBoardDays);
  EXPECT_EQ(signableSignInDays(Rows<SignInDay>{}), 0);
}

TEST(SignIn, ALuxuryDayNeedsARecharge) {
  const LuxurySignInDay& day = shipped(Config_LuxurySign).at(23);
  EXPECT_EQ(luxurySignInReward(day, 0), std::nullopt);
  EXPECT_EQ(luxurySignInReward(day, 1), parseReward("3_30002_2"));
}

TEST(SignIn, CountsBetweenTheKeysEarnNothingExtra) {
  // A count of 8 has no row of its own, so it earns the gifts up to 7; likewise 59 stops at the
  // gift of 50.
  EXPECT_EQ(rowIds(signInGiftsReached(shipped(Config_ExtraLoginDayReward), 8)), (Ids{1, 2, 3, 4, 5, 7}));
  EXPECT_EQ(signInGiftsReached(shipped(Config_ExtraLuxurySign), 59).back()->id, 50);
}

TEST(Quests, AChainOffersOneQuestAtATime) {
  const auto& achievements = shipped(Config_Achieve);
  // At 7 nothing is open yet. At 12 the chain offers quest 1, and quest 2 takes its place once 1
  // is in the finished set.
  EXPECT_TRUE(offeredQuests(achievements, 7, {}).empty());
  EXPECT_EQ(rowIds(offeredQuests(achievements, 12, {})), (Ids{1}));
  EXPECT_EQ(rowIds(offeredQuests(achievements, 12, {1})), (Ids{2}));
  EXPECT_TRUE(offeredQuests(shipped(Config_MeanMission), 9, {1}).empty());
  EXPECT_FALSE(questComplete(achievements.at(1), 9));
  EXPECT_TRUE(questComplete(achievements.at(1), 10));
}

TEST(Quests, DailyQuestsAreSortedPayPointsAndStartAgain) {
  auto quests = shipped(Config_Mission);
  // The offered quests come in display order, not by id.
  EXPECT_EQ(rowIds(offeredQuests(quests, 13, {})), (Ids{5, 2, 4, 1}));
  EXPECT_EQ(activityPointsEarned(quests, {1, 2, 5}), 30);
  // A quest with dayReset 0 outlives the daily reset, so 2 stays finished while 1 and 5 can be
  // done again.
  quests.at(2).dayReset = 0;
  EXPECT_EQ(completedAfterDailyReset(quests, {1, 2, 5}), std::set{2});
}

TEST(Quests, TheTypeLabelIsTheWordOfTheTitleStripsKind) {
  EXPECT_EQ(questTypeLabel(shipped(Config_Mission).at(1)), "artText_richang.png");
  EXPECT_EQ(questTypeLabel(shipped(Config_Achieve).at(1)), "artText_zhuxian.png");
  Quest quest{};
  // The word between "mission_" and the number names the label, so "mission_zhixian12.png" gives
  // zhixian. An icon with no such word, or without the prefix, falls back to zhuxian.
  for (const auto& [icon, label] :
       {std::pair{"mission_zhixian12.png", "artText_zhixian.png"}, std::pair{"-1", "artText_zhuxian.png"},
        std::pair{"mission_7.png", "artText_zhuxian.png"}, std::pair{"other.png", "artText_zhuxian.png"}}) {
    quest.icon = icon;
    EXPECT_EQ(questTypeLabel(quest), label) << icon;
  }
}

TEST(Quests, ActivityChestsGoByLevelTierAndPoints) {
  const auto& chests = shipped(Config_Liveness);
  // Each level tier has chests of its own: level 49 still uses those from 1 on, and level 50
  // starts at 6. With 69 points three are reached; the fourth needs 70.
  for (const auto& [level, first] : {std::pair{49, 1}, {50, 6}, {74, 11}, {80, 16}}) {
    EXPECT_EQ(rowIds(activityChestsReached(chests, level, 69)), (Ids{first, first + 1, first + 2})) << level;
  }
  EXPECT_EQ(activityChestsReached(chests, 1, 70).size(), 4U);
  EXPECT_TRUE(activityChestsFor(chests, 0).empty());
}

TEST(Quests, ThreeDayGoalsStandUnderTheTabsOfTheirDay) {
  auto goals = shipped(Config_ThreeMission);
  // Goal 10 keeps label 1 and goal 9 moves to label 7, so day 2 gets both tabs, and tab 1 holds
  // only goal 10.
  goals.at(9).day = goals.at(10).day = 2;
  goals.at(9).labelId = 7;
  EXPECT_EQ(rowIds(threeDayTabs(shipped(Config_ThreeMissLabel), goals, 1)), (Ids{1}));
  EXPECT_EQ(rowIds(threeDayTabs(shipped(Config_ThreeMissLabel), goals, 2)), (Ids{1, 7}));
  EXPECT_EQ(rowIds(threeDayGoals(goals, 2, 1)), (Ids{10}));
}

TEST(Quests, ACaptainGoalAsksAllThreeValuesOfTheWholeFormation) {
  const auto offered = offeredCaptainGoals(shipped(Config_HeroPowerMission), 20);
  ASSERT_EQ(rowIds(offered), (Ids{1, 2}));
  // Exactly the values that the second goal asks for; each row of the loop below falls one short
  // in a single value.
  const CaptainGoalStanding ready{20, 3, 20};
  EXPECT_TRUE(captainGoalReached(*offered[1], std::vector{ready, ready}));
  for (const auto& behind : {CaptainGoalStanding{19, 3, 20}, {20, 2, 20}, {20, 3, 19}}) {
    EXPECT_FALSE(captainGoalReached(*offered[1], std::vector{ready, behind}));
  }
  // An empty formation must not pass, though a plain check that all its captains are ready would
  // be true of it.
  EXPECT_FALSE(captainGoalReached(*offered[1], {}));
}

TEST(Quests, ScoreBandsIncludeBothBounds) {
  // Scores 2 and 3 lie on either side of a bound. The last band still includes 10000, and 10001
  // has none.
  for (const auto& [score, id] : {std::pair{0, 0}, {2, 1}, {3, 2}, {75, 21}, {10000, 21}, {10001, kNone}}) {
    EXPECT_EQ(rowId(scoreRewardFor(shipped(Config_ScorePoints), score)), id) << score;
  }
}

}  // namespace
}  // namespace keel::data
