/*
 * Builds the recruiting screen and the card that it nests three times. The nested path has to
 * match the one that the candidate layout is defined with. cardPlace() sets the cards and the
 * containers laid over them, while the buttons at the foot and their prices share the constants
 * below.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

constexpr double kButtonLine = 64;
// Prices and the count of free refreshes stand on this line, 47 below the buttons.
constexpr double kPriceLine = 17;
constexpr double kRecruit = 800;
// Also the x of card 3, so the button stands below it. The container "bag" takes the midpoint
// between this and kRecruit, 923.5.
constexpr double kRefresh = 1047;

// Card 2 is the middle one, at half the panel's width of 1334; cards 1 and 3 fall at x 287 and
// 1047.
Vec2 cardPlace(int n) { return {667.0 + 380 * (n - 2), 358}; }

// Takes the button's own x and starts 42 to its left, so that icon and amount together sit under
// the button. The icon shrinks from 80 to 33.6.
Element goldPrice(std::string_view name, std::string_view icon, double x) {
  const Element gold = image(icon, "icons_gold.png").size(80, 80).scale(0.42);
  return iconAndAmount(gold, valueLabel(name, "300원보"), {x - 42, kPriceLine}, 22);
}

// The value is anchored on its left, 4 beyond the caption's x, so a longer one grows away from the
// caption. Both come back as one group, which lets the caller hide the pair with one call.
Element countLine(std::string_view captionName, std::string_view caption, std::string_view name, std::string_view value,
                  double y) {
  return group({
      captionLabel(captionName, caption).at(300, y),
      label(name, value).colour(kGreen).anchorLeft().at(304, y),
  });
}

// The inn, where the player recruits among three candidates, or pays for three others.
const Layout inn("ui/inn/innmain", [] {
  // The containers numbered from n + 1 stand over card n: those named with 2 and 3 belong to cards
  // 1 and 2, at (397, 188) and (777, 188).
  return screen({
      backdropSlot(),
      topBar(),
      // It swallows taps, so it ends below the top bar, which is drawn before it.
      image("panel").size(1334, 650).at(kScreenCentre).touch().children({
          each(1, 3, [](int n) { return nested(numbered("node", n), "ui/inn/innnode").at(cardPlace(n)); }),
          each(1, 3, [](int n) { return container(numbered("pos", n)).at(cardPlace(n)); }),
          each(1, 2, [](int n) { return container(numbered("node", n + 1, "p")).at(cardPlace(n) + Vec2{110, -170}); }),
          fixedTextButton("refresh", "갱신").at(kRefresh, kButtonLine),
          goldPrice("cost1", "Image_29", kRefresh),
          label("Text_FreeFresh", "무료 횟수: 3").colour(kGreen).at(kRefresh, kPriceLine),
          actionButton("call", "영입", "common_btn_2.png").at(kRecruit, kButtonLine),
          goldPrice("cost2", "Image_28", kRecruit),
          largeButton("refreshSee", "보상 확인").disabled("common_btn_1.png").at(550, kButtonLine),
          countLine("Text_143", "다음 무료 영입:", "timeLeft", "00:00:00", kButtonLine + 26).hidden(),
          countLine("Text_115_Copy_0", "금일 남은 영입 횟수:", "restTimes", "0", kButtonLine),
          container("bag").at((kRecruit + kRefresh) / 2, kButtonLine),
          helpMark("Image_493").at(50, 580),
      }),
  });
});

// One candidate. The season's shop shows its featured captains on these cards too.
const Layout candidate("ui/inn/innnode", [] {
  // The badge's ground and the country's icon share this point. The stars take its x and run down
  // from y 158 to 46 in steps of 28.
  constexpr Vec2 kBadge{-132, 211};
  // The origin is the middle of the 340×498 frame, so cardPlace() gives a card's centre. Name and
  // level are anchored towards each other around x 0, so either can lengthen without reaching the
  // other.
  return node({
      pictureHolder("body"),
      image("Image_q", "heroui_q_3.png").size(340, 160).at(0, -168).hidden(),
      plate("Image_1", "inn_frame.png", 340, 498),
      container("node"),
      creamLabel("name", "누구누구", 22).align(HAlign::Right).anchorRight().at(-2, -216),
      valueLabel("lv", "(LV.)", 22).at(2, -216),
      image("kuang", "inn_slbg.png").size(65, 65).at(kBadge),
      image("country_type").size(38, 38).at(kBadge),
      each(1, 5, [](int n) { return gradeStar(numbered("s", n)).at(kBadge.x, 186 - 28 * n); }),
      image("zizhi").size(74, 32).scale(1.5).at(106, 217),
      pictureButton("lock", "inn_suodown.png").disabled("inn_suoup.png").size(50, 50).at(124, -112),
      image("status", "artText_yisuoding.png").size(80, 28).anchorRight().at(92, -112),
      plate("Image_301", "common_expbar_bg.png", 239, 12).at(0, -154),
      progressBar("bar", "common_expbar.png").nineSlice().size(230, 6).percent(100).at(0, -154),
      tanLabel("Text_32_0_0", " 조각수량：").anchorRight().at(36, -180),
      valueLabel("num", "0").at(36, -180),
  });
});

}  // namespace
}  // namespace keel::ui
