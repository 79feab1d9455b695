// Trade routes, fisheries and the ports' exchanges.

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "app/connect.h"
#include "app/filling/message_box.h"
#include "app/filling/notices.h"
#include "app/filling/rewards.h"
#include "app/placing.h"
#include "app/preview.h"
#include "app/wiring/shared.h"
#include "data/captain/heroes.h"
#include "data/captain/talents.h"
#include "data/config/game_data.h"
#include "data/saturated.h"
#include "data/text/named_dialogs.h"
#include "data/text/placeholders.h"
#include "data/world/buildings.h"
#include "data/world/guild.h"
#include "data/world/instances.h"
#include "data/world/port_exchange.h"
#include "data/world/ports.h"
#include "data/world/territory_rules.h"
#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

/// The special route that the exchange's investment opens joins the routes of the trade screen, once.
void openSpecialRoute(Preview& preview) {
  Sample::Trade& trade = preview.sample().trade;
  if (std::ranges::find(trade.routes, trade.specialRoute) == trade.routes.end()) trade.routes.push_back(trade.specialRoute);
}

bool fisheryToUpgrade(Preview& preview);

/// The income that the routes have earned; the collect-all button rests while there is none. The route tab's dot calls
/// while there is income to take in, and the fishery tab's while a plant's next level can be raised now.
void showIncome(Preview& preview, scene::Node& root) {
  const Sample::Trade& trade = preview.sample().trade;
  root.at<scene::TextNode>("panel/Image_content_bg/totalIncome").setText(std::to_string(trade.income));
  root.at<scene::ButtonNode>("panel/BtnAcquireAll").enabled = trade.income > 0;
  root.at("panel/BtnBusinessRoute/tishi1").visible = trade.income > 0;
  root.at("panel/BtnFishProcess/tishi2").visible = fisheryToUpgrade(preview);
}

/// A route's bar shows the silver that it has earned: its share of what the routes hold.
void showRouteIncome(Preview& preview, scene::Node& row) {
  const Sample::Trade& trade = preview.sample().trade;
  if (!trade.routes.empty()) {
    row.at<scene::TextNode>("Image_3/Desc").setText(std::to_string(trade.income / static_cast<std::int64_t>(trade.routes.size())));
  }
}

/// The list that scrolls over the trade screen's list area with the route rows.
constexpr std::string_view kRouteList = "panel/layout/routes";

std::vector<scene::Node*> routeRows(scene::Node& screen) {
  scene::Node* list = screen.find(kRouteList);
  return list ? rowsOf(*list) : std::vector<scene::Node*>{};
}

/// Takes in what the routes have earned.
std::vector<data::Reward> collectIncome(Preview& preview) {
  Sample& sample = preview.sample();
  // The reward popup's wire pays the silver into the purse.
  const std::int64_t income = std::exchange(sample.trade.income, 0);
  if (scene::Node* screen = preview.findOpen("ui/business/BusinessRouteUI")) {
    showIncome(preview, *screen);
    for (scene::Node* row : routeRows(*screen)) showRouteIncome(preview, *row);
  }
  if (income == 0) return {};
  return {{data::RewardType::Silver, 1, income}};
}

/// A row's place in its list, from 1.
int placeOfRow(const scene::Node& row) {
  if (const scene::Node* block = row.parent()) {
    const auto& rows = block->children();
    for (std::size_t place = 0; place < rows.size(); ++place) {
      if (rows[place].get() == &row) return static_cast<int>(place) + 1;
    }
  }
  return 1;
}

/// The routes on which a fleet is out show that they are being run: the fleet's mark in the running state's place and
/// the time on the route, which the server counts.
void showRunningRoutes(Preview& preview, scene::Node& root) {
  const auto& running = preview.sample().trade.routesRunning;
  for (scene::Node* row : routeRows(root)) {
    scene::Node* state = row->find("isRunning");
    if (state == nullptr) continue;
    // A route not run has no mark to show in that place, nor one whose port's not-opened mark stands there.
    state->visible = running.contains(placeOfRow(*row)) && !row->at("startCity_Open").visible &&
                     !row->at("endCity_Open").visible;
    row->at("text_onLineTime").visible = running.contains(placeOfRow(*row));
    if (!state->visible) continue;
    state->as<scene::ImageNode>()->texture = {"business_icon_paiqian.png"};
  }
}

