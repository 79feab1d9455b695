// The activity centre's column, which leads to every event and offer.

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "app/connect.h"
#include "app/preview.h"
#include "app/wire.h"
#include "app/wiring/features.h"
#include "app/wiring/shared.h"
#include "app/wiring/waiting.h"
#include "data/config/settings.h"
#include "data/economy/activities.h"
#include "data/economy/timed_events.h"
#include "platform/scene/scrolling.h"
#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

struct Entry {
  std::string_view target;  ///< A page's layout or a screen's key.
  std::string_view words;
  bool recharges = false;  ///< Withheld, like every way to recharge, while recharge is not offered.
  /// Whether the activity has something to claim, which its red dot marks, by the rule that its own screen claims by;
  /// null where what it holds is the server's, a payment, or the rows of a table that ships without them.
  bool (*waits)(Preview&) = nullptr;
  /// Its key of the opening levels, for a screen's activity that opens at a level of its own, or of the game
  /// constants' switches, for one that a switch withholds. A page opens at the levels of the features that the gate
  /// map puts it under.
  std::string_view feature = {};
};

bool islandBoxWaits(Preview& preview);

/// Once the sign-in is open, a day to sign or a gift of its count to claim.
bool signInEntryWaits(Preview& preview) { return featureLevelReached(preview, "sign") && signInWaits(preview); }

/// Once the login event is open, a day of its popup reached and not claimed: the national login's days are the login
/// table's, the cumulative popup's the closed test's.
bool nationalLoginEntryWaits(Preview& preview) {
  return featureLevelReached(preview, "loginReward") && loginRewardWaits(preview);
}
bool closedTestEntryWaits(Preview& preview) {
  return featureLevelReached(preview, "loginReward") && closedTestGiftWaits(preview);
}

/// The activities that the centre shows as pages.
constexpr Entry kPages[] = {
    {"ui/activity/ActivityOnepiece", "보물섬 보물", false, islandBoxWaits},
    {"ui/activity/SevenDayLogin", "로그인 보상", false, loginRewardWaits},
    {"ui/activity/Sign", "출석", false, luxuryGiftWaits},
    {"ui/activity/Activity1", "매일 충전", true, dailyRechargeWaits},
    {"ui/activity/Activity5", "충전 패키지", true},
    {"ui/activity/Activity4", "호화 패키지", true},
};

/// The activities with a screen of their own. The game decides where their buttons stand; here they follow the pages.
constexpr Entry kScreens[] = {
    {"GAMEFORACTIVITY", "정기 이벤트"},
    {"SHUANGBEI", "2배 드랍"},
    {"TIMEFOOD", "식빵 보급", false, breadSupplyWaits},
    {"ONLINEREWARD", "접속 보상"},
    {"SIGN", "30일 출석", false, signInEntryWaits, "sign"},
    {"THREEDAYDES", "3일 목표", false, threeDayGoalsWait},
    {"SEVENDAYUI", "기념일 로그인", false, nationalLoginEntryWaits, "loginReward"},
    {"SEVENDAYMASSREWARD", "누적 로그인", false, closedTestEntryWaits, "loginReward"},
    {"HAOLI", "길드 선물"},
    {"HERODES", "선장 목표", false, captainGoalWaits},
    {"FIRSTCHARGE", "첫 충전", true, firstRechargeGiftWaits},
    {"EVERYDAYRECHARGED", "충전 보상", true, dailyRechargeWaits},
    {"ACTIVITY2", "포인트 교환"},
    {"ACTIVITYMOUNT", "펫 패키지", true},
    {"GIFTSHOP", "패키지 상점", false, nullptr, "chaozhilibao"},
    {"JIJINREWARD", "성장 기금", false, fundLevelWaits},
    {"TIMELIMITBAG", "한정 패키지"},
    {"SHENJIANG", "모험 일지", false, adventureLoginWaits},
    {"MINGJIANG", "지원 함대"},
    {"TIMELIMITSHENJIANG", "한정 선장"},
    {"LIMITACTIVITY", "한정 이벤트"},
    {"RANKACTIVITY", "랭킹 이벤트"},
    {"RANKREDBAG", "홍바오 랭킹"},
    {"HEFU", "서버 통합"},
    {"LUCKYBAG", "복주머니"},
    {"NIANSHOU", "새해 괴수"},
    {"PLAYERHONGBAO", "홍바오"},
    {"KESTRANE", "항해 도전"},
    {"SANJUNYANWU", "함대 연습"},
    {"DEADTREASURE", "보물찾기"},
    {"TREASUREHOUSE", "보물 창고", false, treasureHouseStepWaits},
    {"KINGDOMFORTRESS", "왕국요새"},
    {"ZAJINDAN", "황금알 깨기"},
    {"CAOCHUANJIEJIANMAINPANEL", "여왕의 꽃"},
    {"NVWANGBAOKU", "여왕의 보고", false, treasuryDewWaits},
    {"QIJINQICHUCHALLENGE", "7단계 도전"},
    {"SHEJIAN", "활쏘기 대회", false, archeryChestWaits},
};

