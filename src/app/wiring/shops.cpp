// The bag and the shops.

#include "data/economy/shops.h"
#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <set>

#include "app/connect.h"
#include "app/filling/message_box.h"
#include "app/filling/notices.h"
#include "app/filling/rewards.h"
#include "app/placing.h"
#include "app/preview.h"
#include "app/wiring/equipment.h"
#include "app/wiring/shared.h"
#include "data/captain/exclusive_items.h"
#include "data/captain/gems.h"
#include "data/captain/hero_growth.h"
#include "data/captain/heroes.h"
#include "data/config/game_data.h"
#include "data/config/items.h"
#include "data/economy/shop_stock.h"
#include "data/saturated.h"
#include "data/text/dialogs.h"
#include "data/text/named_dialogs.h"
#include "data/text/placeholders.h"
#include "data/world/arena.h"
#include "data/world/storm_tower.h"
#include "platform/scene/scrolling.h"
#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

// The bag's categories, left to right on the screen, with the kinds of item that each lists.
struct BagCategory {
  std::string_view tab;
  std::initializer_list<data::ItemKind> kinds;
};

const BagCategory kBagCategories[] = {
    {"panel/Button_4", {data::ItemKind::Usable, data::ItemKind::Currency}},
    {"panel/Button_3", {data::ItemKind::CaptainFragment, data::ItemKind::ExclusiveFragment}},
    {"panel/Button_5", {data::ItemKind::Material, data::ItemKind::Gem, data::ItemKind::Mount}},
    {"panel/Button_2", {data::ItemKind::Equipment}},
};

// The box of exclusive fragments, whose use gives the fragment that the player picks.
constexpr int kExclusiveFragmentBox = 72000;

// The dialog in which the bag's use button uses an item: a box or a ticket in the use dialog, the box of exclusive
// fragments in the fragment choice, and a fragment in the compose dialog. Nothing says that a material, a gem, a mount,
// a coin or a piece of equipment is used from the bag, so for those there is none.
std::optional<std::string_view> useDialogOf(const data::Item& item) {
  if (item.id == kExclusiveFragmentBox) return "USE1";
  switch (item.type) {
    case data::ItemKind::Usable: return "USE";
    case data::ItemKind::CaptainFragment:
    case data::ItemKind::ExclusiveFragment: return "COMPOSE";
    default: return std::nullopt;
  }
}

// The shops' own currencies, keys of Config_Item.
constexpr int kTowerCoin = 30061;
constexpr int kEquipmentCoin = 30068;
constexpr int kEquipmentEssence = 30073;

// How many of an item the sample player holds.
std::int64_t held(Preview& preview, int item) {
  const auto found = preview.sample().items.find(item);
  return found == preview.sample().items.end() ? 0 : found->second;
}

// A stack shows all that the player holds of its item in one cell, even above the item's `pile`: the grid, the detail
// slot and the dialogs count the same units.
int heldCount(Preview& preview, const data::Item& item) {
  return static_cast<int>(std::min<std::int64_t>(held(preview, item.id), std::numeric_limits<int>::max()));
}

// The detail column shows the chosen item, and its slot opens that item's box; one that has no sale price cannot be
// sold.
void chooseItem(Preview& preview, scene::Node& bag, const data::Item& item) {
  setText(bag, "panel/itemName", item.name);
  setText(bag, "panel/desc", item.Desc);
  setText(bag, "panel/price_num", item.price < 0 ? "-" : std::to_string(item.price));
  const data::Reward chosen{data::RewardType::Item, item.id, heldCount(preview, item)};
  fillSlot(preview, bag.at("panel/icon"), chosen);
  auto& face = bag.at("panel/icon/bg");
  face.touch = true;
  face.onTap = [&preview, chosen] {
    preview.open("ui/common/ItemInfo", 0, Preview::Touches::Blocked,
                 [&preview, chosen](Preview&, scene::Node& box) { fillItemInfo(preview, box, chosen); });
  };
  // An equipment item's name opens its details panel, whose attribute lines give the piece's base on each attribute
  // that the parts carry, as the equipment page would give it on a part.
  auto& name = bag.at("panel/itemName");
  name.touch = item.type == data::ItemKind::Equipment;
  // The panel is filled with the item whenever it is filled, from the count held then.
  name.onTap = [&preview, &item] {
    preview.openFilled("ui/common/EquipInfoRight", [&item](Preview& owner, scene::Node& panel) {
      fillSlot(owner, panel.at("icon"), data::Reward{data::RewardType::Item, item.id, heldCount(owner, item)});
      setText(panel, "Text_1", item.name);
      setText(panel, "Text_23", item.Desc);
      std::string lines;
      for (const std::string& line : pieceBaseLines(owner, item.id)) lines += (lines.empty() ? "" : "\n") + line;
      setText(panel, "Text_5", lines);
    });
  };
  bag.at<scene::ButtonNode>("panel/sail").enabled = item.price >= 0;
  // The use button opens the dialog that uses the item, and is grey for an item that is not used here.
  const std::optional<std::string_view> dialog = useDialogOf(item);
  auto& use = bag.at<scene::ButtonNode>("panel/Button_39");
  use.enabled = dialog.has_value();
  if (dialog) whenTapped(use, [&preview, screen = std::string(*dialog)] { preview.open(screen); });
}

// A tab lights itself and fills the grid with the items of its kinds that the player holds, in key order; the first
// of them is chosen.
void chooseCategory(Preview& preview, scene::Node& bag, const BagCategory& category) {
  // The tab on show is held in its pressed face and takes no press.
  for (const BagCategory& other : kBagCategories) {
    auto& tab = bag.at<scene::ButtonNode>(other.tab);
    tab.lit = &other == &category;
    tab.enabled = !tab.lit;
  }
  std::vector<const data::Item*> items;
  for (const data::Item& item : preview.tables().load(data::Config_Item)) {
    if (std::ranges::find(category.kinds, item.type) != category.kinds.end() && held(preview, item.id) > 0) {
      items.push_back(&item);
    }
  }
  scene::Node& grid = bag.at("panel/bg");
  removePlaced(grid);
  if (!items.empty()) {
    placeRows(preview, grid, rows("", kItemSlot, static_cast<int>(items.size())).columns(7).cell(112, 112));
  }
  // The chosen item's cell takes no tap: it is chosen already. The first item is chosen as the tab shows.
  auto item = items.begin();
  auto faces = std::make_shared<std::vector<scene::Node*>>();
  for (const auto& block : grid.children()) {
    for (const auto& cell : block->children()) {
      if (item == items.end()) break;
      const data::Item& shown = **item++;
      fillSlot(preview, *cell, {data::RewardType::Item, shown.id, heldCount(preview, shown)});
      auto& face = cell->at("bg");
      face.touch = faces->size() > 0;
      faces->push_back(&face);
      face.onTap = [&preview, &bag, &shown, &face, faces] {
        chooseItem(preview, bag, shown);
        for (scene::Node* other : *faces) other->touch = other != &face;
        preview.chose(face);
      };
    }
  }
  // With nothing held of the category, nothing is chosen to use or sell: the detail column names no item, and its
  // price reads none.
  bag.at<scene::ButtonNode>("panel/Button_39").enabled = !items.empty();
  bag.at<scene::ButtonNode>("panel/sail").enabled = !items.empty();
  for (const char* detail : {"panel/itemName", "panel/desc", "panel/icon"}) bag.at(detail).visible = !items.empty();
  if (items.empty()) setText(bag, "panel/price_num", "-");
  if (!items.empty()) chooseItem(preview, bag, *items.front());
}

void openBag(Preview& preview, scene::Node& bag) {
  for (const BagCategory& category : kBagCategories) {
    auto& tab = bag.at(category.tab);
    tab.touch = true;
    tab.onTap = [&preview, &bag, &category, &tab] {
      chooseCategory(preview, bag, category);
      preview.chose(tab);
    };
  }
  chooseCategory(preview, bag, kBagCategories[0]);
  // The arrows show while the grid can scroll further their way.
  preview.everyFrame(bag, [&bag](double) {
    const auto& grid = bag.at<scene::ScrollNode>("panel/bg");
    bag.at("panel/upArrow").visible = grid.offset() > 0.5;
    bag.at("panel/downArrow").visible = grid.offset() < grid.range() - 0.5;
  });
}

// The bar's title is the word on the main menu's bag button.
const Wiring bag = wiring("ui/bag/BagUI").of({
    paints("node_top/bg_top/Image_name_bg/Image_name", "artText_bag.png"),
    runs(openBag),
    opens("panel/sail", "SELL"),
});

