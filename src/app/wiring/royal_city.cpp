// The contest for the royal city, and the court of its winner.

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "app/connect.h"
#include "app/filling/captains.h"
#include "app/filling/message_box.h"
#include "app/filling/rewards.h"
#include "app/placing.h"
#include "app/preview.h"
#include "app/sample.h"
#include "app/wiring/shared.h"
#include "data/config/game_data.h"
#include "data/economy/festivals.h"
#include "data/economy/vip.h"
#include "data/saturated.h"
#include "data/text/language.h"
#include "data/text/named_dialogs.h"
#include "data/text/placeholders.h"
#include "data/world/court.h"
#include "data/world/port_war_fleets.h"
#include "data/world/port_war_rewards.h"
#include "data/world/ports.h"
#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

using scene::Node;
using scene::TextNode;

// The contest.

/// The office of the king.
constexpr int kKing = 1;

/// The guild that won the royal city's seat, and its flag.
struct RulingGuild {
  std::string name;
  /// Known only for the player's own guild; another guild's flag is the server's to send.
  std::optional<Sample::Guild::Flag> flag;
};

/// The guild that holds the royal city's seat: the player's own while he is king, else the one that the server names.
/// The contest's winner panel, the palace hall and the announcement of a new ruler all name it so.
RulingGuild rulingGuild(Preview& preview) {
  const Sample& sample = preview.sample();
  if (sample.court.office == kKing && sample.guild.joined) return {sample.guild.name, sample.guild.flag};
  return {sample.court.rulingGuild, std::nullopt};
}

/// Names the ruling guild, and draws its flag as the guild screens draw it where the flag is known; otherwise the
/// template's plain flag stays.
void showRulingGuild(Preview& preview, TextNode& name, scene::ImageNode& flag) {
  const RulingGuild ruling = rulingGuild(preview);
  name.setText(ruling.name);
  if (ruling.flag) showFlag(flag, *ruling.flag);
}

/// The name of a gate by its number: the four gates, then the garrison of the holy place.
std::string gateName(Preview& preview, int gate) {
  const data::MixedKey key = gate <= 4 ? 37 + gate : 42;
  const std::string* name = data::findText(preview.tables().load(data::Config_Language), key);
  return name ? *name : "";
}

/// The defenders left at a gate, by its number from 1.
int defendersAt(Preview& preview, int gate) {
  const auto& left = preview.sample().court.gateDefenders;
  return gate >= 1 && gate <= std::ssize(left) ? left[static_cast<std::size_t>(gate - 1)] : 0;
}

/// Each card names its gate and counts the defenders left there, as the gate's list shows them; the card of the gate
/// at which the player's guild stands carries the mark of the player's side and the guild's name and flag. Who stands
/// at the other gates is the server's, so their names and flags keep the template's.
void showGates(Preview& preview, Node& contest) {
  const Sample& sample = preview.sample();
  for (int gate = 1; gate <= 5; ++gate) {
    Node& card = contest.at("Image_1/node" + std::to_string(gate));
    card.at<TextNode>("name").setText(gateName(preview, gate));
    card.at<TextNode>("restArmy").setText(std::to_string(defendersAt(preview, gate)));
    const bool own = gate == sample.court.ownGate && sample.guild.joined;
    card.at("isMine").visible = own;
    if (!own) continue;
    card.at<TextNode>("factionName").setText(sample.guild.name);
    if (sample.guild.flag) showFlag(card.at<scene::ImageNode>("flag"), *sample.guild.flag);
  }
}

/// The garrison that holds a place in a gate's line, from 1, and the captain on whom its lead ship is based; either
/// may be missing from its table.
struct Defender {
  const data::PortWarFleet* garrison = nullptr;
  std::vector<const data::NpcUnit*> ships;
  const data::Hero* captain = nullptr;
};

Defender defenderAt(Preview& preview, int place) {
  Defender defender;
  defender.garrison = data::gateDefender(preview.tables().load(data::Config_CityDefenseNpc), place);
  if (!defender.garrison) return defender;
  defender.ships = data::garrisonShips(*defender.garrison, preview.tables().load(data::Config_NpcData));
  if (!defender.ships.empty()) defender.captain = preview.tables().load(data::Config_Hero).find(defender.ships.front()->heroId);
  return defender;
}

/// The width of a defender's card, its back's.
constexpr double kDefenderCardWidth = 340;

/// The text of a value that the wiring writes into an empty slot, starting at the slot's place.
TextNode& valueIn(Node& slot, scene::Colour colour) {
  if (Node* value = slot.find("value")) return *value->as<TextNode>();
  const scene::NodeRecord place{.name = "value", .colour = colour, .anchor = {0, 0.5}};
  return static_cast<TextNode&>(slot.add(std::make_unique<TextNode>(place, scene::TextRecord{.fontSize = 24})));
}

/// A gate is held by the garrison of the holy place: a card names the tier that holds its place in the gate's line,
/// shows the head of the captain who leads it and the garrison's power by the captains' rule.
void showDefender(Preview& preview, Node& card, int place) {
  const Defender defender = defenderAt(preview, place);
  card.at<TextNode>("Text_Name").setText(defender.garrison ? defender.garrison->name : "");
  auto& head = card.at<scene::ImageNode>("Image_Head");
  head.visible = defender.captain != nullptr;
  if (defender.captain) showCaptainsHead(preview, head, *defender.captain, {80, 80});
  Node& slot = card.at("zhanli");
  TextNode& power = valueIn(slot, card.at("Text_Name").colour);
  power.setText(defender.garrison ? std::to_string(data::garrisonPower(preview.tables(), *defender.garrison)) : "");
  // A long figure is set smaller to end inside the card.
  power.fontSize = 24;
  fitToWidth(preview.canvas(), power, (kDefenderCardWidth - slot.position.x) / slot.scale.x - 4);
}

