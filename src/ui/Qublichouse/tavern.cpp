/*
 * Lays out the tavern, with the general draw on the left and the gold draw on the right, and the
 * page that presents a drawn captain. Each side has a closed look and a stretched panel with
 * controls for one draw and for ten; the left also has a short panel for one draw only. Closed
 * parts are placed in the popup's coordinates, but a panel's children in its own box, so the same
 * helpers take either kind of point. The price rows are built from an icon, a caption to its left
 * and an amount to its right.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The general draw takes the left half of the frame and the gold draw the right. All their looks stand on one line.
constexpr double kGeneralSide = 237;
// The sides are 730 apart and up to 500 wide, which leaves a gap from x 487 to 717 with its middle
// at 602, where the VIP offer stands.
constexpr double kGoldSide = 967;
constexpr double kFloor = -50;
// Half of the 500 that the panels and the tops of the closed looks measure, so a change to their
// width has to change this too.
constexpr double kMiddle = 250;  ///< Of a side's own box.

Element generalTitle(std::string_view name) { return image(name, "artText_yibanchouqu.png").size(160, 40); }

Element goldTitle(std::string_view name) { return image(name, "artText_jinbichouqu.png").size(160, 40); }

Element soulPromise(std::string_view name) { return image(name, "artText2_bidejianghun.png").size(220, 40); }

// "Ten draws are sure to give", above "three-star" and "captain".
Element captainPromise(std::string_view opening, std::string_view stars, std::string_view captain, Vec2 middle) {
  const Element words = group({
      image(opening, "artText2_10lianbide.png").size(230, 40).at(middle + Vec2{0, 18}),
      image(stars, "artText2_sanxing.png").size(110, 40).at(middle + Vec2{-46, -18}),
      image(captain, "artText2_chuanzhang1.png").size(110, 40).at(middle + Vec2{46, -18}),
  });
  // At 0.8 the two lower pictures are 88 wide with their middles 92 apart, which leaves 4 between
  // them. At their full 110 they would overlap.
  return words.scale(0.8);
}

Element liquorIcon(std::string_view name) { return image(name, "common2_nverhongxiaotu.png").size(64, 64).scale(0.5); }

Element costCaption(std::string_view name, Vec2 middle) {
  // The caption ends 22 left of the icon's middle. The liquor icon, 64 at half scale, reaches 16,
  // so 6 stay free; amount uses the same 22 on the other side.
  return tanLabel(name, "소모").anchorRight().at(middle - Vec2{22, 0});
}

// The amount is left out, as one icon may serve two of them: the ten gold draws put theirs 13
// above and 13 below the icon's line.
Element cost(std::string_view caption, const Element& icon, Vec2 middle) {
  return group({costCaption(caption, middle), icon.at(middle)});
}

Element amount(std::string_view name, std::string_view value, Vec2 middle) {
  return valueLabel(name, value).at(middle + Vec2{22, 0});
}

Element freeLine(std::string_view name, std::string_view words = "무료") { return label(name, words).colour(kGreen).centred(); }

Element drawButton(std::string_view name, std::string_view title) { return fixedTextButton(name, title, "common_btn_3.png"); }

Element tenDrawsButton(std::string_view name) { return drawButton(name, "10회 뽑기").anchor(0.5, 0).at(kMiddle, 48); }

Element divider(std::string_view name) { return image(name, "common_fenggexian.png").size(400, 2).at(kMiddle, 315); }

// Stacks three pictures from the floor up: a base 225 high, a strip that sets the height, and a
// top that carries the title. On the left, the base runs from -50 to 175, the strip of 85 to 260
// and the top of 109 to 369. The node names and picture names are joined from name and art, as in
// "putong_down" and "Qublichouse_left_down.png".
Element closedLook(const std::string& name, const std::string& art, double x, double stripHeight, const Element& title) {
  constexpr double kStripBottom = kFloor + 225;
  const std::string frame = "Qublichouse_" + art;
  const Element stack = group({
      image(name + "_down", frame + "_down.png").size(478, 225).at(x, kFloor),
      plate(name, frame + "_mid.png", 478, stripHeight).at(x, kStripBottom),
      image(name + "_up", frame + "_up.png").size(500, 109).at(x, kStripBottom + stripHeight).children({title.at(kMiddle, 54)}),
  });
  // Each of the three is held by the middle of its lower edge, which makes every y above a bottom.
  // Held by their middles, they would no longer meet.
  return stack.anchor(0.5, 0);
}

// The words and prices are siblings of the closed looks, not their children, so hiding a look does
// not hide them. The promises at y 213 fall on the strips, and the costs at 105 on the bases. Each
// side has two nodes at its y of 55, one of them empty.
Element closedSides() {
  constexpr Vec2 kGeneralCost{kGeneralSide, 105}, kGoldCost{kGoldSide, 105};
  return group({
      closedLook("putong", "left", kGeneralSide, 85, generalTitle("zuo1")),
      closedLook("jingying", "right", kGoldSide, 80, goldTitle("you1")),
      amount("title_haveItemNum", "0", kGeneralCost),
      freeLine("tishi1").at(kGeneralSide, 55),
      cost("Text_43", liquorIcon("Image_33"), kGeneralCost),
      goldIcon("image_tenGoldIcon").at(kGoldCost),
      freeLine("tishi1_Copy", "00:00:00 후 무료").at(kGoldSide, 55),
      amount("Text_43_Copy_0_Copy", "-", kGoldCost),
      costCaption("Text_43_Copy_0", kGoldCost),
      soulPromise("Image_27").at(kGeneralSide, 213),
      captainPromise("Image_4", "Image_5", "Image_28", {kGoldSide, 213}),
      freeLine("pos11", "").at(kGeneralSide, 55),
      freeLine("pos20", "").at(kGoldSide, 55),
  });
}

// The first bubble is turned both ways. Its words are a separate node at the same middle, so they
// stay upright.
Element speech() {
  const auto bubble = [](std::string_view name) { return plate(name, "common_npcduihuankuang.png", 400, 140); };
  const auto line = [](std::string_view name) { return text(name).colour(kBrown).box(270, 80).align(VAlign::Centre); };
  return group({
      bubble("word1bg").mirrored().flipped().at(540, 440),
      bubble("word2bg").at(664, 570),
      line("word1").at(540, 440),
      line("word2").at(664, 570),
  });
}

// It is wider than the gap between the sides, so its ends tuck in behind them.
Element vipBack() { return image("Image_183", "Qublichouse_VipBg.png").size(352, 75).at(602, 10); }

// Tells of the half-price ten draws that VIP levels grant.
Element vipOffer() {
  // The sentence and its count hang from the same top edge. The count starts at a fixed x, 202
  // after the sentence, so longer words would run into it.
  return group({
      label("Text_206", "매일 반값으로 10회 뽑기 가능 ", 16).colour(kIvory).anchor(0, 1).at(494, 6),
      label("times", "-", 16).colour(kGreen).anchor(0, 1).at(696, 6),
      label("label_vip_lev", "VIP15 달성", 22).colour(kGold).at(602, 25),
  });
}

// With an opacity of 0 it shows nothing but is still there to be touched. It spans y 25 to 295,
// over most of a closed side.
Element tapArea(std::string_view name, double x) { return plate(name, "", 380, 270).opacity(0).touch().at(x, 160); }

// One draw stands above the divider at 315 and ten draws below it. The ten have two amounts: the
// line "dazhe" crosses the upper one at 168, and the yellow one stands under it at 142. Both start
// at 2000.
Element stretchedGoldSide() {
  constexpr Vec2 kOneCost{kMiddle, 474};
  return plate("lashenyou", "Qublichouse_StrenchRight.png", 500, 684).anchor(0.5, 0).at(kGoldSide, kFloor).children({
      goldTitle("label_lashen_title_right").at(kMiddle, 610),
      image("Image_41", "artText2_zaichou.png").size(300, 48).scale(0.75).at(kMiddle + 14, 532),
      image("cishu").size(0, 0).at(140, 532),
      cost("Text_43_Copy_1_Copy", goldIcon("image_oneGoldIcon"), kOneCost),
      amount("title_oneTimeNeedMoney", "200", kOneCost),
      freeLine("restTimeGold").at(kMiddle, 434),
      freeLine("pos21", "").at(kMiddle, 434),
      drawButton("button_goldOneRecruit", "1회 뽑기").at(kMiddle, 376),
      divider("Image_fengexian1"),
      captainPromise("Image_2", "Image_3", "Image_42_Copy_0", {kMiddle, 245}),
      cost("Text_43_Copy_1_Copy_Copy", goldIcon("GoldIcon"), {kMiddle, 155}),
      amount("title_goldTenRecruit", "2000", {kMiddle + 14, 168}),
      image("dazhe", "Qublichouse_line.png").size(95, 1).scale(0.9, 1).at(kMiddle + 58, 168),
      amount("title_goldTenRecruit_dazhe", "2000", {kMiddle + 14, 142}).colour(kYellow),
      tenDrawsButton("button_goldTenRecruit"),
  });
}

// Held by its lower edge, so panels of different heights stand on one floor: 683 reaches y 633 and
// 373 reaches 323. The caller sets the size.
Element generalSide(std::string_view name) {
  return image(name, "Qublichouse_StrenchLeft.png").anchor(0.5, 0).at(kGeneralSide, kFloor);
}

// The names of the single general draw's controls, which differ between the two panels that offer it.
struct SingleDraw {
  // Both users fill these by position, so a field added or moved here has to change in both lists.
  std::string_view title, promise, caption, icon, amount, free, button;
};

// bottom lifts the whole block within its panel. The tall panel passes 311, which brings the title
// to 610, the cost to 474, the free line to 434 and the button to 376, level with their partners
// on the gold side.
Element singleGeneralDraw(const SingleDraw& names, double bottom) {
  return group({
      generalTitle(names.title).at(kMiddle, bottom + 299),
      soulPromise(names.promise).at(kMiddle, bottom + 221),
      cost(names.caption, liquorIcon(names.icon), {kMiddle, bottom + 163}),
      amount(names.amount, "", {kMiddle, bottom + 163}),
      freeLine(names.free).at(kMiddle, bottom + 123),
      drawButton(names.button, "1회 뽑기").at(kMiddle, bottom + 65),
  });
}

Element stretchedGeneralSide() {
  constexpr SingleDraw kNames{"label_lashen_title_left", "Image_36_0", "Text_43_Copy_1_0", "Image_33_Copy_0",
                              "huafei", "shijian", "button_genRecruit"};
  // The lower half keeps the gold side's heights too: the promise at 245, the cost at 155 and the
  // button from tenDrawsButton. The amounts start empty.
  return generalSide("lashenzuo").size(500, 683).children({
      singleGeneralDraw(kNames, 311),
      divider("Image_fengexian2"),
      soulPromise("Image_36").at(kMiddle, 245),
      cost("Text_43_Copy_1", liquorIcon("Image_33_Copy"), {kMiddle, 155}),
      amount("tenhuafei", "", {kMiddle, 155}),
      tenDrawsButton("button_genTenRecruit"),
  });
}

Element shortGeneralSide() {
  constexpr SingleDraw kNames{"Image_1", "Image_36_0_7", "Text_43_Copy_1_0_10", "Image_33_Copy_0_9",
                              "huafei_12", "shijian_6", "button_genRecruit_2"};
  // With no ten draws beneath, the block starts from 0 and its button stands at 65. The title is
  // then 74 below the top edge, against 73 in the tall panel.
  return generalSide("lashenzuo1").nineSlice().size(500, 373).hidden().children({singleGeneralDraw(kNames, 0)});
}

// The tavern, where captains are drawn for liquor or for gold. A side's stretched panel covers its closed look.
const Layout tavern("ui/Qublichouse/QublichouseUI", [] {
  // The order decides what covers what: the tap areas come after the closed sides, and the panels
  // after both. Of the three panels only the short one starts hidden, so the closed looks are
  // covered at first.
  return screen({
      backdropSlot(),
      popupPanel("", 1196, 630).children({
          pictureHolder("Image_22").at(kGeneralSide, 500),
          pictureHolder("Image_23").at(kGoldSide, 500),
          speech(),
          vipBack(),
          closedSides(),
          vipOffer(),
          tapArea("btn_left", kGeneralSide),
          tapArea("btn_right", kGoldSide),
          stretchedGoldSide(),
          stretchedGeneralSide(),
          shortGeneralSide(),
          detailsMark("Image_intro").at(-40, 565),
      }),
      topBar(),
  });
});

// Presents a captain just drawn. The game shows its parts one after another.
const Layout newCaptain("ui/Qublichouse/AcqHeroInfoUI", [] {
  // All five parts start hidden, and three of them share the screen's centre. The dialogue's plate
  // starts at x 172, so its words at 195 begin 23 inside it.
  return screen({
      image("Image_135", "Qublichouse_kapai.jpg").size(340, 498).at(kScreenCentre).hidden(),
      nested("ProjectNode_1", "ui/heroui/NodeHero").at(kScreenCentre).hidden(),
      plate("Image_Dialog", "common_npcduihuankuang.png", 400, 120).at(372, 499).hidden(),
      text("Text_Dialog", "Text Label").colour(kBrown).anchorLeft().at(195, 499).hidden(),
      container("Node_sprite").scale(2.8).at(kScreenCentre).hidden(),
  });
});

}  // namespace
}  // namespace keel::ui
