/*
 * Builds the paid privilege card as one Layout, a path paired with a lambda that returns the
 * element tree, and assembles its price from digit pictures instead of text.
 */
#include "ui/activity/event_shapes.h"

namespace keel::ui {
namespace {

// The card's price, 11400, one picture a digit. Each is named after its digit.
Element priceDigits() {
  constexpr std::string_view kNames[] = {"1", "1_0", "4", "0", "0_0"};
  // The upper bound counts in, so n runs from 0 to 4 over the five names.
  return each(0, 4, [&](int n) {
    // The picture follows the first character of the name, so "1_0" shows a 1, at x 28 + 18 = 46.
    return image(kNames[n], numbered("artText_uiNum29", kNames[n].front() - '0', ".png")).size(18, 28).at(28 + 18 * n, 33);
  });
}

// The paid card that grants privileges.
const Layout privilegeCard("ui/activity/PrivilegeCard", [] {
  constexpr double kColumn = 720;
  return screen({
      image("panel").size(1142, 490).touch().at(kScreenCentre).children({
          image("Image_41", "artText2_rongyaotequannew.png").size(360, 70).at(571, 450),
          pictureHolder("body").at(220, 245),
          plate("Image_2", "common_new_diban_02.png", 610, 300).at(kColumn, 250),
          image("Image_Content").size(563, 259).anchor(0, 0).at(kColumn - 281.5, 120.5),
          offerButton("Button_Buy").size(220, 66).at(kColumn, 52).children({
              priceDigits(),
              image("yuan", "artText2_yuan.png").size(28, 28).at(124, 33),
              image("img", "artText_hefuBuy.png").size(60, 32).at(174, 33),
          }),
          latchingCloseButton().at(1070, 450),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
