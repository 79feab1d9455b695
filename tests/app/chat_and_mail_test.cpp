#include <fmt/format.h>

#include "app/wiring/shared.h"
#include "data/config/game_data.h"
#include "platform/scene/widgets.h"
#include "support/player.h"

namespace keel::app {
namespace {

using ChatAndMail = test::Playing;

constexpr const char* kMessageHead = "panel/Image_65/(placed)/Node/head";
constexpr const char* kFirstMember = "panel/ImgContent/members/(placed)/Node";
constexpr const char* kRecommended = "SeachBg/search/displayView_tj/(placed)/Node/item";
constexpr const char* kRequest = "SeachBg/applyView/Image_7/displayView/(placed)/Node";
constexpr const char* kAccept = "SeachBg/applyView/Image_7/displayView/(placed)/Node/item/Button_1";
constexpr const char* kFirstPartner = "panel/Image_1_0/ListView_2/(placed)/Layer";
constexpr const char* kFriendMore = "panel/chatSence/TabelViewBg/friends/(placed)/Node/item/Button_2";
constexpr const char* kFirstMail = "panel/ImgContent/(placed)/Node/ImgBg";

/// The partner that the recipient box's field names.
std::string partnerOf(scene::Node& chat) { return chat.at<scene::TextField>("panel/partnerField").text; }

// The guild invitation needs a guild to invite into: for a player in none the card's stands grey and the menu's says
// so and stays open; in a guild both send it and close.
TEST_F(ChatAndMail, TheGuildInvitationNeedsAGuild) {
  ASSERT_FALSE(preview.sample().guild.joined);
  scene::Node& chat = preview.open("CHATNODE");
  tap(chat.at(kMessageHead));
  ASSERT_EQ(screen(), "ui/home/chatPopK");
  EXPECT_FALSE(top().at<scene::ButtonNode>("Button_ji").enabled);
  preview.close(top());
  tap(chat.at("panel/Button_Friend"));
  tap(chat.at(kFriendMore));
  scene::Node& menu = top();
  tap(menu.at("Button_ji"));
  ASSERT_EQ(screen(), "ui/common/FloatMessage");
  EXPECT_EQ(test::textAt(top(), "TxtMsg"), "가입한 길드가 없어 초대할 수 없습니다!");
  EXPECT_NE(preview.findOpen("ui/home/chatPopK1"), nullptr);
  preview.close(top());
  preview.close(menu);

  preview.sample().guild.joined = true;
  tap(chat.at(kFriendMore));
  tap("Button_ji");
  EXPECT_EQ(preview.findOpen("ui/home/chatPopK1"), nullptr);
  tap(chat.at("panel/Button_world"));
  tap(chat.at(kMessageHead));
  ASSERT_TRUE(top().at<scene::ButtonNode>("Button_ji").enabled);
  tap("Button_ji");
  EXPECT_EQ(preview.findOpen("ui/home/chatPopK"), nullptr);
}

// The friend's information shows the friend at the level that the friend's row shows.
TEST_F(ChatAndMail, TheFriendsInformationShowsTheRowsLevel) {
  scene::Node& chat = preview.open("CHATNODE");
  tap(chat.at("panel/Button_Friend"));
  const std::string row = test::textAt(*chat.at(kFriendMore).parent()->parent(), "item/state");
  ASSERT_EQ(row.substr(row.rfind(' ') + 1), "999");
  tap(chat.at(kFriendMore));
  tap("Button_look");
  ASSERT_EQ(screen(), "ui/common/OtherPlayerInfo");
  EXPECT_EQ(test::textAt(top(), "panel/Lv"), "999");
  EXPECT_EQ(test::textAt(top(), "panel/name"), "하하하하하하");
}

TEST_F(ChatAndMail, ThePrivateChannelNamesItsChosenPartner) {
  scene::Node& chat = preview.open("CHATNODE");
  // The partner's name is centred in its box, as the template centres it; the message is not.
  EXPECT_TRUE(chat.at<scene::TextField>("panel/partnerField").centred);
  EXPECT_FALSE(chat.at<scene::TextField>("panel/messageField").centred);
  tap(chat.at(kMessageHead));
  ASSERT_EQ(screen(), "ui/home/chatPopK");
  tap("Button_own");
  EXPECT_EQ(partnerOf(chat), "플레이어이름");
  EXPECT_TRUE(chat.at(std::string(kFirstPartner) + "/Image_liang").visible);
  // A cell chooses its partner, whom leaving the channel and coming back keeps.
  tap(chat.at(std::string(kFirstPartner) + "/head"));
  tap(chat.at("panel/Image_1_0/Button_3"));
  tap(chat.at("panel/Button_world"));
  tap(chat.at("panel/Button_Own"));
  EXPECT_EQ(partnerOf(chat), "플레이어이름");
  tap(chat.at("panel/Image_1_0/Button_3"));
  tap(chat.at("panel/Button_Friend"));
  tap(chat.at(kFriendMore));
  tap("Button_own");
  EXPECT_EQ(partnerOf(chat), "하하하하하하");
  // The friend joins the column above the speaker, who keeps a cell; the speaker's card chooses that cell again, and
  // brings it to the top.
  const auto partners = [&] {
    std::vector<std::pair<std::string, bool>> cells;
    for (const auto& placed : chat.at("panel/Image_1_0/ListView_2").children()) {
      for (const auto& cell : placed->children())
        cells.emplace_back(test::textAt(*cell, "name"), cell->at("Image_liang").visible);
    }
    return cells;
  };
  using Cells = std::vector<std::pair<std::string, bool>>;
  const std::string server = "제독 이름 6개";
  EXPECT_EQ(partners(), (Cells{{"하하하하하하", true},
                               {"플레이어이름", false},
                               {server, false},
                               {server, false},
                               {server, false},
                               {server, false}}));
  tap(chat.at("panel/Image_1_0/Button_3"));
  tap(chat.at("panel/Button_world"));
  tap(chat.at(kMessageHead));
  tap("Button_own");
  EXPECT_EQ(partnerOf(chat), "플레이어이름");
  EXPECT_EQ(partners(), (Cells{{"플레이어이름", true},
                               {"하하하하하하", false},
                               {server, false},
                               {server, false},
                               {server, false},
                               {server, false}}));
}

// The voice switch beside the window puts the voice bar in place of the input row, in every chat channel, and a tap on
// the bar shows the voice overlay while it records. The choice outlives a change of channel and a filling again; the
// friends page shows neither the bar nor the switch, and the switch brings the typing back.
TEST_F(ChatAndMail, TheVoiceSwitchOffersTheVoiceBarInPlaceOfTyping) {
  scene::Node& chat = preview.open("CHATNODE");
  const auto typing = [&chat] {
    return chat.at("panel/InputText").visible && chat.at("panel/messageField").visible &&
           chat.at("panel/Button_send").visible && !chat.at("panel/Button_30").visible;
  };
  const auto voice = [&chat] {
    return chat.at("panel/Button_30").visible && chat.at("panel/Image_68").visible &&
           !chat.at("panel/InputText").visible && !chat.at("panel/messageField").visible &&
           !chat.at("panel/Button_BQ").visible && !chat.at("panel/Button_send").visible &&
           !chat.at("panel/dui3").visible && !chat.at("panel/partnerField").visible;
  };
  scene::Node& toggle = chat.at("panel/Node_2/voice");
  ASSERT_TRUE(typing());
  tap(toggle);
  EXPECT_TRUE(voice());
  // The bar lies in the bottom row, inside the window.
  const scene::Rect window = chat.at("panel").bounds(preview.canvas());
  const scene::Rect bar =
      chat.at("panel/Button_30")
          .placement(preview.canvas())(scene::Rect::of(chat.at("panel/Button_30").extent(preview.canvas())));
  EXPECT_GE(bar.x, 0);
  EXPECT_LE(bar.right(), window.width);
  tap(chat.at("panel/Button_30"));
  EXPECT_TRUE(chat.at("panel/Node_2/recording").visible);
  preview.follow();
  EXPECT_TRUE(voice());
  EXPECT_TRUE(chat.at("panel/Node_2/recording").visible);
  tap(chat.at("panel/Button_30"));
  EXPECT_FALSE(chat.at("panel/Node_2/recording").visible);
  for (const char* channel : {"panel/Button_sys", "panel/Button_JT", "panel/Button_Own"}) {
    tap(chat.at(channel));
    EXPECT_TRUE(voice()) << channel;
  }
  // The partner column covers the tabs until it is put away.
  tap(chat.at("panel/Image_1_0/Button_3"));
  tap(chat.at("panel/Button_Friend"));
  ASSERT_TRUE(chat.at("panel/chatSence").visible);
  EXPECT_FALSE(chat.at("panel/Button_30").visible);
  EXPECT_FALSE(chat.at("panel/Node_2/voice").visible);
  tap(chat.at("panel/Button_Own"));
  EXPECT_TRUE(voice());
  tap(chat.at("panel/Node_2/voice"));
  EXPECT_TRUE(typing());
  EXPECT_TRUE(chat.at("panel/dui3").visible && chat.at("panel/partnerField").visible);
}

// A cell's close button removes its partner from the column, for the rest of the run: the chosen partner stays chosen
// while another goes, and leaves the recipient box when it goes itself.
TEST_F(ChatAndMail, ACellsCloseButtonRemovesItsPartner) {
  scene::Node& chat = preview.open("CHATNODE");
  tap(chat.at(kMessageHead));
  tap("Button_own");
  const auto partners = [this] {
    std::vector<std::pair<std::string, bool>> cells;
    for (const auto& placed : preview.findOpen("ui/home/ChatNode")->at("panel/Image_1_0/ListView_2").children()) {
      for (const auto& cell : placed->children())
        cells.emplace_back(test::textAt(*cell, "name"), cell->at("Image_liang").visible);
    }
    return cells;
  };
  using Cells = std::vector<std::pair<std::string, bool>>;
  const std::string server = "제독 이름 6개";
  const std::string cells = "panel/Image_1_0/ListView_2/(placed)/";
  ASSERT_EQ(partners().size(), 5U);
  EXPECT_TRUE(chat.at(cells + "Layer/Button_close").visible);
  tap(chat.at("panel/Image_1_0/ListView_2").children()[1]->children()[0]->at("Button_close"));
  EXPECT_EQ(partners(), (Cells{{"플레이어이름", true}, {server, false}, {server, false}, {server, false}}));
  EXPECT_EQ(partnerOf(chat), "플레이어이름");
  tap(chat.at(cells + "Layer/Button_close"));
  EXPECT_EQ(partners(), (Cells{{server, false}, {server, false}, {server, false}}));
  EXPECT_EQ(partnerOf(chat), "");
  EXPECT_TRUE(preview.sample().privatePartners.empty());
  preview.close(chat);
  preview.open("CHATNODE");
  EXPECT_EQ(partners().size(), 3U);
}

// The card's and the friend menu's information is the information of the player that they were opened for.
TEST_F(ChatAndMail, InformationIsOnThePlayerTapped) {
  test::playApart(*this, {
                             {.screen = "CHATNODE",
                              .taps = {kMessageHead, "Button_look"},
                              .opens = "ui/common/OtherPlayerInfo",
                              .node = "panel/name",
                              .text = "플레이어이름"},
                             {.screen = "CHATNODE",
                              .taps = {kMessageHead, "Button_look"},
                              .opens = "ui/common/OtherPlayerInfo",
                              .node = "panel/FactionName",
                              .text = "하하하하하"},
                             {.screen = "CHATNODE",
                              .taps = {"panel/Button_Friend", kFriendMore, "Button_look"},
                              .opens = "ui/common/OtherPlayerInfo",
                              .node = "panel/name",
                              .text = "하하하하하하"},
                         });
}

TEST_F(ChatAndMail, AMessageIsSentOnlyTypedAndPastTheWordFilter) {
  scene::Node& chat = preview.open("CHATNODE");
  auto& message = chat.at<scene::TextField>("panel/messageField");
  EXPECT_EQ(message.prompt, "문자를 입력해주세요.");
  enter("panel/messageField", "select gm");
  tap(chat.at("panel/Button_send"));
  EXPECT_EQ(message.text, "select gm");
  ASSERT_EQ(preview.openLayouts().back(), "ui/common/FloatMessage");
  EXPECT_EQ(test::textAt(*preview.findOpen("ui/common/FloatMessage"), "TxtMsg"), "채팅 내용 발송 실패！");
  message.text = "안녕하세요";
  tap(chat.at("panel/Button_send"));
  EXPECT_EQ(message.text, "");
  // An emoticon goes into the message by its number, and sends although the filter stops brackets; a bracket typed
  // by hand, or the number of no emoticon, is still stopped.
  tap(chat.at("panel/Button_BQ"));
  tap(chat.at("panel/Node_2/emoticons/7"));
  EXPECT_EQ(message.text, "[7]");
  tap(chat.at("panel/messageField"));
  preview.type("반가워요");
  tap(chat.at("panel/Button_BQ"));
  tap(chat.at("panel/Node_2/emoticons/30"));
  tap(chat.at("panel/Button_send"));
  EXPECT_EQ(message.text, "");
  for (const char* refused : {"[7", "[31]", "[07]", "[]", "안녕 [", "[7]]"}) {
    message.text = refused;
    tap(chat.at("panel/Button_send"));
    EXPECT_EQ(message.text, refused);
  }
  message.text.clear();
  // An empty box sends nothing, and its hint says what is missing: the message, and in the private channel the
  // partner.
  const auto toast = [this] { return test::textAt(*preview.findOpen("ui/common/FloatMessage"), "TxtMsg"); };
  preview.close(*preview.findOpen("ui/common/FloatMessage"));
  tap(chat.at("panel/Button_send"));
  EXPECT_EQ(toast(), "문자를 입력해주세요.");
  preview.close(*preview.findOpen("ui/common/FloatMessage"));
  tap(chat.at("panel/Button_Own"));
  message.text = "안녕하세요";
  tap(chat.at("panel/Button_send"));
  EXPECT_EQ(message.text, "안녕하세요");
  EXPECT_EQ(toast(), "이름 입력");
}

TEST_F(ChatAndMail, TheListsHoldWhatTheServerSent) {
  preview.sample().friends = 5;
  preview.sample().mailbox.sent["BtnSys"] = 1;
  test::play(*this, {
                        {.screen = "CHATNODE", .node = "panel/chatSence/TabelViewBg/friends/(placed)", .rows = 5},
                        {.screen = "CHATNODE",
                         .taps = {"panel/Button_Friend"},
                         .node = "panel/chatSence/Title",
                         .text = "친구 수:  5/30"},
                        {.screen = "CHATSEARCH", .node = "SeachBg/applyView/Text_13", .text = "친구 수: 5/30"},
                        {.screen = "MAIL", .node = "panel/TxtSysCnt", .text = "1"},
                        {.screen = "MAIL", .taps = {"panel/BtnSys"}, .node = "panel/ImgContent/(placed)", .rows = 1},
                        {.screen = "MAIL",
                         .taps = {"panel/BtnSys", "panel/BtnBattle"},
                         .node = "panel/ImgContent/(placed)",
                         .rows = 5},
                    });
}

TEST_F(ChatAndMail, ControlsLeadWhereTheyShould) {
  // A member of the sample guild, whose fellow members the mail's picker lists.
  preview.sample().guild.joined = true;
  const std::int64_t tickets = preview.sample().items.at(30000);
  test::play(
      *this,
      {
          // The first tab's word is its label picture's alone: the template's title of another word goes.
          {.screen = "CHATNODE", .node = "panel/Button_InterService", .text = ""},
          {.screen = "CHATNODE",
           .taps = {"panel/Button_Friend", "panel/chatSence/Apply"},
           .opens = "ui/home/ChatSearch",
           .node = "SeachBg/applyView",
           .shown = true},
          {.screen = "CHATNODE",
           .taps = {"panel/Button_Friend", "panel/chatSence/Apply"},
           .opens = "ui/home/ChatSearch",
           .node = "SeachBg/search",
           .shown = false},
          {.screen = "CHATNODE",
           .taps = {"panel/Button_Friend", "panel/chatSence/Add"},
           .opens = "ui/home/ChatSearch",
           .node = "SeachBg/applyView",
           .shown = false},
          // Found players and requests have no friend menu; accepting a request takes it off the list.
          {.screen = "CHATSEARCH", .node = std::string(kRecommended) + "/Button_2", .shown = false},
          {.screen = "CHATSEARCH", .taps = {std::string(kRecommended) + "/Button_1"}, .opens = "ui/common/MessageBox"},
          // The request view counts the friends that the friends page lists, and a friend's row there sends none.
          {.screen = "CHATNODE",
           .taps = {"panel/Button_Friend", "panel/chatSence/Apply"},
           .opens = "ui/home/ChatSearch",
           .node = "SeachBg/applyView/Text_13",
           .text = "친구 수: 3/30"},
          {.screen = "CHATNODE",
           .taps = {"panel/Button_Friend"},
           .node = "panel/chatSence/TabelViewBg/friends/(placed)/Node/item/Button_1",
           .shown = false},
          {.screen = "CHATNODE",
           .taps = {"panel/Button_Friend", "panel/chatSence/Apply"},
           .opens = "ui/home/ChatSearch",
           .node = kRequest,
           .shown = true},
          // Accepting a request makes a friend, and takes the request off the list.
          {.screen = "CHATNODE",
           .taps = {"panel/Button_Friend", "panel/chatSence/Apply", kAccept},
           .opens = "ui/home/ChatSearch",
           .node = "SeachBg/applyView/Image_7/displayView/(placed)",
           .rows = 2},
          {.screen = "CHATNODE",
           .taps = {"panel/Button_Friend", "panel/chatSence/Apply"},
           .opens = "ui/home/ChatSearch",
           .node = "SeachBg/applyView/Text_13",
           .text = "친구 수: 4/30"},
          {.screen = "CHATNODE",
           .taps = {"panel/Button_Friend"},
           .node = "panel/chatSence/TabelViewBg/friends/(placed)",
           .rows = 4},
          {.screen = "CHATNODE",
           .taps = {"panel/Button_Friend", "panel/chatSence/TabelViewBg/friends/(placed)/Node/item/Button_2"},
           .opens = "ui/home/chatPopK1"},
          // The private talk shows the recipient box.
          {.screen = "CHATNODE", .taps = {kMessageHead, "Button_own"}, .node = "panel/dui3", .shown = true},
          // The private tab is lit under the partner column, and shows so once the column closes.
          {.screen = "CHATNODE",
           .taps = {kMessageHead, "Button_own", "panel/Image_1_0/Button_3"},
           .node = "panel/Button_Own/Image_liang",
           .shown = true},
          {.screen = "CHATPOPK",
           .taps = {"Button_own"},
           .opens = "ui/home/ChatNode",
           .node = "panel/dui3",
           .shown = true},
          // The card is the speaker's, and its private chat chooses and names the speaker as the partner.
          {.screen = "CHATNODE",
           .taps = {kMessageHead},
           .opens = "ui/home/chatPopK",
           .node = "name",
           .text = "플레이어이름"},
          {.screen = "CHATNODE",
           .taps = {kMessageHead, "Button_own"},
           .node = std::string(kFirstPartner) + "/Image_liang",
           .shown = true},
          {.screen = "CHATNODE",
           .taps = {kMessageHead, "Button_own"},
           .node = std::string(kFirstPartner) + "/name",
           .text = "플레이어이름"},
          {.screen = "CHATNODE",
           .taps = {"panel/Button_Friend", kFriendMore, "Delete"},
           .opens = "ui/common/MessageBox",
           .node = "panel/Desc",
           .text = "친구 하하하하하하를 삭제하시겠습니까?"},
          {.screen = "CHATNODE", .taps = {"panel/Button_Own"}, .node = "panel/partnerField", .shown = true},
          // The partner column covers the tabs, which give way to it until its back button closes it.
          {.screen = "CHATNODE", .taps = {"panel/Button_Own"}, .node = "panel/Button_world", .shown = false},
          {.screen = "CHATNODE",
           .taps = {"panel/Button_Own", "panel/Image_1_0/Button_3"},
           .node = "panel/Button_world",
           .shown = true},
          {.screen = "CHATNODE",
           .taps = {"panel/Button_Own", "panel/Image_1_0/Button_3", "panel/Button_world"},
           .node = "panel/partnerField",
           .shown = false},
          {.screen = "CHATNODE", .taps = {"panel/Button_Friend"}, .node = "panel/messageField", .shown = false},
          {.screen = "CHATNODE",
           .taps = {"panel/Button_Friend", "panel/Button_JT"},
           .node = "panel/messageField",
           .shown = true},
          {.screen = "CHATNODE",
           .taps = {"panel/Button_Friend"},
           .node = "panel/chatSence/Title",
           .text = "친구 수:  4/30"},
          {.screen = "CHATNODE", .node = "panel/Text_Input", .shown = false},
          {.screen = "CHATNODE", .node = "panel/Text_InputPlaceholder", .shown = false},
          {.screen = "CHATNODE",
           .taps = {"panel/Button_BQ", "panel/Node_2/emoticons/7"},
           .node = "panel/Node_2/emoticons",
           .shown = false},

          // A mail that the game sent shows the attachment mark in place of its check box until its attachments are
          // collected; a personal mail carries none.
          {.screen = "MAIL", .node = "panel/ImgContent/(placed)/Node/ImgGift", .shown = true},
          {.screen = "MAIL", .node = "panel/ImgContent/(placed)/Node/ImgUnSel", .shown = false},
          {.screen = "MAIL",
           .taps = {"panel/BtnPersonal"},
           .node = "panel/ImgContent/(placed)/Node/ImgGift",
           .shown = false},
          {.screen = "MAIL",
           .taps = {"panel/BtnPersonal"},
           .node = "panel/ImgContent/(placed)/Node/ImgUnSel",
           .shown = true},
          // Each tab's badge counts the unread mails of its category.
          {.screen = "MAIL", .node = "panel/TxtBattleCnt", .text = "5"},
          {.screen = "MAIL", .node = "panel/TxtArmyCnt", .text = "2"},
          {.screen = "MAIL", .taps = {"panel/BtnPersonal"}, .node = "panel/ImgAllSel", .shown = false},
          {.screen = "MAIL",
           .taps = {"panel/BtnPersonal", "panel/ImgSelAll"},
           .node = "panel/ImgAllSel",
           .shown = true},
          {.screen = "MAIL",
           .taps = {"panel/BtnPersonal", "panel/ImgSelAll"},
           .node = "panel/ImgContent/(placed)/Node/ImgSel",
           .shown = true},
          {.screen = "MAIL",
           .taps = {"panel/BtnPersonal", "panel/ImgSelAll", "panel/ImgSelAll"},
           .node = "panel/ImgContent/(placed)/Node/ImgSel",
           .shown = false},
          // A mail opens in its category's window, and its row shows it read from then on.
          {.screen = "MAIL", .taps = {"panel/BtnPersonal", kFirstMail}, .opens = "ui/home/MailPersonal"},
          {.screen = "MAIL", .taps = {"panel/BtnSys", kFirstMail}, .opens = "ui/home/MailSys"},
          {.screen = "MAIL", .taps = {kFirstMail}, .opens = "ui/home/MailSys"},
          {.screen = "MAIL",
           .taps = {kFirstMail, "panel/Button_Close"},
           .node = "panel/ImgContent/(placed)/Node/ImgMailOpened",
           .shown = true},
          {.screen = "MAIL",
           .taps = {kFirstMail, "panel/Button_Close"},
           .node = "panel/ImgContent/(placed)/Node/ImgMailClosed",
           .shown = false},
          // A mail read is counted no more, and stays read when its tab or the mailbox opens again.
          {.screen = "MAIL", .node = "panel/TxtBattleCnt", .text = "4"},
          {.screen = "MAIL", .node = "panel/TxtSysCnt", .text = "3"},
          {.screen = "MAIL", .taps = {"panel/BtnSys", "panel/BtnBattle"}, .node = "panel/TxtBattleCnt", .text = "4"},
          {.screen = "MAIL",
           .taps = {"panel/BtnSys"},
           .node = "panel/ImgContent/(placed)/Node/ImgMailOpened",
           .shown = true},
          // The strip holds the mail's two attachments; collecting pays them, once.
          {.screen = "MAIL",
           .taps = {kFirstMail},
           .opens = "ui/home/MailSys",
           .node = "panel/Image_View/(placed)",
           .rows = 2},
          {.screen = "MAIL",
           .taps = {kFirstMail},
           .opens = "ui/home/MailSys",
           .node = "panel/Image_View/(placed)/Node/itemNum",
           .text = "2"},
          {.screen = "MAIL", .taps = {kFirstMail, "panel/BtnGet"}, .opens = "ui/common/AcquireItems"},
          // A mail's collected attachments show the stamp whenever it opens again; another mail's do not.
          {.screen = "MAIL",
           .taps = {kFirstMail, "panel/BtnGet"},
           .opens = "ui/home/MailSys",
           .node = "panel/img_yilingqu",
           .shown = true},
          {.screen = "MAIL",
           .taps = {kFirstMail},
           .opens = "ui/home/MailSys",
           .node = "panel/img_yilingqu",
           .shown = true},
          {.screen = "MAIL",
           .taps = {"panel/BtnArmy", kFirstMail},
           .opens = "ui/home/MailSys",
           .node = "panel/img_yilingqu",
           .shown = false},
          {.screen = "MAIL", .node = "panel/ImgContent/(placed)/Node/ImgGift", .shown = false},
          {.screen = "MAIL",
           .taps = {"panel/BtnArmy"},
           .node = "panel/ImgContent/(placed)/Node/ImgGift",
           .shown = true},
          {.screen = "MAIL", .node = "panel/downArrow", .shown = false},
          // The delete button takes the ticked mails off the list.
          {.screen = "MAIL",
           .taps = {"panel/BtnPersonal", "panel/BtnDel"},
           .node = "panel/ImgContent/(placed)/Node",
           .shown = true},
          {.screen = "MAIL",
           .taps = {"panel/BtnPersonal", "panel/ImgSelAll", "panel/BtnDel"},
           .node = "panel/ImgContent",
           .rows = 0},
          // The deleted mails stay away, and a category with no unread mail left shows no badge.
          {.screen = "MAIL", .taps = {"panel/BtnPersonal"}, .node = "panel/ImgContent", .rows = 0},
          {.screen = "MAIL", .node = "panel/ImgPersonal", .shown = false},
          {.screen = "MAIL", .node = "panel/TxtPersonalCnt", .shown = false},
          {.screen = "MAILPERSONAL",
           .taps = {"panel/BtnReceive"},
           .opens = "ui/home/MailReceive",
           .node = "panel/nameField",
           .text = "플레이어이름"},
          {.screen = "MAILRECEIVE", .node = "panel/nameField", .text = ""},
          {.screen = "MAILRECEIVE",
           .taps = {"panel/BtnSel", std::string(kFirstMember) + "/ImgUnSel", "panel/BtnSel"},
           .node = "panel/nameField",
           .text = "바다늑대"},
          // Closing the picker leaves the recipient as it was.
          {.screen = "MAILRECEIVE",
           .taps = {"panel/BtnSel", std::string(kFirstMember) + "/ImgUnSel", "panel/Button_Close"},
           .node = "panel/nameField",
           .text = ""},
      });
  // The one mail collected paid its two tickets.
  EXPECT_EQ(preview.sample().items.at(30000), tickets + 2);
}

// A search needs a name, and finds the player of that name; a request goes to a player once, and another while it waits
// is refused with its own words. A search with no name finds no one, and the box says so with the field's hint.
TEST_F(ChatAndMail, ASearchNeedsANameAndARequestGoesOnce) {
  scene::Node& popup = preview.open("CHATSEARCH");
  tap("SeachBg/search/SearchButton");
  ASSERT_TRUE(popup.at("SeachBg/search/Image_7").visible);
  EXPECT_EQ(test::textAt(popup, "SeachBg/search/Image_7/Error"), "캐릭터 이름을 입력하세요");
  for (const scene::Node* row : rowsOf(popup.at("SeachBg/search/Image_7/displayView"))) EXPECT_FALSE(row->visible);
  enter("SeachBg/search/nameField", "바다늑대");
  tap("SeachBg/search/SearchButton");
  ASSERT_TRUE(popup.at("SeachBg/search/Image_7").visible);
  const std::string found = "SeachBg/search/Image_7/displayView/(placed)/Node/item";
  EXPECT_EQ(test::textAt(popup, found + "/name"), "바다늑대");
  tap(popup.at(found + "/Button_1"));
  ASSERT_EQ(screen(), "ui/common/MessageBox");
  EXPECT_EQ(test::textAt(top(), "panel/Desc"), "요청을 보냈습니다. 상대방의 수락을 대기 중입니다");
  preview.close(top());
  tap(popup.at(found + "/Button_1"));
  ASSERT_EQ(screen(), "ui/common/MessageBox");
  EXPECT_EQ(test::textAt(top(), "panel/Desc"), "중복 추가할 수 없습니다！");
  preview.close(top());
  // The found player's box lies over the middle of the recommendations, whose row there gives way to it.
  std::vector<bool> shown;
  for (const auto& row : popup.at("SeachBg/search/displayView_tj/(placed)").children()) shown.push_back(row->visible);
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true}));
  // Each recommended player is another player, though the server's rows show one name.
  const auto request = [&](int place) {
    tap(popup.at("SeachBg/search/displayView_tj/(placed)").children()[place]->at("item/Button_1"));
    const std::string answer = screen() == "ui/common/MessageBox" ? test::textAt(top(), "panel/Desc") : "";
    if (!answer.empty()) preview.close(top());
    return answer;
  };
  EXPECT_EQ(request(0), "요청을 보냈습니다. 상대방의 수락을 대기 중입니다");
  // With the friends at their most, no request goes, and none is noted.
  const int most = preview.sample().mostFriends;
  preview.sample().mostFriends = preview.sample().friends;
  EXPECT_EQ(request(2), "친구수가 이미 최대치이므로 추가에 실패했습니다!");
  preview.sample().mostFriends = most;
  EXPECT_EQ(request(2), "요청을 보냈습니다. 상대방의 수락을 대기 중입니다");
  EXPECT_EQ(request(0), "중복 추가할 수 없습니다！");
}

