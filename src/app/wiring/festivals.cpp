// The rankings and the festivals.

#include "data/economy/festivals.h"
#include "app/connect.h"
#include "app/filling/message_box.h"
#include "app/filling/notices.h"
#include "app/filling/rewards.h"
#include "app/placing.h"
#include "app/preview.h"
#include "app/wiring/shared.h"
#include "data/bands.h"
#include "data/config/game_data.h"
#include "data/config/settings.h"
#include "data/economy/ranking_rewards.h"
#include "data/economy/timed_events.h"
#include "data/saturated.h"
#include "data/text/language.h"
#include "data/text/named_dialogs.h"
#include "data/text/placeholders.h"
#include "data/world/port_exchange.h"
#include "platform/scene/scrolling.h"
#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

/// Stands for a number that the game would hang on an anchor.
Wire numberAt(std::string_view anchor) { return holds(anchor, "ui/common/NodeN"); }

// Rankings. Their boards are wired one by one rather than as tabs, since the ranks written into the rows cannot be put
// back as leaving a tab would need.

/// The boards `<prefix>1` onwards, of which the first is current at the start. A board lights its own tab and lists
/// the same rows, as the preview has no standings; their ranks, in the rows' text `rank` where one is named, count
/// down the list from 1, as days do. What `filled` gives a board runs once its rows are in place.
Wire rankBoards(const std::string& prefix, int count,
                const std::function<Wire(const std::string& tab, bool current)>& light, const Wire& listed,
                const std::string& rank, const std::function<Wire(int board)>& filled = {}) {
  const auto board = [=](int chosen) {
    std::vector<Wire> wires;
    for (int tab = 1; tab <= count; ++tab) wires.push_back(light(prefix + std::to_string(tab), tab == chosen));
    wires.push_back(listed);
    if (!rank.empty()) wires.push_back(countsDays(listed.node, rank));
    if (filled) wires.push_back(filled(chosen));
    return group(wires);
  };
  return group({board(1), each(1, count, [=](int tab) {
                  const std::string button = prefix + std::to_string(tab);
                  return onTap(button, board(tab), chosen(button));
                })});
}

/// A tab keeps its pressed face while it is the current one, and takes no tap, as a tab of a group does.
Wire lights(const std::string& tab, bool current) {
  return runs([tab, current](Preview&, scene::Node& root) {
    auto& button = root.at<scene::ButtonNode>(tab);
    button.lit = current;
    button.enabled = !current;
  });
}

/// The current tab is disabled, which shows its selected frame and takes no tap.
Wire disablesCurrent(const std::string& tab, bool current) {
  return runs([tab, current](Preview&, scene::Node& root) { root.at<scene::ButtonNode>(tab).enabled = !current; });
}

/// A board of the main ranking, as its tab names it: the words of the measure that it ranks by, and the type of
/// `Config_RankReward` that pays its ranks. The table names no board, and holds five types, which the boards take in
/// the order of their tabs.
struct RankBoard {
  std::string_view measure;
  std::string_view ownLabel;
  int rewardType;
};

constexpr RankBoard kRankBoards[] = {
    {"레벨", "나의 레벨:", data::kLevelRankingRewardType},
    {"전투력", "나의 전투력:", data::kPowerRankingRewardType},
    {"투자", "나의 투자:", data::kInvestmentRankingRewardType},
    {"점수", "나의 점수:", 18},
    {"점수", "나의 점수:", 26},
};

/// A board names its measure in the header and on the player's own line, and pays under each rank the reward of that
/// rank, in as many slots from the left as it has rewards. The player's own value is the level on the level board, the
/// fleet's power on the power board and on the investment board the silver invested in the exchanges that the player
/// has activated; the contest points, the places and the admirals are the server's, and keep the template's
/// placeholder.
constexpr std::string_view kOwnValuePlaceholder = "100";  // the template's

/// The silver that the player has invested in port exchanges: in each exchange activated, what its levels up to its
/// own cost.
std::int64_t silverInvestedInExchanges(const Sample& sample) {
  std::int64_t invested = 0;
  for (const int port : sample.trade.exchangesActive) invested += data::silverInvested(exchangeLevelOf(sample, port));
  return invested;
}

Wire fillsRankBoard(int board) {
  return runs([board](Preview& preview, scene::Node& root) {
    const RankBoard& shown = kRankBoards[board - 1];
    root.at<scene::TextNode>("panel/condition").setText(std::string(shown.measure));
    root.at<scene::TextNode>("panel/condition1").setText(std::string(shown.ownLabel));
    const Sample& sample = preview.sample();
    const std::string own = board == 1   ? std::to_string(sample.player.level)
                            : board == 2 ? std::to_string(fleetPower(preview))
                            : board == 3 ? std::to_string(silverInvestedInExchanges(sample))
                                         : std::string(kOwnValuePlaceholder);
    root.at<scene::TextNode>("panel/num").setText(own);
    // Every board reaches its target at the daily reset, which the server's clock of the sample counts down to.
    root.at<scene::TextNode>("panel/time")
        .setText(data::clockCountdownText(data::untilDailyReset(std::chrono::hours(sample.events.hourOfDay))));
    const auto& rewards = preview.tables().load(data::Config_RankReward);
    int rank = 0;
    for (scene::Node* row : rowsOf(root.at("panel/bgcontent"))) {
      const data::RankingEventReward* paid = data::rankingEventRewardFor(rewards, shown.rewardType, ++rank);
      const std::vector<data::Reward> slots = paid ? *paid->rewards : std::vector<data::Reward>{};
      // The row's slots stand in the order `icon2`, `icon1`, `icon3`, `icon4` from the left.
      constexpr int kFromTheLeft[] = {2, 1, 3, 4};
      for (std::size_t place = 0; place < std::size(kFromTheLeft); ++place) {
        scene::Node& anchor = row->at("icon" + std::to_string(kFromTheLeft[place]));
        scene::Node* face = anchor.search("qualityBg");
        anchor.visible = place < slots.size() && face != nullptr && face->parent() != nullptr;
        if (anchor.visible) fillSlot(preview, *face->parent(), slots[place]);
      }
    }
  });
}

/// The places that a rank board lists, one a row.
constexpr int kBoardPlaces = 5;

/// The places that a board of the ranking activity lists: more than its list shows at once, so that it scrolls.
constexpr int kActivityPlaces = 10;

/// The ranking activity's list scrolls over its area, its places counted down from 1.
void listsThePlaces(Preview& preview, scene::Node& root) {
  scene::Node& places = scrollingList(preview, root.at("panel/bgcontent"), "places");
  placeRows(preview, places, rows("", "ui/common/MainRankNode", kActivityPlaces).cell(690, 62));
  int place = 0;
  for (scene::Node* row : rowsOf(places)) row->at<scene::TextNode>("rankNum").setText(std::to_string(++place));
}

/// The arrows at the edges of the ranking activity's list show while its places scroll further their way.
void arrowsFollowThePlaces(Preview& preview, scene::Node& root) {
  const auto point = [&root](double) {
    auto* places = root.at("panel/bgcontent").find("places");
    auto* scroll = places ? places->as<scene::ScrollNode>() : nullptr;
    root.at("panel/upArrow").visible = scroll && scroll->offset() > 0.5;
    root.at("panel/downArrow").visible = scroll && scroll->offset() < scroll->range() - 0.5;
  };
  point(0);
  preview.everyFrame(root, point);
}

