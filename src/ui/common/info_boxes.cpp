/*
 * Builds the boxes that describe one thing: an item, a longer text, a skill or a treasure. Most
 * are bare nodes whose places count from the node's origin, so negative coordinates are normal
 * there. The skill box is a full screen instead and gets the same effect by giving its places as
 * offsets from the panel's centre.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// Both item boxes use this back under the same node name, centred on the origin: a height of 499
// reaches from -249.5 to 249.5.
Element boxBack(double width, double height) { return plate("Image_49", "common_bg_5.png", width, height).touch(); }

// An item that trains captains, and the captains whom it serves.
const Layout trainingItem("ui/common/ItemInfo", [] {
  // Image_151 and Image_150 stand on the same bottom line, y -230, and reach up to 73 and 9. The
  // flag is a child of the first, so its y of 273 counts from that plate's bottom: -230 + 273 =
  // 43, just where the heading Text_22 is placed. Moving the plate means moving the heading too.
  return node({
      boxBack(561, 499),
      titleGlow("Image_15").nineSlice().at(0, 162),
      label("Text_1", "이름", 22).anchorLeft().at(-130, 160),
      itemSlot("icon").at(-196, 138),
      label("Text_5", "보유:").align(VAlign::Centre).anchorLeft().at(-130, 116),
      plate("Image_151", "common_bg_3.png", 529, 303).anchor(0.5, 0).at(0, -230).children({
          plate("Image_69", "common_flag_blue.png", 200, 60).at(264.5, 273),
      }),
      plate("Image_150", "", 529, 239).anchor(0.5, 0).at(0, -230),
      label("Text_22", "훈련 가능한 선장", 22).centred().at(0, 43),
      label("num", "300").anchorLeft().at(-76, 116),
      label("info", "선장 훈련 활성화에 사용", 24).centred().at(0, 216),
  });
});

// An item's name, count and description.
const Layout item("ui/common/ItemInfoSimple", [] {
  // The description hangs from its top edge at y -36 and is 97 high, so it ends at -133, inside
  // the box's lower edge at -170.
  return node({
      boxBack(600, 340),
      titleGlow("Image_1").nineSlice().size(348, 156).at(0, 82),
      image("Image_2", "artText_shuoming.png").size(56, 33).at(0, 140),
      pictureHolder("Image_3").at(-270, 140),
      text("Text_2", "아이템명：").fontSize(22).centred().at(-58, 68),
      label("Text_1", "아이템 이름").anchorLeft().at(0, 68),
      itemSlot("icon").at(-176, 46),
      text("Text_5", "아이템 수량：").fontSize(22).align(VAlign::Centre).anchorLeft().at(-110, 24),
      label("num", "19").anchorLeft().at(26, 24),
      text("info", "선장 레벨업 경험치 10000 지급").box(506, 97).align(HAlign::Centre).anchor(0.5, 1).at(0, -36),
      latchingCloseButton().titleSize(14).at(248, 140),
  });
});

// A window for a longer text, such as a captain's story.
const Layout textWindow("ui/common/ShowInfo", [] {
  // The children count from the plate's lower left corner. The title is at half the width, 810 / 2
  // = 405, with a flourish 135 to either side.
  return node({
      plate("bg", "common_bg_8.png", 810, 477).children({
          flourish("Image_1").at(270, 437),
          text("Text_1", "선장 소개").fontSize(30).at(405, 437),
          flourish("Image_2").mirrored().at(540, 437),
      }),
  });
});

// A titled block of text for that window.
const Layout textBlock("ui/common/ShowInfoNode", [] {
  // The plate hangs from y 84.4999 and ends near -165.5. The text starts at y 40 under the title
  // and its box ends at 40 - 198 = -158, so it stays on the plate.
  return node({
      plate("Image_1", "common_bg_12.png", 780, 250).anchor(0.5, 1).at(-1, 84.4999),
      smallArrow("Image_2").at(-110, 62),
      buttonWords("Text_1", "1234567.0").at(0, 62),
      smallArrow("Image_3").at(110, 62),
      parchmentText("Text_2", "--", 18).box(744, 198).anchor(0, 1).at(-373, 40),
  });
});

// One skill of a captain in full.
const Layout skill("ui/common/ShowSkillInfo", [] {
  constexpr std::string_view kNote = "설명: 스킬은 자동 시전이며, 등급 단계는 무장 승성을 통해 상승합니다";
  // Shared by the pedestal, the picture and its frame, which must stay concentric.
  constexpr Vec2 kPicture = offPanelCentre(-200, 28);
  // The level badge sits 36 right of and 36 below the picture's centre, at its lower right corner.
  // Plate and number are two hidden nodes, so both must be shown together.
  constexpr Vec2 kBadge = offPanelCentre(-164, -8);
  return screen({
      blankPanel().at(kScreenCentre).children({
          plate("Image_104", "common_bg_5.png", 600, 340).at(offPanelCentre(0, 0)),
          plate("Image_2", "common_new_diban_01.png", 150, 200).at(offPanelCentre(-200, 0)),
          titleGlow("Image_277").nineSlice().at(offPanelCentre(0, 82)),
          iconPedestal("Image_58").at(kPicture),
          image("CurSkill").size(80, 80).at(kPicture),
          iconFrame("CurLv").at(kPicture).children({
              iconLight("qualityBg_129").at(44, 44),
          }),
          image("Image_57", "artText2_jinengxiangqing.png").size(130, 34).at(offPanelCentre(0, 142)),
          label("SkillName", "돌진", 24).at(offPanelCentre(-200, -68)),
          plate("2", "common2_lv_bg.png", 37, 38).at(kBadge).hidden(),
          text("Text_46", "소속 선장:").centred().at(offPanelCentre(-62, 86)),
          text("Text_47", "스킬 레벨：").centred().at(offPanelCentre(-55, 54)),
          text("Text_48", "스킬 설명:").centred().at(offPanelCentre(-62, 22)),
          text("Text_chuanzhang", "Text Label").anchorLeft().at(offPanelCentre(2, 86)),
          text("Text_dengji", "Text Label").anchorLeft().at(offPanelCentre(2, 54)),
          text("CurLvText", "1").at(kBadge).hidden(),
          text("CurDes", "일반").box(379, 99).anchor(0, 1).at(offPanelCentre(-104, 2)),
          text("Text_1", kNote).fontSize(16).colour(kOrange).centred().at(offPanelCentre(0, -135)),
          closeButton().titleSize(14).at(offPanelCentre(248, 140)),
      }),
  });
});

// The tip over a treasure: its effect and that effect's size.
const Layout treasureTip("ui/common/ShowTreaInfo", [] {
  // The origin is the middle of the tip's lower edge, so the tip stands above the point where it
  // is placed. The size of the effect is anchored left at x 80 and has 70 left before the plate's
  // edge at 150.
  return node({
      plate("Image_4", "common_bg_tip.png", 300, 80).anchor(0.5, 0),
      buttonWords("CurDes", "모든 선장 스킬 효과 +").at(-32, 40),
      parchmentText("CurDes1", "100%", 24).anchorLeft().at(80, 40),
  });
});

}  // namespace
}  // namespace keel::ui
