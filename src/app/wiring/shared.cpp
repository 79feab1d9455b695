/*
 * Supplies the pieces that many screens' wiring is put together from, and the lookups and changes
 * to the sample player that those screens share. Functions that return a Wire only describe work:
 * they copy what they are given, and the code runs later against a Preview and a screen's root, or
 * on a tap. Table rows come through the preview, the player's state lives in its one Sample, and
 * choices made on a screen are kept in that screen's view, from which a refill restores them.
 * Rewards pass through handOver, which notes the captains held, lets receive change the sample and
 * then opens the popups. Wiring that extends a button's tap copies the handler already there, so
 * it has to run after the wiring that set it.
 */
#include "app/wiring/shared.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <set>

#include <fmt/format.h>

#include "app/connect.h"
#include "app/filling/message_box.h"
#include "app/filling/notices.h"
#include "app/filling/rewards.h"
#include "app/filling/skills.h"
#include "app/placing.h"
#include "app/preview.h"
#include "app/sample.h"
#include "app/skill_trial.h"
#include "app/wiring/features.h"
#include "data/captain/card_art.h"
#include "data/captain/combat_power.h"
#include "data/captain/gems.h"
#include "data/captain/hero_growth.h"
#include "data/captain/hero_skills.h"
#include "data/captain/heroes.h"
#include "data/captain/masteries.h"
#include "data/captain/mounts.h"
#include "data/config/game_data.h"
#include "data/config/player_levels.h"
#include "data/config/settings.h"
#include "data/economy/activities.h"
#include "data/economy/sign_in.h"
#include "data/economy/treasure_draws.h"
#include "data/economy/vip.h"
#include "data/references.h"
#include "data/saturated.h"
#include "data/text/language.h"
#include "data/text/named_dialogs.h"
#include "data/text/placeholders.h"
#include "data/text/word_filters.h"
#include "data/world/guild.h"
#include "data/world/instances.h"
#include "data/world/port_exchange.h"
#include "data/world/ports.h"
#include "data/world/row_forms.h"
#include "platform/scene/scrolling.h"
#include "platform/scene/widgets.h"

