// The frame of the player's own systems, and its pages other than the equipment.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <set>

#include <fmt/core.h>

#include "app/connect.h"
#include "app/filling/markup.h"
#include "app/filling/notices.h"
#include "app/filling/rewards.h"
#include "app/filling/skills.h"
#include "app/placing.h"
#include "app/skill_trial.h"
#include "app/wiring/features.h"
#include "app/wiring/shared.h"
#include "data/captain/beauty.h"
#include "data/captain/fleet_bonuses.h"
#include "data/captain/hero_skills.h"
#include "data/captain/heroes.h"
#include "data/captain/mounts.h"
#include "data/captain/ship_types.h"
#include "data/captain/treasure.h"
#include "data/config/game_data.h"
#include "data/config/image_paths.h"
#include "data/config/items.h"
#include "data/config/mount_lookups.h"
#include "data/saturated.h"
#include "data/skill/description.h"
#include "data/skill/mount_effects.h"
#include "data/text/markup.h"
#include "data/text/placeholders.h"
#include "data/world/legend_challenge.h"
#include "platform/scene/scrolling.h"
#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

/// Below the level that a step needs, says at which level it opens, and answers true.
bool toastsBelowLevel(Preview& preview, int needed) {
  if (preview.sample().player.level >= needed) return false;
  const auto& openTip = preview.tables().load(data::Config_GameData).levelUp.openTip;
  showToast(preview, data::fillPositional(openTip, {std::to_string(needed)}));
  return true;
}

struct PlayerSystem {
  std::string_view key;
  std::string_view page;
  std::string_view labelWord;  ///< Its tab's label is "artText_<word>_01.png", and "_02" while it is lit.
};

constexpr PlayerSystem kSystems[] = {
    {"equip", "ui/home/PlayerSysEquip", "equip"},
    {"beauty", "ui/home/PlayerSysBeauty", "beauty"},
    {"trea", "ui/home/PlayerSysTreasure", "baowu"},
    {"refineSoul", "ui/home/PlayerSysRefineSoul", "soul"},
    {"zhangu", "ui/home/PlayerSysZhangu", "goddess"},
    {"saddle", "ui/home/PlayerSysSaddle", "pets"},
    {"jobAdvance", "ui/home/PlayerSysJobAdvanceNode", "ships"},
};

std::string buttonOf(const PlayerSystem& system) { return "Image_172/" + std::string(system.key); }

Wire systemButton(int line) {
  const PlayerSystem& system = kSystems[line - 1];
  const std::string label = "artText_" + std::string(system.labelWord);
  return group({
      holds("Image_172", "ui/home/PlayerSysButton").named(system.key).at(8, 670 - 84 * line),
      paints(buttonOf(system) + "/Button_1/Image_3", label + "_01.png"),
      paints(buttonOf(system) + "/selected/Image_4", label + "_02.png"),
  });
}

Wire systemTab(const PlayerSystem& system) {
  return tab(buttonOf(system) + "/Button_1", shows(buttonOf(system) + "/selected"), holds("panel/Node_Pos", system.page));
}

// A system that the player's level keeps shut says at which level it opens, and leaves the page as it is. The war
// goddess's tab goes while her switch is off. The frame opens on the first system that is open to the player; while
// none is, its page area stays empty and no tab is lit.
void systemsOpenByLevel(Preview& preview, scene::Node& frame) {
  const data::GameData& game = preview.tables().load(data::Config_GameData);
  const int level = preview.sample().player.level;
  const PlayerSystem* first = nullptr;
  for (const PlayerSystem& system : kSystems) {
    const bool on = switchedOn(preview, system.key);
    if (!on) frame.at(buttonOf(system)).visible = false;
    const auto feature = game.newBie.openLvs.find(system.key);
    if (feature == game.newBie.openLvs.end() || level >= feature->second.lv) {
      if (!first && on) first = &system;
      continue;
    }
    const std::string line =
        feature->second.name + " " + data::fillPositional(game.levelUp.openTip, {std::to_string(feature->second.lv)});
    whenTapped(frame.at(buttonOf(system) + "/Button_1"), [&preview, line] { showToast(preview, line); });
  }
  if (first == &kSystems[0]) return;
  if (first) {
    frame.at(buttonOf(*first) + "/Button_1").onTap();
    return;
  }
  removePlaced(frame.at("panel/Node_Pos"));
  frame.at(buttonOf(kSystems[0]) + "/selected").visible = false;
  auto& shut = frame.at<scene::ButtonNode>(buttonOf(kSystems[0]) + "/Button_1");
  shut.lit = false;
  shut.enabled = true;
}

// The frame has no tabs of its own: one for each system is put down its column. Its title is the word of the chart's
// button that leads to it.
const Wiring frame = wiring("ui/home/PlayerSys").of({
    unanswered("Image_172/Image_Bg", "the column's back takes the touches that fall between its tabs"),
    titled("artText_lingzhu.png"),
    each(1, std::ssize(kSystems), systemButton),
    tabs({each(kSystems, systemTab)}),
    runs(systemsOpenByLevel),
});

// No table holds the beauties: her gifts are the preview's choice (`kBeautyGifts`), and her name, her intimacy and
// talks are the sample's (`Sample::Beauty`).
const Wiring beauty = wiring("ui/home/PlayerSysBeauty").of({
    runs([](Preview& preview, scene::Node& page) { setText(page, "Image_role_name", preview.sample().beauty.name); }),
    unanswered("Image_990", "the page's backdrop takes touches, and the game gives it nothing to do"),
    tabs({tab("Button_Gift", shows("ProjectNode_1")), tab("Button_Say", shows("ProjectNode_2"))}),
});

/// How far up the talk gauge stands after a day's talks: a quarter at the first chest, three quarters at the second,
/// rising evenly between, and full as many talks past the second as lie between the two.
double talkGaugePercent(int talks) {
  const int first = data::talkChests()[0].talks;
  const int second = data::talkChests()[1].talks;
  const double made = std::max(0, talks);
  if (made <= first) return 25 * made / first;
  if (made <= second) return 25 + 50 * (made - first) / (second - first);
  return std::min(100.0, 75 + 25 * (made - second) / (second - first));
}

// A chest of the gauge looks as it stands: dimmed until the talks made reach it, whole once they do, and grey once
// claimed.
constexpr std::uint8_t kChestAhead = 150;
constexpr scene::Colour kChestClaimed{120, 120, 120};

void showChest(const Sample::Beauty& beauty, scene::Node& chest, const data::TalkChest& held) {
  const bool claimed = beauty.chestsClaimed.contains(held.talks);
  chest.opacity = beauty.talksMade >= held.talks || claimed ? 255 : kChestAhead;
  chest.colour = claimed ? kChestClaimed : scene::Colour{255, 255, 255};
}

// A tap on a chest that the talks made reach claims it, once: what it holds joins the player's and shows in the reward
// popup. Before, a line says how many talks open it; after, that it is claimed.
void claimsChest(Preview& preview, scene::Node& node, std::size_t index) {
  const data::TalkChest& chest = data::talkChests()[index];
  Sample::Beauty& beauty = preview.sample().beauty;
  if (beauty.chestsClaimed.contains(chest.talks)) return void(showToast(preview, "이미 수령한 보상입니다."));
  if (beauty.talksMade < chest.talks) {
    return void(showToast(preview, fmt::format("창담 {}회 달성 시 수령 가능", chest.talks)));
  }
  beauty.chestsClaimed.insert(chest.talks);
  handOver(preview, chest.rewards);
  showChest(beauty, node.at("Image_box" + std::to_string(index + 1)), chest);
}

// The day's talks left and a talk's silver, the share of them spent, and the gauge of the talks made against its
// chests. The time until the
// next talk comes back runs on the server, so its countdown keeps the template's face.
void showTalks(Preview& preview, scene::Node& node) {
  const Sample::Beauty& beauty = preview.sample().beauty;
  setText(node, "Text__remain_num", std::to_string(beauty.talksLeft));
  setText(node, "Text_coin", std::to_string(beauty.silverPerTalk));
  for (std::size_t n = 0; n < data::talkChests().size(); ++n) {
    const data::TalkChest& chest = data::talkChests()[n];
    setText(node, "Text_jindu" + std::to_string(n + 1), std::to_string(chest.talks));
    showChest(beauty, node.at("Image_box" + std::to_string(n + 1)), chest);
  }
  node.at<scene::ProgressBarNode>("LoadingBar1").percent = talkGaugePercent(beauty.talksMade);
  // The wide bar measures the share of the day's talks spent.
  const int spent = std::clamp(beauty.talksADay - beauty.talksLeft, 0, std::max(0, beauty.talksADay));
  node.at<scene::ProgressBarNode>("LoadingBar").percent = beauty.talksADay > 0 ? 100.0 * spent / beauty.talksADay : 100.0;
}

void showPurse(Preview& preview, scene::Node* screen = nullptr);

// A talk spends one of the day's talks and a talk's silver, and raises the gauge toward its chests; the batch makes
// every talk left that the silver pays for. With no talk left, or short of a talk's silver, nothing is spent and a
// line says why.
Wire talksUpTo(std::string_view button, bool batch) {
  return onTap(button, runs([batch](Preview& preview, scene::Node& node) {
                 Sample::Beauty& beauty = preview.sample().beauty;
                 std::int64_t& silver = preview.sample().player.silver;
                 if (beauty.talksLeft <= 0) return void(showToast(preview, "금일 창담 횟수를 모두 사용하였습니다."));
                 if (beauty.silverPerTalk > 0 && silver < beauty.silverPerTalk) {
                   return void(showToast(preview, "은화가 부족합니다."));
                 }
                 const std::int64_t paid = beauty.silverPerTalk > 0 ? silver / beauty.silverPerTalk : beauty.talksLeft;
                 const int talks = batch ? static_cast<int>(std::min<std::int64_t>(beauty.talksLeft, paid)) : 1;
                 data::takeFrom(silver, data::saturatedProduct(std::int64_t{talks}, beauty.silverPerTalk));
                 beauty.talksLeft -= talks;
                 beauty.talksMade = data::saturatedSum(beauty.talksMade, talks);
                 showTalks(preview, node);
                 showPurse(preview, nullptr);
               }));
}

