#pragma once

#include "layout/catalogue.h"

namespace keel::layout {

/// Realises a layout's description as scene nodes, taking the layouts that it nests from a catalogue.
std::unique_ptr<scene::Node> build(const LayoutModule& layout, const Catalogue& catalogue);

/// A layout of more than this many nodes, its root among them, builds in steps of at most this many node creations.
inline constexpr std::size_t kNodesPerStep = 119;

/// The root of a layout, without its children.
std::unique_ptr<scene::Node> buildRoot(const LayoutModule& layout, const Catalogue& catalogue);
/// Appends the nodes of one step to the tree whose nodes `made` holds in creation order, and adds them to it. The first
/// step makes the root's first 118 nodes. Returns the node whose children were being added when it stopped.
scene::Node& buildStep(const LayoutModule& layout, const Catalogue& catalogue, const std::vector<Created>& order,
                       std::size_t step, std::vector<scene::Node*>& made);
/// Thrown by `nodesBuilt` for a tree that holds nodes past those of the records before `count`.
struct TreeHoldsMore {};
/// The nodes of a tree that has been built up to, not including, the record at place `count`, in creation order. A
/// tree that lacks some throws std::out_of_range; one that holds more, TreeHoldsMore.
std::vector<scene::Node*> nodesBuilt(const Catalogue& catalogue, const std::vector<Created>& order, std::size_t count,
                                     scene::Node& root);

}  // namespace keel::layout
