// Looking at another player, at one of that player's captains, and at any captain of the game.

#include "ui/common/inspection_shapes.h"
#include "ui/heroui/captain_card.h"
#include "ui/heroui/captain_shapes.h"

namespace keel::ui {
namespace {

// The left half: a full figure over its power.
Element figure(bool withAptitude) {
  // Only the captain page passes true. The profile page leaves the aptitude out, so code that
  // serves both pages can't count on finding it. `zhanli` is an empty container just right of the
  // power caption, at the same height of 69, where the power figure can be put.
  return container("node_rewnu").children({
      pictureHolder("body").at(270, 400),
      image("Image_197", "heroui_bg_czxl_zhanlidi.png").size(329, 65).at(267, 69),
      image("Image_198", "artText_czxl_zhanli.png").size(71, 34).anchorRight().at(198, 69),
      when(withAptitude, cardAptitude().at(284, 128)),
      container("zhanli").at(232, 69),
  });
}

Element rightPanel() { return popupPanel("common_new_diban_01.png", 700, 580).at(907, 375); }

// The caller sets the place because the two pages measure it differently: the profile puts the
// title on the screen at 90, 727, while the captain page makes it a child of the top bar at -577,
// -23.
Element admiralTitle(std::string_view name) { return image(name, "artText3_tiduxinxi.png").size(121, 34); }

// What follows the title in the top bar.
Element captainName(double stripX) {
  // Places are offsets inside the top bar, so the group belongs among the bar's children. Only the
  // strip's x differs between callers, -374 or -367. The badge and the name are children of the
  // strip and move with it, and their y of 15.5 is half of its height of 31.
  return group({
      image("Image_732", "heroui_chuanzhangxljt.png").size(23, 20).at(-499, -23),
      image("Image_q").size(217, 31).at(stripX, -23).children({
          image("Image_pai_921").size(35, 35).at(17.5, 15.5),
          creamLabel("name_txt_279", "에드먼드 +4", 22).at(116, 15.5),
      }),
  });
}

// `top` is the section's upper edge in the panel, since the back and the strip hang from their
// upper left corners. The places set here replace the ones the shared shapes come with. A section
// starts at 5 and is 690 wide, so its middle is 350. With `top` 345 the title stands at 328 and
// the glow at 313.
Element profileSection(const std::string& name, std::string_view titleWord, double top, double height) {
  return group({
      sectionBack(name + "_bg", height).at(5, top),
      sectionStrip(name + "_titlebg").at(5, top),
      sectionGlow(name + "_guang").at(350, top - 32),
      sectionTitle(name + "_title", titleWord, 104).at(350, top - 17),
  });
}

// Only the value is placed here. The caption has to arrive with its place already set.
Element fact(const Element& caption, std::string_view name, std::string_view sample, double x, double y) {
  return group({caption, sectionValue(name, sample).at(x, y)});
}

// All captions start at 256 and take their height from the value, so only the value's x has to
// follow the caption's length: 306 leaves it 50, and 412 leaves the longest one 156.
Element middleFact(std::string_view caption, std::string_view words, std::string_view name, std::string_view sample, Vec2 value) {
  return fact(plainCaption(caption, words).at(256, value.y), name, sample, value.x, value.y);
}

// Both columns are fixed here, with 59 between caption and value, so a caller chooses nothing but
// the row.
Element rightFact(std::string_view caption, std::string_view words, std::string_view name, std::string_view sample, double y) {
  return fact(text(caption, words).colour(kTan).at(553, y), name, sample, 612, y);
}

// The four row heights are measured in the panel, not in the section. They have to stay between
// 575 and 345, the edges of the `info` section behind them. The lowest row, 382, is 37 above that
// lower edge.
Element playerFacts() {
  constexpr double kName = 506, kSecond = 462, kThird = 422, kFourth = 382;
  return group({
      image("Image_517", "PlayerInfo_zs.png").size(124, 124).at(115, 470),
      image("flag", "common_kongtu.png").size(70, 70).at(115, 470),
      text("Text_246", "이름：").fontSize(24).colour(kTan).at(293, kName),
      sectionValue("name", "[S100]푸른바다 +4").fontSize(24).colour(kCream).at(322, kName),
      image("Image_10", "artText_ shezhivip.png").size(56, 25).anchorLeft().at(555, kName),
      middleFact("t5", "직위: ", "Official", "원장", {306, kSecond}),
      rightFact("t3", "경기장 순위:", "Rank", "12345", kSecond),
      middleFact("t1", "레벨：", "Lv", "100", {316, kThird}),
      fact(text("t2", "길드:").colour(kTan).at(67, kFourth), "FactionName", "슈퍼 바나나 연맹", 98, kFourth),
      rightFact("t3_Copy", "쟁탈전 티어:", "RankDuanwei", "실버", kFourth),
      rightFact("t3_Copy_Copy", "쟁탈전 랭킹:", "RankWushuang", "12345", kThird),
      middleFact("t4", "최강 전투력 순위:", "RankZhanLi", "2", {412, kFourth}),
  });
}

// Takes 1 to 10, five to a row; 0 would read before the start of the table. Slot 7 gives (7 - 1) %
// 5 = 1, so it stands at 220 in the lower row, at 95. Slots start hidden, so one that is never
// filled leaves no empty frame.
Element headSlot(int n) {
  constexpr double kColumns[] = {89, 220, 350, 480, 610};
  return container(numbered("head", n)).scale(1.2, 1.23).at(kColumns[(n - 1) % 5], n <= 5 ? 232 : 95).hidden();
}

// Another player's standing and ten strongest captains.
const Layout profile("ui/common/OtherPlayerInfo", [] {
  // The sections are stacked by hand. The first hangs from 575 and is 230 high, which puts the
  // second at 345, and its height of 340 ends it at 5. A change to one height means moving the
  // other section, its contents and the head slots.
  return screen({
      backdropSlot(),
      figure(false),
      rightPanel().children({
          profileSection("info", "chuanzhangxinxi", 575, 230),
          playerFacts(),
          profileSection("strongest", "zuiqiangchuanzhang", 345, 340),
          each(1, 10, headSlot),
          text("Text_808", "이미지를 터치하여 선장 정보를 확인합시다").fontSize(18).colour(kDeepOrange).at(350, 25),
      }),
      topBar(),
      admiralTitle("Image_67").at(90, 727),
  });
});

// One captain of another player. The game stacks section pages in the scroll area, and sets its inner height.
const Layout inspection("ui/common/OtherPlayerHeroInfo", [] {
  // The scroll area is 690 by 570 at 5, 5, which leaves a margin of 5 on each side of the 700 by
  // 580 panel and is exactly as wide as a section page. The inner height of 2800 is only a
  // starting value.
  return screen({
      backdropSlot(),
      figure(true),
      rightPanel().children({
          scroll("ScrollView").size(690, 570).inner(690, 2800).backgroundOpacity(0).at(5, 5),
          container("pos1").at(0, 290).hidden(),
      }),
      topBar().children({admiralTitle("Image_731").at(-577, -23), captainName(-374)}),
  });
});

// Both previews nest the same layout under the same name, so a change to it shows in the full
// screen and in the window. Each preview sets its own place.
Element topics() { return nested("RightNode", "ui/common/HeroInfoRight"); }

// Any captain, owned or not, on a full screen. The fragment bar takes the place of the top bar's stocks.
const Layout fullPreview("ui/common/HeroInfo", [] {
  // The trough, its fill and the number share this centre and must move together. The fragment
  // mark takes only the height from it and keeps its own x, left of the bar.
  constexpr Vec2 kBar{183, -26};
  return screen({
      backdropSlot(),
      nested("LeftNode", "ui/heroui/NodeHero_copy").at(269, 380),
      popupPanel("", 1334, 750).children({
          topics().at(556, 1),
          container("pos").at(kScreenCentre),
          image("status", "artText2_weihuode.png").size(131, 123).at(466, 618),
      }),
      topBar().at(667, 753.34).children({
          fragmentMark("Image_560").size(27, 29).at(-106, kBar.y),
          growthTrough("Image_1045", 545).at(kBar),
          progressBar("LoadingBar_11", "common_bar_lan.png").nineSlice().size(542, 14).percent(100).at(kBar),
          label("process", "999990", 13).at(kBar),
          image("Image_731", "artText2_chuanzhangxinxi.png").size(124, 35).at(-579, -23.34),
          captainName(-367),
      }),
  });
});

// The same in a window, which lets taps through.
const Layout windowPreview("ui/common/HeroInfo1", [] {
  // The trough and its fill are scaled separately and fit only as a pair: 692 * 0.33 is about 228
  // wide and 488 * 0.44 about 215, which leaves some 7 at each end. `LeftNode`, `RightNode`,
  // `pos`, `status`, `process` and `LoadingBar_11` are named as in the full preview, so a lookup
  // by these names works in both.
  return root("Node", 1334, 750, {}).children({
      plate("panel", "common_bg_5.png", 1141, 637).at(kScreenCentre).children({
          titleBar("Image_135", 1078).at(570, 608.5),
          label("Text_136", "선장 정보", 24).at(570, 612),
          topics().at(363, 20),
          nested("LeftNode", "ui/heroui/NodeHero").at(186, 337),
          container("pos").at(570, 318),
          label("type", "합성", 24).anchorLeft().at(44, 56),
          image("Image_1045", "common_zhandoudikuang.png").size(692, 44).scale(0.33).at(219, 57),
          progressBar("LoadingBar_11", "common_loading.png").size(488, 16).scale(0.44, 0.51).percent(100).at(219, 57),
          label("process", "0/10").at(216, 37),
          image("status", "artText2_yiyongyou.png").size(102, 87).at(277, 240),
          closeButton().size(68, 53).at(1048, 629),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