constexpr int kPageCount = std::ssize(kPages);
constexpr int kScreenCount = std::ssize(kScreens);
constexpr scene::Size kColumnView{266, 660};
constexpr double kEntryPitch = 88;
constexpr double kColumnLength = kEntryPitch * (kPageCount + kScreenCount);

/// The layout leaves the column's list to the game.
void addColumn(Preview&, scene::Node& root) {
  scene::ScrollRecord area;
  area.innerSize = {kColumnView.width, kColumnLength};
  const scene::NodeRecord place{.name = "column", .touch = true, .position = {0, 8}, .size = kColumnView};
  root.at("Image_172").add(std::make_unique<scene::ScrollNode>(place, area));
}

std::string nameOf(const Entry& entry) { return std::string(entry.target.substr(entry.target.rfind('/') + 1)); }

std::string buttonOf(const Entry& entry) { return "Image_172/column/" + nameOf(entry) + "/Button"; }

/// The icon of the entry on a line of the column, from the activity sheet: its normal frame, and its larger frame
/// while chosen, each numbered by the line.
std::string entryIcon(int line, bool chosen) { return fmt::format("activity_btn_{}_{}.png", chosen ? "down" : "up", line); }

/// Each entry shows its own icon. Words stand in for the name art, which is the same sample on every entry.
Wire listed(const Entry& entry, int line) {
  return group({
      holds("Image_172/column", "ui/activity/ActivityItem").named(nameOf(entry)).scale(0.92).at(15.5, kColumnLength - kEntryPitch * line),
      paints(buttonOf(entry) + "/Image_4", entryIcon(line, false)),
      paints(buttonOf(entry) + "/Image_2", entryIcon(line, true)),
      hides(buttonOf(entry) + "/Image_5"),
      labels(buttonOf(entry), entry.words, {165, 47.5}),
  });
}

Wire pageTab(const Entry& page) {
  const std::string button = buttonOf(page);
  const std::string litBack = button + "/Image_1", litIcon = button + "/Image_2", icon = button + "/Image_4";
  return tab(button, holds("panel/commonpos", page.target), shows(litBack), shows(litIcon), hides(icon));
}

/// The activity list's row that an entry opens, by its page or its screen key; null for an entry that no row names.
const data::Activity* rowOf(Preview& preview, const Entry& entry) {
  for (const data::Activity& row : preview.tables().load(data::Config_Activity)) {
    if (data::activityPagePath(row) == entry.target || data::activityScreenKey(row) == entry.target) return &row;
  }
  return nullptr;
}

/// Whether an activity list's row runs now: on one of its days, and at any hour or within one of its windows.
bool rowRuns(Preview& preview, const data::Activity& row) {
  const Sample::Events& events = preview.sample().events;
  return data::activityRunsOnDay(row, events.loginDays) &&
         (data::activityWindows(row).empty() || data::activityWindowAt(row, events.hourOfDay));
}

/// Whether an entry's activity runs now; one that no row of the activity list names always runs.
bool entryRuns(Preview& preview, const Entry& entry) {
  const data::Activity* row = rowOf(preview, entry);
  return !row || rowRuns(preview, *row);
}

/// The ended notice with no next opening to name: its words up to the end of the sentence that says the event has
/// ended, without the clause that asks for a time.
std::string withoutNextTime(const std::string& words) {
  const std::size_t colon = words.rfind(':');
  const std::size_t stop = words.rfind('.', colon);
  if (stop != std::string::npos) return words.substr(0, stop + 1);
  return colon == std::string::npos ? words : words.substr(0, colon);
}

