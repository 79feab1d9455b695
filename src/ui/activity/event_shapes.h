#pragma once

// The shapes that the events and the offers share.

#include "ui/shapes.h"

namespace keel::ui {

/// A popup's title in words, between its flourishes.
Element eventTitle(std::string_view name, std::string_view words, Vec2 middle);

/// The `steadyActionButton` that claims a reward.
Element rewardClaimButton(std::string_view name, std::string_view face = kButtonFace);
/// The button of a paid offer, 180×66. It has no title: its label is a picture among its children.
Element offerButton(std::string_view name, std::string_view face = "common__kongjian1.png");

/// `node1` to `node4`, on which the game hangs a row's rewards, from the first one's place rightwards.
Element rewardAnchorRow(Vec2 first, double pitch);
/// The bar that strikes out a former price: a gauge's fill squeezed to a line.
Element priceStrike(std::string_view name, double widthScale, Colour tint);

}  // namespace keel::ui
