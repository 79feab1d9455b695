/*
 * Describes the season's explanation as one long scrolling page under a fixed title. `section`
 * gives the first three blocks their common frame and heading, and the chests follow at the foot.
 * The blocks are stacked by hand: their tops stand at 1250, 1016 and 722, each 4 below the foot of
 * the one above. A changed height therefore means moving the blocks below it, and perhaps changing
 * the inner height of 1260, which the scroll area and its back must share. The reward table
 * computes its cell names and places from rank, post and line.
 */
#include "ui/shapes.h"

namespace keel::ui {
namespace {

constexpr double kSectionWidth = 958;
// Half the width of a section, for parts placed inside one. The page itself is 988 wide, so
// sections are placed at 494 there.
constexpr double kMiddle = kSectionWidth / 2;

// A section of the scroll area, under its heading between two flourishes.
Element section(int n, std::string_view name, std::string_view heading, double height) {
  // Heights are measured from the section's foot, so the heading's place depends on the height. At
  // 15 below the top, a heading 30 high just touches the edge.
  const double headingY = height - 15;
  // Two numbers are used up by each section, after those of the headings: section 1 takes
  // `Image_12` and `Image_13`, section 3 takes `Image_16` and `Image_17`.
  const auto ornament = [](int number) { return longFlourish(numbered("Image_", number)); };
  // Anchored at the top edge, so the page places a section by its top and the height extends
  // downwards.
  return plate(name, "common_kongtu.png", kSectionWidth, height).anchor(0.5, 1).children({
      image(numbered("Image_", n), heading).size(160, 30).at(kMiddle, headingY),
      ornament(10 + 2 * n).at(kMiddle - 170, headingY),
      ornament(11 + 2 * n).mirrored().at(kMiddle + 170, headingY),
  });
}

Element notes() {
  // The text hangs from 200, which is the height of 230 less the 30 of the heading, and its box
  // reaches down to the section's foot. Margins of 21 remain on both sides.
  return section(1, "xuzhi", "artText2_saijixuzhi.png", 230).children({
      text("content").colour(kIvory).box(916, 200).anchor(0, 1).at(21, 200),
  });
}

// Back, picture and face share the container's middle. The face starts hidden, so the back and
// whatever the holder shows are seen first.
Element card(int n) {
  return container(numbered("Node_", n)).children({
      image("back", "season_card_1.png").size(150, 230),
      pictureHolder("img"),
      image("face", "season_card_2.png").size(150, 230).hidden(),
  });
}

Element comingCaptains() {
  // Centres four cards on the section: x 149, 369, 589 and 809.
  const auto place = [](int n) { return Vec2{kMiddle + 220 * (n - 2.5), 130}; };
  // The fifth card lies 10 to the right of the fourth, almost covering it, which is why it starts
  // hidden.
  return section(2, "yugao", "artText2_xinchuanzhangyugao.png", 290).children({
      each(1, 4, [&](int n) { return card(n).at(place(n)); }),
      card(5).at(place(4) + Vec2{10, 0}).hidden(),
  });
}

// The reward table has a line of heads and then three lines for each rank.

constexpr double kRankColumn = 65;
constexpr double kRewardColumn = 240;
// In the order of the lines within a rank, and indexed by line less one.
constexpr std::string_view kRewardLines[] = {"무료 뽑기횟수", "시즌 카드 선택", "재료 보물상자 보상"};

// Posts count from 1 and stand at 447, 629 and 811. The heads and the values both use this, which
// keeps them in line.
double postColumn(int post) { return 265 + 182 * post; }

double lineY(int rank, int line) { return 280 - 29 * (3 * (rank - 1) + line); }

Element head(std::string_view name, std::string_view words, double x) { return creamLabel(name, words).at(x, 281); }

Element rankLabel(int rank, std::string_view name) {
  return label(name, numbered("", rank, "등"), 22).colour(kGold).at(kRankColumn, lineY(rank, 2));
}

// A line's label is j<rank>_<line>, and its values are j<rank>_<post>_<line>.
Element rankCells(int rank) {
  // Begins the names of a rank's cells: rank 2 gives `j2_`.
  const std::string prefix = numbered("j", rank, "_");
  const auto cell = [&](const std::string& name, std::string_view words, double x, int line) {
    return label(prefix + name, words, 18).at(x, lineY(rank, line));
  };
  const auto value = [&](int post, int line) {
    return cell(numbered(numbered("", post, "_"), line), "Text Label", postColumn(post), line).colour(kIvory);
  };
  return group({
      each(1, 3, [&](int line) { return cell(numbered("", line), kRewardLines[line - 1], kRewardColumn, line).colour(kTan); }),
      each(1, 3, [&](int line) { return each(1, 3, [&](int post) { return value(post, line); }); }),
  });
}

Element rewardTable() {
  // The heads and cells are placed in the table's picture, not in the section. `Node` adds no
  // offset, so the cells keep the same measure as the heads.
  return section(3, "jiangli", "artText2_saijijianglibiao.png", 355).children({
      image("bg1", "season_table_bg.png").size(910, 298).at(kMiddle, 164).children({
          head("mingci", "순위", kRankColumn),
          head("jiangli", "보상 내용", kRewardColumn),
          head("huizhang", "길드장", postColumn(1)),
          head("fuhuizhang", "부회장", postColumn(2)),
          head("chengyuan", "멤버", postColumn(3)),
          rankLabel(1, "first"),
          rankLabel(2, "second"),
          rankLabel(3, "third"),
          container("Node").children({each(1, 3, rankCells)}),
      }),
  });
}

// A chest over the four things in it.
Element chest(int n) {
  // Fills the square in reading order: slots 1 and 2 on top, 3 and 4 below, with odd numbers on
  // the left.
  const auto content = [](int slot) { return itemSlot(numbered("box", slot)).at(slot % 2 ? -50 : 50, slot <= 2 ? 50 : -50); };
  // The three chests stand at x 184, 494 and 804, centred on the page.
  return container(numbered("bx", n)).at(494 + 310 * (n - 2), 120).children({
      itemSlot("box").at(0, 196),
      creamLabel("Text_16", "보물상자 보기", 22).at(0, 129),
      plate("Image_216", "heroui_bg_diban03.png", 220, 216),
      each(1, 4, content),
  });
}

// How the season runs and what it pays, under the time that is left of it.
const Layout explanation("ui/season/SeasonExplain", [] {
  // The title's two texts meet around x 450: one ends at 440 and the other starts at 460, so
  // either can grow outwards. Both start hidden. The scroll area shows 484 of its 1260 units,
  // ending 2 below the title's plate.
  return node({
      image("all").size(990, 580).children({
          plate("title", "common_new_diban_02.png", 982, 94).at(495, 533).children({
              tanLabel("headline", "시즌 종료까지 앞으로", 24).anchorRight().at(440, 47).hidden(),
              label("time", "XX일XX: XX시간", 40).colour(kGold).anchorLeft().at(460, 47).hidden(),
          }),
          scroll("ScrollView_1").size(988, 484).inner(988, 1260).at(1, 0).children({
              plate("bg", "common_kongtu.png", 988, 1260).at(494, 630).children({
                  notes().at(494, 1250),
                  comingCaptains().at(494, 1016),
                  rewardTable().at(494, 722),
                  each(1, 3, chest),
              }),
          }),
      }),
  });
});

}  // namespace
}  // namespace keel::ui
