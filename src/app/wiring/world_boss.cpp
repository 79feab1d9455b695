// The world boss: the raid, its rankings and the card draw after it.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <tuple>

#include "app/connect.h"
#include "app/filling/rewards.h"
#include "app/placing.h"
#include "app/preview.h"
#include "app/wiring/shared.h"
#include "data/bands.h"
#include "data/config/game_data.h"
#include "data/economy/festivals.h"
#include "data/saturated.h"
#include "data/text/placeholders.h"
#include "data/world/world_boss.h"
#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

/// Fills the slots in their order with the rewards, and hides those that have none.
void fillSlots(Preview& preview, const std::vector<scene::Node*>& slots, const data::RewardSpec& rewards) {
  for (std::size_t slot = 0; slot < slots.size(); ++slot) {
    slots[slot]->visible = slot < rewards.size();
    if (slots[slot]->visible) fillSlot(preview, *slots[slot], rewards[slot]);
  }
}

// The boss's hit points are the server's: the bar count stands for them, the number alone after the sign.
const Wiring bossBar = wiring("ui/boss/NodeBossHead").of({runs([](Preview& preview, scene::Node& root) {
  root.at<scene::TextNode>("Text_Hp").setText(std::to_string(preview.sample().worldBoss.hpBarsLeft));
})});

/// The boss has fallen once no bar of its hit points is left, as the HUD over the map counts them.
bool bossFallen(Preview& preview) { return preview.sample().worldBoss.hpBarsLeft <= 0; }

/// The player's place in the raid's ranking, "-" for a player who holds none.
std::string placeText(int rank) { return rank > 0 ? std::to_string(rank) : "-"; }

