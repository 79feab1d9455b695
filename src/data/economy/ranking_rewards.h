#pragma once

// What a final rank or score in a ranking event pays. The server ranks, and pays by mail once the event has ended.
// A rank past the last band of its group finds no row.

#include <cstdint>
#include <string>

#include "data/config/items.h"
#include "data/reward_rows.h"
#include "data/table.h"

namespace keel::data {

/// A band of ranks, both ends included, on a board of the server-merge event.
struct ServerMergeReward {
  int id;
  int frequency;  ///< Which occurrence of the event it belongs to.
  int type;       ///< The board, 1 to 5.
  int startRank;
  int endRank;
  RewardSpec rewards;
};
KEEL_FIELDS(ServerMergeReward, id, frequency, type, startRank, endRank, rewards);

inline constexpr Table<ServerMergeReward> Config_HefuRankReward{"Config_HefuRankReward", &ServerMergeReward::id};

std::vector<const ServerMergeReward*> serverMergeBands(const Rows<ServerMergeReward>& rewards, int frequency, int type);
const ServerMergeReward* serverMergeRewardFor(const Rows<ServerMergeReward>& rewards, int frequency, int type,
                                              int rank);

/// One of the merge shop's goods: a pack of an item that the boards pay, bought with gold once until the daily reset.
struct MergeShopGoods {
  std::int64_t key;  ///< The band that pays it and the entry's place there: 100 times the band's key, and the place
                     ///< from 0.
  int itemId;
  std::int64_t count;  ///< Of the item in a pack.
  std::int64_t price;  ///< Gold a pack.
  bool operator==(const MergeShopGoods&) const = default;
};

/// The merge shop sells what every ranked player of a board is paid: the item entries of the last band of each board
/// of an occurrence of the event, board by board and in their order there, each a pack as large as the entry, at 100
/// gold a step of the item's quality. An item that the items' table does not hold is not sold.
std::vector<MergeShopGoods> serverMergeGoods(const Rows<ServerMergeReward>& rewards, const Rows<Item>& items,
                                             int frequency);

struct RankingEventReward {
  int id;
  int type;  ///< The ranking event.
  int rank;  ///< The last rank it pays; its band starts after the previous row's.
  RewardSpec rewards;
  int showPanel;  ///< Which panel shows it.
};
KEEL_FIELDS(RankingEventReward, id, type, rank, rewards, showPanel);

inline constexpr Table<RankingEventReward> Config_RankReward{"Config_RankReward", &RankingEventReward::id};

std::vector<const RankingEventReward*> rankingEventBands(const Rows<RankingEventReward>& rewards, int type);
const RankingEventReward* rankingEventRewardFor(const Rows<RankingEventReward>& rewards, int type, int rank);

/// The main ranking's level, power and investment boards, paid by these types of `Config_RankReward`; its points board
/// pays as type 18.
inline constexpr int kLevelRankingRewardType = 15;
inline constexpr int kPowerRankingRewardType = 16;
inline constexpr int kInvestmentRankingRewardType = 17;

/// The festival's points ranking has no reward table of its own (the festival's ranking table ships without rows): its
/// ranks pay as the main ranking's points board does, type 18, one band a rank from the first.
inline constexpr int kFestivalRankingRewardType = 18;
std::vector<const RankingEventReward*> festivalRankingBands(const Rows<RankingEventReward>& rewards);

/// The gold rankings of the limited-time events have no reward table of their own either: they pay as the two types
/// of gold rewards, the spending ranking type 18, one band a rank from the first, and the recharge ranking type 26.
inline constexpr int kGoldSpendingRankingRewardType = 18;
inline constexpr int kGoldRechargeRankingRewardType = 26;

/// A player takes part in the recharge ranking once 300 gold are recharged in the event, and in the spending ranking
/// once any gold is spent, as the rule lines of their pages say; before that the player holds no place on it.
inline constexpr std::int64_t kRechargeRankingEntryGold = 300;
bool takesPartInRechargeRanking(std::int64_t recharged);
bool takesPartInSpendingRanking(std::int64_t spent);

/// The ranks that a band of a ranking event pays, as its list names them: "3위" for one rank, "4~10위" for several.
/// `previous` is the last rank of the band before it, 0 for the first.
std::string rankingBandText(int previous, int last);

/// A chest of the archery contest, opened once by the contest score.
/// The arrows that a turn of the archery contest shoots, one at a time.
inline constexpr int kArcheryArrows = 10;

struct ArcheryChest {
  int id;
  int needScore;
  RewardSpec reward;
};
KEEL_FIELDS(ArcheryChest, id, needScore, reward);

/// The chests on the ranking popup's score bar, keyed 1 to 4 from the left.
inline constexpr int kArcheryChests = 4;

/// The bar stands a chest at each fifth of its length, keyed from the left, and fills by the score between two chests:
/// a chest keyed outside the bar's, or one that needs no more than the chest before it, is refused.
void checkArcheryChests(Rows<ArcheryChest>& chests, Tables& tables);

inline constexpr Table<ArcheryChest> Config_archery{"Config_archery", &ArcheryChest::id, checkArcheryChests};

std::vector<const ArcheryChest*> archeryChestsReached(const Rows<ArcheryChest>& chests, int score);

/// The archery ranking. Its last band ends at 999999 and takes in every worse rank.
inline constexpr Table<RankBandReward> Config_archeryRank{"Config_archeryRank", &RankBandReward::id};

const RankBandReward* archeryRewardFor(const Rows<RankBandReward>& rewards, int rank);

}  // namespace keel::data
