#pragma once

// The shapes that the guild's screens share.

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
  /// `wenhao`, 33×37, at the upper left. It is a picture until the game lets it take taps.
  Element helpMark() const;
};

/// A value, in the light ink that sets it off from its caption.
Element guildValue(std::string_view name, std::string_view words, int fontSize = 20);
/// The words that stand in a list while it has no rows.
Element emptyListNote(std::string_view name, std::string_view words, int fontSize = 24);
/// A button of a list's row or of a card, 103×48.
Element guildRowButton(std::string_view name, std::string_view title);
/// The wide button whose word is a picture, 180×66.
Element guildArtButton(std::string_view name, const Element& word);
/// The plain flag, 76×95, in whose place the game puts the guild's own.
Element guildFlag(std::string_view name);
Element guildFundIcon(std::string_view name);

/// suffixed("Image_1", "_0", 2) is "Image_1_0_0".
std::string suffixed(std::string_view stem, std::string_view suffix, int times);

}  // namespace keel::ui
