#include <fmt/core.h>

#include <array>
#include <set>

#include "app/filling/skills.h"
#include "app/sample.h"
#include "app/wiring/shared.h"
#include "data/captain/hero_growth.h"
#include "data/captain/hero_skills.h"
#include "data/captain/heroes.h"
#include "data/captain/ship_types.h"
#include "data/config/game_data.h"
#include "data/config/image_paths.h"
#include "data/startup.h"
#include "data/text/language.h"
#include "data/text/markup.h"
#include "data/world/instances.h"
#include "data/world/ports.h"
#include "platform/scene/widgets.h"
#include "support/player.h"

namespace keel::app {
namespace {

using testing::ElementsAre;

class Battle : public test::Playing {
 protected:
  /// No captain held lies fallen here, so that the automatic choice seats all three.
  Battle() { preview.sample().guild.fallenCaptains.clear(); }
  /// The automatic choice puts the three captains held into the first team, which the battles then show.
  void formTheFirstTeam() {
    preview.open("READYTOBATTLE");
    tap("panel/BtnOneKey");
    preview.close(top());
  }
};

// With the day's sweeps spent, the count has nowhere to step: the steps grey. The confirmation would buy a sweep, and
// at the end, with the day's purchases made too, it says so.
TEST(SweepCount, ItGreysWithNoSweepLeft) {
  test::Player end(test::State::end);
  scene::Node& dialog = end.preview.open("MOPTIP");
  for (const char* button : {"panel/sub", "panel/add", "panel/add10"}) {
    EXPECT_FALSE(dialog.at<scene::ButtonNode>(button).enabled) << button;
  }
  end.tap("panel/submit");
  ASSERT_EQ(end.screen(), "ui/common/MessageBox");
  EXPECT_EQ(test::textAt(end.top(), "panel/Desc"),
            data::textOf(test::shipped(data::Config_Language), data::MixedKey(50)));
  test::Player middle;
  EXPECT_TRUE(middle.preview.open("MOPTIP").at<scene::ButtonNode>("panel/submit").enabled);
}

// Once the day's sweeps are used, the confirmation buys one more at the next of the day's prices in gold, one purchase
// for each price; the sweep bought is swept as any other.
TEST(SweepCount, TheConfirmationBuysASweepOnceNoneIsLeft) {
  test::Player player;
  Sample& sample = player.preview.sample();
  const auto& prices = test::shipped(data::Config_GameData).instance.buyMopupNeedMoney;
  ASSERT_GE(prices.size(), 2U);
  sample.today.sweepsLeft = 0;
  for (const int bought : {0, 1}) {
    SCOPED_TRACE(bought);
    const std::int64_t gold = sample.player.gold;
    player.preview.open("MOPTIP");
    EXPECT_EQ(test::textAt(player.top(), "panel/num1"), "0");
    player.tap("panel/submit");
    ASSERT_EQ(player.screen(), "ui/heroui/CostConfirmUI");
    EXPECT_EQ(test::textAt(player.top(), "panel/copper"), std::to_string(prices[static_cast<std::size_t>(bought)]));
    player.tap("panel/confirm");
    EXPECT_EQ(sample.player.gold, gold - prices[static_cast<std::size_t>(bought)]);
    EXPECT_EQ(sample.today.sweepsBought, bought + 1);
    ASSERT_EQ(player.screen(), "ui/instanceMapUI/MopTip");
    EXPECT_EQ(test::textAt(player.top(), "panel/num1"), "1");
    player.tap("panel/submit");
    EXPECT_EQ(player.screen(), "ui/instanceMapUI/MopupResultUI");
    EXPECT_EQ(sample.today.sweepsLeft, 0);
    while (!player.screen().empty()) player.preview.close(player.top());
  }
  // The last purchase made, the next is refused with the day's limit.
  sample.today.sweepsBought = static_cast<int>(prices.size());
  player.preview.open("MOPTIP");
  player.tap("panel/submit");
  ASSERT_EQ(player.screen(), "ui/common/MessageBox");
  EXPECT_EQ(test::textAt(player.top(), "panel/Desc"),
            data::textOf(test::shipped(data::Config_Language), data::MixedKey(50)));
}

TEST_F(Battle, TapsLeadFromTheFormationToEitherOutcome) {
  preview.open("READYTOBATTLE");
  tap("panel/BtnOneKey");
  // The loading and the intro take no tap: each gives way by itself. An empty step waits for that.
  const std::pair<std::optional<std::string_view>, std::string> steps[] = {
      {"panel/BtnBattle", "ui/loading/BattleLoading"},
      {std::nullopt, "ui/battle/StartBattleAni"},
      {std::nullopt, "ui/battle/BattleUI"},
      {"Button_Auto", "ui/battle/BattleResult"},
  };
  for (const auto& [tapped, next] : steps) {
    if (tapped) {
      tap(*tapped);
    } else {
      nextScreen();
    }
    ASSERT_THAT(preview.openLayouts(), ElementsAre(next));
    EXPECT_NE(top().search("battleField_alpha_1"), nullptr) << next;
  }
  EXPECT_TRUE(top().at("panel/img_bar").visible && !top().at("panel/childNode").visible);

  // A battle lost shows the defeat's advice.
  preview.sample().hunts.lastBattleWon = false;
  preview.open("BATTLERESULT");
  EXPECT_TRUE(!top().at("panel/img_bar").visible && top().at("panel/childNode").visible);
  tap("panel/childNode/btn_shuju");
  EXPECT_EQ(preview.openLayouts().back(), "ui/battle/BattleDataView");
  // Its cards lead to the captain's growth, each to its own page of the detail screen; the star-up's and the
  // breakthrough's are not open at the sample player's level, and say so over the screen.
  const auto toCard = [this](const char* card) {
    while (!preview.finished()) preview.close(top());
    preview.open("BATTLERESULT");
    tap(std::string("panel/childNode/di/") + card + "/Button_1");
    preview.settle();
  };
  for (const auto& [card, subTab] : {std::pair{"pin", "Button_xunlian"}, {"ji", "Button_levelup"}}) {
    toCard(card);
    ASSERT_EQ(screen(), "ui/heroui/HeroAttribUI") << card;
    const scene::Node* tab = top().at("panel/Image_Content").search(subTab);
    ASSERT_NE(tab, nullptr) << card;
    EXPECT_TRUE(tab->as<scene::ButtonNode>()->lit) << card;
  }
  for (const char* card : {"xing", "jie"}) {
    toCard(card);
    EXPECT_THAT(preview.openLayouts(), testing::Contains("ui/heroui/HeroAttribUI")) << card;
    EXPECT_EQ(screen(), "ui/common/FloatMessage") << card;
  }
}

// The defeat's four cards measure the shown captain's grade, level, star and stage against the highest that each can
// reach now, each with the art of its own page.
// The formation's power and food lines carry the two frames that the image paths give the screen, as a table edit sets
// them.
// The spar's bar shows the port captain's power by the captains' rule, as the player holds it or at its first level,
// and a refill keeps one figure.
TEST_F(Battle, TheSparsBarShowsItsCaptainsPower) {
  scene::Node& spar = preview.open("QIECUOUI");
  const data::Hero* captain = test::shipped(data::Config_Hero).find(1001);
  ASSERT_NE(captain, nullptr);
  const auto power = powerOf(preview, *captain, standingOf(preview.sample(), *captain));
  ASSERT_TRUE(power);
  EXPECT_EQ(test::textAt(spar, "panel/heroName"), "에드먼드");
  EXPECT_EQ(test::textAt(spar, "panel/Image_18/power"), std::to_string(*power));
  tap(spar.at("panel/bf"));
  EXPECT_EQ(spar.at("panel/Image_18").children().size(), 1U);
}

TEST(FormationLines, CarryTheScreensOwnFrames) {
  data::Tables tables{test::dataFolder()};
  data::startUp(tables);
  const auto& frames = tables.load(data::Config_UIPath).readyToBattle;
  test::Player player{tables};
  scene::Node& screen = player.preview.open("READYTOBATTLE");
  EXPECT_EQ(screen.at<scene::ImageNode>("panel/Text_36/frame").texture.name, frames.zongjungling);
  EXPECT_EQ(screen.at<scene::ImageNode>("panel/Text_37/frame").texture.name, frames.zongliangcao);
}

TEST_F(Battle, TheDefeatsCardsMeasureTheirOwnGrowth) {
  preview.sample().hunts.lastBattleWon = false;
  preview.sample().captain.level = 5;
  scene::Node& panel = preview.open("BATTLERESULT").at("panel/childNode");
  const int ranks = static_cast<int>(preview.tables().load(data::Config_HeroQuality).keys().size());
  const int stars = static_cast<int>(preview.tables().load(data::Config_HeroStar).keys().size());
  EXPECT_EQ(test::textAt(panel, "di/ji/PercentString"), "50%");  // level 5 of the player's 10
  EXPECT_EQ(panel.at<scene::ProgressBarNode>("di/ji/Button_1/Percent").percent, 50);
  EXPECT_EQ(test::textAt(panel, "di/pin/PercentString"), fmt::format("{}%", 100 / ranks));
  EXPECT_EQ(test::textAt(panel, "di/xing/PercentString"), fmt::format("{}%", 100 / stars));
  EXPECT_EQ(test::textAt(panel, "di/jie/PercentString"), "0%");
  EXPECT_NE(panel.at<scene::ImageNode>("di/jie/Button_1/text").texture.name,
            panel.at<scene::ImageNode>("di/pin/Button_1/text").texture.name);
  preview.sample() = endOf(preview.tables());
  preview.sample().hunts.lastBattleWon = false;
  scene::Node& atTheEnd = preview.open("BATTLERESULT").at("panel/childNode");
  for (const char* card : {"pin", "ji", "xing"}) {
    EXPECT_EQ(test::textAt(atTheEnd, std::string("di/") + card + "/PercentString"), "100%") << card;
  }
}

// The battle's animations take no touch, and give way by themselves.
TEST_F(Battle, TheBattlesAnimationsGiveWayByThemselves) {
  preview.open("NODESKILL");
  tap("");
  EXPECT_EQ(screen(), "ui/battle/NodeSkill");
  EXPECT_EQ(nextScreen(), "ui/battle/UseSkillUI");
  nextScreen();
  EXPECT_TRUE(preview.openLayouts().empty());
  preview.open("BATTLEINCIDENTANI");
  EXPECT_EQ(nextScreen(), "");
}

TEST_F(Battle, TheUltimateSettingsKeepTapsFromTheHud) {
  preview.open("BATTLEUI");
  tap("Button_setting");
  tap("settingUI/bg");
  EXPECT_TRUE(top().at("settingUI").visible);

  tap("Button_Auto");
  ASSERT_THAT(preview.openLayouts(), ElementsAre("ui/battle/BattleUI"));
  EXPECT_FALSE(top().at("settingUI").visible);
}

// Both squad screens list the captains held, and a ship type's tab keeps only that type's.
TEST_F(Battle, TheSquadListsHoldTheCaptainsOfTheTabsShipType) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"", {"에드먼드", "로렌조", "마르타"}},
      {"panel/BtnChariot", {"로렌조"}},
      {"panel/BtnCounsellor", {"에드먼드"}},
      {"panel/BtnArcher", {"마르타"}},
      {"panel/BtnPickman", {}},
      {"panel/BtnAll", {"에드먼드", "로렌조", "마르타"}},
  };
  for (const char* screen : {"READYTOBATTLE", "PREPAREFORBATTLE"}) {
    preview.open(screen);
    for (const auto& [tab, names] : cases) {
      if (!tab.empty()) tap(tab);
      std::vector<std::string> listed;
      for (scene::Node* head : rowsOf(top().at("panel/ImgTableContent/captains"))) {
        if (head->visible) listed.push_back(test::textAt(*head, "TxtName"));
      }
      EXPECT_EQ(listed, names) << screen << " " << tab;
    }
    preview.close(top());
  }
}

