#pragma once

#include <chrono>

namespace keel::data {

/// When daily quests, allowances, purchase limits and recharge amounts start again.
inline constexpr std::chrono::hours kGameDayStart{5};

/// The day that a moment of the server's local time counts for: the small hours belong to the day before.
constexpr std::chrono::local_days gameDayOf(std::chrono::local_seconds moment) {
  return std::chrono::floor<std::chrono::days>(moment - kGameDayStart);
}

}  // namespace keel::data
