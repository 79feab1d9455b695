// The walk that the checks over the catalogue share goes only where a player's finger can.

#include <set>
#include <string>

#include "app/connect.h"
#include "app/wiring/shared.h"
#include "support/walk.h"

namespace keel::app {
namespace {

using namespace layout;

// Keeps the road of each screen the walk looks at; being a set, it ignores the order of visits and
// repeats.
class Roads : public test::ScreenWalk {
 public:
  using ScreenWalk::ScreenWalk;
  std::set<std::string> taken;

 private:
  void look(scene::Node&, const std::string& road) override { taken.insert(road); }
};

TEST(ScreenWalk, GoesThroughNoGreyButtonNorOneThatTakesNoTouch) {
  Catalogue catalogue;
  catalogue.add("home", [] {
    return layout::screen({button("open").size(100, 50).at(100, 100), button("grey").size(100, 50).at(300, 100),
                           button("untouched").size(100, 50).at(500, 100)});
  });
  catalogue.add("popup", [] { return layout::screen({button("Button_Close").size(80, 50).at(900, 600)}); });
  // All three buttons lead to the same popup, so only a button's own state can decide whether its
  // road is taken.
  const std::vector<Wiring> wires = {
      {"home",
       false,
       {opens("open", "popup"), opens("grey", "popup"), opens("untouched", "popup"),
        runs([](Preview&, scene::Node& root) {
          // Each of the two buttons is shut in one way only, so the walk has to heed both
          // conditions.
          root.at<scene::ButtonNode>("grey").enabled = false;
          root.at("untouched").touch = false;
        })}},
  };
  Roads walk(test::shippedTables(), catalogue, wires);
  walk.walk("home");
  // Comparing the whole set also fails if "home > open" is missing, so a walk that presses nothing
  // cannot pass.
  EXPECT_EQ(walk.taken, (std::set<std::string>{"home", "home > open"}));
}

}  // namespace
}  // namespace keel::app
