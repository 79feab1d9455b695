#include "ui/faction/war_shapes.h"

namespace keel::ui {
namespace {

// The main screen's page of the units dispatched to the guild's camp.
const Layout campPage("ui/palace/FactionCamp", [] {
  return screen({
      plate("Image_12", "", 800, 380).anchor(0.5, 1).at(442, 746),
      emptyListNote("Text_30", "파견할 부대 없습니다", 30).at(442, 556),
      helpMark("wenhao").at(862, 722),
      fixedTextButton("Button_20", "부대파견").at(442, 318),
  });
});

Element withdrawButton() { return smallButton("Button_1", "철회").disabled("common_btn_x_gray.png"); }

Element power() { return valueLabel("Text_2", ""); }

Element cornerOrnament(std::string_view name) { return image(name, "common2_hero1.png").size(53, 53); }

// A unit, to be withdrawn or to be picked: the button and the check box share one place.
const Layout largeCard("ui/palace/FactionCampNode", [] {
  constexpr Vec2 kPortrait{93.5, 141};
  constexpr Vec2 kControl{93.5, 94};
  return node({
      image("Image_headbg", "common2_herobg_black.png").size(179, 167).at(kPortrait),
      pictureHolder("Image_Head").at(kPortrait),
      plate("Image_3", "common2_herobg.png", 174, 161).at(kPortrait),
      cornerOrnament("imgLlight").at(33, 195),
      cornerOrnament("imgRlight").mirrored().at(154, 195),
      image("back", "common2_herobgsel.png").size(187, 175).at(kPortrait),
      image("Image_5", "common2_heronamebg.png").size(171, 35).at(93.5, 42),
      label("Text_1", "제독명", 18).colour(kGreen).align(HAlign::Centre).at(93.5, 42),
      withdrawButton().at(kControl),
      pictureButton("Button_2", "common_dengjikuang.png").size(54, 55).nineSlice().at(kControl),
      image("Image_2", "artText_zhanli.png").size(71, 27).scale(0.8).anchorRight().at(68, 12),
      power().at(74, 12),
      nested("lvNode", "ui/common/NodeN").at(32, 198).hidden(),
      tickMark("gou").size(54, 55).at(kControl).hidden(),
  });
});

// A unit in less room. The button and the power line share the bottom strip.
const Layout compactCard("ui/palace/FactionCampNode1", [] {
  constexpr Vec2 kPortrait{98.5, 142};
  return node({
      plate("image", "common_camp_bg.png", 197, 190).anchor(0, 0),
      image("Image_4", "common_shenqi_mask.png").size(80, 80).at(kPortrait),
      panel("layout").size(80, 81).clipping().touch().at(kPortrait.x - 40, kPortrait.y - 40).children({
          pictureHolder("Image_Head").scale(0.58).anchor(0, 0),
      }),
      image("back", "common_qm3.png").size(88, 88).at(kPortrait),
      creamLabel("Text_1", "다섯 글자다. 하하하", 18).box(144, 21).centred().at(98.5, 77),
      withdrawButton().at(98.5, 29),
      powerWord("Image_1").at(36, 29),
      power().at(64, 29),
  });
});

}  // namespace
}  // namespace keel::ui
