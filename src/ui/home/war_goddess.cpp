/*
 * Registers the war goddess's page, a row for one of her bonuses and the popup that sells her
 * first level. The page and the popup each have a picture holder named "renwu" and show her name
 * through the same helper. Stars and texts are laid out in a starting state, with the lit or
 * changing parts hidden or blank.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The middle of the right-hand panel. The list has its left edge written out instead: 805 less
// half its width of 450 is 580, so it must be changed along with this.
constexpr double kRightPanel = 805;

Element goddessName(std::string_view name) { return image(name, "artText_nvshen4.png").size(214, 58); }

// Nine stars 34.375 apart run from 183 to 458. The fifth stands at 320.5, the middle of the name
// plate beneath them.
Element levelStar(int level, std::string_view suffix) {
  return gradeStarSocket(numbered("s", level, suffix)).at(183 + 34.375 * (level - 1), 60);
}

Element raiseButton() {
  return steadyActionButton("Button_ok", "바로 활성화하기").nineSlice(51, 19, 53, 20).size(242, 58);
}

// The war goddess, whose nine star levels raise every captain.
const Layout goddessPage("ui/home/PlayerSysZhangu", [] {
  // Two sets of stars share the same nine places. The set with the suffix is visible at 0.9; the
  // hidden one comes later at full size, so a shown s3 lies over s3_Copy. The amount is a child of
  // the gold icon and moves or hides with it.
  return node({
      plate("bg", "", 996, 584).at(572, 310),
      pictureHolder("renwu").anchor(0, 0).at(74, 18),
      plate("Image_1_0", "common_bg_3.png", 530, 600).at(kRightPanel, 310),
      image("Image_4").size(510, 440).at(kRightPanel, 378),
      image("Image_75", "artText_czxl_shuxingjiacheng.png").size(130, 29).at(kRightPanel, 568),
      list("ListView").size(450, 340).gap(3).at(580, 190),
      goldIcon("yuanbao").at(775, 124).children({label("text", "9999").anchorLeft().at(34, 14.5)}),
      raiseButton().at(kRightPanel, 66),
      plate("Image_1", "home_name_bg.png", 350, 44).at(320.5, 60),
      each(1, 9, [](int level) { return levelStar(level, "_Copy").scale(0.9); }),
      each(1, 9, [](int level) { return levelStar(level, "").hidden(); }),
      goddessName("Image_2").at(300, 118),
      label("jihuo", "(비활성화)").colour(kRed).anchorLeft().at(414, 112),
  });
});

// One attribute that her level raises.
const Layout bonusRow("ui/home/ZhanguListNode", [] {
  // The text hangs from its upper-left corner, so further lines would grow downwards.
  return root("Layer", 480, 30, {}).children({
      gradeStar("Image_1").at(18, 15),
      creamLabel("Text_1", "").anchor(0, 1).at(40, 27),
  });
});

// A sentence made of pictures, set by hand. The first and last lines both run from 70 to 605, and
// the two digit pictures touch at 466. A picture of another width therefore needs its neighbours
// shifted as well.
Element offerBanner() {
  return plate("Image_428", "common_bg.png", 675, 220).nineSlice(0, 5, 720, 30).children({
      image("Image_442", "artText_nvshen5.png").size(150, 44).at(145, 172),
      goddessName("Image_109").at(337.5, 172),
      image("Image_110", "artText_nvshen3.png").size(150, 44).at(530, 172),
      image("Image_111", "artText_nvshen2.png").size(420, 44).at(337.5, 110),
      image("Image_112", "artText_nvshen1.png").size(220, 44).at(180, 50),
      image("Image_113", "artText_nvshen6.png").size(130, 44).at(362, 50),
      image("Image_114", "artText_uiNum121.png").size(32, 44).at(450, 50),
      image("Image_115", "artText_uiNum120.png").size(32, 44).at(482, 50),
      image("Image_116", "artText_nvshen7.png").size(100, 44).at(555, 50),
  });
}

// Her first level is bought in the store.
const Layout purchase("ui/home/ZhanguRechargeInfo", [] {
  // Places count from the panel's corner at 130, 60, so the figure at -60, -40 begins outside the
  // panel, at 70, 20 on the screen. The caption ends at 650 and the price starts at 654, so either
  // can grow without meeting the other.
  return screen({
      image("panel").size(996, 584).anchor(0, 0).at(130, 60).touch().children({
          pictureHolder("renwu").anchor(0, 0).at(-60, -40),
          offerBanner().at(650, 420),
          creamLabel("Text_87_Copy", "가격: ", 24).anchorRight().at(650, 268),
          label("price", "60원", 24).colour(kGold).anchorLeft().at(654, 268),
          steadyTextButton("submit", "구매", "home_btnbg.png").titleSize(32).size(222, 68).at(650, 200),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
