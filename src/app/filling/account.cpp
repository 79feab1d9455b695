/*
 * Swaps the prompts of the log-in and sign-up popups for text fields and wires each popup's button
 * to check them. The fields are added first, because the tap action refers to them and reads what
 * they hold at the moment of the tap. An incomplete entry brings up a message and leaves the popup
 * open.
 */
#include "app/filling/account.h"

#include "app/connect.h"
#include "app/filling/message_box.h"
#include "data/text/named_dialogs.h"

namespace keel::app {

using namespace scene;

namespace {

constexpr std::size_t kLongestEntry = 16;

enum class Entry { Plain, Masked };

/// The field, named after the prompt with "Field" behind it, takes the prompt's place and shows it while it is empty.
TextField& addField(Node& popup, const std::string& promptName, Entry entry) {
  constexpr double kHeight = 41;
  auto& prompt = popup.at<TextNode>(promptName);
  prompt.visible = false;
  // A prompt "pw1" gives a field "pw1Field" at the same position and anchor. The prompt must have
  // a size, since its width becomes the field's.
  const NodeRecord place{.name = promptName + "Field",
                         .touch = true,
                         .position = prompt.position,
                         .anchor = prompt.anchor,
                         .size = Size{prompt.size->width, kHeight}};
  const TextFieldRecord own{
      .prompt = prompt.text, .fontSize = prompt.fontSize, .masked = entry == Entry::Masked, .maxLength = kLongestEntry};
  return static_cast<TextField&>(popup.add(std::make_unique<TextField>(place, own)));
}

}  // namespace

void fillAccountPopup(Preview& preview, Node& popup) {
  const TextField& user = addField(popup, "user", Entry::Plain);
  const TextField& password = addField(popup, "pw", Entry::Masked);
  whenTapped(popup.at("login"), [&] {
    if (user.text.empty() || password.text.empty()) {
      showMessage(preview, {data::dialogs::kEntryMissing});
    } else {
      preview.close(popup);
    }
  });
}

void fillSignUpPopup(Preview& preview, Node& popup) {
  const TextField& user = addField(popup, "user", Entry::Plain);
  const TextField& password = addField(popup, "pw1", Entry::Masked);
  const TextField& repeated = addField(popup, "pw2", Entry::Masked);
  whenTapped(popup.at("zhuce"), [&] {
    // Emptiness is checked before the match, so two empty passwords do not pass as equal. A
    // repeated password left empty on its own counts as a wrong entry.
    if (user.text.empty() || password.text.empty()) {
      showMessage(preview, {data::dialogs::kEntryMissing});
    } else if (password.text != repeated.text) {
      showMessage(preview, {data::dialogs::kWrongEntry});
    } else {
      Node& result = preview.replace(popup, "ui/login/register2");
      result.at<TextNode>("user").setText(user.text);
      result.at<TextNode>("pw").setText(password.shown());
    }
  });
}

}  // namespace keel::app