// The talks bring the gauge's chests (`data::talkChests`), claimed from the chests' pictures.
const Wiring talks = wiring("ui/home/PlayerSysBeautyNode2").of({
    talksUpTo("Button_Say", false),
    talksUpTo("Button_Say_Onekey", true),
    runs(showTalks),
    onTap("Image_box1", runs([](Preview& preview, scene::Node& node) { claimsChest(preview, node, 0); })),
    onTap("Image_box2", runs([](Preview& preview, scene::Node& node) { claimsChest(preview, node, 1); })),
    madeTouchable("Image_box1", "a chest of the talk gauge is claimed by a tap on it"),
    madeTouchable("Image_box2", "a chest of the talk gauge is claimed by a tap on it"),
});

/// A gift that the beauty takes, and the intimacy experience that one of it brings. No table holds the beauties: the
/// gifts are the farm's three crops, the rarer bringing more.
struct BeautyGift {
  int item;
  int exp;
};
constexpr BeautyGift kBeautyGifts[] = {{30023, 10}, {30024, 20}, {30025, 50}};
constexpr std::string_view kNoGiftHeld = "선물할 아이템이 부족합니다.";

/// Gives her some of a gift: the items go, and her intimacy experience rises, passing as many levels as it covers.
void giveGift(Preview& preview, const BeautyGift& gift, std::int64_t count) {
  Sample& sample = preview.sample();
  const auto found = sample.items.find(gift.item);
  if (found == sample.items.end()) return;
  count = std::min(count, found->second);
  if (count <= 0) return;
  found->second -= count;
  Sample::Beauty& beauty = sample.beauty;
  std::int64_t exp = data::saturatedSum(std::int64_t{beauty.intimacyExp}, data::saturatedProduct(count, std::int64_t{gift.exp}));
  for (;;) {
    const std::int64_t needed = data::saturatedProduct(std::int64_t{beauty.intimacy}, beauty.expPerLevel);
    if (needed <= 0 || exp < needed) break;
    exp -= needed;
    ++beauty.intimacy;
  }
  beauty.intimacyExp = static_cast<int>(std::min<std::int64_t>(exp, std::numeric_limits<int>::max()));
}

std::int64_t giftsHeld(const Sample& sample, const BeautyGift& gift) {
  const auto found = sample.items.find(gift.item);
  return found == sample.items.end() ? 0 : found->second;
}

// A row for each gift: its item, what one brings, the count held, and its button, which gives one; with none held, a
// line says so.
void showGift(Preview& preview, scene::Node& row, const BeautyGift& gift) {
  const std::int64_t held = giftsHeld(preview.sample(), gift);
  const data::Reward item{data::RewardType::Item, gift.item, held};
  fillSlot(preview, row.at("ProjectNode_1"), item);
  setText(row, "TxtName", lookOfReward(preview.tables(), item).name);
  setText(row, "TxtDes", "친밀도 " + data::withSign(gift.exp));
  setText(row, "TxtNum", "보유: " + std::to_string(held));
  whenTapped(row.at("Button_Give"), [&preview, &gift] {
    if (giftsHeld(preview.sample(), gift) <= 0) return void(showToast(preview, kNoGiftHeld));
    giveGift(preview, gift, 1);
  });
}

// Opened by itself, the row is the first gift's.
const Wiring giftRow = wiring("ui/home/PlayerSysBeautyItemNode1").of({
    runs([](Preview& preview, scene::Node& row) { showGift(preview, row, kBeautyGifts[0]); }),
});

// Her intimacy: its level, and the experience toward the next, which a level n of intimacy takes n times the
// sample's step to pass.
void showIntimacy(Preview& preview, scene::Node& node) {
  const Sample::Beauty& beauty = preview.sample().beauty;
  const std::int64_t needed = data::saturatedProduct(std::int64_t{beauty.intimacy}, beauty.expPerLevel);
  setText(node, "Text_lv", "친밀도 Lv" + std::to_string(beauty.intimacy));
  setText(node, "Text_exp", std::to_string(beauty.intimacyExp) + "/" + std::to_string(needed));
  node.at<scene::ProgressBarNode>("LoadingBar").percent =
      needed > 0 ? std::clamp(100.0 * static_cast<double>(beauty.intimacyExp) / static_cast<double>(needed), 0.0, 100.0)
                 : 100.0;
}

// The gift list, a row a gift, and the button that gives every gift held at once.
void showGifts(Preview& preview, scene::Node& node) {
  std::size_t n = 0;
  for (scene::Node* row : rowsOf(node.at("Image_item_list_content"))) {
    if (n < std::size(kBeautyGifts)) showGift(preview, *row, kBeautyGifts[n]);
    row->visible = n++ < std::size(kBeautyGifts);
  }
  whenTapped(node.at("Button_Give"), [&preview] {
    const bool any = std::ranges::any_of(kBeautyGifts, [&](const BeautyGift& gift) { return giftsHeld(preview.sample(), gift) > 0; });
    if (!any) return void(showToast(preview, kNoGiftHeld));
    for (const BeautyGift& gift : kBeautyGifts) giveGift(preview, gift, giftsHeld(preview.sample(), gift));
  });
}

// Her bonus panel: what her intimacy gives every captain (`data::beautyBonusLines`), a line each below the divider,
// left-aligned under one another.
void showBeautyBonus(Preview& preview, scene::Node& node) {
  constexpr double kFirstLine = 354;
  constexpr double kLineStep = 38;
  scene::Node& panel = node.at("Image_flag");
  const std::vector<std::string> lines = data::beautyBonusLines(preview.sample().beauty.intimacy);
  for (std::size_t n = 0;; ++n) {
    const std::string name = "bonus" + std::to_string(n + 1);
    scene::Node* line = panel.find(name);
    if (n >= lines.size()) {
      if (!line) break;
      line->visible = false;
      continue;
    }
    if (!line) {
      const scene::NodeRecord place{.name = name, .position = {28, kFirstLine - kLineStep * static_cast<double>(n)}, .anchor = {0, 0.5}};
      line = &panel.add(std::make_unique<scene::TextNode>(place, scene::TextRecord{.fontSize = 22}));
    }
    line->visible = true;
    line->as<scene::TextNode>()->setText(lines[n]);
  }
}

const Wiring gifts = wiring("ui/home/PlayerSysBeautyNode1").of({
    rows("Image_item_list_content", "ui/home/PlayerSysBeautyItemNode1", static_cast<int>(std::size(kBeautyGifts))),
    runs(showIntimacy),
    runs(showBeautyBonus),
    runs(showGifts),
});

// What a page or a screen over the frame spends shows at once on the top bars: the frame's, and the screen's own.
void showPurse(Preview& preview, scene::Node* screen) {
  const Sample::Player& player = preview.sample().player;
  for (scene::Node* root : {preview.findOpen("ui/home/PlayerSys"), screen}) {
    if (!root || !root->find("node_top")) continue;
    setText(*root, "node_top/bg_top/Image_gold_bg/lbl_gold", std::to_string(player.gold));
    setText(*root, "node_top/bg_top/Image_money_bg/lbl_money", std::to_string(player.silver));
  }
}

std::string percentOf(double fraction) { return data::percentText(fraction, 0); }

/// The sample held of an item.
std::int64_t heldOf(Preview& preview, int item) {
  const auto held = preview.sample().items.find(item);
  return held == preview.sample().items.end() ? 0 : held->second;
}

// What the pet and the treasure pages share: the bar of the step, its chance, and the feed owned and spent.
struct Enhancement {
  int exp;
  int needExp;
  double upRate;
  int itemId;
  int num;
};

void showEnhancement(Preview& preview, scene::Node& page, std::string_view bar, const Enhancement& step) {
  setText(page, "Text_Percent", std::to_string(step.exp) + "/" + std::to_string(step.needExp));
  page.at<scene::ProgressBarNode>(bar).percent = data::stepPercent(step.exp, step.needExp);
  setText(page, "Text_Direct", percentOf(step.upRate));
  // The owned and spent counts stand beside the slots, which carry none of their own.
  for (const char* icon : {"Icon1", "Icon2"}) {
    fillSlot(preview, page.at(icon), {data::RewardType::Item, step.itemId, 1});
    setText(page, std::string(icon) + "/itemNum", "");
  }
  setText(page, "Text_Own", std::to_string(heldOf(preview, step.itemId)));
  setText(page, "Text_Cost", std::to_string(step.num));
}

/// The words of the attributes that a treasure's stages raise.
std::string treasureWord(std::string_view attribute) {
  if (attribute == "def") return "방어";
  if (attribute == "maxHp") return "HP";
  if (attribute == "atk") return "공격";
  return std::string(attribute);
}

/// A stage's rise of every captain's skill effects, as a percentage to two places ("0%", "12.5%").
std::string skillEffectRise(const data::HeroTreasureStage& stage) {
  return data::percentText(stage.addPer, 2);
}

// A column of the treasure: the stage on its badge (every row is the first level of its stage), a line for each
// attribute of its stage, and under them, centred, the stage's rise of all captains' skill effects, as the treasure's
// tip words it. An attribute line that its stage has no attribute for stays empty.
void showTreasureColumn(scene::Node& page, int column, const data::HeroTreasureStage& stage) {
  const std::string line = "Text_E" + std::to_string(column);
  setText(page, line + "0", std::to_string(stage.stage));
  constexpr std::size_t kLines = 3;
  for (std::size_t at = 0; at < kLines; ++at) {
    const data::AttribBonus* bonus = at < stage.stageAttri.size() ? &stage.stageAttri[at] : nullptr;
    const std::string text = line + std::to_string(at + 1);
    page.at(text).visible = bonus != nullptr;
    if (bonus) {
      setText(page, text, treasureWord(bonus->name) + " " + data::withSign(data::saturatedRound<std::int64_t>(bonus->amount)));
    }
  }
  setText(page, line + "4", "스킬 효과 " + data::withSign(skillEffectRise(stage)));
}

