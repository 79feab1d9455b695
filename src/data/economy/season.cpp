#include "data/economy/season.h"

#include <algorithm>

namespace keel::data {

double seasonDrawBarPercent(int draws) {
  return std::clamp(draws, 0, kSeasonLastChestDraws) * 100.0 / kSeasonLastChestDraws;
}

}  // namespace keel::data
