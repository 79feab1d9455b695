// A text that a screen fills from the tables stays inside the place that it stands in: the box recorded for it, and
// the ribbon, plate or card drawn behind it; and clear of the icons of its row or cell beside it. A text on show is
// not drawn over by an opaque back.

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ranges>
#include <set>
#include <sstream>

#include "app/wiring/shared.h"
#include "data/references.h"
#include "data/startup.h"
#include "platform/canvas/sketch_look.h"
#include "platform/canvas/sketch_words.h"
#include "support/catalogue.h"
#include "support/player.h"
#include "support/taps.h"
#include "support/walk.h"

namespace keel::app {
namespace {

using namespace scene;

/// How far a text may reach past its place before it shows: the fringe of a glyph or a shadow.
constexpr double kSlack = 2;

std::string readWhole(const std::filesystem::path& file) {
  std::stringstream read;
  read << std::ifstream(file, std::ios::binary).rdbuf();
  return read.str();
}

std::size_t lettersOf(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

/// A table's file, one row a line, with the text of every row's `name` made the longest that the file holds, so that
/// whichever row a screen shows, it shows the longest name of its table.
std::string withLongestNames(const std::string& json) {
  static constexpr std::string_view kField = "\"name\": \"";
  const auto nameAt = [](const std::string& line) -> std::optional<std::pair<std::size_t, std::size_t>> {
    const std::size_t start = line.find(kField);
    if (start == std::string::npos) return std::nullopt;
    const std::size_t begin = start + kField.size();
    std::size_t end = begin;
    while (end < line.size() && line[end] != '"') end += line[end] == '\\' ? 2 : 1;
    if (end >= line.size()) return std::nullopt;
    return std::pair{begin, end};
  };
  std::vector<std::string> lines;
  std::istringstream in(json);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::string longest;
  for (const std::string& line : lines) {
    if (const auto at = nameAt(line)) {
      const std::string name = line.substr(at->first, at->second - at->first);
      if (lettersOf(name) > lettersOf(longest)) longest = name;
    }
  }
  std::string out;
  for (std::string& line : lines) {
    if (const auto at = nameAt(line)) line.replace(at->first, at->second - at->first, longest);
    out += line + "\n";
  }
  return out;
}

/// A copy of the shipped tables in which every table's rows bear its longest name.
class LongestNames {
 public:
  LongestNames() {
    for (const auto& entry : std::filesystem::directory_iterator(test::dataFolder())) {
      folder_.write(entry.path().filename().string(), readWhole(entry.path()));
    }
    // A table whose rows hold records with names of their own stays as it ships.
    for (const std::string_view name : data::tableNames()) {
      const std::string file = fmt::format("{}.json", name);
      const std::string shipped = readWhole(std::filesystem::path(test::dataFolder()) / file);
      const std::string changed = withLongestNames(shipped);
      if (changed == shipped) continue;
      folder_.write(file, changed);
      data::Tables trial(folder_.path());
      trial.share(test::shippedTables(), [name](std::string_view other) { return other != name; });
      if (!test::errorOf([&] { trial.load(fmt::format("data.{}", name)); }).empty()) folder_.write(file, shipped);
    }
    tables = std::make_unique<data::Tables>(folder_.path());
    data::startUp(*tables);
  }

  std::unique_ptr<data::Tables> tables;

 private:
  test::TempFolder folder_;
};

/// A picture drawn before a text, where it lies on the screen.
struct Drawn {
  Rect place;
  std::string path;
};

Rect onScreen(const Node& node, const Metrics& metrics) {
  return node.toWorld(metrics)(Rect::of(node.extent(metrics)));
}

/// Whether a line that a text wraps onto holds only a number ("2", "+10%", "1/6") or a unit ("초"), cut off from the
/// words that it counts.
bool standsAlone(std::string line, const std::string& lineBefore) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  while (!line.empty() && line.front() == ' ') line.erase(0, 1);
  if (line.empty() || line.find(' ') != std::string::npos) return false;
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t letters = 0;
  for (const char c : line) {
    if ((c & 0xC0) != 0x80 && !isDigit(c) && std::string_view("+-.,:/%").find(c) == std::string_view::npos) ++letters;
  }
  if (std::ranges::any_of(line, isDigit)) return letters <= 2;
  std::string before = lineBefore;
  while (!before.empty() && before.back() == ' ') before.pop_back();
  return lettersOf(line) <= 2 && !before.empty() && isDigit(before.back());
}

/// Goes over a screen and lists each shown text that reaches past the box recorded for it, or past the smallest
/// picture that it stands on: one drawn before it anywhere on the screen, such as a ribbon, a plate or a card, that
/// lies under its middle and is no more than a few lines high. The plate may be its own parent's, or the screen's
/// while the text is a row's.
class Overhangs {
 public:
  /// With `areasOnly`, it looks only at texts laid into areas.
  Overhangs(const platform::Canvas& metrics, std::string screen, std::map<std::string, std::string>& found,
            bool areasOnly = false)
      : metrics_(metrics), screen_(std::move(screen)), found_(found), areasOnly_(areasOnly) {}

