// No screen keeps its template's stand-in for a value: at the sample state and at both of its edges, on every screen,
// behind each of its tabs and on each screen that its buttons open, every text that shows and that the wiring never
// set, or set back to its template's dashes, where its layout's default stands for a value (a number, a share, a count,
// a time, a level, dashes, "Text Label" or a name's stand-in), and every picture whose default stands for an object (a
// captain's head or figure, an item's or a skill's icon, an aptitude's grade, a port by its class), is either filled by
// its rule or reviewed here: as one that only the server knows, as one whose template reads the value that its rule
// gives, as one that a table shipped without rows would give, or as a placeholder still to fill.

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <tuple>

#include "data/captain/fleet_bonuses.h"
#include "data/captain/heroes.h"
#include "data/captain/ship_types.h"
#include "data/startup.h"
#include "layout/description.h"
#include "platform/canvas/sketch_look.h"
#include "platform/canvas/sketch_words.h"
#include "support/catalogue.h"
#include "support/player.h"
#include "support/taps.h"
#include "support/walk.h"

namespace keel::app {
namespace {

using namespace scene;

/// Whether a layout's default text stands for a value that a screen fills: a number, with a share sign or a short
/// unit; a count, alone or at the end of a line; a rate such as "750/시간"; a clock; a level; a dash or a row of them;
/// the editor's "Text Label"; a numbered port such as "5번 항구"; a stage such as "제10단계"; a stand-in for a name, a
/// port's among them; a sample whose digits are written "XX", such as "XX일XX: XX시간"; the editor's filler syllables,
/// such as "하하하"; or a word said three times over, as a name's stand-in is, such as "낙양낙양낙양".
bool standsForAValue(const std::string& text) {
  static const std::regex stoodIn(R"([\s\S]*(XX[^X]+){2}[\s\S]*|[\s\S]*(하하하|호호호)[\s\S]*|([^\s\d]{2,})\3\3)");
  if (std::regex_match(text, stoodIn)) return true;
  // A line that ends in a count too large for any caption to say, such as a mission's "해적 토벌/소탕 390000회".
  static const std::regex countAtTheEnd(R"([\s\S]*[^\d,.]\s*\d{5,}\s*(회|개|명|번)?\s*)");
  if (std::regex_match(text, countAtTheEnd)) return true;
  static const std::regex value(
      R"(\s*([x×X+\-]?\s*\(?\d[\d,.]*\)?\s*(%|[a-zA-Z]{1,6}|만|억|원|개|일|시|분|초|위|층|배|명)?)"
      R"(|\d+\s*/\s*\d+|\d[\d,.]*\s*/\s*([a-zA-Z]{1,3}|시간|일|분|초|회)|\d{1,3}(:\d{2}){1,2})"
      R"(|[Ll][Vv]\.?\s*\d+[\s\S]*|[-—–]+|Text Label|\d+번 항구|제\d+단계)\s*)");
  static const std::set<std::string> names = {
      "선장 이름", "제독명", "제독 명", "제독 이름", "길드명",   "플레이어이름", "스킬 이름", "항구 이름",
      "이름",      "name",   "Name",    "XX",        "玩家姓名", "玩家名字",     " 독 이름",  "제노바"};
  return names.contains(text) || std::regex_match(text, value);
}

/// Whether a node's default stands for a value by its place: a text that its node names a name of (a captain's, a
/// port's, a player's, an item's) and whose default is not a caption; or a text with no default, which shows nothing
/// until the wiring fills it.
bool standsForAValue(const std::string& layout, const std::string& node, const std::string& text) {
  if (standsForAValue(text)) return true;
  // The item slot's name above it is shown empty, for the screens that want a name there.
  if (text.empty()) return !(layout == "ui/common/Icon" && node == "name1");
  static const std::regex named(R"((^|_)([Nn]ame|NAME)|[a-z]Name|^name)");
  static const std::regex caption(R"([\s\S]*([:：]\s*|%s[\s\S]*))");
  return std::regex_search(node, named) && !std::regex_match(text, caption);
}

/// Whether a layout's picture stands for an object that a screen shows: a captain's head or figure, an item's or a
/// skill's icon, an aptitude's grade, a ship type's ship, a mastery's badge, a captain's quality band on his card or
/// head, or a port's picture by its class.
bool picturesAnObject(const Texture& picture) {
  static const std::regex object(
      R"((heroHead|heroBody|icons_item|icons_skill|common_zizhi_|playerSys_jian|heroui_bingzhong|heroui_pinzhijob)"
      R"(|heroui_q_\d|heroui_qqq\d|common2_bg_cw_red)[\s\S]*)"
      R"(|worldMap_[1-4]1\.png)");
  return std::regex_match(picture.name, object);
}

/// Whether the sketch draws a picture as words: a word picture of any kind, a title, a caption, a label, a line of a
/// banner. The digits of the number fonts read as digits already.
bool isWordPicture(const Texture& texture, std::optional<scene::Size> drawn) {
  if (texture.name.find("uiNum") != std::string::npos) return false;
  const scene::Size size = drawn.value_or(scene::Size{});
  const platform::Stroke stroke{texture, {0, 0, size.width, size.height}, {}};
  return platform::lookOf(stroke) == platform::Look::Words;
}
bool isWordPicture(const Texture& texture, const Node& node) { return isWordPicture(texture, node.size); }

/// What the sketch reads a word picture as, where it reads it as words that it knows.
bool readAsWords(const Texture& texture) { return platform::sketchWordsOf(texture.name).has_value(); }

/// How a word picture whose words the sketch does not know is noted.
const std::string kUnread = "the words of the picture ";

/// Whether a picture is the frame of a skill's icon. An item slot's frames are read by the slot's own rule, which
/// leaves a slot that shows no item alone.
bool framesAnIcon(const Texture& picture) {
  static const std::regex frame(R"(#?(heroui_box_zhuanshujineng|heroui_jinengkuang)\.png)");
  return std::regex_match(picture.name, frame);
}

/// The picture that a node itself draws, if it is a picture.
const Texture* pictureOf(const layout::Description& description) {
  if (const auto* image = std::get_if<scene::ImageRecord>(&description.own)) return &image->texture;
  if (const auto* sprite = std::get_if<scene::SpriteRecord>(&description.own)) return &sprite->texture;
  return nullptr;
}

/// Whether a picture with no default stands for an icon that a screen shows: the frame of a skill's icon lies over it,
/// next in drawing order, at its place. Shown empty, the frame shows nothing in it.
bool holdsAnIcon(const layout::Description& holder, const layout::Description* next) {
  const Texture* picture = pictureOf(holder);
  const Texture* frame = next ? pictureOf(*next) : nullptr;
  return picture && picture->name.empty() && frame && framesAnIcon(*frame) &&
         next->common.position == holder.common.position;
}

std::string joined(const std::string& path, const std::string& name) { return path.empty() ? name : path + "/" + name; }

/// Marks a template's value: the marked text is the default, the mark and the default again. A text that still reads
/// so was never set by the wiring, even to the same words; one that the wiring set reads otherwise, and so does one
/// whose number it put in place of the template's, which leaves the words around the number.
const std::string kUnset = "\u2060";

std::string marked(const std::string& text) { return text + kUnset + text; }

/// How a text that the wiring shows, and that asks for a value after its colon and gives none, is noted.
const std::string kBareColon = " (nothing after its colon)";

/// The default that a text still reads unset, if it does.
std::optional<std::string> unsetValue(const std::string& text) {
  const std::size_t mark = text.find(kUnset);
  if (mark == std::string::npos) return std::nullopt;
  const std::string before = text.substr(0, mark);
  if (text.substr(mark + kUnset.size()) != before) return std::nullopt;
  return before;
}

/// The project's layouts, each root tagged with its place among them, and each default text that stands for a value
/// marked as unset.
class MarkedDefaults {
 public:
  static constexpr int kMark = 900'000'000;

  MarkedDefaults() : paths_(layout::layouts().paths()) {
    for (std::size_t index = 0; index < paths_.size(); ++index) {
      catalogue_.add(paths_[index], [path = paths_[index], index] {
        layout::Description marked = withUnsetValues(path, layout::layouts().at(path).description());
        marked.common.tag = kMark + static_cast<int>(index);
        return layout::Element(marked);
      });
    }
  }

  const layout::Catalogue& catalogue() const { return catalogue_; }

  /// The layout whose root a node is, if it is one.
  const std::string* layoutOf(const Node& node) const {
    if (!node.tag || *node.tag < kMark) return nullptr;
    return &paths_.at(static_cast<std::size_t>(*node.tag - kMark));
  }

 private:
  static layout::Description withUnsetValues(const std::string& path, layout::Description description) {
    const std::string& name = description.common.name;
    std::visit(layout::Overloaded{
                   [&](scene::TextRecord& text) {
                     if (standsForAValue(path, name, text.text)) text.text = marked(text.text);
                   },
                   [](scene::ButtonRecord& button) {
                     if (!button.title.empty() && standsForAValue(button.title)) button.title = marked(button.title);
                   },
                   [](scene::ImageRecord& image) {
                     if (picturesAnObject(image.texture)) image.texture.name += kUnset;
                   },
                   [](scene::SpriteRecord& sprite) {
                     if (picturesAnObject(sprite.texture)) sprite.texture.name += kUnset;
                   },
                   [](auto&) {},
               },
               description.own);
    for (std::size_t at = 0; at < description.children.size(); ++at) {
      const layout::Description* next =
          at + 1 < description.children.size() ? &description.children[at + 1].description() : nullptr;
      layout::Description child = withUnsetValues(path, description.children[at].description());
      if (holdsAnIcon(child, next)) {
        if (auto* image = std::get_if<scene::ImageRecord>(&child.own)) image->texture.name = kUnset;
        if (auto* sprite = std::get_if<scene::SpriteRecord>(&child.own)) sprite->texture.name = kUnset;
      }
      description.children[at] = layout::Element(child);
    }
    return description;
  }

