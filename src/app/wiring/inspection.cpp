// Another player's profile, the captain inspection view and the captain previews.

#include "data/captain/inspection.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "app/connect.h"
#include "app/filling/markup.h"
#include "app/filling/skills.h"
#include "app/placing.h"
#include "app/preview.h"
#include "app/skill_trial.h"
#include "app/wiring/shared.h"
#include "data/captain/bonds.h"
#include "data/captain/combat_power.h"
#include "data/captain/equipment.h"
#include "data/captain/equipment_levels.h"
#include "data/captain/exclusive_items.h"
#include "data/captain/fleet_bonuses.h"
#include "data/captain/gems.h"
#include "data/captain/hero_growth.h"
#include "data/captain/hero_skills.h"
#include "data/captain/heroes.h"
#include "data/captain/masteries.h"
#include "data/captain/mounts.h"
#include "data/captain/ship_types.h"
#include "data/captain/treasure.h"
#include "data/config/game_data.h"
#include "data/config/image_paths.h"
#include "data/config/items.h"
#include "data/config/mount_lookups.h"
#include "data/saturated.h"
#include "data/skill/description.h"
#include "data/text/markup.h"
#include "data/text/placeholders.h"
#include "data/world/contest_ladder.h"
#include "layout/catalogue.h"
#include "platform/scene/scrolling.h"
#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

// What the tier reads for a player who stands on no stage of the running season.
constexpr std::string_view kNoContestTier = "없음";

// The head slots of the profile: two rows of five.
constexpr int kProfileHeads = 10;

/// The captain that the inspection shows. From the player's own profile it is his own captain, as he holds it: its
/// level, stars, rank, talents and mastery; its player's total is his fleet's. His skills, each at its own level, are
/// among what it holds slot by slot (`inspectedParts`). What his captain's record does not hold stays the inspection's
/// sample.
Sample::Inspected inspectedInView(Preview& preview) {
  const Sample& sample = preview.sample();
  Sample::Inspected shown = sample.inspected;
  const Sample::Captain* own = sample.ownProfileInView && sample.ownCaptainInspected != 0
                                   ? heldRecord(sample, sample.ownCaptainInspected)
                                   : nullptr;
  if (!own) return shown;
  shown.captain = own->id;
  shown.level = own->level;
  shown.star = own->star;
  shown.rank = own->rank;
  shown.talentsActivated = own->talentsActivated;
  shown.mastery = own->mastery.value_or(0);
  shown.masteryLevel = own->masteryLevels[shown.mastery];
  shown.exclusiveItemLevel = own->exclusiveItemStage;
  shown.playerPower = fleetPower(preview);
  // What the player holds for all his captains is his own too: his goddess, his pet, his treasure and the ship type of
  // this captain as he has advanced it.
  shown.goddessLevel = sample.warGoddessLevel;
  shown.petLevel = sample.pet.level;
  shown.petSkillLevels = sample.pet.skillLevels;
  shown.treasureStage = sample.treasure.stage;
  if (const data::Hero* row = preview.tables().load(data::Config_Hero).find(own->id);
      row && row->job >= 1 && row->job <= std::ssize(sample.shipTypeLevels)) {
    shown.shipTypeLevel = sample.shipTypeLevels[static_cast<std::size_t>(row->job - 1)];
  }
  return shown;
}

/// The player's own captain in the inspection, or none while it is another player's.
const Sample::Captain* ownInspected(const Sample& sample) {
  return sample.ownProfileInView && sample.ownCaptainInspected != 0 ? heldRecord(sample, sample.ownCaptainInspected)
                                                                    : nullptr;
}

/// What the inspected captain holds part by part and slot by slot. Another player's sample holds one value for all
/// eight parts and for all skills of a kind; the player's own captain shows what he holds: his flagship's equipment and
/// sockets, as his equipment screen has them, and each of his skills and exclusive skills at its own level, as his skill
/// pages have them.
struct InspectedParts {
  std::array<int, data::kEquipmentParts> strengthening{};
  std::array<int, data::kEquipmentParts> refining{};
  std::array<int, data::kEquipmentParts> rank{};
  /// A part that wears nothing, which shows the empty slot's plus and no stars.
  std::array<bool, data::kEquipmentParts> bare{};
  data::SocketLevels gems{};
  std::array<int, 4> skillLevels{};
  std::array<int, 8> exclusiveSkillLevels{};
};

InspectedParts inspectedParts(Preview& preview) {
  const Sample& sample = preview.sample();
  InspectedParts parts;
  if (const Sample::Captain* own = ownInspected(sample)) {
    const Sample::Equipment& equipment = sample.equipment;
    parts.strengthening = equipment.strengthening;
    parts.refining = equipment.refining;
    parts.rank = equipment.rank;
    for (std::size_t part = 0; part < parts.bare.size(); ++part) parts.bare[part] = equipment.worn[part] == Sample::Equipment::kNoPiece;
    for (std::size_t part = 0; part < parts.gems.size(); ++part) parts.gems[part] = equipment.gems[part];
    parts.skillLevels = own->skillLevels;
    std::ranges::copy(own->exclusiveSkillLevels, parts.exclusiveSkillLevels.begin());
    return parts;
  }
  const Sample::Inspected& inspected = sample.inspected;
  parts.strengthening.fill(inspected.equipmentStrengthening);
  parts.refining.fill(inspected.equipmentRefining);
  parts.rank.fill(inspected.equipmentRank);
  const auto& rows = preview.tables().load(data::Config_EquipSkills);
  for (std::size_t part = 0; part < parts.gems.size(); ++part) {
    const data::EquipmentPart* row = rows.find(static_cast<int>(part) + 1);
    const int held = row ? std::clamp(row->num, 0, data::kGemSockets) : 0;
    for (int socket = 0; socket < held; ++socket) parts.gems[part][static_cast<std::size_t>(socket)] = inspected.gemLevel;
  }
  parts.skillLevels.fill(inspected.skillLevel);
  parts.exclusiveSkillLevels.fill(inspected.exclusiveSkillLevel);
  return parts;
}

/// The level at which the inspected captain's bond stands: the player's own captain's as his bond screens have it.
int inspectedBondLevel(Preview& preview, const data::Bond& bond) {
  if (const Sample::Captain* own = ownInspected(preview.sample())) return bondLevelHeld(own, bond);
  return preview.sample().inspected.bondLevel;
}

/// The captains that a profile lists, strongest first, each where its player holds it, and the power under its figure.
struct ProfileCaptains {
  std::vector<std::pair<const data::Hero*, HeldAs>> captains;
  /// None while the server has not sent it.
  std::optional<std::int64_t> power;
};

/// On the player's own profile, the captains that he holds, by the captains' one rule of combat power, the strongest
/// first and as many as the slots, and his fleet's power, as his other screens show them. Another player's captains
/// and power are the server's to send: the profile lists the one captain that the sample holds for it, and its total;
/// of a guild member, whose power the member list shows as not sent, neither.
ProfileCaptains profileCaptains(Preview& preview) {
  const Sample& sample = preview.sample();
  const auto& heroes = preview.tables().load(data::Config_Hero);
  ProfileCaptains shown;
  if (!sample.ownProfileInView && !sample.profileFleetSent) return shown;
  if (!sample.ownProfileInView) {
    const Sample::Inspected& inspected = sample.inspected;
    if (const data::Hero* captain = heroes.find(inspected.captain)) {
      shown.captains.emplace_back(captain, HeldAs{inspected.level, inspected.star, inspected.rank});
    }
    shown.power = inspected.playerPower;
    return shown;
  }
  std::vector<std::pair<std::int64_t, std::pair<const data::Hero*, HeldAs>>> held;
  const auto add = [&](const Sample::Captain& captain) {
    if (const data::Hero* row = heroes.find(captain.id)) {
      held.push_back({powerOf(preview, *row, heldAs(captain)).value_or(0), {row, heldAs(captain)}});
    }
  };
  add(sample.captain);
  for (const Sample::HeldCaptain& other : sample.otherCaptains) add(other);
  std::ranges::stable_sort(held, std::greater{}, [](const auto& each) { return each.first; });
  for (const auto& [power, captain] : held) {
    if (std::ssize(shown.captains) == kProfileHeads) break;
    shown.captains.push_back(captain);
  }
  shown.power = fleetPower(preview);
  return shown;
}

