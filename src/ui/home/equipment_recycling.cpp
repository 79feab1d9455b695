/*
 * Lays out the recycle tab and the row for one item in its list. Five slots, the price line and
 * the buttons are centred on the left half, while the right half holds the back of the list.
 * Backs, frames and lights of a slot are separate elements that meet through `slotPlace`.
 */
#include "ui/home/equipment_shapes.h"

namespace keel::ui {
namespace {

// The list's back is 420 wide around 782, so it begins at 572, and 286 is the middle of what is
// left.
constexpr double kLeftHalf = 286;

// Slots 1 to 5 stand at x 86, 186, 286, 386 and 486.
Vec2 slotPlace(int n) { return {kLeftHalf + 100 * (n - 3), 400}; }

// Each further slot adds one more `_0` to the name of its light: slot 1 has `Image_e5_bg_light`,
// slot 3 `Image_e5_bg_light_0_0`. The names must stay distinct.
Element chosenSlot(int n) {
  std::string quality = "Image_e5_bg_light";
  for (int earlier = 1; earlier < n; ++earlier) quality += "_0";
  return iconFrame(numbered("Image_Equip", n)).at(slotPlace(n)).children({
      plusMark("Image_add").at(44, 44),
      iconLight(quality).at(44, 44),
  });
}

// The recycle tab: up to five items from the list on the right are broken down. It covers the whole equipment page.
const Layout recycleTab("ui/home/PlayerSysEquipDecompose1", [] {
  // The backings are added before the slots so that they lie behind the frames. Their order
  // doesn't move them.
  constexpr int kBackings[] = {1, 5, 4, 3, 2};
  return node({
      plate("panel", "", 999, 526).anchor(0, 0).at(4, 4).touch().children({
          image("Image_426").size(814, 526).anchor(0, 0),
          plate("Image_bg", "common_frame_2.png", 1005, 532).at(499.5, 263),
          titleBar("Image_title_bg", 740).scale(0.7, 1).at(kLeftHalf, 492),
          plate("Image_25", "common_list_bg_1.png", 420, 510).at(782, 263),
          each(kBackings, [](int n) { return iconBack(numbered("Image_Equip", n, "_bg")).at(slotPlace(n)); }),
          plate("Image_93", "common_remain_bg.png", 478, 44).at(kLeftHalf, 310),
          text("Text_1", "장비 분해").fontSize(24).colour(214, 140, 72).at(kLeftHalf, 492),
          each(1, 5, chosenSlot),
          creamLabel("Text_2", "분해 시 확률로 장비합성 조각 획득", 24).at(kLeftHalf, 310),
          container("Node_Pos").at(kLeftHalf, 220),
          fixedTextButton("Button_1", "자동 선택").at(kLeftHalf - 170, 56),
          button("Button_Shop", "common_shop.png").allStates().size(114, 120).at(kLeftHalf, 87).children({
              image("Image_79", "artText_shop.png").size(60, 30).at(57, 20),
          }),
          fixedTextButton("Button_2", "분해").at(kLeftHalf + 170, 56),
          plate("Image_list_bg", "", 408, 500).opacity(11).at(782, 263),
      }),
  });
});

// An item that can be broken down. A fresh row looks chosen until the game hides its mark.
const Layout candidateRow("ui/home/PlayerSysEquipDecomposeNode", [] {
  // `Image_Gou` has the row's full size and comes before the texts and the icon, so it tints the
  // back without hiding them.
  return node({
      equipmentRowBack(),
      plate("Image_Gou", "common_xuanzhongtai.png", 408, 110).anchor(0, 0),
      label("Text_Name", "", 24).anchorLeft().at(121, 86),
      container("Icon").at(60, 55),
      equipmentRowLine("Text_Info", "").at(121, 54),
      equipmentRowLine("Text_Attr1", "").at(121, 22),
      equipmentRowLine("Text_Attr2", "").at(261, 22),
  });
});

}  // namespace
}  // namespace keel::ui
