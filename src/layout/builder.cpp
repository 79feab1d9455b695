#include "layout/builder.h"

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
    std::unique_ptr<Node> made =
        std::visit(Overloaded{
                       makersOf<ImageNode, SpriteNode, TextNode, ButtonNode, PanelNode, ProgressBarNode, ListNode,
                                ScrollNode, CheckBoxNode, SliderNode, PageNode, SkillAni>(description.common),
                       [&](const ContainerRecord&) { return std::make_unique<Node>(description.common); },
                       [&](const NestedRecord& own) { return nest(description.common, own); },
                   },
                   description.own);
    addChildren(*made, description);
    return made;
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

}  // namespace keel::layout
