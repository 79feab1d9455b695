/*
 * Checks how texts reach the player: the UTF-8 test that bytes must pass, then looked-up texts,
 * dialogs, notices, help pages, word filters and drawn names. Expected wording and row ids come
 * from the shipped data, so a change to those tables can fail a check here with no change in code.
 * Tests that edit or replace rows, or ask what a load brings with it, make a Tables of their own
 * over the data folder. The UTF-8 part instead compares isUtf8 with a slower decoder written out
 * below.
 */
#include <set>

#include "data/captain/heroes.h"
#include "data/config/game_data.h"
#include "data/config/sprites.h"
#include "data/text/dialogs.h"
#include "data/text/help_pages.h"
#include "data/text/language.h"
#include "data/text/notices.h"
#include "data/text/random_names.h"
#include "data/text/update_texts.h"
#include "data/text/utf8.h"
#include "data/text/word_filters.h"
#include "data/world/buildings.h"
#include "support/fixtures.h"

namespace keel::data {
namespace {

using test::errorOf;
using test::shipped;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// Whether bytes are UTF-8, by the code points that they decode to: the shortest form of each, none a half of a
/// UTF-16 pair, none past U+10FFFF.
bool decodesAsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The top bits of the lead byte give the length: 0xEA >> 4 is 14, so three bytes. A
    // continuation byte such as 0x80, or anything from 0xF8 up, fits no case and gets 0, which the
    // next line refuses.
    const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : lead >> 3 == 30 ? 4 : 0;
    if (length == 0 || at + length > text.size()) return false;
    // The mask keeps the payload bits of a longer form: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. A single byte is taken whole, since 0x7F >> 1 would drop a bit of ASCII.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t next = 1; next < length; ++next) {
      const auto byte = static_cast<unsigned char>(text[at + next]);
      if (byte >> 6 != 2) return false;
      // Each further byte adds six bits: EA B0 80 goes from 0xA to 0x2B0 to 0xAC00.
      code = code << 6 | (byte & 0x3F);
    }
    // Indexed by length, with the smallest code point that needs that many bytes; entry 0 only
    // fills the place. C0 80 decodes to 0, below 0x80, and is refused as an overlong form.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
    at += length;
  }
  return true;
}