// At the end every captain of the tables is held, far more than the list area shows at once. Each of the three lists
// of heads holds one for every captain of its tab's ship type, in the list's order, and scrolls over its area: a turn
// of the wheel brings the last head into the area, where a touch reaches it.
TEST(SquadLists, HoldEveryCaptainOfTheTabAndScrollToTheLast) {
  test::Player player(test::State::end);
  Sample& sample = player.preview.sample();
  sample.guild.fallenCaptains.clear();
  const auto& heroes = test::shipped(data::Config_Hero);
  std::vector<const data::Hero*> held = {&heroes.at(sample.captain.id)};
  for (const auto& other : sample.otherCaptains) held.push_back(&heroes.at(other.id));
  ASSERT_GT(held.size(), 20U);
  const std::pair<std::string, std::optional<int>> tabs[] = {
      {"panel/BtnChariot", 1}, {"panel/BtnCavalryman", 5}, {"panel/BtnCounsellor", 3},
      {"panel/BtnArcher", 2},  {"panel/BtnPickman", 4},    {"panel/BtnAll", std::nullopt},
  };
  for (const char* screen : {"READYTOBATTLE", "BUSINESSDISPATCH", "PREPAREFORBATTLE"}) {
    SCOPED_TRACE(screen);
    scene::Node& root = player.preview.open(screen);
    const auto shown = [&] {
      std::vector<scene::Node*> heads;
      for (scene::Node* head : rowsOf(root.at("panel/ImgTableContent/captains"))) {
        if (head->visible) heads.push_back(head);
      }
      return heads;
    };
    for (const auto& [tab, job] : tabs) {
      player.tap(tab);
      std::vector<std::string> expected;
      for (const data::Hero* captain : held) {
        if (!job || captain->job == *job) expected.push_back(captain->name);
      }
      std::vector<std::string> listed;
      for (scene::Node* head : shown()) listed.push_back(test::textAt(*head, "TxtName"));
      EXPECT_EQ(listed, expected) << tab;
    }
    ASSERT_EQ(shown().size(), held.size());
    scene::Node& area = root.at("panel/ImgTableContent");
    const scene::Vec2 low = player.pointOf(area, {0, 0});
    const scene::Vec2 high = player.pointOf(area, {1, 1});
    const auto inArea = [&](scene::Node& head) {
      const scene::Vec2 at = player.pointOf(head.at("Quality"));
      return at.x > low.x && at.x < high.x && at.y > std::min(low.y, high.y) && at.y < std::max(low.y, high.y);
    };
    scene::Node& last = *shown().back();
    EXPECT_FALSE(inArea(last));
    player.preview.wheel(player.pointOf(area), 100000);
    player.preview.advance(0.1);
    EXPECT_TRUE(inArea(last));
    EXPECT_TRUE(inArea(*shown()[shown().size() - 7]));
    if (std::string_view(screen) == "PREPAREFORBATTLE") {
      sample.squads = {};
      player.tapAt(player.pointOf(last.at("Quality")));
      EXPECT_EQ(sample.squads.inViewCaptains(), std::vector<int>{held.back()->id});
    }
    player.preview.close(root);
  }
}

// Each placed ship's badge bears its captain's ship type, whichever the type, and a light glows under the ship; an
// empty slot has neither.
TEST_F(Battle, APlacedShipBearsItsShipTypeAndItsLight) {
  std::array<int, Sample::Squads::kSlots> slots{};
  std::vector<int> held = {preview.sample().captain.id};
  for (const auto& other : preview.sample().otherCaptains) held.push_back(other.id);
  for (std::size_t n = 0; n < held.size() && n < slots.size(); ++n) slots[n] = held[n];
  preview.sample().squads.teams = {slots};
  preview.sample().squads.inView = 1;
  preview.open("PREPAREFORBATTLE");
  std::set<int> types;
  for (int slot = 1; slot <= Sample::Squads::kSlots; ++slot) {
    scene::Node& node = top().at("panel/Node_Hero" + std::to_string(slot));
    const int id = slots[static_cast<std::size_t>(slot - 1)];
    EXPECT_EQ(node.at("lightbg").find("light") != nullptr, id != 0) << slot;
    if (id == 0) continue;
    const int job = test::shipped(data::Config_Hero).at(id).job;
    types.insert(job);
    EXPECT_TRUE(node.at("heroLayout1/battle_job").visible) << slot;
    EXPECT_EQ(node.at<scene::ImageNode>("heroLayout1/battle_job").texture.name, fmt::format("battle_job_{}.png", job));
  }
  EXPECT_GT(types.size(), 1U) << "the sample's captains should stand for more than one ship type";
}

// The fleet's first three slots bear the front-row marker. A touch on a listed captain puts him into the first empty
// slot of the team in view, and a second takes him out; a touch on a slot's ship takes its captain back to the list.
TEST_F(Battle, TheFleetPreparationMovesCaptainsBetweenTheListAndTheSlots) {
  preview.open("PREPAREFORBATTLE");
  for (int slot = 1; slot <= 6; ++slot) {
    EXPECT_EQ(top().at<scene::ImageNode>("panel/Node_Hero" + std::to_string(slot) + "/position").texture.name,
              slot <= 3 ? "instanceMapUI_qian.png" : "instanceMapUI_hou.png")
        << slot;
  }
  const auto listed = [this](std::size_t n) -> scene::Node& {
    return *rowsOf(top().at("panel/ImgTableContent/captains")).at(n);
  };
  const auto team = [this] { return preview.sample().squads.inViewCaptains(); };
  ASSERT_TRUE(team().empty());
  ASSERT_EQ(test::textAt(listed(1), "TxtName"), "로렌조");
  tap(listed(1).at("Quality"));
  tap(listed(0).at("Quality"));
  const int lorenzo = team().at(0);
  EXPECT_EQ(team().size(), 2U);
  EXPECT_EQ(test::textAt(top(), "panel/Node_Hero1/heroLayout1/hero_name"), "로렌조");
  EXPECT_TRUE(top().at("panel/Node_Hero2/boat").visible);
  EXPECT_TRUE(listed(1).at("yishangzhen").visible);
  EXPECT_FALSE(listed(2).at("yishangzhen").visible);
  tap("panel/Node_Hero2/boatTouch");
  EXPECT_EQ(team(), std::vector<int>{lorenzo});
  EXPECT_FALSE(top().at("panel/Node_Hero2/boat").visible);
  tap(listed(1).at("Quality"));
  EXPECT_TRUE(team().empty());
  EXPECT_FALSE(top().at("panel/Node_Hero1/boat").visible);
}

// A formation slot fills its HP and morale bars over their backs as the list's heads fill theirs: the captain whole in
// harbour, with the morale that his activated talents add out of the most a unit holds; an empty slot shows no fill.
TEST(FormationSlots, FillTheirBarsByTheLineUpsRule) {
  data::Tables tables{test::dataFolder()};
  data::startUp(tables);
  // The first talent of the first captain adds 400 to the morale he sets out with, of the most's 1000.
  data::Hero& captain = tables.edit(data::Config_Hero).at(1001);
  captain.talentId.at(0) = 4500;
  captain.talentLv.at(0) = 80;
  ASSERT_EQ(tables.load(data::Config_GameData).battle.maxMoral, 1000);
  test::Player player(tables);
  player.preview.sample().viewedCaptain().talentsActivated = 1;
  scene::Node& screen = player.preview.open("READYTOBATTLE");
  const auto fill = [&screen](std::string_view bar, int slot) -> const scene::Node* {
    return screen.find(fmt::format("panel/Node_bg_{}/{}{}/bar", slot, bar, slot));
  };
  EXPECT_TRUE(fill("hp_back_", 1) == nullptr || !fill("hp_back_", 1)->visible);
  player.tap("panel/BtnOneKey");
  // A slot without a fill reads -1.
  const auto percent = [&](std::string_view bar, int slot) {
    const scene::Node* made = fill(bar, slot);
    return made && made->as<scene::ProgressBarNode>() ? made->as<scene::ProgressBarNode>()->percent : -1;
  };
  EXPECT_DOUBLE_EQ(percent("hp_back_", 1), 100);
  EXPECT_DOUBLE_EQ(percent("mp_back_", 1), 40);
  EXPECT_DOUBLE_EQ(percent("mp_back_", 2), 0);
  ASSERT_NE(fill("hp_back_", 4), nullptr);
  EXPECT_FALSE(fill("hp_back_", 4)->visible);
  // The list's head of that captain shows the same.
  scene::Node& head = *rowsOf(screen.at("panel/ImgTableContent/captains")).at(0);
  EXPECT_DOUBLE_EQ(head.find("mpBar")->as<scene::ProgressBarNode>()->percent, 40);
}

