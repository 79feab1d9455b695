/*
 * Answers questions about a description tree without building any node: what kind a node is, which
 * pictures it names, and in which order the tree's nodes are made. Kind and pictures are read from
 * the variant `own`, while `walk` and `creationOrder` go down through `children`, a parent before
 * its children and siblings as they are listed.
 */
#include "layout/description.h"

namespace keel::layout {

using namespace scene;

std::string_view Description::kindName() const {
  // The variant's index picks the name, so the names must stand in the order of `Own`: an
  // ImageRecord has index 1 and gives "ImageNode".
  constexpr std::string_view kNames[] = {
      "ContainerNode", "ImageNode",  "SpriteNode",   "TextNode",   "ButtonNode", "PanelNode",    "ProgressBarNode",
      "ListNode",      "ScrollNode", "CheckBoxNode", "SliderNode", "PageNode",   "NestedLayout", "SkillAni"};
  // Compares the counts only; the order has to be kept by hand.
  static_assert(std::size(kNames) == std::variant_size_v<Own>);
  return kNames[own.index()];
}

std::vector<Texture> Description::textures() const {
  using Textures = std::vector<Texture>;
  Textures named = std::visit(Overloaded{
                                  [](const ImageRecord& image) { return Textures{image.texture}; },
                                  [](const SpriteRecord& sprite) { return Textures{sprite.texture}; },
                                  [](const ButtonRecord& button) {
                                    return Textures{button.normal, button.pressed, button.disabled};
                                  },
                                  [](const ProgressBarRecord& bar) { return Textures{bar.texture}; },
                                  [](const CheckBoxRecord& box) {
                                    return Textures{box.background, box.selectedBackground, box.cross,
                                                    box.disabledBackground, box.disabledCross};
                                  },
                                  [](const SliderRecord& slider) {
                                    return Textures{slider.bar, slider.progress, slider.ball};
                                  },
                                  [](const auto&) { return Textures{}; },
                              },
                              own);
  // Unset pictures drop out, so a place in the result does not tell which state of a button a
  // picture is for.
  std::erase_if(named, [](const Texture& texture) { return !texture; });
  return named;
}

void walk(const Description& description, const std::function<void(const Description&)>& visit) {
  visit(description);
  for (const Element& child : description.children) walk(child.description(), visit);
}

namespace {

void addInOrder(const Description& parent, std::size_t place, std::vector<Created>& order) {
  for (const Element& child : parent.children) {
    // Taken before the push, so it is the child's own index. A root with children A and B, where A
    // holds C, gives A place 1, C place 2 with parent 1, and B place 3 with parent 0.
    const std::size_t childPlace = order.size();
    order.push_back({&child.description(), place});
    addInOrder(child.description(), childPlace, order);
  }
}

}  // namespace

std::vector<Created> creationOrder(const Description& root) {
  // The entries point into `root`'s tree, which must outlive the list.
  std::vector<Created> order{{&root, 0}};
  addInOrder(root, 0, order);
  return order;
}

}  // namespace keel::layout
