#pragma once

// Points, with x to the right and y upwards.

#include <cstdint>
#include <optional>

namespace keel::scene {

struct Vec2 {
  double x = 0;
  double y = 0;

  bool operator==(const Vec2&) const = default;
  Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
};

struct Size {
  double width = 0;
  double height = 0;

  bool operator==(const Size&) const = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  static Rect of(Size size) { return {0, 0, size.width, size.height}; }

  bool operator==(const Rect&) const = default;
  double right() const { return x + width; }
  double top() const { return y + height; }
  Size size() const { return {width, height}; }
  Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(Vec2 point) const;
  bool overlaps(const Rect& other) const;
  /// The smallest rectangle that holds both; an empty one adds nothing.
  Rect joined(const Rect& other) const;
};

struct Colour {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;

  bool operator==(const Colour&) const = default;
};

/// Maps (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
struct Transform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Transform shift(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }

  Vec2 operator()(Vec2 point) const;
  /// The bounding box of a mapped rectangle.
  Rect operator()(const Rect& rect) const;
  /// `inner` first, then this.
  Transform operator*(const Transform& inner) const;
  /// None if this flattens the plane.
  std::optional<Transform> inverse() const;
};

/// The size for which screens are designed, and that of the older ones.
inline constexpr Size kDesignSize{1334, 750};
inline constexpr Size kOldDesignSize{960, 640};

}  // namespace keel::scene
