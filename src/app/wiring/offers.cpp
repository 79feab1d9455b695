// The VIP and recharge screen, the packs on offer and the shops that stay for a time.

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "app/connect.h"
#include "app/filling/rewards.h"
#include "app/placing.h"
#include "app/preview.h"
#include "app/wiring/features.h"
#include "app/wiring/shared.h"
#include "app/wiring/waiting.h"
#include "data/captain/mounts.h"
#include "data/config/mount_lookups.h"
#include "data/config/settings.h"
#include "data/economy/recharge.h"
#include "data/economy/recharge_rewards.h"
#include "data/economy/shop_stock.h"
#include "data/economy/shops.h"
#include "data/economy/vip.h"
#include "data/saturated.h"
#include "data/text/language.h"
#include "data/text/placeholders.h"
#include "platform/scene/scrolling.h"
#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

// VIP and recharge.

using scene::Node;
using scene::TextNode;

/// The header: the level reached, the next one, the recharge still missing and the way toward it.
void showVipState(Preview& preview, Node& screen) {
  const auto& levels = preview.tables().load(data::Config_Vip);
  const data::VipLevel* reached = data::vipLevelFor(levels, preview.sample().player.vipExp);
  const std::optional<std::int64_t> missing = data::vipExpToNextLevel(levels, preview.sample().player.vipExp);
  const int level = reached ? reached->id : 0;
  setText(screen, "panel/lv", std::to_string(level));
  setText(screen, "panel/Image_2/lv_Copy", std::to_string(missing ? data::saturatedSum(level, 1) : level));
  setText(screen, "panel/Text_4", std::to_string(missing.value_or(0)));
  // The figures count the way that the bar fills, from the level reached toward the next; at the highest level the
  // bar is full, and so are they.
  const std::int64_t vipExp = preview.sample().player.vipExp;
  const data::VipProgress progress = data::vipLevelProgress(levels, vipExp).value_or(data::VipProgress{.gained = vipExp, .needed = vipExp});
  setText(screen, "panel/exp", fmt::format("{}/{}", progress.gained, progress.needed));
  screen.at<scene::ProgressBarNode>("panel/LoadingBar").percent = data::vipProgressPercent(levels, vipExp);
}

constexpr std::string_view kVipPage = "panel/level/vip";

/// What the page of a VIP level shows: its privilege lines and the prices of its packs.
struct VipPage {
  std::vector<std::string> privileges;
  int cheapPrice = 0;  ///< What the special-price pack costs,
  int fullPrice = 0;   ///< and what it would cost undiscounted.
  int freeValue = 0;   ///< The value of the free pack.
  std::vector<data::Reward> cheapPack;
  std::vector<data::Reward> freePack;
};
using VipPages = std::vector<VipPage>;

/// The VIP view shows one level's page at a time, of the levels that have privileges, and arrows toward the others.
/// The page lists every one of the level's privilege lines, the first of which names the recharge that the level
/// needs, in a list that scrolls.
/// A pack's slots show its items left to right; slots beyond its items stay empty.
void showPack(Preview& preview, Node& page, std::string_view slots, const std::vector<data::Reward>& items) {
  for (std::size_t n = 1; n <= 3; ++n) {
    Node& anchor = page.at(std::string(slots) + std::to_string(n));
    anchor.visible = n <= items.size();
    if (anchor.visible) fillSlot(preview, heldSlot(anchor), items[n - 1]);
  }
}

/// The packs of a level are open to a player who has reached it, each once: the free pack is claimed, the discount pack
/// bought for its gold, which the player must have; either pays its items.
void takePacks(Preview& preview, Node& page, int level, const VipPage& shown) {
  const data::VipLevel* reached = data::vipLevelFor(preview.tables().load(data::Config_Vip), preview.sample().player.vipExp);
  const bool open = reached && reached->id >= level;
  claims(preview, page.at("mbuy"), {"Config_Vip.freeBag", level, open, shown.freePack});
  auto& buy = page.at<scene::ButtonNode>("hbuy");
  const auto canBuy = [&preview, level, open, price = shown.cheapPrice] {
    return open && !claimed(preview, "Config_Vip.cheapBag", level) && preview.sample().player.gold >= price;
  };
  buy.enabled = canBuy();
  whenTapped(buy, [&preview, &buy, level, canBuy, price = shown.cheapPrice, pack = shown.cheapPack] {
    if (!canBuy()) return;
    data::takeFrom(preview.sample().player.gold, price);
    preview.sample().events.claimed.insert({"Config_Vip.cheapBag", level});
    buy.enabled = false;
    handOver(preview, pack);
  });
}

