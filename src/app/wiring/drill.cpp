// The three-army drill.

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/connect.h"
#include "app/filling/captains.h"
#include "app/filling/rewards.h"
#include "app/placing.h"
#include "app/preview.h"
#include "app/wiring/shared.h"
#include "data/economy/timed_events.h"
#include "data/world/army_drill.h"
#include "layout/catalogue.h"
#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

// Once matched, the opponent's teams and the match-up take the place of the matching bar and its four buttons.
Wire matched() {
  return group({
      each(6, 10, shows("panel/ProjectNode_#")),
      shows("panel/Node_1"),
      each({"MatchingBg", "Button_Preview", "Button_WarNews", "Button_Reward", "Button_RankReward"}, hides("panel/#")),
  });
}

/// The streak, the points and the challenges left are the sample player's standing, wherever they show.
void showStanding(Preview& preview, scene::Node& root) {
  const Sample::Drill& drill = preview.sample().drill;
  root.at<scene::TextNode>("panel/MatchingBg/VictoryTime").setText(std::to_string(drill.winStreak));
  root.at<scene::TextNode>("panel/MatchingBg/IntegralNum").setText(std::to_string(drill.points));
  root.at<scene::TextNode>("panel/MatchingBg/ResurrectionTime").setText(std::to_string(drill.challengesLeft));
  root.at<scene::TextNode>("panel/Node_1/ChallengesNum").setText("남은 도전 횟수: " + std::to_string(drill.challengesLeft));
}

/// A drill side's captain pictures, in its slots from the first: a slot that holds a captain shows its head; an empty
/// one shows its frame alone, with no picture in it.
void showSideCaptains(Preview& preview, scene::Node& root, const std::vector<std::string>& slots, int team) {
  const std::vector<const data::Hero*> captains = squadCaptains(preview, team);
  for (std::size_t slot = 0; slot < slots.size(); ++slot) {
    auto& head = root.at<scene::ImageNode>(slots[slot] + "/Image_icon");
    const data::Hero* captain = slot < captains.size() ? captains[slot] : nullptr;
    head.visible = captain != nullptr;
    if (captain) showCaptainsHead(preview, head, *captain, {70, 70});
  }
}

/// A team's heading, as the squad screens' tab of the team names it ("1팀").
std::string teamHeading(int team) {
  const auto squads = layout::layouts().create("ui/instanceMapUI/ReadyToBattle");
  scene::Node* tab = squads->search("team" + std::to_string(team));
  scene::Node* found = tab ? tab->find("Button_Text") : nullptr;
  const auto* label = found ? found->as<scene::TextNode>() : nullptr;
  return label ? label->text : std::string();
}

/// A team's head shows its lead captain, the first in its slots; a team with no captain shows none. Whether it does.
bool showLeadHead(Preview& preview, scene::ImageNode& head, int team) {
  const std::vector<const data::Hero*> captains = squadCaptains(preview, team);
  const auto lead = std::ranges::find_if(captains, [](const data::Hero* captain) { return captain != nullptr; });
  head.visible = lead != captains.end();
  if (head.visible) showCaptainsHead(preview, head, **lead, {80, 80});
  return head.visible;
}

/// The upper row holds the player's five teams, the teams of the squad screens in their order, each under the name
/// that its tab there gives it, with its power by the captains' rule and its captains. Its head shows its lead
/// captain; a team with no captain shows the prompt to set it up instead, over the head's empty back. The lower row
/// holds the opponent's teams, in their order under the same names, whose power and captains are the server's: the
/// prompt to set up is not the player's there.
void showTeams(Preview& preview, scene::Node& root) {
  for (int card = 1; card <= 10; ++card) {
    scene::Node& team = root.at("panel/ProjectNode_" + std::to_string(card) + "/Image_selfinfo_5");
    const bool players = card <= 5;
    const int number = players ? card : card - 5;
    if (const std::string heading = teamHeading(number); !heading.empty())
      team.at<scene::TextNode>("title").setText(heading);
    team.at<scene::TextNode>("rank").setText(
        std::to_string(players ? squadPower(preview, card) : preview.sample().drill.foePower));
    if (!players) {
      team.at("touchText").visible = false;
      continue;
    }
    std::vector<std::string> slots;
    for (int slot = 1; slot <= 5; ++slot) slots.push_back("HeroIcon" + std::to_string(slot));
    showSideCaptains(preview, team, slots, card);
    team.at("touchText").visible = !showLeadHead(preview, team.at<scene::ImageNode>("headIcon"), card);
  }
}