/// A slot shows for each captain listed, with its head, level, stars and rank; the other slots stay hidden. Every
/// head opens that captain's inspection, the player's own as he holds it.
void listStrongestCaptains(Preview& preview, scene::Node& profile) {
  const ProfileCaptains shown = profileCaptains(preview);
  for (int slot = 1; slot <= kProfileHeads; ++slot) {
    scene::Node& holder = profile.at(fmt::format("panel/head{}", slot));
    holder.visible = slot <= std::ssize(shown.captains);
    if (!holder.visible) continue;
    const auto& [captain, held] = shown.captains[static_cast<std::size_t>(slot - 1)];
    fillSimpleHead(preview, holder.at("head"), *captain, held);
    whenTapped(holder.at("head/Image_Quality"), [&preview, id = captain->id] {
      preview.sample().ownCaptainInspected = preview.sample().ownProfileInView ? id : 0;
      preview.open("OTHERPLAYERHEROINFO");
    });
  }
}

/// The profile's figure is its player's strongest captain, the first that it lists, drawn whole, and its picture in the
/// frame is that captain's head; the power under the figure is the player's total, the one that the strongest-power
/// ranking counts and the fame page reads. A profile filled again keeps one figure of the power.
void showProfileFigure(Preview& preview, scene::Node& profile) {
  const ProfileCaptains shown = profileCaptains(preview);
  const std::string words = shown.power ? std::to_string(*shown.power) : std::string(kNotSent);
  scene::Node& anchor = profile.at("node_rewnu/zhanli");
  if (scene::Node* number = anchor.find("number")) {
    number->as<scene::TextNode>()->setText(words);
  } else {
    const scene::NodeRecord place{.name = "number", .colour = {255, 224, 176}, .anchor = {0, 0.5}};
    const scene::TextRecord text{.text = words, .fontSize = 24, .shadow = scene::Shadow{}};
    anchor.add(std::make_unique<scene::TextNode>(place, text));
  }
  if (shown.captains.empty()) return;
  const data::Hero& captain = *shown.captains.front().first;
  showPicture(profile.at<scene::ImageNode>("node_rewnu/body"), fmt::format("heroBodyBig_{}.png", captain.id), {330, 495});
  showCaptainsHead(preview, profile.at<scene::ImageNode>("panel/flag"), captain, {70, 70});
}

/// The contest tier reads the name of the ladder's stage at which the player stands, in the season's group of stages;
/// a player on no stage of the season has no tier.
/// On the player's own profile, below the contest's open level he stands on no stage and holds no place in the
/// contest's ranking, and both say so; from it, his stage and place are the server's to send, and the template's stay.
void showContestTier(Preview& preview, scene::Node& profile) {
  if (preview.sample().ownProfileInView) {
    const auto opening = preview.tables().load(data::Config_GameData).opening("wushuang");
    if (opening && preview.sample().player.level < opening->lv) {
      profile.at<scene::TextNode>("panel/RankDuanwei").setText(std::string(kNoContestTier));
      profile.at<scene::TextNode>("panel/RankWushuang").setText(std::string(kNoContestTier));
    }
    return;
  }
  const Sample::Inspected inspected = inspectedInView(preview);
  const data::LadderSeason* season = preview.tables().load(data::Config_CompetPeriod).find(inspected.contestSeason);
  const data::LadderStage* stage =
      season ? data::ladderStage(preview.tables().load(data::Config_CompetStage), *season, inspected.contestStage)
             : nullptr;
  profile.at<scene::TextNode>("panel/RankDuanwei").setText(stage ? stage->name : std::string(kNoContestTier));
}

// A player's name, level, guild and ranks are the server's to send, so they keep the template's unless the road that
// opened the profile names them; its figure, picture and power are its strongest captain's and its total's; its tier is
// named by the ladder's stages. Its post is one of the guild's posts, which the roads from the player's own guild
// name; where none is known, as for a player of another guild, the post reads "-", as what the server has not sent of
// a member does.
const Wiring profile = wiring("ui/common/OtherPlayerInfo").of({
    withoutBarTitle(),
    runs([](Preview&, scene::Node& profile) { profile.at<scene::TextNode>("panel/Official").setText("-"); }),
    runs(showContestTier),
    each(1, kProfileHeads, group({holds("panel/head#", "ui/common/HeroHeadSimple2").named("head"), hides("panel/head#/head/Text_Name")})),
    // Every captain listed opens its inspection.
    opens("panel/head1/head/Image_Quality", "OTHERPLAYERHEROINFO"),
    runs(listStrongestCaptains),
    runs(showProfileFigure),
});

// The simple head takes no touch of its own; the profile makes the heads that it lists open their captains. Opened by
// itself, it stands for the player's own first captain, as the fleet's first head shows him.
const Wiring listedSimpleHead = wiring("ui/common/HeroHeadSimple2").of({
    madeTouchable("Image_Quality", "a head that the profile lists opens that captain's inspection"),
    fillsAsFirstRow([](Preview& preview, scene::Node& head) {
      const Sample::Captain& own = preview.sample().captain;
      const data::Hero* captain = preview.tables().load(data::Config_Hero).find(own.id);
      if (!captain) {
        showsNoRow(head, {"Text_Lv", "Text_Name"});
        return;
      }
      fillSimpleHead(preview, head, *captain, heldAs(own));
    }),
});

constexpr std::pair<const char*, double> kSections[] = {
    {"ShuXing", 240},
    {"Skill", 130},
    {"Soul", 300},
    {"Talent", 135},
    {"TalentSkill", 250},
    {"Entanglement", 140},
    {"Champion", 120},
    {"Chuanxing", 260},
    {"Equipment", 575},
    {"Jewel", 570},
    {"Weapon", 160},
    {"Treasure", 145},
    {"Mount", 300},
    {"Pet", 200},
    {"Profession", 340},
};

std::string sectionLayout(int index) { return std::string("ui/common/OtherPlayerHeroInfoMode") + kSections[index].first; }

Wire stackedSections() {
  constexpr std::string_view kArea = "panel/ScrollView";
  std::vector<double> heights;
  for (const auto& [name, height] : kSections) heights.push_back(height);
  const data::SectionStack stack = data::stackSections(heights);

  // Rows set a scroll area's inner height, so the first page is a row at the top of a cell as tall as the stack.
  return group({
      rows(kArea, sectionLayout(0), 1).cell(690, stack.innerHeight).at(0, (stack.innerHeight - heights[0]) / 2),
      each(1, std::ssize(kSections) - 1, [&](int n) { return holds(kArea, sectionLayout(n)).at(0, stack.tops[n]); }),
  });
}

/// The captain of the other player as the inspection holds it: its level, stars, rank, talents and the stage of its
/// exclusive item. The inspection sends no breakthrough stage.
HeldAs inspectedAs(const Sample::Inspected& inspected) {
  return {.level = inspected.level,
          .star = inspected.star,
          .rank = inspected.rank,
          .talents = inspected.talentsActivated,
          .exclusiveItemStage = inspected.exclusiveItemLevel};
}

/// The inspected captain as its player holds it: the player's own as his cards show him, another player's as the
/// inspection holds it.
HeldAs inspectedHeld(Preview& preview) {
  const Sample& sample = preview.sample();
  if (sample.ownProfileInView && sample.ownCaptainInspected != 0) {
    if (const Sample::Captain* own = heldRecord(sample, sample.ownCaptainInspected)) return heldAs(*own);
  }
  return inspectedAs(sample.inspected);
}

