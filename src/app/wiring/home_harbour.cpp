// The home harbour, its build queue and the popups of its buildings.

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include <fmt/core.h>

#include "app/connect.h"
#include "app/filling/message_box.h"
#include "app/filling/notices.h"
#include "app/placing.h"
#include "app/preview.h"
#include "app/wiring/features.h"
#include "app/wiring/shared.h"
#include "data/captain/hero_skills.h"
#include "data/config/game_data.h"
#include "data/economy/festivals.h"
#include "data/economy/vip.h"
#include "data/saturated.h"
#include "data/text/dialogs.h"
#include "data/text/named_dialogs.h"
#include "data/text/placeholders.h"
#include "data/world/buildings.h"
#include "platform/scene/scrolling.h"
#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

constexpr std::string_view kBuilding = "bg/Image_21/Button_Building_#/TouchArea";

std::string buildingButton(int building) { return "bg/Image_21/Button_Building_" + std::to_string(building) + "/TouchArea"; }

/// A building's level in the sample state; 1 for one that it does not list.
int levelOf(Preview& preview, int building) {
  const auto& levels = preview.sample().buildingLevels;
  const auto found = levels.find(building);
  return found == levels.end() ? 1 : found->second;
}

/// A building's picture, as the image paths name it for its id; none for an id past their list.
const std::string* buildingPicture(Preview& preview, int building) {
  const auto& pictures = preview.tables().load(data::Config_UIPath).manor.building;
  return building >= 1 && building <= std::ssize(pictures) ? &pictures[static_cast<std::size_t>(building - 1)] : nullptr;
}

// The popups of the stores and of the research cabins, filled for one building.
Wire showsStore(int building);
Wire showsResearch(int building);

void placeTimers(Preview& preview, scene::Node& harbour);

const Wiring harbour = wiring("homeStyle/HomeStyle1").of({
    unanswered("bg", "the surface takes the taps that hit no building, and the harbour gives them nothing to do"),
    // The production buildings have no art on the ship: their text buttons, which the template keeps hidden above the
    // picture, stand in a row over the masts and open each building's popup. There the main screen's bars cover none of
    // them, and their large touch areas reach no cabin's.
    each(4, 7, [](int building) {
      const std::string button = "bg/Image_21/Button_Building_" + std::to_string(building);
      return group({shows(button), moves(button, 552 + 180 * (building - 4), 491),
                    opensOn(buildingButton(building), "FARMBUILDINFO", showsStore(building))});
    }),
    paints("Node/Node_Bg/Image_sky", kSeaPicture, {1334, 756}),
    paints("bg/Image_21", "alphaImg/homeStylebg02.jpg", {1484, 742}),
    each(1, 1, opens(kBuilding, "BUILDLIST")),
    each(2, 3, [](int building) { return opensOn(buildingButton(building), "FARMBUILDINFO", showsStore(building)); }),
    each(8, 11, [](int building) { return opensOn(buildingButton(building), "LANEBUILDINFO", showsResearch(building)); }),
    // Each building's level, drawn beside its level mark.
    each({"1", "2", "3", "8", "9", "10", "11"}, labelsAfter("bg/Image_21/Button_Building_#/Image_1/Image_3", "", 12)),
    each(1, 11, [](int building) {
      return runs([building](Preview& preview, scene::Node& root) {
        const std::string mark = "bg/Image_21/Button_Building_" + std::to_string(building) + "/Image_1/Image_3/label";
        if (scene::Node* label = root.find(mark)) label->as<scene::TextNode>()->setText(std::to_string(levelOf(preview, building)));
      });
    }),
    // The goddess leads to her own page of the player-system frame, and so waits for her own level first. While her
    // switch is off, her building goes, as her tab of the frame does.
    runs([](Preview& preview, scene::Node& harbour) {
      harbour.at("bg/Image_21/Button_nvshen").visible = switchedOn(preview, "zhangu");
    }),
    onTap("bg/Image_21/Button_nvshen", runs([](Preview& preview, scene::Node&) {
            if (!switchedOn(preview, "zhangu") || !featureReached(preview, "zhangu") || !mayOpen(preview, "PLAYERSYS"))
              return;
            if (const auto choose = preview.open("PLAYERSYS").at("Image_172/zhangu/Button_1").onTap) choose();
          })),
    runs(placeTimers),
    // The queue's five slots go down the left side, between the first cabin's plate and the menu below.
    holds("", "ui/farm/FarmQueue").at(10, 233),
    // The bubble floats over the bow, clear of the cabins' name plates.
    holds("horse1", "ui/home/HorseTalk").at(325, 212),
});

const Wiring timerBubble = wiring("ui/home/HorseTalk").of({runs([](Preview& preview, scene::Node& bubble) {
  bubble.at<scene::TextNode>("Image_1/time")
      .setText(data::clockCountdownText(std::chrono::seconds(preview.sample().mysteryBubbleSecondsLeft)));
})});

constexpr int kQueueSlots = 5;

/// The time left on the upgrade that runs in a slot, as the queue's busy slot and the building's timer both show it:
/// the server's for the upgrade that it runs, and the whole time of the next level for a building's level-up started
/// here, as the server's clock does not run.
int secondsLeftIn(Preview& preview, int slot);

