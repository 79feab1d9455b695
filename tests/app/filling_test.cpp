/*
 * Drives the windows and strips that lie over the game's screens, filled from the shipped tables
 * and a sample player, and compares their texts, pictures and stacking with what a player should
 * see. Tests call a show or fill function, or open a layout that fills itself, then press its
 * buttons with simulated taps. Those on the fixture begin with the status bar open, so it heads
 * their lists of open layouts. Time moves by calls to advance, so countdowns and toasts are
 * checked at exact moments without waiting. The skill page shows the sample captain as he is when
 * it opens, so a test changes him first.
 */
#include <fmt/format.h>

#include "app/filling/message_box.h"
#include "app/filling/notices.h"
#include "app/filling/rewards.h"
#include "app/filling/skills.h"
#include "data/captain/hero_growth.h"
#include "data/captain/hero_skills.h"
#include "data/captain/heroes.h"
#include "data/startup.h"
#include "data/text/dialogs.h"
#include "data/text/notices.h"
#include "data/text/random_names.h"
#include "data/text/word_filters.h"
#include "support/player.h"

namespace keel::app {
namespace {

using namespace scene;
using test::shipped;
using test::textAt;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Paths in the form that openLayouts reports. It lists them from the lowest to the topmost,
// whatever the order of opening, so the lists compared below check stacking too.
constexpr const char* kBar = "ui/common/CommonBack";
constexpr const char* kBox = "ui/common/MessageBox";
constexpr const char* kNaming = "ui/common/ModifyName";
constexpr const char* kRewards = "ui/common/AcquireItems";
constexpr const char* kStrip = "ui/common/horseLamp";
constexpr const char* kToast = "ui/common/FloatMessage";

// Shared state of the tests: the open status bar, and the buttons that message boxes have reported
// so far.
class Filling : public test::Playing {
 protected:
  // Passes no values, so it suits rows whose text needs none; a row that wants some would throw
  // instead of opening. The callback holds the fixture's pointer and must not be called after the
  // test ends.
  Message asking(data::MixedKey key) {
    return {std::move(key), {}, [this](int button) { answers.push_back(button); }};
  }

