#include <fstream>
#include <sstream>

#include "app/filling/captains.h"
#include "data/config/game_data.h"
#include "data/startup.h"
#include "platform/scene/widgets.h"
#include "support/player.h"

namespace keel::app {
namespace {

using MainFrame = test::Playing;

TEST_F(MainFrame, PlusButtonsLeadWhereverTheirBarStands) {
  const std::string gold = "node_top/bg_top/Image_gold_bg/b1";
  const std::string food = "node_top/bg_top/Image_food_bg/b2";
  const std::string money = "node_top/bg_top/Image_money_bg/b3";
  test::play(*this,
             {
                 // The feature screens' bar numbers its plus buttons from the right, the status bar from the left.
                 {"BAGUI", {gold}, "ui/home/VipAndPay"},
                 {"BAGUI", {food}, "ui/PlayerInfo/FuKuUI"},
                 {"BAGUI", {money}, "ui/PlayerInfo/FuKuUI"},
                 {"BAGUI", {money + "/TouchArea"}, "ui/PlayerInfo/FuKuUI"},
                 {"FUKUUI", {money}, "ui/PlayerInfo/FuKuUI", "", {}, {}},
                 {"MAINUI", {"status/node_top/b1"}, "ui/PlayerInfo/FuKuUI"},
                 {"MAINUI", {"status/node_top/b3"}, "ui/home/VipAndPay"},
                 // The quest bubble leads to the guide of the story quests; it pays nothing by itself.
                 {"MAINUI", {"menu/Button_Shoufu/Image_des"}, "ui/mission/MissionGuideUI"},
             });
  preview.open("FUKUUI");
  const std::size_t open = preview.openLayouts().size();
  tap(money);
  EXPECT_EQ(preview.openLayouts().size(), open) << "the bank does not open over itself";
  // With no food left, the food's plus says so before it offers the bank.
  preview.sample().player.food = 0;
  preview.open("BAGUI");
  tap(food);
  ASSERT_EQ(screen(), "ui/common/MessageBox");
  EXPECT_EQ(test::textAt(top(), "panel/Desc"), "보유한 식빵이 부족합니다!");
}

// A feature's menu button opens its screen from its feature's open level; below it, it says at which level it opens.
TEST_F(MainFrame, TheMenuOpensFeaturesFromTheirLevels) {
  const auto& features = test::shipped(data::Config_GameData).newBie.openLvs;
  const auto refusal = [&features](const char* feature) {
    const auto& opening = features.at(feature);
    return opening.name + " Lv" + std::to_string(opening.lv) + " 오픈";
  };
  // The sample player is at level 10: the shop, the events and the rankings open later, the activities before.
  test::playApart(
      *this,
      {
          {"ui/common/CommonMenu", {"Button_Mall"}, "ui/common/FloatMessage", "TxtMsg", refusal("shop")},
          {"ui/common/CommonMenu", {"Button_Event"}, "ui/common/FloatMessage", "TxtMsg", refusal("event")},
          {"ui/common/CommonMenu", {"Button_Rank"}, "ui/common/FloatMessage", "TxtMsg", refusal("mainRank")},
          {"ui/common/CommonMenu", {"Button_Practice"}, "ui/common/FloatMessage", "TxtMsg", refusal("heroPractice")},
          {"ui/common/CommonMenu", {"Button_Business"}, "ui/common/FloatMessage", "TxtMsg", refusal("buttonBusiness")},
          {"ui/common/CommonMenu", {"Button_Chengzhan"}, "ui/common/FloatMessage", "TxtMsg", refusal("factionWar")},
          {"ui/common/CommonMenu", {"Button_Activity"}, "ui/activity/ActivityUI"},
          {"ui/common/CommonMenu", {"Button_Mail"}, "ui/home/Mail"},
      });
  // Below its own level the switch says so and leaves the harbour on show.
  test::play(*this,
             {{"MAINUI", {"status/Button_Change"}, "ui/common/FloatMessage", "TxtMsg", refusal("buttonChange")}});
  ASSERT_NE(preview.findOpen("ui/worldMapUI/WorldMapUI"), nullptr);
  EXPECT_FALSE(preview.findOpen("ui/worldMapUI/WorldMapUI")->at("map").visible);
  preview.sample().player.level = features.at("buttonChange").lv;
  test::play(*this, {{"MAINUI", {"status/Button_Change"}, "", "map", {}, true}});
  preview.sample().player.level = features.at("shop").lv;
  test::play(*this, {{"ui/common/CommonMenu", {"Button_Mall"}, "ui/shop/ShopUI"}});
  // The great sea battle is a guild's: a player in no guild is led to the guild entry.
  preview.sample().player.level = features.at("factionWar").lv;
  test::play(*this, {{"ui/common/CommonMenu", {"Button_Chengzhan"}, "ui/palace/Palace"}});
  preview.sample().guild.joined = true;
  test::play(*this, {{"ui/common/CommonMenu", {"Button_Chengzhan"}, "ui/faction/FactionInfo"}});
}

// Every road to the world map waits for the switch's level: the merchant's prompt and a quest on the map say at which
// level the map opens and stay, and from that level they turn the main screen to it.
TEST_F(MainFrame, EveryRoadToTheWorldMapWaitsForTheSwitchsLevel) {
  const auto& map = test::shipped(data::Config_GameData).newBie.openLvs.at("buttonChange");
  ASSERT_GT(map.lv, preview.sample().player.level);
  const std::string refusal = map.name + " Lv" + std::to_string(map.lv) + " 오픈";
  for (const auto& [screen, go] :
       {std::pair{"XUNYOUBOX", "panel/Button_Go"}, std::pair{"MISSIONGUIDEUI", "panel/ProjectNode_1/Button_1"}}) {
    SCOPED_TRACE(screen);
    preview.sample().player.level = app::Sample{}.player.level;
    test::play(*this, {{screen, {go}, "ui/common/FloatMessage", "TxtMsg", refusal}});
    EXPECT_EQ(preview.findOpen("ui/worldMapUI/WorldMapUI"), nullptr);
    preview.sample().player.level = map.lv;
    test::play(*this, {{screen, {go}, "ui/worldMapUI/WorldMapUI", "map", {}, true}});
  }
}

// Both bars show the sample player's purse; the status bar also its name, level, experience in the level and the
// bonus that the world level's lead of 8 brings.
TEST_F(MainFrame, TheBarsShowTheSamplePlayer) {
  const std::string bag = "node_top/bg_top/";
  const std::string gold = std::to_string(app::Sample{}.player.gold);
  test::play(*this, {
                        {"BAGUI", {}, "", bag + "Image_money_bg/lbl_money", "500000"},
                        {"BAGUI", {}, "", bag + "Image_food_bg/lbl_food", "20000"},
                        {"BAGUI", {}, "", bag + "Image_gold_bg/lbl_gold", gold},
                        {"MAINUI", {}, "", "status/node_top/lbl_money", "500000"},
                        {"MAINUI", {}, "", "status/node_top/lbl_gold", gold},
                        {"MAINUI", {}, "", "status/node_top/lbl_name", "바다"},
                        {"MAINUI", {}, "", "status/node_top/Text_Level", "10"},
                        {"MAINUI", {}, "", "status/node_top/Text_1", "300/600"},
                        {"MAINUI", {}, "", "status/node_top/expBuff/txt", "+40%"},
                        // The standing and the chat's back only show; the portrait, and the bonus box and the level
                        // over it, open the player's profile.
                        {"MAINUI", {"status/node_top/lbl_name"}, "ui/worldMapUI/WorldMapUI"},
                        {"MAINUI", {"status/node_top/LoadingBar_Exp"}, "ui/worldMapUI/WorldMapUI"},
                        {"MAINUI", {"status/node_top/Image_30"}, "ui/worldMapUI/WorldMapUI"},
                        // The menu folded and unfolded stays as it was set.
                        {"MAINUI", {"menu/Button_Fold", "menu/Button_Unfold"}, "", "menu/Button_Mail", {}, true},
                        {"MAINUI", {"menu/Button_Fold", "status/Image_kongbai"}, "ui/worldMapUI/WorldMapUI"},
                        {"MAINUI", {"status/node_top/Image_HeadIcon"}, "ui/PlayerInfo/PlayerInfoUI"},
                        {"MAINUI", {"status/node_top/expBuff"}, "ui/PlayerInfo/PlayerInfoUI"},
                        {"MAINUI", {"status/node_top/Text_Level"}, "ui/PlayerInfo/PlayerInfoUI"},
                    });
  // The VIP level and the fleet's power stand at the bar's anchors as the profile shows them.
  scene::Node& profile = preview.open("PLAYERINFOUI");
  const std::string vip = profile.search("Vip_Node")->at<scene::TextNode>("number").text;
  const std::string power = profile.search("Node_3")->at<scene::TextNode>("number").text;
  EXPECT_EQ(power, std::to_string(app::fleetPower(preview)));
  scene::Node& status = preview.open("MAINUI");
  EXPECT_EQ(test::textAt(status, "status/node_top/Node_VipPos/number"), vip);
  EXPECT_EQ(test::textAt(status, "status/node_top/Node_FightPos/number"), power);
  // A name that the naming dialog takes is the player's from then on.
  scene::Node& naming = preview.open("MODIFYNAME");
  naming.at<scene::TextField>("panel/nameField").text = "돛";
  tap(naming.at("panel/Button_1"));
  EXPECT_EQ(test::textAt(preview.open("MAINUI"), "status/node_top/lbl_name"), "돛");
  // Past the last level there is no next one: the experience reads what is gained.
  preview.sample().player.level = 100;
  EXPECT_EQ(test::textAt(preview.open("MAINUI"), "status/node_top/Text_1"),
            std::to_string(preview.sample().player.levelExp));
  // The world map switched to, and the menu folded and unfolded, stay as they were set.
  test::play(
      *this,
      {
          {"MAINUI", {"status/Button_Change"}, "", "map", {}, true},
          {"MAINUI", {"status/Button_Change", "menu/Button_Fold", "menu/Button_Unfold"}, "", "harbour", {}, false},
      });
}

// A purchase on a screen shows at once on its bar, and on the status bar beneath.
TEST_F(MainFrame, TheBarsFollowWhatIsSpent) {
  scene::Node& main = preview.open("MAINUI");
  scene::Node& shop = preview.open("SHOPUI");
  tap(shop.at("panel/Node_Item_1/Button_1"));
  tap("panel/Button_21_Copy");
  preview.advance(0.1);
  const std::string left = std::to_string(app::Sample{}.player.gold - 5000);
  EXPECT_EQ(test::textAt(shop, "node_top/bg_top/Image_gold_bg/lbl_gold"), left);
  EXPECT_EQ(test::textAt(main, "status/node_top/lbl_gold"), left);
}

// While the settings withhold recharge, the bars offer no way to it: neither the gold's plus nor the VIP badge.
TEST(MainFrameWithoutRecharge, HidesTheButtonsThatLeadToIt) {
  test::TempFolder folder;
  folder.copyShippedData();
  folder.replace("Config_Sys.json", R"("shieldForCharge": 0)", R"("shieldForCharge": 1)");
  data::Tables tables{folder.path()};
  data::startUp(tables);
  test::Player player{tables};

  scene::Node& bag = player.preview.open("BAGUI");
  EXPECT_FALSE(bag.at("node_top/bg_top/Image_gold_bg/b1").visible);
  EXPECT_TRUE(bag.at("node_top/bg_top/Image_money_bg/b3").visible);
  scene::Node& bar = player.preview.open("ui/common/CommonBack");
  EXPECT_FALSE(bar.at("node_top/b3").visible);
  EXPECT_FALSE(bar.at("node_top/Button_Vip").visible);
  EXPECT_TRUE(bar.at("node_top/b1").visible);
}

}  // namespace
}  // namespace keel::app
