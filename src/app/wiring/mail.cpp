// The mailbox and its windows.

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "app/connect.h"
#include "app/filling/notices.h"
#include "app/filling/rewards.h"
#include "app/placing.h"
#include "app/preview.h"
#include "app/wiring/shared.h"
#include "data/text/word_filters.h"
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

// The mails ticked are the mailbox's view: filled again, it ticks the same.

std::string tickedAs(const std::pair<std::string, int>& mail) {
  return "ticked " + mail.first + " " + std::to_string(mail.second);
}

std::optional<std::pair<std::string, int>> mailOf(Preview& preview, Node& mailbox, const Node& row);

/// Deleting takes the ticked mails: with none ticked, the button stands grey.
void greyDeleteUnlessTicked(Node& mailbox) {
  const std::vector<Node*> rows = rowsOf(mailbox.at("panel/ImgContent"));
  mailbox.at<scene::ButtonNode>("panel/BtnDel").enabled =
      std::ranges::any_of(rows, [](Node* row) { return row->at("ImgSel").visible; });
}

/// Notes in the view which mails of the list are ticked, as their rows show.
void noteTicks(Preview& preview, Node& mailbox) {
  Preview::View& view = preview.view(mailbox);
  for (Node* row : rowsOf(mailbox.at("panel/ImgContent"))) {
    const auto mail = mailOf(preview, mailbox, *row);
    if (!mail) continue;
    if (row->at("ImgSel").visible) {
      view[tickedAs(*mail)] = 1;
    } else {
      view.erase(tickedAs(*mail));
    }
  }
  greyDeleteUnlessTicked(mailbox);
}

/// The select-all box reads the list: it is ticked while the list has rows that can be ticked and every one of them is.
/// On a tab that shows no box it stays hidden.
void followSelectAll(Node& mailbox) {
  Node& box = mailbox.at("panel/ImgAllSel");
  if (!mailbox.at("panel/ImgSelAll").visible) {
    box.visible = false;
    return;
  }
  bool any = false;
  bool all = true;
  for (Node* row : rowsOf(mailbox.at("panel/ImgContent"))) {
    if (!row->at("ImgSelFlag").visible) continue;
    any = true;
    all = all && row->at("ImgSel").visible;
  }
  box.visible = any && all;
}

/// Ticks every mail of the list, or unticks them all when the box is ticked.
void selectAll(Preview& preview, Node& mailbox) {
  Node& box = mailbox.at("panel/ImgAllSel");
  box.visible = !box.visible;
  std::vector<Node*> ticks;
  ticksOf(mailbox.at("panel/ImgContent"), ticks);
  for (Node* tick : ticks) tick->visible = box.visible;
  noteTicks(preview, mailbox);
  followSelectAll(mailbox);
}

/// The categories by their tabs.
constexpr std::string_view kCategories[] = {"BtnBattle", "BtnSys", "BtnPersonal", "BtnArmy"};

/// The tab of the category on show.
std::string chosenCategory(Node& mailbox) {
  for (std::string_view category : kCategories) {
    if (mailbox.at<scene::ButtonNode>("panel/" + std::string(category)).lit) return std::string(category);
  }
  return std::string(kCategories[0]);
}

/// The tab of the guild's mails, which come to its members: none to a player in no guild.
constexpr std::string_view kGuildMails = "BtnArmy";

/// The mails that the server has sent of a category.
int mailsOf(Preview& preview, const std::string& category) {
  if (category == kGuildMails && !preview.sample().guild.joined) return 0;
  const std::map<std::string, int>& mails = preview.sample().mailbox.sent;
  const auto sent = mails.find(category);
  return sent == mails.end() ? 0 : std::max(0, sent->second);
}

/// The mails of a category that the list shows, by their number among those that the server has sent: all but the
/// deleted ones, in their order.
std::vector<int> mailsShown(Preview& preview, const std::string& category) {
  std::vector<int> shown;
  const int sent = mailsOf(preview, category);
  for (int n = 0; n < sent; ++n) {
    if (preview.sample().mailbox.deleted.contains({category, n})) continue;
    if (std::ssize(shown) == kMostRowsShown) {
      preview.noteListCut(fmt::format("the mails of \"{}\": more than {}, of which a list shows only the first {}", category,
                                      kMostRowsShown, kMostRowsShown));
      break;
    }
    shown.push_back(n);
  }
  return shown;
}

