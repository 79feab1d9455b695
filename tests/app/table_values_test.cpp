// A designer who changes a table sees the change on the screens that show its value.

#include <tuple>

#include "app/wiring/shared.h"
#include "data/captain/equipment.h"
#include "data/captain/heroes.h"
#include "data/captain/mounts.h"
#include "data/captain/ship_types.h"
#include "data/config/game_data.h"
#include "data/config/image_paths.h"
#include "data/config/player_levels.h"
#include "data/economy/activities.h"
#include "data/economy/ranking_rewards.h"
#include "data/economy/recharge_rewards.h"
#include "data/text/language.h"
#include "data/text/notices.h"
#include "data/world/buildings.h"
#include "data/world/port_war_fleets.h"
#include "platform/scene/widgets.h"
#include "support/player.h"

namespace keel::app {
namespace {

class TableEdits : public testing::Test {
 protected:
  TableEdits() {
    tables.load("data.RequireAllConfig");
    tables.load(data::Config_GameData);
    tables.load(data::Config_Hero);
    tables.load(data::Config_Language);
    tables.load(data::Config_archery);
    tables.load(data::Config_BuildNum);
    tables.load(data::Config_MountRankItem);
    tables.load(data::Config_RechargeBack);
  }

  data::Tables tables{test::dataFolder()};
  test::Player player{tables};
};

// The store's privilege factor is the rate at which the privilege card raises the manor's maximum amounts.
TEST_F(TableEdits, TheStoresPrivilegeFactorIsTheManorRate) {
  tables.edit(data::Config_GameData).privilege.manorMaxNumRate = 3;
  EXPECT_EQ(test::textAt(player.preview.open("FARMBUILDINFO"), "panel/Text_Double"), "x 3");
}

// A production building's popup, opened from its button in the harbour, shows the output of its level.
TEST_F(TableEdits, AProductionBuildingShowsTheOutputOfItsLevel) {
  for (data::FarmLevel& row : tables.edit(data::Config_Farm)) row.produceNum = 40 + row.farmlv;
  player.preview.sample().player.level = tables.load(data::Config_GameData).newBie.openLvs.at("manor").lv;
  player.preview.open("HOMESTYLE1");
  player.tap("bg/Image_21/Button_Building_4/TouchArea");
  ASSERT_EQ(player.screen(), "ui/farm/FarmBuildInfo");
  EXPECT_EQ(test::textAt(player.top(), "panel/Text_Res"), "41");
}

// The ship-type overview shows the totals as the reached level's row gives them, not the sum of the levels' gains.
TEST_F(TableEdits, TheShipTypeTotalsAreThoseOfTheReachedLevelsRow) {
  const int reached = player.preview.sample().shipTypeLevels.at(0);
  for (data::ShipAdvancement& row : tables.edit(data::Config_SoldierAdvanced)) {
    if (row.realJob == 1 && row.level == reached) row.singleTotalAttr = {{"atk", 55}, {"def", 777}};
  }
  scene::Node& overview = player.preview.open("PLAYERSYSJOBATTR");
  EXPECT_EQ(test::textAt(overview, "atk"), "55");
  EXPECT_EQ(test::textAt(overview, "def"), "777");
  EXPECT_EQ(test::textAt(overview, "maxHp"), "0");
}

// A captain's card bears the badge of its season in art digits, and none for a captain of no season; its golden
// overlay marks a captain of the top aptitude; the open card's foot shows its ship type.
TEST_F(TableEdits, ACaptainsCardShowsItsSeasonAptitudeAndShipType) {
  const int viewed = player.preview.sample().viewedCaptain().id;
  const auto badgeOn = [&](std::string_view screen) {
    scene::Node& root = player.preview.open(screen);
    scene::Node& badge = *root.search("hero_box")->search("Image_season");
    const std::string seen = badge.visible ? badge.at<scene::ImageNode>("Image_num").texture.name : "none";
    player.preview.close(root);
    return seen;
  };
  EXPECT_EQ(badgeOn("HEROSTARUPSUCCESS"), "none");
  tables.edit(data::Config_Hero).at(viewed).season = 3;
  EXPECT_EQ(badgeOn("HEROSTARUPSUCCESS"), "artText_uiNum133.png");

  data::Hero& captain = tables.edit(data::Config_Hero).at(viewed);
  for (const int aptitude : {captain.showPotential, 99}) {
    captain.showPotential = aptitude;
    scene::Node& result = player.preview.open("HEROSTARUPSUCCESS");
    EXPECT_EQ(result.search("hero_box")->search("potential")->visible, aptitude == 99) << aptitude;
    player.preview.close(result);
  }
  scene::Node& open = player.preview.open("ui/heroui/NodeHero_copy");
  EXPECT_EQ(open.search("Image_lv")->as<scene::ImageNode>()->texture.name,
            "heroui_icon_job" + std::to_string(captain.job) + ".png");
}

// The market's one tab is titled with the market's name among the features; the others stand for nothing.
TEST_F(TableEdits, TheMarketsTabWearsTheMarketsName) {
  tables.edit(data::Config_GameData).newBie.openLvs.at("shop").name = "시장 탭";
  scene::Node& market = player.preview.open("SHOPUI");
  EXPECT_EQ(market.at<scene::ButtonNode>("panel/button1").title, "시장 탭");
  EXPECT_FALSE(market.at<scene::ButtonNode>("panel/button1").enabled);
  for (int n = 2; n <= 6; ++n) EXPECT_FALSE(market.at("panel/button" + std::to_string(n)).visible) << n;
}

// The world bonus page shows the rate of the band in which the world level's lead over the player's falls.
TEST_F(TableEdits, TheWorldBonusFollowsItsBand) {
  for (data::ExpRateBand& band : tables.edit(data::Config_ExpAddRate)) band.rate *= 2;
  EXPECT_EQ(test::textAt(player.preview.open("ui/PlayerInfo/PlayerJiacheng"), "jiacheng"), "추가 경험치 80%");
}

// Each resonance track reads the rows of the type that the constants give it: given the refining's type, the
// strengthening's column shows the level that the refine rows give its parts' levels.
TEST_F(TableEdits, AResonanceTrackReadsTheRowsOfItsType) {
  data::GameData::Equipment& kinds = tables.edit(data::Config_GameData).equipNew;
  std::swap(kinds.equipLevelType, kinds.equipRankType);
  const std::array<int, data::kEquipmentParts>& parts = player.preview.sample().equipment.strengthening;
  const auto standing = data::equipResonance(tables.load(data::Config_EquipLegion), data::ResonanceKind::RankUp, parts);
  ASSERT_NE(standing.reached, nullptr);
  EXPECT_EQ(test::textAt(player.preview.open("PLAYERSYSEQUIPGROUPEFFECT"), "panel/Text_CurLv"),
            std::to_string(standing.reached->level));
}

// The strengthening cap follows the constants' ratio: at ratio 3 the sample player's level 10 caps a part at 30, and
// the helmet at 18 shows both its levels against it.
TEST_F(TableEdits, TheStrengtheningCapFollowsItsRatio) {
  tables.edit(data::Config_GameData).equipNew.maxLvRatio = 3;
  scene::Node& page = player.preview.open("ui/home/PlayerSysEquip");
  EXPECT_EQ(test::textAt(page, "node2/Text_Train1"), "18/30");
  EXPECT_EQ(test::textAt(page, "node2/Text_Train2"), "19/30");
}

// The captain's room shows the hull's speed, its base and the gain of the main ship's level, now and at the next one.
TEST_F(TableEdits, TheCaptainsRoomShowsTheHullsSpeedGain) {
  tables.edit(data::Config_BuildNum).at(1).shipSpd = 4;
  tables.edit(data::Config_BuildNum).at(2).shipSpd = 9;
  scene::Node& room = player.preview.open("BUILDLIST");
  EXPECT_EQ(test::textAt(room, "panel/Text_dangqian"), std::to_string(data::kBaseCruisingSpeed + 4));
  EXPECT_EQ(test::textAt(room, "panel/Text_xiaji"), std::to_string(data::kBaseCruisingSpeed + 9));
}

// An activity that opens at set hours is not running between them: its page shows the ended notice with the hour at
// which its next window opens, today's or, past the last, tomorrow's first.
TEST_F(TableEdits, AnActivitysHoursSayWhenItsPageOpensNext) {
  tables.load(data::Config_Activity);
  data::Activity& island = tables.edit(data::Config_Activity).at(1);
  island.openTime = data::IntList("12,18");
  island.endTime = data::IntList("14,20");
  const std::string notice = "이번 이벤트가 종료되었습니다. 다음 이벤트 시간:";
  for (const auto& [hour, next] : std::vector<std::pair<int, std::optional<std::string>>>{
           {10, "12:00"}, {13, std::nullopt}, {15, "18:00"}, {21, "12:00"}}) {
    SCOPED_TRACE(hour);
    player.preview.sample().events.hourOfDay = hour;
    scene::Node& centre = player.preview.open("ACTIVITYUI");
    EXPECT_EQ(centre.at("panel/shuoming").visible, next.has_value());
    if (next) {
      EXPECT_EQ(test::textAt(centre, "panel/shuoming"), notice + *next);
    }
    player.preview.close(centre);
  }
}

// The story's speakers are named by their captains' rows, the defenders' first gate by its word, and its defenders by
// the garrison's tiers in turn.
TEST_F(TableEdits, SpeakersAndGatesAreNamedByTheirRows) {
  tables.edit(data::Config_Hero).at(1002).name = "새 이름";
  tables.edit(data::Config_Hero).at(1001).name = "다른 이름";
  for (data::TextRow& row : tables.edit(data::Config_Language)) {
    if (row.key == data::MixedKey{38}) row.value = std::string("새 관문");
  }
  EXPECT_EQ(test::textAt(player.preview.open("ui/common/TalkBoxNodeLeft"), "Text_Name"), "새 이름");
  EXPECT_EQ(test::textAt(player.preview.open("ui/common/TalkBoxNodeLeft2"), "Text_Name"), "다른 이름");
  tables.edit(data::Config_CityDefenseNpc).at(2).name = "새 대장";
  scene::Node& stances = player.preview.open("STANCES");
  EXPECT_EQ(test::textAt(stances, "panel/Image_197/Text_Name"), "새 관문");
  std::vector<std::string> names;
  for (scene::Node* card : rowsOf(stances.at("panel/ScrollView_1"))) names.push_back(test::textAt(*card, "Text_Name"));
  EXPECT_EQ(names, (std::vector<std::string>{"수비군", "새 대장", "수비 통솔자", "수비군"}));
}

// A defender's card and its information card show the garrison's ships from the units' table: the lead ship's
// captain and level, the holy place's garrison as its side, a head for each ship, and the garrison's power by the
// captains' rule, which rises with a ship's level.
TEST_F(TableEdits, GateDefendersShowTheirGarrisonsShips) {
  tables.load(data::Config_NpcData);
  tables.edit(data::Config_NpcData).at(10005).heroId = 1002;
  tables.edit(data::Config_NpcData).at(10005).lv = 30;
  scene::Node& stances = player.preview.open("STANCES");
  const std::vector<scene::Node*> cards = rowsOf(stances.at("panel/ScrollView_1"));
  ASSERT_EQ(cards.size(), 4U);
  const auto power = [](scene::Node& card) { return std::stoll(test::textAt(card, "zhanli/value")); };
  EXPECT_GT(power(*cards[0]), 0);
  EXPECT_GT(power(*cards[1]), power(*cards[0]));
  EXPECT_EQ(power(*cards[3]), power(*cards[0]));
  EXPECT_EQ(power(*cards[1]), data::garrisonPower(tables, tables.load(data::Config_CityDefenseNpc).at(2)));
  EXPECT_EQ(cards[1]->at<scene::ImageNode>("Image_Head").texture.name, "heroHead2_1002.png");
  for (const auto& [card, name, level, lead] :
       {std::tuple{1, "수비 대장", "Lv.30", "이사벨"}, {0, "수비군", "Lv.20", "로렌조"}}) {
    player.tap(cards[static_cast<std::size_t>(card)]->at("Image_Head"));
    scene::Node& info = stances.at("panel/infoNode");
    ASSERT_TRUE(info.visible);
    EXPECT_EQ(test::textAt(info, "panel/Text_Name"), name);
    EXPECT_EQ(test::textAt(info, "panel/Text_Level"), level);
    EXPECT_EQ(test::textAt(info, "panel/Text_Faction"), "성지 수비군");
    EXPECT_EQ(test::textAt(info, "panel/Text_Power"),
              test::textAt(*cards[static_cast<std::size_t>(card)], "zhanli/value"));
    EXPECT_EQ(test::textAt(info, "panel/heroInfos/hero1/Text_Name"), lead);
    EXPECT_TRUE(info.at("panel/heroInfos/hero5").visible);
    EXPECT_FALSE(info.at("panel/heroInfos/hero6").visible);
  }
}

// The loading screen shows the first loading tip above its bar and the next beside its picture.
TEST_F(TableEdits, TheLoadingScreenShowsTheFirstTwoTips) {
  tables.edit(data::Config_BroadTips).at(2).con = "새 팁";
  scene::Node& loading = player.preview.open("LOADING");
  EXPECT_EQ(test::textAt(loading, "Panel_1/Text_1"), tables.load(data::Config_BroadTips).at(1).con);
  EXPECT_EQ(test::textAt(loading, "Logo/desc"), "새 팁");
}

// The archery bar reaches each chest's place, a fifth of the track each, at the score that opens it: the sample's score
// of 50 fills it to the second chest's place when that chest asks 50, and halfway from the first chest's place to the
// second's when it asks 80.
TEST_F(TableEdits, TheArcheryBarReachesEachChestAtItsScore) {
  const auto bar = [this] {
    return player.preview.open("SHEJIANRANK").at<scene::ProgressBarNode>("panel/RightNode/LoadingBar_1").percent;
  };
  EXPECT_DOUBLE_EQ(bar(), 50);
  tables.edit(data::Config_archery).at(2).needScore = 50;
  EXPECT_DOUBLE_EQ(bar(), 40);
  tables.edit(data::Config_archery).at(2).needScore = 80;
  EXPECT_DOUBLE_EQ(bar(), 30);
}

// The inspected pet's skins are the pets that its stages bring, as the table of stages names them.
TEST_F(TableEdits, TheInspectedPetsSkinsAreThoseItsStagesBring) {
  for (data::MountStage& stage : tables.edit(data::Config_MountRankItem)) {
    if (stage.stage == 1) stage.itemId = 90003;
  }
  const std::string third = tables.load(data::Config_GameData).gameMountDataCache.at(2).name;
  EXPECT_EQ(test::textAt(player.preview.open("ui/common/OtherPlayerHeroInfoModeMount"), "bike1"), third);
}

// The luxury packages' note states as many choices a day as the row gives.
TEST_F(TableEdits, TheLuxuryPackagesNoteStatesTheDaysChoices) {
  for (data::RechargeRebate& rebate : tables.edit(data::Config_RechargeBack)) rebate.rechTimes = 2;
  EXPECT_EQ(test::textAt(player.preview.open("ui/activity/Activity4"), "rest_Copy_0"), "매일 보상 2회 선택 가능");
}

// A title slot wears the frame of the tier that the settings give it, and that frame opens the slot's own title.
TEST_F(TableEdits, TitleSlotsWearTheFrameOfTheirTierInTheSettings) {
  tables.edit(data::Config_GameData).official.grade.at(3) = 4;
  scene::Node& tree = player.preview.open("ui/palace/FactionOfficialDisplay");
  EXPECT_FALSE(tree.at("Node_Official4/Image_Official3").visible);
  EXPECT_TRUE(tree.at("Node_Official4/Image_Official4").visible);
  player.tap(tree.at("Node_Official4/Image_Official4"));
  EXPECT_EQ(player.screen(), "ui/palace/FactionOfficialInfo");
  EXPECT_EQ(test::textAt(player.top(), "panel/Text_Position"), "기사장");
}

// An item's picture is named by the settings' pattern, on the constellation's rank rewards as on every reward slot.
TEST_F(TableEdits, ItemPicturesFollowTheirPattern) {
  tables.load(data::Config_UIPath);
  tables.edit(data::Config_UIPath).common.item = "icons2_item%s.png";
  const auto& picture = player.preview.open("TIANXINGRANK").at<scene::ImageNode>("panel/j1/Image_1").texture;
  EXPECT_THAT(picture.name, testing::StartsWith("icons2_item"));
}

// The resources' pictures are those that the settings name: the trade's income coin, a fishery's food, the gem
// synthesis's cost and the market's refresh gold.
TEST_F(TableEdits, ResourcePicturesAreTheSettingsOwn) {
  tables.load(data::Config_UIPath);
  data::ImagePaths::Common& common = tables.edit(data::Config_UIPath).common;
  common.coin = "other_coin.png";
  common.food = "other_food.png";
  common.gold = "other_gold.png";
  for (const auto& [layout, node, picture] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {"ui/business/BusinessRouteUI", "panel/Image_content_bg/Image_yin", "other_coin.png"},
           {"ui/business/BusinessFishItem", "lbl_layout/img_coin", "other_food.png"},
           {"ui/home/PlayerSysGemSynthesis", "panel/image_consume", "other_coin.png"},
           {"ui/shop/ShopUI", "panel/Image_Money", "other_gold.png"}}) {
    SCOPED_TRACE(layout);
    EXPECT_EQ(player.preview.open(layout).at<scene::ImageNode>(node).texture.name, picture);
  }
}

// A cabin's picture is the one that the image paths name for its building, on its popup and on its tile in the
// captain's room.
TEST_F(TableEdits, CabinPicturesAreTheImagePathsOwn) {
  tables.load(data::Config_UIPath);
  tables.edit(data::Config_UIPath).manor.building.at(1) = "other_img.jpg";
  EXPECT_EQ(player.preview.open("FARMBUILDINFO").at<scene::ImageNode>("panel/Image_Icon").texture.name,
            "other_img.jpg");
  scene::Node* tile = nullptr;
  scene::walk(player.preview.open("BUILDLIST").at("panel/ListView"), [&tile](scene::Node& node) {
    if (!tile && node.name.starts_with("item_")) tile = &node;
  });
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->at<scene::ImageNode>("Image_Icon").texture.name, "other_img.jpg");
}

