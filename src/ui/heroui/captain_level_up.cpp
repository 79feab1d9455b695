/*
 * Lays out a captain's level-up tab together with its row of experience items, a dialog of places
 * to obtain them and a bubble that tells what one is worth. A `Layout` ties a path to the function
 * that builds its node tree. The tab takes in the item row through `nested` by that path, so the
 * two strings have to stay identical. Coordinates count from the lower left corner of the parent.
 */
#include "ui/heroui/captain_shapes.h"

namespace keel::ui {
namespace {

// The caption sits at (100, 18), the middle of the 200×36 holder. The page puts two of these on
// the same spot and hides the second, since two visible ones would print their captions over each
// other.
Element shipType(std::string_view holder, std::string_view name, std::string_view sample) {
  return image(holder).size(200, 36).at(335, 462).children({creamLabel(name, sample, 24).at(100, 18)});
}

// Raises a captain's level with experience items. The use button is an image, and repeats while it is held.
const Layout page("ui/heroui/NodeLvUp", [] {
  // The tab is built around x = 335: the arrows at 50 and 620 stand 285 to either side, and the
  // right one is the left one's picture turned by 180 degrees. The 492 bar lies centred in the 496
  // trough, which leaves 2 points of trough at each end. `Text_1` is a child of the hidden
  // `hero_bg_1`, so it appears along with it; counted from that holder's corner at (235, 444), it
  // lands at (335, 262).
  return node({
      image("expItemBox").size(650, 360).at(335, 245),
      shipType("hero_bg", "jobtxt", "질풍함"),
      shipType("hero_bg_1", "jobtxt_1", "기병").hidden().children({
          label("Text_1", "60레벨 달성 시 돌파 기능에서 오픈").colour(kOrange).at(100, -182),
      }),
      plate("Image_dengji", "common_lv.png", 36, 26).at(290, 422).children({
          label("hero_level_txt", "레벨: 30").anchorLeft().at(44, 13),
      }),
      pictureHolder("hero_img").at(335, 335),
      pictureHolder("hero_img_1").at(335, 335),
      leafButton("Button_before").pressed("heroui_chuanzhangxlzuo.png").at(50, 335).hidden(),
      leafButton("Button_next").pressed("heroui_chuanzhangxlzuo.png").rotated(180).at(620, 335).hidden(),
      nested("nodeExp", "ui/heroui/HeroUpLv").at(335, 198),
      label("Text_2", "길게 눌러 빠른 레벨업 가능", 18).colour(kTaupe).at(335, 130),
      growthTrough("Image_368", 496).at(335, 103),
      growthBar("hero_progress_bar", 492).at(335, 103),
      label("Text_3", "10000/999990", 16).at(335, 103),
      image("Button_shengji", "heroui_btn_2.png").size(180, 66).at(335, 43).touch().children({
          image("Image_154", "artText_shiyong.png").size(100, 32).at(90, 33),
      }),
      helpMark("Image_wenhao").at(470, 43),
  });
});

// Slots count from 1: slot 1 gives x = 175 and slot 4 gives 475. These match the start and the
// step handed to `itemSlots` below, so change both together or the frames slip off their items.
Element slotSelection(int slot) {
  return selectionFrame(numbered("Image_", slot)).at(75 + 100 * slot, 180).hidden();
}

// The four experience items. Their box is nine-slice so that its blank frame does not shrink it.
const Layout experienceItems("ui/heroui/HeroUpLv", [] {
  return node({
      plate("expItemBox", "common_kongtu.png", 650, 360).children({
          itemSlots("itemIcon_", 4, {175, 180}, 100),
          each(1, 4, slotSelection),
      }),
  });
});

// The caption is a child at (40, -16), so it is centred under the 80-point picture and moves with
// it.
Element shopSource(std::string_view name, std::string_view caption, double x) {
  return image(name, "home_shangcheng.png").size(80, 80).at(x, 245).children({label("subscript", caption, 18).at(40, -16)});
}

// Where experience items come from.
const Layout sources("ui/heroui/GetExpBook", [] {
  // Several pictures here have a child called `subscript`, so a search for that name has to start
  // from the picture and not from the dialog.
  constexpr Dialog kDialog{700, 400};
  return screen({
      kDialog.body().children({
          kDialog.glow("Image_3"),
          plate("Image_129", "common__diban04.png", 170, 338).at(98, 181),
          image("Image_4", "artText2_shengjicailiao.png").size(150, 34).at(kDialog.titlePlace()),
          sourceHeading("Image_5").at(205, 315),
          sourceHeading("Image_5_0").at(205, 140),
          valueLabel("Text_1", "상점 구매").at(325, 315),
          valueLabel("Text_1_0", "해적 토벌").at(325, 140),
          shopSource("im1", "시장", 275),
          shopSource("im6", "공훈 상점", 430),
          shopSource("im4", "경기장 상점", 585),
          image("im3", "worldMapUI_jiaofei2.png").size(80, 80).at(275, 70).children({
              label("subscript_0", "해적 섬멸", 18).anchorLeft().at(96, 40),
          }),
          image("expicon", "common_shenqi_mask.png").size(80, 80).at(98, 230).children({
              iconFrame("Image_1").at(40, 40),
              image("item", "icons_item30013.png").size(80, 80).at(40, 40),
              label("subscript", "선장 레벨업에 필요한 경험치 제공", 18).box(158, 90).align(HAlign::Centre).anchor(0.5, 1).at(40, -20),
          }),
          closeButton().at(kDialog.closePlace()),
      }),
  });
});

// Says how much experience an item grants. The origin is the point that the bubble refers to.
const Layout experienceTip("ui/heroui/ShengJiTips", [] {
  // The bubble spans y from 46 to 126 and x from -142 to 28, so it floats above the origin and
  // mostly to its left.
  return node({
      plate("Image_2", "common_qipao.png", 170, 80).at(-57, 86),
      text("Text_1", "선장 레벨업 경험치 100 지급").fontSize(16).box(153, 43).centred().anchor(0, 1).at(-133, 112),
      text("Text_1_0", "50000").fontSize(16).colour(kGreen).anchorLeft().at(-50, 101).hidden(),
  });
});

}  // namespace
}  // namespace keel::ui
