// The war between guilds: its hub, the battle over a port and the military camp.

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "app/connect.h"
#include "app/filling/captains.h"
#include "app/filling/message_box.h"
#include "app/filling/notices.h"
#include "app/filling/rewards.h"
#include "app/filling/skills.h"
#include "app/placing.h"
#include "app/preview.h"
#include "app/wiring/features.h"
#include "app/wiring/shared.h"
#include "data/captain/hero_skills.h"
#include "data/captain/heroes.h"
#include "data/config/game_data.h"
#include "data/economy/vip.h"
#include "data/saturated.h"
#include "data/text/dialogs.h"
#include "data/text/named_dialogs.h"
#include "data/text/placeholders.h"
#include "data/world/cross_server.h"
#include "data/world/guild.h"
#include "data/world/port_war_rewards.h"
#include "data/world/ports.h"
#include "platform/scene/scrolling.h"
#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

constexpr std::string_view kRewardPicture = "icons_item30013.png";

// The port that the guild's war is fought over, and the ports that the guild holds.
Wire namesPortAtWar(std::string_view text) {
  return runs([path = std::string(text)](Preview& preview, scene::Node& root) {
    // A guild at war over no port names none.
    const data::City* port = preview.tables().load(data::Config_City).find(preview.sample().guild.portAtWar);
    root.at<scene::TextNode>(path).setText(port ? port->name : std::string());
  });
}

// A port's holder and garrison, alike on its card and on its declaration, and the holder as the port's panel names
// it. A port that the server does not describe leaves the garrison's lines as they are.
void nameHolder(Preview& preview, scene::Node& root, int port, const std::string& at, std::string_view name,
                std::string_view fleets, std::string_view level) {
  const Sample& sample = preview.sample();
  root.at<scene::TextNode>(at + std::string(name)).setText(holderLineOf(sample, port));
  const auto report = sample.portReports.find(port);
  if (report == sample.portReports.end()) return;
  root.at<scene::TextNode>(at + std::string(fleets)).setText(std::to_string(report->second.garrison));
  root.at<scene::TextNode>(at + std::string(level)).setText(std::to_string(report->second.garrisonLevel));
}

/// The list of the ports held, which scrolls over the popup's list area: a guild at its last level holds dozens.
constexpr const char* kHeldPortRows = "bgcontent/ports";

// A row for each held port; the rows beyond them stay out. A port given up is the guild's no more.
// A held port's row names the port and its class, and its give-up gives the port up.
void nameHeldPort(Preview& preview, scene::Node& row, const data::City& port) {
  row.at<scene::TextNode>("name").setText(port.name);
  // The size column gives the port's class as the port table numbers it; how long it has been held is the server's.
  row.at<scene::TextNode>("type").setText(std::to_string(static_cast<int>(port.cityType)));
  scene::Node& giveUp = row.at("Button_6");
  whenTapped(giveUp, [&preview, id = port.id, before = giveUp.onTap] {
    if (before) before();
    std::erase(preview.sample().guild.ports, id);
  });
}

void nameHeldPorts(Preview& preview, scene::Node& root) {
  const auto& ports = preview.tables().load(data::Config_City);
  const std::vector<int> held = preview.sample().guild.ports;
  std::size_t next = 0;
  for (const auto& block : root.at(kHeldPortRows).children()) {
    for (const auto& row : block->children()) {
      const data::City* port = next < held.size() ? ports.find(held[next]) : nullptr;
      ++next;
      row->visible = port != nullptr;
      if (port) nameHeldPort(preview, *row, *port);
    }
  }
  // The list says so when the guild holds no port, as it does once the last is given up.
  root.at("none").visible = held.empty();
}

// The hub and its pages.

// The camp, the port assault and the fleet information open at levels of the player's: below its level, a tab says at
// which, as the main menu's buttons do, and leaves the hub on the page that it shows. The level is read at the tap.
void pagesOpenByLevel(Preview& preview, scene::Node& hub) {
  constexpr std::pair<const char*, const char*> kGated[] = {{"Image_172/Image_91/Button_1", "junfu"},
                                                            {"Image_172/Image_91/Button_3", "dashasifang"},
                                                            {"Image_172/Image_91/Button_4", "commandInfo"}};
  for (const auto& [tab, gate] : kGated) {
    scene::Node& button = hub.at(tab);
    whenTapped(button, [&preview, key = std::string(gate), opens = button.onTap] {
      const data::GameData& game = preview.tables().load(data::Config_GameData);
      const auto feature = game.newBie.openLvs.find(key);
      if (feature == game.newBie.openLvs.end() || preview.sample().player.level >= feature->second.lv) {
        if (opens) opens();
        return;
      }
      // The camp's name is worded as a label, with its own blank before what follows it.
      const std::string& name = feature->second.name;
      showToast(preview, name + (name.ends_with(' ') ? "" : " ") +
                             data::fillPositional(game.levelUp.openTip, {std::to_string(feature->second.lv)}));
    });
  }
}

// The bar's title is the word on the main menu's button that leads to the hub.
const Wiring hub = wiring("ui/faction/FactionInfo").of({
    titled("artText2_zhengzhan01.png"),
    paints("panel", "common_bg_1.png"),
    tabs({
             // The overview's rows and its figure beside them, together in the middle of the panel.
             page("Image_172/Image_91/Button_0", "ui/faction/CityBattleOverviewUI").at(590, 303),
             page("Image_172/Image_91/Button_1", "ui/faction/JunFu").at(510, 297),
             page("Image_172/Image_91/Button_2", "ui/faction/FactionTreasure").at(503, 297),
             page("Image_172/Image_91/Button_3", "ui/faction/Dashasifang").scale(0.95).at(485, 297),
             page("Image_172/Image_91/Button_4", "ui/faction/GroupInfoUI").scale(0.89).at(534, 300),
         })
        .into("panel/BgNode")
        .lighting("select", "Image_text"),
    runs(pagesOpenByLevel),
});

// One row for the battle of the war that the guild has declared: it attacks the port at war. The battles that other
// guilds have declared on its ports, and the hour and minutes of each, are the server's. The figure beside the rows is
// the preview's figure, as large as the room between the rows and the panel's edge.
const Wiring overview = wiring("ui/faction/CityBattleOverviewUI").of({
    rows("panel/ref", "ui/faction/CityBattleNode", 1),
    // A player in no guild, or in one that has declared no war over the port at war, has no battle coming.
    runs([](Preview& preview, scene::Node& page) {
      if (!warDeclared(preview.sample())) removePlaced(page.at("panel/ref"));
    }),
    paints("panel/img_ren_bg", kFigurePicture, {100, 150}),
});

// The guild fund's picture, which the guild's screens set beside its fund.
constexpr std::string_view kGuildFundPicture = "common_zijin.png";

// What tells of a coming battle, alike on the overview's row and on its popup form.
constexpr std::string_view kComingBattleNodes[] = {"head", "title", "factionFlag", "groupName", "today",
                                                   "time", "Text_2_Copy_1_Copy", "cityName", "timeLeft",
                                                   "Image_4", "item1", "item2", "icon", "Button_1"};

// The battle of the war that the player's guild has declared (`warDeclared`), on both forms of its row: the guild that
// attacks, with its flag where the server's is known, and the port over which the battle is fought, which the station
// button opens; the battle's title, its day, and what the port attacked brings once held (`data::portIncome`): the
// guild fund on the plain picture, an hour's silver and merit in the item slots. A port of no income row brings
// nothing: its slots stay empty then. The hour and the minutes are the server's. A player in no guild, or in one that
// has declared no war, has no battle coming: the overview lists none, and the popup keeps only its frame, its title
// picture and its close button.
void showsComingBattle(Preview& preview, scene::Node& root, const std::string& at) {
  const bool coming = warDeclared(preview.sample());
  for (std::string_view node : kComingBattleNodes) {
    if (!coming) root.at(at + std::string(node)).visible = false;
  }
  if (!coming) return;
  const Sample::Guild& guild = preview.sample().guild;
  const data::City* port = preview.tables().load(data::Config_City).find(guild.portAtWar);
  root.at<scene::TextNode>(at + "cityName").setText(port ? port->name : std::string());
  root.at<scene::TextNode>(at + "groupName").setText(guild.name);
  auto& flag = root.at<scene::ImageNode>(at + "factionFlag");
  flag.visible = guild.flag.has_value();
  // A flag's height in the square that the layout gives it.
  constexpr scene::Size kFlag{37, 46};
  if (guild.flag) showFlag(flag, *guild.flag, kFlag);
  const auto& features = preview.tables().load(data::Config_GameData).newBie.openLvs;
  const auto battle = features.find("factionWar");
  root.at<scene::TextNode>(at + "title")
      .setText(port ? data::portBattleTitle(port->name, battle == features.end() ? "" : battle->second.name) : "");
  root.at<scene::TextNode>(at + "today").setText(std::string(data::kPortBattleDay));
  const data::PortIncome* income =
      port ? data::portIncome(preview.tables().load(data::Config_CityReward), port->cityType) : nullptr;
  auto& fund = root.at<scene::ImageNode>(at + "icon");
  fund.texture = scene::Texture{income ? std::string(kGuildFundPicture) : std::string()};
  fund.visible = income != nullptr;
  scene::Node& silver = root.at(at + "item1");
  scene::Node& merit = root.at(at + "item2");
  silver.visible = merit.visible = income != nullptr;
  if (!income) return;
  fillSlot(preview, silver, {data::RewardType::Silver, 1, income->silver});
  fillMeritSlot(merit, income->exploit);
}

const Wiring comingBattle = wiring("ui/faction/CityBattleNode").of({
    paints("head", kCaptainPicture, {96, 96}),
    runs([](Preview& preview, scene::Node& root) { showsComingBattle(preview, root, ""); }),
    opens("Button_1", "CITYWARSETUPUI"),
});

const Wiring comingBattlePopup = wiring("ui/worldMapUI/CityBattleNode1").of({
    paints("panel/head", kCaptainPicture, {66, 66}),
    runs([](Preview& preview, scene::Node& root) { showsComingBattle(preview, root, "panel/"); }),
    goesTo("panel/Button_1", "CITYWARSETUPUI"),
});

/// What each of the player's fleets does, by its number from 0 in the order of the fleets' leaders: 0 attacking, 1
/// defending, 2 waiting. The fleets withdrawn, the first ones, wait; the rest attack, defend and wait by the counts.
std::vector<int> fleetTasks(const Sample::Guild& guild) {
  const int all = std::max(0, guild.campFleets);
  const int withdrawn = std::clamp(guild.campFleetsWithdrawn, 0, all);
  const int attacking = std::clamp(guild.campFleetsAttacking, 0, all - withdrawn);
  const int defending = std::clamp(guild.campFleetsDefending, 0, all - withdrawn - attacking);
  std::vector<int> tasks(static_cast<std::size_t>(all), 2);
  for (int fleet = withdrawn; fleet < withdrawn + attacking + defending; ++fleet) {
    tasks[static_cast<std::size_t>(fleet)] = fleet < withdrawn + attacking ? 0 : 1;
  }
  return tasks;
}

