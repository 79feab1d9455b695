#include "support/player.h"

#include <cmath>
#include <functional>
#include <set>

#include "data/config/game_data.h"
#include "data/world/world_boss.h"
#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

using WorldBossRaid = test::Playing;

/// The rows that the preview last placed in a holder.
std::vector<scene::Node*> rowsIn(scene::Node& holder) {
  std::vector<scene::Node*> rows;
  for (const auto& row : holder.children().back()->children()) rows.push_back(row.get());
  return rows;
}

/// The counts on the slots of the reward popup on top, in their order.
std::vector<std::string> countsPaid(scene::Node& popup) {
  std::vector<std::string> counts;
  const std::function<void(scene::Node&)> walk = [&](scene::Node& node) {
    if (node.name == "itemNum") counts.push_back(node.as<scene::TextNode>()->text);
    for (const auto& child : node.children()) walk(*child);
  };
  walk(popup.at("panel/Image_Content/slots"));
  return counts;
}

// The sample player stands 12th, which falls in the band of the 11th to the 30th. The card draw has two cards turned
// and one free draw left.
TEST_F(WorldBossRaid, TheButtonsLeadToTheirScreensAndThePanelsShowTheSample) {
  test::play(
      *this,
      {
          {"ui/boss/BossMapInfo", {"Button_Inspire"}, "ui/boss/BossInspire"},
          {"ui/boss/BossMapInfo", {"Button_RankCur"}, "", "Node_RankInfo", {}, true},
          {"ui/boss/BossMapInfo", {"Button_RankCur", "Node_RankInfo/Image_493/Button_ViewReward"}, "ui/boss/BossRank"},
          // The boss's bar takes no touch: it neither sinks the fleet, nor names the killer stars, nor draws cards.
          {"ui/boss/BossMapInfo", {"Node_bossInfo/Image_3"}, "", "Image_413", {}, false},
          {"ui/boss/BossMapInfo", {"Node_bossInfo/Image_1"}, "", "Node_ShaXing", {}, false},
          {"ui/boss/BossMapInfo", {"Node_bossInfo/Image_53"}, "ui/boss/BossMapInfo"},
          {"ui/boss/BossMapInfo", {}, "", "Image_413/Text_133_Copy_0", "50"},
          // The HUD and the rewards window name one rank, and the HUD pays that band's two rewards.
          {"ui/boss/BossMapInfo", {"Button_RankCur"}, "", "Node_RankInfo/Image_493/Text_Rank", "12"},
          {"ui/boss/BossMapInfo", {"Button_RankCur"}, "", "Node_RankInfo/Image_493/icon2/itemNum", "12", true},
          {"ui/boss/BossMapInfo", {"Button_RankCur"}, "", "Node_RankInfo/Image_493/icon3", {}, false},
          {"BOSSRANK", {}, "", "panel/Text_MyRank", "12"},
          {"BOSSRANK", {}, "", "panel/Text_MyScore", "1950"},
          {"BOSSRANK", {}, "", "panel/tishi", {}, true},
          {"BOSSRANK", {}, "", "panel/Image_role", {}, true},
          {"BOSSRANK", {"panel/Button_2"}, "", "panel/Button_OneKey", {}, true},
          {"BOSSRANK", {"panel/Button_2"}, "", "panel/Image_role", {}, false},
          {"BOSSRANK", {"panel/Button_3"}, "", "panel/Image_129", {}, false},
          {"BOSSRANK", {"panel/Button_3"}, "", "panel/Image_Bg/list", {}, false},
          {"BOSSRANK", {"panel/Button_3", "panel/Button_1"}, "", "panel/Image_129", {}, true},
          {"BOSSRANK", {"panel/Button_3", "panel/Button_1"}, "", "panel/Button_OneKey", {}, false},
      });
}

