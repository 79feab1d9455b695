// The equipment page, its gems and its resonance.

#include <algorithm>
#include <cmath>

#include "app/connect.h"
#include "app/filling/notices.h"
#include "app/filling/rewards.h"
#include "app/wiring/shared.h"
#include "data/captain/equipment.h"
#include "data/captain/equipment_levels.h"
#include "data/captain/gems.h"
#include "platform/scene/node.h"

namespace keel::app {
namespace {

// The recycle tab has no back of its own until the game gives it one, so what it covers is hidden.
Wire recycleTab() {
  return tab("Button_i4", shows("node4"),
             each({"Image_57", "Image_di1", "Text_EquipName", "Button_1", "Button_2", "rightIcon_bg", "rightIcon", "rightIcon1"}, hides("#")),
             each(1, 8, group({hides("I#"), hides("Image_e#"), hides("p#"), hides("e#")})));
}

// The equipment parts, from 1.
constexpr std::string_view kPartNames[] = {"투구", "반지", "갑옷", "목걸이", "장갑", "요대", "무기", "부츠"};

// A tap on a slot's picture chooses it: its frame marks it, and the panel on the right names it.
Wire slotChoice(int part) {
  const std::string slot = "e" + std::to_string(part);
  return tab("Image_e" + std::to_string(part), shows(slot + "/Image_Xuanzhong"),
             says("Text_EquipName", kPartNames[part - 1]));
}

// Every part stands at strengthening level 30 of a cap that the game sets, with 30 of the material owned.
constexpr int kSampleStrengthening = 30;
constexpr int kSampleMaterialOwned = 30;

std::string bonusWord(std::string_view attribute) {
  if (attribute == "def") return "방어 보너스";
  if (attribute == "maxHp") return "HP 보너스";
  return "공격 보너스";
}

/// Puts a level before the "/" of a text such as "30/50".
void showLevel(scene::Node& tab, std::string_view path, int level) {
  auto& text = tab.at<scene::TextNode>(path);
  text.setText(std::to_string(level) + text.text.substr(std::min(text.text.find('/'), text.text.size())));
}

// The strengthening tab shows a part's bonus now and after one step, and the price of that step.
void showStrengthening(Preview& preview, scene::Node& tab, int part) {
  const auto step = data::strengthenStep(preview.tables().load(data::Config_EquipLevelUp), part, kSampleStrengthening);
  if (!step || !step->after || !step->next) return;
  const auto say = [&tab](std::string_view path, const std::string& words) { tab.at<scene::TextNode>(path).setText(words); };
  say("Text_AttrName", bonusWord(step->now.name));
  say("Text_AttrName1", bonusWord(step->after->name));
  say("Text_Attr1", std::to_string(std::lround(step->now.amount)));
  say("Text_Attr2", std::to_string(std::lround(step->after->amount)));
  showLevel(tab, "Text_Train1", kSampleStrengthening);
  showLevel(tab, "Text_Train2", kSampleStrengthening + 1);
  for (const data::Reward& material : step->next->cost1) {
    fillSlot(preview, tab.at("Icon"), material);
    say("Text_Cost1", std::to_string(kSampleMaterialOwned) + "/" + std::to_string(material.count));
  }
  say("Text_Cost2", std::to_string(step->next->cost2));
}

// After its label, the gem strip names the kind of gem that the chosen part takes. The sentence that the template
// begins would run past the strip.
void showGemKind(Preview& preview, scene::TextNode& strip, int part) {
  if (const data::EquipmentPart* row = preview.tables().load(data::Config_EquipSkills).find(part)) {
    strip.setText(row->StoneNames);
  }
}

// The strengthening tab and the gem strip follow the slot that is chosen.
void strengtheningFollowsTheSlot(Preview& preview, scene::Node& page) {
  auto& strip = page.at<scene::TextNode>("Text_name1");
  showGemKind(preview, strip, 1);
  for (int part = 1; part <= std::ssize(kPartNames); ++part) {
    scene::Node& picture = page.at("Image_e" + std::to_string(part));
    whenTapped(picture, [&preview, &tab = page.at("node2"), &strip, part, chosen = picture.onTap] {
      if (chosen) chosen();
      showStrengthening(preview, tab, part);
      showGemKind(preview, strip, part);
    });
  }
}

const Wiring equipment = wiring("ui/home/PlayerSysEquip").of({
    // A slot and its caption lie on one point: only the strengthening level of the caption is let through.
    each(1, 8, group({hides("e#/Image_10"), hides("e#/Text_Lv"), hides("p#/Node_text")})),
    tabs({each(1, 8, slotChoice)}),
    runs(strengtheningFollowsTheSlot),
    opens("Button_1", "PLAYERSYSGEMSATTR"),
    opens("Button_2", "PLAYERSYSEQUIPGROUPEFFECT"),
    tabs({
        each(1, 3, tab("Button_i#", shows("node#"))),
        tab("Button_i5", shows("node5"), shows("Image_209"), shows("Text_name1")),
        recycleTab(),
    }),
});

// Every part stands at refine level 12, the second star of the third quality, with 30 of the material owned.
constexpr int kSampleRefining = 12;
constexpr int kStarsInARow = 5;

// The refine tab lights as many stars of each row as its grade has, over the empty sockets, and prices the step.
void showRefining(Preview& preview, scene::Node& tab) {
  const auto step = data::refineStep(preview.tables().load(data::Config_EquipLevelRankUp), kSampleRefining);
  if (!step) return;
  for (int star = 1; star <= kStarsInARow; ++star) {
    tab.at("Image_Star" + std::to_string(star)).visible = star <= step->starsNow;
    tab.at("Image_Star" + std::to_string(star + kStarsInARow)).visible = star <= step->starsAfter;
  }
  if (!step->material) return;
  fillSlot(preview, tab.at("Icon"), *step->material);
  tab.at<scene::TextNode>("Text_Cost").setText(std::to_string(kSampleMaterialOwned) + "/" + std::to_string(step->material->count));
}

const Wiring refining = wiring("ui/home/PlayerSysEquipInfoNode3").of({runs(showRefining)});

const Wiring strengthening = wiring("ui/home/PlayerSysEquipInfoNode2").of({
    runs([](Preview& preview, scene::Node& tab) { showStrengthening(preview, tab, 1); }),
});

const Wiring info = wiring("ui/home/PlayerSysEquipInfoNode1").of({
    opens("Button_2", "PLAYERSYSEQUIPCHANGE"),
});

const Wiring replacement = wiring("ui/home/PlayerSysEquipChange").of({
    rows("panel/Image_4", "ui/home/PlayerSysEquipChangeNode", 8).columns(2).cell(408, 110),
});

// The rows of both lists show an item through the same names.
Wire sampleItem() {
  return group({
      holds("Icon", "ui/home/PlayerSysEquipNode").named("slot"),
      hides("Icon/slot/Image_Jia"),
      says("Text_Name", "투구"),
      says("Text_Info", "품계 1"),
      says("Text_Attr1", "방어력 +1000"),
  });
}

const Wiring replacementRow = wiring("ui/home/PlayerSysEquipChangeNode").of({sampleItem(), closes("Button_1")});

constexpr int kRecyclingSlots = 5;

/// Each chosen row takes one of the five slots, whose plus sign then gives way. Choosing all takes five rows at most.
void fillRecyclingSlots(scene::Node& tab, bool chooseAll) {
  int taken = 0;
  for (const auto& block : tab.at("panel/Image_list_bg").children()) {
    for (const auto& row : block->children()) {
      scene::Node& mark = row->at("Image_Gou");
      if (!row->visible) continue;
      if (chooseAll) mark.visible = taken < kRecyclingSlots;
      if (mark.visible) ++taken;
    }
  }
  for (int slot = 1; slot <= kRecyclingSlots; ++slot) {
    tab.at("panel/Image_Equip" + std::to_string(slot) + "/Image_add").visible = slot > taken;
  }
}

// A row chosen or let go by a tap fills or frees a slot.
void slotsFollowRows(Preview&, scene::Node& tab) {
  for (const auto& block : tab.at("panel/Image_list_bg").children()) {
    for (const auto& row : block->children()) {
      scene::Node& pick = row->at("Image_1");
      whenTapped(pick, [&tab, picked = pick.onTap] {
        if (picked) picked();
        fillRecyclingSlots(tab, false);
      });
    }
  }
}

// Broken down, the chosen items leave the list and the slots.
void breakDownChosen(Preview&, scene::Node& tab) {
  for (const auto& block : tab.at("panel/Image_list_bg").children()) {
    for (const auto& row : block->children()) {
      if (row->at("Image_Gou").visible) row->visible = false;
    }
  }
  fillRecyclingSlots(tab, false);
}

const Wiring recycling = wiring("ui/home/PlayerSysEquipDecompose1").of({
    rows("panel/Image_list_bg", "ui/home/PlayerSysEquipDecomposeNode").cell(408, 110),
    runs(slotsFollowRows),
    opens("panel/Button_Shop", "SHOPEQUIP"),
    onTap("panel/Button_1", runs([](Preview&, scene::Node& tab) { fillRecyclingSlots(tab, true); })),
    onTap("panel/Button_2", runs(breakDownChosen)),
});

const Wiring recyclingRow = wiring("ui/home/PlayerSysEquipDecomposeNode").of({
    sampleItem(),
    hides("Image_Gou"),
    toggles("Image_1", "Image_Gou"),
});

// Every part stands where the tabs show it: strengthened to 30, refined to 12, of rank 1.
constexpr int kSampleRank = 1;

struct ResonanceTrack {
  data::ResonanceKind kind;
  std::string_view word;
  int partLevel;
};

constexpr ResonanceTrack kResonanceTracks[] = {
    {data::ResonanceKind::Strengthening, "강화", kSampleStrengthening},
    {data::ResonanceKind::RankUp, "정련", kSampleRefining},
    {data::ResonanceKind::Quality, "품계", kSampleRank},
};

std::string bonusOf(const data::EquipResonance& level) {
  return level.attr.empty() ? std::string("+0") : "+" + std::to_string(std::lround(level.attr[0].amount));
}

// A track's resonance: the level that every part has reached and its bonus, the next one, and what it asks of them.
void showResonance(Preview& preview, scene::Node& popup, const ResonanceTrack& track) {
  std::array<int, data::kEquipmentParts> levels{};
  levels.fill(track.partLevel);
  const auto standing = data::equipResonance(preview.tables().load(data::Config_EquipLegion), track.kind, levels);
  const auto say = [&popup](std::string_view path, const std::string& words) {
    popup.at<scene::TextNode>("panel/" + std::string(path)).setText(words);
  };
  say("Text_CurLv", std::to_string(standing.reached ? standing.reached->level : 0));
  say("Text_Cur1", standing.reached ? bonusOf(*standing.reached) : "+0");
  if (standing.next) {
    say("Text_NextLv", std::to_string(standing.next->level));
    say("Text_Next1", bonusOf(*standing.next));
    say("Text_Condition", std::string(track.word) + " Lv." + std::to_string(standing.next->needLv));
  }
  for (int part = 1; part <= std::ssize(kPartNames); ++part) {
    say("Text_s" + std::to_string(part), std::string(track.word) + " " + std::to_string(track.partLevel));
  }
}

// With two sockets empty, the gems have reached no resonance yet; the next is their first.
void showGemResonance(scene::Node& popup) {
  const auto say = [&popup](std::string_view path, const std::string& words) {
    popup.at<scene::TextNode>("panel/" + std::string(path)).setText(words);
  };
  say("Text_CurLv", "0");
  say("Text_NextLv", "1");
  say("Text_Condition", "----");
  for (int part = 1; part <= std::ssize(kPartNames); ++part) say("Text_s" + std::to_string(part), "보석");
}

// The level column and the slots' captions follow the kind whose button is pressed.
void resonanceFollowsTheKind(Preview& preview, scene::Node& popup) {
  for (int kind = 1; kind <= std::ssize(kResonanceTracks); ++kind) {
    const ResonanceTrack& track = kResonanceTracks[kind - 1];
    scene::Node& button = popup.at("panel/Button_" + std::to_string(kind));
    if (button.as<scene::ButtonNode>()->lit) showResonance(preview, popup, track);
    whenTapped(button, [&preview, &popup, &track, chosen = button.onTap] {
      if (chosen) chosen();
      showResonance(preview, popup, track);
    });
  }
  scene::Node& gems = popup.at("panel/Button_4");
  whenTapped(gems, [&popup, chosen = gems.onTap] {
    if (chosen) chosen();
    showGemResonance(popup);
  });
}

const Wiring resonance = wiring("ui/home/PlayerSysEquipGroupEffect").of({
    each(1, 8, hides("panel/node#/Image_Jia")),
    tabs({
        each(1, 3, tab("panel/Button_#", each({"Cur1", "Cur7", "Next1", "Next7"}, shows("panel/Text_#")))),
        tab("panel/Button_4", shows("panel/Node_1"), shows("panel/Node_2")),
    }),
    runs(resonanceFollowsTheKind),
    opens("panel/Image_395_Copy", "LEGIONUP"),
});

Wire gemButtons(std::string_view button, bool shown) {
  const auto show = shown ? shows : hides;
  const auto hide = shown ? hides : shows;
  return onTap(button, show("Node_1/Image_select"), show("Node_LvUp"), hide("Node_Shop"));
}

// The first socket stands for one that holds a gem, the other two for empty ones.
const Wiring gems = wiring("ui/home/PlayerSysEquipInfoNode5").of({
    hides("Node_1/image_add1"),
    hides("Node_1/Text_kezhuangbei"),
    shows("Node_1/Image_306"),
    gemButtons("Node_1/Image_di", true),
    gemButtons("Node_LvUp/Button_1", false),
    gemButtons("Node_LvUp/Button_1_Copy", false),
    each(2, 3, group({hides("Node_#/text_name1"), hides("Node_#/text_name2"), hides("Node_#/text_att2")})),
    each(2, 3, opens("Node_#/Image_di", "PLAYERSYSSELECTGEMS")),
    opens("Node_Shop/Button_2_Copy", "SHOPGEMS"),
    opens("Node_Shop/Button_2", "PLAYERSYSGEMSYNTHESIS"),
});

const Wiring socket = wiring("ui/home/PlayerSysEquipGemstoneNode").of({
    hides("text_att1"),
});

const Wiring gemSelection = wiring("ui/home/PlayerSysSelectGems").of({
    closes("panel/Button_2"),
    opens("panel/Button_3", "PLAYERSYSGEMSYNTHESIS"),
    opens("panel/Node_1/Button_3_Copy", "SHOPGEMS"),
});

// Every gem owned in the preview is the first attack gem.
constexpr int kSampleGem = 95001;
constexpr int kGemsToMerge = 3;

void showGem(Preview& preview, scene::Node& anchor, int gem) {
  fillSlot(preview, anchor.add(preview.build(kItemSlot)), {data::RewardType::Item, gem, 1});
}

// A gem of the list goes into the first free input, once; the third brings up the gem that they make, and its price.
void pickGem(Preview& preview, scene::Node& popup, scene::Node& cell) {
  scene::Node& picked = cell.at("selected");
  if (picked.visible) return;
  for (int input = 1; input <= kGemsToMerge; ++input) {
    scene::Node& anchor = popup.at("panel/Node_" + std::to_string(input));
    if (!anchor.children().empty()) continue;
    picked.visible = true;
    showGem(preview, anchor, kSampleGem);
    if (input < kGemsToMerge) return;
    const auto& gems = preview.tables().load(data::Config_Stone);
    const data::Gem* gem = gems.find(kSampleGem);
    const std::optional<data::GemSynthesis> made = gem ? data::gemSynthesis(gems, *gem) : std::nullopt;
    if (!made) return;
    showGem(preview, popup.at("panel/Node_4"), made->resultId);
    popup.at<scene::TextNode>("panel/Text_consume").setText(std::to_string(made->silver));
    return;
  }
}

void gemsArePicked(Preview& preview, scene::Node& popup) {
  for (const auto& block : popup.at("panel/ScrollView").children()) {
    for (const auto& cell : block->children()) {
      fillSlot(preview, *cell, {data::RewardType::Item, kSampleGem, 1});
      whenTapped(cell->at("bg"), [&preview, &popup, &cell = *cell] { pickGem(preview, popup, cell); });
    }
  }
}

// Merged, the three gems are used up: they leave the list, and the inputs are free again.
void mergeGems(Preview&, scene::Node& popup) {
  if (popup.at("panel/Node_4").children().empty()) return;
  for (int anchor = 1; anchor <= kGemsToMerge + 1; ++anchor) {
    scene::Node& holder = popup.at("panel/Node_" + std::to_string(anchor));
    while (!holder.children().empty()) holder.children().back()->detach();
  }
  for (const auto& block : popup.at("panel/ScrollView").children()) {
    for (const auto& cell : block->children()) {
      if (cell->at("selected").visible) cell->visible = false;
    }
  }
}

// Merged in one go, every three gems of the list make one of the next level, whatever was picked: the gems used leave
// the list, the inputs are free again, and what they made is shown as gained.
void mergeAllGems(Preview& preview, scene::Node& popup) {
  std::vector<scene::Node*> listed;
  for (const auto& block : popup.at("panel/ScrollView").children()) {
    for (const auto& cell : block->children()) {
      if (cell->visible) listed.push_back(cell.get());
    }
  }
  const std::size_t made = listed.size() / kGemsToMerge;
  const auto& gems = preview.tables().load(data::Config_Stone);
  const data::Gem* gem = gems.find(kSampleGem);
  const std::optional<data::GemSynthesis> next = gem ? data::gemSynthesis(gems, *gem) : std::nullopt;
  if (made == 0 || !next) return;
  for (int anchor = 1; anchor <= kGemsToMerge + 1; ++anchor) {
    scene::Node& holder = popup.at("panel/Node_" + std::to_string(anchor));
    while (!holder.children().empty()) holder.children().back()->detach();
  }
  for (std::size_t used = 0; used < made * kGemsToMerge; ++used) listed[used]->visible = false;
  for (scene::Node* cell : listed) cell->at("selected").visible = false;
  showGain(preview, {data::RewardType::Item, next->resultId, static_cast<std::int64_t>(made)});
}

const Wiring gemSynthesis = wiring("ui/home/PlayerSysGemSynthesis").of({
    each(1, 4, shows("panel/Image_add#")),
    rows("panel/ScrollView", kItemSlot, 15).columns(5).cell(110, 100),
    runs(gemsArePicked),
    paints("panel/image_consume", "common_coin.png", {27, 29}),
    onTap("panel/Button_16", runs(mergeGems)),
    onTap("panel/Button_17", runs(mergeAllGems)),
});

}  // namespace
}  // namespace keel::app
