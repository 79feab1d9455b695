/*
 * Checks what players get for money and what shops charge: recharge credit, VIP levels, reward
 * tiers, shop chances, prices, limits and refresh costs. The cases feed shipped rows to free
 * functions and look closely at the values on either side of a threshold. Where a rule needs data
 * that the shipped rows do not have, such as a second price or a purchase limit, a row or table is
 * copied, changed and passed on, which leaves the shared tables untouched. Empty optionals and
 * null pointers are part of the expected answers and stand for no next step, no limit or no
 * matching row.
 */
#include <tuple>

#include "data/config/game_data.h"
#include "data/economy/recharge.h"
#include "data/economy/recharge_rewards.h"
#include "data/economy/shops.h"
#include "data/economy/vip.h"
#include "support/rows.h"

namespace keel::data {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Recharge, CardsPayDailyAndTopUpsReturnTheirRebate) {
  const auto& products = shipped(Config_Recharge);
  // The last two numbers are a card's days and its daily pay, 30 days at 120 and 7 days at 100. A
  // top-up has neither, and the first two numbers show its rebate instead: 130 against 120.
  EXPECT_EQ(rechargeCredit(products.at(1)), (RechargeCredit{300, 300, 30, 120}));
  EXPECT_EQ(rechargeCredit(products.at(2)), (RechargeCredit{120, 120, 7, 100}));
  EXPECT_EQ(rechargeCredit(products.at(4)), (RechargeCredit{130, 120, 0, 0}));
}

TEST(Recharge, AHiddenPriceHidesEveryProductOfThatPrice) {
  const auto& products = shipped(Config_Recharge);
  const std::vector hidden{2400, 16900};
  // Products 2 and 4 have the same price, so one hidden price removes both. The elements are
  // pointers into the table, which makes this a check of identity.
  EXPECT_THAT(offeredRechargeProducts(products, 1, hidden), ElementsAre(products.find(1), products.find(3)));
  EXPECT_TRUE(offeredRechargeProducts(products, 0, {}).empty());
}

TEST(Recharge, APriceStandsBetweenTheEditionsCurrencyTexts) {
  EXPECT_EQ(rechargePriceText(shipped(Config_Recharge).at(1).rmb, "", "원"), "5900원");
  EXPECT_EQ(rechargePriceText(99, "$", "USD"), "$99USD");
}

TEST(Recharge, AProductIdNeedNotBeItsRowNumberButMustBeUnique) {
  auto products = shipped(Config_Recharge);
  products.at(4).proId = 40;
  EXPECT_EQ(findRechargeProduct(products, 40), products.find(4));
  // The row's key is still 4, so finding nothing proves that the search goes by proId and not by
  // key.
  EXPECT_EQ(findRechargeProduct(products, 4), nullptr);
  products.at(4).proId = 1;
  // Rows 1 and 4 now share a number, and the message names the later of the two.
  EXPECT_EQ(errorOf([&] { refuseRepeatedProducts(products, shippedTables()); }), "row 4: proId: 1 is repeated");
}

TEST(PurchaseTables, RefuseMalformedRows) {
  // The four edits each damage the form of one encoded field: a pair loses its second half, a
  // count turns negative, a separator changes, and a rate loses the number it is divided by.
  EXPECT_THAT(refusalAfterEdit(Config_Vip, "1_80,2_20", "1_80,2"), HasSubstr("row 0: practiceCrit: "));
  EXPECT_THAT(refusalAfterEdit(Config_Vip, "40002_1", "40002_-1"), HasSubstr("row 1: equipExtraBuyTimes: "));
  EXPECT_THAT(refusalAfterEdit(Config_RechargeBack, "|", ","), HasSubstr("row 1: rewards: "));
  EXPECT_THAT(refusalAfterEdit(Config_ShopDropItem, "100_100", "100"), HasSubstr("row 1001: discountRate: "));
}

TEST(Vip, TheLevelIsTheHighestThatTheExperienceReaches) {
  const auto& levels = shipped(Config_Vip);
  EXPECT_EQ(rowId(vipLevelFor(levels, 99)), 0);
  EXPECT_EQ(vipExpToNextLevel(levels, 99), 1);
  // Experience equal to a level's need already gives that level, and this holds for every row.
  for (const VipLevel& level : levels) EXPECT_EQ(vipLevelFor(levels, level.needGold), &level);
  // The last key is the top level, above which there is nothing to count to.
  EXPECT_EQ(vipExpToNextLevel(levels, levels.at(levels.keys().back()).needGold), std::nullopt);
}

