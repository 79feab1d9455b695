// The captains: their list, their detail screen, the results of their growth and the star tower.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <unordered_map>

#include <fmt/format.h>

#include "app/connect.h"
#include "app/filling/markup.h"
#include "app/filling/notices.h"
#include "app/filling/rewards.h"
#include "app/filling/skills.h"
#include "app/placing.h"
#include "app/preview.h"
#include "app/skill_trial.h"
#include "app/wiring/features.h"
#include "app/wiring/shared.h"
#include "data/captain/card_art.h"
#include "data/captain/combat_power.h"
#include "data/captain/fleet_bonuses.h"
#include "data/captain/hero_growth.h"
#include "data/captain/hero_skills.h"
#include "data/captain/heroes.h"
#include "data/captain/ship_types.h"
#include "data/captain/training.h"
#include "data/config/game_data.h"
#include "data/config/ship_looks.h"
#include "data/economy/vip.h"
#include "data/saturated.h"
#include "data/skill/description.h"
#include "data/text/help_pages.h"
#include "data/text/markup.h"
#include "data/text/notices.h"
#include "data/text/placeholders.h"
#include "data/world/adventure_book.h"
#include "data/world/instances.h"
#include "data/world/port_visits.h"
#include "data/world/ports.h"
#include "platform/scene/scrolling.h"
#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

// The list.

/// The filter tabs and the words of their labels. A label's lit frame ends in "02" where its plain one ends in "01".
constexpr std::pair<std::string_view, std::string_view> kListTabs[] = {
    {"all", "all"},
    {"car", "tiejiajian"},
    {"counsellor", "paojian"},
    {"cavalryman", "gailunjian"},
    {"archer", "wuzhuangshangchuan"},
    {"pikeman", "gongnujian"},
};

/// The ship type that each tab after the first keeps, in the tabs' order; the first keeps every one. The tabs' names
/// do not tell it.
constexpr std::pair<std::string_view, int> kTabJobs[] = {
    {"car", 5},
    {"counsellor", 4},
    {"cavalryman", 1},
    {"archer", 3},
    {"pikeman", 2},
};

Wire listTab(const std::pair<std::string_view, std::string_view>& entry) {
  const std::string button = "Image_4/button_" + std::string(entry.first);
  return tab(button, paints(button + "/Image_mz", "artText_tab_" + std::string(entry.second) + "02.png"));
}

/// What a cell and a card show alike of a captain: its name, its ship type's icon and its aptitude.
void fillCaptainFace(scene::Node& cell, const data::Hero& captain) {
  cell.at<scene::TextNode>("NameText").setText(captain.name);
  auto& job = cell.at<scene::ImageNode>("IconJob");
  job.texture = scene::Texture{"heroui_icon_job" + std::to_string(captain.job) + ".png"};
  cell.at<scene::ImageNode>("zizhi").texture = scene::Texture{"common_zizhi_" + std::to_string(captain.showPotential) + ".png"};
}

/// Shows as many of a head's five stars as it counts, in the frame of its look.
void fillStars(scene::Node& head, int count, std::string_view frame) {
  for (int star = 1; star <= data::kCaptainStars; ++star) {
    auto& mark = head.at<scene::ImageNode>("star" + std::to_string(star));
    mark.visible = star <= count;
    if (!frame.empty()) mark.texture = scene::Texture{std::string(frame)};
  }
}

// Where the list's entries stand in the list area: the cells of the captains held in columns of three, the divider,
// then one card after another, the list running sideways past the area's right edge.
constexpr double kCellPitchAcross = 490;
constexpr double kCellPitchDown = 172;
constexpr int kCellsInAColumn = 3;
constexpr scene::Vec2 kFirstCell{310, 460};
constexpr double kDividerAfterCells = 278;
constexpr double kCardAfterDivider = 119;
constexpr double kCardPitch = 180;
constexpr double kCardsDown = 288;
constexpr double kListMargin = 20;

void openCardSources(Preview& preview, int captain);

/// Builds an entry of the list with its drawn middle at a point of the list.
scene::Node& placeEntry(Preview& preview, scene::Node& list, std::string_view layout, scene::Vec2 middle) {
  scene::Node& entry = list.add(preview.build(layout));
  entry.position = middle - entry.bounds(preview.canvas()).centre();
  return entry;
}

bool somethingToDoFor(Preview& preview, std::size_t place);

// A cell's four slots hold the trainings of its captain's rank, in the set that the rank names for his ship type: a
// training done shows its item in the frames of the item's quality, and one still to do shows the slot's marker in the
// plain frames that the cell is built with.
void fillTrainingSlots(Preview& preview, scene::Node& cell, const data::Hero& captain, const Sample::Captain& held) {
  const data::HeroRank* rank = preview.tables().load(data::Config_HeroQuality).find(held.rank);
  const data::TrainingSet* set =
      rank ? data::trainingSetOf(preview.tables().load(data::Config_HeroEquPolicy), *rank, captain.job) : nullptr;
  if (set == nullptr) return;
  const std::array<int, 4> items = {set->equ1, set->equ2, set->equ3, set->equ4};
  for (int slot = 1; slot <= 4; ++slot) {
    const std::string number = std::to_string(slot);
    const bool done = held.trained.contains(slot);
    cell.at("slot" + number).visible = !done;
    auto& picture = cell.at<scene::ImageNode>("equ" + number);
    picture.visible = done;
    if (!done) continue;
    const RewardLook look = lookOfReward(preview.tables(), {data::RewardType::Item, items[static_cast<std::size_t>(slot - 1)], 1});
    picture.texture = scene::Texture{look.picture};
    showQuality(cell.at<scene::ImageNode>("equBg" + number), cell.at<scene::ImageNode>("qualityBg" + number), look.quality);
  }
}

// A held captain's cell in the list: its face, its head as held, its trainings and its red dot; a tap opens the detail
// screen on it.
void fillOwnedCell(Preview& preview, scene::Node& cell, std::size_t place, const data::Hero& captain,
                   const Sample::Captain& record) {
  // The cell opens the detail screen on its own captain.
  whenTapped(cell.at("bgBox"), [&preview, place] {
    preview.sample().captainInView = place;
    preview.open("HEROATTRIBUI");
  });
  fillCaptainFace(cell, captain);
  fillCellHead(preview, cell.at("Node_Head"), captain, heldAs(record));
  fillTrainingSlots(preview, cell, captain, record);
  cell.at("tishi").visible = somethingToDoFor(preview, place);
}

// The card of a captain not yet held: his face and full figure, his own stars, the first rank's band, and the fragments
// held toward his recruitment; a tap shows where the fragments come from.
void fillUnownedCard(Preview& preview, scene::Node& card, const data::Hero& captain) {
  const Sample& sample = preview.sample();
  const auto& stars = preview.tables().load(data::Config_HeroStar);
  // The card opens the sources of its own captain's fragments.
  whenTapped(card.at("bgBox"), [&preview, id = captain.id] { openCardSources(preview, id); });
  fillCaptainFace(card, captain);
  scene::Node& head = card.at("Node_Head");
  // The card stands the captain's full figure in its window, which clips it to the card's width.
  constexpr scene::Size kCardFigure{300, 450};
  showPicture(head.at<scene::ImageNode>("Layout/Image_Head_2"), "heroBodyBig_" + std::to_string(captain.id) + ".png", kCardFigure);
  fillStars(head, captain.star, {});
  // A captain not yet held has the first rank's quality, and its band.
  const auto& ranks = preview.tables().load(data::Config_HeroQuality);
  if (!ranks.keys().empty())
    head.at<scene::ImageNode>("q_bg").texture = scene::Texture{data::portraitBandFrame(ranks.at(ranks.keys().front()))};
  // The fragments held of the captain's fragment item, against what the captain's own star takes.
  const std::optional<int> needed = data::fragmentsToCompose(stars, captain.star);
  if (!needed) return;
  const auto found = sample.items.find(captain.needSoul);
  const std::int64_t have = found == sample.items.end() ? 0 : found->second;
  // What can be done for a captain not yet held is to recruit it, once its fragments reach what its star takes.
  card.at("tishi").visible = have >= *needed;
  head.at("Image_jdt").visible = true;
  for (int pip = 1; pip <= data::kCaptainRanks; ++pip) head.at("rank" + std::to_string(pip)).visible = false;
  head.at<scene::TextNode>("Image_jdt/soulNumText").setText(std::to_string(have) + "/" + std::to_string(*needed));
  head.at<scene::ProgressBarNode>("Image_jdt/soulProgressBar").percent =
      std::clamp(100.0 * static_cast<double>(have) / *needed, 0.0, 100.0);
}

// The captains held, each in its cell with its level and stars, the shown one first; then the divider; then the
// captains that the game shows and the player does not hold, in the table's order, each with its fragments held
// against what it takes, up to the first kMostRowsShown of them. The list is built anew for each choice of tab, and
// scrolls sideways.
void fillCaptainList(Preview& preview, scene::Node& root, std::optional<int> job) {
  scene::Node& area = root.at("panel/right_bg");
  if (scene::Node* was = area.find("list")) was->detach().reset();
  const scene::Size view = area.extent(preview.canvas());
  scene::ScrollRecord scrolling;
  scrolling.direction = scene::Direction::Horizontal;
  scrolling.clipping = true;
  scrolling.innerSize = view;
  auto& list = static_cast<scene::ScrollNode&>(area.add(std::make_unique<scene::ScrollNode>(
      scene::NodeRecord{.name = "list", .touch = true, .size = view}, scrolling)));

  const auto& heroes = preview.tables().load(data::Config_Hero);
  const Sample& sample = preview.sample();
  std::vector<Sample::HeldCaptain> held = {sample.captain};
  held.insert(held.end(), sample.otherCaptains.begin(), sample.otherCaptains.end());

  int placed = 0;
  for (std::size_t place = 0; place < held.size(); ++place) {
    const Sample::HeldCaptain& record = held[place];
    const data::Hero* captain = heroes.find(record.id);
    if (!captain || (job && captain->job != *job)) continue;
    const scene::Vec2 middle{kFirstCell.x + kCellPitchAcross * (placed / kCellsInAColumn),
                             kFirstCell.y - kCellPitchDown * (placed % kCellsInAColumn)};
    ++placed;
    fillOwnedCell(preview, placeEntry(preview, list, "ui/heroui/HeroInfoActivated", middle), place, *captain, record);
  }
  // With no captain of the tab's type held, the divider opens the list at its margin, with no empty column before it.
  const int columns = (placed + kCellsInAColumn - 1) / kCellsInAColumn;
  double divider = kFirstCell.x + kCellPitchAcross * (columns - 1) + kDividerAfterCells;
  scene::Node& line = placeEntry(preview, list, "ui/heroui/HeroInfoLine", {divider, kCardsDown});
  if (columns == 0) {
    const double shift = kListMargin - line.bounds(preview.canvas()).x;
    line.position.x += shift;
    divider += shift;
  }

  const auto isHeld = [&](int id) { return std::ranges::any_of(held, [id](const auto& h) { return h.id == id; }); };
  double across = divider + kCardAfterDivider;
  int cards = 0;
  for (const data::Hero& captain : heroes) {
    if (captain.isShow == 0 || isHeld(captain.id) || (job && captain.job != *job)) continue;
    if (++cards > kMostRowsShown) {
      noteListCut(preview, list);
      break;
    }
    fillUnownedCard(preview, placeEntry(preview, list, "ui/heroui/HeroInfoUnactivated", {across, kCardsDown}), captain);
    across += kCardPitch;
  }
  // The last card's right edge, and a margin after it.
  list.innerSize.width = std::max(view.width, across - kCardPitch / 2 + kListMargin);
}

// The list starts with every captain; a tab fills it anew with the captains of its ship type.
void fillCaptainListByTab(Preview& preview, scene::Node& root) {
  fillCaptainList(preview, root, std::nullopt);
  auto& all = root.at("Image_4/button_all");
  all.onTap = [then = all.onTap, &preview, &root] {
    if (then) then();
    fillCaptainList(preview, root, std::nullopt);
  };
  for (const auto& [name, job] : kTabJobs) {
    auto& button = root.at("Image_4/button_" + std::string(name));
    button.onTap = [then = button.onTap, &preview, &root, job] {
      if (then) then();
      fillCaptainList(preview, root, job);
    };
  }
}

