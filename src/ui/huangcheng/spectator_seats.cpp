/*
 * Lays out the seats from which the contest can be watched, which the main screen nests over its
 * battlefield. Each seat is a container whose pictures and labels count from a point at its foot,
 * so it can be moved as a whole. Labels repeat between seats, and the name of the container tells
 * them apart.
 */
#include "ui/huangcheng/contest_shapes.h"

namespace keel::ui {
namespace {

Element seatPlate(std::string_view name) { return image(name, "huangcheng_titlebg.png").size(130, 60); }

Element experienceRate(int fontSize) { return text("exp", "1.2배 경험치").fontSize(fontSize); }

// Hidden at first, so that a seat is marked only once the game shows it.
Element watchingMark(int fontSize) { return text("guanzhan", "관전 중").fontSize(fontSize).colour(45, 255, 0).hidden(); }

Element vipBox() {
  return container("watchNodeVip").children({
      image("Image_134", "huangcheng_haohuaguanzhan.png").size(122, 128).at(0, 68),
      seatPlate("Image_1").at(0, 36),
      image("Image_2", "artText_huangcheng4.png").size(127, 35).at(0, 48),
      experienceRate(18).at(0, 20),
      // Wrapped in two lines, so that it stays on the box and on the screen.
      text("limit", "VIP7 이상 달성하면 입장할수 있습니다.").fontSize(18).colour(kContestPaleGold).box(160, 48).centred().at(0, 90).hidden(),
      watchingMark(20).at(0, 114),
  });
}

// The offsets keep the picture names apart: stand 1 has its plate in Image_3 and its flag in
// Image_6, stand 3 has them in Image_5 and Image_8. A fourth stand would name its plate Image_6,
// as stand 1 names its flag.
Element stand(int number) {
  return container(numbered("watchNode", number)).children({
      image("Image_134", "huangcheng_guangjing.png").size(99, 104).at(0, 70),
      image(numbered("Image_", 5 + number), "common_flag_blue.png").size(138, 57).scale(0.6).at(0, 14),
      seatPlate(numbered("Image_", 2 + number)).scale(0.8).at(0, 54),
      image("Image_138", numbered("artText_huangcheng", number, ".png")).size(97, 32).at(0, 67),
      experienceRate(16).at(0, 42),
      label("limit", "5/15", 15).at(0, 14),
      watchingMark(18).at(0, 102),
      redDot("tishi").at(44, 114),
  });
}

// A box for VIPs and three stands, along the battlefield's lower edge.
const Layout seats("ui/huangcheng/watchNode", [] {
  // The pos containers are not children of the seats but stand about 130 above the stands and 143
  // above the box. Moving a seat therefore means moving its pos as well.
  return screen({
      vipBox().at(100.3, -2.5),
      stand(1).at(984, 5.2),
      stand(2).at(1109.3, 4.6),
      stand(3).at(1233, 5.5),
      container("pos1").at(984.1, 135.1),
      container("pos2").at(1108.3, 135.1),
      container("pos3").at(1234, 135.1),
      container("posvip").at(100.7, 140.8),
      effect(100173).at(667, 1035),
  });
});

}  // namespace
}  // namespace keel::ui
