// The pages of the captain detail screen on which skills, trainings, talents, bonds and masteries grow.

#include <algorithm>
#include <limits>
#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "app/connect.h"
#include "app/filling/captains.h"
#include "app/filling/markup.h"
#include "app/filling/notices.h"
#include "app/filling/rewards.h"
#include "app/filling/skills.h"
#include "app/placing.h"
#include "app/skill_trial.h"
#include "app/wiring/features.h"
#include "app/wiring/shared.h"
#include "data/captain/bonds.h"
#include "data/captain/combat_power.h"
#include "data/captain/exclusive_items.h"
#include "data/captain/hero_skills.h"
#include "data/captain/masteries.h"
#include "data/captain/talents.h"
#include "data/captain/training.h"
#include "data/config/game_data.h"
#include "data/config/image_paths.h"
#include "data/config/items.h"
#include "data/economy/quests.h"
#include "data/economy/shops.h"
#include "data/saturated.h"
#include "data/skill/description.h"
#include "data/text/placeholders.h"
#include "data/world/instances.h"
#include "data/world/voyage_trials.h"
#include "layout/catalogue.h"
#include "platform/scene/scrolling.h"
#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

using scene::Node;

/// The sample captain's row; null where the tables lack it, and then the template's words stay.
const data::Hero* sampleCaptain(Preview& preview) {
  return preview.tables().load(data::Config_Hero).find(preview.sample().viewedCaptain().id);
}

/// The level of the captain's main skill, the one that the popups show.
int skillLevel(Preview& preview) { return preview.sample().viewedCaptain().skillLevels.front(); }

// Skills.

// The one-key level-up opens at a level of the player's; before that its button says which. Once open, it raises the
// captain's skills, the lowest first, as far as the captain's level and the silver allow, and the page shows them with
// the same box chosen. With nothing to raise it says what stops the lowest skill: short of silver alone it leads to
// the bank, as the panel's go button does; waiting for the captain, it names the level, in the words of the panel's
// plate; at the last level it raises nothing.
void oneKeyOpensByLevel(Preview& preview, Node& page) {
  const data::GameData& game = preview.tables().load(data::Config_GameData);
  const auto feature = game.newBie.openLvs.find("oneKeySkills");
  if (feature != game.newBie.openLvs.end() && preview.sample().player.level < feature->second.lv) {
    const std::string line =
        feature->second.name + " " + data::fillPositional(game.levelUp.openTip, {std::to_string(feature->second.lv)});
    whenTapped(page.at("Button_OneKeySkills"), [&preview, line] { showToast(preview, line); });
    return;
  }
  whenTapped(page.at("Button_OneKeySkills"), [&preview, &page] {
    const data::Hero* captain = sampleCaptain(preview);
    if (!captain) return;
    if (raiseSkillsAtOnce(preview) > 0) {
      std::size_t chosen = 0;
      for (std::size_t box = 0; box < 4; ++box) {
        if (page.at("skill_box_" + std::to_string(box + 1) + "/Image").visible) chosen = box;
      }
      fillSkillPage(preview, page, *captain, chosen);
      return;
    }
    const Sample::Captain& shown = preview.sample().viewedCaptain();
    const auto& levels = preview.tables().load(data::Config_HeroSkillLv);
    const std::optional<int> lowest = lowestOpenSkillLevel(preview);
    if (!lowest) return;
    switch (data::nextSkillStep(levels, *lowest, shown.level, preview.sample().player.silver)) {
      case data::SkillStep::ShortOfSilver:
        if (mayOpen(preview, "FUKUUI")) preview.open("FUKUUI");
        break;
      case data::SkillStep::WaitsForCaptain: {
        const std::string& plate = page.at<scene::TextNode>("ProjectNode_1/panel/tip/text").text;
        const std::size_t label = plate.find(": ");
        if (label == std::string::npos) break;
        showToast(preview, plate.substr(0, label + 2) + std::to_string(levels.at(*lowest + 1).heroLv));
        break;
      }
      default: break;
    }
  });
}

const Wiring skillPage = wiring("ui/heroui/NodeSkill").of({
    runs([](Preview& preview, Node& page) {
      if (const data::Hero* captain = sampleCaptain(preview)) fillSkillPage(preview, page, *captain);
    }),
    runs(oneKeyOpensByLevel),
    opensFeature("ProjectNode_1/panel/GoGet_Button", "FUKUUI", "bank"),
    each(1, 4, madeTouchable("skill_box_#", "a tap on a box chooses its skill for the panel")),
});

// Skill points come back on the server's countdown, so no level waits for a purchase of them: what a level can lack
// besides the captain's level is its silver. The panel's go button and the popup's buy button stand in for the level-up
// button while it does, and lead to the bank, where silver is had, once the bank is open. Opened alone, the panel
// shows the captain's first skill, the one that the page chooses first.
void showFirstSkill(Preview& preview, Node& panel) {
  if (panel.as<scene::NestedLayout>()) return;
  if (const data::Hero* captain = sampleCaptain(preview)) {
    fillSkillPanel(preview, panel, *captain, 0, [&preview, &panel] { showFirstSkill(preview, panel); });
  }
}

const Wiring skillPanel = wiring("ui/heroui/HeroSkillLvUp_copy").of({
    runs(showFirstSkill),
    opensFeature("panel/GoGet_Button", "FUKUUI", "bank"),
});

// The popup shows the captain's main skill. Its button raises it, again and again while it is held, until the
// captain's level, the last level or the silver stops it.
void showSkillLevelUp(Preview& preview, Node& popup) {
  const data::Hero* captain = sampleCaptain(preview);
  if (!captain) return;
  fillSkillLevelUp(preview, popup, captain->sk1, skillLevel(preview));
  whenHeld(popup.at("panel/LvUp_Button"), [&preview, &popup] {
    if (raiseSkill(preview, 0)) showSkillLevelUp(preview, popup);
  });
}

const Wiring skillPopup = wiring("ui/heroui/HeroSkillLvUp").of({
    runs(showSkillLevelUp),
    opensFeature("panel/GoGet_Button", "FUKUUI", "bank"),
});

const Wiring skillInfo = wiring("ui/common/ShowSkillInfo").of({
    runs([](Preview& preview, Node& popup) {
      if (const data::Hero* captain = sampleCaptain(preview)) fillSkillInfo(preview, popup, *captain, skillLevel(preview));
    }),
});

// Training.

// The sample captain trains at its rank, in the trainings of its ship type.
constexpr int kTrainingSlots = 4;

/// None where the tables have no sample captain, rank or training set, and then the template's words stay.
std::optional<data::TrainingSlot> sampleTraining(Preview& preview, int slot) {
  const data::Hero* captain = sampleCaptain(preview);
  const data::HeroRank* rank = preview.tables().load(data::Config_HeroQuality).find(preview.sample().viewedCaptain().rank);
  if (!captain || !rank) return std::nullopt;
  const data::TrainingSet* set = data::trainingSetOf(preview.tables().load(data::Config_HeroEquPolicy), *rank, captain->job);
  if (!set) return std::nullopt;
  return data::slotsOf(*set)[static_cast<std::size_t>(slot - 1)];
}

struct AttributeLook {
  std::string_view key;
  std::string_view label;  ///< The one-word art of the training page.
};

constexpr AttributeLook kAttributeLooks[] = {
    {"atk", "gong"},
    {"def", "fang"},
    {"maxHp", "xue"},
    {"toughValue", "ren"},
    {"hitValue", "zhong"},
    {"criValue", "bao"},
};

const AttributeLook* lookOf(std::string_view attribute) {
  for (const AttributeLook& look : kAttributeLooks) {
    if (look.key == attribute) return &look;
  }
  return nullptr;
}

/// A training kind's picture: the frame of the icons sheet numbered by the kind, as the template's "icons_training6.png"
/// stands for kind 6.
std::string trainingPicture(const data::TrainingSlot& training) { return "icons_training" + std::to_string(training.type) + ".png"; }

std::string raise(const data::TrainingSlot& training) {
  return data::withSign(static_cast<long long>(training.attribute.amount));
}

/// Whether the sample player holds the material and the silver of a training.
bool canPay(Preview& preview, const data::TrainingSlot& training) {
  const Sample& sample = preview.sample();
  const auto held = sample.items.find(training.material.itemId);
  return held != sample.items.end() && held->second >= training.material.count && sample.player.silver >= training.price;
}

// Each slot shows the picture of its training's kind and its state at the captain's level: not yet open, with its
// opening mark and level in the place of the attribute; open and trainable; or open and short of its material. An open
// slot shows the attribute that its training raises, and by how much.
void showTrainings(Preview& preview, Node& page) {
  for (int slot = 1; slot <= kTrainingSlots; ++slot) {
    const std::optional<data::TrainingSlot> sample = sampleTraining(preview, slot);
    if (!sample) continue;
    const data::TrainingSlot& training = *sample;
    Node& card = page.at("equip_" + std::to_string(slot));
    const bool open = training.isOpenAt(preview.sample().viewedCaptain().level);
    const bool done = preview.sample().viewedCaptain().trained.contains(slot);
    const bool payable = open && !done && canPay(preview, training);
    card.at("status").visible = payable;
    card.at("status1").visible = open && !done && !payable;
    card.at("kaiqi").visible = !open;
    card.at<scene::ImageNode>("back").texture.name = trainingPicture(training);
    card.at<scene::TextNode>("kaiqi/label").setText(std::to_string(training.lv));
    card.at("Image_16").visible = open;
    Node& label = card.at("Image_16");
    if (const AttributeLook* look = lookOf(training.attribute.name)) {
      label.as<scene::ImageNode>()->texture.name = "artText2_czxl_shuxing_" + std::string(look->label) + ".png";
    }
    label.at<scene::TextNode>("Text_2").setText(raise(training));
  }
  // At the last rank, once its four trainings are done, there is nothing left to train or promote.
  const Sample::Captain& captain = preview.sample().viewedCaptain();
  if (auto* once = page.search("Button_equip_once"); once && once->as<scene::ButtonNode>()) {
    once->as<scene::ButtonNode>()->enabled =
        static_cast<int>(captain.trained.size()) < kTrainingSlots ||
        (captain.rank < std::numeric_limits<int>::max() &&
         preview.tables().load(data::Config_HeroQuality).after(captain.rank) != nullptr);
  }
}

void train(Preview& preview, Node& popup, int slot);
void showTrainingSources(Preview& preview, Node& half, int itemId);

// The half of one training: what it raises, the material it takes, its silver and the captain level it needs. Its
// button trains the slot and closes `owner`, the popup that holds the half or the half alone.
void showTrainingHalf(Preview& preview, Node& popup, Node& owner, int slot) {
  const std::optional<data::TrainingSlot> sample = sampleTraining(preview, slot);
  if (!sample) return;
  const data::TrainingSlot& training = *sample;
  const std::string kind = "Image_14/Image_265/";
  const std::string material = "Image_14/Image_265_Copy/";
  popup.at<scene::ImageNode>(kind + "icon").texture.name = trainingPicture(training);
  if (const data::TrainingKind* row = preview.tables().load(data::Config_HeroTrain).find(training.type)) {
    setText(popup, kind + "name1", row->name);
  }
  if (lookOf(training.attribute.name)) setText(popup, kind + "type", std::string(attributeWord(training.attribute.name)));
  setText(popup, kind + "ability", raise(training));
  fillSlot(preview, popup.at(material + "icon1"), {data::RewardType::Item, training.material.itemId, training.material.count});
  setText(popup, material + "needNum", std::to_string(training.material.count));
  // The count held is the one that decides whether the training can be paid.
  const auto held = preview.sample().items.find(training.material.itemId);
  setText(popup, material + "curNum", std::to_string(held == preview.sample().items.end() ? 0 : held->second));
  setText(popup, material + "cost", std::to_string(training.price));
  setText(popup, material + "intro", "선장 레벨이 " + std::to_string(training.lv) + "레벨 달성하여야 됩니다.");
  // The condition shows while the captain's level is short of it; the popup offers to train only what can be paid,
  // and a training done offers neither.
  const bool open = training.isOpenAt(preview.sample().viewedCaptain().level);
  popup.at(material + "intro").visible = !open;
  const bool done = preview.sample().viewedCaptain().trained.contains(slot);
  const bool payable = open && !done && canPay(preview, training);
  popup.at("Image_14/active").visible = payable;
  popup.at("Image_14/getequip").visible = !payable && !done;
  whenTapped(popup.at("Image_14/active"), [&preview, &owner, slot] { train(preview, owner, slot); });
}