std::string upgradeTimeLeft(Preview& preview, int slot) {
  return data::clockCountdownText(std::chrono::seconds(secondsLeftIn(preview, slot)));
}

/// The slot in which a building's level-up runs, if one does.
std::optional<int> slotRaising(const Sample::BuildQueue& queue, int building) {
  for (const auto& [slot, raised] : queue.raising) {
    if (raised == building && queue.busy.contains(slot)) return slot;
  }
  return std::nullopt;
}

void showQueueSlots(Preview& preview, scene::Node& root);

/// The building that the level-up in a busy slot raises: one started here, or the server's.
int buildingTimed(const Sample::BuildQueue& queue, int slot) {
  const auto raised = queue.raising.find(slot);
  return raised == queue.raising.end() ? queue.serverRaises : raised->second;
}

/// The time left on the level-up in a slot, in seconds, as `upgradeTimeLeft` shows it.
int secondsLeftIn(Preview& preview, int slot) {
  const Sample::BuildQueue& queue = preview.sample().buildQueue;
  if (const auto raised = queue.raising.find(slot); raised != queue.raising.end()) {
    if (const auto upgrade = data::nextBuildingUpgrade(preview.tables(), raised->second, levelOf(preview, raised->second))) {
      return upgrade->costTime;
    }
  }
  return queue.secondsLeft;
}

// The build queue raises the manor's buildings, and every road of it waits, as their own popups do, for the manor's
// open level.
constexpr std::string_view kManor = "manor";

constexpr std::string_view kTimerHolder = "timer of slot ";
/// How far above the middle of a building's button its timer's middle stands: its back's 78 points clear the name plate.
constexpr double kTimerAbovePlate = 70;
/// How far a timer that stands beside its building's plate keeps from it.
constexpr double kTimerBesidePlate = 6;

/// The slot that a timer times: the one that its holder names over a building, or the first busy one for a timer
/// opened alone. None while no upgrade runs.
std::optional<int> slotTimed(Preview& preview, scene::Node& timer) {
  const std::set<int>& busy = preview.sample().buildQueue.busy;
  if (const scene::Node* holder = timer.parent(); holder && holder->name.starts_with(kTimerHolder)) {
    const int slot = std::stoi(holder->name.substr(kTimerHolder.size()));
    return busy.contains(slot) ? std::optional(slot) : std::nullopt;
  }
  return busy.empty() ? std::nullopt : std::optional(*busy.begin());
}

/// The timer shows the time left on its upgrade. Within the free time of the player's VIP level its action mark
/// offers to finish it free; past it, to speed it up, as the queue's speed-up does.
void showTimer(Preview& preview, scene::Node& timer) {
  scene::Node& progress = timer.at("Node_Progress");
  const std::optional<int> slot = slotTimed(preview, timer);
  progress.visible = slot.has_value();
  if (!slot) return;
  progress.at<scene::TextNode>("Text_Time").setText(upgradeTimeLeft(preview, *slot));
  const data::VipLevel* vip = data::vipLevelFor(preview.tables().load(data::Config_Vip), preview.sample().player.vipExp);
  const bool free = vip && secondsLeftIn(preview, *slot) <= vip->manorCleanUpBaseTime;
  progress.at<scene::ImageNode>("Image_Operate").texture.name = free ? "home_free.png" : "home_accelerate.png";
  progress.at<scene::ImageNode>("Text_Operate").texture.name = free ? "artText_free.png" : "artText_speedUp.png";
}