/// The inspected captain's figure, aptitude badge and name, from its row, and its combat power where it stands, by the
/// captains' one rule.
void showInspectedCaptain(Preview& preview, scene::Node& view) {
  const data::Hero* captain = preview.tables().load(data::Config_Hero).find(inspectedInView(preview).captain);
  if (!captain) return;
  if (const auto power = powerOf(preview, *captain, inspectedHeld(preview))) {
    const scene::NodeRecord place{.name = "number", .colour = {255, 224, 176}, .anchor = {0, 0.5}};
    const scene::TextRecord words{.text = std::to_string(*power), .fontSize = 24, .shadow = scene::Shadow{}};
    view.at("node_rewnu/zhanli").add(std::make_unique<scene::TextNode>(place, words));
  }
  showPicture(view.at<scene::ImageNode>("node_rewnu/body"), fmt::format("heroBodyBig_{}.png", captain->id), {330, 495});
  view.at<scene::ImageNode>("node_rewnu/zizhi").texture.name = fmt::format("common_zizhi_{}.png", captain->showPotential);
  fillNameBand(view.at("node_top/Image_q"), *captain);
}

/// A value of the inspection's pages is written from its left, on a line of like columns: it gives way before the
/// next column's icon or label, or the edge of the backdrop that it lies on, however large the tables make it.
void fitOnItsLine(Preview& preview, scene::TextNode& value) {
  constexpr double kGap = 6;
  if (value.anchor.x != 0) return;
  const platform::Canvas& canvas = preview.canvas();
  const scene::Rect own = value.placement(canvas)(scene::Rect::of(value.extent(canvas)));
  std::optional<double> right;
  for (const auto& sibling : value.parent()->children()) {
    if (sibling.get() == &value || !sibling->visible) continue;
    const scene::Rect box = sibling->placement(canvas)(scene::Rect::of(sibling->extent(canvas)));
    if (box.width <= 0 || box.y >= own.top() || box.top() <= own.y) continue;
    if (box.x > own.x) {
      right = std::min(right.value_or(box.x), box.x);
    } else if (box.right() > own.x) {
      right = std::min(right.value_or(box.right()), box.right());
    }
  }
  if (right) fitWidth(preview, value, *right - own.x - kGap);
}

void fitOnTheirLines(Preview& preview, scene::Node& page, std::initializer_list<std::string_view> values) {
  for (const std::string_view value : values) fitOnItsLine(preview, page.at<scene::TextNode>(value));
}

/// The captain's own values, as its cards and its information show them: attack, HP and defence where it stands,
/// the food that it costs at its star grade, its combat ratings (its row's, with what its trainings granted and its
/// exclusive item gives), and its critical damage as a share, which its row leaves at none. What the systems of the
/// other pages add is theirs to show, and the sum the server's.
void showOwnAttributes(Preview& preview, scene::Node& page) {
  const Sample::Inspected inspected = inspectedInView(preview);
  const data::Hero* captain = preview.tables().load(data::Config_Hero).find(inspected.captain);
  if (!captain) return;
  const auto say = [&page](const char* node, const std::string& value) { page.at<scene::TextNode>(node).setText(value); };
  if (const auto stats = attributesOf(preview, *captain, inspectedHeld(preview))) {
    say("atk", data::attributeText(stats->atk));
    say("hp", data::attributeText(stats->hp));
    say("def", data::attributeText(stats->def));
  }
  if (inspected.star >= 1 && inspected.star <= std::ssize(captain->cost)) {
    say("cost", std::to_string(captain->cost[static_cast<std::size_t>(inspected.star - 1)]));
  }
  double hit = captain->hitValue, crit = captain->criValue, tough = captain->toughValue, dodge = captain->dodgeValue;
  for (const data::AttribBonus& bonus : combatStatBonusesOf(preview, *captain, inspectedHeld(preview))) {
    if (bonus.name == "hitValue") hit += bonus.amount;
    if (bonus.name == "criValue") crit += bonus.amount;
    if (bonus.name == "toughValue") tough += bonus.amount;
    if (bonus.name == "dodgeValue") dodge += bonus.amount;
  }
  say("cri", data::numberText(crit));
  say("hit", data::numberText(hit));
  say("tough", data::numberText(tough));
  say("dodge", data::numberText(dodge));
  // His row gives him no critical damage of his own, as a share of a strike's: none.
  say("criMul", "0%");
  fitOnTheirLines(preview, page, {"atk", "hp", "def", "cost", "cri", "hit", "tough", "dodge", "criMul"});
}

const Wiring attributes = wiring("ui/common/OtherPlayerHeroInfoModeShuXing").of({runs(showOwnAttributes)});

const Wiring inspection = wiring("ui/common/OtherPlayerHeroInfo").of({withoutBarTitle(), runs(showInspectedCaptain), stackedSections()});

/// Row N shows the inspected captain's N-th bond: its name, its bonus at the bond's level as the attribute's flat
/// raise and the share, and the stars of its grade. Rows beyond the captain's bonds keep the template's empty state.
void showBonds(Preview& preview, scene::Node& page) {
  const Sample::Inspected inspected = inspectedInView(preview);
  const data::Hero* captain = preview.tables().load(data::Config_Hero).find(inspected.captain);
  if (!captain) return;
  const auto& bonds = preview.tables().load(data::Config_HeroYuan);
  int row = 0;
  for (int key : captain->heroYuan) {
    const data::Bond* bond = bonds.find(key);
    if (!bond) continue;
    if (++row > 3) break;
    const std::string n = std::to_string(row);
    page.at<scene::TextNode>("talent" + n).setText(bond->name);
    const int reached = inspectedBondLevel(preview, *bond);
    if (const auto level = data::bondLevel(*bond, reached)) {
      page.at<scene::TextNode>("talent" + n + "1").setText(fmt::format("{} {}", attributeWord(level->bonus.name), data::withSign(data::numberText(level->bonus.flat))));
      page.at<scene::TextNode>("talent" + n + "11").setText(data::percentText(level->bonus.fraction, 2));
    }
    // The grade of the bond's level, by the rule of the captain's own bond screens.
    const int grade = bondGrade(*bond, reached);
    scene::Node& stars = page.at("talent_" + n);
    stars.visible = true;
    for (int star = 1; star <= 5; ++star) stars.at("star" + std::to_string(star)).visible = star <= grade;
  }
}

const Wiring bonds = wiring("ui/common/OtherPlayerHeroInfoModeEntanglement").of({runs(showBonds)});

/// The first stars of her level are lit, and each value is her level's bonus to its attribute. A level with no row,
/// level 0 among them, gives nothing: every value reads 0, as a key missing from a row does.
void showGoddess(Preview& preview, scene::Node& page) {
  const int reached = inspectedInView(preview).goddessLevel;
  const data::WarGoddessLevel* level = preview.tables().load(data::Config_Zhangu).find(reached);
  for (int star = 1; star <= 9; ++star) {
    if (star <= reached) page.at<scene::ImageNode>("zhangus" + std::to_string(star)).texture.name = "common2_fubenxing1.png";
  }
  constexpr std::pair<const char*, const char*> kValues[] = {
      {"zgatk", "atk"},
      {"zgdef", "def"},
      {"zgmaxHp", "maxHp"},
      {"zgcriDmgRate", "criDmgRate"},
      {"zgcriValue", "criValue"},
      {"zghitValue", "hitValue"},
      {"zgtoughValue", "toughValue"},
      {"cridodgeValue", "dodgeValue"},
  };
  for (const auto& [node, attribute] : kValues) {
    auto& value = page.at<scene::TextNode>(node);
    value.setText(data::warGoddessBonusText(level, attribute));
    fitOnItsLine(preview, value);
  }
}

/// The catalogue's lookups report to no one here: a field that the pets lack leaves the slots empty.
struct Unheard final : data::Logger {
  void throwError(std::string_view) override {}
  void out(std::string_view) override {}
};