// The bar's title is the word on the main menu's captain button. The template lights the first tab's label, which
// the tab itself does here, so that it goes out when another is chosen.
const Wiring captainList = wiring("ui/heroui/HeroUi").of({
    paints("node_top/bg_top/Image_name_bg/Image_name", "artText_hero.png"),
    paints("Image_4/button_all/Image_mz", "artText_tab_all01.png"),
    tabs({each(kListTabs, listTab)}).lighting("bg"),
    runs(fillCaptainListByTab),
    opens("node2/Button_1", "WUSHENGLVUP"),
    unanswered("Image_4", "the tab column takes the taps between its tabs"),
    // The level-up sets the fleet power bar under its bonuses at the foot of the screen: while it stands over the
    // list, its bar is the list's, and the list's own, a little higher, goes.
    runs([](Preview& preview, scene::Node& list) {
      preview.everyFrame(list, [&preview, &list](double) {
        list.at("node2").visible = preview.findOpen("ui/heroui/WuShengLvUp") == nullptr;
      });
    }),
});

/// A figure that the bar's anchors hold, as the preview writes its own texts: centred on its place, or from it rightwards.
void addFigure(scene::Node& anchor, const std::string& words, scene::Vec2 place, bool fromTheLeft = false) {
  const scene::NodeRecord middle{.name = "label", .position = place, .anchor = {fromTheLeft ? 0.0 : 0.5, 0.5}};
  const scene::TextRecord text{.text = words, .fontSize = 22, .hAlign = fromTheLeft ? scene::HAlign::Left : scene::HAlign::Centre};
  anchor.add(std::make_unique<scene::TextNode>(middle, text));
}

/// Where the fleet stands: at the power level that it holds, with the level above.
data::PowerStanding fleetStanding(Preview& preview) {
  return data::heldStanding(preview.tables().load(data::Config_Wusheng), preview.sample().fleetPowerLevel);
}

// The fleet power bar and the bonus popup, at the level held with the next ahead. Once the power reaches the next
// level, the bar stands full, with nothing more wanting, until the level-up raises the fleet.
void fillFleetBar(Preview& preview, scene::Node& bar) {
  const std::int64_t power = fleetPower(preview);
  const data::PowerStanding standing = fleetStanding(preview);
  addFigure(bar.at("Node_dengji"), std::to_string(standing.reached ? standing.reached->lv : 0), {0, 0});
  // The total power starts right after its label, however many digits it has.
  addFigure(bar.at("pos1"), std::to_string(power), {0, 0}, true);
  // Past the last level there is nothing to reach: the bar, full, reads the power alone.
  bar.at<scene::TextNode>("process").setText(
      standing.next ? std::to_string(power) + "/" + std::to_string(standing.next->needTotalPower) : std::to_string(power));
  bar.at<scene::ProgressBarNode>("LoadingBar_1").percent = data::powerProgressPercent(standing, power);
  auto& toNext = bar.at<scene::TextNode>("Text_1");
  toNext.setText(data::powerToNextText(standing, power));
  // The line stands under the level, centred there, but starts no further left than the ornament's right edge.
  constexpr double kGap = 2;
  const double clear = bar.at("weiming").bounds(preview.canvas()).right() + kGap - toNext.bounds(preview.canvas()).x;
  if (clear > 0) toNext.position.x += clear;
}

const Wiring fleetBar = wiring("ui/heroui/WuShengNode").of({
    runs(fillFleetBar),
    unanswered("Button_1", "the bar alone stands on no screen: the list's bar opens the level-up, whose own bar raises the level"),
});

// The left block shows the level reached, the right one the next.
void fillFleetBonus(Preview& preview, scene::Node& root) {
  const data::PowerStanding standing = fleetStanding(preview);
  for (const auto& [block, rank] : {std::pair{"panel/Node_Left/", standing.reached}, {"panel/Node_Right/", standing.next}}) {
    const std::string path = block;
    if (rank == nullptr && path.ends_with("Right/")) {
      // Past the last level the right block says so in place of its rows and of a level number.
      for (const char* row : {"lv", "Image_ji", "q", "atk", "w", "def", "e", "maxHp"}) root.at(path + row).visible = false;
      root.at(path + "maxLv").visible = true;
      continue;
    }
    if (rank == nullptr) {
      // Short of the first level the fleet stands at level 0, as its bar says, and adds nothing.
      root.at<scene::TextNode>(path + "lv").setText("0");
      for (const char* value : {"atk", "def", "maxHp"}) root.at<scene::TextNode>(path + value).setText("+0");
      continue;
    }
    root.at<scene::TextNode>(path + "lv").setText(std::to_string(rank->lv));
    root.at<scene::TextNode>(path + "atk").setText(data::withSign(rank->atk));
    root.at<scene::TextNode>(path + "def").setText(data::withSign(rank->def));
    root.at<scene::TextNode>(path + "maxHp").setText(data::withSign(rank->maxHp));
  }
}

const Wiring fleetBonus = wiring("ui/heroui/WuSheng").of({runs(fillFleetBonus)});

// The bar's level-up raises the fleet one level once its total power reaches the next level's; short of it, and at
// the last level, it stays grey. The raised level's bonus goes to every captain held, whose power grows with it.
const Wiring fleetLevelUp = wiring("ui/heroui/WuShengLvUp").of({
    runs([](Preview& preview, scene::Node& root) {
      root.at<scene::ButtonNode>("panel/node2/Button_1").enabled =
          data::mayRaisePowerRank(fleetStanding(preview), fleetPower(preview));
    }),
    onTap("panel/node2/Button_1", runs([](Preview& preview, scene::Node&) {
            const data::PowerStanding standing = fleetStanding(preview);
            if (data::mayRaisePowerRank(standing, fleetPower(preview))) preview.sample().fleetPowerLevel = standing.next->lv;
          })),
});

// A cell's red dot is its list's to set, by its captain; a cell that shows no captain has nothing to do.
// Opened by itself, a cell stands for the list's first, the first captain held.
const Wiring ownedCell = wiring("ui/heroui/HeroInfoActivated").of({
    hides("tishi"),
    opens("bgBox", "HEROATTRIBUI"),
    madeTouchable("bgBox", "a tap on a captain's cell opens the captain's details"),
    fillsAsFirstRow([](Preview& preview, scene::Node& cell) {
      const Sample::Captain& first = preview.sample().captain;
      if (const data::Hero* captain = preview.tables().load(data::Config_Hero).find(first.id)) {
        fillOwnedCell(preview, cell, 0, *captain, first);
      }
    }),
});
// The slot under the card's ship-type icon holds the ring on which the battle's heads set a captain's mark, so that
// the icon stands out of the figure behind it; the figure's own slot in the same place lies under the card's, and is
// put away.
const Wiring unownedCard = wiring("ui/heroui/HeroInfoUnactivated").of({
    paints("Image_18", kShipTypeRing),
    hides("Node_Head/Image_32"),
    hides("tishi"),
    opens("bgBox", "GETHEROSOUL"),
    madeTouchable("bgBox", "a tap on the card of a captain not yet held shows where its fragments come from"),
    // Opened by itself, a card stands for the list's first captain not held; with every captain held, the list shows
    // no card, and the card names none.
    fillsAsFirstRow([](Preview& preview, scene::Node& card) {
      const Sample& sample = preview.sample();
      for (const data::Hero& captain : preview.tables().load(data::Config_Hero)) {
        if (captain.isShow == 0 || holdsCaptain(sample, captain.id)) continue;
        fillUnownedCard(preview, card, captain);
        return;
      }
      showsNoRow(card, {"NameText", "Node_Head"});
    }),
});

// The detail screen and its pages.

/// The captain's attack, defence, HP and combat power where it stands, and the share of HP that its rank adds.
struct RankedStats {
  std::string atk, def, hp, power, hpShare;
};

std::optional<RankedStats> rankedStats(Preview& preview, const data::Hero& captain, HeldAs held) {
  const auto stats = attributesOf(preview, captain, held);
  if (!stats) return std::nullopt;
  const data::HeroRank& row = *preview.tables().load(data::Config_HeroQuality).find(held.rank);
  return RankedStats{data::numberText(stats->atk), data::numberText(stats->def), data::numberText(stats->hp),
                     std::to_string(data::combatPower(*stats)), signedPercent(row.addHp)};
}

/// The line of a camp for the camp tip, from the help on camps: its mark (the first letter of its name), a colon, its
/// name, a comma and its description. The help numbers one line a camp, its name marked up in its colour and followed
/// by a colon; none where the help lacks the camp's line.
std::optional<std::string> campLine(Preview& preview, int camp) {
  constexpr int kCampsHelp = 1;
  const data::HelpEntry* help = preview.tables().load(data::Config_captainDesc).find(kCampsHelp);
  if (help == nullptr || camp < 1) return std::nullopt;
  std::string_view lines = help->desc;
  for (int line = 1; line < camp; ++line) {
    const auto end = lines.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    lines.remove_prefix(end + 1);
  }
  const std::vector<data::MarkupRun> runs = data::parseColorMarkup(lines.substr(0, lines.find('\n')));
  const auto name = std::ranges::find_if(runs, [](const data::MarkupRun& run) { return run.rgb.has_value(); });
  if (name == runs.end() || name->text.empty()) return std::nullopt;
  std::string description;
  for (auto rest = std::next(name); rest != runs.end(); ++rest) description += rest->text;
  for (std::string_view colon : {"\uFF1A", ":"}) {
    if (description.starts_with(colon)) description.erase(0, colon.size());
  }
  // A letter of the name: a lead byte and the continuation bytes after it.
  std::size_t letter = 1;
  while (letter < name->text.size() && (static_cast<unsigned char>(name->text[letter]) & 0xC0U) == 0x80U) ++letter;
  return name->text.substr(0, letter) + ": " + name->text + ", " + description;
}

/// Fills a card with the captain in view, the name band with its name and the camp tip with its camp; where the
/// tables lack the captain, the template's words stay.
void showViewedCaptain(Preview& preview, scene::Node& root, scene::Node& anchor) {
  const Sample::Captain& viewed = preview.sample().viewedCaptain();
  const data::Hero* captain = preview.tables().load(data::Config_Hero).find(viewed.id);
  if (captain == nullptr) return;
  fillNameBand(root.at("node_top/Image_q"), *captain);
  if (const auto camp = campLine(preview, captain->country)) root.at<scene::TextNode>("detail/des").setText(*camp);
  fillCaptainCard(preview, anchor, *captain, heldAs(viewed));
  // The card's help mark shows the counter triangle of the ship types, beside a captain whose ship type stands in it.
  if (scene::Node* mark = anchor.search("Image_wenhao"))
    mark->visible = data::inCounterTriangle(preview.tables().load(data::Config_HeroJob), captain->job);
}

/// Puts the page of the side tab that is lit, and under the training tab the sub-tab that is lit, in again, so that
/// they show the captain now in view.
void refillPage(scene::Node& root) {
  const auto litIn = [](scene::Node& bar, std::initializer_list<const char*> tabs) -> scene::Node* {
    for (const char* name : tabs) {
      scene::Node* tab = bar.find(name);
      if (auto* button = tab ? tab->as<scene::ButtonNode>() : nullptr; button && button->lit) return tab;
    }
    return nullptr;
  };
  const auto kSubTabs = {"Button_xunlian", "Button_levelup", "Button_jineng", "Button_shengxing"};
  scene::Node* side = litIn(root.at("panel"), {"Equip_Button", "Jiban_Button", "Shenqi", "Talent", "Talent_Copy", "Zhuanjing"});
  if (side == nullptr || !side->onTap) return;
  scene::Node* subTab = nullptr;
  if (scene::Node* bar = root.at("panel/Image_Content").search("Button_xunlian"); bar && bar->parent()) {
    subTab = litIn(*bar->parent(), kSubTabs);
  }
  const std::string subTabName = subTab ? subTab->name : "";
  side->onTap();
  if (subTabName.empty()) return;
  if (scene::Node* again = root.at("panel/Image_Content").search(subTabName); again && again->onTap) again->onTap();
}

