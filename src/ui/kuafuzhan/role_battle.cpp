/*
 * Lays out the role battle: the main screen with its five cities and the panel of roles, and the
 * overview of who defends and attacks each city. Both screens nest a city layout five times by
 * path, and both of those layouts build on `holyCity`, so a change there shows in both. The fleet
 * overview nests one level deeper, with six side entries in each city.
 */
#include "ui/kuafuzhan/cross_server_shapes.h"

namespace keel::ui {
namespace {

// The holy cities.

Element cityFlag(std::string_view name) { return image(name, "common_qizhi_12.png").size(76, 95).scale(0.45, 0.4); }

Element roleLabel() { return image("Image_ID", "artText_kfznw.png").size(73, 42); }

// Places count from the middle of the city picture, so the caller's `at` for the nested node sets
// where the city itself stands. The two fonts differ, 20 on the main screen and 18 among the
// fleets, hence the parameter.
Element holyCity(std::string_view sampleName, int fontSize) {
  return group({
      contestedCity("Image_1"),
      plate("Image_2", "common_wenzidi1.png", 164, 30).at(0, -62),
      cityFlag("Image_Flag").anchor(0.5, 1).at(-68, -44),
      creamLabel("Text_Name1", "낙").at(-68, -61),
      text("Text_Name", sampleName).fontSize(fontSize).at(-6, -62),
      text("Text_Rest", "100").fontSize(fontSize).colour(kGreen).anchorLeft().at(40, -62),
      roleLabel().scale(0.75).at(0, -94),
      image("Image_Broken").size(105, 53),
  });
}

// A holy city of the main screen, with whose it is and what it has left.
const Layout city("ui/kuafuzhan/SanGuoShaCity", [] {
  return node({
      holyCity("제노바", 20),
      text("Text_RestTime").fontSize(16).colour(kRed).anchor(0.5, 1).at(0, 81),
  });
});

// The main screen.

Element sideButton(std::string_view name, std::string_view face, const Element& caption) {
  // The caller picks only the caption's name and picture; size and place are set here, centred at
  // 35 on the 70 wide button.
  return button(name, face).allStates().size(70, 69).children({caption.size(56, 26).at(35, 13)});
}

Element titleBand(std::string_view name, std::string_view wordsName) {
  return image(name, "worldMapUI_light.png").size(300, 36).children({pictureHolder(wordsName).at(150, 18)});
}

// The captions' node names do not follow the rows, as the spy in row 5 is `Text_83_Copy_Copy`, so
// they are passed in. The other texts are numbered by row.
Element roleRow(int row, std::string_view name, std::string_view role) {
  // Rows go down by 36, from 532 for row 1 to 388 for row 5.
  const double y = 568 - 36 * row;
  return group({
      text(name, role).colour(kTan).align(HAlign::Right).anchorRight().at(1076, y),
      text(numbered("Text_S", row), "생존").colour(kGreen).anchorLeft().at(1086, y),
      text(numbered("Text_C", row), "(낙양)").colour(kGreen).align(HAlign::Centre).at(1186, y),
      text(numbered("Text_F", row), row == 1 ? " " : "").anchorLeft().at(1244, y),
  });
}

// How the five roles stand, and under them the player's own role with its goal.
Element rolePanel() {
  constexpr double kMiddle = 1158;
  return group({
      plate("Image_44", "kuafuzhan_port02.png", 340, 460).at(kMiddle, 372),
      titleBand("Image_45", "Image_160").at(kMiddle, 574),
      plate("Image_161", "common_new_diban_01.png", 320, 210).at(kMiddle, 257),
      titleBand("Image_45_0", "Image_160_177").at(kMiddle, 340),
      roleRow(1, "Text_83", "국   왕:"),
      roleRow(2, "Text_83_Copy", "기   사:"),
      roleRow(3, "Text_83_Copy_Copy_Copy", "찬탈자:"),
      roleRow(4, "Text_83_Copy_Copy_Copy_Copy", "찬탈자:"),
      roleRow(5, "Text_83_Copy_Copy", "간  첩:"),
      cityFlag("Image_Flag").scale(0.4).at(kMiddle - 42, 298),
      creamLabel("Text_106", "").at(kMiddle - 42, 300),
      roleLabel().at(kMiddle + 20, 298),
      text("des").colour(kIvory).box(300, 58).centred().at(kMiddle, 247),
      fixedTextButton("Button_Aim", "목표 보상").at(kMiddle, 187),
  });
}

Element countdown(double y) {
  // The time ends at 168 and the words after it begin at 174, so the gap between them stays the
  // same however wide the time is.
  return group({
      image("Image_557", "common_wenzidi1.png").size(164, 23).at(164, y),
      text("Text_111", "00:00:00").fontSize(18).colour(kGreen).align(HAlign::Right).anchorRight().at(168, y),
      text("Text_111_Copy", "후 시작").fontSize(18).anchorLeft().at(174, y),
      helpMark("Image_6").at(50, y),
  });
}

// The battle of a king, a knight, two usurpers and a spy, who hold one holy city each.
const Layout mainScreen("ui/kuafuzhan/SanGuoShaMain", [] {
  // The number makes the node's name and does not run around the screen: 1 is at the top, 2 and 4
  // are on the left, 3 and 5 on the right. `situation` keeps the same arrangement.
  const auto cityAt = [](int number, double x, double y) {
    return nested(numbered("node", number), "ui/kuafuzhan/SanGuoShaCity").at(x, y);
  };
  const ChatStrip chat{.dotName = {}};
  return screen({
      image("panel", "kuafu_kuafuz.jpg").size(1334, 750).at(kScreenCentre).children({
          cityAt(1, 585, 600),
          cityAt(2, 305, 470),
          cityAt(4, 415, 240),
          cityAt(5, 755, 240),
          cityAt(3, 865, 470),
          sideButton("Button_Status", "kuafu_paihang.png", image("Image_37")).at(50, 470),
          sideButton("Button_Queue", "kuafu_youjian.png", image("Image_36")).at(50, 375),
          sideButton("Button_Rank", "home_bangdan.png", image("Image_38", "artText_rank.png")).at(50, 280),
          rolePanel(),
          countdown(660),
      }),
      topBar(),
      chat.back(508).anchor(0.5, 0).at(667, 0).children({chat.chatButton().at(457.5, 49.5)}),
      container("Node_chat1").at(476.7, 45.5),
  });
});

// The situation.

// One side's fleets at a city: its flag and mark, and their number.
const Layout sideEntry("ui/kuafuzhan/SanGuoShaCity2", [] {
  // The origin lies between the flag, which stands on it, and the number, which hangs below it. A
  // row of these entries is therefore placed by the line between the two.
  return node({
      cityFlag("Image_1").anchor(0.5, 0),
      creamLabel("Text_2", "").at(0, 21),
      label("Text_1", "100").anchor(0.5, 1),
  });
});

Element sides(std::string_view prefix, double y) {
  // The x places are 172, 224 and 276, and the prefix gives the names, as in `a1` to `a3`.
  return each(1, 3, [&](int n) { return nested(numbered(prefix, n), "ui/kuafuzhan/SanGuoShaCity2").at(120 + 52 * n, y); });
}

// A holy city beside the sides that defend it, above, and those that attack it, below.
const Layout cityWithFleets("ui/kuafuzhan/SanGuoShaCity1", [] {
  // The upper and lower halves are 78 apart, half the plate's height of 156: the icons at 19 and
  // -59, the sides at 12 and -66. The line at 78 within the plate divides them, so a new height
  // means moving all of these.
  return node({
      holyCity("낙양", 18),
      plate("Image_39", "kuafu_zkxx.png", 220, 156).at(200, -20).children({
          image("Image_42", "common2_newlightline.png").size(500, 3).scale(0.4, 1).at(110, 78),
      }),
      kDefendingFleets.icon("Image_15").at(120, 19),
      kAttackingFleets.icon("Image_15_Copy").at(120, -59),
      sides("a", 12),
      sides("b", -66),
  });
});

Element legend(int number, const FleetStance& stance, std::string_view wordsName, std::string_view words) {
  // The icon's number is two above that of its band: 68 goes with `Image_70` and 69 with
  // `Image_71`. This keeps the four names distinct.
  return image(numbered("Image_", number), stance.bandFrame).size(218, 62).children({
      stance.icon(numbered("Image_", number + 2)).at(40, 31),
      text(wordsName, words).fontSize(24).anchorLeft().at(76, 31),
  });
}

// Who defends and who attacks each of the five cities.
const Layout situation("ui/kuafuzhan/SanGuoZhanKuang", [] {
  const auto cityAt = [](int number, double x, double y) {
    return nested(numbered("node", number), "ui/kuafuzhan/SanGuoShaCity1").at(x, y);
  };
  return screen({
      plate("Image_1", "common_bg_5.png", 1200, 600).at(kScreenCentre),
      titleGlow("Image_66").at(667, 591).children({image("Image_67").size(113, 32).at(289, 132)}),
      steadyCloseButton().at(1215, 643),
      pictureHolder("Image_4").scale(0.7362, 0.7672).opacity(121).at(kScreenCentre),
      cityAt(2, 205, 385),
      cityAt(4, 305, 205),
      cityAt(3, 905, 385),
      cityAt(5, 805, 205),
      cityAt(1, 555, 560),
      legend(68, kDefendingFleets, "Text_4_Copy", "수비 함대").at(196, 626),
      legend(69, kAttackingFleets, "Text_4", "공격 함대").at(196, 558),
  });
});

}  // namespace
}  // namespace keel::ui
