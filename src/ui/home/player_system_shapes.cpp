/*
 * Chains settings onto basic shapes to make small shared pieces. They come back without a place,
 * which the caller sets, except that `materialLine` sets out a whole row itself.
 */
#include "ui/home/player_system_shapes.h"

namespace keel::ui {

Element steadyButton(std::string_view name, std::string_view title, std::string_view face) {
  return textButton(name, title, face).allStates();
}

Element compactButton(std::string_view name, std::string_view title) {
  // The grey face is set after `steadyButton`, whose `allStates()` covers the disabled state too.
  return steadyButton(name, title, "common_btn_1_x.png").disabled("common_btn_x_gray.png").size(103, 48);
}

Element parchmentText(std::string_view name, std::string_view words, int fontSize) {
  return text(name, words).fontSize(fontSize).colour(kBrown).shadow(kLightShadow);
}

Element twoFacedButton(std::string_view name, std::string_view face, std::string_view litFace) {
  return button(name, face).pressed(litFace).disabled(litFace);
}

Element dividingLine(std::string_view name, double width) { return plate(name, "common_line_2.png", width, 2); }

Element gradeStar(std::string_view name) { return image(name, "common2_fubenxing1.png").size(26, 25); }

Element gradeStarSocket(std::string_view name) { return image(name, "common2_fubenxing11.png").size(26, 25); }

// With `x` at 310, the caption ends at 310, the slot is centred at 340 and the count begins at
// 370, so a longer count grows to the right.
Element materialLine(const Element& caption, std::string_view slot, const Element& count, double x, double y) {
  return group({
      caption.anchorRight().at(x, y),
      itemSlot(slot).scale(0.5).at(x + 30, y),
      count.anchorLeft().at(x + 60, y),
  });
}

}  // namespace keel::ui
