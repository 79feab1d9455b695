// Another player's profile, the captain inspection view and the captain previews.

#include "data/captain/inspection.h"

#include "app/wire.h"

namespace keel::app {
namespace {

// These screens bring a title of their own.
Wire withoutTitlePlate() { return hides("node_top/bg_top/Image_name_bg"); }

std::vector<Wire> profileWires() {
  std::vector<Wire> wires{withoutTitlePlate()};
  for (int n = 1; n <= 10; ++n) {
    const std::string slot = "panel/head" + std::to_string(n);
    wires.push_back(shows(slot));
    wires.push_back(holds(slot, "ui/common/HeroHeadSimple2").named("head"));
    wires.push_back(hides(slot + "/head/Text_Name"));
    wires.push_back(opens(slot + "/head/Image_Quality", "OTHERPLAYERHEROINFO"));
  }
  return wires;
}

const Wiring profile = wiring("ui/common/OtherPlayerInfo").of(profileWires());

constexpr std::pair<const char*, double> kSections[] = {
    {"ShuXing", 240},
    {"Skill", 130},
    {"Soul", 300},
    {"Talent", 135},
    {"TalentSkill", 250},
    {"Entanglement", 140},
    {"Champion", 120},
    {"Chuanxing", 260},
    {"Equipment", 575},
    {"Jewel", 570},
    {"Weapon", 160},
    {"Treasure", 145},
    {"Mount", 300},
    {"Pet", 200},
    {"Profession", 340},
};

std::string sectionLayout(std::size_t index) { return std::string("ui/common/OtherPlayerHeroInfoMode") + kSections[index].first; }

std::vector<Wire> inspectionWires() {
  constexpr std::string_view kArea = "panel/ScrollView";
  std::vector<double> heights;
  for (const auto& [name, height] : kSections) heights.push_back(height);
  const data::SectionStack stack = data::stackSections(heights);

  // Rows set a scroll area's inner height, so the first page is a row at the top of a cell as tall as the stack.
  std::vector<Wire> wires{
      withoutTitlePlate(),
      rows(kArea, sectionLayout(0), 1).cell(690, stack.innerHeight).at(0, (stack.innerHeight - heights[0]) / 2),
  };
  for (std::size_t n = 1; n < heights.size(); ++n) wires.push_back(holds(kArea, sectionLayout(n)).at(0, stack.tops[n]));
  return wires;
}

const Wiring inspection = wiring("ui/common/OtherPlayerHeroInfo").of(inspectionWires());

std::vector<Wire> sampleBonds() {
  std::vector<Wire> wires;
  for (const std::string row : {"1", "2", "3"}) {
    wires.push_back(says("talent" + row, "인연 " + row));
    wires.push_back(says("talent" + row + "1", "공격 +3240"));
    wires.push_back(says("talent" + row + "11", "5%"));
    wires.push_back(shows("talent_" + row));
    for (int star = 1; star <= 5; ++star) wires.push_back(shows("talent_" + row + "/star" + std::to_string(star)));
  }
  return wires;
}

const Wiring bonds = wiring("ui/common/OtherPlayerHeroInfoModeEntanglement").of(sampleBonds());
const Wiring talentSkills = wiring("ui/common/OtherPlayerHeroInfoModeTalentSkill").of({says("talentskill", "스킬 설명")});
const Wiring mastery = wiring("ui/common/OtherPlayerHeroInfoModeProfession").of({hides("Text_close")});

// The previews.

const Wiring featuredCaptain = wiring("ui/activity/TimeLimitShenJiangHeroNode").of({opens("hero_box", "HEROINFO")});
const Wiring innCandidate = wiring("ui/inn/innnode").of({opens("Image_1", "ui/common/HeroInfo1")});

const Wiring topics = wiring("ui/common/HeroInfoRight").of({
    tabs({
        tab("Button_2", holds("Image_1044", "ui/heroui/SoulGetNode2").at(5, 286), holds("Image_1044", "ui/heroui/SoulGetNode3").at(5, 38)),
        tab("Button_1", rows("Image_1044", "ui/heroui/HeroJiBanNode1", 3).cell(696, 143)),
        tab("Button_3"),
    }),
});

// The top bar names the captain and counts its fragments.
const Wiring fullPreview = wiring("ui/common/HeroInfo").of({
    withoutTitlePlate(),
    hides("node_top/bg_top/Image_money_bg"),
    hides("node_top/bg_top/Image_food_bg"),
    hides("node_top/bg_top/Image_gold_bg"),
    hides("LeftNode/hero_box/name_txt"),
});

// The skill strip would lie over the window's title bar.
std::vector<Wire> withoutSkillStrip() {
  std::vector<Wire> wires;
  for (const std::string piece : {"Image_465", "Image_464", "Image_100", "icon1", "icon2", "icon3", "icon4"}) {
    wires.push_back(hides("panel/RightNode/" + piece));
  }
  return wires;
}

const Wiring windowPreview = wiring("ui/common/HeroInfo1").of(withoutSkillStrip());

}  // namespace
}  // namespace keel::app