const Wiring rankings[] = {
    // The template's selection marks are blank; the current tab's shows the frame of a chosen tab.
    wiring("ui/activity/MainRank").of({
        unanswered("panel/Image_bottom", "it takes the taps meant for what lies under it"),
        each(1, 5, paints("panel/anniu#/selected", "common_xuanzhong01.png", {126, 70})),
        rankBoards(
            "panel/anniu", 5, [](const std::string& tab, bool current) {
              return group({lights(tab, current), (current ? shows : hides)(tab + "/selected")});
            },
            rows("panel/bgcontent", "ui/activity/RankActivityNode", kBoardPlaces).cell(820, 86), "rankNum", fillsRankBoard),
        // The help mark explains the boards under the feature's name, as the main menu's rank button opens it.
        madeTouchable("panel/wenhao", "the help mark opens the boards' rules"),
        onTap("panel/wenhao", runs([](Preview& preview, scene::Node&) {
                const auto& features = preview.tables().load(data::Config_GameData).newBie.openLvs;
                const auto feature = features.find("mainRank");
                showExplanation(preview, feature == features.end() ? std::string() : feature->second.name,
                                data::rankBoardRules(kBoardPlaces));
              })),
    }),
    wiring("ui/activity/RankActivityNode").of({each(1, 4, itemIn("icon#"))}),
    wiring("ui/activity/RankActivityNode1").of({each(1, 4, itemIn("icon#").scale(0.68))}),
    // The banner's label names the player's level on every board, so its value is that level; the captain combat
    // power is the fleet's, as the top bar shows it. The places are the server's.
    wiring("ui/activity/RankActivity").of({
        untitled(),
        runs([](Preview& preview, scene::Node& root) {
          const Sample& sample = preview.sample();
          root.at<scene::TextNode>("panel/num").setText(std::to_string(sample.player.level));
          root.at<scene::TextNode>("panel/wjzlNum").setText(std::to_string(fleetPower(preview)));
        }),
        rankBoards("panel/anniu", 4, disablesCurrent, runs(listsThePlaces), ""),
        runs(arrowsFollowThePlaces),
        paints("panel/Image_role", kFigurePicture, {264, 460}),
        // The panel's own backdrop, over the whole panel, under its columns.
        paints("panel/Image_bottom", kInnerBack, {1196, 630}),
        // The help mark explains the activity under the title that its top bar gives it.
        madeTouchable("panel/wenhao", "the help mark opens the activity's rules"),
        onTap("panel/wenhao", runs([](Preview& preview, scene::Node& root) {
                const scene::Node* title = root.find("node_top/bg_top/Image_name_bg/title");
                const auto* words = title ? title->as<scene::TextNode>() : nullptr;
                showExplanation(preview, words ? words->text : std::string(), data::rankActivityRules(kActivityPlaces));
              })),
    }),
};

/// The places of a list count down from 1, each in the number that its row holds at an anchor.
Wire numbersPlaces(std::string_view list, std::string_view anchor) {
  return runs([list = std::string(list), anchor = std::string(anchor)](Preview&, scene::Node& root) {
    int place = 0;
    for (scene::Node* row : rowsOf(root.at(list))) {
      ++place;
      if (scene::Node* number = row->at(anchor).search("Text")) {
        if (auto* text = number->as<scene::TextNode>()) text->setText(std::to_string(place));
      }
    }
  });
}

/// Writes an event's period, after the words that its text holds before the first digit.
Wire period(std::string_view node, std::string (*form)(std::chrono::year_month_day, std::chrono::year_month_day),
            std::chrono::year_month_day Sample::Schedule::*first, std::chrono::year_month_day Sample::Schedule::*last) {
  return runs([node = std::string(node), form, first, last](Preview& preview, scene::Node& root) {
    auto& text = root.at<scene::TextNode>(node);
    const std::size_t digits = text.text.find_first_of("0123456789");
    const Sample::Schedule& schedule = preview.sample().schedule;
    text.setText(text.text.substr(0, digits == std::string::npos ? text.text.size() : digits) +
                 form(schedule.*first, schedule.*last));
  });
}

// Who stands in the day's settlement, and which row is marked, are the server's, as are the player's own kills and
// place and the time left, on the server's clock, to the day's settlement: those keep the template's.
const Wiring killRanking = wiring("ui/activity/RankRedBag").of({
    says("Text_Info", data::killRankingRules()),
    rows("Image_1464", "ui/activity/RankRedBagNode", 9).cell(470, 48),
    period("Text_ActivityTime", data::killRankingPeriodText, &Sample::Schedule::killRankingFirst, &Sample::Schedule::killRankingLast),
    numbersPlaces("Image_1464", "Text_Rank"),
    marksRowsBelow("Image_1464", "Image_1465"),
    closes("Button_1"),
});

const Wiring killRow = wiring("ui/activity/RankRedBagNode").of({
    shows("Image_25"),
    numberAt("Text_Rank"),
});

/// A tab of the hub has normal frames, which end in 01, and larger ones for while it is current.
Wire hubFrames(const std::string& ending, scene::Size size, int number) {
  constexpr const char* kPictures[] = {"xianshi_cat", "xianshi_xiaofei", "xianshi_chongzhi", "xianshi_lunpan"};
  constexpr const char* kWords[] = {"xianshi_zicat", "xianshi_xiaofeirank", "xianshi_chongzhirank", "xianshi_duobao"};
  const std::string button = "panel/LeftBg/Button_" + std::to_string(number);
  return group({paints(button, kPictures[number - 1] + ending, size), paints(button + "/text", kWords[number - 1] + ending)});
}

Wire hubTab(int number, const auto&... content) {
  return tab("panel/LeftBg/Button_" + std::to_string(number), hubFrames("02.png", {176, 146}, number), content...);
}

/// The treasure contest is played with draws; with none left, choosing its tab says how much gold to recharge for one,
/// and the dialog's button leads to recharge, unless the settings withhold recharge.
Wire asksForDraws(std::string_view tab) {
  return runs([tab = std::string(tab)](Preview& preview, scene::Node& root) {
    auto& button = root.at(tab);
    whenTapped(button, [&preview, select = button.onTap] {
      if (select) select();
      // The tab chosen again as the hub is filled again says nothing: only a tap asks.
      const Sample::TreasureContest& contest = preview.sample().treasureContest;
      if (contest.drawsLeft > 0 || preview.filling()) return;
      showMessage(preview, {data::dialogs::kOutOfDraws, {std::to_string(contest.goldPerDraw)}, [&preview](int answer) {
                              if (answer == 1 && rechargeOffered(preview)) preview.open("VIPANDPAY");
                            }});
    });
  });
}

/// The cat event is the fortune cat's lucky bag: its page is the lucky bag, the festival's bag of rewards sold for gold,
/// drawn to the page area right of the tabs, where it closes with the hub and so shows no close button of its own.
/// The bag's panel is 1100 by 580 at the middle of its screen; the page area is the ranking pages' 589 high from 60
/// above the hub's anchor, and what of their 995 in width lies on the screen, 10 points left of the anchor to the
/// screen's right edge.
constexpr double kCatPageScale = 0.88;
Wire catEventPage() {
  constexpr double kAnchorX = scene::kDesignSize.width / 2 - 298;
  constexpr scene::Vec2 kPageAreaMiddle{-10 + (scene::kDesignSize.width - kAnchorX + 10) / 2, 60 + 589 / 2.0};
  Wire page = holds("panel/rightPos", "ui/activity/LuckyBag")
                  .scale(kCatPageScale)
                  .at(kPageAreaMiddle.x - kCatPageScale * scene::kDesignSize.width / 2,
                      kPageAreaMiddle.y - kCatPageScale * scene::kDesignSize.height / 2);
  page.code = [](Preview&, scene::Node& placed) { placed.at("panel/Button_Close").visible = false; };
  return page;
}

