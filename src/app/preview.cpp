#include "app/preview.h"
#include "data/text/utf8.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <set>
#include <utility>

#include "app/connect.h"
#include "app/placing.h"
#include "data/config/screens.h"
#include "data/config/settings.h"

namespace keel::app {

using namespace scene;

namespace {

constexpr double kOpeningSeconds = 0.15;

/// Screens that still keep part of what they show in their own nodes and not in the sample state: which of its two
/// views the recharge screen shows and which VIP level's page, and a flower-catching round under way. Built again,
/// they would lose it, so they are not: their own code follows what their actions change.
constexpr std::array<std::string_view, 2> kKeptAsBuilt = {"ui/home/VipAndPay",
                                                          "ui/caochuanjiejian/CaoChuanJieJianMainPanel"};
constexpr Rect kDesignBox{0, 0, kDesignSize.width, kDesignSize.height};
/// Screens laid over the one in use with no backdrop of their own: what lies beneath them shows as it is, undimmed.
constexpr std::array<std::string_view, 1> kLaidOver = {"ui/battle/EditArmyUI"};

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

/// Sets a flag for as long as it lives.
class Building {
 public:
  explicit Building(bool& flag) : flag_(flag), was_(std::exchange(flag, true)) {}
  Building(const Building&) = delete;
  Building& operator=(const Building&) = delete;
  ~Building() { flag_ = was_; }

 private:
  bool& flag_;
  bool was_;
};

/// Points the state that screens read at another, for as long as it lives; at the same, for none.
class Reading {
 public:
  Reading(Sample*& reading, Sample* other) : reading_(reading), was_(reading) {
    if (other) reading = other;
  }
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;
  ~Reading() { reading_ = was_; }

 private:
  Sample*& reading_;
  Sample* was_;
};

/// Points at the screen whose view is read, for as long as it lives.
class Viewing {
 public:
  Viewing(int& viewing, int screen) : viewing_(viewing), was_(std::exchange(viewing, screen)) {}
  Viewing(const Viewing&) = delete;
  Viewing& operator=(const Viewing&) = delete;
  ~Viewing() { viewing_ = was_; }

 private:
  int& viewing_;
  int was_;
};

/// Holds a number at a value for as long as it lives.
class HeldAt {
 public:
  HeldAt(int& number, int value) : number_(number), was_(std::exchange(number, value)) {}
  HeldAt(const HeldAt&) = delete;
  HeldAt& operator=(const HeldAt&) = delete;
  ~HeldAt() { number_ = was_; }

 private:
  int& number_;
  int was_;
};

/// Counts a build under way for as long as it lives, so that what is built within it knows that it is held.
class Nested {
 public:
  explicit Nested(int& depth) : depth_(++depth) {}
  Nested(const Nested&) = delete;
  Nested& operator=(const Nested&) = delete;
  ~Nested() { --depth_; }

 private:
  int& depth_;
};

using NodePath = std::vector<std::pair<std::string, std::size_t>>;

NodePath pathOf(const Node& node, const Node& root) {
  NodePath path;
  for (const Node* step = &node; step != &root && step->parent(); step = step->parent()) {
    std::size_t same = 0;
    for (const auto& sibling : step->parent()->children()) {
      if (sibling.get() == step) break;
      same += sibling->name == step->name;
    }
    path.emplace_back(step->name, same);
  }
  std::ranges::reverse(path);
  return path;
}

Node* resolve(Node& root, const NodePath& path) {
  Node* node = &root;
  for (const auto& [name, same] : path) {
    Node* found = nullptr;
    std::size_t seen = 0;
    for (const auto& child : node->children()) {
      if (child->name == name && seen++ == same) {
        found = child.get();
        break;
      }
    }
    if (!found) return nullptr;
    node = found;
  }
  return node;
}

/// What a row shows of the object that it stands for: its texts and pictures, whatever shows or hides.
void addObjectShownBy(const Node& node, std::string& shown) {
  shown += node.name + "\x1f";
  if (const auto* text = node.as<TextNode>()) shown += text->text;
  if (const auto* button = node.as<ButtonNode>()) shown += button->title + "\x1f" + button->normal.name;
  if (const auto* image = node.as<ImageNode>()) shown += image->texture.name;
  if (const auto* sprite = node.as<SpriteNode>()) shown += sprite->texture.name;
  shown += "\x1e";
  for (const auto& child : node.children()) addObjectShownBy(*child, shown);
}

std::string objectShownBy(const Node& row) {
  std::string shown;
  addObjectShownBy(row, shown);
  return shown;
}

/// The row, placed under a holder, that shows an object: the one at a place first, then any of the same name.
Node* rowShowing(Node& root, const NodePath& place, const std::string& object) {
  if (Node* row = resolve(root, place); row && objectShownBy(*row) == object) return row;
  if (place.size() < 2) return nullptr;
  Node* holder = resolve(root, NodePath(place.begin(), place.end() - 2));
  if (!holder) return nullptr;
  Node* found = nullptr;
  walk(*holder, [&](Node& node) {
    if (!found && node.parent() && holdsRows(*node.parent()) && node.name == place.back().first &&
        objectShownBy(node) == object) {
      found = &node;
    }
  });
  return found;
}

/// Sets the notices of a stack of screens aside, those through which touches pass, so that a finger finds what lies
/// under them: a notice's own nodes take no touch, whatever their layout says.
template <class Screens>
void setNoticesAside(Screens& screens) {
  for (auto& screen : screens) {
    if (screen.touches == Preview::Touches::PassThrough) screen.layer->visible = false;
  }
}

/// Runs an action when it goes, as a scope is left by its end or by an exception.
template <class Action>
class AtEnd {
 public:
  explicit AtEnd(Action action) : action_(std::move(action)) {}
  AtEnd(const AtEnd&) = delete;
  AtEnd& operator=(const AtEnd&) = delete;
  ~AtEnd() { action_(); }

