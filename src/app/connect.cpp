#include "app/connect.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "app/placing.h"
#include "app/preview.h"
#include "app/wiring/features.h"
#include "data/text/utf8.h"
#include "platform/art/surface.h"

namespace keel::app {

using namespace scene;
using Kind = Wire::Kind;

namespace {

bool isCloseButton(const Node& node) {
  const bool named = node.name.find("Close") != std::string::npos || node.name.find("close") != std::string::npos;
  return named && node.kind() == scene::Kind::Button;
}

/// The wires of one tab, its page among them.
std::vector<Wire> wiresOf(const Wire& group, const Wire& tab) {
  std::vector<Wire> wires = tab.parts;
  if (!tab.target.empty()) {
    Wire held = holds(group.node, tab.target).scale(group.factor * tab.factor);
    held.offset = group.offset + tab.offset;
    held.inTheMiddle = group.inTheMiddle || tab.inTheMiddle;
    held.code = tab.code;
    wires.push_back(held);
  }
  return wires;
}

void say(Node& node, const std::string& words) {
  if (auto* button = node.as<ButtonNode>()) {
    button->title = words;
  } else {
    node.at<TextNode>("").setText(words);
  }
}

using Undo = std::function<void()>;

/// Puts back a node's text or picture, whichever it has.
Undo lookOf(Node& node) {
  if (auto* text = node.as<TextNode>()) return [text, was = text->text] { text->setText(was); };
  if (auto* button = node.as<ButtonNode>()) {
    return [button, was = ButtonRecord(*button), size = node.size] {
      static_cast<ButtonRecord&>(*button) = was;
      button->size = size;
    };
  }
  if (auto* image = node.as<ImageNode>()) {
    return [image, was = ImageRecord(*image), size = node.size, visible = node.visible] {
      static_cast<ImageRecord&>(*image) = was;
      image->size = size;
      image->visible = visible;
    };
  }
  return [&node] { removePlaced(node); };
}

/// What takes back a wire that is about to be applied to a node.
Undo undoOf(const Wire& wire, Node& node) {
  switch (wire.kind) {
    case Kind::Opens:
    case Kind::GoesTo:
    case Kind::Closes:
    case Kind::Toggles:
    case Kind::OnTap:
      return [&node, action = node.onTap, touch = node.touch] {
        whenTapped(node, action);
        node.touch = touch;
      };
    case Kind::Shows:
    case Kind::Hides: return [&node, visible = wire.kind == Kind::Hides] { node.visible = visible; };
    case Kind::Moves: return [&node, was = node.position] { node.position = was; };
    case Kind::Unanswered:
    case Kind::MadeTouchable: return [] {};
    case Kind::Says:
    case Kind::Paints: return lookOf(node);
    case Kind::Holds:
    case Kind::Rows:
      if (wire.heldName.empty()) return [&node] { removePlaced(node); };
      [[fallthrough]];
    default: throw std::logic_error("a wire of \"" + wire.node + "\" cannot be undone");
  }
}

/// Applies wires to one built layout. It is small enough to be copied into the actions that it sets.
class Connector {
 public:
  Connector(Preview& preview, Node& root) : preview_(&preview), root_(&root) {}

  void apply(const Wire& wire) const {
    Node& node = at(wire.node);
    Preview& preview = *preview_;
    switch (wire.kind) {
      case Kind::Opens:
        return whenTapped(node, [&preview, screen = wire.target, wires = wire.parts] {
          if (mayOpen(preview, screen)) openWired(preview, screen, wires);
        });
      case Kind::GoesTo:
        return whenTapped(node, [&preview, &node, screen = wire.target] {
          if (mayOpen(preview, screen)) preview.replace(node, screen);
        });
      case Kind::Closes: return whenTapped(node, [&preview, &node] { preview.close(node); });
      case Kind::Toggles:
        return whenTapped(node, [&preview, &other = at(wire.target)] {
          other.visible = !other.visible;
          preview.toggled(other);
        });
      case Kind::Shows: node.visible = true; return;
      case Kind::Hides: node.visible = false; return;
      case Kind::Moves: node.position = wire.offset; return;
      case Kind::Says: return say(node, wire.target);
      case Kind::Paints: return placePicture(node, wire);
      case Kind::Holds: return placeLayout(preview, node, wire);
      case Kind::Rows: return placeRows(preview, node, wire);
      case Kind::Over: return placeScene(preview, node, wire);
      case Kind::OnTap: return whenTapped(node, [*this, wires = wire.parts] { applyAfresh(wires); });
      case Kind::Switches: return applySwitch(wire);
      case Kind::Tabs: return applyTabs(wire);
      case Kind::Tab: throw std::logic_error("the tab " + wire.node + " is in no group of tabs");
      case Kind::Group: return applyAfresh(wire.parts);
      case Kind::Runs: return wire.code(preview, node);
      case Kind::Unanswered:
      case Kind::MadeTouchable: return;
    }
  }

