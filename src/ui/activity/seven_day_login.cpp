#include "ui/activity/event_shapes.h"

namespace keel::ui {
namespace {

// One login day. The day stands twice on one spot, as a picture and in words.
const Layout day("ui/activity/SevenDayDetail", [] {
  constexpr Vec2 kDay{83.5, 62.5};
  return root("Layer", 986, 125, {}).children({
      blockBack("Image_1", 986, 125),
      rewardClaimButton("Button_1").at(880, 58),
      creamLabel("Text_2", "Text Label").at(880, 103).hidden(),
      image("tianshu", "activity_tian1.png").size(78, 31).at(kDay),
      plate("Image_2", "common_chose.png", 167, 124).at(kDay),
      creamLabel("Text_1", "1일", 24).at(kDay),
      each(1, 7, [](int n) { return container(numbered("node", n)).at(250 + 115 * (n - 1), 62.5).hidden(n > 4); }),
  });
});

Element dayList(double width, double height) {
  return list("ListView").size(width, height).gravity(Gravity::CentreHorizontal).anchor(0.5, 0);
}

// The seven login days as a page of the activity centre.
const Layout page("ui/activity/SevenDayLogin", [] {
  return node({
      pictureHolder("Image_14").at(-460, 260),
      image("Image_15", "artText2_huodong1.png").size(430, 57).opacity(248).at(-230, 200),
      image("Image_1").size(262, 63).at(140, 200).hidden(),
      dayList(986, 390).at(0, -288),
  });
});

Element titledRibbon(std::string_view artName, std::string_view art) {
  return titleRibbon("title_bg").size(494, 44).children({image(artName, art).size(122, 36).at(247, 22)});
}

// The national login event, a popup with two title bars of one name.
const Layout nationalLogin("ui/activity/SevenDayUI", [] {
  return screen({
      plate("panel", "common_ChatNode2.jpg", 998, 564).scale(0.9).at(kScreenCentre).children({
          image("Image_bg").size(998, 181).at(499, 473.5),
          image("Image_up", "artText2_nationalLogin.png").size(254, 49).opacity(248).at(420, 490),
          image("Image_down", "artText2_getRewards.png").size(281, 54).at(620, 428),
          plate("Image_157", "common_list_bg_1.png", 996, 382).at(499, 191),
          dayList(996, 372).at(499, 0),
          plate("Frame", "common2_first.png", 1016, 604).at(499, 282),
          pictureHolder("Image_body").at(23, 541),
          titledRibbon("titleText", "artText2_national.png").at(499, 564),
          latchingCloseButton().size(68, 53).at(966, 550),
          titledRibbon("Image_2_101_160", "artText2_sanri2.png").at(400, 630),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
