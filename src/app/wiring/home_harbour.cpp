// The home harbour, its build queue and the popups of its buildings.

#include "app/wiring/shared.h"

namespace keel::app {
namespace {

constexpr std::string_view kBuilding = "bg/Image_21/Button_Building_#/TouchArea";

const Wiring harbour = wiring("homeStyle/HomeStyle1").of({
    paints("Node/Node_Bg/Image_sky", kSeaPicture, {1334, 756}),
    paints("bg/Image_21", "alphaImg/homeStylebg02.jpg", {1484, 742}),
    each(1, 1, opens(kBuilding, "BUILDLIST")),
    each(2, 3, opens(kBuilding, "FARMBUILDINFO")),
    each(8, 11, opens(kBuilding, "LANEBUILDINFO")),
    opens("bg/Image_21/Button_nvshen", "PLAYERSYS"),
    holds("", "ui/farm/FarmInfo").at(704, 378),
    holds("", "ui/farm/FarmQueue").at(10, 462),
    // The bubble floats over the bow, clear of the cabins' name plates.
    holds("horse1", "ui/home/HorseTalk").at(325, 212),
});

const Wiring timerBubble = wiring("ui/home/HorseTalk").of({says("Image_1/time", "00:30:00")});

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

Wiring cabin(std::string_view layout, const auto&... more) {
  return wiring(layout).of({paints("panel/Image_Icon", kBuildingPicture, {370, 230}), closes("panel/Button_Upgrade"), more...});
}

const Wiring manorBuilding = cabin("ui/farm/FarmBuildInfo", says("panel/Text_Res", "100"), says("panel/Text_Condition", "선장실 2레벨"));
const Wiring researchCabin = cabin("ui/farm/LaneBuildInfo");

const Wiring appearances = wiring("ui/farm/BoatHuanHua").of({
    rows("panel/PageView_Portrait", "ui/farm/BoatHuanHuaList", 2).cell(800, 150),
    closes("panel/Button_Confirm"),
});

const Wiring appearanceRow = wiring("ui/farm/BoatHuanHuaList").of({
    each(1, 4, holds("Image_Bg/head_#", "ui/farm/BoatHuanHuaItem")),
});

const Wiring appearance = wiring("ui/farm/BoatHuanHuaItem").of({
    paints("Node_Boat", kShipPicture, {170, 130}, {0, 40}),
    hides("img_yihuanhua"),
    toggles("Layer_Touch", "img_yihuanhua"),
});

// The game fills the handbook by itself, controls and all.
const Wiring handbook = wiring("ui/home/HandBook").of({closes("")});

}  // namespace
}  // namespace keel::app
