#pragma once

// The account popups. No service hears them: any complete entry is accepted, and what was typed goes with the popup.

#include "app/preview.h"

namespace keel::app {

void fillAccountPopup(Preview& preview, scene::Node& popup);
void fillSignUpPopup(Preview& preview, scene::Node& popup);

}  // namespace keel::app
