// A list that a screen builds from a table holds an entry for each of the table's: a designer who adds a row, or a
// reward to a row, sees one more on every screen that lists them, and one fewer for one taken away.

#include <fmt/format.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ranges>
#include <regex>
#include <set>
#include <sstream>

#include "app/commands.h"
#include "app/placing.h"
#include "data/captain/heroes.h"
#include "data/config/items.h"
#include "data/config/screens.h"
#include "data/references.h"
#include "data/startup.h"
#include "data/world/ports.h"
#include "layout/description.h"
#include "support/catalogue.h"
#include "support/player.h"
#include "support/walk.h"

namespace keel::app {
namespace {

using namespace scene;

// Table copies -----------------------------------------------------------------------------------------------------

bool isWholeNumber(std::string_view part) {
  return !part.empty() && std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
}

/// A reward as a text encodes it: type, id and count, "3_21001_1".
bool isRewardPart(std::string_view part) {
  int numbers = 0;
  for (std::size_t at = 0; at <= part.size(); ++at) {
    const std::size_t end = std::min(part.find('_', at), part.size());
    if (!isWholeNumber(part.substr(at, end - at))) return false;
    ++numbers;
    at = end;
  }
  return numbers == 3;
}

/// The parts of a text that reads as a list of rewards, "2_1_1000,3_21001_1", or of keys, "1,31,5"; none for another
/// text.
std::vector<std::string_view> listParts(std::string_view text) {
  std::vector<std::string_view> parts;
  const bool ofRewards = isRewardPart(text.substr(0, text.find(',')));
  for (std::size_t at = 0; at <= text.size(); ++at) {
    const std::size_t end = std::min(text.find(',', at), text.size());
    const std::string_view part = text.substr(at, end - at);
    if (ofRewards ? !isRewardPart(part) : !isWholeNumber(part)) return {};
    parts.push_back(text.substr(at, end - at));
    at = end;
  }
  return parts;
}

using Fields = std::set<std::string, std::less<>>;

/// Every list of two entries or more in the texts of a table's file, with its last entry given twice, or taken out;
/// but for the fields passed over.
std::string withLists(std::string_view json, bool more, const Fields& passedOver = {}) {
  std::string out;
  out.reserve(json.size() + json.size() / 8);
  std::string_view field;
  std::size_t at = 0;
  while (at < json.size()) {
    const std::size_t open = json.find('"', at);
    if (open == std::string_view::npos) break;
    std::size_t close = open + 1;
    while (close < json.size() && json[close] != '"') close += json[close] == '\\' ? 2 : 1;
    out.append(json.substr(at, open + 1 - at));
    const std::string_view text = json.substr(open + 1, close - open - 1);
    const std::size_t after = json.find_first_not_of(' ', close + 1);
    const bool isName = after != std::string_view::npos && json[after] == ':';
    if (isName) field = text;
    const std::vector<std::string_view> parts =
        isName || passedOver.contains(field) ? std::vector<std::string_view>{} : listParts(text);
    if (parts.size() < 2) {
      out.append(text);
    } else if (more) {
      out.append(text).append(",").append(parts.back());
    } else {
      out.append(text.substr(0, parts.back().data() - text.data() - 1));
    }
    at = close;
  }
  out.append(json.substr(std::min(at, json.size())));
  return out;
}

/// The field that a load's message names: "file: row 2: award: ...".
std::string fieldNamed(const std::string& message) {
  const std::size_t row = message.find(": row ");
  if (row == std::string::npos) return "";
  const std::size_t start = message.find(": ", row + 2);
  if (start == std::string::npos) return "";
  const std::size_t end = message.find(':', start + 2);
  return end == std::string::npos ? "" : message.substr(start + 2, end - start - 2);
}

/// The field of a table's rows that holds the row's key, as the first row of its file writes it; "" for a table that
/// counts its rows, or that ships without rows.
std::string keyFieldOf(const data::TableInfo& table, std::string_view firstRow) {
  const std::optional<data::RowView> first = test::shippedTables().rowAt(table, 0);
  if (!first) return "";
  for (const data::FieldView& field : first->fields) {
    if (firstRow.find(fmt::format("\"{}\": {},", field.name, first->key)) != std::string_view::npos ||
        firstRow.find(fmt::format("\"{}\": {}}}", field.name, first->key)) != std::string_view::npos)
      return std::string(field.name);
  }
  return "";
}

/// A table's file with each of its rows given twice, or more often, each copy under a key of its own, or "" for a file
/// that is not one row a line.
std::string withRowsTwice(std::string_view json, const data::TableInfo& table, int times = 2) {
  std::vector<std::string> lines;
  std::istringstream in{std::string(json)};
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  if (lines.size() < 3 || lines.front() != "[" || lines.back() != "]") return "";
  std::vector<std::string> rows(lines.begin() + 1, lines.end() - 1);
  for (std::string& row : rows) {
    if (!row.starts_with("  {")) return "";
    if (row.ends_with(",")) row.pop_back();
  }
  // The key's field is the one that holds the first row's key; a table that counts its rows holds none.
  if (!test::shippedTables().rowAt(table, 0)) return "";
  const std::string keyField = keyFieldOf(table, rows.front());
  std::vector<std::string> copies;
  for (int time = 2; time <= times; ++time) {
    for (std::size_t place = 0; place < rows.size(); ++place) {
      std::string copy = rows[place];
      if (!keyField.empty()) {
        const std::string start = fmt::format("\"{}\": ", keyField);
        const std::size_t at = copy.find(start) + start.size();
        const std::size_t end = copy.find_first_of(",}", at);
        const std::string key = copy.substr(at, end - at);
        const std::string fresh = key.starts_with('"') ? fmt::format("{} {}\"", key.substr(0, key.size() - 1), time)
                                                       : std::to_string(std::stoll(key) + 20'000'000LL * (time - 1));
        copy.replace(at, end - at, fresh);
      }
      copies.push_back(copy);
    }
  }
  std::string out = "[\n";
  rows.insert(rows.end(), copies.begin(), copies.end());
  for (std::size_t place = 0; place < rows.size(); ++place) {
    out += rows[place] + (place + 1 < rows.size() ? ",\n" : "\n");
  }
  return out + "]\n";
}

/// The copies of the tables: every list in a text one entry longer, or shorter; every row twice; every row eight
/// times, which takes a list that a table makes past any area that holds its rows as shipped.
enum class Copy { LongerLists, ShorterLists, RowsTwice, RowsEightTimes };

constexpr int kManyTimes = 8;

std::string readWhole(const std::filesystem::path& file) {
  std::stringstream read;
  read << std::ifstream(file, std::ios::binary).rdbuf();
  return read.str();
}

/// A copy of the shipped tables, changed throughout in one way. A table that the change leaves unreadable, such as a
/// grid whose rows must be consecutive, stays as it ships.
class ChangedTables {
 public:
  explicit ChangedTables(Copy copy) {
    for (const auto& entry : std::filesystem::directory_iterator(test::dataFolder())) {
      const std::string file = entry.path().filename().string();
      folder_.write(file, readWhole(entry.path()));
    }
    for (const std::string_view name : data::tableNames()) {
      const data::TableInfo& table = *data::findTable(name);
      const std::string file = fmt::format("{}.json", name);
      const std::string shipped = readWhole(std::filesystem::path(test::dataFolder()) / file);
      const auto change = [&](const Fields& passedOver) {
        if (copy == Copy::RowsEightTimes) return withRowsTwice(shipped, table, kManyTimes);
        return copy == Copy::RowsTwice ? withRowsTwice(shipped, table)
                                       : withLists(shipped, copy == Copy::LongerLists, passedOver);
      };
      // A list whose length its field fixes, such as a formation's slots, stays as it is.
      Fields passedOver;
      for (std::string changed = change({}); !changed.empty() && changed != shipped; changed = change(passedOver)) {
        folder_.write(file, changed);
        data::Tables trial(folder_.path());
        trial.share(test::shippedTables(), [name](std::string_view other) { return other != name; });
        const std::string refusal = test::errorOf([&] { trial.load(fmt::format("data.{}", name)); });
        if (refusal.empty()) break;
        folder_.write(file, shipped);
        const std::string field = fieldNamed(refusal);
        if (copy == Copy::RowsTwice || copy == Copy::RowsEightTimes || field.empty() ||
            !passedOver.insert(field).second)
          break;
      }
    }
    tables = std::make_unique<data::Tables>(folder_.path());
    data::startUp(*tables);
  }

  std::unique_ptr<data::Tables> tables;

