/*
 * Builds the shared court shapes, which count positions from the lower-left corner of the 1033×450
 * panel.
 */
#include "ui/huanggong/court_shapes.h"

namespace keel::ui {

Element courtPanel(std::string_view picture) {
  // Centred, the frame overhangs the picture by 8.5 at the sides and 20 above and below.
  return popupPanel(picture, 1033, 450).children({plate("Image_26", "common2_first.png", 1050, 490).at(kCourtMiddle, 225)});
}

Element courtTitleBand(std::string_view name) {
  return image(name, "huanggong_title_bg_1.png").size(360, 50).at(kCourtTitlePlace);
}

Element kingsEmblem() { return image("Image_2", "huanggong_juntuanqizhi.png").size(50, 44); }

}  // namespace keel::ui
