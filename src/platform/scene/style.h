#pragma once

#include "platform/scene/geometry.h"

namespace keel::scene {

/// A copy of a text drawn under it, without blur.
struct Shadow {
  Colour colour{0, 0, 0};
  Vec2 offset{0, -1};

  bool operator==(const Shadow&) const = default;
};

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };
enum class Direction { Vertical = 1, Horizontal = 2 };

/// Where rows sit across a list.
enum class Gravity { CentreHorizontal = 2, Top = 3, CentreVertical = 5 };

}  // namespace keel::scene