/// The information card on one defender: the head, name and level of the garrison's lead ship, the holy place's
/// garrison as its side, the garrison's power, and the captains of its ships, one head each; the heads past its ships
/// go.
void showDefenderInfo(Preview& preview, Node& info, int place) {
  const Defender defender = defenderAt(preview, place);
  auto& head = info.at<scene::ImageNode>("panel/Image_Head");
  if (defender.captain) showCaptainsHead(preview, head, *defender.captain, head.size.value_or(scene::Size{80, 80}));
  info.at<TextNode>("panel/Text_Name").setText(defender.garrison ? defender.garrison->name : "");
  info.at<TextNode>("panel/Text_Level").setText(defender.ships.empty() ? "" : fmt::format("Lv.{}", defender.ships.front()->lv));
  info.at<TextNode>("panel/Text_Faction").setText(gateName(preview, 5));
  info.at<TextNode>("panel/Text_Power")
      .setText(defender.garrison ? std::to_string(data::garrisonPower(preview.tables(), *defender.garrison)) : "");
  const auto& captains = preview.tables().load(data::Config_Hero);
  for (std::size_t n = 0; n < 6; ++n) {
    Node& slot = info.at("panel/heroInfos/hero" + std::to_string(n + 1));
    const data::NpcUnit* ship = n < defender.ships.size() ? defender.ships[n] : nullptr;
    const data::Hero* captain = ship ? captains.find(ship->heroId) : nullptr;
    slot.visible = captain != nullptr;
    if (captain) fillSimpleHead(preview, slot, *captain, HeldAs{ship->lv, ship->star, ship->rank});
  }
}

/// The list of a gate's defenders: its name, and a card for each defender left there.
void listDefenders(Preview& preview, Node& stances, int gate) {
  stances.at<TextNode>("panel/Image_197/Text_Name").setText(gateName(preview, gate));
  Node& list = stances.at("panel/ScrollView_1");
  removePlaced(list);
  const int count = defendersAt(preview, gate);
  if (count > 0) placeRows(preview, list, rows("", "ui/huangcheng/StanceNode", count).columns(2).cell(342, 235));
  int place = 0;
  for (Node* card : rowsOf(list)) showDefender(preview, *card, ++place);
  // The information card shows the defender whose portrait was tapped last, the first until one is.
  const auto shown = preview.view(stances).find("info");
  showDefenderInfo(preview, stances.at("panel/infoNode"), shown == preview.view(stances).end() ? 1 : shown->second);
}

/// A gate opens the list of its own defenders.
Wire defendersOf(int gate) {
  return opensOn("Image_1/chengmen" + std::to_string(gate), "STANCES",
                 runs([gate](Preview& preview, Node& stances) { listDefenders(preview, stances, gate); }));
}

/// As on the main status bar, the food's plus button leads to the bank; with no food left, it says so first.
void offerFood(Preview& preview, Node&) {
  if (preview.sample().player.food > 0) return openBank(preview);
  showMessage(preview, {data::dialogs::kOutOfFood, {}, [&preview](int button) {
                          if (button == 2) openBank(preview);
                        }});
}

/// The player block shows the sample player as the main status bar does: portrait, name, level, the experience bar,
/// its bonus, the VIP level, the fleet's power and the silver, food and gold held. The bar's two yield lines give what
/// the ports that the player's guild holds pay the player in an hour: the silver, then the merit, which the ranks of
/// the guild's members follow (the second line's label reads "랭킹 보상").
void showPlayer(Preview& preview, Node& contest) {
  const Sample::Player& player = preview.sample().player;
  auto& head = contest.at<scene::ImageNode>("node_top/Image_HeadIcon");
  showPlayersHead(preview, head, head.size.value_or(scene::Size{80, 80}));
  contest.at<TextNode>("node_top/lbl_name").setText(player.name);
  contest.at<TextNode>("node_top/Text_Level").setText(std::to_string(player.level));
  contest.at<TextNode>("node_top/lbl_money").setText(std::to_string(player.silver));
  contest.at<TextNode>("node_top/lbl_food").setText(std::to_string(player.food));
  contest.at<TextNode>("node_top/lbl_gold").setText(std::to_string(player.gold));
  if (const auto progress = levelProgress(preview)) {
    contest.at<scene::ProgressBarNode>("node_top/LoadingBar_Exp").percent = progress->percent();
  }
  showExperienceBonus(preview, contest.at("node_top/expBuff"));
  showVipAndPower(preview, contest.at("node_top"));
  const Sample::Guild& guild = preview.sample().guild;
  const data::HourlyPortIncome hourly =
      guild.joined ? data::hourlyPortIncome(preview.tables(), guild.ports) : data::HourlyPortIncome{};
  contest.at<TextNode>("node_top/Text_CoinYield").setText(fmt::format("{}/h", hourly.silver));
  contest.at<TextNode>("node_top/Text_FoodYield").setText(fmt::format("{}/h", hourly.merit));
}

