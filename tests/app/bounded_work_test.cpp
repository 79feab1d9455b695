// Work that grows with what a table holds stays within the limits of the formats: a text that an edition rewrites, and
// a list that a screen fills row by row.

#include <fmt/core.h>

#include <chrono>
#include <fstream>
#include <regex>

#include "app/connect.h"
#include "app/filling/rewards.h"
#include "app/placing.h"
#include "app/preview.h"
#include "data/captain/heroes.h"
#include "data/config/screens.h"
#include "data/economy/sign_in.h"
#include "data/reward.h"
#include "data/startup.h"
#include "data/text/placeholders.h"
#include "data/world/instances.h"
#include "data/world/ports.h"
#include "layout/catalogue.h"
#include "support/player.h"

namespace keel::app {
namespace {

std::string repeated(std::string_view word, std::size_t times) {
  std::string text;
  text.reserve(word.size() * times);
  for (std::size_t n = 0; n < times; ++n) text += word;
  return text;
}

// The edition that calls VIP a card renames it in dialog texts: a text of many "Vip", or a card of a long name, would
// otherwise grow without bound as the tables load, in any game that links them, and past what a screen draws of a
// text, which the text as stored may not pass either.
TEST(BoundedWork, ATextThatAnEditionRewritesStaysWithinWhatAFileMayHold) {
  struct Edit {
    std::string file, from, to;
  };
  struct Case {
    std::vector<Edit> edits;
    std::string message;
  };
  const std::string tooLong = fmt::format("the text would come to more than {} bytes", data::kMostFilledBytes);
  const auto tooMany = [](std::size_t characters) {
    return fmt::format("the text holds {} characters, more than the 16384 that a screen draws of a text", characters);
  };
  const std::string desc = "Vip 등급이 부족합니다";
  const std::string card = R"("value": "다이아 카드")";
  const auto named = [](const std::string& name) { return fmt::format(R"("value": "{}")", name); };
  const Case cases[] = {
      // 4,000 words "Vip" of three characters become the card's name of six.
      {{{"Config_Message.json", desc, repeated("Vip ", 4'000)}},
       "Config_Message.json: row 106: desc: " + tooMany(28'011)},
      // A card's name of 10,000 characters, twice in a text of 27 others.
      {{{"Config_Language.json", card, named(repeated("카드", 5'000))}},
       R"(Config_Language.json: row "enterVipStandsFail": value: )" + tooMany(20'027)},
      {{{"Config_Language.json", card, named(repeated("카드", 4'000))},
        {"Config_Message.json", desc, repeated("Vip", 5'000)}},
       "Config_Message.json: row 106: desc: " + tooLong},
  };
  for (const Case& c : cases) {
    const test::TempFolder folder;
    folder.copyShippedData();
    for (const Edit& edit : c.edits) folder.replace(edit.file, edit.from, edit.to);
    data::Tables tables(folder.path(), {.language = "zh-tw"});
    EXPECT_EQ(test::errorOf([&] { data::startUp(tables); }), fmt::format("{}/{}", folder.path(), c.message));
    // The other editions do not rewrite it.
    data::Tables korean(folder.path());
    EXPECT_EQ(test::errorOf([&] { data::startUp(korean); }), "");
  }
  // Up to the limit, the text is rewritten whole.
  const std::string text = repeated("Vip ", 1000);
  EXPECT_EQ(data::replaceAll(text, "Vip", "다이아 카드").size(), text.size() + 1000 * (16 - 3));
}

// The fragment sources of a captain whose row lists many ways, and ports and stages by the hundred, show the first
// rows of each list, and are built in a moment rather than by matching every stage against every port.
TEST(BoundedWork, TheFragmentSourcesOfAGrownTableShowTheirFirstRows) {
  data::Tables tables{test::dataFolder()};
  data::startUp(tables);
  test::Player player{tables};
  const int shown = player.preview.sample().viewedCaptain().id;
  data::Hero& captain = tables.edit(data::Config_Hero).at(shown);
  captain.SoulAcquire.assign(600, 2);

  auto& ports = tables.edit(data::Config_City);
  const data::City port = *ports.begin();
  auto& stages = tables.edit(data::Config_InstanceData);
  const auto yielding = data::instancesYielding(stages, captain.needSoul);
  ASSERT_FALSE(yielding.empty());
  const data::InstanceStage stage = *yielding.front();
  for (int n = 0; n < 600; ++n) {
    data::InstanceStage more = stage;
    more.id = 5'000'000 + n;
    stages.put(more.id, more);
    data::City held = port;
    held.id = 5'000'000 + n;
    held.heroId = shown;
    held.ordinaryInst = more.id;
    ports.put(held.id, held);
  }

  player.preview.open("GETHEROSOUL");
  std::size_t lists = 0;
  scene::walk(player.top(), [&](scene::Node& node) {
    if (node.as<scene::ListNode>() || node.as<scene::ScrollNode>()) {
      ++lists;
      EXPECT_LE(node.children().size(), std::size_t{kMostRowsShown}) << node.name;
    }
  });
  EXPECT_GT(lists, 1U);
}

// A list of rewards pays into a reward area that scrolls, which shows 500 slots: a row that pays more is refused as its
// table loads, with its file, row and field, so that no area shows a part of what it pays. 50,000 rewards were read
// whole, and the popup showed the first 500.
TEST(BoundedWork, ARowPaysNoMoreRewardsThanAnAreaShows) {
  for (const std::size_t count : {data::kMostRewards, data::kMostRewards + 1, std::size_t{50'000}}) {
    std::string rewards;
    for (std::size_t at = 0; at < count; ++at) rewards += fmt::format("{}3_30000_{}", at ? "," : "", at + 1);
    const test::TempFolder folder;
    folder.copyShippedData();
    folder.replace("Config_SevenLogin.json", R"("reward": "1_1_100,2_1_50000,3_30000_5,3_30002_20")",
                   fmt::format(R"("reward": "{}")", rewards));
    data::Tables tables{folder.path()};
    const std::string error = test::errorOf([&] { tables.load(data::Config_SevenLogin); });
    if (count <= data::kMostRewards) {
      EXPECT_EQ(error, "");
      EXPECT_EQ(tables.load(data::Config_SevenLogin).at(1).reward->size(), count);
    } else {
      EXPECT_EQ(error, fmt::format("{}/Config_SevenLogin.json: row 1: reward: the list holds {} rewards, more than "
                                   "the 500 that a reward area shows",
                                   folder.path(), count));
    }
  }
}

// A reward's count stands in its slot's box on one line, down to the least size that a screen writes in, for as many
// digits as a count may have; a count of more is refused as its table loads, naming its row and field. Eight digits
// once broke onto a second line below the slot, and counts up to 64 bits were taken.
TEST(BoundedWork, ARewardsCountIsShownWholeInItsSlot) {
  const platform::Canvas canvas;
  const std::unique_ptr<scene::Node> slot = layout::layouts().create("ui/common/Icon");
  const auto& count = slot->at<scene::TextNode>("itemNum");
  ASSERT_TRUE(count.size);
  std::int64_t nines = 0;
  for (int digits = 1; digits <= 10; ++digits) {
    nines = nines * 10 + 9;
    fillSlotWith(*slot, {.picture = "common_gold.png"}, nines);
    scene::TextRecord line = count;
    line.fixedBox = false;
    EXPECT_LE(canvas.textSize(line).width, count.size->width) << digits << " digits at " << count.fontSize;
    EXPECT_GE(count.fontSize, 12) << digits << " digits";
  }
  EXPECT_EQ(nines, data::kMostRewardCount);
  fillSlotWith(*slot, {.picture = "common_gold.png"}, 5);
  EXPECT_EQ(count.fontSize, 18);

  for (const std::string_view counted : {"9999999999", "10000000000", "12345678901234"}) {
    const test::TempFolder folder;
    folder.copyShippedData();
    folder.replace("Config_SevenLogin.json", R"("reward": "1_1_100,2_1_50000,3_30000_5,3_30002_20")",
                   fmt::format(R"("reward": "1_1_100,3_30000_{}")", counted));
    data::Tables tables{folder.path()};
    const std::string error = test::errorOf([&] { tables.load(data::Config_SevenLogin); });
    if (counted.size() <= 10) {
      EXPECT_EQ(error, "");
    } else {
      EXPECT_EQ(error, fmt::format("{}/Config_SevenLogin.json: row 1: reward: \"3_30000_{}\" is not type_id_count "
                                   "with a count of at most 9999999999, as many digits as a reward's slot shows",
                                   folder.path(), counted));
    }
  }
}

// A captain's attack, defence and HP on his card, however large the tables make them, stand in plain digits and clear
// of what stands after them on their row: at a million and more they ran into their neighbours, and past 14 digits
// they were written with exponents.
TEST(BoundedWork, ACaptainsAttributesStandInPlainDigitsClearOfTheirNeighbours) {
  constexpr std::string_view kValues[] = {"wu_txt", "zhi_txt", "tong_txt"};
  constexpr std::string_view kRow[] = {"gong", "fang", "bing", "haojin", "wu_txt", "zhi_txt", "tong_txt", "food"};
  for (const std::string_view value : {"1000000", "1000000000", "12345678901234.5"}) {
    const test::TempFolder folder;
    folder.copyShippedData();
    const std::string path = folder.path() + "/Config_HeroQuality.json";
    std::string rows{std::istreambuf_iterator<char>(std::ifstream(path).rdbuf()), {}};
    static const std::regex kGrowth(R"(("add(Atk|Def)_job\d": )[0-9.]+)");
    rows = std::regex_replace(rows, kGrowth, "$1@");
    for (std::size_t at = rows.find('@'); at != std::string::npos; at = rows.find('@', at)) rows.replace(at, 1, value);
    folder.write("Config_HeroQuality.json", rows);
    data::Tables tables{folder.path()};
    data::startUp(tables);
    platform::Canvas canvas;
    Preview preview(tables, canvas);
    const scene::Node& screen = preview.open("HEROINFO");
    const auto box = [&canvas](const scene::Node& node) {
      return node.toWorld(canvas)(scene::Rect::of(node.extent(canvas)));
    };
    for (const std::string_view name : kValues) {
      scene::Node* found = const_cast<scene::Node&>(screen).search(name);
      ASSERT_NE(found, nullptr) << name;
      const auto& text = *found->as<scene::TextNode>();
      EXPECT_EQ(text.text.find_first_not_of("0123456789."), std::string::npos)
          << name << " at " << value << ": " << text.text;
      const scene::Rect own = box(text);
      for (const std::string_view other : kRow) {
        const scene::Node* next = const_cast<scene::Node&>(screen).search(other);
        if (!next || next == found) continue;
        const scene::Rect theirs = box(*next);
        const bool sameRow = theirs.y < own.top() && theirs.top() > own.y;
        if (sameRow && theirs.x > own.x) {
          EXPECT_LE(own.right(), theirs.x) << name << " runs into " << other << " at " << value;
        }
      }
    }
  }
}

// The windows behind every tap of a screen are looked over with one walk of its tree, and another only after a tap
// that changes it, so that the work grows with the rows: a walk after every tap made `check` take 67 s on an item
// table of 10,973 rows. A tap that builds the rows anew is followed by the new rows.
TEST(BoundedWork, TheWindowsBehindTapsAreFoundWithAWalkOnlyAfterATapThatChangesTheTree) {
  constexpr int kRows = 10'000;
  data::Tables tables{test::dataFolder()};
  data::startUp(tables);
  platform::Canvas canvas;
  Preview preview(tables, canvas);
  scene::Node root;
  int oldTaps = 0;
  int newTaps = 0;
  const auto fill = [&root](int& taps, scene::Action first) {
    scene::Node& list = root.add(std::make_unique<scene::Node>(scene::NodeRecord{.name = "list"}));
    for (int row = 0; row < kRows; ++row) {
      scene::Node& cell = list.add(std::make_unique<scene::Node>(scene::NodeRecord{.name = fmt::format("row{}", row)}));
      scene::Node& button = cell.add(std::make_unique<scene::Node>(scene::NodeRecord{.name = "Button"}));
      button.onTap = row == 0 && first ? first : scene::Action([&taps] { ++taps; });
    }
  };
  fill(oldTaps, [&] {
    ++oldTaps;
    root.at("list").detach().reset();
    fill(newTaps, nullptr);
  });
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(textsBehindTaps(preview, root), std::vector<std::string>());
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  EXPECT_EQ(oldTaps, 1);
  EXPECT_EQ(newTaps, kRows - 1);
  // One walk a tap takes minutes here; one walk in all, well under a second.
  EXPECT_LT(seconds, 5.0);
}

// The preload list is loaded by every screen that opens, and each showing starts with no sheets, so that its picture
// depends on it alone: a list of 150,000 entries, the shipped ones again and again and a thousand sheets that the art
// lacks, is gone over as its table loads, each sheet that it names is looked for once, by whichever canvas of a run
// loads it first, and each showing goes over the sheets that it names, not over its entries.
TEST(BoundedWork, APreloadListIsGoneOverOnceARun) {
  const test::TempFolder folder;
  folder.copyShippedData();
  const data::ResourceList& shipped = preloadList(test::shipped(data::Config_UI));
  const std::vector<std::string>& stored = shipped->items;
  std::string list;
  for (std::size_t at = 0; at < 150'000; ++at) {
    if (at) list += ',';
    list += at % 150 == 0 ? fmt::format("ui/lacking{0}/lacking{0}.pnl", at / 150) : stored[at % stored.size()];
  }
  folder.replace("Config_UI.json", shipped.text(), list);
  folder.write("art/empty", "");
  data::Tables tables{folder.path()};
  data::startUp(tables);
  const std::size_t sheets = preloadList(tables.load(data::Config_UI))->sheets.size();
  EXPECT_EQ(sheets, 1'000 + 14);

  platform::Canvas canvas(folder.path() + "/art");
  platform::Canvas beside(folder.path() + "/art", 2, &canvas);
  const std::vector<const data::ScreenEntry*> entries = screenEntries(tables.load(data::Config_UI));
  ASSERT_GT(entries.size(), 30U);
  const auto show = [&](platform::Canvas& on) {
    for (std::size_t at = 0; at < 30; ++at) Preview(tables, on).open(entries[at]->name);
  };
  show(canvas);
  // The list is gone over once, and then only the sheets found, here none.
  EXPECT_LT(canvas.entriesGoneOver(), sheets + 30 * 5);
  // Each sheet is looked for once a run: those that the lists name, and those of the groups that screens draw from.
  const std::size_t lookedFor = canvas.sheetsLookedFor();
  EXPECT_LT(lookedFor, sheets + 200);
  EXPECT_EQ(beside.sheetsLookedFor(), lookedFor);
  show(beside);
  EXPECT_EQ(canvas.sheetsLookedFor(), lookedFor);
  EXPECT_LT(beside.entriesGoneOver(), 30 * 5);
}

// A stage's enemy fleet is read as far as its screens show it: the battle's lead ship is the first of the stage's
// list, and the statistics pair no more ships than their list holds. With half a million entries in the list, opening
// the battle's screens took a quarter of a second each, as every ship was looked up on every filling.
TEST(BoundedWork, AStagesEnemyFleetIsReadAsFarAsItsScreensShowIt) {
  data::Tables tables{test::dataFolder()};
  data::startUp(tables);
  const auto openTheBattle = [&](test::Player& player) {
    const auto start = std::chrono::steady_clock::now();
    for (const char* screen : {"BATTLELOADING", "BATTLEUI", "BATTLEDATAVIEW"}) player.preview.open(screen);
    return std::chrono::steady_clock::now() - start;
  };
  test::Player shipped{tables};
  const auto shippedTime = openTheBattle(shipped);
  const std::string lead = test::textAt(shipped.preview.open("BATTLEUI"), "node_top/enemyBar/name");

  auto& stages = tables.edit(data::Config_InstanceData);
  data::InstanceStage& stage = *stages.begin();
  ASSERT_FALSE(stage.npc.empty());
  stage.npc.resize(500'000, stage.npc.front());
  test::Player grown{tables};
  const auto grownTime = openTheBattle(grown);
  EXPECT_EQ(test::textAt(grown.preview.open("BATTLEUI"), "node_top/enemyBar/name"), lead);
  std::size_t rows = 0;
  scene::walk(grown.preview.open("BATTLEDATAVIEW"), [&](scene::Node& node) { rows += node.name == "img_bg_difang"; });
  EXPECT_LE(rows, std::size_t{kMostRowsShown});
  EXPECT_LT(grownTime, 4 * shippedTime + std::chrono::milliseconds(40))
      << std::chrono::duration<double, std::milli>(grownTime).count() << " ms against "
      << std::chrono::duration<double, std::milli>(shippedTime).count() << " ms";
}

}  // namespace
}  // namespace keel::app
