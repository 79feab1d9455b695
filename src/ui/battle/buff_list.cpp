#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The buffs and states of a unit, in rows under titles.
const Layout buffList("ui/battle/BattleSkillDescribe", [] {
  return node({
      image("Image_Bg", "battle_bg_3.png").nineSlice(45, 45, 76, 109).size(450, 600).anchor(0, 0).at(95, 0).touch(),
      list("ListView").gravity(Gravity::CentreHorizontal).gap(6).backgroundOpacity(102).size(450, 570).at(95, 0),
  });
});

// The title of the rows that follow.
const Layout titleRow("ui/battle/BattleSkillTitleNode", [] {
  const Element ornament = flourish("Image_80");
  return root("Layer", 450, 30, {}).children({
      ornament.at(116.5, 15),
      ornament.named("Image_80_0").mirrored().at(333.5, 15),
      label("Text_Title", "버프상태", 24).at(225, 15),
  });
});

// One buff or state: its icon and two lines of description.
const Layout buffRow("ui/battle/BattleSkillDescNode", [] {
  return root("Layer", 450, 50, {}).children({
      itemSlot("Node_Skill").scale(0.5).at(40, 25),
      text("Text_Desc", "--------").fontSize(17).colour(199, 179, 172).box(370, 40).anchor(0, 1).at(66, 45),
  });
});

}  // namespace
}  // namespace keel::ui