// A request accepted makes its player a friend, whom the friends page lists and counts, and leaves the list; the red
// dots call while requests wait.
TEST_F(ChatAndMail, AnAcceptedRequestMakesAFriend) {
  scene::Node& chat = preview.open("CHATNODE");
  tap(chat.at("panel/Button_Friend"));
  EXPECT_TRUE(chat.at("panel/Button_Friend/Image_tip").visible);
  EXPECT_TRUE(chat.at("panel/chatSence/Apply/Image_tip").visible);
  tap(chat.at("panel/chatSence/Apply"));
  scene::Node& popup = top();
  for (int accepted = 1; accepted <= 3; ++accepted) {
    tap(popup.at(kAccept));
    EXPECT_EQ(test::textAt(chat, "panel/chatSence/Title"), fmt::format("친구 수:  {}/30", 3 + accepted));
    EXPECT_EQ(test::textAt(popup, "SeachBg/applyView/Text_13"), fmt::format("친구 수: {}/30", 3 + accepted));
    EXPECT_EQ(rowsOf(chat.at("panel/chatSence/TabelViewBg/friends")).size(), static_cast<std::size_t>(3 + accepted));
  }
  // The list of six scrolls over the chat area above the friends bar, which it leaves free.
  const scene::Node& list = chat.at("panel/chatSence/TabelViewBg/friends");
  EXPECT_NE(list.as<scene::ScrollNode>(), nullptr);
  const auto area = [&](const scene::Node& node) { return node.toWorld(canvas)(scene::Rect::of(node.extent(canvas))); };
  EXPECT_FALSE(area(list).overlaps(area(chat.at("panel/chatSence/Image_db"))));
  EXPECT_EQ(popup.at("SeachBg/applyView/Image_7/displayView").find("(placed)"), nullptr);
  EXPECT_FALSE(chat.at("panel/Button_Friend/Image_tip").visible);
  EXPECT_FALSE(chat.at("panel/chatSence/Apply/Image_tip").visible);
  // With the friends at their most, a request is refused and waits on.
  preview.sample().friendRequestsWaiting = 1;
  preview.sample().mostFriends = preview.sample().friends;
  preview.follow();
  tap(popup.at(kAccept));
  ASSERT_EQ(screen(), "ui/common/MessageBox");
  EXPECT_EQ(test::textAt(top(), "panel/Desc"), "친구수가 이미 최대치이므로 추가에 실패했습니다!");
  EXPECT_EQ(preview.sample().friendRequestsWaiting, 1);
  EXPECT_EQ(preview.sample().friends, 6);
}