TEST_F(Battle, ControlsDoWhatTheirScreensSay) {
  const std::vector<std::string> addFive(5, "panel/Button_add");
  test::play(
      *this,
      {
          // The automatic choice forms the first team, with a slot for each of the three captains held, and the
          // battles that follow show its captains.
          {"READYTOBATTLE", {"panel/BtnOneKey"}, "", "panel/Text_31", "3"},
          {"READYTOBATTLE", {"panel/BtnOneKey", "panel/BtnOneKey"}, "", "panel/Node_Hero3", {}, {}, 1},
          {"READYTOBATTLE", {"panel/BtnOneKey"}, "", "panel/Node_Hero4/head", {}, false},
          {"READYTOBATTLE", {"panel/BtnBattle"}, "ui/loading/BattleLoading"},
          {"PREPAREFORBATTLE", {"panel/BtnOneKey"}, "", "panel/Node_Hero3/heroLayout1", {}, true},
          {"PREPAREFORBATTLE", {"panel/BtnOneKey"}, "", "panel/Node_Hero3/boat", {}, true},
          {"PREPAREFORBATTLE", {"panel/BtnOneKey"}, "", "panel/Node_Hero4/boat", {}, false},
          {"PREPAREFORBATTLE", {"panel/BtnOneKey"}, "", "panel/Node_Hero2/heroLayout1/hero_name", "로렌조"},
          {"READYTOBATTLE", {"panel/BtnOneKey"}, "", "panel/Node_Hero2/head/Text_Lv", "8"},
          // A head's pips show its captain's promotion rank, the first, though the captain has two stars.
          {"READYTOBATTLE", {"panel/BtnOneKey"}, "", "panel/Node_Hero2/head/rank1", {}, true},
          {"READYTOBATTLE", {"panel/BtnOneKey"}, "", "panel/Node_Hero2/head/rank2", {}, false},
          {"READYTOBATTLE", {}, "", "panel/ImgTableContent/captains/(placed)/Node/j1", {}, true},
          {"READYTOBATTLE", {}, "", "panel/ImgTableContent/captains/(placed)/Node/j2", {}, false},
          {"BATTLEUI", {}, "", "Node_2/(placed)/Node/rank2", {}, false},
          {"PREPAREFORBATTLE", {"panel/BtnBattle"}, "ui/loading/BattleLoading"},
          // The port taken is the next that the player opens.
          {"ui/battle/RecoverTerritory", {}, "", "panel/Text_Name", "낭트"},
          // The sample player is below every boss level of the gem contest, and has cleared none to be paid for.
          {"ui/battle/NodeRotla", {}, "", "icon1", {}, false},
          {"ui/battle/NodeRotla", {}, "", "Text_207", {}, false},
          // The result shows the experience that the player has in its level.
          {"BATTLERESULT", {}, "", "panel/img_bar/playerExpText", "300"},
          // The handbook's entry is its captain's, named in words, with its main skill told by the formula book.
          {"HEROHANDBOOKUI", {}, "", "panel/Text_name", "에드먼드"},
          {"HEROHANDBOOKUI", {}, "", "panel/Image_name", {}, false},
          {"HEROHANDBOOKUI", {}, "", "panel/Text_skill_des", "적 전체에 95%+49 피해를 입히며 3초 동안 기절시킵니다."},
          // The rampage banner waits for a running battle's moment, and the task tab lowers the stage's task into its
          // place and raises it again without bringing the banner up; the defeat's cards lead to growth.
          {"BATTLEUI", {}, "", "Image_103", {}, false},
          {"BATTLEUI", {"node_top/Button_4"}, "", "Image_103", {}, false},
          {"BATTLEUI", {"node_top/Button_4", "node_top/Button_4"}, "", "Image_103", {}, false},
          {"BATTLEUI", {}, "", "node_top/guankarenwu", {}, false},
          {"BATTLEUI", {"node_top/Button_4"}, "", "node_top/guankarenwu", {}, true},
          {"BATTLEUI", {"node_top/Button_4", "node_top/Button_4"}, "", "node_top/guankarenwu", {}, false},
          {"BATTLEUI", {"Button_Speed"}, "ui/common/FloatMessage", "TxtMsg", "낭트 크리어 후 가속 기능 오픈!"},
          // The fleet's three captains stand at the first three positions, the shown one first.
          {"BATTLEUI", {}, "", "Node_1/(placed)/Node/Text_Name", "에드먼드"},
          {"BATTLEUI", {}, "", "Node_2/(placed)/Node/Text_Lv", "8"},
          {"BATTLEUI", {}, "", "Node_2/(placed)/Node/star3", {}, false},
          {"BATTLEUI", {}, "", "Node_4", {}, false},
          // The statistics' headings name the measure of the tab on show.
          {"BATTLEDATAVIEW", {}, "", "panel/text_wofang", "아군 피해량"},
          {"BATTLEDATAVIEW", {"panel/type3"}, "", "panel/text_wofang", "아군 치유량"},
          {"BATTLEDATAVIEW", {"panel/type2"}, "", "panel/text_difang", "적군 입은 데미지"},
          {"BATTLEDATAVIEW", {"panel/type2", "panel/type1"}, "", "panel/text_difang", "적군 피해량"},
          // The squad screens have their own title, and the sortie's food against the food held.
          {"READYTOBATTLE", {}, "", "panel/TxtTotal", "20000"},
          {"READYTOBATTLE", {}, "", "panel/TxtCost", "0"},
          {"PREPAREFORBATTLE", {}, "", "panel/TxtCost", "0"},
          // The task node tells the hunt's victory condition; the first hunt has no side objective.
          {"BATTLEUI", {}, "", "node_top/guankarenwu/tongguantiaojian", "모든 적을 처치"},
          {"BATTLEUI", {}, "", "node_top/guankarenwu/jianglitiaojian", {}, false},
          {"BATTLEUI", {}, "", "node_top/guankarenwu/item", {}, false},
          // Over the ships, the player's captain and the first ship of the hunt's enemy; the player's ship speaks the
          // game's line for the moment before a battle.
          {"BATTLEUI", {}, "", "node_top/ownBar/name", "에드먼드"},
          {"BATTLEUI", {}, "", "node_top/enemyBar/name", "해적 상선"},
          {"ui/battle/TalkBubble", {}, "", "words", "맞은편 분이 눈에 익는데 어디 사람이죠？"},
          // The ultimate settings head the positions with the three captains held; the other two stand empty.
          {"BATTLEUI", {}, "", "settingUI/role_2/Node_Head/Text_Name", "로렌조"},
          {"BATTLEUI", {}, "", "settingUI/role_2/Node_Head/Text_Lv", "8"},
          {"BATTLEUI", {"Button_setting"}, "", "settingUI/role_3/Node_Head", {}, true},
          {"BATTLEUI", {"Button_setting"}, "", "settingUI/role_4/Node_Head", {}, false},
          // The automatic sparring shows the two of five hearts of the port captain's favour.
          {"AUTOVISITFIGHTUI", {}, "", "panel/star2", {}, true},
          {"AUTOVISITFIGHTUI", {}, "", "panel/star3", {}, false},
          // The sweep count runs from one to the sweeps left, and the hunt's food cost follows it.
          {"MOPTIP", {}, "", "panel/num1", "1"},
          {"MOPTIP", {"panel/sub"}, "", "panel/num1", "1"},
          {"MOPTIP", {"panel/add", "panel/add10"}, "", "panel/num1", "12"},
          {"MOPTIP", {"panel/add10", "panel/add10"}, "", "panel/num1", "20"},
          {"MOPTIP", {"panel/add10", "panel/add10", "panel/sub"}, "", "panel/num1", "19"},
          // A step up from all the sweeps left says that they need not be bought while some are left.
          {"MOPTIP",
           {"panel/add10", "panel/add10", "panel/add"},
           "ui/common/MessageBox",
           "panel/Desc",
           "소탕 횟수가 남아있으므로 더 구매할 필요가 없습니다!"},
          {"MOPTIP", {"panel/add10"}, "", "panel/cost", "0"},
          {"MOPTIP", {"panel/submit"}, "ui/instanceMapUI/MopupResultUI", "panel/saodang", {}, false},
          {"MOPUPRESULTUI", {"panel/Text_21"}, "", "panel/saodang", {}, true},
      });
}

