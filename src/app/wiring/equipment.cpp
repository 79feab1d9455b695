// The equipment page, its gems and its resonance.

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/connect.h"
#include "app/filling/markup.h"
#include "app/filling/notices.h"
#include "app/filling/rewards.h"
#include "app/filling/skills.h"
#include "app/placing.h"
#include "app/skill_trial.h"
#include "app/wiring/equipment.h"
#include "app/wiring/features.h"
#include "app/wiring/shared.h"
#include "data/captain/equipment.h"
#include "data/captain/equipment_levels.h"
#include "data/captain/gems.h"
#include "data/config/game_data.h"
#include "data/config/image_paths.h"
#include "data/config/items.h"
#include "data/saturated.h"
#include "data/skill/description.h"
#include "data/text/placeholders.h"
#include "platform/scene/node.h"

namespace keel::app {
namespace {

void describeRecycledPieces(Preview& preview, scene::Node& tab);

// The recycle tab has no back of its own until the game gives it one, so what it covers is hidden.
Wire recycleTab() {
  return tab("Button_i4", shows("node4"),
             each({"Image_57", "Image_di1", "Text_EquipName", "Button_1", "Button_2", "rightIcon_bg", "rightIcon", "rightIcon1"}, hides("#")),
             each(1, 8, group({hides("I#"), hides("Image_e#"), hides("p#"), hides("e#")})));
}

// The equipment parts, from 1.
constexpr std::string_view kPartNames[] = {"투구", "반지", "갑옷", "목걸이", "장갑", "요대", "무기", "부츠"};

/// A part's own level on one of the equipment's tracks: its strengthening, its refining or its rank.
int& levelOf(std::array<int, 8>& levels, int part) { return levels.at(static_cast<std::size_t>(part - 1)); }
int levelOf(const std::array<int, 8>& levels, int part) { return levels.at(static_cast<std::size_t>(part - 1)); }

// A tap on a slot's picture chooses it: its frame marks it, and the panel on the right names what it wears.
Wire slotChoice(int part) {
  const std::string slot = "e" + std::to_string(part);
  return tab("Image_e" + std::to_string(part), shows(slot + "/Image_Xuanzhong"));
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

/// How far the sample player's level lets a part be strengthened.
int strengthenCap(Preview& preview) {
  return data::strengthenCap(preview.tables().load(data::Config_GameData), preview.sample().player.level);
}

// The strengthening tab shows a part's level against its cap, its bonus now and after one step, and the price of that
// step. At the cap or the last row there is no step: the box after it and the price stay out.
void showStrengthening(Preview& preview, scene::Node& tab, int part) {
  const int level = levelOf(preview.sample().equipment.strengthening, part);
  const auto step = data::strengthenStep(preview.tables().load(data::Config_EquipLevelUp), part, level);
  if (!step) return;
  const int cap = strengthenCap(preview);
  const auto ofCap = [cap](int shown) { return std::to_string(shown) + "/" + std::to_string(cap); };
  setText(tab, "Text_AttrName", bonusWord(step->now.name));
  setText(tab, "Text_Attr1", std::to_string(data::saturatedRound<std::int64_t>(step->now.amount)));
  setText(tab, "Text_Train1", ofCap(level));
  const bool last = !step->after || !step->next || level >= cap;
  for (const char* path : {"Text_AttrName1", "Text_Attr2", "Text_Train2", "Icon", "Text_Cost1", "Image_56", "Text_Cost2"}) {
    tab.at(path).visible = !last;
  }
  if (last) return;
  setText(tab, "Text_AttrName1", bonusWord(step->after->name));
  setText(tab, "Text_Attr2", std::to_string(data::saturatedRound<std::int64_t>(step->after->amount)));
  setText(tab, "Text_Train2", ofCap(data::saturatedSum(level, 1)));
  for (const data::Reward& material : step->next->cost1) {
    fillSlot(preview, tab.at("Icon"), material);
    setText(tab, "Text_Cost1", materialLine(preview, material));
  }
  setText(tab, "Text_Cost2", std::to_string(step->next->cost2));
}

/// Strengthens up to a number of times, each step spending the next row's material and silver, as long as both last,
/// a next row exists and the part stands below the cap. Each step raises the part strengthened, and no other. Returns
/// the steps made.
int strengthen(Preview& preview, int part, int times) {
  Sample& sample = preview.sample();
  const auto& levels = preview.tables().load(data::Config_EquipLevelUp);
  const int cap = strengthenCap(preview);
  int& level = levelOf(sample.equipment.strengthening, part);
  int made = 0;
  for (; made < times && level < cap; ++made) {
    const auto step = data::strengthenStep(levels, part, level);
    if (!step || !step->after || !step->next || sample.player.silver < step->next->cost2) break;
    bool enough = true;
    for (const data::Reward& material : step->next->cost1) enough = enough && held(preview, material.id) >= material.count;
    if (!enough) break;
    for (const data::Reward& material : step->next->cost1) data::takeFrom(sample.items[material.id], material.count);
    data::takeFrom(sample.player.silver, step->next->cost2);
    ++level;
  }
  return made;
}

/// What a step refused at its top says, in the words of the other levels that stop at their last.
constexpr std::string_view kAtTheTop = "최고 레벨입니다.";

/// Why a step of the equipment cannot be made, in the words of the other refusals: at the cap or the last row "최고
/// 레벨입니다.", else the first material short, else the silver. None where the step can be paid for.
std::optional<std::string> stepRefusal(Preview& preview, bool last, std::span<const data::Reward> materials,
                                       std::int64_t silver) {
  if (last) return std::string(kAtTheTop);
  for (const data::Reward& material : materials) {
    if (held(preview, material.id) < material.count) {
      const data::Item* item = preview.tables().load(data::Config_Item).find(material.id);
      return data::itemShortText(item ? item->name : std::string("재료"));
    }
  }
  if (preview.sample().player.silver < silver) return std::string(data::kSilverShort);
  return std::nullopt;
}

/// Why the chosen part's next strengthening step cannot be made; none where it can.
std::optional<std::string> strengthenRefusal(Preview& preview, int part) {
  const int level = levelOf(preview.sample().equipment.strengthening, part);
  const auto step = data::strengthenStep(preview.tables().load(data::Config_EquipLevelUp), part, level);
  const bool last = !step || !step->after || !step->next || level >= strengthenCap(preview);
  if (last) return stepRefusal(preview, true, {}, 0);
  return stepRefusal(preview, false, *step->next->cost1, step->next->cost2);
}

// After its label, the gem strip names the kind of gem that the chosen part takes. The sentence that the template
// begins would run past the strip.
void showGemKind(Preview& preview, scene::TextNode& strip, int part) {
  if (const data::EquipmentPart* row = preview.tables().load(data::Config_EquipSkills).find(part)) {
    strip.setText(row->StoneNames);
  }
}

void showRefining(Preview& preview, scene::Node& tab, int part);
void connectRefine(Preview& preview, scene::Node& tab);
void connectStrengthening(Preview& preview, scene::Node& tab);
void showGems(Preview& preview, scene::Node& tab, int part);
void fillGemChoice(Preview& preview, scene::Node& popup, int part, std::function<void(int level)> engrave);
void showPartBonuses(Preview& preview, scene::Node& tab, int part);

constexpr int kStarsInARow = data::kRefineStarsAQuality;

/// The stars of a part's refine level within its quality, 0 where the level has no row.
int refineStars(Preview& preview, int part) {
  const data::EquipRankUpLevel* row =
      preview.tables().load(data::Config_EquipLevelRankUp).find(levelOf(preview.sample().equipment.refining, part));
  return row ? row->star : 0;
}

/// A slot's row of five stars shows as many as its part's refine level has.
void showRefineStars(Preview& preview, scene::Node& slot, int part) {
  const int stars = refineStars(preview, part);
  for (int star = 1; star <= kStarsInARow; ++star) slot.at("Image_Star" + std::to_string(star)).visible = star <= stars;
}

/// A picture laid over a control, which takes no touch of its own, so that the control under it keeps its taps.
void letTapsThrough(scene::Node& picture) {
  picture.touch = false;
  picture.onTap = nullptr;
  for (const auto& child : picture.children()) letTapsThrough(*child);
}

/// What a part wears, as the sample holds it.
int wornOn(Preview& preview, int part) { return preview.sample().equipment.worn.at(static_cast<std::size_t>(part - 1)); }

const data::Item* recommendedPiece(Preview& preview, int part);

// A slot shows what its part wears, with the part's refine stars: a spare piece put on shows its picture, a part
// whose piece is taken off the empty slot's plus and no stars. The flagship's own pieces are the server's, and keep
// the template's look. Its red dot marks a spare piece recommended for the part, as the replace button's does.
void showWorn(Preview& preview, scene::Node& slot, int part) {
  showRefineStars(preview, slot, part);
  slot.at("tishi").visible = recommendedPiece(preview, part) != nullptr;
  const int worn = wornOn(preview, part);
  slot.at("Image_Jia").visible = worn == Sample::Equipment::kNoPiece;
  if (worn == Sample::Equipment::kNoPiece) {
    for (int star = 1; star <= kStarsInARow; ++star) slot.at("Image_Star" + std::to_string(star)).visible = false;
  }
  scene::Node& icon = slot.at("icon");
  while (!icon.children().empty()) icon.children().back()->detach();
  if (worn <= 0) return;
  scene::Node& picture = icon.add(preview.build(kItemSlot));
  fillSlot(preview, picture, {data::RewardType::Item, worn, 1});
  picture.at<scene::TextNode>("itemNum").setText("");
  letTapsThrough(picture);
}

/// Puts a spare piece held on a part; the piece that it replaces, if a spare one, goes back to those held.
void wear(Preview& preview, int part, int item) {
  Sample& sample = preview.sample();
  const auto spare = sample.items.find(item);
  if (spare == sample.items.end() || spare->second <= 0) return;
  if (--spare->second <= 0) sample.items.erase(spare);
  int& worn = sample.equipment.worn.at(static_cast<std::size_t>(part - 1));
  if (worn > 0) ++sample.items[worn];
  worn = item;
}

/// Takes a part's piece off. A spare piece goes back to those held; the flagship's own piece is the server's to keep,
/// and joins nothing that the preview lists.
void takeOff(Preview& preview, int part) {
  Sample& sample = preview.sample();
  int& worn = sample.equipment.worn.at(static_cast<std::size_t>(part - 1));
  if (worn > 0) ++sample.items[worn];
  worn = Sample::Equipment::kNoPiece;
}

/// Whether a node is the equipment page, which nests its tabs as `node1` to `node5`.
bool isEquipmentPage(scene::Node& node) { return node.find("rightIcon1") && node.find("node3"); }

/// The part whose slot the page marks as chosen; the first while none is marked.
int chosenPart(scene::Node& page) {
  for (int part = 1; part <= std::ssize(kPartNames); ++part) {
    if (page.at("e" + std::to_string(part) + "/Image_Xuanzhong").visible) return part;
  }
  return 1;
}

/// The part that a tab shows: the chosen one where the page holds the tab, the first where the tab stands alone.
int partOfTab(scene::Node& tab) {
  scene::Node* page = tab.parent();
  return page && isEquipmentPage(*page) ? chosenPart(*page) : 1;
}

// The name bar over the chosen item names what the part wears: a spare piece put on by its item's name. The
// flagship's own piece is the server's item, and an emptied part wears none: the bar names the part.
std::string wornName(Preview& preview, int part) {
  if (const int worn = wornOn(preview, part); worn > 0) {
    if (const data::Item* item = preview.tables().load(data::Config_Item).find(worn)) return item->name;
  }
  return std::string(kPartNames[part - 1]);
}

int qualityOfPiece(Preview& preview, int piece);

/// The quality that a part's frames show: that of its piece, which the info tab states; an emptied part, with no piece
/// to state, keeps the empty frame of the lowest quality.
int qualityShownOn(Preview& preview, int part) {
  const int worn = wornOn(preview, part);
  return worn == Sample::Equipment::kNoPiece ? 1 : qualityOfPiece(preview, worn);
}

// Every slot, and the chosen item on the right, shows what its part wears, in the frame of its quality, its refine
// stars and its strengthening; the tabs and the gem strip show the part chosen.
void showEquipment(Preview& preview, scene::Node& page, int part) {
  setText(page, "Text_EquipName", wornName(preview, part));
  showWorn(preview, page.at("rightIcon1"), part);
  showQuality(page.at<scene::ImageNode>("rightIcon/Image_e8_bg_0"), page.at<scene::ImageNode>("rightIcon/Image_e8_bg_light_0"),
              qualityShownOn(preview, part));
  for (int slot = 1; slot <= std::ssize(kPartNames); ++slot) {
    const std::string picture = "Image_e" + std::to_string(slot);
    showQuality(page.at<scene::ImageNode>(picture + "/" + picture + "_bg"),
                page.at<scene::ImageNode>(picture + "/" + picture + "_bg_light"), qualityShownOn(preview, slot));
    page.at<scene::TextNode>("p" + std::to_string(slot) + "/Text_info")
        .setText("강화 " + std::to_string(levelOf(preview.sample().equipment.strengthening, slot)));
    showWorn(preview, page.at("e" + std::to_string(slot)), slot);
    scene::Node& caption = page.at("p" + std::to_string(slot));
    showRefineStars(preview, caption, slot);
    if (wornOn(preview, slot) == Sample::Equipment::kNoPiece) {
      for (int star = 1; star <= kStarsInARow; ++star) caption.at("Image_Star" + std::to_string(star)).visible = false;
    }
  }
  showPartBonuses(preview, page.at("node1"), part);
  showStrengthening(preview, page.at("node2"), part);
  showRefining(preview, page.at("node3"), part);
  showGems(preview, page.at("node5"), part);
  showGemKind(preview, page.at<scene::TextNode>("Text_name1"), part);
}

// After a step taken on a tab, the page that holds it, or else the page open by itself, shows the new levels on
// every slot and tab; a tab that stands alone shows them too.
void showStep(Preview& preview, scene::Node& tab, const std::function<void(scene::Node& tab)>& showTab) {
  scene::Node* holder = tab.parent();
  if (!holder || !isEquipmentPage(*holder)) showTab(tab);
  if (scene::Node* page = holder && isEquipmentPage(*holder) ? holder : preview.findOpen("ui/home/PlayerSysEquip")) {
    showEquipment(preview, *page, chosenPart(*page));
  }
}

// The strengthening, refine and gem tabs and the gem strip follow the slot that is chosen.
void tabsFollowTheSlot(Preview& preview, scene::Node& page) {
  showEquipment(preview, page, 1);
  connectRefine(preview, page.at("node3"));
  connectStrengthening(preview, page.at("node2"));
  for (int part = 1; part <= std::ssize(kPartNames); ++part) {
    scene::Node& picture = page.at("Image_e" + std::to_string(part));
    whenTapped(picture, [&preview, &page, part, choose = picture.onTap] {
      if (choose) choose();
      showEquipment(preview, page, part);
    });
  }
}

// A slot and its caption lie on one point, the caption drawn first, so a piece's picture in the slot would hide the
// caption's level. The caption is drawn just over its slot instead; neither takes touches, so the part's picture under
// both keeps its taps.
void captionsOverSlots(Preview& /*preview*/, scene::Node& page) {
  for (int part = 1; part <= std::ssize(kPartNames); ++part) {
    std::unique_ptr<scene::Node> caption = page.at("p" + std::to_string(part)).detach();
    const scene::Node* slot = &page.at("e" + std::to_string(part));
    const auto& drawn = page.children();
    const auto at = std::ranges::find_if(drawn, [slot](const auto& node) { return node.get() == slot; });
    page.insert(static_cast<std::size_t>(at - drawn.begin()) + 1, std::move(caption));
  }
}

// Refining and breaking down open at levels of their own: below its level, a tab says at which and leaves the page on
// the tab that it shows. The level is read at the tap.
void tabsOpenByLevel(Preview& preview, scene::Node& page) {
  for (const auto& [tab, feature] : {std::pair{"Button_i3", "equipLvUp"}, std::pair{"Button_i4", "equipDecompose"}}) {
    scene::Node& button = page.at(tab);
    whenTapped(button, [&preview, feature, opens = button.onTap] {
      if (featureReached(preview, feature) && opens) opens();
    });
  }
  // The recycle tab's rows describe their pieces for the part chosen last.
  whenTapped(page.at("Button_i4"), [&preview, &page, opens = page.at("Button_i4").onTap] {
    if (opens) opens();
    describeRecycledPieces(preview, page.at("node4"));
  });
}

const data::Item* recommendedPiece(Preview& preview, int part);
std::vector<data::Reward> mergeAll(Preview& preview, bool spend);
bool socketWaits(Preview& preview, int part);

// The red dot of the information tab calls while a spare piece held is recommended for any part, as the replace
// button's dot does for the part chosen, and each part's slot for its own part; that of the gems tab while three equal
// gems held can be merged or an empty socket of any part can take a gem held, and the gems panel's own while one of
// the two waits on the part chosen.
void markTabs(Preview& preview, scene::Node& page) {
  bool toWear = false;
  for (int part = 1; part <= 8; ++part) {
    const bool recommended = recommendedPiece(preview, part) != nullptr;
    page.at("e" + std::to_string(part) + "/tishi").visible = recommended;
    toWear = toWear || recommended;
  }
  page.at("tishi1").visible = toWear;
  const bool toMerge = !mergeAll(preview, false).empty();
  bool toSet = false;
  for (int part = 1; part <= std::ssize(kPartNames); ++part) toSet = toSet || socketWaits(preview, part);
  page.at("tishi4").visible = toMerge || toSet;
  // The gems panel's dot stands on the shop's button and goes with it, while a chosen gem's buttons take its place.
  page.at("node5/tishi").visible =
      (toMerge || socketWaits(preview, chosenPart(page))) && page.at("node5/Node_Shop").visible;
}

const Wiring equipment = wiring("ui/home/PlayerSysEquip").of({
    runs(captionsOverSlots),
    // A slot and its caption lie on one point: only the strengthening level of the caption is let through. The sample
    // flagship has an item in every part, so no slot, nor the chosen item on the right, shows the empty slot's plus.
    each(1, 8, group({hides("e#/Image_10"), hides("e#/Text_Lv"), hides("p#/Node_text"), hides("e#/Image_Jia")})),
    hides("rightIcon1/Image_Jia"),
    hides("rightIcon1/Text_Lv"),
    runs(markTabs),
    each(1, 8, madeTouchable("Image_e#", "a tap on a part's picture chooses its slot")),
    tabs({each(1, 8, slotChoice)}),
    runs(tabsFollowTheSlot),
    opens("Button_1", "PLAYERSYSGEMSATTR"),
    opens("Button_2", "PLAYERSYSEQUIPGROUPEFFECT"),
    tabs({
        each(1, 3, tab("Button_i#", shows("node#"))),
        tab("Button_i5", shows("node5"), shows("Image_209"), shows("Text_name1")),
        recycleTab(),
    }),
    runs(tabsOpenByLevel),
});

/// A row of the refine tab: its name, and the bonus before and after the step.
struct RefineRow {
  std::string word;
  std::string now;
  std::string after;
};

std::string wholeNumber(double amount) { return std::to_string(data::saturatedRound<std::int64_t>(amount)); }

// A part's refine bonuses at two levels: first the share that its `rankUp1` adds to the item's own attributes, then
// each flat attribute of its `rankUp2`, as their formulas give them. A part whose row names none has no such bonus, and
// one that names a formula that the book lacks is the reference check's to report.
std::vector<RefineRow> refineRows(Preview& preview, int part, int level) {
  const data::EquipmentPart* row = preview.tables().load(data::Config_EquipSkills).find(part);
  if (!row) return {};
  SkillTrial trial(preview.tables(), skillUnitsOf(preview, nullptr));
  const auto effectAt = [&trial](int skill, int at) {
    if (skill == data::kNone || !trial.book().contains(skill)) return data::skill::EffectPart{};
    const data::skill::SkillEffect effect = trial.evaluate(skill, at);
    return effect.permanentIncAttr.value_or(data::skill::EffectPart{});
  };
  std::vector<RefineRow> rows;
  // The last level there can be refines no further: its next step shows what it has.
  const int next = data::following(level).value_or(level);
  const data::skill::EffectPart shareNow = effectAt(row->rankUp1, level);
  const data::skill::EffectPart shareAfter = effectAt(row->rankUp1, next);
  const auto percent = [](const data::skill::EffectPart& part) {
    return wholeNumber(100 * part.number(data::skill::Key::per).value_or(0)) + "%";
  };
  rows.push_back({"정련 보너스", percent(shareNow), percent(shareAfter)});
  const data::skill::EffectPart flatNow = effectAt(row->rankUp2, level);
  const data::skill::EffectPart flatAfter = effectAt(row->rankUp2, next);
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
  const int level = levelOf(preview.sample().equipment.refining, part);
  const auto step = data::refineStep(preview.tables().load(data::Config_EquipLevelRankUp), level);
  // At the top of the track there is no step: the grade after it, the values after it and the price stay out.
  const bool top = !step;
  for (int star = 1; star <= kStarsInARow; ++star) {
    tab.at("Image_Star" + std::to_string(star)).visible = star <= (top ? refineStars(preview, part) : step->starsNow);
    tab.at("Image_Star" + std::to_string(star + kStarsInARow)).visible = !top && star <= step->starsAfter;
  }
  for (const char* path : {"Icon", "Text_Cost"}) tab.at(path).visible = !top && step->material;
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
        if (column == 2) text.visible = !top;
      }
    }
  }
  if (top || !step->material) return;
  fillSlot(preview, tab.at("Icon"), *step->material);
  tab.at<scene::TextNode>("Text_Cost").setText(materialLine(preview, *step->material));
}

