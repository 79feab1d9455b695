#pragma once

// A port's trade exchange, which investing raises level by level. The game ships no table of its levels, so their
// values are a rule of the client's own: the same rule serves the exchange screen, the port panel and the route rows.

#include <cstdint>
#include <optional>

namespace keel::data {

/// The levels of an exchange, from 1 (as it opens) to the top.
inline constexpr int kFirstExchangeLevel = 1;
inline constexpr int kTopExchangeLevel = 10;

/// What an exchange yields at one of its levels, and what raising it to the next takes.
struct ExchangeLevel {
  int level;
  std::int64_t incomePerHour;  ///< The base silver that trade through the port earns an hour.
  int dropPercent;             ///< The chance that a trade through the port also brings the item, in percent.
  int itemId;                  ///< That item, a key of Config_Item.
  /// The silver that the investment to the next level costs, which raises the exchange at once; none at the top level.
  std::optional<std::int64_t> investCost;
  /// The gold that the investment to the next level brings back; none at the top level.
  std::optional<std::int64_t> investGold;
};

/// The item that trade through an exchange brings: the merchant's compass fragment.
inline constexpr int kExchangeItem = 81001;

/// An exchange's level, or none for a level outside 1 to the top.
std::optional<ExchangeLevel> exchangeLevel(int level);

/// The level that a level stands for, held between the first and the top.
int clampExchangeLevel(int level);

/// The silver invested in an exchange that stands at a level: what the investments from the first level up to it cost,
/// one a level (0 at the first level, 60000 at the third, 900000 at the top). A level outside 1 to the top counts as
/// the nearest.
std::int64_t silverInvested(int level);

/// The trade certificate that activates a port's exchange is won by this many visits to the port's captain.
inline constexpr int kVisitsForCertificate = 1;

}  // namespace keel::data
