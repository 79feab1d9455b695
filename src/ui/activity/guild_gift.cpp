#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The gift for joining or founding a guild. It shows either the single slot or the row of five.
const Layout guildGift("ui/activity/Haoli", [] {
  const Element ribbonHalf = image("Image_2", "common_bg_title.png").size(194, 80);
  return screen({
      popupPanel("", 780, 460).children({
          plate("Image_1", "activity_frame.png", 850, 494).at(390, 230),
          ribbonHalf.at(293, 466),
          ribbonHalf.named("Image_3").mirrored().at(487, 466),
          image("Image_4", "artText_ghhl_title.png").size(184, 52).at(390, 470),
          image("Image_Bg", "artText_joingh.png").size(540, 50).anchor(0.5, 1).at(490, 392),
          pictureHolder("body").scale(0.8).anchor(0, 0).at(-20, -10),
          image("Image_Dialog", "artText_hdfhlb.png").size(379, 50).at(490, 300),
          itemSlots("Node_Icon", 5, {391, 190}, 96).hidden(),
          itemSlot("icon").at(490, 190),
          fixedTextButton("check", "가입").at(380, 60),
          fixedTextButton("create", "창설").at(600, 60),
          latchingCloseButton().at(768, 446),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