const Wiring drill = wiring("ui/activity/SanJunYanWu").of({
    runs(showStanding),
    runs(showTeams),
    unanswered("BackGround", "it takes the taps meant for what lies under it"),
    // In the template the opponent's name lies on the lower cards.
    moves("panel/Node_1/TextBg", 0, -328),
    moves("panel/Node_1/Enemy", 0, -328),
    switches("panel/MatchingBg/RankMatching", matched()),
    opensSquad("panel/Node_1/Button_Array", "READYTOBATTLE", Sample::SortieFor::Other),
    opens("panel/Node_1/Button_Start", "YWOPENBATTLERESULT"),
    opens("panel/Button_Preview", "YWRULE"),
    opens("panel/Button_WarNews", "YWBATTLEREPORTUI"),
    opens("panel/Button_Reward", "YWWINPRIZES"),
    // The dot stands on the streak rewards' button while a reward of the table waits to be claimed.
    runs([](Preview& preview, scene::Node& screen) {
      const Sample::Drill& drill = preview.sample().drill;
      screen.at("panel/Button_Reward/ButtonTip").visible =
          std::ranges::any_of(preview.tables().load(data::Config_successiveVictoryAwards), [&](const auto& award) {
            return data::streakAwardClaimable(award, drill.bestStreak, drill.streakAwardsClaimed.contains(award.id));
          });
    }),
    opens("panel/Button_RankReward", "YWRANK"),
    // A touch on one of the player's teams, the upper row, puts that team in view and sets it up for its sorties.
    each(1, 5, [](int team) {
      return onTap(fmt::format("panel/ProjectNode_{}/Image_selfinfo_5/headTouch", team),
                   runs([team](Preview& preview, scene::Node&) {
                     preview.sample().squads.inView = team;
                     preview.sample().sortieFor = Sample::SortieFor::Other;
                     preview.open("READYTOBATTLE");
                   }));
    }),
    each(6, 10, unanswered("panel/ProjectNode_#/Image_selfinfo_5/headTouch", "the lower row holds the opponent's teams, not the player's to set up")),
});

/// A bout sets the team in view of the squad screens, the one that the drill sets up last, against the opponent's:
/// the player's side shows its power, its captains and its lead captain's head, the opponent's side the server's
/// power; the opponent's head and captains are the server's too.
void showBout(Preview& preview, scene::Node& root) {
  const int team = preview.sample().squads.inView;
  root.at<scene::TextNode>("panel/Power").setText(std::to_string(squadPower(preview, team)));
  root.at<scene::TextNode>("panel/OtherPower").setText(std::to_string(preview.sample().drill.foePower));
  std::vector<std::string> slots;
  for (int slot = 1; slot <= 5; ++slot) slots.push_back("panel/Icon_" + std::to_string(slot));
  showSideCaptains(preview, root, slots, team);
  showLeadHead(preview, root.at<scene::ImageNode>("panel/headIcon"), team);
}

// Matching never fails in the preview.
Wiring bout(std::string_view layout, std::string_view next) {
  return wiring(layout).of({
      runs(showBout),
      hides("panel/Text_39"),
      hides("panel/Button_Determine"),
      closes("panel/Button_Determine"),
      closes("panel/Button_Defeat"),
      goesTo("panel/Button_Start", next),
  });
}