/// The arrows step through the captains held, in the list's order, the last leading round to the first: the captain
/// that comes into view stands in the anchor that was hidden, and the name band, the card and the page show it.
Wire showsCaptain(std::string_view arrow, int step) {
  return onTap(arrow, runs([step](Preview& preview, scene::Node& root) {
                 Sample& sample = preview.sample();
                 const auto held = static_cast<long>(sample.otherCaptains.size() + 1);
                 const long place = std::min<long>(static_cast<long>(sample.captainInView), held - 1);
                 sample.captainInView = static_cast<std::size_t>(((place + step) % held + held) % held);
                 scene::Node& first = root.at("Layout/firstNode");
                 scene::Node& second = root.at("Layout/secondNode");
                 const bool toSecond = first.visible;
                 first.visible = !toSecond;
                 second.visible = toSecond;
                 showViewedCaptain(preview, root, toSecond ? second : first);
                 refillPage(root);
               }));
}

// The talents, the bonds, the exclusive item and the breakthrough open at levels of the player's: below its level, a
// side tab says which and leaves the page as it is. The level is read at the tap, so that a tab opens once the player
// reaches it.
void sideTabsOpenByLevel(Preview& preview, scene::Node& root) {
  constexpr std::pair<const char*, const char*> kGated[] = {{"panel/Talent", "heroTalent"},
                                                            {"panel/Jiban_Button", "jiban"},
                                                            {"panel/Shenqi", "shenqi"},
                                                            {"panel/Talent_Copy", "tupo"}};
  for (const auto& [tab, key] : kGated) {
    scene::Node& button = root.at(tab);
    whenTapped(button, [&preview, key, opens = button.onTap] {
      const data::GameData& game = preview.tables().load(data::Config_GameData);
      const auto feature = game.newBie.openLvs.find(key);
      if (feature == game.newBie.openLvs.end() || preview.sample().player.level >= feature->second.lv) {
        if (opens) opens();
        return;
      }
      const std::string lv = std::to_string(feature->second.lv);
      showToast(preview, feature->second.name + " " + data::fillPositional(game.levelUp.openTip, {lv}));
    });
  }
}

/// Whether the player's level opens a feature of the side tabs; one that the tables lack stays shut.
bool featureOpen(Preview& preview, const char* key) {
  const data::GameData& game = preview.tables().load(data::Config_GameData);
  const auto feature = game.newBie.openLvs.find(key);
  return feature != game.newBie.openLvs.end() && preview.sample().player.level >= feature->second.lv;
}

/// Whether the captain in view may break through to its next stage, its feature open, and holds the fragments that
/// the stage takes.
bool hasBreakthroughToPay(Preview& preview) {
  const Sample::Captain& viewed = preview.sample().viewedCaptain();
  const data::Hero* captain = preview.tables().load(data::Config_Hero).find(viewed.id);
  if (!featureOpen(preview, "tupo") || captain == nullptr || !data::mayBreakThrough(*captain, viewed.stage)) return false;
  const std::optional<int> needed = data::breakthroughFragments(viewed.stage + 1);
  return needed && captainFragments(preview, viewed.id).value_or(0) >= *needed;
}

// A side tab's red dot shows while its page has something to do for the captain in view, once the player's level opens
// its feature.
void showSideTabDots(Preview& preview, scene::Node& root) {
  root.at("panel/Talent/tishi").visible = featureOpen(preview, "heroTalent") && hasTalentToActivate(preview);
  root.at("panel/Jiban_Button/tishi2").visible = featureOpen(preview, "jiban") && hasBondToRaise(preview);
  root.at("panel/Shenqi/tishi").visible = featureOpen(preview, "shenqi") && hasExclusiveItemToAdvance(preview);
  root.at("panel/Zhuanjing/tishi").visible = hasMasteryToRaise(preview);
  root.at("panel/Talent_Copy/tishi").visible = hasBreakthroughToPay(preview);
}

const Wiring detail = wiring("ui/heroui/HeroAttribUI").of({
    withoutBarTitle(),
    backdrop("Image_bg"),
    shows("node_top/bg_top/title_border"),
    holds("Layout/firstNode", "ui/heroui/NodeHero").named("card").at(268, 400),
    holds("Layout/secondNode", "ui/heroui/NodeHero").named("card").at(268, 400),
    runs([](Preview& preview, scene::Node& root) { showViewedCaptain(preview, root, root.at("Layout/firstNode")); }),
    hides("Layout/secondNode"),
    opens("Layout/firstNode/card/hero_box/Image_wenhao", "CHARIOT2"),
    opens("Layout/secondNode/card/hero_box/Image_wenhao", "CHARIOT2"),
    showsCaptain("Layout/Button_Right", 1),
    showsCaptain("Layout/Button_Left", -1),
    toggles("node_top/Image_q", "detail"),
    madeTouchable("node_top/Image_q", "a tap on the name band shows the captain's camp, and another hides it"),
    tabs({
             page("panel/Equip_Button", "ui/heroui/HeroAttribRight_UI"),
             page("panel/Jiban_Button", "ui/heroui/HeroJiBan").at(335, 289.5),
             page("panel/Shenqi", "ui/heroui/Shenqi"),
             page("panel/Talent", "ui/heroui/HeroTalent"),
             page("panel/Talent_Copy", "ui/heroui/HeroTupo").at(278, 287),
             page("panel/Zhuanjing", "ui/heroui/HeroZhuanjing"),
         })
        .into("panel/Image_Content")
        .at(340, 24),
    runs(sideTabsOpenByLevel),
    runs(showSideTabDots),
});

/// Whether the captain in view has a training of its rank that is open at its level, not yet done, and whose material
/// and silver are held.
bool hasTrainingToDo(Preview& preview) {
  const Sample& sample = preview.sample();
  const Sample::Captain& viewed = sample.viewedCaptain();
  const data::Hero* captain = preview.tables().load(data::Config_Hero).find(viewed.id);
  const data::HeroRank* rank = preview.tables().load(data::Config_HeroQuality).find(viewed.rank);
  const data::TrainingSet* set =
      captain && rank ? data::trainingSetOf(preview.tables().load(data::Config_HeroEquPolicy), *rank, captain->job)
                      : nullptr;
  if (set == nullptr) return false;
  const auto slots = data::slotsOf(*set);
  for (std::size_t slot = 0; slot < slots.size(); ++slot) {
    const data::TrainingSlot& training = slots[slot];
    const auto held = sample.items.find(training.material.itemId);
    if (training.isOpenAt(viewed.level) && !viewed.trained.contains(static_cast<int>(slot) + 1) &&
        held != sample.items.end() && held->second >= training.material.count &&
        sample.player.silver >= training.price) {
      return true;
    }
  }
  return false;
}

/// Whether the captain in view holds the fragments and the silver that its next star takes, with the star-up open.
bool hasStarToRaise(Preview& preview) {
  if (!featureLevelReached(preview, "starUp")) return false;
  const Sample::Captain& viewed = preview.sample().viewedCaptain();
  const auto& stars = preview.tables().load(data::Config_HeroStar);
  const auto needed = data::fragmentsForNextStar(stars, viewed.star);
  const auto held = captainFragments(preview, viewed.id);
  return needed && held && *needed > 0 && *held >= *needed &&
         preview.sample().player.silver >= data::silverForNextStar(stars, viewed.star).value_or(0);
}

/// Whether the captain in view can take an experience item: the level-up open, one held, and the captain short of the
/// full experience of his last level, the ladder's or the player's, past which he does not rise.
bool hasLevelToGain(Preview& preview) {
  const Sample::Captain& viewed = preview.sample().viewedCaptain();
  const auto held = preview.sample().items.find(data::kCaptainExperienceItem);
  return featureOpen(preview, "heroLvUp") && held != preview.sample().items.end() && held->second > 0 &&
         data::canGainExperience(preview.tables().load(data::Config_HeroLv), {viewed.level, viewed.levelExp},
                                 preview.sample().player.level);
}

// A sub-tab's red dot shows while its page has something to do for the captain in view: a training to pay for, an
// experience item to use, a skill level open to the captain's level and the silver, a star to raise. The bar's loose
// dot, outside the four, sums them up: it shows while any of them does.
void showGrowthDots(Preview& preview, scene::Node& bar) {
  bool any = false;
  for (const auto& [dot, waits] : {std::pair{"Button_xunlian/Image_red", hasTrainingToDo(preview)},
                                   std::pair{"Button_levelup/Image_red", hasLevelToGain(preview)},
                                   std::pair{"Button_jineng/Image_red", hasSkillToRaise(preview)},
                                   std::pair{"Button_shengxing/Image_red", hasStarToRaise(preview)}}) {
    bar.at(dot).visible = waits;
    any = any || waits;
  }
  bar.at("tishi").visible = any;
}

// A held captain's cell in the list carries its red dot while any tab of its detail screen would carry one: a side tab
// or a growth sub-tab, each by its own rule, read for that captain as if it were in view.
bool somethingToDoFor(Preview& preview, std::size_t place) {
  Sample& sample = preview.sample();
  const std::size_t inView = sample.captainInView;
  sample.captainInView = place;
  const bool waits = (featureOpen(preview, "heroTalent") && hasTalentToActivate(preview)) ||
                     (featureOpen(preview, "jiban") && hasBondToRaise(preview)) ||
                     (featureOpen(preview, "shenqi") && hasExclusiveItemToAdvance(preview)) || hasMasteryToRaise(preview) ||
                     hasBreakthroughToPay(preview) || hasTrainingToDo(preview) || hasLevelToGain(preview) ||
                     hasSkillToRaise(preview) || hasStarToRaise(preview);
  sample.captainInView = inView;
  return waits;
}

// The level-up and the star-up open at levels of the player's, as the side tabs do: below its level, a sub-tab says
// which and leaves the page as it is.
void subTabsOpenByLevel(Preview& preview, scene::Node& bar) {
  for (const auto& [tab, key] : {std::pair{"Button_levelup", "heroLvUp"}, std::pair{"Button_shengxing", "starUp"}}) {
    scene::Node& button = bar.at(tab);
    whenTapped(button, [&preview, key, opens = button.onTap] {
      if (featureReached(preview, key) && opens) opens();
    });
  }
}

const Wiring growthTabs = wiring("ui/heroui/HeroAttribRight_UI").of({
    runs(showGrowthDots),
    tabs({
             page("Button_xunlian", "ui/heroui/NodeExercise"),
             page("Button_levelup", "ui/heroui/NodeLvUp"),
             page("Button_jineng", "ui/heroui/NodeSkill"),
             page("Button_shengxing", "ui/heroui/NodeStarUp"),
         })
        .into("root/top_bg"),
    runs(subTabsOpenByLevel),
});

// Opened by itself, the card stands for the detail screen's, the captain in view's.
const Wiring card = wiring("ui/heroui/NodeHero").of({
    fillsAsFirstRow([](Preview& preview, scene::Node& card) {
      const Sample::Captain& viewed = preview.sample().viewedCaptain();
      const data::Hero* captain = preview.tables().load(data::Config_Hero).find(viewed.id);
      if (captain == nullptr) return;
      fillCaptainCard(preview, card, *captain, heldAs(viewed));
      card.at("hero_box/Image_wenhao").visible =
          data::inCounterTriangle(preview.tables().load(data::Config_HeroJob), captain->job);
    }),
    opens("hero_box/Image_254", "HEROATTRIBDETAIL"),
    madeTouchable("hero_box/Image_254", "the card has no button: its details strip opens the captain's details"),
    madeTouchable("hero_box/Image_wenhao", "on the captain's detail screen the help mark shows how the ship types counter each other"),
});
const Wiring openCard = wiring("ui/heroui/NodeHero_copy").of({
    showsViewedCaptain(fillCaptainCard),
    opens("hero_box/Image_shili/Image_wenhao", "HEROATTRIBDETAIL_UI"),
    madeTouchable("hero_box/Image_shili/Image_wenhao", "the card has no button: its mark opens the captain's details"),
});
const data::Hero* firstCaptain(Preview& preview);

