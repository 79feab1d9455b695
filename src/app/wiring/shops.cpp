// The bag and the shops.

#include "app/wire.h"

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

const Wiring fragmentCard = wiring("ui/bag/Use1Node").of({toggles("ProjectNode_1/bg", "gou")});

/// The tabs `panel/button1` and onwards, where they all list the same.
Wire plainTabs(int count) {
  std::vector<Wire> members;
  for (int n = 1; n <= count; ++n) members.push_back(tab("panel/button" + std::to_string(n)));
  return tabs(members);
}

std::vector<Wire> marketWires() {
  std::vector<Wire> wires{
      rows("Image_172/Image_91/ListView", "ui/shop/ShopUIButton", 5).cell(200, 76),
      plainTabs(6),
      opens("panel/refresh", "BUYTIMES"),
  };
  for (int n = 1; n <= 8; ++n) wires.push_back(shows("panel/Node_Item_" + std::to_string(n)));
  return wires;
}

const Wiring market = wiring("ui/shop/ShopUI").of(marketWires());
const Wiring marketEntry = wiring("ui/shop/ShopUIButton").of({toggles("Button_1", "selected")});

Wire buys() { return opens("Button_1", "BUYITEMS"); }

const Wiring goods[] = {
    wiring("ui/shop/ShopItem").of({buys()}),
    wiring("ui/shop/ShopItem2").of({buys(), holds("Image_2", kItemSlot)}),
    wiring("ui/shop/ShopItem3").of({buys()}),
    wiring("ui/shop/ShopItem4").of({buys()}),
    wiring("ui/shop/ShopItem5").of({buys()}),
    wiring("ui/shop/ShopItem6").of({buys(), holds("pos", kItemSlot)}),
    wiring("ui/shop/ShopItem7").of({buys()}),
    wiring("ui/shop/ShopTowerItem").of({buys(), holds("pos", kItemSlot)}),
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
    rows("panel/Image_138", "ui/shop/ShopItem2", 3).columns(3).cell(188, 300),
});

const Wiring crossServerShop = wiring("ui/shop/ShopKuafu").of({
    rows("Image_138", "ui/shop/ShopItem7", 8).columns(4).cell(134, 226),
    closes("Button_8"),
});

}  // namespace
}  // namespace keel::app
