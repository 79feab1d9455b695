/*
 * Builds the wires that the header declares and keeps the program's two registries, of wirings and
 * of aftermaths. Most functions here only describe: they return a `Wire` value, and no node is
 * touched until the preview applies it. Some wires carry plain data in their fields, while others
 * carry a function in `code`, usually made through `runsOn`. Groups are flattened as they are
 * built, and `Wiring::of` stores the resulting list under its layout.
 */
#include "app/wire.h"

#include <stdexcept>
#include <utility>

#include "app/filling/message_box.h"
#include "app/preview.h"
#include "data/text/placeholders.h"
#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

using Kind = Wire::Kind;

// A static inside a function is made on the first call, so constants in other source files can
// register during start-up, in whatever order those files are initialised. A vector at namespace
// scope might not be constructed yet.
std::vector<Wiring>& registered() {
  static std::vector<Wiring> all;
  return all;
}

Wire wire(Kind kind, std::string_view node, std::string_view target = {}) {
  return {.kind = kind, .node = std::string(node), .target = std::string(target)};
}

// The wire comes by value, so each modifier changes a copy and a shared pattern keeps its
// settings. `Member` and `Value` are separate types so that a `string_view` can be assigned to a
// `std::string` member.
template <class Member, class Value>
Wire changed(Wire wire, Member Wire::*member, const Value& value) {
  wire.*member = value;
  return wire;
}

/// The code gets the named node in place of the root.
Wire runsOn(std::string_view node, Wire::Code code) { return changed(runs(std::move(code)), &Wire::node, node); }

Wire substituted(Wire pattern, std::string_view name) {
  for (std::string* text : {&pattern.node, &pattern.target, &pattern.heldName}) {
    // Stepping past the inserted name keeps a "#" within that name from being replaced again,
    // without end. With "12", "node#/icon#" becomes "node12/icon12".
    for (std::size_t at = 0; (at = text->find('#', at)) != std::string::npos; at += name.size())
      text->replace(at, 1, name);
  }
  for (Wire& part : pattern.parts) part = substituted(std::move(part), name);
  return pattern;
}

}  // namespace

Wire Wire::at(double x, double y) const { return changed(*this, &Wire::offset, scene::Vec2{x, y}); }

Wire Wire::centred() const { return changed(*this, &Wire::inTheMiddle, true); }

Wire Wire::scale(double by) const { return changed(*this, &Wire::factor, by); }

Wire Wire::named(std::string_view name) const { return changed(*this, &Wire::heldName, name); }

Wire Wire::columns(int number) const { return changed(*this, &Wire::across, number); }

Wire Wire::cell(double width, double height) const { return changed(*this, &Wire::size, scene::Size{width, height}); }

// A group of tabs has no node of its own, so its `node` field is free to carry the holder. On a
// wire that acts on a node, this would replace that node.
Wire Wire::into(std::string_view holder) const { return changed(*this, &Wire::node, holder); }

// Both names are replaced: leaving out `dark` clears the default "Image_an".
Wire Wire::lighting(std::string_view lit, std::string_view dark) const {
  return changed(changed(*this, &Wire::litName, lit), &Wire::darkName, dark);
}

Wire opens(std::string_view button, std::string_view screen) { return wire(Kind::Opens, button, screen); }

Wire goesTo(std::string_view button, std::string_view screen) { return wire(Kind::GoesTo, button, screen); }

Wire closes(std::string_view button) { return wire(Kind::Closes, button); }

Wire asks(std::string_view button, const data::NamedDialog& message, const std::vector<std::string>& values) {
  // The message and its values are copied into the wire, since the tap may come after the
  // arguments are gone.
  const Message question{message, values};
  return onTap(button, runs([question](Preview& preview, scene::Node&) { showMessage(preview, question); }));
}

Wire taps(std::string_view node) {
  Wire tap = runsOn(node, [path = std::string(node)](Preview&, scene::Node& tapped) {
    // The node must have its tap handler by the time this runs. The path is captured for the error
    // text, as the code receives just the node.
    if (!tapped.onTap) throw std::out_of_range("nothing happens on a tap of " + path);
    tapped.onTap();
  });
  tap.once = true;
  return tap;
}

Wire chosen(std::string_view node) {
  return runsOn(node, [](Preview& preview, scene::Node& tapped) { preview.chose(tapped); });
}

Wire toggles(std::string_view button, std::string_view node) { return wire(Kind::Toggles, button, node); }

Wire shows(std::string_view node) { return wire(Kind::Shows, node); }

Wire hides(std::string_view node) { return wire(Kind::Hides, node); }

Wire moves(std::string_view node, double x, double y) { return wire(Kind::Moves, node).at(x, y); }

Wire says(std::string_view node, std::string_view words) { return wire(Kind::Says, node, words); }

Wire fills(std::string_view node, std::string_view value) {
  return runsOn(node, [value = std::string(value)](Preview&, scene::Node& filled) {
    auto& text = filled.at<scene::TextNode>("");
    // The text as it stands serves as the template, and the result takes its place.
    text.setText(data::fillPositional(text.text, {value}));
  });
}

Wire paints(std::string_view node, std::string_view picture) { return wire(Kind::Paints, node, picture); }