/// The page's arrows mark that privilege lines lie above or below the part of the list in view.
void pointPrivilegeArrows(Node& screen) {
  Node& page = screen.at("panel/level");
  const auto* lines = dynamic_cast<scene::ScrollNode*>(page.find("Image_211/lines"));
  page.at("upArrow").visible = lines && lines->offset() > 0.5;
  page.at("downArrow").visible = lines && lines->offset() < lines->range() - 0.5;
}

/// A level's page: its number, its two packs, their prices and how each is taken, and its privilege lines.
void fillVipPage(Preview& preview, Node& page, int level, const VipPage& shownPage) {
  setText(page, "vip", std::to_string(level));
  const std::vector<std::string>& privileges = shownPage.privileges;
  // The packs are titled by the level that they belong to and the way that each is taken, as their buttons word it.
  setText(page, "hinfo", fmt::format("VIP{} 특가 패키지", level));
  setText(page, "minfo", fmt::format("VIP{} 무료 패키지", level));
  setText(page, "hprice1", std::to_string(shownPage.cheapPrice));
  setText(page, "hprice", std::to_string(shownPage.fullPrice));
  setText(page, "mprice", std::to_string(shownPage.freeValue));
  showPack(preview, page, "h", shownPage.cheapPack);
  showPack(preview, page, "m", shownPage.freePack);
  takePacks(preview, page, level, shownPage);
  Node& list = scrollingList(preview, page.at("Image_211"), "lines");
  if (!privileges.empty()) {
    placeRows(preview, list, rows("", "ui/home/PrivilegeItem", static_cast<int>(privileges.size())).cell(585, 36).at(-50, 0));
  }
  std::size_t shown = 0;
  for (Node* row : rowsOf(list)) {
    setText(*row, "Text_Desc", privileges[shown]);
    row->at("Image_Char").visible = shown == 0;
    row->at("Image_Dot").visible = shown != 0;
    ++shown;
  }
}

void showVipPage(Preview& preview, Node& screen, int level, const VipPages& pages) {
  const int highest = static_cast<int>(pages.size()) - 1;
  setText(screen, "panel/page", fmt::format("{}/{}", level, highest));
  screen.at("panel/zuo").visible = level > 1;
  screen.at("panel/you").visible = level < highest;
  fillVipPage(preview, screen.at("panel/level"), level, pages.at(static_cast<std::size_t>(level)));
  pointPrivilegeArrows(screen);
}

/// The recharge view's arrows mark that more cards lie beyond the left or the right edge.
void pointListArrows(Node& screen) {
  const auto& list = screen.at<scene::ListNode>("panel/ListView");
  screen.at("panel/listZuo").visible = list.visible && list.offset() > 0.5;
  screen.at("panel/listYou").visible = list.visible && list.offset() < list.range() - 0.5;
}

/// Shows one of the two views, with the arrows and the counter that belong to it.
void showView(Preview& preview, Node& screen, bool vip, const VipPages& pages) {
  screen.at("panel/ListView").visible = !vip;
  for (const char* page : {"panel/level", "panel/page"}) screen.at(page).visible = vip;
  pointListArrows(screen);
  // The button names the view that it leads to.
  screen.at<scene::ButtonNode>("panel/Button_1").title = vip ? "충전" : "특권";
  if (vip) {
    // Without a level past the first, the VIP view keeps its template.
    if (pages.size() >= 2) {
      const int highest = static_cast<int>(pages.size()) - 1;
      const int level = trailingNumber(screen.at<TextNode>(kVipPage).text).value_or(1);
      showVipPage(preview, screen, std::clamp(level, 1, highest), pages);
    }
  } else {
    screen.at("panel/zuo").visible = screen.at("panel/you").visible = false;
  }
}

VipPages vipPages(Preview& preview) {
  const auto& levels = preview.tables().load(data::Config_Vip);
  VipPages pages;
  for (const data::VipLevel& level : levels) {
    // The levels run from 0 without a gap; a key past the count of rows has no page, and sizes nothing.
    if (level.id < 0 || level.id >= std::ssize(levels)) continue;
    pages.resize(std::max<std::size_t>(pages.size(), static_cast<std::size_t>(level.id) + 1));
    pages.at(static_cast<std::size_t>(level.id)) =
        VipPage{data::vipPrivilegeLines(level), level.cheapBagCost2, level.cheapBagCost1, level.freeBagCost,
                *level.cheapBag, *level.freeBag};
  }
  return pages;
}