// The treasure wheel has no page, so the hub opens on the spending ranking.
const Wiring limitedHub = wiring("ui/activity/LimitActivity").of({
    untitled(),
    each(1, 4, [](int number) { return hubFrames("01.png", {170, 135}, number); }),
    tabs({
        hubTab(2, holds("panel/rightPos", "ui/activity/XfRankInfo")),
        hubTab(3, holds("panel/rightPos", "ui/activity/RechargerRankInfo")),
        hubTab(1, catEventPage()),
        hubTab(4),
    }),
    asksForDraws("panel/LeftBg/Button_4"),
    each(1, 4, madeTouchable("panel/LeftBg/Button_#", "a tab's picture selects its activity")),
    unanswered("backGround", "the backdrop keeps taps from the screen below"),
});

/// A gold ranking of the limited-time hub: the gold that it ranks the player by, the rule that takes the player in,
/// the player's place on it, which the server gives, and the type of `Config_RankReward` that pays its places.
struct GoldRanking {
  std::string_view page;
  std::int64_t (*amount)(const Sample& sample);
  bool (*takesPart)(std::int64_t amount);
  int Sample::GoldRankings::*place;
  int rewardType;
};

constexpr GoldRanking kGoldRankings[] = {
    {"ui/activity/XfRankInfo", [](const Sample& sample) { return sample.goldRankings.spent; },
     data::takesPartInSpendingRanking, &Sample::GoldRankings::spendingPlace, data::kGoldSpendingRankingRewardType},
    {"ui/activity/RechargerRankInfo", [](const Sample& sample) { return sample.events.rechargedInEvent; },
     data::takesPartInRechargeRanking, &Sample::GoldRankings::rechargePlace, data::kGoldRechargeRankingRewardType},
};

/// The player's own place on a gold ranking; none before the player takes part.
std::optional<int> ownPlace(const Sample& sample, const GoldRanking& ranking) {
  if (!ranking.takesPart(ranking.amount(sample))) return std::nullopt;
  return sample.goldRankings.*ranking.place;
}

/// The digit art of a place's badge: the first place's frame, "artText_rank1.png", with the place's number in it.
std::string placeBadge(int place) { return "artText_rank" + std::to_string(place) + ".png"; }

/// A row's condition in the wording of the first: its place, or the span of places of a band of several.
void namePlaces(scene::TextNode& condition, int first, int last) {
  const std::size_t end = condition.text.find_last_of("0123456789");
  if (end == std::string::npos) return;
  const std::size_t begin = condition.text.find_last_not_of("0123456789", end) + 1;
  condition.setText(condition.text.substr(0, begin) +
                    (first >= last ? std::to_string(last) : std::to_string(first) + "~" + std::to_string(last)) +
                    condition.text.substr(end + 1));
}

// A page lists a row for each band of its reward type, from the first place, in a list that scrolls past four. A row
// wears the badge of its first place, names its places in the wording of the first row, and shows what its band pays,
// a slot a reward that tells what it holds when tapped. The row of the player's own place names the player; the other
// admirals are the server's, and so is the time left, on the server's clock: its placeholder stays. The own line shows
// the place once the player takes part, and "-" before, when no row names the player.
Wiring goldRanking(const GoldRanking& ranking) {
  return wiring(ranking.page).of({
      runs([&ranking](Preview& preview, scene::Node& root) {
        const auto bands = data::rankingEventBands(preview.tables().load(data::Config_RankReward), ranking.rewardType);
        scene::Node& list = root.at("panel/ListView");
        placeRows(preview, list,
                  rows("", std::string(ranking.page) + "Node", static_cast<int>(bands.size())).cell(960, 90));
        const Sample& sample = preview.sample();
        const std::optional<int> own = ownPlace(sample, ranking);
        int previous = 0;
        auto band = bands.begin();
        // A list holds each row in a block.
        for (const auto& block : list.children()) {
          for (const auto& row : block->children()) {
            if (band == bands.end()) break;
            const int first = previous + 1;
            const int last = (*band)->rank;
            namePlaces(row->at<scene::TextNode>("Text_rank"), first, last);
            row->at<scene::ImageNode>("Image_mingci").texture = {placeBadge(first)};
            if (own && *own >= first && *own <= last) {
              row->at<scene::TextNode>("Text_name").setText(sample.player.name);
            }
            const std::vector<data::Reward>& paid = *(*band)->rewards;
            std::size_t slot = 0;
            for (scene::Node* placed : rowsOf(row->at("Panel_Icon"))) {
              scene::Node* face = placed->search("qualityBg");
              placed->visible = slot < paid.size() && face && face->parent();
              if (placed->visible) {
                fillSlot(preview, *face->parent(), paid[slot]);
                explainOnTap(preview, *face->parent(), paid[slot]);
              }
              ++slot;
            }
            previous = last;
            ++band;
          }
        }
        root.at<scene::TextNode>("panel/Text_Nums").setText(std::to_string(ranking.amount(sample)));
        root.at<scene::TextNode>("panel/Text_rank").setText("나의 순위: " + (own ? std::to_string(*own) : "-"));
      }),
  });
}

Wiring rewardedPlace(std::string_view layout) {
  return wiring(layout).of({
      rows("Panel_Icon", kItemSlot, 2).scale(0.8).columns(2).cell(90, 80),
      hides("Image_diming"),
      unanswered("Panel_Icon", "the rewards' slots in it answer their own taps, and the area around them opens nothing"),
  });
}

const Wiring goldRankings[] = {
    goldRanking(kGoldRankings[0]),
    goldRanking(kGoldRankings[1]),
    rewardedPlace("ui/activity/XfRankInfoNode"),
    rewardedPlace("ui/activity/RechargerRankInfoNode"),
};

// The server merge. Each board shows every band of its own type from the first merge event, in a list that scrolls
// over the band area. The boards are wired one by one rather than as tabs, since bands filled from the table cannot
// be put back as leaving a tab would need.

Wire mergeBands(int board) {
  return runs([board](Preview& preview, scene::Node& root) {
    const auto bands = data::serverMergeBands(preview.tables().load(data::Config_HefuRankReward), 1, board);
    scene::Node& list = scrollingList(preview, root.at("Image_Bg"), "bands");
    if (bands.empty()) return;
    placeRows(preview, list, rows("", "ui/activity/HefuRankNode1", static_cast<int>(bands.size())).cell(390, 124));
    const auto rows = rowsOf(list);
    for (std::size_t index = 0; index < rows.size() && index < bands.size(); ++index) {
      scene::Node& row = *rows[index];
      // The ranks run from the badge's middle and give way inside its right half, clear of the first reward.
      auto& ranks = row.at<scene::TextNode>("Text_251");
      ranks.setText(data::rankSpanText(bands[index]->startRank, bands[index]->endRank));
      const scene::Node& badge = row.at("Image_61");
      fitBetween(preview, ranks, 0, badge.position.x + badge.extent(preview.canvas()).width * (1 - badge.anchor.x));
      for (std::size_t slot = 0; slot < 3; ++slot) {
        scene::Node& icon = row.at("p" + std::to_string(slot + 1));
        icon.visible = slot < bands[index]->rewards.size();
        if (icon.visible) fillSlot(preview, icon, bands[index]->rewards[slot]);
      }
    }
  });
}