 private:
  test::TempFolder folder_;
};

// What the screens list --------------------------------------------------------------------------------------------

/// The project's layouts, each root marked, so that a row tells which layout it is.
const test::MarkedLayouts& marked() {
  static const test::MarkedLayouts all;
  return all;
}

/// The layout whose root a node is; "?" if it is none.
std::string layoutOf(const Node& node) {
  const std::string* layout = marked().layoutOf(node);
  return layout ? *layout : "?";
}

/// An item slot, placed or in its template, by the nodes that every slot has.
bool isItemSlot(Node& node) { return node.find("qualityBg") && node.find("itemNum") && node.find("quality"); }

/// How many rows, and how many item slots, show in each holder of a screen, by the holder's path of names.
struct Shown {
  std::map<std::string, int> rows;
  std::map<std::string, int> slots;
  std::map<std::string, std::string> rowLayouts;   ///< The layout of each list's rows.
  std::map<std::string, std::string> slotLayouts;  ///< The layout that holds each list's slots.
};

/// Where a slot stands in a list: a slot held in an anchor of a row counts in the row, beside the row's other slots.
std::string slotHolder(std::string path) {
  constexpr std::string_view kHeld = "/(placed)";
  if (path.ends_with(kHeld)) {
    path.resize(path.size() - kHeld.size());
    path.resize(std::min(path.size(), path.rfind('/') == std::string::npos ? 0 : path.rfind('/')));
  }
  return path;
}

void look(Node& node, const std::string& path, Shown& shown, std::string layout = {}) {
  if (!node.visible) return;
  if (const std::string* root = marked().layoutOf(node)) layout = *root;
  // A block of rows has the size of its cells; a layout held in an anchor has none.
  if (node.name == "(placed)" && node.size && node.size->width > 0) {
    int rows = 0;
    for (const auto& row : node.children()) rows += row->visible && !isItemSlot(*row) ? 1 : 0;
    if (rows > 0) {
      shown.rows[path] += rows;
      shown.rowLayouts[path] = layoutOf(*node.children().front());
    }
  }
  for (const auto& child : node.children()) {
    if (child->visible && isItemSlot(*child)) {
      ++shown.slots[slotHolder(path)];
      shown.slotLayouts[slotHolder(path)] = layout;
    } else {
      look(*child, path.empty() ? child->name : path + "/" + child->name, shown, layout);
    }
  }
}

// The screens that refuse a table whose list is longer than their places, with a message that says so.
const std::set<std::string, std::less<>> kRefuseLongerLists = {"ui/boss/BossRank", "ui/common/LevelUp"};

/// What a screen shows, on its first tab and then on each of the others in turn: a list that a tab shows counts as it
/// shows there.
Shown shownOn(test::Player& player, const std::string& layout, bool changed = true) {
  Shown shown;
  try {
    std::unique_ptr<Node> root = player.preview.build(layout);
    look(*root, "", shown);
    test::forEachTabPage(allWiring(), layout, *root, [&] {
      Shown onTab;
      look(*root, "", onTab);
      shown.rows.merge(onTab.rows);
      shown.slots.merge(onTab.slots);
      shown.rowLayouts.merge(onTab.rowLayouts);
      shown.slotLayouts.merge(onTab.slotLayouts);
    });
  } catch (const std::exception& error) {
    if (!changed || !kRefuseLongerLists.contains(layout)) ADD_FAILURE() << layout << ": " << error.what();
  }
  return shown;
}

// The lists of rows that no table's rows make, or that a copy with every row twice does not show, by the layout of
// their rows, or by the screen's and the rows' where a row serves several lists, or by the screen's and the list's
// where the screen holds another list of the same rows, and why.
const std::map<std::string, std::string, std::less<>> kRowsOfNoTable = {
    // The server's: rankings, other players and guilds, reports, draws and what it sells.
    {"ui/activity/CityRaceRankNode", "the kill ranking's guilds are the server's"},
    {"ui/activity/HefuRankNode_copy", "the merged servers' rankings are the server's"},
    {"ui/activity/RankActivityNode", "the ranking's players are the server's"},
    {"ui/common/MainRankNode", "the ranking's places are the server's"},
    {"ui/activity/NianshouNode", "the festival's ranking is the server's"},
    {"ui/activity/RankRedBagNode", "the red packets' ranking is the server's"},
    {"ui/activity/YwRankItem", "the drill's ranking is the server's"},
    {"ui/caochuanjiejian/CaoChuanJieJianRankNode", "the flower board's other players are the server's"},
    {"ui/shebajingsai/SheJianRankNode", "the archery ranking is the server's"},
    {"ui/kuafuzhan/SanGuoRankNode", "the cross-server camps' ranking is the server's"},
    {"ui/huangcheng/finalRankNode", "the port race's final ranking is the server's"},
    {"ui/palace/TianXingNodeZuo", "the constellation ranking's players are the server's"},
    {"ui/activity/YwBattleReportNode", "battle reports are the server's"},
    {"ui/home/ChatNodeWorld", "the world chat's messages are the server's"},
    {"ui/home/ChatNodeFriendItem", "the players recommended as friends are the server's"},
    {"ui/common/OtherPlayerHeroInfoModeShuXing", "another player's captain is the server's"},
    {"ui/palace/FactionLNode", "the guilds listed are the server's"},
    {"ui/palace/FactionTrendsInfo", "the guild's news is the server's"},
    {"ui/faction/ShadibangNode", "the kill ranking is the server's"},
    {"ui/faction/TaofaListNode", "the guilds to punish are the server's"},
    {"ui/kuafuzhan/teamNode1", "the cross-server teams are the server's"},
    {"ui/kuafuzhan/teamNode2", "the cross-server teams are the server's"},
    {"ui/palace/CountryManorNode", "the guild's held ports are the sample state's, not a table's rows"},
    {"ui/activity/GiftShopNode", "the packs on sale are the server's"},
    {"ui/activity/OnlineRewardDetail", "the tiers of the online time are a fixed choice: no table holds them"},
    {"ui/home/PlayerSysBeautyItemNode1", "the beauty's gifts are a fixed choice: no table holds them"},
    {"ui/bag/Use1Node", "the card area is one row of four cards: the box offers four fragments, its captains' first"},
    {"ui/mission/MissionUI ui/mission/MissionItem",
     "below the daily quests' level the screen opens on the story quests: the first row is the main line's current "
     "quest, one whatever its table holds, and only the side quests after it double"},
    {"ui/activity/HefuRankNode_copy1 ui/activity/Nianshou_shop",
     "the merge shop sells what each board's last band pays, one band a board, so a copy with its rows twice sells the "
     "same goods"},
    {"ui/activity/Hefu ui/activity/Nianshou_shop",
     "the merge shop sells what each board's last band pays, one band a board, so a copy with its rows twice sells the "
     "same goods"},
    {"ui/shop/ShopUI1 panel/Image_138/rewards/(placed)",
     "the arena shop's rewards list the bands of the day's ranking by the rank band rule: a row of a rank that a band "
     "already covers covers none, so a copy with its rows twice lists each band once"},
    {"ui/shop/ShopTowerItem",
     "the climb's floors stand at places that their keys fix, so a copy with its rows twice is refused; the goods list "
     "each item of its chests once, however many chests give it"},
    {"ui/activity/KestraneMissNode",
     "a voyage stage holds five missions, the first five daily quests: a copy with more daily quests adds none"},
    {"ui/activity/ActivityItemDetail_copy", "no table holds the merged servers' recharge milestones"},
    {"ui/home/ChatNode1", "the partners of the chats that the sample started, and of those that the server keeps"},
    {"ui/nvwangbaoku/NvWangBaokuDuiHuanNode", "the treasury's exchanges are the server's"},
    {"ui/PlayerInfo/PlayerJiacheng", "the profile's page of bonuses is one block"},
    {"ui/nvwangbaoku/NvWangBaoKuLuShuiNode", "the treasury's steps are the server's"},
    {"ui/nvwangbaoku/NvWangBaoKuHuaFeiNode", "the treasury's steps are the server's"},
    {"ui/battle/BattleSkillDescNode", "the states of the captain's own skills, found by their skills' keys"},
    // The sample state's.
    {"ui/common/CharHeadNode2", "the captains of the sample's fleet"},
    {"ui/common/CharHeadNode5", "the captains of the sample's fleet"},
    {"ui/heroui/showHeroInfo", "the captains that the sample player holds"},
    {"ui/business/BusinessRouteItem", "the sample's trade routes"},
    {"ui/business/BusinessFishItem", "the sample's fishery plants"},
    {"ui/faction/AdjustGroupNode", "the sample's fleets"},
    {"ui/faction/GroupInfoUINode", "the sample's fleets in each group"},
    {"ui/faction/AbandonCityNode", "the ports that the sample guild holds"},
    {"ui/palace/CountryRewardNode", "the specialties of the ports that the sample guild holds"},
    {"ui/faction/GroupNode2", "the sample's fleets on each side of the sea battle"},
    {"ui/home/MailItem", "the sample's mails"},
    {"ui/palace/ApplyNode", "the sample guild's applicants"},
    {"ui/palace/FactionMNodeList", "the sample guild's members"},
    {"ui/palace/FactionOfficialMemItem", "the sample guild's members"},
    {"ui/palace/FactionCampNode",
     "the captains that the sample has sent to the camp; on the revive, the captains fallen in the sea battle, which "
     "are the server's"},
    {"ui/huangcheng/StanceNode", "the defenders that the sample leaves at a gate"},
    {"ui/home/PlayerSysEquipChangeNode", "the equipment that the sample holds"},
    {"ui/home/PlayerSysEquipDecomposeNode", "the equipment that the sample holds"},
    {"ui/home/MountList", "the pets that the sample holds"},
    {"ui/instanceMapUI/MopupInfo", "the runs of the sample's last sweep"},
    // Lists that a table makes, in a way that a copy with every row twice does not show.
    {"ui/heroui/HeroJiBanNode", "a row for each bond that the captain's row lists, not for each row"},
    {"ui/battle/BattleDataViewNode",
     "a row for each ship of the larger fleet: the sample's, or the one that the hunt's row lists"},
    {"ui/home/SignNode", "the sign-in is a month of thirty days, a cell each, whatever its table holds"},
    {"ui/home/ZhanguListNode", "a row for each attribute that the goddess's level raises"},
    {"ui/home/PrivilegeItem",
     "a line for each privilege that the VIP level's own fields give, on the page of one level"},
    {"ui/home/ListDespNode2", "a line for each two captains of an aptitude that the draw's odds name"},
    {"ui/home/PlayerSysJobTitleItem", "a row for each stage that the levels' stage numbers name"},
    {"ui/common/ShenJiangNode", "the captains whom the no-show table leaves out stay out, and its copies name none"},
    {"ui/home/PayNode", "the products' store names may not repeat, so the products' table is not copied"},
    {"ui/farm/BoatHuanHuaList", "the ship's appearances are the server's: no table lists them"},
    {"ui/farm/BuildListItem", "a row for each three cabins, not for each cabin"},
    {"mapField/FubenMapNode", "the hunts' chart is one picture"},
    {"ui/farm/BoatHuanHua ?", "the pages of the ship's appearances, which are the server's"},
};

// The rows whose slots are the places of their template, and the number of places, by the layout that holds them,
// with the lists that they show. A longer list is a fault that `check` reports for its row.
struct Places {
  std::string reason;
  std::vector<std::string> lists;  ///< Table and field.
};

const std::map<std::string, Places, std::less<>> kSlotsOfTheTemplate = {
    {"ui/activity/Activity5", {"four places for the pack's rewards", {"Config_LuxuryRecharge.dropReward"}}},
    {"ui/activity/ActivityItemDetail",
     {"two places for a step's rewards", {"Config_Doujiu.reward", "Config_Junshen.reward"}}},
    {"ui/activity/HeroDes", {"three places for a stage's rewards", {"Config_HeroPowerMission.rewards"}}},
    {"ui/activity/RechargerRankInfoNode", {"two places for a place's rewards", {"Config_RankReward.rewards"}}},
    {"ui/activity/SevenDayDetail",
     {"four places for a day's rewards", {"Config_SevenLogin.reward", "Config_SevenLoTest.reward"}}},
    {"ui/activity/ShenJiangLoginNode", {"five places for a day's rewards", {"Config_ShenjiangLogin.rewards"}}},
    {"ui/activity/ShenJiangDengLu", {"five places for a day's rewards", {"Config_ShenjiangLogin.rewards"}}},
    {"ui/activity/ShenJiangDuiHuan",
     {"two places for an exchange's price and one for what it makes",
      {"Config_ShenjiangExchange.needItems", "Config_ShenjiangExchange.rewards"}}},
    {"ui/activity/TreasureHouseNode", {"four places for a step's rewards", {"Config_AncTreaProReward.reward"}}},
    {"ui/activity/YwRule", {"five places for each season's display", {"Config_clientDisplay.clientDisplay"}}},
    {"ui/common/LevelUp",
     {"three places, and more rewards are refused with a message", {"Config_PlayerExp.rewardStr"}}},
    {"ui/faction/Dashasifang", {"four places for a step's rewards", {"Config_CityCumuReward.item"}}},
    {"ui/worldMapUI/Dashasifang", {"four places for a step's rewards", {"Config_CityCumuReward.item"}}},
    {"ui/huangcheng/finalRankNode", {"three places for a rank's rewards", {"Config_CityRankReward.acqItem"}}},
    {"ui/kuafuzhan/SanGuoInfo", {"three places for an outcome's rewards", {"Config_CsRankingReward.reward"}}},
    {"ui/kuafuzhan/SanGuoRankNode", {"three places for a place's rewards", {"Config_CsKillRankingReward.reward"}}},
    {"ui/palace/TianXing", {"three places for a stage's rewards", {"Config_FactionStarReward.acqItems"}}},
    {"ui/home/VipNode",
     {"three places for each of a level's two packs", {"Config_Vip.cheapBag", "Config_Vip.freeBag"}}},
};

TEST(WholeLists, ListsInTheirTemplatesPlacesAreBoundedByCheck) {
  std::set<std::string> bounded;
  for (const data::ShownInPlaces& shown : data::shownInPlaces())
    bounded.insert(fmt::format("{}.{}", shown.table, shown.field));
  for (const auto& [layout, places] : kSlotsOfTheTemplate) {
    for (const std::string& list : places.lists) EXPECT_TRUE(bounded.contains(list)) << layout << ": " << list;
  }
}

int countIn(const std::map<std::string, int>& counts, const std::string& holder) {
  const auto found = counts.find(holder);
  return found == counts.end() ? 0 : found->second;
}

/// What the check found over the catalogue.
struct Findings {
  int lists = 0;  ///< Lists that a table copy changes.
  std::string faults;
};

/// Lists whose length follows the lists in the tables' texts: one entry more in each list of the tables shows as many
/// more as one entry fewer shows fewer.
void followLists(const std::string& screen, const std::map<std::string, int>& fewer,
                 const std::map<std::string, int>& shipped, const std::map<std::string, int>& more,
                 const std::function<bool(const std::string&)>& excepted, Findings& found) {
  std::set<std::string> holders;
  for (const auto* counts : {&fewer, &shipped, &more}) {
    for (const auto& [holder, count] : *counts) holders.insert(holder);
  }
  for (const std::string& holder : holders) {
    const int lost = countIn(fewer, holder);
    const int had = countIn(shipped, holder);
    const int gained = countIn(more, holder);
    if (lost == had && had == gained) continue;
    ++found.lists;
    if (gained - had != had - lost && !excepted(holder)) {
      found.faults += fmt::format("  {} {}: {} / {} / {}\n", screen, holder, lost, had, gained);
    }
  }
}

// Every list that a wired screen builds from the tables holds one entry for each of theirs. Three copies of the tables
// stand for a designer's edits: every list of rewards or keys in a text has its last entry twice, or loses it, and
// every table of like rows has each row twice under a key of its own. The slots and rows of every list follow, but
// for those that no table makes and those that the template bounds, each listed with its reason.
TEST(WholeLists, FollowTheirTables) {
  ChangedTables longer(Copy::LongerLists);
  ChangedTables shorter(Copy::ShorterLists);
  ChangedTables twice(Copy::RowsTwice);
  const layout::Catalogue& layouts = marked().catalogue();
  test::Player shipped(test::shippedTables(), layouts);
  test::Player withLonger(*longer.tables, layouts);
  test::Player withShorter(*shorter.tables, layouts);
  test::Player withTwice(*twice.tables, layouts);
  std::set<std::string, std::less<>> exceptionsMet;
  Findings slots;
  Findings rowsOfLists;
  Findings rowsOfRows;
  for (const std::string& layout : test::wiredLayouts(shipped.preview)) {
    const Shown base = shownOn(shipped, layout, false);
    const Shown up = shownOn(withLonger, layout);
    const Shown down = shownOn(withShorter, layout);
    // A screen that refuses the longer lists, as check does, shows none of them: it is held to its places, not to
    // the length of its tables' lists.
    const bool refused = kRefuseLongerLists.contains(layout) && up.slots.empty() && up.rows.empty();
    const Shown doubled = shownOn(withTwice, layout);
    const auto rowsExcepted = [&](const std::string& holder) {
      const std::string& rows = base.rowLayouts.at(holder);
      for (const std::string& key : {rows, layout + " " + rows, layout + " " + holder}) {
        if (kRowsOfNoTable.contains(key)) return exceptionsMet.insert(key), true;
      }
      return false;
    };
    if (refused) {
      // Its slots that are the template's places stay held to them.
      for (const auto& [holder, holding] : base.slotLayouts) {
        if (kSlotsOfTheTemplate.contains(holding)) exceptionsMet.insert(holding);
      }
    } else {
      followLists(
          layout, down.slots, base.slots, up.slots,
          [&](const std::string& holder) {
            const std::string& holding = (base.slotLayouts.contains(holder) ? base : up).slotLayouts.at(holder);
            if (!kSlotsOfTheTemplate.contains(holding)) return false;
            exceptionsMet.insert(holding);
            return true;
          },
          slots);
      followLists(
          layout, down.rows, base.rows, up.rows, [](const std::string&) { return false; }, rowsOfLists);
    }
    for (const auto& [holder, had] : base.rows) {
      const int now = countIn(doubled.rows, holder);
      if (now != had) ++rowsOfRows.lists;
      if (now != 2 * had && !rowsExcepted(holder)) {
        rowsOfRows.faults +=
            fmt::format("  {} {} [{}]: {} / {}\n", layout, holder, base.rowLayouts.at(holder), had, now);
      }
    }
  }
  EXPECT_EQ(slots.faults, "") << "slots that do not follow the lists of their tables; fewer / as shipped / more";
  EXPECT_EQ(rowsOfLists.faults, "") << "rows that do not follow the lists of their tables; fewer / as shipped / more";
  EXPECT_EQ(rowsOfRows.faults, "") << "rows that do not follow the rows of their tables; as shipped / rows twice";
  // The copies reach the screens: lists of each kind follow them.
  EXPECT_GT(slots.lists, 0);
  EXPECT_GT(rowsOfLists.lists, 0);
  EXPECT_GT(rowsOfRows.lists, 0);
  std::string unused;
  for (const auto& [key, reason] : kRowsOfNoTable) {
    if (!exceptionsMet.contains(key)) unused += "  " + key + "\n";
  }
  for (const auto& [key, places] : kSlotsOfTheTemplate) {
    if (!exceptionsMet.contains(key)) unused += "  " + key + "\n";
  }
  EXPECT_EQ(unused, "") << "exceptions that no list needs";
}

// Rows inside their areas ------------------------------------------------------------------------------------------

// What a row may draw past its cell or its area, such as a frame's edge or glow.
constexpr double kRowSlack = 4;

bool holds(const Rect& area, const Rect& row) {
  return row.x >= area.x - kRowSlack && row.y >= area.y - kRowSlack && row.right() <= area.right() + kRowSlack &&
         row.top() <= area.top() + kRowSlack;
}

/// Where a row, or a block of rows, stands in the space of its holder's children: the cells of a block, or what a row
/// draws.
Rect placeOf(const Node& row, const Metrics& metrics) {
  if (row.size && row.size->width > 0 && row.kind() == Kind::Container) {
    return row.placement(metrics)(Rect::of(*row.size));
  }
  return row.bounds(metrics);
}

/// The part of a scroller's children's space that can be brought into view, from one end of its range to the other.
Rect reachOf(Scroller& scroller, const Metrics& metrics) {
  const double was = scroller.offset();
  scroller.scrollTo(0);
  const Vec2 origin = scroller.childOrigin();
  scroller.scrollTo(was);
  const Size view = scroller.extent(metrics);
  const double range = scroller.range();
  if (scroller.axis() == Direction::Vertical) return {-origin.x, -origin.y - range, view.width, view.height + range};
  return {-origin.x, -origin.y, view.width + range, view.height};
}

std::string pathTo(const Node& node) {
  std::string path;
  for (const Node* step = &node; step->parent(); step = step->parent())
    path = step->name + (path.empty() ? "" : "/") + path;
  return path;
}

/// Whether a node is a row that a list holds: a block of rows, or a row layout built and added by itself.
bool isRow(const Node& node) { return holdsRows(node) || marked().layoutOf(node) != nullptr; }

/// A text on show, where it lies on the screen.
struct ShownText {
  const Node* node;
  Rect world;
};

/// The texts on show of a screen that say something, wherever they stand.
void shownTexts(const Node& node, const Metrics& metrics, std::vector<ShownText>& texts) {
  if (!node.visible || node.opacity == 0) return;
  if (const auto* text = dynamic_cast<const TextNode*>(&node); text && !text->text.empty()) {
    texts.push_back({&node, node.toWorld(metrics)(Rect::of(node.extent(metrics)))});
  }
  for (const auto& child : node.children()) shownTexts(*child, metrics, texts);
}

bool isWithin(const Node& node, const Node& holder) {
  for (const Node* step = &node; step; step = step->parent()) {
    if (step == &holder) return true;
  }
  return false;
}

/// The text beside a list that a row, where it shows on the screen, lies over, such as the name of a chest over its
/// contents; none if it lies over none. A text beside the list is one that the list's own parents hold, not the list
/// or its rows, nor a panel laid over it such as a menu over a chart. Glyphs' fringes may touch.
const ShownText* textUnder(const Rect& shown, const Node& holder, const std::vector<ShownText>& texts) {
  for (const ShownText& text : texts) {
    const Node* parent = text.node->parent();
    if (!parent || !isWithin(holder, *parent) || isWithin(*text.node, holder)) continue;
    const double across = std::min(shown.right(), text.world.right()) - std::max(shown.x, text.world.x);
    const double up = std::min(shown.top(), text.world.top()) - std::max(shown.y, text.world.y);
    if (across > kRowSlack && up > kRowSlack) return &text;
  }
  return nullptr;
}

Rect clipped(const Rect& rect, const Rect& to) {
  const double x = std::max(rect.x, to.x);
  const double y = std::max(rect.y, to.y);
  return {x, y, std::min(rect.right(), to.right()) - x, std::min(rect.top(), to.top()) - y};
}

/// Lists what a screen lays out past its areas: rows past the area of a holder that does not scroll, or off the
/// screen, rows of a scroller that no drag brings into view, and rows that show over a text beside their list. A
/// holder smaller than its rows is an anchor that they hang from, not an area; rows inside a scroller may lie off the
/// screen until it is dragged.
void rowsOutside(Node& node, const Metrics& metrics, bool onScreen, const std::string& screen,
                 const std::vector<ShownText>& texts, std::set<std::string>& faults) {
  if (!node.visible) return;
  const auto fault = [&](const Node& holder, const Node& row, std::string_view what) {
    const Node& first = holdsRows(row) && !row.children().empty() ? *row.children().front() : row;
    faults.insert(fmt::format("  {} {} [{}]: {}", screen, pathTo(holder), layoutOf(first), what));
  };
  auto* scroller = dynamic_cast<Scroller*>(&node);
  if (scroller) {
    const Rect reach = reachOf(*scroller, metrics);
    const Rect view = node.toWorld(metrics)(Rect::of(node.extent(metrics)));
    const Transform toWorld = node.toWorld(metrics) * Transform::shift(node.childOrigin());
    bool rows = false;
    for (const auto& row : node.children()) {
      if (!row->visible || !isRow(*row)) continue;
      rows = true;
      if (!holds(reach, placeOf(*row, metrics))) fault(node, *row, "a row lies past the list's content");
      const Rect shown = clipped(toWorld(row->bounds(metrics)), view);
      if (const ShownText* text = shown.empty() ? nullptr : textUnder(shown, node, texts)) {
        fault(node, *row, fmt::format("a row shows over the text {}", pathTo(*text->node)));
      }
    }
    // A text laid into a scrolling area, such as a long description, is reached by a drag as a row is.
    for (const auto& child : node.children()) {
      if (child->visible && child->kind() == Kind::Text && !holds(reach, child->bounds(metrics))) {
        fault(node, *child, "a text runs past the area's content, where no drag reaches it");
      }
    }
    if (rows && scroller->range() > 0 && !scroller->touch) {
      fault(node, *node.children().front(), "the rows run past the list, which takes no drag");
    }
    // A drag ends where the list's own area ends: an area past the screen's edge keeps its last rows from coming
    // whole into view.
    const Rect area = node.toWorld(metrics)(Rect::of(node.extent(metrics)));
    if (rows && onScreen && !holds(Rect::of(kDesignSize), area)) {
      fault(node, *node.children().front(), "the list's area runs off the screen");
    }
  } else {
    const Size area = node.extent(metrics);
    for (const auto& block : node.children()) {
      // A block of one is a page or a slot held once, not a list.
      if (!block->visible || !holdsRows(*block) || block->children().size() < 2) continue;
      const Rect place = placeOf(*block, metrics);
      const Rect row = block->children().front()->bounds(metrics);
      const bool isArea = area.width + kRowSlack >= row.width && area.height + kRowSlack >= row.height;
      if (isArea && !holds(Rect::of(area), place))
        fault(node, *block, "the rows run past their area, which does not scroll");
      const Rect onWorld = (node.toWorld(metrics) * Transform::shift(node.childOrigin()))(place);
      if (onScreen && !holds(Rect::of(kDesignSize), onWorld)) fault(node, *block, "the rows run off the screen");
    }
    // Rows that code adds to a holder one by one: two or more built from one row layout. A block's own rows stand in
    // its cells, which are no area of the screen's.
    std::map<std::string, std::vector<const Node*>> added;
    for (const auto& child : node.children()) {
      const std::string* row = holdsRows(node) ? nullptr : marked().layoutOf(*child);
      if (row && child->visible) added[*row].push_back(child.get());
    }
    for (const auto& [layout, rows] : added) {
      if (rows.size() < 2) continue;
      for (const Node* row : rows) {
        const Rect place = row->bounds(metrics);
        const bool isArea = area.width + kRowSlack >= place.width && area.height + kRowSlack >= place.height;
        if (isArea && !holds(Rect::of(area), place))
          fault(node, *row, "the rows run past their area, which does not scroll");
        const Rect onWorld = (node.toWorld(metrics) * Transform::shift(node.childOrigin()))(place);
        if (onScreen && !holds(Rect::of(kDesignSize), onWorld)) fault(node, *row, "the rows run off the screen");
        if (const ShownText* text = textUnder(onWorld, node, texts)) {
          fault(node, *row, fmt::format("a row shows over the text {}", pathTo(*text->node)));
        }
      }
    }
  }
  for (const auto& child : node.children()) rowsOutside(*child, metrics, onScreen && !scroller, screen, texts, faults);
}

/// The same on a screen's first tab and then on each of the others in turn. A screen that refuses a list longer than
/// its places, naming the table's row, stands within its bound where `refusalsBounded` says that such lists are long.
void rowsOutsideOn(test::Player& player, const std::string& layout, std::set<std::string>& faults,
                   bool refusalsBounded = false) {
  try {
    std::unique_ptr<Node> root = player.preview.build(layout);
    const bool onScreen = isScreenRoot(*root);
    const auto look = [&] {
      std::vector<ShownText> texts;
      shownTexts(*root, player.canvas, texts);
      rowsOutside(*root, player.canvas, onScreen, layout, texts, faults);
    };
    look();
    for (const std::string& tab : test::tabButtonsOf(layout)) {
      Node* button = root->find(tab);
      if (!button || !button->onTap) continue;
      const std::function<void()> select = button->onTap;
      select();
      look();
    }
  } catch (const data::DataError& error) {
    if (!refusalsBounded && !kRefuseLongerLists.contains(layout)) ADD_FAILURE() << layout << ": " << error.what();
  } catch (const std::exception& error) {
    if (!kRefuseLongerLists.contains(layout)) ADD_FAILURE() << layout << ": " << error.what();
  }
}

// What lays rows out past its area and is still to be mended, by the fault's line.
const std::set<std::string, std::less<>> kRowsStillToMend = {};

/// The lists that the server sends, which no table lengthens, each eight times as long: the guilds that ask for
/// members, the guild's other members, the friends, the requests that wait and the private conversations.
void lengthenServersLists(Sample& sample) {
  constexpr int kTimes = 8;
  const auto guilds = sample.guildList;
  const auto members = sample.guild.otherMembers;
  for (int copy = 1; copy < kTimes; ++copy) {
    sample.guildList.insert(sample.guildList.end(), guilds.begin(), guilds.end());
    sample.guild.otherMembers.insert(sample.guild.otherMembers.end(), members.begin(), members.end());
  }
  sample.mostFriends = std::max(sample.mostFriends, sample.friends * kTimes);
  sample.friends *= kTimes;
  sample.friendRequestsWaiting *= kTimes;
  sample.serversPartners *= kTimes;
}

// Every list or area that a wired screen fills with rows or texts from the tables or the sample keeps them inside it,
// at the sample state and at its two edges, on copies of the tables that lengthen every list and give every row eight
// times, with the server's lists eight times as long, and with rows in the tables shipped without, at the sample
// state: a holder that scrolls takes a drag that reaches every row, inside an area on the screen, and one that does
// not lays them out inside its own box and on the screen; and no row shows over a text beside its list.
TEST(WholeLists, RowsStayInsideTheirAreas) {
  ChangedTables longer(Copy::LongerLists);
  ChangedTables many(Copy::RowsEightTimes);
  const layout::Catalogue& layouts = marked().catalogue();
  std::vector<std::unique_ptr<test::Player>> players;
  for (const test::State state : test::kStates) {
    players.push_back(std::make_unique<test::Player>(test::shippedTables(), layouts));
    players.back()->preview.sample() = test::stateOf(state);
    if (state != test::State::sample) continue;
    for (data::Tables* copy : {longer.tables.get(), many.tables.get()}) {
      players.push_back(std::make_unique<test::Player>(*copy, layouts));
      players.back()->preview.sample() = test::stateOf(state, *copy);
    }
    players.push_back(std::make_unique<test::Player>(test::shippedTables(), layouts));
    lengthenServersLists(players.back()->preview.sample());
    players.push_back(std::make_unique<test::Player>(test::tablesWithRowsWhereShippedEmpty(), layouts));
    players.back()->preview.sample() = test::stateOf(state, test::tablesWithRowsWhereShippedEmpty());
  }
  std::set<std::string> faults;
  for (const std::string& layout : test::wiredLayouts(players.front()->preview)) {
    for (const auto& player : players) rowsOutsideOn(*player, layout, faults);
  }
  std::string found;
  std::set<std::string, std::less<>> met;
  for (const std::string& fault : faults) {
    if (kRowsStillToMend.contains(fault)) {
      met.insert(fault);
    } else {
      found += fault + "\n";
    }
  }
  EXPECT_EQ(found, "") << "rows outside their areas";
  std::string unused;
  for (const std::string& fault : kRowsStillToMend) {
    if (!met.contains(fault)) unused += fault + "\n";
  }
  EXPECT_EQ(unused, "") << "faults still to mend that the check no longer finds";
}

// Lists cut to a number typed in ------------------------------------------------------------------------------------

/// The rows that a block of a list holds, and those of them that show.
struct RowCount {
  int rows = 0;
  int shown = 0;
};

/// The rows of each list of a screen, by the list's path, on its first tab and then on the others: a list counts as
/// it holds and shows the most on any of them.
void countRows(Node& node, const std::string& path, std::map<std::string, RowCount>& lists,
               std::map<std::string, std::string>& rowLayouts) {
  if (!node.visible) return;
  if (holdsRows(node)) {
    RowCount& count = lists[path];
    for (const auto& row : node.children()) {
      if (isItemSlot(*row)) continue;
      ++count.rows;
      count.shown += row->visible ? 1 : 0;
      rowLayouts[path] = layoutOf(*row);
    }
  }
  for (const auto& child : node.children()) {
    countRows(*child, path.empty() ? child->name : path + "/" + child->name, lists, rowLayouts);
  }
}

std::map<std::string, RowCount> rowCountsOn(test::Player& player, const std::string& layout,
                                            std::map<std::string, std::string>& rowLayouts) {
  std::map<std::string, RowCount> most;
  const auto merge = [&](const std::map<std::string, RowCount>& page) {
    for (const auto& [path, count] : page) {
      most[path].rows = std::max(most[path].rows, count.rows);
      most[path].shown = std::max(most[path].shown, count.shown);
    }
  };
  try {
    std::unique_ptr<Node> root = player.preview.build(layout);
    std::map<std::string, RowCount> first;
    countRows(*root, "", first, rowLayouts);
    merge(first);
    test::forEachTabPage(allWiring(), layout, *root, [&] {
      std::map<std::string, RowCount> page;
      countRows(*root, "", page, rowLayouts);
      merge(page);
    });
  } catch (const std::exception& error) {
    ADD_FAILURE() << layout << ": " << error.what();
  }
  return most;
}

// The lists whose rows are the places that their screen gives, filled from the state as far as it
// goes, by the layout of their rows, and why the state never holds more.
const std::map<std::string, std::string, std::less<>> kPlacesOfTheirScreen = {
    {"ui/home/ZhanguListNode",
     "a row for each of the eight attributes that the goddess's page words: her level shows those that it raises, "
     "and her last raises all eight"},
};

// A list that the state fills, laid out in a number of rows typed into the wiring, shows as many of the state's
// entries as it has rows and hides the rest; once the state holds more, those past the last row are out of reach.
// Such a list has as many rows at the sample state as at its two edges, shows more of them at one state than at
// another, and shows them all at one of them: at the end, where everything is held, it is full, and whatever the end
// holds past it is lost. A list whose rows follow the state's entries has as many rows as they are, at each state.
TEST(WholeLists, AListThatTheStateFillsIsNotCutToATypedNumberOfRows) {
  const layout::Catalogue& layouts = marked().catalogue();
  std::map<std::string, std::map<std::string, std::vector<RowCount>>> counts;  // by layout, then list
  std::map<std::string, std::string> rowLayouts;
  std::set<std::string> wired;
  for (const test::State state : test::kStates) {
    test::Player player(test::shippedTables(), layouts);
    player.preview.sample() = test::stateOf(state);
    if (wired.empty()) wired = test::wiredLayouts(player.preview);
    for (const std::string& layout : wired) {
      for (const auto& [path, count] : rowCountsOn(player, layout, rowLayouts)) counts[layout][path].push_back(count);
    }
  }
  std::string found;
  std::set<std::string, std::less<>> met;
  int filled = 0;
  for (const auto& [layout, lists] : counts) {
    for (const auto& [path, byState] : lists) {
      if (byState.size() < 2) continue;
      const RowCount& first = byState.front();
      const bool typed =
          first.rows > 1 && std::ranges::all_of(byState, [&](const RowCount& c) { return c.rows == first.rows; });
      const auto [fewest, most] = std::ranges::minmax(byState | std::views::transform(&RowCount::shown));
      if (!typed || fewest == most) continue;
      ++filled;
      if (most < first.rows) continue;
      const std::string& rows = rowLayouts[path];
      if (kPlacesOfTheirScreen.contains(rows)) {
        met.insert(rows);
        continue;
      }
      std::string shown;
      for (const RowCount& count : byState) shown += (shown.empty() ? "" : " / ") + std::to_string(count.shown);
      found += fmt::format("  {} {} [{}]: {} rows at every state, of which {} show\n", layout, path, rows, first.rows,
                           shown);
    }
  }
  EXPECT_EQ(found, "") << "lists that the state fills up to a number of rows typed in; sample / beginning / end";
  // Lists that hold a row for each place and show those that the state fills are found.
  EXPECT_GT(filled, 0);
  std::string unused;
  for (const auto& [rows, reason] : kPlacesOfTheirScreen) {
    if (!met.contains(rows)) unused += "  " + rows + "\n";
  }
  EXPECT_EQ(unused, "") << "exceptions that no list needs";
}

// Lists of what is held ----------------------------------------------------------------------------------------------

/// The item that a row or a cell shows by its picture; none where it shows none, or more than one.
std::optional<int> itemOfRow(Node& row) {
  std::set<int> items;
  walk(row, [&](Node& node) {
    for (const Node* at = &node; at != &row; at = at->parent()) {
      if (!at->visible) return;
    }
    const auto* image = node.as<ImageNode>();
    int item = 0;
    const std::string& picture = image ? image->texture.name : std::string();
    const char* digits = picture.starts_with("icons_item") ? picture.c_str() + 10 : nullptr;
    if (digits && std::from_chars(digits, picture.c_str() + picture.size(), item).ec == std::errc{}) items.insert(item);
  });
  return items.size() == 1 ? std::optional<int>(*items.begin()) : std::nullopt;
}

/// How many rows of each list of a screen show each item, by the list's path, on its first tab and then on the others.
using RowsByItem = std::map<std::string, std::map<int, int>>;

void countRowsByItem(Node& node, const std::string& path, RowsByItem& lists) {
  if (!node.visible) return;
  if (node.name == "(placed)") {
    for (const auto& row : node.children()) {
      if (!row->visible) continue;
      if (const std::optional<int> item = itemOfRow(*row)) ++lists[path][*item];
    }
  }
  for (const auto& child : node.children()) {
    countRowsByItem(*child, path.empty() ? child->name : path + "/" + child->name, lists);
  }
}

RowsByItem rowsByItemOn(test::Player& player, const std::string& layout) {
  RowsByItem lists;
  try {
    std::unique_ptr<Node> root = player.preview.build(layout);
    countRowsByItem(*root, "", lists);
    test::forEachTabPage(allWiring(), layout, *root, [&] { countRowsByItem(*root, "", lists); });
  } catch (const std::exception& error) {
    ADD_FAILURE() << layout << ": " << error.what();
  }
  return lists;
}

// A list whose rows stand for the pieces that the player holds, one by one, lists every kind held. At the end, where
// every item is held many times over, a list that shows an item on several rows, and fewer of them once only one of
// it is held, shows every item of that item's kind: no bound on its rows leaves the kinds after the first unreached.
// A list of a table's rows that pay the same item on several rows keeps them whatever is held.
TEST(WholeLists, PiecesHeldShowEveryKindAtTheEnd) {
  test::Player player(test::State::end);
  const auto& items = test::shipped(data::Config_Item);
  std::string found;
  int lists = 0;
  for (const std::string& layout : test::wiredLayouts(player.preview)) {
    for (const auto& [path, rows] : rowsByItemOn(player, layout)) {
      const auto repeated = std::ranges::find_if(rows, [](const auto& item) { return item.second > 1; });
      const data::Item* kind = repeated == rows.end() ? nullptr : items.find(repeated->first);
      if (!kind) continue;
      test::Player holdingOne(test::State::end);
      holdingOne.preview.sample().items[kind->id] = 1;
      if (rowsByItemOn(holdingOne, layout)[path][kind->id] >= repeated->second) continue;
      ++lists;
      int missing = 0;
      for (const data::Item& item : items) {
        missing +=
            item.type == kind->type && player.preview.sample().items.contains(item.id) && !rows.contains(item.id);
      }
      if (missing > 0) {
        found += fmt::format("{} {}: lists {} pieces of {} and {} other kinds held of its type not at all\n", layout,
                             path, repeated->second, kind->id, missing);
      }
    }
  }
  EXPECT_GE(lists, 3) << "the recycle tab, the replacement and the gem synthesis list the pieces held";
  EXPECT_EQ(found, "");
}

// Lists laid into slots ---------------------------------------------------------------------------------------------

/// The entries that the marked copy adds to every list: past the places of any row of slots.
constexpr int kAdded = 12;
/// The count of a marked entry is its mark, which its slot shows: the marks start far above any shipped count.
constexpr std::int64_t kFirstMark = 7'770'001;

/// A list that the marked copy lengthened: its table and field; for a list of lists, its mark stands for the entries
/// added to each of its lists, and `steps` for the lists added to it; a table of reward rows has a mark for all its
/// rows.
struct MarkedList {
  std::string table;
  std::string field;
  enum Kind { Entries, Steps, Rows } kind = Entries;
  std::int64_t expected = kAdded;  ///< How many slots of the mark a screen that shows the list shows.
  std::string row = "";            ///< The key of the row that holds the list, where the table is one row a line.
};

/// Rows for tables that ship without any, so that the lists of their rows are lengthened too: two gates of the
/// kingdom fortress, each paying rewards on its first clear and each time.
const std::map<std::string, std::string, std::less<>> kRowsWhereShippedEmpty = {
    {"Config_stronghold",
     "[\n"
     R"(  {"id": 1, "floor": 1, "name": "G1", "desc": "d", "enemies": [{"heroId": 1001, "star": 1, "grade": 1}], )"
     R"("power": 100, "chief": false, "firstReward": "2_1_701,2_1_702", "reward": "2_1_801,2_1_802"},)"
     "\n"
     R"(  {"id": 2, "floor": 1, "name": "G2", "desc": "d", "enemies": [{"heroId": 1001, "star": 1, "grade": 1}], )"
     R"("power": 100, "chief": true, "firstReward": "2_1_701,2_1_702", "reward": "2_1_801,2_1_802"})"
     "\n]\n"},
};

/// A copy of the shipped tables in which every list of rewards is `kAdded` entries longer, each added entry a reward
/// whose count is the list's mark: a text of rewards, each list of a text of lists of rewards, which also gains as
/// many lists of one entry each, and a list of reward triples; and every table of reward rows has each row eight
/// times, every count its mark. A change that a table refuses, such as a list whose length its field fixes, stays out.
class MarkedTables {
 public:
  MarkedTables() {
    for (const auto& entry : std::filesystem::directory_iterator(test::dataFolder())) {
      folder_.write(entry.path().filename().string(), readWhole(entry.path()));
    }
    for (const auto& [name, rows] : kRowsWhereShippedEmpty) folder_.write(fmt::format("{}.json", name), rows);
    for (const std::string_view name : data::tableNames()) {
      const std::string file = fmt::format("{}.json", name);
      const auto seeded = kRowsWhereShippedEmpty.find(name);
      const std::string shipped = seeded != kRowsWhereShippedEmpty.end()
                                      ? seeded->second
                                      : readWhole(std::filesystem::path(test::dataFolder()) / file);
      Fields passedOver;
      stepsKept_.clear();
      // The fields that hold a list of rewards, which "-1" leaves empty as shipped.
      rewardFields_.clear();
      if (const std::optional<data::RowView> first = test::shippedTables().rowAt(*data::findTable(name), 0)) {
        for (const data::FieldView& field : first->fields) {
          if (field.as<data::RewardSpec>()) rewardFields_.insert(std::string(field.name));
        }
      }
      for (;;) {
        std::map<std::int64_t, MarkedList> marks;
        const std::string changed = marked(std::string(name), shipped, passedOver, marks);
        if (changed == shipped) break;
        folder_.write(file, changed);
        data::Tables trial(folder_.path());
        trial.share(test::shippedTables(), [name](std::string_view other) { return other != name; });
        const std::string refusal = test::errorOf([&] { trial.load(fmt::format("data.{}", name)); });
        if (refusal.empty()) {
          lists.merge(marks);
          break;
        }
        folder_.write(file, shipped);
        // A list of lists whose number the table fixes keeps its number; then the field is passed over.
        const std::string field = fieldNamed(refusal);
        if (field.empty()) break;
        if (stepped_.contains(field) && stepsKept_.insert(field).second) continue;
        if (!passedOver.insert(field).second) break;
      }
    }
    tables = std::make_unique<data::Tables>(folder_.path());
    data::startUp(*tables);
  }

