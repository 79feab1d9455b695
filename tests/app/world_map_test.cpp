#include <fmt/format.h>

#include <set>

#include "app/filling/captains.h"
#include "app/sample_edges.h"
#include "app/wiring/shared.h"
#include "data/captain/hero_growth.h"
#include "data/captain/heroes.h"
#include "data/config/game_data.h"
#include "data/references.h"
#include "data/startup.h"
#include "data/world/adventure_book.h"
#include "data/world/instances.h"
#include "data/world/level_battles.h"
#include "data/world/port_visits.h"
#include "data/world/ports.h"
#include "layout/catalogue.h"
#include "platform/scene/widgets.h"
#include "support/fixtures.h"
#include "support/player.h"

namespace keel::app {
namespace {

using WorldMapScreens = test::Playing;

constexpr const char* kHunts = "ui/worldMapUI/OrdinaryAndHardInstSelectPanel";
constexpr const char* kSpar = "ui/worldMapUI/QieCuoUI";

// A port's commands lead to its popups, the hunts show the first port's stages, and the captain's daily counts start
// from the tables and keep within them.
TEST_F(WorldMapScreens, ControlsDoWhatThePortsPopupsSay) {
  test::play(*this,
             {
                 {"PORTFRAME", {}, {}, "panel/Image_3/cityName", "리스본"},
                 // The garrison, which the server reports, is the sample's.
                 {"PORTFRAME", {}, {}, "panel/Image_507/defenderNum", "30"},
                 // The spar opens at level 17, above the sample player's 10.
                 {"PORTFRAME", {"panel/Image_165/Button_Qiecuo"}, "ui/common/FloatMessage", "TxtMsg", "대련 Lv17 오픈"},
                 {"PORTFRAME", {"panel/Button_Battle"}, "ui/common/FloatMessage", "TxtMsg", "대해전 Lv14 오픈"},
                 {"PORTFRAME", {"panel/Button_Attack"}, kHunts},
                 {"ui/worldMapUI/CityMenu3", {"Button_JiaoFei"}, kHunts},
                 // The tap menu's card is the first port's, whose hunts it opens, with the garrison that the panel
                 // shows.
                 {"ui/worldMapUI/CityMenu3", {}, {}, "Node_Info/panel/cityName", "리스본"},
                 {"ui/worldMapUI/CityMenu3", {}, {}, "Node_Info/panel/groupNum", "30"},
                 {"ui/worldMapUI/CityMenu3", {}, {}, "Node_Info/panel/groupLv", "10"},
                 {"ui/worldMapUI/CityMenu3", {}, {}, "Button_Battle/Text", "대해전"},
                 {"worldMap/WorldMap", {"thumbnail"}, "ui/worldMapUI/NodeWorldMapMini"},
                 // Before an attack on a resource point, our fleet's power is the sample's.
                 {"MAPITEMENEMYINFOUI", {}, {}, "panel/label_title/label", "10390"},
                 {"mapField/FubenMapNode", {"n1/gate/Image_39"}, "mapField/FubenInfo"},
                 {"mapField/FubenInfo", {}, {}, "g3", {}, true},
                 {"mapField/FubenInfo", {}, {}, "g4", {}, false},

                 // The first port's normal hunt shows three rewards and no food cost; the fourth slot is spare.
                 {kHunts, {}, {}, "panel/oBg/oi1/itemNum", "100"},
                 {kHunts, {}, {}, "panel/oBg/oi3/itemNum", "1"},
                 {kHunts, {}, {}, "panel/oBg/oi4", {}, false},
                 {kHunts, {}, {}, "panel/hBg/hi1", {}, true},
                 {kHunts, {}, {}, "panel/hBg/hi4", {}, false},
                 {kHunts, {}, {}, "panel/oBg/text1", "0"},
                 {kHunts, {}, {}, "panel/hBg/text2", "0"},
                 {kHunts, {"panel/oBg/Button_2"}, "ui/instanceMapUI/MopTip"},
                 {kHunts, {"panel/hBg/Button_1b"}, "ui/instanceMapUI/ReadyToBattle"},

                 {kSpar, {}, {}, "panel/heroName", "에드먼드"},
                 {kSpar, {}, {}, "panel/soulNum", "15/30"},
                 // Under the visits, the fragment that they yield with the count of it held.
                 {kSpar, {}, {}, "panel/hasNum", "15"},
                 // Each column's slot counts what one of its activities yields: a visit one fragment, a spar won two.
                 {kSpar, {}, {}, "panel/icon1/itemNum", "1"},
                 {kSpar, {}, {}, "panel/icon2/itemNum", "2"},
                 {kSpar, {"panel/qc"}, "ui/instanceMapUI/ReadyToBattle"},
                 {kSpar, {"panel/qc2"}, "ui/instanceMapUI/AutoVisitFightUI"},
             });
}

// Before an attack on a resource point, the line under the VS mark counts the captains whose power our side shows, the
// mark names the battle, and the message says what a victory does; a captain more held counts one more.
TEST_F(WorldMapScreens, TheResourcePointsBattleInformationSaysWhatTheBattleIs) {
  const std::string counted = "선장 " + std::to_string(1 + preview.sample().otherCaptains.size()) + "명";
  test::play(*this,
             {
                 {"MAPITEMENEMYINFOUI", {}, "", "panel/Text_2", counted},
                 {"MAPITEMENEMYINFOUI", {}, "", "panel/Text_18", "자원 지점 공격"},
                 {"MAPITEMENEMYINFOUI", {}, "", "panel/Text_dia", "수비 함대를 격파하면 이 자원 지점을 차지합니다."},
             });
  preview.sample().otherCaptains.clear();
  test::play(*this, {{"MAPITEMENEMYINFOUI", {}, "", "panel/Text_2", "선장 1명"}});
}

// The map's resource point is a fishery, as its popup's labels say, named with its level and the level beside its
// mark; the template's silver mine goes. Its level-up, which a tap on its picture opens, shows the same level beside
// its own mark.
TEST_F(WorldMapScreens, TheResourcePointIsNamedAFisheryAtItsLevel) {
  for (const int level : {1, 3}) {
    preview.sample().fisheryPointLevel = level;
    scene::Node& popup = preview.open("MAPITEMBUILDUI");
    EXPECT_EQ(test::textAt(popup, "panel/Image_upgrade/Text_name"), fmt::format("Lv{} 어장", level));
    EXPECT_EQ(test::textAt(popup, "panel/Image_upgrade/Image_lv/label"), std::to_string(level));
    tap("panel/Image_95");
    ASSERT_EQ(screen(), "ui/worldMapUI/MapItemBuildUpgradeUI");
    scene::Node* upgrade = top().find("panel/Image_upgrade/Image_lv/label");
    ASSERT_NE(upgrade, nullptr) << level;
    EXPECT_EQ(upgrade->as<scene::TextNode>()->text, std::to_string(level));
    preview.close(top());
    preview.close(popup);
  }
}

// With no level data after the point's level, its level-up stands at the highest level: the notice in place of the
// next level, and no cost or time.
TEST_F(WorldMapScreens, TheResourcePointsLevelUpStandsAtItsHighestLevel) {
  scene::Node& popup = preview.open("MAPITEMBUILDUPGRADEUI");
  EXPECT_TRUE(popup.at("panel/Node_yimanji").visible);
  for (const char* gone :
       {"panel/Node_next", "panel/Image_732", "panel/Image_upgrade/Text_xiaohao", "panel/Text_time"}) {
    EXPECT_FALSE(popup.at(gone).visible) << gone;
  }
}

// A hunt's band shows the food that its fight spends, as the squad that sails for it does: a stage's own cost, and none
// for a stage that costs nothing to enter.
TEST(HuntChoice, ABandsFoodIsWhatItsSortieSpends) {
  for (const auto& [noCost, food] : {std::pair{-1, "30"}, std::pair{1, "0"}}) {
    data::Tables tables{test::dataFolder()};
    tables.load("data.RequireAllConfig");
    const int hard = tables.load(data::Config_City).begin()->hardInst;
    data::InstanceStage& stage = tables.edit(data::Config_InstanceData).at(hard);
    stage.consumeFood = 30;
    stage.noCost = noCost;
    test::Player player{tables};
    EXPECT_EQ(test::textAt(player.preview.open(kHunts), "panel/hBg/text2"), food) << noCost;
    player.tap("panel/hBg/Button_1b");
    ASSERT_EQ(player.screen(), "ui/instanceMapUI/ReadyToBattle");
    EXPECT_EQ(test::textAt(player.top(), "panel/TxtCost"), food) << noCost;
  }
}

// Each plate opens its own port's menu, whose card, hunts, panel and captain are that port's: the port at war, which
// another player's guild holds, a port that the sample guild holds, and one that the server does not describe. The
// visits and the favour are each captain's own.
// The port war's lane map is a battle's scene, and no node of it takes a touch.
TEST_F(WorldMapScreens, ATapOnThePortWarsLaneMapDoesNotLeaveIt) {
  tap(preview.open("CITYWARMAP"));
  EXPECT_EQ(screen(), "mapField/CityWarMap");
}

// The running battle's badge counts the fleets on each side of its battle's field, as the sample holds them.
TEST_F(WorldMapScreens, TheRunningBattlesBadgeCountsEachSidesFleets) {
  Sample::RunningBattle& battle = preview.sample().runningBattle;
  battle = {.attackingFleets = 12, .defendingFleets = 9};
  scene::Node& map = preview.open("worldMap/WorldMap");
  EXPECT_EQ(test::textAt(map, "runningBattle/atkNum"), "12");
  EXPECT_EQ(test::textAt(map, "runningBattle/defNum"), "9");
}

// The port's plate and the running battle's badge take no touch: on their own a tap on them opens neither the port's
// menu nor the lane map, and on the map no tap on the badge opens the lane map. The lanes' labels name the attacking
// guild on the left, for a member, and the port's holder on the right.
TEST_F(WorldMapScreens, TheRunningBattlesBadgeOpensNothingAndTheLanesNameTheSides) {
  struct Untouched {
    const char *layout, *node, *notOpened;
  };
  for (const auto& [layout, node, notOpened] :
       {Untouched{"ui/worldMapUI/CityNameNode", "Image_Name_Bg", "ui/worldMapUI/CityMenu3"},
        Untouched{"ui/worldMapUI/CityStateNode2", "Image_1_1", "mapField/CityWarMap"}}) {
    tap(preview.open(layout).at(node));
    EXPECT_THAT(preview.openLayouts(), testing::Not(testing::Contains(notOpened))) << layout;
    while (!screen().empty()) preview.close(top());
  }
  scene::Node& map = preview.open("worldMap/WorldMap");
  tap(map.at("runningBattle/Image_1_1"));
  EXPECT_EQ(screen(), "worldMap/WorldMap");
  for (const bool member : {false, true}) {
    preview.sample().guild.joined = member;
    scene::Node& lanes = preview.open("CITYWARMAP");
    for (const std::string lane : {"1", "2", "3"}) {
      EXPECT_EQ(test::textAt(lanes, "t" + lane), member ? "북해 함대" : "444") << member << lane;
      EXPECT_EQ(test::textAt(lanes, "tr" + lane), "원양 길드") << member << lane;
    }
    preview.close(lanes);
  }
}

// With no port at war there is no battle on the lanes: no label names a side and no ship sails them, and the lanes
// fill again when a war begins.
TEST_F(WorldMapScreens, WithNoPortAtWarTheLanesAreEmpty) {
  Sample& sample = preview.sample();
  const int atWar = sample.guild.portAtWar;
  sample.guild.portAtWar = 0;
  scene::Node& lanes = preview.open("CITYWARMAP");
  for (const std::string lane : {"1", "2", "3"}) {
    EXPECT_EQ(test::textAt(lanes, "t" + lane), "") << lane;
    EXPECT_EQ(test::textAt(lanes, "tr" + lane), "") << lane;
    EXPECT_FALSE(lanes.at("l" + lane).visible) << lane;
    EXPECT_FALSE(lanes.at("r" + lane).visible) << lane;
  }
  preview.close(lanes);
  sample.guild.portAtWar = atWar;
  scene::Node& fought = preview.open("CITYWARMAP");
  EXPECT_EQ(test::textAt(fought, "tr1"), "원양 길드");
  EXPECT_TRUE(fought.at("l1").visible);
  EXPECT_TRUE(fought.at("r1").visible);
}

// The port panel says whether its port is open, and names no holder for a port that nobody holds. Activating an open
// port does nothing; the next port to open is activated in the story battles' gates, and a port further along names
// the port to open first. The special port shows the palace's button in place of the icon pair.
TEST_F(WorldMapScreens, ThePortPanelShowsItsPortsOpeningAndHolder) {
  const auto& ports = test::shipped(data::Config_City);
  Sample& sample = preview.sample();
  sample.portInView = 1;
  scene::Node& panel = preview.open("PORTFRAME");
  EXPECT_EQ(test::textAt(panel, "panel/Image_1/Text_87"), "항구 오픈 완료");
  EXPECT_EQ(test::textAt(panel, "panel/Image_1/Text_1"), "");
  EXPECT_FALSE(panel.at<scene::ButtonNode>("panel/Button_Fire").enabled);
  EXPECT_FALSE(panel.at("panel/Button_Huanggong").visible);
  preview.close(panel);

  sample.guild.joined = false;
  sample.portInView = 3;
  ASSERT_EQ(ports.at(3).needCityId, 2);
  ASSERT_FALSE(sample.ports.contains(2));
  preview.open("PORTFRAME");
  EXPECT_EQ(test::textAt(top(), "panel/Image_1/Text_87"), "항구 오픈 중");
  EXPECT_EQ(test::textAt(top(), "panel/Image_1/Text_1"), "다음 오픈: " + ports.at(2).name);
  EXPECT_EQ(test::textAt(top(), "panel/Image_507/occupyName"), "없음");
  tap("panel/Button_Fire");
  ASSERT_EQ(screen(), "ui/common/MessageBox");
  EXPECT_EQ(test::textAt(top(), "panel/Desc"), ports.at(2).name + "항구를 우선으로 오픈하세요");
  preview.close(top());
  preview.close(top());

  sample.portInView = 6;
  ASSERT_EQ(ports.at(6).cityType, data::PortClass::Special);
  preview.open("PORTFRAME");
  EXPECT_TRUE(top().at("panel/Button_Huanggong").visible);
  EXPECT_FALSE(top().at("panel/Button_Fire").visible);
  EXPECT_FALSE(top().at("panel/Button_Troop").visible);
}

// The panel flies the own guild's flag over a port that it holds, and no flag over a port that nobody holds.
TEST_F(WorldMapScreens, ThePortPanelFliesItsHoldersFlag) {
  Sample& sample = preview.sample();
  sample.guild.joined = true;
  ASSERT_TRUE(sample.guild.flag && !sample.guild.ports.empty());
  sample.portInView = sample.guild.ports.front();
  scene::Node& held = preview.open("PORTFRAME");
  const auto& flag = held.at<scene::ImageNode>("panel/Image_507/cityFlag");
  EXPECT_TRUE(flag.visible);
  EXPECT_EQ(flag.texture.name,
            fmt::format("common_qizhi_{}{}.png", sample.guild.flag->colour, sample.guild.flag->style));
  preview.close(held);

  sample.guild.joined = false;
  sample.portReports.erase(sample.portInView);
  EXPECT_FALSE(preview.open("PORTFRAME").at("panel/Image_507/cityFlag").visible);
}

// A region's harbour, which the port's enter button opens, opens nothing: a tap on it opens no other region, and
// leaves it.
TEST_F(WorldMapScreens, AHarbourBackdropOpensNothing) {
  preview.open("PORTFRAME");
  tap("panel/Button_Enter");
  ASSERT_EQ(screen(), "ui/worldMapUI/Node_Europe");
  tapAt({667, 375});
  EXPECT_THAT(preview.openLayouts(), testing::ElementsAre("ui/worldMapUI/PortFrame"));
}

// The enter button opens the harbour of the port's region, as its row's region names it, with the region's sky, sea
// and buildings in its slots; a port of a region with no harbour view has none to enter.
TEST_F(WorldMapScreens, APortEntersItsRegionsHarbour) {
  const std::pair<int, std::string> regions[] = {{1, "ui/worldMapUI/Node_Europe"},
                                                 {2, "ui/worldMapUI/Node_Africa"},
                                                 {3, "ui/worldMapUI/Node_Asia"},
                                                 {4, "ui/worldMapUI/Node_East"}};
  for (const auto& [region, backdrop] : regions) {
    SCOPED_TRACE(region);
    preview.tables().edit(data::Config_City).at(1).cityBelong = region;
    preview.open("PORTFRAME");
    tap("panel/Button_Enter");
    ASSERT_EQ(screen(), backdrop);
    const data::HarbourPictures pictures = data::harbourPictures(*data::harbourRegionOf(region));
    EXPECT_EQ(top().at<scene::ImageNode>("Node_Bg/Image_sky").texture.name, pictures.sky);
    EXPECT_EQ(top().at<scene::ImageNode>("Node_Bg/sea").texture.name, pictures.sea);
    if (scene::Node* building = top().find("Node_Bg/Image_building")) {
      EXPECT_EQ(building->as<scene::ImageNode>()->texture.name, pictures.buildings.front());
    }
    while (!screen().empty()) preview.close(top());
  }
  preview.tables().edit(data::Config_City).at(1).cityBelong = 5;
  EXPECT_FALSE(preview.open("PORTFRAME").at<scene::ButtonNode>("panel/Button_Enter").enabled);
}

// A plate flies its holder's flag: none over a port that nobody holds, the guild's own flag over its ports, and the
// template's for another guild's, whose flag the server sends. The enemy mark and the coming battle's badge stand at
// the port at war, which another guild holds, once the guild has declared on it; in no guild there is neither.
TEST_F(WorldMapScreens, APlatesFlagAndMarksFollowItsHolder) {
  constexpr const char* kMap = "worldMap/WorldMap";
  const auto flagOf = [](scene::Node& map, int port) -> scene::ImageNode& {
    return map.at<scene::ImageNode>(fmt::format("port{}/icon", port));
  };
  scene::Node& unjoined = preview.open(kMap);
  EXPECT_FALSE(flagOf(unjoined, 1).visible);  // nobody holds it in the sample, as its panel says
  EXPECT_TRUE(flagOf(unjoined, 2).visible);
  EXPECT_EQ(flagOf(unjoined, 2).texture.name, "common_qizhi.png");
  EXPECT_FALSE(flagOf(unjoined, 5).visible);
  EXPECT_FALSE(unjoined.at("port2/Text_1").visible);
  EXPECT_FALSE(unjoined.at("comingBattle").visible);
  preview.close(top());

  Sample& sample = preview.sample();
  sample.guild.joined = true;
  sample.guild.flag = Sample::Guild::Flag{.style = 2, .colour = 3};
  scene::Node& joined = preview.open(kMap);
  for (const int port : {1, 4}) EXPECT_EQ(flagOf(joined, port).texture.name, "common_qizhi_32.png") << port;
  EXPECT_EQ(flagOf(joined, 2).texture.name, "common_qizhi.png");
  EXPECT_FALSE(flagOf(joined, 5).visible);
  for (const int port : {1, 2, 4, 5})
    EXPECT_EQ(joined.at(fmt::format("port{}/Text_1", port)).visible, port == 2) << port;
  ASSERT_TRUE(joined.at("comingBattle").visible);
  EXPECT_EQ(joined.at("comingBattle").position.x, joined.at("port2").position.x);
}

// A port's name plate opened by itself is the map's first plate: that port's name and its holder's flag.
TEST_F(WorldMapScreens, APlateAloneIsTheMapsFirst) {
  preview.sample().guild.joined = true;
  scene::Node& map = preview.open("worldMap/WorldMap");
  const scene::Node* first = nullptr;
  for (const auto& child : map.children()) {
    if (!first && child->name.starts_with("port")) first = child.get();
  }
  ASSERT_NE(first, nullptr);
  const std::string looks = test::looksOf(*first);
  preview.close(top());
  EXPECT_EQ(test::looksOf(preview.open("ui/worldMapUI/CityNameNode")), looks);
}

TEST_F(WorldMapScreens, EachPlateOpensItsOwnPortsMenu) {
  constexpr const char* kMap = "worldMap/WorldMap";
  constexpr const char* kMenu = "ui/worldMapUI/CityMenu3";
  const std::string secondCaptain = test::shipped(data::Config_Hero).at(1002).name;
  preview.sample().guild.joined = true;
  test::play(*this, {
                        {kMap, {"port2/Image_Name_Bg"}, kMenu, "Node_Info/panel/cityName", "낭트"},
                        {kMenu, {}, {}, "Node_Info/panel/faction", "원양 길드"},
                        {kMenu, {}, {}, "Node_Info/panel/groupNum", "50"},
                        {kMenu, {}, {}, "Node_Info/panel/groupLv", "20"},
                        // Its normal hunt is not cleared, so its hard band is locked.
                        {kMenu, {"Button_JiaoFei"}, kHunts, "panel/hBg/tip", {}, true},
                        {kHunts, {"panel/oBg/Button_1"}, "ui/instanceMapUI/ReadyToBattle"},
                        {"PORTFRAME", {}, {}, "panel/Image_3/cityName", "낭트"},
                        {"PORTFRAME", {}, {}, "panel/Image_507/defenderNum", "50"},
                        // The panel names the holder that the port's card names.
                        {"PORTFRAME", {}, {}, "panel/Image_507/occupyName", "원양 길드"},
                        {kSpar, {}, {}, "panel/heroName", secondCaptain},
                        {kSpar, {}, {}, "panel/star1", {}, false},
                        {kSpar, {"panel/bf"}, {}, "panel/baiFangLeft", "29"},
                        {kMap, {"port4/Image_Name_Bg"}, kMenu, "Node_Info/panel/faction", "북해 함대"},
                        {kMenu, {}, {}, "Node_Info/panel/groupNum", "20"},
                        // A port that nobody holds says so on its card, as on its panel.
                        {kMap, {"port5/Image_Name_Bg"}, kMenu, "Node_Info/panel/faction", "없음"},
                        {"PORTFRAME", {}, {}, "panel/Image_507/occupyName", "없음"},
                        {kMenu, {}, {}, "Node_Info/panel/groupNum", ""},
                        {kMap, {"port1/Image_Name_Bg"}, kMenu, "Node_Info/panel/cityName", "리스본"},
                        {kMenu, {}, {}, "Node_Info/panel/groupNum", "30"},
                        {kSpar, {}, {}, "panel/baiFangLeft", "30"},
                        {kSpar, {}, {}, "panel/star2", {}, true},
                    });
  EXPECT_EQ(preview.sample().hunts.chosen, 78);
  // The port at war, held by another guild, is marked an enemy's; the guild's own port is not.
  scene::Node& map = preview.open(kMap);
  EXPECT_TRUE(map.at("port2/Text_1").visible);
  EXPECT_FALSE(map.at("port4/Text_1").visible);
}

// The guild's ports, its war and the battle that it has declared show to a member alone: to the sample player, in no
// guild, its ports are held by nobody, no port is an enemy's and no battle is coming.
TEST_F(WorldMapScreens, TheGuildsPortsAndWarShowToAMemberAlone) {
  constexpr const char* kMap = "worldMap/WorldMap";
  constexpr const char* kMenu = "ui/worldMapUI/CityMenu3";
  const std::vector<test::TapCase> cases = {
      {kMap, {"port1/Image_Name_Bg"}, kMenu, "Node_Info/panel/faction"},
      {kMap, {}, {}, "port2/Text_1"},
      {kMap, {}, {}, "comingBattle"},
      {kMap, {}, {}, "comingBattle/name"},
  };
  const auto expecting = [&](const std::string& guild, bool member) {
    std::vector<test::TapCase> expected = cases;
    expected[0].text = guild;
    expected[1].shown = member;
    expected[2].shown = member;
    if (member) expected[3].text = guild;
    return expected;
  };
  test::playApart(*this, expecting("없음", false));
  preview.sample().guild.joined = true;
  test::playApart(*this, expecting(Sample{}.guild.name, true));
}

// The great sea battle's commands declare war on the port in view, with its own holder and garrison.
TEST_F(WorldMapScreens, TheSeaBattleDeclaresOnThePortInView) {
  preview.sample().guild.joined = true;
  constexpr const char* kMap = "worldMap/WorldMap";
  constexpr const char* kMenu = "ui/worldMapUI/CityMenu3";
  constexpr const char* kDeclaration = "ui/faction/DeclareWarUI";
  const auto& ports = test::shipped(data::Config_City);
  preview.sample().player.level = test::shipped(data::Config_GameData).newBie.openLvs.at("factionWar").lv;
  test::play(*this, {
                        {kMap, {"port4/Image_Name_Bg"}, kMenu},
                        {kMenu, {"Button_Battle"}, kDeclaration, "panel/cityName", ports.at(4).name},
                        {kDeclaration, {}, {}, "panel/defName", "북해 함대"},
                        {kDeclaration, {}, {}, "panel/defNum", "20"},
                        {kMap, {"port5/Image_Name_Bg"}, kMenu},
                        {"PORTFRAME", {"panel/Button_Battle"}, kDeclaration, "panel/cityName", ports.at(5).name},
                        {kDeclaration, {}, {}, "panel/defName", "없음"},
                    });
  // Port 4 is the guild's own: its declaration rests, and a tap declares nothing.
  const Sample::Guild before = preview.sample().guild;
  test::play(*this, {{kMap, {"port4/Image_Name_Bg"}, kMenu}, {kMenu, {"Button_Battle"}, kDeclaration}});
  preview.open(kDeclaration);
  EXPECT_FALSE(top().at<scene::ButtonNode>("panel/declareWarButton/Button").enabled);
  tap("panel/declareWarButton/Button");
  EXPECT_EQ(screen(), kDeclaration);
  EXPECT_EQ(preview.sample().guild.declaredOn, before.declaredOn);
  EXPECT_EQ(preview.sample().guild.fund, before.fund);
}

// The hunt whose fight the player chooses is the one that the squad sails for and the battle is fought against.
TEST_F(WorldMapScreens, TheChosenHuntIsTheOneFought) {
  preview.open("ORDINARYANDHARDINSTSELECTPANEL");
  tap("panel/hBg/Button_1b");
  ASSERT_EQ(screen(), "ui/instanceMapUI/ReadyToBattle");
  EXPECT_EQ(preview.sample().hunts.chosen, 107);
  scene::Node& hud = preview.open("BATTLEUI");
  EXPECT_EQ(test::textAt(hud, "node_top/enemyBar/name"), "해적 쇠뇌함");
}

// On the day whose double drop is the pirate hunts', as the double-drop notice names it, every reward of both bands
// bears the doubled mark; on another day's double drop, or on a day with none, no reward does. A spare slot bears none.
TEST_F(WorldMapScreens, TheHuntsRewardsBearTheDoubledMarkOnTheirDoubleDropsDay) {
  for (const auto& [day, doubled] : {std::pair{3, true}, std::pair{2, false}, std::pair{6, false}}) {
    SCOPED_TRACE(day);
    preview.sample().events.dayOfWeek = day;
    EXPECT_EQ(test::textAt(preview.open("SHUANGBEI"), "panel/word") == "해적 토벌 2배", doubled);
    preview.close(top());
    scene::Node& choice = preview.open("ORDINARYANDHARDINSTSELECTPANEL");
    int shown = 0;
    for (const std::string band : {"o", "h"}) {
      for (int slot = 1; slot <= 4; ++slot) {
        scene::Node& icon = *choice.search(band + "i" + std::to_string(slot));
        EXPECT_EQ(icon.at("Image_Double").visible, icon.visible && doubled) << band << slot;
        shown += icon.visible ? 1 : 0;
      }
    }
    EXPECT_GT(shown, 4);
    preview.close(choice);
  }
}

// A stage that the table lacks starts no battle and no sweep on any road that names it, and is no other stage on the
// battle screens; the check names every row that names it.
TEST(Hunts, AStageWithoutItsRowStartsNothing) {
  data::Tables tables{test::dataFolder()};
  data::startUp(tables);
  test::Player player{tables};
  const std::string firstStagesEnemy = test::textAt(player.preview.open("BATTLEUI"), "node_top/enemyBar/name");
  player.preview.close(player.top());

  tables.edit(data::Config_City).at(1).hardInst = 999;
  tables.edit(data::Config_City).at(1).ordinaryInst = 998;
  tables.edit(data::Config_GameData).businessInsId.front() = 997;
  tables.edit(data::Config_BattleOfLevel).at(1).instance.front() = 996;
  tables.edit(data::Config_ShenjiangChallenge).at(1).instId = 995;
  EXPECT_THAT(data::referenceFaults(tables, layout::layouts().paths()),
              testing::IsSupersetOf({testing::EndsWith("row 1: hardInst: Config_InstanceData has no row 999"),
                                     testing::EndsWith("row 1: ordinaryInst: Config_InstanceData has no row 998"),
                                     testing::EndsWith("businessInsId: Config_InstanceData has no row 997"),
                                     testing::EndsWith("row 1: instance: Config_InstanceData has no row 996"),
                                     testing::EndsWith("row 1: instId: Config_InstanceData has no row 995")}));
  const std::pair<const char*, const char*> roads[] = {
      {kHunts, "panel/hBg/Button_1b"},
      {kHunts, "panel/oBg/Button_2"},
      {"BUSINESSEVENT", "panel/Button_attack"},
  };
  for (const auto& [screen, button] : roads) {
    scene::Node& opened = player.preview.open(screen);
    player.tap(opened.at(button));
    ASSERT_EQ(player.screen(), "ui/common/MessageBox") << button;
    EXPECT_EQ(test::textAt(player.top(), "panel/Desc"), "전투 진입 불가!") << button;
    player.tap("panel/Button_1");
    EXPECT_EQ(player.preview.findOpen("ui/instanceMapUI/ReadyToBattle"), nullptr) << button;
    EXPECT_EQ(player.preview.sample().hunts.chosen, std::nullopt) << button;
    player.preview.close(opened);
  }

  player.preview.sample().hunts.chosen = 999;
  EXPECT_NE(test::textAt(player.preview.open("BATTLEUI"), "node_top/enemyBar/name"), firstStagesEnemy);
}

// A hard hunt sweeps three times in all: the count stops at what is left of them, and the mop-up goes grey once they
// are made. The normal hunt's sweeps are not capped.
TEST_F(WorldMapScreens, TheHardHuntSweepsThreeTimesAtMost) {
  preview.sample().hunts.hardCleared = {1};
  const auto sweep = [this](const char* button, std::vector<std::string> taps) {
    preview.open(kHunts);
    tap(button);
    for (const std::string& path : taps) tap(path);
    const std::string count = test::textAt(top(), "panel/num1");
    tap("panel/submit");
    while (!screen().empty()) preview.close(top());
    return count;
  };
  EXPECT_EQ(sweep("panel/hBg/Button_2b", {"panel/add"}), "2");
  EXPECT_EQ(preview.sample().today.hardSweepsMade[107], 2);
  EXPECT_EQ(sweep("panel/hBg/Button_2b", {"panel/add10"}), "1");
  EXPECT_FALSE(preview.open(kHunts).at<scene::ButtonNode>("panel/hBg/Button_2b").enabled);
  preview.close(top());
  EXPECT_EQ(sweep("panel/oBg/Button_2", {"panel/add10"}), "11");
  EXPECT_EQ(preview.sample().today.sweepsLeft, 20 - 3 - 11);
}

// The ports that the sample player has not opened lie under their cloud covers; an opened port shows bare.
TEST_F(WorldMapScreens, CloudsCoverThePortsNotYetOpened) {
  const auto covered = [this] {
    std::vector<std::string> clouds;
    for (const auto& node : preview.open("worldMap/WorldMap").children()) {
      if (node->name.starts_with("cloud")) clouds.push_back(node->name);
    }
    preview.close(top());
    return clouds;
  };
  EXPECT_THAT(covered(), testing::ElementsAre("cloud2", "cloud4", "cloud5", "cloud6", "cloud7"));
  preview.sample().ports.insert(2);
  EXPECT_THAT(covered(), testing::ElementsAre("cloud4", "cloud5", "cloud6", "cloud7"));
}

// The search finds the captain of the port in view, by name and head. A tap on its box, which takes no touch itself,
// reaches the map beneath, which ticks and unticks it; the tick is the view's: the map filled again keeps it.
TEST_F(WorldMapScreens, TheSearchEntryFindsThePortsCaptainAndTicksFromTheMap) {
  const auto& ports = preview.tables().load(data::Config_City);
  const auto& captains = preview.tables().load(data::Config_Hero);
  for (const int port : {1, 2}) {
    SCOPED_TRACE(port);
    preview.sample().portInView = port;
    scene::Node& entry = preview.open("worldMap/WorldMap").at("search");
    const data::Hero& captain = captains.at(ports.at(port).heroId);
    EXPECT_EQ(test::textAt(entry, "Text_1"), captain.name);
    EXPECT_EQ(entry.at<scene::ImageNode>("Image_4").texture.name, headPictureOf(preview, captain));
    preview.close(top());
  }
  scene::Node& entry = preview.open("worldMap/WorldMap").at("search");
  EXPECT_FALSE(entry.at("Image_1").touch);
  tap(entry.at("Image_1"));
  ASSERT_TRUE(entry.at("Image_2").visible);
  EXPECT_EQ(test::lostOnRefill(preview), "");
  scene::Node& refilled = top().at("search");
  tap(refilled.at("Image_1"));
  EXPECT_FALSE(refilled.at("Image_2").visible);
}

// The stages are cleared along the route, five to a gate, and each gate shows its own: with three cleared the first
// gate stamps three, the second none; with seven the second stamps two.
TEST_F(WorldMapScreens, EachGateStampsItsOwnStagesCleared) {
  constexpr const char* kPage = "mapField/FubenMapNode";
  test::play(*this, {
                        {kPage, {"n1/gate/Image_39"}, "mapField/FubenInfo", "g3", {}, true},
                        {kPage, {"n1/gate/Image_39"}, "mapField/FubenInfo", "g4", {}, false},
                        {kPage, {"n2/gate/Image_39"}, "mapField/FubenInfo", "g1", {}, false},
                    });
  preview.sample().instanceGate.stagesCleared = 7;
  test::play(*this, {
                        {kPage, {"n2/gate/Image_39"}, "mapField/FubenInfo", "g2", {}, true},
                        {kPage, {"n2/gate/Image_39"}, "mapField/FubenInfo", "g3", {}, false},
                        {kPage, {"n1/gate/Image_39"}, "mapField/FubenInfo", "g5", {}, true},
                    });
  // A stage shows its picture, and the gate's marker itself takes no touch: the chart beneath it opens the gate.
  scene::Node& stages = preview.open("FUBENINFO");
  for (int stage = 1; stage <= data::kStagesAGate; ++stage) {
    EXPECT_FALSE(stages.at<scene::ImageNode>(fmt::format("i{}", stage)).texture.name.empty()) << stage;
  }
  EXPECT_FALSE(preview.open(kPage).at("n1/gate/Image_39").touch);
}

// At the end every stage of the route is cleared: the last gate stamps all five of its own.
TEST(InstanceGates, AtTheEndEveryGatesStagesAreCleared) {
  test::Player end(test::State::end);
  end.preview.sample().instanceGate.inView = data::kChartGates;
  scene::Node& stages = end.preview.open("FUBENINFO");
  for (int stage = 1; stage <= data::kStagesAGate; ++stage)
    EXPECT_TRUE(stages.at(fmt::format("g{}", stage)).visible) << stage;
}

// The day's counts start from the tables for the sample player and are spent for the run: ten free spars for all
// ports, the visits to a captain that the player's VIP level allows, a spar bought at the day's next price in gold,
// and one drink, which fills the next favour mark and is then used up.
TEST_F(WorldMapScreens, TheCaptainsDayIsSpentForTheRun) {
  const std::int64_t gold = preview.sample().player.gold;
  test::play(*this, {
                        {kSpar, {}, {}, "panel/timesLeft", "10"},
                        {kSpar, {}, {}, "panel/baiFangLeft", "30"},
                        {kSpar, {"panel/bf"}, {}, "panel/baiFangLeft", "29"},
                        // A visit brings its fragment, ten visits ten, which the counts held follow.
                        {kSpar, {}, {}, "panel/hasNum", "16"},
                        {kSpar, {"panel/bf2"}, {}, "panel/baiFangLeft", "19"},
                        {kSpar, {}, {}, "panel/baiFangLeft", "19"},
                        {kSpar, {}, {}, "panel/hasNum", "26"},
                        {kSpar, {}, {}, "panel/soulNum", "26/30"},
                        {kSpar, {"panel/Button_Jia"}, "ui/heroui/CostConfirmUI", "panel/copper", "10"},
                        {kSpar, {"panel/Button_Jia", "panel/cancel"}, {}, "panel/timesLeft", "10"},
                        {kSpar, {"panel/Button_Jia", "panel/confirm"}, {}, "panel/timesLeft", "11"},
                        {kSpar, {"panel/Button_Jia"}, "ui/heroui/CostConfirmUI", "panel/copper", "20"},
                        {kSpar, {}, {}, "panel/star2", {}, true},
                        {kSpar, {}, {}, "panel/star3", {}, false},
                        {kSpar, {"panel/jingjiu"}, {}, "panel/star3", {}, true},
                        {kSpar, {"panel/jingjiu"}, {}, "panel/star4", {}, false},
                        // The automatic sparring shows the favour that the drink raised.
                        {"AUTOVISITFIGHTUI", {}, {}, "panel/star3", {}, true},
                        {"AUTOVISITFIGHTUI", {}, {}, "panel/star4", {}, false},
                    });
  EXPECT_EQ(preview.sample().player.gold, gold - 10 - 100);
  preview.open(kSpar);
  EXPECT_FALSE(top().at<scene::ButtonNode>("panel/jingjiu").enabled);
}

// A port's tap menu stands on the port tapped, its commands right of the port and its card left of it, wherever the
// port lies on the map.
TEST_F(WorldMapScreens, TheTapMenuStandsOnThePortTapped) {
  std::optional<scene::Vec2> offset;
  for (const int port : {1, 5, 7}) {
    SCOPED_TRACE(port);
    scene::Node& map = preview.open("worldMap/WorldMap");
    const scene::Vec2 harbour = pointOf(map.at(fmt::format("harbour{}", port)));
    tap(fmt::format("port{}/Image_Name_Bg", port));
    ASSERT_EQ(screen(), "ui/worldMapUI/CityMenu3");
    const scene::Vec2 hunt = pointOf(top().at("Button_JiaoFei")) - harbour;
    const scene::Vec2 card = pointOf(top().at("Node_Info/panel")) - harbour;
    EXPECT_GT(hunt.x, 0);
    EXPECT_LT(card.x, 0);
    EXPECT_LT(std::abs(hunt.x) + std::abs(hunt.y), 300);
    if (offset) {
      EXPECT_NEAR(hunt.x, offset->x, 1);
      EXPECT_NEAR(hunt.y, offset->y, 1);
    }
    offset = hunt;
    preview.close(top());
    preview.close(map);
  }
}

// The royal city's right spot shows the royal city to a guild at one of the contest's gates, and the contest's
// countdown to anyone else; the palace stays on the left.
TEST_F(WorldMapScreens, TheRoyalCitysRightSpotTellsThePlayersPartInTheContest) {
  constexpr const char* kRoyal = "ui/worldMapUI/CityMenu6";
  struct Case {
    bool joined;
    int gate;
    bool enters;
  };
  for (const Case c : {Case{false, 1, false}, Case{true, 1, true}, Case{true, 0, false}}) {
    SCOPED_TRACE(fmt::format("in a guild {}, at gate {}", c.joined, c.gate));
    preview.sample().guild.joined = c.joined;
    preview.sample().court.ownGate = c.gate;
    const char* right = c.enters ? "Button_11" : "Button_1";
    test::play(*this, {
                          {kRoyal, {}, {}, "Button_1", {}, !c.enters},
                          {kRoyal, {}, {}, "Button_11", {}, c.enters},
                          {kRoyal, {}, {}, "Button_2", {}, true},
                          {kRoyal, {right}, c.enters ? "ui/huangcheng/huangChengMain" : "ui/activity/CityRace"},
                      });
  }
}

// At the beginning no captain's favour is won, and at the end every port's captain's is at its last mark: the hearts
// of the captain's popup and of the automatic sparring show none, and all five.
TEST_F(WorldMapScreens, TheFavourHeartsStandAtTheEdgesOfTheState) {
  for (const bool atTheEnd : {false, true}) {
    SCOPED_TRACE(atTheEnd ? "end" : "beginning");
    preview.sample() = atTheEnd ? endOf(preview.tables()) : beginningOf(preview.tables());
    for (const char* screen : {kSpar, "ui/instanceMapUI/AutoVisitFightUI"}) {
      scene::Node& popup = preview.open(screen);
      int filled = 0;
      for (int mark = 1; mark <= data::kFavourMarks; ++mark)
        filled += popup.at(fmt::format("panel/star{}", mark)).visible;
      EXPECT_EQ(filled, atTheEnd ? data::kFavourMarks : 0) << screen;
      preview.close(popup);
    }
  }
}

// The fragment line counts every port's captain as the captain screens do: a captain held against its next star, one
// not held against what composing it takes.
TEST_F(WorldMapScreens, TheFragmentLineCountsEachPortsOwnCaptain) {
  const auto& stars = test::shipped(data::Config_HeroStar);
  preview.sample().items[test::shipped(data::Config_Hero).at(1004).needSoul] = 7;
  struct Case {
    int port;
    std::string count;
  };
  for (const auto& [port, count] :
       {Case{1, "15/" + std::to_string(stars.at(2).soul)}, Case{4, "7/" + std::to_string(stars.at(3).soul)},
        Case{2, "0/" + std::to_string(stars.at(1).soul)}}) {
    preview.sample().portInView = port;
    scene::Node& spar = preview.open(kSpar);
    EXPECT_EQ(test::textAt(spar, "panel/soulNum"), count) << port;
    preview.close(spar);
  }
}

// Short of the drink's gold, nothing is drunk and the recharge screen opens, as for every price in gold.
TEST_F(WorldMapScreens, ADrinkShortOfGoldLeadsToTheRecharge) {
  preview.sample().player.gold = test::shipped(data::Config_GameData).instance.drinkCost - 1;
  const int drunk = preview.sample().portVisits.drinksToday;
  test::play(*this, {{kSpar, {"panel/jingjiu"}, "ui/home/VipAndPay"}});
  EXPECT_EQ(preview.sample().portVisits.drinksToday, drunk);
}

// So does a spar short of its price: the question's confirmation buys none and leads to the recharge.
TEST_F(WorldMapScreens, ASparShortOfGoldLeadsToTheRecharge) {
  preview.sample().player.gold = test::shipped(data::Config_GameData).instance.buyVisitFight.at(0) - 1;
  test::play(*this, {{kSpar, {"panel/Button_Jia", "panel/confirm"}, "ui/home/VipAndPay"}});
  EXPECT_EQ(preview.sample().portVisits.sparsBought, 0);
}

// A band fights until its hunt is cleared and mops up after; the hard band stays locked, with its notice and no
// button, until the normal hunt is cleared. What counts is the port's own hunts: a hard hunt cleared at a port whose
// normal one is not stays locked, and so does everything at a port not opened.
TEST_F(WorldMapScreens, TheHuntsBandsFollowWhatIsCleared) {
  struct Case {
    bool opened, normalCleared, hardCleared;
    bool normalFight, normalMopUp, hardLocked, hardFight, hardMopUp;
  };
  const int port = 2;
  for (const Case& c : {Case{true, false, false, true, false, true, false, false},
                        Case{true, true, false, false, true, false, true, false},
                        Case{true, true, true, false, true, false, false, true},
                        Case{true, false, true, true, false, true, false, false},
                        Case{false, true, true, true, false, true, false, false}}) {
    Sample& sample = preview.sample();
    sample.portInView = port;
    sample.ports = c.opened ? std::set<int>{1, port} : std::set<int>{1};
    sample.hunts.normalCleared = c.normalCleared ? std::set<int>{port} : std::set<int>{};
    sample.hunts.hardCleared = c.hardCleared ? std::set<int>{port} : std::set<int>{};
    preview.open(kHunts);
    scene::Node& panel = top().at("panel");
    EXPECT_EQ(panel.at("oBg/Button_1").visible, c.normalFight);
    EXPECT_EQ(panel.at("oBg/Button_2").visible, c.normalMopUp);
    EXPECT_EQ(panel.at("hBg/tip").visible, c.hardLocked);
    EXPECT_EQ(panel.at("hBg/Button_1b").visible, c.hardFight);
    EXPECT_EQ(panel.at("hBg/Button_2b").visible, c.hardMopUp);
    preview.close(top());
  }
}

// Once the day's ten purchases are made, the plus says so in place of a price.
TEST_F(WorldMapScreens, TheTenthSparIsTheDaysLastPurchase) {
  preview.sample().portVisits.sparsBought = 10;
  test::play(*this, {{kSpar, {"panel/Button_Jia"}, "ui/common/MessageBox"}});
}

// By itself the cost question asks the next spar's price, the one price that it is asked for, and buys one on the
// answer; with the day's purchases used up, its answer says so and buys none.
TEST_F(WorldMapScreens, TheCostQuestionByItselfAsksTheNextSparsPrice) {
  const auto& prices = test::shipped(data::Config_GameData).instance.buyVisitFight;
  Sample& sample = preview.sample();
  sample.portVisits.sparsBought = 1;
  sample.player.gold = 100000;
  preview.open("COSTCONFIRMUI");
  EXPECT_EQ(test::textAt(top(), "panel/copper"), std::to_string(prices.at(1)));
  tap("panel/confirm");
  EXPECT_EQ(sample.portVisits.sparsBought, 2);
  EXPECT_EQ(sample.player.gold, 100000 - prices.at(1));
  sample.portVisits.sparsBought = static_cast<int>(prices.size());
  preview.open("COSTCONFIRMUI");
  tap("panel/confirm");
  EXPECT_EQ(screen(), "ui/common/MessageBox");
  EXPECT_EQ(sample.portVisits.sparsBought, static_cast<int>(prices.size()));
}

// The chart's military camp button is a bare touch area with its effect, as built: it takes no caption art of its own,
// and leads to the military camp once it is open, to a member of a guild.
TEST_F(WorldMapScreens, TheChartsMilitaryCampButtonKeepsNoCaptionArt) {
  preview.open("mapField/FubenMap");
  EXPECT_FALSE(top().at<scene::ButtonNode>("Button_junfu").normal);
  // The camp opens from its feature's level.
  preview.sample().player.level = test::shipped(data::Config_GameData).newBie.openLvs.at("junfu").lv;
  preview.sample().guild.joined = true;
  test::play(*this, {{"mapField/FubenMap", {"Button_junfu"}, "ui/junfu/JunFuUI"}});
}

// The chart's buttons stand for the main menu's: below a feature's open level the sample player at 10 is told at which
// level it opens. Nothing is known to wait behind the rankings and the shop; the guild calls for its applications.
TEST_F(WorldMapScreens, TheChartsButtonsOpenTheirFeaturesFromTheirLevels) {
  constexpr const char* kChart = "mapField/FubenMap";
  constexpr const char* kToast = "ui/common/FloatMessage";
  test::play(*this, {
                        {kChart, {"Button_rank"}, kToast, "TxtMsg", "랭킹 Lv20 오픈"},
                        {kChart, {"Button_Mall"}, kToast, "TxtMsg", "시장 시스템 Lv15 오픈"},
                        {kChart, {"Button_practice"}, kToast, "TxtMsg", "수련 시스템 Lv30 오픈"},
                        {kChart, {"Button_junfu"}, kToast},
                        {kChart, {}, "", "Button_rank/tishi_Copy", {}, false},
                        {kChart, {}, "", "Button_Mall/Image_Tip", {}, false},
                        // A player in no guild has no applications to answer.
                        {kChart, {}, "", "Button_Juntuan/tishi", {}, false},
                    });
  preview.sample().guild.joined = true;
  test::play(*this, {{kChart, {}, "", "Button_Juntuan/tishi", {}, true}});
  preview.sample().player.level = 30;
  test::play(*this, {
                        {kChart, {"Button_rank"}, "ui/activity/MainRank"},
                        {kChart, {"Button_Mall"}, "ui/shop/ShopUI"},
                        {kChart, {"Button_practice"}, "ui/home/PlayerSys"},
                    });
}

// The sweep opens at its own level: below it, the sweep says that level and chooses no hunt.
TEST_F(WorldMapScreens, TheSweepOpensAtItsOwnLevel) {
  preview.sample().player.level = test::shipped(data::Config_GameData).newBie.openLvs.at("mopUp").lv - 1;
  test::play(*this, {{kHunts, {"panel/oBg/Button_2"}, "ui/common/FloatMessage", "TxtMsg", "소탕 시스템 Lv7 오픈"}});
  EXPECT_EQ(preview.sample().hunts.chosen, Sample{}.hunts.chosen);
}

// A port's icon on the mini map is the one of the class that its row gives it, at that class's size, on the world's map
// and on the territory screen's copy alike; the shipped classes give the icons that the map is built with.
TEST(MiniMapScreens, EachPortsIconFollowsItsClass) {
  data::Tables tables(test::dataFolder());
  data::startUp(tables);
  test::Player player(tables);
  const std::unique_ptr<scene::Node> built = player.preview.build("ui/worldMapUI/NodeWorldMapMini");
  const auto icon = [&player](std::string_view screen, std::string_view map, int port) {
    scene::Node& root = player.preview.open(screen);
    const auto& found = root.at<scene::ImageNode>(std::string(map) + "rootContainer/city" + std::to_string(port));
    std::pair shown{found.texture.name, found.size};
    player.preview.close(root);
    return shown;
  };
  for (const int port : {1, 2, 4, 6}) {
    const auto& template_ = built->at<scene::ImageNode>("rootContainer/city" + std::to_string(port));
    EXPECT_EQ(icon("NODEWORLDMAPMINI", "", port), std::pair(template_.texture.name, template_.size)) << port;
  }
  tables.edit(data::Config_City).at(1).cityType = data::PortClass::Special;
  tables.edit(data::Config_City).at(6).cityType = data::PortClass::Small;
  player.preview.sample().guild.joined = true;
  for (const auto& [screen, map] : {std::pair{"NODEWORLDMAPMINI", ""}, {"COUNTRYWARMANOR", "panel/container/root/"}}) {
    SCOPED_TRACE(screen);
    EXPECT_EQ(icon(screen, map, 1),
              std::pair(std::string("worldMapMini_city4.png"), std::optional(scene::Size{38, 43})));
    EXPECT_EQ(icon(screen, map, 6),
              std::pair(std::string("worldMapMini_city1.png"), std::optional(scene::Size{24, 21})));
  }
}

// The mini map shows the territories of the guild's own ports and no others, wherever it is drawn: none for a player
// in no guild, the guild's forty at the end on the world's map as on the territory screen's copy.
TEST(MiniMapScreens, TheGuildsTerritoryShowsOnEveryCopyOfTheMap) {
  const auto territories = [](test::Player& player, std::string_view screen, std::string_view map) {
    scene::Node& root = player.preview.open(screen);
    std::vector<int> shown;
    scene::Node* first = root.at(std::string(map) + "rootContainer/Node_1").search("cityBg1");
    if (!first) throw std::logic_error("no territory among the tiles");
    for (const auto& shape : first->parent()->children()) {
      if (shape->visible) shown.push_back(*trailingNumber(shape->name));
    }
    player.preview.close(root);
    std::ranges::sort(shown);
    return shown;
  };
  test::Player sample(test::State::sample);
  ASSERT_FALSE(sample.preview.sample().guild.joined);
  EXPECT_THAT(territories(sample, "NODEWORLDMAPMINI", ""), testing::IsEmpty());
  test::Player end(test::State::end);
  std::vector<int> held = end.preview.sample().guild.ports;
  std::ranges::sort(held);
  ASSERT_EQ(held.size(), 40U);
  EXPECT_EQ(territories(end, "NODEWORLDMAPMINI", ""), held);
  EXPECT_EQ(territories(end, "COUNTRYWARMANOR", "panel/container/root/"), held);
}

}  // namespace
}  // namespace keel::app
