#include "app/preview.h"
#include "data/text/utf8.h"

#include <algorithm>
#include <set>

#include "app/connect.h"
#include "data/config/screens.h"
#include "data/config/settings.h"

namespace keel::app {

using namespace scene;

namespace {

constexpr double kOpeningSeconds = 0.15;
constexpr Rect kDesignBox{0, 0, kDesignSize.width, kDesignSize.height};

std::unique_ptr<Node> shade() {
  return std::make_unique<ImageNode>(NodeRecord{.opacity = 200, .size = kDesignSize},
                                     ImageRecord{{"needLoad/black.jpg", Texture::Source::File}, Rect{}});
}

bool hasTopBar(Node& root) {
  const Node* top = root.find("node_top");
  return top && top->kind() == Kind::Nested;
}

void setOpened(Node& body, double opened) {
  const double scale = 1 - 0.15 * (1 - opened) * (1 - opened);
  body.scale = {scale, scale};
}

}  // namespace

bool isScreenRoot(const Node& root) {
  const Size size = root.size.value_or(Size{});
  return root.name == "Layer" && size.width >= kOldDesignSize.width && size.height >= kOldDesignSize.height;
}

Preview::Preview(data::Tables& tables, platform::Canvas& canvas, const layout::Catalogue& catalogue,
                 const std::vector<Wiring>& wiring)
    : tables_(tables), canvas_(canvas), catalogue_(catalogue), wiring_(wiring), input_(stage_, canvas) {}

std::string Preview::layoutOf(std::string_view screen) const {
  const data::ScreenEntry* entry = entryOf(screen);
  const std::string path(entry ? entry->layoutPath() : screen);
  if (catalogue_.find(path) || standsInFor(path)) return path;
  const data::ScreenRegistry& registry = tables_.load(data::Config_UI);
  if (entry) {
    throw RegistryFault(tables_.fileOf(data::Config_UI) + ": " + data::brief(entry->name) +
                        ": csb: no layout has the path " + data::brief(path));
  }
  if (const auto found = registry.find(screen); found != registry.end()) {
    throw RegistryFault(tables_.fileOf(data::Config_UI) + ": " + data::brief(screen) +
                        " is a list of files to load, not a screen");
  }
  throw layout::LayoutError(data::brief(path) + " is neither a key of Config_UI nor a layout path");
}

std::unique_ptr<Node> Preview::build(std::string_view path, const Wire::Code& fill) {
  if (!standsInFor(path)) loadGroupsOf(path);
  std::unique_ptr<Node> root = standsInFor(path)
                                   ? std::make_unique<Node>(NodeRecord{.name = "Layer", .size = kDesignSize})
                                   : catalogue_.create(path);
  connect(*this, *root, fill ? std::string_view{} : path);
  if (fill) fill(*this, *root);
  return root;
}

Node& Preview::open(std::string_view screen, int zOrder, Touches touches, const Wire::Code& fill) {
  const std::string path = layoutOf(screen);
  const data::ScreenEntry* entry = entryOf(screen);
  loadSheets(entry);
  std::unique_ptr<Node> built = build(path, fill);

  const bool blocks = touches == Touches::Blocked;
  const bool wholeScreen = isScreenRoot(*built);
  const bool fullScreen = blocks && wholeScreen && (hasTopBar(*built) || (entry && entry->needAction == false));
  const Rect drawn = wholeScreen ? Rect::of(*built->size) : built->bounds(canvas_);
  built->position = Vec2{} - drawn.centre();

  auto layer = std::make_unique<Node>(NodeRecord{.name = path, .touch = blocks, .size = kDesignSize});
  if (blocks && !fullScreen) layer->add(shade());
  Node& body = layer->add(std::make_unique<Node>(NodeRecord{.position = kDesignBox.centre()}));
  Node& root = body.add(std::move(built));
  // A bare node has no close button as a rule, so a tap beside it closes it.
  if (!wholeScreen) layer->onTap = [this, &root] { close(root); };
  const double opened = entry && entry->needAction.value_or(false) ? 0 : 1;
  setOpened(body, opened);

  const bool staysOnBack = entry && !entry->keyBackClosed.value_or(false);
  const auto place = std::ranges::upper_bound(screens_, zOrder, {}, &Screen::zOrder);
  Node& placed = stage_.insert(static_cast<std::size_t>(place - screens_.begin()), std::move(layer));
  screens_.insert(place, {path, zOrder, touches, fullScreen, staysOnBack, &placed, &body, &root, opened});
  hideCoveredScreens();
  return root;
}

Node& Preview::replace(const Node& inside, std::string_view screen) {
  Node& root = open(screen);
  close(inside);
  return root;
}

void Preview::close(const Node& inside) {
  const auto screen = screenOf(inside);
  if (screen == screens_.end()) return;
  closed_.push_back(screen->layer->detach());
  screens_.erase(screen);
  hideCoveredScreens();
}

std::vector<std::string> Preview::openLayouts() const {
  std::vector<std::string> paths;
  for (const Screen& screen : screens_) paths.push_back(screen.layout);
  return paths;
}

Node* Preview::findOpen(std::string_view path) {
  const auto screen =
      std::find_if(screens_.rbegin(), screens_.rend(), [&](const Screen& it) { return it.layout == path; });
  return screen == screens_.rend() ? nullptr : screen->root;
}

void Preview::after(const Node& inside, double seconds, std::function<void()> action) {
  tasks_.push_back({&inside, [seconds, action = std::move(action)](double passed, bool& done) mutable {
                      done = (seconds -= passed) <= 0;
                      if (done) action();
                      return done;
                    }});
}

void Preview::everyFrame(const Node& inside, std::function<void(double)> step) {
  tasks_.push_back({&inside, [step = std::move(step)](double passed, bool&) { return step(passed), true; }});
}

void Preview::watch(const Node& inside, std::function<bool(double)> step) {
  tasks_.push_back({&inside, [step = std::move(step)](double passed, bool&) { return step(passed); }});
}

void Preview::settle() {
  for (Screen& screen : screens_) setOpened(*screen.body, screen.opened = 1);
}

void Preview::type(std::string_view text) {
  if (TextField* field = input_.focus()) field->type(text);
}

void Preview::erase() {
  if (TextField* field = input_.focus()) field->eraseLast();
}

void Preview::back() {
  // The game leaves the device's back key alone unless its settings turn it on.
  if (!tables().load(data::Config_Sys).isClientKeyBack) return;
  const auto blocks = [](const Screen& screen) { return screen.touches == Touches::Blocked; };
  if (std::ranges::count_if(screens_, blocks) < 2) return;
  const Screen& topmost = *std::find_if(screens_.rbegin(), screens_.rend(), blocks);
  if (!topmost.staysOnBack) close(*topmost.root);
}

bool Preview::advance(double seconds) {
  bool changed = input_.advance(seconds);
  changed |= runTasks(seconds);
  closed_.clear();
  for (Screen& screen : screens_) {
    changed |= screen.opened < 1;
    screen.opened = std::min(1.0, screen.opened + seconds / kOpeningSeconds);
    setOpened(*screen.body, screen.opened);
  }
  return stage_.advance(seconds) || changed;
}

void Preview::draw(cairo_surface_t* target) { canvas_.draw(stage_, kDesignBox, target); }

const data::ScreenEntry* Preview::entryOf(std::string_view screen) const {
  const data::ScreenRegistry& registry = tables_.load(data::Config_UI);
  if (const data::ScreenEntry* entry = findScreen(registry, screen)) return entry;
  for (const data::ScreenEntry* entry : screenEntries(registry)) {
    if (entry->layoutPath() == screen) return entry;
  }
  return nullptr;
}

bool Preview::standsInFor(std::string_view path) const {
  return std::ranges::any_of(wiring_, [&](const Wiring& it) { return it.standsIn && it.layout == path; });
}

void Preview::loadSheets(const data::ScreenEntry* entry) {
  const auto load = [&](const data::ResourceList& resources) {
    for (const std::string& resource : resources) {
      if (resource.ends_with(".pnl")) canvas_.loadSheet(resource);
    }
  };
  load(preloadList(tables_.load(data::Config_UI)));
  if (entry) load(entry->res);
}

// The sheets of every group that the tree draws from, as a game has them loaded before it builds: a frame is found in
// whichever loaded sheet holds it, not only in the sheet of its own group.
void Preview::loadGroupsOf(std::string_view path) {
  if (groupsLoaded_.contains(path)) return;
  for (const std::string& group : catalogue_.groupsOfTree(path)) {
    canvas_.loadSheet("ui/" + group + "/" + group + ".pnl");
  }
  groupsLoaded_.emplace(path);
}

std::vector<Preview::Screen>::iterator Preview::screenOf(const Node& inside) {
  const Node* layer = &inside;
  while (layer && layer->parent() != &stage_) layer = layer->parent();
  return std::ranges::find(screens_, layer, &Screen::layer);
}

void Preview::hideCoveredScreens() {
  bool covered = false;
  for (auto screen = screens_.rbegin(); screen != screens_.rend(); ++screen) {
    screen->layer->visible = !covered;
    covered |= screen->fullScreen;
  }
}

bool Preview::runTasks(double seconds) {
  bool changed = false;
  // A task may add others, which wait for the next frame, and may close any screen.
  auto task = tasks_.begin();
  for (std::size_t waiting = tasks_.size(); waiting > 0; --waiting) {
    bool done = true;
    walk(stage_, [&](Node& node) { done &= &node != task->inside; });
    if (!done) changed |= task->step(seconds, done);
    task = done ? tasks_.erase(task) : std::next(task);
  }
  std::set<const Node*> dying;
  for (const auto& layer : closed_) walk(*layer, [&](Node& node) { dying.insert(&node); });
  tasks_.remove_if([&](const Task& it) { return dying.contains(it.inside); });
  return changed;
}

}  // namespace keel::app
