/*
 * Lays out the list of the guild's ports and a row for one port. The screen's headings and the
 * row's parts use the same column constants, so a changed constant moves both. The headings add
 * the distance from the screen's left edge to that of a row.
 */
#include "ui/faction/war_shapes.h"

namespace keel::ui {
namespace {

// The columns' middles, from a row's left edge.
constexpr double kNumberX = 50;
constexpr double kNameX = 165;
constexpr double kSizeX = 295;
constexpr double kTimeX = 425;
constexpr double kButtonX = 570;

// A row starts at 160: it is 640 wide, centred in the list back that covers 156 to 804. The name
// column at 165 therefore has its heading at 325.
Element heading(std::string_view name, std::string_view words, double column) {
  return tanLabel(name, words).at(160 + column, 523);
}

// The ports that the guild holds, any of which it may give up.
const Layout territory("ui/faction/AbandonCity", [] {
  // The empty note at (480, 297) is the middle of the list back: 156 + 324 and 92 + 205.
  return oldScreen({
      plate("Image_2", "common_bg_5.png", 670, 560).at(kOldScreenCentre),
      plate("Image_1179", "common_biaotilan.png", 648, 43).at(480, 568).children({
          creamLabel("Text_8", "길드 영지", 24).at(324, 21.5),
      }),
      closeButton().size(68, 53).at(772, 568),
      plate("Image_942", "common_bg_7.png", 648, 410).anchor(0, 0).at(156, 92),
      heading("Text_333", "번호", kNumberX),
      heading("Text_333_Copy", "항구 이름", kNameX),
      heading("Text_333_Copy_Copy_Copy", "항구규모", kSizeX),
      heading("Text_333_C22", "점령시간", kTimeX),
      heading("Text_333_C22_Copy", "조작", kButtonX),
      image("bgcontent").size(648, 410).anchor(0, 0).opacity(42).at(156, 92).touch(),
      emptyListNote("none", "항구 없음").at(480, 297),
      tanLabel("Text_443", "금일 남은 포기 횟수:").anchorRight().at(555, 67),
      label("times", "-").colour(kGold).anchorLeft().at(565, 67),
  });
});

// One held port.
const Layout row("ui/faction/AbandonCityNode", [] {
  // The highlight comes before the button, so the button stays on top when the row is lit.
  return node({
      plate("Image_26", "common_list_item_bg_1.png", 640, 80).at(320, 40),
      container("rankNum").at(kNumberX, 40),
      creamLabel("name", "s10").at(kNameX, 40),
      label("type", "80").colour(kIvory).at(kSizeX, 40),
      label("time", "80").colour(kIvory).at(kTimeX, 40),
      rowHighlight("select").scale(0.8729, 1.6944).at(320, 40).hidden(),
      smallButton("Button_6", "취소").allStates().at(kButtonX, 40),
  });
});

}  // namespace
}  // namespace keel::ui