// The popup of one training, in its half.
void showTraining(Preview& preview, Node& popup, int slot) { showTrainingHalf(preview, popup.at("panel/node1"), popup, slot); }

/// Spends a training's material and silver.
void pay(Preview& preview, const data::TrainingSlot& training) {
  Sample& sample = preview.sample();
  data::takeFrom(sample.items[training.material.itemId], training.material.count);
  data::takeFrom(sample.player.silver, training.price);
}

/// Once all four trainings of its rank are done, the captain is promoted to the next, whose trainings start anew, and
/// the promotion shows: the step from the rank that it had. The result reads the state just made, as one opened on
/// the captain shows the last step made, and keeps it whatever follows.
void promoteOnceTrained(Preview& preview) {
  Sample::Captain& captain = preview.sample().viewedCaptain();
  if (static_cast<int>(captain.trained.size()) < kTrainingSlots) return;
  // The last rank has none after it: its trainings stay done, and nothing is promoted.
  if (captain.rank == std::numeric_limits<int>::max() ||
      !preview.tables().load(data::Config_HeroQuality).after(captain.rank))
    return;
  captain.trained.clear();
  ++captain.rank;
  preview.openResult("HERORANKUPSUCCESS", preview.sample());
}

/// The training page under the popups, if it is open.
Node* openTrainingPage(Preview& preview) {
  Node* detail = preview.findOpen("ui/heroui/HeroAttribUI");
  Node* button = detail ? detail->search("Button_equip_once") : nullptr;
  return button ? button->parent() : nullptr;
}

// A training pays its material and silver and is done; the popup closes and the page shows it, and the fourth done
// promotes the captain.
void train(Preview& preview, Node& popup, int slot) {
  const std::optional<data::TrainingSlot> training = sampleTraining(preview, slot);
  Sample::Captain& captain = preview.sample().viewedCaptain();
  if (!training || !training->isOpenAt(captain.level) || captain.trained.contains(slot) || !canPay(preview, *training)) {
    return;
  }
  // The last training of a rank promotes: below the promotion's level it is not taken, and says when it opens.
  if (static_cast<int>(captain.trained.size()) == kTrainingSlots - 1 && !featureOpen(preview, "heroRankUp")) return;
  pay(preview, *training);
  captain.trained.insert(slot);
  preview.close(popup);
  if (Node* page = openTrainingPage(preview)) showTrainings(preview, *page);
  promoteOnceTrained(preview);
}

// The one-tap training trains all four that are not yet done and promotes the captain, once each is open and paid
// for: it spends their materials and silver and shows the promotion. Otherwise it trains none and opens the first
// slot that cannot be; below the promotion's level it trains none and says when the promotion opens.
void trainAll(Preview& preview, Node&) {
  std::vector<std::pair<int, data::TrainingSlot>> trainings;
  for (int slot = 1; slot <= kTrainingSlots; ++slot) {
    const std::optional<data::TrainingSlot> training = sampleTraining(preview, slot);
    if (!training) return;
    if (preview.sample().viewedCaptain().trained.contains(slot)) continue;
    if (!training->isOpenAt(preview.sample().viewedCaptain().level) || !canPay(preview, *training)) {
      preview.openFilled("NEWHEROGETEQUIP", [slot, item = training->material.itemId](Preview& owner, Node& popup) {
        showTraining(owner, popup, slot);
        showTrainingSources(owner, popup.at("panel/node2"), item);
      });
      return;
    }
    trainings.emplace_back(slot, *training);
  }
  if (!featureOpen(preview, "heroRankUp")) return;
  for (const auto& [slot, training] : trainings) {
    pay(preview, training);
    preview.sample().viewedCaptain().trained.insert(slot);
  }
  promoteOnceTrained(preview);
}

// Completing all four trainings promotes the captain.

/// One source cell: the material that it yields, its name, and the level from which it opens with the lock while the
/// player is below it.
void fillSourceCell(Preview& preview, Node& cell, int itemId, const std::string& name, std::optional<int> opensAt) {
  // The cell's picture is the material that the source yields, by the items' icon pattern.
  cell.at<scene::ImageNode>("img").texture.name =
      data::numberedFrame(preview.tables().load(data::Config_UIPath).common.item, itemId);
  setText(cell, "name", name);
  // Cells stand about 115 points apart: a longer name is fitted to its cell, so that it keeps clear of the next.
  constexpr double kRoom = 108;
  fitWidth(preview, cell.at<scene::TextNode>("name"), kRoom);
  const bool locked = opensAt && preview.sample().player.level < *opensAt;
  cell.at("suo").visible = locked;
  cell.at("limit").visible = locked;
  if (locked) {
    const auto& tip = preview.tables().load(data::Config_GameData).levelUp.openTip;
    setText(cell, "limit", data::fillPositional(tip, {std::to_string(*opensAt)}));
  }
}

/// The level from which a voyage trial stage opens: the later of its chapter's, in the normal list or the hard, and
/// the trials' own; none where neither is known.
std::optional<int> trialOpensAt(Preview& preview, int stage) {
  std::optional<int> level;
  const auto& features = preview.tables().load(data::Config_GameData).newBie.openLvs;
  if (const auto trials = features.find("heroTrial"); trials != features.end()) level = trials->second.lv;
  const auto holds = [stage](const auto& chapter) {
    return std::ranges::find(chapter.instance, stage) != chapter.instance.end();
  };
  const auto& normal = preview.tables().load(data::Config_HeroTrialsChapter);
  const auto& hard = preview.tables().load(data::Config_HeroTrialsChapterHard);
  std::optional<int> chapterLevel;
  if (const auto found = std::ranges::find_if(normal, holds); found != normal.end()) {
    chapterLevel = found->needLv;
  } else if (const auto other = std::ranges::find_if(hard, holds); other != hard.end()) {
    chapterLevel = other->needLv;
  }
  if (chapterLevel) level = std::max(level.value_or(*chapterLevel), *chapterLevel);
  return level;
}

/// The market's shop type, whose offers the sources' shop stands for.
constexpr int kMarketShopType = 1;

/// Whether an offer of the market sells an item.
bool marketSells(Preview& preview, int itemId) {
  return std::ranges::any_of(preview.tables().load(data::Config_ShopDropItem), [itemId](const data::ShopOffer& offer) {
    return offer.shopType == kMarketShopType && offer.itemType == data::RewardType::Item && offer.itemId == itemId;
  });
}

// Where a training's material is had: the pirate hunts that show it among their rewards, in the top row, each by its
// port and number (the hunts that yield one material often share a name), and the voyage trials whose wins pay it, in
// the bottom row, each locked below its chapter's level or the trials' own, whichever is later; the hunts' cells are
// locked below the pirate hunts' level. Cells left over are hidden. A hunt's cell goes on with that hunt's battle, a
// trial's opens the voyage trials, or says its level while locked; the first cell open to the player, hunts first, is
// the recommended one. The shop stands for the market where one of its offers sells the material, and opens it; where
// none does, the shop's picture and line go.
void showTrainingSources(Preview& preview, Node& half, int itemId) {
  bool recommended = false;
  const auto recommend = [&recommended](Node& cell, bool open) {
    cell.at("tuijian").visible = open && !recommended;
    recommended = recommended || open;
  };
  const auto hunts = data::instancesYielding(preview.tables().load(data::Config_InstanceData), itemId);
  const auto huntsOpening = preview.tables().load(data::Config_GameData).opening("jiaofei");
  const std::optional<int> huntsOpenAt = huntsOpening ? std::optional(huntsOpening->lv) : std::nullopt;
  const bool huntsLocked = !featureLevelReached(preview, "jiaofei");
  for (std::size_t cell = 1; cell <= 3; ++cell) {
    Node& node = half.at("node" + std::to_string(cell));
    node.visible = cell <= hunts.size();
    if (!node.visible) continue;
    const data::InstanceStage& hunt = *hunts[cell - 1];
    fillSourceCell(preview, node, itemId, hunt.desc.empty() ? hunt.name : hunt.desc, huntsOpenAt);
    recommend(node, !huntsLocked);
    // Below the hunts' level the battle's road says at which level they open.
    whenTapped(node.at("bg"), [&preview, &half, stage = hunt.id] {
      if (!mayOpen(preview, "READYTOBATTLE")) return;
      goesOnWithStage(preview, half, stage, preview.tables().load(data::Config_GameData).batType.instance,
                      "READYTOBATTLE", false);
    });
  }
  const auto trials = data::trialsYielding(preview.tables().load(data::Config_HeroTrialsInst), itemId);
  for (std::size_t cell = 1; cell <= 3; ++cell) {
    Node& node = half.at("icon" + std::to_string(cell));
    node.visible = cell <= trials.size();
    if (!node.visible) continue;
    const std::optional<int> opensAt = trialOpensAt(preview, trials[cell - 1]->id);
    fillSourceCell(preview, node, itemId, trials[cell - 1]->name, opensAt);
    const bool locked = opensAt && preview.sample().player.level < *opensAt;
    recommend(node, !locked);
    whenTapped(node.at("bg"), [&preview, &node, locked] {
      if (locked) return void(showToast(preview, node.at<scene::TextNode>("limit").text));
      if (mayOpen(preview, "HEROTRIALUI")) preview.open("HEROTRIALUI");
    });
  }
  const bool sold = marketSells(preview, itemId);
  for (const char* part : {"shop", "Text_111_Copy_Copy"}) half.at(part).visible = sold;
  whenTapped(half.at("shop"), [&preview, sold] {
    if (sold && mayOpen(preview, "SHOPUI")) preview.open("SHOPUI");
  });
}

// The sources half by itself shows where the first slot's material is had, as the popup that holds it does for its
// slot's.
const Wiring trainingSources = wiring("ui/heroui/HeroTrainGet").of({
    runs([](Preview& preview, Node& half) {
      if (const auto training = sampleTraining(preview, 1)) showTrainingSources(preview, half, training->material.itemId);
    }),
    each(1, 3, madeTouchable("node#/bg", "a tap on a pirate hunt's cell goes on with that hunt")),
    each(1, 3, madeTouchable("icon#/bg", "a tap on a voyage trial's cell opens the voyage trials")),
    madeTouchable("shop", "a tap on the shop opens the market that sells the material"),
    unanswered("Image_14", "the sources half's back takes the taps on it"),
});

const Wiring trainingPage = wiring("ui/heroui/NodeExercise").of({
    each(1, 4, shows("equip_#/Image_16")),
    // The opening level stands before the word level, above the word open.
    each(1, kTrainingSlots, labels("equip_#/kaiqi", "", {-14, 13})),
    runs(showTrainings),
    each(1, kTrainingSlots, [](int slot) {
      return opensOn("equip_" + std::to_string(slot), "NEWHEROGETEQUIP",
                     runs([slot](Preview& preview, Node& popup) {
                       showTraining(preview, popup, slot);
                       if (const auto training = sampleTraining(preview, slot)) {
                         showTrainingSources(preview, popup.at("panel/node2"), training->material.itemId);
                       }
                     }));
    }),
    each(1, kTrainingSlots, madeTouchable("equip_#", "a tap on a training slot opens its training")),
    onTap("Button_equip_once", runs(trainAll)),
});

// Opened alone, the half shows the first slot's training, as the popup does; its material's sources are the popup's
// other half, which its button opens.
const Wiring trainingHalf = wiring("ui/heroui/HeroEquipActive").of({
    runs([](Preview& preview, Node& half) {
      if (half.as<scene::NestedLayout>()) return;
      showTrainingHalf(preview, half, half, 1);
      whenTapped(half.at("Image_14/getequip"), [&preview] { preview.open("NEWHEROGETEQUIP"); });
    }),
    unanswered("Image_64", "the half's back takes the taps on it"),
});

