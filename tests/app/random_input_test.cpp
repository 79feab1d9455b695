#include <random>

#include "app/preview.h"
#include "data/config/screens.h"
#include "support/player.h"

namespace keel::app {
namespace {

using scene::Vec2;

/// Taps, drags, types and waits at random, mostly on nodes that take touches.
class RestlessPlayer {
 public:
  explicit RestlessPlayer(Preview& preview) : preview_(preview) {}

  void act() {
    const Vec2 point = aim();
    switch (pick(10)) {
      case 0: preview_.back(); break;
      case 1: preview_.wheel(point, pick(400) - 200); break;
      case 2: pick(2) ? preview_.type("제독a") : preview_.erase(); break;
      case 3:
      case 4: gesture(point, point + Vec2{pick(600) - 300.0, pick(600) - 300.0}); break;
      default: gesture(point, point);
    }
    preview_.advance(pick(8) / 4.0);
  }

 private:
  int pick(std::size_t choices) { return static_cast<int>(random_() % choices); }

  Vec2 aim() {
    std::vector<scene::Node*> targets;
    if (!preview_.finished()) {
      walk(*preview_.stage().children().back(), [&](scene::Node& node) {
        if (node.touch && node.visible) targets.push_back(&node);
      });
    }
    if (targets.empty() || pick(6) == 0) return {1.0 * pick(1334), 1.0 * pick(750)};
    const scene::Node& target = *targets[static_cast<std::size_t>(pick(targets.size()))];
    return target.toWorld(preview_.canvas())(scene::Rect::of(target.extent(preview_.canvas())).centre());
  }

  void gesture(Vec2 from, Vec2 to) {
    preview_.press(from);
    preview_.advance(pick(3) / 2.0);
    preview_.move(to);
    preview_.release(to);
  }

  Preview& preview_;
  std::mt19937 random_;
};

TEST(RandomInput, NoScreenBreaksUnderIt) {
  const test::BackKeyOn backKey;  // so that the back key is tried too
  platform::Canvas canvas;
  const platform::Surface frame = platform::makeSurface(133, 75);
  std::vector<std::string> screens;
  for (const Wiring& wiring : allWiring()) screens.push_back(wiring.layout);
  for (const data::ScreenEntry* entry : screenEntries(test::shipped(data::Config_UI))) screens.push_back(entry->name);

  for (const std::string& screen : screens) {
    const std::string fault = test::errorOf([&] {
      Preview preview(test::shippedTables(), canvas);
      preview.open(screen);
      RestlessPlayer player(preview);
      for (int step = 0; step < 40; ++step) {
        if (preview.finished()) preview.open(screen);
        player.act();
      }
      preview.draw(frame.get());
    });
    EXPECT_EQ(fault, "") << screen;
  }
}

}  // namespace
}  // namespace keel::app
