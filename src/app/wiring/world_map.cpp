// The world map, its ports and resource points, and the map fields that it leads to.

#include "app/connect.h"
#include "app/preview.h"
#include "app/wiring/sample_pictures.h"
#include "data/world/ports.h"

namespace keel::app {
namespace {

using scene::Node;
using scene::TextNode;
using scene::Vec2;

// The world-map scene is the game's own. In its place stands a patch of sea with a few ports on it.

Node& place(Preview& preview, Node& map, std::string_view layout, Vec2 spot) {
  Node& placed = map.add(preview.build(layout));
  placed.position = spot;
  return placed;
}

Wire port(int id, Vec2 spot) {
  return runs([=](Preview& preview, Node& map) {
    const std::string& name = preview.tables().load(data::Config_City).at(id).name;
    place(preview, map, "ui/worldMapUI/CityNameNode", spot).at<TextNode>("Text_Name").setText(name);
  });
}

Wire marker(const char* name, const char* picture, Vec2 spot, const char* screen) {
  return runs([=](Preview& preview, Node& map) {
    Node& mark = place(preview, map, "ui/worldMapUI/ArenaInfo", spot);
    mark.at<TextNode>("name").setText(name);
    auto& face = mark.at<scene::ImageNode>("Image_39");
    face.texture = {picture, scene::Texture::Source::Frame};
    whenTapped(face, [&preview, screen] { preview.open(screen); });
  });
}

Wire miniMapThumbnail(Vec2 spot) {
  return runs([=](Preview& preview, Node& map) {
    Node& thumbnail = place(preview, map, "ui/worldMapUI/NodeWorldMapMini", spot);
    thumbnail.scale = {0.2, 0.2};
    whenTapped(thumbnail, [&preview] { preview.open("NODEWORLDMAPMINI"); });
  });
}

const Wiring worldMap = standIn("worldMap/WorldMap").of({
    paints("", kSeaPicture, {1334, 750}, {667, 375}),
    port(1, {400, 380}),
    port(2, {480, 520}),
    holds("", "ui/worldMapUI/CityStateNode").at(480, 562),
    port(4, {500, 210}),
    holds("", "ui/worldMapUI/CityStateNode2").at(500, 275),
    port(5, {790, 250}),
    holds("", "ui/worldMapUI/CityMenu4").at(790, 310),
    port(6, {800, 480}),
    holds("", "ui/worldMapUI/CityMenu6").at(800, 522),
    port(7, {690, 612}),
    holds("", "ui/worldMap/NodeCloud7").scale(0.13).at(680, 622),
    marker("성지", "kuafu_haizhan.png", {640, 400}, "SANGUOSHAMAIN"),
    marker("어장", "common2_food.png", {170, 270}, "MAPITEMBUILDUI"),
    marker("관문", "worldMapUI_vs_2.png", {170, 480}, "FUBENMAP"),
    marker("흉신", "boss_xiongsha.png", {1060, 170}, "BOSSMAPINFO"),
    miniMapThumbnail({1040, 430}),
    holds("", "ui/worldMapUI/SearchNode").at(1050, 340),
});

// The mini map has no button of its own, so a tap anywhere closes it, unless it is a part of another screen.
void closeOnTap(Preview& preview, Node& map) {
  if (!map.as<scene::NestedLayout>()) whenTapped(map, [&preview, &map] { preview.close(map); });
}

// The territories go among the tiles, whose scale they need.
const Wiring miniMap = wiring("ui/worldMapUI/NodeWorldMapMini").of({
    paints("rootContainer", kSeaPicture, {1334, 750}),
    runs(closeOnTap),
    hides("rootContainer/Node_small"),
    holds("rootContainer/Node_1", "ui/worldMapUI/Node_small"),
});

const Wiring plainMarker = wiring("ui/worldMapUI/ArenaInfo").of({paints("Image_39", "worldMapUI_vs_2.png", {46, 46})});

const Wiring searchResult = wiring("ui/worldMapUI/SearchNode").of({toggles("Image_1", "Image_2")});

// Ports.

const Wiring namePlate = wiring("ui/worldMapUI/CityNameNode").of({opens("Image_Name_Bg", "ui/worldMapUI/CityMenu3")});

const Wiring runningBattle = wiring("ui/worldMapUI/CityStateNode2").of({opens("Image_1_1", "CITYWARMAP")});

// The map is wider than the screen, so the lanes are shortened until their right ends show.
void shortenLanes(Preview&, Node& map) {
  constexpr double kOverhang = 1920 - scene::kDesignSize.width;
  for (const auto& child : map.children()) {
    if (child->position.x > scene::kDesignSize.width) child->position.x -= kOverhang;
  }
}

std::vector<Wire> laneWires() {
  std::vector<Wire> wires{runs(shortenLanes), closes("")};
  for (const std::string lane : {"1", "2", "3"}) {
    wires.push_back(paints("l" + lane, kShipPicture, {170, 130}, {150, 20}));
    wires.push_back(paints("r" + lane, kShipPicture, {170, 130}, {0, 20}));
  }
  return wires;
}

const Wiring lanes = wiring("mapField/CityWarMap").of(laneWires());

const Wiring tapMenu = wiring("ui/worldMapUI/CityMenu3").of({
    goesTo("Button_JiaoFei", "ORDINARYANDHARDINSTSELECTPANEL"),
    goesTo("Button_Battle", "DECLAREWARUI"),
    goesTo("Node_Info/panel", "PORTFRAME"),
    says("Button_Battle/Text", "대해전"),
});

const Wiring royalMenu = wiring("ui/worldMapUI/CityMenu6").of({
    hides("Button_1"),
    opens("Button_11", "HUANGCHENGMAIN"),
    opens("Button_2", "HUANGGONGMAIN"),
});

const Wiring portPanel = wiring("ui/worldMapUI/PortFrame").of({
    paints("panel/Image_165/headImg", kCaptainPicture, {150, 160}),
    says("panel/Image_507/defenderNum", "30"),
    says("panel/Image_507/defenderLv", "10"),
    says("panel/Image_507/marketLv", "1"),
    opens("panel/Image_165/Button_Qiecuo", "QIECUOUI"),
    opens("panel/Button_Enter", "ui/worldMapUI/Node_Europe"),
    opens("panel/Button_Battle", "DECLAREWARUI"),
    opens("panel/Button_Attack", "ORDINARYANDHARDINSTSELECTPANEL"),
    opens("panel/Button_Troop", "ADJUSTARMYUI"),
    opens("panel/Button_Huanggong", "HUANGGONGMAIN"),
});

// The regions' harbours, over one sea. A tap sails on to the next.
Wiring harbourView(std::string_view layout, const Wire& onward) {
  return wiring(layout).of({
      spansScreen(),
      moves("Node_Bg", 667, 375),
      paints("Node_Bg/sea", kSeaPicture, {1334, 750}),
      moves("Node_Bg/sea", 0, 0),
      paints("Node_Bg", kShipPicture, {420, 300}, {300, -160}),
      onward,
  });
}

const Wiring harbourViews[] = {
    harbourView("ui/worldMapUI/Node_Europe", goesTo("", "ui/worldMapUI/Node_Africa")),
    harbourView("ui/worldMapUI/Node_Africa", goesTo("", "ui/worldMapUI/Node_Asia")),
    harbourView("ui/worldMapUI/Node_Asia", goesTo("", "ui/worldMapUI/Node_East")),
    harbourView("ui/worldMapUI/Node_East", closes("")),
};

// As at a port whose normal hunt is cleared: that one is mopped up, and the hard one is open for a fight.
const Wiring huntChoice = wiring("ui/worldMapUI/OrdinaryAndHardInstSelectPanel").of({
    moves("panel/hBg", 460, 137),
    hides("panel/oBg/Button_1"),
    hides("panel/hBg/Button_2b"),
    hides("panel/hBg/tip"),
    goesTo("panel/oBg/Button_1", "READYTOBATTLE"),
    goesTo("panel/hBg/Button_1b", "READYTOBATTLE"),
    opens("panel/oBg/Button_2", "MOPTIP"),
    opens("panel/hBg/Button_2b", "MOPTIP"),
});

const Wiring portCaptain = wiring("ui/worldMapUI/QieCuoUI").of({
    paints("panel/body", kFigurePicture, {280, 360}),
    moves("panel/body", 78, 116),
    opens("panel/qc", "READYTOBATTLE"),
    opens("panel/qc2", "AUTOVISITFIGHTUI"),
});

// Resource points.

const Wiring resourcePoint = wiring("ui/worldMapUI/MapItemBuildUI").of({
    shows("panel/Image_184/Image_1373"),
    opens("panel/BtnBattle", "MAPITEMENEMYINFOUI"),
    opens("panel/Image_95", "MAPITEMBUILDUPGRADEUI"),
});

const Wiring pointUpgrade = wiring("ui/worldMapUI/MapItemBuildUpgradeUI").of({
    paints("panel/Image_name", "artText_yuchangxinxi.png", {143, 30}),
    paints("panel/Image_95", kBuildingPicture, {382, 280}),
    says("panel/Image_upgrade/Text_output", "100"),
    says("panel/Node_next/Text_output", "120"),
    says("panel/Image_upgrade/Text_xiaohao", "1000"),
    says("panel/Text_time", "00:30:00"),
    closes("panel/BtnUpgrade"),
});

const Wiring beforeAttack = wiring("ui/worldMapUI/MapItemEnemyInfoUI").of({goesTo("panel/Button_1", "READYTOBATTLE")});

// The instance map.

struct ChartButton {
  const char* name;
  const char* words;
  const char* screen;
};

constexpr ChartButton kChartButtons[] = {
    {"Button_practice", "artText_lingzhu.png", "PLAYERSYS"},
    {"Button_junfu", "artText_junfu.png", "JUNFUUI"},
    {"Button_rank", "artText_rank.png", "MAINRANK"},
    {"Button_Mall", "artText_shop.png", "SHOPUI"},
    {"Button_Juntuan", "artText_juntuan.png", "PALACE"},
    {"Button_Shoufu", "artText_mission.png", "MISSIONUI"},
};

// The chart grows to the screen. The menu, which reaches past the right edge as built, is folded beside the bottom row.
std::vector<Wire> chartWires() {
  constexpr double kChartScale = 1.16;
  std::vector<Wire> wires{
      spansScreen(),
      runs([](Preview&, Node& root) {
        root.at("scrollView").size = scene::kDesignSize;
        root.at("NodeMenu/Button_Fold").onTap();
      }),
      rows("scrollView", "mapField/FubenMapNode", 1).scale(kChartScale).cell(3308 * kChartScale, 750),
      moves("NodeMenu", 575, -4),
      paints("Button_LiaoTian", "common_liaotian.png", {46, 36}),
  };
  for (const ChartButton& button : kChartButtons) {
    wires.insert(wires.end(), {paints(button.name, button.words, {90, 80}), opens(button.name, button.screen)});
  }
  return wires;
}

const Wiring chartScreen = wiring("mapField/FubenMap").of(chartWires());

std::vector<Wire> gateWires() {
  std::vector<Wire> wires;
  for (int gate = 1; gate <= 20; ++gate) {
    const std::string anchor = "n" + std::to_string(gate);
    wires.push_back(holds(anchor, "ui/worldMapUI/ArenaInfo").named("gate"));
    wires.push_back(says(anchor + "/gate/name", "관문 " + std::to_string(gate)));
    wires.push_back(opens(anchor + "/gate/Image_39", "FUBENINFO"));
  }
  return wires;
}

const Wiring chartPage = wiring("mapField/FubenMapNode").of(gateWires());

const Wiring gateStages = wiring("mapField/FubenInfo").of({
    paints("Image_1", "common_bg_5.png", {500, 250}),
    paints("Image_208", "common_title_2.png", {474, 51}),
});

}  // namespace
}  // namespace keel::app
