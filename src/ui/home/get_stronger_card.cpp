#include "ui/shapes.h"

namespace keel::ui {
namespace {

// One way to get stronger, offered after a defeat, with how far the player has come on it.
const Layout card("ui/home/AbilityUpNode", [] {
  return node({
      text("PercentString", "80%").fontSize(18).colour(231, 224, 206).at(0, -111),
      textButton("Button_1", "", "battle_pin.png").nineSlice(0, 0, 138, 187).size(138, 187).children({
          image("text", "artText_fail_xunlian.png").nineSlice(19, 0, 20, 32).size(53, 33).scale(0.8).at(66, 35),
          progressBar("Percent", "battle_loading.png").size(122, 52).at(69, 92),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