// A refine spends the step's material and moves the chosen part's item one level along the track; with too little
// material, or at the top of the track, it spends nothing and says why. The other parts keep their levels.
void connectRefine(Preview& preview, scene::Node& tab) {
  whenTapped(tab.at("Button_1"), [&preview, &tab] {
    Sample& sample = preview.sample();
    int& level = levelOf(sample.equipment.refining, partOfTab(tab));
    const auto step = data::refineStep(preview.tables().load(data::Config_EquipLevelRankUp), level);
    const bool top = !step || !step->material;
    if (const auto refusal = stepRefusal(preview, top, top ? std::span<const data::Reward>{} : std::span(&*step->material, 1), 0)) {
      return void(showToast(preview, *refusal));
    }
    data::takeFrom(sample.items[step->material->id], step->material->count);
    ++level;
    showStep(preview, tab, [&preview](scene::Node& alone) { showRefining(preview, alone, partOfTab(alone)); });
  });
}

/// The strengthening resonance level that the sample equipment has reached, 0 below the first.
int strengtheningResonance(Preview& preview) {
  const auto standing = data::equipResonance(
      preview.tables().load(data::Config_EquipLegion),
      data::resonanceRowsOf(preview.tables().load(data::Config_GameData), data::ResonanceKind::Strengthening),
      preview.sample().equipment.strengthening);
  return standing.reached ? standing.reached->level : 0;
}