/// The pet's stage, the bonus that its level holds in full, and its four skills' levels. Each stage brings a pet, so
/// the player owns the pets of the stages up to its pet's: their skins are named, and the slots past them are cleared.
void showPet(Preview& preview, scene::Node& page) {
  const Sample::Inspected inspected = inspectedInView(preview);
  for (std::size_t n = 0; n < inspected.petSkillLevels.size(); ++n) {
    page.at<scene::TextNode>("zuoqilv" + std::to_string(n + 1)).setText(std::to_string(inspected.petSkillLevels[n]));
  }
  const data::MountLevel* level = preview.tables().load(data::Config_MountUpRank).find(inspected.petLevel);
  if (!level) return;
  putNumber(page.at<scene::TextNode>("zuoqilv"), level->stage);
  for (const char* attribute : {"atk", "def", "maxHp"}) {
    auto& value = page.at<scene::TextNode>(std::string("zuoqi") + attribute);
    value.setText(data::numberText(data::amountOf(level->stageAttri, attribute)));
    fitOnItsLine(preview, value);
  }
  // Each stage reached brings the pet whose item its row of the stages names.
  const auto& stages = preview.tables().load(data::Config_MountRankItem);
  const auto& pets = preview.tables().load(data::Config_GameData).gameMountDataCache;
  constexpr int kSkinSlots = 15;
  for (int slot = 1; slot <= kSkinSlots; ++slot) {
    std::string name;
    const data::MountStage* stage = slot <= level->stage ? stages.find(slot) : nullptr;
    if (stage) {
      const auto pet = std::ranges::find(pets, stage->itemId, &data::MountModel::itemArr);
      if (pet != pets.end()) name = pet->name;
    }
    page.at<scene::TextNode>("bike" + std::to_string(slot)).setText(name);
  }
}

/// The fame level that the inspected player's total power reaches, and the bonus that the level gives every captain.
/// Short of the first level the player stands at level 0, as the fleet's own bar says, and the captains gain nothing.
void showFame(Preview& preview, scene::Node& page) {
  const data::PowerStanding standing =
      data::powerStanding(preview.tables().load(data::Config_Wusheng), inspectedInView(preview).playerPower);
  const data::PowerRank* reached = standing.reached;
  page.at<scene::TextNode>("lv").setText(std::to_string(reached ? reached->lv : 0));
  page.at<scene::TextNode>("atk1").setText(std::to_string(reached ? reached->atk : 0));
  page.at<scene::TextNode>("def1").setText(std::to_string(reached ? reached->def : 0));
  page.at<scene::TextNode>("maxHp1").setText(std::to_string(reached ? reached->maxHp : 0));
  fitOnTheirLines(preview, page, {"lv", "atk1", "def1", "maxHp1"});
}

const Wiring fame = wiring("ui/common/OtherPlayerHeroInfoModeChampion").of({runs(showFame)});

/// The captain's ship type by its picture, icon and name art, the stage that its player's advancement of the type has
/// reached, by the rule of the advancement screen, and the totals of the gains up to the level reached: none, all 0,
/// where the type has no step up to it.
void showShipType(Preview& preview, scene::Node& page) {
  const Sample::Inspected inspected = inspectedInView(preview);
  const data::Hero* captain = preview.tables().load(data::Config_Hero).find(inspected.captain);
  if (!captain || captain->job < 1 || captain->job > 5) return;
  page.at<scene::ImageNode>("Image_1").texture.name = data::shipTypePicture(captain->job);
  page.at<scene::ImageNode>("Image_2").texture.name = fmt::format("heroui_icon_job{}.png", captain->job);
  const auto& names = preview.tables().load(data::Config_GameData).jobNameImg;
  if (std::cmp_less_equal(captain->job, names.size())) {
    page.at<scene::ImageNode>("Image_3").texture.name = names[static_cast<std::size_t>(captain->job - 1)];
  }
  const auto& levels = preview.tables().load(data::Config_SoldierAdvanced);
  page.at<scene::TextNode>("Text_championlv")
      .setText(fmt::format("제{}단계", data::shipTypeStage(levels, captain->job, inspected.shipTypeLevel)));
  const std::vector<data::AttribBonus>& totals = data::reachedAdvancementTotals(levels, captain->job, inspected.shipTypeLevel);
  for (const char* attribute : {"atk", "def", "criValue", "maxHp", "hitValue", "dodgeValue", "toughValue"}) {
    double total = 0;
    for (const data::AttribBonus& gain : totals) {
      if (gain.name == attribute) total += gain.amount;
    }
    auto& value = page.at<scene::TextNode>(attribute);
    value.setText(data::numberText(total));
    fitOnItsLine(preview, value);
  }
}

const Wiring shipType = wiring("ui/common/OtherPlayerHeroInfoModeChuanxing").of({runs(showShipType)});

const Wiring goddess = wiring("ui/common/OtherPlayerHeroInfoModePet").of({runs(showGoddess)});
const Wiring pet = wiring("ui/common/OtherPlayerHeroInfoModeMount").of({runs(showPet)});

/// A skill slot shows its skill's picture, its level and its name; a skill that the captain does not have yet shows
/// level 0.
void showSkill(Preview& preview, scene::Node& slot, int skillId, int level) {
  const data::HeroSkill* skill = preview.tables().load(data::Config_HeroSkill).find(skillId);
  if (!skill) return;
  slot.at<scene::ImageNode>("icon").texture.name = fmt::format("icons_skill{}.png", skill->icon);
  slot.at<scene::TextNode>("lv").setText(std::to_string(level));
  slot.at<scene::TextNode>("Text_1").setText(skill->name);
}

/// Slot N, from 1, of the skill page shows the captain's N-th skill, which it has while its rank holds N skills. Slot N
/// of the exclusive-skill page shows the N-th skill of its exclusive weapon, which the weapon's level opens. Without the
/// rows that say which are open, or past the captain's skills, the slot keeps the template's level.
void showSkillSlot(Preview& preview, scene::Node& slot, bool exclusive, int n) {
  const Sample::Inspected inspected = inspectedInView(preview);
  const data::Hero* captain = preview.tables().load(data::Config_Hero).find(inspected.captain);
  if (!captain || n < 1) return;
  if (exclusive) {
    const data::ExclusiveSkillSlot* open = preview.tables().load(data::Config_artiFactOpenSkill).find(n);
    if (!open || std::cmp_greater(n, captain->artifactSkill.size())) return;
    const bool opened = inspected.exclusiveItemLevel >= open->needArtifactLv;
    const auto at = static_cast<std::size_t>(n - 1);
    showSkill(preview, slot, captain->artifactSkill[at], opened && at < 8 ? inspectedParts(preview).exclusiveSkillLevels[at] : 0);
    return;
  }
  const data::HeroRank* rank = preview.tables().load(data::Config_HeroQuality).find(inspected.rank);
  const int skills[] = {captain->sk1, captain->sk2, captain->sk3, captain->sk4};
  if (!rank || n > std::ssize(skills)) return;
  const auto at = static_cast<std::size_t>(n - 1);
  showSkill(preview, slot, skills[at], n <= rank->hasSkillNum ? inspectedParts(preview).skillLevels[at] : 0);
}

Wire showsSkills(bool exclusive, int slots) {
  return runs([exclusive, slots](Preview& preview, scene::Node& page) {
    const char* name = exclusive ? "wh" : "skill";
    for (int n = 1; n <= slots; ++n) showSkillSlot(preview, page.at(name + std::to_string(n)), exclusive, n);
  });
}

const Wiring skills = wiring("ui/common/OtherPlayerHeroInfoModeSkill").of({showsSkills(false, 4)});
const Wiring exclusiveSkills = wiring("ui/common/OtherPlayerHeroInfoModeSoul").of({showsSkills(true, 8)});

// A skill slot by itself stands for the first slot of the page that nests it: the inspected captain's first skill, or
// the first skill of its exclusive weapon. The pages fill each of their slots after it.
const Wiring skillSlot = wiring("ui/common/SkillNode1").of({runs([](Preview& preview, scene::Node& slot) {
  showSkillSlot(preview, slot, false, 1);
})});
const Wiring exclusiveSkillSlot = wiring("ui/common/SkillNode2").of({runs([](Preview& preview, scene::Node& slot) {
  showSkillSlot(preview, slot, true, 1);
})});

// The bonus badge shows one bonus of the contest ladder: by itself, the bonus that the first place of the lowest stage of
// the season running holds. The picture and its frame stay the template's, one for every
// bonus; which kind of bonus it is, the battle engine applies. A stage without bonuses leaves the badge empty.
const Wiring contestBonus = wiring("ui/common/WushuangBuff").of({runs([](Preview& preview, scene::Node& badge) {
  const data::LadderSeason* season =
      preview.tables().load(data::Config_CompetPeriod).find(inspectedInView(preview).contestSeason);
  const auto stages = season ? data::ladderStages(preview.tables().load(data::Config_CompetStage), *season)
                             : std::vector<const data::LadderStage*>{};
  const data::LadderBonus* bonus = stages.empty() ? nullptr : stages.front()->bonusOf(1);
  badge.at<scene::TextNode>("Text_Value").setText(bonus ? data::ladderBonusText(*bonus) : "");
})});

