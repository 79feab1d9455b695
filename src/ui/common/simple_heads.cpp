/*
 * Builds two small views of a captain, a square head and a card, from the same pips and stars. In
 * both, a panel clips the picture, and the frame comes later in the list to lie over its edges.
 * The origin is the middle of the view, but the picture inside the panel is placed from the
 * panel's corner.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

Element pip(std::string_view name) { return image(name, "common2_pin1.png").size(17, 17); }

Element star(int n) { return image(numbered("star", n), "common2_xiaoxingshu.png").size(14, 13); }

// A captain's head in a square window, with level, rank pips, stars and name around it.
const Layout compactHead("ui/common/HeroHeadSimple2", [] {
  // Subtracting 3 centres each row of five: the offsets run from -30 through 0 to 30. The frame of
  // 88 leaves a border of 4 around the head of 80.
  return node({
      panel("Layout").clipping().size(80, 80).anchorCentre().children({
          image("Image_Head").size(80, 80).at(40, 40),
      }),
      image("morale", "battle_heisejindu.png").size(80, 80).anchor(0.5, 0).at(0, -40).hidden(),
      image("Image_Quality", "common_qm1.png").size(88, 88),
      label("Text_Lv", "1").align(HAlign::Right).anchorRight().at(36, -21),
      each(1, 5, [](int n) { return pip(numbered("rank", n)).at(15 * (n - 3), 40); }),
      each(1, 5, [](int n) { return star(n).at(15 * (n - 3), -40); }),
      text("Text_Name", "선장 이름").fontSize(18).box(105, 40).centred().at(0, -64),
  });
});

// Indexed by n - 1 for n from 1 to 5, so both tables need five entries.
constexpr double kCardStars[] = {-27.9999, -13.9999, -0.0001, 14.0002, 28.0003};
// The outer two stand 3 and 4 higher than the rest, which bends the row into a shallow arc.
constexpr Vec2 kCardPips[] = {{-34, -68.9964}, {-17, -71.9965}, {0.0002, -71.9965}, {17, -71.9965}, {34, -67.9964}};

// A captain's picture on a small card.
const Layout card("ui/common/IconHero", [] {
  return node({
      image("Image_bg_black", "common2_herobg_black.png").size(179, 167),
      panel("layout").clipping().touch().size(130, 110).anchorCentre().children({
          image("icon").size(46, 46).scale(0.8).at(70.2, 55),
      }),
      image("bg", "common2_herobg.png").size(174, 161).touch(),
      image("qualityTop", "common2_heroTop1.png").size(106, 50).at(0, 66),
      image("qualityZuo", "common2_hero1.png").size(53, 53).at(-60, 54),
      image("qualityYou", "common2_hero1.png").size(53, 53).at(60, 54),
      label("name", "").at(0, -98),
      each(1, 5, [](int n) { return star(n).at(kCardStars[n - 1], -57.9993); }),
      each(1, 5, [](int n) { return pip(numbered("j", n)).at(kCardPips[n - 1]); }),
  });
});

}  // namespace
}  // namespace keel::ui
