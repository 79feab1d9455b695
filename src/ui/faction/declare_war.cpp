/*
 * Lays out the window for declaring war on a port: its picture, five facts about it and, below
 * them, the cost or a refusal. The facts' captions end and their values begin at one vertical
 * line, so either can change in length without moving the other. Cost and refusal occupy the same
 * space, so the game has to choose which of them to show.
 */
#include "ui/faction/war_shapes.h"

namespace keel::ui {
namespace {

constexpr double kCentreLine = 250;
constexpr Colour kWarningRed{190, 30, 30};
constexpr std::string_view kNotAdjacent = "선택한 항구는 길드 점거한 항구와 인접되지 않으므로 선전포고 할 수 없습니다!";

Element portLine(std::string_view captionName, std::string_view caption, std::string_view name, std::string_view sample,
                 double y) {
  return group({
      tanLabel(captionName, caption).anchorRight().at(kCentreLine, y),
      valueLabel(name, sample).at(kCentreLine, y),
  });
}

// Shifted right of the facts to fit the icon: the caption ends at 270, the icon is centred on 290
// and the amount starts at 312.
Element fundLine(const Element& caption, std::string_view icon, std::string_view name, double y) {
  return group({
      caption.anchorRight().at(kCentreLine + 20, y),
      guildFundIcon(icon).at(kCentreLine + 40, y),
      valueLabel(name, "985457").at(kCentreLine + 62, y),
  });
}

// A port and its garrison, with either the price of declaring war on it or the reason why the guild cannot.
const Layout declaration("ui/faction/DeclareWarUI", [] {
  // The refusal's box is 70 high round 143, so it covers 108 to 178 and with it both fund lines,
  // at 162 and 124.
  return screen({
      dialogPanel(500, 570).children({
          titleGlow("titleBg").at(kCentreLine, 482),
          creamLabel("title", "선전 포고", 24).at(kCentreLine, 538),
          plate("infoBg", "common_list_bg_1.png", 446, 200).at(kCentreLine, 296),
          image("cityTypeImg", "worldMap_33.png").size(179, 103).at(kCentreLine, 458),
          image("cityType").size(35, 37).at(90, 350),
          portLine("defName_Copy_0", "항구이름：", "cityName", "금주", 368),
          portLine("defName_Copy", "항구 소속: ", "defName", "---", 332),
          portLine("defName_Copy_Copy", "성지 수비부대 수：", "defNum", "9999", 296),
          portLine("defName_Copy_Copy_Copy", "성방 레벨: ", "defLv", "9999", 260),
          portLine("defName_Copy_Copy_Copy_Copy_0", "평균 전투력：", "defCombatPower", "985457", 224),
          fundLine(tanLabel("zijin", "소모한 길드 자금："), "zijin_icon", "cost", 162),
          fundLine(tanLabel("stockZiJin", "보유: 한 길드자금："), "zijin_icon2", "stock", 124),
          text("reason", kNotAdjacent).colour(kWarningRed).box(450, 70).centred().at(kCentreLine, 143),
          nested("declareWarButton", "ui/common/IconButton2").at(180, 28),
          closeButton().at(448, 538),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
