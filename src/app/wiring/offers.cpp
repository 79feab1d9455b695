// The VIP and recharge screen, the packs on offer and the shops that stay for a time.

#include "app/wiring/reward_wires.h"
#include "app/wiring/sample_pictures.h"
#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

/// For the popups whose templates have no back.
constexpr std::string_view kBackPicture = "common_bg_5.png";

// VIP and recharge.

/// From the products to a VIP level's page, and back. The button names the view that it leads to.
void switchView(Preview&, scene::Node& root) {
  scene::Node& panel = root.at("panel");
  const bool products = !panel.at("ListView").visible;
  for (const char* name : {"ListView", "listYou"}) panel.at(name).visible = products;
  for (const char* name : {"level", "page", "zuo", "you"}) panel.at(name).visible = !products;
  panel.at<scene::ButtonNode>("Button_1").title = products ? "특권" : "충전";
}

const Wiring vipAndRecharge = wiring("ui/home/VipAndPay").of({
    says("panel/lv", "13"),
    says("panel/Text_4", "100"),
    says("panel/Image_2/lv_Copy", "14"),
    rows("panel/ListView", "ui/home/PayNode", 4).cell(240, 460),
    rows("panel/ListView", "ui/home/PayNode1", 4).columns(2).cell(334, 230),
    holds("panel", "ui/home/VipNode").named("level").at(595.5, 309),
    hides("panel/ListView"),
    runs(switchView),
    onTap("panel/Button_1", runs(switchView)),
});

const Wiring product = wiring("ui/home/PayNode").of({paints("tu", "common2_libao.png", {130, 130}), shows("shouci")});
const Wiring limitedPack = wiring("ui/home/PayNode1").of({opens("Image_2", "BUYVALUEGIFTBAG")});
const Wiring pointsItem = wiring("ui/home/PayNode2").of({toggles("Image_35", "Image_liang")});
const Wiring privilegeLine = wiring("ui/home/PrivilegeItem").of({hides("Image_Char")});

std::vector<Wire> vipPageWires() {
  std::vector<Wire> wires{rows("Image_211", "ui/home/PrivilegeItem", 8).cell(585, 36).at(-50, 0), hides("upArrow")};
  for (const char* pack : {"h", "m"}) wires = withEach(pack, 3, itemIn, wires);
  return wires;
}

const Wiring vipPage = wiring("ui/home/VipNode").of(vipPageWires());

// Offers.

const Wiring firstRecharge = wiring("ui/activity/FirstCharge").of({
    paints("panel/bg", kFigurePicture, {240, 500}),
    goesTo("panel/Button_12", "VIPANDPAY"),
});

const Wiring pointsExchange = wiring("ui/activity/Activity2").of({
    paints("panel/bg", kBackPicture, {1172, 566}),
    says("panel/jf", "0"),
    rows("panel/ScrollView", "ui/home/PayNode2", 9).columns(3).cell(286, 147),
});

const Wiring petPack = wiring("ui/activity/ActivityMount").of({
    paints("panel/idle6_0003_2", kFigurePicture, {300, 300}, {23, 33}),
    says("panel/Image_553/Text_end", "23:59:59"),
});

const Wiring privilegeCard = wiring("ui/activity/PrivilegeCard").of({
    paints("panel", kBackPicture, {1142, 490}),
    paints("panel/body", kFigurePicture, {320, 440}),
    rows("panel/Image_Content", "ui/home/PrivilegeItem", 7).cell(563, 37).at(-50, 0),
});

const Wiring timeLimitedPack = wiring("ui/home/TimeLimitBag").of({paints("panel", kBackPicture, {600, 490})});

const Wiring giftShop = wiring("ui/activity/GiftShop").of({
    paints("panel/Image_2", kFigurePicture, {360, 600}),
    moves("panel/Image_2", 320, 4),
    rows("panel/bg", "ui/activity/GiftShopNode", 2).cell(748, 180),
    opens("panel/Button_1", "BUYVALUEGIFTBAG"),
});

std::vector<Wire> giftShopRowWires() {
  std::vector<Wire> wires;
  for (const std::string cell : {"node1/", "node2/"}) {
    wires.insert(wires.end(), {hides(cell + "tuijian"), hides(cell + "zhe"), says(cell + "Image_3/name", "패키지 이름")});
    wires.push_back(toggles(cell + "Image_2", cell + "Image_liang"));
  }
  return wires;
}

const Wiring giftShopRow = wiring("ui/activity/GiftShopNode").of(giftShopRowWires());

const Wiring greatValuePack = wiring("ui/home/BuyValueGiftBag").of({
    holds("panel/bg_Copy", kItemSlotLayout).at(67, 50),
    rows("panel/bg", kItemSlotLayout, 4).columns(4).cell(100, 95),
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

const Wiring payout = wiring("ui/activity/JiJinRewardNode").of({says("Text_114", "20레벨 수령")});

/// A figure beside slots that each hold a goods cell.
std::vector<Wire> shop(std::string_view figure, std::string_view slots, int count, std::string_view cell) {
  const auto goods = [cell](const std::string& slot) { return holds(slot, cell); };
  return withEach(slots, count, goods, {paints(figure, kFigurePicture, {390, 620})});
}

const Wiring levelUpShop = wiring("ui/activity/LvUpShop").of(shop("renwu", "panel/node", 8, "ui/shop/ShopItem5"));
const Wiring merchantShop = wiring("ui/activity/MingMen").of(shop("Image_body", "panel/Node_", 3, "ui/shop/ShopItem4"));

}  // namespace
}  // namespace keel::app
