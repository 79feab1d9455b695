// The cross-server wars: the expedition and the role battle.

#include "app/wiring/shared.h"
#include "platform/scene/node.h"

namespace keel::app {
namespace {

// The expedition.

const Wiring seaBattleMark = wiring("ui/worldMapUI/CityMenu4").of({opens("Image_1", "KUAFUUI")});

// The HUD's root is smaller than the frame that it nests and stands in the middle of the screen, so what belongs at an
// edge is moved out to it.
const Wiring hud = wiring("ui/kuafuzhan/KuaFuUI").of({
    over("ui/kuafuzhan/KuaFuMap"),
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
    toggles("Text_38", "Image_Mask"),
    opens("Image_Mask/Button_13", "KUAFURANK"),
    closes("Button_97"),
});

const Wiring moraleButton = wiring("ui/kuafuzhan/ShiQiNode").of({opens("Button_1", "KUAFUSHIQI")});

const Wiring morale = wiring("ui/kuafuzhan/KuaFuShiQi").of({each(1, 3, says("Text_Name#", "사기 #단계"))});

// The preview does not scroll the map: it shrinks it to the screen's width, where all its cities show.
void fitToScreen(Preview&, scene::Node& map) {
  constexpr double kScale = 0.7;
  for (const auto& part : map.children()) {
    part->position = {kScale * part->position.x - 190, kScale * part->position.y - 135};
    part->scale = {kScale, kScale};
  }
}

const Wiring map = wiring("ui/kuafuzhan/KuaFuMap").of({
    runs(fitToScreen),
    each(1, 23, holds("Image_#", "ui/kuafuzhan/KuaFuMapNode").scale(0.85).at(23, 23)),
    opens("Image_Mask/Button_13", "KUAFURANK"),
});

const Wiring city = wiring("ui/kuafuzhan/KuaFuMapNode").of({shows("Image_Flag")});

const Wiring campRanking = wiring("ui/kuafuzhan/KuaFuRank").of({
    fills("Text_Time", "01:00:00"),
    each(1, 3, fills("Text_B#", "7")),
    fills("Text_Info", "바다"),
    paints("ProjectNode_2/Image_Flag", "kuafuzhan_1shu.png"),
    paints("ProjectNode_3/Image_Flag", "kuafuzhan_3wu.png"),
    each(1, 3, opens("Button_B#", "KUAFUINFO")),
    opens("Text_Time", "KUAFUTIPS"),
});

const Wiring campServers = wiring("ui/kuafuzhan/KuaFuInfo").of({
    fills("Text_Info", "아군"),
    closes(""),
});

const Wiring openingNotice = wiring("ui/kuafuzhan/KuaFuTips").of({toggles("panel/Image_5", "panel/Image_5/Image_6")});

const Wiring fleets = wiring("ui/kuafuzhan/KuaFuTeams").of({
    rows("panel/contentBg1", "ui/kuafuzhan/teamNode1", 2),
    rows("panel/contentBg2", "ui/kuafuzhan/teamNode1", 2),
    rows("panel/contentBg3", "ui/kuafuzhan/teamNode2", 2),
});

const Wiring fleetEntries[] = {
    wiring("ui/kuafuzhan/teamNode1").of({paints("Image_1/Image_3", kShipPicture, {260, 200})}),
    wiring("ui/kuafuzhan/teamNode2").of({paints("Image_2", kShipPicture, {260, 200})}),
};

// The role battle, in which the preview's player is the spy.

const Wiring roleBattle = wiring("ui/kuafuzhan/SanGuoShaMain").of({
    says("panel/des", "국왕, 기사, 찬탈자의 성지 소멸"),
    says("panel/Text_106", "낙"),
    opens("panel/Button_Status", "SANGUOZHANKUANG"),
    opens("panel/Button_Queue", "KUAFUTEAMS"),
    opens("panel/Button_Rank", "SANGUORANK"),
    opens("panel/Button_Aim", "SANGUOINFO"),
    opens("panel/Image_6", "SANGUOSHAINTRO"),
    opens("chatBgImg/Button_LiaoTian", "CHATNODE"),
    holds("Node_chat1", "ui/home/chatNodeConcent").scale(0.7).at(-58, -40),
});

/// The condition is longer than its band, which is stretched to hold it.
Wire goal(int row, std::string_view title, std::string_view condition) {
  const std::string plate = "panel/ImageBg" + std::to_string(row);
  return group({
      paints(plate + "/Image_" + std::to_string(505 + row), title),
      paints(plate + "/mbd", "kuafu_jianglidi.png", {440, 30}),
      says(plate + "/mbd/target", condition),
  });
}

const Wiring goalRewards = wiring("ui/kuafuzhan/SanGuoInfo").of({
    paints("panel/Image_197", "common_qizhi_12.png"),
    paints("panel/sf", "artText_kfznw.png"),
    goal(1, "artText_kfzws.png", "간첩 성지를 제외한 기타 모든 성지가 함락되었습니다."),
    goal(2, "artText_kfzxs.png", "이벤트 종료 시 간첩 성지는 살아 남아야 합니다."),
    goal(3, "artText_kfzsb.png", "이벤트 종료 시 간첩 성지 함락되었습니다."),
});

const Wiring pointRanking = wiring("ui/kuafuzhan/SanGuoRank").of({
    says("panel/Image_678/Text_241", "포인트 획득 방법:"),
    rows("panel/bgcontent", "ui/kuafuzhan/SanGuoRankNode", 3).cell(782, 72),
    each(1, 4, itemIn("panel/node#")),
});

const Wiring pointRankingRow = wiring("ui/kuafuzhan/SanGuoRankNode").of({
    each(1, 3, itemIn("node#")),
});

}  // namespace
}  // namespace keel::app