/// The mail that a row of the list shows, if the row is one of the list's.
std::optional<std::pair<std::string, int>> mailOf(Preview& preview, Node& mailbox, const Node& row) {
  const std::string category = chosenCategory(mailbox);
  const std::vector<Node*> rows = rowsOf(mailbox.at("panel/ImgContent"));
  const auto place = std::ranges::find(rows, &row);
  const std::vector<int> shown = mailsShown(preview, category);
  const auto at = static_cast<std::size_t>(place - rows.begin());
  if (place == rows.end() || at >= shown.size()) return std::nullopt;
  return std::pair{category, shown[at]};
}

/// Each tab's badge counts the mails of its category that are neither read nor deleted, and goes with the last.
void countUnread(Preview& preview, Node& mailbox) {
  const Sample::Mailbox& done = preview.sample().mailbox;
  for (std::string_view tab : kCategories) {
    const std::string category(tab);
    int unread = 0;
    for (int n = 0; n < mailsOf(preview, category); ++n) {
      if (!done.read.contains({category, n}) && !done.deleted.contains({category, n})) ++unread;
    }
    const std::string name = category.substr(3);
    mailbox.at("panel/Img" + name).visible = unread > 0;
    auto& count = mailbox.at<TextNode>("panel/Txt" + name + "Cnt");
    count.visible = unread > 0;
    count.setText(std::to_string(unread));
  }
}

/// A row whose mail has attachments waiting shows the attachment mark in place of its check box, which is drawn over the
/// mark: such a mail cannot be ticked for deleting until its attachments are collected.
void markWaiting(Node& row, bool waiting) {
  row.at("ImgGift").visible = waiting;
  row.at("ImgUnSel").visible = !waiting;
  row.at("ImgSelFlag").visible = !waiting;
  if (waiting) row.at("ImgSel").visible = false;
}

/// The rows of the category on show keep what has been done to their mails: a read one shows the open envelope, and one
/// that the game sent shows the attachment mark until its attachments are collected.
void followMailbox(Preview& preview, Node& mailbox) {
  const std::string category = chosenCategory(mailbox);
  const Sample::Mailbox& held = preview.sample().mailbox;
  const bool carries = category != "BtnPersonal" && !held.attachments.empty();
  const std::vector<int> shown = mailsShown(preview, category);
  auto next = shown.begin();
  bool anyWaiting = false;
  const Preview::View& view = preview.view(mailbox);
  for (Node* row : rowsOf(mailbox.at("panel/ImgContent"))) {
    if (next == shown.end()) break;
    const std::pair<std::string, int> mail{category, *next++};
    const bool read = held.read.contains(mail);
    row->at("ImgMailClosed").visible = !read;
    row->at("ImgMailOpened").visible = read;
    row->at("ImgSel").visible = view.contains(tickedAs(mail));
    const bool waiting = carries && !held.collected.contains(mail);
    markWaiting(*row, waiting);
    anyWaiting |= waiting;
  }
  followSelectAll(mailbox);
  // Collecting all is grey while no mail of the tab has attachments waiting.
  mailbox.at<scene::ButtonNode>("panel/BtnAcquireAll").enabled = anyWaiting;
  greyDeleteUnlessTicked(mailbox);
  countUnread(preview, mailbox);
}

/// Collects in one step the waiting attachments of every mail of the tab on show, and shows all that they brought.
void collectAll(Preview& preview, Node& mailbox) {
  const std::string category = chosenCategory(mailbox);
  Sample::Mailbox& held = preview.sample().mailbox;
  if (category == "BtnPersonal" || held.attachments.empty()) return;
  std::vector<data::Reward> brought;
  for (int n = 0; n < mailsOf(preview, category); ++n) {
    const std::pair<std::string, int> mail{category, n};
    if (held.deleted.contains(mail) || !held.collected.insert(mail).second) continue;
    for (const data::Reward& attachment : held.attachments) {
      const auto same = std::ranges::find_if(brought, [&](const data::Reward& r) { return r.type == attachment.type && r.id == attachment.id; });
      if (same == brought.end()) {
        brought.push_back(attachment);
      } else {
        same->count += attachment.count;
      }
    }
  }
  followMailbox(preview, mailbox);
  if (brought.empty()) return;
  handOver(preview, brought);
}

/// The list holds a row for each mail of the category on show that is not deleted, one under the other.
void listMails(Preview& preview, Node& mailbox) {
  Node& list = mailbox.at("panel/ImgContent");
  removePlaced(list);
  const auto mails = static_cast<int>(mailsShown(preview, chosenCategory(mailbox)).size());
  if (mails > 0) placeRows(preview, list, rows("", "ui/home/MailItem", mails).cell(1042, 76));
  for (Node* row : rowsOf(list)) {
    Node& box = row->at("ImgSelFlag");
    whenTapped(box, [&preview, &mailbox, tick = box.onTap] {
      if (tick) tick();
      noteTicks(preview, mailbox);
      followSelectAll(mailbox);
    });
  }
}

