#include "support/player.h"

#include "platform/scene/widgets.h"

namespace keel::test {

using namespace scene;

Vec2 Player::pointOf(const Node& node, Vec2 share) const {
  const Size size = node.extent(canvas);
  return node.toWorld(canvas)(Vec2{share.x * size.width, share.y * size.height});
}

void Player::tapAt(Vec2 point) {
  preview.press(point);
  preview.release(point);
}

void Player::tap(const Node& node, Vec2 share) {
  preview.settle();
  tapAt(pointOf(node, share));
}

void Player::hold(std::string_view path, double seconds) {
  preview.settle();
  const Vec2 point = pointOf(top().at(path));
  constexpr double kFrame = 1.0 / 60;
  preview.press(point);
  for (double held = 0; held < seconds; held += kFrame) preview.advance(kFrame);
  preview.release(point);
}

void Player::enter(std::string_view field, std::string_view words) {
  tap(field);
  preview.type(words);
}

std::string Player::nextScreen() {
  const std::string before = screen();
  for (int step = 0; step < 50 && screen() == before; ++step) preview.advance(0.1);
  return screen();
}

namespace {

std::string textOf(Node& node) {
  if (const auto* button = node.as<ButtonNode>()) return button->title;
  return node.at<TextNode>("").text;
}

bool isShown(const Node& node) {
  for (const Node* step = &node; step; step = step->parent()) {
    if (!step->visible) return false;
  }
  return true;
}

void playCases(Player& player, const std::vector<TapCase>& cases, bool apart) {
  app::Preview& preview = player.preview;
  const app::Sample before = preview.sample();
  for (const TapCase& played : cases) {
    std::string trace = played.screen;
    for (const std::string& path : played.taps) trace += ", " + path;
    SCOPED_TRACE(trace);
    for (const std::string& layout : preview.openLayouts()) {
      if (Node* root = preview.findOpen(layout)) preview.close(*root);
    }
    preview.advance(0);
    if (apart) preview.sample() = before;
    try {
      preview.open(played.screen);
      for (const std::string& path : played.taps) player.tap(path);
      const std::string expected = played.opens.empty() ? preview.layoutOf(played.screen) : played.opens;
      ASSERT_EQ(player.screen(), expected);
      if (played.node.empty()) continue;
      Node& node = player.top().at(played.node);
      if (played.text) {
        EXPECT_EQ(textOf(node), *played.text) << played.node;
      }
      if (played.shown) {
        EXPECT_EQ(isShown(node), *played.shown) << played.node;
      }
      if (played.rows) {
        EXPECT_EQ(node.children().size(), *played.rows) << played.node;
      }
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

}  // namespace

void play(Player& player, const std::vector<TapCase>& cases) { playCases(player, cases, false); }

void playApart(Player& player, const std::vector<TapCase>& cases) { playCases(player, cases, true); }

}  // namespace keel::test