  // Opened while the fixture is constructed, before the test's body runs.
  Node& bar = preview.open(kBar);
  // Button numbers in the order reported. They add up over a whole test, so later checks repeat
  // the earlier answers.
  std::vector<int> answers;
};

TEST_F(Filling, EveryDialogRowShowsWithItsButtons) {
  for (const data::DialogRow& row : shipped(data::Config_Message)) {
    SCOPED_TRACE(row.desc);
    // Three values go to each row, even one that uses fewer: surplus values are accepted, and a
    // placeholder still in the text means that a value was not put in.
    Node& box = showMessage(preview, {row.key, {"1", "2", "3"}});
    EXPECT_THAT(textAt(box, "panel/Desc"), testing::AllOf(Not(IsEmpty()), Not(HasSubstr("%param"))));
    // Unequal visibility means that exactly one of the two shows, neither both nor none.
    EXPECT_NE(box.at("panel/lbl_type").visible, box.at("panel/Image_3").visible);
    auto& first = box.at<ButtonNode>("panel/Button_1");
    EXPECT_NE(first.title.empty(), first.children().empty()) << "a title or a word picture";
    EXPECT_EQ(box.at("panel/Button_2").visible, row.buttonCount() == 2);
    // The tap must close the box, or the next row's box would open over this one; the assertion
    // stops the loop at the first row that fails to close.
    tap(first);
    ASSERT_THAT(preview.openLayouts(), ElementsAre(kBar));
  }
}

TEST_F(Filling, ADialogTakesItsValuesOrDoesNotOpen) {
  // Two different failures give the same error: a row that wants a value and gets none, and a key
  // with no row. The check of the open layouts then shows that neither left a half-filled box
  // behind.
  EXPECT_THROW(showMessage(preview, {"deleteFriend"}), data::DataError);
  EXPECT_THROW(showMessage(preview, {"noSuchRow"}), data::DataError);
  EXPECT_THAT(preview.openLayouts(), ElementsAre(kBar));
  // A key may be a number as well as a name. Row 12 takes one value, so "30" lands in the text as
  // the level.
  EXPECT_EQ(textAt(showMessage(preview, {12, {"30"}}), "panel/Desc"), "레벨 30 미달!");
}

TEST_F(Filling, TheCountdownPressesItsButtonUnlessThePlayerIsFirst) {
  Node& box = showMessage(preview, asking(2));
  // Out of 60 seconds 1.5 are left, and the text says 2: a started second counts as a whole one.
  // The next 1.5 seconds bring the count to its end, which reports button 2 as a press would.
  preview.advance(58.5);
  EXPECT_THAT(textAt(box, "panel/Desc"), HasSubstr(" 2초"));
  preview.advance(1.5);
  EXPECT_THAT(answers, ElementsAre(2));

  // Button 1 reports itself, while the closing cross reports nothing, so these two boxes add a
  // single 1 to the answers.
  tap(showMessage(preview, asking(2)).at("panel/Button_1"));
  tap(showMessage(preview, asking(2)).at("panel/Button_Close"));
  showMessage(preview, asking(11));  // has no countdown, though the box's sample has
  // Long past the end of any countdown started above: the two boxes already closed must not report
  // afterwards, and the box of row 11 must still be open.
  preview.advance(100);
  EXPECT_THAT(answers, ElementsAre(2, 1));
  EXPECT_THAT(preview.openLayouts(), ElementsAre(kBar, kBox));
}

TEST_F(Filling, OverlaysStayOverLaterScreensAndNoticesLetTapsThrough) {
  showToast(preview, "first");
  Node& box = showMessage(preview, asking(11));
  showRewards(preview, {});
  preview.open("LAYERCARTOON");
  // The toast was opened first and the cartoon layer last, yet the toast is on top and the cartoon
  // lies just over the bar. The place comes from the kind of layout, not from the time of opening.
  EXPECT_THAT(preview.openLayouts(), ElementsAre(kBar, "ui/common/LayerCartoon", kRewards, kBox, kToast));
  // The toast is still above the box here, and the button gets the tap all the same.
  tap(box.at("panel/Button_2"));
  EXPECT_THAT(answers, ElementsAre(2));
}

TEST_F(Filling, AToastFitsItsLineAndGoes) {
  showToast(preview, "first");
  preview.advance(1.5);
  // Sixty wide letters outgrow the background's usual width, so the next check passes only if the
  // background is stretched to the text.
  Node& toast = showToast(preview, std::string(60, 'w'));
  EXPECT_GT(toast.at("ImgBg").size->width, toast.at("TxtMsg").extent(canvas).width);
  EXPECT_EQ(textAt(showGain(preview, data::parseReward("2_1_500")), "Text_Num"), "+500");
  // Now 3 seconds in: the first toast is gone, while the second toast and the gain, both 1.5
  // seconds old, remain. One second later they are 2.5 seconds old and must be gone too.
  preview.advance(1.5);
  EXPECT_THAT(preview.openLayouts(), ElementsAre(kBar, kToast, "ui/common/FloatItem"));
  preview.advance(1);
  EXPECT_THAT(preview.openLayouts(), ElementsAre(kBar));
}

// Toasts that arrive together are each read, one under another, rising together; the same line again renews the
// last, and one that comes later takes the first place once the last has risen clear of it.
TEST_F(Filling, ToastsThatArriveTogetherStandOneUnderAnother) {
  const auto toasts = [this] { return std::ranges::count(preview.openLayouts(), kToast); };
  // Copied as a number, because the toast itself rises as time advances and a later check needs
  // the starting height.
  const double first = showToast(preview, "first").position.y;
  const Node& second = showToast(preview, "second");
  const Node& third = showToast(preview, "third");
  ASSERT_EQ(toasts(), 3);
  EXPECT_LT(second.position.y, first);
  EXPECT_LT(third.position.y, second.position.y);
  // Heights grow upwards, so the top edge of the third may at most touch the lower edge of the
  // second; anything higher would overlap.
  EXPECT_LE(third.bounds(canvas).top(), second.bounds(canvas).y);
  showToast(preview, "third");
  EXPECT_EQ(toasts(), 3);

  preview.advance(1.9);
  // Compared exactly: the late toast must start from the very place of the first, not from one
  // below the risen stack.
  EXPECT_EQ(showToast(preview, "later").position.y, first);
  // Two gains of one merge show both.
  showGain(preview, data::parseReward("2_1_500"));
  showGain(preview, data::parseReward("1_1_50"));
  EXPECT_EQ(std::ranges::count(preview.openLayouts(), "ui/common/FloatItem"), 2);
}

TEST_F(Filling, AnnouncementsRunInTurnByPriority) {
  const auto& notices = shipped(data::Config_Notice);
  // The order of arrival is running, ordinary, urgent. The urgent one overtakes the ordinary one
  // that waits, but does not cut off the one already running.
  announce(preview, notices.at(6), {"running"});
  announce(preview, notices.at(6), {"ordinary"});
  announce(preview, notices.at(7), {"urgent"});
  // Looked up once and used to the end: one strip serves the three announcements and changes the
  // text of the same line node.
  Node& strip = *preview.findOpen(kStrip);
  const auto& line = strip.at<TextNode>("clip/ticker/line");
  EXPECT_TRUE(strip.at("clip").clips());
  EXPECT_THAT(line.runs, testing::Contains(testing::Field(&ColourRun::colour, Colour{0x8c, 0xff, 0xe0})));

  // Each pass looks at the middle of a run, when the line stands at x 667. The runs cover 0 to 20,
  // 20 to 25 and 25 to 45 seconds, so the looks fall at 10, 22.5 and 35.
  for (const auto& [value, seconds] : {std::pair{"running", 20}, {"urgent", 5}, {"ordinary", 20}}) {
    preview.advance(seconds / 2.0);
    EXPECT_THAT(line.text, HasSubstr(value));
    EXPECT_NEAR(pointOf(line).x, 667, 1);
    preview.advance(seconds / 2.0);
  }
  // A moment past the last run, for the strip to close itself once nothing waits.
  preview.advance(0.1);
  EXPECT_THAT(preview.openLayouts(), ElementsAre(kBar));
}

// A captain's reward slot opens his preview window, held or not: the stamp says which, and the fragments count toward
// composing him or toward his next star.
TEST_F(Filling, ACaptainsRewardSlotOpensHisPreviewStampedAsHeldOrNot) {
  for (const auto& [rewards, stamp, word] : {std::tuple{"5_1002_1", "artText2_weihuode.png", "합성"},
                                             std::tuple{"5_1001_1", "artText2_yiyongyou.png", ""}}) {
    Node& popup = showRewards(preview, data::parseRewards(rewards));
    tap(popup.at("panel/Image_Content/slots").children().at(0)->at("bg"));
    Node* window = preview.findOpen("ui/common/HeroInfo1");
    ASSERT_NE(window, nullptr) << rewards;
    EXPECT_EQ(window->at<ImageNode>("panel/status").texture.name, stamp) << rewards;
    // An empty word means that the case makes no claim about this text.
    if (*word) {
      EXPECT_EQ(textAt(*window, "panel/type"), word) << rewards;
    }
    // Closed before the next pass, whose search by layout path could otherwise find this window
    // again.
    tap(window->at("panel/Button_Close"));
    EXPECT_EQ(preview.findOpen("ui/common/HeroInfo1"), nullptr);
    tap(popup.at("panel/Button_Confirm"));
  }
}

TEST_F(Filling, EachKindOfRewardGetsItsSlot) {
  // What one slot should show. The count is the text as drawn, and fragment tells whether the
  // slot's suipian mark is visible.
  struct Shown {
    const char *picture, *name, *count;
    bool fragment;
  };
  // In the order of the reward string below. Item 999999 has no name to show, yet its slot is
  // still made, with a picture named after the id and its count.
  const Shown expected[] = {{"common2_gold.png", "금화", "50", false},
                            {"icons_silver.png", "은화", "3000000", false},
                            {"icons_item21001.png", "에드먼드 조각", "7", true},
                            {"heroHead2_1002.png", "이사벨", "1", false},
                            {"icons_item999999.png", "", "2", false}};
  // A reward is written as kind, id and count: 3_21001_7 is kind 3, id 21001, seven pieces, which
  // gives the picture icons_item21001.png and the count 7. Commas separate rewards.
  Node& popup = showRewards(preview, data::parseRewards("1_1_50,2_1_3000000,3_21001_7,5_1002_1,3_999999_2"));
  const auto& slots = popup.at("panel/Image_Content/slots").children();
  // Must stop the test on a mismatch, since the loop uses the same index for both lists.
  ASSERT_EQ(slots.size(), std::size(expected));
  for (std::size_t index = 0; index < slots.size(); ++index) {
    Node& slot = *slots[index];
    EXPECT_EQ(slot.at<ImageNode>("icon").texture.name, expected[index].picture);
    EXPECT_EQ(textAt(slot, "name2"), expected[index].name);
    EXPECT_EQ(textAt(slot, "itemNum"), expected[index].count);
    EXPECT_EQ(slot.at("suipian").visible, expected[index].fragment);
  }

  // A captain's slot opens his preview: 이사벨, whom the sample does not hold, stamped as not obtained.
  tap(slots[3]->at("bg"));
  ASSERT_EQ(preview.findOpen("ui/common/ItemInfoSimple"), nullptr);
  Node* window = preview.findOpen("ui/common/HeroInfo1");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(textAt(*window, "panel/LeftNode/hero_box/name_txt"), "이사벨");
  EXPECT_EQ(window->at<ImageNode>("panel/status").texture.name, "artText2_weihuode.png");
  tap(window->at("panel/Button_Close"));
  Node* info = nullptr;
  // The box counts the gold that the player holds, not the gold paid.
  tap(slots[0]->at("bg"));
  info = preview.findOpen("ui/common/ItemInfoSimple");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(textAt(*info, "num"), std::to_string(preview.sample().player.gold));
  tap(info->at("Button_Close"));
  tap(popup.at("panel/Button_Confirm"));
  EXPECT_THAT(preview.openLayouts(), ElementsAre(kBar));
}

TEST_F(Filling, ArrowsPointToTheRewardsOutOfView) {
  const auto arrows = [](Node& popup) {
    return std::pair(popup.at("panel/upArrow").visible, popup.at("panel/downArrow").visible);
  };
  const data::Reward gold = data::parseReward("1_1_1");
  // Ten rewards still fit, so neither arrow shows; the eleventh is the first to overflow.
  EXPECT_EQ(arrows(showRewards(preview, std::vector(10, gold))), std::pair(false, false));
  Node& popup = showRewards(preview, std::vector(11, gold));
  EXPECT_EQ(arrows(popup), std::pair(false, true));
  // Scrolls far enough to reach the end of the list, after which only rewards above are hidden.
  // The short advance lets the arrows follow.
  preview.wheel({667, 340}, 1000);
  preview.advance(0.1);
  EXPECT_EQ(arrows(popup), std::pair(true, false));
}

TEST_F(Filling, RewardsBeyondThePlacesOfAPopupAreNamed) {
  const std::vector gold(7, data::parseReward("1_1_1"));
  Node& firstClear = preview.open("ui/common/AcquireItemsFirstPass");
  // The error counts from one and names the first reward without a place: with five places, that
  // is the sixth of seven.
  EXPECT_EQ(test::errorOf([&] { fillFirstClearPopup(preview, firstClear, gold, {}); }),
            "first-clear reward 6 of 7: the popup has places for 5");
  // Exactly five fit, so there is no error and the text is empty. They go in as the second list
  // here, which has its own places.
  EXPECT_EQ(test::errorOf([&] { fillFirstClearPopup(preview, firstClear, {}, std::span(gold).first(5)); }), "");
  EXPECT_EQ(test::errorOf([&] { fillLevelUpGifts(preview, preview.open("LEVELUP"), std::span(gold).first(4)); }),
            "reward 4 of 4: the popup has places for 3");
}

TEST_F(Filling, TheLevelUpPopupAnnouncesTheNextFeaturesToOpen) {
  // Fills a level-up popup for the given level and returns the title and tip of each visible row,
  // checking the row's layout on the way. The popup is built without being opened, and is dropped
  // when the lambda returns.
  const auto rows = [this](int level) {
    std::unique_ptr<Node> popup = preview.build("ui/common/LevelUp");
    fillLevelUpFeatures(preview, *popup, level);
    EXPECT_EQ(textAt(*popup, "panel/Node_Level/TxtLevelCur"), "Lv" + std::to_string(level));
    std::vector<std::pair<std::string, std::string>> shown;
    for (int row = 1; row <= 3; ++row) {
      const std::string line = std::to_string(row);
      EXPECT_EQ(popup->at("panel/Image_" + line).visible, popup->at("panel/Text_Desc" + line).visible);
      const auto& title = popup->at<TextNode>("panel/Text_Title" + line);
      // A hidden row is left out, so the length of the result is the number of features announced.
      if (!title.visible) continue;
      const auto& tip = popup->at<TextNode>("panel/Text_Tiplv" + line);
      // Texts are placed by their left edge: position plus width is where the title ends, and the
      // tip must begin beyond it.
      EXPECT_GT(tip.position.x, title.position.x + title.extent(preview.canvas()).width) << title.text;
      const Node& plate = popup->at("panel/Image_" + line);
      const auto& words = popup->at<TextNode>("panel/Text_Desc" + line);
      // The plate is placed by its centre, unlike the texts, so half its width leads to its right
      // end: one 200 wide at x 300 would end at 400.
      const double plateEnd = plate.position.x + plate.size->width / 2;
      EXPECT_LT(words.position.x + words.extent(preview.canvas()).width, plateEnd) << words.text;
      EXPECT_LT(tip.position.x + tip.extent(preview.canvas()).width, plateEnd) << tip.text;
      shown.emplace_back(title.text, tip.text);
    }
    return shown;
  };
  using Shown = std::pair<std::string, std::string>;
  // Features opening later carry their level, in rising order; those that open at the very level
  // reached say just that they open, as at levels 7, 14 and 17 below.
  EXPECT_THAT(rows(2),
              ElementsAre(Shown{"은행", "Lv5 오픈"}, Shown{"출석", "Lv6 오픈"}, Shown{"로그인 보상", "Lv6 오픈"}));
  EXPECT_EQ(rows(7).at(0), (Shown{"해적토벌 소탕", "오픈"}));
  EXPECT_EQ(rows(17).at(0), (Shown{"대련 방문", "오픈"}));
  EXPECT_THAT(rows(14), ElementsAre(Shown{"일일 퀘스트", "오픈"}, Shown{"길드", "오픈"}, Shown{"대해전", "오픈"}));
  // With two features left the third row is hidden. Beyond level 25 nothing remains to announce,
  // and the popup shows no rows.
  EXPECT_THAT(rows(22), ElementsAre(Shown{"선장 인연", "오픈"}, Shown{"고전전투", "Lv25 오픈"}));
  EXPECT_THAT(rows(26), IsEmpty());
}

TEST_F(Filling, TheNamingDialogClosesOnlyOnAnAllowedName) {
  // Kept to the end of the test, so that it covers the calls of back below.
  const test::BackKeyOn backKey;
  Node& dialog = preview.open("MODIFYNAME");
  auto& field = dialog.at<TextField>("panel/nameField");
  // With no name yet, the field is empty and shows its word.
  EXPECT_EQ(field.text, "");
  EXPECT_EQ(field.prompt, "이름");
  // Replaces the field's content as a player would: focus it, erase until it is empty, type the
  // name and press the button. The erasing matters, since a refused name stays in the field.
  const auto confirm = [&](std::string_view name) {
    tap(field);
    while (!field.text.empty()) preview.erase();
    preview.type(name);
    tap(dialog.at("panel/Button_1"));
  };

  // A name of blanks counts as empty, and the brackets make the third forbidden: the same word
  // without them is accepted at the end.
  for (const auto& [name, row] : {std::pair{"", "nameEmpty"}, {"  ", "nameEmpty"}, {"바다[1]", "nameForbidden"}}) {
    confirm(name);
    ASSERT_THAT(preview.openLayouts(), ElementsAre(kBar, kNaming, kBox));
    EXPECT_EQ(textAt(*preview.findOpen(kBox), "panel/Desc"), shipped(data::Config_Message).at(row).desc);
    // Takes away the message box alone; the naming dialog must still be there for the next name.
    preview.back();
  }
  // The last box is already gone, so this call meets the naming dialog itself, which must stay
  // open.
  preview.back();
  ASSERT_THAT(preview.openLayouts(), ElementsAre(kBar, kNaming));

  tap(dialog.at("panel/Button_Rand"));
  // The button writes its proposal into the field, and the proposal must be a name from the
  // shipped table.
  EXPECT_THAT(shipped(data::Config_RandomName).where(&data::NameRow::name, field.text), Not(IsEmpty()));
  confirm("바다");
  EXPECT_THAT(preview.openLayouts(), ElementsAre(kBar));
}

TEST_F(Filling, NoProposedNameWouldBeRefused) {
  for (const auto* names :
       {&data::Config_RandomName, &data::Config_LastName, &data::Config_ManName, &data::Config_WomanName}) {
    for (const data::NameRow& row : shipped(*names)) {
      // A null result means that no forbidden word matches. A row that matched could be proposed
      // by the dialog's own button and then refused on confirming.
      EXPECT_EQ(findForbiddenWord(shipped(data::Config_ForbiddenWords), row.name), nullptr) << row.name;
    }
  }
}

TEST_F(Filling, TheStatusBarAndTheMenuLeadToTheSharedPieces) {
  // With no food left, the food's plus says so in the message box.
  preview.sample().player.food = 0;
  // The bar was opened before the food was set to zero, so the tap has to read the player as he is
  // now.
  tap(bar.at("node_top/b2"));
  EXPECT_THAT(preview.openLayouts(), ElementsAre(kBar, kBox));
  preview.close(*preview.findOpen(kBox));
  // The quest bubble leads to the guide of the story quests, and pays nothing of itself.
  tap(preview.open("ui/common/CommonMenu").at("Button_Shoufu/Image_des/TouchArea"));
  EXPECT_NE(preview.findOpen("ui/mission/MissionGuideUI"), nullptr);
  EXPECT_EQ(preview.findOpen(kRewards), nullptr);
}

TEST_F(Filling, TheSkillPageDescribesTheChosenSkillInColouredRuns) {
  // A captain a level above its skills, so that the panel offers the next skill level, and of the rank that opens its
  // third skill.
  preview.sample().captain.level = preview.sample().captain.skillLevels.front() + 1;
  preview.sample().captain.rank = 4;
  Node& page = preview.open("ui/heroui/NodeSkill");
  // The same text node is read through the whole test: choosing or raising a skill rewrites it in
  // place.
  const auto& description = page.at<TextNode>("ProjectNode_1/panel/CurDes");
  const auto coloured = [&] {
    std::vector<std::string> stretches;
    for (const ColourRun& run : description.runs) {
      EXPECT_EQ(run.colour, (Colour{0xFF, 0x64, 0x05}));
      // A run's ends are byte offsets, not letters. In the first text below, the Korean words and
      // spaces before the number take 14 bytes, so its runs are 14 to 17 and 17 to 20.
      stretches.push_back(description.text.substr(run.begin, run.end - run.begin));
    }
    return stretches;
  };
  // The captain's intelligence of 85 raises both amounts by 59.5 %: 60 % and 59.8 become 95 % and 95.
  EXPECT_EQ(description.text, "적 전체에 95%+95 피해를 입히며 3초 동안 기절시킵니다.");
  // The products are 95.7 and 95.381, and both are cut down to 95; rounding would have made the
  // first 96. The percentage and the amount touch, yet stay two runs.
  EXPECT_THAT(coloured(), ElementsAre("95%", "+95"));

  tap(page.at("skill_box_3"));
  EXPECT_EQ(description.text, "공격 +56");
  EXPECT_THAT(coloured(), ElementsAre("+56"));
  // The mark of the chosen skill has to move: hidden on the first box, shown on the third.
  EXPECT_FALSE(page.at("skill_box_1/Image").visible);
  EXPECT_TRUE(page.at("skill_box_3/Image").visible);

  // The panel's button raises the chosen skill alone, and the panel describes it at its new level.
  tap(page.at("ProjectNode_1/panel/LvUp_Button"));
  EXPECT_EQ(textAt(page, "skill_box_3/num_txt"), "11");
  EXPECT_EQ(textAt(page, "skill_box_1/num_txt"), "10");
  // Raising a skill refreshes the page, which must keep the third skill chosen and not fall back
  // to the first.
  EXPECT_TRUE(page.at("skill_box_3/Image").visible);
  EXPECT_EQ(textAt(page, "ProjectNode_1/panel/CurLvText"), "11");
}

TEST_F(Filling, TheSkillPopupShowsTheNextLevelAndItsPrice) {
  Node& popup = preview.open("HEROSKILLLVUP");
  fillSkillLevelUp(preview, popup, 1001, 10);
  // The space after the number closes the match, so that an amount such as 950 would not pass for
  // 95. From level 10 to 11 the amount rises by 5, and the percentage stays as it is.
  EXPECT_THAT(textAt(popup, "panel/CurDes"), HasSubstr("95%+95 "));
  EXPECT_THAT(textAt(popup, "panel/NextDes"), HasSubstr("95%+100 "));
  EXPECT_EQ(textAt(popup, "panel/CountDown"), "750");
}

// The views draw a skill in the quality pair of its quality, on the page's boxes as on the panel and the popup.
// Past the last level there is no next one: the popup's right side stands empty, and neither view keeps a price.
TEST_F(Filling, TheSkillViewsShowTheQualityPairAndNoLevelPastTheLast) {
  Node& page = preview.open("ui/heroui/NodeSkill");
  // Read from the skill's row, so the expected picture names follow the table if the quality
  // changes.
  const int quality = test::shipped(data::Config_HeroSkill).at(1001).quality;
  const auto texture = [](Node& root, std::string_view path) { return root.at<ImageNode>(path).texture.name; };
  EXPECT_EQ(texture(page, "skill_box_1/skill_box_bg"), fmt::format("common_quality_{}.png", quality));
  EXPECT_EQ(texture(page, "skill_box_1/skillimg_1"), fmt::format("common2_icon{}.png", quality));
  EXPECT_EQ(texture(page, "ProjectNode_1/panel/NextSkillBg"), fmt::format("common_quality_{}.png", quality));
  EXPECT_EQ(texture(page, "ProjectNode_1/panel/NextLv"), fmt::format("common2_icon{}.png", quality));

  // The table's row count serves as the last level.
  const int last = static_cast<int>(preview.tables().load(data::Config_HeroSkillLv).size());
  preview.sample().captain.skillLevels.front() = last;
  // Opened anew after the change of level; the page above was filled for the old one.
  Node& atLast = preview.open("ui/heroui/NodeSkill");
  EXPECT_FALSE(atLast.at("ProjectNode_1/panel/CountDown").visible);
  EXPECT_FALSE(atLast.at("ProjectNode_1/panel/tip").visible);
  EXPECT_FALSE(atLast.at<ButtonNode>("ProjectNode_1/panel/LvUp_Button").enabled);
  // Nothing fills this popup by hand: on opening it takes the sample captain's first skill, as its
  // current level shows.
  Node& popup = preview.open("HEROSKILLLVUP");
  EXPECT_EQ(textAt(popup, "panel/CurLvText"), std::to_string(last));
  for (const char* gone : {"panel/CountDown", "panel/Text_29", "panel/NextLvText", "panel/NextDes", "panel/NextLv"}) {
    EXPECT_FALSE(popup.at(gone).visible) << gone;
  }
  // The left side, with the current level, keeps its quality picture although the right side is
  // empty.
  EXPECT_EQ(texture(popup, "panel/CurLv"), fmt::format("common2_icon{}.png", quality));
}

// A sample that finds no row leaves the template as it is.
TEST(FillingWithoutRows, LeavesTheTemplatesPlaceholders) {
  // The tables belong to this test alone, so emptying two of them does not reach the others.
  data::Tables tables(test::dataFolder());
  data::startUp(tables);
  // Put in after the start-up, replacing the filled tables with empty ones, and before the player
  // is made from them.
  tables.put(data::Config_BroadTips, data::Rows<data::PlainHint>("Config_BroadTips"));
  tables.put(data::Config_Hero, data::Rows<data::Hero>("Config_Hero"));
  test::Player player(tables);
  // Builds the bare layout from the catalogue, without filling it, and reads its text. Comparing
  // with this instead of a fixed string keeps the test valid when the template's sample text
  // changes.
  const auto placeholder = [](std::string_view path, std::string_view node) {
    return textAt(*layout::layouts().create(path), node);
  };
  EXPECT_EQ(textAt(player.preview.open("LOADING"), "Panel_1/Text_1"),
            placeholder("ui/loading/LoadingUI", "Panel_1/Text_1"));
  Node& info = player.preview.open("ui/common/ShowSkillInfo");
  for (const char* node : {"panel/SkillName", "panel/CurDes", "panel/Text_chuanzhang"}) {
    EXPECT_EQ(textAt(info, node), placeholder("ui/common/ShowSkillInfo", node)) << node;
  }
}

}  // namespace
}  // namespace keel::app
