/*
 * Turns the calls in which a layout is written into trees of constant, shared descriptions. A
 * factory function fills in the record of its kind, and a property function then copies the
 * description, changes the copy and wraps it in a new element. Properties that only some kinds
 * have go through `withOwn`, the others straight to `with`. Runs made by `group` hand a change on
 * to their members and dissolve in `append` once they are given to a parent.
 */
#include "layout/element.h"

#include "layout/description.h"

namespace keel::layout {

using namespace scene;

namespace {

// The stretching centre as x, y, width and height: it begins 9 in from the left and the top and
// ends at 21 both ways.
constexpr Rect kUsualInsets{9, 9, 12, 12};

// The source decides how the name is looked up later: a frame is sought in the loaded sheets, a
// file is opened by its path.
Texture frameOf(std::string_view name) { return {std::string(name), Texture::Source::Frame}; }

Texture fileOf(std::string_view path) { return {std::string(path), Texture::Source::File}; }

Element cornered(std::string_view name, Description::Own own) {
  return Element({.common = {.name = std::string(name)}, .own = std::move(own)});
}

Element centredOn(std::string_view name, Description::Own own) { return cornered(name, std::move(own)).anchorCentre(); }

// Puts the members of a run in the run's place, runs within runs too, so that no run is left among
// a parent's children: a, group({b, group({c})}) becomes a, b, c. An empty run adds nothing.
void append(Elements& children, const Elements& more) {
  for (const Element& element : more) {
    if (element.description().isRun) {
      append(children, element.description().children);
    } else {
      children.push_back(element);
    }
  }
}

std::uint8_t byteOf(int level) {
  // Checked before the cast, which would turn 256 into 0 without a word.
  if (level < 0 || level > 255) throw LayoutError(std::to_string(level) + " is not within 0 to 255");
  return static_cast<std::uint8_t>(level);
}

}  // namespace

// From here on the description can be reached only as const, which is what lets copies of an
// element share it.
Element::Element(Description description) : description_(std::make_shared<Description>(std::move(description))) {}
// A copy shares the description and does not copy the tree. As the copy operations are declared,
// there are no implicit moves: `std::move` on an element copies the pointer too, and the source
// keeps its description.
Element::Element(const Element& other) = default;
Element& Element::operator=(const Element& other) = default;
Element::~Element() = default;

template <class Change>
Element Element::with(Change change) const {
  // Copies this node's record and its list of children, but the children go on sharing their own
  // descriptions, so the cost does not grow with the depth of the tree.
  Description changed = *description_;
  if (changed.isRun) {
    // A run has no node to carry the property, so the change is applied once to each member. This
    // holds for `children` as well: every member gets the new children below it.
    for (Element& member : changed.children) member = member.with(change);
  } else {
    change(changed);
  }
  return Element(std::move(changed));
}

template <class... Records, class Change>
Element Element::withOwn(std::string_view property, Change change) const {
  return with([&](Description& it) {
    // `get_if` gives null for a record of another kind; otherwise the change is made and the comma
    // yields true, whatever the change returns.
    const auto changes = [&](auto* record) { return record && (change(*record), true); };
    // The fold stops at the first kind that fits. `nineSlice` on a button finds no ImageRecord,
    // changes the ButtonRecord and does not try the progress bar.
    if ((changes(std::get_if<Records>(&it.own)) || ...)) return;
    // Only the copy is lost; the element itself stays as it was. In a run the kind is checked
    // member by member, so one image among texts makes `fontSize` fail, while an empty run takes
    // any property.
    throw LayoutError(it.common.name + ": " + std::string(it.kindName()) + " has no " + std::string(property));
  });
}

Element Element::named(std::string_view name) const {
  return with([&](Description& it) { it.common.name = name; });
}

Element Element::tag(int number) const {
  return with([&](Description& it) { it.common.tag = number; });
}

Element Element::at(double x, double y) const { return at({x, y}); }

Element Element::at(Vec2 position) const {
  return with([&](Description& it) { it.common.position = position; });
}

Element Element::size(double width, double height) const {
  return with([&](Description& it) { it.common.size = {width, height}; });
}

Element Element::anchor(double x, double y) const {
  return with([&](Description& it) { it.common.anchor = {x, y}; });
}

Element Element::anchorLeft() const { return anchor(0, 0.5); }

Element Element::anchorRight() const { return anchor(1, 0.5); }

Element Element::anchorCentre() const { return anchor(0.5, 0.5); }

Element Element::scale(double factor) const { return scale(factor, factor); }

Element Element::scale(double x, double y) const {
  return with([&](Description& it) { it.common.scale = {x, y}; });
}

Element Element::mirrored() const {
  // Works on the scale given so far, so the order of calls counts: scale(2).mirrored() ends with x
  // at -2, but mirrored().scale(2) with x at 2.
  return with([](Description& it) { it.common.scale.x *= -1; });
}

Element Element::flipped() const {
  return with([](Description& it) { it.common.scale.y *= -1; });
}

Element Element::skew(double x, double y) const {
  return with([&](Description& it) { it.common.skew = {x, y}; });
}

// A rotation is an equal skew on both axes. It shares that field with `skew`, so the later of the
// two calls replaces the earlier one.
Element Element::rotated(double degreesClockwise) const { return skew(degreesClockwise, degreesClockwise); }

Element Element::opacity(int level) const {
  return with([&](Description& it) { it.common.opacity = byteOf(level); });
}

Element Element::colour(Colour tint) const {
  return with([&](Description& it) { it.common.colour = tint; });
}

Element Element::colour(int red, int green, int blue) const {
  return colour({byteOf(red), byteOf(green), byteOf(blue)});
}

Element Element::hidden(bool hide) const {
  return with([&](Description& it) { it.common.visible = !hide; });
}

Element Element::touch(bool takes) const {
  return with([&](Description& it) { it.common.touch = takes; });
}

Element Element::children(const Elements& more) const {
  // Unlike the properties that replace a value, this adds up: a second call puts its nodes after
  // those of the first. Runs in `more` are dissolved here.
  return with([&](Description& it) { append(it.children, more); });
}

Element Element::nineSlice() const {
  // The bar's record gets a flag and no insets. The lambda that names ProgressBarRecord is
  // preferred to the generic one, which serves images and buttons.
  return withOwn<ImageRecord, ButtonRecord, ProgressBarRecord>(
      "nine-slice",
      Overloaded{[](ProgressBarRecord& it) { it.nineSlice = true; }, [](auto& it) { it.capInsets = kUsualInsets; }});
}

Element Element::nineSlice(double x, double y, double width, double height) const {
  // A progress bar is refused here; it takes only the form without arguments.
  return withOwn<ImageRecord, ButtonRecord>("cap insets", [&](auto& it) { it.capInsets = {x, y, width, height}; });
}

Element Element::fontSize(int points) const {
  return withOwn<TextRecord>("font size", [&](auto& it) { it.fontSize = points; });
}

Element Element::shadow(Shadow cast) const {
  return withOwn<TextRecord>("shadow", [&](auto& it) { it.shadow = cast; });
}

Element Element::box(double width, double height) const {
  // `size` alone would leave `fixedBox` unset. Being asked first, `withOwn` refuses a node that is
  // not a text before its size is touched.
  return withOwn<TextRecord>("box", [](auto& it) { it.fixedBox = true; }).size(width, height);
}

Element Element::align(HAlign across) const {
  return withOwn<TextRecord>("alignment", [&](auto& it) { it.hAlign = across; });
}

Element Element::align(VAlign down) const {
  return withOwn<TextRecord>("alignment", [&](auto& it) { it.vAlign = down; });
}

Element Element::align(HAlign across, VAlign down) const { return align(across).align(down); }

Element Element::centred() const { return align(HAlign::Centre, VAlign::Centre); }

Element Element::title(std::string_view words) const {
  return withOwn<ButtonRecord>("title", [&](auto& it) { it.title = words; });
}

Element Element::titleSize(int points) const {
  return withOwn<ButtonRecord>("title", [&](auto& it) { it.titleSize = points; });
}

Element Element::titleColour(Colour ink) const {
  return withOwn<ButtonRecord>("title", [&](auto& it) { it.titleColour = ink; });
}

Element Element::titleShadow(Shadow cast) const {
  return withOwn<ButtonRecord>("title", [&](auto& it) { it.titleShadow = cast; });
}

Element Element::pressed(std::string_view frame) const {
  return withOwn<ButtonRecord>("pressed face", [&](auto& it) { it.pressed = frameOf(frame); });
}

Element Element::disabled(std::string_view frame) const {
  return withOwn<ButtonRecord>("disabled face", [&](auto& it) { it.disabled = frameOf(frame); });
}

Element Element::allStates() const {
  // Copies the normal face as it stands and overwrites faces given before. A `pressed` or
  // `disabled` that comes after still changes its own state alone.
  return withOwn<ButtonRecord>("states", [](auto& it) { it.pressed = it.disabled = it.normal; });
}

Element Element::percent(double filled) const {
  return withOwn<ProgressBarRecord, SliderRecord>("percent", [&](auto& it) { it.percent = filled; });
}

Element Element::fromRight() const {
  return withOwn<ProgressBarRecord>("fill direction", [](auto& it) { it.fromRight = true; });
}

Element Element::clipping(bool clips) const {
  return withOwn<PanelRecord, ListRecord, ScrollRecord>("clipping", [&](auto& it) { it.clipping = clips; });
}

Element Element::horizontal() const {
  return withOwn<ListRecord, ScrollRecord>("direction", [](auto& it) { it.direction = Direction::Horizontal; });
}

Element Element::bounce(bool springs) const {
  return withOwn<ListRecord, ScrollRecord>("bounce", [&](auto& it) { it.bounce = springs; });
}

Element Element::backgroundOpacity(int level) const {
  return withOwn<ListRecord, ScrollRecord>("background", [&](auto& it) { it.backgroundOpacity = byteOf(level); });
}

Element Element::gap(double points) const {
  return withOwn<ListRecord>("row gap", [&](auto& it) { it.gap = points; });
}

Element Element::gravity(Gravity across) const {
  return withOwn<ListRecord>("gravity", [&](auto& it) { it.gravity = across; });
}

Element Element::inner(double width, double height) const {
  return withOwn<ScrollRecord>("inner area", [&](auto& it) { it.innerSize = {width, height}; });
}

Element Element::backgroundInsets(double x, double y, double width, double height) const {
  return withOwn<ScrollRecord>("background insets", [&](auto& it) { it.backgroundInsets = {x, y, width, height}; });
}

Element Element::selected(bool ticked) const {
  return withOwn<CheckBoxRecord>("tick", [&](auto& it) { it.selected = ticked; });
}

Element Element::withoutDisabledFaces() const {
  // Takes back the two pictures that `checkBox` gives for the disabled state.
  return withOwn<CheckBoxRecord>("disabled box", [](auto& it) { it.disabledBackground = it.disabledCross = {}; });
}

Element screen(const Elements& children) { return root("Layer", kDesignSize.width, kDesignSize.height, children); }

Element oldScreen(const Elements& children) {
  return root("Layer", kOldDesignSize.width, kOldDesignSize.height, children);
}

Element node(const Elements& children) { return root("Node", 0, 0, children); }

Element root(std::string_view name, double width, double height, const Elements& children) {
  // A root is a plain container with a name and a size; nothing in its description marks it as
  // one.
  return container(name).size(width, height).children(children);
}

Element image(std::string_view name, std::string_view frame) { return centredOn(name, ImageRecord{frameOf(frame)}); }

Element imageFile(std::string_view name, std::string_view path) { return centredOn(name, ImageRecord{fileOf(path)}); }

Element sprite(std::string_view name, std::string_view picture) {
  // The "#" is only a mark and is cut off: "#star.png" means the frame star.png, "star.png" a file
  // of that name.
  return centredOn(name, SpriteRecord{picture.starts_with('#') ? frameOf(picture.substr(1)) : fileOf(picture)});
}

Element text(std::string_view name, std::string_view words) { return centredOn(name, TextRecord{std::string(words)}); }

Element button(std::string_view name, std::string_view face) {
  return centredOn(name, ButtonRecord{frameOf(face)}).touch();
}

Element progressBar(std::string_view name, std::string_view frame) {
  return centredOn(name, ProgressBarRecord{frameOf(frame)});
}

Element checkBox(std::string_view name) {
  const Texture box = frameOf("common_dengjikuang.png");
  const Texture tick = frameOf("common_dengjikuang1.png");
  // The values go in by position, so they must follow the order of the record's fields. One box
  // picture serves three states, and one tick two.
  return centredOn(name, CheckBoxRecord{true, box, box, tick, box, tick}).size(50, 50).touch();
}

Element slider(std::string_view name, std::string_view bar, std::string_view progress, std::string_view ball) {
  return centredOn(name, SliderRecord{.bar = frameOf(bar), .progress = frameOf(progress), .ball = frameOf(ball)})
      .touch();
}

Element effect(int id) { return centredOn(numbered("BaseSprite_", id), EffectRecord{id}).size(46, 46); }

// The inner call makes the prefix and the outer one adds the number: effect(7, 2) gives
// "BaseSprite_7_" and then "BaseSprite_7_2".
Element effect(int id, int number) { return effect(id).named(numbered(numbered("BaseSprite_", id, "_"), number)); }

Element container(std::string_view name) { return cornered(name, ContainerRecord{}).size(0, 0); }

Element panel(std::string_view name) { return cornered(name, PanelRecord{}); }

Element list(std::string_view name) { return cornered(name, ListRecord{}).bounce().touch(); }

Element scroll(std::string_view name) { return cornered(name, ScrollRecord{}).touch(); }

Element pageView(std::string_view name) { return cornered(name, PageRecord{}).touch(); }

Element nested(std::string_view name, std::string_view path) {
  // The path is stored, not looked up, so layouts may be written and added in any order; a path
  // that leads to no layout comes to light when the tree is created.
  return Element(
      {.common = {.name = std::string(name), .cascadeOpacity = true}, .own = NestedRecord{std::string(path)}});
}

Element group(const Elements& members) {
  // Of a run only the children are ever used: `append` leaves its other fields behind.
  Description run{.isRun = true};
  append(run.children, members);
  return Element(std::move(run));
}

Element each(int first, int last, const std::function<Element(int)>& make) {
  Elements members;
  // each(1, 3, make) calls `make` with 1, 2 and 3. With `first` above `last` the run stays empty
  // and no node results.
  for (int number = first; number <= last; ++number) members.push_back(make(number));
  return group(members);
}

// The element is an argument and so is made before the condition is looked at: a LayoutError in
// writing it is thrown even if the condition is false. The empty run vanishes among the siblings.
Element when(bool condition, const Element& element) { return condition ? element : group({}); }

std::string numbered(std::string_view prefix, int number, std::string_view suffix) {
  return std::string(prefix).append(std::to_string(number)).append(suffix);
}

}  // namespace keel::layout
