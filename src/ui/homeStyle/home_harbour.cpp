#include "ui/shapes.h"

namespace keel::ui {
namespace {

// What can be tapped in the harbour picture.
struct Site {
  Vec2 centre;
  Size size;
  Size hitArea;
  const char* highlight;
  Vec2 hitShift{};    ///< From the centre.
  Vec2 plateShift{};  ///< Likewise.
};

struct Building {
  int id;  ///< A key of Config_Build.
  Site site;
  double nameX = 54;  ///< The middle of its name on the plate.
};

constexpr Building kBuildings[] = {
    {1, {{248, 360}, {375, 169}, {355, 139}, "home_new_building02.png"}},
    {2, {{811, 103}, {314, 142}, {291, 113}, "home_new_building05.png"}},
    {3, {{467, 107}, {424, 148}, {396, 103}, "home_new_building07.png", {0, -13}}},
    {8, {{1015, 314}, {296, 124}, {257, 99}, "home_new_building01.png", {9, 0}}},
    {9, {{736, 225}, {343, 147}, {306, 117}, "home_new_building04.png"}},
    {10, {{309, 218}, {410, 163}, {382, 111}, "home_new_building03.png", {0, 12}, {41, 0}}},
    {11, {{1014, 212}, {266, 118}, {266, 100}, "home_new_building08.png", {}, {27, 0}}, 64.6},
};

constexpr Site kGoddess{{1278, 288}, {169, 218}, {161, 219}, "home_new_building06.png", {}, {0, -54.5}};

// The harbour picture shows the building itself; the button draws only the highlight, while pressed or disabled.
Element siteButton(std::string_view name, const Site& site, const Elements& onPlate) {
  const Vec2 middle{site.size.width / 2, site.size.height / 2};
  const Element face = twoFacedButton(name, "common_kongtu.png", site.highlight);
  return face.nineSlice(0, 0, 70, 70).size(site.size.width, site.size.height).at(site.centre).children({
      image("Image_1", "home_namebg.png").size(180, 50).at(middle + site.plateShift).children(onPlate),
      touchArea(site.hitArea.width, site.hitArea.height).at(middle + site.hitShift),
  });
}

Element nameArt(std::string_view frame, double x) { return image("Image_2", frame).size(84, 26).at(x, 25); }

Element buildingButton(const Building& building) {
  const Elements onPlate{
      nameArt(numbered("artText_build", building.id, ".png"), building.nameX),
      levelMark("Image_3").at(building.nameX + 64, 25),
  };
  return siteButton(numbered("Button_Building_", building.id), building.site, onPlate).touch(false);
}

Element goddessButton() {
  const Elements onPlate{nameArt("artText_nvshen01.png", 90), levelMark("Image_3").at(154, 25).hidden()};
  return siteButton("Button_nvshen", kGoddess, onPlate);
}

// The production buildings have no place in the picture; their buttons wait above it.
Element spareButton(int id, std::string_view title, Size hitArea) {
  return button(numbered("Button_Building_", id), "common_btn_1.png").title(title).size(155, 58).touch(false).hidden().children({
      touchArea(hitArea.width, hitArea.height).at(77.5, 29),
  });
}

Element harbour() {
  return image("Image_21").size(1484, 742).children({
      each(kBuildings, buildingButton),
      goddessButton(),
      spareButton(4, "어장", {239, 89}).at(200, 805),
      spareButton(5, "염전", {183, 174}).at(-205, 863),
      spareButton(6, "은행", {183, 174}).at(500, 863),
      spareButton(7, "목장", {183, 174}).at(800, 863),
      sprite("homeStylebg02_a_1", "alphaImg/homeStylebg02_a.jpg").size(1484, 742).at(742, 371).hidden(),
  });
}

// The player's home port. The game loads the sky and the harbour, and hangs the waves and boats on the anchors.
const Layout homeHarbour("homeStyle/HomeStyle1", [] {
  return screen({
      container("Node").at(0, 375).children({
          container("Node_Bg").at(667, 0).children({pictureHolder("Image_sky").at(0, 2.4)}),
      }),
      container("sea_1").at(295, -10),
      container("sea_3").at(1475, -50),
      screenHolder("bg").at(kScreenCentre).touch().children({
          container("Fan").at(581, 80),
          harbour().at(710, 455),
      }),
      container("sea_2").at(581, -80),
      container("horse1").at(948.5, 238),
  });
});

}  // namespace
}  // namespace keel::ui