/// The page that the VIP view opens on: the level reached, and at least the first; none without a level past it.
std::optional<int> firstVipPage(Preview& preview, const VipPages& pages) {
  const int highest = static_cast<int>(pages.size()) - 1;
  if (highest < 1) return std::nullopt;
  const data::VipLevel* reached = data::vipLevelFor(preview.tables().load(data::Config_Vip), preview.sample().player.vipExp);
  return std::clamp(reached ? reached->id : 1, 1, highest);
}

void connectViews(Preview& preview, Node& screen) {
  auto pages = std::make_shared<VipPages>(vipPages(preview));
  const int highest = static_cast<int>(pages->size()) - 1;
  if (const std::optional<int> first = firstVipPage(preview, *pages)) setText(screen, kVipPage, std::to_string(*first));
  showView(preview, screen, false, *pages);
  preview.everyFrame(screen, [&screen](double) {
    pointListArrows(screen);
    pointPrivilegeArrows(screen);
  });
  whenTapped(screen.at("panel/Button_1"),
             [&preview, &screen, pages] { showView(preview, screen, !screen.at("panel/level").visible, *pages); });
  if (highest < 1) return;
  for (const auto& [arrow, by] : {std::pair{"panel/zuo", -1}, std::pair{"panel/you", 1}}) {
    whenTapped(screen.at(arrow), [&preview, &screen, pages, by, highest] {
      const int level = trailingNumber(screen.at<TextNode>(kVipPage).text).value_or(1) + by;
      showVipPage(preview, screen, std::clamp(level, 1, highest), *pages);
    });
  }
}

std::vector<const data::RechargeProduct*> offeredProducts(Preview& preview) {
  return data::offeredRechargeProducts(preview.tables().load(data::Config_Recharge), preview.sample().player.level,
                                       preview.tables().load(data::Config_Sys).hideCharges);
}

/// A product's card: its name, its price and the badge that suits it: the daily gold of a pass, or the gold that a
/// top-up returns.
void fillProductCard(Preview& preview, Node& card, const data::RechargeProduct& product) {
  const auto& texts = preview.tables().load(data::Config_Language);
  const std::string* before = data::findText(texts, std::string("yuan_head"));
  const std::string* after = data::findText(texts, std::string("yuan"));
  setText(card, "Text_1", product.name);
  setText(card, "price", data::rechargePriceText(product.rmb, before ? *before : "", after ? *after : ""));
  const data::RechargeCredit credit = data::rechargeCredit(product);
  const char* badge = credit.cardDays > 0 ? "meiri" : product.rebateGold > 0 ? "ewai"
                                                  : product.firstDouble != 0 ? "shouci"
                                                                             : "";
  for (const char* each : {"shouci", "meiri", "ewai"}) card.at(each).visible = badge == std::string_view(each);
  if (*badge) {
    const int amount = credit.cardDays > 0 ? credit.dailyGold : product.rebateGold > 0 ? product.rebateGold
                                                                                       : product.gold;
    setText(card, std::string(badge) + "/yuanbao", std::to_string(amount));
  }
  card.at("timeleft").visible = false;
}

/// One card for each product that the sample player is offered. The purchase is the store's, and the buy button waits
/// for it.
void offerProducts(Preview& preview, Node& screen) {
  const std::vector<const data::RechargeProduct*> offered = offeredProducts(preview);
  auto& list = screen.at<scene::ListNode>("panel/ListView");
  placeRows(preview, list, rows("panel/ListView", "ui/home/PayNode", static_cast<int>(offered.size())).cell(240, 460));
  std::size_t next = 0;
  for (const auto& block : list.children()) {
    if (next == offered.size() || block->children().empty()) break;
    fillProductCard(preview, *block->children().front(), *offered[next++]);
  }
}

// The bar's title is the word VIP, as the friends' rows draw it.
const Wiring vipAndRecharge = wiring("ui/home/VipAndPay").of({
    madeTouchable("panel/zuo", "the arrows step to the VIP levels' pages below and above"),
    madeTouchable("panel/you", "the arrows step to the VIP levels' pages below and above"),
    paints("node_top/bg_top/Image_name_bg/Image_name", "artText2_vip.png"),
    runs(showVipState),
    runs(offerProducts),
    holds("panel", "ui/home/VipNode").named("level").at(595.5, 309),
    runs(connectViews),
});

