#pragma once

// The vocabulary in which layouts are written.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/style.h"

namespace keel::layout {

using scene::Colour;
using scene::Gravity;
using scene::HAlign;
using scene::Shadow;
using scene::Size;
using scene::VAlign;
using scene::Vec2;

struct Description;
class Element;
using Elements = std::vector<Element>;

/// A node of a layout with all below it. It is a value: each function returns a changed copy, and the last word on a
/// property holds. A property that the node's kind does not have is a LayoutError.
class [[nodiscard]] Element {
 public:
  explicit Element(Description description);
  Element(const Element& other);
  Element& operator=(const Element& other);
  ~Element();

  const Description& description() const { return *description_; }

  // Every kind.
  Element named(std::string_view name) const;
  Element tag(int number) const;
  /// Where its anchor stands, from the lower-left corner of its parent's box, y upwards.
  Element at(double x, double y) const;
  Element at(Vec2 position) const;
  Element size(double width, double height) const;
  Element anchor(double x, double y) const;
  Element anchorLeft() const;   ///< (0, 0.5)
  Element anchorRight() const;  ///< (1, 0.5)
  Element anchorCentre() const;
  Element scale(double factor) const;
  Element scale(double x, double y) const;
  Element mirrored() const;  ///< Left to right, by negating the x scale given so far.
  Element flipped() const;   ///< Top to bottom, likewise.
  Element skew(double x, double y) const;
  Element rotated(double degreesClockwise) const;
  Element opacity(int level) const;
  Element colour(Colour tint) const;
  Element colour(int red, int green, int blue) const;
  Element hidden(bool hide = true) const;
  Element touch(bool takes = true) const;
  /// Appends to the children that it has.
  Element children(const Elements& more) const;

  // Images, buttons and bars: the picture stretches to the size. The centre is given from its top-left corner.
  Element nineSlice() const;
  Element nineSlice(double x, double y, double width, double height) const;

  // Texts.
  Element fontSize(int points) const;
  Element shadow(Shadow cast = {}) const;  ///< Black at (0, -1) unless said.
  Element box(double width, double height) const;
  Element align(HAlign across) const;
  Element align(VAlign down) const;
  Element align(HAlign across, VAlign down) const;
  Element centred() const;  ///< Both ways.

  // Buttons.
  Element title(std::string_view words) const;
  Element titleSize(int points) const;
  Element titleColour(Colour ink) const;
  Element titleShadow(Shadow cast = {}) const;
  Element pressed(std::string_view frame) const;
  Element disabled(std::string_view frame) const;
  Element allStates() const;  ///< The normal face is also the pressed and the disabled one.

  // Bars and sliders.
  Element percent(double filled) const;
  Element fromRight() const;

  // Panels, lists and scroll areas.
  Element clipping(bool clips = true) const;

  // Lists and scroll areas.
  Element horizontal() const;
  Element bounce(bool springs = true) const;
  Element backgroundOpacity(int level) const;
  Element gap(double points) const;
  Element gravity(Gravity across) const;
  Element inner(double width, double height) const;
  Element backgroundInsets(double x, double y, double width, double height) const;

  // Check boxes.
  Element selected(bool ticked = true) const;
  Element withoutDisabledFaces() const;

 private:
  template <class Change>
  Element with(Change change) const;
  template <class... Records, class Change>
  Element withOwn(std::string_view property, Change change) const;

  std::shared_ptr<const Description> description_;
};

// Roots.

Element screen(const Elements& children);     ///< "Layer", 1334×750.
Element oldScreen(const Elements& children);  ///< "Layer", 960×640.
Element node(const Elements& children);       ///< "Node", 0×0: a bare origin.
Element root(std::string_view name, double width, double height, const Elements& children);

// Nodes that are anchored at their centre.

/// Without a frame it draws nothing until the game gives it one.
Element image(std::string_view name, std::string_view frame = {});
Element imageFile(std::string_view name, std::string_view path);
/// The picture is "#" and a frame, or a file's path, or nothing.
Element sprite(std::string_view name, std::string_view picture = {});
/// White, of size 20, without shadow.
Element text(std::string_view name, std::string_view words = {});
/// Takes touches. Its title is empty, of size 24 and dark grey.
Element button(std::string_view name, std::string_view face = {});
Element progressBar(std::string_view name, std::string_view frame);
/// The game's one check box, 50×50 and ticked.
Element checkBox(std::string_view name);
Element slider(std::string_view name, std::string_view bar, std::string_view progress, std::string_view ball);
/// "BaseSprite_<id>", 46×46.
Element effect(int id);
/// "BaseSprite_<id>_<number>", for one of several.
Element effect(int id, int number);

// Nodes that are anchored at their lower-left corner.

Element container(std::string_view name);
/// Neither clips nor takes touches unless told to.
Element panel(std::string_view name);
/// Vertical; clips, bounces and takes touches.
Element list(std::string_view name);
/// Vertical; clips and takes touches.
Element scroll(std::string_view name);
Element pageView(std::string_view name);
/// Another layout. It keeps the size of its own root unless given one.
Element nested(std::string_view name, std::string_view path);

// Runs of nodes. They stand among their siblings as if written out, and a property given to a run goes to each node.

Element group(const Elements& members);
/// One node, or one run, for each number from `first` to `last`, both included.
Element each(int first, int last, const std::function<Element(int)>& make);
/// One node, or one run, for each entry of a table.
template <class Table, class Make>
Element each(const Table& table, Make make) {
  Elements members;
  for (const auto& entry : table) members.push_back(make(entry));
  return group(members);
}
/// The element if the condition holds, otherwise no node at all.
Element when(bool condition, const Element& element);

/// numbered("star", 3) is "star3", and numbered("common_qm", 1, ".png") "common_qm1.png".
std::string numbered(std::string_view prefix, int number, std::string_view suffix = {});

/// Puts a layout into the catalogue: `const Layout bag("ui/bag/BagUI", [] { return screen({...}); });`
struct Layout {
  Layout(std::string_view path, std::function<Element()> describe);
};

/// Puts one layout into the catalogue for each member of a table.
struct Family {
  template <class Table, class PathOf, class Describe>
  Family(const Table& members, PathOf pathOf, Describe describe) {
    for (const auto& member : members) Layout(pathOf(member), [member, describe] { return describe(member); });
  }
};

}  // namespace keel::layout