// Every lead byte, followed by up to three bytes from each side of every bound that a lead byte sets, alone and between
// other characters.
TEST(Utf8, ATextIsUtf8ExactlyWhenItDecodesToShortestFormsOfCodePoints) {
  // The values sit in pairs around the limits of a second byte: 9F and A0 for leads E0 and ED, 8F
  // and 90 for F0 and F4, 7F and 80 with BF and C0 for the rest.
  const unsigned char after[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xE1, 0xFF};
  std::size_t tried = 0, valid = 0;
  std::vector<std::string> wrong;
  const auto tryText = [&](const std::string& bytes) {
    // The neighbours show whether a sequence cut short swallows the character after it, or a bad
    // one is missed once valid text precedes it.
    for (const std::string& text : {bytes, "a" + bytes, bytes + "b", "\xEA\xB0\x80" + bytes + "\xEA\xB0\x80"}) {
      ++tried;
      const bool expected = decodesAsUtf8(text);
      valid += expected;
      // Ten examples are enough to read in a failure; the loop still goes through the other texts.
      if (isUtf8(text) != expected && wrong.size() < 10) wrong.push_back(shown(text));
    }
  };
  for (unsigned lead = 0; lead < 256; ++lead) {
    // Built by count and character, so that a lead of 0 stays in the text as a byte instead of
    // ending it.
    const std::string first(1, static_cast<char>(lead));
    tryText(first);
    for (const unsigned char second : after) {
      const std::string two = first + static_cast<char>(second);
      tryText(two);
      for (const unsigned char third : after) {
        const std::string three = two + static_cast<char>(third);
        tryText(three);
        for (const unsigned char fourth : after) tryText(three + static_cast<char>(fourth));
      }
    }
  }
  EXPECT_THAT(wrong, testing::IsEmpty());
  // Without this floor the comparison would also pass if both functions refused everything. The
  // texts number 256 * (1 + 12 + 144 + 1728) * 4 = 1,930,240.
  EXPECT_GT(valid, 50'000U);  // of some two million texts
  EXPECT_TRUE(isUtf8("선장 10000 조각 합니다"));
  EXPECT_FALSE(isUtf8("\xED\xA0\x80"));  // a half of a UTF-16 pair
}

TEST(Language, TheSpeedUpNoticeNamesItsPortAndSoNeedsThePortsFirst) {
  EXPECT_EQ(textOf(shipped(Config_Language), "xytgpy"), "낭트 크리어 후 가속 기능 오픈!");
  // A fresh registry holds no ports yet. Loading the texts does not bring them in but fails, and
  // the failed table stays unloaded.
  Tables tables(test::dataFolder());
  EXPECT_THAT(errorOf([&] { tables.load(Config_Language); }), HasSubstr("Config_City must be loaded first"));
  EXPECT_FALSE(tables.isLoaded(Config_Language));
}

TEST(Language, AValueIsGivenOnlyUnderItsOwnKeyAndInItsOwnForm) {
  const TextTable& texts = shipped(Config_Language);
  EXPECT_NE(findText(texts, 50), nullptr);
  // A number and its digits as text are different keys. findText gives null both for a missing key
  // and for a value that is a list, while textOf and textListOf throw.
  EXPECT_EQ(findText(texts, "50"), nullptr);
  EXPECT_EQ(findText(texts, "factionjobReward"), nullptr);
  EXPECT_EQ(textListOf(texts, "factionjobReward").size(), 4u);
  EXPECT_EQ(textOf(texts, "qijinqichu", "multiple"), "x%s배");
  EXPECT_EQ(textListOf(texts, "qijinqichu", "chapter").at(1), "리스본");
  EXPECT_THAT(errorOf([&] { textOf(texts, "qijinqichu", "chapter"); }), HasSubstr("chapter is not a text"));
  EXPECT_THROW(textOf(texts, "qijinqichu", "none"), DataError);
  EXPECT_THROW(textListOf(texts, 1), DataError);
}

TEST(UpdateTexts, TheyFitTheDeviceAndTheDownload) {
  const UpdateTexts& texts = shipped(Config_LanguageForUpdate).strUpdate;
  EXPECT_EQ(texts.status({"ko-kr", "ios", {}}).check, "게임 자원 체크 중..");
  EXPECT_EQ(texts.status({}).check, "게임 버전 체크 중..");
  EXPECT_THAT(texts.consumePrompt(12.5), StartsWith("총 12.5MB"));
  // With no size known, the prompt falls back to 100MB.
  EXPECT_THAT(texts.consumePrompt(std::nullopt), StartsWith("총 100MB"));
}

TEST(Dialogs, LoadingThemLoadsWhatTheyQuote) {
  Tables tables(test::dataFolder());
  EXPECT_EQ(tables.load(Config_Message).at("HomeHint").desc, shipped(Config_Build).at(1).explain);
  // Only the dialogs were asked for; unlike the language texts, they load the tables they need
  // themselves.
  EXPECT_TRUE(tables.isLoaded(Config_GameData));
  EXPECT_TRUE(tables.isLoaded(Config_SpriteData));
  EXPECT_TRUE(tables.isLoaded(Config_Hero));
}

TEST(Dialogs, TheWarHoursFollowTheConstants) {
  Tables tables(test::dataFolder());
  tables.load(Config_GameData);
  // The edit has to come before the dialogs are loaded, because their text is made with the hour
  // that the constants hold then.
  tables.edit(Config_GameData).faction.canStartWarTimeBegin = 9;
  EXPECT_EQ(tables.load(Config_Message).at(116).desc, "대해전 시간은 9시부터 23시입니다!");
}

TEST(Dialogs, AResultCodeSelectsItsRow) {
  const DialogTable& dialogs = shipped(Config_Message);
  EXPECT_EQ(dialogs.at(resultCodeKey("faction_declareWar", -2)).desc, "길드 자금 부족，선전 불가！");
  EXPECT_TRUE(dialogs.contains(-96));
  EXPECT_FALSE(dialogs.contains("-96"));
  EXPECT_EQ(dialogs.at("deleteFriend").buttonCount(), 2);
  EXPECT_EQ(dialogs.at("friendFull").buttonCount(), 1);
}

TEST(Dialogs, ARowThatTheBoxCouldNotShowIsRefused) {
  // Each case breaks one rule: a second button needs a first, a button has either a text or the
  // other field but not both, time and timeOutCall come together, the time is not 0, and the
  // button pressed at the end must exist.
  const std::pair<std::string, std::string> cases[] = {
      {R"("btn2Text": "b")", "btn1Text:"},
      {R"("btn1Text": "a", "btn1": "a")", "btn1Text:"},
      {R"("btn1": "a", "btn2": "b", "btn2Text": "b")", "btn2:"},
      {R"("btn1Text": "a", "time": 5)", "go together"},
      {R"("btn1Text": "a", "time": 0, "timeOutCall": 1)", "time:"},
      {R"("btn1Text": "a", "time": 5, "timeOutCall": 2)", "no button 2"},
  };
  for (const auto& [fields, fault] : cases) {
    const std::string json = R"([{"key": 1, "title": "", "desc": "", )" + fields + "}]";
    EXPECT_THAT(errorOf([&] { Config_Message.parse(json, "dialogs"); }), HasSubstr(fault));
  }
}

TEST(Dialogs, ACountdownPressesItsButtonOnceUnlessThePlayerWasFirst) {
  DialogCountdown countdown(shipped(Config_Message).at(2));
  EXPECT_FALSE(countdown.advance(0.5));
  // Seconds left are rounded up: 59.5 still shows as 60, and 59 appears only after a full second.
  EXPECT_EQ(countdown.secondsLeft(), 60);
  EXPECT_FALSE(countdown.advance(0.5));
  EXPECT_EQ(countdown.secondsLeft(), 59);

  // The copy carries its own state, so stopping it leaves the original running for the checks
  // below.
  DialogCountdown answered = countdown;
  answered.stop();
  EXPECT_FALSE(answered.advance(100));

  // One second has passed, so 59 more reach the end of the 60. The result is the number of the
  // button pressed, and later calls press nothing.
  EXPECT_EQ(countdown.advance(59), 2);
  EXPECT_EQ(countdown.secondsLeft(), 0);
  EXPECT_FALSE(countdown.advance(1));
  EXPECT_FALSE(DialogCountdown(shipped(Config_Message).at(1)).advance(1));
}

TEST(Notices, ValuesTakeTheirPlacesAndColours) {
  const Rows<NoticeTemplate>& notices = shipped(Config_Notice);
  // One value may fill several places, as the name does here, and values beyond those the notice
  // uses are ignored. Too few are refused, as the last check shows.
  EXPECT_THAT(noticeLine(notices.at(2), {"파도", "5", "unshown"}),
              ElementsAre(MarkupRun{"파도", 0x47ff54}, MarkupRun{"파도", 0x47ff54},
                          MarkupRun{"길드의 모두가 분발하여 길드 레벨을 ", {}}, MarkupRun{"5", 0xff2120},
                          MarkupRun{"레벨로 성장시켰습니다. 이대로 계속 바다를 안정시켜주시기 바랍니다.", {}}));
  EXPECT_EQ(noticeLine(notices.at(10), {"a", "b"}, "S").at(1).text, "가 조각을 모아 S급 선장을 영입하였습니다");
  EXPECT_EQ(noticeLine(notices.at(14)).size(), 1u);
  EXPECT_THAT(errorOf([&] { noticeLine(notices.at(2), {"파도"}); }), HasSubstr("value 2"));
}

TEST(Notices, AValueIsShownAsItWasSent) {
  // The value holds a placeholder and what looks like colour markup. If values were put in before
  // the template was parsed or the grade filled in, this one would be changed.
  const std::string sent = "param %s _#FF0000,x_";
  EXPECT_THAT(noticeLine(shipped(Config_Notice).at(8), {sent}, "S"), ElementsAre(MarkupRun{sent, {}}));
}

TEST(Notices, AMalformedSegmentIsRefused) {
  // In turn: values are counted from 1, so 0 names none; the colour has five digits instead of
  // six; and a bare number is not a segment.
  for (const std::string segment : {R"({"param": 0})", R"({"param": 1, "color": "#8cffe"})", "7"}) {
    const std::string json = R"([{"id": 1, "priority": 0, "showTime": 1, "con": [)" + segment + "]}]";
    EXPECT_THROW(Config_Notice.parse(json, "notices"), DataError) << segment;
  }
}

TEST(HelpPages, EntriesAreGroupedUnderTheirHeadings) {
  const Rows<HelpEntry>& entries = shipped(Config_captainDesc);
  const std::vector<HelpGroup> groups = helpGroups(entries);
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[1].name, "전투 방법");
  EXPECT_THAT(groups[1].entries, ElementsAre(entries.find(2), entries.find(3)));
}

TEST(HelpPages, EveryLineIsANumberedItem) {
  for (const Table<HelpEntry>* table : {&Config_boatDesc, &Config_captainDesc}) {
    for (const HelpEntry& entry : shipped(*table)) {
      std::size_t start = 0;
      for (int item = 1; start != std::string::npos; ++item) {
        const std::string number = std::to_string(item) + ".";
        EXPECT_EQ(entry.desc.substr(start, number.size()), number) << table->name() << " " << entry.id;
        const std::size_t end = entry.desc.find('\n', start);
        // The end has to be kept as npos, because npos + 1 wraps to 0 and the loop would start the
        // text again without end.
        start = end == std::string::npos ? end : end + 1;
      }
    }
  }
}

TEST(WordFilters, EachListRefusesItsOwnEntriesAnywhereInAText) {
  struct Case {
    std::string_view text;
    int name, chat, gift;  // The id of the entry that matches; 0 for none.
  };
  // Ids belong to their list, so one text can match under three numbers: "50%" is entry 23, 20 and
  // 6. "AB12 " is refused only by the gift list.
  const Case cases[] = {
      {"바다1호", 0, 0, 0},  {"", 0, 0, 0},       {"sailor", 11, 8, 0}, {"GM7", 5, 4, 0},
      {"a,b", 1, 0, 1},      {"a]", 3, 2, 3},     {"50%", 23, 20, 6},   {"a\\b", 22, 19, 5},
      {"x&quot", 33, 29, 9}, {"a&b.c*", 0, 0, 0}, {"a-b^", 30, 0, 0},   {"AB12 ", 0, 0, 10},
  };
  for (const Case& c : cases) {
    const auto match = [&](const Table<ForbiddenWord>& list) {
      const ForbiddenWord* word = findForbiddenWord(shipped(list), c.text);
      // Using 0 for no match relies on no entry having the id 0.
      return word ? word->id : 0;
    };
    EXPECT_EQ(match(Config_ForbiddenWords), c.name) << c.text;
    EXPECT_EQ(match(Config_ForbiddenChatWords), c.chat) << c.text;
    EXPECT_EQ(match(Config_ForbiddenGiftWords), c.gift) << c.text;
  }
}

TEST(WordFilters, APercentSignEscapesOnlyPunctuation) {
  // A pair of percent signs becomes one, so four give two. Before a letter, or at the end of the
  // pattern, the sign stands for itself.
  EXPECT_EQ(parseForbiddenPattern("%%%%"), "%%");
  EXPECT_EQ(parseForbiddenPattern("%a.%"), "%a.%");
  EXPECT_THROW(parseForbiddenPattern(""), DataError);
}

TEST(RandomNames, EveryWholeNameCanBeDrawnAndNoneIsForbidden) {
  std::set<std::string> all, drawn;
  for (const NameRow& row : shipped(Config_RandomName)) all.insert(row.name);
  // The fixed seed makes each run draw the same names. A much longer table could need more than
  // 2000 draws before every name has come up.
  std::mt19937 random(1);
  for (int i = 0; i < 2000; ++i) drawn.insert(randomAdmiralName(test::shippedTables(), random));
  // Equality checks both directions: each name can come up, and nothing outside the table does.
  EXPECT_EQ(drawn, all);
  for (const std::string& name : all) EXPECT_EQ(findForbiddenWord(shipped(Config_ForbiddenWords), name), nullptr);
}

TEST(RandomNames, AChineseNameJoinsAFamilyNameAndAGivenOne) {
  Tables tables(test::dataFolder(), {"zh-tw", {}, {}});
  std::mt19937 random(1);
  // Counted in characters; in UTF-8 these three take nine bytes.
  EXPECT_EQ(characterCount(randomAdmiralName(tables, random)), 3u);

  // Names have already been drawn from this registry, so the checks below also show that rows put
  // in later are the ones used. With one row in each table, the only choice left is between the
  // two given names.
  const auto holdOnly = [&](const Table<NameRow>& table, const std::string& name) {
    Rows<NameRow> names;
    names.put(1, {1, name});
    tables.put(table, names);
  };
  holdOnly(Config_LastName, "沈");
  holdOnly(Config_ManName, "远帆");
  holdOnly(Config_WomanName, "海蓝");
  std::set<std::string> drawn;
  for (int i = 0; i < 50; ++i) drawn.insert(randomAdmiralName(tables, random));
  EXPECT_THAT(drawn, testing::UnorderedElementsAre("沈远帆", "沈海蓝"));

  // An empty family name table is an error; the draw does not fall back to a given name alone.
  tables.put(Config_LastName, Rows<NameRow>());
  EXPECT_THROW(randomAdmiralName(tables, random), DataError);
}

}  // namespace
}  // namespace keel::data
