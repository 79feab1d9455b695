// Where the wiring puts pictures, texts and controls: what it paints, writes, moves or puts in stays on the screen and
// inside the frame that holds it, a text stands clear of the texts and word pictures beside it, and no control lies
// under another where a finger taps it.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <tuple>

#include "support/catalogue.h"
#include "support/player.h"
#include "support/taps.h"
#include "support/walk.h"

namespace keel::app {
namespace {

using namespace scene;

/// How far a picture may reach past the screen's edges, or past its frame's, before it is set badly: the width of a
/// frame's border.
constexpr double kMargin = 8;

test::MarkedLayouts& marked() {
  static test::MarkedLayouts all;
  return all;
}

const Texture* pictureOf(const Node& node) {
  if (const auto* image = node.as<ImageNode>()) return &image->texture;
  if (const auto* sprite = node.as<SpriteNode>()) return &sprite->texture;
  if (const auto* button = node.as<ButtonNode>()) return &button->normal;
  return nullptr;
}

/// Whether a node draws a picture of its own.
bool drawsPicture(const Node& node) {
  const Texture* picture = pictureOf(node);
  return picture && *picture;
}

bool samePlace(const Node& bare, const Node& wired) {
  return bare.position == wired.position && bare.scale == wired.scale && bare.anchor == wired.anchor &&
         bare.skew == wired.skew && bare.size == wired.size;
}

std::string joined(const std::string& path, const std::string& name) { return path.empty() ? name : path + "/" + name; }

Rect grown(const Rect& box, double by) { return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by}; }

bool within(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() && inner.top() <= outer.top();
}

/// Whether a picture that its layout sets in a frame reaches past a side of the frame by more than the margin, and
/// further than the layout's own node does there.
bool overruns(const Rect& drawn, const Rect& own, const Rect& frame) {
  if (!frame.contains(own.centre())) return false;
  const auto past = [](const Rect& box, const Rect& around) {
    return std::array{around.x - box.x, box.right() - around.right(), around.y - box.y, box.top() - around.top()};
  };
  const auto drawnPast = past(drawn, frame);
  const auto ownPast = past(own, frame);
  for (std::size_t side = 0; side < drawnPast.size(); ++side) {
    if (drawnPast[side] > std::max(ownPast[side], 0.0) + kMargin) return true;
  }
  return false;
}

Rect intersection(const Rect& a, const Rect& b) {
  const double x = std::max(a.x, b.x);
  const double y = std::max(a.y, b.y);
  return {x, y, std::max(0.0, std::min(a.right(), b.right()) - x), std::max(0.0, std::min(a.top(), b.top()) - y)};
}

std::string shown(const Rect& box) {
  return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", box.x, box.y, box.right(), box.top());
}

/// A node of a layout, by its name path from the layout's root.
struct Spot {
  std::string layout;
  std::string path;
  bool operator<(const Spot& other) const { return std::tie(layout, path) < std::tie(other.layout, other.path); }
};

/// What is set badly, by the node of its layout, and where it was met and how.
using Faults = std::map<Spot, std::string>;

/// Opens each screen on the sample state and holds what its wiring has done against its layouts, as they alone build
/// the screen.
class Placements : public test::ScreenWalk {
 public:
  explicit Placements(const std::vector<Wiring>& wiring = allWiring(), test::State state = test::State::sample)
      : ScreenWalk(test::shippedTables(), marked().catalogue(), wiring) {
    preview.sample() = test::stateOf(state);
  }

  Faults offScreen, overFrame, covered, textsOver, textsOut;

  /// Looks at a screen as it opens, at each page behind its other tabs, and at each screen that its buttons open, as
  /// they fill it; each from the screen opened afresh.
  void survey(const std::string& screen) { walk(screen); }

 private:
  void look(Node& root, const std::string& road) override {
    screen_ = road;
    // The preview itself places a screen's root on the middle of the screen: that place is not the wiring's.
    root_ = &root;
    const std::string* layout = marked().layoutOf(root);
    const Node* bare = layout ? &marked().bare(*layout) : nullptr;
    // Only lists and scroll areas clip what they hold.
    constexpr double kFar = 1e6;
    const Spot start{layout ? *layout : screen_, ""};
    texts_.clear();
    covers_.clear();
    drawn_ = 0;
    visit(bare, root, start, false, {-kFar, -kFar, 2 * kFar, 2 * kFar}, std::nullopt);
    textsOverEachOther();
    const std::vector<std::string> open = preview.openLayouts();
    if (!open.empty() && preview.findOpen(open.back()) == &root) coveredIn(root, start, Rect::of(kDesignSize));
  }

