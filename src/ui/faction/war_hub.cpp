#include "ui/shapes.h"

namespace keel::ui {
namespace {

Element hubTab(int number) {
  const bool first = number == 0;
  // The last tab's two label pictures are numbered the other way round.
  const bool swapped = number == 4;
  const std::string words = numbered("artText_zhenzhan_tab_", number);
  const Element back = first ? litRailTab("select")
                             : image("select", "common_left_btn.png").size(160, 76);
  return button(numbered("Button_", number), "common_kongtu.png").allStates().nineSlice().size(200, 70).children({
      railKnob("Image").at(22, 35),
      image("Image_text", words + (swapped ? "0.png" : "1.png")).size(first ? 54 : 106, first ? 28 : 29).at(118, 35),
      back.at(105, 35).hidden().children({
          litRailKnob("Image").at(-3, 39),
          image("Image_text", words + (swapped ? "1.png" : "0.png")).size(first ? 58 : 114, first ? 30 : 32).at(93, 39),
      }),
  });
}

// The guild war's own screen: five tabs on the left choose the page on the right.
const Layout hub("ui/faction/FactionInfo", [] {
  return screen({
      screenHolder("Image_bg").at(kScreenCentre).touch(),
      plate("panel", "", 1050, 630).scale(0.9).at(822, 355).touch().children({
          plate("BgNode", "", 1006, 594).at(525, 315),
      }),
      railBacking("Image_172").at(175, 375).children({
          image("Image_91").size(112, 742).at(175, 375).children({
              each(0, 4, [](int n) { return hubTab(n).at(56, 560 - 100 * n); }),
          }),
      }),
      topBar(),
  });
});

// The hub's page of coming port battles. The game builds all that it shows.
const Layout overview("ui/faction/CityBattleOverviewUI", [] {
  return node({
      blankPanel().children({
          unseenArea("ref", 966, 580).nineSlice().scale(0.9144, 0.9778).at(offPanelCentre(-600, -283)),
          pictureHolder("Image_1").at(offPanelCentre(-160, 0)),
          pictureHolder("img_ren_bg").anchor(0.5, 0).at(offPanelCentre(360, -300)),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
