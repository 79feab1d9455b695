#pragma once

// The steps of start-up. Nothing is fetched, checked or loaded: a screen that would wait for that stands for a moment.

#include "app/preview.h"

namespace keel::app {

/// The screens on the way from the logo to the home harbour, in the order in which a new player meets them.
std::vector<std::string> startUpScreens(data::Tables& tables);

/// After a while, or a tap, the logo gives way to the login screen. The terms open over that, and then the
/// announcements.
void runLogo(Preview& preview, scene::Node& logo);
/// The terms close only once both of them are agreed to.
void closeTermsOnceAgreed(Preview& preview, scene::Node& terms);
/// Marks the server in the strip, and shows the developers' tools if Config_Sys asks for them.
void fillLogin(Preview& preview, scene::Node& login);
/// Leaves the one server of the settings to be chosen.
void listFixedServer(Preview& preview, scene::Node& choice);
/// What the start button does: the update step if Config_Sys sets a version address, and then the loading screen.
void startGame(Preview& preview, scene::Node& login);
void runUpdate(Preview& preview, scene::Node& update);
/// Ends on the main screen, with the naming dialog over it.
void runLoading(Preview& preview, scene::Node& loading);

}  // namespace keel::app
