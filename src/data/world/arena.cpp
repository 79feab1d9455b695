/*
 * Works out what arena ranks earn, with rank 1 as the best. Daily rewards store only a band's last
 * rank, so the first ranks are derived from the sorted rows; climb rewards store both ends and are
 * summed over the part of each band that the climb crosses.
 */
#include "data/world/arena.h"

#include <algorithm>
#include <limits>

#include "data/bands.h"
#include "data/saturated.h"

namespace keel::data {
namespace {

const Listed listed{&Config_ArenaInst, &Config_ArenaDayRankReward, &Config_ArenaUpRankReward,
                    &Config_ArenaShopDropItem};

}  // namespace

const ArenaDailyReward* arenaDailyReward(const Rows<ArenaDailyReward>& bands, int rank) {
  return bandUpTo(bands, &ArenaDailyReward::rank, rank);
}

std::vector<ArenaDailyBand> arenaDailyBands(const Rows<ArenaDailyReward>& rows) {
  std::vector<const ArenaDailyReward*> sorted;
  for (const ArenaDailyReward& row : rows) sorted.push_back(&row);
  std::ranges::stable_sort(sorted, {}, &ArenaDailyReward::rank);
  std::vector<ArenaDailyBand> bands;
  int next = 1;
  for (const ArenaDailyReward* row : sorted) {
    // Rows ending at 1, 3, 3 and 10 give 1, 2~3 and 4~10: the second 3 lies below next, which is 4
    // by then. The stable sort lets the earlier row win.
    if (row->rank < next) continue;
    bands.push_back({next, row->rank, false, row});
    next = row->rank == std::numeric_limits<int>::max() ? row->rank : row->rank + 1;
  }
  if (!bands.empty()) bands.back().last = true;
  return bands;
}

std::string arenaBandName(const ArenaDailyBand& band) {
  if (band.last && band.lastRank > band.firstRank) return std::to_string(band.firstRank) + "위 이하";
  if (band.firstRank == band.lastRank) return std::to_string(band.firstRank) + "위";
  return std::to_string(band.firstRank) + "~" + std::to_string(band.lastRank) + "위";
}

const ArenaClimbBand* arenaClimbBand(const Rows<ArenaClimbBand>& bands, int rank) {
  return bandOf(bands, &ArenaClimbBand::startRank, &ArenaClimbBand::endRank, rank);
}

double arenaClimbReward(const Rows<ArenaClimbBand>& bands, int fromRank, int toRank) {
  // Past this check fromRank - 1 cannot underflow.
  if (toRank >= fromRank) return 0;
  double total = 0;
  for (const ArenaClimbBand& band : bands) {
    // A climb from 10 to 4 gains ranks 4 to 9. With 2 a rank for 1 to 5 and 1 a rank for 6 to 20,
    // it pays 2 × 2 + 4 × 1 = 8.
    const int best = std::max(band.startRank, toRank);
    const int worst = std::min(band.endRank, fromRank - 1);
    if (best <= worst) total += static_cast<double>(std::int64_t{worst} - best + 1) * band.reward;
  }
  return total;
}

}  // namespace keel::data