// The right column, the effect after the next stage, with its panel, badge and heading: at the last stage there is no
// next one, and the column goes.
constexpr std::array kNextTreasureColumn = {"Image_next", "Image_next_lv", "Image_225", "Text_116", "Text_E20",
                                            "Text_E21", "Text_E22", "Text_E23", "Text_E24"};

void showTreasure(Preview& preview, scene::Node& page) {
  const Sample::Treasure& treasure = preview.sample().treasure;
  const auto& stages = preview.tables().load(data::Config_HeroTreasure);
  const data::HeroTreasureStage* stage = data::heroTreasureStage(stages, treasure.stage);
  if (!stage) return;
  showTreasureColumn(page, 1, *stage);
  const std::optional<int> up = data::following(treasure.stage);
  const data::HeroTreasureStage* next = up ? data::heroTreasureStage(stages, *up) : nullptr;
  for (const char* part : kNextTreasureColumn) page.at(part).visible = next != nullptr;
  if (next) showTreasureColumn(page, 2, *next);
  showEnhancement(preview, page, "LoadingBar_41", {treasure.exp, stage->needExp, stage->upRate, stage->itemId, stage->num});
}

// The chance of passing a stage at once is the server's draw, which the preview wins only where the chance is whole.
constexpr double kNoInstantStep = 0.999;

/// The points of a step that one go of the automatic enhancement makes, each for `num` of the items held: up to the
/// point that completes the step, as far as the items pay, and at least one. Counted rather than made one by one, so
/// that a step of millions of points takes no longer than one of ten.
int pointsInOneGo(int exp, int needExp, double upRate, std::int64_t held, int num) {
  if (kNoInstantStep < upRate) return 1;
  std::int64_t points = std::max<std::int64_t>(1, std::int64_t{needExp} - exp);
  if (num > 0) points = std::min(points, std::max<std::int64_t>(1, held / num));
  return static_cast<int>(points);
}

// A strengthening spends the stage's items for a point of its progress, and a passed stage moves both columns on. It
// stops where the items run short or the stage is passed; a player short of the stage's level is told the level it
// needs. With the items short, or the last stage passed, both buttons are grey.
void treasureIsStrengthened(Preview& preview, scene::Node& page) {
  const auto stageNow = [&preview] {
    return data::heroTreasureStage(preview.tables().load(data::Config_HeroTreasure), preview.sample().treasure.stage);
  };
  const auto canStrengthen = [&preview, stageNow] {
    const data::HeroTreasureStage* stage = stageNow();
    return stage && preview.sample().treasure.exp < stage->needExp && heldOf(preview, stage->itemId) >= stage->num;
  };
  const auto greyWhenSpent = [&page, canStrengthen] {
    for (const char* button : {"Button_One", "Button_Auto"}) page.at<scene::ButtonNode>(button).enabled = canStrengthen();
  };
  greyWhenSpent();
  const auto strengthen = [&preview, &page, stageNow, canStrengthen, greyWhenSpent](bool again) {
    const data::HeroTreasureStage* stage = stageNow();
    if (!stage || !canStrengthen()) return;
    if (toastsBelowLevel(preview, stage->needPlayerLv)) return;
    const int playerLevel = preview.sample().player.level;
    Sample::Treasure& treasure = preview.sample().treasure;
    std::int64_t& held = preview.sample().items[stage->itemId];
    const int points = again ? pointsInOneGo(treasure.exp, stage->needExp, stage->upRate, held, stage->num) : 1;
    const auto made = data::strengthenTreasure(*stage, playerLevel, treasure.exp + points, kNoInstantStep);
    if (made) {
      data::takeFrom(held, data::saturatedProduct(std::int64_t{points}, made->consumed.count));
      treasure.exp += points;
      if (made->completesStep) {
        const std::optional<int> up = data::following(treasure.stage);
        if (up && data::heroTreasureStage(preview.tables().load(data::Config_HeroTreasure), *up)) {
          ++treasure.stage;
          treasure.exp = 0;
        } else {
          treasure.exp = stage->needExp;
        }
      }
    }
    showTreasure(preview, page);
    greyWhenSpent();
  };
  whenTapped(page.at("Button_One"), [strengthen] { strengthen(false); });
  whenTapped(page.at("Button_Auto"), [strengthen] { strengthen(true); });
}

const Wiring treasure = wiring("ui/home/PlayerSysTreasure").of({
    unanswered("Image_990", "the page's hidden backdrop takes touches, and the game gives it nothing to do"),
    runs(showTreasure),
    runs(treasureIsStrengthened),
    // The player has the one treasure, whose steps the page shows; its rows have no name of their own, so it bears the
    // name of its system.
    holds("pos", "ui/home/PlayerSysTreasureNode").centred(),
});

void nameTreasure(Preview& preview, scene::Node& node) {
  const auto& features = preview.tables().load(data::Config_GameData).newBie.openLvs;
  if (const auto feature = features.find("trea"); feature != features.end()) setText(node, "Text_1", feature->second.name);
}

/// The tip of the treasure's bonus to every captain's skill effects, at the stage that the player's treasure stands at;
/// without that stage's row the tip keeps its template's figure.
void explainTreasure(Preview& preview, scene::Node& tip) {
  const auto& stages = preview.tables().load(data::Config_HeroTreasure);
  if (const data::HeroTreasureStage* stage = data::heroTreasureStage(stages, preview.sample().treasure.stage)) {
    setText(tip, "CurDes1", skillEffectRise(*stage));
  }
}

// The treasure's picture takes no touch: the node only shows the treasure and its name.
const Wiring treasureCell = wiring("ui/home/PlayerSysTreasureNode").of({runs(nameTreasure)});

const Wiring treasureTip = wiring("ui/common/ShowTreaInfo").of({runs(explainTreasure)});

// Each captain fragment given up adds a point to the refining.
constexpr int kExpOfAFragment = 1;

/// A stack of a captain's fragments that the player holds.
struct HeldFragments {
  int item;
  std::int64_t count;
};

/// The captains' fragments that the player holds, in the order of their items: those of captains of the aptitudes
/// chosen, or all while none is.
std::vector<HeldFragments> fragmentsHeld(Preview& preview, const std::set<int>& aptitudes) {
  std::map<int, int> aptitudeOf;
  for (const data::Hero& hero : preview.tables().load(data::Config_Hero)) {
    aptitudeOf.emplace(hero.needSoul, hero.showPotential);
  }
  std::vector<HeldFragments> held;
  for (const auto& [item, count] : preview.sample().items) {
    const auto captain = aptitudeOf.find(item);
    if (count <= 0 || captain == aptitudeOf.end()) continue;
    if (!aptitudes.empty() && !aptitudes.contains(captain->second)) continue;
    held.push_back({item, count});
  }
  return held;
}

/// What the refining page lists: the aptitudes that its filter lets through, and a cell for each stack listed.
struct FragmentArea {
  std::set<int> aptitudes;
  std::vector<std::pair<scene::Node*, HeldFragments>> cells;

  std::int64_t pickedExp() const {
    std::int64_t exp = 0;
    for (const auto& [cell, stack] : cells) {
      if (cell->at("selected").visible) data::addTo(exp, data::saturatedProduct(stack.count, kExpOfAFragment));
    }
    return exp;
  }
};

// The level, the gauge and its experience, the HP bonus now and at the next level, and what the picked fragments add.
void showRefining(Preview& preview, scene::Node& page, const FragmentArea& area) {
  const auto& levels = preview.tables().load(data::Config_ChainSoul);
  const Sample::SoulRefining& progress = preview.sample().soulRefining;
  const data::SoulChainLevel* now = levels.find(progress.level);
  if (!now) return;
  const auto hpOf = [](const data::SoulChainLevel& level) {
    return std::to_string(data::saturatedRound<std::int64_t>(data::amountOf(*level.hpBuff, "maxHp")));
  };
  setText(page, "Text_31_Copy_Copy", data::withSign(progress.level));
  setText(page, "Text_31_Copy_0", std::to_string(progress.exp) + "/" + std::to_string(now->expGap));
  const int exp = static_cast<int>(std::min<std::int64_t>(progress.exp, now->expGap));
  page.at<scene::ProgressBarNode>("refineSoulBar").percent = data::stepPercent(exp, now->expGap);
  setText(page, "Text_73", hpOf(*now));
  // At the last level there is no next one: its line goes.
  const data::SoulChainLevel* next = levels.after(progress.level);
  if (next) setText(page, "Text_73_Copy", hpOf(*next));
  for (const char* line : {"Image_next_bg", "Text_72_Copy_Copy", "Text_72_Copy", "Text_73_Copy"}) page.at(line).visible = next != nullptr;
  putNumber(page.at<scene::TextNode>("Text_72_Copy_Copy_0"), area.pickedExp());
}

// The fragments picked and the aptitudes that the filter lets through are the page's view, which a filling keeps.
std::string pickedAs(int item) { return "soul picked " + std::to_string(item); }
std::string filteredAs(int aptitude) { return "soul aptitude " + std::to_string(aptitude); }

void notePick(Preview& preview, scene::Node& page, int item, bool picked) {
  if (picked) {
    preview.view(page)[pickedAs(item)] = 1;
  } else {
    preview.view(page).erase(pickedAs(item));
  }
}

