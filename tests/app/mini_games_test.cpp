#include "support/player.h"

#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

#include "app/filling/rewards.h"
#include "data/captain/heroes.h"
#include "data/config/game_data.h"
#include "data/economy/activities.h"
#include "data/economy/flower_catching.h"
#include "data/economy/ranking_rewards.h"
#include "data/economy/treasure_draws.h"
#include "data/economy/vip.h"
#include "data/startup.h"
#include "data/world/fortress_gates.h"
#include "platform/scene/scrolling.h"
#include "platform/scene/widgets.h"
#include "support/fixtures.h"

namespace keel::app {
namespace {

using SevenStages = test::Playing;

// The captain's picture and the item slot lie over most of a card, so the tap must still reach its plate. The lock
// holds through a flip, and each card shows the multiplier dealt to it.
TEST_F(SevenStages, ACardStartsUnlockedAndATapLocksItAndTheNextFreesIt) {
  preview.open("QIJINQICHUMAIN");
  EXPECT_EQ(test::textAt(top(), "panel/Node_Button/Text_Gold"), "20");
  const auto lock = [&](int card) -> scene::Node& {
    return top().at("panel/Node_Cards/Node_Card" + std::to_string(card) + "/Node_Hero/Node_Lock");
  };
  for (const bool locked : {false, true, false}) {
    EXPECT_EQ(lock(4).at("Image_Lock").visible, locked);
    EXPECT_EQ(lock(4).at("Image_Unlock").visible, !locked);
    EXPECT_EQ(test::textAt(lock(4), "Text_Lock"), locked ? "잠금" : "미잠금");
    tap(top().at("panel/Node_Cards/Node_Card4/Image_CardBg"), {0.5, 0.3});
  }
  EXPECT_FALSE(lock(3).at("Image_Lock").visible);
  tap(top().at("panel/Node_Cards/Node_Card2/Image_CardBg"), {0.5, 0.3});
  tap("panel/Node_Button/Button_Turn");
  EXPECT_EQ(test::textAt(top(), "panel/Node_Button/Text_Gold"), "25");
  EXPECT_EQ(test::textAt(lock(2), "Text_Lock"), "잠금");
  preview.close(top());
  preview.open("QIJINQICHUMAIN");
  EXPECT_EQ(test::textAt(lock(2), "Text_Lock"), "잠금");
  EXPECT_EQ(test::textAt(top(), "panel/Node_Cards/Node_Card2/Node_Item/Text_Multiple"), "x1.5배");
  EXPECT_EQ(test::textAt(top(), "panel/Node_Cards/Node_Card4/Node_Item/Text_Multiple"), "x3배");
}

// A flip that the gold does not cover spends nothing and leads to recharge, as every purchase for gold does.
TEST_F(SevenStages, AFlipShortOfGoldLeadsToRecharge) {
  preview.sample().player.gold = 19;
  preview.open("QIJINQICHUMAIN");
  tap("panel/Node_Button/Button_Turn");
  EXPECT_EQ(screen(), "ui/home/VipAndPay");
  EXPECT_EQ(preview.sample().sevenStages.flips, 0);
  EXPECT_EQ(preview.sample().player.gold, 19);
}

// The map names each stage; the stage that the player stands at opens its stage screen, and a stage ahead takes no
// touch. Opened alone, the stage screen is the sample's stage.
TEST_F(SevenStages, TheMapNamesEachStageOpensItAndPricesAnotherRun) {
  EXPECT_EQ(test::textAt(preview.open("QIJINQICHUMAIN"), "panel/Text_CityName"), "마데이라");
  preview.close(top());
  scene::Node& map = preview.open("QIJINQICHUCHALLENGE");
  EXPECT_EQ(test::textAt(map, "panel/Node_City1/Text_Name"), "마데이라");
  EXPECT_EQ(test::textAt(map, "panel/Node_City7/Text_Name"), "남미 항구");
  EXPECT_EQ(map.at<scene::ImageNode>("panel/Node_City7/Image_City").texture.name, "qijinqichu_33.png");
  EXPECT_EQ(test::textAt(map, "panel/Node_OnceMore/Text_Gold"), "300");
  for (int city : {4, 7}) {
    tap(map.at("panel/Node_City" + std::to_string(city) + "/Image_City"));
    EXPECT_EQ(screen(), "ui/qijinqichu/QiJinQiChuChallenge");
  }
  preview.sample().sevenStages.stage = 3;
  preview.close(map);
  tap(preview.open("QIJINQICHUCHALLENGE").at("panel/Node_City3/Image_City"));
  ASSERT_EQ(screen(), "ui/qijinqichu/QiJinQiChuMain");
  EXPECT_EQ(test::textAt(top(), "panel/Text_CityName"), "제노바");
}

// At the end every stage is won and every further run bought: the closing group shows that none is left.
TEST(SevenStagesAtTheEnd, TheMapOffersNoFurtherRun) {
  test::Player player(test::State::end);
  scene::Node& map = player.preview.open("QIJINQICHUCHALLENGE");
  EXPECT_TRUE(map.at("panel/Node_OnceMore").visible);
  EXPECT_TRUE(map.at("panel/Node_OnceMore/Text_HaveNoChance").visible);
  EXPECT_FALSE(map.at("panel/Node_OnceMore/Text_Gold").visible);
  EXPECT_EQ(player.preview.sample().sevenStages.stage, 7);
}

// The stage's battle is the challenge's own, not a hunt of the ports: the squad costs no hunt's food but the food that
// its captains use, and the foe stays the server's.
TEST_F(SevenStages, TheSortieSailsIntoTheChallengesBattleNotAHunt) {
  preview.open("QIJINQICHUMAIN");
  tap("panel/Node_Button/Button_Battle");
  ASSERT_EQ(screen(), "ui/instanceMapUI/ReadyToBattle");
  EXPECT_EQ(test::textAt(top(), "panel/TxtCost"), "0");
  const std::int64_t food = preview.sample().player.food;
  tap("panel/BtnOneKey");
  const std::int64_t cost = std::stoll(test::textAt(top(), "panel/TxtCost"));
  EXPECT_GT(cost, 0);
  tap("panel/BtnBattle");
  ASSERT_EQ(screen(), "ui/loading/BattleLoading");
  EXPECT_EQ(test::textAt(top(), "panel/vs/defender/namebg/name"), "6자 이내의 이름");
  EXPECT_EQ(preview.sample().player.food, food - cost);
  EXPECT_EQ(test::textAt(preview.open("BATTLEUI"), "node_top/enemyBar/name"), "");
}

// Runs cost 300, 400 and 500 gold, and flips 20 up to 45, from the player's gold. The offer of another run shows only
// once a run is over, and the end time is no control. What is bought stays bought when the screen opens again.
TEST_F(SevenStages, TheButtonsBuyRunsAndFlipsAtTheirListedPrices) {
  preview.sample().player.gold = 3000;
  scene::Node* map = &preview.open("QIJINQICHUCHALLENGE");
  const auto offer = [&](const std::string& node) -> scene::Node& { return map->at("panel/Node_OnceMore/" + node); };
  EXPECT_FALSE(offer("").visible);
  tap("panel/Image_26");
  EXPECT_FALSE(offer("").visible);
  const auto endRun = [&] {
    preview.sample().sevenStages.runOver = true;
    preview.close(*map);
    map = &preview.open("QIJINQICHUCHALLENGE");
    EXPECT_TRUE(offer("").visible);
  };
  const auto endAndBuy = [&] {
    endRun();
    tap("panel/Node_OnceMore/Button_OnceMore");
  };
  endAndBuy();
  EXPECT_FALSE(offer("").visible);
  endRun();
  EXPECT_EQ(test::textAt(offer(""), "Text_Gold"), "400");
  preview.close(*map);
  map = &preview.open("QIJINQICHUCHALLENGE");
  EXPECT_EQ(test::textAt(offer(""), "Text_Gold"), "400");
  endAndBuy();
  endAndBuy();
  endRun();
  EXPECT_TRUE(offer("Text_HaveNoChance").visible);
  EXPECT_FALSE(offer("Image_Gold").visible);
  tap("panel/Node_OnceMore/Button_OnceMore");
  EXPECT_TRUE(offer("").visible);
  EXPECT_EQ(preview.sample().player.gold, 3000 - 1200);

  scene::Node& stage = preview.open("QIJINQICHUMAIN");
  const auto flip = [&] { tap("panel/Node_Button/Button_Turn"); };
  flip();
  EXPECT_EQ(test::textAt(stage, "panel/Node_Button/Text_Gold"), "25");
  for (int more = 0; more < 4; ++more) flip();
  EXPECT_EQ(test::textAt(stage, "panel/Node_Button/Text_Gold"), "45");
  flip();
  EXPECT_EQ(test::textAt(stage, "panel/Node_Button/Text_Gold"), "-");
  EXPECT_FALSE(stage.at<scene::ButtonNode>("panel/Node_Button/Button_Turn").enabled);
}

using MiniGames = test::Playing;

// The events whose art has no title picture of their own show none in the bar, rather than its placeholder.
// The slots that a screen holds are the screen's to fill: where no table fills them, as in the treasure house's ring,
// they show no item; opened on its own, a slot shows the sample's item.
TEST_F(MiniGames, HeldSlotsThatNoTableFillsShowNoItem) {
  const scene::Node* count = preview.open("TREASUREHOUSE").at("panel/pos1").search("itemNum");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->as<scene::TextNode>()->text, "");
  EXPECT_NE(test::textAt(preview.open("ui/common/Icon"), "itemNum"), "");
}

TEST_F(MiniGames, EventsWithNoTitleArtOfTheirOwnShowNoPlaceholderTitle) {
  for (const char* key : {"CAOCHUANJIEJIANMAINPANEL", "TREASUREHOUSE", "DEADTREASURE", "KINGDOMFORTRESS",
                          "LIMITACTIVITY", "HEFU", "SANGUOSHAMAIN", "RANKACTIVITY"}) {
    scene::Node& screen = preview.open(key);
    EXPECT_FALSE(screen.at("node_top/bg_top/Image_name_bg/Image_name").visible) << key;
    EXPECT_TRUE(screen.at("node_top/bg_top/Image_name_bg").visible) << key;
    preview.close(screen);
  }
}

// The range's help mark opens the contest's rules in the general dialog, with one button, which closes it.
TEST_F(MiniGames, TheArcheryHelpMarkOpensTheRules) {
  preview.open("SHEJIAN");
  tap("LeftNode/wenhao");
  ASSERT_EQ(screen(), "ui/common/MessageBox");
  EXPECT_NE(test::textAt(top(), "panel/Desc").find("10"), std::string::npos);
  EXPECT_FALSE(top().at("panel/Button_2").visible);
  tap("panel/Button_1");
  EXPECT_EQ(screen(), "ui/shebajingsai/SheJian");
}

TEST_F(MiniGames, TheButtonsLeadToTheirScreens) {
  const std::string panel = "ui/caochuanjiejian/CaoChuanJieJianMainPanel";
  test::play(*this,
             {
                 {panel, {"Button_store"}, "ui/caochuanjiejian/CaoChuanJieJianShop", "panel/myNum", "120"},
                 // Three days and seven and a half hours are left; a begun hour does not count.
                 {panel, {}, "", "txt_leftTime", "3일 7시간"},
                 {panel, {"Button_store"}, "ui/caochuanjiejian/CaoChuanJieJianShop", "panel/time", "3일 7시간"},
                 {panel, {"Button_reword"}, "ui/caochuanjiejian/CaoChuanJieJianRank"},
                 {"CAOCHUANJIEJIANSHOP", {}, "", "panel/myNum", "120"},
                 {panel, {"Button_help"}, "ui/caochuanjiejian/CaoChuanJieJianHelp"},
                 {"TREASUREHOUSE", {"panel/Button_10"}, "ui/activity/TreasureHouseReward"},
                 // The first count reward, at one explore, is within the sample's twenty.
                 {"TREASUREHOUSE", {}, "", "panel/tip", {}, true},
                 {"SHEJIANRANK", {}, "", "panel/RightNode/node3/Text_14", "60"},
                 {"ui/nvwangbaoku/NvWangBaoKuLuShuiNode", {}, "", "Text_1", "매개 관문 클리어 시 이슬 2개 획득합니다"},
                 // The treasury's online track counts the day's 35 minutes, in its steps' clock form.
                 {"ui/nvwangbaoku/NvWangBaokuZhiShu", {}, "", "Node_1/online/zaixian", "오늘 접속 00:35:00"},
                 // The range and its ranking give one standing.
                 {"SHEJIAN", {}, "", "LeftNode/Text_Score", "현재 총 득점:50"},
                 {"SHEJIAN", {}, "", "LeftNode/Text_Rank", "현재 순위:5"},
                 {"SHEJIAN", {}, "", "LeftNode/Image_Arrow6", {}, false},
                 {"SHEJIAN", {"LeftNode/Button_1"}, "ui/shebajingsai/SheJianRank", "panel/time", "100"},
                 // The effects mark the stage that the run stands at.
                 {"QIJINQICHUCHALLENGE", {}, "", "panel/Node_City1/BaseSprite_100099", {}, true},
                 {"QIJINQICHUCHALLENGE", {}, "", "panel/Node_City2/BaseSprite_100098", {}, false},
                 // The ranking's own line gives the best round that the main panel shows.
                 {"CAOCHUANJIEJIANRANK", {}, "", "panel/score", "64"},
                 {"CAOCHUANJIEJIANRANK", {}, "", "panel/condition1", {}, true},
                 // Opened with no round just ended, the result shows no catch, the flowers held and the best round.
                 {"CAOCHUANRESULT", {}, "", "panel/Text_getnum", "0"},
                 {"CAOCHUANRESULT", {}, "", "panel/Text_havenum", "120"},
                 {"CAOCHUANRESULT", {}, "", "panel/Text_macnum", "64"},
                 // What a hunt, a smash, a gate's clear or sweep and the dew pay is the server's or no table's: they
                 // open no reward, and a direct claim of an egg only asks.
                 {"ui/activity/DeadTreasure", {"panel/Btn_getTreasure"}, "ui/activity/DeadTreasure"},
                 {"ui/activity/DeadTreasure", {}, "", "panel/Node_Cells/cell7/Image_multiple", {}, false},
                 {"ui/activity/ZaJinDan", {}, "", "Text_number", "3"},
                 {"ui/activity/ZaJinDan", {"Button_jindan_1"}, "", "Text_number", "2"},
                 {"ui/activity/ZaJinDan", {"Button_lingqu_2"}, "ui/common/MessageBox"},
                 {"KINGDOMFORTRESS", {"panel/btn_Fight"}, "ui/activity/KingdomFortress"},
                 {"KINGDOMFORTRESS", {"panel/btn_saodang"}, "ui/activity/KingdomFortress"},
                 // The gates' table has no rows: no gate has a known description or reward to show.
                 {"KINGDOMFORTRESS", {}, "", "panel/Layout/firstNode/txt_des", ""},
                 {"KINGDOMFORTRESS", {}, "", "panel/icon1", {}, false},
                 {"KINGDOMFORTRESS", {}, "", "panel/icon1_first", {}, false},
                 {"ui/nvwangbaoku/NvWangBaoKuLuShuiNode", {"Button_1"}, "ui/nvwangbaoku/NvWangBaoKuLuShuiNode"},
             });
}

// The arrows move between the current gate and the broken one before it, whose stamp shows; past the current gate none
// is open, so the arrow that would lead there stands disabled. The gate on view stays when the screen fills again.
TEST_F(MiniGames, TheFortressArrowsMoveBetweenTheGatesThatAreOpen) {
  scene::Node* fortress = &preview.open("KINGDOMFORTRESS");
  const auto onView = [&] {
    return std::tuple{fortress->at("panel/Layout/firstNode/Image_yijipo").visible,
                      fortress->at<scene::ButtonNode>("panel/Button_Left").enabled,
                      fortress->at<scene::ButtonNode>("panel/Button_Right").enabled};
  };
  EXPECT_EQ(onView(), std::tuple(false, true, false));
  tap("panel/Button_Left");
  EXPECT_EQ(onView(), std::tuple(true, false, true));
  preview.follow();
  fortress = &top();
  EXPECT_EQ(onView(), std::tuple(true, false, true));
  tap("panel/Button_Right");
  EXPECT_EQ(onView(), std::tuple(false, true, false));
}

// The dots under the gate's name are the pager of the gates on the pages: the broken gate's and the current one's,
// centred under the name, the gate on view's lit. At the beginning, with no gate broken, the current gate is the only
// one: a single dot, no stamp, and neither arrow leads anywhere.
TEST(KingdomFortress, TheDotsStandForTheGatesOnThePagesAndFollowTheArrows) {
  const auto dots = [](scene::Node& fortress) {
    std::string shown;
    for (int n = 1; n <= 12; ++n) {
      const scene::Node& dot = fortress.at("Image_title_bg/p" + std::to_string(n));
      shown += !dot.visible ? '-' : dot.opacity == 255 ? '*' : 'o';
    }
    return shown;
  };
  test::Player player;
  scene::Node* fortress = &player.preview.open("KINGDOMFORTRESS");
  EXPECT_EQ(dots(*fortress), "o*----------");
  const double name = fortress->at("Image_title_bg/Text_gateName").position.x;
  EXPECT_DOUBLE_EQ(fortress->at("Image_title_bg/p1").position.x + fortress->at("Image_title_bg/p2").position.x,
                   2 * name);
  player.tap(fortress->at("panel/Button_Left"));
  EXPECT_EQ(dots(*fortress), "*o----------");
  player.preview.follow();
  fortress = &player.top();
  EXPECT_EQ(dots(*fortress), "*o----------");

  test::Player beginning{test::State::beginning};
  scene::Node& first = beginning.preview.open("KINGDOMFORTRESS");
  EXPECT_EQ(dots(first), "*-----------");
  EXPECT_DOUBLE_EQ(first.at("Image_title_bg/p1").position.x, name);
  EXPECT_FALSE(first.at("panel/Layout/firstNode/Image_yijipo").visible);
  EXPECT_FALSE(first.at<scene::ButtonNode>("panel/Button_Left").enabled);
  EXPECT_FALSE(first.at<scene::ButtonNode>("panel/Button_Right").enabled);
}

// A direct claim asks first: "취소" claims nothing, "확인" spends that egg's claim for good, greying its button, which
// then asks no more. The other eggs keep theirs, and the claim holds when the popup opens again, until the reset.
TEST_F(MiniGames, AGoldenEggIsClaimedDirectlyOnceAfterTheConfirmation) {
  scene::Node* popup = &preview.open("ui/activity/ZaJinDan");
  const auto claimable = [&](int egg) {
    return popup->at<scene::ButtonNode>("Button_lingqu_" + std::to_string(egg)).enabled;
  };
  for (const auto& [answer, claimed] : {std::pair{"panel/Button_1", false}, std::pair{"panel/Button_2", true}}) {
    tap("Button_lingqu_2");
    ASSERT_EQ(screen(), "ui/common/MessageBox");
    tap(answer);
    ASSERT_EQ(screen(), "ui/activity/ZaJinDan");
    popup = &top();
    EXPECT_EQ(claimable(2), !claimed) << answer;
  }
  EXPECT_EQ(preview.sample().goldenEggsClaimed, (std::set<int>{2}));
  EXPECT_EQ(preview.sample().hammersLeft, 3);
  tap("Button_lingqu_2");
  EXPECT_EQ(screen(), "ui/activity/ZaJinDan");
  preview.close(*popup);
  popup = &preview.open("ui/activity/ZaJinDan");
  EXPECT_EQ(std::tuple(claimable(1), claimable(2), claimable(3)), std::tuple(true, false, true));

  // The reset renews the spent claim for free, and the egg asks again.
  tap("Button_14");
  popup = &top();
  EXPECT_EQ(std::tuple(claimable(1), claimable(2), claimable(3)), std::tuple(true, true, true));
  EXPECT_TRUE(preview.sample().goldenEggsClaimed.empty());
  EXPECT_EQ(preview.sample().hammersLeft, 3);
  tap("Button_lingqu_2");
  EXPECT_EQ(screen(), "ui/common/MessageBox");
}

// A smash takes a hammer and breaks the eggs from the left: the third waits for the second, the sample's three hammers
// break the three, and with none left a smash after the reset says so. A smashed egg greys, and so does its claim.
TEST_F(MiniGames, GoldenEggsAreSmashedInOrderWithAHammerEach) {
  const auto toast = [this] { return test::textAt(*preview.findOpen("ui/common/FloatMessage"), "TxtMsg"); };
  const auto button = [this](const std::string& path) {
    return preview.findOpen("ui/activity/ZaJinDan")->at<scene::ButtonNode>(path).enabled;
  };
  scene::Node& popup = preview.open("ui/activity/ZaJinDan");
  EXPECT_EQ(test::textAt(popup, "Text_number"), "3");
  tap(popup.at("Button_jindan_3"));
  EXPECT_EQ(toast(), "황금알은 순서대로 부숴야 합니다");
  EXPECT_EQ(preview.sample().hammersLeft, 3);
  tap(preview.findOpen("ui/activity/ZaJinDan")->at("Button_jindan_1"));
  EXPECT_EQ(preview.sample().hammersLeft, 2);
  EXPECT_EQ(test::textAt(*preview.findOpen("ui/activity/ZaJinDan"), "Text_number"), "2");
  EXPECT_FALSE(button("Button_jindan_1"));
  EXPECT_FALSE(button("Button_lingqu_1"));
  EXPECT_TRUE(button("Button_jindan_2"));
  tap(preview.findOpen("ui/activity/ZaJinDan")->at("Button_jindan_2"));
  tap(preview.findOpen("ui/activity/ZaJinDan")->at("Button_jindan_3"));
  EXPECT_EQ(preview.sample().goldenEggsSmashed, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(preview.sample().hammersLeft, 0);
  tap(preview.findOpen("ui/activity/ZaJinDan")->at("Button_14"));
  EXPECT_TRUE(button("Button_jindan_1"));
  tap(preview.findOpen("ui/activity/ZaJinDan")->at("Button_jindan_1"));
  EXPECT_EQ(toast(), "남은 망치가 없습니다");
  EXPECT_TRUE(preview.sample().goldenEggsSmashed.empty());
}

// An egg claimed directly counts as passed: the next one may be smashed.
TEST_F(MiniGames, AGoldenEggClaimedLetsTheNextBeSmashed) {
  preview.sample().goldenEggsClaimed = {1};
  tap(preview.open("ui/activity/ZaJinDan").at("Button_jindan_2"));
  EXPECT_EQ(preview.sample().goldenEggsSmashed, (std::set<int>{2}));
  EXPECT_FALSE(preview.findOpen("ui/activity/ZaJinDan")->at<scene::ButtonNode>("Button_jindan_1").enabled);
}

// The player holds 120 flowers, has caught 64 at best and has three tries; a round catches 26 and ends when its 30
// seconds are up. With no try left, a tap starts no round and the dialog names the price of one more.
TEST_F(MiniGames, ARoundTakesATryAndCountsItsCatchUntilNoneIsLeft) {
  scene::Node& panel = preview.open("ui/caochuanjiejian/CaoChuanJieJianMainPanel");
  const auto text = [&](const std::string& path) { return test::textAt(top(), path); };
  for (const auto& [tries, held, best] :
       {std::tuple{"2", "120", "64"}, std::tuple{"1", "146", "64"}, std::tuple{"0", "172", "64"}}) {
    tap("Image_59");
    EXPECT_TRUE(panel.at("Node_jifen/txt_countDown").visible);
    EXPECT_FALSE(panel.at("Node_jifen/txt_maxNum").visible);
    EXPECT_EQ(text("txt_leftCount"), tries);
    // The ready art is no control, and the round runs for its half minute, its catch rising as the kinds land.
    tap("Image_294");
    EXPECT_EQ(text("Node_jifen/txt_count"), "0");
    preview.advance(13);
    EXPECT_EQ(text("Node_jifen/txt_count"), "20");
    preview.advance(12);
    EXPECT_EQ(text("Node_jifen/txt_count"), "26");
    preview.advance(4);
    ASSERT_EQ(screen(), "ui/caochuanjiejian/CaoChuanJieJianMainPanel");
    preview.advance(2);
    ASSERT_EQ(screen(), "ui/caochuanjiejian/CaochuanResult");
    EXPECT_EQ(text("panel/Text_getnum"), "26");
    EXPECT_EQ(text("panel/Text_havenum"), held);
    EXPECT_EQ(text("panel/Text_macnum"), best);
    tap("panel/Button_1");
    EXPECT_FALSE(panel.at("Node_jifen/txt_countDown").visible);
  }
  EXPECT_EQ(text("Node_jifen/txt_haveNum"), "198");

  tap("Image_59");
  ASSERT_EQ(screen(), "ui/common/MessageBox");
  EXPECT_EQ(text("panel/Desc"), "금일 남은 꽃 담기 횟구가 부족합니다. 50 금화를 소모하여 1회 획득할 수 있습니다.");
  preview.close(top());
  EXPECT_FALSE(panel.at("Node_jifen/txt_countDown").visible);
  EXPECT_EQ(test::textAt(panel, "txt_leftCount"), "0");

  preview.close(panel);
  EXPECT_EQ(test::textAt(preview.open("ui/caochuanjiejian/CaoChuanJieJianMainPanel"), "Node_jifen/txt_haveNum"), "198");
}

// A tap on the play field away from its prompt starts a round, as one on the prompt does. While the round runs, a
// slide across the field steers the ship as far as the finger goes, no further than keeps it whole on the screen, and
// a tap starts no other round; before a round a slide leaves it where it stands, and after one it stays where it was
// steered.
TEST_F(MiniGames, ATapOnTheFieldStartsARoundAndASlideSteersTheShip) {
  scene::Node& panel = preview.open("ui/caochuanjiejian/CaoChuanJieJianMainPanel");
  preview.settle();
  const auto shipAt = [&] { return panel.at("Image_ship").position.x; };
  const auto slide = [&](double from, double to) {
    preview.press({from, 300});
    preview.move({(from + to) / 2, 300});
    preview.move({to, 300});
    preview.release({to, 300});
  };
  const double start = shipAt();
  slide(800, 500);
  EXPECT_EQ(shipAt(), start);
  EXPECT_FALSE(panel.at("Node_jifen/txt_countDown").visible);

  tapAt({250, 450});
  EXPECT_TRUE(panel.at("Node_jifen/txt_countDown").visible);
  EXPECT_EQ(test::textAt(panel, "txt_leftCount"), "2");
  slide(800, 500);
  EXPECT_EQ(shipAt(), start - 300);
  tapAt({250, 450});
  EXPECT_EQ(test::textAt(panel, "txt_leftCount"), "2");
  slide(100, 1300);
  EXPECT_EQ(shipAt(), scene::kDesignSize.width - 201);
  slide(1300, 0);
  slide(1300, 0);
  EXPECT_EQ(shipAt(), 201);
  slide(300, 500);
  preview.advance(31);
  ASSERT_EQ(screen(), "ui/caochuanjiejian/CaochuanResult");
  tap("panel/Button_1");
  EXPECT_EQ(shipAt(), 401);
  slide(800, 500);
  EXPECT_EQ(shipAt(), 401);
}

// The dice board's points shop stands on the flower shop's frame: its points follow their shorter label as the flowers
// follow theirs, with no room left over between them.
TEST_F(MiniGames, TheDiceShopsPointsFollowTheirLabel) {
  const auto gapIn = [this](scene::Node& shop) {
    const auto& label = shop.at<scene::TextNode>("panel/Text_1");
    const auto& held = shop.at<scene::TextNode>("panel/myNum");
    const scene::Rect after = label.bounds(preview.canvas());
    return held.bounds(preview.canvas()).x - after.right();
  };
  const double flowers = gapIn(preview.open("CAOCHUANJIEJIANSHOP"));
  preview.close(top());
  preview.open("DEADTREASURE");
  tap("panel/Btn_shop");
  ASSERT_EQ(screen(), "ui/caochuanjiejian/CaoChuanJieJianShop");
  EXPECT_EQ(test::textAt(top(), "panel/Text_1"), "포인트:");
  EXPECT_NEAR(gapIn(top()), flowers, 0.5);
  EXPECT_GE(flowers, 0);
  EXPECT_LE(flowers, 12);
}

// The round's clock counts the seconds left down from "30", under the ready count of its first three seconds.
TEST_F(MiniGames, TheRoundsClockCountsDownTheSecondsLeft) {
  scene::Node& panel = preview.open("ui/caochuanjiejian/CaoChuanJieJianMainPanel");
  tap("Image_59");
  for (const auto& [after, clock, ready] :
       {std::tuple{0.0, "30", "3"}, std::tuple{1.5, "29", "2"}, std::tuple{1.0, "28", "1"}, std::tuple{1.0, "27", ""},
        std::tuple{16.0, "11", ""}, std::tuple{10.0, "1", ""}}) {
    preview.advance(after);
    EXPECT_EQ(test::textAt(panel, "Node_jifen/txt_countDown"), clock) << "after " << after;
    EXPECT_EQ(test::textAt(panel, "txt_counting"), ready) << "at " << clock;
    EXPECT_EQ(panel.at("Image_294").visible, *ready != '\0') << "at " << clock;
  }
  preview.advance(1);
  ASSERT_EQ(screen(), "ui/caochuanjiejian/CaochuanResult");
  tap("panel/Button_1");
  // The next round's clock starts from the whole half minute again.
  tap("Image_59");
  EXPECT_EQ(test::textAt(panel, "Node_jifen/txt_countDown"), "30");
}

// The dice board's cells show what the board in force pays and its double mark where it multiplies; its shop lists
// the goods of its table at their prices in points, and an exchange spends the points and gives the goods while the
// points and the goods' limit allow.
TEST(DiceBoard, TheCellsAndTheShopFollowTheirTables) {
  test::TempFolder folder;
  folder.copyShippedData();
  folder.write("Config_qDeadTreasury.json",
               "[\n"
               R"({"id": 1, "reward": "3_30000_2", "multiple": 2},)"
               "\n"
               R"({"id": 5, "reward": "2_1_1000", "multiple": 1})"
               "\n"
               "]\n");
  folder.write("Config_qDTStore.json",
               "[\n"
               R"({"id": 1, "item": "3_30000_1", "price": 100, "limit": 2},)"
               "\n"
               R"({"id": 2, "item": "1_1_50", "price": 1000, "limit": 0})"
               "\n"
               "]\n");
  data::Tables tables(folder.path());
  data::startUp(tables);
  test::Player player(tables);
  Preview& preview = player.preview;
  scene::Node& board = preview.open("DEADTREASURE");
  const auto cell = [&](int n) -> scene::Node& { return board.at("panel/Node_Cells/cell" + std::to_string(n)); };
  EXPECT_TRUE(cell(1).at("Image_multiple").visible);
  EXPECT_EQ(test::textAt(cell(1), "itemIcon/itemNum"), "2");
  EXPECT_TRUE(cell(5).at("itemIcon").visible);
  EXPECT_FALSE(cell(5).at("Image_multiple").visible);
  EXPECT_FALSE(cell(2).at("itemIcon").visible);
  EXPECT_FALSE(cell(2).at("Image_multiple").visible);
  EXPECT_EQ(test::textAt(board, "panel/jifen"), "500");

  player.tap("panel/Btn_shop");
  ASSERT_EQ(player.screen(), "ui/caochuanjiejian/CaoChuanJieJianShop");
  scene::Node& shop = player.top();
  EXPECT_EQ(test::textAt(shop, "panel/Text_1"), "포인트:");
  EXPECT_EQ(test::textAt(shop, "panel/myNum"), "500");
  const auto rowsNow = [&] {
    std::vector<scene::Node*> rows;
    for (const auto& line : shop.at("panel/ListView").children()) {
      for (const auto& row : line->children()) rows.push_back(row.get());
    }
    return rows;
  };
  ASSERT_EQ(rowsNow().size(), 2U);
  EXPECT_EQ(test::textAt(*rowsNow()[0], "jifen"), "100");
  EXPECT_EQ(test::textAt(*rowsNow()[1], "num"), "50");
  EXPECT_FALSE(rowsNow()[1]->at<scene::ButtonNode>("Button_1").enabled);
  const long long held = preview.sample().items[30000];
  for (int exchange = 0; exchange < 3; ++exchange) {
    player.tap(rowsNow()[0]->at("Button_1"));
    while (preview.openLayouts().back() != "ui/caochuanjiejian/CaoChuanJieJianShop") preview.close(player.top());
  }
  EXPECT_EQ(preview.sample().items[30000], held + 2);
  EXPECT_EQ(preview.sample().diceBoard.points, 300);
  EXPECT_EQ(test::textAt(shop, "panel/myNum"), "300");
  EXPECT_FALSE(rowsNow()[0]->at<scene::ButtonNode>("Button_1").enabled);
  EXPECT_EQ(test::textAt(board, "panel/jifen"), "300");
}

// The info icon explains the board from its tables: the steps that its roll rows give and the multiples of its cells;
// a board with neither says nothing of them.
TEST(DiceBoard, TheInfoIconExplainsTheBoardFromItsTables) {
  test::TempFolder folder;
  folder.copyShippedData();
  folder.write("Config_qDeadTreasury.json",
               "[\n"
               R"({"id": 1, "reward": "3_30000_2", "multiple": 3},)"
               "\n"
               R"({"id": 2, "reward": "3_30000_2", "multiple": 2},)"
               "\n"
               R"({"id": 3, "reward": "2_1_1000", "multiple": 1})"
               "\n"
               "]\n");
  folder.write("Config_qDTWeight.json",
               "[\n"
               R"({"id": 1, "kind": 1, "value": 2, "weight": 50},)"
               "\n"
               R"({"id": 2, "kind": 1, "value": 6, "weight": 10},)"
               "\n"
               R"({"id": 3, "kind": 2, "value": 9, "weight": 30})"
               "\n"
               "]\n");
  data::Tables tables(folder.path());
  data::startUp(tables);
  test::Player player(tables);
  player.preview.open("DEADTREASURE");
  player.tap("panel/Image_intro");
  ASSERT_EQ(player.screen(), "ui/common/ShowInfo");
  const std::string rules = test::textAt(player.top(), "bg/(placed)/Node/Text_2");
  EXPECT_THAT(rules, testing::HasSubstr("주사위는 2~6칸을 나아갑니다."));
  EXPECT_THAT(rules, testing::HasSubstr("배수 표시가 있는 칸은 보상을 2배, 3배로 지급합니다."));
  EXPECT_THAT(rules, testing::HasSubstr("10포인트"));

  test::Player shipped;
  shipped.preview.open("DEADTREASURE");
  shipped.tap("panel/Image_intro");
  ASSERT_EQ(shipped.screen(), "ui/common/ShowInfo");
  const std::string bare = test::textAt(shipped.top(), "bg/(placed)/Node/Text_2");
  EXPECT_THAT(bare, testing::Not(testing::HasSubstr("주사위는")));
  EXPECT_THAT(bare, testing::Not(testing::HasSubstr("배수")));
}

std::vector<scene::Node*> rowsIn(scene::Node& holder) {
  std::vector<scene::Node*> rows;
  for (const auto& block : holder.children()) {
    for (const auto& row : block->children()) rows.push_back(row.get());
  }
  return rows;
}

// The flower shop's offers are the rows of its exchange table, which has none; an exchange of the treasury opens no
// reward, as what it pays is the server's.
TEST_F(MiniGames, AnExchangeTakesItsPriceFromWhatIsHeldAndStopsWhenThatFallsShort) {
  preview.open("ui/caochuanjiejian/CaoChuanJieJianMainPanel");
  tap("Button_store");
  EXPECT_TRUE(rowsIn(top().at("panel/ListView")).empty());

  // Every row of the treasury draws on the same stock of ten of each material, and one exchange costs ten of each.
  scene::Node& treasury = preview.open("ui/nvwangbaoku/NvWangBaoKu");
  tap("panel/Node_Left/Button_2");
  // An exchange fills the treasury again: its rows are looked up afresh after it.
  const auto exchanges = [&] { return rowsIn(treasury.at("panel/Node_Right/bg")); };
  ASSERT_EQ(exchanges().size(), 3U);
  const auto offered = [](scene::Node& row) { return row.at<scene::ButtonNode>("Button_1").enabled; };
  for (scene::Node* row : exchanges()) EXPECT_TRUE(offered(*row));
  tap(exchanges()[1]->at("Button_1"));
  EXPECT_EQ(screen(), "ui/nvwangbaoku/NvWangBaoKu");
  preview.advance(0);
  // What is left covers no exchange: every row greys its button and shows its short amounts in red.
  for (scene::Node* row : exchanges()) {
    EXPECT_EQ(test::textAt(*row, "Text_huafei"), "0");
    EXPECT_FALSE(offered(*row));
    EXPECT_EQ(row->at<scene::ButtonNode>("Button_1").colour, (scene::Colour{128, 128, 128}));
    EXPECT_EQ(row->at<scene::TextNode>("Text_huafei").colour, (scene::Colour{255, 60, 60}));
  }
  tap(exchanges()[0]->at("Button_1"));
  EXPECT_EQ(screen(), "ui/nvwangbaoku/NvWangBaoKu");
  // The materials page's top bar shows what is left.
  tap("panel/Node_Left/Button_1");
  EXPECT_EQ(test::textAt(treasury, "panel/Node_Right/(placed)/Node/Node_Top/Text_huafei"), "0");
}

// The tab on show is disabled, so it shows its disabled frame and a second tap on it leaves its page, and the page's
// own tab, as they are.
TEST_F(MiniGames, TheTreasuryTabOnShowTakesNoPress) {
  const std::string page = "panel/Node_Right/(placed)/Node/";
  test::play(*this, {{"ui/nvwangbaoku/NvWangBaoKu",
                      {page + "Node_Top/Button_2", "panel/Node_Left/Button_1"},
                      "",
                      page + "Node_2",
                      {},
                      true}});
  const auto faces = [this] {
    return top().at<scene::ButtonNode>("panel/Node_Left/Button_1").face().name + " " +
           top().at<scene::ButtonNode>("panel/Node_Left/Button_2").face().name;
  };
  EXPECT_EQ(faces(), "nvwangbaoku_button011.png nvwangbaoku_button02.png");
  tap("panel/Node_Left/Button_2");
  EXPECT_EQ(faces(), "nvwangbaoku_button01.png nvwangbaoku_button022.png");
}

// The dew row holds three stages' dew at two a stage. Its claim adds the six to the dew held, which the top bar shows,
// and leaves the row empty and its claim grey, so that a second claim adds nothing. The treasury's entry in the
// activity centre marks the dew while it waits.
TEST_F(MiniGames, TheDewRowPaysItsDewIntoTheStockOnce) {
  const auto entryMarked = [this] {
    return preview.open("ACTIVITYUI").at("Image_172/column/NVWANGBAOKU/tishi").visible;
  };
  EXPECT_TRUE(entryMarked());
  preview.close(top());
  scene::Node& page = preview.open("ui/nvwangbaoku/NvWangBaokuZhiShu");
  EXPECT_EQ(test::textAt(page, "Node_Top/Text_shuidi"), "10");
  tap("Node_Top/Button_2");
  scene::Node& row = *rowsIn(page.at("Node_2/ListView")).front();
  EXPECT_EQ(test::textAt(row, "Text_3"), "x6");
  EXPECT_EQ(test::textAt(row, "Text_2"), "수령 대기 관문: 3개");
  EXPECT_TRUE(row.at<scene::ButtonNode>("Button_1").enabled);
  for (int claim = 0; claim < 2; ++claim) {
    tap(row.at("Button_1"));
    EXPECT_EQ(test::textAt(page, "Node_Top/Text_shuidi"), "16");
    EXPECT_EQ(test::textAt(row, "Text_3"), "x0");
    EXPECT_EQ(test::textAt(row, "Text_2"), "수령 대기 관문: 0개");
    // With none left waiting, the claim greys.
    EXPECT_FALSE(row.at<scene::ButtonNode>("Button_1").enabled);
  }
  EXPECT_FALSE(entryMarked());
}

// On login day 3 with 35 minutes online, the third day and the 60-minute step are lit; the first two steps of each
// track are claimed, the third waits, and the steps ahead show no claim word. A tap on a waiting step's slot pays its
// seeds once; a step ahead pays nothing.
TEST_F(MiniGames, TheTreasurysSeedStepsFollowTheLoginDaysAndTheTimeOnline) {
  scene::Node& page = preview.open("ui/nvwangbaoku/NvWangBaokuZhiShu");
  const auto look = [&](const std::string& step) {
    const scene::Node& state = page.at(step + "/state");
    const std::string word = !state.visible ? "none" : state.colour == scene::Colour{} ? "claim" : "claimed";
    return word + (page.at(step + "/current").visible ? " lit" : "");
  };
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Node_1/sign/Day1", "claimed"},    {"Node_1/sign/Day2", "claimed"},       {"Node_1/sign/Day3", "claim lit"},
      {"Node_1/sign/Day4", "none"},       {"Node_1/sign/Day8", "none"},          {"Node_1/online/Online1", "claimed"},
      {"Node_1/online/Online3", "claim"}, {"Node_1/online/Online4", "none lit"}, {"Node_1/online/Online5", "none"},
  };
  for (const auto& [step, shows] : expected) EXPECT_EQ(look(step), shows) << step;
  EXPECT_EQ(test::textAt(page, "Node_Top/Text_shuzhong"), "10");
  for (int tapped = 0; tapped < 2; ++tapped) {
    tap(page.at("Node_1/sign/Day3/icon/bg"));
    EXPECT_EQ(test::textAt(page, "Node_Top/Text_shuzhong"), "20");
    EXPECT_EQ(look("Node_1/sign/Day3"), "claimed lit");
  }
  tap(page.at("Node_1/online/Online3/icon/bg"));
  EXPECT_EQ(test::textAt(page, "Node_Top/Text_shuzhong"), "25");
  tap(page.at("Node_1/sign/Day4/icon/bg"));
  tap(page.at("Node_1/online/Online4/icon/bg"));
  EXPECT_EQ(test::textAt(page, "Node_Top/Text_shuzhong"), "25");
}

// At the beginning the first login day is lit and waits, and the first online step is being counted; at the end every
// step is claimed and none is lit.
TEST(TreasuryEdges, TheSeedStepsStandAtEachEdge) {
  test::Player first(test::State::beginning);
  scene::Node& opening = first.preview.open("ui/nvwangbaoku/NvWangBaokuZhiShu");
  EXPECT_TRUE(opening.at("Node_1/sign/Day1/current").visible);
  EXPECT_TRUE(opening.at("Node_1/sign/Day1/state").visible);
  EXPECT_FALSE(opening.at("Node_1/sign/Day2/state").visible);
  EXPECT_TRUE(opening.at("Node_1/online/Online1/current").visible);
  EXPECT_FALSE(opening.at("Node_1/online/Online1/state").visible);
  test::Player last(test::State::end);
  scene::Node& closing = last.preview.open("ui/nvwangbaoku/NvWangBaokuZhiShu");
  for (const std::string step : {"sign/Day1", "sign/Day8", "online/Online1", "online/Online5"}) {
    EXPECT_TRUE(closing.at("Node_1/" + step + "/state").visible) << step;
    EXPECT_NE(closing.at("Node_1/" + step + "/state").colour, scene::Colour{}) << step;
  }
  EXPECT_TRUE(closing.at("Node_1/sign/Day8/current").visible);
  EXPECT_FALSE(closing.at("Node_1/online/Online5/current").visible);
}

// A count reward's row opened by itself is the popup's first step, with its claim, which pays once.
TEST_F(MiniGames, ACountRewardsRowAloneIsTheFirstStep) {
  scene::Node& popup = preview.open("TREASUREHOUSEREWARD");
  const std::string looks = test::looksOf(*rowsIn(popup.at("panel/Image_1224/list")).front());
  preview.close(popup);
  scene::Node& row = preview.open("ui/activity/TreasureHouseNode");
  EXPECT_EQ(test::looksOf(row), looks);
  ASSERT_TRUE(row.at<scene::ButtonNode>("Button_1").enabled);
  tap(row.at("Button_1"));
  ASSERT_EQ(screen(), "ui/common/AcquireItems");
  preview.close(top());
  EXPECT_FALSE(row.at<scene::ButtonNode>("Button_1").enabled);
}

// The period has twenty explores, so the first three of the eleven count rewards can be claimed: each pays its own
// reward once. Ten more explores reach the fourth.
TEST_F(MiniGames, CountRewardsFollowTheirTableAndAreClaimedOnce) {
  scene::Node* rewards = &preview.open("TREASUREHOUSEREWARD");
  const auto listed = [&] { return rowsIn(rewards->at("panel/Image_1224/list")); };
  std::vector<std::pair<std::string, bool>> steps;
  for (scene::Node* row : listed()) {
    steps.emplace_back(test::textAt(*row, "info"), row->at<scene::ButtonNode>("Button_1").enabled);
  }
  ASSERT_EQ(steps.size(), 11U);
  EXPECT_EQ(steps[0], (std::pair<std::string, bool>("당기 탐색수 횟수가 1회 달성시 수령 가능", true)));
  EXPECT_EQ(steps[2], (std::pair<std::string, bool>("당기 탐색수 횟수가 20회 달성시 수령 가능", true)));
  EXPECT_EQ(steps[3], (std::pair<std::string, bool>("당기 탐색수 횟수가 40회 달성시 수령 가능", false)));
  EXPECT_EQ(steps[10].first, "당기 탐색수 횟수가 1000회 달성시 수령 가능");

  const data::GroupedCountStep* first = preview.tables().load(data::Config_AncTreaProReward).find(1);
  ASSERT_NE(first, nullptr);
  tap(listed()[0]->at("Button_1"));
  ASSERT_EQ(screen(), "ui/common/AcquireItems");
  EXPECT_EQ(top().at("panel/Image_Content/slots").search("itemNum")->as<scene::TextNode>()->text,
            std::to_string((*first->reward)[0].count));
  preview.close(top());
  EXPECT_FALSE(listed()[0]->at<scene::ButtonNode>("Button_1").enabled);
  preview.close(*rewards);

  scene::Node& house = preview.open("TREASUREHOUSE");
  EXPECT_TRUE(house.at("panel/tip").visible);
  // What the explores find is the server's: they open no reward.
  tap("panel/tenTime");
  EXPECT_EQ(screen(), "ui/activity/TreasureHouse");
  tap("panel/Button_10");
  rewards = &top();
  EXPECT_EQ(test::textAt(*rewards, "panel/times"), "30");
  EXPECT_FALSE(listed()[0]->at<scene::ButtonNode>("Button_1").enabled);
  EXPECT_TRUE(listed()[1]->at<scene::ButtonNode>("Button_1").enabled);
}

// Each explore shows its price under its button and pays it in gold: the tavern's gold draws' prices. With too little
// gold, as at the beginning, an explore is refused and counts nothing.
TEST(TreasureHouse, ExploresShowAndPayTheirPrices) {
  for (const test::State state : {test::State::sample, test::State::beginning}) {
    SCOPED_TRACE(test::nameOf(state));
    test::Player player(state);
    const data::GameData& constants = player.preview.tables().load(data::Config_GameData);
    scene::Node& house = player.preview.open("TREASUREHOUSE");
    EXPECT_EQ(test::textAt(house, "panel/one"), std::to_string(constants.oneTimesNeedGold));
    EXPECT_EQ(test::textAt(house, "panel/ten"), std::to_string(constants.tenTimesNeedGold));
    const std::int64_t gold = player.preview.sample().player.gold;
    const int explores = player.preview.sample().treasureHouse.explores;
    player.tap(house.at("panel/tenTime"));
    player.tap(house.at("panel/oneTime"));
    const bool affordable = gold >= constants.tenTimesNeedGold + constants.oneTimesNeedGold;
    EXPECT_EQ(player.preview.sample().player.gold,
              affordable ? gold - constants.tenTimesNeedGold - constants.oneTimesNeedGold : gold);
    EXPECT_EQ(player.preview.sample().treasureHouse.explores, affordable ? explores + 11 : explores);
  }
}

// The luck gauge fills a fiftieth with each explore of the period, at every state: empty at the beginning, two fifths
// at the sample's twenty explores, full at the end's thousand, which the fiftieth explore fills; the next explore
// begins it again.
TEST(TreasureHouse, TheLuckGaugeRisesWithTheExplores) {
  for (const auto& [state, before, after] :
       {std::tuple{test::State::beginning, 0, 0}, std::tuple{test::State::sample, 40, 62},
        std::tuple{test::State::end, 100, 22}}) {
    SCOPED_TRACE(test::nameOf(state));
    test::Player player(state);
    player.preview.sample().player.gold = 10000;
    scene::Node& house = player.preview.open("TREASUREHOUSE");
    const auto shows = [&](int luck) {
      EXPECT_EQ(test::textAt(house, "panel/percent"), std::to_string(luck) + "%");
      EXPECT_EQ(house.at<scene::ProgressBarNode>("panel/LoadingBar_1").percent, luck);
    };
    shows(before);
    if (state == test::State::beginning) player.preview.sample().player.gold = 0;
    player.tap(house.at("panel/tenTime"));
    player.tap(house.at("panel/oneTime"));
    shows(after);
  }
  EXPECT_EQ(data::treasureHouseLuck(49), 98);
  EXPECT_EQ(data::treasureHouseLuck(50), 100);
  EXPECT_EQ(data::treasureHouseLuck(51), 2);
  EXPECT_EQ(data::treasureHouseLuck(-3), 0);
}

// The skip switch keeps the player's choice: an explore, which fills the screen anew, leaves it as it was set.
TEST_F(MiniGames, TheTreasureHouseKeepsTheSkipChoice) {
  test::play(*this, {
                        {"TREASUREHOUSE", {}, "", "panel/Image_gou", {}, true},
                        {"TREASUREHOUSE", {"panel/Image_631", "panel/oneTime"}, "", "panel/Image_gou", {}, false},
                        {"TREASUREHOUSE", {}, "", "panel/Image_gou", {}, false},
                        {"TREASUREHOUSE", {"panel/Image_631", "panel/tenTime"}, "", "panel/Image_gou", {}, true},
                    });
}

// The right column lists under its caption what an explore of the row in force can find: nothing in the shipped drop
// groups, and so it says; in a copy whose groups hold things, each once, in the groups' order, scrolling past three
// lines. The ring stands on its picture, and the info mark explains the house, with its count rewards.
TEST(TreasureHouse, TheRightColumnListsTheFindsAndTheInfoMarkExplains) {
  {
    test::Player player;
    scene::Node& house = player.preview.open("TREASUREHOUSE");
    EXPECT_EQ(test::textAt(house, "panel/bg/caption"), "탐색 시 획득");
    EXPECT_EQ(test::textAt(house, "panel/bg/finds/none"), "내용 없음");
    EXPECT_TRUE(house.at<scene::ImageNode>("panel/Image_297").texture);
    player.tap(house.at("panel/Image_tishi"));
    scene::Node& window = player.top();
    ASSERT_EQ(player.screen(), "ui/common/ShowInfo");
    EXPECT_EQ(test::textAt(window, "bg/Text_1"), "보물 창고");
    EXPECT_NE(
        test::textAt(window, "bg/(placed)/Node/Text_2").find("1, 10, 20, 40, 70, 100, 150, 200, 300, 500, 1000회"),
        std::string::npos);
  }
  data::Tables tables{test::dataFolder()};
  data::startUp(tables);
  const data::TreasureHouseDraw& draw = *tables.load(data::Config_AncTrea).find(1);
  auto& drops = tables.edit(data::Config_Drop);
  const std::vector<std::pair<int, int>> put = {{draw.genDropId, 21001},
                                                {draw.oneDropId, 21002},
                                                {draw.genDropId, 21002},
                                                {draw.twoDropId, 21003},
                                                {draw.threeDropId, 21004}};
  int key = 9000;
  for (const auto& [group, item] : put) {
    drops.put(key, {key, group, 1, data::RewardType::Item, item, 2, 5, 100});
    ++key;
  }
  for (int item = 21005; item <= 21011; ++item, ++key) {
    drops.put(key, {key, draw.genDropId, 1, data::RewardType::Item, item, 1, 1, 100});
  }
  test::Player player{tables};
  scene::Node& house = player.preview.open("TREASUREHOUSE");
  scene::Node& list = house.at("panel/bg/finds");
  ASSERT_FALSE(list.children().empty());
  const auto& slots = list.children().back()->children();
  ASSERT_EQ(slots.size(), 11U);
  const std::vector<int> order = {21002, 21003, 21004, 21001, 21005, 21006, 21007, 21008, 21009, 21010, 21011};
  for (std::size_t index = 0; index < order.size(); ++index) {
    const data::Reward expected{data::RewardType::Item, order[index], index < 4 ? 2 : 1};
    EXPECT_EQ(slots[index]->at<scene::ImageNode>("icon").texture.name, app::lookOfReward(tables, expected).picture)
        << index;
    EXPECT_EQ(test::textAt(*slots[index], "itemNum"), std::to_string(expected.count)) << index;
  }
  const auto* scroller = dynamic_cast<const scene::Scroller*>(&list);
  ASSERT_NE(scroller, nullptr);
  EXPECT_GT(scroller->range(), 0);
}

// The treasury's closing time is the sample schedule's, in the form of the template's; the rules show each flower kind
// in the picture that the round's falling kinds wear, in the order of the rules.
TEST_F(MiniGames, TheTreasuryStatesItsClosingAndTheFlowerKindsTheirPictures) {
  test::play(*this, {{"NVWANGBAOKU", {}, "", "panel/Text_16", "교환 종료: 3월 24일 21시 30분"}});
  preview.sample().schedule.treasuryClosing =
      std::chrono::local_days{std::chrono::year(2019) / 4 / 2} + std::chrono::hours(8);
  test::play(*this, {{"NVWANGBAOKU", {}, "", "panel/Text_16", "교환 종료: 4월 2일 8시 0분"}});
  scene::Node& help = preview.open("CAOCHUANJIEJIANHELP");
  const std::pair<const char*, data::CatchKind> kinds[] = {{"panel/Image_6", data::CatchKind::RedRose},
                                                           {"panel/Image_7", data::CatchKind::PinkRose},
                                                           {"panel/Image_8", data::CatchKind::Leaf}};
  std::set<std::string> pictures;
  for (const auto& [node, kind] : kinds) {
    const auto& picture = help.at<scene::ImageNode>(node);
    EXPECT_EQ(picture.texture.name, data::catchKindPicture(kind)) << node;
    EXPECT_FALSE(picture.texture.name.empty()) << node;
    pictures.insert(picture.texture.name);
  }
  EXPECT_EQ(pictures.size(), 3U);
}

// Five of the ten arrows are left. A shot spends one, from the quiver and the count, and shows its hit board, which
// the next tap clears; once none is left a tap shoots no more.
TEST_F(MiniGames, AnArcheryShotSpendsAnArrowUntilNoneIsLeft) {
  scene::Node& range = preview.open("SHEJIAN");
  const auto standing = [&] {
    int arrows = 0;
    for (int n = 1; n <= 10; ++n) arrows += range.at("LeftNode/Image_Arrow" + std::to_string(n)).visible ? 1 : 0;
    return arrows;
  };
  for (int left = 4; left >= 0; --left) {
    tap(range.at("Image_Touch"));
    EXPECT_TRUE(range.at("Image_Target1").visible) << left;
    // The last shot's board still waits for the tap that clears it.
    EXPECT_TRUE(range.at("Image_Touch").touch) << left;
    EXPECT_EQ(test::textAt(range, "LeftNode/Text_RestArrow"), "남은 화살:" + std::to_string(left));
    EXPECT_EQ(standing(), left);
    tap(range.at("Image_Touch"));
    EXPECT_FALSE(range.at("Image_Target1").visible) << left;
  }
  tap(range.at("Image_Touch"));
  EXPECT_FALSE(range.at("Image_Target1").visible);
  EXPECT_EQ(preview.sample().archery.arrowsLeft, 0);
  // Shot out, the aiming area takes no touches again.
  EXPECT_FALSE(range.at("Image_Touch").touch);
}

// The player stands fifth with a score of 50: the bar fills to 50, and the first two chests open, once each. A chest
// that the score has not reached, one that waits and one opened look three ways.
TEST_F(MiniGames, TheArcheryChestsOpenOnceTheScoreReachesThem) {
  scene::Node& ranking = preview.open("SHEJIANRANK");
  const auto looks = [this] {
    std::vector<std::string> looks;
    for (int n = 1; n <= 4; ++n) {
      looks.push_back(
          test::boxLook(top().at<scene::ButtonNode>("panel/RightNode/node" + std::to_string(n) + "/Button_11")));
    }
    return looks;
  };
  EXPECT_EQ(looks(), (std::vector<std::string>{"waiting", "waiting", "unreached", "unreached"}));
  EXPECT_EQ(test::textAt(ranking, "panel/rank"), "5");
  auto& bar = ranking.at<scene::ProgressBarNode>("panel/RightNode/LoadingBar_1");
  EXPECT_TRUE(bar.visible);
  EXPECT_DOUBLE_EQ(bar.percent, 50);
  const auto chest = [](int n) { return "panel/RightNode/node" + std::to_string(n) + "/Button_11"; };
  tap(chest(2));
  ASSERT_EQ(screen(), "ui/common/AcquireItems");
  EXPECT_EQ(top().at("panel/Image_Content/slots").search("itemNum")->as<scene::TextNode>()->text, "30000");
  preview.close(top());
  for (int n : {2, 3}) {
    tap(chest(n));
    EXPECT_EQ(screen(), "ui/shebajingsai/SheJianRank") << n;
  }
  EXPECT_EQ(looks(), (std::vector<std::string>{"waiting", "taken", "unreached", "unreached"}));
}

// The two chests that the score of 50 reaches wait behind the range's rank button, which calls until both are opened;
// what they pay is held afterwards.
TEST_F(MiniGames, TheArcheryRankButtonCallsWhileAChestWaitsAndTheChestsPay) {
  const Sample before = preview.sample();
  test::play(*this, {
                        {"SHEJIAN", {}, "", "LeftNode/Button_1/Image_3", {}, true},
                        // The activity centre's entry of the contest calls by the same rule.
                        {"ACTIVITYUI", {}, "", "Image_172/column/SHEJIAN/tishi", {}, true},
                        {"SHEJIAN", {"LeftNode/Button_1", "panel/RightNode/node1/Button_11"}, "ui/common/AcquireItems"},
                        {"SHEJIAN", {}, "", "LeftNode/Button_1/Image_3", {}, true},
                        {"SHEJIAN", {"LeftNode/Button_1", "panel/RightNode/node2/Button_11"}, "ui/common/AcquireItems"},
                        {"SHEJIAN", {}, "", "LeftNode/Button_1/Image_3", {}, false},
                        {"ACTIVITYUI", {}, "", "Image_172/column/SHEJIAN/tishi", {}, false},
                    });
  EXPECT_EQ(preview.sample().player.silver, before.player.silver + 20000 + 30000);
  const auto held = [](const Sample& sample) { return sample.items.contains(24015) ? sample.items.at(24015) : 0; };
  EXPECT_EQ(held(preview.sample()), held(before) + 2 + 2);
}

// At the beginning no arrow is shot and the player has no place, so the rank lines read "-", no chest is reached and
// the own line pays nothing; at the end the place stays the server's, as the sample has it, and every chest is opened.
TEST(ArcheryEdges, TheRangeAndItsRankingShowEachEdge) {
  const auto chests = [](test::Player& player) {
    std::vector<std::string> looks;
    for (int n = 1; n <= 4; ++n) {
      looks.push_back(
          test::boxLook(player.preview.findOpen("ui/shebajingsai/SheJianRank")
                            ->at<scene::ButtonNode>("panel/RightNode/node" + std::to_string(n) + "/Button_11")));
    }
    return looks;
  };
  test::Player first(test::State::beginning);
  scene::Node& range = first.preview.open("SHEJIAN");
  EXPECT_EQ(test::textAt(range, "LeftNode/Text_Rank"), "현재 순위:-");
  scene::Node& opening = first.preview.open("SHEJIANRANK");
  EXPECT_EQ(test::textAt(opening, "panel/rank"), "-");
  EXPECT_FALSE(opening.at("panel/node1").visible && opening.at("panel/node1").search("itemNum"));
  EXPECT_EQ(chests(first), (std::vector<std::string>{"unreached", "unreached", "unreached", "unreached"}));

  test::Player last(test::State::end);
  scene::Node& shotOut = last.preview.open("SHEJIAN");
  EXPECT_EQ(test::textAt(shotOut, "LeftNode/Text_Rank"), "현재 순위:" + std::to_string(Sample{}.archery.rank));
  scene::Node& closing = last.preview.open("SHEJIANRANK");
  EXPECT_EQ(test::textAt(closing, "panel/rank"), std::to_string(Sample{}.archery.rank));
  EXPECT_EQ(test::textAt(closing, "panel/score"), "80");
  EXPECT_DOUBLE_EQ(closing.at<scene::ProgressBarNode>("panel/RightNode/LoadingBar_1").percent, 80);
  EXPECT_EQ(chests(last), (std::vector<std::string>{"taken", "taken", "taken", "taken"}));
}

// A band's first two entries stand on the middle pair of a line's anchors and a third and a fourth beside them; the
// own line puts them on the same two points.
TEST(ArcheryRanking, EveryEntryOfABandsRewardShows) {
  data::Tables tables{test::dataFolder()};
  data::startUp(tables);
  tables.load(data::Config_archeryRank);
  auto& bands = tables.edit(data::Config_archeryRank);
  bands.at(1).reward = data::RewardSpec{"3_60050_10,3_24015_12,3_30006_4"};
  bands.at(4).reward = data::RewardSpec{"3_60050_7,3_24015_8,2_1_500,3_30006_3"};
  test::Player player{tables};
  scene::Node& ranking = player.preview.open("SHEJIANRANK");
  const std::vector<scene::Node*> lines = rowsIn(ranking.at("panel/Image_1625"));
  ASSERT_FALSE(lines.empty());
  const auto count = [](scene::Node& anchor) -> std::string {
    const scene::Node* slot = anchor.visible ? anchor.search("itemNum") : nullptr;
    return slot ? slot->as<scene::TextNode>()->text : "";
  };
  EXPECT_EQ(count(lines[0]->at("node3")), "4");
  EXPECT_FALSE(lines[0]->at("node4").visible);
  EXPECT_FALSE(lines[1]->at("node3").visible);
  // The player stands fifth, in the fourth band.
  EXPECT_EQ(count(ranking.at("panel/node3")), "500");
  EXPECT_EQ(count(ranking.at("panel/node4")), "3");
}

TEST_F(MiniGames, TheFlowerRankingCountsItsPlaces) {
  std::vector<std::string> ranks;
  for (scene::Node* row : rowsIn(preview.open("CAOCHUANJIEJIANRANK").at("panel/Image_1625"))) {
    ranks.push_back(test::textAt(*row, "rankNum"));
  }
  EXPECT_EQ(ranks, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

// The flower catching at the edges of the state: at the beginning no round has been played, so the day's free tries
// are all left and the best round, like the flowers held, is none, on the panel and on the board's own line, where the
// player holds no place; at the end
// every try of the day is spent, and a tap on the field is refused.
TEST(FlowerCatching, TheEdgesStandBeforeTheDaysFirstRoundAndAfterItsLast) {
  test::Player beginning{test::State::beginning};
  scene::Node& panel = beginning.preview.open("CAOCHUANJIEJIANMAINPANEL");
  EXPECT_EQ(test::textAt(panel, "txt_leftCount"), std::to_string(data::kFreeFlowerRoundsADay));
  EXPECT_EQ(test::textAt(panel, "Node_jifen/txt_haveNum"), "0");
  EXPECT_EQ(test::textAt(panel, "Node_jifen/txt_maxNum"), "0");
  scene::Node& board = beginning.preview.open("CAOCHUANJIEJIANRANK");
  EXPECT_EQ(test::textAt(board, "panel/score"), "0");
  EXPECT_EQ(test::textAt(board, "panel/rank"), "-") << "a player with no round stands on no board";

  test::Player end{test::State::end};
  end.preview.open("CAOCHUANJIEJIANMAINPANEL");
  EXPECT_EQ(test::textAt(end.top(), "txt_leftCount"), "0");
  end.tap("Image_59");
  EXPECT_EQ(end.screen(), "ui/common/MessageBox");
  EXPECT_EQ(end.preview.sample().flowerCatching.tries, 0);
}

// The board orders the other players' best rounds, which the server sends, with the player's own among them: at 64 he
// stands fourth, on his own row under his own name, and his footer pays his place in the place of the basis note. At
// the beginning he has no round and stands on no board; a round of 26 puts him sixth, under the five places shown.
TEST(FlowerRanking, TheBoardOrdersTheBestRoundsWithThePlayersOwnAmongThem) {
  const auto board = [](scene::Node& ranking) {
    std::vector<std::string> rows;
    for (scene::Node* row : rowsIn(ranking.at("panel/Image_1625"))) {
      rows.push_back(test::textAt(*row, "rankNum") + " " + test::textAt(*row, "Text_Name") + " " +
                     test::textAt(*row, "Text_Score"));
    }
    return rows;
  };
  const std::string other = "[S555]제독 명";
  test::Player player;
  scene::Node& ranking = player.preview.open("CAOCHUANJIEJIANRANK");
  EXPECT_EQ(board(ranking), (std::vector<std::string>{"1 " + other + " 150", "2 " + other + " 110",
                                                      "3 " + other + " 90", "4 [S7]바다 64", "5 " + other + " 40"}));
  EXPECT_EQ(test::textAt(ranking, "panel/rank"), "4");
  EXPECT_FALSE(ranking.at("panel/Text_1").visible);
  EXPECT_TRUE(ranking.at("panel/condition1").visible);
  // The fourth place pays as the fourth row does.
  const auto pays = [](scene::Node& slots) {
    std::vector<std::string> counts;
    for (const char* slot : {"node3", "node1", "node2"}) {
      scene::Node& anchor = slots.at(slot);
      const scene::Node* count = anchor.search("itemNum");
      counts.push_back(anchor.visible && count ? count->as<scene::TextNode>()->text : "-");
    }
    return counts;
  };
  EXPECT_EQ(pays(ranking.at("panel")), pays(*rowsIn(ranking.at("panel/Image_1625"))[3]));
  EXPECT_NE(pays(ranking.at("panel")), (std::vector<std::string>{"-", "-", "-"}));

  test::Player first(test::State::beginning);
  EXPECT_EQ(board(first.preview.open("CAOCHUANJIEJIANRANK")),
            (std::vector<std::string>{"1 " + other + " 150", "2 " + other + " 110", "3 " + other + " 90",
                                      "4 " + other + " 40", "5 " + other + " 30"}));
  EXPECT_EQ(test::textAt(first.top(), "panel/rank"), "-");
  EXPECT_TRUE(first.top().at("panel/Text_1").visible);
  EXPECT_FALSE(first.top().at("panel/condition1").visible);
  first.preview.close(first.top());
  first.preview.open("CAOCHUANJIEJIANMAINPANEL");
  first.tap("Image_59");
  first.preview.advance(31);
  ASSERT_EQ(first.screen(), "ui/caochuanjiejian/CaochuanResult");
  first.tap("panel/Button_1");
  first.tap("Button_reword");
  ASSERT_EQ(first.screen(), "ui/caochuanjiejian/CaoChuanJieJianRank");
  EXPECT_EQ(test::textAt(first.top(), "panel/rank"), "6");
  EXPECT_EQ(test::textAt(first.top(), "panel/score"), "26");
}

// A place on the flower board shows what its band pays, from the left, and a band that pays less hides the slots that
// it does not need; a table copy's band moves with it.
TEST(FlowerRanking, EachPlaceShowsWhatItsBandPays) {
  test::TempFolder folder;
  folder.copyShippedData();
  folder.write("Config_archeryRank.json",
               "[\n"
               R"(  {"id": 1, "rankMin": 1, "rankMax": 2, "reward": "3_60050_10,3_24015_12,2_1_5000"},)"
               "\n"
               R"(  {"id": 2, "rankMin": 3, "rankMax": 999999, "reward": "3_24015_2"})"
               "\n]\n");
  data::Tables tables{folder.path()};
  data::startUp(tables);
  test::Player player{tables};
  std::vector<std::vector<std::string>> shown;
  for (scene::Node* row : rowsIn(player.preview.open("CAOCHUANJIEJIANRANK").at("panel/Image_1625"))) {
    std::vector<std::string> counts;
    for (const char* slot : {"node3", "node1", "node2"}) {
      scene::Node& anchor = row->at(slot);
      const scene::Node* count = anchor.search("itemNum");
      counts.push_back(anchor.visible && count ? count->as<scene::TextNode>()->text : "-");
    }
    shown.push_back(counts);
  }
  const std::vector<std::string> first = {"10", "12", "5000"}, later = {"2", "-", "-"};
  EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{first, first, later, later, later}));
}

// A language table without the stage lists leaves the map's placeholders.
TEST(SevenStageMap, OpensWithoutItsStageLists) {
  test::TempFolder folder;
  folder.copyShippedData();
  std::stringstream file;
  file << std::ifstream(folder.path() + "/Config_Language.json").rdbuf();
  std::string texts = file.str();
  const std::string lists = R"("slogan": [)";
  const std::size_t start = texts.find(lists);
  ASSERT_NE(start, std::string::npos);
  texts.replace(start, texts.find(']', start) + 1 - start, R"("slogan": [])");
  folder.write("Config_Language.json", texts);
  data::Tables tables(folder.path());
  data::startUp(tables);
  test::Player player(tables);
  scene::Node& map = player.preview.open("QIJINQICHUCHALLENGE");
  EXPECT_EQ(test::textAt(map, "panel/Text_8"), "---");
  EXPECT_EQ(test::textAt(map, "panel/Node_City1/Text_Name"), "마데이라");
}

// The fortress's resets left are those that the VIP level allows, less those made today: none on the shipped tables,
// where the reset says that a higher VIP level allows more; two with a table that allows two, spent one a tap.
TEST(KingdomFortress, TheResetsLeftAreTheVipLevelsAndATapSpendsOne) {
  {
    test::Player player;
    scene::Node& fortress = player.preview.open("KINGDOMFORTRESS");
    EXPECT_EQ(test::textAt(fortress, "panel/Text_resetTimes"), "남은 횟수: 0");
    player.tap(fortress.at("panel/btn_reset"));
    EXPECT_EQ(test::textAt(player.top(), "TxtMsg"), "횟수가 부족합니다. Vip 등급을 올리면 더 구매할 수 있습니다.");
    EXPECT_EQ(player.preview.sample().today.fortressResets, 0);
  }
  data::Tables tables{test::dataFolder()};
  data::startUp(tables);
  for (data::VipLevel& level : tables.edit(data::Config_Vip)) level.strongHoldBuyTimes = 2;
  test::Player player{tables};
  scene::Node& fortress = player.preview.open("KINGDOMFORTRESS");
  EXPECT_EQ(test::textAt(fortress, "panel/Text_resetTimes"), "남은 횟수: 2");
  player.tap(fortress.at("panel/btn_reset"));
  EXPECT_EQ(test::textAt(fortress, "panel/Text_resetTimes"), "남은 횟수: 1");
  player.tap(fortress.at("panel/btn_reset"));
  EXPECT_EQ(test::textAt(fortress, "panel/Text_resetTimes"), "남은 횟수: 0");
  player.tap(fortress.at("panel/btn_reset"));
  EXPECT_EQ(player.preview.sample().today.fortressResets, 2);
  EXPECT_EQ(test::textAt(player.top(), "TxtMsg"), "횟수가 부족합니다. Vip 등급을 올리면 더 구매할 수 있습니다.");
}

// The rules mark tells the fortress's rules with the tables' values: its open level, the resets that the VIP level
// allows, and the days of its double drop, which follow an edit of the tables.
TEST(KingdomFortress, TheRulesMarkTellsTheRulesByTheTables) {
  data::Tables tables{test::dataFolder()};
  data::startUp(tables);
  for (data::VipLevel& level : tables.edit(data::Config_Vip)) level.strongHoldBuyTimes = 2;
  const int doubled = tables.load(data::Config_GameData).doubleDrop.kingdomFortress;
  tables.edit(data::Config_DoubleDrop).at(doubled).time = 7;
  test::Player player{tables};
  scene::Node& fortress = player.preview.open("KINGDOMFORTRESS");
  player.tap(fortress.at("Image_title_bg/Image_intro"));
  ASSERT_NE(player.screen(), "ui/activity/KingdomFortress");
  const std::string looks = test::looksOf(player.top());
  const int open = tables.load(data::Config_GameData).newBie.openLvs.at("kingdomFortress").lv;
  for (const std::string& line :
       {"Lv" + std::to_string(open) + "부터 도전할 수 있습니다.", std::string("하루에 2번 초기화할 수 있습니다."),
        std::string("일요일에는 일반 보상이 2배입니다.")}) {
    EXPECT_NE(looks.find(line), std::string::npos) << line;
  }
}

/// A folder of the shipped tables whose fortress holds three gates, the second an enemy chief's.
const test::TempFolder& fortressWithGates() {
  static const test::TempFolder folder;
  static const bool made = [] {
    folder.copyShippedData();
    folder.replace("Config_stronghold.json", "[]", R"([
  {"id": 1, "floor": 1, "name": "왕국 수비대", "desc": "첫 관문", "enemies": [{"heroId": 1001, "star": 1, "grade": 1}, {"heroId": 1002, "star": 2, "grade": 3}], "power": 12000, "chief": false, "firstReward": "1_1_100", "reward": "2_1_20000,3_30014_1000"},
  {"id": 2, "floor": 1, "name": "왕국군 선봉", "desc": "적장의 관문", "enemies": [{"heroId": 1006, "star": 3, "grade": 3}, {"heroId": 1007, "star": 4, "grade": 4}, {"heroId": 1008, "star": 5, "grade": 5}], "power": 34500, "chief": true, "firstReward": "1_1_200,3_30013_10", "reward": "2_1_40000"},
  {"id": 3, "floor": 2, "name": "근위대", "desc": "둘째 층", "enemies": [], "power": 56000, "chief": false, "firstReward": "-1", "reward": "2_1_60000"}
])");
    return true;
  }();
  (void)made;
  return folder;
}