  const std::string& path() const { return folder_.path(); }

  std::map<std::int64_t, MarkedList> lists;
  std::unique_ptr<data::Tables> tables;

 private:
  std::int64_t mark(std::map<std::int64_t, MarkedList>& marks, MarkedList list) {
    const std::int64_t mark = next_++;
    if (list.kind != MarkedList::Rows) list.row = row_;
    marks.emplace(mark, std::move(list));
    return mark;
  }

  /// A list with the added entries around it, half before the shipped ones and half after, so that a screen that
  /// shows only the first of a list, or only the last, shows fewer of them.
  static std::string around(std::string_view list, const std::string& entry, std::string_view separator) {
    std::string out;
    for (int n = 0; n < kAdded / 2; ++n) out.append(entry).append(separator);
    out += list;
    for (int n = kAdded / 2; n < kAdded; ++n) out.append(separator).append(entry);
    return out;
  }

  static std::string reward(std::int64_t mark) { return fmt::format("3_30000_{}", mark); }

  /// The text lengthened, or as it was if it lists no rewards.
  std::string lengthened(const std::string& table, std::string_view field, std::string_view text,
                         std::map<std::int64_t, MarkedList>& marks) {
    if (text == "-1" && rewardFields_.contains(field)) {
      const std::string added = reward(mark(marks, {table, std::string(field)}));
      std::string out = added;
      for (int n = 1; n < kAdded; ++n) out += "," + added;
      return out;
    }
    if (text.find('|') == std::string_view::npos) {
      const std::vector<std::string_view> parts = listParts(text);
      if (parts.empty() || !isRewardPart(parts.front())) return std::string(text);
      return around(text, reward(mark(marks, {table, std::string(field)})), ",");
    }
    std::vector<std::string_view> steps;
    for (std::size_t at = 0; at <= text.size(); ++at) {
      const std::size_t end = std::min(text.find('|', at), text.size());
      steps.push_back(text.substr(at, end - at));
      at = end;
    }
    for (const std::string_view step : steps) {
      const std::vector<std::string_view> parts = listParts(step);
      if (parts.empty() || !isRewardPart(parts.front())) return std::string(text);
    }
    // The lists added go first, each of `kAdded` entries of their own mark; the shipped ones follow, lengthened.
    stepped_.insert(std::string(field));
    const std::int64_t inEach = mark(marks, {table, std::string(field)});
    std::string out;
    if (!stepsKept_.contains(field)) {
      const std::int64_t more = mark(marks, {table, std::string(field), MarkedList::Steps});
      std::string added = reward(more);
      for (int n = 1; n < kAdded; ++n) added += "," + reward(more);
      for (int n = 0; n < kAdded; ++n) out += added + "|";
    }
    for (const std::string_view step : steps) out += around(step, reward(inEach), ",") + "|";
    out.pop_back();
    return out;
  }

