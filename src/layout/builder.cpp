/*
 * Turns layout descriptions into trees of scene nodes, either whole by recursion or in steps that
 * follow a flat creation order. Both ways make a single node through `Builder::make`, which builds
 * a nested layout complete, so the steps never enter one. Steps must run in order, since each
 * finds its parents among the nodes made before; `nodesBuilt` recovers that list from a tree when
 * it was not kept.
 */
#include "layout/builder.h"

#include <algorithm>

#include "platform/scene/scrolling.h"

namespace keel::layout {

using namespace scene;

namespace {

// Accepts only the record type of its node class, so the visit in `make` picks the class by
// overload.
template <class Made>
struct Make {
  const NodeRecord& common;

  std::unique_ptr<Node> operator()(const typename Made::Own& own) const { return std::make_unique<Made>(common, own); }
};

template <class... Made>
Overloaded<Make<Made>...> makersOf(const NodeRecord& common) {
  return {Make<Made>{common}...};
}

/// Builds the nodes of one layout, and knows the layouts that it is being nested in.
class Builder {
 public:
  // `outer` is null for the layout asked for. A nested builder points to the one that made it,
  // which must outlive it.
  Builder(const LayoutModule& layout, const Catalogue& catalogue, const Builder* outer)
      : layout_(layout), catalogue_(catalogue), outer_(outer) {}

  std::unique_ptr<Node> build(const Description& description) const {
    std::unique_ptr<Node> made = make(description);
    addChildren(*made, description);
    return made;
  }

  /// One node without the children that its record gives; a nested layout comes with its own.
  std::unique_ptr<Node> make(const Description& description) const {
    // The visit compiles only if every kind of record has a maker here, so a new kind needs one
    // too.
    return std::visit(Overloaded{
                          makersOf<ImageNode, SpriteNode, TextNode, ButtonNode, PanelNode, ProgressBarNode, ListNode,
                                   ScrollNode, CheckBoxNode, SliderNode, PageNode, SkillAni>(description.common),
                          [&](const ContainerRecord&) { return std::make_unique<Node>(description.common); },
                          [&](const NestedRecord& own) { return nest(description.common, own); },
                      },
                      description.own);
  }

 private:
  void addChildren(Node& parent, const Description& description) const {
    parent.reserveChildren(parent.children().size() + description.children.size());
    for (const Element& child : description.children) parent.add(build(child.description()));
  }

  std::unique_ptr<Node> nest(const NodeRecord& common, const NestedRecord& own) const {
    const LayoutModule* inner = catalogue_.find(own.layout);
    if (!inner) throw LayoutError(layout_.path() + ": " + common.name + ": no layout has the path " + own.layout);
    // Walks out through the enclosing layouts. If A nests B and B nests A, the second A is caught
    // here; without this the recursion would not end.
    for (const Builder* builder = this; builder; builder = builder->outer_) {
      if (&builder->layout_ == inner) throw LayoutError(own.layout + " nests itself");
    }
    auto made = std::make_unique<NestedLayout>(common, own);
    // A size given where the layout is nested wins over the layout's own.
    if (!made->size) made->size = inner->description().common.size;
    // The inner root gets no node of its own: its children go straight under the nesting node.
    // `nodesBuilt` counts on their coming first.
    Builder(*inner, catalogue_, this).addChildren(*made, inner->description());
    return made;
  }

  const LayoutModule& layout_;
  const Catalogue& catalogue_;
  const Builder* outer_;
};

}  // namespace

std::unique_ptr<Node> build(const LayoutModule& layout, const Catalogue& catalogue) {
  return Builder(layout, catalogue, nullptr).build(layout.description());
}

std::unique_ptr<Node> buildRoot(const LayoutModule& layout, const Catalogue& catalogue) {
  return Builder(layout, catalogue, nullptr).make(layout.description());
}

Node& buildStep(const LayoutModule& layout, const Catalogue& catalogue, const std::vector<Created>& order,
                std::size_t step, std::vector<Node*>& made) {
  const Builder builder(layout, catalogue, nullptr);
  // Place 0 is the root, which exists already. Step 0 therefore makes places 1 to 118 and step 1
  // places 119 to 237, as far as the order goes.
  const std::size_t first = std::max<std::size_t>(1, step * kNodesPerStep);
  const std::size_t last = std::min(order.size(), (step + 1) * kNodesPerStep);
  Node* parent = made.front();
  for (std::size_t place = first; place < last; ++place) {
    // `parent` is a place in the creation order, which is also the index in `made`; `at` throws if
    // an earlier step was left out.
    parent = made.at(order[place].parent);
    made.push_back(&parent->add(builder.make(*order[place].description)));
  }
  return *parent;
}

std::vector<Node*> nodesBuilt(const Catalogue& catalogue, const std::vector<Created>& order, std::size_t count,
                              Node& root) {
  std::vector<Node*> made{&root};
  // How many of each node's children have been met, beyond those of a layout that it nests.
  std::vector<std::size_t> met(count, 0);
  const auto nestedChildren = [&](std::size_t place) -> std::size_t {
    const auto* inner = std::get_if<NestedRecord>(&order[place].description->own);
    return inner ? catalogue.at(inner->layout).description().children.size() : 0;
  };
  for (std::size_t place = 1; place < count; ++place) {
    // If a nesting node has 2 children from its inner layout, the first child from its own record
    // is at index 2, the next at 3. A child that is not there makes `at` throw std::out_of_range.
    const std::size_t parent = order[place].parent;
    made.push_back(made[parent]->children().at(nestedChildren(parent) + met[parent]++).get());
  }
  // A node with children past those met holds nodes of a later step, or of this one taken before.
  for (std::size_t place = 0; place < made.size(); ++place) {
    if (made[place]->children().size() != nestedChildren(place) + met[place]) throw TreeHoldsMore{};
  }
  return made;
}

}  // namespace keel::layout