 private:
  Action action_;
};

}  // namespace

/// What the player has set on a screen that is not the sample's: how far its areas are scrolled, what is typed into
/// its fields and which of its boxes are ticked.
struct Preview::Settings {
  std::vector<std::pair<NodePath, double>> scrolled;
  std::vector<std::pair<NodePath, std::string>> typed;
  std::vector<std::pair<NodePath, bool>> ticked;

  explicit Settings(Node& root) {
    walk(root, [&](Node& node) {
      if (const auto* scroller = dynamic_cast<const Scroller*>(&node); scroller && scroller->offset() != 0) {
        scrolled.emplace_back(pathOf(node, root), scroller->offset());
      }
      if (const auto* field = node.as<TextField>(); field && !field->text.empty()) {
        typed.emplace_back(pathOf(node, root), field->text);
      }
      if (const auto* box = node.as<CheckBoxNode>()) ticked.emplace_back(pathOf(node, root), box->selected);
    });
  }

  void restore(Node& root, bool scrolls) const {
    if (scrolls) {
      for (const auto& [path, offset] : scrolled) {
        if (auto* scroller = dynamic_cast<Scroller*>(resolve(root, path))) scroller->scrollTo(offset);
      }
    }
    for (const auto& [path, text] : typed) {
      if (Node* node = resolve(root, path); node && node->as<TextField>()) node->as<TextField>()->text = text;
    }
    for (const auto& [path, selected] : ticked) {
      if (Node* node = resolve(root, path); node && node->as<CheckBoxNode>())
        node->as<CheckBoxNode>()->selected = selected;
    }
  }
};

bool isScreenRoot(const Node& root) {
  const Size size = root.size.value_or(Size{});
  return root.name == "Layer" && size.width >= kOldDesignSize.width && size.height >= kOldDesignSize.height;
}

Preview::Preview(data::Tables& tables, platform::Canvas& canvas, const layout::Catalogue& catalogue,
                 const std::vector<Wiring>& wiring)
    : tables_(tables), canvas_(canvas), catalogue_(catalogue), wiring_(wiring), input_(stage_, canvas) {
  canvas_.forgetSheets();
}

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
  const Nested nested(builds_);
  std::unique_ptr<Node> root = create(path);
  wire(*root, path, fill);
  return root;
}

std::unique_ptr<Node> Preview::create(std::string_view path) {
  if (standsInFor(path)) return std::make_unique<Node>(NodeRecord{.name = "Layer", .size = kDesignSize});
  loadGroupsOf(path);
  return catalogue_.create(path);
}

void Preview::wire(Node& root, std::string_view path, const Wire::Code& fill) {
  connect(*this, root, fill ? std::string_view{} : path);
  if (fill) fill(*this, root);
}

