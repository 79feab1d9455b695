// The pages of the captain detail screen on which skills, trainings, talents, bonds and masteries grow.

#include "app/filling/skills.h"

namespace keel::app {
namespace {

using scene::Node;

constexpr int kSampleLevel = 10;

/// The first captain; null if there is none, and then the template's words stay.
const data::Hero* sampleCaptain(Preview& preview) {
  const auto& captains = preview.tables().load(data::Config_Hero);
  return captains.empty() ? nullptr : &*captains.begin();
}

// Skills.

const Wiring skillPage = wiring("ui/heroui/NodeSkill").of({
    runs([](Preview& preview, Node& page) {
      if (const data::Hero* captain = sampleCaptain(preview)) fillSkillPage(preview, page, *captain, kSampleLevel);
    }),
});

const Wiring skillPanel = wiring("ui/heroui/HeroSkillLvUp_copy").of({hides("panel/GoGet_Button")});

const Wiring skillPopup = wiring("ui/heroui/HeroSkillLvUp").of({
    runs([](Preview& preview, Node& popup) {
      if (const data::Hero* captain = sampleCaptain(preview)) fillSkillLevelUp(preview, popup, captain->sk1, kSampleLevel);
    }),
});

const Wiring skillInfo = wiring("ui/common/ShowSkillInfo").of({
    runs([](Preview& preview, Node& popup) {
      if (const data::Hero* captain = sampleCaptain(preview)) fillSkillInfo(preview, popup, *captain, kSampleLevel);
    }),
});

// Training.

// Completing all four trainings promotes the captain.
const Wiring trainingPage = wiring("ui/heroui/NodeExercise").of({
    each(1, 4, shows("equip_#/Image_16")),
    each(1, 4, opens("equip_#", "NEWHEROGETEQUIP")),
    opens("Button_equip_once", "HERORANKUPSUCCESS"),
});

const Wiring trainingHalf = wiring("ui/heroui/HeroEquipActive").of({hides("Image_14/active")});

// The training stands alone until its sources are asked for; then the halves stand side by side.
const Wiring trainingPopup = wiring("ui/heroui/NewHeroGetEquip").of({
    hides("panel/Image_259"),
    hides("panel/node2"),
    moves("panel/node2", 0, -255),
    onTap("panel/node1/Image_14/getequip", moves("panel/node1", -384, -255), shows("panel/Image_259"), shows("panel/node2")),
});

// Talents.

const Wiring talentPage = wiring("ui/heroui/HeroTalent").of({opens("info", "HEROTALENTINFO")});

const Wiring talentInfo = wiring("ui/heroui/HeroTalentInfo").of({says("panel/sv/text", "특성 설명이 여기에 표시됩니다.")});

// Bonds.

const Wiring bondPage = wiring("ui/heroui/HeroJiBan").of({rows("Image_364", "ui/heroui/HeroJiBanNode", 3).cell(650, 146)});

// The names of the heads would fall on the row's bottom line.
Wiring bondRow(std::string_view layout) {
  return wiring(layout).of({shows("node"), each({"", "1", "2", "3", "4"}, hides("node#/Text_Name")), opens("Button_1", "HEROYUAN")});
}

const Wiring bondRows[] = {bondRow("ui/heroui/HeroJiBanNode"), bondRow("ui/heroui/HeroJiBanNode1")};

// The exclusive item.

const Wiring exclusiveItemPage = wiring("ui/heroui/Shenqi").of({each(1, 8, opens("w#", "WUHUNLVUP")), opens("submit", "LAYER")});

const Wiring stoneQuestion = wiring("ui/heroui/Layer").of({
    closes("panel/Button_Cancel"),
    closes("panel/Button_Submit"),
});

// Masteries.

Wire masteryTrack(const std::string& track) {
  return group({
      each(1, 5, opens(track + "/btn_gonghzong#", "HEROZHUANJINGLVUP")),
      each({"2", "5"}, opens(track + "/btn_gonghzong#/Image_474", "ui/heroui/ZhuanJingTips")),
  });
}

// The page as it is once a mastery is chosen.
const Wiring masteryPage = wiring("ui/heroui/HeroZhuanjing").of({
    each({"Button_31", "Image_6", "Image_7"}, hides("#")),
    opens("Button_1", "HEROZHUANJINGATTRIBUTE"),
    each({"Button_31", "Button_31_Copy"}, opens("#", "ui/heroui/HeroSelectZhuanJing")),
    masteryTrack("Node_xian_left"),
    masteryTrack("Node_xian_right"),
});

const Wiring masteryTip = wiring("ui/heroui/ZhuanJingTips").of({closes("Image_2")});

const Wiring masteryChoice = wiring("ui/heroui/HeroSelectZhuanJing").of({
    each(1, 2, says("Text_miaoshu#", "전문화 설명")),
    hides("Button_3"),
    hides("Button_4"),
    closes("Node_4/Button_1"),
    closes("Node_4/Button_2"),
});

}  // namespace
}  // namespace keel::app