/// What the captain's activated talents add to each of the eight attributes that talents raise, and the talents that
/// raise none of them, which are its talent skills.
struct TalentsActivated {
  std::map<data::skill::Key, double> totals;
  std::vector<std::pair<const data::HeroSkill*, data::skill::SkillEffect>> skills;
};

constexpr std::pair<const char*, data::skill::Key> kTalentValues[] = {
    {"atk", data::skill::Key::atk},
    {"def", data::skill::Key::def},
    {"maxHp", data::skill::Key::maxHp},
    {"criValue", data::skill::Key::criValue},
    {"dodgeValue", data::skill::Key::dodgeValue},
    {"hitValue", data::skill::Key::hitValue},
    {"toughValue", data::skill::Key::toughValue},
    {"moveSpd", data::skill::Key::moveSpd},
};

TalentsActivated talentsActivated(Preview& preview, const data::Hero& captain, int activated) {
  TalentsActivated found;
  const auto& skills = preview.tables().load(data::Config_HeroSkill);
  SkillTrial trial(preview.tables(), skillUnitsOf(preview, captain, inspectedHeld(preview)));
  for (int step = 1; step <= std::min(activated, data::kTalentSteps); ++step) {
    const auto talent = data::talentOf(captain, step);
    const data::HeroSkill* skill = talent ? skills.find(talent->skillId) : nullptr;
    if (!skill || !trial.book().contains(skill->id)) continue;
    const data::skill::SkillEffect effect = trial.evaluate(skill->id, talent->lv);
    bool raises = false;
    for (const auto& [node, key] : kTalentValues) {
      const auto amount = effect.permanentIncAttr ? effect.permanentIncAttr->number(key) : std::nullopt;
      if (!amount) continue;
      found.totals[key] += *amount;
      raises = true;
    }
    if (!raises) found.skills.emplace_back(skill, effect);
  }
  return found;
}

void showTalents(Preview& preview, scene::Node& page) {
  const Sample::Inspected inspected = inspectedInView(preview);
  const data::Hero* captain = preview.tables().load(data::Config_Hero).find(inspected.captain);
  if (!captain) return;
  const TalentsActivated talents = talentsActivated(preview, *captain, inspected.talentsActivated);
  for (const auto& [node, key] : kTalentValues) {
    const auto total = talents.totals.find(key);
    auto& value = page.at<scene::TextNode>(node);
    value.setText(data::numberText(total == talents.totals.end() ? 0 : total->second));
    fitOnItsLine(preview, value);
  }
}

/// Each talent skill by its name and its description, one to a line, in the order of activation.
void showTalentSkills(Preview& preview, scene::Node& page) {
  const Sample::Inspected inspected = inspectedInView(preview);
  const data::Hero* captain = preview.tables().load(data::Config_Hero).find(inspected.captain);
  if (!captain) return;
  // A skill's name is plain text, and only its description is marked up.
  std::vector<data::MarkupRun> runs;
  for (const auto& [skill, effect] : talentsActivated(preview, *captain, inspected.talentsActivated).skills) {
    runs.push_back({fmt::format("{}{}: ", runs.empty() ? "" : "\n", skill->name), std::nullopt});
    for (data::MarkupRun& run : data::parseColorMarkup(data::skill::describe(*skill, effect))) runs.push_back(std::move(run));
  }
  setRuns(page.at<scene::TextNode>("talentskill"), runs);
}

const Wiring talents = wiring("ui/common/OtherPlayerHeroInfoModeTalent").of({runs(showTalents)});
const Wiring talentSkills = wiring("ui/common/OtherPlayerHeroInfoModeTalentSkill").of({runs(showTalentSkills)});

/// The exclusive item's level, and the five values that it gives at that level, by the one rule of the item's growth.
/// A captain without an exclusive item, or whose item is not yet made (level 0), shows level 0 and no value.
void showExclusiveItem(Preview& preview, scene::Node& page) {
  const Sample::Inspected inspected = inspectedInView(preview);
  const data::Hero* captain = preview.tables().load(data::Config_Hero).find(inspected.captain);
  const data::ExclusiveItem* item = captain ? preview.tables().load(data::Config_artiFact).find(captain->artifactId) : nullptr;
  const bool made = item && inspected.exclusiveItemLevel > 0;
  page.at<scene::TextNode>("shenqi").setText(std::to_string(made ? inspected.exclusiveItemLevel : 0));
  constexpr std::pair<const char*, const char*> kValues[] = {
      {"atk3", "atk"},
      {"def3", "def"},
      {"maxHp3", "maxHp"},
      {"cri3", "criValue"},
      {"dod3", "toughValue"},
  };
  for (const auto& [node, attribute] : kValues) {
    auto& value = page.at<scene::TextNode>(node);
    value.setText(made ? data::numberText(data::exclusiveItemBonus(*item, attribute, inspected.exclusiveItemLevel)) : "0");
    fitOnItsLine(preview, value);
  }
}

/// The treasure's stage: its level as the grade, the name of the system, as the treasure screen names it, what the
/// stage gives, and the share by which it raises every captain's skill effects. A player with no treasure stage, or one
/// that the table lacks, shows grade 0, which gives nothing.
void showTreasure(Preview& preview, scene::Node& page) {
  const data::HeroTreasureStage* stage =
      data::heroTreasureStage(preview.tables().load(data::Config_HeroTreasure), inspectedInView(preview).treasureStage);
  page.at<scene::TextNode>("fbdj").setText(fmt::format("Lv{}", stage ? stage->lv : 0));
  const auto& features = preview.tables().load(data::Config_GameData).newBie.openLvs;
  if (const auto feature = features.find("trea"); feature != features.end()) {
    page.at<scene::TextNode>("fbmz").setText(feature->second.name);
  }
  for (const char* attribute : {"atk", "def", "maxHp"}) {
    page.at<scene::TextNode>(std::string("fb") + attribute)
        .setText(stage ? data::numberText(data::amountOf(stage->stageAttri, attribute)) : "0");
  }
  page.at<scene::TextNode>("fbeff").setText(data::percentText(stage ? stage->addPer : 0.0, 2));
}

const Wiring exclusiveItem = wiring("ui/common/OtherPlayerHeroInfoModeWeapon").of({runs(showExclusiveItem)});
const Wiring treasure = wiring("ui/common/OtherPlayerHeroInfoModeTreasure").of({runs(showTreasure)});

/// The label of the resistance to critical damage, in the word that every screen gives it.
std::string criticalDamageResistanceLabel() { return fmt::format("{}:", attributeWord("criDmgToughRate")); }

/// The inspected captain's mastery: the one of the two of its row that it follows.
const data::Mastery* inspectedMastery(Preview& preview) {
  const Sample::Inspected inspected = inspectedInView(preview);
  const data::Hero* captain = preview.tables().load(data::Config_Hero).find(inspected.captain);
  const auto which = static_cast<std::size_t>(inspected.mastery);
  if (!captain || inspected.mastery < 0 || which >= captain->soldierMasteryId.size()) return nullptr;
  return preview.tables().load(data::Config_SoldierMastery).find(captain->soldierMasteryId[which]);
}

