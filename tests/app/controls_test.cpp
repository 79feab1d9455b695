// Every control of the preview, held against what its layout lets be touched: the wiring adds no tap to a node that
// the layout leaves untouchable, and leaves no node that takes touches without an answer, unless its wiring says why.

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <tuple>

#include "app/sample_edges.h"
#include "data/config/screens.h"
#include "layout/description.h"
#include "platform/scene/touch.h"
#include "support/catalogue.h"
#include "support/player.h"
#include "support/taps.h"

namespace keel::app {
namespace {

using namespace scene;

/// The project's layouts with their roots marked, so that a layout that the wiring puts into another can be told by
/// its root, and each as its description alone builds it.
using test::MarkedLayouts;

MarkedLayouts& marked() {
  static MarkedLayouts all;
  return all;
}

/// A node of a layout, by its name path from the layout's root.
struct Spot {
  std::string layout;
  std::string path;
  bool operator<(const Spot& other) const { return std::tie(layout, path) < std::tie(other.layout, other.path); }
};

/// What the wiring of each layout says of its nodes.
struct Markers {
  std::map<Spot, std::string> unanswered;
  std::map<Spot, std::string> madeTouchable;
};

Markers markersOf(const std::vector<Wiring>& wiring) {
  Markers markers;
  for (const Wiring& each : wiring) {
    for (const Wire& wire : each.wires) {
      if (wire.kind == Wire::Kind::Unanswered) markers.unanswered[{each.layout, wire.node}] = wire.target;
      if (wire.kind == Wire::Kind::MadeTouchable) markers.madeTouchable[{each.layout, wire.node}] = wire.target;
    }
  }
  return markers;
}

/// Whether a touch on the node does anything: an action, or a widget that answers by itself.
bool answers(const Node& node) {
  if (!node.touch) return false;
  if (node.onTap) return true;
  if (const auto* button = node.as<ButtonNode>()) return !button->enabled;  // a refusal the wiring shows
  if (dynamic_cast<const Scroller*>(&node)) return true;
  switch (node.kind()) {
    case Kind::TextField:
    case Kind::Slider:
    case Kind::CheckBox: return true;
    default: return false;
  }
}

class ControlCases : public test::Playing {};

/// Goes over every screen, page and row that the preview builds, and what the wiring has made of each of their nodes.
class Survey : public test::Player {
 public:
  explicit Survey(data::Tables& tables = test::shippedTables())
      : Player(tables, marked().catalogue()), markers_(markersOf(allWiring())) {}

  /// Nodes that the layout leaves untouchable and the wiring makes answer, and where each was first met.
  std::map<Spot, std::string> tappedUntouchable;
  /// Nodes that take touches and answer none.
  std::map<Spot, std::string> left;
  std::set<Spot> markersMet;

  /// How a node that its wiring marks unanswered was found, over every place in which it was met.
  struct Found {
    bool answered = false;  ///< Somewhere a tap on it does something after all.
    bool shown = false;     ///< Somewhere it shows, with every node above it.
    bool button = false;    ///< It is a button, a control by its kind.
    /// The screens that hold it, where it is a button shown enabled and a tap on it does nothing: a dead claim.
    std::set<std::string> deadIn;
    /// The screens, its own among them, where it is a button shown enabled and a tap on it does nothing.
    std::set<std::string> litIn;
  };
  std::map<Spot, Found> unansweredFound;
  /// Whether nodes that take touches and answer none count only where they show, as at the edges of the state, where
  /// a part that the state hides may stand unfilled.
  bool shownOnly = false;

  void survey(const std::string& path) {
    std::unique_ptr<Node> root;
    try {
      root = preview.build(path);
    } catch (const std::exception& error) {
      ADD_FAILURE() << path << ": " << error.what();
      return;
    }
    screen_ = path;
    tabbed_.clear();
    visit(nullptr, *root, {}, true);
    // The pages behind the other tabs, one after another.
    const auto tabs = tabbed_;
    for (const auto& [holder, layout] : tabs) {
      for (const Wiring& wiring : allWiring()) {
        if (wiring.layout != layout) continue;
        for (const Wire& wire : wiring.wires) {
          if (wire.kind != Wire::Kind::Tabs) continue;
          for (const Wire& tab : wire.parts) {
            if (!isIn(*root, holder)) break;
            Node* button = holder->find(tab.node);
            if (!button || !button->onTap) continue;
            // A copy, for the tap may rebuild the node that holds it.
            const std::function<void()> select = button->onTap;
            select();
            visit(nullptr, *root, {}, true);
          }
        }
      }
    }
  }

  const Markers& markers() const { return markers_; }

 private:
  struct Frame {
    std::string layout;
    std::string path;  ///< Of the node, from the root of the layout.
  };

  static bool isIn(Node& root, const Node* wanted) {
    bool found = false;
    walk(root, [&](Node& node) { found |= &node == wanted; });
    return found;
  }

  /// The marker that one of the layouts around a node gives it.
  bool isMarked(const std::map<Spot, std::string>& markers, const std::vector<Frame>& frames) {
    for (const Frame& frame : frames) {
      if (markers.contains({frame.layout, frame.path})) return markersMet.insert({frame.layout, frame.path}), true;
    }
    return false;
  }

  void look(const Node& bare, const Node& wired, const std::vector<Frame>& frames, bool shown) {
    const Spot spot{frames.back().layout, frames.back().path};
    for (const Frame& frame : frames) {
      if (!markers_.unanswered.contains({frame.layout, frame.path})) continue;
      Found& found = unansweredFound[{frame.layout, frame.path}];
      found.answered |= wired.touch && answers(wired);
      found.shown |= shown;
      found.button |= wired.as<ButtonNode>() != nullptr;
      const auto* button = wired.as<ButtonNode>();
      if (shown && button && button->enabled && wired.touch && !answers(wired)) {
        found.litIn.insert(screen_);
        if (frame.layout != screen_) found.deadIn.insert(screen_);
      }
    }
    if (!bare.touch && answers(wired) && !isMarked(markers_.madeTouchable, frames)) {
      tappedUntouchable.try_emplace(spot, screen_);
    }
    if (wired.touch && !answers(wired) && (shown || !shownOnly) && !isBody(spot.path, wired) &&
        !isMarked(markers_.unanswered, frames)) {
      left.try_emplace(spot, screen_);
    }
  }

  /// A popup's body and a screen's backdrop take the taps meant for what lies under them, and that is all they do.
  static bool isBody(const std::string& path, const Node& node) {
    return (path == "panel" || path == "Image_bg") && (node.as<ImageNode>() || node.as<PanelNode>());
  }

  void visit(const Node* bare, Node& wired, std::vector<Frame> frames, bool shown) {
    shown = shown && wired.visible;
    if (const std::string* layout = marked().layoutOf(wired)) {
      bare = &marked().bare(*layout);
      frames = {{*layout, ""}};
      tabbed_.emplace(&wired, *layout);
    }
    if (bare) look(*bare, wired, frames, shown);
    if (const auto* nested = wired.as<NestedLayout>(); nested && bare) {
      frames.push_back({nested->layout, ""});
      tabbed_.emplace(&wired, nested->layout);
    }

    // The template's children keep their order, but for one that the wiring raises over its siblings, which is met
    // where it stands; what the wiring puts in stands among them.
    const auto& children = wired.children();
    std::vector<bool> matched(children.size());
    std::size_t next = 0;
    if (bare) {
      for (const auto& own : bare->children()) {
        const auto fits = [&](std::size_t at) {
          const Node& candidate = *children[at];
          return !matched[at] && candidate.name == own->name && candidate.kind() == own->kind() &&
                 !marked().layoutOf(candidate);
        };
        std::optional<std::size_t> found;
        for (std::size_t at = next; at < children.size() && !found; ++at) {
          if (fits(at)) found = at;
        }
        for (std::size_t at = 0; at < std::min(next, children.size()) && !found; ++at) {
          if (fits(at)) found = at;
        }
        if (!found) continue;
        matched[*found] = true;
        next = std::max(next, *found + 1);
        visit(own.get(), *children[*found], within(frames, own->name), shown);
      }
    }
    for (std::size_t at = 0; at < children.size(); ++at) {
      if (!matched[at]) visit(nullptr, *children[at], {}, shown);
    }
  }

  static std::vector<Frame> within(std::vector<Frame> frames, const std::string& name) {
    for (Frame& frame : frames) frame.path = frame.path.empty() ? name : frame.path + "/" + name;
    return frames;
  }