  std::string marked(const std::string& table, const std::string& json, const Fields& passedOver,
                     std::map<std::int64_t, MarkedList>& marks) {
    if (const std::string rows = rewardRows(table, json, marks); !rows.empty()) return rows;
    const std::size_t firstRow = json.find("\n  {");
    const std::string keyField =
        firstRow == std::string::npos
            ? ""
            : keyFieldOf(*data::findTable(table),
                         std::string_view(json).substr(firstRow + 1, json.find('\n', firstRow + 1) - firstRow - 1));
    std::string out;
    std::string_view field;
    std::size_t at = 0;  // what is written up to
    std::size_t from = 0;
    while (at < json.size()) {
      const std::size_t open = json.find_first_of("\"[", from);
      if (open == std::string::npos) break;
      row_ = rowKeyAt(json, open, keyField);
      if (json[open] == '[') {
        // A list of reward triples: [[3, 21008, 10], ...].
        out.append(json.substr(at, open - at));
        const std::size_t close = json.find("]]", open);
        static const std::regex kTriples(R"(\[(\[-?\d+, -?\d+, -?\d+\](, )?)+\])");
        const std::string list = close == std::string::npos ? "" : json.substr(open, close + 2 - open);
        if (!list.empty() && !passedOver.contains(field) && std::regex_match(list, kTriples)) {
          const std::int64_t added = mark(marks, {table, std::string(field)});
          out += "[" + around(list.substr(1, list.size() - 2), fmt::format("[3, 30000, {}]", added), ", ") + "]";
          at = close + 2;
        } else {
          out += '[';
          at = open + 1;
        }
        from = at;
        continue;
      }
      std::size_t close = open + 1;
      while (close < json.size() && json[close] != '"') close += json[close] == '\\' ? 2 : 1;
      out.append(json.substr(at, open + 1 - at));
      const std::string_view text = std::string_view(json).substr(open + 1, close - open - 1);
      const std::size_t after = json.find_first_not_of(' ', close + 1);
      const bool isName = after != std::string::npos && json[after] == ':';
      if (isName) field = text;
      out += isName || passedOver.contains(field) ? std::string(text) : lengthened(table, field, text, marks);
      at = close;
      from = close + 1;
    }
    out.append(json.substr(std::min(at, json.size())));
    return out;
  }