// The captain's three base stats, its three combat stats and its story, from its row; a captain held adds to its
// combat stats what its trainings granted and what its exclusive item gives. The value texts are named after other things than their labels:
// `provision` holds the hit value, `ack` the crit and `def` the toughness.
void fillInformation(Preview& preview, scene::Node& body, const data::Hero* captain) {
  if (captain == nullptr) return;
  showCaptainsHead(preview, body.at<scene::ImageNode>("head"), *captain, {150, 150});
  const auto number = [](double value) { return data::numberText(value); };
  double hit = captain->hitValue, crit = captain->criValue, tough = captain->toughValue;
  if (const Sample::Captain* held = heldRecord(preview.sample(), captain->id)) {
    for (const data::AttribBonus& bonus : combatStatBonusesOf(preview, *captain, heldAs(*held))) {
      if (bonus.name == "hitValue") hit += bonus.amount;
      if (bonus.name == "criValue") crit += bonus.amount;
      if (bonus.name == "toughValue") tough += bonus.amount;
    }
  }
  const std::pair<const char*, std::string> values[] = {
      {"wu_txt", number(captain->force)},
      {"tong_txt", number(captain->cmd)},
      {"mou_txt", number(captain->inte)},
      {"provision", number(hit)},
      {"ack", number(crit)},
      {"def", number(tough)},
      {"herointro", captain->Desc},
  };
  for (const auto& [node, words] : values) body.at<scene::TextNode>(node).setText(words);
}

/// Opened on its own, the information shows the captain in view.
void fillInformation(Preview& preview, scene::Node& body) { fillInformation(preview, body, firstCaptain(preview)); }

// Both forms of the captain information hold the captain's head in the frame of their left column.
const Wiring information = wiring("ui/heroui/HeroAttribDetail").of({
    runs([](Preview& preview, scene::Node& root) { fillInformation(preview, root.at("panel")); }),
});
const Wiring plainInformation = wiring("ui/heroui/HeroAttribDetail_UI").of({
    runs([](Preview& preview, scene::Node& root) { fillInformation(preview, root); }),
    unanswered("Image_1", "the popup's body takes the taps on it, so that they do not reach the screen below"),
});
const Wiring counterHelp = wiring("ui/heroui/Chariot2").of({closes("panel")});

const data::Hero* firstCaptain(Preview& preview);

/// The item of captain experience, the one that the experience source popup pictures. The item data holds no other
/// that grants captain experience, so it fills the first slot alone.
constexpr int kExperienceItem = data::kCaptainExperienceItem;

/// An item slot showing the experience item: its picture, its quality's frames and the count held. The slot's name line
/// stays empty, as the page names no item.
void fillExperienceSlot(Preview& preview, scene::Node& slot) {
  data::Reward item{data::RewardType::Item, kExperienceItem, 0};
  item.count = heldCount(preview.sample(), item).value_or(0);
  fillSlot(preview, slot, item);
  slot.at<scene::TextNode>("name2").setText("");
}

// The captain's ship type, its level, and the experience gained in the level against what the level needs; the first
// slot holds the experience item, and the other three stay empty.
void fillLevelUp(Preview& preview, scene::Node& page) {
  fillExperienceSlot(preview, page.at("nodeExp/expItemBox/itemIcon_1"));
  const data::Hero* captain = firstCaptain(preview);
  if (captain == nullptr) return;
  const Sample::Captain& shown = preview.sample().viewedCaptain();
  showCaptainsHead(preview, page.at<scene::ImageNode>("hero_img"), *captain, {140, 140});
  if (const data::UnitType* job = preview.tables().load(data::Config_HeroJob).find(captain->job)) {
    page.at<scene::TextNode>("hero_bg/jobtxt").setText(job->name);
  }
  page.at<scene::TextNode>("Image_dengji/hero_level_txt").setText("레벨: " + std::to_string(shown.level));
  const data::HeroLevel* row = preview.tables().load(data::Config_HeroLv).find(shown.level);
  if (row == nullptr || row->exp <= 0) return;
  page.at<scene::TextNode>("Text_3").setText(std::to_string(shown.levelExp) + "/" + std::to_string(row->exp));
  page.at<scene::ProgressBarNode>("hero_progress_bar").percent = std::min(100.0, 100.0 * shown.levelExp / row->exp);
}

/// The slot of the item row that is chosen, from 1: the one whose frame shows; the first while none does.
int chosenExperienceSlot(scene::Node& page) {
  for (int slot = 1; slot <= 4; ++slot) {
    if (page.at("nodeExp/expItemBox/Image_" + std::to_string(slot)).visible) return slot;
  }
  return 1;
}

// A use spends one of the chosen slot's item on the captain in view, and again and again while the button is held;
// the page shows the new level and experience. Holding none of it, or with an empty slot chosen, the player is told
// where the items come from; at the last level, or at the player's, with its experience full, the captain takes no
// more and nothing is spent.
void useExperienceItem(Preview& preview, scene::Node& page) {
  if (chosenExperienceSlot(page) != 1) {
    preview.open("GETEXPBOOK");
    return;
  }
  std::int64_t& held = preview.sample().items[kExperienceItem];
  if (held <= 0) {
    preview.open("GETEXPBOOK");
    return;
  }
  Sample::Captain& captain = preview.sample().viewedCaptain();
  const auto& levels = preview.tables().load(data::Config_HeroLv);
  const data::LevelProgress now{captain.level, captain.levelExp};
  // A captain rises no higher than the player's level.
  const int highest = preview.sample().player.level;
  if (!data::canGainExperience(levels, now, highest)) return;
  const data::LevelProgress gained = data::gainExperience(levels, now, data::kExperiencePerItem, highest);
  data::takeFrom(held, 1);
  captain.level = gained.level;
  captain.levelExp = static_cast<int>(std::min<std::int64_t>(gained.exp, std::numeric_limits<int>::max()));
  fillLevelUp(preview, page);
}

constexpr scene::Colour kFullLevelGrey{128, 128, 128};

const Wiring levelUp = wiring("ui/heroui/NodeLvUp").of({
    runs(fillLevelUp),
    runs([](Preview& preview, scene::Node& page) {
      whenHeld(page.at("Button_shengji"), [&preview, &page] { useExperienceItem(preview, page); });
      // A captain who takes no more experience leaves the use button tinted grey with its label, taking no tap, as
      // it has no disabled face of its own.
      const Sample::Captain& shown = preview.sample().viewedCaptain();
      const bool rises = data::canGainExperience(preview.tables().load(data::Config_HeroLv), {shown.level, shown.levelExp},
                                                 preview.sample().player.level);
      scene::Node& use = page.at("Button_shengji");
      use.touch = rises;
      for (scene::Node* face : {&use, &use.at("Image_154")}) face->colour = rises ? scene::Colour{} : kFullLevelGrey;
    }),
    opens("Image_wenhao", "GETEXPBOOK"),
    madeTouchable("Image_wenhao", "the help mark beside the use button tells where experience items come from"),
    unanswered("Button_before", "the page keeps its arrows hidden: the detail screen's own arrows change the captain"),
    unanswered("Button_next", "the page keeps its arrows hidden: the detail screen's own arrows change the captain"),
});

// The sources of experience: the experience item in the left column, its picture, its quality's frame and its
// description.
const Wiring experienceSources = wiring("ui/heroui/GetExpBook").of({
    runs([](Preview& preview, scene::Node& root) {
      const RewardLook look = lookOfReward(preview.tables(), {data::RewardType::Item, kExperienceItem, 1});
      scene::Node& holder = root.at("panel/expicon");
      holder.at<scene::ImageNode>("item").texture = scene::Texture{look.picture};
      holder.at<scene::ImageNode>("Image_1").texture = scene::Texture{"common2_icon" + std::to_string(look.quality) + ".png"};
      if (!look.description.empty()) holder.at<scene::TextNode>("subscript").setText(look.description);
    }),
});

// The tip tells what one experience item grants, in its template's words with the amount put in.
const Wiring experienceTip = wiring("ui/heroui/ShengJiTips").of({
    runs([](Preview&, scene::Node& tip) {
      auto& words = tip.at<scene::TextNode>("Text_1");
      const std::size_t first = words.text.find_first_of("0123456789");
      if (first == std::string::npos) return;
      const std::size_t last = words.text.find_first_not_of("0123456789", first);
      words.setText(words.text.substr(0, first) + std::to_string(data::kExperiencePerItem) +
                    (last == std::string::npos ? "" : words.text.substr(last)));
    }),
});

// The row marks the chosen item with frames of its own, in place of the slots'. The tip tells what the item of the
// first slot grants, over it; the empty slots have no item to tell of.
const Wiring experienceItems = wiring("ui/heroui/HeroUpLv").of({
    tabs({tab("expItemBox/itemIcon_1/bg", shows("expItemBox/Image_1"), holds("expItemBox/itemIcon_1", "ui/heroui/ShengJiTips")), each(2, 4, tab("expItemBox/itemIcon_#/bg", shows("expItemBox/Image_#")))}),
});

// By itself the cost question asks for the one price that it is asked for: the next spar for port visits.
const Wiring costConfirmation = wiring("ui/heroui/CostConfirmUI").of({
    hides("panel/Text_Achieve"),
    runs([](Preview& preview, scene::Node& question) { askSparPrice(preview, question, {}); }),
    unanswered("block", "the blocker takes every touch that no button takes, so that nothing reaches the screen below"),
});

constexpr scene::Colour kLastStarGrey{128, 128, 128};

// The captain's stars, and its fragments against what the next star takes.
void fillStarUp(Preview& preview, scene::Node& page) {
  const Sample::Captain& shown = preview.sample().viewedCaptain();
  for (int mark = 1; mark <= data::kCaptainStars; ++mark) page.at("Image_" + std::to_string(mark) + "_liang").visible = mark <= shown.star;
  const auto needed = data::fragmentsForNextStar(preview.tables().load(data::Config_HeroStar), shown.star);
  const auto held = captainFragments(preview, preview.sample().viewedCaptain().id);
  // At the last star no star is ahead to raise: the star-up button stands disabled, and tinted grey with its label,
  // as its disabled face is its normal one.
  const bool last = !needed || *needed <= 0;
  auto& button = page.at<scene::ButtonNode>("Button_levelup_star");
  button.enabled = !last;
  for (scene::Node* face : {static_cast<scene::Node*>(&button), &button.at("Image_3")})
    face->colour = last ? kLastStarGrey : scene::Colour{};
  if (!held) return;
  if (last) {
    // With no star ahead nothing is needed: the count is what is held, over a full bar.
    page.at<scene::TextNode>("starPercent").setText(std::to_string(*held));
    page.at<scene::ProgressBarNode>("layout1/hero_sp_progress_bar").percent = 100;
    return;
  }
  page.at<scene::TextNode>("starPercent").setText(std::to_string(*held) + "/" + std::to_string(*needed));
  page.at<scene::ProgressBarNode>("layout1/hero_sp_progress_bar").percent =
      std::min(100.0, 100.0 * static_cast<double>(*held) / *needed);
  // The layers under the fill have nothing further to show.
  page.at<scene::ProgressBarNode>("LoadingBar_star2").percent = 0;
  page.at<scene::ProgressBarNode>("layout2/LoadingBar_star").percent = 0;
}

// The star-up spends the fragments that the next star takes and its price in silver, and raises the star, then fills
// the page again and shows the result. Short of fragments it raises nothing, and leads to where more are found, as the
// plus button does; short of the silver, it leads to the bank, where silver is had, once the bank is open.
void starUpOrRefuse(Preview& preview, scene::Node& page) {
  Sample::Captain& shown = preview.sample().viewedCaptain();
  const auto& stars = preview.tables().load(data::Config_HeroStar);
  const auto needed = data::fragmentsForNextStar(stars, shown.star);
  const auto held = captainFragments(preview, preview.sample().viewedCaptain().id);
  if (!needed || !held || *held < *needed) {
    if (needed) preview.open("GETHEROSOUL");
    return;
  }
  const int price = std::max(0, data::silverForNextStar(stars, shown.star).value_or(0));
  if (preview.sample().player.silver < price) {
    if (mayOpen(preview, "FUKUUI")) preview.open("FUKUUI");
    return;
  }
  data::takeFrom(preview.sample().player.silver, price);
  spendCaptainFragments(preview, preview.sample().viewedCaptain().id, *needed);
  ++shown.star;
  fillStarUp(preview, page);
  preview.open("HEROSTARUPSUCCESS");
}

const Wiring starUp = wiring("ui/heroui/NodeStarUp").of({
    runs(fillStarUp),
    opens("Button_add_star", "GETHEROSOUL"),
    onTap("Button_levelup_star", runs(starUpOrRefuse)),
});

