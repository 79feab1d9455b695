#include "ui/shapes.h"

namespace keel::ui {
namespace {

// One line that needs no answer.
const Layout toast("ui/common/FloatMessage", [] {
  return node({
      plate("ImgBg", "common_remain_bg.png", 233, 44),
      text("TxtMsg", "Text Label").fontSize(24).colour(172, 0, 0),
  });
});

// Something just gained: its picture, then its amount.
const Layout gain("ui/common/FloatItem", [] {
  return node({
      pictureHolder("Image_Item").anchorRight().at(-3, 0),
      text("Text_Num", "Text Label").fontSize(24).colour(51, 200, 48).anchorLeft().at(2, 0),
  });
});

// The band through which announcements run. The game turns its clipping on as it adds the text.
const Layout announcementStrip("ui/common/horseLamp", [] { return node({panel("clip").size(1334, 30)}); });

}  // namespace
}  // namespace keel::ui
