#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The one general dialog: a title, a wrapped message and up to two choices.
const Layout messageBox("ui/common/MessageBox", [] {
  return screen({
      popupPanel("common_bg_5.png", 600, 340).children({
          titleGlow("Image_1").at(300, 252),
          label("lbl_type", "알림", 24).centred().at(300, 310).hidden(),
          image("Image_3", "artText_tishi.png").size(55, 34).at(300, 310),
          closeButton().at(548, 310),
          text("Desc", "\n").fontSize(24).box(400, 108).centred().at(300, 185),
          textButton("Button_1", "").at(170, 62),
          textButton("Button_2", "", "common_btn_2.png").at(430, 62),
          checkBox("checkBox").at(300, 62).hidden(),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