// The left status line tells the sample's 1950만 of damage; the inspire line hides until a layer is bought and then
// shows the layers' share; the hint shows while the boss fights and goes once it has fallen.
TEST_F(WorldBossRaid, TheStatusLinesFollowTheDamageTheLayersAndTheFight) {
  test::playApart(*this, {
                             {"BOSSMAPINFO", {}, "", "Text_147", "피해 1950만"},
                             {"BOSSMAPINFO", {}, "", "Image_533", {}, true},
                             {"BOSSMAPINFO", {}, "", "Text_Inspire2", {}, false},
                             {"BOSSMAPINFO", {}, "", "Text_148", {}, true},
                             {"BOSSMAPINFO", {}, "", "Image_533_Copy", {}, true},
                         });
  const data::GameData& game = preview.tables().load(data::Config_GameData);
  preview.sample().worldBoss.inspireLayers = 3;
  preview.sample().worldBoss.hpBarsLeft = 0;
  const std::string share = std::to_string(std::lround(data::bossInspireBonus(game, 3) * 100));
  test::playApart(*this,
                  {
                      {"BOSSMAPINFO", {}, "", "Text_Inspire2", "해신의 비호 3층: 공격·방어·체력 +" + share + "%"},
                      {"BOSSMAPINFO", {}, "", "Text_148", {}, false},
                      {"BOSSMAPINFO", {}, "", "Image_533_Copy", {}, false},
                  });
}

// Both raid maps tell the end of the fight only once the boss has fallen, and the older one's treasure answers only
// then; the sample's boss still has twelve bars, as the HUD over the map shows.
TEST_F(WorldBossRaid, TheRaidMapsTellTheEndOnlyOnceTheBossHasFallen) {
  const auto endOfFight = [](bool fallen) {
    std::vector<test::TapCase> cases;
    for (const char* map : {"ui/boss/BossMap", "ui/boss/BossMap1"}) {
      for (const char* line : {"Text_EndInfo1", "Text_EndInfo2", "Text_123", "Image_177"}) {
        cases.push_back({map, {}, "", line, {}, fallen});
      }
    }
    cases.push_back({"ui/boss/BossMap1", {"Image_Click"}, fallen ? "ui/boss/BossBoxInfo" : "ui/boss/BossMap1"});
    return cases;
  };
  test::playApart(*this, {{"BOSSMAPINFO", {}, "", "Node_bossInfo/Text_Hp", "12"}});
  test::playApart(*this, endOfFight(false));
  preview.sample().worldBoss.hpBarsLeft = 0;
  test::playApart(*this, endOfFight(true));
  test::playApart(*this, {
                             {"ui/boss/BossMap", {}, "", "Text_EndInfo2", "3개 보물상자", true},
                             {"ui/boss/BossMap", {}, "", "Text_123", "00:04:59 후 종료", true},
                             {"ui/boss/BossMap1", {}, "", "Text_123", "00:04:59 후 종료", true},
                             {"ui/boss/BossMap", {"Text_EndInfo1"}, "ui/boss/BossMap"},
                             {"ui/boss/BossMap", {"Image_177/Text_Killer_0"}, "ui/boss/BossMap"},
                         });
}

// While the fleet is sunk the revive panel shows its wait, and the buttons stay above its veil. The free revive waits;
// the instant one costs 50 of the player's 3000 gold and puts the fleet afloat.
TEST_F(WorldBossRaid, WhileTheFleetIsSunkTheRevivePanelShowsAndTheInstantReviveSpendsItsGold) {
  preview.sample().worldBoss.fleetSunk = true;
  test::play(*this, {
                        {"ui/boss/BossMapInfo", {}, "", "Image_413/Text_133_Copy", "00:01:00", true},
                        {"ui/boss/BossMapInfo", {"Image_413/Button_27"}, "", "Image_413", {}, true},
                        {"ui/boss/BossMapInfo", {"Button_Inspire"}, "ui/boss/BossInspire"},
                        {"ui/boss/BossMapInfo", {"Button_RankCur"}, "", "Node_RankInfo", {}, true},
                    });
  preview.sample().player.gold = 3000;
  scene::Node& raid = preview.open("ui/boss/BossMapInfo");
  tap("Image_413/Button_27_Copy");
  EXPECT_FALSE(raid.at("Image_413").visible);
  EXPECT_FALSE(preview.sample().worldBoss.fleetSunk);
  EXPECT_EQ(preview.sample().player.gold, 2950);
}

// A layer bought fills the HUD again from the state it changed: the ranking panel stays as the player left it, shown
// or closed.
TEST_F(WorldBossRaid, TheRankingPanelStaysAsLeftWhenTheHudIsFilledAgain) {
  const std::vector<std::string> buyOne = {"Button_Inspire", "panel/Button_OneComfirm", "panel/Button_Close"};
  const auto after = [&](std::vector<std::string> taps) {
    taps.insert(taps.end(), buyOne.begin(), buyOne.end());
    return taps;
  };
  test::playApart(*this, {
                             {"ui/boss/BossMapInfo", after({"Button_RankCur"}), "", "Node_RankInfo", {}, true},
                             {"ui/boss/BossMapInfo",
                              after({"Button_RankCur", "Node_RankInfo/Image_493/Button_Close"}),
                              "",
                              "Node_RankInfo",
                              {},
                              false},
                         });
}

