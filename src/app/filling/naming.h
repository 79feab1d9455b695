#pragma once

#include "app/preview.h"

namespace keel::app {

/// Lays a text field over the naming dialog's frame, empty until a name is typed or the random button draws one.
/// Confirming makes the name the player's and closes the dialog, unless the name is blank or holds a forbidden word:
/// then the message box says so.
void fillNamingDialog(Preview& preview, scene::Node& dialog);

}  // namespace keel::app