const Wiring firstRound = bout("ui/battle/YwOpenBattleResult", "ui/battle/NodeSanJun");
const Wiring nextRound = bout("ui/battle/NodeSanJun", "YWBATTLERESULT");
// The outcome and the points that the bout brings are the server's; the place and the streak are the player's.
const Wiring result = wiring("ui/activity/YwBattleResult").of({
    runs([](Preview& preview, scene::Node& root) {
      const Sample::Drill& drill = preview.sample().drill;
      root.at<scene::TextNode>("panel/Text_2").setText(std::to_string(drill.rank));
      putNumber(root.at<scene::TextNode>("panel/Text_3"), drill.winStreak);
    }),
    closes("panel/Button_1"),
});

/// One row for each bout that the reports hold, newest first, scrolling past the five that the area holds, each with
/// its outcome's word and flag. The bouts are the server's: their opponents, levels, match-ups and times keep the
/// row's placeholders.
void listReports(Preview& preview, scene::Node& popup) {
  const std::vector<bool>& outcomes = preview.sample().drill.reportsWon;
  scene::Node& list = scrollingList(preview, popup.at("panel/Image_685"), "reports");
  placeRows(preview, list, rows("", "ui/activity/YwBattleReportNode", static_cast<int>(outcomes.size())).cell(750, 87));
  auto won = outcomes.begin();
  for (scene::Node* row : rowsOf(list)) {
    if (won == outcomes.end()) break;
    const data::BoutOutcomeLook look = data::boutOutcomeLook(*won++);
    row->at<scene::ImageNode>("bg/isWin").texture.name = std::string(look.flag);
    row->at<scene::TextNode>("bg/isWin/Title").setText(std::string(look.word));
  }
}

const Wiring reports = wiring("ui/activity/YwBattleReportUI").of({runs(listReports)});

// A report's replay is fought again from its loading screen, as the drill bout that it was: its foe is the server's.
const Wiring report =
    wiring("ui/activity/YwBattleReportNode").of({opensSquad("bg/Button_1", "BATTLELOADING", Sample::SortieFor::Other)});

// Ranks count down the list from 1, as days do. The players, their points and the player's own line are the server's.
// The drill's ranking reward table has no rows, so no rank has a reward to show: every reward slot stays empty.
const Wiring ranking = wiring("ui/activity/YwRank").of({
    runs([](Preview& preview, scene::Node& root) {
      const Sample::Drill& drill = preview.sample().drill;
      root.at<scene::TextNode>("panel/InteralNum").setText(std::to_string(drill.points));
      root.at<scene::TextNode>("panel/Rank").setText(std::to_string(drill.rank));
    }),
    rows("panel/TableView", "ui/activity/YwRankItem").cell(764, 78),
    countsDays("panel/TableView", "Ranking"),
    each(1, 3, hides("panel/ProjectNode_#")),
});

const Wiring rankRow = wiring("ui/activity/YwRankItem").of({each(1, 3, hides("ProjectNode_#"))});

/// The season view shows what the current season, the first, and the next advertise, each reward with its count as
/// every reward slot shows it; a season with no row leaves its block's slots empty. The seasons' periods are the
/// server's dates.
void showSeasons(Preview& preview, scene::Node& root) {
  const auto& seasons = preview.tables().load(data::Config_clientDisplay);
  for (int season = 1; season <= 2; ++season) {
    const data::SeasonDisplay* shown = data::seasonDisplayOf(seasons, season);
    for (std::size_t slot = 0; slot < 5; ++slot) {
      scene::Node& icon = root.at("panel/ProjectNode_" + std::to_string((season - 1) * 5 + slot + 1));
      icon.visible = shown != nullptr && slot < shown->clientDisplay.size();
      if (!icon.visible) continue;
      fillSlot(preview, icon, shown->clientDisplay[slot]);
    }
  }
}

const Wiring season = wiring("ui/activity/YwRule").of({runs(showSeasons)});

