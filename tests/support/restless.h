/*
 * Drives a preview with random input: an act picks a point, makes one gesture or key action, then
 * lets up to 1.75 seconds pass. The generator keeps its default seed, so each new player draws
 * from the same sequence of numbers.
 */
#pragma once

#include <random>
#include <vector>

#include "app/preview.h"

namespace keel::test {

/// Taps, drags, types and waits at random, mostly on nodes that take touches.
class RestlessPlayer {
 public:
  explicit RestlessPlayer(app::Preview& preview) : preview_(preview) {}

  void act() {
    const scene::Vec2 point = aim();
    // Five draws in ten press and release on one point, two drag by up to 300 each way.
    switch (pick(10)) {
      case 0: preview_.back(); break;
      case 1: preview_.wheel(point, pick(400) - 200); break;
      case 2: pick(2) ? preview_.type("제독a") : preview_.erase(); break;
      case 3:
      case 4: gesture(point, point + scene::Vec2{pick(600) - 300.0, pick(600) - 300.0}); break;
      default: gesture(point, point);
    }
    preview_.advance(pick(8) / 4.0);
  }

 private:
  int pick(std::size_t choices) { return static_cast<int>(random_() % choices); }

  scene::Vec2 aim() {
    std::vector<scene::Node*> targets;
    if (!preview_.finished()) {
      walk(*preview_.stage().children().back(), [&](scene::Node& node) {
        if (node.touch && node.visible) targets.push_back(&node);
      });
    }
    // One aim in six ignores the targets. Testing for none first also keeps pick below from taking
    // a remainder by zero.
    if (targets.empty() || pick(6) == 0) return {1.0 * pick(1334), 1.0 * pick(750)};
    const scene::Node& target = *targets[static_cast<std::size_t>(pick(targets.size()))];
    return target.toWorld(preview_.canvas())(scene::Rect::of(target.extent(preview_.canvas())).centre());
  }

  void gesture(scene::Vec2 from, scene::Vec2 to) {
    preview_.press(from);
    preview_.advance(pick(3) / 2.0);
    preview_.move(to);
    preview_.release(to);
  }

  app::Preview& preview_;
  std::mt19937 random_;
};

}  // namespace keel::test
