#pragma once

#include "platform/canvas/paint.h"
#include "platform/scene/records.h"

namespace keel::platform {

/// What a picture serves as in its node.
enum class Use { Picture, Face, PressedFace, DisabledFace, Fill, Knob };

/// One picture to be drawn.
struct Stroke {
  const scene::Texture& texture;
  scene::Rect box;
  Paint tint;
  Use use = Use::Picture;
  std::optional<scene::Rect> capInsets;
};

/// Draws pictures: real ones, or sketches of them. The space is the node's own, with y upwards.
class Artist {
 public:
  virtual ~Artist() = default;

  virtual std::optional<scene::Size> sizeOf(const scene::Texture& texture) = 0;
  virtual void draw(cairo_t* cairo, const Stroke& stroke) = 0;
  virtual void drawEffect(cairo_t* cairo, const scene::Rect& box, Paint tint) = 0;
  /// What lies behind everything.
  virtual Paint ground() const = 0;
};

}  // namespace keel::platform
