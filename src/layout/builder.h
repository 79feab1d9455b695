#pragma once

#include "layout/catalogue.h"

namespace keel::layout {

/// Realises a layout's description as scene nodes, taking the layouts that it nests from a catalogue.
std::unique_ptr<scene::Node> build(const LayoutModule& layout, const Catalogue& catalogue);

/// A layout of more than this many nodes, its root among them, builds in steps of at most this many node creations.
inline constexpr std::size_t kNodesPerStep = 119;

/// A layout's node records in creation order, each with the way to its parent: the indices, among the records'
/// children, that lead to it from the root.
struct NodeOrder {
  struct Entry {
    const Description* description;
    std::vector<std::size_t> parentPath;
  };
  static std::vector<Entry> of(const Description& root);
};

/// The root of a layout, without its children.
std::unique_ptr<scene::Node> buildRoot(const LayoutModule& layout, const Catalogue& catalogue);
/// Where a record's node goes in a tree that has been built up to it.
scene::Node& parentIn(const LayoutModule& layout, const Catalogue& catalogue, const NodeOrder::Entry& entry,
                      scene::Node& root);
/// Appends the nodes of one step, the first step making the root's first 118, to the tree that the steps before it
/// built. Returns the node whose children were being added when it stopped.
scene::Node& buildStep(const LayoutModule& layout, const Catalogue& catalogue,
                       const std::vector<NodeOrder::Entry>& order, std::size_t step, scene::Node& root);

}  // namespace keel::layout