  /// The key of the row whose line holds a place of a table's file, as its key's field writes it; "" outside a row.
  static std::string rowKeyAt(const std::string& json, std::size_t place, const std::string& keyField) {
    if (keyField.empty()) return "";
    const std::size_t line = json.rfind('\n', place);
    if (line == std::string::npos || json.compare(line + 1, 3, "  {") != 0) return "";
    const std::string start = fmt::format("{{\"{}\": ", keyField);
    const std::size_t at = json.find(start, line);
    if (at == std::string::npos || at > json.find('\n', line + 1)) return "";
    const std::size_t begin = at + start.size();
    std::string key = json.substr(begin, json.find_first_of(",}", begin) - begin);
    if (key.size() >= 2 && key.front() == '"') key = key.substr(1, key.size() - 2);
    return key;
  }

  /// A table whose every row is a reward, by its type (`itemType` or `type`), `itemId` and count (`num` or `itemNum`):
  /// its rows eight times, each count the table's mark; "" for another table.
  std::string rewardRows(const std::string& table, const std::string& json, std::map<std::int64_t, MarkedList>& marks) {
    static const std::regex kCount(R"re("(num|itemNum)": -?\d+)re");
    static const std::regex kType(R"re("(itemType|type)": \d+)re");
    std::istringstream in(json);
    std::size_t rows = 0;
    for (std::string line; std::getline(in, line);) {
      if (!line.starts_with("  {")) continue;
      if (!std::regex_search(line, kType) || line.find("\"itemId\": ") == std::string::npos ||
          !std::regex_search(line, kCount))
        return "";
      ++rows;
    }
    if (rows == 0) return "";
    const std::string many = withRowsTwice(json, *data::findTable(table), kManyTimes);
    if (many.empty()) return "";
    const std::int64_t all = mark(marks, {table, "", MarkedList::Rows, static_cast<std::int64_t>(rows) * kManyTimes});
    return std::regex_replace(many, kCount, fmt::format("\"$1\": {}", all));
  }

