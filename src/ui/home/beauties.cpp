/*
 * Lays out the page of one beauty as a common background with two nested nodes, one for gifts and
 * one for talks. The nested nodes are put in without an offset, so all three layouts use the same
 * coordinates and can share the page's centre and the left panel's x. Small builders make the
 * parts that both nodes need, and the talk gauge is assembled from marks whose heights derive from
 * the gauge's own foot and height.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

constexpr Vec2 kPageCentre{572, 257.5};
constexpr double kLeftPanel = 313;

Element pageFrame() { return plate("Image_20", "common_frame_2.png", 1005, 488).at(kPageCentre); }

Element modeButton(std::string_view name, std::string_view title, std::string_view face) {
  return button(name, face).allStates().title(title).titleColour(kWhite).titleShadow().size(113, 116);
}

// One beauty, who is given gifts or talked to. The game shows one of the two nested nodes.
const Layout beautyPage("ui/home/PlayerSysBeauty", [] {
  // Neither nested node is hidden here, although both fill the same area, so one of them has to be
  // hidden before the page reads properly.
  return node({
      plate("Image_990", "home_baowu1.jpg", 1005, 488).nineSlice(0, 0, 550, 245).at(kPageCentre).touch(),
      pageFrame(),
      plate("Image_Bg", "", 1002, 106).at(572, 557),
      modeButton("Button_Gift", "선물", "heroui_blue.png").at(135, 434),
      modeButton("Button_Say", "창담", "heroui_orange.png").at(135, 310),
      pictureHolder("Image_role").scale(0.76).at(572, 301),
      plate("Image_role_bg", "worldMapUI_qiecuo06.png", 268, 388).at(572, 301),
      label("Image_role_name", "미녀 이름", 24).at(572, 136),
      nested("ProjectNode_1", "ui/home/PlayerSysBeautyNode1"),
      nested("ProjectNode_2", "ui/home/PlayerSysBeautyNode2"),
  });
});

// The panel hangs from its top edge at 495, so `height` moves just its lower edge: 450 ends at 45,
// 270 ends at 225. `dividerY` counts from that lower edge, so a change of height also shifts the
// line on the page; 135 of 270 puts it halfway, at 360.
Element leftPanel(double height, double dividerY) {
  return plate("Image_flag", "home_tidu1.png", 232, height).anchor(0.5, 1).at(kLeftPanel, 495).children({
      dividingLine("Image_line", 200).at(116, dividerY),
  });
}

// The trough is 6 larger than the bar both ways, which leaves a rim of 3 all round. Both parts sit
// at the group's origin, so the caller's `at` places them as one.
Element trackedBar(std::string_view frame, double width) {
  return group({
      plate("Image_progress_bg", "common_expbar_bg.png", width + 6, 12),
      progressBar("LoadingBar", frame).size(width, 6).percent(100),
  });
}

// Her bonuses, her intimacy, and the gifts that raise it.
const Layout gifts("ui/home/PlayerSysBeautyNode1", [] {
  return node({
      pageFrame(),
      leftPanel(450, 394),
      creamLabel("Text_buff_title", "현재 보물효과", 24).at(kLeftPanel, 466),
      creamLabel("Text_lv", "친밀도 Lv10").at(572, 92),
      trackedBar("playerSys_qinmidu_exp.png", 244).at(572, 72),
      label("Text_exp", "12345678/12345678").at(572, 54),
      label("Text_tip", "친밀도가 10 달성 시 자유채팅 기능 #xA 활성화 가능;").colour(kTaupe).anchorRight().at(706, 29),
      plate("Image_item_list_bg", "common_bg_11.png", 354, 474).at(891, 257.5),
      plate("Image_item_list_content", "", 350, 400).at(891, 291),
      dividingLine("Image_line", 330).at(891, 88),
      fixedTextButton("Button_Give", "모두 선물하기", "common_btn_2.png").at(891, 54),
  });
});

// A gift that the player owns.
const Layout giftRow("ui/home/PlayerSysBeautyItemNode1", [] {
  return node({
      listRowBack("ImgBg", 344, 110).nineSlice(20, 10, 60, 80),
      itemSlot("ProjectNode_1").at(56, 55),
      label("TxtName", "고급 분갑").anchorLeft().at(112, 78),
      valueLabel("TxtDes", "20자").at(112, 44),
      creamLabel("TxtNum", "보유: 4444").at(282, 24),
      smallButton("Button_Give", "보너스").allStates().nineSlice(15, 11, 73, 26).at(282, 68),
  });
});

// The bottom end of the gauge, from which the marks, chests and counts are measured; moving it
// moves the whole gauge.
constexpr Vec2 kGaugeFoot{890, 121};
constexpr double kGaugeHeight = 358;
// The marks stand at a quarter and three quarters of the height: 121 + 89.5 = 210.5 and 121 +
// 268.5 = 389.5. They do not depend on the counts written next to them.
constexpr double kFirstMark = kGaugeFoot.y + kGaugeHeight / 4;
constexpr double kSecondMark = kGaugeFoot.y + kGaugeHeight * 3 / 4;

Element markBack(int n, double y) {
  return chestStand(numbered("Image_jindu", n)).rotated(90).at(kGaugeFoot.x + 58, y);
}

Element markChest(int n, double y) {
  return image(numbered("Image_box", n), "playerSys_box.png").size(80, 80).scale(0.7).at(kGaugeFoot.x + 64, y);
}

// Anchored at its right end, 22 left of the gauge's middle, so a longer number grows away from the
// gauge.
Element markCount(int n, std::string_view talks, double y) {
  return label(numbered("Text_jindu", n), talks).anchorRight().at(kGaugeFoot.x - 22, y);
}

// Rises with the talks, past two chests.
Element talkGauge() {
  const Element back = plate("Image_progress_bg1", "playerSys_changtan_bg.png", 25, kGaugeHeight).nineSlice(8, 29, 9, 5);
  // The bar is made lying down, 365 long, and is turned upright about its left end, which stays on
  // the foot. It ends at 121 + 365 = 486, a little above the back's 479 but within the height of
  // the cap, 465 to 493.
  const Element fill = progressBar("LoadingBar1", "playerSys_changtan_exp.png").size(365, 11).percent(100);
  return group({
      back.anchor(0.5, 0).at(kGaugeFoot).children({
          image("Image_59", "playerSys_changtan_bg1.png").size(23, 28).at(12.5, kGaugeHeight),
      }),
      fill.anchorLeft().rotated(270).at(kGaugeFoot),
      markBack(1, kFirstMark),
      markChest(1, kFirstMark),
      markCount(1, "30", kFirstMark),
      markBack(2, kSecondMark),
      markCount(2, "60", kSecondMark),
      markChest(2, kSecondMark),
  });
}

// The talks that are left, when the next one is regained, and what talking has earned.
const Layout talks("ui/home/PlayerSysBeautyNode2", [] {
  // The talk bar reaches from 88 to 100 in height and passes under the gauge, whose foot is at
  // 121; raising the one or lowering the other soon makes them meet.
  return node({
      pageFrame(),
      leftPanel(270, 135),
      creamLabel("Text_tip", "다음 회복 시간까지", 24).at(kLeftPanel, 450),
      label("Text_remain_time", "44:44:44").at(kLeftPanel, 406),
      creamLabel("Text_tip", "남은 횟수 ", 24).at(kLeftPanel, 315),
      label("Text__remain_num", "444").at(kLeftPanel, 271),
      trackedBar("common_expbar.png", 714).at(572, 94),
      talkGauge(),
      fixedTextButton("Button_Say", "창담").at(400, 51),
      iconAndAmount(coinIcon("Image_coin"), label("Text_coin", "99999"), {504, 51}, 20),
      fixedTextButton("Button_Say_Onekey", "일괄 채팅", "common_btn_2.png").at(854, 51),
  });
});

}  // namespace
}  // namespace keel::ui