/// The player's fleets by their numbers, in the order of the fleet page: down its attacking, defending and waiting
/// columns, each in the fleets' own order.
std::vector<int> fleetsInPageOrder(const Sample::Guild& guild) {
  const std::vector<int> tasks = fleetTasks(guild);
  std::vector<int> order;
  for (int task = 0; task < 3; ++task) {
    for (std::size_t fleet = 0; fleet < tasks.size(); ++fleet) {
      if (tasks[fleet] == task) order.push_back(static_cast<int>(fleet));
    }
  }
  return order;
}

// The player's fleets, each in the column of what it does: attacking, defending or waiting. A column scrolls through
// its fleets, and its arrows show while cells lie beyond its top or its bottom edge. Each cell shows the captain who
// leads its fleet, counted down the columns as every own fleet is, and the class badge of the port that the fleet is
// bound for: an attacking fleet the port at war, a defending one the first port that the guild holds; a waiting fleet
// is bound for none.
void placeFleets(Preview& preview, scene::Node& root) {
  const Sample::Guild& guild = preview.sample().guild;
  const std::vector<int> tasks = fleetTasks(guild);
  const std::vector<int> order = fleetsInPageOrder(guild);
  const auto countOf = [&tasks](int task) { return static_cast<int>(std::ranges::count(tasks, task)); };
  const auto& ports = preview.tables().load(data::Config_City);
  struct Column {
    const char* ref;
    int fleets;
    int across;
    const data::City* port;
  };
  const std::vector<const Sample::Captain*> leaders = fleetLeaders(preview.sample());
  constexpr scene::Size kHead{80, 80};
  std::size_t fleet = 0;
  for (const Column& column :
       {Column{"panel/ref1", countOf(0), 3, ports.find(guild.portAtWar)},
        Column{"panel/ref2", countOf(1), 3, guild.ports.empty() ? nullptr : ports.find(guild.ports.front())},
        Column{"panel/ref3", countOf(2), 1, nullptr}}) {
    scene::Node& ref = root.at(column.ref);
    // The heading band lies over the column's top, so the cells scroll in the part below it.
    constexpr double kUnderHeading = 20;
    scene::Node& list = scrollingList(preview, ref, "fleets");
    if (list.size) list.size->height -= kUnderHeading;
    if (column.fleets > 0) {
      placeRows(preview, list, rows("", "ui/faction/GroupInfoUINode", column.fleets).columns(column.across).cell(140, 160).at(0, -20));
    }
    for (scene::Node* cell : rowsOf(list)) {
      const std::size_t number = fleet < order.size() ? static_cast<std::size_t>(order[fleet]) : leaders.size();
      const Sample::Captain* leader = number < leaders.size() ? leaders[number] : nullptr;
      ++fleet;
      scene::Node& placed = *cell->search("qualityBg")->parent();
      showFleetLeader(preview, placed.at<scene::ImageNode>("head"), placed.at<scene::ImageNode>("qualityBg"),
                      placed.at<scene::ImageNode>("img_chuan"), leader, kHead);
      auto& badge = placed.at<scene::ImageNode>("img_city");
      badge.visible = column.port != nullptr;
      if (column.port) badge.texture = scene::Texture{portClassPicture(column.port->cityType, PortPictures::MiniMap)};
    }
    const auto pointArrows = [&ref] {
      const auto* cells = dynamic_cast<const scene::ScrollNode*>(ref.find("fleets"));
      ref.at("upArrow").visible = cells && cells->offset() > 0.5;
      ref.at("downArrow").visible = cells && cells->offset() < cells->range() - 0.5;
    };
    pointArrows();
    preview.everyFrame(ref, [pointArrows](double) { pointArrows(); });
  }
}

const Wiring fleetPage = wiring("ui/faction/GroupInfoUI").of({runs(placeFleets)});

constexpr int kLineUpPlaces = 6;

// What a fleet does, attacking, defending or waiting, as the own fleet's card notes it.
constexpr const char* kFleetTaskNotes[] = {"공격 중인 함대", "방어 중인 함대", "대기 중인 함대"};
/// What the withdraw command answers while none of the player's fleets attacks: there is nothing to withdraw.
constexpr std::string_view kNoFleetAttacking = "공격 중인 함대가 없습니다.";

// A fleet of the page is the player's own: its card takes the own side's back, and names the player as its admiral,
// with the player's level and guild, and the fleet's power, which is the player's fleet's wherever it shows. The
// guild war's screens are the sample guild's, as a member sees them. The captains under the admiral's command are
// those whose power the fleet's sums, the captains held, as many as the line-up has places: the captain who leads the
// fleet shown first, the others in their order; the places beyond them stay empty.
/// The line-up of an own fleet: the captains held, the one at `first` in the order of the fleet page's leaders shown
/// first and the others in their order, as many as the line-up has places; the places beyond them stay empty.
void showOwnLineUp(Preview& preview, scene::Node& lineUp, int first = 0) {
  std::vector<const Sample::Captain*> held = fleetLeaders(preview.sample());
  if (first > 0 && first < std::ssize(held)) std::rotate(held.begin(), held.begin() + first, held.begin() + first + 1);
  const auto& heroes = preview.tables().load(data::Config_Hero);
  std::size_t next = 0;
  for (int place = 1; place <= kLineUpPlaces; ++place) {
    scene::Node& head = lineUp.at("hero" + std::to_string(place));
    const data::Hero* captain = nullptr;
    while (!captain && next < held.size()) captain = heroes.find(held[next++]->id);
    head.visible = captain != nullptr;
    if (captain) fillSimpleHead(preview, head, *captain, heldAs(*held[next - 1]), true);
  }
}

/// What the player's first fleet does, by the column of the fleet page that holds it: 0 attacking, 1 defending, 2
/// waiting; none while the player holds no fleet.
std::optional<int> firstFleetTask(const Sample::Guild& guild) {
  const std::vector<int> tasks = fleetTasks(guild);
  return tasks.empty() ? std::nullopt : std::optional(tasks.front());
}

/// The fleet that the withdraw popup offers, by its number: the first of the player's fleets that attacks the port at
/// war; none while none does.
std::optional<int> fleetOnOffer(const Sample& sample) {
  if (sample.guild.portAtWar == 0) return std::nullopt;
  const std::vector<int> tasks = fleetTasks(sample.guild);
  const auto attacking = std::ranges::find(tasks, 0);
  return attacking == tasks.end() ? std::nullopt : std::optional(static_cast<int>(attacking - tasks.begin()));
}

/// Whether the withdraw popup has a fleet to offer.
bool fleetAttacking(const Sample& sample) { return fleetOnOffer(sample).has_value(); }

void namesOwnAdmiral(Preview& preview, scene::Node& card) {
  const Sample& sample = preview.sample();
  card.at<scene::TextNode>("name").setText(sample.player.name);
  card.at<scene::TextNode>("lv").setText(std::to_string(sample.player.level));
  card.at<scene::TextNode>("faction").setText(sample.guild.name);
  card.at<scene::TextNode>("combatPower").setText(std::to_string(fleetPower(preview)));
  showOwnLineUp(preview, card.at("heroInfos"));
}

// A cell names its fleet by its admiral, the player; its portrait and icons are the page's, which knows the fleet's
// place. The cell is no control: a fleet's card opens from the fleets of the battle field.
const Wiring fleetCell = wiring("ui/faction/GroupInfoUINode").of({
    runs([](Preview& preview, scene::Node& cell) { cell.at<scene::TextNode>("Name").setText(preview.sample().player.name); }),
});

// The ten seizes at once open at this VIP level, as the page's own line says; no table holds it.
constexpr int kVipOfTenSeizes = 3;

std::int64_t heldOf(Preview& preview, int item) {
  const auto found = preview.sample().items.find(item);
  return found == preview.sample().items.end() ? 0 : found->second;
}

// A seize costs the guild material that the guild constants name, and ten seizes ten times that: each is offered only
// while the player holds its price and the guild's ports make a box, and the ten from their VIP level on. A seize
// takes the best box that the ports make, and pays the treasure of its port; ten seizes take the basic box, the
// lowest that they make, ten times, as the page's note says. The reward panel shows what was won.
struct Seize {
  const char* button;
  int times;
};
constexpr Seize kSeizes[] = {{"panel/submit", 1}, {"panel/button_auto", 10}};

std::int64_t seizePrice(Preview& preview, const Seize& seize) {
  return std::int64_t{preview.tables().load(data::Config_GameData).faction.treasureCost} * seize.times;
}

/// What a seize wins: the treasure of the port whose box it takes, once for each time; nothing where no box is made.
std::vector<data::Reward> seizeWinnings(Preview& preview, int times) {
  const data::City* port = data::seizedBoxPort(preview.tables().load(data::Config_City), preview.sample().guild.ports, times > 1);
  std::vector<data::Reward> won;
  if (!port) return won;
  for (data::Reward reward : port->treasure) {
    reward.count = data::saturatedProduct(reward.count, std::int64_t{times});
    won.push_back(reward);
  }
  return won;
}

void offerSeizes(Preview& preview, scene::Node& root) {
  const auto& guild = preview.tables().load(data::Config_GameData).faction;
  const data::VipLevel* vip = data::vipLevelFor(preview.tables().load(data::Config_Vip), preview.sample().player.vipExp);
  for (const Seize& seize : kSeizes) {
    const bool open = seize.times == 1 || (vip && vip->id >= kVipOfTenSeizes);
    root.at<scene::ButtonNode>(seize.button).enabled = open && !seizeWinnings(preview, seize.times).empty() &&
                                                       heldOf(preview, guild.materialId) >= seizePrice(preview, seize);
  }
}

/// The reward panel's five slots, filled from the first with what was won; the slots past it go.
void showWinnings(Preview& preview, scene::Node& panel, const std::vector<data::Reward>& won) {
  for (std::size_t slot = 1; slot <= 5; ++slot) {
    scene::Node& icon = panel.at("panel/icon" + std::to_string(slot));
    icon.visible = slot <= won.size();
    if (icon.visible) fillSlot(preview, icon, won[slot - 1]);
  }
}