// The area lists the fragments held that the filter lets through, a slot for each captain's with their count. A tap
// picks a slot, or lets it go, and its frame marks it; the gain follows every pick.
void listFragments(Preview& preview, scene::Node& page, const std::shared_ptr<FragmentArea>& area) {
  scene::Node& list = scrollingList(preview, page.at("Image_305"), "list");
  const std::vector<HeldFragments> held = fragmentsHeld(preview, area->aptitudes);
  area->cells.clear();
  if (!held.empty()) {
    placeRows(preview, list, rows("", kItemSlot, static_cast<int>(held.size())).columns(4).cell(112, 112));
  }
  auto stack = held.begin();
  for (const auto& block : list.children()) {
    for (const auto& cell : block->children()) {
      if (stack == held.end()) break;
      fillSlot(preview, *cell, {data::RewardType::Item, stack->item, stack->count});
      cell->at("selected").visible = preview.view(page).contains(pickedAs(stack->item));
      whenTapped(cell->at("bg"), [&preview, &page, &mark = cell->at("selected"), item = stack->item,
                                  weak = std::weak_ptr(area)] {
        mark.visible = !mark.visible;
        notePick(preview, page, item, mark.visible);
        if (const auto shown = weak.lock()) showRefining(preview, page, *shown);
      });
      area->cells.emplace_back(cell.get(), *stack++);
    }
  }
  showRefining(preview, page, *area);
}

std::string tickOf(int row) { return "Image_132_Copy" + std::to_string(row) + "/Button_checkBox1_Copy"; }

// Choosing all picks every slot listed. Refined, the picked fragments are gone from what the player holds and their
// experience is in the gauge. The filter opens with the aptitudes that it lets through ticked, and applied, lists the
// fragments of the aptitudes ticked then: all while none is.
void fragmentsAreRefined(Preview& preview, scene::Node& page) {
  auto area = std::make_shared<FragmentArea>();
  for (const int aptitude : preview.tables().load(data::Config_GameData).heroShowPotential) {
    if (preview.view(page).contains(filteredAs(aptitude))) area->aptitudes.insert(aptitude);
  }
  listFragments(preview, page, area);
  whenTapped(page.at("Button_5"), [&preview, &page, area] {
    for (const auto& [cell, stack] : area->cells) {
      cell->at("selected").visible = true;
      notePick(preview, page, stack.item, true);
    }
    showRefining(preview, page, *area);
  });
  whenTapped(page.at("Button_6"), [&preview, &page, area] {
    Sample& sample = preview.sample();
    const std::int64_t exp = area->pickedExp();
    for (const auto& [cell, stack] : area->cells) {
      if (!cell->at("selected").visible) continue;
      sample.items.erase(stack.item);
      notePick(preview, page, stack.item, false);
    }
    const data::SoulChainProgress after = data::fillSoulChain(
        preview.tables().load(data::Config_ChainSoul), {sample.soulRefining.level, sample.soulRefining.exp}, exp);
    sample.soulRefining = {after.level, after.exp};
    listFragments(preview, page, area);
  });
  whenTapped(page.at("Button_4"), [&preview, &page, area] {
    preview.openFilled("ui/home/PlayerSysSelectSoul", [&page, area](Preview& owner, scene::Node& filter) {
      const std::vector<int>& aptitudes = owner.tables().load(data::Config_GameData).heroShowPotential;
      const int rows = static_cast<int>(std::min(data::kAptitudeFilterRows, aptitudes.size()));
      // A box ticked or unticked since the filter opened keeps its tick, filled again or not.
      const Preview::View& view = owner.view(filter);
      for (int row = 1; row <= rows; ++row) {
        const auto ticked = view.find(tickOf(row));
        filter.at<scene::ButtonNode>(tickOf(row)).lit =
            ticked != view.end() ? ticked->second != 0 : area->aptitudes.contains(aptitudes[row - 1]);
      }
      scene::Node& apply = filter.at("Button_21");
      whenTapped(apply, [&owner, &page, &filter, area, aptitudes, rows, close = apply.onTap] {
        area->aptitudes.clear();
        for (int row = 1; row <= rows; ++row) {
          const bool ticked = filter.at<scene::ButtonNode>(tickOf(row)).lit;
          if (ticked) {
            area->aptitudes.insert(aptitudes[row - 1]);
            owner.view(page)[filteredAs(aptitudes[row - 1])] = 1;
          } else {
            owner.view(page).erase(filteredAs(aptitudes[row - 1]));
          }
        }
        listFragments(owner, page, area);
        if (close) close();
      });
    });
  });
}

const Wiring soulRefining = wiring("ui/home/PlayerSysRefineSoul").of({
    runs(fragmentsAreRefined),
});

// A tick box keeps its ticked look, its pressed one, from one tap to the next, and in the filter's view.
void ticksStay(Preview& preview, scene::Node& filter) {
  for (int row = 1; row <= 5; ++row) {
    auto& box = filter.at<scene::ButtonNode>(tickOf(row));
    whenTapped(box, [&preview, &filter, &box, row] {
      box.lit = !box.lit;
      preview.view(filter)[tickOf(row)] = box.lit ? 1 : 0;
    });
  }
}

const Wiring fragmentFilter = wiring("ui/home/PlayerSysSelectSoul").of({
    unanswered("Image_34", "the popup's body swallows the touches that fall on it"),
    runs(ticksStay),
    closes("Button_8"),
    closes("Button_21"),
});

constexpr int kGoddessStars = 9;

/// The attributes that her levels raise, in the order of her list, with the words for them.
constexpr std::pair<std::string_view, std::string_view> kGoddessAttributes[] = {
    {"atk", "공격"},
    {"def", "방어"},
    {"maxHp", "HP"},
    {"toughValue", "근성"},
    {"criValue", "크리티컬"},
    {"hitValue", "명중"},
    {"dodgeValue", "회피"},
    {"criDmgRate", "크리티컬 피해"},
};

/// A bonus of a level, after the attribute's word: "공격 +30 (+10%)".
std::string bonusLine(std::string_view word, const data::WarGoddessLevel& level, std::string_view attribute) {
  return std::string(word) + " " + data::warGoddessBonusText(&level, attribute);
}

// Her list names what her level gives, each attribute a row; before she is activated, what activating would give. A
// line of a rate as large as a number can be gives way inside the list.
void listGoddessBonuses(Preview& preview, scene::Node& page, const data::WarGoddessLevel* level) {
  scene::Node& list = page.at("ListView");
  std::vector<scene::Node*> rows;
  for (const auto& line : list.children()) {
    for (const auto& placed : line->children()) rows.push_back(placed.get());
  }
  std::size_t row = 0;
  for (const auto& [attribute, word] : kGoddessAttributes) {
    if (!level || row >= rows.size()) break;
    if (!level->intValue.contains(attribute) && !level->perValue.contains(attribute)) continue;
    rows[row]->visible = true;
    auto& line = rows[row]->at<scene::TextNode>("Text_1");
    line.setText(bonusLine(word, *level, attribute));
    fitInside(preview.canvas(), line, list);
    ++row;
  }
  for (; row < rows.size(); ++row) rows[row]->visible = false;
}

// Her stars up to her level, the mark of a goddess not yet activated, and the gold of the next level. The purchase
// that activates her carries its own price, and past the last level there is none to pay.
void showGoddess(Preview& preview, scene::Node& page, int level) {
  for (int star = 1; star <= kGoddessStars; ++star) page.at("s" + std::to_string(star)).visible = star <= level;
  page.at("jihuo").visible = level == 0;
  const auto& levels = preview.tables().load(data::Config_Zhangu);
  const data::WarGoddessLevel* next = levels.after(level);
  listGoddessBonuses(preview, page, level == 0 ? next : levels.find(level));
  page.at("yuanbao").visible = level > 0 && next != nullptr;
  if (next) setText(page, "yuanbao/text", std::to_string(next->costGold));
  page.at<scene::ButtonNode>("Button_ok").enabled = next != nullptr;
}

// Until the goddess is activated the button offers her purchase; once she is bought it raises her a level a tap.
void goddessRises(Preview& preview, scene::Node& page) {
  int& level = preview.sample().warGoddessLevel;
  showGoddess(preview, page, level);
  whenTapped(page.at("Button_ok"), [&preview, &page, &level] {
    const auto rise = [&preview, &page, &level] {
      const data::WarGoddessLevel* next = preview.tables().load(data::Config_Zhangu).after(level);
      if (next && spendsGold(preview, next->costGold)) ++level;
      showGoddess(preview, page, level);
      showPurse(preview);
    };
    if (level > 0) return rise();
    preview.openFilled("ZHANGURECHARGEINFO", [rise](Preview& owner, scene::Node& purchase) {
      whenTapped(purchase.at("panel/submit"), [&owner, &purchase, rise] {
        rise();
        owner.close(purchase);
      });
    });
  });
}

// No picture of the goddess is in the art: the figure stands in for her, on the page and on her purchase.
const Wiring goddess = wiring("ui/home/PlayerSysZhangu").of({
    paints("renwu", kFigurePicture, {300, 480}),
    // A row for each attribute that the page words; a level shows those that it raises.
    rows("ListView", "ui/home/ZhanguListNode", static_cast<int>(std::size(kGoddessAttributes))).cell(450, 30).at(-140, 0),
    runs(goddessRises),
});

// A row's bonus is her level's, which her list writes.

// Her price in won is the payment channel's, so the template's stands.
const Wiring goddessPurchase = wiring("ui/home/ZhanguRechargeInfo").of({
    paints("panel/renwu", kFigurePicture, {300, 480}),
    madeTouchable("", "the popup has no close button: a tap beside its body closes it"),
    closes("panel/submit"),
    closes(""),
});

// A column of bonuses: the level's whole bonus in attack, defence and HP.
void showPetColumn(scene::Node& page, int column, const data::MountLevel& level) {
  const std::string line = "Text_E" + std::to_string(column);
  const auto bonus = [&level](std::string_view word, std::string_view attribute) {
    return std::string(word) + " " + data::withSign(data::saturatedRound<std::int64_t>(data::amountOf(level.stageAttri, attribute)));
  };
  setText(page, line + "0", std::to_string(level.lv) + "레벨");
  setText(page, line + "1", bonus("공격", "atk"));
  setText(page, line + "2", bonus("방어", "def"));
  setText(page, line + "3", bonus("HP", "maxHp"));
}

