#include "ui/heroui/captain_shapes.h"

namespace keel::ui {
namespace {

struct Filter {
  std::string_view name;
  std::string icon;
  std::string word;
};

// The names are older than the ship types: it is the pictures that say what a tab filters.
const Filter kFilters[] = {
    {"button_all", "all01", "all02"},
    {"button_car", "tiejia01", "tiejiajian01"},
    {"button_counsellor", "paojian01", "paojian01"},
    {"button_cavalryman", "gailun01", "gailunjian01"},
    {"button_archer", "wuzhuang01", "wuzhuangshangchuan01"},
    {"button_pikeman", "gongnu01", "gongnujian01"},
};

Element filterTab(int row) {
  const Filter& filter = kFilters[row];
  return button(filter.name).size(179, 70).at(92, 605 - 80 * row).children({
      image("Image", "heroui_tab_cw_" + filter.icon + ".png").size(48, 48).at(38, 35),
      image("bg", "heroui_tab _cw_di.png").size(160, 76).at(90, 35).hidden(row > 0),
      image("Image_mz", "artText_tab_" + filter.word + ".png").size(100, 30).at(116, 35),
  });
}

// All captains in one sideways list: those that the player owns, a divider, and those still to be won.
const Layout captainList("ui/heroui/HeroUi", [] {
  return screen({
      backdropSlot(),
      topBar(),
      image("Image_4").size(323, 750).anchor(0, 0).touch().children({
          tabRail("Image_5").at(186, 371),
          each(0, 5, filterTab),
      }),
      screenHolder("panel").at(kScreenCentre).children({
          image("right_bg").size(1050, 560).anchor(0, 0).at(243.1, 126.5),
          container("leftDownPoint").at(195.3, 47.7),
          container("rightTopPoint").at(923.7, 532.2),
          container("middleNode").at(748.4, 276),
          leafArrow("Image_zuo").at(232, 375),
          leafArrow("Image_you").mirrored().at(1288, 375),
      }),
      nested("node2", "ui/heroui/WuShengNode").at(667, 96),
  });
});

Element rankPip(int n) { return image(numbered("rank", n), "common2_pin1.png").size(17, 17); }

// The head in the cell of an owned captain.
const Layout head("ui/heroui/HeroHead", [] {
  return node({
      image("Image_34", "heroui_headbg.png").size(134, 136),
      panel("Layout").clipping().size(126, 126).anchorCentre().children({pictureHolder("Image_Head").at(63, 63)}),
      image("q_bg", "common2_bg_cw_red.png").size(130, 24).at(0, -53),
      each(1, 5, [](int n) { return rankPip(n).at(-53, 71 - 18 * n); }),
      each(1, 5, [](int n) { return smallStar(numbered("star", n)).at(16 * n - 66, -53); }),
      plate("level_bg", "heroui_lv_bg.png", 37, 38).at(46, -46).children({label("level", "120", 16).at(18.5, 19)}),
  });
});

Element trainingSlot(int n) {
  const Element layers = group({
      iconBack(numbered("equBlackbg", n)).scale(0.8),
      iconLight(numbered("qualityBg", n)).scale(0.8),
      iconFrame(numbered("equBg", n)).scale(0.8),
      image(numbered("slot", n), "heroui_zhuangbei.png").size(60, 60).scale(0.8).hidden(),
      pictureHolder(numbered("equ", n)).hidden(),
  });
  return layers.at(-55 + 80.4 * (n - 1), -26);
}

// An owned captain, with the four trainings of its rank.
const Layout ownedCell("ui/heroui/HeroInfoActivated", [] {
  return node({
      plate("bgBox", "heroui_cw_list.png", 490, 140),
      nested("Node_Head", "ui/heroui/HeroHead").at(-176, 0),
      pictureHolder("IconJob").scale(0.7).at(-78, 42),
      label("NameText", "하하하하하하", 22).anchorLeft().at(-54, 42),
      image("line", "heroui_line_cw.png").size(330, 2).at(66, 19),
      image("zizhi", "common_zizhi_12.png").size(74, 32).anchorRight().at(224, 43),
      redDot("tishi").size(17, 17).at(236, 61),
      each(1, 4, trainingSlot),
  });
});

// Stands between the owned captains and those on its right, which are not activated yet.
const Layout divider("ui/heroui/HeroInfoLine", [] {
  return node({
      image("Image_1", "heroui_bg_cw_youcwjh.png").size(32, 190),
      image("Image_3", "artText_cw_youchechuanzhangweijihuo.png").size(26, 160),
  });
});

Element namePlate(std::string_view name) { return image(name, "heroui_bg_cw_mzd.png").size(160, 82).at(0, -197); }

// The full-length portrait on the card of a captain not yet owned. The fragment bar and the pips take turns.
const Layout portrait("ui/heroui/HeroHead_copy", [] {
  return node({
      panel("Layout").clipping().size(160, 450).anchorCentre().children({pictureHolder("Image_Head_2").at(80, 225)}),
      namePlate("Image_di"),
      image("q_bg", "heroui_qqq1.png").size(160, 31).at(0, -192),
      pictureHolder("Image_32").at(-56, 212),
      image("Image_di_0", "heroui_bg_cw_czxxd.png").size(24, 131).at(-62, 116),
      each(1, 5, [](int n) { return image(numbered("star", n), "heroui_cw_xingxing.png").size(20, 20).at(-62, 188 - 24 * n); }),
      growthTrough("Image_jdt", 120).at(10, -222).hidden().children({
          fragmentMark("Image_2").at(-12, 9),
          growthBar("soulProgressBar", 115).at(60, 9),
          label("soulNumText", "", 14).at(60, 9),
      }),
      each(1, 5, [](int n) { return rankPip(n).at(18 * (n - 3), -222); }),
      pictureHolder("level_bg").at(46, -46),
  });
});

// A captain not yet owned.
const Layout unownedCard("ui/heroui/HeroInfoUnactivated", [] {
  return node({
      nested("Node_Head", "ui/heroui/HeroHead_copy"),
      namePlate("Image_17"),
      label("NameText", "하하하").at(0, -192),
      pictureHolder("zizhi").at(0, -160),
      plate("bgBox", "heroui_card_cw_czkuang.png", 168, 484),
      pictureHolder("Image_18").at(-56, 212),
      pictureHolder("IconJob").at(-56, 212),
      redDot("tishi").size(25, 25).at(74, 232),
  });
});

// One captain in brief: its cell, with name, level, quality and experience written over the right part.
const Layout summary("ui/heroui/showHeroInfo", [] {
  return root("Layer", 290, 110, {}).children({
      image("Image_bg").size(290, 110).opacity(0).at(145, 55),
      nested("ProjectNode_55", "ui/heroui/HeroInfoActivated").scale(0.82, 0.8).at(145, 55),
      label("Text_Name", "에드먼드").anchorLeft().at(85, 88),
      valueLabel("Text_LV", "Lv.23").at(85, 50),
      valueLabel("Text_quality", "--").at(200, 50),
      plate("Image_758", "common_expbar_bg.png", 200, 12).at(185, 22),
      progressBar("LoadingBar_11", "common_expbar.png").size(195, 6).at(185, 22),
      label("Text_CurExp", "0/100", 14).at(185, 22),
  });
});

}  // namespace
}  // namespace keel::ui
