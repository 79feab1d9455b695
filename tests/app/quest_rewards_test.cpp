// What a quest pays shows whole wherever a quest is listed. On copies of the quest tables whose rows pay one thing more
// or one fewer, five or eight things, or nothing, every quest row of every screen shows a slot for each thing, clear of
// its neighbours and of the row's button; and a claim pays what its row shows, and its reward popup shows the same.

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "app/filling/rewards.h"
#include "app/wire.h"
#include "app/wiring/shared.h"
#include "data/config/game_data.h"
#include "data/config/items.h"
#include "data/config/player_levels.h"
#include "data/economy/quests.h"
#include "data/startup.h"
#include "platform/scene/widgets.h"
#include "support/catalogue.h"
#include "support/player.h"

namespace keel::app {
namespace {

using namespace scene;

// The layouts of the rows that show one quest each, with what it pays.
const std::set<std::string, std::less<>> kQuestRows = {"ui/mission/MissionItem", "ui/mission/MissionGuideItem"};

const test::MarkedLayouts& marked() {
  static const test::MarkedLayouts all;
  return all;
}

// Table copies -----------------------------------------------------------------------------------------------------

enum class Change { AsShipped, OneMore, OneFewer, Five, Eight, Nothing, Many };

std::string nameOf(Change change) {
  switch (change) {
    case Change::AsShipped: return "as shipped";
    case Change::OneMore: return "one more";
    case Change::OneFewer: return "one fewer";
    case Change::Five: return "five";
    case Change::Eight: return "eight";
    case Change::Nothing: return "nothing";
    case Change::Many: return "many";
  }
  return "?";
}

std::vector<std::string> partsOf(const std::string& rewards) {
  std::vector<std::string> parts;
  if (rewards == "-1" || rewards.empty()) return parts;
  for (std::size_t at = 0; at <= rewards.size(); ++at) {
    const std::size_t end = std::min(rewards.find(',', at), rewards.size());
    parts.push_back(rewards.substr(at, end - at));
    at = end;
  }
  return parts;
}

std::string joined(const std::vector<std::string>& parts) {
  return parts.empty() ? "-1" : fmt::format("{}", fmt::join(parts, ","));
}

// Each row of a quest table pays in the way asked: its rewards first, then its experience and, in the quest table's
// own rows, its activity points. One thing fewer is the last of those that it pays.
template <class Row>
void changeRows(data::Rows<Row>& rows, Change change, const std::vector<std::string>& spare, std::size_t many) {
  for (Row& row : rows) {
    std::vector<std::string> parts = partsOf(row.acqItems.text());
    int experience = row.acqPlayerExp;
    int points = 0;
    if constexpr (requires { row.activeValue; }) points = row.activeValue;
    switch (change) {
      case Change::AsShipped: break;
      case Change::OneMore: parts.push_back(spare.front()); break;
      case Change::OneFewer:
        if (points > 0) {
          points = 0;
        } else if (experience > 0) {
          experience = 0;
        } else if (!parts.empty()) {
          parts.pop_back();
        }
        break;
      case Change::Five:
      case Change::Eight:
      case Change::Many: {
        const std::size_t count = change == Change::Five ? 5 : change == Change::Eight ? 8 : many;
        const std::size_t others = (experience > 0 ? 1 : 0) + (points > 0 ? 1 : 0);
        parts.resize(std::min(parts.size(), count - others));
        for (std::size_t n = 0; parts.size() < count - others; ++n) parts.push_back(spare[n % spare.size()]);
        break;
      }
      case Change::Nothing:
        parts.clear();
        experience = 0;
        points = 0;
        break;
    }
    row.acqItems = data::RewardSpec(joined(parts));
    row.acqPlayerExp = experience;
    if constexpr (requires { row.activeValue; }) row.activeValue = points;
  }
}

/// The tables changed so; `many` is the count of things that each row pays for Change::Many.
std::unique_ptr<data::Tables> changedTables(Change change, std::size_t many = 0) {
  auto tables = std::make_unique<data::Tables>(test::dataFolder());
  data::startUp(*tables);
  // The daily quests open at the sample player's level, so that their tab lists its rows.
  tables->edit(data::Config_GameData).newBie.openLvs.at("dailyQuest").lv = app::Sample{}.player.level;
  // Items of the shipped tables, a count of each.
  std::vector<std::string> spare;
  for (const data::Item& item : tables->load(data::Config_Item)) {
    spare.push_back(fmt::format("3_{}_{}", item.id, spare.size() + 2));
    if (spare.size() == 5) break;
  }
  tables->load(data::Config_Mission);
  tables->load(data::Config_Achieve);
  tables->load(data::Config_MeanMission);
  changeRows(tables->edit(data::Config_Mission), change, spare, many);
  changeRows(tables->edit(data::Config_Achieve), change, spare, many);
  changeRows(tables->edit(data::Config_MeanMission), change, spare, many);
  return tables;
}

// What shows --------------------------------------------------------------------------------------------------------

bool isItemSlot(Node& node) { return node.find("qualityBg") && node.find("itemNum") && node.find("quality"); }

/// A slot as it shows: its picture and its count.
std::string slotShown(Node& slot) {
  return slot.at<ImageNode>("icon").texture.name + " " + slot.at<TextNode>("itemNum").text;
}

/// The slots that a row shows, left to right.
std::vector<Node*> slotsIn(Node& row) {
  std::vector<Node*> slots;
  for (const auto& child : row.children()) {
    if (child->visible && isItemSlot(*child)) slots.push_back(child.get());
  }
  std::ranges::stable_sort(slots, {}, [](const Node* slot) { return slot->position.x; });
  return slots;
}

std::vector<std::string> shownIn(Node& row) {
  std::vector<std::string> shown;
  for (Node* slot : slotsIn(row)) shown.push_back(slotShown(*slot));
  return shown;
}

void questRowsIn(Node& node, std::vector<Node*>& found) {
  if (!node.visible) return;
  const std::string* layout = marked().layoutOf(node);
  if (const auto* nested = node.as<NestedLayout>()) layout = &nested->layout;
  if (layout && kQuestRows.contains(*layout)) {
    found.push_back(&node);
    return;
  }
  for (const auto& child : node.children()) questRowsIn(*child, found);
}

/// The quest rows that a screen shows, in drawing order.
std::vector<Node*> questRows(Node& screen) {
  std::vector<Node*> found;
  questRowsIn(screen, found);
  return found;
}

/// The buttons of a screen's tabs, in the order of its wiring; an empty name stands for the screen as it opens.
std::vector<std::string> tabsOf(const std::string& layout) {
  std::vector<std::string> tabs = {""};
  for (const Wiring& wiring : allWiring()) {
    if (wiring.layout != layout) continue;
    for (const Wire& wire : wiring.wires) {
      if (wire.kind != Wire::Kind::Tabs) continue;
      for (const Wire& tab : wire.parts) tabs.push_back(tab.node);
    }
  }
  return tabs;
}

/// The left and right ends of a node's box in its parent, by its size, or by the size of its first child with one.
std::pair<double, double> extentOf(Node& node) {
  Node* sized = &node;
  if (!node.size || node.size->width <= 0) {
    for (const auto& child : node.children()) {
      if (child->size && child->size->width > 0) {
        sized = child.get();
        break;
      }
    }
  }
  const double width = (sized->size ? sized->size->width : 0) * node.scale.x * sized->scale.x;
  const double left = node.position.x + sized->position.x * node.scale.x - width * sized->anchor.x;
  return {left, left + width};
}

/// A row's slots stand apart, and clear of its button.
std::string laidOut(Node& row) {
  std::string faults;
  const std::vector<Node*> slots = slotsIn(row);
  const double button = extentOf(row.at("Button_1")).first;
  for (std::size_t n = 0; n < slots.size(); ++n) {
    const auto [left, right] = extentOf(*slots[n]);
    if (right > button) faults += fmt::format(" slot {} reaches the button;", n + 1);
    if (n + 1 < slots.size() && right > extentOf(*slots[n + 1]).first) {
      faults += fmt::format(" slot {} covers the next;", n + 1);
    }
  }
  return faults;
}

// What the sample holds, by the picture that a slot shows it with, and the sum of the counts.
using Ledger = std::map<std::string, std::int64_t>;

constexpr std::string_view kActivityPointsArt = "artText_huoyuejifen.png";

Ledger ledgerOf(Preview& preview) {
  data::Tables& tables = preview.tables();
  const Sample& sample = preview.sample();
  Ledger ledger;
  ledger[lookOfReward(tables, {data::RewardType::Gold, 1, 0}).picture] += sample.player.gold;
  ledger[lookOfReward(tables, {data::RewardType::Silver, 1, 0}).picture] += sample.player.silver;
  for (const auto& [item, count] : sample.items) {
    ledger[lookOfReward(tables, {data::RewardType::Item, item, 0}).picture] += count;
  }
  // The admiral's experience over all levels reached, and the day's activity points as the quest screen shows them.
  std::int64_t experience = sample.player.levelExp;
  for (int level = 2; level <= sample.player.level; ++level) {
    if (const data::PlayerLevel* row = tables.load(data::Config_PlayerExp).find(level)) experience += row->exp;
  }
  ledger[lookOfAdmiralExperience(tables).picture] += experience;
  const std::unique_ptr<Node> quests = preview.build("ui/mission/MissionUI");
  ledger[std::string(kActivityPointsArt)] +=
      std::stoll(quests->at<TextNode>("panel/Image_185/Image_15/Text_jifenjindu").text);
  return ledger;
}

Ledger gained(const Ledger& before, const Ledger& after) {
  Ledger gain;
  for (const auto& [picture, count] : after) {
    const auto had = before.find(picture);
    const std::int64_t change = count - (had == before.end() ? 0 : had->second);
    if (change != 0) gain[picture] = change;
  }
  return gain;
}

Ledger summed(Node& row) {
  Ledger sum;
  for (Node* slot : slotsIn(row)) {
    sum[slot->at<ImageNode>("icon").texture.name] += std::stoll(slot->at<TextNode>("itemNum").text);
  }
  return sum;
}

std::string described(const Ledger& ledger) {
  std::string out;
  for (const auto& [picture, count] : ledger) out += fmt::format("{} {}; ", picture, count);
  return out;
}

/// Every quest of the quest table is complete, and the level goals are at the sample's level: every quest row offers
/// its claim.
void everyQuestComplete(Preview& preview) {
  for (const data::DailyOrStoryQuest& quest : preview.tables().load(data::Config_Mission)) {
    preview.sample().events.questProgress[quest.id] = *quest.condition;
  }
}

/// A place where a quest row shows: a screen, the tab chosen on it, and the row's place among the screen's quest rows.
struct Place {
  std::string screen;
  std::string tab;
  std::size_t row;
  std::string rowLayout;
};

/// Opens a screen, with every quest complete, on a tab.
Node& openOn(test::Player& player, const Place& place) {
  everyQuestComplete(player.preview);
  Node& screen = player.preview.open(place.screen);
  if (!place.tab.empty()) player.tap(screen.at(place.tab));
  return screen;
}

// The screens of the catalogue that show quest rows, on each of their tabs.
std::vector<Place> questPlaces() {
  std::vector<Place> places;
  const std::unique_ptr<data::Tables> tables = changedTables(Change::AsShipped);
  test::Player player(*tables, marked().catalogue());
  for (const std::string& layout : test::wiredLayouts(player.preview)) {
    // A row opened alone shows no quest.
    if (kQuestRows.contains(layout)) continue;
    for (const std::string& tab : tabsOf(layout)) {
      player.preview.sample() = Sample{};
      while (!player.preview.openLayouts().empty()) player.preview.close(player.top());
      try {
        Node& screen = openOn(player, {layout, tab, 0, ""});
        const std::vector<Node*> rows = questRows(screen);
        for (std::size_t n = 0; n < rows.size(); ++n) {
          const auto* nested = rows[n]->as<NestedLayout>();
          places.push_back({layout, tab, n, nested ? nested->layout : *marked().layoutOf(*rows[n])});
        }
      } catch (const std::exception&) {  // a screen that opens only from another, with what it shows
      }
    }
  }
  return places;
}

const std::vector<Place>& everyQuestPlace() {
  static const std::vector<Place> places = questPlaces();
  return places;
}

TEST(QuestRewards, EveryQuestRowShowsWhatItsClaimPaysAndThePopupTheSame) {
  const std::vector<Place>& places = everyQuestPlace();
  std::set<std::string> screens;
  for (const Place& place : places) screens.insert(place.screen);
  // The quest screen, on both its tabs, and the story guide.
  EXPECT_TRUE(screens.contains("ui/mission/MissionUI") && screens.contains("ui/mission/MissionGuideUI"))
      << fmt::format("{}", fmt::join(screens, ", "));

  // The slots of each place as shipped.
  std::map<std::string, std::size_t> shipped;
  const auto key = [](const Place& place) { return fmt::format("{} [{}] row {}", place.screen, place.tab, place.row); };
  std::string faults;
  int claims = 0;
  for (const Change change :
       {Change::AsShipped, Change::OneMore, Change::OneFewer, Change::Five, Change::Eight, Change::Nothing}) {
    const std::unique_ptr<data::Tables> tables = changedTables(change);
    for (const Place& place : places) {
      test::Player player(*tables, marked().catalogue());
      Node& screen = openOn(player, place);
      const std::vector<Node*> rows = questRows(screen);
      const std::string where = fmt::format("  {}, {}:", nameOf(change), key(place));
      if (rows.size() <= place.row) {
        faults += where + " the row is gone\n";
        continue;
      }
      Node& row = *rows[place.row];
      const std::vector<std::string> shown = shownIn(row);
      const std::size_t asShipped = change == Change::AsShipped ? shown.size() : shipped.at(key(place));
      if (change == Change::AsShipped) shipped[key(place)] = shown.size();
      const std::size_t wanted = change == Change::OneMore    ? asShipped + 1
                                 : change == Change::OneFewer ? asShipped - 1
                                 : change == Change::Five     ? 5
                                 : change == Change::Eight    ? 8
                                 : change == Change::Nothing  ? 0
                                                              : asShipped;
      if (shown.size() != wanted) faults += fmt::format("{} {} slots, not {}\n", where, shown.size(), wanted);
      if (const std::string laid = laidOut(row); !laid.empty()) faults += where + laid + "\n";

      // The row's button claims its quest, or goes to where the quest is done.
      const Ledger summedRow = summed(row);
      const Ledger before = ledgerOf(player.preview);
      const std::size_t claimedBefore = player.preview.sample().events.claimed.size();
      player.tap(row.at("Button_1"));
      const bool claimed = player.preview.sample().events.claimed.size() > claimedBefore;
      if (place.rowLayout == "ui/mission/MissionItem" && !claimed) faults += where + " the claim claims nothing\n";
      if (!claimed) continue;
      ++claims;
      const Ledger gain = gained(before, ledgerOf(player.preview));
      if (gain != summedRow) {
        faults += fmt::format("{} pays {}where the row shows {}\n", where, described(gain), described(summedRow));
      }
      std::vector<std::string> inPopup;
      if (player.screen() == "ui/common/AcquireItems") {
        for (const auto& slot : player.top().at("panel/Image_Content/slots").children()) {
          inPopup.push_back(slotShown(*slot));
        }
      }
      if (inPopup != shown) {
        faults += fmt::format("{} the popup shows [{}] where the row shows [{}]\n", where, fmt::join(inPopup, ", "),
                              fmt::join(shown, ", "));
      }
    }
  }
  EXPECT_EQ(faults, "") << "quest rows that do not show what their claims pay";
  EXPECT_GT(claims, 0);
}

// A row's slots close up to half their size and no further: the quest screen's rows show 8, and a quest that pays more
// is refused by every list that shows it, with the line that `check` gives it. 50,000 rewards once took 424 MB of
// slots, and no word from `check`; now the reader takes 500 at most.
TEST(QuestRewards, AQuestThatPaysMoreThanItsRowShowsIsRefusedWhereverItIsListed) {
  for (const std::size_t count : {std::size_t{8}, std::size_t{9}, data::kMostRewards}) {
    const std::unique_ptr<data::Tables> tables = changedTables(Change::Many, count);
    test::Player checking(*tables, marked().catalogue());
    const std::vector<std::string> faults = questRewardFaults(checking.preview);
    std::size_t rows = 0;
    const data::TableInfo* const quests[] = {&data::Config_MeanMission, &data::Config_Mission, &data::Config_Achieve};
    for (const data::TableInfo* table : quests) {
      for (std::size_t place = 0; const auto row = tables->rowAt(*table, place); ++place) {
        ++rows;
        const std::string line = fmt::format(
            "{}: row {}: acqItems: the claim pays {} rewards, its experience and "
            "activity points among them, and a quest's row shows 8",
            tables->fileOf(*table), row->key, count);
        EXPECT_EQ(std::ranges::count(faults, line), count > 8 ? 1 : 0) << line;
      }
    }
    EXPECT_EQ(faults.size(), count > 8 ? rows : 0) << count;
    for (const Place& place : everyQuestPlace()) {
      test::Player player(*tables, marked().catalogue());
      const std::string where = fmt::format("{} [{}] row {}, paying {}", place.screen, place.tab, place.row, count);
      if (count <= 8) {
        EXPECT_EQ(shownIn(*questRows(openOn(player, place)).at(place.row)).size(), count) << where;
        continue;
      }
      try {
        openOn(player, place);
        ADD_FAILURE() << where << ": shown";
      } catch (const data::TableFailed& error) {
        EXPECT_EQ(std::ranges::count(faults, std::string(error.what())), 1) << where << ": " << error.what();
      }
    }
  }
}

}  // namespace
}  // namespace keel::app