/// A board's button is disabled while the board is shown, which shows its lit frame and takes no press; the board
/// lists its players and its bands.
Wire mergeBoard(int board) {
  std::vector<Wire> wires;
  for (int other = 1; other <= 5; ++other) wires.push_back(disablesCurrent("Button_" + std::to_string(other), other == board));
  wires.push_back(rows("Image_Bg_Copy", "ui/activity/HefuRankNode_copy", 7).cell(530, 64));
  wires.push_back(countsDays("Image_Bg_Copy", "rankNum"));
  wires.push_back(mergeBands(board));
  return group(wires);
}

/// The stamp of an exchange offer taken as often as it may be, or of goods sold out; the cell's template names no picture for it.
constexpr std::string_view kSoldOutStamp = "artText_shouqing.png";

/// The merge shop's goods, those of the first merge event's boards.
std::vector<data::MergeShopGoods> mergeShopGoods(Preview& preview) {
  return data::serverMergeGoods(preview.tables().load(data::Config_HefuRankReward), preview.tables().load(data::Config_Item), 1);
}

data::Reward mergePack(const data::MergeShopGoods& goods) { return {data::RewardType::Item, goods.itemId, goods.count}; }

constexpr std::string_view kMergeShopChosen = "chosen";

/// The goods chosen, kept in the page's view: the first at first.
std::size_t chosenGoods(Preview& preview, scene::Node& page, std::size_t goods) {
  const Preview::View& view = preview.view(page);
  const auto kept = view.find(std::string(kMergeShopChosen));
  const std::size_t chosen = kept == view.end() ? 0 : static_cast<std::size_t>(std::max(kept->second, 0));
  return chosen < goods ? chosen : 0;
}

/// Each cell shows its pack, the one purchase that it has left until the reset or none, and its price in gold; goods
/// bought wear the sold-out stamp. The cell chosen is lit, and the buy button greys while the goods chosen are sold
/// out.
void showMergeShop(Preview& preview, scene::Node& page) {
  const std::vector<data::MergeShopGoods> goods = mergeShopGoods(preview);
  const std::vector<scene::Node*> cells = rowsOf(page.at("bg/goods"));
  const std::size_t chosen = chosenGoods(preview, page, goods.size());
  const std::string gold = lookOfReward(preview.tables(), {data::RewardType::Gold, 1, 0}).picture;
  for (std::size_t n = 0; n < cells.size() && n < goods.size(); ++n) {
    scene::Node& cell = *cells[n];
    const bool sold = preview.sample().mergeShopBought.contains(goods[n].key);
    fillSlot(preview, cell.at("Icon"), mergePack(goods[n]));
    cell.at<scene::TextNode>("Text_11").setText(lookOfReward(preview.tables(), mergePack(goods[n])).name);
    cell.at<scene::TextNode>("offPrice").setText(sold ? "0" : "1");
    cell.at<scene::TextNode>("need").setText(std::to_string(goods[n].price));
    cell.at<scene::ImageNode>("Image_22").texture = {gold};
    auto& mark = cell.at<scene::ImageNode>("soldout");
    mark.visible = sold;
    if (sold) showPicture(mark, kSoldOutStamp, {120, 60});
    cell.at("Image_liang").visible = n == chosen;
  }
  page.at<scene::ButtonNode>("Button_bug").enabled =
      chosen < goods.size() && !preview.sample().mergeShopBought.contains(goods[chosen].key);
}

/// The merge shop lays its goods over the list area, two to a line, in a list that scrolls. A tap on a cell chooses
/// its goods; the buy button buys those chosen: it spends their price in gold, refused with the recharge screen when
/// the gold held falls short, and hands over the pack, once until the daily reset.
void openMergeShop(Preview& preview, scene::Node& page) {
  const std::vector<data::MergeShopGoods> goods = mergeShopGoods(preview);
  scene::Node& list = scrollingList(preview, page.at("bg"), "goods");
  if (!goods.empty()) {
    placeRows(preview, list, rows("", "ui/activity/Nianshou_shop", static_cast<int>(goods.size())).columns(2).cell(326, 156));
  }
  const std::vector<scene::Node*> cells = rowsOf(list);
  for (std::size_t n = 0; n < cells.size(); ++n) {
    scene::Node& face = cells[n]->at("Image_2");
    whenTapped(face, [&preview, &page, &face, n] {
      preview.view(page)[std::string(kMergeShopChosen)] = static_cast<int>(n);
      preview.chose(face);
      showMergeShop(preview, page);
    });
  }
  whenTapped(page.at("Button_bug"), [&preview, &page] {
    const std::vector<data::MergeShopGoods> all = mergeShopGoods(preview);
    if (all.empty()) return;
    const data::MergeShopGoods bought = all[chosenGoods(preview, page, all.size())];
    if (preview.sample().mergeShopBought.contains(bought.key) || !spendsGold(preview, bought.price)) return;
    preview.sample().mergeShopBought.insert(bought.key);
    showMergeShop(preview, page);
    const data::Reward pack = mergePack(bought);
    handOver(preview, std::span(&pack, 1));
  });
  showMergeShop(preview, page);
}

/// A tab of the merge screen: it shows its page, and the banner names it.
Wire mergePage(int page, std::string_view name) {
  const std::string number = std::to_string(page);
  return tab("Image_qi/tian" + number, shows("panel/ProjectNode_" + number), says("panel/Image_flag/Text_3", name));
}

const Wiring serverMerge[] = {
    // The banner under the pages names the page on show, as its tab's label does. It stands at the foot of the
    // screen, below the panel, where it clears the shop page's buy button and the other pages' last lines.
    wiring("ui/activity/Hefu").of({
        untitled(),
        // The page area's backdrop, from the panel's right edge to just right of the tab strip, which it leaves in
        // sight. The figure's place at its right lies under the pages, which cover it: it stays empty.
        paints("panel/Image_bottom", kInnerBack, {990, 630}),
        moves("panel/Image_bottom", 774, 315),
        moves("panel/Image_flag", 634.5, -36),
        tabs({mergePage(1, "합병 랭킹"), mergePage(2, "충전 서프라이즈"), mergePage(3, "합병 상점")}),
    }),
    wiring("ui/activity/HefuRankNode").of({
        mergeBoard(1),
        each(1, 5, [](int board) { return onTap("Button_" + std::to_string(board), mergeBoard(board)); }),
        unanswered("Button_6", "the spare tab stays hidden"),
    }),
    wiring("ui/activity/HefuRankNode_copy2").of({
        // The milestones, their amounts and their rewards are the server's: the page lists as many as the sample
        // says that it sends, each with the template's words, in a list that scrolls over the area.
        runs([](Preview& preview, scene::Node& page) {
          scene::Node& list = scrollingList(preview, page.at("bg"), "milestones");
          const int milestones = preview.sample().mergeRechargeMilestones;
          if (milestones > 0) placeRows(preview, list, rows("", "ui/activity/ActivityItemDetail_copy", milestones).cell(620, 153));
        }),
        paints("Image_4", kFigurePicture, {290, 470}),
    }),
    wiring("ui/activity/HefuRankNode_copy1").of({
        paints("body", kFigurePicture, {290, 490}),
        runs(openMergeShop),
    }),
};

