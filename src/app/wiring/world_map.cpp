#include "app/connect.h"
#include "app/preview.h"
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

Wire sea() {
  return runs([](Preview&, Node& map) {
    map.add(std::make_unique<scene::ImageNode>(
        scene::NodeRecord{.size = map.size}, scene::ImageRecord{{"worldMap/00100.jpg", scene::Texture::Source::File}, scene::Rect{}}));
  });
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

// The mini map has no button of its own, so a tap anywhere on it closes it again.
Wire miniMapThumbnail(Vec2 spot) {
  return runs([=](Preview& preview, Node& map) {
    Node& thumbnail = place(preview, map, "ui/worldMapUI/NodeWorldMapMini", spot);
    thumbnail.scale = {0.2, 0.2};
    whenTapped(thumbnail, [&preview] {
      Node& opened = preview.open("NODEWORLDMAPMINI");
      whenTapped(opened, [&preview, &opened] { preview.close(opened); });
    });
  });
}

const Wiring worldMap = standIn("worldMap/WorldMap").of({
    sea(),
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
    marker("관문", "worldMapUI_vs_2.png", {170, 480}, "mapField/FubenMap"),
    marker("흉신", "boss_xiongsha.png", {1060, 170}, "BOSSMAPINFO"),
    miniMapThumbnail({1040, 430}),
    holds("", "ui/worldMapUI/SearchNode").at(1050, 340),
});

// The territories go among the tiles, whose scale they need.
const Wiring miniMap = wiring("ui/worldMapUI/NodeWorldMapMini").of({
    hides("rootContainer/Node_small"),
    holds("rootContainer/Node_1", "ui/worldMapUI/Node_small"),
});

const Wiring searchResult = wiring("ui/worldMapUI/SearchNode").of({toggles("Image_1", "Image_2")});

// Ports.

const Wiring namePlate = wiring("ui/worldMapUI/CityNameNode").of({opens("Image_Name_Bg", "ui/worldMapUI/CityMenu3")});

const Wiring runningBattle = wiring("ui/worldMapUI/CityStateNode2").of({opens("Image_1_1", "CITYWARMAP")});

const Wiring lanes = wiring("mapField/CityWarMap").of({closes("")});

const Wiring tapMenu = wiring("ui/worldMapUI/CityMenu3").of({
    goesTo("Button_JiaoFei", "ORDINARYANDHARDINSTSELECTPANEL"),
    goesTo("Button_Battle", "DECLAREWARUI"),
    goesTo("Node_Info/panel", "PORTFRAME"),
    runs([](Preview&, Node& menu) { menu.at<TextNode>("Button_Battle/Text").setText("대해전"); }),
});

const Wiring royalMenu = wiring("ui/worldMapUI/CityMenu6").of({
    hides("Button_1"),
    opens("Button_11", "HUANGCHENGMAIN"),
    opens("Button_2", "HUANGGONGMAIN"),
});

const Wiring portPanel = wiring("ui/worldMapUI/PortFrame").of({
    opens("panel/Image_165/Button_Qiecuo", "QIECUOUI"),
    opens("panel/Button_Enter", "ui/worldMapUI/Node_Europe"),
    opens("panel/Button_Battle", "DECLAREWARUI"),
    opens("panel/Button_Attack", "ORDINARYANDHARDINSTSELECTPANEL"),
    opens("panel/Button_Troop", "ADJUSTARMYUI"),
    opens("panel/Button_Huanggong", "HUANGGONGMAIN"),
});

// As at a port whose normal hunt is cleared: that one is mopped up, and the hard one is open for a fight.
const Wiring huntChoice = wiring("ui/worldMapUI/OrdinaryAndHardInstSelectPanel").of({
    runs([](Preview&, Node& root) { root.at("panel/hBg").position.y -= 235; }),
    hides("panel/oBg/Button_1"),
    hides("panel/hBg/Button_2b"),
    hides("panel/hBg/tip"),
    goesTo("panel/oBg/Button_1", "READYTOBATTLE"),
    goesTo("panel/hBg/Button_1b", "READYTOBATTLE"),
    opens("panel/oBg/Button_2", "MOPTIP"),
    opens("panel/hBg/Button_2b", "MOPTIP"),
});

const Wiring portCaptain = wiring("ui/worldMapUI/QieCuoUI").of({
    opens("panel/qc", "READYTOBATTLE"),
    opens("panel/qc2", "AUTOVISITFIGHTUI"),
});

// Resource points.

const Wiring resourcePoint = wiring("ui/worldMapUI/MapItemBuildUI").of({
    shows("panel/Image_184/Image_1373"),
    opens("panel/BtnBattle", "MAPITEMENEMYINFOUI"),
    opens("panel/Image_95", "MAPITEMBUILDUPGRADEUI"),
});

const Wiring pointUpgrade = wiring("ui/worldMapUI/MapItemBuildUpgradeUI").of({closes("panel/BtnUpgrade")});

const Wiring beforeAttack = wiring("ui/worldMapUI/MapItemEnemyInfoUI").of({goesTo("panel/Button_1", "READYTOBATTLE")});

// The instance map.

// As built, the menu reaches past the right edge of the screen.
const Wiring chartScreen = wiring("mapField/FubenMap").of({
    runs([](Preview&, Node& root) { root.at("NodeMenu").position.x -= 340; }),
    rows("scrollView", "mapField/FubenMapNode", 1).cell(3309, 640),
    opens("Button_junfu", "JUNFUUI"),
});

const Wiring chartPage = wiring("mapField/FubenMapNode").of({opens("Image_21", "FUBENINFO")});

}  // namespace
}  // namespace keel::app