void priceSeize(Preview& preview, scene::Node& root) {
  const auto& guild = preview.tables().load(data::Config_GameData).faction;
  root.at<scene::TextNode>("panel/costtxt").setText(std::to_string(guild.treasureCost));
  fillSlot(preview, root.at("panel/cost"), {data::RewardType::Item, guild.materialId, guild.treasureCost});
  // Under each box, how many of its grade the guild's ports make at each of the day's three hours.
  const auto made = data::treasureBoxesMade(preview.tables().load(data::Config_City), preview.sample().guild.ports);
  for (int grade = 1; grade <= data::kTreasureBoxGrades; ++grade) {
    root.at<scene::TextNode>("panel/t" + std::to_string(grade)).setText(std::to_string(made[static_cast<std::size_t>(grade - 1)]));
  }
  offerSeizes(preview, root);
  for (const Seize& seize : kSeizes) {
    auto& button = root.at<scene::ButtonNode>(seize.button);
    whenTapped(button, [&preview, &root, &button, &seize, material = guild.materialId] {
      if (!button.enabled) return;
      const std::vector<data::Reward> won = seizeWinnings(preview, seize.times);
      data::takeFrom(preview.sample().items[material], seizePrice(preview, seize));
      receive(preview, won);
      offerSeizes(preview, root);
      preview.openFilled("FACTIONTREASURESHOW", [won](Preview& owner, scene::Node& panel) { showWinnings(owner, panel, won); });
    });
  }
}

const Wiring treasure = wiring("ui/faction/FactionTreasure").of({
    hides("panel/time"),
    runs(priceSeize),
    // The boxes only show: what a box holds shows when it is seized.
    explains("panel/Button_25", "panel/Text_Title", {"panel/Text_Title", "panel/Text_1", "panel/Text_15"}),
});

// Opened by itself, the panel shows what a single seize wins.
const Wiring boxContents = wiring("ui/faction/FactionTreasureShow").of({
    runs([](Preview& preview, scene::Node& panel) { showWinnings(preview, panel, seizeWinnings(preview, 1)); }),
    closes(""),
    madeTouchable("", "the panel has no close button: a tap puts it away"),
});

// The page offers the first step not yet claimed: its rewards, the kills it needs and, once they are reached, its claim.
// With every step of the day claimed it offers nothing more, and says so; the day's kills are still counted, against
// the last step's need.
void showKillStep(Preview& preview, scene::Node& root, bool older) {
  const int killsToday = preview.sample().guild.killsToday;
  const auto& steps = preview.tables().load(data::Config_CityCumuReward);
  const data::DailyKillStep* step = data::nextDailyKillStep(steps, preview.sample().guild.lastKillStepClaimed);
  root.at("panel/hasgetall").visible = step == nullptr;
  root.at<scene::ButtonNode>("panel/getBtn").enabled = step && step->isReached(killsToday);
  const data::DailyKillStep* counted = step;
  for (const data::DailyKillStep& last : steps) {
    if (!step) counted = &last;
  }
  root.at<scene::TextNode>("panel/rank").setText(data::ownKillRankText(preview.sample().guild.killRank));
  if (!counted) return;
  const std::string kills = std::to_string(killsToday), needed = std::to_string(counted->needKillNum);
  if (older) {
    root.at<scene::TextNode>("panel/num").setText(kills + "/" + needed);
  } else {
    root.at<scene::TextNode>("panel/num_1").setText(kills);
    root.at<scene::TextNode>("panel/num_2").setText(needed);
  }
  // With nothing further offered, no reward is shown either.
  static const std::vector<data::Reward> kNone;
  const std::vector<data::Reward>& rewards = step ? *step->item : kNone;
  for (std::size_t n = 1; n <= 4; ++n) {
    scene::Node* slot = root.find("panel/Node_Icon" + std::to_string(n));
    if (!slot) continue;
    slot->visible = n <= rewards.size();
    if (slot->visible) fillSlot(preview, *slot, rewards[n - 1]);
  }
}

// A claim pays the step's rewards and marks it claimed; the page moves on to the next step.
Wire claimsKillSteps(bool older) {
  return runs([older](Preview& preview, scene::Node& root) {
    showKillStep(preview, root, older);
    whenTapped(root.at("panel/getBtn"), [&preview, &root, older] {
      const data::DailyKillStep* step = data::nextDailyKillStep(preview.tables().load(data::Config_CityCumuReward),
                                                                preview.sample().guild.lastKillStepClaimed);
      if (!step || !step->isReached(preview.sample().guild.killsToday)) return;
      preview.sample().guild.lastKillStepClaimed = step->id;
      handOver(preview, *step->item);
      showKillStep(preview, root, older);
    });
  });
}

const Wiring killRewards = wiring("ui/faction/Dashasifang").of({
    claimsKillSteps(false),
    opens("panel/killBtn", "SHADIBANG"),
    opens("panel/button", "CITYWARSETUPUI"),
});

const Wiring olderKillRewards = wiring("ui/worldMapUI/Dashasifang").of({
    claimsKillSteps(true),
    opens("panel/killBtn", "SHADIBANG"),
    // The layer has no close button: a tap beside its controls leaves it.
    closes(""),
    madeTouchable("", "the layer has no close button: a tap beside its controls leaves it"),
});

constexpr std::string_view kTipRank = "tip rank";
constexpr std::string_view kTipShown = "tip shown";
constexpr std::string_view kCrossServerKills = "cross-server kills";

/// Whether the kill ranking on show is the expedition's, opened from its map, rather than the port battles'.
bool ranksCrossServerKills(Preview& preview, const scene::Node& popup) {
  return preview.view(popup).contains(kCrossServerKills);
}

/// The rewards of a rank in the kill ranking on show, which its band pays; null for a rank that no band covers.
const std::vector<data::Reward>* killRankRewards(Preview& preview, const scene::Node& popup, int rank) {
  if (ranksCrossServerKills(preview, popup)) {
    const data::RankBandReward* band = data::crossKillBand(preview.tables().load(data::Config_CsKillRankingReward), rank);
    return band ? &*band->reward : nullptr;
  }
  const data::PortKillBand* band = data::portKillBand(preview.tables().load(data::Config_CityRankReward), rank);
  return band ? &*band->acqItem : nullptr;
}

// The tip put away keeps the rewards that it last showed.
void putTipAway(Preview& preview, scene::Node& popup) {
  popup.at("panel/baoxiang").visible = false;
  preview.view(popup)[std::string(kTipShown)] = 0;
}

// A tap on a chest shows the rewards of its rank's band over the list, or that the rank earns none; a tap on the
// player's own chest while a tip shows puts it away. The tip on show is the popup's view, by its rank.
void showRankRewards(Preview& preview, scene::Node& popup, int rank) {
  preview.view(popup)[std::string(kTipRank)] = rank;
  preview.view(popup)[std::string(kTipShown)] = 1;
  scene::Node& tip = popup.at("panel/baoxiang");
  const std::vector<data::Reward>* band = killRankRewards(preview, popup, rank);
  const std::vector<data::Reward> none;
  const std::vector<data::Reward>& rewards = band ? *band : none;
  tip.at("tishi").visible = !band;
  for (std::size_t n = 1; n <= 3; ++n) {
    scene::Node& slot = tip.at("icon" + std::to_string(n));
    slot.visible = n <= rewards.size();
    if (slot.visible) fillSlot(preview, slot, rewards[n - 1]);
  }
  tip.visible = true;
}

void openChests(Preview& preview, scene::Node& popup) {
  for (const auto& block : popup.at("panel/ref").children()) {
    for (const auto& row : block->children()) {
      scene::Node& chest = row->at("box");
      const int rank = trailingNumber(row->at<scene::TextNode>("rank").text).value_or(0);
      chest.touch = true;
      chest.onTap = [&preview, &popup, rank] { showRankRewards(preview, popup, rank); };
    }
  }
  // A tap on the tip's back puts it away.
  scene::Node& tip = popup.at("panel/baoxiang");
  scene::Node& back = tip.at("Image_56");
  back.touch = true;
  back.onTap = [&preview, &popup] { putTipAway(preview, popup); };
  scene::Node& own = popup.at("panel/box");
  own.touch = true;
  own.onTap = [&preview, &popup] {
    scene::Node& tip = popup.at("panel/baoxiang");
    if (tip.visible) {
      putTipAway(preview, popup);
    } else {
      showRankRewards(preview, popup, trailingNumber(popup.at<scene::TextNode>("panel/rank").text).value_or(0));
    }
  };
  const Preview::View& view = preview.view(popup);
  if (const auto rank = view.find(kTipRank); rank != view.end()) {
    const bool shown = view.find(kTipShown)->second != 0;
    showRankRewards(preview, popup, rank->second);
    if (!shown) putTipAway(preview, popup);
  }
}

/// The player's own place on the kill ranking popup: its words take one line in the room up to the kill count's
/// caption, where the template's box holds a number.
void showOwnPlace(scene::Node& popup, std::optional<int> rank) {
  constexpr double kRoomToTheKills = 280;
  auto& place = popup.at<scene::TextNode>("panel/rank");
  if (place.size) place.size->width = std::max(place.size->width, kRoomToTheKills);
  place.setText(data::ownKillRankText(rank));
}

const Wiring killRanking = wiring("ui/faction/Shadibang").of({
    hides("panel/wu"),
    // The player's kills and place, as the kill rewards page gives them; the others' ranks are the server's.
    runs([](Preview& preview, scene::Node& root) {
      root.at<scene::TextNode>("panel/kill").setText(std::to_string(preview.sample().guild.killsToday));
      showOwnPlace(root, preview.sample().guild.killRank);
    }),
    rows("panel/ref", "ui/faction/ShadibangNode").cell(780, 62),
    countsDays("panel/ref", "rank"),
    runs(openChests),
    madeTouchable("panel/box", "a tap on the player's own chest shows the rewards of its rank"),
});

// Every rank shows as its number on its back, the top ranks too: the text beside the number has nothing to add.
const Wiring killRow = wiring("ui/faction/ShadibangNode").of({
    madeTouchable("box", "a tap on a row's chest shows the rewards of its rank"),
    hides("rankNode"),
});

const Wiring rankReward = wiring("ui/faction/ShadiTip").of({
    hides("tishi"),
    madeTouchable("Image_56", "a tap on the tip puts it away"),
});

// Declaring war, and giving ports up.

/// The price of the guild's next declaration of the day; none past the last price.
std::optional<int> declarationPrice(Preview& preview) {
  const auto& prices = preview.tables().load(data::Config_GameData).faction.declareWarNeedFund;
  const auto made = std::ssize(preview.sample().guild.declaredOn);
  if (made >= std::ssize(prices)) return std::nullopt;
  return prices[static_cast<std::size_t>(made)];
}

/// Whether the guild holds a port next to a port.
bool nextToHeldPort(Preview& preview, const data::City& port) {
  return std::ranges::any_of(portsHeld(preview.sample()), [&port](int held) { return port.isNextTo(held); });
}