/// The effects of the mount skill in force at the pet's level, a line each under the names that the game data gives
/// them: those of battle at every level, the lasting ones from their own levels on.
std::string currentPetEffects(Preview& preview, int level) {
  const data::HeroSkill* skill = preview.tables().load(data::Config_HeroSkill).find(data::skill::kMountSkill);
  const std::vector<std::string>& names = preview.tables().load(data::Config_GameData).mountEffects;
  if (!skill || names.size() < 12) return {};
  data::HeroSkill row = *skill;
  data::skill::unpackMountEffects(row);
  const data::skill::MountEffects m = data::skill::mountEffectsOf(row);
  const auto percent = [](double share) { return data::withSign(data::percentText(share, 2)); };
  const std::vector<std::pair<int, std::string>> effects = {
      {1, percent(m.meleeExt)},
      {1, percent(m.rangerExt)},
      {3, percent(m.maxHpShare)},
      {4, percent(m.healExt)},
      {1, percent(m.shieldRate) + " " + percent(m.shieldValue)},
      {1, percent(m.immunityRate)},
      {1, percent(m.imyCtrlRate)},
      {1, percent(m.attackExtRate)},
      {1, percent(m.decreaseMoraleRate) + " " + percent(m.decreaseMoraleValue)},
      {10, percent(m.moraleIncSpdPer)},
      {11, percent(m.criDmgToughRate)},
      {12, percent(m.atkPer)},
  };
  std::string lines;
  for (std::size_t at = 0; at < effects.size(); ++at) {
    if (level < effects[at].first) continue;
    lines += (lines.empty() ? "" : "\n") + names[at] + " " + effects[at].second;
  }
  return lines;
}

/// The current-effect text, from the top left of its box. The more effects the pet's level brings, the smaller the
/// hand, so that every line stays inside the box.
void showPetEffects(Preview& preview, scene::Node& page) {
  constexpr double kMargin = 8;
  constexpr int kHand = 14;
  constexpr int kSmallest = 12;
  scene::Node& box = page.at("bgRef");
  const std::string words = currentPetEffects(preview, preview.sample().pet.level);
  auto* shown = box.find("effects") ? box.find("effects")->as<scene::TextNode>() : nullptr;
  if (!shown) {
    const double top = box.size ? box.size->height : 0;
    const scene::NodeRecord place{.name = "effects", .position = {kMargin, top - kMargin}, .anchor = {0, 1}};
    shown = box.add(std::make_unique<scene::TextNode>(place, scene::TextRecord{.text = words, .fontSize = kHand}))
                .as<scene::TextNode>();
  }
  shown->setText(words);
  shown->fontSize = kHand;
  const double room = box.size ? box.size->height - 2 * kMargin : 0;
  while (shown->fontSize > kSmallest && preview.canvas().textSize(*shown).height > room) --shown->fontSize;
}

// The pet's screen figure is a frame-animated model, whose frames the art does not hold as pictures: the figure
// between the arrows is the stand-in that the pet pack shows too, the same for every pet, in the room that the arrows,
// the title band and the experience count leave.
void showPetFigure(Preview&, scene::Node& page) {
  scene::Node& anchor = page.at("Node_Pos");
  if (anchor.find("figure")) return;
  const scene::NodeRecord place{.name = "figure", .anchor = {0.5, 0.5}};
  auto& figure = *anchor.add(std::make_unique<scene::ImageNode>(place, scene::ImageRecord{})).as<scene::ImageNode>();
  showPicture(figure, kFigurePicture, {300, 300});
}

void showPet(Preview& preview, scene::Node& page) {
  const auto& levels = preview.tables().load(data::Config_MountUpRank);
  const Sample::Pet& pet = preview.sample().pet;
  const data::MountLevel* sample = levels.find(pet.level);
  if (!sample) return;
  const data::MountLevel& now = *sample;
  showPetColumn(page, 1, now);
  showPetEffects(preview, page);
  // At the last level there is no next one: the next column, its arrow and its heading go.
  const data::MountLevel* next = levels.after(pet.level);
  if (next) showPetColumn(page, 2, *next);
  for (const char* column : {"Image_76", "Image_1", "Image_11_0", "Image_6", "Text_E20", "Text_E21", "Text_E22", "Text_E23"}) {
    page.at(column).visible = next != nullptr;
  }
  setText(page, "Text_Rank", std::to_string(now.stage) + "단계");
  showEnhancement(preview, page, "LoadingBar_21", {pet.exp, now.needExp, now.upRate, now.itemId, now.num});
  // Each slot shows one of the pet's four skills by its icon, and its level where the skill costs have it; a skill that
  // the skill table lacks leaves its slot bare.
  const auto& skillLevels = preview.tables().load(data::Config_MountUpSkill);
  const auto& skills = preview.tables().load(data::Config_HeroSkill);
  for (std::size_t slot = 0; slot < data::kPetSkills.size(); ++slot) {
    scene::Node& place = page.at("Image_Sk" + std::to_string(slot + 1));
    auto& icon = place.at<scene::ImageNode>("Image_sk");
    const data::HeroSkill* skill = skills.find(data::kPetSkills[slot]);
    icon.visible = skill != nullptr;
    if (skill) icon.texture = scene::Texture{fmt::format("icons_skill{}.png", skill->icon)};
    if (!skillLevels.find(pet.skillLevels[slot])) continue;
    setText(place, "Text_SkLv", std::to_string(pet.skillLevels[slot]));
  }
}

// The automatic enhancement feeds the pet until its step is complete or the feed runs short, each feeding a point of
// the step's experience. The chance of an instant step is the server's draw, which the preview never wins. A step that
// the player's level is short of says the level that it needs. At the last level no step follows, so the button is
// grey and nothing is spent.
void petIsFed(Preview& preview, scene::Node& page) {
  auto& button = page.at<scene::ButtonNode>("Button_Auto");
  const auto canFeed = [&preview] {
    const auto& levels = preview.tables().load(data::Config_MountUpRank);
    const data::MountLevel* step = levels.find(preview.sample().pet.level);
    return step && data::mountLevelAfter(levels, step->lv) && preview.sample().pet.exp < step->needExp &&
           heldOf(preview, step->itemId) >= step->num;
  };
  button.enabled = canFeed();
  whenTapped(button, [&preview, &page, &button, canFeed] {
    const auto& levels = preview.tables().load(data::Config_MountUpRank);
    Sample::Pet& pet = preview.sample().pet;
    const data::MountLevel* step = levels.find(pet.level);
    if (!step || !canFeed()) return;
    if (toastsBelowLevel(preview, step->needPlayerLv)) return;
    const int playerLevel = preview.sample().player.level;
    std::int64_t& held = preview.sample().items[step->itemId];
    const int points = pointsInOneGo(pet.exp, step->needExp, step->upRate, held, step->num);
    if (const auto feeding = data::feedMount(*step, playerLevel, pet.exp + points, kNoInstantStep)) {
      data::takeFrom(held, data::saturatedProduct(std::int64_t{points}, feeding->consumed.count));
      pet.exp += points;
      if (feeding->completesStep) {
        ++pet.level;
        pet.exp = 0;
      }
    }
    showPet(preview, page);
    button.enabled = canFeed();
  });
}

// A tap on a skill's slot raises that skill a level, paying the pet skill books that the level to reach costs, and says
// what it paid; short of them, or at the last level, it says so and raises nothing.
void petSkillsAreRaised(Preview& preview, scene::Node& page) {
  for (std::size_t slot = 0; slot < data::kPetSkills.size(); ++slot) {
    whenTapped(page.at("Image_Sk" + std::to_string(slot + 1)), [&preview, &page, slot] {
      int& level = preview.sample().pet.skillLevels[slot];
      const data::MountSkillLevel* next = data::petSkillLevelUp(preview.tables().load(data::Config_MountUpSkill), level);
      if (!next) return void(showToast(preview, data::kPetSkillAtLastLevel));
      const data::Item* book = preview.tables().load(data::Config_Item).find(next->needItemId);
      const std::string name = book ? book->name : std::string("재료");
      std::int64_t& held = preview.sample().items[next->needItemId];
      if (held < next->needNum) return void(showToast(preview, data::itemShortText(name)));
      data::takeFrom(held, next->needNum);
      ++level;
      showPet(preview, page);
      showToast(preview, fmt::format("{} {}개 소모 · Lv{}", name, next->needNum, level));
    });
  }
}

/// The pet that a stage brings.
struct StagePet {
  int stage;
  const data::MountModel* pet;
};

/// The pets that the stages bring, in the order of the stages: each stage's row names its pet's item, and the
/// catalogue names the pet. A row whose item is no pet of the catalogue brings none.
std::vector<StagePet> petsOfStages(Preview& preview) {
  std::vector<StagePet> pets;
  for (const data::MountStage& stage : preview.tables().load(data::Config_MountRankItem)) {
    if (const data::MountModel* pet = petOfStage(preview, stage)) pets.push_back({stage.stage, pet});
  }
  return pets;
}

// The arrows step through the pets of the stages, without wrapping round. The page opens on the pet whose look is
// applied, which the badge marks; a pet's look can be applied once its stage is reached, and stays applied for the rest
// of the run.
void petsAreStepped(Preview& preview, scene::Node& page) {
  const std::vector<StagePet> pets = petsOfStages(preview);
  if (pets.empty()) return;
  const data::MountLevel* level = preview.tables().load(data::Config_MountUpRank).find(preview.sample().pet.level);
  const int reached = level ? std::max(level->stage, 1) : 1;
  const auto applied = std::ranges::find(pets, preview.sample().pet.lookStage, &StagePet::stage);
  auto shown = std::make_shared<std::size_t>(applied == pets.end() ? 0 : static_cast<std::size_t>(applied - pets.begin()));
  const auto show = [&preview, &page, pets, reached, shown] {
    const StagePet& pet = pets[*shown];
    setText(page, "Text_Name", pet.pet->name);
    page.at("Image_4").visible = pet.stage == preview.sample().pet.lookStage;
    page.at<scene::ButtonNode>("Button_Huanhua1").enabled = pet.stage <= reached;
  };
  show();
  whenTapped(page.at("Button_113"), [shown, show] {
    if (*shown > 0) --*shown;
    show();
  });
  whenTapped(page.at("Button_114"), [shown, show, count = pets.size()] {
    if (*shown + 1 < count) ++*shown;
    show();
  });
  whenTapped(page.at("Button_Huanhua1"), [&preview, pets, reached, shown, show] {
    if (pets[*shown].stage <= reached) preview.sample().pet.lookStage = pets[*shown].stage;
    show();
  });
}

