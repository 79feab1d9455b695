#pragma once

#include "app/wire.h"
#include "platform/scene/node.h"

namespace keel::app {

/// Applies to a freshly built layout, and to those nested in it, their wiring. A path that names no node throws.
void connect(Preview& preview, scene::Node& root, std::string_view layout);

/// Opens a screen filled by wires, as a button wired to open it with them does.
scene::Node& openWired(Preview& preview, std::string_view screen, const std::vector<Wire>& wires);

/// Makes a node, and the `TouchArea` under it, answer taps.
void whenTapped(scene::Node& node, const scene::Action& action);
/// The same, and a finger held on it repeats the action, as the level-up buttons do. An action that refuses disables
/// the node, or shows something over it, and so ends the hold.
void whenHeld(scene::Node& node, const scene::Action& action);

/// Rethrows the exception being handled, naming the screen where it went wrong: a fault of a table, of the art or of
/// the screen registry names its own file, and stays as it is, said once for all the screens that meet it.
[[noreturn]] void rethrowOnScreen(std::string_view screen);

/// Follows every wire of a layout, those behind tabs and taps too, and returns what is wrong with them.
std::vector<std::string> wiringFaults(Preview& preview, const Wiring& wiring);
/// The texts under a root that a screen would draw in part, being longer than any text that it draws: a table's text
/// is held to that as it loads, but a screen may join it with words or another text. Each with its node's path.
std::vector<std::string> textsDrawnInPart(const scene::Node& root);
/// The same for the windows that each tap of a root's nodes opens over it, such as an explanation or a message, which
/// may join many texts of the tables. Each window is closed again, and the state put back, after its tap.
std::vector<std::string> textsBehindTaps(Preview& preview, scene::Node& root);

}  // namespace keel::app
