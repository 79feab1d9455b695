#include "ui/palace/guild_shapes.h"

namespace keel::ui {
namespace {

// The port's name and the word after it meet in the middle, and so read as one line at any length.
Element battleBand() {
  constexpr double kMiddle = 111.5;
  return plate("zhandouzhong", "common_mingchengdi.png", 223, 80).children({
      creamLabel("guanka", "호뢰관").align(HAlign::Right).anchorRight().at(kMiddle, 64),
      valueLabel("guanka2", "쟁탈회").at(kMiddle, 64),
      label("timeleft", "00:18:59", 18).colour(kGreen).align(HAlign::Centre).at(kMiddle, 40),
      creamLabel("guanka1", "후 종료").align(HAlign::Centre).at(kMiddle, 16),
  });
}

// The game shows one state of a slot: in battle, free or locked.
Element slotCard(int slot) {
  const double x = 367.5 + 207 * (slot - 2);
  return image(numbered("c", slot), numbered("palace_kapai", slot, ".jpg")).size(180, 300).at(x, 180).children({
      plate("Image_kuang", "worldMapUI_frame.png", 190, 310).at(90, 150),
      smallButton("lookup", "확인").allStates().at(90, 34).hidden(),
      battleBand().at(90, 110).hidden(),
      image("kexuanzhan", "artText_kexuanzhan.png").size(319, 77).scale(0.6).at(90, 34).hidden(),
      image("kaiqi", "artText_gonghui_open_lv.png").size(280, 79).scale(0.6).at(90, 56).hidden(),
  });
}

Element sideArrow(std::string_view name) { return image(name, "common__zuojiantou.png").size(70, 70); }

// The guild's three slots for declaring war on a port.
const Layout declarations("ui/palace/CountryWarInfo", [] {
  constexpr GuildPopup popup{735, 400};
  return screen({
      popup.body().children({
          popup.glowSprite().scale(0.9, 1),
          popup.title("선전 리스트"),
          popup.close(),
          sideArrow("Image_2").at(35, 180),
          sideArrow("Image_2_0").mirrored().at(700, 180),
          each(1, 3, slotCard),
          popup.help().size(45, 51),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
