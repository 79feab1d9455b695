/*
 * Decides which cells show a multiplier and which shop goods can be exchanged, and assembles the
 * rules text of the dice board. The rules take their roll range and multiples from the rows passed
 * in, so those lines follow the tables, while the other sentences are fixed.
 */
#include "data/economy/dice_board.h"

#include <algorithm>
#include <set>

namespace keel::data {
namespace {

const Listed listed{&Config_qDeadTreasury, &Config_qDTWeight, &Config_qDTStore};

}  // namespace

bool showsMultiple(const DiceBoardCell& cell) { return cell.multiple > 1; }

// A negative price blocks the exchange, while a limit of zero or less means no limit. With a limit
// of 3, the exchange is open at 2 made and closed at 3.
bool diceGoodsExchangeable(const DiceBoardGoods& goods, long long points, int exchanged) {
  return !goods.item->empty() && goods.price >= 0 && points >= goods.price &&
         (goods.limit <= 0 || exchanged < goods.limit);
}

std::string diceBoardRules(const Rows<DiceBoardCell>& cells, const Rows<DiceBoardWeight>& weights) {
  std::string rules = "보물 찾기를 할 때마다 주사위를 굴려, 시작 지점에서 나온 수만큼 칸을 따라 나아갑니다.";
  int fewest = 0, most = 0;
  for (const DiceBoardWeight& roll : weights) {
    // Rows of other kinds hold a cell's place in value, which would distort the range of steps.
    if (roll.kind != 1) continue;
    // Zero stands for "no roll seen yet", so the first roll sets the minimum.
    fewest = fewest == 0 ? roll.value : std::min(fewest, roll.value);
    most = std::max(most, roll.value);
  }
  if (most > 0) {
    rules += fewest == most ? "\n주사위는 " + std::to_string(most) + "칸을 나아갑니다."
                            : "\n주사위는 " + std::to_string(fewest) + "~" + std::to_string(most) + "칸을 나아갑니다.";
  }
  rules += "\n매개 위치에 도달 시 10포인트를 획득하며, 포인트는 포인트 상점에서 아이템으로 교환할 수 있습니다.";
  // The set sorts the multiples and drops repeats: cells with 3, 2 and 3 read as "2배, 3배".
  std::set<int> multiples;
  for (const DiceBoardCell& cell : cells) {
    if (showsMultiple(cell)) multiples.insert(cell.multiple);
  }
  if (!multiples.empty()) {
    std::string times;
    for (const int multiple : multiples) times += (times.empty() ? "" : ", ") + std::to_string(multiple) + "배";
    rules += "\n배수 표시가 있는 칸은 보상을 " + times + "로 지급합니다.";
  }
  rules += "\n다시 시작하면 시작 지점에서 다시 출발합니다.";
  rules += "\nSkip을 선택하면 보물 찾기 연출을 건너뜁니다.";
  return rules;
}

}  // namespace keel::data
