/*
 * Builds the captain screens' common pieces by fixing picture, size and anchor, while the caller
 * supplies the name and sets the place.
 */
#include "ui/heroui/captain_shapes.h"

namespace keel::ui {

Element growthTrough(std::string_view name, double width) { return plate(name, "heroui_bg_jingdutiao_zhanli.png", width, 18); }

Element growthBar(std::string_view name, double width) {
  return progressBar(name, "heroui_bar_lan.png").nineSlice().size(width, 14);
}

Element growthButton(std::string_view name, std::string_view labelName, std::string_view labelFrame) {
  return artButton(name, "heroui_btn_2.png", image(labelName, labelFrame).size(100, 32)).pressed("heroui_btn_2.png");
}

// `word` becomes part of the picture's file name: "fang" gives `artText2_czxl_shuxing_fang.png`. A
// word without such a picture cannot be shown.
Element attributeMark(std::string_view name, std::string_view word) {
  return image(name, "artText2_czxl_shuxing_" + std::string(word) + ".png").size(35, 35);
}

Element captainStar(std::string_view name) { return image(name, "heroui_icon_czxl.png").size(23, 22); }

Element fragmentMark(std::string_view name) { return image(name, "heroui_sp_s.png").size(28, 28); }

Element sourceHeading(std::string_view name) { return image(name, "artText2_huoqufangshi.png").size(110, 26).anchorLeft(); }

}  // namespace keel::ui