// A guild's recruitment notice can be answered only by a player without a guild, who then joins.
TEST_F(ChatAndMail, ARecruitmentNoticeIsAnsweredOnlyWithoutAGuild) {
  const auto joinButton = [this] {
    preview.open("CHATNODE");
    tap("panel/Button_world");
    return dynamic_cast<scene::ButtonNode*>(top().at("panel/Image_65").search("button"));
  };
  preview.sample().guild.joined = true;
  scene::ButtonNode* join = joinButton();
  ASSERT_NE(join, nullptr);
  EXPECT_FALSE(join->enabled);
  preview.sample().guild.joined = false;
  join = joinButton();
  ASSERT_NE(join, nullptr);
  ASSERT_TRUE(join->enabled);
  // Below the guild's level the notice says that level, and joins nothing.
  tap(*join);
  EXPECT_EQ(test::textAt(top(), "TxtMsg"), "길드 시스템 Lv14 오픈");
  EXPECT_FALSE(preview.sample().guild.joined);
  preview.close(top());
  preview.sample().player.level = test::shipped(data::Config_GameData).newBie.openLvs.at("faction").lv;
  join = joinButton();
  ASSERT_NE(join, nullptr);
  tap(*join);
  EXPECT_EQ(screen(), "ui/palace/NewPalaceUI");
  // The player stands in the recruiting guild, the server's, as a plain member, with nothing of the sample guild.
  const Sample::Guild& guild = preview.sample().guild;
  EXPECT_TRUE(guild.joined);
  EXPECT_NE(guild.name, Sample{}.guild.name);
  EXPECT_EQ(guild.post, test::shipped(data::Config_GameData).faction.position.FACTION_MASSES);
  EXPECT_TRUE(guild.ports.empty());
  EXPECT_TRUE(guild.declaredOn.empty());
  EXPECT_EQ(guild.applications, 0);
}

