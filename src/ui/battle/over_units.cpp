#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The bar over a unit. The white bar shows where it is fuller than the hit points above it.
const Layout unitBar("ui/battle/HeadInfo", [] {
  return node({
      image("selectedBorder", "battle_xuanzhongkuang.png").size(160, 56).at(4.2, 28).hidden(),
      image("Image_51", "battle_dikuang.png").size(104, 14).at(23, 28),
      progressBar("hpBarWhite", "battle_baise.png").size(100, 10).at(23, 28),
      progressBar("hpBar", "battle_bar_1.png").size(100, 10).at(23, 28),
      pictureHolder("headImg").scale(0.48).at(-49, 28),
      image("circle", "battle_circle_1.png").size(46, 46).at(-49, 28),
      text("name").fontSize(14).colour(kOffWhite).anchorLeft().at(0, 43),
      image("job", "battle_job_1.png").size(26, 26).at(-13, 49).hidden(),
      image("shen", "artText_god.png").size(31, 34).scale(0.5).anchorLeft().at(0, 28).hidden(),
  });
});

// What a unit says, with the speaker's head and name if wanted.
const Layout talkBubble("ui/battle/TalkBubble", [] {
  return node({
      image("bg", "common_xiaoliaotian.png").nineSlice(75, 30, 21, 30).size(170, 130),
      text("words").colour(92, 69, 82).box(140, 80).align(VAlign::Centre).at(0, 20),
      pictureHolder("head").at(-118.5, 44).hidden(),
      label("name", "-----").anchorLeft().at(-94.5, 45).hidden(),
  });
});

}  // namespace
}  // namespace keel::ui