const Wiring contest = wiring("ui/huangcheng/huangChengMain").of({
    each({"Image_1", "node_top"}, unanswered("#", "taps on the battlefield's empty parts and on the bar reach nothing under the screen")),
    each({"wenhao", "wenhao1"}, madeTouchable("#", "a help mark opens its explanation")),
    runs(showPlayer),
    // The sample's contest has ended, as the state plate says: the winner panel stands, with its heading, and names
    // the guild that now holds the seat, as the hall that its button leads to does.
    shows("Image_293/Text_120"),
    runs([](Preview& preview, Node& contest) {
      showRulingGuild(preview, contest.at<TextNode>("Image_293/name"), contest.at<scene::ImageNode>("Image_293/flag"));
    }),
    // With the contest over, no round is being prepared: the status line, which repeats the countdown to the next
    // round's start, says nothing.
    says("time_Copy", ""),
    says("status3_Copy", ""),
    runs(showGates),
    each(1, 5, defendersOf),
    each(1, 5, madeTouchable("Image_1/chengmen#", "a tap on a gate lists its defenders")),
    // The contest's state, the round being prepared or the winner, and its end are the server's: the state plate, the
    // panels and the castle take no tap.
    opens("wenhao", "CITYRACE"),
    opens("wenhao1", "CITYRACERANK"),
    opens("Button_Rank", "CITYRACEFINALRANK1"),
    opensOn("Image_293/Button_29", "HUANGGONGMAIN", taps("panel/Button_Respect")),
    opens("node_top/Image_HeadIcon", "PLAYERINFOUI"),
    madeTouchable("node_top/Image_HeadIcon", "the player's portrait opens the player's profile, as on the main status bar"),
    leadsToRecharge("node_top/Button_Vip"),
    opensFeature("node_top/b1", "FUKUUI", "bank"),
    onTap("node_top/b2", runs(offerFood)),
    leadsToRecharge("node_top/b3"),
});

constexpr const char* kSeats[] = {"watchNodeVip", "watchNode1", "watchNode2", "watchNode3"};

/// Whether the sample player's VIP level lets them into the VIP box.
bool entersVipBox(Preview& preview) {
  const data::VipLevel* reached = data::vipLevelFor(preview.tables().load(data::Config_Vip), preview.sample().player.vipExp);
  return reached != nullptr && reached->palaceVip != 0;
}

/// Each seat shows its experience rate and the seat watched from that the player watches there; a stand shows its
/// places taken, the player's own among them, and its dot while it is a better seat with a place free.
void showSeats(Preview& preview, Node& seats) {
  seats.at("watchNodeVip/limit").visible = !entersVipBox(preview);
  const Sample::Court& court = preview.sample().court;
  for (int seat = 0; seat < std::ssize(kSeats); ++seat) {
    const std::string node(kSeats[seat]);
    seats.at<TextNode>(node + "/exp").setText(data::spectatorRateText(seat));
    seats.at(node + "/guanzhan").visible = court.seatWatched == seat;
    if (seat == 0) continue;
    // The others in a stand are the server's, whom it seats.
    const int others = court.othersInStands[static_cast<std::size_t>(seat - 1)];
    seats.at<TextNode>(node + "/limit").setText(data::standCountText(seat, others, court.seatWatched == seat));
    seats.at(node + "/tishi").visible = data::standWorthTaking(seat, others, court.seatWatched);
  }
}

/// The player watches from one seat at a time, from the VIP box only if their VIP level allows, and from a stand only
/// while it has a place free.
Wire watchesFrom(int seat) {
  return onTap(std::string(kSeats[seat]) + "/Image_134", runs([seat](Preview& preview, Node& seats) {
                 Sample::Court& court = preview.sample().court;
                 if (seat == 0 && !entersVipBox(preview)) return;
                 if (seat > 0 && court.seatWatched != seat &&
                     court.othersInStands[static_cast<std::size_t>(seat - 1)] >=
                         data::kSpectatorSeats[static_cast<std::size_t>(seat)].places) {
                   return;
                 }
                 preview.sample().court.seatWatched = seat;
                 showSeats(preview, seats);
               }));
}

// Who else watches from a stand is the server's: the sample holds how many, and the stand counts the player too.
const Wiring seats = wiring("ui/huangcheng/watchNode").of({
    runs(showSeats),
    each(0, 3, [](int seat) { return watchesFrom(seat); }),
    // A seat's node is a point: the seat takes its taps through its picture.
    each({"watchNodeVip", "watchNode1", "watchNode2", "watchNode3"}, madeTouchable("#/Image_134", "a tap on a seat's picture watches from that seat")),
});

// The defenders are the holy place's garrison, whose ships the units' table gives.
const Wiring defenders = wiring("ui/huangcheng/Stances").of({
    // The first gate's defenders, unless a gate opens the list on its own.
    runs([](Preview& preview, Node& root) { listDefenders(preview, root, 1); }),
    // The information card is the list's view: shown or hidden, it stays so when the list is filled again.
    onTap("panel/infoNode/panel", runs([](Preview& preview, Node& root) {
            Node& info = root.at("panel/infoNode");
            info.visible = false;
            preview.toggled(info);
          })),
});

/// A defender's portrait shows the information card of the list that holds it, on that defender.
void showsDefenderInfo(Preview& preview, Node& card) {
  whenTapped(card.at("Image_Head"), [&preview, &card] {
    Node* list = preview.findOpen("ui/huangcheng/Stances");
    if (!list) return;
    int place = 1;
    for (Node* each : rowsOf(list->at("panel/ScrollView_1"))) {
      if (each == &card) break;
      ++place;
    }
    preview.view(*list)["info"] = place;
    Node& info = list->at("panel/infoNode");
    showDefenderInfo(preview, info, place);
    info.visible = true;
    preview.toggled(info);
  });
}

const Wiring defender = wiring("ui/huangcheng/StanceNode").of({
    // A card by itself stands for the first place of a gate's line.
    runs([](Preview& preview, Node& card) { showDefender(preview, card, 1); }),
    runs(showsDefenderInfo),
    opensSquad("Button_Submit", "READYTOBATTLE", Sample::SortieFor::Other),
    madeTouchable("Image_Head", "a tap on a defender's portrait shows its information"),
});