  std::vector<std::string> paths_;
  layout::Catalogue catalogue_;
};

MarkedDefaults& marked() {
  static MarkedDefaults all;
  return all;
}

/// A node of a layout, by its name path from the layout's root.
struct Spot {
  std::string layout;
  std::string path;
  auto operator<=>(const Spot&) const = default;
};

/// Where a template's value stayed: the screens and states that showed it, the layouts of the screens that held it
/// (its own, or those that place it as a row or a page), and what it read.
struct Kept {
  std::set<std::string> screens;
  std::set<std::string> states;
  std::set<std::string> hosts;
  std::string text;
};

/// Opens every screen at a state, and each page behind its tabs, and notes every text that still reads a value of its
/// layout's own.
class Survey : public test::ScreenWalk {
 public:
  explicit Survey(test::State state, data::Tables& tables = test::shippedTables())
      : ScreenWalk(tables, marked().catalogue()), state_(state), sample_(test::stateOf(state, tables)) {}

  /// Looks at a screen as it opens, at each page behind its tabs, and at each screen that its buttons open, as they
  /// fill it; each from the screen opened afresh.
  void of(const std::string& screen, std::map<Spot, Kept>& kept) {
    kept_ = &kept;
    layout_ = preview.layoutOf(screen);
    preview.sample() = sample_;
    walk(screen);
  }

  /// The layouts that the screens looked at have shown, as screens or inside them.
  const std::set<std::string>& shown() const { return shown_; }
  /// The layouts nested in another whose values that other's wiring filled: each stands for what it shows there when it
  /// is opened by itself too.
  const std::set<std::string>& filledWithin() const { return filledWithin_; }

 private:
  void look(Node& root, const std::string& road) override {
    const std::string* layout = marked().layoutOf(root);
    // A tap that brings the screen up again shows nothing new.
    if (road.find(" > ") != std::string::npos && layout && *layout == layout_) return;
    screen_ = road;
    host_ = layout ? *layout : road;
    if (layout) shown_.insert(*layout);
    marks_.clear();
    numbers_.clear();
    captions_.clear();
    beside_.clear();
    visit(root, {layout ? *layout : screen_, ""});
    levelsBesideMarks();
    valuesAfterCaptions();
  }

  /// A text that the wiring shows, hidden in its template, and that ends in a colon states a value after it: in its
  /// own words, in a text or picture that starts a short gap after its end, on its line, or in one that lies a short
  /// gap under it, as the rewards do under the words that lead into them.
  void valuesAfterCaptions() {
    constexpr double kGap = 40;
    const auto onScreen = [this](const Node& node) { return node.toWorld(canvas)(Rect::of(node.extent(canvas))); };
    for (const auto& [spot, caption] : captions_) {
      const Rect place = onScreen(*caption);
      const double middle = place.centre().y;
      const bool followed = std::ranges::any_of(beside_, [&](const Node* other) {
        if (other == caption) return false;
        const Rect value = onScreen(*other);
        const bool onItsLine = value.x >= place.right() - 2 && value.x <= place.right() + kGap && value.y <= middle &&
                               value.top() >= middle;
        const bool underIt = value.top() <= place.y && value.top() >= place.y - kGap && value.x < place.right() &&
                             value.right() > place.x;
        return onItsLine || underIt;
      });
      if (!followed) note(spot, caption->as<TextNode>()->text + kBareColon);
    }
  }

  /// A level mark, the word "Lv" as a picture, holds no number of its own: a shown level mark has one beside it, a
  /// text with a digit that starts at most a short gap after the mark's start and crosses its middle line.
  void levelsBesideMarks() {
    constexpr double kGap = 40;
    const auto onScreen = [this](const Node& node) { return node.toWorld(canvas)(Rect::of(node.extent(canvas))); };
    for (const auto& [spot, mark] : marks_) {
      const Rect place = onScreen(*mark);
      const double middle = place.centre().y;
      const bool numbered = std::ranges::any_of(numbers_, [&](const Node* number) {
        const Rect text = onScreen(*number);
        return text.x >= place.x - 2 && text.x <= place.right() + kGap && text.y <= middle && text.top() >= middle;
      });
      if (!numbered) note(spot, "a level mark with no level beside it");
    }
  }

  void note(const Spot& spot, const std::string& text) {
    Kept& entry = (*kept_)[spot];
    entry.screens.insert(screen_);
    entry.states.insert(std::string(test::nameOf(state_)));
    entry.hosts.insert(host_);
    entry.text = text;
  }

  /// Goes down a built tree; a layout that the wiring puts in, as a row or a page, starts a spot of its own. A text
  /// counts where the canvas draws it.
  void visit(const Node& node, const Spot& spot, test::Fade fade = {}) {
    if (!node.visible) return;
    if (fade.drawn(node)) {
      if (const auto* text = node.as<TextNode>()) {
        if (const auto unset = unsetValue(text->text); unset && !(unset->empty() && inAnEmptySlot(node))) {
          note(spot, *unset);
        } else if (!unset) {
          noteFilledWithin(node, spot);
        }
        if (endsInABareColon(text->text) && hiddenInItsTemplate(spot)) captions_.emplace_back(spot, &node);
        if (!text->text.empty()) beside_.push_back(&node);
      }
      if (const auto* text = node.as<TextNode>(); text && isADash(text->text) && templateTextOf(spot) == text->text) {
        note(spot, text->text);
      }
      if (const auto* button = node.as<ButtonNode>()) {
        if (const auto unset = unsetValue(button->title)) note(spot, *unset);
      }
      const Texture* picture = node.as<ImageNode>()    ? &node.as<ImageNode>()->texture
                               : node.as<SpriteNode>() ? &node.as<SpriteNode>()->texture
                                                       : nullptr;
      if (picture && *picture) beside_.push_back(&node);
      if (picture && node.as<ImageNode>() && platform::sketchWordsOf(picture->name) == "Lv") {
        marks_.emplace_back(spot, &node);
      }
      if (const auto* text = node.as<TextNode>();
          text && std::ranges::any_of(text->text, [](char c) { return c >= '0' && c <= '9'; })) {
        numbers_.push_back(&node);
      }
      if (picture && picture->name.ends_with(kUnset)) {
        const std::string stoodIn = picture->name.substr(0, picture->name.size() - kUnset.size());
        note(spot, stoodIn.empty() ? "an empty icon frame" : "the picture " + stoodIn);
      }
      if (const auto* button = node.as<ButtonNode>(); button && !picture) picture = &button->face();
      // A node may show one word picture or another by its state: each is noted on its own.
      if (picture && *picture && isWordPicture(*picture, node) && !readAsWords(*picture)) {
        note({spot.layout, spot.path + " [" + picture->name + "]"}, kUnread + picture->name);
      }
    }
    for (const auto& child : node.children()) {
      const std::string* layout = marked().layoutOf(*child);
      if (layout) shown_.insert(*layout);
      visit(*child, layout ? Spot{*layout, ""} : Spot{spot.layout, joined(spot.path, child->name)}, fade.below(node));
    }
  }

  /// Whether a text ends in a colon with nothing after it, as a caption does whose value stands in another node.
  static bool endsInABareColon(const std::string& text) {
    static const std::regex bare(R"([\s\S]*(:|：)\s*)");
    return std::regex_match(text, bare);
  }

  /// Whether a node of a layout is hidden as its layout builds it: a text that shows only where the wiring shows it,
  /// such as a notice, says what it says by the wiring's choice.
  static bool hiddenInItsTemplate(const Spot& spot) {
    static std::map<std::string, std::unique_ptr<Node>> built;
    std::unique_ptr<Node>& tree = built[spot.layout];
    if (!tree) tree = layout::layouts().create(spot.layout);
    const Node* node = spot.path.empty() ? tree.get() : tree->find(spot.path);
    return node && !node->visible;
  }

  /// Whether a text is a dash or a row of them, the template's stand-in for a value.
  static bool isADash(const std::string& text) {
    static const std::regex dashes(R"(\s*-+\s*)");
    return std::regex_match(text, dashes);
  }

  /// The text that a node of a layout reads as its layout builds it, if the node is a text. A wiring that puts that
  /// stand-in back in place of a value keeps it as surely as one that never set the node.
  static std::optional<std::string> templateTextOf(const Spot& spot) {
    static std::map<std::string, std::unique_ptr<Node>> built;
    std::unique_ptr<Node>& tree = built[spot.layout];
    if (!tree) tree = layout::layouts().create(spot.layout);
    const Node* node = spot.path.empty() ? tree.get() : tree->find(spot.path);
    const auto* text = node ? node->as<TextNode>() : nullptr;
    if (!text) return std::nullopt;
    return text->text;
  }

  /// Notes the layout that a filled text belongs to where another holds it: the nested layout nearest above it, or
  /// the row or page that the wiring put in.
  void noteFilledWithin(const Node& text, const Spot& spot) {
    std::string path = text.name;
    for (const Node* above = text.parent(); above && !marked().layoutOf(*above); above = above->parent()) {
      if (const auto* nested = above->as<NestedLayout>()) {
        if (defaultStandsForAValue({nested->layout, path})) filledWithin_.insert(nested->layout);
        return;
      }
      path = above->name + "/" + path;
    }
    if (spot.layout != host_ && defaultStandsForAValue(spot)) filledWithin_.insert(spot.layout);
  }

