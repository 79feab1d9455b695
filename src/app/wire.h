#pragma once

// The vocabulary in which the preview's wiring is written. Nodes are named by their name paths from the root of the
// layout being wired, "" being that root. A screen is named by its registry key, or by the path of its layout.

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/text/named_dialogs.h"
#include "platform/scene/geometry.h"

namespace keel::scene {
class Node;
}

namespace keel::app {

class Preview;
struct Sample;

/// One thing that the preview does to a layout when it has built it.
struct [[nodiscard]] Wire {
  enum class Kind {
    // What a tap does.
    Opens,
    GoesTo,
    Closes,
    Toggles,
    OnTap,
    Switches,
    Tabs,
    Tab,
    // How a node looks.
    Shows,
    Hides,
    Moves,
    Says,
    Paints,
    // What it holds.
    Holds,
    Rows,
    Over,

    Group,
    Runs,
    // What the preview knowingly leaves as it is.
    Unanswered,
    MadeTouchable,
  };
  using Code = std::function<void(Preview&, scene::Node& root)>;

  Kind kind;
  std::string node;
  std::string target;  ///< A screen, a layout, another node, words or a picture.
  std::vector<Wire> parts;
  Code code;
  scene::Vec2 offset;
  bool inTheMiddle = false;
  /// An action, such as a `taps`, that a screen opened on it runs once, and not again when it is filled anew.
  bool once = false;
  double factor = 1;
  int count = 0;
  int across = 1;
  std::optional<scene::Size> size;  ///< Of a picture, or of the cell of a row.
  std::string heldName;
  std::string litName = "Image_liang";
  std::string darkName = "Image_an";

