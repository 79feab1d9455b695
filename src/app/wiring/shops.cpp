// The bag and the shops.

#include "app/wire.h"
#include "app/wiring/sample_pictures.h"

namespace keel::app {
namespace {

constexpr std::string_view kItemSlot = "ui/common/Icon";

Wire bagCategory(std::string_view button, int items, std::string_view useDialog) {
  return tab(button, rows("panel/bg", kItemSlot, items).columns(7).cell(112, 112), opens("panel/Button_39", useDialog));
}

const Wiring bag = wiring("ui/bag/BagUI").of({
    tabs({
        bagCategory("panel/Button_4", 25, "USE"),
        bagCategory("panel/Button_3", 40, "COMPOSE"),
        bagCategory("panel/Button_5", 17, "USE1"),
        bagCategory("panel/Button_2", 10, "USE"),
    }),
    opens("panel/sail", "SELL"),
});

Wiring quantityDialog(std::string_view layout) { return wiring(layout).of({closes("panel/cancel"), closes("panel/Button_21_Copy")}); }

const Wiring quantityDialogs[] = {
    quantityDialog("ui/bag/Compose"),
    quantityDialog("ui/bag/Sell"),
    quantityDialog("ui/bag/Use"),
    quantityDialog("ui/shop/BuyItems"),
};

const Wiring buyTimes = wiring("ui/shop/BuyTimes").of({closes("panel/Button_21_Copy")});

const Wiring fragmentChoice = wiring("ui/bag/Use1").of({
    rows("panel/bg", "ui/bag/Use1Node", 4).columns(4).cell(195, 270),
    closes("panel/Button_9"),
});

const Wiring fragmentCard = wiring("ui/bag/Use1Node").of({says("Text_name", "조각 이름"), toggles("ProjectNode_1/bg", "gou")});

/// The tabs `panel/button1` and onwards, where they all list the same.
Wire plainTabs(int count) {
  std::vector<Wire> members;
  for (int n = 1; n <= count; ++n) members.push_back(tab("panel/button" + std::to_string(n)));
  return tabs(members);
}

/// The shops that the market lists under its own entry.
constexpr struct {
  std::string_view screen;
  std::string_view title;
} kOtherShops[] = {
    {"SHOPUI1", "artText_jingjichangshangcheng.png"},
    {"SHOPTOWER", "artText2_btn_huanjingshangcheng.png"},
    {"SHOPEQUIP", "artText2_btn_zhuangbeishangcheng.png"},
    {"SHOPGEMS", "artText_baoshishangcheng.png"},
};

std::vector<Wire> marketWires() {
  const std::string list = "Image_172/Image_91/ListView";
  const auto entry = [&](std::string_view name, int line) {
    return holds(list, "ui/shop/ShopUIButton").named(name).at(75, 440 - 84 * line);
  };
  std::vector<Wire> wires{
      entry("market", 0),
      shows(list + "/market/selected"),
      hides(list + "/market/Button_1"),
      plainTabs(6),
      opens("panel/refresh", "BUYTIMES"),
  };
  int line = 0;
  for (const auto& [screen, title] : kOtherShops) {
    const std::string button = list + "/" + std::string(screen) + "/Button_1";
    wires.insert(wires.end(), {entry(screen, ++line), wears(button + "/Image_a", title), opens(button, screen)});
  }
  for (int n = 1; n <= 8; ++n) wires.push_back(shows("panel/Node_Item_" + std::to_string(n)));
  return wires;
}

const Wiring market = wiring("ui/shop/ShopUI").of(marketWires());

Wire buys() { return opens("Button_1", "BUYITEMS"); }

Wire goodsName() { return says("Text_Name", "상품 이름"); }

const Wiring goods[] = {
    wiring("ui/shop/ShopItem").of({buys(), goodsName()}),
    wiring("ui/shop/ShopItem2").of({buys(), holds("Image_2", kItemSlot)}),
    wiring("ui/shop/ShopItem3").of({buys(), goodsName()}),
    wiring("ui/shop/ShopItem4").of({buys(), goodsName()}),
    wiring("ui/shop/ShopItem5").of({buys(), goodsName()}),
    wiring("ui/shop/ShopItem6").of({buys(), holds("pos", kItemSlot)}),
    wiring("ui/shop/ShopItem7").of({buys(), goodsName()}),
    wiring("ui/shop/ShopTowerItem").of({buys(), holds("pos", kItemSlot)}),
};

// The figure's slot reaches past the popup's right edge, so the preview moves it in.
Wiring shopkeeper(std::string_view shop) {
  return wiring(shop).of({paints("panel/body", kFigurePicture, {260, 410}), moves("panel/body", 976, 32)});
}

const Wiring shopkeepers[] = {
    shopkeeper("ui/shop/ShopTower"),
    shopkeeper("ui/shop/ShopUI1"),
    shopkeeper("ui/shop/ShopEquip"),
    shopkeeper("ui/shop/ShopGems"),
};

const Wiring towerShop = wiring("ui/shop/ShopTower").of({
    plainTabs(2),
    rows("panel/Image_6", "ui/shop/ShopTowerItem", 3).cell(570, 130),
});

const Wiring arenaShop = wiring("ui/shop/ShopUI1").of({
    plainTabs(2),
    hides("panel/button3"),
    hides("panel/button4"),
    rows("panel/Image_138", "ui/shop/ShopItem6", 3).cell(570, 130),
});

const Wiring equipmentShop = wiring("ui/shop/ShopEquip").of({
    plainTabs(6),
    rows("panel/Image_138", "ui/shop/ShopItem3", 6).columns(2).cell(270, 138),
});

const Wiring gemShop = wiring("ui/shop/ShopGems").of({
    plainTabs(1),
    rows("panel/Image_138", "ui/shop/ShopItem2", 6).scale(0.85).columns(3).cell(188, 208),
});

const Wiring crossServerShop = wiring("ui/shop/ShopKuafu").of({
    wears("Image_35", "common_bg_5.png"),
    paints("man", kFigurePicture, {200, 410}),
    rows("Image_138", "ui/shop/ShopItem7", 8).columns(4).cell(134, 226),
    closes("Button_8"),
});

}  // namespace
}  // namespace keel::app
