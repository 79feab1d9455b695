#include "app/filling/skills.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include <fmt/format.h>

#include "app/connect.h"
#include "app/filling/markup.h"
#include "app/filling/rewards.h"
#include "app/skill_trial.h"
#include "data/captain/exclusive_items.h"
#include "data/captain/hero_growth.h"
#include "data/captain/hero_skills.h"
#include "data/captain/heroes.h"
#include "data/config/game_data.h"
#include "data/saturated.h"
#include "data/skill/description.h"
#include "data/text/language.h"

namespace keel::app {

using namespace scene;

namespace {

constexpr std::size_t kSkillBoxes = 4;

const data::Rows<data::HeroSkill>& skillRows(Preview& preview) { return preview.tables().load(data::Config_HeroSkill); }

/// The row of the captain in view, whose skills the level-up views show.
const data::Hero* viewedHero(Preview& preview) {
  return preview.tables().load(data::Config_Hero).find(preview.sample().viewedCaptain().id);
}

void setPicture(ImageNode& image, const data::HeroSkill& skill) {
  image.texture = {fmt::format("icons_skill{}.png", skill.icon)};
  image.size = Size{80, 80};
}

void setDescription(Preview& preview, TextNode& text, const data::Hero* captain, int skillId, int level) {
  SkillTrial trial(preview.tables(), skillUnitsOf(preview, captain));
  const data::skill::SkillEffect effect =
      trial.book().contains(skillId) ? trial.evaluate(skillId, level) : data::skill::SkillEffect{};
  setRuns(text, data::parseColorMarkup(data::skill::describe(skillRows(preview).at(skillId), effect)));
}

/// The views name their controls alike, by the side "Cur" or "Next". A skill without a row leaves the side as it is.
void fillSide(Preview& preview, Node& panel, const data::Hero* captain, const std::string& side, int skillId,
              int level) {
  const data::HeroSkill* found = skillRows(preview).find(skillId);
  if (!found) return;
  const data::HeroSkill& skill = *found;
  setPicture(panel.at<ImageNode>(side + "Skill"), skill);
  panel.at<TextNode>(side == "Cur" ? "SkillName" : "SkillName_0").setText(skill.name);
  panel.at<TextNode>(side + "LvText").setText(std::to_string(level));
  setDescription(preview, panel.at<TextNode>(side + "Des"), captain, skillId, level);
}

Node& skillBox(Node& page, std::size_t index) { return page.at(fmt::format("skill_box_{}", index + 1)); }

}  // namespace

UnitSheet skillUnitOf(Preview& preview, const data::Hero& captain, const HeldAs& held) {
  using data::skill::Attribute;
  double hit = captain.hitValue, crit = captain.criValue, tough = captain.toughValue, dodge = captain.dodgeValue;
  for (const data::AttribBonus& bonus : combatStatBonusesOf(preview, captain, held)) {
    if (bonus.name == "hitValue") hit += bonus.amount;
    if (bonus.name == "criValue") crit += bonus.amount;
    if (bonus.name == "toughValue") tough += bonus.amount;
    if (bonus.name == "dodgeValue") dodge += bonus.amount;
  }
  const data::CaptainAttributes attributes = attributesOf(preview, captain, held).value_or(data::CaptainAttributes{});
  UnitSheet unit{.id = captain.id, .job = captain.job, .country = captain.country};
  unit.attributes = {{Attribute::atk, attributes.atk},  {Attribute::def, attributes.def},
                     {Attribute::maxHp, attributes.hp}, {Attribute::hp, attributes.hp},
                     {Attribute::inte, captain.inte},   {Attribute::cmd, captain.cmd},
                     {Attribute::hitValue, hit},        {Attribute::criValue, crit},
                     {Attribute::toughValue, tough},    {Attribute::dodgeValue, dodge}};
  return unit;
}

TrialSetup skillUnitsOf(Preview& preview, const data::Hero& captain, const HeldAs& held) {
  const UnitSheet unit = skillUnitOf(preview, captain, held);
  return {.attacker = unit, .defender = unit, .owner = unit};
}

TrialSetup skillUnitsOf(Preview& preview, const data::Hero* captain) {
  if (!captain) return {};
  return skillUnitsOf(preview, *captain, standingOf(preview.sample(), *captain));
}

namespace {

/// The silver that the level after one costs; none past the last level.
std::optional<std::int64_t> nextLevelCost(Preview& preview, int level) {
  const auto& levels = preview.tables().load(data::Config_HeroSkillLv);
  const std::optional<int> next = data::following(level);
  if (!next || !levels.find(*next)) return std::nullopt;
  return data::skillRaiseCost(levels, level, *next);
}

/// The quality pair of a skill: the background of its quality under the picture and the frame of it over.
void showQualityPair(Node& panel, const std::string& under, const std::string& over, const data::HeroSkill& skill) {
  showQuality(panel.at<ImageNode>(over), panel.at<ImageNode>(under), skill.quality);
}

/// The cost line, in the words of either view: the panel's coin is its Image_2, the popup's its Image_272.
constexpr const char* kCostLine[] = {"Text_29", "Image_2", "Image_272", "CountDown"};

/// The two sides of a level-up view, each in the skill's quality pair, and the price of the next level; null where
/// the tables lack the price, and then the button raises nothing. Past the last level there is no next level: the
/// cost line goes, with the requirement, and the next side keeps no level.
const data::HeroSkillLevel* fillLevelUpView(Preview& preview, Node& panel, int skillId, int level) {
  const auto* price = preview.tables().load(data::Config_HeroSkillLv).after(level);
  fillSide(preview, panel, viewedHero(preview), "Cur", skillId, level);
  if (price) fillSide(preview, panel, viewedHero(preview), "Next", skillId, data::saturatedSum(level, 1));
  if (const data::HeroSkill* skill = skillRows(preview).find(skillId)) {
    showQualityPair(panel, "CurSkillBg", "CurLv", *skill);
    showQualityPair(panel, "NextSkillBg", "NextLv", *skill);
  }
  panel.at("GoGet_Button").visible = false;
  const auto cost = nextLevelCost(preview, level);
  if (cost) panel.at<TextNode>("CountDown").setText(std::to_string(*cost));
  for (const char* node : kCostLine) {
    if (Node* found = panel.find(node)) found->visible = cost.has_value();
  }
  if (Node* tip = panel.find("tip"); tip && !price) tip->visible = false;
  panel.at<ButtonNode>("LvUp_Button").enabled = price != nullptr;
  return price;
}

/// The popup's condition line, its caption and its words on either side of one point, is centred on that point, and
/// its letters give way until it fits between the two skills' cards. The skill page's plate, which has no caption,
/// keeps its place.
void fitConditionLine(Preview& preview, Node& tip) {
  constexpr double kRoom = 210;  ///< Between the two cards, with a margin on either side.
  constexpr int kSmallest = 14;
  auto* caption = tip.find("Text_1") ? tip.find("Text_1")->as<TextNode>() : nullptr;
  auto* words = tip.find("text") ? tip.find("text")->as<TextNode>() : nullptr;
  if (!caption || !words) return;
  const auto& metrics = preview.canvas();
  const auto width = [&] { return caption->extent(metrics).width + words->extent(metrics).width; };
  while (width() > kRoom && words->fontSize > kSmallest) {
    --words->fontSize;
    caption->fontSize = words->fontSize;
  }
  const double middle = tip.size ? tip.size->width / 2 : 0;
  const double meet = middle + (caption->extent(metrics).width - words->extent(metrics).width) / 2;
  caption->position.x = meet;
  words->position.x = meet;
}

/// The step from a level to the next, for the captain in view and the silver held. The button raises nothing unless the
/// next level is open. While the captain's level is short of it, the condition line says which level, in the words of
/// its own label; while only the silver is, the go button, which leads to the bank where silver is had, stands in the
/// place of the level-up button.
data::SkillStep showNextStep(Preview& preview, Node& panel, int level, const data::HeroSkillLevel& price) {
  const data::SkillStep step =
      data::nextSkillStep(preview.tables().load(data::Config_HeroSkillLv), level,
                          preview.sample().viewedCaptain().level, preview.sample().player.silver);
  const bool blocked = step == data::SkillStep::WaitsForCaptain;
  panel.at<ButtonNode>("LvUp_Button").enabled = step == data::SkillStep::Open;
  panel.at("LvUp_Button").visible = step != data::SkillStep::ShortOfSilver;
  panel.at("GoGet_Button").visible = step == data::SkillStep::ShortOfSilver;
  Node* tip = panel.find("tip");
  if (!tip) return step;
  tip->visible = blocked;
  auto& requirement = tip->at<TextNode>("text");
  const std::size_t label = requirement.text.find(": ");
  if (blocked && label != std::string::npos) {
    requirement.setText(requirement.text.substr(0, label + 2) + std::to_string(price.heroLv));
  }
  if (blocked) fitConditionLine(preview, *tip);
  return step;
}

/// Whether a rank holds a captain's skill of that number, from 1. Without the rank's row the skill is taken as open.
bool rankHoldsSkill(Preview& preview, int rank, int skill) {
  const data::HeroRank* row = preview.tables().load(data::Config_HeroQuality).find(rank);
  return !row || skill <= row->hasSkillNum;
}

/// Whether the rank of the captain in view holds its skill of that number, from 1.
bool skillOpen(Preview& preview, int skill) {
  return rankHoldsSkill(preview, preview.sample().viewedCaptain().rank, skill);
}

/// A skill past those that the rank of the captain in view holds is not open yet: it has no level, and so no level to
/// raise nor price for one; the plate names, after its label, the promotion rank that opens it, or says that it is not
/// open where no rank does. The description says what the skill does at the first level, the one it opens at. Returns
/// whether the skill is shut.
bool showRankRequirement(Preview& preview, Node& panel, int skill, int skillId) {
  const bool shut = !skillOpen(preview, skill);
  panel.at("CurLvText").visible = !shut;
  if (!shut) return false;
  for (const char* node : kCostLine) {
    if (Node* found = panel.find(node)) found->visible = false;
  }
  const Sample::Captain& captain = preview.sample().viewedCaptain();
  const int level =
      shownSkillLevel(preview, captain.rank, skill, captain.skillLevels.at(static_cast<std::size_t>(skill - 1)));
  describeSkill(preview, panel.at<TextNode>("CurDes"), viewedHero(preview), skillId, level);
  const auto& ranks = preview.tables().load(data::Config_HeroQuality);
  panel.at<ButtonNode>("LvUp_Button").enabled = false;
  panel.at("LvUp_Button").visible = false;
  panel.at("GoGet_Button").visible = false;
  Node* tip = panel.find("tip");
  if (!tip) return true;
  tip->visible = true;
  auto& requirement = tip->at<TextNode>("text");
  const auto& words = preview.tables().load(data::Config_Language);
  const std::optional<int> opening = data::rankOpeningSkill(ranks, skill);
  const std::string* word = data::findText(words, opening ? data::MixedKey{"jinjie"} : data::MixedKey{"wkq"});
  const std::size_t label = requirement.text.find(": ");
  if (!word || label == std::string::npos) return true;
  requirement.setText(requirement.text.substr(0, label + 2) + *word + (opening ? " " + std::to_string(*opening) : ""));
  fitConditionLine(preview, *tip);
  return true;
}

}  // namespace

void fillSkillLevelUp(Preview& preview, Node& popup, int skillId, int level) {
  Node& panel = popup.at("panel");
  const data::HeroSkillLevel* price = fillLevelUpView(preview, panel, skillId, level);
  // Past the last level the right side, the next level, stands empty, and so does the arrow that leads to it.
  for (const char* next : {"NextSkillBgBack", "NextSkillBg", "NextSkill", "NextLv", "Image_63", "NextLvText",
                           "SkillName_0", "NextDes", "Image_258"}) {
    panel.at(next).visible = price != nullptr;
  }
  if (price) showNextStep(preview, panel, level, *price);
}

LineUpBars lineUpBarsOf(Preview& preview, const data::Hero& captain) {
  LineUpBars bars;
  const double most = preview.tables().load(data::Config_GameData).battle.maxMoral;
  if (most <= 0) return bars;
  std::vector<data::SkillAtLevel> raising;
  if (const Sample::Captain* held = heldRecord(preview.sample(), captain.id)) {
    for (int step = 1; step <= held->talentsActivated; ++step) {
      if (const auto talent = data::talentOf(captain, step)) raising.push_back(*talent);
    }
    for (std::size_t at = 0;
         std::cmp_less(at, held->stage) && at < captain.superHeroId.size() && at < captain.superHeroLv.size(); ++at) {
      raising.push_back({captain.superHeroId[at], captain.superHeroLv[at]});
    }
  }
  SkillTrial trial(preview.tables(), skillUnitsOf(preview, &captain));
  double morale = 0;
  for (const data::SkillAtLevel& skill : raising) {
    if (!trial.book().contains(skill.skillId)) continue;
    const data::skill::SkillEffect effect = trial.evaluate(skill.skillId, skill.lv);
    if (!effect.permanentIncAttr) continue;
    if (const auto added = effect.permanentIncAttr->number(data::skill::Key::morale)) morale += *added;
  }
  bars.morale = std::clamp(100 * morale / most, 0.0, 100.0);
  return bars;
}

int shownSkillLevel(Preview& preview, int rank, int skill, int level) {
  if (rankHoldsSkill(preview, rank, skill)) return level;
  const auto& levels = preview.tables().load(data::Config_HeroSkillLv);
  return levels.begin() == levels.end() ? level : levels.begin()->lv;
}

bool hasSkillToRaise(Preview& preview, std::size_t skill) {
  const Sample& sample = preview.sample();
  const Sample::Captain& captain = sample.viewedCaptain();
  return skill < captain.skillLevels.size() && skillOpen(preview, static_cast<int>(skill) + 1) &&
         data::nextSkillStep(preview.tables().load(data::Config_HeroSkillLv), captain.skillLevels[skill], captain.level,
                             sample.player.silver) == data::SkillStep::Open;
}

bool hasSkillToRaise(Preview& preview) {
  for (std::size_t skill = 0; skill < kSkillBoxes; ++skill) {
    if (hasSkillToRaise(preview, skill)) return true;
  }
  return false;
}

bool raiseSkill(Preview& preview, std::size_t skill) {
  Sample::Captain& captain = preview.sample().viewedCaptain();
  if (skill >= captain.skillLevels.size() || !skillOpen(preview, static_cast<int>(skill) + 1)) return false;
  int& level = captain.skillLevels[skill];
  const auto cost = nextLevelCost(preview, level);
  const data::SkillStep step = data::nextSkillStep(preview.tables().load(data::Config_HeroSkillLv), level,
                                                   captain.level, preview.sample().player.silver);
  if (!cost || step != data::SkillStep::Open) return false;
  data::takeFrom(preview.sample().player.silver, *cost);
  ++level;
  return true;
}

namespace {

/// The skills of the captain in view that its rank holds: its first ones.
std::span<int> openSkillLevels(Preview& preview) {
  Sample::Captain& captain = preview.sample().viewedCaptain();
  std::size_t open = 0;
  while (open < captain.skillLevels.size() && skillOpen(preview, static_cast<int>(open) + 1)) ++open;
  return std::span(captain.skillLevels).first(open);
}

}  // namespace

int raiseSkillsAtOnce(Preview& preview) {
  return data::raiseSkillsAtOnce(preview.tables().load(data::Config_HeroSkillLv), openSkillLevels(preview),
                                 preview.sample().viewedCaptain().level, preview.sample().player.silver);
}

std::optional<int> lowestOpenSkillLevel(Preview& preview) {
  const std::span<int> open = openSkillLevels(preview);
  if (open.empty()) return std::nullopt;
  return *std::ranges::min_element(open);
}

void fillSkillPanel(Preview& preview, Node& root, const data::Hero& captain, std::size_t chosen,
                    std::function<void()> raised) {
  const std::array<int, kSkillBoxes> skillIds{captain.sk1, captain.sk2, captain.sk3, captain.sk4};
  if (chosen >= kSkillBoxes) return;
  const int level = preview.sample().viewedCaptain().skillLevels[chosen];
  // The panel shows the two levels and the price, and at its foot the button, or in its place what blocks the next
  // level. The button raises the chosen skill, again and again while it is held, and its holder shows it.
  Node& panel = root.at("panel");
  if (const data::HeroSkillLevel* price = fillLevelUpView(preview, panel, skillIds[chosen], level)) {
    // The foot shows one of its three: here the condition plate takes the button's place.
    if (showNextStep(preview, panel, level, *price) == data::SkillStep::WaitsForCaptain) {
      panel.at("LvUp_Button").visible = false;
    }
  }
  showRankRequirement(preview, panel, static_cast<int>(chosen) + 1, skillIds[chosen]);
  whenHeld(panel.at("LvUp_Button"), [&preview, chosen, raised = std::move(raised)] {
    if (raiseSkill(preview, chosen)) raised();
  });
}

void fillSkillPage(Preview& preview, Node& page, const data::Hero& captain, std::size_t chosen) {
  const std::array<int, kSkillBoxes> skillIds{captain.sk1, captain.sk2, captain.sk3, captain.sk4};
  const auto& levels = preview.sample().viewedCaptain().skillLevels;
  const auto choose = [&preview, &page, &captain](std::size_t chosen) {
    for (std::size_t index = 0; index < kSkillBoxes; ++index)
      skillBox(page, index).at("Image").visible = index == chosen;
    fillSkillPanel(preview, page.at("ProjectNode_1"), captain, chosen,
                   [&preview, &page, &captain, chosen] { fillSkillPage(preview, page, captain, chosen); });
  };
  for (std::size_t index = 0; index < kSkillBoxes; ++index) {
    Node& box = skillBox(page, index);
    const data::HeroSkill* skill = skillRows(preview).find(skillIds[index]);
    box.visible = skill != nullptr;
    if (!skill) continue;
    setPicture(box.at<ImageNode>("child"), *skill);
    box.at("Image_2").visible = hasSkillToRaise(preview, index);
    showQualityPair(box, "skill_box_bg", fmt::format("skillimg_{}", index + 1), *skill);
    // A shut skill has no level yet.
    auto& levelText = box.at<TextNode>("num_txt");
    levelText.setText(std::to_string(levels[index]));
    levelText.visible = skillOpen(preview, static_cast<int>(index) + 1);
    whenTapped(box, [&preview, &box, choose, index] {
      choose(index);
      preview.chose(box);
    });
  }
  if (chosen < kSkillBoxes && skillBox(page, chosen).visible) choose(chosen);
}

void fillExclusiveSkillLevelUp(Preview& preview, Node& popup, int skillId, int level, int itemStage, int slotOpensAt) {
  Node& panel = popup.at("panel");
  const data::HeroSkill* skill = skillRows(preview).find(skillId);
  if (!skill) return;
  // A skill not yet learnt has no effect to describe at its level.
  if (level > 0) {
    fillSide(preview, panel, viewedHero(preview), "Cur", skillId, level);
  } else {
    setPicture(panel.at<ImageNode>("CurSkill"), *skill);
    panel.at<TextNode>("CurLvText").setText("0");
  }
  panel.at<TextNode>("SkillName").setText(skill->name);
  const data::ExclusiveSkillLevel* next = preview.tables().load(data::Config_artiFactSkillLv).after(level);
  auto& button = panel.at<ButtonNode>("LvUp_Button");
  button.enabled = next != nullptr;
  // At the last level the next level, the arrow to it and its price go, and the description is of the level reached,
  // under its picture.
  for (const char* side : {"Image_4_Copy", "NextSkill", "NextLv", "label_next", "NextLvText", "NextDes", "Image_258",
                           "Text_29", "Image_272", "CountDown"}) {
    panel.at(side).visible = next != nullptr;
  }
  panel.at("CurDes").visible = next == nullptr && level > 0;
  if (!next) {
    panel.at("tip").visible = false;
    return;
  }
  fillSide(preview, panel, viewedHero(preview), "Next", skillId, data::saturatedSum(level, 1));
  panel.at<TextNode>("CountDown").setText(std::to_string(next->costNum));
  // The stage asked is the later of the level's and the one that opens the slot.
  const int needed = std::max(next->needArtifactLv, slotOpensAt);
  const bool open = itemStage >= needed;
  panel.at("tip").visible = !open;
  button.enabled = open;
  if (!open) {
    const std::string& caption = data::textOf(preview.tables().load(data::Config_Language), "xysqdj");
    panel.at<TextNode>("tip/text").setText(caption + " " + std::to_string(needed));
  }
}

void describeSkill(Preview& preview, TextNode& text, const data::Hero* captain, int skillId, int level) {
  if (skillRows(preview).find(skillId)) setDescription(preview, text, captain, skillId, level);
}

std::string stateLineOf(Preview& preview, const data::Hero& captain, const data::HeroSkill& state) {
  const auto& levels = preview.tables().load(data::Config_HeroSkillLv);
  int level = levels.begin() == levels.end() ? 1 : levels.begin()->lv;
  const std::array<int, 4> skills = {captain.sk1, captain.sk2, captain.sk3, captain.sk4};
  const auto brings = std::find(skills.begin(), skills.end(), state.id / 10);
  if (const Sample::Captain* held = heldRecord(preview.sample(), captain.id); held && brings != skills.end()) {
    const auto number = static_cast<std::size_t>(brings - skills.begin());
    level = shownSkillLevel(preview, held->rank, static_cast<int>(number) + 1, held->skillLevels.at(number));
  }
  SkillTrial trial(preview.tables(), skillUnitsOf(preview, &captain));
  const data::skill::SkillEffect effect =
      trial.book().contains(state.id) ? trial.evaluate(state.id, level) : data::skill::SkillEffect{};
  return data::stateLine(state, data::skill::describe(state, effect));
}

void fillSkillInfo(Preview& preview, Node& popup, const data::Hero& captain, int level) {
  Node& panel = popup.at("panel");
  fillSide(preview, panel, &captain, "Cur", captain.sk1, level);
  panel.at<TextNode>("Text_chuanzhang").setText(captain.name);
  panel.at<TextNode>("Text_dengji").setText(std::to_string(level));
}

}  // namespace keel::app
