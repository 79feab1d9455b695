/*
 * Builds the head, captain, divider and heading that the drill's layouts place for themselves.
 * Head and captain go through the same `drillFrame`, the captain at half scale, so a new frame
 * picture or size changes both.
 */
#include "ui/activity/drill_shapes.h"

namespace keel::ui {
namespace {

Element drillFrame(std::string_view name) { return plate(name, "common_qm1.png", 88, 88); }

}  // namespace

// The three parts have no places of their own and so share one middle. The picture of 80 leaves 4
// on each side inside the frame of 88.
Element drillHead(std::string_view back, std::string_view picture, std::string_view frame) {
  return group({iconBack(back), image(picture, "icons_item21000.png").size(80, 80), drillFrame(frame)});
}

// Back and frame are centred at 23, half of 46, and the halved frame is 44 across.
Element drillCaptain(std::string_view name, Vec2 pictureMiddle) {
  return pictureHolder(name).children({
      iconBack("IconBg").scale(0.5).at(23, 23),
      image("Image_icon", "icons_item21002.png").size(70, 70).scale(0.5).at(pictureMiddle),
      drillFrame("frame").scale(0.5).at(23, 23),
  });
}

Element drillDivider(std::string_view name) { return image(name, "common_fengexian.png").size(106, 3); }

Element drillHeading(std::string_view words, double width) {
  return titleBar("TitleBg", width).children({label("Title", words, 24).at(width / 2, 21.5)});
}

}  // namespace keel::ui
