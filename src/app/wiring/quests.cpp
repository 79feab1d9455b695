// The quests and the season.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "app/connect.h"
#include "app/filling/rewards.h"
#include "app/placing.h"
#include "app/preview.h"
#include "app/wiring/features.h"
#include "app/wiring/shared.h"
#include "data/config/player_levels.h"
#include "data/economy/festivals.h"
#include "data/economy/quests.h"
#include "data/economy/season.h"
#include "data/saturated.h"
#include "data/text/language.h"
#include "data/world/guild.h"
#include "layout/catalogue.h"
#include "platform/scene/scrolling.h"
#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

/// The open level of the daily quests, which is the daily tab's.
constexpr std::string_view kDailyQuests = "dailyQuest";

std::string languageText(Preview& preview, int key, std::string_view otherwise) {
  const std::string* text = data::findText(preview.tables().load(data::Config_Language), key);
  return text ? *text : std::string(otherwise);
}

// The quests of a table whose rewards the sample player has claimed: a chain goes on past them.
std::set<int> claimedOf(Preview& preview, std::string_view table) {
  std::set<int> done;
  for (const auto& [claimedTable, key] : preview.sample().events.claimed) {
    if (claimedTable == table) done.insert(key);
  }
  return done;
}

// A quest as a list shows it: its row, the table that lists it, and how far the sample player has come.
struct ShownQuest {
  const data::Quest* quest;
  std::string_view table;
  std::int64_t progress;
};

// The daily quests count what the player has done today; a level goal is reached at its admiral level.
std::int64_t progressOf(Preview& preview, const data::Quest& quest, std::string_view table) {
  if (table != data::Config_Mission.name()) return quest.type == 1 ? preview.sample().player.level : 0;
  const auto progress = preview.sample().events.questProgress.find(quest.id);
  return progress == preview.sample().events.questProgress.end() ? 0 : progress->second;
}

template <typename Row>
ShownQuest shownQuest(Preview& preview, const Row* quest, const data::Table<Row>& table) {
  return {quest, table.name(), progressOf(preview, *quest, table.name())};
}

// The story quests on offer: the main line's current quest, then the story rows of the quest table and the
// achievements, each chain from the quest after the last one claimed. The quest screen's story tab lists them all; the
// guide lists the current quest as its main line and, as side quests, those of the others that stand on a side line.
// A quest's line is the one that its own type label names, on both screens.
struct StoryQuests {
  std::optional<ShownQuest> mainLine;
  std::vector<ShownQuest> others;
  std::vector<ShownQuest> side() const {
    std::vector<ShownQuest> side;
    std::ranges::copy_if(others, std::back_inserter(side), [](const ShownQuest& shown) { return !data::onMainLine(*shown.quest); });
    return side;
  }
};

StoryQuests storyQuests(Preview& preview) {
  const int level = preview.sample().player.level;
  StoryQuests story;
  const auto mainLine = data::offeredQuests(preview.tables().load(data::Config_MeanMission), level,
                                            claimedOf(preview, data::Config_MeanMission.name()));
  if (!mainLine.empty()) story.mainLine = shownQuest(preview, mainLine.front(), data::Config_MeanMission);
  for (const data::DailyOrStoryQuest* quest : data::offeredQuests(preview.tables().load(data::Config_Mission), level,
                                                                  claimedOf(preview, data::Config_Mission.name()))) {
    if (quest->missiontype != 0) story.others.push_back(shownQuest(preview, quest, data::Config_Mission));
  }
  for (const data::Quest* quest : data::offeredQuests(preview.tables().load(data::Config_Achieve), level,
                                                      claimedOf(preview, data::Config_Achieve.name()))) {
    story.others.push_back(shownQuest(preview, quest, data::Config_Achieve));
  }
  // Where the main line's own table offers nothing, its current quest is the first of the others that stands on it.
  if (!story.mainLine) {
    const auto first = std::ranges::find_if(story.others, [](const ShownQuest& shown) { return data::onMainLine(*shown.quest); });
    if (first != story.others.end()) {
      story.mainLine = *first;
      story.others.erase(first);
    }
  }
  return story;
}

}  // namespace

// The bubble grows to the left from its right end, which stays in place, so that the line of the quest stands whole
// between its go-to marker, at its left, and its right end. Where the main line offers no quest, before its first
// quest's level or once every quest is claimed, the bubble has nothing to say and goes.
void showCurrentStoryQuest(Preview& preview, scene::Node& bubble) {
  const auto mainLine = storyQuests(preview).mainLine;
  bubble.visible = mainLine.has_value();
  if (!mainLine || !bubble.size) return;
  const std::int64_t condition = *mainLine->quest->condition;
  auto& progress = bubble.at<scene::TextNode>("Text_progress");
  auto& description = progress.at<scene::TextNode>("Text_des");
  progress.setText("(" + std::to_string(std::min(mainLine->progress, condition)) + "/" + std::to_string(condition) + ")");
  description.setText(mainLine->quest->desc);
  constexpr double kPastMarker = 66;
  const double rightMargin = bubble.size->width - progress.position.x;
  const double width = std::max(bubble.size->width, kPastMarker + description.extent(preview.canvas()).width +
                                                        progress.extent(preview.canvas()).width + rightMargin);
  const double grown = width - bubble.size->width;
  bubble.size->width = width;
  progress.position.x += grown;
  bubble.position.x -= grown * (1 - bubble.anchor.x);
  if (scene::Node* area = bubble.find("TouchArea"); area && area->size) area->size->width += grown;
}

