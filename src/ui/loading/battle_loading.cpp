/*
 * Builds the picture shown while a battle loads, as one full-screen layout and two small banner
 * layouts of their own. The screen places a left and a right goddess column by one shared helper,
 * with a progress bar underneath. Both banners also share a helper, so a side differs only in the
 * background, positions and ship handed in.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// A side's war goddess level. Its nine stars slant down towards the middle, which lies at `inwards`, 1 or -1.
Element goddessColumn(std::string_view name, const Element& ribbon, double inwards, Vec2 slant) {
  // Star 5 sits on the column's origin and the others step away from it. With `inwards` 1, star 1
  // is at (-64, 120) and star 9 at (64, -120); -1 swaps the sides.
  const auto stars = [inwards](std::string_view suffix, std::string_view frame) {
    return each(1, 9, [&](int n) {
      return image(numbered("s", n, suffix), frame).size(26, 25).at(16 * (n - 5) * inwards, -30 * (n - 5));
    });
  };
  // The container, both star sets and the label are hidden separately, so showing the container
  // alone brings up just the ribbon. Both sets use the same nine places.
  return container(name).hidden().children({
      ribbon.size(286, 438).at(0, 15),
      stars("_Copy", "loading_battle08.png").hidden(),
      stars("", "common2_fubenxing1.png").hidden(),
      label("Text_1", "9", 24).skew(slant.x, slant.y).at(-34 * inwards, -16).hidden(),
  });
}

// It stands while a battle loads. The game adds the two sides' banners.
const Layout battleLoading("ui/loading/BattleLoading", [] {
  return screen({
      screenHolder("Image_1").at(kScreenCentre).touch(),
      screenHolder("panel").at(kScreenCentre).touch().children({
          image("Node_nvshen").nineSlice(0, 0, 46, 46).size(660, 750).at(kScreenCentre).children({
              image("Image_4", "loading_battle06.png").nineSlice(0, 0, 330, 375).size(660, 750).at(330, 375),
              image("Image_13", "loading_battle01.png").size(231, 750).at(92, 375),
              image("Image_14", "loading_battle02.png").size(233, 750).at(569, 375),
              goddessColumn("node1", image("Image_2", "loading_battle07.png").mirrored(), 1, {-27, -26}).at(168.1, 204.9),
              goddessColumn("node2", image("Image_3", "loading_battle07.png"), -1, {27, 27}).at(493.6, 193.8),
          }),
          container("Node_Effect").at(666.3, 374.7),
          container("vs").at(kScreenCentre),
          image("Image_1", "loading_bar_bg.png").nineSlice(23, 5, 24, 8).size(253, 18).scale(1, 0.7).at(666.3, 23.2),
          progressBar("LoadingBar_1", "loading_jindutiao.png").nineSlice().size(245, 10).scale(1, 0.7).at(666.3, 23.2),
          label("Text_1", "Text Label", 18).at(662.3, 43.6),
      }),
  });
});

// The origin is the middle of the background. The panel starts at (-210, -74) to cover the same
// area, and the portrait is counted from the panel's corner, so clipping cuts off what hangs below
// it. The ship's position is its lower right corner.
Element banner(std::string_view back, Vec2 portrait, const Element& ship, Vec2 namePlate) {
  return node({
      image("bg", back).size(421, 150),
      panel("Panel").clipping().touch().size(421, 150).at(-210, -74).children({pictureHolder("head").at(portrait)}),
      ship.size(46, 46).anchor(1, 0),
      image("namebg", "common_city_name_bg.png").size(150, 26).at(namePlate).children({
          label("name", "6자 이내의 이름", 18).at(75, 13),
      }),
  });
}

// The attacker's portrait, ship and name.
const Layout attacker("ui/loading/BattleAttackNode", [] {
  return banner("loading_battle03.png", {140, -65}, image("boat").at(226, -40), {157, -44});
});

// The defender's, whose ship faces the other way.
const Layout defender("ui/loading/BattleDefendNode", [] {
  return banner("loading_battle04.png", {160, -35}, image("boat").mirrored().at(-226, -38.9), {-157, -47});
});

}  // namespace
}  // namespace keel::ui
