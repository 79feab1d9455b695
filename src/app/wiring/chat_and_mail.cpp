// The chat, the friends and the mail.

#include "app/wire.h"

namespace keel::app {
namespace {

// Chat.

constexpr std::string_view kFriendRow = "ui/home/ChatNodeFriendItem";

Wire messages(std::string_view row, int count) { return rows("panel/Image_65", row, count).cell(680, 110); }

/// The friends page covers the input row, so a channel hides it.
template <class... Wires>
Wire channel(std::string_view button, const Wires&... wires) {
  return tab(button, hides("panel/chatSence"), shows("panel/Image_dt"), wires...);
}

// Without their own halves the rows are narrower than the chat, and would stand in its middle.
Wire spoken(std::string_view row, int count) { return messages(row, count).at(-46, 0); }

const Wiring chat = wiring("ui/home/ChatNode").of({
    hides("panel/Text_Input"),
    hides("panel/Text_Input1"),
    rows("panel/Image_1_0/ListView_2", "ui/home/ChatNode1", 4).cell(130, 130),
    rows("panel/chatSence/TabelViewBg", kFriendRow, 3).cell(680, 120),
    tabs({
        channel("panel/Button_InterService", spoken("ui/home/ChatNodeWorld", 4)),
        channel("panel/Button_JT", spoken("ui/home/ChatNodeWorld", 2)),
        channel("panel/Button_world", spoken("ui/home/ChatNodeWorld", 3), messages("ui/home/ChatNodeFaction", 1).at(0, -330)),
        channel("panel/Button_Own", spoken("ui/home/ChatNodePersonal", 3), shows("panel/Image_1_0"), shows("panel/dui3"), shows("panel/Text_InputPlaceholder1"), hides("panel/Text_InputPlaceholder")),
        channel("panel/Button_sys", messages("ui/home/ChatNodeSys", 4)),
        tab("panel/Button_Friend", hides("panel/InputText"), hides("panel/Text_InputPlaceholder"), hides("panel/Button_BQ"), hides("panel/Button_send")),
    }),
    onTap("panel/Image_1_0/Button_3", hides("panel/Image_1_0")),
    holds("panel/Node_2", "ui/home/ChatExpress").named("emoticons").at(-372, -184),
    hides("panel/Node_2/emoticons"),
    toggles("panel/Button_BQ", "panel/Node_2/emoticons"),
    // Nothing is typed in the preview, so the text box stands in for the voice bar.
    holds("panel/Node_2", "ui/home/chatYYNode").named("recording").at(-160, -170),
    hides("panel/Node_2/recording"),
    toggles("panel/InputText", "panel/Node_2/recording"),
    opens("panel/chatSence/Add", "CHATSEARCH"),
    opens("panel/chatSence/Apply", "CHATSEARCH"),
});

const Wiring chatRows[] = {
    wiring("ui/home/ChatNode1").of({toggles("head", "Image_liang")}),
    wiring("ui/home/ChatNodeWorld").of({opens("head", "CHATPOPK")}),
    wiring("ui/home/ChatNodePersonal").of({opens("head", "CHATPOPK")}),
};

const Wiring strips[] = {
    wiring("ui/common/CommonBack").of({holds("Node_chat", "ui/home/chatNodeConcent").scale(0.7).at(-4, -78)}),
    wiring("mapField/FubenMap").of({opens("Button_LiaoTian", "CHATNODE")}),
};

// Friends.

const Wiring friendRow = wiring(kFriendRow).of({opens("item/Button_2", "CHATPOPK1")});

/// The card and the menu have no close button: an action closes them, as does a tap beside them.
Wiring playerActions(std::string_view layout, std::string_view ownButton) {
  return wiring(layout).of({
      goesTo("Button_look", "OTHERPLAYERINFO"),
      closes("Button_own"),
      closes("Button_ji"),
      closes(ownButton),
  });
}

const Wiring playerCard = playerActions("ui/home/chatPopK", "Button_Complaint");
const Wiring friendMenu = playerActions("ui/home/chatPopK1", "Delete");

// The game picks the view as it opens the popup; here the title leads to the requests, and their count back.
const Wiring addFriend = wiring("ui/home/ChatSearch").of({
    rows("SeachBg/search/displayView_tj", kFriendRow, 3).cell(620, 140),
    rows("SeachBg/search/Image_7/displayView", kFriendRow, 1).cell(660, 120),
    rows("SeachBg/applyView/Image_7/displayView", kFriendRow, 3).cell(730, 120),
    toggles("SeachBg/search/SearchButton", "SeachBg/search/Image_7"),
    onTap("title", hides("SeachBg/search"), shows("SeachBg/applyView")),
    onTap("SeachBg/applyView/Text_13", hides("SeachBg/applyView"), shows("SeachBg/search")),
});

// Mail.

Wire mails(int count) { return rows("panel/ImgContent", "ui/home/MailItem", count).cell(1042, 76); }

/// A category that the server thins out shows the notice of that in place of the controls for deleting.
Wire limitedCategory(std::string_view button, int count) {
  return tab(button, mails(count), hides("panel/ImgAllUnSel"), hides("panel/ImgAllSel"), hides("panel/ImgSelAll"),
             hides("panel/TxtAllSel"), hides("panel/BtnDel"));
}

const Wiring mailbox = wiring("ui/home/Mail").of({
    hides("panel/upArrow"),
    tabs({
        limitedCategory("panel/BtnBattle", 5),
        limitedCategory("panel/BtnSys", 4),
        tab("panel/BtnPersonal", mails(3), hides("panel/TxtTips")),
        limitedCategory("panel/BtnArmy", 2),
    }),
    toggles("panel/ImgSelAll", "panel/ImgAllSel"),
    opens("panel/BtnWrite", "MAILRECEIVE"),
});

// A row opens as a system mail, and its sender's name as a personal one.
const Wiring mailRow = wiring("ui/home/MailItem").of({
    hides("ImgTouch"),
    hides("ImgMailOpened"),
    hides("ImgGift"),
    hides("ImgSel"),
    toggles("ImgSelFlag", "ImgSel"),
    opens("ImgBg", "MAILSYS"),
    opens("TxtTitle1", "MAILPERSONAL"),
});

const Wiring systemMail = wiring("ui/home/MailSys").of({
    rows("panel/Image_View", "ui/common/Icon", 6).columns(6).cell(100, 102),
    onTap("panel/BtnGet", shows("panel/img_yilingqu")),
});

const Wiring personalMail = wiring("ui/home/MailPersonal").of({goesTo("panel/BtnReceive", "MAILRECEIVE")});

const Wiring writing = wiring("ui/home/MailReceive").of({opens("panel/BtnSel", "MAILMEMBER"), closes("panel/BtnSend")});

const Wiring memberPicker = wiring("ui/home/MailMember").of({
    rows("panel/ImgContent", "ui/home/MailMemItem", 4).cell(486, 71),
    closes("panel/BtnSel"),
});

const Wiring memberRow = wiring("ui/home/MailMemItem").of({
    hides("ImgSel"),
    holds("ImgUnSel", "ui/home/MailSelItem").at(36, 27),
    toggles("ImgUnSel", "ImgSel"),
});

const Wiring tickBox = wiring("ui/home/MailSelItem").of({hides("ImgSel"), toggles("ImgUnSel", "ImgSel")});

}  // namespace
}  // namespace keel::app
