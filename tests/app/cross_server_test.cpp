#include <fstream>
#include <sstream>

#include "app/wiring/shared.h"
#include "data/config/game_data.h"
#include "data/config/image_paths.h"
#include "data/startup.h"
#include "data/world/cross_server.h"
#include "data/world/port_war_rewards.h"
#include "platform/scene/scrolling.h"
#include "platform/scene/widgets.h"
#include "support/player.h"

namespace keel::app {
namespace {

using CrossServerWars = test::Playing;

// The preview's player fights for camp C in the expedition and is the spy, whose holy city is Athens, in the role
// battle.
TEST_F(CrossServerWars, TheButtonsLeadToTheirScreensAndTheScreensShowTheCampsAndCitiesOfTheTables) {
  test::play(
      *this,
      {
          {"KUAFUUI", {"Node_Left/Button_1"}, "ui/kuafuzhan/KuaFuRank"},
          {"KUAFUUI", {"Node_Left/Button_2"}, "ui/kuafuzhan/KuaFuTeams"},
          // The map button leaves the expedition for the main screen: below the level at which its switch turns to
          // the world map, the sample's, on the harbour.
          {"KUAFUUI", {"Button_97"}, "ui/worldMapUI/WorldMapUI", "harbour", {}, true},
          {"KUAFUUI", {"Button_97"}, "ui/worldMapUI/WorldMapUI", "map", {}, false},
          // The shop opens with the expedition's shop, above the sample's level.
          {"KUAFUUI", {"Node_Left/Button_4"}, "ui/common/FloatMessage", "TxtMsg", "원정 상점 Lv35 오픈"},
          {"KUAFUUI", {"ProjectNode_27/Button_1"}, "ui/kuafuzhan/KuaFuShiQi", "Text_Name1", "탐"},
          {"KUAFUUI", {"ProjectNode_27/Button_1"}, "ui/kuafuzhan/KuaFuShiQi", "Text_Name3", "상"},
          {"KUAFUUI", {}, "", "ProjectNode_27/Text_Info", "800"},
          {"KUAFUSHIQI", {}, "", "Text_C3", "800/1000"},
          // The status text takes no touch; the end notice waits for the expedition to end, which is the server's.
          {"KUAFUUI", {"Text_38"}, "", "Image_Mask", {}, false},
          // The status names the camp that the player fights for, camp C, as the constants name it.
          {"KUAFUUI", {}, "", "Text_38", "상"},
          {"KUAFURANK", {}, "", "Text_Info", "소속한 서버가 상나라로 분배되었습니다"},
          // The gold gained is what the shop holds; the ranking and the opening notice count down to one opening.
          {"KUAFUUI", {}, "", "Text_7_Copy_Copy", "1200"},
          {"KUAFURANK", {}, "", "Text_Time", "01:00:00후 이벤트 시작"},
          // The countdown takes no tap: when the notice shows is the server's.
          {"KUAFURANK", {"Text_Time"}, "ui/kuafuzhan/KuaFuRank"},
          {"KUAFUTIPS", {}, "", "panel/Image_1/time", "01:00:00 후 오픈"},
          {"KUAFUTIPS", {}, "", "panel/Image_5/Image_6", {}, false},
          {"KUAFURANK",
           {"Button_B1"},
           "ui/kuafuzhan/KuaFuInfo",
           "Text_Info",
           "탐 진영으로 분배한 서버는 다음과 같습니다"},
          {"KUAFURANK",
           {"Button_B2"},
           "ui/kuafuzhan/KuaFuInfo",
           "Text_Info",
           "군군 진영으로 분배한 서버는 다음과 같습니다"},
          {"KUAFURANK",
           {"Button_B3"},
           "ui/kuafuzhan/KuaFuInfo",
           "Text_Info",
           "상 진영으로 분배한 서버는 다음과 같습니다"},
          // Each place pays three triples, so its fourth slot stands empty.
          {"KUAFURANK", {}, "", "ProjectNode_2/node3", {}, true},
          {"KUAFURANK", {}, "", "ProjectNode_2/node4", {}, false},
          // From the left: the bread, the silver, the gold, in the order of the reward.
          {"KUAFURANK", {}, "", "ProjectNode_1/node3/itemNum", "1000000"},
          {"KUAFURANK", {}, "", "ProjectNode_1/node2/itemNum", "1000"},
          // The fleets are numbered down the attack, the defence and the waiting column.
          {"KUAFUTEAMS", {}, "", "panel/contentBg1/(placed)/Node/Image_1/name", "1"},
          {"KUAFUTEAMS", {}, "", "panel/contentBg2/(placed)/Node/Image_1/name", "2"},
          {"KUAFUTEAMS", {}, "", "panel/contentBg3/(placed)/Node/name", "3"},
          // An attacking fleet sails for the centre city, the royal city; the defending one holds the first of the
          // ring, the first port.
          {"KUAFUTEAMS", {}, "", "panel/contentBg1/(placed)/Node/Image_1/cityName", "왕관항"},
          {"KUAFUTEAMS", {}, "", "panel/contentBg2/(placed)/Node/Image_1/cityName", "리스본"},
          // The HUD's held port is the one that the defending fleet holds.
          {"KUAFUUI", {}, "", "Text_7_Copy", "리스본"},
          // Beside each bar, the camp's place by morale: 600, 450 and 800.
          {"KUAFUUI", {"ProjectNode_27/Button_1"}, "ui/kuafuzhan/KuaFuShiQi", "Text_B1", "2위"},
          {"KUAFUSHIQI", {}, "", "Text_B2", "3위"},
          {"KUAFUSHIQI", {}, "", "Text_B3", "1위"},
          // The expedition's cities are the world map's ports: the royal city at the centre, the others in turn.
          {"KUAFUMAP", {}, "", "sea/chart/Image_23/(placed)/Node/Text_Name", "왕관항"},
          {"KUAFUMAP", {}, "", "sea/chart/Image_2/(placed)/Node/Text_Name", "낭트"},
          {"SANGUOSHAMAIN", {}, "", "panel/des", "국왕, 기사, 찬탈자의 성지 소멸"},
          {"SANGUOSHAMAIN", {}, "", "panel/Text_106", "아"},
          {"SANGUOSHAMAIN", {}, "", "panel/Text_C4", "(마르세유)"},
          {"SANGUOSHAMAIN", {}, "", "panel/node3/Text_Name", "튀니지"},
          {"SANGUOSHAMAIN", {}, "", "panel/node3/Text_Name1", "돌"},
          {"SANGUOSHAMAIN", {"panel/Button_Aim"}, "ui/kuafuzhan/SanGuoInfo", "panel/Text_233", "아"},
          {"SANGUOSHAMAIN",
           {"panel/Button_Aim"},
           "ui/kuafuzhan/SanGuoInfo",
           "panel/ImageBg3/mbd/target",
           "이벤트 종료 시 간첩 성지 함락되었습니다."},
          // Each outcome pays what the camp ranking's place of its number pays: the bread, the silver and the gold
          // of the first place for a complete victory, the third place's for a defeat.
          {"SANGUOINFO", {}, "", "panel/ImageBg1/node11/itemNum", "1000000"},
          {"SANGUOINFO", {}, "", "panel/ImageBg1/node13/itemNum", "1000"},
          {"SANGUOINFO", {}, "", "panel/ImageBg3/node32/itemNum", "300000"},
          {"SANGUOINFO", {}, "", "panel/ImageBg3/node33/itemNum", "300"},
          {"SANGUOSHAMAIN", {"panel/Button_Rank"}, "ui/kuafuzhan/SanGuoRank"},
          {"SANGUOSHAMAIN", {"panel/Button_Status"}, "ui/kuafuzhan/SanGuoZhanKuang", "node5/Text_Name", "아테네"},
          {"SANGUOSHAMAIN", {"panel/Button_Status"}, "ui/kuafuzhan/SanGuoZhanKuang", "node1/Text_Name1", "열"},
      });
  // Closed with its tick, the opening notice is put off for today, and says so when it opens again.
  preview.open("KUAFUTIPS");
  tap("panel/Image_5");
  tap("panel/Button_Close");
  EXPECT_TRUE(preview.sample().crossServer.openingNoticeOffToday);
  EXPECT_TRUE(preview.open("KUAFUTIPS").at("panel/Image_5/Image_6").visible);
  EXPECT_EQ(preview.open("KUAFUSHIQI").at<scene::ProgressBarNode>("LoadingBar_2").percent, 45);
  EXPECT_EQ(preview.open("KUAFUUI").at<scene::ImageNode>("Image_Flag").texture.name, "kuafuzhan_3wu.png");
  // No sample field says which camp holds a city, so no city bears a flag.
  scene::Node& map = preview.open("KUAFUMAP");
  for (const char* city : {"sea/chart/Image_1", "sea/chart/Image_23"}) {
    EXPECT_FALSE(map.at(std::string(city) + "/(placed)/Node/Image_Flag").visible) << city;
  }
  // Each fleet bears the head of the captain who leads it, the captains held in the list's order.
  scene::Node& fleets = preview.open("KUAFUTEAMS");
  EXPECT_EQ(fleets.at<scene::ImageNode>("panel/contentBg1/(placed)/Node/Image_1/head").texture.name,
            "heroHead2_1001.png");
  EXPECT_EQ(fleets.at<scene::ImageNode>("panel/contentBg3/(placed)/Node/head").texture.name, "heroHead2_1005.png");
  // Each city is drawn as the port of its class: the royal city the special port, Lisbon a large one.
  EXPECT_EQ(fleets.at<scene::ImageNode>("panel/contentBg1/(placed)/Node/Image_1/city").texture.name, "worldMap_41.png");
  EXPECT_EQ(fleets.at<scene::ImageNode>("panel/contentBg2/(placed)/Node/Image_1/city").texture.name, "worldMap_31.png");
}

// Coming to the expedition's HUD before it opens, the player is greeted by the opening notice; closed with its box
// ticked, it greets no more that day, and closed without, it greets again the next time. Once the expedition is open
// it greets nobody.
// Each road to the kill ranking opens its own: the expedition's map the expedition's kills and reward bands, the port
// assault page the port battles'. Both write the player's own place as the page that opens it does.
TEST_F(CrossServerWars, TheHudsKillRankingIsTheExpeditionsOwn) {
  const auto firstChest = [&](scene::Node& popup) {
    tap(rowsOf(popup.at("panel/ref")).front()->at("box"));
    return test::textAt(popup, "panel/baoxiang/icon1/itemNum");
  };
  preview.open("KUAFUUI");
  preview.sample().crossServer.openingNoticeOffToday = true;
  preview.follow();
  while (screen() != "ui/kuafuzhan/KuaFuUI") preview.close(top());
  tap("Button_Shadi");
  ASSERT_EQ(screen(), "ui/faction/Shadibang");
  scene::Node& cross = top();
  EXPECT_EQ(test::textAt(cross, "panel/kill"), std::to_string(preview.sample().crossServer.kills));
  const data::RankBandReward& firstBand = *test::shipped(data::Config_CsKillRankingReward).begin();
  ASSERT_EQ(firstBand.rankMin, 1);
  EXPECT_EQ(firstChest(cross), std::to_string((*firstBand.reward)[0].count));
  // Filled again, it stays the expedition's.
  preview.follow();
  EXPECT_EQ(test::textAt(*preview.findOpen("ui/faction/Shadibang"), "panel/kill"),
            std::to_string(preview.sample().crossServer.kills));

  scene::Node& page = preview.open("ui/faction/Dashasifang");
  tap(page.at("panel/killBtn"));
  scene::Node& port = top();
  EXPECT_EQ(test::textAt(port, "panel/kill"), std::to_string(preview.sample().guild.killsToday));
  EXPECT_EQ(firstChest(port), std::to_string((*test::shipped(data::Config_CityRankReward).begin()->acqItem)[0].count));
  EXPECT_EQ(test::textAt(port, "panel/rank"), test::textAt(page, "panel/rank"));
  EXPECT_EQ(test::textAt(port, "panel/rank"), data::ownKillRankText(std::nullopt));
  EXPECT_EQ(data::ownKillRankText(7), "7");
}

// The situation is titled with the words of the main screen's button that opens it, and its backdrop is the main
// screen's sea, shrunk by the slot's scale to lie behind the cities within the background.
TEST_F(CrossServerWars, TheSituationWearsItsButtonsWordsOverTheMainScreensSea) {
  scene::Node& main = preview.open("SANGUOSHAMAIN");
  tap("panel/Button_Status");
  ASSERT_EQ(screen(), "ui/kuafuzhan/SanGuoZhanKuang");
  scene::Node& situation = top();
  EXPECT_EQ(situation.at<scene::ImageNode>("Image_66/Image_67").texture,
            main.at<scene::ImageNode>("panel/Button_Status/Image_37").texture);
  auto& backdrop = situation.at<scene::ImageNode>("Image_4");
  EXPECT_EQ(backdrop.texture, main.at<scene::ImageNode>("panel").texture);
  EXPECT_NEAR(backdrop.extent(canvas).width * backdrop.scale.x, 982, 1);
  EXPECT_NEAR(backdrop.extent(canvas).height * backdrop.scale.y, 575, 1);
  const auto middle = [&](const scene::Node& node) {
    return node.toWorld(canvas)(scene::Rect::of(node.extent(canvas))).centre();
  };
  EXPECT_NEAR(middle(backdrop).x, middle(situation).x, 1);
  EXPECT_NEAR(middle(backdrop).y, middle(situation).y, 1);
}

// Each place of the role battle's point ranking pays what the cross-server kill ranking's band of that place pays,
// part by part from the left, and a slot past the band's parts stays hidden: a row's three, the own line's four. The
// row of the player's own place is lit, and only it.
TEST_F(CrossServerWars, ThePointRankingPaysEachPlaceByItsKillBandAndLightsTheOwnRow) {
  const auto& bands = test::shipped(data::Config_CsKillRankingReward);
  const auto paid = [](scene::Node& line, std::initializer_list<std::string> anchors) {
    std::vector<std::string> counts;
    for (const std::string& anchor : anchors) {
      scene::Node& slot = line.at(anchor);
      if (slot.visible) counts.push_back(test::textAt(heldSlot(slot), "itemNum"));
    }
    return counts;
  };
  const auto band = [&](int place) {
    std::vector<std::string> counts;
    for (const data::Reward& part : *data::crossKillBand(bands, place)->reward)
      counts.push_back(std::to_string(part.count));
    return counts;
  };
  const auto lit = [](scene::Node& ranking) {
    std::vector<bool> rows;
    for (scene::Node* row : rowsOf(ranking.at("panel/bgcontent"))) rows.push_back(row->at("select").visible);
    return rows;
  };
  scene::Node& ranking = preview.open("SANGUORANK");
  for (int place = 1; place <= 3; ++place) {
    EXPECT_EQ(paid(*rowsOf(ranking.at("panel/bgcontent"))[place - 1], {"node1", "node2", "node3"}), band(place))
        << place;
  }
  // The sample's hundredth place is in the band of 31 to 100, which pays two parts.
  EXPECT_EQ(test::textAt(ranking, "panel/rank"), "100");
  EXPECT_EQ(paid(ranking, {"panel/node1", "panel/node2", "panel/node3", "panel/node4"}), band(100));
  EXPECT_EQ(band(100).size(), 2U);
  EXPECT_EQ(lit(ranking), (std::vector<bool>{false, false, false}));

  preview.sample().crossServer.pointRank = 2;
  preview.follow();
  scene::Node& again = *preview.findOpen("ui/kuafuzhan/SanGuoRank");
  EXPECT_EQ(lit(again), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(paid(again, {"panel/node1", "panel/node2", "panel/node3", "panel/node4"}), band(2));
  // A row by itself is the first place, with its pay.
  scene::Node& alone = preview.open("ui/kuafuzhan/SanGuoRankNode");
  EXPECT_EQ(paid(alone, {"node1", "node2", "node3"}), band(1));
}

TEST_F(CrossServerWars, TheOpeningNoticeGreetsUntilClosedWithItsTick) {
  const auto comeToTheHud = [&] {
    while (!preview.openLayouts().empty()) preview.close(top());
    preview.open("KUAFUUI");
    preview.advance(0.1);
    return screen();
  };
  EXPECT_EQ(comeToTheHud(), "ui/kuafuzhan/KuaFuTips");
  EXPECT_EQ(test::textAt(top(), "panel/Image_1/time"), "01:00:00 후 오픈");
  tap("panel/Button_Close");
  EXPECT_EQ(screen(), "ui/kuafuzhan/KuaFuUI");
  // Filled again after an action, the HUD does not greet a second time.
  preview.advance(1);
  EXPECT_EQ(screen(), "ui/kuafuzhan/KuaFuUI");
  EXPECT_EQ(comeToTheHud(), "ui/kuafuzhan/KuaFuTips");
  tap("panel/Image_5");
  tap("panel/Button_Close");
  EXPECT_EQ(comeToTheHud(), "ui/kuafuzhan/KuaFuUI");

  preview.sample().crossServer.openingNoticeOffToday = false;
  preview.sample().crossServer.secondsToOpening = 0;
  EXPECT_EQ(comeToTheHud(), "ui/kuafuzhan/KuaFuUI");
}

// With no fleet to defend one, the player holds no city of the expedition, and the HUD says so; camps of equal morale
// share their place.
// From the level at which the main screen's switch turns to the world map, the HUD's map button leaves for the map,
// and the map stays on show when the main screen is filled again.
TEST(Expedition, TheMapButtonLeavesForTheWorldMap) {
  test::Player player(test::State::end);
  ASSERT_GE(player.preview.sample().player.level,
            test::shipped(data::Config_GameData).newBie.openLvs.at("buttonChange").lv);
  player.preview.open("KUAFUUI");
  player.tap("Button_97");
  ASSERT_THAT(player.preview.openLayouts(), testing::ElementsAre("ui/worldMapUI/WorldMapUI"));
  player.preview.follow();
  EXPECT_TRUE(player.top().at("map").visible);
  EXPECT_FALSE(player.top().at("harbour").visible);
}

TEST(Expedition, TheHeldPortAndTheMoralePlacesAtTheEdges) {
  test::Player beginning(test::State::beginning);
  EXPECT_EQ(test::textAt(beginning.preview.open("KUAFUUI"), "Text_7_Copy"), "없음");
  EXPECT_EQ(data::moralePlace({500, 500, 100}, 0), 1);
  EXPECT_EQ(data::moralePlace({500, 500, 100}, 1), 1);
  EXPECT_EQ(data::moralePlace({500, 500, 100}, 2), 3);
  EXPECT_EQ(data::moralePlace({0, 0, 0}, 2), 1);
  EXPECT_EQ(data::moralePlace({0, 0, 0}, 3), std::nullopt);
  beginning.preview.sample().crossServer.morale = {0, 700, 700};
  scene::Node& popup = beginning.preview.open("KUAFUSHIQI");
  EXPECT_EQ(test::textAt(popup, "Text_B1"), "3위");
  EXPECT_EQ(test::textAt(popup, "Text_B3"), "1위");
}

// Each holy city wears the label of the role that holds it, on the main screen and the situation alike, and the
// player's own box and goal rewards the label of the player's role.
TEST_F(CrossServerWars, EachHolyCityWearsTheLabelOfTheRoleThatHoldsIt) {
  const auto label = [](scene::Node& screen, const std::string& path) {
    return screen.at<scene::ImageNode>(path).texture.name;
  };
  scene::Node& main = preview.open("SANGUOSHAMAIN");
  EXPECT_EQ(label(main, "panel/node1/Image_ID"), "artText_kfzgw.png");
  EXPECT_EQ(label(main, "panel/node2/Image_ID"), "artText_kfzqs.png");
  EXPECT_EQ(label(main, "panel/node3/Image_ID"), "artText_kfzctz.png");
  EXPECT_EQ(label(main, "panel/node4/Image_ID"), "artText_kfzctz.png");
  EXPECT_EQ(label(main, "panel/node5/Image_ID"), "artText_kfznw.png");
  EXPECT_EQ(label(main, "panel/Image_ID"), "artText_kfznw.png");
  EXPECT_EQ(label(preview.open("SANGUOZHANKUANG"), "node2/Image_ID"), "artText_kfzqs.png");
  EXPECT_EQ(test::textAt(main, "panel/Text_F5"), "(본인)");
  EXPECT_EQ(test::textAt(main, "panel/Text_F1"), "");
  EXPECT_EQ(label(main, "panel/Button_Status/Image_37"), "artText_kfzzk.png");
  preview.sample().crossServer.role = 1;
  EXPECT_EQ(label(preview.open("SANGUOSHAMAIN"), "panel/Image_ID"), "artText_kfzgw.png");
  EXPECT_EQ(label(preview.open("ui/kuafuzhan/SanGuoInfo"), "panel/sf"), "artText_kfzgw.png");
}

// The role battle's bar is titled in words with the name of the marker on the world map that leads to it.
TEST_F(CrossServerWars, TheRoleBattlesBarNamesItAsTheWorldMapsMarkerDoes) {
  const std::string marker = test::textAt(preview.open("WORLDMAP"), "성지/name");
  scene::Node& main = preview.open("SANGUOSHAMAIN");
  EXPECT_FALSE(main.at("node_top/bg_top/Image_name_bg/Image_name").visible);
  EXPECT_EQ(test::textAt(main, "node_top/bg_top/Image_name_bg/title"), marker);
}

// Constants that leave a camp out leave its name and flag as the templates have them.
TEST(CrossServerCamps, AScreenOpensWhenTheConstantsLackACamp) {
  test::TempFolder folder;
  folder.copyShippedData();
  folder.replace("Config_GameData.json", R"("guojiaming": {"A": "탐", "B": "군군", "C": "상"})", R"("guojiaming": {})");
  data::Tables tables(folder.path());
  data::startUp(tables);
  test::Player player(tables);
  EXPECT_EQ(test::textAt(player.preview.open("KUAFUSHIQI"), "Text_Name3"), "Text Label");
  EXPECT_EQ(test::textAt(player.preview.open("KUAFURANK"), "Text_Info"), "소속한 서버가 %s나라로 분배되었습니다");
  EXPECT_EQ(test::textAt(player.preview.open("KUAFUINFO"), "Text_Info"),
            test::textAt(*layout::layouts().create("ui/kuafuzhan/KuaFuInfo"), "Text_Info"));
}

// Each place of the camp ranking bears its camp's flag from the constants; a camp that they leave out has none.
TEST(CrossServerCamps, EachPlaceBearsItsCampsFlagOrSaysThereIsNone) {
  test::TempFolder folder;
  folder.copyShippedData();
  folder.replace("Config_GameData.json", R"("B": "kuafuzhan_1shu.png", )", "");
  data::Tables tables(folder.path());
  data::startUp(tables);
  test::Player player(tables);
  scene::Node& ranking = player.preview.open("KUAFURANK");
  EXPECT_EQ(ranking.at<scene::ImageNode>("ProjectNode_3/Image_Flag").texture.name, "kuafuzhan_3wu.png");
  EXPECT_FALSE(ranking.at("ProjectNode_2/Image_Flag").visible);
  EXPECT_TRUE(ranking.at("ProjectNode_2/Text_1").visible);
  EXPECT_FALSE(ranking.at("ProjectNode_1/Text_1").visible);
}

// Each place wears its own medal: the first the row's, the others the place pictures of the frames table.
TEST_F(CrossServerWars, EachPlaceOfTheCampRankingWearsItsOwnMedal) {
  scene::Node& ranking = preview.open("KUAFURANK");
  const auto& places = preview.tables().load(data::Config_UIPath).zhengba.rank;
  EXPECT_EQ(ranking.at<scene::ImageNode>("ProjectNode_1/Image_Rank").texture.name, "paiming1.png");
  EXPECT_EQ(ranking.at<scene::ImageNode>("ProjectNode_2/Image_Rank").texture.name, places[1]);
  EXPECT_EQ(ranking.at<scene::ImageNode>("ProjectNode_3/Image_Rank").texture.name, places[2]);
}

// The sea keeps its own size and scrolls both ways over the whole screen, from the centre city.
TEST_F(CrossServerWars, TheSeaScrollsBothWaysAtItsOwnSize) {
  preview.open("ui/kuafuzhan/KuaFuMap");
  auto& sideways = top().at<scene::ScrollNode>("sea");
  auto& upAndDown = sideways.at<scene::ScrollNode>("chart");
  EXPECT_NEAR(sideways.range(), 1920 - 1334, 2);
  EXPECT_NEAR(upAndDown.range(), 1343 - 750, 2);
  const scene::Vec2 centre = pointOf(upAndDown.at("Image_23"));
  EXPECT_NEAR(centre.x, 1334.0 / 2, 1);
  EXPECT_NEAR(centre.y, 750.0 / 2, 1);
  // Cities stand as far apart as their anchors.
  EXPECT_NEAR(pointOf(upAndDown.at("Image_11")).x - pointOf(upAndDown.at("Image_2")).x, 1757 - 388, 1);
  sideways.scrollTo(0);
  EXPECT_NEAR(pointOf(upAndDown.at("Image_2")).x, 388, 1);
  sideways.scrollTo(sideways.range());
  EXPECT_NEAR(pointOf(upAndDown.at("Image_11")).x, 1757 - (1920 - 1334), 2);
}

}  // namespace
}  // namespace keel::app
