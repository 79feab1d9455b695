/*
 * Builds the bank's popup as two cards, one for silver and one for bread, from one set of helpers.
 * Each helper takes the middle of a card and adds an offset that both cards share, so a piece
 * keeps its place on either card and a card moves with its middle alone. The names passed in tell
 * the two sets of nodes apart.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The middles of the two cards. All their nodes are siblings, in the panel.
constexpr Vec2 kSilver{-146, 24};
// 351 from the silver card for backs 350 wide: silver spans -321 to 29 and bread 30 to 380. Any
// closer and they overlap.
constexpr Vec2 kBread{205, 24};

// Places on a card, from its middle.
constexpr Vec2 kTitle{0, 190};
constexpr Vec2 kPicture{0, 55};
constexpr Vec2 kUsesLeft{34, -45};
constexpr Vec2 kButton{0, -125};
constexpr Vec2 kPrice{-20, -190};

Element cardBack(std::string_view name, Vec2 card) { return plate(name, "PlayerInfo_yinhang6.png", 350, 494).at(card); }

Element buy(std::string_view name, std::string_view title, Vec2 card) {
  return fixedTextButton(name, title).at(card + kButton);
}

// n goes only into the names of the two backing images, 1 for silver and 2 for bread; the
// picture's own name comes whole.
Element resource(std::string_view name, std::string_view picture, int n, Vec2 card) {
  const Element parts = group({
      image(numbered("Image_2_", n), "common2_icon4.png").size(88, 88),
      image(numbered("Image_3_", n), "common_quality_4.png").size(80, 80),
      image(name, picture).size(80, 80),
  });
  return parts.at(card + kPicture);
}

// Both parts get the same point, where the caption ends and the count begins, so a longer count
// grows to the right. On the silver card that is (-112, -21).
Element usesLeft(std::string_view captionName, std::string_view name, Vec2 card) {
  const Element parts = group({
      tanLabel(captionName, "남은 횟수: ").anchorRight(),
      label(name, "-").colour(kIvory).anchorLeft(),
  });
  return parts.at(card + kUsesLeft);
}

// The gold icon can take the caption's place.
Element priceCaption(std::string_view iconName, std::string_view name, std::string_view words, Vec2 card) {
  const Element parts = group({
      image(iconName, "icons_gold.png").size(80, 80).scale(0.42).hidden(),
      tanLabel(name, words),
  });
  return parts.at(card + kPrice);
}

Element price(std::string_view name, Vec2 card) { return valueLabel(name, "0").at(card + kPrice + Vec2{30, 0}); }

Element dot(std::string_view name, Vec2 card) { return shownRedDot(name).at(card + kButton + Vec2{72, 24}); }

Element amount(std::string_view name, Vec2 card) {
  // Held by its right edge, 3 inside that of the picture, which reaches 40 from its middle, so
  // more digits spread leftwards.
  return label(name, "29000").align(HAlign::Right).anchorRight().at(card + kPicture + Vec2{37, -27});
}

Element doubleBadge(std::string_view name, Vec2 card) {
  // The badge's top left corner juts 4 beyond the 88-wide backing, which reaches 44.
  return doubledBadge(name).anchor(0, 1).at(card + kPicture + Vec2{-48, 48});
}

// The bank, where gold buys silver and bread a few times a day.
const Layout bank("ui/PlayerInfo/FuKuUI", [] {
  return screen({
      backdropSlot(),
      topBar(),
      popupPanel("", 46, 46).at(800, 350).children({
          cardBack("Image_5", kSilver),
          cardBack("Image_5_0", kBread),
          pictureHolder("Image_3813_Copy").at(kBread),
          pictureHolder("Image_1").at(kSilver),
          image("Image_3811", "artText_yinhang2.png").size(208, 77).at(kSilver + kTitle),
          image("Image_3811_Copy", "artText_yinhang1.png").size(207, 77).at(kBread + kTitle),
          buy("buy1", "신청", kSilver),
          buy("buy2", "구매", kBread),
          resource("Image_3817", "icons_silver.png", 1, kSilver),
          usesLeft("ff", "rest1", kSilver),
          usesLeft("rest1_Copy", "rest2", kBread),
          priceCaption("Image_4", "Text_6", "금화:", kSilver),
          priceCaption("Image_4_0", "Text_7", "무료:", kBread),
          price("price1", kSilver),
          price("price2", kBread),
          resource("Image_3840", "icons_item30014.png", 2, kBread),
          dot("tishi1", kSilver),
          dot("tishi2", kBread),
          amount("num1", kSilver),
          amount("num2", kBread),
          doubleBadge("Image_CoinDouble", kSilver),
          doubleBadge("Image_FoodDouble", kBread),
      }),
      pictureHolder("renwu").anchor(0, 0),
      plateHolder("pos").at(kScreenCentre),
  });
});

}  // namespace
}  // namespace keel::ui
