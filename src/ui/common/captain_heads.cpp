#include "ui/shapes.h"

namespace keel::ui {
namespace {

Element headWindow() {
  return panel("Layout").clipping().size(80, 80).anchorCentre().children({
      pictureHolder("Image_Head").at(40, 40),
  });
}

Element star(int n) { return smallStar(numbered("star", n)); }

Element pip(std::string_view name) { return image(name, "common2_pin1.png").size(17, 17); }

// A captain's head in a square window, with level, rank pips, stars and name around it.
const Layout simpleHead("ui/common/HeroHeadSimple2", [] {
  return node({
      headWindow(),
      image("morale", "battle_heisejindu.png").size(80, 80).anchor(0.5, 0).at(0, -40).hidden(),
      headFrame("Image_Quality"),
      label("Text_Lv", "1").align(HAlign::Right).anchorRight().at(39, -25),
      each(1, 5, [](int n) { return pip(numbered("rank", n)).at(15 * (n - 3), 40); }),
      each(1, 5, [](int n) { return star(n).at(15 * (n - 3), -40); }),
      text("Text_Name", "선장 이름").fontSize(18).colour(kIvory).box(105, 40).centred().at(0, -67),
  });
});

constexpr double kCardStars[] = {-27.9999, -13.9999, -0.0001, 14.0002, 28.0003};
constexpr Vec2 kCardPips[] = {{-34, -68.9964}, {-17, -71.9965}, {0.0002, -71.9965}, {17, -71.9965}, {34, -67.9964}};

// A captain's picture on a small card.
const Layout smallCard("ui/common/IconHero", [] {
  constexpr int kSharedTag = 17;  // the back and the window carry one tag; they are told apart by name
  return node({
      image("Image_bg_black", "common2_herobg_black.png").size(179, 167).tag(kSharedTag),
      panel("layout").clipping().touch().size(130, 110).anchorCentre().tag(kSharedTag).children({
          pictureHolder("icon").scale(0.8).at(70.2, 55),
      }),
      image("bg", "common2_herobg.png").size(174, 161).touch(),
      image("qualityTop", "common2_heroTop1.png").size(106, 50).at(0, 66),
      image("qualityZuo", "common2_hero1.png").size(53, 53).at(-60, 54),
      image("qualityYou", "common2_hero1.png").size(53, 53).at(60, 54),
      label("name", "").at(0, -98),
      each(1, 5, [](int n) { return star(n).at(kCardStars[n - 1], -57.9993); }),
      each(1, 5, [](int n) { return pip(numbered("j", n)).at(kCardPips[n - 1]); }),
  });
});

// The heads of a line-up.

Element stars(double y) {
  constexpr double kPlaces[] = {-27.9999, -14, 0.0002, 14.0002, 28.0002};
  return each(1, 5, [&](int n) { return star(n).at(kPlaces[n - 1], y); });
}

Element pips(double lastX, double y) {
  const double places[] = {-33.9997, -17, 0.0002, 17.0001, lastX};
  return each(1, 5, [&](int n) { return pip(numbered("j", n)).at(places[n - 1], y); });
}

// The bar of "hp" or of "mp" on its back.
Element gauge(const std::string& what) {
  return group({
      image(what + "Bg", "instanceMapUI_progress01.png").size(86, 12),
      progressBar(what + "Bar", "common2_bar_" + what + ".png").size(86, 10).scale(0.95, 0.75).percent(100),
  });
}

Element gauges(double y) { return group({gauge("hp").at(0, y), gauge("mp").at(0, y - 12)}); }

Element fallenMark() { return image("zhenwang", "artText_yizhenwang.png").size(49, 25); }

Element level() { return label("lv", "99", 18).anchorRight(); }

Element nameLine(std::string_view name) { return text(name, "최대다섯글자+2").box(125, 23); }

Element checkCircle(std::string_view name, std::string_view frame) {
  return plate(name, frame, 54, 55).nineSlice(17, 18, 20, 19).at(0, -101).hidden();
}

// A captain in a line-up, with every mark of its state. The bare form has a larger head and no frame around it.
Element lineUpHead(bool bare) {
  return node({
      plate("back", "instanceMapUI_readytobattle02.png", 150, 210).nineSlice(16, 16, 28, 28).at(0, 4).hidden(),
      plate("gou", "instanceMapUI_readytobattle01.png", 150, 210).nineSlice(19, 19, 22, 22).at(0, 4).hidden(),
      image("yishangzhen", "artText_yichuzhan.png").size(70, 26).at(0, 91).hidden(),
      headWindow().scale(bare ? 1.2 : 1).at(0, 20),
      plate("black", "common_dikuang.png", 88, 88).nineSlice(10, 10, 155, 12).at(0, 20).hidden(bare),
      headFrame("Quality").touch().at(0, 20).hidden(bare),
      stars(-27),
      gauges(-42),
      fallenMark().at(0, 91),
      image("Image_team", "instanceMapUI_readytobattle03.png").size(76, 44).at(0, 91).hidden(),
      level().at(36, -7),
      pips(34.0001, 69).hidden(bare),
      nameLine("TxtName").align(HAlign::Centre).at(0, -48),
      nameLine("Name").centred().at(0, -72).hidden(),
      checkCircle("circle", "common_dengjikuang.png"),
      checkCircle("circle_choosing", "common_dengjikuang1.png"),
      image("Selected", "common_xuanzhongtouxiang.png").size(116, 116).at(0, 20),
      image("zizhi", "common_zuigaopinzhi.png").size(103, 103).at(0, 20).hidden(bare),
      image("ImgArmType", "heroui_icon_job2.png").size(50, 52).scale(0.5).at(-26, 46),
  });
}

const Layout framedHead("ui/common/CharHeadNode2", [] { return lineUpHead(false); });
const Layout bareHead("ui/common/CharHeadNode4", [] { return lineUpHead(true); });

// A captain on a card of the fleet choice. The fleet's number and the two marks share its top: the game shows one.
const Layout fleetCard("ui/common/CharHeadNode5", [] {
  return node({
      plate("back", "common_new_diban_02.png", 120, 180).nineSlice(13, 11, 28, 32).anchor(0.5, 1).at(0, 90),
      headWindow().at(0, 13),
      headFrame("Quality").touch().at(0, 13),
      stars(-34),
      image("img_team2", "artText2_dui.png").size(32, 26).scale(0.8).anchorLeft().at(0, 79),
      image("img_team1", "artText2_upper1.png").size(28, 26).scale(0.8).anchorRight().at(3, 79),
      image("yishangzhen", "artText3_shangzhen.png").size(70, 32).scale(0.66).at(0, 79),
      fallenMark().scale(0.8).at(0, 79),
      level().at(36, -14),
      pips(34.0002, 60),
      label("TxtName", "최대 5자", 18).box(125, 23).align(HAlign::Centre).at(0, -52),
      plate("Selected", "common_xuanzekuang.png", 120, 150).nineSlice(8, 8, 9, 9).anchor(0.5, 1).at(0, 90).hidden(),
      image("ImgArmType_color", "heroui_qq_q1.png").size(35, 44).anchor(0, 1).at(-60, 90),
      image("ImgArmType", "heroui_czxl_4.png").size(35, 35).at(-42.5, 71),
      gauges(-69),
  });
});

// A compact head with its hit points, which stand in the place of its name.
const Layout headWithHitPoints("ui/common/CharHeadNode", [] {
  return node({
      image("Image_2", "battle_xinxitu.png").size(114, 135).at(0, -19),
      compactHead("Node_Head"),
      progressBar("HpBar", "common_bar.png").size(70, 6).percent(100).at(0, -50),
      label("hp", "9999", 16).at(0, -68),
  });
});

// A compact head in a frame with a name label of its own.
const Layout headInFrame("ui/common/CharHeadNode3", [] {
  return node({
      image("img_bg", "common_avatar_frame.png").size(140, 160),
      compactHead("Node_Head").at(0, 6),
      label("Text_Name", "Text Label", 18).at(0, -54),
  });
});

}  // namespace
}  // namespace keel::ui
