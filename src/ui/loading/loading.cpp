#include "ui/shapes.h"

namespace keel::ui {
namespace {

// It stands while the game is entered. Unlike other screens it lies around its origin, which belongs at the centre.
const Layout loading("ui/loading/LoadingUI", [] {
  return node({
      pictureHolder("Logo").children({
          pictureHolder("name").at(800, 360),
          label("desc", "").box(550, 120).anchor(0, 1).at(670, 325),
      }),
      panel("Panel_1").size(1334, 155).anchor(0.5, 1).at(0, -220).touch().children({
          image("Image_1", "loading_bar_bg.png").nineSlice(23, 5, 24, 8).size(1220, 18).at(667, 77.5),
          progressBar("LoadingBar_1", "loading_jindutiao.png").nineSlice().size(1214, 10).at(667, 77.5),
          label("Text_1", "Text Label", 24).at(667, 120.9),
          panel("Panel_2").clipping().size(1214, 10).at(60, 72.5).touch(),
          label("Text_12", "Text Label").at(667, 34.1),
      }),
  });
});

// One line over any screen while a connection is being made.
const Layout connecting("ui/loading/ConnectingUI", [] {
  return screen({
      container("panel").at(kScreenCentre).children({
          label("Txt", "").box(180, 30).centred(),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
