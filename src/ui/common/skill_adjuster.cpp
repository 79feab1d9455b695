/*
 * Lays out a control board for trying out a skill's animation. Captions and their readings share
 * rows on the left, the direction keys form a ring in the middle, and the anchor steps and replay
 * keys are on the right. The groups have no place of their own, so the coordinates inside them are
 * those of the board. Tags repeat between groups, as 151 does on dir2 and Button_AddX, so a tag
 * alone does not identify an element.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

Element key(std::string_view name, std::string_view title, double width, double height) {
  return button(name, "common_btn_1.png").nineSlice(0, 0, 117, 46).title(title).titleSize(14).size(width, height);
}

// The fixed box keeps the place of a reading steady when its text changes length.
Element reading(std::string_view name, std::string_view words = "Text Label") { return label(name, words).box(100, 20); }

// The name also serves as the title, so the key shows what it is called. The scale applies after
// the size: 45 by 46 appears as 36 by 36.8.
Element direction(int n, double width = 45, double height = 46) {
  return key(numbered("dir", n), numbered("dir", n), width, height).scale(0.8);
}

// Numbered clockwise from the bottom.
Element compass() {
  // The ring surrounds the caption at (519.5, 94.5): 1 is below it, 3 on the left, 5 above and 7
  // on the right, with the even numbers on the diagonals.
  return group({
      direction(1).tag(150).at(517.4999, 33.5),
      direction(2).tag(151).at(469.5, 48.5),
      direction(3, 46, 46).tag(152).at(455.5, 98.5),
      direction(4, 46, 36).tag(153).at(472.4999, 137.4998),
      direction(5).tag(154).at(519.5, 151.4999),
      direction(6).at(567.4999, 138.4998),
      direction(7).at(579.4999, 93.5),
      direction(8).at(567.4998, 45.5),
      label("Text_32", "skill dir").at(519.5, 94.5),
  });
}

// Each stands on the side towards which its step moves the sprite.
Element anchorSteps() {
  // A sprite is drawn with its anchor point on its position, so a larger anchor moves the picture
  // the other way. Adding 0.1 to x shifts a picture 100 wide by 10 to the left, hence Button_AddX
  // on the left and Button_AddY at the bottom.
  return group({
      key("Button_AddX", "apx+0.1", 49, 36).tag(151).at(702.7357, 112.6102),
      key("Button_SubX", "apx-0.1", 49, 36).tag(152).at(830.4855, 114.6106),
      key("Button_AddY", "apy+0.1", 60, 46).tag(153).at(774.9584, 68.4441),
      key("Button_SubY", "apy-0.1", 49, 36).tag(154).at(763.3751, 149.0552),
  });
}

// Callers step x by about 43.4, which leaves some 3.4 between keys 40 wide.
Element unitAction(std::string_view name, std::string_view action, double x) { return key(name, action, 40, 32).at(x, 232.1429); }

// Developers tune the anchor, delay, scale and direction of a skill's animation by eye.
const Layout skillAdjuster("ui/common/AdjustSkilAni", [] {
  const Element scaleSlider = slider("Slider_Scale", "common_expbar_bg.png", "common_expbar.png", "common_daxing.png");
  // Image_Dot shares its place with Image_Tile and follows it in the list, so it marks the middle
  // of the tile from above.
  return oldScreen({
      image("Image_1", "common_bg_11.png").nineSlice(16, 16, 18, 18).size(960, 350).at(480, 183).touch(),
      label("Text_1", "skill id:").at(81.8743, 159.249),
      label("Text_2", "anchorPoint x:").tag(149).at(116.8743, 120.4993),
      label("Text_2_Copy", "anchorPoint y:").tag(150).at(116.8743, 79.2493),
      anchorSteps(),
      reading("Text_Id").at(258.1243, 159.249),
      reading("Text_Apx").at(258.1243, 121.2498),
      reading("Text_Apy").at(258.1243, 80),
      key("Button_Tiny", "소폭 조정", 60, 46).at(881.8739, 71.8055),
      label("Text_24", "weitiao：").at(816.873, 33.4443),
      label("Text_Tip", "Button_Close").at(892.9845, 33.0556),
      reading("Text_Time", "-1").centred().at(867.2361, 208.1395),
      label("Text_28", "delay").at(765.8892, 208.6665),
      key("Button_Again", "다시 재생", 60, 46).at(778.8867, 269.7778),
      scaleSlider.percent(50).size(106, 12).at(164.8311, 283.2218),
      label("Text_29", "scale").at(79.5, 320),
      label("Text_Mul", "1").box(45, 20).centred().at(185.5, 322),
      label("Text_31", "").at(223.5, 320),
      image("Image_Tile", "common_tile.png").tag(149).size(100, 100).at(479.5, 297.5),
      image("Image_Dot", "common_huangdian.png").size(7, 7).scale(0.8).at(479.5, 297.5),
      compass(),
      key("Button_Mode1", "방법1", 60, 46).at(776.5, 323.5),
      key("Button_Mode2", "방법2", 60, 46).at(858.5, 323.5),
      unitAction("Button_Idle", "idle", 61.4285),
      unitAction("Button_Run", "run", 104.8214),
      unitAction("Button_Attack", "attack", 148.2143),
      unitAction("Button_Stuck", "stuck", 191.6071),
      unitAction("Button_Die", "die", 235),
  });
});

}  // namespace
}  // namespace keel::ui
