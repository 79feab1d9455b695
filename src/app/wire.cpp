#include "app/wire.h"

#include "app/filling/message_box.h"
#include "app/filling/pictures.h"
#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

using Kind = Wire::Kind;

std::vector<Wiring>& registered() {
  static std::vector<Wiring> all;
  return all;
}

Wire wire(Kind kind, std::string_view node, std::string_view target = {}) {
  return {.kind = kind, .node = std::string(node), .target = std::string(target)};
}

template <class Member, class Value>
Wire changed(Wire wire, Member Wire::*member, const Value& value) {
  wire.*member = value;
  return wire;
}

}  // namespace

Wire Wire::at(double x, double y) const { return changed(*this, &Wire::offset, scene::Vec2{x, y}); }

Wire Wire::centred() const { return changed(*this, &Wire::inTheMiddle, true); }

Wire Wire::scale(double by) const { return changed(*this, &Wire::factor, by); }

Wire Wire::named(std::string_view name) const { return changed(*this, &Wire::heldName, name); }

Wire Wire::columns(int number) const { return changed(*this, &Wire::across, number); }

Wire Wire::cell(double width, double height) const {
  return changed(*this, &Wire::cellSize, scene::Size{width, height});
}

Wire Wire::into(std::string_view holder) const { return changed(*this, &Wire::node, holder); }

Wire Wire::lighting(std::string_view lit, std::string_view dark) const {
  return changed(changed(*this, &Wire::litName, lit), &Wire::darkName, dark);
}

Wire opens(std::string_view button, std::string_view screen) { return wire(Kind::Opens, button, screen); }

Wire goesTo(std::string_view button, std::string_view screen) { return wire(Kind::GoesTo, button, screen); }

Wire closes(std::string_view button) { return wire(Kind::Closes, button); }

Wire asks(std::string_view button, std::string_view message, const std::vector<std::string>& values) {
  const Message question{std::string(message), values};
  return onTap(button, runs([question](Preview& preview, scene::Node&) { showMessage(preview, question); }));
}

Wire toggles(std::string_view button, std::string_view node) { return wire(Kind::Toggles, button, node); }

Wire shows(std::string_view node) { return wire(Kind::Shows, node); }

Wire hides(std::string_view node) { return wire(Kind::Hides, node); }

Wire moves(std::string_view node, double x, double y) {
  return runs([path = std::string(node), x, y](Preview&, scene::Node& root) { root.at(path).position = {x, y}; });
}

Wire says(std::string_view node, std::string_view words) {
  return runs([path = std::string(node), text = std::string(words)](Preview&, scene::Node& root) {
    if (auto* button = root.at(path).as<scene::ButtonNode>()) {
      button->title = text;
    } else {
      root.at<scene::TextNode>(path).setText(text);
    }
  });
}

Wire wears(std::string_view node, std::string_view frame) {
  return runs([path = std::string(node), texture = scene::Texture{std::string(frame)}](Preview&, scene::Node& root) {
    root.at<scene::ImageNode>(path).texture = texture;
  });
}

Wire paints(std::string_view node, std::string_view picture, scene::Size size, scene::Vec2 place) {
  using namespace scene;
  return runs([path = std::string(node), name = std::string(picture), size, place](Preview&, Node& root) {
    Node* slot = &root.at(path);
    if (auto* button = slot->as<ButtonNode>()) {
      button->normal = textureNamed(name);
      button->size = size;
      return;
    }
    if (!slot->as<ImageNode>()) {
      slot =
          &slot->add(std::make_unique<ImageNode>(NodeRecord{.position = place, .anchor = {0.5, 0.5}}, ImageRecord{}));
    }
    showPicture(*slot->as<ImageNode>(), name, size);
  });
}

Wire spansScreen() {
  return runs([](Preview&, scene::Node& root) {
    root.name = "Layer";
    root.size = scene::kDesignSize;
  });
}

Wire holds(std::string_view node, std::string_view layout) { return wire(Kind::Holds, node, layout); }

Wire rows(std::string_view node, std::string_view layout, int count) {
  return changed(wire(Kind::Rows, node, layout), &Wire::count, count);
}

Wire over(std::string_view layout) { return wire(Kind::Over, "", layout); }

Wire runs(Wire::Code code) { return {.kind = Kind::Runs, .code = std::move(code)}; }

Wire page(std::string_view button, std::string_view layout) { return wire(Kind::Tab, button, layout); }

Wire tabs(std::vector<Wire> members) { return {.kind = Kind::Tabs, .parts = std::move(members)}; }

Wiring Wiring::of(std::vector<Wire> all) const {
  return registered().emplace_back(Wiring{layout, standsIn, std::move(all)});
}

Wiring wiring(std::string_view layout) { return {std::string(layout)}; }

Wiring standIn(std::string_view layout) { return {std::string(layout), true}; }

const std::vector<Wiring>& allWiring() { return registered(); }

}  // namespace keel::app
