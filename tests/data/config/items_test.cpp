/*
 * Checks drop groups, item prices, experience bands and typed constants, mostly against shipped
 * rows. Small pieces of JSON stand in where the shipped tables have no fitting case, such as an
 * empty band table or a malformed constant.
 */
#include "data/config/items.h"

#include "data/config/constants.h"
#include "data/config/player_levels.h"
#include "support/fixtures.h"

namespace keel::data {
namespace {

using test::shipped;

TEST(Drops, AreGroupedOnFirstUse) {
  // Making the groups does no grouping yet; the first call of of() does it.
  DropGroups groups(shipped(Config_Drop));
  EXPECT_FALSE(groups.prepared());
  const auto group = groups.of(1121);
  ASSERT_EQ(group.size(), 14U);
  EXPECT_EQ(group.back()->id, 14);
  EXPECT_TRUE(groups.of(kNone).empty());
}

TEST(Items, AQuantityCostsOrPaysItsUnitPriceEachTime) {
  // A copy, so that setting assembleNeedMoney below leaves the shared table as it was.
  Item rope = shipped(Config_Item).at(10001);
  ASSERT_EQ(rope.price, 50);
  EXPECT_EQ(saleTotal(rope, 7), 350);
  EXPECT_EQ(composeCost(rope, 7), 0);
  rope.assembleNeedMoney = 2000;
  EXPECT_EQ(composeCost(rope, 3), 6000);
  // 10000 times 2000 is 20,000,000.
  EXPECT_EQ(composeCost(rope, 10000), 20'000'000);
  // A fragment of a captain has no sale price.
  EXPECT_EQ(saleTotal(shipped(Config_Item).at(21001), 1), std::nullopt);
}

TEST(PlayerLevels, BandsIncludeBothBounds) {
  const auto& bands = shipped(Config_ExpAddRate);
  // Level 20 still belongs to the band 16 to 20, and 21 opens the next. Beyond 100 there is no
  // band, so the result is null.
  EXPECT_EQ(expRateBand(bands, 20)->rate, 80);
  EXPECT_EQ(expRateBand(bands, 21)->rate, 100);
  EXPECT_EQ(expRateBand(bands, 101), nullptr);
}

// The world bonus page says what every band pays, by the world level's lead over the player's.
TEST(PlayerLevels, TheWorldBonusLineNamesEveryBand) {
  EXPECT_EQ(worldBonusLine(shipped(Config_ExpAddRate)),
            "월드 레벨이 나의 레벨보다 1~5 높으면 20%, 6~10 높으면 40%, 11~15 높으면 60%, 16~20 높으면 80%, 21~100 "
            "높으면 100%의 추가 경험치를 받습니다.");
  // A band with equal bounds is worded with the single number 3, not as "3~3".
  const auto one = Config_ExpAddRate.parse(R"([{"id": 1, "minLv": 3, "maxLv": 3, "rate": 5}])", "file");
  EXPECT_EQ(worldBonusLine(one), "월드 레벨이 나의 레벨보다 3 높으면 5%의 추가 경험치를 받습니다.");
  EXPECT_EQ(worldBonusLine(Config_ExpAddRate.parse("[]", "file")), "");
}

TEST(Constants, AreReadAsNumbersByTheirType) {
  const auto& constants = shipped(Config_ConstantDefine);
  EXPECT_EQ(constantValue(constants, kDefenceWeightConstant), ConstantValue(0.8));
  EXPECT_EQ(constantValue(constants, 20), std::nullopt);
  // Text that is not a number is refused while parsing, with the row and field named.
  EXPECT_THAT(test::errorOf([] { Config_ConstantDefine.parse(R"([{"id": 5, "text": "x", "type": 2}])", "file"); }),
              testing::HasSubstr("row 5: text: "));
}

}  // namespace
}  // namespace keel::data
