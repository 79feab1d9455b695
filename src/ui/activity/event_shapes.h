#pragma once

// The shapes that the events and the offers share.

#include "ui/shapes.h"

namespace keel::ui {

/// A place for a picture that the game may set, 46×46 until it does.
Element vacantPicture(std::string_view name);

/// Two flourishes, each `reach` from the middle of the heading between them.
Element flourishPair(std::string_view left, std::string_view right, Vec2 middle, double reach);
/// Two small gems, set likewise around the title of a card.
Element gemPair(std::string_view left, std::string_view right, Vec2 middle, double reach);
/// `<name>` and `<name>_Copy`, the two light spots around a title picture.
Element lightSpotPair(const std::string& name, Vec2 middle, double reach);
/// A popup's title in words, between its flourishes.
Element eventTitle(std::string_view name, std::string_view words, Vec2 middle);

/// An `actionButton` whose face is also its pressed one.
Element eventButton(std::string_view name, std::string_view title, std::string_view face = "common_btn_1.png");
/// The `eventButton` that claims a reward.
Element rewardClaimButton(std::string_view name, std::string_view face = "common_btn_1.png");
/// The button of a paid offer, 180×66. It has no title: its label is a picture among its children.
Element offerButton(std::string_view name, std::string_view face = "common__kongjian1.png");
/// `Button_Close`, a `closeButton` that keeps its pressed face while it is disabled.
Element eventCloseButton();

/// `node1` to `node4`, on which the game hangs a row's rewards, from the first one's place rightwards.
Element rewardAnchorRow(Vec2 first, double pitch);
/// A transparent area in which the game stacks rows, placed by its lower-left corner.
Element eventRowArea(std::string_view name, double width, double height);
/// The bar that strikes out a former price: a gauge's fill squeezed to a line.
Element priceStrike(std::string_view name, double widthScale, Colour tint);

}  // namespace keel::ui
