#pragma once

// The shapes that only the guild's own screens share.

#include "ui/shapes.h"

namespace keel::ui {

inline constexpr Colour kNoticeRed{255, 84, 72};  ///< Pure red is hard to read on a dark popup.

/// A guild's `Dialog`, whose parts come placed in its body.
struct GuildPopup : Dialog {
  constexpr GuildPopup(double across, double high) : Dialog{across, high, 32} {}

  /// The light behind the title as the sprite `common_biaotilan`.
  Element glowSprite() const;
  Element title(std::string_view words, std::string_view name = "Text_24") const;
  Element titleArt(std::string_view name, std::string_view frame, double artWidth, double artHeight) const;
  Element close() const;
  /// A smaller `helpMark`, 33×37, at the upper left.
  Element help() const;
};

/// suffixed("Image_1", "_0", 2) is "Image_1_0_0".
std::string suffixed(std::string_view stem, std::string_view suffix, int times);

}  // namespace keel::ui