// What the bag's dialogs act on, and how many of it the player holds.

using ItemOf = const data::Item* (*)(Preview&);
using Total = std::optional<long long> (*)(const data::Item&, int);

const data::Item* firstItem(Preview& preview, const std::function<bool(const data::Item&)>& fits) {
  for (const data::Item& item : preview.tables().load(data::Config_Item)) {
    if (fits(item)) return &item;
  }
  return nullptr;
}

// The item that the bag shows as chosen, found by the name in its detail column.
const data::Item* chosenInTheBag(Preview& preview) {
  scene::Node* bag = preview.findOpen("ui/bag/BagUI");
  if (!bag) return nullptr;
  const std::string& name = bag->at<scene::TextNode>("panel/itemName").text;
  for (const data::Item& item : preview.tables().load(data::Config_Item)) {
    if (item.name == name) return &item;
  }
  return nullptr;
}

// A dialog acts on the bag's chosen item; opened by itself, on the first held item that fits it.
const data::Item* itemToSell(Preview& preview) {
  if (const data::Item* chosen = chosenInTheBag(preview)) return chosen;
  return firstItem(preview, [&preview](const data::Item& item) { return item.price > 0 && held(preview, item.id) > 0; });
}

const data::Item* itemToCompose(Preview& preview) {
  if (const data::Item* chosen = chosenInTheBag(preview)) return chosen;
  const data::Item* item = firstItem(
      preview, [&preview](const data::Item& item) { return item.assembleItem != "-1" && held(preview, item.id) > 0; });
  return item ? item : itemToSell(preview);
}

// What the dialog may take at most: all that the player holds of its item, or what that makes.
int mostOf(Preview& preview, const data::Item* (*itemOf)(Preview&), int per) {
  const data::Item* item = itemOf(preview);
  return item ? static_cast<int>(std::min<std::int64_t>(held(preview, item->id) / per, 9999)) : 1;
}

// Composing takes no more than the items held, nor than the silver pays for at the item's money a composition.
int mostComposed(Preview& preview) {
  const int most = mostOf(preview, itemToCompose, 1);
  const data::Item* item = itemToCompose(preview);
  if (!item || item->assembleNeedMoney <= 0) return most;
  return static_cast<int>(std::clamp<std::int64_t>(preview.sample().player.silver / item->assembleNeedMoney, 1, most));
}

using app::setText;
void setText(scene::Node& root, std::string_view text, long long value) { setText(root, text, std::to_string(value)); }

// The dialog names the item and how many the player holds, and its money line follows the quantity, which goes up to
// what the player holds.
Wiring bagDialog(std::string_view layout, ItemOf itemOf, int per, Total total, int (*most)(Preview&) = nullptr) {
  const Quantity quantity{
      .text = "panel/num1",
      .follows =
          [itemOf, total](Preview& preview, scene::Node& root, int count) {
            const data::Item* item = itemOf(preview);
            if (!item || !total) return;
            // An item with no sale price sells for none: the total reads none, as the bag's price does.
            if (const std::optional<long long> money = total(*item, count)) {
              setText(root, "panel/price", *money);
            } else {
              setText(root, "panel/price", "-");
            }
          },
      .mostFor = [itemOf, per, most](Preview& preview) { return most ? most(preview) : mostOf(preview, itemOf, per); }};
  return wiring(layout).of({
      runs([itemOf](Preview& preview, scene::Node& root) {
        const data::Item* item = itemOf(preview);
        if (!item) {
          // With nothing held there is no item to take: none is named, none is left, and the dialog cannot confirm.
          root.at("panel/name").visible = root.at("panel/icon").visible = false;
          setText(root, "panel/num", 0);
          if (root.find("panel/price")) setText(root, "panel/price", 0);
          root.at<scene::ButtonNode>("panel/Button_21_Copy").enabled = false;
          return;
        }
        root.at<scene::TextNode>("panel/name").setText(item->name);
        fillSlot(preview, root.at("panel/icon"), {data::RewardType::Item, item->id, heldCount(preview, *item)});
        setText(root, "panel/num", held(preview, item->id));
      }),
      quantity.startsAt(1),
      quantity.step("panel/sub", -1),
      quantity.step("panel/add", 1),
      quantity.max("panel/max"),
  });
}

// What composing an item needs of it: a captain's fragment, what composing that captain takes, as its card counts it;
// an item whose row names what it composes into, one for each composition; any other composes into nothing, so
// nothing counts toward it.
std::string composeNeeds(Preview& preview, const data::Item* item) {
  if (!item) return "-";
  if (item->type == data::ItemKind::CaptainFragment) {
    for (const data::Hero& captain : preview.tables().load(data::Config_Hero)) {
      if (captain.needSoul != item->id) continue;
      const std::optional<int> needed = data::fragmentsToCompose(preview.tables().load(data::Config_HeroStar), captain.star);
      return needed ? std::to_string(*needed) : "-";
    }
  }
  return item->assembleItem != "-1" ? "1" : "-";
}

const Wiring bagDialogs[] = {
    wiring("ui/bag/Compose").of({
        // An item composes only into the item that its row names; with none, or short of the silver for one
        // composition, the dialog cannot confirm.
        runs([](Preview& preview, scene::Node& root) {
          const data::Item* item = itemToCompose(preview);
          setText(root, "panel/numneed", composeNeeds(preview, item));
          root.at<scene::ButtonNode>("panel/Button_21_Copy").enabled =
              item && item->assembleItem != "-1" && preview.sample().player.silver >= data::composeCost(*item, 1);
        }),
    }),
    bagDialog(
        "ui/bag/Compose", itemToCompose, 1,
        [](const data::Item& item, int count) -> std::optional<long long> { return data::composeCost(item, count); },
        mostComposed),
    bagDialog("ui/bag/Sell", itemToSell, 1, data::saleTotal),
    bagDialog("ui/bag/Use", itemToSell, 1, nullptr),
};

// The bag shows again what the player holds, on the tab that was lit, and the bar the player's silver.
void showBagAgain(Preview& preview) {
  scene::Node* bag = preview.findOpen("ui/bag/BagUI");
  if (!bag) return;
  for (const BagCategory& category : kBagCategories) {
    if (bag->at<scene::ButtonNode>(category.tab).lit) chooseCategory(preview, *bag, category);
  }
  if (scene::Node* silver = bag->find("node_top/bg_top/Image_money_bg/lbl_money")) {
    silver->at<scene::TextNode>("").setText(std::to_string(preview.sample().player.silver));
  }
}

// Confirming sells the number shown of the chosen item: it leaves the bag, and each unit pays its sale price in silver.
void sellsChosenItem(Preview& preview, scene::Node& dialog) {
  whenTapped(dialog.at("panel/Button_21_Copy"), [&preview, &dialog] {
    const data::Item* item = itemToSell(preview);
    const int count = trailingNumber(dialog.at<scene::TextNode>("panel/num1").text).value_or(0);
    const std::optional<long long> pays = item ? data::saleTotal(*item, count) : std::nullopt;
    if (!pays || count <= 0 || held(preview, item->id) < count) return;
    auto& items = preview.sample().items;
    if ((items[item->id] -= count) <= 0) items.erase(item->id);
    data::addTo(preview.sample().player.silver, *pays);
    preview.close(dialog);
    showBagAgain(preview);
  });
}

/// With none of the chosen item held, there is nothing to confirm, and the confirmation greys.
void greysWithNoneHeld(Preview& preview, scene::Node& dialog) {
  const data::Item* item = itemToSell(preview);
  dialog.at<scene::ButtonNode>("panel/Button_21_Copy").enabled = item && held(preview, item->id) > 0;
}

const Wiring sale = wiring("ui/bag/Sell").of({closes("panel/cancel"), runs(sellsChosenItem), runs(greysWithNoneHeld)});

// Using takes a number of an item out of the bag; none is taken past what the player holds.
bool spends(Preview& preview, const data::Item* item, int count) {
  if (!item || count <= 0 || held(preview, item->id) < count) return false;
  auto& items = preview.sample().items;
  if ((items[item->id] -= count) <= 0) items.erase(item->id);
  return true;
}

// Confirming uses the number shown of the item. What a box or a ticket gives is drawn by the server, so no reward shows
// here: the bag shows what is left.
void usesChosenItem(Preview& preview, scene::Node& dialog) {
  whenTapped(dialog.at("panel/Button_21_Copy"), [&preview, &dialog] {
    const int count = trailingNumber(dialog.at<scene::TextNode>("panel/num1").text).value_or(0);
    if (!spends(preview, itemToSell(preview), count)) return;
    preview.close(dialog);
    showBagAgain(preview);
  });
}

