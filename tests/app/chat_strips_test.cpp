// Every chat strip's red dot shows the chat's unread, the friend requests that wait, on every screen that carries one.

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

TEST(ChatStrips, EveryStripsDotShowsTheChatsUnread) {
  const std::set<std::string> screens = test::everyScreen();
  for (const int waiting : {3, 0}) {
    test::Player player;
    player.preview.sample().friendRequestsWaiting = waiting;
    ASSERT_EQ(chatUnread(player.preview), waiting > 0);
    std::set<std::string> carrying;
    for (const std::string& screen : screens) {
      Node& root = player.preview.open(screen);
      std::vector<const Node*> dots;
      findChatDots(root, dots);
      for (const Node* dot : dots) {
        carrying.insert(screen);
        EXPECT_EQ(dot->visible, waiting > 0) << screen << " " << dot->parent()->parent()->name << "/" << dot->name;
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