void showFishery(Preview& preview, scene::Node& row, std::size_t place);
void showRoute(Preview& preview, scene::Node& row);

/// A row for each route that the server lists, in a list that scrolls over the list area once they are more than it
/// holds, and the count of them in the summary.
void listRoutes(Preview& preview, scene::Node& root) {
  scene::Node& list = scrollingList(preview, root.at("panel/layout"), "routes");
  const int count = static_cast<int>(preview.sample().trade.routes.size());
  placeRows(preview, list, rows("", "ui/business/BusinessRouteItem", count).cell(1240, 108));
  // A row is filled before it takes its place, so it shows its route once it stands in the list.
  for (scene::Node* row : routeRows(root)) showRoute(preview, *row);
  root.at<scene::TextNode>("panel/Image_content_bg/rountNum").setText("항로 수: " + std::to_string(count));
  showRunningRoutes(preview, root);
}

// The plants that the server lists stand in the sample, whose count no action changes.
const Wire listsFisheries =
    rows("panel/layout", "ui/business/BusinessFishItem", static_cast<int>(Sample::Trade{}.fisheries.size())).columns(2).cell(620, 140);

// Both trade screens are titled with the word on the main menu's trade button, doubled extension and all.
constexpr std::string_view kTradeTitle = "artText_paoshang.png.png";

// The routes' counts, their income and its bonus are the server's; the sample stands for them.
const Wiring trade = wiring("ui/business/BusinessRouteUI").of({
    paints("node_top/bg_top/Image_name_bg/Image_name", kTradeTitle),
    unanswered("panel/layout", "the list area takes the taps between its rows"),
    says("panel/Image_content_bg/totalIncome_0", "총 수익:"),
    paintsResource("panel/Image_content_bg/Image_yin", &data::ImagePaths::Common::coin, {27, 29}),
    runs(showIncome),
    // The income's bonus is what the guild title that the player holds and the player's silver-income talents add to
    // trade's silver.
    runs([](Preview& preview, scene::Node& root) {
      const data::NobleTitle* title =
          preview.tables().load(data::Config_FactionCityJob).find(preview.sample().guild.title);
      const double talents = data::talentIncomePercent(preview.tables().load(data::Config_Talent),
                                                       preview.sample().player.talentLevels, data::kSilverIncomeTalent);
      root.at<scene::TextNode>("panel/Image_content_bg/buffAdd")
          .setText(fmt::format("수익 보너스: {}%", data::withSign(data::tradeIncomeBonus(title) + talents)));
    }),
    tabs({
        tab("panel/BtnBusinessRoute"),
        tab("panel/BtnFishProcess", listsFisheries),
    }),
    pays("panel/BtnAcquireAll", collectIncome),
    // The help mark explains the trade under the feature's name, as the main menu's trade button opens it.
    madeTouchable("panel/Image_intro", "the help mark opens the trade's rules"),
    onTap("panel/Image_intro", runs([](Preview& preview, scene::Node&) {
            const auto& features = preview.tables().load(data::Config_GameData).newBie.openLvs;
            const auto feature = features.find("buttonBusiness");
            showExplanation(preview, feature == features.end() ? std::string() : feature->second.name,
                            data::tradeRouteRules());
          })),
    // The fishery tab lists its rows afresh whenever it is chosen, each showing the plant of its place.
    runs([](Preview& preview, scene::Node& root) {
      scene::Node& tab = root.at("panel/BtnFishProcess");
      tab.onTap = [then = tab.onTap, &preview, &root] {
        if (scene::Node* routes = root.find(kRouteList)) routes->detach().reset();
        if (then) then();
        std::size_t place = 0;
        for (scene::Node* row : rowsOf(root.at("panel/layout"))) {
          if (row->find("lbl_layout") != nullptr) showFishery(preview, *row, place++);
        }
      };
    }),
    // The route tab, current at the start, lists its rows afresh whenever it is chosen, and they show again which
    // routes are run.
    runs([](Preview& preview, scene::Node& root) {
      listRoutes(preview, root);
      scene::Node& tab = root.at("panel/BtnBusinessRoute");
      tab.onTap = [then = tab.onTap, &preview, &root] {
        if (then) then();
        listRoutes(preview, root);
      };
    }),
});