/// Every level up to the captain's grants its skill's lasting bonus, so the lines total them by attribute. The ninth
/// line, whose template repeats the dodge label, shows the resistance to critical damage, which the levels raise and
/// no other line names, as a percentage under the one name that every screen gives it. Below the level or
/// the aptitude grade that the mastery asks for, the notice stands in place of the name line, and no level adds
/// anything. The text under the lines is the mastery's own description.
void showMastery(Preview& preview, scene::Node& page) {
  using data::skill::Key;
  const Sample::Inspected inspected = inspectedInView(preview);
  const data::Mastery* mastery = inspectedMastery(preview);
  if (!mastery) return;
  const auto& icons = preview.tables().load(data::Config_UIPath).job;
  if (mastery->type >= 1 && mastery->type <= static_cast<int>(icons.size())) {
    page.at<scene::ImageNode>("Image_category").texture.name = icons[static_cast<std::size_t>(mastery->type - 1)];
  }
  const data::Hero* captain = preview.tables().load(data::Config_Hero).find(inspected.captain);
  const bool open = captain && data::masteryOpenTo(*mastery, inspected.level, captain->showPotential);
  page.at("Text_close").visible = !open;
  page.at("Text_categorylv").visible = open;
  page.at<scene::TextNode>("Text_categorylv").setText(fmt::format("{} Lv.{}", mastery->name, inspected.masteryLevel));

  constexpr std::pair<const char*, Key> kLines[] = {
      {"bingZhong1", Key::atk},
      {"bingZhong2", Key::def},
      {"bingZhong3", Key::maxHp},
      {"bingZhong4", Key::criValue},
      {"bingZhong5", Key::dodgeValue},
      {"bingZhong6", Key::toughValue},
      {"bingZhong7", Key::hitValue},
      {"bingZhong8", Key::moveSpd},
  };
  const TrialSetup units = captain ? skillUnitsOf(preview, *captain, inspectedHeld(preview)) : TrialSetup{};
  std::map<Key, double> totals = masteryTotals(preview, units, mastery->id, open ? inspected.masteryLevel : 0);
  for (const auto& [node, key] : kLines) {
    auto& line = page.at<scene::TextNode>(node);
    const std::string_view gap = line.text.ends_with(' ') ? "" : " ";
    line.setText(fmt::format("{}{}{}", line.text, gap, data::numberText(totals[key])));
  }
  auto& resistance = page.at<scene::TextNode>("bingZhong9");
  resistance.setText(fmt::format("{} {}", criticalDamageResistanceLabel(), data::percentText(totals[Key::criDmgToughRate], 6)));
  fitOnItsLine(preview, resistance);

  // The text stands at the top of the text area, as wide as the area and wrapped inside it; a text taller than the
  // area scrolls within it, so that every line can be brought into view.
  auto& area = *page.at("ScrollView_2").as<scene::ScrollNode>();
  if (scene::Node* old = area.find("desc")) old->detach().reset();
  const double width = area.extent(preview.canvas()).width;
  const scene::NodeRecord place{.name = "desc", .anchor = {0, 1}, .size = scene::Size{width, 0}};
  scene::TextRecord words{.fontSize = 20, .fixedBox = true};
  words.shadow = scene::Shadow{};
  auto text = std::make_unique<scene::TextNode>(place, words);
  setRuns(*text, data::parseColorMarkup(mastery->desc));
  constexpr double kBelow = 5;
  text->size->height = wrappedHeight(preview.canvas(), *text);
  area.innerSize.height = std::max(area.extent(preview.canvas()).height, text->size->height + 2 * kBelow);
  text->position = {0, area.innerSize.height - kBelow};
  area.add(std::move(text));
}

/// Writes a value after a line's label, in the same node, with a blank between unless the label ends in one.
void afterLabel(scene::TextNode& line, const std::string& value) {
  const std::string_view gap = line.text.ends_with(' ') ? "" : " ";
  line.setText(fmt::format("{}{}{}", line.text, gap, value));
}

/// The gem that a part's sockets take, at a level.
std::optional<int> gemOfPart(const data::EquipmentPart& part, int level) {
  const int kind = *part.StoneTypes;
  if (kind < 1 || level < 1) return std::nullopt;
  return data::gemOf(kind, level);
}

/// Each part's gems by name, one for each socket that holds one, the total of what they give on each effect line, and
/// the resonance that the sockets reach, with the display value of each of its skills. The seventh line, whose template
/// repeats the critical label of the fourth, shows the resistance to critical damage, which the invincible gems raise
/// and no other line names, as a share under the one name that every screen gives it. Below the first resonance level the block
/// reads level 0, and its lines name the first level's bonuses at nothing, as the player's own gem popup does.
void showGems(Preview& preview, scene::Node& page) {
  using data::skill::Key;
  const InspectedParts held = inspectedParts(preview);
  const auto& parts = preview.tables().load(data::Config_EquipSkills);
  const auto& gems = preview.tables().load(data::Config_Stone);
  const auto& items = preview.tables().load(data::Config_Item);
  SkillTrial trial(preview.tables(), skillUnitsOf(preview, nullptr));
  std::map<Key, double> totals;
  for (int n = 1; n <= static_cast<int>(data::kEquipmentParts); ++n) {
    const data::EquipmentPart* part = parts.find(n);
    const int sockets = part ? std::clamp(part->num, 0, data::kGemSockets) : 0;
    std::vector<std::string> names;
    for (int socket = 0; socket < sockets; ++socket) {
      const int level = held.gems[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(socket)];
      const std::optional<int> gemId = gemOfPart(*part, level);
      const data::Gem* gem = gemId ? gems.find(*gemId) : nullptr;
      const data::Item* item = gemId ? items.find(*gemId) : nullptr;
      if (!gem || !item) continue;
      names.push_back(item->name);
      for (const data::SkillAtLevel& bonus : *gem->rankUp1) {
        const data::skill::SkillEffect effect = trial.evaluate(bonus.skillId, bonus.lv);
        if (!effect.permanentIncAttr) continue;
        for (Key key : {Key::atk, Key::def, Key::maxHp, Key::criValue, Key::dodgeValue, Key::toughValue,
                        Key::criDmgToughRate, Key::hitValue}) {
          totals[key] += effect.permanentIncAttr->number(key).value_or(0);
        }
      }
    }
    auto& named = page.at<scene::TextNode>("Text_gems" + std::to_string(n));
    named.setText(fmt::format("{}", fmt::join(names, ", ")));
    fitOnItsLine(preview, named);
  }
  constexpr std::pair<const char*, Key> kEffects[] = {
      {"text_gem1", Key::atk},
      {"text_gem2", Key::def},
      {"text_gem3", Key::maxHp},
      {"text_gem4", Key::criValue},
      {"text_gem5", Key::dodgeValue},
      {"text_gem6", Key::toughValue},
      {"text_gem8", Key::hitValue},
  };
  for (const auto& [node, key] : kEffects) {
    afterLabel(page.at<scene::TextNode>(node), data::numberText(totals[key]));
    fitOnItsLine(preview, page.at<scene::TextNode>(node));
  }
  auto& resistance = page.at<scene::TextNode>("text_gem7");
  resistance.setText(fmt::format("{} {}", criticalDamageResistanceLabel(), data::percentText(totals[Key::criDmgToughRate], 6)));
  fitOnItsLine(preview, resistance);

  const auto& levels = preview.tables().load(data::Config_StoneResonate);
  const data::GemResonance* reached = data::gemResonance(levels, held.gems);
  page.at<scene::TextNode>("Text_gemsLv").setText(std::to_string(reached ? reached->stonelevel : 0));
  const data::GemResonance* shown = reached ? reached : levels.find(kFirstGemResonance);
  if (!shown) return;
  int line = 0;
  for (data::SkillAtLevel bonus : *shown->rankUp1) {
    if (++line > 4) break;
    if (!reached) bonus.lv = 0;
    const data::skill::SkillEffect effect = trial.evaluate(bonus.skillId, bonus.lv);
    const std::optional<double> value = effect.permanentIncAttr ? effect.permanentIncAttr->number(Key::note1) : std::nullopt;
    // The last line's display value is a share, in percent to two places, rounded down.
    const double figure = value.value_or(0);
    const std::string text = line == 4 ? data::roundedText(std::floor(figure * 100) / 100, 2) + "%" : data::numberText(figure);
    auto& shownLine = page.at<scene::TextNode>("text_gongming" + std::to_string(line));
    afterLabel(shownLine, text);
    fitOnItsLine(preview, shownLine);
  }
}