const Wiring use = wiring("ui/bag/Use").of({closes("panel/cancel"), runs(usesChosenItem), runs(greysWithNoneHeld)});

/// The item that an item composes into, by the id that its row names; none for "-1" or an id that no row has.
const data::Item* composedInto(Preview& preview, const data::Item& item) {
  const std::optional<int> into = trailingNumber(item.assembleItem);
  if (!into || std::to_string(*into) != item.assembleItem) return nullptr;
  return preview.tables().load(data::Config_Item).find(*into);
}

// Confirming composes the number shown of the chosen item: each composition turns one into the item that its row
// names and costs its money, in silver, the bar's money. None is made past what the player holds of either.
void composesChosenItem(Preview& preview, scene::Node& dialog) {
  whenTapped(dialog.at("panel/Button_21_Copy"), [&preview, &dialog] {
    const data::Item* item = itemToCompose(preview);
    const data::Item* into = item ? composedInto(preview, *item) : nullptr;
    const int count = trailingNumber(dialog.at<scene::TextNode>("panel/num1").text).value_or(0);
    if (!into || count <= 0 || held(preview, item->id) < count) return;
    const long long cost = data::composeCost(*item, count);
    if (cost < 0 || preview.sample().player.silver < cost) return;
    data::takeFrom(preview.sample().player.silver, cost);
    spends(preview, item, count);
    data::addTo(preview.sample().items[into->id], count);
    preview.close(dialog);
    showBagAgain(preview);
  });
}

const Wiring composition = wiring("ui/bag/Compose").of({closes("panel/cancel"), runs(composesChosenItem)});

// The offers that the market's cells show: those of its shop type that the player's level reaches, draw group after
// draw group in the order of their numbers, each in key order; the first eight. Below the level at which its shop
// type opens, the market has none.
constexpr int kMarketShopType = 1;
constexpr std::size_t kMarketCells = 8;

std::vector<const data::ShopOffer*> marketOffers(Preview& preview) {
  const int level = preview.sample().player.level;
  if (!data::shopTypeOpen(preview.tables().load(data::Config_ShopNeedLv), kMarketShopType, level)) return {};
  const auto& rows = preview.tables().load(data::Config_ShopDropItem);
  std::set<int> groups;
  for (const data::ShopOffer& offer : rows) {
    if (offer.shopType == kMarketShopType) groups.insert(offer.show);
  }
  std::vector<const data::ShopOffer*> offers;
  for (const int show : groups) {
    for (const data::ShopOffer* offer : data::shopDrawGroup(rows, kMarketShopType, show, level)) {
      if (offers.size() < kMarketCells) offers.push_back(offer);
    }
  }
  return offers;
}

// The n-th offer, from 1; none when the market has fewer.
const data::ShopOffer* marketOffer(Preview& preview, int n) {
  const auto offers = marketOffers(preview);
  return n >= 1 && static_cast<std::size_t>(n) <= offers.size() ? offers[n - 1] : nullptr;
}

std::string marketCell(int n) { return "panel/Node_Item_" + std::to_string(n); }

// The bottom bar shows the player's gold and silver.
void showPlayersMoney(Preview& preview, scene::Node& market) {
  setText(market, "panel/zijin1zijin", preview.sample().player.gold);
  setText(market, "panel/zijin2zijin", preview.sample().player.silver);
}

// The market sells the goods of one shop type, so one tab shows, titled with the market's name among the features;
// the other five stand for nothing and are hidden.
void showMarketTab(Preview& preview, scene::Node& market) {
  const auto& features = preview.tables().load(data::Config_GameData).newBie.openLvs;
  if (const auto found = features.find("shop"); found != features.end()) {
    market.at<scene::ButtonNode>("panel/button1").title = found->second.name;
  }
  for (int n = 2; n <= 6; ++n) market.at("panel/button" + std::to_string(n)).visible = false;
}

// The player's money of a currency; none for a currency that the sample does not keep.
std::int64_t* moneyOf(Preview& preview, int costType) {
  switch (static_cast<data::RewardType>(costType)) {
    case data::RewardType::Gold: return &preview.sample().player.gold;
    case data::RewardType::Silver: return &preview.sample().player.silver;
    default: return nullptr;
  }
}

// What is left of an offer's limits today; none for an offer without a limit. The preview knows no earlier day, so the
// day's purchases are all the player has made of it.
std::optional<int> purchasesLeft(Preview& preview, const data::ShopOffer& offer) {
  const auto found = preview.sample().today.marketBought.find(offer.id);
  const int today = found == preview.sample().today.marketBought.end() ? 0 : found->second;
  return data::shopPurchasesLeft(offer, {.today = today, .inAll = today, .againstLimit = today});
}

void fillMarketCells(Preview& preview, scene::Node& root);
void showOffer(Preview& preview, scene::Node& cell, const data::ShopOffer& offer);

// Whether the purchase dialog names goods: their name, slot and the count held.
void showsGoods(scene::Node& dialog, bool shown) {
  for (const char* node : {"panel/name", "panel/icon", "panel/Text_16", "panel/num"}) dialog.at(node).visible = shown;
}

// The number bought, as the dialog shows it.
int countBought(scene::Node& dialog) { return trailingNumber(dialog.at<scene::TextNode>("panel/num1").text).value_or(1); }

// The dialog buys the n-th offer a number at a time, and names its goods and how many of them the player holds. The
// confirm button buys the number shown, and is grey while the player's money falls short of its cost: a purchase
// spends the money and adds the goods to what the player holds.
/// The offer that a purchase dialog buys, as the sample state stands.
using OfferOf = std::function<const data::ShopOffer*(Preview&)>;

Wire buysOfferOf(const OfferOf& offerOf) {
  const Quantity bought{
      .text = "panel/num1",
      .follows =
          [offerOf](Preview& preview, scene::Node& root, int count) {
            const data::ShopOffer* offer = offerOf(preview);
            if (!offer) return;
            const long long total = data::shopOfferTotal(*offer, count);
            setText(root, "panel/num1_Copy_0", total);
            const std::int64_t* money = moneyOf(preview, offer->costType);
            const std::optional<int> left = purchasesLeft(preview, *offer);
            root.at<scene::ButtonNode>("panel/Button_21_Copy").enabled = money && *money >= total && (!left || count <= *left);
          },
      // No more than the offer's limits leave, and 99 at the most.
      .mostFor =
          [offerOf](Preview& preview) {
            const data::ShopOffer* offer = offerOf(preview);
            const std::optional<int> left = offer ? purchasesLeft(preview, *offer) : std::nullopt;
            return std::clamp(left.value_or(99), 1, 99);
          }};
  return group({
      runs([offerOf](Preview& preview, scene::Node& root) {
        const data::ShopOffer* offer = offerOf(preview);
        if (!offer) return;
        const data::Reward goods = offer->goods();
        showsGoods(root, true);
        root.at<scene::TextNode>("panel/name").setText(lookOfReward(preview.tables(), goods).name);
        fillSlot(preview, root.at("panel/icon"), goods);
        setText(root, "panel/num", goods.type == data::RewardType::Item ? held(preview, goods.id) : 0);
        const data::Item* item =
            goods.type == data::RewardType::Item ? preview.tables().load(data::Config_Item).find(goods.id) : nullptr;
        if (item) setText(root, "panel/tip", item->Desc);
        root.at("panel/tip").visible = item != nullptr;
        whenTapped(root.at("panel/Button_21_Copy"), [&preview, &root, offer] {
          const int count = countBought(root);
          std::int64_t* money = moneyOf(preview, offer->costType);
          const long long total = data::shopOfferTotal(*offer, count);
          const std::optional<int> left = purchasesLeft(preview, *offer);
          if (!money || *money < total || (left && count > *left)) return;
          data::takeFrom(*money, total);
          data::addTo(preview.sample().today.marketBought[offer->id], count);
          const data::Reward goods = offer->goods();
          if (goods.type == data::RewardType::Item) data::addTo(preview.sample().items[goods.id], data::saturatedProduct(goods.count, count));
          preview.close(root);
          if (scene::Node* market = preview.findOpen("ui/shop/ShopUI")) {
            showPlayersMoney(preview, *market);
            fillMarketCells(preview, *market);
          }
        });
      }),
      bought.startsAt(1),
      bought.step("panel/sub10", -10),
      bought.step("panel/sub", -1),
      bought.step("panel/add", 1),
      bought.step("panel/add10", 10),
  });
}

Wire buysOffer(int n) {
  return buysOfferOf([n](Preview& preview) { return marketOffer(preview, n); });
}

