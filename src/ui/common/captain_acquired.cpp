#include "ui/shapes.h"

namespace keel::ui {
namespace {

constexpr Vec2 kCorner{1334, 750};
constexpr double kStarPlaces[] = {923, 973, 1023, 1074, 1126};

// A place of the screen, for a node that hangs from its top right corner.
constexpr Vec2 onScreen(double x, double y) { return {x - kCorner.x, y - kCorner.y}; }

Element star(int n) { return image(numbered("star", n), "common_daxing.png").size(52, 50).scale(0.8); }

// Presents a captain just obtained. One whom the player had already is turned into fragments.
const Layout captainAcquired("ui/common/AcquireHero", [] {
  return screen({
      screenHolder("Image_bg").touch().at(kScreenCentre),
      image("body").size(640, 750).anchor(0, 0),
      container("Node_flag").at(kCorner),
      container("Node_info").at(kCorner).children({
          image("level").size(120, 120).anchor(1, 1).at(-65, -43),
          container("Node_text").at(onScreen(1023, 530)),
          each(1, 5, [](int n) { return star(n).at(onScreen(kStarPlaces[n - 1], 455)); }),
          container("Node_star").at(onScreen(1023, 455)),
          image("job_bg", "heroui_qq_q6.png").size(35, 44).at(onScreen(883, 402)).children({
              image("job", "heroui_czxl_2.png").size(35, 35).at(17.5, 22),
          }),
          label("name", "선장 이름", 32).centred().at(onScreen(1024, 407)),
          label("Text_1", "보유", 26).colour(kGreen).at(onScreen(938, 335)).hidden(),
          text("Text_2", "999조각 전환").fontSize(24).anchorLeft().at(onScreen(984, 335)).hidden(),
          iconFrame("skillbg").at(onScreen(825, 293)).children({
              image("skill").size(80, 80).at(44, 44),
              container("skill_info").at(100, 88),
          }),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