/// The place that fell is the royal city, the special port of the world map. The guild knocked out is the server's to
/// name, so its name keeps the template's.
void nameFallenPlace(Preview& preview, Node& popup) {
  for (const data::City& port : preview.tables().load(data::Config_City)) {
    if (port.cityType != data::PortClass::Special) continue;
    auto& info = popup.at<TextNode>("panel/Text_Info");
    info.setText(data::fillPositional(info.text, {port.name}));
    return;
  }
}

const Wiring contestEnd = wiring("ui/huangcheng/huangChengEnd").of({
    runs(nameFallenPlace),
    goesTo("panel/Button_Exit", "APPOINTENEMY"),
});

// The countdown to the contest is the server's; its label says what it counts, so the second status line beside the
// label has nothing more to say and stands hidden.
const Wiring contestCountdown = wiring("ui/activity/CityRace").of({hides("panel/status3")});

void rankKillers(Preview& preview, Node& popup);

// The guilds ranked, their kills, the player's guild's place and the time left are the server's, so the names, kills
// and the own line keep the template's; each row's place and the reward of that place are the tables'.
const Wiring killRanking = wiring("ui/activity/CityRaceRank").of({
    paints("Image_1", kPopupBack),
    paints("Image_640_Copy", "common_bg_7.png"),
    paints("Image_73", "artText_paihangbang.png", {140, 44}),
    paints("bg", kFigurePicture, {220, 350}),
    // The one tab shown is the kill ranking's; the own line's label is no tab.
    tabs({tab("anniu1", rows("bgcontent", "ui/activity/CityRaceRankNode").cell(646, 86))}),
    opens("wenhao", "CITYRACE"),
    madeTouchable("wenhao", "a help mark opens its explanation"),
    each(2, 4, unanswered("anniu#", "the tab stays hidden: the popup ranks kills alone")),
    closes("Button_1"),
    runs(rankKillers),
});

/// A row of the preliminary stands for its place, on its badge, and shows under "랭킹 보상" the kill ranking's reward
/// for that place, as the contest's guild rankings do: each part a name over an amount, the first under `b4` and the
/// second under `b5`. A band of more parts than those two places shares their span among all of them, each in a place
/// of its own, all at the size that fits the widest, so that every part the band pays shows. A place past the last band earns nothing,
/// and both read "-".
void showKillPlace(Preview& preview, Node& row, int rank) {
  row.at<TextNode>("rankNum/label").setText(std::to_string(rank));
  const data::PortKillBand* band = data::portKillBand(preview.tables().load(data::Config_CityRankReward), rank);
  const std::vector<data::Reward> rewards = band ? *band->acqItem : std::vector<data::Reward>{};
  constexpr std::size_t kTemplatePlaces = 2;
  auto& first = row.at<TextNode>("b4");
  auto& second = row.at<TextNode>("b5");
  // The template's two places, and their span: from the left of the first to the right of the second, each as wide as
  // the gap between them.
  static constexpr double kFirstAt = 429;
  static constexpr double kSecondAt = 554;
  static constexpr int kTemplateSize = 24;
  const double half = (kSecondAt - kFirstAt) / 2;
  const std::size_t places = std::max(kTemplatePlaces, rewards.size());
  const double width = (kSecondAt - kFirstAt + 2 * half) / static_cast<double>(places);
  std::vector<TextNode*> shown;
  for (std::size_t n = 0; n < places; ++n) {
    TextNode* slot = n == 0 ? &first : &second;
    if (n >= kTemplatePlaces) {
      const std::string name = fmt::format("b{}", n + 4);
      if (Node* added = row.find(name)) {
        slot = added->as<TextNode>();
      } else {
        // A copy of the second place, by its look.
        scene::NodeRecord place = static_cast<const scene::NodeRecord&>(second);
        place.name = name;
        const scene::TextRecord look = static_cast<const scene::TextRecord&>(second);
        slot = row.add(std::make_unique<TextNode>(place, look)).as<TextNode>();
      }
    }
    slot->visible = true;
    slot->position.x = kFirstAt - half + width * (static_cast<double>(n) + 0.5);
    slot->fontSize = kTemplateSize;
    slot->hAlign = scene::HAlign::Centre;
    slot->setText(n < rewards.size()
                      ? fmt::format("{}\n{}", lookOfReward(preview.tables(), rewards[n]).name, rewards[n].count)
                      : "-");
    fitToWidth(preview.canvas(), *slot, width);
    shown.push_back(slot);
  }
  // The parts read at one size: the one that fits the widest.
  const int size = std::ranges::min(shown, {}, &TextNode::fontSize)->fontSize;
  for (TextNode* slot : shown) slot->fontSize = size;
  // Places that an earlier filling added past this band's parts go.
  for (std::size_t n = places; Node* extra = row.find(fmt::format("b{}", n + 4)); ++n) extra->visible = false;
}

/// Row N of the list stands for place N.
void rankKillers(Preview& preview, Node& popup) {
  int rank = 0;
  for (Node* row : rowsOf(popup.at("bgcontent"))) showKillPlace(preview, *row, ++rank);
}

/// The guilds in the rows and their names are the server's, so the names keep the template's. Row N stands for rank N,
/// on its badge, and shows the reward of that rank's band, one part to a slot; the slots past its parts stay empty,
/// and so do all of them for a rank past the last band.
void rewardRank(Preview& preview, Node& row, int rank) {
  row.at<TextNode>("Image_1/Text_1").setText(std::to_string(rank));
  const data::PortKillBand* band = data::portKillBand(preview.tables().load(data::Config_CityRankReward), rank);
  const std::vector<data::Reward> rewards = band ? *band->acqItem : std::vector<data::Reward>{};
  for (std::size_t n = 1; n <= 3; ++n) {
    Node& slot = heldSlot(row.at("icon" + std::to_string(n)));
    slot.visible = n <= rewards.size();
    if (slot.visible) fillSlot(preview, slot, rewards[n - 1]);
  }
}

