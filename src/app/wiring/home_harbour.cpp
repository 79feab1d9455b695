// The home harbour, its build queue and the popups of its buildings.

#include "app/wire.h"
#include "app/wiring/sample_pictures.h"

namespace keel::app {
namespace {

std::string building(int id) { return "bg/Image_21/Button_Building_" + std::to_string(id) + "/TouchArea"; }

const Wiring harbour = wiring("homeStyle/HomeStyle1").of({
    paints("Node/Node_Bg/Image_sky", kSeaPicture, {1334, 756}),
    paints("bg/Image_21", "alphaImg/homeStylebg02.jpg", {1484, 742}),
    opens(building(1), "BUILDLIST"),
    opens(building(2), "FARMBUILDINFO"),
    opens(building(3), "FARMBUILDINFO"),
    opens(building(8), "LANEBUILDINFO"),
    opens(building(9), "LANEBUILDINFO"),
    opens(building(10), "LANEBUILDINFO"),
    opens(building(11), "LANEBUILDINFO"),
    opens("bg/Image_21/Button_nvshen", "PLAYERSYS"),
    holds("", "ui/farm/FarmInfo").at(704, 378),
    holds("", "ui/farm/FarmQueue").at(10, 462),
});

const Wiring timer = wiring("ui/farm/FarmInfo").of({says("Node_Progress/Text_Time", "00:02:59")});

const Wiring queue = wiring("ui/farm/FarmQueue").of({
    holds("Node_Action", "ui/farm/FarmQueueNode").named("busy").at(0, -30),
    hides("Node_Action/busy/Node_Add"),
    shows("Node_Action/busy/Node_Acc"),
    holds("Node_Action", "ui/farm/FarmQueueNode").at(0, -96),
    moves("Node_Action/Button_OneKey", 0, -183),
});

// Its buttons lead a slot through its states: still to be bought, busy, idle.
const Wiring queueSlot = wiring("ui/farm/FarmQueueNode").of({
    hides("Node_Acc"),
    hides("Node_Wait"),
    onTap("Node_Add/Button_Add", hides("Node_Add"), shows("Node_Acc")),
    onTap("Node_Acc/Button_Acc", hides("Node_Acc"), shows("Node_Wait")),
});

const Wiring captainsRoom = wiring("ui/farm/buildList").of({
    rows("panel/ListView", "ui/farm/BuildListItem", 2).cell(740, 126),
    paints("panel/Node_boat", kShipPicture, {380, 260}, {0, 40}),
    opens("panel/Button_change", "BOATHUANHUA"),
    closes("panel/Button_Upgrade"),
});

const Wiring cabinTile = wiring("ui/farm/buildInfo").of({
    paints("Image_Icon", kBuildingPicture, {110, 66}),
    hides("Image_BuildNum"),
});

std::vector<Wire> cabinWires() { return {paints("panel/Image_Icon", kBuildingPicture, {370, 230}), closes("panel/Button_Upgrade")}; }

const Wiring manorBuilding = wiring("ui/farm/FarmBuildInfo").of(cabinWires());

const Wiring researchCabin = wiring("ui/farm/LaneBuildInfo").of(cabinWires());

const Wiring appearances = wiring("ui/farm/BoatHuanHua").of({
    rows("panel/PageView_Portrait", "ui/farm/BoatHuanHuaList", 2).cell(800, 150),
    closes("panel/Button_Confirm"),
});

const Wiring appearanceRow = wiring("ui/farm/BoatHuanHuaList").of({
    holds("Image_Bg/head_1", "ui/farm/BoatHuanHuaItem"),
    holds("Image_Bg/head_2", "ui/farm/BoatHuanHuaItem"),
    holds("Image_Bg/head_3", "ui/farm/BoatHuanHuaItem"),
    holds("Image_Bg/head_4", "ui/farm/BoatHuanHuaItem"),
});

const Wiring appearance = wiring("ui/farm/BoatHuanHuaItem").of({
    paints("Node_Boat", kShipPicture, {170, 130}, {0, 40}),
    hides("img_yihuanhua"),
    toggles("Layer_Touch", "img_yihuanhua"),
});

}  // namespace
}  // namespace keel::app
