#include "app/wire.h"
#include "layout/element.h"

namespace keel::app {
namespace {

// The expedition.

const Wiring seaBattleMark = wiring("ui/worldMapUI/CityMenu4").of({opens("Image_1", "KUAFUUI")});

// The HUD's root is smaller than the frame that it nests and stands in the middle of the screen, so what belongs at an
// edge is moved out to it.
const Wiring hud = wiring("ui/kuafuzhan/KuaFuUI").of({
    over("ui/kuafuzhan/KuaFuMap").scale(0.7).at(-190, -135),
    moves("ProjectNode_1", -187, -55),
    moves("Button_LiaoTian", -131.5, -3.5),
    moves("Node_chat", -95, 16),
    moves("ProjectNode_27", -119, 500),
    moves("Image_32_Copy", -119, 486),
    moves("Node_Left", -127, 420),
    moves("BaseSprite_100157", -127, 274),
    moves("BaseSprite_100156", -79, 298),
    moves("Image_615", -79, 298),
    moves("num", -79, 298),
    moves("Button_Shadi", 995, 608),
    moves("Button_97", 1091, 644),
    hides("ProjectNode_1/node_top/Button_MapMini"),
    opens("Node_Left/Button_1", "KUAFURANK"),
    opens("Node_Left/Button_2", "KUAFUTEAMS"),
    opens("Node_Left/Button_4", "SHOPKUAFU"),
    opens("Button_Shadi", "SHADIBANG"),
    opens("Button_LiaoTian", "CHATNODE"),
    opens("Image_Mask/Button_13", "KUAFURANK"),
    closes("Button_97"),
});

const Wiring moraleButton = wiring("ui/kuafuzhan/ShiQiNode").of({opens("Button_1", "KUAFUSHIQI")});

std::vector<Wire> mapWires() {
  std::vector<Wire> wires{opens("Image_Mask/Button_13", "KUAFURANK")};
  for (int city = 1; city <= 23; ++city) {
    wires.push_back(holds(layout::numbered("Image_", city), "ui/kuafuzhan/KuaFuMapNode").at(23, 23));
  }
  return wires;
}

const Wiring map = wiring("ui/kuafuzhan/KuaFuMap").of(mapWires());

const Wiring campRanking = wiring("ui/kuafuzhan/KuaFuRank").of({
    opens("Button_B1", "KUAFUINFO"),
    opens("Button_B2", "KUAFUINFO"),
    opens("Button_B3", "KUAFUINFO"),
    opens("Text_Time", "KUAFUTIPS"),
});

const Wiring campServers = wiring("ui/kuafuzhan/KuaFuInfo").of({closes("")});

const Wiring openingNotice = wiring("ui/kuafuzhan/KuaFuTips").of({toggles("panel/Image_5", "panel/Image_5/Image_6")});

const Wiring fleets = wiring("ui/kuafuzhan/KuaFuTeams").of({
    rows("panel/contentBg1", "ui/kuafuzhan/teamNode1", 2),
    rows("panel/contentBg2", "ui/kuafuzhan/teamNode1", 2),
    rows("panel/contentBg3", "ui/kuafuzhan/teamNode2", 2),
});

// The role battle.

const Wiring roleBattle = wiring("ui/kuafuzhan/SanGuoShaMain").of({
    says("panel/des", "찬탈자와 간첩 성지를 모두 소멸"),
    opens("panel/Button_Status", "SANGUOZHANKUANG"),
    opens("panel/Button_Queue", "KUAFUTEAMS"),
    opens("panel/Button_Rank", "SANGUORANK"),
    opens("panel/Button_Aim", "SANGUOINFO"),
    opens("panel/Image_6", "SANGUOSHAINTRO"),
    opens("chatBgImg/Button_LiaoTian", "CHATNODE"),
    holds("Node_chat1", "ui/home/chatNodeConcent").scale(0.7).at(-58, -40),
});

const Wiring pointRanking = wiring("ui/kuafuzhan/SanGuoRank").of({
    rows("panel/bgcontent", "ui/kuafuzhan/SanGuoRankNode", 3).cell(782, 72),
    holds("panel/node1", "ui/common/Icon"),
    holds("panel/node2", "ui/common/Icon"),
    holds("panel/node3", "ui/common/Icon"),
    holds("panel/node4", "ui/common/Icon"),
});

const Wiring pointRankingRow = wiring("ui/kuafuzhan/SanGuoRankNode").of({
    holds("node1", "ui/common/Icon"),
    holds("node2", "ui/common/Icon"),
    holds("node3", "ui/common/Icon"),
});

}  // namespace
}  // namespace keel::app