// The older raid layer goes by itself once the raid's countdown runs out, and not before; while the boss still fights
// no countdown runs.
TEST_F(WorldBossRaid, TheOlderRaidLayerClosesWhenItsCountdownRunsOut) {
  scene::Node& alive = preview.open("BOSSMAP1");
  preview.advance(preview.sample().worldBoss.closingSeconds + 1);
  EXPECT_EQ(screen(), "ui/boss/BossMap1");
  preview.close(alive);
  preview.sample().worldBoss.hpBarsLeft = 0;
  preview.open("BOSSMAP1");
  preview.advance(preview.sample().worldBoss.closingSeconds - 1);
  EXPECT_EQ(screen(), "ui/boss/BossMap1");
  preview.advance(2);
  EXPECT_EQ(screen(), "");
}

// The player holds 3000 gold and has bought no layer. The layers cost 10 each up to the tenth and 20 each from the
// eleventh, 20 layers in all. What is bought stays bought when the popup opens again.
TEST_F(WorldBossRaid, InspireLayersAreBoughtAtTheirPricesWithThePlayersGold) {
  preview.sample().player.gold = 3000;
  const auto buy = [&](const std::string& button) { tap("panel/" + button); };
  scene::Node* popup = &preview.open("BOSSINSPIRE");
  EXPECT_EQ(test::textAt(*popup, "panel/Text_OneCost"), "10");
  EXPECT_EQ(test::textAt(*popup, "panel/Text_FiveCost"), "50");
  buy("Button_FiveConfirm");
  EXPECT_EQ(test::textAt(*popup, "panel/Text_Buff"), "5");
  EXPECT_EQ(test::textAt(*popup, "panel/Text_Gold"), "2950");
  EXPECT_EQ(test::textAt(*popup, "panel/Text_Def"), "25%");
  buy("Button_FiveConfirm");
  EXPECT_EQ(test::textAt(*popup, "panel/Text_FiveCost"), "100");
  buy("Button_OneComfirm");
  EXPECT_EQ(test::textAt(*popup, "panel/Text_Gold"), "2880");

  preview.close(*popup);
  popup = &preview.open("BOSSINSPIRE");
  EXPECT_EQ(test::textAt(*popup, "panel/Text_Buff"), "11");
  buy("Button_FiveConfirm");
  EXPECT_EQ(test::textAt(*popup, "panel/Text_FiveCost"), "-");
  EXPECT_FALSE(popup->at<scene::ButtonNode>("panel/Button_FiveConfirm").enabled);
  buy("Button_FiveConfirm");
  EXPECT_EQ(test::textAt(*popup, "panel/Text_Buff"), "16");
  for (int layer = 0; layer < 5; ++layer) buy("Button_OneComfirm");
  EXPECT_EQ(test::textAt(*popup, "panel/Text_MapHp"), "100%");
  EXPECT_EQ(test::textAt(*popup, "panel/Text_OneCost"), "-");
  EXPECT_EQ(preview.sample().player.gold, 3000 - 300);

  // At the end every layer is bought: the popup and the HUD's line show the cap, and neither buy takes a tap.
  test::Player end(test::State::end);
  const std::string layers = std::to_string(end.preview.tables().load(data::Config_GameData).bossInspire.size());
  scene::Node& capped = end.preview.open("BOSSINSPIRE");
  EXPECT_EQ(test::textAt(capped, "panel/Text_Buff"), layers);
  EXPECT_FALSE(capped.at<scene::ButtonNode>("panel/Button_OneComfirm").enabled);
  EXPECT_FALSE(capped.at<scene::ButtonNode>("panel/Button_FiveConfirm").enabled);
}

