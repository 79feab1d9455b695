#include "ui/shapes.h"

namespace keel::ui {
namespace {

constexpr int kChestDraws[] = {5, 10, 20, 30};
constexpr Vec2 kBarMiddle{105, -124};
constexpr double kBarLength = 650;

constexpr double kButtonLine = -250;
constexpr double kPriceLine = -192;
constexpr double kSingleDraw = -330;
constexpr double kTenDraw = 330;

// The bar runs from no draws to those of the last chest.
Element chest(int n) {
  const int draws = kChestDraws[n - 1];
  const double x = kBarMiddle.x - kBarLength / 2 + kBarLength * draws / kChestDraws[3];
  return chestStand(numbered("Image_reward", n)).at(x, kBarMiddle.y + 44).children({
      creamLabel("Text_label", numbered("", draws, "회"), 18).at(33, 12),
      image("Image_box", "common2_box.png").size(80, 80).scale(0.75).at(33, 52),
  });
}

Element drawButton(std::string_view name, std::string_view face, const Element& words) {
  return artButton(name, face, words.size(110, 32)).allStates();
}

Element price(std::string_view name, double x) { return valueLabel(name, "").at(x - 16, kPriceLine); }

// The free draws left are shown in place of the single draw's price.
Element drawControls() {
  return group({
      fixedTextButton("Button_chooseReward", "선장 보상 선택", "common_btn_round.png").size(206, 66).at(0, kButtonLine).children({
          shownRedDot("red").at(196, 58),
      }),
      drawButton("Button_once", "common_kongjian2.png", image("Image_1", "artText2_danchou.png")).at(kSingleDraw, kButtonLine),
      drawButton("Button_ten", "business_btn.png", image("Image_2", "artText2_silianchou.png")).at(kTenDraw, kButtonLine),
      goldIcon("icon_gold").at(kSingleDraw - 36, kPriceLine),
      goldIcon("icon_gold_0").at(kTenDraw - 36, kPriceLine),
      price("Text_rest_gold_0", kTenDraw),
      price("Text_rest_gold", kSingleDraw),
      label("Text_rest_free", "").colour(kGreen).centred().at(kSingleDraw, kPriceLine),
      detailsMark("Image_intro").scale(0.8).at(135, kButtonLine).hidden(),
  });
}

Element choiceCard(int n) {
  return image(numbered("Image_card", n)).size(150, 230).at(290 + 175 * (n - 2), 232).children({
      pictureHolder("Image_hero").at(75, 115),
      image("Image_border", "season_card_2.png").size(150, 230).at(75, 115),
      tickBox("Image_bg_selected").at(75, 36),
      tickMark("Image_selected").at(75, 36).hidden(),
  });
}

// It waits beyond the screen's right edge. From there its mask still reaches over the ten draw, so the game hides it.
Element captainChoice() {
  return plate("Node_reward", "common_bg_5.png", 580, 410).at(1185.8, -13.8).children({
      image("Image_mask").size(1600, 900).opacity(0).touch().at(293.9, 205),
      plate("Image_bg_mid", "common_new_diban_01.png", 540, 246).at(290, 232),
      each(1, 3, choiceCard),
      steadyActionButton("Button_confirm", "확인").at(290, 44),
      closeButton("Button_closeReward").pressed("common_guanbiup.png").at(530, 382),
      label("Text_tip", "").colour(kTaupe).centred().at(290, 91),
      creamLabel("Text_title_reward", "선장 보상", 24).centred().at(290, 382),
  });
}

// The season's draw: its three featured captains, the chests that the draws earn, and the choice of a reward captain.
const Layout shop("ui/season/SeasonShop", [] {
  return node({
      image("Image_bg_1", "season_bg_16.png").size(982, 350).at(0, 160),
      plate("Image_50", "common_new_diban_01.png", 982, 280).at(0, -162),
      plate("Image_bg_2", "common_new_diban_02.png", 970, 124).at(0, -90),
      image("Image_flag", "artText2_leijichouqucishuhuodebaoxiangjiangli.png").size(220, 60).at(-358, -90),
      plate("Image_bg_bar", "common_bar_bg.png", 656, 12).at(kBarMiddle),
      progressBar("LoadingBar", "common_bar.png").size(kBarLength, 6).percent(100).at(kBarMiddle),
      each(1, 4, chest),
      drawControls(),
      each(1, 3, [](int n) { return nested(numbered("ProjectNode_", n), "ui/inn/innnode").scale(0.6).at(300 * (n - 2), 160); }),
      captainChoice(),
  });
});

}  // namespace
}  // namespace keel::ui
