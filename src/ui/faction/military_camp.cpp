// The military camp sends fleets on repeated sorties against the ports of chosen guilds. It exists as a page of the guild
// war hub and as a screen of its own, with the same names for their controls.

#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The page shows these three sentences as they stand, while the screen adds further words to the
// end of the first, so a change here has to read well both ways.
constexpr std::string_view kFewestPlayersFirst = "우선 플레이어 수량이 가장 적은 항구 공격";
constexpr std::string_view kRallyPortFirst = "우선 집결 항구 공격";
constexpr std::string_view kSpareDefended = "플레이어가 수비 중인 항구 공격하지 않기";
// Six blanks stand where the page's `cost` and `totalCost` show amounts, so no sample figure
// appears there at first.
constexpr std::string_view kUnfilled = "      ";

Element heading(std::string_view name, std::string_view words) { return image(name, words).size(130, 30); }

// The number of sorties between the buttons that change it by one and by ten.
Element sortieCount(Vec2 centre, Size field, std::string_view sample) {
  // The buttons keep fixed distances from the centre whatever the field's width: with the page's
  // centre of 520 they stand at 384, 444, 596 and 656. A field 152 wide would reach the middles of
  // the two inner buttons.
  const auto [x, y] = centre;
  return group({
      button("fightTimes_sub10", "common_-10.png").size(70, 38).at(x - 136, y),
      minusButton("fightTimes_sub").at(x - 76, y),
      plate("Image_79", "common_input.png", field.width, field.height).at(centre),
      label("fightTimes", sample).at(centre),
      plusButton("fightTimes_add").at(x + 76, y),
      button("fightTimes_add10", "common_+10.png").size(70, 38).at(x + 136, y),
  });
}

// A tick box, on its origin, before its words.
Element preference(int number, Size box, const Element& words) {
  // The container is given no size, so the box and its mark lie on its origin and the words start
  // 5 beyond the box's right edge: at 30 for a box 50 wide, at 32 for one of 54. `gou1` and `gou2`
  // have the same names in each option, so a lookup has to go through the option.
  return container(numbered("option", number)).children({
      tickBox("gou1").size(box.width, box.height).touch(),
      tickMark("gou2").size(box.width, box.height),
      words.colour(kIvory).anchorLeft().at(box.width / 2 + 5, 0),
  });
}

// Both lists begin empty. A list is placed by its lower left corner, so the callers give y − 30,
// half its height, to centre it on a row.
Element portRow(int number, double width) { return list(numbered("ListView_", number)).horizontal().size(width, 60); }

// The page.

Element fleetPager() {
  constexpr double kX = 154;
  const Element arrow = leafButton("Button_left");
  return group({
      heading("Image_175", "artText_zhenzhan_chuzhengchuandui.png").at(kX, 566),
      creamLabel("cur_flotila_nums", "현재 함대 보유량 0").at(kX, 515),
      container("Node_xuanzedian").at(kX, 470),
      image("water", "common_sea1.png").size(360, 155).at(kX, 350).children({container("boat").at(180, 70)}),
      arrow.at(kX - 110, 210),
      arrow.named("Button_right").mirrored().at(kX + 110, 210),
      creamLabel("Text_jd", "함대 1", 22).at(kX, 228),
      foodIcon("Image_41_Copy").at(kX - 32, 192),
      label("cost", kUnfilled).anchorLeft().at(kX - 14, 192),
      textButton("Button_setup", "부대 편성", "common_btn_2.png").at(kX, 112),
  });
}

// `y` is the middle of the row: for 328 the icon stands at 340, its word at 308, and the list
// reaches from 298 to 358. Across, the list runs from 444 to 838, which puts each arrow 20 beyond
// an end, so a new width needs the right arrow moved too.
Element pagePortRow(int number, const Element& icon, const Element& word, double y) {
  // The size is that before the quarter turn: on the page an arrow is 32 wide and 62 high, which
  // fits rows 68 apart. Each row has its own pair, told apart by the row's number in the name.
  const auto arrow = [&](std::string_view name) { return button(numbered(name, number), "faction_btn_arrow.png").size(62, 32); };
  return group({
      icon.size(40, 36).at(374, y + 12),
      word.size(60, 22).at(374, y - 20),
      portRow(number, 394).at(444, y - 30),
      arrow("Image_arrow_left").rotated(90).at(424, y),
      arrow("Image_arrow_right").rotated(-90).at(858, y),
  });
}

