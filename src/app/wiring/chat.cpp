// The chat and the friends.

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/connect.h"
#include "app/filling/message_box.h"
#include "app/filling/notices.h"
#include "app/placing.h"
#include "app/preview.h"
#include "app/wiring/features.h"
#include "app/wiring/shared.h"
#include "data/config/game_data.h"
#include "data/text/language.h"
#include "data/text/named_dialogs.h"
#include "data/text/word_filters.h"
#include "data/world/guild.h"
#include "platform/scene/node.h"
#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

// Chat.

constexpr std::string_view kFriendRow = "ui/home/ChatNodeFriendItem";
/// What a friend row shows, right of and above its root, which has no size.
constexpr scene::Rect kFriendRowArea{0, 0, 600, 115};

Wire messages(std::string_view row, int count) { return rows("panel/Image_65", row, count).cell(680, 110); }

/// The friends page covers the input row, so a channel hides it.
Wire channel(std::string_view button, const auto&... wires) {
  return tab(button, hides("panel/chatSence"), shows("panel/Image_dt"), wires...);
}

// Without their own halves the rows are narrower than the chat, and would stand in its middle.
Wire spoken(std::string_view row, int count) { return messages(row, count).at(-46, 0); }

/// The guild's channel carries what its members say, which the server sends: nothing to a player in no guild.
void guildLinesForAMember(Preview& preview, scene::Node& chat) {
  scene::Node& tab = chat.at("panel/Button_JT");
  whenTapped(tab, [&preview, &chat, select = tab.onTap] {
    if (select) select();
    if (!preview.sample().guild.joined) removePlaced(chat.at("panel/Image_65"));
  });
}

/// The world channel's latest recruitment notice is the call that the player's guild posted today, under its flag, with
/// its join button grey; before it, the notice is another guild's, which the server sends.
void showOwnRecruitCall(Preview& preview, scene::Node& chat) {
  scene::Node& tab = chat.at("panel/Button_world");
  whenTapped(tab, [&preview, &chat, select = tab.onTap] {
    if (select) select();
    const std::optional<RecruitCall> call = postedRecruitCall(preview);
    if (!call) return;
    scene::Node* notice = nullptr;
    for (scene::Node* row : rowsOf(chat.at("panel/Image_65"))) {
      if (row->find("button") && row->find("text")) notice = row;
    }
    if (!notice) return;
    notice->at<scene::TextNode>("text").setText(call->words);
    // The player asks to join no guild through its own guild's call.
    notice->at<scene::ButtonNode>("button").enabled = false;
    if (!call->flag.empty()) {
      auto& flag = notice->at<scene::ImageNode>("icon");
      showPicture(flag, call->flag, flag.size.value_or(scene::Size{62, 76}));
    }
  });
}

/// The name of the other player in a message row, in a friend row or on the player card.
std::string nameIn(scene::Node& row) {
  for (std::string_view name : {"Text_3", "player1", "item/name", "name"}) {
    if (auto* text = dynamic_cast<scene::TextNode*>(row.find(name))) return text->text;
  }
  return {};
}

constexpr std::string_view kPartners = "panel/Image_1_0/ListView_2";

/// The partner cells, which the list holds one by one.
std::vector<scene::Node*> partnersIn(scene::Node& chat) {
  std::vector<scene::Node*> cells;
  for (const auto& placed : chat.at(kPartners).children()) {
    for (const auto& cell : placed->children()) cells.push_back(cell.get());
  }
  return cells;
}

constexpr std::string_view kMessageField = "panel/messageField";
constexpr std::string_view kPartnerField = "panel/partnerField";