  /// Applies a wire and, at once, all that a tap could bring about; what it would open must exist.
  void tryOut(const Wire& wire) const {
    apply(wire);
    if (wire.kind == Kind::Opens || wire.kind == Kind::GoesTo) preview_->layoutOf(wire.target);
    if (wire.kind == Kind::Opens && !wire.parts.empty()) {
      const auto opened = preview_->build(preview_->layoutOf(wire.target));
      for (const Wire& part : wire.parts) Connector(*preview_, *opened).tryOut(part);
      return;
    }
    for (const Wire& part : wire.parts) {
      for (const Wire& inner : wire.kind == Kind::Tabs ? wiresOf(wire, part) : std::vector{part}) {
        if (wire.kind == Kind::Tabs || wire.kind == Kind::Switches) undoOf(inner, at(inner.node));
        tryOut(inner);
      }
    }
  }

 private:
  Node& at(std::string_view path) const { return root_->at(path); }

  void applyAfresh(const std::vector<Wire>& wires) const {
    for (const Wire& wire : wires) {
      if (wire.kind == Kind::Holds || wire.kind == Kind::Rows) removePlaced(at(wire.node));
    }
    for (const Wire& wire : wires) apply(wire);
  }

  /// Brings nodes to the state that they have while these wires do not hold.
  void rest(const std::vector<Wire>& wires) const {
    for (const Wire& wire : wires) {
      if (wire.kind == Kind::Shows || wire.kind == Kind::Hides) undoOf(wire, at(wire.node))();
    }
  }

  Undo applyUndoably(const std::vector<Wire>& wires) const {
    std::vector<Undo> steps;
    for (const Wire& wire : wires) {
      steps.push_back(undoOf(wire, at(wire.node)));
      apply(wire);
    }
    return [steps] {
      for (auto step = steps.rbegin(); step != steps.rend(); ++step) (*step)();
    };
  }

  /// A switch's setting is its screen's view, by the switch's place in its layout: filled again, the screen shows it
  /// as it was last set.
  void applySwitch(const Wire& wire) const {
    rest(wire.parts);
    const std::string kept = "switch " + wire.node;
    auto undo = std::make_shared<Undo>();
    if (const Preview::View& view = preview_->view(*root_); view.contains(kept) && view.at(kept) != 0) {
      *undo = applyUndoably(wire.parts);
    }
    whenTapped(at(wire.node), [*this, wires = wire.parts, undo, kept] {
      if (*undo) {
        std::exchange(*undo, nullptr)();
      } else {
        *undo = applyUndoably(wires);
      }
      preview_->view(*root_)[kept] = *undo ? 1 : 0;
    });
  }

  struct TabGroup {
    const Wire wire;
    Undo leave;  ///< Of the current tab.
    Undo wakes;  ///< Lets the current tab take presses again.
  };

  void applyTabs(const Wire& wire) const {
    const auto group = std::make_shared<TabGroup>(TabGroup{wire});
    for (const Wire& tab : group->wire.parts) whenTapped(at(tab.node), [*this, group, &tab] { select(*group, tab); });
    // The first tab is lit by building the screen, not chosen by the player: noted as a choice, it would be tapped
    // again whenever the screen is filled again, after a later choice too, and a tab that refuses would say so anew.
    if (!wire.parts.empty()) select(*group, group->wire.parts.front(), false);
  }

