// The pages of the activity centre, and the events that open from it.

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "app/connect.h"
#include "app/filling/message_box.h"
#include "app/filling/rewards.h"
#include "app/placing.h"
#include "app/preview.h"
#include "app/wiring/features.h"
#include "app/wiring/shared.h"
#include "app/wiring/waiting.h"
#include "data/captain/heroes.h"
#include "data/config/game_data.h"
#include "data/economy/activities.h"
#include "data/economy/count_ladders.h"
#include "data/economy/festivals.h"
#include "data/economy/quests.h"
#include "data/economy/recharge_rewards.h"
#include "data/economy/sign_in.h"
#include "data/economy/timed_events.h"
#include "data/text/dialogs.h"
#include "data/text/language.h"
#include "data/text/named_dialogs.h"
#include "data/text/placeholders.h"
#include "data/world/guild.h"
#include "data/world/level_battles.h"
#include "layout/catalogue.h"
#include "platform/scene/scrolling.h"
#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

/// A row's first anchors show a reward each.
// A row's reward slots, hidden until the list that lays the row out shows those that its step's rewards fill: a row
// alone, or one whose rewards are the server's, shows none.
Wire rewards(int count) { return each(1, count, group({itemIn("node#"), hides("node#")})); }

Wire recharges(std::string_view button) { return leadsToRecharge(button); }

// A row shows a step's rewards, one to an anchor, in the item slots that the row's wiring holds there.
void showRowRewards(Preview& preview, scene::Node& row, const std::vector<data::Reward>& rewards) {
  for (std::size_t n = 1; n <= 4; ++n) {
    scene::Node& anchor = row.at("node" + std::to_string(n));
    scene::Node* face = anchor.search("qualityBg");
    anchor.visible = n <= rewards.size() && face && face->parent();
    if (anchor.visible) fillSlot(preview, *face->parent(), rewards[n - 1]);
  }
}

// Rows.

// A row's claim is the step's own: the list that fills a row makes its button claim that row's step.
void showFirstContestStage(Preview& preview, scene::Node& row);
void showLoginDay(Preview& preview, scene::Node& row, const data::SevenLoginDay& day);

/// A tier of the online time on its row: its minutes, its rewards from the left, and its claim, which the day's time
/// online opens once. The button has one face in every state, so an unreached tier's is dimmed and a claimed one's
/// tinted grey.
void showOnlineTier(Preview& preview, scene::Node& row, const data::OnlineTier& tier) {
  row.at<scene::TextNode>("Text_1").setText(std::to_string(tier.minutes));
  showRowRewards(preview, row, tier.rewards);
  if (auto* claim = row.at("Button_1").as<scene::ButtonNode>()) {
    claimsBox(preview, *claim,
              {"onlineTiers", tier.minutes, preview.sample().events.onlineMinutes >= tier.minutes, tier.rewards});
  }
}

const Wiring stepRows[] = {
    // A row's title and progress are its step's, which the list that places it writes.
    wiring("ui/activity/ActivityItemDetail").of({
        rewards(2),
        unanswered("Button_1", "a row alone has no step: the list that lays it out gives its button that step's claim"),
    }),
    // Alone, it stands for the first stage of the contest on offer, or of the lowest tier below the level of all.
    wiring("ui/activity/ActivityItemDetail1").of({
        hides("i4"),
        runs(showFirstContestStage),
        hides("get1"),
        opensSquad("goBtn1", "READYTOBATTLE", Sample::SortieFor::Other),
        unanswered("get1", "a row alone has no step: the list that lays it out gives its button that step's claim"),
    }),
    wiring("ui/activity/ActivityItemDetail2").of({
        rewards(4),
        unanswered("Button_1", "a row alone has no step: the list that lays it out gives its button that step's claim"),
    }),
    wiring("ui/activity/ActivityItemDetail_copy").of({
        rewards(4),
        recharges("Button_1"),
        unanswered("Button_2", "the claim stays hidden until the recharge reaches the row's sum, which no list here does"),
    }),
    // Alone, a day's row stands for the first day of the login page, with its claim.
    wiring("ui/activity/SevenDayDetail").of({
        rewards(4),
        hides("tianshu"),
        fillsAsFirstRow([](Preview& preview, scene::Node& row) {
          const auto& days = preview.tables().load(data::Config_SevenLogin);
          if (days.empty()) {
            showsNoRow(row, {"Text_1", "Button_1"});
            return;
          }
          row.at<scene::TextNode>("Text_1").setText("1일");
          showLoginDay(preview, row, *days.begin());
        }),
    }),
    // Alone, a tier row stands for the first tier.
    wiring("ui/activity/OnlineRewardDetail").of({
        each(1, 4, itemIn("node#").scale(0.8)),
        runs([](Preview& preview, scene::Node& row) {
          if (!data::onlineTiers().empty()) showOnlineTier(preview, row, data::onlineTiers().front());
        }),
    }),
    // Alone, a tier row stands for the first tier.
    wiring("ui/activity/EveryDayRechargeDetail").of({
        each(1, 4, itemIn("node#").scale(0.8)),
        runs([](Preview& preview, scene::Node& row) {
          const auto& tiers = preview.tables().load(data::Config_DailyreCharge);
          if (tiers.empty()) return;
          row.at<scene::TextNode>("Text_1").setText(std::to_string(tiers.begin()->needMoney));
          showRowRewards(preview, row, *tiers.begin()->reward);
        }),
        unanswered("Button_1", "a row alone has no step: the list that lays it out gives its button that step's claim"),
    }),
    wiring("ui/activity/ThreeDayShopList").of({each(1, 4, itemIn("Node_#").at(119, 84))}),
};

constexpr std::string_view kLoginDayRow = "ui/activity/SevenDayDetail";

// Pages.

/// A login day is reached once the sample player has logged in on it.
bool dayReached(Preview& preview, int day) { return day <= preview.sample().events.loginDays; }

/// Whether a day of a login table is reached and not claimed.
template <class Days>
bool dayWaits(Preview& preview, const Days& days, std::string_view table) {
  return std::ranges::any_of(days, [&](const auto& day) { return dayReached(preview, day.id) && !claimed(preview, table, day.id); });
}

// A login day's row: that day's rewards, and its claim once the sample player has logged in on it.
void showLoginDay(Preview& preview, scene::Node& row, const data::SevenLoginDay& day) {
  showRowRewards(preview, row, *day.reward);
  claims(preview, row.at("Button_1"), {"Config_SevenLogin", day.id, dayReached(preview, day.id), *day.reward});
}

// The page's rows are the login days of their table in key order, each with that day's rewards; the days that the
// sample player has logged in can be claimed. The national login's popup lists the same days, and a day claimed on
// either is claimed on both.
void showLoginDays(Preview& preview, scene::Node& root, const std::string& list) {
  const auto& days = preview.tables().load(data::Config_SevenLogin);
  // A row for each day of the table.
  placeRows(preview, root.at(list), rows("", kLoginDayRow, static_cast<int>(days.size())).cell(986, 128));
  countsDays(list, "Text_1", "일").code(preview, root);
  auto day = days.begin();
  for (const auto& line : root.at(list).children()) {
    for (const auto& row : line->children()) {
      if (day == days.end()) return;
      showLoginDay(preview, *row, *day++);
    }
  }
}

void showLoginRewards(Preview& preview, scene::Node& root) { showLoginDays(preview, root, "ListView"); }

const Wiring loginPage = wiring("ui/activity/SevenDayLogin").of({runs(showLoginRewards)});