/// The partner named in the recipient box's field. A name too long for the box at the template's size is set smaller,
/// so that it keeps to one line.
void namePartner(scene::Node& chat, const std::string& name) {
  constexpr int kTemplateSize = 24;
  auto& field = chat.at<scene::TextField>(kPartnerField);
  const auto characters = std::ranges::count_if(name, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
  const double width = field.size ? field.size->width : 0;
  field.fontSize = characters > 0 && width > 0 ? std::min(kTemplateSize, static_cast<int>(width / static_cast<double>(characters))) : kTemplateSize;
  field.text = name;
}

constexpr double kMargins = 12;

/// A text field over a touchable box of the input row, in place of the text that shows what was typed and of the
/// box's hint, which becomes the field's prompt.
scene::Node& addEntry(scene::Node& chat, std::string_view box, std::string_view typed, std::string_view hint, std::string_view name, std::size_t longest) {
  const scene::Node& frame = chat.at(std::string("panel/") + std::string(box));
  auto& shown = chat.at<scene::TextNode>(std::string("panel/") + std::string(typed));
  auto& prompt = chat.at<scene::TextNode>(std::string("panel/") + std::string(hint));
  shown.visible = false;
  prompt.visible = false;
  const scene::NodeRecord place{.name = std::string(name),
                                .touch = true,
                                .position = frame.position,
                                .anchor = frame.anchor,
                                .size = scene::Size{frame.size->width - kMargins, frame.size->height}};
  const scene::TextFieldRecord entry{
      .prompt = prompt.text, .fontSize = shown.fontSize, .maxLength = longest, .centred = shown.hAlign == scene::HAlign::Centre};
  return chat.at("panel").add(std::make_unique<scene::TextField>(place, entry));
}

// How long a message and a name may be is the chat server's; these keep a line to its box.
constexpr std::size_t kLongestMessage = 40;
constexpr std::size_t kLongestPartner = 10;

void addEntries(Preview&, scene::Node& chat) {
  addEntry(chat, "InputText", "Text_Input", "Text_InputPlaceholder", kMessageField.substr(6), kLongestMessage);
  addEntry(chat, "dui3", "Text_Input1", "Text_InputPlaceholder1", kPartnerField.substr(6), kLongestPartner);
  // Like its box, the name field shows in the private channel only.
  chat.at(kPartnerField).visible = false;
}

/// The message field makes room for the recipient box while that shows, and takes the whole text box again after.
void makeRoomForPartner(scene::Node& chat) {
  const scene::Node& box = chat.at("panel/InputText");
  const scene::Node& partner = chat.at("panel/dui3");
  auto& field = chat.at<scene::TextField>(kMessageField);
  const double room = partner.visible ? partner.size->width : 0;
  field.position = box.position;
  field.position.x += room * (1 - box.anchor.x);
  field.anchor = box.anchor;
  field.size = scene::Size{box.size->width - kMargins - room, box.size->height};
}

/// The emoticons of the panel, numbered from 1.
constexpr int kEmoticons = 30;

/// An emoticon stands in a message as its number in brackets, which the message rows show as its picture.
void writeEmoticon(scene::Node& chat, int emoticon) { chat.at<scene::TextField>(kMessageField).type(fmt::format("[{}]", emoticon)); }

/// What the player typed, without the emoticons that the panel wrote into it. The word filter stops brackets, so it reads
/// this: a picked emoticon sends, and a bracket typed by hand is still stopped.
std::string typedWords(std::string_view message) {
  std::string words;
  for (std::size_t at = 0; at < message.size();) {
    if (message[at] == '[') {
      const std::size_t close = message.find(']', at);
      int emoticon = 0;
      const std::string_view digits = close == std::string_view::npos ? std::string_view{} : message.substr(at + 1, close - at - 1);
      const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), emoticon);
      if (!digits.empty() && digits.front() != '0' && error == std::errc{} && end == digits.data() + digits.size() && emoticon >= 1 && emoticon <= kEmoticons) {
        at = close + 1;
        continue;
      }
    }
    words += message[at++];
  }
  return words;
}

/// A message goes to the chat server only when something is typed, in the private channel only to a named partner,
/// and only past the chat word filter, emoticons apart: a line that the filter stops is not sent, and the failed sending's own text
/// says so. A sent line leaves the field empty; the line itself comes back from the server with the channel's
/// messages.
void sendMessage(Preview& preview, scene::Node& chat) {
  // A box left empty sends nothing, and its own hint says what is missing.
  const auto empty = [](const scene::TextField& field) { return field.text.find_first_not_of(' ') == std::string::npos; };
  auto& message = chat.at<scene::TextField>(kMessageField);
  if (empty(message)) {
    showToast(preview, message.prompt);
    return;
  }
  if (const auto& partner = chat.at<scene::TextField>(kPartnerField); chat.at("panel/dui3").visible && empty(partner)) {
    showToast(preview, partner.prompt);
    return;
  }
  if (data::findForbiddenWord(preview.tables().load(data::Config_ForbiddenChatWords), typedWords(message.text))) {
    constexpr int kSendingFailed = 29;
    if (const std::string* text = data::findText(preview.tables().load(data::Config_Language), data::MixedKey{kSendingFailed})) {
      showToast(preview, *text);
    }
    return;
  }
  message.text.clear();
}

void choosePartners(Preview& preview, scene::Node& chat);
void removePartner(Preview& preview, scene::Node& chat, std::size_t at);

/// The partner column lists the players with whom the player has started a private chat, the latest first, and then
/// the partners of the conversations that the server keeps, whose cells keep the template's name. Every cell shows its
/// close button, which removes its partner from the column.
void listPartners(Preview& preview, scene::Node& chat) {
  scene::Node& list = chat.at(kPartners);
  removePlaced(list);
  const std::vector<std::string>& started = preview.sample().privatePartners;
  const int listed = static_cast<int>(started.size()) + std::max(0, preview.sample().serversPartners);
  placeRows(preview, list, rows("", "ui/home/ChatNode1", listed).cell(130, 130));
  const std::vector<scene::Node*> cells = partnersIn(chat);
  for (std::size_t at = 0; at < cells.size(); ++at) {
    if (at < started.size()) cells[at]->at<scene::TextNode>("name").setText(started[at]);
    scene::Node& close = cells[at]->at("Button_close");
    close.visible = true;
    whenTapped(close, [&preview, &chat, at] { removePartner(preview, chat, at); });
  }
}

