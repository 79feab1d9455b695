/*
 * Hangs the title plate, the title and the close button 30 below the top edge, whatever height is
 * asked for.
 */
#include "ui/instanceMapUI/log_popup.h"

namespace keel::ui {

Element logPopup(std::string_view title, double height) {
  return popupPanel("common_bg_1.png", 492, height).children({
      plate("Image_13", "common_biaotilan.png", 740, 43).scale(0.6527, 1).at(246, height - 30),
      label("Text_6", title, 24).at(246, height - 30),
      closeButton().at(444, height - 30),
  });
}

}  // namespace keel::ui
