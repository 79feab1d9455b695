#include "support/player.h"

namespace keel::app {
namespace {

using BagAndShops = test::Playing;

// The player holds 100 of the first item that sells, rope at 50 apiece; nothing in the tables composes for money.
// A cell's goods are the first offer, at 5000, and the n-th refresh of a day costs 5 × n gold.
TEST_F(BagAndShops, QuantitiesStepWithinTheirBoundsAndTheirMoneyFollows) {
  test::play(*this, {
                        {"SELL", {}, {}, "panel/name", "밧줄"},
                        {"SELL", {"panel/add", "panel/add"}, {}, "panel/num1", "3"},
                        {"SELL", {"panel/add", "panel/add"}, {}, "panel/price", "150"},
                        {"SELL", {"panel/sub"}, {}, "panel/price", "50"},
                        {"SELL", {"panel/max"}, {}, "panel/price", "5000"},
                        {"SELL", {"panel/max", "panel/add"}, {}, "panel/num1", "100"},
                        {"COMPOSE", {"panel/max"}, {}, "panel/num1", "10"},
                        {"COMPOSE", {"panel/max"}, {}, "panel/price", "0"},
                        {"USE", {"panel/max", "panel/sub"}, {}, "panel/num1", "99"},
                        {"BUYITEMS", {"panel/add10", "panel/add10", "panel/sub"}, {}, "panel/num1", "20"},
                        {"BUYITEMS", {"panel/add10", "panel/add10", "panel/sub"}, {}, "panel/num1_Copy_0", "100000"},
                        {"BUYITEMS", {"panel/sub10"}, {}, "panel/num1_Copy_0", "5000"},
                        {"BUYTIMES", {"panel/add", "panel/add"}, {}, "panel/num1_Copy_0", "30"},
                        {"BUYTIMES", {}, {}, "panel/num1_Copy_0", "5"},
                        {"USE1", {"panel/Button_8", "panel/Button_8", "panel/Button_7"}, {}, "panel/num", "2"},
                        {"ui/shop/ShopUI", {}, {}, "panel/needGold", "5"},
                        {"ui/shop/ShopUI", {"panel/refresh"}, "ui/shop/BuyTimes"},
                        {"ui/bag/BagUI", {"panel/sail"}, "ui/bag/Sell"},
                        {"ui/bag/BagUI", {"panel/Button_3", "panel/Button_39"}, "ui/bag/Compose"},
                    });
}

}  // namespace
}  // namespace keel::app
