// The mailbox and its windows.

#include "app/wiring/shared.h"

namespace keel::app {
namespace {

Wire mails(int count) { return rows("panel/ImgContent", "ui/home/MailItem", count).cell(1042, 76); }

/// A category that the server thins out shows the notice of that in place of the controls for deleting.
Wire limitedCategory(std::string_view button, int count) {
  return tab(button, mails(count), each({"ImgAllUnSel", "ImgAllSel", "ImgSelAll", "TxtAllSel", "BtnDel"}, hides("panel/#")));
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
    pays("panel/BtnAcquireAll"),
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
    says("panel/TxtName", "시스템"),
    says("panel/TxtTitle", "이벤트 보상"),
    says("panel/ScrollView_Txt/TxtContent", "이벤트 보상이 도착했습니다. 첨부된 아이템을 수령해 주세요."),
    rows("panel/Image_View", kItemSlot, 6).columns(6).cell(100, 102),
    onTap("panel/BtnGet", shows("panel/img_yilingqu")),
});

const Wiring personalMail = wiring("ui/home/MailPersonal").of({
    says("panel/TxtContent", "안녕하세요, 제독님. 다음 항해도 함께해요."),
    goesTo("panel/BtnReceive", "MAILRECEIVE"),
});

const Wiring writing = wiring("ui/home/MailReceive").of({opens("panel/BtnSel", "MAILMEMBER"), closes("panel/BtnSend")});

const Wiring memberPicker = wiring("ui/home/MailMember").of({
    rows("panel/ImgContent", "ui/home/MailMemItem", 4).cell(486, 71),
    closes("panel/BtnSel"),
});

const Wiring memberRow = wiring("ui/home/MailMemItem").of({
    says("TxtName", "제독 이름"),
    hides("ImgSel"),
    holds("ImgUnSel", "ui/home/MailSelItem").at(36, 27),
    toggles("ImgUnSel", "ImgSel"),
});

const Wiring tickBox = wiring("ui/home/MailSelItem").of({hides("ImgSel"), toggles("ImgUnSel", "ImgSel")});

}  // namespace
}  // namespace keel::app