/// A node's box, in the space of the harbour's children.
scene::Rect boxIn(const scene::Node& node, const scene::Transform& fromWorld, const scene::Metrics& metrics) {
  const scene::Size box = node.extent(metrics);
  const scene::Transform toHarbour = fromWorld * node.toWorld(metrics);
  const scene::Vec2 low = toHarbour(scene::Vec2{0, 0});
  const scene::Vec2 high = toHarbour(scene::Vec2{box.width, box.height});
  return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

// A timer stands over each building whose level-up runs, drawn over the harbour: just above the building's name plate,
// in the middle of its button, and clear of that middle, where the building takes its taps. Where that place would
// cover another building's plate, with its name and level, or another timer, it stands below its own plate instead,
// or else beside it.
void placeTimers(Preview& preview, scene::Node& harbour) {
  std::vector<scene::Node*> old;
  for (const auto& child : harbour.children()) {
    if (child->name.starts_with(kTimerHolder)) old.push_back(child.get());
  }
  for (scene::Node* timer : old) timer->detach();
  const Sample::BuildQueue& queue = preview.sample().buildQueue;
  const auto& metrics = preview.canvas();
  const auto fromWorld = harbour.toWorld(metrics).inverse();
  if (!fromWorld) return;
  std::map<int, scene::Rect> plates;
  for (const data::Building& building : preview.tables().load(data::Config_Build)) {
    scene::Node* button = harbour.find("bg/Image_21/Button_Building_" + std::to_string(building.id));
    const scene::Node* plate = button ? button->find("Image_1") : nullptr;
    if (plate && button->visible) plates[building.id] = boxIn(*plate, *fromWorld, metrics);
  }
  std::vector<scene::Rect> timers;
  std::set<int> timed;
  for (const int slot : queue.busy) {
    const int building = buildingTimed(queue, slot);
    scene::Node* button = harbour.find("bg/Image_21/Button_Building_" + std::to_string(building));
    if (!button || !timed.insert(building).second) continue;
    const scene::Size box = button->extent(metrics);
    const scene::Vec2 middle = (*fromWorld)(button->toWorld(metrics)(scene::Vec2{box.width / 2, box.height / 2}));
    scene::Node& holder = harbour.add(std::make_unique<scene::Node>(scene::NodeRecord{.name = std::string(kTimerHolder) + std::to_string(slot)}));
    // Built alone, the timer cannot yet tell which slot its holder names: it is filled again once it hangs there.
    scene::Node& timer = holder.add(preview.build("ui/farm/FarmInfo"));
    showTimer(preview, timer);
    const scene::Rect own = timer.bounds(metrics);
    const auto plate = plates.find(building);
    const double aside = (plate != plates.end() ? plate->second.width / 2 : 0) + own.width / 2 + kTimerBesidePlate;
    const std::array<scene::Vec2, 4> places = {
        scene::Vec2{middle.x, middle.y + kTimerAbovePlate}, {middle.x, middle.y - kTimerAbovePlate}, {middle.x + aside, middle.y}, {middle.x - aside, middle.y}};
    const auto clearAt = [&](scene::Vec2 at) {
      const scene::Rect shown{own.x + at.x, own.y + at.y, own.width, own.height};
      const bool onAPlate = std::ranges::any_of(plates, [&](const auto& each) {
        return each.first != building && shown.overlaps(each.second);
      });
      return !onAPlate && std::ranges::none_of(timers, [&](const scene::Rect& other) { return shown.overlaps(other); });
    };
    const auto found = std::ranges::find_if(places, clearAt);
    holder.position = found == places.end() ? places.front() : *found;
    timers.push_back({own.x + holder.position.x, own.y + holder.position.y, own.width, own.height});
  }
}

/// The gold that finishing the upgrade in a slot at once costs: nothing within the free time of the player's VIP
/// level, as the action mark says, and past it one for each minute left, a minute begun counting whole.
std::int64_t speedUpGold(Preview& preview, int slot) {
  const data::VipLevel* vip = data::vipLevelFor(preview.tables().load(data::Config_Vip), preview.sample().player.vipExp);
  const int left = secondsLeftIn(preview, slot);
  if (vip && left <= vip->manorCleanUpBaseTime) return 0;
  return (std::int64_t{left} + 59) / 60;
}

/// An upgrade that ends frees its slot and raises the level of the building that it upgrades: one started here, or
/// the server's, over which its timer stood.
void endUpgrade(Preview& preview, int slot) {
  Sample::BuildQueue& queue = preview.sample().buildQueue;
  if (!queue.busy.erase(slot)) return;
  const int building = buildingTimed(queue, slot);
  queue.raising.erase(slot);
  // A building already at its last level has none above it to rise to.
  const int level = levelOf(preview, building);
  if (data::nextBuildingUpgrade(preview.tables(), building, level)) preview.sample().buildingLevels[building] = level + 1;
}

/// Finishes an upgrade at once, free or for its price in gold; short of the gold it runs on and the recharge opens.
void speedUp(Preview& preview, int slot) {
  if (spendsGold(preview, speedUpGold(preview, slot))) endUpgrade(preview, slot);
}

/// After the queue changes, the harbour's queue and timer show it again.
void showHarbourQueue(Preview& preview, scene::Node& inside) {
  scene::Node* top = &inside;
  while (top->parent()) top = top->parent();
  if (scene::Node* action = top->search("Node_Action"); action && action->parent()) showQueueSlots(preview, *action->parent());
  if (top->find("bg/Image_21")) return placeTimers(preview, *top);
  if (scene::Node* progress = top->search("Node_Progress"); progress && progress->parent()) showTimer(preview, *progress->parent());
}

// A tap finishes the upgrade, free or sped up for its gold as the action mark says, which frees its slot, and the
// timer goes.
const Wiring timer = wiring("ui/farm/FarmInfo").of({
    runs(showTimer),
    onTap("Node_Progress", runs([](Preview& preview, scene::Node& timer) {
            if (!featureOpen(preview, kManor)) return;
            if (const std::optional<int> slot = slotTimed(preview, timer)) speedUp(preview, *slot);
            showHarbourQueue(preview, timer);
          })),
});

/// The states of a slot: "Node_Acc" busy, "Node_Wait" idle, "Node_Add" still to be bought.
void showQueueSlots(Preview& preview, scene::Node& root) {
  const auto& game = preview.tables().load(data::Config_GameData);
  const Sample::BuildQueue& queue = preview.sample().buildQueue;
  for (int slot = 1; slot <= kQueueSlots; ++slot) {
    scene::Node& node = root.at("Node_Action/slot" + std::to_string(slot));
    const bool open = queue.open.contains(slot);
    const bool busy = open && queue.busy.contains(slot);
    node.at("Node_Acc").visible = busy;
    node.at("Node_Wait").visible = open && !busy;
    node.at("Node_Add").visible = !open;
    if (busy) node.at<scene::TextNode>("Node_Acc/Text_Time").setText(upgradeTimeLeft(preview, slot));
    if (const auto price = data::buildQueueSlotPrice(game, slot)) {
      node.at<scene::TextNode>("Node_Add/Text_Cost").setText(std::to_string(*price));
    }
  }
}

// A slot still to be bought opens for its price in gold, while the gold is held; short of it, the recharge opens. A
// sped-up upgrade ends, free or for its gold, and leaves its slot idle.
void wireQueueSlots(Preview& preview, scene::Node& root) {
  for (int slot = 1; slot <= kQueueSlots; ++slot) {
    scene::Node& node = root.at("Node_Action/slot" + std::to_string(slot));
    whenTapped(node.at("Node_Add/Button_Add"), [&preview, &root, slot] {
      if (!featureOpen(preview, kManor)) return;
      Sample& sample = preview.sample();
      const auto price = data::buildQueueSlotPrice(preview.tables().load(data::Config_GameData), slot);
      if (!price || sample.buildQueue.open.contains(slot)) return;
      // Short of the gold, nothing is bought and the recharge screen opens, as for every price in gold.
      if (!spendsGold(preview, *price)) return;
      sample.buildQueue.open.insert(slot);
      showQueueSlots(preview, root);
    });
    whenTapped(node.at("Node_Acc/Button_Acc"), [&preview, &root, slot] {
      if (!featureOpen(preview, kManor)) return;
      speedUp(preview, slot);
      showHarbourQueue(preview, root);
    });
  }
}

/// The first slot of the build queue that is open and idle, if any is.
std::optional<int> idleSlot(const Sample::BuildQueue& queue) {
  const auto idle = std::ranges::find_if(queue.open, [&queue](int slot) { return !queue.busy.contains(slot); });
  return idle == queue.open.end() ? std::nullopt : std::optional<int>(*idle);
}

/// With no idle slot a level-up starts nothing and says that a higher VIP level builds more at once.
void sayQueueFull(Preview& preview) {
  if (preview.tables().load(data::Config_Message).find(data::dialogs::kBuildQueueFull)) {
    showMessage(preview, {data::dialogs::kBuildQueueFull});
  }
}

/// What a building's next level-up asks before it may start: the level of the captain's cabin or, for the cabin
/// itself, the player's level, in the words of the building's popup.
std::string upgradeCondition(Preview& preview, int building, const data::BuildingUpgrade& upgrade) {
  const auto& game = preview.tables().load(data::Config_GameData);
  const data::Building* cabin = preview.tables().load(data::Config_Build).find(data::kCaptainsCabin);
  return building == data::kCaptainsCabin
             ? data::fillPositional(game.Manor.trainLv, {std::to_string(upgrade.needPlayerLv)})
             : data::fillPositional(game.Manor.title, {cabin ? cabin->name : "", std::to_string(upgrade.needMainLv)});
}

/// Says why a building's next level-up may not start: where it waits for the captain's cabin, the home hint that the
/// cabin caps every other building's level; otherwise the condition in the words of the building's popup.
void sayWhyItWaits(Preview& preview, int building, const data::BuildingUpgrade& upgrade) {
  if (building != data::kCaptainsCabin && levelOf(preview, data::kCaptainsCabin) < upgrade.needMainLv &&
      preview.tables().load(data::Config_Message).find(data::dialogs::kCabinCapsTheLevels)) {
    showMessage(preview, {data::dialogs::kCabinCapsTheLevels});
    return;
  }
  showToast(preview, upgradeCondition(preview, building, upgrade));
}

/// Starts a building's level-up in a slot: it spends the step's silver and runs for the step's time.
void startUpgrade(Preview& preview, int building, const data::BuildingUpgrade& upgrade, int slot) {
  Sample& sample = preview.sample();
  data::takeFrom(sample.player.silver, upgrade.needMoney);
  sample.buildQueue.busy.insert(slot);
  sample.buildQueue.raising[slot] = building;
}

// The one-tap upgrade starts, in the first idle slot, the level-up of the building that stands lowest among those
// whose next level may start now (the lower number first at a tie), as its own popup would start it: for the step's
// silver and time. With no idle slot it says so as the popup does; with none that may start, it names the condition of
// the lowest building's next level.
void upgradeInFirstIdleSlot(Preview& preview, scene::Node& root) {
  if (!featureOpen(preview, kManor)) return;
  Sample& sample = preview.sample();
  const std::optional<int> slot = idleSlot(sample.buildQueue);
  if (!slot) return sayQueueFull(preview);
  struct Candidate {
    int level;
    int building;
    data::BuildingUpgrade upgrade;
  };
  std::vector<Candidate> candidates;
  for (const data::Building& building : preview.tables().load(data::Config_Build)) {
    if (slotRaising(sample.buildQueue, building.id)) continue;
    const int level = levelOf(preview, building.id);
    if (const auto upgrade = data::nextBuildingUpgrade(preview.tables(), building.id, level)) {
      candidates.push_back({level, building.id, *upgrade});
    }
  }
  std::ranges::sort(candidates, {}, [](const Candidate& each) { return std::pair(each.level, each.building); });
  const int cabinLevel = levelOf(preview, data::kCaptainsCabin);
  for (const Candidate& each : candidates) {
    if (!each.upgrade.isAllowed(cabinLevel, sample.player.level, sample.player.silver)) continue;
    startUpgrade(preview, each.building, each.upgrade, *slot);
    return showHarbourQueue(preview, root);
  }
  if (!candidates.empty()) sayWhyItWaits(preview, candidates.front().building, candidates.front().upgrade);
}

const Wiring queue = wiring("ui/farm/FarmQueue").of({
    each(1, kQueueSlots, [](int slot) {
      return holds("Node_Action", "ui/farm/FarmQueueNode")
          .named("slot" + std::to_string(slot))
          .at(0, -30 - 62 * (slot - 1));
    }),
    runs(showQueueSlots),
    runs(wireQueueSlots),
    moves("Node_Action/Button_OneKey", 215, -257),
    onTap("Node_Action/Button_OneKey", runs(upgradeInFirstIdleSlot)),
    // Once every building stands at its last level, the one-tap upgrade has nothing left to raise.
    runs([](Preview& preview, scene::Node& root) {
      const auto& buildings = preview.tables().load(data::Config_Build);
      root.at<scene::ButtonNode>("Node_Action/Button_OneKey").enabled =
          std::ranges::any_of(buildings, [&preview](const data::Building& building) {
            return data::nextBuildingUpgrade(preview.tables(), building.id, levelOf(preview, building.id)).has_value();
          });
    }),
});

using scene::TextNode;

/// What a level-up of a building asks, in its popup's texts: the level of the captain's cabin that it needs or, for
/// the cabin itself, the player's level; its silver; and its time. A popup that draws its condition in colour, as the
/// manor's and the captain's room's do, draws it green while it is met and red while not; the silver cost likewise,
/// where it is drawn in colour. The research cabins draw their condition plain.
void fillUpgrade(Preview& preview, scene::Node& panel, int building, int level) {
  data::Tables& tables = preview.tables();
  const auto upgrade = data::nextBuildingUpgrade(tables, building, level);
  if (!upgrade) {
    // At the last level there is no next one: its mark and arrow, a research's gain at it, its condition, cost and
    // time go, and the level-up has nothing to start.
    for (const char* row : {"Image_16", "nextLv", "Image_19", "Node_2", "Text_ConditionHint", "Text_14", "Text_Condition",
                            "Text_CostHint", "Text_CoinHint", "Image_42", "Image_6", "Text_Cost", "Text_Coin",
                            "Text_TimeHint", "Text_Time"}) {
      if (scene::Node* node = panel.find(row)) node->visible = false;
    }
    panel.at<scene::ButtonNode>("Button_Upgrade").enabled = false;
    return;
  }
  const Sample& sample = preview.sample();
  auto& condition = panel.at<TextNode>("Text_Condition");
  condition.setText(upgradeCondition(preview, building, *upgrade));
  if (!data::isResearchCabin(building)) {
    condition.colour = metColour(upgrade->levelsReached(levelOf(preview, data::kCaptainsCabin), sample.player.level));
  }
  auto& cost = panel.at<TextNode>(building == data::kCaptainsCabin ? "Text_Cost" : "Text_Coin");
  cost.setText(std::to_string(upgrade->needMoney));
  if (building != data::kCaptainsCabin) cost.colour = metColour(sample.player.silver >= upgrade->needMoney);
  panel.at<TextNode>("Text_Time").setText(data::clockCountdownText(std::chrono::seconds(upgrade->costTime)));
  // While its level-up runs, the building shows the time left on it, and its button has nothing to start. The popup
  // that the harbour fills for another building than its own shows that one's.
  const auto slot = slotRaising(preview.sample().buildQueue, building);
  if (slot) panel.at<TextNode>("Text_Time").setText(upgradeTimeLeft(preview, *slot));
  panel.at<scene::ButtonNode>("Button_Upgrade").enabled = !slot;
}

// The level-up of a building starts once its level table allows it: the captain's cabin at the level that it asks,
// the player's level and the silver. It takes the first idle slot of the build queue, spends the silver and leaves the
// popup; the build runs on the server's clock, and the building's level rises when it ends. Otherwise it starts
// nothing and says why: the home hint where it waits for the captain's cabin, the condition of the popup where it
// waits for the player's level or silver, or, with no idle slot, that a higher VIP level builds more at once.
// A building whose level-up runs starts no second one.
Wire upgrades(int building) {
  return onTap("panel/Button_Upgrade", runs([building](Preview& preview, scene::Node& root) {
                 Sample& sample = preview.sample();
                 const auto upgrade = data::nextBuildingUpgrade(preview.tables(), building, levelOf(preview, building));
                 if (!upgrade || slotRaising(sample.buildQueue, building)) return;
                 if (!upgrade->isAllowed(levelOf(preview, data::kCaptainsCabin), sample.player.level, sample.player.silver)) {
                   sayWhyItWaits(preview, building, *upgrade);
                   return;
                 }
                 const std::optional<int> idle = idleSlot(sample.buildQueue);
                 if (!idle) return sayQueueFull(preview);
                 startUpgrade(preview, building, *upgrade, *idle);
                 preview.close(root);
               }));
}

constexpr std::string_view kCabinRow = "ui/farm/BuildListItem";

// A tile names its cabin and counts its level against the highest that the main ship's level lets it reach.
void showCabinTile(Preview& preview, scene::Node& tile, const data::Building& cabin) {
  tile.at<TextNode>("Text_BuildName").setText(cabin.name);
  const int cabinLevel = levelOf(preview, cabin.id);
  const int shipLevel = levelOf(preview, data::kCaptainsCabin);
  tile.at<TextNode>("Text_BuildNum")
      .setText(fmt::format("{}/{}", cabinLevel, data::highestLevelAllowed(preview.tables(), cabin.id, cabinLevel, shipLevel)));
  if (const std::string* picture = buildingPicture(preview, cabin.id)) {
    showPicture(tile.at<scene::ImageNode>("Image_Icon"), *picture, {110, 66});
  }
}

// The captain's cabin at its level, with the other cabins in the list, three to a row.
void fillCaptainsRoom(Preview& preview, scene::Node& root) {
  scene::Node& panel = root.at("panel");
  const int level = levelOf(preview, data::kCaptainsCabin);
  panel.at<TextNode>("Text_BuildLv").setText(std::to_string(level));
  fillUpgrade(preview, panel, data::kCaptainsCabin, level);
  // The hull gains speed with the main ship's level: the base speed, and the speeds at this level and at the next, each
  // the base and its level's gain. Past the last level the next speed goes.
  data::Tables& tables = preview.tables();
  panel.at<TextNode>("Text_jichu").setText(std::to_string(data::kBaseCruisingSpeed));
  if (const auto now = data::cruisingSpeed(tables, level)) panel.at<TextNode>("Text_dangqian").setText(std::to_string(*now));
  const auto next = data::cruisingSpeed(tables, level + 1);
  if (next) panel.at<TextNode>("Text_xiaji").setText(std::to_string(*next));
  panel.at("Text_1_0_0").visible = panel.at("Text_xiaji").visible = next.has_value();
  // The level at which the hull's next stage opens, in the words of the features' openings; with no stage ahead, the
  // row goes.
  const auto hull = data::nextHullUpgradeLevel(tables, level);
  if (hull) {
    const auto& game = tables.load(data::Config_GameData);
    panel.at<TextNode>("Text_boat").setText(data::fillPositional(game.levelUp.openTip, {std::to_string(*hull)}));
  }
  panel.at("Text_1").visible = panel.at("Text_boat").visible = hull.has_value();

  // A row for each three of the other cabins, from the food store on; the tiles past the last cabin go. Two rows fill
  // the list, which takes drags so that the rows below them can be brought into view.
  std::vector<const data::Building*> cabins;
  for (const data::Building& row : tables.load(data::Config_Build)) {
    if (row.id >= data::kFoodStore) cabins.push_back(&row);
  }
  constexpr std::size_t kTilesToARow = 3;
  panel.at("ListView").touch = true;
  placeRows(preview, panel.at("ListView"),
            rows("", kCabinRow, static_cast<int>((cabins.size() + kTilesToARow - 1) / kTilesToARow)).cell(740, 126));
  std::vector<scene::Node*> tiles;
  scene::walk(panel.at("ListView"), [&](scene::Node& node) {
    if (node.name.starts_with("item_")) tiles.push_back(&node);
  });
  for (std::size_t tile = 0; tile < tiles.size(); ++tile) {
    tiles[tile]->visible = tile < cabins.size();
    if (tile < cabins.size()) showCabinTile(preview, *tiles[tile], *cabins[tile]);
  }
}

const Wiring captainsRoom = wiring("ui/farm/buildList").of({
    // The rows, none until the cabins are placed.
    rows("panel/ListView", kCabinRow, 0),
    runs(fillCaptainsRoom),
    madeTouchable("panel/ListView", "the list takes drags, so that every row of cabins can be brought into view"),
    paints("panel/Node_boat", kShipPicture, {380, 260}, {0, 40}),
    opens("panel/Button_change", "BOATHUANHUA"),
    upgrades(data::kCaptainsCabin),
});

// A tile shown alone, outside the captain's room, stands for the room's first cabin, the food store.
const Wiring cabinTile = wiring("ui/farm/buildInfo").of({
    paints("Image_Icon", kBuildingPicture, {110, 66}),
    hides("Image_BuildNum"),
    runs([](Preview& preview, scene::Node& tile) {
      if (tile.as<scene::NestedLayout>()) return;
      if (const data::Building* store = preview.tables().load(data::Config_Build).find(data::kFoodStore)) {
        showCabinTile(preview, tile, *store);
      }
    }),
});

// A building's popup shows its level and the next beside their marks.
Wiring cabin(std::string_view layout, const auto&... more) {
  return wiring(layout).of({
      labelsAfter("panel/curLv", "", 12),
      labelsAfter("panel/nextLv", "", 12),
      more...,
  });
}

/// The building's picture, its level and the next, beside their marks, and its level-up.
Wire levelsAndUpgrade(int building) {
  return group({
      runs([building](Preview& preview, scene::Node& root) {
        if (const std::string* picture = buildingPicture(preview, building)) {
          showPicture(root.at<scene::ImageNode>("panel/Image_Icon"), *picture, {370, 230});
        }
        const int level = levelOf(preview, building);
        root.at<TextNode>("panel/curLv/label").setText(std::to_string(level));
        root.at<TextNode>("panel/nextLv/label").setText(std::to_string(level + 1));
      }),
      upgrades(building),
  });
}

std::string nameArt(int building) { return "artText_build" + std::to_string(building) + ".png"; }

/// The buildings that the harbour names by their text buttons: they have no name art, and the popup names them in text.
bool namedInText(int building) { return building >= data::kManorFarm && building <= data::kManorPasture; }

// A store or a production building at its level: what it holds or yields, and the line and icon of its form.
Wire showsStore(int building) {
  return group({
      namedInText(building) ? group({hides("panel/Image_Name"), shows("panel/Text_Name"), moves("panel/Text_Name", 450, 392)})
                            : paints("panel/Image_Name", nameArt(building)),
      levelsAndUpgrade(building),
      runs([building](Preview& preview, scene::Node& root) {
        scene::Node& panel = root.at("panel");
        const int shownLevel = levelOf(preview, building);
        if (const auto* form = data::buildingForm(preview.tables().load(data::Config_GameData), building)) {
          if (form->func) panel.at<TextNode>("Text_Func").setText(*form->func);
          if (form->resPath) panel.at<scene::ImageNode>("Image_Res").texture = scene::Texture{*form->resPath};
        }
        const auto amount = namedInText(building) ? data::manorOutput(preview.tables(), building, shownLevel)
                                                  : data::storageCap(preview.tables(), building, shownLevel);
        if (amount) panel.at<TextNode>("Text_Res").setText(std::to_string(*amount));
        if (const data::Building* store = preview.tables().load(data::Config_Build).find(building)) {
          panel.at<TextNode>("Text_Desc").setText(store->explain);
          if (namedInText(building)) panel.at<TextNode>("Text_Name").setText(store->name);
        }
        // The factor by which the privilege card raises the manor's maximum amounts.
        const int rate = preview.tables().load(data::Config_GameData).privilege.manorMaxNumRate;
        panel.at<TextNode>("Text_Double").setText("x " + std::to_string(rate));
        fillUpgrade(preview, panel, building, shownLevel);
      }),
  });
}

/// The label of the gain row of each research cabin, in the words that the game uses for its attribute.
std::string_view gainLabel(int building) {
  switch (building) {
    case data::kDeckArmourResearch: return "방어력 증가:";
    case data::kFirepowerResearch: return "공격 증가:";
    case data::kAmmunitionResearch: return "크리티컬:";
    default: return "HP 증가:";
  }
}

constexpr int kSkillSlots = 4;

/// The skills that a research cabin grants at any of its levels, in the order in which they open.
std::vector<int> everyResearchSkill(data::Tables& tables, int building) {
  std::vector<int> skills;
  for (int level = 0; data::researchBonus(tables, building, level); ++level) {
    for (const int skill : data::researchSkills(tables, building, level)) {
      if (std::ranges::find(skills, skill) == skills.end()) skills.push_back(skill);
    }
  }
  return skills;
}

/// The skill slots, from the left: a skill that is open at the level shows its icon and its name, one still to open
/// its lock and the level at which it opens. A slot beyond the cabin's skills has no skill to show and goes, at every
/// level, rather than stand as an empty frame.
void fillResearchSkills(Preview& preview, scene::Node& panel, int building, int level) {
  data::Tables& tables = preview.tables();
  const auto& skills = tables.load(data::Config_HeroSkill);
  const std::vector<int> granted = everyResearchSkill(tables, building);
  for (int slot = 1; slot <= kSkillSlots; ++slot) {
    scene::Node& box = panel.at("a" + std::to_string(slot));
    box.at("lock").visible = false;
    box.visible = false;
    if (slot > std::ssize(granted)) continue;
    const int skillId = granted[static_cast<std::size_t>(slot - 1)];
    const data::HeroSkill* skill = skills.find(skillId);
    const std::optional<int> opensAt = data::researchSkillOpeningLevel(tables, building, skillId);
    if (!skill || !opensAt) continue;
    box.visible = true;
    box.at<scene::ImageNode>("icon").texture = scene::Texture{fmt::format("icons_skill{}.png", skill->icon)};
    box.at<TextNode>("skillName").setText(skill->name);
    const bool open = *opensAt <= level;
    box.at("skillName").visible = open;
    if (!open) {
      auto& lock = box.at<scene::ImageNode>("lock");
      lock.visible = true;
      lock.texture = scene::Texture{"common_lock.png"};
      lock.size = scene::Size{30, 40};
      const auto& game = tables.load(data::Config_GameData);
      box.at<TextNode>("openLv").setText(data::fillPositional(game.levelUp.openTip, {std::to_string(*opensAt)}));
    }
  }
}

// A research cabin at its level: its gain there and at the next level, and the skills that it grants.
Wire showsResearch(int building) {
  return group({
      paints("panel/Image_Name", nameArt(building)),
      levelsAndUpgrade(building),
      runs([building](Preview& preview, scene::Node& root) {
        scene::Node& panel = root.at("panel");
        const int shownLevel = levelOf(preview, building);
        panel.at<TextNode>("Text_15").setText(gainLabel(building));
        for (const auto& [line, level] : {std::pair{"Node_1/d1", shownLevel}, {"Node_2/d1", shownLevel + 1}}) {
          if (const auto gain = data::researchBonus(preview.tables(), building, level)) {
            panel.at<TextNode>(line).setText(data::withSign(*gain));
          }
        }
        fillResearchSkills(preview, panel, building, shownLevel);
        fillUpgrade(preview, panel, building, shownLevel);
      }),
  });
}

// Opened by themselves, the popups show the food store and the endurance research, whose gain is the HP that the
// template's label names.
const Wiring manorBuilding = cabin("ui/farm/FarmBuildInfo", showsStore(data::kFoodStore));
const Wiring researchCabin = cabin("ui/farm/LaneBuildInfo", showsResearch(data::kEnduranceResearch));

constexpr std::string_view kAppearancePages = "panel/PageView_Portrait";

/// The arrows only point: each shows while there is a page beyond it on its side, as a swipe turns the pages.
void arrowsFollowTheAppearances(Preview& preview, scene::Node& root) {
  const auto point = [&root] {
    auto& pages = root.at<scene::PageNode>(kAppearancePages);
    root.at("panel/upArrow").visible = pages.currentPage() > 0;
    root.at("panel/downArrow").visible = pages.currentPage() + 1 < std::ssize(pages.children());
  };
  point();
  preview.everyFrame(root, [point](double) { point(); });
}

constexpr std::string_view kAppliedBadge = "img_yihuanhua";
/// The mark of the appearance picked, which the item leaves to the popup: a frame behind its ship.
constexpr std::string_view kPickMark = "picked";

/// One mark of every appearance, in their order: the applied badges or the pick marks.
std::vector<scene::Node*> appearanceMarks(scene::Node& root, std::string_view mark) {
  std::vector<scene::Node*> marks;
  scene::walk(root.at(kAppearancePages), [&](scene::Node& node) {
    if (node.name == mark) marks.push_back(&node);
  });
  return marks;
}

const Wiring appearances = wiring("ui/farm/BoatHuanHua").of({
    rows("panel/PageView_Portrait", "ui/farm/BoatHuanHuaList", data::kShipAppearances / 4).cell(800, 150),
    // Each appearance is named by its place among them.
    runs([](Preview&, scene::Node& root) {
      const std::vector<scene::Node*> badges = appearanceMarks(root, kAppliedBadge);
      for (std::size_t at = 0; at < badges.size(); ++at) {
        badges[at]->parent()->at<scene::TextNode>("Text_name").setText(data::shipAppearanceName(static_cast<int>(at)));
      }
    }),
    // The view opens on the first of its pages: an arrow shows only toward a page that the appearances fill.
    runs(arrowsFollowTheAppearances),
    // The badge stands on the applied appearance only. A tap picks an appearance, at first the applied one, and its
    // frame moves there; the confirmation applies the one picked.
    picksOne("panel/PageView_Portrait", "Layer_Touch", kPickMark),
    runs([](Preview& preview, scene::Node& root) {
      const auto applied = static_cast<std::size_t>(preview.sample().shipAppearance);
      const std::vector<scene::Node*> badges = appearanceMarks(root, kAppliedBadge);
      if (applied < badges.size()) badges[applied]->visible = true;
      // Until another is picked, and as long as one is, filled again or not.
      const std::vector<scene::Node*> picks = appearanceMarks(root, kPickMark);
      if (applied < picks.size() && std::ranges::none_of(picks, &scene::Node::visible)) picks[applied]->visible = true;
      // The appearance picked takes no press, as a tab on show; the others pick.
      const auto quietThePick = [picks] {
        for (scene::Node* pick : picks) pick->parent()->at("Layer_Touch").touch = !pick->visible;
      };
      for (scene::Node* pick : picks) {
        scene::Node& touch = pick->parent()->at("Layer_Touch");
        touch.onTap = [quietThePick, picking = touch.onTap] {
          if (picking) picking();
          quietThePick();
        };
      }
      quietThePick();
    }),
    onTap("panel/Button_Confirm", runs([](Preview& preview, scene::Node& root) {
            const std::vector<scene::Node*> picks = appearanceMarks(root, kPickMark);
            const auto picked = std::ranges::find_if(picks, [](const scene::Node* pick) { return pick->visible; });
            const auto at = picked - picks.begin();
            if (picked != picks.end() && at < data::kShipAppearances) preview.sample().shipAppearance = static_cast<int>(at);
            preview.close(root);
          })),
});

const Wiring appearanceRow = wiring("ui/farm/BoatHuanHuaList").of({
    each(1, 4, holds("Image_Bg/head_#", "ui/farm/BoatHuanHuaItem")),
});

const Wiring appearance = wiring("ui/farm/BoatHuanHuaItem").of({
    unanswered("Layer_Touch", "the popup that holds the item answers it: a tap picks the appearance"),
    runs([](Preview&, scene::Node& item) {
      const scene::NodeRecord place{.name = std::string(kPickMark),
                                    .visible = false,
                                    .position = {0, 12},
                                    .anchor = {0.5, 0.5},
                                    .size = scene::Size{150, 110}};
      item.insert(0, std::make_unique<scene::ImageNode>(place, scene::ImageRecord{.texture = {"common_xuanzhong01.png"}}));
    }),
    paints("Node_Boat", kShipPicture, {170, 130}, {0, 40}),
    // By itself the item shows the first appearance; the popup names each of its own.
    runs([](Preview&, scene::Node& item) { item.at<scene::TextNode>("Text_name").setText(data::shipAppearanceName(0)); }),
    hides(kAppliedBadge),
});

// The game fills the handbook by itself, controls and all.
const Wiring handbook = wiring("ui/home/HandBook").of({
    madeTouchable("", "the handbook's root holds nothing to close it by, so a tap anywhere closes it"),
    closes(""),
});

}  // namespace
}  // namespace keel::app
