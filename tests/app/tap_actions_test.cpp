// A tap's action may give its own node, or any other, a new action while it runs, and a game may call the action that
// a node holds as it stands, as Keel's own tap wire does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/connect.h"
#include "platform/scene/node.h"
#include "support/catalogue.h"
#include "support/player.h"

namespace keel::app {
namespace {

TEST(TapActions, AnActionThatReplacesItselfWhileItRunsFinishesWithWhatItHeld) {
  scene::Node button;
  std::vector<std::string> heard;
  whenTapped(button, [&button, &heard, words = std::string(64, 'a')] {
    whenTapped(button, [&heard] { heard.emplace_back("second"); });
    heard.push_back(words);  // read after the node's action was replaced
  });
  button.onTap();
  button.onTap();
  EXPECT_EQ(heard, (std::vector<std::string>{std::string(64, 'a'), "second"}));
}

// The royal salary's claim fills the popup again, which wires its button anew, and then looks at the hall below.
TEST(TapActions, TheSalaryClaimedByItsOwnActionFillsThePopupOnce) {
  test::Player player;
  scene::Node& popup = player.preview.open("ui/huanggong/baiGuanNode");
  player.preview.settle();
  popup.at("panel/button").onTap();
  EXPECT_TRUE(player.preview.sample().court.salaryClaimed);
  EXPECT_TRUE(popup.at("panel/Image_1").visible);
  popup.at("panel/button").onTap();  // the action that the claim left, which claims nothing twice
  EXPECT_TRUE(popup.at("panel/Image_1").visible);
}

/// The nodes of a tree that answer taps, in the order of a walk, so that a tree built again finds them again.
std::vector<scene::Node*> tappable(scene::Node& root) {
  std::vector<scene::Node*> found;
  scene::walk(root, [&found](scene::Node& node) {
    if (node.onTap) found.push_back(&node);
  });
  return found;
}

// Every action of every wired screen, called as the node holds it, each on the screen opened afresh, at the sample
// state: none may crash, whatever it replaces or closes while it runs.
TEST(TapActions, EveryActionOfEveryScreenCanBeCalledAsItsNodeHoldsIt) {
  test::Player survey;
  int called = 0;
  std::string thrown;
  for (const std::string& layout : test::wiredLayouts(survey.preview)) {
    std::size_t count = 0;
    {
      test::Player first;
      first.preview.open(layout);
      first.preview.settle();
      count = tappable(*first.preview.findOpen(layout)).size();
    }
    for (std::size_t n = 0; n < count; ++n) {
      test::Player player;
      scene::Node& root = player.preview.open(layout);
      player.preview.settle();
      const std::vector<scene::Node*> nodes = tappable(root);
      if (n >= nodes.size()) break;
      try {
        nodes[n]->onTap();
        player.preview.settle();
      } catch (const std::exception& error) {
        thrown += layout + " " + nodes[n]->name + ": " + error.what() + "\n";
      }
      ++called;
    }
  }
  EXPECT_GT(called, 1000);  // the shipped screens hold some three thousand
  EXPECT_EQ(thrown, "");
}

}  // namespace
}  // namespace keel::app
