#pragma once

// The ranking ladder on which a player's fleet fights those of other players.

#include <string>
#include <vector>

#include "data/table.h"
#include "data/world/row_forms.h"

namespace keel::data {

struct ArenaSetting : BattleSetting {
  int id;
  std::string name;
  std::string desc;
  RewardSpec acqItem;  ///< Paid for a fight.
};
KEEL_FIELDS(ArenaSetting, id, name, desc, acqItem, battleFieldId, logic);

inline constexpr Table<ArenaSetting> Config_ArenaInst{"Config_ArenaInst", &ArenaSetting::id};

/// What a band of ranks is sent when the day's ranking is settled.
struct ArenaDailyReward {
  int id;
  int rank;  ///< The band's last rank.
  RewardSpec reward;
};
KEEL_FIELDS(ArenaDailyReward, id, rank, reward);

inline constexpr Table<ArenaDailyReward> Config_ArenaDayRankReward{"Config_ArenaDayRankReward", &ArenaDailyReward::id};

const ArenaDailyReward* arenaDailyReward(const Rows<ArenaDailyReward>& bands, int rank);

/// A band of the daily rank rewards, as the arena shop's rewards tab lists it: its ranks and what it is sent.
struct ArenaDailyBand {
  int firstRank;
  int lastRank;
  bool last;  ///< The band after every other, which takes every rank after its first.
  const ArenaDailyReward* row;
};
/// The bands in ascending rank, each starting after the one before; a row whose rank falls below its predecessor's
/// covers nothing and is left out.
std::vector<ArenaDailyBand> arenaDailyBands(const Rows<ArenaDailyReward>& rows);
/// How the rewards tab names a band: "7위" for a band of one rank, "51~100위", and the last band "2001위 이하".
std::string arenaBandName(const ArenaDailyBand& band);

struct ArenaClimbBand {
  int startRank;
  int endRank;
  double reward;  ///< For each rank gained within the band.
};
KEEL_FIELDS(ArenaClimbBand, startRank, endRank, reward);

inline constexpr Table<ArenaClimbBand> Config_ArenaUpRankReward{"Config_ArenaUpRankReward", &ArenaClimbBand::startRank};

const ArenaClimbBand* arenaClimbBand(const Rows<ArenaClimbBand>& bands, int rank);

/// The unrounded worth of a climb. Every rank gained counts: the one reached, but not the one left.
double arenaClimbReward(const Rows<ArenaClimbBand>& bands, int fromRank, int toRank);

inline constexpr Table<ShopGoodsRow> Config_ArenaShopDropItem{"Config_ArenaShopDropItem", &ShopGoodsRow::id};

}  // namespace keel::data