// The world is of level 18, which takes the first set of bands: fifteen of them, in a list that scrolls.
TEST_F(WorldBossRaid, TheRewardsWindowListsEveryBandAndStepOfItsTablesAndLightsItsTab) {
  scene::Node& window = preview.open("BOSSRANK");
  const auto face = [&](int tab) {
    return window.at<scene::ButtonNode>("panel/Button_" + std::to_string(tab)).normal.name;
  };
  std::vector<std::string> ranks;
  for (scene::Node* row : rowsIn(window.at("panel/Image_Bg/list"))) ranks.push_back(test::textAt(*row, "rank"));
  ASSERT_EQ(ranks.size(), 15u);
  EXPECT_EQ(ranks.front(), "1");
  EXPECT_EQ(ranks[10], "11~30");
  EXPECT_EQ(window.at("panel/Image_Bg/list").kind(), scene::Kind::Scroll);
  EXPECT_EQ(face(1), "common_btn_5.png");

  tap("panel/Button_2");
  std::vector<std::pair<std::string, bool>> steps;
  for (scene::Node* row : rowsIn(window.at("panel/Image_Bg/list"))) {
    steps.emplace_back(test::textAt(*row, "Text_1"), row->at<scene::ButtonNode>("Button_1").enabled);
  }
  ASSERT_EQ(steps.size(), preview.tables().load(data::Config_BossDamageReward).size());
  EXPECT_EQ(std::vector(steps.begin(), steps.begin() + 9),
            (std::vector<std::pair<std::string, bool>>{{"60만", false},
                                                       {"120만", false},
                                                       {"300만", true},
                                                       {"600만", true},
                                                       {"900만", true},
                                                       {"1200만", true},
                                                       {"1500만", true},
                                                       {"1950만", true},
                                                       {"2400만", false}}));
  EXPECT_EQ(face(1), "common_btn_4.png");
  EXPECT_EQ(face(2), "common_btn_5.png");

  tap("panel/Button_3");
  EXPECT_NE(window.at("panel/Image_130").search("Image_first"), nullptr);
  EXPECT_EQ(face(3), "common_btn_5.png");

  tap("panel/Button_1");
  EXPECT_EQ(window.at("panel/Image_130").search("Image_first"), nullptr);
  EXPECT_EQ(test::textAt(*rowsIn(window.at("panel/Image_Bg/list")).front(), "rank"), "1");
}

// A step's claim pays that step's silver, once; the claim-all pays the rest that are reached, and then nothing is left.
TEST_F(WorldBossRaid, AClaimPaysItsStepOnceAndTheStateLastsTheRun) {
  const std::int64_t silver = preview.sample().player.silver;
  scene::Node* window = &preview.open("BOSSRANK");
  tap("panel/Button_2");
  // A claim fills the window again: its rows are looked up afresh after it.
  const auto third = [&] { return rowsIn(window->at("panel/Image_Bg/list"))[2]; };
  tap(third()->at("Button_1"));
  ASSERT_EQ(screen(), "ui/common/AcquireItems");
  EXPECT_EQ(countsPaid(top()), (std::vector<std::string>{"10400"}));
  EXPECT_EQ(preview.sample().player.silver, silver + 10400);
  preview.close(top());
  EXPECT_FALSE(third()->at<scene::ButtonNode>("Button_1").enabled);
  tap(third()->at("Button_1"));
  EXPECT_EQ(screen(), "ui/boss/BossRank");

  preview.close(*window);
  window = &preview.open("BOSSRANK");
  tap("panel/Button_2");
  EXPECT_FALSE(rowsIn(window->at("panel/Image_Bg/list"))[2]->at<scene::ButtonNode>("Button_1").enabled);
  EXPECT_TRUE(window->at("panel/tishi").visible);
  tap("panel/Button_OneKey");
  ASSERT_EQ(screen(), "ui/common/AcquireItems");
  EXPECT_EQ(countsPaid(top()), (std::vector<std::string>{"10600", "10800", "11000", "11200", "11400"}));
  preview.close(top());
  EXPECT_FALSE(window->at("panel/tishi").visible);
  EXPECT_FALSE(window->at<scene::ButtonNode>("panel/Button_OneKey").enabled);
  for (scene::Node* row : rowsIn(window->at("panel/Image_Bg/list"))) {
    EXPECT_FALSE(row->at<scene::ButtonNode>("Button_1").enabled) << test::textAt(*row, "Text_1");
  }
}

