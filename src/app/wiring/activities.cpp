// The pages of the activity centre, and the events that open from it.

#include <algorithm>

#include "app/filling/rewards.h"
#include "app/wiring/shared.h"
#include "data/economy/recharge_rewards.h"
#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

/// A row's first anchors show a reward each.
Wire rewards(int count) { return each(1, count, group({shows("node#"), itemIn("node#")})); }

Wire recharges(std::string_view button) { return opens(button, "VIPANDPAY"); }

// Rows.

const Wiring stepRows[] = {
    wiring("ui/activity/ActivityItemDetail").of({
        says("Text_Title", "목표 달성"),
        says("Text_Progress", "0/10"),
        rewards(2),
    }),
    wiring("ui/activity/ActivityItemDetail1").of({
        says("Image_510/title", "1단계"),
        hides("i4"),
        hides("get1"),
        opens("goBtn1", "READYTOBATTLE"),
    }),
    wiring("ui/activity/ActivityItemDetail2").of({
        says("Text_Progress", "0/10"),
        rewards(4),
    }),
    wiring("ui/activity/ActivityItemDetail_copy").of({rewards(4), recharges("Button_1")}),
    wiring("ui/activity/SevenDayDetail").of({rewards(4), hides("tianshu")}),
    wiring("ui/activity/OnlineRewardDetail").of({each(1, 4, itemIn("node#").scale(0.8)), pays("Button_1")}),
    wiring("ui/activity/EveryDayRechargeDetail").of({each(1, 3, itemIn("node#").scale(0.8)), pays("Button_1")}),
    wiring("ui/activity/ThreeDayShopList").of({each(1, 4, itemIn("Node_#").at(119, 84))}),
};

Wire loginDays(std::string_view list) {
  return group({rows(list, "ui/activity/SevenDayDetail", 7).cell(986, 128), countsDays(list, "Text_1", "일")});
}

// Pages.

const Wiring loginPage = wiring("ui/activity/SevenDayLogin").of({loginDays("ListView")});

const Wiring signInPage = wiring("ui/activity/Sign").of({
    rows("qiandao/ScrollView", "ui/home/SignNode", 30).columns(6).cell(160, 160),
    countsDays("qiandao/ScrollView", "Text_day"),
    rows("leiji/tb2", kItemSlot, 3).scale(0.75).columns(3).cell(90, 70),
    opens("qiandao/introduction", "SIGNINFO"),
});

const Wiring dailyRechargePage = wiring("ui/activity/Activity1").of({
    rows("panel/Image_2", "ui/activity/ActivityItemDetail2", 3).cell(985, 156),
});

const Wiring dailyPackPage = wiring("ui/activity/Activity5").of({
    paints("Image_2", kFigurePicture, {400, 590}),
    holds("Image_2", "ui/activity/Activity3").scale(0.85).at(200, 20),
    recharges("submit"),
});

const Wiring packagePage = wiring("ui/activity/Activity4").of({
    tabs({each(1, 4, tab("node#/click", shows("node#/select")))}),
    pays("submit"),
});

// Events.

const Wiring timedEvents = wiring("ui/activity/GameForActivity").of({
    holds("Image_Content", "ui/activity/GameForActivityItem").named("pair").at(0, 325),
    holds("Image_Content", "ui/activity/GameForActivityItemSingle").named("single").at(280, 170),
    says("Image_Content/pair/name1", "영웅 대회"),
    says("Image_Content/pair/name2", "술 대결"),
    says("Image_Content/single/name1", "군신"),
    opens("Image_Content/pair/Image_1", "BATTLEOFLEVELUI"),
    opens("Image_Content/pair/Image_2", "DOUJIU"),
    opens("Image_Content/single/Image_1", "JUNSHEN"),
    hides("upArrow"),
    hides("downArrow"),
});

Wire countRows(std::string_view area) { return rows(area, "ui/activity/ActivityItemDetail", 2).cell(580, 175); }

const Wiring heroContest = wiring("ui/activity/BattleOfLevelUI").of({
    paints("panel/body", kFigurePicture, {330, 488}),
    rows("panel/ProjectNode_2/ListView", "ui/activity/ActivityItemDetail1", 3).cell(580, 164),
});

const Wiring drinkingContest = wiring("ui/activity/DouJiu").of({
    paints("panel/Image_role", kFigurePicture, {280, 480}),
    countRows("panel/node/bg"),
});

