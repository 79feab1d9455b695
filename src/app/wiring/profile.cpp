// The player's profile, the bank and the thirty-day sign-in.

#include "app/wiring/shared.h"

namespace keel::app {
namespace {

Wire bonusPage() { return rows("panel/ListView_1", "ui/PlayerInfo/PlayerJiacheng", 1).cell(530, 240); }

const Wiring profile = wiring("ui/PlayerInfo/PlayerInfoUI").of({
    tabs({
        tab("panel/PlayerInfo", shows("panel/PlayerInfo_Node")),
        tab("panel/PlayerConfig", shows("panel/PlayerConfig_Node")),
        tab("panel/WorldInfo", shows("panel/ListView_1"), bonusPage()),
    }),
    paints("panel/PlayerImage", kCaptainPicture, {300, 300}),
    opens("panel/HeadPic_Button", "PLAYERPORTRAIT"),
    opens("panel/Button_PrivilegeCard", "PRIVILEGECARD"),
});

const Wiring information = wiring("ui/PlayerInfo/PlayerInfoNode1").of({
    says("Name_Text", "제독 이름"),
    opens("ChangeName_Button", "CHANGENAME"),
    opens("Gift_Button", "GIFT"),
    opens("Exit_Button", "LOGOUT"),
    opens("Button_CS", "SHOWCOUNTRYWARINFO"),
    opens("Button_Notice", "CALLBOARD"),
    opens("Button_Tequan", "VIPANDPAY"),
});

const Wiring renaming = wiring("ui/PlayerInfo/ChangeName").of({closes("panel/Button_1")});
const Wiring coupon = wiring("ui/PlayerInfo/Gift").of({goesTo("panel/Button_1", "ACQUIREITEMS")});
const Wiring logOut = wiring("ui/PlayerInfo/LogOut").of({closes("panel/Exit_Button"), closes("panel/Cancel_Button")});

const Wiring portraits = wiring("ui/PlayerInfo/PlayerPortrait").of({
    rows("panel/PageView_Portrait", "ui/PlayerInfo/PlayerList", 1).cell(510, 110),
    shows("panel/Text_11"),
    closes("panel/Button_Confirm"),
});

const Wiring portraitRow = wiring("ui/PlayerInfo/PlayerList").of({
    each(1, 4, holds("Image_Bg/head_#", "ui/PlayerInfo/PlayerPortraitItem").named("cell")),
    tabs({each(1, 4, tab("Image_Bg/head_#/cell/Image_Bg", shows("Image_Bg/head_#/cell/Image_Select")))}),
});

// No double event runs in the preview.
const Wiring bank = wiring("ui/PlayerInfo/FuKuUI").of({
    paints("renwu", kFigurePicture, {420, 640}),
    hides("panel/Image_CoinDouble"),
    hides("panel/Image_FoodDouble"),
    pays("panel/buy1"),
    pays("panel/buy2"),
});

// The boards have no close button, so a tap beside them closes them.
const Wiring signIn = wiring("ui/home/Sign").of({
    moves("panel", 667, 104),
    rows("panel/qiandao/tb1", "ui/home/SignNode", 30).scale(0.5).columns(6).cell(83, 84),
    countsDays("panel/qiandao/tb1", "Text_day"),
    rows("panel/leiji/tb2", kItemSlot, 3).cell(116, 100),
    shows("panel/leiji/Button_1"),
    pays("panel/leiji/Button_1"),
    opens("panel/qiandao/Button_2", "SIGNR"),
    opens("panel/qiandao/introduction", "SIGNINFO"),
    onTap("panel/qiandao"),
    onTap("panel/leiji"),
    closes(""),
});

const Wiring day = wiring("ui/home/SignNode").of({itemIn("Node_1")});

// It shows the extra reward as received.
const Wiring dayReward = wiring("ui/home/SignR").of({
    each(1, 4, hides("panel/Image_56/b#")),
    closes(""),
});

}  // namespace
}  // namespace keel::app