/// The ticked mails go from the list, and the rows below them move up.
void deleteTicked(Preview& preview, Node& mailbox) {
  std::vector<std::pair<std::string, int>> ticked;
  for (Node* row : rowsOf(mailbox.at("panel/ImgContent"))) {
    if (!row->at("ImgSel").visible) continue;
    if (const auto mail = mailOf(preview, mailbox, *row)) ticked.push_back(*mail);
  }
  if (ticked.empty()) return;
  for (const auto& mail : ticked) {
    preview.sample().mailbox.deleted.insert(mail);
    preview.view(mailbox).erase(tickedAs(mail));
  }
  listMails(preview, mailbox);
  followMailbox(preview, mailbox);
}

/// A category that the server thins out shows the notice of that in place of the controls for deleting.
Wire limitedCategory(std::string_view category) {
  return tab("panel/" + std::string(category), each({"ImgAllUnSel", "ImgAllSel", "ImgSelAll", "TxtAllSel", "BtnDel"}, hides("panel/#")));
}

/// Each tab lists its category's mails, whose rows follow what has been done to them, as the first tab's do at the
/// start.
void followEachTab(Preview& preview, Node& mailbox) {
  for (std::string_view category : kCategories) {
    Node& tab = mailbox.at("panel/" + std::string(category));
    whenTapped(tab, [&preview, &mailbox, select = tab.onTap] {
      const std::string shown = chosenCategory(mailbox);
      if (select) select();
      if (chosenCategory(mailbox) != shown) {
        // Another category starts with nothing ticked, unless the screen is only being filled again.
        if (!preview.filling()) {
          std::erase_if(preview.view(mailbox), [](const auto& kept) { return kept.first.starts_with("ticked "); });
        }
        listMails(preview, mailbox);
      }
      followMailbox(preview, mailbox);
    });
  }
  listMails(preview, mailbox);
  followMailbox(preview, mailbox);
}

// No category of the sample holds more mails than the list shows at once, so neither arrow has rows to point to. The bar's title is
// the word on the main menu's mail button.
const Wiring mailbox = wiring("ui/home/Mail").of({
    madeTouchable("panel/ImgSelAll", "the select-all box ticks every row of the tab"),
    paints("node_top/bg_top/Image_name_bg/Image_name", "artText_mail.png"),
    hides("panel/upArrow"),
    hides("panel/downArrow"),
    tabs({
        limitedCategory(kCategories[0]),
        limitedCategory(kCategories[1]),
        tab("panel/BtnPersonal", hides("panel/TxtTips"), hides("panel/ImgAllSel")),
        limitedCategory(kCategories[3]),
    }),
    runs(followEachTab),
    onTap("panel/ImgSelAll", runs(selectAll)),
    onTap("panel/BtnDel", runs(deleteTicked)),
    opens("panel/BtnWrite", "MAILRECEIVE"),
    onTap("panel/BtnAcquireAll", runs(collectAll)),
});

/// A mail opens in the window of its category, under the sender and the title of its row: a personal one with the
/// reply, the others, which the game sends, with their attachments. From then on its row shows the open envelope, and its tab's badge no longer counts it. A mail
/// whose attachments are collected shows the stamp whenever it opens again.
void readMail(Preview& preview, Node& row) {
  row.at("ImgMailClosed").visible = false;
  row.at("ImgMailOpened").visible = true;
  Node* mailbox = preview.findOpen("ui/home/Mail");
  const std::string category = mailbox ? chosenCategory(*mailbox) : std::string(kCategories[0]);
  std::optional<std::pair<std::string, int>> mail;
  if (mailbox) {
    mail = mailOf(preview, *mailbox, row);
    if (mail) preview.sample().mailbox.read.insert(*mail);
    countUnread(preview, *mailbox);
  }
  // The window names the sender and the title that the row names: the server's, as the row has them.
  const auto heading = [sender = row.at<TextNode>("TxtTitle1").text, title = row.at<TextNode>("TxtTitle2").text](Node& window) {
    window.at<TextNode>("panel/TxtName").setText(sender);
    window.at<TextNode>("panel/TxtTitle").setText(title);
  };
  if (category == "BtnPersonal") {
    preview.openFilled("MAILPERSONAL", [heading](Preview&, Node& window) { heading(window); });
    return;
  }
  if (!mail) return void(preview.openFilled("MAILSYS", [heading](Preview&, Node& window) { heading(window); }));
  preview.openFilled("MAILSYS", [&row, mail = *mail, heading](Preview& owner, Node& window) {
    heading(window);
    window.at("panel/img_yilingqu").visible = owner.sample().mailbox.collected.contains(mail);
    // Collecting pays the attachments once; a mail whose attachments are collected pays nothing again.
    whenTapped(window.at("panel/BtnGet"), [&owner, &row, mail, collect = window.at("panel/BtnGet").onTap] {
      if (collect) collect();
      if (!owner.sample().mailbox.collected.insert(mail).second) return;
      markWaiting(row, false);
      const std::vector<data::Reward>& attachments = owner.sample().mailbox.attachments;
      if (attachments.empty()) return;
      handOver(owner, attachments);
    });
  });
}

