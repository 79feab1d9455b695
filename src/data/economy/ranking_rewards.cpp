#include "data/economy/ranking_rewards.h"

#include "data/economy/tiers.h"

namespace keel::data {
namespace {

const Listed listed{&Config_HefuRankReward, &Config_RankReward, &Config_archery, &Config_archeryRank};

constexpr int kEveryFurtherRank = 999999;

}  // namespace

std::vector<const ServerMergeReward*> serverMergeBands(const Rows<ServerMergeReward>& rewards, int frequency,
                                                       int type) {
  return rewards.where([&](const ServerMergeReward& band) { return band.frequency == frequency && band.type == type; });
}

const ServerMergeReward* serverMergeRewardFor(const Rows<ServerMergeReward>& rewards, int frequency, int type,
                                              int rank) {
  return bandOf(serverMergeBands(rewards, frequency, type), &ServerMergeReward::startRank, &ServerMergeReward::endRank,
                rank, kEveryFurtherRank);
}

std::vector<const RankingEventReward*> rankingEventBands(const Rows<RankingEventReward>& rewards, int type) {
  return rewards.where(&RankingEventReward::type, type);
}

const RankingEventReward* rankingEventRewardFor(const Rows<RankingEventReward>& rewards, int type, int rank) {
  return bandUpTo(rankingEventBands(rewards, type), &RankingEventReward::rank, rank, kEveryFurtherRank);
}

std::vector<const ArcheryChest*> archeryChestsReached(const Rows<ArcheryChest>& chests, int score) {
  return tiersReached(chests, &ArcheryChest::needScore, score);
}

const ArcheryRankReward* archeryRewardFor(const Rows<ArcheryRankReward>& rewards, int rank) {
  return bandOf(rewards, &ArcheryRankReward::rankMin, &ArcheryRankReward::rankMax, rank, kEveryFurtherRank);
}

}  // namespace keel::data