/// Whether a rare pet can be activated: its item is held, and it is not activated yet.
bool canActivate(Preview& preview, const data::MountModel& pet) {
  return heldOf(preview, pet.itemArr) >= 1 && !preview.sample().pet.rarePetsActivated.contains(pet.itemArr);
}

/// The rare pets of the catalogue, in its order.
std::vector<const data::MountModel*> rarePetsOf(Preview& preview) {
  std::vector<const data::MountModel*> rare;
  for (const data::MountModel& pet : preview.tables().load(data::Config_GameData).gameMountDataCache) {
    if (pet.type == data::MountModel::Type::Special) rare.push_back(&pet);
  }
  return rare;
}

// The dot on the rare pets' button shows while one of them can be activated.
void rarePetDot(Preview& preview, scene::Node& page) {
  const std::vector<const data::MountModel*> rare = rarePetsOf(preview);
  page.at("Image_tip").visible =
      std::ranges::any_of(rare, [&preview](const data::MountModel* pet) { return canActivate(preview, *pet); });
}

const Wiring pets = wiring("ui/home/PlayerSysSaddle").of({
    unanswered("Button_One", "single enhancements are not offered, so the button stays hidden beside the automatic one"),
    runs(showPet),
    runs(showPetFigure),
    each(1, 4, madeTouchable("Image_Sk#", "a tap on a skill's slot raises that skill a level")),
    runs(petSkillsAreRaised),
    runs(petIsFed),
    runs(petsAreStepped),
    runs(rarePetDot),
    opens("Button_Huanhua", "PLAYERSYSMOUNTCHANGE"),
});

// The grid alone needs only the short back.
void backToGrid(scene::Node& popup) {
  popup.at("panel/Node_Detail").visible = false;
  popup.at("panel/Image_di_1").visible = false;
  popup.at("panel/Image_id").visible = true;
}

// The detail of a rare pet: its name, its trait, and its own item, of which activating takes one. With none held, or
// the pet activated already, the button is grey. The trait is the description of the pet's own skill, its values
// filled by the formula book, which reads only the skill's parameters; a pet whose skill has no row keeps the
// template's line.
void showRarePet(Preview& preview, scene::Node& popup, const data::MountModel& pet) {
  const std::int64_t held = heldOf(preview, pet.itemArr);
  setText(popup, "panel/Node_Detail/Text_Name", pet.name);
  const std::optional<int> trait = data::specialMountSkill(pet);
  if (const data::HeroSkill* skill = trait ? preview.tables().load(data::Config_HeroSkill).find(*trait) : nullptr) {
    setRuns(popup.at<scene::TextNode>("panel/Node_Detail/Text_Effect"),
            data::parseColorMarkup(data::skill::describe(*skill, SkillTrial(preview.tables(), skillUnitsOf(preview, nullptr)).evaluate(*trait, 1))));
  }
  fillSlot(preview, popup.at("panel/Node_Detail/icon"), {data::RewardType::Item, pet.itemArr, 1});
  setText(popup, "panel/Node_Detail/icon/itemNum", "");
  setText(popup, "panel/Node_Detail/Text_Num", std::to_string(held) + "/1");
  popup.at<scene::ButtonNode>("panel/Node_Detail/Button_Submit").enabled = canActivate(preview, pet);
}

// The grid lists the rare pets in the catalogue's order, four a row and two rows in view, and the arrows show while
// rows lie above or below those. A cell shows its pet's head and name, and marks a pet not yet activated; a tap on it
// opens the pet's detail over the grid. Activated, the pet's item is spent and the pet stays activated for the rest of
// the run; once all are, the grid says so, under the detail while one is open.
void showPetCell(Preview& preview, scene::Node& cell, const data::MountModel& pet) {
  showPicture(cell.at<scene::ImageNode>("Image_2"),
              data::numberedFrame(preview.tables().load(data::Config_UIPath).headIcon.path, pet.itemArr), {80, 80});
  setText(cell, "name1", pet.name);
}

// The upper red line says that the pet's item is held and waits to be spent; the lower that the pet is idle.
void markPetCell(Preview& preview, scene::Node& cell, const data::MountModel& pet) {
  setText(cell, "Text_2", canActivate(preview, pet) ? "활성화 가능" : "");
  setText(cell, "Text_3", preview.sample().pet.rarePetsActivated.contains(pet.itemArr) ? "" : "미활성화");
}

constexpr int kPetsInARow = 4;

void rarePetsAreListed(Preview& preview, scene::Node& popup) {
  const std::vector<const data::MountModel*> pets = rarePetsOf(preview);
  scene::Node& list = scrollingList(preview, popup.at("panel/bg"), "list");
  // Once every pet is activated, the notice takes the lower part of the grid's area: the rows keep above it, and
  // scroll there.
  const auto& activated = preview.sample().pet.rarePetsActivated;
  if (!pets.empty() && std::ranges::all_of(pets, [&activated](const data::MountModel* pet) { return activated.contains(pet->itemArr); })) {
    const scene::Rect area = popup.at("panel/bg").bounds(preview.canvas());
    const double band = popup.at("panel/Text_Info").bounds(preview.canvas()).top() - area.y;
    if (band > 0 && band < area.height && list.size) {
      list.position.y = band;
      list.size->height = area.height - band;
    }
  }
  // The grid shows the first of them that a list shows.
  const int lines = std::min((static_cast<int>(pets.size()) + kPetsInARow - 1) / kPetsInARow,
                             kMostRowsShown / kPetsInARow);
  if (pets.size() > static_cast<std::size_t>(lines) * kPetsInARow) noteListCut(preview, list, pets.size());
  if (lines > 0) placeRows(preview, list, rows("", "ui/home/MountList", lines).cell(575, 130));
  auto* scroller = dynamic_cast<scene::Scroller*>(&list);
  const auto showArrows = [&popup, scroller] {
    const bool grid = !popup.at("panel/Node_Detail").visible;
    popup.at("panel/upArrow").visible = grid && scroller->offset() > 0.5;
    popup.at("panel/downArrow").visible = grid && scroller->offset() < scroller->range() - 0.5;
  };
  auto chosen = std::make_shared<const data::MountModel*>(nullptr);
  // Held once, for each cell's tap keeps a copy of the grid's check.
  const auto every = std::make_shared<const std::vector<const data::MountModel*>>(pets);
  const auto showGrid = [&preview, &popup, every] {
    const auto& activated = preview.sample().pet.rarePetsActivated;
    popup.at("panel/Text_Info").visible =
        !popup.at("panel/Node_Detail").visible && std::ranges::all_of(*every, [&activated](const data::MountModel* pet) {
          return activated.contains(pet->itemArr);
        });
  };
  std::vector<std::pair<scene::Node*, const data::MountModel*>> cells;
  std::size_t next = 0;
  for (scene::Node* row : rowsOf(list)) {
    for (int place = 1; place <= kPetsInARow; ++place) {
      scene::Node& anchor = row->at("Node_" + std::to_string(place));
      if (next >= pets.size()) {
        removePlaced(anchor);
        continue;
      }
      const data::MountModel& pet = *pets[next++];
      scene::Node& cell = heldSlot(anchor);
      showPetCell(preview, cell, pet);
      cells.emplace_back(&cell, &pet);
      cell.at("click").touch = true;
      // The pet whose detail is open is the popup's view, by its place in the grid: filled again, it stays open.
      const auto open = [&preview, &popup, &pet, chosen, showArrows, showGrid, place = static_cast<int>(next)] {
        preview.view(popup)["pet shown"] = place;
        *chosen = &pet;
        showRarePet(preview, popup, pet);
        popup.at("panel/Node_Detail").visible = true;
        popup.at("panel/Image_di_1").visible = true;
        popup.at("panel/Image_id").visible = false;
        showGrid();
        showArrows();
      };
      whenTapped(cell.at("click"), open);
      if (const auto shown = preview.view(popup).find("pet shown");
          shown != preview.view(popup).end() && shown->second == static_cast<int>(next)) {
        open();
      }
    }
  }
  const auto markCells = [&preview, cells] {
    for (const auto& [cell, pet] : cells) markPetCell(preview, *cell, *pet);
  };
  markCells();
  showGrid();
  whenTapped(popup.at("panel/Node_Detail/Button_Cancel"), [&preview, &popup, showArrows, showGrid] {
    preview.view(popup).erase("pet shown");
    backToGrid(popup);
    showGrid();
    showArrows();
  });
  whenTapped(popup.at("panel/Node_Detail/Button_Submit"), [&preview, &popup, chosen, showGrid, markCells, showArrows] {
    const data::MountModel* pet = *chosen;
    if (!pet || heldOf(preview, pet->itemArr) < 1) return;
    if (!preview.sample().pet.rarePetsActivated.insert(pet->itemArr).second) return;
    data::takeFrom(preview.sample().items[pet->itemArr], 1);
    preview.view(popup).erase("pet shown");
    markCells();
    backToGrid(popup);
    showGrid();
    showArrows();
  });
  preview.everyFrame(popup, [showArrows](double) { showArrows(); });
  showArrows();
}

const Wiring rarePets = wiring("ui/home/PlayerSysMountChange").of({
    runs([](Preview&, scene::Node& popup) { backToGrid(popup); }),
    runs(rarePetsAreListed),
});