  /// Looks at a node and all under it, in drawing order; a text whose middle a clipping list hides is not drawn, and
  /// what a list draws lies under its rows only where the list shows it.
  void look(const Node& node, const std::string& path, test::Fade fade = {}, std::optional<Rect> clip = std::nullopt) {
    if (!node.visible) return;
    const auto* text = node.as<TextNode>();
    if (text && fade.drawn(node) && !text->text.empty() &&
        (!clip || clip->contains(onScreen(node, metrics_).centre()))) {
      lookAtText(*text, path);
    }
    if (isPicture(node, fade)) {
      Rect place = onScreen(node, metrics_);
      if (!clip || clip->contains(place.centre())) drawn_.push_back({place, path});
    }
    for (const auto& child : node.children()) {
      const std::string at = path.empty() ? child->name : path + "/" + child->name;
      look(*child, at, fade.below(node), node.clips() ? std::optional(onScreen(node, metrics_)) : clip);
    }
  }

 private:
  static bool isPicture(const Node& node, test::Fade fade) {
    const auto* image = node.as<ImageNode>();
    const auto* button = node.as<ButtonNode>();
    return node.visible && fade.drawn(node) && ((image && image->texture) || (button && button->normal));
  }

  void lookAtText(const TextNode& text, const std::string& path) {
    const Rect place = onScreen(text, metrics_);
    // An image that draws nothing, holds only texts and is a few lines tall marks an area that the screen lays its
    // text into, such as an effect list's box: the text stays inside it.
    constexpr double kLines = 3;
    const auto* area = text.parent() ? text.parent()->as<ImageNode>() : nullptr;
    if (area && !area->texture && area->size && area->size->height >= kLines * text.fontSize &&
        std::ranges::all_of(area->children(), [](const auto& child) { return child->template as<TextNode>(); })) {
      const Rect room = onScreen(*area, metrics_);
      if (place.x < room.x - kSlack || place.y < room.y - kSlack || place.right() > room.right() + kSlack ||
          place.top() > room.top() + kSlack) {
        fault(path, "outside the area that it is laid into", place.height, room.height);
      }
    }
    if (areasOnly_) return;
    if (text.size && text.fixedBox) {
      const std::vector<std::string> lines = metrics_.wrappedLines(text, text.size->width);
      if (lines.size() > 1 && standsAlone(lines.back(), lines[lines.size() - 2])) {
        found_.emplace(fmt::format("{} {}: leaves \"{}\" alone on its last line", screen_, path, lines.back()),
                       fmt::format("in {:.0f}", text.size->width));
      }
    }
    if (text.size && !text.fixedBox) {
      const double box = text.size->width * std::abs(text.toWorld(metrics_).a);
      if (place.width > box + kSlack) fault(path, "wider than its box", place.width, box);
    }
    // What the text stands on is the last picture drawn under its middle; a taller one is a card or a panel, whose
    // room the box recorded for the text keeps.
    const auto behind = std::ranges::find_if(
        std::views::reverse(drawn_), [&](const Drawn& picture) { return picture.place.contains(place.centre()); });
    if (behind != std::views::reverse(drawn_).end() && behind->place.height <= 3 * place.height &&
        place.width > behind->place.width + kSlack) {
      fault(path, fmt::format("wider than {} behind it", behind->path), place.width, behind->place.width);
    }
    // An icon beside a text of no recorded box, such as a ship type's before a name, in the same row or cell: one
    // that the text does not stand on, no larger than two of its lines and clear of its middle, under the text's own
    // parent or a layout nested there. The text starts or ends clear of it.
    const std::string parent = path.substr(0, path.rfind('/') + 1);
    for (const Drawn& icon : drawn_) {
      if (text.size || !icon.path.starts_with(parent) || icon.place.contains(place.centre()) ||
          icon.place.width > 2 * place.height || icon.place.height > 2 * place.height) {
        continue;
      }
      const double across = std::min(place.right(), icon.place.right()) - std::max(place.x, icon.place.x);
      const double up = std::min(place.top(), icon.place.top()) - std::max(place.y, icon.place.y);
      if (across > 2 * kSlack && up > place.height / 2) {
        fault(path, fmt::format("drawn over {}", icon.path), across, icon.place.width);
      }
    }
  }