/// The special attribute that a captain's breakthrough stage brings: a skill of his at a level, in the words of its
/// description. Stages count from 1; false when the captain has none for the stage.
bool saySpecialAttribute(Preview& preview, scene::TextNode& line, const data::Hero& captain, int stage) {
  const auto at = static_cast<std::size_t>(stage - 1);
  if (stage < 1 || at >= captain.superHeroId.size() || at >= captain.superHeroLv.size()) return false;
  const data::HeroSkill* skill = preview.tables().load(data::Config_HeroSkill).find(captain.superHeroId[at]);
  if (!skill) return false;
  const data::skill::SkillEffect effect = SkillTrial(preview.tables(), skillUnitsOf(preview, &captain)).evaluate(skill->id, captain.superHeroLv[at]);
  setRuns(line, data::parseColorMarkup(data::skill::describe(*skill, effect)));
  return true;
}

// The breakthrough's material is the captain's own fragments: the slot shows them, the bar and its count what is held
// against what the next stage takes. At the last stage nothing more is needed: the slot shows the material without
// an amount, and the count is what is held, over a full bar. The special attribute lines of the stages reached are
// lit; those still ahead are dimmed.
void fillBreakthroughMaterial(Preview& preview, scene::Node& page) {
  const data::Hero* captain = firstCaptain(preview);
  if (captain == nullptr) return;
  const int stage = preview.sample().viewedCaptain().stage;
  const std::int64_t held = captainFragments(preview, captain->id).value_or(0);
  const std::optional<int> needed =
      data::mayBreakThrough(*captain, stage) ? data::breakthroughFragments(stage + 1) : std::nullopt;
  fillSlot(preview, page.at("icon"), {data::RewardType::Item, captain->needSoul, needed.value_or(0)});
  page.at("icon/itemNum").visible = needed.has_value();
  auto& count = page.at<scene::TextNode>("Text_Per");
  auto& bar = page.at<scene::ProgressBarNode>("LoadingBar");
  count.setText(needed ? std::to_string(held) + "/" + std::to_string(*needed) : std::to_string(held));
  bar.percent = needed ? std::min(100.0, 100.0 * static_cast<double>(held) / *needed) : 100;
  constexpr std::uint8_t kAhead = 110;
  for (int line = 1; line <= 5; ++line) page.at("Text_sx" + std::to_string(line)).opacity = line <= stage ? 255 : kAhead;
}

// A breakthrough moves the captain in view one stage on, while its row gives a next stage, spending the fragments that
// the stage takes, and the result shows the step; the screens then show the captain at the new stage. Short of
// fragments it makes none and leads to where more are found, as the plus button does. At the last stage the button
// is grey and makes none.
void breakThrough(Preview& preview, scene::Node&) {
  const data::Hero* captain = firstCaptain(preview);
  Sample::Captain& shown = preview.sample().viewedCaptain();
  if (captain == nullptr || !data::mayBreakThrough(*captain, shown.stage)) return;
  const std::optional<int> needed = data::breakthroughFragments(shown.stage + 1);
  if (!needed || captainFragments(preview, captain->id).value_or(0) < *needed) return void(preview.open("TUPOINFO"));
  spendCaptainFragments(preview, captain->id, *needed);
  ++shown.stage;
  preview.open("HEROTUPOSUCCESS");
}

const Wiring breakthrough = wiring("ui/heroui/HeroTupo").of({
    runs([](Preview& preview, scene::Node& page) {
      const data::Hero* captain = firstCaptain(preview);
      // A long line is fitted to the panel rather than run past it.
      constexpr double kMargin = 8;
      const scene::Rect panel = page.at("Image_33").bounds(preview.canvas());
      for (int stage = 1; captain && stage <= 5; ++stage) {
        auto& line = page.at<scene::TextNode>("Text_sx" + std::to_string(stage));
        if (!saySpecialAttribute(preview, line, *captain, stage)) continue;
        fitBetween(preview, line, panel.x, panel.right() - kMargin);
      }
    }),
    runs(fillBreakthroughMaterial),
    opens("Button_Add", "TUPOINFO"),
    runs([](Preview& preview, scene::Node& page) {
      const data::Hero* captain = firstCaptain(preview);
      page.at<scene::ButtonNode>("Button_Tupo").enabled =
          captain != nullptr && data::mayBreakThrough(*captain, preview.sample().viewedCaptain().stage);
    }),
    onTap("Button_Tupo", runs(breakThrough)),
});

/// The sample captain's row; null where the tables lack it, and then the template's words stay.
const data::Hero* firstCaptain(Preview& preview) {
  return preview.tables().load(data::Config_Hero).find(preview.sample().viewedCaptain().id);
}

/// A captain's breakthrough stage: before the first (stage 0) it adds nothing, with no skill and a bonus of none.
std::optional<data::Breakthrough> stageOf(const data::Hero& captain, int stage) {
  if (stage == 0) return data::Breakthrough{{}, {{"atk", 0}, {"def", 0}, {"maxHp", 0}}, {0, 0}};
  return data::breakthroughOf(captain, stage);
}

/// An attack, defence or HP amount of a stage, as a whole number.
std::string stageAmount(const data::Breakthrough& stage, std::size_t attribute) {
  return attribute < stage.attributes.size() ? data::numberText(std::floor(stage.attributes[attribute].amount)) : "";
}

// The captain at its stage beside the next: the three amounts, the talent bonus, and one mark on a base of the stage's
// for each stage.
void fillStageComparison(Preview& preview, scene::Node& node) {
  const data::Hero* captain = firstCaptain(preview);
  if (captain == nullptr) return;
  const Sample::Captain& held = preview.sample().viewedCaptain();
  const int shownStage = held.stage;
  // At the last stage nothing lies ahead: the right side shows the last stage too.
  const int ahead = std::min(shownStage + 1, data::kBreakthroughStages);
  for (const auto& [side, stage] : {std::pair{'L', shownStage}, {'R', ahead}}) {
    const auto reached = stageOf(*captain, stage);
    // Before any breakthrough the marks are the captain's own stars.
    const auto look = data::getShenJiangInfo({.id = captain->id, .job = captain->job, .star = held.star, .evolveLv = stage});
    if (!reached || !look) continue;
    const std::string row = side == 'L' ? "Z" : "Y";
    node.at<scene::TextNode>(side == 'L' ? "Image_t1/name1" : "Image_t2/name2").setText(captain->name);
    node.at<scene::TextNode>(std::string("Text_") + side + "4").setText(signedPercent(reached->buff.talent));
    for (std::size_t attribute = 0; attribute < 3; ++attribute) {
      node.at<scene::TextNode>(std::string("Text_") + side + std::to_string(attribute + 1)).setText(stageAmount(*reached, attribute));
    }
    for (int mark = 1; mark <= 5; ++mark) {
      node.at<scene::ImageNode>("Image_" + row + std::to_string(mark)).texture = scene::Texture{std::string(look->starMidDi)};
      node.at("Image_" + row + "X" + std::to_string(mark)).visible = mark <= look->starNum;
    }
  }
}

const Wiring stageComparison = wiring("ui/heroui/TupoNode2").of({
    each({"Text_CurT", "Image_71", "Text_NextT", "Text_CurHp", "Image_71_Copy", "Text_NextHp"}, hides("#")),
    runs(fillStageComparison),
});

const data::Hero* sourcesCaptain(Preview& preview);

/// The scale of the wide source rows in the information panel's narrower scroll area.
constexpr double kPanelSourceScale = 0.6;

// The panel's scroll area lists the ways of obtaining the captain's fragments, as the captain previews do, from its
// top down.
void listPanelSources(Preview& preview, scene::Node& root) {
  const data::Hero* captain = sourcesCaptain(preview);
  if (captain == nullptr) return;
  auto& area = root.at<scene::ScrollNode>("ScrollView");
  double top = area.innerSize.height - 4;
  for (auto& row : fragmentSourceRows(preview, *captain, SourceRows::Wide)) {
    row->scale = {kPanelSourceScale, kPanelSourceScale};
    top -= row->bounds(preview.canvas()).height;
    row->position = {3, top};
    top -= 4;
    area.add(std::move(row));
  }
}

// Its two frames come without pictures.
const Wiring breakthroughInformation = wiring("ui/heroui/TupoInfo").of({
    paints("Image_1", kPopupBack),
    paints("Image_3", kInnerBack),
    runs(listPanelSources),
    closes(""),
    madeTouchable("", "the panel has no close button: a tap puts it away"),
});

// Results.

/// The rows of stars, or of stage marks, before and after a step up from a grade of the sample captain's.
Wire marksOfAStepFrom(int (*from)(const Sample::Captain&)) {
  return runs([from](Preview& preview, scene::Node& root) {
    const int before = from(preview.sample().viewedCaptain());
    for (int mark = 1; mark <= 5; ++mark) {
      root.at("panel/NodeStarBefore/ImgStar" + std::to_string(mark)).visible = mark <= before;
      root.at("panel/NodeStarAfter/ImgStar" + std::to_string(mark)).visible = mark <= before + 1;
    }
  });
}

/// A growth figure as the result writes it, as its template's "2.25": to two places at most.
std::string growthText(double figure) { return data::roundedText(figure, 2); }

// Both cards show the captain, at the star before the step and at the star after it; between them stand the growth
// figures that each star gives its rank's (at the captain's aptitude grade) and the combat power at each.
void fillStarUpCards(Preview& preview, scene::Node& root) {
  const data::Hero* captain = firstCaptain(preview);
  if (captain == nullptr) return;
  HeldAs held = heldAs(preview.sample().viewedCaptain());
  held.star = std::max(1, data::saturatedDifference(held.star, 1));
  scene::Node& panel = root.at("panel");
  const auto& ranks = preview.tables().load(data::Config_HeroQuality);
  const auto& stars = preview.tables().load(data::Config_HeroStar);
  const auto side = [&](const char* card, const char* prefix) {
    fillCaptainCard(preview, panel.at(card), *captain, held);
    const data::HeroRank* rank = ranks.find(held.rank);
    const data::HeroStar* star = stars.find(held.star);
    const auto figures = rank && star ? data::growthFigures(*rank, *star, *captain) : std::nullopt;
    const auto power = powerOf(preview, *captain, held);
    if (!figures || !power) return;
    setText(panel, fmt::format("NodeAttri/Txt{}Atk", prefix), growthText(figures->atk));
    setText(panel, fmt::format("NodeAttri/Txt{}Def", prefix), growthText(figures->def));
    setText(panel, fmt::format("NodeAttri/Txt{}Hp", prefix), growthText(figures->hp));
    setText(panel, fmt::format("Txt{}Fight", prefix), std::to_string(*power));
  };
  side("HeadBefore", "Pre");
  ++held.star;
  side("HeadAfter", "");
}

// The card before the step is built half off the back; it comes in to face the other, and its stars with it.
const Wiring starUpResult = wiring("ui/heroui/HeroStarUpSuccess").of({
    runs(fillStarUpCards),
    moves("panel/HeadBefore", -226.6, 4),
    moves("panel/NodeStarBefore", -272.6, -127.32),
    // The step into the star that the captain has, once a star-up has raised it; before that, the step ahead.
    marksOfAStepFrom([](const Sample::Captain& shown) { return std::max(1, data::saturatedDifference(shown.star, 1)); }),
    closes("panel/BtnConfirm"),
});

/// The size of the breakthrough result's note of the fragments used, below the rows' 18 and 22.
constexpr int kBreakthroughNoteSize = 16;

/// The stage before the step that the breakthrough result shows: the step into the stage that the captain in view has,
/// once a breakthrough has raised it; before any, the step ahead.
int stageBeforeTheStep(const Sample::Captain& shown) { return shown.stage > 0 ? shown.stage - 1 : 0; }

