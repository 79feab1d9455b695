// The event draw from a pool that features three captains.

#include "ui/shapes.h"

namespace keel::ui {
namespace {

// Puts cards 1 to 3 at x 352, 678 and 1004, with the middle one slightly larger. The card is
// nested by its path, which must stay equal to the one that `slot` below is registered under.
Element featured(int n) {
  const Element card = nested(numbered("Node_", n), "ui/activity/TimeLimitShenJiangNode");
  return card.scale(n == 2 ? 0.9 : 0.85).at(678 + 326 * (n - 2), 371);
}

// The captions share the left edge `kLeft`, while the two values that complete a line are offset
// from it by hand: the clock by 134 and the count by 60. These offsets fit the present wording and
// font size, so a longer caption or another size needs a new offset.
Element eventLines() {
  constexpr double kLeft = 196;
  // Anchoring at the left keeps the start of a line fixed while its text changes length. `pos1` is
  // built without this helper, since it has to sit in the gap of a sentence.
  const auto line = [](std::string_view name, std::string_view words, int size = 18) {
    return label(name, words, size).anchorLeft();
  };
  return group({
      line("Text_87", "이벤트 남은시간: ").colour(kTan).at(kLeft, 92),
      line("RestTime", "00:00:00").colour(kGreen).at(kLeft + 134, 92),
      // The number of draws is a text of its own, set into the blanks of this line.
      line("Text_45", " 회 후     선장 반드시 획득", 20).colour(kCream).at(kLeft, 68),
      label("pos1", "9").colour(kYellow).at(kLeft + 60, 68),
      line("FreeTime", "00:00:00 후 무료").colour(kGreen).at(kLeft, 44),
      line("Text_54", "이벤트 종료 후 포인트는 초기화됩니다.", 16).colour(kTaupe).at(kLeft, 22),
  });
}

// The middle of button 1 to 4 of the lower band.
Vec2 buttonPlace(int n) { return {575.0 + 189 * (n - 1), 64}; }

// `place` counts from 1 and is not checked. Places 1 to 4 give x 575, 764, 953 and 1142; a fifth
// would come out at 1331, beyond the panel's width of 1252.
Element wordButton(std::string_view name, std::string_view face, std::string_view wordName, std::string_view word, int place) {
  return artButton(name, face, image(wordName, word).size(120, 32)).allStates().at(buttonPlace(place));
}

// Takes only the x of the button and sets its own height of 17. For place 3 the price is
// positioned at 953 - 24 = 929.
Element goldPrice(std::string_view name, std::string_view icon, int place) {
  const double x = buttonPlace(place).x;
  return iconAndAmount(goldIcon(icon), valueLabel(name, "100"), {x - 24, 17}, 18);
}

// Sits up and to the right of the button's middle: place 2 gives (844, 88).
Element shownDot(std::string_view name, int place) { return shownRedDot(name).at(buttonPlace(place) + Vec2{80, 24}); }

// Prices and red dots are siblings of the buttons, not children, so hiding a button leaves them on
// screen. They stay aligned because they use the same place number. The digits in the dots' names
// are not places: `tishi1` belongs to button 3 and `tishi2` to button 2.
Element buttons() {
  return group({
      wordButton("Button_ViewAll", "activity_mingshilu1.png", "Image_3", "artText_chakanjiangchi.png", 1),
      wordButton("Button_Exchange", "activity_mingshilu1.png", "Image_4", "artText_jifenduihuan2.png", 2).children({
          label("Point", "100", 16).colour(kYellow).at(90, 10).hidden(),
      }),
      label("Text_352", "뽑기 1회 참여할 때마다 마일리지 1씩 획득", 16).colour(kTaupe).at(buttonPlace(2).x, 17),
      wordButton("Button_One", "activity_mingshilu2.png", "Image_5", "artText_danchou.png", 3),
      goldPrice("One", "Image_323", 3),
      wordButton("Button_Ten", "activity_mingshilu2.png", "Image_42", "artText_shilianchou.png", 4),
      goldPrice("Ten", "Image_323_Copy", 4),
      shownDot("tishi1", 3),
      shownDot("tishi2", 2),
  });
}

// The three featured captains over the buttons that draw.
const Layout draw("ui/activity/TimeLimitShenJiang", [] {
  // Half of the panel's 1252 by 636, since children are measured from its lower left corner.
  constexpr Vec2 kMiddle{626, 318};
  return screen({
      image("panel").size(1252, 636).at(kScreenCentre).touch().children({
          plate("Image_bg", "activity_mingshilu6.png", 1252, 636).at(kMiddle).touch(),
          plate("Image_89", "", 1238, 620).at(kMiddle),
          image("Image_2", "activity_mingshilu5.png").size(175, 574).at(100, 335),
          image("Image_45", "artText2_mingshilu.png").size(70, 260).at(100, 380),
          each(1, 3, featured),
          eventLines(),
          buttons(),
          container("center").at(kMiddle),
          latchingCloseButton().at(1204, 604),
          detailsMark("Image_tishi").at(44, 592),
      }),
  });
});

// A featured captain, with the fragments that the player has and a stamp for one already owned.
const Layout slot("ui/activity/TimeLimitShenJiangNode", [] {
  // Everything is measured from the card's middle, hence the negative heights. The bar is 230 by 6
  // inside a frame of 239 by 12 at the same spot, which leaves a rim of 4.5 at the ends and 3
  // above and below. The bar and the `process` text are separate elements, so a change in the
  // number of fragments has to be given to both.
  return node({
      nested("LeftNode", "ui/activity/TimeLimitShenJiangHeroNode").at(0, 12),
      tanLabel("type", "조각수량：").anchorRight().at(24, -277),
      plate("Image_1099", "common_expbar_bg.png", 239, 12).at(0, -294),
      progressBar("LoadingBar_1", "common_expbar.png").nineSlice().size(230, 6).percent(100).at(0, -294),
      valueLabel("process", "0/10").at(24, -277),
      image("Image_1", "artText2_yiyongyou.png").size(150, 121).at(90, 120),
  });
});

// Discloses the draw's odds.
const Layout odds("ui/activity/TimeLimitShenJiangtishi", [] {
  // The title is a child of the glow, whose lower edge is at 332 - 78 = 254, so its height of 134
  // comes out at 388, level with the close button. Of the two texts only the first starts visible.
  return screen({
      dialogPanel(400, 420).touch(false).children({
          label("Text_1", "SSS급 선장 조각，확률 0.3%").colour(kIvory).anchorLeft().at(35, 336),
          label("Text_2", "100개 SSS급 선장 조각，확률0.05%").colour(kIvory).box(330, 333).at(200, 184).hidden(),
          titleGlow("head").nineSlice().size(350, 156).at(200, 332).children({
              creamLabel("Text_3", "뽑기 확률 공개", 24).at(175, 134),
          }),
          latchingCloseButton().at(350, 388),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
