// Every road into a battle, over the whole catalogue: the battle's screens show the foe of that road's battle, the
// same foe on each of them, whatever battle was fought before.

#include <fmt/format.h>

#include <functional>
#include <map>
#include <set>

#include "data/world/instances.h"
#include "platform/scene/widgets.h"
#include "support/catalogue.h"
#include "support/player.h"
#include "support/taps.h"

namespace keel::app {
namespace {

using namespace scene;

/// The screens by which a battle starts: the two squad screens, and the loading screen of a battle that needs no squad.
const std::set<std::string> kIntoTheBattle = {
    "ui/instanceMapUI/ReadyToBattle",
    "ui/instanceMapUI/PrepareForBattle",
    "ui/loading/BattleLoading",
};

/// The defender's name that the loading banner's template holds, kept while the foe is the server's.
constexpr std::string_view kUnnamed = "6자 이내의 이름";

/// What a battle fought before leaves in the sample: the battle that the last squad was made up for.
struct Before {
  const char* battle;
  std::function<void(Sample&)> leaves;
};

const Before kBattlesBefore[] = {
    {"none", [](Sample&) {}},
    {"a spar", [](Sample& sample) { sample.sortieFor = Sample::SortieFor::PortCaptain; }},
    {"the second hunt",
     [](Sample& sample) {
       sample.sortieFor = Sample::SortieFor::Stage;
       sample.hunts.chosen = 2;
     }},
    {"a camp fleet", [](Sample& sample) { sample.sortieFor = Sample::SortieFor::CampFleet; }},
    {"another mode", [](Sample& sample) { sample.sortieFor = Sample::SortieFor::Other; }},
};

/// What the screens of a battle show of its foe: the loading banner's name, the battle screen's enemy bar and task
/// ("" while its tab stays up), the first enemy half of the statistics ("" while it is hidden) and whether the
/// result's first captain shows a gain.
struct FoeShown {
  std::string banner, enemyBar, task, statistics;
  bool gain = false;
  bool operator==(const FoeShown&) const = default;
};

std::string describe(const FoeShown& shown) {
  return fmt::format("banner \"{}\", enemy bar \"{}\", task \"{}\", statistics \"{}\", gain {}", shown.banner,
                     shown.enemyBar, shown.task, shown.statistics, shown.gain);
}

class Roads : public test::Player {
 public:
  /// Opens a layout alone, from a fresh sample state that a battle fought before has left as it leaves it. No captain
  /// lies fallen, so that the automatic choice makes up a squad.
  Node* start(const std::string& layout, const Before& before) {
    closeAll();
    preview.sample() = Sample{};
    before.leaves(preview.sample());
    preview.sample().guild.fallenCaptains.clear();
    try {
      return &preview.open(layout);
    } catch (const std::exception&) {
      return nullptr;
    }
  }

  bool intoTheBattle() const {
    for (const std::string& open : preview.openLayouts()) {
      if (kIntoTheBattle.contains(open)) return true;
    }
    return false;
  }

  /// Goes on from the screen that a road opened into the battle: a squad screen makes up its squad by the automatic
  /// choice and sails. Null where the sortie is refused.
  Node* loading() {
    if (screen() != "ui/loading/BattleLoading") {
      if (Node* choice = top().find("panel/BtnOneKey")) test::tap(*choice);
      if (Node* sortie = top().find("panel/BtnBattle")) test::tap(*sortie);
    }
    return screen() == "ui/loading/BattleLoading" ? &top() : nullptr;
  }

  /// The foe on each screen of the battle that is loading.
  FoeShown foeShown(Node& loading) {
    FoeShown shown;
    shown.banner = test::textAt(loading, "panel/vs/defender/namebg/name");
    Node& hud = preview.open("BATTLEUI");
    shown.enemyBar = test::textAt(hud, "node_top/enemyBar/name");
    if (hud.at("node_top/Button_4").visible) {
      Node& task = hud.at("node_top/guankarenwu");
      shown.task = task.at("tongguantiaojian").visible ? test::textAt(task, "tongguantiaojian") : "(hidden)";
    }
    Node& statistics = preview.open("BATTLEDATAVIEW");
    walk(statistics.at("panel/ref"), [&shown](Node& node) {
      if (node.name != "img_bg_difang" || !shown.statistics.empty()) return;
      Node& name = node.at("name2");
      shown.statistics = name.visible ? name.as<TextNode>()->text : "(hidden)";
    });
    Node& result = preview.open("BATTLERESULT");
    shown.gain = result.at("panel/node_role_1/heroExp").visible && result.at("panel/node_role_1").visible;
    return shown;
  }

