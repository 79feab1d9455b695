#include "support/player.h"

namespace keel::app {
namespace {

using Prompts = test::Playing;

TEST_F(Prompts, ControlsDoWhatTheirPromptsSay) {
  test::play(*this, {
                        // The port prompt's four ways to gain levels, each with the level at which it opens.
                        {"CITYOPENPROMPT", {}, "", "panel/Text_MissionTip", "Lv14 오픈"},
                        {"CITYOPENPROMPT", {}, "", "panel/Text_sanri", "Lv18 오픈"},
                        {"CITYOPENPROMPT", {}, "", "panel/Text_TrialTip", "Lv20 오픈"},
                        {"CITYOPENPROMPT", {}, "", "panel/Text_chongji", "Lv21 오픈"},
                        {"CITYOPENPROMPT", {"panel/Button_Mission"}, "ui/mission/MissionUI"},
                        {"CITYOPENPROMPT", {"panel/Button_3"}, "ui/activity/ThreeDayDes"},
                        {"CITYOPENPROMPT", {"panel/Button_Trial"}, "ui/worldWar/HeroTrialUI"},
                        {"CITYOPENPROMPT", {"panel/Button_4"}, "ui/activity/LvUpShop"},
                        // The merchant who has just come, for the whole of his stay.
                        {"XUNYOUBOX", {}, "", "panel/tip", "떠돌이 상인 1"},
                        {"XUNYOUBOX", {}, "", "panel/time", "24:00:00"},
                        {"XUNYOUBOX", {"panel/Button_Go"}, "ui/activity/MingMen"},
                        // The resonance title is filled into its template.
                        {"LEGIONUP", {}, "", "panel/Text_2_Copy", "강화 공명 등급 향상"},
                        // A guide's tab puts its topic's page into the content node, in place of the last.
                        {"SHOWCOUNTRYWARINFO", {}, "", "panel/Node_page", {}, {}, 1},
                        {"SHOWCOUNTRYWARINFO", {"panel/Button_4", "panel/Button_2"}, "", "panel/Node_page", {}, {}, 1},
                        {"LEVELUP", {"panel/Button_Get"}, "ui/common/AcquireItemsSimple"},
                        {"ACQUIREHERO", {"Node_info/skillbg"}, "ui/common/ShowSkillInfo"},
                        {"LAYERCARTOON", {"container"}, "ui/common/TalkBox"},
                        {"TALKBOX", {"alphaButton", "alphaButton"}, "", "Image_Role_left", {}, false},
                    });
}

}  // namespace
}  // namespace keel::app