// Opened by itself, a card stands for the first product offered; with none offered, the list shows no card.
const Wiring product = wiring("ui/home/PayNode").of({
    unanswered("Button_5", "a purchase is a payment, which the preview leaves out"),
    paints("tu", "common2_libao.png", {130, 130}),
    shows("shouci"),
    fillsAsFirstRow([](Preview& preview, Node& card) {
      const std::vector<const data::RechargeProduct*> offered = offeredProducts(preview);
      card.visible = !offered.empty();
      if (!offered.empty()) fillProductCard(preview, card, *offered.front());
    }),
});
// A limited pack is a product with a count and a time of its own, which no product of the table has: no card of one is
// listed.
const Wiring limitedPack = wiring("ui/home/PayNode1").of({unanswered("Button_4", "a purchase is a payment, which the preview leaves out")});
const Wiring pointsItem = wiring("ui/home/PayNode2").of({
    madeTouchable("Image_35", "a tap on a card selects it"),
    toggles("Image_35", "Image_liang"),
    fillsAsFirstRow(fillFirstExchangeCard),
});
const Wiring privilegeLine = wiring("ui/home/PrivilegeItem").of({hides("Image_Char")});

// The VIP screen that holds the page gives its two buttons the packs of the level on show. Opened by itself, the page
// is the one that the VIP view opens on, with its two packs to take.
const Wiring vipPage = wiring("ui/home/VipNode").of({
    unanswered("hbuy", "the VIP screen that holds the page sells the pack of the level on show"),
    unanswered("mbuy", "the VIP screen that holds the page gives the free pack of the level on show"),
    hides("upArrow"),
    each(1, 3, itemIn("h#")),
    each(1, 3, itemIn("m#")),
    fillsAsFirstRow([](Preview& preview, Node& page) {
      const VipPages pages = vipPages(preview);
      if (const std::optional<int> first = firstVipPage(preview, pages)) {
        fillVipPage(preview, page, *first, pages.at(static_cast<std::size_t>(*first)));
      }
    }),
});

// Offers.

/// The five slots show the gifts of the first recharge in their order; slots beyond the gifts are hidden.
void showFirstRechargeGifts(Preview& preview, Node& popup) {
  const std::vector<data::Reward> package = data::firstRechargePackage(preview.tables().load(data::Config_FirstRecharge));
  if (package.empty()) return;
  for (std::size_t n = 0; n < data::kFirstRechargeSlots; ++n) {
    Node& slot = popup.at("panel/icon" + std::to_string(n + 1));
    slot.visible = n < package.size();
    if (!slot.visible) continue;
    // Each gift tells what it is when tapped, as it does on the reward popup once claimed.
    fillSlot(preview, slot, package[n]);
    explainOnTap(preview, slot, package[n]);
  }
}

/// Before a first recharge the button leads to the recharge screen; once the player has recharged, it claims the
/// package, once, all its gifts together.
void claimsFirstRecharge(Preview& preview, Node& popup) {
  if (preview.sample().player.vipExp <= 0) return;  // before the first recharge, the button leads to it
  claims(preview, popup.at("panel/Button_12"),
         {"Config_FirstRecharge", 1, true, data::firstRechargePackage(preview.tables().load(data::Config_FirstRecharge))});
}

const Wiring firstRecharge = wiring("ui/activity/FirstCharge").of({
    unanswered("panel/Image_2", "it takes the taps meant for what lies under it"),
    paints("panel/bg", kFigurePicture, {240, 500}),
    runs(showFirstRechargeGifts),
    leadsToRecharge("panel/Button_12"),
    runs(claimsFirstRecharge),
});

// The recharge's points, one a gold recharged in the running event, buy the offers of the running limited draw's shop
// at their prices. How long is left until the reset is the server's.
const Wiring pointsExchange = wiring("ui/activity/Activity2").of({
    paints("panel/bg", kPopupBack, {1172, 566}),
    runs([](Preview& preview, Node& exchange) { fillPointsExchange(preview, exchange, ExchangePoints::Recharge); }),
});

/// The offered pet's name, found in the mount catalogue by its item. An item that names no pet leaves the
/// placeholder.
void showOfferedPet(Preview& preview, Node& popup) {
  const data::GameData& game = preview.tables().load(data::Config_GameData);
  const data::MountAvatar pet = data::getMountAvatarId(game, preview.sample().events.petPackItem);
  if (pet.index < 1) return;
  popup.at<TextNode>("panel/Text_Name_6").setText(game.gameMountDataCache[static_cast<std::size_t>(pet.index - 1)].name);
}

