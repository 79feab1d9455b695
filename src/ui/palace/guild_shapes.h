#pragma once

// The shapes that only the guild's own screens share.

#include "ui/faction/war_shapes.h"

namespace keel::ui {

inline constexpr Colour kNoticeRed{255, 84, 72};  ///< Pure red is hard to read on a dark popup.

/// A guild popup of a size. Each part comes placed in the body; the popups make them in differing orders.
struct GuildPopup {
  double width;
  double height;

  constexpr double middle() const { return width / 2; }

  Element body() const;
  /// The light behind the title, as an image and as the sprite `common_biaotilan`.
  Element glow(std::string_view name) const;
  Element glowSprite() const;
  Element title(std::string_view words, std::string_view name = "Text_24") const;
  Element titleArt(std::string_view name, std::string_view frame, double artWidth, double artHeight) const;
  Element close() const;
  /// A smaller `guildHelpMark`, 33×37, at the upper left.
  Element helpMark() const;
};

/// The wide button whose word is a picture, 180×66.
Element guildArtButton(std::string_view name, const Element& word);

/// suffixed("Image_1", "_0", 2) is "Image_1_0_0".
std::string suffixed(std::string_view stem, std::string_view suffix, int times);

}  // namespace keel::ui
