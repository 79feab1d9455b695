/*
 * Composes the two grounds on which the world boss is fought, each a Layout under its own path.
 * Both take the kill notice and the closing countdown from the same helpers, so a change of
 * wording or colour there reaches both maps, while each map sets the positions itself.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

Element killNotice() { return label("Text_EndInfo1", "흉신이 처치 되었으며, %s초 후에 진귀한 보물 ", 26).colour(kGold); }

Element closingCountdown() { return label("Text_123", "00:00:00 후 종료", 22).colour(kGreen).anchorRight().hidden(); }

Element leftSea(std::string_view name) { return imageFile(name, "mapField/img_bossmap_1.jpg").size(1024, 750).anchor(0, 0); }

// Anchored at its right edge on x 1334, so at 310 wide it begins at 1024, exactly where leftSea
// ends. Change either width and a gap or an overlap appears.
Element rightSea(std::string_view name) {
  return imageFile(name, "mapField/img_bossmap_2.jpg").size(310, 750).anchor(1, 0).at(1334, 0);
}

// The sea on which the world boss is fought, with the notices of the raid's end.
const Layout raidMap("ui/boss/BossMap", [] {
  // The second pair of sea pictures comes after Node_1's parent and so lies over whatever Node_1
  // holds. The time caption is a child of the hidden chest count: it appears with it, and ends 8
  // units left of it.
  return screen({
      leftSea("Image_1").children({container("Node_1").at(667, 430)}),
      rightSea("Image_2"),
      leftSea("alpha1"),
      rightSea("alpha2"),
      killNotice().at(667, 580),
      valueLabel("Text_EndInfo2", "%s개 보물상자", 24).at(667, 538).hidden().children({
          tanLabel("Text_EndInfo2_0", "남은시간:", 24).anchor(1, 0).at(-8, 0),
      }),
      closingCountdown().at(1314, 630),
      pictureHolder("Image_177").at(667, 296).children({
          valueLabel("Text_Killer", "%s", 24).at(48, 23),
          tanLabel("Text_Killer_0", "당기 처치자:", 24).anchorRight().at(40, 23),
      }),
      sprite("water_normal_1", "water_normal.jpg").size(256, 256).at(128, 128).hidden(),
      sprite("img_bossmap_alpha_1_4", "mapField/img_bossmap_alpha_1.jpg").size(1024, 750).at(512, 375).hidden(),
      sprite("img_bossmap_alpha_2_5", "mapField/img_bossmap_alpha_2.jpg").size(310, 750).at(1179, 375).hidden(),
  });
});

// The older, smaller map, with a tap area under its effect.
const Layout olderMap("ui/boss/BossMap1", [] {
  return oldScreen({
      image("Image_1", "kuafuzhan_ziyuan.png").size(1136, 640).at(kOldScreenCentre),
      killNotice().at(480, 520),
      creamLabel("Text_EndInfo2", "남은시간: %s", 24).at(480, 476),
      image("Image_Click").size(150, 150).opacity(0).at(kOldScreenCentre),
      effect(100083).at(480, 345),
      closingCountdown().at(940, 590),
      image("Image_177", "common_mingchengdi.png").size(350, 50).at(480, 200).children({
          creamLabel("Text_Killer", "당기 처치자: %s", 22).at(175, 25),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