// The step of the breakthrough: what each stage adds, and its talent bonus.
void fillBreakthroughResult(Preview& preview, scene::Node& root) {
  const data::Hero* captain = firstCaptain(preview);
  if (captain == nullptr) return;
  const int stepFrom = stageBeforeTheStep(preview.sample().viewedCaptain());
  const auto before = stageOf(*captain, stepFrom);
  const auto after = stageOf(*captain, stepFrom + 1);
  if (!before || !after) return;
  scene::Node& panel = root.at("panel");
  const char* const amounts[] = {"Atk", "Def", "Hp"};
  for (std::size_t attribute = 0; attribute < 3; ++attribute) {
    panel.at<scene::TextNode>(std::string("NodeAttri/TxtPre") + amounts[attribute]).setText(stageAmount(*before, attribute));
    panel.at<scene::TextNode>(std::string("NodeAttri/Txt") + amounts[attribute]).setText(stageAmount(*after, attribute));
  }
  // Both cards show the captain at its level, stars and rank, which a breakthrough leaves as they are, and at the
  // stage before the step and after it.
  HeldAs held = heldAs(preview.sample().viewedCaptain());
  held.stage = stepFrom;
  fillCaptainCard(preview, panel.at("HeadBefore"), *captain, held);
  ++held.stage;
  fillCaptainCard(preview, panel.at("HeadAfter"), *captain, held);
  panel.at<scene::TextNode>("TxtPreFight").setText(signedPercent(before->buff.talent));
  panel.at<scene::TextNode>("TxtFight").setText(signedPercent(after->buff.talent));
  saySpecialAttribute(preview, panel.at<scene::TextNode>("TxtFight1"), *captain, stepFrom + 1);
  // The note under the rows says what the step took of the captain's fragments, in a smaller hand than the rows, so
  // that it fits the narrow line that the popup leaves it above the button.
  if (const auto fragments = data::breakthroughFragments(stepFrom + 1)) {
    auto& note = panel.at<scene::TextNode>("Text_79");
    note.setText(fmt::format("{} 조각 {}개 사용", captain->name, *fragments));
    note.fontSize = kBreakthroughNoteSize;
  }
}

const Wiring breakthroughResult = wiring("ui/heroui/HeroTupoSuccess").of({
    runs(fillBreakthroughResult),
    moves("panel/HeadBefore", -226.6, 4),
    moves("panel/NodeStarBefore", -272.6, -119),
    marksOfAStepFrom(stageBeforeTheStep),
    hides("panel/TxtPreFight1"),
    closes("panel/BtnConfirm"),
});

/// A head is built with its battle marks showing; without its bars, its name line is clear to show.
Wire plainHead(const std::string& head) {
  return group({each({"hpBg", "hpBar", "mpBg", "mpBar", "zhenwang", "Selected"}, hides(head + "/#")), shows(head + "/TxtName")});
}

/// The step of a rank-up that the results show: the one into the rank that the captain in view has, once a promotion
/// has raised it; before any, the step ahead of its first rank.
struct RankStep {
  int before, after;
};
RankStep rankStep(const Sample::Captain& shown) {
  return shown.rank > 1 ? RankStep{shown.rank - 1, shown.rank} : RankStep{shown.rank, shown.rank + 1};
}

// The captain's values before the step and after it, into the texts of each form's rows: attack, defence and HP, and
// combat power where the form has a row for it. Past the table's last rank the template's texts stay. Each end is the
// captain as his card shows him there: a promotion follows the four trainings of the rank below, so a step made
// starts from him with those done; a step still ahead starts from him as he stands, with the trainings that he has
// done. After the step he holds all four of the rank below and none of the new.
template <std::size_t kTexts>
void fillRankUp(Preview& preview, scene::Node& panel, const std::array<std::string, kTexts>& texts, const char* shares[2]) {
  static_assert(kTexts == 6 || kTexts == 8);
  const data::Hero* captain = firstCaptain(preview);
  if (captain == nullptr) return;
  const Sample::Captain& shown = preview.sample().viewedCaptain();
  const RankStep step = rankStep(shown);
  HeldAs held = heldAs(shown);
  held.trainedRank = step.after;
  held.trained.clear();
  held.rank = step.before;
  const auto before = rankedStats(preview, *captain, step.before == shown.rank ? heldAs(shown) : held);
  held.rank = step.after;
  const auto after = rankedStats(preview, *captain, held);
  if (!before || !after) return;
  const std::string values[] = {before->atk, before->def, before->hp, after->atk,
                                after->def, after->hp, before->power, after->power};
  for (std::size_t at = 0; at < texts.size(); ++at) panel.at<scene::TextNode>(texts[at]).setText(values[at]);
  if (shares) {
    panel.at<scene::TextNode>(shares[0]).setText(before->hpShare);
    panel.at<scene::TextNode>(shares[1]).setText(after->hpShare);
  }
}

/// The number, from 0, of the skill that the step's rank opens: the next of the captain's four, as the rank's count of
/// open skills rises. None when the step opens none.
std::optional<std::size_t> skillNumberOfTheStep(Preview& preview) {
  const auto& ranks = preview.tables().load(data::Config_HeroQuality);
  const RankStep step = rankStep(preview.sample().viewedCaptain());
  const data::HeroRank* now = ranks.find(step.before);
  const data::HeroRank* next = ranks.find(step.after);
  if (!now || !next || next->hasSkillNum <= now->hasSkillNum || next->hasSkillNum < 1 || next->hasSkillNum > 4)
    return std::nullopt;
  return static_cast<std::size_t>(next->hasSkillNum - 1);
}

/// The skill that the step's rank opens; null when the step opens none, or the tables lack it.
const data::HeroSkill* skillOfTheStep(Preview& preview) {
  const data::Hero* captain = firstCaptain(preview);
  const std::optional<std::size_t> number = skillNumberOfTheStep(preview);
  if (!captain || !number) return nullptr;
  const int skills[] = {captain->sk1, captain->sk2, captain->sk3, captain->sk4};
  return preview.tables().load(data::Config_HeroSkill).find(skills[*number]);
}

// The heads show the captain in view before the step and after it: its level and stars, which a rank-up leaves as
// they are, and the quality and pips of each rank. The skill line shows the skill that the step opens, by its name,
// icon and quality; a step that opens none shows no skill line.
void fillRankUpHeads(Preview& preview, scene::Node& root) {
  const data::Hero* captain = firstCaptain(preview);
  if (captain == nullptr) return;
  const RankStep step = rankStep(preview.sample().viewedCaptain());
  HeldAs held = heldAs(preview.sample().viewedCaptain());
  held.rank = step.before;
  fillFullHead(preview, root.at("panel/HeadBefore"), *captain, held);
  held.rank = step.after;
  fillFullHead(preview, root.at("panel/HeadAfter"), *captain, held);
  scene::Node& panel = root.at("panel");
  const data::HeroSkill* skill = skillOfTheStep(preview);
  for (const char* node : {"TxtSkillTip", "TxtSkillName", "Image_44", "ImgSkillBgBack", "ImgSkillBg", "ImgSkill", "ImgSkillBorder"}) {
    panel.at(node).visible = skill != nullptr;
  }
  if (skill == nullptr) return;
  panel.at<scene::TextNode>("TxtSkillName").setText(skill->name);
  showSkillIcon(panel.at<scene::ImageNode>("ImgSkill"), panel.at<scene::ImageNode>("ImgSkillBg"), *skill);
}

// The plain form names the ranks of the step, and the skill that it opens with what it does at that skill's own level.
void fillPlainRankUp(Preview& preview, scene::Node& root) {
  const RankStep step = rankStep(preview.sample().viewedCaptain());
  if (!preview.tables().load(data::Config_HeroQuality).find(step.after)) return;
  root.at<scene::TextNode>("panel/formerRank").setText(std::to_string(step.before));
  root.at<scene::TextNode>("panel/rank").setText(std::to_string(step.after));
  const data::HeroSkill* skill = skillOfTheStep(preview);
  if (!skill) return;
  root.at<scene::TextNode>("panel/skillName").setText(skill->name);
  // At the level at which the skill page shows it: before the step, which the result previews at the first rank, the
  // skill is still shut.
  const Sample::Captain& shown = preview.sample().viewedCaptain();
  const std::size_t number = *skillNumberOfTheStep(preview);
  const int level = shownSkillLevel(preview, shown.rank, static_cast<int>(number) + 1, shown.skillLevels.at(number));
  describeSkill(preview, root.at<scene::TextNode>("panel/skillInfo"), firstCaptain(preview), skill->id, level);
  for (const char* node : {"panel/skill", "panel/skillName", "panel/skillInfo"}) root.at(node).visible = true;
}

// The head after the step has spare pips across its portrait. Its confirm button is the one control that it answers.
const Wiring rankUpResult = wiring("ui/heroui/HeroRankUpSuccess").of({
    runs([](Preview& preview, scene::Node& root) {
      const char* shares[2] = {"preHpPer", "hpPer"};
      fillRankUp<8>(preview, root.at("panel"),
                    {"TxtPreAtk", "TxtPreDef", "TxtPreHp", "TxtAtk", "TxtDef", "TxtHp", "TxtPreFight", "TxtFight"}, shares);
    }),
    runs(fillRankUpHeads),
    plainHead("panel/HeadBefore"),
    plainHead("panel/HeadAfter"),
    each(1, 5, hides("panel/HeadAfter/ImgCircle#")),
    closes("panel/BtnConfirm"),
});

// The picture slots of both sides show the captain who rose, by its head: the step changes its rank, not its face.
void showRankUpPictures(Preview& preview, scene::Node& root) {
  const data::Hero* captain = firstCaptain(preview);
  if (captain == nullptr) return;
  const std::string head = headPictureOf(preview, *captain);
  for (const char* slot : {"panel/heroui_zhanshitu", "panel/heroui_zhanshitu_Copy"}) {
    auto& picture = root.at<scene::SpriteNode>(slot);
    picture.texture = scene::Texture{head};
    // The size that it takes where the art, which gives its own, is not at hand.
    picture.size = scene::Size{120, 120};
  }
}

// Its body has neither picture nor size. A popup's back goes under its first child, the title's place, so that it
// lies below the rest and reaches a little past the skill line at the foot. The skill line shows only for a step that
// opens a skill, as its template hides it.
const Wiring plainRankUpResult = wiring("ui/heroui/RankUpResultUI").of({
    runs([](Preview& preview, scene::Node& root) {
      fillRankUp<6>(preview, root.at("panel"), {"formerAtk", "formerDef", "formerHp", "atk", "def", "hp"}, nullptr);
    }),
    runs(fillPlainRankUp),
    runs(showRankUpPictures),
    moves("panel", 325, 228),
    paints("panel/titlePosition", kPopupBack, {730, 390}, {-1, -147}),
    closes(""),
    madeTouchable("", "the result has no button: a tap puts it away"),
});

// Fragment sources.

/// The captain not held whose card opened the fragment sources, while they are being built; none when they are the
/// shown captain's, whose star is to rise. Each thread that builds screens has its own.
thread_local std::optional<int> cardCaptain;

/// The captain whose fragments the sources show.
const data::Hero* sourcesCaptain(Preview& preview) {
  return cardCaptain ? preview.tables().load(data::Config_Hero).find(*cardCaptain) : firstCaptain(preview);
}

/// Opens the fragment sources of a captain not held, as a tap on its card does.
void openCardSources(Preview& preview, int captain) {
  cardCaptain = captain;
  try {
    preview.open("GETHEROSOUL");
  } catch (...) {
    cardCaptain.reset();
    throw;
  }
  cardCaptain.reset();
}

// The slot shows the fragment of the captain; the count, the fragments held against what its next star takes, as the
// star-up page counts them, or for a captain not held against what composing it takes, as its card counts them.
void fillFragmentSources(Preview& preview, scene::Node& root) {
  const data::Hero* captain = sourcesCaptain(preview);
  if (captain == nullptr) return;
  fillSlot(preview, root.at("panel/icon"), {data::RewardType::Item, captain->needSoul, 1});
  root.at<scene::TextNode>("panel/icon/itemNum").setText("");
  const auto& stars = preview.tables().load(data::Config_HeroStar);
  std::optional<int> needed;
  if (!cardCaptain) {
    needed = data::fragmentsForNextStar(stars, preview.sample().viewedCaptain().star);
  } else {
    needed = data::fragmentsToCompose(stars, captain->star);
  }
  const auto& items = preview.sample().items;
  const auto found = items.find(captain->needSoul);
  const std::int64_t held = found == items.end() ? 0 : found->second;
  // With no star ahead nothing is needed: the count is what is held, as the star-up page says.
  root.at<scene::TextNode>("panel/Text_24")
      .setText(needed && *needed > 0 ? std::to_string(held) + "/" + std::to_string(*needed) : std::to_string(held));
}