// The guild's mails come to its members: a player in no guild finds its tab empty and without a badge.
TEST_F(ChatAndMail, TheGuildsMailsComeToAMemberAlone) {
  const auto tab = [this] {
    scene::Node& mailbox = preview.open("MAIL");
    const bool badge = mailbox.at("panel/ImgArmy").visible;
    tap("panel/BtnArmy");
    const std::size_t rows = rowsOf(top().at("panel/ImgContent")).size();
    preview.close(top());
    return std::pair{badge, rows};
  };
  EXPECT_EQ(tab(), (std::pair<bool, std::size_t>{false, 0}));
  preview.sample().guild.joined = true;
  EXPECT_EQ(tab(), (std::pair<bool, std::size_t>{true, 2}));
}

TEST_F(ChatAndMail, AMailIsSentOnlyWithARecipientATitleAndABody) {
  scene::Node& writing = preview.open("MAILRECEIVE");
  // The recipient is centred on its box, as the template centres the name; the title and the body are not.
  EXPECT_TRUE(writing.at<scene::TextField>("panel/nameField").centred);
  EXPECT_FALSE(writing.at<scene::TextField>("panel/titleField").centred);
  EXPECT_FALSE(writing.at<scene::TextField>("panel/bodyField").centred);
  // The body wraps inside the box of the template's body text, and the title and the name keep to one line.
  const auto& body = writing.at<scene::TextField>("panel/bodyField");
  const auto& bodyBox = writing.at<scene::TextNode>("panel/TxtContent");
  EXPECT_TRUE(body.wraps);
  EXPECT_FALSE(writing.at<scene::TextField>("panel/titleField").wraps);
  ASSERT_TRUE(body.size && bodyBox.size);
  EXPECT_EQ(*body.size, *bodyBox.size);
  EXPECT_NEAR(pointOf(body, {0, 1}).x, pointOf(bodyBox, {0, 1}).x, 1e-6);
  EXPECT_NEAR(pointOf(body, {0, 1}).y, pointOf(bodyBox, {0, 1}).y, 1e-6);
  const auto middle = [&](std::string_view node) { return pointOf(writing.at(node)).x; };
  EXPECT_DOUBLE_EQ(middle("panel/nameField"), middle("panel/Image_717"));
  enter("panel/nameField", "바다늑대");
  enter("panel/titleField", "안부");
  // A box left empty, or blank, stops the mail, and the mail says so in its own words.
  for (const char* body : {"", "   "}) {
    enter("panel/bodyField", body);
    tap("panel/BtnSend");
    ASSERT_EQ(screen(), "ui/common/FloatMessage") << '"' << body << '"';
    EXPECT_EQ(test::textAt(top(), "TxtMsg"), "받는 사람, 제목과 내용을 모두 입력해 주세요!");
    preview.close(top());
    EXPECT_EQ(screen(), "ui/home/MailReceive");
  }
  enter("panel/bodyField", "다음 항해도 함께해요.");
  // The title's box holds one line of 20 characters, and no more is taken.
  enter("panel/titleField", std::string(30, 'x'));
  EXPECT_EQ(writing.at<scene::TextField>("panel/titleField").length(), 20u);
  tap("panel/BtnSend");
  EXPECT_EQ(screen(), "");
}

