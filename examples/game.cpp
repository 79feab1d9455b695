// A game that links Keel: it loads the tables, builds the message box and fills it. Run it from the project's folder.

#include <iostream>

#include "data/startup.h"
#include "data/text/dialogs.h"
#include "data/text/placeholders.h"
#include "layout/catalogue.h"
#include "platform/scene/widgets.h"

int main() {
  using namespace keel;

  data::Tables tables("data");
  data::startUp(tables);
  const auto& levelTooLow = tables.load(data::Config_Message).at(12);

  const auto box = layout::layouts().create("ui/common/MessageBox");
  auto& message = box->at<scene::TextNode>("panel/Desc");
  message.setText(data::fillDialog(levelTooLow.desc, {"30"}));
  std::cout << message.text << '\n';  // 레벨 30 미달!
}
