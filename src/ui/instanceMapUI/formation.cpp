/*
 * Assembles the panel for choosing a squad and the sortie screen that shows it. formationPanel()
 * is visible outside this file: a caller passes an element to fill and a FormationVariant with the
 * captions, title width, hints and close element that differ between uses. The helpers above it
 * build the tabs, slots and text lines in the panel's coordinates.
 */
#include "ui/instanceMapUI/formation.h"

namespace keel::ui {
namespace {

// place counts from 0 at the left. The pitch of 125.46 is barely more than the width of 125, so
// neighbours almost touch; place 5 is at x 1104.9.
Element shipTypeTab(std::string_view name, std::string_view icon, std::string_view words, int place) {
  const std::string_view down = "common_biaoqiandown.png";
  const Element tab = twoFacedButton(name, "common_biaoqianup.png", down).nineSlice().size(125, 58);
  return tab.anchor(0.5, 0).at(477.6 + 125.46 * place, 553).children({
      image("Image", icon).size(50, 52).scale(0.7).at(28, 28),
      parchmentText("Text_Name", words).at(84, 28),
  });
}

// The last argument fixes a tab's position, not the order of this list. The caption of BtnChariot
// comes from the variant, while the others are the same for all callers.
Element shipTypeTabs(std::string_view firstShipType) {
  return group({
      shipTypeTab("BtnAll", "instanceMapUI_all.png", "전부", 0),
      shipTypeTab("BtnPickman", "heroui_icon_job4.png", "포함", 5),
      shipTypeTab("BtnCavalryman", "heroui_icon_job5.png", "철갑", 2),
      shipTypeTab("BtnArcher", "heroui_icon_job2.png", "쇠뇌", 4),
      shipTypeTab("BtnCounsellor", "heroui_icon_job3.png", "무상", 3),
      shipTypeTab("BtnChariot", "heroui_icon_job1.png", firstShipType, 1),
  });
}

// Slots 1 to 3 are the front row, and the upper one.
constexpr Vec2 kSlotBoxes[] = {{98, 493}, {216, 493}, {336, 493}, {98, 323}, {216, 323}, {336, 323}};
// A table of its own because the offset from the boxes varies: slot 1 stands 20 below its box's
// centre, slot 4 stands 22 below, and slot 3 is also 1 to the left.
constexpr Vec2 kSlotAnchors[] = {{98, 473}, {216, 473}, {335, 473}, {98, 301}, {216, 301}, {336, 301}};

// n has to be 1 to 6, as it indexes kSlotBoxes unchecked. The bar backs have negative y and so
// hang below the box: for slot 1 they lie at 476 and 464 in the panel.
Element slotBox(int n) {
  const auto barBack = [n](std::string_view bar) { return plate(numbered(bar, n), "common2_exp_bg.png", 86, 8).scale(1, 1.15); };
  return image(numbered("Node_bg_", n), "instanceMapUI_box_bg.png").size(80, 80).at(kSlotBoxes[n - 1]).children({
      image(numbered("ImgTeam", n), n <= 3 ? "artText2_qianpai.png" : "artText2_houpai.png").size(60, 30).at(40, 40),
      barBack("hp_back_").at(40, -17),
      barBack("mp_back_").at(40, -29),
  });
}

// The count is five separate labels, so that one figure can change without the rest. Index 3, the
// "5", becomes Text_33 at x 277.75. width affects the caption's box and leaves the count where it
// is.
Element squadTitle(double width) {
  constexpr std::string_view kCount[] = {"(", "0", "/", "5", ")"};
  return group({
      headingRibbon("Image_46").at(217, 580),
      creamLabel("Text_9", "출전 스쿼드", 18).box(width, 24).centred().at(186, 580),
      each(0, 4, [&](int n) { return creamLabel(numbered("Text_", 30 + n), kCount[n], 18).at(244 + 11.25 * n, 580); }),
  });
}

Element caption(std::string_view name, std::string_view words, double y) {
  return captionLabel(name, words, 22).at(222, y);
}

// Shares its y with a caption() to form one line: 160 for strength, 120 for food held and 83 for
// food cost.
Element amount(std::string_view name, std::string_view digits, double y) {
  return valueLabel(name, digits, 22).at(244, y);
}

// Mirrored to open towards the panel, so its children's x runs leftwards.
Element sideTab(std::string_view name) {
  const std::string_view down = "heroui_btn_czxl_yeqian_02.png";
  return twoFacedButton(name, "heroui_btn_czxl_yeqian_01.png", down).size(80, 60).mirrored();
}

constexpr Vec2 kTeamTabs[] = {{-29, 547}, {-28, 483}, {-28, 417}, {-29, 353}, {-28, 288}};

// n has to be 1 to 5. The tabs start hidden, and their negative x puts them outside the panel's
// left edge.
Element teamTab(int n) {
  // The label is mirrored a second time, which cancels the tab's mirroring and keeps its words
  // readable.
  const Element tab = sideTab(numbered("team", n)).at(kTeamTabs[n - 1]).hidden().children({
      image("Image", "heroui_yeqian.png").size(23, 20).at(12, 30),
      label("Button_Text", numbered("", n, "팀")).mirrored().at(48, 30),
  });
  // tab is const, so disabled() yields a changed copy; tab 3 gets this extra picture and the
  // others are returned as they are.
  return n == 3 ? tab.disabled("heroui_btn_czxl_yeqian_03.png") : tab;
}

// The squad of a sortie: six slots, filled from the list of the player's captains.
const Layout formation("ui/instanceMapUI/ReadyToBattle", [] {
  // Designated initialisers have to follow the order in which the struct declares its fields.
  // close is not set, so the panel receives that field's default.
  const FormationVariant sortie{
      .firstShipType = "군함",
      .foodCostCaption = "소모 식빵: ",
      .foodHeldCaption = "보유 식빵: ",
      .squadTitleWidth = 110,
      .hints = label("Text_Tip", kReviveHint, 18).colour(kTaupe).at(794, 100),
  };
  return screen({
      screenHolder("Image_bg").at(kScreenCentre).touch(),
      topBar(),
      formationPanel(image("panel"), sortie),
  });
});

}  // namespace

// Sets the size, place and touch of the element passed in, so a caller has no need to. The
// variant's elements go in as given and must already carry their places in the panel's 1196×630
// space, as the hint at (794, 100) does.
Element formationPanel(const Element& panel, const FormationVariant& variant) {
  // The captains' containers follow the slot boxes so that what they hold lies in front, on the
  // same numbers 1 to 6.
  return panel.size(1196, 630).at(667, 361).touch().children({
      plate("Image_1", "common_bg_7.png", 768, 440).at(794, 334),
      shipTypeTabs(variant.firstShipType),
      plate("Image_8", "instanceMapUI_bg.png", 380, 590).at(217, 319),
      variant.close,
      each(1, 6, slotBox),
      each(1, 6, [](int n) { return container(numbered("Node_Hero", n)).at(kSlotAnchors[n - 1]); }),
      plate("Image_9", "common_bg_8.png", 340, 146).at(218, 122),
      caption("Text_38", variant.foodCostCaption, 83),
      pictureHolder("centerFlag").at(441, 335).hidden(),
      variant.hints,
      squadTitle(variant.squadTitleWidth),
      caption("Text_36", "전투력:", 160),
      amount("TxtFight", "99999", 160),
      amount("TxtCost", "9999", 83),
      steadyTextButton("BtnOneKey", "자동 선택").at(641, 58),
      steadyTextButton("BtnBattle", "출발", "common_btn_2.png").at(946, 58).children({effect(100021).size(200, 100).at(77.5, 29)}),
      unseenPlate("ImgTableContent", 756, 428).at(416, 120),
      caption("Text_37", variant.foodHeldCaption, 120),
      amount("TxtTotal", "99999", 120),
      sideTab("Button_add").at(-28, 223).children({
          group({image("Image_AddDark", "heroui_add1.png"), image("Image_AddLight", "heroui_add2.png")}).size(32, 32).at(40, 30),
      }),
      group({teamTab(5), teamTab(4), teamTab(3), teamTab(2), teamTab(1)}),
  });
}

}  // namespace keel::ui