// A picture that stands for a button at the right end of a block.
Element blockAction(std::string_view name, Size size, const Element& icon, std::string_view word) {
  // The children are placed from the picture's lower left corner. At 105 by 136 the icon's centre
  // is (52.5, 84) and the word's (52.5, 32).
  return image(name, "faction_lingjiang_bg.png").size(size.width, size.height).children({
      icon.size(70, 64).at(size.width / 2, size.height / 2 + 16),
      image("name", word).size(90, 26).at(size.width / 2, size.height / 2 - 36),
  });
}

Element pagePortsAndPreferences() {
  constexpr Size kBox{50, 50};
  const Element selectAllIcon = image("Image_182", "btn_select_all.png");
  const Element transferIcon = image("Image_182_20", "btn_diaochuhaigang.png");
  // Row 1 takes the pictures numbered 31 and 3, and row 2 those numbered 21 and 2, so a picture's
  // number does not tell its row.
  const Element upperPortIcon = image("Image_7_0_0", "icon_zhenzhan_gangkou31.png");
  const Element lowerPortIcon = image("Image_7_1", "icon_zhenzhan_gangkou21.png");
  return group({
      plate("fuzhu1", "common_new_diban_02.png", 650, 140).at(665, 294),
      plate("fuzhu2", "common_new_diban_02.png", 650, 130).at(665, 153),
      heading("cjcs_0", "artText_zhenzhan_fuzhu.png").at(410, 384),
      pagePortRow(1, upperPortIcon, image("Image_7_0", "artText_zhenzhan_gangkou3.png"), 328),
      pagePortRow(2, lowerPortIcon, image("Image_7", "artText_zhenzhan_gangkou2.png"), 260),
      blockAction("button_all", {105, 136}, selectAllIcon, "artText_zhenzhan_quanxuan.png").at(935, 294),
      preference(1, kBox, label("Text_66_3", kFewestPlayersFirst, 16)).at(372, 184),
      preference(2, kBox, label("Text_66_2_5", kRallyPortFirst, 16)).at(712, 184),
      preference(3, kBox, label("Text_66_4_8", kSpareDefended, 16)).at(372, 122),
      blockAction("Button_out", {110, 126}, transferIcon, "artText_zhenzhan_diaochuhaigang.png").at(933, 153),
  });
}

// One fleet at a time, beside the targets, the number of sorties and the preferences.
const Layout page("ui/faction/JunFu", [] {
  const Element resetWord = image("Image_16_0", "artText3_huifumoren.png").size(170, 43).scale(0.75);
  // `Button_stop` and `Button_go` share one place, here and on the screen, and neither starts
  // hidden, so the code that uses a layout has to choose which of them shows.
  return node({
      panel("Panel").size(1000, 594).anchorCentre().touch().children({
          fleetPager(),
          plate("diban", "common__diban04.png", 660, 510).at(665, 337),
          heading("zzsh", "artText_zhenzhan_shanghui.png").at(410, 570),
          each(1, 3, [](int n) { return nested(numbered("taofa", n), "ui/faction/junfuNode2").at(130 + 215 * n, 494); }),
          heading("cjcs", "artText_zhenzhan_chujuncishu.png").at(410, 474),
          sortieCount({520, 430}, {100, 41}, "1"),
          tanLabel("fightTimes_Copy", "총 소모 식빵:").anchorRight().at(850, 430),
          iconAndAmount(foodIcon("shiwu"), label("totalCost", kUnfilled), {872, 430}, 20),
          pagePortsAndPreferences(),
          artButton("Button_default", "common_kongjian2.png", resetWord).at(530, 40),
          artButton("Button_stop", "common__kongjian1.png", image("Image_16", "artText3_chehui.png").size(90, 43)).at(800, 40),
          artButton("Button_go", "common__kongjian1.png", image("Image_16_101", "artText3_chufa.png").size(90, 43)).at(800, 40),
      }),
  });
});

// The screen.

// The names inside each fleet's flag grow by one number from fleet to fleet.
constexpr const char* kFlagSuffixes[] = {"", "_4", "_4_8", "_4_8_12", "_4_8_16"};
// Both lists are read at number − 1 and need an entry for each of the five fleets. Fleet 3, for
// example, gets `Text_2_4_8` and `Image_2_4_8` but `Image_41_6_10`.
constexpr const char* kFoodSuffixes[] = {"", "_6", "_6_10", "_6_10_14", "_6_10_18"};

Element fleetFlag(int number) {
  const std::string suffix = kFlagSuffixes[number - 1];
  return pictureButton(numbered("team", number), "common_flag_1.png").size(150, 150).children({
      creamLabel("Text_2" + suffix, numbered("함대 ", number), 22).at(75, 98),
      plate("Image_2" + suffix, "common_jifenkuang.png", 120, 29).at(75, 46),
      iconAndAmount(foodIcon(std::string("Image_41") + kFoodSuffixes[number - 1]), label("cost", "99999"), {32, 46}, 22),
  });
}