// The page is the luxury sign-in, which counts only the days with a recharge: each day's cell shows its item, the days
// counted are marked, today's too once today's recharge makes it count, and the board shows the count against the 30
// days and the gift of the first count of days that is not yet claimed, which can be claimed once the days reach it.
// The days run in rounds of the grid's thirty, and the count on past them, to the gifts of later counts.
int luxuryDaysCounted(Preview& preview) {
  const int before = preview.sample().events.luxuryDays;
  const auto& days = preview.tables().load(data::Config_LuxurySign);
  const data::LuxurySignInDay* today = days.find(data::luxuryDayOfRound(days, before + 1));
  const bool todayCounts = today && data::luxurySignInReward(*today, preview.sample().events.rechargedToday);
  return before + (todayCounts ? 1 : 0);
}

/// The first gift of a count of days that is not yet claimed; null once all are.
const data::OneTimeGift* nextLuxuryGift(Preview& preview) {
  for (const data::OneTimeGift& each : preview.tables().load(data::Config_ExtraLuxurySign)) {
    if (!claimed(preview, "Config_ExtraLuxurySign", each.id)) return &each;
  }
  return nullptr;
}

void showLuxuryDays(Preview& preview, scene::Node& page) {
  const auto& days = preview.tables().load(data::Config_LuxurySign);
  const int counted = luxuryDaysCounted(preview);
  const int ofRound = data::luxuryDayOfRound(days, counted);
  int day = 0;
  for (scene::Node* cell : rowsOf(page.at("qiandao/ScrollView"))) {
    const data::LuxurySignInDay* row = days.find(++day);
    if (row) fillSlot(preview, heldSlot(cell->at("Node_1")), data::Reward{row->type, row->itemId, row->itemNum});
    cell->at("mask").visible = cell->at("gou").visible = day <= ofRound;
  }
  auto& count = page.at<scene::TextNode>("leiji/Text_1");
  count.setText(std::to_string(counted) + "/30");
  // Once every gift is claimed, the last stands claimed.
  const data::OneTimeGift* gift = nextLuxuryGift(preview);
  if (!gift) {
    for (const data::OneTimeGift& each : preview.tables().load(data::Config_ExtraLuxurySign)) gift = &each;
  }
  // With no gift in the table there is nothing to claim: the button stands grey and the board empty.
  if (!gift) {
    placeRows(preview, page.at("leiji/tb2"), rows("", kItemSlot, 0));
    claims(preview, page.at("leiji/Button_1"), {"Config_ExtraLuxurySign", 0, false, {}});
    return;
  }
  const std::vector<data::Reward>& rewards = *gift->rewards;
  // A slot for each part of the gift, in one line across its area: three fill it, and more shrink to fit in it.
  scene::Node& area = page.at("leiji/tb2");
  const int parts = static_cast<int>(rewards.size());
  constexpr double kCell = 90;
  const double cell = std::min(kCell, area.extent(preview.canvas()).width / std::max(parts, 1));
  placeRows(preview, area, rows("", kItemSlot, parts).scale(0.75 * cell / kCell).columns(std::max(parts, 1)).cell(cell, 70));
  std::size_t next = 0;
  for (scene::Node* slot : rowsOf(page.at("leiji/tb2"))) fillSlot(preview, *slot, rewards[next++]);
  claims(preview, page.at("leiji/Button_1"), {"Config_ExtraLuxurySign", gift->id, counted >= gift->id, rewards});
}

const Wiring signInPage = wiring("ui/activity/Sign").of({
    rows("qiandao/ScrollView", "ui/home/SignNode", data::kSignInBoardDays).columns(6).cell(160, 160),
    countsDays("qiandao/ScrollView", "Text_day"),
    runs(showLuxuryDays),
    opens("qiandao/introduction", "SIGNINFO"),
    madeTouchable("qiandao/introduction", "the help mark opens the sign-in's explanation"),
});

// The daily recharge's rows are the tiers of the first group of its table, as in its popup, in a list that scrolls:
// each names its gold, counts today's recharge towards it, shows its rewards and can be claimed once it is reached,
// once, which the popup then shows too. The day starts again at the reset that the note names; the time left is the
// server's.
void showDailyRechargeTiers(Preview& preview, scene::Node& page) {
  page.at("panel/Text_344_0").visible = true;
  scene::Node& list = scrollingList(preview, page.at("panel/Image_2"), "tiers");
  const auto& tiers = preview.tables().load(data::Config_DailyreCharge);
  if (tiers.empty()) return;
  const int group = tiers.begin()->teamId;
  const std::int64_t today = preview.sample().events.rechargedToday;
  const auto shown = tiers.where([group](const data::RechargeTier& tier) { return tier.teamId == group; });
  const auto reached = data::rechargeTiersReached(tiers, group, today);
  const std::string* gold = data::findText(preview.tables().load(data::Config_Language), data::MixedKey{4});
  placeRows(preview, list, rows("", "ui/activity/ActivityItemDetail2", static_cast<int>(shown.size())).cell(985, 156));
  auto tier = shown.begin();
  for (const auto& block : list.children()) {
    for (const auto& row : block->children()) {
      if (tier == shown.end()) return;
      const data::RechargeTier& each = **tier++;
      row->at<scene::TextNode>("Text_Title").setText(std::to_string(each.needMoney) + (gold ? *gold : ""));
      row->at<scene::TextNode>("Text_Progress").setText(data::rechargeProgressText(today, each.needMoney));
      showRowRewards(preview, *row, *each.reward);
      claims(preview, row->at("Button_1"),
             {"Config_DailyreCharge", each.id, std::ranges::find(reached, &each) != reached.end(), *each.reward});
    }
  }
}

const Wiring dailyRechargePage = wiring("ui/activity/Activity1").of({runs(showDailyRechargeTiers)});

// The pack of the sample player's level band: the amount to recharge in the title and against today's recharge, and
// the four rewards in their order.
void showDailyPack(Preview& preview, scene::Node& page) {
  const data::LuxuryRechargePack* pack =
      data::luxuryRechargePackFor(preview.tables().load(data::Config_LuxuryRecharge), preview.sample().player.level);
  if (!pack) return;
  // The figure stands between the title's two pictures, which end at x 148 and begin at x 276, and the progress runs
  // from its place at x 370 to the panel's border at x 496: each is made smaller where it would pass them.
  constexpr double kFigureRoom = 120;
  constexpr double kProgressRoom = 116;
  const auto amount = std::to_string(pack->moneyStage);
  const scene::NodeRecord middle{.name = "amount", .anchor = {0.5, 0.5}};
  const scene::TextRecord figure{.text = amount, .fontSize = 36, .hAlign = scene::HAlign::Centre};
  fitWidth(preview, *page.at("pos").add(std::make_unique<scene::TextNode>(middle, figure)).as<scene::TextNode>(),
           kFigureRoom);
  auto& progress = page.at<scene::TextNode>("progress");
  progress.setText(data::rechargeProgressText(preview.sample().events.rechargedToday, pack->moneyStage));
  fitWidth(preview, progress, kProgressRoom);
  const std::vector<data::Reward>& rewards = *pack->dropReward;
  for (std::size_t n = 1; n <= 4; ++n) {
    scene::Node& slot = page.at("icon" + std::to_string(n));
    slot.visible = n <= rewards.size();
    if (slot.visible) fillSlot(preview, slot, rewards[n - 1]);
  }
}

// Until today's recharge reaches the pack's amount the button leads to recharging; from then on it claims the pack,
// once, under the word of a claim.
void claimDailyPack(Preview& preview, scene::Node& page) {
  const data::LuxuryRechargePack* pack =
      data::luxuryRechargePackFor(preview.tables().load(data::Config_LuxuryRecharge), preview.sample().player.level);
  if (!pack || !pack->earnedBy(preview.sample().events.rechargedToday)) return;
  auto& submit = page.at<scene::ButtonNode>("submit");
  submit.onTap = nullptr;
  constexpr int kClaim = 14;
  if (const std::string* word = data::findText(preview.tables().load(data::Config_Language), data::MixedKey{kClaim})) {
    submit.title = *word;
  }
  claims(preview, submit, {"Config_LuxuryRecharge", pack->id, true, *pack->dropReward});
}