// Collecting all takes the waiting attachments of every mail of the tab at once, and then has nothing left to take.
TEST_F(ChatAndMail, CollectingAllTakesEveryWaitingAttachmentOfTheTabOnce) {
  const std::int64_t held = preview.sample().items[30000];
  scene::Node& mailbox = preview.open("MAIL");
  ASSERT_TRUE(mailbox.at<scene::ButtonNode>("panel/BtnAcquireAll").enabled);
  tap("panel/BtnAcquireAll");
  EXPECT_EQ(screen(), "ui/common/AcquireItems");
  // Five battle mails, each with two of the first ticket.
  EXPECT_EQ(preview.sample().items[30000], held + 10);
  preview.close(top());
  EXPECT_FALSE(mailbox.at("panel/ImgContent/(placed)/Node/ImgGift").visible);
  EXPECT_FALSE(mailbox.at<scene::ButtonNode>("panel/BtnAcquireAll").enabled);
  tap("panel/BtnAcquireAll");
  EXPECT_EQ(preview.sample().items[30000], held + 10);
  // The other tabs' mails keep theirs.
  tap("panel/BtnSys");
  EXPECT_TRUE(mailbox.at<scene::ButtonNode>("panel/BtnAcquireAll").enabled);
}

// At the end every mail's attachments are collected: each tab's mails open with the stamp, and neither a mail's own
// collect button nor the tab's collect-all pays them again.
TEST(MailAtTheEnd, EveryAttachmentIsCollected) {
  test::Player player(test::State::end);
  scene::Node& mailbox = player.preview.open("MAIL");
  for (const char* tab : {"panel/BtnBattle", "panel/BtnSys", "panel/BtnArmy"}) {
    SCOPED_TRACE(tab);
    player.tap(tab);
    EXPECT_FALSE(mailbox.at<scene::ButtonNode>("panel/BtnAcquireAll").enabled);
    EXPECT_FALSE(mailbox.at("panel/ImgContent/(placed)/Node/ImgGift").visible);
    const app::Sample before = player.preview.sample();
    player.tap(kFirstMail);
    ASSERT_EQ(player.screen(), "ui/home/MailSys");
    EXPECT_TRUE(player.top().at("panel/img_yilingqu").visible);
    player.tap("panel/BtnGet");
    EXPECT_EQ(player.screen(), "ui/home/MailSys");
    EXPECT_EQ(player.preview.sample().items, before.items);
    player.preview.close(player.top());
  }
}

