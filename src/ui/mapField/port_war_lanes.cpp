#include "ui/shapes.h"

namespace keel::ui {
namespace {

Element leftHalf(std::string_view name) {
  return sprite(name, "mapField/chengzhanditu1_1.jpg").size(1024, 750).anchor(1, 0).at(1024, 0);
}

Element rightHalf(std::string_view name) {
  return sprite(name, "mapField/chengzhanditu1_2.jpg").size(896, 750).anchor(0, 0).at(1024, 0);
}

Element leftPlate(std::string_view name, double y) {
  return image(name, "common_faction_btn.png").nineSlice(38, 15, 42, 16).size(118, 46).anchorLeft().at(0, y);
}

Element rightPlate(std::string_view name, double y) { return leftPlate(name, y).mirrored().at(1920, y); }

Element laneLabel(std::string_view name) { return label(name, "444", 24); }

// The battle map of a port war, 1920 wide. Three lanes cross it from `l<n>` to `r<n>`, the farther ones drawn smaller.
// The hidden sprites are the masks and the ripple with which the game moves the water of `alpha1` and `alpha2`.
const Layout lanes("mapField/CityWarMap", [] {
  return screen({
      leftHalf("guozhanditu_0x0"),
      rightHalf("guozhanditu_0x1"),
      leftHalf("alpha1"),
      rightHalf("alpha2"),
      container("l2").scale(0.9).at(98.9973, 389.3021),
      container("l3").at(98.9992, 238.6528),
      leftPlate("Image_1_Copy_Copy", 288.5027),
      leftPlate("Image_1_Copy", 441.942),
      container("l1").scale(0.8).at(98.9986, 521.0043),
      leftPlate("Image_1", 599.6365),
      container("r3").at(1681.8833, 238.6526),
      container("r2").scale(0.9).at(1650.8954, 389.2985),
      container("r1").scale(0.8).at(1632.5375, 521.0043),
      laneLabel("t1").at(44.6953, 598.6409),
      laneLabel("t2").at(45.629, 441.8124),
      laneLabel("t3").at(57.9671, 288.4836),
      rightPlate("Image_1_Copy_Copy_Copy_Copy_Copy", 301.3663),
      rightPlate("Image_1_Copy_Copy_Copy_Copy", 461.1372),
      rightPlate("Image_1_Copy_Copy_Copy", 607.5293),
      laneLabel("tr1").at(1871.1195, 608.4005),
      laneLabel("tr2").at(1872.0444, 461.1194),
      laneLabel("tr3").at(1872.0013, 300.9039),
      sprite("water_normal_3", "water_normal.jpg").size(256, 256).at(-215.7046, -16.8104).hidden(),
      sprite("chengzhanditu1_alpha_1_4", "mapField/chengzhanditu1_alpha_1.jpg").size(1024, 750).at(-455.5542, 11.9883).hidden(),
      sprite("chengzhanditu1_alpha_2_5", "mapField/chengzhanditu1_alpha_2.jpg").size(896, 750).at(-206.1982, 19.1812).hidden(),
  });
});

}  // namespace
}  // namespace keel::ui
