#pragma once

#include <list>
#include <map>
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

/// The preview client: a stack of wired screens. It stands where the game's own logic would. It starts as the game
/// does, with no sheet loaded, so that what it shows never depends on what was shown on its canvas before.
class Preview final : public platform::WindowClient {
 public:
  Preview(data::Tables& tables, platform::Canvas& canvas, const layout::Catalogue& catalogue = layout::layouts(),
          const std::vector<Wiring>& wiring = allWiring());

  data::Tables& tables() { return tables_; }
  /// The sample state that the screens show, and that their actions change for the run. While a result is filled, it
  /// is the state as it stood when the result opened.
  Sample& sample() { return *reading_; }
  const platform::Canvas& canvas() const { return canvas_; }
  const std::vector<Wiring>& wiring() const { return wiring_; }
  /// The node that holds all screens, over the design space.
  scene::Node& stage() { return stage_; }

  /// The layout that a registry key or a layout path names. Anything else throws.
  std::string layoutOf(std::string_view screen) const;
  /// Builds a layout and wires it. `fill` takes the place of the layout's own wiring, and so of any sample in that.
  std::unique_ptr<scene::Node> build(std::string_view path, const Wire::Code& fill = {});
  /// Whether the layout being wired stands by itself: it is the layout that a screen opens, or one built by itself
  /// while no screen is being built or filled and no input acts. A row, a page or a slot that another layout holds, or
  /// that a screen's filling or a tap lays out, is not, even where it is built at the first depth.
  bool wiresALayoutByItself() const {
    if (screenBuild_ > 0) return builds_ == screenBuild_;
    return builds_ == 1 && !building_ && !acting_;
  }

  enum class Touches { Blocked, PassThrough };

  /// Opens a screen, by key or by path, over those of its drawing order and below any of a higher one. Returns the root
  /// of its layout. A screen through which touches pass is no more than a notice: it neither dims nor hides.
  /// `then` fills it further once it stands, after its wiring. Whenever the sample state changes, every open screen
  /// that blocks touches is built again from its layout, its wiring and the same `fill` and `then`, so these must
  /// read the state afresh, or hold what they show by value: a result shows the step that was made when it opened.
  scene::Node& open(std::string_view screen, int zOrder = 0, Touches touches = Touches::Blocked,
                    const Wire::Code& fill = {}, const Wire::Code& then = {});
  /// Opens a screen over the others, as `open` does, and fills it further by code.
  scene::Node& openFilled(std::string_view screen, const Wire::Code& then) {
    return open(screen, 0, Touches::Blocked, {}, then);
  }
  /// Opens the result of a step, filled from the state that it is handed whenever it is filled: the state as it stood
  /// before the step, for a screen that shows the step ahead, or just after it, for one that shows the last step
  /// made. It shows the step that was made, and no later one.
  scene::Node& openResult(std::string_view screen, Sample before, const Wire::Code& then = {});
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
  /// Gives the screen that holds a node its own answer to the back key, where the settings turn the key on: it runs in
  /// place of closing the screen while the screen is the topmost that takes touches, even the only one.
  void onBack(const scene::Node& inside, std::function<void()> answer);
  /// The layouts that the preview builds: the game's own layout files.
  const layout::Catalogue& catalogue() const { return catalogue_; }
  /// Ends the opening animations at once.
  void settle();

  /// Notes a tab that has become current, or another choice that a tap makes on a screen, such as a bag's item: when
  /// the screen is filled again, the choices are tapped again in the order in which they were last made.
  void chose(const scene::Node& tab);
  /// Forgets such a choice, as when the object chosen goes: filled again, the screen no longer taps it.
  void forgetChoice(const scene::Node& tab);
  /// Notes that a tap has shown or hidden a node for the view's sake alone, as a toggle does, and not because the
  /// state changed: when the screen is filled again, the node is shown or hidden as it was last set. Inside a row that
  /// a list lays out from the state, it is set on the row that shows the same object, wherever that row then stands,
  /// and only while nothing else has set it since.
  void toggled(const scene::Node& node);
  /// What a screen shows that the sample state does not hold, such as a number being chosen on it, by names of its
  /// wiring's own choice. Its taps set it and its filling reads it, so that the screen filled again shows the same; it
  /// goes with the screen.
  using View = std::map<std::string, int, std::less<>>;
  /// The record of the view of the screen that holds a node or, while a screen is being built or filled, of that one.
  View& view(const scene::Node& inside);
  /// Runs `read` with the screens' state pointed at another, as a result is filled from the state that it is handed.
  void readingAs(const Sample& other, const std::function<void()>& read);
  /// Whether a screen is being built or filled, rather than a tap or a timer acting on one.
  bool filling() const { return building_; }
  /// Fills the open screens again from the sample state, bottom to top. Each keeps its chosen tabs, its scroll offsets
  /// and what has been typed or ticked on it. Every input, and every timer's action, that changes the state calls it.
  void follow();
  /// The screen that holds a node, as it would be built now from the sample state with the tabs chosen on it, apart
  /// from the stage. What it opens or changes meanwhile is undone.
  std::unique_ptr<scene::Node> builtAfresh(const scene::Node& inside);
  /// Whether the screen that holds a node is filled again when the state changes.
  bool follows(const scene::Node& inside);

  /// Says that a list that the state makes longer than any list may show shows only its first rows: `check` reports
  /// each. Each is said once, in the words given.
  void noteListCut(std::string words);
  /// Those said since the preview was made.
  const std::vector<std::string>& listsCut() const { return listsCut_; }

