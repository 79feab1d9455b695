/*
 * Builds the popup about the next port as one tree of elements. A column number from 1 to 4 sets
 * the x of both a button and its hint, so the two stay in line whatever their order in the list.
 * Column 1 gives 135 + 150 = 285, and column 4 gives 735.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The ways to gain levels stand in four columns, each over its hint.
double columnAt(int column) { return 135 + 150 * column; }

// The caption becomes a child of the button, so its place counts from the button's lower left
// corner: x 55 is half of the width of 110.
Element way(int column, std::string_view name, std::string_view face, const Element& caption) {
  return button(name, face).allStates().size(110, 110).at(columnAt(column), 140).children({caption.size(110, 28).at(55, 8)});
}

Element hint(int column, std::string_view name) {
  return text(name, "Text Label").fontSize(22).colour(255, 13, 13).at(columnAt(column), 54);
}

// Tells which port opens next, and how to gain the levels for it.
const Layout nextPort("ui/common/CityOpenPrompt", [] {
  // Image_Person covers x from -20 to 220, and the first button starts at 285 - 55 = 230, just
  // clear of it.
  return screen({
      popupPanel("common_bg_8.png", 850, 470).nineSlice(50, 50, 1, 1).children({
          plate("Image_143", "common_bg_12.png", 814, 434).at(425, 235),
          image("Image_Person").size(240, 470).anchor(0, 0).at(-20, 0),
          way(1, "Button_Mission", "common2_meirirenwu.png", image("Image_12", "artText_tip3.png")),
          closeButton().at(798, 436),
          parchmentText("CityName", "Text Label", 40).align(HAlign::Right).anchorRight().at(510, 376),
          image("Image_17", "artText2_tip6.png").size(190, 44).anchorLeft().at(520, 376),
          image("Image_18", "artText2_tip5.png").size(440, 36).at(510, 312),
          image("Text_Tip", "artText2_tip7.png").size(400, 30).at(510, 232),
          way(3, "Button_Trial", "common2_yingxongshilian.png", image("Image_13", "artText_tip2.png")),
          hint(1, "Text_MissionTip"),
          hint(3, "Text_TrialTip"),
          way(2, "Button_3", "common2_sanrimubiao.png", image("Image_14", "artText_tip4.png")),
          hint(2, "Text_sanri"),
          way(4, "Button_4", "common2_chongjishangdian1.png", image("Image_15", "artText_tip1.png")),
          hint(4, "Text_chongji"),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