void rewardRanks(Preview& preview, Node& popup) {
  int rank = 0;
  for (Node* row : rowsOf(popup.at("panel/bgcontent"))) rewardRank(preview, *row, ++rank);
}

Wiring guildRanking(std::string_view layout, std::string_view row) {
  return wiring(layout).of({
      rows("panel/bgcontent", row).cell(609, 76),
      runs(rewardRanks),
  });
}

Wire rankBadge() { return paints("rankNum", "common_rank_bg.png", {54, 54}); }

const Wiring rankings[] = {
    guildRanking("ui/huangcheng/cityRaceFinalRank1", "ui/huangcheng/finalRankNode"),
    guildRanking("ui/huangcheng/cityRaceFinalRank", "ui/huangcheng/finalRankNode"),
    // The ranking without its rules keeps no fourth rule: that text says nothing.
    wiring("ui/huangcheng/cityRaceFinalRank").of({paints("panel", kPopupBack), moves("panel", 187, 110), says("panel/Text_427", "")}),
    // A row shown by itself stands for the first place: its number and its rewards; who holds it is the server's.
    wiring("ui/huangcheng/finalRankNode")
        .of({each(1, 3, itemIn("icon#").scale(0.68)), fillsAsFirstRow([](Preview& preview, Node& row) { rewardRank(preview, row, 1); })}),
    // A row shown by itself stands for the first place.
    wiring("ui/activity/CityRaceRankNode")
        .of({shows("Image_25"), rankBadge(), labels("rankNum", "", {0, 0}),
             runs([](Preview& preview, Node& row) { showKillPlace(preview, row, 1); })}),
    // The guild score row: no ranking screen lists it, and shown by itself it stands for the first place, numbered on
    // its badge. Which guild holds the place, its flag and its score, the kills of the contest, are the server's.
    wiring("ui/huangcheng/yitongnode").of({shows("Image_25"), rankBadge(), labels("rankNum", "1", {0, 0})}),
};

// The court.

/// A pillar's dot shows while the player has something to take there: the day's salary of the office, the day's
/// audience with the king, the day's blessing.
void showHallDots(Preview& preview, Node& hall) {
  const Sample::Court& court = preview.sample().court;
  const bool salaryWaits = !court.salaryClaimed && data::courtGrantOf(preview.tables(), court.office).has_value();
  if (Node* dot = hall.at("panel/Button_Salary").search("tishi")) dot->visible = salaryWaits;
  if (Node* dot = hall.at("panel/Button_Respect").search("tishi")) dot->visible = !court.audiencedToday;
  if (Node* dot = hall.at("panel/Button_Tax").search("tishi")) dot->visible = !court.blessedToday;
}

/// The special port of the world map, the royal city: its name.
std::string royalCityName(Preview& preview) {
  for (const data::City& port : preview.tables().load(data::Config_City)) {
    if (port.cityType == data::PortClass::Special) return port.name;
  }
  return "";
}

// The bar's title is the word on the royal city's button that leads to the hall. The ruling guild is named as the
// sample holds it, with its flag while it is the player's own; another guild's flag and the king are other players,
// the server's to name, so their places keep the template's.
const Wiring hall = wiring("ui/huanggong/HuangGongMain").of({
    runs([](Preview& preview, Node& root) {
      showRulingGuild(preview, root.at<TextNode>("panel/Text_FactionName"), root.at<scene::ImageNode>("panel/Image_7"));
    }),
    paints("node_top/bg_top/Image_name_bg/Image_name", "artText_huangcheng5.png"),
    opens("panel/Button_Salary", "BAIGUANNODE"),
    opens("panel/Button_Respect", "CANBAIHUANGDI"),
    opens("panel/Button_Tax", "SACRIFICE"),
    opens("panel/Button_PubEnemy", "HUANGDI"),
    opens("panel/Button_Shop", "HUANGJIABAOKU"),
    runs(showHallDots),
});

/// The player's audience of the day, once: it counts the player among the day's generals, and the reward popup follows.
/// Made, the button takes no further audience.
void connectAudience(Preview& preview, Node& root) {
  auto& button = root.at<scene::ButtonNode>("panel/Button_canjian");
  button.enabled = !preview.sample().court.audiencedToday;
  whenTapped(button, [&preview] {
    Sample::Court& court = preview.sample().court;
    if (court.audiencedToday) return;
    court.audiencedToday = true;
    data::addTo(court.audiencesToday, 1);
    preview.open("CANBAIHUANGDI2");
  });
}

// Today's count of audiences and the time left to the salary are the server's; the sample stands for them.
const Wiring audience = wiring("ui/huanggong/CanBaiHuangDi").of({
    runs([](Preview& preview, Node& root) {
      const Sample::Court& court = preview.sample().court;
      auto& count = root.at<TextNode>("panel/Text_num");
      count.setText(data::fillPositional(count.text, {std::to_string(court.audiencesToday)}));
      auto& time = root.at<TextNode>("panel/Text_time");
      time.setText(data::fillPositional(time.text, {data::clockCountdownText(std::chrono::seconds(court.secondsToSalary))}));
    }),
    runs(connectAudience),
});

// What the audience brings is the server's draw from the court's drop, so the reward's slot keeps the template's.
const Wiring audienceReward = wiring("ui/huanggong/CanBaiHuangDi2").of({closes("panel/Button_confir")});

