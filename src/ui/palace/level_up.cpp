/*
 * Builds the popup that compares the guild's limits now with those of the next level and shows the
 * cost in guild fund. The preview is two columns of three limits, and its positions all start from
 * previewLine. A limit's two figures share one word in their names, so both can be reached from
 * it.
 */
#include "ui/faction/war_shapes.h"
#include "ui/palace/guild_shapes.h"

namespace keel::ui {
namespace {

// Tells the player that guild fund comes from occupying ports; it stands in red under the fund
// bar.
constexpr std::string_view kFundHint = "길드 자금은 항구 점령을 통해 획득할 수 있습니다";

// Where the captions of the level preview's two columns end.
constexpr double kLeftEdge = 170;
// Captions of this column grow leftward from here, towards the left column's next values, which
// start at 170 + 84 = 254.
constexpr double kRightEdge = 530;

constexpr Vec2 previewLine(double edge, int line) { return {edge, 294.0 - 32 * line}; }

// `copies` only makes the name, so 2 gives Text_13_Copy_0_Copy_Copy. It is not the line number,
// and it must differ between captions.
Element limitCaption(int copies, std::string_view words, Vec2 end) {
  return captionLabel(suffixed("Text_13_Copy_0", "_Copy", copies), words).at(end);
}

// A limit now, `c<what>`, and at the next level, `n<what>`.
Element rise(const std::string& what, std::string_view now, std::string_view next, std::string_view arrow, Vec2 from) {
  // Everything is measured from the caption's end: for the level at (170, 262), the parts stand at
  // x 182, 230 and 254. The names become `clv` and `nlv`, while the arrow's name follows no such
  // rule and is passed in.
  return group({
      valueLabel("c" + what, now).at(from.x + 12, from.y),
      image(arrow, "palace_shengji.png").size(26, 26).at(from.x + 60, from.y),
      label("n" + what, next).colour(kGreen).anchorLeft().at(from.x + 84, from.y),
  });
}

// `city`, `couty` and `pass` are the limits for large, medium and small ports. The war caption
// ends 6 short of its column's edge because its colon is a label of its own.
Element levelPreview() {
  constexpr Vec2 level = previewLine(kLeftEdge, 1), members = previewLine(kLeftEdge, 2), wars = previewLine(kLeftEdge, 3);
  constexpr Vec2 large = previewLine(kRightEdge, 1), medium = previewLine(kRightEdge, 2), small = previewLine(kRightEdge, 3);
  return group({
      image("Image_1", "artText2_shengjiyulan.png").size(97, 25).at(previewLine(100, 0)),
      limitCaption(0, "길드레벨:", level),
      rise("lv", "1", "2", "Image_87", level),
      limitCaption(1, "최대 길드원:", members),
      rise("mem", "30", "35", "Image_87_Copy", members),
      limitCaption(5, "선전포고 창", {wars.x - 6, wars.y}),
      tanLabel("Text_1", ":").anchorRight().at(wars),
      rise("war", "1", "4", "Image_87_Copy_Copy_Copy_0_Copy", wars),
      limitCaption(2, "대항구 점령 상한", large),
      rise("city", "1", "2", "Image_87_Copy_Copy", large),
      limitCaption(3, "중항구 점령 상한:", medium),
      rise("couty", "1", "2", "Image_87_Copy_Copy_Copy", medium),
      limitCaption(4, "소항구 점령 상한:", small),
      rise("pass", "1", "2", "Image_87_Copy_Copy_Copy_0", small),
  });
}

// What the next guild level brings, and the fund that it costs.
const Layout levelUp("ui/palace/FactionAffairLvUp", [] {
  constexpr GuildPopup popup{700, 400};
  // The fund bar is 4 smaller each way than its backing, which leaves a rim of 2. Its percentage
  // and the words in `bili` are set apart from each other, so a change of fund has to reach both.
  return screen({
      popup.body().children({
          popup.glow("common_biaotilan"),
          popup.titleArt("Image_3", "artText2_gonghuishengji.png", 152, 32),
          popup.close(),
          creamLabel("Text_13", "현재 길드레벨:", 22).centred().at(322, 326),
          levelMark("Lv").at(420, 326),
          levelPreview(),
          tanLabel("Text_13_Copy", "레벨업 소모:").anchorRight().at(kLeftEdge, 148),
          guildFundIcon("Image_102").at(196, 148),
          plate("common_hunpojindu", "common_bg_jingdutiao.png", 389, 18).at(420, 148),
          progressBar("loading", "common_bar_lan.png").nineSlice().size(385, 14).percent(100).at(420, 148),
          label("bili", "750/2000", 18).at(420, 148),
          text("Text_2", kFundHint).fontSize(18).colour(kNoticeRed).align(HAlign::Centre).at(420, 114),
          actionButton("submit", "길드 승성").at(350, 54),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
