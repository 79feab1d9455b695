#include "ui/shapes.h"

namespace keel::ui {
namespace {

// The popup in which the player ticks the guilds whose ports the camp attacks.
Element guildChoice(const Element& titleBack, Vec2 closeCentre) {
  return screen({
      dialogPanel(580, 540).at(667, 384).children({
          titleBack,
          creamLabel("Text_8", "길드 선택", 24).at(290, 508),
          tanLabel("Text_5", "길드명").at(325, 465),
          tanLabel("Text_5_Copy", "영지 수량").at(470, 465),
          plate("bgRef", "common_bg_3.png", 554, 346).anchor(0, 0).opacity(51).at(13, 99),
          textButton("Button_1", "확인").at(290, 52),
          closeButton().size(68, 53).at(closeCentre),
      }),
  });
}

const Layout pageChoice("ui/faction/TaoFaList", [] { return guildChoice(titleGlow("Image_1369").at(290, 452), {536, 506}); });

const Layout screenChoice("ui/junfu/TaoFaList", [] {
  return guildChoice(plate("Image_1369", "common_biaotilan.png", 554, 43).at(290, 508), {546, 531.5});
});

// A guild that can be ticked, with the number of its ports.
const Layout guildRow("ui/faction/TaofaListNode", [] {
  return node({
      listRowBack("bg", 528, 82).at(13, 0),
      tickBox("Image_25").size(54, 55).at(64, 41),
      tickMark("gou").size(54, 55).at(64, 41),
      pictureHolder("icon").at(190, 47),
      creamLabel("name", "Text Label").align(HAlign::Centre).at(320, 41),
      label("num", "99").colour(kIvory).align(HAlign::Centre).at(465, 41),
  });
});

// A port's name in one of the camp's rows, lit while the port is selected.
Element portToggle(double height, std::string_view face, std::string_view litFace, Size size) {
  const Vec2 centre{65, height / 2};
  return root("Layer", 130, height, {}).children({
      plate("bg", face, size.width, size.height).at(centre).touch(),
      plate("selected", litFace, size.width, size.height).at(centre),
      label("name", "name").centred().at(centre),
  });
}

const Layout pageToggle("ui/faction/junfuNode", [] { return portToggle(60, "common2_btn4.png", "common2_btn3.png", {125, 48}); });

const Layout screenToggle("ui/junfu/junfuNode", [] {
  return portToggle(66, "common_btn_simple1.png", "common_btn_simple.png", {130, 50});
});

// A target slot of the camp's page: a plus while it is empty, then the guild's flag and name.
const Layout targetSlot("ui/faction/junfuNode2", [] {
  return root("Layer", 210, 60, {}).children({
      button("Button", "common2_btn3.png").nineSlice().size(210, 48).at(105, 30),
      image("add", "heroui_add2.png").size(40, 40).scale(0.8).at(105, 30),
      guildFlag("icon").scale(0.5).at(28, 30).hidden(),
      label("Text", "      ").anchorLeft().at(56, 30),
  });
});

}  // namespace
}  // namespace keel::ui