// The Spring Festival.

/// How often the sample player has taken an offer of the festival exchange.
int timesTaken(const Sample& sample, const data::HolidayExchangeOffer& offer) {
  const auto found = sample.nianExchange.taken.find(offer.id);
  return found == sample.nianExchange.taken.end() ? 0 : found->second;
}

/// The festival exchange lists the holiday exchange's offers, two to a line, and scrolls. A cell shows its reward, the
/// exchanges left and its price in the festival currency. A touch chooses a cell, and the right column shows its
/// reward, its exchanges left over its limit and a quantity from one; the quantity runs up to what is left and what
/// the currency held pays for. The confirm button spends the price of the quantity, takes the offer as many times
/// and pays its reward as many times; a sold-out offer, or one that the currency does not pay for, takes none.
class FestivalExchange {
 public:
  static void open(Preview& preview, scene::Node& root) {
    auto exchange = std::make_shared<FestivalExchange>(preview, root);
    exchange->list();
    whenTapped(root.at("panel/jian"), [exchange] { exchange->setQuantity(exchange->quantity_ - 1); });
    whenTapped(root.at("panel/jia"), [exchange] { exchange->setQuantity(exchange->quantity_ + 1); });
    whenTapped(root.at("panel/Button_all"), [exchange] { exchange->setQuantity(exchange->most()); });
    whenTapped(root.at("panel/Button_queding"), [exchange] { exchange->confirm(); });
  }

  FestivalExchange(Preview& preview, scene::Node& root) : preview_(preview), root_(root) {}

 private:
  void list() {
    const auto& offers = preview_.tables().load(data::Config_ChristmasExchange);
    scene::Node& list = scrollingList(preview_, root_.at("panel/Image_Bg"), "offers");
    root_.at<scene::TextNode>("panel/Text_have").setText(std::to_string(preview_.sample().nianExchange.currencyHeld));
    if (offers.empty()) return;
    placeRows(preview_, list,
              rows("", "ui/activity/Nianshou_shop", static_cast<int>(offers.size())).scale(0.96).columns(2).cell(316, 150));
    auto offer = offers.begin();
    for (scene::Node* cell : rowsOf(list)) {
      if (offer == offers.end()) break;
      cells_.push_back({cell, &*offer++});
      showCell(cells_.back());
      scene::Node& face = cell->at("Image_2");
      whenTapped(face, [this, &face, chosen = cells_.size() - 1] {
        choose(chosen);
        preview_.chose(face);
      });
    }
    // The exchange opens on its first offer, so that its slot and counts show an offer from the start.
    if (!cells_.empty()) choose(0);
  }

  struct Cell {
    scene::Node* node;
    const data::HolidayExchangeOffer* offer;
  };

  int left(const data::HolidayExchangeOffer& offer) const {
    return std::max(0, data::saturatedDifference(offer.times, timesTaken(preview_.sample(), offer)));
  }

  void showCell(const Cell& cell) {
    const data::HolidayExchangeOffer& offer = *cell.offer;
    if (!offer.rewards->empty()) {
      fillSlot(preview_, cell.node->at("Icon"), offer.rewards->front());
      cell.node->at<scene::TextNode>("Text_11").setText(lookOfReward(preview_.tables(), offer.rewards->front()).name);
    }
    cell.node->at<scene::TextNode>("offPrice").setText(std::to_string(left(offer)));
    cell.node->at<scene::TextNode>("need").setText(std::to_string(*offer.neednum));
    // An offer with no exchanges left wears the sold-out stamp over its slot.
    auto& mark = cell.node->at<scene::ImageNode>("soldout");
    // An open offer wears no mark at all.
    mark.visible = left(offer) == 0;
    if (mark.visible) showPicture(mark, kSoldOutStamp, {120, 60});
  }

  void choose(std::size_t chosen) {
    for (std::size_t n = 0; n < cells_.size(); ++n) cells_[n].node->at("Image_liang").visible = n == chosen;
    chosen_ = &cells_[chosen];
    const data::HolidayExchangeOffer& offer = *chosen_->offer;
    if (!offer.rewards->empty()) fillSlot(preview_, root_.at("panel/icon"), offer.rewards->front());
    root_.at<scene::TextNode>("panel/Text_1_2_0_22").setText(chosen_->node->at<scene::TextNode>("Text_11").text);
    root_.at<scene::TextNode>("panel/Text_name_1")
        .setText(std::to_string(left(offer)) + "/" + std::to_string(offer.times));
    setQuantity(1);
  }

  /// The most exchanges that the offer has left and the currency held pays for.
  int most() const {
    if (chosen_ == nullptr) return 0;
    const std::int64_t price = *chosen_->offer->neednum;
    const std::int64_t affordable = price > 0 ? preview_.sample().nianExchange.currencyHeld / price : left(*chosen_->offer);
    return static_cast<int>(std::min<std::int64_t>(left(*chosen_->offer), affordable));
  }

  void setQuantity(int quantity) {
    if (chosen_ == nullptr) return;
    quantity_ = most() == 0 ? 0 : std::clamp(quantity, 1, most());
    root_.at<scene::TextNode>("panel/num").setText(std::to_string(quantity_));
  }

  void confirm() {
    if (chosen_ == nullptr) return;
    Sample& sample = preview_.sample();
    const data::HolidayExchangeOffer& offer = *chosen_->offer;
    if (quantity_ < 1 || quantity_ > most() ||
        !data::canTakeHolidayOffer(offer, sample.nianExchange.currencyHeld, timesTaken(sample, offer))) {
      return;
    }
    data::takeFrom(sample.nianExchange.currencyHeld, data::saturatedProduct(std::int64_t{*offer.neednum}, quantity_));
    data::addTo(sample.nianExchange.taken[offer.id], quantity_);
    std::vector<data::Reward> paid;
    for (const data::Reward& reward : *offer.rewards) paid.push_back({reward.type, reward.id, data::saturatedProduct(reward.count, quantity_)});
    root_.at<scene::TextNode>("panel/Text_have").setText(std::to_string(sample.nianExchange.currencyHeld));
    showCell(*chosen_);
    choose(static_cast<std::size_t>(chosen_ - cells_.data()));
    handOver(preview_, paid);
  }

  Preview& preview_;
  scene::Node& root_;
  std::vector<Cell> cells_;
  const Cell* chosen_ = nullptr;
  int quantity_ = 0;
};

constexpr std::string_view kLuckyBagChosen = "bag chosen";
constexpr scene::Colour kBagNotChosen{128, 128, 128};

/// The kind of bag chosen, 1 to 3 from the top of the column, kept in the popup's view: the first at first.
int chosenLuckyBag(Preview& preview, const scene::Node& root) {
  const Preview::View& view = preview.view(root);
  const auto kept = view.find(kLuckyBagChosen);
  return kept == view.end() || data::luckyBagKind(kept->second) == nullptr ? 1 : kept->second;
}

/// The bag on offer is the kind chosen: its six rewards in the strip and its price. The chosen kind stands in its own
/// colours with its name, the others greyed.
void showLuckyBag(Preview& preview, scene::Node& root) {
  const int chosen = chosenLuckyBag(preview, root);
  const data::LuckyBagKind& bag = *data::luckyBagKind(chosen);
  root.at<scene::TextNode>("panel/cost").setText("가격：" + std::to_string(bag.price));
  for (std::size_t slot = 0; slot < bag.rewards.size(); ++slot) {
    fillSlot(preview, root.at("panel/Icon" + std::to_string(slot + 1)), bag.rewards[slot]);
  }
  for (int kind = 1; kind <= static_cast<int>(data::kLuckyBags.size()); ++kind) {
    scene::Node& choice = root.at("panel/choose" + std::to_string(kind));
    const scene::Colour tint = kind == chosen ? scene::Colour{} : kBagNotChosen;
    choice.colour = tint;
    choice.at("txt").colour = tint;
  }
}

