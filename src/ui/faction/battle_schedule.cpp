/*
 * Lays out one coming battle twice, as a list row and as a popup. Small functions build the parts
 * that both show, and the layouts add their own places, sizes and colours. Parts such as title,
 * head, groupName, timeLeft and icon have the same names in both, so a lookup by name works on
 * either; rename them in both together.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

Element battleTitle(int fontSize) {
  return creamLabel("title", "반드시 8개 문자여야 합니다", fontSize).align(HAlign::Centre);
}

Element portrait() { return pictureHolder("head").anchor(0, 0); }

Element flagSlot() { return pictureHolder("factionFlag").hidden(); }

// What follows the attacking guild's name: the day, the time, "attacks" and the port.
Element attackSentence(double left, double y, Colour timeInk) {
  // left is the edge where the sentence begins. The first three words are centred at fixed offsets
  // and need to stay short, while the port's name starts at left + 164 and can grow to the right.
  // With left at 250 the day stands at 274 and the port starts at 414.
  return group({
      label("today", "예측").colour(kIvory).at(left + 24, y),
      label("time", "12:30").colour(timeInk).at(left + 80, y),
      label("Text_2_Copy_1_Copy", "공격").colour(kIvory).at(left + 136, y),
      label("cityName", "낙양").colour(kIvory).anchorLeft().at(left + 164, y),
  });
}

// A coming port battle, with its rewards and the button that stations fleets there.
const Layout row("ui/faction/CityBattleNode", [] {
  // The guild name's box covers 100 to 250, ending where the sentence begins.
  return node({
      blockBack("BackGround", 900, 136),
      plate("Image_1", "faction_hzzs_bg.png", 790, 30).at(395, 121),
      plate("Image_4", "faction_lingjiang_bg.png", 110, 136).at(845, 68),
      portrait().at(4, 4),
      battleTitle(22).at(395, 121),
      flagSlot().at(116, 30),
      creamLabel("groupName", "远洋商会").box(150, 23).centred().at(175, 30),
      attackSentence(250, 30, kGreen),
      tanLabel("timeLeft", "부대가 000분후 도착", 22).at(300, 74),
      pictureButton("Button_1", "faction_jinzhu.png").size(80, 64).at(845, 82).children({
          image("Image_3", "artText_jingzhu.png").size(64, 30).at(40, -18),
      }),
      image("iconBg", "PlayerInfo_zs.png").size(124, 124).scale(0.7).at(580, 54),
      image("icon").size(80, 80).scale(0.85).at(580, 54),
      itemSlots("item", 2, {666, 54}, 76).scale(0.7),
      plate("Image_2", "common_orn_czxl_jibanguang.png", 154, 52).at(395, 118),
  });
});

// The same battle as a popup, in the older look.
const Layout popup("ui/worldMapUI/CityBattleNode1", [] {
  // The guild's name ends at 360, 6 before the sentence, and grows to the left. The item slots
  // stand at 300 and 540, with the icon at 420 midway between them.
  return screen({
      dialogPanel(840, 450).children({
          image("Image_3", "artText_zhengduozhan03.png").size(160, 34).at(420, 418),
          plate("Image_1", "common_new_diban_02.png", 782, 140).at(420, 310),
          plate("Image_2", "common__diban04.png", 780, 31).at(420, 363),
          portrait().at(44, 260),
          battleTitle(24).at(420, 363),
          flagSlot().at(140, 293),
          label("groupName", "원양 길드").colour(kYellow).align(HAlign::Right).anchorRight().at(360, 316),
          attackSentence(366, 316, kIvory),
          tanLabel("timeLeft", "000분후 부대가 도착합니다.").at(420, 272),
          rewardEmblem("Image_4", "Image_5").at(150, 168),
          itemSlots("item", 2, {300, 168}, 240),
          image("icon").size(80, 80).at(420, 168),
          steadyTextButton("Button_1", "주둔하기 터치").titleSize(22).at(420, 56),
          latchingCloseButton().at(788, 418),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
