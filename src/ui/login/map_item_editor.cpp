#include "ui/shapes.h"

namespace keel::ui {
namespace {

Element action(std::string_view name, std::string_view title, std::string_view face, double width, double height) {
  return button(name, face).title(title).titleColour({255, 246, 188}).size(width, height);
}

Element smallAction(std::string_view name, std::string_view title) { return action(name, title, "common_btn_1_x.png", 103, 48); }

Element value(std::string_view name) { return label(name, "").centred(); }

// Developers set up an item of the world map here. Despite its name it has nothing to do with accounts.
const Layout editor("ui/login/register3", [] {
  const Element back = image("Image_1", "common2_tihuan.png").nineSlice(35, 25, 167, 228).size(500, 346);
  return node({
      back.anchor(0.5, 1).at(0.2714, 204.595).touch(),
      image("Image_2").nineSlice(25, 25, 99, 94).size(380, 285).at(-0.0001, 9.4548),
      action("confirm", "확인", "common_btn_1.png", 119, 50).at(-83.5812, -89.1341),
      action("close", "닫기", "common_btn_1.png", 119, 50).at(77.8475, -89.1341),
      smallAction("clearCopy", "템플릿 삭제").at(-120, 174.6282),
      smallAction("export", "불러오기").at(0, 174.6282),
      smallAction("setCopy", "모듈 설정").at(120, 174.6282),
      action("delete", "삭제", "common_guanbiup.png", 68, 53).at(-217.998, 123.3949),
      container("Node_Edit").children({
          value("cityId").at(-100, 100.9975),
          value("refreshGap").at(-100, 41.6632),
          value("showHint").at(-100, -17.671),
          value("value1").at(99.9999, 100.9975),
          value("value2").at(99.9999, 41.6632),
          value("value3").at(99.9999, -17.671),
      }),
      container("Node_SelectType").children({
          smallAction("type1", "괴물").at(0, 100),
          smallAction("type2", "아이템").at(0, 40),
          smallAction("type3", "건축").at(0, -20),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