  test::TempFolder folder_;
  std::int64_t next_ = kFirstMark;
  Fields stepped_;       ///< The fields of the table being marked that hold lists of lists.
  Fields stepsKept_;     ///< Those of them whose number of lists the table fixes.
  Fields rewardFields_;  ///< The fields of the table being marked that hold a list of rewards.
  std::string row_;      ///< The key of the row being marked, if the table is one row a line.
};

/// The marked slots of a screen: how many of each mark stand in each holder, whether the holder scrolls, and those
/// that lie off the screen outside a list that scrolls.
struct MarkedSlots {
  std::map<std::string, std::map<std::int64_t, int>> inHolder;
  std::set<std::string> scrolling;
  std::set<std::string> offScreen;
  /// The marks that texts outside slots write, such as a reward's name over its count, by the node that holds them.
  std::map<std::string, std::map<std::int64_t, int>> inTexts;
};

/// Counts each mark that a text writes as a number of its own, in its holder's count.
void countMarksIn(const std::string& text, std::map<std::int64_t, int>& marks) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t begin = text.find_first_of("0123456789", at);
    if (begin == std::string::npos) break;
    const std::size_t end = std::min(text.find_first_not_of("0123456789", begin), text.size());
    std::int64_t number = 0;
    const bool read = std::from_chars(text.data() + begin, text.data() + end, number).ec == std::errc{};
    if (read && number >= kFirstMark) ++marks[number];
    at = end;
  }
}