  void select(TabGroup& group, const Wire& current, bool chosen = true) const {
    if (group.leave) group.leave();
    if (group.wakes) std::exchange(group.wakes, nullptr)();
    for (const Wire& tab : group.wire.parts) {
      rest(tab.parts);
      light(at(tab.node), group.wire, &tab == &current);
    }
    group.wakes = quiet(at(current.node));
    group.leave = applyUndoably(wiresOf(group.wire, current));
    if (chosen) preview_->chose(at(current.node));
  }

  /// The tab on show takes no press, so that tapping it again leaves its page as it is: a button is disabled, which
  /// shows its disabled frame, the lit one of the system's tabs; a picture, and the touch area of either, stop taking
  /// touches. Only the player's press is refused: the preview may still call the tab's action to fill its page again.
  static Undo quiet(Node& tab) {
    std::vector<Undo> steps;
    if (auto* button = tab.as<ButtonNode>()) {
      steps.emplace_back([button, was = button->enabled] { button->enabled = was; });
      button->enabled = false;
    } else {
      steps.emplace_back([&tab, was = tab.touch] { tab.touch = was; });
      tab.touch = false;
    }
    if (Node* area = tab.find("TouchArea")) {
      steps.emplace_back([area, was = area->touch] { area->touch = was; });
      area->touch = false;
    }
    return [steps] {
      for (const Undo& step : steps) step();
    };
  }

  static void light(Node& tab, const Wire& group, bool lit) {
    if (auto* button = tab.as<ButtonNode>()) button->lit = lit;
    for (const auto& child : tab.children()) {
      if (child->name == group.litName || child->name == "selected") child->visible = lit;
      if (child->name == group.darkName) child->visible = !lit;
    }
  }

