#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The one general dialog: a title, a wrapped message and up to two choices.
const Layout messageBox("ui/common/MessageBox", [] {
  constexpr Dialog kDialog{600, 340};
  return screen({
      kDialog.body().children({
          kDialog.glow("Image_1"),
          label("lbl_type", "알림", 24).centred().at(kDialog.titlePlace()).hidden(),
          noticeTitle("Image_3").at(kDialog.titlePlace()),
          closeButton().at(kDialog.closePlace()),
          text("Desc", "\n").fontSize(24).box(400, 108).centred().at(300, 185),
          textButton("Button_1", "").at(170, 62),
          textButton("Button_2", "", "common_btn_2.png").at(430, 62),
          checkBox("checkBox").at(300, 62).hidden(),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
