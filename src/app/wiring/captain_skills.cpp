// The pages of the captain detail screen on which skills, trainings, talents, bonds and masteries grow.

#include "app/filling/skills.h"
#include "data/captain/hero_skills.h"
#include "data/captain/masteries.h"
#include "platform/scene/widgets.h"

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

constexpr int kGrades = 5;

/// The sample captain's first mastery, or its second: the left track and the right.
const data::Mastery& sampleMastery(Preview& preview, int which) {
  return preview.tables().load(data::Config_SoldierMastery).at(sampleCaptain(preview).soldierMasteryId[which]);
}

void setText(Node& root, std::string_view path, const std::string& words) { root.at<scene::TextNode>(path).setText(words); }

// A grade button opens the level-up of its own mastery and grade, under the same title.
Wire masteryTrack(const std::string& track, int which) {
  return group({
      runs([track, which](Preview& preview, Node& page) {
        for (int grade = 1; grade <= kGrades; ++grade) {
          const std::string path = track + "/btn_gonghzong" + std::to_string(grade) + "/Text_1_Copy";
          setText(page, path, data::masteryGradeTitle(sampleMastery(preview, which), grade));
        }
      }),
      each(1, kGrades, [&](int grade) {
        return opensOn(track + "/btn_gonghzong" + std::to_string(grade), "HEROZHUANJINGLVUP",
                       runs([which, grade](Preview& preview, Node& popup) {
                         setText(popup, "panel/Text_title", data::masteryGradeTitle(sampleMastery(preview, which), grade));
                       }));
      }),
      each({"2", "5"}, opens(track + "/btn_gonghzong#/Image_474", "ui/heroui/ZhuanJingTips")),
  });
}

// The page as it is once a mastery is chosen.
const Wiring masteryPage = wiring("ui/heroui/HeroZhuanjing").of({
    each({"Button_31", "Image_6", "Image_7"}, hides("#")),
    opens("Button_1", "HEROZHUANJINGATTRIBUTE"),
    each({"Button_31", "Button_31_Copy"}, opens("#", "ui/heroui/HeroSelectZhuanJing")),
    masteryTrack("Node_xian_left", 0),
    masteryTrack("Node_xian_right", 1),
});

const Wiring masteryTip = wiring("ui/heroui/ZhuanJingTips").of({closes("Image_2")});

// Each column shows one of the captain's masteries: its name, what it does and its two skills.
void showMasteryColumns(Preview& preview, Node& popup) {
  const auto& skills = preview.tables().load(data::Config_HeroSkill);
  for (int which = 0; which < 2; ++which) {
    const data::Mastery& mastery = sampleMastery(preview, which);
    const std::string column = std::to_string(which + 1);
    setText(popup, "Text_bingzhong" + column, mastery.name);
    setText(popup, "Text_miaoshu" + column, mastery.desc);
    for (int skill = 0; skill < 2; ++skill) {
      const data::HeroSkill* row = skills.find(*(skill == 0 ? mastery.skill1 : mastery.skill2));
      if (row) setText(popup, "Text_jineng" + std::to_string(2 * which + skill + 1), row->name);
    }
  }
}

const Wiring masteryChoice = wiring("ui/heroui/HeroSelectZhuanJing").of({
    runs(showMasteryColumns),
    hides("Button_3"),
    hides("Button_4"),
    closes("Node_4/Button_1"),
    closes("Node_4/Button_2"),
});

}  // namespace
}  // namespace keel::app