Node& Preview::open(std::string_view screen, int zOrder, Touches touches, const Wire::Code& fill,
                    const Wire::Code& then) {
  Screen made{.layout = layoutOf(screen), .zOrder = zOrder, .touches = touches, .name = std::string(screen)};
  made.fill = fill;
  made.then = then;
  made.id = made.builtAt = ++openings_;
  std::unique_ptr<Node> layer = buildLayer(made, true);
  const auto place = std::ranges::upper_bound(screens_, zOrder, {}, &Screen::zOrder);
  stage_.insert(static_cast<std::size_t>(place - screens_.begin()), std::move(layer));
  const int id = made.id;
  Node& root = *screens_.insert(place, std::move(made))->root;
  hideCoveredScreens();
  fillAfterwards(id, {}, nullptr);
  return root;
}

Node& Preview::openResult(std::string_view screen, Sample before, const Wire::Code& then) {
  const std::shared_ptr<Sample> asOf = std::make_shared<Sample>(std::move(before));
  Sample* const reading = std::exchange(reading_, asOf.get());
  Node* root = nullptr;
  try {
    root = &open(screen, 0, Touches::Blocked, {}, then);
  } catch (...) {
    reading_ = reading;
    throw;
  }
  reading_ = reading;
  screenOf(*root)->asOf = asOf;
  return *root;
}

std::unique_ptr<Node> Preview::buildLayer(Screen& screen, bool first) {
  const data::ScreenEntry* entry = entryOf(screen.name);
  loadSheets(entry);
  std::unique_ptr<Node> built;
  {
    const Building building(building_);
    const Reading reading(reading_, screen.asOf.get());
    const Viewing viewing(viewing_, screen.id);
    const HeldAt own(screenBuild_, builds_ + 1);
    built = build(screen.layout, screen.fill);
  }

  const bool blocks = screen.touches == Touches::Blocked;
  const bool wholeScreen = isScreenRoot(*built);
  screen.fullScreen = blocks && wholeScreen && (hasTopBar(*built) || (entry && entry->needAction == false));
  const Rect drawn = wholeScreen ? Rect::of(*built->size) : built->bounds(canvas_);
  built->position = Vec2{} - drawn.centre();

  auto layer = std::make_unique<Node>(NodeRecord{.name = screen.layout, .touch = blocks, .size = kDesignSize});
  if (blocks && !screen.fullScreen && std::ranges::find(kLaidOver, screen.layout) == kLaidOver.end())
    layer->add(shade());
  Node& body = layer->add(std::make_unique<Node>(NodeRecord{.position = kDesignBox.centre()}));
  Node& root = body.add(std::move(built));
  // A bare node has no close button as a rule, so a tap beside it closes it.
  if (!wholeScreen) layer->onTap = [this, &root] { close(root); };
  if (first) screen.opened = entry && entry->needAction.value_or(false) ? 0 : 1;
  setOpened(body, screen.opened);
  screen.staysOnBack = entry && !entry->keyBackClosed.value_or(false);
  screen.layer = layer.get();
  screen.body = &body;
  screen.root = &root;
  return layer;
}

void Preview::fillAfterwards(int screen, const std::vector<NodePath>& tabs, const Settings* settings) {
  const Building building(building_);
  Screen* opened = screenById(screen);
  if (!opened) return;
  const Reading reading(reading_, opened->asOf.get());
  const Viewing viewing(viewing_, screen);
  const Wire::Code then = opened->then;
  Node* root = opened->root;
  if (then) then(*this, *root);
  if (settings) settings->restore(*root, false);
  for (const NodePath& path : tabs) {
    if (Node* tab = resolve(*root, path); tab && tab->onTap) tab->onTap();
  }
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
  // The action that closes it may still be running on the trees that it kept.
  std::ranges::move(screen->keeps, std::back_inserter(retiring_));
  views_.erase(screen->id);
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
  addTask(
      inside,
      [seconds, action = std::move(action)](double passed, bool& done) mutable {
        done = (seconds -= passed) <= 0;
        if (done) action();
        return done;
      },
      false);
}

void Preview::everyFrame(const Node& inside, std::function<void(double)> step) {
  addTask(
      inside, [step = std::move(step)](double passed, bool&) { return step(passed), true; }, true);
}

void Preview::watch(const Node& inside, std::function<bool(double)> step) {
  addTask(
      inside, [step = std::move(step)](double passed, bool&) { return step(passed); }, true);
}

void Preview::addTask(const Node& inside, std::function<bool(double, bool&)> step, bool lasting) {
  tasks_.push_back({&inside, inside.serial(), std::move(step), building_, lasting, nullptr});
}

