#include "app/filling/naming.h"

#include "app/connect.h"
#include "app/filling/message_box.h"
#include "data/text/named_dialogs.h"
#include "data/text/random_names.h"
#include "data/text/word_filters.h"

namespace keel::app {

using namespace scene;

namespace {

constexpr std::size_t kLongestName = 10;

/// The field takes the place of `Text_Name`, whose word it shows while it is empty.
TextField& addNameField(Node& panel) {
  constexpr double kMargins = 20;
  const Node& frame = panel.at("nameBg");
  auto& shown = panel.at<TextNode>("Text_Name");
  shown.visible = false;
  const NodeRecord place{.name = "nameField",
                         .touch = true,
                         .position = frame.position,
                         .anchor = frame.anchor,
                         .size = Size{frame.size->width - kMargins, frame.size->height}};
  const TextFieldRecord entry{.prompt = shown.text, .fontSize = shown.fontSize, .maxLength = kLongestName};
  return static_cast<TextField&>(panel.add(std::make_unique<TextField>(place, entry)));
}

/// The dialog row that refuses a name, if any does.
std::optional<data::NamedDialog> refusalOf(data::Tables& tables, const std::string& name) {
  if (name.find_first_not_of(' ') == std::string::npos) return data::dialogs::kNameEmpty;
  if (findForbiddenWord(tables.load(data::Config_ForbiddenWords), name)) return data::dialogs::kNameForbidden;
  return std::nullopt;
}

}  // namespace

void fillNamingDialog(Preview& preview, Node& dialog) {
  TextField& field = addNameField(dialog.at("panel"));
  const auto propose = [&preview, &field] {
    std::mt19937 random(std::random_device{}());
    field.text = data::randomAdmiralName(preview.tables(), random);
  };
  // The field opens empty, showing its word "이름", until a name is typed or drawn.
  whenTapped(dialog.at("panel/Button_Rand"), propose);
  whenTapped(dialog.at("panel/Button_1"), [&preview, &field] {
    if (const std::optional<data::NamedDialog> refusal = refusalOf(preview.tables(), field.text)) {
      showMessage(preview, {*refusal});
    } else {
      preview.sample().player.name = field.text;
      preview.sample().player.named = true;
      preview.close(field);
    }
  });
}

}  // namespace keel::app