// The rows stand one under another from the top of the row area, a row's height and a margin apart.
constexpr double kSourceRowPitch = 148;

// The popup's rows run down the row area, which scrolls once they pass its foot.
void fillSourceRows(Preview& preview, scene::Node& root) {
  const data::Hero* captain = sourcesCaptain(preview);
  if (captain == nullptr) return;
  scene::Node& area = root.at("panel/back");
  const scene::Size view = area.extent(preview.canvas());
  auto& list = static_cast<scene::ScrollNode&>(scrollingList(preview, area, "rows"));
  std::vector<std::unique_ptr<scene::Node>> rows = fragmentSourceRows(preview, *captain, SourceRows::Narrow);
  const double height = std::max(view.height, kSourceRowPitch * static_cast<double>(rows.size()));
  list.innerSize.height = height;
  for (std::size_t at = 0; at < rows.size(); ++at) {
    rows[at]->position = {0, height - kSourceRowPitch * static_cast<double>(at + 1)};
    list.add(std::move(rows[at]));
  }
}

const Wiring fragmentSources = wiring("ui/heroui/GetHeroSoul").of({
    runs(fillFragmentSources),
    runs(fillSourceRows),
    marksRowsAbove("panel/back/rows", "panel/upArrow"),
    marksRowsBelow("panel/back/rows", "panel/downArrow"),
    unanswered("panel/back", "the row area takes the taps between its rows"),
});

/// The smallest size to which the texts of a stage cell give way.
constexpr int kSmallestCellText = 12;

/// A long stage name pushes its place to the right, and both give way in size to stay on their name frame; where even
/// the smallest size runs past it, the frame, which stretches, widens to hold them, as far as the cell's back.
void fitStageNames(Preview& preview, scene::Node& cell) {
  constexpr double kGap = 6;
  auto& name = cell.at<scene::TextNode>("inst");
  auto& place = cell.at<scene::TextNode>("city");
  auto& frame = cell.at<scene::ImageNode>("chapter");
  const scene::Rect framed = frame.bounds(preview.canvas());
  const double placeFrom = place.position.x;
  for (int size = name.fontSize; size >= kSmallestCellText; --size) {
    name.fontSize = place.fontSize = size;
    place.position.x = std::max(placeFrom, name.bounds(preview.canvas()).right() + kGap);
    if (place.bounds(preview.canvas()).right() + kGap <= framed.right()) return;
  }
  const double back = cell.at("back").bounds(preview.canvas()).right();
  const double right = std::min(back, place.bounds(preview.canvas()).right() + kGap);
  if (right <= framed.right() || !frame.size || frame.scale.x == 0) return;
  const double wider = (right - framed.x) / frame.scale.x - frame.size->width;
  frame.size->width += wider;
  frame.position.x += wider * frame.anchor.x * frame.scale.x;
}

/// A stage cell's go label leads to where the stage is fought: a stage of a port's hunts to that port's hunt choice,
/// under the hunts' open level; a challenge of an adventure book to the battle of that challenge, below the book's level
/// refused as the book's own challenges are. Which node takes the tap is left open: the cell's back, under its label.
void goesToStage(Preview& preview, scene::Node& back, const data::InstanceStage& stage, const data::City* port) {
  if (port) {
    return whenTapped(back, [&preview, id = port->id] {
      if (!featureReached(preview, "jiaofei") || !mayOpen(preview, "ORDINARYANDHARDINSTSELECTPANEL")) return;
      preview.sample().portInView = id;
      preview.open("ORDINARYANDHARDINSTSELECTPANEL");
    });
  }
  const auto& challenges = preview.tables().load(data::Config_ShenjiangChallenge);
  const auto challenge = std::ranges::find(challenges, stage.id, &data::AdventureChallenge::instId);
  if (challenge == challenges.end()) return;
  whenTapped(back, [&preview, &back, stageId = stage.id, bookId = challenge->teamId] {
    const data::AdventureBook* book = preview.tables().load(data::Config_Shenjiang).find(bookId);
    if (book && !book->isOpenAt(preview.sample().player.level)) {
      const auto& tip = preview.tables().load(data::Config_GameData).levelUp.openTip;
      showToast(preview, book->name + " " + data::fillPositional(tip, {std::to_string(book->needLv)}));
      return;
    }
    goesOnWithStage(preview, back, stageId, preview.tables().load(data::Config_GameData).batType.shenjiang,
                    "READYTOBATTLE", false);
  });
}

// The places that yield the shown captain's fragments: the ports whose captain it is, where spars and visits yield
// them, and then the hunt stages that show them among their rewards, each with its port. A port is cleared once its
// normal hunt is; the sample has cleared only the first port's. The ports and stages together are a list, which shows
// at most its first kMostRowsShown.
void fillPlaces(Preview& preview, scene::Node& row) {
  const data::Hero* captain = sourcesCaptain(preview);
  if (!captain) return;
  // The row is titled by the feature of the spars, as the level that opens it names it.
  const auto& openings = preview.tables().load(data::Config_GameData).newBie.openLvs;
  if (const auto spar = openings.find("qiecuo"); spar != openings.end()) row.at<scene::TextNode>("title").setText(spar->second.name);
  auto& list = row.at<scene::ListNode>("ListView");
  listCaptainsPorts(preview, list, *captain);
  // The port that holds each hunt stage, found once rather than by a search of the ports for every stage.
  std::unordered_map<int, const data::City*> portOfStage;
  for (const data::City& city : preview.tables().load(data::Config_City)) {
    portOfStage.try_emplace(city.ordinaryInst, &city);
    portOfStage.try_emplace(city.hardInst, &city);
  }
  constexpr scene::Size kStageCell{340, 110};
  for (const data::InstanceStage* stage :
       data::instancesYielding(preview.tables().load(data::Config_InstanceData), captain->needSoul)) {
    if (std::ssize(list.children()) >= kMostRowsShown) {
      noteListCut(preview, list);
      break;
    }
    auto holder = std::make_unique<scene::Node>(scene::NodeRecord{.name = "stage", .size = kStageCell});
    // The cell's root is a bare point with its back around it, reaching further right and up than left and down:
    // its back is centred in the list's place.
    scene::Node& cell = holder->add(preview.build("ui/heroui/FuBenNode"));
    const scene::Vec2 middle = cell.bounds(preview.canvas()).centre();
    cell.position = cell.position + scene::Vec2{kStageCell.width / 2 - middle.x, kStageCell.height / 2 - middle.y};
    auto& name = cell.at<scene::TextNode>("inst");
    auto& place = cell.at<scene::TextNode>("city");
    name.setText(stage->name);
    // A stage that no port holds, such as a captain's own trial, is placed by its own words, its number among them.
    const auto port = portOfStage.find(stage->id);
    place.setText(port != portOfStage.end() ? port->second->name : stage->desc);
    fitStageNames(preview, cell);
    goesToStage(preview, cell.at("back"), *stage, port != portOfStage.end() ? port->second : nullptr);
    list.addRow(std::move(holder));
  }
}

const Wiring places = wiring("ui/heroui/SoulGetNode1").of({runs(fillPlaces)});

// The stage cell has no button: its back, under the go label, takes the tap that goes to the stage.
const Wiring stageCell = wiring("ui/heroui/FuBenNode").of({
    madeTouchable("back", "the cell has no button: its back, under its go label, takes the tap to the stage"),
});

void pictureWideSource(Preview& preview, scene::Node& row, int source);
void pictureNarrowSource(Preview& preview, scene::Node& row, int source);

// The narrow row's own title names the inn, and its description is the first broadcast hint that names the inn by its
// feature's name, which tells how the inn offers captains whose fragments are held. The row of another source sets
// both in its place.
const Wiring narrowSource = wiring("ui/heroui/SoulGetNode").of({runs([](Preview& preview, scene::Node& row) {
  pictureNarrowSource(preview, row, kInnSource);
  const auto& openings = preview.tables().load(data::Config_GameData).newBie.openLvs;
  const auto inn = openings.find("inn");
  if (inn == openings.end() || inn->second.name.empty()) return;
  for (const data::PlainHint& hint : preview.tables().load(data::Config_BroadTips)) {
    if (hint.con.find(inn->second.name) == std::string::npos) continue;
    row.at<scene::TextNode>("info").setText(hint.con);
    return;
  }
})});

// By itself the row is the expedition shop's, which its own description names: its go button leads there, under the
// shop's open level.
const Wiring wideSource = wiring("ui/heroui/SoulGetNode2").of({
    holds("bg", "ui/heroui/SoulGetNode4").centred(),
    runs([](Preview& preview, scene::Node& row) { pictureWideSource(preview, row, kExpeditionShopSource); }),
    opensFeature("Button_1", "SHOPKUAFU", "yuanzheng"),
});
// The section of the captain whose fragments the sources show; a preview lists its own captain's.
const Wiring ports = wiring("ui/heroui/SoulGetNode3").of({runs([](Preview& preview, scene::Node& section) {
  if (const data::Hero* captain = sourcesCaptain(preview)) {
    listCaptainsPorts(preview, section.at<scene::ListNode>("ListView_1"), *captain);
  }
})});

// The star tower.

/// The captain held at a place of the list: the shown one first, then the others in their order; null past them.
Sample::Captain* heldAt(Sample& sample, std::size_t place) {
  if (place == 0) return &sample.captain;
  return place <= sample.otherCaptains.size() ? &sample.otherCaptains[place - 1] : nullptr;
}

/// The captain that the tower's confirmation raises: the one chosen in the chooser, else the one in view.
Sample::Captain& towerCaptain(Sample& sample) {
  Sample::Captain* chosen = sample.starTower.chosen ? heldAt(sample, *sample.starTower.chosen) : nullptr;
  return chosen ? *chosen : sample.viewedCaptain();
}

// The tower's aptitude range, as the images of its highest and its lowest shown aptitude. The sample's tower has the
// range that the template draws, so the labels after the images stay where they stand.
void fillTower(Preview& preview, scene::Node& root) {
  const Sample::StarTower& tower = preview.sample().starTower;
  root.at<scene::ImageNode>("panel/imgMaxLevel").texture = scene::Texture{"common_zizhi_" + std::to_string(tower.highest) + ".png"};
  root.at<scene::ImageNode>("panel/imgMinLevel").texture = scene::Texture{"common_zizhi_" + std::to_string(tower.lowest) + ".png"};
}

// Where a star tower is found is the world's to say; none of the captain pages leads to one.
const Wiring tower = wiring("ui/heroui/HeroStarStage").of({
    runs(fillTower),
    goesTo("panel/confirm", "HEROSELECTCAPTAIN"),
    closes("panel/cancel"),
});

// One summary for each captain held that the tower accepts: its aptitude within the tower's range and a star to
// rise, below the fifth. The summaries past them go; with none, or once the tower is used and gone, the notice says
// so. A summary chooses its captain.
void fillChooser(Preview& preview, scene::Node& root) {
  std::vector<scene::Node*> summaries;
  scene::walk(root.at("panel/ListView"), [&](scene::Node& node) {
    if (node.find("Text_CurExp") && node.find("ProjectNode_55")) summaries.push_back(&node);
  });
  Sample& sample = preview.sample();
  const auto& heroes = preview.tables().load(data::Config_Hero);
  const auto& levels = preview.tables().load(data::Config_HeroLv);
  std::size_t filled = 0;
  for (std::size_t place = 0; !sample.starTower.used && heldAt(sample, place) && filled < summaries.size(); ++place) {
    const Sample::Captain& held = *heldAt(sample, place);
    const data::Hero* captain = heroes.find(held.id);
    if (!captain || captain->showPotential < sample.starTower.lowest || captain->showPotential > sample.starTower.highest ||
        held.star < 1 || held.star > 4) {
      continue;
    }
    scene::Node& summary = *summaries[filled++];
    scene::Node& cell = summary.at("ProjectNode_55");
    fillCaptainFace(cell, *captain);
    fillCellHead(preview, cell.at("Node_Head"), *captain, heldAs(held));
    cell.at("tishi").visible = somethingToDoFor(preview, place);
    summary.at<scene::TextNode>("Text_Name").setText(captain->name);
    summary.at<scene::TextNode>("Text_LV").setText("Lv." + std::to_string(held.level));
    // The rank's row gives its quality only as a number, which no table words: the summary writes it after the word
    // for quality.
    if (const data::HeroRank* rank = preview.tables().load(data::Config_HeroQuality).find(held.rank)) {
      summary.at<scene::TextNode>("Text_quality").setText("품질 " + std::to_string(rank->quality));
    }
    if (const data::HeroLevel* level = levels.find(held.level); level && level->exp > 0) {
      summary.at<scene::TextNode>("Text_CurExp").setText(std::to_string(held.levelExp) + "/" + std::to_string(level->exp));
      summary.at<scene::ProgressBarNode>("LoadingBar_11").percent = std::min(100.0, 100.0 * held.levelExp / level->exp);
    }
    auto& touch = cell.at("bgBox");
    touch.onTap = [then = touch.onTap, &preview, place] {
      preview.sample().starTower.chosen = place;
      if (then) then();
    };
  }
  for (std::size_t rest = filled; rest < summaries.size(); ++rest) summaries[rest]->visible = false;
  root.at("panel/Image_167").visible = filled == 0;
}