// Shown by itself, a cell of the grid stands for the pet of that place in the grid's first row, and a tap on it opens
// the grid on that pet's detail, as the tap in the grid does; a place with no pet shows none.
void showGridPlace(Preview& preview, scene::Node& cell, std::size_t place) {
  const std::vector<const data::MountModel*> pets = rarePetsOf(preview);
  if (place >= pets.size()) {
    showsNoRow(cell, {"Image_2", "name1", "Text_2", "Text_3", "click"});
    return;
  }
  showPetCell(preview, cell, *pets[place]);
  markPetCell(preview, cell, *pets[place]);
  whenTapped(cell.at("click"), [&preview, place] {
    scene::Node& popup = preview.open("PLAYERSYSMOUNTCHANGE");
    const std::vector<scene::Node*> lines = rowsOf(popup.at("panel/bg/list"));
    if (lines.empty()) return;
    scene::Node& anchor = lines.front()->at("Node_" + std::to_string(place + 1));
    if (anchor.children().empty()) return;
    if (const scene::Action open = heldSlot(anchor).at("click").onTap) open();
  });
}

// The first row of the grid, by itself.
const Wiring petRow = wiring("ui/home/MountList").of({
    each(1, 4, holds("Node_#", "ui/home/MountNode")),
    fillsAsFirstRow([](Preview& preview, scene::Node& row) {
      for (std::size_t place = 0; place < static_cast<std::size_t>(kPetsInARow); ++place) {
        scene::Node& anchor = row.at("Node_" + std::to_string(place + 1));
        if (!anchor.children().empty()) showGridPlace(preview, heldSlot(anchor), place);
      }
    }),
});

// A cell's upper caption would touch the lower one of the cell above.
const Wiring petCell = wiring("ui/home/MountNode").of({
    hides("name2"),
    madeTouchable("click", "a tap on the cell chooses its pet"),
    fillsAsFirstRow([](Preview& preview, scene::Node& cell) { showGridPlace(preview, cell, 0); }),
});

constexpr int kStagePoints = data::kLevelsToAStage;

scene::Node& pointOf(scene::Node& screen, int point) {
  return screen.at("panel/ProjectNode_10_Copy_" + std::to_string(point));
}

/// The sample level of a ship type, 1 to 5.
int& shipTypeLevel(Preview& preview, int job) {
  return preview.sample().shipTypeLevels.at(static_cast<std::size_t>(job - 1));
}

/// The stage at which a ship type stands: that of its next level, or its last.
int stageOf(Preview& preview, int job) {
  return data::shipTypeStage(preview.tables().load(data::Config_SoldierAdvanced), job, shipTypeLevel(preview, job));
}

std::string stageName(int stage) { return "제" + std::to_string(stage) + "단계"; }

/// The advancement material: the item that the levels cost.
/// The screen of the legend challenge, whose stages pay the advancement material.
constexpr const char* kLegendChallenge = "LEGENDBATTLEMAP";

std::optional<int> advancementMaterial(Preview& preview) {
  const auto& levels = preview.tables().load(data::Config_SoldierAdvanced);
  if (levels.begin() == levels.end()) return std::nullopt;
  return levels.begin()->itemId;
}

/// A text of the point's own, made the first time.
scene::TextNode& pointText(scene::Node& point, const std::string& name, scene::Vec2 place, scene::Vec2 anchor) {
  if (scene::Node* made = point.find(name)) return *made->as<scene::TextNode>();
  const scene::NodeRecord record{.name = name, .position = place, .anchor = anchor};
  auto text = std::make_unique<scene::TextNode>(record, scene::TextRecord{.fontSize = 20});
  return static_cast<scene::TextNode&>(point.add(std::move(text)));
}

// A point stands for a level of the stage shown: its number on the badge and the attribute that it adds after the
// plus, locked until the ship type reaches it. The art names attack alone; another attribute is named in words. A
// point past the ship type's last level stands for none, and does not show: a stage shows as many points as the
// table holds levels in it.
void showPoints(Preview& preview, scene::Node& screen, int job, int stage) {
  const auto& levels = preview.tables().load(data::Config_SoldierAdvanced);
  const int reached = shipTypeLevel(preview, job);
  // Over the map: the stage on show, and how many of its levels the ship type has taken.
  int held = 0, taken = 0;
  for (int point = 1; point <= kStagePoints; ++point) {
    const int level = (stage - 1) * kStagePoints + point;
    if (!data::shipAdvancement(levels, job, level)) continue;
    ++held;
    taken += level <= reached ? 1 : 0;
  }
  const std::optional<int> up = data::following(reached);
  const bool last = !up || !data::shipAdvancement(levels, job, *up);
  setText(screen, "panel/Text_26",
          fmt::format("{} {}/{}{}", stageName(stage), taken, held, last ? " · 최고 레벨" : ""));
  for (int point = 1; point <= kStagePoints; ++point) {
    scene::Node& shown = pointOf(screen, point);
    const int level = (stage - 1) * kStagePoints + point;
    const data::ShipAdvancement* row = data::shipAdvancement(levels, job, level);
    shown.visible = row != nullptr;
    shown.at("Image_5").visible = level > reached;
    scene::TextNode& word = pointText(shown, "word", {-34, -70}, {0.5, 0.5});
    scene::TextNode& value = pointText(shown, "value", {15, -70}, {0, 0.5});
    for (scene::Node* part : {&shown.at("Image_48"), &shown.at("Text_18_Copy_0"), &shown.at("Image_add"),
                              static_cast<scene::Node*>(&value)}) {
      part->visible = row != nullptr;
    }
    const bool attack = row && row->singelAttr.name == "atk";
    shown.at("Image_type").visible = attack;
    word.visible = row && !attack;
    if (!row) continue;
    setText(shown, "Text_18_Copy_0", std::to_string(level));
    word.setText(std::string(attributeWord(row->singelAttr.name)));
    value.setText(std::to_string(data::saturatedRound<std::int64_t>(row->singelAttr.amount)));
  }
}

// The advancement material's slot, on the page and on the screen alike: the item without a count (the stock stands
// beside it), framed by the slot's selection frame, which marks the material that every level takes.
void showMaterialSlot(Preview& preview, scene::Node& slot, int material) {
  fillSlot(preview, slot, {data::RewardType::Item, material, 1});
  slot.at<scene::TextNode>("itemNum").setText("");
  slot.at("selected").visible = true;
}

// Why the advance buttons are grey while a next level is left: the material that it costs short, or else the silver,
// in the words of the other refusals for lack of either. None where the next level can be paid for.
std::optional<std::string> advancementShortfall(Preview& preview, const data::ShipAdvancement& next) {
  if (heldOf(preview, next.itemId) < next.itemNum) {
    const data::Item* item = preview.tables().load(data::Config_Item).find(next.itemId);
    return data::itemShortText(item ? item->name : std::string("재료"));
  }
  if (preview.sample().player.silver < next.needMoney) return std::string(data::kSilverShort);
  return std::nullopt;
}

// Over the cost line, in red, what the player lacks for the next level; nothing once it can be paid for, and nothing
// at the last level, where the cost line goes.
void showShortfall(Preview& preview, scene::Node& screen, const data::ShipAdvancement* next) {
  scene::Node& panel = screen.at("panel");
  const std::optional<std::string> shortfall = next ? advancementShortfall(preview, *next) : std::nullopt;
  scene::Node* shown = panel.find("shortfall");
  if (!shown) {
    constexpr scene::Colour kRefused{225, 7, 7};
    const scene::Node& cost = panel.at("Text_consume3");
    shown = &panel.add(std::make_unique<scene::TextNode>(
        scene::NodeRecord{.name = "shortfall", .colour = kRefused, .position = {667, cost.position.y + 34}, .anchor = {0.5, 0.5}},
        scene::TextRecord{.text = "", .fontSize = 20, .shadow = scene::Shadow{}}));
  }
  shown->visible = shortfall.has_value();
  shown->as<scene::TextNode>()->setText(shortfall.value_or(""));
}

// The material held, and the material and the money that the next level costs. With no level left, or too little of
// either to pay for the next, the advance buttons are grey, and what is short says so; with no level left, the costs
// go.
void showAdvancement(Preview& preview, scene::Node& screen, int job) {
  const int reached = shipTypeLevel(preview, job);
  const std::optional<int> up = data::following(reached);
  const data::ShipAdvancement* next =
      up ? data::shipAdvancement(preview.tables().load(data::Config_SoldierAdvanced), job, *up) : nullptr;
  if (const auto material = advancementMaterial(preview)) {
    setText(screen, "panel/Text_consume1", std::to_string(heldOf(preview, *material)));
  }
  const bool affordable = next && heldOf(preview, next->itemId) >= next->itemNum &&
                          preview.sample().player.silver >= next->needMoney;
  for (const char* button : {"panel/Button_17_Copy", "panel/Button_17"}) {
    screen.at<scene::ButtonNode>(button).enabled = affordable;
  }
  showShortfall(preview, screen, next);
  setText(screen, "panel/Text_level", stageName(stageOf(preview, job)));
  // Once the ship type has taken its last level, there is no cost to show: the cost line above the button goes.
  for (const char* cost : {"panel/Image_consume3", "panel/Text_consume3", "panel/Image_2348", "panel/Text_consume4"}) {
    screen.at(cost).visible = next != nullptr;
  }
  // The slot shows the material; once no level is left, the one that the advancement takes.
  const std::optional<int> material = next ? std::optional(next->itemId) : advancementMaterial(preview);
  if (material) {
    showMaterialSlot(preview, screen.at("panel/cosume1"), *material);
  }
  // The text inside the map lies under the map's picture, which is drawn after it: it says nothing. Each point shows
  // what its level adds.
  setText(screen, "panel/Text_140", "");
  if (!next) return;
  setText(screen, "panel/Text_consume3", std::to_string(next->itemNum));
  setText(screen, "panel/Text_consume4", std::to_string(next->needMoney));
}

/// The stage rows listed on the screen, in order.
std::vector<scene::Node*> stageRows(scene::Node& screen) {
  std::vector<scene::Node*> stages;
  scene::Node* list = screen.at("left/Image_scrollView_bg").find("stages");
  return list ? rowsOf(*list) : stages;
}

