#include "ui/farm/building_shapes.h"

namespace keel::ui {
namespace {

// Chooses how the main ship looks, from pages of two rows.
const Layout choice("ui/farm/BoatHuanHua", [] {
  const Element confirmWords = image("Image_2", "artText3_confirm_huanhua.png").size(120, 32);
  return screen({
      dialogPanel(900, 480).nineSlice(50, 80, 500, 180).children({
          buildingCommand("Button_Confirm", confirmWords).allStates().at(450, 52),
          pageView("PageView_Portrait").size(800, 300).touch().at(50, 107),
          upArrow("upArrow").anchor(0.5, 1).at(450, 402).hidden(),
          downArrow("downArrow").anchor(0.5, 1).at(450, 112).hidden(),
          titleGlow("Image_112").nineSlice(100, 0, 378, 156).at(448.2, 393.3438),
          image("Image_1", "artText3_title_huanhua.png").size(130, 32).at(450.9, 450.3141),
          latchingCloseButton().at(824.3772, 445.5495),
      }),
  });
});

constexpr double kPlaces[] = {117.0927, 304.5493, 492.0058, 679.4623};

// A row with places for four appearances.
const Layout row("ui/farm/BoatHuanHuaList", [] {
  return node({
      image("Image_Bg").nineSlice(15, 15, 16, 16).size(800, 150).anchor(0, 0).children({
          each(1, 4, [](int n) { return container(numbered("head_", n)).at(kPlaces[n - 1], 80.5351); }),
      }),
  });
});

// One appearance. The game leaves the badge only on the one in use.
const Layout appearance("ui/farm/BoatHuanHuaItem", [] {
  return node({
      pictureHolder("Image_Bg").at(0, -6),
      container("Node_Boat").at(0, -20),
      touchArea(120, 120).named("Layer_Touch").at(0, 17),
      image("img_yihuanhua", "common_city_name_bg.png").size(150, 26).at(1.3326, -0.0309).children({
          image("img_Text", "artText3_yihuanhua.png").size(84, 24).at(75, 13),
      }),
      label("Text_name", "외형 이름").centred().at(-1, -59.6695),
  });
});

}  // namespace
}  // namespace keel::ui
