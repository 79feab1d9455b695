#pragma once

#include <optional>
#include <stdexcept>

#include "app/preview.h"
#include "app/sample_edges.h"
#include "data/captain/bonds.h"
#include "data/config/settings.h"
#include "support/fixtures.h"

namespace keel::test {

/// The states at which a screen can be opened: the sample's, and its two edges.
enum class State { sample, beginning, end };
inline constexpr State kStates[] = {State::sample, State::beginning, State::end};

inline std::string_view nameOf(State state) {
  switch (state) {
    case State::beginning: return "the beginning";
    case State::end: return "the end";
    default: return "the sample state";
  }
}

/// The sample state, or one of its edges, as the tables make it.
inline app::Sample stateOf(State state, const data::Tables& tables = shippedTables()) {
  switch (state) {
    case State::beginning: return app::beginningOf(tables);
    case State::end: return app::endOf(tables);
    default: return {};
  }
}

/// A player at the preview, who can do only what a finger and a keyboard can. Paths start at the topmost screen.
struct Player {
  explicit Player(data::Tables& tables = shippedTables(), const layout::Catalogue& catalogue = layout::layouts(),
                  const std::vector<app::Wiring>& wiring = app::allWiring())
      : preview(tables, canvas, catalogue, wiring) {}
  /// A player that stands at one of the states.
  explicit Player(State state, data::Tables& tables = shippedTables()) : Player(tables) {
    preview.sample() = stateOf(state, tables);
  }

  /// The topmost screen's layout, "" when none is open, and its root. The banner of a risen combat power is a notice
  /// over the screen on which the power rose, and goes by itself: the screen in play is the one under it, if any.
  std::string screen() const {
    const std::vector<std::string> open = preview.openLayouts();
    std::vector<std::string> inPlay = open;
    std::erase(inPlay, kPowerBanner);
    if (inPlay.empty()) inPlay = open;
    return inPlay.empty() ? "" : inPlay.back();
  }
  static constexpr std::string_view kPowerBanner = "ui/common/BatPowerUp";
  scene::Node& top() {
    scene::Node* root = preview.findOpen(screen());
    if (!root) throw std::logic_error("no screen is open");
    return *root;
  }

  /// Where on the screen a point of a node lies, given as shares of the node's width and height.
  scene::Vec2 pointOf(const scene::Node& node, scene::Vec2 share = {0.5, 0.5}) const;

  void tapAt(scene::Vec2 point);
  /// Puts a finger on a point of a node, whatever lies over it.
  void tap(const scene::Node& node, scene::Vec2 share = {0.5, 0.5});
  void tap(std::string_view path) { tap(top().at(path)); }
  /// Keeps a finger on the middle of a node for some seconds, as the frames of a window pass, and lifts it.
  void hold(std::string_view path, double seconds);
  void enter(std::string_view field, std::string_view words);

  /// Waits for another screen to come on top, for five seconds at the most, and returns the one on top.
  std::string nextScreen();

  platform::Canvas canvas;
  app::Preview preview;
};

/// Turns the device's back key on in a set of tables, which ship with it off, for as long as it lives.
class BackKeyOn {
 public:
  explicit BackKeyOn(data::Tables& tables = shippedTables()) : tables_(tables) { set(true); }
  BackKeyOn(const BackKeyOn&) = delete;
  BackKeyOn& operator=(const BackKeyOn&) = delete;
  ~BackKeyOn() { set(false); }

 private:
  void set(bool on) { tables_.edit(data::Config_Sys).isClientKeyBack = on; }
  data::Tables& tables_;
};

/// A row of taps on a screen, and what it brings about on the screen that is on top afterwards.
struct TapCase {
  std::string screen;                    ///< Opened first, by registry key or layout path.
  std::vector<std::string> taps;         ///< Name paths on the topmost screen, tapped in turn.
  std::string opens = {};                ///< The layout on top afterwards; empty for the one first opened.
  std::string node = {};                 ///< A node of the top screen to look at, if any.
  std::optional<std::string> text = {};  ///< Its text, or a button's title.
  std::optional<bool> shown = {};        ///< Whether it and all that hold it are visible.
  std::optional<std::size_t> rows = {};  ///< How many children it has.
};

/// Plays each case on a stack of screens of its own, from a fresh sample state, and reports each difference under the
/// case's screen and taps.
/// The sample state goes on from case to case, so that cases can tell a story in order.
void play(Player& player, const std::vector<TapCase>& cases);
/// The same, with each case starting from the sample state as it stood when the play began, so that no claim or
/// purchase of one case leaks into the next.
void playApart(Player& player, const std::vector<TapCase>& cases);

/// What a screen shows, a node a line: its kind, whether it shows, its text or title, picture, state, bar and tick.
std::string looksOf(const scene::Node& root);

/// What the open screens that follow the state lose when they are filled again on the state as it stands, at the first
/// node where each differs; empty when they show the same.
std::string lostOnRefill(app::Preview& preview);

/// Adds to what the sample player holds the materials of every training of the viewed captain's rank, enough to train
/// them all and so to promote it; false where the tables give the rank no trainings.
bool holdTrainingMaterials(app::Preview& preview);

/// Holds every member of a bond, each promoted past the rank that the bond's upgrade asks of its members.
inline void promoteBondMembers(app::Sample& sample, const data::Bond& bond) {
  for (const int member : bond.heroStr) {
    app::Sample::Captain* held = sample.captain.id == member ? &sample.captain : nullptr;
    for (app::Sample::HeldCaptain& other : sample.otherCaptains) held = other.id == member ? &other : held;
    if (!held) held = &sample.otherCaptains.emplace_back(app::Sample::HeldCaptain{.id = member});
    held->rank = data::kBondRaisedPastRank + 1;
  }
}

/// The fixture of the tests that play.
class Playing : public testing::Test, protected Player {};

inline std::string textAt(scene::Node& root, std::string_view path) { return root.at<scene::TextNode>(path).text; }

/// How a box or chest that pays once looks: "unreached" dimmed, "waiting" in its own colours and taking taps, "taken"
/// tinted grey and taking none, and "mixed" for anything else.
inline std::string boxLook(const scene::ButtonNode& box) {
  const bool grey = box.colour != scene::Colour{};
  if (grey) return box.enabled || box.opacity < 255 ? "mixed" : "taken";
  if (box.opacity < 255) return box.enabled ? "mixed" : "unreached";
  return box.enabled ? "waiting" : "mixed";
}

}  // namespace keel::test
