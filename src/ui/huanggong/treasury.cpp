/*
 * Builds the shop's popup on one grid. shelfCorner() gives the place of a shelf, and the backs,
 * ledges, uprights and containers for the goods are all offsets from it, so they move together.
 * The bar above the shelves and the ornaments have fixed places of their own.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

constexpr double kFootY = 40;

// The lower-left corner of shelf 1 to 8: two rows of four, the upper one first.
Vec2 shelfCorner(int shelf) { return {322.0 + 209 * ((shelf - 1) % 4), shelf <= 4 ? 296.0 : 70.0}; }

// The numbering runs on through the parts: 1 to 8 are backs, 9 to 16 ledges, 17 to 20 uprights.
// Image_1 to Image_4 occur again in cornerOrnaments().
Element shelves() {
  // Anchored at the lower left, so a shelf's corner serves directly as its place.
  const auto piece = [](int number, std::string_view frame, double width, double height) {
    return image(numbered("Image_", number), frame).size(width, height).anchor(0, 0);
  };
  // Uprights close the ends of both rows. The left ones stand back by their own width of 3, the
  // right ones start where a back of 210 ends: shelf 4 begins at 949, so its upright is at 1159.
  const auto upright = [&](int number, Vec2 foot) { return piece(number, "huanggong_baoku3.png", 3, 228).at(foot); };
  return container("nodeBg").children({
      each(1, 8, [&](int n) { return piece(n, "huanggong_baoku1.png", 210, 228).at(shelfCorner(n)); }),
      each(1, 8, [&](int n) { return piece(8 + n, "huanggong_baoku8.png", 200, 33).at(shelfCorner(n) + Vec2{5, 2}); }),
      upright(17, shelfCorner(1) - Vec2{3, 0}),
      upright(18, shelfCorner(4) + Vec2{210, 0}),
      upright(19, shelfCorner(5) - Vec2{3, 0}),
      upright(20, shelfCorner(8) + Vec2{210, 0}),
  });
}

Element cornerOrnaments() {
  return group({
      image("Image_1", "huanggong_baoku6.png").size(220, 70).anchor(0, 0).at(4, 4),
      image("Image_2", "huanggong_baoku7.png").size(100, 70).scale(0.9).anchor(0, 0).at(190, 4),
      image("Image_3", "huanggong_baoku5.png").size(70, 56).anchor(1, 0).at(1186, 4),
      image("Image_4", "huanggong_baoku2.png").size(40, 32).anchor(1, 0).at(1130, 4),
  });
}

// Keeps the icon and amount pairs on the foot line in one style.
Element amount(const Element& icon, std::string_view name, double x) {
  return iconAndAmount(icon, valueLabel(name, "0", 22), {x, kFootY}, 20);
}

// The court's shop: eight goods for its own currency, and a new choice for gold.
const Layout treasury("ui/huanggong/HuangJiaBaoKu", [] {
  // The goods' containers follow shelves(), so their content lies in front. Number 6 stands at
  // (557, 75), which is shelf 6's corner (531, 70) plus (26, 5).
  return screen({
      popupPanel("common2_first.png", 1190, 580).children({
          plate("bg", "", 1172, 540).at(595, 290),
          image("title", "artText_huangjiabaoku1.png").size(140, 34).at(595, 558),
          pictureHolder("renwu").anchor(0, 0).at(-15, 20),
          shelves(),
          plate("Image_5", "huanggong_baoku4.png", 874, 12).at(740.5, 528),
          cornerOrnaments(),
          each(1, 8, [](int n) { return container(numbered("node", n)).at(shelfCorner(n) + Vec2{26, 5}); }),
          amount(image("t11", "common2_seyin.png").size(29, 29), "t12", 350),
          amount(goldIcon("t31"), "t32", 560),
          smallButton("t20", "초기화", "common_btn_2_x.png").allStates().at(900, kFootY),
          amount(goldIcon("t21"), "t22", 980),
          latchingCloseButton().size(68, 42).at(1140, 557),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
