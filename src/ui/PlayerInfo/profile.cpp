/*
 * Lays out the player's profile dialog and, as layouts of their own, its pages of information,
 * settings and world bonus. The dialog nests the information page shown and the settings page
 * hidden; the world bonus is not nested here, and an empty list lies where it belongs. On the
 * information page each row has a height constant that its caption and value share, and the
 * settings page borrows the same caption helper.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

constexpr double kColumn = 145;

// The player's image under the privilege card's crown, over the VIP level and the combat power.
Element portraitColumn() {
  // Everything but the VIP and power rows is centred on kColumn. The plate spans y 16 to 406, so
  // the crown, 58 high about 396, rises past its top edge. Children of Node_1 are placed from it:
  // Node_3 at 45 comes to 90 + 45 = 135, in line with Vip_Node.
  return group({
      plate("Image_1", "common__diban04.png", 240, 390).at(kColumn, 211),
      image("Image_11", "common__head.png").size(214, 228).at(kColumn, 282),
      pictureHolder("PlayerImage").scale(0.64).at(kColumn, 282),
      button("Button_PrivilegeCard", "PlayerInfo_hg.png").allStates().size(68, 58).at(kColumn, 396),
      longFlourish("Image_7").at(kColumn, 158),
      image("Image_3", "artText_ shezhivip.png").size(70, 26).at(90, 135),
      container("Node_1").at(90, 104).children({
          image("Image_4", "artText_cw_zhanli (2).png").size(70, 26),
          container("Node_3").at(45, 0),
      }),
      container("Vip_Node").at(135, 135),
  });
}

// n counts from 1 and the tabs stand 138 apart, so the three fall at x 352, 490 and 628.
Element profileTab(int n, std::string_view name, std::string_view words) {
  return labelledTab(name, words).at(214 + 138 * n, 394.3);
}

// The player's own profile. The world bonus list lies over the two pages and takes their taps until it is hidden.
const Layout profile("ui/PlayerInfo/PlayerInfoUI", [] {
  // ListView_1 comes after both nested pages in the list below, which is what lays it over them.
  // It hangs from its top left corner: 365.8 less its height of 350 gives 15.8, the y of
  // TableView, so the two have to move together.
  const Element changeWords = image("Image_2", "artText_ gengaixingxiang.png").size(120, 30);
  return screen({
      backdropSlot().nineSlice(),
      container("node_renwu"),
      dialogPanel(840, 480).children({
          portraitColumn(),
          unseenPlate("TableView", 530, 350).at(283, 15.8),
          profileTab(1, "PlayerInfo", "개인 정보"),
          profileTab(2, "PlayerConfig", "시스템 설정"),
          nested("PlayerConfig_Node", "ui/PlayerInfo/PlayerInfoNode2").at(313.5, -25).hidden(),
          nested("PlayerInfo_Node", "ui/PlayerInfo/PlayerInfoNode1").at(176.6, -22.8),
          artButton("HeadPic_Button", "common_kongjian2.png", changeWords).at(kColumn, 54),
          profileTab(3, "WorldInfo", "월드 보너스"),
          list("ListView_1").size(530, 350).gravity(Gravity::CentreHorizontal).anchor(0, 1).at(283, 365.8),
          titleGlow("Image_12").at(420, 392),
          plate("Image_name", "artText_ shezhishezhi.png", 70, 34).at(420, 450),
      }),
      closeButton().nineSlice().at(1035, 585),
  });
});

// The lines of the information page.
constexpr double kNameLine = 343;
constexpr double kIdLine = 300;
// From the ID line down to the guild's the rows are 39 apart, 300 to 144. A row put in between has
// to push down the constants below it.
constexpr double kLevelLine = 261;
constexpr double kWorldLine = 222;
constexpr double kExperienceLine = 183;
constexpr double kGuildLine = 144;
constexpr double kButtonLine = 81;
constexpr double kValueLeft = 209;

Element caption(std::string_view name, std::string_view words, double y) {
  return plainCaption(name, words).at(110, y);
}

Element value(std::string_view name, std::string_view sample, double y) {
  return text(name, sample).anchorLeft().at(kValueLeft, y);
}

Element experienceBar() {
  // The bar of 410 by 14 leaves a rim of 2 in its track of 414 by 18; the vertical scale of 0.8
  // thins it to 11.2, for 3.4 above and below.
  const Element parts = group({
      plate("Image_1", "common_bg_jingdutiao.png", 414, 18),
      progressBar("LoadingBar", "business_bar_lan.png").nineSlice().size(410, 14).scale(1, 0.8).percent(100),
      label("CurExp_Text", "999990", 14).centred(),
  });
  // Placed by its middle, so half the track's width of 414 is added to bring its left edge onto
  // kValueLeft. A track of another width needs another 207.
  return parts.at(kValueLeft + 207, kExperienceLine);
}

Element roundButton(std::string_view name, std::string_view icon, const Element& word, double y) {
  // The word is the button's child and is placed from the corner of its 72-wide box, so 36 centres
  // it and 10 sets it near the lower edge.
  return button(name, icon).size(72, 72).at(587, y).children({word.size(56, 24).at(36, 10)});
}

// Who the player is, and what can be done with the account.
const Layout information("ui/PlayerInfo/PlayerInfoNode1", [] {
  // The line constants alone decide where a row stands, so the order here is free: the guild's
  // caption comes before the name's, which is the top row. The three buttons at the foot are 179
  // apart.
  return node({
      caption("Lv", "제독 레벨:", kLevelLine),
      caption("Exp", "레벨업 경험치:", kExperienceLine).scale(0.78, 1),  // Narrowed to end before the bar.
      caption("Org", "소속 길드:", kGuildLine),
      caption("name", "제독명:", kNameLine).fontSize(24),
      value("Name_Text", "순찰 나간 대왕이 복귀하지 않았습니다", kNameLine).fontSize(24).colour(kIvory).shadow(),
      value("Lv_Text", "99999", kLevelLine).shadow(),
      experienceBar(),
      value("Org_Text", "집안의 환영회", kGuildLine).shadow(),
      smallButton("ChangeName_Button", "개명").at(488, kNameLine),
      textButton("Gift_Button", "쿠폰 교환").nineSlice().at(187.5, kButtonLine),
      textButton("Exit_Button", "로그아웃", "common_btn_2.png").nineSlice().at(545.5, kButtonLine),
      textButton("Button_CS", "게임 도우미").at(366.5, kButtonLine),
      roundButton("Button_Notice", "common_notice.png", image("Image_10", "artText_ shezhigonggao.png"), kNameLine),
      roundButton("Button_Tequan", "common_tequan.png", image("Image_11", "artText3_tequan.png"), kLevelLine),
      caption("Name_Text_0", "제독 ID :", kIdLine),
      value("Id_Text", "43962218", kIdLine).colour(kIvory),
      caption("WorldLv", "월드 등급:", kWorldLine),
      value("WorldLv_Text", "99999", kWorldLine).shadow(),
  });
});

// The second at replaces the x of 110 that caption has set and keeps the height.
Element setting(std::string_view name, std::string_view words, double y) { return caption(name, words, y).at(-36, y); }

Element volume(std::string_view trackName, std::string_view name, double y) {
  // The track spans x 62 to 426, which leaves room for the switch centred on 479.
  const Element parts = group({
      plate(trackName, "common_bg_jingdutiao.png", 364, 18),
      slider(name, "", "common_bar_lan.png", "PlayerInfo_hd.png").size(360, 14).percent(100),
  });
  return parts.at(244, y);
}

Element soundSwitch(std::string_view name, const std::string& faces) {
  // faces is the common start of two picture names: "PlayerInfo_yinyue" gives
  // "PlayerInfo_yinyueup.png" and "PlayerInfo_yinyuedown.png".
  return twoFacedButton(name, faces + "up.png", faces + "down.png");
}

// Music, sound effects and power saving.
const Layout settings("ui/PlayerInfo/PlayerInfoNode2", [] {
  // The rows are 88 apart. The names do not follow their order: Slider_2 is on the music line,
  // above Slider_3.
  constexpr double kMusic = 297;
  constexpr double kEffects = 209;
  constexpr double kPower = 121;
  return node({
      setting("Text_12", "효과음:", kEffects),
      setting("Text_12_Copy", "배경음악:", kMusic),
      soundSwitch("MusicEffect_Button", "PlayerInfo_yinyue").size(57, 60).at(479, kEffects),
      volume("Image_398", "Slider_2", kMusic),
      soundSwitch("Music_Button", "PlayerInfo_yinxiao").size(58, 58).at(479, kMusic),
      volume("Image_398_0", "Slider_3", kEffects),
      setting("Text_12_0", "절전 모드:", kPower),
      checkBox("button").withoutDisabledFaces().at(87, kPower),
  });
});

// The two literals join into one string, so the space that ends the first is what parts the
// sentences.
constexpr std::string_view kBonusExplanation =
    "현재 서버 레벨이 높으므로 추가 경험치 보너스를 받게됩니다. "
    "하하하 하하하 하하하 하하호호호호호호호호호호호호호호호하하하하아아하하하 하하하 하하";

// The extra experience that a player gets on a server of a high level.
const Layout worldBonus("ui/PlayerInfo/PlayerJiacheng", [] {
  // Image_2 covers x 5 to 105 of the plate under it, which starts at 3, so the green words begin
  // at 120 to stay clear of it.
  return node({
      image("title", "artText_ fuwuqijiacheng.png").size(150, 30).anchorLeft().at(3, 169),
      plainCaption("content", kBonusExplanation).fontSize(18).box(520, 110).align(VAlign::Centre).at(3, 100),
      plate("Image_1", "common_shezhijiachengdi.png", 370, 54).anchorLeft().at(3, 19),
      plate("Image_2", "common_shezhishenji.png", 100, 50).at(55, 19),
      label("jiacheng", "추가 경험치 60%", 22).colour(kGreen).anchorLeft().at(120, 19),
  });
});

}  // namespace
}  // namespace keel::ui