// "강화" strengthens the chosen part once, "10회강화" ten times, each step as far as its material, its silver and the
// cap let it; where not one step can be made, it says why. Where the steps raise the strengthening resonance, the
// prompt announces the level reached.
void connectStrengthening(Preview& preview, scene::Node& tab) {
  const auto strengthenBy = [&preview, &tab](int times) {
    const int resonance = strengtheningResonance(preview);
    if (const auto refusal = strengthenRefusal(preview, partOfTab(tab))) return void(showToast(preview, *refusal));
    if (strengthen(preview, partOfTab(tab), times) == 0) return;
    showStep(preview, tab, [&preview](scene::Node& alone) { showStrengthening(preview, alone, partOfTab(alone)); });
    if (strengtheningResonance(preview) > resonance) preview.open("LEGIONUP");
  };
  whenTapped(tab.at("Button_1"), [strengthenBy] { strengthenBy(1); });
  whenTapped(tab.at("Button_2"), [strengthenBy] { strengthenBy(10); });
}

const Wiring refining = wiring("ui/home/PlayerSysEquipInfoNode3").of({
    runs([](Preview& preview, scene::Node& tab) {
      showRefining(preview, tab, partOfTab(tab));
      connectRefine(preview, tab);
    }),
});

const Wiring strengthening = wiring("ui/home/PlayerSysEquipInfoNode2").of({
    runs([](Preview& preview, scene::Node& tab) {
      showStrengthening(preview, tab, partOfTab(tab));
      connectStrengthening(preview, tab);
    }),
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
  return word + " " + data::withSign(wholeNumber(amount));
}

/// The quality of a piece: a spare piece's is its row's; the flagship's own fitting, which no row holds, is of the
/// lowest quality that any piece of equipment has, so that every spare piece stands level with it or above.
int qualityOfPiece(Preview& preview, int piece) {
  const auto& items = preview.tables().load(data::Config_Item);
  if (piece > 0) {
    if (const data::Item* row = items.find(piece)) return row->quality;
  }
  int lowest = 0;
  for (const data::Item& row : items) {
    if (row.type == data::ItemKind::Equipment && (lowest == 0 || row.quality < lowest)) lowest = row.quality;
  }
  return lowest;
}

/// A piece's base attribute on a part: the part's own attribute (the one its strengthening raises), by the amount
/// that the first refine level gives an item of the piece's quality. A quality past the last that the level prices
/// takes the last; one below the first has none. Nothing for a part without a strengthening row.
std::optional<data::AttribBonus> baseOfPiece(Preview& preview, int part, int quality) {
  const auto step = data::strengthenStep(preview.tables().load(data::Config_EquipLevelUp), part, 0);
  const auto& levels = preview.tables().load(data::Config_EquipmentRefineLv);
  if (!step || levels.empty()) return std::nullopt;
  constexpr int kHighestPriced = 5;
  const auto amount = data::refineAmount(*levels.begin(), std::min(quality, kHighestPriced));
  return data::AttribBonus{step->now.name, static_cast<double>(amount.value_or(0))};
}

/// Whether wearing a spare piece on a part raises its base above the piece that it wears now.
bool betterThanWorn(Preview& preview, int part, int piece) {
  const int worn = wornOn(preview, part);
  const auto base = baseOfPiece(preview, part, qualityOfPiece(preview, piece));
  if (!base) return false;
  if (worn == Sample::Equipment::kNoPiece) return true;
  const auto wornBase = baseOfPiece(preview, part, qualityOfPiece(preview, worn));
  return !wornBase || base->amount > wornBase->amount;
}

std::vector<const data::Item*> spareKinds(Preview& preview);
std::vector<const data::Item*> spareEquipment(Preview& preview);

/// The spare piece recommended for a part: the first of the highest quality among all those held, where it raises the
/// part's base above the piece that the part wears. Null where none does.
const data::Item* recommendedPiece(Preview& preview, int part) {
  const data::Item* best = nullptr;
  for (const data::Item* piece : spareKinds(preview)) {
    if (!best || piece->quality > best->quality) best = piece;
  }
  return best && betterThanWorn(preview, part, best->id) ? best : nullptr;
}

}  // namespace

bool spareToWearOn(Preview& preview, int part) { return recommendedPiece(preview, part) != nullptr; }

std::vector<std::string> pieceBaseLines(Preview& preview, int piece) {
  std::vector<std::string> lines, attributes;
  const int quality = qualityOfPiece(preview, piece);
  for (int part = 1; part <= std::ssize(kPartNames); ++part) {
    const auto base = baseOfPiece(preview, part, quality);
    if (!base || std::ranges::find(attributes, base->name) != attributes.end()) continue;
    attributes.push_back(base->name);
    lines.push_back(valueLine(base->name, base->amount));
  }
  return lines;
}

