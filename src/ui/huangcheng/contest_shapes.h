#pragma once

// The shapes that the screens of the royal city contest share.

#include "ui/shapes.h"

namespace keel::ui {

inline constexpr Colour kContestPaleGold{229, 205, 134};

/// The ornament behind a guild's flag, 124×124.
Element contestFlagBack(std::string_view name);

/// The board that tells a round's outcome, 664×418 in the middle of the screen, with a band for one guild.
Element outcomeBoard(std::string_view name);
/// Where the guild's flag belongs on the board's band.
inline constexpr Vec2 kOutcomeFlagPlace{190, 188};
/// `Text_120`, the board's heading with its ornaments. They hang from its lower-left corner, hence the words' width.
Element outcomeHeading(std::string_view words, double wordsWidth);

/// One of the two hidden stripes that a row of a score list may show, about 634×84 from its upper-left corner.
Element scoreRowStripe(std::string_view name, std::string_view frame);
inline constexpr Colour kScoreRowInk{203, 185, 157};

}  // namespace keel::ui