  void fault(const std::string& path, const std::string& what, double width, double room) {
    found_.emplace(fmt::format("{} {}: {}", screen_, path, what), fmt::format("{:.0f} of {:.0f}", width, room));
  }

  const platform::Canvas& metrics_;
  std::string screen_;
  std::map<std::string, std::string>& found_;
  std::vector<Drawn> drawn_;
  bool areasOnly_;
};

// Texts that reach past their place on purpose, by screen, path and what the check says of them, with the reason.
const std::set<std::string, std::less<>> kReviewedOverhangs = {
    // The hint runs along the bottom of the map, over a thin glow that only underlines its middle.
    "BOSSMAPINFO Text_148: wider than Image_533_Copy behind it",
    // The VIP notice is two lines under the watch's entry, and the strip behind it is the entry's caption.
    "HUANGCHENGMAIN watchNode/watchNodeVip/limit: wider than watchNode/watchNodeVip/Image_134 behind it",
    // The rule line runs across the popup under the title, over the title's small ornament.
    "JUNSHEN node/Text_2: wider than Image_96 behind it",
    // The explanation runs across the popup under its heading's glow.
    "LISTDESP panel/Text_1: wider than panel/head behind it",
    // The line under the two sides runs across the popup, over the small band between them, inside its own box.
    "MAPITEMENEMYINFOUI panel/Text_dia: wider than panel/Image_248 behind it",
};

// Every wired screen, and each page behind its tabs, at the sample state and its two edges, on the shipped tables and
// on a copy whose rows all bear their table's longest name: no shown text reaches past the box recorded for it, past
// the ribbon, plate or card behind it, or out of the area that it is laid into, nor runs over an icon of its row
// beside it, nor leaves a number alone on its last line, but those reviewed.
TEST(TextsInPlace, NoTextRunsPastItsRibbonOrBox) {
  LongestNames longest;
  std::map<std::string, std::string> found;
  // Pages and popups that no screen's road opens by itself are looked at alone, for the texts laid into their areas.
  const std::set<std::string> screens = test::everyScreen();
  for (data::Tables* tables : {&test::shippedTables(), longest.tables.get()}) {
    for (const test::State state : test::kStates) {
      for (const std::string& screen : test::screensAndPages()) {
        try {
          test::Player player(*tables);
          player.preview.sample() = test::stateOf(state, *tables);
          Node& root = player.preview.open(screen);
          const std::string layout = player.preview.layoutOf(screen);
          const auto look = [&] { Overhangs(player.canvas, screen, found, !screens.contains(screen)).look(root, ""); };
          look();
          test::forEachTabPage(allWiring(), layout, root, look);
        } catch (const std::exception& error) {
          ADD_FAILURE() << screen << " at " << test::nameOf(state) << ": " << error.what();
        }
      }
    }
  }
  std::string unreviewed;
  for (const auto& [fault, measure] : found) {
    if (!kReviewedOverhangs.contains(fault)) unreviewed += fmt::format("{} ({})\n", fault, measure);
  }
  EXPECT_EQ(unreviewed, "") << "texts past their places";
  std::string stale;
  for (const std::string& fault : kReviewedOverhangs) {
    if (!found.contains(fault)) stale += fault + "\n";
  }
  EXPECT_EQ(stale, "") << "reviewed overhangs that the check no longer finds";
}

// A title that must wrap to stay in its span keeps its number with the word before it.
TEST(TextsInPlace, AFittedTitleKeepsItsNumberWithItsWords) {
  test::Player player;
  for (const std::string words : {"나무돛 숨기기 2", "갑판 관통 관통 5", "공격력 증가 +10%"}) {
    SCOPED_TRACE(words);
    TextNode title({.name = "title", .position = {0, 0}, .anchor = {0, 0.5}}, {.text = words, .fontSize = 18});
    fitBetween(player.preview, title, 0, 70);
    ASSERT_TRUE(title.fixedBox);
    const std::vector<std::string> lines = player.canvas.wrappedLines(title, title.size->width);
    ASSERT_GT(lines.size(), 1U);
    EXPECT_FALSE(standsAlone(lines.back(), lines[lines.size() - 2])) << lines.back();
  }
}

// A text fitted into a span keeps inside it on both sides of where it stands, whatever its anchor: a centred one by the
// nearer edge, one that hangs from its left by the right edge alone.
TEST(TextsInPlace, ATextFittedBetweenTwoEdgesStaysBetweenThem) {
  test::Player player;
  for (const double anchor : {0.0, 0.5, 1.0}) {
    SCOPED_TRACE(anchor);
    TextNode text({.name = "line", .position = {100, 0}, .anchor = {anchor, 0.5}},
                  {.text = "보물 창고의 긴 이름과 그 설명이 한 줄에 서다", .fontSize = 24});
    fitBetween(player.preview, text, 40, 190);
    const Rect drawn = text.bounds(player.preview.canvas());
    EXPECT_GE(drawn.x, 40 - kSlack);
    EXPECT_LE(drawn.right(), 190 + kSlack);
    EXPECT_GE(text.fontSize, 12);
  }
}

}  // namespace
}  // namespace keel::app