// At the beginning the raid is not fought: no place, no damage, no step reached. At the end its damage reaches the last
// step and every step is claimed. Either way no claim takes a tap, no dot shows and the claim-all is grey.
TEST(WorldBossEdges, TheRewardsWindowHasNoStepToClaimAtEitherEdge) {
  const auto& steps = test::shippedTables().load(data::Config_BossDamageReward);
  const std::int64_t last =
      std::ranges::max(steps, {}, &data::BossDamageStep::needTotalDamage).needTotalDamage / 10'000;
  const struct {
    test::State state;
    std::string rank, score;
  } edges[] = {{test::State::beginning, "-", "0"}, {test::State::end, "12", std::to_string(last)}};
  for (const auto& [state, rank, score] : edges) {
    SCOPED_TRACE(test::nameOf(state));
    test::Player player(state);
    scene::Node& hud = player.preview.open("ui/boss/BossMapInfo");
    EXPECT_EQ(test::textAt(hud, "Node_RankInfo/Image_493/Text_Rank"), rank);
    player.preview.close(hud);
    scene::Node& window = player.preview.open("BOSSRANK");
    EXPECT_EQ(test::textAt(window, "panel/Text_MyRank"), rank);
    EXPECT_EQ(test::textAt(window, "panel/Text_MyScore"), score);
    player.tap(window.at("panel/Button_2"));
    EXPECT_FALSE(window.at("panel/tishi").visible);
    EXPECT_FALSE(window.at<scene::ButtonNode>("panel/Button_OneKey").enabled);
    const std::vector<scene::Node*> rows = rowsIn(window.at("panel/Image_Bg/list"));
    ASSERT_EQ(rows.size(), steps.size());
    for (scene::Node* row : rows) {
      EXPECT_FALSE(row->at<scene::ButtonNode>("Button_1").enabled) << test::textAt(*row, "Text_1");
    }
  }
}

// Each draw of the card popup starts from the sample's two turned cards and one free draw.
TEST_F(WorldBossRaid, TheCardDrawTurnsCardsAndSpendsItsFreeDraws) {
  test::playApart(*this, {
                             {"EXTRAAWARD", {}, "", "panel/Text_5", "1", true},
                             {"EXTRAAWARD", {}, "", "panel/Image_card3", {}, false},
                             {"EXTRAAWARD", {"panel/Button_1"}, "", "panel/Image_card3", {}, true},
                             {"EXTRAAWARD", {"panel/Button_1"}, "", "panel/Text_4", {}, false},
                             {"EXTRAAWARD", {"panel/Button_1"}, "", "panel/Text_10", {}, true},
                             {"EXTRAAWARD", {"panel/Button_1"}, "", "panel/Image_card_bg4/Text_38", {}, true},
                             {"EXTRAAWARD", {"panel/Button_1"}, "", "panel/Image_card_bg3/Text_37", {}, false},
                             {"EXTRAAWARD", {"panel/Button_1", "panel/Button_1"}, "", "panel/Image_card4", {}, true},
                             {"EXTRAAWARD", {"panel/Image_card_bg5"}, "", "panel/ProjectNode_5", {}, true},
                             {"EXTRAAWARD", {"panel/Image_card_bg5"}, "", "panel/Image_card3", {}, false},
                         });
  // The draws made are kept: the popup opens again as it was left.
  tap(preview.open("EXTRAAWARD").at("panel/Image_card_bg5"));
  preview.close(top());
  scene::Node& again = preview.open("EXTRAAWARD");
  EXPECT_TRUE(again.at("panel/Image_card5").visible);
  EXPECT_FALSE(again.at("panel/Image_card3").visible);
  EXPECT_FALSE(again.at("panel/Text_4").visible);
}

// Once the free draws are used, a draw costs the price that the cost line and the backs show: it spends that gold,
// and with too little the card stays down and the shortfall leads to the recharge.
TEST_F(WorldBossRaid, APaidDrawSpendsItsPriceAndRefusesWithTooLittleGold) {
  preview.sample().worldBoss.drawPrice = 7;
  preview.sample().player.gold = 7;
  scene::Node& popup = preview.open("EXTRAAWARD");
  tap("panel/Button_1");
  EXPECT_EQ(preview.sample().player.gold, 7);
  EXPECT_EQ(test::textAt(popup, "panel/Text_10"), "7");
  EXPECT_EQ(test::textAt(popup, "panel/Image_card_bg5/Text_39"), "7");
  tap("panel/Button_1");
  EXPECT_TRUE(popup.at("panel/Image_card4").visible);
  EXPECT_EQ(preview.sample().player.gold, 0);
  tap("panel/Image_card_bg5");
  EXPECT_FALSE(popup.at("panel/Image_card5").visible);
  EXPECT_FALSE(preview.sample().worldBoss.cardsTurned.contains(5));
  EXPECT_EQ(screen(), "ui/home/VipAndPay");
}

