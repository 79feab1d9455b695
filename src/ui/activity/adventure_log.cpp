// The event built around one captain's adventure book: logins, tasks, challenges and exchanges pay in fragments.

#include "ui/shapes.h"

namespace keel::ui {
namespace {

constexpr Vec2 kContentCorner{46, 20};

double tabHeight(int n) { return 480 - 122 * (n - 1); }

Element rewardsTab(int n, const std::string& word) {
  const std::string lit = "artText2_" + word + ".png";
  return twoFacedButton(numbered("tian", n), "artText2_" + word + "_gray.png", lit).size(130, 110).at(-70, tabHeight(n));
}

// The event's book, with a tab for each way to earn fragments.
const Layout adventureLog("ui/activity/ShenJiang", [] {
  return screen({
      backdropSlot().scale(2.21),
      returnButton("Button_Close").disabled("common_return.png").at(1274, 718),
      image("Image_36", "common2_title_bg_4.png").size(241, 108).anchor(0, 1).at(0, 750).children({
          image("Image_37_6_86_27", "artText2_maoxianlu.png").size(130, 36).at(110, 75),
      }),
      plate("panel", "worldMapUI_frame.png", 892, 576).at(640, 345).touch().children({
          image("Image_74", "common_ChatNode2.jpg").size(816, 536).at(446, 284),
          flourishPair("huawen1", "huawen2", {446, 520}, 186),
          creamLabel("name", "5자 입니다", 24).centred().at(446, 520),
          pictureHolder("bg").at(892, 0),
          rewardsTab(1, "denglujiangli"),
          rewardsTab(2, "renwujiangli"),
          rewardsTab(3, "tiaozhanjiangli"),
          each(1, 3, [](int n) { return redDot(numbered("tishi", n)).at(-14, tabHeight(n) + 46); }),
          rewardsTab(4, "chuanzhangjiangli"),
          container("pos").at(kContentCorner),
          each(1, 4, [](int n) { return list(numbered("ListView", n)).size(800, 470).gap(2).at(kContentCorner).hidden(); }),
      }),
  });
});

// What the tabs hold.

Element rowBack(std::string_view name, double height) { return plate(name, "heroui_cw_list.png", 800, height).anchor(0, 0); }

Element rowButton(std::string_view name, std::string_view title, double y) {
  return steadyActionButton(name, title).at(708, y);
}

// One day's login rewards as a row.
const Layout loginDay("ui/activity/ShenJiangLoginNode", [] {
  return oldScreen({
      rowBack("Image_79", 156),
      plate("bg", "common_chose.png", 146, 124).at(83, 78).children({creamLabel("Text_6", "1일", 30).at(73, 62)}),
      itemSlots("i", 5, {208, 78}, 93),
      rowButton("goBtn1", "수령", 78),
  });
});

// One day's login rewards as a panel, which the game may show in place of the list of days.
const Layout loginPanel("ui/activity/ShenJiangDengLu", [] {
  return node({
      pictureHolder("Image_265").scale(1.6863, 1.3518).anchor(0, 1).at(2, 335),
      itemSlots("icon", 5, {75, 203.5}, 96),
      fixedTextButton("get", "수령").size(119, 50).at(267, 100),
  });
});

// A task with its progress and its reward.
const Layout task("ui/activity/ShenJiangRenWu", [] {
  return node({
      rowBack("Image_92", 126),
      rowButton("Button_1", "수령", 63).titleSize(28),
      valueLabel("Name", "Text Label", 22).at(136, 84),
      itemSlot("icon1").at(72, 63),
      label("State", "Text Label").colour(kIvory).at(400, 46),
  });
});

// The list of challenges under their description.
const Layout challenges("ui/activity/ShenJiangBattle", [] {
  return oldScreen({
      label("desc", "-", 16).colour(kIvory).anchor(0, 0).at(0, 454),
      plate("Image_1071", "", 800, 410).anchor(0, 0).at(0, 30),
      list("ListView").size(800, 410).at(0, 30),
      plate("Image_1", "worldWar_forbid_bg.png", 814, 30).at(400, 15).children({label("Text_1", "Text Label", 18).at(407, 15)}),
  });
});

// The five `Node_Icon` slots are spares, kept hidden outside the row.
const Layout challenge("ui/activity/ShenJiangBattleNode", [] {
  const auto reward = [](int n) { return itemSlot(numbered("i", n)).at(72 + 96 * (n - 1), 55); };
  return oldScreen({
      itemSlots("Node_Icon", 4, {470, 212}, 96).hidden(),
      rowBack("Image_79", 162),
      itemSlot("Node_Icon5").at(854, 212).hidden(),
      reward(1),
      plate("Image_445", "activity_flag_port1.png", 138, 57).at(400, 133.5),
      creamLabel("f1t", "전투 보상", 22).at(400, 133.5),
      each(2, 4, reward),
      rowButton("goBtn1", "도전하기", 55),
  });
});

// Reads as a sum: cost plus cost equals what the exchange gives.
const Layout exchange("ui/activity/ShenJiangDuiHuan", [] {
  return node({
      rowBack("Image_92", 160),
      rowButton("Button_1", "교환", 62),
      tanLabel("Name", "남은 횟수").anchorRight().at(734, 116),
      itemSlot("icon1").at(90, 80),
      plusMark("jiahao").at(185, 80),
      itemSlot("icon2").at(280, 80),
      image("denghao", "common_equal.png").size(60, 40).at(375, 80),
      label("rest", "7").colour(kGreen).anchorLeft().at(744, 116),
      itemSlot("icon3").at(470, 80),
  });
});

}  // namespace
}  // namespace keel::ui
