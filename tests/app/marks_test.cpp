// A mark, a badge or a red dot shows when its rule holds and only then, on every screen that carries it: the wiring
// sets it from the state, and no screen leaves it as its template has it.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include "app/placing.h"
#include "app/wiring/equipment.h"
#include "app/wiring/features.h"
#include "app/wiring/shared.h"
#include "data/captain/hero_growth.h"
#include "data/captain/heroes.h"
#include "data/captain/masteries.h"
#include "data/config/game_data.h"
#include "data/config/items.h"
#include "data/economy/activities.h"
#include "data/economy/dice_board.h"
#include "data/economy/shop_stock.h"
#include "data/startup.h"
#include "data/world/court.h"
#include "layout/catalogue.h"
#include "layout/description.h"
#include "layout/element.h"
#include "platform/canvas/canvas.h"
#include "support/catalogue.h"
#include "support/fixtures.h"
#include "support/player.h"
#include "support/walk.h"

namespace keel::app {
namespace {

using namespace scene;

/// The pictures of marks that a rule shows or hides: the red dot of something to do, in its two looks, the frame
/// of a captain of the top aptitude, the kingdom fortress's dots of its gates, the badge of a doubled reward and the
/// badge of a captain new to the player.
const std::set<std::string, std::less<>> kMarkPictures = {"common_red.png",          "heroui_redpoint.png",
                                                          "common_zuigaopinzhi.png", "KingdomFortress_white.png",
                                                          "artText2__shuangbei.png", "artText_new2.png"};

/// A mark is a picture that shows or hides. A button with a mark's face, such as a mastery's level point, shows its
/// rule by its enabled and disabled looks, and is no mark here.
bool isMark(const layout::Description& description) {
  const bool isPicture = std::holds_alternative<scene::ImageRecord>(description.own) ||
                         std::holds_alternative<scene::SpriteRecord>(description.own);
  const std::vector<Texture> pictures = description.textures();
  return isPicture && description.common.name != "" &&
         std::ranges::any_of(pictures, [](const Texture& picture) { return kMarkPictures.contains(picture.name); });
}

/// The captain whose head a mark stands on, by the name on the head; null where the head names none of the tables'.
const data::Hero* captainOfTheHead(data::Tables& tables, Node& mark) {
  const Node* name = mark.parent() ? mark.parent()->find("TxtName") : nullptr;
  if (!name || !name->as<TextNode>()) return nullptr;
  for (const data::Hero& captain : tables.load(data::Config_Hero)) {
    if (captain.name == name->as<TextNode>()->text) return &captain;
  }
  return nullptr;
}

/// Whether a captain has the top aptitude: the highest that any captain of the tables has.
bool hasTopAptitude(data::Tables& tables, const data::Hero& named) {
  int top = 0;
  for (const data::Hero& captain : tables.load(data::Config_Hero)) top = std::max(top, captain.showPotential);
  return named.showPotential == top;
}

// A stand's dot: a place free in it that pays more than the seat the player watches from, or any seat while the player
// watches from none. The stand's number ends its node's name.
bool betterStandFree(Preview& preview, Node& mark) {
  const int stand = mark.parent()->name.back() - '0';
  const Sample::Court& court = preview.sample().court;
  const int others = court.othersInStands[static_cast<std::size_t>(stand - 1)];
  const int places = data::kSpectatorSeats[static_cast<std::size_t>(stand)].places;
  if (others >= places || court.seatWatched == stand) return false;
  return !court.seatWatched || data::kSpectatorSeats[static_cast<std::size_t>(*court.seatWatched)].rateTenths <
                                   data::kSpectatorSeats[static_cast<std::size_t>(stand)].rateTenths;
}

/// The rules of the marks that the check holds each mark to, by the mark's layout and path: whether it should show,
/// from what it stands beside.
using Rule = std::function<bool(Preview&, Node& mark)>;

bool topAptitudeOfTheHead(Preview& preview, Node& mark) {
  const data::Hero* captain = captainOfTheHead(preview.tables(), mark);
  return captain && hasTopAptitude(preview.tables(), *captain);
}

/// The teams, by number from 1, whose slots hold the captain of the head.
std::set<int> teamsOfTheHead(Preview& preview, Node& mark) {
  std::set<int> teams;
  const data::Hero* captain = captainOfTheHead(preview.tables(), mark);
  const auto& formed = preview.sample().squads.teams;
  for (std::size_t team = 0; captain && team < formed.size(); ++team) {
    if (std::ranges::find(formed[team], captain->id) != formed[team].end()) teams.insert(static_cast<int>(team) + 1);
  }
  return teams;
}

// A head's captain placed in the team in view bears the mark of the sent; one that stands only in another team bears
// that team's mark instead, for the two share one place at the top of the card.
bool sentInTheTeamInView(Preview& preview, Node& mark) {
  return teamsOfTheHead(preview, mark).contains(preview.sample().squads.inView);
}

bool inAnotherTeamOnly(Preview& preview, Node& mark) {
  const std::set<int> teams = teamsOfTheHead(preview, mark);
  return !teams.empty() && !teams.contains(preview.sample().squads.inView);
}

// The breakthrough's dot: its feature open, a next stage for the captain in view, and the fragments that it takes.
bool breakthroughToPay(Preview& preview, Node&) {
  const Sample& sample = preview.sample();
  const Sample::Captain& viewed = sample.viewedCaptain();
  const data::Hero* captain = preview.tables().load(data::Config_Hero).find(viewed.id);
  const auto& features = preview.tables().load(data::Config_GameData).newBie.openLvs;
  const auto feature = features.find("tupo");
  if (feature == features.end() || sample.player.level < feature->second.lv || !captain ||
      !data::mayBreakThrough(*captain, viewed.stage)) {
    return false;
  }
  const std::optional<int> needed = data::breakthroughFragments(viewed.stage + 1);
  const auto held = sample.items.find(captain->needSoul);
  return needed && held != sample.items.end() && held->second >= *needed;
}

// The mastery tab's dot: a level of one of the captain's two masteries that its level-up would raise now, the mastery
// open to his level and aptitude grade, its next level held in the table, and its silver and items held.
bool masteryLevelToRaise(Preview& preview, Node&) {
  const Sample& sample = preview.sample();
  const Sample::Captain& viewed = sample.viewedCaptain();
  const data::Hero* captain = preview.tables().load(data::Config_Hero).find(viewed.id);
  if (!captain) return false;
  const auto& masteries = preview.tables().load(data::Config_SoldierMastery);
  const auto& levels = preview.tables().load(data::Config_SoldierMasteryLv);
  for (std::size_t which = 0; which < 2 && which < captain->soldierMasteryId.size(); ++which) {
    const data::Mastery* mastery = masteries.find(captain->soldierMasteryId[which]);
    if (!mastery || !data::masteryOpenTo(*mastery, viewed.level, captain->showPotential)) continue;
    const data::MasteryLevel* next = data::masteryLevel(levels, mastery->id, viewed.masteryLevels[which] + 1);
    if (!next || next->itemId == data::kNone || next->currencyType != static_cast<int>(data::RewardType::Silver))
      continue;
    const auto held = sample.items.find(next->itemId);
    if (sample.player.silver >= next->cost && held != sample.items.end() && held->second >= next->costItemNum)
      return true;
  }
  return false;
}

// An equipment slot's dot: a spare piece held is recommended for the slot's part, the part that the slot's name
// numbers, or, for the detail panel's head, the part chosen on the page. Another player's slots mark nothing of the
// sample player's.
bool spareToWearOnTheSlot(Preview& preview, Node& mark) {
  const Node* slot = mark.parent();
  if (!slot) return false;
  for (const std::string_view own : {"e", "node"}) {
    const std::string_view name = slot->name;
    if (name.size() == own.size() + 1 && name.starts_with(own) && name.back() >= '1' && name.back() <= '8')
      return spareToWearOn(preview, name.back() - '0');
  }
  if (slot->name != "rightIcon1" || !slot->parent()) return false;
  for (int part = 1; part <= 8; ++part) {
    const Node* chosen = slot->parent()->find("e" + std::to_string(part) + "/Image_Xuanzhong");
    if (chosen && chosen->visible) return spareToWearOn(preview, part);
  }
  return spareToWearOn(preview, 1);
}

// A dot on a tab of the equipment shop, or of the cross-server shop, which sell the same goods: something on the tab
// can be bought with what the player holds of the shop's currency, the equipment coins (item 30068) or the
// expedition's gold.
bool tabsGoodsCanBeBought(Preview& preview, Node& mark) {
  const Node* tab = mark.parent();
  if (!tab || !tab->name.starts_with("button") || !tab->parent()) return false;
  const int number = tab->name.back() - '0';
  const bool equipmentShop = tab->parent()->name == "panel";
  const auto found = preview.sample().items.find(30068);
  const std::int64_t held = equipmentShop ? (found == preview.sample().items.end() ? 0 : found->second)
                                          : preview.sample().crossServer.expeditionGold;
  const auto goods = data::equipmentShopGoods(preview.tables().load(data::Config_Item), number);
  return std::ranges::any_of(goods, [held](const data::StockGoods& each) { return held >= each.price; });
}

// The level-up sub-tab's dot: its feature open, an experience item held, and the captain in view still able to rise,
// below the ladder's last level and the player's, which he never passes, or short of his level's experience.
bool experienceToTake(Preview& preview, Node&) {
  const Sample& sample = preview.sample();
  const Sample::Captain& viewed = sample.viewedCaptain();
  const auto& features = preview.tables().load(data::Config_GameData).newBie.openLvs;
  const auto feature = features.find("heroLvUp");
  const auto held = sample.items.find(data::kCaptainExperienceItem);
  const auto& levels = preview.tables().load(data::Config_HeroLv);
  const data::HeroLevel* row = levels.find(viewed.level);
  if (feature == features.end() || sample.player.level < feature->second.lv || held == sample.items.end() ||
      held->second <= 0 || !row || row->exp <= 0 || levels.keys().empty()) {
    return false;
  }
  const int top = std::min(sample.player.level, levels.keys().back());
  return viewed.level < top || (viewed.level == top && viewed.levelExp < row->exp);
}

// A head's fallen mark: its captain lies fallen from the great sea battle.
bool fallenOfTheHead(Preview& preview, Node& mark) {
  const data::Hero* captain = captainOfTheHead(preview.tables(), mark);
  return captain && std::ranges::find(preview.sample().guild.fallenCaptains, captain->id) !=
                        preview.sample().guild.fallenCaptains.end();
}

// The fortress's dots: one for each gate that its pages show, the broken gate before the current one and the current
// gate, or the current gate alone while none is broken; the dots past them stay hidden.
Rule fortressGateDot(int dot) {
  return [dot](Preview& preview, Node&) { return dot <= (preview.sample().fortressGatesBroken > 0 ? 2 : 1); };
}

// A captain's "new" badge in the odds list: the half of the row names a captain that the player holds none of.
Rule newToThePlayer(const std::string& half) {
  return [half](Preview& preview, Node& mark) {
    const Node* name = mark.parent() ? mark.parent()->find("name" + half) : nullptr;
    if (!name || !name->visible || !name->as<TextNode>()) return false;
    for (const data::Hero& captain : preview.tables().load(data::Config_Hero)) {
      if (captain.name == name->as<TextNode>()->text) return !holdsCaptain(preview.sample(), captain.id);
    }
    return false;
  };
}

// The limited draw's single-draw dot: the gold held pays for one draw.
bool singleDrawPaid(Preview& preview, Node&) {
  return preview.sample().player.gold >= preview.tables().load(data::Config_GameData).oneTimesNeedGold;
}

/// Whether a feature's double drop, by its row in Config_GameData.doubleDrop, runs for the player today: today's by the
/// day rule, and the double-drop activity that carries it triggered at the player's level.
bool doubledToday(Preview& preview, int data::GameData::DoubleDropKinds::*feature) {
  const auto& kinds = preview.tables().load(data::Config_GameData).doubleDrop;
  const data::Activity* carrier = preview.tables().load(data::Config_Activity).find(kinds.activityId);
  return data::doubleDropToday(preview.tables().load(data::Config_DoubleDrop), kinds.*feature,
                               preview.sample().events.dayOfWeek) &&
         (!carrier || preview.sample().player.level >= *carrier->triggerLv);
}

// The fortress's double mark over a regular reward slot: the slot of its number shows, on the fortress's double-drop
// day.
bool fortressRewardDoubled(Preview& preview, Node& mark) {
  const std::string number = mark.name.substr(std::string_view("Image_Double").size());
  const Node* slot = mark.parent() ? mark.parent()->find("icon" + number) : nullptr;
  return slot && slot->visible && doubledToday(preview, &data::GameData::DoubleDropKinds::kingdomFortress);
}

// The bank's two double badges: on the bank's double-drop day.
bool bankDoubled(Preview& preview, Node&) { return doubledToday(preview, &data::GameData::DoubleDropKinds::fuku); }

// A dice cell's double mark: the board in force pays the cell of the mark's number twice or more.
bool diceCellDoubled(Preview& preview, Node& mark) {
  for (const Node* holder = mark.parent(); holder; holder = holder->parent()) {
    if (holder->name.starts_with("cell")) {
      const data::DiceBoardCell* cell =
          preview.tables().load(data::Config_qDeadTreasury).find(std::stoi(holder->name.substr(4)));
      return cell && data::showsMultiple(*cell);
    }
  }
  return false;
}

/// A rule that the screen in view decides: a mark of a slot that many screens place, which marks what one screen
/// shows there.
using ScreenRule = std::function<bool(Preview&, const std::string& screen, Node& mark)>;

/// The screens whose reward slots show a feature's rewards, doubled on its double-drop day.
const std::map<std::string, int data::GameData::DoubleDropKinds::*, std::less<>> kDoubledRewardScreens = {
    {"ui/worldMapUI/OrdinaryAndHardInstSelectPanel", &data::GameData::DoubleDropKinds::jiaofei},
};

// A reward slot's double badge: the slot shows a reward of a feature on the feature's double-drop day; on a screen of
// no such feature it never shows.
bool rewardDoubledOnTheScreen(Preview& preview, const std::string& screen, Node& mark) {
  const auto feature = kDoubledRewardScreens.find(screen);
  return feature != kDoubledRewardScreens.end() && mark.parent() && mark.parent()->visible &&
         doubledToday(preview, feature->second);
}

const std::map<std::pair<std::string, std::string>, ScreenRule> kScreenRules = {
    {{"ui/common/Icon", "Image_Double"}, rewardDoubledOnTheScreen},
};

const std::map<std::pair<std::string, std::string>, Rule> kRules = [] {
  std::map<std::pair<std::string, std::string>, Rule> rules = {
      {{"ui/shop/ShopEquip", "panel/button2/tishi"}, tabsGoodsCanBeBought},
      {{"ui/shop/ShopEquip", "panel/button4/tishi"}, tabsGoodsCanBeBought},
      {{"ui/shop/ShopKuafu", "button2/tishi"}, tabsGoodsCanBeBought},
      {{"ui/shop/ShopKuafu", "button4/tishi"}, tabsGoodsCanBeBought},
      {{"ui/heroui/HeroAttribRight_UI", "Button_levelup/Image_red"}, experienceToTake},
      {{"ui/common/CharHeadNode2", "zizhi"}, topAptitudeOfTheHead},
      {{"ui/common/CharHeadNode4", "zizhi"}, topAptitudeOfTheHead},
      {{"ui/common/CharHeadNode2", "yishangzhen"}, sentInTheTeamInView},
      {{"ui/common/CharHeadNode4", "yishangzhen"}, sentInTheTeamInView},
      {{"ui/common/CharHeadNode5", "yishangzhen"}, sentInTheTeamInView},
      {{"ui/common/CharHeadNode2", "Image_team"}, inAnotherTeamOnly},
      {{"ui/common/CharHeadNode4", "Image_team"}, inAnotherTeamOnly},
      {{"ui/common/CharHeadNode5", "img_team1"}, inAnotherTeamOnly},
      {{"ui/common/CharHeadNode5", "img_team2"}, inAnotherTeamOnly},
      {{"ui/heroui/HeroAttribUI", "panel/Talent_Copy/tishi"}, breakthroughToPay},
      {{"ui/heroui/HeroAttribUI", "panel/Zhuanjing/tishi"}, masteryLevelToRaise},
      {{"ui/home/PlayerSysEquipNode", "tishi"}, spareToWearOnTheSlot},
      {{"ui/common/CharHeadNode2", "zhenwang"}, fallenOfTheHead},
      {{"ui/common/CharHeadNode5", "zhenwang"}, fallenOfTheHead},
      {{"ui/activity/TimeLimitShenJiang", "panel/tishi1"}, singleDrawPaid},
      {{"ui/huangcheng/watchNode", "watchNode1/tishi"}, betterStandFree},
      {{"ui/huangcheng/watchNode", "watchNode2/tishi"}, betterStandFree},
      {{"ui/huangcheng/watchNode", "watchNode3/tishi"}, betterStandFree},
  };
  for (int dot = 1; dot <= 12; ++dot) {
    rules[{"ui/activity/KingdomFortress", "Image_title_bg/p" + std::to_string(dot)}] = fortressGateDot(dot);
  }
  for (const std::string half : {"1", "2"}) rules[{"ui/home/ListDespNode2", "new" + half}] = newToThePlayer(half);
  for (int slot = 1; slot <= 5; ++slot) {
    rules[{"ui/activity/KingdomFortress", "panel/Image_Double" + std::to_string(slot)}] = fortressRewardDoubled;
  }
  rules[{"ui/activity/DeadTreasureNode", "Image_multiple"}] = diceCellDoubled;
  rules[{"ui/PlayerInfo/FuKuUI", "panel/Image_CoinDouble"}] = bankDoubled;
  rules[{"ui/PlayerInfo/FuKuUI", "panel/Image_FoodDouble"}] = bankDoubled;
  return rules;
}();

/// What a mark marks, by the mark's layout and path, and the path of the marked node beside it: a dot shows only while
/// what it marks shows, wherever its rule stands.
const std::map<std::pair<std::string, std::string>, std::string> kMarked = {
    // The gems tab's dot stands on the corner of the shop's button, and calls for the merge beside it.
    {{"ui/home/PlayerSysEquipInfoNode5", "tishi"}, "Node_Shop"},
};

/// Choices on a layout's rows or held layouts that swap what the layout shows, as a tab does, and are read as its tabs.
const std::multimap<std::string, std::string> kChoicesThatSwap = {
    // A socket of the gems tab holding a gem brings up its level-up and removal in place of the shop's two buttons.
    // They follow the page's own tabs, and so are read with the gems tab shown.
    {"ui/home/PlayerSysEquip", "node5/Node_1/Image_di"},
    {"ui/home/PlayerSysEquip", "node5/Node_2/Image_di"},
    {"ui/home/PlayerSysEquip", "node5/Node_3/Image_di"},
};

/// The buttons of a layout's tabs: those that its wiring makes tabs, and those that it wires by hand as tabs, whose tap
/// swaps what shows and is noted as a choice, so that filling the screen again keeps it.
std::vector<std::string> tabsOf(const std::string& layout) {
  std::vector<std::string> buttons = test::tabButtonsOf(layout);
  for (auto [choice, end] = kChoicesThatSwap.equal_range(layout); choice != end; ++choice)
    buttons.push_back(choice->second);
  for (const Wiring& wiring : allWiring()) {
    if (wiring.layout != layout) continue;
    for (const Wire& wire : wiring.wires) {
      if (wire.kind != Wire::Kind::OnTap) continue;
      // A tap that runs code on its own button, among its own wires, notes itself chosen: it cannot tap itself.
      const auto notesItself = [&wire](const Wire& part) {
        return part.kind == Wire::Kind::Runs && part.node == wire.node;
      };
      if (std::ranges::any_of(wire.parts, notesItself)) buttons.push_back(wire.node);
    }
  }
  return buttons;
}

/// What each control of each layout leads to, by the layout and the control's path: the screens and pages that its
/// wires open, go to or put in place.
using Roads = std::map<std::pair<std::string, std::string>, std::set<std::string>>;

void addTargets(const Wire& wire, std::set<std::string>& targets) {
  if (!wire.target.empty()) targets.insert(wire.target);
  for (const Wire& part : wire.parts) addTargets(part, targets);
}

void addRoads(const std::string& layout, const Wire& wire, Roads& roads) {
  switch (wire.kind) {
    case Wire::Kind::Opens:
    case Wire::Kind::GoesTo:
    case Wire::Kind::Tab:
    case Wire::Kind::OnTap: addTargets(wire, roads[{layout, wire.node}]); break;
    default: break;
  }
  for (const Wire& part : wire.parts) addRoads(layout, part, roads);
}

const Roads& roads() {
  static const Roads all = [] {
    Roads found;
    for (const Wiring& wiring : allWiring()) {
      for (const Wire& wire : wiring.wires) addRoads(wiring.layout, wire, found);
    }
    return found;
  }();
  return all;
}

/// The feature, if any, that is shut at the state and whose screens a control leads to; empty where none.
std::string shutFeatureOn(Preview& preview, const std::string& layout, const std::string& control) {
  const auto road = roads().find({layout, control});
  if (road == roads().end()) return {};
  for (const FeatureScreens& feature : featureScreens()) {
    if (!feature.tab.empty() || !feature.part.empty() || isGatingSetting(feature.feature)) continue;
    for (const std::string_view screen : feature.screens) {
      for (const std::string& target : road->second) {
        std::string led = target;
        try {
          led = preview.layoutOf(target);
        } catch (const std::exception&) {
        }
        if ((target == screen || led == screen) && !featureLevelReached(preview, feature.feature))
          return std::string(feature.feature);
      }
    }
  }
  return {};
}

/// The feature that shuts the road on which a mark stands: one that the control holding the mark, or any control
/// above it in the mark's layout, leads into.
std::string shutRoadOf(Preview& preview, const std::string& layout, const std::string& path) {
  for (std::string above = path; !above.empty();) {
    const std::size_t slash = above.rfind('/');
    above = slash == std::string::npos ? std::string() : above.substr(0, slash);
    if (above.empty()) break;
    if (std::string shut = shutFeatureOn(preview, layout, above); !shut.empty()) return shut;
  }
  return shutFeatureOn(preview, layout, path);
}

/// A node's name path under the root of the tree that it is built in.
std::string pathInTree(const Node& node) {
  std::string path;
  for (const Node* at = &node; at->parent(); at = at->parent()) path = path.empty() ? at->name : at->name + "/" + path;
  return path;
}

/// The feature that shuts the road of the entry on which a mark stands in a screen: where the mark stands on the root
/// of a layout that the screen holds as an entry of a list, one that the screen's wiring leads into from the entry or
/// from a control beside the mark on it, as the tab of the activity centre's column carries its dot beside its button.
std::string shutEntryOf(Preview& preview, const std::string& screen, const std::string& layout, const Node& mark) {
  const Node* entry = mark.parent();
  if (layout == screen || mark.name.empty() || !entry || !entry->parent() || !entry->parent()->parent()) return {};
  const std::string holder = pathInTree(*entry);
  if (std::string shut = shutRoadOf(preview, screen, holder + "/" + mark.name); !shut.empty()) return shut;
  for (const auto& beside : entry->children()) {
    if (beside.get() == &mark) continue;
    if (std::string shut = shutFeatureOn(preview, screen, holder + "/" + beside->name); !shut.empty()) return shut;
  }
  return {};
}

/// A mark of a layout: its name path under the layout's root, and whether its template shows it.
struct Mark {
  std::string layout;
  std::string path;
  bool shown;
};

/// The project's layouts with every mark tagged, so that a built node tells which mark of which layout it is; and,
/// where asked, with every mark's visibility turned round. A mark that the wiring sets by its rule shows the same in
/// both; one that it leaves shows as its template has it, and so differently.
class MarksTagged {
 public:
  static constexpr int kTag = 800'000'000;
  /// The roots of the layouts whose wiring gives tabs are tagged too, far above the marks, so that the check can
  /// select the tabs of a page or a held layout where it stands in a screen.
  static constexpr int kRootTag = 850'000'000;