namespace keel::app {
namespace {

/// Goes over a screen in drawing order and lists each shown text that a picture drawn after it among its siblings, or
/// within one of them, hides whole: an opaque back, such as a panel or a well, at its full opacity, that covers the
/// whole of the text. (A popup that a screen holds over all else, such as a round's result, hides the screen's texts on
/// purpose: it is no sibling of theirs.) It lists too each control on show that takes taps and that such a back drawn
/// anywhere after it hides whole while the back itself takes none, so that the hidden control still answers a tap.
class Covered {
 public:
  Covered(const platform::Canvas& metrics, std::string screen, std::set<std::string>& found)
      : metrics_(metrics), screen_(std::move(screen)), found_(found) {}

  void look(const Node& node, const std::string& path, test::Fade fade = {}, std::optional<Rect> clip = std::nullopt) {
    if (!node.visible) return;
    const Rect place = onScreen(node, metrics_);
    const auto* text = node.as<TextNode>();
    if (text && fade.drawn(node) && !text->text.empty() && (!clip || clip->contains(place.centre()))) {
      texts_.push_back({{place, path}, node.parent()});
    }
    if (takesTaps(node) && fade.drawn(node) && (!clip || clip->contains(place.centre())))
      controls_.push_back({place, path});
    const auto* image = node.as<ImageNode>();
    if (image && image->texture && fade.above * node.opacity >= 255 && (!clip || clip->contains(place.centre()))) {
      const platform::Look look = platform::lookOf({image->texture, Rect::of(node.extent(metrics_)), {}});
      if (look == platform::Look::Panel || look == platform::Look::Backdrop || look == platform::Look::Land) {
        for (const auto& [earlier, parent] : texts_) {
          if (within(node, parent) && covers(place, earlier.place))
            found_.insert(fmt::format("{} {}: under {}", screen_, earlier.path, path));
        }
        for (const Drawn& control : controls_) {
          if (!node.touch && covers(place, control.place))
            found_.insert(fmt::format("{} {}: answers taps under {}", screen_, control.path, path));
        }
      }
    }
    for (const auto& child : node.children()) {
      const std::string at = path.empty() ? child->name : path + "/" + child->name;
      look(*child, at, fade.below(node), node.clips() ? std::optional(onScreen(node, metrics_)) : clip);
    }
  }

