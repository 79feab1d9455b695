// The equipment page, its gems and its resonance.

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/connect.h"
#include "app/filling/markup.h"
#include "app/filling/notices.h"
#include "app/filling/rewards.h"
#include "app/placing.h"
#include "app/skill_trial.h"
#include "app/wiring/shared.h"
#include "data/captain/equipment.h"
#include "data/captain/equipment_levels.h"
#include "data/captain/gems.h"
#include "data/config/items.h"
#include "data/skill/description.h"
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

/// How many of an item the sample player holds.
std::int64_t held(Preview& preview, int item) {
  const auto found = preview.sample().items.find(item);
  return found == preview.sample().items.end() ? 0 : found->second;
}

/// The material line: what is held of it, against what the step needs.
std::string materialLine(Preview& preview, const data::Reward& material) {
  return std::to_string(held(preview, material.id)) + "/" + std::to_string(material.count);
}

// The words of the bonuses that strengthening and refining give.
constexpr std::pair<std::string_view, std::string_view> kBonusWords[] = {
    {"atk", "공격 보너스"},
    {"def", "방어 보너스"},
    {"maxHp", "HP 보너스"},
    {"toughValue", "근성 보너스"},
    {"criValue", "크리티컬 보너스"},
    {"hitValue", "명중 보너스"},
    {"dodgeValue", "회피 보너스"},
    {"criDmgRate", "크리티컬 피해 보너스"},
};

std::string bonusWord(std::string_view attribute) {
  for (const auto& [name, word] : kBonusWords) {
    if (name == attribute) return std::string(word);
  }
  return "공격 보너스";
}

/// Puts a level before the "/" of a text such as "30/50".
void showLevel(scene::Node& tab, std::string_view path, int level) {
  auto& text = tab.at<scene::TextNode>(path);
  text.setText(std::to_string(level) + text.text.substr(std::min(text.text.find('/'), text.text.size())));
}

