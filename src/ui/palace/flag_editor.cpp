/*
 * Builds the guild flag editor from nested layouts. The popup holds two copies of the options
 * layout, one of them hidden, beneath two tabs. The options layout stacks four rows in a scroll
 * area, and its rows bring in the flag styles and colours by path. Positions pass down through
 * these levels: a row is given its height, its parts are placed from that height, and the flags
 * are placed within their own node.
 */
#include "ui/palace/guild_shapes.h"

namespace keel::ui {
namespace {

// Sets the look the tabs share and leaves out the position, which the caller adds.
Element editorTab(std::string_view name, std::string_view title) {
  return raisedTab(name).pressed("common2_kongjian_02.png").title(title).titleSize(28).titleColour(kCream).titleShadow();
}

// Both copies contain elements of the same names, so a search for one has to start from the right
// copy, `oldNode` or `oldFlagNode`.
Element options(std::string_view name) { return nested(name, "ui/palace/changeFlagOldNode"); }

// Composes the guild's flag, on founding it or later. Its two-word texts are joined by a non-breaking space.
const Layout editor("ui/palace/FactionAffairChangeFlag", [] {
  constexpr GuildPopup popup{960, 570};
  return screen({
      popup.body().children({
          popup.glow("Image_4").children({image("Image_255", "artText_chuanjiangonghui1.png").size(124, 32).at(289, 134)}),
          plate("bg_content", "common_new_diban_01.png", 902, 356).at(480, 270),
          popup.close().nineSlice(),
          options("oldNode").at(488, 284).hidden(),
          editorTab("Button_new", "휘장").at(98, 482),
          editorTab("Button_old", "깃발").at(242, 482),
          fixedTextButton("queding", "수정\u00a0확인").at(480, 48),
          options("oldFlagNode").at(480, 270),
      }),
  });
});

// The nested choices, the letter's box and the texts after it start from this edge, so changing it
// shifts them together.
constexpr double kChoicesX = 200;  ///< Where the choices of an option row begin.
// Sets the picture size of a choice and also the drop that centres a line of choices on its row.
constexpr Size kFlag{76, 94};

// The default height suits three of the rows. The letter's colour passes 134 to make room for its
// sample letter.
Element rowBack(std::string_view name, double y, double height = 110) {
  return plate(name, "common_list_item_bg_1.png", 688, height).at(352, y);
}

Element rowLabel(int row, std::string_view words, double y) {
  // The suffix is repeated once per row, so row 1 is `Image_31_Copy` and row 2 is
  // `Image_31_Copy_Copy`. The text inside counts from 40: row 1 holds `Text_40` and row 4
  // `Text_43`.
  return plate(suffixed("Image_31", "_Copy", row), "common_chose.png", 162, 100).at(95, y).children({
      creamLabel(numbered("Text_", 39 + row), words, 24).at(81, 50),
  });
}

Element flagChoices(std::string_view name, std::string_view layout, double y) {
  // The flags' middles lie 47 above their node's origin, so the node goes 47 below the row's line.
  // For the row at 405 it stands at 358, and the flags come out at 405 again.
  return nested(name, layout).at(kChoicesX, y - kFlag.height / 2);
}

Element styleRow(double y) {
  return group({
      rowBack("Image_32", y),
      rowLabel(1, "깃발\u00a0양식", y),
      flagChoices("style", "ui/palace/FlagNode", y),
  });
}

Element colourRow(double y) {
  return group({
      rowBack("Image_32_Copy", y),
      rowLabel(2, "깃발\u00a0색상", y),
      flagChoices("stylecolor", "ui/palace/ColorPanel", y),
  });
}

// The same colour layout as in the row above, here under another name and hidden at first. The
// selection mark on the sample letter starts hidden too.
Element letterColourRow(double y) {
  return group({
      rowBack("textcolor", y, 134).children({
          text("Text_1", "리").fontSize(40).at(230, 88).children({
              image("selected", "palace_select.png").size(80, 80).at(20, 20).hidden(),
          }),
      }),
      rowLabel(3, "명호\u00a0색상", y),
      flagChoices("wordcolor", "ui/palace/ColorPanel", y).hidden(),
  });
}

// Box and texts are offset from the common left edge. The 92-wide plate runs from 200 to 292, and
// the note on length starts at 304, clear of it. The cost's caption, icon and figure start hidden
// and need showing together.
Element letterRow(double y) {
  return group({
      rowBack("Image_32_Copy_Copy_0_Copy", y),
      rowLabel(4, "명호\u00a0문자", y),
      plate("word", "common_dikuang.png", 92, 42).anchorLeft().at(kChoicesX, y),
      text("Text_16", "해").fontSize(24).colour(kGrey).anchorLeft().at(kChoicesX + 4, y),
      label("txtword", "", 24).box(40, 40).centred().at(kChoicesX + 52, y),
      label("Text_17_Copy", "1글자\u00a0제한").colour(kTaupe).anchorLeft().at(kChoicesX + 104, y),
      tanLabel("Text_17", "수정\u00a0소모:").anchorRight().at(570, y).hidden(),
      goldIcon("Image_74").at(592, y).hidden(),
      valueLabel("xiaohao", "0").at(612, y).hidden(),
  });
}

// The flag's preview beside its four choices: style, colour, the letter's colour and the letter.
const Layout flagOptions("ui/palace/changeFlagOldNode", [] {
  // The scroll area shows 362 of an inner height of 500, leaving 138 to scroll. Row heights count
  // from the bottom of the inner area, so the first row has the largest value.
  return node({
      blankPanel().touch().children({
          plate("Image_334", "palace_huizhangbg.png", 212, 414).anchor(0, 1).at(offPanelCentre(-451, 178)),
          pictureHolder("junqi").at(offPanelCentre(-345, 60)),
          creamLabel("name", "-----", 24).at(offPanelCentre(-345, -60)),
          scroll("ScrollView_2").size(710, 362).inner(710, 500).at(offPanelCentre(-246, -178)).children({
              styleRow(405),
              colourRow(293),
              letterColourRow(170),
              letterRow(45),
          }),
          upArrow("upArrow").at(offPanelCentre(109, 184)).hidden(),
          downArrow("downArrow").at(offPanelCentre(109, -178)).hidden(),
      }),
  });
});

// One flag of a row of choices, with the hidden frame that marks it as chosen.
Element flagChoice(std::string_view name, std::string_view frame, double x, int selectionFrame, double lift = 0) {
  // The mark is larger than the flag, 92 by 105 against 76 by 94, and so shows around its edges.
  // Its place is the flag's middle, (38, 47), plus `lift`, which raises it for art that needs it.
  return image(name, frame).size(kFlag.width, kFlag.height).at(x, kFlag.height / 2).children({
      image("xuanzhong", numbered("palace_select", selectionFrame, ".png")).size(92, 105).at(38, 47 + lift).hidden(),
  });
}

// The gaps are 114, 116 and 116, so a table holds the places instead of a formula. It must have an
// entry for each style drawn below.
constexpr double kStyleX[] = {38, 152, 268, 384};

// The four cuts of flag.
const Layout styles("ui/palace/FlagNode", [] {
  // Each cut has a selection frame of its own number, raised by 2, whereas the colours share frame
  // 1.
  return node({
      each(1, 4, [](int n) { return flagChoice(numbered("q", n), numbered("palace_flag", n, ".png"), kStyleX[n - 1], n, 2); }),
  });
});

// The five colours, each shown as a flag.
const Layout colours("ui/palace/ColorPanel", [] {
  // Flags stand at 38, 124, 210, 296 and 382. The first middle is half a flag's width, which puts
  // its left edge on the node's origin.
  return node({
      each(1, 5, [](int n) { return flagChoice(numbered("p", n), numbered("common_qizhi_", n, "1.png"), 38 + 86 * (n - 1), 1); }),
  });
});

}  // namespace
}  // namespace keel::ui
