#include "app/preview.h"

namespace keel::app {
namespace {

std::string building(int id) { return "bg/Image_21/Button_Building_" + std::to_string(id) + "/TouchArea"; }

const Wiring harbour = wiring("homeStyle/HomeStyle1").of({
    runs([](Preview&, scene::Node& root) {
      root.at<scene::ImageNode>("bg/Image_21").texture = {"alphaImg/homeStylebg02.jpg", scene::Texture::Source::File};
    }),
    opens(building(1), "BUILDLIST"),
    opens(building(2), "FARMBUILDINFO"),
    opens(building(3), "FARMBUILDINFO"),
    opens(building(8), "LANEBUILDINFO"),
    opens(building(9), "LANEBUILDINFO"),
    opens(building(10), "LANEBUILDINFO"),
    opens(building(11), "LANEBUILDINFO"),
    opens("bg/Image_21/Button_nvshen", "PLAYERSYS"),
    holds("", "ui/farm/FarmInfo").at(704, 380),
    holds("", "ui/farm/FarmQueue").at(10, 430),
});

const Wiring queue = wiring("ui/farm/FarmQueue").of({rows("Node_Action", "ui/farm/FarmQueueNode", 2).cell(210, 62)});

// Its buttons lead a slot through its states: still to be bought, busy, idle.
const Wiring queueSlot = wiring("ui/farm/FarmQueueNode").of({
    hides("Node_Acc"),
    hides("Node_Wait"),
    onTap("Node_Add/Button_Add", hides("Node_Add"), shows("Node_Acc")),
    onTap("Node_Acc/Button_Acc", hides("Node_Acc"), shows("Node_Wait")),
});

const Wiring captainsRoom = wiring("ui/farm/buildList").of({
    rows("panel/ListView", "ui/farm/BuildListItem", 2).cell(740, 126),
    opens("panel/Button_change", "BOATHUANHUA"),
    closes("panel/Button_Upgrade"),
});

const Wiring cabinTile = wiring("ui/farm/buildInfo").of({hides("Image_BuildNum")});

const Wiring manorBuilding = wiring("ui/farm/FarmBuildInfo").of({closes("panel/Button_Upgrade")});

const Wiring researchCabin = wiring("ui/farm/LaneBuildInfo").of({closes("panel/Button_Upgrade")});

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

}  // namespace
}  // namespace keel::app
