#include "ui/shapes.h"

namespace keel::ui {
namespace {

Element titleArt(std::string_view name, std::string_view frame) { return image(name, frame).size(133, 32).at(300, 310); }

Element accountPopup(const Element& title, const Elements& body) {
  constexpr Dialog kDialog{600, 340};
  return screen({
      kDialog.body().children({
          kDialog.glow("Image_112"),
          title,
          group(body),
          closeButton().at(kDialog.closePlace()),
      }),
  });
}

Element prompt(std::string_view name, std::string_view words) { return text(name, words).fontSize(24).colour(kIvory); }

// The game puts its own text input over the empty text.
Element input(std::string_view name, double width) {
  return group({inputWell("Image_13_6", 244), label(name, "").box(width, 30).align(VAlign::Centre)});
}

// A new name for the admiral, for gold.
const Layout renaming("ui/PlayerInfo/ChangeName", [] {
  const Elements body{
      prompt("Text_1_6", "이름 변경：").at(175, 205),
      label("Text_1_Copy_8", "소모: ", 18).at(258, 140),
      iconAndAmount(goldIcon("Image_14_8"), label("GoldCost", "1000", 18), {300, 140}, 20),
      textButton("Button_1", "변경 확인").at(300, 62),
      input("mingzi", 200).at(362, 205),
  };
  return accountPopup(titleArt("Image_1", "artText_genggaixinming.png"), body);
});

// Exchanges a coupon code.
const Layout coupon("ui/PlayerInfo/Gift", [] {
  const Elements body{
      prompt("Text_1_6", "쿠폰코드:").anchorRight().at(222, 185),
      textButton("Button_1", "교환").at(300, 62),
      input("code", 220).at(354, 185),
  };
  return accountPopup(titleArt("Text_1", "artText_jihuomaduihuan.png"), body);
});

// Asks before the player logs out.
const Layout logOut("ui/PlayerInfo/LogOut", [] {
  const Elements body{
      textButton("Exit_Button", "확인", "common_btn_2.png").nineSlice().at(430, 62),
      textButton("Cancel_Button", "취소").nineSlice().at(170, 62),
      prompt("Text_1_Copy", "게임을 종료하시겠습니까?").centred().at(300, 185),
  };
  return accountPopup(titleArt("Image_1", "artText_tuichudenglu.png"), body);
});

// The choice of the player's image, a row of portraits to a page.
const Layout portraits("ui/PlayerInfo/PlayerPortrait", [] {
  constexpr Dialog kDialog{600, 340};
  return screen({
      kDialog.body().children({
          textButton("Button_Confirm", "확인").at(300, 41),
          pageView("PageView_Portrait").size(510, 200).touch().at(45, 70),
          kDialog.glow("Image_112").nineSlice(),
          titleArt("Image_1", "artText_xuanzhetouxiang.png"),
          label("Text_11", "선장 카드 수집을 통해 더 많은 이미지 활성화하기", 16).centred().at(300, 86).hidden(),
          latchingCloseButton().at(kDialog.closePlace()),
      }),
  });
});

// The places of four portraits.
const Layout portraitRow("ui/PlayerInfo/PlayerList", [] {
  constexpr double kPlaces[] = {53.5, 184.5, 315.5, 456.5};
  return node({
      plate("Image_Bg", "", 504, 110).anchor(0, 0).children({
          each(1, 4, [&](int n) { return container(numbered("head_", n)).at(kPlaces[n - 1], 54.5); }),
      }),
  });
});

// One portrait. A fresh one shows its selection frame until the game hides it.
const Layout portrait("ui/PlayerInfo/PlayerPortraitItem", [] {
  return node({
      image("Image_Bg", "PlayerInfo_circel.png").size(58, 61).scale(1.64, 1.66).at(0, -6),
      image("Image_Select", "PlayerInfo_txxz.png").size(104, 105),
      pictureHolder("Image_Portrait"),
  });
});

}  // namespace
}  // namespace keel::ui
