/*
 * Lays out two popups that sell packs: one that shows a pack's contents before it is bought, and
 * one for an offer with a countdown and a reduced price. The second is put together from functions
 * for its title, its time and description, and its prices, which share the panel's coordinates.
 * Texts such as "60원" and "00:00:00" are samples for the game to replace.
 */
#include "ui/activity/event_shapes.h"

namespace keel::ui {
namespace {

constexpr Colour kStrikeTint{255, 69, 0};

// What a great-value pack holds, shown before it is bought. The full price and its strike are shown together.
const Layout greatValuePack("ui/home/BuyValueGiftBag", [] {
  // The heights of three rows. Pieces of a row share one constant so that they stay in line when
  // it moves.
  constexpr double kHeadings = 250, kItems = 170, kFullPrice = 88;
  constexpr Dialog kDialog{600, 340};
  // Price, full price, strike and arrow start hidden. The full price's caption, amount and strike
  // are separate nodes, so all three have to be shown for the row to make sense.
  return screen({
      kDialog.body().children({
          kDialog.glow("Image_299"),
          plate("Image_2", "common__diban04.png", 150, 277).anchor(0, 0).at(8, 8),
          image("Image_1", "artText_czlblbxq.png").size(130, 34).at(kDialog.titlePlace()),
          valueLabel("Text_87_Copy", "패키지 내용:").at(16, kHeadings),
          image("Image_435_Copy", "artText_czlbewzs.png").size(130, 30).anchorLeft().at(170, kHeadings),
          image("bg_Copy").size(476, 100).opacity(4).anchorLeft().at(16, kItems),
          image("bg").size(409, 95).opacity(0).anchorLeft().at(170, kItems),
          image("you", "common__zuojiantou.png").size(70, 70).mirrored().at(568, kItems).hidden(),
          tanLabel("Text_87", "원가: ").anchorRight().at(68, kFullPrice).hidden(),
          label("oriprice", "1000원").anchorLeft().at(70, kFullPrice).hidden(),
          priceStrike("Image_190", 0.455, kStrikeTint).at(104, kFullPrice).hidden(),
          label("price", "500").colour(kGold).anchorLeft().at(128, kHeadings).hidden(),
          fixedTextButton("submit", "구매").at(300, 52),
          closeButton().at(kDialog.closePlace()),
      }),
  });
});

// 300 is the middle of the 600 wide panel, and the side holders at 130 and 470 lie 170 to either
// side of it.
constexpr Vec2 kTitle{300, 466};

Element titleAndBanner() {
  return group({
      plate("Image_565", "", 549, 300).at(300, 300),
      plate("Image_1006", "", 550, 155).at(300, 85),
      pictureHolder("Image_932").at(kTitle),
      pictureHolder("Image_899").at(130, kTitle.y),
      pictureHolder("Image_900").at(470, kTitle.y),
      image("Image_931", "activity_xianshilibao.png").size(294, 59).at(kTitle),
      lightSpotPair("Image_933", kTitle, 150),
      // Drawn after the title, so it hangs from the title's lower edge rather than over it.
      image("Image_935", "activity_lvBag.png").size(527, 276).mirrored().anchor(0.5, 1).at(300, 436),
  });
}

// The caption ends and the time begins at x 156, so the two stay joined however long the time is.
// The description's box, 270 by 70, keeps 10 clear on each side of its 290 by 90 plate.
Element timeAndDescription() {
  return group({
      plate("Image_1003", "common2_tihuan2.png", 245, 50).at(153, 137),
      plate("Image_1005", "common2_tihuan2.png", 290, 90).at(425, 117),
      label("Text_110", "남은시간: ").colour(kGreen).align(HAlign::Right).anchorRight().at(156, 137),
      label("Text_RestTime", "00:00:00").colour(kGreen).anchorLeft().at(156, 137),
      text("Text_Desc", "--").fontSize(18).colour(kIvory).box(270, 70).anchor(0, 1).at(290, 152),
  });
}

// The strike has a fixed place and scale and does not follow the length of the price, so a much
// longer amount would outgrow it and run towards the arrow at 172.
Element priceCut() {
  constexpr double kHeight = 90;
  return group({
      creamLabel("Text_Name_Copy_0_Copy_Copy", "가격: ").align(HAlign::Right).anchorRight().at(90, kHeight),
      label("Text_Price", "60원").anchorLeft().at(90, kHeight),
      priceStrike("Image_1002", 0.386, kStrikeTint).rotated(6).at(114, kHeight),
      image("Image_982", "common_jiantou.png").size(46, 46).scale(0.5).rotated(90).at(172, kHeight),
      label("Text_Price1", "60원").colour(kGold).anchorLeft().at(192, kHeight),
  });
}

// One pack on offer for a time. The whole popup is drawn a little wider and taller than it is set.
const Layout timeLimitedPack("ui/home/TimeLimitBag", [] {
  // The children use the unscaled 600 by 490. Anchored at its top middle, the panel grows sideways
  // to about 676 and downwards to about 506, while its top stays at y 628.
  return screen({
      plate("panel", "", 600, 490).scale(1.1267, 1.0324).anchor(0.5, 1).at(667, 628).children({
          titleAndBanner(),
          itemSlots("Icon", 4, {126, 225}, 116),
          image("Image_Center", "common2_xiaojiantou.png").size(28, 20).scale(0.7).at(242, 286),
          timeAndDescription(),
          priceCut(),
          steadyTextButton("Button_Submit", "구매").at(300, 37),
          closeButton().at(556, 463),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
