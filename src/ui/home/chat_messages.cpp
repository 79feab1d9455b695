#include "ui/home/social_shapes.h"

namespace keel::ui {
namespace {

constexpr std::string_view kSampleName = "플레이어이름";

Element sentAt(std::string_view name) { return text(name, "19:55").fontSize(18).colour(kTaupe); }

Element speaker(std::string_view name) { return creamLabel(name, kSampleName); }

// It hangs from its corner next to the portrait, so that a longer message grows it away from there.
Element bubble(std::string_view name) { return image(name, "common2_liaotianwo.png").size(470, 60).anchor(1, 1); }

Element vipLevel(std::string_view captionName, std::string_view levelName, double x, double y) {
  return group({
      label(captionName, "vip").colour(kGold).at(x, y),
      label(levelName, "99").colour(kGold).anchorLeft().at(x + 14, y),
  });
}

// A message in a public channel. Another player's stands on the left; the nodes named "_wo" are the player's own side.
const Layout publicMessage("ui/home/ChatNodeWorld", [] {
  return node({
      playerHead("head").at(48, 62),
      playerHead("head_wo").at(622, 62).hidden(),
      headFrame("Image_11").at(48, 62).hidden(),
      speaker("Text_3").anchorLeft().at(95, 90),
      speaker("Text_wo").anchorRight().at(575, 90).hidden(),
      bubble("Image_ta").nineSlice(33, 16, 34, 18).mirrored().at(95, 67),
      bubble("Image_wo").nineSlice(33, 16, 34, 18).at(577, 67).hidden(),
      container("pos").at(120, 67),
      container("pos_wo").at(553, 67),
      sentAt("time").anchorLeft().at(374, 90),
      sentAt("time_wo").anchorRight().at(300, 90).hidden(),
      vipLevel("vip", "vipdengji", 240, 90),
      playerHeadFlag().at(23, 85).hidden(),
      vipLevel("vip_wo", "vipdengji_wo", 407, 90).hidden(),
  });
});

// A private message, with the same two sides.
const Layout privateMessage("ui/home/ChatNodePersonal", [] {
  return node({
      shortLine("Image_1").at(270, 0).hidden(),
      playerHead("head").at(48, 56),
      playerHead("head_wo").at(623, 56).hidden(),
      headFrame("Image_4").at(48, 56).hidden(),
      speaker("player1").anchorLeft().at(96, 86),
      speaker("player2").anchorRight().at(577, 86).hidden(),
      bubble("Image_ta").nineSlice(23, 16, 54, 18).mirrored().at(96, 68),
      bubble("Image_wo").nineSlice(23, 16, 26, 19).at(579, 68).hidden(),
      container("pos").at(121, 53),
      container("pos_wo").at(546, 57),
      sentAt("time").anchorLeft().at(374, 86).hidden(),
      sentAt("time_wo").anchorRight().at(300, 86).hidden(),
      playerHeadFlag().at(23, 81).hidden(),
      vipLevel("vip", "vipGrade", 240, 86),
      vipLevel("vip_wo", "vipGrade_wo", 409, 86).hidden(),
  });
});

Element noticeDivider() { return dividingLine("Image_1", 540).anchorLeft(); }

// A message of the game itself.
const Layout systemMessage("ui/home/ChatNodeSys", [] {
  return node({
      noticeDivider(),
      label("Text_1", "------", 18).colour(kIvory).box(540, 65).centred().at(270, 45.5),
      sentAt("time").anchorRight().at(524, 94),
  });
});

// A guild's call for members.
const Layout recruitmentNotice("ui/home/ChatNodeFaction", [] {
  return node({
      noticeDivider().at(1.5, 0),
      playerHeadFlag().named("icon").scale(0.6).at(25, 49),
      label("text", "----").colour(kIvory).box(370, 48).align(VAlign::Centre).anchorLeft().at(59, 49.5),
      sentAt("time").anchorRight().at(524, 80),
      smallActionButton("button", "가입").scale(0.85).at(489, 41),
  });
});

// A line of the chat strip. The game sets the message after `d2`.
const Layout stripLine("ui/home/chatNodeConcent", [] {
  return node({
      playerHead("head").at(57, 69),
      headFrame("Image_4").at(57, 69),
      creamLabel("player1", "--").anchor(0, 1).at(110, 100),
      creamLabel("d2", ": ").anchor(0, 1).at(150, 100),
      sentAt("time").fontSize(20).anchorRight().at(570, 94),
      playerHeadFlag().at(29, 93),
  });
});

}  // namespace
}  // namespace keel::ui
