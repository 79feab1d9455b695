// The world map, its ports and resource points, and the map fields that it leads to.

#include <algorithm>
#include <limits>

#include "app/connect.h"
#include "app/filling/message_box.h"
#include "app/filling/notices.h"
#include "app/filling/rewards.h"
#include "app/placing.h"
#include "app/preview.h"
#include "app/wiring/features.h"
#include "app/wiring/shared.h"
#include "data/captain/hero_growth.h"
#include "data/captain/heroes.h"
#include "data/config/game_data.h"
#include "data/economy/activities.h"
#include "data/economy/vip.h"
#include "data/saturated.h"
#include "data/text/named_dialogs.h"
#include "data/text/placeholders.h"
#include "data/world/instances.h"
#include "data/world/map_items.h"
#include "data/world/port_visits.h"
#include "data/world/ports.h"
#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

using scene::Vec2;

// The world-map scene is the game's own. In its place stands a patch of sea with a few ports on it.

constexpr std::string_view kTapMenu = "ui/worldMapUI/CityMenu3";

/// The tap menu of a port stands with its origin on the port, over the map, which fills the screen: it is laid from the
/// screen's centre, where an open screen stands, to the port.
void openTapMenuAt(Preview& preview, Vec2 spot) {
  preview.openFilled(kTapMenu, [spot](Preview&, scene::Node& menu) {
    menu.position = spot - Vec2{scene::kDesignSize.width / 2, scene::kDesignSize.height / 2};
  });
}

/// A port's name plate: the port's name, and the flag of its holder.
void showNamePlate(Preview& preview, scene::Node& plate, int id) {
  if (const data::City* row = preview.tables().load(data::Config_City).find(id)) {
    plate.at<scene::TextNode>("Text_Name").setText(row->name);
  }
  // The port at war, held by another guild, is an enemy's; a player in no guild has none.
  const Sample& sample = preview.sample();
  const std::string holder = holderOf(sample, id);
  const bool ours = holder == sample.guild.name;
  // The flag is the holder's: none over a port that nobody holds; the player's guild's own, as its screens draw
  // it, where its flag is known; the flag of another guild, which the server sends, is the template's.
  auto& flag = plate.at<scene::ImageNode>("icon");
  flag.visible = !holder.empty();
  if (flag.visible && ours && sample.guild.joined && sample.guild.flag) showFlag(flag, *sample.guild.flag, scene::Size{76, 95});
  plate.at("Text_1").visible = sample.guild.joined && id == sample.guild.portAtWar && !holder.empty() && !ours;
}

/// A port's name plate, named by its row of Config_City; without the row it keeps the template's words. The plate
/// takes no touch: the port itself, which the patch of sea holds under the plate, opens the tap menu of this port.
Wire port(int id, Vec2 spot) {
  const std::string plate = "port" + std::to_string(id);
  return group({
      runs([id, spot](Preview& preview, scene::Node& root) {
        scene::Node& harbour = root.add(std::make_unique<scene::ContainerNode>(scene::NodeRecord{
            .name = "harbour" + std::to_string(id), .touch = true, .position = spot, .anchor = {0.5, 0.5}, .size = scene::Size{150, 60}}));
        whenTapped(harbour, [&preview, id, spot] {
          preview.sample().portInView = id;
          openTapMenuAt(preview, spot);
        });
      }),
      holds("", "ui/worldMapUI/CityNameNode").named(plate).at(spot.x, spot.y),
      runs([id, plate](Preview& preview, scene::Node& root) { showNamePlate(preview, root.at(plate), id); }),
  });
}

/// A patch of the map under a template that takes no touches, which answers the taps on the template: `holder` is the
/// node of the map that it stands in, and `tapped` what a tap does.
Wire tappedBeneath(std::string holder, std::string name, Vec2 spot, scene::Size size,
                   std::function<void(Preview&, scene::Node& root)> tapped) {
  return runs([holder, name, spot, size, tapped](Preview& preview, scene::Node& root) {
    scene::Node& area = root.at(holder).add(std::make_unique<scene::ContainerNode>(
        scene::NodeRecord{.name = name, .touch = true, .position = spot, .anchor = {0.5, 0.5}, .size = size}));
    whenTapped(area, [&preview, &root, tapped] { tapped(preview, root); });
  });
}

/// A marker on the map takes no touch: the spot of the map beneath its picture opens what it marks.
Wire marker(const std::string& name, std::string_view picture, Vec2 spot, std::string_view screen) {
  return group({
      tappedBeneath("", "spot" + name, spot, {46, 46},
                    [screen = std::string(screen)](Preview& preview, scene::Node&) {
                      if (mayOpen(preview, screen)) preview.open(screen);
                    }),
      holds("", "ui/worldMapUI/ArenaInfo").named(name).at(spot.x, spot.y),
      says(name + "/name", name),
      paints(name + "/Image_39", picture),
  });
}

/// The map's first marker, which a marker shown alone stands for: the cross-server battle's.
constexpr std::string_view kFirstMarkerPicture = "kuafu_haizhan.png";

/// The ports that the patch of sea shows, by their rows of Config_City, and where their plates stand.
constexpr std::pair<int, Vec2> kShownPorts[] = {
    {1, {400, 380}},
    {2, {480, 520}},
    {4, {500, 210}},
    {5, {790, 250}},
    {6, {800, 480}},
    {7, {690, 612}},
};

/// Whether the map shows the badge of a coming battle: the player's guild has declared war over a port that it shows.
bool battleComingOnTheMap(const Sample& sample) {
  return warDeclared(sample) && std::ranges::find(kShownPorts, sample.guild.portAtWar, &std::pair<int, Vec2>::first) != std::end(kShownPorts);
}

/// A battle's badge stands this far above the port's plate.
constexpr double kBadgeAbovePlate = 42;
/// Where the search entry stands on the map.
constexpr Vec2 kSearchEntry{1050, 340};

/// A port that the sample player has not opened yet lies under its cloud cover, drawn over all that stands there.
void coverUnopenedPorts(Preview& preview, scene::Node& map) {
  for (const auto& [id, spot] : kShownPorts) {
    if (preview.sample().ports.contains(id)) continue;
    const std::string cover = "ui/worldMap/NodeCloud" + std::to_string(id);
    if (!preview.catalogue().find(cover)) continue;
    placeLayout(preview, map, holds("", cover).named("cloud" + std::to_string(id)).scale(0.13).at(spot.x - 10, spot.y + 10));
  }
}

