/*
 * Lays out a card about one admiral and a screen that sets two such cards against each other. The
 * card holds two alternative backs, one for either side, under a single set of contents. Title and
 * close button belong to a back and vanish when that back is hidden. The comparison embeds the
 * card twice by its path, so a change to the card shows there too.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

constexpr std::string_view kOwnSide = "아군 정보";
constexpr std::string_view kEnemySide = "적군 정보";

// Sets the heading's colour and place itself, so the caller chooses just its name, words and size.
Element cardBack(std::string_view name, std::string_view bandName, std::string_view band, const Element& heading) {
  return plate(name, "common_bg_1.png", 636, 550).at(318, 275).children({
      plate(bandName, band, 602, 51).at(318, 513),
      heading.colour(kCream).at(318, 513),
      latchingCloseButton().at(578, 513),
  });
}

double lineY(int line) { return 480 - 40 * line; }

Element lineCaption(int line, std::string_view name, std::string_view words) {
  return tanLabel(name, words).anchorLeft().at(70, lineY(line));
}

Element lineValue(int line, std::string_view name, std::string_view sample) {
  return valueLabel(name, sample).at(160, lineY(line));
}

// An admiral and the captains of the fleet. The game shows the back of the side to which it belongs.
const Layout card("ui/faction/EnemyInfoUI", [] {
  // The backs come first because later children lie on top. Both fill the same place, other over
  // mine.
  return node({
      cardBack("mine", "Image_1366", "faction_bg2.png", label("Text_2", kOwnSide, 24)),
      cardBack("other", "Image_1366_3316", "faction_bg.png", label("Text_2_663", kEnemySide, 24)),
      plate("Image_1", "common_list_bg_1.png", 563, 454).at(318, 252),
      plate("Image_396", "common_bg_8.png", 374, 248).at(228, 350),
      lineCaption(1, "Text_1_Copy", "이름:"),
      lineCaption(2, "Text_1", "레벨: "),
      lineCaption(3, "Text_1_Copy_0", "세력: "),
      lineCaption(4, "Text_1_Copy_1", "전투력: "),
      lineValue(1, "name", "---"),
      lineValue(2, "lv", "50"),
      lineValue(3, "faction", "---"),
      lineValue(4, "combatPower", "99999"),
      plate("border", "common2_biankuang.png", 180, 259).at(506, 348),
      pictureHolder("icon").at(92, 264),
      label("tip", "------------").colour(kIvory).anchorLeft().at(124, 264),
      plate("Image_655", "common_list_item_bg_1.png", 553, 193).at(318, 124.5),
      plate("Image_3", "common2_bg_title.png", 227, 56).at(318, 191),
      creamLabel("Text_117", "휘하 선장", 22).at(318, 191),
      nested("heroInfos", "ui/worldWar/EnemyInBatSetupNode").at(129.5, 93),
  });
});

// Two such cards side by side. Their backs overlap each other and the line above them; their contents do not.
const Layout versus("ui/faction/EnemyInfoVSUI", [] {
  // The cards start at -6 and 570. Their list backs, 563 wide and centred on 318, then cover 30.5
  // to 593.5 and 606.5 to 1169.5, leaving a gap of 13. A card's back reaches up to 44 + 550 = 594
  // and, while shown, lies over the line at 549.
  return screen({
      plate("panel", "common_bg_1.png", 1196, 630).at(kScreenCentre).children({
          plate("Image_338", "faction_titlebg.png", 1158, 50).at(598, 599),
          creamLabel("Text_418", kOwnSide, 24).at(598, 599),
          label("Text_440", kOwnSide, 22).colour(kBlue).at(78, 549),
          plate("Image_1468", "faction_arrow.png", 430, 22).at(347, 549),
          versusMark("Image_1470").scale(0.7).at(598, 549),
          plate("Image_1468_0", "faction_arrow.png", 430, 22).mirrored().at(849, 549),
          label("Text_440_0", kEnemySide, 22).colour(kOrange).at(1118, 549),
          fixedTextButton("Button_1", "확인").at(598, 36),
          nested("ProjectNode_1", "ui/faction/EnemyInfoUI").at(-6, 44),
          nested("ProjectNode_2", "ui/faction/EnemyInfoUI").at(570, 44),
          latchingCloseButton().at(1136, 599),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
