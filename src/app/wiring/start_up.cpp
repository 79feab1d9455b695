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

const Wiring terms = wiring("ui/loading/ShuoMing").of({
    unanswered("panel/Image_3", "the catcher over the whole screen keeps touches from the screen below the terms"),
    // The sanctions of the last offences that the tables leave without a step stand as empty cells.
    says("panel/ScrollView_1/bg/node/Node_3/text6_5", ""),
    says("panel/ScrollView_1/bg/node/Node_3/text6_6", ""),
    says("panel/ScrollView_1/bg/node1/Node_1/blank6_5", ""),
    runs(closeTermsOnceAgreed),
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
    onTap("panel/Node_Top/Button_3", runs(openBattleStaging)),
    opens("panel/Node_Top/Button_5", "ADJUSTSKILANI"),
    opens("panel/Node_Top/Button_2", "ui/login/register3"),
    opens("panel/Node_Top/citypos", "CREATORMAP"),
    opens("panel/Node_Top/Button_4", "FILELIST"),
    runs(fillLogin),
});

// The announcements, their titles and their contents are the announcement service's, and none is fetched: the board
// builds a tab for each announcement, so it holds none, and its content area stays empty.
const Wiring announcements = wiring("ui/login/callBoard").of({closes("panel/Button_1")});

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

const Wiring loading = wiring("ui/loading/LoadingUI").of({
    unanswered("Logo", "the picture spans the screen and keeps taps from closing it while the game loads"),
    unanswered("Panel_1", "the strip of the bar only keeps taps from what lies under it"),
    unanswered("Panel_1/Panel_2", "the window over the bar holds nothing to tap"),
    runs(runLoading),
});

}  // namespace
}  // namespace keel::app