  Markers markers_;
  std::string screen_;
  std::map<Node*, std::string> tabbed_;  ///< Roots of layouts met, whose tabs show further pages.
};

std::string named(const Spot& spot) { return spot.layout + " " + spot.path; }

/// What was found and is not marked in its wiring.
std::string unmarked(const std::map<Spot, std::string>& found) {
  std::string text;
  for (const auto& [spot, screen] : found) text += fmt::format("  \"{}\"   (met in {})\n", named(spot), screen);
  return text;
}

std::string unused(const std::map<Spot, std::string>& markers, const std::set<Spot>& met) {
  std::string text;
  for (const auto& [spot, reason] : markers) {
    if (!met.contains(spot)) text += fmt::format("  {}\n", named(spot));
  }
  return text;
}

// A node that its layout leaves untouchable answers a tap only where its wiring says why the game makes it touchable;
// a node that takes touches answers them, or its wiring says why it is left unanswered.
// The controls that stand on rows of a table that ships without any are surveyed again with rows in it.
TEST(Controls, AnswerAsTheirLayoutsAllow) {
  Survey survey;
  Survey withRows(test::tablesWithRowsWhereShippedEmpty());
  for (Survey* each : {&survey, &withRows}) {
    for (const std::string& layout : test::wiredLayouts(each->preview)) each->survey(layout);
    EXPECT_EQ(unmarked(each->tappedUntouchable), "")
        << "untouchable nodes that answer a touch; mend them, or mark them madeTouchable with the reason";
    EXPECT_EQ(unmarked(each->left), "")
        << "nodes that take touches and answer none; wire them, or mark them unanswered with the reason";
  }
  std::set<Spot> met = survey.markersMet;
  met.insert(withRows.markersMet.begin(), withRows.markersMet.end());
  EXPECT_EQ(unused(survey.markers().madeTouchable, met) + unused(survey.markers().unanswered, met), "")
      << "markers on nodes that need none";
}

/// Whether any node of a layout's tree takes touches as its description builds it.
bool anyTakesTouches(const Node& node) {
  if (node.touch) return true;
  return std::ranges::any_of(node.children(), [](const auto& child) { return anyTakesTouches(*child); });
}

// Templates that their layouts leave wholly untouchable, whose wiring still makes a node of them take taps, because
// their feature gives the card, cell or box itself the tap.
const std::set<std::string> kTappedByTheirFeature = {
    // An event card's tap is left to the game, and the card has no button to take it.
    "ui/activity/GameForActivityItem Image_1",
    "ui/activity/GameForActivityItem Image_2",
    "ui/activity/GameForActivityItemSingle Image_1",
    // The treasure map's boxes are its only controls: each is claimed by a tap on it.
    "ui/activity/ActivityOnepiece Image_Map/Node_City/box1",
    "ui/activity/ActivityOnepiece Image_Map/Node_City/box2",
    "ui/activity/ActivityOnepiece Image_Map/Node_City/box3",
    "ui/activity/ActivityOnepiece Image_Map/Node_City/box4",
    "ui/activity/ActivityOnepiece Image_Map/Node_City/box5",
    "ui/activity/ActivityOnepiece Image_Map/Node_City/box6",
    // A captain card's details strip, a listed head, a pet's cell and a portrait's circle: the cell is the choice.
    "ui/heroui/NodeHero hero_box/Image_254",
    "ui/common/HeroHeadSimple2 Image_Quality",
    "ui/home/MountNode click",
    "ui/PlayerInfo/PlayerPortraitItem Image_Bg",
    // The detail card's help mark, the only mark of the ship types' counter help, which is the card's own.
    "ui/heroui/NodeHero hero_box/Image_wenhao",
    // A message's speaker opens the player card, through a touch on the row that the game chooses: his portrait.
    "ui/home/ChatNodeWorld head",
    "ui/home/ChatNodePersonal head",
    // A kill ranking row's chest, tapped, shows the rewards of its rank.
    "ui/faction/ShadibangNode box",
    // Cells with no button of their own: a touch on one chooses it for the button of the screen that holds them.
    "ui/home/PayNode2 Image_35",
    "ui/activity/GiftShopNode node1/Image_2",
    "ui/activity/GiftShopNode node2/Image_2",
};

// A layout none of whose nodes takes touches, placed once over a map or a scene, is a plate, a marker or an entry:
// its holder takes the taps on a node of its own beneath it, as the world map does for a port under its plate. Laid
// as the rows of a list, it is a row or a cell that shows and is not pressed. The wiring makes a node of such a
// layout touchable only where its feature gives that node itself the tap.
TEST(Controls, TemplatesThatTakeNoTouchesGetNone) {
  // The layouts that a wiring places, once over a map or a scene or as the rows of a list.
  std::set<std::string> placed;
  const std::function<void(const std::vector<Wire>&)> note = [&](const std::vector<Wire>& wires) {
    for (const Wire& wire : wires) {
      if (wire.kind == Wire::Kind::Holds || wire.kind == Wire::Kind::Rows) placed.insert(wire.target);
      note(wire.parts);
    }
  };
  for (const Wiring& each : allWiring()) note(each.wires);
  std::string found;
  for (const Wiring& each : allWiring()) {
    if (!marked().catalogue().find(each.layout)) continue;
    if (anyTakesTouches(marked().bare(each.layout))) continue;
    if (!placed.contains(each.layout)) continue;
    for (const Wire& wire : each.wires) {
      if (wire.kind != Wire::Kind::MadeTouchable) continue;
      const std::string name = fmt::format("{} {}", each.layout, wire.node);
      if (!kTappedByTheirFeature.contains(name)) found += fmt::format("  \"{}\": {}\n", name, wire.target);
    }
  }
  EXPECT_EQ(found, "") << "nodes of layouts that take no touches anywhere, made to take them: put the tap on the "
                          "holder beneath, or list the feature's reason";
  for (const std::string& name : kTappedByTheirFeature) {
    const auto space = name.find(' ');
    const std::string layout = name.substr(0, space);
    const bool marked = std::ranges::any_of(allWiring(), [&](const Wiring& each) {
      return each.layout == layout && std::ranges::any_of(each.wires, [&](const Wire& wire) {
               return wire.kind == Wire::Kind::MadeTouchable && wire.node == name.substr(space + 1);
             });
    });
    EXPECT_TRUE(marked) << name << " is reviewed but made touchable no more";
  }
}

/// The nodes below a node that answer a tap of their own, shown, by their paths.
void answeringBelow(const Node& node, const std::string& path, std::vector<std::string>& found) {
  for (const auto& child : node.children()) {
    if (!child->visible) continue;
    const std::string at = path.empty() ? child->name : path + "/" + child->name;
    if (child->touch && child->onTap) found.push_back(at);
    answeringBelow(*child, at, found);
  }
}

// A screen whose template takes no touches anywhere, and that a tap anywhere puts away, is a presentation: no node of
// it answers a tap of its own, those of the layouts that it nests among them, wherever else their wiring gives them
// one, so that every tap on it puts it away.
TEST(Controls, APresentationThatATapPutsAwayAnswersNoOtherTap) {
  std::string found;
  int presentations = 0;
  for (const test::State state : test::kStates) {
    for (const std::string& screen : test::everyScreen()) {
      test::Player player(state);
      Node* root = nullptr;
      try {
        root = &player.preview.open(screen);
      } catch (const std::exception&) {
        continue;  // a screen that is not Keel's, or that the gates keep shut
      }
      const std::vector<std::string> open = player.preview.openLayouts();
      if (open.empty() || !marked().catalogue().find(open.back())) continue;
      if (anyTakesTouches(marked().bare(open.back())) || !root->touch || !root->onTap) continue;
      ++presentations;
      std::vector<std::string> answering;
      answeringBelow(*root, "", answering);
      for (const std::string& path : answering)
        found += fmt::format("  {} {} (at {})\n", screen, path, test::nameOf(state));
    }
  }
  EXPECT_GT(presentations, 0);
  EXPECT_EQ(found, "") << "nodes of a screen that takes no touches, which a tap anywhere puts away, that answer a tap "
                          "of their own";
}

/// Why a node that takes touches is left without an answer: the kinds of reason that a review admits.
enum class Why {
  Server,   ///< What it brings is the server's to say: a draw, a roll, a rank, a pay-out that no table holds.
  Payment,  ///< It buys for money.
  Battle,   ///< It starts or steers a battle.
  NoTap,    ///< It is no control: a backdrop, a body, a window or an area that keeps the taps on it, given none.
  Held,     ///< A control of a row, a slot or a panel, which the layout that holds it, or the screen that opens it on
            ///< its object, answers.
  Hidden,   ///< It stays hidden wherever it stands.
  Typing,   ///< A text field laid over it takes the typing.
};

struct Reviewed {
  std::string_view layout;
  std::vector<std::string_view> nodes;
  Why why = Why::NoTap;
};

// Every node that the wiring leaves unanswered, held against what its layout's feature gives it to do and the tables.
const std::vector<Reviewed> kReviewed = {
    {"ui/activity/DeadTreasure", {"panel/Btn_getTreasure", "panel/Btn_reset"}, Why::Server},
    {"ui/kuafuzhan/KuaFuUI", {"Node_Left/Button_3"}, Why::Server},
    {"ui/common/AcquireItems", {"panel/Button_Again"}, Why::Server},
    {"ui/season/SeasonShop", {"Button_once", "Button_ten"}, Why::Server},
    {"ui/activity/ActivityMount", {"panel/Button_Submit"}, Why::Payment},
    {"ui/activity/JiJinReward", {"panel/Button_buy"}, Why::Payment},
    {"ui/activity/PrivilegeCard", {"panel/Button_Buy"}, Why::Payment},
    {"ui/home/BuyValueGiftBag", {"panel/submit"}, Why::Payment},
    {"ui/home/PayNode", {"Button_5"}, Why::Payment},
    {"ui/home/PayNode1", {"Button_4"}, Why::Payment},
    {"ui/home/TimeLimitBag", {"panel/Button_Submit"}, Why::Payment},
    {"ui/activity/KingdomFortress", {"panel/btn_Fight"}, Why::Battle},
    {"ui/common/CharHeadNode2", {"Quality"}, Why::Battle},
    {"ui/common/CharHeadNode5", {"Quality"}, Why::Battle},
    {"homeStyle/HomeStyle1", {"bg"}, Why::NoTap},
    {"ui/activity/ActivityMount", {"panel/Image_429"}, Why::NoTap},
    {"ui/activity/ActivityUI", {"Image_172/Image_Bg"}, Why::NoTap},
    {"ui/activity/EveryDayRecharged", {"Image_74"}, Why::NoTap},
    {"ui/activity/FirstCharge", {"panel/Image_2"}, Why::NoTap},
    {"ui/activity/GiftShop", {"panel/coverbg"}, Why::NoTap},
    {"ui/activity/LimitActivity", {"backGround"}, Why::NoTap},
    {"ui/activity/LuckyBag", {"panel/mainBg"}, Why::NoTap},
    {"ui/activity/MainRank", {"panel/Image_bottom"}, Why::NoTap},
    {"ui/activity/OnlineReward", {"Image_74"}, Why::NoTap},
    {"ui/activity/RechargerRankInfoNode", {"Panel_Icon"}, Why::NoTap},
    {"ui/activity/SanJunYanWu", {"BackGround"}, Why::NoTap},
    {"ui/activity/TimeLimitShenJiang", {"panel/Image_bg"}, Why::NoTap},
    {"ui/activity/XfRankInfoNode", {"Panel_Icon"}, Why::NoTap},
    {"ui/battle/BattleSkillDescribe", {"Image_Bg"}, Why::NoTap},
    {"ui/battle/SetAutoSkillUI", {"bg"}, Why::NoTap},
    {"ui/business/BusinessRouteUI", {"panel/layout"}, Why::NoTap},
    {"ui/business/BusinessFishItem", {"lbl_layout"}, Why::NoTap},
    {"ui/common/AcquireItems", {"Panel_1", "panel/Image_Content"}, Why::NoTap},
    {"ui/common/AdjustSkilAni", {"Image_1"}, Why::NoTap},
    {"ui/common/CharHeadNode4", {"Quality"}, Why::NoTap},
    {"ui/common/CommonBack", {"node_top"}, Why::NoTap},
    {"ui/common/CommonMenu", {"Button_Change"}, Why::NoTap},
    {"ui/common/IconHero", {"bg", "layout"}, Why::NoTap},
    {"ui/common/ItemInfo", {"Image_49"}, Why::NoTap},
    {"ui/common/ItemInfoSimple", {"Image_49"}, Why::NoTap},
    {"ui/common/LayerCartoon",
     {"Node_cover/img_cover_bottom", "Node_cover/img_cover_left", "Node_cover/img_cover_right",
      "Node_cover/img_cover_top"},
     Why::NoTap},
    {"ui/common/TalkBox", {"mask"}, Why::NoTap},
    {"ui/common/TalkBoxNodeLeft", {"Layout"}, Why::NoTap},
    {"ui/common/TalkBoxNodeRight", {"Layout"}, Why::NoTap},
    {"ui/extraAward/extraAward", {"Panel_forbid_click"}, Why::NoTap},
    {"ui/faction/AbandonCity", {"bgcontent"}, Why::NoTap},
    {"ui/faction/JunFu", {"Panel"}, Why::NoTap},
    {"ui/faction/WithdrawInfoUI", {"panel/Image_1"}, Why::NoTap},
    {"ui/heroui/CostConfirmUI", {"block"}, Why::NoTap},
    {"ui/heroui/CostStarStageTip", {"panel/box_upstar"}, Why::NoTap},
    {"ui/heroui/GetHeroSoul", {"panel/back"}, Why::NoTap},
    {"ui/heroui/HeroAttribDetail_UI", {"Image_1"}, Why::NoTap},
    {"ui/heroui/HeroEquipActive", {"Image_64"}, Why::NoTap},
    {"ui/heroui/HeroSelectZhuanJing", {"Image_1", "Image_652"}, Why::NoTap},
    {"ui/heroui/HeroTalentInfo", {"panel/Image_652", "panel/Image_652_0", "panel/Image_652_0_0"}, Why::NoTap},
    {"ui/heroui/HeroTrainGet", {"Image_14"}, Why::NoTap},
    {"ui/heroui/HeroUi", {"Image_4"}, Why::NoTap},
    {"ui/heroui/HeroZhuanJingAttribute", {"Image_652"}, Why::NoTap},
    {"ui/heroui/NewHeroGetEquip", {"panel/Image_259", "panel/node2/Image_14"}, Why::NoTap},
    {"ui/home/ChatExpress", {"Image_1"}, Why::NoTap},
    {"ui/home/ChatNode", {"panel/chatSence"}, Why::NoTap},
    {"ui/home/ChatSearch", {"SeachBg"}, Why::NoTap},
    {"ui/home/ListDespNode2", {"content"}, Why::NoTap},
    {"ui/home/PlayerSys", {"Image_172/Image_Bg"}, Why::NoTap},
    {"ui/home/PlayerSysBeauty", {"Image_990"}, Why::NoTap},
    {"ui/home/PlayerSysGemsAttr", {"Image_652_0", "Image_652_0_0"}, Why::NoTap},
    {"ui/home/PlayerSysJobAttr", {"Image_1"}, Why::NoTap},
    {"ui/home/PlayerSysSelectSoul", {"Image_34"}, Why::NoTap},
    {"ui/huangcheng/huangChengMain", {"Image_1", "node_top"}, Why::NoTap},
    {"ui/instanceMapUI/PrepareBoatNode", {"heroLayout2"}, Why::NoTap},
    {"ui/instanceMapUI/PrepareBoatNode", {"boatTouch", "heroLayout1"}, Why::Held},
    {"ui/instanceMapUI/PrepareForBattle", {"panel/displayLayout"}, Why::NoTap},
    {"ui/loading/BattleAttackNode", {"Panel"}, Why::NoTap},
    {"ui/loading/BattleDefendNode", {"Panel"}, Why::NoTap},
    {"ui/loading/BattleLoading", {"Image_1"}, Why::NoTap},
    {"ui/loading/LoadingUI", {"Logo", "Panel_1", "Panel_1/Panel_2"}, Why::NoTap},
    {"ui/loading/ShuoMing", {"panel/Image_3"}, Why::NoTap},
    {"ui/login/register", {"Image_1"}, Why::NoTap},
    {"ui/login/register1", {"Image_1"}, Why::NoTap},
    {"ui/login/register2", {"Image_1"}, Why::NoTap},
    {"ui/login/register3", {"Image_1"}, Why::NoTap},
    {"ui/mission/MissionUI", {"panel/Image_185", "panel/tableviewParent"}, Why::NoTap},
    {"ui/palace/CountryWarManor", {"panel/container"}, Why::NoTap},
    {"ui/palace/FactionCampNode1", {"layout"}, Why::NoTap},
    {"ui/season/SeasonAward",
     {"Layout/secondNode/Occlusion", "Layout/secondNode/Occlusion/Image_flag_sec"},
     Why::NoTap},
    {"ui/season/SeasonShop", {"Node_reward/Image_mask"}, Why::NoTap},
    {"ui/shebajingsai/SheJian", {"Image_1"}, Why::NoTap},
    {"ui/shop/BuyItems", {"panel/add", "panel/add10", "panel/sub", "panel/sub10"}, Why::Held},
    {"ui/activity/ActivityItemDetail", {"Button_1"}, Why::Held},
    {"ui/activity/ActivityItemDetail1", {"get1"}, Why::Held},
    {"ui/activity/ActivityItemDetail2", {"Button_1"}, Why::Held},
    {"ui/activity/EveryDayRechargeDetail", {"Button_1"}, Why::Held},
    {"ui/activity/KestraneMissNode", {"Button", "Button/Image"}, Why::Held},
    {"ui/boss/BossRankProcess", {"Button_1"}, Why::Held},
    {"ui/common/CommonBack", {"Button_Change"}, Why::Held},
    {"ui/common/Icon", {"bg"}, Why::Held},
    {"ui/faction/AdjustGroupNode", {"checkBox"}, Why::Held},
    {"ui/farm/BoatHuanHuaItem", {"Layer_Touch"}, Why::Held},
    {"ui/heroui/WuShengNode", {"Button_1"}, Why::Held},
    {"ui/home/ChatNodeFriendItem", {"item/Button_1"}, Why::Held},
    {"ui/home/VipNode", {"hbuy", "mbuy"}, Why::Held},
    {"ui/palace/FactionCampNode", {"Button_1"}, Why::Held},
    {"ui/shop/ShopUIButton", {"Button_1"}, Why::Held},
    {"ui/login/FileListNode", {"Button_1", "Button_1_Copy", "Button_2"}, Why::Held},
    {"ui/activity/ActivityItemDetail_copy", {"Button_2"}, Why::Hidden},
    {"ui/activity/CityRaceRank", {"anniu2", "anniu3", "anniu4"}, Why::Hidden},
    {"ui/activity/HefuRankNode", {"Button_6"}, Why::Hidden},
    {"ui/activity/LvUpShop", {"panel/t20"}, Why::Hidden},
    {"ui/activity/SanJunYanWu",
     {"panel/ProjectNode_10/Image_selfinfo_5/headTouch", "panel/ProjectNode_6/Image_selfinfo_5/headTouch",
      "panel/ProjectNode_7/Image_selfinfo_5/headTouch", "panel/ProjectNode_8/Image_selfinfo_5/headTouch",
      "panel/ProjectNode_9/Image_selfinfo_5/headTouch"},
     Why::Hidden},
    {"ui/activity/ThreeDayDes", {"panel/anniu2", "panel/anniu3", "panel/anniu4", "panel/anniu5"}, Why::Hidden},
    {"ui/heroui/NodeLvUp", {"Button_before", "Button_next"}, Why::Hidden},
    {"ui/home/ChatNodeFriendItem", {"item/Button_3"}, Why::Hidden},
    {"ui/home/PlayerSysSaddle", {"Button_One"}, Why::Hidden},
    {"ui/home/PlayerSysTreasure", {"Image_990"}, Why::Hidden},
    {"ui/palace/CreateFactionUI", {"panel/Button_2"}, Why::Hidden},
    {"ui/palace/FactionAffairManage", {"panel/juntuankeji"}, Why::Hidden},
    {"ui/palace/FactionChangeNameOrDismiss", {"panel/dismiss/queding", "panel/dismiss/quxiao"}, Why::Hidden},
    {"ui/palace/FactionMember", {"panel/sortArrow"}, Why::Hidden},
    {"ui/shop/ShopUI",
     {"panel/button2", "panel/button3", "panel/button4", "panel/button5", "panel/button6"},
     Why::Hidden},
    {"ui/shop/ShopUI1", {"panel/button3", "panel/button4"}, Why::Hidden},
    {"ui/worldMapUI/NodeWorldMapMini", {"rootContainer/Node_big", "rootContainer/Node_middle"}, Why::Hidden},
    {"ui/home/ChatNode", {"panel/InputText", "panel/dui3"}, Why::Typing},
    {"ui/home/ChatSearch", {"SeachBg/search/InputBg"}, Why::Typing},
    {"ui/home/MailReceive", {"panel/Image_717", "panel/Image_718", "panel/Image_794"}, Why::Typing},
};

// Controls whose action rests on a table that holds no rows yet: what they would do is the designers' to give, and
// content stays as it is.
const std::vector<Reviewed> kWantingContent = {};

// Reasons that no review has yet held against what their feature gives the control to do: each may be a choice
// still to make.
const std::vector<Reviewed> kNotYetReviewed = {};

// Held controls that the survey does not reach answered, for the holder fills them only after a tap; the tap cases
// named here show them answer.
const std::set<std::string> kHeldAnsweredByTapCases = {
    "ui/home/VipNode hbuy",                        // Offers: the VIP packs
    "ui/home/VipNode mbuy",                        // Offers: the VIP packs
    "ui/boss/BossRankProcess Button_1",            // WorldBoss: the damage steps' claims
    "ui/activity/ActivityItemDetail1 get1",        // Activities: the level contest's stages
    "ui/heroui/HeroZhuanJingLvUp panel/Button_3",  // Captains: a mastery grade's level-up
    "ui/login/FileListNode Button_1",              // DeveloperTools: the rows of the file search
    "ui/login/FileListNode Button_1_Copy",         // DeveloperTools: the rows of the file search
    "ui/login/FileListNode Button_2",              // DeveloperTools: the rows of the file search
    "ui/shop/BuyItems panel/add",                  // Shops: a market offer's purchase steps its count
    "ui/shop/BuyItems panel/add10",                // Shops: a market offer's purchase steps its count
    "ui/shop/BuyItems panel/sub",                  // Shops: a market offer's purchase steps its count
    "ui/shop/BuyItems panel/sub10",                // Shops: a market offer's purchase steps its count
};

/// The words that a reason of its kind must hold, so that it names what lies outside the preview.
std::string_view wordOf(Why why) {
  switch (why) {
    case Why::Server: return "server";
    case Why::Payment: return "payment";
    case Why::Battle: return "battle";
    default: return "";
  }
}

// A node is left unanswered only for a reason of a reviewed kind, said in its words, and what the kind says of it
// holds where the survey meets it: a hidden one shows nowhere, a held one answers in its holder.
TEST(Controls, LeftUnansweredOnlyForReviewedReasons) {
  Survey survey;
  const data::Tables& tables = survey.preview.tables();
  const std::vector<Sample> states = {survey.preview.sample(), beginningOf(tables), endOf(tables)};
  for (std::size_t at = 0; at < states.size(); ++at) {
    survey.shownOnly = at > 0;  // the edges
    survey.preview.sample() = states[at];
    for (const std::string& layout : test::wiredLayouts(survey.preview)) survey.survey(layout);
  }
  EXPECT_EQ(unmarked(survey.left), "") << "nodes that take touches and answer none at an edge of the sample state; "
                                          "wire them, or mark them unanswered with the reason";
  std::map<std::string, std::pair<std::string, const Reviewed*>> marked;
  for (const auto& [spot, reason] : survey.markers().unanswered) marked[named(spot)] = {reason, nullptr};
  std::string unlisted, stale, twice, wording, shown, unanswered, dead, claims;
  std::set<std::string> withoutKind;  // of the lists that give no kind
  for (const auto* list : {&kReviewed, &kWantingContent, &kNotYetReviewed}) {
    for (const Reviewed& entry : *list) {
      for (std::string_view node : entry.nodes) {
        const std::string name = fmt::format("{} {}", entry.layout, node);
        const auto found = marked.find(name);
        if (found == marked.end()) {
          stale += "  " + name + "\n";
          continue;
        }
        if (found->second.second) twice += "  " + name + "\n";
        found->second.second = &entry;
        if (list == &kNotYetReviewed) withoutKind.insert(name);
        if (list == &kWantingContent && found->second.first.find("no rows") == std::string::npos) {
          wording += fmt::format("  {}: {}\n", name, found->second.first);
        }
        if (list == &kWantingContent) withoutKind.insert(name);
      }
    }
  }
  for (const auto& [spot, reason] : survey.markers().unanswered) {
    const std::string name = named(spot);
    const Reviewed* entry = marked.at(name).second;
    if (!entry) {
      unlisted += fmt::format("  \"{}\": {}\n", name, reason);
      continue;
    }
    if (withoutKind.contains(name)) continue;
    const std::string_view word = wordOf(entry->why);
    if (!word.empty() && reason.find(word) == std::string::npos) wording += fmt::format("  {}: {}\n", name, reason);
    const auto met = survey.unansweredFound.find(spot);
    if (met == survey.unansweredFound.end()) continue;  // unmet markers are the other check's
    if (entry->why == Why::Hidden && met->second.shown) shown += "  " + name + "\n";
    if (entry->why == Why::Held && !met->second.answered && !kHeldAnsweredByTapCases.contains(name)) {
      unanswered += "  " + name + "\n";
    }
    if (entry->why == Why::Held && !met->second.deadIn.empty()) {
      dead += fmt::format("  {} in {}\n", name, *met->second.deadIn.begin());
    }
    // Whoever pays it, a claim marks its step claimed and greys: one that stands lit and does nothing on its own screen
    // is dead, whatever the reason's kind (a held one is the holder's, above).
    const std::string& why = marked.at(name).first;
    const bool claim = why.find("to pay") != std::string::npos || why.find("claim") != std::string::npos;
    if (entry->why != Why::Held && claim && !met->second.litIn.empty())
      claims += fmt::format("  {} in {}\n", name, *met->second.litIn.begin());
  }
  EXPECT_EQ(unlisted, "") << "controls left unanswered for a reason that no review admits: give them their action, "
                             "or list the reason by its kind";
  EXPECT_EQ(stale, "") << "reviewed reasons that the wiring no longer gives";
  EXPECT_EQ(twice, "") << "reasons listed twice";
  EXPECT_EQ(wording, "") << "reasons that do not name what lies outside the preview";
  EXPECT_EQ(shown, "") << "controls said to stay hidden that show";
  EXPECT_EQ(unanswered, "") << "controls said to be answered where they are held that no holder answers";
  EXPECT_EQ(dead, "") << "controls said to be answered where they are held that a holder shows offered and leaves dead";
  EXPECT_EQ(claims, "") << "claims left to the server that stand lit and do nothing: a claim marks its step claimed "
                           "and greys, and is grey where there is nothing to claim";
}

/// The places of the nodes that a tap reaches on a screen as it stands: shown, taking touches, answering, and enabled
/// where they are buttons. A place is the child indices from the root.
void tappable(const Node& node, std::vector<std::size_t>& at, std::vector<std::vector<std::size_t>>& found) {
  if (!node.visible) return;
  const auto* button = node.as<ButtonNode>();
  if (node.touch && node.onTap && (!button || button->enabled)) found.push_back(at);
  for (std::size_t child = 0; child < node.children().size(); ++child) {
    at.push_back(child);
    tappable(*node.children()[child], at, found);
    at.pop_back();
  }
}

Node* nodeAt(Node& root, const std::vector<std::size_t>& at) {
  Node* node = &root;
  for (std::size_t child : at) {
    if (child >= node->children().size()) return nullptr;
    node = node->children()[child].get();
  }
  return node;
}

std::string pathOf(const Node& root, const Node& node) {
  std::string path;
  for (const Node* step = &node; step && step != &root; step = step->parent()) {
    path = path.empty() ? step->name : step->name + "/" + path;
  }
  return path;
}

/// What the player sees and holds: the open screens and all they show, and the state.
struct Seen {
  std::vector<std::string> open;
  std::string looks;
  Sample state;
  bool operator==(const Seen&) const = default;
};

/// What the looks of a screen leave out: what the fields hold and which one has the focus, how far lists scroll, where
/// a slider's ball stands, and the colour and size of texts and titles, by which a choice is shown.
void addInputs(Node& node, std::string& looks) {
  if (const auto* field = node.as<TextField>())
    looks += fmt::format("{}: \"{}\"{}\n", node.name, field->text, field->focused ? " focused" : "");
  if (const auto* list = dynamic_cast<const Scroller*>(&node))
    looks += fmt::format("{}: at {}\n", node.name, list->offset());
  if (const auto* slider = node.as<SliderNode>()) looks += fmt::format("{}: at {}%\n", node.name, slider->percent);
  if (const auto* text = node.as<TextNode>()) {
    looks += fmt::format("{}: in ({}, {}, {}) at size {}\n", node.name, text->colour.red, text->colour.green,
                         text->colour.blue, text->fontSize);
  }
  if (const auto* button = node.as<ButtonNode>()) {
    looks += fmt::format("{}: titled in ({}, {}, {})\n", node.name, button->titleColour.red, button->titleColour.green,
                         button->titleColour.blue);
  }
  for (const auto& child : node.children()) addInputs(*child, looks);
}

Seen seen(Preview& preview) {
  Seen now{preview.openLayouts(), "", preview.sample()};
  for (const std::string& layout : now.open) {
    if (Node* root = preview.findOpen(layout)) {
      now.looks += layout + "\n" + test::looksOf(*root);
      addInputs(*root, now.looks);
    }
  }
  return now;
}

// Controls that a tap reaches and that do nothing there, each for its reviewed reason.
const std::map<std::string, std::string_view> kIdleReviewed = {
    // A top bar's plus leads to the screen of its resource, which is the one on show.
    {"FUKUUI node_top/bg_top/Image_money_bg/b3", "it leads to the bank, which is on show"},
    {"FUKUUI node_top/bg_top/Image_money_bg/b3/TouchArea", "it leads to the bank, which is on show"},
    {"VIPANDPAY node_top/bg_top/Image_gold_bg/b1", "it leads to the recharge, which is on show"},
    {"VIPANDPAY node_top/bg_top/Image_gold_bg/b1/TouchArea", "it leads to the recharge, which is on show"},
    // The sign-in's boards keep a tap on them from the tap beside them that closes the panel.
    {"SIGN panel/leiji", "a tap on the board keeps the panel open"},
    {"SIGN panel/qiandao", "a tap on the board keeps the panel open"},
    // The draw's cards turned already, the sample's first two and at the end all five, have nothing left to turn.
    {"EXTRAAWARD panel/Image_card_bg1", "the card is turned already"},
    {"EXTRAAWARD panel/Image_card_bg2", "the card is turned already"},
    {"EXTRAAWARD panel/Image_card_bg3", "the card is turned already"},
    {"EXTRAAWARD panel/Image_card_bg4", "the card is turned already"},
    {"EXTRAAWARD panel/Image_card_bg5", "the card is turned already"},
    // At the end the treasure island's last day stands with every box taken.
    {"ACTIVITYUI panel/commonpos/(placed)/Node/Image_Map/Node_City/box1", "the box is taken already"},
    // Below its VIP level the VIP box takes no watcher, as its limit line, shown then, says.
    {"HUANGCHENGMAIN watchNode/watchNodeVip/Image_134", "the VIP box refuses below the level that its line names"},
    // The camp's sorties start at one, the least count, with its preferences at their defaults.
    {"JUNFUUI panel/Button_default", "the settings are at their defaults already"},
    {"LUCKYBAG panel/choose1", "the bag chosen already is the one on offer"},
    // The merge shop opens with its first goods chosen, whose cell the tap chooses again.
    {"HEFU Image_qi/tian3 > panel/ProjectNode_3/bg/goods/(placed)/Node/Image_2",
     "the goods of the cell are the ones chosen already"},
    // The titles page opens with the tip telling the condition of the grade that goes first: at the beginning the
    // lowest grade not yet active, in the sample's guild the next one, and at the end, with all active, the highest.
    {"NEWPALACEUI panel/bg/titles/bg > panel/pos/(placed)/Node/Node_OfficialFu/Image_Official",
     "the tip tells the grade's condition already"},
    {"NEWPALACEUI panel/bg/titles/bg > panel/pos/(placed)/Node/Node_OfficialQing/Image_Official",
     "the tip tells the grade's condition already"},
    {"NEWPALACEUI panel/bg/titles/bg > panel/pos/(placed)/Node/Node_OfficialGong/Image_Official",
     "the tip tells the grade's condition already"},
    // A template just kept from the fields puts back what they hold.
    {"ui/login/register3 setCopy > export", "the fields hold the template already, as it was kept from them"},
    {"LIMITACTIVITY panel/LeftBg/Button_1 > panel/rightPos/(placed)/Layer/panel/choose1",
     "the bag chosen already is the one on offer"},
    {"JUNFUUI panel/button_all", "every port of the rows is picked already, as the camp opens"},
    {"JUNFUUI panel/fightTimes_sub", "the count stands at its least, one sortie"},
    {"JUNFUUI panel/fightTimes_sub10", "the count stands at its least, one sortie"},
    // The developer tools open with their first choices made and nothing added, typed or edited.
    {"ADJUSTSKILANI Button_Idle", "the action is chosen already"},
    {"ADJUSTSKILANI Button_Mode1", "the mode is chosen already"},
    {"ADJUSTSKILANI dir1", "the direction is chosen already"},
    {"CALLBOARDEDITOR Text_20s", "the size is chosen already"},
    {"CALLBOARDEDITOR Text_Left", "the alignment is chosen already"},
    {"CALLBOARDEDITOR Text_NewLine", "the way the next text goes on is chosen already"},
    {"CALLBOARDEDITOR Button_Commit", "nothing is typed to add"},
    {"CALLBOARDEDITOR Button_Cancel", "nothing is added to take back"},
    {"CALLBOARDEDITOR Button_Reset", "nothing is added to clear"},
    {"CALLBOARDEDITOR Button_Import", "no file is named to load"},
    {"ui/login/register3 delete", "no item is in hand to delete"},
    // The treasure island's boxes give their reward once the day's online time reaches them, and once.
    {"ACTIVITYUI panel/commonpos/(placed)/Node/Image_Map/Node_City/box2",
     "a box that the online time has not reached, or one taken, has nothing to give"},
    {"ACTIVITYUI panel/commonpos/(placed)/Node/Image_Map/Node_City/box3",
     "a box that the online time has not reached, or one taken, has nothing to give"},
    {"ACTIVITYUI panel/commonpos/(placed)/Node/Image_Map/Node_City/box4",
     "a box that the online time has not reached, or one taken, has nothing to give"},
    {"ACTIVITYUI panel/commonpos/(placed)/Node/Image_Map/Node_City/box5",
     "a box that the online time has not reached, or one taken, has nothing to give"},
    {"ACTIVITYUI panel/commonpos/(placed)/Node/Image_Map/Node_City/box6",
     "a box that the online time has not reached, or one taken, has nothing to give"},
    // The festival exchange's quantity runs from one to what the chosen offer has left and the currency held pays for;
    // with nothing held no exchange is paid for, and a tap on the cell chosen chooses nothing new.
    {"NIANSHOUDUIHUAN panel/jian", "the quantity stands at one, the least that an exchange takes"},
    {"NIANSHOUDUIHUAN panel/jia", "the quantity stands at the most that is left and paid for"},
    {"NIANSHOUDUIHUAN panel/Button_all", "the quantity stands at the most that is left and paid for"},
    {"NIANSHOUDUIHUAN panel/Button_queding", "with no festival currency held no exchange is paid for"},
    {"NIANSHOUDUIHUAN panel/Image_Bg/offers/(placed)/Node/Image_2", "the cell is the one chosen already"},
    // The quantity dialogs' steps have no disabled face: at its bound a step stays pressable and moves nothing.
    {"BUYTIMES panel/sub", "the count stands at its least, one refresh"},
    {"BUYTIMES panel/add", "the day's refreshes are all bought: the count has none left to rise to"},
    {"COMPOSE panel/sub", "the quantity stands at its least, one"},
    {"COMPOSE panel/add", "with none of the item held the quantity has nothing to rise to"},
    {"COMPOSE panel/max", "with none of the item held the quantity has nothing to rise to"},
    {"SELL panel/sub", "the quantity stands at its least, one"},
    {"SELL panel/add", "with none of the item held the quantity has nothing to rise to"},
    {"SELL panel/max", "with none of the item held the quantity has nothing to rise to"},
    {"USE panel/sub", "the quantity stands at its least, one"},
    {"USE panel/add", "with none of the item held the quantity has nothing to rise to"},
    {"USE panel/max", "with none of the item held the quantity has nothing to rise to"},
    {"USE1 panel/Button_7", "the quantity stands at its least, one"},
    {"USE1 panel/Button_8", "with no box held the quantity has nothing to rise to"},
    {"MOPTIP panel/sub", "the count of sweeps stands at its least, one"},
    // The older raid layer's treasure is there only once the boss has fallen, when the server's raid says so.
    {"BOSSMAP1 Image_Click", "the treasure comes only after the boss's fall, which the server's raid decides"},
};

// Controls that a tap reaches and that do nothing there, at one state or more, whose review is still to come: each
// may be a refusal at a bound, a choice of what is chosen already, or an action still to give.
const std::set<std::string> kIdleNotYetReviewed = {};

// Controls that act, and that tapped again from the state that they leave come to idle, each for its reviewed reason.
const std::map<std::string, std::string_view> kIdleOnceActedReviewed = {
    // A one-key pick fills the squad with the strongest captains held; picked again, it picks the same.
    {"BUSINESSDISPATCH panel/BtnOneKey", "the squad holds the one-key pick already"},
    {"PREPAREFORBATTLE panel/BtnOneKey", "the squad holds the one-key pick already"},
    {"READYTOBATTLE panel/BtnOneKey", "the squad holds the one-key pick already"},
    // A slot's ship takes its captain back to the list; the slot then stands empty, with no ship to touch again.
    {"PREPAREFORBATTLE panel/Node_Hero1/boatTouch", "the slot is empty once its captain is taken back"},
    {"PREPAREFORBATTLE panel/Node_Hero2/boatTouch", "the slot is empty once its captain is taken back"},
    {"PREPAREFORBATTLE panel/Node_Hero3/boatTouch", "the slot is empty once its captain is taken back"},
    {"PREPAREFORBATTLE panel/Node_Hero4/boatTouch", "the slot is empty once its captain is taken back"},
    {"PREPAREFORBATTLE panel/Node_Hero5/boatTouch", "the slot is empty once its captain is taken back"},
    {"PREPAREFORBATTLE panel/Node_Hero6/boatTouch", "the slot is empty once its captain is taken back"},
    // The player watches from the seat chosen, whose mark shows.
    {"HUANGCHENGMAIN watchNode/watchNode1/Image_134", "the seat is the one watched from, as its mark shows"},
    {"HUANGCHENGMAIN watchNode/watchNode2/Image_134", "the seat is the one watched from, as its mark shows"},
    {"HUANGCHENGMAIN watchNode/watchNode3/Image_134", "the seat is the one watched from, as its mark shows"},
    {"HUANGCHENGMAIN watchNode/watchNodeVip/Image_134", "the seat is the one watched from, as its mark shows"},
    // A card turned shows its face, with nothing left on it to turn.
    {"EXTRAAWARD panel/Image_card_bg1", "the card is turned, and shows its face"},
    {"EXTRAAWARD panel/Image_card_bg2", "the card is turned, and shows its face"},
    {"EXTRAAWARD panel/Image_card_bg3", "the card is turned, and shows its face"},
    {"EXTRAAWARD panel/Image_card_bg4", "the card is turned, and shows its face"},
    {"EXTRAAWARD panel/Image_card_bg5", "the card is turned, and shows its face"},
    // A box taken is dimmed, the island's look of a box with nothing left to give.
    {"ACTIVITYUI panel/commonpos/(placed)/Node/Image_Map/Node_City/box1", "the box is taken, and dimmed"},
    // A tap on the flower field starts a round; while it runs, as its clock shows, the field steers the ship instead.
    {"CAOCHUANJIEJIANMAINPANEL img_bg", "a round runs, as its clock counting down shows"},
};

// The same, still to mend.
const std::set<std::string> kIdleOnceActedNotYetMended = {};

/// How many times a control that acted is tapped again, from the state that each tap leaves: enough to run a quantity
/// or a purse of a few steps dry.
constexpr int kTapsAgain = 3;

/// Notes a control at a state, once a state.
void note(std::map<std::string, std::string>& at, const std::string& control, test::State state) {
  std::string& states = at[control];
  if (states.empty() || !states.ends_with(test::nameOf(state))) {
    states += (states.empty() ? "" : ", ") + std::string(test::nameOf(state));
  }
}

/// The reward slots that a node shows, with every node above it shown: an item slot is known by its quality back and
/// its count.
std::size_t shownSlots(const Node& node) {
  if (!node.visible) return 0;
  const auto has = [&node](std::string_view name) {
    return std::ranges::any_of(node.children(), [name](const auto& child) { return child->name == name; });
  };
  if (has("qualityBg") && has("itemNum")) return 1;
  std::size_t slots = 0;
  for (const auto& child : node.children()) slots += shownSlots(*child);
  return slots;
}

/// What a tap has paid, as the player sees it: whether it put up a reward popup, the reward slots shown on the reward
/// popups that it put up, and whether it marked a step claimed and changed nothing else of the state.
struct Paid {
  bool popup = false;
  std::size_t slots = 0;
  bool onlyClaimed = false;
};

Paid paidBy(Preview& preview, const Seen& before) {
  static constexpr std::string_view kRewardPopups[] = {"ui/common/AcquireItems", "ui/common/AcquireItemsSimple",
                                                       "ui/common/AcquireItemsFirstPass"};
  Paid paid;
  for (const std::string& layout : preview.openLayouts()) {
    if (std::ranges::find(kRewardPopups, layout) == std::end(kRewardPopups)) continue;
    if (std::ranges::find(before.open, layout) != before.open.end()) continue;
    paid.popup = true;
    if (Node* popup = preview.findOpen(layout)) paid.slots += shownSlots(*popup);
  }
  Sample rest = preview.sample();
  if (rest.events.claimed == before.state.events.claimed) return paid;
  rest.events.claimed = before.state.events.claimed;
  paid.onlyClaimed = rest == before.state;
  return paid;
}

/// Whether a tap has spent anything that the player holds: a currency, points, or an item.
bool spentAny(const Sample& before, const Sample& after) {
  const Sample::Player& was = before.player;
  const Sample::Player& now = after.player;
  if (now.gold < was.gold || now.silver < was.silver || now.food < was.food || now.merit < was.merit ||
      now.commandTokens < was.commandTokens ||
      after.recruitment.limitedDrawPoints < before.recruitment.limitedDrawPoints ||
      after.events.rechargePointsSpent > before.events.rechargePointsSpent)
    return true;
  return std::ranges::any_of(before.items, [&after](const auto& held) {
    const auto left = after.items.find(held.first);
    return (left == after.items.end() ? 0 : left->second) < held.second;
  });
}

/// Notes a tap that pays at the end with nothing spent: there every claim has been made, so none pays again.
void notePaidAtTheEnd(std::map<std::string, std::string>& paidAtTheEnd, Preview& preview, const Seen& before,
                      const std::string& control, test::State state) {
  if (state != test::State::end) return;
  const Paid paid = paidBy(preview, before);
  if (paid.popup && paid.slots > 0 && !spentAny(before.state, preview.sample())) note(paidAtTheEnd, control, state);
}

// Controls that pay at the end with nothing spent, each for what only the server knows of it.
const std::map<std::string, std::string_view> kPaidAtTheEndReviewed = {};

/// Notes a tap that pays nothing where it claims or shows a reward: a reward popup with no reward in it, or a step
/// marked claimed that paid nothing. A claim with nothing to pay stands grey.
void notePaid(std::map<std::string, std::string>& emptyClaims, Preview& preview, const Seen& before,
              const std::string& control, test::State state) {
  const Paid paid = paidBy(preview, before);
  if ((paid.popup || paid.onlyClaimed) && paid.slots == 0) note(emptyClaims, control, state);
}

/// The captains that the player holds, by their ids.
std::set<int> captainsHeld(const Sample& sample) {
  std::set<int> held{sample.captain.id};
  for (const Sample::HeldCaptain& other : sample.otherCaptains) held.insert(other.id);
  return held;
}

/// Notes a tap that makes a captain join the captains held without presenting him: on the captain acquired popup, or,
/// for a recruit, on the tavern's acquired-captain layer.
void notePresented(std::map<std::string, std::string>& unpresented, Preview& preview, const Seen& before,
                   const std::string& control, test::State state) {
  static constexpr std::string_view kPresentations[] = {"ui/common/AcquireHero", "ui/Qublichouse/AcqHeroInfoUI"};
  const std::set<int> was = captainsHeld(before.state);
  const std::set<int> now = captainsHeld(preview.sample());
  if (std::ranges::includes(was, now)) return;
  for (const std::string& layout : preview.openLayouts()) {
    if (std::ranges::find(kPresentations, layout) != std::end(kPresentations) &&
        std::ranges::find(before.open, layout) == before.open.end()) {
      return;
    }
  }
  note(unpresented, control, state);
}

/// Runs a tap's action as an input does: once it has changed the state, every open screen is filled again.
/// What a finger's tap does to a control: on a slider it lets the knob go where the finger lands, here on the other
/// half of the track from the knob, as the window's input slides it before the slider's own tap; elsewhere the
/// control's tap.
std::function<void()> fingerOn(Node& node) {
  auto* slider = node.as<SliderNode>();
  if (!slider) return node.onTap;
  return [slider, tap = node.onTap] {
    slider->percent = slider->percent >= 50 ? 25 : 75;
    if (tap) tap();
  };
}

void asInput(Preview& preview, const std::function<void()>& action) {
  const Sample before = preview.sample();
  action();
  if (!(preview.sample() == before)) preview.follow();
}

/// Whether a control that has just acted on the state, tapped again as a player would (what it opened put away, the
/// same control found by its place, the state as it left it), comes to take a tap and do nothing while it is offered.
bool idlesOnceActed(Preview& preview, const std::vector<std::string>& stack, const std::vector<std::size_t>& place,
                    const std::string& path, std::size_t& taps) {
  for (int again = 0; again < kTapsAgain; ++again) {
    while (preview.openLayouts().size() > stack.size()) preview.close(*preview.findOpen(preview.openLayouts().back()));
    if (preview.openLayouts() != stack) return false;  // the tap led away, or closed the screen
    Node& root = *preview.findOpen(stack.back());
    std::vector<std::size_t> at;
    std::vector<std::vector<std::size_t>> offered;
    tappable(root, at, offered);
    if (std::find(offered.begin(), offered.end(), place) == offered.end()) return false;  // greyed or hidden
    Node* same = nodeAt(root, place);
    if (pathOf(root, *same) != path) return false;
    const Seen now = seen(preview);
    asInput(preview, fingerOn(*same));
    ++taps;
    if (seen(preview) == now) return true;
  }
  return false;
}

// Every control that a tap reaches on a screen, at each state, does something there: it opens or closes a screen or a
// message, changes the state, or changes what the screen shows. One that does something is tapped again, as a player
// would, from the state that it leaves, with what it opened put away: once a cap or a purse stops it, it says so (a
// message, a refusal) or greys, and does not take the tap to do nothing. A control that claims a step or puts up a
// reward popup pays what it shows: with nothing to pay, a claim is not offered. A control that brings a captain
// presents him.
//
// The screens are dealt out in turn among a few instances of the test, each with the controls of its own screens and
// the reviewed entries for them, so that shards of the run take them side by side: a screen's taps start from its state
// afresh, whatever screens came before it.
constexpr int kScreenShares = 8;

/// The share that a control falls in, by its screen's place among every screen (a control is named by its screen, then
/// its path).
int shareOf(const std::string& control) {
  static const std::set<std::string> screens = test::everyScreen();
  const auto place = screens.find(control.substr(0, control.find(' ')));
  return place == screens.end() ? 0 : static_cast<int>(std::distance(screens.begin(), place) % kScreenShares);
}

class EveryTapDoesSomething : public testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(ScreensDealtOut, EveryTapDoesSomething, testing::Range(0, kScreenShares));

TEST_P(EveryTapDoesSomething, OnTheScreensOfItsShare) {
  const int share = GetParam();
  std::map<std::string, std::string> idle;  // each control, by its screen and path, with the states at which it idles
  std::map<std::string, std::string> idleOnceActed;  // the same, for controls that acted first
  std::map<std::string, std::string> emptyClaims;    // controls that claim or show a reward and pay nothing
  std::map<std::string, std::string> unpresented;    // controls that bring a captain and do not present him
  std::map<std::string, std::string> paidAtTheEnd;   // controls that pay at the end with nothing spent
  std::size_t taps = 0;
  for (const test::State state : test::kStates) {
    test::Player player(state);
    Preview& preview = player.preview;
    const Sample start = preview.sample();
    // With every screen closed, time passes as between a player's taps, and the preview lets the closed ones go.
    const auto closeAll = [&] {
      while (!preview.openLayouts().empty()) preview.close(*preview.findOpen(preview.openLayouts().back()));
      preview.advance(0);
      preview.sample() = start;
    };
    for (const std::string& screen : test::everyScreen()) {
      if (shareOf(screen) != share) continue;
      closeAll();
      std::vector<std::vector<std::size_t>> found;
      try {
        std::vector<std::size_t> at;
        tappable(preview.open(screen), at, found);
      } catch (const std::exception&) {
        continue;  // a screen that is not Keel's, or that the gates keep shut
      }
      std::set<std::string> tried;  // the controls behind a first tap tried already, by their paths
      for (const auto& place : found) {
        closeAll();
        Node& root = preview.open(screen);
        const std::vector<std::string> stack = preview.openLayouts();
        Node* node = nodeAt(root, place);
        if (!node || !node->onTap) continue;
        const Seen before = seen(preview);
        const std::function<void()> action = fingerOn(*node);
        const std::string path = pathOf(root, *node);
        action();
        ++taps;
        notePaid(emptyClaims, preview, before, screen + " " + path, state);
        notePaidAtTheEnd(paidAtTheEnd, preview, before, screen + " " + path, state);
        notePresented(unpresented, preview, before, screen + " " + path, state);
        const Seen after = seen(preview);
        if (after == before) {
          note(idle, screen + " " + path, state);
          continue;
        }
        if (after.state != before.state) {
          preview.follow();
          if (idlesOnceActed(preview, stack, place, path, taps)) note(idleOnceActed, screen + " " + path, state);
          continue;
        }
        // A tab, a choice or a page that stays on the screen: the controls that it brings, each acting on the state,
        // tapped on in turn.
        if (preview.openLayouts() != stack) continue;
        std::vector<std::vector<std::size_t>> brought;
        std::vector<std::size_t> at;
        tappable(*preview.findOpen(stack.back()), at, brought);
        for (const auto& next : brought) {
          if (std::find(found.begin(), found.end(), next) != found.end()) continue;
          closeAll();
          Node& again = preview.open(screen);
          Node* first = nodeAt(again, place);
          if (!first || !first->onTap || preview.openLayouts() != stack) break;
          const std::function<void()> choose = first->onTap;
          choose();
          Node* inside = nodeAt(*preview.findOpen(stack.back()), next);
          if (!inside || !inside->onTap) continue;
          const std::string insidePath = pathOf(*preview.findOpen(stack.back()), *inside);
          if (!tried.insert(insidePath).second) continue;
          const Sample held = preview.sample();
          const Seen chosen = seen(preview);
          asInput(preview, fingerOn(*inside));
          ++taps;
          notePaid(emptyClaims, preview, chosen, screen + " " + path + " > " + insidePath, state);
          notePaidAtTheEnd(paidAtTheEnd, preview, chosen, screen + " " + path + " > " + insidePath, state);
          notePresented(unpresented, preview, chosen, screen + " " + path + " > " + insidePath, state);
          // A control that a tab brings idles as one on the screen does.
          if (seen(preview) == chosen) {
            note(idle, screen + " " + path + " > " + insidePath, state);
            continue;
          }
          if (preview.sample() == held) continue;
          if (idlesOnceActed(preview, stack, next, insidePath, taps)) {
            note(idleOnceActed, screen + " " + path + " > " + insidePath, state);
          }
        }
      }
    }
  }
  RecordProperty("taps", static_cast<int>(taps));
  std::string unlisted, stale;
  for (const auto& [control, states] : idle) {
    if (!kIdleReviewed.contains(control) && !kIdleNotYetReviewed.contains(control))
      unlisted += fmt::format("  \"{}\"   (at {})\n", control, states);
  }
  for (const std::string& control : kIdleNotYetReviewed) {
    if (shareOf(control) == share && !idle.contains(control)) stale += "  " + control + "\n";
  }
  for (const auto& [control, reason] : kIdleReviewed) {
    if (shareOf(control) == share && !idle.contains(control)) stale += "  " + control + "\n";
  }
  EXPECT_EQ(unlisted, "") << "controls that a tap reaches and that do nothing: give them their action";
  EXPECT_EQ(stale, "") << "listed controls that do something now";
  std::string stopped, goOn;
  for (const auto& [control, states] : idleOnceActed) {
    if (!kIdleOnceActedReviewed.contains(control) && !kIdleOnceActedNotYetMended.contains(control))
      stopped += fmt::format("  \"{}\"   (at {})\n", control, states);
  }
  for (const auto& [control, reason] : kIdleOnceActedReviewed) {
    if (shareOf(control) == share && !idleOnceActed.contains(control)) goOn += "  " + control + "\n";
  }
  for (const std::string& control : kIdleOnceActedNotYetMended) {
    if (shareOf(control) == share && !idleOnceActed.contains(control)) goOn += "  " + control + "\n";
  }
  EXPECT_EQ(stopped, "") << "controls that act, and tapped again once a cap or a purse stops them take the tap and "
                            "do nothing: have them say why, or grey";
  EXPECT_EQ(goOn, "") << "listed controls that now say why they stop, or never stop";
  std::string unpaid;
  for (const auto& [control, states] : emptyClaims) unpaid += fmt::format("  \"{}\"   (at {})\n", control, states);
  EXPECT_EQ(unpaid, "") << "controls that claim a step or open a reward popup and pay nothing: with nothing to pay a "
                           "claim stands grey and opens nothing";
  std::string notShown;
  for (const auto& [control, states] : unpresented) notShown += fmt::format("  \"{}\"   (at {})\n", control, states);
  EXPECT_EQ(notShown, "") << "controls that bring a captain and do not present him on the captain acquired popup";
  std::string claimedAgain, noLongerPaid;
  for (const auto& [control, states] : paidAtTheEnd) {
    if (!kPaidAtTheEndReviewed.contains(control)) claimedAgain += fmt::format("  \"{}\"\n", control);
  }
  for (const auto& [control, reason] : kPaidAtTheEndReviewed) {
    if (shareOf(control) == share && !paidAtTheEnd.contains(control)) noLongerPaid += "  " + control + "\n";
  }
  EXPECT_EQ(claimedAgain, "") << "controls that pay at the end, where everything is claimed, with nothing spent";
  EXPECT_EQ(noLongerPaid, "") << "listed controls that pay nothing at the end now";
}

/// The wires that open a screen, by the layout that they stand in, found through groups and the wires of taps.
void addOpenings(const std::string& layout, const Wire& wire, std::vector<std::pair<std::string, Wire>>& found) {
  if (wire.kind == Wire::Kind::Opens) found.emplace_back(layout, wire);
  for (const Wire& part : wire.parts) addOpenings(layout, part, found);
}

/// A control's path with its numbers as "#": the cards of a list that share a button share it.
std::string patternOf(const std::string& path) { return std::regex_replace(path, std::regex(R"(\d+)"), "#"); }

// Buttons of a list's cards that open the same screen, whose screen opened from two cards is the same however the
// cards differ, by the layout, the button's pattern and the screen, and why that is right.
const std::map<std::string, std::string_view, std::less<>> kCardsOpeningOneScreen = {};

// A list's cards whose buttons open one screen open it each for its own card: opened from two of the cards, with
// every feature open and each list as full as the state makes it, the screen differs, unless the case is reviewed.
TEST(Controls, TheCardsOfAListOpenTheirScreenEachForItsOwn) {
  std::map<std::string, std::set<std::string>> cards;  // the paths of the buttons, by layout, pattern and screen
  for (const Wiring& wiring : allWiring()) {
    std::vector<std::pair<std::string, Wire>> openings;
    for (const Wire& wire : wiring.wires) addOpenings(wiring.layout, wire, openings);
    for (const auto& [layout, wire] : openings) {
      if (wire.node.find_first_of("0123456789") == std::string::npos) continue;
      cards[fmt::format("{} {} > {}", layout, patternOf(wire.node), wire.target)].insert(wire.node);
    }
  }
  data::Tables& open = test::tablesWithEveryFeatureOpen();
  std::string alike;
  std::set<std::string> compared;
  for (const auto& [group, paths] : cards) {
    if (paths.size() < 2) continue;
    const std::string layout = group.substr(0, group.find(' '));
    std::map<std::string, std::string> opened;  // what each card's button opened, by the button
    for (const std::string& path : paths) {
      test::Player player(test::State::sample, open);
      Preview& preview = player.preview;
      // Every war that the guild's level allows is declared, each on a port of its own.
      std::vector<int>& declared = preview.sample().guild.declaredOn;
      for (const data::City& port : open.load(data::Config_City)) {
        if (declared.size() >= 3) break;
        if (std::ranges::find(declared, port.id) == declared.end()) declared.push_back(port.id);
      }
      preview.sample().guild.joined = true;
      Node* root = nullptr;
      try {
        root = &preview.open(layout);
      } catch (const std::exception&) {
        break;
      }
      Node* button = root->find(path);
      if (!button || !test::offered(*button)) continue;
      const std::vector<std::string> before = preview.openLayouts();
      test::tap(*button);
      const std::vector<std::string> after = preview.openLayouts();
      if (after.size() <= before.size()) continue;
      opened[path] = after.back() + "\n" + test::looksOf(*preview.findOpen(after.back()));
    }
    if (opened.size() < 2) continue;
    compared.insert(group);
    const bool same =
        std::ranges::all_of(opened, [&](const auto& each) { return each.second == opened.begin()->second; });
    if (same && !kCardsOpeningOneScreen.contains(group)) alike += "  \"" + group + "\"\n";
  }
  EXPECT_EQ(alike, "") << "cards of a list whose buttons open the same screen whichever card: open it for the card";
  EXPECT_TRUE(compared.contains("ui/palace/CountryWarInfo panel/c#/lookup > CITYWARSETUPUI"));
}

/// Whether a control is its screen's way out: a close, return, back or skip button by its name or its face, or the
/// screen itself, which a tap anywhere puts away: its root, or a node that covers the whole screen.
bool isWayOut(const Node& node) {
  if (!node.parent() || (node.size && node.size->width >= kDesignSize.width && node.size->height >= kDesignSize.height))
    return true;
  std::string words = node.name;
  if (const auto* button = node.as<ButtonNode>()) words += " " + button->face().name;
  if (const auto* image = node.as<ImageNode>()) words += " " + image->texture.name;
  std::ranges::transform(words, words.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::ranges::any_of(std::initializer_list<std::string_view>{"close", "return", "back", "guanbi", "skip"},
                             [&](std::string_view word) { return words.find(word) != std::string::npos; });
}

/// Controls that close a full screen by design though neither their name nor their face says so, with the reason.
const std::map<std::string, std::string_view> kWaysOutReviewed = {
    {"CALLBOARDEDITOR ProjectNode_1/panel/Button_1", "the board's own button is the editor's way out"},
};

// A full screen (one that opens without the popup's animation) opened by itself, as `keel show` opens it: no control
// on it but its way out leaves the window with nothing on show. A control that has another role opens
// that, or stays on the screen. The screens that stand in for the game's own are its way out whole.
TEST(Controls, OnlyAWayOutLeavesTheWindowEmpty) {
  test::Player player;
  Preview& preview = player.preview;
  std::set<std::string> standIns;
  for (const Wiring& wiring : allWiring()) {
    if (wiring.standsIn) standIns.insert(wiring.layout);
  }
  const auto closeAll = [&] {
    while (!preview.openLayouts().empty()) preview.close(*preview.findOpen(preview.openLayouts().back()));
    preview.sample() = Sample{};
  };
  std::string emptied;
  std::set<std::string> met;
  int screens = 0;
  for (const data::ScreenEntry* entry : data::screenEntries(preview.tables().load(data::Config_UI))) {
    if (entry->needAction.value_or(false)) continue;
    closeAll();
    std::vector<std::vector<std::size_t>> found;
    try {
      if (standIns.contains(preview.layoutOf(entry->name))) continue;
      std::vector<std::size_t> at;
      tappable(preview.open(entry->name), at, found);
    } catch (const std::exception&) {
      continue;  // a screen that is not Keel's, or that the gates keep shut
    }
    ++screens;
    for (const auto& place : found) {
      closeAll();
      Node& root = preview.open(entry->name);
      Node* node = nodeAt(root, place);
      if (!node || !node->onTap || isWayOut(*node)) continue;
      const std::string control = entry->name + " " + pathOf(root, *node);
      const std::function<void()> action = node->onTap;
      action();
      if (!preview.openLayouts().empty()) continue;
      if (kWaysOutReviewed.contains(control)) {
        met.insert(control);
      } else {
        emptied += "  " + control + "\n";
      }
    }
  }
  EXPECT_GT(screens, 0);
  EXPECT_EQ(emptied, "") << "controls that close their screen and leave nothing on show";
  for (const auto& [control, reason] : kWaysOutReviewed) EXPECT_TRUE(met.contains(control)) << control;
}

/// Whether a node wears one of the game's help marks: the system's explanation mark or the details mark.
bool isHelpMark(const Node& node) {
  static constexpr std::string_view kHelpMarks[] = {"common_xitongshuoming.png", "heroui_btn_xiangxixx.png"};
  std::string_view picture;
  if (const auto* image = node.as<ImageNode>()) picture = image->texture.name;
  if (const auto* button = node.as<ButtonNode>()) picture = button->normal.name;
  return std::ranges::find(kHelpMarks, picture) != std::end(kHelpMarks);
}

/// The help marks that show on a screen, with every node above them, by their name paths.
void helpMarksIn(Node& node, const std::string& path, std::vector<std::pair<std::string, Node*>>& found) {
  if (!node.visible) return;
  if (isHelpMark(node)) found.emplace_back(path, &node);
  for (const auto& child : node.children()) {
    helpMarksIn(*child, path.empty() ? child->name : path + "/" + child->name, found);
  }
}

/// Whether a tap at the middle of a control reaches it: a middle off the screen reaches nothing, and counts as reached.
bool reachedAtItsMiddle(test::Player& player, Node& control) {
  const Vec2 middle = player.pointOf(control);
  if (middle.x < 0 || middle.y < 0 || middle.x > kDesignSize.width || middle.y > kDesignSize.height) return true;
  for (Node* at = touchedNode(player.preview.stage(), middle, player.canvas); at; at = at->parent()) {
    if (at == &control) return true;
  }
  return false;
}

/// The name paths of the controls of a screen that a tap at their middles reaches, and of those that it does not.
std::pair<std::set<std::string>, std::set<std::string>> reachOf(test::Player& player, Node& root) {
  std::pair<std::set<std::string>, std::set<std::string>> reach;
  for (const test::Place& place : test::tappablePlaces(root)) {
    Node* control = test::shownAt(root, place);
    (reachedAtItsMiddle(player, *control) ? reach.first : reach.second).insert(test::pathOf(place));
  }
  return reach;
}

// A menu that unfolds over its screen covers none of the screen's controls and lays none of its own under another:
// after the unfold, a tap at the middle of every control on show reaches it, the menu's buttons among them, on every
// screen that holds a folding menu, at each state. A control already out of reach while the menu is folded is the
// business of its screen's layout, not of the unfold.
TEST(Controls, AnUnfoldedMenuLeavesEveryControlWithinReach) {
  std::set<std::string> withMenus;
  {
    test::Player player;
    for (const std::string& screen : test::everyScreen()) {
      try {
        if (player.preview.open(screen).search("Button_Unfold")) withMenus.insert(screen);
      } catch (const std::exception&) {
      }
      while (!player.screen().empty()) player.preview.close(player.top());
    }
  }
  ASSERT_FALSE(withMenus.empty());
  std::string covered;
  for (const test::State state : test::kStates) {
    for (const std::string& screen : withMenus) {
      test::Player player(state);
      Node* root = &player.preview.open(screen);
      player.preview.settle();
      if (Node* unfold = root->search("Button_Unfold"); unfold && !test::offered(*unfold)) {
        if (Node* fold = unfold->parent()->find("Button_Fold"); fold && test::offered(*fold)) player.tap(*fold);
      }
      root = &player.top();
      Node* unfold = root->search("Button_Unfold");
      if (!unfold || !test::offered(*unfold)) {
        covered += fmt::format("  {} at {}: its menu cannot be unfolded\n", screen, test::nameOf(state));
        continue;
      }
      const std::set<std::string> outOfReach = reachOf(player, *root).second;
      player.tap(*unfold);
      root = &player.top();
      for (const std::string& control : reachOf(player, *root).second) {
        if (!outOfReach.contains(control)) {
          covered += fmt::format("  {} at {}: {}\n", screen, test::nameOf(state), control);
        }
      }
    }
  }
  EXPECT_EQ(covered, "") << "controls that a tap at their middle does not reach once the menu is unfolded";
}

// Help marks that open nothing, by screen and path, each for its reason.
const std::map<std::pair<std::string, std::string>, std::string_view> kHelpMarksOpeningNothing = {
    {{"MISSIONUI", "panel/wenhao"}, "the quest screen's help opens something only if the game gives it any"},
    {{"DASHASIFANG", "panel/wenhao"}, "an older copy of the port assault page, which nothing in the game opens"},
};

// A help mark stands for an explanation: wherever one shows, at each state, a tap on it opens a screen or a popup,
// unless its reason is reviewed.
TEST(Controls, EveryHelpMarkOpensSomething) {
  std::set<std::pair<std::string, std::string>> dead, met;
  for (const test::State state : test::kStates) {
    for (const std::string& screen : test::everyScreen()) {
      std::vector<std::pair<std::string, Node*>> marks;
      try {
        helpMarksIn(test::Player(state).preview.open(screen), "", marks);
      } catch (const std::exception& error) {
        ADD_FAILURE() << screen << " at " << test::nameOf(state) << ": " << error.what();
        continue;
      }
      // Each mark is tapped on a screen of its own, as a tap may fill the screen again.
      for (std::size_t index = 0; index < marks.size(); ++index) {
        test::Player player(state);
        std::vector<std::pair<std::string, Node*>> fresh;
        helpMarksIn(player.preview.open(screen), "", fresh);
        const auto& [path, mark] = fresh.at(index);
        met.emplace(screen, path);
        const std::size_t open = player.preview.openLayouts().size();
        if (mark->touch && mark->onTap) {
          const std::function<void()> tapped = mark->onTap;
          tapped();
        }
        if (player.preview.openLayouts().size() <= open) dead.emplace(screen, path);
      }
    }
  }
  for (const auto& mark : dead) {
    if (!kHelpMarksOpeningNothing.contains(mark)) {
      ADD_FAILURE() << mark.first << " " << mark.second << " opens nothing";
    }
  }
  // A mark that opens something since it was listed leaves the lists.
  for (const auto& [mark, reason] : kHelpMarksOpeningNothing) {
    EXPECT_TRUE(dead.contains(mark)) << mark.first << " " << mark.second << " now opens something, or shows nowhere";
  }
  EXPECT_GT(met.size(), 10u);
}

TEST_F(ControlCases, UntouchableNodesTakeNoTap) {
  test::play(*this, {
                        // The status text of the expedition's HUD shows no end notice.
                        {.screen = "KUAFUUI", .taps = {"Text_38"}, .node = "Image_Mask", .shown = false},
                        // A free declaration card is no control.
                        {.screen = "COUNTRYWARINFO", .taps = {"panel/c3"}},
                    });
}

TEST_F(ControlCases, ControlsDoWhatTheyAreFor) {
  const std::string friendMore = "panel/chatSence/TabelViewBg/friends/(placed)/Node/item/Button_2";
  test::playApart(
      *this,
      {
          // The blessing's help opens its explanation: the rules that the popup states.
          {.screen = "SACRIFICE",
           .taps = {"panel/Button_Wenhao"},
           .opens = "ui/common/ShowInfo",
           .node = "bg/Text_1",
           .text = "해신축복"},
          {.screen = "SACRIFICE",
           .taps = {"panel/Button_Wenhao"},
           .opens = "ui/common/ShowInfo",
           .node = "bg/(placed)/Node/Text_1",
           .text = "해신축복"},
          {.screen = "SACRIFICE",
           .taps = {"panel/Button_Wenhao"},
           .opens = "ui/common/ShowInfo",
           .node = "bg/(placed)/Node/Text_2",
           .text = "천지신의 축복을 받아 특산 생산량을 랜덤으로 2-5배 증가\n매일 축복 후 변경할 수 없습니다"},
          // "성전으로 이동" leads to the port's sea battle, from over it or alone; alone, below the great sea battle's
          // level, it says at which level the battle opens.
          {.screen = "WITHDRAWINFOUI",
           .taps = {"panel/Button_3"},
           .opens = "ui/common/FloatMessage",
           .node = "TxtMsg",
           .text = "대해전 Lv14 오픈"},
          {.screen = "CITYWARSETUPUI", .taps = {"btn_che", "panel/Button_3"}, .opens = "ui/faction/CityWarSetupUI"},
          // A confirmed deletion removes the friend from the list and the count; a refused one keeps them.
          {.screen = "CHATNODE",
           .taps = {"panel/Button_Friend", friendMore, "Delete", "panel/Button_1"},
           .node = "panel/chatSence/Title",
           .text = "친구 수:  2/30"},
          {.screen = "CHATNODE",
           .taps = {"panel/Button_Friend", friendMore, "Delete", "panel/Button_1"},
           .node = "panel/chatSence/TabelViewBg/friends/(placed)",
           .rows = 2},
          {.screen = "CHATNODE",
           .taps = {"panel/Button_Friend", friendMore, "Delete", "panel/Button_2"},
           .opens = "ui/home/chatPopK1"},
      });
}

TEST_F(ControlCases, TheWithdrawPopupLeadsBackToTheSeaBattleUnderIt) {
  preview.open("CITYWARSETUPUI");
  tap("btn_che");
  tap("panel/Button_3");
  EXPECT_THAT(preview.openLayouts(), testing::ElementsAre("ui/faction/CityWarSetupUI"));
}

TEST_F(ControlCases, TheCrossServerMarkOnTheWorldMapTakesNoTouch) {
  Node& map = preview.open("WORLDMAP");
  Node* mark = nullptr;
  for (const auto& child : map.children()) {
    if (Node* image = child->find("Node/Image_1"); image && image->find("Image_2")) mark = image;
  }
  ASSERT_NE(mark, nullptr);
  tap(*mark);
  EXPECT_EQ(screen(), "worldMap/WorldMap");
}

}  // namespace
}  // namespace keel::app
