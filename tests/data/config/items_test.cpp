#include "data/config/items.h"

#include "data/config/constants.h"
#include "data/config/player_levels.h"
#include "support/fixtures.h"

namespace keel::data {
namespace {

using test::shipped;

TEST(Drops, AreGroupedOnFirstUse) {
  DropGroups groups(shipped(Config_Drop));
  EXPECT_FALSE(groups.prepared());
  const auto group = groups.of(1121);
  ASSERT_EQ(group.size(), 14U);
  EXPECT_EQ(group.back()->id, 14);
  EXPECT_TRUE(groups.of(kNone).empty());
}

TEST(Items, AQuantityCostsOrPaysItsUnitPriceEachTime) {
  Item rope = shipped(Config_Item).at(10001);
  ASSERT_EQ(rope.price, 50);
  EXPECT_EQ(saleTotal(rope, 7), 350);
  EXPECT_EQ(composeCost(rope, 7), 0);
  rope.assembleNeedMoney = 2000;
  EXPECT_EQ(composeCost(rope, 3), 6000);
  EXPECT_EQ(composeCost(rope, 10000), 20'000'000);
  // A fragment of a captain has no sale price.
  EXPECT_EQ(saleTotal(shipped(Config_Item).at(21001), 1), std::nullopt);
}

TEST(PlayerLevels, BandsIncludeBothBounds) {
  const auto& bands = shipped(Config_ExpAddRate);
  EXPECT_EQ(expRateBand(bands, 20)->rate, 80);
  EXPECT_EQ(expRateBand(bands, 21)->rate, 100);
  EXPECT_EQ(expRateBand(bands, 101), nullptr);
}

TEST(Constants, AreReadAsNumbersByTheirType) {
  const auto& constants = shipped(Config_ConstantDefine);
  EXPECT_EQ(constantValue(constants, kDefenceWeightConstant), ConstantValue(0.8));
  EXPECT_EQ(constantValue(constants, 20), std::nullopt);
  EXPECT_THAT(test::errorOf([] { Config_ConstantDefine.parse(R"([{"id": 5, "text": "x", "type": 2}])", "file"); }),
              testing::HasSubstr("row 5: text: "));
}

}  // namespace
}  // namespace keel::data
