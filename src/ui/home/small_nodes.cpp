#include "ui/shapes.h"

namespace keel::ui {
namespace {

// A countdown that floats over the point at which it is placed.
const Layout timerBubble("ui/home/HorseTalk", [] {
  return node({
      image("Image_1", "home_zhenbao.png").size(130, 133).at(-17, 90).children({
          text("Text_1", "신비").fontSize(18).colour(kCharcoal).box(102, 42).centred().at(65, 100),
          label("time", "--", 18).colour(kGreen).centred().at(65, 66.5),
      }),
  });
});

// Two roots that the game fills by itself.

const Layout handbook("ui/home/HandBook", [] { return oldScreen({pictureHolder("Image_44").at(kOldScreenCentre)}); });

const Layout video("ui/home/Video", [] { return root("Scene", 480, 320, {}); });

}  // namespace
}  // namespace keel::ui