/// A partner removed leaves the column, and the recipient box too while it names that partner; the partner chosen
/// before stays chosen.
void removePartner(Preview& preview, scene::Node& chat, std::size_t at) {
  std::vector<scene::Node*> cells = partnersIn(chat);
  if (at >= cells.size()) return;
  const auto chosen = std::ranges::find_if(cells, [](scene::Node* cell) { return cell->at("Image_liang").visible; });
  const auto chosenAt = static_cast<std::size_t>(chosen - cells.begin());
  std::vector<std::string>& started = preview.sample().privatePartners;
  if (at < started.size()) {
    started.erase(started.begin() + static_cast<std::ptrdiff_t>(at));
  } else {
    preview.sample().serversPartners = std::max(0, preview.sample().serversPartners - 1);
  }
  if (chosenAt == at) {
    preview.forgetChoice(cells[at]->at("head"));
    namePartner(chat, "");
  }
  listPartners(preview, chat);
  choosePartners(preview, chat);
  if (chosen == cells.end() || chosenAt == at) return;
  cells = partnersIn(chat);
  const std::size_t now = chosenAt > at ? chosenAt - 1 : chosenAt;
  if (now < cells.size()) {
    if (const auto& choose = cells[now]->at("head").onTap) choose();
  }
}

/// A tap on a partner's cell chooses the partner, who is named in the recipient box. The choice is kept when the chat
/// fills again.
void choosePartners(Preview& preview, scene::Node& chat) {
  const std::vector<scene::Node*> cells = partnersIn(chat);
  for (scene::Node* cell : cells) {
    cell->at("Image_liang").visible = false;
    whenTapped(cell->at("head"), [&preview, &chat, cells, cell] {
      for (scene::Node* other : cells) other->at("Image_liang").visible = other == cell;
      namePartner(chat, cell->at<scene::TextNode>("name").text);
      preview.chose(cell->at("head"));
    });
  }
}

/// Leaves the card or the menu for the chat screen's private channel, under any popup that stands over the chat. The
/// player's cell goes to the top of the partner column, or joins it there, and is chosen and named in the recipient
/// box; the other partners keep their cells.
void talkInPrivate(Preview& preview, scene::Node& popup, const std::string& partner) {
  preview.close(popup);
  if (const scene::Node* search = preview.findOpen("ui/home/ChatSearch")) preview.close(*search);
  std::vector<std::string>& started = preview.sample().privatePartners;
  std::erase(started, partner);
  started.insert(started.begin(), partner);
  scene::Node* chat = preview.findOpen("ui/home/ChatNode");
  if (chat) {
    listPartners(preview, *chat);
    choosePartners(preview, *chat);
  } else {
    chat = &preview.open("CHATNODE");
  }
  if (const auto& selectPrivate = chat->at("panel/Button_Own").onTap) selectPrivate();
  for (scene::Node* cell : partnersIn(*chat)) {
    if (cell->at<scene::TextNode>("name").text != partner) continue;
    if (const auto& choose = cell->at("head").onTap) choose();
    return;
  }
}

/// The information opens in place of the card or the menu, on the player that it was opened for: by name, and with the
/// guild that the card names. What else it shows of the player is the server's.
void showInformation(Preview& preview, scene::Node& popup, const std::string& name, const std::optional<std::string>& guild) {
  preview.close(popup);
  openPlayerProfile(preview, {.name = name, .guild = guild});
}

/// The recipient box names the chosen partner, or shows its hint while none is chosen. It follows the private tab's
/// own wires, which show it; every tab then gives the message field its room.
void showsPartner(Preview&, scene::Node& chat) {
  scene::Node& tab = chat.at("panel/Button_Own");
  whenTapped(tab, [&chat, select = tab.onTap] {
    select();
    for (scene::Node* cell : partnersIn(chat)) {
      if (cell->at("Image_liang").visible) return namePartner(chat, cell->at<scene::TextNode>("name").text);
    }
  });
  for (std::string_view name : {"Button_InterService", "Button_JT", "Button_world", "Button_Own", "Button_sys", "Button_Friend"}) {
    scene::Node& each = chat.at(std::string("panel/") + std::string(name));
    whenTapped(each, [&chat, select = each.onTap] {
      select();
      makeRoomForPartner(chat);
    });
  }
}

constexpr std::string_view kVoiceInput = "voice input";
constexpr std::string_view kVoiceSwitch = "panel/Node_2/voice";
constexpr std::string_view kRecording = "panel/Node_2/recording";

/// The voice bar stands in the bottom row, across the chat area, in place of the input row.
constexpr scene::Vec2 kVoiceBarPlace{482, 49};