/// A text of the preview's own after a caption picture, in the style of a text of the row.
scene::TextNode& valueAfter(scene::Node& caption, const scene::TextNode& style, double gap) {
  if (scene::Node* was = caption.find("value")) return *was->as<scene::TextNode>();
  const scene::Size box = caption.size.value_or(scene::Size{});
  const scene::NodeRecord place{
      .name = "value", .colour = style.colour, .position = {box.width + gap, box.height / 2}, .anchor = {0, 0.5}};
  return *caption.add(std::make_unique<scene::TextNode>(place, scene::TextRecord{.fontSize = style.fontSize, .shadow = style.shadow}))
              .as<scene::TextNode>();
}

/// Whether a captain sent on a route stands below the route's recommended captain level, where he is now held.
bool sentBelowLevel(Preview& preview, const std::vector<int>& sent, int recommended) {
  return std::ranges::any_of(sent, [&](int id) {
    const Sample::Captain* held = heldRecord(preview.sample(), id);
    return held && held->level < recommended;
  });
}

/// The height in the row at which a port's not-opened mark stands: above the middle line, where the running state's
/// picture goes.
constexpr double kClosedMarkHeight = 88;

/// A port's bonus badge shows what its exchange adds to trade through the port while the exchange is active: the
/// chance, at the exchange's level, that a trade brings the exchange's item, over that item's picture.
bool showExchangeBonus(Preview& preview, scene::Node& badge, int port) {
  const Sample& sample = preview.sample();
  const auto level = data::exchangeLevel(exchangeLevelOf(sample, port));
  badge.visible = sample.trade.exchangesActive.contains(port) && level.has_value();
  if (!badge.visible) return false;
  const RewardLook item = lookOfReward(preview.tables(), {data::RewardType::Item, level->itemId, 1});
  showPicture(badge.at<scene::ImageNode>("Image_Icon"), item.picture, {80, 80});
  badge.at<scene::TextNode>("Text_Value").setText(fmt::format("+{}%", level->dropPercent));
  return true;
}

