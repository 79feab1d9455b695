#pragma once

// The dice board: a track of cells that a treasure hunt moves along, each cell with a reward, some of them doubled.
// Where a hunt lands, the free hunts and the prices are the server's.

#include "data/reward.h"
#include "data/table.h"

namespace keel::data {

/// A cell of the board in force.
struct DiceCell {
  int id;             ///< The cell's number on the track, 1 to kDiceCells from the start.
  RewardSpec reward;  ///< What the cell pays, in its one slot.
  int multiple;       ///< How many times over the cell pays it: 1, or 2 and more for a cell with the double mark.
};
KEEL_FIELDS(DiceCell, id, reward, multiple);

inline constexpr Table<DiceCell> Config_qDeadTreasury{"Config_qDeadTreasury", &DiceCell::id};

/// The cells of the track.
inline constexpr int kDiceCells = 22;

/// Whether a cell of the track shows the double mark: the board gives it a multiple above one. A cell that the board
/// has no row for pays nothing, and is marked by nothing.
bool diceCellDoubled(const Rows<DiceCell>& board, int cell);

}  // namespace keel::data