// What the dialog buys is given by the screen that opens it, which names the goods and enables its confirm button
// while the purchase can be made. Opened by itself it has no goods: it names none, counts none, costs nothing and
// its confirm stays grey, in the grey face of its sister dialog's buttons. Its note line shows the description of an
// item of the tables that it buys, and nothing otherwise.
void confirmsNothingYet(Preview&, scene::Node& dialog) {
  auto& confirm = dialog.at<scene::ButtonNode>("panel/Button_21_Copy");
  confirm.disabled = scene::Texture{"common_btn_gray.png"};
  confirm.enabled = false;
  showsGoods(dialog, false);
  setText(dialog, "panel/num1", 0);
  setText(dialog, "panel/num1_Copy_0", 0);
  dialog.at("panel/tip").visible = false;
}

// The spare line under the cost frame says nothing: the cost and the count held above it tell the purchase.
const Wiring buyGoods = wiring("ui/shop/BuyItems").of({
    closes("panel/cancel"),
    says("panel/num1_Copy_0_Copy", ""),
    runs(confirmsNothingYet),
    each({"sub10", "sub", "add", "add10"}, unanswered("panel/#",
                                                      "opened by itself the dialog names no goods, so it has no count to step: a screen that "
                                                      "opens it on its goods (the market's offers, a revival, a supply) steps the count and its "
                                                      "cost")),
});

// A cell for each offer; the cells of missing offers stay hidden.
void fillMarketCells(Preview& preview, scene::Node& root) {
  const auto offers = marketOffers(preview);
  for (std::size_t n = 0; n < offers.size(); ++n) {
    scene::Node& cell = root.at(marketCell(static_cast<int>(n) + 1));
    cell.visible = true;
    showOffer(preview, cell, *offers[n]);
    // The name plates are the screen's, in the cells' order, so that they stay when a cell goes.
    fitOnPlate(preview.canvas(), cell.at<scene::TextNode>("Text_Name"), *root.at("panel/Image_1").children()[n]);
  }
}

// A goods cell of an offer of the goods table, wherever it stands: its goods, its price in its currency, the list
// price struck through only where a discount lowers it, the recommend mark only on a labelled offer, and a buy button
// that greys once the offer's limits are spent.
void showOffer(Preview& preview, scene::Node& cell, const data::ShopOffer& offer) {
  const data::Reward goods = offer.goods();
  fillSlot(preview, cell.at("Icon"), goods);
  setText(cell, "Text_Name", lookOfReward(preview.tables(), goods).name);
  const std::vector<data::ShopPrice> prices = data::shopOfferPrices(offer);
  if (prices.empty()) return;
  const data::ShopPrice& price = prices.front();
  // A discount strikes the list price through and shows the price paid below it.
  setText(cell, "Price", std::to_string(price.listed));
  setText(cell, "offPrice", std::to_string(price.paid));
  cell.at("offPrice").visible = price.listed != price.paid;
  cell.at("offLine").visible = price.listed != price.paid;
  cell.at("tuijian").visible = offer.labelType != -1;
  // An offer whose limits are spent for the day takes the buy button's grey face and sells no more.
  const std::optional<int> left = purchasesLeft(preview, offer);
  if (auto* buy = cell.at("Button_1").as<scene::ButtonNode>()) buy->enabled = !left || *left > 0;
  if (price.costType == static_cast<int>(data::RewardType::Gold) ||
      price.costType == static_cast<int>(data::RewardType::Silver)) {
    const std::string picture =
        lookOfReward(preview.tables(), {static_cast<data::RewardType>(price.costType), 1, 1}).picture;
    if (!picture.empty()) cell.at<scene::ImageNode>("CostType").texture.name = picture;
  }
}

// The gold of a number of the market's refreshes, from the next one of the day; none past the last step.
std::optional<std::int64_t> refreshesGold(Preview& preview, int count) {
  const auto& steps = preview.tables().load(data::Config_GameData).shopRefreshNeedGold;
  return data::shopRefreshesGold(steps, preview.sample().today.marketRefreshes + 1, count);
}

// The market's refreshes that the day still has: one for each step of their gold after those bought.
int refreshesLeft(Preview& preview) {
  const auto& steps = preview.tables().load(data::Config_GameData).shopRefreshNeedGold;
  return std::max(0, static_cast<int>(steps.size()) - preview.sample().today.marketRefreshes);
}

// No refresh of the market is free: each is bought with gold, so the free count reads none left.
constexpr int kFreeMarketRefreshes = 0;

// Past the last step of the day's refreshes, the price line says that none is left, in the words of the refusal.
std::string noRefreshLeft(Preview& preview) {
  const data::DialogRow* refusal = preview.tables().load(data::Config_Message).find(data::dialogs::kNoUsesLeft.key());
  return refusal ? refusal->title : "-";
}

// The price of the market's next refresh, beside its button, and the free refreshes left.
void showNextRefresh(Preview& preview, scene::Node& market) {
  setText(market, "panel/Text_Hint_2", std::max(0, kFreeMarketRefreshes - preview.sample().today.marketRefreshes));
  const std::optional<std::int64_t> gold = refreshesGold(preview, 1);
  scene::Node& coin = market.at("panel/Image_Money");
  coin.visible = gold.has_value();
  setText(market, "panel/needGold", gold ? std::to_string(*gold) : noRefreshLeft(preview));
  // The words take the coin's place too, so that they end clear of the refresh button.
  if (!gold) market.at("panel/needGold").position.x = coin.position.x - (coin.size ? coin.size->width / 2 : 0);
}

// Once the day's refreshes are all bought, the refresh button refuses with the message of purchases used up, and
// opens no purchase.
void refusesPastTheLastRefresh(Preview& preview, scene::Node& market) {
  scene::Node& refresh = market.at("panel/refresh");
  whenTapped(refresh, [&preview, buy = refresh.onTap] {
    if (refreshesLeft(preview) <= 0) return void(showMessage(preview, {data::dialogs::kNoUsesLeft}));
    if (buy) buy();
  });
}

// The market's refreshes, bought a number at a time from the day's next, each dearer than the last, up to those the
// day has left. Confirming spends their gold and counts them; what a refresh puts on offer is the server's.
const Quantity refreshesBought{
    .text = "panel/num1",
    .follows =
        [](Preview& preview, scene::Node& root, int count) {
          const std::optional<std::int64_t> gold = refreshesGold(preview, count);
          setText(root, "panel/num1_Copy_0", gold ? std::to_string(*gold) : std::string("-"));
        },
    .mostFor = [](Preview& preview) { return std::max(1, refreshesLeft(preview)); }};

// With none left, confirming refuses as the market's button does, and spends nothing.
void buysRefreshes(Preview& preview, scene::Node& dialog) {
  whenTapped(dialog.at("panel/Button_21_Copy"), [&preview, &dialog] {
    const int count = countBought(dialog);
    const std::optional<std::int64_t> gold = refreshesGold(preview, count);
    if (!gold) return void(showMessage(preview, {data::dialogs::kNoUsesLeft}));
    if (!spendsGold(preview, *gold)) return;
    preview.sample().today.marketRefreshes += count;
    preview.close(dialog);
    if (scene::Node* market = preview.findOpen("ui/shop/ShopUI")) {
      showPlayersMoney(preview, *market);
      showNextRefresh(preview, *market);
    }
  });
}

// The spare line between the count and the cost says nothing.
const Wiring buyRefreshes = wiring("ui/shop/BuyTimes").of({
    says("panel/num1_Copy_0_Copy", ""),
    runs(buysRefreshes),
    refreshesBought.startsAt(1),
    refreshesBought.step("panel/sub", -1),
    refreshesBought.step("panel/add", 1),
});

// As many as the player holds of the box of exclusive fragments, the only item that this dialog uses.
const Quantity fragmentsUsed{
    .text = "panel/num", .mostFor = [](Preview& preview) {
      return static_cast<int>(std::clamp<std::int64_t>(held(preview, kExclusiveFragmentBox), 1, 9999));
    }};

// The cards that the choice lays in its one row.
constexpr std::size_t kFragmentCards = 4;

/// The fragments that the box offers: those of the exclusive items of the captains held, the captain on show first,
/// then the table's first items, four in all.
std::vector<data::ExclusiveFragmentOffer> fragmentOffers(Preview& preview) {
  const Sample& sample = preview.sample();
  std::vector<int> held;
  if (holdsCaptain(sample, sample.captain.id)) held.push_back(sample.captain.id);
  for (const Sample::HeldCaptain& other : sample.otherCaptains) held.push_back(other.id);
  return data::exclusiveFragmentOffers(preview.tables().load(data::Config_Hero), preview.tables().load(data::Config_artiFact),
                                       held, kFragmentCards);
}

