/*
 * Lays out the mailbox, one row of its list and a lone tick box. The four categories are data, and
 * small functions turn each into a tab, a badge and a count whose node names and places derive
 * from it. The list in the mailbox is an empty area of the same width as the row layout, and
 * shared column constants keep the headings over the row's texts.
 */
#include "ui/home/social_shapes.h"

namespace keel::ui {
namespace {

// Box first, tick second, so that the tick is drawn on top. The size is left to the caller: 54 by
// 55 in the list, 34 by 34 alone.
Element boxWithTick(std::string_view boxName, std::string_view tickName) {
  return group({tickBox(boxName), tickMark(tickName)});
}

Element touchableTickBox(std::string_view boxName, std::string_view tickName, std::string_view areaName) {
  return group({boxWithTick(boxName, tickName).size(54, 55), pictureHolder(areaName).opacity(0)});
}

constexpr double kListLeft = 77;
// The middles of the columns, from a row's left edge.
constexpr double kSenderX = 250;
constexpr double kSubjectX = 590;
constexpr double kDateX = 930;

// One entry gives a tab, its badge and its count. `name` becomes part of the node names, `title`
// is what the player reads, and `x` is the middle of the tab in the panel.
struct Category {
  std::string name;
  std::string_view title;
  double x;
};

const Category kBattle{"Battle", "전보 우편", 135};
const Category kSystem{"Sys", "시스템 우편", 300};
const Category kPersonal{"Personal", "개인 우편", 465};
const Category kGuild{"Army", "길드 우편", 630};

// `kChosen` serves as the second face of the button. `face` is extended by the calls after it, and
// the names come from the category: "Sys" gives BtnSys.
Element categoryTab(const Category& of) {
  constexpr std::string_view kChosen = "common_biaoqiandown.png";
  const Element face = twoFacedButton("Btn" + of.name, "common_biaoqianup.png", kChosen);
  return face.title(of.title).titleColour(kCream).titleShadow().size(137, 58).at(of.x, 590);
}

// The badge is tied to the tab's `x`, so moving a category moves its dot and count too.
Element unreadBadge(const Category& of) { return shownRedDot("Img" + of.name).scale(2).at(of.x + 66, 622); }

Element unreadCount(const Category& of) { return label("Txt" + of.name + "Cnt", "99").at(of.x + 66, 622); }

// Turns a row coordinate into a panel coordinate: the date's 930 plus 77 gives 1007, above the
// dates in the rows.
Element heading(std::string_view name, std::string_view words, double x) {
  return tanLabel(name, words, 22).at(kListLeft + x, 535);
}

constexpr std::string_view kLimitNotice = "전보, 시스템, 길드 우편의 수량이 50개을 넘으면 오래된 우편 순위로 자동 삭제됩니다.";

// The notice and the controls for deleting share one place; a tab shows one or the other.
Element bottomStrip() {
  // The notice and the deleting controls overlap and both start visible, so a tab has to hide one
  // of them. The write button lies beyond the notice's right end at 647.
  return group({
      label("TxtTips", kLimitNotice).colour(kTaupe).box(516, 69).align(VAlign::Centre).anchorLeft().at(131, 54),
      touchableTickBox("ImgAllUnSel", "ImgAllSel", "ImgSelAll").at(104, 54),
      label("TxtAllSel", "전체 선택", 22).colour(kIvory).anchorLeft().at(140, 54),
      smallActionButton("BtnDel", "삭제 ").at(310, 54),
      fixedTextButton("BtnWrite", "우편 쓰기").at(860, 54),
  });
}

// The mails of one category at a time.
const Layout mailbox("ui/home/Mail", [] {
  constexpr Vec2 kCentre{598, 315};
  // The order matters for drawing: `each` adds all three badges, then all three counts, so no dot
  // hides a number.
  const Category firstThree[] = {kBattle, kSystem, kPersonal};
  // The backdrop is first and the top bar last, so the panel lies between them.
  return screen({
      backdropSlot(),
      popupPanel("", 1196, 630).at(667, 345).children({
          mailTouchArea(kCentre).colour(kBlack),
          plate("ImgBg", "common_bg_3.png", 1110, 550).at(598, 287),
          plate("Image_748", "common_list_bg_1.png", 1062, 396).at(598, 307),
          mailCentreMark(kCentre),
          categoryTab(kBattle),
          categoryTab(kPersonal),
          categoryTab(kSystem),
          unseenArea("ImgContent", 1042, 380).at(kListLeft, 117),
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
          fixedTextButton("BtnAcquireAll", "일괄수령", "common_btn_2.png").disabled("common_btn_gray.png").at(1042, 54),
      }),
      topBar(),
  });
});

// One mail in the list. The attachment mark and the tick box share a spot, as do the two envelopes.
const Layout mailRow("ui/home/MailItem", [] {
  // The gift's box picture is 80 by 80 scaled by 0.65, thus 52, and fits in the 58 by 58 mark
  // around its middle (29, 29).
  return node({
      plate("ImgBg", "common_list_item_bg_1.png", 1042, 70).at(521, 35),
      plate("ImgTouch", "common_xuanzhongtai.png", 1042, 70).at(521, 35),
      image("ImgMailOpened", "home_kaiyoujian.png").size(64, 64).at(120, 35),
      image("ImgMailClosed", "home_youjian.png").size(64, 64).at(120, 35),
      creamLabel("TxtTitle1", "최대여섯글자").at(kSenderX, 35),
      label("TxtTitle2", "20자").colour(kIvory).at(kSubjectX, 35),
      label("TxtTitle3", "2015-8-8").colour(kIvory).at(kDateX, 35),
      image("ImgGift", "home_lihebg.png").size(58, 58).at(42, 35).children({
          image("Imgbg", "common2_box.png").size(80, 80).scale(0.65).at(29, 29),
      }),
      touchableTickBox("ImgUnSel", "ImgSel", "ImgSelFlag").at(42, 35),
  });
});

// A tick box by itself.
const Layout tick("ui/home/MailSelItem", [] { return node({boxWithTick("ImgUnSel", "ImgSel").size(34, 34)}); });

}  // namespace
}  // namespace keel::ui
