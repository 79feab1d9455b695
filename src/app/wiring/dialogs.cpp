// The dialogs and prompts that show over any screen. Those that are filled from tables show a sample when opened by name.

#include <fmt/core.h>

#include <cmath>

#include <set>
#include <span>

#include "app/connect.h"
#include "app/filling/captains.h"
#include "app/filling/markup.h"
#include "app/filling/message_box.h"
#include "app/filling/naming.h"
#include "app/filling/notices.h"
#include "app/filling/rewards.h"
#include "app/filling/skills.h"
#include "app/placing.h"
#include "app/sample.h"
#include "app/wiring/shared.h"
#include "data/captain/equipment.h"
#include "data/captain/hero_skills.h"
#include "data/captain/heroes.h"
#include "data/captain/npcs.h"
#include "data/captain/recruitment.h"
#include "data/config/game_data.h"
#include "data/config/items.h"
#include "data/config/player_levels.h"
#include "data/economy/sign_in.h"
#include "data/economy/timed_events.h"
#include "data/saturated.h"
#include "data/text/help_pages.h"
#include "data/text/language.h"
#include "data/text/placeholders.h"
#include "data/world/constellation.h"
#include "data/world/ports.h"
#include "data/world/storm_tower.h"

namespace keel::app {
namespace {

using scene::Node;

constexpr int kConnectionFailed = 2;  ///< The dialog with a countdown.

// The samples are looked up, not assumed: where a table lacks the row, the template's placeholders stay.

std::optional<data::Reward> sampleItem(Preview& preview) {
  const auto& captains = preview.tables().load(data::Config_Hero);
  if (captains.empty()) return std::nullopt;
  return data::Reward{data::RewardType::Item, captains.begin()->needSoul, preview.sample().itemCountShownAlone};
}

std::optional<Rewards> firstDayGifts(Preview& preview) {
  const auto* day = preview.tables().load(data::Config_SevenLogin).find(kFirstSignInDay);
  return day ? std::optional<Rewards>(*day->reward) : std::nullopt;
}

/// The gifts of the level that the sample player has reached.
std::optional<Rewards> levelUpGifts(Preview& preview) {
  const auto* level = preview.tables().load(data::Config_PlayerExp).find(preview.sample().player.level);
  return level ? std::optional<Rewards>(*level->rewardStr) : std::nullopt;
}

const Wiring messageBox = wiring("ui/common/MessageBox").of({
    runs([](Preview& preview, Node& box) { fillMessageBox(preview, box, {kConnectionFailed}); }),
});

const Wiring namingDialog = wiring("ui/common/ModifyName").of({runs(fillNamingDialog)});

// Notices.

const Wiring toast = wiring("ui/common/FloatMessage").of({
    runs([](Preview& preview, Node& root) { fillToast(preview, root, textOf(preview.tables().load(data::Config_Language), "wmsj")); }),
});

const Wiring gain = wiring("ui/common/FloatItem").of({
    runs([](Preview& preview, Node& root) {
      if (const auto item = sampleItem(preview)) fillGain(preview, root, *item);
    }),
});

const Wiring announcementStrip = wiring("ui/common/horseLamp").of({runs(fillStripWithHints)});

// Items and rewards.

// A slot that a screen nests or holds is that screen's to fill; opened on its own, it shows the sample's item.
const Wiring slot = wiring(kItemSlot).of({
    hides("selected"),
    unanswered("bg", "a slot alone shows no item: the screen that lays it out says what a tap on it shows"),
    runs([](Preview& preview, Node& root) {
      const bool heldByAScreen = root.as<scene::NestedLayout>() || !preview.wiresALayoutByItself();
      const auto item = heldByAScreen ? std::nullopt : sampleItem(preview);
      if (item) fillSlot(preview, root, *item);
    }),
});

const Wiring itemInfo = wiring("ui/common/ItemInfoSimple").of({
    runs([](Preview& preview, Node& box) {
      if (const auto item = sampleItem(preview)) fillItemInfo(preview, box, *item);
    }),
    unanswered("Image_49", "the box's back keeps the taps on it; a tap beside the box puts it away"),
});

// Opened on its own, the box shows the sample's item, with the captains whose training takes it.
const Wiring trainingItem = wiring("ui/common/ItemInfo").of({
    runs([](Preview& preview, Node& box) {
      if (const auto item = sampleItem(preview)) fillItemInfo(preview, box, *item);
    }),
    unanswered("Image_49", "the box has no close button: its back keeps the taps on it, and a tap beside it puts it away"),
});

const Wiring rewards = wiring("ui/common/AcquireItems").of({
    runs([](Preview& preview, Node& popup) {
      if (const auto gifts = firstDayGifts(preview)) fillRewardPopup(preview, popup, *gifts);
    }),
    unanswered("Panel_1", "the screen-wide area keeps the taps beside the popup from the screen beneath"),
    unanswered("panel/Image_Content", "the reward area takes the taps between its rewards, each of which explains itself"),
    unanswered("panel/Button_Again", "one more try is another draw, whose result is the server's; a plain reward hides it"),
});

// The popup shows what a stage paid on its first clear and what it pays each time, as the server reports them after
// the battle that cleared it; no screen opens it, since a stage is cleared in a battle, which the preview leaves out.
// Opened on its own, it shows the first floor of the tower's elite course: its first-clear and standing rewards.
const Wiring firstClearRewards = wiring("ui/common/AcquireItemsFirstPass").of({
    runs([](Preview& preview, Node& popup) {
      const auto& floors = preview.tables().load(data::Config_dimElite);
      if (floors.begin() == floors.end()) return;
      fillFirstClearPopup(preview, popup, *floors.begin()->firstReward, *floors.begin()->finalReward);
    }),
    closesOnAnyTap(),
    madeTouchable("", "the popup has no button: a tap anywhere puts it away"),
});

const Wiring fewRewards = wiring("ui/common/AcquireItemsSimple").of({
    runs([](Preview& preview, Node& popup) {
      fillRewardArea(preview, popup.at("panel/Image_34"), levelUpGifts(preview).value_or(Rewards{}));
    }),
    closesOnAnyTap(),
    closes("panel/Image_34/slots"),
    madeTouchable("", "the popup has no button: a tap anywhere puts it away"),
    // The line in the reward area's lower half would fall over the rewards' names, which it has nothing to add to: it
    // stays hidden.
    hides("panel/Text_1"),
});

// Opened on its own, the box shows the chest of the guild constellation's first band, the top place's, named by the
// band's label, as the ranking's chest button shows the band of the player's place.
const Wiring chestContents = wiring("ui/common/RewardBox").of({
    runs([](Preview& preview, Node& box) {
      const auto& bands = preview.tables().load(data::Config_FactionStarRank);
      if (bands.begin() != bands.end()) {
        fillChestBox(preview, box, data::constellationBandName(*bands.begin()), *bands.begin()->reward);
      }
    }),
});

/// The first captain of the tables whom the sample player does not hold: new, so that it turns into no fragments. A
/// player who holds every captain can only gain one again: then the first captain of the tables, turned into fragments.
void presentNewCaptain(Preview& preview, Node& popup) {
  const auto& captains = preview.tables().load(data::Config_Hero);
  for (const data::Hero& captain : captains) {
    if (!holdsCaptain(preview.sample(), captain.id)) return presentCaptain(preview, popup, captain);
  }
  if (captains.begin() != captains.end()) presentCaptain(preview, popup, *captains.begin());
}

const Wiring captainAcquired = wiring("ui/common/AcquireHero").of({
    figureIn("body", {500, 750}, {140, 0}),
    runs(presentNewCaptain),
    closes("Image_bg"),
});

// Growth.

/// Whether a wandering merchant first comes at a level: one whose level it is. Below it he does not come, and above it
/// he has come already.
bool merchantComesAt(Preview& preview, int level) {
  const auto come = data::wanderingMerchantsFor(preview.tables().load(data::Config_Xunyou), level);
  return !come.empty() && come.back()->needLv == level;
}

/// The level's gifts are claimed once, kept under the level's row.
constexpr std::string_view kLevelGifts = "Config_PlayerExp";

// The sample player has just reached its level. Taking the gifts adds them to what the player holds and shows them,
// and where a merchant comes at that level, the prompt that announces him under them. With nothing to take, the gifts
// taken or a level that gives none (the first, whose gifts are "-1"), the button is grey and a tap on the background
// puts the popup away, leaving the merchant's prompt where he comes. While gifts wait, the background keeps the popup,
// so that none are lost. The rudder beside the gifts is their emblem and opens nothing.
const Wiring levelUp = wiring("ui/common/LevelUp").of({
    runs([](Preview& preview, Node& popup) {
      const int level = preview.sample().player.level;
      fillLevelUpFeatures(preview, popup, level);
      const Rewards gifts = levelUpGifts(preview).value_or(Rewards{});
      fillLevelUpGifts(preview, popup, gifts);
      const auto waiting = [&preview, gifts, level] { return !gifts.empty() && !claimed(preview, kLevelGifts, level); };
      const auto putAway = [&preview, &popup, level] {
        preview.close(popup);
        if (merchantComesAt(preview, level)) preview.open("XUNYOUBOX");
      };
      auto& take = popup.at<scene::ButtonNode>("panel/Button_Get");
      take.enabled = waiting();
      whenTapped(take, [&preview, gifts, level, waiting, putAway] {
        if (!waiting()) return;
        preview.sample().events.claimed.insert({std::string(kLevelGifts), level});
        receive(preview, gifts);
        // The gifts stand over the prompt, which is left once they are taken away.
        putAway();
        showFewRewards(preview, gifts);
      });
      Node& background = popup.at("Image_bg");
      background.onTap = nullptr;
      if (!waiting()) whenTapped(background, putAway);
    }),
});

// The banners have no close button: each goes by itself once it has been read.
constexpr double kBannerSeconds = 2;
constexpr double kRiseSeconds = 3;

// The banner's value is the fleet's combat power, by the captains' rule, as the status bar and the profile show it.
const Wiring powerUp = wiring("ui/common/BatPowerUp").of({
    runs([](Preview& preview, Node& banner) {
      const scene::NodeRecord place{.name = "power", .colour = {255, 224, 176}, .anchor = {0, 0.5}};
      const scene::TextRecord text{
          .text = std::to_string(fleetPower(preview)), .fontSize = 36, .shadow = scene::Shadow{}, .hAlign = scene::HAlign::Left};
      banner.at("panel/pos").add(std::make_unique<scene::TextNode>(place, text));
    }),
    closesAfter(kBannerSeconds),
});

// Whatever action raises the fleet's combat power, a captain's level, stars or skills, or a captain joining, the banner
// shows the new power over the screen on which it was taken. It is a notice: touches pass around it.
const bool powerRiseAnnounced = afterEveryChange([](Preview& preview, const Sample& before) {
  std::int64_t was = 0;
  preview.readingAs(before, [&] { was = fleetPower(preview); });
  if (fleetPower(preview) <= was) return;
  // A further rise while the banner stands shows in a banner of its own, in the last one's place.
  if (const scene::Node* shown = preview.findOpen(preview.layoutOf("BATPOWERUP"))) preview.close(*shown);
  preview.open("BATPOWERUP", 0, Preview::Touches::PassThrough);
});

/// One column of the resonance popup: the level, and its bonus and skill as their formulas describe them. The column
/// of level 0, before the first, gives the first level's skills at level 0, which give nothing.
void showResonanceLevel(Preview& preview, Node& column, const data::EquipResonance& level, bool beforeIt = false) {
  column.at<scene::TextNode>("lv").setText("Lv" + std::to_string(beforeIt ? 0 : level.level));
  const auto describe = [&](std::string_view text, const data::SkillLevelRef& skill) {
    if (skill->empty()) return;
    describeSkill(preview, column.at<scene::TextNode>(text), nullptr, skill->front().skillId, beforeIt ? 0 : skill->front().lv);
  };
  describe("Text_Attr1", level.baseSkill);
  describe("Text_Attr2", level.skill);
}

/// The strengthening resonance that the sample equipment has just reached, beside the level below it. With no level
/// reached, the popup shows the rise that the equipment works toward, from level 0 to the first, as a result with no
/// step made shows the step ahead.
void showResonanceRise(Preview& preview, Node& popup) {
  const std::array<int, data::kEquipmentParts>& levels = preview.sample().equipment.strengthening;
  const auto& table = preview.tables().load(data::Config_EquipLegion);
  const data::ResonanceStanding standing = data::equipResonance(
      table, data::resonanceRowsOf(preview.tables().load(data::Config_GameData), data::ResonanceKind::Strengthening), levels);
  const data::EquipResonance* after = standing.reached ? standing.reached : standing.next;
  if (!after) return;
  const data::EquipResonance* before = nullptr;
  const std::optional<int> beforeLevel = data::preceding(after->level);
  for (const data::EquipResonance& level : table) {
    if (level.type == after->type && level.level == beforeLevel) before = &level;
  }
  showResonanceLevel(preview, popup.at("panel/Node_1"), before ? *before : *after, !before);
  showResonanceLevel(preview, popup.at("panel/Node_2"), *after);
}

const Wiring resonanceUp = wiring("ui/common/LegionUp").of({
    fills("panel/Text_2_Copy", "강화"),
    runs(showResonanceRise),
    closesAfter(kRiseSeconds),
});

// Stories.

const Wiring comic = wiring("ui/common/LayerCartoon").of({
    paints("Image_bg", "needLoad/comic.jpg", {668, 376}),
    // The comic leads into the story's talk; its caption is the story's own, beside the talk's lines.
    says("Text_des", data::storyComicCaption()),
    goesTo("container", "TALKBOX"),
    closes("Button_2"),
    each({"left", "right", "top", "bottom"}, unanswered("Node_cover/img_cover_#", "the letterbox's bars keep the taps on them from the screens beneath")),
});

std::string figureOf(int captain) { return fmt::format("heroBodyBig_{}.png", captain); }

// The speakers are captains of the tables, each in its own figure: Edmund (1001) and the ghost captain (1003) beside
// the large figures, Isabel (1002) and Lorenzo (1004) in the lines with a small one. A captain speaks under its row's
// name; the sea's characters say their rows' lines, and the captains who answer them the story's own.
Wire speaker(int captain) {
  return runs([captain](Preview& preview, Node& node) {
    if (const data::Hero* row = preview.tables().load(data::Config_Hero).find(captain)) {
      node.at<scene::TextNode>("Text_Name").setText(row->name);
    }
  });
}

Wiring speech(std::string_view layout, int captain) {
  return wiring(layout).of({
      speaker(captain),
      runs([captain](Preview&, Node& node) {
        if (const auto reply = data::storyReply(captain)) node.at<scene::TextNode>("TalkContent").setText(std::string(*reply));
      }),
      paints("Layout/Image_Role", figureOf(captain)),
      unanswered("Layout", "the small portrait's window keeps a tap on it from what lies beneath the line"),
  });
}

/// A line that a character of the sea speaks, as its row has it; without the row the node keeps its template's.
Wiring npcSpeech(std::string_view layout, int captain, int line) {
  return wiring(layout).of({
      speaker(captain),
      runs([line](Preview& preview, Node& node) {
        if (const data::NpcLine* row = preview.tables().load(data::Config_NpcTalk).find(line))
          node.at<scene::TextNode>("TalkContent").setText(row->content);
      }),
  });
}

const Wiring speeches[] = {
    npcSpeech("ui/common/TalkBoxNodeLeft2", 1001, 1),
    npcSpeech("ui/common/TalkBoxNodeRight2", 1003, 2),
    speech("ui/common/TalkBoxNodeLeft", 1002),
    speech("ui/common/TalkBoxNodeRight", 1004),
};

constexpr std::string_view kLineReached = "talk line";

/// A tap anywhere brings the next line in place of the last. How far the talk has gone is the box's view.
Wire nextLine(const auto&... wires) {
  return onTap("alphaButton", runs([](Preview& preview, Node& box) {
                 if (!preview.filling()) ++preview.view(box)[std::string(kLineReached)];
               }),
               wires...);
}

/// Filled again, the box brings back the line that the talk had reached: the taps that led there only placed lines.
void reachLine(Preview& preview, Node& box) {
  const Preview::View& view = preview.view(box);
  const auto reached = view.find(kLineReached);
  if (reached == view.end()) return;
  Node& button = box.at("alphaButton");
  for (int line = 0; line < reached->second && button.onTap; ++line) button.onTap();
}

Wire linesWithPortraits() {
  return nextLine(
      hides("Image_Role_left"),
      hides("Image_Role_right"),
      holds("", "ui/common/TalkBoxNodeLeft"),
      nextLine(holds("", "ui/common/TalkBoxNodeRight").at(1334, 0), closes("alphaButton")));
}

const Wiring talkBox = wiring("ui/common/TalkBox").of({
    paints("Image_Role_left", figureOf(1001)),
    paints("Image_Role_right", figureOf(1003)),
    holds("", "ui/common/TalkBoxNodeLeft2").at(667, 120),
    nextLine(holds("", "ui/common/TalkBoxNodeRight2").at(667, 120), linesWithPortraits()),
    runs(reachLine),
    closes("Button_2"),
    unanswered("mask", "it keeps the taps from everything beneath the story"),
});

// Explanations and prompts.

constexpr std::string_view kTextBlock = "ui/common/ShowInfoNode";

/// The first entry of the captains' help, in its heading order: what a text block, or the window of one, shows by
/// itself, as the guide's first topic begins with it. None where the table has no rows.
const data::HelpEntry* firstHelpEntry(Preview& preview) {
  for (const data::HelpGroup& group : data::helpGroups(preview.tables().load(data::Config_captainDesc))) {
    if (!group.entries.empty()) return group.entries.front();
  }
  return nullptr;
}

// A block by itself shows the guide's first; the screens that place one fill it with their own words.
const Wiring textBlock = wiring(kTextBlock).of({runs([](Preview& preview, Node& block) {
  if (const data::HelpEntry* entry = firstHelpEntry(preview)) {
    block.at<scene::TextNode>("Text_1").setText(entry->name1);
    setRuns(block.at<scene::TextNode>("Text_2"), data::parseColorMarkup(entry->desc));
  }
})});

// The window's one block is headed by the same words as the window.
const Wiring textWindow = wiring("ui/common/ShowInfo").of({
    holds("bg", kTextBlock).centred(),
    runs([](Preview& preview, Node& window) {
      if (const data::HelpEntry* entry = firstHelpEntry(preview)) window.at<scene::TextNode>("bg/Text_1").setText(entry->name1);
    }),
});

/// A block of a guide's page: its title, and its text, in colour markup or plain.
struct GuideBlock {
  std::string title;
  std::string text;
  bool markup = true;
};

/// Each block of a guide's page is as tall as its text: its text box and its plate keep their tops and end a margin
/// below the text, and the blocks stand one under another from the top of the list.
void fitBlocksToTheirTexts(Preview& preview, scene::ScrollNode& list, const std::vector<scene::Node*>& blocks) {
  if (blocks.empty()) return;
  constexpr double kMargin = 6;
  std::vector<double> cells;
  for (scene::Node* block : blocks) {
    auto& text = block->at<scene::TextNode>("Text_2");
    auto& plate = block->at("Image_1");
    const double below = plate.size->height - text.size->height;  // the title's band and the margin under the text
    text.size->height = wrappedHeight(preview.canvas(), text);
    plate.size->height = below + text.size->height;
    cells.push_back(plate.size->height + kMargin);
  }
  scene::Node& holder = *blocks.front()->parent();
  double total = 0;
  for (const double cell : cells) total += cell;
  double top = total;
  for (std::size_t index = 0; index < blocks.size(); ++index) {
    const auto& plate = blocks[index]->at("Image_1");
    blocks[index]->position.y = top - kMargin / 2 - (plate.position.y + (1 - plate.anchor.y) * plate.size->height);
    top -= cells[index];
  }
  holder.size->height = total;
  const scene::Size room = list.extent(preview.canvas());
  list.innerSize = scene::Size{room.width, std::max(room.height, total)};
  holder.position.y = list.innerSize.height - total;
}

/// A guide's page of blocks, one under its own title each, in a list that scrolls over the page area. Without blocks
/// the page's placeholder block stays.
void showBlocks(Preview& preview, Node& page, const std::vector<GuideBlock>& blocks) {
  if (blocks.empty()) return;
  for (const auto& child : page.children()) child->visible = false;
  // The page stands 140 above the middle of the 822 by 490 page area; the list covers that area within a margin.
  const scene::NodeRecord place{.name = "list", .touch = true, .position = {-406, -380}, .size = scene::Size{810, 480}};
  Node& list = page.add(std::make_unique<scene::ScrollNode>(place, scene::ScrollRecord{}));
  placeRows(preview, list, rows("", kTextBlock, static_cast<int>(blocks.size())).cell(790, 256));
  const auto shown = rowsOf(list);
  for (std::size_t index = 0; index < shown.size(); ++index) {
    shown[index]->at<scene::TextNode>("Text_1").setText(blocks[index].title);
    auto& text = shown[index]->at<scene::TextNode>("Text_2");
    if (blocks[index].markup) {
      setRuns(text, data::parseColorMarkup(blocks[index].text));
    } else {
      text.setText(blocks[index].text);
    }
  }
  fitBlocksToTheirTexts(preview, *list.as<scene::ScrollNode>(), shown);
}

/// A help table's entries, in the order of their headings.
Wire::Code helpPage(const data::Table<data::HelpEntry>& table) {
  return [&table](Preview& preview, Node& page) {
    std::vector<GuideBlock> blocks;
    for (const data::HelpGroup& group : data::helpGroups(preview.tables().load(table))) {
      for (const data::HelpEntry* entry : group.entries) blocks.push_back({entry->name1, entry->desc});
    }
    showBlocks(preview, page, blocks);
  };
}

/// The level-up announcements of the features, in their order, each with the level at which it opens: all of them, or
/// those of one feature, whose name holds the announcement's title or is held by it ("길드" of "길드 시스템"). Only
/// the first announcements that a list shows are gone over, so that a longer table leaves every topic's page as it is.
Wire::Code announcementsPage(std::string_view feature = {}) {
  return [feature = std::string(feature)](Preview& preview, Node& page) {
    const data::GameData& game = preview.tables().load(data::Config_GameData);
    std::string name;
    if (!feature.empty()) {
      const auto found = game.newBie.openLvs.find(feature);
      if (found == game.newBie.openLvs.end()) return;
      name = found->second.name;
    }
    std::vector<GuideBlock> blocks;
    const auto& announcements = game.levelUp.openLvs;
    if (announcements.size() > static_cast<std::size_t>(kMostRowsShown)) {
      preview.noteListCut(fmt::format("{}: levelUp.openLvs: {} announcements, of which a guide shows only the first {}",
                                      preview.tables().fileOf(data::Config_GameData), announcements.size(), kMostRowsShown));
    }
    for (const auto& announcement :
         std::span(announcements).first(std::min(announcements.size(), static_cast<std::size_t>(kMostRowsShown)))) {
      const bool belongs = name.empty() || (!announcement.title.empty() && (name.find(announcement.title) != std::string::npos ||
                                                                            announcement.title.find(name) != std::string::npos));
      if (!belongs) continue;
      blocks.push_back({announcement.title,
                        data::fillPositional(game.levelUp.openTip, {std::to_string(announcement.level)}) + "\n" + announcement.desc,
                        false});
    }
    showBlocks(preview, page, blocks);
  };
}

// The first two topics are the help tables' own. The other three have no help table: the contents tell what each
// level opens, and the guild's and the great sea battle's topics what their features' announcements say.
const Wiring gameGuide = wiring("ui/common/ShowCountryWarInfo").of({
    tabs({
             page("panel/Button_1", kTextBlock, helpPage(data::Config_captainDesc)),
             page("panel/Button_2", kTextBlock, helpPage(data::Config_boatDesc)),
             page("panel/Button_3", kTextBlock, announcementsPage()),
             page("panel/Button_4", kTextBlock, announcementsPage("faction")),
             page("panel/Button_5", kTextBlock, announcementsPage("factionWar")),
         })
        .into("panel/Node_page")
        .at(1, 140),
});

/// A captain's card: its figure, as many stars as its grade, its ship type's icon and its name.
void fillCaptainCard(Node& card, const data::Hero& captain) {
  showPicture(card.at<scene::ImageNode>("hero"), fmt::format("heroBodyBig_{}.png", captain.id), {340, 498});
  for (int star = 0; star < 5; ++star) card.at("star" + std::to_string(star)).visible = star < captain.star;
  card.at<scene::ImageNode>("Image_12").texture = scene::Texture{fmt::format("heroui_icon_job{}.png", captain.job)};
  card.at<scene::TextNode>("Text_1").setText(captain.name);
}

/// Every captain whom the inn may offer, in the order of the captain table, four to a line in a list that scrolls over
/// the content area. Which of them the player can obtain there follows from its cards and fragments, which the warning
/// above states.
void listInnCaptains(Preview& preview, Node& notice) {
  const auto& captains = preview.tables().load(data::Config_Hero);
  std::vector<int> ids;
  for (const data::Hero& captain : captains) ids.push_back(captain.id);
  const std::vector<int> offered = data::innOffer(preview.tables().load(data::Config_InnNoShow), ids);
  Node& list = scrollingList(preview, notice.at("panel/Image_39"), "list");
  if (offered.empty()) return;
  placeRows(preview, list, rows("", "ui/common/ShenJiangNode", static_cast<int>(offered.size())).columns(4).cell(160, 245));
  const auto shown = rowsOf(list);
  for (std::size_t index = 0; index < shown.size() && index < offered.size(); ++index) {
    if (const data::Hero* captain = captains.find(offered[index])) fillCaptainCard(*shown[index], *captain);
  }
}

const Wiring innPreview = wiring("ui/common/ShenJiangYuLan").of({runs(listInnCaptains)});

/// The bulk sale takes every item held that the item table marks as junk, each unit at its sale price, paid in silver,
/// the coin of the proceeds line. The prompt shows what the sale brings; closing it leaves all unsold.
void offerJunkSale(Preview& preview, Node& prompt) {
  const auto& items = preview.tables().load(data::Config_Item);
  prompt.at<scene::TextNode>("panel/price").setText(std::to_string(data::junkSaleTotal(items, preview.sample().items)));
  whenTapped(prompt.at("panel/sell"), [&preview, &prompt, &items] {
    Sample& sample = preview.sample();
    data::addTo(sample.player.silver, data::junkSaleTotal(items, sample.items));
    std::erase_if(sample.items, [&items](const auto& held) {
      const data::Item* item = items.find(held.first);
      return item && data::isJunk(*item);
    });
    preview.close(prompt);
  });
}

const Wiring junkSale = wiring("ui/common/sellRubbish").of({runs(offerJunkSale)});

/// Each hint under a feature's button tells the level at which the feature opens.
void tellOpenLevels(Preview& preview, Node& prompt) {
  const data::GameData& game = preview.tables().load(data::Config_GameData);
  const std::pair<const char*, const char*> hints[] = {
      {"panel/Text_MissionTip", "dailyQuest"},
      {"panel/Text_sanri", "threeDayDes"},
      {"panel/Text_TrialTip", "heroTrial"},
      {"panel/Text_chongji", "lvUpShop"},
  };
  for (const auto& [hint, key] : hints) {
    // A feature that the tables no longer list leaves its hint as the template has it.
    const auto feature = game.newBie.openLvs.find(key);
    if (feature == game.newBie.openLvs.end()) continue;
    prompt.at<scene::TextNode>(hint).setText(data::fillPositional(game.levelUp.openTip, {std::to_string(feature->second.lv)}));
  }
}

/// The next port's name, and its captain standing beside it. With every port open there is none ahead: the prompt
/// names the last port opened.
void announceNextPort(Preview& preview, Node& prompt) {
  const data::City* port = nextPortToOpen(preview);
  if (!port && !preview.sample().ports.empty()) {
    port = preview.tables().load(data::Config_City).find(*preview.sample().ports.rbegin());
  }
  if (!port) return;
  prompt.at<scene::TextNode>("panel/CityName").setText(port->name);
  showPicture(prompt.at<scene::ImageNode>("panel/Image_Person"), fmt::format("heroBodyBig_{}.png", port->heroId),
              {220, 330});
}

const Wiring nextPort = wiring("ui/common/CityOpenPrompt").of({
    runs(announceNextPort),
    runs(tellOpenLevels),
    // The daily quests are a tab of the quest screen, which other roads reach before the tab opens: the shortcut to them
    // waits for the tab's own level.
    onTap("panel/Button_Mission", runs([](Preview& preview, Node& prompt) {
            if (featureReached(preview, "dailyQuest")) preview.replace(prompt, "MISSIONUI");
          })),
    goesTo("panel/Button_3", "THREEDAYDES"),
    goesTo("panel/Button_Trial", "HEROTRIALUI"),
    goesTo("panel/Button_4", "LVUPSHOP"),
});

/// The merchant who comes to the sample player is the last of those whose level it has reached: his name, and the
/// whole of his stay left. Below the first merchant's level none comes, and the two lines, having no one to name,
/// stay hidden.
void announceMerchant(Preview& preview, Node& prompt) {
  const auto come =
      data::wanderingMerchantsFor(preview.tables().load(data::Config_Xunyou), preview.sample().player.level);
  for (const char* line : {"panel/tip", "panel/time"}) prompt.at(line).visible = !come.empty();
  if (come.empty()) return;
  const data::WanderingMerchant& merchant = *come.back();
  prompt.at<scene::TextNode>("panel/tip").setText(merchant.name);
  prompt.at<scene::TextNode>("panel/time").setText(fmt::format("{:02}:{:02}:00", merchant.time / 60, merchant.time % 60));
}

// The wandering merchants come on the world map, and where one stands there is the server's: going to him leaves the
// prompt for the main screen turned to its map. Below the level at which the map opens, it says so and the prompt stays.
void goToTheMerchant(Preview& preview, Node& prompt) {
  if (!goToWorldMap(preview)) return;
  preview.close(prompt);
}

const Wiring wanderingMerchant = wiring("ui/common/XunyouBox").of({
    runs(announceMerchant),
    onTap("panel/Button_Go", runs(goToTheMerchant)),
});

}  // namespace
}  // namespace keel::app