const Wiring warGod = wiring("ui/activity/JunShen").of({
    figureIn("man", {180, 420}, {180, 310}),
    countRows("node/bg"),
});

Wiring tierPopup(std::string_view layout, const Wire& content) {
  return wiring(layout).of({content, paints("bg", kFigurePicture, {200, 440}), closes("Button_1")});
}

Wire tiers(std::string_view row) { return rows("Image_224", row, 3).scale(0.95).cell(650, 126); }

Wire smallLoginDays() {
  return group({
      rows("Image_224", "ui/activity/SevenDayDetail", 4).scale(0.65).cell(650, 86).at(0, -30),
      countsDays("Image_224", "Text_1", "일"),
  });
}

const Wiring tierPopups[] = {
    tierPopup("ui/activity/OnlineReward", tiers("ui/activity/OnlineRewardDetail")),
    tierPopup("ui/activity/EveryDayRecharged", tiers("ui/activity/EveryDayRechargeDetail")),
    tierPopup("ui/activity/SevenDayMassReward", smallLoginDays()),
};

/// The tiers of the first group in their order, each with its amount and rewards; a tier that today's recharge has not
/// reached cannot be claimed yet.
void fillDailyTiers(Preview& preview, scene::Node& popup) {
  const auto& tiers = preview.tables().load(data::Config_DailyreCharge);
  if (tiers.empty()) return;
  const int group = tiers.begin()->teamId;
  const int today = trailingNumber(popup.at<scene::TextNode>("text_yuanbao").text).value_or(0);
  auto tier = tiers.begin();
  for (scene::Node* row : rowsOf(popup.at("Image_224"))) {
    while (tier != tiers.end() && tier->teamId != group) ++tier;
    row->visible = tier != tiers.end();
    if (!row->visible) continue;
    row->at<scene::TextNode>("Text_1").setText(std::to_string(tier->needMoney));
    row->at<scene::ButtonNode>("Button_1").enabled = today >= tier->needMoney;
    const Rewards rewards = *tier->reward;
    for (std::size_t slot = 0; slot < std::min<std::size_t>(3, rewards.size()); ++slot) {
      fillSlot(preview, heldSlot(row->at("node" + std::to_string(slot + 1))), rewards[slot]);
    }
    ++tier;
  }
}

const Wiring dailyRechargeArt = wiring("ui/activity/EveryDayRecharged").of({
    paints("Image_74", "activity_ditu.png"),
    paints("Image_73", "artText_meirichongzhi.png"),
    runs(fillDailyTiers),
});

const Wiring doubleDrop = wiring("ui/activity/ShuangBei").of({
    says("panel/word", "항해시련 2배"),
    says("panel/time", "23:59:59"),
    goesTo("panel/goto", "HEROTRIALUI"),
});

const Wiring nationalLogin = wiring("ui/activity/SevenDayUI").of({loginDays("panel/ListView")});

const Wiring guildGift = wiring("ui/activity/Haoli").of({
    paints("panel/body", kFigurePicture, {300, 520}),
    goesTo("panel/check", "FACTIONL"),
    goesTo("panel/create", "CREATEFACTIONUI"),
});

const Wiring threeDayGoals = wiring("ui/activity/ThreeDayDes").of({
    says("panel/anniu1", "성장의 길"),
    says("panel/anniu2", "남정북전"),
    says("panel/anniu3", "진귀한 보물"),
    says("panel/anniu4", "백만장자"),
    says("panel/anniu5", "사치"),
    tabs({tab("panel/tian1"), tab("panel/tian2"), tab("panel/tian3")}),
    tabs({
        each(1, 4, tab("panel/anniu#", rows("panel/Image_477", "ui/activity/ActivityItemDetail2", 3).scale(0.93).cell(985, 134))),
        tab("panel/anniu5", rows("panel/Image_477", "ui/activity/ThreeDayShopList", 2).cell(984, 156)),
    }),
});

const Wiring captainGoals = wiring("ui/activity/HeroDes").of({
    figureIn("panel/body", {300, 570}, {26, 22}),
    each(1, 5, group({hides("panel/h#/hpBg"), hides("panel/h#/hpBar"), hides("panel/h#/mpBg"), hides("panel/h#/mpBar")})),
    each(1, 5, opens("panel/h#/Quality", "HEROATTRIBUI")),
    pays("panel/Button_37"),
});

}  // namespace
}  // namespace keel::app
