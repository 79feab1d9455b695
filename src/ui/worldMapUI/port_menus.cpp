#include "ui/shapes.h"

namespace keel::ui {
namespace {

Element command(std::string_view name, std::string_view face, std::string_view words) {
  return button(name, face).size(220, 65).children({
      creamLabel("Text", words).box(120, 20).centred().at(122, 36),
  });
}

// What a tap on a port brings up: its card, the pirate hunt and the great sea battle.
const Layout tapMenu("ui/worldMapUI/CityMenu3", [] {
  return node({
      command("Button_JiaoFei", "worldMapUI_jiaofei.png", "해적 토벌").at(150, 40),
      command("Button_Battle", "worldMapUI_chengzhan.png", "").at(150, -40),
      nested("Node_Info", "ui/faction/CityInfoUI").at(-125, -8),
  });
});

// The mark of a port in the cross-server sea battle.
const Layout crossServerMark("ui/worldMapUI/CityMenu4", [] {
  return node({
      image("Image_1", "kuafu_haizhan.png").size(74, 74).children({pictureHolder("Image_2").at(37, 10)}),
  });
});

Element royalButton(std::string_view name, std::string_view face, std::string_view wordsName, std::string_view words) {
  return button(name, face).allStates().size(70, 38).children({image(wordsName, words).size(53, 31).at(35, 19)});
}

// The royal city's buttons. The game shows one of the two on the right.
const Layout royalMenu("ui/worldMapUI/CityMenu6", [] {
  return node({
      royalButton("Button_1", "huangcheng_yulanbg.png", "Image_1", "artText_huangcheng7.png").at(40, 0),
      royalButton("Button_11", "common_btn_all.png", "Image_38", "artText_huangcheng6.png").at(40, 0),
      royalButton("Button_2", "common_btn_all.png", "Image_2", "artText_huangcheng5.png").nineSlice(15, 11, 40, 16).at(-40, 0),
  });
});

}  // namespace
}  // namespace keel::ui
