#pragma once

#include "platform/scene/scrolling.h"

namespace keel::scene {

/// The topmost shown node that takes touches at a point of the space in which `root` stands; null if there is none.
Node* touchedNode(Node& root, Vec2 point, const Metrics& metrics);

/// Carries one finger, the wheel and typing to the nodes of a tree. The tree may change between any two calls.
class Input {
 public:
  Input(Node& root, const Metrics& metrics) : root_(root), metrics_(metrics) {}

  void press(Vec2 point);
  void move(Vec2 point);
  void release(Vec2 point);
  void tap(Vec2 point);
  /// Scrolls what lies under a point further from its start.
  void wheel(Vec2 point, double distance);
  /// Lets time pass for a finger that is held down, which repeats the tap of a node that repeats. Returns whether it
  /// tapped.
  bool advance(double seconds);

  /// The text field that was tapped last, if it is still there.
  TextField* focus();

  /// Whether the finger went down on this node, or was carried over to it.
  bool isPressed(const Node& node) const { return pressed_ == &node && pressedSerial_ == node.serial(); }
  /// Carries the finger over to the node that has taken the pressed one's place, as when a screen is built again.
  void pressedIs(const Node& node);

 private:
  void pressOn(const Node* node);
  /// The pressed node if it is still in the tree: the same node, not another made where it stood.
  Node* stillPressed();
  Vec2 local(const Node& node, Vec2 point) const;
  bool isOver(const Node& node, Vec2 point) const;
  void beginDrag(Node& from, Vec2 travel);
  /// Carries the finger's slide to the pressed node that takes slides.
  void slide(Node& node, Vec2 point);
  /// The pressed node while its hold may still repeat; null once the finger has left it or it cannot take a tap.
  Node* holding();

  Node& root_;
  const Metrics& metrics_;
  const Node* pressed_ = nullptr;  ///< Only compared, with its serial, to the nodes of the tree.
  std::uint64_t pressedSerial_ = 0;
  bool dragging_ = false;  ///< `pressed_` is a scroller that has taken the touch over.
  bool sliding_ = false;   ///< `pressed_` takes the finger's slides, and no tap in this press.
  Vec2 last_;
  Vec2 finger_;             ///< Where the finger is now.
  double held_ = 0;         ///< Seconds since the press.
  int repeats_ = 0;         ///< Taps that the hold has repeated.
  bool holdEnded_ = false;  ///< The finger has left the node, which repeats no more in this press.
};

}  // namespace keel::scene