// The training stands alone until its sources are asked for; then the halves stand side by side. Opened by itself, the
// popup shows the first slot's training, as a slot's tap shows that slot's.
const Wiring trainingPopup = wiring("ui/heroui/NewHeroGetEquip").of({
    runs([](Preview& preview, Node& popup) {
      showTraining(preview, popup, 1);
      if (const auto training = sampleTraining(preview, 1)) {
        showTrainingSources(preview, popup.at("panel/node2"), training->material.itemId);
      }
    }),
    hides("panel/Image_259"),
    hides("panel/node2"),
    moves("panel/node2", 0, -255),
    onTap("panel/node1/Image_14/getequip", moves("panel/node1", -384, -255), shows("panel/Image_259"), shows("panel/node2")),
    unanswered("panel/Image_259", "the back of the two halves takes the taps on it"),
    unanswered("panel/node2/Image_14", "the sources half's back takes the taps on it"),
});

// Talents.

constexpr double kTalentPageWidth = 670;

// The stage of the next talent to activate: its nine talents, each with its skill's picture and its effect as the
// formula book words it, those activated told from those still ahead, and the fragments and silver of the next. The button activates it while the stage's level and
// star limits, the fragments and the silver allow, and is grey otherwise.
void fillTalents(Preview& preview, Node& page) {
  const data::Hero* captain = sampleCaptain(preview);
  if (!captain) return;
  const Sample::Captain& shown = preview.sample().viewedCaptain();
  const int next = std::min(shown.talentsActivated + 1, data::kTalentSteps);
  const int tier = data::talentTierOf(next);
  setText(page, "lv", std::to_string(tier));
  const auto& skills = preview.tables().load(data::Config_HeroSkill);
  SkillTrial trial(preview.tables(), skillUnitsOf(preview, captain));
  // The template has one frame for every slot: a talent not yet activated stands greyed and dimmed, its frame, picture
  // and words, and an activated one in its own colours.
  constexpr scene::Colour kNotYet{128, 128, 128};
  constexpr std::uint8_t kNotYetOpacity = 110;
  for (int slot = 1; slot <= data::kTalentsPerTier; ++slot) {
    const int step = (tier - 1) * data::kTalentsPerTier + slot;
    const bool activated = data::talentActivated(step, shown.talentsActivated);
    Node& frame = page.at("t" + std::to_string(slot));
    auto& line = page.at<scene::TextNode>("att" + std::to_string(slot));
    for (Node* part : {&frame, &frame.at("icon")}) {
      part->colour = activated ? scene::Colour{} : kNotYet;
      part->opacity = activated ? 255 : kNotYetOpacity;
    }
    line.opacity = activated ? 255 : kNotYetOpacity;
    const auto talent = data::talentOf(*captain, step);
    const data::HeroSkill* skill = talent ? skills.find(talent->skillId) : nullptr;
    if (!skill) continue;
    frame.at<scene::ImageNode>("icon").texture = scene::Texture{"icons_skill" + std::to_string(skill->icon) + ".png"};
    setRuns(line, data::parseColorMarkup(data::skill::describe(*skill, trial.evaluate(skill->id, talent->lv))));
    // A talent of an effect of its own words it at length, past the room beside its slot: it goes by its name there.
    if (line.bounds(preview.canvas()).right() > kTalentPageWidth) line.setText(skill->name);
  }
  auto& activate = page.at<scene::ButtonNode>("active");
  const data::TalentStepCost* cost = preview.tables().load(data::Config_TalentCost).find(next);
  activate.enabled = false;
  // With every talent activated there is no next one to pay for: the cost line goes.
  const bool ahead = cost && shown.talentsActivated < data::kTalentSteps;
  for (const char* line : {"Text_23", "soul", "soulcost", "Image_121", "goldcost"}) page.at(line).visible = ahead;
  if (!ahead) return;
  fillSlot(preview, page.at("soul"), {data::RewardType::Item, captain->needSoul, cost->costSoul});
  const std::int64_t fragments = captainFragments(preview, preview.sample().viewedCaptain().id).value_or(0);
  setText(page, "soulcost", std::to_string(fragments) + "/" + std::to_string(cost->costSoul));
  setText(page, "goldcost", std::to_string(cost->costSilver));
  activate.enabled = hasTalentToActivate(preview);
}

// The activation spends the fragments and the silver of the next talent, and shows the page again.
void activateTalent(Preview& preview, Node& page) {
  const auto* cost = preview.tables().load(data::Config_TalentCost).after(preview.sample().viewedCaptain().talentsActivated);
  if (!cost || !page.at<scene::ButtonNode>("active").enabled) return;
  Sample& sample = preview.sample();
  spendCaptainFragments(preview, preview.sample().viewedCaptain().id, cost->costSoul);
  data::takeFrom(sample.player.silver, cost->costSilver);
  ++sample.viewedCaptain().talentsActivated;
  fillTalents(preview, page);
}

const Wiring talentPage = wiring("ui/heroui/HeroTalent").of({
    runs(fillTalents),
    onTap("active", runs(activateTalent)),
    opens("info", "HEROTALENTINFO"),
});

// What the activated talents add: each of the eight attributes that talents raise, summed over the talents, and the
// words of every talent that raises none of them. With none activated every total is 0 and the special text empty.
void fillTalentTotals(Preview& preview, Node& popup) {
  using data::skill::Key;
  const data::Hero* captain = sampleCaptain(preview);
  if (!captain) return;
  constexpr std::tuple<const char*, Key, std::string_view> kTotals[] = {
      {"atk", Key::atk, "공격"},
      {"def", Key::def, "방어"},
      {"maxHp", Key::maxHp, "HP"},
      {"dodgeValue", Key::dodgeValue, "회피"},
      {"toughValue", Key::toughValue, "근성"},
      {"hitValue", Key::hitValue, "명중"},
      {"criValue", Key::criValue, "크리티컬"},
      {"moveSpd", Key::moveSpd, "이동 속도"},
  };
  std::map<Key, double> totals;
  std::string special;
  const auto& skills = preview.tables().load(data::Config_HeroSkill);
  SkillTrial trial(preview.tables(), skillUnitsOf(preview, captain));
  for (int step = 1; step <= preview.sample().viewedCaptain().talentsActivated; ++step) {
    const auto talent = data::talentOf(*captain, step);
    const data::HeroSkill* skill = talent ? skills.find(talent->skillId) : nullptr;
    if (!skill) continue;
    const data::skill::SkillEffect effect =
        trial.book().contains(skill->id) ? trial.evaluate(skill->id, talent->lv) : data::skill::SkillEffect{};
    bool counted = false;
    for (const auto& [node, key, word] : kTotals) {
      const auto amount = effect.permanentIncAttr ? effect.permanentIncAttr->number(key) : std::nullopt;
      if (!amount) continue;
      totals[key] += *amount;
      counted = true;
    }
    if (!counted) special += (special.empty() ? "" : "\n") + data::skill::describe(*skill, effect);
  }
  for (const auto& [node, key, word] : kTotals) {
    setText(popup, std::string("panel/") + node, fmt::format("{} {}", word, data::withSign(data::numberText(totals[key]))));
  }
  setRuns(popup.at<scene::TextNode>("panel/sv/text"), data::parseColorMarkup(special));
  // Once broken through, the two lines under the box give what the stage reached adds, from its pair of talentBuff:
  // the orange line its second number, to HP, and the green its first, to the talents' attributes.
  const int stage = preview.sample().viewedCaptain().stage;
  const auto reached = stage >= 1 ? data::breakthroughOf(*captain, stage) : std::nullopt;
  for (const char* line : {"panel/Text_SJ1", "panel/Text_SJ2"}) popup.at(line).visible = reached.has_value();
  if (!reached) return;
  // Each line keeps its label, up to its colon, whenever the popup is filled again.
  const auto say = [&popup](const char* path, const std::string& value) {
    auto& line = popup.at<scene::TextNode>(path);
    line.setText(line.text.substr(0, line.text.find(':') + 1) + " " + value);
  };
  say("panel/Text_SJ1", "HP " + signedPercent(reached->buff.hp));
  say("panel/Text_SJ2", signedPercent(reached->buff.talent));
}

const Wiring talentInfo = wiring("ui/heroui/HeroTalentInfo").of({
    runs(fillTalentTotals),
    each({"Image_652", "Image_652_0", "Image_652_0_0"}, unanswered("panel/#", "the title's light and flourishes take the taps on them")),
});

// Bonds.

/// The level at which a held captain's bond stands.
int& bondLevelOf(Sample::Captain& captain, const data::Bond& bond) {
  return captain.bondLevels.try_emplace(bond.id, 1).first->second;
}

/// How many of an item the player holds.
std::int64_t heldItems(const Sample& sample, int item) {
  const auto found = sample.items.find(item);
  return found == sample.items.end() ? std::int64_t{0} : found->second;
}

/// Whether the player holds the silver and every material that a bond's level takes.
bool canPayBondLevel(const Sample& sample, const data::BondLevel& level) {
  return sample.player.silver >= level.silver && std::ranges::all_of(level.materials, [&sample](const data::MaterialCost& cost) {
           return heldItems(sample, cost.itemId) >= cost.count;
         });
}

/// Whether every member of a bond is held and promoted past the rank that the upgrade's condition names.
bool bondMembersReady(const Sample& sample, const data::Bond& bond) {
  std::vector<int> ranks;
  for (const int member : bond.heroStr) {
    const Sample::Captain* held = heldRecord(sample, member);
    ranks.push_back(held ? held->rank : 0);
  }
  return data::bondMembersPromoted(ranks);
}

/// Whether a captain's bond can be raised now: a level is left past the one that it stands at, its members are
/// promoted far enough, and the player holds its price. Its row's dot, and the bonds tab's, call for the upgrade then.
bool bondCanBeRaised(const Sample& sample, const Sample::Captain& captain, const data::Bond& bond) {
  const auto reached = captain.bondLevels.find(bond.id);
  const auto next = data::bondLevel(bond, (reached == captain.bondLevels.end() ? 1 : reached->second) + 1);
  return next && bondMembersReady(sample, bond) && canPayBondLevel(sample, *next);
}

/// The captain of that row of Config_Hero as the player holds it; null for one not held.
Sample::Captain* heldCaptain(Preview& preview, int id) {
  Sample& sample = preview.sample();
  if (sample.captain.id == id) return &sample.captain;
  for (Sample::HeldCaptain& other : sample.otherCaptains) {
    if (other.id == id) return &other;
  }
  return nullptr;
}

constexpr int kBondGrades = 5;

/// The level at which a bond reaches a star grade, from 1: the first grade at its first level, the last at its last,
/// and those between at even steps, so that twenty levels reach them at 1, 5, 10, 15 and 20.
int bondGradeLevel(const data::Bond& bond, int grade) {
  const auto levels = static_cast<int>(std::ssize(bond.costSilver));
  return std::max(1, levels * (grade - 1) / (kBondGrades - 1));
}

/// A bond's bonus in the words of its rows: the attribute's icon and its word, "+" and the share as a percentage.
/// Only the attack has an icon of its own; another attribute's is left out rather than shown as the attack's.
void showBondBonus(Node& holder, const std::string& icon, const std::string& label, const data::BondBonus& bonus) {
  holder.at(icon).visible = bonus.name == "atk";
  if (lookOf(bonus.name)) {
    setText(holder, label, std::string(attributeWord(bonus.name)) + data::withSign(data::percentText(bonus.fraction, 6)));
  }
}

// The five star grades of a bond, each with the bonus of the level that reaches it: its flat amount, then its
// attribute and share. The grades that the bond has reached are marked.
void showBondGrades(Node& panel, const data::Bond& bond, int level) {
  for (int grade = 1; grade <= kBondGrades; ++grade) {
    const std::string number = std::to_string(grade);
    const int reachedAt = bondGradeLevel(bond, grade);
    const auto step = data::bondLevel(bond, reachedAt);
    panel.at("i" + number).visible = step && level >= reachedAt;
    if (!step) continue;
    setText(panel, "s" + number, data::withSign(data::numberText(step->bonus.flat)));
    showBondBonus(panel, "imgAdd" + number, "labadd" + number, step->bonus);
  }
}

}  // namespace

int bondGrade(const data::Bond& bond, int level) {
  int grade = 1;
  while (grade < kBondGrades && level >= bondGradeLevel(bond, grade + 1)) ++grade;
  return grade;
}

int bondLevelHeld(const Sample::Captain* captain, const data::Bond& bond) {
  if (!captain) return 1;
  const auto reached = captain->bondLevels.find(bond.id);
  return reached == captain->bondLevels.end() ? 1 : reached->second;
}