/// The pack's pet comes at the first pet level, whatever the player's own pet has reached: that level's attack,
/// defence and HP, a line each. With no level in the table it brings none.
void showOfferedPetsAttributes(Preview& preview, Node& popup) {
  const auto& levels = preview.tables().load(data::Config_MountUpRank);
  const data::MountLevel* first = levels.begin() == levels.end() ? nullptr : &*levels.begin();
  const auto line = [first](std::string_view word, std::string_view attribute) {
    return std::string(word) + " " + data::withSign(first ? data::saturatedRound<std::int64_t>(data::amountOf(first->stageAttri, attribute)) : 0);
  };
  popup.at<TextNode>("panel/Text_Info_2").setText(line("공격", "atk") + "\n" + line("방어", "def") + "\n" + line("HP", "maxHp"));
}

// The pack's items, price and time left are the server's, and so is which pet it is built around: the sample names
// one. The pet's screen model has no picture here, so the figure is the stand-in. The green line beside the
// attributes carries nothing of its own: the attributes are one block. The time left on the offer runs on the
// server's clock.
const Wiring petPack = wiring("ui/activity/ActivityMount").of({
    hides("panel/Text"),
    unanswered("panel/Image_429", "it takes the taps meant for what lies under it"),
    unanswered("panel/Button_Submit", "a purchase is a payment, which the preview leaves out"),
    runs(showOfferedPet),
    runs(showOfferedPetsAttributes),
    paints("panel/idle6_0003_2", kFigurePicture, {300, 300}, {23, 33}),
});

/// What the privilege card gives, a line each, from the game constants' privilege group: the expedition's sweeps with
/// the card against those without, the inn's free refreshes, the manor's free actions and the factor on its maximum
/// amounts. Each line names its feature as the open levels do; a feature without a name there has no line.
std::vector<std::string> privilegeCardLines(const data::GameData& game) {
  const data::GameData::PrivilegeCard& card = game.privilege;
  const auto& features = game.newBie.openLvs;
  const auto named = [&features](std::string_view feature) -> std::optional<std::string> {
    const auto found = features.find(std::string(feature));
    if (found == features.end() || found->second.name.empty()) return std::nullopt;
    return found->second.name;
  };
  std::vector<std::string> lines;
  if (const auto expedition = named("fourSideWar")) {
    lines.push_back(fmt::format("{} 소탕 {}회 (카드 없이 {}회)", *expedition, card.fourSidesMopup, card.oriFourSidesMopup));
  }
  if (const auto inn = named("inn")) lines.push_back(fmt::format("{} 무료 새로고침 매일 {}회", *inn, card.innHeroFreeTimes));
  if (const auto manor = named("manor")) {
    lines.push_back(fmt::format("{} 무료 이용 {}회", *manor, card.manorFreeTimes));
    lines.push_back(fmt::format("{} 최대 보관량 {}배", *manor, card.manorMaxNumRate));
  }
  return lines;
}

// The content area lists what the card gives, from the top down, once: filled again, it keeps its lines.
void showPrivileges(Preview& preview, Node& root) {
  Node& area = root.at("panel/Image_Content");
  if (!area.children().empty()) return;
  const std::vector<std::string> lines = privilegeCardLines(preview.tables().load(data::Config_GameData));
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const scene::NodeRecord place{.name = "line" + std::to_string(n + 1),
                                  .position = {24, 259 - 40 - 52 * static_cast<float>(n)},
                                  .anchor = {0, 0.5}};
    area.add(std::make_unique<TextNode>(place, scene::TextRecord{.text = lines[n], .fontSize = 24}));
  }
}

// The card's purchase is a payment, which the preview leaves out; what it gives is the game constants' privilege group.
const Wiring privilegeCard = wiring("ui/activity/PrivilegeCard").of({
    unanswered("panel/Button_Buy", "a purchase is a payment, which the preview leaves out"),
    runs(showPrivileges),
    paints("panel", kPopupBack, {1142, 490}),
    paints("panel/body", kFigurePicture, {320, 440}),
});

// The pack on offer, its price, its time left and its purchase are the server's: the popup keeps the template's.
const Wiring timeLimitedPack = wiring("ui/home/TimeLimitBag").of({
    unanswered("panel/Button_Submit", "a purchase is a payment, which the preview leaves out"),
    paints("panel", kPopupBack, {600, 490}),
});