/// The dialog row that refuses the declaration, if one does: the post, the fund, the slots left and the neighbours.
/// The war hours and a port's battle avoidance are the server's to judge.
std::optional<data::NamedDialog> declarationRefusal(Preview& preview, const data::City& port) {
  const Sample::Guild& guild = preview.sample().guild;
  const auto& posts = preview.tables().load(data::Config_GameData).faction.position;
  const data::GuildLevel* level = preview.tables().load(data::Config_FactionLv).find(guild.level);
  const std::optional<int> price = declarationPrice(preview);
  // A player in no guild holds no post in one.
  if (!guild.joined || (guild.post != posts.FACTION_MASTER && guild.post != posts.FACTION_VICE_MASSES)) {
    return data::dialogs::kDeclareNoRight;
  }
  if (price && guild.fund < *price) return data::dialogs::kDeclareNoFund;
  if (!price || !level || std::ssize(guild.declaredOn) >= level->declareWar) return data::dialogs::kDeclareNoSlot;
  if (!nextToHeldPort(preview, port)) return data::dialogs::kDeclareNotNear;
  return std::nullopt;
}

// The port that the declaration is open for.
int declaredPort(const Sample& sample) { return sample.guild.declaringOn.value_or(sample.guild.portAtWar); }

// The port's declaration: its price against the guild's fund, or the reason that the guild cannot declare on it: a
// port next to none that it holds keeps the template's reason, and with no price left for another declaration the
// reason is the refusal of the slots. A declaration granted spends the price and takes a slot for the port.
void fillDeclaration(Preview& preview, scene::Node& root) {
  const data::City* port = preview.tables().load(data::Config_City).find(declaredPort(preview.sample()));
  const std::optional<int> price = declarationPrice(preview);
  if (price) root.at<scene::TextNode>("panel/cost").setText(std::to_string(*price));
  root.at<scene::TextNode>("panel/stock").setText(std::to_string(preview.sample().guild.fund));
  const bool near = port && nextToHeldPort(preview, *port);
  if (near && !price) {
    if (const data::DialogRow* slots =
            preview.tables().load(data::Config_Message).find(data::dialogs::kDeclareNoSlot)) {
      root.at<scene::TextNode>("panel/reason").setText(slots->desc);
    }
  }
  const bool costed = near && price;
  root.at("panel/reason").visible = !costed;
  for (const char* fund : {"panel/zijin", "panel/zijin_icon", "panel/cost", "panel/stockZiJin", "panel/zijin_icon2", "panel/stock"}) {
    if (scene::Node* shown = root.find(fund)) shown->visible = costed;
  }
  // A guild holds its own ports already, and a port that it has declared on today is at war with it: no declaration
  // is made on either, and no message row speaks for them, so the button rests.
  auto& declare = root.at<scene::ButtonNode>("panel/declareWarButton/Button");
  const auto& held = portsHeld(preview.sample());
  const auto& declared = preview.sample().guild.declaredOn;
  declare.enabled = port && std::ranges::find(held, port->id) == held.end() &&
                    std::ranges::find(declared, port->id) == declared.end();
  whenTapped(declare, [&preview, &root, port, &declare] {
    if (!port || !declare.enabled) return;
    if (const std::optional<data::NamedDialog> refusal = declarationRefusal(preview, *port)) {
      showMessage(preview, {*refusal});
      return;
    }
    data::takeFrom(preview.sample().guild.fund, declarationPrice(preview).value_or(0));
    preview.sample().guild.declaredOn.push_back(port->id);
    preview.close(root);
  });
}

/// A port's class badge: the icon of its class that the mini map shows the port by.
void badgeClassOf(scene::Node& panel, const data::City& port) {
  panel.at<scene::ImageNode>("cityType").texture =
      scene::Texture{fmt::format("worldMapMini_city{}.png", static_cast<int>(port.cityType))};
}

const Wiring declaration = wiring("ui/faction/DeclareWarUI").of({
    runs([](Preview& preview, scene::Node& root) {
      const int port = declaredPort(preview.sample());
      const data::City* row = preview.tables().load(data::Config_City).find(port);
      if (row) {
        root.at<scene::TextNode>("panel/cityName").setText(row->name);
        badgeClassOf(root.at("panel"), *row);
      }
      nameHolder(preview, root, port, "panel/", "defName", "defNum", "defLv");
      // Open for no port, as the list's free slot opens it for a guild at war over none, it names no port, holder
      // or garrison.
      root.at("panel/cityType").visible = row != nullptr;
      if (!row) {
        for (const char* line : {"panel/cityName", "panel/defName", "panel/defNum", "panel/defLv"}) {
          root.at<scene::TextNode>(line).setText("");
        }
      }
    }),
    runs(fillDeclaration),
    paints("panel/declareWarButton/Icon", "artText_kexuanzhan.png"),
});

/// One row for each port that the guild holds, in a list that scrolls within the area once they are more than the
/// five that it shows at once: a guild of the last level holds forty.
void placeHeldPorts(Preview& preview, scene::Node& root) {
  const int held = static_cast<int>(preview.sample().guild.ports.size());
  placeRows(preview, scrollingList(preview, root.at("bgcontent"), "ports"),
            rows("", "ui/faction/AbandonCityNode", held).cell(640, 81));
}

// A touch on a row selects its port; a port given up leaves the list, which says so once it holds none.
const Wiring territory = wiring("ui/faction/AbandonCity").of({
    hides("none"),
    runs(placeHeldPorts),
    countsDays(kHeldPortRows, "rankNum/badge/Text"),
    runs(nameHeldPorts),
    picksOne(kHeldPortRows, "Image_26", "select"),
    noteOnceEmptied(kHeldPortRows, "none", {"Button_6"}),
    unanswered("bgcontent", "the list area only holds the rows"),
});

// Opened by itself, a row stands for the list's first, the first port that the guild holds; holding none, the list
// shows no row, and the row only its back.
const Wiring heldPort = wiring("ui/faction/AbandonCityNode").of({
    holds("rankNum", "ui/common/NodeN").named("badge"),
    onTap("Button_6", hides("")),
    madeTouchable("Image_26", "a tap on a row's back selects the row"),
    fillsAsFirstRow([](Preview& preview, scene::Node& row) {
      const std::vector<int>& held = preview.sample().guild.ports;
      const data::City* port = held.empty() ? nullptr : preview.tables().load(data::Config_City).find(held.front());
      if (!port) {
        showsNoRow(row, {"rankNum", "name", "type", "time", "Button_6"});
        return;
      }
      row.at<scene::TextNode>("rankNum/badge/Text").setText("1");
      nameHeldPort(preview, row, *port);
    }),
});

// The card tells the port whose plate the player tapped: its class and name, its holder and its garrison.
const Wiring portCard = wiring("ui/faction/CityInfoUI").of({
    runs([](Preview& preview, scene::Node& card) {
      const int port = preview.sample().portInView;
      if (const data::City* row = preview.tables().load(data::Config_City).find(port)) {
        card.at<scene::TextNode>("panel/cityName").setText(row->name);
        badgeClassOf(card.at("panel"), *row);
      }
      nameHolder(preview, card, port, "panel/", "faction", "groupNum", "groupLv");
    }),
});

// The battle over a port.

// The badge shows the guild war's one timed effect, its fatigue (`factionWarDebuffId`), while it is on the player; a
// tap on it tells what the fatigue does at its level. The level and the clock are the battle's, which the server runs:
// the time left shows in minutes and seconds. Without the fatigue on him the badge shows nothing.
void showFatigueBadge(Preview& preview, scene::Node& badge) {
  const Sample::Guild& guild = preview.sample().guild;
  const int id = preview.tables().load(data::Config_GameData).factionWarDebuffId;
  const data::HeroSkill* fatigue = preview.tables().load(data::Config_HeroSkill).find(id);
  badge.visible = fatigue && guild.battleFatigue > 0;
  if (!badge.visible) return;
  scene::Node& slot = badge.at("icon");
  fillSkillSlot(slot, *fatigue);
  slot.at("itemNum").visible = false;
  const int left = std::max(0, guild.battleEffectSecondsLeft);
  badge.at<scene::TextNode>("restTime").setText(fmt::format("{:02}:{:02}", left / 60, left % 60));
  whenTapped(slot.at("bg"), [&preview, name = fatigue->name, id, level = guild.battleFatigue] {
    showExplanation(preview, name, "", [id, level](Preview& preview, scene::Node& window) {
      describeSkill(preview, window.at<scene::TextNode>("bg/(placed)/Node/Text_2"), nullptr, id, level);
    });
  });
}

void showFatigue(Preview& preview, scene::Node& root) { showFatigueBadge(preview, root.at("spel")); }

// The badge by itself is the one that the sea battle's screen shows; without the fatigue, its slot and time go.
const Wiring fatigueBadge = wiring("ui/common/SpelNode").of({fillsAsFirstRow([](Preview& preview, scene::Node& badge) {
  showFatigueBadge(preview, badge);
  if (badge.visible) return;
  badge.visible = true;
  showsNoRow(badge, {"icon", "restTime"});
})});

// The first timer line counts down what is left of the day's battle, from the server's hour, and the second gives the
// battle's hours (`data::seaBattleTimeLeft`, `data::seaBattleHours`). The countdown of a round is the battle's, so its
// line stays hidden. The help mark says the battle's hours, in the words of the dialog that names them.
void showBattleHours(Preview& preview, scene::Node& root) {
  const data::GameData::Guild& rules = preview.tables().load(data::Config_GameData).faction;
  const int hour = preview.sample().events.hourOfDay;
  root.at<scene::TextNode>("timeBg/time").setText(data::seaBattleTimeLeft(rules, hour).value_or("00:00:00"));
  root.at<scene::TextNode>("timeBg2/time2").setText(data::seaBattleHours(rules));
  whenTapped(root.at("wenhao"), [&preview] {
    const data::DialogRow& hours =
        preview.tables().load(data::Config_Message).at(data::dialogs::kOutsideWarHours.key(), "the battle's hours");
    showExplanation(preview, preview.tables().load(data::Config_GameData).newBie.openLvs.at("factionWar").name,
                    hours.desc);
  });
}

const Wiring battle = wiring("ui/faction/CityWarSetupUI").of({
    overTheSea(),
    holds("Node_Left", "ui/faction/GroupNode").at(-110, 16),
    runs(showFatigue),
    runs(showBattleHours),
    madeTouchable("wenhao", "the help mark says the battle's hours"),
    // The fleets are sent with the purpose of the command that sends them.
    opensOn("btn_gong", "ADJUSTARMYUI", says("panel/selectedGroupsNum_Copy", "공격")),
    opensOn("btn_shou", "ADJUSTARMYUI", says("panel/selectedGroupsNum_Copy", "수비")),
    // The withdraw command concerns the fleet that attacks: with none attacking it says so and opens nothing.
    onTap("btn_che", runs([](Preview& preview, scene::Node&) {
            if (!fleetAttacking(preview.sample())) return void(showToast(preview, std::string(kNoFleetAttacking)));
            if (mayOpen(preview, "WITHDRAWINFOUI")) preview.open("WITHDRAWINFOUI");
          })),
    opens("btn_info", "GROUPSINBATTLEFIELDUI"),
    opensChat("Button_LiaoTian"),
    // The strip's newest chat line, as the harbour's strip shows it, its time brought in to end before the fleets'
    // panel.
    holds("Node_chat", "ui/home/chatNodeConcent").named("line").scale(0.7).at(-9.8, -78.4),
    moves("Node_chat/line/time", 349, 94),
});