  /// Moves a held layout, a scene, a tab's page or the first row from where it would stand.
  Wire at(double x, double y) const;
  /// Puts the middle of what a held layout or a tab's page draws on the middle of the node that holds it.
  Wire centred() const;
  Wire scale(double by) const;
  /// Makes a held layout a lasting child of its holder under this name, so that later wires can reach into it.
  Wire named(std::string_view name) const;
  /// Sets rows in a grid.
  Wire columns(int number) const;
  /// The room that each row takes; without it, the bounds of what the row draws and a small margin.
  Wire cell(double width, double height) const;
  /// The node into which tabs put their pages.
  Wire into(std::string_view holder) const;
  /// The children of each tab that show while it is, and while it is not, the current one.
  Wire lighting(std::string_view lit, std::string_view dark = {}) const;
};

/// A tap opens a screen over this one.
Wire opens(std::string_view button, std::string_view screen);
/// A tap opens a screen in place of this one.
Wire goesTo(std::string_view button, std::string_view screen);
/// A tap closes the screen. A button with "close" in its name needs no wire for that.
Wire closes(std::string_view button);
/// A tap opens the message box on a row of Config_Message, with values for its placeholders.
Wire asks(std::string_view button, const data::NamedDialog& message, const std::vector<std::string>& values = {});
/// A tap shows a node, and the next hides it.
Wire toggles(std::string_view button, std::string_view node);

Wire shows(std::string_view node);
Wire hides(std::string_view node);
/// Puts a node that its template leaves off the screen, or off centre, at a place in its parent.
Wire moves(std::string_view node, double x, double y);
/// Replaces a text, or a button's title, whose placeholder is empty, or would run over its neighbours.
Wire says(std::string_view node, std::string_view words);
/// Puts a value in the place of the one "%s" of a text.
Wire fills(std::string_view node, std::string_view value);
/// Gives an image, or a button, another picture: a file or a frame.
Wire paints(std::string_view node, std::string_view picture);
/// Stretches the picture to a size. A node that is neither image nor button gets an image as its child, at `place`.
Wire paints(std::string_view node, std::string_view picture, scene::Size size, scene::Vec2 place = {});
/// Gives a node a text of the preview's own, with its middle at `place`.
Wire labels(std::string_view node, std::string_view words, scene::Vec2 place);
/// Gives a word picture, such as "Lv", a value of the preview's own that starts right after it, at a height in it, so
/// that a longer value grows away from the word.
Wire labelsAfter(std::string_view picture, std::string_view words, double middle);
/// Gives a node the size of the screen. Done to a root, it makes a whole screen of the layout.
Wire spansScreen(std::string_view node = {});
/// Keeps a panel from taking the taps that are meant for what lies under it.
Wire passesTaps(std::string_view node);

/// A node holds a layout, whose origin lies on the node's own: its lower-left corner.
Wire holds(std::string_view node, std::string_view layout);
/// A list, a scroll area, a paged view or any other node holds a row layout a few times, from its upper left.
Wire rows(std::string_view node, std::string_view layout, int count = 4);
/// The layout stands over a scene.
Wire over(std::string_view layout);
/// Fills the layout by code. It is for the few shared pieces that the preview fills from tables.
Wire runs(Wire::Code code);

/// Says why a node that takes touches is left without an answer here: what it does is the server's, a payment's or a
/// battle's, or the game gives it none. It changes nothing; the check of the preview's controls reads it.
Wire unanswered(std::string_view node, std::string_view reason);
/// Says why a node that its layout leaves untouchable answers a tap here: the game makes it touchable.
Wire madeTouchable(std::string_view node, std::string_view reason);

/// Several wires as one. It may stand wherever they could.
Wire group(const std::vector<Wire>& wires);
/// The wires once for each name, which takes the place of every "#" in their paths, words and pictures.
Wire each(std::initializer_list<std::string_view> names, const Wire& pattern);
/// The same for each number from `first` to `last`, both included: `each(1, 5, shows("panel/star#"))`.
Wire each(int first, int last, const Wire& pattern);
/// For wires that are computed from their number.
Wire each(int first, int last, const std::function<Wire(int)>& make);
/// For wires that are made from the entries of a table.
template <class Table, class Make>
Wire each(const Table& table, Make make) {
  std::vector<Wire> wires;
  for (const auto& entry : table) wires.push_back(make(entry));
  return group(wires);
}

/// A tap applies other wires.
Wire onTap(std::string_view button, const std::same_as<Wire> auto&... wires) {
  return {.kind = Wire::Kind::OnTap, .node = std::string(button), .parts = group({wires...}).parts};
}

/// A tap opens a screen over this one and applies wires to it, such as a `taps` of the tab or view that it opens on.
Wire opensOn(std::string_view button, std::string_view screen, const std::same_as<Wire> auto&... wires) {
  return {.kind = Wire::Kind::Opens,
          .node = std::string(button),
          .target = std::string(screen),
          .parts = group({wires...}).parts};
}

/// Does at once what a tap on a node does.
Wire taps(std::string_view node);
/// Among the wires of a tap on a node, notes the tap as a choice, such as a tab wired by hand: when the screen is
/// filled again, the tap is made again.
Wire chosen(std::string_view node);

/// A tap applies other wires, and the next undoes them as leaving a tab does.
Wire switches(std::string_view button, const std::same_as<Wire> auto&... wires) {
  return {.kind = Wire::Kind::Switches, .node = std::string(button), .parts = group({wires...}).parts};
}

/// A tab whose wires hold while it is the current one. At other times what they show is hidden, what they hide is
/// shown, and the rest is as it was. A wire that cannot be undone, such as `runs` or a `named` layout, is a fault here.
Wire tab(std::string_view button, const std::same_as<Wire> auto&... wires) {
  return {.kind = Wire::Kind::Tab, .node = std::string(button), .parts = group({wires...}).parts};
}
/// A tab that puts a page into the node that its group names with `into`.
Wire page(std::string_view button, std::string_view layout);
/// The same, with code that fills the page once it is placed. What it fills goes with the page when the tab is left.
Wire page(std::string_view button, std::string_view layout, Wire::Code fill);
/// A group of tabs, of which the first is current at the start. The current one keeps its pressed face, and shows its
/// `Image_liang` or `selected` in place of its `Image_an`.
Wire tabs(const std::vector<Wire>& members);

/// The wires of one layout. They hold wherever it is built: as a screen, a page, a row or nested in another.
struct Wiring {
  std::string layout;
  bool standsIn = false;
  std::vector<Wire> wires;

  /// Gives the layout its wires: `const Wiring bag = wiring("ui/bag/BagUI").of({...});`
  Wiring of(const std::vector<Wire>& all) const;
};

Wiring wiring(std::string_view layout);
/// For a layout that is the game's own and not Keel's: the preview makes an empty screen, and wires that.
Wiring standIn(std::string_view layout);

/// Every wiring that is linked into the program. A layout may have several, each from its own feature.
const std::vector<Wiring>& allWiring();

/// What the game shows after an action that changed the state, whatever screen the action was taken on, such as the
/// banner of a risen combat power. It reads the state as it now stands, and is handed the state as it stood before.
using Aftermath = std::function<void(Preview&, const Sample& before)>;
/// Registers one where its feature is wired: `const bool announced = afterEveryChange(...);`.
bool afterEveryChange(Aftermath aftermath);
/// Every one that is linked into the program.
const std::vector<Aftermath>& allAftermaths();

}  // namespace keel::app
