/*
 * Builds the layouts of the mail feature: the mailbox and its rows, the windows for reading and
 * writing a letter, and the picker for a recipient. Each `Layout` pairs a path with a function
 * that returns a tree of named elements, and small functions supply the pieces that several trees
 * repeat. Places inside a window count from its lower left corner, so a window's size and the
 * places of its children must change together. Where two pieces share a spot, the choice between
 * them is left to the game. The column constants keep the mailbox's headings in line with its
 * separately built rows.
 */
#include "ui/home/social_shapes.h"

namespace keel::ui {
namespace {

// It spans the screen unseen, and takes no touch until the game lets it.
Element screenWideArea(Vec2 centre) { return image("ImgTouch").size(1334, 750).opacity(0).at(centre); }

Element centreMark(Vec2 centre) { return image("centerFlag").size(46, 46).at(centre).hidden(); }

// An area that the game fills with rows or item slots, placed by its lower left corner.
Element contentArea(std::string_view name, double width, double height) {
  // With no picture and zero opacity, only its size and corner matter. The mailbox's list, 1042 by
  // 380 at (77, 117), reaches to x 1119 and y 497, just under the headings at 535.
  return image(name).size(width, height).opacity(0).anchor(0, 0);
}

// The tick comes second so that it lies over the box. Neither has a size yet; the callers set one
// on the group.
Element tickBox(std::string_view boxName, std::string_view tickName) {
  return group({image(boxName, "common_dengjikuang.png"), image(tickName, "common_dengjikuang1.png")});
}

// The unseen area comes last, above both pictures, and at 46 by 46 is a little smaller than the 54
// by 55 box.
Element touchableTickBox(std::string_view boxName, std::string_view tickName, std::string_view areaName) {
  return group({tickBox(boxName, tickName).size(54, 55), image(areaName).size(46, 46).opacity(0)});
}

// The mailbox.

constexpr double kListLeft = 77;
// The middles of the columns, from a row's left edge.
constexpr double kSenderX = 250;
// The column places serve both the headings and the rows, so a change here moves the two together.
constexpr double kSubjectX = 590;
constexpr double kDateX = 930;

// `name` is a `std::string` because the node names are built from it with `+`, which a
// `string_view` does not offer before C++26.
struct Category {
  std::string name;
  std::string_view title;
  double x;
};

// The categories stand above the mailbox on purpose: objects at this level are initialised in the
// order they are defined, so the strings exist before the mailbox's function can run. The tabs are
// 165 apart.
const Category kBattle{"Battle", "전보 우편", 135};
const Category kSystem{"Sys", "시스템 우편", 300};
const Category kPersonal{"Personal", "개인 우편", 465};
// The node names follow `name` and not the title, so the guild's are BtnArmy, ImgArmy and
// TxtArmyCnt.
const Category kGuild{"Army", "길드 우편", 630};

// The pressed and the disabled picture are the same, so a tab that is disabled keeps the look of
// one held down.
Element categoryTab(const Category& of) {
  const Element face = button("Btn" + of.name, "common_biaoqianup.png").pressed("common_biaoqiandown.png");
  return face.disabled("common_biaoqiandown.png").title(of.title).titleColour(kCream).titleShadow().size(137, 58).at(of.x, 590);
}

// An offset of 66 puts the dot near the right end of a tab 137 wide: for the battle tab at 135 the
// dot is at 201 and the edge at 203.5. `hidden(false)` has it start visible whatever `redDot`
// sets.
Element unreadBadge(const Category& of) { return redDot("Img" + of.name).hidden(false).scale(2).at(of.x + 66, 622); }

Element unreadCount(const Category& of) { return label("Txt" + of.name + "Cnt", "99").at(of.x + 66, 622); }

// `x` counts from a row's left edge, but the heading lies in the panel, so the list's own offset
// is added: the sender's 250 becomes 327.
Element heading(std::string_view name, std::string_view words, double x) {
  return label(name, words, 22).colour(kTan).at(kListLeft + x, 535);
}

// The 50 is only wording here. If the limit changes, this text has to be changed as well.
constexpr std::string_view kLimitNotice = "전보, 시스템, 길드 우편의 수량이 50개을 넘으면 오래된 우편 순위로 자동 삭제됩니다.";

// The notice and the controls for deleting share one place; a tab shows one or the other.
Element bottomStrip() {
  // Nothing here is hidden, so whoever shows one set must hide the other. The notice runs from x
  // 131 to 647 and would cover the delete button at 310, while the write button at 860 stays clear
  // of it.
  return group({
      label("TxtTips", kLimitNotice).colour(kTaupe).box(516, 69).align(VAlign::Centre).anchorLeft().at(131, 54),
      touchableTickBox("ImgAllUnSel", "ImgAllSel", "ImgSelAll").at(104, 54),
      label("TxtAllSel", "전체 선택", 22).colour(kIvory).anchorLeft().at(140, 54),
      shortActionButton("BtnDel", "삭제 ").at(310, 54),
      textButton("BtnWrite", "우편 쓰기").allStates().at(860, 54),
  });
}

// The mails of one category at a time.
const Layout mailbox("ui/home/Mail", [] {
  // Half of the panel's 1196 by 630, in the panel's own coordinates.
  constexpr Vec2 kCentre{598, 315};
  // The badges of these three are added before their counts, so each number lies over its dot. The
  // guild's tab, badge and count follow in the same order.
  const Category firstThree[] = {kBattle, kSystem, kPersonal};
  return screen({
      backdropSlot(),
      popupPanel("", 1196, 630).at(667, 345).children({
          screenWideArea(kCentre).colour(kBlack),
          plate("ImgBg", "common_bg_3.png", 1110, 550).at(598, 287),
          plate("Image_748", "common_list_bg_1.png", 1062, 396).at(598, 307),
          centreMark(kCentre),
          categoryTab(kBattle),
          categoryTab(kPersonal),
          categoryTab(kSystem),
          contentArea("ImgContent", 1042, 380).at(kListLeft, 117),
          downArrow("downArrow").at(598, 101),
          upArrow("upArrow").at(598, 513),
          heading("Text_31", "발신자", kSenderX),
          heading("Text_31_Copy", "우편 시간", kDateX),
          heading("Text_31_Copy_0", "우편 제목", kSubjectX),
          bottomStrip(),
          each(firstThree, unreadBadge),
          each(firstThree, unreadCount),
          categoryTab(kGuild),
          unreadBadge(kGuild),
          unreadCount(kGuild),
          textButton("BtnAcquireAll", "일괄수령", "common_btn_2.png").allStates().disabled("common_btn_gray.png").at(1042, 54),
      }),
      topBar(),
  });
});

// One mail in the list. The attachment mark and the tick box share a spot, as do the two envelopes.
const Layout mailRow("ui/home/MailItem", [] {
  // The row is as wide as the mailbox's list, 1042, and counts from its own lower left corner, so
  // its middle is (521, 35). None of the pictures that share a spot starts hidden; the game has to
  // pick one of each pair.
  return node({
      plate("ImgBg", "common_list_item_bg_1.png", 1042, 70).at(521, 35),
      plate("ImgTouch", "common_xuanzhongtai.png", 1042, 70).at(521, 35),
      image("ImgMailOpened", "home_kaiyoujian.png").size(64, 64).at(120, 35),
      image("ImgMailClosed", "home_youjian.png").size(64, 64).at(120, 35),
      label("TxtTitle1", "최대여섯글자").colour(kCream).at(kSenderX, 35),
      label("TxtTitle2", "20자").colour(kIvory).at(kSubjectX, 35),
      label("TxtTitle3", "2015-8-8").colour(kIvory).at(kDateX, 35),
      image("ImgGift", "home_lihebg.png").size(58, 58).at(42, 35).children({
          image("Imgbg", "common2_box.png").size(80, 80).scale(0.65).at(29, 29),
      }),
      touchableTickBox("ImgUnSel", "ImgSel", "ImgSelFlag").at(42, 35),
  });
});

// Reading and writing.

constexpr Vec2 kLetterCentre{384, 310};

// The size is twice `kLetterCentre`; change both or the centred pieces drift.
Element letterWindow() { return popupPanel("common_bg_8.png", 768, 620); }

// Leaves a margin of 14 on each side when the size is 28 less than the window's: 740 by 592 in a
// window of 768 by 620 gives the middle (384, 310).
Element paper(double width, double height) {
  return plate("ImgBg", "common_bg_12.png", width, height).opacity(180).at(width / 2 + 14, height / 2 + 14);
}

Element windowTitle(std::string_view words, Vec2 middle) {
  return group({
      label("Text_379", words, 30).colour(kCream).at(middle),
      headingOrnaments("Image_726", "Image_726_0", middle, 134),
  });
}

Element letterTitle(std::string_view words) { return windowTitle(words, {384, 572}); }

Element letterClose() { return socialCloseButton().at(716, 582); }

Element mainAction(std::string_view name, std::string_view title) { return textButton(name, title).allStates(); }

// The names of a divider's three parts. A window with two dividers needs two sets, or its nodes
// could not be told apart by name.
struct DividerNames {
  std::string_view left, knot, right;
};

constexpr DividerNames kUpperDivider{"Image_12", "Image_2", "Image_12_0"};
constexpr DividerNames kLowerDivider{"Image_12_1", "Image_2_0", "Image_12_0_0"};

// `half` is left unchanged by the calls on it, so one line serves both sides. Around x 384 the
// left line runs from 44 to 364 and its mirror image from 404 to 724, with the knot in the gap.
Element divider(const DividerNames& names, Vec2 middle, double halfLength = 320) {
  const Element half = plate(names.left, "common_line2.png", halfLength, 17).anchorRight();
  return group({
      half.at(middle.x - 20, middle.y),
      image(names.knot, "common_line1.png").size(34, 17).at(middle),
      half.named(names.right).mirrored().at(middle.x + 20, middle.y),
  });
}

// The words end at x 160 and the values start at 170, so captions of any length line up. A later
// `at` replaces this place, as the attachment caption does with x 104.
Element caption(std::string_view name, std::string_view words, double y) {
  return label(name, words, 24).colour(kTan).anchorRight().at(160, y);
}

Element letterText(std::string_view name, std::string_view words = {}) { return label(name, words, 24).colour(kIvory); }

// Only the sender caption's node name differs between the two reading windows, hence the
// parameter; the other names are fixed.
Element letterHead(std::string_view senderCaptionName, std::string_view sender, std::string_view subject) {
  return group({
      caption(senderCaptionName, "발신자:", 522),
      letterText("TxtName", sender).anchorLeft().at(170, 522),
      caption("Text_31_Copy_0", "우편 제목:", 484),
      letterText("TxtTitle", subject).anchorLeft().at(170, 484),
      divider(kUpperDivider, {384, 452}),
  });
}

// A mail from the game, with its attachments.
const Layout systemMail("ui/home/MailSys", [] {
  // The scrolling text takes up y 438 down to 242, between the dividers at 452 and 228. Its inner
  // area is no larger than its view, so a long letter needs a taller one, with the text's y of 196
  // raised to the new top.
  return screen({
      letterWindow().children({
          screenWideArea(kLetterCentre).colour(kBlack),
          paper(740, 592),
          centreMark(kLetterCentre),
          letterTitle("우편 확인"),
          letterHead("Text_31", "", ""),
          mainAction("BtnGet", "수령").at(384, 62),
          caption("Text_31_Copy_0_Copy", "첨부", 160).at(104, 160),
          contentArea("Image_View", 610, 102).at(116, 109),
          scroll("ScrollView_Txt").size(658, 196).inner(658, 196).anchor(0, 1).at(55, 438).children({
              letterText("TxtContent").anchor(0, 1).at(0, 196),
          }),
          divider(kLowerDivider, {384, 228}),
          image("img_yilingqu", "common2_yilingqu2.png").size(131, 131).at(640, 270).hidden(),
          letterClose(),
      }),
  });
});

// A mail from another player.
const Layout personalMail("ui/home/MailPersonal", [] {
  // The text has a fixed box instead of a scroll view: 277 high from y 430, it ends at 153, above
  // the divider at 130.
  return screen({
      letterWindow().children({
          paper(740, 592),
          letterTitle("우편 확인"),
          centreMark(kLetterCentre),
          letterHead("TxtSend", "플레이어이름", "제목"),
          letterText("TxtContent", " ").box(650, 277).anchor(0, 1).at(59, 430),
          divider(kLowerDivider, {384, 130}),
          mainAction("BtnReceive", "우편 답신").at(384, 70),
          letterClose(),
      }),
  });
});

// Despite its name, the window in which a mail is written.
const Layout writing("ui/home/MailReceive", [] {
  // The plates come before the texts that lie on them. The recipient's name is centred on its
  // plate: 167 plus half of 242 is 288.
  return screen({
      letterWindow().children({
          screenWideArea(kLetterCentre),
          paper(740, 592),
          centreMark(kLetterCentre),
          letterTitle("우편 쓰기"),
          caption("TxtReceive", "수신자", 526),
          caption("Text_31_Copy_0", "우편 제목:", 481),
          plate("Image_717", "home_shurukuang.png", 242, 32).anchorLeft().at(167, 526),
          plate("Image_718", "home_shurukuang.png", 560, 32).anchorLeft().at(167, 481),
          letterText("TxtTitle").box(490, 24).align(VAlign::Centre).anchorLeft().at(177, 481),
          letterText("TxtName").centred().at(288, 526),
          plate("Image_794", "common_list_bg_1.png", 686, 370).at(384, 272),
          letterText("TxtContent").box(650, 346).anchor(0, 1).at(59, 445),
          shortActionButton("BtnSel", "선택").at(475, 526),
          mainAction("BtnSend", "발송").at(384, 51),
          letterClose(),
      }),
  });
});

// Picks the recipient among the members of the player's guild.
const Layout memberPicker("ui/home/MailMember", [] {
  constexpr Vec2 kCentre{260, 285};
  return screen({
      popupPanel("common_bg_8.png", 520, 570).children({
          screenWideArea(kCentre),
          paper(492, 542),
          socialCloseButton().size(68, 53).at(478, 533),
          windowTitle("길드원 선택", {260, 520}),
          centreMark(kCentre),
          divider(kUpperDivider, {260, 476}, 210),
          divider({"Image_12_2", "Image_2_1", "Image_12_0_1"}, {260, 116}, 210),
          mainAction("BtnSel", "확인").at(260, 62),
          contentArea("ImgContent", 486, 336).nineSlice().at(17, 128),
      }),
  });
});

// One member in the picker. The highlight lies behind the back and shows as a rim.
const Layout memberRow("ui/home/MailMemItem", [] {
  // The highlight is 486 by 71 and the back 470 by 54, which leaves a rim of 8 at the sides and
  // 8.5 above and below. The back must come second to cover the middle.
  return node({
      plate("ImgSel", "common_xuanze.png", 486, 71).at(243, 35.5),
      plate("ImgUnSel", "common_mailbg.png", 470, 54).at(243, 35.5),
      letterText("TxtName", "Text Label").centred().at(243, 35.5),
  });
});

// A tick box by itself.
const Layout tick("ui/home/MailSelItem", [] { return node({tickBox("ImgUnSel", "ImgSel").size(34, 34)}); });

}  // namespace
}  // namespace keel::ui