/// Every part holds an item, at its strengthening level on its slot and with the stars of its refining; a part that
/// wears nothing shows the empty slot's plus and no stars. The bonus
/// totals the parts' strengthening and the resonance that each track reaches, and each line words the skill of one
/// track's resonance: strengthening, refining, rank. A track short of its first level words that level's skill, dimmed,
/// with the level that unlocks it. Which items are worn, and so their icons, is the server's to send.
void showEquipment(Preview& preview, scene::Node& page) {
  const InspectedParts parts = inspectedParts(preview);
  const auto& strengthenings = preview.tables().load(data::Config_EquipLevelUp);
  const auto& refinings = preview.tables().load(data::Config_EquipLevelRankUp);
  std::map<std::string, double, std::less<>> totals;
  for (int part = 1; part <= static_cast<int>(data::kEquipmentParts); ++part) {
    const auto at = static_cast<std::size_t>(part - 1);
    scene::Node& slot = page.at("equip" + std::to_string(part));
    slot.at("Image_Jia").visible = parts.bare[at];
    slot.at<scene::TextNode>("Text_Lv").setText(std::to_string(parts.strengthening[at]));
    const data::EquipRankUpLevel* refining = refinings.find(parts.refining[at]);
    for (int star = 1; star <= 5; ++star) {
      slot.at("Image_Star" + std::to_string(star)).visible = !parts.bare[at] && refining && star <= refining->star;
    }
    const data::StrengthenLevel* strengthening = strengthenings.find(parts.strengthening[at]);
    const auto bonus = strengthening ? data::strengthenBonus(*strengthening, part) : std::nullopt;
    if (bonus) totals[bonus->name] += bonus->amount;
  }
  const std::pair<data::ResonanceKind, const std::array<int, data::kEquipmentParts>*> kTracks[] = {
      {data::ResonanceKind::Strengthening, &parts.strengthening},
      {data::ResonanceKind::RankUp, &parts.refining},
      {data::ResonanceKind::Quality, &parts.rank},
  };
  const auto& resonances = preview.tables().load(data::Config_EquipLegion);
  int line = 0;
  for (const auto& [kind, levels] : kTracks) {
    ++line;
    const data::ResonanceStanding standing =
        data::equipResonance(resonances, data::resonanceRowsOf(preview.tables().load(data::Config_GameData), kind), *levels);
    auto& text = page.at<scene::TextNode>("equipEffect" + std::to_string(line));
    if (standing.reached) {
      for (const data::AttribBonus& bonus : *standing.reached->attr) totals[bonus.name] += bonus.amount;
    }
    const data::EquipResonance* shown = standing.reached ? standing.reached : standing.next;
    if (!shown || shown->skill->empty()) continue;
    const data::SkillAtLevel& skill = shown->skill->front();
    describeSkill(preview, text, nullptr, skill.skillId, skill.lv);
    if (standing.reached) continue;
    constexpr std::uint8_t kDimmed = 128;
    text.opacity = kDimmed;
    text.append(" (" + data::resonanceCondition(kind, shown->needLv) + ")");
  }
  for (const char* attribute : {"atk", "def", "maxHp", "criValue", "dodgeValue", "toughValue", "hitValue"}) {
    const auto total = totals.find(attribute);
    auto& value = page.at<scene::TextNode>(attribute);
    value.setText(data::numberText(total == totals.end() ? 0 : total->second));
    fitOnItsLine(preview, value);
  }
}

const Wiring equipmentPage = wiring("ui/common/OtherPlayerHeroInfoModeEquipment").of({runs(showEquipment)});

const Wiring gemsPage = wiring("ui/common/OtherPlayerHeroInfoModeJewel").of({runs(showGems)});

const Wiring mastery = wiring("ui/common/OtherPlayerHeroInfoModeProfession").of({runs(showMastery)});

// The previews.

constexpr std::string_view kPreviewedBondRow = "ui/heroui/HeroJiBanNode1";

/// The rows of the sources topic stand this far apart, and this far in from the content area's edges.
constexpr double kSourceGap = 8;

/// Lists on the sources topic the ways of obtaining a captain's fragments, as the sources popup lists them, one wide row
/// each from the top of the content area, which scrolls once they pass its foot. A list filled again keeps its node,
/// which the topic's tab shows and hides.
scene::Node& sourcesList(Preview& preview, scene::Node& panel) {
  scene::Node& area = panel.at("Image_1044");
  if (scene::Node* list = area.find("sources")) return *list;
  return scrollingList(preview, area, "sources");
}

/// The ship display: the captain's ship, as its ship type draws it, under the type's name art, with the type's name
/// and the ship's own where its row gives one. It stands hidden in the content area until its topic is chosen.
scene::Node& shipDisplay(scene::Node& panel) {
  scene::Node& area = panel.at("Image_1044");
  if (scene::Node* shown = area.find("ship")) return *shown;
  scene::Node& display = area.add(std::make_unique<scene::Node>(scene::NodeRecord{.name = "ship", .visible = false}));
  display.add(std::make_unique<scene::ImageNode>(
      scene::NodeRecord{.name = "picture", .position = {350, 200}, .anchor = {0.5, 0.5}, .size = scene::Size{420, 250}},
      scene::ImageRecord{}));
  display.add(std::make_unique<scene::ImageNode>(
      scene::NodeRecord{.name = "nameArt", .position = {350, 370}, .anchor = {0.5, 0.5}, .size = scene::Size{120, 40}},
      scene::ImageRecord{}));
  const scene::NodeRecord place{.name = "words", .colour = {255, 240, 200}, .position = {350, 50}, .anchor = {0.5, 0.5}};
  display.add(std::make_unique<scene::TextNode>(place, scene::TextRecord{.text = "", .fontSize = 24, .shadow = scene::Shadow{}}));
  return display;
}

void showShipDisplay(Preview& preview, scene::Node& panel, const data::Hero& captain) {
  scene::Node& display = shipDisplay(panel);
  display.at<scene::ImageNode>("picture").texture.name = data::shipTypePicture(captain.job);
  const auto& names = preview.tables().load(data::Config_GameData).jobNameImg;
  if (captain.job >= 1 && std::cmp_less_equal(captain.job, names.size())) {
    display.at<scene::ImageNode>("nameArt").texture.name = names[static_cast<std::size_t>(captain.job - 1)];
  }
  const data::UnitType* type = preview.tables().load(data::Config_HeroJob).find(captain.job);
  std::string words = type ? type->name : "";
  if (captain.chuanname != "-1" && !captain.chuanname.empty()) words += (words.empty() ? "" : " · ") + captain.chuanname;
  display.at<scene::TextNode>("words").setText(words);
}

void listWideSources(Preview& preview, scene::Node& panel, const data::Hero& captain) {
  scene::Node& area = panel.at("Image_1044");
  scene::Node* list = &sourcesList(preview, panel);
  while (!list->children().empty()) list->children().back()->detach().reset();
  std::vector<std::unique_ptr<scene::Node>> rows = fragmentSourceRows(preview, captain, SourceRows::Wide);
  std::vector<double> heights;
  double total = kSourceGap;
  for (const auto& row : rows) total += heights.emplace_back(row->bounds(preview.canvas()).height) + kSourceGap;
  auto& scroll = static_cast<scene::ScrollNode&>(*list);
  scroll.innerSize.height = std::max(total, area.extent(preview.canvas()).height);
  double top = scroll.innerSize.height - kSourceGap;
  for (std::size_t at = 0; at < rows.size(); ++at) {
    top -= heights[at];
    rows[at]->position = {kSourceGap - 3, top};
    top -= kSourceGap;
    list->add(std::move(rows[at]));
  }
}

const Wiring topics = wiring("ui/common/HeroInfoRight").of({
    // By itself the panel shows the sources of the captain whose fragments the sources popup shows.
    runs([](Preview& preview, scene::Node& panel) {
      sourcesList(preview, panel);
      shipDisplay(panel);
      if (const data::Hero* captain = fragmentSourcesCaptain(preview)) {
        listWideSources(preview, panel, *captain);
        showShipDisplay(preview, panel, *captain);
      }
    }),
    tabs({
        tab("Button_2", shows("Image_1044/sources")),
        // The bonds' rows, none until a captain's bonds are placed.
        tab("Button_1", rows("Image_1044", kPreviewedBondRow, 0)),
        // The ship display shows the captain's ship.
        tab("Button_3", shows("Image_1044/ship")),
    }),
    // The arrows hint at more sources above and below the ones in view.
    marksRowsAbove("Image_1044/sources", "upArrow"),
    marksRowsBelow("Image_1044/sources", "downArrow"),
});

