#pragma once

// What the chat, the friend lists and the mail have in common.

#include "ui/shapes.h"

namespace keel::ui {

/// A player's portrait, 80×80, with a sample picture.
Element playerHead(std::string_view name, std::string_view sample = "icons_item21006.png");
/// The frame around a `playerHead`, 88×88.
Element playerHeadFrame(std::string_view name);
/// `flag`, the guild's banner that hangs over the upper left corner of a `playerHead`.
Element playerHeadFlag();

/// A `textButton` of 103×48 that looks the same in every state.
Element shortButton(std::string_view name, std::string_view title, std::string_view face = "common_btn_1_x.png");
/// A `shortButton` that turns grey while it is disabled.
Element shortActionButton(std::string_view name, std::string_view title);
/// A `closeButton` that stays down while it is disabled.
Element socialCloseButton();

/// Two ornaments, `reach` to either side of a heading's middle.
Element headingOrnaments(std::string_view leftName, std::string_view rightName, Vec2 middle, double reach);

/// `ImgTouch`, which spans the screen unseen and takes no touch until the game lets it.
Element mailTouchArea(Vec2 centre);
/// `centerFlag`, the hidden marker of a mail window's middle.
Element mailCentreMark(Vec2 centre);
/// An area that the game fills with rows or item slots, placed by its lower left corner.
Element mailContentArea(std::string_view name, double width, double height);

}  // namespace keel::ui