// The gate on view fills the page from its row: its number, its force, its description, its captains with their stars
// and grades, its power, its regular rewards and, while it is not broken, its first-clear ones. The title bar keeps the
// player's current gate while the broken one is on view; a chief's gate announces him until the banner is tapped.
TEST(KingdomFortress, TheGateOnViewShowsItsRow) {
  data::Tables tables(fortressWithGates().path());
  data::startUp(tables);
  test::Player player{tables};
  scene::Node& fortress = player.preview.open("KINGDOMFORTRESS");
  scene::Node& page = fortress.at("panel/Layout/firstNode");
  EXPECT_EQ(test::textAt(fortress, "Image_title_bg/Text_curGate"), "2관문");
  EXPECT_EQ(test::textAt(fortress, "panel/text_gate_num"), "제2관문");
  EXPECT_EQ(test::textAt(fortress, "Image_title_bg/Text_gateName"), "왕국군 선봉");
  EXPECT_EQ(test::textAt(page, "txt_des"), "적장의 관문");
  EXPECT_EQ(test::textAt(page, "icon1/name"), tables.load(data::Config_Hero).at(1006).name);
  EXPECT_TRUE(page.at("icon3").visible);
  EXPECT_FALSE(page.at("icon4").visible);
  EXPECT_TRUE(page.at("icon3/star5").visible);
  EXPECT_EQ(test::textAt(page, "power"), "34500");
  EXPECT_TRUE(fortress.at("panel/icon1").visible);
  EXPECT_FALSE(fortress.at("panel/icon2").visible);
  EXPECT_TRUE(fortress.at("panel/Image_ruddle_first").visible);
  EXPECT_TRUE(fortress.at("panel/icon2_first").visible);
  EXPECT_TRUE(fortress.at("panel/Image_warning_bg").visible);
  player.tap(fortress.at("panel/Image_warning_bg"));
  EXPECT_FALSE(fortress.at("panel/Image_warning_bg").visible);

  player.tap(fortress.at("panel/Button_Left"));
  EXPECT_EQ(test::textAt(fortress, "panel/text_gate_num"), "제1관문");
  EXPECT_EQ(test::textAt(fortress, "Image_title_bg/Text_curGate"), "2관문");
  EXPECT_EQ(test::textAt(fortress, "Image_title_bg/Text_gateName"), "왕국 수비대");
  EXPECT_TRUE(page.at("Image_yijipo").visible);
  EXPECT_TRUE(fortress.at("panel/icon2").visible);
  EXPECT_FALSE(fortress.at("panel/Image_ruddle_first").visible);
  EXPECT_FALSE(fortress.at("panel/icon1_first").visible);
  EXPECT_EQ(test::textAt(page, "power"), "12000");
  player.tap(fortress.at("panel/Button_Right"));
  EXPECT_FALSE(fortress.at("panel/Image_warning_bg").visible) << "announced once on this view";
}