/// In a chat channel the input row, or in voice input the voice bar in its place. The friends page shows neither, nor
/// the switch between them; the recipient box belongs to the private channel's typing.
void showsVoiceOrTyping(Preview& preview, scene::Node& chat) {
  const bool friendsPage = chat.at("panel/chatSence").visible;
  const bool voice = !friendsPage && preview.view(chat).contains(kVoiceInput);
  auto& toggle = chat.at<scene::ButtonNode>(kVoiceSwitch);
  toggle.visible = !friendsPage;
  toggle.lit = voice;
  if (!friendsPage) {
    for (std::string_view name : {"InputText", "messageField", "Button_BQ", "Button_send"}) {
      chat.at(std::string("panel/") + std::string(name)).visible = !voice;
    }
    const bool privateChannel = chat.at<scene::ButtonNode>("panel/Button_Own").lit;
    for (std::string_view name : {"dui3", "partnerField"}) {
      chat.at(std::string("panel/") + std::string(name)).visible = privateChannel && !voice;
    }
    makeRoomForPartner(chat);
  }
  chat.at("panel/Button_30").visible = voice;
  chat.at("panel/Image_68").visible = voice;
  if (!voice) chat.at(kRecording).visible = false;
}

/// Voice input is offered by a switch that hangs from the window's right edge, beside the chat area, and wears the
/// voice bar's picture: a tap puts the voice bar in place of the input row, in every chat channel, and another brings
/// the typing back, lit while voice input is on. The choice is the view's, kept while the screen is filled again.
void offersVoice(Preview& preview, scene::Node& chat) {
  scene::Node& anchor = chat.at("panel/Node_2");
  if (scene::Node* was = anchor.find("voice")) was->detach().reset();
  const scene::Texture picture{"common2_yuyin.png"};
  const scene::NodeRecord place{
      .name = "voice", .touch = true, .position = {22, 0}, .anchor = {0.5, 0.5}, .size = scene::Size{35, 50}};
  anchor.add(std::make_unique<scene::ButtonNode>(place, scene::ButtonRecord{.normal = picture, .pressed = picture, .disabled = picture}));
  for (const std::string_view bar : {"panel/Button_30", "panel/Image_68"}) {
    chat.at(bar).position = kVoiceBarPlace;
  }
  whenTapped(chat.at(kVoiceSwitch), [&preview, &chat] {
    Preview::View& view = preview.view(chat);
    if (!view.erase(std::string(kVoiceInput))) view[std::string(kVoiceInput)] = 1;
    showsVoiceOrTyping(preview, chat);
  });
  for (std::string_view name : {"Button_InterService", "Button_JT", "Button_world", "Button_Own", "Button_sys", "Button_Friend"}) {
    scene::Node& each = chat.at(std::string("panel/") + std::string(name));
    whenTapped(each, [&preview, &chat, select = each.onTap] {
      select();
      showsVoiceOrTyping(preview, chat);
    });
  }
  showsVoiceOrTyping(preview, chat);
}

/// A friend count: the friends and, after "/", the most that the server allows, in place of the template's numbers.
void showFriendCount(Preview& preview, scene::TextNode& count) {
  const std::size_t slash = count.text.find('/');
  const std::size_t digits = count.text.find_last_not_of("0123456789", slash == std::string::npos ? 0 : slash - 1);
  if (slash == std::string::npos || digits == std::string::npos) return;
  count.setText(count.text.substr(0, digits + 1) + std::to_string(std::max(0, preview.sample().friends)) + "/" +
                std::to_string(std::max(0, preview.sample().mostFriends)));
}

/// The friends page counts its friends. Its red dot, and the friends tab's, call while friend requests wait.
void countFriends(Preview& preview, scene::Node& chat) {
  showFriendCount(preview, chat.at<scene::TextNode>("panel/chatSence/Title"));
  const bool waiting = chatUnread(preview);
  chat.at("panel/chatSence/Apply/Image_tip").visible = waiting;
  chat.at("panel/Button_Friend/Image_tip").visible = waiting;
}

/// The speaker's head opens the card on the speaker.
Wire opensCard() {
  return runs([](Preview& preview, scene::Node& row) {
    whenTapped(row.at("head"), [&preview, &row] {
      preview.openFilled("CHATPOPK", [name = nameIn(row)](Preview&, scene::Node& card) {
        card.at<scene::TextNode>("name").setText(name);
      });
    });
  });
}

/// A private talk has a column of partners, and their name before the text box.
Wire withPartner() {
  return each({"Image_1_0", "dui3", "partnerField"}, shows("panel/#"));
}

constexpr std::string_view kFriends = "panel/chatSence/TabelViewBg/friends";

