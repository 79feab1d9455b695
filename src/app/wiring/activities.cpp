// The activity centre with its pages, and the events and offers that open from it.

#include <algorithm>

#include "app/wire.h"

namespace keel::app {
namespace {

constexpr std::string_view kItemSlot = "ui/common/Icon";

/// The activities that the centre shows as pages, each with a tab.
constexpr std::string_view kPages[] = {
    "ui/activity/ActivityOnepiece",
    "ui/activity/SevenDayLogin",
    "ui/activity/Sign",
    "ui/activity/Activity1",
    "ui/activity/Activity5",
    "ui/activity/Activity4",
};

/// The activities with a screen of their own. The game decides where their buttons stand; here they are icons under the tabs.
constexpr std::string_view kScreens[] = {
    "GAMEFORACTIVITY",
    "SHUANGBEI",
    "TIMEFOOD",
    "ONLINEREWARD",
    "THREEDAYDES",
    "SEVENDAYUI",
    "SEVENDAYMASSREWARD",
    "HAOLI",
    "HERODES",
    "FIRSTCHARGE",
    "EVERYDAYRECHARGED",
    "ACTIVITY2",
    "ACTIVITYMOUNT",
    "GIFTSHOP",
    "JIJINREWARD",
    "TIMELIMITBAG",
    "SANJUNYANWU",
    "SHENJIANG",
    "MINGJIANG",
    "TIMELIMITSHENJIANG",
    "LIMITACTIVITY",
    "RANKACTIVITY",
    "RANKREDBAG",
    "HEFU",
    "LUCKYBAG",
    "NIANSHOU",
    "PLAYERHONGBAO",
    "KESTRANE",
    "DEADTREASURE",
    "TREASUREHOUSE",
    "KINGDOMFORTRESS",
    "ZAJINDAN",
    "CAOCHUANJIEJIANMAINPANEL",
    "NVWANGBAOKU",
    "QIJINQICHUCHALLENGE",
    "SHEJIAN",
};

constexpr double kColumnTop = 650;
constexpr double kTabHeight = 95;
constexpr double kIconPitch = 42;
constexpr int kIconsAcross = 6;
constexpr int kIconLines = (std::ssize(kScreens) + kIconsAcross - 1) / kIconsAcross;
constexpr double kTabPitch = std::min(kTabHeight, (kColumnTop - 16 - kIconLines * kIconPitch) / std::ssize(kPages));

/// An entry of the column is named after its page's layout, or after its screen's key.
std::string entryName(std::string_view target) { return std::string(target.substr(target.rfind('/') + 1)); }

std::string entryButton(std::string_view target) { return "Image_172/" + entryName(target) + "/Button"; }

Wire entry(std::string_view target) { return holds("Image_172", "ui/activity/ActivityItem").named(entryName(target)); }

Wire pageTab(std::string_view layout) {
  const std::string button = entryButton(layout), picture = button + "/Image_";
  return tab(button, holds("panel/commonpos", layout),
             shows(picture + "1"), shows(picture + "2"), shows(picture + "3"), hides(picture + "4"), hides(picture + "5"));
}

std::vector<Wire> centreWires() {
  std::vector<Wire> wires, pages;
  double y = kColumnTop;
  for (const std::string_view layout : kPages) {
    wires.push_back(entry(layout).scale(kTabPitch / kTabHeight).at(20, y -= kTabPitch));
    pages.push_back(pageTab(layout));
  }
  wires.push_back(tabs(pages));

  // Each button reaches under its right neighbour, which comes later and so takes the taps on its own icon.
  for (int index = 0; const std::string_view key : kScreens) {
    const int column = index % kIconsAcross, line = index / kIconsAcross;
    wires.push_back(entry(key).scale(kIconPitch / kTabHeight).at(12 + kIconPitch * column, y - 8 - kIconPitch * (line + 1)));
    wires.push_back(hides(entryButton(key) + "/Image_5"));
    wires.push_back(opens(entryButton(key), key));
    ++index;
  }
  return wires;
}

const Wiring centre = wiring("ui/activity/ActivityUI").of(centreWires());

/// The given wires, and one more for each of the nodes `<prefix>1` to `<prefix><count>`.
template <class Make>
std::vector<Wire> withEach(std::string_view prefix, int count, Make make, std::vector<Wire> wires = {}) {
  for (int n = 1; n <= count; ++n) wires.push_back(make(std::string(prefix) + std::to_string(n)));
  return wires;
}

Wire itemIn(const std::string& anchor) { return holds(anchor, kItemSlot); }

Wire smallItemIn(const std::string& anchor) { return itemIn(anchor).scale(0.8); }

/// A row's first anchors show a reward each.
std::vector<Wire> rewards(int count, std::vector<Wire> more = {}) {
  return withEach("node", count, itemIn, withEach("node", count, shows, std::move(more)));
}

Wire recharges(std::string_view button) { return opens(button, "VIPANDPAY"); }

// Rows.

const Wiring stepRows[] = {
    wiring("ui/activity/ActivityItemDetail").of(rewards(2)),
    wiring("ui/activity/ActivityItemDetail1").of({hides("i4"), hides("get1"), opens("goBtn1", "READYTOBATTLE")}),
    wiring("ui/activity/ActivityItemDetail2").of(rewards(4)),
    wiring("ui/activity/ActivityItemDetail_copy").of(rewards(4, {recharges("Button_1")})),
    wiring("ui/activity/SevenDayDetail").of(rewards(4, {hides("tianshu")})),
    wiring("ui/activity/OnlineRewardDetail").of(withEach("node", 4, smallItemIn)),
    wiring("ui/activity/EveryDayRechargeDetail").of(withEach("node", 3, smallItemIn)),
    wiring("ui/activity/ThreeDayShopList").of(withEach("Node_", 4, [](const std::string& cell) { return itemIn(cell).at(119, 84); })),
};

Wire loginDays(std::string_view list) { return rows(list, "ui/activity/SevenDayDetail", 7).cell(986, 128); }

// Pages.

const Wiring loginPage = wiring("ui/activity/SevenDayLogin").of({loginDays("ListView")});

const Wiring signInPage = wiring("ui/activity/Sign").of({
    rows("qiandao/ScrollView", "ui/home/SignNode", 30).columns(6).cell(160, 160),
    rows("leiji/tb2", kItemSlot, 3).scale(0.75).columns(3).cell(90, 70),
    opens("qiandao/introduction", "SIGNINFO"),
});

const Wiring dailyRechargePage = wiring("ui/activity/Activity1").of({
    rows("panel/Image_2", "ui/activity/ActivityItemDetail_copy", 3).cell(620, 156),
});

const Wiring dailyPackPage = wiring("ui/activity/Activity5").of({
    holds("Image_1", "ui/activity/Activity3").scale(0.9).at(220, 30),
    recharges("submit"),
});

const Wiring packagePage = wiring("ui/activity/Activity4").of({
    tabs(withEach("node", 4, [](const std::string& card) { return tab(card + "/click", shows(card + "/select")); })),
});

// Events.

const Wiring timedEvents = wiring("ui/activity/GameForActivity").of({
    holds("Image_Content", "ui/activity/GameForActivityItem").named("pair").at(0, 325),
    holds("Image_Content", "ui/activity/GameForActivityItemSingle").named("single").at(280, 170),
    opens("Image_Content/pair/Image_1", "BATTLEOFLEVELUI"),
    opens("Image_Content/pair/Image_2", "DOUJIU"),
    opens("Image_Content/single/Image_1", "JUNSHEN"),
    hides("upArrow"),
    hides("downArrow"),
});

Wire countRows(std::string_view area) { return rows(area, "ui/activity/ActivityItemDetail", 2).cell(580, 175); }

const Wiring contests[] = {
    wiring("ui/activity/BattleOfLevelUI").of({rows("panel/ProjectNode_2/ListView", "ui/activity/ActivityItemDetail1", 3).cell(580, 164)}),
    wiring("ui/activity/DouJiu").of({countRows("panel/node/bg")}),
    wiring("ui/activity/JunShen").of({countRows("node/bg")}),
};

Wiring tierPopup(std::string_view layout, const Wire& tiers) { return wiring(layout).of({tiers, closes("Button_1")}); }

Wire tiers(std::string_view row) { return rows("Image_224", row, 3).scale(0.95).cell(650, 126); }

const Wiring tierPopups[] = {
    tierPopup("ui/activity/OnlineReward", tiers("ui/activity/OnlineRewardDetail")),
    tierPopup("ui/activity/EveryDayRecharged", tiers("ui/activity/EveryDayRechargeDetail")),
    tierPopup("ui/activity/SevenDayMassReward", rows("Image_224", "ui/activity/SevenDayDetail", 4).scale(0.65).cell(650, 86).at(0, -30)),
};

const Wiring doubleDrop = wiring("ui/activity/ShuangBei").of({goesTo("panel/goto", "HEROTRIALUI")});
const Wiring nationalLogin = wiring("ui/activity/SevenDayUI").of({loginDays("panel/ListView")});
const Wiring guildGift = wiring("ui/activity/Haoli").of({goesTo("panel/check", "FACTIONL"), goesTo("panel/create", "CREATEFACTIONUI")});

Wire goalsUnder(std::string_view label) {
  return tab(label, rows("panel/Image_477", "ui/activity/ActivityItemDetail2", 3).scale(0.93).cell(985, 134));
}

const Wiring threeDayGoals = wiring("ui/activity/ThreeDayDes").of({
    tabs({tab("panel/tian1"), tab("panel/tian2"), tab("panel/tian3")}),
    tabs({
        goalsUnder("panel/anniu1"),
        goalsUnder("panel/anniu2"),
        goalsUnder("panel/anniu3"),
        goalsUnder("panel/anniu4"),
        tab("panel/anniu5", rows("panel/Image_477", "ui/activity/ThreeDayShopList", 2).cell(984, 156)),
    }),
});

std::vector<Wire> captainGoalWires() {
  std::vector<Wire> wires;
  for (int n = 1; n <= 5; ++n) {
    const std::string head = "panel/h" + std::to_string(n);
    wires.insert(wires.end(), {hides(head + "/zhenwang"), hides(head + "/TxtName"), opens(head + "/Quality", "HEROATTRIBUI")});
  }
  return wires;
}

const Wiring captainGoals = wiring("ui/activity/HeroDes").of(captainGoalWires());

// VIP and recharge. The recharge button leads to the products, and the VIP word beside it to a level's page.

const Wiring vipAndRecharge = wiring("ui/home/VipAndPay").of({
    tabs({
        tab("panel/Button_1", rows("panel/ListView", "ui/home/PayNode", 4).cell(240, 460), rows("panel/ListView", "ui/home/PayNode1", 4).columns(2).cell(334, 230), hides("panel/zuo"), hides("panel/you"), shows("panel/listYou")),
        tab("panel/Image_7", rows("panel/ListView", "ui/home/VipNode", 1).scale(0.97).cell(960, 460), shows("panel/page")),
    }),
});

const Wiring product = wiring("ui/home/PayNode").of({shows("shouci")});
const Wiring limitedPack = wiring("ui/home/PayNode1").of({opens("Image_2", "BUYVALUEGIFTBAG")});
const Wiring pointsItem = wiring("ui/home/PayNode2").of({toggles("Image_35", "Image_liang")});
const Wiring privilegeLine = wiring("ui/home/PrivilegeItem").of({hides("Image_Char")});

const Wiring vipPage = wiring("ui/home/VipNode").of(withEach("h", 3, itemIn, withEach("m", 3, itemIn, {
                                                                                                          rows("Image_211", "ui/home/PrivilegeItem", 8).cell(585, 36),
                                                                                                          hides("upArrow"),
                                                                                                      })));

// Offers.

const Wiring firstRecharge = wiring("ui/activity/FirstCharge").of({goesTo("panel/Button_12", "VIPANDPAY")});

const Wiring pointsExchange = wiring("ui/activity/Activity2").of({
    rows("panel/ScrollView", "ui/home/PayNode2", 9).columns(3).cell(286, 147),
});

const Wiring giftShop = wiring("ui/activity/GiftShop").of({
    rows("panel/bg", "ui/activity/GiftShopNode", 2).cell(748, 180),
    opens("panel/Button_1", "BUYVALUEGIFTBAG"),
});

const Wiring giftShopRow = wiring("ui/activity/GiftShopNode").of(withEach("node", 2, [](const std::string& cell) {
  return toggles(cell + "/Image_2", cell + "/Image_liang");
}));

const Wiring greatValuePack = wiring("ui/home/BuyValueGiftBag").of({
    holds("panel/bg_Copy", kItemSlot).at(59, 50),
    rows("panel/bg", kItemSlot, 4).columns(4).cell(100, 95),
    shows("panel/Text_87"),
    shows("panel/oriprice"),
    shows("panel/Image_190"),
});

Wire fund(std::string_view button) { return tab(button, rows("panel/ImgContent", "ui/activity/JiJinRewardNode", 4).cell(820, 110)); }

const Wiring funds = wiring("ui/activity/JiJinReward").of({tabs({fund("panel/Button_growup"), fund("panel/Button_haohua")})});

Wiring shopOf(std::string_view layout, std::string_view slots, int count, std::string_view cell) {
  return wiring(layout).of(withEach(slots, count, [&](const std::string& slot) { return holds(slot, cell); }));
}

const Wiring limitedShops[] = {
    shopOf("ui/activity/LvUpShop", "panel/node", 8, "ui/shop/ShopItem5"),
    shopOf("ui/activity/MingMen", "panel/Node_", 3, "ui/shop/ShopItem4"),
};

}  // namespace
}  // namespace keel::app
