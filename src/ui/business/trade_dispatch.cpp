/*
 * Composes the screen for sending out a trade fleet by handing its own frame and wording to
 * formationPanel, which formation.h provides.
 */
#include "ui/instanceMapUI/formation.h"

namespace keel::ui {
namespace {

constexpr std::string_view kIncomeRule = "선장 레벨이 항로 추천 레벨에 달성 시 최고 이익을 받을 수 있으며 매 선장의 최고 이익은 20%입니다.";

// The fleet that sets out on a trade route.
const Layout dispatch("ui/business/BusinessDispatch", [] {
  const Element frame = image("panel", "common_bg_1.png").nineSlice().children({
      plate("Image_44_18", "common_title_2.png", 1196, 45).at(598, 634),
      titleRibbon("Image_30_22").at(598, 635).children({
          image("title_21", "artText2_ready2battle.png").size(150, 34).at(306, 22),
      }),
  });
  // Designated initialisers must follow the order in which FormationVariant declares its members,
  // so new entries cannot go just anywhere. The income rule is only text: changing it alters no
  // rate.
  const FormationVariant tradeFleet{
      .firstShipType = "쾌속함",
      .foodCostCaption = "식빵 소모: ",
      .foodHeldCaption = "총 식빵: ",
      .squadTitleWidth = 96,
      .hints = group({
          label("Text_Tip_0", kIncomeRule, 16).colour(kTaupe).at(794, 99),
          label("Text_Tip", "수익 0%", 22).colour(kGreen).at(794, 55),
      }),
      .close = latchingCloseButton().at(1138, 634),
  };
  return screen({
      formationPanel(frame, tradeFleet),
  });
});

}  // namespace
}  // namespace keel::ui
