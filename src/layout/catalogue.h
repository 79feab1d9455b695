#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>

#include "layout/description.h"
#include "platform/scene/node.h"

namespace keel::layout {

class Catalogue;

/// One screen, popup, page, row, node or scene. Its description is made on first use and kept: made once, whichever
/// threads ask for it first, and read by all of them.
class LayoutModule {
 public:
  LayoutModule(const Catalogue& catalogue, std::string_view path, std::function<Element()> describe);

  const std::string& path() const { return path_; }
  const Description& description() const;
  /// Makes now all that is made on first use and kept, rather than at the first build.
  void prepare() const;

  /// Builds a new tree, nested layouts included. If one of those is missing: LayoutError, and no tree.
  std::unique_ptr<scene::Node> create() const;
  /// The groups whose sheets its own nodes draw from, sprites aside.
  std::vector<std::string> getRes() const;
  /// The paths of the layouts that it nests itself.
  std::vector<std::string> getExtraNodes() const;

  /// A layout of more than 119 nodes builds in steps of at most 119 node creations: `create` makes the root and the
  /// next 118 nodes, then takes step 1, which takes step 2, and so on. The number of steps after the first; 0 for most.
  std::size_t continuationSteps() const;
  /// Step `step` of `create` (`nextGroup1` is step 1): appends its nodes to the tree that the steps before it built,
  /// going on among the children of `open`, the node that the step before stopped in, then takes the next step.
  /// A step that the layout does not have, another `open`, or a tree that lacks the nodes of the steps before or holds
  /// more (this step taken already) is a LayoutError.
  void nextGroup(std::size_t step, scene::Node& open, scene::Node& root) const;
  void nextGroup1(scene::Node& open, scene::Node& root) const { nextGroup(1, open, root); }
  void nextGroup2(scene::Node& open, scene::Node& root) const { nextGroup(2, open, root); }

 private:
  /// What is made on first use and kept.
  struct Made {
    Element root;
    std::size_t records;         ///< Its nodes but the root.
    std::vector<Created> order;  ///< For a layout that builds in steps; empty for the others.
  };

  const Catalogue& catalogue_;
  std::string path_;
  std::function<Element()> describe_;
  mutable std::mutex making_;
  mutable std::unique_ptr<const Made> kept_;         ///< Set once, under `making_`.
  mutable std::atomic<const Made*> made_ = nullptr;  ///< `kept_`, published once it is whole.

  const Made& made() const;
  const std::vector<Created>& creationOrder() const { return made().order; }
  void takeSteps(std::size_t from, std::vector<scene::Node*>& made) const;
};

/// Layouts by path. Layouts may be added while other threads look them up and build them.
class Catalogue {
 public:
  Catalogue() = default;
  Catalogue(const Catalogue&) = delete;
  Catalogue& operator=(const Catalogue&) = delete;

  /// A second layout on a path is a LayoutError.
  void add(std::string_view path, std::function<Element()> describe);

  const LayoutModule* find(std::string_view path) const;
  /// A layout that must exist; otherwise LayoutError.
  const LayoutModule& at(std::string_view path) const;
  std::unique_ptr<scene::Node> create(std::string_view path) const { return at(path).create(); }
  /// Sorted.
  std::vector<std::string> paths() const;

  /// The groups of a layout and of all that it nests, however deep: the sheets to load before building it.
  std::vector<std::string> groupsOfTree(std::string_view path) const;

 private:
  /// A game may add layouts on one thread while others look them up: a layout once added stays where it is.
  mutable std::shared_mutex adding_;
  std::map<std::string, LayoutModule, std::less<>> modules_;
};

/// Every layout that is linked into the program.
const Catalogue& layouts();

}  // namespace keel::layout
