#include "ui/shapes.h"

namespace keel::ui {
namespace {

// Both states stand this far right of the screen's middle, and place their nodes from there.
constexpr double kStatesX = 291;
constexpr double kButtonRowY = -235;

Element light() { return image("Image_light", "business_light.png").size(510, 464); }

Element mainButton(std::string_view name, std::string_view wordName, std::string_view word) {
  return artButton(name, "activity_mingshilu1.png", image(wordName, word).size(84, 34)).at(0, kButtonRowY);
}

constexpr std::string_view kHowToOpen = "무역의 증표를 획득하고 거래소를 활성화시켜 항로를 개설하면 대량의 은화 수익을 획득할 수 있습니다";

// Before the exchange opens: which captain holds the port's trade certificate.
Element lockedState() {
  return container("Image_open").children({
      light().at(0, 70).children({image("Image_35", "business_noopen_bg.png").size(284, 286).at(255, 232)}),
      pictureHolder("Image_icon").at(0, 70),
      itemSlot("Node_icon").at(0, 70),
      image("Image_condition", "artText_business_baifangchuanzhang.png").size(170, 32).at(0, -98),
      plate("Image_heroName_bg", "common_top_dikuang.png", 180, 26).at(0, -136).children({
          creamLabel("Text_heroName", "Text Label").at(90, 13),
      }),
      image("Image_37", "artText_business_huoqumaoyipingzheng.png").size(294, 46).at(0, 255),
      mainButton("Button_Go", "Image_btn_name", "artText_business_qianwang.png"),
      label("Text_progress", "0").colour(kGreen).at(0, -174),
      label("Text_des", kHowToOpen).colour(kIvory).at(-kStatesX, -340),
      goldIcon("icon").at(-64, -174).hidden(),
  });
}

// The two level cards, in the space of the group. What the game fills in lies over them and is not their child.
constexpr double kCardX = 195;
constexpr double kCardY = 90;
constexpr Size kCard{338, 374};
constexpr double kIncomeY = 268;
constexpr double kDropRateY = 228;
constexpr double kSlotY = 108;

struct LevelCard {
  std::string side;
  std::string_view incomeName, coinName, dropRateName;
  double facing;  ///< -1 for the mirrored card, whose marks and captions are turned back to read the right way.
};

Element levelCard(const LevelCard& card) {
  const std::string prefix = "Image_" + card.side;
  const double middle = kCard.width / 2;
  const auto upright = [&](const Element& part, double right, double y) {
    return part.scale(card.facing, 1).at(middle + card.facing * right, y);
  };
  const auto caption = [&](std::string_view name, std::string_view words, double y) {
    return upright(tanLabel(name, words).anchorRight(), 6, y);
  };
  const Element back = image(prefix + "_bg", "business_lv_bg.png").size(kCard.width, kCard.height);
  return back.scale(card.facing, 1).at(-card.facing * kCardX, kCardY).children({
      upright(image(prefix + "_lv", "business_lv.png").size(50, 32), -16, 336),
      shortLine(prefix + "_line").at(middle, 304),
      upright(image(prefix + "_icon_bg", "business_icon_bg.png").size(140, 131), 0, kSlotY),
      caption(card.incomeName, "기초 수익", kIncomeY).children({coinIcon(card.coinName).at(100, 12)}),
      caption(card.dropRateName, "아이템 드랍률", kDropRateY),
  });
}

double overCard(double y) { return kCardY - kCard.height / 2 + y; }

Element cardValue(std::string_view name, double cardX, double y) {
  return label(name, "0").anchorLeft().at(cardX + 46, overCard(y));
}

// Once it is open: this level beside the next, and the investment between them.
Element activeState() {
  return container("Image_upgrade").children({
      light().at(0, kCardY).children({image("Image_arrow", "business_arrow.png").size(68, 68).at(255, 232)}),
      levelCard({"left", "Text_50", "Image_16", "Text_50_0", 1}),
      levelCard({"right", "Text_50_1", "Image_17", "Text_50_0_0", -1}),
      image("Image_max", "artText_business_yimanji.png").size(146, 56).at(0, kButtonRowY).hidden(),
      mainButton("Button_Upgrade", "Image_38", "artText_business_touzi.png"),
      tanLabel("Text_coin_title", "투자 소모").anchorRight().at(-6, -132),
      iconAndAmount(coinIcon("Image_coin"), valueLabel("Text_coin", "0"), {16, -132}, 20),
      cardValue("Text_cur", -kCardX, kIncomeY).colour(kCream),
      cardValue("Text_cur_item", -kCardX, kDropRateY).colour(kCream),
      cardValue("Text_next", kCardX, kIncomeY).colour(kGreen),
      cardValue("Text_next_item", kCardX, kDropRateY).colour(kGreen),
      itemSlot("icon1").at(-kCardX, overCard(kSlotY)),
      itemSlot("icon2").at(kCardX, overCard(kSlotY)),
      tanLabel("Text_time_des", "남은시간:").anchorRight().at(-6, -170),
      valueLabel("Text_time", "").at(2, -170),
      image("Image_Operate", "home_free.png").size(60, 60).at(145, kButtonRowY).children({
          image("Text_Operate", "artText_speedUp.png").size(56, 26).at(30, 10),
      }),
      detailsMark("Image_intro").at(320, kButtonRowY),
  });
}

// A port's exchange, which raises what its routes earn. The game shows one of its two states.
const Layout exchange("ui/business/BusinessTradeUI", [] {
  constexpr Vec2 kMiddle{23, 23}, kTradeButton{-587, kButtonRowY};
  return screen({
      backdropSlot(),
      pictureHolder("Image_role").at(350, 370),
      topBar().at(667, 732),
      popupPanel("", 46, 46).children({
          group({lockedState(), activeState()}).at(kMiddle + Vec2{kStatesX, 0}).hidden(),
          button("Button_paoshang", "business_paoshang.png").allStates().size(80, 81).at(kMiddle + kTradeButton).children({
              image("Image_1", "artText_paoshang.png.png").size(56, 26).at(40, 10),
          }),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