  /// Whether the text that a layout's template has at a spot stands for a value.
  static bool defaultStandsForAValue(const Spot& spot) {
    const layout::LayoutModule* module = marked().catalogue().find(spot.layout);
    const layout::Description* at = module ? &module->description() : nullptr;
    for (std::size_t from = 0; at && from < spot.path.size();) {
      const std::size_t slash = std::min(spot.path.find('/', from), spot.path.size());
      const std::string_view name = std::string_view(spot.path).substr(from, slash - from);
      const auto child = std::ranges::find_if(
          at->children, [name](const layout::Element& each) { return each.description().common.name == name; });
      at = child == at->children.end() ? nullptr : &child->description();
      from = slash + 1;
    }
    const auto* text = at ? std::get_if<scene::TextRecord>(&at->own) : nullptr;
    return text && unsetValue(text->text).has_value();
  }

  /// Whether a text lies in an item slot that shows no item, whose count and name have nothing to say.
  static bool inAnEmptySlot(const Node& text) {
    const Node* slot = text.parent();
    if (!slot) return false;
    const ImageNode* picture = nullptr;
    bool framed = false;
    for (const auto& child : slot->children()) {
      if (child->name == "icon") picture = child->as<ImageNode>();
      framed |= child->name == "qualityBg";
    }
    return framed && picture && (!picture->texture || picture->texture.name == kUnset);
  }

