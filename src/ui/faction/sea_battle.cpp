/*
 * Lays out the strip that sets the attackers against the defenders, and the screen of commands,
 * timers and chat that goes over the battle. The screen nests the strip by its path, so the two
 * paths have to stay the same. It hangs the strip at (667, 750), and most of its own middle pieces
 * are balanced about that same x. The small functions build pieces that the two layouts put in
 * place, and the figures in the labels are samples.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

Element sideBadge(std::string_view slot, std::string_view icon, double x) {
  return group({
      pictureHolder(slot).at(x, -30),
      pictureHolder(icon).scale(0.6).at(x, -30),
  });
}

// The port's name between the attackers on the left and the defenders on the right. It hangs from its origin.
const Layout sides("ui/faction/CityWarTopInfoNode", [] {
  // The backs meet the middle plate exactly: each is 346 wide about 257, so it reaches from 430 to
  // 84 off the centre, and 84 is half the plate's width. Widening one piece means moving its
  // neighbours.
  return node({
      image("Image_12", "faction_biaotiditu.png").size(346, 63).at(-257, -31.5),
      image("Image_11", "faction_biaotiditu1.png").size(346, 63).at(257, -31.5),
      image("Image_1", "faction_xinxikuang.png").size(168, 75).at(0, -37.5),
      creamLabel("cityName", "Text Label", 24).align(HAlign::Centre).at(0, -35),
      label("attackerName", "공격 부대").colour(kIvory).at(-184, -30),
      label("attackerNum", "45").colour(kRed).at(-118, -30),
      sideBadge("Image_13", "attackerIcon", -398),
      label("defenderName", "수비 부대").colour(kIvory).anchorLeft().at(144, -30),
      label("defenderNum", "45").colour(kBlue).at(118, -30),
      sideBadge("Image_53", "defenderIcon", 398),
      plate("Image_8", "common_expbar_bg.png", 116, 12).at(304, -42),
      progressBar("defenderNpcBar", "common_expbar.png").size(110, 6).percent(100).at(304, -42),
      label("defenderNpc", "50/100", 18).at(304, -24),
  });
});

Element timerBar(std::string_view name, std::string_view timeName) {
  return image(name, "common_jianbiantiao.png").size(306, 32).children({
      label(timeName, "time").colour(kOrange).align(HAlign::Centre).at(153, 16),
  });
}

// The round and the time to its end, shown in place of the first timer.
Element roundCountdown(double y) {
  // The fixed words end at 620 and start again at 714, leaving 94 for a time centred at 667. `%s`
  // is the place for the round and has to stay in any new wording.
  return group({
      label("xin1", "%s라운드").anchorRight().at(620, y),
      label("xin2", "00:00:00").colour(kGreen).align(HAlign::Centre).at(667, y),
      label("xin3", "후 종료").anchorLeft().at(714, y),
  });
}

Element command(std::string_view word, std::string_view face, std::string_view labelName) {
  // One word names both the button and its picture: "gong" gives `btn_gong` and
  // `artText_faction_gong.png`, so the two have to be renamed together.
  const std::string suffix(word);
  return button("btn_" + suffix, face).allStates().size(113, 116).children({
      image(labelName, "artText_faction_" + suffix + ".png").size(76, 44).at(56.5, 58),
  });
}

// The two halves meet at 667, as their centres, 502 and 832, are one width apart.
Element frameHalf(std::string_view name) { return image(name, "faction_guozhankuang.png").size(330, 157); }

// The commands and figures over the scene of one port's great sea battle.
const Layout battle("ui/faction/CityWarSetupUI", [] {
  const ChatStrip chat{.backName = "Image_1", .captionName = "Image_21"};
  return screen({
      nested("cityWarTopInfoNode", "ui/faction/CityWarTopInfoNode").at(667, 750),
      timerBar("timeBg", "time").at(667, 652),
      timerBar("timeBg2", "time2").at(667, 614),
      roundCountdown(652).hidden(),
      returnButton("Button_Close").disabled("common_return_down.png").size(170, 57).at(1245, 718),
      helpMark("wenhao").at(44, 714),
      nested("spel", "ui/common/SpelNode").at(50, 560),
      command("gong", "faction_orange.png", "Image_1").at(497, 235),
      command("shou", "faction_blue.png", "Image_2").at(667, 235),
      command("che", "faction_blue.png", "Image_16").at(837, 235),
      frameHalf("Image_58").at(502, 78.5),
      frameHalf("Image_15").mirrored().at(832, 78.5),
      largeButton("btn_info", "대해전 정보").allStates().scale(1, 0.9).at(667, 34),
      container("Node_Left").at(470, 78),
      container("Node_Right").at(864, 78),
      chat.back(363).at(179.5, 47),
      chat.chatButton().at(43.5, 46.5),
      container("Node_chat").at(95.5, 84),
  });
});

}  // namespace
}  // namespace keel::ui
