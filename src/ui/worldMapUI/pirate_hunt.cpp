#include "ui/shapes.h"

namespace keel::ui {
namespace {

// A band's fight button, its mop-up button and its lock notice share this spot; the game shows one.
constexpr Vec2 kButtonSpot{760, 112};

Element band(std::string_view name, std::string_view picture) {
  return image(name, picture).nineSlice(0, 0, 870, 225).size(870, 225).at(460, 372);
}

Element bandButton(std::string_view name, std::string_view title) {
  return steadyActionButton(name, title).at(kButtonSpot);
}

Element reward(std::string_view prefix, int n) { return itemSlot(numbered(prefix, n)).at(170 + 106 * n, 112); }

Element heading(std::string_view name, std::string_view words) { return creamLabel(name, words, 24).at(760, 180); }

Element foodCaption(std::string_view name) { return tanLabel(name, "식빵 소모：", 18).anchorRight().at(785, 48); }

// It hangs from its top, so that its first line stays beside the caption with or without the line break.
Element foodCost(std::string_view name) { return label(name, "1000\n", 18).anchor(0, 1).at(787, 59); }

Element hardBand() {
  return band("hBg", "worldMapUI_qjhd_kunnan.png").children({
      bandButton("Button_2b", "소탕"),
      heading("Text_1_copy", "하드 난이도"),
      foodCost("text2"),
      foodCaption("Text_2_copy"),
      label("Text_2_copy1", "", 18).at(762, 48),
      label("tip", "노멀 난이도 클리어 시 오픈", 18).box(159, 61).centred().at(kButtonSpot),
      bandButton("Button_1b", "해적 토벌"),
      each(1, 4, [](int n) { return reward("hi", 5 - n); }),
  });
}

Element normalBand() {
  return band("oBg", "worldMapUI_qjhd_putong.png").children({
      each(1, 4, [](int n) { return reward("oi", n); }),
      bandButton("Button_1", "해적 토벌"),
      bandButton("Button_2", "소탕"),
      heading("Text_1", "노멀 난이도"),
      foodCaption("Text_2"),
      foodCost("text1"),
  });
}

// The choice between a port's normal and hard pirate hunt. The bands lie on one spot until the game moves one down.
const Layout huntChoice("ui/worldMapUI/OrdinaryAndHardInstSelectPanel", [] {
  return screen({
      popupPanel("common_bg_1.png", 920, 525).nineSlice(30, 75, 90, 55).at(667, 360).children({
          image("title_border", "common_title_2.png").nineSlice(139, 14, 144, 17).size(922, 45).at(460, 518),
          titleRibbon("title_bg").at(460, 518),
          image("Image_6", "artText2_qjhd.png").size(133, 32).at(460, 518),
          hardBand(),
          normalBand(),
          closeButton().at(876, 518),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
