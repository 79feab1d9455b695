#include "ui/activity/drill_shapes.h"

namespace keel::ui {
namespace {

Element headBack(std::string_view name) { return image(name, "common_qm_bg.png").size(80, 80); }

Element headFrame(std::string_view name) { return plate(name, "common_qm1.png", 88, 88); }

}  // namespace

Element drillHead(std::string_view back, std::string_view picture, std::string_view frame) {
  return group({headBack(back), image(picture, "icons_item21000.png").size(80, 80), headFrame(frame)});
}

Element drillCaptain(std::string_view name, Vec2 pictureMiddle) {
  return image(name).size(46, 46).children({
      headBack("IconBg").scale(0.5).at(23, 23),
      image("Image_icon", "icons_item21002.png").size(70, 70).scale(0.5).at(pictureMiddle),
      headFrame("frame").scale(0.5).at(23, 23),
  });
}

Element drillDivider(std::string_view name) { return image(name, "common_fengexian.png").size(106, 3); }

Element drillCaption(std::string_view name, std::string_view words) {
  return label(name, words).colour(kTan).align(HAlign::Right).anchorRight();
}

Element drillValue(std::string_view name, std::string_view sample) { return label(name, sample).colour(kCream).anchorLeft(); }

Element drillButton(std::string_view name, std::string_view title, std::string_view face) {
  return textButton(name, title, face).pressed(face);
}

Element drillTitleBar(std::string_view name, double width) { return image(name, "common_biaotilan.png").size(width, 43); }

Element drillHeading(std::string_view words, double width) {
  return drillTitleBar("TitleBg", width).children({label("Title", words, 24).at(width / 2, 21.5)});
}

}  // namespace keel::ui
