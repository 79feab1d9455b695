#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The cut-in of an ultimate skill.
const Layout ultimateCutIn("ui/battle/NodeSkill", [] {
  return screen({group({effect(100004), effect(100001)}).size(800, 400).scale(2).anchorLeft().at(0, 350)});
});

// The banner of a skill's name. The game fills it and fades it in.
const Layout skillName("ui/battle/UseSkillUI", [] {
  return screen({
      plate("panel", "battle_dikuang.png", 1334, 750).opacity(0).at(kScreenCentre).children({
          container("Node_SkillName").at(450, 450),
          pictureHolder("skLine").at(kScreenCentre).children({pictureHolder("skName").at(23, 23)}),
      }),
  });
});

// The banner of an incident. Picture and title wait beyond opposite edges, and travel to their unseen targets.
const Layout incident("ui/battle/BattleIncidentAni", [] {
  const auto target = [](std::string_view name) { return image(name, "battle_boss.png").size(26, 25).opacity(0).at(23, 23); };
  return screen({
      blankPanel().at(kScreenCentre).touch().children({
          image("ImgEvent", "battle_text_sdjs.png").size(464, 80).at(927.9, 23),
          image("ImgText", "artText_zhangaitupo.png").size(444, 52).at(-879.1, 23),
          target("ImgTextTarget"),
          target("ImgEventTarget"),
      }),
  });
});

constexpr int kStarDrawingOrder[] = {1, 2, 3, 4, 5, 6, 8, 7, 9};

Element goddessPlate(std::string_view name, std::string_view level) {
  const auto place = [](int n) { return Vec2{15.5 * (n - 5), -20}; };
  return container(name).children({
      image("Image_7", "battle_nvshen.png").size(221, 86).at(0, -20),
      each(kStarDrawingOrder, [&](int n) {
        return gradeStarSocket(numbered("s", n, "_Copy")).scale(0.48).at(place(n));
      }),
      each(kStarDrawingOrder, [&](int n) {
        return smallStar(numbered("s", n)).at(place(n)).hidden();
      }),
      label("Text_1", level, 18).at(0, -39.5),
  });
}

// The intro of a battle: the level of each side's war goddess, in stars.
const Layout versusIntro("ui/battle/StartBattleAni", [] {
  return screen({
      container("panel").at(kScreenCentre).children({
          container("Node_Effect"),
          goddessPlate("node1", "9성 전쟁여신").at(-215, 133.4),
          goddessPlate("node2", "Text Label").at(215, 131.4),
          versusMark("vs").at(1.5, 194.1),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
