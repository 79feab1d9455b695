// The three-army drill.

#include "app/wiring/shared.h"

namespace keel::app {
namespace {

// Once matched, the opponent's teams and the match-up take the place of the matching bar and its four buttons.
Wire matched() {
  return group({
      each(6, 10, shows("panel/ProjectNode_#")),
      shows("panel/Node_1"),
      each({"MatchingBg", "Button_Preview", "Button_WarNews", "Button_Reward", "Button_RankReward"}, hides("panel/#")),
  });
}

const Wiring drill = wiring("ui/activity/SanJunYanWu").of({
    // In the template the opponent's name lies on the lower cards.
    moves("panel/Node_1/TextBg", 0, -328),
    moves("panel/Node_1/Enemy", 0, -328),
    switches("panel/MatchingBg/RankMatching", matched()),
    opens("panel/Node_1/Button_Array", "READYTOBATTLE"),
    opens("panel/Node_1/Button_Start", "YWOPENBATTLERESULT"),
    opens("panel/Button_Preview", "YWRULE"),
    opens("panel/Button_WarNews", "YWBATTLEREPORTUI"),
    opens("panel/Button_Reward", "YWWINPRIZES"),
    opens("panel/Button_RankReward", "YWRANK"),
});

const Wiring teamSlot = wiring("ui/activity/SanJunYanWuObj1").of({
    opens("Image_selfinfo_5/headTouch", "ui/activity/SanJunYanWuObj2"),
});

const Wiring teamCard = wiring("ui/activity/SanJunYanWuObj2").of({closes("Image_desinfo_5")});

// Matching never fails in the preview.
Wiring bout(std::string_view layout, std::string_view next) {
  return wiring(layout).of({
      hides("panel/Text_39"),
      hides("panel/Button_Determine"),
      closes("panel/Button_Determine"),
      closes("panel/Button_Defeat"),
      goesTo("panel/Button_Start", next),
  });
}

const Wiring firstRound = bout("ui/battle/YwOpenBattleResult", "ui/battle/NodeSanJun");
const Wiring nextRound = bout("ui/battle/NodeSanJun", "YWBATTLERESULT");
const Wiring result = wiring("ui/activity/YwBattleResult").of({closes("panel/Button_1")});

const Wiring reports = wiring("ui/activity/YwBattleReportUI").of({
    rows("panel/Image_685", "ui/activity/YwBattleReportNode", 5).cell(750, 87),
});

// A report's replay is fought again from its loading screen.
const Wiring report = wiring("ui/activity/YwBattleReportNode").of({opens("bg/Button_1", "BATTLELOADING")});

const Wiring ranking = wiring("ui/activity/YwRank").of({rows("panel/TableView", "ui/activity/YwRankItem").cell(764, 78)});

const Wiring streaks = wiring("ui/activity/YwWinPrizes").of({
    rows("panel/tableView", "ui/activity/YwWinPrizeNode", 3).cell(650, 123),
});

const Wiring streak = wiring("ui/activity/YwWinPrizeNode").of({says("Text_Title", "연승 보상"), pays("Button_1")});

}  // namespace
}  // namespace keel::app
