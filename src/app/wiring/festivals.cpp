// The rankings and the festivals.

#include "app/wire.h"
#include "app/wiring/sample_pictures.h"

namespace keel::app {
namespace {

constexpr std::string_view kItemSlot = "ui/common/Icon";

/// A wire for each of the nodes `<prefix>1` to `<prefix><count>`.
template <class Make>
std::vector<Wire> numberedWires(const std::string& prefix, int count, Make make) {
  std::vector<Wire> wires;
  for (int n = 1; n <= count; ++n) wires.push_back(make(prefix + std::to_string(n)));
  return wires;
}

/// Numbered tabs that all list the same rows, as the preview has no standings.
Wire boards(const std::string& prefix, int count, const Wire& listed) {
  return tabs(numberedWires(prefix, count, [&](const std::string& button) { return tab(button, listed); }));
}

std::vector<Wire> rewardsIn(const std::string& prefix, int count, double scale) {
  return numberedWires(prefix, count, [&](const std::string& anchor) { return holds(anchor, kItemSlot).scale(scale); });
}

/// Stands for a number that the game would hang on an anchor.
Wire numberAt(std::string_view anchor) { return holds(anchor, "ui/common/NodeN"); }

// Rankings.

const Wiring rankings[] = {
    wiring("ui/activity/MainRank").of({
        boards("panel/anniu", 5, rows("panel/bgcontent", "ui/activity/RankActivityNode", 5).cell(820, 86)),
        opens("panel/Text_417", "RANKACTIVITY"),
    }),
    wiring("ui/activity/RankActivityNode").of(rewardsIn("icon", 4, 1)),
    wiring("ui/activity/RankActivityNode1").of(rewardsIn("icon", 4, 0.68)),
    wiring("ui/activity/RankActivity").of({
        boards("panel/anniu", 4, rows("panel/bgcontent", "ui/common/MainRankNode", 7).cell(690, 62)),
        hides("panel/upArrow"),
        paints("panel/Image_role", kFigurePicture, {264, 460}),
    }),
};

// The day's settlement makes the player a winner.
const Wiring killRanking = wiring("ui/activity/RankRedBag").of({
    rows("Image_1464", "ui/activity/RankRedBagNode", 9).cell(470, 48),
    opens("Text_TodayRest", "REDBAGPOP"),
    closes("Button_1"),
});

const Wiring killRow = wiring("ui/activity/RankRedBagNode").of({
    shows("Image_25"),
    toggles("Image_25", "select"),
    numberAt("Text_Rank"),
});

/// The frames of a tab of the limited-time hub, without their endings.
struct HubTab {
  std::string picture;
  std::string words;
};

const HubTab kHubTabs[] = {
    {"xianshi_cat", "xianshi_zicat"},
    {"xianshi_xiaofei", "xianshi_xiaofeirank"},
    {"xianshi_chongzhi", "xianshi_chongzhirank"},
    {"xianshi_lunpan", "xianshi_duobao"},
};

/// The current tab wears its larger frames, which end in 02, and the others their normal ones.
Wire hubTab(int number, std::string_view layout = {}) {
  const auto path = [](int n) { return "panel/LeftBg/Button_" + std::to_string(n); };
  Wire chosen = page(path(number), layout);
  for (int n = 1; n <= std::ssize(kHubTabs); ++n) {
    const char* ending = n == number ? "02.png" : "01.png";
    const scene::Size size = n == number ? scene::Size{176, 146} : scene::Size{170, 135};
    chosen.parts.push_back(paints(path(n), kHubTabs[n - 1].picture + ending, size));
    chosen.parts.push_back(wears(path(n) + "/text", kHubTabs[n - 1].words + ending));
  }
  return chosen;
}

// The cat event and the treasure wheel have no page, so the hub opens on the spending ranking.
const Wiring limitedHub = wiring("ui/activity/LimitActivity").of({
    tabs({hubTab(2, "ui/activity/XfRankInfo"), hubTab(3, "ui/activity/RechargerRankInfo"), hubTab(1), hubTab(4)}).into("panel/rightPos"),
});

Wiring goldRanking(const std::string& layout) {
  return wiring(layout).of({
      rows("panel/ListView", layout + "Node", 6).cell(960, 90),
      says("panel/time", "23:59:59"),
      says("panel/Text_Nums", "3000"),
      says("panel/Text_rank", "나의 순위: 1"),
  });
}

Wiring rewardedPlace(std::string_view layout) {
  return wiring(layout).of({rows("Panel_Icon", kItemSlot, 2).scale(0.8).columns(2).cell(90, 80), hides("Image_diming")});
}

const Wiring goldRankings[] = {
    goldRanking("ui/activity/XfRankInfo"),
    goldRanking("ui/activity/RechargerRankInfo"),
    rewardedPlace("ui/activity/XfRankInfoNode"),
    rewardedPlace("ui/activity/RechargerRankInfoNode"),
};

// The server merge.

const Wiring serverMerge[] = {
    wiring("ui/activity/Hefu").of({
        tabs({
            tab("Image_qi/tian1", shows("panel/ProjectNode_1")),
            tab("Image_qi/tian2", shows("panel/ProjectNode_2")),
            tab("Image_qi/tian3", shows("panel/ProjectNode_3")),
        }),
    }),
    wiring("ui/activity/HefuRankNode").of({
        boards("Button_", 5, rows("Image_Bg_Copy", "ui/activity/HefuRankNode_copy", 7).cell(530, 64)),
        rows("Image_Bg", "ui/activity/HefuRankNode1", 3).cell(390, 124),
    }),
    wiring("ui/activity/HefuRankNode_copy2").of({
        rows("bg", "ui/activity/ActivityItemDetail_copy", 3).cell(620, 153),
        paints("Image_4", kFigurePicture, {290, 470}),
    }),
    wiring("ui/activity/HefuRankNode_copy1").of({
        rows("bg", "ui/activity/Nianshou_shop", 6).columns(2).cell(322, 160),
        paints("body", kFigurePicture, {290, 490}),
    }),
};

// The Spring Festival.

/// The sketch of the festival's ribbon is translucent, and would let the bar's own title through.
Wire withoutBarTitle() { return hides("node_top/bg_top/Image_name_bg"); }

const Wiring luckyBag = wiring("ui/activity/LuckyBag").of({
    says("panel/time", "23:59:59"),
    says("panel/cost", "가격：300"),
    asks("panel/Button_buy", "getLuckyBag", {"300"}),
});

const Wiring nianBeast[] = {
    wiring("ui/activity/Nianshou").of({
        withoutBarTitle(),
        paints("panel/Image_nianshou", kFigurePicture, {480, 500}),
        paints("panel/Image_nianshoudi", "common_new_diban_02.png", {560, 60}),
        opens("panel/Button_1", "FACTIONINFO"),
        opens("panel/Button_2", "NIANSHOUPAIHANGBANG"),
        opens("panel/Button_3", "NIANSHOUDUIHUAN"),
    }),
    wiring("ui/activity/NianshouPaihangbang").of({
        rows("panel/Image_Bg1", "ui/activity/NianshouNode", 6).cell(635, 60),
        rows("panel/Image_Bg", "ui/activity/HefuRankNode1", 4).scale(0.76).cell(300, 104),
    }),
    wiring("ui/activity/NianshouNode").of({shows("Image_2"), says("txt_num", "1")}),
    wiring("ui/activity/NianshouDuihuan").of({
        rows("panel/Image_Bg", "ui/activity/Nianshou_shop", 6).scale(0.96).columns(2).cell(316, 150),
        says("panel/num", "1"),
        closes("panel/Button_quxiao"),
        closes("panel/Button_queding"),
    }),
    wiring("ui/activity/Nianshou_shop").of({says("Text_11", "보상"), toggles("Image_2", "Image_liang")}),
};

const Wiring redPackets[] = {
    wiring("ui/activity/PlayerHongbao").of({
        withoutBarTitle(),
        opens("panel/Button_2", "PLAYERSENDHONGBAOINFO"),
        opens("panel/Button_3/img_chakan", "VIPANDPAY"),
    }),
    wiring("ui/activity/PlayerSendHongbaoInfo").of({goesTo("bg", "PLAYERGETHONGBAO")}),
    // A tap on the greeting stands for coming too late.
    wiring("ui/activity/PlayerGetHongbao").of({
        hides("Panel/gongxi"),
        hides("Panel/shouman"),
        says("Panel/lingqu", "복주머니 수령"),
        onTap("Panel/Button_1", hides("Panel/playerName"), hides("Panel/shouman"), hides("Panel/Button_1"), shows("Panel/gongxi"), rows("Panel/bg", "ui/activity/PlayerGetHongbao_node", 5).cell(306, 42)),
        onTap("Panel/text", hides("Panel/playerName"), hides("Panel/gongxi"), shows("Panel/shouman")),
        closes("Panel/Image_235"),
    }),
    wiring("ui/activity/PlayerGetHongbao_node").of({says("name", "제독 명")}),
    wiring("ui/activity/RedBagPop").of({closes("Button_Submit")}),
};

std::vector<Wire> voyageWires() {
  std::vector<Wire> wires = rewardsIn("panel/reward", 5, 0.8);
  wires.push_back(withoutBarTitle());
  wires.push_back(paints("body", kFigurePicture, {720, 1130}));
  wires.push_back(numberAt("panel/Image_jifen/Node_jifen"));
  wires.push_back(boards("panel/Node_button/Day", 7, rows("panel/ListView", "ui/activity/KestraneMissNode", 5).cell(720, 100)));
  return wires;
}

const Wiring voyage = wiring("ui/activity/Kestrane").of(voyageWires());

}  // namespace
}  // namespace keel::app
