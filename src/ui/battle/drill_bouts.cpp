// The two panels on which a bout of the three-army drill awaits the player's order. Both templates show a match and a
// failed matching at once; the game hides one.

#include "ui/activity/drill_shapes.h"

namespace keel::ui {
namespace {

// The player's team on the left and the opponent's mirroring it. Distances are outwards from the middle.
struct Sides {
  Vec2 middle;  ///< Between the two heads.
  double head;

  Vec2 left(double distance, double rise = 0) const { return {middle.x - distance, middle.y + rise}; }
  Vec2 right(double distance, double rise = 0) const { return left(-distance, rise); }

  Element nodes() const {
    const double power = head - 120, outermost = head + 21;
    const auto captain = [](int n) { return drillCaptain(numbered("Icon_", n), {23, 23}); };
    return group({
        creamLabel("Team", "아군 진형").at(left(head, 60)),
        creamLabel("OtherTeam", "적 진형").at(right(head, 60)),
        drillHead().at(left(head)),
        tanLabel("PowerText", "부대 전투력").at(left(power, 17)),
        drillDivider("Line").nineSlice().at(left(power)),
        label("Power", "999999").at(left(power, -17)),
        each(0, 4, [&](int n) { return captain(1 + n).at(left(outermost - 50 * n, -72)); }),
        drillHead("OtherIconBg", "OtherHeadIcon", "OtherHeadFarme").at(right(head)),
        label("OtherPower", "999999").at(right(power, -17)),
        drillDivider("Line1").nineSlice().at(right(power)),
        tanLabel("OtherPowerText", "부대 전투력").at(right(power, 17)),
        each(0, 4, [&](int n) { return captain(6 + n).at(right(outermost - 50 * n, -72)); }),
    });
  }
};

Element orders(Vec2 middleButton, Vec2 failure) {
  constexpr int kSharedTag = 1;
  return group({
      steadyTextButton("Button_Defeat", "투항").at(middleButton.x - 200, middleButton.y),
      steadyTextButton("Button_Start", "전투시작").tag(kSharedTag).at(middleButton.x + 200, middleButton.y),
      label("Text_39", "연무 매칭 실패", 24).colour(kOrange).at(failure),
      steadyTextButton("Button_Determine", "확인").tag(kSharedTag).at(middleButton),
  });
}

Element statusLine() {
  constexpr double kY = 22;
  return group({
      label("Text_1", "처치 완료").align(HAlign::Right).anchorRight().at(283, kY),
      label("Current", "0").colour(kGreen).at(298, kY),
      label("Text_2", "개 부대가 다음 라운드 비무").at(424, kY),
      label("TeamType", "개인전").colour(kGreen).at(572, kY),
      label("Text_5", "제독님 명령 대기 중").anchorLeft().at(608, kY),
  });
}

// Between rounds. Its title stands above the panel and its buttons below.
const Layout roundPanel("ui/battle/NodeSanJun", [] {
  constexpr Sides kSides{{470, 138}, 330};
  return node({
      plate("panel", "common_bg.png", 940, 224).touch().children({
          label("Title", "개인전", 24).at(470, 246),
          kSides.nodes(),
          statusLine(),
          plate("VS", "common_vs.png", 85, 79).at(470, 112),
          orders({470, -40}, {470, 112}),
      }),
  });
});

Element messageBox() {
  constexpr double kUpper = 92, kLower = 28;
  const auto words = [](std::string_view name, std::string_view fixed) { return text(name, fixed).fontSize(16).colour(kBrown); };
  const auto value = [](std::string_view name, std::string_view sample) { return label(name, sample, 16).colour(kGreen); };
  return plate("TextBg", "common_bg_8.png", 676, 120).children({
      words("Text_1", "이번 비무에서 아군이 격파한 상대는 ").align(HAlign::Right).anchorRight().at(254, kUpper),
      value("Current", "0").at(262, kUpper),
      words("Text_2", "개 부대, 재격퇴").at(321, kUpper),
      value("Target", "3").at(382, kUpper),
      words("Text_3", "개 부대가 최종 승리를 획득할수 있습니다").at(526, kUpper),
      words("Text_4", "장군님께서 첫 연무를 하달해주시기 바랍니다").at(270, kLower),
      value("TeamType", "개인전").at(446, kLower),
      words("Text_5", "의 행동 지령").centred().at(512, kLower),
  });
}

// At the opening of a bout, with the outcome of matching.
const Layout boutPanel("ui/battle/YwOpenBattleResult", [] {
  constexpr Sides kSides{{354, 296}, 280};
  return screen({
      dialogPanel(708, 424).children({
          drillHeading("개인전", 686).at(354, 393),
          kSides.nodes(),
          messageBox().at(354, 136),
          image("VS", "common_vs.png").size(120, 120).at(kSides.middle),
          orders({354, 41}, {354, 136}),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
