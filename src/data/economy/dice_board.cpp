#include "data/economy/dice_board.h"

namespace keel::data {
namespace {

const Listed listed{&Config_qDeadTreasury, &Config_qDTWeight, &Config_qDTStore};

}  // namespace

bool showsMultiple(const DiceBoardCell& cell) { return cell.multiple > 1; }

bool diceGoodsExchangeable(const DiceBoardGoods& goods, long long points, int exchanged) {
  return !goods.item->empty() && goods.price >= 0 && points >= goods.price &&
         (goods.limit <= 0 || exchanged < goods.limit);
}

}  // namespace keel::data