/// A row shows the route of its place in the list (the first, opened by itself): each port's name, and its level
/// (`cityWordLv`) after its level caption, in its item slot its first specialty (`data::portSpecialties`) and in its
/// badge its exchange's bonus. A route with an event pending shows the event's mark, which covers the middle line; any
/// other shows the recommended captain level there, after its caption. The text at the caption's place has nothing
/// else to say on that line and stays hidden. A port that the player has not opened puts the mark that says so above
/// the middle line, where no event's mark covers the middle; with both closed, one mark shows. While a fleet sails the route with a
/// captain below the recommended level, the warning says that the route earns less. The up arrow beside the bar shows
/// while an exchange of the route's ports adds its bonus, and the high-income tag while both do.
void showRoute(Preview& preview, scene::Node& row) {
  const Sample::Trade& trade = preview.sample().trade;
  const int place = placeOfRow(row);
  if (place < 1 || static_cast<std::size_t>(place) > trade.routes.size()) return;
  const Sample::Trade::Route route = trade.routes[static_cast<std::size_t>(place - 1)];
  const auto& ports = preview.tables().load(data::Config_City);
  const data::City* start = ports.find(route.start);
  const data::City* end = ports.find(route.end);
  for (const auto& [port, name, caption, slot] :
       {std::tuple{start, "startCity", "Image_254", "startCity_Icon"}, {end, "endCity", "Image_255", "endCity_Icon"}}) {
    const std::vector<data::Reward> specialties = port ? data::portSpecialties(*port) : std::vector<data::Reward>{};
    row.at(slot).visible = !specialties.empty();
    if (!specialties.empty()) fillSlot(preview, row.at(slot), specialties.front());
    if (!port) continue;
    auto& text = row.at<scene::TextNode>(name);
    text.setText(port->name);
    valueAfter(row.at(caption), text, 4).setText(std::to_string(port->cityWordLv));
  }
  const bool startBonus = showExchangeBonus(preview, row.at("startBuff1"), route.start);
  const bool endBonus = showExchangeBonus(preview, row.at("endBuff1"), route.end);
  row.at("Image_upArrow").visible = startBonus || endBonus;
  row.at("Text_tips").visible = startBonus && endBonus;
  const std::set<int>& opened = preview.sample().ports;
  const bool event = trade.routesWithEvent.contains(place);
  // The event's mark, which takes touches, lies over the whole middle column, and the not-opened mark gives way to it.
  row.at("startCity_Open").visible = !event && !opened.contains(route.start);
  row.at("endCity_Open").visible = !event && opened.contains(route.start) && !opened.contains(route.end);
  row.at("btn_event").visible = event;
  row.at("text_special").visible = false;
  scene::Node& suggest = row.at("text_suggest");
  suggest.visible = !event && start && end;
  // The not-opened mark stands above the middle line, in the running state's place, clear of the caption and its
  // level; a fleet sent all the same on the route gives its picture there up to the mark.
  for (const char* mark : {"startCity_Open", "endCity_Open"}) row.at(mark).position.y = kClosedMarkHeight;
  if (suggest.visible) {
    valueAfter(suggest, row.at<scene::TextNode>("text_special"), 6)
        .setText("Lv" + std::to_string(data::routeCaptainLevel(*start, *end)));
  }
  const auto running = trade.routesRunning.find(place);
  row.at("text_lowLevelTip").visible = start && end && running != trade.routesRunning.end() &&
                                       sentBelowLevel(preview, running->second, data::routeCaptainLevel(*start, *end));
}

const Wiring route = wiring("ui/business/BusinessRouteItem").of({
    runs(showRoute),
    runs(showRouteIncome),
    paints("startCityImg", kBuildingPicture, {80, 58}),
    paints("endCityImg", kBuildingPicture, {80, 58}),
    // Each port's mark shows while its exchange can be raised, and its picture opens its exchange.
    runs([](Preview& preview, scene::Node& row) {
      const Sample::Trade& trade = preview.sample().trade;
      const int place = placeOfRow(row);
      if (place < 1 || static_cast<std::size_t>(place) > trade.routes.size()) return;
      const Sample::Trade::Route route = trade.routes[static_cast<std::size_t>(place - 1)];
      for (const auto& [mark, picture, port] :
           {std::tuple{"Image_ke", "startCityImg", route.start}, std::tuple{"Image_ke_0", "endCityImg", route.end}}) {
        row.at(mark).visible = exchangeCanBeRaised(preview.sample(), port);
        whenTapped(row.at(picture), [&preview, port] {
          if (!featureReached(preview, "businessTrade")) return;
          preview.sample().trade.exchangePort = port;
          preview.open("BUSINESSTRADEUI");
        });
      }
    }),
    madeTouchable("startCityImg", "a port's picture opens its exchange"),
    madeTouchable("endCityImg", "a port's picture opens its exchange"),
    onTap("btn_event", runs([](Preview& preview, scene::Node& row) {
            preview.sample().trade.encounterRoute = placeOfRow(row);
            preview.open("BUSINESSEVENT");
          })),
    madeTouchable("btn_event", "the event mark takes touches while it shows"),
    // While a fleet sails the route, the dispatch says so and sends no second one.
    onTap("Button_1", runs([](Preview& preview, scene::Node& row) {
            if (preview.sample().trade.routesRunning.contains(placeOfRow(row))) return void(showToast(preview, kRouteAlreadyRun));
            preview.sample().trade.routeDispatched = placeOfRow(row);
            // The fleet goes out on no battle's stage, so the last stage chosen admits or bars none of its captains.
            preview.sample().sortieFor = Sample::SortieFor::Other;
            preview.open("BUSINESSDISPATCH");
          })),
});

