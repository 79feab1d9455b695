/*
 * Builds the lucky bag's window on a picture of 1100 by 580: ornaments at both sides, a column of
 * three bag kinds at the left and the offer beside it. The offer's picture, title, buy button,
 * reward strip, slots and texts all take their x from `kOfferX`, so that one constant moves them
 * together.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The middle of the part that shows the bag on offer.
constexpr double kOfferX = 558;

// Each ornament is described once and then renamed and mirrored for the other side. The two x
// values of a pair add up to the window's width of 1100, for example 87.5 + 1012.5, so a new width
// needs new values on the right.
Element ornaments() {
  const Element side = image("Image_5", "activity_mingshilu5.png").size(175, 574);
  const Element bags = image("Image_2", "activity_fudai.png").size(255, 508);
  const Element corner = image("spirteBg", "activity_fudaikuang.png").size(384, 178);
  return group({
      side.named("Image_4").mirrored().at(1012.5, 290),
      side.at(87.5, 290),
      bags.at(127.5, 254),
      bags.named("Image_3").nineSlice().mirrored().at(972.5, 254),
      corner.at(192, 491),
      corner.named("spirteBg_0").mirrored().at(908, 491),
  });
}

// The number selects the name, the picture and the height. Kind 1 comes out on top at 477, then 2
// at 290 and 3 at 103, whatever order they are listed in.
Element bagKind(int number, std::string_view words) {
  const std::string picture = numbered("activity_hb", number, "01.png");
  return image(numbered("choose", number), picture).size(173, 186).at(87.5, 664 - 187 * number).children({
      image("txt", words).size(120, 36).at(86.5, 28),
  });
}

// Children are measured from the strip's lower left corner: 368 is half of 736, and the bar of
// height 30 at 15 lies along the bottom edge.
Element rewardStrip() {
  return plate("Image_26", "common__diban04.png", 736, 130).at(kOfferX, 152).children({
      plate("Image_7", "common_new_diban_02.png", 738, 130).at(368, 65),
      plate("Image_31", "heroui_bg_czxl_jbjsd.png", 738, 30).at(368, 15),
      headingGlow("Image_32").at(77, 26),
  });
}

// A bag of rewards, sold for gold in three kinds.
const Layout luckyBag("ui/activity/LuckyBag", [] {
  // Shared by the bag's picture and `beginPos`, so the two stay on the same point.
  constexpr Vec2 kPicture{kOfferX, 313};
  const Element buyWord = image("Image_25", "artText2_btn_goumai.png").size(49, 32);
  return screen({
      imageFile("panel", "needLoad/activity_fudai.jpg").size(1100, 580).at(kScreenCentre).children({
          ornaments(),
          plate("mainBg", "common_new_diban_01.png", 760, 500).at(kOfferX, 262).touch(),
          imageFile("bagBg", "needLoad/luckyBag1.png").nineSlice().size(754, 391).at(kPicture),
          plate("titleRight", "", 700, 300).at(-440, 313),
          plate("titleLeft", "", 260, 300).at(-920, 313),
          image("bgTitle", "activity_chongwu1.png").size(600, 64).at(kOfferX, 548).children({
              image("Image_6", "artText_fudaititle.png").size(200, 44).at(300, 32),
          }),
          artButton("Button_buy", "common__kongjian1.png", buyWord).disabled("common__kongjian1.png").at(kOfferX, 50),
          bagKind(3, "artText_xinchun01.png"),
          bagKind(2, "artTextruyi01.png"),
          bagKind(1, "artText_jixiang01.png"),
          closeButton().at(1052, 548),
          rewardStrip(),
          label("cost", "가격：99999999").colour(kGold).anchorLeft().at(kOfferX + 170, 102),
          tanLabel("time_txt", "남은시간：").anchorLeft().at(kOfferX - 338, 102),
          label("time", "").colour(kGreen).anchorLeft().at(kOfferX - 242, 102),
          itemSlots("Icon", 6, {kOfferX - 295, 166}, 118),
          container("beginPos").at(kPicture),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
