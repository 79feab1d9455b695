#include <fmt/format.h>

#include "app/wiring/shared.h"
#include "data/startup.h"
#include "data/world/court.h"
#include "support/player.h"

namespace keel::app {
namespace {

using RoyalCourt = test::Playing;

TEST_F(RoyalCourt, ControlsLeadWhereTheContestAndTheCourtSay) {
  constexpr const char* kTreasuryCell = "panel/node6/cell";
  const std::string stances = "ui/huangcheng/Stances", title = "panel/Image_197/Text_Name";
  const std::string seats = "ui/huangcheng/watchNode";
  const std::int64_t gold = app::Sample{}.player.gold;
  test::playApart(
      *this,
      {
          {.screen = "HUANGCHENGMAIN", .node = "Image_1/node1/name", .text = "동문"},
          {.screen = "HUANGCHENGMAIN", .node = "Image_1/node5/name", .text = "성지 수비군"},
          // The player block shows the sample player, as the main status bar does.
          {.screen = "HUANGCHENGMAIN", .node = "node_top/lbl_gold", .text = std::to_string(gold)},
          {.screen = "HUANGCHENGMAIN", .node = "node_top/lbl_name", .text = app::Sample{}.player.name},
          {.screen = "HUANGCHENGMAIN", .taps = {"Image_1/chengmen2"}, .opens = stances, .node = title, .text = "남문"},
          {.screen = "HUANGCHENGMAIN", .taps = {"Image_1/chengmen4"}, .opens = stances, .node = title, .text = "북문"},
          {.screen = "HUANGCHENGMAIN", .taps = {"Button_Rank"}, .opens = "ui/huangcheng/cityRaceFinalRank1"},
          // The contest has ended: its winner's button leads to the audience with the new ruler, over the palace hall.
          {.screen = "HUANGCHENGMAIN", .node = "Image_293/Text_120", .shown = true},
          {.screen = "HUANGCHENGMAIN", .taps = {"Image_293/Button_29"}, .opens = "ui/huanggong/CanBaiHuangDi"},
          {.screen = "HUANGCHENGMAIN",
           .taps = {"Image_293/Button_29", "panel/Button_Close"},
           .opens = "ui/huanggong/HuangGongMain"},
          // The state plate and the castle take no tap: the round's preparation and the contest's end are the
          // server's to announce.
          {.screen = "HUANGCHENGMAIN", .taps = {"Image_290"}, .node = "status", .shown = false},
          {.screen = "HUANGCHENGMAIN", .taps = {"Image_1/zhu"}, .opens = "ui/huangcheng/huangChengMain"},
          // The bar's plus buttons do what they do on the main status bar.
          {.screen = "HUANGCHENGMAIN", .taps = {"node_top/b2/TouchArea"}, .opens = "ui/PlayerInfo/FuKuUI"},
          {.screen = "HUANGCHENGMAIN", .taps = {"node_top/b1"}, .opens = "ui/PlayerInfo/FuKuUI"},

          // The sample player, at VIP 4, may not enter the VIP box, and watches from one stand at a time.
          {.screen = seats, .node = "watchNodeVip/limit", .shown = true},
          {.screen = seats, .taps = {"watchNodeVip/Image_134"}, .node = "watchNodeVip/guanzhan", .shown = false},
          {.screen = seats, .taps = {"watchNode2/Image_134"}, .node = "watchNode2/guanzhan", .shown = true},
          {.screen = seats,
           .taps = {"watchNode2/Image_134", "watchNode1/Image_134"},
           .node = "watchNode2/guanzhan",
           .shown = false},
          {.screen = seats,
           .taps = {"watchNode2/Image_134", "watchNode1/Image_134"},
           .node = "watchNode1/guanzhan",
           .shown = true},
          // Each seat pays its own rate; a stand counts the player who sits in it, and lets the count go when he
          // moves. Its dot calls to a free stand that pays more than the seat watched from.
          {.screen = seats, .node = "watchNodeVip/exp", .text = "2.0배 경험치"},
          {.screen = seats, .node = "watchNode1/exp", .text = "1.2배 경험치"},
          {.screen = seats, .node = "watchNode3/exp", .text = "1.8배 경험치"},
          {.screen = seats, .node = "watchNode2/limit", .text = "5/15"},
          {.screen = seats, .node = "watchNode3/limit", .text = "5/10"},
          {.screen = seats, .taps = {"watchNode1/Image_134"}, .node = "watchNode1/limit", .text = "6/20"},
          {.screen = seats,
           .taps = {"watchNode1/Image_134", "watchNode2/Image_134"},
           .node = "watchNode1/limit",
           .text = "5/20"},
          {.screen = seats, .node = "watchNode1/tishi", .shown = true},
          {.screen = seats, .taps = {"watchNode2/Image_134"}, .node = "watchNode1/tishi", .shown = false},
          {.screen = seats, .taps = {"watchNode2/Image_134"}, .node = "watchNode2/tishi", .shown = false},
          {.screen = seats, .taps = {"watchNode2/Image_134"}, .node = "watchNode3/tishi", .shown = true},

          // A defender's portrait shows the enemy's card; the gate's title shows nothing.
          {.screen = "STANCES", .taps = {"panel/Image_197"}, .node = "panel/infoNode", .shown = false},
          {.screen = "STANCES",
           .taps = {"panel/ScrollView_1/(placed)/Node/Image_Head"},
           .node = "panel/infoNode",
           .shown = true},
          // The place that fell is the royal city, the special port of the map.
          {.screen = "HUANGCHENGEND",
           .node = "panel/Text_Info",
           .text = "왕관항 함락되어 이번 쟁탈전은 종료되었습니다."},
          // The own line's label opens nothing: the list keeps the kill ranking's four rows.
          {.screen = "CITYRACERANK", .taps = {"Text_417"}, .node = "bgcontent/(placed)/Node/Text_221", .text = "s10"},
          // Which row is marked is the server's: a tap on a row marks none.
          {.screen = "CITYRACERANK",
           .taps = {"bgcontent/(placed)/Node/Image_25"},
           .node = "bgcontent/(placed)/Node/select",
           .shown = false},
          {.screen = "HUANGGONGMAIN", .taps = {"panel/Button_Salary"}, .opens = "ui/huanggong/baiGuanNode"},
          {.screen = "HUANGGONGMAIN", .taps = {"panel/Button_Respect"}, .opens = "ui/huanggong/CanBaiHuangDi"},
          {.screen = "HUANGGONGMAIN", .taps = {"panel/Button_Tax"}, .opens = "ui/huanggong/Sacrifice"},
          {.screen = "HUANGGONGMAIN", .taps = {"panel/Button_PubEnemy"}, .opens = "ui/huanggong/HUANGDI"},
          {.screen = "HUANGGONGMAIN", .taps = {"panel/Button_Shop/TouchArea"}, .opens = "ui/huanggong/HuangJiaBaoKu"},
          {.screen = "CANBAIHUANGDI", .taps = {"panel/Button_canjian"}, .opens = "ui/huanggong/CanBaiHuangDi2"},
          {.screen = "APPOINTENEMY", .taps = {"Button_1"}, .opens = "ui/huanggong/CanBaiHuangDi"},
          // The announcement is signed with the royal city's name and, under the flag, the new ruler's guild, the one
          // that the palace hall names.
          {.screen = "APPOINTENEMY", .node = "Text_151", .text = "왕관항"},
          {.screen = "APPOINTENEMY", .node = "Text_Name_Copy_Copy_0_Copy_0_Copy", .text = "동방 해군"},
          {.screen = "HUANGGONGMAIN", .node = "panel/Text_FactionName", .text = "동방 해군"},
          // The player, below the king, reads the decree that names the guild that he chose, and no choice.
          {.screen = "HUANGDI", .node = "panel/Node_1/Text_Faction", .text = "슈퍼 바나나 연맹 길드"},
          {.screen = "HUANGDI", .node = "panel/Node_8", .shown = false},
          {.screen = "HUANGDI", .node = "panel/Node_2", .shown = false},
          {.screen = "SACRIFICE", .node = "panel/Text_info2", .shown = false},
          {.screen = "SACRIFICE", .taps = {"panel/Button_Submit"}, .node = "panel/Text_info2", .shown = true},
          // Before the blessing no card has a result: the lines under the cards stay out.
          {.screen = "SACRIFICE", .node = "panel/Text_R2", .shown = false},
          {.screen = "SACRIFICE", .taps = {"panel/Button_Submit"}, .node = "panel/Text_R2", .text = "2배"},
          // The day's blessing stays made: the popup opens again on its results, and the hall's dot for it goes.
          {.screen = "HUANGGONGMAIN",
           .taps = {"panel/Button_Tax", "panel/Button_Submit", "panel/Button_Close", "panel/Button_Tax"},
           .opens = "ui/huanggong/Sacrifice",
           .node = "panel/Button_Submit",
           .shown = false},
          {.screen = "HUANGGONGMAIN", .node = "panel/Button_Tax/tishi", .shown = true},
          {.screen = "HUANGGONGMAIN",
           .taps = {"panel/Button_Tax", "panel/Button_Submit", "panel/Button_Close"},
           .node = "panel/Button_Tax/tishi",
           .shown = false},
          // The day's salary waits, and its dot goes once it is collected.
          {.screen = "HUANGGONGMAIN", .node = "panel/Button_Salary/tishi", .shown = true},
          {.screen = "HUANGGONGMAIN",
           .taps = {"panel/Button_Salary", "panel/button", "panel/Button_Close"},
           .node = "panel/Button_Salary/tishi",
           .shown = false},
          // The day's audience waits, and its dot goes once it is made.
          {.screen = "HUANGGONGMAIN", .node = "panel/Button_Respect/tishi", .shown = true},
          {.screen = "HUANGGONGMAIN",
           .taps = {"panel/Button_Respect", "panel/Button_canjian", "panel/Button_confir", "panel/Button_Close"},
           .node = "panel/Button_Respect/tishi",
           .shown = false},
          // The third office, 대사마, earns 160 gold and 4000 of the treasury's currency a day.
          {.screen = "BAIGUANNODE", .node = "panel/text2", .text = "대사마"},
          {.screen = "BAIGUANNODE", .node = "panel/Image_2/(placed)/Node/itemNum", .text = "160"},
          {.screen = "BAIGUANNODE", .taps = {"panel/button"}, .node = "panel/Image_1", .shown = true},
          {.screen = "BAIGUANNODE", .taps = {"panel/button"}, .node = "panel/Image_2", .shown = false},
          // Collected, the sentence names the office and no longer leads into rewards below.
          {.screen = "BAIGUANNODE", .node = "panel/text3", .shown = true},
          {.screen = "BAIGUANNODE", .taps = {"panel/button"}, .node = "panel/text3", .shown = false},
          {.screen = "BAIGUANNODE", .taps = {"panel/button"}, .node = "panel/text2", .shown = true},
          {.screen = "BAIGUANNODE", .taps = {"panel/button"}, .node = "panel/button", .shown = false},
          // Collected, the salary stays collected when the popup opens again.
          {.screen = "HUANGGONGMAIN",
           .taps = {"panel/Button_Salary", "panel/button", "panel/Button_Close", "panel/Button_Salary"},
           .opens = "ui/huanggong/baiGuanNode",
           .node = "panel/Image_1",
           .shown = true},

          // The salary's royal coins join those that the treasury spends.
          {.screen = "HUANGGONGMAIN",
           .taps = {"panel/Button_Salary", "panel/button", "panel/Button_Close", "panel/Button_Shop/TouchArea"},
           .opens = "ui/huanggong/HuangJiaBaoKu",
           .node = "panel/t12",
           .text = "8000"},

          // The resets of a day cost 10, 20, ... 60, and 60 from then on, paid from the player's gold.
          {.screen = "HUANGJIABAOKU", .node = "panel/t22", .text = "10"},
          {.screen = "HUANGJIABAOKU", .node = "panel/t32", .text = std::to_string(gold)},
          {.screen = "HUANGJIABAOKU", .taps = {"panel/t20", "panel/t20"}, .node = "panel/t22", .text = "30"},
          {.screen = "HUANGJIABAOKU",
           .taps = {"panel/t20", "panel/t20"},
           .node = "panel/t32",
           .text = std::to_string(gold - 30)},
          {.screen = "HUANGJIABAOKU",
           .taps = {"panel/t20", "panel/t20", "panel/t20", "panel/t20", "panel/t20", "panel/t20", "panel/t20"},
           .node = "panel/t22",
           .text = "60"},
          // A cell's buy opens the purchase of its own goods, ten of a rare captain's fragments, at its price in the
          // royal coin, of which the player holds 4000: two at the most, which spend them all.
          {.screen = "HUANGJIABAOKU", .node = "panel/t12", .text = "4000"},
          {.screen = "HUANGJIABAOKU", .node = std::string(kTreasuryCell) + "/Text_Name", .text = "오스발트 조각"},
          {.screen = "HUANGJIABAOKU",
           .taps = {std::string(kTreasuryCell) + "/Button_1"},
           .opens = "ui/shop/BuyItems",
           .node = "panel/name",
           .text = "오스발트 조각"},
          {.screen = "HUANGJIABAOKU",
           .taps = {std::string(kTreasuryCell) + "/Button_1"},
           .opens = "ui/shop/BuyItems",
           .node = "panel/num1_Copy_0",
           .text = "2000"},
          {.screen = "HUANGJIABAOKU",
           .taps = {std::string(kTreasuryCell) + "/Button_1", "panel/add10"},
           .opens = "ui/shop/BuyItems",
           .node = "panel/num1_Copy_0",
           .text = "4000"},
          {.screen = "HUANGJIABAOKU",
           .taps = {std::string(kTreasuryCell) + "/Button_1", "panel/add", "panel/Button_21_Copy"},
           .node = "panel/t12",
           .text = "0"},
          {.screen = "HUANGGONGMAIN",
           .taps = {"panel/Button_Shop/TouchArea", std::string(kTreasuryCell) + "/Button_1", "panel/Button_21_Copy",
                    "panel/Button_Close", "panel/Button_Shop/TouchArea"},
           .opens = "ui/huanggong/HuangJiaBaoKu",
           .node = "panel/t12",
           .text = "2000"},
      });
}

// The treasury sells the rare captains' fragments of the day's resets, ten a pack at 400 coins a step of quality: a
// purchase gives the packs and spends the coins, no more than the goods' limit allows, after which the cell's buy
// greys; a reset brings the next goods with their limits whole. At the end of the state every limit is spent.
// The blessing's cards show the specialties that the guild's ports yield, those of its specialties popup in its order,
// each under the guild's name and flag; a card past them goes with its picture and result. The fixed pictures stand
// over the cards' items until the blessing, which shows each card's own item and its result.
// A card opened by itself stands for the first.
TEST(Blessing, TheCardsShowTheGuildsSpecialties) {
  for (const test::State state : test::kStates) {
    SCOPED_TRACE(test::nameOf(state));
    test::Player player(state);
    Preview& preview = player.preview;
    // The specialties popup's cards, each as its item slot shows it: the picture and the count.
    std::vector<std::pair<std::string, std::string>> specialties;
    if (scene::Node* list = preview.open("COUNTRYREWARDANDINFO").find("panel/Image_77/specialties");
        list && !list->children().empty()) {
      for (const auto& card : list->children().back()->children()) {
        specialties.emplace_back(card->at<scene::ImageNode>("icon/icon").texture.name,
                                 test::textAt(*card, "icon/itemNum"));
      }
    }
    // The guild holds no port at the beginning, two ports of one specialty each at the sample, and more at the end.
    EXPECT_EQ(specialties.empty(), state == test::State::beginning);
    for (const bool blessed : {false, true}) {
      preview.sample().court.blessedToday = blessed;
      scene::Node& popup = preview.open("SACRIFICE");
      for (std::size_t n = 0; n < 3; ++n) {
        SCOPED_TRACE(fmt::format("card {}{}", n + 1, blessed ? ", blessed" : ""));
        const std::string card = std::to_string(n + 1);
        const bool shown = n < specialties.size();
        ASSERT_EQ(popup.at("panel/node" + card).visible, shown);
        EXPECT_EQ(popup.at("panel/Text_R" + card).visible, shown && blessed);
        EXPECT_EQ(popup.at("panel/Image_B" + card).visible, shown && !blessed);
        if (!shown) continue;
        scene::Node& node = popup.at("panel/node" + card);
        EXPECT_EQ(test::textAt(node, "name"), preview.sample().guild.name);
        EXPECT_EQ(node.at<scene::ImageNode>("icon/icon").texture.name, specialties[n].first);
        EXPECT_EQ(test::textAt(node, "icon/itemNum"), specialties[n].second);
      }
      preview.close(popup);
    }
    // Opened by itself, a card stands for the first; with no card to stand for, it shows only its picture.
    scene::Node& alone = preview.open("ui/palace/SacrificeRewardNode");
    EXPECT_EQ(alone.at("name").visible, !specialties.empty());
    EXPECT_EQ(alone.at("icon").visible, !specialties.empty());
    if (specialties.empty()) continue;
    EXPECT_EQ(test::textAt(alone, "name"), preview.sample().guild.name);
    EXPECT_EQ(alone.at<scene::ImageNode>("icon/icon").texture.name, specialties.front().first);
    EXPECT_EQ(test::textAt(alone, "icon/itemNum"), specialties.front().second);
  }
}

TEST_F(RoyalCourt, TheTreasurySellsItsGoodsWithinTheirLimits) {
  const auto& items = preview.tables().load(data::Config_Item);
  const std::vector<data::TreasuryGoods> goods = data::treasuryGoods(items, 0);
  ASSERT_EQ(goods.size(), 8u);
  // The third cell holds a captain of quality 6, sold once at 2400; the others, of quality 5, twice at 2000.
  EXPECT_EQ(goods[2], (data::TreasuryGoods{.itemId = 21003, .count = 10, .price = 2400, .limit = 1}));
  EXPECT_EQ(goods[5], (data::TreasuryGoods{.itemId = 21008, .count = 10, .price = 2000, .limit = 2}));
  preview.sample().items[Sample::kRoyalCoin] = 10000;
  scene::Node& treasury = preview.open("HUANGJIABAOKU");
  const auto buy = [&](int cell) -> scene::ButtonNode& {
    return treasury.at<scene::ButtonNode>("panel/node" + std::to_string(cell) + "/cell/Button_1");
  };
  EXPECT_EQ(test::textAt(treasury, "panel/node3/cell/Price"), "2400");
  EXPECT_EQ(test::textAt(treasury, "panel/node3/cell/Text_Name"), items.at(21003).name);
  for (const char* path : {"panel/node3/cell/Button_1", "panel/add", "panel/Button_21_Copy"}) tap(path);
  EXPECT_EQ(preview.sample().items[21003], 10);
  EXPECT_EQ(preview.sample().items[Sample::kRoyalCoin], 7600);
  EXPECT_FALSE(buy(3).enabled);
  EXPECT_TRUE(buy(6).enabled);
  // Two packs of the sixth spend its limit: a third is not counted.
  for (const char* path : {"panel/node6/cell/Button_1", "panel/add10"}) tap(path);
  EXPECT_EQ(test::textAt(top(), "panel/num1"), "2");
  tap("panel/Button_21_Copy");
  EXPECT_EQ(preview.sample().items[21008], 20);
  EXPECT_FALSE(buy(6).enabled);
  tap(treasury.at("panel/t20"));
  const std::vector<data::TreasuryGoods> next = data::treasuryGoods(items, 1);
  EXPECT_EQ(test::textAt(treasury, "panel/node1/cell/Text_Name"), items.at(next[0].itemId).name);
  EXPECT_NE(next[0].itemId, goods[0].itemId);
  for (int cell = 1; cell <= data::kTreasuryCells; ++cell) EXPECT_TRUE(buy(cell).enabled) << cell;

  while (!preview.openLayouts().empty()) preview.close(top());
  preview.sample() = test::stateOf(test::State::end);
  scene::Node& spent = preview.open("HUANGJIABAOKU");
  for (int cell = 1; cell <= data::kTreasuryCells; ++cell) {
    EXPECT_FALSE(spent.at<scene::ButtonNode>("panel/node" + std::to_string(cell) + "/cell/Button_1").enabled) << cell;
  }
}

// The king names the rebels once, and only a guild that he picked; below him, while none is named, the decree says so.
// The winner's button opens the hall on the audience once: the hall filled anew after a later action opens no second
// audience over what the player does there.
TEST_F(RoyalCourt, TheWinnersAudienceOpensOnce) {
  test::play(*this, {{.screen = "HUANGCHENGMAIN",
                      .taps = {"Image_293/Button_29", "panel/Button_Close", "panel/Button_Tax", "panel/Button_Submit"},
                      .opens = "ui/huanggong/Sacrifice"}});
  EXPECT_TRUE(preview.sample().court.blessedToday);
}

// A full stand takes no one more and calls no one: its count stays at its places and its dot stays off.
TEST_F(RoyalCourt, AFullStandTakesNoOneMore) {
  preview.sample().court.othersInStands = {5, 5, 10};
  test::play(*this, {
                        {.screen = "ui/huangcheng/watchNode", .node = "watchNode3/tishi", .shown = false},
                        {.screen = "ui/huangcheng/watchNode", .node = "watchNode2/tishi", .shown = true},
                        {.screen = "ui/huangcheng/watchNode",
                         .taps = {"watchNode3/Image_134"},
                         .node = "watchNode3/guanzhan",
                         .shown = false},
                        {.screen = "ui/huangcheng/watchNode", .node = "watchNode3/limit", .text = "10/10"},
                    });
}

// The contest shows the sample's contest as every screen of it does: the bar's bonus as on the main status bar, the
// mark of the player's side on the own gate alone, each gate's defenders as many as its list holds, and the seat
// watched from, also after the screen is filled anew or opened again.
TEST_F(RoyalCourt, TheContestShowsOneStateOnEveryScreen) {
  // A player in no guild stands at no gate.
  for (int gate = 1; gate <= 5; ++gate) {
    EXPECT_FALSE(preview.open("HUANGCHENGMAIN").at("Image_1/node" + std::to_string(gate) + "/isMine").visible) << gate;
    preview.close(top());
  }
  // Nor do any ports pay him; in the guild, its large and medium port pay their classes' silver and merit an hour.
  EXPECT_EQ(test::textAt(preview.open("HUANGCHENGMAIN"), "node_top/Text_CoinYield"), "0/h");
  preview.close(top());
  preview.sample().guild.joined = true;
  scene::Node& hud = preview.open("ui/common/CommonBack");
  const std::string bonus = test::textAt(hud, "node_top/expBuff/txt");
  const std::string vip = test::textAt(hud, "node_top/Node_VipPos/number");
  const std::string power = test::textAt(hud, "node_top/Node_FightPos/number");
  preview.close(top());
  ASSERT_NE(bonus, "-----");
  const std::string cards = "panel/ScrollView_1/(placed)";
  test::play(*this, {
                        {.screen = "HUANGCHENGMAIN", .node = "node_top/expBuff/txt", .text = bonus},
                        {.screen = "HUANGCHENGMAIN", .node = "node_top/Node_VipPos/number", .text = vip},
                        {.screen = "HUANGCHENGMAIN", .node = "node_top/Node_FightPos/number", .text = power},
                        {.screen = "HUANGCHENGMAIN", .node = "Image_1/node1/isMine", .shown = true},
                        {.screen = "HUANGCHENGMAIN", .node = "Image_1/node1/factionName", .text = Sample{}.guild.name},
                        {.screen = "HUANGCHENGMAIN", .node = "Image_1/node2/isMine", .shown = false},
                        {.screen = "HUANGCHENGMAIN", .node = "Image_1/node3/restArmy", .text = "4"},
                        {.screen = "HUANGCHENGMAIN", .node = "node_top/Text_CoinYield", .text = "30000/h"},
                        {.screen = "HUANGCHENGMAIN", .node = "node_top/Text_FoodYield", .text = "120/h"},
                        {.screen = "HUANGCHENGMAIN",
                         .taps = {"Image_1/chengmen3"},
                         .opens = "ui/huangcheng/Stances",
                         .node = cards,
                         .rows = 4},
                        {.screen = "HUANGCHENGMAIN",
                         .taps = {"watchNode/watchNode2/Image_134"},
                         .node = "watchNode/watchNode2/guanzhan",
                         .shown = true},
                        {.screen = "HUANGCHENGMAIN", .node = "watchNode/watchNode2/guanzhan", .shown = true},
                        {.screen = "HUANGCHENGMAIN", .node = "watchNode/watchNode1/guanzhan", .shown = false},
                    });
  preview.sample().court.gateDefenders[2] = 1;
  preview.sample().court.ownGate = 3;
  test::play(*this, {
                        {.screen = "HUANGCHENGMAIN", .node = "Image_1/node3/restArmy", .text = "1"},
                        {.screen = "HUANGCHENGMAIN", .node = "Image_1/node3/isMine", .shown = true},
                        {.screen = "HUANGCHENGMAIN", .node = "Image_1/node1/isMine", .shown = false},
                        {.screen = "HUANGCHENGMAIN",
                         .taps = {"Image_1/chengmen3"},
                         .opens = "ui/huangcheng/Stances",
                         .node = cards,
                         .rows = 1},
                    });
}

// The contest's winner panel names the guild that now holds the seat, as the hall that its button leads to and the
// announcement of the new ruler do; once that guild is the player's, all three draw its flag, and so does the card of
// the gate at which it stands.
TEST_F(RoyalCourt, TheWinnerPanelTheHallAndTheAnnouncementNameOneRulingGuild) {
  const auto flagOf = [this](std::string_view screen, std::string_view path) {
    auto& flag = preview.open(screen).at<scene::ImageNode>(path);
    std::string seen = flag.texture.name + (flag.find("flagLetter") ? " with its letter" : "");
    preview.close(top());
    return seen;
  };
  struct Place {
    std::string_view screen, name, flag;
  };
  const Place places[] = {{"HUANGCHENGMAIN", "Image_293/name", "Image_293/flag"},
                          {"HUANGGONGMAIN", "panel/Text_FactionName", "panel/Image_7"},
                          {"APPOINTENEMY", "Text_Name_Copy_Copy_0_Copy_0_Copy", "Image_780"}};
  for (const Place& place : places) {
    SCOPED_TRACE(place.screen);
    EXPECT_EQ(test::textAt(preview.open(place.screen), place.name), Sample{}.court.rulingGuild);
    preview.close(top());
    // Another guild's flag is the server's to send.
    EXPECT_EQ(flagOf(place.screen, place.flag), "common_qizhi.png");
  }
  preview.sample().guild.joined = true;
  preview.sample().court.office = 1;
  for (const Place& place : places) {
    SCOPED_TRACE(place.screen);
    EXPECT_EQ(test::textAt(preview.open(place.screen), place.name), Sample{}.guild.name);
    preview.close(top());
    EXPECT_EQ(flagOf(place.screen, place.flag), "common_qizhi_32.png with its letter");
  }
  EXPECT_EQ(flagOf("HUANGCHENGMAIN", "Image_1/node1/flag"), "common_qizhi_32.png with its letter");
  EXPECT_EQ(flagOf("HUANGCHENGMAIN", "Image_1/node2/flag"), "common_qizhi.png");
  // At the end the player's guild stands at its gate under its own flag.
  test::Player end(test::State::end);
  EXPECT_NE(end.preview.open("HUANGCHENGMAIN").at<scene::ImageNode>("Image_1/node1/flag").texture.name,
            "common_qizhi.png");
}

// The player pays the king one audience a day, and is counted among the day's generals.
TEST_F(RoyalCourt, TheDaysAudienceCountsThePlayerOnce) {
  test::play(*this,
             {
                 {.screen = "CANBAIHUANGDI", .node = "panel/Text_num", .text = "오늘 12명의 장군들이 "},
                 {.screen = "CANBAIHUANGDI", .taps = {"panel/Button_canjian"}, .opens = "ui/huanggong/CanBaiHuangDi2"},
                 {.screen = "CANBAIHUANGDI", .node = "panel/Text_num", .text = "오늘 13명의 장군들이 "},
                 {.screen = "CANBAIHUANGDI",
                  .taps = {"panel/Button_canjian"},
                  .node = "panel/Text_num",
                  .text = "오늘 13명의 장군들이 "},
             });
}

// The king names the guild that the server offers him: it stands in the choice slot, which takes no tap, and the
// confirmation, the block's only control, names it for good and counts the day's namings left.
TEST_F(RoyalCourt, TheKingNamesTheRebelsOnceAndTheOthersReadHisDecree) {
  Sample::Court& court = preview.sample().court;
  court.rebelsNamed = false;
  court.rebelNamingsToday = 0;
  scene::Node& none = preview.open("HUANGDI");
  EXPECT_TRUE(none.at("panel/Node_2").visible);
  EXPECT_FALSE(none.at("panel/Node_8").visible);
  preview.close(none);

  court.office = 1;
  const std::string count = "panel/Node_8/Button_Appoint/reward5_Copy";
  test::play(*this,
             {
                 {.screen = "HUANGDI", .node = "panel/Node_8/name", .text = court.rebels},
                 {.screen = "HUANGDI", .node = "panel/Node_8/Image_Flag", .shown = true},
                 {.screen = "HUANGDI", .node = count, .text = "확인 2/2"},
                 {.screen = "HUANGDI", .taps = {"panel/Node_8/Image_693"}, .node = "panel/Node_1", .shown = false},
                 {.screen = "HUANGDI", .taps = {"panel/Node_8/Button_Appoint"}, .node = "panel/Node_1", .shown = true},
                 // Named, the choice does not come back, and the designation's whole day is left.
                 {.screen = "HUANGDI", .node = "panel/Node_8", .shown = false},
                 {.screen = "HUANGDI", .node = "panel/Node_1/Text_RestTime", .text = "24:00:00"},
             });
  EXPECT_EQ(court.rebelNamingsToday, 1);
  // Once the designation has run out the king may name one more today, and then none.
  for (const char* left : {"확인 1/2", "확인 0/2"}) {
    court.rebelsNamed = false;
    const bool named = std::string(left) != "확인 0/2";
    test::play(
        *this,
        {
            {.screen = "HUANGDI", .node = count, .text = left},
            {.screen = "HUANGDI", .taps = {"panel/Node_8/Button_Appoint"}, .node = "panel/Node_1", .shown = named},
        });
  }
  // With no guild offered the slot keeps its empty look and nothing is named.
  court.rebels.clear();
  court.rebelsNamed = false;
  court.rebelNamingsToday = 0;
  test::play(*this,
             {
                 {.screen = "HUANGDI", .node = "panel/Node_8/name", .text = "----"},
                 {.screen = "HUANGDI", .node = "panel/Node_8/Image_Flag", .shown = false},
                 {.screen = "HUANGDI", .taps = {"panel/Node_8/Button_Appoint"}, .node = "panel/Node_1", .shown = false},
             });
}

// The decree's time left counts down the designation's day by the server's clock since the naming, and stops at
// nothing.
TEST_F(RoyalCourt, TheDecreeCountsDownTheDesignationsDay) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "24:00:00"}, {9000, "21:30:00"}, {86'399, "00:00:01"}, {86'400, "00:00:00"}, {1'000'000, "00:00:00"}};
  for (const auto& [since, left] : cases) {
    preview.sample().court.secondsSinceRebelsNamed = since;
    EXPECT_EQ(test::textAt(preview.open("HUANGDI"), "panel/Node_1/Text_RestTime"), left) << since;
  }
}