// A gate's head opens the preview window of its enemy captain, and a reward slot tells what it holds, as the reward
// popup's slots do; each follows the gate on view.
TEST(KingdomFortress, AHeadPreviewsItsCaptainAndARewardSlotTellsWhatItHolds) {
  data::Tables tables(fortressWithGates().path());
  data::startUp(tables);
  const auto& heroes = tables.load(data::Config_Hero);
  test::Player player{tables};
  scene::Node& fortress = player.preview.open("KINGDOMFORTRESS");
  player.tap(fortress.at("panel/Image_warning_bg"));
  const auto opensOn = [&](const std::string& path, const std::string& shown, const std::string& words) {
    player.tap(fortress.at(path));
    EXPECT_EQ(player.screen(), shown) << path;
    if (shown == "ui/common/ItemInfoSimple") {
      EXPECT_EQ(test::textAt(player.top(), "Text_1"), words) << path;
    } else {
      EXPECT_NE(test::looksOf(player.top()).find(words), std::string::npos) << path << " shows " << words;
    }
    if (player.screen() != "ui/activity/KingdomFortress") player.preview.close(player.top());
  };
  opensOn("panel/Layout/firstNode/icon1/bg", "ui/common/HeroInfo1", heroes.at(1006).name);
  opensOn("panel/Layout/firstNode/icon3/layout", "ui/common/HeroInfo1", heroes.at(1008).name);
  const auto named = [&](data::RewardType type, int id) { return lookOfReward(tables, {type, id, 1}).name; };
  opensOn("panel/icon1/bg", "ui/common/ItemInfoSimple", named(data::RewardType::Silver, 1));
  opensOn("panel/icon2_first/bg", "ui/common/ItemInfoSimple", named(data::RewardType::Item, 30013));
  player.tap(fortress.at("panel/Button_Left"));
  opensOn("panel/Layout/firstNode/icon2/bg", "ui/common/HeroInfo1", heroes.at(1002).name);
  opensOn("panel/icon2/bg", "ui/common/ItemInfoSimple", named(data::RewardType::Item, 30014));
}