// The caption under the figure names the level band whose pack is on offer, the band that holds the player's level;
// with no band for that level it stands empty.
void captionDailyPack(Preview& preview, scene::Node& page) {
  scene::Node& caption = page.at("Image_2/caption");
  const data::LuxuryRechargePack* pack =
      data::luxuryRechargePackFor(preview.tables().load(data::Config_LuxuryRecharge), preview.sample().player.level);
  caption.visible = pack != nullptr;
  if (!pack) return;
  caption.at<scene::TextNode>("Text_1").setText("레벨 구간 패키지");
  caption.at<scene::TextNode>("Text_2").setText(fmt::format("Lv{}~Lv{}", pack->minLv, pack->maxLv));
}

const Wiring dailyPackPage = wiring("ui/activity/Activity5").of({
    paints("Image_2", kFigurePicture, {400, 590}),
    runs(showDailyPack),
    holds("Image_2", "ui/activity/Activity3").named("caption").scale(0.85).at(200, 20),
    runs(captionDailyPack),
    recharges("submit"),
    runs(claimDailyPack),
});

// The schedule picks the rebate that runs; the preview takes the first that serves the sample player's level. Its day's
// amount heads the panel, and each card shows its package's three rewards.
void showRebatePackages(Preview& preview, scene::Node& page) {
  const auto served = preview.tables().load(data::Config_RechargeBack).where([level = preview.sample().player.level](const data::RechargeRebate& rebate) { return rebate.admits(level); });
  if (served.empty()) return;
  const data::RechargeRebate& rebate = *served.front();
  page.at<scene::TextNode>("Text_31").setText(std::to_string(rebate.needMoney));
  // The note states the day's number of choices, in the place of its template's.
  auto& note = page.at<scene::TextNode>("rest_Copy_0");
  if (const auto at = note.text.find("5회"); at != std::string::npos) {
    note.setText(note.text.substr(0, at) + std::to_string(rebate.rechTimes) + note.text.substr(at + 1));
  }
  const auto& packages = *rebate.rewards;
  for (std::size_t card = 1; card <= 4; ++card) {
    for (std::size_t n = 1; n <= 3; ++n) {
      scene::Node& slot = page.at("node" + std::to_string(card) + "/icon" + std::to_string(n));
      slot.visible = card <= packages.size() && n <= packages[card - 1].size();
      if (slot.visible) fillSlot(preview, slot, packages[card - 1][n - 1]);
    }
  }
}

// The claim takes the package ticked at the moment. It needs today's recharge to reach the day's amount, which opens
// the day's choices; each claim uses one, and pays that package.
void claimChosenPackage(Preview& preview, scene::Node& page) {
  const int level = preview.sample().player.level;
  const auto served = preview.tables().load(data::Config_RechargeBack).where([level](const data::RechargeRebate& rebate) { return rebate.admits(level); });
  if (served.empty()) return;
  const data::RechargeRebate& rebate = *served.front();
  const std::int64_t today = preview.sample().events.rechargedToday;
  page.at<scene::TextNode>("already").setText(std::to_string(today));
  auto& submit = page.at<scene::ButtonNode>("submit");
  const auto choicesLeft = [&preview, &rebate, level, today] {
    return data::rebateChoicesLeft(rebate, level, today, preview.sample().events.rebatesChosenToday);
  };
  submit.enabled = choicesLeft() > 0;
  whenTapped(submit, [&preview, &page, &submit, &rebate, choicesLeft] {
    if (choicesLeft() <= 0) return;
    const auto& packages = *rebate.rewards;
    for (std::size_t card = 1; card <= std::min<std::size_t>(4, packages.size()); ++card) {
      if (!page.at("node" + std::to_string(card) + "/select").visible) continue;
      ++preview.sample().events.rebatesChosenToday;
      submit.enabled = choicesLeft() > 0;
      handOver(preview, packages[card - 1]);
      return;
    }
  });
}

const Wiring packagePage = wiring("ui/activity/Activity4").of({
    runs(showRebatePackages),
    tabs({each(1, 4, tab("node#/click", shows("node#/select")))}),
    each(1, 4, madeTouchable("node#/click", "a tap on a card chooses its package")),
    runs(claimChosenPackage),
});

// Events.

/// The tier of the hero contest on offer to the sample player: the one that the player's level reached last; none below
/// the level of every tier.
const data::LevelBattleTier* contestOffered(Preview& preview) {
  return data::levelBattleOffered(preview.tables().load(data::Config_BattleOfLevel), preview.sample().player.level);
}

/// The hero contest has a stage won whose reward waits to be claimed. A stage's claim is kept by its stage.
bool contestHasClaim(Preview& preview) {
  const data::LevelBattleTier* contest = contestOffered(preview);
  if (!contest) return false;
  const auto won = std::min<std::size_t>(std::max(preview.sample().events.contestStagesWon, 0), contest->instance.size());
  return std::any_of(contest->instance.begin(), contest->instance.begin() + static_cast<std::ptrdiff_t>(won),
                     [&preview](int stage) { return !claimed(preview, "Config_BattleOfLevel", stage); });
}

/// The hero contest requires the lowest level of its tiers, which its card's level plate shows, and opens once the
/// player has reached it; below, the card says that level, in the message of an entry refused for the level.
void opensContest(Preview& preview, scene::Node& pair) {
  const auto& tiers = preview.tables().load(data::Config_BattleOfLevel);
  std::optional<int> lowest;
  if (tiers.begin() != tiers.end()) lowest = std::ranges::min_element(tiers, {}, &data::LevelBattleTier::level)->level;
  if (lowest) pair.at<scene::TextNode>("lv1/text").setText("LV " + std::to_string(*lowest));
  whenTapped(pair.at("Image_1"), [&preview, lowest] {
    if (lowest && !contestOffered(preview)) {
      return void(showMessage(preview, {data::dialogs::kLevelTooLow, {std::to_string(*lowest)}}));
    }
    preview.open("BATTLEOFLEVELUI");
  });
}

/// The drinking contest has a step reached whose reward waits to be claimed.
bool drinkingHasClaim(Preview& preview) {
  const auto& table = preview.tables().load(data::Config_Doujiu);
  if (table.begin() == table.end()) return false;
  const auto reached = data::countStepsReached(table, table.begin()->teamId, preview.sample().events.drinkingRounds);
  return std::ranges::any_of(reached, [&preview](const data::GroupedCountStep* step) { return !claimed(preview, "Config_Doujiu", step->id); });
}

// A card's red dot marks a reward of its event that waits to be claimed.
void markEventsToClaim(Preview& preview, scene::Node& pair) {
  pair.at("tip1").visible = contestHasClaim(preview);
  pair.at("tip2").visible = drinkingHasClaim(preview);
}

/// The drinking contest asks no level of its own, as no table gives it one: it opens with the events screen, at the
/// level at which the activity centre that leads there opens, which its card's level plate shows.
void showDrinkingLevel(Preview& preview, scene::Node& pair) {
  const auto& features = preview.tables().load(data::Config_GameData).newBie.openLvs;
  if (const auto centre = features.find("activity"); centre != features.end()) {
    pair.at<scene::TextNode>("lv2/text").setText("LV " + std::to_string(centre->second.lv));
  }
}

// Every event shows the same picture, the size of its card's description panel, which lies over it.
constexpr std::string_view kEventPicture = "common_sanri1.jpg";
constexpr scene::Size kEventPictureSize{540, 220};

