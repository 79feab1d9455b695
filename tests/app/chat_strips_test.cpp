// Every chat strip's red dot shows the chat's unread, the friend requests that wait, on every screen that carries one,
// and no other control lies over a strip.

#include <algorithm>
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

/// Whether a node and every node above it show.
bool shown(const Node& node) {
  for (const Node* at = &node; at; at = at->parent()) {
    if (!at->visible) return false;
  }
  return true;
}

/// The strips' backgrounds under a node: the panels that bear a chat strip's name, and on the port battle's HUD the
/// plain image beside its chat button. The royal city's chat node is no button, and the image beside it no strip.
void findStripBackgrounds(Node& node, std::vector<Node*>& found) {
  const Node* chat = node.parent() ? node.parent()->find("Button_LiaoTian") : nullptr;
  const bool besideChat = chat && chat->as<scene::ButtonNode>();
  if (node.name == "chatBgImg" || node.name == "Image_kongbai" || (node.name == "Image_1" && besideChat)) {
    found.push_back(&node);
  }
  for (const auto& child : node.children()) findStripBackgrounds(*child, found);
}

/// The buttons that show and take touches under a node, but for the chat buttons and what lies inside a strip.
void findOtherButtons(Node& node, const std::vector<Node*>& strips, std::vector<Node*>& found) {
  if (node.name == "Button_LiaoTian" || std::ranges::find(strips, &node) != strips.end()) return;
  if (node.as<scene::ButtonNode>() && node.touch && shown(node)) found.push_back(&node);
  for (const auto& child : node.children()) findOtherButtons(*child, strips, found);
}

// No other control lies over a chat strip, at the sample and at both edges: the strip's lines stay in view and a tap
// on them meets no button of another feature. A button that only touches its edge, within a point, is clear of it.
TEST(ChatStrips, NoOtherControlLiesOverAStrip) {
  const std::set<std::string> screens = test::everyScreen();
  for (const test::State state : {test::State::sample, test::State::beginning, test::State::end}) {
    test::Player player(state);
    const platform::Canvas& canvas = player.preview.canvas();
    for (const std::string& screen : screens) {
      Node& root = player.preview.open(screen);
      player.preview.settle();
      std::vector<Node*> strips;
      findStripBackgrounds(root, strips);
      std::erase_if(strips, [](const Node* strip) { return !shown(*strip); });
      std::vector<Node*> buttons;
      if (!strips.empty()) findOtherButtons(root, strips, buttons);
      for (const Node* strip : strips) {
        scene::Rect area = strip->toWorld(canvas)(scene::Rect::of(strip->extent(canvas)));
        area = {area.x + 1, area.y + 1, area.width - 2, area.height - 2};
        for (const Node* button : buttons) {
          const scene::Rect over = button->toWorld(canvas)(scene::Rect::of(button->extent(canvas)));
          EXPECT_FALSE(over.overlaps(area))
              << test::nameOf(state) << " " << screen << ": " << button->name << " over " << strip->name << " ("
              << over.x << ".." << over.right() << " against " << area.x << ".." << area.right() << ")";
        }
      }
      player.preview.close(root);
    }
  }
}

}  // namespace
}  // namespace keel::app
