#pragma once

// Putting pages, rows and pictures into the nodes that hold them.

#include <optional>

#include "app/wire.h"
#include "platform/canvas/canvas.h"
#include "platform/scene/widgets.h"

namespace keel::app {

void placeLayout(Preview& preview, scene::Node& holder, const Wire& wire);
void placeScene(Preview& preview, scene::Node& root, const Wire& wire);
/// The most rows that a list shows: some eight times the 65 of the longest list on the shipped tables. A list that a
/// designer's table makes longer shows its first rows, so that its screen builds in bounded time and memory.
inline constexpr int kMostRowsShown = 500;

/// Says on the preview that a list under a holder, which the state gives `wanted` rows, or more than any list may show
/// where that is not counted, shows only the first kMostRowsShown.
void noteListCut(Preview& preview, const scene::Node& holder, std::optional<std::size_t> wanted = {});

void placeRows(Preview& preview, scene::Node& holder, const Wire& wire);
void placePicture(scene::Node& holder, const Wire& wire);
/// Whether a node is a block of rows that a list, a grid or a page has been given, rather than the wrapper of a layout
/// held once: a row of a block may stand for another object whenever the block is laid out again.
bool holdsRows(const scene::Node& node);
/// Takes out the layouts, rows and images that have been put in, and leaves the holder's own children.
void removePlaced(scene::Node& holder);

/// The height that a text takes wrapped in its box's width: each of its paragraphs as many lines as it fills.
double wrappedHeight(const platform::Canvas& canvas, const scene::TextNode& text);

/// Sets a one-line text smaller, down to a least size, until it is no wider than its room: a name from a table on a
/// ribbon, a plate or a button of a fixed width.
void fitToWidth(const platform::Canvas& canvas, scene::TextNode& text, double room);
/// Sets a one-line name smaller until it stands on a plate that the screen draws behind it from another branch of the
/// tree (a screen's row of plates under its cells), clear of the plate's ends by a few points each side.
void fitOnPlate(const platform::Canvas& canvas, scene::TextNode& text, const scene::Node& plate);
/// Sets a one-line text that stands from its left smaller until it ends inside the area that holds it, such as a list,
/// clear of the area's right side by a few points.
void fitInside(const platform::Canvas& canvas, scene::TextNode& text, const scene::Node& area);

/// Shows a picture, stretched to a size, in an image that its template leaves empty.
void showPicture(scene::ImageNode& slot, std::string_view picture, scene::Size size);

}  // namespace keel::app
