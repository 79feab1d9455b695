#include "ui/shapes.h"

namespace keel::ui {
namespace {

// Three anchors for effects, the last one uppermost.
const Layout effectAnchors("ui/common/EffectNode", [] {
  return node({each(1, 3, [](int n) { return container(numbered("Node_", n)); })});
});

// A row of a ranking: the rank, the name and three values.
const Layout rankRow("ui/common/MainRankNode", [] {
  return node({
      listRowBack("Image_bg", 690, 60),
      rankBadge("Image_rankNum_bg").at(51, 30),
      label("rankNum", "-", 24).at(51, 30),
      label("Text_221", "s10", 24).at(194, 30),
      label("Text_221_Copy", "80", 24).at(384, 30),
      label("b4", "80", 24).at(504, 30),
      label("b5", "80", 24).at(614, 30),
  });
});

// A square badge for a level or another short text.
const Layout numberBadge("ui/common/NodeN", [] {
  return node({
      tickBox("Image_1").size(34, 34),
      label("Text", "N").centred(),
  });
});

// A captain's portrait on a tall card.
const Layout portraitCard("ui/common/ShenJiangNode", [] {
  constexpr Vec2 kMiddle{76.014, 117.0001};
  return node({
      image("hero").size(340, 498).scale(0.42).at(kMiddle),
      image("Image_1", "common_card_2.png").size(150, 230).at(kMiddle),
      each(0, 4, [](int n) { return gradeStar(numbered("star", n)).scale(0.7).at(20, 210 - 21 * n); }),
      image("Image_12", "heroui_icon_job1.png").size(50, 52).scale(0.48).at(21, 23),
      label("Text_1", "모모모모모모", 18).align(VAlign::Centre).anchorLeft().at(38, 23),
  });
});

Element starArc(const std::string& name, Element (*star)(std::string_view)) {
  return group({
      star(name).at(-28, -46),
      star(name + "_Copy").at(0, -54),
      star(name + "_Copy_Copy").at(28, -46),
  });
}

// A stage: its captain's head in a ring, and the stars won there.
const Layout stageHead("ui/common/TowerChallengeNode1", [] {
  return node({
      image("Image_67", "common2_quan.png").size(107, 109),
      image("Image_68", "heroHead2_1001.png").size(80, 80).scale(0.8).at(0, 4),
      starArc("Image_135", gradeStarSocket),
      starArc("Image_138", gradeStar),
      text("Text_91", "선장 이름").fontSize(18).at(0, -82),
  });
});

}  // namespace
}  // namespace keel::ui
