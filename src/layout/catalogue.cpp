#include "layout/catalogue.h"

#include <algorithm>
#include <set>

#include "layout/builder.h"

namespace keel::layout {
namespace {

/// Layouts announce themselves before main, where an error could not be reported, so they wait here.
auto& announced() {
  static std::vector<std::pair<std::string, std::function<Element()>>> waiting;
  return waiting;
}

/// The layouts whose descriptions this thread is making, outermost first. A description that reads one of them, its
/// own or one that reads it, would wait for itself.
thread_local std::vector<const LayoutModule*> describing;

}  // namespace

Layout::Layout(std::string_view path, std::function<Element()> describe) {
  announced().emplace_back(path, std::move(describe));
}

const Catalogue& layouts() {
  static Catalogue catalogue;
  // A program that asks before all its files have started gets the rest at its next call. Layouts are announced
  // before main, so once they are all taken the threads of the game only read.
  static std::mutex taking;
  static std::atomic<std::size_t> taken = 0;
  if (taken.load(std::memory_order_acquire) < announced().size()) {
    const std::scoped_lock lock(taking);
    for (std::size_t next = taken.load(std::memory_order_relaxed); next < announced().size(); ++next) {
      catalogue.add(announced()[next].first, announced()[next].second);
      taken.store(next + 1, std::memory_order_release);
    }
  }
  return catalogue;
}

LayoutModule::LayoutModule(const Catalogue& catalogue, std::string_view path, std::function<Element()> describe)
    : catalogue_(catalogue), path_(path), describe_(std::move(describe)) {}

const LayoutModule::Made& LayoutModule::made() const {
  if (const Made* done = made_.load(std::memory_order_acquire)) return *done;
  if (const auto reading = std::ranges::find(describing, this); reading != describing.end()) {
    std::string loop;
    for (auto each = reading; each != describing.end(); ++each) loop += (*each)->path() + " reads ";
    throw LayoutError("a description reads itself: " + loop + path_);
  }
  const std::scoped_lock lock(making_);
  if (!kept_) {
    describing.push_back(this);
    const struct Done {
      ~Done() { describing.pop_back(); }
    } done;
    // A description that fails is not kept, and fails again at the next call.
    std::unique_ptr<Made> made;
    try {
      made.reset(new Made{describe_(), 0, {}});
    } catch (const LayoutError& error) {
      throw LayoutError(path_ + ": " + error.what());
    }
    walk(made->root.description(), [&](const Description&) { ++made->records; });
    --made->records;
    // The root is one of the first step's creations.
    if (made->records / kNodesPerStep > 0) made->order = layout::creationOrder(made->root.description());
    kept_ = std::move(made);
    made_.store(kept_.get(), std::memory_order_release);
  }
  return *kept_;
}

const Description& LayoutModule::description() const { return made().root.description(); }

void LayoutModule::prepare() const { made(); }

std::unique_ptr<scene::Node> LayoutModule::create() const {
  if (continuationSteps() == 0) return build(*this, catalogue_);
  std::unique_ptr<scene::Node> root = buildRoot(*this, catalogue_);
  std::vector<scene::Node*> made{root.get()};
  made.reserve(creationOrder().size());
  buildStep(*this, catalogue_, creationOrder(), 0, made);
  takeSteps(1, made);
  return root;
}

std::size_t LayoutModule::continuationSteps() const { return made().records / kNodesPerStep; }

void LayoutModule::takeSteps(std::size_t from, std::vector<scene::Node*>& made) const {
  for (std::size_t step = from; step <= continuationSteps(); ++step)
    buildStep(*this, catalogue_, creationOrder(), step, made);
}

void LayoutModule::nextGroup(std::size_t step, scene::Node& open, scene::Node& root) const {
  if (step == 0 || step > continuationSteps()) {
    throw LayoutError(path_ + " has no step nextGroup" + std::to_string(step));
  }
  const std::vector<Created>& order = creationOrder();
  std::vector<scene::Node*> made;
  try {
    made = nodesBuilt(catalogue_, order, step * kNodesPerStep, root);
  } catch (const std::out_of_range&) {
    throw LayoutError(path_ + ": nextGroup" + std::to_string(step) +
                      " is given a tree that the steps before it did not build");
  } catch (const TreeHoldsMore&) {
    throw LayoutError(path_ + ": nextGroup" + std::to_string(step) +
                      " is given a tree that holds more than the steps before it built");
  }
  // The last node of the step before was added to the node that this step goes on in.
  if (made[order[made.size() - 1].parent] != &open) {
    throw LayoutError(path_ + ": nextGroup" + std::to_string(step) + " goes on in another node than " + open.name);
  }
  takeSteps(step, made);
}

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
  const std::unique_lock lock(adding_);
  if (!modules_.try_emplace(std::string(path), *this, path, std::move(describe)).second) {
    throw LayoutError("two layouts have the path " + std::string(path));
  }
}

const LayoutModule* Catalogue::find(std::string_view path) const {
  const std::shared_lock lock(adding_);
  const auto found = modules_.find(path);
  return found == modules_.end() ? nullptr : &found->second;
}

const LayoutModule& Catalogue::at(std::string_view path) const {
  if (const LayoutModule* found = find(path)) return *found;
  throw LayoutError("no layout has the path " + std::string(path));
}

std::vector<std::string> Catalogue::paths() const {
  std::vector<std::string> all;
  const std::shared_lock lock(adding_);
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