TEST(Vip, ProgressRunsFromTheLevelReachedToTheNext) {
  const auto& levels = shipped(Config_Vip);
  EXPECT_DOUBLE_EQ(vipProgressPercent(levels, 0), 0);
  EXPECT_DOUBLE_EQ(vipProgressPercent(levels, 50), 50);
  // 1200 lies between the needs of 1000 and 2000: 200 gained of 1000 needed is 20 percent.
  EXPECT_DOUBLE_EQ(vipProgressPercent(levels, 1200), 20);
  EXPECT_DOUBLE_EQ(vipProgressPercent(levels, 20000), 100);
  EXPECT_DOUBLE_EQ(vipProgressPercent(levels, 90000), 100);
  const std::optional<VipProgress> progress = vipLevelProgress(levels, 1200);
  ASSERT_TRUE(progress);
  EXPECT_EQ(progress->gained, 200);
  EXPECT_EQ(progress->needed, 1000);
  // At the top there is no next level and so no pair of numbers, which is why the percentage has
  // to answer 100 by itself instead of dividing.
  EXPECT_FALSE(vipLevelProgress(levels, 20000));
}

TEST(Vip, PrivilegesStartAtLevelOne) {
  const VipLevel& none = shipped(Config_Vip).at(0);
  const VipLevel& first = shipped(Config_Vip).at(1);
  EXPECT_TRUE(vipPrivilegeLines(none).empty());
  EXPECT_EQ(vipPrivilegeLines(first).size(), 10U);
  EXPECT_FALSE(none.mayFoundGuild());
  EXPECT_TRUE(first.mayFoundGuild());
  EXPECT_EQ(vipTenDrawPrice(none, 2680, 0), 2680);
  // The first ten-draw is half price, 2680 / 2 = 1340; with one already made, as in the next
  // check, the full price returns.
  EXPECT_EQ(vipTenDrawPrice(first, 2680, 0), 1340);
  EXPECT_EQ(vipTenDrawPrice(first, 2680, 1), 2680);
  // Level 0 allows none, and 0 - 7 must stop at 0. Level 1 allows 10, so 7 used leave 3.
  EXPECT_EQ(vipAllowanceLeft(none, &VipLevel::buyFoodTimes, 7), 0);
  EXPECT_EQ(vipAllowanceLeft(first, &VipLevel::buyFoodTimes, 7), 3);
}

TEST(Vip, OnePracticeGainInFiveIsDoubled) {
  EXPECT_EQ(vipPracticeMultiplier(shipped(Config_Vip).at(0), 0.79), 1);
  // Single gains weigh 80 and double ones 20, so rolls below 0.8 give 1 and a roll of exactly 0.8
  // is the first to give 2.
  EXPECT_EQ(vipPracticeMultiplier(shipped(Config_Vip).at(0), 0.8), 2);
}

// Today's recharge counts towards an amount up to the amount, and no further.
TEST(RechargeRewards, TheProgressStopsAtTheAmount) {
  for (const auto& [recharged, amount, text] :
       {std::tuple{200, 300, "200/300"}, std::tuple{300, 300, "300/300"}, std::tuple{600, 300, "300/300"},
        std::tuple{0, 300, "0/300"}, std::tuple{-5, 300, "0/300"}}) {
    EXPECT_EQ(rechargeProgressText(recharged, amount), text) << recharged;
  }
}

