#pragma once

// The season. Its tasks, draws and rewards are the server's.

#include <string_view>

namespace keel::data {

struct GameData;

/// The draws that earn the last chest of the season's shop.
inline constexpr int kSeasonLastChestDraws = 30;

/// How far the shop's bar is filled after a number of draws in the season.
double seasonDrawBarPercent(int draws);

/// The gold that the season shop's single and ten draws cost. Its draw tables ship without rows, so the tavern's gold
/// draws' prices stand for them.
struct SeasonDrawPrices {
  int single;
  int ten;
};
SeasonDrawPrices seasonDrawPrices(const GameData& game);

/// The season's notes, under the explanation page's heading: what the page's sections give.
inline constexpr std::string_view kSeasonNotes =
    "시즌이 끝나면 길드 순위와 직위에 따라 아래 보상 내용의 보상을 받습니다. 시즌 동안 상점에서 뽑기를 할수록 누적 "
    "보상 상자를 열 수 있습니다.";

}  // namespace keel::data
