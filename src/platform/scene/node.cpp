#include "platform/scene/node.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <new>
#include <numbers>
#include <stdexcept>
#include <string>

namespace keel::scene {
namespace {

/// Memory of dropped nodes, by size in steps of kStep bytes. Without a spare block a node takes a new one of its step's
/// full size, so that any node of the step fits in it later. Each thread keeps its own, and gives it back as it ends.
/// A thread keeps at most kMostSpareBytes, enough to build the largest screen again, and gives the heap back the rest
/// of what it drops: nodes that a loading thread builds and another drops are not held by the one that drops them.
struct Spare {
  Spare* next;
};
constexpr std::size_t kStep = 16;
constexpr std::size_t kSteps = 64;
constexpr std::size_t kMostSpareBytes = std::size_t{1} << 20;

struct Spares {
  std::array<Spare*, kSteps> heads{};
  std::size_t bytes = 0;  ///< Of all the spare blocks.
  Spares() = default;
  Spares(const Spares&) = delete;
  Spares& operator=(const Spares&) = delete;
  ~Spares();
  Spare*& operator[](std::size_t step) { return heads[step]; }
};
thread_local Spares spares;
/// The thread's spare list has gone as the thread ends: nodes that it drops later (a cache of the thread's own, made
/// before its first node, is dropped after the list) give their memory straight back. Plain, so that it outlives the
/// list.
constinit thread_local bool sparesGone = false;

Spares::~Spares() {
  sparesGone = true;
  for (Spare*& head : heads) {
    while (Spare* spare = head) {
      head = spare->next;
      ::operator delete(spare);
    }
  }
  bytes = 0;
}

std::size_t stepOf(std::size_t size) { return (size - 1) / kStep; }

std::atomic<std::uint64_t> made{0};

// A sanitizer must see every node freed, to catch a use after it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepsSpares = false;
#else
constexpr bool kKeepsSpares = true;
#endif

}  // namespace

Node::Node(const NodeRecord& record, Kind kind)
    : NodeRecord(record), kind_(kind), serial_(made.fetch_add(1, std::memory_order_relaxed) + 1) {}

void* Node::operator new(std::size_t size) {
  const std::size_t step = stepOf(size);
  if (!kKeepsSpares || step >= kSteps || sparesGone) return ::operator new(size);
  if (Spare* spare = spares[step]) {
    spares[step] = spare->next;
    spares.bytes -= (step + 1) * kStep;
    return spare;
  }
  return ::operator new((step + 1) * kStep);
}

void Node::operator delete(void* memory, std::size_t size) noexcept {
  const std::size_t step = stepOf(size);
  const std::size_t bytes = (step + 1) * kStep;
  if (!kKeepsSpares || step >= kSteps || sparesGone || spares.bytes + bytes > kMostSpareBytes) {
    return ::operator delete(memory);
  }
  spares[step] = new (memory) Spare{spares[step]};
  spares.bytes += bytes;
}

Node& Node::add(std::unique_ptr<Node> child) { return insert(children_.size(), std::move(child)); }

Node& Node::insert(std::size_t index, std::unique_ptr<Node> child) {
  if (!child) throw std::invalid_argument(name + ": no node to add");
  if (index > children_.size()) {
    throw std::out_of_range(name + " has " + std::to_string(children_.size()) + " children, so none can go before " +
                            std::to_string(index));
  }
  child->parent_ = this;
  Node& added = **children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
  changed();
  return added;
}

void Node::changed() {
  for (Node* node = this; node; node = node->parent_) ++node->changesBelow_;
}

std::unique_ptr<Node> Node::detach() {
  if (!parent_) throw std::logic_error(name + " has no parent to be taken out of");
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  parent_->changed();
  parent_ = nullptr;
  return self;
}

void Node::swapChildren(Node& other) {
  std::swap(children_, other.children_);
  for (const auto& child : children_) child->parent_ = this;
  for (const auto& child : other.children_) child->parent_ = &other;
  changed();
  other.changed();
}

Node* Node::find(std::string_view path) {
  if (path.empty()) return this;
  const std::size_t cut = path.find('/');
  const std::string_view step = path.substr(0, cut);
  for (const auto& child : children_) {
    if (child->name == step) return cut == std::string_view::npos ? child.get() : child->find(path.substr(cut + 1));
  }
  return nullptr;
}

Node* Node::search(std::string_view wanted) {
  for (const auto& child : children_) {
    if (child->name == wanted) return child.get();
    if (Node* found = child->search(wanted)) return found;
  }
  return nullptr;
}

void Node::refusePath(std::string_view path) const {
  throw std::out_of_range(name + " has no such node: " + std::string(path));
}

void Node::refuseKind(std::string_view path, Kind found, Kind wanted) const {
  throw std::out_of_range(name + ": " + std::string(path) + " is a " + std::string(kindName(found)) + ", not a " +
                          std::string(kindName(wanted)));
}

std::string_view kindName(Kind kind) {
  constexpr std::string_view kNames[] = {"ContainerNode", "ImageNode",    "SpriteNode",      "TextNode",
                                         "ButtonNode",    "PanelNode",    "ProgressBarNode", "ListNode",
                                         "ScrollNode",    "CheckBoxNode", "SliderNode",      "PageNode",
                                         "NestedLayout",  "SkillAni",     "TextField",       "CurveNode"};
  static_assert(std::size(kNames) == static_cast<std::size_t>(Kind::Curve) + 1);
  return kNames[static_cast<std::size_t>(kind)];
}

Size Node::extent(const Metrics&) const { return size.value_or(Size{}); }

Size Node::extentOf(const Texture& texture, const Metrics& metrics) const {
  return (texture ? metrics.pictureSize(texture) : std::nullopt).value_or(size.value_or(Size{}));
}

Transform Node::placement(const Metrics& metrics) const {
  Transform placed{scale.x, 0, 0, scale.y, position.x, position.y};
  if (skew != Vec2{}) {
    // Skew y turns the node's x axis, and skew x its y axis.
    constexpr double kRadians = std::numbers::pi / 180;
    const double xAxis = -skew.y * kRadians;
    const double yAxis = -skew.x * kRadians;
    placed.a = std::cos(xAxis) * scale.x;
    placed.b = std::sin(xAxis) * scale.x;
    placed.c = -std::sin(yAxis) * scale.y;
    placed.d = std::cos(yAxis) * scale.y;
  }
  if (anchor == Vec2{}) return placed;
  const Size box = extent(metrics);
  return placed * Transform::shift({-anchor.x * box.width, -anchor.y * box.height});
}

Transform Node::toWorld(const Metrics& metrics) const {
  if (!parent_) return placement(metrics);
  return parent_->toWorld(metrics) * Transform::shift(parent_->childOrigin()) * placement(metrics);
}

Rect Node::bounds(const Metrics& metrics) const {
  if (!visible) return {};
  Rect box = occupiesItsBox() && opacity > 0 ? Rect::of(extent(metrics)) : Rect{};
  if (!clips()) {
    const Transform shift = Transform::shift(childOrigin());
    for (const auto& child : children_) box = box.joined(shift(child->bounds(metrics)));
  }
  return box.empty() ? Rect{} : placement(metrics)(box);
}

bool Node::advance(double seconds) {
  bool moved = false;
  for (const auto& child : children_) moved |= child->advance(seconds);
  return moved;
}

void walk(Node& node, const std::function<void(Node&)>& visit) {
  visit(node);
  for (const auto& child : node.children()) walk(*child, visit);
}

}  // namespace keel::scene
