/*
 * Lays out the equipment info tab, an older form of it, and the popup with its row for choosing
 * another item. Small helpers return captions and headings, and each layout places them by fixed
 * coordinates inside a lambda that returns the finished tree. The words and numbers are samples
 * that stand until other text is set. The equipment page nests the info tab by its path string, so
 * the path must stay the same in both places.
 */
#include "ui/home/equipment_shapes.h"

namespace keel::ui {
namespace {

constexpr std::string_view kAttack = "공격력 +1000";
constexpr std::string_view kDefence = "방어력 +1000";

// Plate and label get no place of their own, so both sit on the group's origin and move together.
// 219 is half of the 438 width, which centres the band on the tab.
Element section(std::string_view band, std::string_view name, std::string_view words, double y) {
  return group({plate(band, "common_biaotilan.png", 438, 43), label(name, words, 24)}).at(219, y);
}

Element entry(std::string_view name, std::string_view words) { return valueLabel(name, words, 22); }

// The info tab: what the item itself gives, and what its part has gained by strengthening and refining.
const Layout infoTab("ui/home/PlayerSysEquipInfoNode1", [] {
  // Captions end at x 222 and their values begin at 236, so the gap stays 14 however long the
  // caption is. Bonus values share the columns 96 and 268.
  return node({
      equipmentTabWell("Image_593", 292),
      section("Image_1", "Text_1", "장비 속성", 270.5),
      entry("Text_212", "품계").anchorRight().at(222, 231),
      entry("Text_Pin", "1").at(236, 231),
      entry("Text_212_Copy", "품질").anchorRight().at(222, 201),
      entry("Text_Zhi", "1").at(236, 201),
      entry("Text_3", "기초").at(24, 171),
      entry("Text_Attr1", kAttack).at(96, 171),
      entry("Text_Attr2", kDefence).at(268, 171),
      section("Image_1_Copy", "Text_1_Copy", "부위 보너스", 130),
      entry("Text_3_Copy_0", "강화").at(24, 78),
      entry("Text_Attr3", kAttack).at(96, 78),
      entry("Text_3_Copy_0_Copy", "정련").at(24, 36),
      entry("Text_Attr4", kAttack).at(96, 36),
      entry("Text_Attr5", kAttack).at(268, 36),
      fixedTextButton("Button_2", "장비 교체").at(kEquipmentTabLeftButton),
      fixedTextButton("Button_1", "장비 해제").at(kEquipmentTabRightButton),
      redDot("tishi").at(180, -10),
  });
});

// Here the group has no place, so its children use the tab's coordinates directly: 228.5 is half
// of 457, which puts the band's left edge at 0.
Element olderSection(std::string_view band, std::string_view name, std::string_view words, double y) {
  return group({
      image(band, "common_biaotilan.png").size(457, 35).scale(1, 0.9048).at(228.5, y),
      label(name, words).anchorLeft().at(16, y),
  });
}

// Overrides the size 22 that `entry` sets. Captions end at x 80 and values start at 100.
Element olderCaption(std::string_view name, std::string_view words) { return entry(name, words).fontSize(18).anchorRight(); }

Element olderValue(std::string_view name, std::string_view words) { return entry(name, words).fontSize(18); }

// An earlier form of the info tab, which the page no longer nests.
const Layout olderInfoTab("ui/home/PlayerSysEquipInfoNode4", [] {
  return node({
      olderSection("Image_1", "Text_1", "장비 속성", 270),
      olderCaption("Text_3", "기초").at(80, 230),
      olderValue("Text_3_Copy", kAttack).at(100, 230),
      olderValue("Text_3_Copy_Copy_0", kDefence).at(270, 230),
      olderSection("Image_1_Copy", "Text_1_Copy", "부위 보너스", 188),
      olderCaption("Text_3_Copy_0", "강화").at(80, 148),
      olderValue("Text_3_Copy_Copy_1", kAttack).at(100, 148),
      olderCaption("Text_3_Copy_0_Copy", "정련").at(80, 116),
      olderValue("Text_3_Copy_Copy_1_Copy", kAttack).at(100, 116),
      olderValue("Text_3_Copy_Copy_1_Copy_Copy", kAttack).at(100, 86),
      fixedTextButton("Button_3", "환장").size(119, 50).at(130, 30),
      fixedTextButton("Button_3_Copy", "해제").size(119, 50).at(327, 30),
  });
});

// Lists the items that could replace the one in the chosen slot, two to a line.
const Layout replacement("ui/home/PlayerSysEquipChange", [] {
  // The empty-named plate is 816 wide, room for exactly two rows of 408, and starts at 21 so that
  // 21 also remains on the right of the 858 panel.
  return screen({
      dialogPanel(858, 590).children({
          titleGlow("Image_3").at(429, 508),
          label("Text_3", "장비 선택", 24).at(429, 560),
          plate("Image_2", "common_bg_7.png", 828, 510).anchor(0.5, 1).at(429, 528),
          plate("Image_4", "", 816, 495).anchor(0, 0).at(21, 25),
          closeButton().at(806, 560),
      }),
  });
});

// An item that could be worn in the chosen slot.
const Layout replacementRow("ui/home/PlayerSysEquipChangeNode", [] {
  // `Text_Attr2` starts empty, unlike its neighbours, so nothing shows there until it is filled.
  return node({
      equipmentRowBack(),
      container("Icon").at(60, 55),
      label("Text_Name", "--", 24).anchorLeft().at(121, 86),
      equipmentRowLine("Text_Info", "--").at(121, 54),
      equipmentRowLine("Text_Attr1", "--").at(121, 20),
      equipmentRowLine("Text_Attr2", "").fontSize(20).at(261, 20),
      smallActionButton("Button_1", "장착").at(346, 55),
      text("Text_Tuijian", "추천장비").colour(kGreen).anchorRight().at(396, 94),
  });
});

}  // namespace
}  // namespace keel::ui
