#include "ui/shapes.h"

namespace keel::ui {
namespace {

// Where a new admiral gets a name. Confirming one is the only way on.
const Layout namingDialog("ui/common/ModifyName", [] {
  return screen({
      dialogPanel(600, 340).children({
          titleGlow("Image_46").scale(0.63, 1).at(300, 252),
          label("Title", "제독명 생성", 24).box(200, 24).centred().at(300, 306),
          textButton("Button_1", "확인").at(300, 62),
          text("Text_17", "명칭:").fontSize(24).align(HAlign::Right).anchorRight().at(166, 180),
          inputWell("nameBg", 244).at(300, 180),
          button("Button_Rand", "common2_suiji.png").allStates().size(52, 52).at(462, 180),
          text("Text_Name", "이름").fontSize(24).centred().at(300, 180),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