/// A card of the pair gives its event's weekly schedule and the length of each opening, and counts down to the end of
/// the opening under way or, between openings, to the next start, from the server's day and hour.
void showOpenings(Preview& preview, scene::Node& pair) {
  const auto& events = preview.sample().events;
  const data::WeeklyOpening* openings[] = {&data::kHeroContestOpening, &data::kDrinkingContestOpening};
  for (int card = 1; card <= 2; ++card) {
    const data::WeeklyOpening& opening = *openings[card - 1];
    const std::string panel = "Image_wen_" + std::to_string(card) + "/";
    pair.at<scene::TextNode>(panel + "Text_1").setText(data::openingSchedule(opening));
    pair.at<scene::TextNode>(panel + "Text_2").setText(data::openingLength(opening));
    const auto left = data::secondsToOpeningTurn(opening, events.dayOfWeek, std::int64_t{events.hourOfDay} * 3600);
    if (left) pair.at<scene::TextNode>("time" + std::to_string(card)).setText(data::clockCountdownText(std::chrono::seconds{*left}));
  }
}

// The events are the three that the tables hold: the pair of cards is the hero contest and the drinking contest, the
// single card the war god, each under its name. The contests' levels are their own: the hero contest's its tiers
// give, the drinking contest's is the activity centre's; their weekly openings are set beside the events' tables.
// The war god runs every day at any hour, with no opening to give: its card's description panel stays empty.
const Wiring eventCards[] = {
    wiring("ui/activity/GameForActivityItem").of({
        says("name1", "영웅 대회"),
        says("name2", data::kDrinkingRounds),
        runs(opensContest),
        runs(showDrinkingLevel),
        opens("Image_2", "DOUJIU"),
        runs(markEventsToClaim),
        runs(showOpenings),
        each(1, 2, madeTouchable("Image_#", "a tap on a card opens its event")),
        each(1, 2, paints("img#", kEventPicture, kEventPictureSize)),
    }),
    wiring("ui/activity/GameForActivityItemSingle").of({
        says("name1", "군신"),
        opens("Image_1", "JUNSHEN"),
        madeTouchable("Image_1", "a tap on the card opens its event"),
        paints("img1", kEventPicture, kEventPictureSize),
    }),
};

// No title picture of the screen's own is in the art, so the bar keeps its placeholder.
const Wiring timedEvents = wiring("ui/activity/GameForActivity").of({
    holds("Image_Content", "ui/activity/GameForActivityItem").named("pair").at(0, 325),
    holds("Image_Content", "ui/activity/GameForActivityItemSingle").named("single").at(280, 170),
    hides("upArrow"),
    hides("downArrow"),
});

// A count ladder lists a row for each of its steps, in ascending counts: the row is titled with what the event counts
// and the step's count, and shows the sample's count against the count that the step needs, and what it pays, which
// can be claimed once the count reaches the step.
void listSteps(Preview& preview, scene::Node& area, const std::vector<const data::CountStep*>& steps,
               const std::vector<const data::CountStep*>& reached, std::string_view table, std::string_view counted,
               int count) {
  scene::Node& list = scrollingList(preview, area, "steps");
  // The generic panel that holds the area says above it what the event is, and below it the count so far.
  if (scene::Node* panel = area.parent()) {
    panel->at<scene::TextNode>("Text_2").setText(data::countLadderRule(counted));
    panel->at<scene::TextNode>("Text_1").setText(data::countSoFar(counted, count));
  }
  if (steps.empty()) return;
  placeRows(preview, list, rows("", "ui/activity/ActivityItemDetail", static_cast<int>(steps.size())).cell(580, 175));
  auto step = steps.begin();
  for (const auto& block : list.children()) {
    for (const auto& row : block->children()) {
      if (step == steps.end()) return;
      const data::CountStep& shown = **step++;
      const int times = shown.times;
      row->at<scene::TextNode>("Text_Title").setText(data::countStepTitle(counted, shown));
      row->at<scene::TextNode>("Text_Progress").setText(std::to_string(std::min(count, times)) + "/" + std::to_string(times));
      showRowRewards(preview, *row, *shown.reward);
      claims(preview, row->at("Button_1"), {table, shown.id, std::ranges::find(reached, &shown) != reached.end(), *shown.reward});
    }
  }
}

// The drinking contest's table may hold several ladders; the first row's is the one that runs.
Wire drinkingSteps(std::string_view area) {
  return runs([path = std::string(area)](Preview& preview, scene::Node& root) {
    const auto& table = preview.tables().load(data::Config_Doujiu);
    const int count = preview.sample().events.drinkingRounds;
    std::vector<const data::CountStep*> steps, reached;
    if (table.begin() != table.end()) {
      const int ladder = table.begin()->teamId;
      for (const data::GroupedCountStep* step : data::countLadder(table, ladder)) steps.push_back(step);
      for (const data::GroupedCountStep* step : data::countStepsReached(table, ladder, count)) reached.push_back(step);
    }
    listSteps(preview, root.at(path), steps, reached, "Config_Doujiu", data::kDrinkingRounds, count);
  });
}

Wire warGodSteps(std::string_view area) {
  return runs([path = std::string(area)](Preview& preview, scene::Node& root) {
    std::vector<const data::CountStep*> steps;
    for (const data::CountStep& step : preview.tables().load(data::Config_Junshen)) steps.push_back(&step);
    std::ranges::stable_sort(steps, {}, &data::CountStep::times);
    const int count = preview.sample().events.warGodBouts;
    const auto reached = data::countStepsReached(preview.tables().load(data::Config_Junshen), count);
    listSteps(preview, root.at(path), steps, reached, "Config_Junshen", data::kWarGodBouts, count);
  });
}

/// A sortie row as the contest's stage, counted from 0: numbered in its title, with what winning it pays in its slots
/// and the slots that it does not use hidden. Returns those rewards, or none where the tier has no such stage.
const std::vector<data::Reward>* showContestStage(Preview& preview, scene::Node& row, const data::LevelBattleTier& contest,
                                                  std::size_t stage) {
  row.at<scene::TextNode>("Image_510/title").setText(std::to_string(stage + 1) + "단계");
  const std::vector<data::Reward>* rewards = stage < contest.instance.size() ? contest.rewardOf(contest.instance[stage]) : nullptr;
  for (std::size_t n = 1; n <= 4; ++n) {
    scene::Node& slot = row.at("i" + std::to_string(n));
    slot.visible = rewards && n <= rewards->size();
    if (slot.visible) fillSlot(preview, slot, (*rewards)[n - 1]);
  }
  return rewards;
}

void showFirstContestStage(Preview& preview, scene::Node& row) {
  const data::LevelBattleTier* contest = contestOffered(preview);
  const auto& tiers = preview.tables().load(data::Config_BattleOfLevel);
  if (!contest && tiers.begin() != tiers.end()) contest = &*std::ranges::min_element(tiers, {}, &data::LevelBattleTier::level);
  if (contest) showContestStage(preview, row, *contest, 0);
}

// The tier on offer runs: its captain's figure, its description, a row for each of its stages in play order,
// numbered, with what winning the stage pays in the row's slots and a sortie into the stage, and below them the
// event's name and how long the tier stays open. Below the level of every tier, none is offered: the popup lists
// nothing, describes the lowest tier and says, as its card's refusal does, the level that it needs.
void showContestStages(Preview& preview, scene::Node& root) {
  const data::LevelBattleTier* offered = contestOffered(preview);
  auto& description = root.at<scene::TextNode>("panel/ProjectNode_2/Text_2");
  auto& line = root.at<scene::TextNode>("panel/ProjectNode_2/Text_1");
  if (!offered) {
    const auto& tiers = preview.tables().load(data::Config_BattleOfLevel);
    if (tiers.begin() == tiers.end()) return;
    const data::LevelBattleTier& lowest = *std::ranges::min_element(tiers, {}, &data::LevelBattleTier::level);
    description.setText(lowest.desc);
    line.setText(data::fillDialog(preview.tables().load(data::Config_Message).at(data::dialogs::kLevelTooLow).desc,
                                  {std::to_string(lowest.level)}));
    return;
  }
  const data::LevelBattleTier& contest = *offered;
  showPicture(root.at<scene::ImageNode>("panel/body"), "heroBodyBig_" + std::to_string(contest.heroId) + ".png", {330, 488});
  description.setText(contest.desc);
  line.setText(data::levelBattleLine(contest));
  const int stages = static_cast<int>(contest.instance.size());
  scene::Node& list = root.at("panel/ProjectNode_2/ListView");
  placeRows(preview, list, rows("", "ui/activity/ActivityItemDetail1", stages).cell(580, 164));
  std::size_t stage = 0;
  for (const auto& line : list.children()) {
    for (const auto& row : line->children()) {
      const std::vector<data::Reward>* rewards = showContestStage(preview, *row, contest, stage);
      // A stage still to fight shows its sortie; a stage won, its claim.
      const bool won = static_cast<int>(stage) < preview.sample().events.contestStagesWon;
      row->at("goBtn1").visible = !won;
      row->at("get1").visible = won;
      // Its sortie goes on with the row's own stage, as a level battle.
      if (stage < contest.instance.size()) {
        whenTapped(row->at("goBtn1"), [&preview, &root, id = contest.instance[stage]] {
          goesOnWithStage(preview, root, id, preview.tables().load(data::Config_GameData).batType.dengjizhanyi,
                          "READYTOBATTLE", false);
        });
      }
      if (rewards) claims(preview, row->at("get1"), {"Config_BattleOfLevel", contest.instance[stage], won, *rewards});
      ++stage;
    }
  }
}

