/*
 * Builds the guild's noble titles: a page with four grades over a scrolling tree, a popup about
 * one title, and a popup of members who may receive it. The page nests the tree by its path, and
 * the tree nests the slot layout fifteen times, so those paths must stay equal to the ones the
 * layouts declare. The tree's slots and lines share one set of columns, and the candidate list
 * draws its headings and cells from one table, so both stay aligned when a number changes.
 */
#include "ui/faction/war_shapes.h"
#include "ui/palace/guild_shapes.h"

namespace keel::ui {
namespace {

// Three of the grades' words have ".png" twice in their frame's name.
Element grade(const std::string& key, const std::string& art, const std::string& wordEnding = ".png.png") {
  // grade("Gong", "gj") takes worldWar_gj1.png and worldWar_gj2.png as faces, and
  // artText2_worldWar_gjText.png.png as its words.
  const std::string lit = "worldWar_" + art + "2.png";
  // The two names inside are the same in all four grades, so they have to be sought under their
  // own node, such as Node_OfficialGong.
  return container("Node_Official" + key).children({
      twoFacedButton("Image_Official", "worldWar_" + art + "1.png", lit).size(58, 58),
      image("Image_Select", "artText2_worldWar_" + art + "Text" + wordEnding).size(25, 25),
  });
}

// The main screen's page of noble titles: the four grades, highest first, over the tree of title slots.
const Layout titlesPage("ui/palace/FactionOfficialMain", [] {
  // Negative because the page hangs below its origin; the 64-high strip covers -6 to -70.
  constexpr double kStripY = -38;
  // The scrolled area is 620 high behind a window of 380. The tree's origin at 232 fits it
  // exactly: the top slot with the tallest frame reaches 232 + 298 + 90 = 620, and the bottom row
  // with the lowest frame ends at 232 - 161 - 71 = 0.
  return node({
      plate("Image_1", "common_new_diban_01.png", 884, 480).anchor(0, 1).at(10, 4),
      plate("Image_251", "common2_resultbg.png", 860, 64).at(452, kStripY),
      grade("Gong", "gj").at(70, kStripY),
      grade("Hou", "hj").at(130, kStripY),
      grade("Qing", "bj", ".png").at(190, kStripY),
      grade("Fu", "zj").at(250, kStripY),
      creamLabel("Text_Tip", "활성화 조건: 도성 6개 점령").align(HAlign::Right).anchorRight().at(820, kStripY),
      helpButton("intro").pressed("common_xitongshuoming.png").scale(0.8).at(850, kStripY),
      scroll("ScrollView_Official").size(800, 380).inner(800, 620).at(52, -462).children({
          nested("Node_Display", "ui/palace/FactionOfficialDisplay").at(398, 232),
      }),
  });
});

// The tree: one slot on top, two under it, and two rows of six.
constexpr double kColumns[] = {-334, -199, -64, 67, 202, 337};
// The middle of the three left columns, so that a slot of the second tier stands centred over its
// own three.
constexpr double kLeftBranch = kColumns[1];
constexpr double kRightBranch = kColumns[4];
// The columns without a branch above them; they get shorter uprights, which start at the branch
// bar instead of crossing it.
constexpr double kOuterColumns[] = {kColumns[0], kColumns[2], kColumns[3], kColumns[5]};
// Height of the two bars that spread a branch over three columns.
constexpr double kBranchBarY = 94;

Element bar(std::string_view name, double length) { return image(name, "palace_line.png").size(length, 9); }

// Uses the same picture as `bar` with the two sizes swapped, so both kinds of line are 9 thick.
Element upright(std::string_view name, double length) { return image(name, "palace_line.png").size(9, length); }

// A branch bar is 270 long, the distance between its outer columns, as from -334 to -64. The top
// bar reaches only 160 to either side, which is enough because the 166-wide frames of the second
// tier begin at -116 and 119.
Element connectors() {
  return group({
      bar("Image_325", 270).at(kLeftBranch, kBranchBarY),
      bar("Image_325_0", 270).at(kRightBranch, kBranchBarY),
      upright("Image_326", 50).at(0, 208),
      upright("Image_326_Copy", 50).at(kLeftBranch, kBranchBarY),
      upright("Image_326_Copy_Copy", 50).at(kRightBranch, kBranchBarY),
      each(0, 3, [](int n) {
        // The shift of 10.5 makes the upper end flush with the bar's upper edge: 83.5 + 15 and 94
        // + 4.5 are both 98.5.
        return upright(suffixed("Image_326_Copy_0", "_0", n), 30).at(kOuterColumns[n], kBranchBarY - 10.5);
      }),
      each(0, 5, [](int n) { return upright(suffixed("Image_326_Copy_1", "_0", n), 50).at(kColumns[n], -81); }),
      bar("Image_327", 320).at(0, 187),
  });
}

// Gives the name, such as Node_Official7, and leaves the place to the tree.
Element slot(int number) { return nested(numbered("Node_Official", number), "ui/palace/FactionOfficialItem"); }

// The fifteen title slots and the lines of rank between them.
const Layout tree("ui/palace/FactionOfficialDisplay", [] {
  // The subtractions turn slot numbers into column indices, so 4 and 10 share column 0 and 9 and
  // 15 share column 5. A slot of the lowest row therefore stands under the one numbered 6 less.
  return node({
      connectors(),
      slot(1).at(0, 298),
      slot(2).at(kLeftBranch, 192),
      slot(3).at(kRightBranch, 192),
      each(4, 9, [](int n) { return slot(n).at(kColumns[n - 4], 4); }),
      each(10, 15, [](int n) { return slot(n).at(kColumns[n - 10], -161); }),
  });
});

// One slot. The game keeps the frame of its tier and hides the other three.
const Layout titleSlot("ui/palace/FactionOfficialItem", [] {
  // The four frames lie on one point and are all visible as built, so the three unused ones must
  // be hidden. The head and both labels keep one place for all frames, and the lowest label, at
  // -53, still falls within the smallest, which reaches down to -71.
  return node({
      image("Image_Official1", "palace_gongjue.png").size(176, 180),
      image("Image_Official2", "palace_houjue.png").size(166, 168),
      image("Image_Official3", "palace_bojue.png").size(128, 152),
      image("Image_Official4", "palace_zijue.png").size(112, 142),
      pictureHolder("Image_Head").scale(0.8).at(0, 22),
      label("Text_OfficialName", "작위 명").colour(kGold).at(0, -28),
      creamLabel("Text_Name", "이름", 18).at(0, -53),
  });
});

Element infoCaption(std::string_view name, std::string_view words, double y) {
  return tanLabel(name, words, 22).anchorLeft().at(80, y);
}

// Values at 242, 210 and 130 have no caption and continue the one above. Their names do not follow
// the captions: `reward3` is a bonus, while `reward4` and `reward5` are goods.
Element infoValue(std::string_view name, std::string_view words, double y) {
  return valueLabel(name, words, 22).at(230, y);
}

// One title: its holder, bonuses and goods. While titles are inactive, the notice stands in the button's place.
const Layout titleInfo("ui/palace/FactionOfficialInfo", [] {
  // The button and the notice are both built visible at (300, 58), so whoever fills the popup has
  // to hide one of them.
  constexpr GuildPopup popup{600, 455};
  return screen({
      popup.body().children({
          popup.glow("Image_446").size(430, 156),
          popup.titleArt("Image_1", "artText_jueweixinxi.png", 124, 32),
          popup.close(),
          infoCaption("Text_2", "작위: ", 362),
          infoValue("Text_Position", "남작", 362),
          infoCaption("Text_2_Copy", "작위 수여：", 322),
          infoValue("Text_Name", "없음", 322),
          infoCaption("Text_2_Copy_0", "작위 보너스：", 274),
          infoValue("Text_Desc1", "---", 274),
          infoValue("Text_Desc2", "------", 242),
          infoValue("reward3", "-------", 210),
          infoCaption("Text_2_Copy_0_Copy", "작위 물자：", 162),
          infoValue("reward4", "--------", 162),
          infoValue("reward5", "----------", 130),
          fixedTextButton("Button_Appoint", "작위 파면").at(300, 58),
          label("Text_Prompt", "현재 작위시스템이 비활성화상태입니다", 22).colour(kNoticeRed).at(300, 58),
      }),
  });
});

// Joins a heading to the cell beneath it, so that one `x` places both. `head` is used in the
// popup, `name` and `sample` in the row.
struct CandidateColumn {
  std::string_view head;
  std::string_view name;
  std::string_view sample;
  double x;  ///< From the row's left edge.
};

// The order gives the headings their numbers, title1 to title6. A new entry reaches the rows by
// itself, but the headings only when the range in `candidates` is raised as well.
constexpr CandidateColumn kCandidateColumns[] = {
    {"번호", "Text_Number", "1", 36},
    {"제독명", "Text_Name", "---", 130},
    {"기여도", "Text_Contribute", "56565", 238},
    {"직위", "Text_Position", "--", 326},
    {"레벨", "lv", "20", 398},
    {"온라인", "time", "1시간 회", 474},
};

// Where the list area starts in the popup. Headings add it to a column's `x`; cells do not, since
// they are measured within the row.
constexpr double kListLeft = 15;

// Counts from 1, while the table counts from 0. Number 1 gives `title1` at 15 + 36 = 51; a number
// outside 1 to 6 would read past the table.
Element candidateHead(int number) {
  const CandidateColumn& column = kCandidateColumns[number - 1];
  return tanLabel(numbered("title", number), column.head).at(kListLeft + column.x, 458);
}

// The members to whom a title can be given.
const Layout candidates("ui/palace/FactionOfficialMember", [] {
  constexpr GuildPopup popup{670, 530};
  // The list area, 38 to 438 upward, keeps 5 clear of the well's edges at 33 and 443, and the
  // headings stand 20 above it.
  return screen({
      popup.body().children({
          sprite("common_biaotilan", "#common_biaotilan.png").size(457, 35).at(335, 498),
          popup.title("멤버 리스트"),
          popup.close().size(68, 53),
          plate("Image_149", "common_bg_7.png", 648, 410).at(335, 238),
          each(1, 6, candidateHead),
          unseenArea("Image_1308", 640, 400).at(kListLeft, 38),
          emptyListNote("wu", "기타 길드원 없음").at(335, 238),
      }),
  });
});

// One such member.
const Layout candidate("ui/palace/FactionOfficialMemItem", [] {
  return node({
      listRowBack("Image_9", 648, 80),
      each(kCandidateColumns, [](const CandidateColumn& column) {
        // Runs over the whole table, so the row needs no count of its own.
        return creamLabel(column.name, column.sample).at(column.x, 40);
      }),
      smallButton("Button_Appoint", "임명").at(582, 40),
  });
});

}  // namespace
}  // namespace keel::ui
