/*
 * Builds the three popups of a resource point: what it yields and who defends it, its upgrade, and
 * the line-up before an attack. They share the panel's size, the close button and the kind of
 * command button, while the functions between them build the larger blocks. The defenders and the
 * enemy's line-up are nested layouts with origins of their own, so their offsets here depend on
 * where those layouts put their heads. Several names, such as `Image_upgrade` and `Image_lv`,
 * occur in more than one popup or block, so a node is told apart by its parent.
 */
#include "ui/farm/building_shapes.h"

namespace keel::ui {
namespace {

// The three popups place their children by this size: 420 is the middle across. Only the one
// before an attack gives the panel a place of its own.
Element pointPanel() { return dialogPanel(840, 450); }

// The upgrade does not use this: its `Image_name` has another size and names no picture.
Element title(std::string_view name, std::string_view frame) { return image(name, frame).size(126, 32).at(420, 420); }

Element pointCloseButton() { return closeButton().at(788, 420); }

// A caption that ends at its place, so that an icon can follow whatever its width.
Element endingCaption(std::string_view name, std::string_view words) {
  // The anchor holds the right end of the box and the alignment keeps the words against it. In
  // `production` the caption ends at 107, the icon's middle is at 124 and the figure starts at
  // 144.
  return plainCaption(name, words).align(HAlign::Right).anchorRight();
}

// The rows under the name are 44 points apart: 248, 204 and 160.
Element production() {
  return plate("Image_upgrade", "common_kongtu.png", 300, 350).children({
      plainValue("Text_name", "Lv1 은광").fontSize(24).at(0, 295),
      plainCaption("lbl_level", "어장 등급:").at(0, 248),
      levelMark("Image_lv").at(118, 248),
      plainCaption("lbl_interval", "자원 생산 단위：").at(0, 204),
      plainValue("Text_interval", "24:00:00").at(150, 204),
      endingCaption("lbl_output", "자원 생산량: ").at(107, 160),
      foodIcon("Image_1467").at(124, 160),
      plainValue("Text_output", "Text Label").colour(kYellow).at(144, 160),
  });
}

// The game shows one of the captions: the point's own guards defend it, or whoever took it.
Element defenders() {
  // Both captions start hidden on one spot, so neither is seen until one is shown. The nested
  // strip begins 18 points above its origin, and the offset of -17.6175 brings it back to the
  // bottom of this plate, which is just as high, 114. Its first head comes to 241.16 + 76, about
  // 317, still on the backing that ends at 360; the second, at about 401, is past it.
  return plate("Image_184", "worldMapUI_port07.png", 780, 114).children({
      image("Image_183", "worldMapUI_yuchang5.png").size(358, 110).at(181, 57),
      image("Image_1373", "artText_yuchangshoujiang.png").size(140, 36).at(120, 57).hidden(),
      image("Image_278", "artText_yizhanling.png").size(110, 36).at(120, 57).hidden(),
      nested("enemyInBatSetup", "ui/worldWar/EnemyInBatSetupNode3").at(241.16, -17.6175),
  });
}

// What a resource point yields and who defends it.
const Layout information("ui/worldMapUI/MapItemBuildUI", [] {
  return screen({
      pointPanel().children({
          image("Image_95", "worldMapUI_yuchang4.png").size(410, 200).at(235, 300).children({
              pictureHolder("Image_Icon").at(205, 100),
          }),
          pointCloseButton(),
          titleGlow("Image_23").at(420, 372),
          title("Text_Name", "artText_yuchangxinxi.png"),
          production().at(640, 250),
          buildingCommand("BtnBattle", image("Image_1", "artText_yuchangtiaozhan.png").size(120, 32)).at(420, 44),
          defenders().at(420, 140),
      }),
  });
});

// The heights of the upgrade's rows, counted from the cost row.
constexpr double kLevelRow = 110;
// The step marks, the current level and `Node_next` are three separate parents, all placed at
// height 220. Their rows line up only while that height is the same: level at 330, output at 275
// and cost at 220 in the panel.
constexpr double kOutputRow = 55;

// At half scale a mark is 38×42, which fits between rows 55 points apart.
Element stepMark(std::string_view name) { return plate(name, "worldMapUI_yuchang1.png", 76, 84).scale(0.5); }

// The anchor at the bottom left makes the children's zero the holder's own place, so the cost row
// lies at the height given to the holder.
Element currentLevel() {
  return plateHolder("Image_upgrade").anchor(0, 0).children({
      plainCaption("lbl_level", "레벨업：").at(0, kLevelRow),
      levelMark("Image_lv").anchorLeft().at(122, kLevelRow),
      plainCaption("lbl_output", "생산량 증가：").at(0, kOutputRow),
      plainValue("Text_output").at(122, kOutputRow),
      endingCaption("lbl_xiaohao", "레벨업 소모:").at(116, 0),
      coinIcon("Image_638").at(136, 0),
      plainValue("Text_xiaohao").at(156, 0),
      plainCaption("lbl_output_add", "").at(-380, -100).hidden(),
      plainValue("Text_output_add").at(-190, -100).hidden(),
  });
}

// The icons start hidden. As children of `Text_time` they move with it, and their places, 26 apart
// for a width of 23, leave 3 points between them.
Element timeIcon(std::string_view name) { return image(name, "common2_zhanlidian.png").size(23, 31).hidden(); }

// Raises a resource point by a level. At the highest, `Node_yimanji` shows in place of `Node_next`.
const Layout upgrade("ui/worldMapUI/MapItemBuildUpgradeUI", [] {
  // `Node_next` shows and `Node_yimanji` is hidden at first. They are separate nodes, so reaching
  // the highest level takes two changes: hide the one and show the other.
  return screen({
      pointPanel().children({
          image("Image_95").size(382, 280).at(215, 245).children({pictureHolder("Image_Icon").at(191, 140)}),
          pointCloseButton(),
          titleGlow("Image_23").at(420, 372),
          image("Image_name").size(143, 30).at(420, 420),
          pictureHolder("Image_732").anchor(0, 0).at(670, 220).children({
              stepMark("Image_862").at(0, kLevelRow),
              stepMark("Image_862_0").at(0, kOutputRow),
          }),
          currentLevel().at(430, 220),
          container("Node_next").at(708, 220).children({
              levelMark("Image_lv").anchorLeft().at(0, kLevelRow),
              plainValue("Text_output").colour(79, 255, 50).at(0, kOutputRow),
          }),
          container("Node_yimanji").at(610, 168).hidden().children({text("text", "최대 레벨 달성").colour(kTan)}),
          buildingCommand("BtnUpgrade", image("Image_304", "artText_zhanlingshengji.png").size(120, 32)).at(420, 55),
          text("Text_time").colour(kDeepOrange).align(HAlign::Right).anchorRight().at(630, 118).children({
              timeIcon("Image_1").at(100, 12),
              timeIcon("Image_1_0").at(126, 12),
          }),
          text("lbl_tips", "어장에서 매 3초당 자원이 산출").colour(kCopper).at(215, 330),
      }),
  });
});

// The enemy's line-up and both sides' power, before an attack on a resource point.
const Layout beforeAttack("ui/worldMapUI/MapItemEnemyInfoUI", [] {
  // The two powers mirror each other about the middle at 420: one side ends at 300 and the other
  // starts at 540, so longer figures grow outwards, away from the versus mark. The nested line-up
  // fills a band 140 high from its origin; at 242.75 it ends at 382.75, inside the plate that
  // spans 240 to 384.
  return screen({
      pointPanel().at(667, 390).children({
          plate("Image_67", "common_new_diban_02.png", 793, 144).at(420, 312),
          image("Image_123", "worldMapUI_chuzhanxinxi.png").size(268, 140).at(159, 312),
          titleGlow("Image_49").at(420, 372),
          image("Image_248", "worldMapUI_yuchang6.png").size(275, 174).scale(0.81).at(420, 168),
          versusMark("Image_249").at(420, 168),
          image("Image_378", "artText_wofangzhanli.png").size(123, 34).anchorRight().at(300, 195),
          image("Image_379", "artText_difangzhanli.png").size(144, 34).anchorLeft().at(540, 195),
          pictureHolder("Image_99").anchorLeft().at(540, 153),
          pictureHolder("label_title").anchorRight().at(300, 153),
          title("Image_2", "artText_chuzhanxinxi.png"),
          text("Text_2").fontSize(24).colour(243, 192, 75).anchorLeft().at(400, 120),
          buildingCommand("Button_1", image("Image_1", "artText_kaizhan.png").size(80, 32)).allStates().at(420, 44),
          nested("enemyInBatSetup", "ui/worldWar/EnemyInBatSetupNode2").at(273.2907, 242.7542),
          label("Text_18", "").anchorLeft().at(420, 168),
          image("Image_4", "artText_difangzhandui.png").size(61, 35).at(140, 335),
          label("Text_name", "").centred().at(140, 290),
          text("Text_dia").colour(kIvory).box(600, 53).centred().at(420, 104),
          pointCloseButton(),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
