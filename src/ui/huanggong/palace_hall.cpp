/*
 * Builds the hall from a table: pillar() turns a row of kPillars into a button with its head,
 * caption, touch area and optional dot. The layout adds the band with the guild and the king below
 * them, using the same middle.
 */
#include <cstdlib>

#include "ui/huanggong/court_shapes.h"

namespace keel::ui {
namespace {

// Half of the panel's width of 1093.88, so the two have to change together.
constexpr double kMiddle = 546.94;

struct Pillar {
  std::string_view name;
  int offMiddle;  ///< In pillars; negative to the left.
  std::string_view head;
  std::string_view caption;
  // Passed to when(), which decides whether the pillar gets its dot.
  bool hasDot;
};

constexpr Pillar kPillars[] = {
    {"Button_Salary", -2, "huanggong_fengshang.png", "artText_fengshang.png", true},
    {"Button_Respect", -1, "huanggong_jinjian.png", "artText_jinjian.png", true},
    {"Button_Tax", 0, "huanggong_zhufu.png", "artText_zhufu.png", true},
    {"Button_PubEnemy", 1, "huanggong_sheding.png", "artText_sheding.png", false},
    {"Button_Shop", 2, "huanggong_baoku.png", "artText_huangjiabaoku.png", false},
};

Element pillar(const Pillar& it) {
  // The arch falls by 43 for each pillar away from the middle, and abs() keeps both sides level:
  // offset -2 gives (46.94, 224), offset 0 gives (546.94, 310).
  const Vec2 place{kMiddle + 250 * it.offMiddle, 310.0 - 43 * std::abs(it.offMiddle)};
  // The head rises above the 108×260 button, so the touch area is larger than the button: it
  // covers y 0 to 382, and the head ends at 381.5.
  return button(it.name, "huanggong_zhuti.png").allStates().size(108, 260).at(place).children({
      image("Image_Head", it.head).size(190, 151).at(54, 306),
      image("Image_Label", it.caption).size(40, 162).at(54, 125),
      touchArea(187, 382).at(54, 191),
      when(it.hasDot, redDot("tishi").at(140, 372)),
  });
}

// The seat of the guild that holds the royal city: an arch of pillars, each leading to one of the court's affairs.
const Layout hall("ui/huanggong/HuangGongMain", [] {
  constexpr double kBandY = 30;
  return screen({
      plate("Image_bg", "huanggong_5.jpg", 1334, 750).at(kScreenCentre).touch(),
      image("panel", "common_kongtu.png").nineSlice().size(1093.88, 577.5).at(kScreenCentre).touch().children({
          each(kPillars, pillar),
          plate("Image_1", "huanggong_times_bg.png", 972, 73).at(kMiddle, kBandY),
          guildFlag("Image_7").scale(0.8).at(120, kBandY),
          valueLabel("Text_FactionName", "----", 24).at(166, kBandY),
          kingsEmblem().at(630, kBandY),
          tanLabel("Text_12_Copy", "국왕:", 24).at(696, kBandY),
          valueLabel("Text_Name", "--", 24).at(732, kBandY),
      }),
      topBar(),
  });
});

}  // namespace
}  // namespace keel::ui