// What a fragment's name keeps clear of at either end of its ribbon, together.
constexpr double kRibbonEnds = 12;

// Each card names its fragment and shows it in its slot with the count held; its caption names the captain whose
// exclusive item the fragment serves. A card with no fragment to offer goes.
void showFragmentOffers(Preview& preview, scene::Node& dialog) {
  const std::vector<data::ExclusiveFragmentOffer> offers = fragmentOffers(preview);
  const std::vector<scene::Node*> cards = rowsOf(dialog.at("panel/bg"));
  for (std::size_t at = 0; at < cards.size(); ++at) {
    scene::Node& card = *cards[at];
    card.visible = at < offers.size();
    if (!card.visible) continue;
    const data::Item* fragment = preview.tables().load(data::Config_Item).find(offers[at].itemId);
    auto& name = card.at<scene::TextNode>("Text_name");
    name.setText(fragment ? fragment->name : std::string());
    // A long name is set smaller to stand on its ribbon, clear of the ribbon's ends.
    const scene::Node& ribbon = card.at("Image_147");
    fitToWidth(preview.canvas(), name, ribbon.extent(preview.canvas()).width * std::abs(ribbon.scale.x) - kRibbonEnds);
    fillSlot(preview, card.at("ProjectNode_1"),
             data::Reward{data::RewardType::Item, offers[at].itemId, held(preview, offers[at].itemId)});
    card.at<scene::TextNode>("Text_12").setText(offers[at].captain ? data::exclusiveFragmentCaption(*offers[at].captain)
                                                                   : std::string(fragment ? fragment->name : ""));
  }
}

// Confirming uses the number shown of the boxes for the marked fragment, one fragment a box, and shows what it gave;
// with no card marked the confirmation stands grey.
void usesBoxesForMarkedFragment(Preview& preview, scene::Node& dialog) {
  whenTapped(dialog.at("panel/Button_9"), [&preview, &dialog] {
    const std::vector<scene::Node*> cards = rowsOf(dialog.at("panel/bg"));
    const auto marked = std::ranges::find_if(cards, [](scene::Node* card) { return card->at("gou").visible; });
    const std::vector<data::ExclusiveFragmentOffer> offers = fragmentOffers(preview);
    const auto place = static_cast<std::size_t>(marked - cards.begin());
    if (marked == cards.end() || place >= offers.size()) return;
    const data::Item* box = preview.tables().load(data::Config_Item).find(kExclusiveFragmentBox);
    const int count = trailingNumber(dialog.at<scene::TextNode>("panel/num").text).value_or(0);
    if (!spends(preview, box, count)) return;
    const data::Reward fragments{data::RewardType::Item, offers[place].itemId, count};
    receive(preview, fragments);
    preview.close(dialog);
    showBagAgain(preview);
    showRewards(preview, std::span(&fragments, 1));
  });
}

// The confirmation takes a press only once a card is marked and a box is held to use for it.
void showConfirmation(Preview& preview, scene::Node& dialog) {
  const std::vector<scene::Node*> cards = rowsOf(dialog.at("panel/bg"));
  const bool marked = std::ranges::any_of(cards, [](scene::Node* card) { return card->at("gou").visible; });
  dialog.at<scene::ButtonNode>("panel/Button_9").enabled = marked && held(preview, kExclusiveFragmentBox) > 0;
}

void confirmsOnceMarked(Preview& preview, scene::Node& dialog) {
  for (scene::Node* card : rowsOf(dialog.at("panel/bg"))) {
    scene::Node& box = card->at("ProjectNode_1/bg");
    whenTapped(box, [&preview, &dialog, tick = box.onTap] {
      if (tick) tick();
      showConfirmation(preview, dialog);
    });
  }
  showConfirmation(preview, dialog);
}

const Wiring fragmentChoice = wiring("ui/bag/Use1").of({
    rows("panel/bg", "ui/bag/Use1Node", static_cast<int>(kFragmentCards)).columns(4).cell(195, 270),
    runs(showFragmentOffers),
    // One fragment is chosen at a time.
    picksOne("panel/bg", "ProjectNode_1/bg", "gou"),
    runs(usesBoxesForMarkedFragment),
    runs(confirmsOnceMarked),
    fragmentsUsed.startsAt(1),
    fragmentsUsed.step("panel/Button_7", -1),
    fragmentsUsed.step("panel/Button_8", 1),
});

// A card alone offers no fragment: the choice that lays it out fills it and marks it.
const Wiring fragmentCard = wiring("ui/bag/Use1Node").of({toggles("ProjectNode_1/bg", "gou")});

/// The tabs `panel/button1` and onwards, where they all list the same.
Wire plainTabs(int count) { return tabs({each(1, count, tab("panel/button#"))}); }

const std::string kShopList = "Image_172/Image_91/ListView";

Wire shopEntry(int line, std::string_view name) { return holds(kShopList, "ui/shop/ShopUIButton").named(name).at(75, 440 - 84 * line); }

Wire otherShop(int line, const std::string& screen, std::string_view title) {
  const std::string button = kShopList + "/" + screen + "/Button_1";
  return group({shopEntry(line, screen), paints(button + "/Image_a", title), opens(button, screen)});
}

// The bar's title is the word on the main menu's shop button.
// The market's own row, the shop on show, hides its button under its lit look; the others open their shops.
const Wiring shopRow = wiring("ui/shop/ShopUIButton").of({
    unanswered("Button_1", "the row of the shop on show is already chosen, and hides its button"),
});

const Wiring market = wiring("ui/shop/ShopUI").of({
    paints("node_top/bg_top/Image_name_bg/Image_name", "artText_shop.png"),
    shopEntry(0, "market"),
    shows(kShopList + "/market/selected"),
    hides(kShopList + "/market/Button_1"),
    otherShop(1, "SHOPUI1", "artText_jingjichangshangcheng.png"),
    otherShop(2, "SHOPTOWER", "artText2_btn_huanjingshangcheng.png"),
    otherShop(3, "SHOPEQUIP", "artText2_btn_zhuangbeishangcheng.png"),
    otherShop(4, "SHOPGEMS", "artText_baoshishangcheng.png"),
    plainTabs(1),
    each(2, 6, unanswered("panel/button#", "the market sells one shop type, and its one tab is the first")),
    runs(showMarketTab),
    runs(fillMarketCells),
    runs(showPlayersMoney),
    each(1, static_cast<int>(kMarketCells), [](int n) { return opensOn(marketCell(n) + "/Button_1", "BUYITEMS", buysOffer(n)); }),
    opens("panel/refresh", "BUYTIMES"),
    // No refresh is free, and each is charged in gold.
    paintsResource("panel/Image_Money", &data::ImagePaths::Common::gold),
    runs(showNextRefresh),
    runs(refusesPastTheLastRefresh),
});

void showFirstArenaGoods(Preview& preview, scene::Node& row);

/// What a node and those under it show, in the order built, kept by value: its pictures, texts and what is shown.
struct Look {
  bool visible = true;
  std::optional<std::string> picture;
  std::optional<std::string> text;
};

std::vector<Look> lookOf(scene::Node& from) {
  std::vector<Look> looks;
  scene::walk(from, [&looks](scene::Node& node) {
    Look look{.visible = node.visible};
    if (const auto* image = node.as<scene::ImageNode>()) look.picture = image->texture.name;
    if (const auto* text = node.as<scene::TextNode>()) look.text = text->text;
    looks.push_back(std::move(look));
  });
  return looks;
}

void putLook(const std::vector<Look>& looks, scene::Node& to) {
  auto next = looks.begin();
  scene::walk(to, [&next, &looks](scene::Node& node) {
    if (next == looks.end()) return;
    node.visible = next->visible;
    if (auto* image = node.as<scene::ImageNode>(); image && next->picture) image->texture.name = *next->picture;
    if (auto* text = node.as<scene::TextNode>(); text && next->text) text->setText(*next->text);
    ++next;
  });
}

scene::Node* firstOf(scene::Node& cell, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (scene::Node* found = cell.find(name)) return found;
  }
  return nullptr;
}

/// What a cell shows of its goods, for the purchase dialog that its buy opens: the slot, the name, the price paid (the
/// lower one where a list price is struck through) and the currency's picture.
struct CellGoods {
  std::vector<Look> slot;
  std::optional<std::string> name;
  std::optional<std::string> price;
  std::optional<std::string> currency;
};

