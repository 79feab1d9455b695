// The VIP and recharge screen, the packs on offer and the shops that stay for a time.

#include "app/wiring/shared.h"

namespace keel::app {
namespace {

// VIP and recharge.

Wire levelInPlaceOfProducts() {
  return group({each({"ListView", "listYou"}, hides("panel/#")), each({"level", "page", "zuo", "you"}, shows("panel/#"))});
}

const Wiring vipAndRecharge = wiring("ui/home/VipAndPay").of({
    says("panel/lv", "13"),
    says("panel/Text_4", "100"),
    says("panel/Image_2/lv_Copy", "14"),
    rows("panel/ListView", "ui/home/PayNode", 4).cell(240, 460),
    rows("panel/ListView", "ui/home/PayNode1", 4).columns(2).cell(334, 230),
    holds("panel", "ui/home/VipNode").named("level").at(595.5, 309),
    // The button names the view that it leads to: a VIP level's page, or the products again.
    says("panel/Button_1", "특권"),
    switches("panel/Button_1", says("panel/Button_1", "충전"), levelInPlaceOfProducts()),
});

const Wiring product = wiring("ui/home/PayNode").of({paints("tu", "common2_libao.png", {130, 130}), shows("shouci")});
const Wiring limitedPack = wiring("ui/home/PayNode1").of({opens("Image_2", "BUYVALUEGIFTBAG")});
const Wiring pointsItem = wiring("ui/home/PayNode2").of({toggles("Image_35", "Image_liang")});
const Wiring privilegeLine = wiring("ui/home/PrivilegeItem").of({hides("Image_Char")});

const Wiring vipPage = wiring("ui/home/VipNode").of({
    rows("Image_211", "ui/home/PrivilegeItem", 8).cell(585, 36).at(-50, 0),
    hides("upArrow"),
    each(1, 3, itemIn("h#")),
    each(1, 3, itemIn("m#")),
    pays("hbuy"),
    pays("mbuy"),
});

// Offers.

const Wiring firstRecharge = wiring("ui/activity/FirstCharge").of({
    paints("panel/bg", kFigurePicture, {240, 500}),
    goesTo("panel/Button_12", "VIPANDPAY"),
});

const Wiring pointsExchange = wiring("ui/activity/Activity2").of({
    paints("panel/bg", kPopupBack, {1172, 566}),
    says("panel/jf", "0"),
    rows("panel/ScrollView", "ui/home/PayNode2", 9).columns(3).cell(286, 147),
    pays("panel/Button"),
});

const Wiring petPack = wiring("ui/activity/ActivityMount").of({
    says("panel/Text_Name_6", "펫 이름"),
    says("panel/Text_Info_2", "공격 +200"),
    paints("panel/idle6_0003_2", kFigurePicture, {300, 300}, {23, 33}),
    says("panel/Image_553/Text_end", "23:59:59"),
});

const Wiring privilegeCard = wiring("ui/activity/PrivilegeCard").of({
    paints("panel", kPopupBack, {1142, 490}),
    paints("panel/body", kFigurePicture, {320, 440}),
    rows("panel/Image_Content", "ui/home/PrivilegeItem", 7).cell(563, 37).at(-50, 0),
});

const Wiring timeLimitedPack = wiring("ui/home/TimeLimitBag").of({paints("panel", kPopupBack, {600, 490})});

const Wiring giftShop = wiring("ui/activity/GiftShop").of({
    figureIn("panel/Image_2", {360, 600}, {320, 4}),
    rows("panel/bg", "ui/activity/GiftShopNode", 2).cell(748, 180),
    opens("panel/Button_1", "BUYVALUEGIFTBAG"),
});

const Wiring giftShopRow = wiring("ui/activity/GiftShopNode").of({
    each(1, 2, group({hides("node#/tuijian"), hides("node#/zhe"), says("node#/Image_3/name", "패키지 이름")})),
    each(1, 2, toggles("node#/Image_2", "node#/Image_liang")),
});

const Wiring greatValuePack = wiring("ui/home/BuyValueGiftBag").of({
    itemIn("panel/bg_Copy").at(67, 50),
    rows("panel/bg", kItemSlot, 4).columns(4).cell(100, 95),
    shows("panel/Text_87"),
    shows("panel/oriprice"),
    shows("panel/Image_190"),
});

Wire fund(std::string_view button) { return tab(button, rows("panel/ImgContent", "ui/activity/JiJinRewardNode", 4).cell(820, 110)); }

const Wiring funds = wiring("ui/activity/JiJinReward").of({
    paints("body", kFigurePicture, {390, 640}),
    says("panel/Text_endtime", "23:59:59후 구매가 불가능합니다"),
    tabs({fund("panel/Button_growup"), fund("panel/Button_haohua")}),
});

const Wiring payout = wiring("ui/activity/JiJinRewardNode").of({says("Text_114", "20레벨 수령"), pays("Button_2")});

const Wiring levelUpShop = wiring("ui/activity/LvUpShop").of({
    paints("renwu", kFigurePicture, {390, 620}),
    each(1, 8, holds("panel/node#", "ui/shop/ShopItem5")),
});

const Wiring merchantShop = wiring("ui/activity/MingMen").of({
    paints("Image_body", kFigurePicture, {390, 620}),
    each(1, 3, holds("panel/Node_#", "ui/shop/ShopItem4")),
});

}  // namespace
}  // namespace keel::app