  explicit MarksTagged(bool turned) {
    for (const std::string& path : layout::layouts().paths()) {
      layout::Description description = changed(layout::layouts().at(path).description(), path, "", turned);
      if (!tabsOf(path).empty() && !isMark(description)) {
        description.common.tag = kRootTag + static_cast<int>(tabbed_.size());
        tabbed_.push_back(path);
      }
      const layout::Element tagged(description);
      catalogue_.add(path, [tagged] { return tagged; });
    }
  }

  const layout::Catalogue& catalogue() const { return catalogue_; }

  const Mark* markOf(const Node& node) const {
    if (!node.tag || *node.tag < kTag || *node.tag >= kTag + static_cast<int>(marks_.size())) return nullptr;
    return &marks_[static_cast<std::size_t>(*node.tag - kTag)];
  }

  /// The layout whose root a node is, where that layout's wiring gives tabs.
  const std::string* tabbedLayoutOf(const Node& node) const {
    if (!node.tag || *node.tag < kRootTag || *node.tag >= kRootTag + static_cast<int>(tabbed_.size())) return nullptr;
    return &tabbed_[static_cast<std::size_t>(*node.tag - kRootTag)];
  }

 private:
  layout::Description changed(const layout::Description& description, const std::string& layout,
                              const std::string& path, bool turned) {
    layout::Description out = description;
    if (isMark(description) || kRules.contains({layout, path}) || kScreenRules.contains({layout, path})) {
      out.common.tag = kTag + static_cast<int>(marks_.size());
      marks_.push_back({layout, path, description.common.visible});
      if (turned) out.common.visible = !out.common.visible;
    }
    out.children.clear();
    for (const layout::Element& child : description.children) {
      const layout::Description& own = child.description();
      const std::string below = own.isRun ? path : path.empty() ? own.common.name : path + "/" + own.common.name;
      out.children.emplace_back(changed(own, layout, below, turned));
    }
    return out;
  }