  test::State state_;
  Sample sample_;
  std::map<Spot, Kept>* kept_ = nullptr;
  std::string layout_;
  std::string screen_;
  std::string host_;
  std::set<std::string> shown_;
  std::set<std::string> filledWithin_;
  std::vector<std::pair<Spot, const Node*>> marks_;
  std::vector<std::pair<Spot, const Node*>> captions_;
  std::vector<const Node*> beside_;
  std::vector<const Node*> numbers_;
};

/// Texts of a layout that keep their template's value, by their name paths from the layout's root, and why. A row that
/// several screens place may be reviewed on some of them alone: then it holds only on the screens named. A reason
/// that holds at some states of the sample alone names them: at another state the value is a fault.
struct Reviewed {
  std::string layout;
  std::vector<std::string> paths;
  std::string reason;
  std::vector<std::string> on = {};
  std::vector<std::string> at = {};
};

// The values that only the server knows: other players, a ranking, a running timer, a payment or a battle.
const std::vector<Reviewed> kTheServers = {
    {"mapField/CityWarMap",
     {"t1", "t2", "t3"},
     "the guilds that attack the port at war while the player's own has declared no war on it: other players' "
     "guilds, which the server names",
     {},
     {std::string(test::nameOf(test::State::sample))}},
    {"ui/activity/Activity1", {"panel/time"}, "the time left on the event, a running timer of the server's clock"},
    {"ui/activity/Activity2", {"panel/time"}, "the time left on the event, a running timer of the server's clock"},
    {"ui/activity/ActivityItemDetail_copy",
     {"Text_Progress"},
     "the player's recharge since the merge over each milestone: a payment's sum, over milestones that the server "
     "sends with the merge event"},
    {"ui/activity/ActivityMount",
     {"panel/Image_553/Text_end"},
     "the time left on the pack's offer, a running timer of the server's clock"},
    {"ui/activity/CityRace",
     {"panel/status4"},
     "other players' guilds and the court's holders, which the server sends"},
    {"ui/activity/CityRaceRank",
     {"Text_333_Copy", "num", "rank", "time"},
     "a ranking of other players, which the server sends"},
    {"ui/activity/CityRaceRankNode", {"Text_221_Copy"}, "a ranking of other players, which the server sends"},
    {"ui/activity/DeadTreasure", {"panel/titleTime_0_1"}, "the free hunts that the server's rules renew"},
    {"ui/activity/GiftShopNode",
     {"node1/Price", "node1/offPrice", "node1/xiangounum", "node2/Price", "node2/offPrice", "node2/xiangounum"},
     "a payment: the store's products and prices, which the preview leaves out"},
    {"ui/activity/Hefu", {"panel/ProjectNode_1/Text_dengji"}, "a ranking of other players, which the server sends"},
    {"ui/activity/HefuRankNode", {"Text_dengji"}, "a ranking of other players, which the server sends"},
    {"ui/activity/HefuRankNode_copy",
     {"factionname", "grade", "name"},
     "a ranking of other players, which the server sends"},
    {"ui/activity/LuckyBag", {"panel/time"}, "the time left on the bag's sale, a running timer of the server's clock"},
    {"ui/activity/LvUpShop", {"panel/TimeLeft"}, "the time left on the shop, a running timer of the server's clock"},
    {"ui/activity/MainRank",
     {"panel/Text_333_Copy", "panel/rank"},
     "a ranking of other players, which the server sends"},
    {"ui/activity/MingJiang",
     {"panel/Text_128_Copy"},
     "the time left on the event, a running timer of the server's clock"},
    {"ui/activity/MingMen",
     {"panel/time"},
     "the time left on the merchant's offers, a running timer of the server's clock"},
    {"ui/activity/NianshouNode", {"batPower", "name"}, "a ranking of other players, which the server sends"},
    {"ui/activity/NianshouPaihangbang", {"panel/Text_1_0"}, "a ranking of other players, which the server sends"},
    {"ui/activity/RankActivity", {"panel/b2", "panel/rank"}, "a ranking of other players, which the server sends"},
    {"ui/activity/RankActivityNode", {"Text_221_Copy"}, "a ranking of other players, which the server sends"},
    {"ui/activity/RankActivityNode1",
     {"Image_1/Text_1", "Text_221_Copy"},
     "a ranking of other players, which the server sends"},
    {"ui/activity/RankRedBag",
     {"Text_1_Copy_Copy", "Text_TodayRest", "rank", "score"},
     "a ranking of other players, which the server sends"},
    {"ui/activity/RankRedBagNode", {"Text_Faction", "Text_Num"}, "a ranking of other players, which the server sends"},
    {"ui/activity/RechargerRankInfo",
     {"panel/time"},
     "the time left on the event, a running timer of the server's clock"},
    {"ui/activity/RechargerRankInfoNode", {"Text_name"}, "a ranking of other players, which the server sends"},
    {"ui/activity/RedBagPop", {"Text_RestTime"}, "the time left on the event, a running timer of the server's clock"},
    {"ui/activity/ThreeDayDes", {"panel/Text_1"}, "the time left on the event, a running timer of the server's clock"},
    {"ui/activity/TimeLimitShenJiang",
     {"panel/RestTime"},
     "the time left on the event, a running timer of the server's clock"},
    {"ui/activity/TreasureHouse",
     {"panel/TimeLeft"},
     "the time left on the event, a running timer of the server's clock"},
    {"ui/activity/XfRankInfo", {"panel/time"}, "the time left on the event, a running timer of the server's clock"},
    {"ui/activity/XfRankInfoNode", {"Text_name"}, "a ranking of other players, which the server sends"},
    {"ui/activity/YwBattleReportNode",
     {"bg/lvl", "bg/time"},
     "the battle's figures, which the battle engine that the preview leaves out counts"},
    {"ui/activity/YwRank", {"panel/PlayerName"}, "a ranking of other players, which the server sends"},
    {"ui/activity/YwRankItem", {"Fraction"}, "a ranking of other players, which the server sends"},
    {"ui/battle/BattleDataViewNode",
     {"img_bg_difang/num2"},
     "the battle's figures, which the battle engine that the preview leaves out counts"},
    {"ui/battle/BattleUI",
     {"node_top/top_bg/ItemTxt", "node_top/top_bg/SilverTxt", "node_top/top_bg/Time"},
     "the battle's figures, which the battle engine that the preview leaves out counts"},
    {"ui/battle/NodeRotla",
     {"Text_174_Copy"},
     "the battle's figures, which the battle engine that the preview leaves out counts"},
    {"ui/battle/NodeSanJun",
     {"panel/Current"},
     "the battle's figures, which the battle engine that the preview leaves out counts"},
    {"ui/battle/YwOpenBattleResult",
     {"panel/TextBg/Current", "panel/TextBg/Target"},
     "the battle's figures, which the battle engine that the preview leaves out counts"},
    {"ui/boss/BossRankKill",
     {"Image_first/Text_1"},
     "the player who dealt the boss its last blow, whom the server's battle names"},
    {"ui/boss/BossRankProcess", {"Text_1"}, "a ranking of other players, which the server sends"},
    {"ui/common/MainRankNode", {"Text_221_Copy", "b4", "b5"}, "a ranking of other players, which the server sends"},
    {"ui/common/OtherPlayerInfo",
     {"panel/Lv", "panel/Rank", "panel/RankWushuang", "panel/RankZhanLi", "panel/name"},
     "other players' messages, names and standing, which the server sends"},
    {"ui/extraAward/extraAward",
     {"panel/Text_2", "panel/Text_3"},
     "the draw's time left, a running timer, and the gold price of taking all, which the server sets"},
    {"ui/faction/AbandonCityNode", {"time"}, "the time left on the event, a running timer of the server's clock"},
    {"ui/faction/CITYWARGATERESULTUI",
     {"panel/a1", "panel/a2", "panel/d1", "panel/d2"},
     "the battle's figures, which the battle engine that the preview leaves out counts"},
    {"ui/faction/CityBattleNode", {"time"}, "the time left on the event, a running timer of the server's clock"},
    {"ui/faction/DeclareWarUI",
     {"panel/defCombatPower"},
     "other players' fleets and captains in the port war, which the server sends"},
    {"ui/faction/EnemyInfoUI",
     {"combatPower", "faction", "heroInfos/hero1/Text_Lv", "heroInfos/hero1/Text_Name", "heroInfos/hero2/Text_Lv",
      "heroInfos/hero2/Text_Name", "heroInfos/hero3/Text_Lv", "heroInfos/hero3/Text_Name", "heroInfos/hero4/Text_Lv",
      "heroInfos/hero4/Text_Name", "heroInfos/hero5/Text_Lv", "heroInfos/hero5/Text_Name", "heroInfos/hero6/Text_Lv",
      "heroInfos/hero6/Text_Name", "lv", "name", "tip"},
     "other players' fleets and captains in the port war, which the server sends"},
    {"ui/faction/EnemyInfoVSUI",
     {"panel/ProjectNode_2/combatPower", "panel/ProjectNode_2/faction", "panel/ProjectNode_2/heroInfos/hero1/Text_Lv",
      "panel/ProjectNode_2/heroInfos/hero1/Text_Name", "panel/ProjectNode_2/heroInfos/hero2/Text_Lv",
      "panel/ProjectNode_2/heroInfos/hero2/Text_Name", "panel/ProjectNode_2/heroInfos/hero3/Text_Lv",
      "panel/ProjectNode_2/heroInfos/hero3/Text_Name", "panel/ProjectNode_2/heroInfos/hero4/Text_Lv",
      "panel/ProjectNode_2/heroInfos/hero4/Text_Name", "panel/ProjectNode_2/heroInfos/hero5/Text_Lv",
      "panel/ProjectNode_2/heroInfos/hero5/Text_Name", "panel/ProjectNode_2/heroInfos/hero6/Text_Lv",
      "panel/ProjectNode_2/heroInfos/hero6/Text_Name", "panel/ProjectNode_2/lv", "panel/ProjectNode_2/name",
      "panel/ProjectNode_2/tip"},
     "other players' fleets and captains in the port war, which the server sends"},
    {"ui/faction/GroupNode2",
     {"combatPower", "player", "state"},
     "other players' fleets and captains in the port war, which the server sends"},
    {"ui/faction/GroupsInBattleFieldUI",
     {"panel/Text_1", "panel/Text_1_Copy_0"},
     "other players' fleets and captains in the port war, which the server sends"},
    {"ui/faction/Shadibang", {"panel/Text_1_Copy_Copy"}, "a ranking of other players, which the server sends"},
    {"ui/faction/ShadibangNode", {"kill", "name"}, "a ranking of other players, which the server sends"},
    {"ui/faction/TaoFaList", {"panel/Text_5"}, "other players' guilds and the court's holders, which the server sends"},
    {"ui/faction/junfuNode", {"name"}, "the guild's other members and applicants, which the server sends"},
    {"ui/home/ChatNode1", {"name"}, "other players' messages, names and standing, which the server sends"},
    {"ui/home/ChatNodeFaction",
     {"text", "time"},
     "other players' messages, names and standing, which the server sends"},
    {"ui/home/ChatNodePersonal",
     {"player1", "vipGrade"},
     "other players' messages, names and standing, which the server sends"},
    {"ui/home/ChatNodeSys", {"Text_1", "time"}, "other players' messages, names and standing, which the server sends"},
    {"ui/home/ChatNodeWorld",
     {"Text_3", "time", "vipdengji"},
     "other players' messages, names and standing, which the server sends"},
    {"ui/home/MailPersonal", {"panel/TxtName"}, "other players' messages, names and standing, which the server sends"},
    {"ui/home/PayNode1",
     {"Text_19", "name", "oriprice", "price", "text3", "xiangou/text"},
     "a payment: the store's products and prices, which the preview leaves out"},
    {"ui/home/PlayerSysBeauty",
     {"ProjectNode_2/Text_remain_time"},
     "the time until the beauty's next talk comes back, a running timer of the server's clock"},
    {"ui/home/PlayerSysBeautyNode2",
     {"Text_remain_time"},
     "the time until the beauty's next talk comes back, a running timer of the server's clock"},
    {"ui/home/TimeLimitBag",
     {"panel/Text_Desc", "panel/Text_Price", "panel/Text_Price1", "panel/Text_RestTime"},
     "a payment: the store's products and prices, which the preview leaves out"},
    {"ui/home/ZhanguRechargeInfo",
     {"panel/price"},
     "a payment: the store's products and prices, which the preview leaves out"},
    {"ui/home/chatNodeConcent",
     {"player1", "time"},
     "other players' messages, names and standing, which the server sends"},
    {"ui/home/chatPopK", {"faction", "name"}, "other players' messages, names and standing, which the server sends"},
    {"ui/huangcheng/cityRaceFinalRank",
     {"panel/Text_333_Copy", "panel/rank"},
     "a ranking of other players, which the server sends"},
    {"ui/huangcheng/cityRaceFinalRank1",
     {"panel/Text_333_Copy", "panel/rank"},
     "a ranking of other players, which the server sends"},
    {"ui/huangcheng/huangChengEnd",
     {"panel/Text_Name"},
     "the guild knocked out in the round, another player's, whom the server's contest names"},
    {"ui/huangcheng/huangChengMain",
     {"Image_1/node1/factionName", "Image_1/node2/factionName", "Image_1/node4/factionName",
      "Image_1/node5/factionName"},
     "other players' guilds and the court's holders, which the server sends"},
    {"ui/huangcheng/yitongnode", {"Text_Name", "Text_Score"}, "a ranking of other players, which the server sends"},
    {"ui/huanggong/HuangGongMain",
     {"panel/Text_Name"},
     "other players' guilds and the court's holders, which the server sends"},
    {"ui/junfu/TaoFaList", {"panel/Text_5"}, "other players' guilds and the court's holders, which the server sends"},
    {"ui/kuafuzhan/SanGuoRank",
     {"panel/Text_333_Copy", "panel/score"},
     "a ranking of other players, which the server sends"},
    {"ui/kuafuzhan/SanGuoRankNode", {"Text_Score"}, "a ranking of other players, which the server sends"},
    {"ui/kuafuzhan/SanGuoShaMain",
     {"panel/Text_111"},
     "the time until the role battle starts, a running timer of the server's clock"},
    {"ui/kuafuzhan/SanGuoShaMain",
     {"panel/node1/Text_Rest", "panel/node2/Text_Rest", "panel/node3/Text_Rest", "panel/node4/Text_Rest",
      "panel/node5/Text_Rest"},
     "the cross-server war's camps and standings, which the servers send"},
    {"ui/kuafuzhan/SanGuoZhanKuang",
     {"node1/Text_Rest", "node1/a1/Text_1", "node1/a2/Text_1", "node1/a3/Text_1", "node1/b1/Text_1", "node1/b2/Text_1",
      "node1/b3/Text_1", "node2/Text_Rest", "node2/a1/Text_1", "node2/a2/Text_1", "node2/a3/Text_1", "node2/b1/Text_1",
      "node2/b2/Text_1", "node2/b3/Text_1", "node3/Text_Rest", "node3/a1/Text_1", "node3/a2/Text_1", "node3/a3/Text_1",
      "node3/b1/Text_1", "node3/b2/Text_1", "node3/b3/Text_1", "node4/Text_Rest", "node4/a1/Text_1", "node4/a2/Text_1",
      "node4/a3/Text_1", "node4/b1/Text_1", "node4/b2/Text_1", "node4/b3/Text_1", "node5/Text_Rest", "node5/a1/Text_1",
      "node5/a2/Text_1", "node5/a3/Text_1", "node5/b1/Text_1", "node5/b2/Text_1", "node5/b3/Text_1"},
     "the cross-server war's camps and standings, which the servers send"},
    {"ui/login/register",
     {"Text_1_Copy_Copy_Copy", "Text_1_Copy_Copy_Copy_Copy"},
     "the account and the servers' list, which the login server sends"},
    {"ui/login/register2", {"pw", "user"}, "the account and the servers' list, which the login server sends"},
    {"ui/palace/ApplyNode",
     {"lv", "name", "zhanli"},
     "the guild's other members and applicants, which the server sends"},
    {"ui/loading/BattleDefendNode",
     {"namebg/name"},
     "the foe of a battle that is neither a hunt nor a sparring bout, such as a report's replay: another player, whom "
     "the server names",
     {"ui/loading/BattleDefendNode", "ui/loading/BattleLoading"}},
    {"ui/palace/CountryWarInfo",
     {"panel/c1/zhandouzhong/timeleft", "panel/c2/zhandouzhong/timeleft", "panel/c3/zhandouzhong/timeleft"},
     "the time left on each war declared, a running timer of the server's clock"},
    {"ui/palace/FactionMNode",
     {"gongxun", "lv", "name", "zhanli"},
     "the guild's other members and applicants, which the server sends"},
    {"ui/palace/FactionOfficialMember",
     {"panel/title2"},
     "the guild's other members and applicants, which the server sends"},
    {"ui/palace/TianXing", {"panel/timeleft"}, "the time left on the event, a running timer of the server's clock"},
    {"ui/palace/TianXingNodeZuo", {"grade", "name"}, "a ranking of other players, which the server sends"},
    {"ui/palace/TianXingRank",
     {"panel/Text_1_Copy_Copy", "panel/ranke"},
     "a ranking of other players, which the server sends"},
    {"ui/shebajingsai/SheJian",
     {"Image_6/Text_WindStr"},
     "the wind of the shot, which the server's rules of play draw"},
    {"ui/shebajingsai/SheJianRank", {"panel/Text_333_Copy"}, "a ranking of other players, which the server sends"},
    {"ui/shebajingsai/SheJianRankNode",
     {"Text_Score", "Text_Time"},
     "a ranking of other players, which the server sends"},
    {"ui/shop/ShopItem5",
     {"Price", "offPrice"},
     "the goods on offer and their prices, which the server draws: the goods table holds no offer of the shops that "
     "place it"},
    {"ui/worldMapUI/CityBattleNode1",
     {"panel/time"},
     "the time left on the event, a running timer of the server's clock"},
    {"ui/worldMapUI/CityStateNode", {"time"}, "the time left on the event, a running timer of the server's clock"},
    {"ui/worldMapUI/MapItemEnemyInfoUI",
     {"panel/Text_name"},
     "the name of the point's defenders, its guards or the fleet that took it, which the server sends"},
    {"ui/worldMapUI/MapItemEnemyInfoUI",
     {"panel/enemyInBatSetup/hero1/Text_Lv", "panel/enemyInBatSetup/hero1/Text_Name",
      "panel/enemyInBatSetup/hero2/Text_Lv", "panel/enemyInBatSetup/hero2/Text_Name",
      "panel/enemyInBatSetup/hero3/Text_Lv", "panel/enemyInBatSetup/hero3/Text_Name",
      "panel/enemyInBatSetup/hero4/Text_Lv", "panel/enemyInBatSetup/hero4/Text_Name",
      "panel/enemyInBatSetup/hero5/Text_Lv", "panel/enemyInBatSetup/hero5/Text_Name",
      "panel/enemyInBatSetup/hero6/Text_Lv", "panel/enemyInBatSetup/hero6/Text_Name"},
     "other players' fleets and captains in the port war, which the server sends"},
    {"ui/worldMapUI/MapItemBuildUI",
     {"panel/Image_184/enemyInBatSetup/hero1/Text_Lv", "panel/Image_184/enemyInBatSetup/hero1/Text_Name",
      "panel/Image_184/enemyInBatSetup/hero2/Text_Lv", "panel/Image_184/enemyInBatSetup/hero2/Text_Name",
      "panel/Image_184/enemyInBatSetup/hero3/Text_Lv", "panel/Image_184/enemyInBatSetup/hero3/Text_Name",
      "panel/Image_184/enemyInBatSetup/hero4/Text_Lv", "panel/Image_184/enemyInBatSetup/hero4/Text_Name",
      "panel/Image_184/enemyInBatSetup/hero5/Text_Lv", "panel/Image_184/enemyInBatSetup/hero5/Text_Name",
      "panel/Image_184/enemyInBatSetup/hero6/Text_Lv", "panel/Image_184/enemyInBatSetup/hero6/Text_Name"},
     "the point's defenders, its guards or the fleet that took it, which the server sends"},
    {"ui/worldMapUI/MapItemBuildUI",
     {"panel/Image_upgrade/Text_output"},
     "the point's output, which its level table ships without rows and the server raises; no map item of the shipped "
     "world is a building"},
    {"ui/worldMapUI/MapItemBuildUpgradeUI",
     {"panel/Image_upgrade/Text_output"},
     "the point's output, which its level table ships without rows and the server raises; no map item of the shipped "
     "world is a building"},
    {"ui/activity/RankRedBagNode", {"Text_Name"}, "a ranking of other players, which the server sends"},
    {"ui/kuafuzhan/SanGuoRankNode", {"Text_Name"}, "a ranking of other players, which the server sends"},
    {"ui/shebajingsai/SheJianRankNode", {"Text_Name"}, "a ranking of other players, which the server sends"},
    {"ui/caochuanjiejian/CaoChuanJieJianRankNode", {"Text_Name"}, "a ranking of other players, which the server sends"},
    {"ui/activity/YwRankItem", {"name"}, "a ranking of other players, which the server sends"},
    {"ui/activity/YwBattleReportNode", {"bg/name"}, "the drill's opponent, another player whom the server matches"},
    {"ui/common/OtherPlayerInfo",
     {"panel/FactionName"},
     "other players' messages, names and standing, which the server sends"},
    {"ui/faction/CityWarSetupUI",
     {"cityWarTopInfoNode/attackerName", "cityWarTopInfoNode/defenderName"},
     "other players' fleets and captains in the port war, which the server sends"},
    {"ui/faction/CityWarTopInfoNode",
     {"attackerName", "defenderName"},
     "other players' fleets and captains in the port war, which the server sends"},
    {"ui/home/ChatNodeFriendItem",
     {"item/name"},
     "other players' messages, names and standing, which the server sends"},
    {"ui/huangcheng/huangChengMain",
     {"Image_1/node3/factionName"},
     "other players' guilds and the court's holders, which the server sends"},
    {"ui/kuafuzhan/SanGuoZhanKuang",
     {"node1/a1/Text_2", "node1/a2/Text_2", "node1/a3/Text_2", "node1/b1/Text_2", "node1/b2/Text_2", "node1/b3/Text_2",
      "node2/a1/Text_2", "node2/a2/Text_2", "node2/a3/Text_2", "node2/b1/Text_2", "node2/b2/Text_2", "node2/b3/Text_2",
      "node3/a1/Text_2", "node3/a2/Text_2", "node3/a3/Text_2", "node3/b1/Text_2", "node3/b2/Text_2", "node3/b3/Text_2",
      "node4/a1/Text_2", "node4/a2/Text_2", "node4/a3/Text_2", "node4/b1/Text_2", "node4/b2/Text_2", "node4/b3/Text_2",
      "node5/a1/Text_2", "node5/a2/Text_2", "node5/a3/Text_2", "node5/b1/Text_2", "node5/b2/Text_2", "node5/b3/Text_2"},
     "the cross-server war's camps and standings, which the servers send"},
    {"ui/kuafuzhan/SanGuoShaMain",
     {"panel/node1/Text_RestTime", "panel/node2/Text_RestTime", "panel/node3/Text_RestTime",
      "panel/node4/Text_RestTime", "panel/node5/Text_RestTime"},
     "the countdown above each holy city, a running timer of the server's clock"},
    {"ui/qijinqichu/QiJinQiChuMain",
     {"panel/Node_Cards/Node_Card1/Node_Hero/Text_Name", "panel/Node_Cards/Node_Card2/Node_Hero/Text_Name",
      "panel/Node_Cards/Node_Card3/Node_Hero/Text_Name", "panel/Node_Cards/Node_Card4/Node_Hero/Text_Name",
      "panel/Node_Cards/Node_Card5/Node_Hero/Text_Name", "panel/Node_Cards/Node_Card6/Node_Hero/Text_Name"},
     "the captains that the cards deal, which the server's draw decides"},
    {"ui/qijinqichu/QiJinQiChuCardNode",
     {"Node_Hero/Text_Name"},
     "the captains that the cards deal, which the server's draw decides"},
    {"ui/activity/GiftShopNode",
     {"node1/Image_3/name", "node1/time", "node2/Image_3/name", "node2/time"},
     "a payment: the store's products and prices, which the preview leaves out"},
    {"ui/home/MailSys",
     {"panel/ScrollView_Txt/TxtContent", "panel/TxtName", "panel/TxtTitle"},
     "a mail's sender, title and body, which the server sends"},
    {"ui/shop/ShopItem5",
     {"Text_Name"},
     "the level-up shop's goods, the one shop that places the cell: the server sends them, with their prices and the "
     "shop's end"},
    {"ui/battle/YwOpenBattleResult",
     {"panel/OtherHeadIcon", "panel/Icon_6/Image_icon", "panel/Icon_7/Image_icon", "panel/Icon_8/Image_icon",
      "panel/Icon_9/Image_icon", "panel/Icon_10/Image_icon"},
     "the drill's opponent, another player whom the server matches"},
    {"ui/battle/NodeSanJun",
     {"panel/OtherHeadIcon", "panel/Icon_6/Image_icon", "panel/Icon_7/Image_icon", "panel/Icon_8/Image_icon",
      "panel/Icon_9/Image_icon", "panel/Icon_10/Image_icon"},
     "the drill's opponent, another player whom the server matches"},
    {"ui/home/ChatNode1", {"head"}, "other players' messages, names and standing, which the server sends"},
    {"ui/home/ChatNodeFriendItem",
     {"item/head"},
     "other players' messages, names and standing, which the server sends"},
    {"ui/home/ChatNodePersonal", {"head"}, "other players' messages, names and standing, which the server sends"},
    {"ui/home/ChatNodeWorld", {"head"}, "other players' messages, names and standing, which the server sends"},
    {"ui/home/chatNodeConcent", {"head"}, "other players' messages, names and standing, which the server sends"},
    {"ui/huanggong/CanBaiHuangDi",
     {"panel/Image_photo"},
     "other players' guilds and the court's holders, which the server sends"},
    {"ui/faction/AbandonCity",
     {"times"},
     "the give-ups left to the guild today, which all its members spend and the server counts: no setting holds a "
     "daily number of give-ups"},
};

// Texts whose template reads the value that their rule gives.
const std::vector<Reviewed> kAsTheyStand = {
    {"ui/faction/AbandonCity", {"Text_333_Copy"}, "the caption of the port name's column, as the popup gives it"},
    {"ui/caochuanjiejian/CaoChuanJieJianRank",
     {"panel/Text_333_Copy"},
     "the caption of the admirals' column, as the flower board gives it"},
    {"ui/activity/Hefu",
     {"panel/ProjectNode_1/Text_2"},
     "the caption of the player name's column, as the merge boards give it on every board"},
    {"ui/activity/HefuRankNode",
     {"Text_2"},
     "the caption of the player name's column, as the merge boards give it on every board"},
    {"ui/faction/JunFu", {"Panel/fightTimes"}, "the sorties' quantity, which starts at one"},
    {"ui/palace/CreateFactionUI", {"panel/chuangjian1"}, "the caption of the name row, as the dialog gives it"},
    {"ui/palace/FactionL", {"panel/Text_1_Copy"}, "the caption of the name column, as the list gives it"},
    {"ui/palace/FactionMember", {"panel/Name"}, "the caption of the name column, as the member list gives it"},
    {"ui/home/VipNode", {"mprice1"}, "the free pack's current price, which is 0 whatever its row holds"},
    {"ui/login/callBoardEditor",
     {"Text_18s", "Text_20s", "Text_24s"},
     "the size labels, each naming the size it chooses"},
    {"ui/nvwangbaoku/NvWangBaokuZhiShu",
     {"Node_1/online/Online1/Text", "Node_1/online/Online2/Text", "Node_1/online/Online3/Text",
      "Node_1/online/Online4/Text", "Node_1/online/Online5/Text", "Node_1/sign/Day3/Text", "Node_1/sign/Day4/Text",
      "Node_1/sign/Day5/Text", "Node_1/sign/Day6/Text", "Node_1/sign/Day7/Text", "Node_1/sign/Day8/Text"},
     "the steps' login days and online times, which the page gives in their final words"},
    {"ui/instanceMapUI/ReadyToBattle",
     {"panel/BtnAll/Text_Name", "panel/BtnArcher/Text_Name", "panel/BtnCavalryman/Text_Name",
      "panel/BtnChariot/Text_Name", "panel/BtnCounsellor/Text_Name", "panel/BtnPickman/Text_Name"},
     "the ship-type tabs' captions, as the formation gives them"},
    {"ui/business/BusinessDispatch",
     {"panel/BtnAll/Text_Name", "panel/BtnArcher/Text_Name", "panel/BtnCavalryman/Text_Name",
      "panel/BtnChariot/Text_Name", "panel/BtnCounsellor/Text_Name", "panel/BtnPickman/Text_Name"},
     "the ship-type tabs' captions, as the trade dispatch gives them"},
    {"ui/activity/ShenJiangDuiHuan", {"Name"}, "the caption beside the exchanges left"},
    {"ui/junfu/JunFuUI", {"panel/button_all/name"}, "the caption of the button that picks every fleet"},
    {"ui/palace/CountryInfo", {"panel/name"}, "the popup's title, as the territory popup gives it"},
    {"ui/palace/CountryRewardAndInfo", {"panel/name"}, "the popup's title, as the territory popup gives it"},
    {"ui/palace/CountryRewardAndInfo1", {"panel/name"}, "the popup's title, as the territory popup gives it"},
    {"ui/huangcheng/cityRaceFinalRank", {"panel/Image_299/name"}, "the caption of the guilds' ranking column"},
    {"ui/huangcheng/cityRaceFinalRank1", {"panel/Image_299/name"}, "the caption of the guilds' ranking column"},
    {"ui/huanggong/HUANGDI",
     {"panel/Node_1/Text_Name_Copy_Copy", "panel/Node_1/Text_Name_Copy_Copy_0",
      "panel/Node_1/Text_Name_Copy_Copy_0_Copy"},
     "the words of the king's decree, as the popup gives them"},
    {"ui/huanggong/AppointEnemy",
     {"Node_1/Text_Name_Copy_Copy", "Node_1/Text_Name_Copy_Copy_0_Copy_0"},
     "the words of the proclamation, as the popup gives them"},
    {"ui/kuafuzhan/KuaFuShiQi", {"Text_Name2_Copy"}, "the line that tells how morale is won"},
    {"ui/common/HeroInfo",
     {"panel/RightNode/icon1/itemNum", "panel/RightNode/icon2/itemNum", "panel/RightNode/icon3/itemNum",
      "panel/RightNode/icon4/itemNum"},
     "an equipment slot's count: a piece of equipment is one, and its slot shows no count"},
    {"ui/activity/MingJiangDetail",
     {"panel/hero/RightNode/icon1/itemNum", "panel/hero/RightNode/icon2/itemNum", "panel/hero/RightNode/icon3/itemNum",
      "panel/hero/RightNode/icon4/itemNum"},
     "an equipment slot's count: a piece of equipment is one, and its slot shows no count"},
    {"ui/farm/LaneBuildInfo",
     {"panel/a1/openLv"},
     "a skill slot's opening level, which only a skill still shut shows: an open skill shows none"},
    {"ui/shop/ShopEquip",
     {"panel/zijin1", "panel/zijin1_Copy_0", "panel/zijin1zijin", "panel/zijin1zijin_Copy"},
     "the readout row's spare texts, which the shop leaves empty"},
    {"ui/shop/ShopKuafu",
     {"zijin1", "zijin1_Copy_0", "zijin1zijin", "zijin1zijin_Copy"},
     "the readout row's spare texts, which the shop leaves empty"},
    {"ui/shop/ShopGems",
     {"panel/zijin1zijin_Copy"},
     "the spare text under the close button, which the shop leaves empty"},
    {"ui/shop/BuyTimes", {"panel/name"}, "the dialog's title, as the purchase-count dialog gives it"},
    {"ui/mission/MissionUI",
     {"panel/Image_185/Text_jifen1", "panel/Image_185/Text_jifen2", "panel/Image_185/Text_jifen3",
      "panel/Image_185/Text_jifen4", "panel/Image_185/Text_jifen5"},
     "the activity chests' points, which every tier of the chests' table asks as the template reads them"},
    {"ui/loading/ShuoMing",
     {"panel/ScrollView_1/bg/node1/Node_1/text3_3",   "panel/ScrollView_1/bg/node1/Node_1/text3_4",
      "panel/ScrollView_1/bg/node1/Node_1/text3_5",   "panel/ScrollView_1/bg/node1/Node_1/text3_6",
      "panel/ScrollView_1/bg/node1/Node_1/text4_5",   "panel/ScrollView_1/bg/node1/Node_1/text4_6",
      "panel/ScrollView_1/bg/node1/Node_2/text1_5",   "panel/ScrollView_1/bg/node1/Node_4/text1_3",
      "panel/ScrollView_1/bg/node1/Node_4/text1_4",   "panel/ScrollView_1/bg/node1/Node_4/text1_5",
      "panel/ScrollView_1/bg/node1/Node_5/text2_5",   "panel/ScrollView_1/bg/node1/Node_5/text3_3",
      "panel/ScrollView_1/bg/node1/Node_5/text3_4",   "panel/ScrollView_1/bg/node1/Node_5/text3_5",
      "panel/ScrollView_1/bg/node1/Node_5/text4_3",   "panel/ScrollView_1/bg/node1/Node_5/text4_4",
      "panel/ScrollView_1/bg/node1/Node_5/text4_5",   "panel/ScrollView_1/bg/node1/Node_5/text5_5",
      "panel/ScrollView_1/bg/node1/Node_5_0/text2_3", "panel/ScrollView_1/bg/node1/Node_5_0/text2_4",
      "panel/ScrollView_1/bg/node1/Node_5_0/text2_5", "panel/ScrollView_1/bg/node1/Node_5_0/text3_3",
      "panel/ScrollView_1/bg/node1/Node_5_0/text3_4", "panel/ScrollView_1/bg/node1/Node_5_0/text3_5"},
     "the policy table's cells that its text gives as a dash"},
    {"ui/PlayerInfo/FuKuUI", {"panel/Image_3840"}, "the bread card's picture, the bread that a use brings"},
    {"ui/activity/Nianshou", {"panel/Image_82"}, "the icon of the siege flag, item 98032, that the first line names"},
    {"ui/shop/ShopEquip", {"panel/tu1", "panel/tu2"}, "the icons of the shop's two currencies, its essence and coins"},
    {"ui/shop/ShopTower", {"panel/zijin1tu_Copy_0"}, "the icon of the shop's currency, the realm's coins"},
    {"ui/huangcheng/huangChengMain",
     {"Image_1/chengmen1", "Image_1/chengmen2", "Image_1/chengmen3", "Image_1/chengmen4", "Image_1/chengmen5",
      "Image_1/zhu"},
     "the royal city's five gates and its castle, drawn as the battlefield's own art: they are no ports of the port "
     "table, whose class would give another"},
    {"ui/kuafuzhan/SanGuoShaCity",
     {"Image_1"},
     "the holy city's picture, one for all five: the role battle's cities are no ports of the port table, whose class "
     "would give another"},
    {"ui/kuafuzhan/SanGuoShaCity1",
     {"Image_1"},
     "the holy city's picture, one for all five: the role battle's cities are no ports of the port table, whose class "
     "would give another"},
    {"ui/kuafuzhan/SanGuoShaMain",
     {"panel/node1/Image_1", "panel/node2/Image_1", "panel/node3/Image_1", "panel/node4/Image_1",
      "panel/node5/Image_1"},
     "the holy city's picture, one for all five: the role battle's cities are no ports of the port table, whose class "
     "would give another"},
    {"ui/kuafuzhan/SanGuoZhanKuang",
     {"node1/Image_1", "node2/Image_1", "node3/Image_1", "node4/Image_1", "node5/Image_1"},
     "the holy city's picture, one for all five: the role battle's cities are no ports of the port table, whose class "
     "would give another"},
};

// Values that a screen takes from the rows of a table that ships without any: the designers' to give, as content stays
// as it is. A table copy with rows fills them.
const std::vector<Reviewed> kWantingContent = {
    {"ui/activity/KingdomFortress",
     {"Image_title_bg/Text_gateName", "panel/Layout/firstNode/icon1/name", "panel/Layout/firstNode/icon2/name",
      "panel/Layout/firstNode/icon3/name", "panel/Layout/firstNode/icon4/name", "panel/Layout/firstNode/icon5/name",
      "panel/Layout/firstNode/txt_des"},
     "the gate's name, enemy captains and description, which the page takes from the gate's row of the gates' table"},
};

// Placeholders still to fill: values that a table, the sample state or a choice gives, which no screen fills yet.
const std::vector<Reviewed> kNotYetFilled = {};

// Rows, cells and nodes that a screen repeats, opened by themselves. Alone, a row stands for the first row of its
// screen, or shows nothing of its template where its screen would show no row; each entry holds on the row alone, and
// is kept sorted by the row's path.
const std::string kUnmended = "Unmended: the row alone is still to be filled as its screen's first row";
const std::string kAlonesRanking = "the first row of a ranking of other players, which the server sends";
const std::string kAlonesBattle = "a side of a battle, which the battle engine that the preview leaves out brings";

const std::vector<Reviewed> kRowsAlone = {
    {"ui/activity/Activity3", {"Text_1", "Text_2"}, kUnmended, {"ui/activity/Activity3"}},
    {"ui/activity/Activity6", {"Text_1", "Text_2"}, kUnmended, {"ui/activity/Activity6"}},
    {"ui/activity/ActivityItemDetail", {"Text_Progress", "Text_Title"}, kUnmended, {"ui/activity/ActivityItemDetail"}},
    {"ui/activity/ActivityItemDetail2", {"Text_Progress"}, kUnmended, {"ui/activity/ActivityItemDetail2"}},
    {"ui/activity/HefuRankNode1", {"Text_251"}, kUnmended, {"ui/activity/HefuRankNode1"}},
    {"ui/activity/HefuRankNode_copy", {"rankNum"}, kAlonesRanking, {"ui/activity/HefuRankNode_copy"}},
    {"ui/activity/HeroDesNode", {"des"}, kUnmended, {"ui/activity/HeroDesNode"}},
    {"ui/activity/KestraneMissNode", {"info"}, kUnmended, {"ui/activity/KestraneMissNode"}},
    {"ui/activity/NianshouNode", {"txt_num"}, kUnmended, {"ui/activity/NianshouNode"}},
    {"ui/activity/Nianshou_shop", {"Text_11", "need", "offPrice"}, kUnmended, {"ui/activity/Nianshou_shop"}},
    {"ui/activity/RankActivityNode", {"rankNum"}, kAlonesRanking, {"ui/activity/RankActivityNode"}},
    {"ui/activity/SanJunYanWuObj1",
     {"Image_selfinfo_5/HeroIcon1/Image_icon", "Image_selfinfo_5/HeroIcon2/Image_icon",
      "Image_selfinfo_5/HeroIcon3/Image_icon", "Image_selfinfo_5/HeroIcon4/Image_icon",
      "Image_selfinfo_5/HeroIcon5/Image_icon", "Image_selfinfo_5/headIcon", "Image_selfinfo_5/rank"},
     kUnmended,
     {"ui/activity/SanJunYanWuObj1"}},
    {"ui/activity/ShenJiangDuiHuan", {"rest"}, kUnmended, {"ui/activity/ShenJiangDuiHuan"}},
    {"ui/activity/TimeLimitShenJiangNode", {"process"}, kUnmended, {"ui/activity/TimeLimitShenJiangNode"}},
    {"ui/activity/YwRankItem", {"Ranking"}, kAlonesRanking, {"ui/activity/YwRankItem"}},
    {"ui/bag/Use1Node", {"Text_name"}, kUnmended, {"ui/bag/Use1Node"}},
    {"ui/battle/BattleDataViewNode",
     {"img_bg_difang/head2/Text_Lv", "img_bg_difang/name2", "img_bg_wofang/head1/Text_Lv", "img_bg_wofang/name1",
      "img_bg_wofang/num1"},
     kAlonesBattle,
     {"ui/battle/BattleDataViewNode"}},
    {"ui/boss/BossRankDamage", {"rank"}, kAlonesRanking, {"ui/boss/BossRankDamage"}},
    {"ui/common/MainRankNode", {"rankNum"}, kAlonesRanking, {"ui/common/MainRankNode"}},
    {"ui/common/ShenJiangNode", {"Text_1"}, kUnmended, {"ui/common/ShenJiangNode"}},
    {"ui/faction/CityWarNode", {"name"}, kUnmended, {"ui/faction/CityWarNode"}},
    {"ui/faction/ShadibangNode", {"rank"}, kAlonesRanking, {"ui/faction/ShadibangNode"}},
    {"ui/faction/TaofaListNode", {"name", "num"}, kUnmended, {"ui/faction/TaofaListNode"}},
    {"ui/farm/FarmQueueNode", {"Node_Acc/Text_Time", "Node_Add/Text_Cost"}, kUnmended, {"ui/farm/FarmQueueNode"}},
    {"ui/heroui/CityNode", {"Text_CityId", "Text_Rest"}, kUnmended, {"ui/heroui/CityNode"}},
    {"ui/heroui/HeroHead", {"level_bg/level", "q_bg"}, kUnmended, {"ui/heroui/HeroHead"}},
    {"ui/heroui/HeroHead_copy", {"q_bg"}, kUnmended, {"ui/heroui/HeroHead_copy"}},
    {"ui/heroui/showHeroInfo",
     {"ProjectNode_55/Node_Head/level_bg/level", "ProjectNode_55/Node_Head/q_bg", "ProjectNode_55/zizhi", "Text_CurExp",
      "Text_LV", "Text_Name", "Text_quality"},
     kUnmended,
     {"ui/heroui/showHeroInfo"}},
    {"ui/home/ListDespNode2", {"name1", "name2", "probability1", "probability2"}, kUnmended, {"ui/home/ListDespNode2"}},
    {"ui/home/PlayerSysJobItem", {"Text_18_Copy_0"}, kUnmended, {"ui/home/PlayerSysJobItem"}},
    {"ui/home/PlayerSysJobTitleItem", {"Text_1"}, kUnmended, {"ui/home/PlayerSysJobTitleItem"}},
    {"ui/kuafuzhan/KuaFuMapNode", {"Text_Name"}, kUnmended, {"ui/kuafuzhan/KuaFuMapNode"}},
    {"ui/kuafuzhan/SanGuoShaCity",
     {"Text_Name", "Text_Name1", "Text_Rest", "Text_RestTime"},
     kUnmended,
     {"ui/kuafuzhan/SanGuoShaCity"}},
    {"ui/kuafuzhan/SanGuoShaCity1",
     {"Text_Name", "Text_Name1", "Text_Rest", "a1/Text_1", "a1/Text_2", "a2/Text_1", "a2/Text_2", "a3/Text_1",
      "a3/Text_2", "b1/Text_1", "b1/Text_2", "b2/Text_1", "b2/Text_2", "b3/Text_1", "b3/Text_2"},
     kUnmended,
     {"ui/kuafuzhan/SanGuoShaCity1"}},
    {"ui/loading/ShuoMingNode", {"Node_3/text6_5", "Node_3/text6_6"}, kUnmended, {"ui/loading/ShuoMingNode"}},
    {"ui/loading/ShuoMingNode1",
     {"Node_1/blank6_5",  "Node_1/text3_3",   "Node_1/text3_4",   "Node_1/text3_5",   "Node_1/text3_6",
      "Node_1/text4_5",   "Node_1/text4_6",   "Node_2/text1_5",   "Node_4/text1_3",   "Node_4/text1_4",
      "Node_4/text1_5",   "Node_5/text2_5",   "Node_5/text3_3",   "Node_5/text3_4",   "Node_5/text3_5",
      "Node_5/text4_3",   "Node_5/text4_4",   "Node_5/text4_5",   "Node_5/text5_5",   "Node_5_0/text2_3",
      "Node_5_0/text2_4", "Node_5_0/text2_5", "Node_5_0/text3_3", "Node_5_0/text3_4", "Node_5_0/text3_5"},
     kUnmended,
     {"ui/loading/ShuoMingNode1"}},
    {"ui/login/changeNode1", {"Text_2"}, kUnmended, {"ui/login/changeNode1"}},
    {"ui/mission/MissionGuideItem", {"Name"}, kUnmended, {"ui/mission/MissionGuideItem"}},
    {"ui/palace/CountryRewardNode", {"name"}, kUnmended, {"ui/palace/CountryRewardNode"}},
    {"ui/palace/FactionLNode", {"lv", "name", "rank", "zhanli"}, kUnmended, {"ui/palace/FactionLNode"}},
    {"ui/palace/FactionTrendsInfo", {"info"}, kUnmended, {"ui/palace/FactionTrendsInfo"}},
    {"ui/palace/TianXingNodeRight", {"Image_1", "gold", "silver"}, kUnmended, {"ui/palace/TianXingNodeRight"}},
    {"ui/palace/TianXingNodeZuo", {"rankNum"}, kAlonesRanking, {"ui/palace/TianXingNodeZuo"}},
    {"ui/shebajingsai/SheJianRightNode", {"Text_14"}, kUnmended, {"ui/shebajingsai/SheJianRightNode"}},
};

// Word pictures whose words the sketch does not write, by picture, and why.
const std::map<std::string, std::string> kWordsNotYetWritten = {
    {"artText2_1001.png",
     "a captain's name drawn as art, named by the captain's id: its words are the captain's row's, and a picture "
     "reaches the sketch as its file's name alone, with no table beside it"},
    {"artText2_1002.png",
     "a captain's name drawn as art, named by the captain's id: its words are the captain's row's, and a picture "
     "reaches the sketch as its file's name alone, with no table beside it"},
    {"artText2_4011.png",
     "a captain's name drawn as art, named by the captain's id: its words are the captain's row's, and a picture "
     "reaches the sketch as its file's name alone, with no table beside it"},
};

/// The tables with no row at the levels that the inspected player stands at, where the pages say what shows: no row of
/// the war goddess's level, a first fame level out of the player's reach, and no step of the inspected captain's ship
/// type up to the one reached.
data::Tables& tablesShortOfTheInspectedLevels() {
  static data::Tables tables = [] {
    data::Tables loaded(test::dataFolder());
    data::startUp(loaded);
    const Sample::Inspected inspected;
    data::Rows<data::WarGoddessLevel> goddess;
    for (const data::WarGoddessLevel& level : loaded.load(data::Config_Zhangu)) {
      if (level.id != inspected.goddessLevel) goddess.put(level.id, level);
    }
    loaded.put(data::Config_Zhangu, std::move(goddess));
    for (data::PowerRank& level : loaded.edit(data::Config_Wusheng)) level.needTotalPower += inspected.playerPower;
    const data::Hero* captain = loaded.load(data::Config_Hero).find(inspected.captain);
    data::Rows<data::ShipAdvancement> steps;
    for (const data::ShipAdvancement& step : loaded.load(data::Config_SoldierAdvanced)) {
      if (!captain || step.realJob != captain->job || step.level > inspected.shipTypeLevel) steps.put(step.id, step);
    }
    loaded.put(data::Config_SoldierAdvanced, std::move(steps));
    return loaded;
  }();
  return tables;
}

/// The word pictures of a layout's nodes that the sketch would show by their names, as "the words of the picture"
/// notes, by their name paths: a picture of its own, or a face of a button.
void wordPicturesUnread(const layout::Description& node, const std::string& layout, const std::string& path,
                        std::map<Spot, std::string>& unread) {
  std::vector<const Texture*> pictures;
  if (const Texture* own = pictureOf(node)) pictures.push_back(own);
  if (const auto* button = std::get_if<scene::ButtonRecord>(&node.own)) {
    pictures.insert(pictures.end(), {&button->normal, &button->pressed, &button->disabled});
  }
  for (const Texture* picture : pictures) {
    if (*picture && isWordPicture(*picture, node.common.size) && !readAsWords(*picture)) {
      unread[{layout, path + " [" + picture->name + "]"}] = picture->name;
    }
  }
  for (const layout::Element& child : node.children) {
    wordPicturesUnread(child.description(), layout, joined(path, child.description().common.name), unread);
  }
}

// A word picture that a screen shows only after an action, such as the stamp on a captain's head once he has sailed,
// is read by no screen as it opens: every word picture of every layout has its words written, whether it shows at
// first or not, but for those reviewed.
TEST(TemplateValues, EveryWordPictureHasItsWordsWritten) {
  std::map<Spot, std::string> unread;
  for (const std::string& path : layout::layouts().paths()) {
    wordPicturesUnread(layout::layouts().at(path).description(), path, "", unread);
  }
  std::string unwritten;
  for (const auto& [spot, picture] : unread) {
    if (kWordsNotYetWritten.contains(picture)) continue;
    unwritten += fmt::format("  {} {}\n", spot.layout, spot.path);
  }
  EXPECT_EQ(unwritten, "") << "word pictures that the sketch shows by their names";
}

TEST(TemplateValues, NoScreenKeepsItsTemplatesValueUnlessReviewed) {
  std::map<Spot, Kept> kept;
  std::set<std::string> filledWithin;
  const std::set<std::string> screens = test::everyScreen();
  for (const test::State state : test::kStates) {
    Survey survey(state);
    for (const std::string& screen : screens) {
      try {
        survey.of(screen, kept);
      } catch (const std::exception& error) {
        ADD_FAILURE() << screen << " at " << test::nameOf(state) << ": " << error.what();
      }
    }
    filledWithin.insert(survey.filledWithin().begin(), survey.filledWithin().end());
  }
  // Many features, the daily quests among them, open above the last player level that the tables ship: every screen is
  // read again with every feature open.
  for (const test::State state : test::kStates) {
    Survey survey(state, test::tablesWithEveryFeatureOpen());
    for (const std::string& screen : screens) {
      try {
        survey.of(screen, kept);
      } catch (const std::exception& error) {
        ADD_FAILURE() << screen << " at " << test::nameOf(state) << " with every feature open: " << error.what();
      }
    }
  }
  // A table short of the rows at which a state stands shows what the screens' rules give there, not the template.
  for (const test::State state : test::kStates) {
    Survey survey(state, tablesShortOfTheInspectedLevels());
    for (const std::string& screen : screens) {
      try {
        survey.of(screen, kept);
      } catch (const std::exception& error) {
        ADD_FAILURE() << screen << " at " << test::nameOf(state) << " with level rows missing: " << error.what();
      }
    }
  }
  // A layout with wiring that is no screen's own is looked at by itself too, as it opens by its path: a row, a cell or
  // a node that a screen repeats stands for the row that its screen would show first, and a panel that no screen shows
  // at any state, such as that of a battle lost, for what it says. So is a node that a screen nests and fills, wired by
  // itself or not.
  std::set<std::string> alone;
  {
    test::Player player;
    std::set<std::string> ofScreens;
    for (const std::string& screen : screens) {
      try {
        ofScreens.insert(player.preview.layoutOf(screen));
      } catch (const layout::LayoutError&) {  // a registry entry of a layout that is not Keel's
      }
    }
    for (const std::string& layout : test::wiredLayouts(player.preview, screens)) {
      if (!ofScreens.contains(layout)) alone.insert(layout);
    }
    for (const std::string& layout : filledWithin) {
      if (!ofScreens.contains(layout)) alone.insert(layout);
    }
  }
  for (const test::State state : test::kStates) {
    Survey survey(state);
    for (const std::string& layout : alone) {
      try {
        survey.of(layout, kept);
      } catch (const std::exception& error) {
        ADD_FAILURE() << layout << " at " << test::nameOf(state) << ": " << error.what();
      }
    }
  }
  std::map<Spot, const Reviewed*> listed;
  for (const auto* list : {&kTheServers, &kAsTheyStand, &kWantingContent, &kNotYetFilled, &kRowsAlone}) {
    for (const Reviewed& each : *list) {
      for (const std::string& path : each.paths) {
        EXPECT_TRUE(listed.emplace(Spot{each.layout, path}, &each).second) << each.layout << " " << path;
      }
    }
  }
  std::string unreviewed, stale;
  // A word picture whose words are another's is reviewed while a screen shows it, or a layout holds it.
  std::set<std::string> unwritten;
  for (auto it = kept.begin(); it != kept.end();) {
    const std::string& text = it->second.text;
    if (!text.starts_with(kUnread) || !kWordsNotYetWritten.contains(text.substr(kUnread.size()))) {
      ++it;
      continue;
    }
    unwritten.insert(text.substr(kUnread.size()));
    it = kept.erase(it);
  }
  {
    std::map<Spot, std::string> held;
    for (const std::string& path : layout::layouts().paths()) {
      wordPicturesUnread(layout::layouts().at(path).description(), path, "", held);
    }
    for (const auto& [spot, picture] : held) unwritten.insert(picture);
  }
  for (const auto& [picture, reason] : kWordsNotYetWritten) {
    if (!unwritten.contains(picture)) stale += fmt::format("  {}\n", picture);
  }
  for (auto [spot, where] : kept) {
    if (const auto found = listed.find(spot); found != listed.end()) {
      const std::vector<std::string>& on = found->second->on;
      const std::vector<std::string>& at = found->second->at;
      std::erase_if(where.hosts, [&on](const std::string& host) { return std::ranges::find(on, host) != on.end(); });
      std::erase_if(where.states, [&at](const std::string& state) { return std::ranges::find(at, state) != at.end(); });
      const bool onOthers = !on.empty() && !where.hosts.empty();
      const bool atOthers = !at.empty() && !where.states.empty();
      if (!onOthers && !atOthers) continue;
      if (onOthers) where.screens = where.hosts;
    }
    std::string states;
    for (const std::string& state : where.states) states += (states.empty() ? "" : ", ") + state;
    unreviewed += fmt::format("  {} {} reads \"{}\" at {} on {}{}\n", spot.layout, spot.path, where.text, states,
                              *where.screens.begin(),
                              where.screens.size() > 1 ? fmt::format(" and {} more", where.screens.size() - 1) : "");
  }
  for (const auto& [spot, each] : listed) {
    if (!kept.contains(spot)) stale += fmt::format("  {} {}\n", spot.layout, spot.path);
  }
  EXPECT_EQ(unreviewed, "") << "texts that keep their template's value";
  // A value filled since it was reviewed leaves its list.
  EXPECT_EQ(stale, "") << "reviewed texts that are filled now";
}

}  // namespace
}  // namespace keel::app