CellGoods goodsOf(scene::Node& cell) {
  CellGoods goods;
  if (scene::Node* slot = firstOf(cell, {"Icon"})) {
    goods.slot = lookOf(*slot);
  } else if (scene::Node* anchor = firstOf(cell, {"pos", "Image_2"}); anchor && !anchor->children().empty()) {
    goods.slot = lookOf(heldSlot(*anchor));
  }
  if (auto* name = firstOf(cell, {"Text_Name", "name"}); name && name->as<scene::TextNode>()) goods.name = name->as<scene::TextNode>()->text;
  scene::Node* struck = cell.find("offLine");
  scene::Node* price = struck && struck->visible ? cell.find("offPrice") : firstOf(cell, {"Price", "price"});
  if (price && price->as<scene::TextNode>()) goods.price = price->as<scene::TextNode>()->text;
  if (auto* currency = firstOf(cell, {"CostType", "type"}); currency && currency->as<scene::ImageNode>()) {
    goods.currency = currency->as<scene::ImageNode>()->texture.name;
  }
  return goods;
}

// Where a screen gives a cell no goods of the tables, what it sells is the server's: its buy opens the purchase dialog
// on the cell's own goods, as the cell shows them, one at its price. How many of them the player holds is the
// server's, and the dialog buys nothing.
void fillPurchaseOf(const CellGoods& goods, scene::Node& dialog) {
  showsGoods(dialog, true);
  if (!goods.slot.empty()) putLook(goods.slot, dialog.at("panel/icon"));
  if (goods.name) dialog.at<scene::TextNode>("panel/name").setText(*goods.name);
  dialog.at<scene::TextNode>("panel/num").setText("-");
  dialog.at<scene::TextNode>("panel/num1").setText("1");
  if (goods.price) dialog.at<scene::TextNode>("panel/num1_Copy_0").setText(*goods.price);
  if (goods.currency) dialog.at<scene::ImageNode>("panel/Image_297").texture.name = *goods.currency;
}

Wire buys() {
  return runs([](Preview& preview, scene::Node& cell) {
    whenTapped(cell.at("Button_1"), [&preview, &cell] {
      preview.openFilled("BUYITEMS", [goods = goodsOf(cell)](Preview&, scene::Node& dialog) { fillPurchaseOf(goods, dialog); });
    });
  });
}

// A market cell shown alone, outside the market, stands for the market's first offer; with none, it stays hidden as
// the market's empty cells do.
const Wiring goods[] = {
    wiring("ui/shop/ShopItem").of({
        runs([](Preview& preview, scene::Node& cell) {
          if (cell.as<scene::NestedLayout>()) return;
          const data::ShopOffer* first = marketOffer(preview, 1);
          cell.visible = first != nullptr;
          if (first) showOffer(preview, cell, *first);
        }),
        opensOn("Button_1", "BUYITEMS", buysOffer(1)),
    }),
    wiring("ui/shop/ShopItem2").of({buys(), itemIn("Image_2")}),
    wiring("ui/shop/ShopItem3").of({buys()}),
    wiring("ui/shop/ShopItem5").of({buys()}),
    wiring("ui/shop/ShopItem6").of({buys(), itemIn("pos"), runs(showFirstArenaGoods)}),
    wiring("ui/shop/ShopItem7").of({buys()}),
    wiring("ui/shop/ShopTowerItem").of({buys(), itemIn("pos")}),
};

// The figure's slot reaches past the popup's right edge, so the preview moves it in.
Wiring shopkeeper(std::string_view shop) {
  return wiring(shop).of({figureIn("panel/body", {260, 410}, {976, 32})});
}

const Wiring shopkeepers[] = {
    shopkeeper("ui/shop/ShopTower"),
    shopkeeper("ui/shop/ShopUI1"),
    shopkeeper("ui/shop/ShopEquip"),
    shopkeeper("ui/shop/ShopGems"),
};

// The readouts show the player's gold, the storm realm's coins and the highest floor cleared.
void showTowerReadouts(Preview& preview, scene::Node& root) {
  setText(root, "panel/Text_Gold", preview.sample().player.gold);
  setText(root, "panel/Text_Taiping", held(preview, kTowerCoin));
  setText(root, "panel/Text_MaxPass", preview.sample().arena.towerFloorCleared);
}

/// A chest of the normal course, and the battle floor after which it stands.
struct TowerChest {
  const data::TowerFloor* chest;
  int floor;
};

std::vector<TowerChest> towerChests(Preview& preview) {
  std::vector<TowerChest> chests;
  int floor = 0;
  for (const data::TowerFloor& row : preview.tables().load(data::Config_dimNormal)) {
    if (row.isChest()) {
      chests.push_back({&row, floor});
    } else {
      floor = row.level;
    }
  }
  return chests;
}

bool chestWaits(Preview& preview, const TowerChest& chest) {
  return preview.sample().arena.towerFloorCleared >= chest.floor && !claimed(preview, "Config_dimNormal", chest.chest->id);
}

constexpr std::string_view kTowerRewards = "rewards";

// The rewards tab lists the normal course's chests in their order, in a list that scrolls: each row shows the chest's
// first item in its slot and any second beside its price, the floor that reaches it, and claims it once that floor is
// cleared. The tab's red dot calls while a chest reached waits to be claimed.
void listTowerChests(Preview& preview, scene::Node& root) {
  const std::vector<TowerChest> chests = towerChests(preview);
  scene::Node& list = scrollingList(preview, root.at("panel/Image_6"), kTowerRewards);
  root.at("panel/button2/tishi").visible =
      std::ranges::any_of(chests, [&preview](const TowerChest& chest) { return chestWaits(preview, chest); });
  if (chests.empty()) return;
  placeRows(preview, list, rows("", "ui/shop/ShopTowerItem", static_cast<int>(chests.size())).cell(570, 120));
  auto next = chests.begin();
  for (scene::Node* row : rowsOf(list)) {
    if (next == chests.end()) break;
    const TowerChest& chest = *next++;
    const std::vector<data::Reward>& rewards = *chest.chest->reward;
    if (!rewards.empty()) {
      fillSlot(preview, heldSlot(row->at("pos")), rewards.front());
    }
    setText(*row, "name", std::to_string(chest.floor) + "층 " + chest.chest->name);
    const bool reached = preview.sample().arena.towerFloorCleared >= chest.floor;
    const bool taken = claimed(preview, "Config_dimNormal", chest.chest->id);
    setText(*row, "condition", taken ? std::string("수령 완료") : reached ? std::string("수령 가능")
                                                                          : "최고 클리어 " + std::to_string(chest.floor) + "층 필요");
    row->at("type").visible = false;
    row->at("price").visible = false;
    const bool second = rewards.size() > 1;
    row->at("type1").visible = second;
    row->at("price1").visible = second;
    if (second) {
      row->at<scene::ImageNode>("type1").texture.name = lookOfReward(preview.tables(), rewards[1]).picture;
      setText(*row, "price1", rewards[1].count);
    }
    row->at("tuijian").visible = false;
    row->at<scene::ButtonNode>("Button_1").title = "수령";
    claims(preview, row->at("Button_1"), {"Config_dimNormal", chest.chest->id, reached, rewards});
  }
}

constexpr std::string_view kTowerGoods = "goods";

std::vector<data::TowerGoods> towerGoods(Preview& preview) {
  return data::towerGoods(preview.tables().load(data::Config_dimNormal), preview.tables().load(data::Config_Item));
}

// A row of the goods tab: a pack priced in the realm's coins. It says the floor that opens it, and its buy greys below
// that floor or while the coins fall short; a buy spends the price and gives the pack, and the shop shows the new
// counts.
void fillTowerGoodsRow(Preview& preview, scene::Node& row, const data::TowerGoods& each) {
  const data::Reward pack{data::RewardType::Item, each.itemId, each.count};
  fillSlot(preview, heldSlot(row.at("pos")), pack);
  setText(row, "name", lookOfReward(preview.tables(), pack).name);
  const bool reached = preview.sample().arena.towerFloorCleared >= each.floor;
  setText(row, "condition", reached ? std::string("최고 클리어 ") + std::to_string(each.floor) + "층" : "최고 클리어 " + std::to_string(each.floor) + "층 필요");
  row.at<scene::ImageNode>("type").texture.name = "icons_item" + std::to_string(kTowerCoin) + ".png";
  setText(row, "price", each.price);
  row.at("type1").visible = row.at("price1").visible = false;
  // No goods of the realm are recommended above the others.
  row.at("tuijian").visible = false;
  row.at<scene::ButtonNode>("Button_1").enabled = reached && held(preview, kTowerCoin) >= each.price;
  // The preview fills the shop again after the purchase.
  whenTapped(row.at("Button_1"), [&preview, each] {
    std::int64_t& coins = preview.sample().items[kTowerCoin];
    if (preview.sample().arena.towerFloorCleared < each.floor || coins < each.price) return;
    data::takeFrom(coins, each.price);
    data::addTo(preview.sample().items[each.itemId], each.count);
  });
}

