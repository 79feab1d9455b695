#include "ui/palace/guild_shapes.h"

namespace keel::ui {
namespace {

// What has lately happened in the guild.
const Layout trends("ui/palace/FactionTrends", [] {
  constexpr GuildPopup popup{530, 600};
  return screen({
      popup.body().children({
          popup.glowSprite().scale(0.7, 1),
          popup.title("길드 상태").at(265, 574),
          unseenArea("Image_41", 500, 530).nineSlice().at(15, 20),
          popup.close().at(478, 574),
      }),
  });
});

// One event: when it happened, and what.
const Layout trend("ui/palace/FactionTrendsInfo", [] {
  return node({
      plate("an", "common_bg_8.png", 500, 100).anchor(0, 0).scale(1, 1.01),
      captionLabel("time", "18시간 회:", 24).at(131, 82),
      label("info", "-----", 22).colour(kIvory).box(450, 70).anchor(0, 0).at(25, 0),
  });
});

}  // namespace
}  // namespace keel::ui
