// The mini-games and the challenges.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "app/connect.h"
#include "app/filling/message_box.h"
#include "app/filling/notices.h"
#include "app/filling/rewards.h"
#include "app/placing.h"
#include "app/wiring/features.h"
#include "app/wiring/shared.h"
#include "app/wiring/waiting.h"
#include "data/captain/heroes.h"
#include "data/config/game_data.h"
#include "data/config/image_paths.h"
#include "data/economy/activities.h"
#include "data/economy/count_ladders.h"
#include "data/economy/dice_board.h"
#include "data/economy/festivals.h"
#include "data/economy/flower_catching.h"
#include "data/economy/ranking_rewards.h"
#include "data/economy/treasure_draws.h"
#include "data/economy/vip.h"
#include "data/saturated.h"
#include "data/text/language.h"
#include "data/text/named_dialogs.h"
#include "data/text/placeholders.h"
#include "data/world/fortress_gates.h"
#include "data/world/fortress_rules.h"
#include "data/world/pirate_revenge.h"
#include "platform/scene/scrolling.h"

namespace keel::app {
namespace {

/// The number that a text shows, or 0.
int numberIn(scene::Node& root, std::string_view text) {
  return trailingNumber(root.at<scene::TextNode>(text).text).value_or(0);
}

// A golden egg's reward taken at once gives up the triple reward, so the game asks first. Once confirmed, the egg's
// claim is spent for the rest of the event and its button greys; it costs no hammer. What the egg holds is the
// server's roll, which the reward slots would show and which the preview leaves empty, so the claim opens no reward.
// An egg smashed has given what it held, and has no claim left.
Wire claimsOnceSure(int egg) {
  const std::string button = "Button_lingqu_" + std::to_string(egg);
  return group({
      runs([egg, button](Preview& preview, scene::Node& root) {
        root.at<scene::ButtonNode>(button).enabled =
            !preview.sample().goldenEggsClaimed.contains(egg) && !preview.sample().goldenEggsSmashed.contains(egg);
      }),
      onTap(button, runs([egg](Preview& preview, scene::Node&) {
              if (preview.sample().goldenEggsClaimed.contains(egg) || preview.sample().goldenEggsSmashed.contains(egg)) {
                return;
              }
              showMessage(preview, {data::dialogs::kLosesTheTripleChance, {}, [&preview, egg](int answer) {
                                      if (answer == 2) preview.sample().goldenEggsClaimed.insert(egg);
                                    }});
            })),
  });
}

constexpr int kEggs = 3;
constexpr int kHammersASmash = 1;
constexpr std::string_view kNoHammerLeft = "남은 망치가 없습니다";
constexpr std::string_view kSmashedInOrder = "황금알은 순서대로 부숴야 합니다";

/// Whether an egg is still whole: neither smashed nor claimed directly.
bool eggWhole(const Sample& sample, int egg) {
  return !sample.goldenEggsSmashed.contains(egg) && !sample.goldenEggsClaimed.contains(egg);
}

// A smash takes a hammer and breaks the egg, in order from the left: an egg waits until those before it are smashed or
// claimed, and without a hammer nothing breaks; each refusal says why. A smashed or claimed egg greys. What a smash
// finds is the server's roll, so it opens no reward here.
Wire smashesInOrder(int egg) {
  const std::string button = "Button_jindan_" + std::to_string(egg);
  return group({
      // The eggs have no grey face of their own: a broken or claimed one is tinted grey, as a chest taken is.
      runs([egg, button](Preview& preview, scene::Node& root) {
        showBox(root.at<scene::ButtonNode>(button), eggWhole(preview.sample(), egg) ? BoxState::Waiting : BoxState::Taken);
      }),
      onTap(button, runs([egg](Preview& preview, scene::Node&) {
              Sample& sample = preview.sample();
              if (!eggWhole(sample, egg)) return;
              for (int before = 1; before < egg; ++before) {
                if (eggWhole(sample, before)) {
                  showToast(preview, kSmashedInOrder);
                  return;
                }
              }
              if (sample.hammersLeft < kHammersASmash) {
                showToast(preview, kNoHammerLeft);
                return;
              }
              sample.hammersLeft -= kHammersASmash;
              sample.goldenEggsSmashed.insert(egg);
            })),
  });
}

/// Each cell shows what the board in force pays there, and its double mark where the board multiplies it; a cell that
/// the board leaves out holds nothing and bears no mark.
void showDiceCells(Preview& preview, scene::Node& board) {
  const auto& cells = preview.tables().load(data::Config_qDeadTreasury);
  for (int place = 1; place <= data::kDiceBoardCells; ++place) {
    scene::Node& cell = board.at("panel/Node_Cells/cell" + std::to_string(place));
    const data::DiceBoardCell* row = cells.find(place);
    const bool pays = row != nullptr && !row->reward->empty();
    cell.at("itemIcon").visible = pays;
    if (pays) fillSlot(preview, cell.at("itemIcon"), row->reward->front());
    cell.at("Image_multiple").visible = row != nullptr && data::showsMultiple(*row);
  }
}

// The points, as the board labels them.
constexpr const char* kDicePoints = "포인트:";
// The board's rules stand under the name that its free-hunts line gives its hunts.
constexpr const char* kDiceRulesHeading = "보물 찾기";
// The button of an exchange that the points do not cover is tinted grey, as it has no disabled face of its own.
constexpr scene::Colour kDiceGoodsGreyed{128, 128, 128};

/// The points shop of the dice board, on the event shop's frame: its title the board's points-shop art, the points held
/// in place of the flowers, and a row for each of its goods, with what one exchange gives and its price in points. An
/// exchange takes the price and gives the goods, while the points cover it and the goods' limit allows; otherwise its
/// button greys. The event's time left is the server's running clock, and no reset hour is stated for this shop, so
/// those two lines stand hidden.
void fillDiceShop(Preview& preview, scene::Node& shop) {
  shop.at<scene::ImageNode>("panel/Image_4/Image_5").texture = {"artText_jifenshangcheng.png"};
  // The points follow their label as the board's own do, as far from its end as the flowers from theirs.
  auto& label = shop.at<scene::TextNode>("panel/Text_1");
  auto& points = shop.at<scene::TextNode>("panel/myNum");
  const auto labelEnd = [&preview, &label] {
    return label.position.x + (1 - label.anchor.x) * label.extent(preview.canvas()).width * label.scale.x;
  };
  const double gap = points.position.x - points.anchor.x * points.extent(preview.canvas()).width - labelEnd();
  label.setText(kDicePoints);
  points.setText(std::to_string(preview.sample().diceBoard.points));
  points.position.x = labelEnd() + gap + points.anchor.x * points.extent(preview.canvas()).width;
  for (const char* line : {"panel/Text_3", "panel/time", "panel/Text_5"}) shop.at(line).visible = false;
  const auto& goods = preview.tables().load(data::Config_qDTStore);
  scene::Node& list = shop.at("panel/ListView");
  removePlaced(list);
  placeRows(preview, list, rows("", "ui/caochuanjiejian/CaoChuanJieJianShopNode", static_cast<int>(goods.size())).cell(660, 110));
  // The list holds each row in a line of its own.
  std::vector<scene::Node*> laid;
  for (const auto& line : list.children()) {
    for (const auto& row : line->children()) laid.push_back(row.get());
  }
  auto each = goods.begin();
  for (scene::Node* row : laid) {
    if (each == goods.end()) break;
    const data::DiceBoardGoods offered = *each++;
    const bool gives = !offered.item->empty();
    row->at("icon").visible = gives;
    if (gives) {
      const data::Reward item = offered.item->front();
      fillSlot(preview, row->at("icon"), item);
      row->at<scene::TextNode>("name").setText(lookOfReward(preview.tables(), item).name);
      row->at<scene::TextNode>("num").setText(std::to_string(item.count));
    }
    row->at<scene::TextNode>("Text_1").setText(kDicePoints);
    row->at<scene::TextNode>("jifen").setText(std::to_string(offered.price));
    const Sample::DiceBoard& board = preview.sample().diceBoard;
    const auto made = board.exchanged.find(offered.id);
    const bool open = data::diceGoodsExchangeable(offered, board.points, made == board.exchanged.end() ? 0 : made->second);
    auto& button = row->at<scene::ButtonNode>("Button_1");
    button.enabled = open;
    for (scene::Node* face : {static_cast<scene::Node*>(&button), &button.at("Image"), &button.at("Text")}) {
      face->colour = open ? scene::Colour{} : kDiceGoodsGreyed;
    }
    whenTapped(button, [&preview, offered] {
      Sample::DiceBoard& held = preview.sample().diceBoard;
      if (!data::diceGoodsExchangeable(offered, held.points, held.exchanged[offered.id])) return;
      held.points -= offered.price;
      ++held.exchanged[offered.id];
      receive(preview, offered.item->front());
    });
  }
}

// Where a hunt lands, and so what it pays, is the server's roll: the hunt button opens nothing here. The time left,
// the free hunts and the prices are the server's and keep the template's; the points are the sample's.
const Wiring diceBoard = wiring("ui/activity/DeadTreasure").of({
    untitled(),
    runs(showDiceCells),
    runs([](Preview& preview, scene::Node& board) {
      board.at<scene::TextNode>("panel/jifen").setText(std::to_string(preview.sample().diceBoard.points));
    }),
    unanswered("panel/Btn_getTreasure", "where a hunt lands is the server's roll"),
    unanswered("panel/Btn_reset", "what a restart renews and costs is the server's"),
    opensOn("panel/Btn_shop", "CAOCHUANJIEJIANSHOP", runs(fillDiceShop)),
    // The info icon explains the board in the general explanation window, from the board's own tables.
    madeTouchable("panel/Image_intro", "the info icon explains the board"),
    onTap("panel/Image_intro", runs([](Preview& preview, scene::Node&) {
            showExplanation(preview, kDiceRulesHeading,
                            data::diceBoardRules(preview.tables().load(data::Config_qDeadTreasury),
                                                 preview.tables().load(data::Config_qDTWeight)));
          })),
});

/// The count rewards of the ladder in force, in ascending explores.
std::vector<const data::GroupedCountStep*> treasureSteps(Preview& preview) {
  const data::TreasureHouseDraw* draw = preview.tables().load(data::Config_AncTrea).find(kTreasureHouseShown);
  if (draw == nullptr) return {};
  return data::countLadder(preview.tables().load(data::Config_AncTreaProReward), draw->progressId);
}

/// A count reward can be claimed once the period's explores reach it, and only once.
bool claimable(Preview& preview, const data::CountStep& step) {
  const Sample::TreasureHouse& house = preview.sample().treasureHouse;
  return step.times <= house.explores && !house.claimedSteps.contains(step.id);
}

/// The mark on the count rewards' button shows while a count reward can be claimed.
void markClaimableSteps(Preview& preview, scene::Node& root) {
  root.at("panel/tip").visible = treasureHouseStepWaits(preview);
}

/// A step's row: the explores that it takes and its reward, and its claim.
void fillTreasureStep(Preview& preview, scene::Node& row, const data::GroupedCountStep& step) {
  row.at<scene::TextNode>("info").setText(
      data::treasureHouseConditionText(preview.tables().load(data::Config_Language), step.times));
  fillHeldSlots(preview, row, {"pos1", "pos2", "pos3", "pos4"}, step.reward);
  auto& claim = row.at<scene::ButtonNode>("Button_1");
  claim.enabled = claimable(preview, step);
  whenTapped(claim, [&preview, &claim, &step] {
    if (!claimable(preview, step)) return;
    preview.sample().treasureHouse.claimedSteps.insert(step.id);
    claim.enabled = false;
    if (scene::Node* house = preview.findOpen("ui/activity/TreasureHouse")) markClaimableSteps(preview, *house);
    handOver(preview, *step.reward);
  });
}

/// Every step of the ladder in force, in a list that scrolls, each with the explores that it takes and its reward. A
/// step's claim pays its reward once the explores of the period, which the popup shows, have reached it, and once only.
void fillTreasureSteps(Preview& preview, scene::Node& root) {
  const auto steps = treasureSteps(preview);
  root.at<scene::TextNode>("panel/times").setText(std::to_string(preview.sample().treasureHouse.explores));
  scene::Node& list = scrollingList(preview, root.at("panel/Image_1224"), "list");
  if (steps.empty()) return;
  placeRows(preview, list,
            rows("", "ui/activity/TreasureHouseNode", static_cast<int>(steps.size())).scale(0.98).cell(706, 148));
  const auto shown = rowsOf(list);
  for (std::size_t index = 0; index < shown.size() && index < steps.size(); ++index) {
    fillTreasureStep(preview, *shown[index], *steps[index]);
  }
}

/// The gold that one explore, or ten, costs, which each button shows under it.
int explorePrice(Preview& preview, int times) {
  return data::treasureHouseExplorePrice(preview.tables().load(data::Config_GameData), times == 10);
}

void showExplorePrices(Preview& preview, scene::Node& root) {
  root.at<scene::TextNode>("panel/one").setText(std::to_string(explorePrice(preview, 1)));
  root.at<scene::TextNode>("panel/ten").setText(std::to_string(explorePrice(preview, 10)));
}

/// The luck gauge fills with the period's explores (`data::treasureHouseLuck`), its share written above it.
void showLuck(Preview& preview, scene::Node& root) {
  const int luck = data::treasureHouseLuck(preview.sample().treasureHouse.explores);
  root.at<scene::ProgressBarNode>("panel/LoadingBar_1").percent = luck;
  root.at<scene::TextNode>("panel/percent").setText(std::to_string(luck) + "%");
}

/// Explores are paid in gold at the price under their button, and count towards the count rewards and the luck gauge;
/// with too little gold they are refused, as a gold draw is. What they find is the server's draw, so no reward opens
/// here.
Wire explores(std::string_view button, int times) {
  return onTap(button, runs([times](Preview& preview, scene::Node& root) {
                 if (!spendsGold(preview, explorePrice(preview, times))) return;
                 data::addTo(preview.sample().treasureHouse.explores, times);
                 markClaimableSteps(preview, root);
                 showLuck(preview, root);
               }));
}

/// The skip switch's tick shows the player's choice, which a tap on its box turns over.
void connectSkip(Preview& preview, scene::Node& root) {
  scene::Node& tick = root.at("panel/Image_gou");
  tick.visible = preview.sample().treasureHouse.skipsAnimation;
  whenTapped(root.at("panel/Image_631"), [&preview, &tick] {
    bool& skips = preview.sample().treasureHouse.skipsAnimation;
    skips = !skips;
    tick.visible = skips;
  });
}

/// The right column lists, under its caption, what an explore can find while the table's first row is in force, three
/// to a line and scrolling past three lines; with nothing in the row's drop groups it says so. Which of them an explore
/// finds is the server's draw.
void listHouseFinds(Preview& preview, scene::Node& root) {
  constexpr double kCaption = 36;
  scene::Node& area = root.at("panel/bg");
  const scene::Size size = area.extent(preview.canvas());
  for (const char* was : {"caption", "finds"}) {
    if (scene::Node* old = area.find(was)) old->detach().reset();
  }
  const scene::TextRecord caption{.text = data::textOf(preview.tables().load(data::Config_Language), "tss"),
                                  .fontSize = 22,
                                  .hAlign = scene::HAlign::Centre};
  area.add(std::make_unique<scene::TextNode>(
      scene::NodeRecord{.name = "caption", .position = {size.width / 2, size.height - kCaption / 2}, .anchor = {0.5, 0.5}},
      caption));
  scene::Node& list = area.add(std::make_unique<scene::ScrollNode>(
      scene::NodeRecord{.name = "finds", .touch = true, .size = scene::Size{size.width, size.height - kCaption}},
      scene::ScrollRecord{}));
  const data::TreasureHouseDraw* draw = preview.tables().load(data::Config_AncTrea).find(kTreasureHouseShown);
  const std::vector<data::Reward> finds =
      draw ? data::treasureHouseFinds(*draw, preview.tables().load(data::Config_Drop)) : std::vector<data::Reward>{};
  if (finds.empty()) {
    list.add(std::make_unique<scene::TextNode>(
        scene::NodeRecord{.name = "none", .position = {size.width / 2, (size.height - kCaption) / 2}, .anchor = {0.5, 0.5}},
        scene::TextRecord{.text = "내용 없음", .fontSize = 20, .hAlign = scene::HAlign::Centre}));
    return;
  }
  placeRows(preview, list, rows("", kItemSlot, static_cast<int>(finds.size())).columns(3).cell(100, 115));
  const auto slots = rowsOf(list);
  for (std::size_t index = 0; index < slots.size() && index < finds.size(); ++index) {
    fillSlot(preview, *slots[index], finds[index]);
  }
}

/// The info mark explains the house in the general explanation window, under the screen's title.
void explainHouse(Preview& preview, scene::Node& root) {
  const scene::Node* title = root.find("node_top/bg_top/Image_name_bg/title");
  const auto* words = title ? title->as<scene::TextNode>() : nullptr;
  showExplanation(preview, words ? words->text : std::string(), data::treasureHouseRules(treasureSteps(preview)));
}

const Wiring treasureHouse[] = {
    wiring("ui/activity/TreasureHouse").of({
        untitled(),
        each(1, 12, itemIn("panel/pos#").scale(0.8)),
        explores("panel/oneTime", 1),
        explores("panel/tenTime", 10),
        opens("panel/Button_10", "TREASUREHOUSEREWARD"),
        runs(connectSkip),
        madeTouchable("panel/Image_631", "the switch's box takes the taps that tick or untick the skip"),
        runs(listHouseFinds),
        runs(markClaimableSteps),
        runs(showExplorePrices),
        runs(showLuck),
        paints("panel/Image_297", kInnerBack),
        madeTouchable("panel/Image_tishi", "the info mark explains the house"),
        onTap("panel/Image_tishi", runs(explainHouse)),
    }),
    wiring("ui/activity/TreasureHouseReward").of({
        runs(fillTreasureSteps),
    }),
    // Alone, a step's row stands for the count rewards' first step, with its claim; with no step, the list shows no
    // row, and the row only its back.
    wiring("ui/activity/TreasureHouseNode").of({
        each(1, 4, itemIn("pos#")),
        fillsAsFirstRow([](Preview& preview, scene::Node& row) {
          const auto steps = treasureSteps(preview);
          if (steps.empty()) {
            showsNoRow(row, {"info", "pos1", "pos2", "pos3", "pos4", "Button_1"});
            return;
          }
          fillTreasureStep(preview, row, *steps.front());
        }),
    }),
};

// The fortress's gates are the rows of its gates' table, climbed in the order of their numbers; the sample holds how
// many the player has broken (`fortressGatesBroken`), and the next is his current gate. The pages show the last gate
// broken and the current one: the left arrow leads from the current gate to the broken one, whose stamp shows, and
// the right one back; past the current gate none is open yet, so there the right arrow stands disabled, and so does
// the left one on the first gate that the pages can show. The gate on view is the screen's view. Once every gate is
// broken, the last stands on view, broken.
//
// The gate on view fills the page: its number over the pages, its enemy force's name, its description, its five
// captains with their stars and grades, its enemy power beside the label for it, its regular rewards, and, while it is
// not broken yet, its first-clear rewards; an enemy chief's gate not broken yet announces his attack until the banner
// is tapped. A tap on a captain's head opens his preview window, and one on a reward's slot tells what it holds, as
// the reward popup's slots do. The title bar keeps the player's current gate. Where the table holds no row for a gate, its page keeps
// the template's name, captains and description, and no reward shows.
//
// The dots under the gate's name are the pager of those gates (`fortressDots`): a dot a gate, centred under the name at
// the template's spacing, the gate on view's lit and the others dimmed.
void showsFortressGate(Preview& preview, scene::Node& root) {
  constexpr std::string_view kOnView = "fortress gate broken";
  constexpr std::string_view kWarned = "fortress chief announced";
  constexpr int kTemplateDots = 12;
  constexpr double kDotSpacing = 31.3;
  constexpr std::uint8_t kDimmedDot = 90;
  const int broken = std::max(0, preview.sample().fortressGatesBroken);
  const auto& table = preview.tables().load(data::Config_stronghold);
  const int rows = static_cast<int>(table.size());
  // The player's current gate, counted from 0; once every gate of the table is broken, none is ahead of him, and the
  // last stands in its place.
  const bool allBroken = rows > 0 && broken >= rows;
  const int current = allBroken ? rows - 1 : broken;
  const int gates = current > 0 ? 2 : 1;
  const double centre = root.at("Image_title_bg/Text_gateName").position.x;
  root.at<scene::TextNode>("Image_title_bg/Text_curGate").setText(data::fortressGateNumber(current + 1));
  const auto show = [&preview, &root, &table, kOnView, kWarned, gates, current, broken, centre](bool before) {
    before = before && gates > 1;
    preview.view(root)[std::string(kOnView)] = before ? 1 : 0;
    const int place = before ? current - 1 : current;
    const bool isBroken = place < broken;
    const data::FortressGate* gate = data::fortressGateAt(table, place);
    scene::Node& page = root.at("panel/Layout/firstNode");
    setText(root, "panel/text_gate_num", data::fortressGateHeading(gate ? gate->id : place + 1));
    page.at("Image_yijipo").visible = isBroken;
    root.at<scene::ButtonNode>("panel/Button_Left").enabled = !before && gates > 1;
    root.at<scene::ButtonNode>("panel/Button_Right").enabled = before;
    if (scene::Node* was = page.find("power")) was->detach().reset();
    if (gate) {
      setText(root, "Image_title_bg/Text_gateName", gate->name);
      setText(page, "txt_des", gate->desc);
      const auto& heroes = preview.tables().load(data::Config_Hero);
      for (std::size_t n = 0; n < data::kFortressEnemies; ++n) {
        scene::Node& head = page.at("icon" + std::to_string(n + 1));
        const data::Hero* enemy = n < gate->enemies.size() ? heroes.find(gate->enemies[n].heroId) : nullptr;
        head.visible = enemy != nullptr;
        if (enemy) {
          // The head's captain is the gate's: his preview shows him as the head does, not as the player's own.
          const HeldAs asTheGateHolds{.level = 1, .star = gate->enemies[n].star, .rank = gate->enemies[n].grade};
          fillPortraitCard(preview, head, *enemy, asTheGateHolds);
          for (const char* part : {"bg", "layout"}) {
            whenTapped(head.at(part),
                       [&preview, id = enemy->id, asTheGateHolds] { openCaptainPreview(preview, id, asTheGateHolds); });
          }
        }
      }
      // The page has no node for the enemy's power: it stands right of its label, on the page's bottom line.
      const scene::Node& label = page.at("image_fight");
      const scene::Rect drawn = label.bounds(preview.canvas());
      constexpr scene::Colour kGold{255, 210, 90};
      page.add(std::make_unique<scene::TextNode>(
          scene::NodeRecord{.name = "power", .colour = kGold, .position = {drawn.right() + 10, label.position.y}, .anchor = {0, 0.5}},
          scene::TextRecord{.text = std::to_string(gate->power), .fontSize = 24, .shadow = scene::Shadow{}}));
    }
    // The regular rewards, doubled and marked on the fortress's double-drop day; the first-clear ones while the gate
    // still offers them.
    const bool doubled = doubleDropRuns(preview, preview.tables().load(data::Config_GameData).doubleDrop.kingdomFortress);
    const std::vector<data::Reward> regular = gate ? *gate->reward : std::vector<data::Reward>{};
    const std::vector<data::Reward> first = gate && !isBroken ? *gate->firstReward : std::vector<data::Reward>{};
    for (std::size_t slot = 1; slot <= data::kFortressRewards; ++slot) {
      const std::string number = std::to_string(slot);
      scene::Node& icon = root.at("panel/icon" + number);
      icon.visible = slot <= regular.size();
      if (icon.visible) {
        data::Reward paid = regular[slot - 1];
        if (doubled) paid.count = data::saturatedSum(paid.count, paid.count);
        fillSlot(preview, icon, paid);
        explainOnTap(preview, icon, paid);
      }
      root.at("panel/Image_Double" + number).visible = doubled && icon.visible;
      scene::Node& once = root.at("panel/icon" + number + "_first");
      once.visible = slot <= first.size();
      if (once.visible) {
        fillSlot(preview, once, first[slot - 1]);
        explainOnTap(preview, once, first[slot - 1]);
      }
    }
    root.at("panel/Image_ruddle_first").visible = !first.empty();
    const bool warned = preview.view(root).contains(std::string(kWarned));
    root.at("panel/Image_warning_bg").visible = gate && gate->chief && !isBroken && !warned;
    const auto dots = data::fortressDots(gates, before ? 0 : gates - 1);
    const auto shown = std::ranges::count_if(dots, &data::FortressDot::shown);
    for (int n = 1; n <= kTemplateDots; ++n) {
      scene::Node& dot = root.at("Image_title_bg/p" + std::to_string(n));
      const bool ours = n <= data::kFortressDots && dots[static_cast<std::size_t>(n - 1)].shown;
      dot.visible = ours;
      if (!ours) continue;
      dot.opacity = dots[static_cast<std::size_t>(n - 1)].onView ? 255 : kDimmedDot;
      dot.position.x = centre + kDotSpacing * (n - 1 - static_cast<double>(shown - 1) / 2);
    }
  };
  const Preview::View& view = preview.view(root);
  const auto kept = view.find(kOnView);
  show(kept != view.end() && kept->second == 1);
  whenTapped(root.at("panel/Button_Left"), [show] { show(true); });
  whenTapped(root.at("panel/Button_Right"), [show] { show(false); });
  whenTapped(root.at("panel/Image_warning_bg"), [&preview, &root, kWarned] {
    preview.view(root)[std::string(kWarned)] = 1;
    root.at("panel/Image_warning_bg").visible = false;
  });
}

// A sweep breaks again the gates that the player has broken, once a day, and pays their regular rewards, doubled on
// the fortress's double-drop day; what it costs is the server's. With no gate broken, or once swept today, it stands
// disabled.
void sweepsFortress(Preview& preview, scene::Node& root) {
  const auto paid = [&preview] {
    if (preview.sample().today.fortressSwept) return std::vector<data::Reward>{};
    return data::fortressSweep(preview.tables().load(data::Config_stronghold), preview.sample().fortressGatesBroken,
                               doubleDropRuns(preview, preview.tables().load(data::Config_GameData).doubleDrop.kingdomFortress));
  };
  auto& sweep = root.at<scene::ButtonNode>("panel/btn_saodang");
  sweep.enabled = !paid().empty();
  whenTapped(sweep, [&preview, &sweep, paid] {
    const std::vector<data::Reward> rewards = paid();
    if (rewards.empty()) return;
    preview.sample().today.fortressSwept = true;
    sweep.enabled = false;
    handOver(preview, rewards);
  });
}

/// The fortress's resets left today: those that the VIP level allows (`strongHoldBuyTimes`), less those made.
int fortressResetsLeft(Preview& preview) {
  const data::VipLevel* vip = data::vipLevelFor(preview.tables().load(data::Config_Vip), preview.sample().player.vipExp);
  return std::max(0, (vip ? vip->strongHoldBuyTimes : 0) - preview.sample().today.fortressResets);
}

// The resets are the VIP level's purchases, at no price of their own; each takes one of the day's. What a reset
// restores, the gates broken and the attempts, is the server's, which holds the gates. With none left, the reset
// says that a higher VIP level allows more.
void resetsFortress(Preview& preview, scene::Node& root) {
  auto& count = root.at<scene::TextNode>("panel/Text_resetTimes");
  const std::size_t digits = count.text.find_last_not_of("0123456789");
  count.setText(count.text.substr(0, digits == std::string::npos ? 0 : digits + 1) + std::to_string(fortressResetsLeft(preview)));
  whenTapped(root.at("panel/btn_reset"), [&preview] {
    if (fortressResetsLeft(preview) <= 0) {
      if (const std::string* text = data::findText(preview.tables().load(data::Config_Language), data::MixedKey(std::string("csbz")))) {
        showToast(preview, *text);
      }
      return;
    }
    ++preview.sample().today.fortressResets;
  });
}

/// The fortress's rules mark tells its rules under its name, with the values that the tables give: its open level, the
/// resets that the VIP level allows a day, and the days of its double drop.
void explainsFortress(Preview& preview, scene::Node&) {
  const data::GameData& game = preview.tables().load(data::Config_GameData);
  const auto feature = game.newBie.openLvs.find("kingdomFortress");
  const data::VipLevel* vip = data::vipLevelFor(preview.tables().load(data::Config_Vip), preview.sample().player.vipExp);
  // The days of its double drop are those on which the double-drop rule gives the day to the fortress.
  showExplanation(preview, feature == game.newBie.openLvs.end() ? std::string() : feature->second.name,
                  data::fortressRules(feature == game.newBie.openLvs.end() ? 0 : feature->second.lv,
                                      vip ? vip->strongHoldBuyTimes : 0,
                                      data::doubleDropDaysOf(preview.tables().load(data::Config_DoubleDrop),
                                                             game.doubleDrop.kingdomFortress)));
}

const Wiring fortress = wiring("ui/activity/KingdomFortress").of({
    untitled(),
    hides("panel/Layout/secondNode"),
    runs(showsFortressGate),
    madeTouchable("panel/Image_warning_bg", "a tap on the banner puts the chief's announcement away"),
    unanswered("panel/btn_Fight", "a gate is taken in a battle, which the preview leaves out"),
    runs(sweepsFortress),
    runs(resetsFortress),
    // The fortress's shop is the market, where the silver that its gates bring is spent.
    opensFeature("Image_title_bg/Button_Shop", "SHOPUI", "shop"),
    onTap("Image_title_bg/Image_intro", runs(explainsFortress)),
    madeTouchable("Image_title_bg/Image_intro", "the rules mark tells the fortress's rules"),
});

const Wiring goldenEggs = wiring("ui/activity/ZaJinDan").of({
    paints("Image_2", kPopupBack),
    paints("Image_7", kInnerBack),
    paints("Image_10", kRowBack),
    // The corner's picture is the hammer that every smash takes, as the count of hammers left shows it.
    paints("Image_17", "activity_chuizi.png"),
    runs([](Preview& preview, scene::Node& root) {
      root.at<scene::TextNode>("Text_number").setText(std::to_string(preview.sample().hammersLeft));
    }),
    // The rewards obtained are the server's: their list stays empty.
    each(1, 5, [](int n) { return moves("Icon_" + std::to_string(n), 335 + 97 * n, 442); }),
    each(1, kEggs, std::function<Wire(int)>(smashesInOrder)),
    each(1, kEggs, std::function<Wire(int)>(claimsOnceSure)),
    // The reset sets the three eggs up again for a new round: every egg smashed is whole again and every direct claim
    // spent is renewed, and it costs no hammer and no money.
    // Before any egg is smashed or claimed it has nothing to renew, and greys.
    runs([](Preview& preview, scene::Node& root) {
      root.at<scene::ButtonNode>("Button_14").enabled =
          !preview.sample().goldenEggsClaimed.empty() || !preview.sample().goldenEggsSmashed.empty();
    }),
    onTap("Button_14", runs([](Preview& preview, scene::Node&) {
            preview.sample().goldenEggsClaimed.clear();
            preview.sample().goldenEggsSmashed.clear();
          })),
});

// While a round runs, its clock and its catch stand in the place of the best round, and the ready art over the count.
constexpr const char* kShownInRound[] = {"Image_294", "Node_jifen/txt_time", "Node_jifen/txt_countDown",
                                         "Node_jifen/txt_count_Copy", "Node_jifen/txt_count"};
constexpr const char* kHiddenInRound[] = {"Image_59", "Node_jifen/txt_maxNum_Copy", "Node_jifen/txt_maxNum"};

void showRound(scene::Node& panel, bool running) {
  for (const char* path : kShownInRound) panel.at(path).visible = running;
  for (const char* path : kHiddenInRound) panel.at(path).visible = !running;
}

/// Shows the tries left, the flowers held and the best round of the sample.
void showFlowers(Preview& preview, scene::Node& panel) {
  const Sample::FlowerCatching& flowers = preview.sample().flowerCatching;
  panel.at<scene::TextNode>("txt_leftCount").setText(std::to_string(flowers.tries));
  panel.at<scene::TextNode>("Node_jifen/txt_haveNum").setText(std::to_string(flowers.held));
  panel.at<scene::TextNode>("Node_jifen/txt_maxNum").setText(std::to_string(flowers.bestRound));
}

constexpr std::string_view kFlowerPanel = "ui/caochuanjiejian/CaoChuanJieJianMainPanel";

/// Shows the event's time left in days and hours.
Wire::Code showTimeLeft(std::string text) {
  return [text = std::move(text)](Preview& preview, scene::Node& root) {
    const std::chrono::seconds left(preview.sample().flowerCatching.secondsLeft);
    root.at<scene::TextNode>(text).setText(data::daysAndHoursText(left));
  };
}

void countFlowersHeld(Preview& preview, scene::Node& shop) {
  shop.at<scene::TextNode>("panel/myNum").setText(std::to_string(preview.sample().flowerCatching.held));
}

// Whether a round runs, and where the player has steered the ship, in points from the screen's left: the panel's view.
constexpr std::string_view kRoundRuns = "flower round runs";
constexpr std::string_view kShipAt = "ship steered to";

bool roundRuns(Preview& preview, const scene::Node& panel) {
  const Preview::View& view = preview.view(panel);
  const auto runs = view.find(kRoundRuns);
  return runs != view.end() && runs->second != 0;
}

/// The round is over: its catch goes to the stock, and the result tells the catch, the stock before it and the best
/// round.
void endRound(Preview& preview, scene::Node& panel) {
  preview.view(panel)[std::string(kRoundRuns)] = 0;
  showRound(panel, false);
  panel.at<scene::TextNode>("txt_counting").setText("");
  Sample::FlowerCatching& flowers = preview.sample().flowerCatching;
  const data::FlowerStock before{flowers.held, flowers.bestRound};
  const int caught = data::catchSoFar(flowers.roundCatch, data::kFlowerRound);
  const data::FlowerStock after = data::afterRound(before, caught);
  flowers.held = after.held;
  flowers.bestRound = after.bestRound;
  showFlowers(preview, panel);
  panel.at<scene::TextNode>("Node_jifen/txt_count").setText(std::to_string(caught));
  preview.openFilled("CAOCHUANRESULT", [caught, before, after](Preview&, scene::Node& result) {
    result.at<scene::TextNode>("panel/Text_getnum").setText(std::to_string(caught));
    result.at<scene::TextNode>("panel/Text_havenum").setText(std::to_string(before.held));
    result.at<scene::TextNode>("panel/Text_macnum").setText(std::to_string(after.bestRound));
  });
}

/// The seconds of a round's start over which the ready art shows and the large count counts down to it: "3", "2", "1".
constexpr int kReadySeconds = 3;

/// Shows a running round's clock, its start and its catch so far, the seconds passed since it started.
void showRoundClock(scene::Node& panel, const std::vector<data::CatchKind>& kinds, double passed) {
  const int round = static_cast<int>(data::kFlowerRound.count());
  const int elapsed = static_cast<int>(std::floor(passed));
  panel.at<scene::TextNode>("Node_jifen/txt_countDown").setText(std::to_string(std::max(0, round - elapsed)));
  const bool ready = elapsed < kReadySeconds;
  panel.at("Image_294").visible = ready;
  panel.at<scene::TextNode>("txt_counting").setText(ready ? std::to_string(kReadySeconds - elapsed) : "");
  const int caught = data::catchSoFar(kinds, std::chrono::duration<double>(passed));
  panel.at<scene::TextNode>("Node_jifen/txt_count").setText(std::to_string(caught));
}

/// A round takes a try and runs for half a minute, its clock counting the seconds left down from "30", then ends. With
/// none left it starts nothing, and the dialog says that the day's tries are used and what one more costs. While one
/// runs, a tap starts no other.
void startRound(Preview& preview, scene::Node& panel) {
  if (roundRuns(preview, panel)) return;
  Sample::FlowerCatching& flowers = preview.sample().flowerCatching;
  if (flowers.tries <= 0) {
    showMessage(preview, {data::dialogs::kOutOfFlowerRounds, {std::to_string(flowers.tryPrice)}});
    return;
  }
  --flowers.tries;
  preview.view(panel)[std::string(kRoundRuns)] = 1;
  showFlowers(preview, panel);
  showRound(panel, true);
  showRoundClock(panel, flowers.roundCatch, 0);
  const double seconds = static_cast<double>(data::kFlowerRound.count());
  auto passed = std::make_shared<double>(0);
  preview.watch(panel, [&preview, &panel, passed, seconds](double step) {
    if (*passed >= seconds) return false;
    const std::vector<data::CatchKind>& kinds = preview.sample().flowerCatching.roundCatch;
    const bool sameSecond = std::floor(*passed) == std::floor(*passed + step);
    const bool sameCatch = data::catchSoFar(kinds, std::chrono::duration<double>(*passed)) ==
                           data::catchSoFar(kinds, std::chrono::duration<double>(*passed + step));
    *passed += step;
    showRoundClock(panel, kinds, std::min(*passed, seconds));
    return !sameSecond || !sameCatch;
  });
  preview.after(panel, seconds, [&preview, &panel] { endRound(preview, panel); });
}

/// While a round runs, a slide across the play field steers the ship left or right as far as the finger goes, and no
/// further than keeps it whole on the screen; between rounds it stays where it was steered.
void steersShip(Preview& preview, scene::Node& panel) {
  scene::Node& ship = panel.at("Image_ship");
  const Preview::View& view = preview.view(panel);
  if (const auto steered = view.find(kShipAt); steered != view.end()) ship.position.x = steered->second;
  panel.at("img_bg").onSlide = [&preview, &panel](double across) {
    if (!roundRuns(preview, panel)) return;
    scene::Node& steered = panel.at("Image_ship");
    const double half = std::ceil(steered.extent(preview.canvas()).width * std::abs(steered.scale.x) / 2);
    const double x = std::round(steered.position.x + across);
    steered.position.x = std::clamp(x, half, scene::kDesignSize.width - half);
    preview.view(panel)[std::string(kShipAt)] = static_cast<int>(steered.position.x);
  };
}

// A tap on the play field, or on its prompt, starts a round, which ends when its clock runs out.
/// Shows what a place on the board pays, from the left in the slots `node3`, `node1`, `node2` under a node; the slots
/// that it does not need stay hidden.
void showFlowerPlaceRewards(Preview& preview, scene::Node& slots, int place) {
  const data::RankBandReward* paid = data::flowerRankReward(preview.tables().load(data::Config_archeryRank), place);
  const std::vector<data::Reward> rewards = paid ? *paid->reward : std::vector<data::Reward>{};
  constexpr int kFromTheLeft[] = {3, 1, 2};
  for (std::size_t at = 0; at < std::size(kFromTheLeft); ++at) {
    scene::Node& anchor = slots.at("node" + std::to_string(kFromTheLeft[at]));
    scene::Node* face = anchor.search("qualityBg");
    anchor.visible = at < rewards.size() && face != nullptr && face->parent() != nullptr;
    if (anchor.visible) fillSlot(preview, *face->parent(), rewards[at]);
  }
}

/// The board: the other players' best rounds, which the server sends, with the player's own among them, by the board's
/// order. The others' names are the server's and keep the template's stand-in; the player's row gives his own.
data::FlowerStanding flowerStandingOf(const Sample& sample) {
  std::vector<data::FlowerBoardEntry> others;
  for (const int best : sample.flowerCatching.othersBestRounds) others.push_back({"", best});
  const std::string own = data::nameWithServerTag(sample.player.serverTag, sample.player.name);
  return data::flowerStanding(std::move(others), {own, sample.flowerCatching.bestRound});
}

/// A row of the board: its place, its player's name where it is the player's own, his best round and what the place
/// pays.
void showFlowerPlace(Preview& preview, scene::Node& row, const data::FlowerBoardEntry& entry, int place) {
  row.at<scene::TextNode>("rankNum").setText(std::to_string(place));
  if (!entry.name.empty()) row.at<scene::TextNode>("Text_Name").setText(entry.name);
  row.at<scene::TextNode>("Text_Score").setText(std::to_string(entry.bestRound));
  showFlowerPlaceRewards(preview, row, place);
}

/// Ranks count down the board from 1, each row with its player's best round and what its place pays; the places that
/// the board does not fill stand empty. The footer gives the player's own place, his best round and what his place
/// pays, whose slots stand in the place of the basis note. A player whose rounds have caught nothing, or who has played
/// none, stands on no board: his place reads a dash, as the archery contest's ranking writes for a player with no
/// place, and the basis note stays.
void showFlowerBoard(Preview& preview, scene::Node& ranking) {
  const data::FlowerStanding standing = flowerStandingOf(preview.sample());
  std::size_t at = 0;
  for (scene::Node* row : rowsOf(ranking.at("panel/Image_1625"))) {
    row->visible = at < standing.board.size();
    if (!row->visible) continue;
    const data::FlowerBoardEntry& entry = standing.board[at++];
    showFlowerPlace(preview, *row, entry, static_cast<int>(at));
  }
  const bool placed = standing.place > 0;
  ranking.at<scene::TextNode>("panel/rank").setText(placed ? std::to_string(standing.place) : "-");
  ranking.at<scene::TextNode>("panel/score").setText(std::to_string(preview.sample().flowerCatching.bestRound));
  ranking.at("panel/Text_1").visible = !placed;
  ranking.at("panel/condition1").visible = placed;
  scene::Node& panel = ranking.at("panel");
  if (placed) {
    showFlowerPlaceRewards(preview, panel, standing.place);
  } else {
    for (const char* slot : {"node3", "node1", "node2"}) panel.at(slot).visible = false;
  }
}

const Wiring flowerCatching[] = {
    wiring(kFlowerPanel).of({
        untitled(),
        paints("img_bg", kSeaPicture, {1334, 750}),
        paints("Image_ship", kShipPicture, {401, 201}),
        // The event's time left runs on the server's clock; the sample's stands still.
        runs(showTimeLeft("txt_leftTime")),
        runs(showFlowers),
        // Before a round nothing is counted down: the large count stands empty until a round starts.
        runs([](Preview&, scene::Node& panel) {
          if (!panel.at("Image_294").visible) panel.at<scene::TextNode>("txt_counting").setText("");
        }),
        onTap("Image_59", runs(startRound)),
        madeTouchable("Image_59", "a tap on the play field starts a round, and the prompt stands in its middle"),
        onTap("img_bg", runs(startRound)),
        madeTouchable("img_bg", "the play field takes the tap that starts a round and the slides that steer the ship"),
        runs(steersShip),
        opens("Button_reword", "CAOCHUANJIEJIANRANK"),
        opensOn("Button_store", "CAOCHUANJIEJIANSHOP", runs(countFlowersHeld)),
        opens("Button_help", "CAOCHUANJIEJIANHELP"),
    }),
    // Each kind of rule 6 stands in the picture that it wears as it falls in a round.
    wiring("ui/caochuanjiejian/CaoChuanJieJianHelp").of({
        paints("panel/Image_6", data::catchKindPicture(data::CatchKind::RedRose), {100, 68}),
        paints("panel/Image_7", data::catchKindPicture(data::CatchKind::PinkRose), {100, 68}),
        paints("panel/Image_8", data::catchKindPicture(data::CatchKind::Leaf), {100, 68}),
    }),
    // Opened with no round just ended, the result shows what stands: nothing caught, the flowers held and the best
    // round. After a round the round fills it with its own catch.
    wiring("ui/caochuanjiejian/CaochuanResult").of({
        runs([](Preview& preview, scene::Node& result) {
          const Sample::FlowerCatching& flowers = preview.sample().flowerCatching;
          result.at<scene::TextNode>("panel/Text_getnum").setText("0");
          result.at<scene::TextNode>("panel/Text_havenum").setText(std::to_string(flowers.held));
          result.at<scene::TextNode>("panel/Text_macnum").setText(std::to_string(flowers.bestRound));
        }),
        closes("panel/Button_1"),
    }),
    // The board's five places, ordered by the best rounds; the other players' names and rounds are the server's.
    wiring("ui/caochuanjiejian/CaoChuanJieJianRank").of({
        rows("panel/Image_1625", "ui/caochuanjiejian/CaoChuanJieJianRankNode", 5).cell(782, 53),
        shows("panel/Text_418"),
        shows("panel/score"),
        runs(showFlowerBoard),
    }),
    // Opened by itself, a row stands for the board's first place.
    wiring("ui/caochuanjiejian/CaoChuanJieJianRankNode")
        .of({each(1, 3, itemIn("node#")), runs([](Preview& preview, scene::Node& row) {
               const data::FlowerStanding standing = flowerStandingOf(preview.sample());
               if (!standing.board.empty()) showFlowerPlace(preview, row, standing.board.front(), 1);
             })}),
    wiring("ui/caochuanjiejian/CaoChuanJieJianShop").of({
        paints("panel/bg", kInnerBack),
        paints("panel/Image_3", kFigurePicture),
        // The offers are the rows of the shop's exchange table, which has none, so the list holds none.
        runs(countFlowersHeld),
        runs(showTimeLeft("panel/time")),
    }),
};

constexpr const char* kMaterials[] = {"Text_shuzhong", "Text_shuidi", "Text_huafei"};
// The held amounts keep the template's green while they cover a row's cost, and turn red where they fall short; the
// button of an exchange that they do not cover is tinted grey, as it has no disabled face of its own.
constexpr scene::Colour kExchangeCovered{79, 243, 41};
constexpr scene::Colour kExchangeShort{255, 60, 60};
constexpr scene::Colour kExchangeGreyed{128, 128, 128};
/// The pictures of the seeds, the dew and the fertiliser, as the exchange rows draw them.
constexpr const char* kMaterialPictures[] = {"nvwangbaoku_shuzhong.png", "nvwangbaoku_shuidi.png", "nvwangbaoku_huafei.png"};

/// The materials held, which every exchange row shows, and the top bar of the materials page.
void showMaterials(Preview& preview, scene::Node& row) {
  const std::vector<int>& held = preview.sample().treasuryMaterials;
  for (std::size_t material = 0; material < std::size(kMaterials) && material < held.size(); ++material) {
    row.at<scene::TextNode>(kMaterials[material]).setText(std::to_string(held[material]));
  }
}

/// The top bar of the materials page shows each material's picture over the amount held.
void showMaterialsHeld(Preview& preview, scene::Node& page) {
  scene::Node& bar = page.at("Node_Top");
  showMaterials(preview, bar);
  for (std::size_t material = 0; material < std::size(kMaterialPictures); ++material) {
    scene::Node& slot = bar.at("icon" + std::to_string(material + 1));
    slot.at<scene::ImageNode>("icon").texture = {kMaterialPictures[material]};
    slot.at("itemNum").visible = false;
  }
}

// The claims of the seed tracks' steps, kept with the events' steps: a login step by its day, an online step by its
// minutes.
constexpr std::string_view kTreasuryLoginClaims = "treasuryLoginDays";
constexpr std::string_view kTreasuryOnlineClaims = "treasuryOnlineMinutes";
/// The claim word of a step already claimed, greyed.
constexpr scene::Colour kStepClaimed{128, 128, 128};

/// A step of the seed tracks as the state stands.
struct SeedStep {
  std::string path;
  std::pair<std::string, int> claim;
  bool online;
  bool reached;
  bool current;
};

std::vector<SeedStep> seedSteps(const Sample& sample) {
  std::vector<SeedStep> steps;
  const int days = sample.events.loginDays;
  for (int day = 1; day <= data::kTreasuryLoginDays; ++day) {
    steps.push_back({"Node_1/sign/Day" + std::to_string(day), {std::string(kTreasuryLoginClaims), day}, false, day <= days, day == days});
  }
  const int minutes = sample.events.onlineMinutes;
  const int counted = data::treasuryOnlineStepCounted(minutes);
  for (std::size_t step = 0; step < data::kTreasuryOnlineMinutes.size(); ++step) {
    const int needed = data::kTreasuryOnlineMinutes[step];
    steps.push_back({"Node_1/online/Online" + std::to_string(step + 1), {std::string(kTreasuryOnlineClaims), needed}, true, minutes >= needed, static_cast<int>(step) + 1 == counted});
  }
  return steps;
}

/// Every step of the two seed tracks pays tree seeds, in the seed picture of the top bar. A step reached shows the
/// claim word under its slot, greyed once it is claimed; a step ahead shows none. The current login day and the
/// online step whose time is being counted are lit. A tap on the slot of a step reached and not yet claimed claims it:
/// its seeds join those held, which the top bar shows.
void showSteps(Preview& preview, scene::Node& page) {
  const RewardLook seeds{.picture = kMaterialPictures[0], .name = "수종"};
  for (const SeedStep& step : seedSteps(preview.sample())) {
    scene::Node& cell = page.at(step.path);
    fillSlotWith(cell.at("icon"), seeds, data::treasuryStepSeeds(step.online));
    scene::Node& state = cell.at("state");
    state.visible = step.reached;
    state.colour = preview.sample().events.claimed.contains(step.claim) ? kStepClaimed : scene::Colour{};
    cell.at("current").visible = step.current;
    // Only a step that waits to be claimed answers a tap on its slot.
    scene::Node& slot = cell.at("icon/bg");
    slot.onTap = nullptr;
    if (!step.reached || preview.sample().events.claimed.contains(step.claim) || preview.sample().treasuryMaterials.empty()) {
      continue;
    }
    whenTapped(slot, [&preview, &page, step] {
      Sample& sample = preview.sample();
      if (sample.treasuryMaterials.empty() || !sample.events.claimed.insert(step.claim).second) return;
      sample.treasuryMaterials[0] += data::treasuryStepSeeds(step.online);
      showMaterialsHeld(preview, page);
      showSteps(preview, page);
    });
  }
}

/// The dew row holds the dew of the stages cleared and not yet claimed, as the plain dew picture with its count. Its
/// claim adds that dew to what is held, which the page's top bar shows, and leaves the row empty; with none waiting it
/// does nothing.
void showDewRow(Preview& preview, scene::Node& row) {
  auto& rule = row.at<scene::TextNode>("Text_1");
  rule.setText(data::fillPositional(rule.text, {std::to_string(preview.sample().dewPerStage)}));
  row.at("Image_6/icon").visible = false;
  row.at("Image_6/Image_8").visible = true;
  // The red line under the rule counts the stages cleared whose dew waits to be claimed.
  const auto showWaiting = [&preview, &row] {
    const Sample& sample = preview.sample();
    row.at<scene::TextNode>("Text_3").setText("x" + std::to_string(sample.dewStagesUnclaimed * sample.dewPerStage));
    row.at<scene::TextNode>("Text_2").setText(fmt::format("수령 대기 관문: {}개", std::max(sample.dewStagesUnclaimed, 0)));
  };
  showWaiting();
  // With no dew waiting the claim has nothing to give, and greys.
  auto& claim = row.at<scene::ButtonNode>("Button_1");
  claim.enabled = treasuryDewWaits(preview);
  whenTapped(claim, [&preview, &row, &claim, showWaiting] {
    Sample& sample = preview.sample();
    if (!treasuryDewWaits(preview)) return;
    sample.treasuryMaterials[1] += sample.dewStagesUnclaimed * sample.dewPerStage;
    sample.dewStagesUnclaimed = 0;
    showWaiting();
    claim.enabled = false;
    for (scene::Node* page = row.parent(); page != nullptr; page = page->parent()) {
      if (page->find("Node_Top/Text_shuidi") != nullptr) return showMaterialsHeld(preview, *page);
    }
  });
}

/// What an exchange row costs of each material, as its cost parts read.
std::vector<int> exchangeCosts(scene::Node& row) {
  std::vector<int> costs;
  for (const char* material : kMaterials) costs.push_back(numberIn(row, std::string(material) + "_0"));
  return costs;
}

/// Whether the materials held cover an exchange's cost of each.
bool exchangeCovered(const Sample& sample, const std::vector<int>& costs) {
  const std::vector<int>& held = sample.treasuryMaterials;
  for (std::size_t material = 0; material < costs.size(); ++material) {
    if (material >= held.size() || held[material] < costs[material]) return false;
  }
  return true;
}

/// An exchange row shows the materials held, a material that falls short of its cost in red, and greys its button
/// while the materials held do not cover the cost.
void showExchangeRow(Preview& preview, scene::Node& row) {
  showMaterials(preview, row);
  const std::vector<int> costs = exchangeCosts(row);
  const std::vector<int>& held = preview.sample().treasuryMaterials;
  for (std::size_t material = 0; material < std::size(kMaterials); ++material) {
    const bool short_ = material >= held.size() || held[material] < costs[material];
    row.at<scene::TextNode>(kMaterials[material]).colour = short_ ? kExchangeShort : kExchangeCovered;
  }
  auto& button = row.at<scene::ButtonNode>("Button_1");
  const bool covered = exchangeCovered(preview.sample(), costs);
  button.enabled = covered;
  // Its face is blank: the grey shows on its icon and its label.
  for (scene::Node* face : {static_cast<scene::Node*>(&button), &button.at("Image"), &button.at("Text")})
    face->colour = covered ? scene::Colour{} : kExchangeGreyed;
}

/// An exchange takes its cost of each material from the stock, which every row of the list shows, and pays out. What
/// it pays is the server's, so no reward opens here.
void exchangeMaterials(Preview& preview, scene::Node& row) {
  const std::vector<int> costs = exchangeCosts(row);
  if (!exchangeCovered(preview.sample(), costs)) return;
  std::vector<int>& held = preview.sample().treasuryMaterials;
  for (std::size_t material = 0; material < costs.size(); ++material) held[material] -= costs[material];
  // The rows stand in blocks within the list.
  if (scene::Node* list = row.parent() != nullptr ? row.parent()->parent() : nullptr) {
    for (const auto& block : list->children()) {
      for (const auto& other : block->children()) {
        if (other->find(kMaterials[0]) != nullptr) showExchangeRow(preview, *other);
      }
    }
  }
}

const Wiring queensTreasury[] = {
    wiring("ui/nvwangbaoku/NvWangBaoKu").of({
        paints("panel/Image_3", kPopupBack),
        runs([](Preview& preview, scene::Node& root) {
          root.at<scene::TextNode>("panel/Text_16").setText(data::exchangeClosingText(preview.sample().schedule.treasuryClosing));
        }),
        tabs({
            tab("panel/Node_Left/Button_1", holds("panel/Node_Right", "ui/nvwangbaoku/NvWangBaokuZhiShu")),
            tab("panel/Node_Left/Button_2", rows("panel/Node_Right/bg", "ui/nvwangbaoku/NvWangBaokuDuiHuanNode", 3).cell(888, 134)),
        }),
    }),
    // The online time is the day's, as the other online rewards count it, in the clock form of the steps' labels.
    wiring("ui/nvwangbaoku/NvWangBaokuZhiShu").of({
        runs(showMaterialsHeld),
        runs(showSteps),
        runs([](Preview& preview, scene::Node& page) {
          const std::chrono::minutes online{preview.sample().events.onlineMinutes};
          page.at<scene::TextNode>("Node_1/online/zaixian").setText("오늘 접속 " + data::clockCountdownText(online));
        }),
        tabs({each(1, 3, tab("Node_Top/Button_#", shows("Node_#")))}),
        rows("Node_2/ListView", "ui/nvwangbaoku/NvWangBaoKuLuShuiNode", 1).cell(880, 112),
        rows("Node_3/ListView", "ui/nvwangbaoku/NvWangBaoKuHuaFeiNode", 1).cell(880, 107),
    }),
    wiring("ui/nvwangbaoku/NvWangBaokuDuiHuanNode").of({runs(showExchangeRow), onTap("Button_1", runs(exchangeMaterials))}),
    wiring("ui/nvwangbaoku/NvWangBaoKuLuShuiNode").of({runs(showDewRow)}),
    wiring("ui/nvwangbaoku/NvWangBaoKuHuaFeiNode").of({opens("Button_1", "NVWANGBAOKUHUAFEIXIANGQING")}),
    wiring("ui/nvwangbaoku/NvWangBaoKuHuaFeiXiangQing").of({closes("panel/Button")}),
};

/// The banned row shows the captains that the stage on view bans, each by his head in its slot; the slots past them go.
void showBannedCaptains(Preview& preview, scene::Node& root) {
  const std::vector<const data::Hero*> banned =
      data::sevenStageBans(preview.tables().load(data::Config_Hero), preview.sample().sevenStages.stage);
  for (std::size_t slot = 0; slot < 5; ++slot) {
    scene::Node& icon = root.at("panel/Node_BanHero/Node_Ban" + std::to_string(slot + 1));
    icon.visible = slot < banned.size();
    if (!icon.visible) continue;
    fillSlot(preview, icon, data::Reward{data::RewardType::Captain, banned[slot]->id, 1});
    // A captain is banned, not counted.
    icon.at("itemNum").visible = false;
  }
}

/// The names of the stages, in their order.
const std::vector<std::string>& stageNames(Preview& preview) {
  return data::textListOf(preview.tables().load(data::Config_Language), "qijinqichu", "chapter");
}

/// Titles the stage screen with a stage's name, counted from 1. A stage that the list does not name keeps the
/// template's text.
void titleStage(Preview& preview, scene::Node& screen, int stage) {
  const auto& names = stageNames(preview);
  if (stage >= 1 && stage <= std::ssize(names)) {
    screen.at<scene::TextNode>("panel/Text_CityName").setText(names[stage - 1]);
  }
}

/// Each stage of the map bears the name and the picture that the stage lists give it; a stage takes no touch. The
/// effects mark the stage that the run stands at.
void nameStages(Preview& preview, scene::Node& root) {
  for (int stage = 1; stage <= 7; ++stage) {
    scene::Node& city = root.at("panel/Node_City" + std::to_string(stage));
    for (const char* effect : {"BaseSprite_100098", "BaseSprite_100099"}) {
      city.at(effect).visible = stage == preview.sample().sevenStages.stage;
    }
  }
  const auto& names = stageNames(preview);
  const auto& pictures = preview.tables().load(data::Config_UIPath).qijinqichu;
  for (std::size_t stage = 0; stage < names.size() && stage < pictures.size(); ++stage) {
    // The map has seven stages; the lists may name more.
    scene::Node* city = root.find("panel/Node_City" + std::to_string(stage + 1));
    if (city == nullptr) break;
    city->at<scene::TextNode>("Text_Name").setText(names[stage]);
    city->at<scene::ImageNode>("Image_City").texture = {pictures[stage]};
  }
  // The stage that the player stands at leads to its stage screen while the run goes on; the stages won and those
  // ahead are only shown.
  const int current = preview.sample().sevenStages.stage;
  for (int stage = 1; stage <= 7; ++stage) {
    scene::Node& picture = root.at("panel/Node_City" + std::to_string(stage) + "/Image_City");
    picture.touch = stage == current && !preview.sample().sevenStages.runOver;
    picture.onTap = nullptr;
    if (picture.touch) {
      whenTapped(picture, [&preview] {
        if (mayOpen(preview, "QIJINQICHUMAIN")) preview.open("QIJINQICHUMAIN");
      });
    }
  }
  const auto& slogans = data::textListOf(preview.tables().load(data::Config_Language), "qijinqichu", "slogan");
  if (!slogans.empty()) root.at<scene::TextNode>("panel/Text_8").setText(slogans.front());
}

/// Shows a card as locked or not, with the label that says which.
void showLock(Preview& preview, scene::Node& card, bool locked) {
  card.at("Node_Hero/Node_Lock/Image_Lock").visible = locked;
  card.at("Node_Hero/Node_Lock/Image_Unlock").visible = !locked;
  const auto& texts = preview.tables().load(data::Config_Language);
  card.at<scene::TextNode>("Node_Hero/Node_Lock/Text_Lock").setText(data::textOf(texts, locked ? "ysd" : "wsd"));
}

/// Each card shows what it was dealt, its multiplier, and whether the player has locked it.
void showCards(Preview& preview, scene::Node& root) {
  const Sample::SevenStages& stages = preview.sample().sevenStages;
  const auto& texts = preview.tables().load(data::Config_Language);
  for (int place = 1; place <= std::ssize(stages.multipliers); ++place) {
    scene::Node& card = root.at("panel/Node_Cards/Node_Card" + std::to_string(place));
    showLock(preview, card, stages.lockedCards.contains(place));
    card.at<scene::TextNode>("Node_Item/Text_Multiple")
        .setText(data::revengeMultiplierText(texts, stages.multipliers[static_cast<std::size_t>(place - 1)]));
  }
}

/// A tap on a card locks it, and the next one frees it again. The lock holds when the cards are flipped again.
Wire switchesLock(int place) {
  return onTap("panel/Node_Cards/Node_Card" + std::to_string(place) + "/Image_CardBg",
               runs([place](Preview& preview, scene::Node&) {
                 std::set<int>& locked = preview.sample().sevenStages.lockedCards;
                 if (!locked.erase(place)) locked.insert(place);
               }));
}

/// The offer of another run: its price while a purchase is left, and otherwise that none is.
void showRunOffer(Preview& preview, scene::Node& root) {
  const std::optional<int> price =
      data::revengeRunPrice(preview.tables().load(data::Config_QijinBuyMoney), preview.sample().sevenStages.runsBought);
  scene::Node& offer = root.at("panel/Node_OnceMore");
  if (price) offer.at<scene::TextNode>("Text_Gold").setText(std::to_string(*price));
  offer.at("Text_Gold").visible = price.has_value();
  offer.at("Image_Gold").visible = price.has_value();
  offer.at("Text_HaveNoChance").visible = !price;
  offer.at<scene::ButtonNode>("Button_OnceMore").enabled = price.has_value();
}

/// Buys another run at its price and prices the next one. The closing group gives way to the new run.
void buyRun(Preview& preview, scene::Node& root) {
  Sample& sample = preview.sample();
  const std::optional<int> price =
      data::revengeRunPrice(preview.tables().load(data::Config_QijinBuyMoney), sample.sevenStages.runsBought);
  if (!price || *price > sample.player.gold) return;
  data::takeFrom(sample.player.gold, *price);
  ++sample.sevenStages.runsBought;
  sample.sevenStages.runOver = false;
  showRunOffer(preview, root);
  root.at("panel/Node_OnceMore").visible = false;
}

/// The price of the next flip; with none left the button rests.
void showFlipPrice(Preview& preview, scene::Node& root) {
  const std::optional<int> price =
      data::revengeFlipPrice(preview.tables().load(data::Config_QijinRefreshMoney), preview.sample().sevenStages.flips);
  root.at<scene::TextNode>("panel/Node_Button/Text_Gold").setText(price ? std::to_string(*price) : "-");
  root.at<scene::ButtonNode>("panel/Node_Button/Button_Turn").enabled = price.has_value();
}

/// Turns the cards over once more at the price shown, and prices the next flip.
void flipAgain(Preview& preview, scene::Node& root) {
  Sample& sample = preview.sample();
  const std::optional<int> price =
      data::revengeFlipPrice(preview.tables().load(data::Config_QijinRefreshMoney), sample.sevenStages.flips);
  if (!price || !spendsGold(preview, *price)) return;
  ++sample.sevenStages.flips;
  showFlipPrice(preview, root);
}

// The closing group shows once the run is over.
const Wiring pirateRevenge[] = {
    wiring("ui/qijinqichu/QiJinQiChuChallenge").of({
        // The event's end shows as the time left, a running timer, which is the server's: its template stays.
        paints("panel", kPopupBack),
        paints("panel/Image_1", kFigurePicture),
        runs(nameStages),
        runs(showRunOffer),
        runs([](Preview& preview, scene::Node& root) {
          root.at("panel/Node_OnceMore").visible = preview.sample().sevenStages.runOver;
        }),
        onTap("panel/Node_OnceMore/Button_OnceMore", runs(buyRun)),
    }),
    // The map makes the picture of the stage that the player stands at touchable. By itself a stage shows the first,
    // as the map names each of its own.
    wiring("ui/qijinqichu/QiJinQiChuCityNode").of({
        madeTouchable("Image_City", "the current stage's picture opens its stage screen"),
        runs([](Preview& preview, scene::Node& city) {
          const auto& names = stageNames(preview);
          const auto& pictures = preview.tables().load(data::Config_UIPath).qijinqichu;
          if (names.empty() || pictures.empty()) return;
          city.at<scene::TextNode>("Text_Name").setText(names.front());
          city.at<scene::ImageNode>("Image_City").texture = {pictures.front()};
        }),
    }),
    wiring("ui/qijinqichu/QiJinQiChuMain").of({
        paints("panel", kPopupBack),
        paints("panel/Image_2", kInnerBack),
        paints("panel/Image_2_Copy", kRowBack),
        hides("panel/Node_Times"),
        runs([](Preview& preview, scene::Node& root) { titleStage(preview, root, preview.sample().sevenStages.stage); }),
        runs(showFlipPrice),
        // What the cards deal is a draw, the server's; the sample deals their multipliers.
        runs(showCards),
        runs(showBannedCaptains),
        each(1, 6, std::function<Wire(int)>(switchesLock)),
        each(1, 6, madeTouchable("panel/Node_Cards/Node_Card#/Image_CardBg", "a touch on a card locks it")),
        opensSquad("panel/Node_Button/Button_Battle", "READYTOBATTLE", Sample::SortieFor::Other),
        onTap("panel/Node_Button/Button_Turn", runs(flipAgain)),
    }),
    wiring("ui/qijinqichu/QiJinQiChuCardNode").of({
        paints("Image_Hero", kFigurePicture),
        hides("Node_Item/Image_Item"),
    }),
};

/// How far the score bar fills, in percent: the chests stand at a fifth of the track each, so the fill reaches a chest's
/// fifth at the score that opens it and runs evenly between two chests; past the last it goes on at the last step's
/// pace.
double archeryFill(const data::Rows<data::ArcheryChest>& chests, int score) {
  constexpr double kFifth = 20;
  double fill = 0;
  int before = 0, step = 0;
  for (const data::ArcheryChest& chest : chests) {
    if (chest.needScore <= before) continue;
    step = chest.needScore - before;
    if (score <= chest.needScore) return fill + kFifth * (score - before) / step;
    fill += kFifth;
    before = chest.needScore;
  }
  return step > 0 ? std::min(100.0, fill + kFifth * (score - before) / step) : 0;
}

}  // namespace

bool archeryChestWaits(Preview& preview) {
  const Sample::Archery& archery = preview.sample().archery;
  const auto reached = data::archeryChestsReached(preview.tables().load(data::Config_archery), archery.score);
  return std::ranges::any_of(reached, [&archery](const data::ArcheryChest* chest) { return !archery.chestsOpened.contains(chest->id); });
}

namespace {

BoxState chestState(Preview& preview, const data::ArcheryChest& chest) {
  const Sample::Archery& archery = preview.sample().archery;
  if (archery.chestsOpened.contains(chest.id)) return BoxState::Taken;
  const auto reached = data::archeryChestsReached(preview.tables().load(data::Config_archery), archery.score);
  return std::ranges::find(reached, &chest) != reached.end() ? BoxState::Waiting : BoxState::Unreached;
}

/// A place on the archery ranking, or "-" while the player has none.
std::string archeryPlace(int rank) { return rank > 0 ? std::to_string(rank) : "-"; }

// A band's first two entries stand on the middle pair of anchors, a third and a fourth on the others.
const std::vector<std::string> kRankRewardAnchors = {"node1", "node2", "node3", "node4"};

/// The own line shows the player's rank, score and the reward of that rank. The bar fills to the score, as the chests'
/// places stand for their scores, and each chest is labelled with the score that opens it. A chest reached pays its
/// reward once, into what the player holds.
void payArcheryPlace(Preview& preview, scene::Node& line, int place) {
  const data::RankBandReward* paid = data::archeryRewardFor(preview.tables().load(data::Config_archeryRank), place);
  fillHeldSlots(preview, line, kRankRewardAnchors, paid ? paid->reward : data::RewardSpec{});
}

void fillArcheryRanking(Preview& preview, scene::Node& root) {
  const Sample::Archery& archery = preview.sample().archery;
  root.at<scene::TextNode>("panel/rank").setText(archeryPlace(archery.rank));
  // The score's figure stands between its label and the time's, and a longer one takes a smaller hand to stay clear.
  auto& score = root.at<scene::TextNode>("panel/score");
  score.setText(std::to_string(archery.score));
  constexpr double kGap = 6;
  fitBetween(preview, score, 0, root.at("panel/Text_417_Copy_Copy").bounds(preview.canvas()).x - kGap);
  root.at<scene::TextNode>("panel/time").setText(std::to_string(archery.timeSpent));
  const data::RankBandReward* reward = data::archeryRewardFor(preview.tables().load(data::Config_archeryRank), archery.rank);
  fillHeldSlots(preview, root, {"panel/node1", "panel/node2", "panel/node3", "panel/node4"},
                reward ? reward->reward : data::RewardSpec{});
  // Each line pays the reward of its place; who holds the places is the server's.
  int place = 0;
  for (scene::Node* line : rowsOf(root.at("panel/Image_1625"))) payArcheryPlace(preview, *line, ++place);
  auto& bar = root.at<scene::ProgressBarNode>("panel/RightNode/LoadingBar_1");
  // The fill stretches over the track, along which the chests stand at a fifth of it each.
  if (bar.size) bar.size->width = 924;
  bar.visible = true;
  const auto& chests = preview.tables().load(data::Config_archery);
  bar.percent = std::clamp(archeryFill(chests, archery.score), 0.0, 100.0);
  for (int chest = 1; chest <= data::kArcheryChests; ++chest) {
    const data::ArcheryChest* row = chests.find(chest);
    scene::Node& node = root.at("panel/RightNode/node" + std::to_string(chest));
    node.at<scene::TextNode>("Text_14").setText(row ? std::to_string(row->needScore) : "--");
    if (row == nullptr) continue;
    showBox(node.at<scene::ButtonNode>("Button_11"), chestState(preview, *row));
    whenTapped(node.at("Button_11"), [&preview, row] {
      Sample::Archery& archery = preview.sample().archery;
      const auto reached = data::archeryChestsReached(preview.tables().load(data::Config_archery), archery.score);
      if (std::ranges::find(reached, row) == reached.end() || !archery.chestsOpened.insert(row->id).second) return;
      handOver(preview, *row->reward);
    });
  }
}

/// The range's record that a shot's hit board stands, waiting for the tap that clears it.
constexpr std::string_view kBoardShown = "hit board shown";

/// The aiming area takes touches while the turn goes on: while an arrow is left to shoot, or the last shot's hit board
/// waits to be cleared. Once the turn is shot out it takes none again, as it stands before the turn's first shot.
void aimsWhileTheTurnGoesOn(Preview& preview, scene::Node& range) {
  range.at("Image_Touch").touch = preview.sample().archery.arrowsLeft > 0 || preview.view(range).contains(kBoardShown);
}

/// A tap in the aiming area shoots while arrows are left: the shot spends one, the last of those standing in the
/// quiver, and its hit board shows until the next tap clears it for the next shot. With no arrow left a tap shoots no
/// more. Where an arrow lands, its rings and its time are the server's: the board keeps the template's.
void shoot(Preview& preview, scene::Node& range) {
  scene::Node& board = range.at("Image_Target1");
  if (!board.visible) {
    int& arrows = preview.sample().archery.arrowsLeft;
    if (arrows <= 0) return;
    --arrows;
  }
  board.visible = !board.visible;
  preview.toggled(board);
  if (board.visible) {
    preview.view(range)[std::string(kBoardShown)] = 1;
  } else {
    preview.view(range).erase(std::string(kBoardShown));
  }
  aimsWhileTheTurnGoesOn(preview, range);
}

// The contest's rules, which the range's help mark opens: no table holds them, so they are written here, from what the
// range shows.
constexpr std::string_view kArcheryRules =
    "화살 10발을 한 발씩 쏩니다. 바람의 방향과 세기를 보고 조준하세요. 맞힌 링의 수가 점수가 됩니다.";

/// The rules stand in the general dialog, over the range, with its one button, which closes it.
void showArcheryRules(Preview& preview, scene::Node&) {
  const int zOrder = preview.tables().load(data::Config_GameData).lZorder.messageBox;
  preview.open("MESSAGEBOX", zOrder, Preview::Touches::Blocked, [](Preview& owner, scene::Node& box) {
    box.at<scene::TextNode>("panel/Desc").setText(std::string(kArcheryRules));
    auto& first = box.at<scene::ButtonNode>("panel/Button_1");
    auto& second = box.at<scene::ButtonNode>("panel/Button_2");
    first.position.x = (first.position.x + second.position.x) / 2;
    first.title = "확인";
    second.visible = false;
    whenTapped(first, [&owner, &box] { owner.close(box); });
  });
}

const Wiring archery[] = {
    wiring("ui/shebajingsai/SheJian").of({
        unanswered("Image_1", "the range takes the touches that no control above it takes"),
        onTap("Image_Touch", runs(shoot)),
        madeTouchable("Image_Touch", "the aiming area takes the finger that aims"),
        runs(aimsWhileTheTurnGoesOn),
    }),
    // The panel writes the player's standing after each label, and keeps in the quiver the arrows left. The wind and
    // each shot's rings are the server's.
    wiring("ui/shebajingsai/SheJianLeft").of({
        runs([](Preview& preview, scene::Node& panel) {
          const Sample::Archery& archery = preview.sample().archery;
          for (const auto& [text, value] :
               {std::pair{"Text_RestArrow", std::to_string(archery.arrowsLeft)}, std::pair{"Text_Score", std::to_string(archery.score)},
                std::pair{"Text_TimeCost", std::to_string(archery.timeSpent)}, std::pair{"Text_Rank", archeryPlace(archery.rank)}}) {
            panel.at<scene::TextNode>(text).append(value);
          }
          for (int arrow = 1; arrow <= data::kArcheryArrows; ++arrow) panel.at("Image_Arrow" + std::to_string(arrow)).visible = arrow <= archery.arrowsLeft;
          // The rank button calls while a chest that the score has reached waits to be opened behind it.
          panel.at("Button_1/Image_3").visible = archeryChestWaits(preview);
        }),
        opens("Button_1", "SHEJIANRANK"),
        madeTouchable("wenhao", "the help mark opens the contest's rules"),
        onTap("wenhao", runs(showArcheryRules)),
    }),
    wiring("ui/shebajingsai/SheJianRank").of({
        each(1, 4, itemIn("panel/node#")),
        rows("panel/Image_1625", "ui/shebajingsai/SheJianRankNode", 4).cell(944, 77),
        countsDays("panel/Image_1625", "Image_1/rankNum"),
        runs(fillArcheryRanking),
    }),
    // A line shown by itself stands for the first place: its number and what it pays; who holds it is the server's.
    wiring("ui/shebajingsai/SheJianRankNode").of({each(1, 4, itemIn("node#")), fillsAsFirstRow([](Preview& preview, scene::Node& line) {
                                                    line.at<scene::TextNode>("Image_1/rankNum").setText("1");
                                                    payArcheryPlace(preview, line, 1);
                                                  })}),
};

}  // namespace

bool treasuryDewWaits(Preview& preview) {
  const Sample& sample = preview.sample();
  return sample.dewStagesUnclaimed > 0 && sample.treasuryMaterials.size() >= 2;
}

bool treasureHouseStepWaits(Preview& preview) {
  return std::ranges::any_of(treasureSteps(preview), [&preview](const auto* step) { return claimable(preview, *step); });
}

}  // namespace keel::app