/// The friends page lists a row for each friend that the server lists, in a list that scrolls over the chat area above
/// the friends bar, which it leaves free.
void listFriends(Preview& preview, scene::Node& chat) {
  scene::Node& area = chat.at("panel/chatSence/TabelViewBg");
  const scene::Node& bar = chat.at("panel/chatSence/Image_db");
  const double barTop = bar.position.y + bar.size->height * (1 - bar.anchor.y);
  const double areaBottom = area.position.y - area.size->height * area.anchor.y;
  const double hidden = std::clamp(barTop - areaBottom, 0.0, area.size->height);
  scene::Node& list = scrollingList(preview, area, "friends");
  list.position.y = hidden;
  list.size = scene::Size{area.size->width, area.size->height - hidden};
  const int friends = preview.sample().friends;
  if (friends > 0) placeRows(preview, list, rows("", kFriendRow, friends).cell(680, 120));
}

/// A friend needs no request: on the friends page a row gives only its menu.
void friendsHaveOnlyTheirMenu(Preview&, scene::Node& chat) {
  for (scene::Node* row : rowsOf(chat.at(kFriends))) row->at("item/Button_1").visible = false;
}

constexpr std::string_view kPartnersClosed = "partners closed";

/// The column of partners, once closed, stays closed while the private tab is on show, filled again or not; the tab
/// chosen afresh opens it again.
void keepsPartnersClosed(Preview& preview, scene::Node& chat) {
  whenTapped(chat.at("panel/Image_1_0/Button_3"), [&preview, &chat] {
    chat.at("panel/Image_1_0").visible = false;
    preview.view(chat)[std::string(kPartnersClosed)] = 1;
  });
  scene::Node& tab = chat.at("panel/Button_Own");
  whenTapped(tab, [&preview, &chat, select = tab.onTap] {
    select();
    Preview::View& view = preview.view(chat);
    if (!preview.filling()) {
      view.erase(std::string(kPartnersClosed));
    } else if (view.contains(kPartnersClosed)) {
      chat.at("panel/Image_1_0").visible = false;
    }
  });
}

// The player picks an emoticon by a tap on its cell.
const Wiring emoticons = wiring("ui/home/ChatExpress").of({
    unanswered("Image_1", "the panel's back takes every touch on the panel, so that none reaches the chat beneath"),
    each(1, kEmoticons, madeTouchable("#", "an emoticon is picked by its cell")),
});

/// The partner column lies over the tab column: while it shows, the tabs beneath it are hidden, so that none answers a
/// tap through it; its back button brings them again.
void tabsGiveWayToPartners(Preview&, scene::Node& chat) {
  const auto follow = [&chat] {
    const bool partners = chat.at("panel/Image_1_0").visible;
    for (std::string_view name : {"Button_InterService", "Button_JT", "Button_world", "Button_Own", "Button_sys", "Button_Friend"}) {
      chat.at(std::string("panel/") + std::string(name)).visible = !partners;
    }
  };
  for (const char* opener : {"panel/Button_Own", "panel/Image_1_0/Button_3"}) {
    scene::Node& button = chat.at(opener);
    whenTapped(button, [follow, select = button.onTap] {
      if (select) select();
      follow();
    });
  }
  follow();
}

/// Each tab spells its word with its label pictures. The first tab's template also keeps a title of another word at the
/// same place, which would lie over the label: the pictures say the word, so the title goes.
void tabsSayTheirWordOnce(Preview&, scene::Node& chat) { chat.at<scene::ButtonNode>("panel/Button_InterService").title.clear(); }

const Wiring chat = wiring("ui/home/ChatNode").of({
    unanswered("panel/InputText", "the message field laid over the box takes the typing"),
    unanswered("panel/dui3", "the name field laid over the box takes the typing"),
    unanswered("panel/chatSence", "the back of the chat area keeps taps from the window under it"),
    runs(tabsSayTheirWordOnce),
    runs(addEntries),
    runs(listPartners),
    runs(listFriends),
    runs(countFriends),
    // The channels' lines are the server's: no channel's tab calls for an unread one.
    hides("panel/Button_JT/Image_tip"),
    hides("panel/Button_Own/Image_tip"),
    hides("panel/Button_sys/Image_tip"),
    runs(friendsHaveOnlyTheirMenu),
    tabs({
        channel("panel/Button_InterService", spoken("ui/home/ChatNodeWorld", 4)),
        channel("panel/Button_JT", spoken("ui/home/ChatNodeWorld", 2)),
        channel("panel/Button_world", spoken("ui/home/ChatNodeWorld", 3), messages("ui/home/ChatNodeFaction", 1).at(0, -330)),
        channel("panel/Button_Own", spoken("ui/home/ChatNodePersonal", 3), withPartner()),
        channel("panel/Button_sys", messages("ui/home/ChatNodeSys", 4)),
        tab("panel/Button_Friend", each({"InputText", "messageField", "Button_BQ", "Button_send"}, hides("panel/#"))),
    }),
    runs(guildLinesForAMember),
    runs(showOwnRecruitCall),
    runs(showsPartner),
    runs(keepsPartnersClosed),
    runs(tabsGiveWayToPartners),
    runs(choosePartners),
    holds("panel/Node_2", "ui/home/ChatExpress").named("emoticons").at(-372, -180),
    hides("panel/Node_2/emoticons"),
    toggles("panel/Button_BQ", "panel/Node_2/emoticons"),
    // Each cell shows its own emoticon; a pick puts it into the message, and the panel goes.
    each(1, kEmoticons, paints("panel/Node_2/emoticons/#", "home_emo#.png")),
    each(1, kEmoticons, [](int emoticon) { return onTap(fmt::format("panel/Node_2/emoticons/{}", emoticon), hides("panel/Node_2/emoticons"), runs([emoticon](Preview& preview, scene::Node& chat) {
      preview.toggled(chat.at("panel/Node_2/emoticons"));
      writeEmoticon(chat, emoticon); })); }),
    // The voice overlay stands over the chat area while the voice bar records: a tap on the bar starts a recording,
    // and another ends it. The voice switch puts the bar in place of the input row.
    holds("panel/Node_2", "ui/home/chatYYNode").named("recording").at(-420, -80),
    paints("panel/Node_2/recording/Image_20", "common_bg_tip.png", {140, 180}),
    hides("panel/Node_2/recording"),
    toggles("panel/Button_30", "panel/Node_2/recording"),
    runs(offersVoice),
    onTap("panel/Button_send", runs(sendMessage)),
    opens("panel/chatSence/Add", "CHATSEARCH"),
    opensOn("panel/chatSence/Apply", "CHATSEARCH", hides("SeachBg/search"), shows("SeachBg/applyView")),
});