// The sides' badges: each side's slot in its colour, red for the attackers and blue for the defenders, as their counts
// are, and over it the side's guild flag: the player's guild attacking on the left, and on the right the port's holder,
// whose flag the server alone knows, so that it shows the plain flag, as a guild with none sent does. The garrison's
// line and bar show the fleets left of those that hold the port (`data::garrisonShare`): a port at war over none has
// none.
void showSides(Preview& preview, scene::Node& root) {
  const Sample& sample = preview.sample();
  constexpr scene::Size kBadge{46, 46};
  constexpr std::string_view kPlainFlag = "common_qizhi.png";
  const bool atWar = sample.guild.portAtWar != 0;
  showPicture(root.at<scene::ImageNode>("Image_13"), "common_flag_red.png", kBadge);
  showPicture(root.at<scene::ImageNode>("Image_53"), "common_flag_blue.png", kBadge);
  auto& attackers = root.at<scene::ImageNode>("attackerIcon");
  if (atWar && sample.guild.flag) {
    showFlag(attackers, *sample.guild.flag, kBadge);
  } else {
    showPicture(attackers, kPlainFlag, kBadge);
  }
  showPicture(root.at<scene::ImageNode>("defenderIcon"), kPlainFlag, kBadge);

  const auto report = sample.portReports.find(sample.guild.portAtWar);
  const int full = report == sample.portReports.end() ? 0 : std::max(0, report->second.garrison);
  const int left = std::clamp(sample.guild.garrisonLeft, 0, full);
  root.at<scene::TextNode>("defenderNpc").setText(fmt::format("{}/{}", left, full));
  root.at<scene::ProgressBarNode>("defenderNpcBar").percent = data::garrisonShare(left, full);
}

const Wiring battleHeading = wiring("ui/faction/CityWarTopInfoNode").of({
    namesPortAtWar("cityName"),
    runs([](Preview& preview, scene::Node& root) {
      root.at<scene::TextNode>("attackerNum").setText(std::to_string(preview.sample().guild.attackingFleets));
      root.at<scene::TextNode>("defenderNum").setText(std::to_string(preview.sample().guild.defendingFleets));
    }),
    runs(showSides),
});

// The ticks of the fleets in the send list.
std::vector<scene::ButtonNode*> fleetTicks(scene::Node& root) {
  std::vector<scene::ButtonNode*> ticks;
  for (const auto& block : root.at("panel/bgRef").children()) {
    for (const auto& row : block->children()) ticks.push_back(&row->at<scene::ButtonNode>("checkBox"));
  }
  return ticks;
}

std::string tickedAs(std::size_t fleet) { return "fleet " + std::to_string(fleet); }

// The count of chosen fleets, and the choose-all button, which clears the choice once every fleet is chosen. No fleet
// sails while none is chosen. The fleets chosen are the list's view, which a filling ticks again.
void countChosenFleets(Preview& preview, scene::Node& root) {
  const auto ticks = fleetTicks(root);
  Preview::View& view = preview.view(root);
  for (std::size_t n = 0; n < ticks.size(); ++n) {
    if (ticks[n]->lit) {
      view[tickedAs(n)] = 1;
    } else {
      view.erase(tickedAs(n));
    }
  }
  const auto chosen = std::ranges::count_if(ticks, [](const scene::ButtonNode* tick) { return tick->lit; });
  root.at<scene::TextNode>("panel/selectedGroupsNum").setText(std::to_string(chosen));
  root.at("panel/btn3/Image_19").visible = !ticks.empty() && chosen == std::ssize(ticks);
  root.at<scene::ButtonNode>("panel/btn2").enabled = chosen > 0;
}

void tickFleets(Preview& preview, scene::Node& root) {
  const auto ticks = fleetTicks(root);
  const Preview::View& view = preview.view(root);
  for (std::size_t n = 0; n < ticks.size(); ++n) {
    scene::ButtonNode* tick = ticks[n];
    tick->lit = view.contains(tickedAs(n));
    tick->touch = true;
    tick->onTap = [&preview, &root, tick] {
      tick->lit = !tick->lit;
      countChosenFleets(preview, root);
    };
  }
  countChosenFleets(preview, root);
}

void chooseAllFleets(Preview& preview, scene::Node& root) {
  const bool choosing = !root.at("panel/btn3/Image_19").visible;
  for (scene::ButtonNode* tick : fleetTicks(root)) tick->lit = choosing;
  countChosenFleets(preview, root);
}

// A fleet of the list is the player's own, named by its admiral with the admiral's level and the fleet's power, as
// its card on the fleets page names it.
const Wiring fleetToSend = wiring("ui/faction/AdjustGroupNode").of({
    runs([](Preview& preview, scene::Node& row) {
      row.at<scene::TextNode>("playerName").setText(preview.sample().player.name);
      row.at<scene::TextNode>("lv").setText(std::to_string(preview.sample().player.level));
      row.at<scene::TextNode>("combatPower").setText(std::to_string(fleetPower(preview)));
    }),
    unanswered("checkBox", "a row on its own: the list that holds it ticks it"),
});

// A row for each of the player's fleets.
const Wiring dispatch = wiring("ui/faction/AdjustArmyUI").of({
    runs([](Preview& preview, scene::Node& root) {
      if (const int fleets = preview.sample().guild.campFleets; fleets > 0) {
        placeRows(preview, root.at("panel/bgRef"), rows("", "ui/faction/AdjustGroupNode", fleets).cell(712, 55));
      }
    }),
    runs(tickFleets),
    onTap("panel/btn3", runs(chooseAllFleets)),
    // With no fleet held there is none to choose.
    runs([](Preview& preview, scene::Node& root) {
      root.at<scene::ButtonNode>("panel/btn3").enabled = preview.sample().guild.campFleets > 0;
    }),
    goesTo("panel/btn2", "CITYWARGATERESULTUI"),
});

/// "성전으로 이동" leads to the port's sea battle screen: back to it where the popup stands over it, or opened afresh.
void goToTheBattle(Preview& preview, scene::Node& popup) {
  const std::vector<std::string> open = preview.openLayouts();
  const bool overTheBattle = open.size() >= 2 && open[open.size() - 2] == "ui/faction/CityWarSetupUI";
  if (overTheBattle) return preview.close(popup);
  if (mayOpen(preview, "CITYWARSETUPUI")) preview.replace(popup, "CITYWARSETUPUI");
}

/// The heading reads as one line: "의 팀" follows the end of the port's name, as far from it as from the template's
/// name, whatever the name's length. The port is the one that the fleet on offer attacks; with no fleet attacking, or
/// a guild at war over no port, the heading names none, as the battle's other screens do, and has no port's team to
/// name.
void joinHeading(Preview& preview, scene::Node& popup) {
  auto& name = popup.at<scene::TextNode>("panel/city");
  auto& tail = popup.at<scene::TextNode>("panel/Text_5_Copy_Copy");
  const auto end = [&preview, &name] {
    return name.position.x + (1 - name.anchor.x) * name.extent(preview.canvas()).width * name.scale.x;
  };
  const double gap = tail.position.x - end();
  const data::City* port = fleetAttacking(preview.sample())
                               ? preview.tables().load(data::Config_City).find(preview.sample().guild.portAtWar)
                               : nullptr;
  name.setText(port ? port->name : std::string());
  tail.position.x = end() + gap;
  tail.visible = port != nullptr;
}

/// The fleet that the popup offers to withdraw is the first that attacks, with its captains; one withdrawn is not
/// offered again. With no fleet attacking its places stay empty.
void showWithdrawnFleet(Preview& preview, scene::Node& popup) {
  scene::Node& lineUp = popup.at("panel/Node");
  if (const auto fleet = fleetOnOffer(preview.sample())) return showOwnLineUp(preview, lineUp, *fleet);
  for (int place = 1; place <= kLineUpPlaces; ++place) lineUp.at("hero" + std::to_string(place)).visible = false;
}

const Wiring withdraw = wiring("ui/faction/WithdrawInfoUI").of({
    runs(joinHeading),
    runs(showWithdrawnFleet),
    // "철퇴" takes the fleet on offer off the attack: it waits from then on, and the field's attackers count one fewer.
    // The popup then closes; what else a withdrawal answers is the server's. With no fleet on offer it withdraws
    // nothing and says so.
    onTap("panel/Button_2", runs([](Preview& preview, scene::Node& popup) {
            Sample::Guild& guild = preview.sample().guild;
            if (!fleetAttacking(preview.sample())) return void(showToast(preview, std::string(kNoFleetAttacking)));
            // The fleet on offer is the first that attacks, right after those withdrawn before it.
            --guild.campFleetsAttacking;
            ++guild.campFleetsWithdrawn;
            guild.attackingFleets = std::max(0, guild.attackingFleets - 1);
            preview.close(popup);
          })),
    onTap("panel/Button_3", runs(goToTheBattle)),
    unanswered("panel/Image_1", "the popup's back takes the taps on it"),
});

const Wiring result = wiring("ui/faction/CITYWARGATERESULTUI").of({closes("panel/Button_1")});

// Each side's fleets and their count. Seven rows fill a side's area; the admirals and their fleets are the server's.
constexpr int kFleetRowsShown = 7;

void opensFleetOfTheField(Preview& preview, scene::Node& row, bool enemy);

void listBothSides(Preview& preview, scene::Node& root) {
  const Sample::Guild& guild = preview.sample().guild;
  for (const auto& [side, count, fleets] : {std::tuple{"panel/tab1", "panel/num1", guild.attackingFleets},
                                            {"panel/tab2", "panel/num2", guild.defendingFleets}}) {
    root.at<scene::TextNode>(count).setText(std::to_string(fleets));
    if (const int shown = std::min(fleets, kFleetRowsShown); shown > 0) {
      placeRows(preview, root.at(side), rows("", "ui/faction/GroupNode2", shown).cell(474, 50));
    }
    const bool enemy = std::string_view(side) == "panel/tab2";
    for (scene::Node* row : rowsOf(root.at(side))) opensFleetOfTheField(preview, *row, enemy);
  }
}

const Wiring bothSides = wiring("ui/faction/GroupsInBattleFieldUI").of({runs(listBothSides)});

/// A card names a fleet of the field by its row: its admiral and its power are the server's, and read on the card as
/// on the row that was tapped.
void namesFleetOfTheField(Preview& preview, scene::Node& card) {
  const std::unique_ptr<scene::Node> row = preview.build("ui/faction/GroupNode2");
  card.at<scene::TextNode>("name").setText(row->at<scene::TextNode>("player").text);
  card.at<scene::TextNode>("combatPower").setText(row->at<scene::TextNode>("combatPower").text);
}

constexpr std::string_view kOwnSideCard = "ui/faction/EnemyInfoUI";

