#include "ui/palace/guild_shapes.h"

namespace keel::ui {
namespace {

// The quota rows run from the largest class of port down, against the order of `cityType`.
constexpr std::string_view kPortClassArt[] = {"common_dagangkou.png", "common_zhonggankou.png", "common_xiaogangkou.png"};

Element quotaRow(int row) {
  return plate(numbered("Image_bg", row), "common_new_diban_02.png", 200, 70).at(113, 583 - 72 * row).children({
      image(numbered("Image_city", row), kPortClassArt[row - 1]).size(60, 60).at(27, 35),
      warCaption(numbered("Text_tishi", row), "점령 가능 수량").fontSize(24).at(128, 50),
      guildValue(numbered("kezhan", row), "0/1").at(128, 18),
  });
}

Element quotaNote() {
  return plate("Image_1", "common_bg_8.png", 194, 320).children({
      label("Text_19", "길드레벨이 높을 수록 점령한 수량이 많을 수록 길드 내무에서 길드레벨을 증가할 수 있다").colour(kIvory).box(180, 200).at(99, 204),
  });
}

// The ports held, and either the next delivery or the words that none is due.
Element deliveryStrip() {
  constexpr double kY = 18.5;
  return plate("Image_top", "common_new_diban_02.png", 760, 37).children({
      guildValue("num", "본길드에서 항구 1개 점령 중", 24).anchorLeft().at(10, kY),
      warCaption("havemanor", "18시에 다음 보상 발송:").anchorRight().at(630, kY),
      guildFundIcon("gongxuntu").at(652, kY),
      guildValue("gongxun", "10000").anchorLeft().at(672, kY),
      warCaption("nomanor", "기존 점령하지 않은 항구는 보상 산출이 없습니다.").at(540, kY).hidden(),
  });
}

Element dropDown(std::string_view name, double height, const Element& arrow) {
  return plate(name, "worldMapUI_info_bg.png", 170, height).anchor(0.5, 1).children({arrow.at(85, 8)});
}

Element dropArrow(std::string_view name) { return button(name, "common__xiajiantou.png").size(66, 42); }

// The ports that the guild holds, on the world's map and against its quotas.
const Layout territory("ui/palace/CountryWarManor", [] {
  constexpr GuildPopup popup{1000, 600};
  constexpr double kMapX = 603;
  constexpr Vec2 kDropDown{313, 500};
  return screen({
      popup.body().children({
          popup.glowSprite(),
          popup.title("길드 영지").at(500, 572),
          popup.close().at(948, 572),
          popup.helpMark().at(42, 572),
          each(1, 3, quotaRow),
          quotaNote().at(113, 170),
          plate("Image_4", "common_bg_7.png", 770, 530).at(kMapX, 280),
          deliveryStrip().at(kMapX, 524),
          panel("container").size(750, 420).at(kMapX - 375, 80).touch().children({
              nested("root", "ui/worldMapUI/NodeWorldMapMini").scale(0.562, 0.56),
          }),
          plate("Image_mapbg", "heroui_frame_2.png", 760, 430).at(kMapX, 290),
          plate("Image_98", "common_mingchengdi.png", 750, 40).at(kMapX, 480).children({
              label("Text_34", "점령한 항구가 많을 수록 보상이 더 풍부합니다").colour(kIvory).at(375, 20),
          }),
          textButton("Button_2", "영지 상황").at(kMapX + 115, 45).children({redDot("tishi").at(147, 52)}),
          textButton("Button_3", "특산품 보기").at(kMapX - 115, 45),
          dropDown("list", 60, dropArrow("open")).at(kDropDown),
          dropDown("list1", 450, dropArrow("close").flipped()).at(kDropDown).hidden(),
          image("text", "artText_slck.png").size(129, 25).anchor(0.5, 1).at(kDropDown.x, kDropDown.y - 4),
      }),
  });
});

Element heading(const GuildPopup& popup, std::string_view title) {
  return group({popup.glow("Image_namebg"), popup.title(title, "name")});
}

Element nothingNote() { return emptyListNote("xinxi", "내용 없음"); }

Element cardWell(double width, double height) { return plate("Image_77", "common_bg_7.png", width, height); }

// The held ports as cards, whose income is collected here.
const Layout status("ui/palace/CountryInfo", [] {
  constexpr GuildPopup popup{866, 540};
  return screen({
      popup.body().children({
          heading(popup, "영지 상황"),
          nothingNote().at(433, 276),
          cardWell(838, 410).at(433, 276),
          actionButton("Button_fq", "항구 취소").at(270, 39),
          actionButton("Button_onekey", "일괄 수령").at(596, 39),
          popup.close(),
          popup.helpMark(),
      }),
  });
});

Element cardCaption(std::string_view name, std::string_view words, double y) { return warCaption(name, words).anchorLeft().at(10, y); }

Element cardValue(std::string_view name, double x, double y) { return guildValue(name, "Text Label").anchorLeft().at(x, y); }

// A held port: its hourly silver and merit, and for how long they have piled up.
const Layout portCard("ui/palace/CountryManorNode", [] {
  return node({
      plate("bg", "common_list_item_bg_1.png", 200, 300).anchor(0, 0),
      image("Image_1", "common_icon_bg.png").size(276, 276).scale(0.58).at(100, 216),
      image("city", "worldMap_11.png").size(163, 105).at(100, 220),
      plate("Image_3", "common_city_name_bg.png", 200, 37).at(100, 138),
      guildValue("name", "낙양", 22).at(100, 138),
      cardCaption("Text_1", "보상: ", 96),
      cardCaption("Text_2", "보상: ", 61),
      cardCaption("Text_3", "누적:", 26),
      coinIcon("Image_56").at(76, 96),
      image("Image_213", "common2_jungong.png").size(29, 29).at(76, 61),
      cardValue("r1", 95, 96),
      cardValue("r2", 95, 61),
      cardValue("time", 62, 26),
  });
});

// The specialties that the ports yield.
const Layout specialties("ui/palace/CountryRewardAndInfo", [] {
  constexpr GuildPopup popup{827, 490};
  return screen({
      popup.body().children({
          heading(popup, "특산품 보기"),
          nothingNote().at(popup.middle(), 222),
          cardWell(798, 410).at(popup.middle(), 222),
          popup.close(),
          popup.helpMark(),
      }),
  });
});

// The two specialty cards name their parts alike, so that one routine fills both.
Element ribbon() { return plate("Image_2", "common2_title_bg_3.png", 152, 48); }

Element ownerName() { return guildValue("name", "하하하하하", 18); }

Element ownerFlag() { return guildFlag("flag").scale(0.4); }

// One specialty, and whose it is.
const Layout specialtyCard("ui/palace/CountryRewardNode", [] {
  return node({
      image("Image_1", "palace_card.png").size(150, 230).anchor(0.5, 1).at(75, 230),
      ribbon().at(75, 196),
      plate("Image_4", "common_city_name_bg.png", 130, 26).at(75, 32),
      ownerName().at(75, 32),
      ownerFlag().at(16, 32),
      itemSlot("icon").at(75, 115),
  });
});

// A specialty as the court's sea-god blessing shows it.
const Layout blessingCard("ui/palace/SacrificeRewardNode", [] {
  return node({
      image("Image_1", "common_bg_head.png").size(157, 183).at(95, 91.5),
      itemSlot("icon").at(95, 94),
      plate("Image_4", "palace_name_bg.png", 186, 44).at(94, 22),
      ownerName().anchorLeft().at(58, 22),
      ownerFlag().at(34, 22),
      ribbon().at(95, 170).hidden(),
  });
});

// Confirms giving up a port.
const Layout givingUp("ui/palace/CountryRewardAndInfo1", [] {
  constexpr GuildPopup popup{857, 403};
  return screen({
      popup.body().children({
          heading(popup, "영지 상황"),
          cardWell(827, 260).at(popup.middle(), 212),
          image("Image_5").size(820, 245).opacity(57).anchor(0, 0).at(18.5, 87),
          popup.close(),
          nothingNote().at(popup.middle(), 212),
          textButton("abandon", "확인").nineSlice().allStates().at(popup.middle(), 45),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
