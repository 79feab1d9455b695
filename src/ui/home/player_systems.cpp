#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The frame of the systems that raise the whole fleet. The game adds a tab for each, and the current one's page.
const Layout frame("ui/home/PlayerSys", [] {
  return screen({
      backdropSlot(),
      railBacking("Image_172").anchor(0, 0).children({
          tabRail("Image_91").at(74, 375),
          plate("Image_Bg", "", 350, 750).anchor(0, 0).touch(),
      }),
      popupPanel("", 1027, 630).nineSlice(15, 15, 16, 16).at(767, 375).children({
          container("Node_Pos").at(-52.34, 3.81),
          image("Image_438").size(1000, 580).at(513.5, 315),
      }),
      topBar(),
  });
});

// One system's tab. The game gives it that system's icon and label.
const Layout systemTab("ui/home/PlayerSysButton", [] {
  return node({
      button("Button_1", "common_kongtu.png").allStates().nineSlice(15, 11, 40, 48).size(200, 80).anchor(0, 0).children({
          image("Image_1", "heroui_tab_cw_all01.png").size(48, 48).at(37, 40),
          image("Image_3", "artText_baowu_01.png").size(58, 33).at(102, 40),
      }),
      litRailTab("selected").anchor(0, 0).at(37, 0).hidden().children({
          image("Image_2", "heroui_tab_cw_all02.png").size(73, 73).at(0, 40),
          image("Image_4", "artText_baowu_02.png").size(58, 33).at(80, 40),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
