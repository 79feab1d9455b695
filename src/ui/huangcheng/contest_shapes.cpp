/*
 * Builds the pieces that several contest screens share, so that boards, flags and stripes match
 * between them.
 */
#include "ui/huangcheng/contest_shapes.h"

namespace keel::ui {

Element contestFlagBack(std::string_view name) { return image(name, "huangcheng_zs.png").size(124, 124); }

// The band and the ornament both take their height from kOutcomeFlagPlace, so the callers' flags
// follow when it moves.
Element outcomeBoard(std::string_view name) {
  return plate(name, "", 664, 418).at(kScreenCentre).children({
      plate("Image_184", "huangcheng_notice_bg.jpg", 590, 378).at(332, 209),
      plate("Image_22", "huangcheng_yinhang6.png", 664, 418).at(332, 209),
      plate("Image_185", "common_bg_12.png", 568, 358).at(332, 209),
      plate("Image_192", "huangcheng_bg.png", 566, 150).at(332, kOutcomeFlagPlace.y),
      contestFlagBack("Image_193").at(kOutcomeFlagPlace),
  });
}

// The width is not measured, so a wrong one leaves the ornaments off centre. With 90 the middle is
// 45: the flourishes stand at -8 and 98, the lines at -94 and 184. The 139 is half a line plus
// half the jewel, 119 + 20, so the three pieces just touch.
Element outcomeHeading(std::string_view words, double wordsWidth) {
  const double middle = wordsWidth / 2;
  const Element ornament = flourish("Image_80");
  const Element line = plate("Image_82", "common_line2.png", 238, 17);
  return parchmentText("Text_120", words, 24).at(332, 362).children({
      ornament.anchorRight().at(-8, 14),
      ornament.named("Image_80_0").anchorRight().mirrored().at(wordsWidth + 8, 14),
      image("Image_81", "common_line1.png").size(40, 17).at(middle, -10),
      line.at(middle - 139, -10),
      line.named("Image_82_0").mirrored().at(middle + 139, -10),
  });
}

Element scoreRowStripe(std::string_view name, std::string_view frame) {
  return image(name, frame).size(375, 46).scale(1.69, 1.82).anchor(0, 1).hidden();
}

}  // namespace keel::ui