// The pet page's current effects bear the game data's names, the lasting ones from their own levels on.
TEST_F(TableEdits, ThePetsCurrentEffectsBearTheGameDatasNames) {
  tables.load(data::Config_GameData);
  auto& names = tables.edit(data::Config_GameData).mountEffects;
  names.at(0) = "돌격";
  names.at(11) = "급습";
  const auto effects = [this](int level) {
    player.preview.sample().pet.level = level;
    return test::textAt(player.preview.open("ui/home/PlayerSysSaddle"), "bgRef/effects");
  };
  const std::string low = effects(2);
  EXPECT_TRUE(low.starts_with("돌격 +")) << low;
  EXPECT_EQ(low.find("급습"), std::string::npos) << low;
  EXPECT_NE(effects(12).find("\n급습 +"), std::string::npos);
}

// The main screen's switch wears the look that the image paths give the scene on show, from the first build on.
TEST_F(TableEdits, TheScenesSwitchWearsTheImagePathsLooks) {
  tables.load(data::Config_UIPath);
  auto& looks = tables.edit(data::Config_UIPath).commonBack.button;
  looks.at(0) = {"map_up.png", "map_down.png", "map_off.png"};
  looks.at(1) = {"harbour_up.png", "harbour_down.png", "harbour_off.png"};
  player.preview.sample().player.level = tables.load(data::Config_GameData).newBie.openLvs.at("buttonChange").lv;
  scene::Node& main = player.preview.open("ui/worldMapUI/WorldMapUI");
  const auto& button = main.at<scene::ButtonNode>("status/Button_Change");
  EXPECT_EQ(button.normal.name, "harbour_up.png");
  EXPECT_EQ(button.disabled.name, "harbour_off.png");
  player.tap(main.at("status/Button_Change"));
  EXPECT_EQ(button.pressed.name, "map_down.png");
}

}  // namespace
}  // namespace keel::app
