/*
 * Lays out a popup with one sentence, a nested layout and two buttons of equal style. The sentence
 * is three labels on one line: the port's name is centred at 14, between words that start at −134
 * and at 76. A longer name therefore grows towards both of them, and they do not make way.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

Element choice(std::string_view name, std::string_view title) {
  return steadyTextButton(name, title).titleSize(22);
}

// A fleet that is attacking a port: call it back, or go to its battle.
const Layout withdraw("ui/faction/WithdrawInfoUI", [] {
  return screen({
      blankPanel().at(kScreenCentre).children({
          plate("Image_1", "common_bg_5.png", 600, 340).at(offPanelCentre(0, 0)).touch(),
          titleGlow("Image_1344").nineSlice().at(offPanelCentre(0, 82)),
          noticeTitle("tishi").at(offPanelCentre(0, 140)),
          latchingCloseButton().at(offPanelCentre(248, 140)),
          label("Text_5_Copy", "공격 취소").colour(kIvory).anchorLeft().at(offPanelCentre(-134, 92)),
          label("city", "낙양낙양낙양").colour(kGreen).align(HAlign::Centre).at(offPanelCentre(14, 92)),
          label("Text_5_Copy_Copy", "의 팀").colour(kIvory).anchorLeft().at(offPanelCentre(76, 92)),
          nested("Node", "ui/worldWar/EnemyInBatSetupNode2").at(offPanelCentre(-270, -64)),
          choice("Button_3", "성전으로 이동").at(offPanelCentre(-130, -112)),
          choice("Button_2", "철퇴").at(offPanelCentre(130, -112)),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
