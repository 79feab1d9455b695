#include <fmt/format.h>

#include <set>
#include <tuple>

#include "support/player.h"

#include "app/filling/rewards.h"
#include "app/wiring/shared.h"
#include "data/config/game_data.h"
#include "data/economy/timed_events.h"
#include "data/error.h"
#include "data/references.h"
#include "data/startup.h"
#include "data/world/army_drill.h"
#include "data/world/buildings.h"
#include "data/world/instances.h"
#include "data/world/port_exchange.h"
#include "data/world/ports.h"
#include "platform/scene/scrolling.h"
#include "platform/scene/widgets.h"
#include "support/fixtures.h"
#include "support/taps.h"

namespace keel::app {
namespace {

/// No captain held lies fallen here, so that the dispatch's automatic choice places all three.
class TradeScreens : public test::Playing {
 protected:
  TradeScreens() { preview.sample().guild.fallenCaptains.clear(); }
};

constexpr const char* kToast = "ui/common/FloatMessage";

TEST_F(TradeScreens, TheButtonsLeadToTheirScreensAndStates) {
  test::play(*this, {
                        {"BUSINESSROUTEUI", {}, "", "panel/Image_content_bg/rountNum", "항로 수: 4"},
                        {"ui/business/BusinessRouteItem", {"Button_1"}, "ui/business/BusinessDispatch"},
                        {"ui/business/BusinessRouteItem", {"btn_event"}, "ui/business/BusinessEvent"},
                        // The first sample route runs from Lisbon to Nantes, as the port table names them.
                        {"ui/business/BusinessRouteItem", {}, "", "startCity", "리스본"},
                        {"ui/business/BusinessRouteItem", {}, "", "endCity", "낭트"},
                        {"BUSINESSEVENT", {"panel/Button_attack"}, "ui/instanceMapUI/ReadyToBattle"},
                        {"BUSINESSTRADEUI", {}, "", "panel/Image_upgrade", {}, false},
                        {"BUSINESSTRADEUI", {}, "", "panel/Image_open/Image_heroName_bg/Text_heroName", "에드먼드"},
                        // One visit wins the certificate: none is made while the exchange is locked.
                        {"BUSINESSTRADEUI", {}, "", "panel/Image_open/Text_progress", "0/1"},
                        {"BUSINESSTRADEUI",
                         {"panel/Image_open/Button_Go"},
                         "ui/common/MessageBox",
                         "panel/Desc",
                         "리스본 거래소가 오픈되었습니다"},
                        {"BUSINESSTRADEUI", {}, "", "panel/Image_upgrade", {}, true},
                        // The exchange stays active once the captain has been visited.
                        {"BUSINESSTRADEUI", {}, "", "panel/Image_open", {}, false},
                        {"BUSINESSTRADEUI",
                         {"panel/Image_upgrade/Button_Upgrade"},
                         "ui/common/MessageBox",
                         "panel/Desc",
                         "투자에 성공하였습니다. 10 금화의 보상을 획득하였습니다"},
                        // The pirates' encounter shows the rewards and the power of the first trade battle's stage.
                        {"BUSINESSEVENT", {}, "", "panel/icon1/itemNum", "100"},
                        {"BUSINESSEVENT", {}, "", "panel/icon2", {}, true},
                        {"BUSINESSEVENT", {}, "", "panel/Image_zhanli_rec/value", "20000"},
                        {"BUSINESSEVENT",
                         {"panel/Button_attack", "panel/BtnOneKey", "panel/BtnBattle"},
                         "ui/loading/BattleLoading",
                         "panel/vs/defender/namebg/name",
                         "교역로 습격"},
                        // Trade opens at its own level, above the sample player's.
                        {"BUSINESSTRADEUI", {"panel/Button_paoshang"}, kToast, "TxtMsg", "무역 Lv16 오픈"},
                    });
}

// Each route row shows its own route: its two ports by name, each with its level after the level caption, and, where
// no event's mark covers the middle line, the captain level that the route recommends, that of the later port's story
// battles. The special route that an investment opens is named on its notice, the words after each port's name
// following it at once, and joins the list, which scrolls to reach it.
TEST_F(TradeScreens, EachRouteRowShowsItsOwnRoute) {
  const auto& ports = test::shipped(data::Config_City);
  const auto rowsNow = [&] {
    return rowsOf(preview.findOpen("ui/business/BusinessRouteUI")->at("panel/layout/routes"));
  };
  // Every port of the routes open, so that each middle line shows the recommended level rather than a port's mark.
  for (const Sample::Trade::Route& route : preview.sample().trade.routes)
    preview.sample().ports.insert({route.start, route.end});
  preview.open("BUSINESSROUTEUI");
  const std::vector<Sample::Trade::Route> routes = preview.sample().trade.routes;
  ASSERT_EQ(rowsNow().size(), routes.size());
  for (std::size_t n = 0; n < routes.size(); ++n) {
    scene::Node& row = *rowsNow()[n];
    const data::City& start = ports.at(routes[n].start);
    const data::City& end = ports.at(routes[n].end);
    EXPECT_EQ(test::textAt(row, "startCity"), start.name) << n;
    EXPECT_EQ(test::textAt(row, "endCity"), end.name) << n;
    EXPECT_EQ(test::textAt(row, "Image_254/value"), std::to_string(start.cityWordLv)) << n;
    EXPECT_EQ(row.at("btn_event").visible, n == 0) << n;
    EXPECT_EQ(row.at("text_suggest").visible, n != 0) << n;
    if (n != 0) {
      EXPECT_EQ(test::textAt(row, "text_suggest/value"),
                "Lv" + std::to_string(std::max(start.simNeedPlayerLv, end.simNeedPlayerLv)))
          << n;
    }
  }
  EXPECT_EQ(test::textAt(*rowsNow()[2], "endCity"), ports.at(39).name);
  preview.close(top());

  scene::Node& notice = preview.open("BUSINESSOPENLINETIP");
  const data::City& start = ports.at(preview.sample().trade.specialRoute.start);
  const data::City& end = ports.at(preview.sample().trade.specialRoute.end);
  EXPECT_EQ(test::textAt(notice, "panel/Text_1"), start.name + "–" + end.name + " 항로");
  EXPECT_EQ(test::textAt(notice, "panel/Text_2"), start.name);
  for (const auto& [name, words] : {std::pair{"panel/Text_2", "panel/Text_3"}, {"panel/Text_4", "panel/Text_5"}}) {
    const scene::Node& text = notice.at(name);
    EXPECT_NEAR(notice.at(words).position.x, text.position.x + text.extent(preview.canvas()).width + 6, 0.01) << words;
  }
  preview.close(notice);

  // The visit that activates the exchange opens the route; a second exchange opens no second copy of it.
  for (const int port : {preview.sample().trade.exchangePort, preview.sample().trade.exchangePort + 1}) {
    preview.sample().trade.exchangePort = port;
    preview.open("BUSINESSTRADEUI");
    tap("panel/Image_open/Button_Go");
    ASSERT_EQ(screen(), "ui/common/MessageBox");
    tap("panel/Button_1");
    ASSERT_EQ(screen(), "ui/business/BusinessOpenLineTip");
    EXPECT_EQ(preview.sample().trade.routes.size(), routes.size() + 1);
    while (!preview.openLayouts().empty()) preview.close(top());
  }
  while (!preview.openLayouts().empty()) preview.close(top());
  scene::Node& trade = preview.open("BUSINESSROUTEUI");
  ASSERT_EQ(rowsNow().size(), routes.size() + 1);
  EXPECT_EQ(test::textAt(*rowsNow().back(), "startCity"), start.name);
  EXPECT_EQ(test::textAt(trade, "panel/Image_content_bg/rountNum"), "항로 수: 5");
  const auto* list = dynamic_cast<const scene::Scroller*>(trade.find("panel/layout/routes"));
  ASSERT_NE(list, nullptr);
  EXPECT_GT(list->range(), 0);
}

// Retreating from a route's encounter ends that route's event, and its row shows the recommended level in place of
// the mark; closing the encounter without a choice leaves it pending.
TEST_F(TradeScreens, RetreatingEndsTheEncounterOfItsRoute) {
  preview.sample().trade.routesWithEvent = {1, 3};
  // Both ports of the route open, so that its middle line shows the recommended level rather than a port's mark.
  preview.sample().ports.insert({preview.sample().trade.routes[2].start, preview.sample().trade.routes[2].end});
  preview.open("BUSINESSROUTEUI");
  const auto row = [&](std::size_t n) {
    return rowsOf(preview.findOpen("ui/business/BusinessRouteUI")->at("panel/layout/routes")).at(n);
  };
  tap(row(2)->at("btn_event"));
  ASSERT_EQ(screen(), "ui/business/BusinessEvent");
  tap("panel/Button_Close");
  EXPECT_EQ(preview.sample().trade.routesWithEvent, (std::set<int>{1, 3}));
  tap(row(2)->at("btn_event"));
  tap("panel/Button_run");
  EXPECT_EQ(screen(), "ui/business/BusinessRouteUI");
  EXPECT_EQ(preview.sample().trade.routesWithEvent, (std::set<int>{1}));
  EXPECT_FALSE(row(2)->at("btn_event").visible);
  EXPECT_TRUE(row(2)->at("text_suggest").visible);
  EXPECT_TRUE(row(0)->at("btn_event").visible);
}

// An encounter shows every reward that its stage shows before the battle: the stages that encounters are fought on
// pay three, and the template has two places, so a third stands beside them, at their spacing and inside the panel.
TEST_F(TradeScreens, AnEncounterShowsEachRewardOfItsStage) {
  const auto& stages = preview.tables().load(data::Config_InstanceData);
  const data::InstanceStage& stage = stages.at(preview.tables().load(data::Config_GameData).businessInsId.front());
  const std::vector<data::Reward> rewards = stage.shownRewards();
  ASSERT_EQ(rewards.size(), 3U);
  scene::Node& encounter = preview.open("ui/business/BusinessEvent");
  scene::Node& panel = encounter.at("panel");
  const scene::Rect box = scene::Rect::of(*panel.size);
  for (std::size_t n = 0; n < rewards.size(); ++n) {
    scene::Node* slot = panel.find("icon" + std::to_string(n + 1));
    ASSERT_NE(slot, nullptr) << n;
    EXPECT_TRUE(slot->visible) << n;
    EXPECT_EQ(test::textAt(*slot, "itemNum"), std::to_string(rewards[n].count)) << n;
    const scene::Rect place = slot->bounds(canvas);
    EXPECT_TRUE(place.x >= box.x && place.right() <= box.right()) << n;
  }
}

// The dispatch shows the share of its route's income that the captains placed earn: 20 per cent each at the route's
// recommended level or above, and below it a part in proportion. The sample's captains, of levels 10, 8 and 6, earn
// the whole on the first route (Lv2), and 5, 4 and 3 per cent on the third (Lv39).
TEST_F(TradeScreens, TheDispatchShowsTheIncomeOfItsRoute) {
  for (const auto& [place, income] : {std::pair{1, "수익 60%"}, {3, "수익 12%"}}) {
    preview.open("BUSINESSROUTEUI");
    tap(*rowsOf(top().at("panel/layout/routes")).at(static_cast<std::size_t>(place - 1))->find("Button_1"));
    ASSERT_EQ(screen(), "ui/business/BusinessDispatch");
    // The squad formed on the first route stays formed for the next.
    if (place == 1) {
      EXPECT_EQ(test::textAt(top(), "panel/Text_Tip"), "수익 0%") << "an empty squad";
    }
    tap("panel/BtnOneKey");
    EXPECT_EQ(test::textAt(top(), "panel/Text_Tip"), income) << place;
    while (!preview.openLayouts().empty()) preview.close(top());
  }
  const int levels[] = {0, 1, 44, 99};
  EXPECT_EQ(data::routeIncomePercent(44, levels), 0 + 0 + 20 + 20);
  EXPECT_EQ(data::routeIncomePercent(0, levels), 60) << "a route that recommends no level";
  EXPECT_EQ(data::routeIncomePercent(44, {}), 0);
}

// Both trade screens are titled with the word of the main menu's trade button.
// A route's port names are no control: only its dispatch and its event mark lead on.
TEST_F(TradeScreens, ARoutesPortNamesOpenNothing) {
  test::play(*this, {
                        {.screen = "BUSINESSROUTEUI", .taps = {"panel/layout/routes/(placed)/Node/startCityName"}},
                        {.screen = "BUSINESSROUTEUI", .taps = {"panel/layout/routes/(placed)/Node/endCityName"}},
                        {.screen = "BUSINESSROUTEUI",
                         .taps = {"panel/layout/routes/(placed)/Node/Button_1"},
                         .opens = "ui/business/BusinessDispatch"},
                    });
}

TEST_F(TradeScreens, TheTopBarBearsTheTradeWord) {
  for (const char* key : {"BUSINESSROUTEUI", "BUSINESSTRADEUI"}) {
    scene::Node& screen = preview.open(key);
    EXPECT_EQ(screen.at<scene::ImageNode>("node_top/bg_top/Image_name_bg/Image_name").texture.name,
              "artText_paoshang.png.png")
        << key;
    preview.close(screen);
  }
}

// The four routes have earned 4000 silver, 1000 each, which the collect-all button takes in once.
TEST_F(TradeScreens, CollectingTakesInTheIncomeOnce) {
  scene::Node& screen = preview.open("BUSINESSROUTEUI");
  const auto routeIncome = [&] {
    return test::textAt(*rowsOf(screen.at("panel/layout/routes")).back(), "Image_3/Desc");
  };
  // The route tab calls while there is income to take in.
  EXPECT_TRUE(screen.at("panel/BtnBusinessRoute/tishi1").visible);
  EXPECT_EQ(test::textAt(screen, "panel/Image_content_bg/totalIncome"), "4000");
  EXPECT_EQ(rowsOf(screen.at("panel/layout/routes")).size(), 4U);
  EXPECT_EQ(routeIncome(), "1000");
  tap("panel/BtnAcquireAll");
  ASSERT_EQ(this->screen(), "ui/common/AcquireItems");
  EXPECT_EQ(top().at("panel/Image_Content/slots").search("itemNum")->as<scene::TextNode>()->text, "4000");
  preview.close(top());
  EXPECT_EQ(test::textAt(screen, "panel/Image_content_bg/totalIncome"), "0");
  EXPECT_FALSE(screen.at<scene::ButtonNode>("panel/BtnAcquireAll").enabled);
  EXPECT_FALSE(screen.at("panel/BtnBusinessRoute/tishi1").visible);
  EXPECT_EQ(routeIncome(), "0");
  EXPECT_EQ(preview.sample().player.silver, 504000);
}

// A fishery row shows the plant of its place: its port's name before the cabin's, its level and the food that the
// fishery cabin's level yields in an hour of its production periods. A place past the plants listed shows none.
// The income's bonus is what the player's guild title adds to trade's silver: none without a title, and the first
// title's 56 + 14 = 70% once the player holds it; the silver-income talent adds 1% a level, up to its last, and a
// talent of another income adds nothing.
TEST_F(TradeScreens, TheIncomeBonusIsTheTitlesAndTheTalentsSilverBonus) {
  const auto bonus = [this] {
    scene::Node& screen = preview.open("ui/business/BusinessRouteUI");
    const std::string line = test::textAt(screen, "panel/Image_content_bg/buffAdd");
    preview.close(screen);
    return line;
  };
  EXPECT_EQ(bonus(), "수익 보너스: +0%");
  preview.sample().guild.title = 1;
  EXPECT_EQ(bonus(), "수익 보너스: +70%");
  std::map<int, int>& talents = preview.sample().player.talentLevels;
  talents[6] = 20;
  EXPECT_EQ(bonus(), "수익 보너스: +70%");
  talents[7] = 5;
  EXPECT_EQ(bonus(), "수익 보너스: +75%");
  talents[7] = 99;
  EXPECT_EQ(bonus(), "수익 보너스: +90%");
}

TEST(FisheryRows, ShowTheirPlantsNameLevelAndFoodAnHour) {
  data::Tables tables{test::dataFolder()};
  data::startUp(tables);
  for (data::FarmLevel& level : tables.edit(data::Config_Farm)) level.produceNum = 10 * level.farmlv;
  test::Player player{tables};
  player.preview.sample().trade.fisheries.pop_back();
  scene::Node& trade = player.preview.open("BUSINESSROUTEUI");
  player.tap(trade.at("panel/BtnFishProcess"));
  const std::vector<scene::Node*> rows = rowsOf(trade.at("panel/layout"));
  ASSERT_EQ(rows.size(), 6U);
  EXPECT_EQ(test::textAt(*rows[0], "lbl_layout/city_name"), "낭트 어업 가공장");
  EXPECT_EQ(test::textAt(*rows[0], "lbl_layout/Image_LV/level"), "5");
  // 50 food every 300 seconds.
  EXPECT_EQ(test::textAt(*rows[0], "lbl_layout/income"), "600/시간");
  EXPECT_EQ(test::textAt(*rows[1], "lbl_layout/city_name"), "세르비아 어업 가공장");
  EXPECT_EQ(test::textAt(*rows[1], "lbl_layout/income"), "360/시간");
  EXPECT_TRUE(rows[4]->visible);
  EXPECT_FALSE(rows[5]->visible);
}

// A plant's can-upgrade mark shows while its next level can be raised now: not while the main ship's level is short of
// it, nor with too little silver, nor at the last level. The fishery tab calls while one plant's does.
TEST(FisheryRows, MarkAPlantWhoseNextLevelCanBeRaised) {
  data::Tables tables{test::dataFolder()};
  data::startUp(tables);
  for (data::FarmLevel& level : tables.edit(data::Config_Farm))
    level.needMoney = 1000 * level.farmlv, level.mainLv = level.farmlv;
  int last = 0;
  for (const data::FarmLevel& level : tables.load(data::Config_Farm)) last = std::max(last, level.farmlv);
  test::Player player{tables};
  Sample& sample = player.preview.sample();
  sample.trade.fisheries = {{2, 5}, {4, 3}, {5, last}};
  sample.buildingLevels[data::kCaptainsCabin] = 4;
  sample.player.silver = 4000;
  const auto marks = [&] {
    scene::Node& trade = player.preview.open("BUSINESSROUTEUI");
    player.tap(trade.at("panel/BtnFishProcess"));
    std::vector<bool> shown{trade.at("panel/BtnFishProcess/tishi2").visible};
    for (scene::Node* row : rowsOf(trade.at("panel/layout"))) {
      if (!row->visible) continue;
      const auto& mark = row->at<scene::ImageNode>("lbl_layout/Image_ke");
      shown.push_back(mark.visible);
      if (mark.visible) {
        EXPECT_EQ(mark.texture.name, "artText_paoshang_keshengji.png");
      }
    }
    player.preview.close(trade);
    return shown;
  };
  EXPECT_EQ(marks(), (std::vector<bool>{true, false, true, false}));
  sample.player.silver = 3999;
  EXPECT_EQ(marks(), (std::vector<bool>{false, false, false, false}));
}

// A fleet sets out on the route whose row opened the dispatch, and that row shows it being run, after the tabs have
// listed the rows again too. A fleet without a captain does not set out.
TEST_F(TradeScreens, AFleetSetsOutOnTheRouteOfItsRow) {
  // Every port open, so that no not-opened mark takes the running state's place.
  for (const Sample::Trade::Route& route : preview.sample().trade.routes)
    preview.sample().ports.insert({route.start, route.end});
  preview.open("BUSINESSROUTEUI");
  const auto row = [&](std::size_t place) -> scene::Node& {
    return *rowsOf(preview.findOpen("ui/business/BusinessRouteUI")->at("panel/layout/routes")).at(place - 1);
  };
  tap(row(3).at("Button_1"));
  ASSERT_EQ(screen(), "ui/business/BusinessDispatch");
  tap("panel/BtnBattle");
  ASSERT_EQ(screen(), "ui/common/MessageBox");
  EXPECT_EQ(test::textAt(top(), "panel/Desc"), "출전 실패！");
  preview.close(top());
  tap("panel/BtnOneKey");
  tap("panel/BtnBattle");
  ASSERT_EQ(screen(), "ui/business/BusinessRouteUI");
  tap("panel/BtnFishProcess");
  tap("panel/BtnBusinessRoute");
  for (const std::size_t place : {1, 2, 3, 4}) {
    EXPECT_EQ(row(place).at("text_onLineTime").visible, place == 3) << place;
    EXPECT_EQ(row(place).at("isRunning").visible, place == 3) << place;
    EXPECT_EQ(row(place).at<scene::ImageNode>("isRunning").texture.name, place == 3 ? "business_icon_paiqian.png" : "")
        << place;
  }
}

// A row marks a port that the player has not opened, one mark for both; shows each port's first specialty in its item
// slot; and, while a fleet sails the route with a captain below the recommended level, the warning. A route already
// sailed takes no second fleet: its dispatch says so, and no food is spent again.
TEST_F(TradeScreens, ARouteRowShowsItsPortsAndItsFleet) {
  const auto& ports = test::shipped(data::Config_City);
  preview.open("BUSINESSROUTEUI");
  const auto row = [&](std::size_t place) -> scene::Node& {
    return *rowsOf(preview.findOpen("ui/business/BusinessRouteUI")->at("panel/layout/routes")).at(place - 1);
  };
  const std::vector<Sample::Trade::Route> routes = preview.sample().trade.routes;
  ASSERT_EQ(preview.sample().ports, (std::set<int>{1}));
  // Routes 1 and 2 start at the one port open; routes 3 and 4 have neither port open. Route 1's event mark covers the
  // middle, and its not-opened mark gives way to it. The not-opened mark stands above the middle line, clear of the
  // caption of the recommended level.
  for (const auto& [place, start, end] :
       {std::tuple{1, false, false}, {2, false, true}, {3, true, false}, {4, true, false}}) {
    EXPECT_EQ(row(place).at("startCity_Open").visible, start) << place;
    EXPECT_EQ(row(place).at("endCity_Open").visible, end) << place;
    EXPECT_EQ(row(place).at("text_suggest").visible, place != 1) << place;
    const scene::Node& mark = row(place).at(start ? "startCity_Open" : "endCity_Open");
    const scene::Node& caption = row(place).at("text_suggest");
    const double apart = mark.position.y - caption.position.y;
    EXPECT_GE(apart, (mark.size->height + caption.size->height) / 2 - 2) << place;
  }
  for (std::size_t place = 1; place <= routes.size(); ++place) {
    for (const auto& [slot, port] :
         {std::pair{"startCity_Icon", routes[place - 1].start}, {"endCity_Icon", routes[place - 1].end}}) {
      const std::vector<data::Reward> specialties = data::portSpecialties(ports.at(port));
      ASSERT_FALSE(specialties.empty()) << port;
      scene::Node& icon = row(place).at(slot);
      EXPECT_TRUE(icon.visible) << place << " " << slot;
      EXPECT_EQ(icon.at<scene::ImageNode>("icon").texture.name,
                lookOfReward(preview.tables(), specialties.front()).picture)
          << place << " " << slot;
      EXPECT_EQ(test::textAt(icon, "itemNum"), std::to_string(specialties.front().count)) << place << " " << slot;
    }
  }

  // Route 3 recommends level 39; the automatic choice sends the captains held, all below it.
  tap(row(3).at("Button_1"));
  tap("panel/BtnOneKey");
  tap("panel/BtnBattle");
  ASSERT_EQ(screen(), "ui/business/BusinessRouteUI");
  for (std::size_t place = 1; place <= routes.size(); ++place) {
    EXPECT_EQ(row(place).at("text_lowLevelTip").visible, place == 3) << place;
  }
  const std::int64_t food = preview.sample().player.food;
  tap(row(3).at("Button_1"));
  ASSERT_EQ(screen(), kToast);
  EXPECT_EQ(test::textAt(top(), "TxtMsg"), kRouteAlreadyRun);
  preview.close(top());
  preview.sample().trade.routeDispatched = 3;
  preview.open("BUSINESSDISPATCH");
  tap("panel/BtnOneKey");
  tap("panel/BtnBattle");
  EXPECT_EQ(preview.sample().player.food, food);
  EXPECT_EQ(preview.sample().trade.routesRunning.size(), 1U);
  while (!screen().empty()) preview.close(top());

  // The captains raised to the recommended level, the warning goes; the ports opened, the marks go.
  preview.sample().captain.level = 39;
  for (Sample::HeldCaptain& held : preview.sample().otherCaptains) held.level = 39;
  for (const Sample::Trade::Route& route : routes) preview.sample().ports.insert({route.start, route.end});
  preview.open("BUSINESSROUTEUI");
  for (std::size_t place = 1; place <= routes.size(); ++place) {
    EXPECT_FALSE(row(place).at("text_lowLevelTip").visible) << place;
    EXPECT_FALSE(row(place).at("startCity_Open").visible) << place;
    EXPECT_FALSE(row(place).at("endCity_Open").visible) << place;
  }
}

// A port's badge shows its exchange's bonus while the exchange is active, the chance that trade brings the exchange's
// item at its level; the up arrow shows while one port of the route adds its bonus, and the high-income tag while both
// do.
TEST_F(TradeScreens, ARouteRowShowsTheBonusOfItsPortsExchanges) {
  const Sample::Trade::Route route = preview.sample().trade.routes.at(1);
  const RewardLook item = lookOfReward(preview.tables(), {data::RewardType::Item, data::kExchangeItem, 1});
  const auto rowOfRoute = [&]() -> scene::Node& {
    return *rowsOf(preview.findOpen("ui/business/BusinessRouteUI")->at("panel/layout/routes")).at(1);
  };
  struct Case {
    std::set<int> active;
    int startLevel;
    bool startBadge, endBadge, arrow, tag;
  };
  for (const Case& c : {Case{{}, 1, false, false, false, false}, Case{{route.start}, 1, true, false, true, false},
                        Case{{route.start, route.end}, 10, true, true, true, true}}) {
    SCOPED_TRACE(c.active.size());
    preview.sample().trade.exchangesActive = c.active;
    preview.sample().portReports[route.start].exchangeLevel = c.startLevel;
    preview.open("BUSINESSROUTEUI");
    scene::Node& row = rowOfRoute();
    EXPECT_EQ(row.at("startBuff1").visible, c.startBadge);
    EXPECT_EQ(row.at("endBuff1").visible, c.endBadge);
    EXPECT_EQ(row.at("Image_upArrow").visible, c.arrow);
    EXPECT_EQ(row.at("Text_tips").visible, c.tag);
    if (c.startBadge) {
      EXPECT_EQ(test::textAt(row, "startBuff1/Text_Value"), fmt::format("+{}%", 2 * c.startLevel));
      EXPECT_EQ(row.at<scene::ImageNode>("startBuff1/Image_Icon").texture.name, item.picture);
    }
    while (!screen().empty()) preview.close(top());
  }
}

// A captain sails one route at a time: the automatic choice passes by those at sea, and a fleet that holds one does
// not set out.
TEST_F(TradeScreens, ACaptainAtSeaIsNotSentAgain) {
  preview.sample().trade.routeDispatched = 2;
  preview.open("BUSINESSDISPATCH");
  tap("panel/BtnOneKey");
  tap("panel/BtnBattle");
  const auto sent = preview.sample().trade.routesRunning.at(2);
  ASSERT_FALSE(sent.empty());
  const std::int64_t food = preview.sample().player.food;

  preview.sample().trade.routeDispatched = 3;
  scene::Node& dispatch = preview.open("BUSINESSDISPATCH");
  // The squad in view still holds the captains sent: setting out with them is refused.
  tap("panel/BtnBattle");
  ASSERT_EQ(screen(), "ui/common/MessageBox");
  EXPECT_EQ(test::textAt(top(), "panel/Desc"), "출전 실패！");
  preview.close(top());
  tap("panel/BtnOneKey");
  const Sample::Squads& squads = preview.sample().squads;
  const auto& slots = squads.teams.at(static_cast<std::size_t>(squads.inView - 1));
  const auto placed = std::ranges::count_if(slots, [](int id) { return id != 0; });
  for (const int id : slots) EXPECT_EQ(std::ranges::find(sent, id), sent.end()) << id;
  EXPECT_EQ(test::textAt(dispatch, "panel/Text_31"), std::to_string(placed));
  tap("panel/BtnBattle");
  // The captains left, if any, set out on the route; with none left the fleet stays and spends nothing.
  EXPECT_EQ(preview.sample().trade.routesRunning.contains(3), placed > 0);
  if (placed == 0) {
    EXPECT_EQ(preview.sample().player.food, food);
  }
}

// The dispatch costs the food that its captains use, which setting out spends; a player who holds less is refused.
TEST_F(TradeScreens, TheDispatchCostsTheFoodOfItsCaptains) {
  preview.open("BUSINESSDISPATCH");
  EXPECT_EQ(test::textAt(top(), "panel/TxtCost"), "0") << "an empty squad";
  tap("panel/BtnOneKey");
  const std::string cost = test::textAt(top(), "panel/TxtCost");
  // The three captains held, each at its star, as the formation reckons them.
  EXPECT_EQ(cost, "175");
  const std::int64_t food = preview.sample().player.food;
  preview.sample().player.food = std::stoll(cost) - 1;
  tap("panel/BtnBattle");
  ASSERT_EQ(screen(), "ui/common/MessageBox");
  EXPECT_EQ(test::textAt(top(), "panel/Desc"), "보유한 식빵이 부족합니다!");
  preview.close(top());
  EXPECT_TRUE(preview.sample().trade.routesRunning.empty());
  preview.sample().player.food = food;
  tap("panel/BtnBattle");
  EXPECT_EQ(preview.sample().player.food, food - std::stoll(cost));
  EXPECT_FALSE(preview.sample().trade.routesRunning.empty());
}

// The dispatch's squads are the formation's: the automatic choice forms the squad in view, the plus adds one, and the
// slots follow the squad whose tab is chosen.
TEST_F(TradeScreens, TheDispatchSlotsFollowTheSquadInView) {
  test::playApart(
      *this,
      {
          // The automatic choice places the three captains held, each head with its own rank.
          {"BUSINESSDISPATCH", {"panel/BtnOneKey"}, "", "panel/Text_31", "3"},
          {"BUSINESSDISPATCH", {"panel/BtnOneKey"}, "", "panel/Node_Hero4/head", {}, false},
          {"BUSINESSDISPATCH", {"panel/BtnOneKey"}, "", "panel/Node_Hero3/head/rank2", {}, false},
          {"BUSINESSDISPATCH", {}, "", "panel/ImgTableContent/captains/(placed)/Node/j2", {}, false},
          {"BUSINESSDISPATCH", {}, "", "panel/TxtTotal", "20000"},
          {"BUSINESSDISPATCH", {"panel/Button_add"}, "", "panel/team1", {}, true},
          // Each tap on the plus adds one squad.
          {"BUSINESSDISPATCH", {"panel/Button_add"}, "", "panel/team2", {}, false},
          {"BUSINESSDISPATCH", {"panel/Button_add", "panel/Button_add"}, "", "panel/team2", {}, true},
          // The slots follow the squad in view: a squad added stands empty, and its tab brings the
          // first squad's captains back.
          {"BUSINESSDISPATCH", {"panel/BtnOneKey", "panel/Button_add"}, "", "panel/Text_31", "0"},
          {"BUSINESSDISPATCH", {"panel/BtnOneKey", "panel/Button_add"}, "", "panel/Node_Hero1/head", {}, false},
          {"BUSINESSDISPATCH", {"panel/BtnOneKey", "panel/Button_add", "panel/team1"}, "", "panel/Text_31", "3"},
          {"BUSINESSDISPATCH",
           {"panel/BtnOneKey", "panel/Button_add", "panel/team1"},
           "",
           "panel/Node_Hero1/head",
           {},
           true},
          {"BUSINESSDISPATCH", {"panel/BtnOneKey", "panel/Button_add", "panel/team1"}, "", "panel/team2", {}, true},
      });
}

// The dispatch shows the squads that the formation formed, the one in view with its captains.
TEST_F(TradeScreens, TheDispatchShowsTheFormationsSquads) {
  preview.open("READYTOBATTLE");
  tap("panel/BtnOneKey");
  tap("panel/Button_add");
  preview.close(top());
  scene::Node& dispatch = preview.open("BUSINESSDISPATCH");
  EXPECT_TRUE(dispatch.at("panel/team2").visible);
  EXPECT_EQ(test::textAt(dispatch, "panel/Text_31"), "0");
  tap("panel/team1");
  EXPECT_EQ(test::textAt(top(), "panel/Text_31"), "3");
  EXPECT_FALSE(top().at<scene::ButtonNode>("panel/team1").enabled);
}

// Each investment spends its level's silver, raises the exchange a level at once and pays the gold that its dialog
// announces; the port panel and the route row show the same level and mark. At the top level the button gives way to
// the max mark, and the next card shows the top level again.
TEST_F(TradeScreens, InvestingRaisesTheExchangeToItsTopLevel) {
  Sample& sample = preview.sample();
  sample.trade.exchangesActive.insert(1);
  sample.portInView = 1;
  sample.player.silver = 10'000'000;
  scene::Node& exchange = preview.open("BUSINESSTRADEUI");
  for (int level = data::kFirstExchangeLevel; level < data::kTopExchangeLevel; ++level) {
    SCOPED_TRACE(level);
    const data::ExchangeLevel row = *data::exchangeLevel(level);
    const Sample before = sample;
    EXPECT_EQ(test::textAt(exchange, "panel/Image_upgrade/Image_left_bg/Image_left_lv/level"), std::to_string(level));
    EXPECT_EQ(test::textAt(exchange, "panel/Image_upgrade/Text_cur"), std::to_string(row.incomePerHour));
    EXPECT_EQ(test::textAt(exchange, "panel/Image_upgrade/Text_next_item"),
              std::to_string(data::exchangeLevel(level + 1)->dropPercent) + "%");
    EXPECT_EQ(test::textAt(exchange, "panel/Image_upgrade/Text_coin"), std::to_string(*row.investCost));
    EXPECT_EQ(test::textAt(preview.open("ui/worldMapUI/PortFrame"), "panel/Image_507/marketLv"), std::to_string(level));
    preview.close(top());
    tap(exchange.at("panel/Image_upgrade/Button_Upgrade"));
    ASSERT_EQ(screen(), "ui/common/MessageBox");
    EXPECT_EQ(test::textAt(top(), "panel/Desc"),
              fmt::format("투자에 성공하였습니다. {} 금화의 보상을 획득하였습니다", *row.investGold));
    preview.close(top());
    EXPECT_EQ(sample.player.silver, before.player.silver - *row.investCost);
    EXPECT_EQ(sample.player.gold, before.player.gold + *row.investGold);
    EXPECT_EQ(exchangeLevelOf(sample, 1), level + 1);
  }
  EXPECT_FALSE(exchange.at("panel/Image_upgrade/Button_Upgrade").visible);
  EXPECT_TRUE(exchange.at("panel/Image_upgrade/Image_max").visible);
  EXPECT_FALSE(exchange.at("panel/Image_upgrade/Text_coin").visible);
  EXPECT_EQ(test::textAt(exchange, "panel/Image_upgrade/Text_next"),
            test::textAt(exchange, "panel/Image_upgrade/Text_cur"));
  EXPECT_EQ(test::textAt(preview.open("ui/worldMapUI/PortFrame"), "panel/Image_507/marketLv"),
            std::to_string(data::kTopExchangeLevel));
}

// The visit activates the exchange, which opens the special trade route: the route's notice follows the
// announcement, and names the route's end.
TEST_F(TradeScreens, AnActivatedExchangeAnnouncesTheRouteItOpens) {
  test::play(*this, {{"BUSINESSTRADEUI",
                      {"panel/Image_open/Button_Go", "panel/Button_1"},
                      "ui/business/BusinessOpenLineTip",
                      "panel/Text_4",
                      "갈매기항"}});
}

// Short of the silver, an investment opens the bank and raises nothing; an exchange not yet active takes none. A
// route row marks the port whose exchange can be raised, and its picture opens that port's exchange from the trade
// level on.
TEST_F(TradeScreens, AnExchangeIsRaisedOnlyWhenActiveAndPaidFor) {
  Sample& sample = preview.sample();
  sample.trade.exchangesActive.insert(2);
  EXPECT_FALSE(preview.open("ui/business/BusinessRouteItem").at("Image_ke").visible);
  EXPECT_TRUE(top().at("Image_ke_0").visible);
  tap("endCityImg");
  EXPECT_EQ(test::textAt(top(), "TxtMsg"), "거래소 Lv16 오픈");
  sample.player.level = test::shipped(data::Config_GameData).newBie.openLvs.at("businessTrade").lv;
  preview.close(top());
  tap("endCityImg");
  ASSERT_EQ(screen(), "ui/business/BusinessTradeUI");
  EXPECT_EQ(sample.trade.exchangePort, 2);
  EXPECT_TRUE(top().at("panel/Image_upgrade").visible);
  sample.player.silver = *data::exchangeLevel(1)->investCost - 1;
  const Sample before = sample;
  tap("panel/Image_upgrade/Button_Upgrade");
  EXPECT_EQ(screen(), "ui/PlayerInfo/FuKuUI");
  EXPECT_EQ(exchangeLevelOf(sample, 2), 1);
  EXPECT_EQ(sample.player.silver, before.player.silver);
}

// The details mark opens the exchange's rules, which name its top level.
TEST_F(TradeScreens, TheDetailsMarkTellsTheExchangesRules) {
  preview.sample().trade.exchangesActive.insert(1);
  preview.open("BUSINESSTRADEUI");
  tap("panel/Image_upgrade/Image_intro");
  EXPECT_NE(screen(), "ui/business/BusinessTradeUI");
  EXPECT_NE(test::looksOf(top()).find("최대 레벨은 Lv" + std::to_string(data::kTopExchangeLevel)), std::string::npos);
}

// An encounter whose stage shows one reward leaves the second slot hidden, and one that shows no power writes none.
TEST(TradeEncounter, ShowsOnlyTheRewardsAndPowerOfItsStage) {
  test::TempFolder folder;
  folder.copyShippedData();
  const std::string row = R"("desc": "교역로 1", "instanceType": 0, "instanceMapId": 5005, "battleFieldId": 2, )"
                          R"("logic": "InsLogic4", "npc": [3001, 3001, 3000], "cameraPos": [-1], )"
                          R"("winDesc": "모든 적을 처치", "speDesc": "-1", "addSpeItem": "-1", "awardInfo": )";
  const std::string rest = R"(, "dropId": 20077, "addSilver": 2000, "addHeroExp": 10, "addPlayerExp": 0, )"
                           R"("addPlayerExpRatio": 1, "consumeFood": -1, "noCost": -1, "fight": )";
  folder.replace("Config_InstanceData.json", row + "[[3, 40000, 100], [3, 40001, 100], [3, 30001, 1]]" + rest + "20000",
                 row + "[[2, 1, 500]]" + rest + "-1");
  data::Tables tables(folder.path());
  data::startUp(tables);
  test::Player player(tables);
  scene::Node& encounter = player.preview.open("BUSINESSEVENT");
  EXPECT_EQ(test::textAt(encounter, "panel/icon1/itemNum"), "500");
  EXPECT_FALSE(encounter.at("panel/icon2").visible);
  EXPECT_EQ(encounter.find("panel/Image_zhanli_rec/value"), nullptr);
}

using Drill = test::Playing;

TEST_F(Drill, TheButtonsLeadToTheirPopupsAndMatchingBringsOutTheBout) {
  test::play(*this,
             {
                 {"ui/activity/SanJunYanWu", {"panel/Button_Preview"}, "ui/activity/YwRule"},
                 {"ui/activity/SanJunYanWu", {"panel/Button_WarNews"}, "ui/activity/YwBattleReportUI"},
                 {"ui/activity/SanJunYanWu", {"panel/Button_Reward"}, "ui/activity/YwWinPrizes"},
                 {"ui/activity/SanJunYanWu", {"panel/Button_RankReward"}, "ui/activity/YwRank"},
                 {"ui/activity/SanJunYanWu",
                  {"panel/ProjectNode_3/Image_selfinfo_5/headTouch"},
                  "ui/instanceMapUI/ReadyToBattle"},
                 // Once matched, the lower row holds the opponent's teams, which are not the player's to set up.
                 {"ui/activity/SanJunYanWu",
                  {"panel/MatchingBg/RankMatching", "panel/ProjectNode_6/Image_selfinfo_5/headTouch"},
                  "",
                  "panel/ProjectNode_10",
                  {},
                  true},
                 {"ui/activity/SanJunYanWu",
                  {"panel/MatchingBg/RankMatching", "panel/ProjectNode_10/Image_selfinfo_5/headTouch"}},
                 {"ui/activity/SanJunYanWu",
                  {"panel/MatchingBg/RankMatching", "panel/ProjectNode_5/Image_selfinfo_5/headTouch"},
                  "ui/instanceMapUI/ReadyToBattle"},
                 {"ui/activity/SanJunYanWu", {"panel/MatchingBg/RankMatching"}, "", "panel/Node_1", {}, true},
                 {"ui/activity/SanJunYanWu", {"panel/MatchingBg/RankMatching"}, "", "panel/Button_WarNews", {}, false},
                 {"ui/activity/SanJunYanWu",
                  {"panel/MatchingBg/RankMatching", "panel/Node_1/Button_Start"},
                  "ui/battle/YwOpenBattleResult",
                  "panel/Button_Determine",
                  {},
                  false},
                 // With no streak rewards or rank rewards in their tables, nothing marks or fills their places.
                 {"ui/activity/SanJunYanWu", {}, "", "panel/Button_Reward/ButtonTip", {}, false},
                 {"ui/activity/SanJunYanWu", {}, "", "panel/Button_WarNews/ButtonTip", {}, true},
                 {"YWRANK", {}, "", "panel/ProjectNode_1", {}, false},
                 // The player's standing reads the same on the screen, its ranking and a bout's result.
                 {"ui/activity/SanJunYanWu", {}, "", "panel/MatchingBg/ResurrectionTime", "10"},
                 {"ui/activity/SanJunYanWu", {}, "", "panel/Node_1/ChallengesNum", "남은 도전 횟수: 10"},
                 {"ui/activity/SanJunYanWu", {}, "", "panel/MatchingBg/IntegralNum", "1000"},
                 {"YWRANK", {}, "", "panel/InteralNum", "1000"},
                 {"YWRANK", {}, "", "panel/Rank", "100"},
                 {"YWBATTLERESULT", {}, "", "panel/Text_3", "현재 연승: 5판"},
                 // The current season's five rewards and the next one's.
                 {"YWRULE", {}, "", "panel/ProjectNode_5", {}, true},
                 {"YWRULE", {}, "", "panel/ProjectNode_10", {}, true},
             });
}

// Each season slot shows its reward with the count that its row gives, as every reward slot does; the next season's
// block empties when no row is that season's.
TEST(DrillSeasons, EachSlotShowsItsRewardsCount) {
  data::Tables tables{test::dataFolder()};
  data::startUp(tables);
  tables.load(data::Config_clientDisplay);
  tables.edit(data::Config_clientDisplay).at(1).clientDisplay = data::RewardSpec("1_1_500,3_30074_1,3_60070_1");
  tables.edit(data::Config_clientDisplay).at(2).comSeason = 3;
  test::Player player{tables};
  scene::Node& view = player.preview.open("YWRULE");
  scene::Node& gold = view.at("panel/ProjectNode_1");
  EXPECT_TRUE(gold.at("itemNum").visible);
  EXPECT_EQ(test::textAt(gold, "itemNum"), "500");
  EXPECT_EQ(test::textAt(view, "panel/ProjectNode_2/itemNum"), "1");
  EXPECT_FALSE(view.at("panel/ProjectNode_4").visible);
  for (int slot = 6; slot <= 10; ++slot)
    EXPECT_FALSE(view.at("panel/ProjectNode_" + std::to_string(slot)).visible) << slot;
}

// A team's power reads the same on its card, the bout and the round panel: the player's by the captains' rule, the
// opponent's as the server sends it.
TEST_F(Drill, ATeamsPowerReadsTheSameOnEveryScreenOfTheBout) {
  scene::Node& drill = preview.open("SANJUNYANWU");
  const auto cardPower = [&](int card) {
    return test::textAt(drill, "panel/ProjectNode_" + std::to_string(card) + "/Image_selfinfo_5/rank");
  };
  EXPECT_EQ(cardPower(2), "0");
  tap(drill.at("panel/ProjectNode_2/Image_selfinfo_5/headTouch"));
  ASSERT_EQ(screen(), "ui/instanceMapUI/ReadyToBattle");
  tap("panel/BtnOneKey");
  const std::string power = std::to_string(squadPower(preview, 2));
  EXPECT_NE(power, "0");
  preview.close(top());
  EXPECT_EQ(cardPower(2), power);
  EXPECT_EQ(cardPower(1), "0");
  // A card is headed by the name that the squad screens give its team; a team set up shows its lead captain's head,
  // one not set up the prompt to set it up, and the opponent's teams are not the player's to set up.
  const auto card = [&](int n, std::string_view node) -> scene::Node& {
    return drill.at("panel/ProjectNode_" + std::to_string(n) + "/Image_selfinfo_5/" + std::string(node));
  };
  EXPECT_EQ(test::textAt(drill, "panel/ProjectNode_2/Image_selfinfo_5/title"), "2팀");
  EXPECT_EQ(test::textAt(drill, "panel/ProjectNode_7/Image_selfinfo_5/title"), "2팀");
  EXPECT_TRUE(card(2, "headIcon").visible);
  EXPECT_FALSE(card(2, "touchText").visible);
  EXPECT_EQ(card(2, "headIcon").as<scene::ImageNode>()->texture,
            card(2, "HeroIcon1/Image_icon").as<scene::ImageNode>()->texture);
  EXPECT_FALSE(card(1, "headIcon").visible);
  EXPECT_TRUE(card(1, "touchText").visible);
  EXPECT_FALSE(card(7, "touchText").visible);
  const std::string foe = std::to_string(preview.sample().drill.foePower);
  EXPECT_EQ(cardPower(7), foe);
  tap(drill.at("panel/MatchingBg/RankMatching"));
  tap(drill.at("panel/Node_1/Button_Start"));
  ASSERT_EQ(screen(), "ui/battle/YwOpenBattleResult");
  EXPECT_EQ(test::textAt(top(), "panel/Power"), power);
  EXPECT_EQ(test::textAt(top(), "panel/OtherPower"), foe);
  EXPECT_NE(top().at<scene::ImageNode>("panel/Icon_1/Image_icon").texture,
            drill.at<scene::ImageNode>("panel/ProjectNode_1/Image_selfinfo_5/HeroIcon1/Image_icon").texture);
  EXPECT_EQ(top().at<scene::ImageNode>("panel/Icon_1/Image_icon").texture,
            drill.at<scene::ImageNode>("panel/ProjectNode_2/Image_selfinfo_5/HeroIcon1/Image_icon").texture);
  tap("panel/Button_Start");
  ASSERT_EQ(screen(), "ui/battle/NodeSanJun");
  EXPECT_EQ(test::textAt(top(), "panel/Power"), power);
  EXPECT_EQ(test::textAt(top(), "panel/OtherPower"), foe);
}

TEST_F(Drill, ListsNumberTheirRanksAndListTheStreaksOfTheirTable) {
  const auto texts = [&](std::string_view screen, std::string_view list, std::string_view text) {
    std::vector<std::string> found;
    for (const auto& block : preview.open(screen).at(list).children()) {
      for (const auto& row : block->children()) found.push_back(test::textAt(*row, text));
    }
    return found;
  };
  EXPECT_EQ(texts("YWRANK", "panel/TableView", "Ranking"), (std::vector<std::string>{"1", "2", "3", "4"}));
  // The streak reward table has no rows.
  EXPECT_TRUE(rowsOf(preview.open("YWWINPRIZES").at("panel/tableView/awards")).empty());
}

// The reports list the bouts, newest first, scrolling past the five that the area holds: a won bout under "승리" on
// the row's own flag, a lost one under "패배" on the blue flag. With no bout fought, the area stays blank.
TEST_F(Drill, ReportsShowEachBoutsOutcome) {
  preview.sample().drill.reportsWon = {true, false, true, true, true, true};
  scene::Node& popup = preview.open("YWBATTLEREPORTUI");
  scene::Node* list = popup.find("panel/Image_685/reports");
  ASSERT_NE(list, nullptr);
  const std::vector<scene::Node*> reports = rowsOf(*list);
  ASSERT_EQ(reports.size(), 6U);
  for (std::size_t row = 0; row < reports.size(); ++row) {
    const bool won = row != 1;
    EXPECT_EQ(test::textAt(*reports[row], "bg/isWin/Title"), won ? "승리" : "패배") << row;
    EXPECT_EQ(reports[row]->at<scene::ImageNode>("bg/isWin").texture.name,
              won ? "worldWar_flag_port.png" : "common_flag_blue.png")
        << row;
  }
  const auto* scroller = dynamic_cast<const scene::Scroller*>(list);
  ASSERT_NE(scroller, nullptr);
  EXPECT_GT(scroller->range(), 0);

  test::Player atTheBeginning(test::State::beginning);
  scene::Node* none = atTheBeginning.preview.open("YWBATTLEREPORTUI").find("panel/Image_685/reports");
  ASSERT_NE(none, nullptr);
  EXPECT_TRUE(rowsOf(*none).empty());
}

// The streak rewards popup lists the rows of its table, in order and scrolling past its box: each row's title, its
// streak in the condition line and its reward. A row that the best streak has reached pays once and greys; one above
// it stays grey; at the end every row is claimed.
TEST(DrillStreakRewards, ListTheirTableAndPayEachMilestoneOnce) {
  test::TempFolder folder;
  folder.copyShippedData();
  folder.write("Config_successiveVictoryAwards.json",
               "[\n"
               R"({"id": 1, "streak": 3, "title": "3연승", "reward": "1_1_100"},)"
               "\n"
               R"({"id": 2, "streak": 5, "title": "5연승", "reward": "1_1_200"},)"
               "\n"
               R"({"id": 3, "streak": 10, "title": "10연승", "reward": "1_1_300"},)"
               "\n"
               R"({"id": 4, "streak": 15, "title": "15연승", "reward": "1_1_400"},)"
               "\n"
               R"({"id": 5, "streak": 20, "title": "20연승", "reward": "2_1_5000,3_30014_2"})"
               "\n"
               "]\n");
  data::Tables tables(folder.path());
  data::startUp(tables);
  test::Player player(tables);
  Preview& preview = player.preview;
  scene::Node& popup = preview.open("YWWINPRIZES");
  EXPECT_EQ(test::textAt(popup, "panel/Text_62"), "10");
  const auto rowsNow = [&] { return rowsOf(popup.at("panel/tableView/awards")); };
  ASSERT_EQ(rowsNow().size(), 5U);
  EXPECT_EQ(test::textAt(*rowsNow()[0], "Text_Title"), "3연승");
  EXPECT_EQ(test::textAt(*rowsNow()[4], "Text_Progress"), "20라운드 연승 시 획득 가능");
  // A reward of one part stands in the row's own slot; one of two in the first two of the row's places.
  EXPECT_TRUE(rowsNow()[0]->at("ProjectNode_1").visible);
  EXPECT_EQ(test::textAt(*rowsNow()[0], "ProjectNode_1/itemNum"), "100");
  EXPECT_FALSE(rowsNow()[0]->at("node1").visible);
  EXPECT_FALSE(rowsNow()[4]->at("ProjectNode_1").visible);
  for (const auto& [place, count] : {std::pair{"node1", "5000"}, std::pair{"node2", "2"}}) {
    scene::Node& anchor = rowsNow()[4]->at(place);
    EXPECT_TRUE(anchor.visible) << place;
    const scene::Node* number = anchor.search("itemNum");
    ASSERT_NE(number, nullptr) << place;
    EXPECT_EQ(number->as<scene::TextNode>()->text, count) << place;
  }
  EXPECT_FALSE(rowsNow()[4]->at("node3").visible);
  const auto ready = [&] {
    std::vector<bool> enabled;
    for (scene::Node* row : rowsNow()) enabled.push_back(row->at<scene::ButtonNode>("Button_1").enabled);
    return enabled;
  };
  EXPECT_EQ(ready(), (std::vector<bool>{true, true, true, false, false}));
  const auto* list = dynamic_cast<const scene::Scroller*>(popup.find("panel/tableView/awards"));
  ASSERT_NE(list, nullptr);
  EXPECT_GT(list->range(), 0);

  const std::int64_t gold = preview.sample().player.gold;
  player.tap(rowsNow()[1]->at("Button_1"));
  // The claim hands its reward over as every claim does: the reward popup lists what it paid.
  ASSERT_EQ(preview.openLayouts().back(), preview.layoutOf("ACQUIREITEMS"));
  EXPECT_NE(test::lookOf(player.top()).find("200"), std::string::npos) << test::lookOf(player.top());
  while (preview.openLayouts().back() != "ui/activity/YwWinPrizes") preview.close(player.top());
  EXPECT_EQ(preview.sample().player.gold, gold + 200);
  EXPECT_EQ(ready(), (std::vector<bool>{true, false, true, false, false}));

  // The drill screen's dot on the rewards' button stands while a claim waits, and goes with the last one.
  scene::Node& drill = preview.open("SANJUNYANWU");
  EXPECT_TRUE(drill.at("panel/Button_Reward/ButtonTip").visible);
  scene::Node& again = preview.open("YWWINPRIZES");
  for (const std::size_t row : {0U, 2U}) {
    player.tap(rowsOf(again.at("panel/tableView/awards"))[row]->at("Button_1"));
    while (preview.openLayouts().back() != "ui/activity/YwWinPrizes") preview.close(player.top());
  }
  preview.close(again);
  EXPECT_FALSE(drill.at("panel/Button_Reward/ButtonTip").visible);

  test::Player atTheEnd(test::State::end, tables);
  EXPECT_FALSE(atTheEnd.preview.open("SANJUNYANWU").at("panel/Button_Reward/ButtonTip").visible);
  scene::Node& claimed = atTheEnd.preview.open("YWWINPRIZES");
  EXPECT_EQ(test::textAt(claimed, "panel/Text_62"), "20");
  for (scene::Node* row : rowsOf(claimed.at("panel/tableView/awards"))) {
    EXPECT_FALSE(row->at<scene::ButtonNode>("Button_1").enabled);
  }
}

// A milestone's row has four places for its reward's parts: one of five is refused by the popup and by `check`, which
// name its row.
TEST(DrillStreakRewards, AMilestoneOfMorePartsThanItsRowHasPlacesIsRefused) {
  test::TempFolder folder;
  folder.copyShippedData();
  folder.write("Config_successiveVictoryAwards.json",
               "[\n"
               R"({"id": 1, "streak": 3, "title": "3연승", "reward": "1_1_1,1_1_2,1_1_3,1_1_4"},)"
               "\n"
               R"({"id": 7, "streak": 5, "title": "5연승", "reward": "1_1_1,1_1_2,1_1_3,1_1_4,2_1_5"})"
               "\n"
               "]\n");
  data::Tables tables(folder.path());
  data::startUp(tables);
  test::Player player(tables);
  const std::string line = tables.fileOf(data::Config_successiveVictoryAwards) +
                           ": row 7: reward: the list holds 5 entries, and the screen that shows it has 4 places";
  EXPECT_THAT(data::referenceFaults(tables, {}), testing::Contains(line));
  try {
    player.preview.open("YWWINPRIZES");
    ADD_FAILURE() << "the popup showed a row of five parts";
  } catch (const data::TableFailed& error) {
    EXPECT_EQ(std::string(error.what()), line);
  }
}

// A team of three fills the first three slots of its drill card and of the round panel with their heads; the slots
// past them show their frames with no picture.
TEST_F(TradeScreens, EmptyDrillSlotsShowNoCaptain) {
  preview.sample().squads.teams = {{preview.sample().captain.id, 1004, 1005, 0, 0, 0}};
  preview.sample().squads.inView = 1;
  scene::Node& drill = preview.open("SANJUNYANWU");
  scene::Node& round = preview.open("YWOPENBATTLERESULT");
  for (int slot = 1; slot <= 5; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(round.at(fmt::format("panel/Icon_{}/Image_icon", slot)).visible, slot <= 3);
    EXPECT_EQ(drill.at(fmt::format("panel/ProjectNode_1/Image_selfinfo_5/HeroIcon{}/Image_icon", slot)).visible,
              slot <= 3);
  }
  EXPECT_NE(round.at<scene::ImageNode>("panel/Icon_3/Image_icon").texture.name, "icons_item21002.png");
}

}  // namespace
}  // namespace keel::app