const Wiring giftShop = wiring("ui/activity/GiftShop").of({
    figureIn("panel/Image_2", {360, 600}, {320, 4}),
    rows("panel/bg", "ui/activity/GiftShopNode", 2).cell(748, 180),
    // With no pack chosen there is nothing to buy: the buy button stays grey until a cell is chosen. The packs on sale
    // and their purchase are the server's: the cells keep the template's, and the buy button of a chosen pack, a
    // payment, which the preview leaves out, waits.
    picksOne("panel/bg", "Image_2", "Image_liang", "panel/Button_1"),
    unanswered("panel/coverbg", "it takes the taps meant for what lies under it"),
});

const Wiring giftShopRow = wiring("ui/activity/GiftShopNode").of({
    each(1, 2, group({hides("node#/tuijian"), hides("node#/zhe")})),
    each(1, 2, toggles("node#/Image_2", "node#/Image_liang")),
    each(1, 2, madeTouchable("node#/Image_2", "the cells hold no buttons: a tap on a cell chooses its pack")),
});

// The pack's items, its prices and its purchase are the server's, as no table fills the pack: its two item areas stay
// empty, and its prices hidden, as the template has them.
const Wiring greatValuePack = wiring("ui/home/BuyValueGiftBag").of({
    unanswered("panel/submit", "a purchase is a payment, which the preview leaves out"),
});

constexpr std::pair<const char*, data::FundKind> kFunds[] = {{"panel/Button_growup", data::FundKind::Growth},
                                                             {"panel/Button_haohua", data::FundKind::Luxury}};

constexpr const char* kFundList = "panel/ImgContent/levels";

std::vector<const data::FundReward*> fundLevels(Preview& preview, data::FundKind type) {
  return preview.tables().load(data::Config_FundReward).where([type](const data::FundReward& row) { return row.type == type; });
}

bool fundBought(Preview& preview, data::FundKind type) {
  return preview.sample().events.fundsBought.contains(static_cast<int>(type));
}

/// The levels of a bought fund that the player has reached; a fund not bought pays nothing.
std::vector<const data::FundReward*> fundLevelsOpen(Preview& preview, data::FundKind type) {
  if (!fundBought(preview, type)) return {};
  return data::fundRewardsReached(preview.tables().load(data::Config_FundReward), type, preview.sample().player.level);
}

/// Whether a level of the fund is open and not yet claimed.
bool fundLevelWaits(Preview& preview, data::FundKind type) {
  const auto open = fundLevelsOpen(preview, type);
  return std::ranges::any_of(open, [&preview](const data::FundReward* row) { return !claimed(preview, "Config_FundReward", row->id); });
}

/// A tab's red dot: a level of its fund is open and not yet claimed.
void markFundTabs(Preview& preview, Node& screen) {
  for (const auto& [button, type] : kFunds) screen.at(std::string(button) + "/tishi").visible = fundLevelWaits(preview, type);
}

/// The claim button's faces are one picture in every state, so it shows its level's state as a box of steps does, and
/// its picture and its label with it: faint while the player's level is short of the row's, grey once claimed.
void showFundClaim(scene::ButtonNode& button, BoxState state) {
  showBox(button, state);
  for (const char* part : {"Image", "Text"}) {
    button.at(part).colour = button.colour;
    button.at(part).opacity = button.opacity;
  }
}

/// A level's row: the level at which it pays, its reward and its claim, which marks the level claimed and then calls
/// `afterClaim`.
void showFundRow(Preview& preview, Node& row, const data::FundReward& level, data::FundKind type,
                 const std::function<void()>& afterClaim) {
  // The row names the level at which it pays.
  auto& payoutLevel = row.at<TextNode>("Text_114");
  if (payoutLevel.text.find("%s") != std::string::npos) {
    payoutLevel.setText(data::fillPositional(payoutLevel.text, {std::to_string(level.playerLv)}));
  } else {
    putNumber(payoutLevel, level.playerLv);
  }
  // Beside its icon, which shows the count, the row names the reward that the level pays.
  const Rewards& rewards = *level.rewards;
  if (!rewards.empty()) {
    fillSlot(preview, row.at("ProjectNode_1"), rewards.front());
    setText(row, "Text_113", lookOfReward(preview.tables(), rewards.front()).name);
  }
  auto& button = row.at<scene::ButtonNode>("Button_2");
  const std::vector<const data::FundReward*> open = fundLevelsOpen(preview, type);
  const bool reached = std::ranges::find(open, &level) != open.end();
  claims(preview, button, {"Config_FundReward", level.id, reached, *level.rewards});
  const auto showClaimed = [&preview, &button, reached, key = level.id] {
    showFundClaim(button, claimed(preview, "Config_FundReward", key) ? BoxState::Taken
                          : reached                                  ? BoxState::Waiting
                                                                     : BoxState::Unreached);
  };
  showClaimed();
  whenTapped(button, [tap = button.onTap, showClaimed, afterClaim] {
    if (tap) tap();
    showClaimed();
    if (afterClaim) afterClaim();
  });
}