const Wiring heroContest = wiring("ui/activity/BattleOfLevelUI").of({runs(showContestStages)});

// The contest is titled with the bouts that it counts, as its card on the events screen and the titles of its steps
// name it.
const Wiring drinkingContest = wiring("ui/activity/DouJiu").of({
    says("panel/Text_title", data::kDrinkingRounds),
    paints("panel/Image_role", kFigurePicture, {280, 480}),
    drinkingSteps("panel/node/bg"),
});

const Wiring warGod = wiring("ui/activity/JunShen").of({
    figureIn("man", {180, 420}, {180, 310}),
    warGodSteps("node/bg"),
});

Wiring tierPopup(std::string_view layout, const Wire& content) {
  return wiring(layout).of({content, paints("bg", kFigurePicture, {200, 440}), closes("Button_1")});
}

// The closed-test gift's days are those of its own login table, in key order, in a list that scrolls: each with that
// day's rewards, which can be claimed once the sample player has logged in on that day, once.
void showClosedTestDays(Preview& preview, scene::Node& popup) {
  scene::Node& list = scrollingList(preview, popup.at("Image_224"), "days");
  const auto& days = preview.tables().load(data::Config_SevenLoTest);
  if (days.empty()) return;
  placeRows(preview, list, rows("", "ui/activity/SevenDayDetail", static_cast<int>(days.size())).scale(0.65).cell(650, 86));
  auto day = days.begin();
  for (const auto& block : list.children()) {
    for (const auto& row : block->children()) {
      if (day == days.end()) return;
      row->at<scene::TextNode>("Text_1").setText(std::to_string(day->id) + "일");
      showRowRewards(preview, *row, *day->reward);
      claims(preview, row->at("Button_1"), {"Config_SevenLoTest", day->id, dayReached(preview, day->id), *day->reward});
      ++day;
    }
  }
}

// Today's minutes online, and a row for each tier in a list that scrolls over the rows' area.
void showOnlineTime(Preview& preview, scene::Node& popup) {
  popup.at<scene::TextNode>("text_onlineTime").setText(std::to_string(preview.sample().events.onlineMinutes));
  const auto& tiers = data::onlineTiers();
  scene::Node& list = scrollingList(preview, popup.at("Image_224"), "tiers");
  placeRows(preview, list, rows("", "ui/activity/OnlineRewardDetail", static_cast<int>(tiers.size())).scale(0.95).cell(650, 126));
  auto tier = tiers.begin();
  for (const auto& block : list.children()) {
    for (const auto& row : block->children()) {
      if (tier == tiers.end()) return;
      showOnlineTier(preview, *row, *tier++);
    }
  }
}

const Wiring tierPopups[] = {
    tierPopup("ui/activity/OnlineReward", group({runs(showOnlineTime), marksRowsBelow("Image_224/tiers", "Image_225"),
                                                 unanswered("Image_74", "it takes the taps meant for what lies under it")})),
    tierPopup("ui/activity/EveryDayRecharged", group({})),
    tierPopup("ui/activity/SevenDayMassReward", group({runs(showClosedTestDays), marksRowsBelow("Image_224/days", "Image_225")})),
};

/// The language table's word for a step claimed, "완료".
constexpr int kDoneWord = 15;

/// Today's recharge, how long the event runs, and the tiers of the first group in their order, each with its amount
/// and its rewards on the row's four anchors, in a list that scrolls over the rows' area; a tier that today's recharge
/// has reached can be claimed once. The button has one face in every state, so a tier not yet reached stands dimmed
/// and a claimed one greyed, titled as done.
void fillDailyTiers(Preview& preview, scene::Node& popup) {
  const std::int64_t today = preview.sample().events.rechargedToday;
  popup.at<scene::TextNode>("text_yuanbao").setText(std::to_string(today));
  // When the cycle began is the server's; its length is the schedule's.
  if (const data::ActivityCycle* cycle = data::runningCycle(preview.tables().load(data::Config_ActivityOpen_quel),
                                                            preview.tables().load(data::Config_ActivityOpen),
                                                            data::ActivityCycleKind::DailyRecharge)) {
    popup.at<scene::TextNode>("Text_time").setText(data::cycleLengthText(*cycle));
  }
  const auto& tiers = preview.tables().load(data::Config_DailyreCharge);
  scene::Node& list = scrollingList(preview, popup.at("Image_224"), "tiers");
  if (tiers.empty()) return;
  const int group = tiers.begin()->teamId;
  const auto shown = tiers.where([group](const data::RechargeTier& tier) { return tier.teamId == group; });
  // A tier that pays more than its row's anchors hold is refused, with the line that `check` gives it.
  for (const data::RechargeTier* tier : shown) {
    if (const auto fault =
            rewardPlacesFault(preview, data::Config_DailyreCharge, "reward", tier->id, tier->reward->size()))
      throw data::TableFailed(*fault);
  }
  const auto reached = data::rechargeTiersReached(tiers, group, today);
  const std::string* done = data::findText(preview.tables().load(data::Config_Language), data::MixedKey{kDoneWord});
  placeRows(preview, list, rows("", "ui/activity/EveryDayRechargeDetail", static_cast<int>(shown.size())).scale(0.95).cell(650, 126));
  auto tier = shown.begin();
  for (const auto& block : list.children()) {
    for (const auto& row : block->children()) {
      if (tier == shown.end()) return;
      const data::RechargeTier& each = **tier++;
      row->at<scene::TextNode>("Text_1").setText(std::to_string(each.needMoney));
      showRowRewards(preview, *row, *each.reward);
      auto& claim = row->at<scene::ButtonNode>("Button_1");
      claimsBox(preview, claim,
                {"Config_DailyreCharge", each.id, std::ranges::find(reached, &each) != reached.end(), *each.reward});
      const auto titled = [&preview, &claim, done, key = each.id] {
        if (done && claimed(preview, "Config_DailyreCharge", key)) claim.title = *done;
      };
      titled();
      whenTapped(claim, [tap = claim.onTap, titled] {
        if (tap) tap();
        titled();
      });
    }
  }
}

const Wiring dailyRechargeArt = wiring("ui/activity/EveryDayRecharged").of({
    unanswered("Image_74", "it takes the taps meant for what lies under it"),
    paints("Image_74", "activity_ditu.png"),
    paints("Image_73", "artText_meirichongzhi.png"),
    runs(fillDailyTiers),
    marksRowsBelow("Image_224/tiers", "Image_225"),
});

