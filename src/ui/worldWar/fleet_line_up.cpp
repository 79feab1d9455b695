#include "ui/shapes.h"

namespace keel::ui {
namespace {

// A head for each of a fleet's six places, `hero1` to `hero6`, from the first one's centre rightwards.
Element lineUp(Vec2 first, double pitch, double scale) {
  return node({
      each(1, 6, [&](int n) {
        return compactHead(numbered("hero", n)).scale(scale).at(first.x + pitch * (n - 1), first.y);
      }),
  });
}

// A fleet's captains on a card or in a row: 384 points wide, with the names hanging below the origin.
const Layout narrow("ui/worldWar/EnemyInBatSetupNode", [] { return lineUp({29, 30}, 64, 0.68); });

// A fleet's captains across a popup: they fill a band of 540×140 above and to the right of the origin.
const Layout wide("ui/worldWar/EnemyInBatSetupNode2", [] { return lineUp({55, 80}, 86, 0.85); });

// The defenders of a resource point: they fill a strip 114 high that begins 18 points above the origin. The first
// stands on the caption's backing, the others right of it.
const Layout defenders("ui/worldWar/EnemyInBatSetupNode3", [] { return lineUp({76, 85}, 84, 0.8); });

}  // namespace
}  // namespace keel::ui
