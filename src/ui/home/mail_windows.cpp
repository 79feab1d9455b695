// The windows in which a mail is read, written and addressed.

#include "ui/home/social_shapes.h"

namespace keel::ui {
namespace {

// The middle of the 768 by 620 window, in its own coordinates. The picker is smaller and has its
// own centre.
constexpr Vec2 kLetterCentre{384, 310};

Element letterWindow() { return popupPanel("common_bg_8.png", 768, 620); }

// The place follows from the size, with 14 left at the left and bottom. The right and top match
// only if the window is 28 larger: 492 by 542 suits the picker's 520 by 570.
Element paper(double width, double height) {
  return plate("ImgBg", "common_bg_12.png", width, height).opacity(180).at(width / 2 + 14, height / 2 + 14);
}

// Takes its middle as a parameter because the picker is narrower than the letter windows. The node
// names are fixed, so a window should hold one title.
Element windowTitle(std::string_view words, Vec2 middle) {
  return group({
      creamLabel("Text_379", words, 30).at(middle),
      flourishPair("Image_726", "Image_726_0", middle, 134),
  });
}

// The same height as the close button, 576, so that the two stand on one line.
Element letterTitle(std::string_view words) { return windowTitle(words, {384, 576}); }

Element letterClose() { return latchingCloseButton().at(718, 576); }

// Node names for the two lines and the knot between them, kept together so that a caller can pass
// a whole set.
struct DividerNames {
  std::string_view left, knot, right;
};

constexpr DividerNames kUpperDivider{"Image_12", "Image_2", "Image_12_0"};
constexpr DividerNames kLowerDivider{"Image_12_1", "Image_2_0", "Image_12_0_0"};

// `halfLength` is the length of each line, without the gap of 40 around the knot. In the picker,
// 210 around x 260 gives lines from 30 to 240 and from 280 to 490, inside its width of 520.
Element divider(const DividerNames& names, Vec2 middle, double halfLength = 320) {
  const Element half = plate(names.left, "common_line2.png", halfLength, 17).anchorRight();
  return group({
      half.at(middle.x - 20, middle.y),
      image(names.knot, "common_line1.png").size(34, 17).at(middle),
      half.named(names.right).mirrored().at(middle.x + 20, middle.y),
  });
}

// `end` is the right end of the words, so longer captions grow to the left and never reach the
// value beside them.
Element caption(std::string_view name, std::string_view words, Vec2 end) {
  return tanLabel(name, words, 24).anchorRight().at(end);
}

Element letterText(std::string_view name, std::string_view words = {}) { return label(name, words, 24).colour(kIvory); }

// Sender and subject share the x of 170, 10 past the end of their captions. The divider closes the
// head at 452, and the letters' texts start below it.
Element letterHead(std::string_view senderCaptionName, std::string_view sender, std::string_view subject) {
  return group({
      caption(senderCaptionName, "발신자:", {160, 522}),
      letterText("TxtName", sender).anchorLeft().at(170, 522),
      caption("Text_31_Copy_0", "우편 제목:", {160, 484}),
      letterText("TxtTitle", subject).anchorLeft().at(170, 484),
      divider(kUpperDivider, {384, 452}),
  });
}

// A mail from the game, with its attachments.
const Layout systemMail("ui/home/MailSys", [] {
  // The stamp over the letter starts hidden. The attachment area spans y 109 to 211, between the
  // lower divider at 228 and the button at 62.
  return screen({
      letterWindow().children({
          mailTouchArea(kLetterCentre).colour(kBlack),
          paper(740, 592),
          mailCentreMark(kLetterCentre),
          letterTitle("우편 확인"),
          letterHead("Text_31", "", ""),
          fixedTextButton("BtnGet", "수령").at(384, 62),
          caption("Text_31_Copy_0_Copy", "첨부", {104, 160}),
          unseenArea("Image_View", 610, 102).at(116, 109),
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
  // The names and the subject passed here are samples that show how the head looks when filled.
  return screen({
      letterWindow().children({
          paper(740, 592),
          letterTitle("우편 확인"),
          mailCentreMark(kLetterCentre),
          letterHead("TxtSend", "플레이어이름", "제목"),
          letterText("TxtContent", " ").box(650, 277).anchor(0, 1).at(59, 430),
          divider(kLowerDivider, {384, 130}),
          fixedTextButton("BtnReceive", "우편 답신").at(384, 70),
          letterClose(),
      }),
  });
});

// The game lays a text field over it on a tap.
Element lineBox(std::string_view name, double width) {
  // Anchored at its left end, so `width` extends to the right only: 242 from x 167 ends at 409,
  // short of the select button at 475.
  return plate(name, "home_shurukuang.png", width, 32).anchorLeft().touch();
}

// Despite its name, the window in which a mail is written.
const Layout writing("ui/home/MailReceive", [] {
  // Each text lies inside the plate that takes the touch. The letter's plate spans y 87 to 457,
  // and its text box, 346 high from 445, ends at 99, which leaves 12 at both ends.
  return screen({
      letterWindow().children({
          mailTouchArea(kLetterCentre),
          paper(740, 592),
          mailCentreMark(kLetterCentre),
          letterTitle("우편 쓰기"),
          caption("TxtReceive", "수신자", {160, 526}),
          caption("Text_31_Copy_0", "우편 제목:", {160, 481}),
          lineBox("Image_717", 242).at(167, 526),
          lineBox("Image_718", 560).at(167, 481),
          letterText("TxtTitle").box(490, 24).align(VAlign::Centre).anchorLeft().at(177, 481),
          letterText("TxtName").centred().at(288, 526),
          plate("Image_794", "common_list_bg_1.png", 686, 370).at(384, 272).touch(),
          letterText("TxtContent").box(650, 346).anchor(0, 1).at(59, 445),
          smallActionButton("BtnSel", "선택").at(475, 526),
          fixedTextButton("BtnSend", "발송").at(384, 51),
          letterClose(),
      }),
  });
});

// Picks the recipient among the members of the player's guild.
const Layout memberPicker("ui/home/MailMember", [] {
  // Half of the picker's 520 by 570; `kLetterCentre` would lie off the middle here.
  constexpr Vec2 kCentre{260, 285};
  // The list area spans y 128 to 464, between the dividers at 116 and 476, 12 away from each. The
  // second divider has names of its own, since the first uses the upper set.
  return screen({
      popupPanel("common_bg_8.png", 520, 570).children({
          mailTouchArea(kCentre),
          paper(492, 542),
          latchingCloseButton().size(68, 53).at(472, 524),
          windowTitle("길드원 선택", {260, 524}),
          mailCentreMark(kCentre),
          divider(kUpperDivider, {260, 476}, 210),
          divider({"Image_12_2", "Image_2_1", "Image_12_0_1"}, {260, 116}, 210),
          fixedTextButton("BtnSel", "확인").at(260, 62),
          unseenArea("ImgContent", 486, 336).nineSlice().at(17, 128),
      }),
  });
});

// One member in the picker. The highlight lies behind the back and shows as a rim.
const Layout memberRow("ui/home/MailMemItem", [] {
  // The list in the picker is 486 wide like this row, and 336 high, so fewer than five rows of 71
  // fit at once.
  return node({
      plate("ImgSel", "common_xuanze.png", 486, 71).at(243, 35.5),
      plate("ImgUnSel", "common_mailbg.png", 470, 54).at(243, 35.5),
      letterText("TxtName", "Text Label").centred().at(243, 35.5),
  });
});

}  // namespace
}  // namespace keel::ui