Wire choosesLuckyBag(int kind) {
  const std::string node = "panel/choose" + std::to_string(kind);
  return group({
      madeTouchable(node, "a touch on a bag's kind puts that bag on offer"),
      onTap(node, runs([kind](Preview& preview, scene::Node& root) {
              preview.view(root)[std::string(kLuckyBagChosen)] = kind;
              showLuckyBag(preview, root);
            })),
  });
}

// The bag's time left runs on the server's clock: the template's placeholder stays.
const Wiring luckyBag = wiring("ui/activity/LuckyBag").of({
    unanswered("panel/mainBg", "it takes the taps meant for what lies under it"),
    runs(showLuckyBag),
    choosesLuckyBag(1),
    choosesLuckyBag(2),
    choosesLuckyBag(3),
    // A confirmed purchase is the server's to carry out, which takes the gold and hands the bag's rewards. Short of the
    // price the confirmation leads to the recharge, as every price in gold does, unless the settings withhold it.
    onTap("panel/Button_buy", runs([](Preview& preview, scene::Node& root) {
            const int price = data::luckyBagKind(chosenLuckyBag(preview, root))->price;
            showMessage(preview, {data::dialogs::kBuyLuckyBag, {std::to_string(price)}, [&preview, price](int answer) {
                                    constexpr int kConfirmed = 2;
                                    if (answer == kConfirmed && preview.sample().player.gold < price &&
                                        rechargeOffered(preview))
                                      preview.open("VIPANDPAY");
                                  }});
          })),
});

/// The great sea battle opens from the level of its feature, `factionWar`; below it, a tap says at which level the
/// battle opens, as the main menu's buttons do, and opens nothing.
Wire leadsToSeaBattle(std::string_view button) {
  return runs([path = std::string(button)](Preview& preview, scene::Node& root) {
    whenTapped(root.at(path), [&preview] { openFeature(preview, "FACTIONINFO", "factionWar"); });
  });
}

/// The player's own place and points in the festival's points ranking; a player with no points holds no place.
void showOwnFestivalStanding(Preview& preview, scene::Node& root) {
  const Sample::NianRanking& own = preview.sample().nianRanking;
  root.at<scene::TextNode>("panel/Text_paiming").setText(own.place ? std::to_string(*own.place) : "-");
  root.at<scene::TextNode>("panel/Text_jifen").setText(std::to_string(own.points));
}

/// The left column lists what each band of ranks pays, from the first, in a list that scrolls past the column: the
/// band's ranks at the left and its rewards beside them, in as many lines as the column's width needs. Past the most
/// rows that a list shows, the rest are cut, and the cut is noted as any list's.
void listFestivalRankingRewards(Preview& preview, scene::Node& root) {
  scene::Node& list = scrollingList(preview, root.at("panel/Image_Bg"), "bands");
  auto bands = data::festivalRankingBands(preview.tables().load(data::Config_RankReward));
  if (bands.size() > static_cast<std::size_t>(kMostRowsShown)) {
    noteListCut(preview, list, bands.size());
    bands.resize(kMostRowsShown);
  }
  constexpr double kBandHeight = 90;
  constexpr double kSlotScale = 0.7;
  constexpr double kSlotSpacing = 80;
  // The ranks stand in the middle of the band's left, clear of its first reward's slot.
  constexpr double kRanksCentre = 55;
  constexpr double kRanksWidth = 100;
  constexpr double kFirstSlot = 150;
  const scene::Size view = list.extent(preview.canvas());
  const double slotWidth = preview.build(kItemSlot)->bounds(preview.canvas()).width * kSlotScale;
  const std::size_t perLine =
      1 + static_cast<std::size_t>(std::max(0.0, (view.width - kFirstSlot - slotWidth / 2) / kSlotSpacing));
  const auto linesOf = [perLine](const data::RankingEventReward& band) {
    return std::max<std::size_t>(1, (band.rewards->size() + perLine - 1) / perLine);
  };
  double height = 0;
  for (const data::RankingEventReward* band : bands) height += kBandHeight * static_cast<double>(linesOf(*band));
  height = std::max(view.height, height);
  list.as<scene::ScrollNode>()->innerSize = {view.width, height};
  double top = height;
  int previous = 0;
  for (const data::RankingEventReward* band : bands) {
    const double bandHeight = kBandHeight * static_cast<double>(linesOf(*band));
    top -= bandHeight;
    scene::Node& row = list.add(std::make_unique<scene::Node>(
        scene::NodeRecord{.name = "band", .position = {0, top}, .size = scene::Size{view.width, bandHeight}}));
    const scene::NodeRecord place{.name = "ranks", .position = {kRanksCentre, bandHeight / 2}, .anchor = {0.5, 0.5}};
    const scene::TextRecord ranks{.text = data::rankingBandText(previous, band->rank), .fontSize = 22, .hAlign = scene::HAlign::Centre};
    // Ranks far down the table, such as "2147483646~2147483647위", give way to stay left of the band's rewards.
    fitWidth(preview, *row.add(std::make_unique<scene::TextNode>(place, ranks)).as<scene::TextNode>(), kRanksWidth);
    previous = band->rank;
    for (std::size_t at = 0; at < band->rewards->size(); ++at) {
      const data::Reward& reward = (*band->rewards)[at];
      scene::Node& slot = row.add(preview.build(kItemSlot));
      slot.scale = {kSlotScale, kSlotScale};
      const scene::Vec2 middle{kFirstSlot + kSlotSpacing * static_cast<double>(at % perLine),
                               bandHeight - kBandHeight * (static_cast<double>(at / perLine) + 0.5)};
      slot.position = middle - slot.bounds(preview.canvas()).centre();
      fillSlot(preview, slot, reward);
    }
  }
}

const Wiring nianBeast[] = {
    wiring("ui/activity/Nianshou").of({
        withoutBarTitle(),
        paints("panel/Image_nianshou", kFigurePicture, {480, 500}),
        paints("panel/Image_nianshoudi", kRowBack, {560, 60}),
        period("panel/time", data::festivalPeriodText, &Sample::Schedule::festivalFirst, &Sample::Schedule::festivalLast),
        period("panel/time_0", data::festivalPeriodText, &Sample::Schedule::festivalFirst, &Sample::Schedule::exchangeLast),
        leadsToSeaBattle("panel/Button_1"),
        opens("panel/Button_2", "NIANSHOUPAIHANGBANG"),
        opens("panel/Button_3", "NIANSHOUDUIHUAN"),
    }),
    wiring("ui/activity/NianshouPaihangbang").of({
        rows("panel/Image_Bg1", "ui/activity/NianshouNode", 6).cell(635, 60),
        // Ranks count down the list from 1, as days do. The other admirals and their points are the server's.
        countsDays("panel/Image_Bg1", "txt_num"),
        runs(showOwnFestivalStanding),
        runs(listFestivalRankingRewards),
        marksRowsBelow("panel/Image_Bg/bands", "panel/Image_2"),
    }),
    wiring("ui/activity/NianshouNode").of({shows("Image_2")}),
    wiring("ui/activity/NianshouDuihuan").of({
        runs(FestivalExchange::open),
        closes("panel/Button_quxiao"),
    }),
    wiring("ui/activity/Nianshou_shop").of({madeTouchable("Image_2", "a tap on the cell chooses its offer")}),
};

