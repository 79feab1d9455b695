/*
 * Lays the boxes of the online-time reward on a picture of the sea. The box effects come from one
 * helper and start hidden.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

Element boxEffect() { return effect(100044).hidden(); }

// The box is 80 by 80, so (40, 40) centres the effect on it.
Element treasureBox(int n) {
  return image(numbered("box", n), "common2_box.png").size(80, 80).children({boxEffect().at(40, 40)});
}

// A new player's reward for time online: the day's six boxes along a winding path over the sea.
const Layout treasureIsland("ui/activity/ActivityOnepiece", [] {
  // The places of the boxes are points on the 986 by 581 map, so another size of map needs new
  // ones. `box3_5` is a bare anchor with an effect but no picture of its own.
  return node({
      imageFile("Image_Map", "needLoad/activity_onePice.jpg").size(986, 581).children({
          label("titleTime", "다음 보물섬까지 남은시간: 00:00:00", 24).align(HAlign::Right).anchorRight().at(966, 548),
          container("Node_City").children({
              pictureHolder("box0").at(491.16, 99).children({boxEffect().at(23, 23)}),
              treasureBox(1).at(680.2336, 168.0233),
              treasureBox(2).at(554.5229, 291.7406),
              treasureBox(3).at(338.8619, 241.2112),
              container("box3_5").at(233.5484, 364.5785).children({boxEffect()}),
              treasureBox(4).at(436.4329, 461.9684),
              treasureBox(5).at(628.6536, 422.6701),
              treasureBox(6).at(760.2809, 355.6997),
          }),
          effect(406).at(489.88, 101),
          image("Image_Title", "artText2_haidaobaozang.png").size(260, 60).anchorLeft().at(20, 536),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