/// A recruitment notice's join button asks to join the guild that recruits, which only a player without a guild can:
/// for one in a guild it is grey. Below the guild's open level it says that level. A request that the guild rules allow
/// is granted at once, and the player stands in the guild as a plain member. The recruiting guild is the server's: its
/// name, level and fund; it has room, and holds at least the one whose notice it is.
void asksToJoinRecruiter(Preview& preview, scene::Node& row) {
  auto& join = row.at<scene::ButtonNode>("button");
  join.enabled = !preview.sample().guild.joined;
  whenTapped(join, [&preview, &join] {
    if (preview.sample().guild.joined || !mayOpen(preview, "NEWPALACEUI")) return;
    const data::GuildLevel* level = preview.tables().load(data::Config_FactionLv).find(kRecruitingGuildLevel);
    if (!level) return;
    const data::JoinRequest request{.pendingRequests = 0, .hoursSinceLeaving = preview.sample().guild.hoursSinceLeaving, .members = 0};
    if (const auto refusal = data::joinRefusal(*level, request)) {
      if (const std::string* text = data::findText(preview.tables().load(data::Config_Language), data::MixedKey(std::string(*refusal)))) {
        showToast(preview, *text);
      }
      return;
    }
    standsInGuild(preview, {}, 1, 2, 0, preview.tables().load(data::Config_GameData).faction.position.FACTION_MASSES);
    join.enabled = false;
    preview.open("NEWPALACEUI");
  });
}

const Wiring chatRows[] = {
    // What the system announces and what other guilds' notices say are the server's: the rows keep the template's.
    wiring("ui/home/ChatNodeFaction").of({runs(asksToJoinRecruiter)}),
    // A partner's messages are the server's: no partner calls for an unread one.
    wiring("ui/home/ChatNode1").of({hides("Image_23"), madeTouchable("head", "a tap on a partner's head chooses that partner"), toggles("head", "Image_liang")}),
    wiring("ui/home/ChatNodeWorld").of({madeTouchable("head", "a tap on the speaker's portrait opens the player card"), opens("head", "CHATPOPK"), opensCard()}),
    wiring("ui/home/ChatNodePersonal").of({madeTouchable("head", "a tap on the speaker's portrait opens the player card"), opens("head", "CHATPOPK"), opensCard()}),
};

// Friends.

/// What the guild invitation says to a player who stands in no guild, and so has none to invite into.
constexpr std::string_view kNoGuildToInviteInto = "가입한 길드가 없어 초대할 수 없습니다!";

/// The guild invitation needs a guild to invite into. The card's button then stands grey; the menu's, which has no grey
/// face, says why it refuses and stays open. With a guild the invitation goes to the server, and the popup closes.
void invitesIntoTheGuild(Preview& preview, scene::Node& popup) {
  auto& invite = popup.at<scene::ButtonNode>("Button_ji");
  const bool inGuild = preview.sample().guild.joined;
  const bool greys = invite.disabled && invite.disabled.name != invite.normal.name;
  invite.enabled = inGuild || !greys;
  whenTapped(invite, [&preview, &popup] {
    if (!preview.sample().guild.joined) {
      showToast(preview, kNoGuildToInviteInto);
      return;
    }
    preview.close(popup);
  });
}