const Wiring worldMap = standIn("worldMap/WorldMap").of({
    paints("", kSeaPicture, {1334, 750}, {667, 375}),
    each(kShownPorts, [](const std::pair<int, Vec2>& shown) { return port(shown.first, shown.second); }),
    // The battle that the player's guild has declared over the port at war is coming; a player in no guild knows of
    // none.
    // It stands over the plate of the port at war.
    holds("", "ui/worldMapUI/CityStateNode").named("comingBattle"),
    runs([](Preview& preview, scene::Node& map) {
      scene::Node& badge = map.at("comingBattle");
      const auto shown = std::ranges::find(kShownPorts, preview.sample().guild.portAtWar, &std::pair<int, Vec2>::first);
      badge.visible = battleComingOnTheMap(preview.sample());
      if (badge.visible) badge.position = {shown->second.x, shown->second.y + kBadgeAbovePlate};
    }),
    holds("", "ui/worldMapUI/CityStateNode2").named("runningBattle").at(500, 275),
    holds("", "ui/worldMapUI/CityMenu4").at(790, 310),
    holds("", "ui/worldMapUI/CityMenu6").at(800, 522),
    marker(std::string(kRoleBattleName), kFirstMarkerPicture, {640, 400}, "SANGUOSHAMAIN"),
    marker("어장", "common2_food.png", {170, 270}, "MAPITEMBUILDUI"),
    marker("관문", "worldMapUI_vs_2.png", {170, 480}, "FUBENMAP"),
    marker("흉신", "boss_xiongsha.png", {1060, 170}, "BOSSMAPINFO"),
    holds("", "ui/worldMapUI/NodeWorldMapMini").named("thumbnail").scale(0.2).at(1040, 430),
    opens("thumbnail", "NODEWORLDMAPMINI"),
    // The search entry's box takes no touch: the spot of the map beneath it ticks and unticks the entry.
    tappedBeneath("", "searchTick", {kSearchEntry.x + 216, kSearchEntry.y + 33}, {50, 50}, [](Preview& preview, scene::Node& map) {
      scene::Node& tick = map.at("search/Image_2");
      tick.visible = !tick.visible;
      preview.toggled(tick);
    }),
    holds("", "ui/worldMapUI/SearchNode").named("search").at(kSearchEntry.x, kSearchEntry.y),
    runs(coverUnopenedPorts),
});

/// Each port's icon is the mini map's for the class that its row gives it, at that class's size; a port with no row
/// keeps the icon that it has.
void showPortClasses(Preview& preview, scene::Node& map) {
  const auto& ports = preview.tables().load(data::Config_City);
  for (const auto& node : map.at("rootContainer").children()) {
    const std::optional<int> id = node->name.starts_with("city") ? trailingNumber(node->name) : std::nullopt;
    const data::City* port = id ? ports.find(*id) : nullptr;
    const std::optional<scene::Size> size = port ? miniMapIconSize(port->cityType) : std::nullopt;
    auto* icon = node->as<scene::ImageNode>();
    if (!size || !icon) continue;
    icon->texture = scene::Texture{portClassPicture(port->cityType, PortPictures::MiniMap)};
    icon->size = *size;
  }
}

// The territories go among the tiles, whose scale they need. Of them, those of the player's guild show; the guild's
// territory screen marks its own copy with the ports that it counts.
const Wiring miniMap = wiring("ui/worldMapUI/NodeWorldMapMini").of({
    paints("rootContainer", kSeaPicture, {1334, 750}),
    closes(""),
    madeTouchable("", "opened by itself the mini map fills the screen: a tap on it closes it"),
    each({"Node_middle", "Node_big"}, unanswered("rootContainer/#", "hidden: no layer fills it")),
    hides("rootContainer/Node_small"),
    holds("rootContainer/Node_1", "ui/worldMapUI/Node_small"),
    runs(markGuildTerritory),
    runs(showPortClasses),
});

/// The ring that frames a marker's picture is the ring of the ringed pictures of the search entries, at the same scale.
void ringsMarker(Preview&, scene::Node& marker) {
  auto& ring = marker.at<scene::SpriteNode>("circle");
  ring.texture = scene::Texture{"common_quan_1.png"};
  ring.scale = {0.3, 0.3};
}

// No node of a marker takes a touch: the map beneath it answers. Alone, a marker stands for the map's first.
const Wiring plainMarker = wiring("ui/worldMapUI/ArenaInfo").of({
    paints("Image_39", "worldMapUI_vs_2.png", {46, 46}),
    runs(ringsMarker),
    fillsAsFirstRow([](Preview&, scene::Node& marker) {
      marker.at<scene::TextNode>("name").setText(std::string(kRoleBattleName));
      marker.at<scene::ImageNode>("Image_39").texture.name = std::string(kFirstMarkerPicture);
    }),
});

/// The search finds the captain of the port in view, the one whose plate was tapped last: the entry names him and
/// shows his head in its ring. No node of it takes a touch; where it stands on the map, the map beneath its box ticks
/// and unticks it.
void showFoundCaptain(Preview& preview, scene::Node& entry) {
  const data::City* port = preview.tables().load(data::Config_City).find(preview.sample().portInView);
  const data::Hero* captain = port ? preview.tables().load(data::Config_Hero).find(port->heroId) : nullptr;
  if (!captain) return;
  entry.at<scene::TextNode>("Text_1").setText(captain->name);
  showCaptainsHead(preview, entry.at<scene::ImageNode>("Image_4"), *captain, {46, 46});
}

const Wiring searchResult = wiring("ui/worldMapUI/SearchNode").of({
    runs(showFoundCaptain),
});

// Ports.

// No node of a port's plate takes a touch; on the map the port beneath it opens its menu. Opened by itself, the plate
// stands for the first port of the patch of sea.
const Wiring namePlate = wiring("ui/worldMapUI/CityNameNode").of({
    fillsAsFirstRow([](Preview& preview, scene::Node& plate) { showNamePlate(preview, plate, kShownPorts[0].first); }),
});

