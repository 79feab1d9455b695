#include "data/economy/season.h"

#include <algorithm>

#include "data/config/game_data.h"

namespace keel::data {

double seasonDrawBarPercent(int draws) {
  return std::clamp(draws, 0, kSeasonLastChestDraws) * 100.0 / kSeasonLastChestDraws;
}

SeasonDrawPrices seasonDrawPrices(const GameData& game) { return {game.oneTimesNeedGold, game.tenTimesNeedGold}; }

}  // namespace keel::data
