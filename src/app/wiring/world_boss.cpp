// The world boss: the raid, its rankings and the card draw after it.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <tuple>

#include "app/filling/rewards.h"
#include "app/preview.h"
#include "app/wiring/shared.h"
#include "data/bands.h"
#include "data/config/game_data.h"
#include "data/economy/festivals.h"
#include "data/world/world_boss.h"
#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

// The preview's player fights in a world of level 1, stands first in the live ranking, has dealt 1950만 in all and
// has claimed the first two damage steps.
constexpr int kWorldLv = 1;
constexpr int kLiveRank = 1;
constexpr std::int64_t kTotalDamage = 19'500'000;
const std::set<int> kClaimedSteps = {1, 2};

/// Fills the slots in their order with the rewards, and hides those that have none.
void fillSlots(Preview& preview, const std::vector<scene::Node*>& slots, const data::RewardSpec& rewards) {
  for (std::size_t slot = 0; slot < slots.size(); ++slot) {
    slots[slot]->visible = slot < rewards.size();
    if (slots[slot]->visible) fillSlot(preview, *slots[slot], rewards[slot]);
  }
}

const Wiring bossBar = wiring("ui/boss/NodeBossHead").of({says("Text_Hp", "12")});

/// The revive panel counts down the whole wait, and the ranking panel shows the reward of the player's band.
void fillRaid(Preview& preview, scene::Node& root) {
  const data::GameData& game = preview.tables().load(data::Config_GameData);
  const std::chrono::seconds wait(game.bossReviveTime);
  root.at<scene::TextNode>("Image_413/Text_133_Copy").setText(data::clockCountdownText(wait));
  root.at<scene::TextNode>("Image_413/Text_133_Copy_0").setText(std::to_string(game.bossReviveGold));
  scene::Node& panel = root.at("Node_RankInfo/Image_493");
  panel.at<scene::TextNode>("Text_Rank").setText(std::to_string(kLiveRank));
  panel.at<scene::TextNode>("Text_Damage").setText(std::to_string(kTotalDamage / 10'000));
  const auto* band = data::bossRankBand(preview.tables().load(data::Config_BossRankingReward), kWorldLv, kLiveRank);
  std::vector<scene::Node*> slots;
  for (int slot = 1; slot <= 4; ++slot) slots.push_back(&panel.at("icon" + std::to_string(slot)));
  fillSlots(preview, slots, band ? band->reward : data::RewardSpec{});
}

const Wiring raid = wiring("ui/boss/BossMapInfo").of({
    runs(fillRaid),
    over("ui/boss/BossMap"),
    closes("Button_18"),
    opens("Button_Change", "READYTOBATTLE"),
    opens("Button_Inspire", "BOSSINSPIRE"),
    onTap("Button_RankCur", shows("Node_RankInfo")),
    onTap("Node_RankInfo/Image_493/Button_Close", hides("Node_RankInfo")),
    rows("Node_RankInfo/Image_493/Image_Bg", "ui/boss/BossRankItem", 6).cell(996, 60),
    // Ranks count down the list from 1, as days do.
    countsDays("Node_RankInfo/Image_493/Image_Bg", "rankNum"),
    opens("Node_RankInfo/Image_493/Button_ViewReward", "BOSSRANK"),
    // No battle is fought here, so taps on the boss's bar bring about what one would.
    onTap("Node_bossInfo/Image_3", shows("Image_413")),
    onTap("Image_413/Button_27", hides("Image_413")),
    onTap("Image_413/Button_27_Copy", hides("Image_413")),
    toggles("Node_bossInfo/Image_1", "Node_ShaXing"),
    paints("Node_ShaXing/Image_482", kPopupBack),
    each(1, 5, paints("Node_ShaXing/node#", kCaptainPicture, {80, 80})),
    opens("Node_bossInfo/Image_53", "EXTRAAWARD"),
});

// The boss has fallen: the chests are counted and the raid is closing.
Wire closesSoon() { return group({says("Text_123", "00:04:59 후 종료"), shows("Text_123")}); }

const Wiring raidMap = wiring("ui/boss/BossMap").of({
    fills("Text_EndInfo1", "30"),
    fills("Text_EndInfo2", "3"),
    shows("Text_EndInfo2"),
    closesSoon(),
    fills("Image_177/Text_Killer", "제독 이름"),
    opens("Text_EndInfo1", "BOSSBOXINFO"),
    opens("Image_177/Text_Killer_0", "BOSSMAP1"),
});

const Wiring olderMap = wiring("ui/boss/BossMap1").of({
    fills("Text_EndInfo1", "30"),
    fills("Text_EndInfo2", "00:30"),
    closesSoon(),
    fills("Image_177/Text_Killer", "제독 이름"),
    opens("Image_Click", "BOSSBOXINFO"),
    closes("Image_1"),
});

/// An empty block of rows: it clears a holder of what another tab put there.
Wire emptied(std::string_view holder) { return rows(holder, "ui/boss/BossRankDamage", 0); }

Wire listed(std::string_view row) { return rows("panel/Image_Bg", row, 5).cell(630, 80); }

/// The first bands of the set in force, best ranks first, each with its ranks and its reward.
void fillBands(Preview& preview, scene::Node& root) {
  const auto bands = data::bossRankBandsAt(preview.tables().load(data::Config_BossRankingReward), kWorldLv);
  const auto rows = rowsOf(root.at("panel/Image_Bg"));
  for (std::size_t index = 0; index < rows.size(); ++index) {
    rows[index]->visible = index < bands.size();
    if (!rows[index]->visible) continue;
    rows[index]->at<scene::TextNode>("rank").setText(data::rankSpanText(bands[index]->upId, bands[index]->downId));
    std::vector<scene::Node*> slots;
    for (const char* anchor : {"Node_1", "Node_2", "Node_3"}) slots.push_back(&heldSlot(rows[index]->at(anchor)));
    fillSlots(preview, slots, bands[index]->reward);
  }
}

/// The first damage steps, each with the damage it needs in units of ten thousand, its reward, and a claim button
/// that takes taps while the step is reached and not yet claimed.
void fillSteps(Preview& preview, scene::Node& root) {
  const auto& steps = preview.tables().load(data::Config_BossDamageReward);
  const auto due = data::claimableBossSteps(steps, kTotalDamage, kClaimedSteps);
  const auto rows = rowsOf(root.at("panel/Image_Bg"));
  auto step = steps.begin();
  for (scene::Node* row : rows) {
    row->visible = step != steps.end();
    if (!row->visible) continue;
    const data::BossDamageStep& shown = *step++;
    row->at<scene::TextNode>("Text_1").setText(std::to_string(shown.needTotalDamage / 10'000) + "만");
    fillSlots(preview, {&heldSlot(row->at("Node_1")), &heldSlot(row->at("Node_2"))}, shown.itemReward);
    row->at<scene::ButtonNode>("Button_1").enabled = std::ranges::find(due, &shown) != due.end();
  }
}

/// What a tab of the window shows: it lights itself, clears the holder that another tab fills, and fills its rows once
/// they stand. The tabs are wired one by one rather than as a group, since rows filled from the tables cannot be put
/// back as leaving a tab would need.
Wire rewardsTab(int current, const std::vector<Wire>& content, std::string_view cleared) {
  std::vector<Wire> wires;
  for (int tab = 1; tab <= 3; ++tab) {
    const char* face = tab == current ? "common_btn_5.png" : "common_btn_4.png";
    wires.push_back(paints("panel/Button_" + std::to_string(tab), face));
  }
  for (const char* path : {"panel/Image_role", "panel/Image_gold", "panel/Button_OneKey"}) wires.push_back(hides(path));
  wires.insert(wires.end(), {shows("panel/Image_129"), emptied(cleared)});
  wires.insert(wires.end(), content.begin(), content.end());
  return group(wires);
}

const std::vector<Wire> damageTab = {listed("ui/boss/BossRankDamage"), runs(fillBands), shows("panel/Image_role")};
const std::vector<Wire> stepsTab = {listed("ui/boss/BossRankProcess"), runs(fillSteps), shows("panel/Image_gold"),
                                    shows("panel/Button_OneKey")};
const std::vector<Wire> killTab = {
    holds("panel/Image_130", "ui/boss/BossRankKill").at(543, 266),
    hides("panel/Image_129"),
};

const Wiring rewards = wiring("ui/boss/BossRank").of({
    says("panel/Text_MyRank", "12"),
    runs([](Preview&, scene::Node& root) {
      root.at<scene::TextNode>("panel/Text_MyScore").setText(std::to_string(kTotalDamage / 10'000));
    }),
    paints("panel/Image_role", kFigurePicture, {260, 540}),
    runs([](Preview& preview, scene::Node& root) {
      const auto& steps = preview.tables().load(data::Config_BossDamageReward);
      root.at("panel/tishi").visible = !data::claimableBossSteps(steps, kTotalDamage, kClaimedSteps).empty();
    }),
    rewardsTab(1, damageTab, "panel/Image_130"),
    onTap("panel/Button_1", rewardsTab(1, damageTab, "panel/Image_130")),
    onTap("panel/Button_2", rewardsTab(2, stepsTab, "panel/Image_130")),
    onTap("panel/Button_3", rewardsTab(3, killTab, "panel/Image_Bg")),
    pays("panel/Button_OneKey"),
});

const Wiring rankBand = wiring("ui/boss/BossRankDamage").of({each(1, 3, itemIn("Node_#").scale(0.8))});

const Wiring damageStep = wiring("ui/boss/BossRankProcess").of({
    each(1, 2, itemIn("Node_#").scale(0.8)),
    pays("Button_1"),
});

// The last blow's reward stands on its card.
const Wiring killPage = wiring("ui/boss/BossRankKill").of({holds("Image_first", "ui/boss/BossRankKillNode").scale(0.8).at(40, 68)});

// Two cards are drawn already, and one free draw is left; after it, draws cost gold.
constexpr int kFreeDrawsLeft = 1;

/// Shows the free-draw line while free draws are left, and otherwise the cost line with the cost marks on the backs of
/// the cards not yet turned.
void showDrawLine(scene::Node& panel, int freeLeft) {
  const bool free = freeLeft > 0;
  for (const char* node : {"Text_4", "Text_5", "Text_6"}) panel.at(node).visible = free;
  for (const char* node : {"Text_7", "Image_16", "Text_10", "Text_8", "Text_9"}) panel.at(node).visible = !free;
  panel.at<scene::TextNode>("Text_5").setText(std::to_string(freeLeft));
  for (int card = 1; card <= 5; ++card) {
    const bool marked = !free && !panel.at("Image_card" + std::to_string(card)).visible;
    scene::Node& back = panel.at("Image_card_bg" + std::to_string(card));
    back.at("Image_" + std::to_string(64 + card)).visible = marked;
    back.at("Text_" + std::to_string(34 + card)).visible = marked;
  }
}

/// The free draws left, none once the cost line shows.
int freeDrawsLeft(scene::Node& panel) {
  return panel.at("Text_5").visible ? trailingNumber(panel.at<scene::TextNode>("Text_5").text).value_or(0) : 0;
}

void turn(scene::Node& panel, int card, bool faceUp) {
  panel.at("Image_card" + std::to_string(card)).visible = faceUp;
  panel.at("ProjectNode_" + std::to_string(card)).visible = faceUp;
}

/// Turns a card not yet drawn, the first one when `card` is 0, spending a free draw while one is left.
void draw(scene::Node& root, int card) {
  scene::Node& panel = root.at("panel");
  if (card == 0) {
    for (int next = 1; next <= 5 && card == 0; ++next) {
      if (!panel.at("Image_card" + std::to_string(next)).visible) card = next;
    }
  }
  if (card == 0 || panel.at("Image_card" + std::to_string(card)).visible) return;
  turn(panel, card, true);
  showDrawLine(panel, std::max(0, freeDrawsLeft(panel) - 1));
}

const Wiring cardDraw = wiring("ui/extraAward/extraAward").of({
    runs([](Preview&, scene::Node& root) {
      for (int card = 3; card <= 5; ++card) turn(root.at("panel"), card, false);
      showDrawLine(root.at("panel"), kFreeDrawsLeft);
    }),
    each(1, 5, [](int card) {
      return onTap("panel/Image_card_bg" + std::to_string(card),
                   runs([card](Preview&, scene::Node& root) { draw(root, card); }));
    }),
    onTap("panel/Button_1", runs([](Preview&, scene::Node& root) { draw(root, 0); })),
    // Taking all ends the draw and pays out every card's reward.
    onTap("panel/Button_2", runs([](Preview& preview, scene::Node& root) {
            preview.close(root);
            preview.open("ACQUIREITEMS");
          })),
});

// The player holds 999 gold and has bought no layer yet.

/// The layers bought, the increases that they give, and what the next one and the next five cost. A buy button takes
/// taps while its layers are left and the gold covers them.
void showInspire(Preview& preview, scene::Node& root, int bought, int gold) {
  const data::GameData& game = preview.tables().load(data::Config_GameData);
  root.at<scene::TextNode>("panel/Text_Buff").setText(std::to_string(bought));
  root.at<scene::TextNode>("panel/Text_Gold").setText(std::to_string(gold));
  const std::string increase = std::to_string(std::lround(data::bossInspireBonus(game, bought) * 100)) + "%";
  for (const char* text : {"panel/Text_Atk", "panel/Text_Def", "panel/Text_MapHp"}) {
    root.at<scene::TextNode>(text).setText(increase);
  }
  for (const auto& [layers, cost, button] : {std::tuple{1, "panel/Text_OneCost", "panel/Button_OneComfirm"},
                                             std::tuple{5, "panel/Text_FiveCost", "panel/Button_FiveConfirm"}}) {
    const std::optional<int> price = data::bossInspireCost(game, bought, layers);
    root.at<scene::TextNode>(cost).setText(price ? std::to_string(*price) : "-");
    root.at<scene::ButtonNode>(button).enabled = price && *price <= gold;
  }
}

/// Buys layers with the gold shown, and shows the popup afresh.
Wire buysLayers(std::string_view button, int layers) {
  return onTap(button, runs([layers](Preview& preview, scene::Node& root) {
                 const data::GameData& game = preview.tables().load(data::Config_GameData);
                 const int bought = trailingNumber(root.at<scene::TextNode>("panel/Text_Buff").text).value_or(0);
                 const int gold = trailingNumber(root.at<scene::TextNode>("panel/Text_Gold").text).value_or(0);
                 const std::optional<int> price = data::bossInspireCost(game, bought, layers);
                 if (price && *price <= gold) showInspire(preview, root, bought + layers, gold - *price);
               }));
}

const Wiring morale = wiring("ui/boss/BossInspire").of({
    runs([](Preview& preview, scene::Node& root) { showInspire(preview, root, 0, 999); }),
    buysLayers("panel/Button_OneComfirm", 1),
    buysLayers("panel/Button_FiveConfirm", 5),
});

}  // namespace
}  // namespace keel::app