// The coming battle is the one that the player's guild has declared over the port at war, so the badge bears its name;
// a player in no guild sees another guild's, which the server names. Its countdown runs on the server's clock.
// Alone, the badge is the map's: with no battle coming over a port of the map, it names none.
const Wiring portState = wiring("ui/worldMapUI/CityStateNode").of({
    runs([](Preview& preview, scene::Node& badge) {
      if (preview.sample().guild.joined) badge.at<scene::TextNode>("name").setText(preview.sample().guild.name);
    }),
    fillsAsFirstRow([](Preview& preview, scene::Node& badge) {
      if (!battleComingOnTheMap(preview.sample())) showsNoRow(badge, {"name", "time"});
    }),
});

// No node of the running battle's badge takes a touch: the battle that it stands for is fought on the server. Its two
// counts are the fleets on the battle's field, the attackers' under the red side and the defenders' under the blue.
const Wiring runningBattle = wiring("ui/worldMapUI/CityStateNode2").of({
    runs([](Preview& preview, scene::Node& badge) {
      const Sample::RunningBattle& battle = preview.sample().runningBattle;
      badge.at<scene::TextNode>("atkNum").setText(std::to_string(battle.attackingFleets));
      badge.at<scene::TextNode>("defNum").setText(std::to_string(battle.defendingFleets));
    }),
});

/// The lanes are those of the battle over the guild's port at war. Its attackers sail from the left ends and the
/// holder's garrison keeps the right ones, so each lane's left label names the attacking guild and its right label
/// the port's holder. A guild that has declared no war on the port, or a player in none, is not among its attackers:
/// the guilds that attack it are the server's, and the left labels keep the template's, as the right ones do for a
/// port that the server does not describe. With no port at war there is no battle: nobody attacks and nobody holds,
/// so the labels name no side and no ship sails the lanes.
void nameLaneSides(Preview& preview, scene::Node& map) {
  const Sample& sample = preview.sample();
  const bool battle = sample.guild.portAtWar != 0;
  const std::string holder = holderOf(sample, sample.guild.portAtWar);
  for (const std::string lane : {"1", "2", "3"}) {
    if (warDeclared(sample) || !battle) map.at<scene::TextNode>("t" + lane).setText(battle ? sample.guild.name : "");
    if (!holder.empty() || !battle) map.at<scene::TextNode>("tr" + lane).setText(holder);
    map.at("l" + lane).visible = map.at("r" + lane).visible = battle;
  }
}

// The map is wider than the screen, so the lanes are shortened until their right ends show.
const Wiring lanes = wiring("mapField/CityWarMap").of({
    moves("r1", 1047, 521), moves("r2", 1065, 389), moves("r3", 1096, 239), moves("Image_1_Copy_Copy_Copy", 1334, 608), moves("Image_1_Copy_Copy_Copy_Copy", 1334, 461), moves("Image_1_Copy_Copy_Copy_Copy_Copy", 1334, 301), each(1, 3, paints("l#", kShipPicture, {170, 130}, {150, 20})), each(1, 3, paints("r#", kShipPicture, {170, 130}, {0, 20})),
    // The labels stand on their plates' middles, so that a guild's name fits its plate.
    moves("t1", 59, 598.6409), moves("t2", 59, 441.8124), moves("t3", 59, 288.4836), moves("tr1", 1275, 608), moves("tr2", 1275, 461), moves("tr3", 1275, 301), runs(nameLaneSides),
    // No node of the scene takes touches: the battle that it shows ends it, and battles are left out here.
});

/// A command that opens at a player level of its feature's: below it, a tap says at which level it opens, and opens
/// nothing. `replacing` opens the screen in place of this one.
/// A command opens its screen once the player reaches its feature's level; before that it says at which. What the
/// screen is opened for is set first, by `choose`.
Wire opensAtLevel(std::string_view button, std::string_view screen, std::string_view feature, bool replacing = false,
                  void (*choose)(Sample&) = nullptr) {
  return onTap(button, runs([screen = std::string(screen), feature = std::string(feature), replacing,
                             choose](Preview& preview, scene::Node& root) {
                 const auto& game = preview.tables().load(data::Config_GameData);
                 const auto opening = game.newBie.openLvs.find(feature);
                 if (opening != game.newBie.openLvs.end() && preview.sample().player.level < opening->second.lv) {
                   // A name worded as a label, such as the camp's, brings its own blank before what follows it.
                   const std::string& name = opening->second.name;
                   showToast(preview, name + (name.ends_with(' ') ? "" : " ") +
                                          data::fillPositional(game.levelUp.openTip, {std::to_string(opening->second.lv)}));
                   return;
                 }
                 if (!mayOpen(preview, screen)) return;
                 if (choose) choose(preview.sample());
                 if (replacing) {
                   preview.replace(root, screen);
                 } else {
                   preview.open(screen);
                 }
               }));
}

// The great sea battle's command declares war on the port in view.
void declareOnPortInView(Sample& sample) { sample.guild.declaringOn = sample.portInView; }

// The tap menu, the panel, the hunts and the captain's popup all stand for the port whose plate was tapped.
const data::City* portInView(Preview& preview) {
  return preview.tables().load(data::Config_City).find(preview.sample().portInView);
}

/// The menu's card, which its own wiring fills, tells the port whose hunts and panel the menu opens. The great sea
/// battle's label is its feature's name.
void nameBattleCommand(Preview& preview, scene::Node& menu) {
  const auto& game = preview.tables().load(data::Config_GameData);
  if (const auto battle = game.newBie.openLvs.find("factionWar"); battle != game.newBie.openLvs.end()) {
    menu.at<scene::TextNode>("Button_Battle/Text").setText(battle->second.name);
  }
}

const Wiring tapMenu = wiring(kTapMenu).of({
    runs(nameBattleCommand),
    opensAtLevel("Button_JiaoFei", "ORDINARYANDHARDINSTSELECTPANEL", "jiaofei", true),
    opensAtLevel("Button_Battle", "DECLAREWARUI", "factionWar", true, declareOnPortInView),
    // The card has no button: it takes the touches on it, so that they do not reach the map beneath.
});

/// Whether the player's guild takes part in the royal city's contest: it stands at one of the gates, which the server
/// places it at. A player in no guild takes part in none.
bool inRoyalContest(const Sample& sample) { return sample.guild.joined && sample.court.ownGate != 0; }