/// The rows show the fund's levels in order, each with its reward, in a list that scrolls past the first four.
void showFundRows(Preview& preview, Node& screen, data::FundKind type) {
  const std::vector<const data::FundReward*> levels = fundLevels(preview, type);
  std::size_t next = 0;
  for (Node* row : rowsOf(screen.at(kFundList))) {
    row->visible = next < levels.size();
    if (!row->visible) continue;
    showFundRow(preview, *row, *levels[next++], type, [&preview, &screen] { markFundTabs(preview, screen); });
  }
}

// One row for each level of the longer fund; the fund on show hides the rows it does not fill.
void connectFunds(Preview& preview, Node& screen) {
  std::size_t most = 0;
  for (const auto& [button, type] : kFunds) most = std::max(most, fundLevels(preview, type).size());
  Node& list = scrollingList(preview, screen.at("panel/ImgContent"), "levels");
  if (most > 0) placeRows(preview, list, rows("", "ui/activity/JiJinRewardNode", static_cast<int>(most)).cell(820, 110));
  for (const auto& [button, type] : kFunds) {
    auto select = screen.at(button).onTap;
    whenTapped(screen.at(button), [&preview, &screen, select, type] {
      if (select) select();
      showFundRows(preview, screen, type);
    });
  }
  showFundRows(preview, screen, kFunds[0].second);
  markFundTabs(preview, screen);
}

// The fund's price, its purchase and the end of its sale are the server's; the sale's time left keeps its template. No
// title picture of the funds' own is in the art (the two of the bottom line say other words), so the bar keeps its
// placeholder.
const Wiring funds = wiring("ui/activity/JiJinReward").of({
    unanswered("panel/Button_buy", "a purchase is a payment, which the preview leaves out"),
    paints("body", kFigurePicture, {390, 640}),
    // Between "펀드를 구매하면" and "레벨마다 보상 수령" the line shows gold, the reward of either fund's first level.
    paints("panel/Image_390", "common2_gold.png", {40, 40}),
    tabs({tab("panel/Button_growup"), tab("panel/Button_haohua")}),
    runs(connectFunds),
});

// A level's row is its level's, which the funds' list writes. Opened by itself, it stands for the first level of the
// growth fund, on which the screen opens, with its claim; with no level of that fund, it names none.
const Wiring payout = wiring("ui/activity/JiJinRewardNode").of({
    fillsAsFirstRow([](Preview& preview, Node& row) {
      const data::FundKind type = kFunds[0].second;
      const std::vector<const data::FundReward*> levels = fundLevels(preview, type);
      if (levels.empty()) {
        showsNoRow(row, {"Text_114", "ProjectNode_1", "Text_113", "Button_2"});
        return;
      }
      showFundRow(preview, row, *levels.front(), type, {});
    }),
});

// Both shops show the player's money; their goods, prices and end are the server's, so the cells keep the template's.
const Wiring levelUpShop = wiring("ui/activity/LvUpShop").of({
    paints("renwu", kFigurePicture, {390, 620}),
    unanswered("panel/t20", "the reset stays hidden while the shop is open, as its template has it"),
    runs([](Preview& preview, Node& root) {
      setText(root, "panel/gold", std::to_string(preview.sample().player.gold));
      setText(root, "panel/yinbi", std::to_string(preview.sample().player.silver));
    }),
    each(1, 8, holds("panel/node#", "ui/shop/ShopItem5")),
});

// What the player holds of a market currency, gold or silver; none for another.
std::int64_t* purseOf(Sample& sample, int costType) {
  if (costType == static_cast<int>(data::RewardType::Gold)) return &sample.player.gold;
  if (costType == static_cast<int>(data::RewardType::Silver)) return &sample.player.silver;
  return nullptr;
}