// The places are 286, 540 and 794, and `taofa_add` at 1048 takes the fourth step of the same 254.
// On the page the names `taofa1` to `taofa3` belong to nested layouts, not to buttons.
Element targetButton(int number) {
  const Element slot = button(numbered("taofa", number), "common_btn_simple1.png").pressed("common_btn_simple.png");
  return slot.title("파티 1").size(250, 50).children({guildFlag("icon").scale(0.6).at(36, 25)});
}

Element screenPortRow(int number, const Element& icon, const Element& words, double y) {
  return group({
      icon.size(60, 52).at(100, y),
      words.anchorLeft().at(140, y),
      portRow(number, 530).at(345, y - 30),
  });
}

// The widths are fitted closely. The first words start at 215 + 32 = 247 and end at 474, and the
// next tick box begins at 505 − 27 = 478; the second words end at 712, with the third tick box at
// 713. Wider words need the later options moved.
Element screenPreference(int number, std::string_view name, std::string_view words, Size box) {
  return preference(number, {54, 55}, label(name, words, 18).box(box.width, box.height).align(VAlign::Centre));
}

Element screenPortsAndPreferences() {
  // One pair serves both lists: 175 is halfway between the rows at 207 and 143. The lists run from
  // 345 to 875, so each arrow's centre is 45 beyond an end.
  const Element arrow = image("Image_arrow_left", "common__zuojiantou.png").size(70, 70);
  return group({
      plate("Image_359_Copy", "common_list_bg_1.png", 1140, 220).at(598, 215),
      image("Image_20", "common_chose_blue.png").size(140, 46).at(105, 283),
      heading("Image_21", "artText_fuzhugongneng.png").at(105, 283),
      screenPreference(1, "Text_66", std::string(kFewestPlayersFirst) + " 공격부터", {227, 80}).at(215, 283),
      screenPreference(2, "Text_66_2", kRallyPortFirst, {175, 62}).at(505, 283),
      screenPreference(3, "Text_66_4", kSpareDefended, {231, 60}).at(740, 283),
      textButton("Button_out", "전출", "common_btn_1_x.png").size(150, 48).at(1084, 283),
      screenPortRow(1, image("Image_24", "common_xiaogangkou.png"), tanLabel("Text_24", "소형 항구"), 207),
      screenPortRow(2, image("Image_208", "common_zhonggankou.png"), tanLabel("Text_24_0", "중형 항구"), 143),
      arrow.at(300, 175),
      arrow.named("Image_arrow_right").mirrored().at(920, 175),
      image("button_all", "common_btn_1_x.png").size(150, 48).at(1084, 175).touch().children({
          buttonWords("name", "전체 선택").at(75, 24),
      }),
  });
}

// All five fleets at once, over the same settings.
const Layout fullScreen("ui/junfu/JunFuUI", [] {
  // The panel's children are placed from its lower left corner, so (598, 315) is its middle. The
  // flags stand at 236, 400, 564, 728 and 892, with 14 between them.
  return screen({
      pictureHolder("bg").at(kScreenCentre),
      topBar(),
      image("panel").size(1196, 630).at(kScreenCentre).touch().children({
          pictureHolder("Image_bg").at(598, 315),
          heading("Image_194", "artText_chuzhenchuandui.png").at(85, 540),
          each(1, 5, [](int n) { return fleetFlag(n).at(72 + 164 * n, 540); }),
          button("Button_setup", "common_btn_2.png").size(155, 58).at(1084, 540).children({
              buttonWords("Text_19", "부대 편성").at(77.5, 29),
          }),
          heading("Image_194_0", "artText_chujuncishu.png").at(85, 430),
          sortieCount({332, 430}, {98, 32}, "9999"),
          tanLabel("fightTimes_Copy", "식빵 총 소모").anchorRight().at(770, 430),
          foodIcon("Image_41_Copy").at(798, 430),
          plate("Image_79_Copy", "common_input.png", 140, 32).at(890, 430),
          label("totalCost", "9999").at(890, 430),
          heading("Image_194_1", "artText_zhenzhanshanghui.png").at(85, 366),
          each(1, 3, [](int n) { return targetButton(n).at(32 + 254 * n, 366); }),
          button("taofa_add", "common_btn_simple1.png").size(250, 50).at(1048, 366).children({
              plusMark("Image_1").scale(0.5).at(125, 25),
          }),
          screenPortsAndPreferences(),
          textButton("Button_default", "초기화 설정").size(207, 58).at(440, 55),
          textButton("Button_go", "출발", "common_btn_10.png").size(230, 63).at(756, 55),
          textButton("Button_stop", "철병", "common_btn_10.png").size(230, 63).at(756, 55),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
