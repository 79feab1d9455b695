// One offer of a shop: as a card, as a list row or as a gift pack.

#include <optional>

#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The buy buttons of the cards and rows all carry the name Button_1, whichever helper makes them,
// so a lookup by that name works on any of these cells. Keep it when changing one.
Element buyButton() { return steadyActionButton("Button_1", "구매"); }

Element smallBuyButton(double width) {
  return textButton("Button_1", "구매", "common_btn_1_x.png").disabled("common_btn_x_gray.png").nineSlice().size(width, 48);
}

Element strikeLine() { return image("offLine", "shop_line.png").size(81, 1); }

Element recommendMark() { return image("tuijian", "artText_recommend.png").size(85, 47); }

Element recommendRibbon() { return image("tuijian", "artText_recommend2.png").size(105, 37); }

Element soldOutMark() { return pictureHolder("soldout").scale(0.8); }

Element recommendSlot() { return plate("recommend", "", 59, 60).scale(0.7); }

// Cards. Each member has its own back, sizes and additions around the market cell's controls.

struct Discount {
  int fontSize;
  double drop;  ///< From the list price down to the offered one.
  // Shortened to 81 * 0.7 = 56.7 unless a card brings its own line, as timedCard does with a
  // slanted one at full length.
  Element line = strikeLine().scale(0.7, 1);
  bool strikesOffPrice = false;  ///< Rather than the list price.
};

// The cards fill this with designated initializers, which must follow the order of declaration, so
// reordering the members breaks them. A card has to give slotPlace, price, pricePlace and buy; the
// rest has defaults. buy, extras and name arrive already placed, while card() places the slot, the
// price, the currency and the mark.
struct Card {
  Element slot = itemSlot("Icon");
  Vec2 slotPlace;
  Element currency = goldIcon("CostType").scale(0.8);
  // Counted from the list price, so the icon follows when pricePlace moves: the market's price at
  // (128, 34) puts it at (82, 34).
  Vec2 currencyFromPrice{-46, 0};
  Element price;
  Vec2 pricePlace;
  Element buy;
  // Left empty, the card shows one price and no strike line, as columnCard does.
  std::optional<Discount> discount;
  Elements extras;  ///< Marks and lines of the member's own.
  Element mark = recommendMark();
  Vec2 markFromSlot{0, 22};
  std::optional<Element> name;
};

// Adds the second price below the first and the line through one of them. The label named Price is
// the upper number and offPrice the lower. For the market, 34 - 20 puts offPrice at y 14 and the
// line at y 35, one above the middle of the upper price.
Element discount(const Card& card, const Discount& off) {
  const Vec2 lower = card.pricePlace - Vec2{0, off.drop};
  return group({
      creamLabel("offPrice", "2000", off.fontSize).at(lower),
      off.line.at((off.strikesOffPrice ? lower : card.pricePlace) + Vec2{0, 1}),
  });
}

// Turns the description into elements in one order for all cards: the mark comes after the slot it
// overlaps, and the name comes last. A missing discount or name becomes an empty group. Backs are
// not part of it, so a card that has plates lists them before this call to keep them behind.
Element card(const Card& card) {
  return group({
      card.slot.at(card.slotPlace),
      card.currency.at(card.pricePlace + card.currencyFromPrice),
      card.price.at(card.pricePlace),
      card.buy,
      card.discount ? discount(card, *card.discount) : group({}),
      group(card.extras),
      card.mark.at(card.slotPlace + card.markFromSlot),
      card.name.value_or(group({})),
  });
}

Element price(int fontSize) { return label("Price", "2000", fontSize); }

Element name(Vec2 middle, int fontSize = 20) { return creamLabel("Text_Name", "", fontSize).centred().at(middle); }

// The market's cell. Its name prints on a plate of the screen.
const Layout marketCard("ui/shop/ShopItem", [] {
  // The origin is the middle of the item slot, not a corner, and the screen puts it at cellOrigin.
  // The name's place, (64, -68), is repeated in the screen's namePlate, so change both together or
  // the name leaves its plate.
  return node({card({
      .slotPlace = {0, 0},
      .price = price(18),
      .pricePlace = {128, 34},
      .buy = buyButton().scale(0.75).at(116, -24),
      .discount = Discount{.fontSize = 16, .drop = 20},
      .markFromSlot = {-14, 28},
      .name = name({64, -68}),
  })});
});

