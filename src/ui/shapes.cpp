#include "ui/shapes.h"

namespace keel::ui {

Element plate(std::string_view name, std::string_view frame, double width, double height) {
  return image(name, frame).nineSlice().size(width, height);
}

Element popupPanel(std::string_view frame, double width, double height) {
  return plate("panel", frame, width, height).at(kScreenCentre).touch();
}

Element titleGlow(std::string_view name) { return image(name, "common_dibanlight.png").size(578, 156); }

Element wingedRewardTitle(Vec2 place, Size size) {
  const auto wing = [](std::string_view name, std::string_view ornament) {
    return image(name, "common2_wing.png").size(150, 50).children({image(ornament, "common2_wingicon.png").size(24, 24).at(136, 25)});
  };
  const Vec2 reach{size.width / 2 + 85, 0};
  return group({
      wing("Image_2", "Image_3").at(place - reach),
      image("Image_1", "artText_wing.png").size(size.width, size.height).at(place),
      wing("Image_4", "Image_5").mirrored().at(place + reach),
      plate("Image_7", "common_line_2.png", 490, 2).at(place.x, place.y - 36),
  });
}

Element backdropSlot() { return image("Image_bg").size(46, 46).at(kScreenCentre).touch(); }

Element topBar() { return nested("node_top", "ui/common/NodeTop").at(667, 750); }

Element label(std::string_view name, std::string_view words, int fontSize) {
  return text(name, words).fontSize(fontSize).shadow();
}

Element closeButton(std::string_view name) {
  return button(name, "common_guanbiup.png").pressed("common_guanbidown.png").size(80, 50);
}

Element returnButton(std::string_view name) {
  return button(name, "common_return.png").pressed("common_return_down.png").size(100, 52);
}

Element textButton(std::string_view name, std::string_view title, std::string_view face) {
  return button(name, face).title(title).titleColour(kBrown).titleShadow(kLightShadow).size(155, 58);
}

Element actionButton(std::string_view name, std::string_view title) {
  return textButton(name, title).disabled("common_btn_gray.png");
}

Element raisedTab(std::string_view name) {
  constexpr std::string_view kLit = "common2_kongjian_01.png";
  return button(name, "common2_kongjian_02.png").pressed(kLit).disabled(kLit).size(138, 57);
}

Element helpButton(std::string_view name) { return button(name, "common_xitongshuoming.png").size(45, 51); }

Element touchArea(double width, double height) { return panel("TouchArea").size(width, height).anchorCentre().touch(); }

Element redDot(std::string_view name) { return image(name, "common_red.png").size(24, 25).hidden(); }

Element goldIcon(std::string_view name) { return image(name, "common2_gold.png").size(27, 29); }

Element coinIcon(std::string_view name) { return image(name, "common_coin.png").size(27, 29); }

Element foodIcon(std::string_view name) { return image(name, "common2_food.png").size(27, 29); }

Element downArrow(std::string_view name) { return image(name, "common_xiangxia.png").size(62, 32); }

Element upArrow(std::string_view name) { return downArrow(name).flipped(); }

Element ChatStrip::back(double width) const { return plate(backName, "common2_liaotianchuankou.png", width, 98); }

Element ChatStrip::chatButton() const {
  return button("Button_LiaoTian", "common_liaotian.png").pressed("common_liaotian.png").size(89, 89).children({
      when(!dotName.empty(), redDot(dotName).at(14, 75)),
      when(!captionName.empty(), image(captionName, "artText2_liaotian.png").size(56, 26).at(44.5, 18)),
  });
}

Element ChatStrip::bareButton(double width, double height) const {
  return button("Button_LiaoTian").size(width, height).children({
      when(!dotName.empty(), redDot(dotName).at(0.1 * width, 0.9 * height)),
  });
}

Element itemSlot(std::string_view name) { return nested(name, "ui/common/Icon"); }

Element itemSlots(std::string_view prefix, int count, Vec2 first, double pitch) {
  return each(1, count, [&](int n) { return itemSlot(numbered(prefix, n)).at(first.x + pitch * (n - 1), first.y); });
}

}  // namespace keel::ui
