#include "ui/shapes.h"

namespace keel::ui {
namespace {

// Its word comes as a dark and a lit picture. Every tab starts lit.
Element seasonTab(int n, const std::string& word) {
  const Element face = button(numbered("Button_", n), "common_kongtu.png").allStates().nineSlice().size(200, 76);
  return face.at(126, 680 - 90 * n).children({
      railKnob("Image").at(30, 38),
      image("Image_1", "artText2_" + word + "01.png").size(106, 29).at(126, 38).hidden(),
      litRailTab("select").at(113, 38).children({
          litRailKnob("Image").at(-2, 40),
      }),
      image("Image_2", "artText2_" + word + "02.png").size(114, 32).at(126, 38),
  });
}

// The season's screen: four tabs on the left choose the page on the right.
const Layout frame("ui/season/Season", [] {
  return screen({
      backdropSlot(),
      popupPanel("", 1334, 750).children({container("Node_Page").at(773.72, 337.5)}),
      railBacking("Image_172").at(175, 375).children({
          tabRail("Image_91").at(76, 375).children({
              seasonTab(1, "saijirenwu"),
              seasonTab(2, "saijishuoming").hidden(),
              seasonTab(3, "saijishangdian").hidden(),
              seasonTab(4, "saijijiangli").hidden(),
          }),
      }),
      topBar(),
  });
});

// The page that lists the season's tasks.
const Layout tasks("ui/season/SeasonTask", [] {
  return node({
      plate("Image_67", "common_new_diban_01.png", 1000, 760).hidden(),
      list("ListView").size(990, 750).gap(3).gravity(Gravity::CentreHorizontal).anchorCentre(),
  });
});

// An item's picture, under its frame and back. The caption lies across the frame.
Element framedItem(Vec2 place, const Elements& caption = {}) {
  return group({
      pictureHolder("icon").at(place),
      image("icon_bg", "common2_icon5.png").size(88, 88).at(place).children({
          image("qualityBg", "common_quality_5.png").size(80, 80).at(44, 44),
          group(caption),
      }),
  });
}

Element taskProgress() {
  return group({
      plate("Image_bg_bar", "common_bar_bg.png", 334, 12).at(187, 24),
      progressBar("LoadingBar", "common_expbar.png").size(330, 6).percent(100).at(187, 24),
      container("Node_jindu").at(28, 56).children({
          chestStand("Image_jindu1").scale(0.6),
          label("Text_jindu", "30%", 14).at(0, 3),
      }),
  });
}

// The locked look and the claim look, one on the other. Both are pictures, whatever their names say.
Element claimColumn() {
  constexpr double kMiddle = 938.5;
  return group({
      plate("Image_3", "common2_btn_bg.png", 95, 136).at(kMiddle, 68),
      image("Button_gray", "common2_suo1.png").size(80, 64).at(kMiddle, 86).children({
          image("Image_4", "artText2_weikaiqi.png").size(80, 30).at(40, -22),
      }),
      image("Button_receive", "common2_lingqu.png").size(80, 64).at(kMiddle, 86),
      claimWord("Button_receive_text").at(kMiddle, 32),
  });
}

// One task. The game shows either the time left or the word for done.
const Layout taskRow("ui/season/SeasonTaskNode", [] {
  constexpr Vec2 kStatus{780, 116};
  const Elements openCaption{
      image("Image_374", "worldWar_remain_bg_2.png").size(320, 26).scale(0.25, 1).at(44, 44),
      label("Text_116", "오픈", 18).at(44, 44),
  };
  return node({
      plate("Image_1", "common_new_diban_02.png", 986, 136).at(493, 68),
      plate("bg", "", 986, 136).nineSlice(549, 0, 78, 134).at(493, 68),
      plate("title_bg", "season_name_bg.png", 340, 37).anchorLeft().at(2, 116),
      valueLabel("title", "첫번째 퀘스트는 무엇일가요?", 22).at(16, 116),
      label("target", "목표: 첫 퀘스트의 목표").colour(kIvory).anchorLeft().at(354, 116),
      label("state", "완료", 18).colour(kGreen).align(HAlign::Right).at(kStatus),
      tanLabel("time", "남은시간: 10일 10시간").centred().at(kStatus),
      taskProgress(),
      image("Image_text", "artText_season_hint2.png").size(214, 37).at(725, 52),
      framedItem({460, 52}, openCaption),
      itemSlots("reward", 3, {625, 52}, 100),
      claimColumn(),
  });
});

// A bubble that names one item.
const Layout itemTip("ui/season/ItemShow", [] {
  return node({
      plate("Image_Content", "common_bg_tip.png", 400, 138).nineSlice(33, 33, 34, 34).at(0, 1.5),
      framedItem({-135, 0}),
      label("desc", "Text Label", 24).align(VAlign::Centre).anchorLeft().at(-80, 0),
  });
});

}  // namespace
}  // namespace keel::ui
