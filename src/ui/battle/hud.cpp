/*
 * Builds the screen of a running battle and two smaller layouts that it embeds by path: the
 * stage's task and the choice of automatic skills. The functions before each layout return parts
 * of it, placed relative to the container they hang in. The path strings given to nested must
 * match those of the layouts below. The damage panel and the skill choice start hidden, while the
 * task starts out of view above the top edge.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// Anchored on the left, so a longer number grows away from the icon before it and never into it:
// the silver icon is centred at 300 and its amount starts at 322.
Element counter(std::string_view name, std::string_view amount) { return label(name, amount).colour(kIvory).anchorLeft(); }

// The container sits at y = 750, the top of the screen, so negative heights lead down into view.
// PauseBtn counts from the bar's own lower left corner instead, which is (642, 706) on the screen;
// its (652, -42) is therefore (1294, 664), right above the help button at (1294, 594).
Element topEdge() {
  return container("node_top").at(0, 750).children({
      plate("top_bg", "common_zhandoudikuang.png", 692, 44).anchor(1, 1).at(1334, 0).children({
          image("item", "common2_baowu.png").size(45, 41).at(50, 22),
          counter("ItemTxt", "888888888888").at(80, 22),
          goldIcon("Silver").at(300, 22),
          counter("SilverTxt", "9999999999").at(322, 22),
          image("Clock", "common_shijian.png").size(30, 30).at(540, 22),
          counter("Time", "00:00").at(564, 22),
          button("PauseBtn", "common_zantingup.png").disabled("common_bofangup.png").size(59, 60).at(652, -42),
      }),
      helpButton("wenhao").allStates().at(1294, -156),
      // It waits above the screen until its tab brings it down.
      nested("guankarenwu", "ui/battle/guankarenwu").at(300, 138),
      pictureButton("Button_4", "battle_task.png").size(134, 55).anchor(0.5, 1).at(300, 0).children({
          image("Image_1", "artText_task.png").size(64, 30).at(67, 28),
      }),
  });
}

// Parts without a place stand on the container's origin, which keeps the two bars and their frame
// concentric. LoadingBar_Front is a small picture stretched to about 511 by 16, to lie within the
// 516 by 17 of LoadingBar_FrontShow.
Element bossBar() {
  return container("Node_process").children({
      label("Text_remainTime", "00:00:30", 24).colour(kRed).at(0, -38),
      image("Image_109", "battle_baoshi1.png").size(556, 40),
      progressBar("LoadingBar_Front", "common2_jindutiao1.png").size(93, 22).scale(5.5, 0.72),
      progressBar("LoadingBar_FrontShow", "battle_baoshi2.png").size(516, 17).colour(kRed),
      image("Image_x", "boss_×.png").size(21, 24).at(205, 0),
      label("Text_leftTime", "", 24).colour(kYellow).anchorLeft().at(218, 0),
  });
}

// The origin is the middle of the screen's right edge, so negative x leads inwards. The boss bar
// at (-667, 295) thus lands at (667, 670), top centre. As it is a child of this panel, hiding the
// panel hides it too.
Element damagePanel() {
  // Slot 2 is the middle one: n = 1, 2, 3 give x = -235, -150, -65, centred on the background
  // plate.
  const auto reward = [](int n) { return itemSlot(numbered("reward_icon", n)).scale(0.7).at(-150 + 85 * (n - 2), -85); };
  return container("Node_15").at(1334, 375).children({
      bossBar().at(-667, 295),
      plate("Image_105", "battle_task_bg.png", 299, 316).at(-150, 10),
      reward(1),
      tanLabel("Text_29", "보상: ", 24).anchorLeft().at(-270, 60),
      reward(2),
      tanLabel("Text_30", "피해량:", 24).anchorLeft().at(-270, 120),
      reward(3),
      coinIcon("Image_108").at(-255, 5),
      label("Text_MyHurt", "123456", 22).anchorLeft().at(-180, 120),
      label("Text_hurtReward", "1235465", 22).anchorLeft().at(-230, 5),
  });
}

// Places count from the plate's lower left corner, and y = 24 is half its height. The last label
// keeps a literal %s, which has to be filled in before the banner is shown.
Element rampageBanner() {
  return plate("Image_103", "common_mingchengdi.png", 300, 48).children({
      label("Text_25", "적군 폭주", 18).colour(kRed).at(58, 24),
      image("Image_104", "common2_zengqiang3.png").size(44, 44).scale(0.7).at(124, 24),
      label("Text_26", "부대의 공격력 + %s,", 14).colour(kRed).anchorLeft().at(148, 24),
  });
}

// The controls and read-outs of a running battle. The five captains hang on the anchors down the left edge.
const Layout hud("ui/battle/BattleUI", [] {
  // The anchors Node_1 to Node_5 go down in steps of 141, from y = 681 to 117. The skill choice
  // comes last so that it lies over the other controls when shown.
  return screen({
      topEdge(),
      pictureButton("Button_Auto", "battle_zidong.png").size(111, 103).at(1270, 58).children({
          image("Image_Text", "artText_auto.png").size(64, 30).at(55.5, 51.5),
      }),
      pictureButton("Button_Speed", "battle_speed_1.png").size(58, 58).at(1294, 152),
      each(1, 5, [](int n) { return container(numbered("Node_", n)).at(58, 681 - 141 * (n - 1)); }),
      effect(100108).size(200, 100).scale(0.9).anchor(0.5, 0).at(1095, 0),
      button("Button_setting", "common2_chilun.png").size(69, 69).at(1160, 44),
      damagePanel().hidden(),
      container("mountSkill").at(190, 58).children({
          image("Image_96", "battle_mount.png").size(88, 88),
          pictureHolder("icon").scale(0.85),
      }),
      rampageBanner().at(280, 615),
      nested("settingUI", "ui/battle/SetAutoSkillUI").at(kScreenCentre).hidden(),
  });
});

// Captions and conditions share the left edge x = -120. Captions are 67 apart and a condition
// stands 27 below its caption, as with 95 and 68, so move both together.
Element taskCaption(std::string_view name, std::string_view words, double y) {
  return tanLabel(name, words, 18).anchorLeft().at(-120, y);
}

Element taskCondition(std::string_view name, std::string_view words, double y) {
  return text(name, words).fontSize(16).colour(kTaupe).anchorLeft().at(-120, y);
}

// What a stage asks: its victory condition, and a side quest with its reward.
const Layout stageTask("ui/battle/guankarenwu", [] {
  // The strings of digits are samples for the two condition texts. The origin is near the middle
  // of the background, which lets the HUD move the whole card by moving one node.
  return node({
      image("Image_1", "battle_task_bg.png").size(299, 276).at(0, -8.5),
      taskCaption("Text_11", "승리 조건: ", 95),
      taskCaption("Text_11_Copy", "서브 퀘스트：", 28),
      taskCaption("Text_11_Copy_Copy", "서브 보상：", -39),
      taskCondition("tongguantiaojian", "1111111111", 68),
      taskCondition("jianglitiaojian", "1111111", 1),
      itemSlot("item").scale(0.5).at(-90, -85),
  });
});

// Which of the five captains cast their ultimate skill by themselves.
const Layout autoUltimates("ui/battle/SetAutoSkillUI", [] {
  // Column 3 is the middle: n = 1, 3, 5 give x = -299, 1, 301. Boxes and heads use the same
  // function, so box b4 is always under head role_4. The 1334-square button named bottom comes
  // first, beneath the panel, and covers the whole screen when this node is at its centre.
  const auto column = [](int n) { return 1 + 150 * (n - 3); };
  return node({
      button("bottom").size(1334, 1334),
      button("bg", "common_bg_1.png").nineSlice().size(798, 296),
      titleBar("Image_1369", 740).at(0, 119),
      label("lbl_text_1", "선택된 선장은 자동으로 필살기를 시전합니다", 24).centred().at(0, 119),
      each(1, 5, [&](int n) { return checkBox(numbered("b", n)).size(54, 55).at(column(n), -106); }),
      each(1, 5, [&](int n) { return nested(numbered("role_", n), "ui/common/CharHeadNode3").at(column(n), 10); }),
  });
});

}  // namespace
}  // namespace keel::ui
