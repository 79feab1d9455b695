#pragma once

#include <list>
#include <set>

#include "app/sample.h"
#include "app/wire.h"
#include "data/table.h"
#include "layout/catalogue.h"
#include "platform/canvas/canvas.h"
#include "platform/scene/touch.h"
#include "platform/window/window.h"

namespace keel::data {
struct ScreenEntry;
}

namespace keel::app {

/// A fault of an entry of the screen registry. It is the entry's, said once, whatever opens the entry.
class RegistryFault : public layout::LayoutError {
 public:
  using LayoutError::LayoutError;
};

/// The preview client: a stack of wired screens. It stands where the game's own logic would.
class Preview final : public platform::WindowClient {
 public:
  Preview(data::Tables& tables, platform::Canvas& canvas, const layout::Catalogue& catalogue = layout::layouts(),
          const std::vector<Wiring>& wiring = allWiring());

  data::Tables& tables() { return tables_; }
  /// The sample state that the screens show, and that their actions change for the run.
  Sample& sample() { return sample_; }
  const platform::Canvas& canvas() const { return canvas_; }
  const std::vector<Wiring>& wiring() const { return wiring_; }
  /// The node that holds all screens, over the design space.
  scene::Node& stage() { return stage_; }

  /// The layout that a registry key or a layout path names. Anything else throws.
  std::string layoutOf(std::string_view screen) const;
  /// Builds a layout and wires it. `fill` takes the place of the layout's own wiring, and so of any sample in that.
  std::unique_ptr<scene::Node> build(std::string_view path, const Wire::Code& fill = {});

  enum class Touches { Blocked, PassThrough };

  /// Opens a screen, by key or by path, over those of its drawing order and below any of a higher one. Returns the root
  /// of its layout. A screen through which touches pass is no more than a notice: it neither dims nor hides.
  scene::Node& open(std::string_view screen, int zOrder = 0, Touches touches = Touches::Blocked,
                    const Wire::Code& fill = {});
  /// Opens a screen in place of the one that holds a node.
  scene::Node& replace(const scene::Node& inside, std::string_view screen);
  /// Closes the screen that holds a node. Its nodes live on until time next passes.
  void close(const scene::Node& inside);

  /// The paths of the open screens' layouts, the topmost last.
  std::vector<std::string> openLayouts() const;
  /// The root of the topmost open screen of that layout, or null.
  scene::Node* findOpen(std::string_view path);

  /// Runs an action after some seconds, unless the screen that holds a node has closed by then.
  void after(const scene::Node& inside, double seconds, std::function<void()> action);
  /// Calls `step` with the seconds passed, on every frame, for as long as the screen that holds a node is open.
  void everyFrame(const scene::Node& inside, std::function<void(double)> step);
  /// The same, for a step that says whether it changed what shows: a frame in which nothing changed is not drawn again.
  void watch(const scene::Node& inside, std::function<bool(double)> step);
  /// The layouts that the preview builds: the game's own layout files.
  const layout::Catalogue& catalogue() const { return catalogue_; }
  /// Ends the opening animations at once.
  void settle();

  void press(scene::Vec2 point) override { input_.press(point); }
  void move(scene::Vec2 point) override { input_.move(point); }
  void release(scene::Vec2 point) override { input_.release(point); }
  void wheel(scene::Vec2 point, double distance) override { input_.wheel(point, distance); }
  void type(std::string_view text) override;
  void erase() override;
  void back() override;
  bool advance(double seconds) override;
  void draw(cairo_surface_t* target) override;
  bool finished() const override { return screens_.empty(); }

 private:
  struct Screen {
    std::string layout;
    int zOrder;
    Touches touches;
    bool fullScreen;     ///< It hides those below it.
    bool staysOnBack;    ///< Its registry entry does not let the back key close it.
    scene::Node* layer;  ///< Holds the shade and `body`.
    scene::Node* body;   ///< Holds `root`, and grows from the middle as a popup opens.
    scene::Node* root;
    double opened;  ///< How far the opening animation is, from 0 to 1.
  };

  /// Something to do as time passes. It returns whether it has done anything, and sets `done` when it is over.
  struct Task {
    const scene::Node* inside;
    std::function<bool(double, bool& done)> step;
  };

  const data::ScreenEntry* entryOf(std::string_view screen) const;
  bool standsInFor(std::string_view path) const;
  void loadSheets(const data::ScreenEntry* entry);
  void loadGroupsOf(std::string_view path);
  std::vector<Screen>::iterator screenOf(const scene::Node& inside);
  void hideCoveredScreens();
  bool runTasks(double seconds);

  data::Tables& tables_;
  Sample sample_;
  platform::Canvas& canvas_;
  const layout::Catalogue& catalogue_;
  const std::vector<Wiring>& wiring_;
  scene::Node stage_;
  scene::Input input_;
  std::vector<Screen> screens_;
  std::vector<std::unique_ptr<scene::Node>> closed_;
  std::list<Task> tasks_;
  std::set<std::string, std::less<>> groupsLoaded_;  ///< The layouts whose trees' sheets are in.
};

/// Whether a layout's root spans the whole screen, of either design size.
bool isScreenRoot(const scene::Node& root);

}  // namespace keel::app
