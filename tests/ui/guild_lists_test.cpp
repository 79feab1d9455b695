/*
 * Checks guild popups against the rows that fill their lists, and the captions of the flag editor.
 * Popup and row are created as separate trees, and a value's expected place is the area's x plus
 * the value's x inside the row. That sum can be compared with a head directly because each area
 * and its heads share one parent. Moving an area, a head or a row's value alone therefore breaks
 * the agreement, even though each layout still loads by itself.
 */
#include "layout/catalogue.h"
#include "platform/scene/widgets.h"
#include "support/fixtures.h"

namespace keel::layout {
namespace {

// The game lays each row with its origin on the left edge of the list's area and nothing else; only the numbers of
// the two layouts put a row's values under their popup's column heads.
TEST(GuildLists, ARowOnTheLeftEdgeOfItsAreaPutsEachValueUnderItsHead) {
  // The head is a path from the popup's root, the value a path from the row's root; swapping them
  // would look each up in the wrong tree.
  struct Column {
    const char* head;
    const char* value;
  };
  const struct {
    const char* popup;
    const char* area;
    const char* row;
    // Largest distance allowed between a value and its head, in layout units, set for each list so
    // that one looser layout does not loosen the others.
    double slack;
    std::vector<Column> columns;
  } lists[] = {
      {"ui/palace/FactionL",
       "panel/bgRef",
       "ui/palace/FactionLNode",
       1,
       {{"panel/Text_1", "rank"},
        {"panel/Text_1_Copy", "name"},
        {"panel/Text_1_Copy_Copy", "lv"},
        {"panel/Text_1_Copy_Copy_Copy", "zhanli"},
        {"panel/Text_1_Copy_Copy_Copy_0", "Button_1"}}},
      {"ui/palace/ApplyMem",
       "panel/Image_1308",
       "ui/palace/ApplyNode",
       1,
       {{"panel/Text_1_Copy_Copy", "lv"}, {"panel/lv", "zhanli"}}},
      {"ui/palace/FactionOfficialMember",
       "panel/Image_1308",
       "ui/palace/FactionOfficialMemItem",
       1,
       {{"panel/title1", "Text_Number"},
        {"panel/title2", "Text_Name"},
        {"panel/title3", "Text_Contribute"},
        {"panel/title4", "Text_Position"},
        {"panel/title5", "lv"},
        {"panel/title6", "time"}}},
      {"ui/palace/TianXingRank",
       "panel/bgcontent",
       "ui/palace/TianXingNodeZuo",
       1,
       {{"panel/Text_1_Copy", "rankNum"},
        {"panel/Text_1_Copy_Copy", "name"},
        {"panel/lv", "factionname"},
        {"panel/Text_1_Copy_Copy_Copy_Copy", "grade"}}},
      {"ui/faction/GroupsInBattleFieldUI",
       "panel/tab1",
       "ui/faction/GroupNode2",
       2,
       {{"panel/Text_1", "player"}, {"panel/Text_1_Copy", "combatPower"}, {"panel/Text_1_Copy_Copy", "state"}}},
      {"ui/faction/Shadibang",
       "panel/ref",
       "ui/faction/ShadibangNode",
       1,
       {{"panel/Text_1_Copy", "rank"},
        {"panel/Text_1_Copy_Copy", "name"},
        {"panel/lv", "faction"},
        {"panel/lv_Copy", "kill"},
        {"panel/lv_Copy_Copy", "box"}}},
      {"ui/activity/CityRaceRank",
       "bgcontent",
       "ui/activity/CityRaceRankNode",
       1,
       {{"Text_333", "rankNum"}, {"Text_333_Copy", "Text_221"}, {"condition", "Text_221_Copy"}}},
  };
  for (const auto& list : lists) {
    SCOPED_TRACE(list.popup);
    const auto popup = layouts().create(list.popup);
    const auto row = layouts().create(list.row);
    // The anchor is not read here, so position.x stands for the left edge just as long as the area
    // is anchored at its left, with anchor.x 0.
    const double left = popup->at(list.area).position.x;
    for (const auto& [head, value] : list.columns) {
      // With an area at 40 and a value at 210 in the row, the head has to stand between 249 and
      // 251 for a slack of 1.
      EXPECT_NEAR(left + row->at(value).position.x, popup->at(head).position.x, list.slack) << head;
    }
  }
}

// The kill ranking's reward head stands over two values at once.
TEST(GuildLists, TheRewardHeadOfTheKillRankingSpansItsTwoValues) {
  const auto popup = layouts().create("ui/activity/CityRaceRank");
  const auto row = layouts().create("ui/activity/CityRaceRankNode");
  // Values at 600 and 700 give a middle of 650; the area's x is then added as for a single column,
  // and the head must stand within 1 of the sum.
  const double middle = (row->at("b4").position.x + row->at("b5").position.x) / 2;
  EXPECT_NEAR(popup->at("bgcontent").position.x + middle, popup->at("Text_333_Copy_Copy_Copy").position.x, 1);
}

// These captions join their two words with a non-breaking space, which a plain blank would let wrap apart.
TEST(GuildLists, TheFlagEditorsCaptionsKeepTheirWordsTogether) {
  // In UTF-8 this character takes two bytes, neither of which is the byte of a plain blank, so the
  // two searches below cannot match the same place.
  constexpr std::string_view kNoBreak = "\u00a0";
  const auto options = layouts().create("ui/palace/changeFlagOldNode");
  for (const char* caption : {"Image_31_Copy/Text_40", "Image_31_Copy_Copy/Text_41", "Image_31_Copy_Copy_Copy/Text_42",
                              "Image_31_Copy_Copy_Copy_Copy/Text_43", "Text_17_Copy", "Text_17"}) {
    const auto* label = options->at(std::string("panel/ScrollView_2/") + caption).as<scene::TextNode>();
    // A node of another kind gives a null label, and ASSERT leaves the test before the text is
    // read through it.
    ASSERT_NE(label, nullptr) << caption;
    const std::string& words = label->text;
    EXPECT_NE(words.find(kNoBreak), std::string::npos) << caption;
    EXPECT_EQ(words.find(' '), std::string::npos) << caption;
  }
}

}  // namespace
}  // namespace keel::layout
