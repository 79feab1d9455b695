#pragma once

#include <stdexcept>
#include <variant>

#include "layout/element.h"
#include "platform/scene/records.h"

namespace keel::layout {

/// A layout is unknown, wrongly written or cannot be built. The message names its path.
class LayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The data from which one node is built, and those below it.
struct Description {
  using Own = std::variant<scene::ContainerRecord, scene::ImageRecord, scene::SpriteRecord, scene::TextRecord,
                           scene::ButtonRecord, scene::PanelRecord, scene::ProgressBarRecord, scene::ListRecord,
                           scene::ScrollRecord, scene::CheckBoxRecord, scene::SliderRecord, scene::PageRecord,
                           scene::NestedRecord, scene::EffectRecord>;

  scene::NodeRecord common;
  Own own;
  Elements children;
  bool isRun = false;  ///< No node, but its children; it dissolves when it is given to a parent.

  /// "ImageNode", "NestedLayout" and so on.
  std::string_view kindName() const;
  /// The pictures that this node itself names.
  std::vector<scene::Texture> textures() const;
};

/// Calls `visit` on a description and on all below it, in creation order. Nested layouts are not entered.
void walk(const Description& description, const std::function<void(const Description&)>& visit);

/// A node record in creation order, and the place in that order of the record that it is appended to.
struct Created {
  const Description* description;
  std::size_t parent;  ///< The root is its own parent, at place 0.
};
/// The records of a layout in creation order, its root first. Nested layouts are not entered.
std::vector<Created> creationOrder(const Description& root);

/// Gathers lambdas into one visitor.
template <class... Cases>
struct Overloaded : Cases... {
  using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

}  // namespace keel::layout
