// A star tower is found once and raises one captain by one star.

#include "ui/shapes.h"

namespace keel::ui {
namespace {

// An aptitude and its word. The aptitude pictures differ in width, and the word follows.
Element aptitude(const std::string& bound, int shown, double width, double y) {
  return group({
      image("img" + bound + "Level", numbered("common_zizhi_", shown, ".png")).size(width, 32).anchorLeft().at(300, y),
      image("img" + bound + "Desp", "artText2__captain_S.png").size(90, 28).anchorLeft().at(304 + width, y),
  });
}

// What a tower does, and which captains it accepts.
const Layout tower("ui/heroui/HeroStarStage", [] {
  constexpr Dialog kDialog{700, 400};
  return screen({
      kDialog.body().children({
          kDialog.glow("Image_17_6"),
          image("Image_1", "atrText3_starstagetitle.png").size(150, 34).at(kDialog.titlePlace()),
          textButton("cancel", "포기").at(580, 88),
          textButton("confirm", "선장 선택").at(380, 88),
          closeButton().at(kDialog.closePlace()),
          imageFile("Image_2", "needLoad/heroui_starstage_bg1.png").size(244, 310).at(140, 195),
          image("Image_3", "heroui_starstage_ta1.png").size(148, 237).at(140, 190),
          label("labDesp1", "승성탑은 선장을 승성할 수 있으며 승성 성공 후 사라집니다.").box(400, 75).anchor(0, 1).at(282, 330),
          creamLabel("labDesp2", "아래 품질의 선장 승성 가능: ").anchor(0, 1).at(282, 252),
          label("labDesp2_0", "설명: 1-4성 선장만 선택하여 승성할 수 있습니다.", 18).colour(kDeepOrange).anchor(0.5, 1).at(350, 35),
          aptitude("Max", 12, 74, 196),
          aptitude("Min", 8, 32, 154),
      }),
  });
});

// The captains that the tower accepts, over the notice that there is none.
const Layout chooser("ui/heroui/HeroSelectCaptain", [] {
  constexpr Dialog kDialog{1000, 540};
  return screen({
      kDialog.body().children({
          kDialog.glow("Image_17_6"),
          image("Image_1", "atrText3_starstagedesp.png").size(220, 34).at(kDialog.titlePlace()),
          closeButton().at(kDialog.closePlace()),
          image("Image_167", "artText_wczfhtj.png").size(266, 40).at(500, 249),
          list("ListView").horizontal().gravity(Gravity::Top).size(960, 470).at(20, 14),
          leafArrow("Image_you").mirrored().at(955, 249),
          leafArrow("Image_zuo").at(45, 249),
      }),
  });
});

// Shows either the notice that a tower was found, or the question; the captain's name takes the place of "XXX".
const Layout notice("ui/heroui/CostStarStageTip", [] {
  constexpr std::string_view kFound = "푸른빛을 띤 성탑을 발견했습니다.  선장의 별 등급을 증가시킬수 있으니 적합한 선장을 선택해 주세요.";
  return screen({
      image("panel", "common_bg_5.png").size(600, 340).at(kScreenCentre).touch().children({
          titleGlow("Image_17_6").at(300, 252),
          noticeTitle("Image_1").at(300, 310),
          label("Text_opendesp", kFound, 22).box(505, 75).centred().at(300, 190),
          panel("box_upstar").size(600, 150).at(0, 110).touch().children({
              label("Text_Title", "XXX 선장의 별 등급을 1성 향상하시겠습니까?", 22).align(HAlign::Centre).at(300, 100),
              coinIcon("Image_Res").at(290, 50),
          }),
          textButton("cancel", "포기").at(170, 62),
          textButton("confirm", "확인").at(430, 62),
          closeButton().at(548, 310),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
