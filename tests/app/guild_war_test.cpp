#include <algorithm>
#include <tuple>

#include <fmt/format.h>

#include "app/filling/captains.h"
#include "app/wiring/shared.h"
#include "data/captain/hero_growth.h"
#include "data/captain/hero_skills.h"
#include "data/captain/heroes.h"
#include "data/config/game_data.h"
#include "data/config/image_paths.h"
#include "data/startup.h"
#include "data/text/dialogs.h"
#include "data/text/named_dialogs.h"
#include "data/world/guild.h"
#include "data/world/port_war_rewards.h"
#include "data/world/ports.h"
#include "platform/scene/scrolling.h"
#include "platform/scene/widgets.h"
#include "support/player.h"

namespace keel::app {
namespace {

/// The player stands in the sample guild, whose war these screens show.
class GuildWarScreens : public test::Playing {
 protected:
  GuildWarScreens() { preview.sample().guild.joined = true; }
};

// A player in no guild holds no post in one: a declaration is refused for the lack of right, and spends nothing; the
// war hub has no battle coming.
TEST_F(GuildWarScreens, APlayerInNoGuildDeclaresNoWar) {
  EXPECT_EQ(rowsOf(preview.open("ui/faction/CityBattleOverviewUI").at("panel/ref")).size(), 1U);
  preview.close(top());
  preview.sample().guild.joined = false;
  EXPECT_TRUE(rowsOf(preview.open("ui/faction/CityBattleOverviewUI").at("panel/ref")).empty());
  preview.close(top());
  const Sample::Guild before = preview.sample().guild;
  preview.sample().guild.declaringOn = 5;
  scene::Node& declaration = preview.open("DECLAREWARUI");
  auto& declare = declaration.at<scene::ButtonNode>("panel/declareWarButton/Button");
  ASSERT_TRUE(declare.enabled);
  tap(declare);
  ASSERT_EQ(screen(), "ui/common/MessageBox");
  EXPECT_EQ(test::textAt(top(), "panel/Desc"),
            test::shipped(data::Config_Message).at(data::dialogs::kDeclareNoRight).desc);
  EXPECT_EQ(preview.sample().guild.declaredOn, before.declaredOn);
  EXPECT_EQ(preview.sample().guild.fund, before.fund);
}

// The port card and the declaration badge a port with its class: the mini map's icon of the class.
TEST_F(GuildWarScreens, PortsWearTheBadgeOfTheirClass) {
  const auto& ports = test::shipped(data::Config_City);
  for (const int port : {1, 2, 4}) {
    SCOPED_TRACE(port);
    const std::string badge = "worldMapMini_city" + std::to_string(static_cast<int>(ports.at(port).cityType)) + ".png";
    preview.sample().portInView = port;
    EXPECT_EQ(preview.open("ui/faction/CityInfoUI").at<scene::ImageNode>("panel/cityType").texture.name, badge);
  }
  preview.sample().guild.declaringOn = 2;
  EXPECT_EQ(preview.open("DECLAREWARUI").at<scene::ImageNode>("panel/cityType").texture.name, "worldMapMini_city1.png");
}

TEST_F(GuildWarScreens, ControlsLeadWhereTheySayAndListsCountTheirRows) {
  const std::string port = test::shipped(data::Config_City).at(2).name;
  // The port card tells the port in view: here the port at war.
  preview.sample().portInView = preview.sample().guild.portAtWar;
  test::play(*this,
             {
                 {"ui/faction/CityInfoUI", {}, {}, "panel/cityName", port},
                 // The port's holder and garrison read alike on its card and on its declaration.
                 {"ui/faction/CityInfoUI", {}, {}, "panel/groupNum", "50"},
                 {"DECLAREWARUI", {}, {}, "panel/defName", "원양 길드"},
                 {"DECLAREWARUI", {}, {}, "panel/defNum", "50"},
                 {"DECLAREWARUI", {}, {}, "panel/defLv", "20"},
                 {"WITHDRAWINFOUI", {}, {}, "panel/city", port},
                 {"DECLAREWARUI", {}, {}, "panel/cityName", port},
                 // One war is declared today already: the second price.
                 {"DECLAREWARUI", {}, {}, "panel/cost", "200"},
                 {"DECLAREWARUI", {}, {}, "panel/stock", "800000"},
                 {"ui/faction/Dashasifang", {"panel/killBtn"}, "ui/faction/Shadibang"},
                 // The fleets go out for what the command says: attack, or defence.
                 {"CITYWARSETUPUI", {"btn_gong"}, "ui/faction/AdjustArmyUI", "panel/selectedGroupsNum_Copy", "공격"},
                 {"CITYWARSETUPUI", {"btn_shou"}, "ui/faction/AdjustArmyUI", "panel/selectedGroupsNum_Copy", "수비"},
                 // The fleets sail once one is chosen.
                 {"ADJUSTARMYUI", {"panel/btn2"}, "ui/faction/AdjustArmyUI"},
                 {"ADJUSTARMYUI", {"panel/btn3", "panel/btn2"}, "ui/faction/CITYWARGATERESULTUI"},
                 {"CITYWARSETUPUI", {"btn_che"}, "ui/faction/WithdrawInfoUI"},
                 {"CITYWARSETUPUI", {"btn_info"}, "ui/faction/GroupsInBattleFieldUI"},
                 {"GROUPSINBATTLEFIELDUI", {}, {}, "panel/num1", "7"},
                 {"GROUPSINBATTLEFIELDUI", {}, {}, "panel/num2", "5"},
                 // The popup's side labels name the sides, and the cards' backs would cover them.
                 {"ENEMYINFOVSUI", {}, {}, "panel/Text_440_0", "적군 정보", true},
                 {"ENEMYINFOVSUI", {}, {}, "panel/ProjectNode_1/other", {}, false},
                 {"ENEMYINFOVSUI", {}, {}, "panel/ProjectNode_2/mine", {}, false},
                 {"SHADIBANG", {}, {}, "panel/wu", {}, false},
                 // The player is unranked, and an unranked admiral earns no chest.
                 {"SHADIBANG", {"panel/box"}, {}, "panel/baoxiang/tishi", {}, true},
                 {"SHADIBANG", {"panel/box"}, {}, "panel/baoxiang/icon1", {}, false},
                 {"SHADIBANG", {"panel/box", "panel/box"}, {}, "panel/baoxiang", {}, false},
                 // Fifteen kills reach the first step, which needs ten.
                 {"ui/faction/Dashasifang", {}, {}, "panel/num_2", "10"},
                 {"ui/faction/Dashasifang", {}, {}, "panel/num_1", "15"},
                 {"ui/faction/Dashasifang", {}, {}, "panel/hasgetall", {}, false},
                 {"DASHASIFANG", {}, {}, "panel/num", "15/10"},
                 // A seize costs ten of the guild material.
                 {"ui/faction/FactionTreasure", {}, {}, "panel/costtxt", "10"},
                 {"ui/faction/FactionTreasure", {}, {}, "panel/cost/itemNum", "10"},
             });
}

// The port assault, the fleet information and the camp open at their features' levels: below, their tabs, the
// chart's camp button and the camp's target slot say at which level, in the words of the main menu's refusals, and the
// hub stays on its page.
TEST_F(GuildWarScreens, TheCampAndThePortAssaultOpenAtTheirLevels) {
  const std::string assault = "Image_172/Image_91/Button_3", camp = "Image_172/Image_91/Button_1";
  const auto& features = test::shipped(data::Config_GameData).newBie.openLvs;
  ASSERT_LT(preview.sample().player.level, features.at("dashasifang").lv);
  const std::string refused = "ui/common/FloatMessage";
  test::play(*this, {
                        {"FACTIONINFO", {assault}, refused, "TxtMsg", "항구 공략 Lv14 오픈"},
                        {"FACTIONINFO", {camp}, refused, "TxtMsg", "군영: Lv27 오픈"},
                        {"FACTIONINFO", {camp}, refused},
                        {"FACTIONINFO", {"Image_172/Image_91/Button_4"}, refused, "TxtMsg", "함대 정보 Lv14 오픈"},
                        {"mapField/FubenMap", {"Button_junfu"}, refused, "TxtMsg", "군영: Lv27 오픈"},
                        // The camp's list of target guilds is the camp's own.
                        {"ui/faction/junfuNode2", {"Button"}, refused, "TxtMsg", "군영: Lv27 오픈"},
                    });
  scene::Node& hub = preview.open("FACTIONINFO");
  tap(hub.at(assault));
  EXPECT_TRUE(hub.at("Image_172/Image_91/Button_0/select").visible);
  EXPECT_FALSE(hub.at(assault + "/select").visible);

  preview.sample().player.level = features.at("dashasifang").lv;
  test::play(*this, {
                        {"FACTIONINFO", {assault}, {}, "panel/BgNode", {}, {}, 1},
                        {"FACTIONINFO", {assault}, {}, assault + "/select", {}, true},
                        {"FACTIONINFO", {assault}, {}, "Image_172/Image_91/Button_0/select", {}, false},
                        {"FACTIONINFO", {assault}, {}, "panel/BgNode/(placed)/Node/panel/num_1", "15"},
                        {"FACTIONINFO", {camp}, refused},
                    });
  preview.sample().player.level = features.at("junfu").lv;
  test::play(*this, {
                        {"FACTIONINFO", {camp}, {}, camp + "/select", {}, true},
                        {"mapField/FubenMap", {"Button_junfu"}, "ui/junfu/JunFuUI"},
                        {"ui/faction/junfuNode2", {"Button"}, "ui/faction/TaoFaList"},
                    });
}

// The sea battle screen is the great sea battle's own: below its level no road leads there, the withdraw popup's
// "성전으로 이동" and the port assault's button included, and each says at which level it opens.
TEST_F(GuildWarScreens, TheSeaBattleOpensAtTheGreatSeaBattlesLevel) {
  const auto& features = test::shipped(data::Config_GameData).newBie.openLvs;
  ASSERT_LT(preview.sample().player.level, features.at("factionWar").lv);
  const std::string refused = "ui/common/FloatMessage";
  test::play(*this, {
                        {"WITHDRAWINFOUI", {"panel/Button_3"}, refused, "TxtMsg", "대해전 Lv14 오픈"},
                        {"ui/faction/Dashasifang", {"panel/button"}, refused, "TxtMsg", "대해전 Lv14 오픈"},
                    });
  preview.sample().player.level = features.at("factionWar").lv;
  test::play(*this, {
                        {"WITHDRAWINFOUI", {"panel/Button_3"}, "ui/faction/CityWarSetupUI"},
                        {"ui/faction/Dashasifang", {"panel/button"}, "ui/faction/CityWarSetupUI"},
                    });
}

// The port panel's troop button sends fleets into the great sea battle: below the battle's level it says at which, as
// the panel's "대해전" does, and a player in no guild is led to the guild entry, where one joins a guild.
TEST_F(GuildWarScreens, ThePortPanelsTroopsSailInTheGreatSeaBattle) {
  const auto& features = test::shipped(data::Config_GameData).newBie.openLvs;
  ASSERT_LT(preview.sample().player.level, features.at("factionWar").lv);
  const std::string refused = "ui/common/FloatMessage";
  test::play(*this, {
                        {"PORTFRAME", {"panel/Button_Troop"}, refused, "TxtMsg", "대해전 Lv14 오픈"},
                        {"PORTFRAME", {"panel/Button_Battle"}, refused, "TxtMsg", "대해전 Lv14 오픈"},
                    });
  preview.sample().player.level = features.at("factionWar").lv;
  test::play(*this, {{"PORTFRAME", {"panel/Button_Troop"}, "ui/faction/AdjustArmyUI"}});
  preview.sample().guild.joined = false;
  const Sample before = preview.sample();
  test::play(*this, {
                        {"PORTFRAME", {"panel/Button_Troop"}, "ui/palace/Palace"},
                        {"ui/worldMapUI/CityMenu3", {"Button_Battle"}, "ui/palace/Palace"},
                    });
  EXPECT_EQ(preview.sample().guild, before.guild);
}

// Every fleet of the send list is the player's own, and shows the power that the own fleet's card shows.
TEST_F(GuildWarScreens, TheSendListShowsEachFleetsOwnPower) {
  const std::string power = test::textAt(preview.open("ENEMYINFOVSUI"), "panel/ProjectNode_1/combatPower");
  ASSERT_EQ(power, std::to_string(fleetPower(preview)));
  const std::vector<scene::Node*> fleets = rowsOf(preview.open("ADJUSTARMYUI").at("panel/bgRef"));
  ASSERT_EQ(std::ssize(fleets), preview.sample().guild.campFleets);
  for (scene::Node* fleet : fleets) EXPECT_EQ(test::textAt(*fleet, "combatPower"), power);
}

// The sea battle screen's fleet row is the player's first fleet: its leader heads its captains, and it stands at the
// port that it attacks, or at the guild's port that it defends; with no fleet held the row is empty.
TEST_F(GuildWarScreens, TheSeaBattlesFleetRowIsThePlayersFirstFleet) {
  Sample::Guild& guild = preview.sample().guild;
  const auto& ports = preview.tables().load(data::Config_City);
  const auto row = [this]() -> scene::Node& { return *preview.open("CITYWARSETUPUI").search("heroInfos")->parent(); };
  const data::Hero& leader = preview.tables().load(data::Config_Hero).at(fleetLeaders(preview.sample()).front()->id);
  EXPECT_EQ(test::textAt(row(), "heroInfos/hero1/Text_Name"), leader.name);
  EXPECT_EQ(test::textAt(row(), "location"), ports.at(guild.portAtWar).name);
  EXPECT_EQ(test::textAt(row(), "groupState"), "공격");
  guild.campFleetsAttacking = 0;
  EXPECT_EQ(test::textAt(row(), "location"), ports.at(guild.ports.front()).name);
  EXPECT_EQ(test::textAt(row(), "groupState"), "수비");
  guild.campFleets = guild.campFleetsDefending = 0;
  EXPECT_FALSE(row().at("heroInfos").visible);
  EXPECT_FALSE(row().at("location").visible);
}

// A fleet of the enemy's side on the battle field is set beside the player's own fleet, and one of the own side opens
// its card on the own side's back: each card names the fleet that was tapped as its row does.
TEST_F(GuildWarScreens, AFleetOfTheFieldOpensOnTheCardOfItsSide) {
  scene::Node& field = preview.open("GROUPSINBATTLEFIELDUI");
  scene::Node& enemy = *field.at("panel/tab2").search("liang")->parent();
  const std::string power = test::textAt(enemy, "combatPower");
  tap(enemy.at("liang"));
  ASSERT_EQ(screen(), "ui/faction/EnemyInfoVSUI");
  EXPECT_EQ(test::textAt(top(), "panel/ProjectNode_2/combatPower"), power);
  EXPECT_EQ(test::textAt(top(), "panel/ProjectNode_1/name"), preview.sample().player.name);
  EXPECT_EQ(test::textAt(top(), "panel/ProjectNode_1/combatPower"), std::to_string(fleetPower(preview)));
  preview.close(top());
  tap(field.at("panel/tab1").search("liang")->parent()->at("liang"));
  ASSERT_EQ(screen(), "ui/faction/EnemyInfoUI");
  EXPECT_TRUE(top().at("mine").visible);
  EXPECT_FALSE(top().at("other").visible);
  EXPECT_EQ(test::textAt(top(), "combatPower"), power);
}

// The camp page's squad is made up for the fleet in its pager: at "함대 5", the formation of fleet 5.
TEST_F(GuildWarScreens, TheCampPagesSquadIsThatOfTheFleetInItsPager) {
  scene::Node& page = preview.open("ui/faction/JunFu");
  for (int step = 1; step < 5; ++step) tap(page.at("Panel/Button_right"));
  ASSERT_EQ(test::textAt(page, "Panel/Text_jd"), "함대 5");
  tap(page.at("Panel/Button_setup"));
  ASSERT_EQ(screen(), "ui/instanceMapUI/PrepareForBattle");
  EXPECT_EQ(preview.sample().squads.inView, 5);
  EXPECT_EQ(top().at<scene::ImageNode>("panel/Image_chuandui").texture.name, "artText2_upper5.png");
}

// At the beginning no fleet is held for the camp: the pager shows no fleet and its food, its arrows and the organising
// stand disabled, and the sorties cost nothing.
TEST(CampPage, ShowsNoFleetWhileNoneIsHeld) {
  test::Player player(test::State::beginning);
  ASSERT_EQ(player.preview.sample().guild.campFleets, 0);
  scene::Node& page = player.preview.open("ui/faction/JunFu");
  for (const char* node : {"Panel/Text_jd", "Panel/cost", "Panel/Image_41_Copy"}) {
    EXPECT_FALSE(page.at(node).visible) << node;
  }
  for (const char* button : {"Panel/Button_left", "Panel/Button_right", "Panel/Button_setup"}) {
    EXPECT_FALSE(page.at<scene::ButtonNode>(button).enabled) << button;
  }
  EXPECT_EQ(test::textAt(page, "Panel/totalCost"), "0");
  player.tap(page.at("Panel/Button_setup"));
  EXPECT_EQ(player.screen(), "ui/faction/JunFu");
  // The full screen says the same: no fleet lit or costed, none to make up, no food.
  scene::Node& screen = player.preview.open("JUNFUUI");
  for (int team = 1; team <= 5; ++team) {
    auto& button = screen.at<scene::ButtonNode>("panel/team" + std::to_string(team));
    EXPECT_FALSE(button.lit || button.enabled || button.at("cost").visible) << team;
  }
  EXPECT_FALSE(screen.at<scene::ButtonNode>("panel/Button_setup").enabled);
  EXPECT_EQ(test::textAt(screen, "panel/totalCost"), "0");
}

// What the camp page is set to is kept while the hub shows another page: its fleet, its count, its preferences, its
// ports and the sorties that it has started, on the page and on the full screen alike.
TEST_F(GuildWarScreens, TheCampKeepsItsSettingsWhenShownAgain) {
  preview.sample().player.level = 50;
  const std::string camp = "Image_172/Image_91/Button_1", other = "Image_172/Image_91/Button_0";
  scene::Node& hub = preview.open("FACTIONINFO");
  const auto page = [&]() -> scene::Node& { return *hub.search("Panel")->parent(); };
  tap(hub.at(camp));
  for (const char* button : {"Panel/Button_right", "Panel/fightTimes_add", "Panel/option1/gou1", "Panel/Button_go"}) {
    tap(page().at(button));
  }
  scene::Node* port = page().at("Panel/ListView_1").search("bg");
  ASSERT_NE(port, nullptr);
  tap(*port);
  const std::string looks = test::looksOf(page());
  tap(hub.at(other));
  tap(hub.at(camp));
  EXPECT_TRUE(test::looksOf(page()) == looks);
  EXPECT_EQ(test::textAt(page(), "Panel/Text_jd"), "함대 2");
  EXPECT_EQ(test::textAt(page(), "Panel/fightTimes"), "2");
  EXPECT_FALSE(page().at("Panel/option1/gou2").visible);
  EXPECT_FALSE(page().at("Panel/Button_go").visible);
  EXPECT_TRUE(page().at("Panel/Button_stop").visible);
  // Filled again as the state changes, it shows the same.
  EXPECT_FALSE(page().at("Panel/ListView_1").search("selected")->visible);
  EXPECT_EQ(test::lostOnRefill(preview), "");

  // The full screen is the same camp: its second fleet is lit and its sorties are out.
  scene::Node& screen = preview.open("JUNFUUI");
  EXPECT_TRUE(screen.at<scene::ButtonNode>("panel/team2").lit);
  EXPECT_TRUE(screen.at("panel/Button_stop").visible);
  EXPECT_EQ(test::textAt(screen, "panel/fightTimes"), "2");
  for (const char* button : {"panel/team3", "panel/option2/gou1", "panel/Button_stop"}) tap(top().at(button));
  EXPECT_EQ(test::lostOnRefill(preview), "");
  preview.close(top());
  EXPECT_EQ(test::textAt(page(), "Panel/Text_jd"), "함대 3");
  EXPECT_FALSE(page().at("Panel/option2/gou2").visible);
  EXPECT_TRUE(page().at("Panel/Button_go").visible);
}

std::vector<scene::Node*> rowsOf(scene::Node& list) {
  std::vector<scene::Node*> rows;
  for (const auto& block : list.children()) {
    for (const auto& row : block->children()) rows.push_back(row.get());
  }
  return rows;
}

// A claim pays its own step's rewards, once; then the page offers the next step, which fifteen kills do not reach.
// The hub's bar bears the word of the main menu's button that leads to it.
// Opened by itself, the badge is the one that the battle's screen shows.
TEST_F(GuildWarScreens, TheBattlesBadgeShowsTheTimeLeftOnItsEffect) {
  preview.sample().guild.battleEffectSecondsLeft = 75;
  EXPECT_EQ(test::textAt(preview.open("CITYWARSETUPUI"), "spel/restTime"), "01:15");
  scene::Node& alone = preview.open("ui/common/SpelNode");
  EXPECT_EQ(test::textAt(alone, "restTime"), "01:15");
  const int fatigue = preview.tables().load(data::Config_GameData).factionWarDebuffId;
  EXPECT_EQ(alone.at<scene::ImageNode>("icon/icon").texture.name,
            fmt::format("icons_skill{}.png", preview.tables().load(data::Config_HeroSkill).at(fatigue).icon));
  preview.sample().guild.battleFatigue = 0;
  scene::Node& none = preview.open("ui/common/SpelNode");
  EXPECT_FALSE(none.at("icon").visible);
  EXPECT_FALSE(none.at("restTime").visible);
}

// The badge shows the guild war's fatigue, the one timed effect that the war names, and a tap on it tells what the
// fatigue does at the player's level of it; the help mark says the battle's hours. The timer lines count down what is
// left of the day's battle and give its hours, as the tables set them; the garrison's line and bar show its fleets
// left of those that hold the port.
TEST(SeaBattle, ShowsItsFatigueHoursAndGarrison) {
  data::Tables tables{test::dataFolder()};
  data::startUp(tables);
  tables.edit(data::Config_GameData).faction.canStartWarTimeEnd = 20;
  test::Player player{tables};
  Preview& preview = player.preview;
  const int fatigue = tables.load(data::Config_GameData).factionWarDebuffId;
  scene::Node& screen = preview.open("CITYWARSETUPUI");
  EXPECT_EQ(screen.at<scene::ImageNode>("spel/icon/icon").texture.name,
            fmt::format("icons_skill{}.png", tables.load(data::Config_HeroSkill).at(fatigue).icon));
  EXPECT_EQ(test::textAt(screen, "timeBg/time"), "10:00:00");
  EXPECT_EQ(test::textAt(screen, "timeBg2/time2"), "08:00 ~ 20:00");
  EXPECT_EQ(test::textAt(screen, "cityWarTopInfoNode/defenderNpc"), "30/50");
  EXPECT_DOUBLE_EQ(screen.at<scene::ProgressBarNode>("cityWarTopInfoNode/defenderNpcBar").percent, 60);

  player.tap(screen.at("spel/icon/bg"));
  ASSERT_EQ(player.screen(), "ui/common/ShowInfo");
  EXPECT_EQ(test::textAt(player.top(), "bg/Text_1"), tables.load(data::Config_HeroSkill).at(fatigue).name);
  // The second level of the fatigue lowers the defence by a tenth.
  EXPECT_NE(test::textAt(player.top(), "bg/(placed)/Node/Text_2").find("10%"), std::string::npos);
  preview.close(player.top());

  player.tap(screen.at("wenhao"));
  ASSERT_EQ(player.screen(), "ui/common/ShowInfo");
  EXPECT_EQ(test::textAt(player.top(), "bg/(placed)/Node/Text_2"),
            tables.load(data::Config_Message).at(data::dialogs::kOutsideWarHours).desc);
}

// With no port at war there is no battle: no fleets, no garrison and no fatigue.
TEST(SeaBattle, AtTheBeginningNoBattleIsFought) {
  test::Player player(test::State::beginning);
  scene::Node& screen = player.preview.open("CITYWARSETUPUI");
  EXPECT_FALSE(screen.at("spel").visible);
  EXPECT_EQ(test::textAt(screen, "cityWarTopInfoNode/cityName"), "");
  EXPECT_EQ(test::textAt(screen, "cityWarTopInfoNode/attackerNum"), "0");
  EXPECT_EQ(test::textAt(screen, "cityWarTopInfoNode/defenderNum"), "0");
  EXPECT_EQ(test::textAt(screen, "cityWarTopInfoNode/defenderNpc"), "0/0");
  EXPECT_DOUBLE_EQ(screen.at<scene::ProgressBarNode>("cityWarTopInfoNode/defenderNpcBar").percent, 0);
}

// The battle's hours run from the hour that begins them to the one that ends them, which is outside.
TEST(SeaBattle, ItsHoursEndAtTheHourThatEndsThem) {
  const data::GameData::Guild& rules = test::shipped(data::Config_GameData).faction;
  const std::tuple<int, bool, const char*> cases[] = {
      {7, false, ""}, {8, true, "15:00:00"}, {22, true, "01:00:00"}, {23, false, ""}, {0, false, ""}};
  for (const auto& [hour, fought, left] : cases) {
    EXPECT_EQ(data::seaBattleHour(rules, hour), fought) << hour;
    EXPECT_EQ(data::seaBattleTimeLeft(rules, hour).value_or(""), left) << hour;
  }
  EXPECT_DOUBLE_EQ(data::garrisonShare(30, 50), 60);
  EXPECT_DOUBLE_EQ(data::garrisonShare(80, 50), 100);
  EXPECT_DOUBLE_EQ(data::garrisonShare(5, 0), 0);
}

TEST_F(GuildWarScreens, TheHubsBarNamesIt) {
  EXPECT_EQ(preview.open("FACTIONINFO").at<scene::ImageNode>("node_top/bg_top/Image_name_bg/Image_name").texture.name,
            "artText2_zhengzhan01.png");
}

// The camp has no title picture: its bar names it in the words of the features list, without the list's label colon.
TEST_F(GuildWarScreens, TheCampsBarNamesItInWords) {
  scene::Node& camp = preview.open("JUNFUUI");
  EXPECT_FALSE(camp.at("node_top/bg_top/Image_name_bg/Image_name").visible);
  EXPECT_EQ(test::textAt(camp, "node_top/bg_top/Image_name_bg/title"), "군영");
}

TEST_F(GuildWarScreens, AKillStepIsClaimedOnce) {
  const auto& steps = test::shipped(data::Config_CityCumuReward);
  scene::Node& page = preview.open("ui/faction/Dashasifang");
  tap(page.at("panel/getBtn"));
  ASSERT_EQ(screen(), "ui/common/AcquireItems");
  EXPECT_EQ(preview.sample().guild.lastKillStepClaimed, steps.at(1).id);
  // The step's guild material is the player's, and pays for a seize of the treasure page.
  const auto& faction = test::shipped(data::Config_GameData).faction;
  const auto material = std::ranges::find(*steps.at(1).item, faction.materialId, &data::Reward::id);
  ASSERT_NE(material, steps.at(1).item->end());
  EXPECT_EQ(preview.sample().items[faction.materialId], material->count);
  EXPECT_EQ(test::textAt(page, "panel/num_2"), std::to_string(steps.at(2).needKillNum));
  EXPECT_FALSE(page.at<scene::ButtonNode>("panel/getBtn").enabled);
  EXPECT_EQ(test::textAt(preview.open("DASHASIFANG"), "panel/num"), "15/" + std::to_string(steps.at(2).needKillNum));

  // The last step claimed, the page offers nothing more and says so, and still counts the day's kills.
  while (!screen().empty()) preview.close(top());
  preview.sample().guild.lastKillStepClaimed = steps.at(10).id - 1;
  preview.sample().guild.killsToday = 321;
  scene::Node& last = preview.open("ui/faction/Dashasifang");
  tap(last.at("panel/getBtn"));
  ASSERT_EQ(screen(), "ui/common/AcquireItems");
  const std::string last10 = std::to_string(steps.at(10).needKillNum);
  scene::Node& older = preview.open("DASHASIFANG");
  for (scene::Node* shown : {&last, &older}) {
    EXPECT_TRUE(shown->at("panel/hasgetall").visible);
    EXPECT_FALSE(shown->at<scene::ButtonNode>("panel/getBtn").enabled);
  }
  EXPECT_EQ(test::textAt(last, "panel/num_1"), "321");
  EXPECT_EQ(test::textAt(last, "panel/num_2"), last10);
  EXPECT_EQ(test::textAt(older, "panel/num"), "321/" + last10);
}

// A declaration that a rule forbids is refused with that rule's dialog row; one granted spends its price.
TEST_F(GuildWarScreens, ADeclarationIsRefusedByItsRulesOrPaidFor) {
  const auto& ports = test::shipped(data::Config_City);
  Sample::Guild& guild = preview.sample().guild;
  const auto declare = [this] {
    for (const std::string& open : preview.openLayouts()) preview.close(*preview.findOpen(open));
    preview.advance(0);
    tap(preview.open("DECLAREWARUI").at("panel/declareWarButton/Button"));
    return screen() == "ui/common/MessageBox" ? test::textAt(top(), "panel/Desc") : "";
  };
  const auto refusal = [](int code) {
    return test::shipped(data::Config_Message).at("faction_declareWar_result" + std::to_string(code)).desc;
  };
  // Port 3 lies next to port 1, which the guild holds.
  guild.declaringOn = 3;
  const Sample::Guild before = guild;
  guild.post = 5;
  EXPECT_EQ(declare(), refusal(-1));
  guild = before;
  guild.fund = 150;
  EXPECT_EQ(declare(), refusal(-2));
  guild = before;
  guild.declaredOn = {2, 5, 6};
  EXPECT_EQ(declare(), refusal(-3));
  guild = before;
  const auto far = std::ranges::find_if(ports, [&guild](const data::City& port) {
    return std::ranges::none_of(guild.ports, [&port](int held) { return port.isNextTo(held) || port.id == held; });
  });
  ASSERT_NE(far, ports.end());
  guild.declaringOn = far->id;
  EXPECT_TRUE(preview.open("DECLAREWARUI").at("panel/reason").visible);
  EXPECT_EQ(declare(), refusal(-4));
  guild = before;
  EXPECT_EQ(declare(), "");
  EXPECT_EQ(guild.fund, before.fund - 200);
  EXPECT_EQ(guild.declaredOn, (std::vector<int>{2, 3}));
}

// Each war declared takes a slot for its own port: the list names each slot's port, a port declared on today takes
// no second declaration, and once the last price is paid the popup gives the slots' refusal in place of a price.
TEST_F(GuildWarScreens, TheDeclarationsAreThePortsDeclaredOn) {
  const auto& ports = test::shipped(data::Config_City);
  const std::string slots = test::shipped(data::Config_Message).at("faction_declareWar_result-3").desc;
  Sample::Guild& guild = preview.sample().guild;
  guild.declaringOn = 3;
  tap(preview.open("DECLAREWARUI").at("panel/declareWarButton/Button"));
  ASSERT_EQ(guild.declaredOn, (std::vector<int>{2, 3}));
  test::play(*this, {
                        {"ui/palace/CountryWarInfo", {}, {}, "panel/c1/zhandouzhong/guanka", ports.at(2).name},
                        {"ui/palace/CountryWarInfo", {}, {}, "panel/c2/zhandouzhong/guanka", ports.at(3).name},
                        {"ui/palace/CountryWarInfo", {}, {}, "panel/c3/kexuanzhan", {}, true},
                        {"NEWPALACEUI", {}, {}, "panel/Image_xuanzhan_bg/DeclareNum", "2/3"},
                        // Port 3 is at war with the guild already.
                        {"DECLAREWARUI", {"panel/declareWarButton/Button"}, {}, "panel/cost", "300"},
                    });
  EXPECT_EQ(guild.declaredOn.size(), 2U);
  // The third and last price paid, no price is left to show.
  guild.declaringOn = 5;
  ASSERT_TRUE(ports.at(5).isNextTo(4));
  tap(preview.open("DECLAREWARUI").at("panel/declareWarButton/Button"));
  ASSERT_EQ(guild.declaredOn, (std::vector<int>{2, 3, 5}));
  guild.declaringOn = 7;
  scene::Node& popup = preview.open("DECLAREWARUI");
  EXPECT_TRUE(popup.at("panel/reason").visible);
  EXPECT_EQ(test::textAt(popup, "panel/reason"), slots);
  EXPECT_FALSE(popup.at("panel/cost").visible);
  EXPECT_FALSE(popup.at("panel/stock").visible);
}

// At the end the guild holds more ports than the transfer strip has slots: each has its cell, in the order of the
// guild's list, as far apart as the slots, and the strip scrolls sideways to the last.
TEST(GuildWarEdges, TheTransferStripReachesEveryPortHeld) {
  test::Player player(test::State::end);
  const std::vector<int>& held = player.preview.sample().guild.ports;
  ASSERT_GT(held.size(), 5u);
  scene::Node& strip = player.preview.open("ui/faction/AdjustArmyList");
  auto& list = strip.at<scene::ScrollNode>("ports");
  EXPECT_EQ(list.direction, scene::Direction::Horizontal);
  for (std::size_t slot = 0; slot < held.size(); ++slot) {
    const std::string cell = fmt::format("Node_{}", slot + 1);
    EXPECT_EQ(test::textAt(list, cell + "/cell/name"), test::shipped(data::Config_City).at(held[slot]).name) << cell;
    if (slot > 0) {
      EXPECT_NEAR(list.at(cell).position.x - list.at(fmt::format("Node_{}", slot)).position.x, 180, 3) << cell;
    }
  }
  const double lastCell = list.at(fmt::format("Node_{}", held.size())).position.x;
  EXPECT_GE(list.innerSize.width, lastCell + 180);
  EXPECT_GT(list.range(), 0);
}

// The player's fleets are named by their admiral, the player, on the send list and the fleet page alike, as on the
// card that a fleet opens; the transfer strip shows the guild's own ports; the port card takes a tap and opens nothing.
TEST_F(GuildWarScreens, FleetsAndPortsAreTheirOwn) {
  const Sample& sample = preview.sample();
  const auto& ports = test::shipped(data::Config_City);
  test::play(*this,
             {
                 {"ADJUSTARMYUI", {}, {}, "panel/bgRef", {}, {}, 1},
                 {"ui/faction/AdjustArmyList", {}, {}, "ports/Node_1/cell/name", ports.at(sample.guild.ports[0]).name},
                 {"ui/faction/AdjustArmyList", {}, {}, "ports/Node_2/cell/name", ports.at(sample.guild.ports[1]).name},
                 {"ui/faction/AdjustArmyList", {}, {}, "ports/Node_3", {}, {}, 0},
                 {"ui/worldMapUI/CityMenu3", {"Node_Info/panel"}, {}},
             });
  // A port cell is drawn by its class, as the guild's port cards draw it: a large port and a medium one differ.
  scene::Node& strip = preview.open("ui/faction/AdjustArmyList");
  for (std::size_t slot = 0; slot < 2; ++slot) {
    const data::City& port = ports.at(sample.guild.ports[slot]);
    EXPECT_EQ(strip.at<scene::ImageNode>(fmt::format("ports/Node_{}/cell/city", slot + 1)).texture.name,
              portClassPicture(port.cityType))
        << port.name;
  }
  ASSERT_NE(ports.at(sample.guild.ports[0]).cityType, ports.at(sample.guild.ports[1]).cityType);
  preview.close(strip);
  for (scene::Node* row : rowsOf(preview.open("ADJUSTARMYUI").at("panel/bgRef"))) {
    EXPECT_EQ(test::textAt(*row, "playerName"), sample.player.name);
    EXPECT_EQ(test::textAt(*row, "lv"), std::to_string(sample.player.level));
  }
  scene::Node& page = preview.open("ui/faction/GroupInfoUI");
  for (const char* column : {"panel/ref1", "panel/ref2", "panel/ref3"}) {
    for (scene::Node* cell : rowsOf(page.at(column).at("fleets"))) {
      EXPECT_EQ(cell->search("Name")->as<scene::TextNode>()->text, sample.player.name) << column;
    }
  }
}

// The withdraw heading reads as one line whatever the port's name: "의 팀" follows the name's end.
TEST_F(GuildWarScreens, TheWithdrawHeadingJoinsTheNameAndItsSuffix) {
  std::vector<double> gaps;
  for (const int port : {2, 1}) {
    preview.sample().guild.portAtWar = port;
    scene::Node& popup = preview.open("WITHDRAWINFOUI");
    auto& name = popup.at<scene::TextNode>("panel/city");
    const auto& tail = popup.at<scene::TextNode>("panel/Text_5_Copy_Copy");
    EXPECT_EQ(name.text, test::shipped(data::Config_City).at(port).name);
    const double end = name.position.x + (1 - name.anchor.x) * name.extent(preview.canvas()).width;
    gaps.push_back(tail.position.x - end);
  }
  // Names of two and of three letters stand as far from the suffix, a blank's width apart.
  EXPECT_NEAR(gaps[0], gaps[1], 0.5);
  EXPECT_GE(gaps[0], 0);
  EXPECT_LE(gaps[0], 12);
}

// "철퇴" takes the first fleet off the attack: the sea battle screen behind counts one attacker fewer, and once no own
// fleet attacks, its row shows the fleet that defends, and the withdraw command says that none attacks and opens
// nothing.
TEST_F(GuildWarScreens, AWithdrawalTakesTheFleetOffTheAttack) {
  scene::Node& battle = preview.open("CITYWARSETUPUI");
  const auto attackers = [&] { return battle.search("attackerNum")->as<scene::TextNode>()->text; };
  const auto task = [&] { return battle.at("Node_Left").search("groupState")->as<scene::TextNode>()->text; };
  ASSERT_EQ(preview.sample().guild.campFleetsAttacking, 2);
  EXPECT_EQ(attackers(), "7");
  EXPECT_EQ(task(), "공격");
  // Each withdrawal offers the next fleet that attacks, led by its own captain; the row's first fleet, withdrawn
  // first, waits from then on.
  const auto& heroes = preview.tables().load(data::Config_Hero);
  const std::vector<const Sample::Captain*> leaders = fleetLeaders(preview.sample());
  ASSERT_GE(leaders.size(), 3U);
  for (const auto& [offered, fleets, field] : {std::tuple{0, 1, "6"}, std::tuple{1, 0, "5"}}) {
    SCOPED_TRACE(offered);
    tap("btn_che");
    ASSERT_EQ(screen(), "ui/faction/WithdrawInfoUI");
    EXPECT_EQ(test::textAt(top(), "panel/Node/hero1/Text_Name"), heroes.at(leaders[offered]->id).name);
    tap("panel/Button_2");
    EXPECT_EQ(screen(), "ui/faction/CityWarSetupUI");
    EXPECT_EQ(preview.sample().guild.campFleetsAttacking, fleets);
    EXPECT_EQ(attackers(), field);
    EXPECT_EQ(task(), "대기");
  }
  // On the fleet page the two withdrawn wait, and the defending fleet keeps its own leader.
  scene::Node& page = preview.open("ui/faction/GroupInfoUI");
  EXPECT_TRUE(rowsOf(page.at("panel/ref1").at("fleets")).empty());
  const std::vector<scene::Node*> defending = rowsOf(page.at("panel/ref2").at("fleets"));
  ASSERT_EQ(defending.size(), 1U);
  EXPECT_EQ(defending.front()->search("head")->as<scene::ImageNode>()->texture.name,
            data::numberedFrame(test::shipped(data::Config_UIPath).headIcon.path, leaders.at(2)->id));
  EXPECT_EQ(rowsOf(page.at("panel/ref3").at("fleets")).size(), 4U);
  preview.close(page);
  tap("btn_che");
  ASSERT_EQ(screen(), "ui/common/FloatMessage");
  EXPECT_EQ(test::textAt(top(), "TxtMsg"), "공격 중인 함대가 없습니다.");
  EXPECT_EQ(preview.openLayouts().size(), 2U);
}

// Opened while no fleet of the player's attacks, the popup offers none: its heading names no port and its line-up
// stays empty, and "철퇴" withdraws nothing and says why.
TEST_F(GuildWarScreens, TheWithdrawPopupOffersNoFleetThatDoesNotAttack) {
  Sample::Guild& guild = preview.sample().guild;
  guild.campFleetsAttacking = 0;
  ASSERT_GT(guild.campFleetsDefending, 0);
  const Sample::Guild before = guild;
  scene::Node& popup = preview.open("WITHDRAWINFOUI");
  EXPECT_EQ(test::textAt(popup, "panel/city"), "");
  EXPECT_FALSE(popup.at("panel/Text_5_Copy_Copy").visible);
  for (int place = 1; place <= 6; ++place) {
    EXPECT_FALSE(popup.at("panel/Node/hero" + std::to_string(place)).visible) << place;
  }
  tap("panel/Button_2");
  ASSERT_EQ(screen(), "ui/common/FloatMessage");
  EXPECT_EQ(test::textAt(top(), "TxtMsg"), "공격 중인 함대가 없습니다.");
  EXPECT_EQ(preview.sample().guild, before);
}

// The popup offers the player's first fleet with the captains that the sea battle screen's row shows it with. A guild
// joined in the run is at war over no port, and the heading names none.
TEST_F(GuildWarScreens, TheWithdrawPopupShowsTheOwnFleetAndItsPort) {
  scene::Node* battleRow = preview.open("CITYWARSETUPUI").at("Node_Left").search("heroInfos");
  ASSERT_NE(battleRow, nullptr);
  scene::Node& popup = preview.open("WITHDRAWINFOUI");
  int shown = 0;
  for (int place = 1; place <= 6; ++place) {
    const std::string hero = "hero" + std::to_string(place);
    scene::Node& head = popup.at("panel/Node/" + hero);
    EXPECT_EQ(head.visible, battleRow->at(hero).visible) << hero;
    if (!head.visible) continue;
    ++shown;
    EXPECT_EQ(test::textAt(head, "Text_Name"), test::textAt(battleRow->at(hero), "Text_Name")) << hero;
    EXPECT_NE(test::textAt(head, "Text_Name"), "선장 이름") << hero;
  }
  EXPECT_GT(shown, 0);
  preview.close(popup);

  standsInGuild(preview, "북해 함대", 1, 10, 0, 5);
  scene::Node& joined = preview.open("WITHDRAWINFOUI");
  EXPECT_EQ(test::textAt(joined, "panel/city"), "");
  EXPECT_FALSE(joined.at("panel/Text_5_Copy_Copy").visible);
}

TEST_F(GuildWarScreens, RowsAreNumberedInTheirOrder) {
  for (const auto& [screen, list, number] :
       {std::tuple{"SHADIBANG", "panel/ref", "rank"},
        std::tuple{"ui/faction/AbandonCity", "bgcontent/ports", "rankNum/badge/Text"}}) {
    SCOPED_TRACE(screen);
    const auto rows = rowsOf(preview.open(screen).at(list));
    ASSERT_GE(rows.size(), 2U);
    for (std::size_t n = 0; n < rows.size(); ++n) EXPECT_EQ(test::textAt(*rows[n], number), std::to_string(n + 1));
  }
  // A row names each port that the guild holds, in its order, however many it holds.
  std::vector<int> seven;
  for (const data::City& port : test::shipped(data::Config_City)) {
    if (seven.size() < 7) seven.push_back(port.id);
  }
  for (const std::vector<int>& held : {preview.sample().guild.ports, seven}) {
    preview.sample().guild.ports = held;
    const auto rows = rowsOf(preview.open("ui/faction/AbandonCity").at("bgcontent/ports"));
    ASSERT_EQ(rows.size(), held.size());
    for (std::size_t n = 0; n < rows.size(); ++n) {
      const data::City& port = test::shipped(data::Config_City).at(held[n]);
      EXPECT_TRUE(rows[n]->visible);
      EXPECT_EQ(test::textAt(*rows[n], "name"), port.name);
      EXPECT_EQ(test::textAt(*rows[n], "type"), std::to_string(static_cast<int>(port.cityType)));
    }
  }
}

// A held port's row opened by itself is the list's first: the guild's first port, numbered one, which its give-up gives
// up. Holding none, the guild's list shows no row, and the row only its back.
TEST_F(GuildWarScreens, AHeldPortsRowAloneIsTheFirstPort) {
  ASSERT_FALSE(preview.sample().guild.ports.empty());
  const int first = preview.sample().guild.ports.front();
  scene::Node& row = preview.open("ui/faction/AbandonCityNode");
  EXPECT_EQ(test::textAt(row, "name"), test::shipped(data::Config_City).at(first).name);
  EXPECT_EQ(test::textAt(row, "rankNum/badge/Text"), "1");
  tap(row.at("Button_6"));
  EXPECT_EQ(std::ranges::count(preview.sample().guild.ports, first), 0);
  preview.sample().guild.ports.clear();
  scene::Node& none = preview.open("ui/faction/AbandonCityNode");
  for (const char* part : {"rankNum", "name", "type", "time", "Button_6"}) EXPECT_FALSE(none.at(part).visible) << part;
}

// A touched row is the one selected; a port given up leaves the list, which says that none is left after the last.
TEST_F(GuildWarScreens, PortsAreSelectedAndGivenUpOneByOne) {
  scene::Node& popup = preview.open("ABANDONCITY");
  const auto rows = rowsOf(popup.at("bgcontent/ports"));
  ASSERT_EQ(rows.size(), 2U);
  const auto selected = [&] {
    return std::ranges::count_if(rows, [](scene::Node* row) { return row->at("select").visible; });
  };
  EXPECT_EQ(selected(), 0);
  tap(rows[0]->at("Image_26"), {0.2, 0.5});
  EXPECT_TRUE(rows[0]->at("select").visible);
  tap(rows[1]->at("Image_26"), {0.2, 0.5});
  EXPECT_EQ(selected(), 1);
  EXPECT_TRUE(rows[1]->at("select").visible);
  EXPECT_FALSE(popup.at("none").visible);
  // The guild holds two ports. Each given up fills the list again, with the ports left.
  const auto shown = [&] {
    std::vector<scene::Node*> listed;
    for (scene::Node* row : rowsOf(popup.at("bgcontent/ports"))) {
      if (row->visible) listed.push_back(row);
    }
    return listed;
  };
  for (std::size_t n = 0; n < 2; ++n) {
    ASSERT_EQ(shown().size(), 2 - n);
    tap(shown().front()->at("Button_6"));
    EXPECT_EQ(shown().size(), 1 - n);
    EXPECT_EQ(popup.at("none").visible, n == 1) << n;
  }
  EXPECT_TRUE(preview.sample().guild.ports.empty());
}

TEST_F(GuildWarScreens, ARankedRowsChestShowsItsBandsRewards) {
  scene::Node& popup = preview.open("SHADIBANG");
  const auto rows = rowsOf(popup.at("panel/ref"));
  ASSERT_FALSE(rows.empty());
  tap(rows.front()->at("box"));
  EXPECT_TRUE(popup.at("panel/baoxiang").visible);
  EXPECT_FALSE(popup.at("panel/baoxiang/tishi").visible);
  const auto& first = *test::shipped(data::Config_CityRankReward).begin()->acqItem;
  ASSERT_EQ(first.size(), 3U);
  EXPECT_EQ(test::textAt(popup, "panel/baoxiang/icon3/itemNum"), std::to_string(first[2].count));
  tap(popup.at("panel/baoxiang/Image_56"), {0.05, 0.9});
  EXPECT_FALSE(popup.at("panel/baoxiang").visible);
}

TEST_F(GuildWarScreens, FleetsAreChosenOneByOneOrAllAtOnce) {
  scene::Node& popup = preview.open("ADJUSTARMYUI");
  const auto rows = rowsOf(popup.at("panel/bgRef"));
  ASSERT_EQ(rows.size(), 5U);
  const auto chosen = [&] { return test::textAt(popup, "panel/selectedGroupsNum"); };
  const auto clears = [&] { return popup.at("panel/btn3/Image_19").visible; };
  EXPECT_EQ(chosen(), "0");
  tap(rows[1]->at("checkBox"));
  EXPECT_EQ(chosen(), "1");
  EXPECT_TRUE(rows[1]->at<scene::ButtonNode>("checkBox").lit);
  tap("panel/btn3");
  EXPECT_EQ(chosen(), "5");
  EXPECT_TRUE(clears());
  tap(rows[0]->at("checkBox"));
  EXPECT_EQ(chosen(), "4");
  EXPECT_FALSE(clears());
  tap("panel/btn3");
  tap("panel/btn3");
  EXPECT_EQ(chosen(), "0");
  EXPECT_FALSE(rows[4]->at<scene::ButtonNode>("checkBox").lit);
}

// A fleet's sorties cost its food each time: 100 on the page, and 100 times its number on the screen of five.
// Below the camp's limit a fleet makes at most the camp's sorties in a row, on the page and the full screen alike; a
// raise past them says at which level the limit goes. From that level the count runs on.
TEST_F(GuildWarScreens, TheCampsLimitHoldsTheSortiesBelowItsLevel) {
  const data::GameData& game = test::shipped(data::Config_GameData);
  const std::string most = std::to_string(game.junfuHangTimes);
  const std::string refusal = "군영 제한 Lv" + std::to_string(game.newBie.openLvs.at("junfuLimit").lv) + " 오픈";
  preview.sample().player.level = game.newBie.openLvs.at("junfuLimit").lv - 1;
  test::playApart(*this, {
                             {"ui/faction/JunFu", {"Panel/fightTimes_add10"}, {}, "Panel/fightTimes", most},
                             {"ui/junfu/JunFuUI", {"panel/fightTimes_add10"}, {}, "panel/fightTimes", most},
                             {"ui/junfu/JunFuUI",
                              {"panel/fightTimes_add10"},
                              {},
                              "panel/totalCost",
                              std::to_string(100 * game.junfuHangTimes)},
                             {"ui/junfu/JunFuUI",
                              {"panel/fightTimes_add10", "panel/fightTimes_add"},
                              "ui/common/FloatMessage",
                              "TxtMsg",
                              refusal},
                             {"ui/faction/JunFu",
                              {"Panel/fightTimes_add10", "Panel/fightTimes_add10"},
                              "ui/common/FloatMessage",
                              "TxtMsg",
                              refusal},
                         });
  preview.sample().player.level = game.newBie.openLvs.at("junfuLimit").lv;
  preview.sample().guild.camp.sorties = 1;
  test::play(*this, {{"ui/junfu/JunFuUI", {"panel/fightTimes_add10"}, {}, "panel/fightTimes", "11"}});
}

TEST_F(GuildWarScreens, TheCampCountsTheFoodOfTheChosenFleetsSorties) {
  // Past the camp's limit, so that the count is not held to the sorties allowed below it.
  preview.sample().player.level = test::shipped(data::Config_GameData).newBie.openLvs.at("junfuLimit").lv;
  test::playApart(
      *this,
      {
          {"ui/faction/JunFu", {"Panel/fightTimes_add10", "Panel/fightTimes_add"}, {}, "Panel/totalCost", "1200"},
          {"ui/faction/JunFu", {"Panel/fightTimes_sub"}, {}, "Panel/totalCost", "100"},
          {"ui/faction/JunFu", {"Panel/Button_right", "Panel/Button_right"}, {}, "Panel/Text_jd", "함대 3"},
          // The pager's fleet costs what the same fleet costs on the full screen, and its sorties with it.
          {"ui/faction/JunFu", {"Panel/Button_right", "Panel/Button_right"}, {}, "Panel/cost", "300"},
          {"ui/faction/JunFu", {"Panel/fightTimes_add", "Panel/Button_right"}, {}, "Panel/totalCost", "400"},
          {"ui/faction/JunFu", {}, {}, "Panel/cur_flotila_nums", "현재 함대 보유량 5"},
          {"ui/faction/JunFu", {"Panel/Button_left"}, {}, "Panel/Text_jd", "함대 1"},
          {"ui/junfu/JunFuUI", {}, {}, "panel/totalCost", "100"},
          {"ui/junfu/JunFuUI", {"panel/fightTimes_add", "panel/team3"}, {}, "panel/totalCost", "600"},
          {"ui/junfu/JunFuUI", {"panel/team4", "panel/fightTimes_add10"}, {}, "panel/totalCost", "4400"},
          {"ui/junfu/JunFuUI",
           {"panel/team4", "panel/fightTimes_add10", "panel/Button_default"},
           {},
           "panel/fightTimes",
           "1"},
          {"ui/junfu/JunFuUI",
           {"panel/team4", "panel/fightTimes_add10", "panel/Button_default"},
           {},
           "panel/totalCost",
           "400"},
      });
}

// A chosen guild goes into the slot pressed, and one that a slot holds is not offered to another: the list for a second
// slot leaves it out. The targets are the camp's: the page and the full screen show the same, however often they are
// opened, until the reset empties the slots. An empty slot shows a plus on the page and on the screen alike.
TEST_F(GuildWarScreens, ChosenGuildsFillTheCampsTargetSlots) {
  const std::string pressThird = "Panel/taofa3/Button";
  const std::string firstRow = "panel/bgRef/guilds/(placed)/Node/";
  test::play(
      *this,
      {
          {"ui/faction/JunFu", {}, {}, "Panel/taofa3/add", {}, true},
          {"ui/junfu/JunFuUI", {}, {}, "panel/taofa1", "+"},
          {"ui/junfu/JunFuUI", {}, {}, "panel/taofa1/icon", {}, false},
          {"ui/faction/JunFu", {pressThird}, "ui/faction/TaoFaList"},
          // No slot holds the guild yet: its row comes unticked, and a confirm with nothing ticked
          // leaves the slot empty.
          {"ui/faction/JunFu", {pressThird}, "ui/faction/TaoFaList", firstRow + "gou", {}, false},
          {"ui/faction/JunFu", {pressThird, "panel/Button_1"}, {}, "Panel/taofa3/add", {}, true},
          {"ui/faction/JunFu", {pressThird, firstRow + "bg", "panel/Button_1"}, {}, "Panel/taofa3/Text", "원양 길드"},
          // Opened again, the page and the screen show the guild chosen.
          {"ui/faction/JunFu", {}, {}, "Panel/taofa3/add", {}, false},
          {"ui/faction/JunFu", {}, {}, "Panel/taofa1/add", {}, true},
          {"ui/junfu/JunFuUI", {}, {}, "panel/taofa3", "원양 길드"},
          {"ui/junfu/JunFuUI", {}, {}, "panel/taofa3/icon", {}, true},
          {"ui/junfu/JunFuUI", {}, {}, "panel/taofa1", "+"},
          // The one guild that the sample knows is held: the list for another slot is empty.
          {"ui/junfu/JunFuUI", {"panel/taofa2"}, "ui/junfu/TaoFaList", "panel/bgRef", {}, {}, 0},
          {"ui/faction/JunFu", {"Panel/taofa2/Button"}, "ui/faction/TaoFaList", "panel/bgRef", {}, {}, 0},
          {"ui/junfu/JunFuUI", {"panel/taofa2", "panel/Button_1"}, {}, "panel/taofa2", "+"},
          // The list for the slot that holds the guild comes with it ticked. A guild let go in the list
          // stays so while the list is open, and the confirm takes it out of its slot.
          {"ui/junfu/JunFuUI", {"panel/taofa3"}, "ui/junfu/TaoFaList", firstRow + "gou", {}, true},
          {"ui/junfu/JunFuUI", {"panel/taofa3", firstRow + "bg"}, "ui/junfu/TaoFaList", firstRow + "gou", {}, false},
          {"ui/junfu/JunFuUI", {"panel/taofa3", firstRow + "bg", "panel/Button_1"}, {}, "panel/taofa3", "+"},
          {"ui/faction/JunFu", {}, {}, "Panel/taofa3/add", {}, true},
          {"ui/faction/JunFu", {pressThird, firstRow + "bg", "panel/Button_1"}, {}, "Panel/taofa3/add", {}, false},
          // The reset empties the slots, on both.
          {"ui/junfu/JunFuUI", {"panel/Button_default"}, {}, "panel/taofa3", "+"},
          {"ui/faction/JunFu", {}, {}, "Panel/taofa3/add", {}, true},
          {"ui/faction/JunFu",
           {pressThird, firstRow + "bg", "panel/Button_1", "Panel/Button_default"},
           {},
           "Panel/taofa3/add",
           {},
           true},
      });
  ASSERT_EQ(preview.sample().guild.camp.targets, (std::array<std::string, 3>{}));

  // The sample knows one other guild, which holds the port at war: the list names it once, with its one port, and a
  // confirm fills one slot with it.
  preview.open("ui/faction/JunFu");
  tap("Panel/taofa1/Button");
  const auto one = rowsOf(top().at("panel/bgRef/guilds"));
  ASSERT_EQ(one.size(), 1U);
  EXPECT_EQ(test::textAt(*one[0], "num"), "1");
  tap(one[0]->at("bg"));
  tap("panel/Button_1");
  ASSERT_EQ(screen(), "ui/faction/JunFu");
  EXPECT_FALSE(top().at("Panel/taofa1/add").visible);
  EXPECT_TRUE(top().at("Panel/taofa2/add").visible);

  // Each guild that the server names holds a row, in the order of its first port; a guild unticked is left out.
  while (!screen().empty()) preview.close(top());
  preview.sample().guild.camp.targets = {};
  preview.sample().portReports[3] = {10, 5, 1, "남양 길드"};
  preview.sample().portReports[5] = {10, 5, 1, "원양 길드"};
  preview.open("ui/junfu/JunFuUI");
  tap("panel/taofa_add");
  const auto guilds = rowsOf(top().at("panel/bgRef/guilds"));
  ASSERT_EQ(guilds.size(), 2U);
  EXPECT_EQ(test::textAt(*guilds[0], "name"), "원양 길드");
  EXPECT_EQ(test::textAt(*guilds[0], "num"), "2");
  EXPECT_EQ(test::textAt(*guilds[1], "name"), "남양 길드");
  tap(guilds[1]->at("bg"));
  tap("panel/Button_1");
  ASSERT_EQ(screen(), "ui/junfu/JunFuUI");
  EXPECT_EQ(top().at<scene::ButtonNode>("panel/taofa1").title, "남양 길드");
  EXPECT_NE(top().at<scene::ButtonNode>("panel/taofa2").title, "원양 길드");

  // The page in the guild war hub puts the first guild ticked into the slot pressed as well, and the next into the
  // first empty one.
  while (!screen().empty()) preview.close(top());
  preview.sample().guild.camp.targets = {};
  preview.sample().player.level = test::shipped(data::Config_GameData).newBie.openLvs.at("junfu").lv;
  preview.open("FACTIONINFO");
  tap("Image_172/Image_91/Button_1");
  tap(top().search("taofa2")->at("Button"));
  ASSERT_EQ(screen(), "ui/faction/TaoFaList");
  for (scene::Node* row : rowsOf(top().at("panel/bgRef/guilds"))) tap(row->at("bg"));
  tap("panel/Button_1");
  EXPECT_EQ(test::textAt(*top().search("taofa2"), "Text"), "원양 길드");
  EXPECT_EQ(test::textAt(*top().search("taofa1"), "Text"), "남양 길드");
  EXPECT_TRUE(top().search("taofa3")->at("add").visible);
  // Another page and back, or the full screen, show them still.
  tap("Image_172/Image_91/Button_0");
  tap("Image_172/Image_91/Button_1");
  EXPECT_EQ(test::textAt(*top().search("taofa2"), "Text"), "원양 길드");
  EXPECT_FALSE(top().search("taofa2")->at("add").visible);
  EXPECT_EQ(preview.open("ui/junfu/JunFuUI").at<scene::ButtonNode>("panel/taofa1").title, "남양 길드");
}

// The guild list's area shows four rows at a time: more guilds scroll, and the last one, brought into view, takes its
// tick and its slot.
TEST_F(GuildWarScreens, TheGuildListScrollsThroughEveryGuild) {
  preview.sample().portReports.clear();
  for (int n = 1; n <= 6; ++n) preview.sample().portReports[n] = {10, 5, 1, fmt::format("길드 {}", n)};
  preview.open("ui/junfu/JunFuUI");
  tap("panel/taofa_add");
  auto& list = top().at<scene::ScrollNode>("panel/bgRef/guilds");
  const auto guilds = rowsOf(list);
  ASSERT_EQ(guilds.size(), 6U);
  EXPECT_EQ(test::textAt(*guilds.back(), "name"), "길드 6");
  EXPECT_GT(list.range(), 0);
  list.scrollTo(list.range());
  preview.advance(0.1);
  tap(guilds.back()->at("bg"));
  EXPECT_TRUE(guilds.back()->at("gou").visible);
  tap("panel/Button_1");
  ASSERT_EQ(screen(), "ui/junfu/JunFuUI");
  EXPECT_EQ(top().at<scene::ButtonNode>("panel/taofa1").title, "길드 6");
}

// The sorties started and the ports picked stay so when the camp is filled again.
TEST_F(GuildWarScreens, TheCampKeepsItsSortiesAndThePortsPicked) {
  const std::string firstPort = "/ListView_1/(placed)/Layer/";
  test::playApart(
      *this, {
                 {"ui/junfu/JunFuUI", {"panel/Button_go"}, {}, "panel/Button_stop", {}, true},
                 {"ui/junfu/JunFuUI", {"panel/Button_go", "panel/Button_stop"}, {}, "panel/Button_go", {}, true},
                 // Every port starts picked: a tap lets one go, and choosing all picks it again.
                 {"ui/junfu/JunFuUI", {"panel" + firstPort + "bg"}, {}, "panel" + firstPort + "selected", {}, false},
                 // The reset picks every port again.
                 {"ui/junfu/JunFuUI",
                  {"panel" + firstPort + "bg", "panel/Button_default"},
                  {},
                  "panel" + firstPort + "selected",
                  {},
                  true},
                 {"ui/faction/JunFu",
                  {"Panel" + firstPort + "bg", "Panel/button_all"},
                  {},
                  "Panel" + firstPort + "selected",
                  {},
                  true},
             });
}

TEST_F(GuildWarScreens, TheArrowsScrollARowOfPortsByAPort) {
  auto& ports = preview.open("ui/faction/JunFu").at<scene::ListNode>("Panel/ListView_1");
  tap("Panel/Image_arrow_left1");
  EXPECT_EQ(ports.offset(), 0);
  tap("Panel/Image_arrow_right1");
  EXPECT_EQ(ports.offset(), 131);
  // The row holds every small port, and stops at its last.
  const auto small = std::ranges::count_if(
      test::shipped(data::Config_City), [](const data::City& port) { return port.cityType == data::PortClass::Small; });
  for (int n = 0; n < small; ++n) tap("Panel/Image_arrow_right1");
  EXPECT_EQ(ports.offset(), ports.range());
  EXPECT_GT(ports.range(), 131);
}

// A coming battle's row and popup name the great sea battle over the port attacked, say it is today and hold what the
// port brings once held, by its class: the guild fund's picture, an hour's silver and an hour's merit, as an edit of
// the income table moves them. A port of no income row leaves the slots empty.
TEST(ComingPortBattle, NamesItsBattleAndWhatThePortBrings) {
  data::Tables tables{test::dataFolder()};
  data::startUp(tables);
  tables.load(data::Config_CityReward);
  data::PortIncome& small = tables.edit(data::Config_CityReward).at(1);
  small.silver = 7777;
  small.exploit = 33;
  test::Player player{tables};
  player.preview.sample().guild.joined = true;
  const Sample::Guild& guild = player.preview.sample().guild;
  ASSERT_EQ(tables.load(data::Config_City).at(guild.portAtWar).cityType, data::PortClass::Small);
  const std::string title = tables.load(data::Config_City).at(guild.portAtWar).name + " " +
                            tables.load(data::Config_GameData).newBie.openLvs.at("factionWar").name;
  for (const std::string at : {"", "panel/"}) {
    SCOPED_TRACE(at);
    scene::Node& row = player.preview.open(at.empty() ? "ui/faction/CityBattleNode" : "CITYBATTLENODE1");
    EXPECT_EQ(test::textAt(row, at + "title"), title);
    EXPECT_EQ(test::textAt(row, at + "today"), "오늘");
    EXPECT_EQ(row.at<scene::ImageNode>(at + "icon").texture.name, "common_zijin.png");
    EXPECT_EQ(test::textAt(row, at + "item1/itemNum"), "7777");
    EXPECT_EQ(test::textAt(row, at + "item2/itemNum"), "33");
    EXPECT_EQ(row.at<scene::ImageNode>(at + "item2/icon").texture.name, "common2_jungong.png");
    player.preview.close(row);
  }
  // The special port brings nothing.
  player.preview.sample().guild.portAtWar = 6;
  player.preview.sample().guild.declaredOn = {6};
  ASSERT_EQ(tables.load(data::Config_City).at(6).cityType, data::PortClass::Special);
  scene::Node& row = player.preview.open("ui/faction/CityBattleNode");
  for (const char* slot : {"icon", "item1", "item2"}) EXPECT_FALSE(row.at(slot).visible) << slot;
}

// The overview's row and its popup form tell one fact by one rule: a battle is coming only for a guild that has
// declared its war over the port at war. A player in no guild sees it on neither, at any state: the overview lists
// no row, and the popup keeps only its frame, its title picture and its close button. In the guild, both name the
// same battle alike.
TEST(ComingPortBattle, BothFormsShowTheBattleOnlyWhileOneIsComing) {
  const std::vector<std::string> told = {"title", "groupName", "today", "cityName", "time", "Text_2_Copy_1_Copy"};
  for (const test::State state : test::kStates) {
    for (const bool joined : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, {}", test::nameOf(state), joined ? "in the guild" : "in no guild"));
      test::Player player(state);
      player.preview.sample().guild.joined = joined;
      const bool coming = warDeclared(player.preview.sample());
      if (joined && state != test::State::beginning) {
        EXPECT_TRUE(coming);
      }
      const auto rows = rowsOf(player.preview.open("ui/faction/CityBattleOverviewUI").at("panel/ref"));
      ASSERT_EQ(rows.size(), coming ? 1U : 0U);
      scene::Node& popup = player.preview.open("CITYBATTLENODE1");
      for (const std::string& node : told) {
        EXPECT_EQ(popup.at("panel/" + node).visible, coming) << node;
        if (coming) {
          EXPECT_EQ(test::textAt(popup, "panel/" + node), test::textAt(*rows.front()->search(node), "")) << node;
        }
      }
      for (const char* node : {"panel/factionFlag", "panel/item1", "panel/item2", "panel/icon", "panel/Button_1"}) {
        if (!coming) {
          EXPECT_FALSE(popup.at(node).visible) << node;
        }
      }
      EXPECT_TRUE(popup.at("panel/Button_Close").visible);
    }
  }
}

// The attacking guild's flag stands beside its name on the row and on the popup, as the guild's own screens draw it;
// a guild whose flag is not known leaves the flag hidden.
TEST_F(GuildWarScreens, AComingBattleShowsTheAttackingGuildsFlag) {
  const Sample::Guild::Flag flag = *preview.sample().guild.flag;
  const std::string picture = "common_qizhi_" + std::to_string(flag.colour) + std::to_string(flag.style) + ".png";
  for (const std::string at : {"", "panel/"}) {
    SCOPED_TRACE(at);
    const std::string screen = at.empty() ? "ui/faction/CityBattleNode" : "CITYBATTLENODE1";
    preview.sample().guild.flag = flag;
    scene::Node& row = preview.open(screen);
    auto& shown = row.at<scene::ImageNode>(at + "factionFlag");
    EXPECT_TRUE(shown.visible);
    EXPECT_EQ(shown.texture.name, picture);
    EXPECT_EQ(test::textAt(shown, "flagLetter"), flag.letter);
    preview.close(row);
    preview.sample().guild.flag.reset();
    scene::Node& unflagged = preview.open(screen);
    EXPECT_FALSE(unflagged.at(at + "factionFlag").visible);
    preview.close(unflagged);
  }
  // The hub's row of the war declared is the same row.
  preview.sample().guild.flag = flag;
  const auto placed = rowsOf(preview.open("ui/faction/CityBattleOverviewUI").at("panel/ref"));
  ASSERT_EQ(placed.size(), 1U);
  EXPECT_TRUE(placed.front()->search("factionFlag")->visible);
}

// At the beginning the guild holds no port and is at war over none, and the player holds no fleet of the camp: the
// camp counts none and sends none, the hub has no battle coming, and the fleet page and the declarations are empty.
TEST(GuildWarEdges, AtTheBeginningNoFleetPortOrWarIsHeld) {
  test::Player player(test::State::beginning);
  player.preview.sample().guild.joined = true;
  scene::Node& camp = player.preview.open("ui/faction/JunFu");
  EXPECT_EQ(test::textAt(camp, "Panel/cur_flotila_nums"), "현재 함대 보유량 0");
  EXPECT_FALSE(camp.at<scene::ButtonNode>("Panel/Button_go").enabled);
  player.tap(camp.at("Panel/Button_right"));
  EXPECT_EQ(test::textAt(camp, "Panel/Text_jd"), "함대 1");
  EXPECT_TRUE(rowsOf(player.preview.open("ui/faction/CityBattleOverviewUI").at("panel/ref")).empty());
  scene::Node& fleets = player.preview.open("ui/faction/GroupInfoUI");
  for (const char* column : {"panel/ref1/fleets", "panel/ref2/fleets", "panel/ref3/fleets"}) {
    EXPECT_TRUE(rowsOf(fleets.at(column)).empty()) << column;
  }
  scene::Node& declarations = player.preview.open("ui/palace/CountryWarInfo");
  EXPECT_FALSE(declarations.at("panel/c1/zhandouzhong").visible);
  EXPECT_EQ(test::textAt(player.preview.open("ui/palace/NewPalaceUI"), "panel/Image_lingdi_bg/ManorNum"), "0");
  scene::Node& declaration = player.preview.open("ui/faction/DeclareWarUI");
  EXPECT_EQ(test::textAt(declaration, "panel/cityName"), "");
  EXPECT_FALSE(declaration.at("panel/cityType").visible);
}

// The war's battle, its field and the player's fleets are the sample guild's, alike on every screen that shows them.
TEST_F(GuildWarScreens, TheWarsBattleAndFleetsAreTheSameOnEveryScreen) {
  // The player has reached the great sea battle, which the station button opens.
  preview.sample().player.level = test::shipped(data::Config_GameData).newBie.openLvs.at("factionWar").lv;
  const Sample::Guild& guild = preview.sample().guild;
  const std::string port = test::shipped(data::Config_City).at(guild.portAtWar).name;
  test::play(
      *this,
      {
          // The coming battle is the guild's attack on the port whose battle its station button opens.
          {"ui/faction/CityBattleNode", {}, {}, "cityName", port},
          {"ui/faction/CityBattleNode", {}, {}, "groupName", guild.name},
          {"CITYBATTLENODE1", {}, {}, "panel/cityName", port},
          {"CITYBATTLENODE1", {}, {}, "panel/groupName", guild.name},
          {"CITYBATTLENODE1", {"panel/Button_1"}, "ui/faction/CityWarSetupUI", "cityWarTopInfoNode/cityName", port},
          {"CITYWARSETUPUI", {}, {}, "cityWarTopInfoNode/attackerNum", std::to_string(guild.attackingFleets)},
          {"CITYWARSETUPUI", {}, {}, "cityWarTopInfoNode/defenderNum", std::to_string(guild.defendingFleets)},
          {"CITYWARSETUPUI",
           {"btn_info"},
           "ui/faction/GroupsInBattleFieldUI",
           "panel/num1",
           std::to_string(guild.attackingFleets)},
          // The ranking counts the kills that the kill rewards page counts.
          {"SHADIBANG", {}, {}, "panel/kill", std::to_string(guild.killsToday)},
      });
  EXPECT_EQ(rowsOf(preview.open("ui/faction/CityBattleOverviewUI").at("panel/ref")).size(), 1U);
  scene::Node& field = preview.open("GROUPSINBATTLEFIELDUI");
  EXPECT_EQ(rowsOf(field.at("panel/tab1")).size(), 7U);
  EXPECT_EQ(rowsOf(field.at("panel/tab2")).size(), 5U);
  EXPECT_EQ(rowsOf(preview.open("ADJUSTARMYUI").at("panel/bgRef")).size(), 5U);
  // Two of the five fleets attack, one defends and two wait.
  scene::Node& fleets = preview.open("ui/faction/GroupInfoUI");
  EXPECT_EQ(rowsOf(fleets.at("panel/ref1/fleets")).size(), 2U);
  EXPECT_EQ(rowsOf(fleets.at("panel/ref2/fleets")).size(), 1U);
  EXPECT_EQ(rowsOf(fleets.at("panel/ref3/fleets")).size(), 2U);
  EXPECT_FALSE(fleets.at("panel/ref1/downArrow").visible);
  // A cell is no control: a tap on it opens nothing.
  tap(*rowsOf(fleets.at("panel/ref1/fleets")).front()->search("bg"));
  EXPECT_EQ(screen(), "ui/faction/GroupInfoUI");
  // The hub wears the word of the main menu's button that opens it.
  EXPECT_EQ(preview.open("FACTIONINFO").at<scene::ImageNode>("node_top/bg_top/Image_name_bg/Image_name").texture.name,
            "artText2_zhengzhan01.png");
}

// The own fleet's card names the sample guild and lines up the captains held, whose power it sums, in their order and
// as many as its six places hold, at every state; the places beyond them stay empty.
TEST(GuildWarCards, TheOwnFleetsCardLinesUpTheCaptainsHeld) {
  for (const test::State state : test::kStates) {
    SCOPED_TRACE(test::nameOf(state));
    test::Player player(state);
    Sample& sample = player.preview.sample();
    sample.guild.campFleets = std::max(sample.guild.campFleets, 1);
    sample.guild.campFleetsAttacking = std::max(sample.guild.campFleetsAttacking, 1);
    std::vector<int> held{sample.captain.id};
    for (const Sample::HeldCaptain& other : sample.otherCaptains) held.push_back(other.id);
    scene::Node& card = player.preview.open("ENEMYINFOVSUI").at("panel/ProjectNode_1");
    EXPECT_EQ(test::textAt(card, "faction"), sample.guild.name);
    const auto& heroes = test::shipped(data::Config_Hero);
    for (std::size_t place = 0; place < 6; ++place) {
      scene::Node& head = card.at("heroInfos/hero" + std::to_string(place + 1));
      EXPECT_EQ(head.visible, place < held.size()) << place;
      if (place < held.size()) {
        EXPECT_EQ(test::textAt(head, "Text_Name"), heroes.at(held[place]).name) << place;
      }
    }
  }
}

// Each fleet's cell shows the captain who leads it, counted down the columns as the cross-server fleets are: his head,
// the frame of his quality and his ship type's icon, and the badge of the port that the fleet is bound for. The two
// waiting fleets have no captain left to lead them, and are bound for no port.
TEST_F(GuildWarScreens, EachFleetCellShowsTheCaptainWhoLeadsIt) {
  const Sample& sample = preview.sample();
  const auto& heroes = test::shipped(data::Config_Hero);
  const auto& paths = test::shipped(data::Config_UIPath);
  const auto& grades = test::shipped(data::Config_HeroQuality);
  const std::vector<const Sample::Captain*> leaders = {&sample.captain, &sample.otherCaptains.at(0),
                                                       &sample.otherCaptains.at(1)};
  scene::Node& page = preview.open("ui/faction/GroupInfoUI");
  std::vector<scene::Node*> cells;
  for (const char* column : {"panel/ref1", "panel/ref2", "panel/ref3"}) {
    for (scene::Node* cell : rowsOf(page.at(column).at("fleets"))) cells.push_back(cell);
  }
  ASSERT_EQ(cells.size(), 5U);
  const auto picture = [](scene::Node& cell, std::string_view name) {
    return cell.search(name)->as<scene::ImageNode>()->texture.name;
  };
  for (std::size_t fleet = 0; fleet < leaders.size(); ++fleet) {
    SCOPED_TRACE(fleet);
    const data::Hero& captain = heroes.at(leaders[fleet]->id);
    EXPECT_EQ(picture(*cells[fleet], "head"), data::numberedFrame(paths.headIcon.path, captain.id));
    EXPECT_EQ(picture(*cells[fleet], "qualityBg"),
              fmt::format("common_qm{}.png", grades.at(leaders[fleet]->rank).quality));
    EXPECT_EQ(picture(*cells[fleet], "img_chuan"), paths.job.at(static_cast<std::size_t>(captain.job - 1)));
    EXPECT_TRUE(cells[fleet]->search("img_city")->visible);
  }
  const data::City& atWar = test::shipped(data::Config_City).at(sample.guild.portAtWar);
  EXPECT_EQ(picture(*cells[0], "img_city"), fmt::format("worldMapMini_city{}.png", static_cast<int>(atWar.cityType)));
  for (std::size_t fleet = 3; fleet < 5; ++fleet) {
    for (const char* part : {"head", "qualityBg", "img_chuan", "img_city"}) {
      EXPECT_FALSE(cells[fleet]->search(part)->visible) << fleet << " " << part;
    }
  }
  // The cross-server fleets are led by the same captains in the same turn.
  EXPECT_EQ(preview.open("KUAFUTEAMS").at<scene::ImageNode>("panel/contentBg1/(placed)/Node/Image_1/head").texture.name,
            picture(*cells[0], "head"));
}

// A column that holds more fleets than it shows scrolls through them all, its arrows showing where cells lie beyond
// its edges; the waiting column holds as many as the attacking one.
TEST_F(GuildWarScreens, AFleetColumnScrollsThroughAllItsFleets) {
  for (const auto& [column, attacking, defending] :
       {std::tuple{"panel/ref1", 14, 0}, std::tuple{"panel/ref2", 0, 14}, std::tuple{"panel/ref3", 0, 0}}) {
    SCOPED_TRACE(column);
    preview.sample().guild.campFleets = 14;
    preview.sample().guild.campFleetsAttacking = attacking;
    preview.sample().guild.campFleetsDefending = defending;
    scene::Node& page = preview.open("ui/faction/GroupInfoUI");
    auto& list = page.at<scene::ScrollNode>(std::string(column) + "/fleets");
    const auto cells = rowsOf(list);
    ASSERT_EQ(cells.size(), 14U);
    EXPECT_FALSE(page.at(std::string(column) + "/upArrow").visible);
    EXPECT_TRUE(page.at(std::string(column) + "/downArrow").visible);
    list.scrollTo(list.range());
    preview.advance(0.1);
    EXPECT_TRUE(page.at(std::string(column) + "/upArrow").visible);
    EXPECT_FALSE(page.at(std::string(column) + "/downArrow").visible);
  }
}

// The own fleet's card in the versus popup notes what the player's first fleet does, by the column of the fleet page
// that holds it.
TEST_F(GuildWarScreens, TheOwnFleetsCardNotesWhatTheFleetDoes) {
  Sample::Guild& guild = preview.sample().guild;
  for (const auto& [attacking, defending, note] :
       {std::tuple{1, 0, "공격 중인 함대"}, std::tuple{0, 1, "방어 중인 함대"}, std::tuple{0, 0, "대기 중인 함대"}}) {
    SCOPED_TRACE(note);
    guild.campFleetsAttacking = attacking;
    guild.campFleetsDefending = defending;
    EXPECT_FALSE(rowsOf(preview.open("ui/faction/GroupInfoUI")
                            .at(attacking   ? "panel/ref1/fleets"
                                : defending ? "panel/ref2/fleets"
                                            : "panel/ref3/fleets"))
                     .empty());
    EXPECT_EQ(test::textAt(preview.open("ENEMYINFOVSUI"), "panel/ProjectNode_1/tip"), note);
  }
}

// The camp's two rows name the small and the medium ports of the port table, from its first.
TEST_F(GuildWarScreens, TheCampsPortRowsNameThePortsOfTheirClass) {
  const auto& ports = test::shipped(data::Config_City);
  const auto first = [&ports](data::PortClass kind) {
    return std::ranges::find_if(ports, [kind](const data::City& port) { return port.cityType == kind; })->name;
  };
  for (const char* camp : {"ui/faction/JunFu", "ui/junfu/JunFuUI"}) {
    scene::Node& root = preview.open(camp);
    scene::Node& body = root.find("Panel") ? root.at("Panel") : root.at("panel");
    EXPECT_EQ(body.at("ListView_1").search("name")->as<scene::TextNode>()->text, first(data::PortClass::Small)) << camp;
    EXPECT_EQ(body.at("ListView_2").search("name")->as<scene::TextNode>()->text, first(data::PortClass::Medium))
        << camp;
  }
}

// A seize is offered while the player holds its price in guild material, and spends it; ten cost ten times one.
TEST_F(GuildWarScreens, ASeizeIsPaidInGuildMaterial) {
  const auto& faction = test::shipped(data::Config_GameData).faction;
  auto& held = preview.sample().items[faction.materialId];
  held = 0;
  scene::Node& page = preview.open("ui/faction/FactionTreasure");
  tap(page.at("panel/submit"));
  EXPECT_EQ(screen(), "ui/faction/FactionTreasure");
  // The boxes themselves take no tap: their contents show when one is seized.
  scene::Node& hub = preview.open("FACTIONINFO");
  tap(hub.at("Image_172/Image_91/Button_2"));
  for (int grade = 1; grade <= 5; ++grade) {
    tap(*hub.search("q" + std::to_string(grade)));
    EXPECT_EQ(screen(), "ui/faction/FactionInfo") << grade;
  }
  // The help is titled with the page's headline, set small enough to stand inside the window.
  tap(*hub.search("Button_25"));
  ASSERT_EQ(screen(), "ui/common/ShowInfo");
  const auto& title = top().at<scene::TextNode>("bg/Text_1");
  EXPECT_EQ(title.text, test::textAt(*hub.search("Text_Title"), ""));
  EXPECT_LE(canvas.textSize(title).width, top().at("bg").size->width - 40);
  EXPECT_FALSE(top().at("bg/Image_1").visible);
  EXPECT_LE(canvas.textSize(top().at<scene::TextNode>("bg/(placed)/Node/Text_1")).width,
            top().at("bg/(placed)/Node/Image_1").size->width - 40);
  preview.close(top());
  preview.close(hub);
  EXPECT_FALSE(page.at<scene::ButtonNode>("panel/button_auto").enabled);
  held = faction.treasureCost * 10;
  scene::Node& again = preview.open("ui/faction/FactionTreasure");
  ASSERT_TRUE(again.at<scene::ButtonNode>("panel/button_auto").enabled);
  tap(again.at("panel/button_auto"));
  EXPECT_EQ(screen(), "ui/faction/FactionTreasureShow");
  EXPECT_EQ(held, 0);
  EXPECT_FALSE(again.at<scene::ButtonNode>("panel/submit").enabled);
}

// Under each box stands how many of its grade the guild's ports make, a port making a box of its class. A seize takes
// the best box and wins its port's treasure; ten seizes take the basic box, the lowest made, ten times.
TEST_F(GuildWarScreens, TheBoxesAreThoseOfTheHeldPortsAndASeizeWinsItsPortsTreasure) {
  const auto& cities = test::shipped(data::Config_City);
  preview.sample().guild.ports = {1, 4};  // a large port and a medium one
  ASSERT_EQ(cities.at(1).cityType, data::PortClass::Large);
  ASSERT_EQ(cities.at(4).cityType, data::PortClass::Medium);
  const auto& faction = test::shipped(data::Config_GameData).faction;
  preview.sample().items[faction.materialId] = faction.treasureCost * 11;
  scene::Node& page = preview.open("ui/faction/FactionTreasure");
  for (const auto& [grade, made] : {std::pair{1, "0"}, {2, "1"}, {3, "1"}, {4, "0"}, {5, "0"}}) {
    EXPECT_EQ(test::textAt(page, "panel/t" + std::to_string(grade)), made) << grade;
  }
  const std::vector<data::Reward>& large = *cities.at(1).treasure;
  ASSERT_EQ(large.size(), 3U);
  const std::int64_t silver = preview.sample().player.silver;
  tap(page.at("panel/submit"));
  ASSERT_EQ(screen(), "ui/faction/FactionTreasureShow");
  EXPECT_EQ(preview.sample().player.silver, silver + large[0].count);
  EXPECT_EQ(test::textAt(top(), "panel/icon2/itemNum"), std::to_string(large[1].count));
  EXPECT_FALSE(top().at("panel/icon4").visible);
  preview.close(top());
  tap(page.at("panel/button_auto"));
  ASSERT_EQ(screen(), "ui/faction/FactionTreasureShow");
  EXPECT_EQ(test::textAt(top(), "panel/icon2/itemNum"), std::to_string((*cities.at(4).treasure)[1].count * 10));
  // With no port held no box is made, and neither seize is offered.
  preview.close(top());
  preview.sample().items[faction.materialId] = faction.treasureCost * 10;
  preview.sample().guild.ports.clear();
  scene::Node& bare = preview.open("ui/faction/FactionTreasure");
  EXPECT_EQ(test::textAt(bare, "panel/t3"), "0");
  EXPECT_FALSE(bare.at<scene::ButtonNode>("panel/submit").enabled);
  EXPECT_FALSE(bare.at<scene::ButtonNode>("panel/button_auto").enabled);
}

}  // namespace
}  // namespace keel::app
