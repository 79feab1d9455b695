/*
 * Builds a member's main view of the guild and the popup with the guild's notice. The view has a
 * fixed column on the left, with facts, two counts and four buttons, and leaves the right side to
 * pages and a strip that are filled at run time. Small helpers return groups or boxes, and
 * column() decides their heights, so the order from top to bottom is read there.
 */
#include "ui/palace/guild_shapes.h"

namespace keel::ui {
namespace {

// The column of facts about the guild, along the board's left edge.
constexpr double kColumnX = 185;
// Clears the badge's frame, which is 124 wide around x 86 and so ends at 148.
constexpr double kCaptionX = 156;
// The buff's icon, percentage and unseen plate are also placed from here, so they move with the
// values.
constexpr double kValueX = 256;

// Shared by fact and buff, which keeps the start of their captions in one line.
Element factCaption(std::string_view name, std::string_view words, double y) {
  return tanLabel(name, words, 18).anchorLeft().at(kCaptionX, y);
}

Element fact(const std::string& name, std::string_view caption, double y) {
  return group({
      factCaption("title_" + name, caption, y),
      valueLabel(name, "-", 18).at(kValueX, y),
  });
}

// A single group, so that column() can hide the box, its caption and its figure with one call.
Element upkeep(double y) {
  return group({
      image("Image_26_Copy_Copy_Copy", "common_dikuang.png").size(175, 32).at(240, y),
      tanLabel("Text_6_Copy_Copy_Copy", "점검 자금").anchorRight().at(142, y),
      creamLabel("zijin", "900").at(240, y),
  });
}

// The last plate has no picture and no opacity. It spans x 252 to 332, over both the icon and the
// percentage.
Element buff(double y) {
  return group({
      factCaption("title_buff", "길드Buff：", y),
      image("Image_Buff", "common2_buff4.png").size(37, 37).scale(0.7).at(kValueX + 13, y),
      valueLabel("Text_Effect", "50%", 18).at(kValueX + 32, y),
      plate("Image_BuffClick", "", 80, 46).opacity(0).at(kValueX + 36, y),
  });
}

// A count, and under it the words that invite a tap for more.
Element countBox(std::string_view name, const Element& caption, std::string_view countName, const Element& link) {
  // The caption ends at 216 and the count follows at 222, so a longer caption grows to the left
  // and never reaches the figure. The link is always green, whatever colour the caller gave it.
  return plate(name, "common_bg_2.png", 290, 100).children({
      caption.anchorRight().at(216, 68),
      valueLabel(countName, "-").at(222, 68),
      link.colour(kGreen).at(145, 30),
  });
}

Element territoryBox() {
  return countBox("Image_lingdi_bg", tanLabel("Text_6", "길드 영지 수량："), "ManorNum",
                  label("Text_69_Copy_Copy_Copy_0_Copy", "영지 보기"));
}

// The link's name has one `_Copy` more than the one in territoryBox, which keeps the two apart.
Element declarationBox() {
  return countBox("Image_xuanzhan_bg", tanLabel("Text_6_0", "길드 선회포고 횟수："), "DeclareNum",
                  label("Text_69_Copy_Copy_Copy_0_Copy_Copy", "상세 정보 보기"));
}

// Two dots bear the name `tishi`: one at the upper right corner of the territory box, the other
// inside Button_Apply. A search by name must therefore start from the right parent.
Element column() {
  return group({
      plate("Image_363", "palace_info_bg.png", 340, 600).at(kColumnX, 300),
      upkeep(374).hidden(),
      headingRibbon("Image_name_bg").at(kColumnX, 564),
      creamLabel("name", "길드명", 24).at(kColumnX, 564),
      plate("iconFlag", "PlayerInfo_zs.png", 124, 124).at(86, 462),
      guildFlag("icon").at(86, 462),
      buff(518),
      fact("lv", "길드 레벨: ", 490),
      fact("memnum", "길드원수：", 462),
      fact("num", "길드자금：", 434),
      fact("gongxun", "개인 공훈：", 406),
      territoryBox().at(kColumnX, 306),
      redDot("tishi").at(324, 350),
      declarationBox().at(kColumnX, 199),
      steadyActionButton("Button_Apply", "신청 리스트").at(104, 108).children({shownRedDot("tishi").at(147, 52)}),
      steadyActionButton("Button_WorldRecruit", "월드 모집").at(266, 108),
      steadyActionButton("Button_Notice", "길드 공지").at(266, 44),
      steadyActionButton("Button_Leave", "길드 떠나기").at(104, 44),
  });
}

// A member's view of the guild. Its pages hang from `pos`; the strip `bg` above them is the game's to fill.
const Layout mainScreen("ui/palace/NewPalaceUI", [] {
  // `pos` lies just right of the column's plate, which ends at 355. The strip `bg` is anchored by
  // its top to the panel's upper edge and spans 462 to 1172; the arrows stand 42 beyond its two
  // ends.
  return screen({
      backdropSlot(),
      popupPanel("", 1280, 630).children({
          container("pos").at(368, 479),
          column(),
          leafArrow("Image_444").at(420, 550),
          leafArrow("Image_444_Copy").mirrored().at(1214, 550),
          plate("bg", "", 710, 135).anchor(0.5, 1).at(817, 630),
      }),
      topBar(),
  });
});

// The guild's notice to its members.
const Layout notice("ui/palace/FactionNotice", [] {
  constexpr GuildPopup popup{530, 310};
  // The notice is anchored by its upper left corner. Its box, 118 to 238 upward, keeps 10 clear of
  // the well's edges at 108 and 248.
  return screen({
      popup.body().children({
          popup.glowSprite().scale(0.7, 1),
          popup.title(" 길드 공지"),
          plate("Image_well", "common_bg_8.png", 483, 140).at(265, 178),
          label("notice", "", 30).colour(kIvory).box(450, 120).centred().anchor(0, 1).at(40, 238),
          actionButton("Button_44", "수정").at(265, 58),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
