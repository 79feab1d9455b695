/*
 * Lays out the result window, centred on the screen: wings and ribbons round a title, a small
 * table of counts and a picture of the outcome. Coordinates in the panel run from its middle, so
 * the two sides use opposite x values. Children of a wing count from that wing's lower left corner
 * instead, and the wing code converts between the two.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// A left wing that carries its mirror image and the two ribbons under them.
Element wings(int set, const std::string& name, const std::string& ribbonName, Size size) {
  constexpr double kHalfSpan = 200;
  // The panel's centre line, seen from the left wing's corner. A wing 310 wide reaches from -355
  // to -45, so middle is 155 + 200 = 355, and the mirrored wing at 555 lands on +200. The ribbons,
  // 351 wide and 175 to either side, overlap by 1 and leave no gap.
  const double middle = size.width / 2 + kHalfSpan;
  const Element wing = image(name, numbered("common_wing_", set, ".png")).size(size.width, size.height);
  const Element ribbon = image(ribbonName, numbered("common_silk_", set, ".png")).size(351, 177);
  return wing.at(-kHalfSpan, 220).children({
      wing.named(name + "_0").mirrored().at(middle + kHalfSpan, size.height / 2),
      ribbon.at(middle - 175, 10),
      ribbon.named(ribbonName + "_0").mirrored().at(middle + 175, 10),
  });
}

// The counts grow away from the labels between them.
Element attackerCount(std::string_view name, std::string_view sample) {
  return label(name, sample).align(HAlign::Right).anchorRight();
}

Element defenderCount(std::string_view name, std::string_view sample) { return label(name, sample).anchorLeft(); }

// How a port battle ended: the fleets that each side lost and has left.
const Layout result("ui/faction/CITYWARGATERESULTUI", [] {
  // Both sets of wings share one centre line, and the second lies over the first while both are
  // visible.
  return screen({
      container("panel").at(kScreenCentre).children({
          wings(1, "Image_16", "Image_19", {310, 121}),
          wings(2, "Image_17", "Image_18", {325, 129}),
          image("title", "artText_faction_fail.png").size(220, 80).at(0, 215),
          plate("Image_3", "common2_resultbg.png", 448, 64).at(0, 90),
          label("Text_1", "공격 측", 22).colour(kOrange).at(-180, 90),
          label("Text_2", "수비 측", 22).colour(kBlue).at(180, 90),
          tanLabel("Text_3", "손실 부대").at(0, 105),
          tanLabel("Text_4", "잔여 부대").at(0, 75),
          attackerCount("a1", "1").at(-62, 105),
          attackerCount("a2", "0").at(-62, 75),
          defenderCount("d1", "1000").at(62, 105),
          defenderCount("d2", "10000").at(62, 75),
          plate("Image_1", "common_bg.png", 680, 203).at(0, -60),
          image("image", "faction_successbg.jpg").size(444, 171).at(0, -60),
          plate("Image_22", "common_frame_2.png", 450, 177).at(0, -60),
          plate("Image_2", "common_biaotilan.png", 450, 43).at(0, 7),
          creamLabel("txt1", "공격", 22).at(0, 7),
          steadyActionButton("Button_1", "확인").at(0, -215),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