// The strengthening tab shows a part's bonus now and after one step, and the price of that step.
void showStrengthening(Preview& preview, scene::Node& tab, int part) {
  const int level = preview.sample().equipment.strengthening;
  const auto step = data::strengthenStep(preview.tables().load(data::Config_EquipLevelUp), part, level);
  if (!step || !step->after || !step->next) return;
  const auto say = [&tab](std::string_view path, const std::string& words) { tab.at<scene::TextNode>(path).setText(words); };
  say("Text_AttrName", bonusWord(step->now.name));
  say("Text_AttrName1", bonusWord(step->after->name));
  say("Text_Attr1", std::to_string(std::lround(step->now.amount)));
  say("Text_Attr2", std::to_string(std::lround(step->after->amount)));
  showLevel(tab, "Text_Train1", level);
  showLevel(tab, "Text_Train2", level + 1);
  for (const data::Reward& material : step->next->cost1) {
    fillSlot(preview, tab.at("Icon"), material);
    say("Text_Cost1", materialLine(preview, material));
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

void showRefining(Preview& preview, scene::Node& tab, int part);
void connectRefine(Preview& preview, scene::Node& tab, int part);
void showGems(Preview& preview, scene::Node& tab, int part);
void fillGemChoice(Preview& preview, scene::Node& popup, int part, std::function<void(int level)> engrave);
void showPartBonuses(Preview& preview, scene::Node& tab, int part);

/// The stars of the sample's refine level within its quality, 0 where the level has no row.
int refineStars(Preview& preview) {
  const data::EquipRankUpLevel* row =
      preview.tables().load(data::Config_EquipLevelRankUp).find(preview.sample().equipment.refining);
  return row ? row->star : 0;
}

/// A slot's row of five stars shows as many as its refine level has.
void showRefineStars(Preview& preview, scene::Node& slot) {
  const int stars = refineStars(preview);
  for (int star = 1; star <= 5; ++star) slot.at("Image_Star" + std::to_string(star)).visible = star <= stars;
}

// The strengthening, refine and gem tabs and the gem strip follow the slot that is chosen. Every slot, and the chosen
// item on the right, shows its refine stars; the item's own quality, and so its frame, is the server's and keeps the
// template's.
void tabsFollowTheSlot(Preview& preview, scene::Node& page) {
  showRefineStars(preview, page.at("rightIcon1"));
  auto& strip = page.at<scene::TextNode>("Text_name1");
  showGemKind(preview, strip, 1);
  for (int part = 1; part <= std::ssize(kPartNames); ++part) {
    page.at<scene::TextNode>("p" + std::to_string(part) + "/Text_info")
        .setText("강화 " + std::to_string(preview.sample().equipment.strengthening));
    showRefineStars(preview, page.at("e" + std::to_string(part)));
    showRefineStars(preview, page.at("p" + std::to_string(part)));
    scene::Node& picture = page.at("Image_e" + std::to_string(part));
    whenTapped(picture, [&preview, &page, &strip, part, choose = picture.onTap] {
      if (choose) choose();
      showPartBonuses(preview, page.at("node1"), part);
      showStrengthening(preview, page.at("node2"), part);
      showRefining(preview, page.at("node3"), part);
      connectRefine(preview, page.at("node3"), part);
      showGems(preview, page.at("node5"), part);
      showGemKind(preview, strip, part);
    });
  }
}

const Wiring equipment = wiring("ui/home/PlayerSysEquip").of({
    // A slot and its caption lie on one point: only the strengthening level of the caption is let through. The sample
    // flagship has an item in every part, so no slot, nor the chosen item on the right, shows the empty slot's plus.
    each(1, 8, group({hides("e#/Image_10"), hides("e#/Text_Lv"), hides("p#/Node_text"), hides("e#/Image_Jia")})),
    hides("rightIcon1/Image_Jia"),
    hides("rightIcon1/Text_Lv"),
    // The red dots of the tabs mark something to do there; what is to do is the server's to say, so nothing is marked.
    hides("tishi1"),
    hides("tishi4"),
    tabs({each(1, 8, slotChoice)}),
    runs(tabsFollowTheSlot),
    opens("Button_1", "PLAYERSYSGEMSATTR"),
    opens("Button_2", "PLAYERSYSEQUIPGROUPEFFECT"),
    tabs({
        each(1, 3, tab("Button_i#", shows("node#"))),
        tab("Button_i5", shows("node5"), shows("Image_209"), shows("Text_name1")),
        recycleTab(),
    }),
});

constexpr int kStarsInARow = 5;

/// A row of the refine tab: its name, and the bonus before and after the step.
struct RefineRow {
  std::string word;
  std::string now;
  std::string after;
};

std::string wholeNumber(double amount) { return std::to_string(std::lround(amount)); }

// A part's refine bonuses at two levels: first the share that its `rankUp1` adds to the item's own attributes, then
// each flat attribute of its `rankUp2`, as their formulas give them.
std::vector<RefineRow> refineRows(Preview& preview, int part, int level) {
  const data::EquipmentPart* row = preview.tables().load(data::Config_EquipSkills).find(part);
  if (!row) return {};
  SkillTrial trial(preview.tables(), {});
  const auto effectAt = [&trial](int skill, int at) {
    const data::skill::SkillEffect effect = trial.evaluate(skill, at);
    return effect.permanentIncAttr.value_or(data::skill::EffectPart{});
  };
  std::vector<RefineRow> rows;
  const data::skill::EffectPart shareNow = effectAt(row->rankUp1, level);
  const data::skill::EffectPart shareAfter = effectAt(row->rankUp1, level + 1);
  const auto percent = [](const data::skill::EffectPart& part) {
    return wholeNumber(100 * part.number(data::skill::Key::per).value_or(0)) + "%";
  };
  rows.push_back({"정련 보너스", percent(shareNow), percent(shareAfter)});
  const data::skill::EffectPart flatNow = effectAt(row->rankUp2, level);
  const data::skill::EffectPart flatAfter = effectAt(row->rankUp2, level + 1);
  for (const data::skill::Key key : flatAfter.numberKeys()) {
    const std::string_view name = data::skill::nameOf(key);
    if (name.starts_with("note")) continue;
    rows.push_back({bonusWord(name), wholeNumber(flatNow.number(key).value_or(0)), wholeNumber(*flatAfter.number(key))});
  }
  return rows;
}

// The four rows of the tab, top to bottom: the name, the value now and the value after the step.
constexpr std::array<std::array<std::string_view, 3>, 4> kRefineRows = {{
    {"Text_AttrName1", "Text_Attr1", "Text_Attr2"},
    {"Text_AttrName11", "Text_Attr11", "Text_Attr21"},
    {"Text_AttrName2", "Text_Attr3", "Text_Attr4"},
    {"Text_AttrName21", "Text_Attr31", "Text_Attr41"},
}};

// The refine tab lights as many stars of each row as its grade has, over the empty sockets, shows the part's bonuses
// before and after the step, and prices the step. Rows that the part has no bonus for stay out.
void showRefining(Preview& preview, scene::Node& tab, int part) {
  const int level = preview.sample().equipment.refining;
  const auto step = data::refineStep(preview.tables().load(data::Config_EquipLevelRankUp), level);
  if (!step) return;
  for (int star = 1; star <= kStarsInARow; ++star) {
    tab.at("Image_Star" + std::to_string(star)).visible = star <= step->starsNow;
    tab.at("Image_Star" + std::to_string(star + kStarsInARow)).visible = star <= step->starsAfter;
  }
  const std::vector<RefineRow> rows = refineRows(preview, part, level);
  if (!rows.empty()) {
    for (std::size_t at = 0; at < kRefineRows.size(); ++at) {
      const bool used = at < rows.size();
      for (std::size_t column = 0; column < kRefineRows[at].size(); ++column) {
        auto& text = tab.at<scene::TextNode>(kRefineRows[at][column]);
        text.visible = used;
        if (!used) continue;
        const RefineRow& row = rows[at];
        text.setText(column == 0 ? row.word : column == 1 ? row.now
                                                          : row.after);
      }
    }
  }
  if (!step->material) return;
  fillSlot(preview, tab.at("Icon"), *step->material);
  tab.at<scene::TextNode>("Text_Cost").setText(materialLine(preview, *step->material));
}

// A refine spends the step's material and moves the item one level along the track; with too little material, or
// at the top of the track, it does nothing, as the material line shows. Every part of the sample flagship stands at
// one refine level, so the equipment page, where one is open, shows the new level on all its slots.
void connectRefine(Preview& preview, scene::Node& tab, int part) {
  whenTapped(tab.at("Button_1"), [&preview, &tab, part] {
    Sample& sample = preview.sample();
    const auto step = data::refineStep(preview.tables().load(data::Config_EquipLevelRankUp), sample.equipment.refining);
    if (!step || !step->material || held(preview, step->material->id) < step->material->count) return;
    sample.items[step->material->id] -= step->material->count;
    ++sample.equipment.refining;
    showRefining(preview, tab, part);
    if (scene::Node* page = preview.findOpen("ui/home/PlayerSysEquip")) {
      showRefineStars(preview, page->at("rightIcon1"));
      for (int slot = 1; slot <= std::ssize(kPartNames); ++slot) {
        showRefineStars(preview, page->at("e" + std::to_string(slot)));
        showRefineStars(preview, page->at("p" + std::to_string(slot)));
      }
      showPartBonuses(preview, page->at("node1"), part);
    }
  });
}

const Wiring refining = wiring("ui/home/PlayerSysEquipInfoNode3").of({
    runs([](Preview& preview, scene::Node& tab) {
      showRefining(preview, tab, 1);
      connectRefine(preview, tab, 1);
    }),
});

const Wiring strengthening = wiring("ui/home/PlayerSysEquipInfoNode2").of({
    runs([](Preview& preview, scene::Node& tab) { showStrengthening(preview, tab, 1); }),
});

// The words of the attributes in the info tab's value lines.
constexpr std::pair<std::string_view, std::string_view> kAttributeWords[] = {
    {"atk", "공격력"},
    {"def", "방어력"},
    {"maxHp", "최대 HP"},
    {"toughValue", "근성"},
    {"criValue", "크리티컬"},
    {"hitValue", "명중"},
    {"dodgeValue", "회피"},
    {"criDmgRate", "크리티컬 피해"},
};

std::string valueLine(std::string_view attribute, double amount) {
  std::string word(attribute);
  for (const auto& [name, shown] : kAttributeWords) {
    if (name == attribute) word = shown;
  }
  return word + " +" + wholeNumber(amount);
}

// The part's bonuses: its rank, the strengthening bonus at its level and the flat refine bonuses at its refine level.
// The item's own base attributes are those of the item in the slot, which the server keeps: they stay the template's.
void showPartBonuses(Preview& preview, scene::Node& tab, int part) {
  const Sample::Equipment& equipment = preview.sample().equipment;
  tab.at<scene::TextNode>("Text_Pin").setText(std::to_string(equipment.rank));
  const auto step = data::strengthenStep(preview.tables().load(data::Config_EquipLevelUp), part, equipment.strengthening);
  if (step) tab.at<scene::TextNode>("Text_Attr3").setText(valueLine(step->now.name, step->now.amount));
  const data::EquipmentPart* row = preview.tables().load(data::Config_EquipSkills).find(part);
  if (!row) return;
  const data::skill::SkillEffect effect = SkillTrial(preview.tables(), {}).evaluate(row->rankUp2, equipment.refining);
  if (!effect.permanentIncAttr) return;
  std::vector<std::string> lines;
  for (const data::skill::Key key : effect.permanentIncAttr->numberKeys()) {
    const std::string_view name = data::skill::nameOf(key);
    if (!name.starts_with("note")) lines.push_back(valueLine(name, *effect.permanentIncAttr->number(key)));
  }
  const char* const refineLines[] = {"Text_Attr4", "Text_Attr5"};
  for (std::size_t at = 0; at < std::size(refineLines); ++at) {
    auto& line = tab.at<scene::TextNode>(refineLines[at]);
    line.visible = at < lines.size();
    if (line.visible) line.setText(lines[at]);
  }
}

// The base line ("기초") shows the attributes of the item in the slot, which only the server holds: no table gives an
// item's base attributes, so the line keeps the template's values.
const Wiring info = wiring("ui/home/PlayerSysEquipInfoNode1").of({
    runs([](Preview& preview, scene::Node& tab) { showPartBonuses(preview, tab, 1); }),
    opens("Button_2", "PLAYERSYSEQUIPCHANGE"),
});

std::vector<const data::Item*> spareEquipment(Preview& preview);
void showPieces(Preview& preview, scene::Node& area, const std::vector<const data::Item*>& pieces);

// The candidates are the spare pieces of equipment that the player holds, those that the recycle tab lists. No table
// says which part a piece fits, so each is offered whatever the part chosen.
void listCandidates(Preview& preview, scene::Node& popup) {
  scene::Node& area = popup.at("panel/Image_4");
  removePlaced(area);
  const std::vector<const data::Item*> pieces = spareEquipment(preview);
  if (pieces.empty()) return;
  placeRows(preview, area,
            rows("", "ui/home/PlayerSysEquipChangeNode", static_cast<int>(pieces.size())).columns(2).cell(408, 110));
  showPieces(preview, area, pieces);
}

const Wiring replacement = wiring("ui/home/PlayerSysEquipChange").of({runs(listCandidates)});

const Wiring replacementRow = wiring("ui/home/PlayerSysEquipChangeNode").of({
    holds("Icon", "ui/home/PlayerSysEquipNode").named("slot"),
    hides("Icon/slot/Image_Jia"),
    closes("Button_1"),
});

constexpr int kRecyclingSlots = 5;
/// The most rows that the list of spare equipment holds.
constexpr std::size_t kRecyclingRows = 100;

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

/// The equipment items that the player holds and does not wear, one entry for each piece, in the order of their keys.
std::vector<const data::Item*> spareEquipment(Preview& preview) {
  std::vector<const data::Item*> pieces;
  const auto& items = preview.tables().load(data::Config_Item);
  for (const auto& [id, count] : preview.sample().items) {
    const data::Item* item = items.find(id);
    if (!item || item->type != data::ItemKind::Equipment) continue;
    for (std::int64_t piece = 0; piece < count && pieces.size() < kRecyclingRows; ++piece) pieces.push_back(item);
  }
  return pieces;
}

// The rows placed in an area, one for each piece, with its name and its slot. What a row's second line and its
// attributes say is the server's, as the item in a slot is: they stay as the template leaves them.
void showPieces(Preview& preview, scene::Node& area, const std::vector<const data::Item*>& pieces) {
  const std::vector<scene::Node*> listed = rowsOf(area);
  for (std::size_t at = 0; at < listed.size() && at < pieces.size(); ++at) {
    listed[at]->at<scene::TextNode>("Text_Name").setText(pieces[at]->name);
    scene::Node& picture = listed[at]->at("Icon/slot/icon").add(preview.build(kItemSlot));
    fillSlot(preview, picture, {data::RewardType::Item, pieces[at]->id, 1});
    picture.at<scene::TextNode>("itemNum").setText("");
  }
}

// A row for each spare piece of equipment that the player holds.
void listSpareEquipment(Preview& preview, scene::Node& tab) {
  scene::Node& area = tab.at("panel/Image_list_bg");
  removePlaced(area);
  const std::vector<const data::Item*> pieces = spareEquipment(preview);
  if (pieces.empty()) return;
  placeRows(preview, area, rows("", "ui/home/PlayerSysEquipDecomposeNode", static_cast<int>(pieces.size())).cell(408, 110));
  showPieces(preview, area, pieces);
}

// Broken down, the chosen items leave what the player holds, the list and the slots. What they yield is the server's.
void breakDownChosen(Preview& preview, scene::Node& tab) {
  const std::vector<const data::Item*> pieces = spareEquipment(preview);
  const std::vector<scene::Node*> listed = rowsOf(tab.at("panel/Image_list_bg"));
  for (std::size_t at = 0; at < listed.size() && at < pieces.size(); ++at) {
    if (!listed[at]->visible || !listed[at]->at("Image_Gou").visible) continue;
    listed[at]->visible = false;
    auto held = preview.sample().items.find(pieces[at]->id);
    if (held != preview.sample().items.end() && --held->second <= 0) preview.sample().items.erase(held);
  }
  fillRecyclingSlots(tab, false);
}

const Wiring recycling = wiring("ui/home/PlayerSysEquipDecompose1").of({
    runs(listSpareEquipment),
    runs(slotsFollowRows),
    opens("panel/Button_Shop", "SHOPEQUIP"),
    onTap("panel/Button_1", runs([](Preview&, scene::Node& tab) { fillRecyclingSlots(tab, true); })),
    onTap("panel/Button_2", runs(breakDownChosen)),
});

const Wiring recyclingRow = wiring("ui/home/PlayerSysEquipDecomposeNode").of({
    holds("Icon", "ui/home/PlayerSysEquipNode").named("slot"),
    hides("Icon/slot/Image_Jia"),
    hides("Image_Gou"),
    toggles("Image_1", "Image_Gou"),
});

// Every part stands where the tabs show it.
struct ResonanceTrack {
  data::ResonanceKind kind;
  std::string_view word;
  int Sample::Equipment::*partLevel;
};

constexpr ResonanceTrack kResonanceTracks[] = {
    {data::ResonanceKind::Strengthening, "강화", &Sample::Equipment::strengthening},
    {data::ResonanceKind::RankUp, "정련", &Sample::Equipment::refining},
    {data::ResonanceKind::Quality, "품계", &Sample::Equipment::rank},
};

std::string bonusOf(const data::EquipResonance& level) {
  return level.attr.empty() ? std::string("+0") : "+" + std::to_string(std::lround(level.attr[0].amount));
}

// A track's resonance: the level that every part has reached and its bonus, the next one, and what it asks of them.
void showResonance(Preview& preview, scene::Node& popup, const ResonanceTrack& track) {
  const int partLevel = preview.sample().equipment.*track.partLevel;
  std::array<int, data::kEquipmentParts> levels{};
  levels.fill(partLevel);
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
    say("Text_s" + std::to_string(part), std::string(track.word) + " " + std::to_string(partLevel));
  }
}

data::SocketLevels socketsOf(const Sample& sample) {
  data::SocketLevels sockets{};
  for (std::size_t part = 0; part < sockets.size(); ++part) sockets[part] = sample.equipment.gems[part];
  return sockets;
}

/// The level of the gem resonance that the sample's sockets reach, 0 below the first.
int gemResonanceLevel(Preview& preview) {
  const data::GemResonance* reached =
      data::gemResonance(preview.tables().load(data::Config_StoneResonate), socketsOf(preview.sample()));
  return reached ? reached->stonelevel : 0;
}

// The gem resonance that the sockets have reached and the next; the captions count each part's gems.
void showGemResonance(Preview& preview, scene::Node& popup) {
  const auto say = [&popup](std::string_view path, const std::string& words) {
    popup.at<scene::TextNode>("panel/" + std::string(path)).setText(words);
  };
  const int level = gemResonanceLevel(preview);
  say("Text_CurLv", std::to_string(level));
  if (preview.tables().load(data::Config_StoneResonate).contains(level + 1)) say("Text_NextLv", std::to_string(level + 1));
  say("Text_Condition", "보석 Lv." + std::to_string(level + 1));
  for (int part = 1; part <= std::ssize(kPartNames); ++part) {
    const auto& sockets = preview.sample().equipment.gems[static_cast<std::size_t>(part - 1)];
    say("Text_s" + std::to_string(part), "보석 " + std::to_string(std::ranges::count_if(sockets, [](int gem) { return gem > 0; })));
  }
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
  whenTapped(gems, [&preview, &popup, chosen = gems.onTap] {
    if (chosen) chosen();
    showGemResonance(preview, popup);
  });
}

const Wiring resonance = wiring("ui/home/PlayerSysEquipGroupEffect").of({
    each(1, 8, group({hides("panel/node#/Image_Jia"), hides("panel/node#/Text_Lv")})),
    runs([](Preview& preview, scene::Node& popup) {
      for (int part = 1; part <= std::ssize(kPartNames); ++part) {
        showRefineStars(preview, popup.at("panel/node" + std::to_string(part)));
      }
    }),
    tabs({
        each(1, 3, tab("panel/Button_#", each({"Cur1", "Cur7", "Next1", "Next7"}, shows("panel/Text_#")))),
        tab("panel/Button_4", shows("panel/Node_1"), shows("panel/Node_2")),
    }),
    runs(resonanceFollowsTheKind),
    opens("panel/Image_395_Copy", "LEGIONUP"),
});

/// A formula's effect at a level, written as its description says it, in its colours.
void describeBonus(Preview& preview, SkillTrial& trial, scene::TextNode& line, const data::SkillAtLevel& bonus) {
  const data::HeroSkill* row = preview.tables().load(data::Config_HeroSkill).find(bonus.skillId);
  if (!row) return;
  setRuns(line, data::parseColorMarkup(data::skill::describe(*row, trial.evaluate(bonus.skillId, bonus.lv))));
}

/// The kind of gem that a part takes, or none.
std::optional<int> gemKindOfPart(Preview& preview, int part) {
  const data::EquipmentPart* row = preview.tables().load(data::Config_EquipSkills).find(part);
  if (!row) return std::nullopt;
  return *row->StoneTypes;
}

constexpr int kSockets = 3;

// A socket of the chosen part shows the gem that the sample holds in it, its name and its bonus, or the plus sign of
// an empty socket, with "장착 가능" while the player holds a gem of the part's kind.
void showSocket(Preview& preview, scene::Node& socket, int part, int level) {
  const std::optional<int> kind = gemKindOfPart(preview, part);
  const bool filled = level > 0 && kind;
  socket.at("image_add1").visible = !filled;
  socket.at("icon").visible = filled;
  for (const char* text : {"text_name1", "text_name2", "text_att2"}) socket.at(text).visible = filled;
  socket.at("text_att1").visible = false;
  socket.at("Image_416").visible = false;
  bool fits = false;
  for (int gem = 1; kind && gem <= 10; ++gem) fits = fits || held(preview, data::gemOf(*kind, gem)) > 0;
  socket.at("Text_kezhuangbei").visible = !filled && fits;
  if (!filled) return;
  const int id = data::gemOf(*kind, level);
  if (const data::EquipmentPart* row = preview.tables().load(data::Config_EquipSkills).find(part)) {
    socket.at<scene::TextNode>("text_name1").setText(row->StoneNames);
  }
  auto& picture = socket.at<scene::ImageNode>("icon");
  picture.texture.name = "icons_item" + std::to_string(id) + ".png";
  picture.size = scene::Size{80, 80};
  socket.at("Image_306").visible = false;
  socket.at<scene::TextNode>("text_name2").setText(std::to_string(level) + "레벨");
  const data::Gem* gem = preview.tables().load(data::Config_Stone).find(id);
  if (!gem || gem->rankUp1->empty()) return;
  SkillTrial trial(preview.tables(), {});
  describeBonus(preview, trial, socket.at<scene::TextNode>("text_att2"), gem->rankUp1->front());
}

// A socketed gem rises a level as a synthesis makes the next: the gem in the socket is one of the gems of its level
// that the next takes, the rest come from those held, and the next level's silver is paid. None while the gems or the
// silver are lacking, or at the last level.
std::optional<data::GemSynthesis> gemLevelUp(Preview& preview, int part, int level) {
  const std::optional<int> kind = gemKindOfPart(preview, part);
  if (!kind || level < 1) return std::nullopt;
  const auto& gems = preview.tables().load(data::Config_Stone);
  const data::Gem* gem = gems.find(data::gemOf(*kind, level));
  if (!gem || !gems.find(gem->composeId)) return std::nullopt;
  const std::optional<data::GemSynthesis> step = data::gemSynthesis(gems, *gem);
  if (!step || held(preview, step->consumed.itemId) < step->consumed.count - 1 || preview.sample().player.silver < step->silver) {
    return std::nullopt;
  }
  return step;
}

// The gem tab shows the chosen part's three sockets. A socket that holds a gem is chosen by a tap, which brings up
// "레벨업" and "제거"; "제거" takes the gem out, into what the player holds. An empty socket opens the choice of a gem.
void showGems(Preview& preview, scene::Node& tab, int part) {
  auto& sockets = preview.sample().equipment.gems[static_cast<std::size_t>(part - 1)];
  const auto shopShown = [&tab](bool shop) {
    tab.at("Node_Shop").visible = shop;
    tab.at("Node_LvUp").visible = !shop;
  };
  shopShown(true);
  for (int at = 1; at <= kSockets; ++at) {
    scene::Node& socket = tab.at("Node_" + std::to_string(at));
    socket.at("Image_select").visible = false;
    showSocket(preview, socket, part, sockets[static_cast<std::size_t>(at - 1)]);
    whenTapped(socket.at("Image_di"), [&preview, &tab, &sockets, shopShown, part, at] {
      for (int other = 1; other <= kSockets; ++other) tab.at("Node_" + std::to_string(other) + "/Image_select").visible = other == at;
      if (sockets[static_cast<std::size_t>(at - 1)] == 0) {
        shopShown(true);
        preview.openFilled("PLAYERSYSSELECTGEMS", [&tab, &sockets, part, at](Preview& owner, scene::Node& choice) {
          fillGemChoice(owner, choice, part, [&owner, &tab, &sockets, part, at](int level) {
            const std::optional<int> kind = gemKindOfPart(owner, part);
            if (!kind) return;
            --owner.sample().items[data::gemOf(*kind, level)];
            sockets[static_cast<std::size_t>(at - 1)] = level;
            showGems(owner, tab, part);
          });
        });
        return;
      }
      shopShown(false);
      // The level-up is grey while the gems or the silver that it takes are lacking, or the gem is at its last level.
      tab.at<scene::ButtonNode>("Node_LvUp/Button_1").enabled =
          gemLevelUp(preview, part, sockets[static_cast<std::size_t>(at - 1)]).has_value();
    });
  }
  whenTapped(tab.at("Node_LvUp/Button_1_Copy"), [&preview, &tab, &sockets, part] {
    const std::optional<int> kind = gemKindOfPart(preview, part);
    for (int at = 1; at <= kSockets; ++at) {
      int& level = sockets[static_cast<std::size_t>(at - 1)];
      if (!tab.at("Node_" + std::to_string(at) + "/Image_select").visible || level == 0 || !kind) continue;
      ++preview.sample().items[data::gemOf(*kind, level)];
      level = 0;
    }
    showGems(preview, tab, part);
  });
  whenTapped(tab.at("Node_LvUp/Button_1"), [&preview, &tab, &sockets, part] {
    for (int at = 1; at <= kSockets; ++at) {
      int& level = sockets[static_cast<std::size_t>(at - 1)];
      if (!tab.at("Node_" + std::to_string(at) + "/Image_select").visible) continue;
      if (const auto step = gemLevelUp(preview, part, level)) {
        preview.sample().items[step->consumed.itemId] -= step->consumed.count - 1;
        preview.sample().player.silver -= step->silver;
        ++level;
      }
    }
    showGems(preview, tab, part);
  });
}

const Wiring gems = wiring("ui/home/PlayerSysEquipInfoNode5").of({
    runs([](Preview& preview, scene::Node& tab) { showGems(preview, tab, 1); }),
    opens("Node_Shop/Button_2_Copy", "SHOPGEMS"),
    opens("Node_Shop/Button_2", "PLAYERSYSGEMSYNTHESIS"),
});

const Wiring socket = wiring("ui/home/PlayerSysEquipGemstoneNode").of({
    hides("text_att1"),
});

/// A line that would run into the next column, or out of its well, is set smaller until it fits its room.
void fitToColumn(const Preview& preview, scene::TextNode& line, double room) {
  constexpr int kSmallest = 12;
  while (line.fontSize > kSmallest && preview.canvas().textSize(line).width > room) --line.fontSize;
}

// The eight lines total the gems of each kind in the sockets, in the order of the kinds; below, the resonance that
// they reach and its four bonuses.
void showGemAttributes(Preview& preview, scene::Node& popup) {
  const data::SocketLevels sockets = socketsOf(preview.sample());
  const auto totals = data::gemTotals(preview.tables().load(data::Config_Stone),
                                      preview.tables().load(data::Config_EquipSkills), sockets);
  SkillTrial trial(preview.tables(), {});
  for (std::size_t kind = 0; kind < totals.size(); ++kind) {
    if (!totals[kind]) continue;
    auto& line = popup.at<scene::TextNode>("panel/Text_att" + std::to_string(kind + 1));
    describeBonus(preview, trial, line, *totals[kind]);
    fitToColumn(preview, line, 150);
  }
  const data::GemResonance* reached = data::gemResonance(preview.tables().load(data::Config_StoneResonate), sockets);
  popup.at<scene::TextNode>("panel/Text_gongminglv").setText(std::to_string(reached ? reached->stonelevel : 0));
  // Below the first level the lines name the bonuses of the first, at nothing.
  const data::GemResonance* shown = reached ? reached : preview.tables().load(data::Config_StoneResonate).find(1);
  if (!shown) return;
  for (std::size_t line = 0; line < std::min<std::size_t>(4, shown->rankUp1->size()); ++line) {
    data::SkillAtLevel bonus = (*shown->rankUp1)[line];
    if (!reached) bonus.lv = 0;
    auto& shownLine = popup.at<scene::TextNode>("panel/Text_gongming" + std::to_string(line + 1));
    describeBonus(preview, trial, shownLine, bonus);
    fitToColumn(preview, shownLine, 200);
  }
}

const Wiring gemAttributes = wiring("ui/home/PlayerSysGemsAttr").of({runs(showGemAttributes)});

constexpr int kGemLevels = 10;

// The list holds a cell for each level of the part's gems that the player holds, the lowest first, with the count
// held; a tap chooses one. "보석 각인" sets the chosen gem into the socket and closes the popup; with none chosen it
// does nothing. Holding none of them, the popup shows its note and the way to the shop.
void fillGemChoice(Preview& preview, scene::Node& popup, int part, std::function<void(int level)> engrave) {
  const std::optional<int> kind = gemKindOfPart(preview, part);
  std::vector<scene::Node*> cells;
  for (const auto& block : popup.at("panel/ScrollView").children()) {
    for (const auto& cell : block->children()) cells.push_back(cell.get());
  }
  auto chosen = std::make_shared<int>(0);
  std::size_t used = 0;
  for (int level = 1; kind && level <= kGemLevels && used < cells.size(); ++level) {
    const std::int64_t count = held(preview, data::gemOf(*kind, level));
    if (count <= 0) continue;
    scene::Node& cell = *cells[used++];
    fillSlot(preview, cell, {data::RewardType::Item, data::gemOf(*kind, level), count});
    cell.at("selected").visible = false;
    whenTapped(cell.at("bg"), [&cell, cells, chosen, level] {
      for (scene::Node* other : cells) other->at("selected").visible = other == &cell;
      *chosen = level;
    });
  }
  for (std::size_t rest = used; rest < cells.size(); ++rest) cells[rest]->visible = false;
  popup.at("panel/Node_1").visible = used == 0;
  whenTapped(popup.at("panel/Button_2"), [&preview, &popup, chosen, engrave = std::move(engrave)] {
    if (*chosen == 0) return;
    if (engrave) engrave(*chosen);
    preview.close(popup);
  });
}

// Opened by itself, the popup lists the gems of the first part, and has no socket to set them in.
const Wiring gemSelection = wiring("ui/home/PlayerSysSelectGems").of({
    rows("panel/ScrollView", kItemSlot, kGemLevels).columns(5).cell(110, 100),
    runs([](Preview& preview, scene::Node& popup) { fillGemChoice(preview, popup, 1, {}); }),
    opens("panel/Button_3", "PLAYERSYSGEMSYNTHESIS"),
    opens("panel/Node_1/Button_3_Copy", "SHOPGEMS"),
});

constexpr int kGemsToMerge = 3;
constexpr int kGemKinds = 8;
/// The most cells that the list of gems holds.
constexpr std::size_t kListedGems = 100;

void showGem(Preview& preview, scene::Node& anchor, int gem) {
  fillSlot(preview, anchor.add(preview.build(kItemSlot)), {data::RewardType::Item, gem, 1});
}

/// The gem that three of a gem make, and its price; none for a gem at its last level.
std::optional<data::GemSynthesis> mergeOf(Preview& preview, int gem) {
  const auto& gems = preview.tables().load(data::Config_Stone);
  const data::Gem* row = gems.find(gem);
  return row && gems.find(row->composeId) ? data::gemSynthesis(gems, *row) : std::nullopt;
}

/// Three gems make one of the next level, for its silver.
void spendOnMerges(Preview& preview, int gem, const data::GemSynthesis& made, std::int64_t merges) {
  preview.sample().items[gem] -= merges * kGemsToMerge;
  preview.sample().items[made.resultId] += merges;
  preview.sample().player.silver -= merges * made.silver;
}

void clearInputs(scene::Node& popup) {
  for (int anchor = 1; anchor <= kGemsToMerge + 1; ++anchor) {
    scene::Node& holder = popup.at("panel/Node_" + std::to_string(anchor));
    while (!holder.children().empty()) holder.children().back()->detach();
  }
}

// The list holds a cell for each gem that the player holds, of every kind and level, the lowest id first. A tap puts a
// gem into the first free input, once, and only beside gems of its own id; the third brings up the gem that they make
// and its price, unless they are at their last level. "합성" merges the three while the silver allows; "일괄 합성"
// merges every three of each gem held, from the lowest level up, as far as the silver goes. Then the list shows what
// is held, as far as its cells go.
void listGems(Preview& preview, scene::Node& popup, const std::shared_ptr<std::vector<int>>& picks) {
  clearInputs(popup);
  picks->clear();
  scene::Node& scroll = popup.at("panel/ScrollView");
  removePlaced(scroll);
  std::vector<int> listed;
  for (int kind = 1; kind <= kGemKinds; ++kind) {
    for (int level = 1; level <= kGemLevels; ++level) {
      const int gem = data::gemOf(kind, level);
      for (std::int64_t unit = 0; unit < held(preview, gem) && listed.size() < kListedGems; ++unit) listed.push_back(gem);
    }
  }
  if (!listed.empty()) {
    placeRows(preview, scroll, rows("", kItemSlot, static_cast<int>(listed.size())).columns(5).cell(110, 100));
  }
  const std::vector<scene::Node*> cells = rowsOf(scroll);
  for (std::size_t at = 0; at < cells.size() && at < listed.size(); ++at) {
    scene::Node& cell = *cells[at];
    const int gem = listed[at];
    fillSlot(preview, cell, {data::RewardType::Item, gem, 1});
    cell.at("selected").visible = false;
    whenTapped(cell.at("bg"), [&preview, &popup, &cell, picks, gem] {
      scene::Node& picked = cell.at("selected");
      if (picked.visible || picks->size() >= kGemsToMerge || (!picks->empty() && picks->front() != gem)) return;
      picked.visible = true;
      picks->push_back(gem);
      showGem(preview, popup.at("panel/Node_" + std::to_string(picks->size())), gem);
      if (picks->size() < kGemsToMerge) return;
      if (const auto made = mergeOf(preview, gem)) {
        showGem(preview, popup.at("panel/Node_4"), made->resultId);
        popup.at<scene::TextNode>("panel/Text_consume").setText(std::to_string(made->silver));
      }
    });
  }
}

void gemsArePicked(Preview& preview, scene::Node& popup) {
  auto picks = std::make_shared<std::vector<int>>();
  listGems(preview, popup, picks);
  whenTapped(popup.at("panel/Button_16"), [&preview, &popup, picks] {
    if (picks->size() < kGemsToMerge) return;
    const auto made = mergeOf(preview, picks->front());
    if (!made || preview.sample().player.silver < made->silver) return;
    spendOnMerges(preview, picks->front(), *made, 1);
    listGems(preview, popup, picks);
  });
  whenTapped(popup.at("panel/Button_17"), [&preview, &popup, picks] {
    std::vector<data::Reward> gained;
    for (int kind = 1; kind <= kGemKinds; ++kind) {
      for (int level = 1; level <= kGemLevels; ++level) {
        const int gem = data::gemOf(kind, level);
        const auto made = mergeOf(preview, gem);
        if (!made) continue;
        std::int64_t merges = held(preview, gem) / kGemsToMerge;
        if (made->silver > 0) merges = std::min(merges, preview.sample().player.silver / made->silver);
        if (merges <= 0) continue;
        spendOnMerges(preview, gem, *made, merges);
        gained.push_back({data::RewardType::Item, made->resultId, merges});
      }
    }
    if (gained.empty()) return;
    listGems(preview, popup, picks);
    for (const data::Reward& gain : gained) showGain(preview, gain);
  });
}

const Wiring gemSynthesis = wiring("ui/home/PlayerSysGemSynthesis").of({
    each(1, 4, shows("panel/Image_add#")),
    runs(gemsArePicked),
    paints("panel/image_consume", "common_coin.png", {27, 29}),
});

}  // namespace
}  // namespace keel::app
