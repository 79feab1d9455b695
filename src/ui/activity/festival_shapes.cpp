/*
 * Builds ribbon, title, tab and corner pictures at fixed sizes; the two bar methods also set
 * places counted from the top bar.
 */
#include "ui/activity/festival_shapes.h"

namespace keel::ui {

Element placeWording(std::string_view name) { return image(name, "artText_rankText.png").size(97, 45); }

Element moreRowsArrow(std::string_view name) { return image(name, "activity_btn_arrow.png").size(44, 24); }

Element pictureTabStrip(std::string_view name) { return image(name, "activity_hefu_bg.png").size(307, 709).anchor(0, 1); }

Element festivalRibbon(std::string_view name) { return image(name, "activity_ZH1.png").size(378, 51); }

Element festivalTitle(std::string_view name) { return image(name, "artText_chunjiehuodong.png").size(190, 40); }

// The title stands at half of the ribbon's 378×51, so resizing the ribbon means moving it. The
// ribbon's left edge falls at -478 - 189 = -667, half a screen's width.
Element festivalBarTitle(std::string_view ribbon, std::string_view title) {
  return festivalRibbon(ribbon).at(-478, -25.5).children({festivalTitle(title).at(189, 25.5)});
}

Element festivalBarCorner(std::string_view name) { return screenCorner(name).mirrored().at(-624.5, -54); }

}  // namespace keel::ui