// The battle screens stand over the battlefield that the hunt's row names.
// The player attacks under the player's name with the goddess that the player has: none yet, and then one of the
// third level. The defender is the hunt's, named by its stage. The versus intro shows the same sides.
TEST_F(Battle, TheLoadingScreenShowsEachSidesGoddessAndName) {
  const std::string attacker = "panel/Node_nvshen/node1";
  test::play(*this, {
                        {"BATTLELOADING", {}, "", attacker, {}, false},
                        {"BATTLELOADING", {}, "", "panel/Node_nvshen/node2", {}, false},
                        {"BATTLELOADING", {}, "", "panel/vs/attacker/namebg/name", "바다"},
                        {"BATTLELOADING", {}, "", "panel/vs/defender/namebg/name", "동양 해적습격"},
                        {"STARTBATTLEANI", {}, "", "panel/node1/s1", {}, false},
                        {"STARTBATTLEANI", {}, "", "panel/node1/Text_1", {}, false},
                    });
  preview.sample().warGoddessLevel = 3;
  test::play(*this, {
                        {"BATTLELOADING", {}, "", attacker + "/s3", {}, true},
                        {"BATTLELOADING", {}, "", attacker + "/s4", {}, false},
                        {"BATTLELOADING", {}, "", attacker + "/s9_Copy", {}, true},
                        {"BATTLELOADING", {}, "", attacker + "/Text_1", "3"},
                        // The versus intro shows the same sides.
                        {"STARTBATTLEANI", {}, "", "panel/node1/s3", {}, true},
                        {"STARTBATTLEANI", {}, "", "panel/node1/s4", {}, false},
                        {"STARTBATTLEANI", {}, "", "panel/node1/Text_1", "3성 전쟁여신"},
                        {"STARTBATTLEANI", {}, "", "panel/node2/s1", {}, false},
                        {"STARTBATTLEANI", {}, "", "panel/node2/Text_1", {}, false},
                    });
}

TEST(BattleField, IsTheOneThatTheHuntNames) {
  EXPECT_NE(test::Player{}.preview.open("BATTLEUI").search("battleField_2_sea_1"), nullptr);
  test::TempFolder folder;
  folder.copyShippedData();
  folder.replace("Config_InstanceData.json", R"("battleFieldId": 2)", R"("battleFieldId": 13)");
  data::Tables tables{folder.path()};
  data::startUp(tables);
  test::Player player{tables};
  for (const char* screen : {"BATTLEUI", "BATTLERESULT", "PREPAREFORBATTLE"}) {
    scene::Node& shown = player.preview.open(screen);
    EXPECT_NE(shown.search("battleField_13_sea_1"), nullptr) << screen;
    EXPECT_EQ(shown.search("battleField_2_sea_1"), nullptr) << screen;
  }
}

// A sortie on the hunt is refused below the level at which it opens, and without the food that it costs; the squad
// stays. A sortie that sails spends the food.
TEST(Sortie, IsRefusedBelowTheHuntsLevelOrWithoutItsFood) {
  test::TempFolder folder;
  folder.copyShippedData();
  // The first hunt, the first port's story battle, opens at level 2 and here costs 3000 food a sortie, its entry no
  // longer free.
  folder.replace("Config_InstanceData.json", R"("consumeFood": -1, "noCost": 1)",
                 R"("consumeFood": 3000, "noCost": -1)");
  data::Tables tables{folder.path()};
  data::startUp(tables);
  struct Case {
    const char* screen;
    int level;
    std::int64_t food;
    std::string opens;
    std::string says;
  };
  const Case cases[] = {
      {"READYTOBATTLE", 1, 20000, "ui/common/MessageBox", "레벨 2 미달!"},
      {"PREPAREFORBATTLE", 1, 20000, "ui/common/MessageBox", "레벨 2 미달!"},
      {"READYTOBATTLE", 2, 2999, "ui/common/MessageBox", "보유한 식빵이 부족합니다!"},
      {"PREPAREFORBATTLE", 10, 0, "ui/common/MessageBox", "보유한 식빵이 부족합니다!"},
      {"READYTOBATTLE", 2, 3000, "ui/loading/BattleLoading", ""},
  };
  for (const Case& sortie : cases) {
    test::Player player{tables};
    player.preview.sample().player.level = sortie.level;
    player.preview.sample().player.food = sortie.food;
    player.preview.open(sortie.screen);
    player.tap("panel/BtnOneKey");
    player.tap("panel/BtnBattle");
    EXPECT_EQ(player.screen(), sortie.opens) << sortie.screen << " at level " << sortie.level;
    if (!sortie.says.empty()) {
      EXPECT_EQ(test::textAt(player.top(), "panel/Desc"), sortie.says);
    }
    EXPECT_EQ(player.preview.sample().player.food, sortie.says.empty() ? 0 : sortie.food) << sortie.screen;
  }
  // The food dialog's second button leads to where food is had.
  test::Player player{tables};
  player.preview.sample().player.food = 0;
  player.preview.open("READYTOBATTLE");
  player.tap("panel/BtnOneKey");
  player.tap("panel/BtnBattle");
  player.tap("panel/Button_2");
  EXPECT_EQ(player.screen(), player.preview.layoutOf("FUKUUI"));
}

// A stage that costs nothing to enter spends no food, whatever its row's food cost: the squad shows none, a sortie
// sails without the food and a sweep spends none.
TEST(Sortie, IntoAStageThatCostsNothingToEnterSpendsNoFood) {
  test::TempFolder folder;
  folder.copyShippedData();
  // The first hunt costs nothing to enter; here its row also names 500 food a sortie.
  folder.replace("Config_InstanceData.json", R"("consumeFood": -1, "noCost": 1)", R"("consumeFood": 500, "noCost": 1)");
  data::Tables tables{folder.path()};
  data::startUp(tables);
  test::Player player{tables};
  player.preview.sample().player.level = 10;
  player.preview.sample().player.food = 100;
  player.preview.open("READYTOBATTLE");
  EXPECT_EQ(test::textAt(player.top(), "panel/TxtCost"), "0");
  player.tap("panel/BtnOneKey");
  player.tap("panel/BtnBattle");
  EXPECT_EQ(player.screen(), "ui/loading/BattleLoading");
  EXPECT_EQ(player.preview.sample().player.food, 100);
  player.preview.open("MOPTIP");
  player.tap("panel/add10");
  EXPECT_EQ(test::textAt(player.top(), "panel/cost"), "0");
  player.tap("panel/submit");
  EXPECT_EQ(player.screen(), "ui/instanceMapUI/MopupResultUI");
  EXPECT_EQ(player.preview.sample().player.food, 100);
}

// The squad screens stand for the battle of the screen that opened them: its food, its spending and its foe. A hunt
// chosen on a port is that hunt; a spar is with the port's captain; a camp fleet's food is the camp's; another mode's
// foe is the server's and keeps the template's, and its food, as a spar's, is what the captains sailing use: none
// before the squad is made up, and the sample's three captains' 175 once it is.
TEST_F(Battle, TheSortieIsTheBattleOfTheScreenThatOpenedTheSquad) {
  struct Case {
    const char* opener;
    const char* button;
    const char* squad;
    std::string cost;
    std::int64_t foodAfter;
    std::string foe;
    std::string enemyShip;  ///< On the enemy's bar in the battle.
  };
  const Case cases[] = {
      {"QIECUOUI", "panel/qc", "ui/instanceMapUI/ReadyToBattle", "0", 19825, "에드먼드", "에드먼드"},
      {"JUNFUUI", "panel/Button_setup", "ui/instanceMapUI/PrepareForBattle", "100", 19900, "6자 이내의 이름", ""},
      {"BOSSMAPINFO", "Button_Change", "ui/instanceMapUI/ReadyToBattle", "0", 19825, "6자 이내의 이름", ""},
      {"ORDINARYANDHARDINSTSELECTPANEL", "panel/hBg/Button_1b", "ui/instanceMapUI/ReadyToBattle", "0", 20000,
       "해적 토벌", "해적 쇠뇌함"},
  };
  for (const Case& sortie : cases) {
    test::Player player;
    // Every captain held sails, none lying fallen.
    player.preview.sample().guild.fallenCaptains.clear();
    player.preview.open(sortie.opener);
    player.tap(sortie.button);
    ASSERT_EQ(player.screen(), sortie.squad) << sortie.opener;
    EXPECT_EQ(test::textAt(player.top(), "panel/TxtCost"), sortie.cost) << sortie.opener;
    player.tap("panel/BtnOneKey");
    player.tap("panel/BtnBattle");
    ASSERT_EQ(player.screen(), "ui/loading/BattleLoading") << sortie.opener;
    EXPECT_EQ(test::textAt(player.top(), "panel/vs/defender/namebg/name"), sortie.foe) << sortie.opener;
    EXPECT_EQ(player.preview.sample().player.food, sortie.foodAfter) << sortie.opener;
    // A hunt names the enemy's ship from its fleet, a spar the port captain; another mode's foe is the server's.
    player.preview.open("BATTLEUI");
    EXPECT_EQ(test::textAt(player.top(), "node_top/enemyBar/name"), sortie.enemyShip) << sortie.opener;
  }
}

// The camp's fleet is made up as the team of its number, at the food that the camp reckons for it.
TEST_F(Battle, TheCampsFleetIsMadeUpAsItsTeam) {
  preview.open("JUNFUUI");
  tap("panel/team3");
  tap("panel/Button_setup");
  ASSERT_EQ(screen(), "ui/instanceMapUI/PrepareForBattle");
  EXPECT_EQ(top().at<scene::ImageNode>("panel/Image_chuandui").texture.name, "artText2_upper3.png");
  EXPECT_EQ(test::textAt(top(), "panel/TxtCost"), "300");
}

// The loading column and the versus intro show the player's war goddess at her level; without one, the loading
// column shows no side.
TEST_F(Battle, TheBattlesOpeningShowsThePlayersWarGoddessAtHerLevel) {
  EXPECT_FALSE(preview.open("BATTLELOADING").at("panel/Node_nvshen/node1").visible);
  preview.sample().warGoddessLevel = 3;
  scene::Node& loading = preview.open("BATTLELOADING");
  EXPECT_EQ(test::textAt(loading, "panel/Node_nvshen/node1/Text_1"), "3");
  EXPECT_TRUE(loading.at("panel/Node_nvshen/node1/s3").visible);
  EXPECT_FALSE(loading.at("panel/Node_nvshen/node1/s4").visible);
  EXPECT_FALSE(loading.at("panel/Node_nvshen/node2").visible);
  scene::Node& intro = preview.open("STARTBATTLEANI");
  EXPECT_EQ(test::textAt(intro, "panel/node1/Text_1"), "3성 전쟁여신");
  EXPECT_TRUE(intro.at("panel/node1/s3").visible);
  EXPECT_FALSE(intro.at("panel/node1/s4").visible);
}