/// A fishery processing plant's food in an hour: what the fishery cabin's level yields in a production period, over
/// the hour's periods. None where the tables lack the level or the period.
std::optional<std::int64_t> fisheryOutputPerHour(data::Tables& tables, int level) {
  const data::Building* cabin = tables.load(data::Config_Build).find(data::kManorFarm);
  const std::optional<int> perPeriod = data::manorOutput(tables, data::kManorFarm, level);
  if (!cabin || cabin->produceTime <= 0 || !perPeriod) return std::nullopt;
  return static_cast<std::int64_t>(*perPeriod) * 3600 / cabin->produceTime;
}

constexpr std::string_view kCanUpgradeMark = "artText_paoshang_keshengji.png";

/// Whether a plant's next level can be raised now, by the main ship's level and the silver held; not at its last level.
bool mayUpgradeFishery(Preview& preview, const Sample::Trade::Fishery& plant) {
  const Sample& sample = preview.sample();
  const auto mainShip = sample.buildingLevels.find(data::kCaptainsCabin);
  const int mainLv = mainShip == sample.buildingLevels.end() ? 1 : mainShip->second;
  const auto upgrade = data::nextBuildingUpgrade(preview.tables(), data::kManorFarm, plant.level);
  return upgrade && upgrade->isAllowed(mainLv, sample.player.level, sample.player.silver);
}

// A row shows the plant of its place among those that the server lists: the port's name before the cabin's,
// "어업 가공장", its level after the level caption's "Lv", and its food an hour. A place past the plants listed shows
// none.
void showFishery(Preview& preview, scene::Node& row, std::size_t place) {
  const std::vector<Sample::Trade::Fishery>& plants = preview.sample().trade.fisheries;
  row.visible = place < plants.size();
  if (!row.visible) return;
  const Sample::Trade::Fishery& plant = plants[place];
  scene::Node& panel = row.at("lbl_layout");
  const data::City* port = preview.tables().load(data::Config_City).find(plant.port);
  const data::Building* cabin = preview.tables().load(data::Config_Build).find(data::kManorFarm);
  if (port && cabin) panel.at<scene::TextNode>("city_name").setText(port->name + " " + cabin->name);
  scene::Node& caption = panel.at("Image_LV");
  if (caption.find("level") == nullptr) {
    const scene::Size box = caption.size.value_or(scene::Size{});
    const auto& style = panel.at<scene::TextNode>("fishLv");
    const scene::NodeRecord place{
        .name = "level", .colour = style.colour, .position = {box.width + 4, box.height / 2}, .anchor = {0, 0.5}};
    caption.add(std::make_unique<scene::TextNode>(place, scene::TextRecord{.fontSize = style.fontSize, .shadow = style.shadow}));
  }
  caption.at<scene::TextNode>("level").setText(std::to_string(plant.level));
  const auto output = fisheryOutputPerHour(preview.tables(), plant.level);
  auto& income = panel.at<scene::TextNode>("income");
  const std::size_t unit = income.text.find('/');
  if (output) income.setText(std::to_string(*output) + (unit == std::string::npos ? "/시간" : income.text.substr(unit)));
  // The mark is the route rows' can-upgrade mark.
  auto& mark = panel.at<scene::ImageNode>("Image_ke");
  mark.visible = mayUpgradeFishery(preview, plant);
  if (mark.visible) showPicture(mark, kCanUpgradeMark, {90, 37});
}

bool fisheryToUpgrade(Preview& preview) {
  return std::ranges::any_of(preview.sample().trade.fisheries,
                             [&preview](const Sample::Trade::Fishery& plant) { return mayUpgradeFishery(preview, plant); });
}

// A row opened by itself shows the first plant.
const Wiring fishery = wiring("ui/business/BusinessFishItem").of({
    runs([](Preview& preview, scene::Node& row) { showFishery(preview, row, 0); }),
    paints("lbl_layout/Citybg", kBuildingPicture, {236, 166}),
    paintsResource("lbl_layout/img_coin", &data::ImagePaths::Common::food, {27, 29}),
    unanswered("lbl_layout", "the row's panel keeps the taps on its left part: a plant is given no tap of its own"),
});

