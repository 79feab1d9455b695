#pragma once

// The flower-catching game, as its screens state it: what a catch is worth, what a round adds and how the board
// orders the players. The tries, the stock and the board's entries are the server's.

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "data/economy/ranking_rewards.h"

namespace keel::data {

/// What the ship can catch, in the order of the rules.
enum class CatchKind { RedRose, PinkRose, Leaf };

inline constexpr std::chrono::seconds kFlowerRound{30};
/// The tries that every day gives free, as the rules say; spending earns more, which the server counts.
inline constexpr int kFreeFlowerRoundsADay = 2;

/// The flowers that one catch of a kind adds to the round: 10, 4 or 2.
int flowersPerCatch(CatchKind kind);

/// The picture that a kind wears as it falls in a round, and beside its value on the rules popup: a picture of the
/// game's own, loaded as the ship is, for no sheet holds the kinds.
std::string_view catchKindPicture(CatchKind kind);

/// The flowers of a round, from the kinds caught in it.
int roundCatch(const std::vector<CatchKind>& caught);

/// The catch so far of a round that catches these kinds, once `passed` of it has run: the kinds land on the ship one
/// after another at even spaces through the round, the first a space after the start and the last a space before the
/// end, so that four kinds land at 6, 12, 18 and 24 seconds. Once the round is over, the whole catch has landed.
int catchSoFar(const std::vector<CatchKind>& caught, std::chrono::duration<double> passed);

/// A player's flowers between rounds.
struct FlowerStock {
  int held = 0;       ///< Spent in the exchange shop.
  int bestRound = 0;  ///< The largest catch of a single round, which the board ranks.

  bool operator==(const FlowerStock&) const = default;
};

/// The stock once a round's catch is added.
FlowerStock afterRound(FlowerStock stock, int caught);

struct FlowerBoardEntry {
  std::string name;
  int bestRound;

  bool operator==(const FlowerBoardEntry&) const = default;
};

/// The board, the largest best round first. Equal catches keep the order in which they came.
std::vector<FlowerBoardEntry> flowerBoard(std::vector<FlowerBoardEntry> entries);

/// The board with a player's own best round put among the others', and his place on it.
struct FlowerStanding {
  std::vector<FlowerBoardEntry> board;  ///< By the board's order.
  int place = 0;                        ///< From 1; 0 for a player who stands on no board.
};

/// Orders the others with the player among them. A player whose rounds have caught nothing stands on no board; one who
/// ties comes after those who stood on it with that catch before him.
FlowerStanding flowerStanding(std::vector<FlowerBoardEntry> others, const FlowerBoardEntry& own);

/// What a place on the board pays, by mail once the event ends. No table is the board's own: it pays as the archery
/// contest's ranking does, the other mini-game ranked by its best score, by the bands of Config_archeryRank, whose last
/// band takes every worse place.
const RankBandReward* flowerRankReward(const Rows<RankBandReward>& bands, int rank);

}  // namespace keel::data
