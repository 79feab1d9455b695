/*
 * Builds two information panels, one for a piece of equipment and one for a captain. Both are
 * plain nodes without a screen of their own, so whoever shows one decides where it goes. The
 * equipment panel is laid out around a centre line near x 0, and the captain's from its lower left
 * corner.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// Anchored by its top edge, so it hangs down from the given y. Both uses put it 2 below the top of
// a frame: 192 under 194, and 38 under 40.
Element frameGlow(std::string_view name) { return image(name, "common_shangfaguang.png").size(320, 40).anchor(0.5, 1); }

// One piece of equipment: its name, slot, attributes and description.
const Layout equipmentPanel("ui/common/EquipInfoRight", [] {
  return node({
      plate("Image_49", "common2_tihuan.png", 376, 440).touch().anchor(0.5, 1).at(-2.0002, 252.4442),
      pictureHolder("Image_98").at(-2, 226),
      pictureHolder("Image_102").at(-2, 52),
      plate("Image_438", "", 343, 37).at(-2, 226),
      image("Image_99", "common_fengexian1.png").size(330, 3).at(-2, 202),
      plate("Image_101", "common_wenbenkuang.png", 327, 130).at(-2, 129),
      frameGlow("Image_103").at(-2, 192),
      itemSlot("icon").at(-100, 129),
      text("Text_5", "--:1000\n--:1000\n--:1000").align(VAlign::Centre).anchorLeft().at(-32, 129),
      plate("Image_101_Copy", "common2_tihuan2.png", 327, 210).anchor(0, 1).at(-165.5, 40),
      frameGlow("Image_105").at(-2, 38),
      text("Text_23", "--").box(280, 160).anchor(0, 1).at(-142, 16),
      plate("Image_150", "", 320, 130).opacity(0).at(-2, -65),
      image("Image_437", "common_fengewenli.png").size(300, 14).at(-2, 52),
      label("Text_1", "봉황 천의", 24).centred().at(-2, 226),
  });
});

// The tabs are 138 apart and the first is half a step in, so they stand at 69, 207 and 345.
Element topic(int n, std::string_view words) {
  return labelledTab(numbered("Button_", n), words).at(138 * n - 69, 504);
}

// The right half of a captain's information view: four skills, and three topics over their content area.
const Layout captainPanel("ui/common/HeroInfoRight", [] {
  // The content area spans y 45 to 475, with its middle at (350, 260). The arrows sit 16 inside
  // its upper and lower edges.
  return node({
      plate("Image_2", "common_new_diban_01.png", 700, 430).anchor(0, 0).at(0, 45),
      topic(1, "인연"),
      topic(2, "획득 경로"),
      topic(3, "함선 전시"),
      plate("Image_1044", "", 700, 430).at(350, 260),
      pictureHolder("Image_czdi").at(350, 260),
      plate("Image_465", "common_new_diban_02.png", 700, 100).at(350, 600),
      plate("Image_464", "common_chuanzhangxinxidi.png", 300, 96).at(152, 600),
      image("Image_100", "artText_chuanzhangxinxijineng.png").size(180, 40).at(140, 600),
      itemSlots("icon", 4, {354, 600}, 98),
      upArrow("upArrow").at(350, 459),
      downArrow("downArrow").at(350, 61),
  });
});

}  // namespace
}  // namespace keel::ui
