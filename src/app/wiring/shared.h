#pragma once

// The samples and the wires that several features share.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/filling/captains.h"
#include "app/sample.h"
#include "app/skill_trial.h"
#include "app/wire.h"
#include "data/config/image_paths.h"
#include "data/reward.h"
#include "data/skill/names.h"
#include "data/world/ports.h"

namespace keel::scene {
class ButtonNode;
class ListNode;
class TextNode;
}  // namespace keel::scene

namespace keel::data {
struct Bond;
struct BondBonus;
struct City;
struct Hero;
struct MountModel;
struct MountStage;
struct ShopOffer;
}  // namespace keel::data

namespace keel::app {

// The pictures that the preview puts where the game would load its own.
inline constexpr std::string_view kSeaPicture = "worldMap/00100.jpg";
inline constexpr std::string_view kShipPicture = "needLoad/img_zhujian.jpg";
inline constexpr std::string_view kCaptainPicture = "heroHead2_1000.png";
/// What a trade route's dispatch says while a fleet of the player's already sails the route.
inline constexpr std::string_view kRouteAlreadyRun = "이미 상단이 운항 중인 항로입니다.";
inline constexpr std::string_view kFigurePicture = "heroBodyBig_1001.png";
inline constexpr std::string_view kBuildingPicture = "home_img2.jpg";

// The backs of the popups whose templates leave them to the game.
inline constexpr std::string_view kPopupBack = "common_bg_5.png";
inline constexpr std::string_view kInnerBack = "common_new_diban_01.png";
inline constexpr std::string_view kRowBack = "common_new_diban_02.png";
/// The ring under a ship-type icon that stands over a captain's figure.
inline constexpr std::string_view kShipTypeRing = "battle_circle_1.png";

/// The colours in which a popup draws a condition, a price or what is held against a price: the green of one met
/// while it is, the red of one unmet while not.
inline constexpr scene::Colour kMetGreen{79, 243, 41};
inline constexpr scene::Colour kUnmetRed{255, 0, 0};
constexpr scene::Colour metColour(bool met) { return met ? kMetGreen : kUnmetRed; }

/// The picture behind a full screen whose layout leaves its backdrop slot to the game: the game's common background.
inline constexpr std::string_view kScreenBackdrop = "needLoad/common_bg.jpg";
/// The screen's backdrop slot, a small empty image at the screen's centre, shows the common background over the whole
/// screen, whatever the slot's own scale.
Wire backdrop(std::string_view image = "Image_bg");

// The faces of the tabs that are images.
inline constexpr std::string_view kLitTab = "common2_kongjian_01.png";
inline constexpr std::string_view kDarkTab = "common2_kongjian_02.png";

inline constexpr std::string_view kItemSlot = "ui/common/Icon";

/// An anchor holds an item slot.
Wire itemIn(std::string_view anchor);
/// A row, a cell or a node that a screen repeats is that screen's to fill. Opened by itself, it stands for the row that
/// its screen would show first at the state, which `fill` shows as the screen does, buttons included; where the screen
/// would show no row, `fill` leaves nothing of the template's values on show (`showsNoRow`). It runs only on the layout
/// opened by itself (`Preview::wiresALayoutByItself`), not where a screen holds it or lays it out, at its building or
/// afterwards, since that screen fills it with its own.
Wire fillsAsFirstRow(Wire::Code fill);
/// Hides the parts of a row opened by itself that its screen would not show at all, as with no row to show.
void showsNoRow(scene::Node& row, std::initializer_list<std::string_view> parts);
/// An image shows a captain's full figure, and stands at a place that suits the figure's size.
Wire figureIn(std::string_view image, scene::Size size, scene::Vec2 place);
/// Whether the VIP and recharge screen is offered: the settings do not withhold recharge, and the game constants'
/// switches of recharge and VIP are both on.
bool rechargeOffered(Preview& preview);
/// A tap opens the VIP and recharge screen. Like every way to recharge, the button goes while recharge is not offered.
Wire leadsToRecharge(std::string_view button, std::string_view screen = "VIPANDPAY");
/// Paints a node with the picture that the image paths name for a resource, such as the coin, stretched to a
/// size where one is given.
Wire paintsResource(std::string_view node, std::string data::ImagePaths::Common::*picture);
Wire paintsResource(std::string_view node, std::string data::ImagePaths::Common::*picture, scene::Size size);
/// The level of a port's exchange, as the server reports it, held to the exchange's levels; a port that it does not
/// describe stands at the first. The exchange screen, the port panel and the route rows all show this one.
int exchangeLevelOf(const Sample& sample, int port);
/// Whether a port's exchange can be raised now: it is active, below its top level, and the silver held pays the
/// investment.
bool exchangeCanBeRaised(const Sample& sample, int port);

/// Whether the double drop of a feature, by its row of Config_DoubleDrop, runs for the sample player today
/// (`data::doubleDropRunsFor`): then the feature's rewards are doubled and marked.
bool doubleDropRuns(Preview& preview, int row);
/// Spends the sample player's gold; with too little, spends nothing, opens the VIP and recharge screen unless the settings
/// withhold recharge, and returns false.
bool spendsGold(Preview& preview, std::int64_t gold);
/// What a control pays, worked out from the tables and the sample state when it is tapped.
using RewardsOf = std::function<std::vector<data::Reward>(Preview&)>;
/// Every reward that a control pays joins what the sample player holds: gold, silver and items; the supplies (type 7)
/// are food, and the expedition's resource (type -2) the command tokens. A captain not yet held joins the captains
/// held; one already held turns into its fragments (`duplicateCaptainFragments`).
void receive(Preview& preview, const data::Reward& reward);
void receive(Preview& preview, std::span<const data::Reward> rewards);
/// The fragments that a captain obtained while already held turns into: the number that the star table gives back for a
/// captain of its row's stars. None where the table has no such number.
std::optional<std::int64_t> duplicateCaptainFragments(Preview& preview, const data::Hero& captain);
/// Hands rewards to the player, as every claim and purchase pays: they join what the player holds (`receive`), each
/// captain among them is presented on the captain acquired popup, as the player held him before (one held already
/// shows the fragments that he turned into), and the reward popup lists them all over the presentations.
void handOver(Preview& preview, std::span<const data::Reward> rewards);
/// Where a port is drawn by its class: as a picture of its own (the specialty and status cards, the port cells), or
/// as an icon of the mini map, which grows with the class.
enum class PortPictures { World,
                          MiniMap };
/// The picture of a port by its class, in either set: the world map's port of that class, "worldMap_11.png" for a
/// small port, "worldMap_21.png" for a medium one, "worldMap_31.png" for a large one and "worldMap_41.png" for a
/// special one; or the mini map's icon, "worldMapMini_city1.png" to "worldMapMini_city4.png".
std::string portClassPicture(data::PortClass portClass, PortPictures set = PortPictures::World);
/// The size at which the mini map draws a port's icon of that class; none for a class that is none of the four.
std::optional<scene::Size> miniMapIconSize(data::PortClass portClass);
/// Shows on a mini map the territories of those ports alone.
void markTerritory(scene::Node& miniMap, const std::vector<int>& ports);
/// The ports whose territory the world's mini map shows: those of the player's guild, none for a player in no guild.
/// The guild's territory screen marks its copy of the map with the ports that it counts and lists.
void markGuildTerritory(Preview& preview, scene::Node& miniMap);
/// The guild that holds a port: the sample guild for its own, another player's as the server names it, or none.
std::string holderOf(const Sample& sample, int port);
/// The word that the screens outside the guild show for the player's guild, and for a post in it, while the player
/// stands in none: "없음", as the guild's own templates say for none.
inline constexpr std::string_view kNoGuild = "없음";
/// A port's holder as a line names it, on the port's card, its panel and a declaration of war on it: the holder's
/// name, or "없음" for a port that nobody holds.
std::string holderLineOf(const Sample& sample, int port);
/// The name of the player's guild as the screens outside it show it.
std::string ownGuildName(const Sample& sample);
/// What the server has not sent of a guild member reads so, on the member list and on the member's profile.
inline constexpr std::string_view kNotSent = "-";
/// Another member's name as every screen that lists the guild's members shows it: "-" while the server has not sent
/// it, and for a member counted beyond those that it has sent.
std::string memberNameShown(const Sample& sample, std::size_t other);
/// The five-city role battle by the name of its holy cities, as the world map's marker that leads to it and its
/// screen's top bar call it: the art holds no title picture for it.
inline constexpr std::string_view kRoleBattleName = "성지";
/// Whether the player's guild has declared the war over the port at war, whose battle is coming: never for a player in
/// no guild.
bool warDeclared(const Sample& sample);
/// Which of a port's pirate hunts the player has cleared: none at a port not opened, and the hard one only after the
/// normal one, which opens it.
struct HuntsCleared {
  bool normal = false;
  bool hard = false;
};
HuntsCleared huntsClearedAt(const Sample& sample, int port);
/// The ports that the player's guild holds: none for a player in no guild.
const std::vector<int>& portsHeld(const Sample& sample);
/// The player stands in a guild, joined or founded, at a post, with the guild's own data: nothing of the guild before
/// stays, neither its ports, wars, members, notice and applications, nor its buff, sky and camp, nor its gate at the
/// royal court. What the sample knows of a guild joined is what its row shows and its fund; the rest is the server's.
void standsInGuild(Preview& preview, std::string name, int level, int members, std::int64_t fund, int post);
/// Draws a guild's flag as every screen that shows one does: its picture, stretched to a size where one is given, with
/// its letter across its middle.
void showFlag(scene::ImageNode& image, const Sample::Guild::Flag& flag, std::optional<scene::Size> size = std::nullopt);
/// The specialties that ports yield to the guild that holds them (`data::portSpecialties`), each with its port, in the
/// order of the ports given and of each port's treasure. Ports that the tables lack yield none.
std::vector<std::pair<const data::City*, data::Reward>> specialtiesOf(Preview& preview, const std::vector<int>& ports);
/// The guild's call for members as the world channel shows it: its words, and its flag's picture, empty while the
/// server's flag is not known.
struct RecruitCall {
  std::string words;
  std::string flag;
};
/// The call that the player's guild has posted today, which stays on the channel; none before it is posted.
std::optional<RecruitCall> postedRecruitCall(Preview& preview);
/// A guild joined or founded from a popup: its main screen takes the popup's place, and the entry for a player
/// without a guild, which stood under it, closes.
void entersGuild(Preview& preview, scene::Node& inPopup);
/// The screen gives way to another by itself after some seconds, as an animation that has played does.
Wire goesAfter(double seconds, std::string_view screen);
/// The screen closes by itself after some seconds.
Wire closesAfter(double seconds);
/// Opens the explanation window with a title, which also heads its one block of text, and the block's body. A title too
/// long for the window is set smaller until it fits. `more` fills the window further, after the body.
void showExplanation(Preview& preview, const std::string& heading, const std::string& body, const Wire::Code& more = {});
/// A tap opens the explanation window on the screen's own words: the text of one node as its title, and those of others,
/// a line each, as its body. It is for help marks whose explanation no table holds.
Wire explains(std::string_view button, std::string_view title, std::vector<std::string> lines);
/// A tap pays the rewards that the control pays into the sample state and opens the reward popup on them, and does
/// nothing when it pays nothing.
Wire pays(std::string_view button, RewardsOf rewards);

/// A step that pays once, such as an event's row, a quest or a chest. Its claim is kept in the sample state under the
/// table that lists the step and its key there.
struct PaidStep {
  std::string_view table;
  int key = 0;
  /// The sample player has reached it: its count, day or stage.
  bool reached = false;
  std::vector<data::Reward> rewards;
};
/// Whether the sample player has claimed a step.
bool claimed(Preview& preview, std::string_view table, int key);
/// Makes a button claim a step: enabled while the step is reached and not yet claimed, in its grey face otherwise. A tap
/// opens the reward popup on the step's rewards, if it pays any, marks the step claimed for the rest of the run and
/// greys the button.
void claims(Preview& preview, scene::Node& button, PaidStep step);
/// The three looks of a box or chest that pays once and has no grey face of its own: one not yet reached is dimmed, one
/// reached and waiting stands in its own colours, and one taken is tinted grey. Only a waiting box takes taps.
enum class BoxState { Unreached,
                      Waiting,
                      Taken };
void showBox(scene::ButtonNode& box, BoxState state);
/// Makes a box or chest claim a step, as `claims` does, in the look of its state, which a claim turns to taken.
void claimsBox(Preview& preview, scene::ButtonNode& box, PaidStep step);
/// A tap on the screen, or on its `panel`, closes it.
Wire closesOnAnyTap();
/// The layout stands over the sea of the first pirate hunt.
Wire overTheSea();
/// Turns the main screen, as its switch does, from the harbour to the world map.
void showWorldMap(Preview& preview, scene::Node& mainScreen);
/// Opens the main screen turned to the world map, from the switch's own level on: below it, it says at which level the
/// map opens, opens nothing and returns false. Every road to the map but the switch goes through here.
bool goToWorldMap(Preview& preview);
/// Writes the current story quest, the main line's, and its progress in the main menu's quest bubble.
void showCurrentStoryQuest(Preview& preview, scene::Node& bubble);
/// The rows that screens read by a key of their own, where neither the sample state nor another row names one.
inline constexpr int kTreasureHouseShown = 1;    ///< The treasure house in force, whose explores and count rewards show.
inline constexpr int kFirstSignInDay = 1;        ///< The sign-in day whose gifts the first pass's popup shows.
inline constexpr int kFirstGemResonance = 1;     ///< The gem resonance level whose bonuses show, at nothing, below it.
inline constexpr int kRecruitingGuildLevel = 1;  ///< The level of a recruiting guild, whose cap a join is held to.
inline constexpr int kTopNobleTitle = 1;         ///< The title whose bonuses the titles' explanation gives as an example.
/// One such row: its table, its key and what the screens show of it.
struct FixedRow {
  const data::TableInfo& table;
  int key;
  std::string_view shown;
};
std::span<const FixedRow> fixedRows();
/// A line for each fixed row that its table lacks, naming the file and the key: the screens would draw it as empty.
std::vector<std::string> fixedRowFaults(data::Tables& tables);
/// The quests, and the three-day goals, that pay more than their rows can show: a line for each, naming its table, row
/// and field. A list that shows such a row refuses with the same line.
std::vector<std::string> questRewardFaults(Preview& preview);
std::vector<std::string> goalRewardFaults(Preview& preview);
/// A reward list that a screen shows in the fixed places to which `check` holds it (`data::shownInPlaces`): the line
/// that `check` gives the row where the list is longer, naming its file, row and field.
std::optional<std::string> rewardPlacesFault(Preview& preview, const data::TableInfo& table, std::string_view field,
                                             int row, std::size_t entries);

/// The line of reward slots in a row: the template's places, then more at their spacing while they stand clear of the
/// row's button by half the gap between two slots; a row that pays more closes them up to fit, each smaller in the same
/// measure as the spacing, down to half their size, which is as many as the row shows.
struct SlotLine {
  double first = 0;    ///< The x of the first slot.
  double spacing = 0;  ///< The template's, from the first slot to the second.
  double last = 0;     ///< The x of the last slot that stands clear of the button.

