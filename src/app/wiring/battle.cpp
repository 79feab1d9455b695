// The road of a battle, stepped through by taps: formation, loading, versus intro, HUD, result and rewards.

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/core.h>

#include "app/connect.h"
#include "app/filling/markup.h"
#include "app/filling/message_box.h"
#include "app/filling/notices.h"
#include "app/filling/rewards.h"
#include "app/filling/skills.h"
#include "app/placing.h"
#include "app/preview.h"
#include "app/sample.h"
#include "app/wiring/features.h"
#include "app/wiring/shared.h"
#include "data/captain/hero_growth.h"
#include "data/captain/hero_skills.h"
#include "data/captain/heroes.h"
#include "data/captain/npcs.h"
#include "data/captain/ship_types.h"
#include "data/config/game_data.h"
#include "data/saturated.h"
#include "data/text/language.h"
#include "data/text/markup.h"
#include "data/text/named_dialogs.h"
#include "data/text/placeholders.h"
#include "data/world/gem_contest.h"
#include "data/world/instances.h"
#include "data/world/port_visits.h"
#include "data/world/ports.h"
#include "data/world/sortie_admission.h"

namespace keel::app {
namespace {

/// The hunt that the sample fights and sweeps, over whose sea the battle screens stand: the one that the player chose,
/// or else the first of the tables. A chosen hunt without a row is none, never another stage.
const data::InstanceStage* sampleHunt(Preview& preview) {
  const auto& hunts = preview.tables().load(data::Config_InstanceData);
  if (const auto& chosen = preview.sample().hunts.chosen) return hunts.find(*chosen);
  return hunts.begin() == hunts.end() ? nullptr : &*hunts.begin();
}

/// The stage that the battle screens stand for, while the squad was made up for one (a pirate hunt, the trade
/// encounter's, a level battle's or an adventure-book challenge's); none for another screen's battle, whose stage and
/// sea are the server's. A classic battle's point and a voyage trial's stage are rows of their own tables, not stages
/// of the hunts' table, and the screens show none of the hunts for them.
const data::InstanceStage* huntFought(Preview& preview) {
  const Sample& sample = preview.sample();
  if (sample.sortieFor != Sample::SortieFor::Stage) return nullptr;
  const auto& types = preview.tables().load(data::Config_GameData).batType;
  if (sample.hunts.battleType == types.classic || sample.hunts.battleType == types.heroTrial) return nullptr;
  return sampleHunt(preview);
}

/// The battlefield of the sample hunt, under the screen, as its row names it. A hunt without a row, or a scene that
/// the catalogue lacks, leaves the screen without one.
Wire overTheHuntsSea() {
  return runs([](Preview& preview, scene::Node& root) {
    const data::InstanceStage* hunt = huntFought(preview);
    if (!hunt) return;
    const std::string scene = data::battleScenePath(hunt->battleFieldId);
    if (preview.catalogue().find(scene)) placeScene(preview, root, over(scene));
  });
}

Wire shipTypeTabs() { return tabs({each({"All", "Chariot", "Cavalryman", "Counsellor", "Archer", "Pickman"}, tab("panel/Btn#"))}); }

/// The ship type that each tab after the first keeps; the first keeps every one. The tabs' names do not tell it.
constexpr std::pair<std::string_view, int> kSquadTabJobs[] = {
    {"Chariot", 1},
    {"Cavalryman", 5},
    {"Counsellor", 3},
    {"Archer", 2},
    {"Pickman", 4},
};

/// Whether a captain may sail in the battle that the squad is made up for: in a classic battle, a voyage trial, a level
/// battle or an adventure-book challenge, only captains whom the stage's row admits do, so the squad screens neither
/// list nor place the others.
bool mayTakePart(Preview& preview, const data::Hero& captain) {
  const Sample& sample = preview.sample();
  if (sample.sortieFor != Sample::SortieFor::Stage || !sample.hunts.chosen) return true;
  return data::admitsToSortie(preview.tables(), sample.hunts.battleType, *sample.hunts.chosen, captain);
}

/// The captains that the player holds, that the tables know and that may sail in the battle in view, the shown one
/// first, as the captain list orders them.
std::vector<std::pair<const data::Hero*, Sample::HeldCaptain>> heldCaptains(Preview& preview) {
  const auto& heroes = preview.tables().load(data::Config_Hero);
  const Sample& sample = preview.sample();
  std::vector<Sample::HeldCaptain> held = {sample.captain};
  held.insert(held.end(), sample.otherCaptains.begin(), sample.otherCaptains.end());
  std::vector<std::pair<const data::Hero*, Sample::HeldCaptain>> known;
  for (const Sample::HeldCaptain& record : held) {
    const data::Hero* captain = heroes.find(record.id);
    if (captain && mayTakePart(preview, *captain)) known.emplace_back(captain, record);
  }
  return known;
}

using ListedHook = void (*)(Preview&, scene::Node& head, const data::Hero& captain);

/// How a squad screen lays the heads of its list: the head's layout, how many stand in a line, at what scale and in
/// what cell.
struct SquadHeads {
  std::string_view layout;
  int across;
  double scale;
  scene::Size cell;
};

// The formation and the trade dispatch set six heads in a line across their list area; the fleet preparation sets
// four of its cards.
constexpr SquadHeads kFormationHeads{"ui/common/CharHeadNode2", 6, 1, {126, 160}};
constexpr SquadHeads kFleetCards{"ui/common/CharHeadNode5", 4, 0.94, {120, 180}};

/// The name of the list that scrolls over a squad screen's list area.
constexpr std::string_view kSquadList = "captains";

/// Fills the list with a head for each held captain of a ship type, or of every type, in a list that scrolls over the
/// list area once they are more than it holds. A head shows its captain's level, stars, rank and ship type, and
/// whether he lies fallen; a touch on a fallen captain's image leads to the revive dialog, as the formation's hint
/// says, rather than into the fleet.
void fillSquadList(Preview& preview, scene::Node& screen, const SquadHeads& shape, std::optional<int> job,
                   ListedHook hook) {
  std::vector<std::pair<const data::Hero*, Sample::HeldCaptain>> listed;
  for (const auto& entry : heldCaptains(preview)) {
    if (!job || entry.first->job == *job) listed.push_back(entry);
  }
  scene::Node& area = screen.at("panel/ImgTableContent");
  scene::Node& list = scrollingList(preview, area, kSquadList);
  if (listed.empty()) return;
  placeRows(preview, list,
            rows("", shape.layout, static_cast<int>(listed.size()))
                .columns(shape.across)
                .scale(shape.scale)
                .cell(shape.cell.width, shape.cell.height));
  // The fallen mark of a head in the first line stands over its cell, and the name of one in the last line under it:
  // the list leaves room for both, so that a drag brings either whole into view.
  constexpr double kAbove = 10;
  constexpr double kBelow = 14;
  scene::Node& block = *list.children().back();
  auto& scroller = *list.as<scene::ScrollNode>();
  scroller.innerSize.height = std::max(area.extent(preview.canvas()).height, block.size->height + kAbove + kBelow);
  block.position.y = scroller.innerSize.height - kAbove - block.size->height;
  const std::vector<scene::Node*> heads = rowsOf(list);
  for (std::size_t at = 0; at < heads.size() && at < listed.size(); ++at) {
    const auto& [captain, record] = listed[at];
    scene::Node& head = *heads[at];
    fillFullHead(preview, head, *captain, heldAs(record));
    // The formation's heads keep their bars where the name would stand, and name the captain under them.
    if (scene::Node* under = head.find("Name")) under->visible = true;
    if (hook) hook(preview, head, *captain);
    if (hasFallen(preview.sample(), captain->id)) {
      whenTapped(head.at("Quality"), [&preview] { preview.open("HEROREVIVE"); });
    }
  }
}

/// The list starts with every held captain; a tab fills it anew with those of its ship type.
Wire squadListByTab(const SquadHeads& shape, ListedHook hook = nullptr) {
  return runs([&shape, hook](Preview& preview, scene::Node& screen) {
    fillSquadList(preview, screen, shape, std::nullopt, hook);
    const auto refills = [&preview, &screen, &shape, hook](std::string_view tab, std::optional<int> job) {
      scene::Node& button = screen.at("panel/Btn" + std::string(tab));
      button.onTap = [then = button.onTap, &preview, &screen, &shape, job, hook] {
        if (then) then();
        fillSquadList(preview, screen, shape, job, hook);
      };
    };
    refills("All", std::nullopt);
    for (const auto& [tab, job] : kSquadTabJobs) refills(tab, job);
  });
}

// A head keeps the taps on its frame. The lists that hold heads place captains by their automatic choice, and a touch
// on a fallen captain's head leads to the revive dialog; by itself a head stands for the captain in view.
constexpr std::string_view kHeadsTouch =
    "the head keeps the taps on its frame; only a captain fallen in battle answers one, in the formation's lists, where "
    "his head leads to the revive dialog";

// The heads show all their marks at once until the game picks some. These are captains in harbour, not chosen.
const Wiring listedHead = wiring("ui/common/CharHeadNode2").of({
    showsViewedCaptain(fillFullHead),
    hides("Selected"),
    hides("TxtName"),
    unanswered("Quality", kHeadsTouch),
});
// A card bears the mark of the team that holds its captain, as every full head does.
const Wiring listedCard =
    wiring("ui/common/CharHeadNode5").of({
        showsViewedCaptain(fillFullHead),
        unanswered("Quality", kHeadsTouch),
    });
const Wiring framedHead = wiring("ui/common/CharHeadNode3").of({
    showsViewedCaptain([](Preview& preview, scene::Node& head, const data::Hero& captain, HeldAs held) {
      fillSimpleHead(preview, head.at("Node_Head"), captain, held);
    }),
    hides("Text_Name"),
});

/// The captains that a formation takes, as its count reads (0/5).
constexpr int kFormationPlaces = 5;

constexpr int kMostTeams = 5;

constexpr std::string_view kTeamNumeral = "panel/Image_chuandui";

/// The captain in each slot of a team, from 1, with its growth; none for an empty slot, a team not formed, a captain
/// that the player no longer holds or the tables do not know, or one that may not sail in the battle in view.
std::vector<std::pair<const data::Hero*, const Sample::Captain*>> slotsOf(Preview& preview, int team) {
  constexpr std::size_t kSlots = Sample::Squads::kSlots;
  std::vector<std::pair<const data::Hero*, const Sample::Captain*>> slots(kSlots, {nullptr, nullptr});
  const Sample& sample = preview.sample();
  if (team < 1 || team > std::ssize(sample.squads.teams)) return slots;
  const auto& heroes = preview.tables().load(data::Config_Hero);
  const auto& placed = sample.squads.teams[static_cast<std::size_t>(team - 1)];
  for (std::size_t slot = 0; slot < kSlots; ++slot) {
    const data::Hero* captain = heroes.find(placed[slot]);
    const Sample::Captain* held = heldRecord(sample, placed[slot]);
    if (captain && held && mayTakePart(preview, *captain)) slots[slot] = {captain, held};
  }
  return slots;
}

/// The slots of the team that the squad screens have in view.
std::vector<std::pair<const data::Hero*, const Sample::Captain*>> slotsInView(Preview& preview) {
  return slotsOf(preview, preview.sample().squads.inView);
}

/// The captains that sail: those in the slots of the team in view, in slot order.
std::vector<std::pair<const data::Hero*, Sample::HeldCaptain>> sailingCaptains(Preview& preview) {
  std::vector<std::pair<const data::Hero*, Sample::HeldCaptain>> sailing;
  for (const auto& [captain, held] : slotsInView(preview)) {
    if (captain) sailing.emplace_back(captain, *held);
  }
  return sailing;
}

/// The summed combat power of the captains in a team's slots.
std::int64_t powerOfSlots(Preview& preview, const std::vector<std::pair<const data::Hero*, const Sample::Captain*>>& slots) {
  std::int64_t total = 0;
  for (const auto& [captain, held] : slots) {
    if (!captain) continue;
    if (const auto power = powerOf(preview, *captain, heldAs(*held))) data::addTo(total, *power);
  }
  return total;
}

/// The summed combat power of the captains in the slots of the team in view.
std::int64_t teamPower(Preview& preview) { return powerOfSlots(preview, slotsInView(preview)); }

/// Whether a captain sails a trade route now, with a fleet that has set out on it.
bool atSea(const Sample& sample, int captain) {
  return std::ranges::any_of(sample.trade.routesRunning,
                             [captain](const auto& route) { return std::ranges::find(route.second, captain) != route.second.end(); });
}

/// The automatic choice puts the held captains, in the list's order, into the first slots of the team in view, as
/// many as the squad takes, and empties the rest. A captain who lies fallen joins no fleet until he is revived, as his
/// head in the list leads to the revive dialog: the choice passes him by. A trade fleet's choice passes by the captains
/// who sail another route too. A team not yet formed is formed, with those before it.
Wire choosesSquad(int places, bool passesCaptainsAtSea = false) {
  return runs([places, passesCaptainsAtSea](Preview& preview, scene::Node&) {
    Sample::Squads& squads = preview.sample().squads;
    const int team = std::clamp(squads.inView, 1, kMostTeams);
    if (std::ssize(squads.teams) < team) squads.teams.resize(static_cast<std::size_t>(team));
    auto& slots = squads.teams[static_cast<std::size_t>(team - 1)];
    slots.fill(0);
    std::size_t slot = 0;
    for (const auto& [captain, record] : heldCaptains(preview)) {
      if (!std::cmp_less(slot, places) || slot >= slots.size()) break;
      if (hasFallen(preview.sample(), captain->id)) continue;
      if (passesCaptainsAtSea && atSea(preview.sample(), captain->id)) continue;
      slots[slot++] = captain->id;
    }
  });
}

/// The fill of a slot's HP or morale bar, over its back and of its size, in the pictures of the heads' own bars; made
/// the first time that the slot is shown.
scene::ProgressBarNode& slotBar(scene::Node& back, bool hp) {
  if (scene::Node* made = back.find("bar"); made && made->as<scene::ProgressBarNode>()) return *made->as<scene::ProgressBarNode>();
  const scene::Size size = back.size.value_or(scene::Size{86, 8});
  const scene::NodeRecord place{.name = "bar", .position = {size.width / 2, size.height / 2}, .anchor = {0.5, 0.5}, .size = size};
  const scene::ProgressBarRecord bar{.texture = scene::Texture{hp ? "common2_bar_hp.png" : "common2_bar_mp.png"}};
  return static_cast<scene::ProgressBarNode&>(back.add(std::make_unique<scene::ProgressBarNode>(place, bar)));
}

/// The formation shows a tab for each team formed, the one in view current, and the plus sign lit while another can
/// be formed. Its slots hold the heads of the team's captains, and the count and the power follow them.
void showFormationTeam(Preview& preview, scene::Node& screen) {
  const Sample::Squads& squads = preview.sample().squads;
  const int formed = static_cast<int>(squads.teams.size());
  for (int team = 1; team <= kMostTeams; ++team) {
    auto& tab = screen.at<scene::ButtonNode>("panel/team" + std::to_string(team));
    tab.visible = team <= formed;
    // The tab on show takes no press.
    tab.lit = team == squads.inView;
    tab.enabled = !tab.lit;
  }
  screen.at("panel/Button_add/Image_AddLight").visible = formed < kMostTeams;
  const auto slots = slotsInView(preview);
  int placed = 0;
  for (int slot = 1; slot <= kFormationPlaces; ++slot) {
    scene::Node& head = screen.at(fmt::format("panel/Node_Hero{}/head", slot));
    const auto& [captain, held] = slots[static_cast<std::size_t>(slot - 1)];
    head.visible = captain != nullptr;
    scene::Node& box = screen.at(fmt::format("panel/Node_bg_{}", slot));
    for (const char* back : {"hp_back_", "mp_back_"}) {
      slotBar(box.at(back + std::to_string(slot)), back == std::string_view("hp_back_")).visible = captain != nullptr;
    }
    if (!captain) continue;
    ++placed;
    fillSimpleHead(preview, head, *captain, heldAs(*held));
    showLineUpBars(preview, box, *captain, fmt::format("hp_back_{}/bar", slot), fmt::format("mp_back_{}/bar", slot));
  }
  // The count of the captains placed, against the most that the formation takes.
  screen.at<scene::TextNode>("panel/Text_31").setText(std::to_string(placed));
  screen.at<scene::TextNode>("panel/Text_33").setText(std::to_string(kFormationPlaces));
  screen.at<scene::TextNode>("panel/TxtFight").setText(std::to_string(teamPower(preview)));
}

/// A team's tab puts it in view; the plus forms a new team, empty, and puts it in view.
void choosesTeams(Preview& preview, scene::Node& screen) {
  for (int team = 1; team <= kMostTeams; ++team) {
    whenTapped(screen.at("panel/team" + std::to_string(team)), [&preview, team] { preview.sample().squads.inView = team; });
  }
  whenTapped(screen.at("panel/Button_add"), [&preview] {
    Sample::Squads& squads = preview.sample().squads;
    if (std::ssize(squads.teams) >= kMostTeams) return;
    squads.teams.emplace_back();
    squads.inView = static_cast<int>(squads.teams.size());
  });
}

/// The light under a placed ship.
constexpr std::string_view kShipLight = "common_dibanlight.png";

/// A ship slot of the team in view, from 1: the ship and the badge with the captain's head, name and ship type, or
/// neither where the slot is empty.
void showShipSlot(Preview& preview, scene::Node& node, int slot) {
  const data::Hero* captain = slotsInView(preview)[static_cast<std::size_t>(slot - 1)].first;
  node.at("boat").visible = captain != nullptr;
  scene::Node& badge = node.at("heroLayout1");
  badge.visible = captain != nullptr;
  // A placed ship has a light glowing on the water under it; the light goes with the ship.
  scene::Node& light = node.at("lightbg");
  if (scene::Node* was = light.find("light")) was->detach().reset();
  if (!captain) return;
  light.add(std::make_unique<scene::ImageNode>(
      scene::NodeRecord{.name = "light", .opacity = 150, .anchor = {0.5, 0.5}, .size = scene::Size{150, 60}},
      scene::ImageRecord{.texture = {std::string(kShipLight)}}));
  badge.at<scene::TextNode>("hero_name").setText(captain->name);
  auto& head = badge.at<scene::ImageNode>("head_img");
  showCaptainsHead(preview, head, *captain, head.size.value_or(scene::Size{80, 80}));
  // The badge of the captain's ship type, one frame a type of the ship-type table; a type that it lacks bears none.
  const auto job = data::shipTypeBadgeFrame(preview.tables().load(data::Config_HeroJob), captain->job);
  badge.at("battle_job").visible = job.has_value();
  if (job) badge.at<scene::ImageNode>("battle_job").texture.name = *job;
}

/// The fleet's first three slots form its front row, the others its back row; each plate bears its row's marker.
constexpr int kFrontRowSlots = 3;
constexpr std::string_view kFrontRowMarker = "instanceMapUI_qian.png";
constexpr std::string_view kBackRowMarker = "instanceMapUI_hou.png";

/// The slots of the team in view, from the first, forming the team while it is not yet formed.
std::array<int, Sample::Squads::kSlots>& teamInView(Sample::Squads& squads) {
  const int team = std::clamp(squads.inView, 1, kMostTeams);
  if (std::ssize(squads.teams) < team) squads.teams.resize(static_cast<std::size_t>(team));
  return squads.teams[static_cast<std::size_t>(team - 1)];
}

/// The fleet shows the team in view: its numeral in the header, its summed power, and on each slot its row's marker
/// and, where it holds a captain, the ship and the badge with the captain's head, name and ship type. An empty slot
/// shows neither. A touch on a slot's ship or badge takes its captain back to the list.
void showFleetTeam(Preview& preview, scene::Node& screen) {
  screen.at<scene::TextNode>("panel/TxtFight").setText(std::to_string(teamPower(preview)));
  screen.at<scene::ImageNode>(kTeamNumeral).texture =
      scene::Texture{fmt::format("artText2_upper{}.png", preview.sample().squads.inView)};
  for (int slot = 1; slot <= Sample::Squads::kSlots; ++slot) {
    scene::Node& node = screen.at(fmt::format("panel/Node_Hero{}", slot));
    showShipSlot(preview, node, slot);
    node.at<scene::ImageNode>("position").texture.name = std::string(slot <= kFrontRowSlots ? kFrontRowMarker : kBackRowMarker);
    for (const char* touched : {"boatTouch", "heroLayout1"}) {
      whenTapped(node.at(touched), [&preview, slot] { teamInView(preview.sample().squads)[static_cast<std::size_t>(slot - 1)] = 0; });
    }
  }
}

/// A touch on a captain of the list puts the captain into the first empty slot of the team in view, or takes the
/// captain out of the team that holds him already; with every slot taken the team stays as it is.
void placesInTheFleet(Preview& preview, scene::Node& head, const data::Hero& captain) {
  whenTapped(head.at("Quality"), [&preview, id = captain.id] {
    auto& slots = teamInView(preview.sample().squads);
    if (const auto in = std::ranges::find(slots, id); in != slots.end()) {
      *in = 0;
    } else if (const auto empty = std::ranges::find(slots, 0); empty != slots.end()) {
      *empty = id;
    }
  });
}

/// The food that the captains in the slots use, each at its star, as their cards show it.
std::int64_t captainsFood(Preview& preview) {
  std::int64_t food = 0;
  for (const auto& [captain, held] : sailingCaptains(preview)) data::addTo(food, data::foodUse(*captain, held.star).value_or(0));
  return food;
}

/// The food that the sortie costs: a hunt's, as its row says; a camp fleet's, as the camp reckons the food of its
/// fleets, by the fleet's number; and on any other road, whose battle names no food of its own, the food that the
/// captains in the slots use, each at its star, as their cards show it.
std::optional<std::int64_t> sortieFood(Preview& preview) {
  const Sample& sample = preview.sample();
  if (sample.sortieFor == Sample::SortieFor::CampFleet) {
    return data::saturatedProduct(static_cast<std::int64_t>(sample.guild.campFoodPerFleet), sample.squads.inView);
  }
  if (const data::InstanceStage* hunt = huntFought(preview)) return data::mopUpFood(*hunt, 1);
  return captainsFood(preview);
}

/// The food that the sortie costs, and with `held`, the food that the player holds.
Wire showsSortieFood(bool held) {
  return runs([held](Preview& preview, scene::Node& screen) {
    if (const auto cost = sortieFood(preview)) screen.at<scene::TextNode>("panel/TxtCost").setText(std::to_string(*cost));
    if (held) screen.at<scene::TextNode>("panel/TxtTotal").setText(std::to_string(preview.sample().player.food));
  });
}

/// The sortie sails with the captains in the slots, none with an empty squad. A hunt's sails only once the player has
/// reached the level at which it opens; a sortie whose food the screen reckons only while the player holds that food,
/// which it spends. Otherwise the dialog of the refusal says why and the squad stays. The food dialog's second button
/// leads to where food is had, as the status bar's does.
Wire sails(std::string_view button) {
  return onTap(button, runs([](Preview& preview, scene::Node& screen) {
                 // A squad with no captain in its slots has no one to sail.
                 if (sailingCaptains(preview).empty()) {
                   showMessage(preview, {data::dialogs::kNoBattle, {}});
                   return;
                 }
                 Sample::Player& player = preview.sample().player;
                 const std::int64_t food = std::max<std::int64_t>(sortieFood(preview).value_or(0), 0);
                 std::optional<data::SortieRefusal> refusal;
                 int needLv = 0;
                 if (const data::InstanceStage* hunt = huntFought(preview)) {
                   needLv = data::storyBattleOpenLevel(preview.tables().load(data::Config_City), hunt->id).value_or(0);
                   refusal = data::sortieRefusal(*hunt, needLv, player.level, player.food);
                 } else if (player.food < food) {
                   refusal = data::SortieRefusal::NotEnoughFood;
                 }
                 if (refusal == data::SortieRefusal::LevelTooLow) {
                   showMessage(preview, {data::dialogs::kLevelTooLow, {std::to_string(needLv)}});
                   return;
                 }
                 if (refusal == data::SortieRefusal::NotEnoughFood) {
                   showMessage(preview, {data::dialogs::kOutOfFood, {}, [&preview](int answer) {
                                           if (answer == 2) openBank(preview);
                                         }});
                   return;
                 }
                 data::takeFrom(player.food, food);
                 preview.replace(screen, "BATTLELOADING");
               }));
}

// Both squad screens are titled with the word of the fleet going out.
constexpr std::string_view kSortieTitle = "artText_chuzhenchuandui.png";

// The player starts with no team of their own, as the template shows, and forms one with each tap on the plus.
// The screen's two frames stand before the labels of their lines: the fleet's emblem before the power, the sack of
// food before the food held.
void showLineFrames(Preview& preview, scene::Node& screen) {
  const auto& frames = preview.tables().load(data::Config_UIPath).readyToBattle;
  for (const auto& [label, frame] : {std::pair{"panel/Text_36", &frames.zongjungling}, {"panel/Text_37", &frames.zongliangcao}}) {
    scene::Node& line = screen.at(label);
    if (scene::Node* was = line.find("frame")) was->detach().reset();
    if (frame->empty()) continue;
    const scene::Size box = line.extent(preview.canvas());
    auto icon = std::make_unique<scene::ImageNode>(
        scene::NodeRecord{.name = "frame", .position = {-18, box.height / 2}, .anchor = {0.5, 0.5}});
    showPicture(*icon, *frame, {30, 30});
    line.add(std::move(icon));
  }
}

const Wiring formation = wiring("ui/instanceMapUI/ReadyToBattle").of({
    titled(kSortieTitle),
    showsSortieFood(true),
    runs(showLineFrames),
    shipTypeTabs(),
    squadListByTab(kFormationHeads),
    // Each slot has a head for its captain, over its box; the name would lie over the slot's bars.
    each(1, kFormationPlaces, group({holds("panel/Node_Hero#", "ui/common/HeroHeadSimple2").named("head").scale(0.9).at(0, 20), hides("panel/Node_Hero#/head/Text_Name")})),
    runs(showFormationTeam),
    runs(choosesTeams),
    onTap("panel/BtnOneKey", choosesSquad(kFormationPlaces)),
    sails("panel/BtnBattle"),
});

/// The fleet sets out on the route whose dispatch button opened the screen, which the route's row then shows, with the
/// captains that sail it; a fleet without a captain cannot set out, nor a second fleet on a route already run. The
/// dispatch costs the food that its captains use, as a sortie on a road without a food of its own does: it is spent as
/// the fleet sets out, and a player who holds less is told so, as at a sortie. What else the server checks is its own.
Wire setsOut(std::string_view button) {
  return onTap(button, runs([](Preview& preview, scene::Node& screen) {
                 if (preview.sample().trade.routesRunning.contains(preview.sample().trade.routeDispatched)) {
                   showToast(preview, kRouteAlreadyRun);
                   return;
                 }
                 // A captain who sails another route cannot set out on this one as well.
                 const auto fleet = sailingCaptains(preview);
                 if (fleet.empty() || std::ranges::any_of(fleet, [&preview](const auto& each) {
                       return atSea(preview.sample(), each.first->id);
                     })) {
                   showMessage(preview, {data::dialogs::kSetOutFailed, {}});
                   return;
                 }
                 Sample::Player& player = preview.sample().player;
                 const std::int64_t food = captainsFood(preview);
                 if (player.food < food) {
                   showMessage(preview, {data::dialogs::kOutOfFood, {}, [&preview](int answer) {
                                           if (answer == 2) openBank(preview);
                                         }});
                   return;
                 }
                 data::takeFrom(player.food, food);
                 std::vector<int> sailing;
                 for (const auto& [captain, held] : sailingCaptains(preview)) sailing.push_back(captain->id);
                 Sample::Trade& trade = preview.sample().trade;
                 trade.routesRunning[trade.routeDispatched] = std::move(sailing);
                 preview.close(screen);
               }));
}

/// The share of the route's income that the captains placed earn, by the recommended level of the route whose row
/// opened the screen.
void showRouteIncome(Preview& preview, scene::Node& screen) {
  const Sample::Trade& trade = preview.sample().trade;
  if (trade.routeDispatched < 1 || static_cast<std::size_t>(trade.routeDispatched) > trade.routes.size()) return;
  const Sample::Trade::Route& route = trade.routes[static_cast<std::size_t>(trade.routeDispatched - 1)];
  const auto& ports = preview.tables().load(data::Config_City);
  const data::City* start = ports.find(route.start);
  const data::City* end = ports.find(route.end);
  if (!start || !end) return;
  std::vector<int> levels;
  for (const auto& [captain, held] : sailingCaptains(preview)) levels.push_back(held.level);
  screen.at<scene::TextNode>("panel/Text_Tip")
      .setText(fmt::format("수익 {}%", data::routeIncomePercent(data::routeCaptainLevel(*start, *end), levels)));
}

// The list holds the captains held, and the automatic choice puts them into the five places that a fleet has, as the
// formation does; the squads formed stand as tabs at the side, and the power is that of the captains placed. The food
// total is the food that the player holds, and the cost the food that the captains placed use.
const Wiring tradeDispatch = wiring("ui/business/BusinessDispatch").of({
    runs([](Preview& preview, scene::Node& screen) {
      screen.at<scene::TextNode>("panel/TxtTotal").setText(std::to_string(preview.sample().player.food));
      screen.at<scene::TextNode>("panel/TxtCost").setText(std::to_string(captainsFood(preview)));
    }),
    runs(showRouteIncome),
    shipTypeTabs(),
    squadListByTab(kFormationHeads),
    // The squads are the formation's: a tab puts its team in view, whose captains stand in the slots.
    each(1, kFormationPlaces, group({holds("panel/Node_Hero#", "ui/common/HeroHeadSimple2").named("head").scale(0.9).at(0, 20), hides("panel/Node_Hero#/head/Text_Name")})),
    runs(showFormationTeam),
    runs(choosesTeams),
    onTap("panel/BtnOneKey", choosesSquad(kFormationPlaces, true)),
    setsOut("panel/BtnBattle"),
});

/// The arrows page from team to team, from the first to the last that a player may have. An arrow shows only where
/// there is a team to page to: the left one goes at the first team, the right one at the last, for neither has a
/// look of its own for a refusal. A team not yet formed shows its slots empty.
Wire pagesTeams(std::string_view arrow, int by) {
  return group({
      runs([path = std::string(arrow), by](Preview& preview, scene::Node& screen) {
        const int team = preview.sample().squads.inView;
        screen.at(path).visible = by < 0 ? team > 1 : team < kMostTeams;
      }),
      onTap(arrow, runs([by](Preview& preview, scene::Node&) {
              int& team = preview.sample().squads.inView;
              team = std::clamp(team + by, 1, kMostTeams);
            })),
  });
}

// The team in view starts with its six slots empty, and the automatic choice fills one for each captain held.
const Wiring fleetPreparation = wiring("ui/instanceMapUI/PrepareForBattle").of({
    overTheHuntsSea(),
    titled(kSortieTitle),
    showsSortieFood(false),
    shipTypeTabs(),
    runs(showFleetTeam),
    onTap("panel/BtnOneKey", choosesSquad(Sample::Squads::kSlots)),
    squadListByTab(kFleetCards, placesInTheFleet),
    passesTaps("panel"),
    // The hint takes no touch: a fallen captain is revived by a touch on its image in the list.
    pagesTeams("panel/Button_left", -1),
    pagesTeams("panel/Button_right", 1),
    sails("panel/BtnBattle"),
    unanswered("panel/displayLayout", "the panel over the screen's corner holds nothing"),
});

// A slot on its own stands for the first of the team in view; the fleet fills each of its slots again.
const Wiring shipSlot = wiring("ui/instanceMapUI/PrepareBoatNode").of({
    paints("boat", kShipPicture, {120, 90}, {0, 15}),
    runs([](Preview& preview, scene::Node& node) { showShipSlot(preview, node, 1); }),
    each({"boatTouch", "heroLayout1"}, unanswered("#", "a slot on its own: the fleet that holds it takes its captain back to the list")),
    unanswered("heroLayout2", "the second look of the badge shows in battle, where a touch opens nothing"),
});

constexpr int kGoddessLevels = 9;

/// A side's war goddess column: as many of its nine stars lit as her level, and the level. A side without her keeps
/// the column hidden.
void showGoddess(scene::Node& column, int level) {
  column.visible = level > 0;
  if (!column.visible) return;
  for (int star = 1; star <= kGoddessLevels; ++star) {
    column.at(fmt::format("s{}_Copy", star)).visible = true;
    column.at(fmt::format("s{}", star)).visible = star <= level;
  }
  auto& number = column.at<scene::TextNode>("Text_1");
  number.visible = true;
  number.setText(std::to_string(level));
}

/// The port captain whom the squad spars with, while it was made up for a spar: the captain of the port in view.
const data::Hero* sparringCaptain(Preview& preview) {
  const Sample& sample = preview.sample();
  if (sample.sortieFor != Sample::SortieFor::PortCaptain) return nullptr;
  const data::City* port = preview.tables().load(data::Config_City).find(sample.portInView);
  return port ? preview.tables().load(data::Config_Hero).find(port->heroId) : nullptr;
}

/// A ship of the enemy fleet, as the battle's screens head it: its name, the captain whose head it shows (none where the
/// captains' table lacks him), at the level, stars and rank given, and its ship type.
struct EnemyShip {
  std::string name;
  const data::Hero* captain;
  HeldAs held;
  int job;
};

/// The first ships of the hunt's enemy fleet, as many as a screen shows at most, in the order of its row, each headed
/// by the captain on whom its unit is based. A unit that the units' table lacks is none of them. The row is read no
/// further than the ships taken, however long it is.
std::vector<EnemyShip> huntsEnemyFleet(Preview& preview, const data::InstanceStage& hunt, std::size_t most) {
  const auto& units = preview.tables().load(data::Config_NpcData);
  const auto& captains = preview.tables().load(data::Config_Hero);
  std::vector<EnemyShip> fleet;
  for (auto id = hunt.npc.begin(); id != hunt.npc.end() && fleet.size() < most; ++id) {
    if (const data::NpcUnit* unit = units.find(*id)) {
      fleet.push_back({unit->name, captains.find(unit->heroId), HeldAs{.level = unit->lv, .star = unit->star, .rank = unit->rank},
                       unit->jobIndex});
    }
  }
  return fleet;
}

/// The other side of the battle that the battle screens stand for, one fact for all of them: the loading banner, the
/// HUD's enemy bar and task, the statistics and the result read it, so that every screen of a battle shows the same
/// foe. A hunt's foe is its stage: named by it, with the fleet of its row, led by the captain on whom its first ship is
/// based. A spar's is the port captain in view, alone on his ship, as the player holds him or at his first level.
/// Every other mode's foe (a drill bout, a world boss, a camp fleet's war, a mini game) is the server's: it has no
/// name, no fleet and no stage here, and its places keep the template's.
struct Foe {
  const data::InstanceStage* stage = nullptr;  ///< The stage fought, whose row gives the task and the experience.
  std::optional<std::string> name;
  const data::Hero* lead = nullptr;
  std::vector<EnemyShip> ships;
};

Foe foeOf(Preview& preview) {
  Foe foe;
  if (const data::InstanceStage* hunt = huntFought(preview)) {
    foe.stage = hunt;
    foe.name = hunt->name;
    foe.ships = huntsEnemyFleet(preview, *hunt, kMostRowsShown);
    if (!foe.ships.empty()) foe.lead = foe.ships.front().captain;
  } else if (const data::Hero* captain = sparringCaptain(preview)) {
    foe.name = captain->name;
    foe.lead = captain;
    foe.ships.push_back({captain->name, captain, standingOf(preview.sample(), *captain), captain->job});
  }
  return foe;
}

/// A banner's portrait is the full figure of the captain who leads its side, cut to the banner by its window.
void showBannerFigure(scene::Node& banner, const data::Hero& captain) {
  constexpr scene::Size kFigure{300, 450};
  showPicture(banner.at<scene::ImageNode>("Panel/head"), fmt::format("heroBodyBig_{}.png", captain.id), kFigure);
}

// What a side's name keeps clear of at either end of its plate, together.
constexpr double kPlateEnds = 12;

// A long name is set smaller to stand on its plate.
void fitBannerName(Preview& preview, scene::Node& banner) {
  fitToWidth(preview.canvas(), banner.at<scene::TextNode>("namebg/name"), banner.at("namebg").extent(preview.canvas()).width - kPlateEnds);
}

void showAttacker(Preview& preview, scene::Node& banner) {
  banner.at<scene::TextNode>("namebg/name").setText(preview.sample().player.name);
  if (const auto fleet = sailingCaptains(preview); !fleet.empty()) showBannerFigure(banner, *fleet.front().first);
  fitBannerName(preview, banner);
}

void showDefender(Preview& preview, scene::Node& banner) {
  const Foe foe = foeOf(preview);
  if (foe.name) banner.at<scene::TextNode>("namebg/name").setText(*foe.name);
  if (foe.lead) showBannerFigure(banner, *foe.lead);
  fitBannerName(preview, banner);
}

/// The player attacks, with the player's goddess and name, led by the first captain of the fleet; the defender is the
/// battle's foe, by its name and the captain who leads it. A foe that is the server's keeps the template's name and
/// empty portrait. The foe's goddess comes with the battle, which the preview does not fight. Both ships are the
/// preview's ship.
void showSides(Preview& preview, scene::Node& screen) {
  showGoddess(screen.at("panel/Node_nvshen/node1"), preview.sample().warGoddessLevel);
  showGoddess(screen.at("panel/Node_nvshen/node2"), 0);
  showAttacker(preview, screen.at("panel/vs/attacker"));
  showDefender(preview, screen.at("panel/vs/defender"));
}

// The loading screen closes once the battle is ready, which the preview's battle is after this while.
constexpr double kLoadingSeconds = 1.5;

/// The bar measures the loading done: the share of the loading's time that has passed, empty as the screen opens and
/// full as the battle is ready.
void fillsAsTheBattleLoads(Preview& preview, scene::Node& screen) {
  auto& bar = screen.at<scene::ProgressBarNode>("panel/LoadingBar_1");
  bar.percent = 0;
  preview.watch(screen, [&bar, passed = 0.0](double seconds) mutable {
    if (bar.percent >= 100) return false;
    passed += seconds;
    bar.percent = std::clamp(100 * passed / kLoadingSeconds, 0.0, 100.0);
    return true;
  });
}

const Wiring loading = wiring("ui/loading/BattleLoading").of({
    unanswered("Image_1", "the backdrop only keeps taps from the sea under the screen"),
    overTheHuntsSea(),
    paints("Image_1", kSeaPicture, {1334, 750}),
    holds("panel/vs", "ui/loading/BattleAttackNode").named("attacker").at(-400, 190),
    holds("panel/vs", "ui/loading/BattleDefendNode").named("defender").at(400, 190),
    paints("panel/vs/attacker/boat", kShipPicture, {170, 130}),
    paints("panel/vs/defender/boat", kShipPicture, {170, 130}),
    runs(showSides),
    runs(fillsAsTheBattleLoads),
    says("panel/Text_1", "전투 준비 중..."),
    goesAfter(kLoadingSeconds, "STARTBATTLEANI"),
});

// A banner's window only cuts the portrait to the banner. Shown by itself, a banner is the loading screen's side.
const Wiring attackerBanner = wiring("ui/loading/BattleAttackNode").of({
    unanswered("Panel", "the window cuts the portrait to the banner"),
    fillsAsFirstRow(showAttacker),
});
const Wiring defenderBanner = wiring("ui/loading/BattleDefendNode").of({
    unanswered("Panel", "the window cuts the portrait to the banner"),
    fillsAsFirstRow(showDefender),
});

/// A side of the versus intro: as many of its nine places lit as its goddess's level, named by that level in the left
/// label's words. A side without her shows the empty places and no label.
void showIntroGoddess(scene::Node& side, int level) {
  for (int star = 1; star <= kGoddessLevels; ++star) side.at(fmt::format("s{}", star)).visible = star <= level;
  auto& label = side.at<scene::TextNode>("Text_1");
  label.visible = level > 0;
  if (level > 0) label.setText(fmt::format("{}성 전쟁여신", level));
}

// The sides are those of the loading screen: the player on the left, the hunt on the right.
// The intro, the cut-ins and the incident are the battle's animations, which take no touch: each stands for as long as
// its animation would play, and gives way by itself.
constexpr double kIntroSeconds = 2;
constexpr double kAnimationSeconds = 1.5;

const Wiring versusIntro = wiring("ui/battle/StartBattleAni").of({
    runs([](Preview& preview, scene::Node& intro) {
      showIntroGoddess(intro.at("panel/node1"), preview.sample().warGoddessLevel);
      showIntroGoddess(intro.at("panel/node2"), 0);
    }),
    overTheHuntsSea(),
    // The intro plays, and gives way to the battle.
    goesAfter(kIntroSeconds, "BATTLEUI"),
});

void listCaptainsStates(Preview& preview, scene::Node& panel, const data::Hero* captain);

/// The captain positions hold the captains that sailed, in slot order, each head with its captain's name, level and
/// stars; the positions left over stay empty. A tap on a head opens the list of the states that its captain's skills
/// bring.
void headsOfTheFleet(Preview& preview, scene::Node& hud) {
  const auto held = sailingCaptains(preview);
  for (std::size_t n = 0; n < 5; ++n) {
    scene::Node& position = hud.at(fmt::format("Node_{}", n + 1));
    position.visible = n < held.size();
    scene::Node* name = position.search("Text_Name");
    if (!position.visible || !name) continue;
    const auto& [captain, record] = held[n];
    fillSimpleHead(preview, *name->parent(), *captain, heldAs(record));
    if (scene::Node* head = position.search("Layout")) {
      head->touch = true;
      whenTapped(*head, [&preview, id = captain->id] {
        preview.openFilled("ui/battle/BattleSkillDescribe", [id](Preview& preview, scene::Node& panel) {
          listCaptainsStates(preview, panel, preview.tables().load(data::Config_Hero).find(id));
        });
      });
    }
  }
}

/// The ultimate settings head each of the fleet's five positions with the captain that sailed in it, in slot order:
/// its name, level and stars. A position past them shows no head, and
/// its box takes no tap.
void headTheFleetsPositions(Preview& preview, scene::Node& panel) {
  constexpr int kPositions = 5;
  const auto held = sailingCaptains(preview);
  for (int position = 1; position <= kPositions; ++position) {
    scene::Node& head = panel.at(fmt::format("role_{}/Node_Head", position));
    const bool filled = position <= std::ssize(held);
    head.visible = filled;
    panel.at<scene::CheckBoxNode>(fmt::format("b{}", position)).enabled = filled;
    if (!filled) continue;
    const auto& [captain, record] = held[static_cast<std::size_t>(position - 1)];
    fillSimpleHead(preview, head, *captain, heldAs(record));
  }
}

// The panel has no close button: a touch around it puts it away, and touches on it stay on it.
const Wiring ultimateSettings = wiring("ui/battle/SetAutoSkillUI").of({
    runs(headTheFleetsPositions),
    onTap("bottom", hides("")),
    unanswered("bg", "the panel keeps the touches on it from the battle beneath"),
});

/// The size at which a unit's bar shows its captain's head.
constexpr scene::Size kUnitHead{80, 80};

/// The enemy's bar names the first ship of the foe's fleet, with the head of its captain. A foe that is the server's
/// leaves the bar the template's empty name and head, not the player's own captain that a unit's bar shows by itself.
void nameTheEnemy(Preview& preview, scene::Node& hud) {
  const Foe foe = foeOf(preview);
  auto& name = hud.at<scene::TextNode>("node_top/enemyBar/name");
  auto& head = hud.at<scene::ImageNode>("node_top/enemyBar/headImg");
  name.setText("");
  head.texture = scene::Texture{};
  if (foe.ships.empty()) return;
  const EnemyShip& first = foe.ships.front();
  name.setText(first.name);
  if (first.captain) showCaptainsHead(preview, head, *first.captain, kUnitHead);
}

/// Where the two ships stand on the field, by their pictures' centres.
constexpr scene::Vec2 kOwnShip{520, -470};
/// Where the task tab lowers the stage's task: just below itself, over the place of the rampage banner.
constexpr scene::Vec2 kTaskLowered{300, -185};
constexpr scene::Vec2 kEnemyShip{820, -390};

/// How high above its ship's centre a unit's bar stands: its ship type's `hpPosY`. A side whose ship is unknown sails
/// the first ship type, as the preview's ship is drawn.
double barHeight(Preview& preview, std::optional<int> job) {
  constexpr int kFirstShipType = 1;
  const auto& types = preview.tables().load(data::Config_HeroJob);
  const data::UnitType* type = types.find(job.value_or(kFirstShipType));
  if (!type) type = types.find(kFirstShipType);
  return type ? type->hpPosY : 0;
}

/// The captain who leads the player's fleet, the first that sailed; without a fleet, the sample's captain.
const data::Hero* ownLead(Preview& preview) {
  const auto fleet = sailingCaptains(preview);
  return !fleet.empty() ? fleet.front().first
                        : preview.tables().load(data::Config_Hero).find(preview.sample().captain.id);
}

/// The own bar stands over the ship of the captain who leads the fleet, the enemy's over the foe's first ship.
void raiseBars(Preview& preview, scene::Node& hud) {
  const data::Hero* lead = ownLead(preview);
  const std::optional<int> own = lead ? std::optional(lead->job) : std::nullopt;
  std::optional<int> enemy;
  if (const Foe foe = foeOf(preview); !foe.ships.empty()) enemy = foe.ships.front().job;
  // The ship's words stand above its bar, clear of it.
  constexpr double kTalkOverBar = 130;
  hud.at("node_top/ownBar").position = {kOwnShip.x, kOwnShip.y + barHeight(preview, own)};
  scene::Node& talk = hud.at("node_top/ownTalk");
  talk.position = {kOwnShip.x, kOwnShip.y + barHeight(preview, own) + kTalkOverBar};
  // The words keep clear of the right edge of the stage's task where its tab lowers it, beside the ship.
  const auto& metrics = preview.canvas();
  const scene::Rect back = hud.at("node_top/guankarenwu/Image_1").bounds(metrics);
  const double taskRight = kTaskLowered.x + back.x + back.width;
  constexpr double kClearOfTask = 8;
  if (const scene::Rect words = talk.bounds(metrics); words.width > 0 && words.x < taskRight + kClearOfTask) {
    talk.position.x += taskRight + kClearOfTask - words.x;
  }
  hud.at("node_top/enemyBar").position = {kEnemyShip.x, kEnemyShip.y + barHeight(preview, enemy)};
}

/// The mount skill's button shows the skill that the pet whose look the player has applied gives the captain who rides
/// it. Which captain rides it, and when the skill is used, are the battle's. Below the pets' level there is no pet to
/// ride, and the slot stays empty.
void showMountSkill(Preview& preview, scene::Node& hud) {
  if (!featureLevelReached(preview, "saddle")) return;
  const data::MountModel* pet = appliedPet(preview);
  const data::HeroSkill* skill = pet ? preview.tables().load(data::Config_HeroSkill).find(pet->checkArrId) : nullptr;
  if (!skill) return;
  constexpr scene::Size kSkillIcon{46, 46};
  showPicture(hud.at<scene::ImageNode>("mountSkill/icon"), fmt::format("icons_skill{}.png", skill->icon), kSkillIcon);
}

/// The pause button pauses the battle and shows the play sign, the picture of its disabled face; the next tap resumes
/// it under the pause sign. No battle runs here, so only the button's look follows.
void pausesAndResumes(Preview&, scene::Node& hud) {
  auto& pause = hud.at<scene::ButtonNode>("node_top/top_bg/PauseBtn");
  whenTapped(pause, [&pause] { pause.lit = !pause.lit; });
}

/// Automatic battle is allowed from the level that the game sets; below it the button says at which, and the battle
/// goes on.
void fightsByItselfFromItsLevel(Preview& preview, scene::Node& hud) {
  scene::Node& button = hud.at("Button_Auto");
  whenTapped(button, [&preview, ends = button.onTap] {
    const data::GameData& game = preview.tables().load(data::Config_GameData);
    const int level = game.newBie.allowAutoBattleLv;
    if (preview.sample().player.level < level) {
      showToast(preview, data::fillPositional(game.levelUp.openTip, {std::to_string(level)}));
      return;
    }
    if (ends) ends();
  });
}

constexpr std::string_view kBattleSpeed = "battle speed";
constexpr int kFastestSpeed = 3;

/// Speeding up opens only once the port that the notice names is cleared; below, a tap gives the notice. Then each tap
/// steps the battle one speed faster, from the first to the third and back to the first, and the button wears the
/// picture of its step. The step is the view's: no battle runs here to be sped.
void speedsUpOnceThePortIsHeld(Preview& preview, scene::Node& hud) {
  auto& button = hud.at<scene::ButtonNode>("Button_Speed");
  const auto wear = [&button](int step) {
    const std::string face = fmt::format("battle_speed_{}.png", step);
    button.normal = {face};
    button.pressed = {face};
  };
  wear(std::max(1, preview.view(hud)[std::string(kBattleSpeed)]));
  whenTapped(button, [&preview, &hud, wear] {
    if (!preview.sample().ports.contains(data::kSpeedUpPort)) {
      showToast(preview, data::textOf(preview.tables().load(data::Config_Language), "xytgpy"));
      return;
    }
    int& speed = preview.view(hud)[std::string(kBattleSpeed)];
    speed = std::max(1, speed) % kFastestSpeed + 1;
    wear(speed);
  });
}

// No battle is fought: what it gathers (items and silver) and its clock stay as the template has them. The auto
// button ends it. What the battle itself brings up (an incident, a skill's description, the mount's skill, the
// rewards) it raises by itself, and its pictures take no tap.
const Wiring hud = wiring("ui/battle/BattleUI").of({
    overTheHuntsSea(),
    // The enemy rages, and its banner names the bonus to its troops' attack, only at a moment of a running battle, which
    // the battle decides; no battle runs here, so the banner stays down rather than show the template's "%s".
    hides("Image_103"),
    each(1, 5, holds("Node_#", "ui/common/HeroHeadSimple2")),
    runs(headsOfTheFleet),
    paints("node_top", kShipPicture, {170, 130}, kOwnShip),
    holds("node_top", "ui/battle/HeadInfo").named("ownBar"),
    holds("node_top", "ui/battle/TalkBubble").named("ownTalk"),
    paints("node_top", kShipPicture, {170, 130}, kEnemyShip),
    holds("node_top", "ui/battle/HeadInfo").named("enemyBar"),
    runs(raiseBars),
    runs(nameTheEnemy),
    runs(showMountSkill),
    // The task tab lowers the stage's task from above the screen to just below itself, over the place of the rampage
    // banner, and raises it again out of sight.
    hides("node_top/guankarenwu"),
    switches("node_top/Button_4", moves("node_top/guankarenwu", kTaskLowered.x, kTaskLowered.y), shows("node_top/guankarenwu")),
    runs([](Preview& preview, scene::Node& hud) { hud.at("node_top/Button_4").visible = foeOf(preview).stage != nullptr; }),
    opens("node_top/wenhao", "HEROHANDBOOKUI"),
    toggles("Button_setting", "settingUI"),
    runs(pausesAndResumes),
    goesTo("Button_Auto", "BATTLERESULT"),
    runs(fightsByItselfFromItsLevel),
    runs(speedsUpOnceThePortIsHeld),
});

/// The task of the stage fought: its victory condition, and its side objective with the reward, which a stage without
/// one leaves out. A battle fought on no stage of the tables (a spar, or a foe that is the server's) has no task that
/// they give: the node shows none of its lines, and the HUD keeps its tab up.
void showStageTask(Preview& preview, scene::Node& task) {
  const data::InstanceStage* hunt = foeOf(preview).stage;
  for (const char* line : {"Text_11", "Text_11_Copy", "Text_11_Copy_Copy", "tongguantiaojian"}) task.at(line).visible = hunt != nullptr;
  if (!hunt) {
    task.at("jianglitiaojian").visible = false;
    task.at("item").visible = false;
    return;
  }
  task.at<scene::TextNode>("tongguantiaojian").setText(hunt->winDesc);
  const auto side = hunt->sideObjective();
  task.at("jianglitiaojian").visible = side.has_value();
  if (side) task.at<scene::TextNode>("jianglitiaojian").setText(std::string(*side));
  scene::Node& slot = task.at("item");
  slot.visible = side.has_value() && !hunt->addSpeItem->empty();
  if (slot.visible) fillSlot(preview, slot, hunt->addSpeItem->front());
}

const Wiring stageTask = wiring("ui/battle/guankarenwu").of({runs(showStageTask)});

/// A unit's bar names the captain who leads the player's fleet, the first that sailed, and shows its head; without a
/// fleet, as the bar stands alone, the sample's captain.
void nameOwnUnit(Preview& preview, scene::Node& bar) {
  if (const data::Hero* captain = ownLead(preview)) {
    bar.at<scene::TextNode>("name").setText(captain->name);
    showCaptainsHead(preview, bar.at<scene::ImageNode>("headImg"), *captain, kUnitHead);
  }
}

const Wiring unitBar = wiring("ui/battle/HeadInfo").of({runs(nameOwnUnit)});

// The player's ship speaks the first of the lines that the game gives for the moment before a battle.
const Wiring talkBubble = wiring("ui/battle/TalkBubble").of({
    runs([](Preview& preview, scene::Node& bubble) {
      const auto& lines = preview.tables().load(data::Config_GameData).cityWar.talkBubble;
      const auto before = lines.find("beforeBattle");
      if (before != lines.end() && !before->second.talk.empty()) {
        bubble.at<scene::TextNode>("words").setText(before->second.talk.front());
      }
    }),
});

/// The entry of the first captain of the tables: its name, its speciality (the ship type that it sails and the class
/// that the type counters), and its main skill at the first level. The badge and the job mark stand for the ship type
/// of the speciality: the badge's icon is the type's, on the one back that every badge has, and the mark is the type's
/// word on its flag, where the art has one; a type without either bears none.
void showHandbookEntry(Preview& preview, scene::Node& popup) {
  const auto& captains = preview.tables().load(data::Config_Hero);
  if (captains.begin() == captains.end()) return;
  const data::Hero& captain = *captains.begin();
  popup.at("panel/Image_name").visible = false;
  popup.at<scene::TextNode>("panel/Text_name").setText(captain.name);
  const auto& types = preview.tables().load(data::Config_HeroJob);
  popup.at<scene::TextNode>("panel/Text_special_des").setText(data::shipTypeSpeciality(types, captain.job));
  const auto badge = data::shipTypeCardBadge(types, captain.job);
  popup.at("panel/Image_type_bg").visible = badge.has_value();
  if (badge) popup.at<scene::ImageNode>("panel/Image_type_bg/Image_type").texture.name = *badge;
  const auto mark = data::shipTypeMark(types, captain.job);
  for (const char* part : {"panel/Image_job", "panel/Image_job_flag"}) popup.at(part).visible = mark.has_value();
  if (mark) {
    popup.at<scene::ImageNode>("panel/Image_job").texture.name = mark->word;
    popup.at<scene::ImageNode>("panel/Image_job_flag").texture.name = mark->flag;
  }
  describeSkill(preview, popup.at<scene::TextNode>("panel/Text_skill_des"), &captain, captain.sk1, 1);
}

const Wiring handbook = wiring("ui/battle/HeroHandbookUI").of({
    figureIn("panel/Image_spine_bg", {370, 470}, {225, 270}),
    paints("panel/Image_map", kSeaPicture, {450, 240}),
    runs(showHandbookEntry),
});

/// The boss level cleared is the hardest open to the sample player, and its reward fills the slots. Below the level at
/// which the easiest opens, no level is cleared: the slots and the cleared mark stay hidden. The damage dealt is the battle's.
void showBossReward(Preview& preview, scene::Node& result) {
  const auto open = data::openGemBossLevels(preview.tables().load(data::Config_Rotla), preview.sample().player.level);
  // The mark says that a level is cleared, which holds only once one is.
  result.at("Text_207").visible = !open.empty();
  if (open.empty()) return;
  const std::vector<data::Reward>& rewards = *open.back()->reward;
  for (std::size_t index = 0; index < 3; ++index) {
    scene::Node& slot = result.at(fmt::format("icon{}", index + 1));
    slot.visible = index < rewards.size();
    if (slot.visible) fillSlot(preview, slot, rewards[index]);
  }
}

const Wiring bossDamage = wiring("ui/battle/NodeRotla").of({runs(showBossReward)});

const Wiring ultimateCutIn = wiring("ui/battle/NodeSkill").of({goesAfter(kAnimationSeconds, "USESKILLUI")});
// The banner follows the goddess's cut-in, so it names her skill by her plate, on the battle's title strip.
const Wiring skillName = wiring("ui/battle/UseSkillUI").of({
    paints("panel/skLine", "battle_titlebg.png", {700, 96}),
    paints("panel/skLine/skName", "battle_nvshen.png", {221, 86}),
    moves("panel/skLine/skName", 350, 48),
    closesAfter(kAnimationSeconds),
});
// The incident as it stands once its strip and its title have travelled in from either side to their marks.
const Wiring incident = wiring("ui/battle/BattleIncidentAni").of({
    moves("panel/ImgEvent", 23, 23),
    moves("panel/ImgText", 23, 23),
    closesAfter(kAnimationSeconds),
});

/// The buff list of a captain: the states that its skills bring, the helpful ones under "버프상태" and the harmful ones
/// under "디버프상태", each row with its state's icon and its name and effect. Which of them lie on the captain's ship
/// at a moment is the battle's, so the list shows all that its skills can bring. Of a row's item slot only the back,
/// the frame and the picture show: a state has no count, and no row is chosen.
void showState(Preview& preview, scene::Node& row, const data::Hero& captain, const data::HeroSkill& state) {
  scene::Node& slot = *row.search("Node_Skill");
  slot.at<scene::ImageNode>("icon").texture = {fmt::format("icons_skill{}.png", state.icon)};
  slot.at("selected").visible = false;
  slot.at("itemNum").visible = false;
  setRuns(*row.search("Text_Desc")->as<scene::TextNode>(), data::parseColorMarkup(stateLineOf(preview, captain, state)));
}

void listCaptainsStates(Preview& preview, scene::Node& panel, const data::Hero* captain) {
  scene::Node& list = panel.at("ListView");
  removePlaced(list);
  if (!captain) return;
  const auto& skills = preview.tables().load(data::Config_HeroSkill);
  const auto added = [&](std::string_view layout, double height) -> scene::Node& {
    placeRows(preview, list, rows("", layout, 1).cell(450, height));
    return *list.children().back();
  };
  for (const data::StateGroup& group : data::stateGroupsOf(skills, {captain->sk1, captain->sk2, captain->sk3, captain->sk4})) {
    added("ui/battle/BattleSkillTitleNode", 30).search("Text_Title")->as<scene::TextNode>()->setText(group.title);
    for (const data::HeroSkill* state : group.states) showState(preview, added("ui/battle/BattleSkillDescNode", 50), *captain, *state);
  }
}

// A row opened by itself shows the first state of the captain who leads the fleet.
const Wiring stateRow = wiring("ui/battle/BattleSkillDescNode").of({
    runs([](Preview& preview, scene::Node& row) {
      const data::Hero* lead = ownLead(preview);
      if (!lead) return;
      const auto groups = data::stateGroupsOf(preview.tables().load(data::Config_HeroSkill),
                                              {lead->sk1, lead->sk2, lead->sk3, lead->sk4});
      if (!groups.empty()) showState(preview, row, *lead, *groups.front().states.front());
    }),
});

// Opened by itself, the list shows the captain who leads the fleet; from the battle, the captain whose position was
// tapped.
const Wiring buffList = wiring("ui/battle/BattleSkillDescribe").of({
    unanswered("Image_Bg", "the panel's back takes the touches on its area"),
    runs([](Preview& preview, scene::Node& panel) { listCaptainsStates(preview, panel, ownLead(preview)); }),
});

/// The result's captain nodes head the captains that sailed, in slot order; the nodes past them stay empty. Each shows
/// the experience that a win of the stage gives every captain of the fleet, and its bar the experience that the captain
/// has in its level. A battle on no stage of the tables gives an experience that the server counts: its line goes.
void showCaptainsGain(Preview& preview, scene::Node& node, std::size_t place) {
  const auto held = sailingCaptains(preview);
  node.visible = place < held.size();
  if (!node.visible) return;
  const auto& [captain, record] = held[place];
  fillSimpleHead(preview, node.at("Node_Head"), *captain, heldAs(record));
  const data::InstanceStage* stage = foeOf(preview).stage;
  for (const char* line : {"addHeroExpTitle", "heroExp"}) node.at(line).visible = stage != nullptr;
  if (stage) node.at<scene::TextNode>("heroExp").setText(std::to_string(stage->addHeroExp));
  const auto& levels = preview.tables().load(data::Config_HeroLv);
  if (const data::HeroLevel* level = levels.find(record.level); level && level->exp > 0) {
    node.at<scene::ProgressBarNode>("heroExp_bar").percent = std::clamp(100.0 * record.levelExp / level->exp, 0.0, 100.0);
  }
}

void showFleetOnResult(Preview& preview, scene::Node& result) {
  for (std::size_t n = 0; n < 5; ++n) showCaptainsGain(preview, result.at(fmt::format("panel/node_role_{}", n + 1)), n);
}

/// The result shows the outcome of the last battle: a victory's stars, bar, captains and loot, or the defeat's advice.
void showOutcome(Preview& preview, scene::Node& result) {
  const bool won = preview.sample().hunts.lastBattleWon;
  result.at("panel/childNode").visible = !won;
  for (const char* node : {"Image_3", "Image_3_0", "Image_1", "Image_1_0", "img_bar", "ListView"}) {
    result.at(std::string("panel/") + node).visible = won;
  }
  for (int star = 1; star <= 3; ++star) result.at("panel/battle_star_" + std::to_string(star)).visible = won;
  if (won) return showFleetOnResult(preview, result);
  for (int role = 1; role <= 5; ++role) result.at("panel/node_role_" + std::to_string(role)).visible = false;
}

/// A won stage's drops are the rewards that its row gives, the ones that its choice showed before the battle, one slot
/// each in their order. The drops of another battle, which is fought on the server, are the server's: its list stays
/// empty, as after a defeat.
void showDrops(Preview& preview, scene::Node& result) {
  const data::InstanceStage* hunt = huntFought(preview);
  const std::vector<data::Reward> drops =
      hunt && preview.sample().hunts.lastBattleWon ? hunt->shownRewards() : std::vector<data::Reward>{};
  scene::Node& list = result.at("panel/ListView");
  placeRows(preview, list, rows("", kItemSlot, static_cast<int>(drops.size())).cell(107, 190));
  auto drop = drops.begin();
  for (const auto& block : list.children()) {
    for (const auto& slot : block->children()) {
      if (drop != drops.end()) fillSlot(preview, *slot, *drop++);
    }
  }
}

/// The player's experience in its level, as the sample has it; what the battle added is the battle's. At the last level
/// there is no next one to fill toward: the bar is full.
void showPlayerExperience(Preview& preview, scene::Node& result) {
  const auto progress = levelProgress(preview);
  result.at<scene::ProgressBarNode>("panel/img_bar/playerExp_bar").percent = progress ? progress->percent() : 100;
  result.at<scene::TextNode>("panel/img_bar/playerExpText")
      .setText(std::to_string(progress ? progress->gained : preview.sample().player.levelExp));
}

/// Whether the battle fought is the one whose victory opens the port next to open: the last of that port's story
/// battles, in their play order.
bool opensTheNextPort(Preview& preview) {
  const data::City* port = nextPortToOpen(preview);
  const data::InstanceStage* hunt = huntFought(preview);
  return port && hunt && !port->simInst.empty() && port->simInst->back() == hunt->id;
}

/// A tap on the screen leads a victory that opens a port on to its occupation reward. Any other victory, and a
/// defeat, which took nothing, leave the result.
void leavesTheResult(Preview& preview, scene::Node& result) {
  const bool opensAPort = preview.sample().hunts.lastBattleWon && opensTheNextPort(preview);
  for (const char* node : {"Image_bg", "panel"}) {
    whenTapped(result.at(node), [&preview, &result, opensAPort] {
      if (opensAPort) {
        preview.replace(result, "ui/battle/BattleReward");
      } else {
        preview.close(result);
      }
    });
  }
}

const Wiring result = wiring("ui/battle/BattleResult").of({
    overTheHuntsSea(),
    runs(showPlayerExperience),
    figureIn("body", {420, 580}, {70, 70}),
    runs(showDrops),
    runs(showOutcome),
    opens("panel/img_bar/btn_shuju", "BATTLEDATAVIEW"),
    runs(leavesTheResult),
});

// A captain node on its own stands for the first of the fleet; the result fills each of its nodes again with the
// captain of its place.
const Wiring captainExperience = wiring("ui/battle/BattleInfoNode").of({
    hides("Node_Head/Text_Name"),
    runs([](Preview& preview, scene::Node& node) { showCaptainsGain(preview, node, 0); }),
});
/// One of the defeat panel's ways of getting stronger: the growth of the shown captain that its card measures, and the
/// page of the captain's detail screen where that growth is made.
struct StrongerWay {
  const char* card;
  const char* art;
  const char* sideTab;
  const char* subTab;  ///< Under the growth tab; none for another page.
};

// The cards stand for the growths that their names say, of the captain shown first: its promotion rank (`pin`, the
// grade), reached through training; its level (`ji`); its star (`xing`); and its breakthrough stage (`jie`). Each
// reads how far the captain has come, as a share of the highest that it can reach now, in whole per cent, and its bar
// fills as far; a tap opens the page where that growth is made. The art of a card is the word of that page: the
// template's training for the grade, the growth tab's for the level and the star, the breakthrough's for the stage.
constexpr StrongerWay kStrongerWays[] = {
    {"pin", "artText_fail_xunlian.png", "panel/Equip_Button", "Button_xunlian"},
    {"ji", "artText_czxl_xunlian02.png", "panel/Equip_Button", "Button_levelup"},
    {"xing", "artText_czxl_xunlian02.png", "panel/Equip_Button", "Button_shengxing"},
    {"jie", "artText_czxl_tupo02.png", "panel/Talent_Copy", nullptr},
};

/// How far the shown captain has come on a growth, and the highest that it can reach now.
std::pair<int, int> cardsGrowth(Preview& preview, std::string_view card) {
  const Sample& sample = preview.sample();
  const Sample::Captain& shown = sample.captain;
  data::Tables& tables = preview.tables();
  const auto lastKey = [](const auto& rows, int otherwise) { return rows.keys().empty() ? otherwise : rows.keys().back(); };
  if (card == "pin") return {shown.rank, lastKey(tables.load(data::Config_HeroQuality), shown.rank)};
  if (card == "xing") return {shown.star, lastKey(tables.load(data::Config_HeroStar), shown.star)};
  if (card == "ji") return {shown.level, std::max(shown.level, sample.player.level)};
  int stages = 0;
  if (const data::Hero* hero = tables.load(data::Config_Hero).find(shown.id)) {
    while (stages < data::kBreakthroughStages && data::mayBreakThrough(*hero, stages)) ++stages;
  }
  return {shown.stage, std::max(shown.stage, stages)};
}

void showWaysToGetStronger(Preview& preview, scene::Node& panel) {
  for (const StrongerWay& way : kStrongerWays) {
    scene::Node& card = panel.at(std::string("di/") + way.card);
    const auto [reached, highest] = cardsGrowth(preview, way.card);
    // Counted wide, as a table's rank or stage may stand at the top of its type.
    const int share =
        highest > 0 ? static_cast<int>(std::clamp<std::int64_t>(std::int64_t{100} * reached / highest, 0, 100)) : 100;
    card.at<scene::TextNode>("PercentString").setText(fmt::format("{}%", share));
    card.at<scene::ProgressBarNode>("Button_1/Percent").percent = share;
    card.at<scene::ImageNode>("Button_1/text").texture.name = way.art;
    whenTapped(card.at("Button_1"), [&preview, way] {
      scene::Node& detail = preview.open("HEROATTRIBUI");
      const auto tap = [](scene::Node* tab) {
        if (tab && tab->onTap) tab->onTap();
      };
      tap(detail.find(way.sideTab));
      if (way.subTab) tap(detail.at("panel/Image_Content").search(way.subTab));
    });
  }
}

const Wiring defeat = wiring("ui/battle/BattleResultFail").of({
    opens("btn_shuju", "BATTLEDATAVIEW"),
    runs(showWaysToGetStronger),
});

/// A tab of the statistics, whose headings name its measure for either side, as the damage tab's do.
Wire statisticsTab(std::string_view button, std::string_view measure) {
  return tab(button, says("panel/text_wofang", fmt::format("아군 {}", measure)),
             says("panel/text_difang", fmt::format("적군 {}", measure)));
}

/// The parts of a half of the statistics' row that show its captain, by the half's number: 1 ours, 2 the enemy's.
void showHalf(scene::Node& half, int side, bool filled) {
  for (const char* part : {"head", "name", "bg", "bar", "num"}) half.at(fmt::format("{}{}", part, side)).visible = filled;
}

/// The guild's flag stands over each of our captains' halves while the player stands in a guild whose flag is known,
/// drawn as the guild's screens draw it; over an empty half, and for a player in no guild, it stays hidden.
void showOwnGuildsFlag(Preview& preview, scene::ImageNode& flag, bool captainShown) {
  const Sample::Guild& guild = preview.sample().guild;
  flag.visible = captainShown && guild.joined && guild.flag.has_value();
  constexpr scene::Size kFlag{26, 32};
  if (flag.visible) showFlag(flag, *guild.flag, kFlag);
}

/// The rows pair the two fleets in the order of their battle positions: the n-th row holds our fleet's n-th captain, in
/// slot order, against the foe's n-th ship, in the order of its fleet. There is a row for each ship of the larger
/// fleet, and the halves past the smaller one stay empty. The enemy half heads each ship as the battle's enemy bar
/// does, by its name and its captain's head, at the level, stars and rank of the ship. A foe that is the server's
/// leaves its halves the template's. Every value and bar is the battle's, and keeps the template's. The rows scroll in
/// the row area, and each arrow shows while rows lie its way.
void pairTheFleetsCaptains(Preview& preview, scene::Node& popup) {
  const auto held = sailingCaptains(preview);
  const Foe foe = foeOf(preview);
  const std::vector<EnemyShip>& enemies = foe.ships;
  const std::size_t count = std::max(held.size(), enemies.size());
  constexpr scene::Size kRow{880, 103};
  scene::Node& area = popup.at("panel/ref");
  scene::Node& list = scrollingList(preview, area, "list");
  placeRows(preview, list, rows("", "ui/battle/BattleDataViewNode", static_cast<int>(count)).cell(kRow.width, kRow.height));
  marksRowsAbove("panel/ref/list", "panel/upArrow").code(preview, popup);
  marksRowsBelow("panel/ref/list", "panel/downArrow").code(preview, popup);
  std::size_t n = 0;
  for (scene::Node* row : rowsOf(list)) {
    scene::Node& ours = row->at("img_bg_wofang");
    showHalf(ours, 1, n < held.size());
    showOwnGuildsFlag(preview, row->at<scene::ImageNode>("factionFlag"), n < held.size());
    if (n < held.size()) {
      const auto& [captain, record] = held[n];
      fillSimpleHead(preview, ours.at("head1"), *captain, heldAs(record));
      ours.at<scene::TextNode>("name1").setText(captain->name);
    }
    scene::Node& theirs = row->at("img_bg_difang");
    if (foe.name) showHalf(theirs, 2, n < enemies.size());
    if (n < enemies.size()) {
      const EnemyShip& ship = enemies[n];
      theirs.at<scene::TextNode>("name2").setText(ship.name);
      scene::Node& head = theirs.at("head2");
      head.visible = ship.captain != nullptr;
      if (ship.captain) fillSimpleHead(preview, head, *ship.captain, ship.held);
    }
    ++n;
  }
}

const Wiring statistics = wiring("ui/battle/BattleDataView").of({
    tabs({statisticsTab("panel/type1", "피해량"), statisticsTab("panel/type3", "치유량"), statisticsTab("panel/type2", "입은 데미지")}),
    runs(pairTheFleetsCaptains),
});

const Wiring statisticsRow = wiring("ui/battle/BattleDataViewNode").of({
    hides("img_bg_wofang/head1/Text_Name"),
    hides("img_bg_difang/head2/Text_Name"),
});

/// Fills the reward slots named by a pattern, from 1, in the rewards' order; the slots past them go.
void fillRewardSlots(Preview& preview, scene::Node& popup, std::string_view pattern, int slots, Rewards rewards) {
  for (int n = 1; n <= slots; ++n) {
    scene::Node& slot = popup.at(fmt::format(fmt::runtime(pattern), n));
    slot.visible = n <= std::ssize(rewards);
    if (slot.visible) fillSlot(preview, slot, rewards[static_cast<std::size_t>(n - 1)]);
  }
}

/// The occupation reward is the reward of the story battles whose last victory opens the next port, `simInstAward`
/// of its row; the port's own reward, `award`, follows on the reward of the port opened. The claim takes both and
/// opens the port, which the world map then shows open, and the banner names it.
void claimsThePort(Preview& preview, scene::Node& reward) {
  const data::City* port = nextPortToOpen(preview);
  fillRewardSlots(preview, reward, "panel/icon{}", 4, port ? Rewards(*port->simInstAward) : Rewards{});
  whenTapped(reward.at("panel/Button_Close"), [&preview, &reward] {
    const Sample before = preview.sample();
    if (const data::City* opened = nextPortToOpen(preview)) {
      preview.sample().ports.insert(opened->id);
      receive(preview, *opened->simInstAward);
      receive(preview, *opened->award);
    }
    preview.close(reward);
    preview.openResult("ui/battle/RecoverTerritory", before);
  });
}

const Wiring occupationReward = wiring("ui/battle/BattleReward").of({runs(claimsThePort)});

/// The port that the player opened last: of the ports held, the last in the table's order that no other port held
/// waits for, the far end of the chain opened.
const data::City* lastPortOpened(Preview& preview) {
  const std::set<int>& held = preview.sample().ports;
  const auto& ports = preview.tables().load(data::Config_City);
  const data::City* last = nullptr;
  for (const data::City& port : ports) {
    if (!held.contains(port.id)) continue;
    const bool waitedFor = std::ranges::any_of(
        held, [&](int other) { return other != port.id && ports.find(other) && ports.find(other)->needCityId == port.id; });
    if (!waitedFor) last = &port;
  }
  return last;
}

/// The port opened shows its own reward, which the claim of its occupation took, and on the band below the captain
/// of the port: its head, its slot and its name art. The band's count is the recovery of the sea: the ports held of
/// all the ports that the table holds, and its bar fills as far. The number that leads the band's upper line is the
/// ports still to recover, the rest of that count, which the line's words follow.
void showPortOpened(Preview& preview, scene::Node& popup) {
  const auto& ports = preview.tables().load(data::Config_City);
  const auto held = std::ranges::count_if(ports, [&](const data::City& each) { return preview.sample().ports.contains(each.id); });
  const auto all = std::ssize(ports);
  popup.at<scene::TextNode>("panel/text").setText(fmt::format("{}/{}", held, all));
  scene::Node& lead = popup.at("panel/num");
  if (scene::Node* was = lead.find("number")) was->detach().reset();
  lead.add(std::make_unique<scene::TextNode>(
      scene::NodeRecord{.name = "number", .colour = {255, 224, 176}, .anchor = {0.5, 0.5}},
      scene::TextRecord{.text = std::to_string(all - held), .fontSize = 24, .shadow = scene::Shadow{}}));
  popup.at<scene::ProgressBarNode>("panel/percent").percent = all > 0 ? 100.0 * static_cast<double>(held) / static_cast<double>(all) : 0;
  const data::City* port = lastPortOpened(preview);
  fillRewardSlots(preview, popup, "panel/icon{}", 3, port ? Rewards(*port->award) : Rewards{});
  const data::Hero* captain = port ? preview.tables().load(data::Config_Hero).find(port->heroId) : nullptr;
  if (!captain) return;
  constexpr scene::Size kBandHead{80, 80};
  showCaptainsHead(preview, popup.at<scene::ImageNode>("panel/herohead"), *captain, kBandHead);
  fillSlot(preview, popup.at("panel/icon"), {data::RewardType::Captain, captain->id, 1});
  // The name art is numbered by the captain, as the template's placeholder captain's is.
  popup.at<scene::ImageNode>("panel/iconName").texture.name = fmt::format("artText2_{}.png", captain->id);
}

/// The port taken is the one that the sample player opened last, the next of those that it had not; with every port
/// held, the last that it opened, as the reward after the banner shows it.
void nameNewPort(Preview& preview, scene::Node& banner) {
  const data::City* port = nextPortToOpen(preview);
  if (!port) port = lastPortOpened(preview);
  if (port) banner.at<scene::TextNode>("panel/Text_Name").setText(port->name);
}

// The banner has no control: it stands for a while, and gives way to the port's reward.
const Wiring newPort = wiring("ui/battle/RecoverTerritory").of({
    runs(nameNewPort),
    goesAfter(kAnimationSeconds, "ui/battle/BattleReward2"),
});
const Wiring portReward = wiring("ui/battle/BattleReward2").of({runs(showPortOpened), closes("panel")});

// The list of runs holds one row for each run, in run order, and scrolls past the two that it has room for.
constexpr std::string_view kRunArea = "panel/tableview";
/// Runs the sweep fast, to its end and its banner, which stays: the sweep run is the screen's view, which a filling
/// keeps.
void runFast(Preview& preview, scene::Node& result) {
  result.at("panel/saodang").visible = true;
  preview.view(result)["run fast"] = 1;
}

/// A touch anywhere on the screen runs the sweep fast.
void runsFastOnTouch(Preview& preview, scene::Node& result) {
  result.at("panel/saodang").visible = preview.view(result).contains("run fast");
  for (scene::Node* touched : {&result.at("panel"), &result}) {
    whenTapped(*touched, [&preview, &result] { runFast(preview, result); });
  }
}

/// Lists the runs of the last sweep, numbered from 1.
void listRuns(Preview& preview, scene::Node& result) {
  scene::Node& list = scrollingList(preview, result.at(kRunArea), "list");
  // A touch on the list, which would otherwise keep it for scrolling, also runs the sweep fast.
  whenTapped(list, [&preview, &result] { runFast(preview, result); });
  const int count = preview.sample().today.lastSweepRuns;
  if (count < 1) return;
  placeRows(preview, list, rows("", "ui/instanceMapUI/MopupInfo", count));
  int run = 0;
  for (scene::Node* row : rowsOf(list)) {
    row->at<scene::TextNode>("im5").setText(std::to_string(++run));
    // A run's spoils are a record, not controls: a touch on them reaches the list and runs the sweep fast.
    walk(*row, [](scene::Node& node) { node.touch = false; });
  }
}

/// The sweeps of a hard hunt that are left of its cap; none for a hunt without one.
std::optional<int> hardSweepsLeft(Preview& preview, const data::InstanceStage& hunt) {
  const auto made = preview.sample().today.hardSweepsMade.find(hunt.id);
  return data::mopUpsLeft(preview.tables().load(data::Config_City),
                          preview.tables().load(data::Config_GameData).instance.hardMaxMopupTimes, hunt.id,
                          made == preview.sample().today.hardSweepsMade.end() ? 0 : made->second);
}

/// The item that each run of a sweep of the hunt takes, and how many of it; none for a hunt whose sweep takes none.
/// The dialog has room for one item.
std::optional<data::Reward> sweepItem(const data::InstanceStage& hunt) {
  if (hunt.saodangItems->empty()) return std::nullopt;
  return hunt.saodangItems->front();
}

/// The most runs that the player can sweep: as many as the sweeps left for the day, the food held and the sweep's item
/// held allow, and for a hard hunt no more than its cap leaves.
int mostSweeps(Preview& preview, const data::InstanceStage& hunt) {
  const Sample& sample = preview.sample();
  const std::int64_t perRun = data::mopUpFood(hunt, 1);
  std::int64_t allowed = perRun > 0 ? sample.player.food / perRun : sample.today.sweepsLeft;
  if (const auto item = sweepItem(hunt); item && item->count > 0) {
    allowed = std::min(allowed, heldCount(sample, *item).value_or(0) / item->count);
  }
  const int most = hardSweepsLeft(preview, hunt).value_or(sample.today.sweepsLeft);
  return static_cast<int>(std::clamp<std::int64_t>(allowed, 0, std::min(sample.today.sweepsLeft, most)));
}

/// Each captain of the fleet that sails, the team in view's, gains the experience, up to the player's level.
void gainFleetExperience(Preview& preview, std::int64_t experience) {
  if (experience <= 0) return;
  const auto& levels = preview.tables().load(data::Config_HeroLv);
  Sample& sample = preview.sample();
  for (const auto& [captain, held] : sailingCaptains(preview)) {
    Sample::Captain* record = nullptr;
    if (sample.captain.id == held.id) record = &sample.captain;
    for (Sample::HeldCaptain& other : sample.otherCaptains) {
      if (other.id == held.id) record = &other;
    }
    if (!record || !data::canGainExperience(levels, {record->level, record->levelExp}, sample.player.level)) continue;
    const data::LevelProgress gained =
        data::gainExperience(levels, {record->level, record->levelExp}, experience, sample.player.level);
    record->level = gained.level;
    record->levelExp = static_cast<int>(std::min<std::int64_t>(gained.exp, std::numeric_limits<int>::max()));
  }
}

/// Sweeps as many times as the count says, spends the food, the sweep's item and the sweeps, and lists the runs.
void sweep(Preview& preview, scene::Node& countDialog, const data::InstanceStage& hunt) {
  const int count = trailingNumber(countDialog.at<scene::TextNode>("panel/num1").text).value_or(0);
  if (count < 1 || count > mostSweeps(preview, hunt)) return;
  Sample& sample = preview.sample();
  data::takeFrom(sample.player.food, data::mopUpFood(hunt, count));
  if (const auto item = sweepItem(hunt); item && item->type == data::RewardType::Item) {
    if (const auto held = sample.items.find(item->id); held != sample.items.end()) {
      data::takeFrom(held->second, data::saturatedProduct(item->count, count));
      if (held->second <= 0) sample.items.erase(held);
    }
  }
  data::takeFrom(sample.today.sweepsLeft, count);
  if (hardSweepsLeft(preview, hunt)) sample.today.hardSweepsMade[hunt.id] += count;
  sample.today.lastSweepRuns = count;
  // Every run pays what a win of the hunt pays: its rewards and silver, and experience to each captain of the fleet.
  const data::SweepRunPay pay = data::sweepPay(hunt, count);
  receive(preview, pay.rewards);
  gainFleetExperience(preview, pay.captainExperience);
  preview.replace(countDialog, "MOPUPRESULTUI");
}

/// Says why a further sweep is not sold, in the language table's words, which may run to two lines: in a message box
/// with one button, as the game's notices are.
void refuseSweepPurchase(Preview& preview, data::SweepPurchaseRefusal refusal) {
  const std::string* words =
      data::findText(preview.tables().load(data::Config_Language), data::MixedKey(static_cast<int>(refusal)));
  if (!words) return;
  const int zOrder = preview.tables().load(data::Config_GameData).lZorder.messageBox;
  auto row = std::make_shared<data::DialogRow>(data::DialogRow{.key = {}, .title = "알림", .desc = *words, .btn1Text = "확인"});
  preview.open("MESSAGEBOX", zOrder, Preview::Touches::Blocked,
               [row](Preview& owner, scene::Node& box) { fillMessageBox(owner, box, *row, Message{}); });
}

/// With the day's sweeps used up, the confirmation offers one more for the next of the day's prices in gold, and buys
/// it on the answer; once the day's purchases are made it says so instead. Short of the gold, nothing is bought and the
/// recharge screen opens, as for every price in gold.
void offerSweep(Preview& preview) {
  const auto& prices = preview.tables().load(data::Config_GameData).instance.buyMopupNeedMoney;
  const Sample::Today& today = preview.sample().today;
  if (const auto refusal = data::sweepPurchaseRefusal(prices, today.sweepsLeft, today.sweepsBought)) {
    return refuseSweepPurchase(preview, *refusal);
  }
  const int price = data::nextPrice(prices, today.sweepsBought);
  preview.open("COSTCONFIRMUI", 0, Preview::Touches::Blocked, [price](Preview& owner, scene::Node& question) {
    scene::Node& panel = question.at("panel");
    panel.at("Text_Achieve").visible = false;
    panel.at<scene::ImageNode>("Image_Res").texture = scene::Texture{owner.tables().load(data::Config_UIPath).common.gold};
    panel.at<scene::TextNode>("copper").setText(std::to_string(price));
    for (const char* leave : {"cancel", "Button_Close"}) {
      if (scene::Node* button = panel.find(leave)) whenTapped(*button, [&owner, &question] { owner.close(question); });
    }
    whenTapped(panel.at("confirm"), [&owner, &question, price] {
      owner.close(question);
      if (!spendsGold(owner, price)) return;
      Sample::Today& day = owner.sample().today;
      ++day.sweepsBought;
      data::addTo(day.sweepsLeft, data::kSweepsAPurchase);
    });
  });
}

/// The count of runs, stepped within one and the most that can be swept, with the food that they spend and the food
/// held. With no sweep left, of the day's or of a hard hunt's, the count stands at 0, and the steps and the
/// confirmation grey.
void countSweeps(Preview& preview, scene::Node& dialog) {
  const data::InstanceStage* hunt = sampleHunt(preview);
  if (!hunt) return;
  dialog.at<scene::TextNode>("panel/owned").setText(std::to_string(preview.sample().player.food));
  // A hunt whose sweep takes an item shows it, with the amount that the count takes and the amount held, in place of
  // the prompt.
  const auto item = sweepItem(*hunt);
  dialog.at("panel/tip").visible = !item;
  for (const char* node : {"icon", "t1", "owned1", "t2", "num"}) dialog.at(std::string("panel/") + node).visible = item.has_value();
  if (item) {
    fillSlot(preview, dialog.at("panel/icon"), *item);
    putNumber(dialog.at<scene::TextNode>("panel/num"), heldCount(preview.sample(), *item).value_or(0));
  }
  const auto show = [&preview, &dialog, hunt, item](int count) {
    count = std::clamp(count, std::min(1, mostSweeps(preview, *hunt)), mostSweeps(preview, *hunt));
    // The count chosen is the dialog's view, which it keeps when it is filled again.
    preview.view(dialog)["sweeps"] = count;
    dialog.at<scene::TextNode>("panel/num1").setText(std::to_string(count));
    dialog.at<scene::TextNode>("panel/cost").setText(std::to_string(data::mopUpFood(*hunt, count)));
    if (item) putNumber(dialog.at<scene::TextNode>("panel/owned1"), data::saturatedProduct(item->count, std::max(count, 1)));
  };
  const Preview::View& view = preview.view(dialog);
  const auto kept = view.find("sweeps");
  show(kept == view.end() ? 1 : kept->second);
  for (const auto& [button, by] : {std::pair{"panel/sub", -1}, {"panel/add", 1}, {"panel/add10", 10}}) {
    whenTapped(dialog.at(button), [&preview, &dialog, hunt, show, by] {
      const int count = trailingNumber(dialog.at<scene::TextNode>("panel/num1").text).value_or(0);
      // A step up from all the day's sweeps left asks for more of them, which are not sold while some are left.
      const int most = mostSweeps(preview, *hunt);
      const int left = preview.sample().today.sweepsLeft;
      if (by > 0 && count >= most && most == left && left > 0) {
        refuseSweepPurchase(preview, data::SweepPurchaseRefusal::SweepsLeft);
      }
      show(count + by);
    });
  }
  // With the day's sweeps used up, the confirmation buys one more.
  const bool noneToday = preview.sample().today.sweepsLeft == 0;
  whenTapped(dialog.at("panel/submit"), [&preview, &dialog, hunt, noneToday] {
    if (noneToday) return offerSweep(preview);
    sweep(preview, dialog, *hunt);
  });
  // With no sweep left the count has nowhere to step and, unless a sweep can be bought, the confirmation nothing to
  // sweep: they grey.
  const bool anyLeft = mostSweeps(preview, *hunt) > 0;
  for (const char* button : {"panel/sub", "panel/add", "panel/add10"}) {
    if (auto* face = dialog.at(button).as<scene::ButtonNode>()) face->enabled = anyLeft;
  }
  if (auto* face = dialog.at("panel/submit").as<scene::ButtonNode>()) face->enabled = anyLeft || noneToday;
}

const Wiring sweepCountDialog = wiring("ui/instanceMapUI/MopTip").of({
    runs(countSweeps),
    closes("panel/cancel"),
});

const Wiring sweepResult = wiring("ui/instanceMapUI/MopupResultUI").of({
    runs(listRuns),
    runs(runsFastOnTouch),
    madeTouchable("", "the hint asks for a touch anywhere on the screen to run the sweep fast"),
});

/// Under its title a run's row shows what the run paid, one slot each, spread along the row: the hunt's rewards, its
/// silver, and the experience that each captain of the fleet gained.
void showRunPay(Preview& preview, scene::Node& row) {
  const data::InstanceStage* hunt = sampleHunt(preview);
  if (!hunt) return;
  const data::SweepRunPay pay = data::sweepRunPay(*hunt);
  const int paid = static_cast<int>(pay.rewards.size()) + (pay.captainExperience > 0 ? 1 : 0);
  // The row has room for so many slots; a hunt that a designer makes pay more shows the first of them, and says so.
  constexpr int kMostSlots = 8;
  const int slots = std::min(paid, kMostSlots);
  if (paid > kMostSlots) preview.noteListCut(fmt::format("a sweep's run row shows {} of the {} things that a run pays", kMostSlots, paid));
  if (slots == 0) return;
  constexpr double kRowWidth = 420, kWidest = 100, kSlotsHigh = 62;
  const double step = std::min(kWidest, kRowWidth / slots);
  const double scale = std::min(0.75, step / kWidest * 0.8);
  scene::Node& plate = row.at("bg");
  const double first = plate.size->width / 2 - step * (slots - 1) / 2;
  for (int slot = 0; slot < slots; ++slot) {
    const std::string name = fmt::format("pay{}", slot + 1);
    placeLayout(preview, plate, itemIn("").named(name).scale(scale).at(first + step * slot, kSlotsHigh));
    scene::Node& placed = plate.at(name);
    if (slot < std::ssize(pay.rewards)) {
      fillSlot(preview, placed, pay.rewards[static_cast<std::size_t>(slot)]);
    } else {
      fillSlotWith(placed, lookOfAdmiralExperience(preview.tables()), pay.captainExperience);
    }
  }
}

// A row shown by itself stands for the last sweep's first run; with no sweep made there is no run to show.
const Wiring sweepRun = wiring("ui/instanceMapUI/MopupInfo").of({
    runs(showRunPay),
    fillsAsFirstRow([](Preview& preview, scene::Node& row) {
      if (preview.sample().today.lastSweepRuns >= 1) {
        row.at<scene::TextNode>("im5").setText("1");
        return;
      }
      showsNoRow(row, {"im3", "im4", "im5"});
      for (const auto& pay : row.at("bg").children()) pay->visible = false;
    }),
});

// The run's bouts and their log are the server's. The hearts show the favour of the port's captain, as the captain's
// popup does.
const Wiring autoSparring = wiring("ui/instanceMapUI/AutoVisitFightUI").of({
    runs([](Preview& preview, scene::Node& popup) {
      for (int mark = 1; mark <= data::kFavourMarks; ++mark) {
        popup.at(fmt::format("panel/star{}", mark)).visible = data::fillsFavourMark(portCaptainsFavour(preview), mark);
      }
    }),
    closes("panel/Button_1"),
});

const Wiring merchant = wiring("ui/instanceMapUI/MeetMingMen").of({
    figureIn("panel/Image_4", {260, 340}, {-145, 170}),
    closes("panel/cancel"),
    goesTo("panel/submit", "MINGMEN"),
});

}  // namespace

std::int64_t squadPower(Preview& preview, int team) { return powerOfSlots(preview, slotsOf(preview, team)); }

std::vector<const data::Hero*> squadCaptains(Preview& preview, int team) {
  std::vector<const data::Hero*> captains;
  for (const auto& slot : slotsOf(preview, team)) captains.push_back(slot.first);
  return captains;
}

}  // namespace keel::app
