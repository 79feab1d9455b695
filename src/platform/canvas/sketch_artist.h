#pragma once

#include "platform/canvas/artist.h"
#include "platform/canvas/typesetter.h"

namespace keel::platform {

/// Stands in for the game's art: every picture is a calm tinted shape of its recorded size.
class SketchArtist final : public Artist {
 public:
  explicit SketchArtist(Typesetter& typesetter) : typesetter_(typesetter) {}

  std::optional<scene::Size> sizeOf(const scene::Texture&) override { return std::nullopt; }
  void draw(cairo_t* cairo, const Stroke& stroke) override;
  void drawEffect(cairo_t* cairo, const scene::Rect& box, Paint tint) override;
  Paint ground() const override { return Paint::hex(0x16222F); }

 private:
  void drawWords(cairo_t* cairo, const Stroke& stroke);

  Typesetter& typesetter_;
};

}  // namespace keel::platform
