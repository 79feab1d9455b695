#include "ui/shapes.h"

namespace keel::ui {
namespace {

// A skill's picture in a frame, with its level and name.
Element skillSlot(std::string_view frame) {
  return node({
      pictureHolder("icon"),
      image("Image_192", frame).size(88, 88),
      image("Image_102", "common2_lv_bg.png").size(37, 38).at(0, -26),
      label("lv", "10").at(0, -26),
      label("Text_1", "원거리 포격", 18).centred().at(0, -55),
  });
}

const Layout skill("ui/common/SkillNode1", [] { return skillSlot("common2_icon1.png"); });
const Layout exclusiveSkill("ui/common/SkillNode2", [] { return skillSlot("heroui_box_zhuanshujineng.png"); });

// An item that is at work, and the time that it has left.
const Layout timedItem("ui/common/SpelNode", [] {
  return node({
      plate("Image_12", "common_xinxikuang.png", 130, 45).at(65, 22.5).hidden(),
      itemSlot("icon").scale(0.58).at(25, 22.5),
      text("restTime").colour(kGreen).anchorLeft().at(56, 22.5),
  });
});

// A bonus and its size.
const Layout bonusBadge("ui/common/WushuangBuff", [] {
  return node({
      image("Image_Icon", "icons_-4.png").size(80, 80),
      image("Image_Quality", "common2_icon5.png").size(91, 91),
      text("Text_Value", "+5%").shadow(kSideShadow).anchorRight().at(33.95, -24.94),
  });
});

}  // namespace
}  // namespace keel::ui