// Each row of the guild rankings stands for its rank and shows that rank's band of rewards.
TEST_F(RoyalCourt, TheGuildRankingsRewardEachRankByItsBand) {
  for (const char* key : {"CITYRACEFINALRANK", "CITYRACEFINALRANK1"}) {
    const std::vector<scene::Node*> rows = rowsOf(preview.open(key).at("panel/bgcontent"));
    ASSERT_EQ(rows.size(), 4U) << key;
    EXPECT_EQ(test::textAt(*rows[1], "Image_1/Text_1"), "2") << key;
    // The second rank's band pays 1800 gold, 140000 silver and 39 of an item.
    EXPECT_EQ(test::textAt(heldSlot(rows[1]->at("icon1")), "itemNum"), "1800") << key;
    EXPECT_EQ(test::textAt(heldSlot(rows[1]->at("icon3")), "itemNum"), "39") << key;
  }
}

// The preliminary's rows are numbered by place, and each shows its place's kill-ranking reward: every part of its band,
// a name over an amount, though the row's template has places for two.
TEST_F(RoyalCourt, ThePreliminaryRanksRewardEachPlaceByItsBand) {
  const std::vector<scene::Node*> rows = rowsOf(preview.open("CITYRACERANK").at("bgcontent"));
  ASSERT_EQ(rows.size(), 4U);
  for (std::size_t n = 0; n < rows.size(); ++n)
    EXPECT_EQ(test::textAt(*rows[n], "rankNum/label"), std::to_string(n + 1));
  EXPECT_EQ(test::textAt(*rows[1], "b4"), "전공 훈장\n1800");
  EXPECT_EQ(test::textAt(*rows[1], "b5"), "은화\n140000");
  ASSERT_NE(rows[1]->find("b6"), nullptr);
  EXPECT_TRUE(rows[1]->at("b6").visible);
  EXPECT_EQ(test::textAt(*rows[1], "b6"), "길드 자재\n39");
}

