#pragma once

// The message box, filled from a row of Config_Message.

#include "app/preview.h"

namespace keel::app {

struct Message {
  data::MixedKey key;
  std::vector<std::string> values;  ///< For the row's placeholders. A countdown's seconds go before them.
  /// Hears which button, 1 or 2, the player or the countdown pressed. The close button is no answer.
  std::function<void(int button)> onAnswer;
};

/// Opens the box over any screen. An unknown key, or too few values, throws DataError and opens nothing.
scene::Node& showMessage(Preview& preview, const Message& message);

void fillMessageBox(Preview& preview, scene::Node& box, const Message& message);

}  // namespace keel::app
