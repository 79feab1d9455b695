#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/records.h"

namespace keel::scene {

/// Sizes that only a drawing backend knows. They are asked for when needed, never while a tree is built.
class Metrics {
 public:
  virtual ~Metrics() = default;
  /// None if there is no such picture.
  virtual std::optional<Size> pictureSize(const Texture& texture) const = 0;
  /// The size of a text's lines when nothing wraps them.
  virtual Size textSize(const TextRecord& text) const = 0;
};

enum class Kind {
  Container,
  Image,
  Sprite,
  Text,
  Button,
  Panel,
  ProgressBar,
  List,
  Scroll,
  CheckBox,
  Slider,
  Page,
  Nested,
  Effect,
  TextField,
  Curve
};

/// The name of a kind of node, as its class is called: "ButtonNode".
std::string_view kindName(Kind kind);

/// How a finger held on a node repeats its tap: a first time after `delay` seconds, then once every `every` seconds,
/// for as long as the finger stays on it and it stays shown, enabled and uncovered. A press that has repeated does
/// not also tap when it is let go.
struct Repeat {
  double delay = 0.4;
  double every = 0.12;
};

/// A node of the scene. By itself it is a ContainerNode, which draws nothing and groups its children.
/// What a tap of a node runs. A call holds the function until it returns, so that the function may give its node
/// (or any other) a new action, or destroy the node that holds it, while it runs: copies share the function.
class Action {
 public:
  Action() = default;
  Action(std::nullptr_t) {}
  template <typename F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, Action> && std::is_invocable_r_v<void, std::decay_t<F>&>)
      Action(F&& function) {
    if constexpr (std::is_same_v<std::remove_cvref_t<F>, std::function<void()>>) {
      if (!function) return;
    }
    body_ = std::make_shared<const std::function<void()>>(std::forward<F>(function));
  }

  explicit operator bool() const { return body_ != nullptr; }
  bool operator==(std::nullptr_t) const { return body_ == nullptr; }
  /// Runs it; nothing of this object is read once the function has started.
  void operator()() const {
    const std::shared_ptr<const std::function<void()>> running = body_;
    if (!running) throw std::bad_function_call();
    (*running)();
  }

 private:
  std::shared_ptr<const std::function<void()>> body_;
};

class Node : public NodeRecord {
 public:
  static constexpr Kind kKind = Kind::Container;

  explicit Node(const NodeRecord& record = {}, Kind kind = kKind);
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node() = default;

  /// Screens are built and dropped a few thousand nodes at a time, so the memory of dropped nodes is kept for the next.
  static void* operator new(std::size_t size);
  static void operator delete(void* memory, std::size_t size) noexcept;

  Kind kind() const { return kind_; }
  /// Told apart from every other node made in this run, even one that later stands at the same address: what holds a
  /// node across changes of a tree holds its address and its serial.
  std::uint64_t serial() const { return serial_; }
  /// This node as a node of a kind, or null.
  template <class T>
  T* as() {
    return kind_ == T::kKind ? static_cast<T*>(this) : nullptr;
  }
  template <class T>
  const T* as() const {
    return const_cast<Node*>(this)->as<T>();
  }

  Node* parent() const { return parent_; }
  /// In creation order, which is drawing order.
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  void reserveChildren(std::size_t count) { children_.reserve(count); }
  /// A child that is null is std::invalid_argument.
  Node& add(std::unique_ptr<Node> child);
  /// Before the child at a place; one past the last, after all. Past that, std::out_of_range.
  Node& insert(std::size_t index, std::unique_ptr<Node> child);
  /// Takes the node out of its parent, which it must have (otherwise std::logic_error), and hands it over.
  std::unique_ptr<Node> detach();
  /// Hands its children to another node for that node's, so that a tree can be filled anew under the same root.
  void swapChildren(Node& other);

  /// Follows names joined by "/", taking the first child of each name. "" is this node; null if a step finds none.
  Node* find(std::string_view path);
  /// The first node of a name anywhere below this one, in drawing order.
  Node* search(std::string_view wanted);
  /// The node at a path that must exist and be of that kind; otherwise std::out_of_range.
  template <class T = Node>
  T& at(std::string_view path) {
    Node* node = find(path);
    if (!node) refusePath(path);
    if (!std::is_same_v<T, Node> && node->kind_ != T::kKind) refuseKind(path, node->kind_, T::kKind);
    return static_cast<T&>(*node);
  }

  /// The size with which it is drawn and touched.
  virtual Size extent(const Metrics& metrics) const;
  /// From its own box, whose lower-left corner is the origin, to the space of its parent's children.
  Transform placement(const Metrics& metrics) const;
  /// From its own box to the space in which the tree's root stands.
  Transform toWorld(const Metrics& metrics) const;
  /// Where the origin of its children's space lies in its box; scrolling moves it.
  virtual Vec2 childOrigin() const { return {}; }
  virtual bool clips() const { return false; }
  /// The box around all that it and its shown descendants draw, in the space of its parent's children.
  Rect bounds(const Metrics& metrics) const;

  /// Lets time pass for it and its descendants. Returns whether anything moved.
  virtual bool advance(double seconds);

  /// Called when a finger goes down and up on it. It may destroy the node.
  Action onTap;
  /// Set where holding the node repeats `onTap`.
  std::optional<Repeat> repeat;
  /// Called as a finger that went down on it slides, with how far the finger went across since the last call, in the
  /// node's own space. A slide that it takes is no tap. It may destroy the node.
  std::function<void(double)> onSlide;

 protected:
  /// Whether it draws anything itself, or is a window on its children.
  virtual bool occupiesItsBox() const { return clips(); }
  /// A plain picture's own size if it is known, or else the recorded one.
  Size extentOf(const Texture& texture, const Metrics& metrics) const;

 private:
  [[noreturn]] void refusePath(std::string_view path) const;
  [[noreturn]] void refuseKind(std::string_view path, Kind found, Kind wanted) const;

  Kind kind_;
  std::uint64_t serial_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
};

using ContainerNode = Node;

/// Calls `visit` on a node and on all below it, in drawing order.
void walk(Node& node, const std::function<void(Node&)>& visit);

}  // namespace keel::scene
