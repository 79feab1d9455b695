#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "app/wiring/shared.h"

#include "app/filling/rewards.h"
#include "app/placing.h"
#include "data/captain/card_art.h"
#include "data/captain/hero_skills.h"
#include "data/captain/heroes.h"
#include "data/captain/recruitment.h"
#include "data/captain/talents.h"
#include "data/config/game_data.h"
#include "data/economy/famous_captains.h"
#include "data/economy/limited_draw.h"
#include "data/economy/vip.h"
#include "data/startup.h"
#include "data/world/adventure_book.h"
#include "data/world/instances.h"
#include "data/world/ports.h"
#include "platform/scene/widgets.h"
#include "support/player.h"

namespace keel::app {
namespace {

using RecruitmentScreens = test::Playing;

/// The project's tables with every adventure book open at the sample player's level, so that the log's claims,
/// exchanges and challenges can be taken.
struct BooksOpen {
  BooksOpen() {
    data::startUp(tables);
    for (data::AdventureBook& book : tables.edit(data::Config_Shenjiang)) book.needLv = Sample{}.player.level;
  }
  data::Tables tables{test::dataFolder()};
};

/// The recruitment screens on those tables.
class OpenBookScreens : public testing::Test, protected BooksOpen, protected test::Player {
 protected:
  OpenBookScreens() : test::Player(tables) {}
};

/// The rows that the preview has placed in a list, whether a list node's or a plain node's.
std::size_t placedRows(scene::Node& list) {
  std::size_t rows = 0;
  for (const auto& block : list.children()) rows += block->children().size();
  return rows;
}

// The draws cost what the game's constants say: 5 liquor, 280 gold, 2680 gold for ten or 1340 at the half price.
TEST_F(RecruitmentScreens, DrawsShowTheirPricesAndLeadToTheNewCaptain) {
  // A draw presents the first captain of the tavern's pool, which stands for the one drawn.
  const int drawn = test::shipped(data::Config_Recruit).begin()->itemId;
  const std::string greeting = test::shipped(data::Config_Hero).at(drawn).beRecruitedTalk;
  const std::string tavern = "ui/Qublichouse/QublichouseUI";
  const int featured = (*test::shipped(data::Config_LimitHero).begin()->showHeroId)[1];
  const std::string featuredName = test::shipped(data::Config_Hero).at(featured).name;
  ASSERT_EQ(test::shipped(data::Config_Hero).begin()->id, preview.sample().captain.id);
  const int drawnStar = preview.sample().captain.star;
  test::play(
      *this,
      {
          {tavern, {}, {}, "panel/lashenzuo/huafei", "5"},
          {tavern, {}, {}, "panel/lashenzuo/tenhuafei", "50"},
          {tavern, {}, {}, "panel/lashenyou/title_oneTimeNeedMoney", "280"},
          {tavern, {}, {}, "panel/lashenyou/title_goldTenRecruit", "2680"},
          {tavern, {}, {}, "panel/lashenyou/title_goldTenRecruit_dazhe", "1340"},
          // The sample player stands at VIP 4, whose row offers one half-price ten-draw a day.
          {tavern, {}, {}, "panel/label_vip_lev", "VIP4 달성"},
          {tavern, {}, {}, "panel/title_haveItemNum", "5"},
          {tavern, {}, {}, "panel/times", "1"},
          {tavern, {}, {}, "panel/lashenyou", {}, false},
          {tavern, {"panel/btn_right"}, {}, "panel/lashenyou", {}, true},
          {tavern, {"panel/btn_right"}, {}, "panel/lashenzuo", {}, false},
          {tavern, {"panel/lashenzuo/button_genRecruit"}, "ui/Qublichouse/AcqHeroInfoUI", "Text_Dialog", greeting},
          // Opened by itself, the layer presents the roster's first captain, the sample's own, at the stars at which
          // the player holds it.
          {"ACQHEROINFOUI", {}, {}, "ProjectNode_1/hero_box/star5", {}, drawnStar >= 5},
          {"ACQHEROINFOUI",
           {},
           {},
           "ProjectNode_1/hero_box/food",
           std::to_string(test::shipped(data::Config_Hero).begin()->cost.at(static_cast<std::size_t>(drawnStar - 1)))},
          {tavern, {"panel/Image_intro"}, "ui/home/ListDesp"},
          {"ui/activity/TimeLimitShenJiang", {}, {}, "panel/Node_2/LeftNode/hero_box/name_txt", featuredName},
          {"ui/activity/TimeLimitShenJiang", {"panel/Image_tishi"}, "ui/activity/TimeLimitShenJiangtishi"},
          // The limited draws are priced as the tavern's gold draws.
          {"ui/activity/TimeLimitShenJiang", {}, {}, "panel/One", "280"},
          {"ui/activity/TimeLimitShenJiang", {}, {}, "panel/Ten", "2680"},
          // No featured captain is held: each slot counts the fragments that composing it takes, with no owned stamp.
          {"ui/activity/TimeLimitShenJiang", {}, {}, "panel/Node_1/process", "0/10"},
          {"ui/activity/TimeLimitShenJiang", {}, {}, "panel/Node_3/Image_1", {}, false},
          // A featured captain not held shows the stars of its first grade.
          {"ui/activity/TimeLimitShenJiang",
           {},
           {},
           "panel/Node_2/LeftNode/hero_box/star5",
           {},
           test::shipped(data::Config_Hero).at(featured).star >= 5},
          {"ui/activity/TimeLimitShenJiang", {}, {}, "panel/Button_Exchange/Point", "160", true},
          {"ui/activity/TimeLimitShenJiang", {}, {}, "panel/tishi2", {}, true},
          // The scarce captain's fragments weigh 5 of the pool's 175.
          {"ui/activity/TimeLimitShenJiangtishi", {}, {}, "panel/Text_1", "붉은 닻 조각 5개，확률 2.86%"},
          {"ui/activity/TimeLimitShenJiangtishi", {}, {}, "panel/Text_2", {}, true},
          {"MINGJIANGDETAIL", {}, {}, "panel/Text1", "30"},
          {"MINGJIANGDETAIL", {}, {}, "panel/Text2", "300"},
          {"MINGJIANGDETAIL", {}, {}, "panel/Text3", "2000"},
          {"MINGJIANGDETAIL", {}, {}, "panel/pro", "100"},
          // The screen's own title art stands at the bar's left end, with no placeholder plate of the bar's.
          {"MINGJIANGDETAIL", {}, {}, "node_top/bg_top/Image_name_bg", {}, false},
          // The bar carries the name, so the card's name band and its small picture stand nowhere over it.
          {"MINGJIANGDETAIL", {}, {}, "LeftNode/Image_q", {}, false},
          {"MINGJIANGDETAIL", {}, {}, "LeftNode/hero_box/Image_pai", {}, false},
          // The first offer's captain is not held: no stamp, and the fragments that composing it takes.
          {"MINGJIANGDETAIL", {}, {}, "panel/hero/status", {}, false},
          {"MINGJIANGDETAIL", {}, {}, "node_top/process", "0/10"},
          {"ui/activity/ShenJiang", {}, {}, "panel/name", test::shipped(data::Config_Shenjiang).begin()->name},
          {"ui/activity/ShenJiang", {"panel/tian2"}, {}, "panel/ListView1", {}, false},
          // Three free refreshes, then a price in gold.
          {"INNMAIN", {}, {}, "panel/Text_FreeFresh", "무료 횟수: 3", true},
          {"INNMAIN", {}, {}, "panel/cost1", {}, false},
          {"INNMAIN", {}, {}, "panel/restTimes", "100"},
          {"INNMAIN", {"panel/refresh"}, {}, "panel/Text_FreeFresh", "무료 횟수: 2", true},
          {"INNMAIN", {"panel/refresh", "panel/refresh", "panel/refresh"}, {}, "panel/Text_FreeFresh", {}, false},
          {"INNMAIN", {"panel/refresh", "panel/refresh", "panel/refresh"}, {}, "panel/cost1", {}, true},
          // The candidates are the captains held, in the captain table's order: the second is the first held after
          // the one shown, and its card's frame previews it, the word before its bar naming its next star's goal.
          {"INNMAIN", {}, {}, "panel/node1/num", "15"},
          // A card shown alone stands for the inn's first candidate.
          {"ui/inn/innnode", {}, {}, "num", "15"},
          {"ui/inn/innnode", {}, {}, "name", {}, true},
          // No candidate is locked until its lock is tapped.
          {"INNMAIN", {}, {}, "panel/node1/status", {}, false},
          {"INNMAIN", {"panel/node3/lock"}, {}, "panel/node3/status", {}, true},
          {"INNMAIN", {}, {}, "panel/node2/name", test::shipped(data::Config_Hero).at(1004).name},
          {"INNMAIN", {}, {}, "panel/node2/lv", "(LV.8)"},
          {"INNMAIN", {}, {}, "panel/node2/s3", {}, false},
          // A candidate's card is no control, nor are the tavern's figures: they open nothing.
          {"INNMAIN", {"panel/node2/Image_1"}, "ui/inn/innmain"},
          {tavern, {"panel/btn_right", "panel/Image_22"}, tavern},
          {tavern, {"panel/Image_23"}, tavern},
          {"ui/activity/ShenJiang", {"panel/tian2"}, {}, "panel/ListView2", {}, true},
          // The challenge page lists the first book's ten challenges under its story line, each with its three rewards.
          {"ui/activity/ShenJiangBattle", {}, {}, "desc", test::shipped(data::Config_ShenjiangChallenge).at(1).desc},
          {"ui/activity/ShenJiangBattle", {}, {}, "ListView", {}, {}, 10},
      });
}

// A challenge's button goes on with the battle of its own row's stage, as an adventure-book challenge.
// Past the day's free refreshes, a refresh pays the price that its line names in gold; short of the gold, the
// recharge opens and nothing is paid.
TEST_F(RecruitmentScreens, TheInnsRefreshPaysOnceTheFreeOnesAreUsed) {
  const int free = test::shipped(data::Config_GameData).privilege.innHeroFreeTimes;
  preview.open("INNMAIN");
  for (int refresh = 0; refresh < free; ++refresh) tap("panel/refresh");
  EXPECT_EQ(test::textAt(top(), "panel/cost1"), std::to_string(data::kInnRefreshGold) + "원보");
  std::int64_t& gold = preview.sample().player.gold;
  const std::int64_t before = gold;
  tap("panel/refresh");
  EXPECT_EQ(gold, before - data::kInnRefreshGold);
  gold = data::kInnRefreshGold - 1;
  tap("panel/refresh");
  EXPECT_EQ(gold, data::kInnRefreshGold - 1);
  EXPECT_EQ(screen(), "ui/home/VipAndPay");
}

TEST(AdventureChallenges, GoOnWithTheirOwnStages) {
  const auto challenges = data::entriesOfBook(test::shipped(data::Config_ShenjiangChallenge), 1);
  ASSERT_GE(challenges.size(), 2U);
  for (const std::size_t row : {0U, 1U}) {
    SCOPED_TRACE(row);
    ASSERT_TRUE(test::shipped(data::Config_InstanceData).contains(challenges[row]->instId));
    BooksOpen books;
    test::Player player(books.tables);
    player.preview.open("SHENJIANG");
    player.tap("panel/tian3");
    std::vector<scene::Node*> rows;
    for (const auto& line : player.top().at("panel/pos").search("ListView")->children()) {
      for (const auto& each : line->children()) rows.push_back(each.get());
    }
    ASSERT_GT(rows.size(), row);
    player.tap(rows[row]->at("goBtn1"));
    EXPECT_EQ(player.screen(), "ui/instanceMapUI/ReadyToBattle");
    const Sample& sample = player.preview.sample();
    EXPECT_EQ(sample.hunts.chosen, challenges[row]->instId);
    EXPECT_EQ(sample.hunts.battleType, test::shipped(data::Config_GameData).batType.shenjiang);
    EXPECT_EQ(sample.sortieFor, Sample::SortieFor::Stage);
  }
}

// Without other captains, the inn offers those whose fragments are held, save the ones that it never shows; one known
// by its fragments only has no level, and its preview composes it.
// A login day's badge is no control: only its button claims.
// The draw's points exchange lists the running period's offers, each with its price in points and its count, and the
// points held; the exchange, greyed until an offer that the points pay for is picked, buys it for its points.
TEST_F(RecruitmentScreens, TheLimitedDrawsExchangeSpendsItsPoints) {
  data::Tables& tables = test::shippedTables();
  const data::LimitedDrawPeriod& period = *tables.load(data::Config_LimitHero).begin();
  const std::vector<const data::LimitedDrawOffer*> offers = data::limitedDrawContent(tables, period).shop;
  ASSERT_GE(offers.size(), 2U);
  preview.sample().recruitment.limitedDrawPoints = offers[1]->costScore + 1;
  preview.open("TIMELIMITSHENJIANG");
  tap("panel/Button_Exchange");
  ASSERT_EQ(screen(), "ui/activity/Activity2");
  const auto cards = [this] { return rowsOf(top().at("panel/ScrollView")); };
  ASSERT_EQ(cards().size(), offers.size());
  EXPECT_EQ(test::textAt(*cards()[1], "price"), std::to_string(offers[1]->costScore));
  EXPECT_EQ(test::textAt(*cards()[1], "num"), std::to_string(offers[1]->itemNum));
  EXPECT_EQ(test::textAt(top(), "panel/jf"), std::to_string(offers[1]->costScore + 1));
  EXPECT_FALSE(cards()[0]->at("Image_liang").visible) << "no offer is picked at the start";
  EXPECT_FALSE(top().at<scene::ButtonNode>("panel/Button").enabled) << "with nothing picked, nothing is exchanged";
  tap(cards()[1]->at("Image_35"));
  EXPECT_TRUE(top().at<scene::ButtonNode>("panel/Button").enabled);
  const auto held = preview.sample().items;
  tap("panel/Button");
  EXPECT_EQ(preview.sample().recruitment.limitedDrawPoints, 1);
  EXPECT_NE(preview.sample().items, held);
  while (screen() != "ui/activity/Activity2") preview.close(top());
  EXPECT_EQ(test::textAt(top(), "panel/jf"), "1");
  EXPECT_TRUE(cards()[1]->at("Image_liang").visible) << "the offer picked stays picked";
  EXPECT_FALSE(top().at<scene::ButtonNode>("panel/Button").enabled) << "the points left do not pay for it";
  tap("panel/Button");
  EXPECT_EQ(preview.sample().recruitment.limitedDrawPoints, 1);
}

TEST_F(RecruitmentScreens, ALoginDaysBadgeOpensNothing) {
  scene::Node* badge = preview.open("SHENJIANG").at("panel/ListView1").search("bg");
  ASSERT_NE(badge, nullptr);
  tap(*badge);
  EXPECT_EQ(screen(), "ui/activity/ShenJiang");
}

TEST_F(RecruitmentScreens, TheInnOffersCaptainsKnownByCardOrFragments) {
  const auto& heroes = test::shipped(data::Config_Hero);
  ASSERT_TRUE(test::shipped(data::Config_InnNoShow).contains(1003));
  preview.sample().otherCaptains.clear();
  preview.sample().items[heroes.at(1003).needSoul] = 5;
  test::play(*this, {
                        {"INNMAIN", {}, {}, "panel/node2/name", heroes.at(2009).name},
                        {"INNMAIN", {}, {}, "panel/node2/lv", {}, false},
                        {"INNMAIN", {}, {}, "panel/node2/num", "4"},
                        {"INNMAIN", {}, {}, "panel/node3/name", heroes.at(2017).name},
                    });
  preview.sample().items.clear();
  EXPECT_FALSE(preview.open("INNMAIN").at("panel/node2").visible);
}

// The adventure log's day and task rows opened by themselves are the log's first day and first task, with their claims.
TEST_F(OpenBookScreens, ALogsRowAloneIsItsListsFirst) {
  scene::Node& log = preview.open("ui/activity/ShenJiang");
  // The first row that the log fills, its list's first.
  const auto first = [&log](const char* list) {
    return test::looksOf(*log.at(list).children().front()->children().front());
  };
  const std::string day = first("panel/ListView1");
  const std::string task = first("panel/ListView2");
  preview.close(top());
  EXPECT_EQ(test::looksOf(preview.open("ui/activity/ShenJiangLoginNode")), day);
  preview.close(top());
  EXPECT_EQ(test::looksOf(preview.open("ui/activity/ShenJiangRenWu")), task);
}

// A famous captain's card opened by itself is the first card of the tab on which the screen opens, and opens that
// offer's detail.
TEST_F(RecruitmentScreens, AFamousCaptainsCardAloneIsTheFirstTabsFirst) {
  scene::Node& screen = preview.open("ui/activity/MingJiang");
  const std::string first = test::looksOf(*screen.at("panel/content/cards").children().front()->children().front());
  preview.close(top());
  scene::Node& card = preview.open("ui/heroui/MingjiangNodeHero");
  EXPECT_EQ(test::looksOf(card), first);
  tap(card.at("hero_box"));
  EXPECT_EQ(Player::screen(), "ui/activity/MingJiangDetail");
}

// Each role tab holds a card for each offer of the first period with that role.
TEST_F(RecruitmentScreens, FamousCaptainTabsHoldTheirPeriodsOffers) {
  scene::Node& screen = preview.open("ui/activity/MingJiang");
  const auto& offers = test::shipped(data::Config_Mingjiang);
  const std::pair<const char*, data::FamousCaptainTab> tabs[] = {{"left/bt1", data::FamousCaptainTab::Attack},
                                                                 {"left/bt2", data::FamousCaptainTab::Defence},
                                                                 {"right/bt3", data::FamousCaptainTab::Support},
                                                                 {"right/bt4", data::FamousCaptainTab::Healing}};
  for (const auto& [button, role] : tabs) {
    tap(button);
    const auto listed = data::famousCaptainOffers(offers, 1, role);
    EXPECT_EQ(placedRows(screen.at("panel/content/cards")), listed.size()) << button;
    EXPECT_TRUE(screen.at(button).at("Image2").visible && !screen.at(button).at("Image1").visible) << button;
    scene::Node& card = *screen.at("panel/content/cards").children().front()->children().front();
    const std::string& name = test::shipped(data::Config_Hero).at(listed.front()->heroId).name;
    EXPECT_EQ(test::textAt(card, "hero_box/name_txt"), name);
    // No offered captain is held: its fragments count towards composing it, the ten of the first star.
    const data::Hero& captain = test::shipped(data::Config_Hero).at(listed.front()->heroId);
    const auto held = preview.sample().items.find(captain.needSoul);
    EXPECT_EQ(test::textAt(card, "hero_box/Text_bar"),
              std::to_string(held == preview.sample().items.end() ? 0 : held->second) + "/10");
    tap(card.at("hero_box"));
    ASSERT_EQ(Player::screen(), "ui/activity/MingJiangDetail");
    EXPECT_EQ(test::textAt(top(), "node_top/Image_q/name_txt_279"), name);
    preview.close(top());
    preview.advance(0);
  }
}

// The role on show is disabled: pressing it again leaves its cards as they are, and it stays chosen when the screen
// is filled again.
TEST_F(RecruitmentScreens, TheRoleTabOnShowTakesNoPress) {
  scene::Node& screen = preview.open("ui/activity/MingJiang");
  const auto enabled = [&screen](const char* tab) { return screen.at<scene::ButtonNode>(tab).enabled; };
  EXPECT_FALSE(enabled("left/bt1"));
  EXPECT_TRUE(enabled("left/bt2"));
  tap("left/bt2");
  EXPECT_FALSE(enabled("left/bt2"));
  EXPECT_TRUE(enabled("left/bt1"));
  const scene::Node* firstCard = screen.at("panel/content/cards").children().front()->children().front().get();
  tap("left/bt2");
  EXPECT_EQ(screen.at("panel/content/cards").children().front()->children().front().get(), firstCard);
  preview.sample().player.gold -= 1;
  preview.follow();
  EXPECT_FALSE(top().at<scene::ButtonNode>("left/bt2").enabled);
  EXPECT_TRUE(top().at<scene::ButtonNode>("left/bt1").enabled);
}

// The cards show each captain's own aptitude, and the grid's badge its own ship type.
TEST_F(RecruitmentScreens, CaptainCardsShowTheirOwnAptitudeAndShipType) {
  const auto& heroes = test::shipped(data::Config_Hero);
  const auto texture = [](scene::Node& root, std::string_view path) {
    return root.at<scene::ImageNode>(path).texture.name;
  };
  const auto aptitude = [](const data::Hero& hero) {
    return "common_zizhi_" + std::to_string(hero.showPotential) + ".png";
  };

  scene::Node& grid = preview.open("ui/activity/MingJiang");
  const auto offers =
      data::famousCaptainOffers(test::shipped(data::Config_Mingjiang), 1, data::FamousCaptainTab::Attack);
  ASSERT_FALSE(offers.empty());
  scene::Node& card = *grid.at("panel/content/cards").children().front()->children().front();
  const data::Hero& offered = heroes.at(offers.front()->heroId);
  EXPECT_EQ(texture(card, "hero_box/zizhi"), aptitude(offered));
  EXPECT_EQ(texture(card, "hero_box/country_type"), "heroui_czxl_" + std::to_string(offered.job) + ".png");

  scene::Node& draw = preview.open("ui/activity/TimeLimitShenJiang");
  const int featured = (*test::shipped(data::Config_LimitHero).begin()->showHeroId)[0];
  EXPECT_EQ(texture(draw, "panel/Node_1/LeftNode/hero_box/zizhi"), aptitude(heroes.at(featured)));

  scene::Node& inn = preview.open("INNMAIN");
  EXPECT_EQ(texture(inn, "panel/node2/zizhi"), aptitude(heroes.at(1004)));
}

// A single draw uses its side's free draw first and is paid after: the gold one with 280 gold, the general one with
// five of the liquor, and none happens that cannot be paid. The free lines of both looks agree.
TEST_F(RecruitmentScreens, SingleDrawsAreFreeOnceThenPaid) {
  const std::string tavern = "ui/Qublichouse/QublichouseUI";
  const std::string gold = "node_top/bg_top/Image_gold_bg/lbl_gold";
  const std::string goldOne = "panel/lashenyou/button_goldOneRecruit";
  const std::string generalOne = "panel/lashenzuo/button_genRecruit";
  const std::int64_t purse = preview.sample().player.gold;
  ASSERT_GE(purse, 280);
  test::play(*this, {
                        {tavern, {}, {}, "panel/tishi1_Copy", "무료"},
                        {tavern, {}, {}, "panel/lashenyou/restTimeGold", "무료"},
                        {tavern, {}, {}, "panel/lashenzuo/shijian", "무료"},
                        // The closed gold side's amount follows its ten-draw icon: the day's half price.
                        {tavern, {}, {}, "panel/Text_43_Copy_0_Copy", "1340"},
                        {tavern, {"panel/btn_right", goldOne}, "ui/Qublichouse/AcqHeroInfoUI"},
                        {tavern, {}, {}, gold, std::to_string(purse)},
                        // A free draw used waits its cool-down, the constants' minutes, for the next.
                        {tavern, {}, {}, "panel/tishi1_Copy", "24:00:00 후 무료"},
                        {tavern, {}, {}, "panel/lashenyou/restTimeGold", "24:00:00 후 무료"},
                        {tavern, {}, {}, "panel/tishi1", "무료"},
                        {tavern, {"panel/btn_right", goldOne}, "ui/Qublichouse/AcqHeroInfoUI"},
                        {tavern, {}, {}, gold, std::to_string(purse - 280)},
                        {tavern, {generalOne}, "ui/Qublichouse/AcqHeroInfoUI"},
                        {tavern, {}, {}, "panel/title_haveItemNum", "5"},
                        {tavern, {}, {}, "panel/tishi1", "08:00:00 후 무료"},
                        {tavern, {generalOne}, "ui/Qublichouse/AcqHeroInfoUI"},
                        {tavern, {}, {}, "panel/title_haveItemNum", "0"},
                        {tavern, {generalOne}, tavern},
                    });
}

// The limited draws spend the gold that their prices show; a draw that the gold held cannot pay brings nothing and
// offers the recharge.
TEST_F(RecruitmentScreens, LimitedDrawsSpendTheirPricesInGold) {
  const std::int64_t purse = preview.sample().player.gold;
  ASSERT_GE(purse, 2680 + 280);
  preview.open("ui/activity/TimeLimitShenJiang");
  tap("panel/Button_Ten");
  // Ten draws meet the promise of a captain once, who stands presented under the list of what they brought.
  EXPECT_EQ(screen(), "ui/common/AcquireItems");
  preview.close(top());
  EXPECT_EQ(screen(), "ui/Qublichouse/AcqHeroInfoUI");
  EXPECT_EQ(preview.sample().player.gold, purse - 2680);
  preview.close(top());
  tap("panel/Button_One");
  EXPECT_EQ(preview.sample().player.gold, purse - 2680 - 280);
  preview.close(top());
  preview.sample().player.gold = 279;
  tap("panel/Button_One");
  EXPECT_EQ(screen(), "ui/home/VipAndPay");
  EXPECT_EQ(preview.sample().player.gold, 279);
}

// A free refresh used and a card locked are the player's: a recruit, which fills the inn again, keeps both, and the
// lock comes off again.
TEST_F(RecruitmentScreens, TheInnKeepsAFreeRefreshAndALockThroughARecruit) {
  preview.open("INNMAIN");
  tap("panel/refresh");
  tap("panel/node1/lock");
  tap("panel/call");
  ASSERT_EQ(Player::screen(), "ui/Qublichouse/AcqHeroInfoUI");
  scene::Node& inn = *preview.findOpen("ui/inn/innmain");
  EXPECT_EQ(test::textAt(inn, "panel/Text_FreeFresh"), "무료 횟수: 2");
  EXPECT_TRUE(inn.at("panel/node1/status").visible);
  EXPECT_FALSE(inn.at("panel/node2/status").visible);
  preview.close(top());
  tap("panel/node1/lock");
  EXPECT_FALSE(top().at("panel/node1/status").visible);
}

// Each featured captain's card wears its own camp badge and quality band, as every captain card does: the three
// featured captains of the running period are of two camps and two grades.
TEST_F(RecruitmentScreens, FeaturedCaptainsWearTheirCampAndQuality) {
  scene::Node& draw = preview.open("TIMELIMITSHENJIANG");
  const auto& heroes = test::shipped(data::Config_Hero);
  const std::vector<int>& featured = *test::shipped(data::Config_LimitHero).begin()->showHeroId;
  std::set<std::string> badges, bands;
  for (std::size_t slot = 0; slot < 3; ++slot) {
    SCOPED_TRACE(slot);
    scene::Node& card = draw.at("panel/Node_" + std::to_string(slot + 1) + "/LeftNode");
    const data::Hero& hero = heroes.at(featured.at(slot));
    EXPECT_EQ(card.at<scene::ImageNode>("hero_box/country_type").texture.name, data::campBadgeFrame(hero));
    EXPECT_EQ(card.at<scene::ImageNode>("Image_q").texture.name, data::qualityBandFrame(hero));
    badges.insert(card.at<scene::ImageNode>("hero_box/country_type").texture.name);
    bands.insert(card.at<scene::ImageNode>("Image_q").texture.name);
  }
  EXPECT_EQ(badges.size(), 2U);
  EXPECT_EQ(bands.size(), 2U);
}

// Every draw earns one mileage point, a ten-draw ten, and the exchange button counts them; a draw that the gold does
// not pay earns none. The single draw's dot shows while the gold pays for one.
TEST_F(RecruitmentScreens, LimitedDrawsEarnTheirPointsAndTheDotFollowsTheGold) {
  const data::GameData& constants = test::shipped(data::Config_GameData);
  preview.sample().player.gold = constants.oneTimesNeedGold + constants.tenTimesNeedGold;
  const int points = preview.sample().recruitment.limitedDrawPoints;
  preview.open("TIMELIMITSHENJIANG");
  const auto drawScreen = [this]() -> scene::Node& { return *preview.findOpen("ui/activity/TimeLimitShenJiang"); };
  EXPECT_TRUE(drawScreen().at("panel/tishi1").visible);
  drawScreen().at("panel/Button_One").onTap();
  EXPECT_EQ(preview.sample().recruitment.limitedDrawPoints, points + 1);
  drawScreen().at("panel/Button_Ten").onTap();
  preview.follow();
  EXPECT_EQ(preview.sample().recruitment.limitedDrawPoints, points + 11);
  EXPECT_EQ(test::textAt(drawScreen(), "panel/Button_Exchange/Point"), std::to_string(points + 11));
  EXPECT_EQ(preview.sample().player.gold, 0);
  EXPECT_FALSE(drawScreen().at("panel/tishi1").visible);
  drawScreen().at("panel/Button_One").onTap();
  EXPECT_EQ(preview.sample().recruitment.limitedDrawPoints, points + 11);
}

// A limited draw brings what its own pools give, as its odds popup lists them, and the state follows: one draw brings
// the single-draw pool's first prize, the one that the popup names first, ten draws the ten-draw pool's first ten.
// They join what the player holds, the reward popup shows them, and a featured captain's slot counts the fragments
// drawn. The pools hold fragments only: the one whole captain is the promise's, on the tenth draw of the period.
TEST_F(RecruitmentScreens, ALimitedDrawBringsWhatItsOddsList) {
  const data::GameData& constants = test::shipped(data::Config_GameData);
  preview.sample().player.gold = constants.oneTimesNeedGold + constants.tenTimesNeedGold;
  const data::LimitedDrawPeriod& period = *test::shipped(data::Config_LimitHero).begin();
  const data::LimitedDrawContent content = data::limitedDrawContent(preview.tables(), period);
  ASSERT_GE(content.tenPool.size(), 10U);
  const data::LimitedDrawPrize& first = *content.singlePool.front();
  ASSERT_EQ(first.itemType, data::RewardType::Item);
  preview.open("TIMELIMITSHENJIANGTISHI");
  EXPECT_TRUE(test::textAt(top(), "panel/Text_1").starts_with(lookOfReward(preview.tables(), first.goods()).name));
  preview.close(top());

  const auto heldOf = [this](int item) {
    const auto held = preview.sample().items.find(item);
    return held == preview.sample().items.end() ? std::int64_t{0} : held->second;
  };
  std::map<int, std::int64_t> expected;
  for (const auto* prize : content.singlePool) expected[prize->itemId] = heldOf(prize->itemId);
  for (const auto* prize : content.tenPool) expected[prize->itemId] = heldOf(prize->itemId);
  const std::size_t captainsHeld = preview.sample().otherCaptains.size();
  preview.open("TIMELIMITSHENJIANG");
  const auto drawScreen = [this]() -> scene::Node& { return *preview.findOpen("ui/activity/TimeLimitShenJiang"); };
  drawScreen().at("panel/Button_One").onTap();
  preview.follow();
  expected[first.itemId] += first.num;
  EXPECT_EQ(heldOf(first.itemId), expected[first.itemId]);
  EXPECT_EQ(screen(), preview.layoutOf("ACQUIREITEMS"));
  // The slot of the captain whose fragments were drawn counts them.
  const auto& heroes = test::shipped(data::Config_Hero);
  for (int slot = 1; slot <= 3; ++slot) {
    const data::Hero& hero = heroes.at((*period.showHeroId)[static_cast<std::size_t>(slot - 1)]);
    if (hero.needSoul != first.itemId) continue;
    EXPECT_TRUE(test::textAt(drawScreen(), fmt::format("panel/Node_{}/process", slot))
                    .starts_with(std::to_string(expected[first.itemId]) + "/"));
  }
  preview.close(top());
  const int made = preview.sample().recruitment.limitedDrawsMade;
  const std::size_t promised = static_cast<std::size_t>(data::limitedDrawsLeftToACaptain(made)) - 1;
  drawScreen().at("panel/Button_Ten").onTap();
  for (std::size_t draw = 0; draw < 10; ++draw) {
    if (draw != promised) expected[content.tenPool[draw]->itemId] += content.tenPool[draw]->num;
  }
  for (const auto& [item, count] : expected) EXPECT_EQ(heldOf(item), count) << item;
  EXPECT_EQ(preview.sample().recruitment.limitedDrawsMade, made + 10);
  EXPECT_EQ(preview.sample().otherCaptains.size(), captainsHeld + 1);
  EXPECT_EQ(preview.sample().otherCaptains.back().id, period.showHeroId->front());
  EXPECT_EQ(screen(), preview.layoutOf("ACQUIREITEMS"));
  preview.close(top());
  EXPECT_EQ(screen(), "ui/Qublichouse/AcqHeroInfoUI");
}

// The guarantee line counts the draws left to the period's certain captain, from the period's draws made: ten before
// the first, down by one a draw and by ten a ten-draw; the draw that brings it to nought brings the first featured
// captain whole, and the count starts again from ten.
TEST_F(RecruitmentScreens, TheGuaranteeCountsDownToTheCertainCaptain) {
  preview.sample().player.gold = 100000;
  const data::LimitedDrawPeriod& period = *test::shipped(data::Config_LimitHero).begin();
  const int featured = period.showHeroId->front();
  ASSERT_FALSE(holdsCaptain(preview.sample(), featured));
  const auto left = [this] { return test::textAt(*preview.findOpen("ui/activity/TimeLimitShenJiang"), "panel/pos1"); };
  const auto draw = [this](const char* button) {
    preview.findOpen("ui/activity/TimeLimitShenJiang")->at(button).onTap();
    preview.follow();
    while (screen() != "ui/activity/TimeLimitShenJiang") preview.close(top());
  };
  preview.sample().recruitment.limitedDrawsMade = 0;
  preview.open("TIMELIMITSHENJIANG");
  EXPECT_EQ(left(), "10");
  for (int n = 0; n < 8; ++n) draw("panel/Button_One");
  EXPECT_EQ(left(), "2");
  EXPECT_FALSE(holdsCaptain(preview.sample(), featured));
  draw("panel/Button_One");
  EXPECT_EQ(left(), "1");
  draw("panel/Button_One");
  EXPECT_EQ(left(), "10");
  EXPECT_TRUE(holdsCaptain(preview.sample(), featured));
  draw("panel/Button_One");
  draw("panel/Button_Ten");
  EXPECT_EQ(left(), "9");
  EXPECT_EQ(preview.sample().recruitment.limitedDrawsMade, 21);
}

// The odds list says whose pool it shows, on every road to it: the tavern's, the inn's reward check and the limited
// draw's prize pool each have their own explanation, and none keeps the template's sentence about sign-in rewards.
TEST_F(RecruitmentScreens, TheOddsListExplainsItsOwnPool) {
  struct Road {
    const char* screen;
    std::vector<std::string> taps;
    std::string_view note;
  };
  for (const Road& road : {Road{"ui/Qublichouse/QublichouseUI", {"panel/Image_intro"}, data::kTavernOddsNote},
                           Road{"INNMAIN", {"panel/refreshSee"}, data::kRecruitStepNote},
                           Road{"ui/activity/TimeLimitShenJiang", {"panel/Button_ViewAll"}, data::kLimitedDrawPoolNote},
                           Road{"LISTDESP", {}, data::kTavernOddsNote}}) {
    SCOPED_TRACE(road.screen);
    preview.open(road.screen);
    for (const std::string& path : road.taps) tap(path);
    ASSERT_EQ(screen(), "ui/home/ListDesp");
    EXPECT_EQ(test::textAt(top(), "panel/Text_1"), road.note);
    while (!preview.openLayouts().empty()) preview.close(top());
  }
}

// A recruit at the inn uses one of the day's, and none is made once the day's are used.
TEST_F(RecruitmentScreens, InnRecruitsCountAgainstTheDay) {
  test::play(*this, {
                        {"INNMAIN", {"panel/call"}, "ui/Qublichouse/AcqHeroInfoUI"},
                        {"INNMAIN", {}, {}, "panel/restTimes", "99"},
                    });
  preview.sample().recruitment.innRecruitsToday = 100;
  scene::Node& inn = preview.open("INNMAIN");
  EXPECT_EQ(test::textAt(inn, "panel/restTimes"), "0");
  EXPECT_FALSE(inn.at<scene::ButtonNode>("panel/call").enabled);
  tap("panel/call");
  EXPECT_EQ(Player::screen(), "ui/inn/innmain");
  EXPECT_EQ(preview.sample().recruitment.innRecruitsToday, 100);
}

// A recruit pays the price that its line names in gold; short of the gold, it makes none, uses none of the day's and
// the recharge opens.
TEST_F(RecruitmentScreens, AnInnRecruitPaysItsPrice) {
  std::int64_t& gold = preview.sample().player.gold;
  const std::int64_t before = gold;
  test::play(*this, {
                        {"INNMAIN", {}, {}, "panel/cost2", std::to_string(data::kInnRecruitGold) + "원보"},
                        {"INNMAIN", {"panel/call"}, "ui/Qublichouse/AcqHeroInfoUI"},
                    });
  EXPECT_EQ(gold, before - data::kInnRecruitGold);
  EXPECT_EQ(preview.sample().recruitment.innRecruitsToday, 1);
  gold = data::kInnRecruitGold - 1;
  preview.open("INNMAIN");
  tap("panel/call");
  EXPECT_EQ(gold, data::kInnRecruitGold - 1);
  EXPECT_EQ(preview.sample().recruitment.innRecruitsToday, 1);
  EXPECT_EQ(screen(), "ui/home/VipAndPay");
}

// At the end the day's recruits and free refreshes are all used, at the tavern the day's half-price ten-draws, and the
// wait talent learnt shortens the general draw's wait by its share.
TEST(RecruitmentEdges, TheEndHasSpentTheDaysOffersAndLearntTheWaitTalent) {
  test::Player player(test::State::end);
  scene::Node& inn = player.preview.open("INNMAIN");
  EXPECT_EQ(test::textAt(inn, "panel/restTimes"), "0");
  EXPECT_FALSE(inn.at<scene::ButtonNode>("panel/call").enabled);
  EXPECT_FALSE(inn.at("panel/Text_FreeFresh").visible);
  EXPECT_TRUE(inn.at("panel/cost1").visible);
  player.preview.close(inn);

  const data::GameData& constants = test::shipped(data::Config_GameData);
  scene::Node& tavern = player.preview.open("QUBLICHOUSEUI");
  EXPECT_FALSE(tavern.at("panel/lashenyou/dazhe").visible);
  EXPECT_FALSE(tavern.at("panel/lashenyou/title_goldTenRecruit_dazhe").visible);
  EXPECT_EQ(test::textAt(tavern, "panel/Text_43_Copy_0_Copy"), std::to_string(constants.tenTimesNeedGold));
  // The shipped tree's one wait talent takes half the wait at its one level.
  ASSERT_EQ(constants.genCoolTime, 480);
  EXPECT_EQ(test::textAt(tavern, "panel/tishi1"), "04:00:00 후 무료");
}

// The wait talent takes its share a level, or its minutes, up to its last level, and leaves no wait below nothing.
TEST(TavernWaits, TheWaitTalentShortensTheGeneralDrawsWait) {
  data::Tables tables(test::dataFolder());
  data::startUp(tables);
  auto& talents = tables.edit(data::Config_Talent);
  data::PlayerTalent minutes = talents.at(5);
  ASSERT_EQ(minutes.type, data::kGeneralDrawWaitTalent);
  minutes.id = 90;
  minutes.maxLv = 3;
  minutes.data = decltype(minutes.data)("1_100");
  talents.put(minutes.id, minutes);
  const auto& rows = tables.load(data::Config_Talent);
  const struct {
    std::map<int, int> levels;
    int wait;
  } cases[] = {
      {{}, 480},
      {{{5, 1}}, 240},
      {{{5, 4}}, 240},            // past its last level, the last counts
      {{{90, 2}}, 280},           // two levels of 100 minutes
      {{{5, 1}, {90, 1}}, 140},   // the share of the whole wait, then the minutes
      {{{5, 1}, {90, 3}}, 0},     // no wait below nothing
      {{{1, 20}, {4, 20}}, 480},  // talents of other types take nothing
  };
  for (const auto& each : cases) EXPECT_EQ(data::generalDrawWait(rows, each.levels, 480), each.wait) << each.wait;
}

// The odds list gives each opener's own pool: the tavern's the recruitment table, the limited-time draw's the
// captains of its period, grouped by aptitude, each with its share of the pool's weight. A header's grade label is S
// for the table's top aptitude and B below it; a captain that the player does not hold bears the "new" badge.
TEST_F(RecruitmentScreens, TheOddsListShowsItsOwnPool) {
  const auto& heroes = test::shipped(data::Config_Hero);
  int highest = 0;
  for (const data::Hero& hero : heroes) highest = std::max(highest, hero.showPotential);
  std::set<bool> badges;
  // What the list shows, name by name: its chance, and the aptitude of the header above it.
  const auto listed = [&](scene::Node& list) {
    std::map<std::string, std::pair<std::string, std::string>> shown;
    std::string aptitude;
    for (const auto& line : list.at("panel/ListDesp").children()) {
      for (const auto& row : line->children()) {
        if (scene::Node* badge = row->find("zizhi")) {
          aptitude = badge->as<scene::ImageNode>()->texture.name;
          EXPECT_EQ(row->at<scene::ImageNode>("jichuanzhang").texture.name,
                    aptitude == fmt::format("common_zizhi_{}.png", highest) ? "artText2__captain_S.png"
                                                                            : "artText2__captain_B.png")
              << aptitude;
        }
        for (const char* half : {"1", "2"}) {
          scene::Node* name = row->find(std::string("name") + half);
          if (!name || !name->visible) continue;
          const std::string& text = name->as<scene::TextNode>()->text;
          const auto named = std::ranges::find(heroes, text, &data::Hero::name);
          if (named == heroes.end()) {
            ADD_FAILURE() << text << " names no captain";
            continue;
          }
          const bool isNew = row->at(std::string("new") + half).visible;
          EXPECT_EQ(isNew, !holdsCaptain(preview.sample(), named->id)) << text;
          badges.insert(isNew);
          shown[text] = {test::textAt(*row, std::string("probability") + half), aptitude};
        }
      }
    }
    return shown;
  };
  // The tavern's captain held, so that his badge goes; the other pools' captains are not held.
  const data::RecruitPoolEntry& only = *test::shipped(data::Config_Recruit).begin();
  preview.sample().otherCaptains.push_back({.id = only.itemId});
  preview.open("ui/Qublichouse/QublichouseUI");
  tap("panel/Image_intro");
  const auto tavern = listed(top());
  ASSERT_EQ(tavern.size(), 1U);
  EXPECT_EQ(tavern.begin()->first, heroes.at(only.itemId).name);
  EXPECT_EQ(tavern.begin()->second.first, "100%");
  EXPECT_EQ(tavern.begin()->second.second,
            "common_zizhi_" + std::to_string(heroes.at(only.itemId).showPotential) + ".png");
  preview.close(top());

  preview.open("ui/activity/TimeLimitShenJiang");
  tap("panel/Button_ViewAll");
  ASSERT_EQ(Player::screen(), "ui/home/ListDesp");
  const data::LimitedDrawPeriod& period = *test::shipped(data::Config_LimitHero).begin();
  const auto captains = data::limitedDrawContent(preview.tables(), period).captains;
  double total = 0;
  for (const auto* entry : captains) total += entry->rate;
  const auto pool = listed(top());
  EXPECT_EQ(pool.size(), captains.size());
  const data::LimitedDrawEntry& first = *captains.front();
  ASSERT_TRUE(pool.contains(heroes.at(first.itemId).name));
  EXPECT_EQ(pool.at(heroes.at(first.itemId).name).first,
            fmt::format("{:g}%", std::round(first.rate / total * 10000) / 100));
  preview.close(top());

  // The inn's reward check: the captains that the first step of the recruits in all brings.
  preview.open("INNMAIN");
  tap("panel/refreshSee");
  ASSERT_EQ(Player::screen(), "ui/home/ListDesp");
  std::set<std::string> named;
  for (const data::Reward& reward : *test::shipped(data::Config_RecruitTotalTimes).begin()->rewards) {
    if (const data::Hero* hero = heroes.find(reward.id)) named.insert(hero->name);
  }
  ASSERT_FALSE(named.empty());
  std::set<std::string> shown;
  for (const auto& [name, chance] : listed(top())) shown.insert(name);
  EXPECT_EQ(shown, named);
  // The lists name captains held and captains not held, so each badge's look is met.
  EXPECT_EQ(badges, (std::set<bool>{false, true}));
}

// The login panel claims the days reached one at a time, in order, and then has nothing to claim.
TEST_F(OpenBookScreens, TheLoginPanelClaimsTheDaysReached) {
  const int reached = preview.sample().events.loginDays;
  ASSERT_GE(reached, 2);
  const auto days = data::entriesOfBook(test::shipped(data::Config_ShenjiangLogin), 1);
  ASSERT_GE(days.size(), static_cast<std::size_t>(reached));
  preview.open("ui/activity/ShenJiangDengLu");
  for (int day = 0; day < reached; ++day) {
    ASSERT_TRUE(top().at<scene::ButtonNode>("get").enabled) << day;
    const std::int64_t silver = preview.sample().player.silver;
    tap("get");
    ASSERT_EQ(screen(), "ui/common/AcquireItems") << day;
    EXPECT_TRUE(claimed(preview, "Config_ShenjiangLogin", days[static_cast<std::size_t>(day)]->id)) << day;
    // The silver paid is that of the day claimed.
    std::int64_t paid = 0;
    for (const data::Reward& reward : *days[static_cast<std::size_t>(day)]->rewards) {
      if (reward.type == data::RewardType::Silver) paid += reward.count;
    }
    EXPECT_EQ(preview.sample().player.silver, silver + paid) << day;
    preview.close(top());
    preview.advance(0);
  }
  EXPECT_FALSE(top().at<scene::ButtonNode>("get").enabled);
}

// Logged in past the book's last day with every day claimed, the panel shows that last day, as on the day itself:
// its rewards, and its claim greyed, so that a tap pays nothing.
TEST_F(OpenBookScreens, PastTheLastDayTheLoginPanelShowsItClaimed) {
  const auto days = data::entriesOfBook(test::shipped(data::Config_ShenjiangLogin), 1);
  ASSERT_FALSE(days.empty());
  for (const data::AdventureLoginDay* day : days)
    preview.sample().events.claimed.insert({"Config_ShenjiangLogin", day->id});
  preview.sample().events.loginDays = days.back()->day;
  scene::Node& onTheDay = preview.open("ui/activity/ShenJiangDengLu");
  const std::string looks = test::looksOf(onTheDay);
  preview.close(onTheDay);
  preview.sample().events.loginDays = days.back()->day + 1;
  const Sample before = preview.sample();
  scene::Node& panel = preview.open("ui/activity/ShenJiangDengLu");
  EXPECT_EQ(test::looksOf(panel), looks);
  EXPECT_FALSE(panel.at<scene::ButtonNode>("get").enabled);
  tap(panel.at("get"));
  EXPECT_EQ(screen(), "ui/activity/ShenJiangDengLu");
  EXPECT_EQ(preview.sample().player.silver, before.player.silver);
  EXPECT_EQ(preview.sample().items, before.items);
}

// The captain's line stays inside its bubble: a longer one widens the bubble to the right, as far as the screen's edge,
// and one longer still wraps there, in a bubble grown to hold its lines.
TEST(RecruitmentTables, TheNewCaptainsBubbleHoldsItsLine) {
  const std::string greeting = test::shipped(data::Config_Hero).begin()->beRecruitedTalk;
  std::string longest;
  for (int n = 0; n < 8; ++n) longest += "바다의 바람이 우리를 부른다. ";
  for (const std::string& line : {greeting, greeting + " 함께 먼 바다로 나아갑시다, 제독!", longest}) {
    test::TempFolder folder;
    folder.copyShippedData();
    folder.replace("Config_Hero.json", "\"beRecruitedTalk\": \"" + greeting + "\"",
                   "\"beRecruitedTalk\": \"" + line + "\"");
    data::Tables tables(folder.path());
    data::startUp(tables);
    test::Player player(tables);
    scene::Node& layer = player.preview.open("ACQHEROINFOUI");
    const auto& text = layer.at<scene::TextNode>("Text_Dialog");
    const scene::Node& bubble = layer.at("Image_Dialog");
    ASSERT_EQ(text.text, line);
    const double width = bubble.extent(player.preview.canvas()).width;
    const double left = bubble.position.x - bubble.anchor.x * width;
    const scene::Size set = player.preview.canvas().textSize(text);
    const double room = text.fixedBox ? text.size->width : set.width;
    EXPECT_NEAR(left, 172, 0.5) << line;
    EXPECT_LE(text.position.x + room, left + width) << line;
    EXPECT_LE(left + width, scene::kDesignSize.width) << line;
    // A wrapped line's box holds its lines, and the bubble its box.
    if (text.fixedBox) {
      EXPECT_GE(text.size->height, std::ceil(set.width / room) * set.height) << line;
      EXPECT_GT(bubble.extent(player.preview.canvas()).height, text.size->height) << line;
    }
    EXPECT_EQ(width == 400, line == greeting) << line;
    EXPECT_EQ(text.fixedBox, line == longest) << line;
  }
}

// A book of three exchanges lists three: no row is left over with a button that exchanges nothing.
TEST(RecruitmentTables, AdventureLogListsAsManyExchangesAsItsBookHolds) {
  test::TempFolder folder;
  folder.copyShippedData();
  folder.replace("Config_ShenjiangExchange.json",
                 R"(  {"id": 4, "teamId": 1, "needItems": "1_1_300", "rewards": "3_22016_10", "times": 10},)"
                 "\n",
                 "");
  data::Tables tables(folder.path());
  data::startUp(tables);
  test::Player player(tables);
  scene::Node& screen = player.preview.open("ui/activity/ShenJiang");
  player.tap(screen.at("panel/tian4"));
  EXPECT_EQ(placedRows(screen.at("panel/ListView4")), 3U);
}

// The log's lists hold a row for each of the first book's login days, tasks and exchanges.
TEST_F(RecruitmentScreens, AdventureLogListsHoldTheFirstBooksRows) {
  scene::Node& screen = preview.open("ui/activity/ShenJiang");
  const auto rowsOfBook = [](const auto& table) {
    return static_cast<std::size_t>(
        std::ranges::count_if(test::shipped(table), [](const auto& row) { return row.teamId == 1; }));
  };
  const std::pair<const char*, std::size_t> lists[] = {{"1", rowsOfBook(data::Config_ShenjiangLogin)},
                                                       {"2", rowsOfBook(data::Config_ShenjiangMission)},
                                                       {"4", rowsOfBook(data::Config_ShenjiangExchange)}};
  for (const auto& [n, expected] : lists) {
    tap(std::string("panel/tian") + n);
    EXPECT_EQ(placedRows(screen.at(std::string("panel/ListView") + n)), expected) << n;
  }
  // The login days are numbered in order, and stay so when their tab is chosen again.
  tap("panel/tian1");
  std::size_t day = 0;
  for (const auto& line : screen.at("panel/ListView1").children()) {
    for (const auto& row : line->children()) EXPECT_EQ(test::textAt(*row, "bg/Text_6"), std::to_string(++day) + "일");
  }
  EXPECT_EQ(day, 7U);

  // A task row names its task and counts up to its target; an exchange row says how often it may be made.
  const auto firstOfBook = [](const auto& table) {
    return *std::ranges::find_if(test::shipped(table), [](const auto& row) { return row.teamId == 1; });
  };
  const auto firstRow = [&](const char* list) -> scene::Node& {
    return *screen.at(list).children().front()->children().front();
  };
  const data::AdventureTask& task = firstOfBook(data::Config_ShenjiangMission);
  EXPECT_EQ(test::textAt(firstRow("panel/ListView2"), "Name"), task.desc);
  EXPECT_EQ(test::textAt(firstRow("panel/ListView2"), "State"), "0/" + std::to_string(task.condition));
  EXPECT_EQ(test::textAt(firstRow("panel/ListView4"), "rest"),
            std::to_string(firstOfBook(data::Config_ShenjiangExchange).times));
}

// A gold purchase of the famous captain spends its price and lowers the quantity left; a claim or an exchange of the
// adventure log pays its own row once, or as often as the row allows and the price is held.
TEST_F(OpenBookScreens, PurchasesAndExchangesSpendAndLowerWhatIsLeft) {
  const data::FamousCaptainOffer& offer = *test::shipped(data::Config_Mingjiang).begin();
  const std::int64_t gold = preview.sample().player.gold;
  scene::Node& detail = preview.open("MINGJIANGDETAIL");
  tap("panel/Button_2");
  EXPECT_EQ(preview.sample().player.gold, gold - offer.goldTenTimes);
  EXPECT_EQ(test::textAt(detail, "panel/pro"), std::to_string(offer.maxNum - 10));
  preview.close(detail);

  const auto rowsIn = [](scene::Node& list) {
    std::vector<scene::Node*> rows;
    for (const auto& line : list.children()) {
      for (const auto& row : line->children()) rows.push_back(row.get());
    }
    return rows;
  };
  scene::Node& log = preview.open("ui/activity/ShenJiang");
  tap("panel/tian4");
  // An exchange fills the log again: its rows are looked up afresh after it.
  const auto exchanges = [&] { return rowsIn(log.at("panel/ListView4")); };
  ASSERT_GE(exchanges().size(), 2U);
  // The first exchange takes two of each of two fragments, of which the player holds four.
  const auto make = [&]() -> scene::ButtonNode& { return exchanges()[0]->at<scene::ButtonNode>("Button_1"); };
  const data::AdventureExchange& first = test::shipped(data::Config_ShenjiangExchange).at(1);
  for (int made = 1; made <= 2; ++made) {
    ASSERT_TRUE(make().enabled) << made;
    tap(make());
    ASSERT_EQ(screen(), "ui/common/AcquireItems");
    preview.close(top());
    EXPECT_EQ(test::textAt(*exchanges()[0], "rest"), std::to_string(first.times - made));
  }
  EXPECT_FALSE(make().enabled);
  // The second exchange's price takes two of the fragments that the first used up.
  EXPECT_FALSE(exchanges()[1]->at<scene::ButtonNode>("Button_1").enabled);

  tap("panel/tian1");
  const auto days = [&] { return rowsIn(log.at("panel/ListView1")); };
  ASSERT_EQ(days().size(), 7U);
  tap(days()[0]->at("goBtn1"));
  ASSERT_EQ(screen(), "ui/common/AcquireItems");
  preview.close(top());
  EXPECT_FALSE(days()[0]->at<scene::ButtonNode>("goBtn1").enabled);
  EXPECT_FALSE(days()[6]->at<scene::ButtonNode>("goBtn1").enabled);
}

// Ten general draws cost ten single ones in full, however large the single price stands in the constants.
TEST(TavernPrices, TenDrawsOfALargeItemPriceDoNotOverflow) {
  test::TempFolder folder;
  folder.copyShippedData();
  folder.replace("Config_GameData.json", R"("needItemNum": 5,)", R"("needItemNum": 2000000000,)");
  data::Tables tables(folder.path());
  data::startUp(tables);
  test::Player player(tables);
  EXPECT_EQ(test::textAt(player.preview.open("ui/Qublichouse/QublichouseUI"), "panel/lashenzuo/tenhuafei"),
            "20000000000");
}

// A captain that the player already holds turns into fragments, which the popup says.
TEST_F(RecruitmentScreens, ACaptainHeldAlreadyTurnsIntoFragments) {
  preview.sample().otherCaptains.push_back({4002, 1, 1});
  scene::Node& popup = preview.open("ACQUIREHERO");
  presentCaptain(preview, popup, test::shipped(data::Config_Hero).at(4002));
  EXPECT_TRUE(popup.at("Node_info/Text_2").visible);
}

// A famous captain's detail is its own offer's: the captain's four skills, no bonds and no ports where its rows hold
// none, and a quantity that only that offer's purchases lower. The merit purchase buys, as the gold ones do, spends the
// player's merit, and stops after the day's two; it recruits no captain.
TEST_F(RecruitmentScreens, AFamousCaptainsDetailIsItsOwnOffers) {
  const auto& heroes = test::shipped(data::Config_Hero);
  const auto& offers = test::shipped(data::Config_Mingjiang);
  scene::Node& screen = preview.open("ui/activity/MingJiang");
  scene::Node& second = *screen.at("panel/content/cards").children().front()->children().at(1);
  tap(second.at("hero_box"));
  ASSERT_EQ(Player::screen(), "ui/activity/MingJiangDetail");
  const data::Hero& offered = heroes.at(offers.at(2).heroId);
  scene::Node& panel = top().at("panel/hero/RightNode");
  const data::HeroSkill& last = test::shipped(data::Config_HeroSkill).at(offered.sk4);
  EXPECT_EQ(panel.at<scene::ImageNode>("icon4/icon").texture.name, "icons_skill" + std::to_string(last.icon) + ".png");
  EXPECT_EQ(panel.at<scene::ImageNode>("icon4/qualityBg").texture.name,
            "common_quality_" + std::to_string(last.quality) + ".png");
  std::size_t ports = 0;
  for (const data::City& port : test::shipped(data::Config_City)) ports += port.heroId == offered.id ? 1 : 0;
  EXPECT_EQ(panel.search("ListView_1")->children().size(), ports);
  tap(panel.at("Button_1"));
  std::size_t bondRows = 0;
  for (const auto& block : panel.at("Image_1044").children()) {
    if (!block->visible) continue;
    for (const auto& row : block->children()) bondRows += row->visible && row->find("Button_1") ? 1 : 0;
  }
  EXPECT_EQ(bondRows, offered.heroYuan.size());

  preview.sample().player.merit = 5000;
  tap("panel/Button_1");
  EXPECT_EQ(test::textAt(top(), "panel/pro"), "99");
  tap("panel/Button_3");
  EXPECT_EQ(preview.sample().player.merit, 3000);
  EXPECT_EQ(Player::screen(), "ui/activity/MingJiangDetail");
  EXPECT_EQ(test::textAt(top(), "panel/pro"), "89");
  tap("panel/Button_3");
  EXPECT_FALSE(top().at<scene::ButtonNode>("panel/Button_3").enabled);
  EXPECT_EQ(preview.sample().recruitment.meritPurchasesToday, 2);
  EXPECT_EQ(preview.sample().player.merit, 1000);
  preview.close(top());
  preview.advance(0);
  tap(screen.at("panel/content/cards").children().front()->children().front()->at("hero_box"));
  EXPECT_EQ(test::textAt(top(), "panel/pro"), "100");
  EXPECT_EQ(test::textAt(top(), "node_top/Image_q/name_txt_279"), heroes.at(offers.at(1).heroId).name);
}

// The merit purchase takes the player's own merit, which the guild's screen shows: with the sample's 3000, one purchase
// of ten at 2000, and then the button greys though the day allows a second; with none, at the beginning, it is grey.
TEST_F(RecruitmentScreens, TheMeritPurchaseSpendsThePlayersMerit) {
  const std::int64_t price = test::shipped(data::Config_Mingjiang).at(1).exploitTenTimes;
  const std::int64_t merit = preview.sample().player.merit;
  ASSERT_GE(merit, price);
  ASSERT_LT(merit, 2 * price);
  EXPECT_EQ(test::textAt(preview.open("NEWPALACEUI"), "panel/gongxun"), std::to_string(merit));
  scene::Node& detail = preview.open("MINGJIANGDETAIL");
  tap(detail.at("panel/Button_3"));
  EXPECT_EQ(preview.sample().player.merit, merit - price);
  EXPECT_FALSE(detail.at<scene::ButtonNode>("panel/Button_3").enabled);
  tap(detail.at("panel/Button_3"));
  EXPECT_EQ(preview.sample().recruitment.meritPurchasesToday, 1);
  EXPECT_EQ(test::textAt(*preview.findOpen("ui/palace/NewPalaceUI"), "panel/gongxun"), std::to_string(merit - price));

  test::Player beginning(test::State::beginning);
  EXPECT_FALSE(beginning.preview.open("MINGJIANGDETAIL").at<scene::ButtonNode>("panel/Button_3").enabled);
}

// The top bar is titled with the word of the main menu's button that leads to the screen.
TEST_F(RecruitmentScreens, TheTopBarNamesTheScreen) {
  for (const auto& [screen, title] : {std::pair{"QUBLICHOUSEUI", "artText_jiuguanmenu.png"}}) {
    const auto& name = preview.open(screen).at<scene::ImageNode>("node_top/bg_top/Image_name_bg/Image_name");
    EXPECT_EQ(name.texture.name, title) << screen;
  }
}

// The inn has no title picture: its bar names it in words.
TEST_F(RecruitmentScreens, TheInnsBarNamesIt) {
  scene::Node& plate = preview.open("INNMAIN").at("node_top/bg_top/Image_name_bg");
  EXPECT_FALSE(plate.at("Image_name").visible);
  EXPECT_EQ(test::textAt(plate, "title"), "여관");
}

// The inn's recruits and the tavern's half-price ten-draws of the day are those of the player's own VIP level.
TEST(RecruitmentAllowances, FollowThePlayersVipLevel) {
  data::Tables tables{test::dataFolder()};
  tables.load("data.RequireAllConfig");
  test::Player player{tables};
  const data::VipLevel* own = data::vipLevelFor(tables.load(data::Config_Vip), player.preview.sample().player.vipExp);
  ASSERT_NE(own, nullptr);
  tables.edit(data::Config_Vip).at(own->id).feteInnTimes = 7;
  tables.edit(data::Config_Vip).at(own->id).tenRecruitTimes = 2;
  EXPECT_EQ(test::textAt(player.preview.open("INNMAIN"), "panel/restTimes"), "7");
  EXPECT_EQ(test::textAt(player.preview.open("QUBLICHOUSEUI"), "panel/times"), "2");
}

// Ten draws spend their price: the day's first gold ten-draw the half price, the next the full one; the ten general
// draws are offered only while the liquor held pays for them.
TEST_F(RecruitmentScreens, TenDrawsSpendTheirPrice) {
  const data::GameData& constants = test::shipped(data::Config_GameData);
  Sample& sample = preview.sample();
  const std::int64_t gold = sample.player.gold;
  scene::Node& tavern = preview.open("QUBLICHOUSEUI");
  EXPECT_FALSE(tavern.at<scene::ButtonNode>("panel/lashenzuo/button_genTenRecruit").enabled);
  tap(tavern.at("panel/btn_right"));
  tap(tavern.at("panel/lashenyou/button_goldTenRecruit"));
  ASSERT_EQ(screen(), "ui/common/AcquireItems");
  EXPECT_EQ(sample.player.gold, gold - constants.tenTimesNeedGold / 2);
  preview.close(top());
  preview.close(top());
  EXPECT_FALSE(tavern.at("panel/lashenyou/title_goldTenRecruit_dazhe").visible);
  EXPECT_EQ(test::textAt(tavern, "node_top/bg_top/Image_gold_bg/lbl_gold"), std::to_string(sample.player.gold));
  tap(tavern.at("panel/lashenyou/button_goldTenRecruit"));
  EXPECT_EQ(sample.player.gold, gold - constants.tenTimesNeedGold / 2 - constants.tenTimesNeedGold);
  preview.close(top());
  preview.close(top());
  // With the liquor of ten draws, the ten general draws spend it.
  sample.items[constants.needItemId] = 10LL * constants.needItemNum;
  scene::Node& again = preview.open("QUBLICHOUSEUI");
  ASSERT_TRUE(again.at<scene::ButtonNode>("panel/lashenzuo/button_genTenRecruit").enabled);
  tap(again.at("panel/lashenzuo/button_genTenRecruit"));
  EXPECT_EQ(screen(), "ui/common/AcquireItems");
  EXPECT_EQ(sample.items[constants.needItemId], 0);
}

// Each ten-draw brings ten of the tavern's pool, not one: its one captain joins once, and the nine others that come
// turn into his fragments, as a captain held already does. The reward popup lists the ten, over the captain's
// presentation.
TEST_F(RecruitmentScreens, ATenDrawBringsTenOfItsPool) {
  const data::GameData& constants = test::shipped(data::Config_GameData);
  const auto& pool = test::shipped(data::Config_Recruit);
  ASSERT_EQ(pool.size(), 1U);
  const data::Hero& captain = test::shipped(data::Config_Hero).at(pool.begin()->itemId);
  const std::optional<std::int64_t> each = duplicateCaptainFragments(preview, captain);
  ASSERT_TRUE(each.has_value());
  Sample& sample = preview.sample();
  sample.items[constants.needItemId] = 10LL * constants.needItemNum;
  for (const char* button : {"panel/lashenyou/button_goldTenRecruit", "panel/lashenzuo/button_genTenRecruit"}) {
    SCOPED_TRACE(button);
    const bool held = holdsCaptain(sample, captain.id);
    const std::int64_t fragments = sample.items[captain.needSoul];
    scene::Node& tavern = preview.open("QUBLICHOUSEUI");
    if (std::string_view(button).find("lashenyou") != std::string_view::npos) tap(tavern.at("panel/btn_right"));
    tap(tavern.at(button));
    EXPECT_TRUE(holdsCaptain(sample, captain.id));
    EXPECT_EQ(sample.items[captain.needSoul], fragments + (held ? 10 : 9) * *each);
    ASSERT_EQ(screen(), "ui/common/AcquireItems");
    EXPECT_EQ(top().at("panel/Image_Content/slots").children().size(), 10U);
    preview.close(top());
    ASSERT_EQ(screen(), "ui/Qublichouse/AcqHeroInfoUI");
    EXPECT_EQ(test::textAt(top(), "ProjectNode_1/hero_box/name_txt"), captain.name);
    preview.close(top());
    preview.close(tavern);
  }
}

// The login tab's red dot shows while a day reached is unclaimed, and goes once the three days reached are claimed.
TEST_F(OpenBookScreens, TheLoginTabsDotShowsWhileADayWaits) {
  scene::Node& log = preview.open("SHENJIANG");
  preview.advance(0);
  EXPECT_TRUE(log.at("panel/tishi1").visible);
  EXPECT_FALSE(log.at("panel/tishi2").visible);
  const auto& days = test::shipped(data::Config_ShenjiangLogin);
  for (const data::AdventureLoginDay& day : days) {
    if (day.teamId == 1 && day.day <= preview.sample().events.loginDays) {
      preview.sample().events.claimed.insert({"Config_ShenjiangLogin", day.id});
    }
  }
  preview.advance(0);
  EXPECT_FALSE(log.at("panel/tishi1").visible);
}

// At the end, with the book's level reached, every task is claimed and reads as done to its count, and every exchange
// is made as often as its row allows: none is left and none can be made. The book's captain, whose fragments the
// exchanges make, stands in the picture holder.
TEST(AdventureLog, AtTheEndItsTasksAreDoneAndItsExchangesSpent) {
  BooksOpen open;
  test::Player player(test::State::end, open.tables);
  ASSERT_GE(player.preview.sample().player.level, open.tables.load(data::Config_Shenjiang).at(1).needLv);
  scene::Node& log = player.preview.open("SHENJIANG");
  const auto rowsIn = [](scene::Node& list) {
    std::vector<scene::Node*> rows;
    for (const auto& line : list.children()) {
      for (const auto& row : line->children()) rows.push_back(row.get());
    }
    return rows;
  };
  const auto tasks = data::entriesOfBook(open.tables.load(data::Config_ShenjiangMission), 1);
  const auto taskRows = rowsIn(log.at("panel/ListView2"));
  ASSERT_EQ(taskRows.size(), tasks.size());
  for (std::size_t n = 0; n < tasks.size(); ++n) {
    const std::string condition = std::to_string(tasks[n]->condition);
    EXPECT_EQ(test::textAt(*taskRows[n], "State"), condition + "/" + condition) << "task " << tasks[n]->id;
    EXPECT_FALSE(taskRows[n]->at<scene::ButtonNode>("Button_1").enabled);
  }
  const auto exchangeRows = rowsIn(log.at("panel/ListView4"));
  ASSERT_FALSE(exchangeRows.empty());
  for (scene::Node* row : exchangeRows) {
    EXPECT_EQ(test::textAt(*row, "rest"), "0");
    EXPECT_FALSE(row->at<scene::ButtonNode>("Button_1").enabled);
  }
  const data::Hero* captain =
      data::captainOfBook(open.tables.load(data::Config_ShenjiangExchange), open.tables.load(data::Config_Hero), 1);
  ASSERT_NE(captain, nullptr);
  EXPECT_EQ(captain->name + "의 모험록", open.tables.load(data::Config_Shenjiang).at(1).name);
  const auto& figure = log.at<scene::ImageNode>("panel/bg");
  EXPECT_EQ(figure.texture.name, "heroBodyBig_" + std::to_string(captain->id) + ".png");
  EXPECT_TRUE(figure.visible);
}

// A book's captain is the one whose fragments its first exchange that makes a captain's fragments makes; a book whose
// exchanges make none has none.
TEST(AdventureLog, ABooksCaptainIsTheOneWhoseFragmentsItsExchangesMake) {
  BooksOpen open;
  const auto& captains = open.tables.load(data::Config_Hero);
  auto& exchanges = open.tables.edit(data::Config_ShenjiangExchange);
  const int fragment = captains.at(1004).needSoul;
  for (data::AdventureExchange& exchange : exchanges) {
    if (exchange.teamId == 2) exchange.rewards = data::RewardSpec(fmt::format("2_1_10,3_{}_1", fragment));
    if (exchange.teamId == 3) exchange.rewards = data::RewardSpec("2_1_10");
  }
  EXPECT_EQ(data::captainOfBook(exchanges, captains, 1)->id, 2016);
  EXPECT_EQ(data::captainOfBook(exchanges, captains, 2)->id, 1004);
  EXPECT_EQ(data::captainOfBook(exchanges, captains, 3), nullptr);
}

// Below the running book's level the log shows the book and what it holds, but reaches none of it: no day waits to be
// claimed, a row's claim, exchange and challenge are grey, and the login panel's claim, which has no grey face, says at
// which level the book opens. Nothing is paid or started. At the book's level the same rows act.
TEST_F(RecruitmentScreens, ABookAboveThePlayersLevelRefusesEachOfItsControls) {
  const data::AdventureBook& book = *test::shipped(data::Config_Shenjiang).begin();
  ASSERT_LT(preview.sample().player.level, book.needLv);
  const std::string tip = book.name + " Lv" + std::to_string(book.needLv) + " 오픈";
  const Sample before = preview.sample();
  const auto firstRow = [](scene::Node& list) -> scene::Node& { return *list.children().front()->children().front(); };
  // The first row's button of the login, exchange and challenge lists, each on its tab.
  const auto rowButtons = [&](scene::Node& log) {
    std::vector<scene::ButtonNode*> buttons{&firstRow(log.at("panel/ListView1")).at<scene::ButtonNode>("goBtn1")};
    tap("panel/tian4");
    buttons.push_back(&firstRow(log.at("panel/ListView4")).at<scene::ButtonNode>("Button_1"));
    tap("panel/tian3");
    buttons.push_back(&firstRow(*log.at("panel/pos").search("ListView")).at<scene::ButtonNode>("goBtn1"));
    return buttons;
  };

  scene::Node& log = preview.open("SHENJIANG");
  preview.advance(0);
  EXPECT_FALSE(log.at("panel/tishi1").visible);
  EXPECT_EQ(test::textAt(log, "panel/name"), book.name);
  for (scene::ButtonNode* button : rowButtons(log)) {
    EXPECT_FALSE(button->enabled) << button->name;
    tap(*button);
    EXPECT_EQ(screen(), "ui/activity/ShenJiang") << button->name;
  }
  preview.close(log);
  scene::Node& panel = preview.open("ui/activity/ShenJiangDengLu");
  EXPECT_TRUE(panel.at<scene::ButtonNode>("get").enabled);
  tap(panel.at("get"));
  ASSERT_EQ(screen(), "ui/common/FloatMessage");
  EXPECT_EQ(test::textAt(top(), "TxtMsg"), tip);
  preview.close(top());
  preview.close(panel);

  const Sample& after = preview.sample();
  EXPECT_EQ(after.items, before.items);
  EXPECT_EQ(after.player.silver, before.player.silver);
  EXPECT_EQ(after.player.gold, before.player.gold);
  EXPECT_EQ(after.events.claimed, before.events.claimed);
  EXPECT_EQ(after.recruitment.exchangesMade, before.recruitment.exchangesMade);
  EXPECT_EQ(after.hunts.chosen, before.hunts.chosen);

  preview.sample().player.level = book.needLv;
  for (scene::ButtonNode* button : rowButtons(preview.open("SHENJIANG"))) EXPECT_TRUE(button->enabled) << button->name;
}

// The draws left stand in the guarantee line's run of blanks, clear of "후" before it and of the words after it, and in
// its middle, at every state: ten at the beginning. Where "후" ends and the words after begin is measured on the line's
// own words, as it draws them, never on its blanks alone.
TEST(LimitedDraw, TheDrawsLeftStandClearInTheGuaranteeLinesBlanks) {
  for (const test::State state : test::kStates) {
    SCOPED_TRACE(test::nameOf(state));
    test::Player player{state};
    scene::Node& root = player.preview.open("ui/activity/TimeLimitShenJiang");
    const auto& line = root.at<scene::TextNode>("panel/Text_45");
    const auto& count = root.at<scene::TextNode>("panel/pos1");
    const auto width = [&](const scene::TextRecord& text, std::string_view words) {
      scene::TextRecord part = text;
      part.text = std::string(words);
      part.runs.clear();
      return player.canvas.textSize(part).width;
    };
    const std::size_t blanks = line.text.find("     ");
    ASSERT_NE(blanks, std::string::npos);
    const double left = line.position.x - line.anchor.x * width(line, line.text);
    const double after = left + width(line, line.text.substr(0, blanks));  // where "후" ends
    const double before =
        left + width(line, line.text) - width(line, line.text.substr(blanks + 5));  // where "선장" begins
    const double own = width(count, count.text);
    const double start = count.position.x - count.anchor.x * own;
    if (state == test::State::beginning) {
      EXPECT_EQ(count.text, "10");
    }
    EXPECT_GE(start, after + 2);
    EXPECT_LE(start + own, before - 2);
    EXPECT_NEAR(start + own / 2, (after + before) / 2, 1);
  }
}

// No node of the acquired-captain layer takes touches, though it nests the card whose details strip opens the captain's
// details elsewhere: a tap on the strip puts the layer away, as a tap anywhere on it does, and opens nothing.
TEST_F(RecruitmentScreens, TheAcquiredCaptainLayerTakesNoTouchOnItsCard) {
  scene::Node& layer = preview.open("ACQHEROINFOUI");
  tap(layer.at("ProjectNode_1/hero_box/Image_254"));
  EXPECT_TRUE(preview.openLayouts().empty()) << screen();
}

}  // namespace
}  // namespace keel::app