// The goods tab lists what the chests of the climb give, a row each, in a list that scrolls.
void listTowerGoods(Preview& preview, scene::Node& root) {
  const std::vector<data::TowerGoods> goods = towerGoods(preview);
  scene::Node& list = scrollingList(preview, root.at("panel/Image_6"), kTowerGoods);
  if (goods.empty()) return;
  placeRows(preview, list, rows("", "ui/shop/ShopTowerItem", static_cast<int>(goods.size())).cell(570, 120));
  auto next = goods.begin();
  for (scene::Node* row : rowsOf(list)) {
    if (next == goods.end()) break;
    fillTowerGoodsRow(preview, *row, *next++);
  }
}

const Wiring towerShop = wiring("ui/shop/ShopTower").of({
    runs(showTowerReadouts),
    runs(listTowerChests),
    runs(listTowerGoods),
    tabs({tab("panel/button1", shows("panel/Image_6/goods")), tab("panel/button2", shows("panel/Image_6/rewards"))}),
});

std::vector<const data::ShopGoodsRow*> arenaGoods(Preview& preview) {
  std::vector<const data::ShopGoodsRow*> goods;
  for (const data::ShopGoodsRow& row : preview.tables().load(data::Config_ArenaShopDropItem)) goods.push_back(&row);
  return goods;
}

// The readouts show the coins and the best place, and each row's buy button is grey while the coins fall short of its
// price.
void showArenaCoins(Preview& preview, scene::Node& shop) {
  setText(shop, "panel/zijin1zijin", preview.sample().items[Sample::kArenaCoin]);
  setText(shop, "panel/zijin1zijin_Copy", preview.sample().arena.bestRank);
  scene::Node* list = shop.at("panel/Image_138").find("goods");
  if (!list) return;
  const auto goods = arenaGoods(preview);
  auto next = goods.begin();
  for (scene::Node* row : rowsOf(*list)) {
    if (next == goods.end()) break;
    row->at<scene::ButtonNode>("Button_1").enabled = preview.sample().items[Sample::kArenaCoin] >= (*next++)->costNum;
  }
}

// The arena shop's goods are the rows of its own table, each priced in arena coins: a row's buy button spends its price
// and adds its goods. Which rows the server puts on offer is its own; the list holds them all, in key order, and
// scrolls.
void fillArenaRow(Preview& preview, scene::Node* shop, scene::Node& row, const data::ShopGoodsRow& goods) {
  const data::Reward reward = goods.goods();
  fillSlot(preview, heldSlot(row.at("pos")), reward);
  setText(row, "name", lookOfReward(preview.tables(), reward).name);
  // The table gives no condition and no list price.
  row.at("condition").visible = false;
  row.at("condition1").visible = false;
  row.at("oriprice").visible = false;
  row.at("down").visible = false;
  row.at<scene::ImageNode>("type").texture.name = "common_jingjibi.png";
  setText(row, "price", goods.costNum);
  row.at<scene::ButtonNode>("Button_1").enabled = preview.sample().items[Sample::kArenaCoin] >= goods.costNum;
  whenTapped(row.at("Button_1"), [&preview, shop, &row, &goods] {
    std::int64_t& coins = preview.sample().items[Sample::kArenaCoin];
    if (coins < goods.costNum) return;
    data::takeFrom(coins, goods.costNum);
    const data::Reward bought = goods.goods();
    if (bought.type == data::RewardType::Item) data::addTo(preview.sample().items[bought.id], bought.count);
    if (shop) {
      showArenaCoins(preview, *shop);
    } else {
      row.at<scene::ButtonNode>("Button_1").enabled = coins >= goods.costNum;
    }
  });
}

// A row shown alone, outside the arena shop, stands for the arena's first goods.
void showFirstArenaGoods(Preview& preview, scene::Node& row) {
  if (row.as<scene::NestedLayout>()) return;
  const auto goods = arenaGoods(preview);
  if (!goods.empty()) fillArenaRow(preview, nullptr, row, *goods.front());
}

void listArenaGoods(Preview& preview, scene::Node& root) {
  const auto goods = arenaGoods(preview);
  scene::Node& list = scrollingList(preview, root.at("panel/Image_138"), "goods");
  if (!goods.empty()) {
    placeRows(preview, list, rows("", "ui/shop/ShopItem6", static_cast<int>(goods.size())).cell(570, 120));
    auto next = goods.begin();
    for (scene::Node* row : rowsOf(list)) {
      if (next == goods.end()) break;
      fillArenaRow(preview, &root, *row, **next++);
    }
  }
  showArenaCoins(preview, root);
}

// The rewards tab lists what each band of the day's ranking is sent (`data::arenaDailyBands`), in rank order, in a
// list that scrolls: a row names its ranks and shows the reward in its slot, the arena coins that the goods are bought
// with. The rewards come by mail when the day's ranking is settled, so no row is claimed here and nothing on the tab
// waits for the player: its red dot stays down. Which band the player stands in today is the server's ranking.
void listArenaRewards(Preview& preview, scene::Node& root) {
  const auto bands = data::arenaDailyBands(preview.tables().load(data::Config_ArenaDayRankReward));
  scene::Node& list = scrollingList(preview, root.at("panel/Image_138"), "rewards");
  root.at("panel/button2/tishi").visible = false;
  if (bands.empty()) return;
  placeRows(preview, list, rows("", "ui/shop/ShopItem6", static_cast<int>(bands.size())).cell(570, 120));
  auto next = bands.begin();
  for (scene::Node* row : rowsOf(list)) {
    if (next == bands.end()) break;
    const data::ArenaDailyBand& band = *next++;
    const std::vector<data::Reward>& rewards = *band.row->reward;
    scene::Node& slot = heldSlot(row->at("pos"));
    slot.visible = !rewards.empty();
    if (!rewards.empty()) fillSlot(preview, slot, rewards.front());
    setText(*row, "name", data::arenaBandName(band));
    for (const char* part : {"condition", "condition1", "oriprice", "down", "type", "price", "Button_1", "tuijian"}) {
      if (scene::Node* node = row->find(part)) node->visible = false;
    }
  }
}

// The two unlabelled tabs stand for nothing: the goods leave the area while the rewards tab is chosen, and the rewards
// while the goods tab is.
const Wiring arenaShop = wiring("ui/shop/ShopUI1").of({
    runs(listArenaGoods),
    runs(listArenaRewards),
    // A tab's word is its art label: the text beside it says nothing.
    each(1, 2, says("panel/button#/info", "")),
    tabs({tab("panel/button1", shows("panel/Image_138/goods")), tab("panel/button2", shows("panel/Image_138/rewards"))}),
    hides("panel/button3"),
    hides("panel/button4"),
    each(3, 4, unanswered("panel/button#", "the arena shop lists its goods and its rewards alone, so its two unlabelled tabs stay hidden")),
});

/// The currency of a shop whose goods are made from the items (`data/economy/shop_stock.h`): its picture on the cells,
/// and what the player holds of it, which a buy spends.
struct StockCurrency {
  std::string picture;
  std::function<std::int64_t&(Sample&)> held;
};

StockCurrency equipmentCoins() {
  return {"icons_item" + std::to_string(kEquipmentCoin) + ".png",
          [](Sample& sample) -> std::int64_t& { return sample.items[kEquipmentCoin]; }};
}

StockCurrency expeditionGold() {
  return {"kuafuzhan_huangjin.png", [](Sample& sample) -> std::int64_t& { return sample.crossServer.expeditionGold; }};
}

StockCurrency gold() {
  return {"common2_gold.png", [](Sample& sample) -> std::int64_t& { return sample.player.gold; }};
}

