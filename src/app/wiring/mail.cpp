// The mailbox and its windows.

#include "app/preview.h"
#include "app/wiring/shared.h"
#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

using scene::Node;
using scene::TextNode;

void ticksOf(Node& node, std::vector<Node*>& found) {
  for (const auto& child : node.children()) {
    if (child->name == "ImgSel") found.push_back(child.get());
    ticksOf(*child, found);
  }
}

/// Ticks every mail of the list, or unticks them all when the box is ticked.
void selectAll(Preview&, Node& mailbox) {
  Node& box = mailbox.at("panel/ImgAllSel");
  box.visible = !box.visible;
  std::vector<Node*> ticks;
  ticksOf(mailbox.at("panel/ImgContent"), ticks);
  for (Node* tick : ticks) tick->visible = box.visible;
}

/// The ticked mails go from the list.
void deleteTicked(Preview&, Node& mailbox) {
  std::vector<Node*> ticks;
  ticksOf(mailbox.at("panel/ImgContent"), ticks);
  for (Node* tick : ticks) {
    if (tick->visible) tick->parent()->visible = false;
  }
}

Wire mails(int count) { return rows("panel/ImgContent", "ui/home/MailItem", count).cell(1042, 76); }

/// A category that the server thins out shows the notice of that in place of the controls for deleting.
Wire limitedCategory(std::string_view button, int count) {
  return tab(button, mails(count), each({"ImgAllUnSel", "ImgAllSel", "ImgSelAll", "TxtAllSel", "BtnDel"}, hides("panel/#")));
}

// No category holds more mails than the list shows at once, so neither arrow has rows to point to. The bar's title is
// the word on the main menu's mail button.
const Wiring mailbox = wiring("ui/home/Mail").of({
    paints("node_top/bg_top/Image_name_bg/Image_name", "artText_mail.png"),
    hides("panel/upArrow"),
    hides("panel/downArrow"),
    tabs({
        limitedCategory("panel/BtnBattle", 5),
        limitedCategory("panel/BtnSys", 4),
        tab("panel/BtnPersonal", mails(3), hides("panel/TxtTips"), hides("panel/ImgAllSel")),
        limitedCategory("panel/BtnArmy", 2),
    }),
    onTap("panel/ImgSelAll", runs(selectAll)),
    onTap("panel/BtnDel", runs(deleteTicked)),
    opens("panel/BtnWrite", "MAILRECEIVE"),
    pays("panel/BtnAcquireAll"),
});

/// A mail opens in the window of its category: a personal one with the reply, the others, which the game sends, with
/// their attachments. From then on its row shows the open envelope.
void readMail(Preview& preview, Node& row) {
  row.at("ImgMailClosed").visible = false;
  row.at("ImgMailOpened").visible = true;
  Node* mailbox = preview.findOpen("ui/home/Mail");
  const bool personal = mailbox && mailbox->at<scene::ButtonNode>("panel/BtnPersonal").lit;
  preview.open(personal ? "MAILPERSONAL" : "MAILSYS");
}

const Wiring mailRow = wiring("ui/home/MailItem").of({
    hides("ImgTouch"),
    hides("ImgMailOpened"),
    hides("ImgGift"),
    hides("ImgSel"),
    toggles("ImgSelFlag", "ImgSel"),
    onTap("ImgBg", runs(readMail)),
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
    // The answer goes to the sender.
    onTap("panel/BtnReceive", runs([](Preview& preview, Node& mail) {
            const std::string sender = mail.at<TextNode>("panel/TxtName").text;
            preview.replace(mail, "MAILRECEIVE").at<TextNode>("panel/TxtName").setText(sender);
          })),
});

const Wiring writing = wiring("ui/home/MailReceive").of({opens("panel/BtnSel", "MAILMEMBER"), closes("panel/BtnSend")});

constexpr std::string_view kMembers = "panel/ImgContent";

void nameMembers(Preview&, Node& picker) {
  const char* names[] = {"바다늑대", "푸른돛", "은빛닻", "파도왕"};
  std::size_t next = 0;
  for (Node* row : rowsOf(picker.at(kMembers))) row->at<TextNode>("TxtName").setText(names[next++ % std::size(names)]);
}

/// The chosen member becomes the recipient of the mail being written.
void confirmMember(Preview& preview, Node& picker) {
  for (Node* row : rowsOf(picker.at(kMembers))) {
    if (!row->at("ImgSel").visible) continue;
    if (Node* writing = preview.findOpen("ui/home/MailReceive")) {
      writing->at<TextNode>("panel/TxtName").setText(row->at<TextNode>("TxtName").text);
    }
  }
  preview.close(picker);
}

const Wiring memberPicker = wiring("ui/home/MailMember").of({
    rows(kMembers, "ui/home/MailMemItem", 4).cell(486, 71),
    runs(nameMembers),
    picksOne(kMembers, "ImgUnSel", "ImgSel"),
    onTap("panel/BtnSel", runs(confirmMember)),
});

const Wiring memberRow = wiring("ui/home/MailMemItem").of({
    says("TxtName", "제독 이름"),
    hides("ImgSel"),
    toggles("ImgUnSel", "ImgSel"),
});

const Wiring tickBox = wiring("ui/home/MailSelItem").of({hides("ImgSel"), toggles("ImgUnSel", "ImgSel")});

}  // namespace
}  // namespace keel::app