TEST_F(Battle, TheGemBossPaysTheHardestLevelOpenToThePlayer) {
  preview.sample().player.level = 84;
  scene::Node& result = preview.open("ui/battle/NodeRotla");
  // The second level opens at 84 and pays 220 gold, 1100000 silver and two of an item.
  EXPECT_EQ(test::textAt(result, "icon1/itemNum"), "220");
  EXPECT_EQ(test::textAt(result, "icon3/itemNum"), "2");
  EXPECT_TRUE(result.at("icon3").visible);
  EXPECT_TRUE(result.at("Text_207").visible) << "the level is cleared";
}

// An arrow shows only where there is a team to page to.
TEST_F(Battle, TheFleetsArrowsPageFromTeamToTeamWithinTheFive) {
  preview.open("PREPAREFORBATTLE");
  const auto numeral = [this] { return top().at<scene::ImageNode>("panel/Image_chuandui").texture.name; };
  const auto arrows = [this] {
    return std::pair{top().at("panel/Button_left").visible, top().at("panel/Button_right").visible};
  };
  EXPECT_EQ(numeral(), "artText2_upper1.png");
  EXPECT_EQ(arrows(), std::pair(false, true)) << "no team before the first";
  const std::tuple<std::vector<std::string>, std::string, std::pair<bool, bool>> pagings[] = {
      {{"panel/Button_right"}, "artText2_upper2.png", {true, true}},
      {{"panel/Button_right", "panel/Button_right", "panel/Button_right"}, "artText2_upper5.png", {true, false}},
      {{"panel/Button_left", "panel/Button_left"}, "artText2_upper3.png", {true, true}},
      {{"panel/Button_left", "panel/Button_left"}, "artText2_upper1.png", {false, true}},
  };
  for (const auto& [taps, shown, shownArrows] : pagings) {
    for (const std::string& arrow : taps) tap(arrow);
    EXPECT_EQ(numeral(), shown) << taps.size() << " taps";
    EXPECT_EQ(arrows(), shownArrows) << shown;
  }
}

// Each team keeps its own squad: the formation's team tabs and the fleet's arrows show the team in view, and a squad
// made up on either screen is the same team on the other.
TEST_F(Battle, EachTeamKeepsItsOwnSquadOnBothSquadScreens) {
  const auto shown = [this](std::string_view node) { return top().at(node).visible; };
  preview.open("READYTOBATTLE");
  EXPECT_FALSE(shown("panel/team1"));
  EXPECT_EQ(test::textAt(top(), "panel/Text_31"), "0");
  // An empty squad does not sail.
  tap("panel/BtnBattle");
  ASSERT_EQ(screen(), "ui/common/MessageBox");
  EXPECT_EQ(test::textAt(top(), "panel/Desc"), "전투 진입 불가!");
  preview.close(top());

  tap("panel/Button_add");
  EXPECT_TRUE(shown("panel/team1"));
  EXPECT_FALSE(top().at<scene::ButtonNode>("panel/team1").enabled) << "the tab on show takes no press";
  tap("panel/BtnOneKey");
  EXPECT_EQ(test::textAt(top(), "panel/Text_31"), "3");
  EXPECT_EQ(test::textAt(top(), "panel/Node_Hero1/head/Text_Lv"), "10");
  // A second team starts empty, and the first keeps its captains.
  tap("panel/Button_add");
  EXPECT_TRUE(top().at<scene::ButtonNode>("panel/team2").lit);
  EXPECT_FALSE(top().at<scene::ButtonNode>("panel/team1").lit);
  EXPECT_EQ(test::textAt(top(), "panel/Text_31"), "0");
  EXPECT_FALSE(shown("panel/Node_Hero1/head"));
  tap("panel/team1");
  EXPECT_EQ(test::textAt(top(), "panel/Text_31"), "3");
  EXPECT_TRUE(shown("panel/Node_Hero3/head"));
  // Five teams at most; the plus goes dark with the fifth.
  for (int more = 0; more < 4; ++more) tap("panel/Button_add");
  EXPECT_TRUE(shown("panel/team5"));
  EXPECT_FALSE(shown("panel/Button_add/Image_AddLight"));
  EXPECT_EQ(preview.sample().squads.teams.size(), 5U);
  preview.close(top());

  // The fleet opens on the team in view, the fifth, which is empty; the arrows page to the first team's ships.
  preview.open("PREPAREFORBATTLE");
  const auto numeral = [this] { return top().at<scene::ImageNode>("panel/Image_chuandui").texture.name; };
  EXPECT_EQ(numeral(), "artText2_upper5.png");
  EXPECT_FALSE(shown("panel/Node_Hero1/boat"));
  for (int back = 0; back < 4; ++back) tap("panel/Button_left");
  EXPECT_EQ(numeral(), "artText2_upper1.png");
  EXPECT_TRUE(shown("panel/Node_Hero3/heroLayout1"));
  EXPECT_EQ(test::textAt(top(), "panel/Node_Hero1/heroLayout1/hero_name"), "에드먼드");
  tap("panel/Button_right");
  EXPECT_FALSE(shown("panel/Node_Hero1/heroLayout1"));
  EXPECT_FALSE(shown("panel/Node_Hero1/boat"));
  // The fleet's automatic choice fills the second team, which the formation then shows.
  tap("panel/BtnOneKey");
  EXPECT_TRUE(shown("panel/Node_Hero3/boat"));
  preview.close(top());
  preview.open("READYTOBATTLE");
  EXPECT_TRUE(top().at<scene::ButtonNode>("panel/team2").lit);
  EXPECT_EQ(test::textAt(top(), "panel/Text_31"), "3");
}

// The badge on a ship shows the head of the captain placed there, as the head pattern names it.
TEST_F(Battle, TheShipsBadgeShowsItsOwnCaptainsHead) {
  preview.open("PREPAREFORBATTLE");
  tap("panel/BtnOneKey");
  const std::pair<const char*, const char*> heads[] = {
      {"panel/Node_Hero1/heroLayout1/head_img", "heroHead2_1001.png"},
      {"panel/Node_Hero2/heroLayout1/head_img", "heroHead2_1004.png"},
      {"panel/Node_Hero3/heroLayout1/head_img", "heroHead2_1005.png"},
  };
  for (const auto& [node, frame] : heads) EXPECT_EQ(top().at<scene::ImageNode>(node).texture.name, frame) << node;
}

// A unit's bar stands as high over its ship as its ship type's row says: the player's captain and the hunt's lead ship
// both sail ship type 3, and a table that raises that type raises both bars.
TEST(BattleUnitBars, StandAsHighOverTheirShipsAsTheShipTypeSays) {
  constexpr double kOwnShipY = -470;
  constexpr double kEnemyShipY = -390;
  for (const double height : {90.0, 130.0}) {
    test::TempFolder folder;
    folder.copyShippedData();
    folder.replace("Config_HeroJob.json", R"("hpPosY": 90, "form": "SINGLE", "unitType": [103])",
                   fmt::format(R"("hpPosY": {}, "form": "SINGLE", "unitType": [103])", height));
    data::Tables tables(folder.path());
    data::startUp(tables);
    test::Player player(tables);
    scene::Node& hud = player.preview.open("BATTLEUI");
    EXPECT_EQ(hud.at("node_top/ownBar").position.y - kOwnShipY, height);
    EXPECT_EQ(hud.at("node_top/enemyBar").position.y - kEnemyShipY, height);
  }
}

TEST_F(Battle, TheTaskTabBringsTheStagesTaskBelowItselfAndBack) {
  preview.open("BATTLEUI");
  const auto height = [this] { return top().at("node_top/guankarenwu").position.y; };
  EXPECT_EQ(height(), 138) << "above the screen";
  tap("node_top/Button_4");
  EXPECT_LE(height() + 129.5, -55)
      << "the top of the task's back, 129.5 above its origin, under the 55 points of the tab";
  // Lowered, the task lies clear of the own ship's words.
  const scene::Rect task = top().at("node_top/guankarenwu").bounds(canvas);
  const scene::Rect words = top().at("node_top/ownTalk").bounds(canvas);
  ASSERT_GT(words.width, 0);
  EXPECT_FALSE(task.overlaps(words)) << task.x + task.width << " against " << words.x;
  tap("node_top/Button_4");
  EXPECT_EQ(height(), 138);
}

TEST_F(Battle, TheSquadScreensHaveTheirOwnTitle) {
  for (const char* screen : {"READYTOBATTLE", "PREPAREFORBATTLE"}) {
    const auto& name = preview.open(screen).at<scene::ImageNode>("node_top/bg_top/Image_name_bg/Image_name");
    EXPECT_EQ(name.texture.name, "artText_chuzhenchuandui.png") << screen;
  }
}

// A hunt with a side objective shows it, and its reward in the slot.
TEST(BattleSideObjective, IsToldWithItsReward) {
  const test::TempFolder folder;
  folder.copyShippedData();
  folder.replace("Config_InstanceData.json", R"("speDesc": "-1", "addSpeItem": "-1")",
                 R"("speDesc": "기함 격침", "addSpeItem": "2_1_700")");
  data::Tables tables(folder.path());
  data::startUp(tables);
  test::Player player(tables);
  scene::Node& task = player.preview.open("BATTLEUI").at("node_top/guankarenwu");
  EXPECT_EQ(test::textAt(task, "jianglitiaojian"), "기함 격침");
  EXPECT_TRUE(task.at("item").visible);
  EXPECT_EQ(test::textAt(task, "item/itemNum"), "700");
}