/// The card and the menu have no close button: an action closes them, as does a tap beside them. Their private chat
/// talks to the player that they were opened for.
Wiring playerActions(std::string_view layout, const Wire& ownAction) {
  return wiring(layout).of({
      onTap("Button_look", runs([](Preview& preview, scene::Node& popup) {
              const auto* guild = dynamic_cast<scene::TextNode*>(popup.find("faction"));
              showInformation(preview, popup, nameIn(popup), guild ? std::optional(guild->text) : std::nullopt);
            })),
      onTap("Button_own", runs([](Preview& preview, scene::Node& popup) { talkInPrivate(preview, popup, nameIn(popup)); })),
      runs(invitesIntoTheGuild),
      ownAction,
  });
}

const Wiring playerCard = playerActions("ui/home/chatPopK", closes("Button_Complaint"));
// A friend is removed only once the player confirms it.
const Wiring friendMenu = playerActions("ui/home/chatPopK1", asks("Delete", data::dialogs::kDeleteFriend, {"하하하하하하"}));

/// A friend whose deletion is confirmed leaves the list, and an open friends page lists and counts one fewer.
void removeFriend(Preview& preview) {
  preview.sample().friends = std::max(0, preview.sample().friends - 1);
  scene::Node* chat = preview.findOpen("ui/home/ChatNode");
  if (!chat) return;
  listFriends(preview, *chat);
  friendsHaveOnlyTheirMenu(preview, *chat);
  countFriends(preview, *chat);
}

/// The level that a friend row shows, after its caption ("레벨: 999"); the friend's level is the server's, and the
/// row's is the one that the friend's information shows too.
std::optional<std::string> friendLevelIn(scene::Node& row) {
  const auto* state = dynamic_cast<scene::TextNode*>(row.find("item/state"));
  if (!state) return std::nullopt;
  const std::string& text = state->text;
  const std::size_t colon = text.rfind(':');
  std::string level = colon == std::string::npos ? text : text.substr(colon + 1);
  level.erase(0, level.find_first_not_of(' '));
  return level;
}

/// The menu of a friend row acts on that friend: its private chat talks to them, its information shows them at the
/// level that the row shows, and its delete names them and, once confirmed, removes them. The friend's guild is the
/// server's, which the row does not name.
void friendActions(Preview& preview, scene::Node& row) {
  whenTapped(row.at("item/Button_2"), [&preview, &row] {
    preview.openFilled("CHATPOPK1", [name = nameIn(row), level = friendLevelIn(row)](Preview& owner, scene::Node& menu) {
      whenTapped(menu.at("Button_own"), [&owner, &menu, name] { talkInPrivate(owner, menu, name); });
      whenTapped(menu.at("Button_look"), [&owner, &menu, name, level] {
        owner.close(menu);
        openPlayerProfile(owner, {.name = name, .level = level});
      });
      whenTapped(menu.at("Delete"), [&owner, &menu, name] {
        showMessage(owner, {data::dialogs::kDeleteFriend, {name}, [&owner, &menu](int answer) {
                              if (answer != 1) return;
                              owner.close(menu);
                              removeFriend(owner);
                            }});
      });
    });
  });
}

// The list that holds a row gives its middle button what it does there: a friend request, or the acceptance of one;
// on the friends page it hides. No list shows the left button.
const Wiring friendRow = wiring(kFriendRow).of({
    // A friend's messages are the server's: no friend calls for an unread one.
    hides("item/Image_red"),
    unanswered("item/Button_1", "the list that holds the row gives it its action, and on the friends page it hides"),
    unanswered("item/Button_3", "no list of players shows the left button"),
    opens("item/Button_2", "CHATPOPK1"),
    runs(friendActions),
});

constexpr std::string_view kRequests = "SeachBg/applyView/Image_7/displayView";
constexpr std::string_view kFound = "SeachBg/search/Image_7/displayView";

constexpr std::string_view kRecommended = "SeachBg/search/displayView_tj";

/// A request goes to a player once, and only while the friends are fewer than their most: the first is sent, and the
/// server answers at once that it waits for the other player; another to the same player, while that one waits, is
/// refused. `send` notes the request and says whether it is the first.
void requestFriend(Preview& preview, const std::function<bool(Sample&)>& send) {
  if (preview.sample().friends >= preview.sample().mostFriends) {
    showMessage(preview, {data::dialogs::kFriendsFull, {}});
    return;
  }
  showMessage(preview, {send(preview.sample()) ? data::dialogs::kFriendAsked : data::dialogs::kFriendAskedAlready, {}});
}

/// A request accepted makes its player a friend, and leaves the list; with the friends at their most it is refused.
void acceptRequest(Preview& preview) {
  Sample& sample = preview.sample();
  if (sample.friends >= sample.mostFriends) {
    showMessage(preview, {data::dialogs::kFriendsFull, {}});
    return;
  }
  if (sample.friendRequestsWaiting <= 0) return;
  --sample.friendRequestsWaiting;
  ++sample.friends;
}

