/*
 * Builds two layouts, the king's order and the scroll of a new ruler. In the order, designation()
 * starts visible while the two blocks made by decree() start hidden at the same point, so showing
 * another block also means hiding the current one. rebelLabel() serves both layouts.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// Starts hidden and without a place: the order puts it beside its title, the scroll near its upper
// edge.
Element rebelLabel() { return label("Text_Position", "조적 지정", 24).colour(255, 90, 40).hidden(); }

// The king's order. Its three blocks stand around one point, and the game shows one of them.

constexpr Vec2 kBlockPlace{525, 196};

// Children are offsets from kBlockPlace, so the button at (0, -84) lands at (525, 112) in the
// popup. Inside an image they count from its lower-left corner instead: (43, 52) is the middle of
// the 86×104 frame.
Element designation() {
  return container("Node_8").at(kBlockPlace).children({
      plate("Image_3", "huanggong_diban.png", 422, 174).at(0, 52),
      image("Image_693", "huanggong_xuanze.png").size(86, 104).opacity(218).at(0, 76).children({
          image("Image_15", "heroui_zhuangbei.png").size(60, 60).at(43, 52),
      }),
      guildFlag("Image_Flag").at(0, 76).hidden(),
      image("Image_705", "worldMapUI_coming_bg.png").size(190, 42).at(0, -4),
      creamLabel("name", "----", 22).at(0, -4),
      fixedTextButton("Button_Appoint", "").nineSlice().at(0, -84).children({
          buttonWords("reward5_Copy", "확인 2/2").at(77.5, 29),
      }),
      label("reward4", "선택후 변경할수 없습니다").colour(kTaupe).at(0, -138),
  });
}

// Sets a default size and colour that a later call in the chain replaces, as the heading does with
// 26 and the guild's name with red.
Element decreeText(std::string_view name, std::string_view words) { return text(name, words).fontSize(22).colour(kBrown); }

// The two decrees look alike but need different element names. The fields are filled by position
// and share one type, so swapping two of them still compiles.
struct DecreeNames {
  std::string_view block, paper, leftOrnament, rightOrnament, seal, heading;
};

// The paper comes first to lie behind the rest, including the lines that callers add. The seal
// shrinks to 77 across and ends at x 310.5, inside the paper's edge at 325.
Element decree(const DecreeNames& names) {
  const auto ornament = [](std::string_view name) { return flourish(name); };
  return container(names.block).at(kBlockPlace).hidden().children({
      plate(names.paper, "common_bg_8.png", 650, 270),
      ornament(names.leftOrnament).at(-120, 98),
      ornament(names.rightOrnament).mirrored().at(120, 98),
      image(names.seal, "huanggong_hanyin.png").size(110, 110).scale(0.7).at(272, -84),
      decreeText(names.heading, "국왕 명령").fontSize(26).at(0, 98),
  });
}

// The first sentence is two labels that meet at x -110. The guild's name is anchored on its right,
// so a longer one grows leftwards and leaves the words after it in place. The countdown is split
// the same way around the middle.
Element rebelNamed() {
  return decree({"Node_1", "Image_23", "Image_80", "Image_80_0", "Image_706", "Text_Name_Copy_Copy"}).children({
      decreeText("Text_Faction", "%s 길드").colour(kRed).align(HAlign::Right).anchorRight().at(-110, 30),
      decreeText("Text_Name_Copy_Copy_0", "제국의 건설을 방해하려는 반동분자, ").anchorLeft().at(-110, 30),
      decreeText("Text_Name_Copy_Copy_0_Copy", "모든 제독들이 적극 토벌 바란다.").at(0, -12),
      decreeText("Text_RestTime1", "남은시간:").anchorRight().at(-2, -94),
      decreeText("Text_RestTime", "00:00:00").colour(kDarkGreen).anchorLeft().at(4, -94),
  });
}

Element noRebelFound() {
  const auto line = [](std::string_view name, std::string_view words) {
    // Anchored at the upper left, a box hangs down from its y: the first covers 58 to -10, just
    // clear of the second, which starts at -12.
    return decreeText(name, words).fontSize(20).box(500, 68).anchor(0, 1);
  };
  return decree({"Node_2", "Image_23_0", "Image_80_1", "Image_80_0_0", "Image_706_0", "Text_Name_Copy_Copy_1"}).children({
      line("Text_Name_Copy_Copy_0_0", "아직 반란 혐의를 가진 지방 귀족을 발견하지 못했습니다").at(-250, 58),
      line("Text_Name_Copy_Copy_0_Copy_0", "제독님 여러분들이 제국건설을 위해 계속 헌신해 주시기 바랍니다.").at(-250, -12),
  });
}

// Where the king names a rebel guild, and where everyone else reads whom he named.
const Layout kingsOrder("ui/huanggong/HUANGDI", [] {
  // Here the frame is the popup and the picture lies inside it, the reverse of courtPanel().
  // Positions therefore count in 1050×490, with the middle at 525 and not at kCourtMiddle.
  return screen({
      popupPanel("worldWar_frame_5.png", 1050, 490).children({
          plate("Image_Bg", "huanggong_4.jpg", 1033, 450).at(525, 245),
          closeButton().at(998, 456),
          image("Image_22", "worldWar_title_bg_1.png").size(360, 50).at(525, 460).children({
              label("Text_5", "반란군", 24).at(180, 25),
          }),
          rebelLabel().at(636, 460),
          plate("Image_1", "common_bg.png", 720, 40).at(525, 382),
          creamLabel("Text_Name", "적대 길드에서 점력한 항구 공격 시 %s시간 동안 2배 공훈 보상  획득").at(525, 382),
          designation(),
          rebelNamed(),
          noRebelFound(),
      }),
  });
});

Element scrollText(std::string_view name, std::string_view words) { return text(name, words).colour(kGrey); }

// The scroll that proclaims a new ruler.
const Layout proclamation("ui/huanggong/AppointEnemy", [] {
  // The two literals join into one string, so the space that ends the first is what separates the
  // sentences.
  constexpr std::string_view kNews =
      "모두들 조용하세요. 성주님의 명령을 전달하겠습니다. 지난 성주께서 자리를 양도하여 새로운 성주가 선출되었습니다. "
      "여러분, 어서 와서 함께 술을 마시면서 경축해요!";
  return oldScreen({
      plate("Image_Bg", "common2_juanzhou.png", 530, 320).anchor(0.5, 1).at(480, 480),
      rebelLabel().at(480, 458),
      container("Node_1").at(kOldScreenCentre).children({
          scrollText("Text_Name_Copy_Copy", kNews).box(393, 100).anchor(0.5, 1).at(-20, 120),
          scrollText("Text_Name_Copy_Copy_0_Copy_0", "특별히 알립니다").anchorLeft().at(-216, -14),
      }),
      text("Text_151", "제노바").colour(kGreen).at(692, 358),
      guildFlag("Image_780").scale(0.8).at(692, 268),
      scrollText("Text_Name_Copy_Copy_0_Copy_0_Copy", "name").at(692, 210),
      steadyTextButton("Button_1", "가서 알현하기").size(184, 58).at(356, 220),
  });
});

}  // namespace
}  // namespace keel::ui
