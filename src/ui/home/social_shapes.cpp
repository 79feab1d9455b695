#include "ui/home/social_shapes.h"

namespace keel::ui {

Element playerHead(std::string_view name, std::string_view sample) { return image(name, sample).size(80, 80); }

Element playerHeadFrame(std::string_view name) { return image(name, "common_qm1.png").size(88, 88); }

Element playerHeadFlag() { return image("flag", "common_qizhi.png").size(76, 95).scale(0.4); }

Element shortButton(std::string_view name, std::string_view title, std::string_view face) {
  return textButton(name, title, face).allStates().size(103, 48);
}

Element shortActionButton(std::string_view name, std::string_view title) {
  return shortButton(name, title).disabled("common_btn_x_gray.png");
}

Element socialCloseButton() { return closeButton().disabled("common_guanbidown.png"); }

Element headingOrnaments(std::string_view leftName, std::string_view rightName, Vec2 middle, double reach) {
  const Element left = image(leftName, "common2_notice_2.png").size(93, 15).at(middle.x - reach, middle.y);
  return group({left, left.named(rightName).mirrored().at(middle.x + reach, middle.y)});
}

Element mailTouchArea(Vec2 centre) { return image("ImgTouch").size(1334, 750).opacity(0).at(centre); }

Element mailCentreMark(Vec2 centre) { return image("centerFlag").size(46, 46).at(centre).hidden(); }

Element mailContentArea(std::string_view name, double width, double height) {
  return image(name).size(width, height).opacity(0).anchor(0, 0);
}

}  // namespace keel::ui
