/*
 * Builds the screens of the flower catching game: the play field, the result of a round, and the
 * rules. Each layout pairs a path with a builder that returns a tree of named elements, and their
 * texts and numbers are samples set at build time. The small helpers above the layouts fix the
 * look of captions, values and buttons, so a change there reaches several screens. Places are
 * measured from the parent's lower left corner, with y growing upwards.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

Element caption(std::string_view name, std::string_view words) { return creamLabel(name, words, 22); }

Element figure(std::string_view name, std::string_view words) { return label(name, words, 22).colour(kGreen); }

Element counter(int line, const Element& words, const Element& value) {
  const double y = -32.0 * (line - 1);
  return group({words.anchorRight().at(0, y), value.anchorLeft().at(8, y)});
}

// While a round runs, its clock takes the best round's line.
Element counters() {
  return container("Node_jifen").at(1230, 668).children({
      counter(1, caption("txt_haveNum_Copy", "보유한 생화 수:"), figure("txt_haveNum", "1")),
      counter(2, caption("txt_maxNum_Copy", "1회 중 제일 많이 획득한 생화 수:"), figure("txt_maxNum", "10000")),
      counter(2, caption("txt_time", "시간："), figure("txt_countDown", "30")).hidden(),
      counter(3, caption("txt_count_Copy", "본 라운드 생화 수:"), figure("txt_count", "0")).hidden(),
  });
}

Element cornerButton(std::string_view name, std::string_view artName, std::string_view art) {
  // The picture's place is half of the button's size, 114 / 2 = 57 and 121 / 2 = 60.5, which keeps
  // it in the middle. Change both together.
  return button(name).size(114, 121).children({image(artName, art).size(104, 104).at(57, 60.5)});
}

// The play field: for thirty seconds the player slides a ship along the bottom to catch the queen's flowers.
const Layout playField("ui/caochuanjiejian/CaoChuanJieJianMainPanel", [] {
  // The caption of the event time starts at x 30 and is anchored left, so a longer wording grows
  // towards the value at x 204. Only y is shared through this constant.
  constexpr Vec2 kEventTime{204, 668};
  // Caption and value meet at this point: the one is anchored right and the other left, so they
  // grow away from each other.
  constexpr Vec2 kTriesLeft{712, 280};
  return screen({
      screenHolder("img_bg").anchor(0.5, 0).at(667, 0),
      image("Image_ship").size(401, 201).at(667, 120),
      image("Image_59", "caochuanjiejian_dianjikaishi.png").size(300, 64).at(667, 340),
      figure("txt_leftTime", "").anchorLeft().at(kEventTime),
      cornerButton("Button_reword", "Image_60", "caochuanjiejian_jiehuarank1.png").at(1120, 80),
      cornerButton("Button_store", "Image_61", "caochuanjiejian_duihuanshop1.png").at(1250, 80),
      figure("txt_leftCount", "-").anchorLeft().at(kTriesLeft),
      image("Image_294", "caochuanjiejian_youxireadygo.png").size(360, 80).at(667, 530).hidden(),
      label("txt_counting", "", 72).colour(kGold).at(667, 432),
      counters(),
      caption("txt_leftCount_Copy", "남은 횟수：").anchorRight().at(kTriesLeft),
      caption("txt_leftTime_Copy", "이벤트 남은 시간: ").anchorLeft().at(30, kEventTime.y),
      label("Text_79", "매번 300금화 누적 충전 시 횟수를 1회 획득").colour(kIvory).box(425, 80).anchor(0, 1).at(30, 648),
      topBar(),
      button("Button_help", "worldMapUI_gantanhao.png").size(46, 46).at(272, 725),
  });
});

// What a round brought, shown when its time is up.
const Layout roundResult("ui/caochuanjiejian/CaochuanResult", [] {
  // Lines count from 1, 44 apart: y is 240, 196 and 152. Captions end at x 460.
  const auto line = [](int n) { return Vec2{460, 240.0 - 44 * (n - 1)}; };
  const auto captionOn = [&](int n, std::string_view name, std::string_view words) {
    return caption(name, words).align(HAlign::Right).anchorRight().at(line(n));
  };
  // Added to the values only, so they start at x 472, 12 to the right of where the captions end.
  constexpr Vec2 kGap{12, 0};
  constexpr Dialog kDialog{650, 340};
  return screen({
      kDialog.body().children({
          kDialog.glow("Image_21"),
          image("Image_28", "caochuanjiejian_shijianjieshu.png").size(170, 36).at(325, 308),
          actionButton("Button_1", "확인").at(325, 62),
          closeButton().disabled("common_guanbiup.png").at(kDialog.closePlace()),
          captionOn(1, "Text_4", "본 라운드 획득한 생화 수:"),
          captionOn(2, "Text_4_Copy", "기존 보유한 생화 수:"),
          captionOn(3, "Text_4_Copy_Copy", "본 라운드에 제일 많이 획득한 생화 수:"),
          figure("Text_getnum", "9999").anchorLeft().at(line(1) + kGap),
          figure("Text_havenum", "999").anchorLeft().at(line(2) + kGap),
          figure("Text_macnum", "99").anchorLeft().at(line(3) + kGap),
      }),
  });
});

// The order matters, since entry n - 1 becomes Text_n. The layout below asks for exactly five, so
// its range must change along with this list. The sixth rule is not here: it is the heading of the
// first catchable.
constexpr std::string_view kRules[] = {
    "1. 손가락을 좌우 슬라이드하여 마차를 컨트롤합니다.",
    "2.마차를 이용하여 여왕의 생화 담기.",
    "3. 생화 담기는 매일 2회의 무료 횟수가 존재합니다.",
    "4.매번 500금화 소모 시 생화 받는 횟수를 1회 획득합니다.",
    "5.일일 소모로 획득한 횟수는 익일로 누적이 불가능하므로 제때에 사용해주세요.",
};

Element ruleText(std::string_view name, std::string_view words) { return label(name, words).colour(kIvory).anchorLeft(); }

// One of the things that fall: its name, its picture and the flowers that it is worth.
Element catchable(int n, std::string_view name, double indent, std::string_view worth) {
  // Numbering goes on from the five rules, so n starts at 6: y is 136, 92 and 48 for 6, 7 and 8.
  // The picture is 68 high at scale 0.6, about 41, which fits the step of 44.
  const double y = 136 - 44 * (n - 6);
  return group({
      ruleText(numbered("Text_", n), name).at(40 + indent, y),
      image(numbered("Image_", n)).size(100, 68).scale(0.6).at(200, y),
      ruleText(numbered("Text_", n, "_0"), worth).colour(kGreen).at(250, y),
  });
}

// The rules of the game.
const Layout rules("ui/caochuanjiejian/CaoChuanJieJianHelp", [] {
  // The rules run from y 312 down to 312 - 34 * 4 = 176, which leaves 40 above the first catchable
  // at 136. The indent of 17 sets the later names in, past the "6." that begins the first one.
  constexpr Dialog kDialog{750, 400};
  return screen({
      kDialog.body().children({
          image("Image_3", "worldMapUI_gantanhao.png").size(46, 46).at(42, 364),
          kDialog.glow("Image_4"),
          image("Image_5", "artText_shuoming.png").size(100, 32).at(kDialog.titlePlace()),
          each(1, 5, [](int n) { return ruleText(numbered("Text_", n), kRules[n - 1]).at(40, 312 - 34 * (n - 1)); }),
          catchable(6, "6.빨간 장미", 0, "생화 10송이"),
          catchable(7, "분홍 장비", 17, "생화 4송이"),
          catchable(8, "야채잎", 17, "생화 2송이"),
          closeButton().at(kDialog.closePlace()),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