  std::vector<Mark> marks_;
  std::vector<std::string> tabbed_;
  layout::Catalogue catalogue_;
};

const MarksTagged& asBuilt() {
  static const MarksTagged marks(false);
  return marks;
}

const MarksTagged& turnedRound() {
  static const MarksTagged marks(true);
  return marks;
}

/// A mark on a screen, by the screen's layout, the mark's layout and its path there.
std::string markName(const std::string& screen, const Mark& mark) {
  return fmt::format("{} {}:{}", screen, mark.layout, mark.path);
}

/// What the marks of the screens show.
struct MarksSeen {
  std::set<std::string> leftAsBuilt;  ///< Shown as their templates have them, whatever the state.
  std::set<std::string> against;      ///< Shown against their rules, and at which state.
  int marks = 0;                      ///< Marks seen in view.
  int innerTabs = 0;                  ///< Tabs selected in a page or a held layout, below a screen's root.
  int unlike = 0;                     ///< Trees that the two catalogues built unlike each other, which go unread.
};

/// Reads the marks of two trees of one screen, built from the two catalogues, side by side.
void compare(Preview& preview, const std::string& state, const std::string& screen, Node& built, Node& turned,
             bool inView, MarksSeen& seen) {
  // A mark whose rule the check knows is held to it wherever its holder is in view, shown or not: hidden while its
  // rule holds is as wrong as shown while it fails.
  if (const Mark* mark = asBuilt().markOf(built); mark && inView) {
    ++seen.marks;
    // A mark that the screen in view decides is held to its rule alone: on most screens it never shows, as its
    // template has it.
    if (const auto rule = kScreenRules.find({mark->layout, mark->path}); rule != kScreenRules.end()) {
      if (built.visible != rule->second(preview, screen, built)) {
        seen.against.insert(markName(screen, *mark) + " at " + state);
      }
    } else if (built.visible != turned.visible) {
      seen.leftAsBuilt.insert(markName(screen, *mark));
    }
    if (const auto rule = kRules.find({mark->layout, mark->path}); rule != kRules.end()) {
      if (built.visible != rule->second(preview, built)) seen.against.insert(markName(screen, *mark) + " at " + state);
    }
    if (const auto marked = kMarked.find({mark->layout, mark->path}); marked != kMarked.end() && built.visible) {
      const Node* what = built.parent() ? built.parent()->find(marked->second) : nullptr;
      if (!what || !what->visible)
        seen.against.insert(markName(screen, *mark) + " beside " + marked->second + " hidden at " + state);
    }
    // Whatever its own rule, a mark on a road that a shut feature closes has nothing to offer there: the road refuses.
    // The road may be wired in the mark's own layout, or in the screen that holds it as an entry of a list.
    if (built.visible) {
      std::string shut = shutRoadOf(preview, mark->layout, mark->path);
      if (shut.empty() && mark->path.find('/') == std::string::npos) {
        shut = shutEntryOf(preview, screen, mark->layout, built);
      }
      if (!shut.empty()) {
        seen.against.insert(
            fmt::format("{} at {}, on the road to {}, which is shut", markName(screen, *mark), state, shut));
      }
    }
  }
  inView = inView && built.visible;
  if (built.children().size() != turned.children().size()) {
    ++seen.unlike;
    return;
  }
  for (std::size_t at = 0; at < built.children().size(); ++at) {
    compare(preview, state, screen, *built.children()[at], *turned.children()[at], inView, seen);
  }
}

/// A node by the places among their siblings of it and its holders, from a root; null where the tree has none there.
using Place = std::vector<std::size_t>;

Node* at(Node& root, const Place& place) {
  Node* node = &root;
  for (const std::size_t child : place) {
    if (child >= node->children().size()) return nullptr;
    node = node->children()[child].get();
  }
  return node;
}

/// The places of the roots of layouts with tabs below a node, not the node itself nor what stands below such a root.
void tabbedRootsBelow(const Node& node, Place& place, std::vector<Place>& found) {
  for (std::size_t child = 0; child < node.children().size(); ++child) {
    place.push_back(child);
    const Node& below = *node.children()[child];
    if (asBuilt().tabbedLayoutOf(below)) {
      found.push_back(place);
    } else {
      tabbedRootsBelow(below, place, found);
    }
    place.pop_back();
  }
}

/// One screen built from both catalogues on one state, whose marks are read as each of its tabs is selected.
struct ScreenPair {
  test::Player& built;
  Node& one;
  Node& other;
  const std::string& state;
  const std::string& layout;
  MarksSeen& seen;

