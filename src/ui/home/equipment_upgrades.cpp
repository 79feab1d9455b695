/*
 * Lays out the strengthen tab and the refine tab, which both set the present grade on the left
 * against the grade after one step on the right. Each tab has two x constants, one per side, and
 * boxes, dividers, headings and most values hang on them. Cost and buttons follow below. The
 * equipment page nests both tabs by their path strings.
 */
#include "ui/home/equipment_shapes.h"

namespace keel::ui {
namespace {

Element gradeBox(std::string_view name, double width, double height) { return plate(name, "heroui_cw_list.png", width, height); }

// Only the length is scaled, so the line keeps its thickness.
Element boxDivider(std::string_view name, double share) { return shortLine(name).scale(share, 1); }

Element stepArrow() { return changeArrow("Image_3"); }

Element amount(std::string_view name, std::string_view words) { return text(name, words).fontSize(24).colour(kTan); }

// The strengthen tab: the part's level and bonus now and after one step, and the price of that step.
const Layout strengthenTab("ui/home/PlayerSysEquipInfoNode2", [] {
  // The sides lie evenly about 219, the middle of the 438 wide back, where the arrow stands. Boxes
  // 180 wide leave a margin of 10 at either edge.
  constexpr double kNow = 100, kAfter = 338;
  return node({
      equipmentTabWell("Image_593", 292),
      gradeBox("Image_181", 180, 190).at(kNow, 191),
      gradeBox("Image_181_Copy", 180, 190).at(kAfter, 191),
      boxDivider("Image_line", 0.7).at(kNow, 191),
      boxDivider("Image_line1", 0.7).at(kAfter, 191),
      stepArrow().at(219, 191),
      parchmentText("Text_3", "기존 등급", 24).at(kNow, 256),
      parchmentText("Text_3_0", "강화 등급", 24).at(kAfter, 256),
      amount("Text_Train1", "30/50").at(kNow, 218),
      amount("Text_Train2", "40/50").at(kAfter, 218),
      parchmentText("Text_AttrName", "공격 보너스", 24).at(kNow, 164),
      parchmentText("Text_AttrName1", "공격 보너스", 24).at(kAfter, 164),
      amount("Text_Attr1", "1800").at(kNow, 126),
      amount("Text_Attr2", "2000").at(kAfter, 126),
      titleBar("Image_1_Copy", 740).scale(0.6, 1).at(219, 70),
      label("Text_1_Copy", "강화 소모", 24).at(219, 70),
      itemSlot("Icon").scale(0.3).at(76, 25),
      label("Text_Cost1", "30/50").anchorLeft().at(96, 25),
      iconAndAmount(coinIcon("Image_56"), label("Text_Cost2", "100"), {300, 25}, 20),
      fixedTextButton("Button_2", "10회강화").at(kEquipmentTabLeftButton),
      fixedTextButton("Button_1", "강화").at(kEquipmentTabRightButton),
  });
});

// Stars are spread around these centres 30 apart: star 1 is at 111 - 60 = 51, star 3 at 111, star
// 8 at 347 and star 10 at 407.
constexpr double kGradeNow = 111;
constexpr double kGradeAfter = 347;

// Stars 1 to 5 are the grade now, 6 to 10 the grade after the step.
Vec2 starPlace(int n) { return {n <= 5 ? kGradeNow + 30 * (n - 3) : kGradeAfter + 30 * (n - 8), 214}; }

// The names follow no countable pattern, so they are listed. Entry n - 1 is the socket under star
// n, which makes the order matter: the first five belong to the present grade.
constexpr std::string_view kStarSockets[] = {
    "Image_24",
    "Image_24_Copy",
    "Image_24_Copy_0",
    "Image_24_Copy_0_Copy",
    "Image_24_Copy_0_Copy_Copy",
    "Image_24_Copy_1",
    "Image_24_Copy_Copy",
    "Image_24_Copy_0_Copy_0",
    "Image_24_Copy_0_Copy_Copy_0",
    "Image_24_Copy_0_Copy_Copy_Copy",
};

// The present value starts at 136, right after the caption, while the later one is placed on the
// centre of its box. All rows start with the same sample caption, so they are told apart by the
// three names.
Element bonusRow(std::string_view name, std::string_view now, std::string_view after, double y) {
  return group({
      parchmentText(name, "공격 보너스").anchorLeft().at(20, y),
      amount(now, "0").fontSize(20).anchorLeft().at(136, y),
      amount(after, "0").fontSize(20).at(kGradeAfter, y),
  });
}

// The refine tab: the item's stars and bonuses now and after one step, and the material that it takes.
const Layout refineTab("ui/home/PlayerSysEquipInfoNode3", [] {
  // The boxes differ in width, 210 and 170, because the left one also holds the captions. They
  // cover 6 to 216 and 262 to 432, and the arrow at 239 is the middle of the gap. Sockets are
  // added before the stars, so a star covers its socket and a hidden star would reveal it.
  return node({
      equipmentTabWell("Image_593", 292),
      gradeBox("Image_bg1", 210, 270).at(kGradeNow, 146),
      gradeBox("Image_bg2", 170, 270).at(kGradeAfter, 146),
      stepArrow().at(239, 146),
      boxDivider("Image_line", 0.7).at(kGradeNow, 188),
      boxDivider("Image_line1", 0.65).at(kGradeAfter, 188),
      parchmentText("Text_3_Copy_1", "기존 등급", 24).at(kGradeNow, 252),
      parchmentText("Text_3_Copy_1_0", "정련 등급", 24).at(kGradeAfter, 252),
      each(1, 10, [](int n) { return gradeStarSocket(kStarSockets[n - 1]).at(starPlace(n)); }),
      each(1, 10, [](int n) { return gradeStar(numbered("Image_Star", n)).at(starPlace(n)); }),
      bonusRow("Text_AttrName1", "Text_Attr1", "Text_Attr2", 160),
      bonusRow("Text_AttrName11", "Text_Attr11", "Text_Attr21", 120),
      bonusRow("Text_AttrName2", "Text_Attr3", "Text_Attr4", 80),
      bonusRow("Text_AttrName21", "Text_Attr31", "Text_Attr41", 40),
      itemSlot("Icon").scale(0.3).at(100, -32),
      label("Text_Cost", "20/30").anchorLeft().at(120, -32),
      fixedTextButton("Button_1", "정련").at(362, -32),
      parchmentText("Text_3_Copy_1_Copy_Copy_Copy_0_Copy", "정련 속성 보너스는 기존 장비 영향을 받음", 16).at(141, -58),
  });
});

}  // namespace
}  // namespace keel::ui
