/*
 * Finds what a final rank or score pays, and builds the merge shop's stock from the same reward
 * rows. The server-merge and ranking-event lookups first narrow their table to one group, an
 * occurrence and board or an event type, and then search that group for the rank's band; the
 * archery lookups search their whole table. Nothing here keeps state between calls. The archery
 * chest check stands apart: it throws on a row that the score bar could not show.
 */
#include "data/economy/ranking_rewards.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

#include "data/bands.h"

namespace keel::data {
namespace {

const Listed listed{&Config_HefuRankReward, &Config_RankReward, &Config_archery, &Config_archeryRank};

}  // namespace

std::vector<const ServerMergeReward*> serverMergeBands(const Rows<ServerMergeReward>& rewards, int frequency,
                                                       int type) {
  return rewards.where([&](const ServerMergeReward& band) { return band.frequency == frequency && band.type == type; });
}

// Works in two passes: it collects the distinct boards of the occurrence, then turns the last band
// of each into goods. An occurrence without rows gives no goods.
std::vector<MergeShopGoods> serverMergeGoods(const Rows<ServerMergeReward>& rewards, const Rows<Item>& items,
                                             int frequency) {
  constexpr std::int64_t kGoldPerQuality = 100;
  constexpr int kEntriesABand = 100;
  std::vector<int> boards;
  for (const ServerMergeReward& band : rewards) {
    if (band.frequency == frequency && std::ranges::find(boards, band.type) == boards.end())
      boards.push_back(band.type);
  }
  // Sorting makes the goods run by board number, whatever order the rows come in.
  std::ranges::sort(boards);
  std::vector<MergeShopGoods> goods;
  for (const int board : boards) {
    const std::vector<const ServerMergeReward*> bands = serverMergeBands(rewards, frequency, board);
    // Each board was taken from a row of this frequency, so its bands are never empty and back()
    // is valid. The last band is the last in row order; no ranks are compared.
    const ServerMergeReward& widest = *bands.back();
    // The limit of 100 entries keeps a key from running into the next band's range.
    for (std::size_t place = 0; place < widest.rewards.size() && place < kEntriesABand; ++place) {
      const Reward& paid = widest.rewards[place];
      // Only item rewards are looked up; other kinds become null here and are skipped, yet their
      // place still counts in the keys of later entries.
      const Item* item = paid.type == RewardType::Item ? items.find(paid.id) : nullptr;
      if (item == nullptr) continue;
      // Band 12's entry at place 3 gets key 1203, and an item of quality 4 costs 400 gold.
      // Widening the id before the multiplication keeps a large one from overflowing int.
      goods.push_back({.key = std::int64_t{widest.id} * kEntriesABand + static_cast<std::int64_t>(place),
                       .itemId = paid.id,
                       .count = paid.count,
                       .price = kGoldPerQuality * item->quality});
    }
  }
  return goods;
}

const ServerMergeReward* serverMergeRewardFor(const Rows<ServerMergeReward>& rewards, int frequency, int type,
                                              int rank) {
  return bandOf(serverMergeBands(rewards, frequency, type), &ServerMergeReward::startRank, &ServerMergeReward::endRank,
                rank, kEveryWorseRank);
}

std::vector<const RankingEventReward*> rankingEventBands(const Rows<RankingEventReward>& rewards, int type) {
  return rewards.where(&RankingEventReward::type, type);
}

// A row states only its last rank, so its band begins after the row before it. Rows of other types
// must be filtered out first, or they would shift that beginning.
const RankingEventReward* rankingEventRewardFor(const Rows<RankingEventReward>& rewards, int type, int rank) {
  return bandUpTo(rankingEventBands(rewards, type), &RankingEventReward::rank, rank, kEveryWorseRank);
}

std::vector<const RankingEventReward*> festivalRankingBands(const Rows<RankingEventReward>& rewards) {
  return rankingEventBands(rewards, kFestivalRankingRewardType);
}

bool takesPartInRechargeRanking(std::int64_t recharged) { return recharged >= kRechargeRankingEntryGold; }

bool takesPartInSpendingRanking(std::int64_t spent) { return spent > 0; }

std::string rankingBandText(int previous, int last) {
  // Wide, so that a band after one at the greatest rank names its own rank and not a wrapped one.
  const std::int64_t first = std::int64_t{previous} + 1;
  // With previous 3 and last 10 it reads "4~10위"; with previous 2 and last 3 the band is a single
  // rank, "3위".
  return (first >= last ? std::to_string(last) : std::to_string(first) + "~" + std::to_string(last)) + "위";
}

void checkArcheryChests(Rows<ArcheryChest>& chests, Tables&) {
  const ArcheryChest* before = nullptr;
  for (const ArcheryChest& chest : chests) {
    if (chest.id < 1 || chest.id > kArcheryChests) {
      throw DataError(fmt::format("row {}: id: the score bar holds the chests 1 to {}", chest.id, kArcheryChests));
    }
    // Equal scores are refused as well, as two chests would share one point of the bar. The first
    // row has nothing before it to compare with.
    if (before && chest.needScore <= before->needScore) {
      throw DataError(fmt::format("row {}: needScore: {} is not above the {} of chest {} before it", chest.id,
                                  chest.needScore, before->needScore, before->id));
    }
    before = &chest;
  }
}

std::vector<const ArcheryChest*> archeryChestsReached(const Rows<ArcheryChest>& chests, int score) {
  return tiersReached(chests, &ArcheryChest::needScore, score);
}

const RankBandReward* archeryRewardFor(const Rows<RankBandReward>& rewards, int rank) {
  return bandOf(rewards, &RankBandReward::rankMin, &RankBandReward::rankMax, rank, kEveryWorseRank);
}

}  // namespace keel::data