/// A fleet of the attacking side, the player's guild's, opens its card on the own side's back; one of the defending
/// side, the enemy's, opens the versus popup, which sets it beside the player's own fleet.
void opensFleetOfTheField(Preview& preview, scene::Node& row, bool enemy) {
  row.at("liang").onTap = [&preview, enemy] {
    if (enemy) {
      if (mayOpen(preview, "ENEMYINFOVSUI")) preview.open("ENEMYINFOVSUI");
      return;
    }
    if (!mayOpen(preview, kOwnSideCard)) return;
    preview.open(kOwnSideCard, 0, Preview::Touches::Blocked, {}, [](Preview& owner, scene::Node& card) {
      card.at("mine").visible = true;
      card.at("other").visible = false;
      namesFleetOfTheField(owner, card);
    });
  };
}

const Wiring fleetRow = wiring("ui/faction/GroupNode2").of({
    hides("an"),
    opens("liang", "ENEMYINFOVSUI"),
    madeTouchable("liang", "a tap on a fleet of the field sets it beside the enemy's"),
});

// The fleet row with its captains, on the sea battle screen, is the player's first fleet, whose leader heads the
// captains held: its captains, the port where it stands and what it does there, in the battle screen's own words ("공격",
// "수비"); a waiting fleet stands in no port. With no fleet held the row is empty.
void showOwnFleetRow(Preview& preview, scene::Node& row) {
  const Sample::Guild& guild = preview.sample().guild;
  const std::optional<int> task = firstFleetTask(guild);
  for (const char* part : {"heroInfos", "location", "groupState"}) row.at(part).visible = task.has_value();
  if (!task) return;
  showOwnLineUp(preview, row.at("heroInfos"));
  constexpr const char* kStates[] = {"공격", "수비", "대기"};
  row.at<scene::TextNode>("groupState").setText(kStates[*task]);
  const auto& ports = preview.tables().load(data::Config_City);
  const data::City* port = *task == 0   ? ports.find(guild.portAtWar)
                           : *task == 1 ? (guild.ports.empty() ? nullptr : ports.find(guild.ports.front()))
                                        : nullptr;
  row.at("location").visible = port != nullptr;
  if (port) row.at<scene::TextNode>("location").setText(port->name);
}

const Wiring fleetWithCaptains = wiring("ui/faction/GroupNode").of({hides("standby"), runs(showOwnFleetRow)});

const Wiring fleetCard = wiring("ui/faction/EnemyInfoUI").of({hides("mine")});

// The versus popup sets the player's own fleet on the left, as its card on the fleets page shows it, with what it
// does, beside a fleet of the enemy's on the right, named as its row on the battle field names it.
const Wiring versus = wiring("ui/faction/EnemyInfoVSUI").of({
    // The popup's own labels name the sides: the cards' backs, which would reach over them, stay hidden.
    each({"mine", "other"}, group({hides("panel/ProjectNode_1/#"), hides("panel/ProjectNode_2/#")})),
    runs([](Preview& preview, scene::Node& root) {
      scene::Node& own = root.at("panel/ProjectNode_1");
      namesOwnAdmiral(preview, own);
      // A player with no fleet has none on the field, and nothing to note.
      const auto task = firstFleetTask(preview.sample().guild);
      own.at("tip").visible = own.at("icon").visible = task.has_value();
      if (task) own.at<scene::TextNode>("tip").setText(kFleetTaskNotes[*task]);
      namesFleetOfTheField(preview, root.at("panel/ProjectNode_2"));
    }),
    closes("panel/Button_1"),
});

// The strip of the camp's transfer shows the ports that the guild holds, where its fleets stand on defence, a cell a
// port in the order of its list, each drawn by its class as on the guild's port cards; the slots beyond them stay empty.
// Its five slots take the first five; the rest run on past its right end, as far apart as the slots, and the strip
// scrolls sideways to them. Which fleets move out of which port is the server's.
void stripHeldPorts(Preview& preview, scene::Node& strip) {
  constexpr std::size_t kSlots = 5;
  constexpr double kSlotsApart = 180;
  const auto& ports = preview.tables().load(data::Config_City);
  const std::vector<int>& held = preview.sample().guild.ports;
  // Filled again, the strip starts from its own five slots, empty.
  if (scene::Node* was = strip.find("ports")) {
    std::unique_ptr<scene::Node> list = was->detach();
    for (std::size_t slot = 1; slot <= kSlots; ++slot) {
      scene::Node& anchor = strip.add(list->at("Node_" + std::to_string(slot)).detach());
      while (scene::Node* cell = anchor.find("cell")) cell->detach();
    }
  }
  const scene::Size area = strip.at("Image_1").extent(preview.canvas());
  scene::ScrollRecord sideways;
  sideways.direction = scene::Direction::Horizontal;
  sideways.innerSize = area;
  auto made = std::make_unique<scene::ScrollNode>(scene::NodeRecord{.name = "ports", .touch = true, .size = area}, sideways);
  scene::ScrollNode& list = *made;
  strip.add(std::move(made));
  const scene::Vec2 last = strip.at("Node_" + std::to_string(kSlots)).position;
  const double margin = area.width - last.x;
  for (std::size_t slot = 0; slot < std::max(kSlots, held.size()); ++slot) {
    const std::string anchor = "Node_" + std::to_string(slot + 1);
    scene::Node& cell = slot < kSlots ? list.add(strip.at(anchor).detach())
                                      : list.add(std::make_unique<scene::Node>(scene::NodeRecord{
                                            .name = anchor,
                                            .position = {last.x + kSlotsApart * static_cast<double>(slot + 1 - kSlots), last.y}}));
    list.innerSize.width = std::max(area.width, cell.position.x + margin);
    const data::City* port = slot < held.size() ? ports.find(held[slot]) : nullptr;
    if (!port) continue;
    placeLayout(preview, cell, holds("", "ui/faction/CityWarNode").named("cell"));
    cell.at<scene::TextNode>("cell/name").setText(port->name);
    cell.at<scene::ImageNode>("cell/city").texture = scene::Texture{portClassPicture(port->cityType)};
  }
}

const Wiring portStrip = wiring("ui/faction/AdjustArmyList").of({runs(stripHeldPorts)});

// The military camp.

// Starting the sorties offers to withdraw them, and the other way round; the camp keeps whether they are out.
Wire setsOut(const std::string& body) {
  return group({
      runs([body](Preview& preview, scene::Node& root) {
        const bool out = preview.sample().guild.camp.sortiesOut;
        root.at(body + "/Button_go").visible = !out;
        root.at(body + "/Button_stop").visible = out;
        // With no fleet held, none sets out.
        root.at<scene::ButtonNode>(body + "/Button_go").enabled = preview.sample().guild.campFleets > 0;
      }),
      onTap(body + "/Button_go", runs([](Preview& preview, scene::Node&) { preview.sample().guild.camp.sortiesOut = true; })),
      onTap(body + "/Button_stop",
            runs([](Preview& preview, scene::Node&) { preview.sample().guild.camp.sortiesOut = false; })),
  });
}

// A preference is on while its tick shows; a tap on its box turns it over, and the camp keeps it.
Wire keepsPreferences(const std::string& body) {
  return runs([body](Preview& preview, scene::Node& root) {
    for (std::size_t n = 0; n < 3; ++n) {
      const std::string option = body + "/option" + std::to_string(n + 1);
      root.at(option + "/gou2").visible = preview.sample().guild.camp.preferences.at(n);
      whenTapped(root.at(option + "/gou1"), [&preview, n] {
        bool& on = preview.sample().guild.camp.preferences.at(n);
        on = !on;
      });
    }
  });
}

constexpr int kMostSorties = 9999;

// The food of the chosen fleet's sorties: the page shows one fleet, the screen lights the chosen one of five.
void costSorties(const std::string& body, scene::Node& root, int count) {
  scene::Node* cost = root.search("cost");
  for (int team = 1; team <= 5; ++team) {
    auto* button = root.at(body).find("team" + std::to_string(team));
    if (auto* tab = button ? button->as<scene::ButtonNode>() : nullptr; tab && tab->lit) cost = &tab->at("cost");
  }
  const std::optional<int> each = trailingNumber(cost->as<scene::TextNode>()->text);
  root.at<scene::TextNode>(body + "/totalCost").setText(std::to_string(static_cast<long long>(each.value_or(0)) * count));
}

// Below the camp's limit (`junfuLimit` of the open levels) a fleet makes at most `junfuHangTimes` sorties in a row;
// from that level on, as many as the count's box holds.
bool campUnlimited(Preview& preview) {
  const auto& features = preview.tables().load(data::Config_GameData).newBie.openLvs;
  const auto limit = features.find("junfuLimit");
  return limit == features.end() || preview.sample().player.level >= limit->second.lv;
}

int mostSorties(Preview& preview) {
  return campUnlimited(preview) ? kMostSorties
                                : std::clamp(preview.tables().load(data::Config_GameData).junfuHangTimes, 1, kMostSorties);
}

Quantity sorties(const std::string& body) {
  return {body + "/fightTimes", 1, kMostSorties,
          [body](Preview& preview, scene::Node& root, int count) {
            preview.sample().guild.camp.sorties = count;
            costSorties(body, root, count);
          },
          mostSorties};
}

int campSorties(Preview& preview) { return preview.sample().guild.camp.sorties; }

int sortieCount(scene::Node& root, const std::string& body);

// A raise past the sorties allowed below the limit says at which level the limit goes, and leaves the count.
Wire saysTheLimit(const std::string& body, const std::string& button) {
  return runs([body, button](Preview& preview, scene::Node& root) {
    scene::Node& raise = root.at(button);
    whenTapped(raise, [&preview, &root, body, raised = raise.onTap] {
      if (!campUnlimited(preview) && sortieCount(root, body) >= mostSorties(preview)) {
        featureReached(preview, "junfuLimit");
        return;
      }
      if (raised) raised();
    });
  });
}

// The food of a sortie of one of the five fleets.
std::string fleetFood(Preview& preview, int team) {
  return std::to_string(static_cast<long long>(preview.sample().guild.campFoodPerFleet) * team);
}

int sortieCount(scene::Node& root, const std::string& body) {
  return trailingNumber(root.at<scene::TextNode>(body + "/fightTimes").text).value_or(1);
}

// The fleet that the pager shows, of five, with its food and that of its sorties.
const Quantity fleet{"Panel/Text_jd", 1, 5, [](Preview& preview, scene::Node& root, int team) {
                       preview.sample().guild.camp.fleet = team;
                       root.at<scene::TextNode>("Panel/cost").setText(fleetFood(preview, team));
                       costSorties("Panel", root, sortieCount(root, "Panel")); },
                     [](Preview& preview) { return std::max(1, preview.sample().guild.campFleets); }};

// Every port of both rows is picked.
void pickAllPorts(scene::Node& body) {
  for (const char* row : {"ListView_1", "ListView_2"}) {
    for (const auto& port : body.at(row).children()) {
      if (scene::Node* mark = port->search("selected")) mark->visible = true;
    }
  }
}

