// The sortie's formation screen and the trade route's dispatch popup share one set of controls.

#include <algorithm>

#include "layout/catalogue.h"
#include "platform/scene/node.h"
#include "support/fixtures.h"

namespace keel::layout {
namespace {

using scene::Node;

constexpr const char* kShipTypeTabs[] = {"BtnAll",        "BtnChariot", "BtnCavalryman",
                                         "BtnCounsellor", "BtnArcher",  "BtnPickman"};

void collectPaths(const Node& node, const std::string& path, std::vector<std::string>& paths) {
  for (const auto& child : node.children()) {
    const std::string childPath = path.empty() ? child->name : path + "/" + child->name;
    paths.push_back(childPath);
    collectPaths(*child, childPath, paths);
  }
}

TEST(Formation, TheDispatchPopupHoldsTheFormationControlsInTheSamePlaces) {
  const auto sortie = layouts().create("ui/instanceMapUI/ReadyToBattle");
  const auto trade = layouts().create("ui/business/BusinessDispatch");
  Node& sortiePanel = sortie->at("panel");
  Node& tradePanel = trade->at("panel");
  EXPECT_EQ(sortiePanel.position, tradePanel.position);
  EXPECT_EQ(sortiePanel.size, tradePanel.size);

  std::vector<std::string> paths;
  collectPaths(sortiePanel, "", paths);
  std::size_t shared = 0;
  for (const std::string& path : paths) {
    // Names repeat under a parent (`Image`, `Text_Name`), so the first of each is compared.
    const Node* mine = sortiePanel.find(path);
    const Node* theirs = tradePanel.find(path);
    // The popup's squad title has a narrower box, and its short income line stands between the buttons, where the
    // long revive hint would not fit.
    if (mine == nullptr || theirs == nullptr || path == "Text_9" || path == "Text_Tip") continue;
    ++shared;
    EXPECT_EQ(mine->position, theirs->position) << path;
    EXPECT_EQ(mine->size, theirs->size) << path;
    EXPECT_EQ(mine->visible, theirs->visible) << path;
  }
  EXPECT_GE(shared, 80U);
}

TEST(Formation, ShipTypeTabsStandInJobOrderWhateverTheirCreationOrder) {
  for (const char* screen :
       {"ui/instanceMapUI/ReadyToBattle", "ui/business/BusinessDispatch", "ui/instanceMapUI/PrepareForBattle"}) {
    SCOPED_TRACE(screen);
    const auto root = layouts().create(screen);
    Node& panel = root->at("panel");
    std::vector<double> xs;
    for (const char* tab : kShipTypeTabs) xs.push_back(panel.at(tab).position.x);
    EXPECT_TRUE(std::ranges::is_sorted(xs)) << testing::PrintToString(xs);
    EXPECT_EQ(std::ranges::adjacent_find(xs), xs.end());
  }
}

}  // namespace
}  // namespace keel::layout
