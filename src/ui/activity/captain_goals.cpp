/*
 * Builds a wide popup with the formation's captains, three goal rows and a reward to claim. The
 * screen is put together from helper functions, one for each block, which all place their parts in
 * the coordinates of the one panel. The goal rows are a layout of their own that `goal` nests by
 * path, so the path there and the one `goalRow` is registered under must stay the same.
 */
#include "ui/activity/event_shapes.h"

namespace keel::ui {
namespace {

// The middle of the content; the figure stands to its left.
constexpr double kMiddle = 760;

Element frame() {
  return group({
      plate("Image_5", "common_bg_1.png", 1195, 630).at(598, 315),
      plate("bg", "", 1155, 603).mirrored().at(598, 312),
      plate("title_border", "common_title_2.png", 1200, 45).at(598, 630),
      titleRibbon("title_bg").at(598, 630).children({
          image("Image_2_70", "artText2_chuanzhangmubiao.png").size(120, 31).at(306, 22),
      }),
      latchingCloseButton().at(1150, 630),
  });
}

// The heads start at x 615 with a step of 118, so `h1` stands at 615 and `h5` at 1087.
Element formation() {
  return group({
      plate("img_array_title_bg", "heroui_neiwu_bg.png", 170, 82).at(445, 535).children({
          creamLabel("lbl_cur_array", "현재 진영", 24).centred().at(85, 41),
      }),
      each(1, 5, [](int n) { return nested(numbered("h", n), "ui/common/CharHeadNode2").at(615 + 118 * (n - 1), 517); }),
      text("lbl_tips_upgrade", "선장 아이콘을 터치해서 올리러 가기").colour(kGrey).centred().at(kMiddle, 449),
  });
}

// Rows are 85 high and step down by 87, which leaves a gap of 2: row 1 is at y 353, row 2 at 266,
// row 3 at 179. The x of 349 is a left edge, because the row's back is anchored at its lower left
// corner.
Element goal(int n) { return nested(numbered("pj", n), "ui/activity/HeroDesNode").at(kMiddle - 411, 353 - 87 * (n - 1)); }

Element rewardStrip() {
  return group({
      plate("img_award_bg", "common_bg_13.png", 832, 150).at(kMiddle, 95),
      plate("img_award_condition_bg", "common_chose.png", 300, 124).at(506, 95),
      label("lbl_award_condition_1", "최초 목표 완성 시 보상을 획득할 수 있습니다", 24).centred().scale(0.56).at(506, 95),
      itemSlots("i", 3, {730, 95}, 98),
      rewardClaimButton("Button_37", "common_btn_2.png").at(1080, 95),
  });
}

Element corners() {
  const Element upper = image("Image_1", "common_widget1.png").size(31, 74);
  const Element lower = image("Image_2", "common_widget2.png").size(60, 60);
  return group({
      upper.named("Image_1_0").mirrored().at(4, 570),
      upper.at(1192, 570),
      lower.at(14, 14),
      lower.named("Image_3").mirrored().at(1182, 14),
  });
}

// Three growth goals for the captains of the formation, and the reward for first meeting them all.
const Layout captainGoals("ui/activity/HeroDes", [] {
  return screen({
      popupPanel("common_bg_1.png", 1196, 652).children({
          frame(),
          plate("Image_188", "common_bg_11.png", 830, 420).at(kMiddle, 386),
          formation(),
          goal(3),
          goal(2),
          goal(1),
          rewardStrip(),
          corners(),
          pictureHolder("body").anchor(0, 0).at(-223, 0),
      }),
  });
});

// One goal, with its progress on a red or a blue flag.
const Layout goalRow("ui/activity/HeroDesNode", [] {
  // Both flags and the count share this point. The blue flag starts hidden, and the count is
  // listed last so that it is drawn over either flag.
  constexpr Vec2 kFlag{751, 42.5};
  return node({
      plate("Image_1", "common_sj_list.png", 822, 85).anchor(0, 0),
      smallArrow("Image_2").at(32, 42.5),
      plate("red", "common_flag_red.png", 138, 82).at(kFlag),
      plate("blue", "common_flag_blue.png", 138, 82).at(kFlag).hidden(),
      text("des", "-------").fontSize(24).colour(kBrown).anchorLeft().at(58, 42.5),
      label("process", "(4/5)", 24).centred().at(kFlag),
  });
});

}  // namespace
}  // namespace keel::ui
