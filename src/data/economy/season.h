#pragma once

// The season. Its tasks, draws and rewards are the server's.

namespace keel::data {

/// The draws that earn the last chest of the season's shop.
inline constexpr int kSeasonLastChestDraws = 30;

/// How far the shop's bar is filled after a number of draws in the season.
double seasonDrawBarPercent(int draws);

}  // namespace keel::data