// The guild score row shown by itself stands for the first place, numbered on its rank badge as the preliminary's row
// is; the guild that holds the place, its flag and its score are the server's.
TEST_F(RoyalCourt, TheGuildScoreRowAloneStandsForTheFirstPlace) {
  scene::Node& row = preview.open("ui/huangcheng/yitongnode");
  EXPECT_EQ(test::textAt(row, "rankNum/label"), "1");
  EXPECT_TRUE(row.at("Image_25").visible);
  EXPECT_FALSE(row.at("Image_26").visible);
  EXPECT_EQ(test::textAt(row, "Text_Name"), "--");
  EXPECT_EQ(test::textAt(row, "Text_Score"), "--");
}

// Without the court's titles the salary popup leaves out the sentence that would name the office.
TEST(RoyalCourtTables, TheSalaryPopupOpensWithoutTheTitles) {
  test::TempFolder folder;
  folder.copyShippedData();
  folder.write("Config_PalaceTitle.json", "[]");
  data::Tables tables(folder.path());
  data::startUp(tables);
  test::Player player(tables);
  scene::Node& popup = player.preview.open("BAIGUANNODE");
  EXPECT_FALSE(popup.at("panel/text2").visible);
  EXPECT_TRUE(popup.at("panel/Image_2").visible);
}