/// The stage that an encounter is fought on. Which of the trade battles the server picks is its own; the sample's
/// encounter is the first that the constants list.
const data::InstanceStage* encounterStage(Preview& preview) {
  const auto& stages = preview.tables().load(data::Config_GameData).businessInsId;
  return stages.empty() ? nullptr : preview.tables().load(data::Config_InstanceData).find(stages.front());
}

/// The encounter's rewards in its slots, as its stage shows them before the battle, and the power that the stage
/// recommends after its caption. The template's two slots are followed by a third at their spacing, as the stages
/// that encounters are fought on pay three; `check` names a stage that pays more. A slot without a reward stays
/// hidden, and a stage that shows no power shows none.
void showEncounter(Preview& preview, scene::Node& root) {
  const data::InstanceStage* stage = encounterStage(preview);
  const std::vector<data::Reward> rewards = stage ? stage->shownRewards() : std::vector<data::Reward>{};
  scene::Node& panel = root.at("panel");
  const scene::Node& first = panel.at("icon1");
  const scene::Node& second = panel.at("icon2");
  for (std::size_t slot = 0; slot < data::kEncounterRewardSlots; ++slot) {
    const std::string name = "icon" + std::to_string(slot + 1);
    scene::Node* icon = panel.find(name);
    if (!icon) {
      std::unique_ptr<scene::Node> made = preview.build(kItemSlot);
      made->name = name;
      made->position = {second.position.x + (second.position.x - first.position.x) * static_cast<double>(slot - 1),
                        second.position.y};
      icon = &panel.add(std::move(made));
    }
    icon->visible = slot < rewards.size();
    if (icon->visible) fillSlot(preview, *icon, rewards[slot]);
  }
  if (!stage || stage->fight == data::kNone) return;
  scene::Node& caption = root.at("panel/Image_zhanli_rec");
  const scene::Size box = caption.size.value_or(scene::Size{});
  const scene::NodeRecord place{.name = "value", .position = {box.width + 8, box.height / 2}, .anchor = {0, 0.5}};
  caption.add(std::make_unique<scene::TextNode>(place, scene::TextRecord{.text = std::to_string(stage->fight)}));
}

/// Retreating gives the encounter up: its route's event is over, and the route's row shows the recommended level again
/// in place of the mark. Closing the popup without a choice leaves the event pending, its mark on the row. Opened by
/// itself, the encounter stands for the first route with an event.
void retreat(Preview& preview, scene::Node& root) {
  Sample::Trade& trade = preview.sample().trade;
  if (trade.routesWithEvent.contains(trade.encounterRoute)) {
    trade.routesWithEvent.erase(trade.encounterRoute);
  } else if (!trade.routesWithEvent.empty()) {
    trade.routesWithEvent.erase(trade.routesWithEvent.begin());
  }
  trade.encounterRoute = 0;
  preview.close(root);
}

const Wiring encounter = wiring("ui/business/BusinessEvent").of({
    runs(showEncounter),
    // The squad and the battle that follow stand for the encounter's stage. A stage that the table lacks starts
    // nothing, and says that no battle can be entered.
    onTap("panel/Button_attack", runs([](Preview& preview, scene::Node& root) {
            const data::InstanceStage* stage = encounterStage(preview);
            goesOnWithStage(preview, root, stage ? stage->id : data::kNone,
                            preview.tables().load(data::Config_GameData).batType.business, "READYTOBATTLE", true);
          })),
    onTap("panel/Button_run", runs(retreat)),
    closes("panel/Button_ok"),
});

/// The port whose exchange shows, and its row of the port table.
const data::City* exchangePort(Preview& preview) {
  return preview.tables().load(data::Config_City).find(preview.sample().trade.exchangePort);
}

