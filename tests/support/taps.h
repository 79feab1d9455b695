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

/// The places of the nodes under a root that a finger can tap: offered, and shown with all that holds them.
std::vector<Place> tappablePlaces(scene::Node& root);

/// What a node shows: the texts and pictures on show under it, in drawing order.
std::string lookOf(scene::Node& root);

}  // namespace keel::test
