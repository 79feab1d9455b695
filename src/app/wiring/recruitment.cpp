// The tavern, the inn and the events that recruit captains.

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "app/connect.h"
#include "app/filling/notices.h"
#include "app/filling/rewards.h"
#include "app/placing.h"
#include "app/preview.h"
#include "app/wiring/shared.h"
#include "app/wiring/waiting.h"
#include "data/captain/card_art.h"
#include "data/captain/hero_growth.h"
#include "data/captain/heroes.h"
#include "data/captain/recruitment.h"
#include "data/captain/talents.h"
#include "data/config/game_data.h"
#include "data/economy/famous_captains.h"
#include "data/economy/festivals.h"
#include "data/economy/limited_draw.h"
#include "data/economy/vip.h"
#include "data/saturated.h"
#include "data/text/placeholders.h"
#include "data/world/adventure_book.h"
#include "platform/scene/scrolling.h"
#include "platform/scene/widgets.h"

namespace keel::app {
namespace {

void fitBubble(Preview& preview, scene::Node& bubble, scene::TextNode& line);

/// The acquired-captain layer presents a captain: its card, and the line that it greets its recruiter with, in a bubble
/// that holds it.
void presentRecruit(Preview& preview, scene::Node& layer, const data::Hero& hero) {
  showOnCard(preview, layer.at("ProjectNode_1"), hero);
  layer.at<scene::TextNode>("Text_Dialog").setText(hero.beRecruitedTalk);
  fitBubble(preview, layer.at("Image_Dialog"), layer.at<scene::TextNode>("Text_Dialog"));
}

/// Opens the acquired-captain layer on a captain just obtained. None leaves the layer as it stands when opened by
/// itself.
void presentsCaptain(Preview& preview, std::optional<int> obtained) {
  preview.openFilled("ACQHEROINFOUI", [obtained](Preview& preview, scene::Node& layer) {
    if (!obtained) return;
    if (const data::Hero* hero = preview.tables().load(data::Config_Hero).find(*obtained)) {
      presentRecruit(preview, layer, *hero);
    }
  });
}

/// A recruit brings its captain, who joins the captains held (`receive`: one held already turns into fragments), and
/// presents it. Which captain that is is the server's draw: the first captain of the pool that the recruit draws from
/// stands for it. A pool without one brings nothing.
void presentsRecruit(Preview& preview, std::optional<int> recruited) {
  if (recruited) receive(preview, data::Reward{data::RewardType::Captain, *recruited, 1});
  presentsCaptain(preview, recruited);
}

/// The first captain of the tavern's pool.
std::optional<int> tavernRecruit(Preview& preview);

// The gold of the day's next gold ten-draw, at the player's VIP level.
int tenDrawGold(Preview& preview) {
  const int full = preview.tables().load(data::Config_GameData).tenTimesNeedGold;
  const data::VipLevel* own = data::vipLevelFor(preview.tables().load(data::Config_Vip), preview.sample().player.vipExp);
  return own ? data::vipTenDrawPrice(*own, full, preview.sample().recruitment.halfPriceTenDrawsToday) : full;
}

// The draws' prices stand in the game's constants, beside the liquor that the player holds. No constant prices ten
// general draws: they cost ten single ones. The half-price ten-draws are those of the player's VIP level; below the
// levels that offer them, the box names the lowest that does.
void priceDraws(Preview& preview, scene::Node& root) {
  const data::GameData& constants = preview.tables().load(data::Config_GameData);
  setText(root, "panel/lashenzuo/huafei", std::to_string(constants.needItemNum));
  setText(root, "panel/lashenzuo1/huafei_12", std::to_string(constants.needItemNum));
  setText(root, "panel/lashenzuo/tenhuafei", std::to_string(10LL * constants.needItemNum));
  const auto held = preview.sample().items.find(constants.needItemId);
  setText(root, "panel/title_haveItemNum", std::to_string(held == preview.sample().items.end() ? 0 : held->second));
  setText(root, "panel/lashenyou/title_oneTimeNeedMoney", std::to_string(constants.oneTimesNeedGold));
  // The closed gold side's amount stands after the ten-draw's gold icon: the price of the day's next ten-draw.
  setText(root, "panel/Text_43_Copy_0_Copy", std::to_string(tenDrawGold(preview)));
  // A single draw's free lines read free while its free draw is ready. Once it is used, they count down its waiting
  // time, the constants' minutes, the general one shortened by the player's talents; the server's clock does not run
  // here, so the whole wait stands.
  const Sample::Recruitment& recruitment = preview.sample().recruitment;
  const auto waiting = [](int minutes) {
    return data::clockCountdownText(std::chrono::minutes(std::max(0, minutes))) + " 후 무료";
  };
  for (const char* line : {"panel/tishi1", "panel/lashenzuo/shijian", "panel/lashenzuo1/shijian_6"}) {
    setText(root, line,
            recruitment.generalFreeDrawReady
                ? "무료"
                : waiting(data::generalDrawWait(preview.tables().load(data::Config_Talent),
                                                preview.sample().player.talentLevels, constants.genCoolTime)));
  }
  for (const char* line : {"panel/tishi1_Copy", "panel/lashenyou/restTimeGold"}) {
    setText(root, line, recruitment.goldFreeDrawReady ? "무료" : waiting(constants.goldCoolTime));
  }
  setText(root, "panel/lashenyou/title_goldTenRecruit", std::to_string(constants.tenTimesNeedGold));
  const auto& levels = preview.tables().load(data::Config_Vip);
  const data::VipLevel* own = data::vipLevelFor(levels, preview.sample().player.vipExp);
  const data::VipLevel* offering = own && own->tenRecruitTimes > 0 ? own : nullptr;
  for (const data::VipLevel& level : levels) {
    if (offering) break;
    if (level.tenRecruitTimes > 0) offering = &level;
  }
  // The bar shows the gold left after a draw.
  if (scene::Node* gold = root.find("node_top/bg_top/Image_gold_bg/lbl_gold")) {
    gold->at<scene::TextNode>("").setText(std::to_string(preview.sample().player.gold));
  }
  // The ten general draws are offered while the liquor held pays for them, a single one while its free draw is ready
  // or the liquor pays for it.
  root.at<scene::ButtonNode>("panel/lashenzuo/button_genTenRecruit").enabled =
      held != preview.sample().items.end() && held->second >= 10LL * constants.needItemNum;
  for (const char* single : {"panel/lashenzuo/button_genRecruit", "panel/lashenzuo1/button_genRecruit_2"}) {
    if (auto* button = root.find(single) ? &root.at<scene::ButtonNode>(single) : nullptr) {
      button->enabled = preview.sample().recruitment.generalFreeDrawReady ||
                        (held != preview.sample().items.end() && held->second >= constants.needItemNum);
    }
  }
  // The full price is struck through, and the half price shown, while a half-price ten-draw of the day is left.
  const int next = tenDrawGold(preview);
  const bool halved = next < constants.tenTimesNeedGold;
  root.at("panel/lashenyou/dazhe").visible = halved;
  root.at("panel/lashenyou/title_goldTenRecruit_dazhe").visible = halved;
  if (!offering) return;
  setText(root, "panel/lashenyou/title_goldTenRecruit_dazhe",
          std::to_string(halved ? next : data::vipTenDrawPrice(*offering, constants.tenTimesNeedGold, 0)));
  setText(root, "panel/label_vip_lev", "VIP" + std::to_string(offering->id) + " 달성");
  setText(root, "panel/times", std::to_string(offering->tenRecruitTimes));
}

/// Ten draws bring ten of the pool, as the preview's stand-in for the server's draw gives them
/// (`data::tavernDrawStandIn`): all join what the player holds, a captain held already turning into fragments, the
/// reward popup lists the ten, and under it the first captain among them is presented.
void bringsTen(Preview& preview) {
  const std::vector<data::Reward> brought = data::tavernDrawStandIn(preview.tables().load(data::Config_Recruit), 10);
  receive(preview, brought);
  const auto captain = std::ranges::find(brought, data::RewardType::Captain, &data::Reward::type);
  if (captain != brought.end()) presentsCaptain(preview, captain->id);
  if (!brought.empty()) showRewards(preview, brought);
}

// Ten draws spend their price: the general ones ten times a draw's liquor, the gold ones the price of the day's next
// ten-draw, and bring ten of the pool.
void drawsTen(Preview& preview, scene::Node& root) {
  // A single draw uses its side's free draw while it is ready, and is paid once it is used: the general one with a
  // draw's liquor, the gold one with a draw's gold. A draw that cannot be paid does not happen.
  const auto drawsOne = [&preview](bool Sample::Recruitment::*ready, auto pays) {
    return [&preview, ready, pays] {
      bool& free = preview.sample().recruitment.*ready;
      if (free) {
        free = false;
      } else if (!pays(preview)) {
        return;
      }
      presentsRecruit(preview, tavernRecruit(preview));
    };
  };
  const auto paysLiquor = [](Preview& preview) {
    const data::GameData& constants = preview.tables().load(data::Config_GameData);
    auto& items = preview.sample().items;
    const auto held = items.find(constants.needItemId);
    if (held == items.end() || held->second < constants.needItemNum) return false;
    data::takeFrom(held->second, constants.needItemNum);
    return true;
  };
  const auto paysGold = [](Preview& preview) {
    return spendsGold(preview, preview.tables().load(data::Config_GameData).oneTimesNeedGold);
  };
  for (const char* button : {"panel/lashenzuo/button_genRecruit", "panel/lashenzuo1/button_genRecruit_2"}) {
    whenTapped(root.at(button), drawsOne(&Sample::Recruitment::generalFreeDrawReady, paysLiquor));
  }
  whenTapped(root.at("panel/lashenyou/button_goldOneRecruit"),
             drawsOne(&Sample::Recruitment::goldFreeDrawReady, paysGold));
  whenTapped(root.at("panel/lashenzuo/button_genTenRecruit"), [&preview, &root] {
    const data::GameData& constants = preview.tables().load(data::Config_GameData);
    const std::int64_t price = 10LL * constants.needItemNum;
    auto& items = preview.sample().items;
    if (const auto held = items.find(constants.needItemId); held == items.end() || held->second < price) return;
    data::takeFrom(items[constants.needItemId], price);
    priceDraws(preview, root);
    bringsTen(preview);
  });
  whenTapped(root.at("panel/lashenyou/button_goldTenRecruit"), [&preview, &root] {
    const int price = tenDrawGold(preview);
    const bool halved = price < preview.tables().load(data::Config_GameData).tenTimesNeedGold;
    if (!spendsGold(preview, price)) return;
    if (halved) ++preview.sample().recruitment.halfPriceTenDrawsToday;
    priceDraws(preview, root);
    bringsTen(preview);
  });
}

// One side is stretched at a time, and a tap on the closed one changes over. The figures above the sides are pictures
// only. Nobody speaks in the preview: the bubbles go with their lines. The empty texts at the places of the free lines
// serve nothing, the free lines saying what they would. The bar's title is the word on the main menu's tavern button.
const Wiring tavern = wiring("ui/Qublichouse/QublichouseUI").of({
    paints("node_top/bg_top/Image_name_bg/Image_name", "artText_jiuguanmenu.png"),
    hides("panel/word1bg"),
    hides("panel/word2bg"),
    hides("panel/word1"),
    hides("panel/word2"),
    hides("panel/pos11"),
    hides("panel/pos20"),
    hides("panel/lashenyou/pos21"),
    paints("panel/Image_22", kFigurePicture, {200, 240}),
    paints("panel/Image_23", kFigurePicture, {200, 240}),
    tabs({
        tab("panel/btn_left", hides("panel/lashenyou"), shows("panel/Image_23")),
        tab("panel/btn_right", hides("panel/lashenzuo"), shows("panel/Image_22")),
    }),
    runs(priceDraws),
    runs(drawsTen),
    opens("panel/Image_intro", "LISTDESP"),
    madeTouchable("panel/Image_intro", "the detail mark opens the odds of the draws"),
});

/// The bubble holds the captain's line, which starts inside its left end. A line longer than the room between its ends
/// widens it to the right, as far as the screen's edge; one longer still wraps in that room, and the bubble grows about
/// its middle line by the lines that it adds, up to the screen's height. A wrapped line is given one line more than
/// its width fills, for the room that breaking between words loses.
void fitBubble(Preview& preview, scene::Node& bubble, scene::TextNode& line) {
  if (!bubble.size || line.fixedBox) return;
  const double scale = std::abs(bubble.scale.x);
  const double width = bubble.size->width * scale;
  const double left = bubble.position.x - bubble.anchor.x * width;
  const double margin = line.position.x - left;
  const scene::Size set = preview.canvas().textSize(line);
  if (set.width + 2 * margin <= width) return;
  const double widened = std::min(set.width + 2 * margin, scene::kDesignSize.width - left);
  bubble.size->width = widened / scale;
  bubble.position.x = left + bubble.anchor.x * widened;
  const double room = widened - 2 * margin;
  if (set.width <= room || set.height <= 0) return;
  const double lines = std::ceil(set.width / room) + 1;
  const double padding = bubble.size->height * std::abs(bubble.scale.y) - set.height;
  const double height = std::min(lines * set.height, scene::kDesignSize.height - padding);
  line.fixedBox = true;
  line.vAlign = scene::VAlign::Centre;
  line.size = scene::Size{room, height};
  bubble.size->height = (height + padding) / std::abs(bubble.scale.y);
}

const Wiring newCaptain = wiring("ui/Qublichouse/AcqHeroInfoUI").of({
    // A recruit presents the captain that it brought (`presentsRecruit`); opened by itself, the layer presents the
    // roster's first.
    runs([](Preview& preview, scene::Node& root) {
      const auto& heroes = preview.tables().load(data::Config_Hero);
      if (heroes.begin() != heroes.end()) presentRecruit(preview, root, *heroes.begin());
    }),
    shows("Image_135"),
    shows("ProjectNode_1"),
    shows("Image_Dialog"),
    shows("Text_Dialog"),
    closes(""),
    madeTouchable("", "the layer has no button: a tap puts it away"),
    // None of its nodes takes touches, the card's details strip among them: a tap there puts the layer away too.
    passesTaps("ProjectNode_1/hero_box/Image_254"),
});

std::string percentOf(double chance);

// A captain of a draw's pool, and its weight there.
struct Weighted {
  int captain;
  int weight;
};

// The odds of a pool: its captains grouped by their aptitude as the player sees it, the highest first, each with its
// share of the pool's weight, two to a row in the pool's order. A group's header shows its aptitude and its grade
// label, S for the top aptitude and B below it. A captain is new to the player while the player holds none of him, and
// then bears the badge. The second half of an odd group's last row stays empty. The explanation above the list says
// whose pool it is.
/// The "new" badge of a half of an odds row: shown while the half names a captain of the tables whom the player holds
/// none of.
void markNewCaptain(Preview& preview, scene::Node& row, std::string_view half) {
  const auto* name = dynamic_cast<const scene::TextNode*>(row.find(std::string("name") + std::string(half)));
  bool isNew = false;
  if (name && name->visible) {
    for (const data::Hero& captain : preview.tables().load(data::Config_Hero)) {
      if (captain.name == name->text) {
        isNew = !holdsCaptain(preview.sample(), captain.id);
        break;
      }
    }
  }
  row.at(std::string("new") + std::string(half)).visible = isNew;
}

void listOdds(Preview& preview, scene::Node& root, const std::vector<Weighted>& pool, std::string_view note) {
  setText(root, "panel/Text_1", std::string(note));
  const auto& heroes = preview.tables().load(data::Config_Hero);
  double total = 0;
  std::map<int, std::vector<std::pair<const data::Hero*, int>>, std::greater<>> groups;
  for (const Weighted& entry : pool) {
    const data::Hero* hero = heroes.find(entry.captain);
    if (!hero || entry.weight <= 0) continue;
    total += entry.weight;
    groups[hero->showPotential].emplace_back(hero, entry.weight);
  }
  scene::Node& list = root.at("panel/ListDesp");
  const auto placed = [&](const Wire& wire) {
    const std::size_t before = list.children().size();
    placeRows(preview, list, wire);
    std::vector<scene::Node*> added;
    for (std::size_t n = before; n < list.children().size(); ++n) {
      for (const auto& row : list.children()[n]->children()) added.push_back(row.get());
    }
    return added;
  };
  for (const auto& [aptitude, members] : groups) {
    for (scene::Node* header : placed(rows("", "ui/home/ListDespNode1", 1).cell(782, 35).at(-299, 0))) {
      header->at<scene::ImageNode>("zizhi").texture = scene::Texture{fmt::format("common_zizhi_{}.png", aptitude)};
      header->at<scene::ImageNode>("jichuanzhang").texture = scene::Texture{data::aptitudeGradeLabelFrame(heroes, aptitude)};
    }
    const int lines = static_cast<int>((members.size() + 1) / 2);
    std::size_t next = 0;
    for (scene::Node* row : placed(rows("", "ui/home/ListDespNode2", lines).cell(782, 40))) {
      for (const char* half : {"1", "2"}) {
        const bool filled = next < members.size();
        const std::string name = std::string("name") + half, chance = std::string("probability") + half;
        row->at(name).visible = filled;
        row->at(chance).visible = filled;
        if (filled) {
          setText(*row, name, members[next].first->name);
          setText(*row, chance, percentOf(members[next].second / total));
          ++next;
        }
        markNewCaptain(preview, *row, half);
      }
    }
  }
}

// The tavern's pool: the recruitment table's captains, by their weights.
std::vector<Weighted> tavernPool(Preview& preview) {
  std::vector<Weighted> pool;
  for (const data::RecruitPoolEntry& entry : preview.tables().load(data::Config_Recruit)) {
    if (entry.type == data::RewardType::Captain) pool.push_back({entry.itemId, entry.rate});
  }
  return pool;
}

std::optional<int> tavernRecruit(Preview& preview) {
  const std::vector<Weighted> pool = tavernPool(preview);
  return pool.empty() ? std::nullopt : std::optional<int>(pool.front().captain);
}

const Wiring oddsRow = wiring("ui/home/ListDespNode2").of({
    unanswered("content", "the row's body only gives the row its size in the list"),
    runs([](Preview& preview, scene::Node& row) {
      for (const char* half : {"1", "2"}) markNewCaptain(preview, row, half);
    }),
});

// Opened by its key alone, the list gives the tavern's odds; the limited-time draw opens it on its own period's pool.
const Wiring odds = wiring("ui/home/ListDesp").of({runs([](Preview& preview, scene::Node& root) {
  listOdds(preview, root, tavernPool(preview), data::kTavernOddsNote);
})});

// A refresh is free as often as the privilege allows, and then shows its price in gold in place of the count.
void showFreeRefreshes(scene::Node& root, int left) {
  setText(root, "panel/Text_FreeFresh", "무료 횟수: " + std::to_string(left));
  setText(root, "panel/cost1", std::to_string(data::kInnRefreshGold) + "원보");
  root.at("panel/Text_FreeFresh").visible = left > 0;
  root.at("panel/cost1").visible = left == 0;
  root.at("panel/Image_29").visible = left == 0;
}

// The recruits left today: the allowance of the player's VIP level, less the recruits made today.
std::optional<int> innRecruitsLeft(Preview& preview) {
  const data::VipLevel* own = data::vipLevelFor(preview.tables().load(data::Config_Vip), preview.sample().player.vipExp);
  if (!own) return std::nullopt;
  return data::vipAllowanceLeft(*own, &data::VipLevel::feteInnTimes, preview.sample().recruitment.innRecruitsToday);
}

// The free refreshes left today: the privilege's, less those used today.
int innFreeRefreshesLeft(Preview& preview) {
  const int free = preview.tables().load(data::Config_GameData).privilege.innHeroFreeTimes;
  return std::max(0, data::saturatedDifference(free, preview.sample().recruitment.innFreeRefreshesToday));
}

void openInn(Preview& preview, scene::Node& root) {
  showFreeRefreshes(root, innFreeRefreshesLeft(preview));
  setText(root, "panel/cost2", std::to_string(data::kInnRecruitGold) + "원보");
  const std::optional<int> left = innRecruitsLeft(preview);
  if (left) setText(root, "panel/restTimes", std::to_string(*left));
  root.at<scene::ButtonNode>("panel/call").enabled = left.value_or(0) > 0;
}

std::vector<int> innCandidates(Preview& preview);

// A recruit uses one of the day's, and stops once none is left; it pays its price in gold, and short of the gold it
// makes none and the recharge opens. Which candidate it brings is the server's: the first card's stands for it on the
// new captain's display.
void recruitsAtInn(Preview& preview, scene::Node& root) {
  whenTapped(root.at("panel/call"), [&preview] {
    if (innRecruitsLeft(preview).value_or(0) <= 0) return;
    if (!spendsGold(preview, data::kInnRecruitGold)) return;
    const std::vector<int> candidates = innCandidates(preview);
    ++preview.sample().recruitment.innRecruitsToday;
    presentsRecruit(preview, candidates.empty() ? std::nullopt : std::optional<int>(candidates.front()));
  });
}

// A refresh uses one of the day's free refreshes while one is left, and then pays its price in gold; short of the gold,
// the recharge opens. The candidates that it brings are the server's draw, which keeps the locked ones: the cards stay
// as they are.
void refreshInn(Preview& preview, scene::Node&) {
  if (innFreeRefreshesLeft(preview) > 0) {
    ++preview.sample().recruitment.innFreeRefreshesToday;
    return;
  }
  spendsGold(preview, data::kInnRefreshGold);
}

/// The art holds no title picture for the inn, so its bar is titled with the inn's name in the list of features.
void titleInn(Preview& preview, scene::Node& root) {
  const auto& features = preview.tables().load(data::Config_GameData).newBie.openLvs;
  if (const auto inn = features.find("inn"); inn != features.end()) titleInWords(root, inn->second.name);
}

void offerCandidates(Preview& preview, scene::Node& root);

// The reward check lists the captains that the first step of the recruits counted in all brings, each weighted by
// the number that it gives. How many recruits the player has made in all is the server's.
void checksRewards(Preview& preview, scene::Node& root) {
  whenTapped(root.at("panel/refreshSee"), [&preview] {
    preview.openFilled("LISTDESP", [](Preview& preview, scene::Node& list) {
      const auto& steps = preview.tables().load(data::Config_RecruitTotalTimes);
      std::vector<Weighted> pool;
      if (steps.begin() != steps.end()) {
        for (const data::Reward& reward : *steps.begin()->rewards) {
          if (reward.type == data::RewardType::Captain) pool.push_back({reward.id, static_cast<int>(reward.count)});
        }
      }
      removePlaced(list.at("panel/ListDesp"));
      listOdds(preview, list, pool, data::kRecruitStepNote);
    });
  });
}

const Wiring inn = wiring("ui/inn/innmain").of({
    runs(titleInn),
    runs(openInn),
    runs(offerCandidates),
    onTap("panel/refresh", runs(refreshInn)),
    runs(recruitsAtInn),
    runs(checksRewards),
    opens("panel/Image_493", "SHENJIANGYULAN"),
    madeTouchable("panel/Image_493", "the explanation mark lists the captains whom the inn may offer"),
});

void fillCandidate(Preview& preview, scene::Node& card, const data::Hero& hero);

// A card shown alone, outside the inn and the season shop, stands for the inn's first candidate; with none, it stays
// out.
void showFirstCandidate(Preview& preview, scene::Node& card) {
  if (card.as<scene::NestedLayout>()) return;
  const std::vector<int> offered = innCandidates(preview);
  const data::Hero* hero = offered.empty() ? nullptr : preview.tables().load(data::Config_Hero).find(offered.front());
  for (const auto& child : card.children()) child->visible = child->visible && hero != nullptr;
  if (hero) fillCandidate(preview, card, *hero);
}

const Wiring candidate = wiring("ui/inn/innnode").of({
    figureIn("body", {200, 280}, {10, 60}),
    toggles("lock", "status"),
    runs(showFirstCandidate),
});

// Whether the player holds the captain, and at which star.
std::optional<int> heldStar(const Sample& sample, int captain) {
  if (sample.captain.id == captain) return sample.captain.star;
  for (const Sample::HeldCaptain& held : sample.otherCaptains) {
    if (held.id == captain) return held.star;
  }
  return std::nullopt;
}

void showFragments(Preview& preview, scene::Node& card, std::string_view count, std::string_view bar,
                   const data::Hero& hero) {
  const auto fragments = fragmentsTowardNextStar(preview, hero);
  if (!fragments) {
    // With no star ahead nothing is needed: the count is what is held, over a full bar.
    setText(card, count, std::to_string(preview.sample().items.contains(hero.needSoul) ? preview.sample().items.at(hero.needSoul) : 0));
    card.at<scene::ProgressBarNode>(bar).percent = 100;
    return;
  }
  const auto [have, needed] = *fragments;
  setText(card, count, std::to_string(have) + "/" + std::to_string(needed));
  card.at<scene::ProgressBarNode>(bar).percent = std::clamp(100.0 * static_cast<double>(have) / needed, 0.0, 100.0);
}

// A card's aptitude art is the captain's aptitude as the player sees it.
void showAptitude(scene::Node& card, std::string_view mark, const data::Hero& hero) {
  card.at<scene::ImageNode>(mark).texture = scene::Texture{fmt::format("common_zizhi_{}.png", hero.showPotential)};
}

// A slot shows its captain's stars, held or first, counts its fragments, and shows the owned stamp only on a captain
// held.
/// A featured captain's card: the figure, the name, the quality band, the camp, the aptitude and the stars of the
/// captain held, or its first stars.
void fillFeaturedCaptain(Preview& preview, scene::Node& card, const data::Hero& hero) {
  setText(card, "hero_box/name_txt", hero.name);
  card.at<scene::ImageNode>("hero_img").texture = {fmt::format("heroBodyBig_{}.png", hero.id)};
  card.at<scene::ImageNode>("Image_q").texture = {data::qualityBandFrame(hero)};
  card.at<scene::ImageNode>("hero_box/country_type").texture = {data::campBadgeFrame(hero)};
  showAptitude(card, "hero_box/zizhi", hero);
  const int stars = heldStar(preview.sample(), hero.id).value_or(hero.star);
  for (int star = 1; star <= 5; ++star) {
    if (scene::Node* shown = card.find("hero_box/star" + std::to_string(star))) shown->visible = star <= stars;
  }
}

void fillFeaturedSlot(Preview& preview, scene::Node& slot, const data::Hero& hero) {
  fillFeaturedCaptain(preview, slot.at("LeftNode"), hero);
  slot.at("Image_1").visible = heldStar(preview.sample(), hero.id).has_value();
  showFragments(preview, slot, "process", "LoadingBar_1", hero);
}

// A candidate's card shows its captain: the figure, the name, the level and stars of the captain held, or the first
// stars of one known by its fragments only, which has no level yet, and the fragments held, their bar filling toward
// the next star.
void fillCandidate(Preview& preview, scene::Node& card, const data::Hero& hero) {
  const Sample& sample = preview.sample();
  showPicture(card.at<scene::ImageNode>("body"), fmt::format("heroBodyBig_{}.png", hero.id), {200, 280});
  setText(card, "name", hero.name);
  showAptitude(card, "zizhi", hero);
  // The card shows its captain's quality band and camp badge.
  card.at<scene::ImageNode>("country_type").texture = {data::campBadgeFrame(hero)};
  auto& band = card.at<scene::ImageNode>("Image_q");
  band.texture = {data::qualityBandFrame(hero)};
  band.visible = true;
  const Sample::Captain* held = sample.captain.id == hero.id ? &sample.captain : nullptr;
  for (const Sample::HeldCaptain& other : sample.otherCaptains) {
    if (other.id == hero.id) held = &other;
  }
  if (held) setText(card, "lv", fmt::format("(LV.{})", held->level));
  card.at("lv").visible = held != nullptr;
  const int stars = held ? held->star : hero.star;
  for (int star = 1; star <= 5; ++star) card.at("s" + std::to_string(star)).visible = star <= stars;
  const auto fragments = sample.items.find(hero.needSoul);
  setText(card, "num", std::to_string(fragments == sample.items.end() ? 0 : fragments->second));
  if (const auto toward = fragmentsTowardNextStar(preview, hero)) {
    card.at<scene::ProgressBarNode>("bar").percent =
        std::clamp(100.0 * static_cast<double>(toward->first) / toward->second, 0.0, 100.0);
  }
  // The locked label shows on a candidate that the player has locked, and its lock takes the lock off again.
  card.at("status").visible = sample.recruitment.innLocked.contains(hero.id);
  whenTapped(card.at("lock"), [&preview, id = hero.id] {
    auto& locks = preview.sample().recruitment.innLocked;
    if (!locks.erase(id)) locks.insert(id);
  });
}

// The inn offers the captains whose card or fragments the player holds, save those that its exclusions name, in the
// order of the captain table. Which three stand on the cards is the server's draw: the first three stand for it, and a
// card without a candidate stays out.
std::vector<int> innCandidates(Preview& preview) {
  const Sample& sample = preview.sample();
  std::vector<int> known;
  for (const data::Hero& hero : preview.tables().load(data::Config_Hero)) {
    const auto fragments = sample.items.find(hero.needSoul);
    if (holdsCaptain(sample, hero.id) || (fragments != sample.items.end() && fragments->second > 0)) known.push_back(hero.id);
  }
  return data::innOffer(preview.tables().load(data::Config_InnNoShow), known);
}

void offerCandidates(Preview& preview, scene::Node& root) {
  const auto& captains = preview.tables().load(data::Config_Hero);
  const std::vector<int> offered = innCandidates(preview);
  for (std::size_t index = 0; index < 3; ++index) {
    scene::Node& card = root.at("panel/node" + std::to_string(index + 1));
    const data::Hero* hero = index < offered.size() ? captains.find(offered[index]) : nullptr;
    card.visible = hero != nullptr;
    if (hero) fillCandidate(preview, card, *hero);
  }
}

// The four role tabs, each with the role of the offers that it lists.
struct RoleTab {
  std::string_view button;
  data::FamousCaptainTab role;
};

constexpr RoleTab kRoleTabs[] = {{"left/bt1", data::FamousCaptainTab::Attack},
                                 {"left/bt2", data::FamousCaptainTab::Defence},
                                 {"right/bt3", data::FamousCaptainTab::Support},
                                 {"right/bt4", data::FamousCaptainTab::Healing}};

// An offer's card names its captain, shows its stars, held or first, and counts its fragments; a touch opens the
// detail of its own offer.
void fillFamousCard(Preview& preview, scene::Node& card, const data::FamousCaptainOffer& shown) {
  if (const data::Hero* hero = preview.tables().load(data::Config_Hero).find(shown.heroId)) {
    setText(card, "hero_box/name_txt", hero->name);
    card.at<scene::ImageNode>("hero_img").texture = {fmt::format("heroBodyBig_{}.png", hero->id)};
    showAptitude(card, "hero_box/zizhi", *hero);
    card.at<scene::ImageNode>("hero_box/Image_3").texture = {data::nameBandFrame(*hero)};
    // The badge on its quality-coloured back is the captain's ship type, as the card's own art has it.
    card.at<scene::ImageNode>("hero_box/country_type").texture =
        scene::Texture{fmt::format("heroui_czxl_{}.png", hero->job)};
    const int stars = heldStar(preview.sample(), hero->id).value_or(hero->star);
    for (int star = 1; star <= 5; ++star) card.at("hero_box/star" + std::to_string(star)).visible = star <= stars;
    showFragments(preview, card, "hero_box/Text_bar", "hero_box/LoadingBar", *hero);
  }
  auto& box = card.at("hero_box");
  box.touch = true;
  box.onTap = [&preview, id = shown.id] {
    preview.sample().recruitment.famousOfferInView = id;
    preview.open("MINGJIANGDETAIL");
  };
}

// A tab shows its chosen look and lists a card for each offer of the first period with its role, named after the
// offer's captain.
void chooseRole(Preview& preview, scene::Node& root, const RoleTab& chosen) {
  for (const RoleTab& tab : kRoleTabs) {
    auto& button = root.at<scene::ButtonNode>(tab.button);
    button.lit = &tab == &chosen;
    // The tab on show is disabled, which draws its lit frame, and takes no press until another is chosen.
    button.enabled = !button.lit;
    button.at("Image1").visible = !button.lit;
    button.at("Image2").visible = button.lit;
  }
  // Three cards fill the area, and more scroll across it.
  scene::Node& area = root.at("panel/content");
  if (scene::Node* was = area.find("cards")) was->detach().reset();
  scene::ScrollRecord sideways;
  sideways.direction = scene::Direction::Horizontal;
  scene::Node& content = area.add(std::make_unique<scene::ScrollNode>(
      scene::NodeRecord{.name = "cards", .touch = true, .size = area.extent(preview.canvas())}, sideways));
  const auto offers = data::famousCaptainOffers(preview.tables().load(data::Config_Mingjiang), 1, chosen.role);
  if (offers.empty()) return;
  const int cards = static_cast<int>(offers.size());
  placeRows(preview, content, rows("", "ui/heroui/MingjiangNodeHero", cards).scale(0.8).columns(cards).cell(305, 483));
  auto offer = offers.begin();
  for (const auto& line : content.children()) {
    for (const auto& card : line->children()) {
      if (offer == offers.end()) return;
      fillFamousCard(preview, *card, **offer++);
    }
  }
}

void openFamousCaptains(Preview& preview, scene::Node& root) {
  for (const RoleTab& tab : kRoleTabs) {
    auto& button = root.at(tab.button);
    button.touch = true;
    button.onTap = [&preview, &root, &tab, &button] {
      preview.chose(button);
      chooseRole(preview, root, tab);
    };
  }
  chooseRole(preview, root, kRoleTabs[0]);
}

const Wiring famousCaptains = wiring("ui/activity/MingJiang").of({runs(openFamousCaptains)});

// Opened by itself, a card stands for the first offer of the tab on which the screen opens; with none, the screen lists
// no card, and the card shows none.
const Wiring famousCaptain = wiring("ui/heroui/MingjiangNodeHero").of({
    figureIn("hero_img", {230, 340}, {0, 60}),
    opens("hero_box", "MINGJIANGDETAIL"),
    madeTouchable("hero_box", "a tap on a card opens its offer's detail"),
    fillsAsFirstRow([](Preview& preview, scene::Node& card) {
      const auto offers = data::famousCaptainOffers(preview.tables().load(data::Config_Mingjiang), 1, kRoleTabs[0].role);
      card.visible = !offers.empty();
      if (!offers.empty()) fillFamousCard(preview, card, *offers.front());
    }),
});

/// The offer whose detail is open: the one whose card was tapped last, or else the table's first; null where the table
/// holds none.
const data::FamousCaptainOffer* offerInView(Preview& preview) {
  const auto& offers = preview.tables().load(data::Config_Mingjiang);
  if (const auto& chosen = preview.sample().recruitment.famousOfferInView) {
    if (const data::FamousCaptainOffer* offer = offers.find(*chosen)) return offer;
  }
  return offers.begin() == offers.end() ? nullptr : &*offers.begin();
}

// An offer: its captain on the card and in the information beside it, its prices, and the quantity left after the
// sample's purchases of it. A purchase is open while the quantity left and, for merit, the day's allowance permit it,
// and while the player's gold or merit pays for it; it spends them, and a merit purchase uses one of the day's. Each
// purchase lowers the quantity and brings the captain's fragments, one for each of the quantity that it takes, which
// the bars count.
void showOffer(Preview& preview, scene::Node& root) {
  const data::FamousCaptainOffer* offer = offerInView(preview);
  if (offer == nullptr) return;
  // The bar counts the captain's fragments as the offer's card does, and the stamp shows only on a captain held.
  const data::Hero* hero = preview.tables().load(data::Config_Hero).find(offer->heroId);
  root.at("panel/hero/status").visible = hero && heldStar(preview.sample(), hero->id).has_value();
  if (hero) {
    fillNameBand(root.at("node_top/Image_q"), *hero);
    showOnCard(preview, root.at("LeftNode"), *hero);
    showCaptainInformation(preview, root.at("panel/hero/RightNode"), *hero);
    showFragments(preview, root, "node_top/process", "node_top/LoadingBar_11", *hero);
  }
  using Purchase = data::FamousCaptainPurchase;
  setText(root, "panel/Text1", std::to_string(data::famousCaptainPrice(*offer, Purchase::OneForGold)));
  setText(root, "panel/Text2", std::to_string(data::famousCaptainPrice(*offer, Purchase::TenForGold)));
  setText(root, "panel/Text3", std::to_string(data::famousCaptainPrice(*offer, Purchase::TenForMerit)));
  static constexpr std::pair<const char*, Purchase> kPurchases[] = {
      {"panel/Button_1", Purchase::OneForGold},
      {"panel/Button_2", Purchase::TenForGold},
      {"panel/Button_3", Purchase::TenForMerit},
  };
  const auto allowed = [&preview, offer](Purchase purchase) {
    const Sample::Recruitment& bought = preview.sample().recruitment;
    const auto made = bought.famousCaptainsBought.find(offer->id);
    return data::famousCaptainPurchaseAllowed(*offer, purchase, made == bought.famousCaptainsBought.end() ? 0 : made->second,
                                              bought.meritPurchasesToday) &&
           (purchase == Purchase::TenForMerit ? preview.sample().player.merit : preview.sample().player.gold) >=
               data::famousCaptainPrice(*offer, purchase);
  };
  const auto refresh = [&preview, &root, offer, allowed] {
    const auto& bought = preview.sample().recruitment.famousCaptainsBought;
    const auto made = bought.find(offer->id);
    setText(root, "panel/pro", std::to_string(data::famousCaptainQuantityLeft(*offer, made == bought.end() ? 0 : made->second)));
    for (const auto& [button, purchase] : kPurchases) root.at<scene::ButtonNode>(button).enabled = allowed(purchase);
  };
  refresh();
  for (const auto& [button, purchase] : kPurchases) {
    whenTapped(root.at(button), [&preview, offer, hero, refresh, allowed, purchase] {
      if (!allowed(purchase)) return;
      Sample::Recruitment& bought = preview.sample().recruitment;
      if (purchase == Purchase::TenForMerit) {
        ++bought.meritPurchasesToday;
        data::takeFrom(preview.sample().player.merit, data::famousCaptainPrice(*offer, purchase));
      } else {
        data::takeFrom(preview.sample().player.gold, data::famousCaptainPrice(*offer, purchase));
      }
      data::addTo(bought.famousCaptainsBought[offer->id], data::famousCaptainPurchaseSize(purchase));
      if (hero) receive(preview, data::Reward{data::RewardType::Item, hero->needSoul, data::famousCaptainFragmentsBrought(purchase)});
      refresh();
    });
  }
}

// The top bar names the captain here, so the card's own name is not shown, nor the band and small picture that
// carry it, which would stand empty over the bar's left end.
// The screen brings its own title art to the bar's left end, in place of the bar's.
const Wiring famousCaptainOffer = wiring("ui/activity/MingJiangDetail").of({
    withoutBarTitle(),
    runs(showOffer),
    hides("LeftNode/hero_box/name_txt"),
    hides("LeftNode/Image_q"),
    hides("LeftNode/hero_box/Image_pai"),
    figureIn("LeftNode/hero_img", {330, 440}, {26, 40}),
    passesTaps("panel"),
});

std::string logList(int n) { return "panel/ListView" + std::to_string(n); }

// Each list holds its rows throughout; a tab shows its own.
Wire logTab(int n) { return tab("panel/tian" + std::to_string(n), shows(logList(n))); }

// A row of a list for each of the book's entries.
void placeLogRows(Preview& preview, scene::Node& root, int n, std::string_view row, std::size_t count, double height) {
  placeRows(preview, root.at(logList(n)), rows("", row, static_cast<int>(count)).cell(800, height));
}

// Which book runs is the server's: the log shows the first. A player below its level reaches none of it: a row's
// button, which cannot claim, fight or exchange there, is grey; the login panel's claim, which has no grey face, says
// at which level the book opens.

/// The book that runs, if the tables hold one.
const data::AdventureBook* runningBook(Preview& preview) {
  const auto& books = preview.tables().load(data::Config_Shenjiang);
  return books.begin() == books.end() ? nullptr : &*books.begin();
}

/// Whether the player has reached the running book's level.
bool bookOpen(Preview& preview) {
  const data::AdventureBook* book = runningBook(preview);
  return !book || book->isOpenAt(preview.sample().player.level);
}

}  // namespace

void fillInnCard(Preview& preview, scene::Node& card, const data::Hero& hero) { fillCandidate(preview, card, hero); }

bool adventureLoginWaits(Preview& preview) {
  const data::AdventureBook* book = runningBook(preview);
  if (!book || !bookOpen(preview)) return false;
  const auto days = data::entriesOfBook(preview.tables().load(data::Config_ShenjiangLogin), book->id);
  return std::ranges::any_of(days, [&preview](const data::AdventureLoginDay* day) {
    return day->day <= preview.sample().events.loginDays && !claimed(preview, "Config_ShenjiangLogin", day->id);
  });
}

namespace {

/// The same, and below the book's level a toast says at which level it opens.
bool bookReached(Preview& preview) {
  if (bookOpen(preview)) return true;
  const data::AdventureBook& book = *runningBook(preview);
  const auto& tip = preview.tables().load(data::Config_GameData).levelUp.openTip;
  showToast(preview, book.name + " " + data::fillPositional(tip, {std::to_string(book.needLv)}));
  return false;
}

/// A claim of the running book: paid as any claim, once the book's level is reached.
void claimsInBook(Preview& preview, scene::Node& button, const PaidStep& step) {
  claims(preview, button, step);
  if (!bookOpen(preview)) whenTapped(button, [&preview] { bookReached(preview); });
}

std::vector<scene::Node*> rowsIn(scene::Node& list) {
  std::vector<scene::Node*> rows;
  for (const auto& line : list.children()) {
    for (const auto& row : line->children()) rows.push_back(row.get());
  }
  return rows;
}

// A slot shows an entry of a list, or hides when the list has none for it.
void showEntry(Preview& preview, scene::Node& slot, const std::vector<data::Reward>& rewards, std::size_t index) {
  slot.visible = index < rewards.size();
  if (slot.visible) fillSlot(preview, slot, rewards[index]);
}

// An exchange can be made as often as its row allows, while the player holds its price: making it spends the price,
// pays its reward and lowers the times left.
// The player's gold or silver; none for another kind of price.
std::int64_t* moneyOf(Preview& preview, data::RewardType type) {
  if (type == data::RewardType::Gold) return &preview.sample().player.gold;
  if (type == data::RewardType::Silver) return &preview.sample().player.silver;
  return nullptr;
}

void makesExchange(Preview& preview, scene::Node& row, const data::AdventureExchange& exchange) {
  const auto made = [&preview, id = exchange.id] { return preview.sample().recruitment.exchangesMade[id]; };
  // What the player owns of the exchange's price.
  const auto owned = [&preview, &exchange] {
    std::vector<data::Reward> amounts;
    for (const data::Reward& price : *exchange.needItems) {
      if (const std::int64_t* money = moneyOf(preview, price.type)) {
        amounts.push_back({price.type, price.id, *money});
      } else if (const auto held = preview.sample().items.find(price.id); held != preview.sample().items.end()) {
        amounts.push_back({price.type, price.id, held->second});
      }
    }
    return amounts;
  };
  const auto refresh = [&preview, &row, &exchange, made, owned] {
    setText(row, "rest", std::to_string(exchange.timesLeft(made())));
    row.at<scene::ButtonNode>("Button_1").enabled = bookOpen(preview) && exchange.canBeMade(made(), owned());
  };
  refresh();
  whenTapped(row.at("Button_1"), [&preview, &exchange, refresh, made, owned] {
    if (!exchange.canBeMade(made(), owned()) || !bookReached(preview)) return;
    for (const data::Reward& price : *exchange.needItems) {
      if (std::int64_t* money = moneyOf(preview, price.type)) {
        data::takeFrom(*money, price.count);
      } else {
        data::takeFrom(preview.sample().items[price.id], price.count);
      }
    }
    ++preview.sample().recruitment.exchangesMade[exchange.id];
    handOver(preview, *exchange.rewards);
    refresh();
  });
}

// A login day's row of the book: the day, its rewards, and its claim once the book is open and the day reached.
void fillLogDay(Preview& preview, scene::Node& row, const data::AdventureLoginDay& day) {
  setText(row, "bg/Text_6", std::to_string(day.day) + "일");
  // A day far down the book gives way inside its badge.
  fitWidth(preview, row.at<scene::TextNode>("bg/Text_6"), row.at("bg").extent(preview.canvas()).width - 16);
  for (std::size_t slot = 0; slot < 5; ++slot) showEntry(preview, row.at("i" + std::to_string(slot + 1)), *day.rewards, slot);
  claims(preview, row.at("goBtn1"),
         {"Config_ShenjiangLogin", day.id, bookOpen(preview) && day.day <= preview.sample().events.loginDays, *day.rewards});
}

// A task's row of the book: how far a task has come is the server's, so none is reached, but a task claimed was
// reached, to its count.
void fillLogTask(Preview& preview, scene::Node& row, const data::AdventureTask& task) {
  const std::string condition = std::to_string(task.condition);
  const bool done = claimed(preview, "Config_ShenjiangMission", task.id);
  setText(row, "Name", task.desc);
  setText(row, "State", (done ? condition : "0") + "/" + condition);
  showEntry(preview, row.at("icon1"), *task.rewards, 0);
  claims(preview, row.at("Button_1"), {"Config_ShenjiangMission", task.id, false, *task.rewards});
}

// The lists show the running book's rows in key order: a login day's rewards, a task's description, target and first
// reward, and an exchange's price, the reward it makes and how often it may be made.
void fillBook(Preview& preview, scene::Node& root) {
  const data::AdventureBook* book = runningBook(preview);
  if (!book) return;
  const int bookId = book->id;
  const auto days = data::entriesOfBook(preview.tables().load(data::Config_ShenjiangLogin), bookId);
  const auto tasks = data::entriesOfBook(preview.tables().load(data::Config_ShenjiangMission), bookId);
  const auto exchanges = data::entriesOfBook(preview.tables().load(data::Config_ShenjiangExchange), bookId);
  placeLogRows(preview, root, 1, "ui/activity/ShenJiangLoginNode", days.size(), 156);
  placeLogRows(preview, root, 2, "ui/activity/ShenJiangRenWu", tasks.size(), 126);
  placeLogRows(preview, root, 4, "ui/activity/ShenJiangDuiHuan", exchanges.size(), 160);
  const auto dayRows = rowsIn(root.at(logList(1)));
  for (std::size_t n = 0; n < std::min(days.size(), dayRows.size()); ++n) fillLogDay(preview, *dayRows[n], *days[n]);
  // The login tab's dot shows while a day reached waits to be claimed, and goes once the last is; no task is reached,
  // and which challenges are won is the server's, so their tabs show none. Below the book's level nothing waits.
  root.at("panel/tishi1").visible = adventureLoginWaits(preview);
  preview.everyFrame(root, [&preview, &root](double) { root.at("panel/tishi1").visible = adventureLoginWaits(preview); });
  // How far a task has come is the server's: none of them is reached, but a task claimed was reached, to its count.
  const auto taskRows = rowsIn(root.at(logList(2)));
  for (std::size_t n = 0; n < std::min(tasks.size(), taskRows.size()); ++n) fillLogTask(preview, *taskRows[n], *tasks[n]);
  const auto exchangeRows = rowsIn(root.at(logList(4)));
  for (std::size_t n = 0; n < std::min(exchanges.size(), exchangeRows.size()); ++n) {
    scene::Node& row = *exchangeRows[n];
    const std::vector<data::Reward>& price = *exchanges[n]->needItems;
    showEntry(preview, row.at("icon1"), price, 0);
    showEntry(preview, row.at("icon2"), price, 1);
    row.at("jiahao").visible = price.size() > 1;
    showEntry(preview, row.at("icon3"), *exchanges[n]->rewards, 0);
    makesExchange(preview, row, *exchanges[n]);
  }
}

// The book's captain stands at the panel's lower right corner, on the screen's edge beside the lists.
void showBooksCaptain(Preview& preview, scene::Node& root) {
  const data::AdventureBook* book = runningBook(preview);
  if (!book) return;
  const data::Hero* captain = data::captainOfBook(preview.tables().load(data::Config_ShenjiangExchange),
                                                  preview.tables().load(data::Config_Hero), book->id);
  if (!captain) return;
  constexpr scene::Size kFigure{220, 330};
  auto& holder = root.at<scene::ImageNode>("panel/bg");
  showPicture(holder, fmt::format("heroBodyBig_{}.png", captain->id), kFigure);
  holder.anchor = {0, 0};
}

const Wiring adventureLog = wiring("ui/activity/ShenJiang").of({
    runs([](Preview& preview, scene::Node& root) {
      if (const data::AdventureBook* book = runningBook(preview)) setText(root, "panel/name", book->name);
    }),
    runs(showBooksCaptain),
    // The lists' rows, none until the book's entries are placed.
    rows(logList(1), "ui/activity/ShenJiangLoginNode", 0),
    rows(logList(2), "ui/activity/ShenJiangRenWu", 0),
    rows(logList(4), "ui/activity/ShenJiangDuiHuan", 0),
    runs(fillBook),
    tabs({
        logTab(1),
        logTab(2),
        tab("panel/tian3", holds("panel/pos", "ui/activity/ShenJiangBattle")),
        logTab(4),
    }),
});

// Alone, a day's row stands for the running book's first day; with no book or no day, the list shows no row, and the
// row only its back.
const Wiring loginDay = wiring("ui/activity/ShenJiangLoginNode").of({
    fillsAsFirstRow([](Preview& preview, scene::Node& row) {
      const data::AdventureBook* book = runningBook(preview);
      std::vector<const data::AdventureLoginDay*> days;
      if (book) days = data::entriesOfBook(preview.tables().load(data::Config_ShenjiangLogin), book->id);
      if (days.empty()) {
        showsNoRow(row, {"bg/Text_6", "i1", "i2", "i3", "i4", "i5", "goBtn1"});
        return;
      }
      fillLogDay(preview, row, *days.front());
    }),
});

// The login panel holds the running book's day that waits to be claimed, the first reached and not claimed, or, with
// none waiting, the last day that the player has reached, which past the book's last day is that day: its rewards in
// the slots, and its claim on the button.
void fillLoginPanel(Preview& preview, scene::Node& root) {
  const data::AdventureBook* book = runningBook(preview);
  if (!book) return;
  const auto days = data::entriesOfBook(preview.tables().load(data::Config_ShenjiangLogin), book->id);
  const int reached = preview.sample().events.loginDays;
  const data::AdventureLoginDay* waiting = nullptr;
  const data::AdventureLoginDay* latest = nullptr;
  for (const data::AdventureLoginDay* day : days) {
    if (day->day > reached) continue;
    if (!waiting && !claimed(preview, "Config_ShenjiangLogin", day->id)) waiting = day;
    if (!latest || day->day > latest->day) latest = day;
  }
  const data::AdventureLoginDay* shown = waiting ? waiting : latest;
  if (!shown) return;
  for (std::size_t slot = 0; slot < 5; ++slot) {
    showEntry(preview, root.at("icon" + std::to_string(slot + 1)), *shown->rewards, slot);
  }
  claimsInBook(preview, root.at("get"), {"Config_ShenjiangLogin", shown->id, shown->day <= reached, *shown->rewards});
}

const Wiring loginPanel = wiring("ui/activity/ShenJiangDengLu").of({runs(fillLoginPanel)});

// A task's row is its task's, which the log's list writes. Alone, it stands for the running book's first task; with no
// book or no task, the list shows no row, and the row only its back.
const Wiring logTask = wiring("ui/activity/ShenJiangRenWu").of({
    fillsAsFirstRow([](Preview& preview, scene::Node& row) {
      const data::AdventureBook* book = runningBook(preview);
      std::vector<const data::AdventureTask*> tasks;
      if (book) tasks = data::entriesOfBook(preview.tables().load(data::Config_ShenjiangMission), book->id);
      if (tasks.empty()) {
        showsNoRow(row, {"Name", "State", "icon1", "Button_1"});
        return;
      }
      fillLogTask(preview, row, *tasks.front());
    }),
});

// A row for each challenge of the running book, in key order, with its rewards; the book's story line heads the page.
// A row's button goes on with the battle of its own stage, as an adventure-book challenge.
void fillChallenges(Preview& preview, scene::Node& page) {
  const data::AdventureBook* book = runningBook(preview);
  if (!book) return;
  const auto rowsOfBook = data::entriesOfBook(preview.tables().load(data::Config_ShenjiangChallenge), book->id);
  if (rowsOfBook.empty()) return;
  setText(page, "desc", rowsOfBook.front()->desc);
  scene::Node& list = page.at("ListView");
  placeRows(preview, list, rows("", "ui/activity/ShenJiangBattleNode", static_cast<int>(rowsOfBook.size())).cell(800, 164));
  auto next = rowsOfBook.begin();
  for (const auto& line : list.children()) {
    for (const auto& row : line->children()) {
      if (next == rowsOfBook.end()) return;
      const data::AdventureChallenge& challenge = **next++;
      for (std::size_t slot = 0; slot < 4; ++slot) {
        showEntry(preview, row->at("i" + std::to_string(slot + 1)), *challenge.rewards, slot);
      }
      // Which challenges are won is the server's; below the book's level none can be fought.
      row->at<scene::ButtonNode>("goBtn1").enabled = bookOpen(preview);
      whenTapped(row->at("goBtn1"), [&preview, &page, stage = challenge.instId] {
        if (!bookReached(preview)) return;
        goesOnWithStage(preview, page, stage, preview.tables().load(data::Config_GameData).batType.shenjiang,
                        "READYTOBATTLE", false);
      });
    }
  }
}

const Wiring challenges = wiring("ui/activity/ShenJiangBattle").of({
    says("Image_1/Text_1", "도전에 성공하면 보상을 받습니다."),
    // The list's rows, none until the book's challenges are placed.
    rows("ListView", "ui/activity/ShenJiangBattleNode", 0),
    runs(fillChallenges),
});

const data::LimitedDrawPeriod* runningPeriod(Preview& preview);

// A card by itself shows the running period's first featured captain; the draw's slots fill theirs.
const Wiring featuredCaptain = wiring("ui/activity/TimeLimitShenJiangHeroNode").of({
    figureIn("hero_img", {200, 260}, {10, 52}),
    runs([](Preview& preview, scene::Node& card) {
      const data::LimitedDrawPeriod* period = runningPeriod(preview);
      if (!period || period->showHeroId->empty()) return;
      if (const data::Hero* hero = preview.tables().load(data::Config_Hero).find(period->showHeroId->front())) {
        fillFeaturedCaptain(preview, card, *hero);
      }
    }),
});

// The first period runs: its three featured captains stand in the slots in the order that it lists them. The period's
// end and the free draw's timer are the server's running clocks. The draws are priced as the tavern's gold draws, at
// the game constants' gold for one draw and for ten, and count down to the period's certain captain
// (`data::limitedDrawsLeftToACaptain`).
const data::LimitedDrawPeriod* runningPeriod(Preview& preview) {
  const auto& periods = preview.tables().load(data::Config_LimitHero);
  return periods.begin() == periods.end() ? nullptr : &*periods.begin();
}

void showFeaturedCaptains(Preview& preview, scene::Node& root) {
  const data::GameData& constants = preview.tables().load(data::Config_GameData);
  setText(root, "panel/One", std::to_string(constants.oneTimesNeedGold));
  setText(root, "panel/Ten", std::to_string(constants.tenTimesNeedGold));
  const data::LimitedDrawPeriod* period = runningPeriod(preview);
  if (!period) return;
  setText(root, "panel/pos1",
          std::to_string(data::limitedDrawsLeftToACaptain(preview.sample().recruitment.limitedDrawsMade)));
  const auto& heroes = preview.tables().load(data::Config_Hero);
  const std::vector<int>& featured = *period->showHeroId;
  for (std::size_t n = 0; n < std::min<std::size_t>(3, featured.size()); ++n) {
    if (const data::Hero* hero = heroes.find(featured[n])) {
      fillFeaturedSlot(preview, root.at("panel/Node_" + std::to_string(n + 1)), *hero);
    }
  }
  // The exchange button shows the player's points, and its dot while they buy one of the exchange's offers at least.
  const int points = preview.sample().recruitment.limitedDrawPoints;
  auto& shown = root.at<scene::TextNode>("panel/Button_Exchange/Point");
  shown.setText(std::to_string(points));
  shown.visible = true;
  const data::LimitedDrawContent content = data::limitedDrawContent(preview.tables(), *period);
  root.at("panel/tishi2").visible = !data::limitedDrawOffersAffordable(content, points).empty();
  // The single draw's dot shows while the gold held pays for one; whether its free draw is ready is the server's.
  root.at("panel/tishi1").visible = preview.sample().player.gold >= constants.oneTimesNeedGold;
}

/// The draws left until a captain is certain stand in the run of blanks of the guarantee line, after "후": centred in
/// that run, and set small enough for two digits to fit in it with a clear gap on each side, so that a count of ten or
/// more touches neither "후" nor the words after it. The run is measured as the line sets it, among its words: a run of
/// blanks set alone takes narrower blanks than the line's own.
void placeDrawsLeft(Preview& preview, scene::Node& root) {
  const auto& line = root.at<scene::TextNode>("panel/Text_45");
  auto& count = root.at<scene::TextNode>("panel/pos1");
  constexpr std::string_view kBlanks = "     ";
  const std::size_t blanks = line.text.find(kBlanks);
  if (blanks == std::string::npos || count.parent() != line.parent()) return;
  const auto width = [&preview, &line](std::string_view words) {
    scene::TextRecord part = line;
    part.text = std::string(words);
    part.runs.clear();
    return preview.canvas().textSize(part).width * line.scale.x;
  };
  const std::string_view words = line.text;
  const double left = line.position.x - line.anchor.x * width(words);
  const double after = left + width(words.substr(0, blanks));
  const double before = left + width(words.substr(0, blanks + kBlanks.size()));
  // The fringe of a glyph or of its shadow on either side.
  constexpr double kClear = 2;
  const double room = before - after - 2 * kClear;
  scene::TextRecord twoDigits = count;
  twoDigits.text = "00";
  twoDigits.runs.clear();
  constexpr int kSmallest = 12;
  while (twoDigits.fontSize > kSmallest && preview.canvas().textSize(twoDigits).width * count.scale.x > room)
    --twoDigits.fontSize;
  count.fontSize = std::min(count.fontSize, twoDigits.fontSize);
  const double own = preview.canvas().textSize(count).width * count.scale.x;
  count.position.x = (after + before) / 2 + (count.anchor.x - 0.5) * own;
}

// The prize pool is the period's captains, by their weights.
void viewsPool(Preview& preview, scene::Node& root) {
  whenTapped(root.at("panel/Button_ViewAll"), [&preview] {
    preview.openFilled("LISTDESP", [](Preview& preview, scene::Node& list) {
      const data::LimitedDrawPeriod* period = runningPeriod(preview);
      if (!period) return;
      std::vector<Weighted> pool;
      for (const data::LimitedDrawEntry* entry : data::limitedDrawContent(preview.tables(), *period).captains) {
        if (entry->itemType == data::RewardType::Captain) pool.push_back({entry->itemId, entry->rate});
      }
      removePlaced(list.at("panel/ListDesp"));
      listOdds(preview, list, pool, data::kLimitedDrawPoolNote);
    });
  });
}

// A draw spends its gold, earns its mileage points, and brings what the preview's stand-in for the server's draw gives
// from the period's pool (`data::limitedDrawStandIn`), with the period's first featured captain on the draw that meets
// the promise: the prizes join what the player holds, the reward popup shows what ten draws or a draw of fragments
// brought, and a captain among them is presented under it as a recruit is. One that the gold held cannot pay does not
// happen, and the shortfall offers the recharge, as at the tavern.
void drawsLimited(Preview& preview, scene::Node& root) {
  const data::GameData& constants = preview.tables().load(data::Config_GameData);
  struct Draw {
    const char* button;
    int price;
    int draws;
  };
  for (const Draw& draw : {Draw{"panel/Button_One", constants.oneTimesNeedGold, 1},
                           Draw{"panel/Button_Ten", constants.tenTimesNeedGold, 10}}) {
    whenTapped(root.at(draw.button), [&preview, price = draw.price, draws = draw.draws] {
      if (!spendsGold(preview, price)) return;
      Sample::Recruitment& recruitment = preview.sample().recruitment;
      data::addTo(recruitment.limitedDrawPoints, draws * data::kLimitedDrawPointsPerDraw);
      const data::LimitedDrawPeriod* period = runningPeriod(preview);
      if (!period) return;
      const std::optional<int> promised =
          period->showHeroId->empty() ? std::nullopt : std::optional<int>(period->showHeroId->front());
      const std::vector<data::Reward> brought = data::limitedDrawStandIn(
          data::limitedDrawContent(preview.tables(), *period), draws, recruitment.limitedDrawsMade, promised);
      data::addTo(recruitment.limitedDrawsMade, draws);
      receive(preview, brought);
      // Ten draws list all they brought, and the captain among them stands presented under the list.
      const auto captain = std::ranges::find(brought, data::RewardType::Captain, &data::Reward::type);
      if (brought.size() > 1 || (captain == brought.end() && !brought.empty())) showRewards(preview, brought);
      if (captain != brought.end()) presentsCaptain(preview, captain->id);
    });
  }
}

/// The points held of a kind: the limited draw's, or the recharge's, one a gold recharged in the running event, less
/// those spent.
std::int64_t exchangePointsHeld(Preview& preview, ExchangePoints points) {
  const Sample& sample = preview.sample();
  if (points == ExchangePoints::LimitedDraw) return sample.recruitment.limitedDrawPoints;
  return std::max<std::int64_t>(0, data::saturatedDifference(sample.events.rechargedInEvent, sample.events.rechargePointsSpent));
}

void spendExchangePoints(Preview& preview, ExchangePoints points, int price) {
  if (points == ExchangePoints::LimitedDraw) {
    data::takeFrom(preview.sample().recruitment.limitedDrawPoints, price);
  } else {
    data::addTo(preview.sample().events.rechargePointsSpent, price);
  }
}

/// The limited draw's rule for its own points, which the draw screen states, in place of the recharge's banner, earning
/// rule and daily reset.
void showDrawPointsRule(scene::Node& exchange, const std::string& rule) {
  exchange.at("panel/Image_1").visible = false;
  exchange.at("panel/Text_344").visible = false;
  exchange.at("panel/time").visible = false;
  exchange.at<scene::TextNode>("panel/Text_3").setText(rule);
}

/// A card of the points exchange: what the offer gives, its price in points and its count.
void fillExchangeCard(Preview& preview, scene::Node& card, const data::LimitedDrawOffer& offer) {
  const data::Reward goods = offer.goods();
  const RewardLook look = lookOfReward(preview.tables(), goods);
  card.at<scene::TextNode>("name").setText(look.name);
  // The price and the count stand after their captions, short of the card's right edge.
  constexpr double kFigureRoom = 90;
  card.at<scene::TextNode>("price").setText(std::to_string(offer.costScore));
  card.at<scene::TextNode>("num").setText(std::to_string(goods.count));
  fitWidth(preview, card.at<scene::TextNode>("price"), kFigureRoom);
  fitWidth(preview, card.at<scene::TextNode>("num"), kFigureRoom);
  if (!look.picture.empty()) showPicture(card.at<scene::ImageNode>("Image_2"), look.picture, {80, 80});
}

}  // namespace

/// The points exchange holds a card for each offer of the running limited draw's shop, in the shop's order: what it
/// gives, its price in points and its count. The limited draw's road pays in its points, the activity centre's in the
/// recharge's. No card is picked at the start; the exchange stands greyed until a card is picked whose price the points
/// held pay, and then buys the picked offer once for its points.
void fillPointsExchange(Preview& preview, scene::Node& exchange, ExchangePoints points) {
  exchange.at<scene::TextNode>("panel/jf").setText(std::to_string(exchangePointsHeld(preview, points)));
  auto& button = exchange.at<scene::ButtonNode>("panel/Button");
  button.enabled = false;
  const data::LimitedDrawPeriod* period = runningPeriod(preview);
  if (!period) return;
  const std::vector<const data::LimitedDrawOffer*> offers = data::limitedDrawContent(preview.tables(), *period).shop;
  scene::Node& list = exchange.at("panel/ScrollView");
  removePlaced(list);
  placeRows(preview, list, rows("", "ui/home/PayNode2", static_cast<int>(offers.size())).columns(3).cell(286, 147));
  std::size_t at = 0;
  for (scene::Node* card : rowsOf(list)) {
    if (at == offers.size()) break;
    fillExchangeCard(preview, *card, *offers[at++]);
  }
  const std::string picked = "picked panel/ScrollView";
  // The offer picked, if its price is paid by the points held.
  auto payable = [&preview, &exchange, offers, picked, points]() -> const data::LimitedDrawOffer* {
    const auto chosen = preview.view(exchange).find(picked);
    if (chosen == preview.view(exchange).end() || chosen->second < 0 || chosen->second >= std::ssize(offers)) {
      return nullptr;
    }
    const data::LimitedDrawOffer* offer = offers[static_cast<std::size_t>(chosen->second)];
    return exchangePointsHeld(preview, points) < offer->costScore ? nullptr : offer;
  };
  picksOne("panel/ScrollView", "Image_35", "Image_liang").code(preview, exchange);
  button.enabled = payable() != nullptr;
  for (scene::Node* card : rowsOf(list)) {
    scene::Node& box = card->at("Image_35");
    whenTapped(box, [&button, payable, pick = box.onTap] {
      if (pick) pick();
      button.enabled = payable() != nullptr;
    });
  }
  whenTapped(button, [&preview, &exchange, &button, payable, points] {
    const data::LimitedDrawOffer* offer = payable();
    if (!offer) return;
    spendExchangePoints(preview, points, offer->costScore);
    exchange.at<scene::TextNode>("panel/jf").setText(std::to_string(exchangePointsHeld(preview, points)));
    button.enabled = payable() != nullptr;
    handOver(preview, std::vector<data::Reward>{offer->goods()});
  });
}

void fillFirstExchangeCard(Preview& preview, scene::Node& card) {
  const data::LimitedDrawPeriod* period = runningPeriod(preview);
  const std::vector<const data::LimitedDrawOffer*> offers =
      period ? data::limitedDrawContent(preview.tables(), *period).shop : std::vector<const data::LimitedDrawOffer*>{};
  card.visible = !offers.empty();
  if (!offers.empty()) fillExchangeCard(preview, card, *offers.front());
}

namespace {

const Wiring limitedDraw = wiring("ui/activity/TimeLimitShenJiang").of({
    runs(showFeaturedCaptains),
    opens("panel/Image_tishi", "TIMELIMITSHENJIANGTISHI"),
    madeTouchable("panel/Image_tishi", "the info mark opens the draw's odds, as the screen has no button for them"),
    runs([](Preview& preview, scene::Node& root) {
      whenTapped(root.at("panel/Button_Exchange"), [&preview, rule = root.at<scene::TextNode>("panel/Text_352").text] {
        preview.openFilled("ACTIVITY2", [rule](Preview& owner, scene::Node& exchange) {
          fillPointsExchange(owner, exchange, ExchangePoints::LimitedDraw);
          showDrawPointsRule(exchange, rule);
        });
      });
    }),
    unanswered("panel/Image_bg", "it takes the taps meant for what lies under it"),
    runs(placeDrawsLeft),
    runs(viewsPool),
    runs(drawsLimited),
});

// The odds popup gives the chance of what one draw of the running period can give, from the weights of the period's
// single-draw pool: its line names the first prize, and the box below it the others, those of one count and one chance
// together.
std::string percentOf(double chance) { return data::percentText(chance, 2); }

void listDrawOdds(Preview& preview, scene::Node& root) {
  const data::LimitedDrawPeriod* period = runningPeriod(preview);
  if (!period) return;
  const data::LimitedDrawContent content = data::limitedDrawContent(preview.tables(), *period);
  const std::vector<double> chances = data::limitedDrawChances(content.singlePool);
  if (chances.empty()) return;
  const auto nameOf = [&](std::size_t n) { return lookOfReward(preview.tables(), content.singlePool[n]->goods()).name; };
  const auto countOf = [&](std::size_t n) { return content.singlePool[n]->num; };
  setText(root, "panel/Text_1", fmt::format("{} {}개，확률 {}", nameOf(0), countOf(0), percentOf(chances[0])));
  std::vector<std::pair<std::string, std::string>> groups;  // the names, and what they share
  for (std::size_t n = 1; n < chances.size(); ++n) {
    const std::string shared = fmt::format(" {}개，확률 {}", countOf(n), percentOf(chances[n]));
    const auto same = std::ranges::find(groups, shared, &std::pair<std::string, std::string>::second);
    if (same == groups.end()) {
      groups.emplace_back(nameOf(n), shared);
    } else {
      same->first += ", " + nameOf(n);
    }
  }
  if (groups.empty()) return;
  // The box begins on the line's own height, so its text starts a line lower.
  std::string others;
  for (const auto& [names, shared] : groups) others += "\n" + names + shared;
  setText(root, "panel/Text_2", others);
  root.at("panel/Text_2").visible = true;
}

const Wiring drawOdds = wiring("ui/activity/TimeLimitShenJiangtishi").of({runs(listDrawOdds)});

}  // namespace
}  // namespace keel::app
