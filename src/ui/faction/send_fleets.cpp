#include "ui/shapes.h"

namespace keel::ui {
namespace {

// Once all are chosen, a second face covers the button and offers to clear the choice.
Element chooseAllButton() {
  return fixedTextButton("btn3", "전부 선택").nineSlice().children({
      image("Image_19", "common_btn_1.png").size(155, 58).at(77.5, 29).hidden().children({
          buttonWords("Text_2", "전체 취소").at(77.5, 29),
      }),
  });
}

Element sendButton() {
  constexpr std::string_view kFace = "common_btn_2.png";
  return steadyActionButton("btn2", "함대 출정", kFace).nineSlice();
}

// Chooses the fleets that go into a port battle.
const Layout dispatch("ui/faction/AdjustArmyUI", [] {
  return screen({
      dialogPanel(840, 480).children({
          image("Image_54_0", "artText_bdpqtitle.png").size(130, 34).at(420, 450),
          image("Image_54", "common2_fenggexian01.png").size(270, 12).at(420, 425),
          closeButton().at(788, 448),
          plate("Image_22", "common__diban04.png", 782, 284).anchor(0.5, 0).at(420, 92),
          tanLabel("Text_12", "부대 파견:").anchorRight().at(250, 396),
          valueLabel("selectedGroupsNum", "하지").at(258, 396),
          tanLabel("Text_12_Copy", "출정 목적：").anchorRight().at(630, 396),
          valueLabel("selectedGroupsNum_Copy", "수비").at(632, 396),
          unseenArea("bgRef", 782, 276).at(29, 96),
          chooseAllButton().at(270, 50),
          sendButton().at(570, 50),
      }),
  });
});

// A fleet that can be sent.
const Layout row("ui/faction/AdjustGroupNode", [] {
  return node({
      plate("bg", "common_fenhang.png", 712, 50).at(356, 24.5),
      button("checkBox", "common_dengjikuang.png").pressed("common_dengjikuang1.png").size(34, 34).at(57, 24.5),
      valueLabel("playerName", "제독 이름").at(110, 24.5),
      label("lv", "99").colour(kIvory).anchorLeft().at(352, 24.5),
      label("combatPower", "99999").colour(kIvory).anchorLeft().at(568, 24.5),
  });
});

constexpr double kSlotX[] = {9, 191, 369, 551, 730};

// A strip of five slots for the game to fill.
const Layout strip("ui/faction/AdjustArmyList", [] {
  return node({
      plate("Image_1", "", 918, 280).anchor(0, 0),
      each(1, 5, [](int n) { return container(numbered("Node_", n)).at(kSlotX[n - 1], 0); }),
  });
});

}  // namespace
}  // namespace keel::ui