/// While the activity list's row of a page is not running, what the ended notice says: the hour at which its next
/// window opens after the colon, today's or tomorrow's first, or, once its days are past and no window follows, only
/// that it has ended. None while it runs.
std::optional<std::string> endedNote(Preview& preview, const Entry& page, const std::string& words) {
  const data::Activity* row = rowOf(preview, page);
  if (!row || rowRuns(preview, *row)) return std::nullopt;
  const Sample::Events& events = preview.sample().events;
  if (!data::activityRunsOnDay(*row, events.loginDays)) return withoutNextTime(words);
  const std::vector<data::ActivityWindow> windows = data::activityWindows(*row);
  const auto later = std::ranges::find_if(windows, [&events](const auto& window) { return window.opens > events.hourOfDay; });
  return fmt::format("{}{:02}:00", words, (later == windows.end() ? windows.front() : *later).opens);
}

/// While the page chosen is not running, the notice says so over it, with the time of its next opening.
void noteEndedPages(Preview& preview, scene::Node& root) {
  auto& notice = root.at<scene::TextNode>("panel/shuoming");
  const std::string words = notice.text;
  const auto show = [&notice](const std::optional<std::string>& note) {
    notice.visible = note.has_value();
    if (note) notice.setText(*note);
  };
  show(endedNote(preview, kPages[0], words));
  for (const Entry& page : kPages) {
    scene::Node& button = root.at(buttonOf(page));
    button.onTap = [tap = button.onTap, show, note = endedNote(preview, page, words)] {
      if (tap) tap();
      show(note);
    };
  }
}

/// An entry that a row of the activity list names takes that row's name, shows only from the row's level, and carries
/// the limited tag while the row runs for a number of days. A page shows once every feature that the gate map puts it
/// under is open. While recharge is not offered its activities leave the column, and so does an activity whose switch
/// is off. The entries left close up. An entry's red dot shows while its activity has something to claim.
void followActivityList(Preview& preview, scene::Node& root) {
  const bool withheld = !rechargeOffered(preview);
  const int level = preview.sample().player.level;
  int line = 0;
  for (const auto& entries : {std::span<const Entry>(kPages), std::span<const Entry>(kScreens)}) {
    for (const Entry& entry : entries) {
      scene::Node& listed = root.at("Image_172/column/" + nameOf(entry));
      // A page has no road of its own to say at which level it opens; a screen's entry says so when tapped.
      const bool page = entries.data() == std::data(kPages);
      listed.visible = !(withheld && entry.recharges) && switchedOn(preview, entry.feature) &&
                       (!page || screenReached(preview, entry.target));
      // An activity that is not running has nothing to claim, whatever waits in it for its next run.
      listed.at("tishi").visible = entry.waits && entryRuns(preview, entry) && entry.waits(preview);
      if (const data::Activity* row = rowOf(preview, entry)) {
        root.at<scene::TextNode>(buttonOf(entry) + "/label").setText(row->name);
        listed.visible = listed.visible && data::activityEntryShown(*row, level);
        listed.at("xianshi").visible = row->durationTimes > 0;
      }
      if (listed.visible) listed.position.y = kColumnLength - kEntryPitch * ++line;
    }
  }
}

/// The centre opens on the first page that its column shows.
void opensOnFirstShownPage(Preview&, scene::Node& root) {
  const auto shown = std::ranges::find_if(kPages, [&root](const Entry& page) { return root.at("Image_172/column/" + nameOf(page)).visible; });
  if (shown == std::begin(kPages) || shown == std::end(kPages)) return;
  if (const auto select = root.at(buttonOf(*shown)).onTap) select();
}

// The bar's title is the word on the main menu's activity button.
const Wiring centre = wiring("ui/activity/ActivityUI").of({
    paints("node_top/bg_top/Image_name_bg/Image_name", "artText_activity.png"),
    runs(addColumn),
    each(1, kPageCount, [](int n) { return listed(kPages[n - 1], n); }),
    each(1, kScreenCount, [](int n) { return listed(kScreens[n - 1], kPageCount + n); }),
    tabs({each(kPages, pageTab)}),
    each(kScreens, [](const Entry& screen) {
      return screen.feature.empty() ? opens(buttonOf(screen), screen.target)
                                    : opensFeature(buttonOf(screen), screen.target, screen.feature);
    }),
    runs(followActivityList),
    runs(opensOnFirstShownPage),
    runs(noteEndedPages),
    unanswered("Image_172/Image_Bg", "the column's area keeps taps between its entries from the page beside it"),
});

