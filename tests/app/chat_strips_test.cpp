// Every chat strip's red dot shows the chat's unread, the friend requests that wait, on every screen that carries one.

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/wiring/shared.h"
#include "support/catalogue.h"
#include "support/player.h"

namespace keel::app {
namespace {

using scene::Node;

/// The red dots of the chat buttons under a node: `Image_chatTip` or `tip` under each `Button_LiaoTian`.
void findChatDots(Node& node, std::vector<const Node*>& found) {
  if (node.name == "Button_LiaoTian") {
    for (const char* name : {"Image_chatTip", "tip"}) {
      if (const Node* dot = node.find(name)) found.push_back(dot);
    }
  }
  for (const auto& child : node.children()) findChatDots(*child, found);
}

/// How far apart two dots must stand to be told apart: the red dot's width.
constexpr double kDotWidth = 24;

// One rule, one dot: where two chat buttons stand on one place of a screen (a screen's own and its status bar's), one
// dot shows the rule there and the other stays hidden, so that no two dots pile on one button.
TEST(ChatStrips, EveryStripsDotShowsTheChatsUnread) {
  const std::set<std::string> screens = test::everyScreen();
  for (const int waiting : {3, 0}) {
    test::Player player;
    player.preview.sample().friendRequestsWaiting = waiting;
    ASSERT_EQ(chatUnread(player.preview), waiting > 0);
    std::set<std::string> carrying;
    for (const std::string& screen : screens) {
      Node& root = player.preview.open(screen);
      player.preview.settle();
      std::vector<const Node*> dots;
      findChatDots(root, dots);
      // The dots in piles: a dot within a dot's width of another stands on the same button.
      std::vector<std::vector<const Node*>> piles;
      for (const Node* dot : dots) {
        carrying.insert(screen);
        const scene::Vec2 at = player.pointOf(*dot);
        const auto pile = std::ranges::find_if(piles, [&](const auto& piled) {
          const scene::Vec2 other = player.pointOf(*piled.front());
          return std::hypot(at.x - other.x, at.y - other.y) < kDotWidth;
        });
        if (pile == piles.end()) {
          piles.push_back({dot});
        } else {
          pile->push_back(dot);
        }
      }
      for (const auto& piled : piles) {
        const auto shown = std::ranges::count_if(piled, [](const Node* dot) { return dot->visible; });
        EXPECT_EQ(shown, waiting > 0 ? 1 : 0) << screen << " " << piled.front()->parent()->parent()->name << "/"
                                              << piled.front()->name << ": " << piled.size() << " dots in a pile";
      }
      player.preview.close(root);
    }
    // The main screen's status bar, the chart, the sea battle and the cross-server map carry a dot, and more screens
    // nest the status bar.
    for (const char* screen : {"MAINUI", "FUBENMAP", "CITYWARSETUPUI", "KUAFUUI"}) {
      EXPECT_TRUE(carrying.contains(screen)) << screen;
    }
  }
}

}  // namespace
}  // namespace keel::app
