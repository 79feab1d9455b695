/*
 * Builds the popups about the ports a guild holds, the specialties they yield and the giving up of
 * a port, together with the cards that fill them. The three popups share a heading, a well and a
 * note for when there is nothing to show, and so the same inner names. The two specialty cards
 * likewise share their ribbon, owner's name and flag, and differ in where they put them.
 */
#include "ui/faction/war_shapes.h"
#include "ui/palace/guild_shapes.h"

namespace keel::ui {
namespace {

// Takes the popup because its light and title are placed by that popup's size. The title is named
// `name` here in place of the usual Text_24.
Element heading(const GuildPopup& popup, std::string_view title) {
  return group({popup.glow("Image_namebg"), popup.title(title, "name")});
}

// Comes without a place; the popups put it at the centre of their well.
Element nothingNote() { return emptyListNote("xinxi", "내용 없음"); }

Element cardWell(double width, double height) { return plate("Image_77", "common_bg_7.png", width, height); }

// The held ports as cards, whose income is collected here.
const Layout status("ui/palace/CountryInfo", [] {
  constexpr GuildPopup popup{866, 540};
  // The well is centred on 433, half of 866, with 14 left on either side. It ends at y 71, which
  // leaves the strip below for the two buttons.
  return screen({
      popup.body().children({
          heading(popup, "영지 상황"),
          nothingNote().at(433, 276),
          cardWell(838, 410).at(433, 276),
          actionButton("Button_fq", "항구 취소").at(270, 39),
          actionButton("Button_onekey", "일괄 수령").at(596, 39),
          popup.close(),
          popup.help(),
      }),
  });
});

Element cardCaption(std::string_view name, std::string_view words, double y) {
  return tanLabel(name, words).anchorLeft().at(10, y);
}

// The words are a sample. `x` varies because the two rewards must clear an icon at 76, while the
// time has none and starts nearer its caption.
Element cardValue(std::string_view name, double x, double y) { return valueLabel(name, "Text Label").at(x, y); }

// A held port: its hourly silver and merit, and for how long they have piled up.
const Layout portCard("ui/palace/CountryManorNode", [] {
  // Two of the lines have the same caption, so the icons tell them apart: `r1` is silver and `r2`
  // is merit. The picture behind the city is 276 scaled by 0.58, about 160 across, and so fits the
  // 200-wide card.
  return node({
      listRowBack("bg", 200, 300),
      image("Image_1", "common_icon_bg.png").size(276, 276).scale(0.58).at(100, 216),
      image("city", "worldMap_11.png").size(163, 105).at(100, 220),
      plate("Image_3", "common_city_name_bg.png", 200, 37).at(100, 138),
      creamLabel("name", "낙양", 22).at(100, 138),
      cardCaption("Text_1", "보상: ", 96),
      cardCaption("Text_2", "보상: ", 61),
      cardCaption("Text_3", "누적:", 26),
      coinIcon("Image_56").at(76, 96),
      meritIcon("Image_213").at(76, 61),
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
          popup.help(),
      }),
  });
});

// The two specialty cards name their parts alike, so that one routine fills both.
Element ribbon() { return plate("Image_2", "common2_title_bg_3.png", 152, 48); }

// Neither anchored nor placed, since one card centres the name and the other starts it beside the
// flag.
Element ownerName() { return creamLabel("name", "하하하하하", 18); }

Element ownerFlag() { return guildFlag("flag").scale(0.4); }

// One specialty, and whose it is.
const Layout specialtyCard("ui/palace/CountryRewardNode", [] {
  // The card hangs from its top edge at 230 and is 230 high, so its lower edge falls at 0.
  return node({
      image("Image_1", "palace_card.png").size(150, 230).anchor(0.5, 1).at(75, 230),
      ribbon().at(75, 196),
      plate("Image_4", "common_city_name_bg.png", 130, 26).at(75, 32),
      ownerName().align(HAlign::Centre).at(75, 32),
      ownerFlag().at(16, 32),
      itemSlot("icon").at(75, 115),
  });
});

// A specialty as the court's sea-god blessing shows it.
const Layout blessingCard("ui/palace/SacrificeRewardNode", [] {
  // The ribbon is hidden but still built, so a routine that fills Image_2 finds it here as well.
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
  // Image_5 is anchored by its lower left corner, so its x of 18.5 is what centres it: 857 / 2 -
  // 820 / 2. No picture is named for it here.
  return screen({
      popup.body().children({
          heading(popup, "영지 상황"),
          cardWell(827, 260).at(popup.middle(), 212),
          image("Image_5").size(820, 245).opacity(57).anchor(0, 0).at(18.5, 87),
          popup.close(),
          nothingNote().at(popup.middle(), 212),
          fixedTextButton("abandon", "확인").nineSlice().at(popup.middle(), 45),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