/// Titles the bar of an activity's own screen, by its layout and key, in the words of its entry in the column: its row's
/// name where the activity list has one. A screen that is given a title picture keeps it.
Wiring titledByItsEntry(std::string_view layout, std::string_view key) {
  return wiring(layout).of({runs([key](Preview& preview, scene::Node& root) {
    const auto entry = std::ranges::find(kScreens, key, &Entry::target);
    if (entry == std::end(kScreens)) return;
    const data::Activity* row = rowOf(preview, *entry);
    titleInWords(root, row ? row->name : std::string(entry->words));
  })});
}

// The art holds no title picture for these.
const Wiring titles[] = {
    titledByItsEntry("ui/activity/GameForActivity", "GAMEFORACTIVITY"),
    titledByItsEntry("ui/activity/JiJinReward", "JIJINREWARD"),
    titledByItsEntry("ui/activity/MingJiang", "MINGJIANG"),
    titledByItsEntry("ui/activity/LimitActivity", "LIMITACTIVITY"),
    titledByItsEntry("ui/activity/RankActivity", "RANKACTIVITY"),
    titledByItsEntry("ui/activity/Hefu", "HEFU"),
    titledByItsEntry("ui/activity/DeadTreasure", "DEADTREASURE"),
    titledByItsEntry("ui/activity/TreasureHouse", "TREASUREHOUSE"),
    titledByItsEntry("ui/activity/KingdomFortress", "KINGDOMFORTRESS"),
    titledByItsEntry("ui/caochuanjiejian/CaoChuanJieJianMainPanel", "CAOCHUANJIEJIANMAINPANEL"),
};

// The treasure island's boxes are the day's rows, in path order. The island's day is the day of the login events, which
// begin with the character; once its days are over, it shows its last day's boxes as they were left. A box that the day's online time has opened shows its effect, and a tap on it takes its
// reward, once; a box taken fades. The time to the next island is the server's.
constexpr double kTakenBoxOpacity = 110;

/// The boxes of the island's day that its online time has opened; none once the island has ended, by the activity
/// list's row that its ended notice reads.
std::vector<const data::TreasureIslandBox*> openedBoxes(Preview& preview) {
  const auto island = std::ranges::find(kPages, "ui/activity/ActivityOnepiece", &Entry::target);
  if (!entryRuns(preview, *island)) return {};
  const auto& rows = preview.tables().load(data::Config_GodsTreasure);
  return data::treasureIslandBoxesOpened(rows, data::treasureIslandDay(rows, preview.sample().events.loginDays),
                                         preview.sample().events.onlineMinutes * 60);
}

bool islandBoxWaits(Preview& preview) {
  return std::ranges::any_of(openedBoxes(preview), [&preview](const data::TreasureIslandBox* box) {
    return !claimed(preview, "Config_GodsTreasure", box->id);
  });
}

void showTreasureIsland(Preview& preview, scene::Node& island) {
  const auto& rows = preview.tables().load(data::Config_GodsTreasure);
  const int day = data::treasureIslandDay(rows, preview.sample().events.loginDays);
  const auto boxes = data::treasureIslandBoxes(rows, day);
  const auto opened = openedBoxes(preview);
  for (std::size_t n = 0; n < data::kTreasureIslandBoxes; ++n) {
    scene::Node& point = island.at("Image_Map/Node_City/box" + std::to_string(n + 1));
    point.visible = n < boxes.size();
    if (!point.visible) continue;
    const data::TreasureIslandBox& box = *boxes[n];
    const bool open = std::ranges::find(opened, &box) != opened.end();
    const auto show = [&preview, &point, &box, open] {
      const bool taken = claimed(preview, "Config_GodsTreasure", box.id);
      point.at("BaseSprite_100044").visible = open && !taken;
      point.opacity = taken ? kTakenBoxOpacity : 255;
    };
    show();
    claims(preview, point, {"Config_GodsTreasure", box.id, open, *box.rewards});
    whenTapped(point, [show, tap = point.onTap] {
      if (tap) tap();
      show();
    });
  }
}

const Wiring treasureIsland = wiring("ui/activity/ActivityOnepiece").of({
    runs(showTreasureIsland),
    each(1, 6, madeTouchable("Image_Map/Node_City/box#", "a box is taken by a tap on it, as the map has no other control")),
});

}  // namespace
}  // namespace keel::app