 private:
  static bool takesTaps(const Node& node) {
    if (!node.touch) return false;
    if (const auto* button = node.as<ButtonNode>()) return button->enabled;
    if (const auto* box = node.as<CheckBoxNode>()) return box->enabled;
    return node.as<SliderNode>() != nullptr;
  }

  static bool within(const Node& node, const Node* parent) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
      if (above == parent) return true;
    }
    return false;
  }

  static bool covers(const Rect& over, const Rect& under) {
    return over.x <= under.x && over.y <= under.y && over.right() >= under.right() && over.top() >= under.top();
  }

  const platform::Canvas& metrics_;
  std::string screen_;
  std::set<std::string>& found_;
  std::vector<std::pair<Drawn, const Node*>> texts_;
  std::vector<Drawn> controls_;
};

// Texts that an opaque back hides on purpose, by screen and path, with the reason.
const std::set<std::string, std::less<>> kReviewedCovered = {
    // The tavern's stretched panels stand open, each over the closed look of its side, whose cost and free lines it
    // repeats in its own.
    "QUBLICHOUSEUI panel/Text_43: under panel/lashenzuo",
    "QUBLICHOUSEUI panel/Text_43_Copy_0: under panel/lashenyou",
    "QUBLICHOUSEUI panel/Text_43_Copy_0_Copy: under panel/lashenyou",
    "QUBLICHOUSEUI panel/tishi1: under panel/lashenzuo",
    "QUBLICHOUSEUI panel/tishi1_Copy: under panel/lashenyou",
    "QUBLICHOUSEUI panel/title_haveItemNum: under panel/lashenzuo",
};

// Every wired screen, and each page behind its tabs, at the sample state and its two edges: no text on show lies
// wholly under an opaque back drawn after it, as words that say a list is empty would under the list's well, and no
// control that takes taps lies hidden under one that lets the taps through.
TEST(TextsInPlace, NoShownTextLiesUnderAnOpaqueBack) {
  std::set<std::string> found;
  for (const test::State state : test::kStates) {
    for (const std::string& screen : test::screensAndPages()) {
      try {
        test::Player player;
        player.preview.sample() = test::stateOf(state);
        Node& root = player.preview.open(screen);
        const auto look = [&] { Covered(player.canvas, screen, found).look(root, ""); };
        look();
        test::forEachTabPage(allWiring(), player.preview.layoutOf(screen), root, look);
      } catch (const std::exception& error) {
        ADD_FAILURE() << screen << " at " << test::nameOf(state) << ": " << error.what();
      }
    }
  }
  std::string covered, stale;
  for (const std::string& fault : found) {
    if (!kReviewedCovered.contains(fault)) covered += fault + "\n";
  }
  for (const std::string& fault : kReviewedCovered) {
    if (!found.contains(fault)) stale += fault + "\n";
  }
  EXPECT_EQ(covered, "") << "texts on show that an opaque back hides";
  EXPECT_EQ(stale, "") << "reviewed texts that no back hides any more";
}

/// Goes over a screen and lists each word picture on show whose words a label beside it on the same line, or over it,
/// writes again: a label drawn on a word picture that already says it reads twice, as "공격 공격:". It lists too each
/// button whose title lies on a word picture that the button holds, so that two words are piled in one place.
class WordsTwice {
 public:
  WordsTwice(const platform::Canvas& metrics, std::string screen, std::set<std::string>& found)
      : metrics_(metrics), screen_(std::move(screen)), found_(found) {}

