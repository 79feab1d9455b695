/*
 * Lays out the screen of one captain: a column of tabs down the right edge, a clipped area with
 * two empty containers, a camp tip and the captain's name in the top bar. A second layout is the
 * page of the training tab, with four tabs of its own over an area for their pages. Both keep
 * parts hidden or empty by name for the game to fill.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

// Puts two pictures of the same word, 01 and 02, on one spot in the middle of the 140×76 button.
// An empty `dot` means the tab gets no red dot.
Element sideTab(std::string_view name, const std::string& word, std::string_view dot, double y) {
  return button(name).size(140, 76).anchorLeft().at(1194, y).children({
      image("Image_an", "artText_czxl_" + word + "01.png").size(116, 56).at(70, 38),
      image("Image_liang", "artText_czxl_" + word + "02.png").size(116, 56).at(70, 38),
      when(!dot.empty(), redDot(dot).size(17, 17).at(128, 64)),
  });
}

Element campTip() {
  // One arrow serves both ends of the title: the copy is renamed and mirrored, and 153 is 17 from
  // the right edge of the 170 wide tip.
  const Element arrow = smallArrow("Image_2");
  return plate("detail", "common_bg_tip.png", 170, 200).at(200, 435).hidden().children({
      creamLabel("Text_2", "진영 상세정보", 18).at(85, 176),
      arrow.at(17, 176),
      arrow.named("Image_3").mirrored().at(153, 176),
      text("des", "여: 여행자, 보물을 찾아 나서는 과정을 즐기는 떠돌이 모험가").fontSize(18).box(144, 131).anchor(0.5, 1).at(85, 152),
  });
}

// One of the player's captains, and the hub of its growth pages. The first tab is training, whatever its name says.
const Layout detail("ui/heroui/HeroAttribUI", [] {
  // The tabs are 76 apart, their own height, so they touch without overlapping, and 1194 plus 140
  // ends at the screen's width of 1334. Several dots share the name `tishi`, so a search for one
  // has to start from its tab. The camp tip comes after the clipped panel and therefore lies over
  // it.
  return screen({
      backdropSlot(),
      popupPanel("", 1334, 750).children({
          sideTab("Equip_Button", "xunlian", "", 581),
          sideTab("Jiban_Button", "jiban", "tishi2", 505),
          sideTab("Shenqi", "zhuanshu", "tishi", 429),
          sideTab("Talent", "tianfu", "tishi", 353),
          sideTab("Talent_Copy", "tupo", "tishi", 277),
          sideTab("Zhuanjing", "zhuanjing", "tishi", 201),
          plate("Image_Content", "", 970, 570).opacity(0).at(kScreenCentre),
          container("Node_left").at(169, 268).hidden(),
          plate("Image_SwallowTouch", "", 1334, 750).opacity(0).at(kScreenCentre),
      }),
      panel("Layout").clipping().size(1200, 750).children({
          container("firstNode"),
          container("secondNode"),
          leafButton("Button_Right").pressed("heroui_chuanzhangxlzuo.png").allStates().mirrored().at(492, 88),
          leafButton("Button_Left").pressed("heroui_chuanzhangxlzuo.png").allStates().at(44, 87),
      }),
      campTip(),
      topBar().children({
          image("Image_q").size(217, 31).at(-367, -24).children({
              image("Image_pai").size(35, 35).at(0, 15.5),
              label("name_txt", "에드먼드 +2", 22).at(108.5, 15.5),
          }),
      }),
  });
});

Element growthTab(std::string_view name, std::string_view title, double x) {
  constexpr std::string_view kLit = "heroui_tab_sanji_xunlian02.png";
  // At height 520 a tab 57 high ends at 491.5, just above the page area, which is 490 high. The
  // four tabs stand about one width of 138 apart.
  const Element tab = twoFacedButton(name, "heroui_tab_sanji_xunlian01.png", kLit).size(138, 57).at(x, 520);
  return tab.title(title).titleColour(kWhite).titleShadow().children({redDot("Image_red").size(25, 25).at(126, 47)});
}

// The page of the training tab: four tabs of its own above the area of their pages.
const Layout growthTabs("ui/heroui/HeroAttribRight_UI", [] {
  return node({
      container("root").children({image("top_bg").size(670, 490).anchor(0, 0)}),
      redDot("tishi").at(-71, 13),
      growthTab("Button_xunlian", "훈련", 75),
      growthTab("Button_levelup", "레벨업", 213),
      growthTab("Button_jineng", "스킬", 352),
      growthTab("Button_shengxing", "승성", 488),
  });
});

}  // namespace
}  // namespace keel::ui