TEST(RechargeRewards, TiersOfAGroupDoNotUseEachOtherUp) {
  const auto& daily = shipped(Config_DailyreCharge);
  EXPECT_TRUE(rechargeTiersReached(daily, 1001, 59).empty());
  EXPECT_EQ(rowIds(rechargeTiersReached(daily, 1001, 60)), (Ids{1}));
  // Reaching a higher tier leaves the lower ones claimable, so the answer is the list of tiers and
  // not just the best one.
  EXPECT_EQ(rowIds(rechargeTiersReached(shipped(Config_AccumRecharge), 1002, 1000)), (Ids{10, 11, 12}));
  EXPECT_EQ(spendingTiersReached(shipped(Config_AccumCostGold), 1001, 29999).size(), 8U);
  EXPECT_TRUE(fundRewardsReached(shipped(Config_FundReward), FundKind::Growth, 19).empty());
  EXPECT_EQ(rowIds(fundRewardsReached(shipped(Config_FundReward), FundKind::Luxury, 35)), (Ids{8, 9, 10}));
}

TEST(RechargeRewards, PacksGoByDayOrLevelBand) {
  EXPECT_EQ(firstRechargePackage(shipped(Config_FirstRecharge)),
            parseRewards("5_2018_1,2_1_100000,3_30013_800,3_30002_10,3_60058_50"));
  const auto& days = shipped(Config_SevenDayRecharge);
  EXPECT_EQ(rowId(sevenDayRechargeEarned(days, 7, 1)), 7);
  // Day 7 without a recharge earns nothing, and neither does day 8 with one, as the packs end with
  // the seventh day.
  EXPECT_EQ(sevenDayRechargeEarned(days, 7, 0), nullptr);
  EXPECT_EQ(sevenDayRechargeEarned(days, 8, 1), nullptr);
  // Level 35 closes the first band and 36 opens the second; the last band ends at 120, so 121 gets
  // no pack.
  for (const auto& [level, id] : {std::pair{35, 1}, {36, 2}, {76, 6}, {120, 6}, {121, kNone}}) {
    EXPECT_EQ(rowId(luxuryRechargePackFor(shipped(Config_LuxuryRecharge), level)), id) << level;
  }
}

TEST(RechargeRewards, ARebateNeedsTheLevelAndTheDaysAmount) {
  const RechargeRebate& rebate = shipped(Config_RechargeBack).at(3);
  EXPECT_EQ(rebateChoicesLeft(rebate, 46, 1000, 2), 3);
  // One level too low, or below it one short of the day's amount, leaves no choice at all.
  EXPECT_EQ(rebateChoicesLeft(rebate, 45, 1000, 0), 0);
  EXPECT_EQ(rebateChoicesLeft(rebate, 46, 999, 0), 0);
}

TEST(Shops, OpenByPlayerLevel) {
  Ids open;
  // The loop also tries 0 and 13, which must come back closed like the types whose level is not
  // yet reached.
  for (int type = 0; type <= 13; ++type) {
    if (shopTypeOpen(shipped(Config_ShopNeedLv), type, 5)) open.push_back(type);
  }
  EXPECT_EQ(open, (Ids{1, 2, 5, 6, 7, 9, 11, 12}));
}

TEST(Shops, ChancesCountOnlyTheOffersThatTheLevelAllows) {
  const auto& offers = shipped(Config_ShopDropItem);
  EXPECT_TRUE(shopDrawGroup(offers, 1, 1, 0).empty());
  EXPECT_EQ(rowIds(shopDrawGroup(offers, 1, 1, 39)), (Ids{1001}));
  // The three offers allowed at level 60 weigh 1 : 2 : 4, so their chances are sevenths. At 39
  // just the first is in the group, and offers left out must not count in the total.
  EXPECT_THAT(shopOfferChances(shopDrawGroup(offers, 1, 1, 60)), ElementsAre(1 / 7.0, 2 / 7.0, 4 / 7.0));
}

TEST(Shops, ANegativeWeightCountsAsNone) {
  const auto& offers = shipped(Config_ShopDropItem);
  ShopOffer withdrawn = offers.at(1001);
  // If the negative weight went into the total, the total would be smaller than the other offer's
  // weight and that offer's chance would exceed 1.
  withdrawn.probability = kNone;
  EXPECT_THAT(shopOfferChances(std::vector<const ShopOffer*>{&withdrawn, &offers.at(1002)}), ElementsAre(0, 1));
}