// The column lists a row for each stage that the ship type's levels fill, and the one at which it stands is marked and
// shown; a tap on another shows that stage's points. An advance takes the next level for the material and the money
// that it costs, and a fast one as many as there are levels left of the stage that can be paid for. The costs, the
// locks and the purse follow.
Wire advancesShipType(int job) {
  return runs([job](Preview& preview, scene::Node& screen) {
    // The rows scroll over the column's area; five fill it, and the arrow under it points to more.
    scene::Node& column = scrollingList(preview, screen.at("left/Image_scrollView_bg"), "stages");
    const int stages = data::shipTypeStages(preview.tables().load(data::Config_SoldierAdvanced), job);
    placeRows(preview, column, rows("", "ui/home/PlayerSysJobTitleItem", stages).cell(170, 80));
    constexpr int kStagesInView = 5;
    screen.at("left/Image_arrow").visible = stages > kStagesInView;
    const std::vector<scene::Node*> rows = stageRows(screen);
    // The row of the stage on show is marked and, as a tab on show, takes no press.
    const auto show = [&preview, &screen, job, rows](int stage) {
      for (std::size_t row = 0; row < rows.size(); ++row) {
        const bool shown = static_cast<int>(row) + 1 == stage;
        rows[row]->at("Image_arrow").visible = shown;
        rows[row]->at("Image_touch").touch = !shown;
      }
      showPoints(preview, screen, job, stage);
    };
    for (std::size_t row = 0; row < rows.size(); ++row) {
      const int stage = static_cast<int>(row) + 1;
      setText(*rows[row], "Text_1", stageName(stage));
      whenTapped(rows[row]->at("Image_touch"), [show, stage] { show(stage); });
    }
    show(stageOf(preview, job));
    showAdvancement(preview, screen, job);
    for (const auto& [button, points] : {std::pair{"panel/Button_17_Copy", 1}, {"panel/Button_17", kStagePoints}}) {
      whenTapped(screen.at(button), [&preview, &screen, job, points, show] {
        const auto& levels = preview.tables().load(data::Config_SoldierAdvanced);
        int& level = shipTypeLevel(preview, job);
        const int stage = stageOf(preview, job);
        for (int left = points; left > 0; --left) {
          const std::optional<int> up = data::following(level);
          const data::ShipAdvancement* next = up ? data::shipAdvancement(levels, job, *up) : nullptr;
          if (!next || heldOf(preview, next->itemId) < next->itemNum || preview.sample().player.silver < next->needMoney) {
            break;
          }
          data::takeFrom(preview.sample().items[next->itemId], next->itemNum);
          data::takeFrom(preview.sample().player.silver, next->needMoney);
          ++level;
          if (level % kStagePoints == 0) break;
        }
        show(stage);
        showAdvancement(preview, screen, job);
        showPurse(preview, &screen);
      });
    }
  });
}

/// Where a ship type is drawn, on a card of the advancement page or on its advancement screen.
struct ShipTypeNodes {
  std::string nameArt;
  std::string icon;
  std::string picture;
};

// A ship type looks the same wherever it is drawn: its name art is its entry in the game's settings, its badge icon
// is "heroui_czxl_<type>.png", as on the captains' heads, and its picture is "playerSys_jian<type>.png", the first
// ship type's being the templates' own.
Wire namesShipType(ShipTypeNodes nodes, int type) {
  return runs([nodes, type](Preview& preview, scene::Node& root) {
    const auto& names = preview.tables().load(data::Config_GameData).jobNameImg;
    root.at<scene::ImageNode>(nodes.nameArt).texture.name = names.at(static_cast<std::size_t>(type - 1));
    root.at<scene::ImageNode>(nodes.icon).texture.name = fmt::format("heroui_czxl_{}.png", type);
    root.at<scene::ImageNode>(nodes.picture).texture.name = data::shipTypePicture(type);
  });
}

const ShipTypeNodes kAdvancementScreenShip{"panel/Image_job_name", "panel/Image_job_Icon", "panel/Image_boat_type"};

// Every card comes with the name, icon and picture of one ship type, and opens the advancement of its own.
Wire cardOfShipType(int type) {
  const std::string card = "ProjectNode_" + std::to_string(type);
  return group({
      namesShipType({card + "/Image_job_name", card + "/Image_job_icon", card + "/Image_job"}, type),
      opensOn(card + "/Image_job", "PLAYERSYSJOBLVUPLAYER", namesShipType(kAdvancementScreenShip, type),
              advancesShipType(type)),
  });
}

// The material held, and on each card the stage at which its ship type stands.
void showShipTypes(Preview& preview, scene::Node& page) {
  if (const auto material = advancementMaterial(preview)) {
    showMaterialSlot(preview, page.at("ProjectNode_104"), *material);
    setText(page, "Text_57", std::to_string(heldOf(preview, *material)));
  }
  for (int job = 1; job <= 5; ++job) {
    setText(page, "ProjectNode_" + std::to_string(job) + "/Text_level", stageName(stageOf(preview, job)));
  }
}

// The plus beside the material leads to where it is found: the legend challenge, whose stages pay it on their pass,
// past the challenge's own gate. Where no stage pays it, the plus has nowhere to lead and hides.
Wire leadsToMaterial(std::string_view plus) {
  return runs([plus = std::string(plus)](Preview& preview, scene::Node& root) {
    const auto material = advancementMaterial(preview);
    scene::Node& button = root.at(plus);
    button.visible =
        material && data::firstStagePaying(preview.tables().load(data::Config_LegendChallenge), *material);
    if (!button.visible) return;
    whenTapped(button, [&preview] {
      if (mayOpen(preview, kLegendChallenge)) preview.open(kLegendChallenge);
    });
  });
}

const Wiring advancement = wiring("ui/home/PlayerSysJobAdvanceNode").of({
    leadsToMaterial("Button_31"),
    each(1, 5, cardOfShipType),
    runs(showShipTypes),
    opens("Button_attr", "PLAYERSYSJOBATTR"),
});

// Each tab bears its ship type's name and shows the totals that the row of the level it has reached gives; an
// attribute that the row does not hold shows 0, and so does every one below the first level.
void showShipTypeTotals(Preview& preview, scene::Node& popup, int job) {
  const auto& totals =
      data::reachedAdvancementTotals(preview.tables().load(data::Config_SoldierAdvanced), job, shipTypeLevel(preview, job));
  for (const char* attribute : {"atk", "def", "criValue", "maxHp", "hitValue", "dodgeValue", "toughValue"}) {
    double total = 0;
    for (const data::AttribBonus& gain : totals) {
      if (gain.name == attribute) total += gain.amount;
    }
    setText(popup, attribute, std::to_string(data::saturatedRound<std::int64_t>(total)));
  }
}

// The first tab is chosen at first; choosing another shows its totals as well as lighting it. The tab on show keeps
// the touch that the tabs took from it, so that it takes no press.
void shipTypeTabsShowTotals(Preview& preview, scene::Node& popup) {
  showShipTypeTotals(preview, popup, 1);
  for (int job = 1; job <= 5; ++job) {
    scene::Node& button = popup.at("Button_" + std::to_string(job));
    button.onTap = [&preview, &popup, job, select = button.onTap] {
      if (select) select();
      showShipTypeTotals(preview, popup, job);
    };
  }
}

// What a ship type's name keeps clear of at either end of its tab, together.
constexpr double kTabEnds = 12;

void nameShipTypeTabs(Preview& preview, scene::Node& popup) {
  const auto& jobs = preview.tables().load(data::Config_HeroJob);
  for (int job = 1; job <= 5; ++job) {
    const std::string tab = "Button_" + std::to_string(job);
    if (const auto* row = jobs.find(job)) setText(popup, tab + "/text", row->name);
    // A long name is set smaller to stay on its tab.
    fitToWidth(preview.canvas(), popup.at<scene::TextNode>(tab + "/text"),
               popup.at(tab).extent(preview.canvas()).width - kTabEnds);
  }
}

// The lines for all ship types alike, one for each of their skills in turn, in the words of its formula. No
// advancement level grants one yet (their `allAttr` is "-1"), so each stands at level 0: the attribute that it raises,
// at +0%.
void showAllShipTypeLines(Preview& preview, scene::Node& popup) {
  const auto& skills = preview.tables().load(data::Config_HeroSkill);
  SkillTrial trial(preview.tables(), skillUnitsOf(preview, nullptr));
  int line = 0;
  for (const auto& [id, attribute] : preview.tables().load(data::Config_GameData).jobAdvancedSkill) {
    if (++line > 7) break;
    const data::HeroSkill* skill = skills.find(id);
    if (!skill) continue;
    setRuns(popup.at<scene::TextNode>("ScrollView_1/Text_des" + std::to_string(line)),
            data::parseColorMarkup(data::skill::describe(*skill, trial.evaluate(id, 0))));
  }
}

const Wiring overview = wiring("ui/home/PlayerSysJobAttr").of({
    unanswered("Image_1", "the popup's body swallows the touches that fall on it"),
    runs(nameShipTypeTabs),
    each(1, 5, paints("Button_#", kDarkTab)),
    tabs({each(1, 5, tab("Button_#", paints("Button_#", kLitTab)))}),
    runs(shipTypeTabsShowTotals),
    runs(showAllShipTypeLines),
});

// Alone, a card stands for the first ship type, whose advancement it opens.
const Wiring shipTypeCard = wiring("ui/home/PlayerSysJobAdvanceItem").of({
    namesShipType({"Image_job_name", "Image_job_icon", "Image_job"}, 1),
    runs([](Preview& preview, scene::Node& card) { setText(card, "Text_level", stageName(stageOf(preview, 1))); }),
    madeTouchable("Image_job", "a tap on a card's picture opens the advancement of its ship type"),
    opens("Image_job", "PLAYERSYSJOBLVUPLAYER"),
});

const Wiring advancementScreen = wiring("ui/home/PlayerSysJobLvUpLayer").of({
    leadsToMaterial("panel/Button_32"),
    hides("node_top/bg_top/Image_name_bg/Image_name"),
    namesShipType(kAdvancementScreenShip, 1),
    advancesShipType(1),
});

}  // namespace
}  // namespace keel::app
