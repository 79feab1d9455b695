#include "data/economy/shops.h"

#include <fstream>

#include "app/wiring/shared.h"
#include "data/captain/exclusive_items.h"
#include "data/captain/gems.h"
#include "data/captain/hero_growth.h"
#include "data/captain/heroes.h"
#include "data/config/game_data.h"
#include "data/config/items.h"
#include "data/economy/shop_stock.h"
#include "data/startup.h"
#include "data/world/arena.h"
#include "data/world/storm_tower.h"
#include "platform/scene/scrolling.h"
#include "support/player.h"

namespace keel::app {
namespace {

using BagAndShops = test::Playing;

// The player holds 120 of the first item that sells, rope at 50 apiece; nothing in the tables composes for money.
// The first cell's goods are the first offer, at 5000, and the n-th refresh of a day costs 5 × n gold.
// Holding none of the item, the sale and the use have nothing to confirm: their confirmation greys.
TEST(BagDialogs, TheirConfirmationGreysWithNoneHeld) {
  for (const char* dialog : {"SELL", "USE"}) {
    test::Player beginning(test::State::beginning);
    EXPECT_FALSE(beginning.preview.open(dialog).at<scene::ButtonNode>("panel/Button_21_Copy").enabled) << dialog;
    test::Player middle;
    EXPECT_TRUE(middle.preview.open(dialog).at<scene::ButtonNode>("panel/Button_21_Copy").enabled) << dialog;
  }
}

TEST_F(BagAndShops, QuantitiesStepWithinTheirBoundsAndTheirMoneyFollows) {
  const std::string buy = "panel/Node_Item_1/Button_1";
  test::play(*this,
             {
                 {"SELL", {}, {}, "panel/name", "밧줄"},
                 {"SELL", {}, {}, "panel/icon/name2", "밧줄"},
                 {"SELL", {}, {}, "panel/num", "120"},
                 {"SHOPUI", {buy}, "ui/shop/BuyItems", "panel/icon/itemNum", "3"},
                 {"SELL", {"panel/add", "panel/add"}, {}, "panel/num1", "3"},
                 {"SELL", {"panel/add", "panel/add"}, {}, "panel/price", "150"},
                 {"SELL", {"panel/sub"}, {}, "panel/price", "50"},
                 {"SELL", {"panel/max"}, {}, "panel/price", "6000"},
                 {"SELL", {"panel/max", "panel/add"}, {}, "panel/num1", "120"},
                 {"COMPOSE", {"panel/max"}, {}, "panel/num1", "120"},
                 {"COMPOSE", {"panel/max"}, {}, "panel/price", "0"},
                 // No shipped item names one that it composes into, so none can be composed.
                 {"COMPOSE", {"panel/Button_21_Copy"}, "ui/bag/Compose"},
                 {"USE", {"panel/max", "panel/sub"}, {}, "panel/num1", "119"},
                 {"SHOPUI", {buy, "panel/add10", "panel/add10", "panel/sub"}, "ui/shop/BuyItems", "panel/num1", "20"},
                 {"SHOPUI",
                  {buy, "panel/add10", "panel/add10", "panel/sub"},
                  "ui/shop/BuyItems",
                  "panel/num1_Copy_0",
                  "100000"},
                 {"SHOPUI", {buy, "panel/sub10"}, "ui/shop/BuyItems", "panel/num1_Copy_0", "5000"},
                 {"SHOPUI", {buy, "panel/add"}, "ui/shop/BuyItems", "panel/num1", "2"},
                 {"BUYTIMES", {"panel/add", "panel/add"}, {}, "panel/num1_Copy_0", "30"},
                 {"BUYTIMES", {}, {}, "panel/num1_Copy_0", "5"},
                 {"USE1", {"panel/Button_8", "panel/Button_8", "panel/Button_7"}, {}, "panel/num", "2"},
                 {"USE1", {"panel/bg/(placed)/Node/ProjectNode_1/bg"}, {}, "panel/bg/(placed)/Node/gou", {}, true},
                 {"ui/shop/ShopUI", {}, {}, "panel/needGold", "5"},
                 {"ui/shop/ShopUI", {"panel/refresh"}, "ui/shop/BuyTimes"},
                 // Consumables come first, and the first of them has no sale price.
                 {"ui/bag/BagUI", {"panel/sail"}, {}, "panel/price_num", "-"},
                 {"ui/bag/BagUI", {"panel/Button_5", "panel/sail"}, "ui/bag/Sell", "panel/name", "밧줄"},
                 {"ui/bag/BagUI", {"panel/Button_5", "panel/sail", "panel/max"}, "ui/bag/Sell", "panel/price", "6000"},
                 {"ui/bag/BagUI", {"panel/Button_5"}, {}, "panel/price_num", "50"},
                 {"ui/bag/BagUI", {"panel/Button_5"}, {}, "panel/Button_4", "소모품"},
                 // A market cell shown alone stands for the first offer, and buys it; the note line is its item's
                 // description.
                 {"ui/shop/ShopItem", {}, {}, "Price", "5000"},
                 {"ui/shop/ShopItem", {"Button_1"}, "ui/shop/BuyItems", "panel/num1_Copy_0", "5000"},
                 {"SHOPUI", {buy}, "ui/shop/BuyItems", "panel/tip", "함대를 한 번 더 출격시킬 수 있습니다."},
                 // Opened alone the purchase dialog has no goods: it names none, counts none and costs nothing.
                 {"BUYITEMS", {}, {}, "panel/name", {}, false},
                 {"BUYITEMS", {}, {}, "panel/tip", {}, false},
                 {"BUYITEMS", {}, {}, "panel/num1", "0"},
                 {"BUYITEMS", {}, {}, "panel/num1_Copy_0", "0"},
                 {"ui/bag/BagUI", {"panel/Button_3", "panel/Button_39"}, "ui/bag/Compose"},
             });
}

// To a player of level 80 the market shows a cell for each of its five offers, at its price, and a cell's buy button
// buys that offer.
// With nothing held, as at the beginning, the bag chooses no item: its detail names none and prices none, and its
// dialogs name none, count none and confirm nothing; with no item, nothing counts toward a composition.
TEST_F(BagAndShops, WithNothingHeldTheBagAndItsDialogsShowNoItem) {
  preview.sample() = beginningOf(preview.tables());
  scene::Node& bag = preview.open("BAGUI");
  EXPECT_EQ(test::textAt(bag, "panel/price_num"), "-");
  EXPECT_FALSE(bag.at("panel/itemName").visible);
  EXPECT_FALSE(bag.at<scene::ButtonNode>("panel/sail").enabled);
  for (const char* dialog : {"SELL", "USE", "COMPOSE"}) {
    scene::Node& root = preview.open(dialog);
    EXPECT_FALSE(root.at("panel/name").visible) << dialog;
    EXPECT_EQ(test::textAt(root, "panel/num"), "0") << dialog;
    EXPECT_FALSE(root.at<scene::ButtonNode>("panel/Button_21_Copy").enabled) << dialog;
    preview.close(root);
  }
  EXPECT_EQ(test::textAt(preview.open("COMPOSE"), "panel/numneed"), "-");
}

TEST_F(BagAndShops, TheMarketsCellsShowItsOffersAndBuyTheOneTapped) {
  preview.sample().player.level = 80;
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

// A sale takes the number sold out of the bag and pays each unit's sale price in silver; selling all takes the item off
// the grid.
TEST_F(BagAndShops, ASaleTakesTheItemsOutOfTheBagAndPaysTheirPrice) {
  const data::Item& rope = test::shipped(data::Config_Item).at(10001);
  Sample& sample = preview.sample();
  const std::int64_t silver = sample.player.silver, ropes = sample.items.at(rope.id);
  scene::Node& bag = preview.open("ui/bag/BagUI");
  tap(bag.at("panel/Button_5"));
  tap("panel/sail");
  tap("panel/add");
  tap("panel/Button_21_Copy");
  ASSERT_EQ(screen(), "ui/bag/BagUI");
  EXPECT_EQ(sample.items.at(rope.id), ropes - 2);
  EXPECT_EQ(sample.player.silver, silver + 2 * rope.price);
  EXPECT_EQ(test::textAt(bag, "panel/icon/itemNum"), std::to_string(ropes - 2));
  tap("panel/sail");
  tap("panel/max");
  tap("panel/Button_21_Copy");
  EXPECT_FALSE(sample.items.contains(rope.id));
  EXPECT_EQ(test::textAt(bag, "node_top/bg_top/Image_money_bg/lbl_money"), std::to_string(silver + ropes * rope.price));
  EXPECT_NE(test::textAt(bag, "panel/itemName"), rope.name);
}

// Refreshes bought spend the gold of the day's next ones, and the market prices the refresh after them.
TEST_F(BagAndShops, RefreshesBoughtSpendTheirGoldAndRaiseTheNextPrice) {
  const auto& steps = test::shipped(data::Config_GameData).shopRefreshNeedGold;
  ASSERT_GE(steps.size(), 3U);
  const std::int64_t gold = preview.sample().player.gold;
  scene::Node& market = preview.open("ui/shop/ShopUI");
  tap(market.at("panel/refresh"));
  tap("panel/add");
  tap("panel/Button_21_Copy");
  ASSERT_EQ(screen(), "ui/shop/ShopUI");
  EXPECT_EQ(preview.sample().player.gold, gold - steps[0] - steps[1]);
  EXPECT_EQ(test::textAt(market, "panel/needGold"), std::to_string(steps[2]));
  EXPECT_EQ(test::textAt(market, "panel/zijin1zijin"), std::to_string(gold - steps[0] - steps[1]));
  tap(market.at("panel/refresh"));
  EXPECT_EQ(test::textAt(top(), "panel/num1_Copy_0"), std::to_string(steps[2]));
}

// Once the day's refreshes are all bought, the price line says so, and both the refresh button and the purchase
// opened by itself refuse with the message of purchases used up, spending nothing.
TEST(MarketRefreshes, PastTheLastStepEveryRoadRefuses) {
  test::Player end(test::State::end);
  Preview& preview = end.preview;
  const auto& steps = test::shipped(data::Config_GameData).shopRefreshNeedGold;
  ASSERT_EQ(preview.sample().today.marketRefreshes, static_cast<int>(steps.size()));
  const std::int64_t gold = preview.sample().player.gold;
  scene::Node& market = preview.open("ui/shop/ShopUI");
  EXPECT_EQ(test::textAt(market, "panel/needGold"), "구매 횟수 소진");
  EXPECT_FALSE(market.at("panel/Image_Money").visible);
  end.tap(market.at("panel/refresh"));
  ASSERT_EQ(end.screen(), "ui/common/MessageBox");
  EXPECT_EQ(test::textAt(end.top(), "panel/Desc"), "금일 구매 횟수를 모두 사용하였습니다.");
  preview.close(end.top());

  scene::Node& dialog = preview.open("BUYTIMES");
  EXPECT_EQ(test::textAt(dialog, "panel/num1_Copy_0"), "-");
  end.tap(dialog.at("panel/Button_21_Copy"));
  EXPECT_EQ(end.screen(), "ui/common/MessageBox");
  EXPECT_EQ(preview.sample().player.gold, gold);
  EXPECT_EQ(preview.sample().today.marketRefreshes, static_cast<int>(steps.size()));
}

// The purchase counts no further than the refreshes that the day has left.
TEST_F(BagAndShops, RefreshesBoughtStopAtTheLastStep) {
  const auto& steps = test::shipped(data::Config_GameData).shopRefreshNeedGold;
  ASSERT_GE(steps.size(), 2U);
  preview.sample().today.marketRefreshes = static_cast<int>(steps.size()) - 2;
  scene::Node& market = preview.open("ui/shop/ShopUI");
  tap(market.at("panel/refresh"));
  for (int n = 0; n < 3; ++n) tap("panel/add");
  EXPECT_EQ(test::textAt(top(), "panel/num1"), "2");
  EXPECT_EQ(test::textAt(top(), "panel/num1_Copy_0"), std::to_string(steps[steps.size() - 2] + steps.back()));
  tap("panel/Button_21_Copy");
  ASSERT_EQ(screen(), "ui/shop/ShopUI");
  EXPECT_EQ(test::textAt(market, "panel/needGold"), "구매 횟수 소진");
}

// The equipment tab lists the equipment that the player holds, and a tap on a cell shows that item in the detail
// column.
TEST_F(BagAndShops, TheBagListsACategorysItemsAndShowsTheOneTapped) {
  scene::Node& bag = preview.open("ui/bag/BagUI");
  tap("panel/Button_2");
  std::vector<const data::Item*> equipment;
  for (const data::Item& item : test::shipped(data::Config_Item)) {
    if (item.type == data::ItemKind::Equipment && preview.sample().items.contains(item.id)) equipment.push_back(&item);
  }
  std::vector<scene::Node*> cells;
  for (const auto& block : bag.at("panel/bg").children()) {
    for (const auto& cell : block->children()) cells.push_back(cell.get());
  }
  ASSERT_EQ(cells.size(), equipment.size());
  // The tab on show and the chosen cell take no press; the others do.
  EXPECT_TRUE(bag.at<scene::ButtonNode>("panel/Button_2").lit);
  EXPECT_FALSE(bag.at<scene::ButtonNode>("panel/Button_2").enabled);
  EXPECT_FALSE(bag.at<scene::ButtonNode>("panel/Button_4").lit);
  EXPECT_TRUE(bag.at<scene::ButtonNode>("panel/Button_4").enabled);
  EXPECT_EQ(test::textAt(bag, "panel/itemName"), equipment.front()->name);
  ASSERT_GE(cells.size(), 2U);
  EXPECT_FALSE(cells[0]->at("bg").touch);
  tap(cells[1]->at("bg"));
  EXPECT_EQ(test::textAt(bag, "panel/itemName"), equipment[1]->name);
  EXPECT_EQ(test::textAt(bag, "panel/desc"), equipment[1]->Desc);
  EXPECT_TRUE(cells[0]->at("bg").touch);
  EXPECT_FALSE(cells[1]->at("bg").touch);
}

// The sale of an item with no sale price totals none, as the bag's price line reads; an arena row shown alone stands
// for the arena's first goods, at their price in arena coins.
TEST_F(BagAndShops, ASaleOfAnItemWithNoPriceTotalsNone) {
  scene::Node& bag = preview.open("BAGUI");
  ASSERT_EQ(test::textAt(bag, "panel/price_num"), "-");
  EXPECT_EQ(test::textAt(preview.open("SELL"), "panel/price"), "-");
  const auto& goods = test::shipped(data::Config_ArenaShopDropItem);
  ASSERT_NE(goods.begin(), goods.end());
  scene::Node& row = preview.open("ui/shop/ShopItem6");
  EXPECT_EQ(test::textAt(row, "price"), std::to_string(goods.begin()->costNum));
  EXPECT_FALSE(row.at("oriprice").visible);
}

// The fragment choice confirms only once a card is marked, and only while a box is held to use. One card is marked at
// a time.
TEST_F(BagAndShops, TheFragmentChoiceConfirmsOnceACardIsMarked) {
  scene::Node& dialog = preview.open("USE1");
  EXPECT_FALSE(dialog.at<scene::ButtonNode>("panel/Button_9").enabled);
  const auto cards = [&] { return rowsOf(dialog.at("panel/bg")); };
  tap(cards()[0]->at("ProjectNode_1/bg"));
  EXPECT_TRUE(dialog.at<scene::ButtonNode>("panel/Button_9").enabled);
  tap(cards()[1]->at("ProjectNode_1/bg"));
  EXPECT_FALSE(cards()[0]->at("gou").visible);
  EXPECT_TRUE(cards()[1]->at("gou").visible);
  test::Player beginning(test::State::beginning);
  scene::Node& empty = beginning.preview.open("USE1");
  beginning.tap("panel/bg/(placed)/Node/ProjectNode_1/bg");
  EXPECT_FALSE(empty.at<scene::ButtonNode>("panel/Button_9").enabled);
}

// The chosen item's slot opens that item's box, with the count held, and only equipment has a details panel, which
// shows that equipment. The second tab's first item is the shown captain's fragments.
TEST_F(BagAndShops, TheBagsDetailsAreThoseOfTheItemChosen) {
  test::play(
      *this,
      {
          {"ui/bag/BagUI", {"panel/icon/bg"}, "ui/common/ItemInfo", "Text_1", "영입권"},
          {"ui/bag/BagUI", {"panel/icon/bg"}, "ui/common/ItemInfo", "num", "5"},
          {"ui/bag/BagUI", {"panel/Button_3", "panel/icon/bg"}, "ui/common/ItemInfo", "num", "15"},
          {"ui/bag/BagUI", {"panel/itemName"}},
          {"ui/bag/BagUI", {"panel/Button_2", "panel/itemName"}, "ui/common/EquipInfoRight", "Text_1", "낡은 단검"},
          // A piece that no part wears gives its base on each attribute that the parts carry.
          {"ui/bag/BagUI",
           {"panel/Button_2", "panel/itemName"},
           "ui/common/EquipInfoRight",
           "Text_5",
           "방어력 +100\n공격력 +100\n최대 HP +100"},
      });
}

// The arrows show while the grid can scroll their way: a player who holds every item has more than the grid shows.
TEST_F(BagAndShops, TheBagsArrowsShowWhileItsGridScrolls) {
  for (const data::Item& item : test::shipped(data::Config_Item)) preview.sample().items[item.id] = 1;
  scene::Node& bag = preview.open("ui/bag/BagUI");
  tap("panel/Button_2");
  preview.advance(0.1);
  EXPECT_FALSE(bag.at("panel/upArrow").visible);
  EXPECT_TRUE(bag.at("panel/downArrow").visible);
  bag.at<scene::ScrollNode>("panel/bg").scrollTo(bag.at<scene::ScrollNode>("panel/bg").range());
  preview.advance(0.1);
  EXPECT_TRUE(bag.at("panel/upArrow").visible);
  EXPECT_FALSE(bag.at("panel/downArrow").visible);
}

// A purchase spends its cost in its own currency and adds its goods to what the player holds; the confirm button is
// grey while the money falls short.
TEST_F(BagAndShops, APurchaseSpendsItsPriceAndAddsItsGoods) {
  preview.sample().player.level = 80;
  const data::ShopOffer& first = test::shipped(data::Config_ShopDropItem).at(1001);
  const data::Reward goods = first.goods();
  const std::int64_t before = preview.sample().items[goods.id];
  const std::int64_t gold = preview.sample().player.gold;
  preview.open("SHOPUI");
  tap("panel/Node_Item_1/Button_1");
  tap("panel/add");
  ASSERT_EQ(screen(), "ui/shop/BuyItems");
  EXPECT_TRUE(top().at<scene::ButtonNode>("panel/Button_21_Copy").enabled);
  tap("panel/Button_21_Copy");
  EXPECT_EQ(screen(), "ui/shop/ShopUI");
  EXPECT_EQ(preview.sample().player.gold, gold - 2 * 5000);
  EXPECT_EQ(preview.sample().items[goods.id], before + 2 * goods.count);
  EXPECT_EQ(test::textAt(top(), "panel/zijin1zijin"), std::to_string(gold - 2 * 5000));
  // The fourth offer, at 60000, is more than the gold left.
  tap("panel/Node_Item_4/Button_1");
  EXPECT_FALSE(top().at<scene::ButtonNode>("panel/Button_21_Copy").enabled);
}

// The use button opens the dialog that uses the chosen item: a ticket's the use dialog, the box of exclusive
// fragments' the fragment choice, which uses up to the three boxes held. Rope, a material, is not used here: its
// button is grey and opens nothing.
TEST_F(BagAndShops, TheUseButtonOpensTheDialogOfTheItemChosen) {
  test::play(*this,
             {
                 {"ui/bag/BagUI", {"panel/Button_39"}, "ui/bag/Use", "panel/name", "영입권"},
                 {"ui/bag/BagUI", {"panel/Button_5", "panel/Button_39"}, "ui/bag/BagUI", "panel/itemName", "밧줄"},
             });
  scene::Node& bag = preview.open("ui/bag/BagUI");
  tap("panel/Button_5");
  EXPECT_FALSE(bag.at<scene::ButtonNode>("panel/Button_39").enabled);
  tap("panel/Button_4");
  const std::string& box = test::shipped(data::Config_Item).at(72000).name;
  for (const auto& block : bag.at("panel/bg").children()) {
    for (const auto& cell : block->children()) {
      if (test::textAt(bag, "panel/itemName") != box) tap(cell->at("bg"));
    }
  }
  ASSERT_EQ(test::textAt(bag, "panel/itemName"), box);
  tap("panel/Button_39");
  ASSERT_EQ(screen(), "ui/bag/Use1");
  for (int n = 0; n < 5; ++n) tap("panel/Button_8");
  EXPECT_EQ(test::textAt(top(), "panel/num"), "3");
}

// Confirming a use takes the number chosen out of the bag, and what it gives is the server's; the fragment choice
// confirms only with a card marked, and gives a fragment of the marked card a box. Its cards offer the fragments of the
// exclusive items of the captains held, the captain on show first, each named, with the captain in its caption.
TEST_F(BagAndShops, AConfirmedUseSpendsTheItemsUsed) {
  const auto& items = preview.sample().items;
  const std::int64_t tickets = items.at(30000);
  test::play(*this, {
                        {"ui/bag/BagUI", {"panel/Button_39", "panel/add", "panel/Button_21_Copy"}, "ui/bag/BagUI"},
                        {"ui/bag/BagUI", {"panel/Button_39", "panel/cancel"}, "ui/bag/BagUI"},
                    });
  EXPECT_EQ(items.at(30000), tickets - 2);
  scene::Node& choice = preview.open("USE1");
  tap("panel/Button_8");
  tap("panel/Button_9");
  ASSERT_EQ(screen(), "ui/bag/Use1");
  EXPECT_EQ(items.at(72000), 3);
  const auto& heroes = test::shipped(data::Config_Hero);
  const auto& exclusive = test::shipped(data::Config_artiFact);
  const Sample& sample = preview.sample();
  const std::vector<int> held = {sample.captain.id, sample.otherCaptains.at(0).id, sample.otherCaptains.at(1).id};
  const std::vector<scene::Node*> cards = rowsOf(choice.at("panel/bg"));
  ASSERT_EQ(cards.size(), 4U);
  for (std::size_t at = 0; at < held.size(); ++at) {
    const data::Hero& captain = heroes.at(held[at]);
    const int fragment = exclusive.at(captain.artifactId).breakLvItem;
    EXPECT_EQ(cards[at]->at<scene::TextNode>("Text_name").text, test::shipped(data::Config_Item).at(fragment).name);
    EXPECT_EQ(cards[at]->at<scene::TextNode>("Text_12").text, captain.name + " 전용");
  }
  // The fourth is the first of the table's not offered yet.
  EXPECT_NE(cards[3]->at<scene::TextNode>("Text_12").text, "알수 없는 전용");
  const int second = exclusive.at(heroes.at(held[1]).artifactId).breakLvItem;
  const std::int64_t before = items.contains(second) ? items.at(second) : 0;
  tap(cards[1]->at("ProjectNode_1/bg"));
  tap("panel/Button_9");
  EXPECT_EQ(screen(), "ui/common/AcquireItems");
  EXPECT_EQ(items.at(72000), 1);
  EXPECT_EQ(items.at(second), before + 2);
  EXPECT_EQ(items.at(30000), tickets - 2);
}

// The equipment and gem shops open with the equipment: from the market's rows too, which say its level below it.
TEST_F(BagAndShops, TheEquipmentAndGemShopsOpenWithTheEquipment) {
  const auto& openings = preview.tables().load(data::Config_GameData).newBie.openLvs;
  const int market = openings.at("shop").lv, equipment = openings.at("equip").lv;
  ASSERT_LT(market, equipment);
  const std::string rows = "Image_172/Image_91/ListView/";
  for (const auto& [row, shop] : {std::pair{"SHOPEQUIP", "ui/shop/ShopEquip"}, {"SHOPGEMS", "ui/shop/ShopGems"}}) {
    preview.sample().player.level = market;
    test::play(*this,
               {{"SHOPUI", {rows + row + "/Button_1"}, "ui/common/FloatMessage", "TxtMsg", "장비 시스템 Lv50 오픈"}});
    preview.sample().player.level = equipment;
    test::play(*this, {{"SHOPUI", {rows + row + "/Button_1"}, shop}});
  }
}

// The equipment, gem and cross-server shops sell what the items make: each tab's list its own goods, at their price in
// the shop's currency. A buy spends the price and gives the pack; with too little held the buy is grey and spends
// nothing. The green and purple tabs' dots call while the currency pays for one of their goods.
TEST_F(BagAndShops, TheEquipmentGemAndCrossServerShopsSellWhatTheItemsMake) {
  auto& items = preview.tables().load(data::Config_Item);
  struct Shop {
    const char* key;
    std::string area;
    std::string tabs;
    std::vector<data::StockGoods> goods;  // of the first tab
    std::int64_t* purse;
  };
  Sample& sample = preview.sample();
  const auto held = [&sample](int item) {
    const auto found = sample.items.find(item);
    return found == sample.items.end() ? std::int64_t{0} : found->second;
  };
  const Shop shops[] = {
      {"SHOPEQUIP", "panel/Image_138/tab1", "panel/", data::equipmentShopGoods(items, 1), &sample.items[30068]},
      {"SHOPGEMS", "panel/Image_138/goods", "panel/", data::gemShopGoods(preview.tables().load(data::Config_Stone)),
       &sample.player.gold},
      {"SHOPKUAFU", "Image_138/tab1", "", data::equipmentShopGoods(items, 1), &sample.crossServer.expeditionGold},
  };
  for (const Shop& shop : shops) {
    SCOPED_TRACE(shop.key);
    ASSERT_FALSE(shop.goods.empty());
    const data::StockGoods first = shop.goods.front();
    *shop.purse = first.price;
    const std::int64_t before = held(first.itemId);
    scene::Node& root = preview.open(shop.key);
    std::vector<scene::Node*> cells = rowsOf(root.at(shop.area));
    ASSERT_EQ(cells.size(), shop.goods.size());
    EXPECT_EQ(test::textAt(*cells.front(), "Price"), std::to_string(first.price));
    tap(cells.front()->at("Button_1"));
    EXPECT_EQ(*shop.purse, 0);
    EXPECT_EQ(held(first.itemId), before + first.count);
    cells = rowsOf(top().at(shop.area));
    EXPECT_FALSE(cells.front()->at<scene::ButtonNode>("Button_1").enabled);
    tap(cells.front()->at("Button_1"));
    EXPECT_EQ(held(first.itemId), before + first.count);
    preview.close(top());
  }
  // A tab lists its own kind: the green tab the green pieces, and its dot calls once the coins pay for one.
  const auto green = data::equipmentShopGoods(items, 2);
  ASSERT_FALSE(green.empty());
  sample.items[30068] = green.front().price - 1;
  for (const auto& [key, at] : {std::pair{"SHOPEQUIP", "panel/"}, std::pair{"SHOPKUAFU", ""}}) {
    SCOPED_TRACE(key);
    sample.crossServer.expeditionGold = green.front().price - 1;
    scene::Node& root = preview.open(key);
    EXPECT_FALSE(root.at(std::string(at) + "button2/tishi").visible);
    tap(std::string(at) + "button2");
    const std::string list = std::string(at) + "Image_138/tab2";
    EXPECT_TRUE(top().at(list).visible);
    EXPECT_EQ(rowsOf(top().at(list)).size(), green.size());
    preview.close(top());
    sample.items[30068] = sample.crossServer.expeditionGold = green.front().price;
    EXPECT_TRUE(preview.open(key).at(std::string(at) + "button2/tishi").visible);
    preview.close(top());
  }
}

// A shop's cell opened by itself stands for the shop's first cell on the tab that it opens on: the same goods, price,
// currency and buy, which spends the price and gives the pack. With no goods the cell shows nothing.
TEST_F(BagAndShops, ACellAloneIsItsShopsFirst) {
  const struct {
    const char* cell;
    const char* shop;
    const char* area;
    const char* price;
  } cells[] = {
      {"ui/shop/ShopItem2", "SHOPGEMS", "panel/Image_138/goods", "Price"},
      {"ui/shop/ShopItem3", "SHOPEQUIP", "panel/Image_138/tab1", "Price"},
      {"ui/shop/ShopItem7", "SHOPKUAFU", "Image_138/tab1", "Price"},
      {"ui/shop/ShopTowerItem", "ui/shop/ShopTower", "panel/Image_6/goods", "price"},
  };
  for (const auto& each : cells) {
    SCOPED_TRACE(each.cell);
    const std::vector<scene::Node*> listed = rowsOf(preview.open(each.shop).at(each.area));
    ASSERT_FALSE(listed.empty());
    const std::string looks = test::looksOf(*listed.front());
    const bool buys = listed.front()->at<scene::ButtonNode>("Button_1").enabled;
    preview.close(top());
    scene::Node& alone = preview.open(each.cell);
    EXPECT_EQ(test::looksOf(alone), looks);
    ASSERT_EQ(alone.at<scene::ButtonNode>("Button_1").enabled, buys);
    if (!buys) continue;
    const Sample before = preview.sample();
    tap(alone.at("Button_1"));
    EXPECT_NE(preview.sample(), before);
    preview.close(top());
  }
  test::TempFolder copy;
  copy.copyShippedData();
  std::ofstream(copy.path() + "/Config_Stone.json") << "[]";
  data::Tables noGems(copy.path());
  data::startUp(noGems);
  test::Player bare(noGems);
  EXPECT_FALSE(bare.preview.open("ui/shop/ShopItem2").visible);
}

// The arena shop's rewards tab lists the bands of the day's ranking in rank order, each named by its ranks and showing
// the coins that it is sent; the rewards come by mail, so nothing waits on the tab and its dot stays down.
TEST_F(BagAndShops, TheArenaShopsRewardsTabListsTheDaysRankingBands) {
  const auto bands = data::arenaDailyBands(preview.tables().load(data::Config_ArenaDayRankReward));
  ASSERT_GT(bands.size(), 2U);
  preview.open("SHOPUI1");
  EXPECT_FALSE(top().at("panel/Image_138/rewards").visible);
  tap("panel/button2");
  EXPECT_FALSE(top().at("panel/Image_138/goods").visible);
  const auto rows = rowsOf(top().at("panel/Image_138/rewards"));
  ASSERT_EQ(rows.size(), bands.size());
  EXPECT_EQ(test::textAt(*rows.front(), "name"), "1위");
  EXPECT_EQ(test::textAt(heldSlot(rows.front()->at("pos")), "itemNum"), "6000");
  EXPECT_EQ(test::textAt(*rows[50], "name"), "51~100위");
  EXPECT_EQ(test::textAt(*rows.back(), "name"), std::to_string(bands[bands.size() - 2].lastRank + 1) + "위 이하");
  EXPECT_FALSE(rows.front()->at("Button_1").visible);
  EXPECT_FALSE(top().at("panel/button2/tishi").visible);
}

// A day's limit on an offer caps the dialog's count and, once spent, greys the cell's buy button.
TEST(MarketLimits, AnOffersDailyLimitCapsItsPurchases) {
  data::Tables tables{test::dataFolder()};
  tables.load("data.RequireAllConfig");
  tables.edit(data::Config_ShopDropItem).at(1001).dayBuyTimes = 3;
  test::Player player{tables};
  player.preview.open("SHOPUI");
  player.tap("panel/Node_Item_1/Button_1");
  for (int n = 0; n < 5; ++n) player.tap("panel/add");
  EXPECT_EQ(test::textAt(player.top(), "panel/num1"), "3");
  player.tap("panel/add10");
  EXPECT_EQ(test::textAt(player.top(), "panel/num1"), "3");
  player.tap("panel/sub");
  player.tap("panel/Button_21_Copy");
  ASSERT_EQ(player.screen(), "ui/shop/ShopUI");
  EXPECT_TRUE(player.top().at<scene::ButtonNode>("panel/Node_Item_1/Button_1").enabled);
  player.tap("panel/Node_Item_1/Button_1");
  EXPECT_EQ(test::textAt(player.top(), "panel/num1"), "1");
  player.tap("panel/add");
  EXPECT_EQ(test::textAt(player.top(), "panel/num1"), "1");
  player.tap("panel/Button_21_Copy");
  ASSERT_EQ(player.screen(), "ui/shop/ShopUI");
  EXPECT_FALSE(player.top().at<scene::ButtonNode>("panel/Node_Item_1/Button_1").enabled);
  EXPECT_TRUE(player.top().at<scene::ButtonNode>("panel/Node_Item_2/Button_1").enabled);
}

// The market offers only the rows that the player's level reaches, draw group after draw group: a row's level moves it
// in and out of the cells, and its group where among them it stands.
TEST(MarketOffers, ARowsLevelAndDrawGroupPlaceItAmongTheCells) {
  struct Case {
    const char* what;
    int id, level, show;
    std::vector<int> shown;  ///< The offers' prices, cell after cell.
  };
  // The sample player is of level 10; 1001 and 1005 cost 5000, 1002 15000, 1003 30000.
  for (const auto& [what, id, level, show, shown] : {
           Case{"as shipped", 1002, 40, 1, {5000, 5000}},
           Case{"a row at the player's level", 1002, 10, 1, {5000, 15000, 5000}},
           Case{"a row one level above", 1002, 11, 1, {5000, 5000}},
           Case{"a row in a later group", 1003, 1, 3, {5000, 5000, 30000}},
       }) {
    SCOPED_TRACE(what);
    data::Tables tables{test::dataFolder()};
    tables.load("data.RequireAllConfig");
    data::ShopOffer& row = tables.edit(data::Config_ShopDropItem).at(id);
    row.level = level;
    row.show = show;
    test::Player player{tables};
    scene::Node& market = player.preview.open("SHOPUI");
    for (std::size_t n = 0; n < 8; ++n) {
      const std::string cell = "panel/Node_Item_" + std::to_string(n + 1);
      ASSERT_EQ(market.at(cell).visible, n < shown.size()) << cell;
      if (n < shown.size()) {
        EXPECT_EQ(test::textAt(market, cell + "/Price"), std::to_string(shown[n])) << cell;
      }
    }
  }
}

// The market sells the goods of one shop type, which opens at its own level: below it, every cell stands empty.
TEST(MarketOffers, NoneBelowTheLevelAtWhichTheShopTypeOpens) {
  // The sample player is of level 10; as shipped the market's type opens at 5, and two offers reach the player.
  for (const auto& [opensAt, cells] : {std::pair{10, 2}, std::pair{11, 0}}) {
    data::Tables tables{test::dataFolder()};
    tables.load("data.RequireAllConfig");
    tables.edit(data::Config_ShopNeedLv).at(1).lv = opensAt;
    test::Player player{tables};
    scene::Node& market = player.preview.open("SHOPUI");
    for (int n = 1; n <= 8; ++n) {
      EXPECT_EQ(market.at("panel/Node_Item_" + std::to_string(n)).visible, n <= cells) << opensAt << ", cell " << n;
    }
  }
}

// The tower shop's goods are what the chests of the climb give, each once, priced in the realm's coins at 100 a step
// of quality and opened by the floor of the first chest that gives them. A buy spends and gives, and the coins left
// grey what they no longer pay for; at the beginning no floor is cleared and every buy is grey.
TEST_F(BagAndShops, TheTowerShopSellsWhatItsChestsGive) {
  const auto row = [this](std::size_t n) -> scene::Node& {
    return *preview.findOpen("ui/shop/ShopTower")->at("panel/Image_6/goods").children().back()->children().at(n);
  };
  preview.open("SHOPTOWER");
  ASSERT_EQ(preview.findOpen("ui/shop/ShopTower")->at("panel/Image_6/goods").children().back()->children().size(), 3U);
  struct Expected {
    const char* name;
    const char* price;
    const char* condition;
  };
  const Expected expected[] = {{"초급 운석", "300", "최고 클리어 5층"},
                               {"펫 사료", "400", "최고 클리어 5층"},
                               {"펫 스킬북", "400", "최고 클리어 10층"}};
  for (std::size_t n = 0; n < 3; ++n) {
    EXPECT_EQ(test::textAt(row(n), "name"), expected[n].name) << n;
    EXPECT_EQ(test::textAt(row(n), "price"), expected[n].price) << n;
    EXPECT_EQ(test::textAt(row(n), "condition"), expected[n].condition) << n;
    EXPECT_TRUE(row(n).at<scene::ButtonNode>("Button_1").enabled) << n;
  }
  ASSERT_EQ(preview.sample().items[30061], 600);
  const std::int64_t food = preview.sample().items[30059];
  tap(row(1).at("Button_1"));
  EXPECT_EQ(preview.sample().items[30061], 200);
  EXPECT_EQ(preview.sample().items[30059], food + 1);
  EXPECT_EQ(test::textAt(*preview.findOpen("ui/shop/ShopTower"), "panel/Text_Taiping"), "200");
  EXPECT_FALSE(row(0).at<scene::ButtonNode>("Button_1").enabled);
  tap(row(0).at("Button_1"));
  EXPECT_EQ(preview.sample().items[30061], 200);

  test::Player player(test::State::beginning);
  player.preview.sample().items[30061] = 1000;
  scene::Node& goods = *player.preview.open("SHOPTOWER").at("panel/Image_6/goods").children().back()->children().at(0);
  EXPECT_EQ(test::textAt(goods, "condition"), "최고 클리어 5층 필요");
  EXPECT_FALSE(goods.at<scene::ButtonNode>("Button_1").enabled);
}

// The tower shop's rewards tab lists the normal course's chests, each under the floor that reaches it: the sample's
// twelve floors reach the chests after floors 5 and 10, of which the first is claimed, so the tab's dot calls for the
// second. Its claim pays what the chest holds and the dot goes; the chest after floor 15 is not reached. At the
// beginning nothing is reached, at the end everything is claimed, and the dot stays off.
TEST_F(BagAndShops, TheTowerShopsRewardsAreItsChests) {
  const auto rows = [this] {
    scene::Node& list = preview.findOpen("ui/shop/ShopTower")->at("panel/Image_6/rewards");
    return list.children().back()->children().size();
  };
  const auto row = [this](std::size_t n) -> scene::Node& {
    return *preview.findOpen("ui/shop/ShopTower")->at("panel/Image_6/rewards").children().back()->children().at(n);
  };
  scene::Node& shop = preview.open("SHOPTOWER");
  EXPECT_TRUE(shop.at("panel/button2/tishi").visible);
  tap(shop.at("panel/button2"));
  std::size_t chests = 0;
  for (const data::TowerFloor& floor : test::shipped(data::Config_dimNormal)) chests += floor.isChest() ? 1 : 0;
  EXPECT_EQ(rows(), chests);
  EXPECT_EQ(test::textAt(row(1), "name"), "10층 보물상자");
  EXPECT_EQ(test::textAt(row(0), "condition"), "수령 완료");
  EXPECT_EQ(test::textAt(row(1), "condition"), "수령 가능");
  EXPECT_EQ(test::textAt(row(2), "condition"), "최고 클리어 15층 필요");
  EXPECT_FALSE(row(0).at<scene::ButtonNode>("Button_1").enabled);
  EXPECT_FALSE(row(2).at<scene::ButtonNode>("Button_1").enabled);
  const std::int64_t boxes = preview.sample().items[30052];
  tap(row(1).at("Button_1"));
  EXPECT_EQ(screen(), "ui/common/AcquireItems");
  EXPECT_EQ(preview.sample().items[30052], boxes + 110);
  EXPECT_EQ(preview.sample().items[30060], 1);
  EXPECT_FALSE(preview.findOpen("ui/shop/ShopTower")->at("panel/button2/tishi").visible);
  for (const test::State state : {test::State::beginning, test::State::end}) {
    test::Player player(state);
    EXPECT_FALSE(player.preview.open("SHOPTOWER").at("panel/button2/tishi").visible) << test::nameOf(state);
  }
}

// The popup shops' readouts show the sample's currencies and standing.
TEST_F(BagAndShops, ThePopupShopsShowThePlayersCurrencies) {
  test::play(*this, {
                        {"SHOPTOWER", {}, {}, "panel/Text_Gold", "20000"},
                        {"SHOPTOWER", {}, {}, "panel/Text_Taiping", "600"},
                        {"SHOPTOWER", {}, {}, "panel/Text_MaxPass", "12"},
                        {"SHOPEQUIP", {}, {}, "panel/Text_2", "50"},
                        {"SHOPEQUIP", {}, {}, "panel/Text_1", "8"},
                        {"SHOPGEMS", {}, {}, "panel/Text_3", "20000"},
                        {"SHOPUI1", {}, {}, "panel/zijin1zijin", "10"},
                        {"SHOPUI1", {}, {}, "panel/zijin1zijin_Copy", "150"},
                        {"SHOPUI1", {}, {}, "panel/Image_138/goods", {}, true},
                        // The rewards tab does not list the goods; back on the goods tab, they list again.
                        {"SHOPUI1", {"panel/button2"}, {}, "panel/Image_138/goods", {}, false},
                        {"SHOPUI1", {"panel/button2", "panel/button1"}, {}, "panel/Image_138/goods", {}, true},
                    });
}

// The arena shop lists every row of its goods; a buy spends arena coins and adds the goods, and a row whose price the
// coins no longer reach greys its button.
TEST_F(BagAndShops, TheArenaShopSellsItsOwnGoodsForArenaCoins) {
  scene::Node& shop = preview.open("SHOPUI1");
  const std::vector<scene::Node*> rows = rowsOf(shop.at("panel/Image_138/goods"));
  ASSERT_EQ(rows.size(), test::shipped(data::Config_ArenaShopDropItem).size());
  EXPECT_EQ(test::textAt(*rows[0], "name"), "밧줄");
  EXPECT_EQ(test::textAt(*rows[0], "price"), "2");
  EXPECT_EQ(test::textAt(*rows[4], "price"), "4");
  const std::int64_t rope = preview.sample().items[10001];
  for (int n = 0; n < 3; ++n) rows[0]->at("Button_1").onTap();
  EXPECT_EQ(preview.sample().items[10001], rope + 3);
  EXPECT_EQ(test::textAt(shop, "panel/zijin1zijin"), "4");
  EXPECT_TRUE(rows[4]->at<scene::ButtonNode>("Button_1").enabled);
  rows[0]->at("Button_1").onTap();
  EXPECT_FALSE(rows[4]->at<scene::ButtonNode>("Button_1").enabled);
  rows[4]->at("Button_1").onTap();
  EXPECT_EQ(test::textAt(shop, "panel/zijin1zijin"), "2");
}

// The top bar is titled with the word of the main menu's button that leads to the screen.
TEST_F(BagAndShops, TheTopBarNamesTheScreens) {
  for (const auto& [screen, title] : {std::pair{"BAGUI", "artText_bag.png"}, std::pair{"SHOPUI", "artText_shop.png"}}) {
    const auto& name = preview.open(screen).at<scene::ImageNode>("node_top/bg_top/Image_name_bg/Image_name");
    EXPECT_EQ(name.texture.name, title) << screen;
  }
}

// The cross-server shop shows its six tabs, with the words of all six, and the one on show is lit and takes no press.
TEST_F(BagAndShops, TheCrossServerShopsTabsShowAndLightTheOneChosen) {
  scene::Node& shop = preview.open("SHOPKUAFU");
  for (int tab = 1; tab <= 6; ++tab) {
    EXPECT_TRUE(shop.at("button" + std::to_string(tab)).visible) << tab;
    EXPECT_TRUE(shop.at("button" + std::to_string(tab) + "/info").visible) << tab;
  }
  EXPECT_FALSE(shop.at<scene::ButtonNode>("button1").enabled);
  tap("button4");
  EXPECT_FALSE(shop.at<scene::ButtonNode>("button4").enabled);
  EXPECT_TRUE(shop.at<scene::ButtonNode>("button1").enabled);
}

// A discounted offer strikes its list price through and shows the price paid below it.
TEST(MarketPrices, ADiscountStrikesTheListPriceThrough) {
  test::TempFolder folder;
  folder.copyShippedData();
  folder.replace("Config_ShopDropItem.json",
                 R"("costNum": 5000, "costType2": -1, "costNum2": 0, "discountRate": "100_100")",
                 R"("costNum": 5000, "costType2": -1, "costNum2": 0, "discountRate": "50_50")");
  data::Tables tables(folder.path());
  data::startUp(tables);
  test::Player player(tables);
  scene::Node& cell = player.preview.open("SHOPUI").at("panel/Node_Item_1");
  EXPECT_EQ(test::textAt(cell, "Price"), "5000");
  EXPECT_EQ(test::textAt(cell, "offPrice"), "2500");
  EXPECT_TRUE(cell.at("offLine").visible);
}

// A stack above its item's `pile` keeps one cell and shows all that is held, as the sale counts it: rope stacks by 50
// here, and the player holds 120.
TEST(BagCounts, AStackAboveItsPileShowsAllThatIsHeld) {
  test::TempFolder folder;
  folder.copyShippedData();
  folder.replace("Config_Item.json", R"("pile": 10000, "price": 50,)", R"("pile": 50, "price": 50,)");
  data::Tables tables(folder.path());
  data::startUp(tables);
  test::Player player(tables);
  ASSERT_EQ(player.preview.sample().items.at(10001), 120);
  scene::Node& bag = player.preview.open("ui/bag/BagUI");
  player.tap("panel/Button_5");
  ASSERT_EQ(test::textAt(bag, "panel/itemName"), "밧줄");
  scene::Node& cell = *bag.at("panel/bg").children().front()->children().front();
  EXPECT_EQ(cell.at<scene::TextNode>("itemNum").text, "120");
  EXPECT_EQ(test::textAt(bag, "panel/icon/itemNum"), "120");
  player.tap("panel/sail");
  EXPECT_EQ(test::textAt(player.top(), "panel/num"), "120");
  EXPECT_EQ(test::textAt(player.top(), "panel/icon/itemNum"), "120");
}

// The compose dialog asks of a captain's fragment what composing its captain takes, as the captain's card counts it;
// of an item that composes into nothing, nothing.
TEST_F(BagAndShops, TheComposeDialogAsksWhatComposingTakes) {
  scene::Node& bag = preview.open("ui/bag/BagUI");
  tap("panel/Button_3");
  const data::Hero* captain = nullptr;
  for (const data::Hero& hero : test::shipped(data::Config_Hero)) {
    if (test::shipped(data::Config_Item).at(hero.needSoul).name == test::textAt(bag, "panel/itemName")) captain = &hero;
  }
  ASSERT_NE(captain, nullptr);
  tap("panel/Button_39");
  ASSERT_EQ(screen(), "ui/bag/Compose");
  const std::optional<int> needed = data::fragmentsToCompose(test::shipped(data::Config_HeroStar), captain->star);
  ASSERT_TRUE(needed);
  EXPECT_GT(*needed, 1);
  EXPECT_EQ(test::textAt(top(), "panel/numneed"), std::to_string(*needed));
  test::Player alone;
  scene::Node& rope = alone.preview.open("COMPOSE");
  ASSERT_EQ(test::textAt(rope, "panel/name"), "밧줄");
  EXPECT_EQ(test::textAt(rope, "panel/numneed"), "-");
}

// An item whose row names one that it composes into composes the number chosen: each composition takes one, makes one
// and costs its money in silver. Rope composes into sail cloth here, at 10 silver.
TEST(BagComposition, ConfirmingComposesTheNumberChosen) {
  test::TempFolder folder;
  folder.copyShippedData();
  folder.replace("Config_Item.json",
                 R"("price": 50, "data": "0", "drop": -1, "assembleItem": "-1", "assembleNeedMoney": 0)",
                 R"("price": 50, "data": "0", "drop": -1, "assembleItem": "10002", "assembleNeedMoney": 10)");
  data::Tables tables(folder.path());
  data::startUp(tables);
  test::Player player(tables);
  app::Sample& sample = player.preview.sample();
  const app::Sample before = sample;
  scene::Node& dialog = player.preview.open("COMPOSE");
  ASSERT_EQ(test::textAt(dialog, "panel/name"), "밧줄");
  player.tap("panel/add");
  player.tap("panel/add");
  EXPECT_EQ(test::textAt(dialog, "panel/price"), "30");
  player.tap("panel/Button_21_Copy");
  EXPECT_NE(player.screen(), "ui/bag/Compose");
  EXPECT_EQ(sample.items[10001], before.items.at(10001) - 3);
  EXPECT_EQ(sample.items[10002], before.items.at(10002) + 3);
  EXPECT_EQ(sample.player.silver, before.player.silver - 30);
  // The all button takes what the silver pays for; short of the silver for even one, nothing is composed.
  sample.player.silver = 45;
  player.preview.open("COMPOSE");
  player.tap("panel/max");
  EXPECT_EQ(test::textAt(player.top(), "panel/num1"), "4");
  sample.player.silver = 5;
  EXPECT_FALSE(player.preview.open("COMPOSE").at<scene::ButtonNode>("panel/Button_21_Copy").enabled);
  player.tap("panel/Button_21_Copy");
  EXPECT_EQ(player.screen(), "ui/bag/Compose");
  EXPECT_EQ(sample.items[10001], before.items.at(10001) - 3);
}

// The market's list of shops opens the arena shop from the arena shop's own level, and the storm realm's shop from the
// storm realm's; below it, each says that level.
TEST_F(BagAndShops, TheMarketsListOpensEachShopAtItsLevel) {
  struct Shop {
    std::string key, feature, refusal, layout;
  };
  for (const Shop& shop : {Shop{"SHOPUI1", "arenaShop", "결투장 상점 Lv12 오픈", "ui/shop/ShopUI1"},
                           Shop{"SHOPTOWER", "tower", "폭풍비경 Lv40 오픈", "ui/shop/ShopTower"}}) {
    const std::string entry = "Image_172/Image_91/ListView/" + shop.key + "/Button_1";
    preview.sample().player.level = Sample{}.player.level;
    test::playApart(*this, {{"SHOPUI", {entry}, "ui/common/FloatMessage", "TxtMsg", shop.refusal}});
    preview.sample().player.level = test::shipped(data::Config_GameData).newBie.openLvs.at(shop.feature).lv;
    test::playApart(*this, {{"SHOPUI", {entry}, shop.layout}});
  }
}

}  // namespace
}  // namespace keel::app
