/*
 * Registers three layouts that together make the VIP screen: a fixed frame, the page for one level
 * and a single line of its privileges. Each is given as a lambda that returns a tree of elements,
 * put together by the helper functions above it. The helpers hold no state and mostly return
 * groups without a place of their own, so their coordinates count from whatever parent takes them
 * in. Most texts are blank or samples, and the names given to the nodes are the handles by which
 * they can be found and filled.
 */
#include "ui/activity/event_shapes.h"

namespace keel::ui {
namespace {

// The picture is centred on its place and 70 wide, so it reaches 35 to either side. Both rows put
// the level number 39 to the right of that centre, which leaves a gap of 4.
Element vipWord(std::string_view name) { return image(name, "artText_chongzhi1.png").size(70, 30); }

// Anchored at its left edge, so a level of two digits grows away from the VIP word instead of into
// it.
Element vipLevel(std::string_view name) { return label(name, "", 28).colour(kOrange).anchorLeft(); }

// All the heights derive from kHeight, so the row moves as one. The experience bar lies 10 below
// that line and its figures 11 above it, at 552 and 573.
Element levelRow() {
  constexpr double kHeight = 562;
  return group({
      image("Image_6", "common2_resultbg.png").size(970, 64).at(598, kHeight),
      steadyActionButton("Button_1", "충전", "common_btn_round.png").disabled("common_btn_1.png").size(180, 66).at(208, kHeight),
      vipWord("Image_7").at(355, kHeight),
      vipLevel("lv").at(394, kHeight),
      image("Image_8", "common_expbar_bg.png").size(604, 12).at(760, kHeight - 10),
      progressBar("LoadingBar", "common_expbar.png").size(598, 6).percent(100).at(760, kHeight - 10),
      label("exp", "").centred().at(760, kHeight + 11),
  });
}

// Reads "recharge <amount> more to reach VIP <level>".
Element nextLevelRow() {
  // The second VIP word and level are children of Image_2 and count from its lower-left corner.
  // Image_2 is 170 wide around 670, so it begins at 585 and the word at 213 lands at 798 in the
  // panel, beyond the picture's right edge. Moving or hiding Image_2 takes both along.
  constexpr double kHeight = 503;
  return group({
      image("Image_1", "artText_chongzhi2.png").size(130, 30).at(390, kHeight),
      label("Text_4", "", 32).colour(kGold).at(520, kHeight),
      image("Image_2", "artText_chongzhi3.png").size(170, 30).at(670, kHeight).children({
          vipWord("Image_7_Copy").at(213, 15),
          vipLevel("lv_Copy").at(252, 15),
      }),
  });
}

// The places mirror each other in the 1196-wide panel: 1196 - 84 = 1112. The right arrow is the
// left one renamed and flipped, so a change to `arrow` reaches both.
Element sideArrows(std::string_view left, std::string_view right) {
  const Element arrow = leafArrow(left);
  return group({arrow.at(84, 246), arrow.named(right).mirrored().at(1112, 246)});
}

// The player's VIP level, over a list that holds either the recharge products or one VIP level's page.
const Layout vipAndRecharge("ui/home/VipAndPay", [] {
  // The list hangs from the middle of its lower edge, so it covers 16 to 476 and ends below the
  // row at 503. Its height of 460 is just that of the two pack cards of a level page, one above
  // the other. The two pairs of arrows share the same places, which is why one pair starts hidden;
  // showing both would stack them.
  return screen({
      backdropSlot(),
      topBar(),
      popupPanel("", 1196, 630).children({
          levelRow(),
          nextLevelRow(),
          list("ListView").horizontal().gravity(Gravity::Top).size(960, 460).anchor(0.5, 0).at(598, 16),
          creamLabel("page", "14/15").at(598, 4).hidden(),
          sideArrows("zuo", "you"),
          sideArrows("listZuo", "listYou").hidden(),
      }),
  });
});

// Gives the three parts of the heading one size and colour; the level number then overrides the
// colour with orange.
Element headingWord(std::string_view name, std::string_view words) { return text(name, words).fontSize(24).colour(kBrown); }

// The heading is in three pieces so that the level can change alone: "vip" ends at -252, the words
// begin at -214, and the number is centred between them at -234. Image_211 covers the heights -248
// to 52, and the arrows stand 8 outside that range, at 60 and -256, so they must move with it.
Element privileges() {
  constexpr double kMiddle = -190, kHeading = 108;
  return group({
      plate("Image_1", "common_bg_8.png", 600, 440).at(kMiddle, -63),
      plate("Image_4", "common_bg_12.png", 600, 415).at(kMiddle, -75.5),
      flourishPair("Image_5", "Image_11", {kMiddle, kHeading}, 165),
      image("Image_12", "common_line.png").size(900, 17).scale(0.6).at(kMiddle, 80),
      headingWord("Text_1", "vip").anchorRight().at(-252, kHeading),
      headingWord("vip", "14").colour(kOrange).at(-234, kHeading),
      headingWord("Text_42", "특권 리스트").anchorLeft().at(-214, kHeading),
      plate("Image_211", "", 585, 300).opacity(192).anchor(0, 0).at(-483, -248),
      upArrow("upArrow").at(kMiddle, 60),
      downArrow("downArrow").at(kMiddle, -256),
  });
}

// Names of nodes, not words to show: the caption's label and the gold icon beside it.
struct PriceNames {
  std::string_view caption, mark;
};

// One of a VIP level's two packs.
struct Pack {
  std::string_view letter;  ///< Begins the names of its title, slots, prices and button.
  double middle;            ///< The height of the card's centre.
  // Node names too. They follow no pattern between the two packs, so they are listed here and not
  // built from `letter`.
  std::string_view frame, band, leftGem, rightGem;
  // `current` is for the price to be paid and `regular` for the one that is struck out.
  PriceNames current, regular;
  // The figure on the current line only. The regular line starts at "1000" for both packs.
  std::string_view price;
  // The name of the stroke laid over the regular price.
  std::string_view strike;
  Colour strikeTint;
  // The title of the buy button.
  std::string_view action;
};

constexpr Pack kDiscountPack{
    .letter = "h",
    .middle = 52,
    .frame = "Image_42",
    .band = "Image_43",
    .leftGem = "Image_294",
    .rightGem = "Image_295",
    .current = {"t1_Copy_Copy", "Image_206_Copy"},
    .regular = {"t1_Copy", "Image_206"},
    .price = "1000",
    .strike = "Image_205",
    .strikeTint = kRed,
    .action = "특가 구매",
};

// Its centre lies 230 below that of the discount pack, 52 - 230 = -178. That is the height of a
// card, so the two meet at -63 without a gap; a change to the frame's height in packCard must be
// matched here.
constexpr Pack kFreePack{
    .letter = "m",
    .middle = -178,
    .frame = "Image_299",
    .band = "Image_298",
    .leftGem = "Image_297",
    .rightGem = "Image_296",
    .current = {"t1_Copy_Copy_Copy", "Image_206_Copy_Copy"},
    .regular = {"t1_Copy_Copy_1", "Image_206_Copy_0"},
    .price = "0",
    .strike = "Image_205_Copy",
    .strikeTint = {255, 30, 30},
    .action = "무료 획득",
};

// The caller gives the figure its name, text and colour; its anchor and place are set here, so
// that the figures of both lines start at 215.
Element priceLine(PriceNames names, std::string_view caption, const Element& figure, double y) {
  return group({
      tanLabel(names.caption, caption).anchorLeft().at(140, y),
      goldIcon(names.mark).scale(0.7).at(202, y),
      figure.anchorLeft().at(215, y),
  });
}

// The letter is copied into a std::string because a string_view cannot be joined to a literal with
// +. For "h" the names become hinfo, h1 to h3, hprice1, hprice and hbuy; note that hprice1 is the
// current price and hprice the regular one. The slots stand 100 apart around the card's middle, at
// 205, 305 and 405. The stroke shares the offset of -91 with the regular price and has to follow
// it.
Element packCard(const Pack& pack) {
  constexpr double kMiddle = 305;
  const double y = pack.middle;
  const std::string letter(pack.letter);
  return group({
      plate(pack.frame, "home_tequan1.png", 380, 230).at(kMiddle, y),
      plate(pack.band, "home_tequan2.png", 380, 60).at(kMiddle, y + 85),
      gemPair(pack.leftGem, pack.rightGem, {kMiddle, y + 85}, 130),
      creamLabel(letter + "info", "---", 22).at(kMiddle, y + 85),
      each(1, 3, [&](int n) { return container(numbered(letter, n)).at(kMiddle + 100 * (n - 2), y + 5); }),
      priceLine(pack.current, "현가: ", label(letter + "price1", pack.price).colour(kGold), y - 62),
      priceLine(pack.regular, "원가: ", label(letter + "price", "1000"), y - 91),
      priceStrike(pack.strike, 0.6, pack.strikeTint).opacity(204).at(200, y - 91),
      steadyActionButton(letter + "buy", pack.action).at(400, y - 77),
  });
}

// What one VIP level grants, and its discount pack and free pack.
const Layout levelPage("ui/home/VipNode", [] {
  // The origin lies inside the page, not at a corner. The privileges reach from -490 to 110 and
  // the cards from 115 to 495, so widening either closes the gap of 5.
  return node({
      privileges(),
      packCard(kDiscountPack),
      packCard(kFreePack),
  });
});

// One privilege. The game keeps either the great-value mark or the bullet.
const Layout privilegeLine("ui/home/PrivilegeItem", [] {
  // Both marks are placed in the space left of the text, which starts at 75, so the text need not
  // move whichever one stays. The picture covers 0 to 72 and would lie over the bullet at 12.
  return node({
      text("Text_Desc", "고전전투 소탕 기능 오픈 기능 오픈").colour(kBrown).box(352, 34).align(VAlign::Centre).anchorLeft().at(75, 15),
      image("Image_Char", "artText_chaozhi.png").size(72, 20).at(36, 15),
      titleGem("Image_Dot").at(12, 15),
  });
});

}  // namespace
}  // namespace keel::ui
