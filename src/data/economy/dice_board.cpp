#include "data/economy/dice_board.h"

namespace keel::data {
namespace {

const Listed listed{&Config_qDeadTreasury};

}  // namespace

bool diceCellDoubled(const Rows<DiceCell>& board, int cell) {
  const DiceCell* row = board.find(cell);
  return row && row->multiple > 1;
}

}  // namespace keel::data
