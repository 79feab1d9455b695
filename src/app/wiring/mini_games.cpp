// The mini-games and the challenges.

#include "app/wire.h"

namespace keel::app {
namespace {

constexpr std::string_view kItemSlot = "ui/common/Icon";
/// Some of these popups leave their backs to the game.
constexpr std::string_view kPopupBack = "common_bg_5.png";
constexpr std::string_view kInnerBack = "common_new_diban_01.png";

/// The anchors `<anchors>1` to `<anchors><count>` hold an item slot each.
Wiring withItems(std::string_view layout, const std::string& anchors, int count, std::vector<Wire> wires = {}, double scale = 1) {
  for (int n = 1; n <= count; ++n) wires.push_back(holds(anchors + std::to_string(n), kItemSlot).scale(scale));
  return wiring(layout).of(std::move(wires));
}

const Wiring diceBoard = wiring("ui/activity/DeadTreasure").of({opens("panel/Btn_getTreasure", "ACQUIREITEMS")});

const Wiring treasureHouse[] = {
    withItems("ui/activity/TreasureHouse", "panel/pos", 12, {}, 0.8),
    wiring("ui/activity/TreasureHouse").of({
        opens("panel/Button_10", "TREASUREHOUSEREWARD"),
        toggles("panel/Image_631", "panel/Image_gou"),
        rows("panel/bg", kItemSlot, 9).columns(3).cell(100, 115),
    }),
    wiring("ui/activity/TreasureHouseReward").of({rows("panel/Image_1224", "ui/activity/TreasureHouseNode", 3).scale(0.98).cell(706, 148)}),
    withItems("ui/activity/TreasureHouseNode", "pos", 4, {says("info", "당기 탐색수 횟수가 10회 달성시 수령 가능")}),
};

// The preview shows a gate that is not broken yet, and a fight wins it at once.
std::vector<Wire> fortressWires() {
  std::vector<Wire> wires{
      hides("panel/Layout/secondNode"),
      hides("panel/Layout/firstNode/Image_yijipo"),
      shows("panel/Image_ruddle_first"),
      opens("panel/btn_Fight", "ACQUIREITEMSFIRSTPASS"),
      toggles("panel/btn_saodang", "panel/Layout/firstNode/Image_yijipo"),
  };
  for (int n = 1; n <= 5; ++n) {
    const std::string number = std::to_string(n);
    wires.insert(wires.end(), {shows("panel/icon" + number), shows("panel/icon" + number + "_first"), shows("Image_title_bg/p" + number)});
  }
  return wires;
}

const Wiring fortress = wiring("ui/activity/KingdomFortress").of(fortressWires());

std::vector<Wire> eggWires() {
  std::vector<Wire> wires{wears("Image_2", kPopupBack), wears("Image_7", kInnerBack), wears("Image_10", "common_new_diban_02.png")};
  for (int n = 1; n <= 5; ++n) wires.push_back(moves("Icon_" + std::to_string(n), 448 + 94 * (n - 1), 445));
  return wires;
}

const Wiring goldenEggs = wiring("ui/activity/ZaJinDan").of(eggWires());

// A round is over as soon as it is started.
const Wiring flowerCatching[] = {
    wiring("ui/caochuanjiejian/CaoChuanJieJianMainPanel").of({
        wears("img_bg", "caochuanjiejian_sea_1.png"),
        wears("Image_ship", "caochuanjiejian_ship.png"),
        opens("Image_59", "CAOCHUANRESULT"),
        opens("Button_reword", "CAOCHUANJIEJIANRANK"),
        opens("Button_store", "CAOCHUANJIEJIANSHOP"),
        opens("Button_help", "CAOCHUANJIEJIANHELP"),
    }),
    wiring("ui/caochuanjiejian/CaochuanResult").of({closes("panel/Button_1")}),
    wiring("ui/caochuanjiejian/CaoChuanJieJianRank").of({rows("panel/Image_1625", "ui/caochuanjiejian/CaoChuanJieJianRankNode", 5).cell(782, 53)}),
    withItems("ui/caochuanjiejian/CaoChuanJieJianRankNode", "node", 3),
    wiring("ui/caochuanjiejian/CaoChuanJieJianShop").of({
        wears("panel/bg", kInnerBack),
        rows("panel/ListView", "ui/caochuanjiejian/CaoChuanJieJianShopNode", 5).cell(659, 110),
    }),
};

const Wiring queensTreasury[] = {
    wiring("ui/nvwangbaoku/NvWangBaoKu").of({
        wears("panel/Image_3", kPopupBack),
        tabs({
            tab("panel/Node_Left/Button_1", holds("panel/Node_Right", "ui/nvwangbaoku/NvWangBaokuZhiShu")),
            tab("panel/Node_Left/Button_2", rows("panel/Node_Right/bg", "ui/nvwangbaoku/NvWangBaokuDuiHuanNode", 3).cell(888, 134)),
        }),
    }),
    wiring("ui/nvwangbaoku/NvWangBaokuZhiShu").of({
        tabs({
            tab("Node_Top/Button_1", shows("Node_1")),
            tab("Node_Top/Button_2", shows("Node_2")),
            tab("Node_Top/Button_3", shows("Node_3")),
        }),
        rows("Node_2/ListView", "ui/nvwangbaoku/NvWangBaoKuLuShuiNode", 4).cell(880, 112),
        rows("Node_3/ListView", "ui/nvwangbaoku/NvWangBaoKuHuaFeiNode", 1).cell(880, 107),
    }),
    wiring("ui/nvwangbaoku/NvWangBaoKuHuaFeiNode").of({opens("Button_1", "NVWANGBAOKUHUAFEIXIANGQING")}),
    wiring("ui/nvwangbaoku/NvWangBaoKuHuaFeiXiangQing").of({closes("panel/Button")}),
};

// A tap on the end time stands for the end of the run.
const Wiring pirateRevenge[] = {
    wiring("ui/qijinqichu/QiJinQiChuChallenge").of({
        wears("panel", kPopupBack),
        wears("panel/Image_1", "heroBodyBig_1001.png"),
        hides("panel/Node_OnceMore"),
        hides("panel/Node_OnceMore/Text_HaveNoChance"),
        toggles("panel/Image_26", "panel/Node_OnceMore"),
        toggles("panel/Node_OnceMore/Button_OnceMore", "panel/Node_OnceMore"),
    }),
    wiring("ui/qijinqichu/QiJinQiChuCityNode").of({opens("Image_City", "QIJINQICHUMAIN")}),
    wiring("ui/qijinqichu/QiJinQiChuMain").of({
        wears("panel", kPopupBack),
        wears("panel/Image_2", kInnerBack),
        wears("panel/Image_2_Copy", "common_new_diban_02.png"),
        hides("panel/Node_Times"),
        opens("panel/Node_Button/Button_Battle", "READYTOBATTLE"),
    }),
};

const Wiring archery[] = {
    wiring("ui/shebajingsai/SheJian").of({toggles("Image_Touch", "Image_Target1")}),
    wiring("ui/shebajingsai/SheJianLeft").of({opens("Button_1", "SHEJIANRANK")}),
    withItems("ui/shebajingsai/SheJianRank", "panel/node", 2, {rows("panel/Image_1625", "ui/shebajingsai/SheJianRankNode", 4).cell(944, 77)}),
    withItems("ui/shebajingsai/SheJianRankNode", "node", 2),
};

}  // namespace
}  // namespace keel::app
