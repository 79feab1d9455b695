/*
 * Lays out the dialog that lists the chances of a recruitment pool, and the two kinds of row for
 * its list. The dialog holds an empty `ListDesp`; the header and the captain row are layouts of
 * their own, not nested in it here. Row width and list width are both 782 and have to change
 * together.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

Element ornament(std::string_view name) { return image(name, "common2_saiji_zhuangshi.png").size(150, 16); }

// The chance of each captain of a recruitment pool, grouped by aptitude.
const Layout odds("ui/home/ListDesp", [] {
  // The backing and the list share this corner and their size. In the 840 wide dialog, 29 + 782
  // leaves 29 on the right as well.
  constexpr Vec2 kListCorner{29, 26};
  constexpr Dialog kDialog{840, 480};
  return screen({
      kDialog.body().children({
          kDialog.glow("head").children({image("Image_1", "artText_shuoming.png").size(61, 33).at(289, 136)}),
          label("Text_1", "출석을 누적하여 출석 보상을 수령하십시오. ").colour(kIvory).box(782, 60).anchor(0.5, 1).at(420, 410),
          image("Image_2", "artText2__captain_probability.png").size(180, 32).at(420, 322),
          ornament("Image_3").at(240, 322),
          ornament("Image_3_0").mirrored().at(600, 322),
          plate("bg", "common__diban04.png", 782, 270).anchor(0, 0).at(kListCorner),
          list("ListDesp").size(782, 270).at(kListCorner),
          latchingCloseButton().at(kDialog.closePlace()),
      }),
  });
});

// Heads the captains of one aptitude.
const Layout groupHeader("ui/home/ListDespNode1", [] {
  return node({
      image("zizhi", "common_zizhi_12.png").size(74, 32).anchorLeft().at(15, 17),
      image("jichuanzhang", "artText2__captain_B.png").size(80, 35).anchorLeft().at(89, 17),
  });
});

// `n` is the place in the row, 1 or 2, and keeps the names of the two halves apart.
Element chance(int n, std::string_view captain, double nameLeft, double chanceMiddle) {
  return group({
      valueLabel(numbered("name", n), captain).at(nameLeft, 20),
      creamLabel(numbered("probability", n), "0.001%").at(chanceMiddle, 20),
  });
}

// `right` lies 1.6 beyond the captain's `nameLeft`: 39 gives 40.6, and 481 gives 482.6.
Element newBadge(int n, double right) {
  return image(numbered("new", n), "artText_new2.png").size(44, 26).anchorRight().at(right, 20);
}

// Two captains, each with the chance to draw it.
const Layout twoCaptains("ui/home/ListDespNode2", [] {
  return node({
      panel("content").size(782, 40).touch(),
      chance(1, "에드먼드", 39, 228),
      chance(2, "이사벨", 481, 688),
      newBadge(1, 40.6),
      newBadge(2, 482.6),
  });
});

}  // namespace
}  // namespace keel::ui
