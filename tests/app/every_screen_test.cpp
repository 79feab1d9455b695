// What holds for every screen that is registered, or that a wire opens.

#include <set>

#include "data/config/screens.h"
#include "support/catalogue.h"
#include "support/player.h"
#include "support/taps.h"

namespace keel::app {
namespace {

using namespace scene;

/// Taps whatever a finger can reach and answers taps, each node once, and follows where that leads. Where nothing is
/// left to tap, it waits a while for the screen to give way by itself, as an animation does.
class Escaper : public test::Player {
 public:
  bool leaves(const std::string& start) {
    preview.open(start);
    for (int step = 0; step < 200 && !left(); ++step) {
      preview.settle();
      const std::optional<Vec2> point = untriedPoint();
      if (!point) {
        // A screen that takes no tap, such as an animation, may give way by itself.
        if (givesWay()) continue;
        // A tap may ready another control, as the naming dialog's drawn name readies its confirm: each is tried once
        // more.
        if (secondRound_) return false;
        secondRound_ = true;
        tried_.clear();
        continue;
      }
      tapAt(*point);
      while (preview.openLayouts().size() > 1) preview.close(top());
    }
    return left();
  }

 private:
  /// Every screen is closed, or the player has come home to the main screen, which is never left.
  bool left() const {
    return preview.finished() || preview.openLayouts() == std::vector<std::string>{"ui/worldMapUI/WorldMapUI"};
  }

  /// Close buttons go first.
  std::optional<Vec2> untriedPoint() {
    std::vector<Node*> nodes;
    walk(*preview.stage().children().back(), [&](Node& node) {
      if (node.onTap) nodes.insert(node.name.find("lose") == std::string::npos ? nodes.end() : nodes.begin(), &node);
    });
    for (Node* node : nodes) {
      // A tap that changes the state fills the screen again with new nodes: a node is known by its place.
      const std::string place = placeOf(*node);
      if (tried_.contains(place)) continue;
      if (const std::optional<Vec2> point = reach(*node)) return tried_.insert(place), point;
    }
    return std::nullopt;
  }

  static std::string placeOf(const Node& node) {
    std::string place;
    for (const Node* step = &node; step->parent(); step = step->parent()) {
      const auto& siblings = step->parent()->children();
      const auto at = std::ranges::find(siblings, step, &std::unique_ptr<Node>::get) - siblings.begin();
      place = step->name + "#" + std::to_string(at) + "/" + place;
    }
    return place;
  }

  std::optional<Vec2> reach(const Node& node) {
    for (const double across : {0.5, 0.05, 0.95}) {
      for (const double up : {0.5, 0.05, 0.95}) {
        const Vec2 point = pointOf(node, {across, up});
        if (Rect::of(kDesignSize).contains(point) && touchedNode(preview.stage(), point, canvas) == &node) return point;
      }
    }
    return std::nullopt;
  }

  /// Lets some seconds pass, and says whether the screens changed meanwhile.
  bool givesWay() {
    const std::vector<std::string> before = preview.openLayouts();
    for (int step = 0; step < 50 && preview.openLayouts() == before; ++step) preview.advance(0.1);
    return preview.openLayouts() != before;
  }

