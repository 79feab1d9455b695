/*
 * Builds the screens through which a player comes into a guild, and the list of those who have
 * applied to one. A Layout ties a path to a function that returns a tree of elements. Lists and
 * their rows are separate layouts, so cells line up with headings only through numbers kept in
 * step by hand. Y grows upward, and a position counts within the parent.
 */
#include "ui/faction/war_shapes.h"
#include "ui/palace/guild_shapes.h"

namespace keel::ui {
namespace {

// `subject` picks both pictures, so "chakangonghui" needs palace_chakangonghui.jpg and
// artText_chakangonghui.png. `nameSuffix` keeps the inner names of the two cards apart, as
// Image_47 and Image_47_0. The 350×494 frame shares the centre of the 280×460 picture, so it
// overhangs by 35 at the sides and by 17 above and below.
Element entryCard(std::string_view name, const std::string& subject, const std::string& nameSuffix) {
  return image(name, "palace_" + subject + ".jpg").size(280, 460).children({
      plate("Image_47" + nameSuffix, "worldMapUI_frame.png", 350, 494).at(140, 230),
      image("Image_50" + nameSuffix, "artText_" + subject + ".png").size(207, 76).at(140, 56),
  });
}

// What a player without a guild may do: look for one, or found one.
const Layout entry("ui/palace/Palace", [] {
  return screen({
      backdropSlot(),
      topBar(),
      blankPanel().nineSlice().at(kScreenCentre).touch().children({
          entryCard("check", "chakangonghui", "").at(offPanelCentre(-230, -20)),
          entryCard("create", "chuangjiangonghui", "_0").at(offPanelCentre(230, -20)),
      }),
  });
});

// The guilds that a player can ask to join.
const Layout guildList("ui/palace/FactionL", [] {
  // The list area `bgRef` runs from 15 to 655, which leaves 15 on either side of the 670, and its
  // height of 400 takes five rows of 80.
  constexpr GuildPopup popup{670, 530};
  // Stands 18 above the top of the list area, 38 + 400 = 438.
  constexpr double kHeadsY = 456;
  return screen({
      popup.body().children({
          popup.glow("Image_1"),
          popup.title("길드 리스트"),
          tanLabel("Text_1", "순위").at(59, kHeadsY),
          tanLabel("Text_1_Copy", "길드명").at(168, kHeadsY),
          tanLabel("Text_1_Copy_Copy", "길드 레벨").at(306, kHeadsY),
          tanLabel("Text_1_Copy_Copy_Copy", "길드 인수").at(412, kHeadsY),
          tanLabel("Text_1_Copy_Copy_Copy_0", "조작").at(561, kHeadsY),
          plate("bgRef", "", 640, 400).anchor(0, 0).at(15, 38),
          popup.close(),
      }),
  });
});

// One guild of that list. `zhanli` is its member count.
const Layout guildRow("ui/palace/FactionLNode", [] {
  // Each cell stands 14 to the left of its heading in guildList, as 45 for 59 and 547 for 561, so
  // a column moves in both places.
  return node({
      plate("an", "common_list_item_bg_1.png", 640, 80).anchorLeft().at(0, 41),
      rankBadge("Image_rank_bg").at(45, 40),
      label("rank", "", 22).at(45, 40),
      creamLabel("name", "---", 22).at(154, 40),
      creamLabel("lv", "9", 22).at(292, 40),
      creamLabel("zhanli", "9999999", 22).at(398, 40),
      actionButton("Button_1", "가입 신청").at(547, 40),
  });
});

// Captions end at x 214 whatever their length; `y` must repeat that of the field beside them.
Element formCaption(std::string_view name, std::string_view words, double y) {
  return tanLabel(name, words, 24).anchorRight().at(214, y);
}

// Founds a guild: its name, its badge and the price.
const Layout founding("ui/palace/CreateFactionUI", [] {
  // Sizes the panel below, which stands in for the popup's own body. The popup's parts are placed
  // for this size, so the panel has to take its width and height from here.
  constexpr GuildPopup popup{600, 340};
  return oldScreen({
      image("panel", "common_bg_5.png").size(popup.width, popup.height).at(kOldScreenCentre).touch().children({
          popup.glowSprite(),
          popup.titleArt("Image_3", "artText_chuanjiangonghui1.png", 124, 32),
          formCaption("chuangjian1", "길드명", 248),
          inputWell("nameBg", 244).at(356, 248),
          label("label1", "11", 24).centred().at(356, 248),
          formCaption("chuangjian1_Copy", "길드 약칭", 186),
          pictureHolder("flag_bg").scale(0.7).at(270, 186),
          textButton("Button_20", "뱃지 선택").at(400, 186),
          formCaption("huafei1", "금화 소모", 126),
          iconAndAmount(goldIcon("Image_1"), valueLabel("xiaohao1", "10000", 24), {248, 126}, 20),
          commandButton("Button_1", image("Image_179", "artText2_queding.png").size(60, 38)).at(300, 56),
          textButton("Button_2", "취소", "common_btn_2.png").at(116, 56).hidden(),
          popup.close(),
      }),
  });
});

// The players who have asked to join. `lv` heads the power column.
const Layout applications("ui/palace/ApplyMem", [] {
  constexpr GuildPopup popup{676, 530};
  constexpr double kHeadsY = 456;
  // The unseen area lies just inside the well: 15 to 655 within 11 to 659 across, and 33 to 433
  // within 28 to 438 upward.
  return screen({
      popup.body().children({
          popup.glowSprite(),
          popup.title("신청 리스트"),
          popup.close(),
          plate("Image_well", "common_bg_7.png", 648, 410).at(335, 233),
          tanLabel("Text_1_Copy", "신청자").at(84, kHeadsY),
          tanLabel("Text_1_Copy_Copy", "레벨").at(225, kHeadsY),
          tanLabel("lv", "최고 전투력").at(332, kHeadsY),
          tanLabel("Text_183", "길드 인원수:").anchorRight().at(574, kHeadsY),
          valueLabel("Text_183_Copy", "10/20").at(582, kHeadsY),
          unseenArea("Image_1308", 640, 400).nineSlice().at(15, 33),
          emptyListNote("wu", "신청 인원 없음").at(335, 233),
      }),
  });
});

// One applicant, to admit or to refuse.
const Layout applicant("ui/palace/ApplyNode", [] {
  // Here `lv` is the level, although among the headings that name belongs to the power column,
  // whose figure is `zhanli`. In guildRow `zhanli` counts members instead.
  return node({
      listRowBack("an", 640, 70),
      creamLabel("name", "---", 22).at(77, 35),
      creamLabel("lv", "99", 22).at(210, 35),
      creamLabel("zhanli", "123456789", 22).at(318, 35),
      smallButton("refuse", "거절").at(462.5, 35),
      smallButton("admit", "수락").at(572.5, 35),
  });
});

}  // namespace
}  // namespace keel::ui
