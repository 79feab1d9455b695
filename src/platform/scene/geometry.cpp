/*
 * Tests points and boxes against each other, and applies, chains and undoes affine maps, keeping
 * no state.
 */
#include "platform/scene/geometry.h"

#include <algorithm>
#include <cmath>

namespace keel::scene {

// The left and bottom edges are inside, the right and top outside, so adjoining boxes never share
// a point.
bool Rect::contains(Vec2 point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < top(); }

bool Rect::overlaps(const Rect& other) const {
  return x < other.right() && other.x < right() && y < other.top() && other.y < top();
}

Rect Rect::joined(const Rect& other) const {
  if (other.empty()) return *this;
  if (empty()) return other;
  const double left = std::min(x, other.x);
  const double bottom = std::min(y, other.y);
  return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
}

Vec2 Transform::operator()(Vec2 point) const {
  return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
}

Rect Transform::operator()(const Rect& rect) const {
  // The map takes centre to centre, and absolute values keep the spread positive: a quarter turn
  // (a 0, b 1, c -1, d 0) makes 4 by 2 into 2 by 4.
  const Vec2 centre = (*this)(rect.centre());
  const double width = std::abs(a) * rect.width + std::abs(c) * rect.height;
  const double height = std::abs(b) * rect.width + std::abs(d) * rect.height;
  return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Transform Transform::operator*(const Transform& inner) const {
  // The outer map must also scale and turn the inner shift, not just add its own.
  const Vec2 origin = (*this)(Vec2{inner.tx, inner.ty});
  return {a * inner.a + c * inner.b,
          b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,
          origin.x,
          origin.y};
}

std::optional<Transform> Transform::inverse() const {
  const double area = a * d - b * c;
  // Nearly flat counts too: scaling both axes by 0.00003 leaves 9e-10.
  if (std::abs(area) < 1e-9) return std::nullopt;
  return Transform{d / area, -b / area, -c / area, a / area, (c * ty - d * tx) / area, (b * tx - a * ty) / area};
}

}  // namespace keel::scene
