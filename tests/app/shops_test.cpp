#include "data/config/items.h"
#include "platform/scene/scrolling.h"
#include "support/player.h"

namespace keel::app {
namespace {

using BagAndShops = test::Playing;

// The player holds 100 of the first item that sells, rope at 50 apiece; nothing in the tables composes for money.
// A cell's goods are the first offer, at 5000, and the n-th refresh of a day costs 5 × n gold.
TEST_F(BagAndShops, QuantitiesStepWithinTheirBoundsAndTheirMoneyFollows) {
  test::play(*this,
             {
                 {"SELL", {}, {}, "panel/name", "밧줄"},
                 {"SELL", {}, {}, "panel/icon/name2", "밧줄"},
                 {"BUYITEMS", {}, {}, "panel/icon/itemNum", "3"},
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
                 // Consumables come first, and the first of them has no sale price.
                 {"ui/bag/BagUI", {"panel/sail"}, {}, "panel/price_num", "-"},
                 {"ui/bag/BagUI", {"panel/Button_5", "panel/sail"}, "ui/bag/Sell", "panel/name", "밧줄"},
                 {"ui/bag/BagUI", {"panel/Button_5", "panel/sail", "panel/max"}, "ui/bag/Sell", "panel/price", "5000"},
                 {"ui/bag/BagUI", {"panel/Button_5"}, {}, "panel/price_num", "50"},
                 {"ui/bag/BagUI", {"panel/Button_5"}, {}, "panel/Button_4", "소모품"},
                 {"ui/bag/BagUI", {"panel/Button_3", "panel/Button_39"}, "ui/bag/Compose"},
             });
}

// The market shows a cell for each of its five offers, at its price, and a cell's buy button buys that offer.
TEST_F(BagAndShops, TheMarketsCellsShowItsOffersAndBuyTheOneTapped) {
  const auto& items = test::shipped(data::Config_Item);
  const std::string second = "panel/Node_Item_2/";
  test::play(
      *this,
      {
          {"ui/shop/ShopUI", {}, {}, "panel/Node_Item_5", {}, true},
          {"ui/shop/ShopUI", {}, {}, "panel/Node_Item_6", {}, false},
          {"ui/shop/ShopUI", {}, {}, second + "Price", "15000"},
          {"ui/shop/ShopUI", {}, {}, second + "Text_Name", items.at(30003).name},
          // No offer is discounted or labelled.
          {"ui/shop/ShopUI", {}, {}, second + "offPrice", {}, false},
          {"ui/shop/ShopUI", {}, {}, second + "tuijian", {}, false},
          {"ui/shop/ShopUI", {second + "Button_1"}, "ui/shop/BuyItems", "panel/name", items.at(30003).name},
          {"ui/shop/ShopUI", {second + "Button_1"}, "ui/shop/BuyItems", "panel/num1_Copy_0", "15000"},
          {"ui/shop/ShopUI", {second + "Button_1", "panel/add"}, "ui/shop/BuyItems", "panel/num1_Copy_0", "30000"},
          {"ui/shop/ShopUI", {"panel/Node_Item_5/Button_1", "panel/add10"}, "ui/shop/BuyItems", "panel/num1", "11"},
      });
}

// The equipment tab lists every piece of equipment, and a tap on a cell shows that item in the detail column.
TEST_F(BagAndShops, TheBagListsACategorysItemsAndShowsTheOneTapped) {
  scene::Node& bag = preview.open("ui/bag/BagUI");
  tap("panel/Button_2");
  std::vector<const data::Item*> equipment;
  for (const data::Item& item : test::shipped(data::Config_Item)) {
    if (item.type == data::ItemKind::Equipment) equipment.push_back(&item);
  }
  std::vector<scene::Node*> cells;
  for (const auto& block : bag.at("panel/bg").children()) {
    for (const auto& cell : block->children()) cells.push_back(cell.get());
  }
  ASSERT_EQ(cells.size(), equipment.size());
  EXPECT_TRUE(bag.at<scene::ButtonNode>("panel/Button_2").lit);
  EXPECT_FALSE(bag.at<scene::ButtonNode>("panel/Button_4").lit);
  EXPECT_EQ(test::textAt(bag, "panel/itemName"), equipment.front()->name);
  tap(cells[2]->at("bg"));
  EXPECT_EQ(test::textAt(bag, "panel/itemName"), equipment[2]->name);
  EXPECT_EQ(test::textAt(bag, "panel/desc"), equipment[2]->Desc);

  preview.advance(0.1);
  EXPECT_FALSE(bag.at("panel/upArrow").visible);
  EXPECT_TRUE(bag.at("panel/downArrow").visible);
  bag.at<scene::ScrollNode>("panel/bg").scrollTo(bag.at<scene::ScrollNode>("panel/bg").range());
  preview.advance(0.1);
  EXPECT_TRUE(bag.at("panel/upArrow").visible);
  EXPECT_FALSE(bag.at("panel/downArrow").visible);
}

// The top bar is titled with the word of the main menu's button that leads to the screen.
TEST_F(BagAndShops, TheTopBarNamesTheScreens) {
  for (const auto& [screen, title] : {std::pair{"BAGUI", "artText_bag.png"}, std::pair{"SHOPUI", "artText_shop.png"}}) {
    const auto& name = preview.open(screen).at<scene::ImageNode>("node_top/bg_top/Image_name_bg/Image_name");
    EXPECT_EQ(name.texture.name, title) << screen;
  }
}

}  // namespace
}  // namespace keel::app
