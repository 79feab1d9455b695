#include "ui/shapes.h"

namespace keel::ui {
namespace {

// A feature's tap area in the bottom row. It has no picture.
Element feature(std::string_view name, double x) { return button(name).size(97, 84).at(x, 44); }

Element featureDot(std::string_view name) { return shownRedDot(name).at(85, 72); }

// The screen around an instance's chart. Its root has no size, but its children stand as on a whole screen.
const Layout chartScreen("mapField/FubenMap", [] {
  const Element leave = button("Button_Close", "common2_guanbiup.png").pressed("common2_guanbidown.png").size(59, 59);
  return node({
      scroll("scrollView").horizontal().size(960, 640).inner(960, 640),
      nested("NodeMenu", "ui/common/CommonMenu").at(917.5, 44),
      pictureHolder("Image_341").opacity(0),
      feature("Button_Shoufu", 845.0642),
      tickBox("Image_189").size(34, 34).at(102.5, 295).hidden().children({
          text("groupsNum", "30").fontSize(24).at(17, 17),
      }),
      image("chatBgImg", "common_liaotiandi.png").size(334, 70).at(169, 38),
      ChatStrip{}.bareButton(46, 36).at(49.42, 38.04),
      container("Node_chat").at(92, 72),
      feature("Button_Juntuan", 748.32).children({featureDot("tishi")}),
      feature("Button_Mall", 643.8397).children({featureDot("Image_Tip")}),
      feature("Button_rank", 547.1).children({featureDot("tishi_Copy")}),
      feature("Button_junfu", 450.3535).children({effect(100152).scale(0.8).at(48, 46)}),
      container("zhengzhantianxia").at(111.8329, 350.8327).hidden(),
      feature("Button_practice", 349.2121).at(349.2121, 45).children({featureDot("tishi").hidden()}),
      leave.nineSlice(15, 11, 29, 37).anchor(1, 1).at(1334, 750),
  });
});

// Each run of four climbs from the lower line to the upper, follows it and falls again.
constexpr Vec2 kRoute[] = {
    {140.129, 190.4694},
    {177.983, 452.6472},
    {378.3253, 402.6293},
    {418.1449, 221.1985},
    {613.9131, 178.7254},
    {666.3, 429.0115},
    {858.3898, 406.9667},
    {946.202, 177.3584},
    {1236.7485, 170.0862},
    {1285.2223, 452.3295},
    {1485.6731, 395.2252},
    {1535.6401, 220.4531},
    {1729.209, 187.92},
    {1760.1216, 421.3102},
    {1939.8756, 406.767},
    {2059.7524, 173.9751},
    {2348.7234, 181.4006},
    {2393.3477, 452.4457},
    {2588.9365, 404.0728},
    {2640.7834, 226.6493},
};

// The sea picture, which comes as a wide and a narrow file.
Element sea(const std::string& suffix, double wideX, double narrowX) {
  const Element wide = imageFile("Image_21" + suffix, "mapField/fuben_0x0.png").size(1024, 640).at(wideX, 1);
  const Element narrow = imageFile("Image_22" + suffix, "mapField/fuben_0x1.png").size(80, 640).at(narrowX, 1);
  return group({wide, narrow}).anchor(0, 0).scale(1, 1.017);
}

// A page of the chart, 3309 wide, with the places of twenty stages. The seas overlap a little, so that no seam shows.
const Layout chartPage("mapField/FubenMapNode", [] {
  return node({
      sea("", 0.5, 1024),
      sea("_Copy", 1104, 2128),
      sea("_Copy_Copy", 2207, 3229),
      each(1, 20, [](int n) { return container(numbered("n", n)).at(kRoute[n - 1]); }),
  });
});

struct Column {
  double x;
  const char* suffix;  ///< Of the names of its ring and its plate.
};

constexpr Column kColumns[] = {
    {241.5, ""},
    {362.3192, "_Copy"},
    {483.1382, "_Copy_0"},
    {603.9564, "_Copy_1"},
    {724.7758, "_Copy_2"},
};

Element inColumn(int stage, double y, const Element& element) { return element.at(kColumns[stage - 1].x, y); }

std::string columnName(const std::string& first, int stage) { return first + kColumns[stage - 1].suffix; }

Element ring(int stage) {
  return inColumn(stage, 278.4507, image(columnName("Image_203", stage), "heroui_quan.png").size(150, 150));
}

Element namePlate(int stage) {
  const Element back = image(columnName("Image_211", stage), "common_mingchengdi.png").nineSlice(0, 5, 223, 38);
  return inColumn(stage, 347.8173, back.size(223, 30).scale(0.6436, 1));
}

Element clearedStamp(int stage) {
  return inColumn(stage, 231.16, image(numbered("g", stage), "artText2_yitongguan2.png").size(136, 52).scale(0.8).rotated(8));
}

// One gate of an instance as five stages. The game hides the stamps of those not yet cleared.
const Layout gate("mapField/FubenInfo", [] {
  return oldScreen({
      plate("Image_1", "", 500, 250).scale(1.4284, 1.03).anchor(0, 1).at(128.6218, 425.0586),
      pictureHolder("Image_143").scale(2.1968, 1.0757).anchor(0, 1).at(144.5532, 418.0099),
      ring(1),
      image("Image_209_Copy").size(490, 86).scale(1.336, 0.8943).at(484.9576, 207.8632),
      image("Image_209").size(490, 86).scale(1.2889, 0.9239).flipped().at(481.0377, 381.5602),
      flatCloseButton().at(761.3434, 403.0218),
      group({ring(5), ring(3), ring(2), ring(4)}),
      each(1, 5, namePlate),
      each(1, 5, [](int n) { return inColumn(n, 277.3573, pictureHolder(numbered("i", n)).scale(0.85)); }),
      each(1, 5, [](int n) { return inColumn(n, 347.2142, text(numbered("t", n), "Text Label")); }),
      each(1, 5, clearedStamp),
      image("Image_208").size(474, 51).at(491.5158, 423.1092),
      text("Text_18", "관문 도전").fontSize(24).at(489.7886, 423.1105),
  });
});

}  // namespace
}  // namespace keel::ui