// The right spot of the royal city tells the player's part in its contest: a guild at a gate enters the royal city, and
// anyone else looks ahead at the contest, its countdown and rules. The left spot is the palace's.
const Wiring royalMenu = wiring("ui/worldMapUI/CityMenu6").of({
    runs([](Preview& preview, scene::Node& menu) {
      const bool taking = inRoyalContest(preview.sample());
      menu.at("Button_1").visible = !taking;
      menu.at("Button_11").visible = taking;
    }),
    opens("Button_1", "CITYRACE"),
    opens("Button_11", "HUANGCHENGMAIN"),
    opens("Button_2", "HUANGGONGMAIN"),
});

constexpr std::string_view kPortOpen = "항구 오픈 완료";

/// The opening state of the port in view: open, or still opening, as the template says. The special port, which
/// holds the palace, shows the palace's button in place of the icon pair.
void showsPortOpening(Preview& preview, scene::Node& root) {
  const data::City* port = portInView(preview);
  const bool open = port && preview.sample().ports.contains(port->id);
  if (open) root.at<scene::TextNode>("panel/Image_1/Text_87").setText(kPortOpen);
  // Above a port still opening, the line names the port that the story battles open next, along the chain.
  const data::City* next = open ? nullptr : nextPortToOpen(preview);
  root.at<scene::TextNode>("panel/Image_1/Text_1").setText(next ? "다음 오픈: " + next->name : "");
  root.at<scene::ButtonNode>("panel/Button_Fire").enabled = !open;
  const bool palace = port && port->cityType == data::PortClass::Special;
  root.at("panel/Button_Huanggong").visible = palace;
  root.at("panel/Button_Fire").visible = !palace;
  root.at("panel/Button_Troop").visible = !palace;
}

/// Activating a port opens it: the next port to open is opened by the story battles, whose gates the command leads
/// to; a port further along the chain first names the port to open before it. An open port has nothing to activate.
void activatesPort(Preview& preview, scene::Node&) {
  const data::City* port = portInView(preview);
  if (!port || preview.sample().ports.contains(port->id)) return;
  const data::City* next = nextPortToOpen(preview);
  const auto toTheGates = [&preview] {
    if (mayOpen(preview, "FUBENMAP")) preview.open("FUBENMAP");
  };
  if (!next || next->id == port->id) return toTheGates();
  showMessage(preview, {data::dialogs::kOpenPortFirst, {next->name}, [toTheGates](int button) {
                          if (button == 1) toTheGates();
                        }});
}

/// The backdrop of each region's harbour.
constexpr std::pair<data::HarbourRegion, std::string_view> kHarbourViews[] = {
    {data::HarbourRegion::Europe, "ui/worldMapUI/Node_Europe"},
    {data::HarbourRegion::Africa, "ui/worldMapUI/Node_Africa"},
    {data::HarbourRegion::Asia, "ui/worldMapUI/Node_Asia"},
    {data::HarbourRegion::East, "ui/worldMapUI/Node_East"},
};

/// The entry shows the harbour of the port's region, as its row's `cityBelong` names it. A port of a region that has
/// no harbour view has nothing to enter: the button greys.
void entersRegionsHarbour(Preview& preview, scene::Node& root) {
  const data::City* port = portInView(preview);
  const std::optional<data::HarbourRegion> region = port ? data::harbourRegionOf(port->cityBelong) : std::nullopt;
  auto& enter = root.at<scene::ButtonNode>("panel/Button_Enter");
  enter.enabled = region.has_value();
  whenTapped(enter, [&preview, region] {
    if (!region) return;
    const auto view = std::ranges::find(kHarbourViews, *region, &std::pair<data::HarbourRegion, std::string_view>::first);
    if (mayOpen(preview, view->second)) preview.open(view->second);
  });
}

const Wiring portPanel = wiring("ui/worldMapUI/PortFrame").of({
    runs([](Preview& preview, scene::Node& root) {
      if (const data::City* port = portInView(preview)) root.at<scene::TextNode>("panel/Image_3/cityName").setText(port->name);
    }),
    // The portrait is the port's own captain's.
    runs([](Preview& preview, scene::Node& root) {
      const data::City* port = portInView(preview);
      const data::Hero* captain = port ? preview.tables().load(data::Config_Hero).find(port->heroId) : nullptr;
      if (captain) showCaptainsHead(preview, root.at<scene::ImageNode>("panel/Image_165/headImg"), *captain, {150, 160});
    }),
    // The holder, the garrison and the exchange's level are the server's: the sample's stand in for them, as on the
    // port's card, and a port that it does not describe keeps the template's.
    runs([](Preview& preview, scene::Node& root) {
      // A port that nobody holds says so, as its card does.
      root.at<scene::TextNode>("panel/Image_507/occupyName")
          .setText(holderLineOf(preview.sample(), preview.sample().portInView));
      // The exchange's level is the one that the exchange screen shows and investing raises.
      root.at<scene::TextNode>("panel/Image_507/marketLv")
          .setText(std::to_string(exchangeLevelOf(preview.sample(), preview.sample().portInView)));
      const auto& reports = preview.sample().portReports;
      const auto report = reports.find(preview.sample().portInView);
      if (report == reports.end()) return;
      const Sample::Port& port = report->second;
      root.at<scene::TextNode>("panel/Image_507/defenderNum").setText(std::to_string(port.garrison));
      root.at<scene::TextNode>("panel/Image_507/defenderLv").setText(std::to_string(port.garrisonLevel));
    }),
    // The flag is the holder's: the player's own guild's flag over a port that it holds, none over a port that nobody
    // holds, and another guild's, which the server sends, as the template has it.
    runs([](Preview& preview, scene::Node& root) {
      const Sample& sample = preview.sample();
      auto& flag = root.at<scene::ImageNode>("panel/Image_507/cityFlag");
      const std::string holder = holderOf(sample, sample.portInView);
      flag.visible = !holder.empty();
      if (sample.guild.joined && sample.guild.flag && holder == sample.guild.name &&
          std::ranges::find(sample.guild.ports, sample.portInView) != sample.guild.ports.end()) {
        showFlag(flag, *sample.guild.flag, flag.size);
      }
    }),
    opensAtLevel("panel/Image_165/Button_Qiecuo", "QIECUOUI", "qiecuo"),
    runs(entersRegionsHarbour),
    opensAtLevel("panel/Button_Battle", "DECLAREWARUI", "factionWar", false, declareOnPortInView),
    opensAtLevel("panel/Button_Attack", "ORDINARYANDHARDINSTSELECTPANEL", "jiaofei"),
    opens("panel/Button_Troop", "ADJUSTARMYUI"),
    opens("panel/Button_Huanggong", "HUANGGONGMAIN"),
    runs(showsPortOpening),
    onTap("panel/Button_Fire", runs(activatesPort)),
});