/// The request view lists a row for each request that waits.
void listRequests(Preview& preview, scene::Node& popup) {
  const int waiting = preview.sample().friendRequestsWaiting;
  if (waiting > 0) placeRows(preview, popup.at(kRequests), rows("", kFriendRow, waiting).cell(730, 120));
}

/// The players of the popup are no friends yet, so their rows have no friend menu: a found or recommended player's row
/// sends a request, and a request's row accepts it. The friend count counts the friends that the chat screen lists.
void answerRows(Preview& preview, scene::Node& popup) {
  for (std::string_view list : {kRecommended, kFound, kRequests}) {
    for (scene::Node* row : rowsOf(popup.at(list))) row->at("item/Button_2").visible = false;
  }
  // Each recommended player is another player, whatever name the server's row shows.
  int place = 0;
  for (scene::Node* row : rowsOf(popup.at(kRecommended))) {
    whenTapped(row->at("item/Button_1"), [&preview, place] {
      requestFriend(preview, [place](Sample& sample) { return sample.recommendedRequestsSent.insert(place).second; });
    });
    ++place;
  }
  for (scene::Node* row : rowsOf(popup.at(kFound))) {
    whenTapped(row->at("item/Button_1"), [&preview, row] {
      requestFriend(preview, [name = nameIn(*row)](Sample& sample) { return sample.friendRequestsSent.insert(name).second; });
    });
  }
  for (scene::Node* row : rowsOf(popup.at(kRequests))) whenTapped(row->at("item/Button_1"), [&preview] { acceptRequest(preview); });
  showFriendCount(preview, popup.at<scene::TextNode>("SeachBg/applyView/Text_13"));
}

/// The name is typed in a field over its box, which shows the hint while it is empty. A search needs a name; the
/// server's answer stands in as the one player of that name, in the result box.
void searchByName(Preview& preview, scene::Node& popup) {
  scene::Node& search = popup.at("SeachBg/search");
  const scene::Node& box = search.at("InputBg");
  auto& hint = search.at<scene::TextNode>("Text");
  auto& typed = search.at<scene::TextNode>("Input");
  hint.visible = typed.visible = false;
  constexpr std::size_t kLongestName = 10;  // As long as the naming dialog lets a name be.
  const scene::NodeRecord place{.name = "nameField",
                                .touch = true,
                                .position = box.position,
                                .anchor = box.anchor,
                                .size = scene::Size{box.size->width - kMargins, box.size->height}};
  const scene::TextFieldRecord entry{.prompt = hint.text, .fontSize = typed.fontSize, .maxLength = kLongestName};
  auto& field = static_cast<scene::TextField&>(search.add(std::make_unique<scene::TextField>(place, entry)));
  scene::Node& button = search.at("SearchButton");
  whenTapped(button, [&preview, &search, &field, &button] {
    // A search with no name finds no player: the box says so with the field's own hint, and holds no row.
    const bool named = field.text.find_first_not_of(' ') != std::string::npos;
    preview.chose(button);
    search.at("Image_7").visible = true;
    search.at<scene::TextNode>("Image_7/Error").setText(named ? "" : field.prompt);
    for (scene::Node* row : rowsOf(search.at("Image_7/displayView"))) {
      row->visible = named;
      row->at<scene::TextNode>("item/name").setText(field.text);
    }
    // The result box covers the middle of the recommendations: the rows that it lies over give way to it.
    const scene::Node& box = search.at("Image_7");
    const scene::Rect result = box.toWorld(preview.canvas())(scene::Rect::of(box.extent(preview.canvas())));
    for (scene::Node* row : rowsOf(search.at("displayView_tj"))) {
      if (row->toWorld(preview.canvas())(kFriendRowArea).overlaps(result)) row->visible = false;
    }
  });
}

// The popup opens on the search view; the chat screen's request button opens it on the requests.
const Wiring addFriend = wiring("ui/home/ChatSearch").of({
    unanswered("SeachBg", "the popup's body keeps the taps that fall on it"),
    unanswered("SeachBg/search/InputBg", "the name field laid over the box takes the typing"),
    rows(kRecommended, kFriendRow, 3).cell(620, 140),
    rows(kFound, kFriendRow, 1).cell(660, 120),
    runs(listRequests),
    runs(answerRows),
    runs(searchByName),
});

}  // namespace

// The chat's unread is what its own dots call for: the friend requests that wait, on the friends tab. The lines of the
// channels are the server's, so no channel's tab calls.
bool chatUnread(Preview& preview) { return preview.sample().friendRequestsWaiting > 0; }

Wire opensChat(std::string_view button) {
  return group({
      opens(button, "CHATNODE"),
      runs([button = std::string(button)](Preview& preview, scene::Node& root) {
        scene::Node& chat = root.at(button);
        for (std::string_view name : {"Image_chatTip", "tip"}) {
          if (scene::Node* dot = chat.find(name)) dot->visible = chatUnread(preview);
        }
      }),
  });
}

}  // namespace keel::app