  void look(const Node& node, const std::string& path, test::Fade fade = {}) {
    if (!node.visible) return;
    if (fade.drawn(node)) {
      if (const auto* text = node.as<TextNode>(); text && !text->text.empty()) {
        texts_.push_back({{onScreen(node, metrics_), path}, text->text});
      }
      // A button's title stands at the middle of its face.
      if (const auto* button = node.as<ButtonNode>(); button && !button->title.empty()) {
        const Rect face = onScreen(node, metrics_);
        const double scale = face.width / std::max(1.0, node.extent(metrics_).width);
        const Size words = metrics_.textSize({.text = button->title, .fontSize = button->titleSize});
        const Vec2 middle = face.centre();
        texts_.push_back({{{middle.x - words.width * scale / 2, middle.y - words.height * scale / 2,
                            words.width * scale, words.height * scale},
                           path + std::string(kTitle)},
                          button->title});
      }
      const Texture* picture = nullptr;
      if (const auto* image = node.as<ImageNode>()) picture = &image->texture;
      if (const auto* button = node.as<ButtonNode>()) picture = &button->face();
      if (picture && *picture) {
        if (const std::optional<std::string_view> words = platform::sketchWordsOf(picture->name)) {
          pictures_.push_back({{onScreen(node, metrics_), path}, std::string(*words)});
        }
      }
    }
    for (const auto& child : node.children()) {
      look(*child, path.empty() ? child->name : path + "/" + child->name, fade.below(node));
    }
  }

  /// Notes each pair found, once the screen has been gone over.
  void note() const {
    for (const auto& [picture, words] : pictures_) {
      for (const auto& [text, written] : texts_) {
        if (besides(picture.place, text.place) && writes(written, words)) {
          found_.insert(fmt::format("{} {} \"{}\": {} \"{}\"", screen_, picture.path, words, text.path, written));
        } else if (text.path.ends_with(kTitle) &&
                   picture.path.starts_with(text.path.substr(0, text.path.size() - kTitle.size()) + "/") &&
                   piled(picture.place, text.place)) {
          found_.insert(
              fmt::format("{} {} \"{}\": {} \"{}\" piled on it", screen_, picture.path, words, text.path, written));
        }
      }
    }
  }

 private:
  struct Worded {
    Drawn drawn;
    std::string words;
  };

  /// Whether a text says the words again, as a label: the same words, or they and a colon.
  static bool writes(std::string text, const std::string& words) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n')) text.pop_back();
    while (!text.empty() && text.front() == ' ') text.erase(0, 1);
    for (const std::string_view colon : {":", "："}) {
      if (text.ends_with(colon)) text.resize(text.size() - colon.size());
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text == words;
  }

  static constexpr std::string_view kTitle = " (title)";

  /// Whether a text lies on a word picture, each over the other's middle, so that two words are drawn in one place.
  static bool piled(const Rect& picture, const Rect& text) {
    return picture.contains(text.centre()) && text.contains(picture.centre());
  }

  /// Whether two places overlap, or stand on one line with no more than a line's height between them.
  static bool besides(const Rect& one, const Rect& other) {
    const double low = std::max(one.y, other.y), high = std::min(one.top(), other.top());
    if (high <= low) return false;
    const double gap = std::max(one.x, other.x) - std::min(one.right(), other.right());
    return gap <= std::min(one.height, other.height);
  }

  const platform::Canvas& metrics_;
  std::string screen_;
  std::set<std::string>& found_;
  std::vector<Worded> pictures_, texts_;
};

// Every wired screen, and each page behind its tabs, at the sample state and its two edges: no word picture's words are
// written again by a text beside it.
TEST(TextsInPlace, NoWordPictureIsWrittenAgainBesideIt) {
  std::set<std::string> found;
  for (const test::State state : test::kStates) {
    for (const std::string& screen : test::screensAndPages()) {
      try {
        test::Player player;
        player.preview.sample() = test::stateOf(state);
        Node& root = player.preview.open(screen);
        const auto look = [&] {
          WordsTwice twice(player.canvas, screen, found);
          twice.look(root, "");
          twice.note();
        };
        look();
        test::forEachTabPage(allWiring(), player.preview.layoutOf(screen), root, look);
      } catch (const std::exception& error) {
        ADD_FAILURE() << screen << " at " << test::nameOf(state) << ": " << error.what();
      }
    }
  }
  std::string twice;
  for (const std::string& pair : found) twice += pair + "\n";
  EXPECT_EQ(twice, "") << "word pictures whose words a text beside them writes again";
}

}  // namespace
}  // namespace keel::app
