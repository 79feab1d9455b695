/*
 * Ties a path to the function that builds one captain's handbook page, a single fixed panel with
 * no helpers or logic. All the texts and pictures in it are samples under fixed names, so renaming
 * a node breaks any lookup by that name.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// One captain's entry in the handbook. The left part is kept free for the animated figure.
const Layout handbook("ui/battle/HeroHandbookUI", [] {
  // Places of the children count from the panel's lower left corner, so y = 553 is near its top.
  // Image_name and Text_name share (486, 458); the label starts empty, so at first only the
  // picture shows there.
  return screen({
      dialogPanel(960, 570).nineSlice(30, 75, 540, 245).at(667, 360).children({
          pictureHolder("Image_spine_bg").at(38, 34.5),
          image("Image_title", "artText2_chuansuotujian.png").size(384, 64).at(520, 553.2),
          image("Image_name", "artText2_4011.png").size(129, 34).anchorLeft().at(486, 458),
          valueLabel("Text_name", "", 30).at(486, 458),
          image("Image_type_bg", "heroui_qq_q1.png").size(35, 44).anchorLeft().at(445, 458).children({
              image("Image_type", "heroui_czxl_4.png").size(35, 35).at(17.5, 22),
          }),
          image("Image_special_title", "artText2_yingxiongtexing.png").size(103, 27).anchorLeft().at(444.5, 421),
          plainCaption("Text_special_des", "").fontSize(22).at(556.2, 421),
          image("Image_skill_title", "artText2_yingxingjineng.png").size(103, 26).at(496, 146),
          text("Text_skill_des").colour(kCopper).box(480, 58).anchor(0, 1).at(445.9, 129.2),
          image("Image_job_flag", "common2_flag_shang.png").size(44, 57).at(861.1, 438.2),
          image("Image_job", "artText2_shang.png").size(77, 88).at(861.1, 475.2),
          image("Image_map").nineSlice(2, 2, 42, 42).size(450, 240).at(676.3, 283.9),
          textButton("Button_Close", "확인").at(670, 41),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