// Before the raid's draw every card is down, with the server's free draws left; at its end every card is turned and
// no free draw is left, so the cost line shows with no cost on any back.
TEST(WorldBossEdges, TheCardDrawStandsBeforeItsFirstCardAndAfterItsLast) {
  test::Player beginning(test::State::beginning);
  scene::Node& first = beginning.preview.open("EXTRAAWARD");
  for (int card = 1; card <= 5; ++card)
    EXPECT_FALSE(first.at("panel/Image_card" + std::to_string(card)).visible) << card;
  EXPECT_TRUE(first.at("panel/Text_4").visible);
  test::Player end(test::State::end);
  scene::Node& last = end.preview.open("EXTRAAWARD");
  for (int card = 1; card <= 5; ++card) {
    EXPECT_TRUE(last.at("panel/Image_card" + std::to_string(card)).visible) << card;
    EXPECT_FALSE(last.at("panel/Image_card_bg" + std::to_string(card) + "/Text_" + std::to_string(34 + card)).visible);
  }
  EXPECT_FALSE(last.at("panel/Text_4").visible);
  EXPECT_FALSE(last.at<scene::ButtonNode>("panel/Button_1").enabled);
}

// The kill page's last-blow panel shows the reward that the last blow pays in its own slot, which lies over the slot
// of a kill card holding the same; the card alone is that card.
TEST_F(WorldBossRaid, TheKillPageShowsTheLastBlowsRewardOnItsCard) {
  preview.open("BOSSRANK");
  tap("panel/Button_3");
  scene::Node& panel = *top().search("Image_first");
  scene::Node& slot = panel.at("ProjectNode_1");
  EXPECT_TRUE(slot.visible);
  EXPECT_EQ(test::textAt(slot, "itemNum"), std::to_string(data::kLastBlowReward.count));
  EXPECT_TRUE(static_cast<bool>(slot.at<scene::ImageNode>("icon").texture));
  auto* face = dynamic_cast<scene::ImageNode*>(panel.search("Image_1"));
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->texture.name, "extraAward_card.png");
  scene::Node& onCard = face->at("Node");
  EXPECT_EQ(test::textAt(onCard, "itemNum"), std::to_string(data::kLastBlowReward.count));
  const auto middle = [&](const scene::Node& node) {
    return node.toWorld(canvas)(scene::Rect::of(node.extent(canvas))).centre();
  };
  EXPECT_NEAR(middle(onCard).x, middle(slot).x, 0.5);
  EXPECT_NEAR(middle(onCard).y, middle(slot).y, 0.5);
  // The card is drawn first, under the panel's slot.
  const auto& children = panel.children();
  const auto place = [&](const scene::Node* node) {
    while (node->parent() != &panel) node = node->parent();
    return std::ranges::find_if(children, [node](const auto& child) { return child.get() == node; }) - children.begin();
  };
  EXPECT_LT(place(face), place(&slot));

  scene::Node& alone = preview.open("ui/boss/BossRankKillNode");
  EXPECT_EQ(test::textAt(alone.at("Image_1/Node"), "itemNum"), std::to_string(data::kLastBlowReward.count));
}

// Taking all takes every card at once: the popup opened again shows all five drawn, and a draw turns nothing more.
TEST_F(WorldBossRaid, TakingAllDrawsEveryCardLeft) {
  tap(preview.open("EXTRAAWARD").at("panel/Button_2"));
  EXPECT_EQ(screen(), "");
  EXPECT_EQ(preview.sample().worldBoss.cardsTurned, (std::set<int>{1, 2, 3, 4, 5}));
  scene::Node& again = preview.open("EXTRAAWARD");
  for (int card = 1; card <= 5; ++card) {
    EXPECT_TRUE(again.at("panel/Image_card" + std::to_string(card)).visible) << card;
    EXPECT_TRUE(again.at("panel/ProjectNode_" + std::to_string(card)).visible) << card;
  }
  const int freeDraws = preview.sample().worldBoss.freeDraws;
  tap("panel/Button_1");
  EXPECT_EQ(preview.sample().worldBoss.freeDraws, freeDraws);
}

}  // namespace
}  // namespace keel::app