TEST_F(Battle, AnIncidentShowsWithItsImagesOnTheirMarks) {
  preview.open("BATTLEINCIDENTANI");
  for (const char* image : {"Event", "Text"}) {
    EXPECT_EQ(top().at("panel/Img" + std::string(image)).position,
              top().at("panel/Img" + std::string(image) + "Target").position)
        << image;
  }
}

/// The run numbers that the rows of the sweep's list show, from the top.
std::vector<std::string> runNumbers(scene::Node& result) {
  std::vector<std::string> numbers;
  scene::Node& list = result.at("panel/tableview/list");
  if (list.children().empty()) return numbers;
  for (const auto& row : list.children().back()->children()) numbers.push_back(test::textAt(*row, "im5"));
  return numbers;
}

TEST_F(Battle, TheSweepListsEachOfItsRunsInRunOrder) {
  const std::pair<std::vector<std::string>, std::vector<std::string>> sweeps[] = {
      {{}, {"1"}},
      {{"panel/add"}, {"1", "2"}},
      {{"panel/add10", "panel/add"}, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
  };
  // Before any sweep of the run, the result lists the sample's last sweep.
  preview.open("MOPUPRESULTUI");
  EXPECT_THAT(runNumbers(top()), ElementsAre("1", "2"));
  preview.close(top());
  for (const auto& [taps, numbers] : sweeps) {
    preview.open("MOPTIP");
    for (const std::string& path : taps) tap(path);
    tap("panel/submit");
    ASSERT_EQ(screen(), "ui/instanceMapUI/MopupResultUI");
    EXPECT_EQ(runNumbers(top()), numbers) << numbers.back();
    // Past the two runs that it has room for, the list scrolls.
    auto& list = top().at<scene::ScrollNode>("panel/tableview/list");
    EXPECT_EQ(list.innerSize.height > list.size->height, numbers.size() > 2) << numbers.back();
    preview.close(top());
  }
  // Opened again, it lists the last sweep's runs.
  preview.open("MOPUPRESULTUI");
  EXPECT_EQ(runNumbers(top()).size(), 12);

  // The fifteen runs swept leave five of the day's twenty, and a sweep of them leaves none to sweep.
  preview.open("MOPTIP");
  EXPECT_EQ(test::textAt(top(), "panel/owned"), "20000");
  tap("panel/add10");
  EXPECT_EQ(test::textAt(top(), "panel/num1"), "5");
  tap("panel/submit");
  preview.close(top());
  preview.open("MOPTIP");
  EXPECT_EQ(test::textAt(top(), "panel/num1"), "0");
}

// Each run of a sweep pays what a win of the hunt pays, and its row shows it: the hunt's rewards, its silver, and the
// experience that each captain of the fleet gains.
TEST_F(Battle, EachRunOfASweepPaysTheHuntsWinAndShowsIt) {
  formTheFirstTeam();
  const data::InstanceStage& hunt = *preview.tables().load(data::Config_InstanceData).begin();
  ASSERT_GT(hunt.addSilver, 0);
  ASSERT_GT(hunt.addHeroExp, 0);
  const std::vector<data::Reward> rewards = hunt.shownRewards();
  ASSERT_FALSE(rewards.empty());
  const Sample before = preview.sample();
  preview.open("MOPTIP");
  tap("panel/add");
  tap("panel/submit");
  ASSERT_EQ(screen(), "ui/instanceMapUI/MopupResultUI");
  const Sample& after = preview.sample();
  EXPECT_EQ(after.player.silver, before.player.silver + 2 * hunt.addSilver);
  for (const data::Reward& reward : rewards) {
    if (reward.type != data::RewardType::Item) continue;
    const auto held = [&reward](const Sample& s) {
      const auto found = s.items.find(reward.id);
      return found == s.items.end() ? 0 : found->second;
    };
    EXPECT_EQ(held(after), held(before) + 2 * reward.count) << reward.id;
  }
  // The first captain, at level 10 with 80 of its 160, gains the two runs' experience.
  EXPECT_EQ(after.captain.levelExp, before.captain.levelExp + 2 * hunt.addHeroExp);
  // Each row holds a slot for each reward, one for the silver and one for the experience, each with a run's amount.
  for (scene::Node* row : rowsOf(top().at("panel/tableview/list"))) {
    scene::Node& plate = row->at("bg");
    for (std::size_t n = 0; n < rewards.size(); ++n) {
      EXPECT_EQ(test::textAt(plate, fmt::format("pay{}/itemNum", n + 1)), std::to_string(rewards[n].count)) << n;
    }
    EXPECT_EQ(test::textAt(plate, fmt::format("pay{}/itemNum", rewards.size() + 1)), std::to_string(hunt.addSilver));
    EXPECT_EQ(test::textAt(plate, fmt::format("pay{}/itemNum", rewards.size() + 2)), std::to_string(hunt.addHeroExp));
    EXPECT_EQ(plate.find(fmt::format("pay{}", rewards.size() + 3)), nullptr);
  }
}

// The pause button pauses under the play sign, which its disabled face holds, and the next tap resumes; the battle
// stays on.
TEST_F(Battle, ThePauseButtonPausesAndResumes) {
  preview.open("BATTLEUI");
  const auto& pause = [this]() -> scene::ButtonNode& {
    return top().at<scene::ButtonNode>("node_top/top_bg/PauseBtn");
  };
  EXPECT_EQ(pause().face().name, "common_zantingup.png");
  tap("node_top/top_bg/PauseBtn");
  ASSERT_EQ(screen(), "ui/battle/BattleUI");
  EXPECT_EQ(pause().face().name, "common_bofangup.png");
  tap("node_top/top_bg/PauseBtn");
  EXPECT_EQ(pause().face().name, "common_zantingup.png");
}

// The speed button gives the notice until the port that it names is held; then each tap steps the battle's speed,
// back to the first after the third, and a filling keeps the step.
TEST_F(Battle, TheSpeedStepsOnceItsPortIsHeld) {
  preview.sample().ports.insert(data::kSpeedUpPort);
  preview.open("BATTLEUI");
  const auto face = [this] { return top().at<scene::ButtonNode>("Button_Speed").face().name; };
  EXPECT_EQ(face(), "battle_speed_1.png");
  for (const char* step : {"battle_speed_2.png", "battle_speed_3.png", "battle_speed_1.png", "battle_speed_2.png"}) {
    tap("Button_Speed");
    ASSERT_EQ(screen(), "ui/battle/BattleUI");
    EXPECT_EQ(face(), step);
  }
  preview.follow();
  EXPECT_EQ(face(), "battle_speed_2.png");
}

// Automatic battle is refused below the level that the game allows it from, which the refusal names.
TEST_F(Battle, AutomaticBattleWaitsForItsLevel) {
  preview.sample().player.level = 2;
  preview.open("BATTLEUI");
  tap("Button_Auto");
  EXPECT_THAT(preview.openLayouts(), ElementsAre("ui/battle/BattleUI", "ui/common/FloatMessage"));
  EXPECT_EQ(test::textAt(top(), "TxtMsg"), "Lv3 오픈");
  while (!screen().empty()) preview.close(top());
  preview.sample().player.level = 3;
  preview.open("BATTLEUI");
  tap("Button_Auto");
  EXPECT_EQ(screen(), "ui/battle/BattleResult");
}

// Each captain of the result shows what a win of the hunt gives it, and its bar the experience that it has in its
// level, as the level-up page shows it: half of level 10's 160 for the first, none yet for the others.
TEST_F(Battle, TheResultsCaptainsShowTheHuntsExperienceAndTheirOwn) {
  formTheFirstTeam();
  scene::Node& result = preview.open("BATTLERESULT");
  const double bars[] = {50, 0, 0};
  for (int role = 1; role <= 3; ++role) {
    const std::string node = fmt::format("panel/node_role_{}/", role);
    EXPECT_EQ(test::textAt(result, node + "heroExp"), "12") << role;
    EXPECT_DOUBLE_EQ(result.at<scene::ProgressBarNode>(node + "heroExp_bar").percent, bars[role - 1]) << role;
  }
}

// A won stage's drops list holds the rewards that the stage's row gives, one slot each, as its choice showed them;
// after a defeat it holds none.
TEST_F(Battle, TheResultsDropsAreTheStagesRewards) {
  const auto& stages = preview.tables().load(data::Config_InstanceData);
  for (const int stage : {1, 2}) {
    SCOPED_TRACE(stage);
    preview.sample().hunts.chosen = stage;
    const std::vector<data::Reward> rewards = stages.at(stage).shownRewards();
    scene::Node& list = preview.open("BATTLERESULT").at("panel/ListView");
    std::vector<std::string> shown, given;
    for (const auto& block : list.children()) {
      for (const auto& slot : block->children()) shown.push_back(test::textAt(*slot, "itemNum"));
    }
    for (const data::Reward& reward : rewards) given.push_back(std::to_string(reward.count));
    EXPECT_EQ(shown, given);
    preview.close(top());
  }
  preview.sample().hunts.lastBattleWon = false;
  EXPECT_TRUE(preview.open("BATTLERESULT").at("panel/ListView").children().empty());
}

// A tap on the screen leads on to the occupation reward only a victory that opens the next port, the last of its story
// battles; other victories, and a defeat, which took none, leave the result.
TEST_F(Battle, OnlyAVictoryThatOpensAPortLeadsOnToItsReward) {
  for (const char* touched : {"panel", "Image_bg"}) {
    for (const bool won : {true, false}) {
      preview.sample().hunts.lastBattleWon = won;
      preview.open("BATTLERESULT");
      tap(touched);
      EXPECT_THAT(preview.openLayouts(), testing::IsEmpty()) << touched << " on the first port's own battle";
    }
  }
  // The second port's last story battle, won, opens it: the banner names it, and the world map shows it open.
  preview.sample().hunts.lastBattleWon = true;
  preview.sample().hunts.chosen = 2;
  preview.open("BATTLERESULT");
  tap("panel");
  ASSERT_EQ(screen(), "ui/battle/BattleReward");
  tap("panel/Button_Close");
  ASSERT_EQ(screen(), "ui/battle/RecoverTerritory");
  EXPECT_EQ(test::textAt(top(), "panel/Text_Name"), "낭트");
  EXPECT_TRUE(preview.sample().ports.contains(2));
  EXPECT_EQ(preview.open("WORLDMAP").find("cloud2"), nullptr);
  // Won again, the battle opens nothing more.
  preview.open("BATTLERESULT");
  tap("panel");
  EXPECT_NE(screen(), "ui/battle/BattleReward");
}

// The port opened counts the ports held of all the ports that the table holds, and its bar fills as far; the port that
// a victory opens moves both.
TEST_F(Battle, ThePortOpenedCountsThePortsHeldOfAllThePorts) {
  const auto all = preview.tables().load(data::Config_City).size();
  const auto held = preview.sample().ports.size();
  ASSERT_LT(held, all);
  scene::Node& before = preview.open("BATTLEREWARD2");
  EXPECT_EQ(test::textAt(before, "panel/text"), fmt::format("{}/{}", held, all));
  EXPECT_DOUBLE_EQ(before.at<scene::ProgressBarNode>("panel/percent").percent, 100.0 * held / all);
  preview.close(before);
  preview.sample().hunts.lastBattleWon = true;
  preview.sample().hunts.chosen = 2;
  preview.open("BATTLERESULT");
  tap("panel");
  tap("panel/Button_Close");
  ASSERT_EQ(screen(), "ui/battle/RecoverTerritory");
  scene::Node& after = preview.open("BATTLEREWARD2");
  EXPECT_EQ(test::textAt(after, "panel/text"), fmt::format("{}/{}", held + 1, all));
  // The number that leads the band's line is the rest of the count: the ports still to recover, once.
  EXPECT_EQ(test::textAt(after, "panel/num/number"), std::to_string(all - held - 1));
  EXPECT_EQ(after.at("panel/num").children().size(), 1U);
}

// The loading bar measures the loading done: empty as the screen opens, half full half way, and full once the battle is
// ready.
TEST_F(Battle, TheLoadingBarFillsAsTheBattleLoads) {
  scene::Node& loading = preview.open("BATTLELOADING");
  const auto& bar = loading.at<scene::ProgressBarNode>("panel/LoadingBar_1");
  EXPECT_DOUBLE_EQ(bar.percent, 0);
  preview.advance(0.75);
  EXPECT_NEAR(bar.percent, 50, 1e-9);
  preview.advance(0.7);
  EXPECT_GT(bar.percent, 95);
  EXPECT_LE(bar.percent, 100);
}

// The handbook's badge and job mark stand for the ship type of its speciality: a table that changes the captain's ship
// type changes them with the speciality, and a type whose word the art lacks bears no mark.
TEST(HandbookMarks, FollowTheCaptainsShipType) {
  data::Tables tables{test::dataFolder()};
  data::startUp(tables);
  const int first = tables.load(data::Config_Hero).begin()->id;
  struct Case {
    int job;
    std::string badge;
    bool marked;
  };
  for (const Case& entry : {Case{3, "heroui_czxl_3.png", true}, Case{1, "heroui_czxl_1.png", false}}) {
    tables.edit(data::Config_Hero).at(first).job = entry.job;
    test::Player player{tables};
    scene::Node& popup = player.preview.open("HEROHANDBOOKUI");
    EXPECT_EQ(test::textAt(popup, "panel/Text_special_des"),
              data::shipTypeSpeciality(tables.load(data::Config_HeroJob), entry.job));
    EXPECT_EQ(popup.at<scene::ImageNode>("panel/Image_type_bg/Image_type").texture.name, entry.badge) << entry.job;
    EXPECT_EQ(popup.at("panel/Image_job").visible, entry.marked) << entry.job;
    EXPECT_EQ(popup.at("panel/Image_job_flag").visible, entry.marked) << entry.job;
    if (entry.marked) {
      EXPECT_EQ(popup.at<scene::ImageNode>("panel/Image_job").texture.name, "artText2_shang.png");
    }
  }
  // A ship type that the table lacks bears neither.
  EXPECT_EQ(data::shipTypeCardBadge(tables.load(data::Config_HeroJob), 999), std::nullopt);
  EXPECT_EQ(data::shipTypeMark(tables.load(data::Config_HeroJob), 999), std::nullopt);
}

/// The rows of the statistics, wherever the row area holds them.
std::vector<scene::Node*> statisticsRows(scene::Node& popup) {
  std::vector<scene::Node*> rows;
  scene::walk(popup.at("panel/ref"), [&rows](scene::Node& node) {
    if (node.name == "img_bg_difang") rows.push_back(node.parent());
  });
  return rows;
}

// The statistics pair the fleets in the order of their positions in the battle: our captains against the hunt's
// ships, as the units' table gives them, a row for each ship of the larger fleet.
TEST_F(Battle, TheStatisticsPairTheFleets) {
  formTheFirstTeam();
  scene::Node& popup = preview.open("BATTLEDATAVIEW");
  const std::vector<scene::Node*> rows = statisticsRows(popup);
  ASSERT_EQ(rows.size(), 4);
  // The four rows are more than the area holds: they scroll, with the lower arrow over the rows below.
  EXPECT_FALSE(popup.at("panel/upArrow").visible);
  EXPECT_TRUE(popup.at("panel/downArrow").visible);
  const std::pair<const char*, const char*> captains[] = {{"에드먼드", "10"}, {"로렌조", "8"}, {"마르타", "6"}};
  for (std::size_t n = 0; n < std::size(captains); ++n) {
    EXPECT_EQ(test::textAt(*rows[n], "img_bg_wofang/name1"), captains[n].first) << n;
    EXPECT_EQ(test::textAt(*rows[n], "img_bg_wofang/head1/Text_Lv"), captains[n].second) << n;
  }
  EXPECT_TRUE(rows[1]->at("img_bg_wofang/head1/star2").visible);
  EXPECT_FALSE(rows[1]->at("img_bg_wofang/head1/star3").visible);
  // The fleet has three captains: the fourth row leaves our half empty.
  EXPECT_FALSE(rows[3]->at("img_bg_wofang/head1").visible);
  EXPECT_FALSE(rows[3]->at("img_bg_wofang/name1").visible);
  // Hunt 1 sails four ships: a merchant, a fast ship, a crossbow ship and a merchant, at level 5 with one star.
  const char* ships[] = {"해적 상선", "해적 쾌속함", "해적 쇠뇌함", "해적 상선"};
  for (std::size_t n = 0; n < rows.size(); ++n) {
    scene::Node& theirs = rows[n]->at("img_bg_difang");
    EXPECT_EQ(test::textAt(theirs, "name2"), ships[n]) << n;
    EXPECT_EQ(test::textAt(theirs, "head2/Text_Lv"), "5") << n;
    EXPECT_TRUE(theirs.at("head2/star1").visible && !theirs.at("head2/star2").visible) << n;
    EXPECT_NE(theirs.at<scene::ImageNode>("head2/Layout/Image_Head").texture.name, "") << n;
  }
  // The battle's enemy bar names the same first ship.
  EXPECT_EQ(test::textAt(preview.open("BATTLEUI"), "node_top/enemyBar/name"), ships[0]);

  // Another mode's foe is the server's: its half keeps the template's, and our fleet makes the rows; an empty fleet
  // makes none.
  preview.sample().sortieFor = Sample::SortieFor::Other;
  const std::vector<scene::Node*> others = statisticsRows(preview.open("BATTLEDATAVIEW"));
  ASSERT_EQ(others.size(), 3);
  EXPECT_EQ(test::textAt(*others[0], "img_bg_difang/name2"), "---");
  preview.sample().squads.teams.clear();
  EXPECT_THAT(statisticsRows(preview.open("BATTLEDATAVIEW")), testing::IsEmpty());
}

// The guild's flag stands over our captains' halves once the player stands in a guild with a flag, and over no empty
// half; a player in no guild, or whose guild's flag is not known, shows none.
TEST_F(Battle, TheGuildsFlagStandsOverOurCaptainsInTheStatistics) {
  formTheFirstTeam();
  const auto flags = [this] {
    std::vector<std::string> shown;
    for (scene::Node* row : statisticsRows(preview.open("BATTLEDATAVIEW"))) {
      const auto& flag = row->at<scene::ImageNode>("factionFlag");
      shown.push_back(flag.visible ? flag.texture.name : "");
    }
    return shown;
  };
  EXPECT_THAT(flags(), ElementsAre("", "", "", ""));
  Sample::Guild& guild = preview.sample().guild;
  guild.joined = true;
  guild.flag.reset();
  EXPECT_THAT(flags(), ElementsAre("", "", "", ""));
  guild.flag = Sample::Guild::Flag{.style = 2, .colour = 3, .letterColour = 1, .letter = "K"};
  EXPECT_THAT(flags(), ElementsAre("common_qizhi_32.png", "common_qizhi_32.png", "common_qizhi_32.png", ""));
}

// A hunt with a ship fewer shows a row fewer, and a fleet larger than the enemy's makes the rows.
TEST(HuntWithFewerShips, ShowsARowFewerInTheStatistics) {
  const test::TempFolder folder;
  folder.copyShippedData();
  folder.replace("Config_InstanceData.json", R"("npc": [15012, 15015, 15016, 15017])", R"("npc": [15012, 15015])");
  data::Tables tables(folder.path());
  data::startUp(tables);
  test::Player player(tables);
  player.preview.sample().guild.fallenCaptains.clear();
  scene::Node& popup = player.preview.open("BATTLEDATAVIEW");
  // No team is formed yet: the hunt's two ships make the rows, and the arrows stay away.
  ASSERT_EQ(statisticsRows(popup).size(), 2);
  EXPECT_FALSE(popup.at("panel/upArrow").visible || popup.at("panel/downArrow").visible);
  player.preview.close(popup);
  player.preview.open("READYTOBATTLE");
  player.tap("panel/BtnOneKey");
  const std::vector<scene::Node*> rows = statisticsRows(player.preview.open("BATTLEDATAVIEW"));
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(test::textAt(*rows[1], "img_bg_difang/name2"), "해적 쾌속함");
  EXPECT_FALSE(rows[2]->at("img_bg_difang/head2").visible);
  EXPECT_FALSE(rows[2]->at("img_bg_difang/name2").visible);
  EXPECT_TRUE(rows[2]->at("img_bg_wofang/name1").visible);
}

// The banner of a finished sweep comes with a touch anywhere on the screen, on the panel, the list of runs or beside
// the panel, and stays. The item slots of the runs keep their own taps.
TEST_F(Battle, ATouchFinishesTheSweepForGood) {
  const std::vector<std::function<void()>> touches = {
      [this] {
        tap(top().at("panel"), {0.5, 0.05});
      },
      [this] {
        tap(top().at("panel/tableview/list"), {0.5, 0.1});
      },
      [this] {
        tapAt({20, 20});
      },
      // A run's spoils take no touch of their own.
      [this] { tap(rowsOf(top().at("panel/tableview/list"))[0]->at("bg/pay1")); },
  };
  for (std::size_t n = 0; n < touches.size(); ++n) {
    preview.open("MOPUPRESULTUI");
    touches[n]();
    EXPECT_TRUE(top().at("panel/saodang").visible) << n;
    touches[n]();
    EXPECT_TRUE(top().at("panel/saodang").visible) << n;
    preview.close(top());
  }
}

// A hunt whose sweep takes an item shows it in the count dialog, with the amount that the count takes and the amount
// held; the count stops at what the items held allow, and a sweep spends them. The captains' gain follows the hunt.
TEST(HuntWithSweepItems, ShowsCountsAndSpendsTheItem) {
  const test::TempFolder folder;
  folder.copyShippedData();
  folder.replace("Config_InstanceData.json", R"("saodangItems": "-1")", R"("saodangItems": "3_30002_3")");
  folder.replace("Config_InstanceData.json", R"("addHeroExp": 12)", R"("addHeroExp": 30)");
  data::Tables tables(folder.path());
  data::startUp(tables);
  test::Player player(tables);
  player.preview.open("READYTOBATTLE");
  player.tap("panel/BtnOneKey");
  EXPECT_EQ(test::textAt(player.preview.open("BATTLERESULT"), "panel/node_role_2/heroExp"), "30");

  scene::Node& dialog = player.preview.open("MOPTIP");
  EXPECT_FALSE(dialog.at("panel/tip").visible);
  for (const char* node : {"icon", "t1", "owned1", "t2", "num"})
    EXPECT_TRUE(dialog.at(std::string("panel/") + node).visible) << node;
  EXPECT_EQ(test::textAt(dialog, "panel/icon/itemNum"), "3");
  EXPECT_EQ(test::textAt(dialog, "panel/owned1"), "3\n");
  EXPECT_EQ(test::textAt(dialog, "panel/num"), "20\n");
  player.tap("panel/add");
  EXPECT_EQ(test::textAt(player.top(), "panel/owned1"), "6\n");
  // Twenty held make six runs of three.
  player.tap("panel/add10");
  EXPECT_EQ(test::textAt(player.top(), "panel/num1"), "6");
  EXPECT_EQ(test::textAt(player.top(), "panel/owned1"), "18\n");
  player.tap("panel/submit");
  EXPECT_EQ(player.preview.sample().items[30002], 2);
  scene::Node& again = player.preview.open("MOPTIP");
  EXPECT_EQ(test::textAt(again, "panel/num"), "2\n");
  EXPECT_EQ(test::textAt(again, "panel/num1"), "0");

  // A hunt without sweep items keeps the prompt.
  test::Player plain;
  scene::Node& shipped = plain.preview.open("MOPTIP");
  EXPECT_TRUE(shipped.at("panel/tip").visible);
  EXPECT_FALSE(shipped.at("panel/icon").visible);
}

TEST_F(Battle, ScreensThatCoverOrLackTheirCloseButtonCanBeLeft) {
  const std::pair<const char*, const char*> exits[] = {
      {"PREPAREFORBATTLE", "node_top/bg_top/Button_Close"},
      {"NODEWORLDMAPMINI", ""},
      {"FUBENMAP", "Button_Close"},
  };
  for (const auto& [screen, exit] : exits) {
    preview.open(screen);
    tap(exit);
    ASSERT_THAT(preview.openLayouts(), testing::IsEmpty()) << screen;
  }
}

// A tap on a captain's head in the battle opens the list of the states that its skills bring, helpful ones first, each
// row with its state's icon and its name and effect from the skill table; the list opened by itself shows the lead's.
TEST_F(Battle, AHeadOpensTheStatesOfItsCaptainsSkills) {
  preview.open("PREPAREFORBATTLE");
  tap("panel/BtnOneKey");
  preview.close(top());
  preview.open("BATTLEUI");
  const auto fleet = preview.sample().squads.inViewCaptains();
  ASSERT_GE(fleet.size(), 2U);
  const data::Hero& second = test::shipped(data::Config_Hero).at(fleet[1]);
  const auto groups =
      data::stateGroupsOf(test::shipped(data::Config_HeroSkill), {second.sk1, second.sk2, second.sk3, second.sk4});
  ASSERT_FALSE(groups.empty());
  tap("Node_2/(placed)/Node/Layout");
  ASSERT_EQ(screen(), "ui/battle/BattleSkillDescribe");
  std::vector<std::string> shown, wanted;
  for (const auto& row : top().at("ListView").children()) {
    if (scene::Node* title = row->search("Text_Title")) shown.push_back(title->as<scene::TextNode>()->text);
    if (scene::Node* line = row->search("Text_Desc")) {
      shown.push_back(line->as<scene::TextNode>()->text + " " +
                      row->search("icon")->as<scene::ImageNode>()->texture.name);
    }
  }
  for (const data::StateGroup& group : groups) {
    wanted.push_back(group.title);
    for (const data::HeroSkill* state : group.states) {
      std::string plain;
      for (const data::MarkupRun& run : data::parseColorMarkup(stateLineOf(preview, second, *state))) plain += run.text;
      wanted.push_back(plain + " icons_skill" + std::to_string(state->icon) + ".png");
    }
  }
  EXPECT_EQ(shown, wanted);
  EXPECT_EQ(test::looksOf(top()).find("--------"), std::string::npos);
}

// A state whose description has value places shows them filled by the formula book at the level of the captain's skill
// that brings it, as the skill pages fill the skill's own, never as "%s".
TEST(BattleStates, ShowTheirValuesFilledAtTheLevelOfTheSkill) {
  data::Tables tables(test::dataFolder());
  tables.load("data.RequireAllConfig");
  test::Player player(tables);
  const int lead = player.preview.sample().captain.id;
  tables.edit(data::Config_Hero).at(lead).sk1 = 1056;
  scene::Node& panel = player.preview.open("ui/battle/BattleSkillDescribe");
  std::string shown;
  for (const auto& row : panel.at("ListView").children()) {
    if (scene::Node* line = row->search("Text_Desc")) shown += line->as<scene::TextNode>()->text + "\n";
  }
  EXPECT_THAT(shown, testing::Not(testing::HasSubstr("%s")));
  // The sample's captain holds his first skill at level 10, where the heal is 228 (120 at the first level).
  EXPECT_THAT(shown, testing::HasSubstr("HP 228 회복, 피해 10% 감소, 사기 100 소모"));
}

// Over every shipped captain, the lines of the states that his skills bring have no value place left.
TEST_F(Battle, EveryCaptainsStatesAreFilled) {
  const auto& skills = test::shipped(data::Config_HeroSkill);
  int lines = 0;
  for (const data::Hero& captain : test::shipped(data::Config_Hero)) {
    for (const data::StateGroup& group :
         data::stateGroupsOf(skills, {captain.sk1, captain.sk2, captain.sk3, captain.sk4})) {
      for (const data::HeroSkill* state : group.states) {
        ++lines;
        EXPECT_THAT(stateLineOf(preview, captain, *state), testing::Not(testing::HasSubstr("%s")))
            << captain.id << " " << state->id;
      }
    }
  }
  EXPECT_GT(lines, 0);
}

// A spar's foe is the port captain on every screen of the battle: the statistics head him at his standing, the task
// tab stays up, as a spar is no stage, and the result's captains show no gain, which the server counts.
TEST_F(Battle, ASparsScreensShowThePortCaptain) {
  preview.open("QIECUOUI");
  tap("panel/qc");
  tap("panel/BtnOneKey");
  tap("panel/BtnBattle");
  ASSERT_EQ(screen(), "ui/loading/BattleLoading");
  const data::Hero& captain = *test::shipped(data::Config_Hero).find(1001);
  const std::vector<scene::Node*> rows = statisticsRows(preview.open("BATTLEDATAVIEW"));
  ASSERT_EQ(rows.size(), 3U);
  scene::Node& theirs = rows[0]->at("img_bg_difang");
  EXPECT_EQ(test::textAt(theirs, "name2"), captain.name);
  EXPECT_EQ(test::textAt(theirs, "head2/Text_Lv"), std::to_string(standingOf(preview.sample(), captain).level));
  EXPECT_FALSE(rows[1]->at("img_bg_difang/name2").visible);
  EXPECT_FALSE(preview.open("BATTLEUI").at("node_top/Button_4").visible);
  scene::Node& result = preview.open("BATTLERESULT");
  EXPECT_TRUE(result.at("panel/node_role_1").visible);
  EXPECT_FALSE(result.at("panel/node_role_1/heroExp").visible);
  EXPECT_FALSE(result.at("panel/node_role_1/addHeroExpTitle").visible);
}

}  // namespace
}  // namespace keel::app