// The supply's slot shows the bread, the supplies resource, in the first of the amounts that the constants give.
void showBreadSupply(Preview& preview, scene::Node& popup) {
  const std::vector<int>& amounts = preview.tables().load(data::Config_GameData).timeFood;
  if (amounts.empty()) return;
  fillSlot(preview, popup.at("panel/Icon"), data::Reward{data::RewardType::Supplies, 1, amounts.front()});
}

// Within a supply time the supply can be claimed once; the sample stands within the first.
void claimBreadSupply(Preview& preview, scene::Node& popup) {
  const std::vector<int>& amounts = preview.tables().load(data::Config_GameData).timeFood;
  if (amounts.empty()) return;
  claims(preview, popup.at("panel/Button_12"),
         {"timeFood", 1, preview.sample().events.breadSupplyTime, {data::Reward{data::RewardType::Supplies, 1, amounts.front()}}});
}

// The rules follow the template's first line with what each supply brings, the first of the amounts at every supply
// but the day's last, which brings the second, and how often a supply is claimed.
void writeBreadRules(Preview& preview, scene::Node& popup) {
  const std::vector<int>& amounts = preview.tables().load(data::Config_GameData).timeFood;
  if (amounts.empty()) return;
  auto& rules = popup.at<scene::TextNode>("panel/Text_20");
  std::string text = rules.text.substr(0, rules.text.find('\n'));
  text += "\n2.매회 식빵 " + std::to_string(amounts.front()) + "개";
  if (amounts.size() > 1) text += ", 마지막 회 " + std::to_string(amounts[1]) + "개";
  text += "\n3.보급 시간 안에 한 번 수령할 수 있습니다";
  rules.setText(text);
}

const Wiring breadSupply =
    wiring("ui/activity/timeFood").of({runs(showBreadSupply), runs(claimBreadSupply), runs(writeBreadRules)});

/// A feature whose rewards can be doubled: its row's key in Config_GameData.doubleDrop, and the screen to which the
/// notice leads, which opens from the feature's level.
struct DoubledFeature {
  int data::GameData::DoubleDropKinds::*row;
  std::string_view screen;
};

constexpr DoubledFeature kDoubledFeatures[] = {
    {&data::GameData::DoubleDropKinds::jiaofei, "ORDINARYANDHARDINSTSELECTPANEL"},
    {&data::GameData::DoubleDropKinds::shilian, "HEROTRIALUI"},
    {&data::GameData::DoubleDropKinds::fuku, "FUKUUI"},
    {&data::GameData::DoubleDropKinds::yuanzheng, "EXPEDITIONPOINTUI"},
    {&data::GameData::DoubleDropKinds::kingdomFortress, "KINGDOMFORTRESS"},
};

/// The days of the week by their short names, as the events' schedules write them, from Monday.
constexpr std::string_view kWeekdays[] = {"월", "화", "수", "목", "금", "토", "일"};

/// Today's double drop is the row whose days hold the sample's day of the week: the popup names it, shows its
/// picture, the days on which it runs ("매주 화"), and leads to its feature. On a day without one it leads nowhere.
void showDoubleDrop(Preview& preview, scene::Node& popup) {
  const data::DoubleDropEntry* today =
      data::doubleDropOn(preview.tables().load(data::Config_DoubleDrop), preview.sample().events.dayOfWeek);
  auto& go = popup.at<scene::ButtonNode>("panel/goto");
  go.enabled = false;
  if (!today) return;
  popup.at<scene::TextNode>("panel/word").setText(today->name);
  showPicture(popup.at<scene::ImageNode>("panel/Image_title"), today->pic + ".png", {520, 200});
  std::string days;
  for (const int day : data::doubleDropDaysOf(preview.tables().load(data::Config_DoubleDrop), today->id)) {
    days += std::string(days.empty() ? "" : ", ") + std::string(kWeekdays[day - 1]);
  }
  popup.at<scene::TextNode>("panel/time").setText("매주 " + days);
  const auto& rows = preview.tables().load(data::Config_GameData).doubleDrop;
  const auto feature = std::ranges::find_if(kDoubledFeatures, [&](const DoubledFeature& each) { return rows.*each.row == today->id; });
  if (feature == std::end(kDoubledFeatures)) return;
  go.enabled = true;
  whenTapped(go, [&preview, &go, screen = feature->screen] {
    if (mayOpen(preview, screen)) preview.replace(go, screen);
  });
}

const Wiring doubleDrop = wiring("ui/activity/ShuangBei").of({runs(showDoubleDrop)});

// The national login event is the seven-day login's own popup: its days are the login table's, as on the activity
// centre's page. The figure hangs from the slot's place at the panel's upper left corner into the banner above the
// list.
const Wiring nationalLogin = wiring("ui/activity/SevenDayUI").of({
    runs([](Preview& preview, scene::Node& root) { showLoginDays(preview, root, "panel/ListView"); }),
    figureIn("panel/Image_body", {106, 156}, {76, 463}),
});

// The gift's rewards are the server's: no table holds them, and the slot keeps the template's.
/// The gift's rewards: a gift of one reward in the single slot, a larger one in the row of five from the left, the
/// slots past it hidden.
void showGuildGift(Preview& preview, scene::Node& root) {
  const std::vector<data::Reward> gift = data::guildJoinGift();
  const bool single = gift.size() == 1;
  root.at("panel/icon").visible = single;
  if (single) fillSlot(preview, root.at("panel/icon"), gift.front());
  for (std::size_t slot = 0; slot < 5; ++slot) {
    scene::Node& icon = root.at("panel/Node_Icon" + std::to_string(slot + 1));
    icon.visible = !single && slot < gift.size();
    if (icon.visible) fillSlot(preview, icon, gift[slot]);
  }
}

const Wiring guildGift = wiring("ui/activity/Haoli").of({
    paints("panel/body", kFigurePicture, {300, 520}),
    runs(showGuildGift),
    goesTo("panel/check", "FACTIONL"),
    goesTo("panel/create", "CREATEFACTIONUI"),
});

// The days and their labels follow the goal table: a day's label tabs take the names of the labels under which it has
// goals, in key order, and the rest are hidden; a label lists its goals of that day, in a list that scrolls.
constexpr int kLabelTabs = data::kThreeDayLabelTabs;

std::string labelTab(int n) { return "panel/anniu" + std::to_string(n); }

// A goal row names its goal; a level goal (type 1) shows the sample player's level against it and its claim pays its
// rewards once the level is reached, and once. Other goals' progress is the server's: they are not reached.
int goalProgress(Preview& preview, const data::ThreeDayGoal& goal) {
  return goal.type == data::kPlayerLevelGoal ? std::min(preview.sample().player.level, *goal.condition) : 0;
}

bool goalReached(Preview& preview, const data::ThreeDayGoal& goal) {
  return goal.type == data::kPlayerLevelGoal && goalProgress(preview, goal) >= *goal.condition;
}

/// Whether any goal of a day, under one label or under any, waits to be claimed: a day's or a label's red dot.
bool goalsWait(Preview& preview, int day, std::optional<int> labelId = {}) {
  return std::ranges::any_of(preview.tables().load(data::Config_ThreeMission), [&](const data::ThreeDayGoal& goal) {
    return goal.day == day && (!labelId || goal.labelId == *labelId) && goalReached(preview, goal) &&
           !claimed(preview, "Config_ThreeMission", goal.id);
  });
}

// The line of a goal row's slots, from its anchors to its button, and the faces in the anchors.
SlotLine goalSlotLine(scene::Node& row) {
  scene::Node& first = row.at("node1");
  const scene::Node& button = row.at("Button_1");
  const double buttonLeft = button.position.x - (button.size ? button.size->width : 0) * button.anchor.x * button.scale.x;
  scene::Node* face = first.search("qualityBg");
  const double width = face && face->parent() ? face->parent()->at("bg").size->width * first.scale.x : 0;
  return slotLine(first.position.x, row.at("node2").position.x, width, buttonLeft);
}

