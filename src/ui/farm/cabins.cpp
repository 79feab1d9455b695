/*
 * Lays out the dialog that raises the main ship, the rows and tiles of its cabin list, and two
 * popups that raise other cabins. The list starts empty; a row nests three tiles by their path.
 * The popups share a frame: `cabinPopup` supplies the dialog, the picture, the title and the name,
 * and each popup hands it the rest. Both place their rows and columns by the same constants, so a
 * change to one of these moves both popups.
 */
#include "ui/farm/building_shapes.h"

namespace keel::ui {
namespace {

Element upgradeTitle(std::string_view name) { return image(name, "artText_cangshishengji1.png").size(130, 32); }

// The button has one name in all three layouts, but the caller names the picture of its words, as
// each layout calls that something else.
Element upgradeButton(std::string_view wordsName, double width) {
  return buildingCommand("Button_Upgrade", image(wordsName, "artText_cangshishengji.png").size(120, 32), width);
}

Element nameArt(std::string_view name) { return image(name, "artText_build1.png").size(84, 26).anchorLeft(); }

Element strip(double width, double height) { return plate("Image_17", "common_new_diban_01.png", width, height); }

// The captain's room.

Element mainShipFacts() {
  // The three lines lie within the strip, which reaches from 110 to 300. Most captions have a
  // value at a fixed start after them, so longer words need that value moved; the captions at the
  // far right end at 990 instead and grow to the left.
  constexpr double kTop = 230, kMiddle = 186, kBottom = 142;
  return group({
      nameArt("Image_41").at(70, 272),
      plainCaption("Text_NowLevel", "현재 레벨:").at(70, kTop),
      levelMark("Image_59").at(188, kTop),
      plainValue("Text_BuildLv").fontSize(24).at(210, kTop),
      plainValue("Text_3", "(만렙 Lv200)").colour(kOrange).at(260, kTop),
      plainCaption("Text_ConditionHint", "레벨업 조건：").at(70, kMiddle),
      plainValue("Text_Condition", "lv50\t").colour(kRed).at(194, kMiddle),
      plainCaption("Text_CostHint", "건설 소모:").at(70, kBottom),
      coinIcon("Image_42").at(182, kBottom),
      plainValue("Text_Cost", "999coin").at(202, kBottom),
      plainCaption("Text_1_0", "기초 항속:").at(520, kTop),
      plainValue("Text_jichu", "500").at(625, kTop),
      plainCaption("Text_1_0_0", "다음 항속:").at(520, kMiddle),
      plainValue("Text_xiaji", "600").colour(kOrange).at(625, kMiddle),
      plainCaption("Text_1_0_0_0", "기존 항속：").at(520, kBottom),
      plainValue("Text_dangqian", "500").at(625, kBottom),
      plainCaption("Text_1", "선체 업그레이드:").anchorRight().at(990, kTop),
      plainValue("Text_boat", "Lv 16 오픈").colour(kOrange).at(1000, kTop),
      plainCaption("Text_TimeHint", "레벨업 시간：").anchorRight().at(990, kBottom),
      plainValue("Text_Time", "06:00:00").fontSize(24).at(1000, kBottom),
  });
}

Element appearanceButton() {
  constexpr std::string_view kFace = "common2_btn_bothuanhua.png";
  return pictureButton("Button_change", kFace).size(72, 72).children({
      image("Image_3", "artText3_btn_huanhua.png").size(64, 26).at(36, 10),
  });
}

// Raises the main ship, whose level caps that of every cabin in the list.
const Layout captainsRoom("ui/farm/buildList", [] {
  return screen({
      dialogPanel(1200, 650).children({
          latchingCloseButton().at(1148, 620),
          titleGlow("Image_46").at(600, 572),
          upgradeTitle("Image_12").at(600, 620),
          list("ListView").gravity(Gravity::CentreHorizontal).gap(6).touch(false).size(740, 260).at(40, 318),
          pictureHolder("Image_1").at(975, 448),
          container("Node_boat").at(975, 420),
          appearanceButton().at(1125, 540),
          strip(1140, 190).at(600, 205),
          mainShipFacts(),
          upgradeButton("Image_2", 180).at(600, 58),
      }),
  });
});

// A row of the cabin list.
const Layout cabinRow("ui/farm/BuildListItem", [] {
  // The tiles stand at 119, 368 and 617. A fourth would be at 866, beyond the 740 of the list in
  // the captain's room.
  return node({each(1, 3, [](int n) { return nested(numbered("item_", n), "ui/farm/buildInfo").at(119 + 249 * (n - 1), 63); })});
});

// A cabin in the list, with its count or its level under its icon.
const Layout cabinTile("ui/farm/buildInfo", [] {
  return node({
      pictureHolder("Image_Icon"),
      text("Text_BuildName", "농전").colour(kCream).box(140, 23).centred().at(0, 50),
      label("Text_BuildNum", "1/6", 18).centred().at(0, -47),
      levelMark("Image_BuildNum").at(-16, -47),
  });
});

// The other cabins: a picture on the left, six rows on the right and a strip along the bottom.

constexpr double kCaptions = 450;
constexpr double kValues = 574;
// An arrow is 50 × 0.7 = 35 wide, from 697.5 to 732.5. A current value, starting at 574, therefore
// has about 123 before it meets the arrow.
constexpr double kArrows = 715;
constexpr double kNextValues = 748;
// The strip is 110 high, from 44 to 154, which fits between the time row at 182 and the line of
// words at 25.
constexpr double kStripY = 99;

// The rows go down from here in steps of 42, to 182.
constexpr double kNameRow = 392;
constexpr double kLevelRow = 350;
constexpr double kYieldRow = 308;
constexpr double kConditionRow = 266;
constexpr double kCostRow = 224;
constexpr double kTimeRow = 182;

Element cabinPopup(const Elements& rest) {
  const Element body = dialogPanel(900, 480).children({
      closeButton().at(848, 450),
      pictureHolder("Image_Icon").at(225, 290),
      titleGlow("Image_23").at(450, 402),
      upgradeTitle("Image_1").at(450, 450),
      nameArt("Image_Name").at(kCaptions, kNameRow),
  });
  // The caller's elements join the same dialog after the frame, so their places are measured from
  // the dialog, not from the screen.
  return screen({body.children(rest)});
}

Element caption(std::string_view name, std::string_view words, double row) {
  return plainCaption(name, words).at(kCaptions, row);
}

Element rowLevelMark(std::string_view name, double x) { return levelMark(name).anchorLeft().at(x, kLevelRow); }

Element arrow(std::string_view name, double row) {
  return image(name, "home_baowu2.png").size(50, 50).scale(0.7).at(kArrows, row);
}

// Raises a store or a production building. "x 2" and the crown stand for the privilege card.
const Layout manorBuilding("ui/farm/FarmBuildInfo", [] {
  // `Text_Name` starts hidden, and the picture `Image_Name` holds the name on that row. Where an
  // icon stands at the head of a value, the value starts 34 further right; the other values start
  // at the column itself.
  return cabinPopup({
      label("Text_Name", "연병장 Lv.12", 24).anchorLeft().at(kValues, kNameRow).hidden(),
      caption("Text_13", "레벨업：", kLevelRow),
      rowLevelMark("curLv", kValues),
      arrow("Image_16", kLevelRow),
      rowLevelMark("nextLv", kNextValues),
      caption("Text_Func", "승급조건：", kYieldRow),
      foodIcon("Image_Res").anchorLeft().at(kValues, kYieldRow),
      plainValue("Text_Res", "Text Label").at(kValues + 34, kYieldRow),
      plainValue("Text_Double", "x 2").colour(kGold).at(kNextValues, kYieldRow),
      image("Image_11", "common_huangguan.png").size(34, 30).at(kNextValues + 52, kYieldRow),
      caption("Text_ConditionHint", "건설 조건：", kConditionRow),
      plainValue("Text_Condition", "Text Label").colour(kGreen).at(kValues, kConditionRow),
      caption("Text_CoinHint", "건설 소모：", kCostRow),
      coinIcon("Image_6").anchorLeft().at(kValues, kCostRow),
      plainValue("Text_Coin", "1233").colour(kGreen).box(100, 23).align(VAlign::Centre).at(kValues + 34, kCostRow),
      caption("Text_TimeHint", "소모 시간：", kTimeRow),
      plainValue("Text_Time", "---").box(100, 23).align(VAlign::Centre).at(kValues, kTimeRow),
      strip(840, 110).at(450, kStripY),
      upgradeButton("Image_32", 195).nineSlice().at(450, kStripY),
      text("Text_Desc", "----").fontSize(18).colour(kOrange).at(450, 25),
  });
});

// It stands at the end of a level mark, where the game draws the number, and holds that level's gain a row lower.
Element levelColumn(std::string_view name, std::string_view gain, double markX) {
  // The label undoes the container's shift: for `Node_1` the container is at (612, 350), and −38
  // and −42 bring `d1` to (574, 308), below the left edge of the level mark. The two 38s have to
  // change together.
  return container(name).at(markX + 38, kLevelRow).children({label("d1", gain, 18).anchorLeft().at(-38, kYieldRow - kLevelRow)});
}

Element skillSlot(int n, int levelFontSize, int iconOpacity = 255) {
  // The slots stand at 95, 193, 291 and 389, and the last ends at 429, clear of the upgrade button
  // that begins at 574. The icon, the lock and the level share one centre. `skillName` is at 96 in
  // a slot 80 high, so it lies above the slot.
  return image(numbered("a", n), "common_shenqi_mask.png").size(80, 80).at(95 + 98 * (n - 1), kStripY).children({
      iconFrame("icon").opacity(iconOpacity).at(40, 40),
      pictureHolder("lock").at(40, 40),
      label("openLv", "", levelFontSize).centred().at(40, 40),
      label("skillName", "", 16).at(40, 96).hidden(),
  });
}

// Raises a research cabin, which strengthens the whole fleet and opens up to four skills.
const Layout researchCabin("ui/farm/LaneBuildInfo", [] {
  // The HP row gets its two figures from the `d1` of `Node_1` and of `Node_2`, on either side of
  // `Image_19`.
  return cabinPopup({
      caption("Text_13", "레벨업：", kLevelRow),
      rowLevelMark("curLv", kValues),
      levelColumn("Node_1", "방어력 증가1", kValues),
      arrow("Image_16", kLevelRow),
      rowLevelMark("nextLv", kNextValues),
      levelColumn("Node_2", "방어력 증가", kNextValues),
      caption("Text_15", "HP 증가:", kYieldRow),
      arrow("Image_19", kYieldRow),
      caption("Text_14", "레벨업 조건：", kConditionRow),
      plainValue("Text_Condition", "총독부").shadow().at(kValues, kConditionRow),
      caption("Text_CoinHint", "소모한 은화：", kCostRow),
      plainValue("Text_Coin", "1233").colour(kGreen).at(kValues, kCostRow),
      caption("Text_TimeHint", "레벨업 시간：", kTimeRow),
      plainValue("Text_Time", "---").box(100, 34).align(VAlign::Centre).at(kValues, kTimeRow),
      strip(840, 110).at(450, kStripY),
      skillSlot(1, 16),
      skillSlot(2, 14),
      skillSlot(3, 14),
      skillSlot(4, 12, 240),
      upgradeButton("Image_18", 192).nineSlice().at(670, kStripY),
      text("Text_64", "설명: 선실레벨을 올리면 함대의 전체 속성을 증가할 수 있습니다").colour(kOrange).at(450, 25),
  });
});

}  // namespace
}  // namespace keel::ui
