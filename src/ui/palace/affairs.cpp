/*
 * Builds the guild menu as a grid of picture buttons, two to a row. Each entry of `kAffairs` gives
 * a button its name and art, while its index gives the place and the number in its word picture's
 * name. The order of the table is therefore also the order on screen.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

struct Affair {
  std::string_view button;
  std::string_view picture;
  std::string_view word;
  // Used by the entries that leave it out. The first entry sets its own size of 269 by 77 instead.
  Size wordSize{207, 78};
};

constexpr Affair kAffairs[] = {
    {"juntuanshengji", "palace_gonghuishengji_bg.jpg", "artText_gonghuishengji.png", {269, 77}},
    {"juntuanyoujian", "palace_qunfayoujian_bg.jpg", "artText_qunfayoujian.png"},
    {"juntuandongtai", "palace_gonghuidongtai_bg.jpg", "artText_gonghuidongtai.png"},
    {"changename", "palace_gonghuigaiming_bg.jpg", "artText_gonghui gaiming.png"},  // The frame's name has the blank.
    {"changeflag", "palace_gonghuiqizhi_bg.jpg", "artText_gonghuiqizhi.png"},
};

// Fills the left column, then the right, then the next row down. Index 0 gives (205, 370) and
// index 3 gives (605, 225). Index 5 gives (605, 80), where the hidden sixth button waits.
constexpr Vec2 menuPlace(int index) { return {205.0 + 400 * (index % 2), 370.0 - 145 * (index / 2)}; }

// Index 0 names its word picture `Image_5` and index 4 names it `Image_9`.
Element affairButton(int index) {
  const Affair& affair = kAffairs[index];
  return pictureButton(affair.button, affair.picture).size(370, 120).at(menuPlace(index)).children({
      plate(std::string(affair.button) + "_bg", "common2_biankuang.png", 380, 130).at(185, 60),
      image(numbered("Image_", 5 + index), affair.word).size(affair.wordSize.width, affair.wordSize.height).at(230, 60),
  });
}

// The main screen's page for running the guild. The sixth place is kept for guild technology, which has no art.
const Layout menu("ui/palace/FactionAffairManage", [] {
  return screen({
      plate("panel", "", 810, 450).anchor(0, 1).at(0, 750).touch().children({
          each(0, 4, affairButton),
          button("juntuankeji").size(206, 99).at(menuPlace(5)).hidden(),
          redDot("tishi1").at(386, 426),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
