// The pages of the captain detail screen on which skills, trainings, talents, bonds and masteries grow.

#include "app/filling/skills.h"

namespace keel::app {
namespace {

using scene::Node;

constexpr int kSampleLevel = 10;

const data::Hero& sampleCaptain(Preview& preview) { return *preview.tables().load(data::Config_Hero).begin(); }

// Skills.

const Wiring skillPage = wiring("ui/heroui/NodeSkill").of({
    runs([](Preview& preview, Node& page) { fillSkillPage(preview, page, sampleCaptain(preview), kSampleLevel); }),
});

const Wiring skillPanel = wiring("ui/heroui/HeroSkillLvUp_copy").of({hides("panel/GoGet_Button")});

const Wiring skillPopup = wiring("ui/heroui/HeroSkillLvUp").of({
    runs([](Preview& preview, Node& popup) { fillSkillLevelUp(preview, popup, sampleCaptain(preview).sk1, kSampleLevel); }),
});

const Wiring skillInfo = wiring("ui/common/ShowSkillInfo").of({
    runs([](Preview& preview, Node& popup) { fillSkillInfo(preview, popup, sampleCaptain(preview), kSampleLevel); }),
});

// Training.

// Completing all four trainings promotes the captain.
std::vector<Wire> trainingPageWires() {
  std::vector<Wire> wires{opens("Button_equip_once", "HERORANKUPSUCCESS")};
  for (const std::string slot : {"equip_1", "equip_2", "equip_3", "equip_4"}) {
    wires.push_back(shows(slot + "/Image_16"));
    wires.push_back(opens(slot, "NEWHEROGETEQUIP"));
  }
  return wires;
}

const Wiring trainingPage = wiring("ui/heroui/NodeExercise").of(trainingPageWires());
const Wiring trainingHalf = wiring("ui/heroui/HeroEquipActive").of({
    hides("Image_14/active"),
    hides("Image_14/Image_265_Copy/icon1/selected"),
});

// The training stands alone until its sources are asked for; then the halves stand side by side.
const Wiring trainingPopup = wiring("ui/heroui/NewHeroGetEquip").of({
    hides("panel/Image_259"),
    hides("panel/node2"),
    moves("panel/node2", 0, -255),
    onTap("panel/node1/Image_14/getequip", moves("panel/node1", -384, -255), shows("panel/Image_259"), shows("panel/node2")),
});

// Talents.

const Wiring talentPage = wiring("ui/heroui/HeroTalent").of({hides("soul/selected"), opens("info", "HEROTALENTINFO")});

// Bonds.

const Wiring bondPage = wiring("ui/heroui/HeroJiBan").of({rows("Image_364", "ui/heroui/HeroJiBanNode", 3).cell(650, 146)});

// The names of the heads would fall on the row's bottom line.
std::vector<Wire> bondRowWires() {
  std::vector<Wire> wires{shows("node"), opens("Button_1", "HEROYUAN")};
  for (const std::string head : {"node", "node1", "node2", "node3", "node4"}) wires.push_back(hides(head + "/Text_Name"));
  return wires;
}

const Wiring bondRow = wiring("ui/heroui/HeroJiBanNode").of(bondRowWires());
const Wiring wideBondRow = wiring("ui/heroui/HeroJiBanNode1").of(bondRowWires());

// The exclusive item.

std::vector<Wire> exclusiveItemWires() {
  std::vector<Wire> wires{opens("submit", "LAYER")};
  for (int slot = 1; slot <= 8; ++slot) wires.push_back(opens("w" + std::to_string(slot), "WUHUNLVUP"));
  for (const std::string cost : {"icon1", "icon2", "icon3"}) wires.push_back(hides(cost + "/selected"));
  return wires;
}

const Wiring exclusiveItemPage = wiring("ui/heroui/Shenqi").of(exclusiveItemWires());

const Wiring stoneQuestion = wiring("ui/heroui/Layer").of({
    hides("panel/icon/selected"),
    closes("panel/Button_Cancel"),
    closes("panel/Button_Submit"),
});

// Masteries.

// The page as it is once a mastery is chosen.
std::vector<Wire> masteryPageWires() {
  std::vector<Wire> wires{
      hides("Button_31"),
      hides("Image_6"),
      hides("Image_7"),
      opens("Button_1", "HEROZHUANJINGATTRIBUTE"),
      opens("Button_31", "ui/heroui/HeroSelectZhuanJing"),
      opens("Button_31_Copy", "ui/heroui/HeroSelectZhuanJing"),
  };
  for (const std::string track : {"Node_xian_left", "Node_xian_right"}) {
    for (int grade = 1; grade <= 5; ++grade) {
      const std::string button = track + "/btn_gonghzong" + std::to_string(grade);
      wires.push_back(opens(button, "HEROZHUANJINGLVUP"));
      if (grade == 2 || grade == 5) wires.push_back(opens(button + "/Image_474", "ui/heroui/ZhuanJingTips"));
    }
  }
  return wires;
}

const Wiring masteryPage = wiring("ui/heroui/HeroZhuanjing").of(masteryPageWires());
const Wiring masteryTip = wiring("ui/heroui/ZhuanJingTips").of({closes("Image_2")});

const Wiring masteryChoice = wiring("ui/heroui/HeroSelectZhuanJing").of({
    hides("Button_3"),
    hides("Button_4"),
    closes("Node_4/Button_1"),
    closes("Node_4/Button_2"),
});

}  // namespace
}  // namespace keel::app