  /// The spacing of a row of `count` slots.
  double spacingOf(std::size_t count) const;
  /// The most slots that the row shows.
  std::size_t most() const;
};
/// The line of a row whose first two slots stand at these x, each as wide as `width`, before a button whose left
/// edge stands at `buttonLeft`.
SlotLine slotLine(double first, double second, double width, double buttonLeft);
/// For a screen that brings a title of its own.
Wire withoutBarTitle();
/// A tap opens the guild: the main screen for a member of one, the entry for another; below the level at which the guild
/// opens, it says that level instead.
Wire opensGuild(std::string_view button);
/// A tap opens the kill ranking of the expedition between servers, which the port battles' kill ranking popup shows
/// with the expedition's kills, place and reward bands.
Wire opensCrossServerKillRanking(std::string_view button);
/// Addresses the mail being written: the recipient, taken from the mail being answered, the member picker or a guild
/// member's menu, stands in its field.
void setRecipient(scene::Node& writing, const std::string& name);
/// Puts words into the text at a path below a root; a path that names no text throws, naming it.
void setText(scene::Node& root, std::string_view path, const std::string& words);
/// Keeps a text that the tables fill inside the width of its place, as the screens' other texts of numbers and names
/// are kept: its letters give way down to the smallest size that a screen writes in, and what is still too wide wraps
/// inside the place, around the point where it stood. Nothing of it is drawn past the place.
/// A text in a fixed box is left as it is.
void fitWidth(Preview& preview, scene::TextNode& text, double width);
/// Keeps a text inside the span from `from` to `to` of its parent, as `fitWidth` keeps it inside a width: the width is
/// what the span leaves the text on either side of where it stands, by its anchor.
void fitBetween(Preview& preview, scene::TextNode& text, double from, double to);
/// Puts a level beside a level mark, the word "Lv" as a picture, which holds no number of its own; filled again, the
/// mark keeps one number.
void showLevelBeside(Preview& preview, scene::Node& mark, int level);
/// Titles a feature screen's top bar with the screen's own word picture, in place of the bar's placeholder.
Wire titled(std::string_view picture);
/// Titles a feature screen's top bar in words, for a screen whose art holds no title picture. A bar already titled with
/// a picture keeps it.
void titleInWords(scene::Node& screen, const std::string& words);

/// The head the player wears: the one chosen in the portrait choice, or a new player's.
int headIdOf(Preview& preview);
/// Shows the head that the player wears, stretched to a size: on the profile, and on the status bars' portraits.
void showPlayersHead(Preview& preview, scene::ImageNode& image, scene::Size size);

/// Whether the sample player holds a captain, by its row of Config_Hero.
bool holdsCaptain(const Sample& sample, int id);
/// Fills a captain card of any form with a captain: at the level, star and rank at which the sample holds it, or, for
/// one not held, at the first level and rank and its row's stars. The card's details then open that captain's
/// information.
void showOnCard(Preview& preview, scene::Node& card, const data::Hero& captain,
                std::optional<HeldAs> foreign = std::nullopt);
/// Opens either form of a captain's information, HEROATTRIBDETAIL or HEROATTRIBDETAIL_UI, on a captain, by its row of
/// Config_Hero.
void openInformation(Preview& preview, std::string_view key, int captain);
/// What a road into a player's profile knows of the player: the name, and where the road names them, the level, the
/// guild post and the guild. The player's own profile is opened from his own row.
struct ProfileOf {
  std::string name;
  std::optional<std::string> level, post, guild;
  bool own = false;
  /// Whether the server sends another player's captains and power with the profile; it has not sent a guild member's.
  bool fleetSent = true;
};
/// Opens the player profile on a player. Every road into it comes this way, so that the profile shows the player
/// that it was opened for: the player's own captains and fleet power on his own, another player's on another's.
void openPlayerProfile(Preview& preview, const ProfileOf& player);
/// Shows a captain on either captain preview, the full screen or the window: its card, its name, whether it is owned
/// and its fragments. A captain of another side shows on the card as that side holds him, and not as owned.
void previewCaptain(Preview& preview, scene::Node& root, const data::Hero& captain,
                    std::optional<HeldAs> foreign = std::nullopt);
/// Fills the right half of a captain's information, ui/common/HeroInfoRight, with a captain: its four skills in the
/// header's slots, by their pictures and frames; its bonds on the bonds topic, one row each; and, on the sources
/// topic, the ports whose captain it is. Each topic shows them again whenever it is chosen.
void showCaptainInformation(Preview& preview, scene::Node& panel, const data::Hero& captain);
/// The codes of `SoulAcquire`: the ways of obtaining a captain's fragments.
using data::kExpeditionShopSource;
using data::kInnSource;
using data::kPortsSource;
/// The sources popup's rows, or the wider rows of the captain previews' sources topic.
enum class SourceRows { Narrow,
                        Wide };
/// One row for each way of obtaining a captain's fragments that its row lists, in that order, as both the sources
/// popup and the previews show them; a code that is none of the three stays out. The inn's row is titled "여관 획득" and
/// leads to the inn; the ports' row lists the ports (and, in the popup, the stages) that yield the fragments; the
/// expedition shop's row is described as the wide row's template describes it, and leads to the shops.
std::vector<std::unique_ptr<scene::Node>> fragmentSourceRows(Preview& preview, const data::Hero& captain, SourceRows form);
/// The captain whose fragments the sources popup shows: the captain in view, or the one whose card opened it.
const data::Hero* fragmentSourcesCaptain(Preview& preview);
/// Lists in a section of fragment sources the ports whose captain it is, where spars and visits yield its fragments,
/// each by its name and marked not yet cleared until its normal hunt is.
void listCaptainsPorts(Preview& preview, scene::ListNode& list, const data::Hero& captain);
/// Presents a captain on the acquired popup: its name, as many stars as it has, its main skill's picture, and, for a
/// captain already held, the line that it turned into fragments, and how many (`duplicateCaptainFragments`). Whether
/// he was held is the sample's now, unless the one who obtained him says how it stood before.
void presentCaptain(Preview& preview, scene::Node& popup, const data::Hero& captain,
                    std::optional<bool> heldBefore = std::nullopt);
/// For a screen that has no word picture of its own: its bar's plate shows no title, rather than the placeholder.
Wire untitled();
/// Folds the main menu, or unfolds it. `menu` is its path with a "/" behind it, or empty in its own wiring.
Wire foldsMenu(const std::string& menu, bool folded);
/// Makes a choice of the rows under a holder, each of which has a node to touch and a mark, such as its frame: a touch
/// on one row shows its mark and hides the marks of the others. No row is chosen at first. A control that acts on the
/// row chosen, if one is named, is greyed until a row is.
Wire picksOne(std::string_view holder, std::string_view touch, std::string_view mark, std::string_view actsOnPick = {});
/// Keeps the ticks of the rows under a holder, which their own wiring ticks and unticks by a touch: they are the
/// screen's view, by the rows' places, so that the screen filled again ticks the same rows.
Wire keepsTicks(std::string_view holder, std::string_view touch, std::string_view mark);
/// Numbers the days of a list from 1, in the text of that name which each of its rows has.
Wire countsDays(std::string_view list, std::string_view textName, std::string_view unit = {});

/// Rows that a tap on one of their buttons takes out of a list bring back the list's note of being empty after the last.
Wire noteOnceEmptied(const std::string& list, const std::string& note, std::vector<std::string> buttons);

/// A list that scrolls over the area of a node that has none, under this name. A list of that name already there goes.
scene::Node& scrollingList(Preview& preview, scene::Node& area, std::string_view name);
/// The marker that more rows lie below shows while the rows of a list reach past the foot of its view, and only then;
/// it follows the list as it is dragged. `list` is the path of the scrolling list, `marker` that of the marker. A list
/// that does not scroll keeps its rows inside its area, so that none lie below it.
Wire marksRowsBelow(std::string_view list, std::string_view marker);
/// The same for the marker that more rows lie above: it shows while the list is scrolled down from its top.
Wire marksRowsAbove(std::string_view list, std::string_view marker);

/// The rows that were last placed in a holder, in their order.
std::vector<scene::Node*> rowsOf(scene::Node& holder);

/// The experience that the sample player has gained in its level, and that the next level needs; none at the last.
struct LevelProgress {
  std::int64_t gained;
  std::int64_t needed;
  double percent() const;
};
std::optional<LevelProgress> levelProgress(Preview& preview);
/// The experience bonus that the world level's lead over the player's brings, in percent; none without a band. A
/// status bar's frame `expBuff` shows it in its `txt`, and goes without it.
std::optional<int> experienceBonus(Preview& preview);
void showExperienceBonus(Preview& preview, scene::Node& frame);
/// The VIP level that the player's VIP experience reaches, at a status bar's `Node_VipPos`, and the fleet's power at its
/// `Node_FightPos`, as the profile shows them.
void showVipAndPower(Preview& preview, scene::Node& bar);

/// The port that the sample player opens next: the first of the tables not yet open whose port to open first is open,
/// or that waits for none. None when every port is open, or the tables hold none.
const data::City* nextPortToOpen(Preview& preview);
/// A tap opens a squad screen over this one, or with `replacing` in its place, for the battle that this screen starts;
/// or that battle's loading screen, where the battle needs no squad made up.
Wire opensSquad(std::string_view button, std::string_view screen, Sample::SortieFor battle, bool replacing = false);
/// Whether the chat holds something unread, which the red dot of every chat strip shows.
bool chatUnread(Preview& preview);
/// A chat strip's button opens the chat screen, and its red dot, `Image_chatTip` or `tip`, shows the chat's unread.
Wire opensChat(std::string_view button);
/// The summed combat power of a team of the squad screens, from 1, by the captains' rule: 0 for a team not formed.
std::int64_t squadPower(Preview& preview, int team);
/// The captain in each slot of such a team, in slot order; none for an empty slot.
std::vector<const data::Hero*> squadCaptains(Preview& preview, int team);
/// Goes on with the battle of a stage of Config_InstanceData under a battle type of Config_GameData.batType: the squad
/// screen opens for that stage over this screen, or with `replacing` in its place, and the squad, the battle and the
/// sweep that follow stand for it. A stage that the table lacks starts nothing, and says that no battle can be entered.
/// Below the open level of the feature whose battles are of that type it says so and starts nothing, whichever screen
/// the road starts from.
void goesOnWithStage(Preview& preview, scene::Node& root, int stage, int battleType, std::string_view screen,
                     bool replacing);

/// A fraction as a signed percentage: "+12%", as the breakthrough's bonuses read on every screen that shows them.
std::string signedPercent(double fraction);

/// The fragments that the player holds of the sample captain: the items of its fragment item (`needSoul`), which the
/// bag shows too. None where the tables lack the captain.
std::optional<std::int64_t> captainFragments(Preview& preview);
/// The fragments that the player holds of a captain, against what its next star takes, or, for a captain not held,
/// what composing it takes: the fragments of the first star. None without that star's row or with one that takes none.
std::optional<std::pair<std::int64_t, int>> fragmentsTowardNextStar(Preview& preview, const data::Hero& captain);
/// Spends that many of the sample captain's fragments from the items held.
void spendCaptainFragments(Preview& preview, std::int64_t count);
/// The same for the captain of that row of Config_Hero.
std::optional<std::int64_t> captainFragments(Preview& preview, int captain);
void spendCaptainFragments(Preview& preview, int captain, std::int64_t count);

/// The captain of the port in view, by its row of Config_Hero, whom the port captain's popup and the automatic sparring
/// stand for; none where the tables lack the port.
std::optional<int> portCaptain(Preview& preview);
/// That captain's favour, 0 to 5; 0 where the tables lack the port.
int portCaptainsFavour(Preview& preview);
/// Makes a bond row's view button open the upgrade popup of its bond for a captain, by its row of Config_Hero: a captain
/// that the player holds raises the bond from the level that it stands at; another shows it at its first level and
/// cannot raise it.
void opensBondUpgrade(Preview& preview, scene::Node& button, const data::Bond& bond, int captain);
/// The star grade, 1 to 5, that a bond stands at on a level: the highest whose level it has reached.
int bondGrade(const data::Bond& bond, int level);
/// The level at which a captain's bond stands; the first for a captain not held.
int bondLevelHeld(const Sample::Captain* captain, const data::Bond& bond);
/// Whether a bond is activated: the player holds every one of its members.
bool bondActivated(const Sample& sample, const data::Bond& bond);
/// What a bond gives at a level beside its share, as the upgrade's grade lines give it: the attribute's word and its
/// flat amount, "공격 +39".
std::string bondEffectText(const data::BondBonus& bonus);
/// A bond row at the level that its bond stands at: its star grade in words and in stars, its effect and bonus, and
/// its not-activated mark while a member is not held.
void showBondRow(Preview& preview, scene::Node& row, const data::Bond& bond, int level);

// What the captain in view has to do on the detail screen's side tabs, each as its page's button allows it.
/// Its next talent can be activated: the stage's level and star limits are met and its fragments and silver held.
bool hasTalentToActivate(Preview& preview);
/// One of its bonds has a level ahead whose silver and materials are held.
bool hasBondToRaise(Preview& preview);
/// Its exclusive item can advance a stage: the captain's level allows it and every material of the price is held.
bool hasExclusiveItemToAdvance(Preview& preview);
/// One of its two masteries has a level ahead whose silver and item are held.
bool hasMasteryToRaise(Preview& preview);

/// The equipment page calls, once its feature is open: a spare piece held is recommended for some part, or three equal
/// gems held can be merged.
bool equipmentCalls(Preview& preview);

/// The item slot that a wire holds on an anchor.
scene::Node& heldSlot(scene::Node& anchor);
/// Fills slots held on anchors in their order, and hides those for which there is no reward.
void fillHeldSlots(Preview& preview, scene::Node& root, const std::vector<std::string>& anchors,
                   const data::RewardSpec& rewards);

/// The word by which the screens name an attribute of a captain, as "공격" for atk; empty for another.
std::string_view attributeWord(std::string_view attribute);

/// The whole number at the end of a text, such as the 3 of "함대 3"; none when the text ends in no digit.
std::optional<int> trailingNumber(std::string_view text);

/// Puts a number in the place of the last number of a text, as the 60 of "추가 경험치 60%", or after a text without one.
void putNumber(scene::TextNode& text, std::int64_t number);

/// The figure of a power strip, right of its label, in the cards' colour of values. A strip filled again keeps one
/// figure.
void showCardPower(scene::Node& strip, std::int64_t power);

/// A card shows as many stars as the captain's grade, its shown aptitude, its name, its attack, defence, HP and combat
/// power where it stands (the power on its strip, which holds no node for the figure), and the food that it costs at
/// its grade: its row lists one cost for each of the five grades. What the tables lack leaves the template's words.
void fillCaptainCard(Preview& preview, scene::Node& card, const data::Hero& captain, HeldAs held);
/// A head or card that stands by itself, in no screen that places a captain in it, shows the captain on view as the
/// sample holds it, by the filling of its kind; a screen that places it fills it again with its own captain.
/// Fills the cost question with the price in gold of the next of the day's spars for port visits; its confirm buys one
/// where the gold pays, and then calls `bought`, and once the day's purchases are used up says so instead.
void askSparPrice(Preview& preview, scene::Node& question, const std::function<void()>& bought);
/// The points that the points-exchange screen spends: the limited draw's, or the recharge's.
enum class ExchangePoints { LimitedDraw,
                            Recharge };
/// Fills the points-exchange screen with the offers of the running limited draw's shop, priced in the points of the
/// road that opened it, and lets its exchange buy the picked offer with them.
void fillPointsExchange(Preview& preview, scene::Node& exchange, ExchangePoints points);
/// Opened by itself, a card of the points exchange stands for the running draw's first offer; with none, no card shows.
void fillFirstExchangeCard(Preview& preview, scene::Node& card);
/// Fills a captain's card of the inn's kind with the captain: figure, name, quality, camp, level and stars as held,
/// aptitude, and the fragments held toward the next star.
void fillInnCard(Preview& preview, scene::Node& card, const data::Hero& hero);

Wire showsViewedCaptain(std::function<void(Preview&, scene::Node&, const data::Hero&, HeldAs)> fill);

/// A quantity that buttons set: the whole number at the end of a text, kept from `least` to `most`.
struct Quantity {
  std::string text;  ///< The path of the text that shows it.
  int least = 1;
  int most = 1;
  /// Shows what follows from the quantity, such as a price from an item's row, whenever a button sets it.
  std::function<void(Preview& preview, scene::Node& root, int quantity)> follows = {};
  /// Where the largest follows from the sample state, such as what the player holds, it is worked out at each step.
  std::function<int(Preview& preview)> mostFor = {};

