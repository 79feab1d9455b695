/*
 * Lays out a single popup, with its wording, rewards and offer button in a column over the
 * background pictures.
 */
#include "ui/activity/event_shapes.h"

namespace keel::ui {
namespace {

// The package that a player's first recharge earns.
const Layout firstRecharge("ui/activity/FirstCharge", [] {
  // The middle line of the wording, the slots and the button, 100 to the right of the panel's own
  // middle at 455. The five slots start 200 before it with a pitch of 100, from 355 to 755, so
  // they stay centred only while count, pitch and start agree.
  constexpr double kAxis = 555;
  return screen({
      image("panel").size(910, 500).touch().at(667, 350).children({
          pictureHolder("Image_3").at(455, 250),
          plate("Image_2", "common2_first.png", 910, 500).touch().at(455, 250),
          pictureHolder("bg").anchor(0, 0),
          plate("Image_19", "activity_first.png", 600, 66).mirrored().at(kAxis, 404),
          image("Image_20", "artText_first3.png").size(460, 50).at(kAxis, 404),
          image("Image_22", "artText_first2.png").size(400, 46).at(kAxis, 334),
          image("Image_1", "artText_first1.png").size(220, 32).at(kAxis, 264),
          image("Image_5", "common_line_2.png").size(570, 2).at(kAxis, 238),
          offerButton("Button_12", "activity_mingshilu2.png").at(kAxis, 64).children({
              image("Image_4", "artText_first.png").size(120, 34).at(90, 33),
          }),
          itemSlots("icon", 5, {kAxis - 200, 172}, 100),
          image("Image_73", "artText_first4.png").size(360, 80).at(kAxis, 500),
          closeButton().at(864, 470),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