namespace {

// Where a quest's key leads. The arena is not among the screens here, so its quest, like a key that names no screen,
// offers no way to go.
bool onWorldMap(std::string_view key) {
  return key == "worldmap" || key == "toWorldMap_qiecuo" || key == "toWorldmap_jiaofei";
}

std::string questScreen(std::string_view key) {
  if (key == "CityOpenPrompt") return "ui/common/CityOpenPrompt";
  if (key == "jiuguan") return "QUBLICHOUSEUI";
  if (key == "heroui") return "HEROUI";
  if (onWorldMap(key)) return "ui/worldMapUI/WorldMapUI";
  return {};
}

// Leaves the screen that holds a row for the quest's own; the world map's keys turn the main screen to its map. Below
// the level of the feature that the screen belongs to, or of the map's, the row says so and stays.
void goToQuest(Preview& preview, const scene::Node& from, const std::string& key) {
  const std::string screen = questScreen(key);
  if (screen.empty() || !mayOpen(preview, screen)) return;
  if (onWorldMap(key)) {
    if (!goToWorldMap(preview)) return;
  } else {
    preview.open(screen);
  }
  preview.close(from);
}

// Experience joins what the admiral has gained in the level, and each level that it reaches raises the admiral's
// level, the rest going on into the next. What a new level brings besides is the server's.
void gainExperience(Preview& preview, std::int64_t experience) {
  if (experience <= 0) return;
  Sample::Player& player = preview.sample().player;
  std::int64_t gained = player.levelExp;
  data::addTo(gained, experience);
  const auto& levels = preview.tables().load(data::Config_PlayerExp);
  for (const data::PlayerLevel* next = levels.after(player.level); next && next->exp > 0 && gained >= next->exp;
       next = levels.after(player.level)) {
    gained -= next->exp;
    ++player.level;
  }
  player.levelExp = static_cast<int>(std::min<std::int64_t>(gained, std::numeric_limits<int>::max()));
}

// What a quest's claim pays: its items, the admiral's experience and, for a row of the quest table's own, its activity
// points; the goals of the other tables pay none.
Payment paymentOf(const ShownQuest& shown) {
  const data::Quest& quest = *shown.quest;
  Payment paid{.rewards = *quest.acqItems, .admiralExperience = std::max(0, quest.acqPlayerExp)};
  if (shown.table == data::Config_Mission.name()) {
    paid.activityPoints = std::max(0, static_cast<const data::DailyOrStoryQuest&>(quest).activeValue);
  }
  return paid;
}

// The left edge of a node, where the row's button stands.
double leftEdge(const scene::Node& node) {
  const double width = node.size ? node.size->width : 0;
  return node.position.x - width * node.anchor.x * node.scale.x;
}

// The line of a quest row's slots, before its button.
SlotLine questSlotLine(scene::Node& row, std::string_view button) {
  scene::Node& first = row.at("icon1");
  return slotLine(first.position.x, row.at("icon2").position.x, first.at("bg").size->width * first.scale.x,
                  leftEdge(row.at(button)));
}

// The most slots that a quest's row shows, in the quest screen's list and in the guide's alike, both of which list the
// story quests.
std::size_t mostQuestSlots() {
  static const std::size_t most = [] {
    const auto mostIn = [](std::string_view path, std::string_view button) {
      return questSlotLine(*layout::layouts().create(path), button).most();
    };
    return std::min(mostIn("ui/mission/MissionItem", "Image_btn_bg"), mostIn("ui/mission/MissionGuideItem", "Image_btn"));
  }();
  return most;
}

// What is wrong with a quest whose claim pays more than its row shows.
std::optional<std::string> questSlotsFault(Preview& preview, const ShownQuest& shown) {
  const std::size_t count = slotsOf(paymentOf(shown));
  if (count <= mostQuestSlots()) return std::nullopt;
  return fmt::format(
      "{}: row {}: acqItems: the claim pays {} rewards, its experience and activity points among them, "
      "and a quest's row shows {}",
      preview.tables().fileOf(*data::findTable(shown.table)), shown.quest->id, count, mostQuestSlots());
}

// A quest's rewards take a row's slots from the left, one for each thing that its claim pays. The template's four
// places are followed by more at the same spacing, while they stand clear of the row's button by half the gap between
// two slots. A row that pays more than fit there closes its slots up to fit, each smaller in the same measure as the
// spacing, so that the row shows every reward that the claim pays; one that pays more than the row can show so is
// refused, naming the row.
void showQuestRewards(Preview& preview, scene::Node& row, const ShownQuest& shown, std::string_view button) {
  if (const auto fault = questSlotsFault(preview, shown)) throw data::TableFailed(*fault);
  const Payment paid = paymentOf(shown);
  const std::size_t count = slotsOf(paid);
  scene::Node& first = row.at("icon1");
  const SlotLine line = questSlotLine(row, button);
  const double spacing = line.spacing;
  const double scale = first.scale.x;
  const double closed = line.spacingOf(count);
  std::vector<scene::Node*> slots;
  while (scene::Node* place = row.find("icon" + std::to_string(slots.size() + 1))) slots.push_back(place);
  const std::size_t places = slots.size();
  std::size_t after = 0;
  for (std::size_t at = 0; at < row.children().size(); ++at) {
    if (row.children()[at].get() == slots.back()) after = at + 1;
  }
  while (slots.size() < count) {
    std::unique_ptr<scene::Node> made = preview.build("ui/common/Icon");
    made->name = "icon" + std::to_string(slots.size() + 1);
    made->position.y = first.position.y;
    slots.push_back(&row.insert(after++, std::move(made)));
  }
  for (std::size_t n = 0; n < slots.size(); ++n) {
    scene::Node& slot = *slots[n];
    slot.visible = n < count;
    if (!slot.visible) continue;
    // The template's places stay where it sets them, unless the row closes up.
    if (n >= places || closed < spacing) {
      slot.position.x = first.position.x + closed * static_cast<double>(n);
      slot.scale = {scale * closed / spacing, scale * closed / spacing};
    }
    fillSlot(preview, slot, paid, n);
  }
}

}  // namespace

std::vector<std::string> questRewardFaults(Preview& preview) {
  std::vector<std::string> faults;
  const auto walk = [&](const auto& table) {
    for (const auto& quest : preview.tables().load(table)) {
      if (auto fault = questSlotsFault(preview, {&quest, table.name(), 0})) faults.push_back(std::move(*fault));
    }
  };
  walk(data::Config_MeanMission);
  walk(data::Config_Mission);
  walk(data::Config_Achieve);
  return faults;
}