 private:
  void closeAll() {
    for (std::vector<std::string> open; !(open = preview.openLayouts()).empty();)
      preview.close(*preview.findOpen(open.back()));
    preview.advance(0);
  }
};

/// How a battle's screens fall out with each other: one foe on all of them, or the server's foe on none.
template <class Stages>
std::string disagreement(const FoeShown& shown, const Stages& stages) {
  if (shown.banner == kUnnamed) {
    // Without a squad the statistics hold no row, and with one its enemy halves keep the template's name.
    const bool statisticsUnnamed = shown.statistics.empty() || shown.statistics == "---";
    if (!shown.enemyBar.empty() || !shown.task.empty() || !statisticsUnnamed || shown.gain) {
      return "the banner keeps the template's name, but another screen names a foe";
    }
    return "";
  }
  if (shown.statistics != shown.enemyBar) return "the statistics and the enemy bar head different ships";
  const data::InstanceStage* stage = nullptr;
  for (const data::InstanceStage& row : stages) {
    if (row.name == shown.banner) stage = &row;
  }
  if (!stage && (!shown.task.empty() || shown.gain)) return "a foe that is no stage has a task or a gain";
  if (stage && shown.task != stage->winDesc) return "the task is not the victory condition of the stage on the banner";
  return "";
}

// Each road into a battle, found by tapping every node of every wired screen, is taken after each kind of battle: the
// foe that its screens show is the road's own, the same after every battle before it, and one foe on every screen.
TEST(BattleFoes, EveryRoadIntoABattleShowsItsOwnFoeOnEveryScreen) {
  Roads roads;
  std::vector<std::pair<std::string, test::Place>> found;
  for (const std::string& layout : test::wiredLayouts(roads.preview)) {
    if (kIntoTheBattle.contains(layout)) continue;
    Node* root = roads.start(layout, kBattlesBefore[0]);
    if (!root || roads.intoTheBattle()) continue;
    for (const test::Place& place : test::tappablePlaces(*root)) {
      root = roads.start(layout, kBattlesBefore[0]);
      Node* node = root ? test::shownAt(*root, place) : nullptr;
      if (!node || !test::offered(*node) || !test::tap(*node)) continue;
      if (roads.intoTheBattle()) found.emplace_back(layout, place);
    }
  }
  // The hunts, the spar, the camp's fleets, the drill and its replays, the world boss and the mini games at least.
  EXPECT_GE(found.size(), 8U);

  const auto& stages = test::shipped(data::Config_InstanceData);
  std::set<std::string> kinds;
  std::string unlike, astray;
  for (const auto& [layout, place] : found) {
    const std::string road = fmt::format("{} {}", layout, test::pathOf(place));
    std::optional<FoeShown> first;
    for (const Before& before : kBattlesBefore) {
      Node* root = roads.start(layout, before);
      Node* node = root ? test::shownAt(*root, place) : nullptr;
      if (!node || !test::tap(*node)) continue;
      Node* loading = roads.loading();
      if (!loading) continue;  // the sortie refused: its own tests hold the refusal
      const FoeShown shown = roads.foeShown(*loading);
      if (const std::string why = disagreement(shown, stages); !why.empty()) {
        astray += fmt::format("  {} after {}: {}: {}\n", road, before.battle, why, describe(shown));
      }
      if (!first) {
        first = shown;
        kinds.insert(shown.banner);
      } else if (shown != *first) {
        unlike +=
            fmt::format("  {} after {}: {}, after none: {}\n", road, before.battle, describe(shown), describe(*first));
      }
    }
  }
  EXPECT_EQ(unlike, "") << "roads whose battle shows the foe of the battle fought before it:\n" << unlike;
  EXPECT_EQ(astray, "") << "battles whose screens show two foes:\n" << astray;
  // A hunt, a spar and a foe that is the server's, each reached.
  EXPECT_TRUE(kinds.contains(std::string(kUnnamed)));
  EXPECT_TRUE(kinds.contains("에드먼드"));
  EXPECT_GE(kinds.size(), 3U);
}

}  // namespace
}  // namespace keel::app
