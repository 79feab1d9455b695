/*
 * Describes the page of a captain's exclusive item, the popup that raises one of its skills, and
 * the question asked when an item runs short. Each is a Layout that pairs a path with a lambda
 * returning the tree of nodes; the variables themselves are not used again here. Small helpers
 * build the repeated parts from a number or a name prefix, so the node names depend on the
 * arguments passed. The texts are placeholders, and several nodes start hidden.
 */
#include "ui/heroui/captain_shapes.h"
#include "ui/heroui/skill_shapes.h"

namespace keel::ui {
namespace {

// The default ends in a line break, so the text hangs from the top of its badge.
Element skillLevel(std::string_view name, int fontSize, double x, double badgeY) {
  // Anchoring at the top keeps the digits in place whatever follows the line break; a centred
  // anchor would lift them by half a line. The top lies 0.7 of the font size above the badge's
  // centre: size 16 on a badge at 6 gives 17.2.
  return text(name, "80\n").fontSize(fontSize).anchor(0.5, 1).at(x, badgeY + 0.7 * fontSize);
}

// The slots run down the left side of the page, and up the right in their mirror image.
Element exclusiveSlot(int n) {
  // Lower left corners of slots 1 to 4, matching the anchor (0, 0) set below.
  constexpr Vec2 kLeftCorners[] = {{50, 420}, {26, 296}, {90, 176}, {224, 124}};
  // Slots 5 to 8 read the table backwards and reflect x across the 670-wide page, less the slot's
  // own 88. Slot 5 takes entry 3 and lands at 670 - 88 - 224 = 358, level with slot 4; slot 8
  // takes entry 0 and lands at 532, level with slot 1. A number outside 1 to 8 would index past
  // the table.
  const Vec2 corner = n <= 4 ? kLeftCorners[n - 1] : Vec2{670 - 88 - kLeftCorners[8 - n].x, kLeftCorners[8 - n].y};
  return image(numbered("w", n), "heroui_box_bg_zhuanshujineng.png").size(88, 88).anchor(0, 0).at(corner).children({
      pictureHolder("img").at(44, 44),
      specialSkillFrame("icon").at(44, 44),
      skillLevelBadge("b").at(44, 6),
      skillLevel("lv", 16, 44, 6),
      image("kaiqi", "artText_herouijie.png").size(26, 26).anchorRight().at(72, 62).hidden().children({
          image("Image", "artText_herouikaiqi.png").size(49, 25).at(-2, -12),
      }),
  });
}

Element statBlock() {
  struct Stat {
    std::string_view name, word, blank;
  };
  constexpr Stat kStats[] = {
      {"atk", "gong", "--"},
      {"hp", "xue", "-"},
      {"def", "fang", "--"},
      {"cri", "bao", "--"},
      {"tough", "ren", "--"},
      {"zhanli", "zhan", "--"},
  };
  return each(0, 5, [&](int n) {
    const int line = n / 3;
    const Vec2 mark{196 + 116.0 * (n % 3), 352 - 42.0 * line};
    return group({
        attributeMark(numbered("Image_", n + 2), kStats[n].word).at(mark),
        text(kStats[n].name, kStats[n].blank).fontSize(18).anchorLeft().at(mark.x + 22, mark.y),
    });
  });
}

// Shared by the cost slots and by the frame and cross at x 600, where slot 3 also stands, so that
// these stay level.
constexpr double kCostLine = 66;

Element costSlot(int n, double x) {
  return group({
      itemSlot(numbered("icon", n)).scale(0.6).at(x, kCostLine),
      text(numbered("Text_mat", n), "만능석").fontSize(16).at(x, 24),
  });
}

// A captain's exclusive item, its eight skills and the price of its next stage.
const Layout page("ui/heroui/Shenqi", [] {
  return node({
      image("Image_bg_up").size(670, 545).anchor(0, 0),
      pictureHolder("Image_shenqi").at(335, 450),
      pictureHolder("Image_1").at(335, 496),
      container("pos").at(335, 450),
      pictureHolder("Image_226").at(335, 331),
      statBlock(),
      image("Image_bg_title", "heroui_bg_mingchen.png").size(267, 37).at(335, 256),
      text("name", "----").fontSize(24).at(335, 256),
      each(1, 8, exclusiveSlot),
      costSlot(1, 70),
      costSlot(2, 160),
      growthButton("submit", "Image_8", "artText_btn_jinjie.png").disabled("common_btn_gray.png").at(335, 52),
      iconFrame("Image_137").scale(0.6, 0.55).at(600, kCostLine),
      image("Image_221", "common2_shizijia_1.png").size(60, 60).scale(0.6, 0.55).at(600, kCostLine).children({
          shownRedDot("Image_red").size(25, 25).at(60, 60),
      }),
      costSlot(3, 600),
  });
});

constexpr double kPictureLine = 196;
constexpr double kFootLine = 62;

// `side` is the prefix of three node names: "Cur" gives `CurSkill`, `CurLv` and `CurLvText`. The
// badge does not follow that pattern and is named separately. It sits 40 below the picture's
// centre, half the plate's 80, and so straddles the lower edge.
Element levelShown(const std::string& side, std::string_view badge, double x) {
  return group({
      plate(side + "Skill", "", 80, 80).at(x, kPictureLine),
      specialSkillFrame(side + "Lv").at(x, kPictureLine),
      skillLevelBadge(badge).at(x, kPictureLine - 40),
      skillLevel(side + "LvText", 18, x, kPictureLine - 40),
  });
}

// Raises one exclusive skill. `CountDown` is its price in silver.
const Layout skillPopup("ui/heroui/WuHunLvUp", [] {
  // The pedestals repeat the x of the two levelShown calls, 240 and 600, with the arrow midway at
  // 420; move them together. `Image_22` is a child of the glow, so its place is measured within
  // the glow and not the dialog.
  constexpr Dialog kDialog{840, 450};
  return screen({
      kDialog.body().children({
          image("Image_26", "heroui_jinengbg1.png").size(810, 303).at(420, 249),
          kDialog.glow("Image_352").children({
              image("Image_22", "artText2_btn_chuanhunshengji.png").size(114, 32).at(289, 136),
          }),
          iconPedestal("Image_4").at(240, kPictureLine),
          iconPedestal("Image_4_Copy").at(600, kPictureLine),
          image("Image_258", "heroui_lvup.png").size(68, 68).rotated(-90).at(420, kPictureLine),
          levelShown("Cur", "label_cur", 240),
          text("CurDes", "\n").fontSize(18).box(306, 114).anchor(0, 1).at(24, 130).hidden(),
          levelShown("Next", "label_next", 600),
          text("SkillName_0", "방어 상승").anchor(0.5, 1).at(600, 272).hidden(),
          text("SkillName", "방어력 증가:").fontSize(22).colour(kOrange).anchor(0.5, 1).at(250, 376),
          text("NextDes", "\n").fontSize(22).box(410, 114).anchor(0, 1).at(326, 376),
          text("Text_29", "레벨업 소모:").anchorLeft().at(540, kFootLine),
          iconAndAmount(coinIcon("Image_272"), text("CountDown", "11000").colour(kYellow), {668, kFootLine}, 20),
          pictureHolder("tip").at(296, kFootLine).hidden().children({
              text("text", "필요한 영웅레벨: 300").colour(kRed).anchorRight().at(46, 23),
          }),
          commandButton("LvUp_Button", image("Image_1", "artText2_chuanhunshenhji.png").size(118, 35)).at(420, kFootLine),
          text("Text_TouchTip", "길게 눌러 연속 레벨업").fontSize(16).colour(kBrown).at(420, 18),
          closeButton().at(kDialog.closePlace()),
      }),
  });
});

Element paleText(std::string_view name, std::string_view words) { return text(name, words).colour(kIvory); }
// Offers universal stones in place of an item that the next stage lacks.
const Layout stoneQuestion("ui/heroui/Layer", [] {
  // The sentence is split at x 153 to 156: the item name ends there and the rest starts there, so
  // a longer name grows to the left without pushing the words. The amount below is joined to its
  // caption in the same way at 274 to 276.
  return screen({
      dialogPanel(510, 350).children({
          plate("Image_84", "common_bg_7.png", 480, 200).at(255, 190),
          text("Text_19", "알림").fontSize(24).at(255, 320),
          text("Text_Name", "음양팔괴선 조작").colour(kOrange).anchorRight().at(153, 260),
          paleText("Text_9", "부족합니다. 만능석을 소모하시겠습니까?").anchorLeft().at(156, 260),
          itemSlot("icon").at(255, 182),
          titleGlow("Image_82").nineSlice().at(255, 260),
          paleText("Text_36_Copy", "소모량: ").anchorRight().at(274, 114),
          paleText("Text_Num", "---").anchorLeft().at(276, 114),
          steadyTextButton("Button_Cancel", "취소").at(145, 48),
          steadyTextButton("Button_Submit", "확인").at(365, 48),
          closeButton().at(458, 320),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
