/*
 * Lays out the advancement of ship types: a page of five cards, the screen that raises one type,
 * and an overview of what was gained. The page and the screen pull in their cards and path points
 * through `nested`, by layout path, so a layout's path and the string in `cardOf` or `pathPoint`
 * have to stay equal. Stage rows are a separate layout that the left column does not nest. The
 * small helpers at the top keep the stock display, badges and stage strip alike on the page, the
 * card and the screen.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

Element shipPicture(std::string_view name) { return image(name, "playerSys_jian1.png").size(297, 345); }

Element typeBadge(std::string_view name) { return image(name, "playerSys_boatType_bg.png").size(56, 58); }

// Both pieces sit at the group's own origin, so one `at` on the result moves the strip and its
// words together. The card and the advancement screen rely on this.
Element stageStrip() {
  return group({
      image("Image_level_bg", "common_city_name_bg.png").size(150, 26).scale(0.7, 1),
      creamLabel("Text_level", "제20단계"),
  });
}

Element stockWell(std::string_view name) { return inputWell(name, 175).nineSlice(33, 13, 34, 15); }

Element getMoreButton(std::string_view name) { return pictureButton(name, "common_btn_add.png").size(37, 38); }

// Anchored on the left, so that the number starts beside its icon and grows away from it.
Element quantity(std::string_view name, std::string_view words) { return label(name, words, 22).anchorLeft(); }

// The cards zig-zag from left to right, the odd ones above.
Element cardOf(int type) {
  // Type 1 lands at (155.5, 404.5), type 2 at (363.5, 154.5) and type 5 at (987.5, 404.5). `type`
  // counts from 1.
  return nested(numbered("ProjectNode_", type), "ui/home/PlayerSysJobAdvanceItem")
      .at(155.5 + 208 * (type - 1), type % 2 == 1 ? 404.5 : 154.5);
}

// The five ship types with the stage that each has reached, and the stock of the material that advances them.
const Layout advancementPage("ui/home/PlayerSysJobAdvanceNode", [] {
  // This gives the upper row first and then the lower. It sets the order of the children but not
  // their places, which `cardOf` works out from the type number.
  constexpr int kTypes[] = {1, 3, 5, 2, 4};
  return node({
      stockWell("Image_468").at(922, 606),
      itemSlot("ProjectNode_104").scale(0.5).at(856, 606),
      quantity("Text_57", "9999").at(887, 606),
      getMoreButton("Button_31").at(988.5, 606),
      pictureButton("Button_attr", "common_btn_all.png").size(70, 38).at(1062, 606).children({
          image("Image_45", "artText3_shuxing.png").size(57, 34).at(35, 19),
      }),
      each(kTypes, cardOf),
  });
});

// One ship type on that page.
const Layout typeCard("ui/home/PlayerSysJobAdvanceItem", [] {
  // Everything is placed around the node's origin, where the ship picture stands, because `cardOf`
  // puts that origin at the middle of the card. The badge and its icon share (0, 140) and have to
  // move together.
  return node({
      shipPicture("Image_job"),
      typeBadge("Image_job_bg").at(0, 140),
      image("Image_job_icon", "heroui_pinzhijob51.png").size(16, 27).at(0, 140),
      image("Image_job_name", "artText3_gongnujian.png").size(88, 38).at(0, -64),
      stageStrip().at(0, -90),
  });
});

// The ten levels of a stage, along the path on the map.
constexpr Vec2 kPath[] = {
    {317, 557},
    {482, 557},
    {666, 551},
    {848, 579},
    {950, 445},
    {870, 294},
    {718, 298},
    {571, 370},
    {417, 384},
    {308, 282},
};
// The x shared by the ship, its base, badge, name, stage strip and the quick advance button, to
// the right of the map.
constexpr double kShipColumn = 1180;

// `n` runs from 1 to 10 and the table from 0, so point 1 takes {317, 557} and point 10 takes {308,
// 282}. The range given to `each` in the screen must not exceed the entries of `kPath`.
Element pathPoint(int n) { return nested(numbered("ProjectNode_10_Copy_", n), "ui/home/PlayerSysJobItem").at(kPath[n - 1]); }

Element advanceButtons() {
  // The words are pictures laid on the buttons. Both buttons get their normal face again as the
  // pressed one, so a press does not swap the face.
  const Element advanceWord = image("Image_972", "artText3_jinjie.png").size(70, 42);
  const Element quickAdvanceWords = image("Image_971", "artText3_kuaisujinjie.png").size(151, 42);
  return group({
      artButton("Button_17", "business_btn.png", quickAdvanceWords).pressed("business_btn.png").at(kShipColumn, 70),
      artButton("Button_17_Copy", "heroui_btn_2.png", advanceWord).pressed("heroui_btn_2.png").at(667, 70),
  });
}

// Two clusters far apart: the stock of the material at the top, at y 672, and the two costs just
// above the buttons, at y 132. Each number begins about 20 to 26 to the right of its icon's
// centre.
Element stockAndCosts() {
  return group({
      stockWell("Image_1991_Copy").at(340, 672),
      itemSlot("cosume1").scale(0.4).at(274, 672),
      quantity("Text_consume1", "99999").at(300, 672),
      getMoreButton("Button_32").at(407, 672),
      image("Image_consume3", "playerSys_icon_bingshu.png").size(30, 30).at(570, 132),
      quantity("Text_consume3", "99999").at(590, 132),
      quantity("Text_consume4", "99999").at(716, 132),
      coinIcon("Image_2348").at(696, 132),
  });
}

// Advances one ship type, level by level. The stages are listed on the left.
const Layout advancementScreen("ui/home/PlayerSysJobLvUpLayer", [] {
  // The points of `kPath` are in the coordinates of `panel`, not of the map picture. The map is
  // 664×323 around (630, 425), so it covers x 298 to 962 and y 263.5 to 586.5, and all ten points
  // fall inside. If the map is moved, the table has to be shifted by the same amount.
  return screen({
      backdropSlot(),
      screenHolder("panel").at(kScreenCentre).children({
          plate("Image_2", "", 784, 39).at(630, 557),
          label("Text_26", "", 24).colour(kGold).at(630, 610),
          label("Text_140", "").at(630, 450),
          advanceButtons(),
          image("Image_ditu", "playerSys_ditu.png").size(664, 323).at(630, 425),
          each(1, 10, pathPoint),
          typeBadge("Image_7").at(kShipColumn, 262),
          image("Image_job_Icon", "heroui_czxl_1.png").size(35, 35).at(kShipColumn, 262),
          image("Image_job_name", "artText3_kuaijian.png").size(86, 36).at(kShipColumn, 210),
          image("Image_2050").size(54, 31).rotated(270).at(308, 380).hidden(),
          stockAndCosts(),
          image("Image_dizuo", "common2_dizuo.png").size(304, 49).at(kShipColumn, 325),
          shipPicture("Image_boat_type").at(kShipColumn, 505),
          stageStrip().at(kShipColumn, 172),
      }),
      image("left").size(237, 583).anchor(0, 1).at(0, 705).children({
          plate("Image_scrollView_bg", "", 170, 400).nineSlice(15, 15, 16, 16).at(118.5, 291.5),
          downArrow("Image_arrow").at(118.5, 68),
      }),
      topBar().children({image("Image_184", "artText3_chuanxingjinjie.png").size(119, 35).at(-557, -23)}),
  });
});

// One level on the path. The game adds the amount of its attribute after the plus sign.
const Layout levelPoint("ui/home/PlayerSysJobItem", [] {
  // The origin is the middle of the icon, which is what `pathPoint` places. The attribute's
  // picture and the plus sign stand in a line below it, at y -70.
  return node({
      image("Image_bg", "playerSys_icon1.png").size(156, 156),
      image("Image_5", "playerSys_lock.png").size(44, 44).at(36, 0),
      typeBadge("Image_48").scale(0.7).at(0, -36),
      label("Text_18_Copy_0", "10").at(0, -36),
      image("Image_type", "artText_atk_green.png").size(52, 28).at(-34, -70),
      image("Image_add", "artText_uiNum31jia.png").size(20, 23).at(3, -70),
  });
});

// One stage in the left column.
const Layout stageRow("ui/home/PlayerSysJobTitleItem", [] {
  // Touches are taken by `Image_touch`, an invisible 125×60 plate within the visible 147×70 one,
  // so the outer rim of the row does not react. The arrow on the right starts hidden.
  return node({
      plate("Image_1", "playerSys_btn_gray.png", 147, 70).nineSlice(15, 15, 95, 18).at(-18, 0),
      label("Text_1", "제10단계", 22).at(-18, 0),
      plate("Image_touch", "", 125, 60).nineSlice(0, 0, 46, 46).opacity(0).at(-18, 0).touch(),
      image("Image_arrow", "common2_newraw.png").size(24, 28).rotated(-90).at(70, 0).hidden(),
  });
});

// The step of 138 equals the tab's width, so the tabs touch: type 1 is centred at 204 and type 5
// at 756. Type 1 has the `_01` face and the others `_02`, so the layout opens with the first tab
// marked. The label at (69, 28.5) is the middle of the tab.
Element typeTab(int type) {
  const Element tab = image(numbered("Button_", type), type == 1 ? "common2_kongjian_01.png" : "common2_kongjian_02.png");
  return tab.size(138, 57).anchor(0.5, 1).at(204 + 138 * (type - 1), 480).touch().children({
      label("text", "철갑함", 24).at(69, 28.5),
  });
}

Element overviewText(std::string_view name, std::string_view words, Colour ink) {
  return label(name, words).colour(ink).anchorLeft().align(VAlign::Centre);
}

// `indent` is measured from the caption's left edge, not from its end, so it has to grow with the
// caption's words: 53 puts the attack value at 206, while the longer critical caption needs 88.
Element total(std::string_view caption, std::string_view words, std::string_view value, Vec2 place, double indent) {
  return group({
      overviewText(caption, words, kTan).at(place),
      overviewText(value, "0", kCream).at(place.x + indent, place.y),
  });
}

Element commonBonus(int n) {
  const int line = (n - 1) / 2;
  return overviewText(numbered("Text_des", n), "", kGreen).fontSize(22).at(n % 2 == 1 ? 90 : 430, 127 - 35 * line);
}

// What advancement has brought: the totals of one ship type, and below them the bonuses of all five.
const Layout overview("ui/home/PlayerSysJobAttr", [] {
  // The panel and the backing of the totals are narrowed by a horizontal scale: 840 × 0.8725 is
  // about 733, which still spans the five tabs, 690 wide together. The scroll area's inner size
  // equals its view, so the four lines of bonuses fit as laid out.
  return oldScreen({
      plate("Image_1", "common_bg_5.png", 840, 450).nineSlice(264, 108, 96, 83).scale(0.8725, 1).at(kOldScreenCentre).touch(),
      titleGlow("Image_light").at(480, 463),
      plate("Image_attr_bg", "common__diban04.png", 772, 120).scale(0.8849, 1).at(480, 363),
      closeButton().at(773, 516),
      each(1, 5, typeTab),
      image("Image_108", "artText3_shuxingyilan.png").size(123, 32).at(480, 513),
      total("Text_atk", "공격:", "atk", {153, 403}, 53),
      total("Text_def", "방어:", "def", {436, 403}, 54),
      total("Text_criValue", "크리티컬:", "criValue", {663, 403}, 88),
      total("Text_maxHP", "HP:", "maxHp", {153, 363}, 53),
      total("Text_hitValue", "명중:", "hitValue", {436, 363}, 54),
      total("Text_dodgeValue", "회피:", "dodgeValue", {663, 363}, 53),
      total("Text_toughValue", "근성: ", "toughValue", {153, 323}, 53),
      longFlourish("Image_left").at(345, 280),
      longFlourish("Image_right").mirrored().at(615, 280),
      image("Image_110", "artText3_quantishuxing.png").size(101, 27).at(480, 280),
      scroll("ScrollView_1").size(760, 150).inner(760, 150).scale(0.895, 1).anchor(0.5, 1).at(480, 262).children({
          each(1, 7, commonBonus),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
