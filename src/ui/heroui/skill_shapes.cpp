/*
 * Builds small named pieces from pictures of fixed sizes and returns them without a position,
 * which leaves the placing to the caller.
 */
#include "ui/heroui/skill_shapes.h"

namespace keel::ui {

// The children's places count from the box's lower left corner, so 40, 40 is its middle, and the
// 88 wide frame stands out by 4 on each side.
Element captainSkillBox(int number, std::string_view frameName, std::string_view level) {
  return iconBack(numbered("skill_box_", number)).anchor(0, 0).children({
      image("skill_box_bg", "common_quality_3.png").size(80, 80).at(40, 40),
      pictureHolder("child").at(40, 40),
      image(frameName, "common2_icon3.png").size(88, 88).at(40, 40),
      label("num_txt", level, 18).box(33, 21).centred().at(16, 68),
  });
}

Element skillLevelBadge(std::string_view name) { return image(name, "heroui_lv_bg.png").size(37, 38); }

Element specialSkillFrame(std::string_view name) { return image(name, "heroui_box_zhuanshujineng.png").size(88, 88); }

Element oneTapButton(std::string_view name, double width, std::string_view labelName, std::string_view labelFrame) {
  return button(name, "heroui_btn_2.png").size(width, 66).children({
      image(labelName, labelFrame).size(130, 32).at(width / 2, 33),
  });
}

}  // namespace keel::ui
