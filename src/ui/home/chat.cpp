#include "ui/home/social_shapes.h"

namespace keel::ui {
namespace {

constexpr double kTabColumnX = 75;
constexpr double kChatAreaX = 480;
constexpr double kBottomRowY = 49;

// A tab, by its place from the top. Its face is a blank picture, so it is stretched to keep the tab's size; the game
// marks the chosen tab by disabling it.
Element chatTab(std::string_view name, int place, const std::string& word) {
  constexpr std::string_view kChosen = "common_xuanzhong01.png";
  const Element face = twoFacedButton(name, "common_kongtu.png", kChosen);
  return face.nineSlice().size(120, 76).at(kTabColumnX, 560 - 83 * place).children({
      image("Image_an", "artText2_" + word + "01.png").size(84, 34).at(60, 38),
      image("Image_liang", "artText2_" + word + "02.png").size(84, 34).at(60, 38).hidden(),
  });
}

Element unreadDot(std::string_view name) { return redDot(name).size(25, 25); }

Element tabColumn() {
  const Element unread = unreadDot("Image_tip").at(107, 63);
  return group({
      chatTab("Button_InterService", 1, "benfu").title("시존서버").titleSize(14),
      chatTab("Button_world", 3, "shijie"),
      chatTab("Button_JT", 2, "gonghui").children({unread}),
      chatTab("Button_sys", 5, "xitong").children({unread}),
      chatTab("Button_Own", 4, "shiliao").children({unread}),
      chatTab("Button_Friend", 6, "haoyou").children({unread}),
  });
}

Element bottomPlate(std::string_view name) { return image(name, "common2_ltsrdb.png").size(680, 78); }

Element inputBox(std::string_view name, double width) { return inputWell(name, width).touch(); }

Element inputHint(std::string_view name, std::string_view words) { return text(name, words).fontSize(24).opacity(202); }

Element onMessageBox(const Element& words) { return words.box(460, 24).align(VAlign::Centre).at(392, kBottomRowY); }

// It waits partly outside the window until the game places it.
Element voiceBar() {
  return group({
      button("Button_30", "common_zhandoudikuang.png").allStates().nineSlice().size(692, 44),
      image("Image_68", "common2_yuyin.png").size(29, 42),
  });
}

Element friendsPage() {
  return plate("chatSence", "common2_liaotiandb2.png", 680, 520).touch().children({
      bottomPlate("Image_db").at(340, 39),
      image("TabelViewBg").size(680, 510).at(340, 260),
      valueLabel("Title", "친구 수:  20/30", 24).at(24, 39),
      textButton("Apply", "신청").at(415, 39).children({unreadDot("Image_tip").at(146, 50)}),
      textButton("Add", "친구 추가").at(585, 39),
  });
}

// It covers the tabs while the player picks whom to write to.
Element partnerColumn() {
  return image("Image_1_0", "common2_liaotiandb1.jpg").size(130, 520).children({
      list("ListView_2").backgroundOpacity(102).size(130, 400).at(0, 15),
      creamLabel("Text_1", "돌아가기").at(65, 446),
      button("Button_3", "common2_ltfhnn.png").allStates().size(72, 45).at(65, 486),
      dividingLine("Image_fenggexian", 120).at(65, 423),
  });
}

// The chat window: five channels and the friends page.
const Layout chat("ui/home/ChatNode", [] {
  return screen({
      popupPanel("common2_liaotiandiban.png", 830, 540).children({
          bottomPlate("Image_dt").at(kChatAreaX, kBottomRowY).hidden(),
          inputBox("InputText", 480).at(392, kBottomRowY),
          onMessageBox(inputHint("Text_InputPlaceholder", "문자를 입력해주세요.")),
          button("Button_BQ", "common_biaoqing.png").allStates().size(48, 48).at(668, kBottomRowY),
          smallActionButton("Button_send", "발송").at(756, kBottomRowY),
          tabColumn(),
          image("Image_65").size(680, 455).at(kChatAreaX, 302.5),
          container("Node_2").at(830, 270),
          inputBox("dui3", 148).at(226, kBottomRowY),
          inputHint("Text_InputPlaceholder1", "이름 입력").at(226, kBottomRowY),
          onMessageBox(text("Text_Input", "123")),
          text("Text_Input1", "123").fontSize(24).box(105, 24).centred().at(226, kBottomRowY),
          voiceBar().at(170, kBottomRowY).hidden(),
          friendsPage().at(kChatAreaX, 270),
          partnerColumn().at(kTabColumnX, 270).hidden(),
          closeButton().at(800, 548),
      }),
  });
});

// One partner of the private channel.
const Layout partnerCell("ui/home/ChatNode1", [] {
  return root("Layer", 160, 130, {}).children({
      image("Image_liang", "common2_slxuanzhong.png").size(140, 151).at(70, 65).hidden(),
      playerHead("head").at(70, 76),
      headFrame("frame").at(70, 76),
      playerHeadFlag().at(44, 101),
      label("name", "제독 이름 6개", 16).centred().at(70, 18),
      unreadDot("Image_23").at(105, 111),
      button("Button_close", "common2_guanbi.png").allStates().size(36, 36).scale(0.8).at(124, 115).hidden(),
  });
});

// Thirty emoticons in rows of six. The game gives each cell its own picture.
const Layout emoticons("ui/home/ChatExpress", [] {
  return node({
      plate("Image_1", "common_bg_8.png", 360, 270).at(180, 135).touch(),
      each(0, 29, [](int n) {
        return image(numbered("", n + 1), "home_emo1.png").size(42, 42).at(46.62 + 53.72 * (n % 6), 233.2 - 49.19 * (n / 6));
      }),
  });
});

// Stands over the chat while a voice message is recorded.
const Layout voiceOverlay("ui/home/chatYYNode", [] {
  return node({
      plate("Image_20", "", 140, 180).at(70, 90),
      image("Image_21", "common2_yuyin1.png").size(99, 98).at(70, 122),
      label("Text_11", "드래그", 22).at(70, 52),
      label("Text_12", "발송 취소", 22).at(70, 22),
  });
});

}  // namespace
}  // namespace keel::ui
