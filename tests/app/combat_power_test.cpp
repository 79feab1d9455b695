// A captain's combat power is one rule of its own values, and the fleet's is the sum over the captains held: every
// screen that shows a power shows a figure of that rule, and a promotion raises it everywhere.

#include <charconv>
#include <regex>
#include <set>

#include "app/filling/captains.h"
#include "app/skill_trial.h"
#include "data/captain/exclusive_items.h"
#include "data/captain/fleet_bonuses.h"
#include "data/captain/heroes.h"
#include "data/captain/talents.h"
#include "data/captain/training.h"
#include "data/config/game_data.h"
#include "data/config/screens.h"
#include "data/text/placeholders.h"
#include "support/catalogue.h"
#include "support/player.h"

namespace keel::app {
namespace {

using scene::Node;

/// The rule, held apart from the screens' filling: the captain's level, star, rank, stage and trainings, what each
/// talent activated adds for good, as the formula book gives it with no units (as `keel skill` does), the attack,
/// defence and HP that his exclusive item gives at its stage, and for a captain held the attack, defence and HP of the
/// fleet power level's row that the fleet holds.
std::optional<std::int64_t> ruleOf(Preview& preview, const data::Hero& captain, const HeldAs& held) {
  data::Tables& tables = preview.tables();
  std::vector<data::AttribBonus> talents;
  SkillTrial book(tables, {});
  for (int step = 1; step <= std::min(held.talents, data::kTalentSteps); ++step) {
    const auto talent = data::talentOf(captain, step);
    if (!talent || !book.book().contains(talent->skillId)) continue;
    const auto lasting = book.evaluate(talent->skillId, talent->lv).permanentIncAttr;
    for (const auto& [name, key] : {std::pair{"atk", data::skill::Key::atk}, std::pair{"def", data::skill::Key::def},
                                    std::pair{"maxHp", data::skill::Key::maxHp}}) {
      if (const auto amount = lasting ? lasting->number(key) : std::nullopt) talents.push_back({name, *amount});
    }
  }
  std::vector<data::AttribBonus> fleet;
  const auto& levels = tables.load(data::Config_Wusheng);
  if (const data::PowerRank* level = levels.find(preview.sample().fleetPowerLevel); level && held.inFleet) {
    fleet = {{"atk", static_cast<double>(level->atk)},
             {"def", static_cast<double>(level->def)},
             {"maxHp", static_cast<double>(level->maxHp)}};
  }
  std::vector<data::AttribBonus> item;
  if (const data::ExclusiveItem* row = tables.load(data::Config_artiFact).find(captain.artifactId)) {
    for (const char* attribute : {"atk", "def", "maxHp"})
      item.push_back({attribute, data::exclusiveItemBonus(*row, attribute, held.exclusiveItemStage)});
  }
  return data::combatPower(
      tables.load(data::Config_HeroLv), tables.load(data::Config_HeroQuality), tables.load(data::Config_HeroStar),
      captain,
      {held.level, held.star, held.rank, held.stage, trainedBonusesOf(preview, captain, held), talents, fleet, item});
}

/// Every figure that the rule gives on the player's state: each captain of the table where the state holds it (or at
/// its first level), and a step of growth either side of where a held one stands, as results show them; the captain
/// that an inspection shows; and the sum of every choice of the captains held, which the fleet's total and a squad's
/// power are.
std::set<std::int64_t> ruleFigures(Preview& preview) {
  std::set<std::int64_t> figures;
  const Sample& sample = preview.sample();
  const auto add = [&](const data::Hero& captain, HeldAs held) {
    if (const auto power = ruleOf(preview, captain, held)) figures.insert(*power);
  };
  for (const data::Hero& captain : preview.tables().load(data::Config_Hero)) {
    const HeldAs held = standingOf(sample, captain);
    add(captain, held);
    if (!heldRecord(sample, captain.id)) continue;
    for (const int step : {-1, 1}) {
      HeldAs other = held;
      other.star += step;
      add(captain, other);
      other = held;
      other.stage += step;
      add(captain, other);
      // A promotion follows the four trainings of the rank below it: the step made starts from the rank below with
      // them done, and either step ends at the new rank with them done and none of its own. A step ahead starts from
      // the captain as he stands, so his rank with trainings that he has not done is no figure.
      other = held;
      other.trainedRank = std::max(held.rank, held.rank + step);
      other.trained.clear();
      if (step < 0) add(captain, other);
      other.rank += step;
      add(captain, other);
    }
  }
  if (const data::Hero* inspected = preview.tables().load(data::Config_Hero).find(sample.inspected.captain)) {
    add(*inspected, {.level = sample.inspected.level,
                     .star = sample.inspected.star,
                     .rank = sample.inspected.rank,
                     .talents = sample.inspected.talentsActivated,
                     .exclusiveItemStage = sample.inspected.exclusiveItemLevel});
  }
  std::vector<std::int64_t> held;
  std::vector<Sample::Captain> records = {sample.captain};
  records.insert(records.end(), sample.otherCaptains.begin(), sample.otherCaptains.end());
  for (const Sample::Captain& record : records) {
    const data::Hero* captain = preview.tables().load(data::Config_Hero).find(record.id);
    if (const auto power = captain ? ruleOf(preview, *captain, heldAs(record)) : std::nullopt) held.push_back(*power);
  }
  // Where every captain is held, the choices are too many to go through: the whole fleet and each run of captains in
  // the order held stand for them, and no captain.
  if (held.size() > 16) {
    figures.insert(0);
    for (std::size_t first = 0; first < held.size(); ++first) {
      std::int64_t sum = 0;
      for (std::size_t at = first; at < held.size(); ++at) figures.insert(sum += held[at]);
    }
    return figures;
  }
  for (std::size_t choice = 0; choice < (std::size_t{1} << held.size()); ++choice) {
    std::int64_t sum = 0;
    for (std::size_t at = 0; at < held.size(); ++at) sum += (choice >> at) & 1U ? held[at] : 0;
    figures.insert(sum);
  }
  return figures;
}

// The texts whose names, or whose holder's names, call them a power ("Fight", "power", "zhanli" and the like), but for
// captions, which name the power in words.
const std::regex kPowerName("Fight|[Pp]ower|[Zz]han[Ll]i|wjzl");

// The screens whose powers are not those of the player's captains: each is another's, the server's or a battle's,
// whose place keeps the template's figure or the sample's.
const std::set<std::string> kOthersPowers = {
    // The guild war's fleets, which the server makes up, and the enemy guilds and admirals.
    "GROUPSINBATTLEFIELDUI",
    "DECLAREWARUI",
    "ENEMYINFOVSUI",
    "ui/faction/EnemyInfoUI",
    // Other players: those who apply to the guild, the guilds of the list, the officials of the palace, the admirals
    // of the nian beast's ranking, and another player's place on the power ranking.
    "APPLYMEM",
    "FACTIONL",
    "NEWPALACEUI",
    "NIANSHOUPAIHANGBANG",
    "OTHERPLAYERINFO",
    // The power that a route's pirates call for, from their stage's row.
    "BUSINESSEVENT",
    // The royal city's gate garrisons, whose power sums their ships' captains by the captains' rule, the ships at
    // their own levels, stars and ranks: the list of a gate's defenders and a card by itself.
    "STANCES",
    "ui/huangcheng/StanceNode",
    // Pages and rows built by themselves: the guild war's fleets, the applicants, the nian beast's admirals; the
    // member list's powers, the other members' the server's and a block opened alone without its list; and an
    // exclusive item's power, which counts the item's own bonuses by the captains' rule and so is no captain's figure.
    "ui/faction/GroupNode2",
    "ui/palace/ApplyNode",
    "ui/activity/NianshouNode",
    "ui/palace/FactionMember",
    "ui/palace/FactionMNodeList",
    "ui/palace/FactionMNode",
    "ui/heroui/Shenqi",
};

// The powers of another's side on a screen that also shows the player's: a drill bout's opponent, whose power the
// server sends with the match.
const std::set<std::pair<std::string, std::string>> kOthersSides = {
    {"YWOPENBATTLERESULT", "OtherPower"},
    {"ui/battle/NodeSanJun", "OtherPower"},
};

// The breakthrough result's power row holds the talent bonus of each stage, as its label says, and the row below it
// the special attribute.
const std::set<std::string> kTalentRows = {"TxtPreFight", "TxtFight", "TxtPreFight1", "TxtFight1"};

// The power texts whose names do not tell, by screen and the name of the node that holds them or their own: the
// profile's row of combat power, the fleet power bar's figure, the own fleet's power on a port's enemy popup, and the
// power of each captain that the player has sent to the guild's camp or that has fallen in the sea battle.
const std::set<std::pair<std::string, std::string>> kNamedOtherwise = {
    {"PLAYERINFOUI", "Node_3"},
    {"HEROUI", "pos1"},
    {"WUSHENGLVUP", "pos1"},
    {"MAPITEMENEMYINFOUI", "label_title"},
    {"ui/palace/FactionCamp", "Text_2"},
    {"HEROREVIVE", "Text_2"},
};

/// The power texts on show under a node, with their names.
void findPowers(const std::string& screen, Node& node, std::vector<scene::TextNode*>& found) {
  if (!node.visible) return;
  if (auto* text = node.as<scene::TextNode>()) {
    const Node* holder = node.parent();
    const bool named =
        std::regex_search(node.name, kPowerName) || (holder && std::regex_search(holder->name, kPowerName)) ||
        (holder && kNamedOtherwise.contains({screen, holder->name})) || kNamedOtherwise.contains({screen, node.name});
    if (named && text->text.find("전투력") == std::string::npos) found.push_back(text);
  }
  for (const auto& child : node.children()) findPowers(screen, *child, found);
}

std::optional<std::int64_t> wholeNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// At each state: at the end every captain held has all its talents, and the inspected captain has nine at every state.
TEST(CombatPower, EveryPowerOnEveryScreenIsAFigureOfTheRule) {
  for (const test::State state : test::kStates) {
    std::size_t checked = 0;
    std::set<std::int64_t> figures;
    {
      test::Player player(state);
      figures = ruleFigures(player.preview);
    }
    for (const std::string& screen : test::screensAndPages()) {
      if (kOthersPowers.contains(screen)) continue;
      test::Player player(state);
      std::vector<scene::TextNode*> powers;
      findPowers(screen, player.preview.open(screen), powers);
      for (const scene::TextNode* power : powers) {
        if (screen == "HEROTUPOSUCCESS" && kTalentRows.contains(power->name)) continue;
        if (kOthersSides.contains({screen, power->name})) continue;
        ++checked;
        const auto figure = wholeNumber(power->text);
        EXPECT_TRUE(figure && figures.contains(*figure))
            << test::nameOf(state) << ": " << screen << " " << power->name << ": \"" << power->text << "\"";
      }
    }
    EXPECT_GT(checked, 0U) << test::nameOf(state);
  }
}

// The inspected captain's card shows the rule's figure of that captain as the inspection holds it, not merely a figure
// of some captain; and the total under its player's profile, which the server sends, is no less than it. At each state.
TEST(CombatPower, TheInspectedCaptainShowsItsOwnPowerBelowItsPlayersTotal) {
  for (const test::State state : test::kStates) {
    SCOPED_TRACE(test::nameOf(state));
    test::Player player(state);
    const Sample::Inspected& inspected = player.preview.sample().inspected;
    const data::Hero* captain = player.preview.tables().load(data::Config_Hero).find(inspected.captain);
    ASSERT_NE(captain, nullptr);
    const auto rule = ruleOf(player.preview, *captain,
                             {.level = inspected.level,
                              .star = inspected.star,
                              .rank = inspected.rank,
                              .talents = inspected.talentsActivated,
                              .exclusiveItemStage = inspected.exclusiveItemLevel});
    ASSERT_TRUE(rule);
    const auto shown =
        wholeNumber(test::textAt(player.preview.open("ui/common/OtherPlayerHeroInfo"), "node_rewnu/zhanli/number"));
    EXPECT_EQ(shown, rule);
    const auto total = wholeNumber(test::textAt(player.preview.open("OTHERPLAYERINFO"), "node_rewnu/zhanli/number"));
    ASSERT_TRUE(total);
    EXPECT_GE(*total, *rule);
  }
}

using CombatPowerOnScreens = test::Playing;

// A promotion of the shown captain raises its power on its card, shows the step on the result, and raises the fleet's
// total on the status bar, the profile and the fleet power bar, past the next fleet power level, which the bar's
// level-up then offers.
TEST_F(CombatPowerOnScreens, APromotionRaisesThePowerEverywhere) {
  // The third captain held two levels higher, so that the fleet stands short of the next level by less than the
  // promotion adds; the fleet holds the first level.
  preview.sample().otherCaptains.at(1).level += 2;
  preview.sample().fleetPowerLevel = 1;
  data::Tables& tables = preview.tables();
  const data::Hero& captain = tables.load(data::Config_Hero).at(preview.sample().captain.id);
  const auto& levels = tables.load(data::Config_Wusheng);
  const std::int64_t before = fleetPower(preview);
  const std::int64_t own = *powerOf(preview, captain, heldAs(preview.sample().captain));
  const auto levelAt = [&](std::int64_t power) { return data::powerStanding(levels, power).reached->lv; };
  EXPECT_FALSE(data::mayRaisePowerRank(data::heldStanding(levels, 1), before));
  EXPECT_EQ(test::textAt(preview.open("MAINUI"), "status/node_top/Node_FightPos/number"), std::to_string(before));

  // The materials of every training of the rank, so that the promotion goes through.
  const data::HeroRank& rank = tables.load(data::Config_HeroQuality).at(1);
  const data::TrainingSet* set = data::trainingSetOf(tables.load(data::Config_HeroEquPolicy), rank, captain.job);
  ASSERT_NE(set, nullptr);
  for (const data::TrainingSlot& training : data::slotsOf(*set)) {
    preview.sample().items[training.material.itemId] += training.material.count;
  }
  Node& detail = preview.open("HEROATTRIBUI");
  const auto cardPower = [&] {
    return test::textAt(*preview.findOpen("ui/heroui/HeroAttribUI"), "Layout/firstNode/card/hero_box/Image_261/power");
  };
  EXPECT_EQ(cardPower(), std::to_string(own));
  tap(*detail.search("Button_xunlian"));
  tap(*preview.findOpen("ui/heroui/HeroAttribUI")->search("Button_equip_once"));
  ASSERT_EQ(screen(), "ui/heroui/HeroRankUpSuccess");
  const std::int64_t promoted = *powerOf(preview, captain, heldAs(preview.sample().captain));
  EXPECT_GT(promoted, own);
  // The step made starts from the captain with the four trainings done, and each adds what it grants.
  HeldAs trained = heldAs(preview.sample().captain);
  trained.rank = 1;
  const std::int64_t beforeTheStep = *powerOf(preview, captain, trained);
  EXPECT_GT(beforeTheStep, own);
  EXPECT_EQ(test::textAt(top(), "panel/TxtPreFight"), std::to_string(beforeTheStep));
  EXPECT_EQ(test::textAt(top(), "panel/TxtFight"), std::to_string(promoted));
  EXPECT_EQ(cardPower(), std::to_string(promoted));

  const std::int64_t after = before - own + promoted;
  EXPECT_EQ(fleetPower(preview), after);
  EXPECT_GT(levelAt(after), levelAt(before));
  Node* main = preview.findOpen(preview.layoutOf("MAINUI"));
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(test::textAt(*main, "status/node_top/Node_FightPos/number"), std::to_string(after));
  Node& profile = preview.open("PLAYERINFOUI");
  EXPECT_EQ(test::textAt(*profile.search("Node_3"), "number"), std::to_string(after));
  // The bar keeps the level held, full, and its level-up now raises it.
  Node& list = preview.open("HEROUI");
  EXPECT_EQ(test::textAt(list, "node2/process"),
            std::to_string(after) + "/" + std::to_string(levels.at(2).needTotalPower));
  EXPECT_EQ(test::textAt(list.at("node2/Node_dengji"), "label"), "1");
  tap(list.at("node2/Button_1"));
  ASSERT_EQ(screen(), "ui/heroui/WuShengLvUp");
  EXPECT_TRUE(top().at<scene::ButtonNode>("panel/node2/Button_1").enabled);
}

// A talent activated adds to the captain's values for good, so the card's power and the fleet's total rise with it:
// captain 1001's first talent adds 35 attack.
TEST_F(CombatPowerOnScreens, ATalentActivatedRaisesTheCardAndTheFleet) {
  Sample& sample = preview.sample();
  // The first stage of talents asks the captain's level and star of the talents' limits.
  const data::GameData& game = preview.tables().load(data::Config_GameData);
  sample.player.level = std::max(game.newBie.openLvs.at("heroTalent").lv, game.heroTalentLimit.at(0).lv);
  sample.captain.level = game.heroTalentLimit.at(0).lv;
  sample.captain.star = game.heroTalentLimit.at(0).star;
  sample.player.silver = preview.tables().load(data::Config_TalentCost).at(1).costSilver;
  const data::Hero& captain = preview.tables().load(data::Config_Hero).at(sample.captain.id);
  sample.items[captain.needSoul] = preview.tables().load(data::Config_TalentCost).at(1).costSoul;
  const std::int64_t own = *powerOf(preview, captain, heldAs(sample.captain));
  const std::int64_t fleet = fleetPower(preview);
  preview.open("HEROATTRIBUI");
  tap("panel/Talent");
  tap(*top().search("active"));
  ASSERT_EQ(sample.captain.talentsActivated, 1);
  HeldAs without = heldAs(sample.captain);
  without.talents = 0;
  EXPECT_EQ(attributesOf(preview, captain, heldAs(sample.captain))->atk,
            attributesOf(preview, captain, without)->atk + 35);
  const std::int64_t raised = own + 35;
  EXPECT_EQ(test::textAt(*preview.findOpen("ui/heroui/HeroAttribUI"), "Layout/firstNode/card/hero_box/Image_261/power"),
            std::to_string(raised));
  EXPECT_EQ(test::textAt(preview.open("MAINUI"), "status/node_top/Node_FightPos/number"), std::to_string(fleet + 35));
}

// An exclusive item is its captain's: an advance adds what the item gives at its new stage to his attack, defence and
// HP on his card and so to his power and the fleet's total, and its crit and toughness to his information.
TEST_F(CombatPowerOnScreens, AnExclusiveItemsAdvanceRaisesTheCardAndTheFleet) {
  Sample& sample = preview.sample();
  data::Tables& tables = preview.tables();
  const data::Hero& captain = tables.load(data::Config_Hero).at(sample.captain.id);
  const data::ExclusiveItem& item = tables.load(data::Config_artiFact).at(captain.artifactId);
  const data::ExclusiveItemLevel& first = tables.load(data::Config_artiFactLv).at(1);
  ASSERT_EQ(sample.captain.exclusiveItemStage, 0);
  // The feature's level, the captain's level that the first stage asks, and its material.
  sample.captain.level = first.needHeroLv;
  sample.player.level = std::max(first.needHeroLv, tables.load(data::Config_GameData).newBie.openLvs.at("shenqi").lv);
  sample.items[first.itemId] += first.materialNum;
  const data::CaptainAttributes before = *attributesOf(preview, captain, heldAs(sample.captain));
  const std::int64_t fleet = fleetPower(preview);
  const std::int64_t own = *powerOf(preview, captain, heldAs(sample.captain));
  const std::string crit = test::textAt(preview.open("HEROATTRIBDETAIL"), "panel/ack");
  const std::string tough = test::textAt(preview.open("HEROATTRIBDETAIL"), "panel/def");

  preview.open("HEROATTRIBUI");
  tap("panel/Shenqi");
  tap(*top().search("submit"));
  ASSERT_EQ(sample.captain.exclusiveItemStage, 1);
  const auto given = [&](std::string_view attribute) { return data::exclusiveItemBonus(item, attribute, 1); };
  const data::CaptainAttributes raised{before.atk + given("atk"), before.def + given("def"),
                                       before.hp + given("maxHp")};
  EXPECT_EQ(*attributesOf(preview, captain, heldAs(sample.captain)), raised);
  const std::int64_t power = data::combatPower(raised);
  EXPECT_GT(power, own);
  Node& detail = *preview.findOpen("ui/heroui/HeroAttribUI");
  Node& card = detail.at("Layout/firstNode/card");
  EXPECT_EQ(card.search("wu_txt")->as<scene::TextNode>()->text, data::attributeText(raised.atk));
  EXPECT_EQ(card.search("zhi_txt")->as<scene::TextNode>()->text, data::attributeText(raised.def));
  EXPECT_EQ(card.search("tong_txt")->as<scene::TextNode>()->text, data::attributeText(raised.hp));
  EXPECT_EQ(test::textAt(card, "hero_box/Image_261/power"), std::to_string(power));
  EXPECT_EQ(test::textAt(preview.open("MAINUI"), "status/node_top/Node_FightPos/number"),
            std::to_string(fleet - own + power));
  Node& information = preview.open("HEROATTRIBDETAIL");
  EXPECT_DOUBLE_EQ(std::stod(test::textAt(information, "panel/ack")), std::stod(crit) + given("criValue"));
  EXPECT_DOUBLE_EQ(std::stod(test::textAt(information, "panel/def")), std::stod(tough) + given("toughValue"));
}

// The rank-up result's first end is the captain as his card shows him before the step, at every state: with the
// trainings that he has done while the step is ahead, and with the four of the rank below once it is made. His card
// at the sample state shows 935, 219, 80809 and power 2879, and so does the step ahead.
TEST(CombatPower, TheRankUpStartsFromTheCaptainsCard) {
  for (const test::State state : test::kStates) {
    SCOPED_TRACE(test::nameOf(state));
    test::Player player(state);
    const Sample::Captain& shown = player.preview.sample().captain;
    const data::Hero& captain = player.preview.tables().load(data::Config_Hero).at(shown.id);
    HeldAs beforeTheStep = heldAs(shown);
    if (shown.rank > 1) {
      beforeTheStep.trainedRank = shown.rank;
      beforeTheStep.trained.clear();
      beforeTheStep.rank = shown.rank - 1;
    }
    const auto attributes = attributesOf(player.preview, captain, beforeTheStep);
    ASSERT_TRUE(attributes);
    if (shown.rank == 1) {
      Node& detail = player.preview.open("HEROATTRIBUI");
      EXPECT_EQ(test::textAt(detail, "Layout/firstNode/card/hero_box/Image_261/power"),
                std::to_string(data::combatPower(*attributes)));
    }
    Node& result = player.preview.open("HERORANKUPSUCCESS");
    EXPECT_EQ(test::textAt(result, "panel/TxtPreAtk"), data::numberText(attributes->atk));
    EXPECT_EQ(test::textAt(result, "panel/TxtPreDef"), data::numberText(attributes->def));
    EXPECT_EQ(test::textAt(result, "panel/TxtPreHp"), data::numberText(attributes->hp));
    EXPECT_EQ(test::textAt(result, "panel/TxtPreFight"), std::to_string(data::combatPower(*attributes)));
  }
}

// The formation, the trade dispatch and the fleet's preparation sum the power of the captains placed, which the
// automatic choice places: the captains held but the one who lies fallen, who joins no fleet until he is revived.
TEST_F(CombatPowerOnScreens, ASquadsPowerIsThatOfItsCaptains) {
  const Sample& sample = preview.sample();
  ASSERT_EQ(sample.guild.fallenCaptains.size(), 1U);
  const int fallen = sample.guild.fallenCaptains.front();
  const data::Hero& hero = preview.tables().load(data::Config_Hero).at(fallen);
  const std::string all =
      std::to_string(fleetPower(preview) - *powerOf(preview, hero, heldAs(*heldRecord(sample, fallen))));
  test::playApart(*this, {
                             {"READYTOBATTLE", {}, "", "panel/TxtFight", "0"},
                             {"READYTOBATTLE", {"panel/BtnOneKey"}, "", "panel/TxtFight", all},
                             {"BUSINESSDISPATCH", {"panel/BtnOneKey"}, "", "panel/TxtFight", all},
                             {"ui/instanceMapUI/PrepareForBattle", {"panel/BtnOneKey"}, "", "panel/TxtFight", all},
                         });
}

// A star-up shows the power at the star before and the star after, and the growth figures of both stars.
TEST_F(CombatPowerOnScreens, AStarUpShowsThePowerAndGrowthOfBothStars) {
  Sample& sample = preview.sample();
  sample.player.level = preview.tables().load(data::Config_GameData).newBie.openLvs.at("starUp").lv;  // star-up is open
  const data::Hero& captain = preview.tables().load(data::Config_Hero).at(sample.captain.id);
  sample.items[captain.needSoul] = 1000;
  const std::int64_t before = *powerOf(preview, captain, heldAs(sample.captain));
  Node& detail = preview.open("HEROATTRIBUI");
  tap(*detail.search("Button_shengxing"));
  tap(*preview.findOpen("ui/heroui/HeroAttribUI")->search("Button_levelup_star"));
  ASSERT_EQ(screen(), "ui/heroui/HeroStarUpSuccess");
  const std::int64_t after = *powerOf(preview, captain, heldAs(sample.captain));
  EXPECT_GT(after, before);
  EXPECT_EQ(test::textAt(top(), "panel/TxtPreFight"), std::to_string(before));
  EXPECT_EQ(test::textAt(top(), "panel/TxtFight"), std::to_string(after));
  EXPECT_EQ(test::textAt(top(), "panel/HeadBefore/hero_box/Image_261/power"), std::to_string(before));
  EXPECT_EQ(test::textAt(top(), "panel/HeadAfter/hero_box/Image_261/power"), std::to_string(after));
  // Rank 1 of ship type 3 grows 24.525 attack a point, which the first star keeps and the second, at aptitude grade
  // 4, multiplies by 1.9: 46.5975. Both are written to two places.
  EXPECT_EQ(test::textAt(top(), "panel/NodeAttri/TxtPreAtk"), "24.53");
  EXPECT_EQ(test::textAt(top(), "panel/NodeAttri/TxtAtk"), "46.6");
}

}  // namespace
}  // namespace keel::app
