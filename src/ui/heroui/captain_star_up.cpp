/*
 * Lays out the star-grade tab: five star marks in a pentagon above a fragment bar made of three
 * fills stacked in one trough. The lowest fill lies bare, and the two above it sit in clipping
 * windows.
 */
#include "ui/heroui/captain_shapes.h"

namespace keel::ui {
namespace {

// The five stars, clockwise from the lower left.
constexpr Vec2 kPentagon[] = {{267, 188}, {222, 322}, {338, 406}, {452, 322}, {408, 190}};

// `n` runs from 1 to 5. Both pictures share one place with the lit one on top, so showing or
// hiding the lit one is enough to switch the star.
Element starMark(int n) {
  const Element dark = image(numbered("Image_", n, "_an"), "heroui_xunlian_shengxing02.png");
  const Element lit = image(numbered("Image_", n, "_liang"), "heroui_xunlian_shengxing01.png").hidden();
  return group({dark, lit}).size(61, 56).at(kPentagon[n - 1]);
}

Element barLayer(std::string_view name, std::string_view frame) { return progressBar(name, frame).nineSlice().size(492, 14); }

// The window's left edge is at 90, so its centre is 90 + 246 = 336, that of the trough. Anchored
// left, a narrower window cuts the fill from the right without moving it.
Element clippedLayer(std::string_view window, const Element& layer) {
  return panel(window).clipping().size(492, 14).anchorLeft().at(90, 103).children({layer.at(246, 7)});
}

// Raises a captain's star grade with its own fragments.
const Layout page("ui/heroui/NodeStarUp", [] {
  return node({
      image("Image_4").size(664, 390).at(337, 281),
      growthTrough("Image_368_0", 496).at(336, 103),
      barLayer("LoadingBar_star2", "common2_bar_01.png").at(336, 103),
      clippedLayer("layout2", barLayer("LoadingBar_star", "common2_bar_02.png")),
      clippedLayer("layout1", growthBar("hero_sp_progress_bar", 492)),
      fragmentMark("Image_5").at(70, 103),
      label("starPercent", "0/0", 16).at(336, 103),
      plusButton("Button_add_star").allStates().at(608, 103),
      growthButton("Button_levelup_star", "Image_3", "artText_btn_shenxing.png").allStates().at(336, 43),
      each(1, 5, starMark),
  });
});

}  // namespace
}  // namespace keel::ui
