/*
 * Builds the popup for healing fallen captains, with an open area for them above a single line
 * that holds the cost and the buttons.
 */
#include "ui/palace/guild_shapes.h"

namespace keel::ui {
namespace {

// Shared by the cost and the buttons; the area above starts at 118, well clear of this line.
constexpr double kCostY = 62;

// The words are a child with a name of their own, centred on the 155×58 face, so they can be
// changed apart from the button.
Element healButton(std::string_view name, std::string_view face, std::string_view wordsName, std::string_view words) {
  return button(name, face).allStates().size(155, 58).children({
      buttonWords(wordsName, words).at(77.5, 29),
  });
}

// Heals the captains who fell in the great sea battle. The game lays them out in `bg`.
const Layout revive("ui/palace/HeroRevive", [] {
  constexpr GuildPopup popup{790, 532};
  // The unseen area spans 15 to 775, which leaves 15 on either side of the 790.
  return screen({
      popup.body().children({
          plate("kuang", "common_bg_7.png", 796, 532).at(395, 266).hidden(),
          popup.glow("Image_494").nineSlice(),
          popup.title("선장 부활", "Text_3"),
          closeButton().nineSlice().at(738, 500),
          unseenArea("bg", 760, 350).nineSlice().at(15, 118),
          tanLabel("Text_31", "소모", 22).anchorLeft().at(28, kCostY),
          itemSlot("icon").at(128, kCostY),
          valueLabel("num", "9999/9999", 22).at(184, kCostY),
          pictureButton("add", "common_btn_add.png").size(46, 46).at(326, kCostY),
          healButton("selectAll", "common_btn_2.png", "Text_4", "회부 치유").at(510, kCostY),
          healButton("submit", "common_btn_1.png", "Text_5", "치유").at(685, kCostY),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
