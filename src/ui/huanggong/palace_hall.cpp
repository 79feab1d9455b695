#include <cstdlib>

#include "ui/huanggong/court_shapes.h"

namespace keel::ui {
namespace {

constexpr double kMiddle = 546.94;

struct Pillar {
  std::string_view name;
  int offMiddle;  ///< In pillars; negative to the left.
  std::string_view head;
  std::string_view caption;
  bool hasDot;
};

constexpr Pillar kPillars[] = {
    {"Button_Salary", -2, "huanggong_fengshang.png", "artText_fengshang.png", true},
    {"Button_Respect", -1, "huanggong_jinjian.png", "artText_jinjian.png", true},
    {"Button_Tax", 0, "huanggong_zhufu.png", "artText_zhufu.png", true},
    {"Button_PubEnemy", 1, "huanggong_sheding.png", "artText_sheding.png", false},
    {"Button_Shop", 2, "huanggong_baoku.png", "artText_huangjiabaoku.png", false},
};

Element pillar(const Pillar& it) {
  const Vec2 place{kMiddle + 250 * it.offMiddle, 310.0 - 43 * std::abs(it.offMiddle)};
  return button(it.name, "huanggong_zhuti.png").allStates().size(108, 260).at(place).children({
      image("Image_Head", it.head).size(190, 151).at(54, 306),
      image("Image_Label", it.caption).size(40, 162).at(54, 125),
      touchArea(187, 382).at(54, 191),
      when(it.hasDot, redDot("tishi").at(140, 372)),
  });
}

// The seat of the guild that holds the royal city: an arch of pillars, each leading to one of the court's affairs.
const Layout hall("ui/huanggong/HuangGongMain", [] {
  constexpr double kBandY = 30;
  return screen({
      plate("Image_bg", "huanggong_5.jpg", 1334, 750).at(kScreenCentre).touch(),
      image("panel", "common_kongtu.png").size(1093.88, 577.5).at(kScreenCentre).touch().children({
          each(kPillars, pillar),
          plate("Image_1", "huanggong_times_bg.png", 972, 73).at(kMiddle, kBandY),
          courtFlag("Image_7").scale(0.8).at(190, kBandY),
          label("Text_FactionName", "----", 24).colour(kCream).anchorLeft().at(236, kBandY),
          kingsEmblem().at(630, kBandY),
          label("Text_12_Copy", "국왕:", 24).colour(kTan).at(696, kBandY),
          label("Text_Name", "--", 24).colour(kCream).anchorLeft().at(732, kBandY),
      }),
      topBar(),
  });
});

// Pays the holder of a court office for the day. The game shows either the offer or the band that says it is paid.
const Layout salary("ui/huanggong/baiGuanNode", [] {
  const Element ornament = image("Image_3", "common2_wingicon.png").size(24, 24);
  return screen({
      courtPanel("huanggong_bg1.jpg").children({
          courtTitleBand("Image_Title"),
          label("Text_15", "국왕의 포상", 24).at(kCourtTitlePlace),
          label("text1", "당신은", 24).align(HAlign::Centre).at(360, 366).hidden(),
          text("text2", "1234.0").fontSize(24).colour(kGreen).align(HAlign::Centre).at(440, 366).hidden(),
          label("text3", ",아래 포상 수령 가능：", 24).anchorLeft().at(482, 366).hidden(),
          plate("Image_2", "huanggong_diban.png", 472, 210).at(kCourtMiddle, 222).hidden().children({
              ornament.at(176, 182),
              ornament.named("Image_4").mirrored().at(296, 182),
              image("Image_5", "artText_jiangli.png").size(64, 31).at(236, 182),
          }),
          image("Image_1", "common_wingbg.png").size(371, 30).at(kCourtMiddle, 222).hidden().children({
              label("text4", "금일 포상 수령 완료", 24).align(HAlign::Centre).at(185.5, 15),
          }),
          textButton("button", "확인").allStates().at(kCourtMiddle, 60).hidden(),
          courtCloseButton().at(kCourtClosePlace),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