// A sweep pays the regular rewards of the gates broken once a day, doubled on the fortress's double-drop day; with no
// gate broken it pays nothing.
TEST(KingdomFortress, ASweepPaysTheBrokenGatesOnceADay) {
  data::Tables tables(fortressWithGates().path());
  data::startUp(tables);
  EXPECT_EQ(data::fortressSweep(tables.load(data::Config_stronghold), 2, true),
            (std::vector<data::Reward>{{data::RewardType::Silver, 1, 120000}, {data::RewardType::Item, 30014, 2000}}));
  test::Player player{tables};
  Sample& sample = player.preview.sample();
  const std::int64_t silver = sample.player.silver;
  const std::int64_t items = sample.items[30014];
  scene::Node& fortress = player.preview.open("KINGDOMFORTRESS");
  player.tap(fortress.at("panel/btn_saodang"));
  EXPECT_EQ(player.screen(), "ui/common/AcquireItems");
  EXPECT_EQ(sample.player.silver, silver + 20000);
  EXPECT_EQ(sample.items[30014], items + 1000);
  player.preview.close(player.top());
  EXPECT_FALSE(fortress.at<scene::ButtonNode>("panel/btn_saodang").enabled);
  fortress.at("panel/btn_saodang").onTap();
  EXPECT_EQ(sample.player.silver, silver + 20000);

  sample = test::stateOf(test::State::beginning, tables);
  scene::Node& again = player.preview.open("KINGDOMFORTRESS");
  EXPECT_FALSE(again.at<scene::ButtonNode>("panel/btn_saodang").enabled);
  EXPECT_EQ(test::textAt(again, "Image_title_bg/Text_curGate"), "1관문");
  // At the end the player stands at the last gate, the others broken.
  sample = test::stateOf(test::State::end, tables);
  scene::Node& last = player.preview.open("KINGDOMFORTRESS");
  EXPECT_EQ(test::textAt(last, "Image_title_bg/Text_curGate"), "3관문");
  EXPECT_EQ(test::textAt(last, "Image_title_bg/Text_gateName"), "근위대");
}

