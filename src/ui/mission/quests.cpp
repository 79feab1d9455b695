#include "ui/shapes.h"

namespace keel::ui {
namespace {

struct Chest {
  int number;
  std::string_view points;
  double share;  ///< Of the track's length.
};

// The last chest stands short of the track's end, to stay on the bar.
constexpr Chest kChests[] = {{1, "10", 0.1}, {2, "30", 0.3}, {3, "50", 0.5}, {4, "70", 0.7}, {5, "100", 0.95}};
constexpr double kTrackLeft = 235;
constexpr double kTrackLength = 674;

double placeOf(const Chest& chest) { return kTrackLeft + kTrackLength * chest.share; }

Element chestOnPlate(const Chest& chest) {
  return chestStand(numbered("Button_bx_bg", chest.number)).at(placeOf(chest), 56).children({
      button(numbered("Button_bx", chest.number), "common2_box.png").size(80, 80).scale(0.75).at(33, 51),
  });
}

Element chestPoints(const Chest& chest) {
  return creamLabel(numbered("Text_jifen", chest.number), chest.points, 18).at(placeOf(chest), 28);
}

// The day's activity points, and the chests that they open.
Element activityBar() {
  return plate("Image_185", "common_new_diban_02.png", 922, 100).touch().children({
      image("Image_15", "common_chuanzhangxinxidi.png").size(300, 96).at(150, 50).children({
          image("Image_60", "artText_huoyuejifen.png").size(120, 30).at(115, 66),
          creamLabel("Text_jifenjindu", " ", 24).at(115, 28),
      }),
      plate("LoadingBar_bg", "heroui_bg_jingdutiao_zhanli.png", kTrackLength, 18).anchorLeft().at(kTrackLeft, 50),
      progressBar("LoadingBar_1", "heroui_bar_lan.png").size(96, 14).percent(100).anchorLeft().at(kTrackLeft + 2, 50).hidden(),
      each(kChests, chestOnPlate),
      each(kChests, chestPoints),
  });
}

Element questTab(int n, std::string_view title) {
  const Element face = raisedTab(numbered("Button_", n)).title(title).titleSize(20).titleColour(kWhite);
  return face.at(306 + 138 * n, 631.5).hidden().children({
      redDot(numbered("tishi", n)).at(128, 50),
  });
}

// The daily and the story quests, a tab each.
const Layout quests("ui/mission/MissionUI", [] {
  return screen({
      backdropSlot(),
      popupPanel("", 1334, 750).children({
          plate("Image_47", "common_new_diban_01.png", 920, 520).anchor(0.5, 1).at(835, 603),
          pictureHolder("Image_role").anchor(0, 0).at(-150, 0),
          panel("tableviewParent").size(1334, 750).touch(),
          nested("ProjectNode_1", "ui/mission/MissionItem").at(380, 463),
          questTab(1, "일일 퀘스트"),
          questTab(2, "스토리 퀘스트"),
          tanLabel("Text_1", "매일 5:00 초기화", 24).anchorRight().at(1290, 628),
          helpMark("wenhao").at(50, 620),
          activityBar().at(835, 110).hidden(),
      }),
      topBar(),
  });
});

// One quest. Its action button is a picture, whose touch the game turns on when there is something to do.
const Layout questRow("ui/mission/MissionItem", [] {
  constexpr double kSlots[] = {336.6, 446.6, 556.6, 666.5};
  return node({
      plate("Image_bg", "heroui_bg_diban03.png", 910, 138).anchor(0, 0),
      plate("Image_title_bg", "", 270, 68).anchorLeft().at(0, 84).children({
          rewardWheel("Image_rudder").at(52, 34).children({
              image("Image_mission_type", "artText_zhuxian.png").size(60, 30).at(44.5, 44),
          }),
          creamLabel("Name", "블로그 개편").centred().at(184, 34),
      }),
      plate("Image_bottom_bg", "heroui_bg_czxl_jbjsd.png", 797, 30).anchor(0, 0).at(0, 1),
      plate("Image_btn_bg", "heroui_bg_czxl_ckd.png", 110, 136).anchorRight().at(910, 69),
      plate("Button_1", "common_kongtu.png", 80, 98).at(855, 69).children({
          image("Image_1", "common2_lingqu.png").size(80, 64).at(40, 66),
          claimWord("Button_receive_text").at(40, 14),
      }),
      label("State", "완료", 18).colour(kGreen).at(740, 16),
      label("Desc", "Text Label").colour(kIvory).anchorLeft().at(14, 16),
      each(1, 4, [&](int n) { return itemSlot(numbered("icon", n)).at(kSlots[n - 1], 84).hidden(); }),
  });
});

// The current story quests: the main line over the side quests.
const Layout guide("ui/mission/MissionGuideUI", [] {
  constexpr Dialog kDialog{1200, 650};
  return screen({
      kDialog.body().children({
          kDialog.glow("Image_light"),
          image("Image_role").size(421, 587).anchor(1, 0).at(1200, 0),
          titleRibbon("Image_104").at(kDialog.titlePlace()).children({
              image("Image_66", "artText2_juqingrenwu.png").size(133, 32).at(306, 22),
          }),
          latchingCloseButton().at(kDialog.closePlace()),
          image("Image_1", "artText2_zhuxianrenwu1.png").size(130, 30).anchorLeft().at(36, 566),
          nested("ProjectNode_1", "ui/mission/MissionGuideItem").at(36, 481),
          image("Image_2", "artText2_zhixianrenwu.png").size(130, 30).anchorLeft().at(36, 438).hidden(),
          unseenPlate("Image_143", 880, 380).at(36, 35),
      }),
  });
});

// One story quest, with the button that leads to where it is done.
const Layout guideRow("ui/mission/MissionGuideItem", [] {
  constexpr double kSlots[] = {304.6, 395.5, 486.4, 577.3};
  return node({
      blockBack("Image_92", 880, 60),
      valueLabel("Name", "").at(13, 30),
      image("Image_btn", "common2_btn_bg.png").size(100, 56).at(828, 30),
      each(1, 4, [&](int n) { return itemSlot(numbered("icon", n)).scale(0.6).at(kSlots[n - 1], 30).hidden(); }),
      button("Button_1", "common_kongtu.png").allStates().nineSlice().size(100, 56).at(828, 30).children({
          image("Title", "artText_business_qianwang.png").size(64, 28).at(50, 28),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