  struct Frame {
    Rect box;
    std::string path;
  };

  /// Where a node would stand as its layout gives it, in the place that its parent has; a node that the wiring adds
  /// stands in its parent's box.
  Rect ownBox(const Node* bare, const Node& wired) const {
    const Node* parent = wired.parent();
    if (!bare) return parent ? parent->toWorld(canvas)(Rect::of(parent->extent(canvas))) : Rect{};
    const Transform outer = parent ? parent->toWorld(canvas) : Transform{};
    return (outer * bare->placement(canvas))(Rect::of(bare->extent(canvas)));
  }

  /// Where a node that the wiring adds is anchored, as a box of no size: what it draws reaches out from there.
  Rect anchorPoint(const Node& wired) const {
    const Size extent = wired.extent(canvas);
    const Rect point = wired.toWorld(canvas)(Rect{extent.width * wired.anchor.x, extent.height * wired.anchor.y, 0, 0});
    return point;
  }

  /// The spot of a node below the node at `spot`; a layout's root starts a spot of its own.
  static Spot below(const Spot& spot, const Node& child) {
    if (const std::string* layout = marked().layoutOf(child)) return {*layout, ""};
    return {spot.layout, joined(spot.path, child.name)};
  }

  /// Goes down a built tree beside the tree that its layout alone builds. A node that the wiring has added, or that
  /// lies in a layout that the wiring has put in, has no counterpart there. A picture counts where the canvas draws it.
  void visit(const Node* bare, Node& wired, const Spot& spot, bool moved, Rect clip, std::optional<Frame> frame,
             test::Fade fade = {}, std::optional<Frame> backing = std::nullopt) {
    if (!wired.visible) return;
    const bool draws = fade.drawn(wired) && drawsPicture(wired);
    if (bare) {
      moved = moved || (&wired != root_ && !samePlace(*bare, wired));
    } else {
      if (const std::string* layout = marked().layoutOf(wired)) bare = &marked().bare(*layout);
      moved = true;
    }
    const bool painted = !bare || (drawsPicture(wired) && pictureOf(*bare)->name != pictureOf(wired)->name);
    const Rect box = wired.toWorld(canvas)(Rect::of(wired.extent(canvas)));
    const Rect seen = intersection(box, clip);
    const std::string where = pathOf(wired);
    if (draws && (moved || painted) && !seen.empty()) {
      if (!within(seen, grown(Rect::of(kDesignSize), kMargin))) {
        offScreen.emplace(spot, fmt::format("{} {} draws {}", screen_, where, shown(seen)));
      } else if (painted && frame && overruns(seen, ownBox(bare, wired), frame->box)) {
        overFrame.emplace(spot, fmt::format("{} {} draws {} over {}, which spans {}", screen_, where, shown(seen),
                                            frame->path, shown(frame->box)));
      }
    }
    noteText(bare, wired, spot, moved, seen, fade);
    // A line that the wiring writes stays on the screen and inside the picture that frames it, as far as its
    // template's own line does.
    if (const auto* text = wired.as<TextNode>();
        text && !text->fixedBox && !text->text.empty() && fade.drawn(wired) && !seen.empty()) {
      const auto* own = bare ? bare->as<TextNode>() : nullptr;
      if (!own || own->text != text->text) {
        if (!within(seen, grown(Rect::of(kDesignSize), kMargin))) {
          textsOut.emplace(spot, fmt::format("{} {} draws {}", screen_, where, shown(seen)));
        } else if (backing && overruns(seen, bare ? ownBox(bare, wired) : anchorPoint(wired), backing->box)) {
          textsOut.emplace(spot, fmt::format("{} {} draws {} over {}, which spans {}", screen_, where, shown(seen),
                                             backing->path, shown(backing->box)));
        }
      }
    }
    if (draws && wired.opacity == 255 && !seen.empty() && !pictureOf(wired)->name.starts_with("artText")) {
      covers_.push_back({drawn_++, seen});
    }
    if (wired.clips()) clip = intersection(clip, box);
    if (draws && !box.empty()) frame = Frame{box, where};
    // A text stands on the picture behind it; a word picture is a label beside it, not its back.
    if (draws && !box.empty() && !pictureOf(wired)->name.starts_with("artText")) backing = Frame{box, where};

    // The template's children keep their order; what the wiring puts in stands among them.
    const auto& children = wired.children();
    std::vector<const Node*> counterparts(children.size(), nullptr);
    std::size_t next = 0;
    if (bare) {
      for (const auto& own : bare->children()) {
        for (std::size_t at = next; at < children.size(); ++at) {
          const Node& candidate = *children[at];
          if (candidate.name != own->name || candidate.kind() != own->kind() || candidate.tag != own->tag) continue;
          counterparts[at] = own.get();
          next = at + 1;
          break;
        }
      }
    }
    for (std::size_t at = 0; at < children.size(); ++at) {
      visit(counterparts[at], *children[at], below(spot, *children[at]), moved, clip, frame, fade.below(wired),
            backing);
    }
  }