void Preview::settle() {
  for (Screen& screen : screens_) setOpened(*screen.body, screen.opened = 1);
}

void Preview::press(Vec2 point) {
  acting([&] {
    const AtEnd shown([this] { hideCoveredScreens(); });
    setNoticesAside(screens_);
    input_.press(point);
  });
}

void Preview::move(Vec2 point) {
  acting([&] { input_.move(point); });
}

void Preview::release(Vec2 point) {
  acting([&] { input_.release(point); });
}

void Preview::wheel(Vec2 point, double distance) {
  acting([&] {
    const AtEnd shown([this] { hideCoveredScreens(); });
    setNoticesAside(screens_);
    input_.wheel(point, distance);
  });
}

void Preview::type(std::string_view text) {
  acting([&] {
    if (TextField* field = input_.focus()) field->type(text);
  });
}

void Preview::erase() {
  acting([&] {
    if (TextField* field = input_.focus()) field->eraseLast();
  });
}

void Preview::back() {
  acting([&] { pressBack(); });
}

void Preview::onBack(const Node& inside, std::function<void()> answer) {
  // Those of trees that have gone, or been filled again, are dropped.
  std::erase_if(backAnswers_, [&](const BackAnswer& kept) {
    bool standing = false;
    walk(stage_, [&](Node& node) { standing |= &node == kept.inside && node.serial() == kept.serial; });
    return !standing || kept.inside == &inside;
  });
  backAnswers_.push_back({&inside, inside.serial(), std::move(answer)});
}

void Preview::pressBack() {
  // The game leaves the device's back key alone unless its settings turn it on.
  if (!tables().load(data::Config_Sys).isClientKeyBack) return;
  const auto blocks = [](const Screen& screen) { return screen.touches == Touches::Blocked; };
  const auto top = std::find_if(screens_.rbegin(), screens_.rend(), blocks);
  if (top == screens_.rend()) return;
  for (auto kept = backAnswers_.rbegin(); kept != backAnswers_.rend(); ++kept) {
    bool within = false;
    walk(*top->root, [&](Node& node) { within |= &node == kept->inside && node.serial() == kept->serial; });
    if (!within) continue;
    const std::function<void()> answer = kept->answer;
    return answer();
  }
  if (std::ranges::count_if(screens_, blocks) < 2) return;
  if (!top->staysOnBack) close(*top->root);
}

void Preview::acting(const std::function<void()>& action) {
  if (acting_) return action();
  const Sample before = sample_;
  {
    const Building acting(acting_);
    action();
    if (!(sample_ == before)) {
      for (const Aftermath& aftermath : allAftermaths()) aftermath(*this, before);
    }
  }
  if (!(sample_ == before)) follow();
}

void Preview::readingAs(const Sample& other, const std::function<void()>& read) {
  Sample copy = other;
  const Reading reading(reading_, &copy);
  read();
}

bool Preview::advance(double seconds) {
  bool changed = false;
  acting([&] {
    // A finger held on a node keeps it while a notice shows over it, as it took it.
    {
      const AtEnd shown([this] { hideCoveredScreens(); });
      setNoticesAside(screens_);
      changed = input_.advance(seconds);
    }
    changed |= runTasks(seconds);
  });
  closed_.clear();
  retiring_.clear();
  std::erase_if(retired_, [](const auto& it) { return it.first.expired(); });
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
  canvas_.loadSheets(preloadList(tables_.load(data::Config_UI))->sheets);
  if (entry) canvas_.loadSheets(entry->res->sheets);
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
  while (layer->parent() && layer->parent() != &stage_) layer = layer->parent();
  if (layer->parent()) return std::ranges::find(screens_, layer, &Screen::layer);
  // A node of a tree that its screen had before it was filled again stands for that screen.
  for (const auto& [tree, screen] : retired_) {
    if (tree.lock().get() == layer) return std::ranges::find(screens_, screen, &Screen::id);
  }
  return screens_.end();
}

Preview::Screen* Preview::screenById(int id) {
  const auto screen = std::ranges::find(screens_, id, &Screen::id);
  return screen == screens_.end() ? nullptr : &*screen;
}

void Preview::chose(const Node& tab) {
  const auto screen = screenOf(tab);
  if (screen == screens_.end()) return;
  Node* root = screen->root;
  for (const Node* step = &tab; step != root; step = step->parent()) {
    if (!step) return;  // a tab of a tree that its screen no longer shows
  }
  NodePath path = pathOf(tab, *root);
  std::erase(screen->tabs, path);
  screen->tabs.push_back(std::move(path));
}