const Wiring chooser = wiring("ui/heroui/HeroSelectCaptain").of({
    rows("panel/ListView", "ui/heroui/showHeroInfo", 6).columns(3).cell(420, 150).at(60, 0),
    runs(fillChooser),
});

// The summary writes over the name and the training slots of its cell. Its own name starts where the cell's would,
// right of the ship-type icon, which stays to tell the captain's ship type.
const Wiring summary = wiring("ui/heroui/showHeroInfo").of({
    hides("ProjectNode_55/NameText"),
    runs([](Preview&, scene::Node& summary) {
      scene::Node& cell = summary.at("ProjectNode_55");
      summary.at("Text_Name").position.x = cell.position.x + cell.scale.x * cell.at("NameText").position.x;
    }),
    each(1, 4, hides("ProjectNode_55/equBlackbg#")),
    each(1, 4, hides("ProjectNode_55/qualityBg#")),
    each(1, 4, hides("ProjectNode_55/equBg#")),
    goesTo("ProjectNode_55/bgBox", "COSTSTARSTAGETIP"),
});

/// Whether the star tower's popup is its notice: a tower found, not yet used, and no captain chosen for it yet. Once a
/// captain is chosen it is the question of that captain's star.
bool towerNoticeOn(const Sample& sample) { return !sample.starTower.used && !sample.starTower.chosen; }

const Wiring towerQuestion = wiring("ui/heroui/CostStarStageTip").of({
    // The notice and the question share one band: the popup shows one of them.
    runs([](Preview& preview, scene::Node& root) {
      const bool notice = towerNoticeOn(preview.sample());
      root.at("panel/Text_opendesp").visible = notice;
      root.at("panel/box_upstar").visible = !notice;
    }),
    // The question names the chosen captain in the place of its "XXX".
    runs([](Preview& preview, scene::Node& root) {
      auto& question = root.at<scene::TextNode>("panel/box_upstar/Text_Title");
      const auto& heroes = preview.tables().load(data::Config_Hero);
      if (const data::Hero* captain = heroes.find(towerCaptain(preview.sample()).id)) {
        question.setText(data::replaceAll(question.text, "XXX", captain->name));
      }
      // A tower used, or a captain at the last star, leaves the confirmation nothing to do: it greys.
      Sample& sample = preview.sample();
      root.at<scene::ButtonNode>("panel/confirm").enabled =
          towerNoticeOn(sample) || (!sample.starTower.used && towerCaptain(sample).star < 5);
    }),
    // The notice's confirm leads to the tower, which shows what it accepts before a captain is chosen. The question's
    // raises the chosen captain's star by one, short of the last, and the tower is gone. The result shows the captain
    // in view, so the chosen one comes into view.
    onTap("panel/confirm", runs([](Preview& preview, scene::Node& root) {
            Sample& sample = preview.sample();
            if (towerNoticeOn(sample)) return void(preview.replace(root, "HEROSTARSTAGE"));
            Sample::Captain& chosen = towerCaptain(sample);
            if (sample.starTower.used || chosen.star >= 5) return;
            ++chosen.star;
            sample.starTower.used = true;
            if (sample.starTower.chosen) sample.captainInView = *sample.starTower.chosen;
            preview.replace(root, "HEROSTARUPSUCCESS");
          })),
    closes("panel/cancel"),
    unanswered("panel/box_upstar", "the question's group takes the taps on it"),
});

}  // namespace

void showOnCard(Preview& preview, scene::Node& card, const data::Hero& captain, std::optional<HeldAs> foreign) {
  fillCaptainCard(preview, card, captain, foreign ? *foreign : standingOf(preview.sample(), captain));
  // The details strip of the framed card, and the details mark of the open one, open the information of the card's
  // own captain.
  const auto opensInformation = [&preview, id = captain.id](scene::Node* details, std::string_view key) {
    if (details) whenTapped(*details, [&preview, key, id] { openInformation(preview, key, id); });
  };
  opensInformation(card.search("Image_254"), "HEROATTRIBDETAIL");
  scene::Node* strip = card.search("Image_shili");
  opensInformation(strip ? strip->find("Image_wenhao") : nullptr, "HEROATTRIBDETAIL_UI");
}

/// Opens either form of the information on a captain, by its row of Config_Hero. The framed form holds its values
/// under its body `panel`, the plain one under its root.
void openInformation(Preview& preview, std::string_view key, int captain) {
  preview.openFilled(key, [captain](Preview& owner, scene::Node& popup) {
    scene::Node* body = popup.find("panel");
    fillInformation(owner, body ? *body : popup, owner.tables().load(data::Config_Hero).find(captain));
  });
}

const data::Hero* fragmentSourcesCaptain(Preview& preview) { return sourcesCaptain(preview); }

namespace {

/// The name of a source's feature in the list of features, where it has one.
std::string sourceFeatureName(Preview& preview, std::string_view feature) {
  const auto& openings = preview.tables().load(data::Config_GameData).newBie.openLvs;
  const auto found = openings.find(std::string(feature));
  return found == openings.end() ? std::string() : found->second.name;
}

// A wide row of one source wears its source's picture in its picture cell and, as its title, the title art of the
// screen that it leads to, 24 points high; a source whose screen has none is titled by its name in words.
void pictureWideSource(Preview& preview, scene::Node& row, int source) {
  const std::optional<data::SourcePictures> pictures = data::fragmentSourcePictures(source);
  if (!pictures) return;
  if (auto* cell = row.search("Image_di")) cell->as<scene::ImageNode>()->texture = scene::Texture{pictures->picture};
  auto& title = row.at<scene::ImageNode>("title");
  if (scene::Node* was = title.parent()->find("titleWords")) was->detach().reset();
  title.visible = !pictures->title.empty();
  if (title.visible) {
    constexpr double kTitleHeight = 24;
    // The expedition shop's title art stands 189 by 38 on its own screen.
    constexpr double kShopTitleShape = 189.0 / 38.0;
    title.texture = scene::Texture{pictures->title};
    title.size = scene::Size{kTitleHeight * kShopTitleShape, kTitleHeight};
    return;
  }
  const scene::NodeRecord place{.name = "titleWords", .position = title.position, .anchor = title.anchor};
  const scene::TextRecord look{.text = sourceFeatureName(preview, source == kInnSource ? "inn" : "yuanzheng"), .fontSize = 24};
  title.parent()->add(std::make_unique<scene::TextNode>(place, look));
}

// A narrow row of one source shows the same picture in its empty slot, inside the slot's frame.
void pictureNarrowSource(Preview&, scene::Node& row, int source) {
  constexpr double kInsideTheFrame = 8;
  const std::optional<data::SourcePictures> pictures = data::fragmentSourcePictures(source);
  scene::Node& slot = row.at("bg1");
  if (scene::Node* was = slot.find("picture")) was->detach().reset();
  if (!pictures || !slot.size) return;
  const scene::Size inside{slot.size->width - 2 * kInsideTheFrame, slot.size->height - 2 * kInsideTheFrame};
  const scene::NodeRecord place{.name = "picture", .position = {slot.size->width / 2, slot.size->height / 2}, .anchor = {0.5, 0.5}, .size = inside};
  slot.add(std::make_unique<scene::ImageNode>(place, scene::ImageRecord{.texture = scene::Texture{pictures->picture}}));
}

}  // namespace

std::vector<std::unique_ptr<scene::Node>> fragmentSourceRows(Preview& preview, const data::Hero& captain, SourceRows form) {
  const bool wide = form == SourceRows::Wide;
  const auto& openings = preview.tables().load(data::Config_GameData).newBie.openLvs;
  // The inn's words are the narrow row's own title, and the shop's the wide row's own description.
  const auto defaultText = [&preview](std::string_view layout, std::string_view node) {
    return preview.build(layout)->at<scene::TextNode>(node).text;
  };
  std::vector<std::unique_ptr<scene::Node>> rows;
  for (const int kind : captain.SoulAcquire) {
    if (std::ssize(rows) == kMostRowsShown) {
      preview.noteListCut(fmt::format(
          "{}: row {}: SoulAcquire: {} ways of finding the fragments, of which a list shows "
          "only the first {}",
          preview.tables().fileOf(data::Config_Hero), captain.id,
          captain.SoulAcquire.size(), kMostRowsShown));
      break;
    }
    switch (kind) {
      case kInnSource: {
        if (!wide) {
          rows.push_back(preview.build("ui/heroui/SoulGetNode"));
          break;
        }
        auto row = preview.build("ui/heroui/SoulGetNode2");
        row->at<scene::TextNode>("info").setText(defaultText("ui/heroui/SoulGetNode", "title"));
        pictureWideSource(preview, *row, kind);
        whenTapped(row->at("Button_1"), [&preview] { openFeature(preview, "INNMAIN", "inn"); });
        rows.push_back(std::move(row));
        break;
      }
      case kPortsSource: {
        if (!wide) {
          rows.push_back(preview.build("ui/heroui/SoulGetNode1"));
          break;
        }
        auto row = preview.build("ui/heroui/SoulGetNode3");
        listCaptainsPorts(preview, row->at<scene::ListNode>("ListView_1"), captain);
        rows.push_back(std::move(row));
        break;
      }
      case kExpeditionShopSource: {
        if (wide) {
          // The row by itself is the expedition shop's, and leads to it.
          rows.push_back(preview.build("ui/heroui/SoulGetNode2"));
          break;
        }
        auto row = preview.build("ui/heroui/SoulGetNode");
        if (const auto shop = openings.find("yuanzheng"); shop != openings.end()) {
          row->at<scene::TextNode>("title").setText(shop->second.name);
        }
        row->at<scene::TextNode>("info").setText(defaultText("ui/heroui/SoulGetNode2", "info"));
        pictureNarrowSource(preview, *row, kind);
        rows.push_back(std::move(row));
        break;
      }
      default: break;
    }
  }
  return rows;
}

void listCaptainsPorts(Preview& preview, scene::ListNode& list, const data::Hero& captain) {
  list.clearRows();
  const auto& ports = preview.tables().load(data::Config_City);
  for (const data::City& port : ports) {
    if (port.heroId != captain.id) continue;
    if (std::ssize(list.children()) >= kMostRowsShown) {
      noteListCut(preview, list);
      break;
    }
    scene::Node& cell = list.addRow(preview.build("ui/heroui/CityNode"));
    cell.at<scene::TextNode>("Text_CityId").setText(port.name);
    // The port's picture is the world map's for its class.
    cell.at<scene::ImageNode>("Image_1").texture = scene::Texture{portClassPicture(port.cityType)};
    // The count left at a port that the player has opened and cleared is that of the day's visits to its captain, as
    // the port's spar and visit screen counts them; a port not yet cleared has none to pay, and its plate says so in
    // the count's place.
    const data::VipLevel* vip = data::vipLevelFor(preview.tables().load(data::Config_Vip), preview.sample().player.vipExp);
    const int left = vip ? data::captainVisitsLeft(*vip, preview.sample().portVisits.visitsToday[captain.id]) : 0;
    const bool cleared = huntsClearedAt(preview.sample(), port.id).normal;
    cell.at<scene::TextNode>("Text_Rest").setText(cleared ? fmt::format("남은 방문 {}", left) : "");
    cell.at("Image_2/Text_UnPass").visible = !cleared;
  }
}

}  // namespace keel::app
