#include <fstream>
#include <sstream>

#include "app/wiring/shared.h"
#include "data/economy/famous_captains.h"
#include "data/economy/limited_draw.h"
#include "data/economy/shops.h"
#include "data/economy/vip.h"
#include "data/startup.h"
#include "platform/scene/scrolling.h"
#include "platform/scene/widgets.h"
#include "support/player.h"

namespace keel::app {
namespace {

using Offers = test::Playing;

constexpr const char* kGiftRow = "panel/bg/(placed)/Node";
constexpr const char* kProduct = "panel/ListView/(placed)/Node";
constexpr const char* kFundRow = "panel/ImgContent/levels/(placed)/Node";
constexpr const char* kPointsCard = "panel/ScrollView/(placed)/Node";

TEST_F(Offers, ControlsDoWhatTheScreensSay) {
  const std::string left = "panel/zuo", right = "panel/you", views = "panel/Button_1";
  test::play(
      *this,
      {
          // 1200 gold recharged in all reaches VIP 4 (1000) and misses 800 of VIP 5 (2000).
          {.screen = "VIPANDPAY", .node = "panel/lv", .text = "4"},
          // The pack's pet comes at the first pet level, with its attributes, whatever the player's own pet has
          // reached.
          {.screen = "ACTIVITYMOUNT", .node = "panel/Text_Info_2", .text = "공격 +2\n방어 +1\nHP +30"},
          // The pack's pet is named from the mount catalogue by its item.
          {.screen = "ACTIVITYMOUNT", .node = "panel/Text_Name_6", .text = "비휴"},
          {.screen = "VIPANDPAY", .node = "panel/Image_2/lv_Copy", .text = "5"},
          {.screen = "VIPANDPAY", .node = "panel/Text_4", .text = "800"},
          // The figures count from VIP 4's need, as the bar fills: 200 of the 1000 between the two levels.
          {.screen = "VIPANDPAY", .node = "panel/exp", .text = "200/1000"},
          {.screen = "VIPANDPAY", .node = left, .shown = false},
          // The 2400 tiers are not offered, so the month pass and the 1200 top-up come first.
          {.screen = "VIPANDPAY", .node = std::string(kProduct) + "/Text_1", .text = "월정액"},
          {.screen = "VIPANDPAY", .node = std::string(kProduct) + "/price", .text = "5900원"},
          {.screen = "VIPANDPAY", .node = std::string(kProduct) + "/meiri/yuanbao", .text = "120"},
          {.screen = "VIPANDPAY", .node = std::string(kProduct) + "/shouci", .shown = false},
          // Only the products offered are listed, and they fit the view.
          {.screen = "VIPANDPAY", .node = "panel/ListView", .rows = 2},
          {.screen = "VIPANDPAY", .node = "panel/listYou", .shown = false},
          {.screen = "VIPANDPAY", .taps = {views}, .node = "panel/page", .text = "4/8"},
          {.screen = "VIPANDPAY", .taps = {views}, .node = "panel/listYou", .shown = false},
          {.screen = "VIPANDPAY", .taps = {views, right}, .node = "panel/level/vip", .text = "5"},
          {.screen = "VIPANDPAY", .taps = {views, left, left, left, left}, .node = "panel/page", .text = "1/8"},
          {.screen = "VIPANDPAY", .taps = {views, left, left, left}, .node = left, .shown = false},
          {.screen = "VIPANDPAY", .taps = {views, right, right, right, right}, .node = right, .shown = false},
          {.screen = "VIPANDPAY", .taps = {views, right, right, right, right}, .node = left, .shown = true},
          // A level's page lists its privileges, the recharge that it needs first, and the prices of its packs.
          {.screen = "VIPANDPAY",
           .taps = {views},
           .node = "panel/level/Image_211/lines/(placed)/Node/Text_Desc",
           .text = "1000금화 누적 충전 시 다양한 특권을 누릴 수 있습니다"},
          // All ten lines of the level, more than the area shows at once: the list starts at its top.
          {.screen = "VIPANDPAY", .taps = {views}, .node = "panel/level/Image_211/lines/(placed)", .rows = 10},
          {.screen = "VIPANDPAY", .taps = {views}, .node = "panel/level/downArrow", .shown = true},
          {.screen = "VIPANDPAY", .taps = {views}, .node = "panel/level/upArrow", .shown = false},
          {.screen = "VIPANDPAY", .taps = {views}, .node = "panel/level/hprice1", .text = "400"},
          // The packs are titled by their level and the way each is taken.
          {.screen = "VIPANDPAY", .taps = {views}, .node = "panel/level/hinfo", .text = "VIP4 특가 패키지"},
          {.screen = "VIPANDPAY",
           .taps = {views, left, left, left},
           .node = "panel/level/minfo",
           .text = "VIP1 무료 패키지"},
          {.screen = "VIPANDPAY", .taps = {views, left, left, left}, .node = "panel/level/hprice", .text = "475"},
          {.screen = "VIPANDPAY", .taps = {views, left, left, left}, .node = "panel/level/mprice", .text = "165"},
          // Its packs hold their items in order: VIP 4's special-price pack, and VIP 1's free pack.
          {.screen = "VIPANDPAY", .taps = {views}, .node = "panel/level/h2/(placed)/Node/itemNum", .text = "200000"},
          {.screen = "VIPANDPAY",
           .taps = {views, left, left, left},
           .node = "panel/level/m1/(placed)/Node/itemNum",
           .text = "5"},
          {.screen = "VIPANDPAY", .taps = {views, views}, .node = "panel/page", .shown = false},
          {.screen = "VIPANDPAY", .taps = {views, views}, .node = right, .shown = false},

          {.screen = "GIFTSHOP", .node = std::string(kGiftRow) + "/node1/Image_liang", .shown = false},
          {.screen = "GIFTSHOP",
           .taps = {std::string(kGiftRow) + "/node2/Image_2"},
           .node = std::string(kGiftRow) + "/node2/Image_liang",
           .shown = true},
          {.screen = "GIFTSHOP",
           .taps = {std::string(kGiftRow) + "/node2/Image_2", std::string(kGiftRow) + "/node1/Image_2"},
           .node = std::string(kGiftRow) + "/node2/Image_liang",
           .shown = false},
          // The packs are the server's: the buy button waits for it.
          {.screen = "GIFTSHOP", .taps = {std::string(kGiftRow) + "/node2/Image_2", "panel/Button_1"}},
          {.screen = "EVERYDAYRECHARGED", .node = "Image_224/tiers/(placed)/Node/Text_1", .text = "60"},
          {.screen = "EVERYDAYRECHARGED",
           .taps = {"Image_224/tiers/(placed)/Node/Button_1"},
           .opens = "ui/common/AcquireItems"},
          // Every level of the fund, in a list that scrolls past the fourth.
          {.screen = "JIJINREWARD", .node = "panel/ImgContent/levels/(placed)", .rows = 7},
          {.screen = "JIJINREWARD", .node = std::string(kFundRow) + "/Text_114", .text = "20레벨 수령"},
          {.screen = "JIJINREWARD", .node = std::string(kFundRow) + "/ProjectNode_1/itemNum", .text = "1000"},
          // Beside the icon, the name of what the level pays.
          {.screen = "JIJINREWARD", .node = std::string(kFundRow) + "/Text_113", .text = "금화"},
          {.screen = "JIJINREWARD",
           .taps = {"panel/Button_haohua"},
           .node = std::string(kFundRow) + "/ProjectNode_1/itemNum",
           .text = "2000"},
          {.screen = "ui/activity/LvUpShop", .node = "panel/yinbi", .text = "500000"},
          {.screen = "ui/activity/MingMen", .node = "node_top/lbl_food", .text = "20000"},
          // The sample player has recharged: the button claims the whole package, once, and the activity centre's
          // entry marks it until then.
          {.screen = "ACTIVITYUI", .node = "Image_172/column/FIRSTCHARGE/tishi", .shown = true},
          {.screen = "FIRSTCHARGE", .taps = {"panel/Button_12"}, .opens = "ui/common/AcquireItems"},
          {.screen = "FIRSTCHARGE", .taps = {"panel/Button_12"}},
          {.screen = "ACTIVITYUI", .node = "Image_172/column/FIRSTCHARGE/tishi", .shown = false},
          // The first recharge's gifts in their order: a captain, silver and three items.
          {.screen = "FIRSTCHARGE", .node = "panel/icon1/itemNum", .text = "1"},
          {.screen = "FIRSTCHARGE", .node = "panel/icon2/itemNum", .text = "100000"},
          {.screen = "FIRSTCHARGE", .node = "panel/icon5/itemNum", .text = "50"},
          // The daily pack of the sample player's level band, and the first rebate that serves its level.
          {.screen = "ui/activity/Activity5", .node = "progress", .text = "200/300"},
          {.screen = "ui/activity/Activity5", .node = "pos/amount", .text = "300"},
          {.screen = "ui/activity/Activity5", .node = "icon4/itemNum", .text = "10"},
          {.screen = "ui/activity/Activity4", .node = "Text_31", .text = "1000"},
          {.screen = "ui/activity/Activity4", .node = "node1/icon2/itemNum", .text = "50000"},
          {.screen = "ui/activity/Activity4", .node = "node3/icon2/itemNum", .text = "10"},
          {.screen = "ui/activity/Activity4", .taps = {"node3/click"}, .node = "node3/select", .shown = true},
          {.screen = "ui/activity/Activity4", .taps = {"node3/click"}, .node = "node1/select", .shown = false},
          // The privilege card lists what it gives from the game constants' privilege group, a line each, and keeps
          // them when it is filled again.
          {.screen = "PRIVILEGECARD", .node = "panel/Image_Content", .rows = 4},
          {.screen = "PRIVILEGECARD", .node = "panel/Image_Content/line1", .text = "대양원정 소탕 9회 (카드 없이 6회)"},
          {.screen = "PRIVILEGECARD", .node = "panel/Image_Content/line4", .text = "영지 최대 보관량 2배"},
          {.screen = "PRIVILEGECARD", .taps = {"panel/Button_Buy"}, .node = "panel/Image_Content", .rows = 4},
          // No table fills the great-value pack: nothing is made up, and the pack's full price stays hidden with its
          // strike line.
          {.screen = "BUYVALUEGIFTBAG", .node = "panel/oriprice", .shown = false},
          {.screen = "BUYVALUEGIFTBAG", .node = "panel/Text_87", .shown = false},
          {.screen = "BUYVALUEGIFTBAG", .node = "panel/Image_190", .shown = false},
          {.screen = "BUYVALUEGIFTBAG", .node = "panel/bg_Copy", .rows = 0},
          {.screen = "BUYVALUEGIFTBAG", .node = "panel/bg", .rows = 0},
          {.screen = "ACTIVITY2",
           .taps = {std::string(kPointsCard) + "/Image_35"},
           .node = std::string(kPointsCard) + "/Image_liang",
           .shown = true},
      });
}

// Opened from the activity centre, by its key alone, the points exchange sells the running limited draw's offers for
// the recharge's points: one a gold recharged in the running event, less those spent there. It buys the picked offer,
// and with too few points left buys nothing.
TEST_F(Offers, TheRechargePointsBuyTheExchangesOffers) {
  data::Tables& tables = test::shippedTables();
  const data::LimitedDrawPeriod& period = *tables.load(data::Config_LimitHero).begin();
  const std::vector<const data::LimitedDrawOffer*> offers = data::limitedDrawContent(tables, period).shop;
  ASSERT_GE(offers.size(), 2U);
  preview.sample().events.rechargedInEvent = offers[1]->costScore + 1;
  // The activity centre's entry opens the screen by its key alone.
  preview.open("ACTIVITY2");
  ASSERT_EQ(screen(), "ui/activity/Activity2");
  const auto cards = [this] { return rowsOf(top().at("panel/ScrollView")); };
  ASSERT_EQ(cards().size(), offers.size());
  EXPECT_EQ(test::textAt(*cards()[1], "price"), std::to_string(offers[1]->costScore));
  EXPECT_EQ(test::textAt(*cards()[1], "num"), std::to_string(offers[1]->itemNum));
  EXPECT_NE(test::textAt(*cards()[1], "name"), "--");
  EXPECT_EQ(test::textAt(top(), "panel/jf"), std::to_string(offers[1]->costScore + 1));
  EXPECT_TRUE(top().at("panel/Text_344").visible) << "the recharge's daily reset stays";
  tap(cards()[1]->at("Image_35"));
  const auto held = preview.sample().items;
  tap("panel/Button");
  EXPECT_EQ(preview.sample().events.rechargePointsSpent, offers[1]->costScore);
  EXPECT_NE(preview.sample().items, held);
  while (screen() != "ui/activity/Activity2") preview.close(top());
  EXPECT_EQ(test::textAt(top(), "panel/jf"), "1");
  tap("panel/Button");
  EXPECT_EQ(preview.sample().events.rechargePointsSpent, offers[1]->costScore);
  // The limited draw's own points are untouched by the recharge's.
  EXPECT_EQ(preview.sample().recruitment.limitedDrawPoints, Sample{}.recruitment.limitedDrawPoints);
}

// A bought fund pays the levels that the player has reached, each once; one not bought pays none.
// A cell of the level-up shop buys what it shows: the purchase dialog names its goods and their price in its currency,
// one at a time. The goods are the server's, so it buys nothing.
// Before any recharge the first recharge's one button, which keeps its one look, leads to recharging instead of
// claiming, and the package stays unclaimed.
// The gift shop's buy button buys the pack chosen: with none chosen it is grey, a cell chosen makes it ready, and the
// choice kept when the shop is filled again keeps it so.
TEST_F(Offers, TheGiftShopsBuyWaitsForAPackToBeChosen) {
  scene::Node& shop = preview.open("GIFTSHOP");
  const auto buy = [&shop]() -> scene::ButtonNode& { return shop.at<scene::ButtonNode>("panel/Button_1"); };
  EXPECT_FALSE(buy().enabled);
  tap(std::string(kGiftRow) + "/node2/Image_2");
  EXPECT_TRUE(buy().enabled);
  preview.sample().player.gold += 1;
  preview.follow();
  EXPECT_TRUE(buy().enabled);
}

TEST(FirstRecharge, BeforeAnyRechargeItsButtonLeadsToRecharging) {
  test::Player player(test::State::beginning);
  test::play(player, {{.screen = "FIRSTCHARGE", .taps = {"panel/Button_12"}, .opens = "ui/home/VipAndPay"}});
  EXPECT_FALSE(player.preview.sample().events.claimed.contains({"Config_FirstRecharge", 1}));
}

// A gift of the first recharge tells what it is when tapped, as on the reward popup: an item its box, the captain his
// preview.
TEST(FirstRecharge, EachGiftExplainsItselfWhenTapped) {
  test::Player player;
  test::play(player, {{.screen = "FIRSTCHARGE", .taps = {"panel/icon3/bg"}, .opens = "ui/common/ItemInfoSimple"},
                      {.screen = "FIRSTCHARGE", .taps = {"panel/icon1/bg"}, .opens = "ui/common/HeroInfo1"}});
}

TEST_F(Offers, AShopCellsBuyOpensThePurchaseOfThatCellsGoods) {
  for (const char* shop : {"LVUPSHOP"}) {
    SCOPED_TRACE(shop);
    scene::Node& cell = *preview.open(shop).search("Button_1")->parent();
    const bool struck = cell.at("offLine").visible;
    const std::string price = test::textAt(cell, struck ? "offPrice" : "Price");
    const std::string name = test::textAt(cell, "Text_Name");
    const std::string currency = cell.at<scene::ImageNode>("CostType").texture.name;
    tap(cell.at("Button_1"));
    ASSERT_EQ(screen(), "ui/shop/BuyItems");
    EXPECT_EQ(test::textAt(top(), "panel/num1_Copy_0"), price);
    EXPECT_EQ(test::textAt(top(), "panel/num1"), "1");
    EXPECT_EQ(test::textAt(top(), "panel/name"), name);
    EXPECT_EQ(top().at<scene::ImageNode>("panel/Image_297").texture.name, currency);
    EXPECT_FALSE(top().at<scene::ButtonNode>("panel/Button_21_Copy").enabled);
    for (const std::string& open : preview.openLayouts()) preview.close(*preview.findOpen(open));
    preview.advance(0);
  }
}

// A merchant's cell opened by itself is the merchant's first slot: the same goods and prices, and a buy that sells
// once.
TEST(MysteriousMerchant, ACellAloneIsTheFirstSlot) {
  test::Player player;
  player.preview.open("MINGMEN");
  const std::string looks = test::looksOf(heldSlot(player.top().at("panel/Node_1")));
  player.preview.close(player.top());
  scene::Node& cell = player.preview.open("ui/shop/ShopItem4");
  EXPECT_EQ(test::looksOf(cell), looks);
  ASSERT_TRUE(cell.at<scene::ButtonNode>("Button_1").enabled);
  const std::int64_t gold = player.preview.sample().player.gold;
  const std::int64_t silver = player.preview.sample().player.silver;
  player.tap(cell.at("Button_1"));
  EXPECT_TRUE(player.preview.sample().player.gold < gold || player.preview.sample().player.silver < silver);
  for (const std::string& open : player.preview.openLayouts()) {
    if (open != "ui/shop/ShopItem4") player.preview.close(*player.preview.findOpen(open));
  }
  EXPECT_FALSE(player.preview.findOpen("ui/shop/ShopItem4")->at<scene::ButtonNode>("Button_1").enabled);
}

// The merchant's slot N sells the market's N-th goods, once, at its type's rate off the market's price, struck
// through above the merchant's. A buy spends the price and gives the goods; the cell greys after it and while the gold
// falls short. An edit of the rate moves the price.
TEST(MysteriousMerchant, SellsTheMarketsGoodsOnceAtItsRateOff) {
  data::Tables tables{test::dataFolder()};
  data::startUp(tables);
  tables.load(data::Config_Mingmen);
  tables.edit(data::Config_Mingmen).at(2).rate = 50;
  test::Player player{tables};
  std::vector<const data::ShopOffer*> market;
  for (const data::ShopOffer& offer : tables.load(data::Config_ShopDropItem)) {
    if (offer.shopType == 1) market.push_back(&offer);
  }
  ASSERT_GE(market.size(), 3U);
  Sample& sample = player.preview.sample();
  const auto cellOf = [&player](int slot) -> scene::Node& {
    return heldSlot(player.top().at("panel/Node_" + std::to_string(slot)));
  };
  player.preview.open("MINGMEN");
  const std::int64_t firstPrice = market[0]->costNum * 70 / 100;
  EXPECT_EQ(test::textAt(cellOf(1), "Price"), std::to_string(market[0]->costNum));
  EXPECT_EQ(test::textAt(cellOf(1), "offPrice"), std::to_string(firstPrice));
  EXPECT_TRUE(cellOf(1).at("offLine").visible);
  EXPECT_EQ(test::textAt(cellOf(2), "offPrice"), std::to_string(market[1]->costNum / 2));
  const data::Reward goods = market[0]->goods();
  const std::int64_t gold = sample.player.gold, held = sample.items[goods.id];
  player.tap(cellOf(1).at("Button_1"));
  EXPECT_EQ(sample.player.gold, gold - firstPrice);
  EXPECT_EQ(sample.items[goods.id], held + goods.count);
  EXPECT_FALSE(cellOf(1).at<scene::ButtonNode>("Button_1").enabled);
  player.tap(cellOf(1).at("Button_1"));
  EXPECT_EQ(sample.player.gold, gold - firstPrice);
  // Short of gold, the other offers grey.
  sample.player.gold = 0;
  player.preview.close(player.top());
  player.preview.open("MINGMEN");
  EXPECT_FALSE(cellOf(2).at<scene::ButtonNode>("Button_1").enabled);
  EXPECT_FALSE(cellOf(3).at<scene::ButtonNode>("Button_1").enabled);
}

// A product's card opened by itself is the first card of the recharge list.
TEST_F(Offers, AProductCardAloneIsTheRechargeListsFirst) {
  scene::Node& screen = preview.open("VIPANDPAY");
  const std::string first = test::looksOf(*screen.at("panel/ListView").children().front()->children().front());
  preview.close(top());
  EXPECT_EQ(test::looksOf(preview.open("ui/home/PayNode")), first);
}

// A level's row opened by itself is the growth fund's first, as the screen opens on it: its level, its reward and its
// claim, which pays once and greys; with the fund not bought, the claim waits faint.
TEST_F(Offers, AFundRowAloneIsTheGrowthFundsFirstLevel) {
  preview.sample().player.level = 35;
  scene::Node& row = preview.open("ui/activity/JiJinRewardNode");
  EXPECT_EQ(test::textAt(row, "Text_114"), "20레벨 수령");
  EXPECT_EQ(test::textAt(row, "Text_113"), "금화");
  EXPECT_EQ(test::textAt(row, "ProjectNode_1/itemNum"), "1000");
  ASSERT_TRUE(row.at<scene::ButtonNode>("Button_2").enabled);
  tap(row.at("Button_2"));
  ASSERT_EQ(Player::screen(), "ui/common/AcquireItems");
  preview.close(top());
  scene::Node& again = *preview.findOpen("ui/activity/JiJinRewardNode");
  EXPECT_FALSE(again.at<scene::ButtonNode>("Button_2").enabled);

  test::Player beginning(test::State::beginning);
  scene::Node& unbought = beginning.preview.open("ui/activity/JiJinRewardNode");
  EXPECT_EQ(test::textAt(unbought, "Text_114"), "20레벨 수령");
  EXPECT_FALSE(unbought.at<scene::ButtonNode>("Button_2").enabled);
  EXPECT_LT(unbought.at("Button_2/Image").opacity, 255);
}

TEST_F(Offers, FundsPayTheLevelsReachedOfABoughtFund) {
  preview.sample().player.level = 35;
  preview.open("JIJINREWARD");
  // A claim fills the screen again: its nodes are looked up afresh after it.
  const auto screen = [&]() -> scene::Node& { return *preview.findOpen(preview.layoutOf("JIJINREWARD")); };
  const auto claimable = [&screen] {
    std::vector<bool> open;
    for (const auto& row : screen().at("panel/ImgContent/levels").children().front()->children())
      open.push_back(row->at<scene::ButtonNode>("Button_2").enabled);
    return open;
  };
  EXPECT_EQ(claimable(), (std::vector<bool>{true, true, true, false, false, false, false}));
  // A level that the player has not reached shows it too: its picture and label are faint.
  const auto faint = [&screen] {
    std::vector<bool> faded;
    for (const auto& row : screen().at("panel/ImgContent/levels").children().front()->children())
      faded.push_back(row->at("Button_2/Image").opacity < 255 && row->at("Button_2/Text").opacity < 255);
    return faded;
  };
  EXPECT_EQ(faint(), (std::vector<bool>{false, false, false, true, true, true, true}));
  EXPECT_TRUE(screen().at("panel/Button_growup/tishi").visible);
  EXPECT_FALSE(screen().at("panel/Button_haohua/tishi").visible);
  for (int n = 0; n < 3; ++n) {
    tap(screen()
            .at("panel/ImgContent/levels")
            .children()
            .front()
            ->children()[static_cast<std::size_t>(n)]
            ->at("Button_2"));
    ASSERT_EQ(Player::screen(), "ui/common/AcquireItems");
    preview.close(top());
  }
  EXPECT_EQ(claimable(), std::vector<bool>(7, false));
  EXPECT_FALSE(screen().at("panel/Button_growup/tishi").visible);
  // The activity centre's entry of the funds marks an open level by the same rule: none waits now, and one does again
  // at the next level.
  const auto entryMarked = [this] {
    const bool marked = preview.open("ACTIVITYUI").at("Image_172/column/JIJINREWARD/tishi").visible;
    preview.close(top());
    return marked;
  };
  EXPECT_FALSE(entryMarked());
  preview.sample().player.level = 40;
  EXPECT_TRUE(entryMarked());
  preview.sample().player.level = 35;
  // The button's faces are one picture: a claimed level shows it on the claim picture and label.
  const auto dimmed = [&screen] {
    std::vector<bool> dim;
    for (const auto& row : screen().at("panel/ImgContent/levels").children().front()->children())
      dim.push_back(row->at("Button_2/Image").colour != scene::Colour{} &&
                    row->at("Button_2/Text").colour != scene::Colour{});
    return dim;
  };
  EXPECT_EQ(dimmed(), (std::vector<bool>{true, true, true, false, false, false, false}));
  tap(screen().at("panel/Button_haohua"));
  EXPECT_EQ(claimable(), std::vector<bool>(7, false));
  EXPECT_EQ(dimmed(), std::vector<bool>(7, false));
  tap(screen().at("panel/Button_growup"));
  EXPECT_EQ(dimmed(), (std::vector<bool>{true, true, true, false, false, false, false}));
}

// Today's 200 reaches the tiers of 60 and 120, not those of 300 and 600.
TEST_F(Offers, OnlyTheDailyTiersThatTodaysRechargeReachesCanBeClaimed) {
  std::vector<bool> claimable;
  for (scene::Node* row : rowsOf(preview.open("EVERYDAYRECHARGED").at("Image_224/tiers"))) {
    claimable.push_back(row->at<scene::ButtonNode>("Button_1").enabled);
  }
  EXPECT_EQ(claimable, (std::vector<bool>{true, true, false, false}));
}

// Scrolled to its end, the privilege list shows its last line, and only the upper arrow.
TEST_F(Offers, TheVipPagesArrowsFollowItsPrivilegeLines) {
  scene::Node& screen = preview.open("VIPANDPAY");
  tap("panel/Button_1");
  auto& lines = screen.at<scene::ScrollNode>("panel/level/Image_211/lines");
  ASSERT_GT(lines.range(), 0);
  lines.scrollTo(lines.range());
  preview.advance(0.1);
  EXPECT_TRUE(screen.at("panel/level/upArrow").visible);
  EXPECT_FALSE(screen.at("panel/level/downArrow").visible);
  const std::vector<scene::Node*> rows = rowsOf(lines);
  const auto& levels = test::shipped(data::Config_Vip);
  EXPECT_EQ(test::textAt(*rows.back(), "Text_Desc"),
            data::vipPrivilegeLines(*data::vipLevelFor(levels, preview.sample().player.vipExp)).back());
}

// With more products offered than the view shows, its arrows follow the cards beyond its edges.
TEST(RechargeView, ItsArrowsFollowTheCardsBeyondItsEdges) {
  test::TempFolder folder;
  folder.copyShippedData();
  std::stringstream shipped;
  shipped << std::ifstream(folder.path() + "/Config_Recharge.json").rdbuf();
  const std::string text = shipped.str();
  const std::size_t start = text.find("{\"proId\": 3,");
  ASSERT_NE(start, std::string::npos);
  const std::string topUp = text.substr(start, text.find('\n', start) - start);
  std::string more = topUp;
  // Three more top-ups like it, each under its own key and store ids.
  for (const std::string key : {"5", "6", "7"}) {
    std::string copy = topUp;
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"\"proId\": 3", "\"proId\": " + key},
                                   {"\"clientShow\": 1003", "\"clientShow\": 100" + key},
                                   {"r9.t3\"", "r9.t" + key + "\""},
                                   {"pelo000015", "pelo00009" + key}}) {
      const std::size_t at = copy.find(from);
      ASSERT_NE(at, std::string::npos) << from;
      copy.replace(at, from.size(), to);
    }
    more += "\n  " + copy;
  }
  folder.replace("Config_Recharge.json", topUp, more);
  data::Tables tables(folder.path());
  data::startUp(tables);
  test::Player player(tables);
  scene::Node& panel = player.preview.open("VIPANDPAY").at("panel");
  auto& cards = panel.at<scene::ListNode>("ListView");
  ASSERT_EQ(cards.children().size(), 5U);
  ASSERT_GT(cards.range(), 0);
  EXPECT_FALSE(panel.at("listZuo").visible);
  EXPECT_TRUE(panel.at("listYou").visible);
  cards.scrollTo(cards.range() / 2);
  player.preview.advance(0.1);
  EXPECT_TRUE(panel.at("listZuo").visible && panel.at("listYou").visible);
  cards.scrollTo(cards.range());
  player.preview.advance(0.1);
  EXPECT_TRUE(panel.at("listZuo").visible);
  EXPECT_FALSE(panel.at("listYou").visible);
}

