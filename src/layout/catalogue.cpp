#include "layout/catalogue.h"

#include <set>

#include "layout/builder.h"

namespace keel::layout {
namespace {

/// Layouts announce themselves before main, where an error could not be reported, so they wait here.
auto& announced() {
  static std::vector<std::pair<std::string, std::function<Element()>>> waiting;
  return waiting;
}

}  // namespace

Layout::Layout(std::string_view path, std::function<Element()> describe) {
  announced().emplace_back(path, std::move(describe));
}

const Catalogue& layouts() {
  static const auto catalogue = [] {
    auto all = std::make_unique<Catalogue>();
    for (const auto& [path, describe] : announced()) all->add(path, describe);
    return all;
  }();
  return *catalogue;
}

LayoutModule::LayoutModule(const Catalogue& catalogue, std::string_view path, std::function<Element()> describe)
    : catalogue_(catalogue), path_(path), describe_(std::move(describe)) {}

const Description& LayoutModule::description() const {
  try {
    if (!root_) root_ = describe_();
  } catch (const LayoutError& error) {
    throw LayoutError(path_ + ": " + error.what());
  }
  return root_->description();
}

std::unique_ptr<scene::Node> LayoutModule::create() const { return build(*this, catalogue_); }

std::vector<std::string> LayoutModule::getRes() const {
  std::set<std::string> groups;
  walk(description(), [&](const Description& node) {
    if (std::holds_alternative<scene::SpriteRecord>(node.own)) return;
    for (const scene::Texture& texture : node.textures()) {
      if (texture.source == scene::Texture::Source::Frame) groups.emplace(texture.group());
    }
  });
  return {groups.begin(), groups.end()};
}

std::vector<std::string> LayoutModule::getExtraNodes() const {
  std::set<std::string> paths;
  walk(description(), [&](const Description& node) {
    if (const auto* inner = std::get_if<scene::NestedRecord>(&node.own)) paths.insert(inner->layout);
  });
  return {paths.begin(), paths.end()};
}

void Catalogue::add(std::string_view path, std::function<Element()> describe) {
  if (!modules_.try_emplace(std::string(path), *this, path, std::move(describe)).second) {
    throw LayoutError("two layouts have the path " + std::string(path));
  }
}

const LayoutModule* Catalogue::find(std::string_view path) const {
  const auto found = modules_.find(path);
  return found == modules_.end() ? nullptr : &found->second;
}

const LayoutModule& Catalogue::at(std::string_view path) const {
  if (const LayoutModule* found = find(path)) return *found;
  throw LayoutError("no layout has the path " + std::string(path));
}

std::vector<std::string> Catalogue::paths() const {
  std::vector<std::string> all;
  for (const auto& [path, layout] : modules_) all.push_back(path);
  return all;
}

std::vector<std::string> Catalogue::groupsOfTree(std::string_view path) const {
  std::set<std::string> groups;
  std::set<std::string> met{std::string(path)};
  std::vector<const LayoutModule*> waiting{&at(path)};
  while (!waiting.empty()) {
    const LayoutModule& layout = *waiting.back();
    waiting.pop_back();
    for (const std::string& word : layout.getRes()) groups.insert(word);
    for (const std::string& inner : layout.getExtraNodes()) {
      if (met.insert(inner).second) waiting.push_back(&at(inner));
    }
  }
  return {groups.begin(), groups.end()};
}

}  // namespace keel::layout
