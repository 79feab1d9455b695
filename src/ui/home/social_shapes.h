#pragma once

// What the chat, the friend lists and the mail have in common.

#include "ui/shapes.h"

namespace keel::ui {

/// A player's portrait, 80×80, with a sample picture.
Element playerHead(std::string_view name, std::string_view sample = "icons_item21006.png");
/// `flag`, the guild's banner that hangs over the upper left corner of a `playerHead`.
Element playerHeadFlag();

/// `ImgTouch`, which spans the screen unseen and takes no touch until the game lets it.
Element mailTouchArea(Vec2 centre);
/// `centerFlag`, the hidden marker of a mail window's middle.
Element mailCentreMark(Vec2 centre);

}  // namespace keel::ui
