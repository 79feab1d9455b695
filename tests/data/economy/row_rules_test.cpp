// Rules that hold across the rows of the economy tables, draft rows included, and between them and the constants.

#include <fmt/core.h>

#include <limits>
#include <map>
#include <regex>

#include "data/bands.h"
#include "data/config/game_data.h"
#include "data/config/items.h"
#include "data/economy/activities.h"
#include "data/economy/quests.h"
#include "data/economy/ranking_rewards.h"
#include "data/economy/recharge.h"
#include "data/economy/recharge_rewards.h"
#include "data/economy/vip.h"
#include "support/rows.h"

namespace keel::data {
namespace {

using namespace test;

template <class Row>
std::vector<const Row*> allRows(const Rows<Row>& rows) {
  // The result points into the given table, so the table has to outlive it.
  return rows.where([](const Row&) { return true; });
}

/// The first band that does not start right after the one before it, the first at `first`; "" if every band does.
template <class Row, class Bound>
std::string breakInBands(const std::vector<const Row*>& bands, Bound lower, Bound upper, int first) {
  // Holds the value at which the next band must start. For bands 1 to 1, 2 to 3 and 5 to 10 it
  // goes 1, 2, 4, and the third band is named because it starts at 5. An empty list also gives "",
  // so callers have to check separately that there are bands.
  int start = first;
  for (const Row* band : bands) {
    if (band->*lower != start || band->*upper < band->*lower) return fmt::format("band {}", band->id);
    start = band->*upper + 1;
  }
  return "";
}

// The merge shop sells the item entries of each board's last band of the first set, board by board, as many as the
// entry gives, at 100 gold a step of quality; gold and silver are not sold, and a set with no bands sells nothing.
TEST(Bands, TheMergeShopSellsWhatEachBoardsLastBandPays) {
  const std::vector<MergeShopGoods> goods = serverMergeGoods(shipped(Config_HefuRankReward), shipped(Config_Item), 1);
  // A key is the band's id times 100 plus the entry's position in its reward, so 1802 is the third
  // entry of band 18. Unsold entries leave a hole in the numbering and do not shift the ones after
  // them. The last number is the price: quality 5 costs 500.
  EXPECT_EQ(goods, (std::vector<MergeShopGoods>{{600, 30007, 20, 500},
                                                {1200, 30065, 10, 500},
                                                {1201, 62016, 5, 400},
                                                {1800, 60042, 20, 400},
                                                {1802, 30014, 100000, 200},
                                                {3000, 24003, 30, 500},
                                                {3001, 30014, 100000, 200}}));
  EXPECT_TRUE(serverMergeGoods(shipped(Config_HefuRankReward), shipped(Config_Item), 3).empty());

  // A band keyed past a hundredth of the largest whole number still gives each of its goods a key of its own.
  Rows<ServerMergeReward> wide("Config_HefuRankReward");
  const ServerMergeReward* last = shipped(Config_HefuRankReward).find(6);
  ASSERT_NE(last, nullptr);
  ServerMergeReward band = *last;
  // Times 100 this id no longer fits an int, so the multiplication itself must be done in 64 bits;
  // widening the finished product would come too late.
  band.id = std::numeric_limits<int>::max();
  wide.put(band.id, band);
  // The table holds this one band, which makes it the last band of its board and so the one whose
  // goods are sold.
  const std::vector<MergeShopGoods> far = serverMergeGoods(wide, shipped(Config_Item), band.frequency);
  ASSERT_FALSE(far.empty());
  EXPECT_EQ(far.front().key, std::int64_t{std::numeric_limits<int>::max()} * 100);
}

TEST(Bands, RunFromTheFirstRankWithoutGapOrOverlap) {
  for (const int frequency : {1, 2}) {
    for (const int board : {1, 2, 3, 4, 5}) {
      const auto bands = serverMergeBands(shipped(Config_HefuRankReward), frequency, board);
      SCOPED_TRACE(fmt::format("server merge {}/{}", frequency, board));
      // Has to come before the two checks below: without bands breakInBands would report no break,
      // and back() would have nothing to return.
      ASSERT_EQ(bands.size(), 6U);
      EXPECT_EQ(breakInBands(bands, &ServerMergeReward::startRank, &ServerMergeReward::endRank, 1), "");
      EXPECT_EQ(bands.back()->endRank, 300);
    }
  }
  for (const int type : {15, 16, 17, 18, 26}) {
    SCOPED_TRACE(fmt::format("ranking event {}", type));
    int rank = 0;
    for (const RankingEventReward* band : rankingEventBands(shipped(Config_RankReward), type)) {
      // These rows hold a single rank and no range, so they are counted up one by one: a gap, a
      // repeat or a wrong order breaks the count.
      EXPECT_EQ(band->rank, ++rank) << "each row pays one rank";
    }
    // Also catches a type with no rows, for which the loop would pass without checking anything
    // and leave rank at 0.
    EXPECT_EQ(rank, type == 26 ? 3 : 10);
  }

  const auto archery = allRows(shipped(Config_archeryRank));
  EXPECT_EQ(breakInBands(archery, &RankBandReward::rankMin, &RankBandReward::rankMax, 1), "");
  // The last band has no real end, so every rank from its start on finds a reward.
  EXPECT_EQ(archery.back()->rankMax, kEveryWorseRank);

  const auto scores = allRows(shipped(Config_ScorePoints));
  // Scores start at 0, unlike ranks, so the first band must too, or a player without points would
  // fall outside the table.
  EXPECT_EQ(breakInBands(scores, &ScoreRewardBand::score, &ScoreRewardBand::scoreMax, 0), "");
  EXPECT_EQ(scores.back()->scoreMax, 10000);

  const auto luxury = allRows(shipped(Config_LuxuryRecharge));
  EXPECT_EQ(breakInBands(luxury, &LuxuryRechargePack::minLv, &LuxuryRechargePack::maxLv, 0), "");
  EXPECT_EQ(luxury.back()->maxLv, 120);
}

TEST(Vip, EachLevelNeedsMoreExperienceThanTheOneBelow) {
  const auto& levels = shipped(Config_Vip);
  int level = 0;
  // Starts below zero so that level 0, which needs 0, passes the same strict comparison as the
  // other levels.
  int below = -1;
  for (const VipLevel& row : levels) {
    EXPECT_EQ(row.id, level++) << "levels count from 0 without gaps";
    EXPECT_GT(row.needGold, below) << row.id;
    below = row.needGold;
  }
  EXPECT_EQ(levels.at(0).needGold, 0);
  // The lowest level that may found a guild is stored twice, as a flag in this table and as a
  // constant in the game data, and the two must change together.
  const VipLevel* founder = levels.first(&VipLevel::createFactionValid, 1);
  ASSERT_NE(founder, nullptr);
  EXPECT_EQ(founder->id, shipped(Config_GameData).faction.createNeedVip);
}

TEST(ActivitySchedules, NameTheContentOfACycleByItsKindAndVersion) {
  const std::map<ActivityCycleKind, int> digits{{ActivityCycleKind::AccumulatedRecharge, 1},
                                                {ActivityCycleKind::AccumulatedSpending, 2},
                                                {ActivityCycleKind::DailyRecharge, 7},
                                                {ActivityCycleKind::RechargeBenefit, 8}};
  for (const auto* table : {&Config_ActivityOpen, &Config_ActivityOpen_quel}) {
    const auto& schedule = shipped(*table);
    for (const auto& [kind, digit] : digits) {
      // Versions start again at 1 for each kind in each table and must rise without gaps in the
      // order that activityCycles gives.
      int version = 0;
      for (const ActivityCycle* cycle : activityCycles(schedule, kind)) {
        SCOPED_TRACE(fmt::format("{} row {}", table->name(), cycle->id));
        EXPECT_EQ(cycle->version, ++version);
        // The content's id is the kind's digit times 10000 plus the version: the second daily
        // recharge has 7 * 10000 + 2 = 70002.
        EXPECT_EQ(*cycle->newActivity2Id, digit * 10000 + cycle->version);
      }
    }
  }
}

TEST(Activities, TheDoubleDropConstantsNameItsRows) {
  const GameData& game = shipped(Config_GameData);
  const auto& activities = shipped(Config_Activity);
  const GameData::DoubleDropKinds& kinds = game.doubleDrop;
  for (const int entry : {kinds.jiaofei, kinds.shilian, kinds.fuku, kinds.yuanzheng, kinds.kingdomFortress}) {
    // The constants refer to double drop rows by key, so deleting or renumbering a row there has
    // to be matched in the game data.
    EXPECT_NE(shipped(Config_DoubleDrop).find(entry), nullptr) << entry;
  }
  EXPECT_EQ(activityDetailTable(activities.at(kinds.activityId)), &Config_DoubleDrop);
  // Activities 1 and 5 repeat a level that the game data also holds for a feature; if one is
  // changed alone, the activity and its feature would open at different levels.
  EXPECT_EQ(*activities.at(1).playerLv, game.feature("activityTreasure").lv);
  EXPECT_EQ(*activities.at(5).playerLv, game.feature("firstCharge").lv);
}

TEST(Recharge, StoreIdsTakeTheFormsOfTheirStores) {
  const std::regex google{"pelo[0-9]{6}"};
  for (const RechargeProduct& product : shipped(Config_Recharge)) {
    SCOPED_TRACE(product.proId);
    // The dot is escaped so that it matches a dot and not just any character. A product that is
    // neither card has no ending, and as regex_match needs the whole text to fit, a card's ending
    // on such a product fails.
    const char* ending = product.type == RechargeKind::MonthCard  ? "\\.month"
                         : product.type == RechargeKind::WeekCard ? "\\.week"
                                                                  : "";
    EXPECT_TRUE(
        std::regex_match(product.iosStr, std::regex{fmt::format("com\\.marlovan\\.ios\\.r9\\.t[0-9]+{}", ending)}))
        << product.iosStr;
    EXPECT_TRUE(std::regex_match(product.googleStr, google)) << product.googleStr;
  }
}

TEST(Recharge, ProductsMayShareAPriceButNotAStoreId) {
  auto products = shipped(Config_Recharge);
  // The case rests on two products that really share a price; if the shipped prices change, it
  // stops here and does not pass without proving anything.
  ASSERT_EQ(products.at(2).rmb, products.at(4).rmb);
  // Gives row 4 the store id of row 3; the later row is the one that the refusal names.
  products.at(4).iosStr = products.at(3).iosStr;
  EXPECT_EQ(errorOf([&] { refuseRepeatedProducts(products, shippedTables()); }),
            "row 4: iosStr: com.marlovan.ios.r9.t3 is repeated");
  // Starts from a fresh copy, because the repeat made above would otherwise still be in the table
  // and could be the one reported.
  products = shipped(Config_Recharge);
  products.at(2).googleStr = products.at(1).googleStr;
  EXPECT_EQ(errorOf([&] { refuseRepeatedProducts(products, shippedTables()); }),
            "row 2: googleStr: pelo000013 is repeated");
}

}  // namespace
}  // namespace keel::data