namespace {

/// The nodes of an info tab's rows and buttons. The page's tab has rank and quality lines and a dot on its replace
/// button; the older form of the tab, which nothing on the page opens and which stands alone, has neither.
struct InfoTabNodes {
  const char* rank;
  const char* quality;
  const char* base;
  const char* secondBase;
  const char* strengthening;
  std::array<const char*, 2> refining;
  const char* dot;
  const char* replace;
  const char* takeOff;
};
constexpr InfoTabNodes kInfoTab{"Text_Pin", "Text_Zhi", "Text_Attr1", "Text_Attr2", "Text_Attr3", {"Text_Attr4", "Text_Attr5"}, "tishi", "Button_2", "Button_1"};
constexpr InfoTabNodes kOlderInfoTab{nullptr,
                                     nullptr,
                                     "Text_3_Copy",
                                     "Text_3_Copy_Copy_0",
                                     "Text_3_Copy_Copy_1",
                                     {"Text_3_Copy_Copy_1_Copy", "Text_3_Copy_Copy_1_Copy_Copy"},
                                     nullptr,
                                     "Button_3",
                                     "Button_3_Copy"};

const InfoTabNodes& nodesOfInfoTab(scene::Node& tab) { return tab.find("Text_Attr1") ? kInfoTab : kOlderInfoTab; }

// The part's bonuses: the piece's rank, quality and base, the strengthening bonus at its level and the flat refine
// bonuses at its refine level. The replace button's dot marks a spare piece recommended for the part.
void showPartBonuses(Preview& preview, scene::Node& tab, int part) {
  const InfoTabNodes& nodes = nodesOfInfoTab(tab);
  const Sample::Equipment& equipment = preview.sample().equipment;
  // The item's own values: none on a part whose piece is taken off.
  const int worn = wornOn(preview, part);
  for (const char* item : {nodes.rank, nodes.quality, nodes.base}) {
    if (item) tab.at(item).visible = worn != Sample::Equipment::kNoPiece;
  }
  // A piece has the one base attribute.
  tab.at(nodes.secondBase).visible = false;
  const int quality = qualityOfPiece(preview, worn);
  if (nodes.quality) tab.at<scene::TextNode>(nodes.quality).setText(std::to_string(quality));
  if (const auto base = baseOfPiece(preview, part, quality)) {
    tab.at<scene::TextNode>(nodes.base).setText(valueLine(base->name, base->amount));
  }
  if (nodes.dot) tab.at(nodes.dot).visible = recommendedPiece(preview, part) != nullptr;
  if (nodes.rank) tab.at<scene::TextNode>(nodes.rank).setText(std::to_string(levelOf(equipment.rank, part)));
  const auto step =
      data::strengthenStep(preview.tables().load(data::Config_EquipLevelUp), part, levelOf(equipment.strengthening, part));
  if (step) tab.at<scene::TextNode>(nodes.strengthening).setText(valueLine(step->now.name, step->now.amount));
  const data::EquipmentPart* row = preview.tables().load(data::Config_EquipSkills).find(part);
  if (!row || row->rankUp2 == data::kNone) return;
  SkillTrial trial(preview.tables(), skillUnitsOf(preview, nullptr));
  if (!trial.book().contains(row->rankUp2)) return;
  const data::skill::SkillEffect effect = trial.evaluate(row->rankUp2, levelOf(equipment.refining, part));
  if (!effect.permanentIncAttr) return;
  std::vector<std::string> lines;
  for (const data::skill::Key key : effect.permanentIncAttr->numberKeys()) {
    const std::string_view name = data::skill::nameOf(key);
    if (!name.starts_with("note")) lines.push_back(valueLine(name, *effect.permanentIncAttr->number(key)));
  }
  for (std::size_t at = 0; at < nodes.refining.size(); ++at) {
    auto& line = tab.at<scene::TextNode>(nodes.refining[at]);
    line.visible = at < lines.size();
    if (line.visible) line.setText(lines[at]);
  }
}

void showPieces(Preview& preview, scene::Node& area, const std::vector<const data::Item*>& pieces);
void showPiece(Preview& preview, scene::Node& row, const data::Item& piece);

void showWornStep(Preview& preview, scene::Node& tab) {
  showStep(preview, tab, [&preview](scene::Node& alone) { showPartBonuses(preview, alone, partOfTab(alone)); });
}

// A spare piece's row, in the replacement list and on the recycle tab alike, names its quality and the base that it
// would give a part; a piece has the one base attribute, so the second attribute line stays empty.
void describePiece(Preview& preview, scene::Node& row, const data::Item& piece, int part) {
  row.at<scene::TextNode>("Text_Info").setText("품질 " + std::to_string(piece.quality));
  const auto base = baseOfPiece(preview, part, piece.quality);
  auto& line = row.at<scene::TextNode>("Text_Attr1");
  line.visible = base.has_value();
  if (base) line.setText(valueLine(base->name, base->amount));
  row.at("Text_Attr2").visible = false;
}

// A candidate's row describes its piece for the part, and marks the piece recommended for the part; its slot has no
// level or stars of its own.
void describeCandidates(Preview& preview, const std::vector<scene::Node*>& listed,
                        const std::vector<const data::Item*>& pieces, int part) {
  const data::Item* recommended = recommendedPiece(preview, part);
  for (std::size_t at = 0; at < listed.size() && at < pieces.size(); ++at) {
    describePiece(preview, *listed[at], *pieces[at], part);
    listed[at]->at("Text_Tuijian").visible = pieces[at] == recommended;
  }
}

// "장비 교체" opens the choice of a spare piece, whose "장착" puts the row's piece on the part that the tab shows and
// closes the choice; "장비 해제" takes the part's piece off.
void connectReplacement(Preview& preview, scene::Node& tab) {
  // The rows are wired whenever the choice is filled, so that a filling keeps what they do.
  const InfoTabNodes& nodes = nodesOfInfoTab(tab);
  whenTapped(tab.at(nodes.replace), [&preview, &tab] {
    preview.openFilled("PLAYERSYSEQUIPCHANGE", [&tab](Preview& owner, scene::Node& popup) {
      const std::vector<const data::Item*> pieces = spareEquipment(owner);
      const std::vector<scene::Node*> listed = rowsOf(popup.at("panel/Image_4/list"));
      describeCandidates(owner, listed, pieces, partOfTab(tab));
      for (std::size_t at = 0; at < listed.size() && at < pieces.size(); ++at) {
        whenTapped(listed[at]->at("Button_1"), [&owner, &popup, &tab, item = pieces[at]->id] {
          wear(owner, partOfTab(tab), item);
          owner.close(popup);
          showWornStep(owner, tab);
        });
      }
    });
  });
  whenTapped(tab.at(nodes.takeOff), [&preview, &tab] {
    takeOff(preview, partOfTab(tab));
    showWornStep(preview, tab);
  });
}

Wire showsAndReplacesThePart() {
  return runs([](Preview& preview, scene::Node& tab) {
    showPartBonuses(preview, tab, partOfTab(tab));
    connectReplacement(preview, tab);
  });
}

const Wiring info = wiring("ui/home/PlayerSysEquipInfoNode1").of({showsAndReplacesThePart()});
// The tab's older form, which the page does not hold: opened alone, it shows the first part, as the newer form alone
// does, and its two buttons change and take off that part's piece.
const Wiring olderInfo = wiring("ui/home/PlayerSysEquipInfoNode4").of({showsAndReplacesThePart()});

// The candidates are the spare pieces of equipment that the player holds, those that the recycle tab lists. No table
// says which part a piece fits, so each is offered whatever the part chosen. Past the rows that fill the area, the
// list scrolls.
void listCandidates(Preview& preview, scene::Node& popup) {
  scene::Node& area = scrollingList(preview, popup.at("panel/Image_4"), "list");
  const std::vector<const data::Item*> pieces = spareEquipment(preview);
  if (pieces.empty()) return;
  placeRows(preview, area,
            rows("", "ui/home/PlayerSysEquipChangeNode", static_cast<int>(pieces.size())).columns(2).cell(408, 110));
  showPieces(preview, area, pieces);
  // Opened from the info tab, the rows are described again for the part that the tab shows, and put their pieces on
  // it; opened by itself, the choice stands for the first part's.
  const std::vector<scene::Node*> listed = rowsOf(area);
  describeCandidates(preview, listed, pieces, 1);
  for (std::size_t at = 0; at < listed.size() && at < pieces.size(); ++at) {
    whenTapped(listed[at]->at("Button_1"), [&preview, &popup, item = pieces[at]->id] {
      wear(preview, 1, item);
      preview.close(popup);
    });
  }
}

const Wiring replacement = wiring("ui/home/PlayerSysEquipChange").of({runs(listCandidates)});

// An equipment slot calls only on the equipment page, for a part that a spare piece held would better; on a row of
// pieces or on another player's card it has no part of the player's to call for. Opened by itself, a slot stands for
// the page's first, the first part's: its piece, stars and call, without the level that the page lets its caption
// show.
const Wiring equipmentSlot = wiring("ui/home/PlayerSysEquipNode").of({
    hides("tishi"),
    fillsAsFirstRow([](Preview& preview, scene::Node& slot) {
      showsNoRow(slot, {"Image_10", "Text_Lv"});
      showWorn(preview, slot, 1);
    }),
});

// A spare piece's row shows its picture in a slot; no table gives a spare piece a level or stars, so the slot shows
// none. The recommended mark waits for the list, which knows the part.
const Wiring replacementRow = wiring("ui/home/PlayerSysEquipChangeNode").of({
    hides("Text_Tuijian"),
    holds("Icon", "ui/home/PlayerSysEquipNode").named("slot"),
    hides("Icon/slot/Image_Jia"),
    hides("Icon/slot/Text_Lv"),
    each(1, 5, hides("Icon/slot/Image_Star#")),
    closes("Button_1"),
    // Opened by itself, the row stands for the choice's first, as the choice opened by itself shows it: the first
    // spare piece, described for the first part, which its "장착" puts on. Holding no spare piece, the choice lists
    // none, and the row names none.
    fillsAsFirstRow([](Preview& preview, scene::Node& row) {
      const std::vector<const data::Item*> pieces = spareEquipment(preview);
      if (pieces.empty()) {
        showsNoRow(row, {"Icon", "Text_Name", "Text_Info", "Text_Attr1", "Text_Attr2", "Button_1"});
        return;
      }
      showPiece(preview, row, *pieces.front());
      describeCandidates(preview, {&row}, pieces, 1);
      whenTapped(row.at("Button_1"), [&preview, &row, item = pieces.front()->id] {
        wear(preview, 1, item);
        preview.close(row);
      });
    }),
});

/// The slots of the recycle tab, which take five pieces at once; also the most rows of one kind of piece that the
/// lists of spare equipment hold, so that a hoard of one kind neither hides the kinds after it nor fills the memory.
constexpr int kRecyclingSlots = 5;

/// The rows still listed, each beside the spare piece that it stands for. A piece broken down hides its row, so the
/// rows that are left stand for the pieces held, in their order.
std::vector<std::pair<scene::Node*, const data::Item*>> listedPieces(Preview& preview, scene::Node& tab) {
  const std::vector<const data::Item*> pieces = spareEquipment(preview);
  std::vector<std::pair<scene::Node*, const data::Item*>> listed;
  for (scene::Node* row : rowsOf(tab.at("panel/Image_list_bg/list"))) {
    if (row->visible && listed.size() < pieces.size()) listed.emplace_back(row, pieces[listed.size()]);
  }
  return listed;
}

constexpr std::string_view kRecyclingRow = "recycling row ";

/// The quality frame of a slot of the recycle tab, one "_0" longer for each slot after the first.
std::string recyclingQualityFrame(int slot) {
  std::string path = "panel/Image_Equip" + std::to_string(slot) + "/Image_e5_bg_light";
  for (int more = 1; more < slot; ++more) path += "_0";
  return path;
}

/// Each chosen row takes one of the five slots, whose plus sign then gives way to the piece's picture, and whose frame
/// takes the piece's quality. Choosing all takes five rows at most.
/// The rows chosen are the tab's view, by their places among the rows listed: filled again, the tab chooses the same.
void fillRecyclingSlots(Preview& preview, scene::Node& tab, bool chooseAll) {
  std::vector<const data::Item*> chosen;
  Preview::View& view = preview.view(tab);
  std::erase_if(view, [](const auto& kept) { return kept.first.starts_with(kRecyclingRow); });
  int place = 0;
  for (const auto& [row, piece] : listedPieces(preview, tab)) {
    scene::Node& mark = row->at("Image_Gou");
    if (chooseAll) mark.visible = std::ssize(chosen) < kRecyclingSlots;
    if (mark.visible) {
      chosen.push_back(piece);
      view[std::string(kRecyclingRow) + std::to_string(place)] = 1;
    }
    ++place;
  }
  for (int slot = 1; slot <= kRecyclingSlots; ++slot) {
    auto& frame = tab.at<scene::ImageNode>("panel/Image_Equip" + std::to_string(slot));
    if (scene::Node* before = frame.find("piece")) before->detach();
    const data::Item* piece = slot <= std::ssize(chosen) ? chosen[static_cast<std::size_t>(slot - 1)] : nullptr;
    frame.at("Image_add").visible = !piece;
    const int quality = piece ? piece->quality : 1;
    showQuality(frame, tab.at<scene::ImageNode>(recyclingQualityFrame(slot)), quality);
    if (!piece) continue;
    scene::Node& picture = frame.add(preview.build(kItemSlot));
    picture.name = "piece";
    const scene::Size box = frame.size.value_or(scene::Size{});
    picture.position = scene::Vec2{box.width / 2, box.height / 2};
    fillSlot(preview, picture, {data::RewardType::Item, piece->id, 1});
    picture.at<scene::TextNode>("itemNum").setText("");
    letTapsThrough(picture);
  }
}

// A row chosen or let go by a tap fills or frees a slot.
void slotsFollowRows(Preview& preview, scene::Node& tab) {
  const Preview::View& view = preview.view(tab);
  int place = 0;
  bool anyChosen = false;
  for (const auto& [row, piece] : listedPieces(preview, tab)) {
    scene::Node& mark = row->at("Image_Gou");
    mark.visible = view.contains(std::string(kRecyclingRow) + std::to_string(place++));
    anyChosen |= mark.visible;
  }
  for (scene::Node* row : rowsOf(tab.at("panel/Image_list_bg/list"))) {
    scene::Node& pick = row->at("Image_1");
    // With the five slots taken, a further row is not chosen: its tap is taken back.
    whenTapped(pick, [&preview, &tab, &mark = row->at("Image_Gou"), picked = pick.onTap] {
      if (!picked) return;
      picked();
      const auto listed = listedPieces(preview, tab);
      const auto chosen = std::ranges::count_if(listed, [](const auto& each) { return each.first->at("Image_Gou").visible; });
      if (mark.visible && chosen > kRecyclingSlots) picked();
      fillRecyclingSlots(preview, tab, false);
    });
  }
  if (anyChosen) fillRecyclingSlots(preview, tab, false);
}

/// The equipment items that the player holds and does not wear, each kind once, in the order of their keys.
std::vector<const data::Item*> spareKinds(Preview& preview) {
  std::vector<const data::Item*> kinds;
  const auto& items = preview.tables().load(data::Config_Item);
  for (const auto& [id, count] : preview.sample().items) {
    const data::Item* item = items.find(id);
    if (item && item->type == data::ItemKind::Equipment && count > 0) kinds.push_back(item);
  }
  return kinds;
}

/// The spare pieces, one entry for each, kind by kind in the order of their keys: of a kind held more often than the
/// recycle tab's slots take at once, that many.
std::vector<const data::Item*> spareEquipment(Preview& preview) {
  std::vector<const data::Item*> pieces;
  for (const data::Item* kind : spareKinds(preview)) {
    const std::int64_t count = std::min<std::int64_t>(preview.sample().items.at(kind->id), kRecyclingSlots);
    pieces.insert(pieces.end(), static_cast<std::size_t>(count), kind);
  }
  return pieces;
}

// A row shows its piece's name and its picture in the row's slot. A row that showed a piece by itself before the
// list took it has its picture already.
void showPiece(Preview& preview, scene::Node& row, const data::Item& piece) {
  row.at<scene::TextNode>("Text_Name").setText(piece.name);
  scene::Node& holder = row.at("Icon/slot/icon");
  scene::Node& picture = holder.children().empty() ? holder.add(preview.build(kItemSlot)) : *holder.children().front();
  fillSlot(preview, picture, {data::RewardType::Item, piece.id, 1});
  picture.at<scene::TextNode>("itemNum").setText("");
}

// The rows placed in an area, one for each piece, with its name and its slot.
void showPieces(Preview& preview, scene::Node& area, const std::vector<const data::Item*>& pieces) {
  const std::vector<scene::Node*> listed = rowsOf(area);
  for (std::size_t at = 0; at < listed.size() && at < pieces.size(); ++at) showPiece(preview, *listed[at], *pieces[at]);
}

// A row describes its piece as the replacement list does, for the part chosen on the page.
void describeRecycledPieces(Preview& preview, scene::Node& tab) {
  for (const auto& [row, piece] : listedPieces(preview, tab)) describePiece(preview, *row, *piece, partOfTab(tab));
}

// A row for each spare piece of equipment that the player holds, in a list over the list area that scrolls once they
// pass its foot.
void listSpareEquipment(Preview& preview, scene::Node& tab) {
  scene::Node& area = scrollingList(preview, tab.at("panel/Image_list_bg"), "list");
  const std::vector<const data::Item*> pieces = spareEquipment(preview);
  if (pieces.empty()) return;
  placeRows(preview, area, rows("", "ui/home/PlayerSysEquipDecomposeNode", static_cast<int>(pieces.size())).cell(408, 110));
  showPieces(preview, area, pieces);
  describeRecycledPieces(preview, tab);
}

// Broken down, the chosen items leave what the player holds, the list and the slots. What they yield is the server's.
void breakDownChosen(Preview& preview, scene::Node& tab) {
  for (const auto& [row, piece] : listedPieces(preview, tab)) {
    if (!row->at("Image_Gou").visible) continue;
    row->visible = false;
    auto held = preview.sample().items.find(piece->id);
    if (held != preview.sample().items.end() && --held->second <= 0) preview.sample().items.erase(held);
  }
  fillRecyclingSlots(preview, tab, false);
}

const Wiring recycling = wiring("ui/home/PlayerSysEquipDecompose1").of({
    runs(listSpareEquipment),
    runs(slotsFollowRows),
    opens("panel/Button_Shop", "SHOPEQUIP"),
    onTap("panel/Button_1", runs([](Preview& preview, scene::Node& tab) { fillRecyclingSlots(preview, tab, true); })),
    onTap("panel/Button_2", runs(breakDownChosen)),
});

// A row by itself shows the first spare piece held, or with none held the first piece of equipment that the items
// list, as the list would describe it for the first part.
void showFirstPiece(Preview& preview, scene::Node& row) {
  std::vector<const data::Item*> pieces = spareEquipment(preview);
  if (pieces.empty()) {
    for (const data::Item& item : preview.tables().load(data::Config_Item)) {
      if (item.type != data::ItemKind::Equipment) continue;
      pieces.push_back(&item);
      break;
    }
  }
  if (pieces.empty()) return;
  showPiece(preview, row, *pieces.front());
  describePiece(preview, row, *pieces.front(), partOfTab(row));
}

const Wiring recyclingRow = wiring("ui/home/PlayerSysEquipDecomposeNode").of({
    holds("Icon", "ui/home/PlayerSysEquipNode").named("slot"),
    runs(showFirstPiece),
    hides("Icon/slot/Image_Jia"),
    hides("Icon/slot/Text_Lv"),
    each(1, 5, hides("Icon/slot/Image_Star#")),
    hides("Image_Gou"),
    madeTouchable("Image_1", "a tap on a row chooses its piece for breaking down, or lets it go"),
    toggles("Image_1", "Image_Gou"),
});

// Every part stands where the tabs show it.
struct ResonanceTrack {
  data::ResonanceKind kind;
  std::array<int, 8> Sample::Equipment::*partLevels;
};

constexpr ResonanceTrack kResonanceTracks[] = {
    {data::ResonanceKind::Strengthening, &Sample::Equipment::strengthening},
    {data::ResonanceKind::RankUp, &Sample::Equipment::refining},
    {data::ResonanceKind::Quality, &Sample::Equipment::rank},
};

/// The bonus line and the five spare lines under it of a level's box, "Cur" or "Next".
constexpr std::size_t kResonanceBonusLines = 6;

std::string bonusLinePath(std::string_view box, std::size_t line) {
  return fmt::format("Text_{}{}", box, line == 0 ? 1 : line + 1);
}

/// A level's bonuses: one bonus alone reads "+150", as its track names the attribute; several are each named ("방어
/// +150"), one a line from the bonus line into the spare lines, the rest joined on the last. A box with no level, or a
/// level without bonuses, reads "+0".
void showResonanceBonuses(scene::Node& popup, std::string_view box, const data::EquipResonance* level) {
  const std::vector<std::vector<data::AttribBonus>> lines =
      level ? data::resonanceBonusLines(*level, kResonanceBonusLines) : std::vector<std::vector<data::AttribBonus>>{};
  const bool named = level && level->attr.size() > 1;
  for (std::size_t line = 0; line < kResonanceBonusLines; ++line) {
    auto& text = popup.at<scene::TextNode>("panel/" + bonusLinePath(box, line));
    if (line > 0) text.visible = line < lines.size();
    if (line >= lines.size()) {
      if (line == 0) text.setText("+0");
      continue;
    }
    std::string words;
    for (const data::AttribBonus& bonus : lines[line]) {
      if (!words.empty()) words += ", ";
      if (named) words += fmt::format("{} ", attributeWord(bonus.name).empty() ? bonus.name : attributeWord(bonus.name));
      words += data::withSign(data::saturatedRound<std::int64_t>(bonus.amount));
    }
    text.setText(words);
  }
}

/// A resonance skill, as its formula describes it at the level its row names.
void describeResonanceSkill(Preview& preview, scene::TextNode& text, const data::SkillLevelRef& skill) {
  if (!skill->empty()) describeSkill(preview, text, nullptr, skill->front().skillId, skill->front().lv);
}

// A track's resonance: the level that every part has reached, its bonus and skill, the next one, and what it asks of
// them. Below the first level there is no skill yet; at the top there is no next level, and its box stays empty. Each
// slot's caption gives its own part's level.
void showResonance(Preview& preview, scene::Node& popup, const ResonanceTrack& track) {
  const std::array<int, 8>& levels = preview.sample().equipment.*track.partLevels;
  const auto standing = data::equipResonance(preview.tables().load(data::Config_EquipLegion),
                                             data::resonanceRowsOf(preview.tables().load(data::Config_GameData), track.kind), levels);
  const auto text = [&popup](std::string_view path) -> scene::TextNode& {
    return popup.at<scene::TextNode>("panel/" + std::string(path));
  };
  text("Text_CurLv").setText(std::to_string(standing.reached ? standing.reached->level : 0));
  showResonanceBonuses(popup, "Cur", standing.reached);
  text("Text_Cur7").visible = standing.reached;
  if (standing.reached) describeResonanceSkill(preview, text("Text_Cur7"), standing.reached->skill);
  for (const char* path : {"Text_NextLv", "Text_Next1", "Text_Next7", "Text_Condition"}) text(path).visible = standing.next;
  showResonanceBonuses(popup, "Next", standing.next);
  if (standing.next) {
    text("Text_NextLv").setText(std::to_string(standing.next->level));
    describeResonanceSkill(preview, text("Text_Next7"), standing.next->skill);
    text("Text_Condition").setText(data::resonanceCondition(track.kind, standing.next->needLv));
  }
  for (int part = 1; part <= std::ssize(kPartNames); ++part) {
    text("Text_s" + std::to_string(part))
        .setText(std::string(data::resonanceTrackWord(track.kind)) + " " + std::to_string(levelOf(levels, part)));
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

void describeBonus(Preview& preview, SkillTrial& trial, scene::TextNode& line, const data::SkillAtLevel& bonus);

/// The four bonus lines of a gem resonance level, in the order of its `rankUp1`, at a level of their formulas.
void showGemBonuses(Preview& preview, scene::Node& lines, const data::GemResonance& level, std::optional<int> at = {}) {
  SkillTrial trial(preview.tables(), skillUnitsOf(preview, nullptr));
  for (std::size_t line = 0; line < std::min<std::size_t>(4, level.rankUp1->size()); ++line) {
    data::SkillAtLevel bonus = (*level.rankUp1)[line];
    if (at) bonus.lv = *at;
    describeBonus(preview, trial, lines.at<scene::TextNode>("Text_gem_att" + std::to_string(line + 1)), bonus);
  }
}

// The gem resonance that the sockets have reached and the next, each with its four bonuses; below the first level the
// upper lines name the first level's bonuses at nothing, and at the top the lower box stays empty. The captions count
// each part's gems.
void showGemResonance(Preview& preview, scene::Node& popup) {
  const auto text = [&popup](std::string_view path) -> scene::TextNode& {
    return popup.at<scene::TextNode>("panel/" + std::string(path));
  };
  const auto& table = preview.tables().load(data::Config_StoneResonate);
  const int level = gemResonanceLevel(preview);
  // A gem level's four bonuses have lines of their own: the spare lines of the other kinds go.
  for (const std::string_view box : {"Cur", "Next"}) {
    for (std::size_t line = 1; line < kResonanceBonusLines; ++line) text(bonusLinePath(box, line)).visible = false;
  }
  text("Text_CurLv").setText(std::to_string(level));
  if (const data::GemResonance* reached = table.find(level)) {
    showGemBonuses(preview, popup.at("panel/Node_1"), *reached);
  } else if (const data::GemResonance* first = table.find(kFirstGemResonance)) {
    showGemBonuses(preview, popup.at("panel/Node_1"), *first, 0);
  }
  const data::GemResonance* next = table.after(level);
  for (const char* path : {"Text_NextLv", "Text_Condition", "Node_2"}) popup.at("panel/" + std::string(path)).visible = next;
  if (next) {
    text("Text_NextLv").setText(std::to_string(data::saturatedSum(level, 1)));
    text("Text_Condition").setText("보석 Lv." + std::to_string(data::saturatedSum(level, 1)));
    showGemBonuses(preview, popup.at("panel/Node_2"), *next);
  }
  for (int part = 1; part <= std::ssize(kPartNames); ++part) {
    const auto& sockets = preview.sample().equipment.gems[static_cast<std::size_t>(part - 1)];
    text("Text_s" + std::to_string(part)).setText("보석 " + std::to_string(std::ranges::count_if(sockets, [](int gem) { return gem > 0; })));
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
      for (int part = 1; part <= std::ssize(kPartNames); ++part) showWorn(preview, popup.at("panel/node" + std::to_string(part)), part);
    }),
    tabs({
        each(1, 3, tab("panel/Button_#", each({"Cur1", "Cur7", "Next1", "Next7"}, shows("panel/Text_#")))),
        tab("panel/Button_4", shows("panel/Node_1"), shows("panel/Node_2")),
    }),
    runs(resonanceFollowsTheKind),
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

std::optional<data::GemSynthesis> gemLevelUp(Preview& preview, int part, int level);

/// Whether the player holds a gem of the kind that a part takes.
bool holdsGemFor(Preview& preview, int part) {
  const std::optional<int> kind = gemKindOfPart(preview, part);
  bool fits = false;
  for (int gem = 1; kind && gem <= 10; ++gem) fits = fits || held(preview, data::gemOf(*kind, gem)) > 0;
  return fits;
}

/// Whether a socket of a part stands empty while a gem held can be set in it: what a socket's red dot marks, and,
/// with a merge to make, the gem tab's.
bool socketWaits(Preview& preview, int part) {
  if (part < 1 || part > std::ssize(preview.sample().equipment.gems) || !gemKindOfPart(preview, part)) return false;
  const auto& sockets = preview.sample().equipment.gems[static_cast<std::size_t>(part - 1)];
  return std::ranges::any_of(sockets, [](int level) { return level <= 0; }) && holdsGemFor(preview, part);
}

// A socket of the chosen part shows the gem that the sample holds in it, its name and its bonus, or the plus sign of
// an empty socket, with "장착 가능" while the player holds a gem of the part's kind. The red dot marks an empty socket
// in which a gem held can be set; the up marker a gem that can rise a level now, its gems and silver held.
void showSocket(Preview& preview, scene::Node& socket, int part, int level) {
  const std::optional<int> kind = gemKindOfPart(preview, part);
  const bool filled = level > 0 && kind;
  socket.at("image_add1").visible = !filled;
  socket.at("icon").visible = filled;
  for (const char* text : {"text_name1", "text_name2", "text_att2"}) socket.at(text).visible = filled;
  socket.at("text_att1").visible = false;
  const bool fits = holdsGemFor(preview, part);
  socket.at("Text_kezhuangbei").visible = !filled && fits;
  socket.at("Image_416").visible = !filled && fits;
  auto& up = socket.at<scene::ImageNode>("Image_up");
  up.texture = scene::Texture{"common2_xiaojiantou_up.png"};
  up.visible = filled && gemLevelUp(preview, part, level).has_value();
  if (!filled) return;
  const int id = data::gemOf(*kind, level);
  // The gem's own name is its item's, as the bag names it; under it, its level and the kind that the part takes.
  const data::EquipmentPart* row = preview.tables().load(data::Config_EquipSkills).find(part);
  const std::string kindName = row ? row->StoneNames : "";
  const data::Item* item = preview.tables().load(data::Config_Item).find(id);
  socket.at<scene::TextNode>("text_name1").setText(item ? item->name : kindName);
  auto& picture = socket.at<scene::ImageNode>("icon");
  picture.texture.name = data::numberedFrame(preview.tables().load(data::Config_UIPath).common.item, id);
  picture.size = scene::Size{80, 80};
  socket.at("Image_306").visible = false;
  socket.at<scene::TextNode>("text_name2").setText(data::gemLevelAndKind(level, kindName));
  // A long name takes a smaller hand, so that both lines stay on the card.
  constexpr double kInset = 6;
  const double room = socket.at("Image_di").size.value_or(scene::Size{140, 190}).width - 2 * kInset;
  // Each line starts again from its card's own size, as a refill may bring a shorter name.
  for (const auto& [line, size] : {std::pair{"text_name1", 20}, std::pair{"text_name2", 18}}) {
    auto& text = socket.at<scene::TextNode>(line);
    text.fontSize = size;
    fitToWidth(preview.canvas(), text, room);
  }
  const data::Gem* gem = preview.tables().load(data::Config_Stone).find(id);
  if (!gem || gem->rankUp1->empty()) return;
  SkillTrial trial(preview.tables(), skillUnitsOf(preview, nullptr));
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
  if (!step || held(preview, step->consumed.itemId) < data::saturatedDifference(step->consumed.count, 1) || preview.sample().player.silver < step->silver) {
    return std::nullopt;
  }
  return step;
}

// The gem tab shows the chosen part's three sockets. A socket that holds a gem is chosen by a tap, which brings up
// "레벨업" and "제거"; "제거" takes the gem out, into what the player holds. An empty socket opens the choice of a gem.
void showGems(Preview& preview, scene::Node& tab, int part) {
  auto& sockets = preview.sample().equipment.gems[static_cast<std::size_t>(part - 1)];
  const auto shopShown = [&preview, &tab, part](bool shop) {
    tab.at("Node_Shop").visible = shop;
    tab.at("Node_LvUp").visible = !shop;
    // The dot, on the shop's button, calls while three equal gems held can be merged, or while an empty socket of the
    // part can take a gem held, as that socket's own dot does.
    tab.at("tishi").visible = shop && (!mergeAll(preview, false).empty() || socketWaits(preview, part));
  };
  shopShown(true);
  // The dot is drawn over the shop's button that it stands on, not under it.
  if (scene::Node& dot = tab.at("tishi"); dot.parent() && dot.parent()->children().back().get() != &dot) {
    scene::Node& holder = *dot.parent();
    holder.add(dot.detach());
  }
  // The socket chosen is the tab's view: filled again, the tab shows it chosen, with its buttons.
  const auto choose = [&preview, &tab, &sockets, shopShown, part](int at) {
    preview.view(tab)["gem socket"] = at;
    for (int other = 1; other <= kSockets; ++other) tab.at("Node_" + std::to_string(other) + "/Image_select").visible = other == at;
    if (sockets[static_cast<std::size_t>(at - 1)] == 0) return false;
    shopShown(false);
    // The level-up is grey while the gems or the silver that it takes are lacking, or the gem is at its last level.
    tab.at<scene::ButtonNode>("Node_LvUp/Button_1").enabled =
        gemLevelUp(preview, part, sockets[static_cast<std::size_t>(at - 1)]).has_value();
    return true;
  };
  for (int at = 1; at <= kSockets; ++at) {
    scene::Node& socket = tab.at("Node_" + std::to_string(at));
    socket.at("Image_select").visible = false;
    showSocket(preview, socket, part, sockets[static_cast<std::size_t>(at - 1)]);
    whenTapped(socket.at("Image_di"), [&preview, &tab, &sockets, shopShown, choose, part, at] {
      if (!choose(at)) {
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
      }
    });
  }
  if (const auto kept = preview.view(tab).find("gem socket"); kept != preview.view(tab).end() && kept->second >= 1 &&
                                                              kept->second <= kSockets) {
    choose(kept->second);
  }
  whenTapped(tab.at("Node_LvUp/Button_1_Copy"), [&preview, &tab, &sockets, part] {
    // The gem taken out leaves no socket chosen.
    preview.view(tab).erase("gem socket");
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
        data::takeFrom(preview.sample().items[step->consumed.itemId], data::saturatedDifference(step->consumed.count, 1));
        data::takeFrom(preview.sample().player.silver, step->silver);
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

// A socket on its own stands for the first socket of the first part; the gem tab fills each of its sockets again.
const Wiring socket = wiring("ui/home/PlayerSysEquipGemstoneNode").of({
    runs([](Preview& preview, scene::Node& socket) {
      showSocket(preview, socket, 1, preview.sample().equipment.gems[0][0]);
    }),
    madeTouchable("Image_di", "a tap on a socket chooses its gem, or opens the choice of one for an empty socket"),
});

/// A line that would run into the next column, or out of its well, is fitted to its room.
void fitToColumn(Preview& preview, scene::TextNode& line, double room) { fitWidth(preview, line, room); }

// The eight lines total the gems of each kind in the sockets, in the order of the kinds; below, the resonance that
// they reach and its four bonuses.
void showGemAttributes(Preview& preview, scene::Node& popup) {
  const data::SocketLevels sockets = socketsOf(preview.sample());
  const auto totals = data::gemTotals(preview.tables().load(data::Config_Stone),
                                      preview.tables().load(data::Config_EquipSkills), sockets);
  SkillTrial trial(preview.tables(), skillUnitsOf(preview, nullptr));
  for (std::size_t kind = 0; kind < totals.size(); ++kind) {
    if (!totals[kind]) continue;
    auto& line = popup.at<scene::TextNode>("panel/Text_att" + std::to_string(kind + 1));
    describeBonus(preview, trial, line, *totals[kind]);
    fitToColumn(preview, line, 150);
  }
  const data::GemResonance* reached = data::gemResonance(preview.tables().load(data::Config_StoneResonate), sockets);
  popup.at<scene::TextNode>("panel/Text_gongminglv").setText(std::to_string(reached ? reached->stonelevel : 0));
  // Below the first level the lines name the bonuses of the first, at nothing.
  const data::GemResonance* shown = reached ? reached : preview.tables().load(data::Config_StoneResonate).find(kFirstGemResonance);
  if (!shown) return;
  for (std::size_t line = 0; line < std::min<std::size_t>(4, shown->rankUp1->size()); ++line) {
    data::SkillAtLevel bonus = (*shown->rankUp1)[line];
    if (!reached) bonus.lv = 0;
    auto& shownLine = popup.at<scene::TextNode>("panel/Text_gongming" + std::to_string(line + 1));
    describeBonus(preview, trial, shownLine, bonus);
    fitToColumn(preview, shownLine, 200);
  }
}

const Wiring gemAttributes = wiring("ui/home/PlayerSysGemsAttr").of({
    each({"Image_652_0", "Image_652_0_0"}, unanswered("#", "the heading's ornaments take touches, and the game gives them nothing to do")),
    runs(showGemAttributes),
});

constexpr int kGemLevels = 10;

/// What the choice of a gem stands at: the level chosen, the order of the list and the counts that it lists.
struct GemChoice {
  int chosen = 0;
  bool falling = false;
  std::vector<std::int64_t> listed;
};

// The list holds a cell for each level of the part's gems that the player holds, the lowest first, with the count
// held; "레벨 순" turns the order over, and greys while fewer than two levels are listed. A tap chooses a cell.
// "보석 각인" sets the chosen gem into the socket and closes the popup; it stands grey until a gem is chosen, and with
// none of it held any more it does nothing. Holding none of them, the popup
// shows its note and the way to the shop. While a socket waits for it, the list follows what is held, as a merge
// over it changes.
void fillGemChoice(Preview& preview, scene::Node& popup, int part, std::function<void(int level)> engrave) {
  const std::optional<int> kind = gemKindOfPart(preview, part);
  auto choice = std::make_shared<GemChoice>();
  const auto heldCounts = [&preview, kind] {
    std::vector<std::int64_t> counts;
    for (int level = 1; kind && level <= kGemLevels; ++level) counts.push_back(held(preview, data::gemOf(*kind, level)));
    return counts;
  };
  const auto list = [&preview, &popup, kind, choice, heldCounts] {
    std::vector<scene::Node*> cells;
    for (const auto& block : popup.at("panel/ScrollView").children()) {
      for (const auto& cell : block->children()) cells.push_back(cell.get());
    }
    choice->listed = heldCounts();
    choice->chosen = 0;
    std::size_t used = 0;
    for (int at = 0; at < std::ssize(choice->listed) && used < cells.size(); ++at) {
      const int level = choice->falling ? kGemLevels - at : at + 1;
      const std::int64_t count = choice->listed[static_cast<std::size_t>(level - 1)];
      if (count <= 0) continue;
      scene::Node& cell = *cells[used++];
      cell.visible = true;
      fillSlot(preview, cell, {data::RewardType::Item, data::gemOf(*kind, level), count});
      cell.at("selected").visible = false;
      whenTapped(cell.at("bg"), [&popup, &cell, cells, choice, level] {
        for (scene::Node* other : cells) other->at("selected").visible = other == &cell;
        choice->chosen = level;
        popup.at<scene::ButtonNode>("panel/Button_2").enabled = true;
      });
    }
    for (std::size_t rest = used; rest < cells.size(); ++rest) cells[rest]->visible = false;
    popup.at("panel/Node_1").visible = used == 0;
    // With fewer than two levels listed there is nothing to order, and with no gem chosen nothing to engrave.
    popup.at<scene::ButtonNode>("panel/Button_1").enabled = used > 1;
    popup.at<scene::ButtonNode>("panel/Button_2").enabled = false;
  };
  list();
  const bool forASocket = static_cast<bool>(engrave);
  whenTapped(popup.at("panel/Button_1"), [choice, list] {
    choice->falling = !choice->falling;
    list();
  });
  whenTapped(popup.at("panel/Button_2"), [&preview, &popup, choice, kind, engrave = std::move(engrave)] {
    if (choice->chosen == 0 || !kind || held(preview, data::gemOf(*kind, choice->chosen)) <= 0) return;
    if (engrave) engrave(choice->chosen);
    preview.close(popup);
  });
  if (!forASocket) return;
  preview.watch(popup, [choice, list, heldCounts](double) {
    if (heldCounts() == choice->listed) return false;
    list();
    return true;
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

scene::Node& showGem(Preview& preview, scene::Node& anchor, int gem) {
  scene::Node& slot = anchor.add(preview.build(kItemSlot));
  fillSlot(preview, slot, {data::RewardType::Item, gem, 1});
  return slot;
}

/// The gem that three of a gem make, and its price; none for a gem at its last level.
std::optional<data::GemSynthesis> mergeOf(Preview& preview, int gem) {
  const auto& gems = preview.tables().load(data::Config_Stone);
  const data::Gem* row = gems.find(gem);
  return row && gems.find(row->composeId) ? data::gemSynthesis(gems, *row) : std::nullopt;
}

/// Three gems make one of the next level, for its silver.
void spendOnMerges(Preview& preview, int gem, const data::GemSynthesis& made, std::int64_t merges) {
  data::takeFrom(preview.sample().items[gem], data::saturatedProduct(merges, kGemsToMerge));
  data::addTo(preview.sample().items[made.resultId], merges);
  data::takeFrom(preview.sample().player.silver, data::saturatedProduct(merges, made.silver));
}

/// A gem picked into an input: the list's cell that it was picked from, and its gem.
struct PickedGem {
  std::size_t cell;
  int gem;
};
using PickedGems = std::vector<PickedGem>;

// "합성" stands grey until three equal gems that the silver can merge are picked, and "일괄 합성" while nothing held
// can be merged.
void greyMerges(Preview& preview, scene::Node& popup, const PickedGems& picks) {
  bool mergesPicks = false;
  if (picks.size() == kGemsToMerge) {
    const auto made = mergeOf(preview, picks.front().gem);
    mergesPicks = made && preview.sample().player.silver >= made->silver;
  }
  popup.at<scene::ButtonNode>("panel/Button_16").enabled = mergesPicks;
  popup.at<scene::ButtonNode>("panel/Button_17").enabled = !mergeAll(preview, false).empty();
}

// With the inputs empty there is no merge to price: the cost line stays out until three equal gems make one.
void clearInputs(scene::Node& popup) {
  for (int anchor = 1; anchor <= kGemsToMerge + 1; ++anchor) {
    scene::Node& holder = popup.at("panel/Node_" + std::to_string(anchor));
    while (!holder.children().empty()) holder.children().back()->detach();
  }
  for (const char* cost : {"panel/image_consume", "panel/Text_consume"}) popup.at(cost).visible = false;
}

// The inputs show the gems picked, in the order picked, and the cells that they came from their marks; the third
// brings up the gem that they make and its price, unless they are at their last level. A tap on a gem in an input
// takes it out again, and those after it move up.
void showPicks(Preview& preview, scene::Node& popup, const std::shared_ptr<PickedGems>& picks) {
  clearInputs(popup);
  const std::vector<scene::Node*> cells = rowsOf(popup.at("panel/ScrollView"));
  for (std::size_t at = 0; at < cells.size(); ++at) {
    cells[at]->at("selected").visible = std::ranges::find(*picks, at, &PickedGem::cell) != picks->end();
  }
  for (std::size_t input = 0; input < picks->size(); ++input) {
    scene::Node& slot = showGem(preview, popup.at("panel/Node_" + std::to_string(input + 1)), (*picks)[input].gem);
    whenTapped(slot.at("bg"), [&preview, &popup, picks, input] {
      if (input >= picks->size()) return;
      picks->erase(picks->begin() + static_cast<std::ptrdiff_t>(input));
      showPicks(preview, popup, picks);
    });
  }
  if (picks->size() == kGemsToMerge) {
    if (const auto made = mergeOf(preview, picks->front().gem)) {
      showGem(preview, popup.at("panel/Node_4"), made->resultId);
      popup.at<scene::TextNode>("panel/Text_consume").setText(std::to_string(made->silver));
      for (const char* cost : {"panel/image_consume", "panel/Text_consume"}) popup.at(cost).visible = true;
    }
  }
  greyMerges(preview, popup, *picks);
}

// The list holds a cell for each gem that the player holds, of every kind and level, the lowest id first; of a gem held
// more than three times, three, as many as a merge takes, the last of them a stack of the rest, so that the counts of
// a gem's cells add up to what is held. A tap puts a gem into the first free input, only beside gems of its own id,
// and a second tap takes it out again. "합성" merges the three while the silver allows; "일괄 합성" merges every
// three of each gem held, from the lowest level up, as far as the silver goes. Then the list shows what is held.
void listGems(Preview& preview, scene::Node& popup, const std::shared_ptr<PickedGems>& picks) {
  picks->clear();
  scene::Node& scroll = popup.at("panel/ScrollView");
  removePlaced(scroll);
  std::vector<int> listed;
  std::vector<std::int64_t> counts;  // what each cell stands for
  for (int kind = 1; kind <= kGemKinds; ++kind) {
    for (int level = 1; level <= kGemLevels; ++level) {
      const int gem = data::gemOf(kind, level);
      const std::int64_t count = held(preview, gem);
      const std::int64_t cells = std::clamp<std::int64_t>(count, 0, kGemsToMerge);
      for (std::int64_t cell = 0; cell < cells; ++cell) {
        listed.push_back(gem);
        counts.push_back(cell + 1 < cells ? 1 : count - (cells - 1));
      }
    }
  }
  if (!listed.empty()) {
    placeRows(preview, scroll, rows("", kItemSlot, static_cast<int>(listed.size())).columns(5).cell(110, 100));
  }
  const std::vector<scene::Node*> cells = rowsOf(scroll);
  for (std::size_t at = 0; at < cells.size() && at < listed.size(); ++at) {
    scene::Node& cell = *cells[at];
    const int gem = listed[at];
    fillSlot(preview, cell, {data::RewardType::Item, gem, counts[at]});
    whenTapped(cell.at("bg"), [&preview, &popup, picks, at, gem] {
      if (const auto picked = std::ranges::find(*picks, at, &PickedGem::cell); picked != picks->end()) {
        picks->erase(picked);
      } else if (picks->size() < kGemsToMerge && (picks->empty() || picks->front().gem == gem)) {
        picks->push_back({at, gem});
      } else {
        return;
      }
      showPicks(preview, popup, picks);
    });
  }
  showPicks(preview, popup, picks);
}

/// The merges of every three of each gem held, from the lowest level up, as far as the silver goes: each gem made,
/// with how many; none where nothing can be merged. With `spend`, the merges are made.
std::vector<data::Reward> mergeAll(Preview& preview, bool spend) {
  std::vector<data::Reward> gained;
  std::int64_t silver = preview.sample().player.silver;
  for (int kind = 1; kind <= kGemKinds; ++kind) {
    for (int level = 1; level <= kGemLevels; ++level) {
      const int gem = data::gemOf(kind, level);
      const auto made = mergeOf(preview, gem);
      if (!made) continue;
      std::int64_t merges = held(preview, gem) / kGemsToMerge;
      if (made->silver > 0) merges = std::min(merges, silver / made->silver);
      if (merges <= 0) continue;
      if (!spend) return {{data::RewardType::Item, made->resultId, merges}};
      spendOnMerges(preview, gem, *made, merges);
      silver = preview.sample().player.silver;
      gained.push_back({data::RewardType::Item, made->resultId, merges});
    }
  }
  return gained;
}

void gemsArePicked(Preview& preview, scene::Node& popup) {
  auto picks = std::make_shared<PickedGems>();
  const auto relist = [&preview, &popup, picks] { listGems(preview, popup, picks); };
  relist();
  whenTapped(popup.at("panel/Button_16"), [&preview, picks, relist] {
    if (picks->size() < kGemsToMerge) return;
    const auto made = mergeOf(preview, picks->front().gem);
    if (!made || preview.sample().player.silver < made->silver) return;
    spendOnMerges(preview, picks->front().gem, *made, 1);
    relist();
  });
  whenTapped(popup.at("panel/Button_17"), [&preview, relist] {
    const std::vector<data::Reward> gained = mergeAll(preview, true);
    if (gained.empty()) return;
    relist();
    for (const data::Reward& gain : gained) showGain(preview, gain);
  });
}

const Wiring gemSynthesis = wiring("ui/home/PlayerSysGemSynthesis").of({
    each(1, 4, shows("panel/Image_add#")),
    // The coin is painted first, so that the picking hides it while nothing is picked.
    paintsResource("panel/image_consume", &data::ImagePaths::Common::coin, {27, 29}),
    runs(gemsArePicked),
});

}  // namespace

bool equipmentCalls(Preview& preview) {
  if (!featureLevelReached(preview, "equip")) return false;
  for (int part = 1; part <= 8; ++part) {
    if (recommendedPiece(preview, part) != nullptr) return true;
  }
  return !mergeAll(preview, false).empty();
}

}  // namespace keel::app