/// A card's level: its number right after the card's level mark, the art of "Lv", which the template leaves without
/// one.
void showCardLevel(scene::Node& mark, int level) {
  if (mark.find("level") == nullptr) {
    const scene::Size box = mark.size.value_or(scene::Size{});
    const scene::NodeRecord place{.name = "level", .position = {box.width + 4, box.height / 2}, .anchor = {0, 0.5}};
    mark.add(std::make_unique<scene::TextNode>(place, scene::TextRecord{.fontSize = 24, .shadow = scene::Shadow{}}));
  }
  mark.at<scene::TextNode>("level").setText(std::to_string(level));
}

/// One card of the active exchange: its level, its base income, its drop rate and the item dropped.
void showExchangeCard(Preview& preview, scene::Node& group, const data::ExchangeLevel& level, const std::string& side,
                      const std::string& income, const std::string& drop, const std::string& slot) {
  showCardLevel(group.at("Image_" + side + "_bg/Image_" + side + "_lv"), level.level);
  group.at<scene::TextNode>(income).setText(std::to_string(level.incomePerHour));
  group.at<scene::TextNode>(drop).setText(std::to_string(level.dropPercent) + "%");
  fillSlot(preview, group.at(slot), data::Reward{data::RewardType::Item, level.itemId, 1});
}

// The locked exchange names its port's captain, whom a visit wins the certificate from, and counts the visits: none
// yet. Its centre slot shows the item that trade through the opened exchange brings. The visit asks no gold, so the
// gold mark stays hidden.
//
// The active exchange sets its level's card beside the next's; at the top level the next card shows the top level
// again. An investment raises the level at once, so no time remains to wait for and nothing is there to speed up:
// the time reads nothing left and the speed-up badge stays hidden. At the top level the investment's cost and time go
// with its button.
void showExchange(Preview& preview, scene::Node& root) {
  const Sample& sample = preview.sample();
  const int port = sample.trade.exchangePort;
  const bool active = sample.trade.exchangesActive.contains(port);
  scene::Node& locked = root.at("panel/Image_open");
  scene::Node& group = root.at("panel/Image_upgrade");
  locked.visible = !active;
  group.visible = active;
  const data::City* city = exchangePort(preview);
  const data::Hero* captain = city ? preview.tables().load(data::Config_Hero).find(city->heroId) : nullptr;
  if (captain) locked.at<scene::TextNode>("Image_heroName_bg/Text_heroName").setText(captain->name);
  locked.at<scene::TextNode>("Text_progress")
      .setText(fmt::format("{}/{}", active ? data::kVisitsForCertificate : 0, data::kVisitsForCertificate));
  const auto level = data::exchangeLevel(exchangeLevelOf(sample, port));
  if (!level) return;
  fillSlot(preview, locked.at("Node_icon"), data::Reward{data::RewardType::Item, level->itemId, 1});
  const auto next = data::exchangeLevel(data::saturatedSum(level->level, 1)).value_or(*level);
  showExchangeCard(preview, group, *level, "left", "Text_cur", "Text_cur_item", "icon1");
  showExchangeCard(preview, group, next, "right", "Text_next", "Text_next_item", "icon2");
  const bool top = !level->investCost;
  group.at("Button_Upgrade").visible = !top;
  group.at("Image_max").visible = top;
  for (const char* line : {"Text_coin_title", "Image_coin", "Text_coin", "Text_time_des", "Text_time"}) {
    group.at(line).visible = !top;
  }
  if (!top) group.at<scene::TextNode>("Text_coin").setText(std::to_string(*level->investCost));
  group.at<scene::TextNode>("Text_time").setText("00:00:00");
  group.at("Image_Operate").visible = false;
}

// The visit to the port's captain wins the certificate and opens the exchange, which the game announces by its port;
// the active exchange opens the trade route, whose notice follows.
void visitsExchangeCaptain(Preview& preview, scene::Node&) {
  const int port = preview.sample().trade.exchangePort;
  if (!preview.sample().trade.exchangesActive.insert(port).second) return;
  openSpecialRoute(preview);
  const data::City* city = exchangePort(preview);
  showMessage(preview, {data::dialogs::kExchangeOpened, {city ? city->name : std::to_string(port)}, [&preview](int answer) {
                          if (answer == 1) preview.open("BUSINESSOPENLINETIP");
                        }});
}

