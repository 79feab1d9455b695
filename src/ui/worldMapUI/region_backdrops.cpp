#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The animated harbour views of four regions. The game loads the sky, the sea and the buildings into the pictures.

// The root belongs at the middle of the screen's left edge, which puts `Node_Bg` in the middle of the screen.
Element backdrop(const Elements& layers) { return node({container("Node_Bg").at(667, 0).children(layers)}); }

Element leftSky() { return effect(3004, 2).size(750, 200).scale(2); }

Element rightSky() { return effect(3004, 1).size(750, 200).scale(1.5); }

Element nearDetail() { return effect(3003).size(90, 110); }

Element detail(int n) { return effect(3003, n).size(90, 110); }

const Layout africa("ui/worldMapUI/Node_Africa", [] {
  return backdrop({
      pictureHolder("Image_sky").anchor(0.5, 0).at(0, -9),
      pictureHolder("sea").at(0, -262.5),
      leftSky().at(-438.7, 391.3),
      rightSky().at(700, 405.1),
      pictureHolder("Image_building"),
      effect(3000, 1).scale(0.6).anchor(0.3962, 0.4533).at(-8.8, 280.6),
      effect(3000, 2).at(-593.6, 312.3),
      nearDetail().at(-259.2, 162),
      detail(2).at(49.1, 113.5),
      detail(3).scale(0.6249).at(-67.3, 231.3),
  });
});

const Layout asia("ui/worldMapUI/Node_Asia", [] {
  return backdrop({
      pictureHolder("sea").at(0, -114.5),
      pictureHolder("Image_sky").at(0, 2.4),
      rightSky().at(704.6, 280.2),
      leftSky().at(-602.4, 269.4),
      effect(3000, 2).at(-456.9, 91.4),
      effect(3000, 1).scale(0.6).anchor(0.3962, 0.4533).at(354.9, 81.2),
      detail(3).scale(0.6249).at(82.8, 110.9),
      detail(2).at(134.5, -72.5),
      detail(1).scale(0.7157, 0.7519).at(-164.4, 123.2),
      nearDetail().at(-389.3, 53.9),
  });
});

const Layout east("ui/worldMapUI/Node_East", [] {
  return backdrop({
      pictureHolder("Image_sky").at(0, 87.5),
      pictureHolder("sea").at(0, -252.5),
      pictureHolder("Image_building"),
      leftSky().at(-618.5, 341),
      rightSky().at(700, 356.1),
      effect(3000, 1).scale(0.6).anchor(0.5, 0.4533).at(376.7, 197.2),
      effect(3000, 2).at(-537.8, 133.4),
      detail(3).scale(0.6249).mirrored().at(178.7, 165),
      detail(2).mirrored().at(-300.9, -12),
      detail(1).scale(0.7157, 0.7519).mirrored().at(405.1, 115),
      nearDetail().mirrored().at(-433.7, 147.1),
  });
});

// Its buildings are two groups, so that a boat can sail between them.
const Layout europe("ui/worldMapUI/Node_Europe", [] {
  return backdrop({
      pictureHolder("Image_sky").at(0, 205),
      rightSky().at(700, 225),
      leftSky().at(-618.5, 175),
      pictureHolder("sea").at(194, -261),
      container("Node_Right").children({
          pictureHolder("Image_building_2").at(143, 84),
          effect(3000, 1).at(559, 84.1),
          effect(3000, 2).at(-180.2, 220),
          effect(3001, 1).scale(0.75).at(257.9, 253.1),
          effect(3001, 2).at(291.8, 70.3),
          nearDetail().at(19.4, 19.5),
      }),
      container("boat").at(400, -400),
      container("Node_Left").children({
          pictureHolder("Image_building_1").at(-70, 0),
          nearDetail().at(-290.7, 82.6),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