// The merchant's offers (`data::merchantOffers`): each slot shows its goods, the market's price struck through and the
// merchant's below it, in the market's currency. An offer sells once: its buy spends the price and gives the goods,
// and stays grey afterwards, as it does while the money held falls short. A slot with no offer stays empty. How long
// the merchant stays is the server's, and its time keeps the template's.
void showMerchantCell(Preview& preview, Node& cell, const data::MerchantOffer& offer) {
  const data::Reward goods = offer.goods->goods();
  fillSlot(preview, cell.at("Icon"), goods);
  setText(cell, "Text_Name", lookOfReward(preview.tables(), goods).name);
  // A long name keeps between the two ornaments of its ribbon.
  constexpr double kGap = 2;
  fitBetween(preview, cell.at<scene::TextNode>("Text_Name"), cell.at("Image_294").bounds(preview.canvas()).right() + kGap,
             cell.at("Image_295").bounds(preview.canvas()).x - kGap);
  const int costType = offer.goods->costType;
  cell.at<scene::ImageNode>("CostType").texture.name =
      costType == static_cast<int>(data::RewardType::Silver) ? "common_coin.png" : "common2_gold.png";
  setText(cell, "Price", std::to_string(offer.listed));
  setText(cell, "offPrice", std::to_string(offer.paid));
  cell.at("offPrice").visible = cell.at("offLine").visible = offer.listed != offer.paid;
  cell.at("tuijian").visible = false;
  const std::pair<std::string, int> record{"Config_Mingmen", offer.rate->id};
  const std::int64_t* purse = purseOf(preview.sample(), costType);
  cell.at<scene::ButtonNode>("Button_1").enabled =
      !preview.sample().events.claimed.contains(record) && purse && *purse >= offer.paid;
  whenTapped(cell.at("Button_1"), [&preview, record, costType, paid = offer.paid, goods] {
    std::int64_t* money = purseOf(preview.sample(), costType);
    if (preview.sample().events.claimed.contains(record) || !money || *money < paid) return;
    data::takeFrom(*money, paid);
    preview.sample().events.claimed.insert(record);
    receive(preview, goods);
  });
}

std::vector<data::MerchantOffer> merchantOffers(Preview& preview) {
  return data::merchantOffers(preview.tables().load(data::Config_Mingmen), preview.tables().load(data::Config_ShopDropItem), 1);
}

void showMerchantOffers(Preview& preview, Node& root) {
  const auto offers = merchantOffers(preview);
  for (int slot = 1; slot <= data::kMerchantSlots; ++slot) {
    Node& anchor = root.at("panel/Node_" + std::to_string(slot));
    const auto offer = std::ranges::find(offers, slot, &data::MerchantOffer::slot);
    anchor.visible = offer != offers.end();
    if (offer == offers.end() || anchor.children().empty()) continue;
    showMerchantCell(preview, heldSlot(anchor), *offer);
  }
}

const Wiring merchantShop = wiring("ui/activity/MingMen").of({
    paints("Image_body", kFigurePicture, {390, 620}),
    runs([](Preview& preview, Node& root) {
      setText(root, "node_top/lbl_money", std::to_string(preview.sample().player.silver));
      setText(root, "node_top/lbl_food", std::to_string(preview.sample().player.food));
      setText(root, "node_top/lbl_gold", std::to_string(preview.sample().player.gold));
    }),
    each(1, 3, holds("panel/Node_#", "ui/shop/ShopItem4")),
    runs(showMerchantOffers),
});

// A merchant's cell opened by itself stands for the offer of the merchant's first slot, with its buy; with no offer
// there, the slot stays empty, and so does the cell.
const Wiring merchantCell = wiring("ui/shop/ShopItem4").of({
    fillsAsFirstRow([](Preview& preview, Node& cell) {
      const auto offers = merchantOffers(preview);
      const auto first = std::ranges::find(offers, 1, &data::MerchantOffer::slot);
      cell.visible = first != offers.end();
      if (cell.visible) showMerchantCell(preview, cell, *first);
    }),
});

}  // namespace

bool fundLevelWaits(Preview& preview) {
  return std::ranges::any_of(kFunds, [&preview](const auto& fund) { return fundLevelWaits(preview, fund.second); });
}

bool firstRechargeGiftWaits(Preview& preview) {
  return featureLevelReached(preview, "firstCharge") && preview.sample().player.vipExp > 0 &&
         !claimed(preview, "Config_FirstRecharge", 1);
}

}  // namespace keel::app