TEST(Shops, EachPriceHasItsOwnDiscount) {
  ShopOffer offer = shipped(Config_ShopDropItem).at(1001);
  EXPECT_THAT(shopOfferPrices(offer), ElementsAre(ShopPrice{1, 5000, 5000}));
  offer.costType2 = 2;
  offer.costNum2 = 15;
  offer.discountRate2 = Encoded<parseShopDiscount>("50_100");
  // Half of 15 is 7.5 and is rounded down to 7. The first price keeps its own rate of 100 in 100
  // and stays at 5000.
  EXPECT_THAT(shopOfferPrices(offer), ElementsAre(ShopPrice{1, 5000, 5000}, ShopPrice{2, 15, 7}));
}

TEST(Shops, ACountCostsItsPaidPriceEachTime) {
  ShopOffer offer = shipped(Config_ShopDropItem).at(1001);
  EXPECT_EQ(shopOfferTotal(offer, 3), 15000);
  offer.discountRate = Encoded<parseShopDiscount>("75_100");
  // The discount is taken for one piece and then multiplied: 5000 * 75 / 100 = 3750, and three of
  // them cost 11250.
  EXPECT_EQ(shopOfferTotal(offer, 3), 11250);
  // A count that the preview allows stays within range however dear the offer.
  offer.costNum = 2'000'000'000;
  // 1,500,000,000 for one piece times 99 is far beyond a 32-bit int, so the total has to be worked
  // out in 64 bits.
  EXPECT_EQ(shopOfferTotal(offer, 99), 148'500'000'000LL);
}

TEST(Shops, TheTightestLimitHolds) {
  ShopOffer offer = shipped(Config_ShopDropItem).at(1001);
  // With no limit set the answer is empty, meaning unlimited, however many were bought today.
  EXPECT_EQ(shopPurchasesLeft(offer, {.today = 99}), std::nullopt);
  offer.dayBuyTimes = 3;
  offer.allBuyTimes = 10;
  offer.limitNum = 1;
  // The day leaves 3 - 1 = 2 and the total 10 - 1 = 9, so 2 holds. limitNum is 1 but does not
  // count yet, because limitType has not switched it on.
  EXPECT_EQ(shopPurchasesLeft(offer, {.today = 1, .inAll = 1}), 2);
  // Eleven bought of ten allowed would leave -1, which is raised to 0.
  EXPECT_EQ(shopPurchasesLeft(offer, {.inAll = 11}), 0);
  offer.limitType = 1;
  EXPECT_EQ(shopPurchasesLeft(offer, {}), 1);
}

TEST(Shops, RefreshesEndWithTheLastStep) {
  EXPECT_EQ(shopRefreshMoney(shipped(Config_ShopRefreshMoney), 30), 100000);
  EXPECT_EQ(shopRefreshMoney(shipped(Config_ShopRefreshMoney), 31), std::nullopt);
  const std::vector gold{5, 10};
  EXPECT_EQ(shopRefreshGold(gold, 2), 10);
  // Refreshes are counted from 1, so the second one reads gold[1]; 0 and 3 fall outside the two
  // steps.
  for (const int refresh : {0, 3}) EXPECT_EQ(shopRefreshGold(gold, refresh), std::nullopt);
}

// The n-th refresh costs 5 × n gold, so three at once from the first cost 5 + 10 + 15.
TEST(Shops, RefreshesBoughtTogetherAddTheirSteps) {
  const auto& steps = test::shippedTables().load(Config_GameData).shopRefreshNeedGold;
  EXPECT_EQ(shopRefreshesGold(steps, 1, 3), 30);
  // The ninth and tenth refreshes cost 45 + 50 = 95, so the sum starts at the given refresh and
  // not at the first.
  EXPECT_EQ(shopRefreshesGold(steps, 9, 2), 95);
  EXPECT_EQ(shopRefreshesGold(steps, 1, 10), 275);
  // The eleventh refresh has no step, so the whole purchase is refused and not priced for the
  // tenth alone.
  EXPECT_EQ(shopRefreshesGold(steps, 10, 2), std::nullopt);
  EXPECT_EQ(shopRefreshesGold(steps, 4, 0), 0);
  // Two steps that each fit an int add up to 4,000,000,000, which does not, so the sum must be
  // kept in 64 bits.
  const std::vector<int> dear{2'000'000'000, 2'000'000'000};
  EXPECT_EQ(shopRefreshesGold(dear, 1, 2), 4'000'000'000);
}

}  // namespace
}  // namespace keel::data
