#pragma once

// The dice board event: what each cell of its track pays, the weights of its rolls, and the goods of its points shop.
// Where a hunt lands, and so what it pays, is the server's roll.

#include <string>

#include "data/reward.h"
#include "data/table.h"

namespace keel::data {

/// The cells of the track, numbered from the start.
inline constexpr int kDiceBoardCells = 22;

/// A cell of the board in force.
struct DiceBoardCell {
  int id;             ///< Its place on the track, 1 to 22.
  RewardSpec reward;  ///< What it pays when a hunt pays it out; the cell's slot shows the first part.
  int multiple;       ///< What a hunt multiplies that reward by: 1 for none, 2 or more for the cell's double mark.
};
KEEL_FIELDS(DiceBoardCell, id, reward, multiple);

inline constexpr Table<DiceBoardCell> Config_qDeadTreasury{"Config_qDeadTreasury", &DiceBoardCell::id};

/// Whether a cell shows its multiplier badge: a multiple above one.
bool showsMultiple(const DiceBoardCell& cell);

/// What the server draws with: how far a roll moves, and which reward a cell holds.
struct DiceBoardWeight {
  int id;
  int kind;    ///< 1 a roll, 2 a cell's reward.
  int value;   ///< The steps that the roll moves, or the place of the cell.
  int weight;  ///< Its share of the draw among the rows of its kind.
};
KEEL_FIELDS(DiceBoardWeight, id, kind, value, weight);

inline constexpr Table<DiceBoardWeight> Config_qDTWeight{"Config_qDTWeight", &DiceBoardWeight::id};

/// Goods of the points shop.
struct DiceBoardGoods {
  int id;
  RewardSpec item;  ///< What one exchange gives: its first part.
  int price;        ///< The points that one exchange takes.
  int limit;        ///< The exchanges that the event allows; 0 for no limit.
};
KEEL_FIELDS(DiceBoardGoods, id, item, price, limit);

inline constexpr Table<DiceBoardGoods> Config_qDTStore{"Config_qDTStore", &DiceBoardGoods::id};

/// Whether goods can be exchanged once more: they give something, their price is paid by the points held, and their
/// limit, if any, is not reached.
bool diceGoodsExchangeable(const DiceBoardGoods& goods, long long points, int exchanged);

/// The rules behind the board's info icon, a line each: how a hunt moves along the track, with the fewest and most
/// steps that the roll rows give where there are any; the points that each place reached earns and what they buy; the
/// multiples that the board's cells pay, where any cell has one; the restart and the skip switch.
std::string diceBoardRules(const Rows<DiceBoardCell>& cells, const Rows<DiceBoardWeight>& weights);

}  // namespace keel::data