// The ports of a class, in the order of the port table: the small ports head the camp's first row, the medium ports
// its second.
std::vector<const data::City*> portsOfClass(Preview& preview, data::PortClass kind) {
  std::vector<const data::City*> ports;
  for (const data::City& port : preview.tables().load(data::Config_City)) {
    if (port.cityType == kind) ports.push_back(&port);
  }
  return ports;
}

constexpr std::pair<const char*, data::PortClass> kPortRows[] = {{"ListView_1", data::PortClass::Small},
                                                                 {"ListView_2", data::PortClass::Medium}};

// The ports picked are the camp's, kept with the player: a toggle that a tap puts out leaves its port out of the
// sorties, and the camp shown again picks the same.
void notePortPicks(Preview& preview, scene::Node& body) {
  std::set<int>& leftOut = preview.sample().guild.camp.portsLeftOut;
  for (const auto& [row, kind] : kPortRows) {
    const auto ports = portsOfClass(preview, kind);
    std::size_t at = 0;
    for (const auto& toggle : body.at(row).children()) {
      const scene::Node* mark = toggle->search("selected");
      if (at >= ports.size()) break;
      const int port = ports[at++]->id;
      if (!mark) continue;
      if (mark->visible) {
        leftOut.erase(port);
      } else {
        leftOut.insert(port);
      }
    }
  }
}

void keepsPortPicks(Preview& preview, scene::Node& body) {
  const std::set<int>& leftOut = preview.sample().guild.camp.portsLeftOut;
  for (const auto& [row, kind] : kPortRows) {
    const auto ports = portsOfClass(preview, kind);
    std::size_t at = 0;
    for (const auto& toggle : body.at(row).children()) {
      if (at >= ports.size()) break;
      const int port = ports[at++]->id;
      scene::Node* mark = toggle->search("selected");
      scene::Node* pick = toggle->search("bg");
      if (mark) mark->visible = !leftOut.contains(port);
      if (!pick) continue;
      whenTapped(*pick, [&preview, &body, picked = pick->onTap] {
        if (picked) picked();
        notePortPicks(preview, body);
      });
    }
  }
}

// A name toggle for each port of a class, in the order of the port table.
void listPortsOfClass(Preview& preview, scene::Node& list, const std::string& toggle, double pitch, data::PortClass kind) {
  const auto ports = portsOfClass(preview, kind);
  if (ports.empty()) return;
  placeRows(preview, list, rows("", toggle, static_cast<int>(ports.size())).cell(pitch, 60));
  auto next = ports.begin();
  for (const auto& row : list.children()) {
    scene::Node* name = row->search("name");
    if (next == ports.end() || !name) break;
    name->at<scene::TextNode>("").setText((*next++)->name);
  }
}

// What the page and the screen have in common, under the node that holds the controls of each.
Wiring campControls(std::string_view layout, const std::string& body, std::string_view portToggle, double pitch) {
  return wiring(layout).of({
      setsOut(body),
      keepsPreferences(body),
      runs([body, toggle = std::string(portToggle), pitch](Preview& preview, scene::Node& root) {
        listPortsOfClass(preview, root.at(body + "/ListView_1"), toggle, pitch, data::PortClass::Small);
        listPortsOfClass(preview, root.at(body + "/ListView_2"), toggle, pitch, data::PortClass::Medium);
        keepsPortPicks(preview, root.at(body));
      }),
      // The squad is made up for the fleet chosen, which the fleet screen shows as the team in view: the screen's lit
      // fleet, or the page's fleet in its pager.
      onTap(body + "/Button_setup", runs([body](Preview& preview, scene::Node& root) {
              for (int team = 1; team <= 5; ++team) {
                auto* button = root.at(body).find("team" + std::to_string(team));
                if (auto* tab = button ? button->as<scene::ButtonNode>() : nullptr; tab && tab->lit) {
                  preview.sample().squads.inView = team;
                }
              }
              if (const scene::Node* pager = root.at(body).find("Text_jd")) {
                if (const auto team = trailingNumber(pager->as<scene::TextNode>()->text)) {
                  preview.sample().squads.inView = *team;
                }
              }
              preview.sample().sortieFor = Sample::SortieFor::CampFleet;
              preview.open("PREPAREFORBATTLE");
            })),
      opens(body + "/Button_out", "ui/faction/AdjustArmyList"),
      sorties(body).step(body + "/fightTimes_sub10", -10),
      sorties(body).step(body + "/fightTimes_sub", -1),
      sorties(body).step(body + "/fightTimes_add", 1),
      sorties(body).step(body + "/fightTimes_add10", 10),
      saysTheLimit(body, body + "/fightTimes_add"),
      saysTheLimit(body, body + "/fightTimes_add10"),
      onTap(body + "/button_all", runs([body](Preview& preview, scene::Node& root) {
              pickAllPorts(root.at(body));
              notePortPicks(preview, root.at(body));
            })),
      // The defaults are one sortie, every preference on, every port picked and no target guild. The fleet chosen and
      // the sorties out are no settings: they stay.
      onTap(body + "/Button_default", runs([body](Preview& preview, scene::Node& root) {
              Sample::Guild::Camp& camp = preview.sample().guild.camp;
              camp.sorties = 1;
              camp.preferences.fill(true);
              camp.targets = {};
              camp.portsLeftOut.clear();
              pickAllPorts(root.at(body));
              notePortPicks(preview, root.at(body));
            })),
  });
}

std::vector<std::pair<std::string, int>> otherGuilds(const Sample& sample);

// The guilds in the camp's target slots are the camp's, kept with the player: the page and the full screen show the
// same, however often they are filled. A guild that no longer holds a port, or that the player has joined, is no
// target and its slot shows empty.
void noteTarget(Preview& preview, int slot, const std::string& guild) {
  if (slot < 1 || slot > 3) return;
  const auto guilds = otherGuilds(preview.sample());
  if (std::ranges::find(guilds, guild, &std::pair<std::string, int>::first) == guilds.end()) return;
  preview.sample().guild.camp.targets[static_cast<std::size_t>(slot - 1)] = guild;
}

// The guilds that the camp's slots hold, by their slots.
std::map<int, std::string> campTargets(const Sample& sample) {
  const auto guilds = otherGuilds(sample);
  std::map<int, std::string> targets;
  for (int slot = 1; slot <= 3; ++slot) {
    const std::string& guild = sample.guild.camp.targets[static_cast<std::size_t>(slot - 1)];
    if (!guild.empty() && std::ranges::find(guilds, guild, &std::pair<std::string, int>::first) != guilds.end()) {
      targets[slot] = guild;
    }
  }
  return targets;
}

void pageShowsTargets(Preview& preview, scene::Node& page) {
  const auto targets = campTargets(preview.sample());
  for (int n = 1; n <= 3; ++n) {
    scene::Node* slot = page.search("taofa" + std::to_string(n));
    if (!slot) continue;
    const auto target = targets.find(n);
    slot->at("add").visible = target == targets.end();
    slot->at("icon").visible = target != targets.end();
    if (target != targets.end()) slot->at<scene::TextNode>("Text").setText(target->second);
  }
}

// On the screen a slot is a button titled with its guild, under the guild's flag; an empty one shows the plus that an
// empty slot of the page shows, and no flag.
void screenTitlesTargets(Preview& preview, scene::Node& camp) {
  const auto targets = campTargets(preview.sample());
  for (int n = 1; n <= 3; ++n) {
    auto& slot = camp.at<scene::ButtonNode>("panel/taofa" + std::to_string(n));
    const auto target = targets.find(n);
    slot.title = target == targets.end() ? "+" : target->second;
    slot.at("icon").visible = target != targets.end();
  }
}

// The slot whose press opened the guild list: the chosen guild goes into it. The screen's add button presses none, and
// its guilds fill the empty slots in turn.
constexpr std::string_view kSlotPressed = "camp slot pressed";

int slotPressed(Preview& preview, scene::Node& camp) {
  const Preview::View& view = preview.view(camp);
  const auto pressed = view.find(kSlotPressed);
  return pressed == view.end() ? 0 : pressed->second;
}

/// Opens a camp's guild list for one of its slots, 1 to 3, or for none.
Wire choosesForSlot(std::string_view button, std::string_view list, int slot) {
  return onTap(button, runs([list = std::string(list), slot](Preview& preview, scene::Node& camp) {
                 if (!mayOpen(preview, list)) return;
                 preview.view(camp)[std::string(kSlotPressed)] = slot;
                 preview.open(list);
               }));
}

// The camp that a guild list chooses for: the page, on its own or in the guild war hub, or the full screen.
scene::Node* campOf(Preview& preview, bool page) {
  if (!page) return preview.findOpen("ui/junfu/JunFuUI");
  scene::Node* camp = preview.findOpen("ui/faction/JunFu");
  return camp ? camp : preview.findOpen("ui/faction/FactionInfo");
}

// The arrows at the ends of a row of ports scroll it by a port.
Wire scrollsPorts(const std::string& arrow, const std::string& list, double by) {
  return onTap(arrow, runs([list, by](Preview&, scene::Node& root) {
                 auto& ports = root.at<scene::ListNode>(list);
                 ports.scrollTo(std::clamp(ports.offset() + by, 0.0, ports.range()));
               }));
}

constexpr double kPortPitch = 131;

// With no fleet held for the camp, as at the beginning, the pager has no fleet to show: its name, its food and its ship
// stay out, its arrows and the organising stand disabled, and the sorties cost no food.
void showsNoFleetWithoutOne(Preview& preview, scene::Node& root) {
  if (preview.sample().guild.campFleets > 0) return;
  for (const char* node : {"Panel/Text_jd", "Panel/Image_41_Copy", "Panel/cost", "Panel/water/boat"}) {
    root.at(node).visible = false;
  }
  for (const char* button : {"Panel/Button_left", "Panel/Button_right", "Panel/Button_setup"}) {
    root.at<scene::ButtonNode>(button).enabled = false;
  }
  root.at<scene::TextNode>("Panel/totalCost").setText("0");
}

const Wiring campPage = wiring("ui/faction/JunFu").of({
    each(1, 2, [](int row) {
      const std::string n = std::to_string(row), list = "Panel/ListView_" + n;
      return group({scrollsPorts("Panel/Image_arrow_left" + n, list, -kPortPitch),
                    scrollsPorts("Panel/Image_arrow_right" + n, list, kPortPitch)});
    }),
    fleet.step("Panel/Button_left", -1),
    fleet.step("Panel/Button_right", 1),
    paints("Panel/water/boat", kShipPicture, {170, 120}),
    runs([](Preview& preview, scene::Node& root) {
      root.at<scene::TextNode>("Panel/cur_flotila_nums")
          .setText("현재 함대 보유량 " + std::to_string(preview.sample().guild.campFleets));
    }),
    fleet.startsFrom([](Preview& preview) { return preview.sample().guild.camp.fleet; }),
    sorties("Panel").startsFrom(campSorties),
    runs(showsNoFleetWithoutOne),
    unanswered("Panel", "the page's panel takes the taps meant for the hub under it"),
    madeTouchable("Panel/button_all", "the page's picture of selecting all selects every port"),
    madeTouchable("Panel/Button_out", "the page's picture of transferring out takes the press"),
    runs(pageShowsTargets),
});