/// One of the three blocks shows. While the king has named no rebel guild, he sees the choice, and every other player
/// the decree that none has been found; once he has, all read the decree that names the guild.
void showOrder(Preview& preview, Node& order) {
  const Sample::Court& court = preview.sample().court;
  const bool king = court.office == kKing;
  order.at("panel/Node_8").visible = king && !court.rebelsNamed;
  order.at("panel/Node_1").visible = court.rebelsNamed;
  order.at<TextNode>("panel/Node_1/Text_RestTime").setText(data::rebelDesignationLeft(court.secondsSinceRebelsNamed));
  order.at("panel/Node_2").visible = !king && !court.rebelsNamed;
}

/// The guild to name is the one that the server offers the king: the choice slot, which is no button, shows it as the
/// block opens, and with none offered keeps its empty look. The confirmation, the block's only control, counts the day's
/// namings left and names the guild, for good, while one is offered and a naming is left. The decree names the guild.
void nameRebels(Preview& preview, Node& order) {
  const Sample::Court& court = preview.sample().court;
  auto& faction = order.at<TextNode>("panel/Node_1/Text_Faction");
  faction.setText(data::fillPositional(faction.text, {court.rebels}));
  const bool offered = !court.rebels.empty();
  order.at("panel/Node_8/Image_Flag").visible = offered;
  if (offered) order.at<TextNode>("panel/Node_8/name").setText(court.rebels);
  const int left = std::max(0, data::kRebelNamingsPerDay - court.rebelNamingsToday);
  auto& confirm = order.at<scene::ButtonNode>("panel/Node_8/Button_Appoint");
  confirm.at<TextNode>("reward5_Copy").setText(fmt::format("확인 {}/{}", left, data::kRebelNamingsPerDay));
  confirm.enabled = offered && left > 0;
  whenTapped(confirm, [&preview, &order] {
    Sample::Court& named = preview.sample().court;
    if (named.rebels.empty() || named.rebelNamingsToday >= data::kRebelNamingsPerDay) return;
    named.rebelsNamed = true;
    named.secondsSinceRebelsNamed = 0;
    ++named.rebelNamingsToday;
    showOrder(preview, order);
  });
  showOrder(preview, order);
}

// The hours of double merit are the server's; the sample stands for them. The designation's time left counts down from
// its length by the server's clock since the naming.
const Wiring kingsOrder = wiring("ui/huanggong/HUANGDI").of({
    runs([](Preview& preview, Node& root) {
      auto& order = root.at<TextNode>("panel/Text_Name");
      order.setText(data::fillPositional(order.text, {std::to_string(preview.sample().court.doubleMeritHours)}));
    }),
    runs(nameRebels),
});

// The announcement is signed with the royal city's name, in green, and under the flag with the guild of the new
// ruler.
const Wiring proclamation = wiring("ui/huanggong/AppointEnemy").of({
    runs([](Preview& preview, Node& root) {
      root.at<TextNode>("Text_151").setText(royalCityName(preview));
      showRulingGuild(preview, root.at<TextNode>("Text_Name_Copy_Copy_0_Copy_0_Copy"), root.at<scene::ImageNode>("Image_780"));
    }),
    goesTo("Button_1", "CANBAIHUANGDI"),
});

std::string treasuryCell(int n) { return "panel/node" + std::to_string(n) + "/cell"; }

/// The goods of the day's resets.
std::vector<data::TreasuryGoods> treasuryGoodsNow(Preview& preview) {
  return data::treasuryGoods(preview.tables().load(data::Config_Item), preview.sample().court.treasuryResets);
}

/// The packs of goods that may still be bought until the next reset.
int treasuryLeft(Preview& preview, const data::TreasuryGoods& goods) {
  const auto& bought = preview.sample().court.treasuryBought;
  const auto found = bought.find(goods.itemId);
  return std::max(0, goods.limit - (found == bought.end() ? 0 : found->second));
}

data::Reward packOf(const data::TreasuryGoods& goods) { return {data::RewardType::Item, goods.itemId, goods.count}; }

/// The coins, the gold and the next reset's cost along the foot, and in each cell its goods, their price in the royal
/// coin and a buy button that greys once the goods' limit is spent, and no recommend mark; cells past the goods stay
/// empty.
void fillTreasury(Preview& preview, Node& treasury) {
  Sample& sample = preview.sample();
  treasury.at<TextNode>("panel/t12").setText(std::to_string(sample.items[Sample::kRoyalCoin]));
  treasury.at<TextNode>("panel/t32").setText(std::to_string(sample.player.gold));
  const auto& periods = preview.tables().load(data::Config_PalacePeriod);
  if (!periods.empty() && !periods.begin()->yufuMoney.empty()) {
    treasury.at<TextNode>("panel/t22").setText(std::to_string(data::nextPrice(periods.begin()->yufuMoney, sample.court.treasuryResets)));
  }
  const std::vector<data::TreasuryGoods> goods = treasuryGoodsNow(preview);
  for (int n = 1; n <= data::kTreasuryCells; ++n) {
    Node& cell = treasury.at(treasuryCell(n));
    cell.visible = static_cast<std::size_t>(n) <= goods.size();
    if (!cell.visible) continue;
    const data::TreasuryGoods& each = goods[static_cast<std::size_t>(n - 1)];
    fillSlot(preview, cell.at("Icon"), packOf(each));
    auto& name = cell.at<TextNode>("Text_Name");
    name.setText(lookOfReward(preview.tables(), packOf(each)).name);
    // The name plates are the shelves' own, one under each cell.
    fitOnPlate(preview.canvas(), name, treasury.at(fmt::format("panel/nodeBg/Image_{}", data::kTreasuryCells + n)));
    cell.at<TextNode>("Price").setText(std::to_string(each.price));
    cell.at<scene::ButtonNode>("Button_1").enabled = treasuryLeft(preview, each) > 0;
    // No goods of the treasury are recommended above the others.
    cell.at("recommend").visible = cell.at("tuijian").visible = false;
  }
}

