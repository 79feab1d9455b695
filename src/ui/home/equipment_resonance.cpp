/*
 * Lays out the resonance popup: four kind buttons, the eight slots around a figure, and a column
 * with the current level above the next one. Both levels are built by the same helpers, which
 * receive a name prefix and a top, so the two blocks differ in names, colour and height but not in
 * shape. Part numbers run from 1, while the tables of words are read at number - 1.
 */
#include "ui/home/equipment_shapes.h"

namespace keel::ui {
namespace {

constexpr EquipmentColumns kSlots{.left = 250, .right = 575, .top = 434, .pitch = 116};
constexpr std::string_view kKinds[] = {"강화 공명", "정련 공명", "품계 공명", "보석 공명"};
// Ordered by part number, not by position on the screen: part 2 is the second slot of the right
// column.
constexpr std::string_view kPartNames[] = {"투구", "반지", "갑옷", "목걸이", "장갑", "요대", "무기", "부츠"};
constexpr double kLevelColumn = 813;

// Buttons are 70 high and 78 apart, at y 468, 390, 312 and 234. `kKinds` needs one title for each
// of them.
Element kindButton(int n) {
  const Element tab = twoFacedButton(numbered("Button_", n), "common_btn_4.png", "common_btn_5.png");
  return tab.nineSlice().size(154, 70).at(92, 468 - 78 * (n - 1)).children({
      label("info", kKinds[n - 1], 24).at(77, 35),
  });
}

Element slot(int part) {
  const Vec2 centre = kSlots.of(part);
  return group({
      iconBack(numbered("I", part)).at(centre),
      equipmentPartPicture(part, 3).at(centre),
      equipmentSlot(numbered("node", part)).at(centre),
      label(numbered("Text_", part), kPartNames[part - 1]).colour(kGrey).at(centre.x, centre.y - 16),
      label(numbered("Text_s", part), "품계").colour(kYellow).at(centre.x, centre.y + 10),
  });
}

// The caption ends at 871 and the number starts at 879, so both can change length without meeting.
Element levelHeading(std::string_view name, std::string_view words, std::string_view level, double y) {
  return group({
      creamLabel(name, words, 22).anchorRight().at(kLevelColumn + 58, y),
      label(level, "10", 22).anchorLeft().at(kLevelColumn + 66, y),
  });
}

// A level gives either one attribute and a skill or, for gems, four attributes: the two forms share their place.
Element levelBonuses(std::string_view prefix, std::string_view gems, Colour ink, double top) {
  // Numbers 1 and 7 are used because `spareLines` takes 2 to 6 under the same prefix. The
  // `Text_gem_att` names are the same in both gem containers, so a line can be told apart only
  // through its container.
  return group({
      label(numbered(prefix, 1), "+100", 22).colour(ink).at(kLevelColumn, top),
      label(numbered(prefix, 7), "-------", 22).colour(ink).box(250, 48).centred().at(kLevelColumn, top - 52),
      container(gems).at(kLevelColumn, top).children({
          each(1, 4, [&](int n) { return label(numbered("Text_gem_att", n), "Text Label", 22).colour(ink).at(0, 30 - 30 * n); }),
      }),
  });
}

Element spareLines(std::string_view prefix, double top) {
  return each(2, 6, [&](int n) {
    // Even numbers go right, odd ones left: 2 is on the first line, 3 and 4 on the second, 5 and 6
    // on the third.
    const int line = (n - 1) / 2;
    return label(numbered(prefix, n), "+100", 18).anchorLeft().at(n % 2 == 0 ? 420 : 310, top - 30 * line).hidden();
  });
}

// The bonus that the eight items earn together, one kind at a time: its level now and the next one.
const Layout resonance("ui/home/PlayerSysEquipGroupEffect", [] {
  // The next level's bonuses start 78 under their heading instead of 54, which leaves room for
  // `Text_Condition` between them.
  return screen({
      dialogPanel(1000, 560).at(707.7, 359.3).children({
          pictureHolder("bg").anchor(0, 0).at(175, 15),
          plate("Image_65", "common_frame_2.png", 810, 490).anchor(0, 0).at(175, 15),
          pictureHolder("Image_Role").anchor(0.5, 0).at(412, 30),
          plate("Image_2", "common_list_bg_1.png", 326, 474).at(kLevelColumn, 260),
          plate("Image_98_Copy", "common_list_item_bg_1.png", 310, 210).at(kLevelColumn, 384),
          plate("Image_98_Copy_0", "common_list_item_bg_1.png", 310, 240).at(kLevelColumn, 151),
          plate("Image_395", "common_name_bg.png", 294, 37).at(kLevelColumn, 462),
          plate("Image_395_Copy", "common_name_bg.png", 294, 37).at(kLevelColumn, 244),
          each(1, 4, kindButton),
          each(1, 8, slot),
          levelHeading("Text_info", "현재 공명 등급:", "Text_CurLv", 462),
          levelBonuses("Text_Cur", "Node_1", kCream, 408),
          levelHeading("Text_info1", "다음 공명 등급:", "Text_NextLv", 244),
          text("Text_Condition", "----").fontSize(18).colour(kBrown).at(kLevelColumn, 206),
          levelBonuses("Text_Next", "Node_2", kGreen, 166),
          spareLines("Text_Cur", 408),
          spareLines("Text_Next", 166),
          closeButton().at(948, 532),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
