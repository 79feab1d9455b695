#pragma once

#include <map>
#include <optional>

#include "layout/description.h"
#include "platform/scene/node.h"

namespace keel::layout {

class Catalogue;

/// One screen, popup, page, row, node or scene. Its description is made on first use and kept.
class LayoutModule {
 public:
  LayoutModule(const Catalogue& catalogue, std::string_view path, std::function<Element()> describe);

  const std::string& path() const { return path_; }
  const Description& description() const;

  /// Builds a new tree, nested layouts included. If one of those is missing: LayoutError, and no tree.
  std::unique_ptr<scene::Node> create() const;
  /// The groups whose sheets its own nodes draw from, sprites aside.
  std::vector<std::string> getRes() const;
  /// The paths of the layouts that it nests itself.
  std::vector<std::string> getExtraNodes() const;

 private:
  const Catalogue& catalogue_;
  std::string path_;
  std::function<Element()> describe_;
  mutable std::optional<Element> root_;
};

/// Layouts by path.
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
  std::map<std::string, LayoutModule, std::less<>> modules_;
};

/// Every layout that is linked into the program.
const Catalogue& layouts();

}  // namespace keel::layout
