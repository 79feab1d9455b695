#include "ui/shapes.h"

namespace keel::ui {
namespace {

Element caption(std::string_view name, std::string_view words, int fontSize) {
  return text(name, words).fontSize(fontSize).colour(kOrange).anchorLeft();
}

// Developers look up the game's files by name. The rows go into `Image_4`.
const Layout fileSearch("ui/login/FileList", [] {
  return oldScreen({
      image("Image_1", "common2_tihuan.png").nineSlice(50, 50, 137, 203).size(900, 620).anchor(0.5, 0).at(481.1249, 4.5001),
      image("Image_2").nineSlice(50, 50, 162, 163).size(880, 520).anchor(0, 0).at(40.8751, 7.0002),
      image("Image_3", "common2_tihuan2.png").nineSlice(20, 20, 199, 108).size(890, 95).anchor(0, 1).at(37.5876, 621.3213),
      image("Image_4").nineSlice(0, 0, 46, 46).size(870, 505).opacity(120).anchor(0, 0).at(47.3555, 13.5437),
      flatCloseButton().disabled("common_btn_1.png").titleColour({255, 232, 0}).scale(1.5).at(858.9451, 589.5557),
      caption("Text_1", "경로찾기", 24).at(53.708, 595.8617),
      caption("Text_1_Copy", "간단 찾기", 24).at(53.708, 554.8617),
      image("Image_64", "common_dikuang.png").size(175, 32).scale(1.6343, 1.3125).anchorLeft().at(173, 554),
      caption("Text_1_Copy_Copy", "대,소문자 구분 안함（src 및res만 조회）", 18).at(463.708, 545.8617),
      label("Text_Label", "입력").at(312.5, 554),
  });
});

Element action(std::string_view name, std::string_view title, double x) {
  const Element face = button(name, "common_btn_1.png").allStates().nineSlice(0, 0, 119, 50).size(119, 40);
  return face.title(title).titleSize(20).titleColour({255, 229, 125}).at(x, 27.4165);
}

// One folder or file that was found.
const Layout found("ui/login/FileListNode", [] {
  return node({
      image("Image_1", "common2_tihuan2.png").nineSlice(10, 10, 219, 128).size(870, 55).anchor(0, 0).at(2.3751, 0.2504),
      text("Text_1", "폴더").colour(255, 206, 0).anchorLeft().at(21.9583, 27.0833),
      text("Text_1_Copy", "gameProject").colour(255, 184, 0).anchorLeft().at(132.375, 27.0831),
      action("Button_1", "파일 불러오는 중", 504.4583),
      action("Button_2", "목록 열기", 639.9585),
      action("Button_1_Copy", "파일 다시 불러오는 중", 767.9584),
  });
});

}  // namespace
}  // namespace keel::ui