void Preview::forgetChoice(const Node& tab) {
  const auto screen = screenOf(tab);
  if (screen == screens_.end()) return;
  Node* root = screen->root;
  for (const Node* step = &tab; step != root; step = step->parent()) {
    if (!step) return;
  }
  std::erase(screen->tabs, pathOf(tab, *root));
}

void Preview::toggled(const Node& node) {
  const auto screen = screenOf(node);
  if (screen == screens_.end()) return;
  Node* root = screen->root;
  const Node* row = nullptr;
  for (const Node* step = &node; step != root; step = step->parent()) {
    if (!step) return;  // a node of a tree that its screen no longer shows
    if (!row && step->parent() && holdsRows(*step->parent())) row = step;
  }
  if (row) {
    // A row that a list lays out from the state may stand for another object once the screen is filled again: what
    // was shown or hidden on it is kept by the object that it shows, and found again wherever that row then stands.
    RowToggle toggle{pathOf(*row, *root), pathOf(node, *row), objectShownBy(*row), node.visible};
    std::erase_if(screen->rowsToggled, [&](const RowToggle& it) {
      return it.row == toggle.row && it.inside == toggle.inside && it.object == toggle.object;
    });
    screen->rowsToggled.push_back(std::move(toggle));
    return;
  }
  NodePath path = pathOf(node, *root);
  std::erase_if(screen->toggled, [&](const auto& it) { return it.first == path; });
  screen->toggled.emplace_back(std::move(path), node.visible);
}

void Preview::forgetOverriddenRowToggles(Screen& screen, Node& root) {
  // What else has set a node since its toggle, such as a choice of all rows, holds over the toggle; and a row that
  // shows its object no more, or that an action has hidden, as it takes a piece out, takes the toggle with it.
  std::erase_if(screen.rowsToggled, [&root](const RowToggle& toggle) {
    Node* row = rowShowing(root, toggle.row, toggle.object);
    const Node* node = row && row->visible ? resolve(*row, toggle.inside) : nullptr;
    return !node || node->visible != toggle.visible;
  });
}

void Preview::restoreRowToggles(const Screen& screen, Node& root) {
  for (const RowToggle& toggle : screen.rowsToggled) {
    Node* row = rowShowing(root, toggle.row, toggle.object);
    if (Node* node = row ? resolve(*row, toggle.inside) : nullptr) node->visible = toggle.visible;
  }
}

Preview::View& Preview::view(const Node& inside) {
  if (const auto screen = screenOf(inside); screen != screens_.end()) return views_[screen->id];
  return viewing_ ? views_[viewing_] : looseView_;
}

void Preview::follow() {
  if (following_ || building_) return;
  const Building following(following_);
  std::vector<int> ids;
  for (const Screen& screen : screens_) {
    if (follows(*screen.root)) ids.push_back(screen.id);
  }
  for (const int id : ids) refill(id);
  hideCoveredScreens();
}

