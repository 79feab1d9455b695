#include "ui/heroui/captain_shapes.h"

namespace keel::ui {
namespace {

// Where a captain's fragments come from: the fragment on the left, and a narrow row for each source in `back`.
const Layout sources("ui/heroui/GetHeroSoul", [] {
  constexpr Dialog kDialog{700, 400};
  return screen({
      kDialog.body().children({
          plate("Image_bg1", "common__diban04.png", 160, 338).at(93, 181),
          kDialog.glow("Image_10"),
          image("Image_22", "artText2_shengxingcailiao.png").size(150, 34).at(kDialog.titlePlace()),
          itemSlot("icon").at(96, 216),
          label("Text_23", "조각(알)").at(96, 148),
          tanLabel("Text_4", "수량: ", 18).anchorRight().at(80, 114),
          valueLabel("Text_24", "100/120", 18).at(80, 114),
          panel("back").size(485, 300).at(182, 30).touch(),
          upArrow("upArrow").at(425, 339),
          downArrow("downArrow").at(425, 21),
          latchingCloseButton().at(kDialog.closePlace()),
      }),
  });
});

Element narrowHeading() {
  return group({sourceHeading("Image_1").at(5, 126), valueLabel("title", "여관 획득").at(125, 126)});
}

Element placeList(std::string_view name) { return list(name).horizontal().gap(5).gravity(Gravity::CentreVertical); }

// A source told by one picture and a description.
const Layout narrowRow("ui/heroui/SoulGetNode", [] {
  return node({
      narrowHeading(),
      plate("bg1", "common_kongtu.png", 88, 88).at(60, 56),
      label("info", "-----").colour(kIvory).box(360, 66).align(VAlign::Centre).anchorLeft().at(125, 56),
  });
});

// A source with several places.
const Layout narrowListRow("ui/heroui/SoulGetNode1", [] {
  return node({narrowHeading(), placeList("ListView").size(485, 110).at(0, 1)});
});

Element wideBack(double height) { return blockBack("Image_1", 690, height); }

// A source in the captain previews, with the button that leads there.
const Layout wideRow("ui/heroui/SoulGetNode2", [] {
  const Element go = pictureButton("Button_1", "common_qianwang.png").disabled("common_btn_gray.png");
  return node({
      wideBack(110),
      plate("Image_5", "heroui_bg_czxl_ckd.png", 95, 110).anchor(1, 0).at(690, 0),
      pictureHolder("bg1").at(53, 56).hidden(),
      container("bg").at(54, 55),
      pictureHolder("title").anchorLeft().at(117, 82),
      label("info", "원정상점에서 일정한 확률로 해당 영웅을 구매할 수 있습니다", 18).colour(kIvory).box(471, 52).anchor(0, 1).at(117, 56),
      go.size(80, 64).at(642, 55).children({
          image("Image_329_98", "artText_business_qianwang.png").size(66, 26).at(40, 16),
      }),
  });
});

// The ports where a captain can be sparred with and visited, in the captain previews.
const Layout wideListRow("ui/heroui/SoulGetNode3", [] {
  return node({
      wideBack(240),
      plate("Image_4", "common_tiaomumingzidi.png", 690, 36).at(345, 222),
      image("Image_3", "common_tiaomuguang.png").size(504, 26).at(345, 218),
      image("title", "artText_qiechoubaifang.png").size(140, 28).at(345, 222),
      placeList("ListView_1").size(634, 198).at(33, 7),
  });
});

// A bare picture among the places.
const Layout pictureCell("ui/heroui/SoulGetNode4", [] { return node({pictureHolder("Image_di").anchor(0, 0)}); });

// A port among the places. `Text_UnPass` is a word picture.
const Layout portCell("ui/heroui/CityNode", [] {
  return root("Layer", 100, 110, {}).children({
      pictureHolder("Image_1").anchorLeft().at(0, 55),
      image("Image_2", "common_city_name_bg.png").size(124, 26).scale(0.8).at(50, 55).children({
          image("Text_UnPass", "artText_chuanzhangxinxiweitongguan.png").size(100, 24).at(62, 13),
      }),
      label("Text_CityId", "", 18).at(50, 26),
      label("Text_Rest", "", 16).colour(kGreen).at(50, 55),
  });
});

// An instance stage among the places.
const Layout stageCell("ui/heroui/FuBenNode", [] {
  return node({
      image("back", "heroui_putong.png").size(336, 90).at(164, 35.5),
      image("castle", "heroui_kezhuangbei.png").size(31, 31).at(40, 13),
      plate("chapter", "heroui_mingchengkuang.png", 200, 38).at(164, 53),
      label("inst", "제1관문").anchorLeft().at(84, 53),
      valueLabel("city", "낙양").at(180, 53),
      label("Text_1", "바로가기").colour(kGreen).at(164, 13),
  });
});

}  // namespace
}  // namespace keel::ui