std::size_t mostGoalSlots() {
  static const std::size_t most = [] {
    std::unique_ptr<scene::Node> row = layout::layouts().create("ui/activity/ActivityItemDetail2");
    // The anchors are empty in the template; each holds an item slot once it is wired.
    scene::Node& first = row->at("node1");
    first.add(layout::layouts().create(kItemSlot));
    return goalSlotLine(*row).most();
  }();
  return most;
}

std::optional<std::string> goalSlotsFault(Preview& preview, const data::ThreeDayGoal& goal) {
  if (goal.acqItems->size() <= mostGoalSlots()) return std::nullopt;
  return fmt::format("{}: row {}: acqItems: the goal pays {} rewards, and a goal's row shows {}",
                     preview.tables().fileOf(data::Config_ThreeMission), goal.id, goal.acqItems->size(),
                     mostGoalSlots());
}

// A goal's rewards take the row's slots from the left, one for each reward that its claim pays, as a quest row's do. The
// row's four anchors are followed by more slots at the same spacing, while they stand clear of the row's button by half
// the gap between two slots; a goal that pays more than fit there closes its slots up to fit, each smaller in the same
// measure as the spacing, so that the row shows every reward that the claim pays; one that pays more than the row can
// show so is refused, naming the row.
void showGoalRewards(Preview& preview, scene::Node& row, const data::ThreeDayGoal& goal) {
  if (const auto fault = goalSlotsFault(preview, goal)) throw data::TableFailed(*fault);
  const std::vector<data::Reward>& rewards = *goal.acqItems;
  // The anchors, and the slots that follow them, laid in the row as they are.
  std::vector<scene::Node*> places;
  for (std::size_t n = 1; scene::Node* anchor = row.find("node" + std::to_string(n)); ++n) places.push_back(anchor);
  if (places.size() < 2) return;
  std::vector<scene::Node*> faces;
  for (scene::Node* place : places) {
    scene::Node* face = place->search("qualityBg");
    if (!face || !face->parent()) return;
    faces.push_back(face->parent());
  }
  const scene::Node& first = *places.front();
  const SlotLine line = goalSlotLine(row);
  const double spacing = line.spacing;
  const double scale = first.scale.x;
  const std::size_t count = rewards.size();
  const double closed = line.spacingOf(count);
  const std::size_t anchors = places.size();
  while (places.size() < count) {
    std::unique_ptr<scene::Node> made = preview.build(kItemSlot);
    made->name = "node" + std::to_string(places.size() + 1);
    made->position.y = first.position.y;
    made->scale = first.scale;
    scene::Node& added = row.add(std::move(made));
    places.push_back(&added);
    faces.push_back(&added);
  }
  for (std::size_t n = 0; n < places.size(); ++n) {
    scene::Node& place = *places[n];
    place.visible = n < count;
    if (!place.visible) continue;
    // The template's places stay where it sets them, unless the row closes up.
    if (n >= anchors || closed < spacing) {
      place.position.x = first.position.x + closed * static_cast<double>(n);
      place.scale = {scale * closed / spacing, scale * closed / spacing};
    }
    fillSlot(preview, *faces[n], rewards[n]);
  }
}

void showGoal(Preview& preview, scene::Node& row, const data::ThreeDayGoal& goal) {
  row.at<scene::TextNode>("Text_Title").setText(goal.name);
  const int wanted = *goal.condition;
  row.at<scene::TextNode>("Text_Progress").setText(std::to_string(goalProgress(preview, goal)) + "/" + std::to_string(wanted));
  showGoalRewards(preview, row, goal);
  claims(preview, row.at("Button_1"), {"Config_ThreeMission", goal.id, goalReached(preview, goal), *goal.acqItems});
}

void chooseLabel(Preview& preview, scene::Node& root, int day, int tab, int labelId) {
  // The label chosen is the screen's view, which it keeps when it is filled again.
  preview.view(root)["three-day label"] = labelId;
  // The chosen tab is lit and, as the tabs of a group do, takes no tap.
  for (int n = 1; n <= kLabelTabs; ++n) {
    auto& button = root.at<scene::ButtonNode>(labelTab(n));
    button.lit = n == tab;
    button.enabled = n != tab;
  }
  scene::Node& list = root.at("panel/Image_477/goals");
  removePlaced(list);
  const auto goals = data::threeDayGoals(preview.tables().load(data::Config_ThreeMission), day, labelId);
  if (goals.empty()) return;
  const int count = static_cast<int>(goals.size());
  placeRows(preview, list, rows("", "ui/activity/ActivityItemDetail2", count).scale(0.93).cell(985, 134));
  auto goal = goals.begin();
  for (const auto& block : list.children()) {
    for (const auto& row : block->children()) {
      if (goal != goals.end()) showGoal(preview, *row, **goal++);
    }
  }
}

void chooseDay(Preview& preview, scene::Node& root, int day) {
  // So is the day chosen. A day tapped shows its first label; the screen filled again shows the label last chosen, as
  // long as the day still has goals under it.
  Preview::View& view = preview.view(root);
  if (!preview.filling()) view.erase("three-day label");
  view["three-day day"] = day;
  for (int n = 1; n <= data::kThreeDayDays; ++n) {
    auto& button = root.at<scene::ButtonNode>("panel/tian" + std::to_string(n));
    button.lit = n == day;
    button.enabled = n != day;
  }
  const auto labels = data::threeDayTabs(preview.tables().load(data::Config_ThreeMissLabel),
                                         preview.tables().load(data::Config_ThreeMission), day);
  for (int n = 1; n <= kLabelTabs; ++n) {
    auto& tab = root.at<scene::ButtonNode>(labelTab(n));
    tab.visible = n <= std::ssize(labels);
    if (!tab.visible) continue;
    const data::ThreeDayLabel& label = *labels[static_cast<std::size_t>(n - 1)];
    tab.title = label.name;
    tab.at("tishi").visible = goalsWait(preview, day, label.id);
    tab.onTap = [&preview, &root, day, n, id = label.id] { chooseLabel(preview, root, day, n, id); };
  }
  if (labels.empty()) {
    removePlaced(root.at("panel/Image_477/goals"));
    return;
  }
  const auto kept = view.find("three-day label");
  const auto chosen = kept == view.end() ? labels.begin()
                                         : std::ranges::find(labels, kept->second, &data::ThreeDayLabel::id);
  const auto shown = chosen == labels.end() ? labels.begin() : chosen;
  chooseLabel(preview, root, day, static_cast<int>(shown - labels.begin()) + 1, (*shown)->id);
}

void showThreeDayGoals(Preview& preview, scene::Node& root) {
  scrollingList(preview, root.at("panel/Image_477"), "goals");
  // A day's tab is titled with its day of the event; the time left on the event is the server's clock.
  for (int day = 1; day <= data::kThreeDayDays; ++day) {
    auto& tab = root.at<scene::ButtonNode>("panel/tian" + std::to_string(day));
    tab.title = std::to_string(day) + "일";
    tab.touch = true;
    tab.onTap = [&preview, &root, day] { chooseDay(preview, root, day); };
    root.at("panel/tishi" + std::to_string(day)).visible = goalsWait(preview, day);
  }
  const Preview::View& view = preview.view(root);
  const auto kept = view.find("three-day day");
  chooseDay(preview, root, kept == view.end() ? 1 : kept->second);
}

// The bar's title is the event's own title art, the one on its banner.
const Wiring threeDayGoals = wiring("ui/activity/ThreeDayDes").of({
    paints("node_top/bg_top/Image_name_bg/Image_name", "artText_sanri1.png"),
    runs(showThreeDayGoals),
    each(2, kLabelTabs, unanswered("panel/anniu#", "a label tab stays hidden while the day has no goals under it")),
});