// The regions' harbours. No node of them opens anything: a backdrop opened by itself fills the screen, and a tap on
// it leaves it, as a tap beside a node laid over the screens does. Each slot takes its region's picture: the sky and
// the sea stretched from their points to meet and to reach the screen's edges, the buildings to a quayside's width.
Wiring harbourView(std::string_view layout, data::HarbourRegion region, scene::Size sky, scene::Size sea,
                   std::vector<std::string_view> buildings) {
  const data::HarbourPictures pictures = data::harbourPictures(region);
  std::vector<Wire> wires = {
      spansScreen(),
      moves("Node_Bg", 667, 375),
      paints("Node_Bg/Image_sky", pictures.sky, sky),
      paints("Node_Bg/sea", pictures.sea, sea),
  };
  for (std::size_t at = 0; at < buildings.size() && at < pictures.buildings.size(); ++at) {
    wires.push_back(paints(buildings[at], pictures.buildings[at], {560, 300}));
  }
  wires.push_back(closes(""));
  wires.push_back(madeTouchable("", "a backdrop opened by itself fills the screen and has no close button: a tap leaves it"));
  return wiring(layout).of(wires);
}

// Asia's sky is drawn over its sea, as a band on the horizon; the other skies lie under their seas.
const Wiring harbourViews[] = {
    harbourView("ui/worldMapUI/Node_Europe", data::HarbourRegion::Europe, {1334, 530}, {1730, 402},
                {"Node_Bg/Node_Left/Image_building_1", "Node_Bg/Node_Right/Image_building_2"}),
    harbourView("ui/worldMapUI/Node_Africa", data::HarbourRegion::Africa, {1334, 400}, {1334, 510},
                {"Node_Bg/Image_building"}),
    harbourView("ui/worldMapUI/Node_Asia", data::HarbourRegion::Asia, {1334, 300}, {1334, 980}, {}),
    harbourView("ui/worldMapUI/Node_East", data::HarbourRegion::East, {1334, 575}, {1334, 385}, {"Node_Bg/Image_building"}),
};

/// Fills a band of the hunt choice from its stage: the rewards in the slots from the left, and the food that a fight
/// costs, by the rule that the sortie spends (none for a stage that costs nothing to enter). Slots left over are hidden.
/// On a day whose double drop is the pirate hunts', the double-drop notice's day, each reward bears the doubled mark.
void fillHuntBand(Preview& preview, scene::Node& band, const data::InstanceStage* stage, char slotLetter, std::string_view food) {
  if (stage == nullptr) return;
  const std::vector<data::Reward> rewards = stage->shownRewards();
  const bool doubled = doubleDropRuns(preview, preview.tables().load(data::Config_GameData).doubleDrop.jiaofei);
  for (std::size_t slot = 1; slot <= 4; ++slot) {
    scene::Node& icon = band.at(std::string(1, slotLetter) + "i" + std::to_string(slot));
    icon.visible = slot <= rewards.size();
    if (icon.visible) fillSlot(preview, icon, rewards[slot - 1]);
    icon.at("Image_Double").visible = icon.visible && doubled;
  }
  band.at<scene::TextNode>(food).setText(std::to_string(data::mopUpFood(*stage, 1)));
}

void fillHunts(Preview& preview, scene::Node& root) {
  const data::City* port = portInView(preview);
  if (port == nullptr) return;
  const auto& stages = preview.tables().load(data::Config_InstanceData);
  fillHuntBand(preview, root.at("panel/oBg"), stages.find(port->ordinaryInst), 'o', "text1");
  fillHuntBand(preview, root.at("panel/hBg"), stages.find(port->hardInst), 'h', "text2");
}

// A band offers a fight until its hunt is cleared, and a mop-up after. The hard band is locked, with its notice and
// neither button, until the normal hunt is cleared. A hard hunt's mop-up goes grey once its cap of sweeps is made.
void fillHuntStates(Preview& preview, scene::Node& root) {
  const data::City* port = portInView(preview);
  const auto& ports = preview.tables().load(data::Config_City);
  if (port == nullptr) return;
  const auto [normalCleared, hardCleared] = huntsClearedAt(preview.sample(), port->id);
  root.at("panel/oBg/Button_1").visible = !normalCleared;
  root.at("panel/oBg/Button_2").visible = normalCleared;
  root.at("panel/hBg/tip").visible = !normalCleared;
  root.at("panel/hBg/Button_1b").visible = normalCleared && !hardCleared;
  root.at("panel/hBg/Button_2b").visible = normalCleared && hardCleared;
  const auto& made = preview.sample().today.hardSweepsMade;
  const auto madeOfHard = made.find(port->hardInst);
  const auto left = data::mopUpsLeft(ports, preview.tables().load(data::Config_GameData).instance.hardMaxMopupTimes,
                                     port->hardInst, madeOfHard == made.end() ? 0 : madeOfHard->second);
  root.at<scene::ButtonNode>("panel/hBg/Button_2b").enabled = left.value_or(1) > 0;
  // The hard band's spare text lies on its food label, which anything it said would cover: it says nothing.
  root.at<scene::TextNode>("panel/hBg/Text_2_copy1").setText("");
}

/// A band's button goes on with the band's own hunt: the squad, the battle and the sweep that follow stand for it. A
/// hunt that the stage table lacks starts nothing, and says that no battle can be entered. Below the sweep's open level
/// its button says so and goes nowhere.
Wire goesOnWithHunt(std::string_view button, int data::City::*hunt, std::string_view screen, bool replacing) {
  return onTap(button, runs([hunt, screen = std::string(screen), replacing](Preview& preview, scene::Node& root) {
                 if (!mayOpen(preview, screen)) return;
                 const data::City* port = portInView(preview);
                 if (port == nullptr) return;
                 goesOnWithStage(preview, root, port->*hunt,
                                 preview.tables().load(data::Config_GameData).batType.instance, screen, replacing);
               }));
}

