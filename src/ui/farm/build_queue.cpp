#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The bar of the build queue. The game stacks the slots in the room above the one-tap upgrade.
const Layout bar("ui/farm/FarmQueue", [] {
  return node({
      container("Node_Action").at(0, 174).children({
          pictureButton("Button_OneKey", "home_yijianshengji.png").titleSize(22).size(100, 98).anchorLeft().at(0, -346).children({
              image("Text_1", "artText_yijianshengji.png").size(130, 34).scale(0.69).at(50, 20),
          }),
      }),
  });
});

Element speedUp(std::string_view name) { return pictureButton(name, "home_accelerate.png").size(40, 40); }

// A slot of the build queue. The game shows one of its states: busy, still to be bought, or idle.
const Layout slot("ui/farm/FarmQueueNode", [] {
  return node({
      image("Image_Bg", "home_bg.png").nineSlice(20, 19, 120, 22).size(210, 60).anchorLeft(),
      container("Node_Acc").at(50, 0).children({
          label("Text_Tip", "upgrading", 16).at(55, 10),
          label("Text_Time", "20:20:29", 18).at(55, -10),
          speedUp("Button_Acc").at(132, 0).children({speedUp("TouchArea").opacity(0).scale(1.55).at(20, 20)}),
      }),
      container("Node_Add").at(50, 0).children({
          label("Text_Add", "\t대열 해금", 18).at(55, 10),
          goldIcon("Image_Cost").scale(0.8).at(40, -8),
          text("Text_Cost", "500").at(77, -10),
          button("Button_Add", "home_lock.png").size(40, 40).at(132, 0),
      }),
      container("Node_Wait").at(50, 0).children({label("Text_Tip", "waiting\t", 18).at(66, 0)}),
  });
});

// The timer over a building that is being raised. The game puts the progress ring on `Node_bar`.
const Layout timer("ui/farm/FarmInfo", [] {
  return root("FarmInfo", 0, 0, {}).children({
      image("Node_Progress", "home_barBg.png").size(78, 78).touch().children({
          image("Image_1", "home_time_bg.png").size(94, 28).at(39, 90),
          text("Text_Time", "Text Label").fontSize(18).shadow({kBrown, {0, -1}}).at(39, 90),
          container("Node_bar").at(39, 39),
          image("Image_Operate", "home_free.png").size(60, 60).at(39, 39),
          image("Text_Operate", "artText_free.png").size(40, 24).at(39, 26),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