namespace {

// A claim marks the quest claimed, once, and pays what its row shows: its items and its experience join the sample
// player's, and its activity points the day's, which are those of the quests claimed today. The reward popup shows
// the same slots.
void claimQuest(Preview& preview, const ShownQuest& shown) {
  const data::Quest& quest = *shown.quest;
  if (claimed(preview, shown.table, quest.id) || !data::questComplete(quest, shown.progress)) return;
  preview.sample().events.claimed.insert({std::string(shown.table), quest.id});
  const Payment paid = paymentOf(shown);
  receive(preview, paid.rewards);
  gainExperience(preview, paid.admiralExperience);
  if (slotsOf(paid) > 0) showPayment(preview, paid);
}

// A row names its quest and tells its progress. A completed quest's button claims what it pays, once, and a claimed
// quest reads as done; an open quest's button goes to where the quest is done.
void showQuest(Preview& preview, scene::Node& row, const ShownQuest& shown) {
  const data::Quest& quest = *shown.quest;
  // The title strip wears the quest's own picture, the daily or the main-line one.
  if (quest.icon != "-1") row.at<scene::ImageNode>("Image_title_bg").texture = scene::Texture{quest.icon};
  row.at<scene::ImageNode>("Image_title_bg/Image_rudder/Image_mission_type").texture =
      scene::Texture{data::questTypeLabel(quest)};
  row.at<scene::TextNode>("Image_title_bg/Name").setText(quest.name);
  row.at<scene::TextNode>("Desc").setText(quest.desc);
  showQuestRewards(preview, row, shown, "Image_btn_bg");
  const bool complete = data::questComplete(quest, shown.progress);
  const bool done = claimed(preview, shown.table, quest.id);
  const std::int64_t condition = *quest.condition;
  row.at<scene::TextNode>("State").setText(done ? languageText(preview, 15, "완료")
                                                : std::to_string(std::min(shown.progress, condition)) + "/" +
                                                      std::to_string(condition));
  scene::Node& button = row.at("Button_1");
  if (done) {
    button.visible = false;
  } else if (complete) {
    whenTapped(button, [&preview, shown] { claimQuest(preview, shown); });
  } else {
    // The go look: the guide's go caption in place of the claim picture and its caption.
    button.visible = !questScreen(quest.scene).empty();
    row.at("Button_1/Image_1").visible = false;
    auto& caption = row.at<scene::ImageNode>("Button_1/Button_receive_text");
    caption.texture = {"artText_business_qianwang.png"};
    caption.size = scene::Size{64, 28};
    caption.position.y = button.size ? button.size->height / 2 : caption.position.y;
    whenTapped(button, [&preview, &row, key = quest.scene] { goToQuest(preview, row, key); });
  }
}

// The rows' parent is as large as the screen, so they are moved into the list's frame. A tab lists the quests of its
// kind that the sample player is offered, in list order: the daily quests, or the story quests.
std::vector<ShownQuest> tabsQuests(Preview& preview, bool daily) {
  std::vector<ShownQuest> shown;
  if (daily) {
    for (const data::DailyOrStoryQuest* quest :
         data::offeredQuests(preview.tables().load(data::Config_Mission), preview.sample().player.level, {})) {
      if (quest->missiontype == 0) shown.push_back(shownQuest(preview, quest, data::Config_Mission));
    }
  } else {
    StoryQuests story = storyQuests(preview);
    if (story.mainLine) shown.push_back(*story.mainLine);
    shown.insert(shown.end(), story.others.begin(), story.others.end());
  }
  return shown;
}

/// The list of a tab's quests, which its holder takes: on the list frame, from a little under its top down to its foot,
/// or to the activity bar while the bar shows; past that, it scrolls. A list already there goes.
scene::Node& questList(Preview& preview, scene::Node& root) {
  scene::Node& holder = root.at("panel/tableviewParent");
  if (scene::Node* was = holder.find("list")) was->detach().reset();
  constexpr double kUnderTheTop = 5;
  const scene::Rect frame = root.at("panel/Image_47").bounds(preview.canvas());
  const scene::Node& bar = root.at("panel/Image_185");
  const double foot = bar.visible ? std::max(frame.y, bar.bounds(preview.canvas()).top()) : frame.y;
  const scene::NodeRecord place{.name = "list",
                                .touch = true,
                                .position = {frame.x, foot},
                                .size = scene::Size{frame.width, frame.top() - kUnderTheTop - foot}};
  return holder.add(std::make_unique<scene::ScrollNode>(place, scene::ScrollRecord{}));
}

void listQuests(Preview& preview, scene::Node& root, bool daily) {
  scene::Node& list = questList(preview, root);
  const std::vector<ShownQuest> shown = tabsQuests(preview, daily);
  if (shown.empty()) return;
  placeRows(preview, list, rows("", "ui/mission/MissionItem", static_cast<int>(shown.size())).cell(910, 142));
  auto quest = shown.begin();
  for (scene::Node* row : rowsOf(list)) {
    if (quest == shown.end()) break;
    showQuest(preview, *row, *quest++);
  }
}

// A tab's red dot calls while one of its quests is complete and waits to be claimed.
void showTabDots(Preview& preview, scene::Node& root) {
  for (const auto& [dot, daily] : {std::pair{"panel/Button_1/tishi1", true}, std::pair{"panel/Button_2/tishi2", false}}) {
    const bool open = !daily || featureLevelReached(preview, kDailyQuests);
    root.at(dot).visible = open && std::ranges::any_of(tabsQuests(preview, daily), [&preview](const ShownQuest& shown) {
                             return data::questComplete(*shown.quest, shown.progress) && !claimed(preview, shown.table, shown.quest->id);
                           });
  }
}

// A tab's own wires show its parts; this lists its quests. The daily tab opens at the daily quests' level: below it the
// screen opens on the story quests, and the daily tab says at which level it opens, on every road into the screen.
void connectQuestTabs(Preview& preview, scene::Node& root) {
  for (const auto& [button, daily] : {std::pair{"panel/Button_1", true}, std::pair{"panel/Button_2", false}}) {
    auto select = root.at(button).onTap;
    whenTapped(root.at(button), [&preview, &root, select, daily] {
      if (daily && !featureReached(preview, kDailyQuests)) return;
      if (select) select();
      listQuests(preview, root, daily);
    });
  }
  if (featureLevelReached(preview, kDailyQuests)) {
    listQuests(preview, root, true);
  } else {
    root.at("panel/Button_2").onTap();
  }
}

// The day's activity points are those that the quests claimed today have paid; each of the five chests of the player's
// tier opens once the points reach it, once, and looks dimmed, waiting or taken as it stands.
void showActivityChests(Preview& preview, scene::Node& root) {
  const int points = data::activityPointsEarned(preview.tables().load(data::Config_Mission),
                                                claimedOf(preview, data::Config_Mission.name()));
  root.at<scene::TextNode>("panel/Image_185/Image_15/Text_jifenjindu").setText(std::to_string(points));
  const auto& table = preview.tables().load(data::Config_Liveness);
  const auto chests = data::activityChestsFor(table, preview.sample().player.level);
  const auto reached = data::activityChestsReached(table, preview.sample().player.level, points);
  const int most = chests.empty() ? 0 : *chests.back()->condition;
  // The chests stand along the track at the share of its length that their points are of the last chest's, so the
  // fill is stretched along the track, 2 points inside it at each end, to reach a chest as its points are reached.
  auto& bar = root.at<scene::ProgressBarNode>("panel/Image_185/LoadingBar_1");
  const scene::Node& track = root.at("panel/Image_185/LoadingBar_bg");
  if (bar.size && track.size) {
    const double left = bar.position.x - bar.size->width * bar.anchor.x;
    bar.size->width = track.size->width - 4;
    bar.position.x = left + bar.size->width * bar.anchor.x;
  }
  bar.visible = true;
  bar.percent = most > 0 ? std::min(100.0, 100.0 * points / most) : 0;
  for (std::size_t n = 1; n <= data::kActivityChests; ++n) {
    const std::string chest = "panel/Image_185/Button_bx_bg" + std::to_string(n);
    if (n > chests.size()) {
      root.at(chest).visible = false;
      continue;
    }
    const data::ActivityChest& shown = *chests[n - 1];
    putNumber(root.at<scene::TextNode>("panel/Image_185/Text_jifen" + std::to_string(n)), *shown.condition);
    claimsBox(preview, root.at<scene::ButtonNode>(chest + "/Button_bx" + std::to_string(n)),
              {"Config_Liveness", shown.id, std::ranges::find(reached, &shown) != reached.end(), *shown.acqItems});
  }
}

// The bar's title is the word on the main menu's quest button.
const Wiring quests = wiring("ui/mission/MissionUI").of({
    paints("node_top/bg_top/Image_name_bg/Image_name", "artText_mission.png"),
    hides("panel/ProjectNode_1"),
    figureIn("panel/Image_role", {290, 500}, {45, 60}),
    shows("panel/Button_1"),
    shows("panel/Button_2"),
    runs(showActivityChests),
    runs(showTabDots),
    tabs({
        tab("panel/Button_1", shows("panel/Image_185"), shows("panel/Text_1")),
        tab("panel/Button_2"),
    }),
    runs(connectQuestTabs),
    // The help mark takes no touch, and no table holds the help that it would open.
    unanswered("panel/Image_185", "the activity bar takes the taps between its chests"),
    unanswered("panel/tableviewParent", "the list's holder takes the taps between its rows"),
});

// Alone, a row stands for the first quest that the quest screen lists on the tab that it opens on, with its button as
// it acts in the list; with none there it names none and offers no action.
void showFirstQuest(Preview& preview, scene::Node& row) {
  const std::vector<ShownQuest> shown = tabsQuests(preview, featureLevelReached(preview, kDailyQuests));
  if (shown.empty()) {
    for (const char* part : {"Image_title_bg/Name", "Desc", "State", "Button_1", "icon1", "icon2", "icon3", "icon4"})
      row.at(part).visible = false;
    return;
  }
  showQuest(preview, row, shown.front());
}

const Wiring quest = wiring("ui/mission/MissionItem").of({
    madeTouchable("Button_1", "the row's picture button takes touches while the row offers an action"),
    runs(showFirstQuest),
});

// A guide row names its quest and what it pays; its go button leaves the guide for the quest's screen.
void showGuideRow(Preview& preview, scene::Node& row, const ShownQuest& shown) {
  const data::Quest& quest = *shown.quest;
  row.at<scene::TextNode>("Name").setText(quest.name);
  showQuestRewards(preview, row, shown, "Image_btn");
  row.at("Button_1").onTap = [&preview, &row, key = quest.scene] { goToQuest(preview, row, key); };
}

// The main line's row shows its current quest; the side quests are those on offer on a side line, one row each, under
// their heading, which shows only with them. Six rows fill their area; more scroll in it.
void showGuide(Preview& preview, scene::Node& root) {
  const StoryQuests story = storyQuests(preview);
  root.at("panel/ProjectNode_1").visible = story.mainLine.has_value();
  if (story.mainLine) showGuideRow(preview, root.at("panel/ProjectNode_1"), *story.mainLine);
  const std::vector<ShownQuest> side = story.side();
  root.at("panel/Image_2").visible = !side.empty();
  if (side.empty()) return;
  scene::Node& list = scrollingList(preview, root.at("panel/Image_143"), "list");
  placeRows(preview, list, rows("", "ui/mission/MissionGuideItem", static_cast<int>(side.size())).cell(880, 63));
  auto quest = side.begin();
  for (scene::Node* row : rowsOf(list)) {
    if (quest == side.end()) break;
    showGuideRow(preview, *row, *quest++);
  }
}

const Wiring guide = wiring("ui/mission/MissionGuideUI").of({
    figureIn("panel/Image_role", {232, 504}, {1172, 37}),
    runs(showGuide),
});

std::string seasonButton(int n) { return "Image_172/Image_91/Button_" + std::to_string(n); }

Wire seasonPage(std::string_view layout) { return holds("panel/Node_Page", layout); }

Wire seasonTab(int n, const Wire& page) { return tab(seasonButton(n), page, shows(seasonButton(n) + "/Image_2")); }

// The task list is as high as the screen, and is lowered to start under the top bar; it then ends at the screen's foot,
// where its top stays, so that a drag brings its last row whole into view.
void fitTaskList(Preview& preview, scene::Node& page) {
  scene::Node* list = page.search("ListView");
  if (!list || !list->size) return;
  const scene::Rect onScreen = list->toWorld(preview.canvas())(scene::Rect::of(list->extent(preview.canvas())));
  const double overhang = -onScreen.y;
  if (overhang <= 0) return;
  list->size->height -= overhang;
  list->position.y += overhang * (1 - list->anchor.y);
  // The rows hang from the list's top, which now stands lower in its own space.
  for (const auto& rows : list->children()) rows->position.y -= overhang;
}

Wire seasonTaskPage() {
  Wire page = seasonPage("ui/season/SeasonTask").at(0, -14);
  page.code = fitTaskList;
  return page;
}

Wire seasonTabs() {
  return tabs({
      seasonTab(1, seasonTaskPage()),
      seasonTab(2, seasonPage("ui/season/SeasonExplain")),
      seasonTab(3, seasonPage("ui/season/SeasonShop")),
      seasonTab(4, seasonPage("ui/season/SeasonAward")),
  });
}

// The bar's title is the word on the main menu's season button.
const Wiring season = wiring("ui/season/Season").of({
    paints("node_top/bg_top/Image_name_bg/Image_name", "artText_season.png"),
    each(2, 4, shows("Image_172/Image_91/Button_#")),
    seasonTabs().lighting("select", "Image_1"),
});

constexpr std::string_view kItemTip = "ui/season/ItemShow";
constexpr double kItemTipSeconds = 3;

// Where the middle of a node lies on the screen.
scene::Vec2 middleOnScreen(Preview& preview, const scene::Node& node) {
  const scene::Size size = node.extent(preview.canvas());
  return node.toWorld(preview.canvas())(scene::Vec2{size.width / 2, size.height / 2});
}

/// An item slot of the season, a task row's or the tip's: the item's picture over the back and the frame of its
/// quality, and under the slot's caption. The template creates the picture under them all, beside the frame: it is
/// moved into the frame, on its middle, right after the back.
void showSeasonItem(Preview& preview, scene::Node& holder, const data::Reward& item) {
  const RewardLook look = lookOfReward(preview.tables(), item);
  auto& frame = holder.at<scene::ImageNode>("icon_bg");
  showQuality(frame, frame.at<scene::ImageNode>("qualityBg"), look.quality);
  if (holder.find("icon")) {
    std::unique_ptr<scene::Node> picture = holder.at("icon").detach();
    const scene::Size box = frame.extent(preview.canvas());
    picture->position = {box.width / 2, box.height / 2};
    picture->anchor = {0.5, 0.5};
    const auto& parts = frame.children();
    const auto back = std::ranges::find_if(parts, [](const auto& part) { return part->name == "qualityBg"; });
    frame.insert(static_cast<std::size_t>(back - parts.begin()) + 1, std::move(picture));
  }
  showPicture(frame.at<scene::ImageNode>("icon"), look.picture, {80, 80});
}

// The item's tip shows with its own slot over the slot tapped, in place of any tip shown before, for a few seconds. The
// tip lets the touches on it through to what lies beneath. It shows the item: its picture in the frame and on the back
// of its quality, and its name.
void showItemTip(Preview& preview, scene::Node& slot, const data::Reward& item) {
  const scene::Vec2 over = middleOnScreen(preview, slot);
  const scene::Node* earlier = preview.findOpen(kItemTip);
  scene::Node& tip = preview.open(kItemTip, 0, Preview::Touches::PassThrough, {}, [over, item](Preview& owner, scene::Node& shown) {
    showSeasonItem(owner, shown, item);
    shown.at("desc").visible = true;
    shown.at<scene::TextNode>("desc").setText(lookOfReward(owner.tables(), item).name);
    shown.position = shown.position + (over - middleOnScreen(owner, shown.at("icon_bg")));
    // Over a slot near the screen's edge the tip moves in, so that its back stays on the screen whole.
    const scene::Node& back = shown.at("Image_Content");
    const double half = back.extent(owner.canvas()).width * std::abs(back.scale.x) / 2;
    const double middle = middleOnScreen(owner, back).x;
    if (middle + half > scene::kDesignSize.width) shown.position.x -= middle + half - scene::kDesignSize.width;
    if (middle - half < 0) shown.position.x += half - middle;
  });
  if (earlier) preview.close(*earlier);
  preview.after(tip, kItemTipSeconds, [&preview, &tip] { preview.close(tip); });
}

// A tap on a task's item slot shows the item's tip.
void showsItemTip(Preview& preview, scene::Node& row, int item) {
  scene::Node& slot = row.at("icon_bg");
  whenTapped(slot, [&preview, &slot, item] { showItemTip(preview, slot, {data::RewardType::Item, item, 1}); });
}

/// The faintness of a claim look whose task is still short of its goal, as a box of steps not yet reached shows.
constexpr std::uint8_t kClaimNotYet = 100;

/// A task's row: its title, its goal, its rewards in the three slots from the left, and the item of its "오픈" slot,
/// whose tap shows the item's tip; a task with no item leaves the slot empty. How far the player has come, the time
/// left and the claim are the server's: the row keeps the template's share, with the bar filled to it, and its time
/// left, so the task stands open and short of its goal, with its claim look faint and taking no touch.
void showSeasonTask(Preview& preview, scene::Node& row, const data::SeasonTask& task) {
  std::string_view percent = row.at<scene::TextNode>("Node_jindu/Text_jindu").text;
  if (percent.ends_with('%')) percent.remove_suffix(1);
  const std::optional<int> share = trailingNumber(percent);
  row.at<scene::ProgressBarNode>("LoadingBar").percent = std::clamp<double>(share.value_or(0), 0, 100);
  for (const char* part : {"Button_receive", "Button_receive_text"}) row.at(part).opacity = kClaimNotYet;
  row.at<scene::TextNode>("title").setText(task.title);
  row.at<scene::TextNode>("target").setText("목표: " + task.target);
  for (std::size_t slot = 0; slot < data::kSeasonTaskRewards; ++slot) {
    scene::Node& reward = row.at("reward" + std::to_string(slot + 1));
    scene::Node* face = reward.search("qualityBg");
    reward.visible = slot < task.reward->size() && face && face->parent();
    if (reward.visible) fillSlot(preview, *face->parent(), (*task.reward)[slot]);
  }
  const bool held = task.itemId != 0;
  row.at("icon_bg").visible = held;
  if (scene::Node* empty = row.find("icon")) empty->visible = held;
  if (!held) return;
  showSeasonItem(preview, row, {data::RewardType::Item, task.itemId, 1});
  showsItemTip(preview, row, task.itemId);
}

// Alone, a row stands for the season's first task. With no task the page lists no row, and the row alone keeps only
// its backs: no title, goal, time, share or bar, no item or reward, and no claim look.
const Wiring task = wiring("ui/season/SeasonTaskNode").of({
    hides("state"),
    hides("Button_gray"),
    hides("Image_text"),
    fillsAsFirstRow([](Preview& preview, scene::Node& row) {
      const auto& tasks = preview.tables().load(data::Config_seasonTask);
      if (tasks.empty()) {
        showsNoRow(row, {"title", "target", "time", "LoadingBar", "Node_jindu", "icon", "icon_bg", "reward1", "reward2",
                         "reward3", "Button_receive", "Button_receive_text"});
        return;
      }
      showSeasonTask(preview, row, *tasks.begin());
    }),
    madeTouchable("icon_bg", "a tap on the item slot shows the item's tip"),
});

// Alone, the tip shows the item of the season's first task that has one; with none it has no item to tell of.
const Wiring itemTip = wiring("ui/season/ItemShow").of({
    runs([](Preview& preview, scene::Node& tip) {
      for (const data::SeasonTask& task : preview.tables().load(data::Config_seasonTask)) {
        if (task.itemId == 0) continue;
        showSeasonItem(preview, tip, {data::RewardType::Item, task.itemId, 1});
        tip.at<scene::TextNode>("desc").setText(lookOfReward(preview.tables(), {data::RewardType::Item, task.itemId, 1}).name);
        return;
      }
      tip.at("desc").visible = false;
    }),
});

// The page lists the season's tasks in their order, a row each; five fill the list, and more scroll in it.
const Wiring taskPage = wiring("ui/season/SeasonTask").of({
    runs([](Preview& preview, scene::Node& page) {
      const auto& tasks = preview.tables().load(data::Config_seasonTask);
      if (tasks.empty()) return;
      placeRows(preview, page.at("ListView"), rows("", "ui/season/SeasonTaskNode", static_cast<int>(tasks.size())).cell(986, 139));
      auto task = tasks.begin();
      for (const auto& line : page.at("ListView").children()) {
        for (const auto& row : line->children()) {
          if (task == tasks.end()) return;
          showSeasonTask(preview, *row, *task++);
        }
      }
    }),
});

constexpr std::string_view kExplained = "all/ScrollView_1/bg/";

// The season's guild rewards by place and post: free draws and card choices counted, a chest by its name and count.
void showSeasonRewardTable(Preview& preview, scene::Node& page) {
  const auto& items = preview.tables().load(data::Config_Item);
  for (int place = 1; place <= data::kSeasonPlaces; ++place) {
    for (int column = 1; column <= data::kSeasonPostColumns; ++column) {
      const std::optional<data::SeasonGuildReward> reward = data::seasonGuildReward(place, column);
      if (!reward) continue;
      const data::Item* chest = items.find(reward->chest);
      const std::string cell = fmt::format("{}jiangli/bg1/Node/j{}_{}_", kExplained, place, column);
      page.at<scene::TextNode>(cell + "1").setText(fmt::format("{}회", reward->freeDraws));
      page.at<scene::TextNode>(cell + "2").setText(fmt::format("{}회", reward->cardChoices));
      page.at<scene::TextNode>(cell + "3").setText(chest ? fmt::format("{} x{}", chest->name, reward->chests) : fmt::format("x{}", reward->chests));
    }
  }
}

// The preview's slots show the season's new captains, each in its card's frame; a slot without one keeps its back. The
// fifth slot, which stands almost on the fourth, stays hidden.
void showSeasonCaptains(Preview& preview, scene::Node& page) {
  const std::vector<const data::Hero*> captains = data::seasonPreviewCaptains(preview.tables().load(data::Config_Hero));
  for (std::size_t n = 0; n < captains.size(); ++n) {
    scene::Node& slot = page.at(fmt::format("{}yugao/Node_{}", kExplained, n + 1));
    showPicture(slot.at<scene::ImageNode>("img"), fmt::format("heroBodyBig_{}.png", captains[n]->id), {140, 210});
    slot.at("face").visible = true;
  }
}

// Each chest is a place's, the first place's on the left, over what it holds; the chest stands alone, and the contents'
// amounts are the drop's, and go unsaid. A tap on the chest or on one of its contents shows that item's tip, as a tap
// on a task's item does.
void showSeasonChests(Preview& preview, scene::Node& page) {
  const auto& items = preview.tables().load(data::Config_Item);
  for (int place = 1; place <= data::kSeasonPlaces; ++place) {
    scene::Node& shown = page.at(fmt::format("{}bx{}", kExplained, place));
    const data::Item* chest = items.find(data::kSeasonPlaceChests[static_cast<std::size_t>(place - 1)]);
    shown.at("box").visible = chest != nullptr;
    const std::vector<const data::Item*> contents =
        chest ? data::seasonChestContents(items, *chest) : std::vector<const data::Item*>{};
    const auto fill = [&preview](scene::Node& held, const data::Reward& item) {
      fillSlot(preview, held, item);
      held.at("itemNum").visible = false;
      scene::Node& tapped = held.at("bg");
      whenTapped(tapped, [&preview, &tapped, item] { showItemTip(preview, tapped, item); });
    };
    if (chest) fill(shown.at("box"), {data::RewardType::Item, chest->id, 1});
    for (std::size_t slot = 0; slot < 4; ++slot) {
      scene::Node& held = shown.at(fmt::format("box{}", slot + 1));
      held.visible = slot < contents.size();
      if (held.visible) fill(held, {data::RewardType::Item, contents[slot]->id, 1});
    }
  }
}

// The banner shows what is left of the season, in days and hours. The rest stands for the season's tables, which ship
// without rows: the notes say what the page's sections give, and the captains, the guild rewards and the chests are the
// season's as the data library chooses them.
void showSeasonTimeLeft(Preview& preview, scene::Node& page) {
  page.at("all/title/headline").visible = true;
  auto& time = page.at<scene::TextNode>("all/title/time");
  time.visible = true;
  time.setText(data::daysAndHoursText(std::chrono::seconds(preview.sample().events.seasonSecondsLeft)));
}

const Wiring explanation = wiring("ui/season/SeasonExplain").of({
    runs(showSeasonTimeLeft),
    says("all/ScrollView_1/bg/xuzhi/content", data::kSeasonNotes),
    runs(showSeasonCaptains),
    runs(showSeasonRewardTable),
    runs(showSeasonChests),
});

// The draws cost what the tavern's gold draws cost, for the season's shop tables ship empty. While free single draws
// are left, their count stands in the single draw's price line.
void showSeasonDrawPrices(Preview& preview, scene::Node& page) {
  const data::SeasonDrawPrices prices = data::seasonDrawPrices(preview.tables().load(data::Config_GameData));
  const int free = preview.sample().events.seasonFreeDraws;
  page.at<scene::TextNode>("Text_rest_gold").setText(std::to_string(prices.single));
  page.at<scene::TextNode>("Text_rest_gold_0").setText(std::to_string(prices.ten));
  page.at<scene::TextNode>("Text_rest_free").setText(fmt::format("무료 {}회", free));
  page.at("Text_rest_free").visible = free > 0;
  page.at("icon_gold").visible = page.at("Text_rest_gold").visible = free <= 0;
}

// The three cards show the draw's featured captains, as the player holds them; a card with no captain stays out. They
// are no inn's candidates: their locks stay the page's own toggles, and lock nothing at the inn.
void showSeasonFeaturedCaptains(Preview& preview, scene::Node& page) {
  const auto captains = data::seasonFeaturedCaptains(preview.tables().load(data::Config_Hero));
  for (std::size_t index = 0; index < data::kSeasonFeaturedCaptains; ++index) {
    scene::Node& card = page.at("ProjectNode_" + std::to_string(index + 1));
    card.visible = index < captains.size();
    if (!card.visible) continue;
    scene::Node& lock = card.at("lock");
    scene::Node& locked = card.at("status");
    const scene::Action toggle = lock.onTap;
    const bool shown = locked.visible;
    fillInnCard(preview, card, *captains[index]);
    lock.onTap = toggle;
    locked.visible = shown;
  }
}

/// The key under which a chest of the shop's strip is kept opened.
constexpr std::string_view kSeasonChestsOpened = "Config_seasonShopReward";

// Each chest opens once the season's draws reach its count, once: a tap pays what it holds. A chest short of its
// draws is dimmed, one waiting stands in its own colours and takes taps, and one opened is tinted grey.
void opensSeasonChests(Preview& preview, scene::Node& page) {
  constexpr scene::Colour kOpened{128, 128, 128};
  const int draws = preview.sample().events.seasonDraws;
  for (std::size_t index = 0; index < data::kSeasonDrawChests; ++index) {
    const int chest = static_cast<int>(index) + 1;
    scene::Node& holder = page.at("Image_reward" + std::to_string(chest));
    holder.at<scene::TextNode>("Text_label").setText(fmt::format("{}회", data::kSeasonDrawChestCounts[index]));
    const bool opened = claimed(preview, kSeasonChestsOpened, chest);
    const bool waiting = data::seasonDrawChestOpens(chest, draws, opened);
    scene::Node& box = holder.at("Image_box");
    box.colour = opened ? kOpened : scene::Colour{};
    box.opacity = !opened && !waiting ? 100 : 255;
    whenTapped(holder, [&preview, chest] {
      if (!data::seasonDrawChestOpens(chest, preview.sample().events.seasonDraws,
                                      claimed(preview, kSeasonChestsOpened, chest))) {
        return;
      }
      preview.sample().events.claimed.insert({std::string(kSeasonChestsOpened), chest});
      const std::vector<data::Reward> paid = data::seasonDrawChestReward(chest);
      receive(preview, paid);
      showRewards(preview, paid);
    });
    holder.touch = waiting;
  }
}

// The choice panel offers the draw's three featured captains on its season cards; its dot shows while a choice is
// waiting, and its hint says how many are. A confirmed pick spends one choice and pays the captain picked, who joins
// the fleet, or his fragments where he is held already.
void fillsSeasonCardChoice(Preview& preview, scene::Node& page) {
  const auto captains = data::seasonFeaturedCaptains(preview.tables().load(data::Config_Hero));
  const int left = preview.sample().events.seasonCardChoices;
  page.at("Button_chooseReward/red").visible = left > 0;
  page.at<scene::TextNode>("Node_reward/Text_tip").setText(data::seasonCardChoiceHint(left));
  for (std::size_t index = 0; index < data::kSeasonFeaturedCaptains; ++index) {
    scene::Node& card = page.at(fmt::format("Node_reward/Image_card{}", index + 1));
    card.visible = index < captains.size();
    if (card.visible) {
      showPicture(card.at<scene::ImageNode>("Image_hero"), fmt::format("heroBodyBig_{}.png", captains[index]->id),
                  {140, 210});
    }
  }
  auto& confirm = page.at<scene::ButtonNode>("Node_reward/Button_confirm");
  confirm.enabled = left > 0 && !captains.empty();
  // The panel closes on the pick as its close button closes it, which its view keeps: the pick is not made again when
  // the page is filled again.
  whenTapped(confirm, [&preview, &page, captains, closes = page.at("Node_reward/Button_closeReward").onTap] {
    Sample::Events& events = preview.sample().events;
    if (events.seasonCardChoices <= 0) return;
    for (std::size_t index = 0; index < captains.size(); ++index) {
      if (!page.at(fmt::format("Node_reward/Image_card{}/Image_selected", index + 1)).visible) continue;
      --events.seasonCardChoices;
      const std::vector<data::Reward> paid = {{data::RewardType::Captain, captains[index]->id, 1}};
      receive(preview, paid);
      if (closes) closes();
      showRewards(preview, paid);
      return;
    }
  });
}

const Wiring shop = wiring("ui/season/SeasonShop").of({
    runs(showSeasonFeaturedCaptains),
    runs([](Preview& preview, scene::Node& page) {
      page.at<scene::ProgressBarNode>("LoadingBar").percent = data::seasonDrawBarPercent(preview.sample().events.seasonDraws);
    }),
    runs(showSeasonDrawPrices),
    hides("Node_reward"),
    moves("Node_reward", 0, 0),
    // The panel open or closed is the page's view: the last tap that opened or closed it is made again when the
    // screen is filled again.
    onTap("Button_chooseReward", shows("Node_reward"), chosen("Button_chooseReward")),
    onTap("Node_reward/Button_closeReward", hides("Node_reward"), chosen("Node_reward/Button_closeReward")),
    tabs({each(1, 3, tab("Node_reward/Image_card#"))}).lighting("Image_selected"),
    runs(fillsSeasonCardChoice),
    runs(opensSeasonChests),
    each(1, 3, madeTouchable("Node_reward/Image_card#", "a tap on a card of the open panel picks its captain")),
    // The sample's draws reach the first two chests; at the end every chest is opened, and at the beginning none reached.
    each(1, 2, madeTouchable("Image_reward#", "a chest that the season's draws have reached opens on a tap")),
    unanswered("Node_reward/Image_mask", "the mask takes every touch around the open panel"),
    // A draw is asked of the server, which says what it gives and counts it toward the chests.
    unanswered("Button_once", "a draw's result is the server's"),
    unanswered("Button_ten", "a draw's result is the server's"),
});

// The half of the page on show is its view, which the last turn gives again when the screen is filled again.
Wire turnsToGuilds(std::string_view button) {
  return onTap(button, hides("Layout/firstNode"), hides("Button_Right"), shows("Layout/secondNode"), shows("Button_Left"),
               chosen(button));
}

Wire postTabs() {
  const std::string button = "Layout/secondNode/Button_#";
  const Wire guilds = rows("Layout/secondNode/tableview", "ui/season/Seasonitem", 6).cell(896, 64);
  return group({each(1, 3, paints(button, kDarkTab)), tabs({each(1, 3, tab(button, guilds, paints(button, kLitTab)))})});
}

// A place's three rewards for a post's column in three slots, in the order of the explanation page's reward table:
// the free draws, the card choices and the chest. A place that pays nothing leaves the slots hidden.
void showSeasonGuildReward(Preview& preview, scene::Node& holder, std::string_view slot, int place, int column) {
  const std::optional<data::SeasonGuildReward> reward = data::seasonGuildReward(place, column);
  for (int n = 1; n <= 3; ++n) holder.at(fmt::format("{}{}", slot, n)).visible = reward.has_value();
  if (!reward) return;
  // Neither the free draws nor the card choices are items: their slots wear the single draw's word art and the
  // season card's frame, which the season's shop shows them by.
  fillSlotWith(holder.at(fmt::format("{}1", slot)),
               {.picture = "artText2_danchou.png", .name = std::string(data::kSeasonFreeDrawsWords)}, reward->freeDraws);
  fillSlotWith(holder.at(fmt::format("{}2", slot)),
               {.picture = "season_card_2.png", .name = std::string(data::kSeasonCardChoicesWords)}, reward->cardChoices);
  fillSlot(preview, holder.at(fmt::format("{}3", slot)), {data::RewardType::Item, reward->chest, reward->chests});
}

// The player's own line names the sample player's guild, its place in the season's ranking and the player's post
// there, with what that place pays the post, or says that the player stands in none. The place is the server's,
// sent with the season.
void showOwnGuild(Preview& preview, scene::Node& page) {
  const Sample::Guild& guild = preview.sample().guild;
  scene::Node& line = page.at("Layout/secondNode/Occlusion");
  line.at<scene::TextNode>("MyGuild").setText(ownGuildName(preview.sample()));
  const data::GameData& game = preview.tables().load(data::Config_GameData);
  if (!guild.joined) {
    line.at<scene::TextNode>("MyRank").setText(std::string(kNoGuild));
    line.at<scene::TextNode>("Myjob").setText(std::string(kNoGuild));
    for (int n = 1; n <= 3; ++n) line.at(fmt::format("Myicon{}", n)).visible = false;
    return;
  }
  const int place = preview.sample().events.seasonGuildPlace;
  line.at<scene::TextNode>("MyRank").setText(std::to_string(place));
  if (guild.post >= 1 && guild.post <= std::ssize(game.faction.job)) {
    line.at<scene::TextNode>("Myjob").setText(data::guildPostName(game.faction, guild.post));
  }
  showSeasonGuildReward(preview, line, "Myicon", place, data::seasonPostColumn(game, guild.post));
}

/// What the player's guild reward pays now: none in no guild, at a place that pays nothing, or once claimed.
std::optional<data::SeasonGuildReward> guildClaimOpen(Preview& preview) {
  const Sample& sample = preview.sample();
  return data::seasonGuildClaim(preview.tables().load(data::Config_GameData), sample.guild.joined,
                                sample.events.seasonGuildPlace, sample.guild.post, sample.events.seasonGuildAwardClaimed);
}

// The guild claim wears one picture in every state, so a claim that is not offered is also dimmed.
void showGuildClaim(Preview& preview, scene::Node& page) {
  auto& claim = page.at<scene::ButtonNode>("Layout/secondNode/Occlusion/Button_get_sec");
  claim.enabled = guildClaimOpen(preview).has_value();
  claim.opacity = claim.enabled ? 255 : 128;
}

// The column "이름" names a ranked guild's master. Of the player's own guild that is the player, or the member of the
// master's post as the member list names it ("-" while the server has not sent the name).
std::string ownGuildMaster(Preview& preview) {
  const Sample& sample = preview.sample();
  const int master = preview.tables().load(data::Config_GameData).faction.position.FACTION_MASTER;
  if (sample.guild.post == master) return sample.player.name;
  const auto& others = sample.guild.otherMembers;
  const auto found = std::ranges::find_if(others, [master](const Sample::Guild::Member& member) { return member.post == master; });
  if (found == others.end()) return "-";
  return memberNameShown(sample, static_cast<std::size_t>(found - others.begin()));
}

// Each row of the ranking stands at its place, from the first, and shows what its place pays a post's column. The
// row at the player's guild's place names that guild and its master, as the player's own line does; the other guilds
// ranked are the server's and keep the template's names.
void showRankedRewards(Preview& preview, scene::Node& page, int column) {
  const std::vector<scene::Node*> ranked = rowsOf(page.at("Layout/secondNode/tableview"));
  const Sample& sample = preview.sample();
  for (std::size_t at = 0; at < ranked.size(); ++at) {
    const int place = static_cast<int>(at) + 1;
    ranked[at]->at<scene::TextNode>("number").setText(std::to_string(place));
    if (sample.guild.joined && place == sample.events.seasonGuildPlace) {
      ranked[at]->at<scene::TextNode>("name").setText(sample.guild.name);
      ranked[at]->at<scene::TextNode>("job").setText(ownGuildMaster(preview));
    }
    showSeasonGuildReward(preview, *ranked[at], "icon", place, column);
  }
}

// The rows show the column of the post tab on show, the one that takes no touch, and each tab, once it has laid the
// rows out afresh, fills them with its own column.
void ranksPayThePostOnShow(Preview& preview, scene::Node& page) {
  for (int column = 1; column <= data::kSeasonPostColumns; ++column) {
    scene::Node& tab = page.at(fmt::format("Layout/secondNode/Button_{}", column));
    if (!tab.touch) showRankedRewards(preview, page, column);
    whenTapped(tab, [&preview, &page, column, select = tab.onTap] {
      if (select) select();
      showRankedRewards(preview, page, column);
    });
  }
}

// The personal sub-page counts the admirals that the player has surpassed, which the server sends with the season, and
// shows the draws that they earn; with none earned the slot goes and the claim stands grey, as it does once claimed.
void showPersonalAward(Preview& preview, scene::Node& page) {
  const std::int64_t surpassed = preview.sample().events.seasonAdmiralsSurpassed;
  auto& count = page.at<scene::TextNode>("Layout/firstNode/Text_rank");
  count.setText("총 " + std::to_string(surpassed) + "명의 제독을 초월하였습니다");
  // A longer count takes a smaller hand, so that the line stays clear of the banner beside it.
  constexpr double kGap = 4;
  fitBetween(preview, count, 0, page.at("Layout/firstNode/Image_flag").bounds(preview.canvas()).x - kGap);
  const int draws = data::seasonPersonalDraws(surpassed);
  scene::Node& slot = page.at("Layout/firstNode/ProjectNode_1");
  slot.visible = draws > 0;
  page.at<scene::ButtonNode>("Layout/firstNode/Button_get").enabled =
      data::seasonPersonalClaimable(surpassed, preview.sample().events.seasonAwardClaimed);
  if (draws > 0) {
    fillSlotWith(slot, {.picture = "artText2_danchou.png", .name = std::string(data::kSeasonFreeDrawsWords)}, draws);
  }
}

// A claim marks its reward claimed and greys. The free draws go to the season shop, where they stand in the single
// draw's price, the card choices to the shop's captain choice, and the chest to the bag.
void seasonAwardsAreClaimed(Preview& preview, scene::Node& page) {
  whenTapped(page.at("Layout/firstNode/Button_get"), [&preview, &page] {
    Sample::Events& events = preview.sample().events;
    if (!data::seasonPersonalClaimable(events.seasonAdmiralsSurpassed, events.seasonAwardClaimed)) return;
    events.seasonFreeDraws += data::seasonPersonalDraws(events.seasonAdmiralsSurpassed);
    events.seasonAwardClaimed = true;
    showPersonalAward(preview, page);
  });
  whenTapped(page.at("Layout/secondNode/Occlusion/Button_get_sec"), [&preview, &page] {
    const std::optional<data::SeasonGuildReward> reward = guildClaimOpen(preview);
    if (!reward) return;
    Sample& sample = preview.sample();
    sample.events.seasonFreeDraws += reward->freeDraws;
    sample.events.seasonCardChoices += reward->cardChoices;
    sample.items[reward->chest] += reward->chests;
    sample.events.seasonGuildAwardClaimed = true;
    showGuildClaim(preview, page);
  });
}

// The personal award is narrower than the page, and is moved to its middle. The season's ranks are the server's; what
// each place pays is the explanation page's reward table, and what the admirals surpassed
// earn is the personal award's rule, which the explanation mark tells.
const Wiring awards = wiring("ui/season/SeasonAward").of({
    runs(showOwnGuild),
    runs(showPersonalAward),
    onTap("Layout/firstNode/Image_intro", runs([](Preview& preview, scene::Node&) {
            showExplanation(preview, "시즌 보상", data::seasonAwardRules());
          })),
    madeTouchable("Layout/firstNode/Image_intro", "the explanation mark tells how the season's rewards are given"),
    moves("Layout/firstNode", 139, 0),
    hides("Layout/secondNode"),
    hides("Button_Left"),
    turnsToGuilds("Button_Right"),
    turnsToGuilds("Layout/firstNode/Button_rank"),
    onTap("Button_Left", hides("Layout/secondNode"), hides("Button_Left"), shows("Layout/firstNode"), shows("Button_Right"), chosen("Button_Left")),
    postTabs(),
    runs(ranksPayThePostOnShow),
    runs(showGuildClaim),
    runs(seasonAwardsAreClaimed),
    unanswered("Layout/secondNode/Occlusion", "the player's own line takes the taps that fall outside its controls"),
    unanswered("Layout/secondNode/Occlusion/Image_flag_sec", "the caption before the player's rewards takes the taps on it"),
});

}  // namespace
}  // namespace keel::app
