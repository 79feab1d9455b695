/*
 * Builds the window of the game assistant: a column of five topic tabs beside a large page area.
 * The tabs are laid over the place of ListView as its siblings, not its children, and Node_page is
 * the empty container on the page's plate.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// Entry n - 1 names Button_n. Another topic also needs a wider range in the layout and a look at
// the case for tab 5 below.
constexpr std::string_view kTopics[] = {"기본 정보", "항구 건물", "컨텐츠 관련", "길드 설명", "대해전"};
constexpr Vec2 kListTop{115, 476};

Element topicTab(int n) {
  const Element tab = fixedTextButton(numbered("Button_", n), kTopics[n - 1], "common_btn_4.png");
  // The first tab's centre is at 476 + 35 - 70 = 441, so its top meets the list's top. The fifth
  // is at 161. Its mark has a name of its own, while the other four share Image_19.
  return tab.nineSlice(15, 11, 124, 48).size(194, 70).at(kListTop.x, kListTop.y + 35 - 70 * n).children({
      image(n == 5 ? "Image_19_29" : "Image_19", "common_youxi4.png").size(25, 25).scale(0.9).at(17, 35),
  });
}

// The game assistant, which explains the game by topic.
const Layout gameGuide("ui/common/ShowCountryWarInfo", [] {
  return screen({
      popupPanel("common_bg_1.png", 1058, 526).nineSlice(50, 100, 50, 1).at(667, 360).children({
          plate("title_border", "common_title_2.png", 1058, 45).at(529, 523),
          titleRibbon("title_bg").at(529, 523).children({
              image("Image_2_88", "artText2_youxizhushou.png").size(160, 32).at(306, 22),
          }),
          plate("Image_249", "common_list_bg_1.png", 822, 490).at(629, 253),
          image("Image_250", "common_widget1.png").size(31, 74).mirrored().at(1056, 440),
          list("ListView").gravity(Gravity::CentreHorizontal).backgroundOpacity(102).size(194, 468).anchor(0.5, 1).at(kListTop),
          container("Node_page").at(629, 253),
          closeButton().disabled("common_guanbiup.png").at(1012, 523),
          each(1, 5, topicTab),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