/// A reset costs the next of the court's rising amounts; past the last, the last, as often as the player pays. It is
/// paid from the player's gold, and refused, with the recharge screen, when that falls short; it brings the next
/// goods, each with its limit whole again.
void connectTreasury(Preview& preview, Node& treasury) {
  fillTreasury(preview, treasury);
  const auto& periods = preview.tables().load(data::Config_PalacePeriod);
  if (periods.empty() || periods.begin()->yufuMoney.empty()) return;
  const std::vector<int> costs = periods.begin()->yufuMoney;
  whenTapped(treasury.at("panel/t20"), [&preview, &treasury, costs] {
    Sample::Court& court = preview.sample().court;
    if (!spendsGold(preview, data::nextPrice(costs, court.treasuryResets))) return;
    ++court.treasuryResets;
    court.treasuryBought.clear();
    fillTreasury(preview, treasury);
  });
}

/// A cell's buy opens the purchase of that cell's goods, at its price in the royal coin; the count goes from one to
/// what the coins held pay for and the goods' limit leaves, and the purchase spends the coins and gives the packs. It
/// is refused while the coins pay for none, and the cell's buy greys once its limit is spent.
Wire buysTreasuryGoods(int n) {
  return opensOn(treasuryCell(n) + "/Button_1", "BUYITEMS", runs([n](Preview& preview, Node& dialog) {
                   const std::vector<data::TreasuryGoods> all = treasuryGoodsNow(preview);
                   if (static_cast<std::size_t>(n) > all.size()) return;
                   const data::TreasuryGoods goods = all[static_cast<std::size_t>(n - 1)];
                   const long long price = goods.price;
                   for (const char* part : {"panel/name", "panel/icon", "panel/Text_16", "panel/num"}) dialog.at(part).visible = true;
                   fillSlot(preview, dialog.at("panel/icon"), packOf(goods));
                   dialog.at<TextNode>("panel/name").setText(lookOfReward(preview.tables(), packOf(goods)).name);
                   dialog.at<TextNode>("panel/num").setText(std::to_string(preview.sample().items[goods.itemId]));
                   if (const data::Item* item = preview.tables().load(data::Config_Item).find(goods.itemId)) {
                     dialog.at<TextNode>("panel/tip").setText(item->Desc);
                     dialog.at("panel/tip").visible = true;
                   }
                   dialog.at<scene::ImageNode>("panel/Image_297").texture.name = "common2_seyin.png";
                   // The count chosen is the dialog's view, which it keeps when it is filled again.
                   const Preview::View& view = preview.view(dialog);
                   const auto kept = view.find("count");
                   auto count = std::make_shared<long long>(kept == view.end() ? 1 : kept->second);
                   const auto canBuy = [&preview, goods, price](long long packs) {
                     return packs >= 1 && packs <= treasuryLeft(preview, goods) &&
                            data::saturatedProduct(packs, price) <= preview.sample().items[Sample::kRoyalCoin];
                   };
                   // The confirm button buys while the coins held pay for the count and the limit leaves it.
                   const auto show = [&preview, &dialog, count, price, canBuy] {
                     preview.view(dialog)["count"] = static_cast<int>(*count);
                     dialog.at<TextNode>("panel/num1").setText(std::to_string(*count));
                     dialog.at<TextNode>("panel/num1_Copy_0").setText(std::to_string(data::saturatedProduct(*count, price)));
                     dialog.at<scene::ButtonNode>("panel/Button_21_Copy").enabled = price > 0 && canBuy(*count);
                   };
                   show();
                   for (const auto& [button, by] : {std::pair{"panel/sub10", -10}, {"panel/sub", -1}, {"panel/add", 1}, {"panel/add10", 10}}) {
                     whenTapped(dialog.at(button), [&preview, count, price, goods, show, by] {
                       const long long held = preview.sample().items[Sample::kRoyalCoin];
                       const long long paid = price > 0 ? held / price : 1;
                       const long long most = std::max(1LL, std::min<long long>(paid, treasuryLeft(preview, goods)));
                       *count = std::clamp(*count + by, 1LL, most);
                       show();
                     });
                   }
                   whenTapped(dialog.at("panel/Button_21_Copy"), [&preview, &dialog, count, price, goods, canBuy] {
                     if (price <= 0 || !canBuy(*count)) return;
                     data::takeFrom(preview.sample().items[Sample::kRoyalCoin], data::saturatedProduct(*count, price));
                     preview.sample().court.treasuryBought[goods.itemId] += static_cast<int>(*count);
                     receive(preview, data::Reward{data::RewardType::Item, goods.itemId, data::saturatedProduct(*count, goods.count)});
                     preview.close(dialog);
                     if (Node* open = preview.findOpen("ui/huanggong/HuangJiaBaoKu")) fillTreasury(preview, *open);
                   });
                 }));
}

const Wiring treasury = wiring("ui/huanggong/HuangJiaBaoKu").of({
    paints("panel/bg", kPopupBack, {1190, 580}),
    paints("panel/renwu", kFigurePicture, {310, 490}),
    each(1, 8, holds("panel/node#", "ui/shop/ShopItem7").named("cell")),
    runs(connectTreasury),
    each(1, data::kTreasuryCells, buysTreasuryGoods),
});

