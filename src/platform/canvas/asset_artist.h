#pragma once

#include "platform/art/assets.h"
#include "platform/canvas/artist.h"

namespace keel::platform {

/// Draws the game's real pictures. One that is missing leaves its node bare.
class AssetArtist final : public Artist {
 public:
  explicit AssetArtist(Assets& assets) : assets_(assets) {}

  std::optional<scene::Size> sizeOf(const scene::Texture& texture) override { return assets_.sizeOf(texture); }
  void draw(cairo_t* cairo, const Stroke& stroke) override;
  /// Effects are played by the game, not by the preview.
  void drawEffect(cairo_t*, const scene::Rect&, Paint) override {}
  Paint ground() const override { return Paint::hex(0x000000); }

 private:
  Assets& assets_;
};

}  // namespace keel::platform