// The page of the level reached opens on its packs: the free one is claimed once, the discount one bought once for its
// gold; a level not reached keeps both grey.
TEST_F(Offers, TheVipPacksOfTheLevelReachedAreTakenOnce) {
  const auto& levels = test::shipped(data::Config_Vip);
  const data::VipLevel* reached = data::vipLevelFor(levels, preview.sample().player.vipExp);
  ASSERT_TRUE(reached && reached->id >= 1);
  preview.open("VIPANDPAY");
  // A purchase fills the screen again: its nodes are looked up afresh after it.
  const auto screen = [&]() -> scene::Node& { return *preview.findOpen("ui/home/VipAndPay"); };
  tap("panel/Button_1");
  ASSERT_EQ(test::textAt(screen(), "panel/level/vip"), std::to_string(reached->id));
  const auto free = [&]() -> scene::ButtonNode& { return screen().at<scene::ButtonNode>("panel/level/mbuy"); };
  const auto cheap = [&]() -> scene::ButtonNode& { return screen().at<scene::ButtonNode>("panel/level/hbuy"); };
  ASSERT_TRUE(free().enabled);
  ASSERT_TRUE(cheap().enabled);
  const std::int64_t gold = preview.sample().player.gold, silver = preview.sample().player.silver;
  tap(cheap());
  ASSERT_EQ(this->screen(), "ui/common/AcquireItems");
  EXPECT_EQ(preview.sample().player.gold, gold - reached->cheapBagCost2);
  // The pack bought pays its silver, as its last item.
  ASSERT_EQ(reached->cheapBag->back().type, data::RewardType::Silver);
  EXPECT_EQ(preview.sample().player.silver, silver + reached->cheapBag->back().count);
  preview.close(top());
  EXPECT_FALSE(cheap().enabled);
  tap(free());
  ASSERT_EQ(this->screen(), "ui/common/AcquireItems");
  EXPECT_EQ(top().at("panel/Image_Content/slots").children().size(), reached->freeBag->size());
  preview.close(top());
  EXPECT_FALSE(free().enabled);
  tap("panel/you");
  EXPECT_FALSE(free().enabled);
  EXPECT_FALSE(cheap().enabled);
}

}  // namespace
}  // namespace keel::app