void lookForMarks(Node& node, const std::string& path, bool scrolls, const Metrics* screen, MarkedSlots& found) {
  if (!node.visible) return;
  scrolls = scrolls || dynamic_cast<Scroller*>(&node) != nullptr;
  for (const auto& child : node.children()) {
    if (!child->visible) continue;
    if (isItemSlot(*child)) {
      const std::string& count = child->at<TextNode>("itemNum").text;
      std::int64_t mark = 0;
      if (std::from_chars(count.data(), count.data() + count.size(), mark).ec != std::errc{}) continue;
      ++found.inHolder[slotHolder(path)][mark];
      if (scrolls) found.scrolling.insert(slotHolder(path));
      if (screen && !scrolls) {
        const Rect onWorld = (node.toWorld(*screen) * Transform::shift(node.childOrigin()))(child->bounds(*screen));
        if (!holds(Rect::of(kDesignSize), onWorld)) found.offScreen.insert(slotHolder(path));
      }
    } else {
      if (const auto* text = child->as<TextNode>()) countMarksIn(text->text, found.inTexts[slotHolder(path)]);
      lookForMarks(*child, path.empty() ? child->name : path + "/" + child->name, scrolls, screen, found);
    }
  }
}

// The tables of reward rows whose rows a screen shows one to a cell, and why: which of them stand in the cells is the
// server's.
const std::map<std::string, std::string, std::less<>> kRowsOneToACell = {
    {"Config_ShopDropItem",
     "a shop's cell, and each of its eight, shows one good: which goods are on show is the server's "
     "draw from the shop's rows by their weights"},
    {"Config_ArenaShopDropItem", "a good's cell shows one good: which goods are on show is the server's draw"},
};

// What the check finds and is not yet bounded, by the finding's line.
const std::set<std::string, std::less<>> kNotYetBounded = {};