  void press(scene::Vec2 point) override;
  void move(scene::Vec2 point) override;
  void release(scene::Vec2 point) override;
  void wheel(scene::Vec2 point, double distance) override;
  void type(std::string_view text) override;
  void erase() override;
  void back() override;
  bool advance(double seconds) override;
  void draw(cairo_surface_t* target) override;
  bool finished() const override { return screens_.empty(); }

 private:
  /// A node's place below a root: each step a name and which of the siblings of that name it is.
  using NodePath = std::vector<std::pair<std::string, std::size_t>>;
  /// A node that a toggle has shown or hidden inside a row placed from the state: where the row stood, the node's place
  /// in it, and what the row showed of the object that it stands for.
  struct RowToggle {
    NodePath row;
    NodePath inside;
    std::string object;
    bool visible;
  };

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
    // What it was opened with, so that it can be built again.
    std::string name;
    Wire::Code fill;
    Wire::Code then;
    std::shared_ptr<Sample> asOf;  ///< The state that a result is filled from, if it is one.
    int id = 0;                    ///< Which opening it is, counted over the run.
    int builtAt = 0;               ///< The count of openings and fillings when its present tree was built.
    std::vector<NodePath> tabs;    ///< The tabs made current on it, the latest last.
    std::vector<std::pair<NodePath, bool>> toggled;  ///< The nodes that its toggles have shown or hidden, and how.
    std::vector<RowToggle> rowsToggled;              ///< The same inside its rows, by the objects that they show.
    /// Trees of other screens that it outlives, once filled again: its actions may still reach into them.
    std::vector<std::shared_ptr<scene::Node>> keeps;
  };

  /// Something to do as time passes. It returns whether it has done anything, and sets `done` when it is over.
  struct Task {
    const scene::Node* inside;
    std::uint64_t serial;  ///< Of the node inside, so that a node made later at its address is not taken for it.
    std::function<bool(double, bool& done)> step;
    bool fromBuild = false;  ///< Set while a screen was being built, which sets it again when it is built again.
    bool lasting = false;    ///< It runs for as long as its screen is open.
    std::shared_ptr<scene::Node> keeps;  ///< The tree that it was set on, if its screen has been filled again since.
  };

  const data::ScreenEntry* entryOf(std::string_view screen) const;
  bool standsInFor(std::string_view path) const;
  void loadSheets(const data::ScreenEntry* entry);
  void loadGroupsOf(std::string_view path);
  std::vector<Screen>::iterator screenOf(const scene::Node& inside);
  void hideCoveredScreens();
  bool runTasks(double seconds);
  void addTask(const scene::Node& inside, std::function<bool(double, bool& done)> step, bool lasting);
  /// Builds a screen's root and the layer that holds it, from what it was opened with.
  std::unique_ptr<scene::Node> buildLayer(Screen& screen, bool first);
  /// A layout's bare tree, and its wiring, or `fill` in its place.
  std::unique_ptr<scene::Node> create(std::string_view path);
  void wire(scene::Node& root, std::string_view path, const Wire::Code& fill);
  /// Runs a screen's `then`, and makes current again the tabs chosen on it.
  struct Settings;
  void fillAfterwards(int screen, const std::vector<NodePath>& tabs, const Settings* settings);
  void refill(int screen);
  /// Drops the toggles inside a screen's rows that no longer show as they left their nodes in its tree.
  static void forgetOverriddenRowToggles(Screen& screen, scene::Node& root);
  /// Shows or hides again, in a screen's tree, what its toggles set inside its rows, on the rows that show the same
  /// objects.
  static void restoreRowToggles(const Screen& screen, scene::Node& root);
  Screen* screenById(int id);
  void pressBack();
  /// Runs what an input or a timer sets off, and fills the screens again if it changed the state.
  void acting(const std::function<void()>& action);

  data::Tables& tables_;
  Sample sample_;
  Sample* reading_ = &sample_;
  platform::Canvas& canvas_;
  const layout::Catalogue& catalogue_;
  const std::vector<Wiring>& wiring_;
  scene::Node stage_;
  scene::Input input_;
  std::vector<Screen> screens_;
  std::vector<std::unique_ptr<scene::Node>> closed_;
  std::list<Task> tasks_;
  /// The screens' own answers to the back key, by a node of each.
  struct BackAnswer {
    const scene::Node* inside;
    std::uint64_t serial;
    std::function<void()> answer;
  };
  std::vector<BackAnswer> backAnswers_;
  std::set<std::string, std::less<>> groupsLoaded_;  ///< The layouts whose trees' sheets are in.
  int openings_ = 0;                                 ///< Openings and fillings so far.
  std::map<int, View> views_;                        ///< The views of the open screens, by their openings.
  int viewing_ = 0;                                  ///< The screen being built or filled, if any.
  View looseView_;                                   ///< The view of what is built on no screen.
  bool building_ = false;
  int builds_ = 0;       ///< How deep the builds now under way are nested.
  int screenBuild_ = 0;  ///< How deep the build of a screen's own layout under way is nested; 0 for none.
  std::vector<std::string> listsCut_;
  bool following_ = false;
  bool acting_ = false;
  /// Trees that screens had before they were filled again, while anything can still reach them; which screen each was.
  std::vector<std::pair<std::weak_ptr<scene::Node>, int>> retired_;
  std::vector<std::shared_ptr<scene::Node>> retiring_;  ///< Kept until time next passes, as closed screens are.
};

/// Whether a layout's root spans the whole screen, of either design size.
bool isScreenRoot(const scene::Node& root);

}  // namespace keel::app
