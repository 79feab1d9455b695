// A row layout opened by itself stands for the first row that its screen lists at that state: it shows what that row
// shows, and its buttons do what that row's do. Where the screen lists none, the row shows none of its values.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/catalogue.h"
#include "support/player.h"

namespace keel::app {
namespace {

using namespace scene;

const test::MarkedLayouts& marked() {
  static const test::MarkedLayouts all;
  return all;
}

/// The first root of a layout, or node that nests it, in the order in which the screen's tree holds its nodes, among
/// those on show.
Node* firstRowOf(Node& node, const std::string& layout) {
  if (!node.visible) return nullptr;
  if (const std::string* built = marked().layoutOf(node); built && *built == layout) return &node;
  if (const auto* nested = node.as<NestedLayout>(); nested && nested->layout == layout) return &node;
  for (const auto& child : node.children()) {
    if (Node* found = firstRowOf(*child, layout)) return found;
  }
  return nullptr;
}

/// What one node shows by itself: its words, picture or state.
std::string lookOfNode(Node& node) {
  if (const auto* text = node.as<TextNode>()) return fmt::format("says \"{}\"", text->text);
  if (const auto* button = node.as<ButtonNode>())
    return fmt::format("button \"{}\" {}", button->title, button->enabled ? "on" : "off");
  if (const auto* image = node.as<ImageNode>()) return fmt::format("shows {}", image->texture.name);
  return "shown";
}

/// How a node of a row looks: whether it shows inside the row, and what it and all that it holds show, so that a slot
/// is told by the item in it.
std::string lookAt(Node& row, std::string_view path) {
  Node& node = row.at(path);
  for (Node* at = &node; at; at = at == &row ? nullptr : at->parent()) {
    if (!at->visible) return "hidden";
  }
  std::string look = lookOfNode(node);
  for (const auto& child : node.children()) {
    if (child->visible) look += fmt::format(" [{}: {}]", child->name, lookAt(*child, ""));
  }
  return look;
}

struct FirstRow {
  std::string row;                  ///< The row layout.
  std::string screen;               ///< The screen whose first row it stands for, by key or path.
  std::vector<std::string> parts;   ///< The row's values, compared with those of the screen's first row.
  std::vector<std::string> taps{};  ///< Buttons of the row that act as the first row's do.
  std::vector<std::string> view{};  ///< Taps on the screen that bring its rows into view, such as a switch of views.
};

void PrintTo(const FirstRow& shown, std::ostream* out) { *out << shown.row << " on " << shown.screen; }

struct Player : test::Player {
  explicit Player(test::State state) : test::Player(test::shippedTables(), marked().catalogue(), allWiring()) {
    preview.sample() = test::stateOf(state);
  }
};

Node& openInView(Player& player, const FirstRow& shown) {
  player.preview.open(shown.screen);
  for (const std::string& tap : shown.view) player.tap(tap);
  return player.top();
}

class RowsAlone : public testing::TestWithParam<FirstRow> {};

std::string nameOfRow(const testing::TestParamInfo<FirstRow>& info) {
  return info.param.row.substr(info.param.row.rfind('/') + 1);
}

TEST_P(RowsAlone, StandForTheFirstRowOfTheirScreen) {
  const FirstRow& shown = GetParam();
  for (const test::State state : test::kStates) {
    const std::string at = fmt::format("{} at {}", shown.row, test::nameOf(state));
    Player listed(state);
    Node& screen = openInView(listed, shown);
    Player alone(state);
    Node& row = alone.preview.open(shown.row);
    Node* first = firstRowOf(screen, shown.row);
    if (!first) {
      for (const std::string& part : shown.parts) EXPECT_EQ(lookAt(row, part), "hidden") << part << ", " << at;
      continue;
    }
    for (const std::string& part : shown.parts)
      EXPECT_EQ(lookAt(row, part), lookAt(*first, part)) << part << ", " << at;
    for (const std::string& button : shown.taps) {
      Player listedTaps(state);
      Node* tapped = firstRowOf(openInView(listedTaps, shown), shown.row);
      Player aloneTaps(state);
      Node& mine = aloneTaps.preview.open(shown.row);
      ASSERT_NE(tapped, nullptr) << at;
      if (!tapped->at(button).visible) continue;
      listedTaps.tap(tapped->at(button));
      aloneTaps.tap(mine.at(button));
      // A tap that acts on the screen itself may open that screen from the row alone.
      const std::string listedTop = listedTaps.screen();
      if (listedTop == listedTaps.preview.layoutOf(shown.screen)) {
        EXPECT_THAT(aloneTaps.screen(), testing::AnyOf(shown.row, listedTop)) << button << ", " << at;
      } else {
        EXPECT_EQ(aloneTaps.screen(), listedTop) << button << ", " << at;
      }
      EXPECT_EQ(aloneTaps.preview.sample(), listedTaps.preview.sample()) << button << ", " << at;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cells, RowsAlone,
    testing::Values(
        FirstRow{
            "ui/shop/ShopItem2", "ui/shop/ShopGems", {"Price", "offPrice", "xiangounum", "CostType"}, {"Button_1"}},
        FirstRow{
            "ui/shop/ShopItem3", "ui/shop/ShopEquip", {"Text_Name", "Price", "offPrice", "CostType"}, {"Button_1"}},
        FirstRow{"ui/shop/ShopItem4",
                 "ui/activity/MingMen",
                 {"Text_Name", "Price", "offPrice", "offLine", "CostType"},
                 {"Button_1"}},
        FirstRow{"ui/shop/ShopItem7", "ui/shop/ShopKuafu", {"Text_Name", "Price", "CostType"}, {"Button_1"}},
        FirstRow{"ui/shop/ShopTowerItem", "ui/shop/ShopTower", {"name", "condition", "price", "type"}, {"Button_1"}}),
    nameOfRow);

INSTANTIATE_TEST_SUITE_P(
    GuildRows, RowsAlone,
    testing::Values(
        FirstRow{"ui/palace/CountryManorNode", "ui/palace/CountryInfo", {"name", "city", "r1", "r2", "time"}},
        FirstRow{"ui/palace/FactionCampNode",
                 "ui/palace/FactionCamp",
                 {"Text_1", "Text_2", "Image_Head", "lvNode/Text", "Button_1", "Button_2"},
                 {"Button_1"}},
        FirstRow{"ui/palace/FactionOfficialMemItem",
                 "ui/palace/FactionOfficialMember",
                 {"Text_Number", "Text_Position", "Text_Name", "lv", "Text_Contribute", "time"},
                 {"Button_Appoint"}},
        FirstRow{"ui/junfu/junfuNode", "ui/junfu/JunFuUI", {"name", "selected"}, {"bg"}}),
    nameOfRow);

INSTANTIATE_TEST_SUITE_P(
    Places, RowsAlone,
    testing::Values(
        FirstRow{"ui/huangcheng/finalRankNode",
                 "ui/huangcheng/cityRaceFinalRank",
                 {"Image_1/Text_1", "icon1", "icon2", "icon3"}},
        FirstRow{"ui/kuafuzhan/SanGuoRankNode", "ui/kuafuzhan/SanGuoRank", {"rankNum"}},
        FirstRow{
            "ui/shebajingsai/SheJianRankNode", "ui/shebajingsai/SheJianRank", {"Image_1/rankNum", "node1", "node2"}},
        FirstRow{"ui/instanceMapUI/MopupInfo", "ui/instanceMapUI/MopupResultUI", {"im3", "im5", "im4"}},
        FirstRow{"ui/home/PlayerSysEquipChangeNode",
                 "ui/home/PlayerSysEquipChange",
                 {"Text_Name", "Text_Info", "Text_Attr1", "Text_Attr2", "Text_Tuijian", "Icon/slot/icon"},
                 {"Button_1"}},
        FirstRow{"ui/home/PayNode", "ui/home/VipAndPay", {"Text_1", "price", "shouci", "meiri", "ewai", "timeleft"}}),
    nameOfRow);

INSTANTIATE_TEST_SUITE_P(
    Sides, RowsAlone,
    testing::Values(FirstRow{"ui/kuafuzhan/teamNode1",
                             "ui/kuafuzhan/KuaFuTeams",
                             {"Image_1/head", "Image_1/name", "Image_1/city", "Image_1/cityName"}},
                    FirstRow{"ui/kuafuzhan/teamNode2", "ui/kuafuzhan/KuaFuTeams", {"head", "name"}},
                    FirstRow{"ui/loading/BattleAttackNode", "ui/loading/BattleLoading", {"namebg/name"}},
                    FirstRow{"ui/loading/BattleDefendNode", "ui/loading/BattleLoading", {"namebg/name"}}),
    nameOfRow);

INSTANTIATE_TEST_SUITE_P(
    HomeRows, RowsAlone,
    testing::Values(
        FirstRow{"ui/home/VipNode",
                 "ui/home/VipAndPay",
                 {"vip", "hinfo", "minfo", "hprice", "hprice1", "mprice", "h1", "m1"},
                 {"hbuy", "mbuy"},
                 {"panel/Button_1"}},
        FirstRow{"ui/home/MountNode", "PLAYERSYSMOUNTCHANGE", {"Image_2", "name1", "Text_2", "Text_3"}, {"click"}},
        FirstRow{"ui/home/MountList", "PLAYERSYSMOUNTCHANGE", {"Node_1", "Node_2", "Node_3", "Node_4"}},
        FirstRow{"ui/home/PlayerSysEquipNode",
                 "ui/home/PlayerSysEquip",
                 {"Image_10", "Image_Jia", "icon", "Text_Lv", "Image_Star1", "Image_Star5", "tishi"}},
        FirstRow{
            "ui/home/SignNode", "ui/home/Sign", {"Text_day", "Node_1", "Image_37", "vip1", "vip2", "mask", "gou"}}),
    nameOfRow);

INSTANTIATE_TEST_SUITE_P(
    Markers, RowsAlone,
    testing::Values(FirstRow{"ui/worldMapUI/CityNameNode", "worldMap/WorldMap", {"Text_Name", "icon", "Text_1"}},
                    FirstRow{"ui/worldMapUI/ArenaInfo", "worldMap/WorldMap", {"name", "Image_39"}},
                    FirstRow{"ui/worldMapUI/CityStateNode", "worldMap/WorldMap", {"name", "time"}}),
    nameOfRow);

}  // namespace
}  // namespace keel::app