void Preview::refill(int id) {
  Screen* screen = screenById(id);
  if (!screen) return;
  // The root stays, so that what holds it reaches the new tree; what it held is kept apart while anything can still
  // reach into it.
  Node& root = *screen->root;
  const Settings settings(root);
  // A finger held on the screen, which may be repeating a step, goes on holding the node in the same place.
  std::optional<NodePath> held;
  walk(root, [&](Node& node) {
    if (input_.isPressed(node)) held = pathOf(node, root);
  });
  forgetOverriddenRowToggles(*screen, root);
  std::unique_ptr<Node> fresh = create(screen->layout);
  std::shared_ptr<Node> old = std::make_shared<Node>(static_cast<const NodeRecord&>(root));
  old->swapChildren(root);
  root.swapChildren(*fresh);
  static_cast<NodeRecord&>(root) = static_cast<const NodeRecord&>(*fresh);
  root.onTap = nullptr;
  for (Screen& other : screens_) {
    if (other.id != id && other.id > screen->builtAt) other.keeps.push_back(old);
  }
  retired_.emplace_back(old, id);
  retiring_.push_back(old);
  screen->builtAt = ++openings_;

  // Its filling sets its own timers again; a timer that an action set goes on, on the new tree.
  std::set<const Node*> oldNodes;
  walk(*old, [&](Node& node) { oldNodes.insert(&node); });
  std::erase_if(tasks_, [&](Task& task) {
    const bool onRoot = task.inside == &root && task.serial == root.serial();
    if (!onRoot && !(oldNodes.contains(task.inside) && task.inside->serial() == task.serial)) return false;
    if (task.fromBuild || task.lasting) return true;
    if (onRoot) return false;
    Node* same = resolve(root, pathOf(*task.inside, *old));
    task.inside = same ? same : &root;
    task.serial = task.inside->serial();
    task.keeps = old;
    return false;
  });

  const std::vector<NodePath> tabs = std::exchange(screen->tabs, {});
  {
    // What it was opened with is held apart: a filling may open a screen, which moves those in the stack.
    const std::string layout = screen->layout;
    const Wire::Code fill = screen->fill;
    const std::shared_ptr<Sample> asOf = screen->asOf;
    const Building building(building_);
    const Reading reading(reading_, asOf.get());
    const Viewing viewing(viewing_, id);
    // Wired in place of a build of its own, the screen counts as one, as it did when it was opened.
    const HeldAt own(screenBuild_, builds_ + 1);
    const Nested nested(builds_);
    wire(root, layout, fill);
  }
  const bool wholeScreen = isScreenRoot(root);
  root.position = Vec2{} - (wholeScreen ? Rect::of(*root.size) : root.bounds(canvas_)).centre();
  fillAfterwards(id, tabs, &settings);
  if (Screen* again = screenById(id)) {
    settings.restore(*again->root, true);
    for (const auto& [path, visible] : again->toggled) {
      if (Node* node = resolve(*again->root, path)) node->visible = visible;
    }
    restoreRowToggles(*again, *again->root);
  }
  if (held) {
    if (const Node* same = resolve(root, *held)) input_.pressedIs(*same);
  }
}

bool Preview::follows(const Node& inside) {
  const auto screen = screenOf(inside);
  return screen != screens_.end() && screen->touches == Touches::Blocked &&
         std::ranges::find(kKeptAsBuilt, screen->layout) == kKeptAsBuilt.end();
}

std::unique_ptr<Node> Preview::builtAfresh(const Node& inside) {
  const auto found = screenOf(inside);
  if (found == screens_.end()) throw std::logic_error("the node is on no open screen");
  const Sample before = sample_;
  const std::map<int, View> views = views_;
  const int openings = openings_;
  Screen made = *found;
  forgetOverriddenRowToggles(made, *found->root);
  const Settings settings(*made.root);
  std::unique_ptr<Node> layer = buildLayer(made, false);
  {
    const Building building(building_);
    const Reading reading(reading_, made.asOf.get());
    const Viewing viewing(viewing_, made.id);
    if (made.then) made.then(*this, *made.root);
    for (const NodePath& path : made.tabs) {
      if (Node* tab = resolve(*made.root, path); tab && tab->onTap) tab->onTap();
    }
  }
  settings.restore(*made.root, false);
  for (const auto& [path, visible] : made.toggled) {
    if (Node* node = resolve(*made.root, path)) node->visible = visible;
  }
  restoreRowToggles(made, *made.root);
  std::unique_ptr<Node> root = made.root->detach();

  std::set<const Node*> built;
  walk(*layer, [&](Node& node) { built.insert(&node); });
  walk(*root, [&](Node& node) { built.insert(&node); });
  std::erase_if(tasks_, [&](const Task& task) { return built.contains(task.inside); });
  for (std::size_t at = screens_.size(); at-- > 0;) {
    if (screens_[at].id > openings) close(*screens_[at].root);
  }
  sample_ = before;
  views_ = views;
  return root;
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
    // A task whose node was dropped with a tree that never showed, or with its screen, is done, even where a node made
    // since stands at that address.
    walk(stage_, [&](Node& node) { done &= &node != task->inside || node.serial() != task->serial; });
    if (!done) changed |= task->step(seconds, done);
    task = done ? tasks_.erase(task) : std::next(task);
  }
  std::set<const Node*> dying;
  for (const auto& layer : closed_) walk(*layer, [&](Node& node) { dying.insert(&node); });
  tasks_.remove_if([&](const Task& it) { return dying.contains(it.inside); });
  return changed;
}

void Preview::noteListCut(std::string words) {
  // A bounded record: a list cut again and again, as the screen follows the state, is one fault.
  if (listsCut_.size() < 100 && std::ranges::find(listsCut_, words) == listsCut_.end())
    listsCut_.push_back(std::move(words));
}

}  // namespace keel::app
