// The shops that sell for a currency of their own. The game lists their goods in an area that draws nothing.

#include "ui/shapes.h"

namespace keel::ui {
namespace {

// Height of the currency readouts in the four shops built on shopPanel. The goods area ends near
// 430, below it.
constexpr double kReadoutLine = 458;

// What differs between the shops that share shopPanel. Each of them gives figure and goodsArea,
// which have no default here; the others may be left out. Designated initializers fill it, so the
// members must keep their order.
struct ShopFrame {
  Element plateTitle = group({});  ///< A title that belongs to the header plate.
  Element figure;
  Element close = closeButton();
  Element goodsArea;
  Element firstReadouts = group({});  ///< Readouts that come before the tab column's back.
};

// A shop adds its readouts and its tabs.
Element shopPanel(const ShopFrame& frame) {
  // Builds the common part, to which a shop then appends its own children. The back of the tab
  // column is therefore in place before the tabs that stand on it: it covers x 14 to 135, and a
  // tab of 120 with its right edge at 134 starts at 14 too. The title is placed inside the glow,
  // so its (289, 134) is not a point of the panel.
  return dialogPanel(1000, 540).children({
      pictureHolder("Image_bg").at(500, 270),
      titleGlow("Image_51").at(500, 452).children({frame.plateTitle.at(289, 134)}),
      frame.figure,
      frame.close.at(948, 510),
      frame.goodsArea,
      frame.firstReadouts,
      plate("Image_39", "common2_liaotiandb1.jpg", 121, 477).anchor(0, 0).at(14, 13),
  });
}

// Anchored by its lower right corner, which stands 36 beyond the panel's width of 1000.
Element figure() { return pictureHolder("body").anchor(1, 0).at(1036, 11); }

// Mirroring turns the anchor too, so it is this figure's right edge that stands at its position.
Element mirroredFigure() { return figure().anchor(0, 0).scale(-0.9, 0.9).at(1031, 12); }

// The left values passed by the panel shops, 134.2 to 135.3, start the area where the tabs end.
Element goodsArea(double left, double bottom) { return unseenPlate("Image_138", 570, 418).at(left, bottom); }

// The x is where the text starts, unless the caller changes the anchor as arenaShop's caption
// does.
Element amount(std::string_view name, std::string_view value, double left, int fontSize = 20) {
  return valueLabel(name, value, fontSize).at(left, kReadoutLine);
}

// The picture's file name is built from the item's id, so another currency needs just another id.
// Its 80 shows as 80 * 0.4 = 32.
Element itemCurrency(std::string_view name, int itemId) {
  return image(name, numbered("icons_item", itemId, ".png")).size(80, 80).scale(0.4);
}

Element pointsNote() { return label("zijin1_Copy", "마일리지는 왕성회 이벤트를 통해").colour(kTaupe).hidden(); }

// Four labels in a row under the names that arenaShop gives its readouts, so a lookup by those
// names finds a label in these shops as well. From 60 with a pitch of 100 they stand at 60, 160,
// 260 and 360.
Element spareTexts(Vec2 first, double pitch) {
  static constexpr const char* kNames[] = {"zijin1", "zijin1zijin", "zijin1_Copy_0", "zijin1zijin_Copy"};
  return each(0, 3, [&](int n) { return label(kNames[n], "").at(first.x + pitch * n, first.y); });
}

// Tabs. The game marks the current one by disabling it.

bool hasDot(int tab) { return tab == 2 || tab == 4; }

// The number becomes part of the name and, in the callers, sets the height, so tabs count from 1
// at the top. The right anchor makes the x given by tallTab and shortTab the tab's right edge.
Element blankTab(int n) {
  constexpr std::string_view kLit = "common_xuanzhong01.png";
  return twoFacedButton(numbered("button", n), "common_kongtu.png", kLit).nineSlice().anchorRight();
}

Element tabWord(std::string_view frame) { return image("Image", frame).size(54, 28); }

// A step of 77 for a height of 76 leaves a gap of 1. Six tabs fit on the column's back: the sixth
// has its middle at 450 - 77 * 5 = 65 and ends at 27, above the back's foot at 13.
Element tallTab(int n, const Element& word, double right) {
  return blankTab(n).size(120, 76).at(right, 450 - 77 * (n - 1)).children({
      when(hasDot(n), redDot("tishi").at(104, 60)),
      word.at(60, 38),
  });
}

// The label info shares its middle, (60, 35), with the word pictures that the shops pass as mark,
// so text in it would print over such a picture.
Element shortTab(int n, const Element& mark) {
  return blankTab(n).size(120, 70).at(134, 450 - 75 * (n - 1)).children({
      mark,
      label("info", "", 24).centred().at(60, 35),
      when(hasDot(n), redDot("tishi").at(104, 55)),
  });
}

Element goodsWord() { return tabWord("artText2_btn_shangping01.png"); }

Element rewardsWord() { return tabWord("artText2_btn_jiangli01.png"); }

// Sells for the coins that the tower's floors pay.
const Layout towerShop("ui/shop/ShopTower", [] {
  const ShopFrame frame{
      .plateTitle = image("Image_9", "artText2_btn_huanjingshangcheng.png").size(114, 32),
      .figure = mirroredFigure(),
      .close = closeButton().disabled("common_guanbiup.png"),
      .goodsArea = goodsArea(135.3, 12.8).named("Image_6").opacity(6),
      .firstReadouts = group({
          goldIcon("zijin1tu").at(260, kReadoutLine),
          amount("Text_Gold", "3280", 278).colour(kYellow),
      }),
  };
  // A currency's icon and its number are separate children with places of their own, so move both:
  // the icon at 430 belongs to Text_Taiping, which starts at 450.
  return screen({
      shopPanel(frame).children({
          tallTab(1, goodsWord(), 135.6),
          tallTab(2, rewardsWord(), 135.6),
          itemCurrency("zijin1tu_Copy_0", 30061).scale(0.37).at(430, kReadoutLine),
          amount("Text_Taiping", "0", 450),
          amount("zijin1_Copy_Copy", "최고 클리어:", 580).colour(kTan),
          amount("Text_MaxPass", "45", 696).colour(kTan),
      }),
  });
});

// Sells for arena coins, and pays rewards for the best rank reached.
const Layout arenaShop("ui/shop/ShopUI1", [] {
  // Turns an amount round so that it ends at the given x. A caption that ends at 380 then meets
  // its value at 384 whatever its length.
  const auto caption = [](std::string_view name, std::string_view words, double right) {
    return amount(name, words, right, 22).colour(kTan).align(HAlign::Right).anchorRight();
  };
  const Element spareTabMark = image("Image", "shop_yeqian.png").size(23, 20).at(11, 35).hidden();
  const ShopFrame frame{.figure = mirroredFigure(), .goodsArea = goodsArea(134.7, 12.4)};
  // The title is placed straight on the panel at (500, 508), so plateTitle stays empty. Tabs 3 and
  // 4 get a hidden mark instead of a word, and tab 4 still gets a red dot from hasDot.
  return screen({
      shopPanel(frame).children({
          image("Image_2", "artText_jingjichangshangcheng.png").size(143, 32).at(500, 508),
          image("Image_1", "common_jingjibi.png").size(27, 29).at(290, kReadoutLine),
          caption("zijin1", "뱀코인:", 380),
          amount("zijin1zijin", "11111", 384),
          caption("zijin1_Copy_0", "최고 순위:", 640),
          amount("zijin1zijin_Copy", "99999", 644, 22),
          shortTab(1, goodsWord().at(60, 35)),
          shortTab(2, rewardsWord().at(60, 35)),
          each(3, 4, [&](int n) { return shortTab(n, spareTabMark); }),
      }),
  });
});

// Sells gems for gold.
const Layout gemShop("ui/shop/ShopGems", [] {
  const ShopFrame frame{
      .plateTitle = image("Image_1", "artText_baoshishangcheng.png").size(115, 31),
      .figure = mirroredFigure(),
      .goodsArea = goodsArea(134.7, 12.4),
  };
  // With a single tab, hasDot never applies, so this shop has no red dot.
  return screen({
      shopPanel(frame).children({
          goldIcon("Image_190").at(192, kReadoutLine),
          amount("Text_3", "00", 212, 22),
          shortTab(1, goodsWord().at(60, 35)),
          pointsNote().at(840, kReadoutLine),
          label("zijin1zijin_Copy", "").at(948, 425),
      }),
  });
});

// A tab of the equipment and cross-server shops: materials, then equipment by its quality.
struct GoodsKind {
  // The picture of the word, used by equipmentShop. crossServerShop prints word in colour instead.
  const char* art;
  const char* word;
  Colour colour;
};

// The order is the order of the tabs in both shops: tab n reads entry n - 1. Both loops run from 1
// to 6, so a change in the number of entries must reach both, or a tab reads past the end.
constexpr GoodsKind kGoodsKinds[] = {
    {"artText2_btn_huanjingcailiao01.png", "재", {248, 224, 169}},
    {"artText2_btn_huanjinglu01.png", "녹색 ", {51, 255, 0}},
    {"artText2_btn_huanjinglan01.png", "파란", {0, 189, 255}},
    {"artText2_btn_huanjingzi01.png", "자색 ", {255, 0, 249}},
    {"artText2_btn_huanjingchengping01.png", "주황", {255, 146, 0}},
    {"artText2_btn_huanjinghong01.png", "빨간", {255, 0, 7}},
};

// Sells equipment and its materials.
const Layout equipmentShop("ui/shop/ShopEquip", [] {
  const ShopFrame frame{
      .plateTitle = image("Image_11", "artText2_btn_zhuangbeishangcheng.png").size(115, 31),
      .figure = figure(),
      .goodsArea = goodsArea(134.2, 13.2),
  };
  // The numbers in the names run against the places: tu2 and Text_2 stand on the left, tu1 and
  // Text_1 on the right.
  return screen({
      shopPanel(frame).children({
          goldIcon("Image_190").at(290, kReadoutLine),
          amount("Text_3", "3280", 308).colour(kYellow),
          itemCurrency("tu2", 30068).at(470, kReadoutLine),
          amount("Text_2", "00", 492),
          itemCurrency("tu1", 30073).at(650, kReadoutLine),
          amount("Text_1", "00", 672),
          spareTexts({60, 524}, 100),
          pointsNote().at(730, 520),
          each(1, 6, [](int n) { return tallTab(n, tabWord(kGoodsKinds[n - 1].art), 134); }),
      }),
  });
});

// The cross-server shop.

constexpr double kUpperLine = 520;

// The tab and, for 3 and 4, its word are hidden separately, so showing one of those two tabs does
// not by itself show its word. The sixth tab's middle is at 465 - 80.5 * 5 = 62.5.
Element uprightTab(int n) {
  const GoodsKind& kind = kGoodsKinds[n - 1];
  const Element tab = twoFacedButton(numbered("button", n), "common2_biaoqianupshu.png", "common2_biaoqiandownshu.png");
  return tab.nineSlice().size(46, 80).anchorLeft().at(860, 465 - 80.5 * (n - 1)).hidden().children({
      label("info", kind.word, 24).colour(kind.colour).box(40, 80).centred().at(23, 40).hidden(n == 3 || n == 4),
      when(hasDot(n), redDot("tishi").at(40, 84)),
  });
}

// Places a whole readout from its plate's left edge: 310 puts the icon at 334 and the number at
// 362.
Element readout(std::string_view plateName, double width, const Element& icon, std::string_view name, double left) {
  return group({
      plate(plateName, "common_dikuang.png", width, 36).anchorLeft().at(left, kUpperLine),
      icon.at(left + 24, kUpperLine),
      valueLabel(name, "00").at(left + 52, kUpperLine),
  });
}

// Sells for the gold of the cross-server expedition. Its tabs and its other two currencies are hidden.
const Layout crossServerShop("ui/shop/ShopKuafu", [] {
  // Does not use shopPanel, so changes there do not reach this shop. The goods area is resized to
  // 580 to match Image_52, which covers x 300 to 880, and the tabs start beyond it... at 860 on
  // the right edge.
  return oldScreen({
      plate("Image_35", "", 850, 560).anchor(0.5, 0).at(480, 32),
      pictureHolder("Image_36").at(480, 566),
      pictureHolder("Image_51").at(590, kUpperLine),
      plate("Image_165", "", 600, 502).at(590, 283),
      plate("Image_52", "", 580, 481).at(590, 283),
      pictureHolder("Image_166").at(170, 60),
      image("shopname", "playerSys_kuafushangdian.png").size(189, 38).at(480, 566),
      flatCloseButton("Button_8").at(852, 566),
      readout("Image_125", 160, image("tu1", "kuafuzhan_huangjin.png").size(32, 25), "Text_1", 310),
      readout("Image_125_Copy", 160, itemCurrency("tu2", 30068).size(70, 70), "Text_2", 490).hidden(),
      readout("Image_125_Copy_Copy", 150, goldIcon("Image_190").size(45, 41), "Text_3", 670).hidden(),
      spareTexts({480, kUpperLine}, 120),
      pointsNote().anchorRight().at(300, kUpperLine),
      goodsArea(300.6, 42.3).size(580, 456),
      pictureHolder("man").at(170, 300),
      each(1, 6, uprightTab),
  });
});

}  // namespace
}  // namespace keel::ui
