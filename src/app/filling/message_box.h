#pragma once

// The message box, filled from a row of Config_Message.

#include "app/preview.h"
#include "data/text/dialogs.h"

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
/// The same from a row given, which may be one that no table holds.
void fillMessageBox(Preview& preview, scene::Node& box, const data::DialogRow& row, const Message& message);

/// Asks a question whose words are the system's own, where no row of Config_Message holds them: titled "알림", with
/// "취소" and "확인", as the table's questions are. "확인" runs `onConfirm`; "취소" and the close button only close.
scene::Node& askQuestion(Preview& preview, std::string words, std::function<void()> onConfirm);

}  // namespace keel::app