Wire packetOpened() {
  return group({
      each({"playerName", "shouman", "Button_1"}, hides("Panel/#")),
      shows("Panel/gongxi"),
      rows("Panel/bg", "ui/activity/PlayerGetHongbao_node", 5).cell(306, 42),
  });
}

/// A milestone can be taken once the recharge reaches it, and only once.
bool milestoneDue(const Sample& sample, int milestone) {
  const Sample::RedPackets& packets = sample.redPackets;
  const std::size_t index = static_cast<std::size_t>(milestone - 1);
  return index < packets.milestones.size() && sample.events.rechargedInEvent >= packets.milestones[index] &&
         !packets.taken.contains(milestone);
}

/// The player's own packet, the silver that the envelope holds, in its slot and its amount: on the event's envelope
/// and on the grab popup that the sent packets open.
void showPacket(Preview& preview, scene::Node& slot, scene::TextNode& amount) {
  const std::int64_t silver = preview.sample().redPackets.packetSilver;
  fillSlot(preview, slot, {data::RewardType::Silver, 1, silver});
  amount.setText(std::to_string(silver));
}

/// The recharge against the last milestone, the bar, and under each box its threshold and in its tip what it hands
/// out. A box looks as the archery chests do: dimmed until the recharge reaches it, in its own colours while its packet
/// waits, and grey once taken.
void showMilestones(Preview& preview, scene::Node& root) {
  const Sample::RedPackets& packets = preview.sample().redPackets;
  const std::int64_t recharged = preview.sample().events.rechargedInEvent;
  const int target = packets.milestones.empty() ? 0 : packets.milestones.back();
  root.at<scene::TextNode>("panel/progress").setText(std::to_string(recharged) + "/" + std::to_string(target));
  root.at<scene::ProgressBarNode>("panel/LoadingBar").percent =
      target > 0 ? std::min(100.0, 100.0 * static_cast<double>(recharged) / target) : 0;
  // The envelope's packet, and the packets that it makes.
  showPacket(preview, root.at("panel/icon"), root.at<scene::TextNode>("panel/num"));
  putNumber(root.at<scene::TextNode>("panel/hongbaoCount"), packets.packetsMade);
  const data::Reward silver{data::RewardType::Silver, 1, packets.milestoneSilver};
  for (std::size_t index = 0; index < 5 && index < packets.milestones.size(); ++index) {
    const std::string n = std::to_string(index + 1);
    root.at<scene::TextNode>("panel/Button_bx_bg" + n + "/Text_jifen" + n).setText(std::to_string(packets.milestones[index]));
    scene::Node& tip = root.at("panel/p" + n);
    tip.at<scene::TextNode>("need").setText(std::to_string(packets.milestones[index]) + "원보 충전");
    tip.at<scene::TextNode>("num").setText(std::to_string(packets.milestoneSilver));
    fillSlot(preview, tip.at("icon"), silver);
    const bool taken = packets.taken.contains(static_cast<int>(index) + 1);
    showBox(root.at<scene::ButtonNode>("panel/Button_bx_bg" + n + "/Button_bx" + n),
            taken                                                         ? BoxState::Taken
            : milestoneDue(preview.sample(), static_cast<int>(index) + 1) ? BoxState::Waiting
                                                                          : BoxState::Unreached);
  }
}

/// A box hands out its milestone's packet once the recharge reaches it, and once only.
Wire takesMilestone(int milestone) {
  return pays("panel/Button_bx_bg" + std::to_string(milestone) + "/Button_bx" + std::to_string(milestone),
              [milestone](Preview& preview) -> std::vector<data::Reward> {
                Sample::RedPackets& packets = preview.sample().redPackets;
                if (!milestoneDue(preview.sample(), milestone)) return {};
                packets.taken.insert(milestone);
                return {{data::RewardType::Silver, 1, packets.milestoneSilver}};
              });
}

/// The winner types the messenger ID into a field over its frame, where the ID is shown. The submit button sends a
/// typed ID and closes the popup; with none typed it sends nothing and closes it, as the popup has no other way out.
/// Once an ID is sent, the state under the frame says so.
void takeMessengerId(Preview& preview, scene::Node& popup) {
  if (!preview.sample().messengerId.empty()) popup.at<scene::TextNode>("Text_Status").setText("제출 완료");
  const scene::Node& frame = popup.at("Image_18");
  auto& shown = popup.at<scene::TextNode>("Text_8");
  const scene::NodeRecord place{.name = "idField",
                                .touch = true,
                                .position = frame.position,
                                .anchor = frame.anchor,
                                .size = frame.size ? scene::Size{frame.size->width - 10, frame.size->height} : scene::Size{240, 32}};
  const scene::TextFieldRecord entry{.prompt = shown.text, .fontSize = shown.fontSize, .maxLength = 32};
  auto& field = static_cast<scene::TextField&>(frame.parent()->add(std::make_unique<scene::TextField>(place, entry)));
  shown.visible = false;
  field.text = preview.sample().messengerId;
  whenTapped(popup.at("Button_Submit"), [&preview, &field, &shown] {
    if (field.text.find_first_not_of(' ') != std::string::npos) preview.sample().messengerId = field.text;
    shown.setText(field.text);
    preview.close(field);
  });
}

/// The player sends the packets, under the name that players of all servers see.
Wire namesSender(std::string path) {
  return runs([path = std::move(path)](Preview& preview, scene::Node& root) {
    const Sample::Player& player = preview.sample().player;
    root.at<scene::TextNode>(path).setText(data::nameWithServerTag(player.serverTag, player.name));
  });
}

const Wiring redPackets[] = {
    // The sender's greeting on the envelope is the sender's own words, which the server passes on: the template's
    // stays.
    wiring("ui/activity/PlayerHongbao").of({
        withoutBarTitle(),
        period("panel/Text_time", data::festivalPeriodText, &Sample::Schedule::festivalFirst, &Sample::Schedule::festivalLast),
        opens("panel/Button_2", "PLAYERSENDHONGBAOINFO"),
        madeTouchable("panel/Button_2", "the picture is the send button, its touch turned on"),
        leadsToRecharge("panel/Button_3/img_chakan"),
        runs(showMilestones),
        namesSender("panel/playerName"),
        each(1, 5, takesMilestone),
    }),
    wiring("ui/activity/PlayerSendHongbaoInfo").of({
        namesSender("name"),
        runs([](Preview& preview, scene::Node& root) {
          const std::chrono::seconds left(preview.sample().redPackets.bannerSecondsLeft);
          root.at<scene::TextNode>("sec").setText(data::bannerCountdownText(left));
        }),
        goesTo("bg", "PLAYERGETHONGBAO"),
        madeTouchable("bg", "a tap on the banner opens the grab of the packets it announces"),
    }),
    // The packet is the player's own, as the envelope shows it; the shares that a grab wins and whether it came too
    // late are the server's draw.
    wiring("ui/activity/PlayerGetHongbao").of({
        namesSender("Panel/playerName"),
        runs([](Preview& preview, scene::Node& root) {
          showPacket(preview, root.at("Panel/icon"), root.at<scene::TextNode>("Panel/num"));
        }),
        hides("Panel/gongxi"),
        hides("Panel/shouman"),
        says("Panel/lingqu", "복주머니 수령"),
        onTap("Panel/Button_1", packetOpened()),
        closes("Panel/Image_235"),
    }),
    // The admirals who grabbed a share are the server's: their rows keep the template's.
    wiring("ui/activity/RedBagPop").of({runs(takeMessengerId)}),
};