// Deleting takes the ticked mails: with none ticked the button stands grey, a tick lights it, and once the ticked mail
// is gone it greys again.
TEST_F(ChatAndMail, TheDeleteButtonGreysWhileNoMailIsTicked) {
  scene::Node& mailbox = preview.open("MAIL");
  tap("panel/BtnPersonal");
  const auto del = [&] { return mailbox.at<scene::ButtonNode>("panel/BtnDel").enabled; };
  const auto rows = [&] { return rowsOf(mailbox.at("panel/ImgContent")); };
  ASSERT_EQ(rows().size(), 3u);
  EXPECT_FALSE(del());
  tap(rows()[0]->at("ImgSelFlag"));
  EXPECT_TRUE(del());
  tap(rows()[0]->at("ImgSelFlag"));
  EXPECT_FALSE(del());
  tap(rows()[1]->at("ImgSelFlag"));
  tap("panel/BtnDel");
  EXPECT_EQ(rows().size(), 2u);
  EXPECT_FALSE(del());
  tap("panel/ImgSelAll");
  EXPECT_TRUE(del());
}

// A deleted mail leaves no gap: the rows below it move up, each still showing its own mail.
TEST_F(ChatAndMail, ADeletedMailLeavesNoGap) {
  scene::Node& mailbox = preview.open("MAIL");
  tap("panel/BtnPersonal");
  const auto rows = [&] { return rowsOf(mailbox.at("panel/ImgContent")); };
  ASSERT_EQ(rows().size(), 3u);
  const auto place = [&](int row) { return rows()[row]->toWorld(canvas)(scene::Vec2{}); };
  const std::vector<scene::Vec2> places = {place(0), place(1)};
  tap(rows()[2]->at("ImgBg"));
  preview.close(top());
  tap(rows()[1]->at("ImgSelFlag"));
  tap("panel/BtnDel");
  ASSERT_EQ(rows().size(), 2u);
  EXPECT_EQ(place(0), places[0]);
  EXPECT_EQ(place(1), places[1]);
  // The third mail, read, now stands second; opening it again reads no other.
  EXPECT_FALSE(rows()[0]->at("ImgMailOpened").visible);
  EXPECT_TRUE(rows()[1]->at("ImgMailOpened").visible);
  tap(rows()[1]->at("ImgBg"));
  preview.close(top());
  EXPECT_EQ(test::textAt(mailbox, "panel/TxtPersonalCnt"), "1");
  EXPECT_FALSE(rows()[0]->at("ImgMailOpened").visible);
}

