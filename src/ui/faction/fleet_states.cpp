#include "ui/shapes.h"

namespace keel::ui {
namespace {

Element fleetColumn(std::string_view name, double left, double width) {
  return plate(name, "", width, 500).anchor(0, 0).at(offPanelCentre(left, -255)).children({
      upArrow("upArrow").at(width / 2, 486).hidden(),
      downArrow("downArrow").at(width / 2, 14).hidden(),
  });
}

Element wideHeading(std::string_view name) { return image(name, "faction_bg_chuanduixingxi.png").size(392, 44); }

// The hub's page that sorts fleets into those that attack, defend and wait.
const Layout fleets("ui/faction/GroupInfoUI", [] {
  return node({
      blankPanel().children({
          fleetColumn("ref1", -594, 440),
          fleetColumn("ref2", -140, 440),
          fleetColumn("ref3", 314, 210),
      }),
      wideHeading("img_atkbg").at(-374, 270),
      image("Image_13", "artText_jingong.png").size(70, 32).at(-374, 270),
      headingGlow("Image_36_0").at(-374, 266),
      wideHeading("img_atkbg2").at(80, 270),
      image("Image_14", "artText3_fangshou2.png").size(70, 32).at(80, 270),
      headingGlow("Image_36").at(80, 266),
      image("img_atkbg3", "faction_wait_title.png").size(184, 36).at(419, 270),
      image("Image_12", "atrText3_dengdai.png").size(70, 32).at(419, 270),
  });
});

// One fleet on that page: its leader's portrait under the icons of its ship and its port.
const Layout fleetCell("ui/faction/GroupInfoUINode", [] {
  return node({
      plate("bg", "instanceMapUI_box_bg.png", 88, 88).at(45, 67),
      image("head").size(80, 80).at(45, 67),
      image("qualityBg", "common_qm5.png").size(88, 88).at(45, 67),
      creamLabel("Name", "인명").align(HAlign::Centre).anchor(0.5, 1).at(45, 22),
      pictureHolder("img_chuan").at(28, 129),
      pictureHolder("img_city").at(110, 129),
  });
});

}  // namespace
}  // namespace keel::ui
