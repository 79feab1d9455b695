#include "layout/builder.h"

#include <algorithm>
#include <functional>

#include "platform/scene/scrolling.h"

namespace keel::layout {

using namespace scene;

namespace {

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
  Builder(const LayoutModule& layout, const Catalogue& catalogue, const Builder* outer)
      : layout_(layout), catalogue_(catalogue), outer_(outer) {}

  std::unique_ptr<Node> build(const Description& description) const {
    std::unique_ptr<Node> made = make(description);
    addChildren(*made, description);
    return made;
  }

  /// One node without the children that its record gives; a nested layout comes with its own.
  std::unique_ptr<Node> make(const Description& description) const {
    return std::visit(Overloaded{
                          makersOf<ImageNode, SpriteNode, TextNode, ButtonNode, PanelNode, ProgressBarNode, ListNode,
                                   ScrollNode, CheckBoxNode, SliderNode, PageNode, SkillAni>(description.common),
                          [&](const ContainerRecord&) { return std::make_unique<Node>(description.common); },
                          [&](const NestedRecord& own) { return nest(description.common, own); },
                      },
                      description.own);
  }

  /// How many of a node's children come before those that its record gives: a nested layout's own.
  std::size_t ownChildren(const Description& description) const {
    const auto* inner = std::get_if<NestedRecord>(&description.own);
    return inner ? catalogue_.at(inner->layout).description().children.size() : 0;
  }

 private:
  void addChildren(Node& parent, const Description& description) const {
    parent.reserveChildren(parent.children().size() + description.children.size());
    for (const Element& child : description.children) parent.add(build(child.description()));
  }

  std::unique_ptr<Node> nest(const NodeRecord& common, const NestedRecord& own) const {
    const LayoutModule* inner = catalogue_.find(own.layout);
    if (!inner) throw LayoutError(layout_.path() + ": " + common.name + ": no layout has the path " + own.layout);
    for (const Builder* builder = this; builder; builder = builder->outer_) {
      if (&builder->layout_ == inner) throw LayoutError(own.layout + " nests itself");
    }
    auto made = std::make_unique<NestedLayout>(common, own);
    if (!made->size) made->size = inner->description().common.size;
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

std::vector<NodeOrder::Entry> NodeOrder::of(const Description& root) {
  std::vector<Entry> order;
  std::vector<std::size_t> path;
  const std::function<void(const Description&)> visit = [&](const Description& parent) {
    for (std::size_t index = 0; index < parent.children.size(); ++index) {
      const Description& child = parent.children[index].description();
      order.push_back({&child, path});
      path.push_back(index);
      visit(child);
      path.pop_back();
    }
  };
  visit(root);
  return order;
}

std::unique_ptr<Node> buildRoot(const LayoutModule& layout, const Catalogue& catalogue) {
  return Builder(layout, catalogue, nullptr).make(layout.description());
}

Node& parentIn(const LayoutModule& layout, const Catalogue& catalogue, const NodeOrder::Entry& entry, Node& root) {
  const Builder builder(layout, catalogue, nullptr);
  Node* parent = &root;
  const Description* description = &layout.description();
  for (const std::size_t child : entry.parentPath) {
    parent = parent->children().at(builder.ownChildren(*description) + child).get();
    description = &description->children[child].description();
  }
  return *parent;
}

Node& buildStep(const LayoutModule& layout, const Catalogue& catalogue, const std::vector<NodeOrder::Entry>& order,
                std::size_t step, Node& root) {
  const Builder builder(layout, catalogue, nullptr);
  // The root is the first creation of the first step, and stands before the records.
  const std::size_t first = step == 0 ? 0 : step * kNodesPerStep - 1;
  const std::size_t last = std::min(order.size(), (step + 1) * kNodesPerStep - 1);
  Node* parent = &root;
  for (std::size_t index = first; index < last; ++index) {
    parent = &parentIn(layout, catalogue, order[index], root);
    parent->add(builder.make(*order[index].description));
  }
  return *parent;
}

}  // namespace keel::layout
