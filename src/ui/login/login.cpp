#include "ui/shapes.h"

namespace keel::ui {
namespace {

constexpr std::string_view kHealthNotice =
    "과도한 게임은 건강에 해로우며, 잠시 휴식을 취하는것이 좋으니 적절한 게임 이용을 통해 건강한 생활을 즐깁시다.";

Element scenery(std::string_view name, std::string_view frame) { return sprite(name, frame).size(1334, 750); }

Element shore() {
  return container("Node_Left").children({
      scenery("login2_farshot_4", "#login2_farshot.png"),
      container("Node_4").at(330, -40).children({
          sprite("boat", "#login2_boat.png").size(100, 84),
      }),
      scenery("login2_building_5", "#login2_building.png"),
      effect(3000, 1).at(-560, 150),
      effect(3000, 2).at(-470, 190),
      effect(3000, 3).at(-380, 140),
      effect(3001, 1).scale(0.75).at(430, 130),
      effect(3001, 2).at(510, 170),
      effect(3002, 1).size(50, 70).at(-580, 20),
      effect(3002, 2).size(50, 70).at(-490, 40),
      effect(3003).size(90, 110).at(-380, 0),
  });
}

Element harbour() {
  return container("Node_Bg").children({
      scenery("login2_sky_1", "#login2_sky.png"),
      effect(3004, 1).size(750, 200).scale(1.5).at(-100, 220),
      effect(3004, 2).size(750, 200).scale(2).at(120, 170),
      scenery("sea", "#login2_sea.png").scale(1.04, 1),
      shore(),
      container("Node_1").at(-400, -220),
      container("Node_2").at(0, -280),
      container("Node_3").at(400, -220),
      scenery("login2_closeshot_6", "#login2_closeshot.png"),
  });
}

Element serverStrip() {
  return container("serverNode").children({
      pictureButton("changeServer", "common_dikuang.png").nineSlice().size(215, 41),
      label("server", "--", 24).box(172, 27).align(HAlign::Centre),
      pictureHolder("stat").scale(0.8).skew(-46, -46).at(104, 16),
  });
}

Element startButton() {
  return pictureButton("Button_1", "login_startGame.png").size(351, 111).children({
      image("Image_2", "artText_start.png").size(180, 46).at(175.5, 55.5),
  });
}

Element developerControl(std::string_view name, std::string_view title, double x) {
  const Element control = button(name, "common_btn_1.png").title(title).titleSize(20).titleColour({255, 245, 203});
  return control.size(119, 50).scale(0.7).at(x, -20);
}

Element topControls() {
  constexpr std::string_view kMuted = "login_sound_off.png";
  return container("Node_Top").children({
      developerControl("Button_3", "전투 연출", 45.4756),
      developerControl("Button_5", "스킬 조명", 145.8804),
      developerControl("Button_2", "맵 편집", 246.285),
      developerControl("citypos", "항구 좌표 생성", 346.6898).titleSize(16),
      developerControl("Button_4", "테스트 UI", 447.0946),
      button("Button_Notice", "common_notice.png").allStates().size(72, 72).at(160, -84).hidden().children({
          image("Image_4", "artText_ shezhigonggao.png").size(90, 26).at(36, -6),
      }),
      button("switchAccount", "common_genghuanzhanghao.png").allStates().size(72, 72).at(60, -84).children({
          pictureHolder("Image_3").at(36, -6),
      }),
      twoFacedButton("Button_Sound", "login_sound_on.png", kMuted).size(65, 65).at(1284, -50),
  });
}

// The hub of start-up: from here the player picks an account and a server, and enters the game.
const Layout login("ui/login/LoginUI", [] {
  return screen({
      screenHolder("panel").at(kScreenCentre).children({
          container("Node_Mid").at(0, 375).children({
              harbour().at(667, 0),
              serverStrip().at(667, -130),
              startButton().at(667, -235),
              pictureHolder("Image_Logo").at(667, 160).hidden(),
          }),
          topControls().at(0, 750),
          plate("Image_1", "login_warning.png", 1334, 25).anchor(0.5, 0).at(667, 0).hidden(),
          text("Text_2", kHealthNotice).fontSize(18).at(667, 12.5).hidden(),
      }),
      sprite("water_normal_7", "water_normal.jpg").size(256, 256).at(-200, -200).hidden(),
  });
});

}  // namespace
}  // namespace keel::ui