// An office whose salary has three parts shows a slot for each, and collecting it pays the three.
TEST(RoyalCourtTables, TheSalaryShowsAndPaysEachOfItsParts) {
  test::TempFolder folder;
  folder.copyShippedData();
  folder.replace("Config_PalaceBaiguan.json", R"({"job": 3, "rewards": "1_1_160,3_30057_4000"})",
                 R"({"job": 3, "rewards": "1_1_160,3_30057_4000,2_1_500"})");
  data::Tables tables(folder.path());
  data::startUp(tables);
  test::Player player(tables);
  scene::Node& popup = player.preview.open("BAIGUANNODE");
  std::vector<std::string> shown;
  for (const auto& placed : popup.at("panel/Image_2").children()) {
    if (placed->name == "(placed)") shown.push_back(test::textAt(*placed->children().front(), "itemNum"));
  }
  EXPECT_THAT(shown, testing::ElementsAre("160", "4000", "500"));

  Sample& sample = player.preview.sample();
  Sample before = sample;
  player.tap(popup.at("panel/button"));
  EXPECT_EQ(sample.player.gold, before.player.gold + 160);
  EXPECT_EQ(sample.items[Sample::kRoyalCoin], before.items[Sample::kRoyalCoin] + 4000);
  EXPECT_EQ(sample.player.silver, before.player.silver + 500);
}

}  // namespace
}  // namespace keel::app
