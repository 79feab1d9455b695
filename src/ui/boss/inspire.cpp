/*
 * Builds the panel that sells morale, with an offer on each side and the current morale between
 * them. Both offers come from one function, fed with a small record of what differs, and the three
 * lines of increases come from another. The numbers are samples under fixed names.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// Only names that follow a pattern are made from side, such as Image_base_left; the others are
// given in full. It is a std::string because "Image_" + side would not compile with a string_view.
// The views do not own their text, which must outlive the record.
struct Offer {
  double x;
  std::string side;
  std::string_view picture, caption;
  std::string_view gainName, gain, costName;
  Element buy;
};

// Everything is centred on x except the price, whose icon and amount are set to the left to look
// centred as a pair. The button arrives without a place and gets it here.
Element offer(const Offer& it) {
  return group({
      image("Image_" + it.side, it.picture).size(220, 210).at(it.x, 385),
      image("Image_name_" + it.side, it.caption).size(140, 32).at(it.x, 254),
      label(it.gainName, it.gain, 22).colour(kGreen).at(it.x, 216),
      image("Image_base_" + it.side, "boss_dizuo.png").size(304, 49).at(it.x, 170),
      goldIcon("Image_gold_" + it.side).at(it.x - 26, 120),
      valueLabel(it.costName, "200", 22).at(it.x - 6, 120),
      it.buy.at(it.x, 62),
  });
}

// The value grows to the right from 560, so longer numbers do not reach the caption. Rows are 32
// apart.
Element increase(std::string_view captionName, std::string_view caption, std::string_view name, double y) {
  return group({
      captionLabel(captionName, caption).at(556, y),
      label(name, "0").colour(kGreen).anchorLeft().at(560, y),
  });
}

// The layer number has its own label between two words, 35 units from each, because its colour
// differs. Its %s is a placeholder to be replaced.
Element currentMorale() {
  return group({
      plate("Image_morale", "common_camp_bg.png", 180, 200).at(535, 300),
      creamLabel("Text_Buff_0", "현재 사기", 24).at(535, 374),
      label("Text_Buff_1", "제", 22).colour(kIvory).at(500, 336),
      label("Text_Buff", "%s", 22).colour(kGold).at(535, 336),
      label("Text_Buff_1_0", "층", 22).colour(kIvory).at(570, 336),
      increase("Text_95", "공격 증가: ", "Text_Atk", 292),
      increase("Text_95_Copy", "방어 증가: ", "Text_Def", 260),
      increase("Text_95_Copy_Copy", "HP 증가:", "Text_MapHp", 228),
  });
}

// Sells morale for the raid, one layer or five at a time.
const Layout inspire("ui/boss/BossInspire", [] {
  // The two buttons differ in name, title and picture. The offers are placed at 235 and 835, each
  // 300 from the panel's middle at 535.
  const Element buyOne = steadyActionButton("Button_OneComfirm", "1회");
  const Element buyFive = steadyActionButton("Button_FiveConfirm", "5회", "common_btn_2.png");
  return screen({
      image("panel").size(1070, 580).at(kScreenCentre).touch().children({
          pictureHolder("Image_Bg").at(535, 290),
          plate("Image_zhou", "worldMapUI_frame.png", 1070, 580).at(535, 290),
          titleRibbon("Image_title_bg").size(494, 44).at(535, 550),
          image("Image_title", "artText_haishenpihu1.png").size(140, 34).at(535, 550),
          offer({235, "left", "boss_qidaozhiyu.png", "artText_boss2.png", "Text_46", "1사기 증가", "Text_OneCost", buyOne}),
          offer({835, "right", "boss_haishenzhige.png", "artText_boss3.png", "Text_46_Copy", "5사기 증가", "Text_FiveCost", buyFive}),
          iconAndAmount(goldIcon("Image_gold"), valueLabel("Text_Gold", "999", 22), {840, 550}, 20),
          currentMorale(),
          closeButton().at(1018, 550),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
