#include "support/player.h"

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

void Player::enter(std::string_view field, std::string_view words) {
  tap(field);
  preview.type(words);
}

std::string Player::nextScreen() {
  const std::string before = screen();
  for (int step = 0; step < 50 && screen() == before; ++step) preview.advance(0.1);
  return screen();
}

}  // namespace keel::test
