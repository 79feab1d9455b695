#include "ui/shapes.h"

namespace keel::ui {
namespace {

Element cardLine(const Element& icon, std::string_view value, double y) {
  return iconAndAmount(icon, label(value, "").colour(kIvory), {30, y}, 26);
}

Element lineIcon(std::string_view name, std::string_view frame) { return image(name, frame).size(35, 37); }

// What a port is and who holds it, beside the world map's port menu.
const Layout card("ui/faction/CityInfoUI", [] {
  return node({
      plate("panel", "worldMapUI_info_bg.png", 166, 199).touch().children({
          cardLine(pictureHolder("cityType"), "cityName", 167),
          cardLine(lineIcon("Image_1", "worldMapUI_guishu.png"), "faction", 122),
          cardLine(lineIcon("Image_1_0", "worldMapUI_chengfang.png"), "groupNum", 77),
          cardLine(lineIcon("Image_1_0_0", "worldMapUI_lv.png"), "groupLv", 32),
      }),
  });
});

// A port as a framed picture over its name.
const Layout cell("ui/faction/CityWarNode", [] {
  return node({
      image("Image_9", "common_btn_port.png").size(180, 205).at(100, 85),
      image("city", "worldMap_33.png").size(170, 110).anchor(0.5, 0).at(100, 55),
      creamLabel("name", "낙양", 22).align(HAlign::Centre).at(100, 20),
  });
});

}  // namespace
}  // namespace keel::ui