/// The revive panel counts down the whole wait, and the ranking panel shows the reward of the player's band.
void fillRaid(Preview& preview, scene::Node& root) {
  const data::GameData& game = preview.tables().load(data::Config_GameData);
  const std::chrono::seconds wait(game.bossReviveTime);
  root.at<scene::TextNode>("Image_413/Text_133_Copy").setText(data::clockCountdownText(wait));
  root.at<scene::TextNode>("Image_413/Text_133_Copy_0").setText(std::to_string(game.bossReviveGold));
  scene::Node& panel = root.at("Node_RankInfo/Image_493");
  const Sample::WorldBoss& boss = preview.sample().worldBoss;
  panel.at<scene::TextNode>("Text_Rank").setText(placeText(boss.rank));
  panel.at<scene::TextNode>("Text_Damage").setText(std::to_string(boss.totalDamage / 10'000));
  const auto* band = data::bossRankBand(preview.tables().load(data::Config_BossRankingReward),
                                        preview.sample().player.worldLevel, boss.rank);
  std::vector<scene::Node*> slots;
  for (int slot = 1; slot <= 4; ++slot) slots.push_back(&panel.at("icon" + std::to_string(slot)));
  fillSlots(preview, slots, band ? band->reward : data::RewardSpec{});
}

const Wiring raid = wiring("ui/boss/BossMapInfo").of({
    runs(fillRaid),
    over("ui/boss/BossMap"),
    closes("Button_18"),
    opensSquad("Button_Change", "READYTOBATTLE", Sample::SortieFor::Other),
    opens("Button_Inspire", "BOSSINSPIRE"),
    // The panel stays as the player left it when the HUD is filled again after an action on a screen over it.
    onTap("Button_RankCur", shows("Node_RankInfo"), chosen("Button_RankCur")),
    onTap("Node_RankInfo/Image_493/Button_Close", hides("Node_RankInfo"), chosen("Node_RankInfo/Image_493/Button_Close")),
    rows("Node_RankInfo/Image_493/Image_Bg", "ui/boss/BossRankItem", 6).cell(996, 60),
    // Ranks count down the list from 1, as days do.
    countsDays("Node_RankInfo/Image_493/Image_Bg", "rankNum"),
    opens("Node_RankInfo/Image_493/Button_ViewReward", "BOSSRANK"),
    // The fight is the server's: the revive panel shows while the sample's fleet is sunk, and the period's killer
    // stars and the card draw after the raid come from the server. The boss's bar takes no touch.
    // The wait does not run down in the preview, so the free revive stays grey; the instant one spends its gold.
    runs([](Preview& preview, scene::Node& root) { root.at("Image_413").visible = preview.sample().worldBoss.fleetSunk; }),
    runs([](Preview&, scene::Node& root) { root.at<scene::ButtonNode>("Image_413/Button_27").enabled = false; }),
    onTap("Image_413/Button_27_Copy", runs([](Preview& preview, scene::Node& root) {
            const int cost = preview.tables().load(data::Config_GameData).bossReviveGold;
            if (preview.sample().player.gold < cost) return;
            data::takeFrom(preview.sample().player.gold, cost);
            preview.sample().worldBoss.fleetSunk = false;
            root.at("Image_413").visible = false;
          })),
    // The left status line tells the damage dealt, beside the damage ranking's own picture; the inspire line shows
    // while layers are bought, and the hint on what damage earns while the boss still fights.
    paints("Image_502", "boss_shanghaipaiming.png", {46, 46}),
    runs([](Preview& preview, scene::Node& root) {
      const Sample::WorldBoss& boss = preview.sample().worldBoss;
      root.at<scene::TextNode>("Text_147").setText(data::bossDamageLine(boss.totalDamage));
      root.at("Image_533").visible = true;
      const auto inspire = data::bossInspireLine(preview.tables().load(data::Config_GameData), boss.inspireLayers);
      auto& line = root.at<scene::TextNode>("Text_Inspire2");
      line.visible = inspire.has_value();
      if (inspire) line.setText(*inspire);
      for (const char* hint : {"Text_148", "Image_533_Copy"}) root.at(hint).visible = !bossFallen(preview);
    }),
    paints("Node_ShaXing/Image_482", kPopupBack),
    each(1, 5, paints("Node_ShaXing/node#", kCaptainPicture, {80, 80})),
});

// The boss has fallen: the chests are counted and the raid is closing.
Wire closesSoon() {
  return runs([](Preview& preview, scene::Node& root) {
    auto& countdown = root.at<scene::TextNode>("Text_123");
    countdown.setText(data::clockCountdownText(std::chrono::seconds(preview.sample().worldBoss.closingSeconds)) + " 후 종료");
    countdown.visible = true;
  });
}

// The lines of both raid maps tell the end of the fight: while the boss still fights, none of them shows.
constexpr const char* kEndOfFightLines[] = {"Text_EndInfo1", "Text_EndInfo2", "Image_177", "Text_123"};

Wire tellsTheEnd() {
  return runs([](Preview& preview, scene::Node& root) {
    for (const char* line : kEndOfFightLines) root.at(line).visible = bossFallen(preview);
  });
}

// The seconds to the treasure and the admiral who struck the last blow are the server's: they keep the template's
// "%s".
const Wiring raidMap = wiring("ui/boss/BossMap").of({
    runs([](Preview& preview, scene::Node& root) {
      auto& text = root.at<scene::TextNode>("Text_EndInfo2");
      text.setText(data::fillPositional(text.text, {std::to_string(preview.sample().worldBoss.chests)}));
    }),
    shows("Text_EndInfo2"),
    closesSoon(),
    tellsTheEnd(),
});

// The seconds to the treasure, the time left and the slayer are the server's, as on the larger map. The treasure
// answers only once the boss has fallen.
const Wiring olderMap = wiring("ui/boss/BossMap1").of({
    closesSoon(),
    onTap("Image_Click", runs([](Preview& preview, scene::Node&) {
            if (bossFallen(preview)) preview.open("BOSSBOXINFO");
          })),
    madeTouchable("Image_Click", "the treasure answers taps once its touch is turned on"),
    // The layer goes once the raid's countdown, which runs from the boss's fall, runs out.
    runs([](Preview& preview, scene::Node& root) {
      if (!bossFallen(preview)) return;
      preview.after(root, preview.sample().worldBoss.closingSeconds, [&preview, &root] { preview.close(root); });
    }),
    tellsTheEnd(),
});

/// The list of the window's tab, in the list area, in place of the one that another tab left. Five rows fill the area
/// and the rest scroll.
scene::Node& tabList(Preview& preview, scene::Node& root) {
  return scrollingList(preview, root.at("panel/Image_Bg"), "list");
}

/// Every band of the set that the world level selects, best ranks first, each with its ranks and its reward.
void listBands(Preview& preview, scene::Node& root) {
  const auto bands =
      data::bossRankBandsAt(preview.tables().load(data::Config_BossRankingReward), preview.sample().player.worldLevel);
  scene::Node& list = tabList(preview, root);
  if (bands.empty()) return;
  placeRows(preview, list, rows("", "ui/boss/BossRankDamage", static_cast<int>(bands.size())).cell(630, 80));
  const auto shown = rowsOf(list);
  for (std::size_t index = 0; index < shown.size() && index < bands.size(); ++index) {
    scene::Node& row = *shown[index];
    row.at<scene::TextNode>("rank").setText(data::rankSpanText(bands[index]->upId, bands[index]->downId));
    std::vector<scene::Node*> slots;
    for (const char* anchor : {"Node_1", "Node_2", "Node_3", "Node_4"}) slots.push_back(&heldSlot(row.at(anchor)));
    fillSlots(preview, slots, bands[index]->reward);
  }
}

/// The damage steps in ascending damage, as the step list shows them.
std::vector<const data::BossDamageStep*> stepsInOrder(Preview& preview) {
  std::vector<const data::BossDamageStep*> steps;
  for (const data::BossDamageStep& step : preview.tables().load(data::Config_BossDamageReward)) steps.push_back(&step);
  std::ranges::stable_sort(steps, {}, &data::BossDamageStep::needTotalDamage);
  return steps;
}

/// A set, so that claiming every step of a long table takes no longer than walking it.
std::set<const data::BossDamageStep*> claimableSteps(Preview& preview) {
  const Sample::WorldBoss& boss = preview.sample().worldBoss;
  const auto due = data::claimableBossSteps(preview.tables().load(data::Config_BossDamageReward), boss.totalDamage,
                                            boss.claimedSteps);
  return {due.begin(), due.end()};
}

/// Greys the claim of each step that cannot be claimed, the claim-all button when none can, and shows the red dot on
/// the step tab while one can.
void markClaims(Preview& preview, scene::Node& window) {
  const auto due = claimableSteps(preview);
  window.at("panel/tishi").visible = !due.empty();
  window.at<scene::ButtonNode>("panel/Button_OneKey").enabled = !due.empty();
  scene::Node* list = window.find("panel/Image_Bg/list");
  if (list == nullptr || list->children().empty()) return;
  const auto steps = stepsInOrder(preview);
  const auto shown = rowsOf(*list);
  for (std::size_t index = 0; index < shown.size() && index < steps.size(); ++index) {
    if (auto* claim = shown[index]->find("Button_1")) {
      claim->as<scene::ButtonNode>()->enabled = due.contains(steps[index]);
    }
  }
}

/// Claims the steps that can be claimed among those given, and returns what they pay.
std::vector<data::Reward> claim(Preview& preview, const std::vector<const data::BossDamageStep*>& wanted) {
  const auto due = claimableSteps(preview);
  std::vector<data::Reward> paid;
  for (const data::BossDamageStep* step : wanted) {
    if (!due.contains(step)) continue;
    preview.sample().worldBoss.claimedSteps.insert(step->id);
    paid.insert(paid.end(), step->itemReward.begin(), step->itemReward.end());
  }
  if (scene::Node* window = preview.findOpen("ui/boss/BossRank")) markClaims(preview, *window);
  return paid;
}

/// Every damage step, each with the damage it needs in units of ten thousand, its reward, and a claim that pays that
/// step's reward once it is reached, and once only.
void listSteps(Preview& preview, scene::Node& root) {
  const auto steps = stepsInOrder(preview);
  scene::Node& list = tabList(preview, root);
  if (!steps.empty()) {
    placeRows(preview, list, rows("", "ui/boss/BossRankProcess", static_cast<int>(steps.size())).cell(630, 80));
  }
  const auto shown = rowsOf(list);
  for (std::size_t index = 0; index < shown.size() && index < steps.size(); ++index) {
    scene::Node& row = *shown[index];
    const data::BossDamageStep* step = steps[index];
    row.at<scene::TextNode>("Text_1").setText(std::to_string(step->needTotalDamage / 10'000) + "만");
    fillSlots(preview, {&heldSlot(row.at("Node_1")), &heldSlot(row.at("Node_2"))}, step->itemReward);
    whenTapped(row.at("Button_1"), [&preview, step] {
      const std::vector<data::Reward> paid = claim(preview, {step});
      if (paid.empty()) return;
      handOver(preview, paid);
    });
  }
  markClaims(preview, root);
}

/// The kill page takes the list area's place.
void showKillPage(Preview& preview, scene::Node& root) { tabList(preview, root).visible = false; }

/// What a tab of the window shows: it lights itself and, as the tabs of a group do, takes no tap while it is current,
/// takes out the page that another tab put in, and fills its own.
/// The tabs are wired one by one rather than as a group, since rows filled from the tables cannot be put back as
/// leaving a tab would need.
Wire rewardsTab(int current, const std::vector<Wire>& content) {
  std::vector<Wire> wires;
  for (int tab = 1; tab <= 3; ++tab) {
    const char* face = tab == current ? "common_btn_5.png" : "common_btn_4.png";
    wires.push_back(paints("panel/Button_" + std::to_string(tab), face));
  }
  wires.push_back(runs([current](Preview&, scene::Node& root) {
    for (int tab = 1; tab <= 3; ++tab) root.at<scene::ButtonNode>("panel/Button_" + std::to_string(tab)).enabled = tab != current;
  }));
  for (const char* path : {"panel/Image_role", "panel/Image_gold", "panel/Button_OneKey"}) wires.push_back(hides(path));
  wires.insert(wires.end(), {shows("panel/Image_129"), rows("panel/Image_130", "ui/boss/BossRankKill", 0)});
  wires.insert(wires.end(), content.begin(), content.end());
  return group(wires);
}

const std::vector<Wire> damageTab = {runs(listBands), shows("panel/Image_role")};
const std::vector<Wire> stepsTab = {runs(listSteps), shows("panel/Image_gold"), shows("panel/Button_OneKey")};
const std::vector<Wire> killTab = {
    runs(showKillPage),
    holds("panel/Image_130", "ui/boss/BossRankKill").at(543, 266),
    hides("panel/Image_129"),
};

/// A damage step that pays more than its row's two slots show is refused when the window opens, with the line that
/// `check` gives its row: its claim, and the claim of every step, would pay rewards that no row shows.
void refuseStepsPastTheirSlots(Preview& preview, scene::Node&) {
  for (const data::BossDamageStep& step : preview.tables().load(data::Config_BossDamageReward)) {
    if (const auto fault = rewardPlacesFault(preview, data::Config_BossDamageReward, "itemReward", step.id,
                                             step.itemReward.size()))
      throw data::TableFailed(*fault);
  }
}

const Wiring rewards = wiring("ui/boss/BossRank").of({
    runs(refuseStepsPastTheirSlots),
    runs([](Preview& preview, scene::Node& root) {
      const Sample::WorldBoss& boss = preview.sample().worldBoss;
      root.at<scene::TextNode>("panel/Text_MyRank").setText(placeText(boss.rank));
      root.at<scene::TextNode>("panel/Text_MyScore").setText(std::to_string(boss.totalDamage / 10'000));
    }),
    paints("panel/Image_role", kFigurePicture, {260, 540}),
    rewardsTab(1, damageTab),
    runs(markClaims),
    onTap("panel/Button_1", rewardsTab(1, damageTab), chosen("panel/Button_1")),
    onTap("panel/Button_2", rewardsTab(2, stepsTab), chosen("panel/Button_2")),
    onTap("panel/Button_3", rewardsTab(3, killTab), chosen("panel/Button_3")),
    pays("panel/Button_OneKey", [](Preview& preview) { return claim(preview, stepsInOrder(preview)); }),
});

const Wiring rankBand = wiring("ui/boss/BossRankDamage").of({each(1, 4, itemIn("Node_#").scale(0.8))});

const Wiring damageStep = wiring("ui/boss/BossRankProcess").of({
    each(1, 2, itemIn("Node_#").scale(0.8)),
    unanswered("Button_1", "a row alone has no step: the list that lays it out gives its button that step's claim"),
});

/// The kill card's slot, at the middle of its face.
constexpr scene::Vec2 kKillCardSlot{75, 115};

/// The last blow's reward lies on a kill card in the middle of its panel: the card is drawn under the panel's slot, with
/// its own slot where the panel's stands, and both hold the reward.
void layLastBlowCard(Preview& preview, scene::Node& page) {
  scene::Node& panel = page.at("Image_first");
  scene::Node& slot = panel.at("ProjectNode_1");
  fillSlot(preview, slot, data::kLastBlowReward);
  std::unique_ptr<scene::Node> card = panel.children().back()->detach();
  card->children().front()->position = slot.position - kKillCardSlot;
  const auto& children = panel.children();
  const auto under = std::ranges::find_if(children, [&slot](const auto& child) { return child.get() == &slot; });
  scene::Node& laid = panel.insert(static_cast<std::size_t>(under - children.begin()), std::move(card));
  fillSlot(preview, laid.children().front()->at("Image_1/Node"), data::kLastBlowReward);
}

// The last blow's reward stands in its panel's slot, on its card; who struck it is the server's to name, so the line
// under the slot stays empty. The chest holds what the server rolls from the drop groups of the world level's chest
// row, and no table lists what those groups hold: the chest's slots stay empty.
const Wiring killPage = wiring("ui/boss/BossRankKill").of({
    shows("Image_first/ProjectNode_1"),
    holds("Image_first", "ui/boss/BossRankKillNode"),
    runs(layLastBlowCard),
});

// A card shown by itself is the one that the kill page lays: the last blow's.
const Wiring killCard = wiring("ui/boss/BossRankKillNode").of({
    fillsAsFirstRow([](Preview& preview, scene::Node& card) { fillSlot(preview, card.at("Image_1/Node"), data::kLastBlowReward); }),
});

/// A draw turns one card.
constexpr int kCardsADraw = 1;

/// Shows the free-draw line while free draws are left, and otherwise the cost line, a draw's price for its one card,
/// with the cost marks on the backs of the cards not yet turned.
void showDrawLine(scene::Node& panel, const Sample::WorldBoss& boss) {
  const bool free = boss.freeDraws > 0;
  const std::string price = std::to_string(boss.drawPrice);
  for (const char* node : {"Text_4", "Text_5", "Text_6"}) panel.at(node).visible = free;
  for (const char* node : {"Text_7", "Image_16", "Text_10", "Text_8", "Text_9"}) panel.at(node).visible = !free;
  panel.at<scene::TextNode>("Text_5").setText(std::to_string(boss.freeDraws));
  panel.at<scene::TextNode>("Text_10").setText(price);
  panel.at<scene::TextNode>("Text_8").setText(std::to_string(kCardsADraw));
  for (int card = 1; card <= 5; ++card) {
    const bool marked = !free && !panel.at("Image_card" + std::to_string(card)).visible;
    scene::Node& back = panel.at("Image_card_bg" + std::to_string(card));
    back.at("Image_" + std::to_string(64 + card)).visible = marked;
    auto& cost = back.at<scene::TextNode>("Text_" + std::to_string(34 + card));
    cost.visible = marked;
    cost.setText(price);
  }
}

void turn(scene::Node& panel, int card, bool faceUp) {
  panel.at("Image_card" + std::to_string(card)).visible = faceUp;
  panel.at("ProjectNode_" + std::to_string(card)).visible = faceUp;
}

/// Turns a card not yet drawn, the first one when `card` is 0, spending a free draw while one is left and otherwise the
/// price that the cost line shows; with too little gold the card stays down and the shortfall leads to the recharge,
/// as every purchase in gold does. The sample keeps the cards turned and the free draws left, so that the popup opens
/// again as it was left.
void draw(Preview& preview, scene::Node& root, int card) {
  scene::Node& panel = root.at("panel");
  if (card == 0) {
    for (int next = 1; next <= 5 && card == 0; ++next) {
      if (!panel.at("Image_card" + std::to_string(next)).visible) card = next;
    }
  }
  if (card == 0 || panel.at("Image_card" + std::to_string(card)).visible) return;
  Sample::WorldBoss& boss = preview.sample().worldBoss;
  if (boss.freeDraws > 0) {
    --boss.freeDraws;
  } else if (!spendsGold(preview, boss.drawPrice)) {
    return;
  }
  turn(panel, card, true);
  boss.cardsTurned.insert(card);
  showDrawLine(panel, boss);
}

const Wiring cardDraw = wiring("ui/extraAward/extraAward").of({
    unanswered("Panel_forbid_click", "the blocker keeps touches outside the popup from the screen below"),
    // What the cards hold is the server's draw; the popup shows the sample's turned cards, free draws and price.
    runs([](Preview& preview, scene::Node& root) {
      const Sample::WorldBoss& boss = preview.sample().worldBoss;
      for (int card = 1; card <= 5; ++card) turn(root.at("panel"), card, boss.cardsTurned.contains(card));
      showDrawLine(root.at("panel"), boss);
      // With every card turned there is none left to draw, and the draw button greys.
      root.at<scene::ButtonNode>("panel/Button_1").enabled = boss.cardsTurned.size() < 5;
    }),
    each(1, 5, [](int card) {
      return onTap("panel/Image_card_bg" + std::to_string(card),
                   runs([card](Preview& preview, scene::Node& root) { draw(preview, root, card); }));
    }),
    onTap("panel/Button_1", runs([](Preview& preview, scene::Node& root) { draw(preview, root, 0); })),
    // Taking all draws every card left and ends the draw. What the cards held, and the price, are the server's, so no
    // reward opens here and no gold is spent.
    onTap("panel/Button_2", runs([](Preview& preview, scene::Node& root) {
            for (int card = 1; card <= 5; ++card) preview.sample().worldBoss.cardsTurned.insert(card);
            preview.close(root);
          })),
});

/// The layers bought, the increases that they give, and what the next one and the next five cost. A buy button takes
/// taps while its layers are left and the gold covers them.
void showInspire(Preview& preview, scene::Node& root) {
  const data::GameData& game = preview.tables().load(data::Config_GameData);
  const int bought = preview.sample().worldBoss.inspireLayers;
  const std::int64_t gold = preview.sample().player.gold;
  root.at<scene::TextNode>("panel/Text_Buff").setText(std::to_string(bought));
  root.at<scene::TextNode>("panel/Text_Gold").setText(std::to_string(gold));
  const std::string increase = data::percentText(data::bossInspireBonus(game, bought), 0);
  for (const char* text : {"panel/Text_Atk", "panel/Text_Def", "panel/Text_MapHp"}) {
    root.at<scene::TextNode>(text).setText(increase);
  }
  for (const auto& [layers, cost, button] : {std::tuple{1, "panel/Text_OneCost", "panel/Button_OneComfirm"},
                                             std::tuple{5, "panel/Text_FiveCost", "panel/Button_FiveConfirm"}}) {
    const std::optional<std::int64_t> price = data::bossInspireCost(game, bought, layers);
    root.at<scene::TextNode>(cost).setText(price ? std::to_string(*price) : "-");
    root.at<scene::ButtonNode>(button).enabled = price && *price <= gold;
  }
}

/// Buys layers with the player's gold, and shows the popup afresh.
Wire buysLayers(std::string_view button, int layers) {
  return onTap(button, runs([layers](Preview& preview, scene::Node& root) {
                 const data::GameData& game = preview.tables().load(data::Config_GameData);
                 Sample& sample = preview.sample();
                 const std::optional<std::int64_t> price = data::bossInspireCost(game, sample.worldBoss.inspireLayers, layers);
                 if (!price || *price > sample.player.gold) return;
                 data::addTo(sample.worldBoss.inspireLayers, layers);
                 data::takeFrom(sample.player.gold, *price);
                 showInspire(preview, root);
               }));
}

const Wiring morale = wiring("ui/boss/BossInspire").of({
    runs(showInspire),
    buysLayers("panel/Button_OneComfirm", 1),
    buysLayers("panel/Button_FiveConfirm", 5),
});

}  // namespace
}  // namespace keel::app