// The select-all box reads the list: ticked while every row is, and not over rows that are gone or unticked.
TEST_F(ChatAndMail, TheSelectAllBoxReadsTheList) {
  scene::Node& mailbox = preview.open("MAIL");
  tap("panel/BtnPersonal");
  const auto rows = [&] { return rowsOf(mailbox.at("panel/ImgContent")); };
  const auto boxTicked = [&] { return mailbox.at("panel/ImgAllSel").visible; };
  ASSERT_EQ(rows().size(), 3u);
  tap("panel/ImgSelAll");
  ASSERT_TRUE(boxTicked());
  tap(rows()[1]->at("ImgSelFlag"));
  EXPECT_FALSE(boxTicked()) << "a row unticked leaves the box ticked";
  tap(rows()[1]->at("ImgSelFlag"));
  EXPECT_TRUE(boxTicked()) << "every row ticked, one by one, and the box is not";
  tap("panel/BtnDel");
  EXPECT_TRUE(rows().empty());
  EXPECT_FALSE(boxTicked()) << "the box stays ticked over an empty list";
  tap("panel/ImgSelAll");
  EXPECT_FALSE(boxTicked()) << "an empty list is ticked all";
}

// A mail has one sender and one title: those of its row, in its window and in the answer to it.
TEST_F(ChatAndMail, AMailHasOneSender) {
  const std::string sender = test::textAt(*preview.build("ui/home/MailItem"), "TxtTitle1");
  const std::string title = test::textAt(*preview.build("ui/home/MailItem"), "TxtTitle2");
  ASSERT_NE(sender, test::textAt(*preview.build("ui/home/MailPersonal"), "panel/TxtName"));
  test::playApart(
      *this,
      {
          {.screen = "MAIL",
           .taps = {"panel/BtnPersonal", kFirstMail},
           .opens = "ui/home/MailPersonal",
           .node = "panel/TxtName",
           .text = sender},
          {.screen = "MAIL",
           .taps = {"panel/BtnPersonal", kFirstMail},
           .opens = "ui/home/MailPersonal",
           .node = "panel/TxtTitle",
           .text = title},
          {.screen = "MAIL", .taps = {kFirstMail}, .opens = "ui/home/MailSys", .node = "panel/TxtName", .text = sender},
          {.screen = "MAIL", .taps = {kFirstMail}, .opens = "ui/home/MailSys", .node = "panel/TxtTitle", .text = title},
          {.screen = "MAIL",
           .taps = {"panel/BtnPersonal", kFirstMail, "panel/BtnReceive"},
           .opens = "ui/home/MailReceive",
           .node = "panel/nameField",
           .text = sender},
      });
}