/// The strip holds one slot for each attachment of the mail.
void placeAttachments(Preview& preview, Node& window) {
  const std::vector<data::Reward>& attachments = preview.sample().mailbox.attachments;
  Node& strip = window.at("panel/Image_View");
  removePlaced(strip);
  if (attachments.empty()) return;
  placeRows(preview, strip, rows("", kItemSlot, static_cast<int>(attachments.size())).columns(6).cell(100, 102));
  auto attachment = attachments.begin();
  for (Node* slot : rowsOf(strip)) {
    if (attachment == attachments.end()) break;
    fillSlot(preview, *slot, *attachment++);
  }
}

const Wiring mailRow = wiring("ui/home/MailItem").of({
    madeTouchable("ImgBg", "a row opens its mail"),
    madeTouchable("ImgSelFlag", "a row's box ticks or unticks it"),
    hides("ImgTouch"),
    hides("ImgMailOpened"),
    hides("ImgGift"),
    hides("ImgSel"),
    toggles("ImgSelFlag", "ImgSel"),
    onTap("ImgBg", runs(readMail)),
});

// A mail's sender, title and body are the server's: they keep the template's.
const Wiring systemMail = wiring("ui/home/MailSys").of({
    runs(placeAttachments),
    onTap("panel/BtnGet", shows("panel/img_yilingqu")),
});

/// One entry of the writing screen: the box it lies over, the text that shows what was entered, and how much it takes.
struct MailEntry {
  const char* box;
  const char* shown;
  const char* field;
  std::size_t longest;  ///< In characters.
  bool wraps = false;   ///< Typed on several lines, inside the box of its text.
};

// A name is as long as the naming dialog lets one be; the title is the one line of its box, 20 full-width characters;
// the body is what its box holds at its size: 27 characters on each of 14 lines.
constexpr MailEntry kMailEntries[] = {
    {"panel/Image_717", "panel/TxtName", "panel/nameField", 10},
    {"panel/Image_718", "panel/TxtTitle", "panel/titleField", 20},
    {"panel/Image_794", "panel/TxtContent", "panel/bodyField", 27 * 14, true},
};

/// Each entry is a text field over its box, which takes the place of its text; what the text held, such as the sender
/// that a reply goes to, stands in the field.
void addMailFields(Preview&, Node& writing) {
  constexpr double kMargins = 16;
  constexpr double kLine = 41;
  Node& panel = writing.at("panel");
  for (const MailEntry& entry : kMailEntries) {
    const Node& box = writing.at(entry.box);
    auto& shown = writing.at<TextNode>(entry.shown);
    shown.visible = false;
    scene::NodeRecord place{.name = std::string(entry.field).substr(6),
                            .touch = true,
                            .position = box.position,
                            .anchor = box.anchor,
                            .size = scene::Size{box.size->width - kMargins, box.size->height}};
    // A text with a box of its own is typed there: the title on its one line, the body over the whole box, where it
    // wraps.
    if (shown.fixedBox && shown.size) {
      place.position = shown.position;
      place.anchor = shown.anchor;
      place.size = entry.wraps ? *shown.size : scene::Size{shown.size->width, kLine};
    }
    // A name centred on its box stays centred as it is typed, with its margins on both sides.
    const bool centred = shown.hAlign == scene::HAlign::Centre && !shown.fixedBox;
    if (centred) place.position.x += kMargins * (0.5 - place.anchor.x);
    const scene::TextFieldRecord typed{
        .text = shown.text, .fontSize = shown.fontSize, .maxLength = entry.longest, .wraps = entry.wraps, .centred = centred};
    panel.add(std::make_unique<scene::TextField>(place, typed));
  }
}

}  // namespace

