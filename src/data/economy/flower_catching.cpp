/*
 * Turns the kinds of catch made in a round into flowers, adds them to a player's stock and places
 * the player on a ranked board. The whole-round and partial totals both price through
 * `flowersPerCatch`, so they agree once the last kind has landed. The standing relies on the
 * stable sort in `flowerBoard`.
 */
#include "data/economy/flower_catching.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>

namespace keel::data {

int flowersPerCatch(CatchKind kind) {
  switch (kind) {
    case CatchKind::RedRose: return 10;
    case CatchKind::PinkRose: return 4;
    case CatchKind::Leaf: return 2;
  }
  return 0;
}

std::string_view catchKindPicture(CatchKind kind) {
  switch (kind) {
    case CatchKind::RedRose: return "needLoad/img_hongmeigui.png";
    case CatchKind::PinkRose: return "needLoad/img_fenmeigui.png";
    case CatchKind::Leaf: return "needLoad/img_caiye.png";
  }
  return {};
}

int roundCatch(const std::vector<CatchKind>& caught) {
  int flowers = 0;
  for (const CatchKind kind : caught) flowers += flowersPerCatch(kind);
  return flowers;
}

int catchSoFar(const std::vector<CatchKind>& caught, std::chrono::duration<double> passed) {
  // Dividing by one more than the count leaves a space after the last landing and keeps an empty
  // catch from dividing by zero. Two kinds give 30 / 3 = 10, so they land at 10 and 20 seconds.
  const double space = std::chrono::duration<double>(kFlowerRound).count() / static_cast<double>(caught.size() + 1);
  int flowers = 0;
  for (std::size_t landed = 0; landed < caught.size(); ++landed) {
    // Landing times only grow, so the first kind still falling ends the sum. A kind counts from
    // its exact moment: of four kinds, two have landed at 12 seconds.
    if (passed.count() < space * static_cast<double>(landed + 1)) break;
    flowers += flowersPerCatch(caught[landed]);
  }
  return flowers;
}

FlowerStock afterRound(FlowerStock stock, int caught) {
  return {.held = stock.held + caught, .bestRound = std::max(stock.bestRound, caught)};
}

std::vector<FlowerBoardEntry> flowerBoard(std::vector<FlowerBoardEntry> entries) {
  std::ranges::stable_sort(entries, std::greater{}, &FlowerBoardEntry::bestRound);
  return entries;
}

FlowerStanding flowerStanding(std::vector<FlowerBoardEntry> others, const FlowerBoardEntry& own) {
  if (own.bestRound <= 0) return {.board = flowerBoard(std::move(others)), .place = 0};
  // The entry must go in last, since the stable sort then leaves it behind equal catches.
  others.push_back(own);
  FlowerStanding standing{.board = flowerBoard(std::move(others))};
  // The player's entry is the last of its catch, as the sort keeps ties in the order in which they came.
  const auto mine = std::ranges::find_if(standing.board.rbegin(), standing.board.rend(),
                                         [&own](const FlowerBoardEntry& entry) { return entry == own; });
  // The distance from the match to the reverse end counts the entries up to and including it: a
  // match at index 1 gives place 2.
  standing.place = static_cast<int>(standing.board.rend() - mine);
  return standing;
}

const RankBandReward* flowerRankReward(const Rows<RankBandReward>& bands, int rank) {
  return archeryRewardFor(bands, rank);
}

}  // namespace keel::data
