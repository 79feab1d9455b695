/*
 * Composes the trade window and the two kinds of row, routes and fisheries, each as a separate
 * Layout. A route row is 1240 wide, the same as the window's clipping panel, and a fishery is 614,
 * so two fit across. Small helpers place the parts that both ports of a route share.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

constexpr Colour kPaleYellow{255, 246, 168};

// The dot is a child of the tab and moves with it. Each tab needs its own dot name, so that one
// can be found and shown without the other.
Element tradeTab(std::string_view name, std::string_view title, std::string_view dotName) {
  return raisedTab(name).title(title).titleColour(kWhite).titleShadow().children({
      redDot(dotName).size(17, 17).at(128, 48),
  });
}

// Positions count from the holder, which the window puts at (48, 36). The rows are 30 apart, at
// 53, 23 and -7, and on the middle one the coin picture stands between the caption and the total.
Element summary() {
  const auto line = [](std::string_view name, double x, double y) { return text(name).colour(kCream).anchorLeft().at(x, y); };
  return pictureHolder("Image_content_bg").children({
      text("text_tip", "무역 누적 수익 최대 12시간").fontSize(24).colour(kOrange).anchorLeft().at(470, 23),
      line("rountNum", 0, 53),
      line("totalIncome", 136, 23),
      line("buffAdd", 0, -7),
      line("totalIncome_0", 0, 23),
      image("Image_yin").size(27, 29).at(116, 23),
  });
}

// The player's trade routes and fisheries, and what they have earned.
const Layout trade("ui/business/BusinessRouteUI", [] {
  const Element claimAllWords = image("Image_1", "artText2_yijianlingqu.png").size(120, 32);
  // The clipping panel covers 15 to 1255 across and 97.5 to 532.5 up, which leaves a rim of 5 and
  // 7.5 inside the 1250 by 450 plate. Resize the two together. The top bar comes last and lies
  // over the popup.
  return screen({
      backdropSlot(),
      popupPanel("", 1270, 640).children({
          plate("Image_158", "common_new_diban_01.png", 1250, 450).at(635, 315),
          panel("layout").clipping().touch().size(1240, 435).at(15, 97.5).children({
              plate("Image_143", "", 1240, 435).opacity(0).at(620, 217.5),
          }),
          artButton("BtnAcquireAll", "business_btn.png", claimAllWords).at(1165, 36),
          summary().at(48, 36),
          detailsMark("Image_intro").at(1232, 568.5),
          tradeTab("BtnBusinessRoute", "무역", "tishi1").at(89, 568.5),
          tradeTab("BtnFishProcess", "어업 가공장", "tishi2").at(233, 568.5),
      }),
      topBar(),
  });
});

// A blank picture, stretched so that it keeps its size.
Element blank(std::string_view name, double width, double height) { return plate(name, "common_kongtu.png", width, height); }

// Scaled, it is about 306 wide. A plate that starts at 0 thus has its middle at 153, and one that
// ends at 1128 has it at 975, which is where the port names stand.
Element namePlate(std::string_view name) { return plate(name, "common2_newtitlebg2.png", 383, 42).scale(0.8); }

// A route's two ports mirror each other about its middle, which the dispatch button pushes to the left.
constexpr double kRouteMiddle = 564;
constexpr double kNameLine = 20;

// Both ports use the same spot, so two marks shown at once look like one. The route's special and
// suggestion texts stand there too and would overlap it.
Element closedMark(std::string_view name) {
  return image(name, "artText2_gangkouweikaiqi.png").size(170, 36).at(kRouteMiddle, 60).hidden();
}

// Callers pass 331 and 797, each 233 from the route's middle.
Element portItem(std::string_view name, double x) { return itemSlot(name).scale(0.5).at(x, 56).hidden(); }

// Stands 48 nearer the middle than the port's item, at 379 and 749, so both can be shown.
Element portBonus(std::string_view name, double x) {
  return nested(name, "ui/common/WushuangBuff").scale(0.5).at(x, 56).hidden();
}

// Not mirrored: each mark stands 109 right of its port's name, at 262 and 1084.
Element upgradeMark(std::string_view name, double x) {
  return image(name, "artText_paoshang_keshengji.png").size(90, 37).at(x, kNameLine).hidden();
}

// Fills the strip right of 1128, where the route ends. The button's own face is blank, so the
// player sees the backing and the two child pictures, while the touch area is the button's 90 by
// 80.
Element dispatchArea() {
  return group({
      image("Image_26", "business_chehui_bg.png").size(110, 104).at(1183, 54),
      text("Text_tips", "높은 소익").colour(kGreen).at(1183, 96).hidden(),
      button("Button_1", "common_kongtu.png").allStates().nineSlice().size(90, 80).at(1183, 46).children({
          image("Image", "business_icon_paiqian.png").size(52, 52).at(45, 52),
          image("Title", "artText2_paiqianshangdui.png").size(90, 24).at(45, 12),
      }),
  });
}

Element startPort() {
  return group({
      pictureHolder("startCityImg").at(153, 70),
      namePlate("startCityName").anchorLeft().at(0, kNameLine),
      label("startCity", "블로그 개편", 22).centred().at(153, kNameLine),
      levelMark("Image_254").at(36, kNameLine),
      closedMark("startCity_Open"),
      portItem("startCity_Icon", 331),
  });
}

// Mirrors the start port except for the level mark, which stays 117 left of the name on both
// sides, as the text does not turn round.
Element endPort() {
  return group({
      pictureHolder("endCityImg").at(975, 70),
      namePlate("endCityName").anchorRight().at(1128, kNameLine),
      levelMark("Image_255").at(858, kNameLine),
      label("endCity", "완료", 22).at(975, kNameLine),
      closedMark("endCity_Open"),
      portItem("endCity_Icon", 797),
  });
}

// The event mark comes last, as it covers the rest while an event is pending.
Element routeState() {
  // Desc is a child of the blue bar, at the middle of its 314 by 14, and so follows it when the
  // bar moves.
  return group({
      plate("Image_256", "heroui_bg_jingdutiao_zhanli.png", 317, 18).at(kRouteMiddle, 16),
      plate("Image_3", "business_bar_lan.png", 314, 14).at(kRouteMiddle, 16).children({label("Desc", "1000", 14).at(157, 7)}),
      image("Image_upArrow", "common2_xiaojiantou_up.png").size(22, 26).at(738, 18).hidden(),
      text("text_special").colour(kPaleYellow).at(kRouteMiddle, 60),
      image("text_suggest", "artText2_tuijianchuanzhangdengji.png").size(160, 24).at(kRouteMiddle, 60),
      text("text_lowLevelTip", "선장 레벨 부족, 수익 하락").fontSize(16).colour(kPaleYellow).at(kRouteMiddle, 37).hidden(),
      pictureHolder("isRunning").at(kRouteMiddle, 85),
      blank("btn_event", 111, 104).at(kRouteMiddle, 54).children({
          image("Image_1", "business_find_award.png").size(60, 50).at(55.5, 76),
          image("Image_2", "artText2_faxianbaoxiang.png").size(110, 24).at(55.5, 38),
      }),
  });
}

// One trade route between two ports.
const Layout routeRow("ui/business/BusinessRouteItem", [] {
  // The end port's background is anchored at its left edge and mirrored, so it runs leftwards from
  // 1128 and stays clear of the dispatch button. The selection frame matches the row's backing in
  // size and place.
  return node({
      plate("Image_92", "common_new_diban_02.png", 1240, 108).at(620, 54),
      plate("select", "business_kuang_yellow.png", 1240, 108).at(620, 54).hidden(),
      pictureHolder("startCitybg").anchor(0, 0),
      pictureHolder("endCitybg").anchor(0, 0).mirrored().at(1128, 0),
      dispatchArea(),
      startPort(),
      endPort(),
      routeState(),
      portBonus("startBuff1", 379),
      portBonus("endBuff1", 749),
      text("text_onLineTime").fontSize(16).colour(kPaleYellow).anchorRight().at(722, 94).hidden(),
      upgradeMark("Image_ke", 262),
      upgradeMark("Image_ke_0", 1084),
  });
});

// One fishery processing plant. Only its left part takes touches.
const Layout fisheryRow("ui/business/BusinessFishItem", [] {
  // The children reach far beyond the 200-wide panel and still show because it does not clip.
  // Adding clipping here would cut the row down to its touch area.
  return node({
      panel("lbl_layout").touch().size(200, 128).children({
          blank("Image_92", 614, 122).at(307, 61),
          image("Citybg").size(236, 166).scale(0.6).at(85, 61),
          namePlate("CityName").at(323, 98),
          label("city_name", "카리비브 어업 가공장", 22).centred().at(323, 98),
          image("img_coin").size(27, 29).at(318, 24),
          text("income", "750/시간").colour(kYellow).anchorLeft().at(338, 24),
          tanLabel("resource", "자원 생산량: ").anchorLeft().at(180, 24),
          image("Image_ke").size(90, 37).at(525, 98),
          levelMark("Image_LV").at(304, 58),
          tanLabel("fishLv", "어장레벨：").anchorLeft().at(180, 58),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
