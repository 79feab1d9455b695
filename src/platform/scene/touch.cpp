/*
 * Finds the node under a finger and turns press, move and release into taps, slider moves, slides
 * or drags. A press picks the node; moves may then hand the touch to a scroller around it, and
 * release taps only if neither a drag, a slide nor a repeat has used the press up. Actions can
 * change the tree, so the pressed node is looked up again by address and serial instead of being
 * kept as a usable pointer.
 */
#include "platform/scene/touch.h"

#include <algorithm>
#include <cmath>

namespace keel::scene {
namespace {

/// How far a finger may slip and still tap.
constexpr double kSlop = 8;
/// The quickest that a held node repeats, whatever it asks.
constexpr double kQuickestRepeat = 0.02;

bool holds(const Node& node, Vec2 local, const Metrics& metrics) {
  const auto* slider = node.as<SliderNode>();
  // The ball is centred on the end of the filled part, so at 0 percent half of it hangs out of the
  // slider's box and must still be touchable.
  return Rect::of(node.extent(metrics)).contains(local) || (slider && slider->ballBox(metrics).contains(local));
}

bool isEnabled(const Node& node) {
  if (const auto* button = node.as<ButtonNode>()) return button->enabled;
  if (const auto* box = node.as<CheckBoxNode>()) return box->enabled;
  return true;
}

void setDown(Node& node, bool down) {
  if (auto* button = node.as<ButtonNode>()) button->down = down;
}

template <class Test>
Scroller* scrollerAround(Node* node, Test test) {
  // The search starts at the node itself, and a null node simply finds nothing.
  for (; node; node = node->parent()) {
    auto* scroller = dynamic_cast<Scroller*>(node);
    if (scroller && scroller->touch && test(*scroller)) return scroller;
  }
  return nullptr;
}

}  // namespace

Node* touchedNode(Node& root, Vec2 point, const Metrics& metrics) {
  if (!root.visible || (!root.touch && root.children().empty())) return nullptr;
  // A placement that cannot be inverted, such as a scale of 0, leaves no area to touch.
  const std::optional<Transform> inwards = root.placement(metrics).inverse();
  if (!inwards) return nullptr;
  const Vec2 local = (*inwards)(point);
  const bool inside = holds(root, local, metrics);
  if (root.clips() && !inside) return nullptr;
  // Children are drawn in order, so the last is on top and is asked first. They are asked even
  // when the point is outside this node's box, unless it clips.
  for (auto child = root.children().rbegin(); child != root.children().rend(); ++child) {
    if (Node* touched = touchedNode(**child, local - root.childOrigin(), metrics)) return touched;
  }
  return root.touch && inside ? &root : nullptr;
}

void Input::press(Vec2 point) {
  // A press may come without a release of the one before; a scroller left held would never spring
  // back.
  if (Node* earlier = stillPressed()) {
    setDown(*earlier, false);
    if (auto* scroller = dynamic_cast<Scroller*>(earlier)) scroller->release();
  }
  Node* node = touchedNode(root_, point, metrics_);
  // Cleared before the new field is set, so that one field at most has the focus, and a press
  // elsewhere drops it.
  if (TextField* field = focus()) field->focused = false;
  pressOn(node);
  dragging_ = false;
  sliding_ = false;
  last_ = finger_ = point;
  held_ = 0;
  repeats_ = 0;
  holdEnded_ = false;
  if (!node) return;
  if (auto* field = node->as<TextField>()) field->focused = true;
  // Shows a button as down, or moves a slider, at once. It relies on last_ being set already, so
  // that the travel is zero.
  move(point);
}

void Input::move(Vec2 point) {
  finger_ = point;
  Node* node = stillPressed();
  if (!node) return;
  if (auto* slider = node->as<SliderNode>()) return slider->slideTo(local(*slider, point).x, metrics_);
  if (sliding_) return slide(*node, point);
  // A node that takes slides takes them before a list around it takes a drag.
  if (!dragging_ && node->onSlide && std::hypot(point.x - last_.x, point.y - last_.y) > kSlop) {
    sliding_ = true;
    setDown(*node, false);
    return slide(*node, point);
  }
  if (!dragging_) {
    const bool over = isOver(*node, point);
    // Once set it stays set until the next press: coming back shows the button down again and may
    // tap, but does not repeat.
    holdEnded_ = holdEnded_ || !over;
    setDown(*node, over);
    beginDrag(*node, point - last_);
  }
  // Looked up again because beginDrag may just have made a scroller the pressed node. last_ still
  // holds the press point then, so the first drag includes the slop.
  if (auto* scroller = dragging_ ? dynamic_cast<Scroller*>(stillPressed()) : nullptr) {
    scroller->drag(local(*scroller, point) - local(*scroller, last_));
    last_ = point;
  }
}

void Input::release(Vec2 point) {
  move(point);
  Node* node = stillPressed();
  // Forgotten before the action runs, so the action finds no node pressed.
  pressOn(nullptr);
  if (!node) return;
  setDown(*node, false);
  if (sliding_) return;
  if (dragging_) {
    if (auto* scroller = dynamic_cast<Scroller*>(node)) scroller->release();
    return;
  }
  if (repeats_ > 0 || !isOver(*node, point) || !isEnabled(*node)) return;
  if (auto* box = node->as<CheckBoxNode>()) box->selected = !box->selected;
  // A copy, for the action may destroy the node that holds it.
  if (const Action action = node->onTap) action();
}

void Input::tap(Vec2 point) {
  press(point);
  release(point);
}

void Input::wheel(Vec2 point, double distance) {
  // Scrollers whose content fits are passed over, so the wheel reaches one further out that can
  // move.
  Scroller* scroller = scrollerAround(touchedNode(root_, point, metrics_), [](auto& it) { return it.range() > 0; });
  if (!scroller) return;
  if (auto* pages = scroller->as<PageNode>()) return pages->turnTo(pages->currentPage() + (distance > 0 ? 1 : -1));
  scroller->scrollTo(scroller->offset() + distance);
}

bool Input::advance(double seconds) {
  Node* node = holding();
  if (!node) return false;
  // Time counts only while the hold may repeat; a node that is disabled for a while goes on from
  // where it stopped.
  held_ += seconds;
  bool tapped = false;
  // Each repeat may change the screen, disable the node or cover it, so the hold is looked at again before the next.
  const auto nextAt = [this](const Repeat& repeat) {
    // With a delay of 0.4 and 0.12 between repeats, taps fall due at 0.4, 0.52 and 0.64 seconds,
    // so one step to 0.55 taps twice. The lower bound keeps the loop finite when `every` is 0.
    return repeat.delay + repeats_ * std::max(repeat.every, kQuickestRepeat);
  };
  for (; node && held_ >= nextAt(*node->repeat); node = holding()) {
    ++repeats_;
    tapped = true;
    // A copy, for the action may destroy the node that holds it.
    if (const Action action = node->onTap) action();
  }
  return tapped;
}

Node* Input::holding() {
  Node* node = dragging_ || holdEnded_ ? nullptr : stillPressed();
  if (!node || !node->repeat || !node->onTap || !isEnabled(*node) || !isOver(*node, finger_)) return nullptr;
  // A refusal may show something over the node, or hide the screen that holds it.
  return touchedNode(root_, finger_, metrics_) == node ? node : nullptr;
}

TextField* Input::focus() {
  TextField* found = nullptr;
  walk(root_, [&](Node& node) {
    if (auto* field = node.as<TextField>(); field && field->focused) found = field;
  });
  return found;
}

void Input::pressedIs(const Node& node) { pressOn(&node); }

void Input::pressOn(const Node* node) {
  pressed_ = node;
  pressedSerial_ = node ? node->serial() : 0;
}

Node* Input::stillPressed() {
  Node* found = nullptr;
  // pressed_ may point to a destroyed node, so it is never dereferenced; the pointer returned
  // comes from the tree itself.
  if (pressed_) walk(root_, [&](Node& candidate) { found = isPressed(candidate) ? &candidate : found; });
  return found;
}

Vec2 Input::local(const Node& node, Vec2 point) const {
  return node.toWorld(metrics_).inverse().value_or(Transform{})(point);
}

bool Input::isOver(const Node& node, Vec2 point) const { return holds(node, local(node, point), metrics_); }

void Input::slide(Node& node, Vec2 point) {
  // Both points are converted first, so in a node drawn at twice its size a finger moving 10
  // across reports 5.
  const double across = local(node, point).x - local(node, last_).x;
  last_ = point;
  // A copy, for the slide may destroy the node that holds it.
  if (const std::function<void(double)> action = node.onSlide) action(across);
}

void Input::beginDrag(Node& from, Vec2 travel) {
  // Travel counts from the press, as last_ stays put until a drag or slide begins. If no scroller
  // fits, later moves try again.
  if (std::hypot(travel.x, travel.y) <= kSlop) return;
  const Direction axis = std::abs(travel.y) >= std::abs(travel.x) ? Direction::Vertical : Direction::Horizontal;
  // The axis must match, so a sideways swipe on a row passes a vertical list and reaches the pages
  // around it.
  if (Scroller* scroller = scrollerAround(&from, [&](auto& it) { return it.axis() == axis; })) {
    setDown(from, false);
    pressOn(scroller);
    dragging_ = true;
  }
}

}  // namespace keel::scene