// The name stands in the field, which keeps what it holds when the screen is filled again; the text under it takes the
// name as the mail is sent.
void setRecipient(Node& writing, const std::string& name) {
  writing.at<scene::TextField>(kMailEntries[0].field).text = name;
}

namespace {

/// A mail goes to the server only with a recipient, a title and a body, each past the general word list; until then
/// the screen stays, with what was typed, and says in the mail's own words why it did not go.
void sendMail(Preview& preview, Node& writing) {
  const auto typed = [&writing](const MailEntry& entry) -> const std::string& {
    return writing.at<scene::TextField>(entry.field).text;
  };
  for (const MailEntry& entry : kMailEntries) {
    if (typed(entry).find_first_not_of(' ') == std::string::npos) return void(showToast(preview, data::kMailLeftEmpty));
  }
  const auto& words = preview.tables().load(data::Config_ForbiddenWords);
  for (const MailEntry& entry : kMailEntries) {
    if (data::findForbiddenWord(words, typed(entry))) return void(showToast(preview, data::kMailWordRefused));
  }
  for (const MailEntry& entry : kMailEntries) writing.at<TextNode>(entry.shown).setText(typed(entry));
  preview.close(writing);
}

const Wiring writing = wiring("ui/home/MailReceive").of({
    each({"Image_717", "Image_718", "Image_794"}, unanswered("panel/#", "the field laid over the box takes the typing")),
    runs(addMailFields),
    opens("panel/BtnSel", "MAILMEMBER"),
    // The guild's members are the picker's only rows: a player in no guild has none to pick, and the choice greys.
    runs([](Preview& preview, Node& writing) {
      writing.at<scene::ButtonNode>("panel/BtnSel").enabled = preview.sample().guild.joined;
    }),
    onTap("panel/BtnSend", runs(sendMail)),
});

const Wiring personalMail = wiring("ui/home/MailPersonal").of({
    // The answer goes to the sender.
    onTap("panel/BtnReceive", runs([](Preview& preview, Node& mail) {
            const std::string sender = mail.at<TextNode>("panel/TxtName").text;
            setRecipient(preview.replace(mail, "MAILRECEIVE"), sender);
          })),
});

constexpr std::string_view kMembers = "panel/ImgContent/members";

/// A row for each other member of the sample guild, whom a mail can go to, in a list that scrolls.
void listMembers(Preview& preview, Node& picker) {
  Node& list = scrollingList(preview, picker.at("panel/ImgContent"), "members");
  const int others = preview.sample().guild.joined ? std::max(0, preview.sample().guild.members - 1) : 0;
  if (others > 0) placeRows(preview, list, rows("", "ui/home/MailMemItem", others).cell(486, 71));
  std::size_t next = 0;
  for (Node* row : rowsOf(list)) row->at<TextNode>("TxtName").setText(memberNameShown(preview.sample(), next++));
}

/// The chosen member becomes the recipient of the mail being written; a member whose name the server has not sent
/// cannot be written to, and leaves the recipient as it was.
void confirmMember(Preview& preview, Node& picker) {
  const std::vector<Sample::Guild::Member>& named = preview.sample().guild.otherMembers;
  std::size_t index = 0;
  for (Node* row : rowsOf(picker.at(kMembers))) {
    const bool known = index < named.size() && !named[index].name.empty();
    ++index;
    if (!row->at("ImgSel").visible || !known) continue;
    if (Node* writing = preview.findOpen("ui/home/MailReceive")) setRecipient(*writing, named[index - 1].name);
  }
  preview.close(picker);
}

const Wiring memberPicker = wiring("ui/home/MailMember").of({
    runs(listMembers),
    picksOne(kMembers, "ImgUnSel", "ImgSel"),
    onTap("panel/BtnSel", runs(confirmMember)),
});

// Built by itself, a row names the first other member, as the picker's first row does.
const Wiring memberRow = wiring("ui/home/MailMemItem").of({
    runs([](Preview& preview, Node& row) { row.at<TextNode>("TxtName").setText(memberNameShown(preview.sample(), 0)); }),
    madeTouchable("ImgUnSel", "a touch on a row chooses its member"),
    hides("ImgSel"),
    toggles("ImgUnSel", "ImgSel"),
});

const Wiring tickBox = wiring("ui/home/MailSelItem").of({
    madeTouchable("ImgUnSel", "a tap on the box ticks or unticks it"),
    hides("ImgSel"),
    toggles("ImgUnSel", "ImgSel"),
});

}  // namespace
}  // namespace keel::app