/// The y of the lines of a row whose reward has several parts: its title and condition over a line of its parts.
constexpr double kPartsTitleY = 100;
constexpr double kPartsConditionY = 72;
constexpr double kPartsLineY = 32;

/// A row shows every part of its reward. One part stands in the row's own slot beside the title. Several stand in the
/// row's four places in a line, each at half the slot's size, under the title and the condition, which move up to
/// make room. A reward of more parts than the places is refused, naming its row.
void showStreakReward(Preview& preview, scene::Node& row, const data::StreakAward& shown) {
  const std::vector<data::Reward>& parts = *shown.reward;
  if (const auto fault = rewardPlacesFault(preview, data::Config_successiveVictoryAwards, "reward", shown.id,
                                           parts.size())) {
    throw data::TableFailed(*fault);
  }
  scene::Node& single = row.at("ProjectNode_1");
  single.visible = parts.size() == 1;
  if (single.visible) fillSlot(preview, single, parts.front());
  const bool line = parts.size() > 1;
  for (std::size_t place = 0; place < data::kStreakRowPlaces; ++place) {
    scene::Node& anchor = row.at("node" + std::to_string(place + 1));
    anchor.visible = line && place < parts.size();
    if (!anchor.visible) continue;
    anchor.position.y = kPartsLineY;
    if (anchor.children().empty()) anchor.add(preview.build(kItemSlot));
    scene::Node& slot = *anchor.children().back();
    slot.scale = {single.scale.x / 2, single.scale.y / 2};
    fillSlot(preview, slot, parts[place]);
  }
  if (line) {
    row.at("Text_Title").position.y = kPartsTitleY;
    row.at("Text_Progress").position.y = kPartsConditionY;
  }
}

/// The popup lists one row for each row of the drill's streak reward table, in its order, scrolling past the box: its
/// title, its streak in place of the condition line's "N" and its reward. A row's claim stands ready while the best
/// streak, which the server counts, has reached it and it is not claimed; it pays the reward once, then greys.
void listStreakAwards(Preview& preview, scene::Node& popup) {
  const Sample::Drill& drill = preview.sample().drill;
  popup.at<scene::TextNode>("panel/Text_62").setText(std::to_string(drill.bestStreak));
  const auto& awards = preview.tables().load(data::Config_successiveVictoryAwards);
  scene::Node& list = scrollingList(preview, popup.at("panel/tableView"), "awards");
  placeRows(preview, list, rows("", "ui/activity/YwWinPrizeNode", static_cast<int>(awards.size())).cell(644, 123));
  auto award = awards.begin();
  for (scene::Node* row : rowsOf(list)) {
    if (award == awards.end()) break;
    const data::StreakAward shown = *award++;
    row->at<scene::TextNode>("Text_Title").setText(shown.title);
    auto& condition = row->at<scene::TextNode>("Text_Progress");
    if (const auto n = condition.text.find('N'); n != std::string::npos) {
      condition.setText(condition.text.substr(0, n) + std::to_string(shown.streak) + condition.text.substr(n + 1));
    }
    showStreakReward(preview, *row, shown);
    auto& claim = row->at<scene::ButtonNode>("Button_1");
    claim.enabled = data::streakAwardClaimable(shown, drill.bestStreak, drill.streakAwardsClaimed.contains(shown.id));
    whenTapped(claim, [&preview, shown] {
      Sample::Drill& held = preview.sample().drill;
      if (!data::streakAwardClaimable(shown, held.bestStreak, held.streakAwardsClaimed.contains(shown.id))) return;
      held.streakAwardsClaimed.insert(shown.id);
      handOver(preview, *shown.reward);
    });
  }
}

// The loose line above the box's corner would stand outside the popup: it says nothing and stays hidden.
const Wiring streaks = wiring("ui/activity/YwWinPrizes").of({hides("panel/Text_1"), runs(listStreakAwards)});

}  // namespace

}  // namespace keel::app