// Every screen that carries a chat strip with a line anchor shows the newest chat line under it, its time within the
// strip's back.
TEST_F(ChatAndMail, EveryChatStripShowsTheNewestLine) {
  struct Strip {
    const char* screen;
    const char* anchor;
    const char* back;
  };
  const Strip strips[] = {
      {"ui/worldMapUI/WorldMapUI", "status/Node_chat", "status/Image_kongbai"},
      {"FUBENMAP", "Node_chat", "chatBgImg"},
      {"CITYWARSETUPUI", "Node_chat", "Image_1"},
      {"KUAFUUI", "ProjectNode_1/Node_chat", "ProjectNode_1/Image_kongbai"},
      {"SANGUOSHAMAIN", "Node_chat1", "chatBgImg"},
  };
  const auto area = [&](const scene::Node& node) { return node.toWorld(canvas)(scene::Rect::of(node.extent(canvas))); };
  for (const Strip& strip : strips) {
    for (const std::string& open : preview.openLayouts()) preview.close(*preview.findOpen(open));
    scene::Node& root = preview.open(strip.screen);
    const scene::Node* speaker = root.at(strip.anchor).search("player1");
    const scene::Node* time = root.at(strip.anchor).search("time");
    ASSERT_TRUE(speaker && time) << strip.screen;
    EXPECT_EQ(dynamic_cast<const scene::TextNode*>(speaker)->text, "--") << strip.screen;
    const scene::Rect back = area(root.at(strip.back));
    EXPECT_LE(area(*time).right(), back.right()) << strip.screen;
    EXPECT_GE(area(*time).x, back.x) << strip.screen;
  }
}

// The guild's channel has lines from its members for a member alone.
TEST_F(ChatAndMail, TheGuildsChannelSpeaksToAMemberAlone) {
  // Counted after the tap, and again once the screen is filled again on the tab kept in view.
  const auto lines = [this] {
    preview.open("CHATNODE");
    tap("panel/Button_JT");
    std::vector<std::size_t> counts = {rowsOf(top().at("panel/Image_65")).size()};
    preview.follow();
    counts.push_back(rowsOf(top().at("panel/Image_65")).size());
    preview.close(top());
    return counts;
  };
  EXPECT_EQ(lines(), (std::vector<std::size_t>{0, 0}));
  preview.sample().guild.joined = true;
  EXPECT_EQ(lines(), (std::vector<std::size_t>{2, 2}));
}

// The choice of a guild member greys, in its own disabled look, and takes no tap while the player is in no guild; in a
// guild it opens the picker.
TEST_F(ChatAndMail, TheMemberChoiceWaitsForAGuild) {
  ASSERT_FALSE(preview.sample().guild.joined);
  scene::Node& writing = preview.open("MAILRECEIVE");
  auto& choice = writing.at<scene::ButtonNode>("panel/BtnSel");
  EXPECT_FALSE(choice.enabled);
  tap(choice);
  EXPECT_EQ(screen(), "ui/home/MailReceive");
  preview.close(writing);
  preview.sample().guild.joined = true;
  tap(preview.open("MAILRECEIVE").at("panel/BtnSel"));
  EXPECT_EQ(screen(), "ui/home/MailMember");
}

TEST_F(ChatAndMail, OneMemberAtATimeIsChosen) {
  // A player in no guild has nobody to pick; a member, a row for each of the guild's members but the player.
  EXPECT_EQ(app::rowsOf(preview.open("MAILMEMBER").at("panel/ImgContent/members")).size(), 0U);
  preview.close(top());
  preview.sample().guild.joined = true;
  scene::Node& picker = preview.open("MAILMEMBER");
  ASSERT_FALSE(picker.at("panel/ImgContent/members").children().empty());
  scene::Node& block = *picker.at("panel/ImgContent/members").children().front();
  ASSERT_EQ(block.children().size(), static_cast<std::size_t>(preview.sample().guild.members - 1));
  auto chosen = [&] {
    std::vector<bool> marks;
    for (const auto& row : block.children()) marks.push_back(row->at("ImgSel").visible);
    return marks;
  };
  EXPECT_EQ(chosen(), (std::vector<bool>{false, false, false, false, false}));
  tap(block.children()[2]->at("ImgUnSel"));
  tap(block.children()[1]->at("ImgUnSel"));
  EXPECT_EQ(chosen(), (std::vector<bool>{false, true, false, false, false}));
  preview.close(picker);

  // A member whose name the server has not sent is not written to: the recipient stays as it was.
  preview.sample().guild.otherMembers.front().name.clear();
  scene::Node& writing = preview.open("MAILRECEIVE");
  tap(writing.at("panel/BtnSel"));
  tap(preview.findOpen("ui/home/MailMember")
          ->at("panel/ImgContent/members")
          .children()
          .front()
          ->children()
          .front()
          ->at("ImgUnSel"));
  tap(preview.findOpen("ui/home/MailMember")->at("panel/BtnSel"));
  EXPECT_EQ(writing.at<scene::TextField>("panel/nameField").text, "");
}

// At the end the player stands in the sample guild with every place taken: the picker names the members that the
// server has named, and shows the others as the guild's member list does.
TEST(MemberPicker, NamesTheMembersAsTheGuildsListDoes) {
  test::Player player(test::State::end);
  const app::Sample::Guild& guild = player.preview.sample().guild;
  ASSERT_TRUE(guild.joined);
  scene::Node& picker = player.preview.open("MAILMEMBER");
  const std::vector<scene::Node*> rows = app::rowsOf(picker.at("panel/ImgContent/members"));
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(guild.members - 1));
  ASSERT_GT(rows.size(), guild.otherMembers.size());
  EXPECT_EQ(test::textAt(*rows.front(), "TxtName"), guild.otherMembers.front().name);
  EXPECT_EQ(test::textAt(*rows.back(), "TxtName"), "-");
}

}  // namespace
}  // namespace keel::app