  /// A line of text drawn on the screen: where it stands, and where its layout alone sets it, if it does.
  struct Line {
    Spot spot;
    std::string where;
    Rect box;
    bool set;  ///< The wiring wrote, moved or put it in.
    const Node* bare;
    int order;  ///< Its place in the drawing order among the lines and the pictures.
  };

  /// A picture drawn whole, which hides what was drawn before it where it lies.
  struct Cover {
    int order;
    Rect box;
  };

  /// Notes a text that draws a line of its own size, which no box wraps, and a word picture, which is a label drawn.
  void noteText(const Node* bare, const Node& wired, const Spot& spot, bool moved, const Rect& seen, test::Fade fade) {
    if (!fade.drawn(wired) || seen.empty()) return;
    if (const Texture* picture = pictureOf(wired);
        picture && picture->name.starts_with("artText") && !wired.as<ButtonNode>()) {
      const Texture* own = bare ? pictureOf(*bare) : nullptr;
      texts_.push_back(
          {spot, pathOf(wired), seen, moved || !own || own->name != picture->name, own ? bare : nullptr, drawn_++});
      return;
    }
    const auto* text = wired.as<TextNode>();
    if (!text || text->fixedBox || text->text.empty()) return;
    const auto* own = bare ? bare->as<TextNode>() : nullptr;
    const bool set = moved || !own || own->text != text->text;
    texts_.push_back({spot, pathOf(wired), seen, set, own && !own->text.empty() ? bare : nullptr, drawn_++});
  }

  /// Two lines drawn over each other, one of which the wiring set, where their layout does not set them so.
  void textsOverEachOther() {
    // Lines whose boxes meet by less than this, a small font's leading, are clear of each other.
    constexpr double kTouch = 4;
    for (std::size_t one = 0; one < texts_.size(); ++one) {
      for (std::size_t other = one + 1; other < texts_.size(); ++other) {
        const Line& a = texts_[one];
        const Line& b = texts_[other];
        if (!a.set && !b.set) continue;
        const Rect met = intersection(a.box, b.box);
        if (met.width <= kTouch || met.height <= kTouch) continue;
        if (a.bare && b.bare && overInTheirLayout(*a.bare, *b.bare)) continue;
        if (hiddenUnder(a, b)) continue;
        const Line& fault = a.set ? a : b;
        const Line& under = a.set ? b : a;
        textsOver.emplace(fault.spot, fmt::format("{} {} draws {} over {} at {}", screen_, fault.where,
                                                  shown(fault.box), under.where, shown(under.box)));
      }
    }
  }

  /// Whether a picture drawn between two lines hides the one drawn first, as a side's panel hides its closed look.
  bool hiddenUnder(const Line& a, const Line& b) const {
    const Line& first = a.order < b.order ? a : b;
    const Line& last = a.order < b.order ? b : a;
    return std::ranges::any_of(covers_, [&](const Cover& cover) {
      return cover.order > first.order && cover.order < last.order && within(first.box, cover.box);
    });
  }

  /// Whether two texts of one layout's own tree are drawn over each other there.
  bool overInTheirLayout(const Node& a, const Node& b) const {
    const Node* rootA = &a;
    while (rootA->parent()) rootA = rootA->parent();
    const Node* rootB = &b;
    while (rootB->parent()) rootB = rootB->parent();
    if (rootA != rootB) return false;
    const Rect met =
        intersection(a.toWorld(canvas)(Rect::of(a.extent(canvas))), b.toWorld(canvas)(Rect::of(b.extent(canvas))));
    return met.width > 0 && met.height > 0;
  }

  std::vector<Line> texts_;
  std::vector<Cover> covers_;
  int drawn_ = 0;