const Layout compactCard("ui/shop/ShopItem3", [] {
  return node({card({
      .slotPlace = {48, 80},
      .price = price(16),
      .pricePlace = {175, 114},
      .buy = smallBuyButton(103).titleSize(22).at(162, 54),
      .discount = Discount{.fontSize = 14, .drop = 18},
      .name = name({107, 18}),
  })});
});

const Layout titledCard("ui/shop/ShopItem4", [] {
  // The first plate's anchor makes its lower left corner the origin. The title is centred on 180,
  // half of the width of 360, with the gems 120 to either side and the name on the same point as
  // the title plate.
  return node({
      plate("Image_1", "shop_bg.png", 360, 230).anchor(0, 0),
      plate("Image_2", "shop_titlebg.png", 364, 60).at(180, 202),
      titleGem("Image_295").at(300, 202),
      titleGem("Image_294").mirrored().at(60, 202),
      card({
          .slotPlace = {98, 124},
          .price = price(18),
          .pricePlace = {245, 135},
          .buy = buyButton().nineSlice().at(180, 40),
          .discount = Discount{.fontSize = 20, .drop = 20},
          .name = name({180, 202}, 24),
      }),
  });
});

// Unlike its sisters, this card strikes out the lower of its two prices.
const Layout stripCard("ui/shop/ShopItem5", [] {
  // The width of the buy button is tight: 123 around x 206 starts at 144.5, and the recommend
  // slot, 59 * 0.7 wide around 123, ends at 143.65. The line crosses the lower price at y 138 - 22
  // + 1 = 117.
  return node({
      plate("Image_1", "common_sanri1.jpg", 280, 165).anchor(0, 0),
      image("Image_2", "shop_name_bg.png").size(200, 33).at(140, 22),
      card({
          .slotPlace = {62, 104},
          .currency = goldIcon("CostType"),
          .price = price(20),
          .pricePlace = {215, 138},
          .buy = smallBuyButton(123).at(206, 74),
          .discount = Discount{.fontSize = 18, .drop = 22, .strikesOffPrice = true},
          .extras = {recommendSlot().at(123, 74)},
          .name = name({140, 22}),
      }),
  });
});

// Priced in the currency of the royal treasury, and never discounted.
const Layout columnCard("ui/shop/ShopItem7", [] {
  return node({card({
      .slotPlace = {78, 170},
      .currency = image("CostType", "common2_seyin.png").size(29, 29),
      .currencyFromPrice = {-42, 1},
      .price = label("Price", "2000").align(HAlign::Centre),
      .pricePlace = {80, 108},
      .buy = buyButton().scale(0.8).at(78, 68),
      .extras = {recommendSlot().at(27, 75)},
      .markFromSlot = {-8, 25},
      .name = name({78, 14}),
  })});
});

// A card for goods that are on sale for a time. It has no item slot of its own, and no name.
const Layout timedCard("ui/shop/ShopItem2", [] {
  // Shared by the slot, the sold-out mark and, through markFromSlot, the ribbon, which lands at
  // (53, 212). Moving this one point keeps the three together.
  constexpr Vec2 kItemPlace{85, 178};
  // The currency icon serves both prices: 118 - 10 puts it at y 108, between the list price at 118
  // and the offered one at 97.
  return node({card({
      .slot = plate("Image_2", "", 330, 159).anchor(0, 0),
      .slotPlace = kItemPlace,
      .currency = goldIcon("CostType"),
      .currencyFromPrice = {-56, -10},
      .price = price(18),
      .pricePlace = {104, 118},
      .buy = fixedTextButton("Button_1", "구매").at(85, 29),
      .discount = Discount{.fontSize = 18, .drop = 21, .line = strikeLine().skew(13, 3)},
      .extras = {soldOutMark().at(kItemPlace),
                 captionLabel("xiangou", "남은시간:", 18).at(100, 73),
                 label("xiangounum", "9999", 18).anchorLeft().at(102, 73)},
      .mark = recommendRibbon(),
      .markFromSlot = {-32, 34},
  })});
});

// Rows. The game puts the item slot on `pos`.

Element fromLeft(std::string_view name, std::string_view words, int fontSize = 20) {
  return label(name, words, fontSize).anchorLeft();
}