bool bondActivated(const Sample& sample, const data::Bond& bond) {
  return std::ranges::all_of(bond.heroStr, [&sample](int member) { return heldRecord(sample, member) != nullptr; });
}

void showBondRow(Preview& preview, Node& row, const data::Bond& bond, int level) {
  const int grade = bondGrade(bond, level);
  setText(row, "dengji", fmt::format("{}성 인연:", grade));
  for (int star = 1; star <= kBondGrades; ++star) row.at("s" + std::to_string(star)).visible = star <= grade;
  if (const auto step = data::bondLevel(bond, level)) {
    setText(row, "effect", bondEffectText(step->bonus));
    if (row.find("labadd")) showBondBonus(row, "imgAdd", "labadd", step->bonus);
  }
  Node& inactive = row.at("inactive");
  inactive.visible = !bondActivated(preview.sample(), bond);
  // The word stands left of the name, which ends at the right: a long name pushes it further left.
  if (inactive.as<scene::TextNode>()) {
    const Node& name = row.at("name");
    inactive.position.x = name.position.x - std::max(100.0, name.extent(preview.canvas()).width * name.scale.x + 8);
  }
}

std::string bondEffectText(const data::BondBonus& bonus) {
  return fmt::format("{} {}", attributeWord(bonus.name), data::withSign(data::numberText(bonus.flat)));
}

namespace {

// The upgrade of a captain's bond from the level that it stands at: its five grades, a head for each member, and the
// silver and the two materials that the next level costs beside what the sample player holds. The button is grey with
// no level left, while the player holds too little, while a member is not held or not promoted past the rank that the
// condition line names, or for a captain that the player does not hold, whose bond stands at its first level and
// cannot be raised; otherwise a tap pays and raises the bond by a level, and shows the popup
// again.
void showBondUpgrade(Preview& preview, Node& popup, const data::Bond& bond, int captain) {
  Node& panel = popup.at("panel");
  fillBondMembers(preview, panel, bond);
  Sample& sample = preview.sample();
  Sample::Captain* holder = heldCaptain(preview, captain);
  const int level = holder ? bondLevelOf(*holder, bond) : 1;
  showBondGrades(panel, bond, level);
  const std::optional<int> up = data::following(level);
  const auto next = up ? data::bondLevel(bond, *up) : std::nullopt;
  auto& button = panel.at<scene::ButtonNode>("Button_2");
  button.enabled = next.has_value();
  setText(panel, "owngold", std::to_string(sample.player.silver));
  // What is held looks met while it covers the next level's price; at the last level there is nothing to pay.
  panel.at<scene::TextNode>("owngold").colour = metColour(!next || sample.player.silver >= next->silver);
  setText(panel, "Text_59", std::to_string(data::kBondRaisedPastRank));
  // At the last level there is no next one to pay for: its costs go, and the materials that they would name.
  for (const char* cost : {"gold", "materialNum1", "materialNum2", "needIcon1", "needIcon2", "ownmaterialNum1",
                           "ownmaterialNum2", "needIconOwn1", "needIconOwn2"}) {
    if (Node* node = panel.find(cost)) node->visible = next.has_value();
  }
  if (!next) return;
  setText(panel, "gold", std::to_string(next->silver));
  const auto heldOf = [&sample](int item) {
    const auto found = sample.items.find(item);
    return found == sample.items.end() ? std::int64_t{0} : found->second;
  };
  const bool enough = canPayBondLevel(sample, *next);
  for (std::size_t material = 0; material < next->materials.size() && material < 2; ++material) {
    const std::string number = std::to_string(material + 1);
    const data::MaterialCost& cost = next->materials[material];
    const std::string picture =
        data::numberedFrame(preview.tables().load(data::Config_UIPath).common.item, cost.itemId);
    panel.at<scene::ImageNode>("needIcon" + number).texture.name = picture;
    panel.at<scene::ImageNode>("needIconOwn" + number).texture.name = picture;
    setText(panel, "materialNum" + number, std::to_string(cost.count));
    setText(panel, "ownmaterialNum" + number, std::to_string(heldOf(cost.itemId)));
    panel.at<scene::TextNode>("ownmaterialNum" + number).colour = metColour(heldOf(cost.itemId) >= cost.count);
  }
  button.enabled = enough && holder != nullptr && bondMembersReady(sample, bond);
  whenTapped(button, [&preview, &popup, &bond, captain, paid = *next] {
    Sample::Captain* raised = heldCaptain(preview, captain);
    if (!raised || !bondMembersReady(preview.sample(), bond)) return;
    Sample& owner = preview.sample();
    data::takeFrom(owner.player.silver, paid.silver);
    for (const data::MaterialCost& cost : paid.materials) data::takeFrom(owner.items[cost.itemId], cost.count);
    ++bondLevelOf(*raised, bond);
    showBondUpgrade(preview, popup, bond, captain);
  });
}

/// The captain's first bond in the tables, which the upgrade shows when no row has chosen one.
const data::Bond* firstBond(Preview& preview) {
  const data::Hero* captain = sampleCaptain(preview);
  if (!captain || captain->heroYuan.empty()) return nullptr;
  return preview.tables().load(data::Config_HeroYuan).find(captain->heroYuan[0]);
}

const Wiring bondUpgrade = wiring("ui/heroui/HeroYuan").of({
    runs([](Preview& preview, Node& popup) {
      if (const data::Bond* bond = firstBond(preview)) showBondUpgrade(preview, popup, *bond, preview.sample().viewedCaptain().id);
    }),
});

}  // namespace

void opensBondUpgrade(Preview& preview, scene::Node& button, const data::Bond& bond, int captain) {
  whenTapped(button, [&preview, &bond, captain] {
    if (!mayOpen(preview, "HEROYUAN")) return;
    preview.open("HEROYUAN", 0, Preview::Touches::Blocked,
                 [&bond, captain](Preview& owner, Node& popup) { showBondUpgrade(owner, popup, bond, captain); });
  });
}

