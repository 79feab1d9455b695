/*
 * Builds parts for event and offer screens. Most are returned without a place, for the caller to
 * set.
 */
#include "ui/activity/event_shapes.h"

namespace keel::ui {

// Title and flourishes are both placed by `middle`, so the group needs no further place.
Element eventTitle(std::string_view name, std::string_view words, Vec2 middle) {
  return group({
      text(name, words).fontSize(24).colour(kBrown).at(middle),
      flourishPair("Image_80", "Image_80_0", middle, 115),
  });
}

Element rewardClaimButton(std::string_view name, std::string_view face) { return steadyActionButton(name, "수령", face); }

Element offerButton(std::string_view name, std::string_view face) { return pictureButton(name, face).size(180, 66); }

// A first place of (68, 60) and a pitch of 97 give 68, 165, 262 and 359.
Element rewardAnchorRow(Vec2 first, double pitch) {
  return each(1, 4, [&](int n) { return container(numbered("node", n)).at(first.x + pitch * (n - 1), first.y); });
}

// The height scale leaves 22 × 0.05 = 1.1.
Element priceStrike(std::string_view name, double widthScale, Colour tint) {
  return image(name, "common_hunpojindu1.png").size(202, 22).scale(widthScale, 0.05).colour(tint);
}

}  // namespace keel::ui