// The formation is the captains held: the one shown first, then the others, in the list's order, five at the most.
// A captain's skill level is that of its main skill.
std::vector<data::CaptainGoalStanding> formationStandings(const Sample& sample) {
  std::vector<data::CaptainGoalStanding> formation = {
      {sample.captain.level, sample.captain.rank, sample.captain.skillLevels.front()}};
  for (const Sample::HeldCaptain& held : sample.otherCaptains) {
    if (formation.size() < 5) formation.push_back({held.level, held.rank, held.skillLevels.front()});
  }
  return formation;
}

/// Where a goal head's name stands, from the head's origin, and its size.
constexpr double kGoalHeadNameY = -45;
constexpr int kGoalHeadNameSize = 18;

// The heads show the formation's captains, left to right, each as it is held, its name on the line where the head's
// bars, which a goal has no use for, would lie; the heads past them are hidden.
void showFormation(Preview& preview, scene::Node& root) {
  const Sample& sample = preview.sample();
  std::vector<const Sample::Captain*> held = {&sample.captain};
  for (const Sample::HeldCaptain& other : sample.otherCaptains) held.push_back(&other);
  const auto& heroes = preview.tables().load(data::Config_Hero);
  for (std::size_t n = 0; n < 5; ++n) {
    scene::Node& head = root.at("panel/h" + std::to_string(n + 1));
    const data::Hero* hero = n < held.size() ? heroes.find(held[n]->id) : nullptr;
    head.visible = hero != nullptr;
    if (!hero) continue;
    fillFullHead(preview, head, *hero, heldAs(*held[n]));
    // The name stands between the stars and the hint under the heads, a size smaller, clear of both.
    auto& name = head.at<scene::TextNode>("TxtName");
    name.position.y = kGoalHeadNameY;
    name.fontSize = kGoalHeadNameSize;
    // A head goes to raising its own captain: the detail screen, on that captain.
    whenTapped(head.at("Quality"), [&preview, n] {
      preview.sample().captainInView = n;
      preview.open("HEROATTRIBUI");
    });
  }
}

/// The places of the formation, which each goal row counts against.
constexpr int kFormationPlaces = 5;

// The three goal rows ask the stage's captain level, promotion rank and skill level, each counting the formation's
// captains that meet it, of five; a row met shows the blue flag.
void showGoalRows(Preview& preview, scene::Node& root, const data::CaptainGoal& stage) {
  const auto formation = formationStandings(preview.sample());
  struct Goal {
    const char* row;
    std::string words;
    int data::CaptainGoalStanding::*field;
    int wanted;
  };
  const Goal goals[] = {
      {"panel/pj1", "선장 레벨 " + std::to_string(stage.heroLv) + " 달성", &data::CaptainGoalStanding::level, stage.heroLv},
      {"panel/pj2", "선장 진급 " + std::to_string(stage.heroRank) + " 달성", &data::CaptainGoalStanding::rank,
       stage.heroRank},
      {"panel/pj3", "스킬 레벨 " + std::to_string(stage.heroSkillLv) + " 달성", &data::CaptainGoalStanding::skillLevel,
       stage.heroSkillLv},
  };
  for (const Goal& goal : goals) {
    const auto met = std::ranges::count_if(formation, [&goal](const auto& captain) { return captain.*goal.field >= goal.wanted; });
    scene::Node& row = root.at(goal.row);
    row.at<scene::TextNode>("des").setText(goal.words);
    row.at<scene::TextNode>("process").setText("(" + std::to_string(met) + "/" + std::to_string(kFormationPlaces) + ")");
    row.at("red").visible = met < kFormationPlaces;
    row.at("blue").visible = met >= kFormationPlaces;
  }
}

// The stage shown is the first of those that apply from the player's level whose reward is not claimed; while none
// applies, or all are claimed, the first of the table, ahead. Its three rewards stand in list order, and its claim opens
// once every row is met: five captains in the formation, each meeting all three goals.
/// The stage shown, and whether it applies from the player's level and is not yet claimed.
struct ShownStage {
  const data::CaptainGoal* stage = nullptr;
  bool applies = false;
};
ShownStage shownStage(Preview& preview) {
  const auto& stages = preview.tables().load(data::Config_HeroPowerMission);
  if (stages.begin() == stages.end()) return {};
  const std::vector<const data::CaptainGoal*> offered = data::offeredCaptainGoals(stages, preview.sample().player.level);
  const auto open = std::ranges::find_if(offered, [&preview](const data::CaptainGoal* stage) {
    return !claimed(preview, "Config_HeroPowerMission", stage->id);
  });
  return open == offered.end() ? ShownStage{&*stages.begin(), false} : ShownStage{*open, true};
}

/// Whether the stage shown can be claimed: it applies and every row is met.
bool stageReached(Preview& preview, const ShownStage& shown) {
  const auto formation = formationStandings(preview.sample());
  return shown.applies && std::ssize(formation) >= kFormationPlaces && data::captainGoalReached(*shown.stage, formation);
}

void showCaptainGoalRewards(Preview& preview, scene::Node& root) {
  showFormation(preview, root);
  const ShownStage shown = shownStage(preview);
  if (!shown.stage) return;
  const data::CaptainGoal& stage = *shown.stage;
  showGoalRows(preview, root, stage);
  const std::vector<data::Reward>& rewards = *stage.rewards;
  for (std::size_t n = 1; n <= 3; ++n) {
    scene::Node& slot = root.at("panel/i" + std::to_string(n));
    slot.visible = n <= rewards.size();
    if (slot.visible) fillSlot(preview, slot, rewards[n - 1]);
  }
  claims(preview, root.at("panel/Button_37"), {"Config_HeroPowerMission", stage.id, stageReached(preview, shown), rewards});
}

const Wiring captainGoals = wiring("ui/activity/HeroDes").of({
    runs(showCaptainGoalRewards),
    figureIn("panel/body", {300, 570}, {26, 22}),
    each(1, 5, group({hides("panel/h#/hpBg"), hides("panel/h#/hpBar"), hides("panel/h#/mpBg"), hides("panel/h#/mpBar"), shows("panel/h#/TxtName")})),
});

}  // namespace

bool loginRewardWaits(Preview& preview) {
  return dayWaits(preview, preview.tables().load(data::Config_SevenLogin), "Config_SevenLogin");
}

bool closedTestGiftWaits(Preview& preview) {
  return dayWaits(preview, preview.tables().load(data::Config_SevenLoTest), "Config_SevenLoTest");
}

bool dailyRechargeWaits(Preview& preview) {
  const auto& tiers = preview.tables().load(data::Config_DailyreCharge);
  if (tiers.empty()) return false;
  const auto reached = data::rechargeTiersReached(tiers, tiers.begin()->teamId, preview.sample().events.rechargedToday);
  return std::ranges::any_of(reached, [&preview](const data::RechargeTier* tier) { return !claimed(preview, "Config_DailyreCharge", tier->id); });
}

bool luxuryGiftWaits(Preview& preview) {
  const data::OneTimeGift* gift = nextLuxuryGift(preview);
  return gift && luxuryDaysCounted(preview) >= gift->id;
}

bool breadSupplyWaits(Preview& preview) {
  return !preview.tables().load(data::Config_GameData).timeFood.empty() && preview.sample().events.breadSupplyTime &&
         !claimed(preview, "timeFood", 1);
}

bool captainGoalWaits(Preview& preview) {
  const ShownStage shown = shownStage(preview);
  return shown.stage && stageReached(preview, shown);
}

bool threeDayGoalsWait(Preview& preview) {
  return std::ranges::any_of(std::array{1, 2, 3}, [&preview](int day) { return goalsWait(preview, day); });
}

std::vector<std::string> goalRewardFaults(Preview& preview) {
  std::vector<std::string> faults;
  for (const data::ThreeDayGoal& goal : preview.tables().load(data::Config_ThreeMission)) {
    if (auto fault = goalSlotsFault(preview, goal)) faults.push_back(std::move(*fault));
  }
  return faults;
}

}  // namespace keel::app
