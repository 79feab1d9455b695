#include "data/world/arena.h"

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

const ArenaClimbBand* arenaClimbBand(const Rows<ArenaClimbBand>& bands, int rank) {
  return bandOf(bands, &ArenaClimbBand::startRank, &ArenaClimbBand::endRank, rank);
}

double arenaClimbReward(const Rows<ArenaClimbBand>& bands, int fromRank, int toRank) {
  if (toRank >= fromRank) return 0;
  double total = 0;
  for (const ArenaClimbBand& band : bands) {
    const int best = std::max(band.startRank, toRank);
    const int worst = std::min(band.endRank, fromRank - 1);
    if (best <= worst) total += static_cast<double>(std::int64_t{worst} - best + 1) * band.reward;
  }
  return total;
}

}  // namespace keel::data