/// Row N of the bonds tab shows the previewed captain's N-th bond: its name, a head for each member, and its grade and
/// effect at the level that it stands at for the captain (the first for one not held); its view button opens the upgrade of that bond. A preview raises no bond itself, so no row's dot
/// calls for a tap. Rows beyond its bonds go.
void showPreviewedBonds(Preview& preview, scene::Node& strip, const data::Hero& captain) {
  const auto& table = preview.tables().load(data::Config_HeroYuan);
  std::vector<const data::Bond*> bonds;
  for (std::size_t n = 0; n < captain.heroYuan.size(); ++n) {
    if (const data::Bond* bond = table.find(captain.heroYuan[n])) bonds.push_back(bond);
  }
  scene::Node& list = strip.at("Image_1044");
  removePlaced(list);
  placeRows(preview, list, rows("", kPreviewedBondRow, static_cast<int>(bonds.size())).cell(696, 143));
  const std::vector<scene::Node*> placed = rowsOf(list);
  for (std::size_t n = 0; n < placed.size(); ++n) {
    scene::Node* row = placed[n];
    const data::Bond* bond = bonds[n];
    row->at<scene::TextNode>("name").setText(bond->name);
    fillBondMembers(preview, *row, *bond);
    row->at("tishi").visible = false;
    opensBondUpgrade(preview, row->at("Button_1"), *bond, captain.id);
    showBondRow(preview, *row, *bond, bondLevelHeld(heldRecord(preview.sample(), captain.id), *bond));
  }
}

/// The right panel shows the captain's skills, bonds and sources.
void showPreviewedStrip(Preview& app, scene::Node& preview, const data::Hero& captain) {
  if (scene::Node* strip = preview.search("RightNode")) showCaptainInformation(app, *strip, captain);
}

// A preview shows one captain: on its card, in the full screen's name strip, by its stamp, owned or not, and by its
// fragments held, against what its next star takes, or, for a captain not held, what composing it takes. `holder` is
// the path, with a "/" behind it, under which the preview keeps its bar and count. Without that star's row the
// template's count stays.
constexpr std::string_view kWindowPreview = "ui/common/HeroInfo1";

void showPreviewedCaptain(Preview& preview, scene::Node& root, const std::string& holder, const data::Hero& captain,
                          std::optional<HeldAs> foreign = std::nullopt) {
  if (scene::Node* card = root.find(holder == "panel/" ? "panel/LeftNode" : "LeftNode")) {
    showOnCard(preview, *card, captain, foreign);
    // The card's portrait is the captain's own full figure.
    if (scene::Node* portrait = card->find("hero_img")) {
      showPicture(*portrait->as<scene::ImageNode>(), fmt::format("heroBodyBig_{}.png", captain.id), {330, 440});
    }
  }
  if (scene::Node* band = root.find("node_top/Image_q")) fillNameBand(*band, captain);
  showPreviewedStrip(preview, root, captain);
  // Another side's captain is not the player's, whether or not the player holds one of the same.
  const bool held = !foreign && holdsCaptain(preview.sample(), captain.id);
  root.at<scene::ImageNode>("panel/status").texture = {held ? "artText2_yiyongyou.png" : "artText2_weihuode.png"};
  // The window's word before the bar: the window's own, composing, for a captain not held; for one held the fragments
  // go to its next star, which the star-up feature's name says.
  if (auto* word = root.find("panel/type") ? root.at("panel/type").as<scene::TextNode>() : nullptr) {
    const auto& features = preview.tables().load(data::Config_GameData).newBie.openLvs;
    const auto starUp = features.find("starUp");
    if (held && starUp != features.end()) {
      word->setText(starUp->second.name);
    } else if (!held) {
      word->setText(layout::layouts().create(kWindowPreview)->at<scene::TextNode>("panel/type").text);
    }
  }
  const auto fragments = fragmentsTowardNextStar(preview, captain);
  if (!fragments) {
    // With no star ahead nothing is needed: the count is what is held, over a full bar.
    root.at<scene::TextNode>(holder + "process").setText(std::to_string(preview.sample().items.contains(captain.needSoul) ? preview.sample().items.at(captain.needSoul) : 0));
    root.at<scene::ProgressBarNode>(holder + "LoadingBar_11").percent = 100;
    return;
  }
  const auto [have, needed] = *fragments;
  root.at<scene::TextNode>(holder + "process").setText(fmt::format("{}/{}", have, needed));
  root.at<scene::ProgressBarNode>(holder + "LoadingBar_11").percent =
      std::min(100.0, 100.0 * static_cast<double>(have) / needed);
}

/// Opened on its own, a preview shows the captain in view on the captain screens.
Wire previewsViewedCaptain(const std::string& holder) {
  return runs([holder](Preview& preview, scene::Node& root) {
    const data::Hero* captain = preview.tables().load(data::Config_Hero).find(preview.sample().viewedCaptain().id);
    if (captain) showPreviewedCaptain(preview, root, holder, *captain);
  });
}

// The top bar names the captain and counts its fragments.
const Wiring fullPreview = wiring("ui/common/HeroInfo").of({
    withoutBarTitle(),
    each({"money", "food", "gold"}, hides("node_top/bg_top/Image_#_bg")),
    passesTaps("panel"),
    hides("LeftNode/hero_box/name_txt"),
    previewsViewedCaptain("node_top/"),
});

// The skill strip would lie over the window's title bar.
const Wiring windowPreview = wiring("ui/common/HeroInfo1").of({
    each({"Image_465", "Image_464", "Image_100", "icon1", "icon2", "icon3", "icon4"}, hides("panel/RightNode/#")),
    previewsViewedCaptain("panel/"),
});

}  // namespace

void showCaptainInformation(Preview& app, scene::Node& panel, const data::Hero& captain) {
  scene::Node* strip = &panel;
  // The sources topic lists the ways of obtaining this captain's fragments, and does so again whenever it is chosen.
  const auto listSources = [&app, strip, &captain] { listWideSources(app, *strip, captain); };
  listSources();
  showShipDisplay(app, *strip, captain);
  scene::Node& sourcesTab = strip->at("Button_2");
  whenTapped(sourcesTab, [listSources, choose = sourcesTab.onTap] {
    if (choose) choose();
    listSources();
  });
  scene::Node& bondsTab = strip->at("Button_1");
  whenTapped(bondsTab, [&app, strip, &captain, choose = bondsTab.onTap] {
    if (choose) choose();
    showPreviewedBonds(app, *strip, captain);
  });
  const auto& skills = app.tables().load(data::Config_HeroSkill);
  const int ids[] = {captain.sk1, captain.sk2, captain.sk3, captain.sk4};
  for (std::size_t n = 0; n < std::size(ids); ++n) {
    const data::HeroSkill* skill = skills.find(ids[n]);
    if (scene::Node* slot = strip->find("icon" + std::to_string(n + 1)); slot && skill) fillSkillSlot(*slot, *skill);
  }
}

void previewCaptain(Preview& preview, scene::Node& root, const data::Hero& captain, std::optional<HeldAs> foreign) {
  showPreviewedCaptain(preview, root, root.find("node_top/process") ? "node_top/" : "panel/", captain, foreign);
}

void openPlayerProfile(Preview& preview, const ProfileOf& player) {
  preview.sample().ownProfileInView = player.own;
  preview.sample().profileFleetSent = player.fleetSent;
  preview.openFilled("OTHERPLAYERINFO", [player](Preview&, scene::Node& profile) {
    if (!player.name.empty()) profile.at<scene::TextNode>("panel/name").setText(player.name);
    if (player.level) profile.at<scene::TextNode>("panel/Lv").setText(*player.level);
    if (player.post) profile.at<scene::TextNode>("panel/Official").setText(*player.post);
    if (player.guild) profile.at<scene::TextNode>("panel/FactionName").setText(*player.guild);
  });
}

}  // namespace keel::app
