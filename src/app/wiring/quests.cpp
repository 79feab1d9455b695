// The quests and the season.

#include "app/wiring/shared.h"
#include "data/economy/season.h"
#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

// The rows' parent is as large as the screen, so they are moved into the list's frame.
Wire questRows() { return rows("panel/tableviewParent", "ui/mission/MissionItem", 3).cell(910, 142).at(168, -151); }

const Wiring quests = wiring("ui/mission/MissionUI").of({
    hides("panel/ProjectNode_1"),
    figureIn("panel/Image_role", {290, 500}, {45, 60}),
    says("panel/Image_185/Image_15/Text_jifenjindu", "10"),
    shows("panel/Button_1"),
    shows("panel/Button_2"),
    shows("panel/Image_185/LoadingBar_1"),
    tabs({
        tab("panel/Button_1", questRows(), shows("panel/Image_185"), shows("panel/Text_1")),
        tab("panel/Button_2", questRows()),
    }),
    each(1, 5, pays("panel/Image_185/Button_bx_bg#/Button_bx#")),
    opens("panel/wenhao", "MISSIONGUIDEUI"),
});

const Wiring quest = wiring("ui/mission/MissionItem").of({
    says("Desc", "퀘스트 설명"),
    shows("icon1"),
    shows("icon2"),
    pays("Button_1"),
});

const Wiring guide = wiring("ui/mission/MissionGuideUI").of({
    shows("panel/Image_2"),
    figureIn("panel/Image_role", {232, 504}, {1172, 37}),
    rows("panel/Image_143", "ui/mission/MissionGuideItem", 6).cell(880, 63),
});

const Wiring guideRow = wiring("ui/mission/MissionGuideItem").of({
    says("Name", "퀘스트 이름"),
    shows("icon1"),
    shows("icon2"),
    closes("Button_1"),
});

std::string seasonButton(int n) { return "Image_172/Image_91/Button_" + std::to_string(n); }

Wire seasonPage(std::string_view layout) { return holds("panel/Node_Page", layout); }

Wire seasonTab(int n, const Wire& page) { return tab(seasonButton(n), page, shows(seasonButton(n) + "/Image_2")); }

// The task list is as high as the screen, and is lowered to start under the top bar.
Wire seasonTabs() {
  return tabs({
      seasonTab(1, seasonPage("ui/season/SeasonTask").at(0, -14)),
      seasonTab(2, seasonPage("ui/season/SeasonExplain")),
      seasonTab(3, seasonPage("ui/season/SeasonShop")),
      seasonTab(4, seasonPage("ui/season/SeasonAward")),
  });
}

const Wiring season = wiring("ui/season/Season").of({
    each(2, 4, shows("Image_172/Image_91/Button_#")),
    seasonTabs().lighting("select", "Image_1"),
});

const Wiring tasks = wiring("ui/season/SeasonTask").of({rows("ListView", "ui/season/SeasonTaskNode", 7).cell(986, 136)});

const Wiring task = wiring("ui/season/SeasonTaskNode").of({
    hides("state"),
    hides("Button_gray"),
    hides("Image_text"),
    opens("icon_bg", "ui/season/ItemShow"),
    pays("Button_receive"),
});

const Wiring itemTip = wiring("ui/season/ItemShow").of({
    says("desc", "아이템 설명"),
    closes("Image_Content"),
});

Wire rewardsOfRank(int rank) {
  const std::string cell = "all/ScrollView_1/bg/jiangli/bg1/Node/j" + std::to_string(rank) + "_#_";
  return each(1, 3, group({says(cell + "1", "1"), says(cell + "2", "1"), says(cell + "3", "1")}));
}

const Wiring explanation = wiring("ui/season/SeasonExplain").of({
    each(1, 3, rewardsOfRank),
    shows("all/title/headline"),
    shows("all/title/time"),
    says("all/ScrollView_1/bg/xuzhi/content", "시즌 안내가 이곳에 표시됩니다."),
});

// The draws of the season so far, which fill the bar up to the second chest and some way on.
constexpr int kSampleSeasonDraws = 12;

const Wiring shop = wiring("ui/season/SeasonShop").of({
    runs([](Preview&, scene::Node& page) {
      page.at<scene::ProgressBarNode>("LoadingBar").percent = data::seasonDrawBarPercent(kSampleSeasonDraws);
    }),
    says("Text_rest_gold", "280"),
    says("Text_rest_gold_0", "2680"),
    hides("Node_reward"),
    moves("Node_reward", 0, 0),
    onTap("Button_chooseReward", shows("Node_reward")),
    onTap("Node_reward/Button_closeReward", hides("Node_reward")),
    onTap("Node_reward/Button_confirm", hides("Node_reward")),
    tabs({each(1, 3, tab("Node_reward/Image_card#"))}).lighting("Image_selected"),
    opens("Button_once", "ACQHEROINFOUI"),
    opens("Button_ten", "ACQHEROINFOUI"),
});

Wire turnsToGuilds(std::string_view button) {
  return onTap(button, hides("Layout/firstNode"), hides("Button_Right"), shows("Layout/secondNode"), shows("Button_Left"));
}

Wire postTabs() {
  const std::string button = "Layout/secondNode/Button_#";
  const Wire guilds = rows("Layout/secondNode/tableview", "ui/season/Seasonitem", 6).cell(896, 64);
  return group({each(1, 3, paints(button, kDarkTab)), tabs({each(1, 3, tab(button, guilds, paints(button, kLitTab)))})});
}

// The personal award is narrower than the page, and is moved to its middle.
const Wiring awards = wiring("ui/season/SeasonAward").of({
    moves("Layout/firstNode", 139, 0),
    hides("Layout/secondNode"),
    hides("Button_Left"),
    turnsToGuilds("Button_Right"),
    turnsToGuilds("Layout/firstNode/Button_rank"),
    onTap("Button_Left", hides("Layout/secondNode"), hides("Button_Left"), shows("Layout/firstNode"), shows("Button_Right")),
    postTabs(),
    pays("Layout/firstNode/Button_get"),
    pays("Layout/secondNode/Occlusion/Button_get_sec"),
});

}  // namespace
}  // namespace keel::app