namespace keel::app {

Wire itemIn(std::string_view anchor) { return holds(anchor, kItemSlot); }

// The fill runs only where the preview wires the row's layout by itself. A row that is a nested
// layout, or that is met while a larger layout is wired, is left as it stands.
Wire fillsAsFirstRow(Wire::Code fill) {
  return runs([fill = std::move(fill)](Preview& preview, scene::Node& row) {
    if (row.as<scene::NestedLayout>() || !preview.wiresALayoutByItself()) return;
    fill(preview, row);
  });
}

// Each part is looked up with at, which gives a reference and no null to test, so the paths named
// must be ones that the row has.
void showsNoRow(scene::Node& row, std::initializer_list<std::string_view> parts) {
  for (const std::string_view part : parts) row.at(part).visible = false;
}

Wire backdrop(std::string_view image) {
  return runs([path = std::string(image)](Preview&, scene::Node& root) {
    auto& slot = root.at<scene::ImageNode>(path);
    // The scale's sign is dropped because a mirrored slot has a negative one, which would
    // otherwise turn the size below negative.
    const scene::Vec2 scale{std::abs(slot.scale.x), std::abs(slot.scale.y)};
    // A slot scaled to nothing is left alone, since the size below is divided by the scale.
    if (scale.x == 0 || scale.y == 0) return;
    // The slot's own scale still applies to the picture, so the size is divided by it to cover the
    // design area: a slot at scale 0.5 is given twice the design width and height.
    showPicture(slot, kScreenBackdrop, {scene::kDesignSize.width / scale.x, scene::kDesignSize.height / scale.y});
    // With its middle as the anchor and the middle of the design area as its place, the picture
    // covers the screen evenly whatever anchor and position the layout gave the slot. The position
    // is read relative to the slot's parent.
    slot.anchor = {0.5, 0.5};
    slot.position = {scene::kDesignSize.width / 2, scene::kDesignSize.height / 2};
  });
}

Wire figureIn(std::string_view image, scene::Size size, scene::Vec2 place) {
  return group({paints(image, kFigurePicture, size), moves(image, place.x, place.y)});
}

// Three conditions must hold together: the settings row does not shield recharge, and both
// switches are on. The buttons wired by leadsToRecharge and the shortfall in spendsGold ask the
// same question here, so they agree on the answer.
bool rechargeOffered(Preview& preview) {
  return preview.tables().load(data::Config_Sys).shieldForCharge != 1 && switchedOn(preview, "chongzhi") &&
         switchedOn(preview, "vip");
}

// The tap is wired in either case, and the button is hidden when the wiring runs with recharge not
// offered. The tap itself does not ask again.
Wire leadsToRecharge(std::string_view button, std::string_view screen) {
  return group({
      opens(button, screen),
      runs([path = std::string(button)](Preview& preview, scene::Node& root) {
        if (!rechargeOffered(preview)) root.at(path).visible = false;
      }),
  });
}

namespace {

// The pointer to member says which of the common image paths to use. It is resolved when the wire
// runs, because the table can only be read through a preview. Without a size, the form of paints
// that takes none is used.
Wire paintsResource(std::string_view node, std::string data::ImagePaths::Common::*picture,
                    std::optional<scene::Size> size) {
  return runs([path = std::string(node), picture, size](Preview& preview, scene::Node& root) {
    const std::string& named = preview.tables().load(data::Config_UIPath).common.*picture;
    placePicture(root.at(path), size ? paints(path, named, *size) : paints(path, named));
  });
}

}  // namespace

Wire paintsResource(std::string_view node, std::string data::ImagePaths::Common::*picture) {
  return paintsResource(node, picture, std::nullopt);
}

Wire paintsResource(std::string_view node, std::string data::ImagePaths::Common::*picture, scene::Size size) {
  // The size is wrapped in an optional on purpose: that selects the overload in the unnamed
  // namespace, whereas a plain size would match this very function and call it without end.
  return paintsResource(node, picture, std::optional<scene::Size>(size));
}

// A port with no report counts as being at the first exchange level. A reported level goes through
// the same clamp, so callers get a level within the clamp's bounds either way.
int exchangeLevelOf(const Sample& sample, int port) {
  const auto report = sample.portReports.find(port);
  return data::clampExchangeLevel(report == sample.portReports.end() ? data::kFirstExchangeLevel
                                                                     : report->second.exchangeLevel);
}

// Only answers, and takes no silver. The port's exchange must be active, its present level must
// have a row with a cost to invest, and the silver must cover that cost; an amount exactly equal
// is enough. A level without a cost cannot be raised.
bool exchangeCanBeRaised(const Sample& sample, int port) {
  if (!sample.trade.exchangesActive.contains(port)) return false;
  const auto level = data::exchangeLevel(exchangeLevelOf(sample, port));
  return level && level->investCost && sample.player.silver >= *level->investCost;
}

// True means that the gold has already been taken, so call this once, at the moment of buying, and
// give what was bought only on true. On false the gold is unchanged, but the recharge screen may
// have been opened. Holding exactly the price is enough.
bool spendsGold(Preview& preview, std::int64_t gold) {
  if (preview.sample().player.gold < gold) {
    // While recharge is not offered, the shortfall offers none either.
    if (rechargeOffered(preview)) preview.open("VIPANDPAY");
    return false;
  }
  data::takeFrom(preview.sample().player.gold, gold);
  return true;
}

namespace {

/// A captain obtained joins the captains held at the end of their list, as the cards show one not yet held: at the
/// first level, its row's promotion rank and stars, and its skills at their first level. One already held, and every
/// copy past the first, turns into the fragments that a captain of its row's stars gives back.
void receiveCaptain(Preview& preview, int id, std::int64_t count) {
  const data::Hero* captain = preview.tables().load(data::Config_Hero).find(id);
  // An id without a row, or a count of zero or less, changes nothing. The check comes before the
  // first copy is handed out, so a count of zero cannot add a captain.
  if (captain == nullptr || count <= 0) return;
  Sample& sample = preview.sample();
  if (!holdsCaptain(sample, id)) {
    constexpr int kFirst = 1;
    Sample::HeldCaptain joined{.id = id, .level = kFirst, .star = captain->star, .rank = captain->rank, .levelExp = 0};
    joined.skillLevels.fill(kFirst);
    sample.otherCaptains.push_back(joined);
    // The first copy became the captain, so only the rest are turned into fragments. With 30
    // fragments a copy, three copies of a captain not held give the captain and 60 fragments;
    // three of one already held give 90.
    --count;
  }
  if (const auto fragments = duplicateCaptainFragments(preview, *captain)) {
    data::addTo(sample.items[captain->needSoul], data::saturatedProduct(*fragments, count));
  }
}

}  // namespace

// The stars are those of the captain's table row, not those that the player has raised the captain
// to. There is no value where the star's row is missing or gives back nothing, and then
// receiveCaptain drops the further copies without adding anything.
std::optional<std::int64_t> duplicateCaptainFragments(Preview& preview, const data::Hero& captain) {
  const data::HeroStar* grade = preview.tables().load(data::Config_HeroStar).find(captain.star);
  if (grade == nullptr || grade->backNum <= 0) return std::nullopt;
  return grade->backNum;
}

// Changes the sample and opens no window; handOver is the one that also shows what was obtained.
// The switch has no default, so a new reward type needs its own case here or it is lost without a
// sign.
void receive(Preview& preview, const data::Reward& reward) {
  Sample& sample = preview.sample();
  switch (reward.type) {
    case data::RewardType::Gold: data::addTo(sample.player.gold, reward.count); break;
    case data::RewardType::Silver: data::addTo(sample.player.silver, reward.count); break;
    case data::RewardType::Item: data::addTo(sample.items[reward.id], reward.count); break;
    case data::RewardType::Captain: receiveCaptain(preview, reward.id, reward.count); break;
    case data::RewardType::Supplies: data::addTo(sample.player.food, reward.count); break;
    case data::RewardType::ExpeditionToken: data::addTo(sample.player.commandTokens, reward.count); break;
  }
}

void receive(Preview& preview, std::span<const data::Reward> rewards) {
  for (const data::Reward& reward : rewards) receive(preview, reward);
}

void handOver(Preview& preview, std::span<const data::Reward> rewards) {
  struct Obtained {
    int id;
    bool heldBefore;
  };
  // Whether each captain was held is noted before receive runs, because afterwards a captain just
  // obtained is among those held and the popup could no longer tell the two apart.
  std::vector<Obtained> captains;
  for (const data::Reward& reward : rewards) {
    if (reward.type != data::RewardType::Captain || reward.count <= 0) continue;
    // A captain listed in several rewards is noted once and so gets one popup, however many copies
    // there are.
    if (std::ranges::find(captains, reward.id, &Obtained::id) != captains.end()) continue;
    captains.push_back({reward.id, holdsCaptain(preview.sample(), reward.id)});
  }
  receive(preview, rewards);
  for (const Obtained& obtained : captains) {
    // A captain without a row gets no popup, as there would be nothing to fill it with.
    // receiveCaptain passes over the same id.
    if (preview.tables().load(data::Config_Hero).find(obtained.id) == nullptr) continue;
    // What was noted is captured by value, so a popup filled again still tells how things stood
    // before the reward. The row is looked up anew at each fill.
    preview.openFilled("ACQUIREHERO", [obtained](Preview& preview, scene::Node& popup) {
      if (const data::Hero* captain = preview.tables().load(data::Config_Hero).find(obtained.id)) {
        presentCaptain(preview, popup, *captain, obtained.heldBefore);
      }
    });
  }
  // The list of rewards opens after the captains' popups, and it covers all the rewards, captains
  // included. An empty list opens nothing.
  if (!rewards.empty()) showRewards(preview, rewards);
}

namespace {

/// A heading that stands between two ornaments on a plate. One too long for the room between them puts them away, and
/// is fitted to the plate, so that it reaches over neither the ornaments nor the plate's edges.
void fitHeading(Preview& preview, scene::TextNode& heading, scene::Node& left, scene::Node& right, double plate) {
  // Half of the width that an ornament takes up in its parent. The scale is made positive because
  // one of a pair may be the other one mirrored.
  const auto half = [&preview](const scene::Node& node) {
    return node.extent(preview.canvas()).width * std::abs(node.scale.x) / 2;
  };
  // Both ornaments are taken to be anchored at their middles. With the left one at 100, the right
  // one at 400 and each 40 wide, the room is (400 - 20) - (100 + 20) = 260.
  const double between = (right.position.x - half(right)) - (left.position.x + half(left));
  if (preview.canvas().textSize(heading).width <= between) return;
  left.visible = right.visible = false;
  constexpr double kMargin = 20;
  // The margin is kept on both sides, so a plate 400 wide leaves 360 for the heading.
  fitWidth(preview, heading, plate - 2 * kMargin);
}

}  // namespace

// The extra code may be empty. Where it is given, it runs last at each fill, when heading and body
// are already in place, so it can add to them or change them.
void showExplanation(Preview& preview, const std::string& heading, const std::string& body, const Wire::Code& more) {
  // The window holds what it explains, so that it explains the same when it is filled again.
  preview.openFilled("ui/common/ShowInfo", [heading, body, more](Preview& preview, scene::Node& window) {
    auto& title = window.at<scene::TextNode>("bg/Text_1");
    title.setText(heading);
    fitHeading(preview, title, window.at("bg/Image_1"), window.at("bg/Image_2"), window.at("bg").extent(preview.canvas()).width);
    // The one block of text is headed by the same words as the window.
    scene::Node& block = window.at("bg/(placed)/Node");
    auto& blockTitle = block.at<scene::TextNode>("Text_1");
    blockTitle.setText(heading);
    fitHeading(preview, blockTitle, block.at("Image_2"), block.at("Image_3"), block.at("Image_1").extent(preview.canvas()).width);
    block.at<scene::TextNode>("Text_2").setText(body);
    if (more) more(preview, window);
  });
}

// The title and the lines are paths to texts on the screen. They are read at the tap, not when the
// wire is built, so the window explains in the words shown at that moment.
Wire explains(std::string_view button, std::string_view title, std::vector<std::string> lines) {
  return onTap(button, runs([title = std::string(title), lines = std::move(lines)](Preview& preview, scene::Node& root) {
                 std::string body;
                 for (const std::string& line : lines) {
                   // The break goes before a line and not after it, so the body ends without one.
                   // An empty line at the start adds nothing, while one between two others leaves
                   // a blank line.
                   if (!body.empty()) body += '\n';
                   body += root.at<scene::TextNode>(line).text;
                 }
                 showExplanation(preview, root.at<scene::TextNode>(title).text, body);
               }));
}

// The rewards are worked out afresh at each tap, and nothing here records that they were paid. A
// control that may pay only once needs a function that returns an empty list the next time, or
// claims instead.
Wire pays(std::string_view button, RewardsOf rewards) {
  return onTap(button, runs([rewards = std::move(rewards)](Preview& preview, scene::Node&) {
                 const std::vector<data::Reward> paid = rewards(preview);
                 // A control that pays nothing, such as a step not reached or already claimed, opens nothing.
                 if (paid.empty()) return;
                 handOver(preview, paid);
               }));
}

// A claim is recorded under the table's name together with the key, so steps with the same key in
// two tables are claimed separately.
bool claimed(Preview& preview, std::string_view table, int key) {
  return preview.sample().events.claimed.contains({std::string(table), key});
}

void claims(Preview& preview, scene::Node& button, PaidStep step) {
  auto* face = button.as<scene::ButtonNode>();
  // Whether the step was reached is fixed when the button is wired, while the claim is looked up
  // at each call. A step reached later needs the screen filled again.
  const auto open = [&preview, step] { return step.reached && !claimed(preview, step.table, step.key); };
  if (face) face->enabled = open();
  // The tap asks again instead of relying on the disabled face, since the node may not be a button
  // at all and then has no face to disable.
  whenTapped(button, [&preview, &button, step, open] {
    if (!open()) return;
    // The claim is recorded before the rewards are handed over, so whatever is filled by the
    // windows that handOver opens already finds the step claimed, and a second tap pays nothing.
    preview.sample().events.claimed.insert({std::string(step.table), step.key});
    if (auto* face = button.as<scene::ButtonNode>()) face->enabled = false;
    handOver(preview, step.rewards);
  });
}

// Enabled, colour and opacity are all set for each state, so a box can pass from any state to
// another without a trace of the last. Only a waiting box takes taps; a taken one is grey at full
// opacity, and one not reached keeps its colour but is dimmed.
void showBox(scene::ButtonNode& box, BoxState state) {
  constexpr std::uint8_t kDimmed = 100;
  constexpr scene::Colour kTaken{128, 128, 128};
  box.enabled = state == BoxState::Waiting;
  box.colour = state == BoxState::Taken ? kTaken : scene::Colour{};
  box.opacity = state == BoxState::Unreached ? kDimmed : 255;
}

void claimsBox(Preview& preview, scene::ButtonNode& box, PaidStep step) {
  const auto show = [&preview, &box, step] {
    showBox(box, claimed(preview, step.table, step.key) ? BoxState::Taken
                 : step.reached                         ? BoxState::Waiting
                                                        : BoxState::Unreached);
  };
  claims(preview, box, step);
  show();
  // The handler that claims has just set is copied into the new one, so claims must run first. A
  // tap then records the claim and pays before the box is shown again, and so the box turns to
  // taken at once.
  whenTapped(box, [show, tap = box.onTap] {
    if (tap) tap();
    show();
  });
}

// The class goes into the picture's name as its number. Class 2 gives "worldMapMini_city2.png" on
// the mini map and "worldMap_21.png" otherwise, where the closing 1 is a fixed part of the name.
std::string portClassPicture(data::PortClass portClass, PortPictures set) {
  const int type = static_cast<int>(portClass);
  return set == PortPictures::MiniMap ? fmt::format("worldMapMini_city{}.png", type) : fmt::format("worldMap_{}1.png", type);
}

// The sizes stand in the order of the classes from 1 on, so class 3 takes the third entry, 32 by
// 31. A class outside 1 to 4 has no size, and the caller must be ready for that.
std::optional<scene::Size> miniMapIconSize(data::PortClass portClass) {
  constexpr std::array<scene::Size, 4> kSizes{{{24, 21}, {30, 26}, {32, 31}, {38, 43}}};
  const int type = static_cast<int>(portClass);
  if (type < 1 || type > std::ssize(kSizes)) return std::nullopt;
  return kSizes[static_cast<std::size_t>(type - 1)];
}

void markTerritory(scene::Node& miniMap, const std::vector<int>& ports) {
  scene::Node* tiles = miniMap.find("rootContainer/Node_1");
  scene::Node* first = tiles ? tiles->search("cityBg1") : nullptr;
  // The shape of port 1 is searched for at any depth, and its parent is taken as the holder of all
  // the shapes. A map without the container or that shape is left unchanged.
  scene::Node* shapes = first ? first->parent() : nullptr;
  if (!shapes) return;
  for (const auto& shape : shapes->children()) {
    const std::string_view name = shape->name;
    if (!name.starts_with("cityBg")) continue;
    const auto port = trailingNumber(name);
    // The port is the number that ends the shape's name, so "cityBg12" shows when port 12 is in
    // the list. A shape whose name ends in no number is hidden, and children with other names are
    // not touched.
    shape->visible = port && std::ranges::find(ports, *port) != ports.end();
  }
}

void markGuildTerritory(Preview& preview, scene::Node& miniMap) { markTerritory(miniMap, portsHeld(preview.sample())); }

// The player's own guild is asked first, so its ports bear its present name whatever a report
// says. An empty string means that no holder is known; holderLineOf puts the words for no guild in
// its place for display.
std::string holderOf(const Sample& sample, int port) {
  if (sample.guild.joined && std::ranges::find(sample.guild.ports, port) != sample.guild.ports.end()) return sample.guild.name;
  const auto report = sample.portReports.find(port);
  return report == sample.portReports.end() ? "" : report->second.holder;
}

std::string holderLineOf(const Sample& sample, int port) {
  const std::string holder = holderOf(sample, port);
  return holder.empty() ? std::string(kNoGuild) : holder;
}

std::string ownGuildName(const Sample& sample) { return sample.guild.joined ? sample.guild.name : std::string(kNoGuild); }

// A port being at war is not enough: it must also be among those that the guild declared on.
// Outside a guild the answer is false, whatever the other fields still hold.
bool warDeclared(const Sample& sample) {
  const Sample::Guild& guild = sample.guild;
  return guild.joined && std::ranges::find(guild.declaredOn, guild.portAtWar) != guild.declaredOn.end();
}

// Hard hunts count only where the normal ones are cleared, and normal ones only where the port is
// open. A record of hard hunts alone therefore yields neither.
HuntsCleared huntsClearedAt(const Sample& sample, int port) {
  const bool normal = sample.ports.contains(port) && sample.hunts.normalCleared.contains(port);
  return {.normal = normal, .hard = normal && sample.hunts.hardCleared.contains(port)};
}

const std::vector<int>& portsHeld(const Sample& sample) {
  // The function returns a reference, so the empty list for a player without a guild has to
  // outlive the call; hence the static.
  static const std::vector<int> kNone;
  return sample.guild.joined ? sample.guild.ports : kNone;
}

// The index counts the other members, the player not among them. An index past the end and a
// member without a name both show a dash, and standsInGuild leaves the names empty.
std::string memberNameShown(const Sample& sample, std::size_t other) {
  const std::vector<Sample::Guild::Member>& sent = sample.guild.otherMembers;
  return other < sent.size() && !sent[other].name.empty() ? sent[other].name : "-";
}

// Puts the player into a guild as if newly arrived: what is not passed in is reset, so nothing of
// an earlier guild shows through. A field added to the guild's state needs its reset here too.
void standsInGuild(Preview& preview, std::string name, int level, int members, std::int64_t fund, int post) {
  const data::GameData::Guild& posts = preview.tables().load(data::Config_GameData).faction;
  Sample& sample = preview.sample();
  Sample::Guild& guild = sample.guild;
  guild.joined = true;
  guild.name = std::move(name);
  guild.level = level;
  guild.members = members;
  guild.fund = fund;
  guild.post = post;
  guild.ports.clear();
  guild.declaredOn.clear();
  guild.portAtWar = 0;
  guild.declaringOn.reset();
  guild.otherMembers.clear();
  guild.contribution = 0;
  // A founder's guild bears the flag chosen for it; a guild joined, its own, which the server sends.
  guild.flag = post == posts.position.FACTION_MASTER ? guild.foundingFlag : std::nullopt;
  // A guild joined has its other members from the master down, one of each post and then the plain members.
  if (post != posts.position.FACTION_MASTER) {
    // Counting starts at 1 because the player is one of the members. With 6 members and a
    // FACTION_MASSES of 4, the five others get the posts 1, 2, 3, 4 and 4. A guild with one member
    // gets no others.
    for (int other = 1; other < members; ++other) {
      guild.otherMembers.push_back({.name = {}, .post = std::min(other, posts.position.FACTION_MASSES)});
    }
  }
  guild.notice.clear();
  guild.applications = 0;
  guild.technologyLevels.clear();
  // The constellation starts at 1, unlike the counters around it, which start at 0.
  guild.constellation = 1;
  guild.constellationPoints = 0;
  guild.lastStageClaimed = 0;
  guild.campUnits.clear();
  guild.campFleetsAttacking = 0;
  guild.campFleetsDefending = 0;
  guild.campFleetsWithdrawn = 0;
  // This value lies outside the guild's own state but belongs to the stay in it, so it is reset
  // along with the rest.
  sample.court.ownGate = 0;
}

// The guild's screen takes the place of the popup. The palace screen is closed as well if it is
// open, and its absence is no error, so this works from wherever the popup was reached.
void entersGuild(Preview& preview, scene::Node& inPopup) {
  preview.replace(inPopup, "NEWPALACEUI");
  if (scene::Node* entry = preview.findOpen("ui/palace/Palace")) preview.close(*entry);
}

// The wait begins when the screen is wired, not when the wire is built. The screen's name is
// copied, as the caller's view may be gone by the time that the delay ends.
Wire goesAfter(double seconds, std::string_view screen) {
  return runs([seconds, screen = std::string(screen)](Preview& preview, scene::Node& root) {
    preview.after(root, seconds, [&preview, &root, screen] { preview.replace(root, screen); });
  });
}

Wire closesAfter(double seconds) {
  return runs([seconds](Preview& preview, scene::Node& root) {
    preview.after(root, seconds, [&preview, &root] { preview.close(root); });
  });
}

Wire closesOnAnyTap() { return group({closes(""), closes("panel")}); }

Wire overTheSea() { return over(data::battleScenePath(2)); }

Wire withoutBarTitle() { return hides("node_top/bg_top/Image_name_bg"); }

Wire titled(std::string_view picture) { return paints("node_top/bg_top/Image_name_bg/Image_name", picture); }

void setText(scene::Node& root, std::string_view path, const std::string& words) {
  root.at<scene::TextNode>(path).setText(words);
}

// Narrows in two steps. fitToWidth is tried first, and only a text that still measures too wide at
// its scale becomes a box of that width, as high as its wrapped lines.
void fitWidth(Preview& preview, scene::TextNode& text, double width) {
  const platform::Canvas& canvas = preview.canvas();
  // A text with a fixed box is left alone. That includes one that an earlier call here has
  // wrapped, so such a text is not fitted again when its words change.
  if (text.fixedBox) return;
  fitToWidth(canvas, text, width);
  if (canvas.textSize(text).width * std::abs(text.scale.x) <= width) return;
  text.fixedBox = true;
  text.size = scene::Size{width, canvas.wrappedSize(text, width).height};
}

void fitBetween(Preview& preview, scene::TextNode& text, double from, double to) {
  const double reach = std::abs(text.scale.x);
  double width = std::numeric_limits<double>::infinity();
  // The anchor says how the width is shared out around the position, and the tighter side decides.
  // With anchor 0.5 at position 100, between 20 and 150, the left side allows 80 / 0.5 = 160 and
  // the right side 50 / 0.5 = 100, so the text gets 100. The tests on the anchor also keep the
  // divisors from being zero.
  if (text.anchor.x > 0) width = std::min(width, (text.position.x - from) / text.anchor.x);
  if (text.anchor.x < 1) width = std::min(width, (to - text.position.x) / (1 - text.anchor.x));
  // A position already past one of the ends gives a negative width, which is raised to zero. A
  // text scaled to nothing is left alone.
  if (reach > 0 && std::isfinite(width)) fitWidth(preview, text, std::max(0.0, width));
}

void showLevelBeside(Preview& preview, scene::Node& mark, int level) {
  // The number's middle stands at the middle of the word's 24 points.
  constexpr double kMiddle = 12;
  // A mark that was filled before already has its number, which is changed in place so that a
  // second one is not drawn over it.
  if (scene::Node* shown = mark.find("label")) return shown->as<scene::TextNode>()->setText(std::to_string(level));
  // The wire's code is run at once with the mark as its root, instead of being handed to a screen
  // to run later.
  labelsAfter("", std::to_string(level), kMiddle).code(preview, mark);
}

void titleInWords(scene::Node& screen, const std::string& words) {
  auto& picture = screen.at<scene::ImageNode>("node_top/bg_top/Image_name_bg/Image_name");
  // Only a screen that still bears this one picture gets a title in words. Where the title has
  // been painted with another picture, as titled does, it stays.
  if (picture.texture.name != "artText2_chuanshuo.png") return;
  picture.visible = false;
  const scene::NodeRecord place{.name = "title", .position = picture.position, .anchor = {0.5, 0.5}};
  const scene::TextRecord look{.text = words, .fontSize = 24, .hAlign = scene::HAlign::Centre};
  // The words are added under the picture's own parent, where the position copied from the picture
  // means the same place.
  picture.parent()->add(std::make_unique<scene::TextNode>(place, look));
}

// The captains held are split between the sample's main captain and the list of the others, so
// both have to be asked.
bool holdsCaptain(const Sample& sample, int id) {
  return sample.captain.id == id ||
         std::ranges::any_of(sample.otherCaptains, [id](const Sample::HeldCaptain& held) { return held.id == id; });
}

namespace {

/// A captain just obtained holds its skills at their first level.
constexpr int kFirstSkillLevel = 1;

/// The skill's name and, under it, its description at the first level, hanging from an anchor at their top left.
void nameAndDescribeSkill(Preview& preview, scene::Node& anchor, const data::Hero& captain, const data::HeroSkill& skill) {
  // What an earlier fill added is removed first; otherwise the new name and text would be drawn
  // over the old ones.
  for (const char* name : {"name", "text"}) {
    if (scene::Node* was = anchor.find(name)) was->detach().reset();
  }
  // The line that says the captain is held already runs across the frame's top, where the anchor stands: the skill's
  // name starts under it, and its text under the name.
  constexpr double kUnderTheHeldLine = -18;
  const scene::NodeRecord namePlace{.name = "name", .position = {0, kUnderTheHeldLine}, .anchor = {0, 1}};
  anchor.add(std::make_unique<scene::TextNode>(
      namePlace, scene::TextRecord{.text = skill.name, .fontSize = 24, .shadow = scene::Shadow{}}));
  // The text starts 36 under the name, at -54 from the anchor. Its box is fixed, so the
  // description wraps within 420 points and does not widen the popup.
  const scene::NodeRecord textPlace{
      .name = "text", .position = {0, kUnderTheHeldLine - 36}, .anchor = {0, 1}, .size = scene::Size{420, 96}};
  auto& text = static_cast<scene::TextNode&>(
      anchor.add(std::make_unique<scene::TextNode>(textPlace, scene::TextRecord{.fixedBox = true})));
  describeSkill(preview, text, &captain, skill.id, kFirstSkillLevel);
}

}  // namespace

// Without a word on whether the captain was held before, the sample is asked as it stands now.
// That is right only while nothing has been handed over yet, which is why handOver passes what it
// noted earlier.
void presentCaptain(Preview& preview, scene::Node& popup, const data::Hero& captain, std::optional<bool> heldBefore) {
  auto& body = popup.at<scene::ImageNode>("body");
  showPicture(body, "heroBodyBig_" + std::to_string(captain.id) + ".png", body.size.value_or(scene::Size{}));
  popup.at<scene::TextNode>("Node_info/name").setText(captain.name);
  // The grade in the corner is the captain's aptitude as the player sees it, in the art that its cards show it in.
  popup.at<scene::ImageNode>("Node_info/level").texture = {"common_zizhi_" + std::to_string(captain.showPotential) + ".png"};
  // The stars are those of the captain's row, as it is obtained, not those of one that the player
  // may have raised.
  for (int star = 1; star <= 5; ++star) popup.at("Node_info/star" + std::to_string(star)).visible = star <= captain.star;
  // The ship type's icon on its badge is of the badge's own picture family, as the template's is.
  popup.at<scene::ImageNode>("Node_info/job_bg/job").texture = {"heroui_czxl_" + std::to_string(captain.job) + ".png"};
  // Only the captain's first skill is shown. If it has no row, the icon and the texts keep what
  // the layout or an earlier fill gave them.
  if (const data::HeroSkill* skill = preview.tables().load(data::Config_HeroSkill).find(captain.sk1)) {
    auto& icon = popup.at<scene::ImageNode>("Node_info/skillbg/skill");
    icon.texture = {"icons_skill" + std::to_string(skill->icon) + ".png"};
    icon.size = scene::Size{80, 80};
    nameAndDescribeSkill(preview, popup.at("Node_info/skillbg/skill_info"), captain, *skill);
  }
  const bool held = heldBefore.value_or(holdsCaptain(preview.sample(), captain.id));
  popup.at("Node_info/Text_1").visible = held;
  auto& fragments = popup.at<scene::TextNode>("Node_info/Text_2");
  fragments.visible = held;
  if (const auto count = duplicateCaptainFragments(preview, captain); held && count) {
    // The count stands before the words ("999조각 전환"), whichever captain the popup was filled with first.
    const std::size_t words = fragments.text.find_first_not_of("0123456789");
    // Only the digits at the front are exchanged, so with a count of 30 the words after 999 now
    // follow 30. A text made of digits alone becomes the count by itself.
    fragments.setText(std::to_string(*count) + (words == std::string::npos ? std::string() : fragments.text.substr(words)));
  }
}
Wire untitled() { return hides("node_top/bg_top/Image_name_bg/Image_name"); }

// The buttons and the fold control show together, and the unfold control shows exactly when they
// do not. The menu is put straight before the names, so it must end with its path separator; each
// name in turn takes the place of the #.
Wire foldsMenu(const std::string& menu, bool folded) {
  const auto unlessFolded = folded ? hides : shows;
  return group({
      each({"Mail", "Mall", "Event", "Juntuan", "Season", "Practice", "Jiuguan", "Chengzhan", "Business", "Activity", "Rank"},
           unlessFolded(menu + "Button_#")),
      unlessFolded(menu + "Button_Fold"),
      (folded ? shows : hides)(menu + "Button_Unfold"),
  });
}

namespace {

/// The nodes under a holder that have both children, in drawing order; what lies inside one of them is not looked at.
void collectChoices(scene::Node& node, std::string_view touch, std::string_view mark, std::vector<scene::Node*>& found) {
  for (const auto& child : node.children()) {
    if (child->find(touch) && child->find(mark)) {
      // The place in this list is what picksOne and keepsTicks keep in the screen's view. A layout
      // whose choices change their order or number between fills would restore a different choice.
      found.push_back(child.get());
    } else {
      collectChoices(*child, touch, mark, found);
    }
  }
}

}  // namespace

Wire picksOne(std::string_view holder, std::string_view touch, std::string_view mark, std::string_view actsOnPick) {
  return runs([path = std::string(holder), touch = std::string(touch), mark = std::string(mark),
               control = std::string(actsOnPick)](Preview& preview, scene::Node& root) {
    // The tap handlers run long after this function has returned, and each has to clear the marks
    // of all the others, so they share ownership of the list.
    auto choices = std::make_shared<std::vector<scene::Node*>>();
    collectChoices(root.at(path), touch, mark, *choices);
    // The choice made is the screen's view, by its place among the choices: filled again, the screen marks it still.
    const std::string kept = "picked " + path;
    const Preview::View& view = preview.view(root);
    const auto picked = view.find(kept);
    auto* acting = control.empty() ? nullptr : &root.at<scene::ButtonNode>(control);
    // The control that acts on the choice stays disabled until there is one, whether restored from
    // the view or made by a tap.
    if (acting) acting->enabled = picked != view.end();
    for (std::size_t at = 0; at < choices->size(); ++at) {
      scene::Node* choice = (*choices)[at];
      // Each mark is set outright, so a mark that the layout shows as a sample disappears when
      // nothing has been picked.
      choice->at(mark).visible = picked != view.end() && picked->second == static_cast<int>(at);
      whenTapped(choice->at(touch), [&preview, &root, choices, choice, mark, kept, at, acting] {
        for (scene::Node* other : *choices) other->at(mark).visible = other == choice;
        preview.view(root)[kept] = static_cast<int>(at);
        if (acting) acting->enabled = true;
      });
    }
  });
}

// Ticks are independent of one another, unlike the single choice of picksOne, so each has its own
// entry in the view, named by the holder's path and its place.
Wire keepsTicks(std::string_view holder, std::string_view touch, std::string_view mark) {
  return runs([path = std::string(holder), touch = std::string(touch), mark = std::string(mark)](Preview& preview,
                                                                                                 scene::Node& root) {
    std::vector<scene::Node*> choices;
    collectChoices(root.at(path), touch, mark, choices);
    const Preview::View& view = preview.view(root);
    for (std::size_t at = 0; at < choices.size(); ++at) {
      const std::string kept = "ticked " + path + " " + std::to_string(at);
      scene::Node& shown = choices[at]->at(mark);
      // Only a tick kept from an earlier tap overrides the mark. Without one, the mark stays as
      // the layout or earlier wiring set it.
      if (const auto ticked = view.find(kept); ticked != view.end()) shown.visible = ticked->second != 0;
      scene::Node& box = choices[at]->at(touch);
      // The box's own handler is what turns the mark, so it is copied here and runs first, and the
      // mark is read afterwards. Wiring that sets that handler has to come before this.
      whenTapped(box, [&preview, &root, &shown, kept, tick = box.onTap] {
        if (tick) tick();
        preview.view(root)[kept] = shown.visible ? 1 : 0;
      });
    }
  });
}

// The count runs on from one block of rows to the next, so two blocks of three rows are numbered 1
// to 6.
Wire countsDays(std::string_view list, std::string_view textName, std::string_view unit) {
  return runs([path = std::string(list), name = std::string(textName), suffix = std::string(unit)](Preview&, scene::Node& root) {
    int day = 0;
    for (const auto& block : root.at(path).children()) {
      for (const auto& row : block->children()) row->at<scene::TextNode>(name).setText(std::to_string(++day) + suffix);
    }
  });
}

namespace {

// A list holds blocks and the blocks hold rows. Only a row's own visibility counts here, not that
// of its block.
bool anyRowShown(const scene::Node& list) {
  return std::ranges::any_of(list.children(), [](const auto& block) {
    return std::ranges::any_of(block->children(), [](const auto& row) { return row->visible; });
  });
}

}  // namespace

// The note changes only on a tap: filling the screen does not show or hide it, so its first state
// is up to the layout or other wiring.
Wire noteOnceEmptied(const std::string& list, const std::string& note, std::vector<std::string> buttons) {
  return runs([list, note, buttons = std::move(buttons)](Preview&, scene::Node& root) {
    scene::Node& rows = root.at(list);
    scene::Node& empty = root.at(note);
    for (const auto& block : rows.children()) {
      for (const auto& row : block->children()) {
        for (const std::string& name : buttons) {
          scene::Node& button = row->at(name);
          // The button's earlier handler, copied here, runs first because it is what may hide the
          // row; the rows are counted after it. This wire must therefore follow the one that sets
          // those handlers.
          whenTapped(button, [&rows, &empty, taken = button.onTap] {
            if (taken) taken();
            empty.visible = !anyRowShown(rows);
          });
        }
      }
    }
  });
}

namespace {

// Gives the place where the closing digits begin, or the text's length if it ends in none. For a
// text of digits only, the search finds nothing and npos + 1 wraps round to 0, which is the right
// start.
std::size_t digitsFrom(std::string_view text) { return text.find_last_not_of("0123456789") + 1; }

/// A number kept to a quantity's bounds. Where the tables leave less than the least, the least it is.
int bounded(const Quantity& quantity, Preview& preview, long number) {
  const int most = quantity.mostFor ? quantity.mostFor(preview) : quantity.most;
  // std::clamp requires a lower bound that is not above the upper one, so the upper is raised to
  // the least first. With a least of 1 and a most of 0, the result is 1.
  return static_cast<int>(std::clamp<long>(number, quantity.least, std::max(quantity.least, most)));
}

/// The name under which a screen's view keeps a quantity chosen on it.
std::string keptAs(const Quantity& quantity) { return "quantity " + quantity.text; }

/// Shows a quantity in place of the number that ends its text, and what follows from it. The screen's view keeps it,
/// so that the screen filled again shows the quantity chosen.
void show(const Quantity& quantity, Preview& preview, scene::Node& root, long number) {
  auto& text = root.at<scene::TextNode>(quantity.text);
  const int shown = bounded(quantity, preview, number);
  // The words before the closing number are kept. A text that ends in no number gets the quantity
  // added at its end.
  text.setText(text.text.substr(0, digitsFrom(text.text)) + std::to_string(shown));
  // The number is kept before the follow-up code runs, so code that looks into the view finds the
  // new quantity. Both get the bounded number and not the one asked for.
  preview.view(root)[keptAs(quantity)] = shown;
  if (quantity.follows) quantity.follows(preview, root, shown);
}

}  // namespace

// Replaces the last number in the text wherever it stands and keeps the words on both sides: with
// 30, "Lv.12 max" becomes "Lv.30 max". A text without digits gets the number at its end.
void putNumber(scene::TextNode& text, std::int64_t number) {
  const std::size_t end = text.text.find_last_of("0123456789");
  if (end == std::string::npos) return text.setText(text.text + std::to_string(number));
  const std::size_t start = text.text.find_last_not_of("0123456789", end);
  const std::size_t from = start == std::string::npos ? 0 : start + 1;
  text.setText(text.text.substr(0, from) + std::to_string(number) + text.text.substr(end + 1));
}

// Each call starts an empty list as large as the area. An earlier list of that name is destroyed
// along with its rows, so pointers to those rows must not be used after this.
scene::Node& scrollingList(Preview& preview, scene::Node& area, std::string_view name) {
  if (scene::Node* was = area.find(name)) was->detach().reset();
  const scene::NodeRecord place{.name = std::string(name), .touch = true, .size = area.extent(preview.canvas())};
  return area.add(std::make_unique<scene::ScrollNode>(place, scene::ScrollRecord{}));
}

namespace {

/// A marker that shows while a scrolling list's rows reach past one edge of its view, by how far it is scrolled.
Wire marksRowsBeyond(std::string_view list, std::string_view marker, bool above) {
  return runs([list = std::string(list), marker = std::string(marker), above](Preview& preview, scene::Node& screen) {
    scene::Node* mark = screen.find(marker);
    if (mark == nullptr) return;
    auto show = [&screen, list, mark, above](double) {
      // A list out of sight, as behind another tab, has no rows in view either way.
      const scene::Node* rows = screen.find(list);
      const auto* scroller = rows && rows->visible ? dynamic_cast<const scene::Scroller*>(rows) : nullptr;
      // The offset is what has been scrolled past the top, and the range less the offset is what
      // remains below. With a range of 200, an offset of 200 means rows above and none below.
      const double beyond = scroller == nullptr ? 0 : above ? scroller->offset()
                                                            : scroller->range() - scroller->offset();
      // Half a point is allowed for, so a list resting at its edge does not show the marker
      // because of a tiny remainder.
      const bool shown = beyond > 0.5;
      // The return value says whether the marker has changed, so the calls that find it as it
      // should be report no change.
      if (mark->visible == shown) return false;
      mark->visible = shown;
      return true;
    };
    // Run once at wiring, so that the marker is right from the start and not only after the first
    // watched step.
    show(0);
    preview.watch(screen, show);
  });
}

}  // namespace

Wire marksRowsBelow(std::string_view list, std::string_view marker) { return marksRowsBeyond(list, marker, false); }

Wire marksRowsAbove(std::string_view list, std::string_view marker) { return marksRowsBeyond(list, marker, true); }

// The rows are read from the holder's last child, the block added most recently; earlier children
// are not looked at. A holder without children gives an empty list.
std::vector<scene::Node*> rowsOf(scene::Node& holder) {
  std::vector<scene::Node*> found;
  if (holder.children().empty()) return found;
  for (const auto& row : holder.children().back()->children()) found.push_back(row.get());
  return found;
}

std::string signedPercent(double fraction) { return data::withSign(data::percentText(fraction, 6)); }

std::optional<std::int64_t> captainFragments(Preview& preview) { return captainFragments(preview, preview.sample().captain.id); }

// Two kinds of nothing are kept apart: no value means that the id has no captain, while zero means
// a captain whose fragments are not held.
std::optional<std::int64_t> captainFragments(Preview& preview, int id) {
  const data::Hero* captain = preview.tables().load(data::Config_Hero).find(id);
  if (captain == nullptr) return std::nullopt;
  const auto& items = preview.sample().items;
  const auto held = items.find(captain->needSoul);
  return held == items.end() ? 0 : held->second;
}

// Gives the fragments held and the fragments needed, in that order. There is no value when no
// further star can be reached.
std::optional<std::pair<std::int64_t, int>> fragmentsTowardNextStar(Preview& preview, const data::Hero& captain) {
  const Sample& sample = preview.sample();
  std::optional<int> star;
  if (sample.captain.id == captain.id) star = sample.captain.star;
  for (const Sample::HeldCaptain& held : sample.otherCaptains) {
    if (held.id == captain.id) star = held.star;
  }
  // The largest star there can be has none after it.
  const std::optional<int> next = star ? data::following(*star) : 1;
  if (!next) return std::nullopt;
  // The price is in the row of the star aimed at: a captain held at 3 stars looks up row 4, and
  // one not held looks up row 1. A captain at the top star finds no further row.
  const data::HeroStar* grade = preview.tables().load(data::Config_HeroStar).find(*next);
  if (!grade || grade->soul <= 0) return std::nullopt;
  const auto found = sample.items.find(captain.needSoul);
  return std::pair{found == sample.items.end() ? 0 : found->second, grade->soul};
}

void spendCaptainFragments(Preview& preview, std::int64_t count) {
  spendCaptainFragments(preview, preview.sample().captain.id, count);
}

// Does not report whether there were enough, so the caller has to compare with captainFragments
// first.
void spendCaptainFragments(Preview& preview, int id, std::int64_t count) {
  const data::Hero* captain = preview.tables().load(data::Config_Hero).find(id);
  if (captain == nullptr) return;
  auto& items = preview.sample().items;
  const auto held = items.find(captain->needSoul);
  if (held == items.end()) return;
  // Spending more than is held ends at zero and not below it.
  held->second = std::max<std::int64_t>(0, data::saturatedDifference(held->second, count));
  // An item used up is removed from the map, so that it does not remain there as an entry of zero.
  if (held->second == 0) items.erase(held);
}

std::optional<int> portCaptain(Preview& preview) {
  const data::City* port = preview.tables().load(data::Config_City).find(preview.sample().portInView);
  if (port == nullptr) return std::nullopt;
  return port->heroId;
}

// Zero stands both for a port without a captain to be found and for a captain whose favour has no
// record yet.
int portCaptainsFavour(Preview& preview) {
  const std::optional<int> captain = portCaptain(preview);
  if (!captain) return 0;
  const auto& favour = preview.sample().portVisits.favour;
  const auto found = favour.find(*captain);
  return found == favour.end() ? 0 : found->second;
}

// The slot is the first child of the anchor's last child. Neither step is tested, so the anchor
// must already hold a slot.
scene::Node& heldSlot(scene::Node& anchor) { return *anchor.children().back()->children().front(); }

// Anchors beyond the rewards are hidden and not filled, and rewards beyond the anchors are not
// shown. rewardPlacesFault is the check that reports a list with more entries than its screen has
// places.
void fillHeldSlots(Preview& preview, scene::Node& root, const std::vector<std::string>& anchors,
                   const data::RewardSpec& rewards) {
  for (std::size_t slot = 0; slot < anchors.size(); ++slot) {
    scene::Node& anchor = root.at(anchors[slot]);
    anchor.visible = slot < rewards.size();
    if (anchor.visible) fillSlot(preview, heldSlot(anchor), rewards[slot]);
  }
}

// "cityBg12" gives 12. There is no value for a text that does not end in a digit, nor for a number
// too large for an int, so callers need not guard against overflow.
std::optional<int> trailingNumber(std::string_view text) {
  const std::string_view digits = text.substr(digitsFrom(text));
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

Wire Quantity::step(std::string_view button, int by) const {
  return onTap(button, runs([quantity = *this, by](Preview& preview, scene::Node& root) {
                 // The present quantity is read from the text on the screen. If that ends in no
                 // number, the step starts from the least.
                 const int now = trailingNumber(root.at<scene::TextNode>(quantity.text).text).value_or(quantity.least);
                 // Stepping from past either bound lands on it, and no step overflows.
                 show(quantity, preview, root, static_cast<long>(bounded(quantity, preview, now)) + by);
               }));
}

// The most is asked for at the tap, so it follows changes to the sample made since the screen was
// filled.
Wire Quantity::max(std::string_view button) const {
  return onTap(button, runs([quantity = *this](Preview& preview, scene::Node& root) {
                 show(quantity, preview, root, quantity.mostFor ? quantity.mostFor(preview) : quantity.most);
               }));
}

Wire Quantity::min(std::string_view button) const {
  return onTap(button, runs([quantity = *this](Preview& preview, scene::Node& root) {
                 show(quantity, preview, root, quantity.least);
               }));
}

Wire Quantity::startsAt(int number) const {
  return runs([quantity = *this, number](Preview& preview, scene::Node& root) {
    // Filled again, the screen shows the quantity last chosen on it; a tap that sets the start sets it afresh.
    const Preview::View& view = preview.view(root);
    const auto kept = view.find(keptAs(quantity));
    // A kept quantity goes through the bounds again in show, so it comes down if the most has
    // fallen since it was chosen.
    show(quantity, preview, root, preview.filling() && kept != view.end() ? kept->second : number);
  });
}

// The number is worked out afresh each time that this runs and replaces the one kept in the view,
// whereas startsAt restores the kept one on a refill.
Wire Quantity::startsFrom(std::function<int(Preview& preview)> number) const {
  return runs([quantity = *this, number = std::move(number)](Preview& preview, scene::Node& root) {
    show(quantity, preview, root, number(preview));
  });
}

// 50 gained of 200 needed gives 25. Experience beyond the need stays at 100. The need must not be
// zero, which levelProgress sees to by giving no progress at all in that case.
double LevelProgress::percent() const { return std::clamp(100.0 * gained / needed, 0.0, 100.0); }

// The need is written in the row of the level after the player's, so at the last level there is no
// such row and no progress to show.
std::optional<LevelProgress> levelProgress(Preview& preview) {
  const Sample::Player& player = preview.sample().player;
  const data::PlayerLevel* next = preview.tables().load(data::Config_PlayerExp).after(player.level);
  if (!next || next->exp <= 0) return std::nullopt;
  return LevelProgress{player.levelExp, next->exp};
}

// The band is chosen by how far the world's level is above the player's; a player ahead of it
// gives a negative difference. A difference that no band covers has no bonus.
std::optional<int> experienceBonus(Preview& preview) {
  const Sample::Player& player = preview.sample().player;
  const data::ExpRateBand* band =
      data::expRateBand(preview.tables().load(data::Config_ExpAddRate), data::saturatedDifference(player.worldLevel, player.level));
  return band ? std::optional(band->rate) : std::nullopt;
}

void showExperienceBonus(Preview& preview, scene::Node& frame) {
  const std::optional<int> bonus = experienceBonus(preview);
  frame.visible = bonus.has_value();
  if (bonus) frame.at<scene::TextNode>("txt").setText(data::withSign(*bonus) + "%");
}

namespace {

/// A figure drawn at one of the bar's anchors, read from the anchor on, in the bar's colour of values.
void numberAt(scene::Node& anchor, std::int64_t number) {
  const scene::NodeRecord place{.name = "number", .colour = {255, 224, 176}, .anchor = {0, 0.5}};
  const scene::TextRecord words{
      .text = std::to_string(number), .fontSize = 20, .shadow = scene::Shadow{}, .hAlign = scene::HAlign::Left};
  anchor.add(std::make_unique<scene::TextNode>(place, words));
}

}  // namespace

void showVipAndPower(Preview& preview, scene::Node& bar) {
  const data::VipLevel* vip = data::vipLevelFor(preview.tables().load(data::Config_Vip), preview.sample().player.vipExp);
  numberAt(bar.at("Node_VipPos"), vip ? vip->id : 0);
  numberAt(bar.at("Node_FightPos"), fleetPower(preview));
}

Wire opensSquad(std::string_view button, std::string_view screen, Sample::SortieFor battle, bool replacing) {
  return onTap(button, runs([screen = std::string(screen), battle, replacing](Preview& preview, scene::Node& root) {
                 // What the squad is for is set before the screen opens, so that it already holds
                 // while that screen is being filled.
                 preview.sample().sortieFor = battle;
                 if (replacing) {
                   preview.replace(root, screen);
                 } else {
                   preview.open(screen);
                 }
               }));
}

// Both checks come before the sample is touched, so a refused sortie leaves the stage chosen
// earlier in place. The stage, battle type and purpose are then set before the screen opens, which
// may read them as it fills.
void goesOnWithStage(Preview& preview, scene::Node& root, int stage, int battleType, std::string_view screen,
                     bool replacing) {
  if (!sortieMayStart(preview, battleType)) return;
  if (!preview.tables().load(data::Config_InstanceData).contains(stage)) {
    return void(showMessage(preview, {data::dialogs::kNoBattle, {}}));
  }
  Sample& sample = preview.sample();
  sample.hunts.chosen = stage;
  sample.hunts.battleType = battleType;
  sample.sortieFor = Sample::SortieFor::Stage;
  if (replacing) {
    preview.replace(root, screen);
  } else {
    preview.open(screen);
  }
}

// The first port in table order that is not open yet and whose required port is. A requirement of
// -1 means none. The result is null when no port qualifies.
const data::City* nextPortToOpen(Preview& preview) {
  const std::set<int>& open = preview.sample().ports;
  for (const data::City& port : preview.tables().load(data::Config_City)) {
    if (!open.contains(port.id) && (port.needCityId == -1 || open.contains(port.needCityId))) return &port;
  }
  return nullptr;
}

// An attribute without a word here gives an empty view, which the caller has to handle. The words
// are literals, so the views stay valid after the call.
std::string_view attributeWord(std::string_view attribute) {
  constexpr std::pair<std::string_view, std::string_view> kWords[] = {
      {"atk", "공격"},
      {"def", "방어"},
      {"maxHp", "HP"},
      {"dodgeValue", "회피"},
      {"toughValue", "근성"},
      {"hitValue", "명중"},
      {"criValue", "크리티컬"},
      {"moveSpd", "이동 속도"},
      {"criDmgToughRate", "크리티컬 피해 저항"},
  };
  for (const auto& [key, word] : kWords) {
    if (key == attribute) return word;
  }
  return {};
}

std::map<data::skill::Key, double> masteryTotals(Preview& preview, const TrialSetup& units, int masteryId, int level) {
  std::map<data::skill::Key, double> totals;
  SkillTrial trial(preview.tables(), units);
  const auto& levels = preview.tables().load(data::Config_SoldierMasteryLv);
  for (const data::SkillAtLevel& bonus : data::masteryBonusesUpTo(levels, masteryId, level)) {
    // A formula that the book lacks is the reference check's to report, with its place.
    if (!trial.book().contains(bonus.skillId)) continue;
    const data::skill::SkillEffect effect = trial.evaluate(bonus.skillId, bonus.lv);
    // Only lasting increases to attributes count toward the totals; whatever else a mastery's
    // skill does is passed over.
    if (!effect.permanentIncAttr) continue;
    // A key met for the first time starts at zero, and the same key from several levels is added
    // up: 0.02 and 0.03 make 0.05.
    for (const data::skill::Key key : effect.permanentIncAttr->numberKeys()) totals[key] += *effect.permanentIncAttr->number(key);
  }
  return totals;
}

void showCardPower(scene::Node& strip, std::int64_t power) {
  const std::string words = std::to_string(power);
  // A strip that already bears a number gets only new words; its place and look stay as they were
  // first made.
  if (scene::Node* shown = strip.find("power")) {
    shown->as<scene::TextNode>()->setText(words);
    return;
  }
  // The number starts at two fifths of the strip's width and stands at half its height: on a strip
  // 200 by 40, at 80 and 20. A strip without a size gets it at its origin.
  const double left = strip.size ? strip.size->width * 0.4 : 0;
  const double middle = strip.size ? strip.size->height / 2 : 0;
  const scene::NodeRecord place{.name = "power", .colour = {255, 224, 176}, .position = {left, middle}, .anchor = {0, 0.5}};
  const scene::TextRecord text{.text = words, .fontSize = 20, .shadow = scene::Shadow{}, .hAlign = scene::HAlign::Left};
  strip.add(std::make_unique<scene::TextNode>(place, text));
}

namespace {

/// Keeps a value of a captain's card clear of what stands after it on its row, a caption or an attribute's mark, or
/// inside the card where nothing does.
void fitCardValue(Preview& preview, scene::Node& card, scene::TextNode& value) {
  constexpr double kGap = 6;
  const platform::Canvas& canvas = preview.canvas();
  // The value and its neighbours may hang under different parents, so their positions can be
  // compared only in world coordinates.
  const auto worldBox = [&canvas](const scene::Node& node) { return node.toWorld(canvas)(scene::Rect::of(node.extent(canvas))); };
  const scene::Rect own = worldBox(value);
  double right = std::numeric_limits<double>::infinity();
  if (const scene::Node* body = card.search("hero_box"); body && body->size) {
    const scene::Rect box = worldBox(*body);
    right = box.x + box.width;
  }
  for (const char* neighbour : {"gong", "fang", "bing", "haojin"}) {
    const scene::Node* node = card.search(neighbour);
    if (!node) continue;
    const scene::Rect other = worldBox(*node);
    // Two boxes share a row when their heights overlap. A neighbour that starts further left is
    // ignored, as the value grows to the right from its own left edge.
    const bool sameRow = other.y < own.y + own.height && other.y + other.height > own.y;
    if (sameRow && other.x > own.x) right = std::min(right, other.x);
  }
  const double scale = std::abs(value.toWorld(canvas).a);
  // The room is measured in world units and the text in its own, hence the division by the scale.
  // With the limit at 200, the value at 100 and a scale of 0.5, the width allowed is (200 - 100 -
  // 6) / 0.5 = 188.
  if (std::isfinite(right) && scale > 0) fitWidth(preview, value, std::max(0.0, (right - own.x - kGap) / scale));
}

}  // namespace

// Most parts are looked up by search and passed over when absent, so one fill serves cards of
// different makeup. Name, portrait and badges come from the captain's row, while stars, attributes
// and cost follow how the captain is held.
void fillCaptainCard(Preview& preview, scene::Node& card, const data::Hero& captain, HeldAs held) {
  const auto set = [&card](const char* name, const std::string& words) {
    if (scene::Node* node = card.search(name)) node->as<scene::TextNode>()->setText(words);
  };
  for (int star = 1; star <= 5; ++star) {
    if (scene::Node* node = card.search("star" + std::to_string(star))) node->visible = star <= held.star;
  }
  if (scene::Node* mark = card.search("zizhi")) {
    mark->as<scene::ImageNode>()->texture = scene::Texture{"common_zizhi_" + std::to_string(captain.showPotential) + ".png"};
  }
  set("name_txt", captain.name);
  // The portrait behind the card is the captain's own figure: where the card's wiring has placed one, in its place.
  if (scene::Node* portrait = card.search("hero_img")) {
    auto& figure = *portrait->as<scene::ImageNode>();
    constexpr scene::Size kCardFigure{300, 450};
    // A figure that already has a picture keeps its size; an empty one gets the card's own figure
    // size.
    showPicture(figure, "heroBodyBig_" + std::to_string(captain.id) + ".png",
                figure.texture ? figure.size.value_or(kCardFigure) : kCardFigure);
  }
  // The camp badge and the quality band are the captain's own, whether the card shows the band or not.
  if (scene::Node* badge = card.search("country_type")) badge->as<scene::ImageNode>()->texture = {data::campBadgeFrame(captain)};
  // The card's name line has the form of the top bars' name band, badge included.
  if (scene::Node* badge = card.search("Image_pai")) badge->as<scene::ImageNode>()->texture = {data::campBadgeFrame(captain)};
  if (scene::Node* band = card.search("Image_q")) band->as<scene::ImageNode>()->texture = {data::qualityBandFrame(captain)};
  // The season badge bears the captain's season in art digits; a captain of no season bears none. Its digit is named
  // with the editor's number on the draw's card ("Image_num_34").
  scene::Node* box = card.search("hero_box");
  if (scene::Node* badge = box ? box->search("Image_season") : nullptr) {
    const auto digit = data::seasonNumberFrame(captain);
    badge->visible = digit.has_value();
    for (const auto& child : badge->children()) {
      if (auto* number = child->as<scene::ImageNode>(); number && digit && child->name.starts_with("Image_num"))
        number->texture = scene::Texture{*digit};
    }
  }
  // The golden overlay marks a captain of the top aptitude, as the heads' top-aptitude frame does. The framed card's
  // help mark stays hidden: its details strip opens the captain's details.
  if (scene::Node* overlay = box ? box->search("potential") : nullptr) {
    overlay->visible = data::hasTopAptitude(preview.tables().load(data::Config_Hero), captain);
  }
  // The open card's foot shows the captain's ship type.
  if (scene::Node* foot = box ? box->search("Image_lv") : nullptr) foot->as<scene::ImageNode>()->texture = {data::shipTypeIconFrame(captain)};
  if (const auto stats = attributesOf(preview, captain, held)) {
    set("wu_txt", data::attributeText(stats->atk));
    set("zhi_txt", data::attributeText(stats->def));
    set("tong_txt", data::attributeText(stats->hp));
    // Fitting comes after all three values are set, because it measures the words that the text
    // holds at that moment.
    for (const char* value : {"wu_txt", "zhi_txt", "tong_txt"}) {
      if (scene::Node* node = card.search(value)) fitCardValue(preview, card, *node->as<scene::TextNode>());
    }
    if (scene::Node* strip = card.search("Image_261")) showCardPower(*strip, data::combatPower(*stats));
  }
  // The costs are listed by star from the first on, so 3 stars read the third entry. A star
  // outside the list leaves the card's figure as it was.
  if (held.star >= 1 && held.star <= static_cast<int>(captain.cost.size())) {
    set("food", std::to_string(captain.cost[static_cast<std::size_t>(held.star - 1)]));
  }
}

// The captain in view is read when the wire runs, so filling the screen again follows a change of
// captain. An id without a row leaves the head untouched.
Wire showsViewedCaptain(std::function<void(Preview&, scene::Node&, const data::Hero&, HeldAs)> fill) {
  return runs([fill = std::move(fill)](Preview& preview, scene::Node& head) {
    const Sample::Captain& viewed = preview.sample().viewedCaptain();
    if (const data::Hero* captain = preview.tables().load(data::Config_Hero).find(viewed.id)) {
      fill(preview, head, *captain, heldAs(viewed));
    }
  });
}

bool doubleDropRuns(Preview& preview, int row) {
  const auto& game = preview.tables().load(data::Config_GameData);
  return data::doubleDropRunsFor(preview.tables().load(data::Config_DoubleDrop),
                                 preview.tables().load(data::Config_Activity).find(game.doubleDrop.activityId), row,
                                 preview.sample().events.dayOfWeek, preview.sample().player.level);
}

// More than a question: when the level is too low it also shows the toast that names the level
// needed. Call it on a tap, and not to decide how a button looks.
bool featureReached(Preview& preview, std::string_view feature) {
  const data::GameData& game = preview.tables().load(data::Config_GameData);
  const std::optional<data::GameData::Feature> opening = game.opening(feature);
  // A feature for which the game data has no opening counts as reached, and so does one whose
  // level the player has just attained.
  if (!opening || preview.sample().player.level >= opening->lv) return true;
  // A name worded as a label, such as the camp's, brings its own blank before what follows it.
  const std::string& name = opening->name;
  showToast(preview, name + (name.ends_with(' ') ? "" : " ") +
                         data::fillPositional(game.levelUp.openTip, {std::to_string(opening->lv)}));
  return false;
}

void openFeature(Preview& preview, std::string_view screen, std::string_view feature) {
  // The order matters: a feature not reached has already shown its toast, and mayOpen is then not
  // asked at all.
  if (featureReached(preview, feature) && mayOpen(preview, screen)) preview.open(screen);
}

Wire opensFeature(std::string_view button, std::string_view screen, std::string_view feature) {
  return onTap(button, runs([screen = std::string(screen), feature = std::string(feature)](Preview& preview, scene::Node&) {
                 openFeature(preview, screen, feature);
               }));
}

// The pet is the first one in the catalogue whose item is the stage's. The pointer leads into the
// loaded table, so it is to be read and not kept beyond the table's life.
const data::MountModel* petOfStage(Preview& preview, const data::MountStage& stage) {
  const auto& catalogue = preview.tables().load(data::Config_GameData).gameMountDataCache;
  const auto pet = std::ranges::find(catalogue, stage.itemId, &data::MountModel::itemArr);
  return pet == catalogue.end() ? nullptr : &*pet;
}

// The look applied is its own stage in the sample's pet data. The result is null if that stage has
// no row or no pet bears its item.
const data::MountModel* appliedPet(Preview& preview) {
  const data::MountStage* stage = preview.tables().load(data::Config_MountRankItem).find(preview.sample().pet.lookStage);
  return stage ? petOfStage(preview, *stage) : nullptr;
}

std::optional<std::string> rewardPlacesFault(Preview& preview, const data::TableInfo& table, std::string_view field,
                                             int row, std::size_t entries) {
  for (const data::ShownInPlaces& shown : data::shownInPlaces()) {
    // A bound for some rows of a table needs the row's column, which `check` reads.
    if (!shown.whereField.empty()) continue;
    // A list that fills its places exactly is in order; only more entries than places is a fault.
    // The first bound that is exceeded is the one reported.
    if (shown.table != table.name() || shown.field != field || entries <= shown.places) continue;
    return fmt::format("{}: row {}: {}: the list holds {} entries, and the screen that shows it has {} places",
                       preview.tables().fileOf(table), row, field, entries, shown.places);
  }
  return std::nullopt;
}

// The usual spacing holds while the slots fit, and beyond that they move closer. With first 0,
// last 300 and spacing 100, four slots stay 100 apart and five stand 75 apart. One slot or none
// keeps the usual spacing, which also avoids dividing by zero.
double SlotLine::spacingOf(std::size_t count) const {
  const double fits = count > 1 ? (last - first) / static_cast<double>(count - 1) : spacing;
  return std::max(0.0, std::min(spacing, fits));
}

// Slots may close up to half the usual spacing. With first 0, last 300 and spacing 100, that is
// 300 / 50 + 1 = 7 slots. A line with no room or no spacing still counts as one slot.
std::size_t SlotLine::most() const {
  if (spacing <= 0 || last <= first) return 1;
  return static_cast<std::size_t>(std::floor((last - first) / (spacing / 2))) + 1;
}

// The last slot's middle is set so that half the usual gap remains before the button. With slots
// 80 wide at 50 and 150 and the button at 500, the gap is 20 and the last middle is 500 - 10 - 40
// = 450.
SlotLine slotLine(double first, double second, double width, double buttonLeft) {
  const double spacing = second - first;
  return {.first = first, .spacing = spacing, .last = buttonLeft - (spacing - width) / 2 - width / 2};
}

namespace {

// Each entry names a table, a key that the code relies on, and what would suffer without that row.
// The words follow "there is no such row, and" in the message of fixedRowFaults, so they must read
// on from there. Code that comes to rely on another fixed row needs an entry here.
constexpr FixedRow kFixedRows[] = {
    {data::Config_AncTrea, kTreasureHouseShown, "the treasure house shows it as the house in force, with its finds and count rewards"},
    {data::Config_SevenLogin, kFirstSignInDay, "the first pass's popup shows its gifts"},
    {data::Config_StoneResonate, kFirstGemResonance, "the gem resonance pages show its bonuses below the first level"},
    {data::Config_FactionLv, kRecruitingGuildLevel, "a join to a recruiting guild is held to its member cap"},
    {data::Config_FactionCityJob, kTopNobleTitle, "the titles' explanation names its bonuses"},
};

}  // namespace

std::span<const FixedRow> fixedRows() { return kFixedRows; }

// One message for each fixed row that its table lacks, in the order of the list; an empty result
// means that all of them are present.
std::vector<std::string> fixedRowFaults(data::Tables& tables) {
  std::vector<std::string> faults;
  for (const FixedRow& fixed : kFixedRows) {
    const std::string key = std::to_string(fixed.key);
    bool found = false;
    // The rows are walked by place until there are no more, and their keys are compared as text,
    // which is why the number was turned into a string first.
    for (std::size_t place = 0; const auto row = tables.rowAt(fixed.table, place); ++place) found |= row->key == key;
    if (!found) faults.push_back(fmt::format("{}: row {}: there is no such row, and {}", tables.fileOf(fixed.table), key, fixed.shown));
  }
  return faults;
}

}  // namespace keel::app
