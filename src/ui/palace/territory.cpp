/*
 * Describes one popup as a tree of elements, pairing its layout path with a function that builds
 * the tree. The small helpers return finished parts, and the popup's function places most of them
 * with `at`; the quota rows work out their own place from their number. Places are measured from
 * the lower left corner of a sized parent, with y growing upwards. Where the screen has two
 * states, as in the delivery strip and the drop-down, both are built over the same spot and one
 * starts hidden.
 */
#include "ui/faction/war_shapes.h"
#include "ui/palace/guild_shapes.h"

namespace keel::ui {
namespace {

// The quota rows run from the largest class of port down, against the order of `cityType`.
constexpr std::string_view kPortClassArt[] = {"common_dagangkou.png", "common_zhonggankou.png", "common_xiaogangkou.png"};

// Takes rows 1 to 3, since `row - 1` indexes the three pictures. The rows step down by 72, to y
// 511, 439 and 367, which leaves 2 units between plates 70 high.
Element quotaRow(int row) {
  return plate(numbered("Image_bg", row), "common_new_diban_02.png", 200, 70).at(113, 583 - 72 * row).children({
      image(numbered("Image_city", row), kPortClassArt[row - 1]).size(60, 60).at(30, 35),
      tanLabel(numbered("Text_tishi", row), "점령 가능 수량", 24).anchor(0, 0.5).at(52, 50),
      creamLabel(numbered("kezhan", row), "0/1").at(128, 18),
  });
}

// At y 170 and 320 high, its top edge comes to 330, just under the lowest quota row, whose foot is
// at 332.
Element quotaNote() {
  constexpr std::string_view kWords = "길드레벨이 높을 수록 점령한 수량이 많을 수록 길드 내무에서 길드레벨을 증가할 수 있다";
  return plate("Image_1", "common_bg_8.png", 194, 320).children({
      label("Text_19", kWords).colour(kIvory).box(180, 200).at(99, 204),
  });
}

// The ports held, and either the next delivery or the words that none is due.
Element deliveryStrip() {
  // Half of the strip's height of 37, so that both states sit on one middle line.
  constexpr double kY = 18.5;
  return plate("Image_top", "common_new_diban_02.png", 760, 37).children({
      valueLabel("num", "본길드에서 항구 1개 점령 중", 24).at(10, kY),
      captionLabel("havemanor", "18시에 다음 보상 발송:").at(630, kY),
      guildFundIcon("gongxuntu").at(652, kY),
      valueLabel("gongxun", "10000").at(672, kY),
      tanLabel("nomanor", "기존 점령하지 않은 항구는 보상 산출이 없습니다.").align(HAlign::Centre).at(540, kY).hidden(),
  });
}

// The anchor on the top edge makes the list hang from its place. The closed height of 60 and the
// open one of 450 therefore share a top, and just the foot with its arrow moves.
Element dropDown(std::string_view name, double height, const Element& arrow) {
  return plate(name, "worldMapUI_info_bg.png", 170, height).anchor(0.5, 1).children({arrow.at(85, 8)});
}

Element dropArrow(std::string_view name) { return button(name, "common__xiajiantou.png").size(66, 42); }

// The ports that the guild holds, on the world's map and against its quotas.
const Layout territory("ui/palace/CountryWarManor", [] {
  constexpr GuildPopup popup{1000, 600};
  // The middle of the map's column. The panel is placed by its lower left corner, hence the 375,
  // half its width, taken off.
  constexpr double kMapX = 603;
  // The middle of the top edge for both states of the list. The picture `text` hangs 4 lower and
  // comes after them, so that it lies over either one.
  constexpr Vec2 kDropDown{313, 500};
  return screen({
      popup.body().children({
          popup.glowSprite(),
          popup.title("길드 영지").at(500, 572),
          popup.close().at(948, 572),
          popup.help().at(42, 572),
          each(1, 3, quotaRow),
          quotaNote().at(113, 170),
          plate("Image_4", "common_bg_7.png", 770, 530).at(kMapX, 280),
          deliveryStrip().at(kMapX, 524),
          panel("container").size(750, 420).at(kMapX - 375, 80).touch().children({
              nested("root", "ui/worldMapUI/NodeWorldMapMini").scale(0.562, 0.56),
          }),
          plate("Image_mapbg", "heroui_frame_2.png", 760, 430).at(kMapX, 290),
          plate("Image_98", "common_mingchengdi.png", 750, 40).at(kMapX, 480).children({
              label("Text_34", "점령한 항구가 많을 수록 보상이 더 풍부합니다").colour(kIvory).centred().at(375, 20),
          }),
          textButton("Button_2", "영지 상황").at(kMapX + 115, 45).children({redDot("tishi").at(147, 52)}),
          textButton("Button_3", "특산품 보기").at(kMapX - 115, 45),
          dropDown("list", 60, dropArrow("open")).at(kDropDown),
          dropDown("list1", 450, dropArrow("close").flipped()).at(kDropDown).hidden(),
          image("text", "artText_slck.png").size(129, 25).anchor(0.5, 1).at(kDropDown.x, kDropDown.y - 4),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
