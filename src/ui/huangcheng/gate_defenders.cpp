/*
 * Lays out the popup that shows who defends a gate, and the card for one defender.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The defenders of one gate, two cards abreast.
const Layout defenders("ui/huangcheng/Stances", [] {
  // The scroll view hangs from its upper-left corner and its content is 495 high in a window of
  // 436, so 59 can be scrolled from the start. The nested info panel comes after the scroll view
  // to lie over it once shown.
  return screen({
      dialogPanel(714, 526).touch(false).children({
          plate("Image_197", "huangcheng_guankan.png", 690, 51).at(357, 490).children({
              label("Text_Name", "name", 24).at(345, 25.5),
          }),
          plate("Image_198", "common_bg_7.png", 690, 448).at(357, 238),
          scroll("ScrollView_1").size(684, 436).inner(684, 495).bounce().anchor(0, 1).at(15, 456),
          nested("infoNode", "ui/worldWar/ArenaEnemyInfoUI").at(17, 20).hidden(),
          closeButton().size(68, 53).at(668, 490),
      }),
  });
});

// One defender, who can be challenged.
const Layout defenderCard("ui/huangcheng/StanceNode", [] {
  // The plate reaches from the origin up to 229, so a card is placed by its lower-left corner. At
  // 340 wide, two fit in the 684 of the scroll view. The word and the empty container for the
  // power share a scale of 0.8 and must be resized together.
  return node({
      plate("Image_552", "common_sj_list.png", 340, 229).anchor(0, 1).at(0.5, 229),
      image("Image_Bg", "huangcheng_headbg.png").size(134, 136).at(81, 148),
      pictureHolder("Image_Head").scale(0.9).anchor(0, 0).at(45, 112),
      parchmentText("Text_Name", "이름이름이름", 24).at(242, 180),
      shortLine("Image_2").scale(0.66, 1).at(242, 152),
      image("Image_3", "artText_cw_zhanli.png").size(76, 34).scale(0.8).at(190, 122),
      container("zhanli").scale(0.8).at(226, 122),
      fixedTextButton("Button_Submit", "도전").at(170, 42),
  });
});

}  // namespace
}  // namespace keel::ui
