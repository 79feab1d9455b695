#pragma once

#include "app/preview.h"

namespace keel::app {

/// Lays a text field over the naming dialog's frame and proposes a random name in it. Confirming closes the dialog,
/// unless the name is blank or holds a forbidden word: then the message box says so. The name is kept nowhere.
void fillNamingDialog(Preview& preview, scene::Node& dialog);

}  // namespace keel::app