namespace {

// One row for each of the captain's bonds: its name, a head for each member, its bonus as the attribute's word and a
// percentage, and its dot. Rows beyond his bonds go.
constexpr std::string_view kBondRow = "ui/heroui/HeroJiBanNode";

/// The height that the page leaves above its skill boxes for the rows: three of them.
constexpr double kBondRowsHeight = 450;

/// The list of a captain's bonds, over the upper part of the page's area, above the skill boxes: past three rows, it
/// scrolls. A list already there goes.
Node& bondList(Preview& preview, Node& area) {
  if (Node* was = area.find("bonds")) was->detach().reset();
  const scene::Size whole = area.extent(preview.canvas());
  const scene::NodeRecord place{.name = "bonds",
                                .touch = true,
                                .position = {0, whole.height - kBondRowsHeight},
                                .size = scene::Size{whole.width, kBondRowsHeight}};
  return area.add(std::make_unique<scene::ScrollNode>(place, scene::ScrollRecord{}));
}

/// A row of one of the captain on view's bonds: its name, its members' heads, its grade and effect at its level, its
/// dot while its next level can be paid, and its view button, which opens the upgrade of this bond.
void showOwnBond(Preview& preview, Node& row, const data::Bond& bond) {
  Sample::Captain& viewed = preview.sample().viewedCaptain();
  setText(row, "name", bond.name);
  fillBondMembers(preview, row, bond);
  showBondRow(preview, row, bond, bondLevelOf(viewed, bond));
  row.at("tishi").visible = bondCanBeRaised(preview.sample(), viewed, bond);
  opensBondUpgrade(preview, row.at("Button_1"), bond, viewed.id);
}

void showBonds(Preview& preview, Node& page) {
  const data::Hero* captain = sampleCaptain(preview);
  const auto& table = preview.tables().load(data::Config_HeroYuan);
  // A row for each of the captain's bonds that the table holds.
  std::vector<const data::Bond*> bonds;
  for (std::size_t n = 0; captain && n < captain->heroYuan.size(); ++n) {
    if (const data::Bond* bond = table.find(captain->heroYuan[n])) bonds.push_back(bond);
  }
  Node& list = bondList(preview, page.at("Image_364"));
  placeRows(preview, list, rows("", kBondRow, static_cast<int>(bonds.size())).cell(650, 146));
  const std::vector<Node*> placed = rowsOf(list);
  for (std::size_t n = 0; n < placed.size(); ++n) showOwnBond(preview, *placed[n], *bonds[n]);
}

// A box for each of the captain's bond skills, with the skill's picture in the quality pair of its quality; the boxes
// past them go. The captain's N-th bond skill goes with his N-th bond: it stands at that bond's level, and it is open
// once that bond is activated, as the text beside the boxes says.
void showBondSkills(Preview& preview, Node& page) {
  const data::Hero* captain = sampleCaptain(preview);
  if (!captain) return;
  setText(page, "labOpenDesp", "인연의 선장을 모두 보유하면 그 인연의 스킬이 열리고, 스킬 레벨은 인연 레벨을 따릅니다.");
  const auto& skills = preview.tables().load(data::Config_HeroSkill);
  const auto& bonds = preview.tables().load(data::Config_HeroYuan);
  for (std::size_t box = 0; box < 3; ++box) {
    Node& node = page.at("skill_box_" + std::to_string(box + 1));
    const data::HeroSkill* skill = box < captain->yuanskill.size() ? skills.find(captain->yuanskill[box]) : nullptr;
    node.visible = skill != nullptr;
    if (!skill) continue;
    node.at<scene::ImageNode>("child").texture = scene::Texture{"icons_skill" + std::to_string(skill->icon) + ".png"};
    showQuality(node.at<scene::ImageNode>("skillimg"), node.at<scene::ImageNode>("skill_box_bg"), skill->quality);
    const data::Bond* bond = box < captain->heroYuan.size() ? bonds.find(captain->heroYuan[box]) : nullptr;
    if (bond) setText(node, "num_txt", std::to_string(bondLevelHeld(&preview.sample().viewedCaptain(), *bond)));
  }
}

const Wiring bondPage = wiring("ui/heroui/HeroJiBan").of({
    // The rows, none until the captain's bonds are placed.
    rows("Image_364", kBondRow, 0),
    runs(showBonds),
    runs(showBondSkills),
});

// The names of the heads would fall on the row's bottom line.
Wiring bondRow(std::string_view layout) {
  return wiring(layout).of({
      shows("node"),
      each({"", "1", "2", "3", "4"}, hides("node#/Text_Name")),
      opens("Button_1", "HEROYUAN"),
      // A row by itself shows the first bond of the captain on view; a list fills each row with its own bond.
      runs([](Preview& preview, Node& row) {
        if (const data::Bond* bond = firstBond(preview)) showOwnBond(preview, row, *bond);
      }),
  });
}

const Wiring bondRows[] = {bondRow("ui/heroui/HeroJiBanNode"), bondRow("ui/heroui/HeroJiBanNode1")};

// The exclusive item.

constexpr int kExclusiveSlots = 8;

/// The captain's exclusive item; null where the tables lack it, and then the template's words stay.
const data::ExclusiveItem* sampleExclusiveItem(Preview& preview) {
  const data::Hero* captain = sampleCaptain(preview);
  return captain ? preview.tables().load(data::Config_artiFact).find(captain->artifactId) : nullptr;
}

/// The item stage that opens a slot; without the slot's row, none is asked.
int slotOpensAt(Preview& preview, int slot) {
  const data::ExclusiveSkillSlot* row = preview.tables().load(data::Config_artiFactOpenSkill).find(slot);
  return row ? row->needArtifactLv : 0;
}

// The popup of one slot's skill, at its level and the item's stage. While the button is lit, a tap pays the silver
// and raises the skill by a level, and a finger held on it goes on raising; short of silver, or while the item's
// stage has not opened the slot or the next level, it is grey and raises nothing.
void showExclusiveSkill(Preview& preview, Node& popup, int slot) {
  const data::Hero* captain = sampleCaptain(preview);
  if (!captain) return;
  const Sample::Captain& shown = preview.sample().viewedCaptain();
  const auto at = static_cast<std::size_t>(slot - 1);
  fillExclusiveSkillLevelUp(preview, popup, captain->artifactSkill[at], shown.exclusiveSkillLevels[at],
                            shown.exclusiveItemStage, slotOpensAt(preview, slot));
  const auto* price = preview.tables().load(data::Config_artiFactSkillLv).after(shown.exclusiveSkillLevels[at]);
  auto& button = popup.at<scene::ButtonNode>("panel/LvUp_Button");
  button.enabled = button.enabled && price && preview.sample().player.silver >= price->costNum;
  whenHeld(button, [&preview, &popup, slot, at] {
    Sample& sample = preview.sample();
    const auto& levels = preview.tables().load(data::Config_artiFactSkillLv);
    const int level = sample.viewedCaptain().exclusiveSkillLevels[at];
    const auto* next = levels.after(level);
    const int stage = sample.viewedCaptain().exclusiveItemStage;
    if (!next || sample.player.silver < next->costNum || level + 1 > data::exclusiveSkillCap(levels, stage) ||
        stage < slotOpensAt(preview, slot)) {
      return;
    }
    data::takeFrom(sample.player.silver, next->costNum);
    ++sample.viewedCaptain().exclusiveSkillLevels[at];
    showExclusiveSkill(preview, popup, slot);
  });
}

/// The first material of a price that the player holds too little of, with the count that it lacks.
std::optional<data::MaterialCost> lackingMaterial(const Sample& sample, const std::vector<data::MaterialCost>& cost) {
  for (const data::MaterialCost& material : cost) {
    const auto found = sample.items.find(material.itemId);
    const std::int64_t held = found == sample.items.end() ? 0 : found->second;
    if (held < material.count) return data::MaterialCost{material.itemId, static_cast<int>(material.count - held)};
  }
  return std::nullopt;
}

/// What an advance short of universal stones too says.
constexpr std::string_view kStonesLacking = "만능석이 부족합니다.";

/// The universal stones that make up every material of a price that the player lacks.
std::int64_t stonesLacking(const Sample& sample, const std::vector<data::MaterialCost>& cost) {
  std::int64_t stones = 0;
  for (const data::MaterialCost& material : cost) {
    const auto found = sample.items.find(material.itemId);
    const std::int64_t held = found == sample.items.end() ? 0 : found->second;
    stones += data::universalStonesFor(static_cast<int>(std::max<std::int64_t>(material.count - held, 0)));
  }
  return stones;
}

/// The universal stone question for an advance: the name of the first material lacking, and the stones that stand in
/// for all that the price lacks.
void askForStones(Preview& preview, Node& question, const data::MaterialCost& missing, std::int64_t stones) {
  if (const data::Item* row = preview.tables().load(data::Config_Item).find(missing.itemId)) {
    setText(question, "panel/Text_Name", row->name);
  }
  setText(question, "panel/Text_Num", std::to_string(stones));
}

/// The universal stone, which no item row stands for, has a picture of its own and the purple frame of the rarer
/// materials; its slot in the question shows the stones held, against which the amount under it is spent.
constexpr std::string_view kUniversalStonePicture = "common2_wannengshi.png";
constexpr int kUniversalStoneQuality = 4;

void showUniversalStone(Preview& preview, Node& slot) {
  slot.at<scene::ImageNode>("icon").texture = scene::Texture{std::string(kUniversalStonePicture)};
  showQuality(slot.at<scene::ImageNode>("quality"), slot.at<scene::ImageNode>("qualityBg"), kUniversalStoneQuality);
  setText(slot, "itemNum", std::to_string(preview.sample().universalStones));
  slot.at("selected").visible = false;
}

/// The rest of the question's line where nothing is lacking: after the first material of a price held whole, and after
/// the item's name at its last stage, where there is nothing more to pay.
constexpr std::string_view kNothingLacking = "충분합니다.";
constexpr std::string_view kLastStage = "최고 단계입니다.";

/// A locked slot's label reads "단계 / 오픈" in two word pictures and holds no number: the stage that opens the slot
/// stands before the word for stage, so that the label reads "10단계 오픈".
void showStageNeeded(Node& label, int stage) {
  Node* number = label.find("stage");
  if (!number) {
    const scene::NodeRecord place{.name = "stage", .position = {0, 13}, .anchor = {1, 0.5}};
    number = &label.add(std::make_unique<scene::TextNode>(place, scene::TextRecord{.fontSize = 16}));
  }
  number->as<scene::TextNode>()->setText(std::to_string(stage));
}

/// The captain level that the next stage needs, which the page has no control for: while the captain is below it, a
/// line in red between the advance and the slots above it says so, and the advance stays grey.
void showLevelNeeded(Preview& preview, Node& page, const data::ExclusiveItemLevel* next) {
  Node* line = page.find("levelNeeded");
  if (!line) {
    const scene::NodeRecord place{
        .name = "levelNeeded", .colour = kUnmetRed, .position = {335, 102}, .anchor = {0.5, 0.5}};
    const scene::TextRecord look{.fontSize = 18};
    line = &page.add(std::make_unique<scene::TextNode>(place, look));
  }
  line->visible = next && preview.sample().viewedCaptain().level < next->needHeroLv;
  if (line->visible) line->as<scene::TextNode>()->setText(data::exclusiveItemLevelNeedText(*next));
}

// The item of the captain at its stage: its name and the bonuses that it gives at the stage, each slot's skill, open or
// locked by the stage, and the price of the next stage, which the advance pays only once the captain's level allows
// it. At the last stage there is no price: the cost slots and their names go. The item's picture is its row's.
void fillExclusiveItem(Preview& preview, Node& page) {
  const data::Hero* captain = sampleCaptain(preview);
  const data::ExclusiveItem* item = sampleExclusiveItem(preview);
  if (!captain || !item) return;
  const Sample::Captain& shown = preview.sample().viewedCaptain();
  setText(page, "name", item->name);
  constexpr scene::Size kItemPicture{46, 46};
  showPicture(page.at<scene::ImageNode>("Image_shenqi"), data::exclusiveItemPicture(*item), kItemPicture);
  for (const auto& [node, attribute] : {std::pair{"atk", "atk"}, {"hp", "maxHp"}, {"def", "def"}, {"cri", "criValue"}, {"tough", "toughValue"}}) {
    setText(page, node, data::numberText(data::exclusiveItemBonus(*item, attribute, shown.exclusiveItemStage)));
  }
  // The item's power is what its attack, defence and HP would add to a captain's, by the captains' own rule; its
  // crit and toughness, which that rule does not count, add none.
  const auto bonus = [&](std::string_view attribute) { return data::exclusiveItemBonus(*item, attribute, shown.exclusiveItemStage); };
  setText(page, "zhanli", std::to_string(data::combatPower({bonus("atk"), bonus("def"), bonus("maxHp")})));

  const auto& slots = preview.tables().load(data::Config_artiFactOpenSkill);
  const auto& skills = preview.tables().load(data::Config_HeroSkill);
  bool slotsKnown = true;
  for (int slot = 1; slot <= kExclusiveSlots; ++slot) slotsKnown = slotsKnown && slots.find(slot) != nullptr;
  const std::vector<int> open =
      slotsKnown ? data::openExclusiveSkills(slots, *captain, shown.exclusiveItemStage) : std::vector<int>{};
  for (int slot = 1; slotsKnown && slot <= kExclusiveSlots; ++slot) {
    const auto at = static_cast<std::size_t>(slot - 1);
    Node& box = page.at("w" + std::to_string(slot));
    const bool isOpen = at < open.size();
    if (const data::HeroSkill* skill = skills.find(captain->artifactSkill[at])) {
      auto& picture = box.at<scene::ImageNode>("img");
      picture.texture = scene::Texture{"icons_skill" + std::to_string(skill->icon) + ".png"};
    }
    box.at("kaiqi").visible = !isOpen;
    showStageNeeded(box.at("kaiqi"), slots.at(slot).needArtifactLv);
    box.at("b").visible = isOpen;
    box.at("lv").visible = isOpen;
    setText(box, "lv", std::to_string(shown.exclusiveSkillLevels[at]));
    // A slot opens its skill's popup, which says what stage a locked one waits for.
    whenTapped(box, [&preview, slot] {
      preview.open("WUHUNLVUP", 0, Preview::Touches::Blocked,
                   [slot](Preview& owner, Node& popup) { showExclusiveSkill(owner, popup, slot); });
    });
  }

  const data::ExclusiveItemLevel* next =
      preview.tables().load(data::Config_artiFactLv).after(shown.exclusiveItemStage);
  auto& advance = page.at<scene::ButtonNode>("submit");
  advance.enabled = next != nullptr;
  auto& stoneDot = page.at("Image_221/Image_red");
  stoneDot.visible = false;
  // The stone slot shows the universal stones held, which can stand in for a lacking material; with none held it
  // gives way to the empty frame and its plus sign.
  Node& stones = page.at("icon3");
  stones.visible = preview.sample().universalStones > 0;
  showUniversalStone(preview, stones);
  showLevelNeeded(preview, page, next);
  const std::vector<data::MaterialCost> cost =
      next ? data::exclusiveItemCost(*item, *next) : std::vector<data::MaterialCost>{};
  const auto& items = preview.tables().load(data::Config_Item);
  for (std::size_t at = 0; at < 2; ++at) {
    const std::string number = std::to_string(at + 1);
    Node& slot = page.at("icon" + number);
    slot.visible = at < cost.size();
    page.at("Text_mat" + number).visible = slot.visible;
    if (!slot.visible) continue;
    fillSlot(preview, slot, {data::RewardType::Item, cost[at].itemId, cost[at].count});
    if (const data::Item* row = items.find(cost[at].itemId)) setText(page, "Text_mat" + number, row->name);
  }
  if (!next) return;
  // The advance waits for the captain's level. With every material of the price held it pays them and raises the
  // item a stage; with one lacking it asks whether universal stones are to stand in for it, naming the item.
  advance.enabled = data::exclusiveItemStep(*item, *next, shown.level).has_value();
  // The stone's dot calls for the universal stones while the advance waits on a material alone.
  stoneDot.visible = advance.enabled && lackingMaterial(preview.sample(), cost).has_value();
  whenTapped(advance, [&preview, &page, cost] {
    Sample& sample = preview.sample();
    if (const auto lacking = lackingMaterial(sample, cost)) {
      const data::MaterialCost missing = *lacking;
      const std::int64_t stones = stonesLacking(sample, cost);
      preview.openFilled("LAYER", [missing, stones](Preview& owner, Node& question) {
        askForStones(owner, question, missing, stones);
      });
      return;
    }
    for (const data::MaterialCost& material : cost) data::takeFrom(sample.items[material.itemId], material.count);
    ++sample.viewedCaptain().exclusiveItemStage;
    fillExclusiveItem(preview, page);
  });
}

const Wiring exclusiveItemPage = wiring("ui/heroui/Shenqi").of({
    runs(fillExclusiveItem),
    each(1, kExclusiveSlots, madeTouchable("w#", "a tap on a skill slot opens its exclusive skill")),
});

// Opened by itself, the popup shows the first slot's skill.
const Wiring exclusiveSkill = wiring("ui/heroui/WuHunLvUp").of({
    runs([](Preview& preview, Node& popup) { showExclusiveSkill(preview, popup, 1); }),
});

// The question asks for the material that the viewed captain's next stage lacks, or, lacking none, for its first at
// no stone. The confirmation pays the advance: what is held of each material, universal stones for the rest, and
// raises the item a stage, closing the question over the page shown again. Short of the stones it spends nothing and
// says so; at the last stage, or below the stage's captain level, it advances nothing and only closes.
void advanceWithStones(Preview& preview, Node& question) {
  Sample& sample = preview.sample();
  const data::ExclusiveItem* item = sampleExclusiveItem(preview);
  const auto* next = preview.tables().load(data::Config_artiFactLv).after(sample.viewedCaptain().exclusiveItemStage);
  if (!item || !next || !data::exclusiveItemStep(*item, *next, sample.viewedCaptain().level)) {
    preview.close(question);
    return;
  }
  const std::vector<data::MaterialCost> cost = data::exclusiveItemCost(*item, *next);
  const std::int64_t stones = stonesLacking(sample, cost);
  if (stones > sample.universalStones) {
    showToast(preview, std::string(kStonesLacking));
    return;
  }
  sample.universalStones -= stones;
  for (const data::MaterialCost& material : cost) {
    std::int64_t& held = sample.items[material.itemId];
    data::takeFrom(held, std::min<std::int64_t>(held, material.count));
  }
  ++sample.viewedCaptain().exclusiveItemStage;
  preview.close(question);
}

const Wiring stoneQuestion = wiring("ui/heroui/Layer").of({
    runs([](Preview& preview, Node& question) {
      const data::ExclusiveItem* item = sampleExclusiveItem(preview);
      showUniversalStone(preview, question.at("panel/icon"));
      const Sample::Captain& shown = preview.sample().viewedCaptain();
      const auto& stages = preview.tables().load(data::Config_artiFactLv);
      const auto* next = stages.after(shown.exclusiveItemStage);
      if (!item || !next) {
        // At the last stage there is nothing to pay: the line names the item and says so, at no stone.
        if (item) setText(question, "panel/Text_Name", item->name);
        setText(question, "panel/Text_9", std::string(kLastStage));
        setText(question, "panel/Text_Num", "0");
      } else {
        const std::vector<data::MaterialCost> cost = data::exclusiveItemCost(*item, *next);
        const auto lacking = lackingMaterial(preview.sample(), cost);
        askForStones(preview, question, lacking.value_or(data::MaterialCost{cost.front().itemId, 0}),
                     stonesLacking(preview.sample(), cost));
        if (!lacking) setText(question, "panel/Text_9", std::string(kNothingLacking));
      }
      whenTapped(question.at("panel/Button_Submit"), [&preview, &question] { advanceWithStones(preview, question); });
    }),
    closes("panel/Button_Cancel"),
});

// Masteries.

constexpr int kGrades = 5;

/// The sample captain's first mastery, or its second: the left track and the right. Null where the tables have none.
const data::Mastery* sampleMastery(Preview& preview, int which) {
  const data::Hero* captain = sampleCaptain(preview);
  const auto index = static_cast<std::size_t>(which);
  if (!captain || index >= captain->soldierMasteryId.size()) return nullptr;
  return preview.tables().load(data::Config_SoldierMastery).find(captain->soldierMasteryId[index]);
}

/// Whether the captain in view may follow his first mastery, or his second: his level and his aptitude grade reach
/// what it asks for. One that he may not follow yet can be neither chosen nor raised.
bool masteryOpen(Preview& preview, int which) {
  const data::Hero* captain = sampleCaptain(preview);
  const data::Mastery* mastery = sampleMastery(preview, which);
  return captain && mastery &&
         data::masteryOpenTo(*mastery, preview.sample().viewedCaptain().level, captain->showPotential);
}

constexpr int kLevelsInAGrade = 10;

/// The next level of the captain's first mastery, or his second, that its level-up raises now: the mastery open to
/// him, its next level held in the table and priced in silver, and its silver and items held. Null where a tap would
/// raise nothing. The level-up button and the red dots of the mastery tab and the captain's cells follow it alike.
const data::MasteryLevel* masteryLevelToRaise(Preview& preview, int which) {
  const data::Mastery* mastery = sampleMastery(preview, which);
  if (!mastery || !masteryOpen(preview, which)) return nullptr;
  const Sample& sample = preview.sample();
  const data::MasteryLevel* next = data::masteryLevel(preview.tables().load(data::Config_SoldierMasteryLv), mastery->id,
                                                      sample.viewedCaptain().masteryLevels[which] + 1);
  if (!next || next->itemId == data::kNone || next->currencyType != static_cast<int>(data::RewardType::Silver) ||
      sample.player.silver < next->cost || heldItems(sample, next->itemId) < next->costItemNum) {
    return nullptr;
  }
  return next;
}

// A long bonus, such as the resistance to critical damage, would run past the panel at the place of the last labels:
// it is fitted to the panel instead.
void fitInto(Preview& preview, const Node& panel, scene::TextNode& label) {
  constexpr double kMargin = 8;
  fitBetween(preview, label, 0, panel.extent(preview.canvas()).width - kMargin);
}

void showMasteryTracks(Preview& preview, Node& page);

/// The eight attributes that mastery levels raise, each by the line of the attribute overview that totals it.
constexpr std::pair<const char*, data::skill::Key> kMasteryLines[] = {
    {"Text_1_Copy1", data::skill::Key::atk},
    {"Text_1_Copy2", data::skill::Key::def},
    {"Text_1_Copy3", data::skill::Key::maxHp},
    {"Text_1_Copy4", data::skill::Key::criDmgToughRate},
    {"Text_1_Copy5", data::skill::Key::criValue},
    {"Text_1_Copy6", data::skill::Key::hitValue},
    {"Text_1_Copy7", data::skill::Key::toughValue},
    {"Text_1_Copy8", data::skill::Key::dodgeValue},
};

/// A line's label: the template's, but for the resistance to critical damage, whose template words it as damage dealt,
/// the word that every screen gives that attribute.
std::string masteryLineLabel(const scene::TextNode& line, data::skill::Key key) {
  if (key == data::skill::Key::criDmgToughRate) return fmt::format("{}: ", attributeWord("criDmgToughRate"));
  return line.text;
}

// A level's bonus reads the overview's word for its attribute, without the colon, a blank, "+" and the amount that the
// formula displays. The resistance to critical damage displays a percentage; the rest, whole amounts. A bonus whose
// formula the book lacks, or that raises none of the eight, keeps the template's words.
std::optional<std::string> masteryBonusLabel(Node& overview, const data::skill::SkillEffect& effect) {
  if (!effect.permanentIncAttr) return std::nullopt;
  const auto amount = effect.permanentIncAttr->number(data::skill::Key::note1);
  for (const auto& [line, key] : kMasteryLines) {
    if (!amount || !effect.permanentIncAttr->number(key)) continue;
    std::string word = masteryLineLabel(overview.at<scene::TextNode>(line), key);
    while (!word.empty() && (word.back() == ' ' || word.back() == ':')) word.pop_back();
    const std::string_view unit = key == data::skill::Key::criDmgToughRate ? "%" : "";
    return fmt::format("{} {}{}", word, data::withSign(data::numberText(*amount)), unit);
  }
  return std::nullopt;
}

// The plus beside the cost item leads to where the item is found: the daily quests, whose activity chests pay it, on
// their own tab and past its gate. Where no chest pays it, the plus has nowhere to lead and hides.
void leadsToMasteryItem(Preview& preview, Node& popup, int item) {
  Node& plus = popup.at("panel/Button_2");
  plus.visible = data::firstChestPaying(preview.tables().load(data::Config_Liveness), item) != nullptr;
  if (!plus.visible) return;
  whenTapped(plus, [&preview] {
    if (!featureOpen(preview, "dailyQuest") || !mayOpen(preview, "MISSIONUI")) return;
    Node& quests = preview.open("MISSIONUI");
    if (Node* daily = quests.find("panel/Button_1"); daily && daily->onTap) daily->onTap();
  });
}

/// The item that the levels of the masteries cost: the first that a level names.
std::optional<int> masteryCostItem(Preview& preview) {
  for (const data::MasteryLevel& level : preview.tables().load(data::Config_SoldierMasteryLv)) {
    if (level.itemId != data::kNone) return level.itemId;
  }
  return std::nullopt;
}

// Why the level-up of a grade raises nothing now, in the words that it says over the cost line: the mastery shut to
// the captain, the grades before this one still to finish, or the silver or the item short. None while a tap raises
// the next level, and none once the grade holds nothing more to raise, for then the cost line goes with the price.
std::optional<std::string> masteryRefusal(Preview& preview, const data::Mastery& mastery, int which, int grade) {
  if (!masteryOpen(preview, which)) return data::masteryNeedText(mastery);
  const Sample& sample = preview.sample();
  const int levels = sample.viewedCaptain().masteryLevels[which];
  if (levels >= grade * kLevelsInAGrade) return std::nullopt;
  const data::MasteryLevel* next = data::masteryLevel(preview.tables().load(data::Config_SoldierMasteryLv), mastery.id,
                                                      levels + 1);
  if (!next || next->itemId == data::kNone) return std::nullopt;
  if (levels < (grade - 1) * kLevelsInAGrade) return data::masteryGradeAheadText(mastery, grade);
  if (next->currencyType == static_cast<int>(data::RewardType::Silver) && sample.player.silver < next->cost) {
    return std::string(data::kMasterySilverShort);
  }
  if (heldItems(sample, next->itemId) < next->costItemNum) {
    const data::Item* item = preview.tables().load(data::Config_Item).find(next->itemId);
    return data::itemShortText(item ? item->name : std::string("재료"));
  }
  return std::nullopt;
}

// The level-up says, over the cost line, why its "정수" stands grey; the line goes once a tap raises a level.
void showMasteryNeed(Preview& preview, Node& popup, const data::Mastery& mastery, int which, int grade) {
  Node& anchor = popup.at("panel/Node_1");
  if (Node* was = anchor.find("need")) was->detach().reset();
  const std::optional<std::string> refusal = masteryRefusal(preview, mastery, which, grade);
  if (!refusal) return;
  constexpr scene::Colour kRefused{225, 7, 7};
  anchor.add(std::make_unique<scene::TextNode>(
      scene::NodeRecord{.name = "need", .colour = kRefused, .position = {382, 92}, .anchor = {0.5, 0.5}},
      scene::TextRecord{.text = *refusal, .fontSize = 20, .shadow = scene::Shadow{}}));
}

// The level-up of a grade: the bonus of each of its ten levels, and the price of its first, the next to reach.
void showMasteryGrade(Preview& preview, Node& popup, int which, int grade) {
  const data::Mastery* sample = sampleMastery(preview, which);
  if (!sample) return;
  const data::Mastery& mastery = *sample;
  setText(popup, "panel/Text_title", data::masteryGradeTitle(mastery, grade));
  // The central picture is the mastery's own, as its grade buttons on the page show it.
  showPicture(popup.at<scene::ImageNode>("panel/Image_61"), data::masteryPicture(mastery),
              popup.at("panel/Image_61").size.value_or(scene::Size{46, 46}));
  const auto& levels = preview.tables().load(data::Config_SoldierMasteryLv);
  SkillTrial trial(preview.tables(), skillUnitsOf(preview, sampleCaptain(preview)));
  const auto overview = layout::layouts().create("ui/heroui/HeroZhuanJingAttribute");
  for (int point = 1; point <= kLevelsInAGrade; ++point) {
    const data::MasteryLevel* level = data::masteryLevel(levels, mastery.id, (grade - 1) * kLevelsInAGrade + point);
    const auto bonus = level ? data::masteryBonus(*level) : std::nullopt;
    // A level that the table does not hold yet has no point on the path, nor a bonus.
    auto& label = popup.at<scene::TextNode>("panel/Text_37_Copy" + std::to_string(point));
    label.visible = level != nullptr;
    popup.at("panel/Button_5_Copy" + std::to_string(point)).visible = level != nullptr;
    if (!bonus || !trial.book().contains(bonus->skillId)) continue;
    const auto words = masteryBonusLabel(*overview, trial.evaluate(bonus->skillId, bonus->lv));
    if (!words) continue;
    label.setText(*words);
    fitInto(preview, popup.at("panel"), label);
  }
  // The small picture at the end of the path is the skill that the grade brings, as on its button of the page: the
  // mastery's first skill on the second grade, its second on the fifth. The other grades bring none, and the picture
  // goes with its frame.
  const std::optional<int> skillOfGrade = grade == 2         ? std::optional<int>(*mastery.skill1)
                                          : grade == kGrades ? std::optional<int>(*mastery.skill2)
                                                             : std::nullopt;
  const data::HeroSkill* gradeSkill = skillOfGrade ? preview.tables().load(data::Config_HeroSkill).find(*skillOfGrade) : nullptr;
  popup.at("panel/Image_82").visible = gradeSkill != nullptr;
  popup.at("panel/Image_113").visible = gradeSkill != nullptr;
  if (gradeSkill) {
    popup.at<scene::ImageNode>("panel/Image_82").texture = scene::Texture{"icons_skill" + std::to_string(gradeSkill->icon) + ".png"};
  }
  // A point of a level reached takes the lit look, one still to reach the other.
  const int levelsReached = preview.sample().viewedCaptain().masteryLevels[which];
  for (int point = 1; point <= kLevelsInAGrade; ++point) {
    popup.at<scene::ButtonNode>("panel/Button_5_Copy" + std::to_string(point)).enabled =
        (grade - 1) * kLevelsInAGrade + point <= levelsReached;
  }
  // The price of the next level to reach in the grade: its first while the mastery stands below the grade.
  const int reached = std::clamp(preview.sample().viewedCaptain().masteryLevels[which], (grade - 1) * kLevelsInAGrade,
                                 grade * kLevelsInAGrade);
  const data::MasteryLevel* next =
      reached < grade * kLevelsInAGrade ? data::masteryLevel(levels, mastery.id, reached + 1) : nullptr;
  // With the grade's levels all reached, or past the mastery's last, there is nothing to pay for here: the cost line
  // goes, and the button raises nothing.
  const bool priced = next && next->itemId != data::kNone;
  for (const char* node : {"Text_1000", "Image_74", "Text_23_Copy_0", "ProjectNode_1", "Text_23", "Text_24", "Text_23_Copy", "Button_2"}) {
    popup.at("panel/" + std::string(node)).visible = priced;
  }
  // The level-up raises the grade in progress only, and only with its silver and items held: "정수" is lit where its
  // tap raises a level. A grade still ahead shows its first level's price, and waits.
  const bool inProgress = levelsReached >= (grade - 1) * kLevelsInAGrade && levelsReached < grade * kLevelsInAGrade;
  popup.at<scene::ButtonNode>("panel/Button_3").enabled =
      priced && inProgress && masteryLevelToRaise(preview, which) != nullptr;
  showMasteryNeed(preview, popup, mastery, which, grade);
  if (!priced) return;
  setText(popup, "panel/Text_23_Copy_0", std::to_string(next->cost));
  setText(popup, "panel/Text_23_Copy", std::to_string(next->costItemNum));
  const auto held = preview.sample().items.find(next->itemId);
  setText(popup, "panel/Text_23", std::to_string(held == preview.sample().items.end() ? 0 : held->second));
  fillSlot(preview, popup.at("panel/ProjectNode_1"), {data::RewardType::Item, next->itemId, next->costItemNum});
  leadsToMasteryItem(preview, popup, next->itemId);
}

// The level-up reaches the mastery's next level, while that lies in the grade and its silver and items are held; it
// pays them and shows the level reached, in the popup and on the page.
void levelsUpMastery(Preview& preview, Node& popup, int which, int grade) {
  whenTapped(popup.at("panel/Button_3"), [&preview, &popup, which, grade] {
    Sample& sample = preview.sample();
    int& level = sample.viewedCaptain().masteryLevels[which];
    if (level < (grade - 1) * kLevelsInAGrade || level >= grade * kLevelsInAGrade) return;
    const data::MasteryLevel* next = masteryLevelToRaise(preview, which);
    if (!next) return;
    data::takeFrom(sample.player.silver, next->cost);
    data::takeFrom(sample.items[next->itemId], next->costItemNum);
    ++level;
    showMasteryGrade(preview, popup, which, grade);
    if (Node* detail = preview.findOpen("ui/heroui/HeroAttribUI")) {
      if (Node* medallion = detail->search("Button_31_Copy"); medallion && medallion->parent()) {
        showMasteryTracks(preview, *medallion->parent());
      }
    }
  });
}

// The tip of one of a mastery's two skills: its name, and what it does at its first level.
void showMasterySkill(Preview& preview, Node& tip, int which, int skill) {
  const data::Mastery* mastery = sampleMastery(preview, which);
  if (!mastery) return;
  const int id = *(skill == 0 ? mastery->skill1 : mastery->skill2);
  const data::HeroSkill* row = preview.tables().load(data::Config_HeroSkill).find(id);
  if (!row) return;
  setText(tip, "Text_1", row->name);
  // A skill that works without a formula, such as one that hides the fleet, is told by its words alone.
  SkillTrial trial(preview.tables(), skillUnitsOf(preview, sampleCaptain(preview)));
  const data::skill::SkillEffect effect = trial.book().contains(id) ? trial.evaluate(id, 1) : data::skill::SkillEffect{};
  setRuns(tip.at<scene::TextNode>("Text_2"), data::parseColorMarkup(data::skill::describe(*row, effect)));
}

// The tip stands beside the frame that was touched: the point at which it is placed, which the bubble leaves free at
// its lower right, is the frame's middle. Where the bubble would pass the screen's edge it moves back inside.
void placeMasteryTip(const Preview& preview, Node& tip, scene::Vec2 beside) {
  const Node* holder = tip.parent();
  const Node* layer = holder ? holder->parent() : nullptr;
  if (!layer || !layer->size) return;
  const scene::Transform toScreen = holder->toWorld(preview.canvas());
  const auto fromScreen = toScreen.inverse();
  if (!fromScreen) return;
  tip.position = (*fromScreen)(beside);
  const scene::Rect bubble = toScreen(tip.bounds(preview.canvas()));
  const scene::Rect screen = layer->toWorld(preview.canvas())(scene::Rect::of(*layer->size));
  const double right = std::min(0.0, screen.right() - bubble.right());
  const double up = std::min(0.0, screen.top() - bubble.top());
  const scene::Vec2 inside{std::max(right, screen.x - bubble.x), std::max(up, screen.y - bubble.y)};
  tip.position = (*fromScreen)(beside + inside);
}

// A skill frame of the second grade tells of the mastery's first skill, one of the fifth of its second.
Wire tellsOfMasterySkill(const std::string& frame, int which, int skill) {
  return onTap(frame, runs([frame, which, skill](Preview& preview, Node& page) {
                 Node& touched = page.at(frame);
                 const scene::Size size = touched.extent(preview.canvas());
                 const scene::Vec2 beside = touched.toWorld(preview.canvas())(scene::Vec2{size.width / 2, size.height / 2});
                 preview.open("ui/heroui/ZhuanJingTips", 0, Preview::Touches::Blocked, {},
                              [which, skill, beside](Preview& owner, Node& tip) {
                                showMasterySkill(owner, tip, which, skill);
                                placeMasteryTip(owner, tip, beside);
                              });
               }));
}

constexpr const char* kMasteryTracks[] = {"Node_xian_left", "Node_xian_right"};

// The template gives both tracks one look; the page sets them apart by the captain's standing with each. A mastery that
// he cannot follow yet stands tinted grey, its titles and pictures, whichever he follows; once he follows one, the
// other's track stands faded as a whole. While he follows none, an open mastery stands in its own colours on both.
void showMasteryStanding(Preview& preview, Node& track, int which) {
  constexpr scene::Colour kShut{128, 128, 128};
  constexpr std::uint8_t kNotFollowed = 110;
  const bool open = masteryOpen(preview, which);
  const std::optional<int> followed = preview.sample().viewedCaptain().mastery;
  track.cascadeOpacity = true;
  track.opacity = followed && *followed != which ? kNotFollowed : 255;
  for (int grade = 1; grade <= kGrades; ++grade) {
    Node& button = track.at("btn_gonghzong" + std::to_string(grade));
    for (const char* part : {"Text_1_Copy", "Image_370_Copy_Copy", "Image_371_Copy_Copy", "Image_474"}) {
      if (Node* node = button.find(part)) node->colour = open ? scene::Colour{} : kShut;
    }
  }
}

// A track's grade buttons: each grade's title, the mastery's picture, and the levels reached in it, of its ten. The
// second grade carries the icon of the mastery's first skill, the fifth that of its second.
void showMasteryTrack(Preview& preview, Node& page, const std::string& track, int which) {
  const data::Mastery* mastery = sampleMastery(preview, which);
  if (!mastery) return;
  const auto& skills = preview.tables().load(data::Config_HeroSkill);
  for (int grade = 1; grade <= kGrades; ++grade) {
    const std::string button = track + "/btn_gonghzong" + std::to_string(grade) + "/";
    auto& title = page.at<scene::TextNode>(button + "Text_1_Copy");
    title.setText(data::masteryGradeTitle(*mastery, grade));
    // A longer title takes a smaller hand, so that it stays on its button and clear of the skill's frame where the
    // grade carries one.
    constexpr double kInset = 4;
    double from = kInset;
    double to = page.at(button).extent(preview.canvas()).width - kInset;
    if (const Node* frame = page.find(button + "Image_474")) {
      const scene::Rect slot = frame->bounds(preview.canvas());
      if (slot.centre().x > title.position.x) {
        to = std::min(to, slot.x - kInset);
      } else {
        from = std::max(from, slot.right() + kInset);
      }
    }
    fitBetween(preview, title, from, to);
    page.at<scene::ImageNode>(button + "Image_370_Copy_Copy").texture = scene::Texture{data::masteryPicture(*mastery)};
    const int reached = preview.sample().viewedCaptain().masteryLevels[which] - (grade - 1) * kLevelsInAGrade;
    setText(page, button + "Text_2_Copy", std::to_string(std::clamp(reached, 0, kLevelsInAGrade)));
    if (grade != 2 && grade != kGrades) continue;
    if (const data::HeroSkill* skill = skills.find(*(grade == 2 ? mastery->skill1 : mastery->skill2))) {
      page.at<scene::ImageNode>(button + "Image_371_Copy_Copy").texture =
          scene::Texture{"icons_skill" + std::to_string(skill->icon) + ".png"};
    }
  }
  showMasteryStanding(preview, page.at(track), which);
}

void showMasteryTracks(Preview& preview, Node& page) {
  for (int which = 0; which < 2; ++which) showMasteryTrack(preview, page, kMasteryTracks[which], which);
}

// A grade button opens the level-up of its own mastery and grade, under the same title.
Wire masteryTrack(const std::string& track, int which) {
  return group({
      runs([track, which](Preview& preview, Node& page) { showMasteryTrack(preview, page, track, which); }),
      each(1, kGrades, [&](int grade) {
        return opensOn(track + "/btn_gonghzong" + std::to_string(grade), "HEROZHUANJINGLVUP",
                       runs([which, grade](Preview& preview, Node& popup) {
                         showMasteryGrade(preview, popup, which, grade);
                         levelsUpMastery(preview, popup, which, grade);
                       }));
      }),
      tellsOfMasterySkill(track + "/btn_gonghzong2/Image_474", which, 0),
      tellsOfMasterySkill(track + "/btn_gonghzong5/Image_474", which, 1),
  });
}

// While the captain follows no mastery, the medallion to choose one shows with its glows; once it follows one, the
// medallion to switch to the other.
void showMasteryMedallion(Preview& preview, Node& page) {
  const bool chosen = preview.sample().viewedCaptain().mastery.has_value();
  for (const char* node : {"Button_31", "Image_6", "Image_7"}) page.at(node).visible = !chosen;
  for (const char* node : {"Button_31_Copy", "Image_4", "Image_5"}) page.at(node).visible = chosen;
}

const Wiring masteryPage = wiring("ui/heroui/HeroZhuanjing").of({
    runs(showMasteryMedallion),
    opens("Button_1", "HEROZHUANJINGATTRIBUTE"),
    each({"Button_31", "Button_31_Copy"}, opens("#", "ui/heroui/HeroSelectZhuanJing")),
    masteryTrack(kMasteryTracks[0], 0),
    masteryTrack(kMasteryTracks[1], 1),
});

// By itself the tip tells of the first skill of the captain's first mastery, which its second grade's frame opens.
const Wiring masteryTip = wiring("ui/heroui/ZhuanJingTips").of({
    runs([](Preview& preview, Node& tip) { showMasterySkill(preview, tip, 0, 0); }),
    closes("Image_2"),
    madeTouchable("Image_2", "a tap on the bubble puts the tip away"),
});

// Each column shows one of the captain's masteries: its badge, the mastery's own picture as the page draws it, its
// name, what it does and its two skills.
void showMasteryColumns(Preview& preview, Node& popup) {
  const auto& skills = preview.tables().load(data::Config_HeroSkill);
  for (int which = 0; which < 2; ++which) {
    const data::Mastery* sample = sampleMastery(preview, which);
    if (!sample) continue;
    const data::Mastery& mastery = *sample;
    const std::string column = std::to_string(which + 1);
    auto& badge = popup.at<scene::ImageNode>("Image_bingzhong" + column);
    showPicture(badge, data::masteryPicture(mastery), badge.size.value_or(scene::Size{23, 24}));
    setText(popup, "Text_bingzhong" + column, mastery.name);
    setText(popup, "Text_miaoshu" + column, mastery.desc);
    for (int skill = 0; skill < 2; ++skill) {
      const data::HeroSkill* row = skills.find(*(skill == 0 ? mastery.skill1 : mastery.skill2));
      if (!row) continue;
      const std::string slot = std::to_string(2 * which + skill + 1);
      setText(popup, "Text_jineng" + slot, row->name);
      popup.at<scene::ImageNode>("skill_box" + slot).texture = scene::Texture{"icons_skill" + std::to_string(row->icon) + ".png"};
    }
  }
}

// The first choice is free: its buttons show alone. Once a mastery is followed, the paid buttons show with their
// price, the one of the mastery followed grey. A mastery that the captain may not follow yet has its button grey.
void showMasteryButtons(Preview& preview, Node& popup) {
  const std::optional<int> chosen = preview.sample().viewedCaptain().mastery;
  popup.at("Button_3").visible = !chosen;
  popup.at("Button_4").visible = !chosen;
  popup.at("Node_4").visible = chosen.has_value();
  popup.at<scene::ButtonNode>("Button_3").enabled = masteryOpen(preview, 0);
  popup.at<scene::ButtonNode>("Button_4").enabled = masteryOpen(preview, 1);
  popup.at<scene::ButtonNode>("Node_4/Button_1").enabled = chosen != 0 && masteryOpen(preview, 0);
  popup.at<scene::ButtonNode>("Node_4/Button_2").enabled = chosen != 1 && masteryOpen(preview, 1);
  for (const char* price : {"Node_4/Text_902_1", "Node_4/Text_902_2"}) setText(popup, price, std::to_string(data::kMasteryChangeGold));
}

// A paid change makes the captain follow the other column's mastery for its gold; short of it, nothing changes and
// the recharge screen opens, as wherever gold is lacking.
Wire changesMastery(std::string_view button, int which) {
  return onTap(button, runs([which](Preview& preview, Node& popup) {
                 Sample::Captain& captain = preview.sample().viewedCaptain();
                 if (!captain.mastery || *captain.mastery == which || !masteryOpen(preview, which) ||
                     !spendsGold(preview, data::kMasteryChangeGold)) {
                   return;
                 }
                 captain.mastery = which;
                 if (Node* detail = preview.findOpen("ui/heroui/HeroAttribUI")) {
                   if (Node* medallion = detail->search("Button_31_Copy"); medallion && medallion->parent()) {
                     showMasteryMedallion(preview, *medallion->parent());
                     showMasteryTracks(preview, *medallion->parent());
                   }
                 }
                 preview.close(popup);
               }));
}

// A free activation makes the captain follow its column's mastery, and the mastery page under the popup shows it.
Wire choosesMastery(std::string_view button, int which) {
  return onTap(button, runs([which](Preview& preview, Node& popup) {
                 if (!masteryOpen(preview, which)) return;
                 preview.sample().viewedCaptain().mastery = which;
                 if (Node* detail = preview.findOpen("ui/heroui/HeroAttribUI")) {
                   if (Node* medallion = detail->search("Button_31_Copy"); medallion && medallion->parent()) {
                     showMasteryMedallion(preview, *medallion->parent());
                     showMasteryTracks(preview, *medallion->parent());
                   }
                 }
                 preview.close(popup);
               }));
}

const Wiring masteryChoice = wiring("ui/heroui/HeroSelectZhuanJing").of({
    runs(showMasteryColumns),
    runs(showMasteryButtons),
    choosesMastery("Button_3", 0),
    choosesMastery("Button_4", 1),
    changesMastery("Node_4/Button_1", 0),
    changesMastery("Node_4/Button_2", 1),
    unanswered("Image_1", "the backdrop takes the taps on it"),
    unanswered("Image_652", "the light band behind the column heads takes the taps on it"),
});

// The lower box lists the mastery's two skills, those of its second and fifth grades, from its top down: each under
// the title of its grade and its name, with what it does at its first level, as the tip of its frame on the mastery
// page tells it. A skill whose grade is not reached yet is faded.
void listMasterySkills(Preview& preview, Node& popup, const data::Mastery& mastery, int levels) {
  constexpr double kWidth = 400;  // inside the 420 of the view, which the inner area's 580 passes
  constexpr double kGap = 6;
  constexpr scene::Colour kLightGold{255, 228, 160};
  auto& area = popup.at<scene::ScrollNode>("ScrollView_2");
  const auto& skills = preview.tables().load(data::Config_HeroSkill);
  SkillTrial trial(preview.tables(), skillUnitsOf(preview, sampleCaptain(preview)));
  std::vector<std::unique_ptr<Node>> lines;
  for (const auto& [grade, id] : {std::pair{2, mastery.skill1}, std::pair{kGrades, mastery.skill2}}) {
    const data::HeroSkill* row = skills.find(*id);
    if (!row) continue;
    const bool reached = data::masteryGradeOf(levels) >= grade;
    const std::uint8_t opacity = reached ? 255 : 128;
    lines.push_back(std::make_unique<scene::TextNode>(
        scene::NodeRecord{.name = "skill" + std::to_string(grade), .opacity = opacity, .colour = kLightGold, .anchor = {0, 1}},
        scene::TextRecord{.text = data::masteryGradeTitle(mastery, grade) + "  " + row->name, .fontSize = 18, .shadow = scene::Shadow{}}));
    auto text = std::make_unique<scene::TextNode>(
        scene::NodeRecord{.name = "desc" + std::to_string(grade), .opacity = opacity, .anchor = {0, 1}, .size = scene::Size{kWidth, 0}},
        scene::TextRecord{.fontSize = 16, .shadow = scene::Shadow{}, .fixedBox = true});
    const data::skill::SkillEffect effect = trial.book().contains(row->id) ? trial.evaluate(row->id, 1) : data::skill::SkillEffect{};
    setRuns(*text, data::parseColorMarkup(data::skill::describe(*row, effect)));
    text->size->height = wrappedHeight(preview.canvas(), *text);
    lines.push_back(std::move(text));
  }
  double total = kGap;
  for (const auto& line : lines) total += line->extent(preview.canvas()).height + kGap;
  const scene::Size view = area.extent(preview.canvas());
  area.innerSize.height = std::max(view.height, total);
  double top = area.innerSize.height - kGap;
  for (auto& line : lines) {
    line->position = {10, top};
    top -= line->extent(preview.canvas()).height + kGap;
    area.add(std::move(line));
  }
}

// What the mastery followed gives: its grade, and the total of each attribute that its levels reached raise. Every
// level grants its skill's lasting bonus, so a line sums them. While the captain follows none, the grade line names
// none and every line reads 0, and the lower box stays empty. The fifth row's template repeats the fourth's labels:
// the eight attributes stand in rows 1 to 4, and a value there would show one of them twice, so the row is hidden.
void fillMasteryOverview(Preview& preview, Node& popup) {
  using data::skill::Key;
  const std::optional<int> chosen = preview.sample().viewedCaptain().mastery;
  const data::Mastery* mastery = chosen ? sampleMastery(preview, *chosen) : nullptr;
  const int levels = mastery ? preview.sample().viewedCaptain().masteryLevels[*chosen] : 0;
  popup.at("Image_634").visible = mastery != nullptr;
  popup.at("Text_1312").visible = mastery != nullptr;
  popup.at("Text_1_Copy9").visible = false;
  popup.at("Text_1_Copy10").visible = false;
  if (mastery) {
    auto& badge = popup.at<scene::ImageNode>("Image_634");
    showPicture(badge, data::masteryPicture(*mastery), badge.size.value_or(scene::Size{23, 24}));
    setText(popup, "Text_1312", data::masteryGradeTitle(*mastery, data::masteryGradeStoodAt(levels)));
    listMasterySkills(preview, popup, *mastery, levels);
  }

  std::map<Key, double> totals =
      mastery ? masteryTotals(preview, skillUnitsOf(preview, sampleCaptain(preview)), mastery->id, levels) : std::map<Key, double>{};
  for (const auto& [node, key] : kMasteryLines) {
    auto& line = popup.at<scene::TextNode>(node);
    const std::string label = masteryLineLabel(line, key);
    const std::string_view gap = label.ends_with(' ') ? "" : " ";
    // The resistance to critical damage is a share, shown as a percentage; the rest are whole amounts.
    const std::string value = key == Key::criDmgToughRate ? data::percentText(totals[key], 6) : data::numberText(totals[key]);
    line.setText(fmt::format("{}{}{}", label, gap, value));
  }
}

const Wiring masteryOverview = wiring("ui/heroui/HeroZhuanJingAttribute").of({
    runs(fillMasteryOverview),
    closes("Button_Close"),
    unanswered("Image_652", "the light band behind the title takes the taps on it"),
});

/// The grade that the level-up stands for by itself: the one where the mastery's next level lies, or, past its last
/// level, the grade of that last level.
int gradeAtWork(Preview& preview, int which) {
  const data::Mastery* mastery = sampleMastery(preview, which);
  const int reached = preview.sample().viewedCaptain().masteryLevels[which];
  const bool more = mastery && data::masteryLevel(preview.tables().load(data::Config_SoldierMasteryLv), mastery->id, reached + 1);
  const int grade = more ? reached / kLevelsInAGrade + 1 : (reached + kLevelsInAGrade - 1) / kLevelsInAGrade;
  return std::clamp(grade, 1, kGrades);
}

// Opened from a grade button of the mastery page, the popup raises that grade. Opened alone, it raises the grade at
// work of the mastery that the captain follows, or of his first while he follows none.
const Wiring masteryLevelUp = wiring("ui/heroui/HeroZhuanJingLvUp").of({
    runs([](Preview& preview, Node& popup) {
      if (const auto item = masteryCostItem(preview)) leadsToMasteryItem(preview, popup, *item);
      const int which = preview.sample().viewedCaptain().mastery.value_or(0);
      showMasteryGrade(preview, popup, which, gradeAtWork(preview, which));
      levelsUpMastery(preview, popup, which, gradeAtWork(preview, which));
    }),
});

}  // namespace