// Every list of a table that a wired screen lays into slots, at the sample state and at its two edges, on the pages of
// its tabs and in the panels that its other taps bring up inside it, with a copy of
// the tables in which every list of rewards is longer than any row of slots, each list of rewards left empty ("-1")
// is filled past them, and the tables shipped without rows have some: a screen that shows fewer of a list than it
// holds, or lays them all in an area that does not scroll, stands within a bound that `check` names with the table's
// file, the row shown and the field, so that the screen neither draws past its box nor grows without bound and no
// reward is dropped without a word; and no slot of a list that does not scroll lies off the screen. A list of lists is
// held so for its lists and for their number, and a table of reward rows for its rows.
TEST(WholeLists, ListsLaidIntoSlotsAreBoundedByCheck) {
  const MarkedTables copy;
  ASSERT_FALSE(copy.lists.empty());
  std::ostringstream said;
  const std::vector<std::string> faults = checkCommand({.dataFolder = copy.path()}, said);
  // A list is named by a fault of its own row, where it is one row's: a bound on some rows of a table does not cover
  // a screen that shows others.
  const auto named = [&](const MarkedList& list) {
    const std::string file = fmt::format("{}.json: ", list.table);
    const std::string field = fmt::format(": {}: ", list.field);
    const std::string row =
        list.row.empty() ? "" : fmt::format("{}.json: row {}: {}: ", list.table, list.row, list.field);
    return std::ranges::any_of(faults, [&](const std::string& fault) {
      return fault.find(file) != std::string::npos &&
             (list.kind == MarkedList::Rows || fault.find(field) != std::string::npos) &&
             (row.empty() || fault.find(row) != std::string::npos);
    });
  };
  const layout::Catalogue& layouts = marked().catalogue();
  std::set<std::string> found;
  int marksSeen = 0;
  for (const test::State state : test::kStates) {
    test::Player player(*copy.tables, layouts);
    player.preview.sample() = test::stateOf(state, *copy.tables);
    for (const std::string& layout : test::wiredLayouts(player.preview)) {
      MarkedSlots slots;
      try {
        std::unique_ptr<Node> root = player.preview.build(layout);
        // Each page is looked at afresh; a holder counts as it shows the most of a mark.
        const auto lookAt = [&](Node& shown) {
          MarkedSlots page;
          lookForMarks(shown, "", false, isScreenRoot(shown) ? &player.canvas : nullptr, page);
          for (const auto& [holder, marks] : page.inHolder) {
            for (const auto& [mark, count] : marks)
              slots.inHolder[holder][mark] = std::max(slots.inHolder[holder][mark], count);
          }
          for (const auto& [holder, marks] : page.inTexts) {
            for (const auto& [mark, count] : marks)
              slots.inTexts[holder][mark] = std::max(slots.inTexts[holder][mark], count);
          }
          slots.scrolling.merge(page.scrolling);
          slots.offScreen.merge(page.offScreen);
        };
        lookAt(*root);
        test::forEachTabPage(allWiring(), layout, *root, [&] { lookAt(*root); });
        // A panel that a tap brings up inside the screen shows its lists as a tab's page does.
        test::forEachPanelTap(player.preview, layout, lookAt);
      } catch (const std::exception& error) {
        // A screen that refuses a list past its places refuses it with the line that `check` gives.
        // A screen that refuses in its own words does so where check names a list past the places.
        const std::string_view refusal = error.what();
        const bool placesNamed =
            kRefuseLongerLists.contains(layout) && std::ranges::any_of(faults, [](const std::string& fault) {
              return fault.find("and the screen that shows it has") != std::string::npos;
            });
        if (!placesNamed &&
            std::ranges::none_of(faults, [&](const std::string& fault) { return fault.ends_with(refusal); }))
          ADD_FAILURE() << layout << ": " << refusal;
        continue;
      }
      for (const auto& [holder, marks] : slots.inHolder) {
        for (const auto& [mark, count] : marks) {
          const auto list = copy.lists.find(mark);
          if (list == copy.lists.end()) continue;
          ++marksSeen;
          if (named(list->second)) continue;
          if (list->second.kind == MarkedList::Rows && kRowsOneToACell.contains(list->second.table)) continue;
          const std::string what = list->second.kind == MarkedList::Rows
                                       ? fmt::format("{}'s rows", list->second.table)
                                       : fmt::format("{}.{}", list->second.table, list->second.field);
          if (count < list->second.expected) {
            found.insert(fmt::format("  {} {}: {} shows {} of the {} added, and check says nothing", layout, holder,
                                     what, count, list->second.expected));
          } else if (!slots.scrolling.contains(holder)) {
            found.insert(
                fmt::format("  {} {}: {} lays all {} added in an area that does not scroll, and check says "
                            "nothing",
                            layout, holder, what, count));
          }
        }
      }
      // A list written in texts, a part in each, shows every part: a row of places that drops the parts past them,
      // while check says nothing, is the fault of a row of slots.
      for (const auto& [holder, marks] : slots.inTexts) {
        for (const auto& [mark, count] : marks) {
          const auto list = copy.lists.find(mark);
          if (list == copy.lists.end() || list->second.kind == MarkedList::Rows) continue;
          ++marksSeen;
          if (count < list->second.expected && !named(list->second)) {
            found.insert(fmt::format("  {} {}: {}.{} writes {} of the {} added in its texts, and check says nothing",
                                     layout, holder, list->second.table, list->second.field, count,
                                     list->second.expected));
          }
        }
      }
      for (const std::string& holder : slots.offScreen)
        found.insert(fmt::format("  {} {}: slots of a list lie off the screen", layout, holder));
      // The lists that a list of lists adds: a screen that shows them shows each, in a holder of its own.
      std::map<std::int64_t, int> holders;
      for (const auto& [holder, marks] : slots.inHolder) {
        for (const auto& [mark, count] : marks) ++holders[mark];
      }
      for (const auto& [mark, count] : holders) {
        const auto list = copy.lists.find(mark);
        if (list == copy.lists.end() || list->second.kind != MarkedList::Steps || named(list->second)) continue;
        if (count < kAdded) {
          found.insert(fmt::format("  {}: {}.{} shows {} of the {} lists added, and check says nothing", layout,
                                   list->second.table, list->second.field, count, kAdded));
        }
      }
    }
  }
  std::string all;
  std::string unused;
  for (const std::string& fault : found) {
    if (!kNotYetBounded.contains(fault)) all += fault + "\n";
  }
  for (const std::string& fault : kNotYetBounded) {
    if (!found.contains(fault)) unused += fault + "\n";
  }
  EXPECT_EQ(all, "") << "lists laid into slots past their places, with no word from check";
  EXPECT_EQ(unused, "") << "lists not yet bounded that the check no longer finds";
  // The copy reaches the screens.
  EXPECT_GT(marksSeen, 0);
}

/// The texts on show under a node, each once.
void textsOnShow(const Node& node, std::set<std::string>& texts) {
  if (!node.visible) return;
  if (const auto* text = node.as<TextNode>()) texts.insert(text->text);
  for (const auto& child : node.children()) textsOnShow(*child, texts);
}

// A list that the sample fills, and that the code cuts short with no word of a cut, leaves entries out of reach. The
// guild's ports are such a list: at the end the guild holds as many as its level allows. A screen or row that lists
// them names the same ports whatever their order in the guild's list; one that cuts the list short names others when
// the order is turned round. A screen that names ports for another reason names them either way.
TEST(WholeLists, AListOfTheGuildsPortsNamesEveryPortThatItHolds) {
  data::Tables& tables = test::shippedTables();
  test::Player player(test::State::end);
  const auto& ports = tables.load(data::Config_City);
  const std::vector<int> held = player.preview.sample().guild.ports;
  ASSERT_GT(held.size(), 5u);
  std::set<std::string> names;
  for (const int port : held) names.insert(ports.at(port).name);
  const auto named = [&](const std::string& layout, const std::vector<int>& order) {
    player.preview.sample().guild.ports = order;
    std::set<std::string> shown;
    std::unique_ptr<Node> root = player.preview.build(layout);
    const auto look = [&] {
      std::set<std::string> texts;
      textsOnShow(*root, texts);
      for (const std::string& name : names) {
        if (texts.contains(name)) shown.insert(name);
      }
    };
    look();
    test::forEachTabPage(allWiring(), layout, *root, look);
    return shown;
  };
  std::string cut;
  int lists = 0;
  for (const std::string& layout : test::wiredLayouts(player.preview)) {
    try {
      const std::set<std::string> inOrder = named(layout, held);
      const std::set<std::string> turned = named(layout, std::vector<int>(held.rbegin(), held.rend()));
      if (std::max(inOrder.size(), turned.size()) < 2) continue;
      if (inOrder == turned) {
        lists += inOrder.size() == names.size() ? 1 : 0;
        continue;
      }
      cut += fmt::format("  {}: {} of the {} ports held, and others in the other order\n", layout, inOrder.size(),
                         names.size());
    } catch (const std::exception& error) {
      ADD_FAILURE() << layout << ": " << error.what();
    }
  }
  EXPECT_GT(lists, 0);
  EXPECT_EQ(cut, "") << "lists of the guild's ports that leave some out";
}

// Steps that a template lays a fixed number of (the points of a stage, the levels of a grade) show as many as the
// table holds at that step: a copy of the tables cut short of a ladder's rows leaves the points past its last row
// hidden, none of them standing locked for a level that does not exist.
TEST(WholeLists, StepsLaidInTheTemplateShowAsManyAsTheTableHolds) {
  const data::Hero& captain = test::shipped(data::Config_Hero).at(app::Sample{}.captain.id);
  struct Case {
    std::string file;
    std::string dropped;  ///< The rows taken out of the copy.
    std::string screen;
    std::string step;  ///< The path of a step, "{}" for its number from 1.
    int laid;
    int shown;
  };
  const Case cases[] = {
      {"Config_SoldierAdvanced.json", R"("realJob": 1, "level": ([4-9]|\d\d+),)", "PLAYERSYSJOBLVUPLAYER",
       "panel/ProjectNode_10_Copy_{}", 10, 3},
      {"Config_SoldierMasteryLv.json",
       fmt::format(R"("teamId": {}, "lv": ([5-9]|\d\d+),)", captain.soldierMasteryId[0]), "HEROZHUANJINGLVUP",
       "panel/Button_5_Copy{}", 10, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    test::TempFolder folder;
    folder.copyShippedData();
    std::ifstream in(std::filesystem::path(test::dataFolder()) / c.file);
    std::vector<std::string> kept;
    const std::regex dropped(c.dropped);
    for (std::string line; std::getline(in, line);) {
      if (!std::regex_search(line, dropped)) kept.push_back(line);
    }
    ASSERT_GE(kept.size(), 3U);
    // The row before the closing bracket ends the list: it takes no comma.
    std::string& last = kept[kept.size() - 2];
    if (last.ends_with(",")) last.pop_back();
    std::string rows;
    for (const std::string& line : kept) rows += line + "\n";
    folder.write(c.file, rows);
    data::Tables tables(folder.path());
    data::startUp(tables);
    test::Player player(tables);
    Node& screen = player.preview.open(c.screen);
    int shown = 0;
    for (int step = 1; step <= c.laid; ++step) {
      shown += screen.at(fmt::format(fmt::runtime(c.step), step)).visible ? 1 : 0;
    }
    EXPECT_EQ(shown, c.shown) << c.screen;
  }
}

// A reward area, or any list, that takes a list of a table keeps a list longer than any shipped inside it: on the copy
// in which every list of rewards is twelve rewards longer, at the sample state, every wired screen keeps its rows
// inside their areas, reachable and clear of the texts beside them, as on the shipped tables, such as a chest's
// contents under the chest's name.
TEST(WholeLists, RowsOfListsLongerThanAnyShippedStayInsideTheirAreas) {
  const MarkedTables copy;
  test::Player player(*copy.tables, marked().catalogue());
  player.preview.sample() = test::stateOf(test::State::sample, *copy.tables);
  std::set<std::string> faults;
  for (const std::string& layout : test::wiredLayouts(player.preview)) rowsOutsideOn(player, layout, faults, true);
  std::string found;
  for (const std::string& fault : faults) found += fault + "\n";
  EXPECT_EQ(found, "") << "rows outside their areas";
}

}  // namespace
}  // namespace keel::app
