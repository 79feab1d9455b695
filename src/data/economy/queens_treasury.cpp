#include "data/economy/queens_treasury.h"

#include <array>

namespace keel::data {
namespace {

struct FertiliserBand {
  int lastRank;
  int fertiliser;
};

// As the details popup lists them; the last band has no end.
constexpr std::array kFertiliserBands{FertiliserBand{1, 10}, FertiliserBand{3, 9}, FertiliserBand{10, 7},
                                      FertiliserBand{50, 5}, FertiliserBand{100, 2}};
constexpr int kFertiliserAfterTheBands = 1;

}  // namespace

std::optional<int> treasuryFertiliserFor(int rank) {
  if (rank < 1) return std::nullopt;
  for (const FertiliserBand& band : kFertiliserBands) {
    if (rank <= band.lastRank) return band.fertiliser;
  }
  return kFertiliserAfterTheBands;
}

}  // namespace keel::data
