// From the logo to the main screen.

#include "app/filling/start_up.h"

#include "app/filling/account.h"

namespace keel::app {
namespace {

const Wiring logo = wiring("ui/logo/LogoUI").of({
    hides("node1/Text_1/Text_4"),
    hides("node1/Text_1_Copy"),
    runs(runLogo),
});

// Login.

const Wiring login = wiring("ui/login/LoginUI").of({
    shows("panel/Image_1"),
    shows("panel/Text_2"),
    shows("panel/Node_Top/Button_Notice"),
    opens("panel/Node_Top/Button_Notice", "CALLBOARD"),
    opens("panel/Node_Top/switchAccount", "ui/login/register"),
    opens("panel/Node_Mid/serverNode/changeServer", "CHANGESERVER"),
    onTap("panel/Node_Mid/Button_1", runs(startGame)),
    opens("panel/Node_Top/Button_3", "EDITARMYUI"),
    opens("panel/Node_Top/Button_5", "ADJUSTSKILANI"),
    opens("panel/Node_Top/Button_2", "ui/login/register3"),
    opens("panel/Node_Top/citypos", "CREATORMAP"),
    opens("panel/Node_Top/Button_4", "FILELIST"),
    runs(fillLogin),
});

// No announcements are fetched, and the board says so.
const Wiring announcements = wiring("ui/login/callBoard").of({
    holds("panel/Image_tab_bg", "ui/login/loginTab").named("tab").at(16, 450),
    tabs({tab("panel/Image_tab_bg/tab/Button_1")}),
    says("panel/Image_tab_bg/tab/Button_1/tabName", "공지"),
    labels("panel/scrollView", "미리보기에는 공지사항이 없습니다.", {400, 402}),
    closes("panel/Button_1"),
});

const Wiring account = wiring("ui/login/register").of({
    unanswered("Image_1", "the popup's back keeps presses from the screen below"),
    madeTouchable("guest", "the words log in as a guest"),
    madeTouchable("register", "the words lead to the sign-up"),
    hides("pw11"),
    runs(fillAccountPopup),
    closes("guest"),
    closes("back"),
    goesTo("register", "ui/login/register1"),
});

const Wiring signUp = wiring("ui/login/register1").of({
    runs(fillSignUpPopup),
    goesTo("back", "ui/login/register"),
    unanswered("Image_1", "the popup's back keeps presses from the screen below"),
});

const Wiring signedUp = wiring("ui/login/register2").of({
    closes("login"),
    closes("back"),
    unanswered("Image_1", "the popup's back keeps presses from the screen below"),
});

const Wiring serverChoice = wiring("ui/login/changeserver").of({
    holds("panel/bg", "ui/login/changeNode2").named("group").at(15, 318),
    tabs({tab("panel/bg/group/button")}),
    says("panel/bg/group/button", "전체"),
    runs(listFixedServer),
    closes("panel/myserver/Button_1"),
    closes("panel/node1/Button_1"),
});

// Entering the game.

const Wiring update = wiring("ui/update/updateLayerNoPerson").of({runs(runUpdate)});

const Wiring connecting = wiring("ui/loading/ConnectingUI").of({says("panel/Txt", "접속 중...")});

const Wiring loading = wiring("ui/loading/LoadingUI").of({runs(runLoading)});

}  // namespace
}  // namespace keel::app