// The suffix goes on both names, so an icon and its number stay a pair: an empty one gives type
// and price, "1" gives type1 and price1.
Element meritPrice(const std::string& suffix, double x) {
  return iconAndAmount(meritIcon("type" + suffix), label("price" + suffix, "1000").colour(kYellow), {x, 80}, 16);
}

// A second price takes the place of the struck list price.
const Layout meritRow("ui/shop/ShopItem6", [] {
  // The hidden second price starts at 358, on the spot of oriprice and its line at 375, so showing
  // it means hiding those two. The line is a bar picture squeezed to about 70.5 by 1.3. The box of
  // condition reaches from y 70 down to 12, across condition1 at 30, so long text fits in just one
  // of them.
  return node({
      blockBack("Image_2", 540, 110),
      container("pos").at(56, 55),
      recommendRibbon().at(56, 88).hidden(),
      fromLeft("name", "---").at(119, 80),
      label("condition", "---").colour(kGreen).box(302, 58).anchor(0, 1).at(119, 70),
      image("Image_1", "shop_buttonbg.png").size(110, 104).at(482, 55),
      button("Button_1", "common_kongtu.png").allStates().nineSlice().size(87, 87).at(482, 55).children({
          image("Image_4", "shop_buy.png").size(80, 64).at(43.5, 57),
          image("Image_3", "artText2_btn_goumai.png").size(49, 32).at(43.5, 12),
      }),
      meritPrice("", 270),
      label("oriprice", "0000").at(375, 80),
      image("down", "common_hunpojindu1.png").size(202, 22).scale(0.3492, 0.06).at(375, 80),
      meritPrice("1", 358).hidden(),
      fromLeft("condition1", "---").at(119, 30),
  });
});

const Layout towerRow("ui/shop/ShopTowerItem", [] {
  // type1 and price1 form a second cost beside the first. They are hidden separately, so show or
  // hide them together.
  return node({
      listRowBack("Image_1", 490, 110),
      container("pos").at(65, 56),
      recommendRibbon().at(62, 88).hidden(),
      fromLeft("name", "---", 22).at(119, 73),
      label("condition", "--").align(HAlign::Right).anchorRight().at(449, 94),
      buyButton().at(396, 54),
      iconAndAmount(goldIcon("type"), text("price", "1000").fontSize(22).colour(kCharcoal), {133, 34}, 17),
      image("type1").size(30, 34).at(236, 34).hidden(),
      fromLeft("price1", "1000").colour(255, 244, 160).at(254, 34).hidden(),
  });
});

// Gift packs.

Element packLine(std::string_view captionName, std::string_view caption, std::string_view name, std::string_view value,
                 double y) {
  // The common left edges, 110 and 200, line up the three rows of a pack, and leave a caption 90
  // units before it runs into its value.
  return group({fromLeft(captionName, caption, 18).at(110, y), fromLeft(name, value, 18).at(200, y)});
}

// It has no button: the player chooses a pack, and buys it with the button of the shop.
const Layout giftPack("ui/shop/ShopItem8", [] {
  constexpr Vec2 kPicture{52, 66};
  // Image_liang has nearly the size of the back and the same middle, so it frames the whole pack
  // once shown. It comes after the contents and is hidden at first. The text lines step down by
  // 32, from 98 to 34.
  return node({
      blockBack("Image_2", 370, 165),
      plate("Image_3", "common__diban04.png", 370, 36).at(185, 147).children({
          creamLabel("name", "", 22).centred().at(185, 18),
      }),
      iconFrame("Image_40").at(kPicture),
      image("Image_41", "common2_libao.png").size(88, 88).at(kPicture),
      soldOutMark().at(kPicture),
      packLine("Text_13", "원가: ", "Price", "800", 98),
      packLine("Text_15", "현재 가격:", "offPrice", "800", 66).colour(kYellow),
      packLine("Text_17", "남은시간: ", "xiangounum", "999999999", 34),
      plate("Image_liang", "business_kuang_yellow.png", 370, 164).at(185, 82.5).hidden(),
      label("time", "", 16).colour(kRed).anchorRight().at(358, 66),
      image("tuijian", "artText_hefuZhe.png").size(85, 47).anchor(0, 1).at(0, 165),
      image("zhe", "artText_uiNum229.png").size(23, 31).scale(0.75).rotated(-38).at(14, 151),
  });
});

}  // namespace
}  // namespace keel::ui