// An investment pays the level's silver and raises the exchange a level at once; the game confirms it with the gold
// that it brings back. Short of silver, the bank opens, as for every silver cost. At the top level there is none.
void investsInExchange(Preview& preview, scene::Node&) {
  Sample& sample = preview.sample();
  const int port = sample.trade.exchangePort;
  const auto level = data::exchangeLevel(exchangeLevelOf(sample, port));
  if (!level || !level->investCost || !level->investGold || !sample.trade.exchangesActive.contains(port)) return;
  if (sample.player.silver < *level->investCost) {
    openBank(preview);
    return;
  }
  data::takeFrom(sample.player.silver, *level->investCost);
  sample.portReports[port].exchangeLevel = data::saturatedSum(level->level, 1);
  receive(preview, data::Reward{data::RewardType::Gold, 1, *level->investGold});
  showMessage(preview, {data::dialogs::kInvested, {std::to_string(*level->investGold)}});
}

/// The rules of the exchange, worked out from its levels, which its details mark opens.
std::string exchangeRules() {
  const auto first = data::exchangeLevel(data::kFirstExchangeLevel);
  const auto second = data::exchangeLevel(data::kFirstExchangeLevel + 1);
  const auto top = data::exchangeLevel(data::kTopExchangeLevel);
  if (!first || !second || !top) return {};
  return fmt::format(
      "항구의 선장을 방문하여 무역의 증표를 획득하면 거래소가 활성화됩니다.\n"
      "은화를 투자할 때마다 거래소 레벨이 1 오르며, 최대 레벨은 Lv{}입니다.\n"
      "레벨마다 기초 수익이 {} 은화, 아이템 드랍률이 {}% 오릅니다.\n"
      "투자 소모는 Lv1에서 {} 은화이며 레벨마다 {} 은화씩 늘어납니다.",
      top->level, second->incomePerHour - first->incomePerHour, second->dropPercent - first->dropPercent,
      *first->investCost, *second->investCost - *first->investCost);
}

const Wiring exchange = wiring("ui/business/BusinessTradeUI").of({
    paints("node_top/bg_top/Image_name_bg/Image_name", kTradeTitle),
    paints("Image_role", kFigurePicture, {400, 560}),
    runs(showExchange),
    onTap("panel/Image_open/Button_Go", runs(visitsExchangeCaptain)),
    onTap("panel/Image_upgrade/Button_Upgrade", runs(investsInExchange)),
    onTap("panel/Image_upgrade/Image_intro", runs([](Preview& preview, scene::Node&) {
            const auto& features = preview.tables().load(data::Config_GameData).newBie.openLvs;
            const auto feature = features.find("businessTrade");
            showExplanation(preview, feature == features.end() ? std::string() : feature->second.name, exchangeRules());
          })),
    madeTouchable("panel/Image_upgrade/Image_intro", "the details mark opens the exchange's rules"),
    goesTo("panel/Button_paoshang", "BUSINESSROUTEUI"),
});

/// The notice names the special route and its two ports, each followed at once by the words after it, whatever the
/// width of the name.
void showOpenedRoute(Preview& preview, scene::Node& root) {
  const Sample::Trade::Route route = preview.sample().trade.specialRoute;
  const auto& ports = preview.tables().load(data::Config_City);
  const data::City* start = ports.find(route.start);
  const data::City* end = ports.find(route.end);
  if (!start || !end) return;
  root.at<scene::TextNode>("panel/Text_1").setText(data::routeName(*start, *end));
  for (const auto& [name, words, port] : {std::tuple{"panel/Text_2", "panel/Text_3", start}, {"panel/Text_4", "panel/Text_5", end}}) {
    auto& text = root.at<scene::TextNode>(name);
    text.setText(port->name);
    root.at(words).position.x = text.position.x + text.extent(preview.canvas()).width + 6;
  }
}

const Wiring routeOpened = wiring("ui/business/BusinessOpenLineTip").of({
    runs(showOpenedRoute),
    paints("panel/Image_114", kFigurePicture, {386, 491}),
    closes("panel/Button_ok"),
});

}  // namespace
}  // namespace keel::app