// A cell shows its goods in its slot, their name and their price in the shop's currency. Its buy is grey while the
// currency held falls short; a buy spends the price and gives the pack at once, and the shop shows the new counts. No
// goods is recommended above the others, struck down, sold out or held to a time.
void fillStockCell(Preview& preview, scene::Node& cell, const data::StockGoods& goods, const StockCurrency& currency) {
  const data::Reward pack{data::RewardType::Item, goods.itemId, goods.count};
  scene::Node* slot = cell.find("Icon");
  fillSlot(preview, slot ? *slot : heldSlot(cell.at("Image_2")), pack);
  if (scene::Node* name = cell.find("Text_Name")) name->as<scene::TextNode>()->setText(lookOfReward(preview.tables(), pack).name);
  cell.at<scene::ImageNode>("CostType").texture.name = currency.picture;
  setText(cell, "Price", goods.price);
  for (const char* mark : {"offPrice", "offLine", "tuijian", "recommend", "soldout", "xiangou", "xiangounum"}) {
    if (scene::Node* node = cell.find(mark)) node->visible = false;
  }
  cell.at<scene::ButtonNode>("Button_1").enabled = currency.held(preview.sample()) >= goods.price;
  whenTapped(cell.at("Button_1"), [&preview, goods, held = currency.held] {
    std::int64_t& purse = held(preview.sample());
    if (purse < goods.price) return;
    data::takeFrom(purse, goods.price);
    data::addTo(preview.sample().items[goods.itemId], goods.count);
  });
}

struct StockGrid {
  std::string layout;
  int columns;
  scene::Size cell;
  double scale = 1;
};

// The goods go into a list of that name over the goods area, which scrolls, a cell for each.
void listStock(Preview& preview, scene::Node& area, std::string_view name, const std::vector<data::StockGoods>& goods,
               const StockGrid& grid, const StockCurrency& currency) {
  scene::Node& list = scrollingList(preview, area, name);
  if (goods.empty()) return;
  placeRows(preview, list,
            rows("", grid.layout, static_cast<int>(goods.size())).scale(grid.scale).columns(grid.columns).cell(grid.cell.width, grid.cell.height));
  auto next = goods.begin();
  for (scene::Node* cell : rowsOf(list)) {
    if (next == goods.end()) break;
    fillStockCell(preview, *cell, *next++, currency);
  }
}

/// Whether the currency held pays for one of a tab's goods: something to buy, which the tab's red dot calls.
bool paysForOne(Preview& preview, const std::vector<data::StockGoods>& goods, const StockCurrency& currency) {
  const std::int64_t held = currency.held(preview.sample());
  return std::ranges::any_of(goods, [held](const data::StockGoods& each) { return held >= each.price; });
}

std::string stockTab(int tab) { return "tab" + std::to_string(tab); }

// The six tabs of the equipment shop and of the cross-server shop list the equipment's materials and its pieces from
// green to red (`data::equipmentShopGoods`), each in a list of its own; the green and the purple tabs carry a dot,
// which calls while the currency held pays for one of their goods.
Wire listsEquipmentTabs(std::string panel, std::string area, StockGrid grid, std::function<StockCurrency()> currency) {
  return runs([panel = std::move(panel), area = std::move(area), grid = std::move(grid), currency](Preview& preview, scene::Node& root) {
    const StockCurrency paid = currency();
    for (int tab = 1; tab <= data::kEquipmentShopTabs; ++tab) {
      const auto goods = data::equipmentShopGoods(preview.tables().load(data::Config_Item), tab);
      listStock(preview, root.at(area), stockTab(tab), goods, grid, paid);
      if (scene::Node* dot = root.find(panel + "button" + std::to_string(tab) + "/tishi")) {
        dot->visible = paysForOne(preview, goods, paid);
      }
    }
  });
}

// The readouts show the player's gold and its equipment coins and essence; the goods are priced in the coins.
const Wiring equipmentShop = wiring("ui/shop/ShopEquip").of({
    runs([](Preview& preview, scene::Node& root) {
      setText(root, "panel/Text_3", preview.sample().player.gold);
      setText(root, "panel/Text_2", held(preview, kEquipmentCoin));
      setText(root, "panel/Text_1", held(preview, kEquipmentEssence));
    }),
    listsEquipmentTabs("panel/", "panel/Image_138", {"ui/shop/ShopItem3", 2, {270, 138}}, equipmentCoins),
    tabs({each(1, data::kEquipmentShopTabs, [](int n) { return tab("panel/button" + std::to_string(n), shows("panel/Image_138/" + stockTab(n))); })}),
});

// The gem shop sells the gems of the first levels in gold (`data::gemShopGoods`); its one tab's list scrolls.
const Wiring gemShop = wiring("ui/shop/ShopGems").of({
    runs([](Preview& preview, scene::Node& root) {
      setText(root, "panel/Text_3", preview.sample().player.gold);
      listStock(preview, root.at("panel/Image_138"), "goods", data::gemShopGoods(preview.tables().load(data::Config_Stone)),
                {"ui/shop/ShopItem2", 3, {188, 208}, 0.85}, gold());
    }),
    // The tab's word is its art label: the text beside it says nothing.
    says("panel/button1/info", ""),
    plainTabs(1),
});

// The expedition's gold shows in the first readout; the other two stay hidden, as built. The six tabs of the goods
// kinds show with their words, and the chosen one lights; they sell what the equipment shop's do, in the expedition's
// gold.
const Wiring crossServerShop = wiring("ui/shop/ShopKuafu").of({
    runs([](Preview& preview, scene::Node& root) { setText(root, "Text_1", preview.sample().crossServer.expeditionGold); }),
    each(1, 6, shows("button#")),
    each(3, 4, shows("button#/info")),
    listsEquipmentTabs("", "Image_138", {"ui/shop/ShopItem7", 4, {134, 226}}, expeditionGold),
    tabs({each(1, data::kEquipmentShopTabs, [](int n) { return tab("button" + std::to_string(n), shows("Image_138/" + stockTab(n))); })}),
    paints("Image_35", kPopupBack),
    paints("man", kFigurePicture, {200, 410}),
    closes("Button_8"),
});

// A cell opened by itself stands for the first goods of the shop that lists it, on the tab on which the shop opens,
// with its buy as it acts there; with no goods there, the shop lists no cell, and the cell shows nothing.
Wire standsForFirstStock(std::function<std::vector<data::StockGoods>(Preview&)> goodsOf,
                         std::function<StockCurrency()> currency) {
  return fillsAsFirstRow([goodsOf = std::move(goodsOf), currency = std::move(currency)](Preview& preview, scene::Node& cell) {
    const std::vector<data::StockGoods> goods = goodsOf(preview);
    cell.visible = !goods.empty();
    if (!goods.empty()) fillStockCell(preview, cell, goods.front(), currency());
  });
}

std::vector<data::StockGoods> firstEquipmentTab(Preview& preview) {
  return data::equipmentShopGoods(preview.tables().load(data::Config_Item), 1);
}

const Wiring firstGoods[] = {
    wiring("ui/shop/ShopItem2").of({standsForFirstStock([](Preview& preview) { return data::gemShopGoods(preview.tables().load(data::Config_Stone)); }, gold)}),
    wiring("ui/shop/ShopItem3").of({standsForFirstStock(firstEquipmentTab, equipmentCoins)}),
    // The cross-server shop's cells, which the royal treasury's cells share.
    wiring("ui/shop/ShopItem7").of({standsForFirstStock(firstEquipmentTab, expeditionGold)}),
    wiring("ui/shop/ShopTowerItem").of({fillsAsFirstRow([](Preview& preview, scene::Node& row) {
      const std::vector<data::TowerGoods> goods = towerGoods(preview);
      row.visible = !goods.empty();
      if (!goods.empty()) fillTowerGoodsRow(preview, row, goods.front());
    })}),
};

}  // namespace

const data::ShopOffer* marketOfferOfItem(Preview& preview, int item) {
  for (const data::ShopOffer& offer : preview.tables().load(data::Config_ShopDropItem)) {
    const data::Reward goods = offer.goods();
    if (offer.shopType == kMarketShopType && goods.type == data::RewardType::Item && goods.id == item) return &offer;
  }
  return nullptr;
}

void openMarketPurchaseOf(Preview& preview, int item) {
  const data::ShopOffer* offer = marketOfferOfItem(preview, item);
  if (!offer) return;
  const int level = preview.sample().player.level;
  const int shopLevel = [&] {
    const data::ShopOpening* opening = preview.tables().load(data::Config_ShopNeedLv).find(kMarketShopType);
    return opening ? opening->lv : 0;
  }();
  if (level < offer->level || !data::shopTypeOpen(preview.tables().load(data::Config_ShopNeedLv), kMarketShopType, level)) {
    const auto& tip = preview.tables().load(data::Config_GameData).levelUp.openTip;
    showToast(preview, lookOfReward(preview.tables(), offer->goods()).name + " " +
                           data::fillPositional(tip, {std::to_string(std::max(offer->level, shopLevel))}));
    return;
  }
  openWired(preview, "BUYITEMS", {buysOfferOf([id = offer->id](Preview& shown) {
              return shown.tables().load(data::Config_ShopDropItem).find(id);
            })});
}

}  // namespace keel::app