Wire paints(std::string_view node, std::string_view picture, scene::Size size, scene::Vec2 place) {
  return changed(paints(node, picture), &Wire::size, size).at(place.x, place.y);
}

Wire labels(std::string_view node, std::string_view words, scene::Vec2 place) {
  const scene::NodeRecord middle{.name = "label", .position = place, .anchor = {0.5, 0.5}};
  const scene::TextRecord text{.text = std::string(words), .fontSize = 22, .hAlign = scene::HAlign::Centre};
  return runsOn(node,
                [=](Preview&, scene::Node& holder) { holder.add(std::make_unique<scene::TextNode>(middle, text)); });
}

Wire labelsAfter(std::string_view picture, std::string_view words, double middle) {
  // The gap between the word and its value.
  constexpr double kGap = 2;
  const scene::TextRecord text{.text = std::string(words), .fontSize = 22, .hAlign = scene::HAlign::Left};
  return runsOn(picture, [=](Preview&, scene::Node& holder) {
    // The width is read when the wire runs, as there is no node yet when it is written. A picture
    // 30 wide puts the label at x 32, one without a size at 2; the anchor's 0 makes longer words
    // grow to the right.
    const double right = holder.size ? holder.size->width : 0;
    const scene::NodeRecord start{.name = "label", .position = {right + kGap, middle}, .anchor = {0, 0.5}};
    holder.add(std::make_unique<scene::TextNode>(start, text));
  });
}

Wire spansScreen(std::string_view node) {
  // Whether the root is meant is noted now, because the code later gets a node and not its path.
  return runsOn(node, [isRoot = node.empty()](Preview&, scene::Node& spanning) {
    if (isRoot) spanning.name = "Layer";
    spanning.size = scene::kDesignSize;
  });
}

Wire passesTaps(std::string_view node) {
  return runsOn(node, [](Preview&, scene::Node& panel) { panel.touch = false; });
}

Wire holds(std::string_view node, std::string_view layout) { return wire(Kind::Holds, node, layout); }

Wire rows(std::string_view node, std::string_view layout, int count) {
  return changed(wire(Kind::Rows, node, layout), &Wire::count, count);
}

Wire over(std::string_view layout) { return wire(Kind::Over, "", layout); }

Wire runs(Wire::Code code) { return {.kind = Kind::Runs, .code = std::move(code)}; }

Wire unanswered(std::string_view node, std::string_view reason) { return wire(Kind::Unanswered, node, reason); }

Wire madeTouchable(std::string_view node, std::string_view reason) { return wire(Kind::MadeTouchable, node, reason); }

Wire group(const std::vector<Wire>& wires) {
  Wire all{.kind = Kind::Group};
  // Unpacking one level is enough, as a group built here holds no other group: a and group(b, c)
  // give a, b, c. A `Tabs` wire has its own kind and stays whole.
  for (const Wire& member : wires) {
    if (member.kind == Kind::Group) {
      all.parts.insert(all.parts.end(), member.parts.begin(), member.parts.end());
    } else {
      all.parts.push_back(member);
    }
  }
  return all;
}

Wire each(std::initializer_list<std::string_view> names, const Wire& pattern) {
  return each(std::vector(names), [&](std::string_view name) { return substituted(pattern, name); });
}

Wire each(int first, int last, const Wire& pattern) {
  return each(first, last, [&](int number) { return substituted(pattern, std::to_string(number)); });
}

Wire each(int first, int last, const std::function<Wire(int)>& make) {
  std::vector<Wire> wires;
  // A `last` below `first` gives an empty group, which adds no wires.
  for (int number = first; number <= last; ++number) wires.push_back(make(number));
  return group(wires);
}

Wire page(std::string_view button, std::string_view layout) { return wire(Kind::Tab, button, layout); }

Wire page(std::string_view button, std::string_view layout, Wire::Code fill) {
  Wire tab = page(button, layout);
  tab.code = std::move(fill);
  return tab;
}

// Tabs made by `each` arrive as a group, so `group` first unpacks them into direct members.
// Changing the kind afterwards keeps an outer group from dissolving the set.
Wire tabs(const std::vector<Wire>& members) { return changed(group(members), &Wire::kind, Kind::Tabs); }

Wiring Wiring::of(const std::vector<Wire>& all) const {
  // The caller gets a copy of the registered entry, so later growth of the vector cannot leave it
  // dangling. Each call adds an entry, even for a layout that already has one.
  return registered().emplace_back(Wiring{layout, standsIn, group(all).parts});
}

// Nothing is registered until `of` is called on the result.
Wiring wiring(std::string_view layout) { return {std::string(layout)}; }

Wiring standIn(std::string_view layout) { return {std::string(layout), true}; }

const std::vector<Wiring>& allWiring() { return registered(); }

namespace {

std::vector<Aftermath>& aftermaths() {
  static std::vector<Aftermath> all;
  return all;
}

}  // namespace

bool afterEveryChange(Aftermath aftermath) {
  aftermaths().push_back(std::move(aftermath));
  // The value reports nothing: it gives a constant at namespace scope something to be initialised
  // with, and that initialisation performs the registration.
  return true;
}

const std::vector<Aftermath>& allAftermaths() { return aftermaths(); }

}  // namespace keel::app
