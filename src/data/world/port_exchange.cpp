#include "data/world/port_exchange.h"

#include <algorithm>

namespace keel::data {

// Each level adds 500 silver an hour and 2 percent of drops; the investment to the next level costs 20 000 silver
// times the level and brings back 10 gold times the level.
std::optional<ExchangeLevel> exchangeLevel(int level) {
  if (level < kFirstExchangeLevel || level > kTopExchangeLevel) return std::nullopt;
  ExchangeLevel row{.level = level, .incomePerHour = 500LL * level, .dropPercent = 2 * level, .itemId = kExchangeItem};
  if (level < kTopExchangeLevel) {
    row.investCost = 20000LL * level;
    row.investGold = 10LL * level;
  }
  return row;
}

int clampExchangeLevel(int level) { return std::clamp(level, kFirstExchangeLevel, kTopExchangeLevel); }

std::int64_t silverInvested(int level) {
  std::int64_t invested = 0;
  for (int below = kFirstExchangeLevel; below < clampExchangeLevel(level); ++below) {
    invested += exchangeLevel(below).value().investCost.value_or(0);
  }
  return invested;
}

}  // namespace keel::data
