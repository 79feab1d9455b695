/*
 * Builds the screen that sets out a team before a sortie, and the ship's slot that it nests six
 * times by path; that path has to match shipSlot's. A slot holds two badges from captainBadge(),
 * which differ in ring, selection picture and gauges. The right-hand column of tabs, list, hint
 * and battle button is aligned on kListMiddle.
 */
#include "ui/instanceMapUI/formation.h"

namespace keel::ui {
namespace {

// n names both parts, such as barbg1 and bar1. They share a centre, and the fill is 4 smaller each
// way, which leaves a rim of 2 around it.
Element gauge(int n, std::string_view frame, std::string_view fill, double y) {
  return group({
      image(numbered("barbg", n), frame).size(104, 14).at(86, y),
      progressBar(numbered("bar", n), fill).size(100, 10).at(86, y),
  });
}

// Both badges use the same names for their children, so a child has to be looked up through its
// own badge. The portrait shrinks to 40 and comes before the ring of 46, which frames it from the
// front.
Element captainBadge(std::string_view name, std::string_view ring, std::string_view selection, const Element& gauges) {
  return panel(name).touch().size(140, 60).at(-65, 58).children({
      image("head_img", "heroHead2_1000.png").size(80, 80).scale(0.5).at(10, 28),
      image("head_bg", ring).size(46, 46).at(10, 28),
      image("head_select", selection).size(160, 56).at(64, 30).hidden(),
      gauges,
      image("battle_job", "battle_job_1.png").size(26, 26).at(47, 47),
      label("hero_name", "선장 이름", 14).anchorLeft().at(63, 45),
  });
}

// One ship's place on the sea, under its captain's badge. The badge has two looks, of which the game shows one.
const Layout shipSlot("ui/instanceMapUI/PrepareBoatNode", [] {
  const Element hitPoints = gauge(1, "battle_dikuang.png", "battle_bar_1.png", 26);
  // Here bar2 is added 15 below bar1, and bar1 keeps the height that it has in the other look.
  const Element bothGauges = group({
      gauge(2, "readybat_bar_bg.png", "readybat_bar_blue.png", 11),
      gauge(1, "readybat_bar_bg.png", "readybat_bar_red.png", 26),
  });
  // Order sets the depth: the water lies behind the ship's container, and the badges come last, in
  // front of the ship.
  return node({
      image("positionbg", "instanceMapUI_ready_position_bg.png").size(170, 96),
      image("position", "instanceMapUI_hou.png").size(60, 40),
      image("water", "common_sea2.png").size(200, 100).scale(0.7),
      container("lightbg").at(0, 30),
      panel("boatTouch").touch().size(140, 100).at(-70, -32),
      container("boat").at(0, 10),
      captainBadge("heroLayout2", "readybat_head.png", "readybat_head_select.png", bothGauges).hidden(),
      captainBadge("heroLayout1", "battle_circle_1.png", "battle_xuanzhongkuang.png", hitPoints),
  });
});

// The list's plate is 498 wide, so around this middle it covers x 828 to 1326 on a screen of 1334.
constexpr double kListMiddle = 1077;

// place counts from 0 at the left. Subtracting 2.5 centres six tabs over the list, from x 869.5 to
// 1284.5, so another number of tabs needs another offset. Their feet at y 632 meet the upper edge
// of the list's plate.
Element shipTypeTab(std::string_view name, std::string_view words, int place) {
  const std::string_view down = "instanceMapUI_tab_press.png";
  const Element tab = twoFacedButton(name, "instanceMapUI_tab_normal.png", down).size(81, 50);
  return tab.anchor(0.5, 0).at(kListMiddle + 83 * (place - 2.5), 632).children({
      parchmentText("title", words).at(40.5, 25),
  });
}

// ImgTableContent has opacity 0: it adds a named area, inset by 8 and 10 from the plate's edges,
// without drawing anything.
Element captainList() {
  return group({
      shipTypeTab("BtnAll", "전부", 0),
      shipTypeTab("BtnChariot", "쾌속함", 1),
      shipTypeTab("BtnCavalryman", "철갑", 2),
      shipTypeTab("BtnCounsellor", "무상", 3),
      shipTypeTab("BtnArcher", "쇠뇌", 4),
      shipTypeTab("BtnPickman", "포함", 5),
      plate("tableviewbg", "common__diban04.png", 498, 485).at(kListMiddle, 389.5),
      image("ImgTableContent").size(482, 465).opacity(0).at(kListMiddle, 389.5),
  });
}

Element sortieInfo() {
  return group({
      plate("Image_286", "common_qipao.png", 270, 126).mirrored().at(675, 620),
      tanLabel("Text_132_0", "식빵 소모:").anchorLeft().at(565, 582),
      tanLabel("Text_132", "총 전투력:").anchorLeft().at(565, 615),
      image("Image_470", "artText3_chuzhenxinxi.png").size(130, 32).at(675, 657),
      creamLabel("TxtCost", "    0    ").at(730, 582),
      creamLabel("TxtFight", "   0   ").at(730, 615),
  });
}

Element teamChooser() {
  // Being const, this arrow is left unchanged by named() and mirrored(), which yield the
  // right-hand copy; the plain one then serves as the left arrow.
  const Element arrow = leafButton("Button_left");
  return group({
      arrow.named("Button_right").mirrored().at(776, 385),
      arrow.at(52, 385),
      image("Image_119", "home_namebg.png").size(180, 50).at(130, 610),
      image("Image_123", "artText3_chuandui.png").size(68, 32).at(92, 610),
      image("Image_dui", "artText2_dui.png").size(34, 32).at(185, 610),
      image("Image_chuandui", "artText2_upper1.png").size(34, 32).at(147, 610),
  });
}

// Two rows of three that slant down to the right, the back row below and left of the front one.
Element slotOnTheSea(int n) {
  // Integer division and remainder split n, from 1 to 6, into a row and a step that count from 0;
  // row 0 is the front.
  const int row = (n - 1) / 3;
  const int step = (n - 1) % 3;
  // Slot 1 is at (365, 460). Slot 5 has row 1 and step 1, which gives x 365 + 147 - 180 = 332 and
  // y 460 - 83 - 109 = 268.
  const Vec2 place{365.0 + 147 * step - 180 * row, 460.0 - 83 * step - 109 * row};
  return nested(numbered("Node_Hero", n), "ui/instanceMapUI/PrepareBoatNode").at(place);
}

// The squad of a sortie as ships on the sea, one of the player's teams at a time.
const Layout preparation("ui/instanceMapUI/PrepareForBattle", [] {
  const Element autoChoiceWords = image("Image_106", "artText3_zidongxuanze.png").size(130, 34);
  // The slots follow the list and the team chooser, so they lie in front of both. In the battle
  // button the effect precedes the lettering, which keeps the words on top of it.
  return screen({
      screenHolder("Image_bg").at(kScreenCentre),
      topBar(),
      panel("panel").touch().size(1334, 750).children({
          captainList(),
          sortieInfo(),
          label("Text_Tip", kReviveHint, 18).colour(kTaupe).box(490, 50).centred().at(kListMiddle, 40),
          teamChooser(),
          each(1, 6, slotOnTheSea),
          button("BtnBattle", "common__kongjian1.png").nineSlice().size(220, 66).at(kListMiddle, 108).children({
              effect(110015).at(110, 33),
              image("Image_225", "artText3_chuzheng.png").size(90, 36).at(110, 33),
          }),
          artButton("BtnOneKey", "common_kongjian2.png", autoChoiceWords).pressed("common_kongjian2.png").at(414, 66),
          panel("displayLayout").touch().size(200, 200),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