/// The claim button's faces are blank, so its grey face shows on its picture and its label: a claimed mission's are
/// dimmed.
constexpr scene::Colour kClaimedFace{128, 128, 128};

/// The language table's word for a claim whose condition is not met.
constexpr std::string_view kNotMet = "tjwmz";

/// Each mission of a stage pays the reward that its slot shows, once, when it is done; its claim is kept by its stage
/// and its place in the list, so the screen opened again shows it taken. A mission not done pays nothing and says so,
/// as a point reward short of its points does. The claim picture takes the taps over it, and the button those around
/// it.
void claimsMissions(Preview& preview, scene::Node& root, int stage) {
  const bool done = stage <= preview.sample().voyageStagesDone;
  const std::vector<data::VoyageMission> missions = data::voyageMissions(preview.tables().load(data::Config_Mission), stage);
  std::size_t place = 0;
  for (const auto& line : root.at("panel/ListView").children()) {
    for (const auto& row : line->children()) {
      row->visible = place < missions.size();
      if (!row->visible) continue;
      row->at<scene::TextNode>("info").setText(missions[place].text);
      auto& button = row->at("Button");
      const int key = data::voyageMissionKey(stage, static_cast<int>(place++));
      claims(preview, button, {"Config_sprFesMission", key, done, {preview.sample().voyageMissionReward}});
      // The claim picture, which takes the taps over the button, takes none once the mission is claimed, as the
      // button does.
      scene::Node& picture = button.at("Image");
      whenTapped(picture, [&button] { button.onTap(); });
      const auto showClaimed = [&preview, &button, &picture, key] {
        const bool taken = claimed(preview, "Config_sprFesMission", key);
        const scene::Colour face = taken ? kClaimedFace : scene::Colour{};
        picture.colour = face;
        button.at("Text").colour = face;
        picture.touch = !taken;
      };
      showClaimed();
      // A mission not done keeps its button live, to say what it lacks.
      if (!done) button.as<scene::ButtonNode>()->enabled = true;
      whenTapped(button, [&preview, claim = button.onTap, showClaimed, done] {
        if (!done) {
          showToast(preview, data::textOf(preview.tables().load(data::Config_Language), data::MixedKey(std::string(kNotMet))));
          return;
        }
        if (claim) claim();
        showClaimed();
      });
    }
  }
}

/// A stage button lists its stage's missions and is lit while it is chosen, which shows its second frame, as it has no
/// pressed one.
/// The first stage is chosen at the start; the stage chosen stays chosen when a claim fills the screen again.
Wire voyageStages() {
  const auto stage = [](int chosen) {
    std::vector<Wire> wires;
    for (int day = 1; day <= data::kVoyageStages; ++day) wires.push_back(lights("panel/Node_button/Day" + std::to_string(day), day == chosen));
    wires.push_back(rows("panel/ListView", "ui/activity/KestraneMissNode", data::kVoyageMissionsPerStage).cell(720, 100));
    wires.push_back(runs([chosen](Preview& preview, scene::Node& root) { claimsMissions(preview, root, chosen); }));
    return group(wires);
  };
  return group({stage(1), each(1, 7, [=](int day) {
                  const std::string button = "panel/Node_button/Day" + std::to_string(day);
                  return onTap(button, stage(day), chosen(button));
                })});
}

/// The player's points are those that the missions claimed have earned, on every stage; each point reward's line
/// shows them over what the reward needs.
int voyagePoints(Preview& preview);

void showVoyagePoints(Preview& preview, scene::Node& root) {
  const int points = voyagePoints(preview);
  if (scene::Node* shown = root.at("panel/Image_jifen/Node_jifen").search("Text")) {
    if (auto* number = shown->as<scene::TextNode>()) number->setText(std::to_string(points));
  }
  for (int reward = 1; reward <= data::kVoyagePointRewards; ++reward) {
    root.at<scene::TextNode>("panel/progress" + std::to_string(reward))
        .setText(data::voyageProgressText(points, reward));
  }
}

/// The language table's word for points short of what a reward needs.
constexpr std::string_view kPointsShort = "jfbz";

/// The points that the voyage's claimed missions have earned, on every stage.
int voyagePoints(Preview& preview) {
  int missions = 0;
  for (int stage = 1; stage <= data::kVoyageStages; ++stage) {
    for (int place = 0; place < data::kVoyageMissionsPerStage; ++place) {
      missions += claimed(preview, "Config_sprFesMission", data::voyageMissionKey(stage, place));
    }
  }
  return missions * data::kVoyagePointsPerMission;
}

/// Each point reward's slot shows what it pays, and a tap on the slot claims it once the points reach
/// what it needs: it pays into the state, and its stamp "수령 완료" shows from then on. A reward short of its points, or
/// taken, pays nothing; one short of its points says so.
void claimsPointRewards(Preview& preview, scene::Node& root) {
  for (int reward = 1; reward <= data::kVoyagePointRewards; ++reward) {
    scene::Node& slot = root.at("panel/reward" + std::to_string(reward));
    const std::vector<data::Reward> pays = data::voyagePointReward(reward);
    scene::Node& icon = slot.at("item");
    icon.visible = !pays.empty();
    // The stamp lies over the reward's slot.
    slot.add(slot.at("Image_8").detach()).visible = claimed(preview, "Config_sprAward", reward);
    if (pays.empty()) continue;
    fillSlot(preview, icon, pays.front());
    // A reward taken has nothing more to give, and takes no tap.
    if (claimed(preview, "Config_sprAward", reward)) {
      icon.at("bg").touch = false;
      continue;
    }
    whenTapped(icon.at("bg"), [&preview, reward, pays] {
      if (claimed(preview, "Config_sprAward", reward)) return;
      const int points = voyagePoints(preview);
      if (!data::voyageRewardClaimable(points, reward, false)) {
        showToast(preview, data::textOf(preview.tables().load(data::Config_Language), data::MixedKey(std::string(kPointsShort))));
        return;
      }
      preview.sample().events.claimed.insert({"Config_sprAward", reward});
      receive(preview, pays);
      showRewards(preview, pays);
    });
  }
}

const Wiring voyage = wiring("ui/activity/Kestrane").of({
    withoutBarTitle(),
    paints("body", kFigurePicture, {720, 1130}),
    each(1, 5, itemIn("panel/reward#").scale(0.8).named("item")),
    numberAt("panel/Image_jifen/Node_jifen"),
    runs(showVoyagePoints),
    runs(claimsPointRewards),
    period("panel/date", data::festivalPeriodText, &Sample::Schedule::festivalFirst, &Sample::Schedule::festivalLast),
    voyageStages(),
});

const Wiring voyageMission = wiring("ui/activity/KestraneMissNode").of({
    runs([](Preview& preview, scene::Node& row) { fillSlot(preview, row.at("icon"), preview.sample().voyageMissionReward); }),
    each({"Button", "Button/Image"}, unanswered("#", "a row alone has no mission: the list that lays it out gives its button that mission's claim")),
});

}  // namespace
}  // namespace keel::app
