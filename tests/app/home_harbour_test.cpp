#include <chrono>
#include <cmath>
#include <map>

#include <fmt/core.h>

#include "data/config/game_data.h"
#include "data/economy/festivals.h"
#include "data/economy/vip.h"
#include "data/startup.h"
#include "data/world/buildings.h"
#include "platform/scene/widgets.h"
#include "support/player.h"

namespace keel::app {
namespace {

/// The manor's open level, at which the harbour's buildings take their taps.
int manorLevel(data::Tables& tables) { return tables.load(data::Config_GameData).newBie.openLvs.at("manor").lv; }

/// The harbour's screens for a player who has reached the manor, whose buildings open their popups.
class HarbourScreens : public test::Playing {
 protected:
  HarbourScreens() { preview.sample().player.level = manorLevel(preview.tables()); }
};

constexpr const char* kQueue = "ui/farm/FarmQueue";
constexpr const char* kStore = "ui/farm/FarmBuildInfo";
constexpr const char* kResearch = "ui/farm/LaneBuildInfo";
constexpr const char* kCabin = "ui/farm/buildList";

std::string building(int number) { return "bg/Image_21/Button_Building_" + std::to_string(number) + "/TouchArea"; }

/// A node of an appearance on the first row of the appearance popup.
std::string appearance(int place, std::string_view node) {
  return "panel/PageView_Portrait/(placed)/(placed)/Node/Image_Bg/head_" + std::to_string(place) + "/(placed)/Node/" +
         std::string(node);
}

// Below the manor's open level the harbour stays on show, but no building opens its popup, on any road: each says at
// which level the manor opens.
TEST_F(HarbourScreens, BelowTheManorsLevelNoBuildingOpens) {
  preview.sample().player.level = manorLevel(preview.tables()) - 1;
  std::vector<test::TapCase> cases;
  for (const int number : {1, 2, 3, 4, 7, 8, 11}) {
    cases.push_back({"HOMESTYLE1", {building(number)}, "ui/common/FloatMessage", "TxtMsg", "영지 Lv11 오픈"});
  }
  test::playApart(*this, cases);
  // The build queue's roads raise the same buildings: the one-tap upgrade, a slot's purchase and speed-up, and the
  // timer's finish each refuse alike and, played one after another, change nothing.
  std::vector<test::TapCase> queueRoads;
  for (const char* road : {"Node_Action/Button_OneKey", "Node_Action/slot3/Node_Add/Button_Add",
                           "Node_Action/slot1/Node_Acc/Button_Acc"}) {
    queueRoads.push_back({kQueue, {road}, "ui/common/FloatMessage", "TxtMsg", "영지 Lv11 오픈"});
  }
  queueRoads.push_back({"ui/farm/FarmInfo", {"Node_Progress"}, "ui/common/FloatMessage", "TxtMsg", "영지 Lv11 오픈"});
  const Sample before = preview.sample();
  test::play(*this, queueRoads);
  EXPECT_EQ(preview.sample().buildQueue, before.buildQueue);
  EXPECT_EQ(preview.sample().buildingLevels, before.buildingLevels);
  EXPECT_EQ(preview.sample().player.gold, before.player.gold);
}

// The war goddess opens on her own page, once the player has reached her level.
TEST_F(HarbourScreens, TheGoddessOpensOnHerOwnPageAtHerLevel) {
  test::playApart(*this, {{"HOMESTYLE1",
                           {"bg/Image_21/Button_nvshen"},
                           "ui/common/FloatMessage",
                           "TxtMsg",
                           "전쟁 여신 시스템 Lv30 오픈"}});
  preview.sample().player.level = 30;
  test::playApart(
      *this,
      {
          {"HOMESTYLE1", {"bg/Image_21/Button_nvshen"}, "ui/home/PlayerSys", "panel/Node_Pos", {}, {}, 1},
          {"HOMESTYLE1", {"bg/Image_21/Button_nvshen"}, "ui/home/PlayerSys", "Image_172/zhangu/selected", {}, true},
      });
}

// The buildings open their popups, which show what their level tables give, and the queue has a slot for each price.
TEST_F(HarbourScreens, ControlsDoWhatTheHarbourAndItsPopupsSay) {
  test::play(
      *this,
      {
          {"HOMESTYLE1", {building(1)}, kCabin},
          // Each building's popup is about that building.
          {"HOMESTYLE1", {building(3)}, kStore, "panel/Text_Func", "저장 상한："},
          {"HOMESTYLE1", {building(3)}, kStore, "panel/Text_Coin", "700"},
          {"HOMESTYLE1",
           {building(3)},
           kStore,
           "panel/Text_Desc",
           "은화창고는 은화 저장에 사용. 은화창고의 레벨 향상 시 은화 최대 저장량 증가 가능"},
          // The production buildings, which the harbour names by their text buttons, are named in text too, with what
          // they yield; their tables give no output and ask no silver at the first levels.
          {"HOMESTYLE1", {building(4)}, kStore, "panel/Text_Name", "어업 가공장", true},
          {"HOMESTYLE1", {building(4)}, kStore, "panel/Image_Name", {}, false},
          {"HOMESTYLE1", {building(4)}, kStore, "panel/Text_Func", "생산 자원:"},
          {"HOMESTYLE1", {building(4)}, kStore, "panel/Text_Res", "0"},
          {"HOMESTYLE1", {building(5)}, kStore, "panel/Text_Name", "거래소"},
          {"HOMESTYLE1", {building(6)}, kStore, "panel/Text_Coin", "0"},
          {"HOMESTYLE1", {building(4)}, kStore, "panel/Text_Condition", "선장실2레벨"},
          {"HOMESTYLE1", {building(7)}, kStore, "panel/Text_Name", "어업 가공장"},
          {"HOMESTYLE1", {building(3)}, kStore, "panel/Text_Name", {}, false},
          {"HOMESTYLE1", {building(8)}, kResearch, "panel/Node_2/d1", "+4"},
          {"HOMESTYLE1", {building(8)}, kResearch, "panel/Text_Coin", "4000"},
          {"HOMESTYLE1", {building(8)}, kResearch, "panel/Text_15", "방어력 증가:"},
          {"HOMESTYLE1", {building(11)}, kResearch, "panel/Node_2/d1", "+3"},
          {"HOMESTYLE1", {building(10)}, kResearch, "panel/Node_2/d1", "+60"},
          // The firepower research grants its one skill from its tenth level: locked at the first, with the level.
          {"HOMESTYLE1", {building(9)}, kResearch, "panel/a1/openLv", "Lv10 오픈"},
          {"HOMESTYLE1", {building(9)}, kResearch, "panel/a1/skillName", "명중 연구 1", false},
          {"HOMESTYLE1", {building(9)}, kResearch, "panel/a2/openLv", ""},
          {"HOMESTYLE1", {building(8)}, kResearch, "panel/a1/openLv", ""},

          {kQueue, {}, {}, "Node_Action/slot1/Node_Acc", {}, true},
          {kQueue, {}, {}, "Node_Action/slot2/Node_Wait", {}, true},
          {kQueue, {}, {}, "Node_Action/slot2/Node_Add", {}, false},
          {kQueue, {}, {}, "Node_Action/slot3/Node_Add/Text_Cost", "100"},
          {kQueue, {}, {}, "Node_Action/slot5/Node_Add/Text_Cost", "1000"},
          {kQueue, {}, {}, "Node_Action", {}, {}, 6},
          // The queue's state lasts for the run, so these cases go in order. A bought slot is open from then on; the
          // sped-up upgrade leaves the first slot idle, and the one-tap upgrade fills the idle slots in order.
          {kQueue, {"Node_Action/slot4/Node_Add/Button_Add"}, {}, "Node_Action/slot4/Node_Wait", {}, true},
          {kQueue, {}, {}, "Node_Action/slot4/Node_Add", {}, false},
          {kQueue, {"Node_Action/slot1/Node_Acc/Button_Acc"}, {}, "Node_Action/slot1/Node_Wait", {}, true},
          // With no upgrade running, no timer stands.
          {"ui/farm/FarmInfo", {}, {}, "Node_Progress", {}, false},
          {kQueue, {"Node_Action/Button_OneKey"}, {}, "Node_Action/slot1/Node_Acc", {}, true},
          {kQueue, {"Node_Action/Button_OneKey"}, {}, "Node_Action/slot2/Node_Acc", {}, true},
          {kQueue, {"Node_Action/Button_OneKey"}, {}, "Node_Action/slot4/Node_Acc", {}, true},
          // With no slot idle it starts none, and says so as a building's popup does.
          {kQueue, {"Node_Action/Button_OneKey"}, "ui/common/MessageBox"},
          {kQueue, {}, {}, "Node_Action/slot3/Node_Add", {}, true},

          // The food store at level 1: its cap, and the second level of the captain's cabin that the
          // next level needs, with its silver and seconds.
          {kStore, {}, {}, "panel/Text_Res", "210000"},
          {kStore, {}, {}, "panel/Text_Func", "저장 상한："},
          {kStore, {}, {}, "panel/Text_Condition", "선장실2레벨"},
          {kStore, {}, {}, "panel/Text_Coin", "700"},
          {kStore, {}, {}, "panel/Text_Time", "00:00:03"},
          {kResearch, {}, {}, "panel/Node_1/d1", "+20"},
          {kResearch, {}, {}, "panel/Node_2/d1", "+60"},
          {kResearch, {}, {}, "panel/Text_15", "HP 증가:"},
          {kCabin, {}, {}, "panel/Text_Condition", "Lv11"},
          {kCabin, {}, {}, "panel/Text_Cost", "3600"},
          // The ten other cabins, three to a row.
          {kCabin, {}, {}, "panel/ListView", {}, {}, 4},
          {kCabin, {}, {}, "panel/ListView/(placed)/Node/item_1/Text_BuildName", "식량 창고"},
          {kCabin, {"panel/Button_change"}, "ui/farm/BoatHuanHua"},
          // The appearances fill one page of two rows, so no arrow points to another.
          {"ui/farm/BoatHuanHua", {}, {}, "panel/downArrow", {}, false},
          {"ui/farm/BoatHuanHua", {}, {}, "panel/upArrow", {}, false},
          {"ui/farm/BoatHuanHua", {}, {}, "panel/PageView_Portrait", {}, {}, 1},
          // The badge stands on the applied appearance only; the frame of the pick stands on the applied one at first,
          // then on the one touched.
          {"ui/farm/BoatHuanHua", {}, {}, appearance(1, "img_yihuanhua"), {}, true},
          {"ui/farm/BoatHuanHua", {}, {}, appearance(2, "img_yihuanhua"), {}, false},
          {"ui/farm/BoatHuanHua", {}, {}, appearance(1, "picked"), {}, true},
          {"ui/farm/BoatHuanHua", {appearance(2, "Layer_Touch")}, {}, appearance(2, "picked"), {}, true},
          {"ui/farm/BoatHuanHua", {appearance(2, "Layer_Touch")}, {}, appearance(1, "picked"), {}, false},
          {"ui/farm/BoatHuanHua", {appearance(2, "Layer_Touch")}, {}, appearance(1, "img_yihuanhua"), {}, true},
          {"ui/farm/BoatHuanHua", {appearance(2, "Layer_Touch")}, {}, appearance(2, "img_yihuanhua"), {}, false},
          {"ui/farm/BoatHuanHua",
           {appearance(2, "Layer_Touch"), appearance(3, "Layer_Touch")},
           {},
           appearance(2, "picked"),
           {},
           false},
      });
}

// A level-up that the level table does not yet allow says its condition and spends nothing; one that it allows spends
// the building's own silver and leaves the popup. Levels come from the sample state.
// The confirmation applies the appearance picked, and the popup opened again marks it as the one applied.
// At the last level a building has no level-up to start: the button greys, on every building's popup.
TEST(HarbourEnd, ABuildingAtItsLastLevelGreysItsLevelUp) {
  for (const char* popup : {"BUILDLIST", "FARMBUILDINFO", "LANEBUILDINFO"}) {
    test::Player player(test::State::end);
    scene::Node& root = player.preview.open(popup);
    EXPECT_FALSE(root.at<scene::ButtonNode>("panel/Button_Upgrade").enabled) << popup;
    test::Player middle;
    EXPECT_TRUE(middle.preview.open(popup).at<scene::ButtonNode>("panel/Button_Upgrade").enabled) << popup;
  }
}

TEST_F(HarbourScreens, TheMysteryBubbleCountsDownTheSampleTime) {
  preview.sample().mysteryBubbleSecondsLeft = 90;
  EXPECT_EQ(test::textAt(preview.open("ui/home/HorseTalk"), "Image_1/time"), "00:01:30");
}

// The popup offers the appearances that there are, four to a row, on as many pages as they fill: no swipe finds a
// page past them, no arrow points to one, and the last of them is the last that can be applied.
TEST_F(HarbourScreens, TheAppearancesPagesHoldTheAppearancesThereAre) {
  scene::Node& popup = preview.open("ui/farm/BoatHuanHua");
  auto& pages = popup.at<scene::PageNode>("panel/PageView_Portrait");
  std::vector<scene::Node*> touches;
  scene::walk(pages, [&](scene::Node& node) {
    if (node.name == "Layer_Touch") touches.push_back(&node);
  });
  ASSERT_EQ(std::ssize(touches), data::kShipAppearances);
  EXPECT_EQ(test::textAt(*touches.back()->parent(), "Text_name"), data::shipAppearanceName(data::kShipAppearances - 1));
  pages.drag({-600, 0});
  pages.release();
  preview.advance(1);
  EXPECT_EQ(pages.currentPage(), 0);
  EXPECT_FALSE(popup.at("panel/upArrow").visible);
  EXPECT_FALSE(popup.at("panel/downArrow").visible);
  touches.back()->onTap();
  tap("panel/Button_Confirm");
  EXPECT_EQ(preview.sample().shipAppearance, data::kShipAppearances - 1);
}

TEST_F(HarbourScreens, TheConfirmedAppearanceIsApplied) {
  scene::Node& popup = preview.open("ui/farm/BoatHuanHua");
  // The appearance picked takes no press until another is picked.
  EXPECT_FALSE(popup.at(appearance(1, "Layer_Touch")).touch);
  tap(appearance(3, "Layer_Touch"));
  EXPECT_TRUE(popup.at(appearance(1, "Layer_Touch")).touch);
  EXPECT_FALSE(popup.at(appearance(3, "Layer_Touch")).touch);
  tap("panel/Button_Confirm");
  EXPECT_EQ(screen(), "");
  EXPECT_EQ(preview.sample().shipAppearance, 2);
  test::play(*this, {
                        {"ui/farm/BoatHuanHua", {}, {}, appearance(3, "img_yihuanhua"), {}, true},
                        {"ui/farm/BoatHuanHua", {}, {}, appearance(1, "img_yihuanhua"), {}, false},
                    });
}

// A slot of the queue is bought for its own price in gold, and only while that gold is held.
// The one upgrade that runs shows one time left, in its slot and over its building; finishing it free over the
// building frees its slot, and the timer goes.
TEST_F(HarbourScreens, TheRunningUpgradeIsOneInTheQueueAndOverItsBuilding) {
  scene::Node& harbour = preview.open("HOMESTYLE1");
  // Each step fills the screen again: its nodes are looked up afresh after it.
  const auto slot = [&]() -> scene::Node& { return *harbour.search("slot1"); };
  const auto timer = [&]() { return harbour.search("Node_Progress"); };
  EXPECT_EQ(test::textAt(slot(), "Node_Acc/Text_Time"), "00:02:59");
  ASSERT_NE(timer(), nullptr);
  EXPECT_EQ(test::textAt(*timer(), "Text_Time"), "00:02:59");
  // Finished, the server's upgrade raises the building that its timer stood over.
  const int timed = preview.sample().buildQueue.serverRaises;
  const int level = preview.sample().buildingLevels.at(timed);
  tap(*timer());
  EXPECT_EQ(preview.sample().buildingLevels.at(timed), level + 1);
  EXPECT_TRUE(slot().at("Node_Wait").visible);
  EXPECT_FALSE(slot().at("Node_Acc").visible);
  EXPECT_EQ(timer(), nullptr);
  // The one-tap upgrade starts another, and the timer stands again.
  tap(*harbour.search("Button_OneKey"));
  EXPECT_TRUE(slot().at("Node_Acc").visible);
  ASSERT_NE(timer(), nullptr);
  EXPECT_TRUE(timer()->visible);
}

// Past the free time of the player's VIP level a speed-up costs a gold a minute left, a minute begun counting whole;
// short of it the upgrade runs on and the recharge opens.
TEST_F(HarbourScreens, ASpeedUpPastTheFreeTimeCostsAGoldAMinute) {
  Sample& sample = preview.sample();
  sample.buildQueue.secondsLeft = 3601;
  sample.player.gold = 60;
  scene::Node& harbour = preview.open("HOMESTYLE1");
  tap(*harbour.search("Node_Progress"));
  EXPECT_EQ(screen(), "ui/home/VipAndPay");
  EXPECT_EQ(sample.player.gold, 60);
  EXPECT_TRUE(sample.buildQueue.busy.contains(1));
  preview.close(top());
  sample.player.gold = 100;
  tap(*harbour.search("slot1")->search("Button_Acc"));
  EXPECT_EQ(sample.player.gold, 39);
  EXPECT_FALSE(sample.buildQueue.busy.contains(1));
}

/// The timers that stand on the harbour, each by the building whose middle lies nearest its own, with their action
/// labels and their times.
std::map<int, std::pair<std::string, std::string>> timersOver(scene::Node& harbour, const platform::Canvas& canvas) {
  std::map<int, std::pair<std::string, std::string>> found;
  const auto middleOf = [&canvas](scene::Node& node) {
    const scene::Size box = node.extent(canvas);
    return node.toWorld(canvas)(scene::Vec2{box.width / 2, box.height / 2});
  };
  scene::walk(harbour, [&](scene::Node& node) {
    if (node.name != "Node_Progress" || !node.visible) return;
    const scene::Vec2 timer = middleOf(node);
    int nearest = 0;
    double least = 0;
    for (int building = 1; building <= 11; ++building) {
      scene::Node* button = harbour.find("bg/Image_21/Button_Building_" + std::to_string(building));
      if (!button || !button->visible) continue;
      const scene::Vec2 plate = middleOf(*button);
      const double apart = std::hypot(plate.x - timer.x, plate.y - timer.y);
      if (nearest == 0 || apart < least) nearest = building, least = apart;
    }
    found[nearest] = {node.at<scene::ImageNode>("Text_Operate").texture.name, test::textAt(node, "Text_Time")};
  });
  return found;
}

// A timer stands over the building that it times: the server's upgrade over its own building, and a level-up started
// here over the building raised, each with its own time and its own mark: the server's past the free time, the one
// started here, whose next level takes seconds, within it.
TEST_F(HarbourScreens, EachTimerStandsOverTheBuildingThatItTimes) {
  preview.sample().buildingLevels[data::kCaptainsCabin] = 2;
  preview.sample().buildQueue.secondsLeft = 3601;
  scene::Node& harbour = preview.open("HOMESTYLE1");
  using Shown = std::map<int, std::pair<std::string, std::string>>;
  const std::pair<std::string, std::string> server{"artText_speedUp.png", "01:00:01"};
  EXPECT_EQ(timersOver(harbour, canvas), (Shown{{9, server}}));
  tap(harbour.at(building(10)));
  tap("panel/Button_Upgrade");
  ASSERT_EQ(screen(), "homeStyle/HomeStyle1");
  const auto& queue = preview.sample().buildQueue;
  ASSERT_EQ(queue.busy.size(), 2U);
  const int started = *queue.busy.rbegin();
  ASSERT_TRUE(queue.raising.contains(started));
  const auto upgrade =
      data::nextBuildingUpgrade(preview.tables(), queue.raising.at(started), preview.sample().buildingLevels.at(10));
  ASSERT_TRUE(upgrade.has_value());
  const std::string own = data::clockCountdownText(std::chrono::seconds(upgrade->costTime));
  ASSERT_NE(own, server.second);
  EXPECT_EQ(timersOver(top(), canvas), (Shown{{9, server}, {10, {"artText_free.png", own}}}));
}

/// A rectangle in a node's own space, in the space in which the tree's root stands.
scene::Rect inWorld(const scene::Rect& rect, const scene::Node& space, const platform::Canvas& canvas) {
  const scene::Transform world = space.toWorld(canvas);
  const scene::Vec2 low = world(scene::Vec2{rect.x, rect.y});
  const scene::Vec2 high = world(scene::Vec2{rect.right(), rect.top()});
  return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

// Wherever a building stands, its timer covers no other building's plate, with its name and level, nor the timer of
// a level-up that runs beside it.
TEST_F(HarbourScreens, ATimerCoversNoOtherBuildingsPlate) {
  const std::vector<int> sited = {1, 2, 3, 8, 9, 10, 11};
  for (const int first : sited) {
    for (const int second : sited) {
      if (second < first) continue;
      SCOPED_TRACE(fmt::format("{} and {}", first, second));
      Sample::BuildQueue& queue = preview.sample().buildQueue;
      queue.open = {1, 2};
      queue.busy = {1, 2};
      queue.raising = {{1, first}, {2, second}};
      scene::Node& harbour = preview.open("HOMESTYLE1");
      std::map<int, scene::Rect> timers;
      for (const auto& [slot, raised] : queue.raising) {
        const scene::Node* holder = harbour.find("timer of slot " + std::to_string(slot));
        if (!holder) continue;
        timers[raised] = inWorld(holder->children().front()->bounds(canvas), *holder, canvas);
      }
      ASSERT_EQ(timers.size(), first == second ? 1U : 2U);
      for (const auto& [own, timer] : timers) {
        for (const int other : sited) {
          if (other == own) continue;
          scene::Node& plate = harbour.at(building(other)).parent()->at("Image_1");
          EXPECT_FALSE(timer.overlaps(inWorld(scene::Rect::of(plate.extent(canvas)), plate, canvas)))
              << "the timer over " << own << " covers the plate of " << other;
        }
      }
      if (timers.size() == 2) {
        EXPECT_FALSE(timers.begin()->second.overlaps(timers.rbegin()->second));
      }
      preview.close(harbour);
    }
  }
}

// The free finish lasts the VIP level's clean-up time, in seconds: a 2:59 upgrade past a shorter one is sped up, and
// one within a longer one finishes free.
TEST(HarbourTimer, FinishesFreeWithinTheVipLevelsCleanUpTime) {
  data::Tables tables(test::dataFolder());
  data::startUp(tables);
  test::Player player(tables);
  ASSERT_EQ(player.preview.sample().buildQueue.secondsLeft, 179);
  for (const int base : {178, 179, 180}) {
    SCOPED_TRACE(base);
    for (data::VipLevel& level : tables.edit(data::Config_Vip)) level.manorCleanUpBaseTime = base;
    scene::Node& harbour = player.preview.open("HOMESTYLE1");
    EXPECT_EQ(timersOver(harbour, player.canvas)[9].first, base < 179 ? "artText_speedUp.png" : "artText_free.png");
    player.preview.close(harbour);
  }
}

TEST_F(HarbourScreens, AQueueSlotIsBoughtForItsGold) {
  // Short of the gold, nothing is bought and the recharge screen opens.
  preview.sample().player.gold = 99;
  test::play(*this, {{kQueue, {"Node_Action/slot3/Node_Add/Button_Add"}, "ui/home/VipAndPay"}});
  EXPECT_EQ(preview.sample().player.gold, 99);
  EXPECT_FALSE(preview.sample().buildQueue.open.contains(3));
  preview.sample().player.gold = 100;
  test::play(*this, {{kQueue, {"Node_Action/slot3/Node_Add/Button_Add"}, {}, "Node_Action/slot3/Node_Wait", {}, true}});
  EXPECT_EQ(preview.sample().player.gold, 0);
  EXPECT_TRUE(preview.sample().buildQueue.open.contains(3));
}

TEST_F(HarbourScreens, ALevelUpStartsOnlyWhenItsConditionIsMet) {
  // The main ship's next level asks for the manor's own level, which the player lacks: its popup, opened alone, says
  // so. A store's next level waits for the captain's cabin, and the home hint says that the cabin caps every other
  // building.
  preview.sample().player.level = manorLevel(preview.tables()) - 1;
  const std::int64_t silver = preview.sample().player.silver;
  const std::string cabinCaps = test::shipped(data::Config_Build).at(data::kCaptainsCabin).explain;
  test::play(*this, {
                        {kStore, {}, {}, "panel/curLv/label", "1"},
                        {kStore, {"panel/Button_Upgrade"}, "ui/common/MessageBox", "panel/Desc", cabinCaps},
                        {kStore, {"panel/Button_Upgrade"}, "ui/common/MessageBox", "panel/Button_1", {}, true},
                        {kCabin, {"panel/Button_Upgrade"}, "ui/common/FloatMessage", "TxtMsg", "Lv11"},
                    });
  EXPECT_EQ(preview.sample().player.silver, silver);

  preview.sample().buildingLevels[data::kCaptainsCabin] = 2;
  preview.sample().player.level = manorLevel(preview.tables());
  test::play(*this, {
                        {"HOMESTYLE1", {}, {}, "bg/Image_21/Button_Building_1/Image_1/Image_3/label", "2"},
                        {"HOMESTYLE1", {building(3)}, kStore, "panel/nextLv/label", "2"},
                    });
  tap("panel/Button_Upgrade");
  EXPECT_EQ(preview.sample().player.silver, silver - 700);
  EXPECT_EQ(screen(), "homeStyle/HomeStyle1");
}

// A popup's condition and silver show green while they are met and red while not: the store's next level waits for
// the captain's cabin, the cabin's own for the player's level, and either for the silver.
TEST_F(HarbourScreens, AConditionLooksMetOnlyWhileItIsMet) {
  constexpr scene::Colour kMet{79, 243, 41};
  constexpr scene::Colour kUnmet{255, 0, 0};
  const auto colourOf = [this](const char* popup, const char* text) {
    return preview.open(popup).at(std::string("panel/") + text).colour;
  };
  preview.sample().player.level = manorLevel(preview.tables());
  EXPECT_EQ(colourOf(kStore, "Text_Condition"), kUnmet) << "the cabin stands at level 1 and the store asks for 2";
  EXPECT_EQ(colourOf(kStore, "Text_Coin"), kMet);
  EXPECT_EQ(colourOf(kCabin, "Text_Condition"), kMet);
  preview.sample().buildingLevels[data::kCaptainsCabin] = 2;
  EXPECT_EQ(colourOf(kStore, "Text_Condition"), kMet);
  preview.sample().player.level = 1;
  EXPECT_EQ(colourOf(kCabin, "Text_Condition"), kUnmet);
  preview.sample().player.silver = 0;
  EXPECT_EQ(colourOf(kStore, "Text_Coin"), kUnmet);
  EXPECT_EQ(colourOf(kResearch, "Text_Coin"), kUnmet);
}

// The one-tap upgrade starts the level-up of the lowest building whose next level may start, in the first idle slot,
// for that level's silver and time, and its timer stands over that building. With no slot idle it starts nothing and
// says so, as the building's own popup does.
TEST_F(HarbourScreens, TheOneTapUpgradeRaisesTheLowestBuildingThatMayRise) {
  Sample& sample = preview.sample();
  for (const data::Building& each : test::shipped(data::Config_Build)) sample.buildingLevels[each.id] = 2;
  sample.buildingLevels[data::kSilverVault] = 1;
  const auto upgrade = data::nextBuildingUpgrade(preview.tables(), data::kSilverVault, 1);
  ASSERT_TRUE(upgrade);
  const std::int64_t silver = sample.player.silver;
  scene::Node& harbour = preview.open("HOMESTYLE1");
  tap(*harbour.search("Button_OneKey"));
  EXPECT_EQ(sample.buildQueue.raising, (std::map<int, int>{{2, data::kSilverVault}}));
  EXPECT_EQ(sample.player.silver, silver - upgrade->needMoney);
  EXPECT_EQ(test::textAt(*top().search("slot2"), "Node_Acc/Text_Time"),
            data::clockCountdownText(std::chrono::seconds(upgrade->costTime)));
  EXPECT_EQ(timersOver(top(), canvas).count(data::kSilverVault), 1U);

  tap(*top().search("Button_OneKey"));
  EXPECT_EQ(screen(), "ui/common/MessageBox");
  EXPECT_EQ(sample.buildQueue.busy, (std::set<int>{1, 2}));
  EXPECT_EQ(sample.player.silver, silver - upgrade->needMoney);
}

// A main-ship level-up takes the queue's idle slot, where it runs; once it ends, the main ship stands a level higher
// on the harbour and in the cabin list. With no idle slot, none starts.
TEST_F(HarbourScreens, AMainShipLevelUpRunsInTheQueueAndRaisesTheLevelOnceItEnds) {
  const std::string slot2 = "Node_Action/slot2/";
  preview.sample().player.level = 11;
  const std::int64_t silver = preview.sample().player.silver;
  preview.open(kCabin);
  tap("panel/Button_Upgrade");
  EXPECT_LT(preview.sample().player.silver, silver);
  EXPECT_EQ(preview.sample().buildQueue.busy, (std::set<int>{1, 2}));
  test::play(*this, {
                        {kQueue, {}, {}, slot2 + "Node_Acc", {}, true},
                        {"HOMESTYLE1", {}, {}, "bg/Image_21/Button_Building_1/Image_1/Image_3/label", "1"},
                        {kCabin, {}, {}, "panel/Text_BuildLv", "1"},
                    });
  // While it runs, the cabin starts no second level-up.
  const std::int64_t before = preview.sample().player.silver;
  preview.open(kCabin);
  tap("panel/Button_Upgrade");
  EXPECT_EQ(screen(), kCabin);
  EXPECT_EQ(preview.sample().player.silver, before);
  test::play(*this, {
                        {kQueue, {slot2 + "Node_Acc/Button_Acc"}, {}, slot2 + "Node_Wait", {}, true},
                        {"HOMESTYLE1", {}, {}, "bg/Image_21/Button_Building_1/Image_1/Image_3/label", "2"},
                        {kCabin, {}, {}, "panel/Text_BuildLv", "2"},
                    });
  EXPECT_TRUE(preview.sample().buildQueue.raising.empty());
}

// While a building's level-up runs, its slot and its popup show the level's whole time, and its popup starts no second
// one, though a slot is idle; once the slot is sped up, the popup shows the next step. With no slot idle, another
// building's level-up is refused.
TEST_F(HarbourScreens, ABuildingWhoseLevelUpRunsStartsNoSecond) {
  preview.sample().buildingLevels[data::kCaptainsCabin] = 2;
  preview.sample().buildQueue.open.insert(3);
  const std::int64_t silver = preview.sample().player.silver;
  test::play(*this, {
                        {"HOMESTYLE1", {building(10), "panel/Button_Upgrade"}, "homeStyle/HomeStyle1"},
                        {kQueue, {}, {}, "Node_Action/slot2/Node_Acc/Text_Time", "00:00:03"},
                        {"HOMESTYLE1", {building(10)}, kResearch, "panel/Text_Time", "00:00:03"},
                        {kQueue, {}, {}, "Node_Action/slot3/Node_Wait", {}, true},
                        {"HOMESTYLE1", {building(10), "panel/Button_Upgrade"}, kResearch, "panel/curLv/label", "1"},
                    });
  EXPECT_EQ(preview.sample().player.silver, silver - 2000);
  EXPECT_FALSE(top().at<scene::ButtonNode>("panel/Button_Upgrade").enabled);
  test::play(*this, {
                        {"HOMESTYLE1", {building(8), "panel/Button_Upgrade"}, "homeStyle/HomeStyle1"},
                        {"HOMESTYLE1",
                         {building(11), "panel/Button_Upgrade"},
                         "ui/common/MessageBox",
                         "panel/Desc",
                         "Vip 등급을 올리면 더 많은 선실을 동시에 건설할 수 있습니다."},
                    });
  EXPECT_EQ(preview.sample().player.silver, silver - 2000 - 4000);

  test::play(*this,
             {
                 {kQueue, {"Node_Action/slot2/Node_Acc/Button_Acc"}, {}, "Node_Action/slot2/Node_Wait", {}, true},
                 {"HOMESTYLE1", {building(10)}, kResearch, "panel/nextLv/label", "3"},
                 {"HOMESTYLE1", {building(10)}, kResearch, "panel/Text_Time", "00:00:04"},
             });
  EXPECT_TRUE(top().at<scene::ButtonNode>("panel/Button_Upgrade").enabled);
}

// At the last level the captain's room and a store have no next level: its condition, cost, time and speed go and the
// level-up is grey. Each cabin's tile counts its level against the highest that the main ship lets it reach.
TEST_F(HarbourScreens, AtTheLastLevelTheNextLevelsValuesGo) {
  preview.sample() = endOf(preview.tables());
  scene::Node& room = preview.open("BUILDLIST");
  for (const char* next : {"Text_Condition", "Text_Cost", "Text_Time", "Text_xiaji", "Text_boat"}) {
    EXPECT_FALSE(room.at(std::string("panel/") + next).visible) << next;
  }
  EXPECT_FALSE(room.at<scene::ButtonNode>("panel/Button_Upgrade").enabled);
  EXPECT_EQ(test::textAt(room, "panel/Text_jichu"), std::to_string(data::kBaseCruisingSpeed));
  const int last = preview.sample().buildingLevels.at(data::kFoodStore);
  scene::Node* tile = nullptr;
  scene::walk(room.at("panel/ListView"), [&tile](scene::Node& node) {
    if (!tile && node.name == "item_1") tile = &node;
  });
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(test::textAt(*tile, "Text_BuildNum"), fmt::format("{}/{}", last, last));
  preview.close(room);
  scene::Node& store = preview.open("FARMBUILDINFO");
  EXPECT_FALSE(store.at("panel/Text_Coin").visible);
  EXPECT_FALSE(store.at("panel/Text_Condition").visible);
  // Nor does a level past the last stand beside the next level's mark, nor the research's gain at it.
  EXPECT_FALSE(store.at("panel/nextLv").visible);
  EXPECT_FALSE(store.at("panel/Image_16").visible);
  scene::Node& research = preview.open("LANEBUILDINFO");
  EXPECT_FALSE(research.at("panel/nextLv").visible);
  EXPECT_FALSE(research.at("panel/Node_2").visible);
  EXPECT_FALSE(research.at("panel/Image_19").visible);
}

// At the sample's first main-ship level the food store can rise no further than the levels that the first main level
// opens, and its tile says so.
TEST_F(HarbourScreens, ACabinsTileCountsItsLevelAgainstWhatTheMainLevelAllows) {
  scene::Node& room = preview.open("BUILDLIST");
  scene::Node* tile = nullptr;
  scene::walk(room.at("panel/ListView"), [&tile](scene::Node& node) {
    if (!tile && node.name == "item_1") tile = &node;
  });
  ASSERT_NE(tile, nullptr);
  const int allowed = data::highestLevelAllowed(preview.tables(), data::kFoodStore, 1, 1);
  EXPECT_EQ(test::textAt(*tile, "Text_BuildNum"), fmt::format("1/{}", allowed));
  EXPECT_NE(fmt::format("1/{}", allowed), "1/6");
}

// A tile shown alone stands for the room's first cabin, the food store, at every state, as the room's first tile does.
TEST(CabinTile, ShownAloneItStandsForTheFoodStore) {
  for (const test::State state : test::kStates) {
    test::Player player(state);
    scene::Node& room = player.preview.open("BUILDLIST");
    scene::Node* first = nullptr;
    scene::walk(room.at("panel/ListView"), [&first](scene::Node& node) {
      if (!first && node.name == "item_1") first = &node;
    });
    ASSERT_NE(first, nullptr);
    const std::string count = test::textAt(*first, "Text_BuildNum");
    player.preview.close(room);
    scene::Node& tile = player.preview.open("ui/farm/buildInfo");
    EXPECT_EQ(test::textAt(tile, "Text_BuildName"), "식량 창고") << test::nameOf(state);
    EXPECT_EQ(test::textAt(tile, "Text_BuildNum"), count) << test::nameOf(state);
  }
}

// The captain's room lists the other cabins three to a row: nine of them fill three rows, each tile a cabin.
TEST(HarbourTables, TheCaptainsRoomHasARowForEachThreeCabins) {
  test::TempFolder folder;
  folder.copyShippedData();
  std::string build = test::shippedTables().readFile(data::Config_Build);
  const std::size_t last = build.rfind(",\n  {\"id\": 11,");
  build.replace(last, build.rfind("\n]") - last, "");
  folder.write("Config_Build.json", build);
  data::Tables tables(folder.path());
  data::startUp(tables);
  test::Player player(tables);
  scene::Node& room = player.preview.open("BUILDLIST");
  std::vector<std::string> names;
  std::size_t rows = 0;
  for (const auto& block : room.at("panel/ListView").children()) {
    for (const auto& row : block->children()) {
      ++rows;
      for (const char* tile : {"item_1", "item_2", "item_3"}) {
        if (row->at(tile).visible) names.push_back(test::textAt(row->at(tile), "Text_BuildName"));
      }
    }
  }
  EXPECT_EQ(rows, 3U);
  ASSERT_EQ(names.size(), 9U);
  EXPECT_EQ(names.back(), tables.load(data::Config_Build).at(10).name);
}

// A research cabin's four slots hold the skills that its level table grants, from the left, each open with its icon
// or locked with its level; a slot past them goes, at every state, rather than stand as an empty frame. The firepower
// research grants one skill, open at the end; the others grant none.
TEST(HarbourAtEveryState, AResearchCabinShowsASlotForEachSkillItGrants) {
  for (const test::State state : test::kStates) {
    SCOPED_TRACE(test::nameOf(state));
    test::Player player{state};
    player.preview.sample().player.level =
        std::max(player.preview.sample().player.level, manorLevel(player.preview.tables()));
    for (const int cabin : {8, 9, 10, 11}) {
      SCOPED_TRACE(cabin);
      player.tap(player.preview.open("HOMESTYLE1").at(building(cabin)));
      ASSERT_EQ(player.screen(), kResearch);
      scene::Node& popup = player.top();
      const std::size_t granted = cabin == 9 ? 1 : 0;
      for (std::size_t slot = 1; slot <= 4; ++slot) {
        scene::Node& box = popup.at("panel/a" + std::to_string(slot));
        EXPECT_EQ(box.visible, slot <= granted) << slot;
        if (slot > granted) continue;
        EXPECT_TRUE(box.at<scene::ImageNode>("icon").texture.name.starts_with("icons_skill"));
        EXPECT_EQ(box.at("skillName").visible, state == test::State::end);
        EXPECT_EQ(box.at("lock").visible, state != test::State::end);
      }
      player.preview.close(popup);
    }
  }
}

}  // namespace
}  // namespace keel::app
