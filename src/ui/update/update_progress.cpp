#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The version check and the download. The status and the percentage read as one line under the bar.
const Layout progress("ui/update/updateLayerNoPerson", [] {
  return screen({
      image("Image_ProgressBg", "loading_bar_bg.png").nineSlice(40, 6, 20, 16).size(536, 18).at(667, 92).children({
          progressBar("LoadingBar", "loading_jindutiao.png").nineSlice().size(525, 10).at(268, 9),
      }),
      text("Text_Check", "Text Label").at(667, 92),
      label("Text_Update", "Text Label").at(545, 63),
      label("Text_Percent", "Text Label").anchorLeft().at(667, 63),
  });
});

}  // namespace
}  // namespace keel::ui
