#include "ui/shapes.h"

namespace keel::ui {
namespace {

Element key(std::string_view name, std::string_view title) {
  return button(name, "common_btn_1_x.png").title(title).titleSize(30).size(103, 48);
}

Element turn(std::string_view name, std::string_view title) {
  return button(name, "common__zuojiantou1.png").title(title).titleSize(20).titleColour(kRed).size(70, 70);
}

// Developers move and turn the positions of a formation with these buttons, which lie over whatever is on screen.
const Layout editor("ui/battle/EditArmyUI", [] {
  return screen({
      key("Button_Up", "↑").tag(1018).at(200, 270),
      key("Button_Down", "↓").tag(1019).at(200, 150),
      key("Button_Left", "←").tag(1020).at(50, 210),
      key("Button_Right", "→").tag(1021).at(350, 210),
      turn("Button_Turn1", "시계방향").tag(1022).at(150, 210),
      turn("Button_Turn2", "시계 반대 방향").tag(1023).at(250, 210),
      key("Button_Output", "수출").tag(1024).at(200, 73),
  });
});

}  // namespace
}  // namespace keel::ui