  Preview* preview_;
  Node* root_;
};

void applyWiring(Preview& preview, Node& root, std::string_view layout) {
  for (const Wiring& wiring : preview.wiring()) {
    if (wiring.layout != layout) continue;
    try {
      for (const Wire& wire : wiring.wires) Connector(preview, root).apply(wire);
    } catch (const std::out_of_range& error) {
      throw layout::LayoutError("wiring of " + wiring.layout + ": " + error.what());
    }
  }
}

/// Inner layouts come first, so that an outer one has the last word on their buttons.
void connectBelow(Preview& preview, Node& node) {
  for (const auto& child : node.children()) connectBelow(preview, *child);
  if (isCloseButton(node)) whenTapped(node, [&preview, &node] { preview.close(node); });
  if (const auto* nested = node.as<NestedLayout>()) applyWiring(preview, node, nested->layout);
}

}  // namespace

Node& openWired(Preview& preview, std::string_view screen, const std::vector<Wire>& wires) {
  if (wires.empty()) return preview.open(screen);
  // What fills the screen is applied again whenever it is filled anew; an action, once.
  Node& opened = preview.openFilled(screen, [wires](Preview& owner, Node& fresh) {
    for (const Wire& part : wires) {
      if (!part.once) Connector(owner, fresh).apply(part);
    }
  });
  for (const Wire& part : wires) {
    if (part.once) Connector(preview, opened).apply(part);
  }
  return opened;
}

void connect(Preview& preview, Node& root, std::string_view layout) {
  connectBelow(preview, root);
  applyWiring(preview, root, layout);
}

void whenTapped(Node& node, const scene::Action& action) {
  node.touch = true;
  node.onTap = action;
  if (Node* area = node.find("TouchArea")) area->onTap = action;
}

void whenHeld(Node& node, const scene::Action& action) {
  whenTapped(node, action);
  node.repeat = Repeat{};
  if (Node* area = node.find("TouchArea")) area->repeat = Repeat{};
}

void rethrowOnScreen(std::string_view screen) {
  try {
    throw;
  } catch (const data::TableFailed&) {
    throw;
  } catch (const platform::ArtError&) {
    throw;
  } catch (const RegistryFault&) {
    throw;
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", data::brief(screen), error.what()));
  }
}

std::vector<std::string> wiringFaults(Preview& preview, const Wiring& wiring) {
  std::vector<std::string> faults;
  std::unique_ptr<Node> root;
  try {
    root = preview.build(wiring.layout);
  } catch (const data::TableFailed& error) {
    return {error.what()};
  } catch (const platform::ArtError& error) {
    return {error.what()};
  } catch (const RegistryFault& error) {
    return {error.what()};
  } catch (const std::exception& error) {
    return {"wiring of " + wiring.layout + ": " + error.what()};
  }
  for (const Wire& wire : wiring.wires) {
    try {
      Connector(preview, *root).tryOut(wire);
    } catch (const data::TableFailed& error) {
      faults.emplace_back(error.what());
    } catch (const platform::ArtError& error) {  // the fault of a file of the art, said once for all that draw it
      faults.emplace_back(error.what());
    } catch (const RegistryFault& error) {  // the same for an entry of the screen registry
      faults.emplace_back(error.what());
    } catch (const std::exception& error) {
      faults.push_back("wiring of " + wiring.layout + ": " + error.what());
    }
  }
  for (const std::string& cut : preview.listsCut()) faults.push_back(wiring.layout + ": " + cut);
  for (const std::string& text : textsDrawnInPart(*root)) faults.push_back(wiring.layout + ": " + text);
  for (const std::string& text : textsBehindTaps(preview, *root)) faults.push_back(wiring.layout + ": " + text);
  return faults;
}

namespace {

/// The nodes under a root that answer taps, in the order of a walk.
std::vector<std::pair<Node*, std::string>> tappable(Node& root) {
  std::vector<std::pair<Node*, std::string>> found;
  const auto walk = [&found](const auto& self, Node& node, const std::string& path) -> void {
    if (node.onTap) found.emplace_back(&node, path);
    for (const auto& child : node.children()) self(self, *child, path.empty() ? child->name : path + "/" + child->name);
  };
  walk(walk, root, "");
  return found;
}

}  // namespace

std::vector<std::string> textsBehindTaps(Preview& preview, Node& root) {
  std::vector<std::string> found;
  const Sample before = preview.sample();
  const std::vector<std::string> open = preview.openLayouts();
  // A tap may build the root's rows anew, so its nodes are found again after each that changes its tree, in the same
  // order. Most taps only open a window, and a walk after each would make the work grow with the square of the rows.
  std::vector<std::pair<Node*, std::string>> nodes;
  std::optional<std::uint64_t> walked;
  for (std::size_t n = 0;; ++n) {
    if (walked != root.changesBelow()) {
      nodes = tappable(root);
      walked = root.changesBelow();
    }
    if (n >= nodes.size()) break;
    const auto& [node, path] = nodes[n];
    try {
      const Action tap = node->onTap;
      tap();
    } catch (const std::exception&) {
      // What a tap refuses or lacks is the wiring's fault, which trying its wires finds; here only its windows count.
    }
    for (const std::string& layout : preview.openLayouts()) {
      if (std::ranges::find(open, layout) != open.end()) continue;
      if (Node* window = preview.findOpen(layout)) {
        for (const std::string& text : textsDrawnInPart(*window))
          found.push_back(fmt::format("{} (a tap of {}): {}", layout, path.empty() ? node->name : path, text));
        preview.close(*window);
      }
    }
    preview.sample() = before;
  }
  return found;
}

std::vector<std::string> textsDrawnInPart(const scene::Node& root) {
  std::vector<std::string> found;
  const auto walk = [&found](const auto& self, const scene::Node& node, const std::string& path) -> void {
    if (const auto* text = node.as<scene::TextNode>()) {
      if (const std::size_t characters = data::characterCount(text->text); characters > data::kLongestText) {
        found.push_back(fmt::format("{}: a text of {} characters, more than the {} that a screen draws of a text",
                                    path.empty() ? node.name : path, characters, data::kLongestText));
      }
    }
    for (const auto& child : node.children()) self(self, *child, path.empty() ? child->name : path + "/" + child->name);
  };
  walk(walk, root, "");
  return found;
}

}  // namespace keel::app