const Wiring huntChoice = wiring("ui/worldMapUI/OrdinaryAndHardInstSelectPanel").of({
    runs(fillHunts),
    runs(fillHuntStates),
    moves("panel/hBg", 460, 137),
    goesOnWithHunt("panel/oBg/Button_1", &data::City::ordinaryInst, "READYTOBATTLE", true),
    goesOnWithHunt("panel/hBg/Button_1b", &data::City::hardInst, "READYTOBATTLE", true),
    goesOnWithHunt("panel/oBg/Button_2", &data::City::ordinaryInst, "MOPTIP", false),
    goesOnWithHunt("panel/hBg/Button_2b", &data::City::hardInst, "MOPTIP", false),
});

// The port's captain, and the fragments that both a visit and a spar yield.
void fillPortCaptain(Preview& preview, scene::Node& root) {
  const data::City* port = portInView(preview);
  const data::Hero* captain = port ? preview.tables().load(data::Config_Hero).find(port->heroId) : nullptr;
  if (captain == nullptr) return;
  root.at<scene::TextNode>("panel/heroName").setText(captain->name);
  // The bar's power is the captain's own, by the captains' one rule: as the player holds it, or at its first level.
  if (const auto power = powerOf(preview, *captain, standingOf(preview.sample(), *captain))) {
    showCardPower(root.at("panel/Image_18"), *power);
  }
  // Each column's slot shows what one of its activities yields: a visit's fragment, a spar won's two.
  fillSlot(preview, root.at("panel/icon1"), {data::RewardType::Item, captain->needSoul, data::fragmentsOfVisits(1)});
  fillSlot(preview, root.at("panel/icon2"), {data::RewardType::Item, captain->needSoul, data::kFragmentsOfASparWon});
  // The small slot under the visits is the same fragment, with the count of it that the player holds beside it.
  const data::Reward fragment{data::RewardType::Item, captain->needSoul, 1};
  fillSlot(preview, root.at("panel/has"), fragment);
  root.at<scene::TextNode>("panel/has/itemNum").setText("");
  root.at<scene::TextNode>("panel/hasNum").setText(std::to_string(heldCount(preview.sample(), fragment).value_or(0)));
  // The captain's fragments, as the captain screens count them: held against what its next star takes, or against
  // what composing it takes for a captain not held. With no star ahead nothing is needed: the count is what is held.
  const auto toward = fragmentsTowardNextStar(preview, *captain);
  root.at<scene::TextNode>("panel/soulNum")
      .setText(toward ? fmt::format("{}/{}", toward->first, toward->second)
                      : std::to_string(captainFragments(preview, captain->id).value_or(0)));
}

constexpr int kVisitsAtOnce = 10;

/// The visits left today to the port's captain. None where the tables lack the port or the VIP level.
int visitsLeft(Preview& preview) {
  const data::VipLevel* vip = data::vipLevelFor(preview.tables().load(data::Config_Vip), preview.sample().player.vipExp);
  const std::optional<int> captain = portCaptain(preview);
  return vip && captain ? data::captainVisitsLeft(*vip, preview.sample().portVisits.visitsToday[*captain]) : 0;
}

// The day's counts of the sample player: the spars left for all ports, the visits left to this captain, the favour
// marks and the drink. An activity with nothing left for the day goes grey.
void fillDailyCounts(Preview& preview, scene::Node& root) {
  const auto& game = preview.tables().load(data::Config_GameData);
  const Sample::PortVisits& day = preview.sample().portVisits;
  const int spars = data::sparsLeft(game, day.sparsBought, day.sparsFought);
  root.at<scene::TextNode>("panel/timesLeft").setText(std::to_string(spars));
  for (const char* button : {"panel/qc", "panel/qc2"}) root.at<scene::ButtonNode>(button).enabled = spars > 0;
  const int visits = visitsLeft(preview);
  root.at<scene::TextNode>("panel/baiFangLeft").setText(std::to_string(visits));
  for (const char* button : {"panel/bf", "panel/bf2"}) root.at<scene::ButtonNode>(button).enabled = visits > 0;
  const int favour = portCaptainsFavour(preview);
  for (int mark = 1; mark <= data::kFavourMarks; ++mark) {
    root.at("panel/star" + std::to_string(mark)).visible = data::fillsFavourMark(favour, mark);
  }
  root.at<scene::ButtonNode>("panel/jingjiu").enabled = data::drinksLeft(game, day.drinksToday) > 0;
}

// A visit spends one of the day's visits to this captain and brings its fragment; ten at once spend ten, or the rest
// where fewer are left, and bring one each.
Wire visits(std::string_view button, int times) {
  return onTap(button, runs([times](Preview& preview, scene::Node& root) {
                 const std::optional<int> captain = portCaptain(preview);
                 if (!captain) return;
                 const int made = std::min(times, visitsLeft(preview));
                 preview.sample().portVisits.visitsToday[*captain] += made;
                 if (const data::Hero* hero = preview.tables().load(data::Config_Hero).find(*captain); hero && made > 0) {
                   receive(preview, data::Reward{data::RewardType::Item, hero->needSoul, data::fragmentsOfVisits(made)});
                 }
                 fillDailyCounts(preview, root);
                 fillPortCaptain(preview, root);
               }));
}

}  // namespace

void askSparPrice(Preview& preview, scene::Node& question, const std::function<void()>& bought) {
  const auto& prices = preview.tables().load(data::Config_GameData).instance.buyVisitFight;
  if (prices.empty()) return;
  const int price = data::nextPrice(prices, preview.sample().portVisits.sparsBought);
  scene::Node& panel = question.at("panel");
  panel.at("Text_Achieve").visible = false;
  panel.at<scene::ImageNode>("Image_Res").texture = scene::Texture{preview.tables().load(data::Config_UIPath).common.gold};
  panel.at<scene::TextNode>("copper").setText(std::to_string(price));
  whenTapped(panel.at("cancel"), [&preview, &question] { preview.close(question); });
  whenTapped(panel.at("confirm"), [&preview, &question, bought, price] {
    Sample& sample = preview.sample();
    const auto& day = preview.tables().load(data::Config_GameData).instance.buyVisitFight;
    if (sample.portVisits.sparsBought >= std::ssize(day)) {
      preview.close(question);
      showMessage(preview, {data::dialogs::kNoUsesLeft, {}, {}});
      return;
    }
    preview.close(question);
    // Short of the gold, nothing is bought and the recharge screen opens, as for the drink beside the plus.
    if (!spendsGold(preview, price)) return;
    ++sample.portVisits.sparsBought;
    if (bought) bought();
  });
}

