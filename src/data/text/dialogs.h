#pragma once

// What the message box shows. What a button does is the caller's, who binds it by its number and not by its label:
// some rows confirm with the first button and some with the second.

#include "data/table.h"

namespace keel::data {

struct DialogRow {
  MixedKey key;
  std::string title;  ///< "" for none.
  std::string desc;   ///< Filled by fillDialog.
  std::optional<std::string> btn1Text;
  std::optional<std::string> btn2Text;
  std::optional<std::string> btn1;  ///< In place of the text: a word picture's frame, without ".png".
  std::optional<std::string> btn2;
  std::optional<int> time;         ///< The seconds of a countdown.
  std::optional<int> timeOutCall;  ///< The button, 1 or 2, that the countdown presses.

  int buttonCount() const { return btn2Text || btn2 ? 2 : 1; }

  void check() const;
};
KEEL_FIELDS(DialogRow, key, title, desc, btn1Text, btn2Text, btn1, btn2, time, timeOutCall);

using DialogTable = Rows<DialogRow, MixedKey>;

void completeDialogs(DialogTable& dialogs, Tables& tables);

/// Loading it loads Config_GameData, for the war hours of row 116, and Config_Build, for the text of `HomeHint`.
inline constexpr Table<DialogRow, MixedKey> Config_Message{"Config_Message", &DialogRow::key, completeDialogs};

/// The key of the dialog for an operation that the server refused: "faction_declareWar_result-3".
std::string resultCodeKey(std::string_view operation, int code);

/// The countdown of an open dialog. For a row without one it never runs.
class DialogCountdown {
 public:
  explicit DialogCountdown(const DialogRow& row) : left_(row.time.value_or(0)), button_(row.timeOutCall) {}

  bool running() const { return button_.has_value(); }
  /// What fills "%param": a second that has begun still counts.
  int secondsLeft() const;
  /// Lets time pass. As it runs out, and only then, this gives the button to press.
  std::optional<int> advance(double seconds);
  /// The player pressed a button first.
  void stop() { button_.reset(); }

 private:
  double left_;
  std::optional<int> button_;
};

}  // namespace keel::data