/// The blessing raises the specialty output of the guild's ports: its three cards show the first three specialties
/// that the guild's ports yield, as its specialties popup lists them, each under the guild's name and flag. A card past
/// them goes, with its picture and its result line.
/// Blessed today, the button gives way to the text that says so, and the cards show their results; the blessing is
/// the day's, so the popup opens again in that state. Before it, no card has a result, and the lines under the cards
/// stay out. The factors, 2 to 5 on each card's specialty output, are the server's draw; the same samples stand for
/// them.
/// One card of the blessing: the specialty that a port yields, under the guild's name and flag.
void showBlessingCard(Preview& preview, Node& card, const data::Reward& specialty) {
  const Sample::Guild& guild = preview.sample().guild;
  fillSlot(preview, card.at("icon"), specialty);
  card.at<TextNode>("name").setText(guild.name);
  showFlag(card.at<scene::ImageNode>("flag"), guild.flag.value_or(Sample::Guild::Flag{}));
}

void showBlessing(Preview& preview, Node& popup) {
  const Sample::Guild& guild = preview.sample().guild;
  const std::vector<std::pair<const data::City*, data::Reward>> specialties = specialtiesOf(preview, guild.ports);
  const bool blessed = preview.sample().court.blessedToday;
  popup.at("panel/Button_Submit").visible = !blessed;
  popup.at("panel/Text_info2").visible = blessed;
  const auto& multiples = preview.sample().court.blessingMultiples;
  for (std::size_t n = 0; n < multiples.size(); ++n) {
    const std::string card = std::to_string(n + 1);
    const bool shown = n < specialties.size();
    Node& node = popup.at("panel/node" + card);
    node.visible = shown;
    popup.at("panel/Image_B" + card).visible = shown && !blessed;
    popup.at("panel/Text_R" + card).visible = shown && blessed;
    if (!shown) continue;
    showBlessingCard(preview, node, specialties[n].second);
    popup.at<TextNode>("panel/Text_R" + card).setText(std::to_string(multiples[n]) + "배");
  }
}

void fillBlessing(Preview& preview, Node& popup) {
  showBlessing(preview, popup);
  whenTapped(popup.at("panel/Button_Submit"), [&preview, &popup] {
    preview.sample().court.blessedToday = true;
    showBlessing(preview, popup);
    if (Node* hall = preview.findOpen("ui/huanggong/HuangGongMain")) showHallDots(preview, *hall);
  });
}

// Opened by itself, a card stands for the blessing's first, the first specialty of the guild's ports; with no port
// held the blessing shows no card, and the card only its picture.
const Wiring blessingCard = wiring("ui/palace/SacrificeRewardNode").of({
    fillsAsFirstRow([](Preview& preview, Node& card) {
      const std::vector<std::pair<const data::City*, data::Reward>> specialties =
          specialtiesOf(preview, preview.sample().guild.ports);
      if (specialties.empty()) return showsNoRow(card, {"icon", "Image_4", "name", "flag"});
      showBlessingCard(preview, card, specialties.front().second);
    }),
});

const Wiring blessing = wiring("ui/huanggong/Sacrifice").of({
    runs(fillBlessing),
    // No table holds the blessing's explanation: the window gives the rules that the popup itself states.
    explains("panel/Button_Wenhao", "panel/Text_20", {"panel/Text_21", "panel/Text_info1"}),
});

// The salary's box, and the room between the middles of its slots.
constexpr double kSalaryBoxWidth = 472;
constexpr double kSalaryPitch = 120;

/// While the day's salary waits, the office's title and its salary in the box's slots, with the button that collects
/// it; once collected, the band that says so, and the sentence names the office alone, no longer pointing to rewards
/// below. Without the office's grant the sentence that names it goes, and the box stays empty.
void showSalary(Preview& preview, Node& popup) {
  Sample& sample = preview.sample();
  const bool claimed = sample.court.salaryClaimed;
  const std::optional<data::CourtGrant> grant = data::courtGrantOf(preview.tables(), sample.court.office);
  if (grant) popup.at<TextNode>("panel/text2").setText(grant->title);
  for (const char* part : {"panel/text1", "panel/text2", "panel/text3"}) popup.at(part).visible = grant.has_value();
  popup.at("panel/text3").visible = grant && !claimed;
  popup.at("panel/Image_2").visible = popup.at("panel/button").visible = !claimed;
  popup.at("panel/Image_1").visible = claimed;
  const std::vector<data::Reward> rewards = grant ? grant->rewards : std::vector<data::Reward>{};
  // A slot for each part of the salary, in a row across the middle of the box.
  Node& box = popup.at("panel/Image_2");
  removePlaced(box);
  const double pitch = std::min(kSalaryPitch, kSalaryBoxWidth / static_cast<double>(std::max<std::size_t>(rewards.size(), 1)));
  for (std::size_t n = 0; n < rewards.size(); ++n) {
    const double across = kSalaryBoxWidth / 2 + (static_cast<double>(n) - static_cast<double>(rewards.size() - 1) / 2) * pitch;
    placeLayout(preview, box, itemIn("").at(across, 90));
    fillSlot(preview, heldSlot(box), rewards[n]);
  }
  whenTapped(popup.at("panel/button"), [&preview, &popup, rewards] {
    Sample& sample = preview.sample();
    if (sample.court.salaryClaimed) return;
    sample.court.salaryClaimed = true;
    receive(preview, rewards);
    showSalary(preview, popup);
    if (Node* hall = preview.findOpen("ui/huanggong/HuangGongMain")) showHallDots(preview, *hall);
  });
}

const Wiring salary = wiring("ui/huanggong/baiGuanNode").of({
    runs(showSalary),
});

}  // namespace
}  // namespace keel::app