  std::set<std::string> tried_;
  bool secondRound_ = false;
};

TEST(EveryScreen, CanBeLeftByTapsAndWaiting) {
  std::set<std::string> screens = test::everyScreen();
  // The steps of start-up lead on to the main screen, which is never left, and to which a way home counts as leaving; a
  // scene is left with its overlay, and the older raid layer goes when the raid's countdown runs out. The port war's
  // lane map takes no touch: the battle that it shows ends it.
  for (const char* key : {"LOGOUI", "LOGIN", "UPDATELAYERNOPERSON", "CONNECTINGUI", "LOADING", "MAINUI", "HOMESTYLE1",
                          "WORLDMAP", "BOSSMAP", "KUAFUMAP", "BOSSMAP1", "CITYWARMAP"}) {
    EXPECT_EQ(screens.erase(key), 1U) << key;
  }
  for (const std::string& screen : screens) EXPECT_TRUE(Escaper().leaves(screen)) << screen;
}

// The texts whose values only the server knows, or that no table holds, keep their template's placeholder: by screen
// and node name.
const std::set<std::pair<std::string, std::string>> kLeftToTheServer = {
    // The enemy's attack bonus is the battle's.
    {"BATTLEUI", "Text_26"},
    // The seconds to the boss's treasure, the time left and the admiral who struck the last blow.
    {"BOSSMAP", "Text_EndInfo1"},
    {"BOSSMAP", "Text_Killer"},
    {"BOSSMAPINFO", "Text_EndInfo1"},
    {"BOSSMAPINFO", "Text_Killer"},
    {"BOSSMAP1", "Text_EndInfo1"},
    {"BOSSMAP1", "Text_EndInfo2"},
    {"BOSSMAP1", "Text_Killer"},
    // A resource point's output, which its level data (shipped without rows) and the server hold.
    {"MAPITEMBUILDUI", "Text_output"},
    // The time to a held port's next income.
    {"COUNTRYINFO", "time"},
    // The end of the funds' sale.
    {"JIJINREWARD", "Text_endtime"},
    // What each cross-server camp has occupied.
    {"KUAFURANK", "Text_B1"},
    {"KUAFURANK", "Text_B2"},
    {"KUAFURANK", "Text_B3"},
};

void expectFilled(const std::string& screen, const Node& node) {
  if (!node.visible) return;
  if (const auto* text = node.as<TextNode>(); text && !kLeftToTheServer.contains({screen, node.name})) {
    EXPECT_THAT(text->text, testing::Not(testing::ContainsRegex("Text Label|%s|%d|%param"))) << node.name;
  }
  for (const auto& child : node.children()) expectFilled(screen, *child);
}

TEST(EveryScreen, OpensWithNoPlaceholderInItsTexts) {
  for (const std::string& screen : test::everyScreen()) {
    SCOPED_TRACE(screen);
    expectFilled(screen, test::Player().preview.open(screen));
  }
}

TEST(EveryScreen, FillsAtBothEdgesOfTheSampleState) {
  for (const test::State state : {test::State::beginning, test::State::end}) {
    for (const std::string& screen : test::everyScreen()) {
      try {
        test::Player(state).preview.open(screen);
      } catch (const std::exception& error) {
        ADD_FAILURE() << screen << " at " << test::nameOf(state) << ": " << error.what();
      }
    }
  }
}

void expectNoValuePlace(const std::string& screen, const Node& node) {
  if (!node.visible) return;
  if (const auto* text = node.as<TextNode>(); text && !kLeftToTheServer.contains({screen, node.name})) {
    EXPECT_THAT(text->text, testing::Not(testing::HasSubstr("%s"))) << screen << " " << node.name;
  }
  for (const auto& child : node.children()) expectNoValuePlace(screen, *child);
}

// A value place of a table's text ("%s") is filled on every screen at both edges of the state too, as it is at the
// sample state (checked above with the other placeholders).
TEST(EveryScreen, FillsEveryValuePlaceAtBothEdges) {
  for (const test::State state : {test::State::beginning, test::State::end}) {
    SCOPED_TRACE(test::nameOf(state));
    for (const std::string& screen : test::everyScreen())
      expectNoValuePlace(screen, test::Player(state).preview.open(screen));
  }
}

// The pictures that stay bare where a screen shows them, by screen and node path: those whose layout gives them no
// picture and that nothing fills, or whose picture only the server knows.
const std::set<std::pair<std::string, std::string>> kLeftBare = {
    // Backdrops, frames and decorations that are bare in their layouts and whose pictures no table names: nothing fills
    // them, and the art around them shows.
    {"ACQUIREITEMS", "panel/Image_Bg"},
    {"BAGUI", "panel/Image_359_Copy"},
    {"BOATHUANHUA", "panel/PageView_Portrait/(placed)/(placed)/Node/Image_Bg/head_1/(placed)/Node/Image_Bg"},
    {"BOATHUANHUA", "panel/PageView_Portrait/(placed)/(placed)/Node/Image_Bg/head_2/(placed)/Node/Image_Bg"},
    {"BOATHUANHUA", "panel/PageView_Portrait/(placed)/(placed)/Node/Image_Bg/head_3/(placed)/Node/Image_Bg"},
    {"BOATHUANHUA", "panel/PageView_Portrait/(placed)/(placed)/Node/Image_Bg/head_4/(placed)/Node/Image_Bg"},
    {"BOSSBOXINFO", "panel/Image_Bg"},
    {"BOSSINSPIRE", "panel/Image_Bg"},
    {"BUILDLIST", "panel/Image_1"},
    {"BUSINESSROUTEUI", "panel/layout/routes/(placed)/Node/endCitybg"},
    {"BUSINESSROUTEUI", "panel/layout/routes/(placed)/Node/startCitybg"},
    {"BUYVALUEGIFTBAG", "panel/bg_Copy"},
    {"CALLBOARD", "Image_4"},
    {"CALLBOARDEDITOR", "Image_66/Image_66_Copy"},
    {"CALLBOARDEDITOR", "Image_66/Image_66_Copy_Copy"},
    {"CALLBOARDEDITOR", "Image_66/Image_66_Copy_Copy_0"},
    {"CALLBOARDEDITOR", "Image_66/Image_66_Copy_Copy_1"},
    {"CALLBOARDEDITOR", "ProjectNode_1/Image_4"},
    {"CANBAIHUANGDI2", "panel/Image_4"},
    {"CANBAIHUANGDI2", "panel/Image_5"},
    {"CANBAIHUANGDI2", "panel/Image_8"},
    {"CAOCHUANJIEJIANRANK", "panel/Image_1679"},
    {"CITYRACERANK", "Image_1096"},
    {"CITYRACERANK", "Image_1097"},
    {"CITYRACERANK", "Image_1160"},
    {"CITYRACERANK", "Image_1161"},
    {"CITYRACERANK", "Image_1175"},
    {"CITYRACERANK", "Image_1202"},
    {"CITYRACERANK", "Image_2"},
    {"CITYRACERANK", "Image_640"},
    {"CITYRACERANK", "Image_72"},
    {"CITYRACERANK", "Image_942"},
    {"CITYRACERANK", "Image_942_Copy"},
    {"CITYRACERANK", "Image_944"},
    {"COUNTRYWARMANOR", "panel/container/root/rootContainer/Node_1/Image_1"},
    {"COUNTRYWARMANOR", "panel/container/root/rootContainer/Node_1/Image_2"},
    {"COUNTRYWARMANOR", "panel/container/root/rootContainer/Node_1/Image_3"},
    {"COUNTRYWARMANOR", "panel/container/root/rootContainer/Node_1/Image_4"},
    {"EVERYDAYRECHARGED", "Image_1"},
    {"EVERYDAYRECHARGED", "Image_2"},
    {"EVERYDAYRECHARGED", "Image_20"},
    {"EVERYDAYRECHARGED", "Image_225"},
    {"EVERYDAYRECHARGED", "Image_228"},
    {"EVERYDAYRECHARGED", "Image_72"},
    {"FACTIONINFO", "panel/BgNode/(placed)/Node/panel/Image_1"},
    {"FILELIST", "Image_2"},
    {"FILELIST", "Image_4"},
    {"FIRSTCHARGE", "panel/Image_3"},
    {"FUBENINFO", "Image_143"},
    {"FUBENINFO", "Image_209"},
    {"FUBENINFO", "Image_209_Copy"},
    {"FUKUUI", "panel/Image_1"},
    {"FUKUUI", "panel/Image_3813_Copy"},
    {"FUKUUI", "pos"},
    {"GAMEFORACTIVITY", "panel"},
    {"HANDBOOK", "Image_44"},
    {"HEFU", "panel/ProjectNode_1/bgRef_Copy"},
    {"HERODES", "panel/bg"},
    {"HEROINFO", "panel/RightNode/Image_czdi"},
    {"HEROSKILLLVUP", "panel/Image_2"},
    {"HEROYUAN", "panel/Image_161"},
    // Places, touch areas and marks of effects or of loading, bare in their layouts, that draw nothing by design.
    {"ACTIVITYUI", "Image_172/Image_Bg"},
    {"BOSSRANK", "panel/Image_Load"},
    {"BUYITEMS", "panel/Image_297_Copy"},
    {"DASHASIFANG", "panel/BaseSprite_100082"},
    {"HEROUI", "panel/right_bg/list/Node/Node_Head/level_bg"},
    // The area of the specialties that a port given up takes with it: holding no port, it holds none, and its notice
    // says so.
    {"COUNTRYREWARDANDINFO1", "panel/Image_5"},
    // What the server alone knows: the goods and packs on sale and what is sold out, the draws and drops and
    // what
    // a battle gives, the fleets of other players and of a battle field, the guilds at war and the raid's state.
    {"ACTIVITYMOUNT", "panel/Icon1/icon"},
    {"ACTIVITYMOUNT", "panel/Icon2/icon"},
    {"ACTIVITYMOUNT", "panel/Icon3/icon"},
    {"ACTIVITYMOUNT", "panel/Icon4/icon"},
    {"CANBAIHUANGDI2", "panel/ProjectNode_1/icon"},
    {"ENEMYINFOVSUI", "panel/ProjectNode_1/icon"},
    {"ENEMYINFOVSUI", "panel/ProjectNode_2/heroInfos/hero1/Layout/Image_Head"},
    {"ENEMYINFOVSUI", "panel/ProjectNode_2/heroInfos/hero2/Layout/Image_Head"},
    {"ENEMYINFOVSUI", "panel/ProjectNode_2/heroInfos/hero3/Layout/Image_Head"},
    {"ENEMYINFOVSUI", "panel/ProjectNode_2/heroInfos/hero4/Layout/Image_Head"},
    {"ENEMYINFOVSUI", "panel/ProjectNode_2/heroInfos/hero5/Layout/Image_Head"},
    {"ENEMYINFOVSUI", "panel/ProjectNode_2/heroInfos/hero6/Layout/Image_Head"},
    {"ENEMYINFOVSUI", "panel/ProjectNode_2/icon"},
    {"EXTRAAWARD", "panel/ProjectNode_1/icon"},
    {"EXTRAAWARD", "panel/ProjectNode_2/icon"},
    {"EXTRAAWARD", "panel/ProjectNode_3/icon"},
    {"EXTRAAWARD", "panel/ProjectNode_4/icon"},
    {"EXTRAAWARD", "panel/ProjectNode_5/icon"},
    {"GIFTSHOP", "panel/bg/(placed)/Node/node1/soldout"},
    {"GIFTSHOP", "panel/bg/(placed)/Node/node2/soldout"},
    // What a table that ships without rows would hold: the exchange's certificate.
    {"BUSINESSTRADEUI", "panel/Image_open/Image_icon"},
    // Filled from the screen that opens it, with what it hands it; opened by itself it stands for nothing: the loading
    // of a battle with no team sent.
    {"BATTLELOADING", "panel/vs/attacker/Panel/head"},
    // The battle's mount skill below the pets' level, at the sample state and at the beginning: there is no pet to
    // ride.
    {"BATTLEUI", "mountSkill/icon"},
    // The hero contest offers no tier below the lowest tier's level, above the sample player's: its captain's figure
    // waits for one.
    {"BATTLEOFLEVELUI", "panel/body"},
    // Four pictures of the war god's popup, bare in their layout, that nothing fills.
    {"JUNSHEN", "Image_1"},
    {"JUNSHEN", "Image_123"},
    {"JUNSHEN", "Image_158"},
    {"JUNSHEN", "Image_95"},
    // Goods, packs and offers that the server puts on sale, and which of them it recommends: the shops, the packs and
    // the fragment box keep empty slots.
    {"LVUPSHOP", "panel/node1/(placed)/Node/Icon/icon"},
    {"LVUPSHOP", "panel/node1/(placed)/Node/recommend"},
    {"LVUPSHOP", "panel/node2/(placed)/Node/Icon/icon"},
    {"LVUPSHOP", "panel/node2/(placed)/Node/recommend"},
    {"LVUPSHOP", "panel/node3/(placed)/Node/Icon/icon"},
    {"LVUPSHOP", "panel/node3/(placed)/Node/recommend"},
    {"LVUPSHOP", "panel/node4/(placed)/Node/Icon/icon"},
    {"LVUPSHOP", "panel/node4/(placed)/Node/recommend"},
    {"LVUPSHOP", "panel/node5/(placed)/Node/Icon/icon"},
    {"LVUPSHOP", "panel/node5/(placed)/Node/recommend"},
    {"LVUPSHOP", "panel/node6/(placed)/Node/Icon/icon"},
    {"LVUPSHOP", "panel/node6/(placed)/Node/recommend"},
    {"LVUPSHOP", "panel/node7/(placed)/Node/Icon/icon"},
    {"LVUPSHOP", "panel/node7/(placed)/Node/recommend"},
    {"LVUPSHOP", "panel/node8/(placed)/Node/Icon/icon"},
    {"LVUPSHOP", "panel/node8/(placed)/Node/recommend"},
    {"TIMELIMITBAG", "panel/Icon1/icon"},
    {"TIMELIMITBAG", "panel/Icon2/icon"},
    {"TIMELIMITBAG", "panel/Icon3/icon"},
    {"TIMELIMITBAG", "panel/Icon4/icon"},
    // What a draw yields, which the server rolls: the treasure house's ring, the eggs' rewards and the cards
    // that a flip deals.
    {"QIJINQICHUMAIN", "panel/Node_Cards/Node_Card1/Node_Item/Item/icon"},
    {"QIJINQICHUMAIN", "panel/Node_Cards/Node_Card2/Node_Item/Item/icon"},
    {"QIJINQICHUMAIN", "panel/Node_Cards/Node_Card3/Node_Item/Item/icon"},
    {"QIJINQICHUMAIN", "panel/Node_Cards/Node_Card4/Node_Item/Item/icon"},
    {"QIJINQICHUMAIN", "panel/Node_Cards/Node_Card5/Node_Item/Item/icon"},
    {"QIJINQICHUMAIN", "panel/Node_Cards/Node_Card6/Node_Item/Item/icon"},
    {"TREASUREHOUSE", "panel/pos1/(placed)/Node/icon"},
    {"TREASUREHOUSE", "panel/pos10/(placed)/Node/icon"},
    {"TREASUREHOUSE", "panel/pos11/(placed)/Node/icon"},
    {"TREASUREHOUSE", "panel/pos12/(placed)/Node/icon"},
    {"TREASUREHOUSE", "panel/pos2/(placed)/Node/icon"},
    {"TREASUREHOUSE", "panel/pos3/(placed)/Node/icon"},
    {"TREASUREHOUSE", "panel/pos4/(placed)/Node/icon"},
    {"TREASUREHOUSE", "panel/pos5/(placed)/Node/icon"},
    {"TREASUREHOUSE", "panel/pos6/(placed)/Node/icon"},
    {"TREASUREHOUSE", "panel/pos7/(placed)/Node/icon"},
    {"TREASUREHOUSE", "panel/pos8/(placed)/Node/icon"},
    {"TREASUREHOUSE", "panel/pos9/(placed)/Node/icon"},
    {"ZAJINDAN", "Icon_1/icon"},
    {"ZAJINDAN", "Icon_2/icon"},
    {"ZAJINDAN", "Icon_3/icon"},
    {"ZAJINDAN", "Icon_4/icon"},
    {"ZAJINDAN", "Icon_5/icon"},
    // Rewards, items and contents that no table holds: the fortress's gates and the festival ranking's rewards ship
    // without rows; the universal stone has no row.
    {"KINGDOMFORTRESS", "panel/Layout/firstNode/icon1/layout/icon"},
    {"KINGDOMFORTRESS", "panel/Layout/firstNode/icon2/layout/icon"},
    {"KINGDOMFORTRESS", "panel/Layout/firstNode/icon3/layout/icon"},
    {"KINGDOMFORTRESS", "panel/Layout/firstNode/icon4/layout/icon"},
    {"KINGDOMFORTRESS", "panel/Layout/firstNode/icon5/layout/icon"},
    // Other players' and guilds' captains, figures, equipment, power and flags, which the server sends: the enemy
    // fleets, another admiral's captain and figure, and the guilds to attack.
    {"JUNFUTAOFALIST", "panel/bgRef/guilds/(placed)/Node/icon"},
    {"MAPITEMBUILDUI", "panel/Image_184/enemyInBatSetup/hero1/Layout/Image_Head"},
    {"MAPITEMBUILDUI", "panel/Image_184/enemyInBatSetup/hero2/Layout/Image_Head"},
    {"MAPITEMBUILDUI", "panel/Image_184/enemyInBatSetup/hero3/Layout/Image_Head"},
    {"MAPITEMBUILDUI", "panel/Image_184/enemyInBatSetup/hero4/Layout/Image_Head"},
    {"MAPITEMBUILDUI", "panel/Image_184/enemyInBatSetup/hero5/Layout/Image_Head"},
    {"MAPITEMBUILDUI", "panel/Image_184/enemyInBatSetup/hero6/Layout/Image_Head"},
    {"MAPITEMENEMYINFOUI", "panel/Image_99"},
    {"MAPITEMENEMYINFOUI", "panel/enemyInBatSetup/hero1/Layout/Image_Head"},
    {"MAPITEMENEMYINFOUI", "panel/enemyInBatSetup/hero2/Layout/Image_Head"},
    {"MAPITEMENEMYINFOUI", "panel/enemyInBatSetup/hero3/Layout/Image_Head"},
    {"MAPITEMENEMYINFOUI", "panel/enemyInBatSetup/hero4/Layout/Image_Head"},
    {"MAPITEMENEMYINFOUI", "panel/enemyInBatSetup/hero5/Layout/Image_Head"},
    {"MAPITEMENEMYINFOUI", "panel/enemyInBatSetup/hero6/Layout/Image_Head"},
    {"OTHERPLAYERHEROINFO", "panel/ScrollView/(placed)/Node/Image_equip1"},
    {"OTHERPLAYERHEROINFO", "panel/ScrollView/(placed)/Node/Image_equip2"},
    {"OTHERPLAYERHEROINFO", "panel/ScrollView/(placed)/Node/Image_equip3"},
    {"OTHERPLAYERHEROINFO", "panel/ScrollView/(placed)/Node/Image_equip4"},
    {"OTHERPLAYERHEROINFO", "panel/ScrollView/(placed)/Node/Image_equip5"},
    {"OTHERPLAYERHEROINFO", "panel/ScrollView/(placed)/Node/Image_equip6"},
    {"OTHERPLAYERHEROINFO", "panel/ScrollView/(placed)/Node/Image_equip7"},
    {"OTHERPLAYERHEROINFO", "panel/ScrollView/(placed)/Node/Image_equip8"},
    {"TAOFALIST", "panel/bgRef/guilds/(placed)/Node/icon"},
    // Marks of what only the server knows: whether a holy city is broken.
    {"SANGUOSHAMAIN", "panel/node1/Image_Broken"},
    {"SANGUOSHAMAIN", "panel/node2/Image_Broken"},
    {"SANGUOSHAMAIN", "panel/node3/Image_Broken"},
    {"SANGUOSHAMAIN", "panel/node4/Image_Broken"},
    {"SANGUOSHAMAIN", "panel/node5/Image_Broken"},
    {"SANGUOZHANKUANG", "node1/Image_Broken"},
    {"SANGUOZHANKUANG", "node2/Image_Broken"},
    {"SANGUOZHANKUANG", "node3/Image_Broken"},
    {"SANGUOZHANKUANG", "node4/Image_Broken"},
    {"SANGUOZHANKUANG", "node5/Image_Broken"},
    // Bare in their layouts, and nothing fills them: backs, frames, areas, decorations, label and title slots, map
    // tiles, and slots whose picture
    // neither the tables nor the screen's own texts name.
    {"JUNFUUI", "bg"},
    {"JUNFUUI", "panel/Image_bg"},
    {"KUAFUINFO", "Image_149"},
    {"KUAFUINFO", "Image_50"},
    {"KUAFURANK", "Image_1"},
    {"KUAFURANK", "Image_3"},
    {"KUAFURANK", "Image_3_Copy"},
    {"KUAFURANK", "Image_5"},
    {"KUAFURANK", "Image_6"},
    {"KUAFUSHIQI", "Image_11"},
    {"KUAFUSHIQI", "Image_2"},
    {"KUAFUTEAMS", "panel/contentBg1/(placed)/Node/Image_1/Image_4"},
    {"KUAFUTEAMS", "panel/contentBg2/(placed)/Node/Image_1/Image_4"},
    {"KUAFUTIPS", "panel/Image_1/Image_2"},
    {"KUAFUTIPS", "panel/Image_1/Image_3"},
    {"KUAFUTIPS", "panel/Image_4"},
    {"LAYERCARTOON", "Image_bg/Image_draw"},
    {"LOADING", "Logo/name"},
    {"LOGIN", "panel/Node_Top/switchAccount/Image_3"},
    {"LUCKYBAG", "panel/titleLeft"},
    {"LUCKYBAG", "panel/titleRight"},
    {"MAINRANK", "panel/Image_bottom"},
    {"MAPITEMBUILDUPGRADEUI", "panel/Image_95/Image_Icon"},
    {"MINGJIANGDETAIL", "panel/hero/RightNode/Image_czdi"},
    {"NODEWORLDMAPMINI", "rootContainer/Node_1/Image_1"},
    {"NODEWORLDMAPMINI", "rootContainer/Node_1/Image_2"},
    {"NODEWORLDMAPMINI", "rootContainer/Node_1/Image_3"},
    {"NODEWORLDMAPMINI", "rootContainer/Node_1/Image_4"},
    {"ONLINEREWARD", "Image_1"},
    {"ONLINEREWARD", "Image_2"},
    {"ONLINEREWARD", "Image_228"},
    {"ONLINEREWARD", "Image_72"},
    {"PLAYERHONGBAO", "Image_1"},
    {"PLAYERSYS", "Image_172/Image_Bg"},
    {"PLAYERSYS", "panel/Image_438"},
    {"PLAYERSYSEQUIPGROUPEFFECT", "panel/Image_Role"},
    {"PLAYERSYSEQUIPGROUPEFFECT", "panel/bg"},
    {"PLAYERSYSJOBLVUPLAYER", "panel/Image_2"},
    {"PLAYERSYSMOUNTCHANGE", "panel/bg/list/(placed)/Node/Node_1/(placed)/Node/click"},
    {"PLAYERSYSMOUNTCHANGE", "panel/bg/list/(placed)/Node/Node_2/(placed)/Node/click"},
    {"PLAYERSYSMOUNTCHANGE", "panel/bg/list/(placed)/Node/Node_3/(placed)/Node/click"},
    {"PLAYERSYSMOUNTCHANGE", "panel/bg/list/(placed)/Node/Node_4/(placed)/Node/click"},
    {"QIJINQICHUCHALLENGE", "panel/Image_2"},
    {"QIJINQICHUCHALLENGE", "panel/Image_22"},
    {"QIJINQICHUCHALLENGE", "panel/Image_3"},
    {"QIJINQICHUCHALLENGE", "panel/Image_40"},
    {"QIJINQICHUMAIN", "panel/Image_1"},
    {"QIJINQICHUMAIN", "panel/Image_22"},
    {"RANKREDBAG", "Image_1402"},
    {"RANKREDBAG", "Image_1417"},
    {"RANKREDBAG", "bgRef"},
    {"RANKREDBAG", "bgRef_Copy"},
    {"REDBAGPOP", "Image_21"},
    {"SEVENDAYMASSREWARD", "Image_1"},
    {"SEVENDAYMASSREWARD", "Image_2"},
    {"SEVENDAYMASSREWARD", "Image_228"},
    {"SEVENDAYMASSREWARD", "Image_72"},
    {"SEVENDAYUI", "panel/Image_bg"},
    {"SHEJIAN", "Image_Touch"},
    {"SHOPEQUIP", "panel/Image_bg"},
    {"SHOPGEMS", "panel/Image_bg"},
    {"SHOPKUAFU", "Image_165"},
    {"SHOPKUAFU", "Image_166"},
    {"SHOPKUAFU", "Image_36"},
    {"SHOPKUAFU", "Image_51"},
    {"SHOPKUAFU", "Image_52"},
    {"SHOPTOWER", "panel/Image_bg"},
    {"SHOPUI1", "panel/Image_bg"},
    {"TIMEFOOD", "Image_1"},
    {"TIMEFOOD", "panel/Image_title"},
    {"TIMELIMITBAG", "panel/Image_1006"},
    {"TIMELIMITBAG", "panel/Image_565"},
    {"TIMELIMITBAG", "panel/Image_899"},
    {"TIMELIMITBAG", "panel/Image_900"},
    {"TIMELIMITBAG", "panel/Image_932"},
    {"TIMELIMITSHENJIANG", "panel/Image_89"},
    {"VIPANDPAY", "panel/ListView/(placed)/Node/Image_7"},
    {"WORLDMAP", "(placed)/Node/Image_1/Image_2"},
    {"WORLDMAP", "thumbnail/rootContainer/Node_1/Image_1"},
    {"WORLDMAP", "thumbnail/rootContainer/Node_1/Image_2"},
    {"WORLDMAP", "thumbnail/rootContainer/Node_1/Image_3"},
    {"WORLDMAP", "thumbnail/rootContainer/Node_1/Image_4"},
    {"ZAJINDAN", "TableView_msg"},
    {"ui/faction/AdjustArmyList", "Image_1"},
    {"ui/login/register1", "Image_3"},
    {"ui/login/register3", "Image_2"},
    // The server merge's figure, whose place the pages cover.
    {"HEFU", "panel/Image_role"},
};

// Pictures that their screens are still to fill, by screen and node path.
const std::set<std::pair<std::string, std::string>> kBareStillToFill = {
    // The spending ranking's reward rows: what the badge's two art slots show is the screen's to choose.
    {"LIMITACTIVITY", "panel/rightPos/(placed)/Node/panel/ListView/(placed)/Layer/Image_qian"},
    {"LIMITACTIVITY", "panel/rightPos/(placed)/Node/panel/ListView/(placed)/Layer/Image_xn"},
};

/// The pictures that show with nothing in them: a node, shown under shown holders and drawn by the canvas, that draws
/// a picture and has none, and holds no other node, as a frame with no picture of its own does.
void bareIn(const std::string& screen, const Node& node, const std::string& path,
            std::set<std::pair<std::string, std::string>>& found, test::Fade fade = {}) {
  if (!node.visible) return;
  const auto* image = node.as<ImageNode>();
  const auto* sprite = node.as<SpriteNode>();
  if (fade.drawn(node) && ((image && !image->texture) || (sprite && !sprite->texture)) && node.children().empty()) {
    found.emplace(screen, path);
  }
  for (const auto& child : node.children())
    bareIn(screen, *child, path.empty() ? child->name : path + "/" + child->name, found, fade.below(node));
}

TEST(EveryScreen, ShowsNoBarePictureUnlessReviewed) {
  std::set<std::pair<std::string, std::string>> bare;
  for (const test::State state : test::kStates) {
    for (const std::string& screen : test::everyScreen()) {
      try {
        bareIn(screen, test::Player(state).preview.open(screen), "", bare);
      } catch (const std::exception& error) {
        ADD_FAILURE() << screen << " at " << test::nameOf(state) << ": " << error.what();
      }
    }
  }
  std::vector<std::pair<std::string, std::string>> unreviewed, stale;
  std::set<std::pair<std::string, std::string>> listed = kLeftBare;
  listed.insert(kBareStillToFill.begin(), kBareStillToFill.end());
  std::ranges::set_difference(bare, listed, std::back_inserter(unreviewed));
  std::ranges::set_difference(listed, bare, std::back_inserter(stale));
  for (const auto& [screen, path] : unreviewed) ADD_FAILURE() << screen << " shows " << path << " with no picture";
  // A picture filled since it was reviewed leaves the list.
  for (const auto& [screen, path] : stale) ADD_FAILURE() << screen << " now fills " << path;
}

}  // namespace
}  // namespace keel::app