bool hasTalentToActivate(Preview& preview) {
  const Sample::Captain& shown = preview.sample().viewedCaptain();
  if (!sampleCaptain(preview) || shown.talentsActivated >= data::kTalentSteps) return false;
  const int next = shown.talentsActivated + 1;
  const data::TalentStepCost* cost = preview.tables().load(data::Config_TalentCost).find(next);
  if (!cost) return false;
  const auto& limits = preview.tables().load(data::Config_GameData).heroTalentLimit;
  const auto at = static_cast<std::size_t>(data::talentTierOf(next) - 1);
  const bool limitMet = at < limits.size() && shown.level >= limits[at].lv && shown.star >= limits[at].star;
  const std::int64_t fragments = captainFragments(preview, shown.id).value_or(0);
  return limitMet && fragments >= cost->costSoul && preview.sample().player.silver >= cost->costSilver;
}

bool hasBondToRaise(Preview& preview) {
  const data::Hero* captain = sampleCaptain(preview);
  if (!captain) return false;
  const Sample& sample = preview.sample();
  const Sample::Captain& shown = sample.viewedCaptain();
  const auto& bonds = preview.tables().load(data::Config_HeroYuan);
  return std::ranges::any_of(captain->heroYuan, [&](int id) {
    const data::Bond* bond = bonds.find(id);
    return bond && bondCanBeRaised(sample, shown, *bond);
  });
}

bool hasExclusiveItemToAdvance(Preview& preview) {
  const data::ExclusiveItem* item = sampleExclusiveItem(preview);
  const Sample& sample = preview.sample();
  const Sample::Captain& shown = sample.viewedCaptain();
  const data::ExclusiveItemLevel* next =
      item ? preview.tables().load(data::Config_artiFactLv).after(shown.exclusiveItemStage) : nullptr;
  if (!next) return false;
  const auto cost = data::exclusiveItemStep(*item, *next, shown.level);
  return cost && std::ranges::all_of(*cost, [&sample](const data::MaterialCost& material) {
           return heldItems(sample, material.itemId) >= material.count;
         });
}

bool hasMasteryToRaise(Preview& preview) {
  return masteryLevelToRaise(preview, 0) != nullptr || masteryLevelToRaise(preview, 1) != nullptr;
}

}  // namespace keel::app
