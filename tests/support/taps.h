#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/node.h"

namespace keel::test {

/// A node by the names of the nodes above it and its place among siblings of its name, so that it can be found again
/// on the same screen built afresh.
using Place = std::vector<std::pair<std::string, int>>;

/// The node at a place, if it and all that holds it are shown.
scene::Node* shownAt(scene::Node& root, const Place& place);

/// A place as a name path, a sibling after the first of its name marked by its place: "list/row[2]/button".
std::string pathOf(const Place& place);

/// Whether a finger can tap a node that answers taps: it is shown, and not a disabled button.
bool offered(const scene::Node& node);

/// Taps a node as a finger would; false where its tap throws (a refusal that no screen catches).
bool tap(scene::Node& node);

/// Taps the node at a place, if a finger can; false where it cannot, or where its tap throws.
bool tapIfOffered(scene::Node& root, const Place& place);

/// The places of the nodes under a root that a finger can tap: offered, and shown with all that holds them.
std::vector<Place> tappablePlaces(scene::Node& root);

/// How faded the canvas draws a node: by its own opacity and that of each node above it that fades all below it. A
/// node at opacity 0 that fades only itself draws nothing of its own, yet its children show.
struct Fade {
  double above = 1;  ///< What the nodes above hand the node.
  /// Whether the canvas draws the node's own text or picture.
  bool drawn(const scene::Node& node) const { return above * node.opacity > 0; }
  /// What the node hands its children.
  Fade below(const scene::Node& node) const { return {node.cascadeOpacity ? above * node.opacity / 255 : above}; }
};

/// What a node shows: the texts and pictures on show under it, in drawing order.
std::string lookOf(scene::Node& root);

}  // namespace keel::test