namespace {

// The plus asks for the next spar's price in gold, the next of the day's prices, and buys one spar on the answer.
// Once the day's purchases are used up it says so instead.
void offerSpar(Preview& preview, scene::Node& root) {
  const auto& game = preview.tables().load(data::Config_GameData);
  const int bought = preview.sample().portVisits.sparsBought;
  if (game.instance.buyVisitFight.empty()) return;
  if (bought >= std::ssize(game.instance.buyVisitFight)) {
    showMessage(preview, {data::dialogs::kNoUsesLeft, {}, {}});
    return;
  }
  preview.open("COSTCONFIRMUI", 0, Preview::Touches::Blocked, [&root](Preview& owner, scene::Node& question) {
    askSparPrice(owner, question, [&owner, &root] { fillDailyCounts(owner, root); });
  });
}

// The day's one drink costs its price in gold and raises the captain's favour by a mark, until all five are filled.
void drinkWithCaptain(Preview& preview, scene::Node& root) {
  const auto& game = preview.tables().load(data::Config_GameData);
  Sample& sample = preview.sample();
  const std::optional<int> captain = portCaptain(preview);
  if (!captain || data::drinksLeft(game, sample.portVisits.drinksToday) == 0) return;
  // Short of the drink's gold, nothing is drunk and the recharge screen opens, as for every price in gold.
  if (!spendsGold(preview, game.instance.drinkCost)) return;
  ++sample.portVisits.drinksToday;
  int& favour = sample.portVisits.favour[*captain];
  favour = std::min(data::kFavourMarks, favour + 1);
  fillDailyCounts(preview, root);
}

const Wiring portCaptain = wiring("ui/worldMapUI/QieCuoUI").of({
    figureIn("panel/body", {280, 360}, {78, 116}),
    runs(fillPortCaptain),
    runs(fillDailyCounts),
    visits("panel/bf", 1),
    visits("panel/bf2", kVisitsAtOnce),
    onTap("panel/Button_Jia", runs(offerSpar)),
    onTap("panel/jingjiu", runs(drinkWithCaptain)),
    opensSquad("panel/qc", "READYTOBATTLE", Sample::SortieFor::PortCaptain),
    opens("panel/qc2", "AUTOVISITFIGHTUI"),
});

// Resource points.

/// The point's level, the sample's, as both its popups show it beside their level mark.
void showPointLevel(Preview& preview, scene::Node& mark) {
  showLevelBeside(preview, mark, preview.sample().fisheryPointLevel);
}

// A fishery yields every three seconds, as the tip of its level-up says: the interval reads so. The point is named as
// a fishery at the sample's level, which stands beside the level mark too. Its output, cost and time come from its
// level data, which ships with no rows, and its defenders from the server: the popups keep the template's places for
// them.
const Wiring resourcePoint = wiring("ui/worldMapUI/MapItemBuildUI").of({
    says("panel/Image_upgrade/Text_interval", "00:00:03"),
    runs([](Preview& preview, scene::Node& popup) {
      const int level = preview.sample().fisheryPointLevel;
      popup.at<scene::TextNode>("panel/Image_upgrade/Text_name").setText(data::resourcePointTitle(level));
      showPointLevel(preview, popup.at("panel/Image_upgrade/Image_lv"));
    }),
    shows("panel/Image_184/Image_1373"),
    // The point's picture is the one that its level-up shows.
    paints("panel/Image_95/Image_Icon", kBuildingPicture, {200, 146}),
    opens("panel/BtnBattle", "MAPITEMENEMYINFOUI"),
    opens("panel/Image_95", "MAPITEMBUILDUPGRADEUI"),
    madeTouchable("panel/Image_95", "a tap on the point's picture opens its level-up"),
});

// The points' level data ships without rows, so no level of a point has a next one: the popup stands in its
// maximum-level state, its notice in place of the next level, with no marks between the columns, no cost and no time.
// The output of the level held is the server's.
void showsHighestPointLevel(Preview&, scene::Node& popup) {
  popup.at("panel/Node_next").visible = false;
  popup.at("panel/Node_yimanji").visible = true;
  for (const char* gone : {"panel/Image_732", "panel/Image_upgrade/lbl_xiaohao", "panel/Image_upgrade/Image_638",
                           "panel/Image_upgrade/Text_xiaohao", "panel/Text_time"}) {
    popup.at(gone).visible = false;
  }
}

// The current level stands beside its mark, as on the point's popup. At the highest level the button has nothing to
// ask: it closes the popup.
const Wiring pointUpgrade = wiring("ui/worldMapUI/MapItemBuildUpgradeUI").of({
    paints("panel/Image_name", "artText_yuchangxinxi.png", {143, 30}),
    paints("panel/Image_95", kBuildingPicture, {382, 280}),
    runs([](Preview& preview, scene::Node& popup) { showPointLevel(preview, popup.at("panel/Image_upgrade/Image_lv")); }),
    runs(showsHighestPointLevel),
    closes("panel/BtnUpgrade"),
});

// Our fleet's power is the sample's, under its heading, and the line under the VS mark counts the captains whose power
// it sums; the mark names the battle, and the message says what a victory does. The enemy team and its power are the
// server's.
const Wiring beforeAttack = wiring("ui/worldMapUI/MapItemEnemyInfoUI").of({
    labels("panel/label_title", "", {-15, 23}),
    runs([](Preview& preview, scene::Node& popup) {
      popup.at<scene::TextNode>("panel/label_title/label").setText(std::to_string(fleetPower(preview)));
      const auto& heroes = preview.tables().load(data::Config_Hero);
      const Sample& sample = preview.sample();
      int counted = heroes.find(sample.captain.id) ? 1 : 0;
      for (const Sample::HeldCaptain& other : sample.otherCaptains) counted += heroes.find(other.id) ? 1 : 0;
      const data::ResourcePointBattleLines lines = data::resourcePointBattleLines(counted);
      popup.at<scene::TextNode>("panel/Text_2").setText(lines.captains);
      popup.at<scene::TextNode>("panel/Text_18").setText(lines.battle);
      popup.at<scene::TextNode>("panel/Text_dia").setText(lines.message);
      // As built, the two lines stand on the VS mark and over the message: the count goes before our power, and the
      // battle's name over the mark, inside its art.
      popup.at("panel/Text_2").anchor = {1, 0.5};
      popup.at("panel/Text_18").anchor = {0.5, 0.5};
    }),
    moves("panel/Text_2", 192, 151),
    moves("panel/Text_18", 419, 222),
    opensSquad("panel/Button_1", "READYTOBATTLE", Sample::SortieFor::Other, true),
});

// The instance map.

// The chart's buttons stand for the main menu's, and open their features from the same levels.
Wire chartButton(std::string_view button, std::string_view words, std::string_view screen, std::string_view feature) {
  return group({paints(button, words, {90, 80}), opensAtLevel(button, screen, feature)});
}

constexpr double kChartScale = 1.16;

// The chart's own buttons, in their row from the left, and where each stands on the template.
constexpr std::pair<std::string_view, scene::Vec2> kChartButtons[] = {
    {"Button_practice", {349.2121, 45}},
    {"Button_junfu", {450.3535, 44}},
    {"Button_rank", {547.1, 44}},
    {"Button_Mall", {643.8397, 44}},
    {"Button_Juntuan", {748.32, 44}},
    {"Button_Shoufu", {845.0642, 44}},
};

// The chart grows to the screen. The menu, which reaches past the right edge as built, is folded beside the bottom row,
// and the chart's own buttons stand between the chat strip and the folded menu, clear of both.
constexpr double kChartButtonsShift = 42;

Wire chartButtonsClearOfTheStrip() {
  std::vector<Wire> moved;
  for (const auto& [button, at] : kChartButtons) moved.push_back(moves(button, at.x + kChartButtonsShift, at.y));
  return group(moved);
}

// Unfolded, the menu's lower row runs along the bottom edge, over the chat strip and the chart's own row: these show
// only while the menu is folded, as the main screen's chat strip does. Every feature of the chart's row but the
// military camp's has its button in the menu; the camp's shows again with a fold.
Wire foldsChartMenu(bool folded) {
  const auto whileFolded = folded ? shows : hides;
  std::vector<Wire> wires{foldsMenu("NodeMenu/", folded)};
  for (const char* strip : {"chatBgImg", "Button_LiaoTian", "Node_chat"}) wires.push_back(whileFolded(strip));
  for (const auto& [button, at] : kChartButtons) wires.push_back(whileFolded(button));
  return group(wires);
}

const Wiring chartScreen = wiring("mapField/FubenMap").of({
    spansScreen(),
    spansScreen("scrollView"),
    rows("scrollView", "mapField/FubenMapNode", 1).scale(kChartScale).cell(3308 * kChartScale, 750),
    foldsChartMenu(true),
    // Folded or not is the screen's view: the last of the two taps is made again when it is filled again.
    onTap("NodeMenu/Button_Fold", foldsChartMenu(true), chosen("NodeMenu/Button_Fold")),
    onTap("NodeMenu/Button_Unfold", foldsChartMenu(false), chosen("NodeMenu/Button_Unfold")),
    moves("NodeMenu", 592, -4),
    chartButtonsClearOfTheStrip(),
    paints("Button_LiaoTian", "common_liaotian.png", {46, 36}),
    opensChat("Button_LiaoTian"),
    // The strip's newest chat line, as the harbour's strip shows it, small enough for the strip's height, its time
    // brought in to end before the folded menu.
    holds("Node_chat", "ui/home/chatNodeConcent").named("line").scale(0.6).at(-8.4, -67.2),
    moves("Node_chat/line/time", 354, 94),
    chartButton("Button_practice", "artText_lingzhu.png", "PLAYERSYS", "heroPractice"),
    // The military camp's button has no caption art: its effect alone marks it.
    opensAtLevel("Button_junfu", "JUNFUUI", "junfu"),
    chartButton("Button_rank", "artText_rank.png", "MAINRANK", "mainRank"),
    chartButton("Button_Mall", "artText_shop.png", "SHOPUI", "shop"),
    paints("Button_Juntuan", "artText_juntuan.png", {90, 80}),
    opensGuild("Button_Juntuan"),
    paints("Button_Shoufu", "artText_mission.png", {90, 80}),
    opens("Button_Shoufu", "MISSIONUI"),
    // What the rankings and the shop hold is the server's, so nothing is known to wait behind them; the guild calls
    // while an application to join it waits, as its list's button does.
    hides("Button_rank/tishi_Copy"),
    hides("Button_Mall/Image_Tip"),
    runs([](Preview& preview, scene::Node& chart) {
      chart.at("Button_Juntuan/tishi").visible = preview.sample().guild.joined && preview.sample().guild.applications > 0;
    }),
    // The practice button calls, once the player's systems open, while their equipment page does.
    runs([](Preview& preview, scene::Node& chart) {
      chart.at("Button_practice/tishi").visible = featureLevelReached(preview, "heroPractice") && equipmentCalls(preview);
    }),
});

// A gate's marker takes no touch: the spot of the chart beneath its picture opens the gate's own five stages.
Wire opensGate(int gate) {
  return tappedBeneath("n" + std::to_string(gate), "spot", {0, 0}, {46, 46}, [gate](Preview& preview, scene::Node&) {
    preview.sample().instanceGate.inView = gate;
    preview.open("FUBENINFO");
  });
}

const Wiring chartPage = wiring("mapField/FubenMapNode").of({
    each(1, data::kChartGates, std::function<Wire(int)>(opensGate)),
    each(1, data::kChartGates, holds("n#", "ui/worldMapUI/ArenaInfo").named("gate")),
    each(1, data::kChartGates, says("n#/gate/name", "관문 #")),
});

/// A stage's picture is the battle mark of the gates' markers: each is a battle against a fixed fleet, which no table
/// pictures further.
constexpr std::string_view kStagePicture = "worldMapUI_vs_2.png";

// The stages are cleared along the route, five to a gate: those of the gate in view that are cleared carry the stamp,
// the others do not.
const Wiring gateStages = wiring("mapField/FubenInfo").of({
    each(1, data::kStagesAGate, says("t#", "#단계")),
    each(1, data::kStagesAGate, paints("i#", kStagePicture, {110, 110})),
    runs([](Preview& preview, scene::Node& popup) {
      const Sample::InstanceGate& gates = preview.sample().instanceGate;
      for (int stage = 1; stage <= data::kStagesAGate; ++stage) {
        popup.at("g" + std::to_string(stage)).visible = data::gateStageCleared(gates.stagesCleared, gates.inView, stage);
      }
    }),
    paints("Image_1", kPopupBack, {500, 250}),
    paints("Image_208", "common_title_2.png", {474, 51}),
});

}  // namespace
}  // namespace keel::app
