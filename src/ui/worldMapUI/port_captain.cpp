/*
 * Builds the popup of a port's captain: his figure and a strip of hearts on the left, a column for
 * visits in the middle and one for sparring on the right. The small functions fix the size and
 * height of what the two columns share, and take the column's middle as `x` where it differs.
 * Nearly all pieces are direct children of one 978×536 panel, so they share its coordinates, and
 * moving a frame or a box does not move the texts that lie over it.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The middles of the two columns.
constexpr double kVisit = 520;
// The middles are 300 apart and a frame is 290 wide, which leaves 10 points between the columns.
// The right frame ends at 820 + 145 = 965, inside the panel's 978.
constexpr double kSpar = 820;

// At double scale the picture covers 284×464. Standing on its bottom edge at 15 it reaches up to
// 479, so the frame, from 12 to 482, shows 3 points around it.
Element columnPicture(std::string_view name, std::string_view frame, double x) {
  return image(name, frame).size(142, 232).scale(2).anchor(0.5, 0).at(x, 15);
}

Element columnFrame(std::string_view name, double x) { return plate(name, "worldMapUI_qiecuo06.png", 290, 470).at(x, 247); }

Element counterBox(std::string_view name, double x) { return plate(name, "common_bg_7.png", 240, 120).at(x, 195); }

// The caller can still change what is set here: `qc2` sets its longer title to 24 after this has
// set 26.
Element action(std::string_view name, std::string_view title, std::string_view face) {
  return steadyActionButton(name, title, face).titleSize(26).scale(0.84);
}

// Favour fills its five places from the top down.
Element heart(std::string_view name, std::string_view frame, int place) {
  // Places count from 1: the first heart is at 353 and the fifth at 205.
  return image(name, frame).size(26, 25).at(36, 390 - 37 * place);
}

// The names follow no order of places (`Image_13` is the second, `Image_13_Copy_0_Copy` the
// first), so each call passes both.
Element emptyHeart(std::string_view name, int place) { return heart(name, "common2_xinup.png", place); }

// `star1` to `star5` lie exactly on the empty hearts and start hidden, so a heart looks empty
// until its star is shown.
Element fullHeart(int place) { return heart(numbered("star", place), "common2_xindown.png", place).hidden(); }

// A port's captain, who gives fragments to those who visit and spar.
const Layout portCaptain("ui/worldMapUI/QieCuoUI", [] {
  return screen({
      popupPanel("common_bg_1.png", 978, 536).at(667, 363).children({
          plate("Image_44", "common_title_2.png", 978, 45).at(489, 538),
          titleRibbon("Image_30").at(489, 538).children({
              image("title", "artText2_qiecuo02.png").size(133, 32).at(306, 22),
          }),
          image("Image_12", "worldMapUI_qiecuo05.png").size(483, 253).scale(2).at(489, 260),
          pictureHolder("body").anchor(0, 0).at(10, 10),
          image("Image_18", "worldMapUI_qiecuo02.png").size(210, 32).at(190, 45),
          powerWord("Image_1").at(118, 45),
          columnPicture("Image_6", "worldMapUI_qiecuo03.jpg", kVisit),
          columnFrame("Image_4", kVisit),
          columnPicture("Image_8", "worldMapUI_qiecuo04.jpg", kSpar),
          columnFrame("Image_5", kSpar),
          counterBox("Image_7", kVisit),
          counterBox("Image_9", kSpar),
          image("Image_2", "artText_qiecuo05.png").size(107, 79).at(kVisit, 272),
          image("Image_14", "artText_qiecuo04.png").size(111, 77).at(kSpar, 272),
          action("bf", "방문", "common_btn_1.png").at(kVisit - 69, 58),
          action("bf2", "10회 방문", "common_btn_2.png").at(kVisit + 69, 58),
          image("Image_10", "worldMapUI_qiecuo01.png").size(49, 300).at(36, 330),
          emptyHeart("Image_13_Copy_0_Copy", 1),
          image("Image_11", "artText_qiecuo01.png").size(55, 95).at(36, 427),
          fullHeart(1),
          emptyHeart("Image_13", 2),
          latchingCloseButton().at(934, 538),
          image("Image_21", "common_wenzidi1.png").size(164, 23).scale(1, 1.3953).at(190, 86),
          text("soulNum", "15/20").fontSize(24).anchorLeft().at(kSpar + 32, 498),
          action("qc", "대련", "common_btn_1.png").at(kSpar - 69, 58),
          action("qc2", "자동 대련", "common_btn_2.png").titleSize(24).at(kSpar + 69, 58),
          emptyHeart("Image_13_Copy", 5),
          emptyHeart("Image_13_Copy_0", 3),
          emptyHeart("Image_13_Copy_1", 4),
          itemSlot("icon1").at(kVisit, 390),
          itemSlot("icon2").at(kSpar, 390),
          label("heroName", "-", 24).at(190, 86),
          plainCaption("today", "금일 남은 대결횟수").at(kSpar - 113, 190),
          each(2, 5, fullHeart),
          itemSlot("has").scale(0.4).at(kVisit + 12, 166),
          tanLabel("Text_2_Copy_0_Copy_Copy_0", "남은 시간", 18).anchorRight().at(kVisit - 12, 166),
          text("hasNum", "998").fontSize(18).anchorLeft().at(kVisit + 36, 166),
          text("timesLeft", "-").anchorLeft().at(kSpar + 52, 190),
          button("jingjiu", "common_jingjiu.png").allStates().size(108, 102).at(300, 175),
          image("Image_3", "artText_qiecuo03.png").size(70, 30).at(300, 142),
          pictureButton("Button_Jia", "common_btn_add.png").size(37, 38).at(kSpar + 97, 190),
          text("Text_2_Copy_0_Copy_Copy_0_Copy", " 조각 획득：").fontSize(24).colour(kTan).anchorRight().at(kSpar + 30, 498),
          tanLabel("today_Copy", "금일 남은 방문 횟수").anchorLeft().at(kVisit - 100, 208),
          label("baiFangLeft", "-").anchorLeft().at(kVisit + 72, 208),
          text("today_Copy_Copy", "모든 항구에서 남은 대련 횟수 공유").fontSize(16).colour(173, 173, 173).at(kSpar, 115),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
