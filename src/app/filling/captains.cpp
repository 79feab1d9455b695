/*
 * Works out a captain's bonuses, attributes and power from the tables and the player's sample, and
 * draws captains onto the head, card and cell layouts of many screens. A held record, or the
 * table's row for a captain not held, becomes a HeldAs; the bonus functions read that,
 * attributesOf gathers their results, and powerOf and fleetPower build on it. The fill functions
 * take the same HeldAs and write to nodes found by name. Most of those nodes are optional, so that
 * one function can serve several layouts, while a node fetched with at() has to be there.
 */
#include "app/filling/captains.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "app/connect.h"
#include "app/filling/skills.h"
#include "app/placing.h"
#include "app/skill_trial.h"
#include "data/captain/bonds.h"
#include "data/captain/card_art.h"
#include "data/captain/combat_power.h"
#include "data/captain/exclusive_items.h"
#include "data/captain/fleet_bonuses.h"
#include "data/captain/hero_growth.h"
#include "data/captain/hero_skills.h"
#include "data/captain/heroes.h"
#include "data/captain/training.h"
#include "data/config/image_paths.h"
#include "data/config/ship_looks.h"
#include "data/saturated.h"
#include "data/text/placeholders.h"

namespace keel::app {
namespace {

/// A head's marks: a row of its stars and a row of its ranks, as many as the tables may hold.
constexpr int kMarks = data::kCaptainStars;
// showMarks runs one loop for stars and ranks alike, so both limits must be equal. Were one table
// limit to grow alone, its last marks would never be switched on or off.
static_assert(data::kCaptainRanks == kMarks && data::kMarksOfAHead == kMarks);
/// The head window of both head forms; a picture is stretched to it and clipped by it.
constexpr scene::Size kHeadWindow{80, 80};

// Marks are numbered from 1: with the name "star" and a count of 3, star1 to star3 show and the
// later ones hide. Zero hides them all, and a count above kMarks shows them all. Both states are
// written, so a head that is filled again keeps no mark of its former captain.
void showMarks(scene::Node& head, std::string_view name, int count) {
  for (int mark = 1; mark <= kMarks; ++mark) {
    if (scene::Node* node = head.find(fmt::format("{}{}", name, mark))) node->visible = mark <= count;
  }
}

void setText(scene::Node& head, std::string_view name, const std::string& words) {
  if (scene::Node* node = head.find(name)) {
    if (auto* text = node->as<scene::TextNode>()) text->setText(words);
  }
}

// A node that is absent or is no image is passed over without an error, so callers can name the
// pictures of several head forms. A misspelt name is passed over just as quietly.
void setPicture(scene::Node& head, std::string_view name, std::string picture) {
  if (scene::Node* node = head.find(name)) {
    if (auto* image = node->as<scene::ImageNode>()) image->texture = scene::Texture{std::move(picture)};
  }
}

/// The marks of where a captain stands in the player's teams, which share one place at the top of a head: the mark of
/// the sent for a captain placed in the team in view; for one placed only in another, that team's mark (on the card
/// form, the team's number before the word for team, of the first such team); neither for a captain in no team.
void showTeamMarks(const Sample::Squads& squads, scene::Node& head, int captain) {
  // Teams count from 1 in inView and in the picture names, but from 0 in the list. With team 2 in
  // view, a captain in teams 1 and 3 gets the mark of team 1, artText2_upper1.png; were he in team
  // 2 as well, only the mark of the sent would show.
  std::optional<int> other;
  bool sent = false;
  for (std::size_t team = 0; team < squads.teams.size(); ++team) {
    if (std::ranges::find(squads.teams[team], captain) == squads.teams[team].end()) continue;
    const int number = static_cast<int>(team) + 1;
    if (number == squads.inView) sent = true;
    if (number != squads.inView && !other) other = number;
  }
  const bool teamMark = !sent && other.has_value();
  if (scene::Node* mark = head.find("yishangzhen")) mark->visible = sent;
  if (scene::Node* mark = head.find("Image_team")) mark->visible = teamMark;
  if (scene::Node* mark = head.find("img_team2")) mark->visible = teamMark;
  if (scene::Node* mark = head.find("img_team1")) {
    mark->visible = teamMark;
    if (teamMark) setPicture(head, "img_team1", fmt::format("artText2_upper{}.png", *other));
  }
}

/// The quality of a rank, from its row; none where the tables lack the rank.
std::optional<int> qualityOf(Preview& preview, int rank) {
  const data::HeroRank* row = preview.tables().load(data::Config_HeroQuality).find(rank);
  if (row == nullptr) return std::nullopt;
  return row->quality;
}

// The picture is looked for under the "Layout" window, which clips it. If the window or the
// picture is missing, or the picture is no image node, the head keeps what it shows.
void showHeadPicture(Preview& preview, scene::Node& head, const data::Hero& captain) {
  scene::Node* window = head.find("Layout");
  scene::Node* picture = window ? window->find("Image_Head") : nullptr;
  auto* image = picture ? picture->as<scene::ImageNode>() : nullptr;
  if (image == nullptr) return;
  showPicture(*image, data::numberedFrame(preview.tables().load(data::Config_UIPath).headIcon.path, captain.id),
              kHeadWindow);
}

}  // namespace

void showCaptainsHead(Preview& preview, scene::ImageNode& image, const data::Hero& captain, scene::Size size) {
  showPicture(image, headPictureOf(preview, captain), size);
}

std::string headPictureOf(Preview& preview, const data::Hero& captain) {
  return data::numberedFrame(preview.tables().load(data::Config_UIPath).headIcon.path, captain.id);
}

HeldAs heldAs(const Sample::Captain& held) {
  // These values go in by position, so their order must follow the fields of HeldAs. The rank goes
  // in twice, the second time as the rank whose training counts, and true marks the captain as one
  // of the fleet, which lets the fleet's own bonus reach him.
  return {held.level,
          held.star,
          held.rank,
          held.stage,
          held.rank,
          held.trained,
          held.talentsActivated,
          true,
          held.exclusiveItemStage};
}

// The result points into the sample, so it must not be kept past a change to the list of other
// captains. Null means that the player does not hold the captain, and callers use it as that test.
const Sample::Captain* heldRecord(const Sample& sample, int id) {
  if (sample.captain.id == id) return &sample.captain;
  for (const Sample::HeldCaptain& other : sample.otherCaptains) {
    if (other.id == id) return &other;
  }
  return nullptr;
}

// A captain who is not held stands at level 1 with the star and rank of his table row; the fields
// left out keep the defaults of HeldAs.
HeldAs standingOf(const Sample& sample, const data::Hero& captain) {
  if (const Sample::Captain* held = heldRecord(sample, captain.id)) return heldAs(*held);
  return {1, captain.star, captain.rank};
}

std::vector<data::AttribBonus> trainedBonusesOf(Preview& preview, const data::Hero& captain, const HeldAs& held) {
  if (held.trainedRank <= 0) return {};
  data::Tables& tables = preview.tables();
  return data::trainedBonuses(tables.load(data::Config_HeroEquPolicy), tables.load(data::Config_HeroQuality),
                              captain.job, held.trainedRank, held.trained);
}

namespace {

/// The attack, defence and HP that a skill gives for good.
void addLasting(const data::skill::SkillEffect& effect, std::vector<data::AttribBonus>& bonuses) {
  using data::skill::Key;
  // Only the permanent part of the effect counts here. A key that the effect does not carry adds
  // no entry, so a skill that raises attack alone yields one bonus, not three.
  if (!effect.permanentIncAttr) return;
  for (const auto& [name, key] :
       {std::pair{"atk", Key::atk}, std::pair{"def", Key::def}, std::pair{"maxHp", Key::maxHp}}) {
    if (const auto amount = effect.permanentIncAttr->number(key)) bonuses.push_back({name, *amount});
  }
}

/// The skill through which a fleet power level's bonus reaches the captains, at that level.
constexpr int kFleetPowerBonus = 6001;

}  // namespace

std::vector<data::AttribBonus> talentBonusesOf(Preview& preview, const data::Hero& captain, const HeldAs& held) {
  if (held.talents <= 0) return {};
  // Outside a battle no talent reads a unit, so none is given: the captain's own units are made from this very rule.
  SkillTrial trial(preview.tables(), {});
  std::vector<data::AttribBonus> bonuses;
  // Steps count from 1 and add up: with three talents activated, steps 1, 2 and 3 each give their
  // bonus at their own level. The cap keeps a larger count within the steps that exist. A step
  // without a talent, or whose skill the book lacks, is skipped before evaluate is asked for it.
  for (int step = 1; step <= std::min(held.talents, data::kTalentSteps); ++step) {
    const auto talent = data::talentOf(captain, step);
    if (!talent || !trial.book().contains(talent->skillId)) continue;
    addLasting(trial.evaluate(talent->skillId, talent->lv), bonuses);
  }
  return bonuses;
}

std::vector<data::AttribBonus> exclusiveItemBonusesOf(Preview& preview, const data::Hero& captain, const HeldAs& held) {
  if (held.exclusiveItemStage <= 0) return {};
  const data::ExclusiveItem* item = preview.tables().load(data::Config_artiFact).find(captain.artifactId);
  return item ? data::exclusiveItemBonuses(*item, held.exclusiveItemStage) : std::vector<data::AttribBonus>{};
}

// Joins the bonuses of training and of the exclusive item only. Those of talents and of the fleet
// power level are left out, so this list is not the whole of what attributesOf counts.
std::vector<data::AttribBonus> combatStatBonusesOf(Preview& preview, const data::Hero& captain, const HeldAs& held) {
  std::vector<data::AttribBonus> bonuses = trainedBonusesOf(preview, captain, held);
  std::ranges::copy(exclusiveItemBonusesOf(preview, captain, held), std::back_inserter(bonuses));
  return bonuses;
}

std::vector<data::AttribBonus> fleetBonusesOf(Preview& preview) {
  // The level is looked up from the sample at each call, so a change of fleet power level takes
  // effect at the next reckoning. Before any level is reached there is no row, and so no bonus.
  const data::PowerRank* level =
      data::heldStanding(preview.tables().load(data::Config_Wusheng), preview.sample().fleetPowerLevel).reached;
  if (level == nullptr) return {};
  SkillTrial trial(preview.tables(), {});
  if (!trial.book().contains(kFleetPowerBonus)) return {};
  std::vector<data::AttribBonus> bonuses;
  addLasting(trial.evaluate(kFleetPowerBonus, level->lv), bonuses);
  return bonuses;
}

// Each source of bonuses goes in as a list of its own, in the order that captainAttributes takes
// them. The fleet's bonus is added only for a captain with inFleet set, so the same captain can be
// reckoned with it or without it. The result may be empty, and callers must check it before use.
std::optional<data::CaptainAttributes> attributesOf(Preview& preview, const data::Hero& captain, HeldAs held) {
  data::Tables& tables = preview.tables();
  return data::captainAttributes(tables.load(data::Config_HeroLv), tables.load(data::Config_HeroQuality),
                                 tables.load(data::Config_HeroStar), captain,
                                 {held.level, held.star, held.rank, held.stage,
                                  trainedBonusesOf(preview, captain, held), talentBonusesOf(preview, captain, held),
                                  held.inFleet ? fleetBonusesOf(preview) : std::vector<data::AttribBonus>{},
                                  exclusiveItemBonusesOf(preview, captain, held)});
}

std::optional<std::int64_t> powerOf(Preview& preview, const data::Hero& captain, HeldAs held) {
  const auto attributes = attributesOf(preview, captain, held);
  if (!attributes) return std::nullopt;
  return data::combatPower(*attributes);
}

// Adds up the power of every held captain, whether or not he is placed in a team. One whose row is
// missing from the hero table, or whose attributes cannot be worked out, adds nothing and does not
// stop the sum.
std::int64_t fleetPower(Preview& preview) {
  const Sample& sample = preview.sample();
  const auto& heroes = preview.tables().load(data::Config_Hero);
  std::int64_t total = 0;
  const auto add = [&](const Sample::Captain& held) {
    const data::Hero* captain = heroes.find(held.id);
    if (captain == nullptr) return;
    if (const auto power = powerOf(preview, *captain, heldAs(held))) data::addTo(total, *power);
  };
  add(sample.captain);
  for (const Sample::HeldCaptain& other : sample.otherCaptains) add(other);
  return total;
}

// The main captain comes first and the others follow in the order of the sample, so the list is
// never empty. The pointers lead into the sample and last only as long as its list of other
// captains stays unchanged.
std::vector<const Sample::Captain*> fleetLeaders(const Sample& sample) {
  std::vector<const Sample::Captain*> leaders{&sample.captain};
  for (const Sample::HeldCaptain& other : sample.otherCaptains) leaders.push_back(&other);
  return leaders;
}

// Head, quality frame and ship icon are shown or hidden one by one: a null leader hides all three,
// while a rank without a row hides only the frame. Visibility is set both ways, so the same nodes
// can be filled again for another leader.
void showFleetLeader(Preview& preview, scene::ImageNode& head, scene::ImageNode& quality, scene::ImageNode& ship,
                     const Sample::Captain* leader, scene::Size size) {
  const data::Hero* captain = leader ? preview.tables().load(data::Config_Hero).find(leader->id) : nullptr;
  const auto grade = captain ? qualityOf(preview, leader->rank) : std::nullopt;
  const auto& shipIcons = preview.tables().load(data::Config_UIPath).job;
  // Jobs count from 1 and the icons from 0, so job 2 takes shipIcons[1]. A job outside the list
  // hides the icon, and the index below is never taken out of range.
  const bool hasShipIcon = captain && captain->job >= 1 && captain->job <= std::ssize(shipIcons);
  head.visible = captain != nullptr;
  quality.visible = grade.has_value();
  ship.visible = hasShipIcon;
  if (captain) showCaptainsHead(preview, head, *captain, size);
  if (grade) quality.texture = scene::Texture{fmt::format("common_qm{}.png", *grade)};
  if (hasShipIcon) ship.texture = scene::Texture{shipIcons[static_cast<std::size_t>(captain->job - 1)]};
}

// A captain on the guild's list of the fallen counts only while the player holds him, so the mark
// does not appear on the head of one who is merely on display.
bool hasFallen(const Sample& sample, int id) {
  return heldRecord(sample, id) &&
         std::ranges::find(sample.guild.fallenCaptains, id) != sample.guild.fallenCaptains.end();
}

// Fills whichever of these nodes the head has; the name goes to both "TxtName" and "Name", since
// forms differ in what they call it. Quality, marks and level come from the standing passed in,
// but the team marks, the fallen mark and the bars are read from the preview by the captain's id,
// whatever standing is given.
void fillFullHead(Preview& preview, scene::Node& head, const data::Hero& captain, HeldAs held) {
  showHeadPicture(preview, head, captain);
  if (const auto quality = qualityOf(preview, held.rank))
    setPicture(head, "Quality", fmt::format("common_qm{}.png", *quality));
  showMarks(head, "j", held.rank);
  showMarks(head, "star", held.star);
  setText(head, "lv", std::to_string(held.level));
  setText(head, "TxtName", captain.name);
  setText(head, "Name", captain.name);
  // The card form puts its icon on a badge, in a picture family of its own.
  const bool onBadge = head.find("ImgArmType_color") != nullptr;
  setPicture(head, "ImgArmType", (onBadge ? "heroui_czxl_" : "heroui_icon_job") + std::to_string(captain.job) + ".png");
  if (scene::Node* mark = head.find("zizhi"))
    mark->visible = data::hasTopAptitude(preview.tables().load(data::Config_Hero), captain);
  showTeamMarks(preview.sample().squads, head, captain.id);
  if (scene::Node* mark = head.find("zhenwang")) mark->visible = hasFallen(preview.sample(), captain.id);
  showLineUpBars(preview, head, captain, "hpBar", "mpBar");
}

void showLineUpBars(Preview& preview, scene::Node& holder, const data::Hero& captain, std::string_view hpBar,
                    std::string_view moraleBar) {
  // The HP bar is always written, the morale bar only when there is a value for it; without one it
  // keeps the percentage it had.
  const LineUpBars bars = lineUpBarsOf(preview, captain);
  if (scene::Node* bar = holder.find(hpBar); bar && bar->as<scene::ProgressBarNode>())
    bar->as<scene::ProgressBarNode>()->percent = bars.hp;
  if (scene::Node* bar = holder.find(moraleBar); bar && bar->as<scene::ProgressBarNode>() && bars.morale)
    bar->as<scene::ProgressBarNode>()->percent = *bars.morale;
}

// With levelShown set, the head must have a "Text_Lv" node, because at() below requires it; with
// it unset, the node is optional and is hidden.
void fillSimpleHead(Preview& preview, scene::Node& head, const data::Hero& captain, HeldAs held, bool levelShown) {
  showHeadPicture(preview, head, captain);
  if (const auto quality = qualityOf(preview, held.rank)) {
    setPicture(head, "Image_Quality", fmt::format("common_qm{}.png", *quality));
  }
  if (scene::Node* level = head.find("Text_Lv")) level->visible = levelShown;
  if (levelShown) {
    setText(head, "Text_Lv", std::to_string(held.level));
    // A level as long as a whole number can be gives way inside the frame, from its left side to where the level ends.
    scene::Node* frame = head.find("Image_Quality");
    auto* level = head.at("Text_Lv").as<scene::TextNode>();
    // The text is set before it is fitted, since the fit depends on its length. The width allowed
    // runs from the frame's left edge to the level's position: a frame 80 wide at x 40 with anchor
    // 0.5 starts at 0, so a level at x 70 may take 70.
    if (frame && frame->size && level) {
      fitToWidth(preview.canvas(), *level,
                 level->position.x - (frame->position.x - frame->size->width * frame->anchor.x));
    }
  }
  showMarks(head, "rank", held.rank);
  showMarks(head, "star", held.star);
  setText(head, "Text_Name", captain.name);
}

void fillPortraitCard(Preview& preview, scene::Node& card, const data::Hero& captain, HeldAs held) {
  if (scene::Node* portrait = card.find("layout")) {
    if (scene::Node* picture = portrait->find("icon"); picture && picture->as<scene::ImageNode>()) {
      constexpr scene::Size kPortraitWindow{130, 110};
      showCaptainsHead(preview, *picture->as<scene::ImageNode>(), captain, kPortraitWindow);
    }
  }
  // The top and both side lights take their pictures from one quality, so they change together.
  // Where the tables lack the rank, all three keep the pictures they had.
  if (const auto quality = qualityOf(preview, held.rank)) {
    setPicture(card, "qualityTop", fmt::format("common2_heroTop{}.png", *quality));
    for (const char* light : {"qualityZuo", "qualityYou"})
      setPicture(card, light, fmt::format("common2_hero{}.png", *quality));
  }
  showMarks(card, "star", held.star);
  showMarks(card, "j", held.rank);
  setText(card, "name", captain.name);
}

void fillCardHead(Preview& preview, scene::Node& card, const data::Hero& captain, HeldAs held) {
  fillSimpleHead(preview, card.at("Node_Head"), captain, held);
  const auto attributes = attributesOf(preview, captain, held);
  // The head is already filled at this point. Without attributes there is no HP to state, so the
  // bar and the number stay as they were. Otherwise the bar is full and the number is the
  // captain's whole HP.
  if (!attributes) return;
  if (scene::Node* bar = card.find("HpBar"); bar && bar->as<scene::ProgressBarNode>())
    bar->as<scene::ProgressBarNode>()->percent = 100;
  setText(card, "hp", data::numberText(attributes->hp));
}

void fillCaptainCell(Preview& preview, scene::Node& cell, const data::Hero& captain, HeldAs held) {
  fillSimpleHead(preview, cell.at("icon"), captain, held);
  setText(cell, "name", captain.name);
  // The count shown is of the captain's own fragments, and an item missing from the sample counts
  // as 0. With 12 held and 30 needed for the next star the cell reads "12/30"; with no next star
  // to reach it reads "12".
  const auto found = preview.sample().items.find(captain.needSoul);
  const std::int64_t have = found == preview.sample().items.end() ? 0 : found->second;
  const auto next = data::fragmentsForNextStar(preview.tables().load(data::Config_HeroStar), held.star);
  setText(cell, "num", next ? fmt::format("{}/{}", have, *next) : std::to_string(have));
}

void fillCellHead(Preview& preview, scene::Node& head, const data::Hero& captain, HeldAs held) {
  if (scene::Node* window = head.find("Layout")) {
    if (scene::Node* picture = window->find("Image_Head"); picture && picture->as<scene::ImageNode>()) {
      constexpr scene::Size kCellWindow{126, 126};
      showCaptainsHead(preview, *picture->as<scene::ImageNode>(), captain, kCellWindow);
    }
  }
  showMarks(head, "rank", held.rank);
  // The look depends on star and stage together, and may change both how many stars show and which
  // picture they wear. Without a look, the plain star count is shown and the star pictures are
  // left alone.
  const auto look = data::getShenJiangInfo(
      data::CaptainRecord{.id = captain.id, .job = captain.job, .star = held.star, .evolveLv = held.stage});
  showMarks(head, "star", look ? look->starNum : held.star);
  if (look) {
    for (int mark = 1; mark <= kMarks; ++mark)
      setPicture(head, fmt::format("star{}", mark), std::string(look->starNormal));
  }
  if (scene::Node* badge = head.find("level_bg")) setText(*badge, "level", std::to_string(held.level));
  // The band across the head's foot wears the captain's quality, which is that of the rank he holds.
  const data::HeroRank* rank = preview.tables().load(data::Config_HeroQuality).find(held.rank);
  if (scene::Node* band = head.find("q_bg"); rank && band && band->as<scene::ImageNode>())
    band->as<scene::ImageNode>()->texture = scene::Texture{data::headBandFrame(*rank)};
}

// Frame and badge come from the hero's row alone, so the rank that a player's captain holds does
// not alter them, unlike the band in fillCellHead.
void fillNameBand(scene::Node& band, const data::Hero& captain) {
  // The band wears the frame of the captain's quality, as the name band of a captain's card does.
  if (auto* frame = band.as<scene::ImageNode>()) frame->texture = scene::Texture{data::qualityBandFrame(captain)};
  // The band's nodes carry the editor's numbers after their names on some screens: "name_txt_279", "Image_pai_921".
  for (const auto& child : band.children()) {
    if (auto* name = child->as<scene::TextNode>(); name && child->name.starts_with("name_txt"))
      name->setText(captain.name);
    if (auto* badge = child->as<scene::ImageNode>(); badge && child->name.starts_with("Image_pai")) {
      badge->texture = scene::Texture{data::campBadgeFrame(captain)};
    }
  }
}

void showSkillIcon(scene::ImageNode& icon, scene::ImageNode& frame, const data::HeroSkill& skill) {
  icon.texture = scene::Texture{fmt::format("icons_skill{}.png", skill.icon)};
  frame.texture = scene::Texture{fmt::format("common_quality_{}.png", skill.quality)};
}

// Does for a slot's named children what showSkillIcon does for nodes already in hand, and sets one
// picture more, "quality". Children that the slot lacks are skipped.
void fillSkillSlot(scene::Node& slot, const data::HeroSkill& skill) {
  setPicture(slot, "icon", fmt::format("icons_skill{}.png", skill.icon));
  setPicture(slot, "qualityBg", fmt::format("common_quality_{}.png", skill.quality));
  setPicture(slot, "quality", fmt::format("common2_icon{}.png", skill.quality));
}

void fillBondMembers(Preview& preview, scene::Node& holder, const data::Bond& bond) {
  constexpr const char* kHeads[] = {"node", "node1", "node2", "node3", "node4"};
  const auto& heroes = preview.tables().load(data::Config_Hero);
  for (std::size_t at = 0; at < std::size(kHeads); ++at) {
    scene::Node* head = holder.find(kHeads[at]);
    if (head == nullptr) continue;
    // Heads and members pair up by position, and a head the holder lacks still uses up its place.
    // A bond of three members fills "node" to "node2" and hides the other two; members past the
    // fifth are not shown.
    const data::Hero* member = at < bond.heroStr.size() ? heroes.find(bond.heroStr[at]) : nullptr;
    head->visible = member != nullptr;
    if (member == nullptr) continue;
    // Only a captain whom the player holds shows a level; the others appear with the star and rank
    // of their table row and no level.
    const bool held = heldRecord(preview.sample(), member->id) != nullptr;
    fillSimpleHead(preview, *head, *member, standingOf(preview.sample(), *member), held);
  }
}

// Finds the held captains whose training set, at their present rank and for their job, has a slot
// that takes the item, and lays their heads out in the area. Several slots taking the same item
// still list a captain once.
void listCaptainsTrainingWith(Preview& preview, scene::Node& area, int itemId) {
  const Sample& sample = preview.sample();
  const auto& heroes = preview.tables().load(data::Config_Hero);
  const auto& ranks = preview.tables().load(data::Config_HeroQuality);
  const auto& sets = preview.tables().load(data::Config_HeroEquPolicy);
  std::vector<std::pair<const data::Hero*, HeldAs>> training;
  std::vector<const Sample::Captain*> held = {&sample.captain};
  for (const Sample::HeldCaptain& other : sample.otherCaptains) held.push_back(&other);
  for (const Sample::Captain* record : held) {
    const data::Hero* captain = heroes.find(record->id);
    const data::HeroRank* rank = ranks.find(record->rank);
    // A record without a hero row or a rank row gives no set and is skipped below, so both
    // pointers are sure to be set before they are followed.
    const data::TrainingSet* set = captain && rank ? data::trainingSetOf(sets, *rank, captain->job) : nullptr;
    if (set == nullptr) continue;
    const auto slots = data::slotsOf(*set);
    if (std::ranges::any_of(slots,
                            [itemId](const data::TrainingSlot& slot) { return slot.material.itemId == itemId; })) {
      training.emplace_back(captain, heldAs(*record));
    }
  }
  // Clearing comes before the early return, so the heads of an item viewed earlier go away even
  // when no captain trains with the new one.
  removePlaced(area);
  if (training.empty()) return;
  // The area does not scroll: four heads a line at their full size, and more shrink, all alike, until every head fits.
  constexpr scene::Size kCell{125, 220};
  constexpr int kFullLine = 4;
  const scene::Size room = area.extent(preview.canvas());
  const int count = static_cast<int>(training.size());
  int columns = kFullLine;
  double scale = 0;
  // Tries each line length from four up to the number of heads and keeps the one that shrinks them
  // least; the second condition lets four be tried even for fewer heads. In a room of 500 by 440,
  // ten heads fit at 0.67 with four across, in three lines, at 0.8 with five, and at 0.67 with
  // six, so five are taken. On a tie the shorter line stays.
  for (int across = kFullLine; across <= count || across == kFullLine; ++across) {
    const int lines = (count + across - 1) / across;
    const double fits = std::min({1.0, room.width / (across * kCell.width), room.height / (lines * kCell.height)});
    if (fits > scale) {
      scale = fits;
      columns = across;
    }
  }
  placeRows(preview, area,
            rows("", "ui/common/HeroHeadSimple2", count)
                .columns(columns)
                .cell(kCell.width * scale, kCell.height * scale)
                .scale(scale));
  // placeRows puts lines into the area and heads into the lines, so this walk meets the heads in
  // the order of the list. The bound keeps a head beyond the last captain from reading past it.
  std::size_t next = 0;
  for (const auto& line : area.children()) {
    for (const auto& head : line->children()) {
      if (next < training.size()) fillSimpleHead(preview, *head, *training[next].first, training[next].second);
      ++next;
    }
  }
}

}  // namespace keel::app