  /// A tap adds `by`, which may be less than 0.
  Wire step(std::string_view button, int by) const;
  /// A tap sets the largest quantity: an all or max button.
  Wire max(std::string_view button) const;
  /// A tap sets the least.
  Wire min(std::string_view button) const;
  /// Sets the quantity as the layout is built, and what follows from it.
  Wire startsAt(int quantity) const;
  /// Sets the quantity as the layout is built to what the sample state holds, and what follows from it.
  Wire startsFrom(std::function<int(Preview& preview)> quantity) const;
};

/// The market's offer of an item: the first row of its goods that sells it; null where none does.
const data::ShopOffer* marketOfferOfItem(Preview& preview, int item);
/// Opens the market's purchase of an item, at the price and in the quantities of its offer, as a market cell's buy
/// does. Below the level from which the market offers it, a toast says that level instead; an item that the market
/// does not sell opens nothing.
void openMarketPurchaseOf(Preview& preview, int item);

/// Whether the player has reached the level at which a feature of Config_GameData.newBie.openLvs opens. Below it, a
/// toast says the feature's name and that level, as every command of a feature not yet open does. A feature that the
/// table does not name is open.
bool featureReached(Preview& preview, std::string_view feature);
/// Opens a screen once the player has reached its feature's level; below it, says at which level it opens.
void openFeature(Preview& preview, std::string_view screen, std::string_view feature);
/// A tap opens the screen of a feature, once the player has reached its level.
Wire opensFeature(std::string_view button, std::string_view screen, std::string_view feature);
/// The bank opens at its own level, wherever a command leads to it.
inline void openBank(Preview& preview) { openFeature(preview, "FUKUUI", "bank"); }

/// What a captain's levels of a mastery raise in all, by attribute: every level up to its own grants its skill's
/// lasting bonus, and these add up, worked out with the captain's units (`skillUnitsOf`). Empty where the tables hold no
/// level of the mastery.
std::map<data::skill::Key, double> masteryTotals(Preview& preview, const TrialSetup& units, int masteryId, int level);

/// The pet that a stage of the pet brings: the catalogue's pet of the stage's item; null for an item that is no pet.
const data::MountModel* petOfStage(Preview& preview, const data::MountStage& stage);
/// The pet whose look the player has applied, by its stage; null where the tables lack the stage or its pet.
const data::MountModel* appliedPet(Preview& preview);

}  // namespace keel::app
