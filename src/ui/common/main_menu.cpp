/*
 * Lays out the main menu's feature buttons, in which the quest bubble hangs from the mission
 * button and moves with it. Each feature button is a face with a picture of its caption, made by
 * one function in two sizes. Most start hidden and need showing by name.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The caption is centred by the button's width, at 40 for the usual size and at 35 for the small
// one. It is 68 wide itself, so a button narrower than that would let it stick out.
Element feature(std::string_view name, std::string_view face, std::string_view caption, Size size = {80, 81}) {
  return button(name, face).size(size.width, size.height).children({
      image("Image_Text", caption).size(68, 24).at(size.width / 2, 8),
  });
}

Element smallFeature(std::string_view name, std::string_view face, std::string_view caption) {
  return feature(name, face, caption, {70, 69});
}

// The current story quest. Its description hangs on the left end of its progress, so that the two read as one line.
Element questBubble() {
  // The progress is anchored at its right end, so it grows to the left as its text gets longer.
  // The description is its child with no place of its own, which pins its lower right corner to
  // the progress's lower left one, and it shifts along without being moved. The negative x scale
  // on `Button_go` mirrors the picture.
  return button("Image_des", "common_zhangjie.png").allStates().nineSlice().size(100, 55).anchorRight().children({
      panel("TouchArea").size(100, 80).touch(),
      label("Text_progress", "", 18).centred().anchorRight().at(92, 30).children({
          label("Text_des", "", 18).centred().anchor(1, 0),
      }),
      image("Button_go", "common2_btn_bg.png").size(95, 56).scale(-0.6, 0.6).at(34, 30),
      image("Image_title", "artText_business_qianwang.png").size(64, 28).scale(0.8).at(34, 30),
  });
}

// The feature buttons of the main screens, in two rows. The game shows each as its feature opens.
const Layout menu("ui/common/CommonMenu", [] {
  // `Button_Unfold` and `Button_Fold` share one place and both start visible, so one must be
  // hidden for the other to be seen alone. `Button_Mail` and `Button_Chengzhan` also stand on the
  // same spot, but start hidden. The effect inside `Button_Chengzhan` is hidden separately, so
  // showing the button does not show it.
  return node({
      feature("Button_Season", "home_season.png", "artText_season.png").at(80.9998, 50).hidden(),
      feature("Button_Event", "home_chuanshuo.png", "artText_event.png").at(-219, 50).hidden(),
      feature("Button_Juntuan", "home_juntuan.png", "artText_juntuan.png").at(-119, 50).hidden(),
      smallFeature("Button_Mail", "home_youjian.png", "artText_mail.png").at(-419.0025, 50).hidden(),
      smallFeature("Button_Activity", "home_huodong.png", "artText_activity.png").at(-66.0001, 140).hidden(),
      feature("Button_Practice", "home_zhugong.png", "artText_lingzhu.png").at(180.9956, 50).hidden(),
      smallFeature("Button_Rank", "home_bangdan.png", "artText_rank.png").at(83.9998, 140).hidden(),
      feature("Button_Mall", "home_shangcheng.png", "artText_shop.png").at(-319.0006, 50).hidden(),
      feature("Button_Hero", "home_yingxiong.png", "artText_hero.png").at(492.0018, 50),
      feature("Button_Bag", "home_beibao.png", "artText_bag.png").at(387, 50),
      feature("Button_Jiuguan", "home_jiuguan.png", "artText_jiuguanmenu.png").at(284.0001, 50).hidden(),
      feature("Button_Shoufu", "home_shoufu.png", "artText_mission.png").allStates().at(698.2742, 49.9999).children({
          questBubble().at(72.208, 107.0496),
      }),
      button("Button_Unfold", "common_+down.png").size(69, 68).at(596, 46),
      button("Button_Fold", "common_down.png").size(69, 68).at(596, 46),
      container("Node_Sprite").at(194, 399.9999),
      feature("Button_Business", "home_paoshang.png", "artText_paoshang.png.png").at(-229.5699, 140).hidden(),
      button("Button_Change").size(0, 0).at(798.0062, 74.4999),
      smallFeature("Button_Chengzhan", "home_zhengzhan 01.png", "artText2_zhengzhan01.png").at(-419, 50).hidden().children({
          effect(100152).scale(0.8).at(35, 34.5).hidden(),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