// A tap on one of the screen's five fleets lights it, and counts the food of its sorties.
Wire::Code choosesFleet(std::optional<int> tapped) {
  return [tapped](Preview& preview, scene::Node& root) {
    const int chosen = tapped.value_or(preview.sample().guild.camp.fleet);
    preview.sample().guild.camp.fleet = chosen;
    // The fleet chosen is lit and, as the tabs of a group do, takes no tap.
    for (int team = 1; team <= 5; ++team) {
      auto& button = root.at<scene::ButtonNode>("panel/team" + std::to_string(team));
      button.lit = team == chosen;
      button.enabled = team != chosen;
    }
    costSorties("panel", root, sortieCount(root, "panel"));
  };
}

/// The art holds no title picture for the camp, so its bar is titled with the camp's name in the list of features. The
/// list words it as a label, "군영: ", for lines that put a value after it, such as the opening level; the title is the
/// name without the label's colon.
void titleCamp(Preview& preview, scene::Node& root) {
  const auto& features = preview.tables().load(data::Config_GameData).newBie.openLvs;
  const auto camp = features.find("junfu");
  if (camp == features.end()) return;
  std::string name = camp->second.name;
  while (!name.empty() && (name.back() == ' ' || name.back() == ':')) name.pop_back();
  if (!name.empty()) titleInWords(root, name);
}

// With no fleet held, as the page shows none, the screen lights none: no fleet is chosen or costed, none is made up,
// and no food is counted.
void screenShowsNoFleetWithoutOne(Preview& preview, scene::Node& root) {
  if (preview.sample().guild.campFleets > 0) return;
  for (int team = 1; team <= 5; ++team) {
    auto& button = root.at<scene::ButtonNode>("panel/team" + std::to_string(team));
    button.lit = false;
    button.enabled = false;
    button.at("cost").visible = false;
  }
  root.at<scene::ButtonNode>("panel/Button_setup").enabled = false;
  root.at<scene::TextNode>("panel/totalCost").setText("0");
}

const Wiring campScreen = wiring("ui/junfu/JunFuUI").of({
    runs(titleCamp),
    paints("panel", "common_bg_1.png"),
    each(1, 3, [](int slot) { return choosesForSlot("panel/taofa" + std::to_string(slot), "JUNFUTAOFALIST", slot); }),
    choosesForSlot("panel/taofa_add", "JUNFUTAOFALIST", 0),
    // The fleets cost more food the later they are raised; the chosen one's cost is counted.
    runs([](Preview& preview, scene::Node& root) {
      for (int team = 1; team <= 5; ++team) {
        root.at<scene::TextNode>("panel/team" + std::to_string(team) + "/cost").setText(fleetFood(preview, team));
      }
    }),
    // The fleet chosen is the camp's, which the page's pager shows too.
    each(1, 5, [](int team) { return onTap("panel/team" + std::to_string(team), runs(choosesFleet(team))); }),
    sorties("panel").startsFrom(campSorties),
    runs(choosesFleet(std::nullopt)),
    runs(screenShowsNoFleetWithoutOne),
    runs(screenTitlesTargets),
});

// A slot of the page is named by its place, "taofa1" to "taofa3"; one opened on its own is none of the three.
const Wiring targetSlot = wiring("ui/faction/junfuNode2").of({
    onTap("Button", runs([](Preview& preview, scene::Node& slot) {
            if (!mayOpen(preview, "TAOFALIST")) return;
            int n = 0;
            for (int place = 1; place <= 3; ++place) {
              if (slot.name == "taofa" + std::to_string(place)) n = place;
            }
            preview.view(slot)[std::string(kSlotPressed)] = n;
            preview.open("TAOFALIST");
          })),
});

// The scrolling list of a choice list's guilds, over its row area.
constexpr std::string_view kGuildRows = "guilds";

// The guilds that a choice list has ticked, top to bottom.
std::vector<std::string> tickedGuilds(scene::Node& list) {
  std::vector<std::string> names;
  scene::Node* rows = list.at("panel/bgRef").find(kGuildRows);
  if (!rows) return names;
  for (scene::Node* row : rowsOf(*rows)) {
    if (row->at("gou").visible) names.push_back(row->at<scene::TextNode>("name").text);
  }
  return names;
}

// Confirming puts the first guild ticked into the slot pressed and the others into the empty slots in turn; with none
// ticked, the slot pressed is emptied. A guild that another slot holds is not listed, and is not put in twice.
void putIntoSlots(Preview& preview, scene::Node& camp, std::vector<std::string> ticked) {
  const int pressed = slotPressed(preview, camp);
  const auto targets = campTargets(preview.sample());
  std::erase_if(ticked, [&](const std::string& guild) {
    return std::ranges::any_of(targets, [&](const auto& target) { return target.first != pressed && target.second == guild; });
  });
  auto guild = ticked.begin();
  if (pressed >= 1 && pressed <= 3 && guild == ticked.end()) {
    preview.sample().guild.camp.targets[static_cast<std::size_t>(pressed - 1)].clear();
  }
  if (pressed >= 1 && pressed <= 3 && guild != ticked.end()) noteTarget(preview, pressed, *guild++);
  for (int n = 1; n <= 3 && guild != ticked.end(); ++n) {
    if (n != pressed && !targets.contains(n)) noteTarget(preview, n, *guild++);
  }
}

// The guilds that the server names as holders of ports, other than the player's own: each once, in the order of
// the first port that it holds, with the count of the ports that it holds.
std::vector<std::pair<std::string, int>> otherGuilds(const Sample& sample) {
  std::vector<std::pair<std::string, int>> guilds;
  for (const auto& [port, report] : sample.portReports) {
    if (report.holder.empty() || (sample.guild.joined && report.holder == sample.guild.name)) continue;
    const auto listed = std::ranges::find(guilds, report.holder, &std::pair<std::string, int>::first);
    if (listed == guilds.end()) {
      guilds.emplace_back(report.holder, 1);
    } else {
      ++listed->second;
    }
  }
  return guilds;
}

// A row for each guild that the camp can take as a target, named with its territory: those that its other slots hold
// left out. The guild that the slot pressed holds comes ticked, and the others not. The area shows four rows at a time,
// and more scroll.
void listOtherGuilds(Preview& preview, scene::Node& root, scene::Node* camp) {
  auto guilds = otherGuilds(preview.sample());
  std::string held;
  if (camp) {
    const int pressed = slotPressed(preview, *camp);
    for (const auto& [n, target] : campTargets(preview.sample())) {
      if (n != pressed) std::erase_if(guilds, [&](const auto& guild) { return guild.first == target; });
      if (n == pressed) held = target;
    }
  }
  scene::Node& area = root.at("panel/bgRef");
  if (scene::Node* was = area.find(kGuildRows)) was->detach().reset();
  if (guilds.empty()) return;
  scene::Node& list = scrollingList(preview, area, kGuildRows);
  placeRows(preview, list, rows("", "ui/faction/TaofaListNode", static_cast<int>(guilds.size())).cell(554, 86).at(-13, 0));
  auto guild = guilds.begin();
  for (scene::Node* row : rowsOf(list)) {
    if (guild == guilds.end()) break;
    row->at<scene::TextNode>("name").setText(guild->first);
    row->at<scene::TextNode>("num").setText(std::to_string(guild->second));
    row->at("gou").visible = guild->first == held;
    ++guild;
  }
}

// Confirming puts the ticked guilds into the camp's target slots and closes the list.
Wiring guildChoice(std::string_view layout, bool page) {
  return wiring(layout).of({
      runs([page](Preview& preview, scene::Node& root) { listOtherGuilds(preview, root, campOf(preview, page)); }),
      keepsTicks("panel/bgRef", "bg", "gou"),
      onTap("panel/Button_1", runs([page](Preview& preview, scene::Node& root) {
              if (scene::Node* camp = campOf(preview, page)) {
                putIntoSlots(preview, *camp, tickedGuilds(root));
                if (page) {
                  pageShowsTargets(preview, *camp);
                } else {
                  screenTitlesTargets(preview, *camp);
                }
              }
              preview.close(root);
            })),
  });
}

Wiring portToggle(std::string_view layout) { return wiring(layout).of({toggles("bg", "selected")}); }

const Wiring campParts[] = {
    campControls("ui/faction/JunFu", "Panel", "ui/faction/junfuNode", 131),
    campControls("ui/junfu/JunFuUI", "panel", "ui/junfu/junfuNode", 132.5),
    guildChoice("ui/faction/TaoFaList", true),
    guildChoice("ui/junfu/TaoFaList", false),
    wiring("ui/faction/TaofaListNode").of({
        toggles("bg", "gou"),
        madeTouchable("bg", "a tap on a guild's row ticks it"),
    }),
    portToggle("ui/faction/junfuNode"),
    portToggle("ui/junfu/junfuNode"),
};

// Opened by itself, a port's toggle stands for the first of the camp screen's: the first small port, picked unless
// the camp leaves it out, and a tap leaves it out or picks it again. With no small port it names none.
const Wiring firstPortToggle = wiring("ui/junfu/junfuNode").of({
    fillsAsFirstRow([](Preview& preview, scene::Node& toggle) {
      const auto ports = portsOfClass(preview, data::PortClass::Small);
      if (ports.empty()) {
        showsNoRow(toggle, {"name", "selected"});
        return;
      }
      const int port = ports.front()->id;
      toggle.at<scene::TextNode>("name").setText(ports.front()->name);
      scene::Node& mark = toggle.at("selected");
      mark.visible = !preview.sample().guild.camp.portsLeftOut.contains(port);
      scene::Node& pick = toggle.at("bg");
      whenTapped(pick, [&preview, &mark, port, picked = pick.onTap] {
        if (picked) picked();
        std::set<int>& leftOut = preview.sample().guild.camp.portsLeftOut;
        if (mark.visible) {
          leftOut.erase(port);
        } else {
          leftOut.insert(port);
        }
      });
    }),
});

}  // namespace

Wire opensCrossServerKillRanking(std::string_view button) {
  // The expedition's kill ranking: the player's kills and place there, and the chests of its own reward bands.
  return opensOn(button, "SHADIBANG", runs([](Preview& preview, scene::Node& popup) {
                   preview.view(popup)[std::string(kCrossServerKills)] = 1;
                   const Sample::CrossServer& war = preview.sample().crossServer;
                   popup.at<scene::TextNode>("panel/kill").setText(std::to_string(war.kills));
                   showOwnPlace(popup, war.killRank);
                 }));
}

}  // namespace keel::app
