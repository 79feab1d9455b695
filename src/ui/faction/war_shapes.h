#pragma once

// The shapes that the screens of the guild and of its war share.

#include "ui/shapes.h"

namespace keel::ui {

/// `panel` as a blank 46×46 picture: it only holds the nodes that stand around it.
Element blankPanel();
/// A place in a `blankPanel`, measured from its middle.
constexpr Vec2 offPanelCentre(double x, double y) { return {x + 23, y + 23}; }

/// The unseen rectangle in which the game lays out a list's rows, placed by its lower-left corner.
Element unseenListArea(std::string_view name, double width, double height);
/// A column's heading, or the words before a value.
Element warCaption(std::string_view name, std::string_view words);
/// A value, in the light ink that sets it off from its caption.
Element guildValue(std::string_view name, std::string_view words, int fontSize = 20);
/// The words that stand in a list while it has no rows.
Element emptyListNote(std::string_view name, std::string_view words, int fontSize = 24);
/// A button of a list's row or of a card, 103×48.
Element guildRowButton(std::string_view name, std::string_view title);
/// An `actionButton` that keeps its face while it is pressed.
Element guildActionButton(std::string_view name, std::string_view title);
/// A button's words as a node of their own, set as a `textButton` sets its title.
Element guildButtonWords(std::string_view name, std::string_view words);
/// A `closeButton` that looks pressed while it is disabled.
Element warCloseButton();
/// A button with one picture for its normal and its pressed face.
Element steadyButton(std::string_view name, std::string_view face, double width, double height);
/// The plain flag, 76×95, in whose place the game puts the guild's own.
Element guildFlag(std::string_view name);
Element guildFundIcon(std::string_view name);
/// `wenhao`, 45×51. It is a picture until the game lets it take taps.
Element guildHelpMark();
/// The rudder on which the word for rewards stands, and that word.
Element rewardRudder(std::string_view name);
Element rewardWord(std::string_view name);
/// The glow that sets off a heading, 154×52.
Element headingGlow(std::string_view name);

}  // namespace keel::ui
