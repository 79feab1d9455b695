#include "ui/activity/event_shapes.h"

namespace keel::ui {
namespace {

Element around(const Element& left, const Element& right, Vec2 middle, double reach) {
  return group({left.at(middle.x - reach, middle.y), right.at(middle.x + reach, middle.y)});
}

}  // namespace

Element vacantPicture(std::string_view name) { return image(name).size(46, 46); }

Element flourishPair(std::string_view left, std::string_view right, Vec2 middle, double reach) {
  const Element flourish = image(left, "common2_notice_2.png").size(93, 15);
  return around(flourish, flourish.named(right).mirrored(), middle, reach);
}

Element gemPair(std::string_view left, std::string_view right, Vec2 middle, double reach) {
  const Element gem = image(left, "common2_titleIcon.png").size(18, 16);
  return around(gem.mirrored(), gem.named(right), middle, reach);
}

Element lightSpotPair(const std::string& name, Vec2 middle, double reach) {
  const Element spot = image(name, "common2_guangdian.png").size(211, 53);
  return around(spot, spot.named(name + "_Copy"), middle, reach);
}

Element eventTitle(std::string_view name, std::string_view words, Vec2 middle) {
  return group({
      text(name, words).fontSize(24).colour(kBrown).at(middle),
      flourishPair("Image_80", "Image_80_0", middle, 115),
  });
}

Element eventButton(std::string_view name, std::string_view title, std::string_view face) {
  return textButton(name, title, face).pressed(face).disabled("common_btn_gray.png");
}

Element rewardClaimButton(std::string_view name, std::string_view face) { return eventButton(name, "수령", face); }

Element offerButton(std::string_view name, std::string_view face) { return button(name, face).pressed(face).size(180, 66); }

Element eventCloseButton() { return closeButton().disabled("common_guanbidown.png"); }

Element rewardAnchorRow(Vec2 first, double pitch) {
  return each(1, 4, [&](int n) { return container(numbered("node", n)).at(first.x + pitch * (n - 1), first.y); });
}

Element eventRowArea(std::string_view name, double width, double height) {
  return plate(name, "", width, height).opacity(0).anchor(0, 0);
}

Element priceStrike(std::string_view name, double widthScale, Colour tint) {
  return image(name, "common_hunpojindu1.png").size(202, 22).scale(widthScale, 0.05).colour(tint);
}

}  // namespace keel::ui