// The double-drop rule gives a day to the first row that holds it: the fortress's rules name only its own days, as
// its marks and the double-drop notice do.
TEST(KingdomFortress, TheRulesNameTheDaysThatTheDoubleDropGivesTheFortress) {
  const auto& drops = test::shipped(data::Config_DoubleDrop);
  const int fortress = test::shipped(data::Config_GameData).doubleDrop.kingdomFortress;
  ASSERT_EQ(data::doubleDropDays(drops.at(fortress)), (std::vector<int>{1, 3}));
  EXPECT_EQ(data::doubleDropDaysOf(drops, fortress), std::vector<int>{1});
  for (const int day : {1, 2, 3, 4, 5, 6, 7}) {
    const std::vector<int> days = data::doubleDropDaysOf(drops, fortress);
    EXPECT_EQ(std::ranges::find(days, day) != days.end(), data::doubleDropToday(drops, fortress, day)) << day;
  }
  test::Player player;
  player.tap(player.preview.open("KINGDOMFORTRESS").at("Image_title_bg/Image_intro"));
  const std::string looks = test::looksOf(player.top());
  EXPECT_NE(looks.find("\n월요일에는 일반 보상이 2배입니다."), std::string::npos) << looks;
  EXPECT_EQ(looks.find("수요일"), std::string::npos) << looks;
}

// The fortress's shop is the market, which opens at its own level on this road too.
TEST(KingdomFortress, TheShopIsTheMarketFromItsLevel) {
  test::Player player;
  const int shop = test::shipped(data::Config_GameData).newBie.openLvs.at("shop").lv;
  player.preview.sample().player.level = shop - 1;
  player.tap(player.preview.open("KINGDOMFORTRESS").at("Image_title_bg/Button_Shop"));
  EXPECT_EQ(player.screen(), "ui/common/FloatMessage");
  player.preview.close(player.top());
  player.preview.sample().player.level = shop;
  player.tap(player.top().at("Image_title_bg/Button_Shop"));
  EXPECT_EQ(player.screen(), "ui/shop/ShopUI");
}

}  // namespace
}  // namespace keel::app