  /// The controls of the topmost screen from which another node takes the finger, at the middle of the control, as a
  /// tap lands. A control scrolled out of its list's view is not tapped there.
  void coveredIn(Node& node, const Spot& spot, Rect clip) {
    if (!node.visible) return;
    const Rect box = node.toWorld(canvas)(Rect::of(node.extent(canvas)));
    if (node.onTap && node.touch) {
      const Vec2 middle = pointOf(node);
      if (clip.contains(middle)) {
        const Node* touched = touchedNode(preview.stage(), middle, canvas);
        const Node* step = touched;
        while (step && step != &node) step = step->parent();
        if (!step) {
          covered.emplace(
              spot, fmt::format("{} {} lies under {}", screen_, pathOf(node), touched ? pathOf(*touched) : "nothing"));
        }
      }
    }
    if (node.clips()) clip = intersection(clip, box);
    for (const auto& child : node.children()) coveredIn(*child, below(spot, *child), clip);
  }

  /// A node's path from the root of its screen.
  std::string pathOf(const Node& node) const {
    std::string path;
    for (const Node* step = &node; step && step != root_; step = step->parent()) {
      path = path.empty() ? step->name : step->name + "/" + path;
    }
    return path;
  }

  std::string screen_;
  const Node* root_ = nullptr;
};

/// What is set so on purpose, by the layout's node, and why.
struct Reviewed {
  Spot spot;
  std::string reason;
};

const std::vector<Reviewed> kOffTheScreenOnPurpose = {
    {{"battleField/BattleField2", "battleField_2_sea_1"},
     "the battle's sea is a 1920x960 world, larger than the screen"},
    {{"battleField/BattleField2", "battleField_2_sea_2"},
     "the battle's sea is a 1920x960 world, larger than the screen"},
    {{"battleField/BattleField2", "battleField_alpha_1"},
     "the battle's sea is a 1920x960 world, larger than the screen"},
    {{"battleField/BattleField2", "battleField_alpha_2"},
     "the battle's sea is a 1920x960 world, larger than the screen"},
    {{"homeStyle/HomeStyle1", "bg/Image_21"},
     "the harbour picture is 150 points wider than the screen and overhangs its top, as its layout sets it"},
    {{"ui/activity/Kestrane", "body"},
     "the limited captain's figure is far larger than what shows of it: its layout sets its corner off the screen"},
};

const std::vector<Reviewed> kCoveredOnPurpose = {
    {{"ui/battle/BattleResult", "Image_bg"}, "the panel over the backdrop takes the same tap"},
    {{"ui/kuafuzhan/KuaFuUI", "ProjectNode_1/Button_LiaoTian"},
     "the expedition's own chat button lies over the nested frame's, and takes its touches"},
    {{"ui/extraAward/extraAward", "panel/Image_card_bg1"},
     "a card turned in the sample shows its reward over its back, and draws no more"},
    {{"ui/extraAward/extraAward", "panel/Image_card_bg2"},
     "a card turned in the sample shows its reward over its back, and draws no more"},
};

const std::vector<Reviewed> kOverOnPurpose = {
    {{"ui/common/CommonBack", "node_top/Image_30"},
     "the status bar's anchor of the combat-power figure lies on the right half of its caption, as the bar's layout "
     "gives it"},
    {{"ui/kuafuzhan/KuaFuUI", "ProjectNode_1/node_top/Image_30"},
     "the status bar's anchor of the combat-power figure lies on the right half of its caption, as the bar's layout "
     "gives it"},
    {{"ui/activity/HefuRankNode1", "Image_160"},
     "a band's ranks start from the middle of the rank badge, over its label art, as the band's layout gives them"},
    {{"ui/kuafuzhan/KuaFuMapNode", "Text_Name"},
     "the sea chart is dragged under the status bar: a port near the corner passes under the player's name"},
};

const std::vector<Reviewed> kPastOnPurpose = {
    {{"ui/common/LevelUp", "panel/Text_Desc2"},
     "the features' cards stand out past the panel's right edge, as the popup's layout sets them, and the line lies on "
     "its card"},
};

/// The faults found that are not reviewed, and the reviewed spots where none was found.
std::string unreviewed(const Faults& faults, const std::vector<Reviewed>& reviewed) {
  std::string text;
  std::set<Spot> listed;
  for (const Reviewed& each : reviewed) listed.insert(each.spot);
  for (const auto& [spot, what] : faults) {
    if (!listed.contains(spot)) text += fmt::format("  {} {}: {}\n", spot.layout, spot.path, what);
  }
  for (const Spot& spot : listed) {
    if (!faults.contains(spot)) text += fmt::format("  {} {}: reviewed, and now set well\n", spot.layout, spot.path);
  }
  return text;
}

// Whatever the wiring paints, moves or puts in lies on the screen, and a picture that it paints into a frame of the
// layout stays inside that frame; where a finger taps a control, no other control lies over it.
TEST(SetOnScreen, WhatTheWiringPlacesStaysOnTheScreenInItsFrameAndUncovered) {
  Placements placements;
  for (const std::string& screen : test::everyScreen()) {
    try {
      placements.survey(screen);
    } catch (const std::exception& error) {
      ADD_FAILURE() << screen << ": " << error.what();
    }
  }
  EXPECT_EQ(unreviewed(placements.offScreen, kOffTheScreenOnPurpose), "") << "pictures off the screen";
  EXPECT_EQ(unreviewed(placements.overFrame, {}), "") << "pictures over their frames";
  EXPECT_EQ(unreviewed(placements.covered, kCoveredOnPurpose), "") << "controls under others";
}

// Whatever text the wiring writes, moves or puts in stands clear of the other texts and word pictures beside it, on the
// screen and on the picture behind it, at the sample state and at both of its edges, where the numbers are smallest
// and largest.
TEST(SetOnScreen, WhatTheWiringWritesStandsClearOfOtherTexts) {
  Faults faults, out;
  for (const test::State state : test::kStates) {
    Placements placements(allWiring(), state);
    for (const std::string& screen : test::everyScreen()) {
      try {
        placements.survey(screen);
      } catch (const std::exception& error) {
        ADD_FAILURE() << screen << " at " << test::nameOf(state) << ": " << error.what();
      }
    }
    for (auto& [spot, what] : placements.textsOver)
      faults.emplace(spot, what + " at " + std::string(test::nameOf(state)));
    for (auto& [spot, what] : placements.textsOut) out.emplace(spot, what + " at " + std::string(test::nameOf(state)));
  }
  EXPECT_EQ(unreviewed(faults, kOverOnPurpose), "") << "texts over other texts";
  EXPECT_EQ(unreviewed(out, kPastOnPurpose), "") << "texts off the screen or past their frames";
}

// The check finds each kind of fault: here the wires that set the screens of its examples badly before they were
// mended, laid after their wiring of today. They are made here, and not registered with the program's wiring.
TEST(SetOnScreen, FindsWhatTheWiringSetsBadly) {
  constexpr std::string_view kFigure = "heroBody_1.png";
  struct Case {
    std::string screen;
    Wiring wires;
    Faults Placements::*kind;
    Spot spot;
  };
  const std::vector<Case> cases = {
      // A figure as large as the panel, beside the overview's rows, runs off the screen.
      {"FACTIONINFO",
       {"ui/faction/CityBattleOverviewUI", false, {paints("panel/img_ren_bg", kFigure, {300, 450})}},
       &Placements::offScreen,
       {"ui/faction/CityBattleOverviewUI", "panel/img_ren_bg"}},
      // A figure centred on the slot at the popup's corner spills over the popup.
      {"SEVENDAYUI",
       {"ui/activity/SevenDayUI",
        false,
        {moves("panel/Image_body", 23, 541), paints("panel/Image_body", kFigure, {220, 320})}},
       &Placements::overFrame,
       {"ui/activity/SevenDayUI", "panel/Image_body"}},
      // A production building's button under the main screen's menu bar,
      {"MAINUI",
       {"homeStyle/HomeStyle1", false, {moves("bg/Image_21/Button_Building_4", 552, -10)}},
       &Placements::covered,
       {"homeStyle/HomeStyle1", "bg/Image_21/Button_Building_4/TouchArea"}},
      // and one on the hull, whose touch area takes a cabin's taps.
      {"MAINUI",
       {"homeStyle/HomeStyle1", false, {moves("bg/Image_21/Button_Building_7", 1014, 242)}},
       &Placements::covered,
       {"homeStyle/HomeStyle1", "bg/Image_21/Button_Building_11/TouchArea"}},
      // The fleet bar's line to the next level moved onto the ornament beside the level.
      {"HEROUI",
       {"ui/heroui/WuShengNode", false, {moves("Text_1", -263, 0)}},
       &Placements::textsOver,
       {"ui/heroui/HeroUi", "node2/Text_1"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.screen);
    std::vector<Wiring> all = allWiring();
    all.push_back(each.wires);
    Placements placements(all);
    placements.survey(each.screen);
    EXPECT_TRUE((placements.*each.kind).contains(each.spot)) << each.spot.layout << " " << each.spot.path;
  }
}

}  // namespace
}  // namespace keel::app
