#include "support/player.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>

#include "data/config/items.h"
#include "data/economy/festivals.h"
#include "data/economy/ranking_rewards.h"
#include "data/economy/timed_events.h"
#include "data/startup.h"
#include "data/world/port_exchange.h"
#include "platform/scene/widgets.h"
#include "support/fixtures.h"

namespace keel::app {
namespace {

using Festivals = test::Playing;

// The points ranking's left column lists what each rank pays, as the main ranking's points board does, past the
// column's height so that it scrolls and its arrow shows; the own line shows the player's standing, and no place
// before any points are gained.
TEST_F(Festivals, ThePointsRankingListsWhatEachRankPaysAndThePlayersOwnStanding) {
  scene::Node& ranking = preview.open("NIANSHOUPAIHANGBANG");
  const auto& bands = ranking.at("panel/Image_Bg/bands").children();
  const auto paid = data::festivalRankingBands(preview.tables().load(data::Config_RankReward));
  ASSERT_EQ(bands.size(), paid.size());
  ASSERT_GE(bands.size(), 2U);
  EXPECT_EQ(test::textAt(*bands.front(), "ranks"), "1위");
  EXPECT_EQ(test::textAt(*bands.back(), "ranks"), std::to_string(paid.back()->rank) + "위");
  EXPECT_EQ(test::textAt(*bands.front(), "Node/itemNum"), std::to_string((*paid.front()->rewards)[0].count));
  EXPECT_TRUE(ranking.at("panel/Image_2").visible);
  EXPECT_EQ(test::textAt(ranking, "panel/Text_paiming"), "12");
  EXPECT_EQ(test::textAt(ranking, "panel/Text_jifen"), "2600");

  test::Player beginning(test::State::beginning);
  scene::Node& first = beginning.preview.open("NIANSHOUPAIHANGBANG");
  EXPECT_EQ(test::textAt(first, "panel/Text_paiming"), "-");
  EXPECT_EQ(test::textAt(first, "panel/Text_jifen"), "0");
}

// The merge screen's banner stands clear of what each page shows: the shop page's buy button, and the last lines of
// the ranking and the recharge pages.
TEST_F(Festivals, TheMergeBannerStandsClearOfEveryPage) {
  const auto boxOf = [this](const scene::Node& node) {
    return node.toWorld(preview.canvas())(scene::Rect::of(node.extent(preview.canvas())));
  };
  const auto meets = [](const scene::Rect& a, const scene::Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
  };
  for (int page = 1; page <= 3; ++page) {
    scene::Node& screen = preview.open("ui/activity/Hefu");
    tap("Image_qi/tian" + std::to_string(page));
    const scene::Rect banner = boxOf(screen.at("panel/Image_flag/Text_3"));
    ASSERT_GT(banner.width, 0) << page;
    // What a list scrolls out of its area is not drawn there.
    std::vector<std::pair<const scene::Node*, std::optional<scene::Rect>>> below{
        {&screen.at("panel/ProjectNode_" + std::to_string(page)), std::nullopt}};
    while (!below.empty()) {
      const auto [node, clip] = below.back();
      below.pop_back();
      if (!node->visible || (clip && !meets(*clip, boxOf(*node)))) continue;
      const auto* text = node->as<scene::TextNode>();
      if (node->as<scene::ButtonNode>() || (text && !text->text.empty())) {
        EXPECT_FALSE(meets(banner, boxOf(*node))) << "page " << page << ": " << node->name;
      }
      const std::optional<scene::Rect> within = node->clips() ? std::optional(boxOf(*node)) : clip;
      for (const auto& child : node->children()) below.emplace_back(child.get(), within);
    }
  }
}

// The merge shop lists what the boards' last bands pay, the first goods chosen; the buy button buys the goods chosen
// once for their gold, and a shortfall of gold opens the recharge screen and buys nothing.
TEST_F(Festivals, TheMergeShopSellsTheChosenGoodsOnceForGold) {
  scene::Node& page = preview.open("ui/activity/HefuRankNode_copy1");
  const auto cells = [&] {
    std::vector<scene::Node*> found;
    for (const auto& cell : page.at("bg/goods").children().back()->children()) found.push_back(cell.get());
    return found;
  };
  ASSERT_EQ(cells().size(), 7U);
  EXPECT_NE(page.at("bg/goods").as<scene::ScrollNode>(), nullptr);
  EXPECT_EQ(test::textAt(*cells()[1], "need"), "500");
  EXPECT_EQ(test::textAt(*cells()[1], "Icon/itemNum"), "10");
  EXPECT_TRUE(cells()[0]->at("Image_liang").visible);
  const std::int64_t gold = preview.sample().player.gold;
  const std::int64_t held = preview.sample().items[30065];
  tap(cells()[1]->at("Image_2"));
  EXPECT_FALSE(cells()[0]->at("Image_liang").visible);
  EXPECT_TRUE(cells()[1]->at("Image_liang").visible);
  tap("Button_bug");
  EXPECT_EQ(screen(), "ui/common/AcquireItems");
  preview.close(top());
  EXPECT_EQ(preview.sample().player.gold, gold - 500);
  EXPECT_EQ(preview.sample().items[30065], held + 10);
  EXPECT_TRUE(cells()[1]->at("soldout").visible);
  EXPECT_EQ(test::textAt(*cells()[1], "offPrice"), "0");
  EXPECT_FALSE(page.at<scene::ButtonNode>("Button_bug").enabled);
  // Sold out, the goods take no second purchase.
  page.at<scene::ButtonNode>("Button_bug").onTap();
  EXPECT_EQ(preview.sample().player.gold, gold - 500);
  // Short of gold, the buy opens the recharge screen instead.
  preview.sample().player.gold = 100;
  tap(cells()[0]->at("Image_2"));
  tap("Button_bug");
  EXPECT_NE(screen(), "ui/common/AcquireItems");
  EXPECT_FALSE(preview.sample().mergeShopBought.contains(600));
  EXPECT_EQ(preview.sample().player.gold, 100);
}

// The recharge surprise lists the milestones that the server sends, however many, in a list that scrolls.
TEST_F(Festivals, TheMergeRechargeListsTheMilestonesSent) {
  for (const int milestones : {0, 2, 5}) {
    preview.sample().mergeRechargeMilestones = milestones;
    scene::Node& page = preview.open("ui/activity/HefuRankNode_copy2");
    scene::Node& list = page.at("bg/milestones");
    EXPECT_NE(list.as<scene::ScrollNode>(), nullptr);
    const auto& placed = list.children();
    EXPECT_EQ(placed.empty() ? 0U : placed.back()->children().size(), static_cast<std::size_t>(milestones))
        << milestones;
    preview.close(page);
  }
}

TEST(FestivalRanking, ABandNamesItsOwnRanks) {
  EXPECT_EQ(data::rankingBandText(0, 1), "1위");
  EXPECT_EQ(data::rankingBandText(3, 10), "4~10위");
  EXPECT_EQ(data::rankingBandText(9, 10), "10위");
  // A band after one at the greatest rank names its own rank, not a wrapped one.
  constexpr int kGreatest = std::numeric_limits<int>::max();
  EXPECT_EQ(data::rankingBandText(kGreatest, kGreatest), "2147483647위");
  EXPECT_EQ(data::rankingBandText(kGreatest, 3), "3위");
  EXPECT_EQ(data::rankingBandText(kGreatest - 2, kGreatest), "2147483646~2147483647위");
}

// Ranks far down the table give way inside their place at the band's left, clear of its first reward, however many
// digits they have: neither cut by the list's edge nor over the slot.
TEST(FestivalRanking, RanksAtTheEndOfTheirTypeStayInTheirPlace) {
  const test::TempFolder folder;
  folder.copyShippedData();
  folder.replace("Config_RankReward.json", R"("type": 18, "rank": 2,)", R"("type": 18, "rank": 2147483645,)");
  folder.replace("Config_RankReward.json", R"("type": 18, "rank": 3,)", R"("type": 18, "rank": 2147483647,)");
  data::Tables tables(folder.path());
  data::startUp(tables);
  test::Player player(tables);
  scene::Node& ranking = player.preview.open("NIANSHOUPAIHANGBANG");
  scene::Node& list = ranking.at("panel/Image_Bg/bands");
  const auto boxOf = [&](const scene::Node& node) {
    return node.toWorld(player.canvas)(scene::Rect::of(node.extent(player.canvas)));
  };
  const scene::Rect area = boxOf(list);
  std::vector<std::string> shown;
  for (const auto& band : list.children()) {
    const scene::Rect ranks = boxOf(band->at("ranks"));
    shown.push_back(band->at<scene::TextNode>("ranks").text);
    EXPECT_GE(ranks.x, area.x) << shown.back();
    EXPECT_LE(ranks.right(), boxOf(band->at("Node/bg")).x) << shown.back();
    EXPECT_LE(ranks.height, 90) << shown.back();
  }
  ASSERT_GE(shown.size(), 3U);
  EXPECT_EQ(shown[1], "2~2147483645위");
  EXPECT_EQ(shown[2], "2147483646~2147483647위");
}

// The investment board's own value is the silver invested in the exchanges that the player has activated, and an
// investment made on an exchange moves it at once; the help mark explains the boards.
TEST_F(Festivals, TheInvestmentBoardFollowsTheExchanges) {
  Sample& sample = preview.sample();
  const int port = sample.trade.exchangePort;
  sample.trade.exchangesActive.insert(port);
  sample.portReports[port].exchangeLevel = 3;
  scene::Node& board = preview.open("MAINRANK");
  tap(board.at("panel/anniu3"));
  EXPECT_EQ(test::textAt(board, "panel/num"), std::to_string(data::silverInvested(3)));
  tap(preview.open("BUSINESSTRADEUI").at("panel/Image_upgrade/Button_Upgrade"));
  ASSERT_EQ(sample.portReports[port].exchangeLevel, 4);
  while (screen() != "ui/activity/MainRank") preview.close(top());
  EXPECT_EQ(test::textAt(board, "panel/num"), std::to_string(data::silverInvested(4)));
  tap(board.at("panel/wenhao"));
  ASSERT_EQ(screen(), "ui/common/ShowInfo");
  EXPECT_EQ(test::textAt(top(), "bg/(placed)/Node/Text_2"), data::rankBoardRules(5));
}

// Every board counts down to the daily reset on the server's clock, on each tab and at every state; a later hour is
// nearer to it.
TEST_F(Festivals, EveryRankBoardCountsDownToTheDailyReset) {
  for (const test::State state : test::kStates) {
    test::Player player(state);
    player.preview.open("MAINRANK");
    for (int tab = 1; tab <= 5; ++tab) {
      player.tap("panel/anniu" + std::to_string(tab));
      EXPECT_EQ(test::textAt(player.top(), "panel/time"), "19:00:00") << test::nameOf(state) << " " << tab;
    }
  }
  preview.sample().events.hourOfDay = 4;
  EXPECT_EQ(test::textAt(preview.open("MAINRANK"), "panel/time"), "01:00:00");
}

TEST_F(Festivals, TheButtonsLeadToTheirScreensTabsAndQuantities) {
  test::play(
      *this,
      {
          {"MAINRANK", {}, "", "panel/anniu1/selected", {}, true},
          {"MAINRANK", {}, "", "panel/anniu2/selected", {}, false},
          {"MAINRANK", {"panel/anniu3"}, "", "panel/anniu3/selected", {}, true},
          {"MAINRANK", {"panel/anniu3"}, "", "panel/anniu1/selected", {}, false},
          // Each board names its own measure: the level board the player's level, the power board the fleet's
          // power, the investment board the silver invested in the exchanges activated (none in the sample); the
          // contest boards' values are the server's.
          {"MAINRANK", {}, "", "panel/num", "10"},
          {"MAINRANK", {"panel/anniu2"}, "", "panel/num", "10390"},
          {"MAINRANK", {"panel/anniu2"}, "", "panel/condition1", "나의 전투력:"},
          {"MAINRANK", {"panel/anniu2"}, "", "panel/condition", "전투력"},
          {"MAINRANK", {"panel/anniu3"}, "", "panel/num", "0"},
          {"MAINRANK", {"panel/anniu3"}, "", "panel/condition", "투자"},
          {"MAINRANK", {"panel/anniu2", "panel/anniu1"}, "", "panel/num", "10"},
          {"MAINRANK", {"panel/anniu2", "panel/anniu1"}, "", "panel/condition1", "나의 레벨:"},
          {"ui/activity/Hefu", {"Image_qi/tian2"}, "", "panel/ProjectNode_2", {}, true},
          {"ui/activity/Hefu", {"Image_qi/tian2"}, "", "panel/ProjectNode_1", {}, false},
          // The banner under the pages names the page on show.
          {"ui/activity/Hefu", {}, "", "panel/Image_flag/Text_3", "합병 랭킹"},
          {"ui/activity/Hefu", {"Image_qi/tian2"}, "", "panel/Image_flag/Text_3", "충전 서프라이즈"},
          {"ui/activity/Hefu", {"Image_qi/tian3", "Image_qi/tian1"}, "", "panel/Image_flag/Text_3", "합병 랭킹"},
          // The great sea battle opens at the level of `factionWar`, 14; the sample player is level 10.
          {"ui/activity/Nianshou", {"panel/Button_1"}, "ui/common/FloatMessage", "TxtMsg", "대해전 Lv14 오픈"},
          {"ui/activity/Nianshou", {"panel/Button_2"}, "ui/activity/NianshouPaihangbang"},
          {"ui/activity/Nianshou", {"panel/Button_3"}, "ui/activity/NianshouDuihuan"},
          // The recharge ranking counts the event's recharge, as the red packets do.
          {"ui/activity/RechargerRankInfo", {}, "", "panel/Text_Nums", "1100"},
          // The packets' sender is the player, tagged with the server's tag.
          {"ui/activity/PlayerHongbao", {}, "", "panel/playerName", "[S7]바다"},
          // The packets run over the festival's own period.
          {"ui/activity/PlayerHongbao", {}, "", "panel/Text_time", "이벤트 시간：2019.2.4~2019.2.10"},
          {"ui/activity/PlayerHongbao", {"panel/Button_2"}, "ui/activity/PlayerSendHongbaoInfo", "sec", "8s"},
          {"ui/activity/PlayerSendHongbaoInfo", {}, "", "name", "[S7]바다"},
          {"ui/activity/PlayerSendHongbaoInfo", {"bg"}, "ui/activity/PlayerGetHongbao", "Panel/playerName", "[S7]바다"},
          {"ui/activity/LuckyBag",
           {"panel/Button_buy"},
           "ui/common/MessageBox",
           "panel/Desc",
           "300 금화를 소모하여 복주머니를 구매하시겠습니까?"},
          {"RANKACTIVITY", {"panel/anniu3"}, "", "panel/num", "10"},
          // The captain combat power is the fleet's, as the top bar of the harbour shows it.
          {"RANKACTIVITY", {}, "", "panel/wjzlNum", "10390"},
          // The help mark explains the activity under its own title.
          {"RANKACTIVITY", {"panel/wenhao"}, "ui/common/ShowInfo", "bg/Text_1", "랭킹 이벤트"},
          // The treasure contest has no draw left: its tab says what one costs, and leads to recharge.
          {"LIMITACTIVITY",
           {"panel/LeftBg/Button_4"},
           "ui/common/MessageBox",
           "panel/Desc",
           "기존 횟수가 부족합니다. 1000 금화 재충전 시 1회 보물 쟁탈 횟수를 획득합니다."},
          {"LIMITACTIVITY", {"panel/LeftBg/Button_4", "panel/Button_1"}, "ui/home/VipAndPay"},
          {"LIMITACTIVITY", {"panel/LeftBg/Button_3"}, "", "panel/rightPos", {}, {}, 1},
          // The periods are written from the schedule, each in its own form.
          {"ui/activity/Nianshou", {}, "", "panel/time_0", "2019.2.4~2019.2.17"},
          {"ui/activity/Kestrane", {}, "", "panel/date", "이벤트 시간：2019.2.4~2019.2.10"},
          {"ui/activity/RankRedBag", {}, "", "Text_ActivityTime", "2017.01.09-2017.01.23"},
          // The own-rank label is no button.
          {"MAINRANK", {"panel/Text_417"}, ""},
          {"PLAYERHONGBAO", {"panel/Button_3/img_chakan"}, "ui/home/VipAndPay"},
      });
}

// The great sea battle is a guild's: a player in no guild is led to the guild entry.
TEST_F(Festivals, TheSeaBattleOpensFromItsLevel) {
  preview.sample().player.level = 14;
  preview.open("NIANSHOU");
  tap("panel/Button_1");
  EXPECT_EQ(screen(), "ui/palace/Palace");
  preview.sample().guild.joined = true;
  preview.open("NIANSHOU");
  tap("panel/Button_1");
  EXPECT_EQ(screen(), "ui/faction/FactionInfo");
}

// A rank board pays under each rank the reward of that rank, from the type of the ranking rewards that the board
// takes: the level board the first, the guild contest's the last, which pays its first three ranks only. A row's
// slots run `icon2`, `icon1`, `icon3`, `icon4` from the left, and the rewards fill them from the left.
TEST_F(Festivals, ARankBoardShowsTheRewardOfEachRank) {
  scene::Node& screen = preview.open("MAINRANK");
  const auto slot = [&](std::size_t rank, int place) -> scene::Node& {
    constexpr const char* kFromTheLeft[] = {"icon2", "icon1", "icon3", "icon4"};
    return screen.at("panel/bgcontent").children().back()->children().at(rank - 1)->at(kFromTheLeft[place - 1]);
  };
  const auto count = [&](std::size_t rank, int n) {
    return slot(rank, n).search("itemNum")->as<scene::TextNode>()->text;
  };
  EXPECT_EQ(count(1, 1), "1500000");
  EXPECT_EQ(count(1, 2), "500000");
  EXPECT_EQ(count(5, 1), "700000");
  EXPECT_FALSE(slot(1, 3).visible);
  tap("panel/anniu5");
  EXPECT_EQ(count(1, 1), "200");
  EXPECT_EQ(count(3, 2), "1000");
  EXPECT_FALSE(slot(4, 1).visible);
}

// A board chosen stays chosen when the state changes and the screens are filled again, on the main ranking and on the
// ranking activity alike.
TEST_F(Festivals, ARankBoardStaysChosenAsTheStateChanges) {
  for (const char* key : {"MAINRANK", "RANKACTIVITY"}) {
    SCOPED_TRACE(key);
    preview.open(key);
    tap("panel/anniu3");
    preview.sample().player.gold -= 1;
    preview.follow();
    EXPECT_FALSE(top().at<scene::ButtonNode>("panel/anniu3").enabled);
    EXPECT_TRUE(top().at<scene::ButtonNode>("panel/anniu1").enabled);
  }
  EXPECT_EQ(test::textAt(preview.open("MAINRANK"), "panel/condition"), "레벨");
  tap("panel/anniu3");
  preview.sample().player.gold -= 1;
  preview.follow();
  EXPECT_EQ(test::textAt(top(), "panel/condition"), "투자");
  EXPECT_TRUE(top().at("panel/anniu3/selected").visible);
}

/// The count on the first slot of the reward popup on top.
std::string firstCountPaid(scene::Node& popup) {
  return popup.at("panel/Image_Content/slots").search("itemNum")->as<scene::TextNode>()->text;
}

// The exchange offers the holiday exchange's rows. One cell is chosen at a time; its quantity runs from one to what
// is left, and the confirm button spends the currency, lowers what is left and pays the reward, which the popup
// opened again keeps. A sold-out offer takes none.
TEST_F(Festivals, TheExchangeTakesTheChosenOfferAndSpendsTheCurrency) {
  scene::Node& popup = preview.open("NIANSHOUDUIHUAN");
  const auto cells = [&] {
    std::vector<scene::Node*> found;
    for (const auto& cell : top().at("panel/Image_Bg/offers").children().back()->children())
      found.push_back(cell.get());
    return found;
  };
  ASSERT_EQ(cells().size(), 13U);
  EXPECT_EQ(test::textAt(*cells()[0], "offPrice"), "12");
  EXPECT_EQ(test::textAt(*cells()[0], "need"), "10");
  EXPECT_EQ(test::textAt(*cells()[1], "offPrice"), "0");
  // A sold-out offer wears the stamp over its slot; one with exchanges left, no mark at all.
  const auto stamped = [&](std::size_t cell) {
    const auto& mark = cells()[cell]->at<scene::ImageNode>("soldout");
    return mark.visible && static_cast<bool>(mark.texture);
  };
  EXPECT_TRUE(stamped(1));
  EXPECT_FALSE(stamped(0));
  EXPECT_FALSE(cells()[0]->at("soldout").visible);
  // It opens on its first offer, whose reward its slot shows.
  EXPECT_TRUE(cells()[0]->at("Image_liang").visible);
  EXPECT_EQ(test::textAt(popup, "panel/Text_1_2_0_22"), test::textAt(*cells()[0], "Text_11"));
  EXPECT_EQ(popup.at<scene::ImageNode>("panel/icon/icon").texture.name,
            cells()[0]->at<scene::ImageNode>("Icon/icon").texture.name);
  tap(cells()[4]->at("Image_2"));
  tap(cells()[0]->at("Image_2"));
  std::vector<bool> marks;
  for (scene::Node* cell : cells()) marks.push_back(cell->at("Image_liang").visible);
  EXPECT_EQ(std::ranges::count(marks, true), 1);
  EXPECT_TRUE(marks[0]);
  EXPECT_EQ(test::textAt(popup, "panel/Text_name_1"), "12/100");
  EXPECT_EQ(test::textAt(popup, "panel/num"), "1");
  for (const char* button : {"panel/jia", "panel/jia", "panel/jian"}) tap(button);
  EXPECT_EQ(test::textAt(popup, "panel/num"), "2");
  tap("panel/Button_all");
  tap("panel/jia");
  EXPECT_EQ(test::textAt(popup, "panel/num"), "12");
  tap("panel/Button_queding");
  ASSERT_EQ(screen(), "ui/common/AcquireItems");
  EXPECT_EQ(firstCountPaid(top()), "12");
  preview.close(top());
  EXPECT_EQ(test::textAt(popup, "panel/Text_have"), "520");
  EXPECT_EQ(test::textAt(popup, "panel/Text_name_1"), "0/100");
  EXPECT_TRUE(stamped(0));
  tap("panel/Button_queding");
  EXPECT_EQ(screen(), "ui/activity/NianshouDuihuan");
  tap(cells()[1]->at("Image_2"));
  EXPECT_EQ(test::textAt(popup, "panel/num"), "0");
  tap("panel/Button_queding");
  EXPECT_EQ(screen(), "ui/activity/NianshouDuihuan");
  preview.close(popup);
  preview.open("NIANSHOUDUIHUAN");
  EXPECT_EQ(test::textAt(*cells()[0], "offPrice"), "0");
  EXPECT_EQ(test::textAt(top(), "panel/Text_have"), "520");
}

// At the end every offer of the exchange is taken as often as it may be: each cell is stamped sold out with none left,
// and the first offer reads none of its limit left.
TEST(FestivalExchange, AtTheEndEveryOfferIsSoldOut) {
  test::Player end(test::State::end);
  scene::Node& popup = end.preview.open("NIANSHOUDUIHUAN");
  const auto& cells = popup.at("panel/Image_Bg/offers").children().back()->children();
  ASSERT_EQ(cells.size(), end.preview.tables().load(data::Config_ChristmasExchange).size());
  for (const auto& cell : cells) {
    EXPECT_EQ(test::textAt(*cell, "offPrice"), "0");
    EXPECT_TRUE(cell->at("soldout").visible);
  }
  EXPECT_EQ(test::textAt(popup, "panel/Text_name_1"), "0/100");
  EXPECT_EQ(test::textAt(popup, "panel/num"), "0");
}

TEST_F(Festivals, TheKillRankingCountsItsPlacesFromTheTop) {
  scene::Node& popup = preview.open("RANKREDBAG");
  std::vector<std::string> places;
  for (const auto& row : popup.at("Image_1464").children().back()->children()) {
    places.push_back(test::textAt(*row->at("Text_Rank").search("Text"), ""));
  }
  EXPECT_EQ(places, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
}

// The rules say what the ranking counts, the hour of its daily settlement and the places that win, and give the winner
// popup's own deadline, after the settlement.
TEST_F(Festivals, TheKillRankingStatesItsRules) {
  const std::string rules = test::textAt(preview.open("RANKREDBAG"), "Text_Info");
  EXPECT_LT(data::kKillRankingSettlementHour, 21);
  for (const std::string& words :
       {std::string("적 처치수"), fmt::format("매일 {}시에 결산", data::kKillRankingSettlementHour),
        fmt::format("1위부터 {}위까지", data::kKillRankingWinningPlaces), std::string("복주머니 수령 자격"),
        std::string("21시 전까지 위쳇 아이디를 제출")}) {
    EXPECT_NE(rules.find(words), std::string::npos) << words;
  }
  EXPECT_NE(test::textAt(preview.open("REDBAGPOP"), "Text_3").find("21시 전까지 위쳇 아이디를 제출"),
            std::string::npos);
}

// The winner popup and the row marked come from the server: neither the time left nor a row raises them.
TEST_F(Festivals, TheKillRankingsTimeAndRowsTakeNoTap) {
  test::play(*this, {
                        {.screen = "RANKREDBAG", .taps = {"Text_TodayRest"}},
                        {.screen = "RANKREDBAG",
                         .taps = {"Image_1464/(placed)/Node/Image_25"},
                         .node = "Image_1464/(placed)/Node/select",
                         .shown = false},
                    });
}

/// The rows of a gold ranking page, in their order.
std::vector<scene::Node*> goldRankingRows(scene::Node& page) {
  std::vector<scene::Node*> rows;
  for (const auto& block : page.at("panel/ListView").children()) {
    for (const auto& row : block->children()) rows.push_back(row.get());
  }
  return rows;
}

/// The item slots of a gold ranking's row that show.
std::vector<scene::Node*> shownSlots(scene::Node& row) {
  std::vector<scene::Node*> shown;
  for (const auto& block : row.at("Panel_Icon").children()) {
    for (const auto& slot : block->children()) {
      if (slot->visible && slot->search("itemNum")) shown.push_back(slot.get());
    }
  }
  return shown;
}

// Each gold ranking lists the bands of its own reward type: a row names its place, wears that place's badge and shows
// what the place pays, in slots that tell what they hold when tapped. The row of the player's own place names the
// player.
TEST_F(Festivals, TheGoldRankingsShowEachPlacesBadgeAndRewards) {
  struct Page {
    std::string layout;
    int type;
    std::string second;
    std::size_t players;
  };
  const std::vector<Page> pages = {
      {"ui/activity/XfRankInfo", data::kGoldSpendingRankingRewardType, "금화 소모 제2위", 0},
      {"ui/activity/RechargerRankInfo", data::kGoldRechargeRankingRewardType, "금화 충전 2위", 2},
  };
  for (const Page& page : pages) {
    SCOPED_TRACE(page.layout);
    const auto bands = data::rankingEventBands(preview.tables().load(data::Config_RankReward), page.type);
    const std::vector<scene::Node*> rows = goldRankingRows(preview.open(page.layout));
    ASSERT_EQ(rows.size(), bands.size());
    ASSERT_GE(rows.size(), 3U);
    EXPECT_EQ(test::textAt(*rows[1], "Text_rank"), page.second);
    for (std::size_t place = 0; place < rows.size(); ++place) {
      EXPECT_EQ(rows[place]->at<scene::ImageNode>("Image_mingci").texture.name,
                "artText_rank" + std::to_string(place + 1) + ".png");
      const std::vector<scene::Node*> slots = shownSlots(*rows[place]);
      const auto& paid = *bands[place]->rewards;
      ASSERT_EQ(slots.size(), paid.size()) << place;
      EXPECT_EQ(test::textAt(*slots.back(), "itemNum"), std::to_string(paid.back().count)) << place;
      EXPECT_EQ(test::textAt(*rows[place], "Text_name"),
                place == page.players ? preview.sample().player.name : std::string("제독명"));
    }
    tap(shownSlots(*rows[0]).front()->at("bg"));
    EXPECT_EQ(screen(), "ui/common/ItemInfoSimple");
  }
}

// The hub's cat event is the lucky bag: its tab puts the bag on the page area, within the screen right of the tab
// column, where its buy button asks as on the bag's own screen, at every state; the bag closes with the hub, so its own
// close button does not show. Another tab puts its page in place of the bag's.
TEST(CatEvent, ItsTabShowsTheLuckyBagAsItsPage) {
  for (const test::State state : test::kStates) {
    SCOPED_TRACE(test::nameOf(state));
    test::Player player(state);
    player.preview.open("LIMITACTIVITY");
    player.tap("panel/LeftBg/Button_1");
    scene::Node& hub = *player.preview.findOpen("ui/activity/LimitActivity");
    scene::Node& area = hub.at("panel/rightPos");
    ASSERT_EQ(area.children().size(), 1U);
    scene::Node* bag = area.search("mainBg");
    ASSERT_NE(bag, nullptr);
    scene::Node& panel = *bag->parent();
    EXPECT_FALSE(panel.at("Button_Close").visible);
    const scene::Rect drawn = panel.toWorld(player.canvas)(scene::Rect::of(panel.extent(player.canvas)));
    const scene::Node& column = hub.at("panel/LeftBg");
    const scene::Rect tabs = column.toWorld(player.canvas)(scene::Rect::of(column.extent(player.canvas)));
    EXPECT_GE(drawn.x, tabs.right() - 1);
    EXPECT_LE(drawn.right(), scene::kDesignSize.width);
    EXPECT_GE(drawn.y, 0);
    EXPECT_LE(drawn.top(), scene::kDesignSize.height);
    player.tap(panel.at("Button_buy"));
    ASSERT_EQ(player.screen(), "ui/common/MessageBox");
    EXPECT_EQ(test::textAt(player.top(), "panel/Desc"),
              std::to_string(data::kLuckyBags[0].price) + " 금화를 소모하여 복주머니를 구매하시겠습니까?");
    player.tap("panel/Button_1");
    player.tap("panel/LeftBg/Button_2");
    scene::Node& page = player.preview.findOpen("ui/activity/LimitActivity")->at("panel/rightPos");
    ASSERT_EQ(page.children().size(), 1U);
    EXPECT_EQ(page.search("mainBg"), nullptr);
  }
}

// The lucky bag on offer is the kind chosen, the first at first: its six rewards fill the strip and its price the
// price line and the purchase's question. A touch on a kind puts it on offer and greys the others; the choice holds
// when the popup is filled again.
TEST_F(Festivals, TheLuckyBagOffersTheKindChosenAtItsPrice) {
  scene::Node& bag = preview.open("LUCKYBAG");
  const auto offered = [&](scene::Node& root) {
    std::vector<std::string> counts;
    for (int slot = 1; slot <= 6; ++slot)
      counts.push_back(test::textAt(root.at("panel/Icon" + std::to_string(slot)), "itemNum"));
    return counts;
  };
  const auto counts = [](int kind) {
    std::vector<std::string> all;
    for (const data::Reward& reward : data::luckyBagKind(kind)->rewards) all.push_back(std::to_string(reward.count));
    return all;
  };
  const auto greyed = [](scene::Node& root) {
    std::vector<bool> kinds;
    for (int kind = 1; kind <= 3; ++kind)
      kinds.push_back(root.at("panel/choose" + std::to_string(kind)).colour != scene::Colour{});
    return kinds;
  };
  EXPECT_EQ(offered(bag), counts(1));
  EXPECT_EQ(test::textAt(bag, "panel/cost"), "가격：300");
  EXPECT_EQ(greyed(bag), (std::vector<bool>{false, true, true}));
  for (const int kind : {3, 2}) {
    SCOPED_TRACE(kind);
    tap("panel/choose" + std::to_string(kind));
    preview.follow();
    scene::Node& again = *preview.findOpen("ui/activity/LuckyBag");
    EXPECT_EQ(offered(again), counts(kind));
    EXPECT_EQ(test::textAt(again, "panel/cost"), "가격：" + std::to_string(data::luckyBagKind(kind)->price));
    EXPECT_EQ(greyed(again), (std::vector<bool>{kind != 1, kind != 2, kind != 3}));
    tap("panel/Button_buy");
    ASSERT_EQ(screen(), "ui/common/MessageBox");
    EXPECT_EQ(test::textAt(top(), "panel/Desc"),
              std::to_string(data::luckyBagKind(kind)->price) + " 금화를 소모하여 복주머니를 구매하시겠습니까?");
    tap("panel/Button_1");
  }
  EXPECT_EQ(data::luckyBagKind(0), nullptr);
  EXPECT_EQ(data::luckyBagKind(4), nullptr);
  // Every bag pays things that the tables hold.
  const auto& items = test::shipped(data::Config_Item);
  for (const data::LuckyBagKind& kind : data::kLuckyBags) {
    for (const data::Reward& reward : kind.rewards) {
      if (reward.type == data::RewardType::Item) {
        EXPECT_NE(items.find(reward.id), nullptr) << reward.id;
      }
    }
  }
}

// Each page's own place follows its own rule: the recharge ranking takes the player in from 300 gold recharged, the
// spending ranking from any gold spent. Before that the player holds no place, and no row names the player.
TEST(GoldRankings, TheOwnPlaceShowsOnlyOnceThePlayerTakesPart) {
  EXPECT_FALSE(data::takesPartInRechargeRanking(299));
  EXPECT_TRUE(data::takesPartInRechargeRanking(300));
  EXPECT_FALSE(data::takesPartInSpendingRanking(0));
  EXPECT_TRUE(data::takesPartInSpendingRanking(1));

  struct Case {
    test::State state;
    std::string spending;
    std::string recharge;
  };
  for (const Case& at : std::vector<Case>{{test::State::sample, "나의 순위: 1", "나의 순위: 3"},
                                          {test::State::beginning, "나의 순위: -", "나의 순위: -"},
                                          {test::State::end, "나의 순위: 1", "나의 순위: 1"}}) {
    test::Player player(at.state);
    scene::Node& spending = player.preview.open("ui/activity/XfRankInfo");
    EXPECT_EQ(test::textAt(spending, "panel/Text_rank"), at.spending);
    EXPECT_EQ(test::textAt(spending, "panel/Text_Nums"), std::to_string(player.preview.sample().goldRankings.spent));
    scene::Node& recharge = player.preview.open("ui/activity/RechargerRankInfo");
    EXPECT_EQ(test::textAt(recharge, "panel/Text_rank"), at.recharge);
    if (at.state == test::State::beginning) {
      EXPECT_EQ(test::textAt(spending, "panel/Text_Nums"), "0");
      for (scene::Node* page : {&spending, &recharge}) {
        for (scene::Node* row : goldRankingRows(*page)) EXPECT_EQ(test::textAt(*row, "Text_name"), "제독명");
      }
    }
  }

  // 299 gold recharged in the event are one short of the recharge ranking.
  test::Player short_(test::State::sample);
  short_.preview.sample().events.rechargedInEvent = data::kRechargeRankingEntryGold - 1;
  EXPECT_EQ(test::textAt(short_.preview.open("ui/activity/RechargerRankInfo"), "panel/Text_rank"), "나의 순위: -");
}

// The event's recharge button goes while the settings withhold recharge.
// 1100 gold is recharged in the event: the first of the five milestones is reached, and hands out its packet once. The
// box reached, the boxes not reached and the box taken look three ways.
TEST_F(Festivals, AMilestoneBoxHandsOutItsPacketOnceReached) {
  scene::Node& event = preview.open("ui/activity/PlayerHongbao");
  EXPECT_EQ(test::textAt(event, "panel/progress"), "1100/5000");
  EXPECT_EQ(test::textAt(event, "panel/p3/need"), "3000원보 충전");
  EXPECT_EQ(test::textAt(event, "panel/Button_bx_bg3/Text_jifen3"), "3000");
  EXPECT_DOUBLE_EQ(event.at<scene::ProgressBarNode>("panel/LoadingBar").percent, 22);
  const auto box = [](int n) { return "panel/Button_bx_bg" + std::to_string(n) + "/Button_bx" + std::to_string(n); };
  const auto looks = [this, &box] {
    std::vector<std::string> looks;
    for (int n = 1; n <= 5; ++n) looks.push_back(test::boxLook(top().at<scene::ButtonNode>(box(n))));
    return looks;
  };
  EXPECT_EQ(looks(), (std::vector<std::string>{"waiting", "unreached", "unreached", "unreached", "unreached"}));
  const std::int64_t silver = preview.sample().player.silver;
  tap(box(1));
  ASSERT_EQ(screen(), "ui/common/AcquireItems");
  EXPECT_EQ(firstCountPaid(top()), "10000");
  // What a box pays joins the purse, once.
  EXPECT_EQ(preview.sample().player.silver, silver + 10000);
  preview.close(top());
  for (int n : {1, 2}) {
    tap(box(n));
    EXPECT_EQ(screen(), "ui/activity/PlayerHongbao") << n;
  }
  EXPECT_EQ(preview.sample().player.silver, silver + 10000);
  EXPECT_EQ(looks(), (std::vector<std::string>{"taken", "unreached", "unreached", "unreached", "unreached"}));
}

// A mission pays the reward that its slot shows, once; the screen opened again keeps it taken, and the same place of
// another stage is a mission of its own.
TEST_F(Festivals, AVoyageMissionPaysItsOwnRewardOnceAndKeepsItTaken) {
  const auto mission = [this](int place) -> scene::Node& {
    return *top().at("panel/ListView").children().at(place)->children().front();
  };
  // The button's faces are blank: a claimed mission shows it on the claim picture and label.
  const auto dimmed = [&mission](int place) {
    return mission(place).at("Button/Image").colour != scene::Colour{} &&
           mission(place).at("Button/Text").colour != scene::Colour{};
  };
  preview.open("KESTRANE");
  EXPECT_FALSE(dimmed(0));
  EXPECT_EQ(test::textAt(mission(0), "icon/itemNum"), "1");
  tap(mission(0).at("Button/Image"));
  ASSERT_EQ(screen(), "ui/common/AcquireItems");
  EXPECT_EQ(firstCountPaid(top()), "1");
  preview.close(top());
  EXPECT_FALSE(mission(0).at<scene::ButtonNode>("Button").enabled);
  EXPECT_TRUE(dimmed(0));
  tap(mission(0).at("Button"));
  EXPECT_EQ(screen(), "ui/activity/Kestrane");
  preview.close(top());
  preview.open("KESTRANE");
  EXPECT_FALSE(mission(0).at<scene::ButtonNode>("Button").enabled);
  EXPECT_TRUE(dimmed(0));
  EXPECT_TRUE(mission(1).at<scene::ButtonNode>("Button").enabled);
  EXPECT_FALSE(dimmed(1));
  tap("panel/Node_button/Day2");
  EXPECT_TRUE(mission(0).at<scene::ButtonNode>("Button").enabled);
  EXPECT_FALSE(dimmed(0));
  EXPECT_TRUE(top().at<scene::ButtonNode>("panel/Node_button/Day2").lit);
  // A claim on the second stage leaves the second stage chosen, its mission shown taken.
  tap(mission(0).at("Button/Image"));
  preview.close(top());
  EXPECT_TRUE(top().at<scene::ButtonNode>("panel/Node_button/Day2").lit);
  EXPECT_FALSE(top().at<scene::ButtonNode>("panel/Node_button/Day1").lit);
  EXPECT_TRUE(dimmed(0));
}

// A mission pays once it is done: at the beginning none is, and past the stages done a claim says that its condition
// is not met and pays nothing, as a point reward short of its points says so; the points stay where they were.
TEST_F(Festivals, AVoyageMissionNotDoneRefusesItsClaim) {
  const data::Reward ticket = preview.sample().voyageMissionReward;
  const auto claim = [](test::Player& player, const std::string& stage) {
    player.preview.open("KESTRANE");
    player.tap(stage);
    player.tap(player.top().at("panel/ListView").children().front()->children().front()->at("Button/Image"));
    scene::Node* toast = player.preview.findOpen("ui/common/FloatMessage");
    std::string said = toast ? test::textAt(*toast, "TxtMsg") : player.screen();
    if (toast) player.preview.close(*toast);
    return said;
  };
  const auto points = [](test::Player& player) {
    return player.top().at("panel/Image_jifen/Node_jifen").search("Text")->as<scene::TextNode>()->text;
  };
  test::Player beginning(test::State::beginning);
  EXPECT_EQ(claim(beginning, "panel/Node_button/Day1"), "조건을 만족하지 않습니다!");
  EXPECT_EQ(beginning.preview.sample().items[ticket.id], 0);
  EXPECT_FALSE(
      beginning.preview.sample().events.claimed.contains({"Config_sprFesMission", data::voyageMissionKey(1, 0)}));
  EXPECT_EQ(points(beginning), "0");

  test::Player partway;
  partway.preview.sample().voyageStagesDone = 1;
  const std::int64_t held = partway.preview.sample().items[ticket.id];
  EXPECT_EQ(claim(partway, "panel/Node_button/Day2"), "조건을 만족하지 않습니다!");
  EXPECT_EQ(partway.preview.sample().items[ticket.id], held);
  // Its button stays live, to say what the mission lacks.
  EXPECT_TRUE(partway.top()
                  .at("panel/ListView")
                  .children()
                  .front()
                  ->children()
                  .front()
                  ->at<scene::ButtonNode>("Button")
                  .enabled);
  EXPECT_EQ(claim(partway, "panel/Node_button/Day1"), "ui/common/AcquireItems");
  EXPECT_EQ(partway.preview.sample().items[ticket.id], held + ticket.count);
}

// The points track counts what the missions claimed have earned, on every stage, and each reward's line shows them
// over what it needs, up to that.
TEST_F(Festivals, TheVoyagesPointsAreWhatItsClaimedMissionsEarned) {
  const auto progress = [this](int reward) { return test::textAt(top(), "panel/progress" + std::to_string(reward)); };
  const auto points = [this] {
    return top().at("panel/Image_jifen/Node_jifen").search("Text")->as<scene::TextNode>()->text;
  };
  preview.open("KESTRANE");
  EXPECT_EQ(points(), "0");
  EXPECT_EQ(progress(1), "0/70");
  EXPECT_EQ(progress(5), "0/350");
  // The three missions of a stage that the list shows unscrolled, on three stages.
  for (const std::string stage : {"panel/Node_button/Day1", "panel/Node_button/Day3", "panel/Node_button/Day7"}) {
    tap(stage);
    for (int place = 0; place < 3; ++place) {
      tap(top().at("panel/ListView").children().at(place)->children().front()->at("Button/Image"));
      ASSERT_EQ(screen(), "ui/common/AcquireItems") << stage << " " << place;
      preview.close(top());
    }
  }
  EXPECT_EQ(points(), "90");
  EXPECT_EQ(progress(1), "70/70");
  EXPECT_EQ(progress(2), "90/140");
  EXPECT_EQ(progress(5), "90/350");
}

// The mission rows read the stage's missions, and each point reward claims what it shows once its points are reached:
// short of them it says so and pays nothing; claimed, it pays into the state, wears its stamp, and pays no second time.
TEST_F(Festivals, TheVoyagesRowsAndPointRewardsAreItsOwn) {
  const auto mission = [this](int place) -> scene::Node& {
    return *top().at("panel/ListView").children().at(place)->children().front();
  };
  preview.open("KESTRANE");
  EXPECT_EQ(test::textAt(mission(0), "info"), "해적 토벌 10회");
  EXPECT_EQ(test::textAt(mission(4), "info"), "선장 영입 3회");
  tap("panel/Node_button/Day3");
  EXPECT_EQ(test::textAt(mission(0), "info"), "해적 토벌 30회");

  const std::string slot = "panel/reward1/item";
  const data::Reward first = data::kVoyagePointRewardsPaid[0];
  EXPECT_EQ(test::textAt(top(), slot + "/itemNum"), "1");
  EXPECT_FALSE(top().at("panel/reward1/Image_8").visible);
  const std::int64_t held = preview.sample().items[first.id];
  tap(slot + "/bg");
  scene::Node* toast = preview.findOpen("ui/common/FloatMessage");
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(test::textAt(*toast, "TxtMsg"), "포인트가 부족합니다!");
  preview.close(*toast);
  EXPECT_EQ(preview.sample().items[first.id], held);
  // Seven missions claimed earn the 70 points that the first reward needs: of each stage those that show unscrolled.
  for (const auto& [stage, claims] : {std::pair("panel/Node_button/Day1", 3), std::pair("panel/Node_button/Day2", 3),
                                      std::pair("panel/Node_button/Day4", 1)}) {
    tap(stage);
    for (int place = 0; place < claims; ++place) {
      tap(mission(place).at("Button/Image"));
      preview.close(top());
    }
  }
  EXPECT_EQ(preview.sample().items[first.id], held);
  tap(slot + "/bg");
  ASSERT_EQ(screen(), "ui/common/AcquireItems");
  EXPECT_EQ(firstCountPaid(top()), "1");
  preview.close(top());
  EXPECT_EQ(preview.sample().items[first.id], held + 1);
  EXPECT_TRUE(top().at("panel/reward1/Image_8").visible);
  tap(slot + "/bg");
  EXPECT_EQ(screen(), "ui/activity/Kestrane");
  EXPECT_EQ(preview.sample().items[first.id], held + 1);
  EXPECT_TRUE(preview.open("KESTRANE").at("panel/reward1/Image_8").visible);
  EXPECT_FALSE(top().at("panel/reward2/Image_8").visible);

  // At the end every reward is taken and stamped; at the beginning none is.
  test::Player end(test::State::end), beginning(test::State::beginning);
  for (int reward = 1; reward <= data::kVoyagePointRewards; ++reward) {
    const std::string stamp = "panel/reward" + std::to_string(reward) + "/Image_8";
    EXPECT_TRUE(end.preview.open("KESTRANE").at(stamp).visible) << reward;
    EXPECT_FALSE(beginning.preview.open("KESTRANE").at(stamp).visible) << reward;
  }
}

// The winner types the messenger ID over its frame; with none typed the submit button sends nothing. The popup opened
// again shows the ID sent.
TEST_F(Festivals, TheWinnerTypesTheMessengerIdBeforeSubmitting) {
  preview.open("REDBAGPOP");
  tap("Button_Submit");
  EXPECT_NE(screen(), "ui/activity/RedBagPop");
  EXPECT_EQ(preview.sample().messengerId, "");
  EXPECT_EQ(test::textAt(preview.open("REDBAGPOP"), "Text_Status"), "미제출");
  enter("idField", "captain_88");
  tap("Button_Submit");
  EXPECT_NE(screen(), "ui/activity/RedBagPop");
  scene::Node& again = preview.open("REDBAGPOP");
  EXPECT_EQ(again.at<scene::TextField>("idField").text, "captain_88");
  EXPECT_EQ(test::textAt(again, "Text_Status"), "제출 완료");
}

// The envelope shows the packet that the player sends, in its slot and its amount, and the packets that it makes.
TEST_F(Festivals, TheEnvelopeShowsThePacketThatItSends) {
  preview.sample().redPackets.packetSilver = 45000;
  preview.sample().redPackets.packetsMade = 7;
  scene::Node& event = preview.open("PLAYERHONGBAO");
  EXPECT_EQ(test::textAt(event, "panel/num"), "45000");
  EXPECT_EQ(test::textAt(event, "panel/icon/itemNum"), "45000");
  EXPECT_EQ(test::textAt(event, "panel/hongbaoCount"), "(전체 서버 대상으로 복주머니 7개 지급합니다)");
  // The grab popup holds up the same packet, the player's own.
  const std::string picture = event.at<scene::ImageNode>("panel/icon/icon").texture.name;
  scene::Node& grab = preview.open("PLAYERGETHONGBAO");
  EXPECT_EQ(test::textAt(grab, "Panel/num"), "45000");
  EXPECT_FALSE(picture.empty());
  EXPECT_EQ(grab.at<scene::ImageNode>("Panel/icon/icon").texture.name, picture);
}

TEST(RedPackets, TheRechargeButtonGoesWhileRechargeIsWithheld) {
  test::TempFolder folder;
  folder.copyShippedData();
  folder.replace("Config_Sys.json", R"("shieldForCharge": 0)", R"("shieldForCharge": 1)");
  data::Tables tables(folder.path());
  data::startUp(tables);
  test::Player player(tables);
  scene::Node& event = player.preview.open("PLAYERHONGBAO");
  EXPECT_FALSE(event.at("panel/Button_3/img_chakan").visible);
  EXPECT_TRUE(event.at("panel/Button_2").visible);
  // The treasure contest still says what a draw costs, but its button leads nowhere.
  player.preview.open("LIMITACTIVITY");
  player.tap("panel/LeftBg/Button_4");
  player.tap("panel/Button_1");
  EXPECT_EQ(player.screen(), "ui/activity/LimitActivity");
}

// Each board of the server merge lists every band of its own type, in a list that scrolls, with one slot a reward.
// The board on show keeps its button disabled, which shows the lit frame and takes no press.
TEST_F(Festivals, TheServerMergeBoardsShowTheirOwnBandsAndRanks) {
  scene::Node& page = preview.open("ui/activity/HefuRankNode");
  const auto rows = [&](std::string_view holder) {
    std::vector<scene::Node*> found;
    for (const auto& row : page.at(holder).children().back()->children()) found.push_back(row.get());
    return found;
  };
  const auto bands = [&] {
    std::vector<std::string> found;
    for (scene::Node* row : rows("Image_Bg/bands")) found.push_back(test::textAt(*row, "Text_251"));
    return found;
  };
  const auto button = [&](int board) -> scene::ButtonNode& {
    return page.at<scene::ButtonNode>("Button_" + std::to_string(board));
  };
  EXPECT_EQ(bands(), (std::vector<std::string>{"1", "2", "3", "4~7", "8~10", "11~300"}));
  // Each band's ranks stay on its badge, clear of the rewards beside it.
  const auto rightOf = [&](const scene::Node& node) {
    return node.toWorld(preview.canvas())(scene::Rect::of(node.extent(preview.canvas()))).right();
  };
  for (scene::Node* row : rows("Image_Bg/bands")) {
    EXPECT_LE(rightOf(row->at("Text_251")), rightOf(row->at("Image_61")) + 1) << test::textAt(*row, "Text_251");
  }
  EXPECT_NE(page.at("Image_Bg/bands").as<scene::ScrollNode>(), nullptr);
  EXPECT_EQ(test::textAt(*rows("Image_Bg_Copy").back(), "rankNum"), "7");
  EXPECT_FALSE(rows("Image_Bg/bands").front()->at("p3").visible);
  EXPECT_EQ(test::textAt(*rows("Image_Bg/bands").front(), "p1/itemNum"), "200");
  EXPECT_EQ(test::textAt(*rows("Image_Bg/bands").back(), "p1/itemNum"), "20");
  EXPECT_FALSE(button(1).enabled);
  EXPECT_EQ(button(1).face().name, "common2_kongjian_01.png");

  tap("Button_4");
  EXPECT_TRUE(button(1).enabled);
  EXPECT_EQ(button(1).face().name, "common2_kongjian_02.png");
  EXPECT_FALSE(button(4).enabled);
  EXPECT_EQ(button(4).face().name, "common2_kongjian_01.png");
  EXPECT_EQ(test::textAt(*rows("Image_Bg/bands").front(), "p1/itemNum"), "5000");
  EXPECT_EQ(bands().size(), 6U);
  EXPECT_EQ(test::textAt(*rows("Image_Bg_Copy").front(), "rankNum"), "1");
}

TEST_F(Festivals, ARankBoardLightsItsTabAndCountsItsRanksFromTheTop) {
  scene::Node& screen = preview.open("RANKACTIVITY");
  const auto ranks = [&] {
    std::vector<std::string> found;
    for (const auto& row : screen.at("panel/bgcontent/places").children().back()->children())
      found.push_back(test::textAt(*row, "rankNum"));
    return found;
  };
  const auto arrows = [&] {
    return std::pair(screen.at("panel/upArrow").visible, screen.at("panel/downArrow").visible);
  };
  const auto face = [&](int tab) {
    return screen.at<scene::ButtonNode>("panel/anniu" + std::to_string(tab)).face().name;
  };
  EXPECT_EQ(ranks(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  // The list holds more places than it shows: the down arrow says so, and the up arrow once it has scrolled.
  EXPECT_EQ(arrows(), std::pair(false, true));
  preview.wheel(pointOf(screen.at("panel/bgcontent")), 1000);
  preview.advance(0.1);
  EXPECT_EQ(arrows(), std::pair(true, false));
  EXPECT_EQ(face(1), "shop_tab_sel.png");
  tap("panel/anniu3");
  EXPECT_EQ(face(1), "shop_tab.png");
  EXPECT_EQ(face(3), "shop_tab_sel.png");
  // The current tab is disabled and takes no tap.
  EXPECT_FALSE(screen.at<scene::ButtonNode>("panel/anniu3").enabled);
  EXPECT_TRUE(screen.at<scene::ButtonNode>("panel/anniu1").enabled);
  EXPECT_EQ(ranks().size(), 10U);
  EXPECT_EQ(ranks().back(), "10");
}

}  // namespace
}  // namespace keel::app
