#include "app/filling/skills.h"

#include <fmt/format.h>

#include "app/connect.h"
#include "app/filling/markup.h"
#include "app/skill_trial.h"
#include "data/captain/hero_growth.h"
#include "data/skill/description.h"

namespace keel::app {

using namespace scene;

namespace {

constexpr std::size_t kSkillBoxes = 4;

const data::Rows<data::HeroSkill>& skillRows(Preview& preview) { return preview.tables().load(data::Config_HeroSkill); }

void setPicture(ImageNode& image, const data::HeroSkill& skill) {
  image.texture = {fmt::format("icons_skill{}.png", skill.icon)};
  image.size = Size{80, 80};
}

void setDescription(Preview& preview, TextNode& text, int skillId, int level) {
  const data::skill::SkillEffect effect = SkillTrial(preview.tables(), {}).evaluate(skillId, level);
  setRuns(text, data::parseColorMarkup(data::skill::describe(skillRows(preview).at(skillId), effect)));
}

/// The views name their controls alike, by the side "Cur" or "Next". A skill without a row leaves the side as it is.
void fillSide(Preview& preview, Node& panel, const std::string& side, int skillId, int level) {
  const data::HeroSkill* found = skillRows(preview).find(skillId);
  if (!found) return;
  const data::HeroSkill& skill = *found;
  setPicture(panel.at<ImageNode>(side + "Skill"), skill);
  panel.at<TextNode>(side == "Cur" ? "SkillName" : "SkillName_0").setText(skill.name);
  panel.at<TextNode>(side + "LvText").setText(std::to_string(level));
  setDescription(preview, panel.at<TextNode>(side + "Des"), skillId, level);
}

Node& skillBox(Node& page, std::size_t index) { return page.at(fmt::format("skill_box_{}", index + 1)); }

}  // namespace

void fillSkillLevelUp(Preview& preview, Node& popup, int skillId, int level) {
  Node& panel = popup.at("panel");
  fillSide(preview, panel, "Cur", skillId, level);
  fillSide(preview, panel, "Next", skillId, level + 1);
  if (const auto* price = preview.tables().load(data::Config_HeroSkillLv).find(level + 1)) {
    panel.at<TextNode>("CountDown").setText(std::to_string(price->cost));
  }
  panel.at("GoGet_Button").visible = false;
}

void fillSkillPage(Preview& preview, Node& page, const data::Hero& captain, int level) {
  const std::array<int, kSkillBoxes> skillIds{captain.sk1, captain.sk2, captain.sk3, captain.sk4};
  const auto choose = [&preview, &page, skillIds, level](std::size_t chosen) {
    for (std::size_t index = 0; index < kSkillBoxes; ++index)
      skillBox(page, index).at("Image").visible = index == chosen;
    const auto fill = [skillId = skillIds[chosen], level](Preview& owner, Node& view) {
      fillSkillLevelUp(owner, view, skillId, level);
    };
    fill(preview, page.at("ProjectNode_1"));
    whenTapped(page.at("ProjectNode_1/panel/LvUp_Button"),
               [&preview, fill] { preview.open("HEROSKILLLVUP", 0, Preview::Touches::Blocked, fill); });
  };
  for (std::size_t index = 0; index < kSkillBoxes; ++index) {
    Node& box = skillBox(page, index);
    const data::HeroSkill* skill = skillRows(preview).find(skillIds[index]);
    box.visible = skill != nullptr;
    if (!skill) continue;
    setPicture(box.at<ImageNode>("child"), *skill);
    box.at<TextNode>("num_txt").setText(std::to_string(level));
    whenTapped(box, [choose, index] { choose(index); });
  }
  if (skillBox(page, 0).visible) choose(0);
}

void describeSkill(Preview& preview, TextNode& text, int skillId, int level) {
  if (skillRows(preview).find(skillId)) setDescription(preview, text, skillId, level);
}

void fillSkillInfo(Preview& preview, Node& popup, const data::Hero& captain, int level) {
  Node& panel = popup.at("panel");
  fillSide(preview, panel, "Cur", captain.sk1, level);
  panel.at<TextNode>("Text_chuanzhang").setText(captain.name);
  panel.at<TextNode>("Text_dengji").setText(std::to_string(level));
}

}  // namespace keel::app