  void compareAll() { compare(built.preview, state, layout, one, other, true, seen); }

  /// Selects each tab of the layout whose root stands at a place, in both trees, and reads the marks with it selected,
  /// then looks behind the tabs of the pages and held layouts that it shows.
  void readTabsAt(const Place& place, int depth) {
    Node* root = at(one, place);
    const std::string* tabbed = root ? asBuilt().tabbedLayoutOf(*root) : nullptr;
    bool selected = false;
    for (const std::string& tab : tabbed ? tabsOf(*tabbed) : std::vector<std::string>{}) {
      // The roots are found again for each tab, for a tap may build again what holds them.
      Node* first = at(one, place);
      Node* second = at(other, place);
      if (first && second) first = first->find(tab), second = second->find(tab);
      if (!first || !second || !first->onTap || !second->onTap) continue;
      const std::function<void()> tapFirst = first->onTap;
      const std::function<void()> tapSecond = second->onTap;
      tapFirst();
      tapSecond();
      selected = true;
      if (!place.empty()) ++seen.innerTabs;
      compareAll();
      readBelow(place, depth);
    }
    if (!selected) readBelow(place, depth);
  }

  void readBelow(const Place& place, int depth) {
    // Pages hold no pages of their own deeper than this.
    constexpr int kDeepest = 4;
    Node* root = at(one, place);
    if (!root || depth >= kDeepest) return;
    std::vector<Place> below;
    Place from = place;
    tabbedRootsBelow(*root, from, below);
    for (const Place& inner : below) readTabsAt(inner, depth + 1);
  }
};

/// Builds a screen from both catalogues on one state, and reads its marks on its first tab and then on each other, and
/// on each tab of each page or held layout that a tab shows.
void readMarks(test::Player& built, test::Player& turned, const std::string& state, const std::string& layout,
               MarksSeen& seen) {
  try {
    std::unique_ptr<Node> one = built.preview.build(layout);
    std::unique_ptr<Node> other = turned.preview.build(layout);
    ScreenPair pair{built, *one, *other, state, layout, seen};
    pair.compareAll();
    pair.readTabsAt({}, 0);
  } catch (const std::exception& error) {
    ADD_FAILURE() << layout << " at " << state << ": " << error.what();
  }
}

/// Adds the layouts that wires lay out as rows or hold in a node, which their holders fill.
void addHeld(const std::vector<Wire>& wires, std::set<std::string>& held) {
  for (const Wire& wire : wires) {
    if (wire.kind == Wire::Kind::Rows || wire.kind == Wire::Kind::Holds) held.insert(wire.target);
    addHeld(wire.parts, held);
  }
}

/// Every wired layout but the rows, the layouts held in a node and the nested layouts, which are read where a screen or
/// a page holds them, beside the object that they show. A page that a tab puts in place fills itself, and is read
/// alone too.
std::set<std::string> layoutsToRead(Preview& preview) {
  std::set<std::string> held;
  for (const Wiring& wiring : allWiring()) addHeld(wiring.wires, held);
  for (const std::string& path : layout::layouts().paths()) {
    layout::walk(layout::layouts().at(path).description(), [&held](const layout::Description& description) {
      if (const auto* nested = std::get_if<NestedRecord>(&description.own)) held.insert(nested->layout);
    });
  }
  std::set<std::string> read;
  for (const std::string& layout : test::wiredLayouts(preview)) {
    if (!held.contains(layout)) read.insert(layout);
  }
  // The pages that the player-system frame holds are put in place by its side buttons, each at its own level, and
  // fill themselves: they are read alone.
  read.insert("ui/home/PlayerSysEquip");
  return read;
}

// The marks that only the server can set, by screen, mark's layout and path, and why.
const std::map<std::string, std::string, std::less<>> kMarksOfTheServer = {
    {"ui/activity/SanJunYanWu ui/activity/SanJunYanWu:panel/Button_WarNews/ButtonTip",
     "whether a battle report is new is the server's: it sends the drill's reports"},
    {"ui/activity/ShenJiang ui/activity/ShenJiang:panel/tishi2",
     "whether a task of the adventure book is done is the server's, which counts its progress"},
    {"ui/activity/ShenJiang ui/activity/ShenJiang:panel/tishi3",
     "whether a challenge of the adventure book is won is a battle's, fought on the server"},
};

// The marks that this check has found left as their templates have them, and that are still to be set by their rules.
const std::map<std::string, std::string, std::less<>> kStillToMend = {};

/// A state with its captains formed into two teams, as a player forms them: the first captain held alone in the first
/// team, which is in view, and the others in a second.
Sample withTeams(Sample sample) {
  std::array<int, Sample::Squads::kSlots> first{}, second{};
  first[0] = sample.captain.id;
  for (std::size_t n = 0; n < sample.otherCaptains.size() && n < second.size(); ++n)
    second[n] = sample.otherCaptains[n].id;
  sample.squads.teams = {first, second};
  sample.squads.inView = 1;
  return sample;
}

/// A state in which every rule of something to do holds that holdings can make hold: the end's, with every captain
/// held at its first star, and a great deal of every item, every captain's fragments, silver and gold.
Sample withPlenty(data::Tables& tables, Sample sample) {
  constexpr std::int64_t kPlenty = 100'000'000;
  for (const data::Item& item : tables.load(data::Config_Item)) sample.items[item.id] = kPlenty;
  for (const data::Hero& captain : tables.load(data::Config_Hero)) sample.items[captain.needSoul] = kPlenty;
  sample.captain.star = 1;
  for (Sample::HeldCaptain& other : sample.otherCaptains) other.star = 1;
  sample.player.silver = sample.player.gold = kPlenty;
  return sample;
}

// Every wired screen, on its first tab and on each other, at the sample state and at its two edges, each as it stands
// and with teams formed, shows each mark by the mark's rule: a mark that shows as its template has it, whichever way
// the template has it, is left unset at that state; a mark whose rule the check knows is held to it. With every feature
// shut and plenty held, so that what holdings can make waiting waits, no mark stands on a road that a feature shuts.
/// The place that a row's digit art shows, as "artText_rank2.png" or "artText2_rank3.png" do; none for another picture.
std::optional<int> placeOfBadge(std::string_view picture) {
  static const std::regex digitArt(R"(^artText2?_rank(\d+)\.png$)");
  std::match_results<std::string_view::const_iterator> found;
  if (!std::regex_match(picture.begin(), picture.end(), found, digitArt)) return std::nullopt;
  return std::stoi(found[1].str());
}

/// The place badges that the rows of each list on a root show, by the list and the badge's path in its row: the
/// places that they wear, one a row.
void collectPlaceBadges(Node& root, const std::string& name, std::map<std::string, std::vector<int>>& badges) {
  // `list` is the path of the block of rows that the node is in, empty outside any; `inRow` its path in its row.
  const std::function<void(Node&, const std::string&, const std::string&, const std::string&)> walk =
      [&](Node& node, const std::string& path, const std::string& list, const std::string& inRow) {
        if (!node.visible) return;
        if (const auto* image = node.as<ImageNode>(); image && !list.empty()) {
          if (const auto place = placeOfBadge(image->texture.name)) {
            badges[fmt::format("{} {} / {}", name, list, inRow)].push_back(*place);
          }
        }
        const bool block = holdsRows(node);
        for (const auto& child : node.children()) {
          const std::string below = path + "/" + child->name;
          // A child of a block of rows is a row, which any picture under it belongs to.
          if (block) {
            walk(*child, below, path, "");
          } else {
            walk(*child, below, list, list.empty() ? "" : (inRow.empty() ? child->name : inRow + "/" + child->name));
          }
        }
      };
  walk(root, "", "", "");
}

// The rows of a ranking's list that wear a place's digit art wear each their own place, on every screen and page at
// every state: no two rows of a list wear the same place, as rows that all keep their template's first place would.
TEST(Marks, EachRowOfARankingWearsItsOwnPlace) {
  std::string alike;
  int rows = 0;
  for (const test::State state : test::kStates) {
    for (const std::string& screen : test::screensAndPages()) {
      try {
        test::Player player(state);
        Node& root = player.preview.open(screen);
        // Each sight on its own, the screen as it opens and each page behind its tabs.
        const auto look = [&] {
          std::map<std::string, std::vector<int>> badges;
          collectPlaceBadges(root, screen, badges);
          for (const auto& [list, places] : badges) {
            rows += static_cast<int>(places.size());
            if (std::set<int>(places.begin(), places.end()).size() < places.size()) {
              alike += fmt::format("  {} at {}: {}\n", list, test::nameOf(state), fmt::join(places, ", "));
            }
          }
        };
        look();
        test::forEachTabPage(allWiring(), player.preview.layoutOf(screen), root, look);
      } catch (const std::exception& error) {
        ADD_FAILURE() << screen << " at " << test::nameOf(state) << ": " << error.what();
      }
    }
  }
  EXPECT_EQ(alike, "") << "rows of one list that wear the same place";
  // The check reads the rankings' rows.
  EXPECT_GT(rows, 10);
}

TEST(Marks, ShowByTheirRulesOnEveryScreen) {
  MarksSeen seen;
  {
    data::Tables& shut = test::tablesWithEveryFeatureShut();
    test::Player built(shut, asBuilt().catalogue());
    test::Player turned(shut, turnedRound().catalogue());
    built.preview.sample() = turned.preview.sample() = withPlenty(shut, test::stateOf(test::State::end, shut));
    for (const std::string& layout : layoutsToRead(built.preview)) {
      MarksSeen plenty;
      readMarks(built, turned, "plenty held with every feature shut", layout, plenty);
      seen.against.insert(plenty.against.begin(), plenty.against.end());
      seen.unlike += plenty.unlike;
    }
    // At the end everything is claimed: at the sample and the beginning, what waits to be claimed on a shut road
    // shows too.
    for (const test::State state : {test::State::sample, test::State::beginning}) {
      built.preview.sample() = turned.preview.sample() = test::stateOf(state, shut);
      for (const std::string& layout : layoutsToRead(built.preview)) {
        MarksSeen waiting;
        readMarks(built, turned, std::string(test::nameOf(state)) + " with every feature shut", layout, waiting);
        seen.against.insert(waiting.against.begin(), waiting.against.end());
        seen.unlike += waiting.unlike;
      }
    }
  }
  // On each day of a double drop, with every feature open, the doubled badges of its feature show, and no other; and
  // at the beginning, below the level of the double-drop activity that carries them, none.
  for (const test::State state : {test::State::sample, test::State::beginning}) {
    data::Tables& open = test::tablesWithEveryFeatureOpen();
    const Sample sample = test::stateOf(state, open);
    std::set<int> days;
    for (const data::DoubleDropEntry& entry : open.load(data::Config_DoubleDrop)) {
      for (const int day : data::doubleDropDays(entry)) days.insert(day);
    }
    if (state == test::State::sample) days.erase(sample.events.dayOfWeek);
    for (const int day : days) {
      test::Player built(open, asBuilt().catalogue());
      test::Player turned(open, turnedRound().catalogue());
      built.preview.sample() = turned.preview.sample() = sample;
      built.preview.sample().events.dayOfWeek = turned.preview.sample().events.dayOfWeek = day;
      const std::string name =
          fmt::format("{} on day {} of the week with every feature open", test::nameOf(state), day);
      MarksSeen doubled;
      for (const std::string& layout : layoutsToRead(built.preview)) readMarks(built, turned, name, layout, doubled);
      seen.against.insert(doubled.against.begin(), doubled.against.end());
      seen.unlike += doubled.unlike;
    }
  }
  // The shipped dice board has no cells: a board that a designer fills doubles some, and the marks show on those.
  {
    test::TempFolder folder;
    folder.copyShippedData();
    std::string cells = "[\n";
    for (int cell = 1; cell <= data::kDiceBoardCells; ++cell) {
      cells += fmt::format(R"(  {{"id": {}, "reward": "3_30014_{}", "multiple": {}}}{})", cell, cell * 10,
                           cell % 3 == 0 ? 2 : 1, cell < data::kDiceBoardCells ? ",\n" : "\n");
    }
    folder.write("Config_qDeadTreasury.json", cells + "]\n");
    data::Tables board(folder.path());
    data::startUp(board);
    test::Player built(board, asBuilt().catalogue());
    test::Player turned(board, turnedRound().catalogue());
    built.preview.sample() = turned.preview.sample() = test::stateOf(test::State::sample, board);
    readMarks(built, turned, "a dice board that doubles every third cell", "ui/activity/DeadTreasure", seen);
  }
  for (data::Tables* tables : {&test::shippedTables(), &test::tablesWithEveryFeatureOpen()}) {
    for (const test::State state : test::kStates) {
      for (const bool teamed : {false, true}) {
        test::Player built(*tables, asBuilt().catalogue());
        test::Player turned(*tables, turnedRound().catalogue());
        const Sample sample = test::stateOf(state, *tables);
        built.preview.sample() = turned.preview.sample() = teamed ? withTeams(sample) : sample;
        const std::string name = std::string(test::nameOf(state)) + (teamed ? " with teams" : "") +
                                 (tables == &test::shippedTables() ? "" : " with every feature open");
        for (const std::string& layout : layoutsToRead(built.preview)) readMarks(built, turned, name, layout, seen);
      }
    }
  }

  std::string left;
  std::set<std::string, std::less<>> met;
  for (const std::string& mark : seen.leftAsBuilt) {
    if (kMarksOfTheServer.contains(mark) || kStillToMend.contains(mark)) {
      met.insert(mark);
    } else {
      left += "  " + mark + "\n";
    }
  }
  std::string against;
  for (const std::string& mark : seen.against) against += "  " + mark + "\n";
  EXPECT_EQ(left, "") << "marks left as their templates have them";
  EXPECT_EQ(against, "") << "marks shown against their rules";
  std::string unused;
  for (const auto* list : {&kMarksOfTheServer, &kStillToMend}) {
    for (const auto& [mark, reason] : *list) {
      if (!met.contains(mark)) unused += "  " + mark + "\n";
    }
  }
  EXPECT_EQ(unused, "") << "exceptions that no mark needs";
  // The check reads the screens: marks are in view, and the two catalogues build the same trees.
  EXPECT_GT(seen.marks, 100);
  EXPECT_GT(seen.innerTabs, 0);
  EXPECT_EQ(seen.unlike, 0);
}

/// How the sketch draws a picture alone at a size: its pixels.
std::vector<unsigned char> sketched(const std::string& picture, scene::Size size) {
  layout::Catalogue catalogue;
  const scene::Rect view{0, 0, size.width + 20, size.height + 20};
  catalogue.add("it", [&] {
    return layout::node(
        {layout::image("it", picture).size(size.width, size.height).at(view.width / 2, view.height / 2)});
  });
  const platform::Surface drawn = platform::Canvas().render(*catalogue.create("it"), view);
  const unsigned char* data = cairo_image_surface_get_data(drawn.get());
  return {data, data + cairo_image_surface_get_stride(drawn.get()) * cairo_image_surface_get_height(drawn.get())};
}

// A mark's dark and lit frames, as a layout pairs them (a star's `Image_1_an` under its `Image_1_liang`, a tab's
// `Image_an` beside its `Image_liang`), look unlike each other without art too: a screen sketched still tells a star
// earned from one not earned, and the tab on show from the others.
TEST(Marks, DarkAndLitFramesLookUnlikeWithoutArt) {
  static const std::regex dark(R"((.*)an(\d*))");
  std::map<std::pair<std::string, std::string>, std::string> pairs;  // the dark and lit pictures, by a layout's node
  std::map<std::string, scene::Size> sizes;
  const layout::Catalogue& layouts = layout::layouts();
  for (const std::string& path : layouts.paths()) {
    const std::unique_ptr<Node> root = layouts.create(path);
    walk(*root, [&](Node& parent) {
      for (const auto& child : parent.children()) {
        std::smatch parts;
        const auto* unlit = child->as<ImageNode>();
        if (!unlit || !std::regex_match(child->name, parts, dark)) continue;
        const Node* twin = parent.find(parts[1].str() + "liang" + parts[2].str());
        const auto* lit = twin && twin->parent() == &parent ? twin->as<ImageNode>() : nullptr;
        if (!lit || lit->texture.name == unlit->texture.name) continue;
        pairs.try_emplace({unlit->texture.name, lit->texture.name}, path + " " + child->name);
        sizes[unlit->texture.name] = unlit->size.value_or(Size{40, 40});
      }
    });
  }
  ASSERT_FALSE(pairs.empty());
  for (const auto& [pictures, where] : pairs) {
    const Size size = sizes.at(pictures.first);
    EXPECT_TRUE(sketched(pictures.first, size) != sketched(pictures.second, size))
        << where << ": " << pictures.first << " and " << pictures.second << " are sketched alike";
  }
}

}  // namespace
}  // namespace keel::app
