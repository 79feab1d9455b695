// The mini-games and the challenges.

#include "app/filling/message_box.h"
#include "app/wiring/shared.h"
#include "data/config/image_paths.h"
#include "data/text/language.h"
#include "data/world/pirate_revenge.h"

namespace keel::app {
namespace {

Wire paysLittle(std::string_view button) { return opens(button, "ACQUIREITEMSSIMPLE"); }

// A golden egg's reward taken at once gives up the triple reward, so the game asks first.
Wire paysLittleOnceSure(std::string_view button) {
  return onTap(button, runs([](Preview& preview, scene::Node&) {
                 showMessage(preview, {121, {}, [&preview](int answer) {
                                         if (answer == 2) preview.open("ACQUIREITEMSSIMPLE");
                                       }});
               }));
}

const Wiring diceBoard = wiring("ui/activity/DeadTreasure").of({paysLittle("panel/Btn_getTreasure")});

const Wiring treasureHouse[] = {
    wiring("ui/activity/TreasureHouse").of({
        each(1, 12, itemIn("panel/pos#").scale(0.8)),
        paysLittle("panel/oneTime"),
        pays("panel/tenTime"),
        opens("panel/Button_10", "TREASUREHOUSEREWARD"),
        toggles("panel/Image_631", "panel/Image_gou"),
        rows("panel/bg", kItemSlot, 9).columns(3).cell(100, 115),
    }),
    wiring("ui/activity/TreasureHouseReward").of({rows("panel/Image_1224", "ui/activity/TreasureHouseNode", 3).scale(0.98).cell(706, 148)}),
    wiring("ui/activity/TreasureHouseNode").of({
        each(1, 4, itemIn("pos#")),
        says("info", "당기 탐색수 횟수가 10회 달성시 수령 가능"),
        paysLittle("Button_1"),
    }),
};

// The preview shows a gate that is not broken yet, and a fight wins it at once. The gate before it is broken.
const Wiring fortress = wiring("ui/activity/KingdomFortress").of({
    hides("panel/Layout/secondNode"),
    hides("panel/Layout/firstNode/Image_yijipo"),
    shows("panel/Image_ruddle_first"),
    says("panel/Layout/firstNode/txt_des", "다섯 선장이 이 관문을 지키고 있습니다."),
    opens("panel/btn_Fight", "ACQUIREITEMSFIRSTPASS"),
    onTap("panel/Button_Left", shows("panel/Layout/firstNode/Image_yijipo")),
    onTap("panel/Button_Right", hides("panel/Layout/firstNode/Image_yijipo")),
    paysLittle("panel/btn_saodang"),
    each(1, 5, paints("panel/Layout/firstNode/icon#/layout/icon", kCaptainPicture, {130, 110})),
    each(1, 5, group({shows("panel/icon#"), shows("panel/icon#_first"), shows("Image_title_bg/p#")})),
});

const Wiring goldenEggs = wiring("ui/activity/ZaJinDan").of({
    paints("Image_2", kPopupBack),
    paints("Image_7", kInnerBack),
    paints("Image_10", kRowBack),
    rows("TableView_msg", kItemSlot, 6).columns(2).cell(100, 104),
    each(1, 5, [](int n) { return moves("Icon_" + std::to_string(n), 335 + 97 * n, 442); }),
    each(1, 3, paysLittle("Button_jindan_#")),
    each(1, 3, paysLittleOnceSure("Button_lingqu_#")),
});

constexpr std::string_view kFlowerPicture = "icons_item30001.png";

// While a round runs, its clock and its catch stand in the place of the best round, and the ready art over the count.
Wire flowerRound(bool running) {
  const auto shown = [running](std::string_view path) { return running ? shows(path) : hides(path); };
  const auto hidden = [running](std::string_view path) { return running ? hides(path) : shows(path); };
  return group({
      each({"Image_294", "Node_jifen/txt_time", "Node_jifen/txt_countDown", "Node_jifen/txt_count_Copy",
            "Node_jifen/txt_count"},
           shown("#")),
      each({"Image_59", "Node_jifen/txt_maxNum_Copy", "Node_jifen/txt_maxNum"}, hidden("#")),
  });
}

// A tap starts a round, and a tap on its ready art ends it at once.
const Wiring flowerCatching[] = {
    wiring("ui/caochuanjiejian/CaoChuanJieJianMainPanel").of({
        paints("img_bg", kSeaPicture, {1334, 750}),
        paints("Image_ship", kShipPicture, {401, 201}),
        says("txt_leftTime", "3일 7시간"),
        onTap("Image_59", flowerRound(true), says("txt_counting", "3")),
        onTap("Image_294", flowerRound(false), says("txt_counting", ""), runs([](Preview& preview, scene::Node&) { preview.open("CAOCHUANRESULT"); })),
        opens("Button_reword", "CAOCHUANJIEJIANRANK"),
        opens("Button_store", "CAOCHUANJIEJIANSHOP"),
        opens("Button_help", "CAOCHUANJIEJIANHELP"),
    }),
    wiring("ui/caochuanjiejian/CaoChuanJieJianHelp").of({
        each(6, 8, paints("panel/Image_#", kFlowerPicture)),
    }),
    wiring("ui/caochuanjiejian/CaochuanResult").of({closes("panel/Button_1")}),
    wiring("ui/caochuanjiejian/CaoChuanJieJianRank").of({
        rows("panel/Image_1625", "ui/caochuanjiejian/CaoChuanJieJianRankNode", 5).cell(782, 53),
    }),
    wiring("ui/caochuanjiejian/CaoChuanJieJianRankNode").of({each(1, 3, itemIn("node#"))}),
    wiring("ui/caochuanjiejian/CaoChuanJieJianShop").of({
        paints("panel/bg", kInnerBack),
        paints("panel/Image_3", kFigurePicture),
        rows("panel/ListView", "ui/caochuanjiejian/CaoChuanJieJianShopNode", 5).cell(659, 110),
    }),
    wiring("ui/caochuanjiejian/CaoChuanJieJianShopNode").of({paysLittle("Button_1")}),
};

const Wiring queensTreasury[] = {
    wiring("ui/nvwangbaoku/NvWangBaoKu").of({
        paints("panel/Image_3", kPopupBack),
        tabs({
            tab("panel/Node_Left/Button_1", holds("panel/Node_Right", "ui/nvwangbaoku/NvWangBaokuZhiShu")),
            tab("panel/Node_Left/Button_2", rows("panel/Node_Right/bg", "ui/nvwangbaoku/NvWangBaokuDuiHuanNode", 3).cell(888, 134)),
        }),
    }),
    wiring("ui/nvwangbaoku/NvWangBaokuZhiShu").of({
        tabs({each(1, 3, tab("Node_Top/Button_#", shows("Node_#")))}),
        rows("Node_2/ListView", "ui/nvwangbaoku/NvWangBaoKuLuShuiNode", 4).cell(880, 112),
        rows("Node_3/ListView", "ui/nvwangbaoku/NvWangBaoKuHuaFeiNode", 1).cell(880, 107),
    }),
    wiring("ui/nvwangbaoku/NvWangBaokuDuiHuanNode").of({paysLittle("Button_1")}),
    wiring("ui/nvwangbaoku/NvWangBaoKuLuShuiNode").of({
        says("Text_1", "매개 관문 클리어 시 이슬 2개 획득합니다"),
        paysLittle("Button_1"),
    }),
    wiring("ui/nvwangbaoku/NvWangBaoKuHuaFeiNode").of({opens("Button_1", "NVWANGBAOKUHUAFEIXIANGQING")}),
    wiring("ui/nvwangbaoku/NvWangBaoKuHuaFeiXiangQing").of({closes("panel/Button")}),
};

/// Each stage of the map bears the name and the picture that the stage lists give it.
void nameStages(Preview& preview, scene::Node& root) {
  const auto& names = data::textListOf(preview.tables().load(data::Config_Language), "qijinqichu", "chapter");
  const auto& pictures = preview.tables().load(data::Config_UIPath).qijinqichu;
  for (std::size_t stage = 0; stage < names.size() && stage < pictures.size(); ++stage) {
    scene::Node& city = root.at("panel/Node_City" + std::to_string(stage + 1));
    city.at<scene::TextNode>("Text_Name").setText(names[stage]);
    city.at<scene::ImageNode>("Image_City").texture = {pictures[stage]};
  }
  const auto& slogans = data::textListOf(preview.tables().load(data::Config_Language), "qijinqichu", "slogan");
  root.at<scene::TextNode>("panel/Text_8").setText(slogans.front());
}

/// A tap on a card locks it, and the next one frees it again; its label says which.
void switchLock(Preview& preview, scene::Node& card) {
  scene::Node& lock = card.at("Node_Hero/Node_Lock/Image_Lock");
  lock.visible = !lock.visible;
  card.at("Node_Hero/Node_Lock/Image_Unlock").visible = !lock.visible;
  const auto& texts = preview.tables().load(data::Config_Language);
  card.at<scene::TextNode>("Node_Hero/Node_Lock/Text_Lock").setText(data::textOf(texts, lock.visible ? "ysd" : "wsd"));
}

/// A price in gold as the preview shows it before anything has been bought.
Wire firstPrice(std::string_view node, auto table, auto price) {
  return runs([node = std::string(node), table, price](Preview& preview, scene::Node& root) {
    root.at<scene::TextNode>(node).setText(std::to_string(price(preview.tables().load(table), 0).value_or(0)));
  });
}

// A tap on the end time stands for the end of the run.
const Wiring pirateRevenge[] = {
    wiring("ui/qijinqichu/QiJinQiChuChallenge").of({
        paints("panel", kPopupBack),
        paints("panel/Image_1", kFigurePicture),
        runs(nameStages),
        hides("panel/Node_OnceMore"),
        hides("panel/Node_OnceMore/Text_HaveNoChance"),
        firstPrice("panel/Node_OnceMore/Text_Gold", data::Config_QijinBuyMoney, data::revengeRunPrice),
        toggles("panel/Image_26", "panel/Node_OnceMore"),
        toggles("panel/Node_OnceMore/Button_OnceMore", "panel/Node_OnceMore"),
    }),
    wiring("ui/qijinqichu/QiJinQiChuCityNode").of({opens("Image_City", "QIJINQICHUMAIN")}),
    wiring("ui/qijinqichu/QiJinQiChuMain").of({
        paints("panel", kPopupBack),
        paints("panel/Image_2", kInnerBack),
        paints("panel/Image_2_Copy", kRowBack),
        hides("panel/Node_Times"),
        says("panel/Text_CityName", "마데이라"),
        firstPrice("panel/Node_Button/Text_Gold", data::Config_QijinRefreshMoney, data::revengeFlipPrice),
        opens("panel/Node_Button/Button_Battle", "READYTOBATTLE"),
    }),
    wiring("ui/qijinqichu/QiJinQiChuCardNode").of({
        paints("Image_Hero", kFigurePicture),
        hides("Node_Hero/Node_Lock/Image_Unlock"),
        hides("Node_Item/Image_Item"),
        says("Node_Item/Text_Multiple", "x2배"),
        onTap("Image_CardBg", runs(switchLock)),
    }),
};

const Wiring archery[] = {
    wiring("ui/shebajingsai/SheJian").of({toggles("Image_Touch", "Image_Target1")}),
    wiring("ui/shebajingsai/SheJianLeft").of({opens("Button_1", "SHEJIANRANK")}),
    wiring("ui/shebajingsai/SheJianRank").of({
        each(1, 2, itemIn("panel/node#")),
        rows("panel/Image_1625", "ui/shebajingsai/SheJianRankNode", 4).cell(944, 77),
    }),
    wiring("ui/shebajingsai/SheJianRankNode").of({each(1, 2, itemIn("node#"))}),
    wiring("ui/shebajingsai/SheJianRightNode").of({opens("Button_11", "ui/common/RewardBox")}),
};

}  // namespace
}  // namespace keel::app
