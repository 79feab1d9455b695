#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

#include "data/captain/bonds.h"
#include "data/captain/heroes.h"
#include "data/captain/inspection.h"
#include "data/captain/masteries.h"
#include "data/captain/ship_types.h"
#include "data/config/game_data.h"
#include "data/economy/limited_draw.h"
#include "data/startup.h"
#include "data/world/contest_ladder.h"
#include "data/world/ports.h"

#include "app/wiring/shared.h"
#include "layout/catalogue.h"

#include "platform/scene/widgets.h"
#include "support/player.h"

namespace keel::app {
namespace {

using testing::ElementsAre;

// The compact head opened by itself stands for the player's own first captain, at every state: his name, his level
// and his head, not the template's stand-ins.
TEST(SimpleHeadAlone, IsThePlayersFirstCaptain) {
  for (const test::State state : test::kStates) {
    test::Player player(state);
    const Sample::Captain& own = player.preview.sample().captain;
    scene::Node& head = player.preview.open("ui/common/HeroHeadSimple2");
    EXPECT_EQ(test::textAt(head, "Text_Name"), test::shipped(data::Config_Hero).at(own.id).name) << test::nameOf(state);
    EXPECT_EQ(test::textAt(head, "Text_Lv"), std::to_string(own.level)) << test::nameOf(state);
  }
}

TEST(SectionStack, StartsAtTheTopOfAtLeastOneViewport) {
  const data::SectionStack brief = data::stackSections({240, 130});
  EXPECT_EQ(brief.innerHeight, 570);
  EXPECT_THAT(brief.tops, ElementsAre(570, 330));

  const data::SectionStack tall = data::stackSections({240, 575});
  EXPECT_EQ(tall.innerHeight, 815);
  EXPECT_THAT(tall.tops, ElementsAre(815, 575));
}

using Inspection = test::Playing;

TEST_F(Inspection, TheBondsPageShowsTheCaptainsBondsAtTheirLevel) {
  scene::Node& page = *preview.open("OTHERPLAYERHEROINFO").search("talent1")->parent();
  const std::pair<const char*, const char*> shown[] = {
      {"talent1", "세 바다의 맹세"}, {"talent11", "공격 +3240"}, {"talent111", "5%"},
      {"talent2", "스승과 제자"},    {"talent21", "HP +32400"},  {"talent3", "오랜 동료"},
  };
  for (const auto& [node, text] : shown) EXPECT_EQ(test::textAt(page, node), text) << node;
  EXPECT_TRUE(page.at("talent_1/star3").visible);
  EXPECT_FALSE(page.at("talent_1/star4").visible);
}

// A bond's stars are the grade of its level, by the rule of the captain's own bond screens: one at the first of its
// twenty levels, three at the tenth, five at the last.
TEST_F(Inspection, TheBondsStarsAreTheGradeOfTheirLevel) {
  for (const auto& [level, grade] : {std::pair{1, 1}, {10, 3}, {19, 4}, {20, 5}}) {
    preview.sample().inspected.bondLevel = level;
    scene::Node& page = *preview.open("OTHERPLAYERHEROINFO").search("talent1")->parent();
    int lit = 0;
    for (int star = 1; star <= 5; ++star) lit += page.at("talent_1/star" + std::to_string(star)).visible ? 1 : 0;
    EXPECT_EQ(lit, grade) << "level " << level;
    preview.close(*preview.findOpen(preview.openLayouts().back()));
  }
}

TEST_F(Inspection, TheFifteenPagesFillTheScrollAreaWithoutAGap) {
  auto& area = *preview.open("OTHERPLAYERHEROINFO").at("panel/ScrollView").as<scene::ScrollNode>();
  ASSERT_EQ(area.children().size(), 15u);
  EXPECT_EQ(area.innerSize.height, 3865);

  double reached = area.innerSize.height;
  for (const auto& placed : area.children()) {
    scene::Node& page = *placed->children().front();
    const scene::Vec2 corner = placed->position + page.position;
    EXPECT_NEAR(corner.x, 0, 0.1);
    EXPECT_NEAR(corner.y, reached, 0.2);
    const scene::Node& back = page.find("Image_frameBack") ? page.at("Image_frameBack") : page.at("shuxing2_bg");
    reached = corner.y + back.position.y - back.size->height;
  }
  EXPECT_EQ(reached, 0);
}

// Every road into a player's profile shows the player that it was opened for. From the player's own row of the guild's
// members, his name and level above his own captains, the strongest first with the figure his, and his fleet's power,
// each by the captains' one rule; a head opens that captain's information. From the chat's card and a friend's menu,
// the other player's one captain and total. From another member's row, what the member list reads of that member: its
// name and level, and for its power, which the list reads as not sent, no captain and no total.
TEST(ProfileRoads, EveryRoadShowsThePlayerThatItWasOpenedFor) {
  const std::string members = "panel/pos/(placed)/Layer/panel/members/(placed)/Node/";
  enum class Whose { own, member, other };
  struct Road {
    std::string screen;
    std::vector<std::string> taps;
    Whose whose;
  };
  const Road roads[] = {
      {"NEWPALACEUI", {members + "1/liang", "panel/Node_1/Button_7"}, Whose::own},
      {"NEWPALACEUI", {members + "2/liang", "panel/Node_1/Button_7"}, Whose::member},
      {"CHATNODE", {"panel/Image_65/(placed)/Node/head", "Button_look"}, Whose::other},
      {"NEWPALACEUI", {members + "6/liang", "panel/Node_1/Button_7"}, Whose::member},
      {"CHATNODE",
       {"panel/Button_Friend", "panel/chatSence/TabelViewBg/friends/(placed)/Node/item/Button_2", "Button_look"},
       Whose::other},
  };
  for (const test::State state : {test::State::sample, test::State::end}) {
    // Each road is taken after the one before, so that no road is left showing the player of the last.
    test::Player player(state);
    Preview& preview = player.preview;
    // The player stands in the guild, at the level from which its member menu opens.
    preview.sample().guild.joined = true;
    // The last member listed is one whose name and level the server has not sent.
    preview.sample().guild.otherMembers.back().name.clear();
    preview.sample().guild.otherMembers.back().level = 0;
    preview.sample().player.level = std::max(
        preview.sample().player.level, preview.tables().load(data::Config_GameData).newBie.openLvs.at("position").lv);
    const Sample& sample = preview.sample();
    const auto& heroes = preview.tables().load(data::Config_Hero);
    for (const Road& road : roads) {
      SCOPED_TRACE(fmt::format("{}: {} > {}", test::nameOf(state), road.screen, fmt::join(road.taps, " > ")));
      while (!player.screen().empty()) preview.close(player.top());
      preview.open(road.screen);
      for (const std::string& path : road.taps) player.tap(path);
      ASSERT_EQ(player.screen(), "ui/common/OtherPlayerInfo");
      scene::Node& profile = player.top();
      // The captains listed, as the profile's heads name them and give their levels.
      std::vector<std::pair<const data::Hero*, HeldAs>> expected;
      const bool own = road.whose == Whose::own;
      if (own) {
        EXPECT_EQ(test::textAt(profile, "panel/name"), sample.player.name);
        EXPECT_EQ(test::textAt(profile, "panel/Lv"), std::to_string(sample.player.level));
        EXPECT_EQ(test::textAt(profile, "node_rewnu/zhanli/number"), std::to_string(fleetPower(preview)));
        // Below the contest's open level he stands on no stage of its ladder.
        if (sample.player.level < preview.tables().load(data::Config_GameData).opening("wushuang")->lv) {
          EXPECT_EQ(test::textAt(profile, "panel/RankDuanwei"), "없음");
          EXPECT_EQ(test::textAt(profile, "panel/RankWushuang"), "없음");
        }
        expected.emplace_back(heroes.find(sample.captain.id), heldAs(sample.captain));
        for (const Sample::HeldCaptain& other : sample.otherCaptains)
          expected.emplace_back(heroes.find(other.id), heldAs(other));
        std::ranges::stable_sort(expected, std::greater{}, [&](const auto& each) {
          return powerOf(preview, *each.first, each.second).value_or(0);
        });
        if (expected.size() > 10) expected.resize(10);
      } else if (road.whose == Whose::member) {
        // The row's own words: the name and level that the member list shows, and its power column's.
        scene::Node& list = *preview.findOpen("ui/palace/NewPalaceUI");
        const std::string row = members + road.taps.front().substr(members.size(), 1) + "/";
        EXPECT_EQ(test::textAt(profile, "panel/name"), test::textAt(list, row + "name"));
        EXPECT_EQ(test::textAt(profile, "panel/Lv"), test::textAt(list, row + "lv"));
        EXPECT_EQ(test::textAt(profile, "node_rewnu/zhanli/number"), test::textAt(list, row + "zhanli"));
      } else {
        EXPECT_NE(test::textAt(profile, "panel/name"), sample.player.name);
        EXPECT_EQ(test::textAt(profile, "node_rewnu/zhanli/number"), std::to_string(sample.inspected.playerPower));
        expected.emplace_back(heroes.find(sample.inspected.captain),
                              HeldAs{sample.inspected.level, sample.inspected.star, sample.inspected.rank});
      }
      for (std::size_t slot = 1; slot <= 10; ++slot) {
        scene::Node& head = profile.at(fmt::format("panel/head{}", slot));
        ASSERT_EQ(head.visible, slot <= expected.size()) << slot;
        if (!head.visible) continue;
        const auto& [captain, held] = expected[slot - 1];
        EXPECT_EQ(test::textAt(head, "head/Text_Lv"), std::to_string(held.level)) << slot;
        // The name under the head stays hidden, and names the captain shown.
        EXPECT_EQ(test::textAt(head, "head/Text_Name"), captain->name) << slot;
      }
      if (expected.empty()) {
        EXPECT_EQ(profile.at<scene::ImageNode>("node_rewnu/body").texture.name, "");
        continue;
      }
      EXPECT_EQ(profile.at<scene::ImageNode>("node_rewnu/body").texture.name,
                fmt::format("heroBodyBig_{}.png", expected.front().first->id));
      // Every head opens the inspection of its own captain; the player's own at the power of the captain as he holds
      // it.
      const std::size_t last = expected.size();
      for (const std::size_t slot : {std::size_t{1}, last}) {
        player.tap(profile.at(fmt::format("panel/head{}/head/Image_Quality", slot)));
        ASSERT_EQ(player.screen(), "ui/common/OtherPlayerHeroInfo") << slot;
        const auto& [captain, held] = expected[slot - 1];
        EXPECT_EQ(player.top().at<scene::ImageNode>("node_rewnu/body").texture.name,
                  fmt::format("heroBodyBig_{}.png", captain->id))
            << slot;
        if (own) {
          EXPECT_EQ(test::textAt(player.top(), "node_rewnu/zhanli/number"),
                    std::to_string(powerOf(preview, *captain, held).value_or(0)))
              << slot;
        }
        preview.close(player.top());
      }
    }
  }
}

TEST_F(Inspection, HeadsOpenTheCaptainAndThePagesShowTheTablesValues) {
  const std::string goddess = "ui/common/OtherPlayerHeroInfoModePet", pet = "ui/common/OtherPlayerHeroInfoModeMount";
  const std::string mastery = "ui/common/OtherPlayerHeroInfoModeProfession";
  const std::string gems = "ui/common/OtherPlayerHeroInfoModeJewel";
  test::play(
      *this,
      {
          {.screen = "OTHERPLAYERINFO",
           .taps = {"panel/head1/head/Image_Quality"},
           .opens = "ui/common/OtherPlayerHeroInfo"},
          // The one captain that the sample holds for the other player takes the first slot; the others stay hidden.
          {.screen = "OTHERPLAYERINFO", .node = "panel/head2", .shown = false},
          // A player of another guild has no post that the player's guild knows.
          {.screen = "OTHERPLAYERINFO", .node = "panel/Official", .text = "-"},
          // The power under the figure is the player's total, which the fame page reads too; the figure and the
          // picture are its strongest captain's.
          {.screen = "OTHERPLAYERINFO", .node = "node_rewnu/zhanli/number", .text = "60000"},
          // Its head wears its level and its three stars, as the inspection view reckons them.
          {.screen = "OTHERPLAYERINFO", .node = "panel/head1/head/Text_Lv", .text = "80"},
          {.screen = "OTHERPLAYERINFO", .node = "panel/head1/head/star3", .shown = true},
          {.screen = "OTHERPLAYERINFO", .node = "panel/head1/head/star4", .shown = false},
          // The goddess at level 6: 80 attack and 15% of it, and no critical damage before level 9.
          {.screen = goddess, .node = "zgatk", .text = "+80 (+15%)"},
          {.screen = goddess, .node = "zgcriValue", .text = "+20 (+20%)"},
          {.screen = goddess, .node = "zgcriDmgRate", .text = "0"},
          // The pet at level 5 is in stage 1, with the whole bonus of that level.
          {.screen = pet, .node = "zuoqilv", .text = "1단계"},
          {.screen = pet, .node = "zuoqimaxHp", .text = "150"},
          // Opened on its own, a preview shows the captain in view: held, with the 15 fragments in the bag of the 30
          // that its second star takes.
          {.screen = "HEROINFO", .node = "node_top/process", .text = "15/30"},
          {.screen = "HEROINFO", .node = "node_top/Image_q/name_txt_279", .text = "에드먼드"},
          // The captain's aptitude grade, 10, is short of the 11 that every mastery asks for: the notice stands in
          // place of the name line, and no level adds anything.
          {.screen = mastery, .node = "Text_categorylv", .shown = false},
          {.screen = mastery, .node = "Text_close", .text = "마스터리 미오픈", .shown = true},
          {.screen = mastery, .node = "bingZhong2", .text = "방어: 0"},
          {.screen = mastery, .node = "bingZhong9", .text = "크리티컬 피해 저항: 0%"},
          // Every socket holds a gem of level 3: the ring takes attack gems, each of them 175 attack, as do three
          // other parts; the sockets all filled at level 3 make the resonance of level 3.
          {.screen = gems, .node = "Text_gems2", .text = "3레벨 공격 보석, 3레벨 공격 보석, 3레벨 공격 보석"},
          {.screen = gems, .node = "Text_1", .text = "투구 부위:"},
          {.screen = gems, .node = "text_gem1", .text = "공격: 2100"},
          {.screen = gems, .node = "text_gem6", .text = "근성: 0"},
          {.screen = gems, .node = "Text_gemsLv", .text = "3"},
          {.screen = gems, .node = "text_gongming3", .text = "HP: 3000"},
          {.screen = gems, .node = "text_gongming4", .text = "크리티컬 피해 저항: 1.5%"},
          // The captain's own values: at level 80 and rank 2 its ship type grows 26.9775 attack a level's point,
          // which its third star multiplies by 2.8 at its aptitude grade, 4 (178 × 26.9775 × 2.8 = 13445.8); at that
          // star it costs 100 food, and its row gives it 10 hit and no critical rating. Its first nine talents add 70
          // attack, 70 defence and 700 HP besides, and its exclusive item at stage 25 gives it 115 attack, 52 defence,
          // 1000 HP and 16 crit (4.6, 2.1, 40 and 0.64 a stage).
          {.screen = "ui/common/OtherPlayerHeroInfoModeShuXing", .node = "atk", .text = "13630"},
          {.screen = "ui/common/OtherPlayerHeroInfoModeShuXing", .node = "def", .text = "3257"},
          {.screen = "ui/common/OtherPlayerHeroInfoModeShuXing", .node = "hp", .text = "1446652"},
          {.screen = "ui/common/OtherPlayerHeroInfoModeShuXing", .node = "cost", .text = "100"},
          {.screen = "ui/common/OtherPlayerHeroInfoModeShuXing", .node = "hit", .text = "10"},
          {.screen = "ui/common/OtherPlayerHeroInfoModeShuXing", .node = "cri", .text = "16"},
          // Its row gives it no critical damage, a share of none.
          {.screen = "ui/common/OtherPlayerHeroInfoModeShuXing", .node = "criMul", .text = "0%"},
          // Rank 2 holds two of its four skills, and its item's level 25 opens two of its eight.
          {.screen = "ui/common/OtherPlayerHeroInfoModeSkill", .node = "skill2/lv", .text = "8"},
          {.screen = "ui/common/OtherPlayerHeroInfoModeSkill", .node = "skill3/lv", .text = "0"},
          {.screen = "ui/common/OtherPlayerHeroInfoModeSoul", .node = "wh2/lv", .text = "3"},
          {.screen = "ui/common/OtherPlayerHeroInfoModeSoul", .node = "wh3/lv", .text = "0"},
          {.screen = "ui/common/OtherPlayerHeroInfoModeWeapon", .node = "shenqi", .text = "25"},
          // The item gives its row's amounts at each of its 25 levels: 25 × 4.6 attack, 25 × 2.1 = 52.5 defence,
          // rounded down, and 25 × 0.43 toughness, to two decimals.
          {.screen = "ui/common/OtherPlayerHeroInfoModeWeapon", .node = "atk3", .text = "115"},
          {.screen = "ui/common/OtherPlayerHeroInfoModeWeapon", .node = "def3", .text = "52"},
          {.screen = "ui/common/OtherPlayerHeroInfoModeWeapon", .node = "dod3", .text = "10.75"},
          // The first nine talents raise attack twice at level 35, critical and toughness once at 5; the ninth is a
          // talent skill, which the other page words.
          {.screen = "ui/common/OtherPlayerHeroInfoModeTalent", .node = "atk", .text = "70"},
          {.screen = "ui/common/OtherPlayerHeroInfoModeTalent", .node = "toughValue", .text = "5"},
          {.screen = "ui/common/OtherPlayerHeroInfoModeTalent", .node = "moveSpd", .text = "0"},
          {.screen = "ui/common/OtherPlayerHeroInfoModeTalentSkill",
           .node = "talentskill",
           .text = "흡수: 입힌 피해의 10%만큼 HP를 회복합니다."},
          // The second treasure stage belongs to its first level and gives defence alone.
          {.screen = "ui/common/OtherPlayerHeroInfoModeTreasure", .node = "fbdj", .text = "Lv1"},
          {.screen = "ui/common/OtherPlayerHeroInfoModeTreasure", .node = "fbdef", .text = "4"},
          {.screen = "ui/common/OtherPlayerHeroInfoModeTreasure", .node = "fbatk", .text = "0"},
          // A pet of stage 1 brings the first normal pet's skin alone; the skill levels are its own.
          {.screen = pet, .node = "bike1", .text = "원룡"},
          {.screen = pet, .node = "bike2", .text = ""},
          {.screen = pet, .node = "zuoqilv1", .text = "3"},
          // Every part at strengthening 20; the refining's first resonance adds 600 attack to the three attack
          // parts' 80 each, and its skill gives 40 morale at the start.
          {.screen = "ui/common/OtherPlayerHeroInfoModeEquipment", .node = "equip5/Text_Lv", .text = "20"},
          {.screen = "ui/common/OtherPlayerHeroInfoModeEquipment", .node = "equip5/Image_Jia", .shown = false},
          {.screen = "ui/common/OtherPlayerHeroInfoModeEquipment", .node = "atk", .text = "840"},
          {.screen = "ui/common/OtherPlayerHeroInfoModeEquipment", .node = "equipEffect2", .text = "시작 사기 +40"},
          // The captain's own name, its four skills and its weapon's eight by their rows.
          {.screen = "OTHERPLAYERHEROINFO", .node = "node_top/Image_q/name_txt_279", .text = "에드먼드"},
          {.screen = "ui/common/OtherPlayerHeroInfoModeSkill", .node = "skill1/Text_1", .text = "구사일생"},
          {.screen = "ui/common/OtherPlayerHeroInfoModeSkill", .node = "skill4/Text_1", .text = "독려"},
          {.screen = "ui/common/OtherPlayerHeroInfoModeSoul", .node = "wh1/Text_1", .text = "날카로움"},
          // A skill slot by itself stands for the first of its page's.
          {.screen = "ui/common/SkillNode1", .node = "Text_1", .text = "구사일생"},
          {.screen = "ui/common/SkillNode1", .node = "lv", .text = "8"},
          {.screen = "ui/common/SkillNode2", .node = "Text_1", .text = "날카로움"},
          {.screen = "ui/common/SkillNode2", .node = "lv", .text = "3"},
          // A total power of 60000 is past the last fame level, the eighteenth, which gives 72 attack, 36 defence and
          // 720 HP.
          {.screen = "ui/common/OtherPlayerHeroInfoModeChampion", .node = "lv", .text = "18"},
          {.screen = "ui/common/OtherPlayerHeroInfoModeChampion", .node = "maxHp1", .text = "720"},
          // Two levels of its ship type's advancement, the third type's: 180 defence and 1800 HP, in its first stage.
          {.screen = "ui/common/OtherPlayerHeroInfoModeChuanxing", .node = "Text_championlv", .text = "제1단계"},
          {.screen = "ui/common/OtherPlayerHeroInfoModeChuanxing", .node = "maxHp", .text = "1800"},
          {.screen = "ui/common/OtherPlayerHeroInfoModeChuanxing", .node = "hitValue", .text = "0"},
      });
  scene::Node& view = preview.open("OTHERPLAYERHEROINFO");
  EXPECT_EQ(view.at<scene::ImageNode>("node_rewnu/zizhi").texture.name, "common_zizhi_10.png");
  scene::Node& page = preview.open(goddess);
  EXPECT_EQ(page.at<scene::ImageNode>("zhangus6").texture.name, "common2_fubenxing1.png");
  EXPECT_EQ(page.at<scene::ImageNode>("zhangus7").texture.name, "common2_fubenxing11.png");
  // Opened on its own, the full preview shows the captain in view, held at its own star, with its skills' pictures
  // and, on the bonds tab, a row for each of its bonds.
  const data::Hero& viewed = test::shipped(data::Config_Hero).at(preview.sample().viewedCaptain().id);
  scene::Node& full = preview.open("HEROINFO");
  EXPECT_EQ(test::textAt(full, "node_top/Image_q/name_txt_279"), viewed.name);
  const int star = preview.sample().viewedCaptain().star;
  EXPECT_EQ(full.search("LeftNode")->search("food")->as<scene::TextNode>()->text,
            std::to_string(viewed.cost.at(static_cast<std::size_t>(star - 1))));
  EXPECT_EQ(full.search("LeftNode")->search("star" + std::to_string(star + 1))->visible, false);
  EXPECT_EQ(full.search("RightNode")
                ->search("icon1")
                ->search("icon")
                ->as<scene::ImageNode>()
                ->texture.name.rfind("icons_skill", 0),
            0u);
  scene::Node& strip = *full.search("RightNode");
  tap(strip.at("Button_1"));
  const std::vector<scene::Node*> bondRows = rowsOf(strip.at("Image_1044"));
  ASSERT_EQ(bondRows.size(), 3u);
  const auto& bonds = test::shipped(data::Config_HeroYuan);
  std::size_t bondsOfViewed = 0;
  for (const int id : viewed.heroYuan) bondsOfViewed += bonds.find(id) != nullptr ? 1 : 0;
  for (std::size_t n = 0; n < bondRows.size(); ++n) {
    EXPECT_EQ(bondRows[n]->visible, n < bondsOfViewed) << n;
  }
  scene::Node& window = preview.open("ui/common/HeroInfo1");
  EXPECT_EQ(window.at<scene::ProgressBarNode>("panel/LoadingBar_11").percent, 50);
  EXPECT_EQ(window.at<scene::ImageNode>("panel/status").texture.name, "artText2_yiyongyou.png");
}

// A preview's sources tab lists the ports whose captain it shows, by name: the captain in view's, and a candidate's.
// The mastery page shows the captain's own mastery, by its row's ship type and description; below the level that the
// mastery asks for, the notice stands in place of its name, and no level adds a bonus.
// The exclusive weapon's values follow its level: at the first, its row's amounts; at the seventh, seven times them,
// crit and toughness to two decimals (7 × 0.43 = 3.01).
// A value at the end of its type is written in full, and gives way before the next column on its line or the edge of
// the page: the goddess's HP at 2147483647, where "+2.14748e+09 (+15%)" ran past the page.
TEST(InspectedValues, AValueAtTheEndOfItsTypeIsWrittenInFullInsideItsPlace) {
  const test::TempFolder folder;
  folder.copyShippedData();
  folder.replace("Config_Zhangu.json", R"("intValue": {"atk": 80, "def": 60, "maxHp": 700,)",
                 R"("intValue": {"atk": 2147483647, "def": 60, "maxHp": 2147483647,)");
  data::Tables tables(folder.path());
  data::startUp(tables);
  test::Player player(tables);
  scene::Node& page = player.preview.open("ui/common/OtherPlayerHeroInfoModePet");
  const auto boxOf = [&](const scene::Node& node) {
    return node.placement(player.canvas)(scene::Rect::of(node.extent(player.canvas)));
  };
  const auto& hp = page.at<scene::TextNode>("zgmaxHp");
  EXPECT_EQ(hp.text, "+2147483647 (+15%)");
  EXPECT_LE(boxOf(hp).right(), boxOf(*page.children().front()).right());
  const auto& attack = page.at<scene::TextNode>("zgatk");
  EXPECT_EQ(attack.text, "+2147483647 (+15%)");
  for (const auto& other : attack.parent()->children()) {
    const scene::Rect box = boxOf(*other);
    const bool onItsLine = box.y < boxOf(attack).top() && box.top() > boxOf(attack).y;
    if (other.get() != &attack && onItsLine && box.x > boxOf(attack).x) {
      EXPECT_LE(boxOf(attack).right(), box.x) << other->name;
    }
  }
}

TEST_F(Inspection, TheExclusiveWeaponsValuesFollowItsLevel) {
  for (const auto& [level, attack, toughness] : {std::tuple{1, "4", "0.43"}, {7, "32", "3.01"}}) {
    preview.sample().inspected.exclusiveItemLevel = level;
    scene::Node& page = preview.open("ui/common/OtherPlayerHeroInfoModeWeapon");
    EXPECT_EQ(test::textAt(page, "shenqi"), std::to_string(level));
    EXPECT_EQ(test::textAt(page, "atk3"), attack) << level;
    EXPECT_EQ(test::textAt(page, "dod3"), toughness) << level;
  }
}

// A captain with no exclusive item made and a player with no treasure stage, as at the beginning, show level and grade
// 0 and values of 0, not the pages' placeholders.
// A resonance track short of its first level words that level's skill, dimmed, with the level that unlocks it in the
// words of the equipment's own resonance popup; once reached, the line is the skill alone.
TEST_F(Inspection, AResonanceNotReachedShowsItsFirstLevelAndItsCondition) {
  const auto line = [this] {
    scene::Node& page = preview.open("ui/common/OtherPlayerHeroInfoModeEquipment");
    const auto& text = page.at<scene::TextNode>("equipEffect3");
    return std::pair{text.text, text.opacity};
  };
  preview.sample().inspected.equipmentRank = 1;
  const auto [reached, lit] = line();
  EXPECT_EQ(lit, 255);
  preview.sample().inspected.equipmentRank = 0;
  const auto [short_, dimmed] = line();
  EXPECT_EQ(short_, reached + " (품계 Lv.1)");
  EXPECT_LT(dimmed, 255);
}

TEST_F(Inspection, WithNoExclusiveItemOrTreasureThePagesShowNothingGained) {
  preview.sample() = beginningOf(preview.tables());
  test::playApart(*this, {
                             {.screen = "ui/common/OtherPlayerHeroInfoModeWeapon", .node = "shenqi", .text = "0"},
                             {.screen = "ui/common/OtherPlayerHeroInfoModeWeapon", .node = "atk3", .text = "0"},
                             {.screen = "ui/common/OtherPlayerHeroInfoModeWeapon", .node = "dod3", .text = "0"},
                             {.screen = "ui/common/OtherPlayerHeroInfoModeTreasure", .node = "fbdj", .text = "Lv0"},
                             {.screen = "ui/common/OtherPlayerHeroInfoModeTreasure", .node = "fbmaxHp", .text = "0"},
                             {.screen = "ui/common/OtherPlayerHeroInfoModeTreasure", .node = "fbeff", .text = "0%"},
                         });
  EXPECT_NE(test::textAt(preview.open("ui/common/OtherPlayerHeroInfoModeTreasure"), "fbmz"), "---");
}

// The ship-type page draws the inspected captain's own ship type, and counts its stage by the rule of the player's own
// advancement screen: at a level that ends a stage the two read alike, and with no step it stands at the first.
TEST_F(Inspection, TheShipTypePageShowsTheCaptainsOwnShipAndStage) {
  const int job = preview.tables().load(data::Config_Hero).at(preview.sample().inspected.captain).job;
  ASSERT_NE(job, 1);
  scene::Node& page = preview.open("ui/common/OtherPlayerHeroInfoModeChuanxing");
  EXPECT_EQ(page.at<scene::ImageNode>("Image_1").texture.name, data::shipTypePicture(job));
  for (const int level : {0, 10, 19}) {
    SCOPED_TRACE(level);
    preview.sample().inspected.shipTypeLevel = level;
    preview.sample().shipTypeLevels.at(static_cast<std::size_t>(job - 1)) = level;
    const std::string own = test::textAt(preview.open("ui/home/PlayerSysJobAdvanceNode"),
                                         "ProjectNode_" + std::to_string(job) + "/Text_level");
    EXPECT_EQ(test::textAt(preview.open("ui/common/OtherPlayerHeroInfoModeChuanxing"), "Text_championlv"), own);
  }
  // The cards of the advancement page each keep their own ship type's picture, whatever a card alone shows.
  scene::Node& cards = preview.open("ui/home/PlayerSysJobAdvanceNode");
  for (int type = 1; type <= 5; ++type) {
    EXPECT_EQ(cards.at<scene::ImageNode>("ProjectNode_" + std::to_string(type) + "/Image_job").texture.name,
              data::shipTypePicture(type));
  }
}

// Opened on the player's own captain, the pages of what he holds for all his captains (his goddess, his pet, his
// treasure, the advance of the captain's ship type) show his own, at the sample and at both edges: each reads as it
// would for another player who held the same.
TEST(OwnInspection, ThePlayersOwnHoldingsShowOnHisOwnCaptain) {
  const char* const kPages[] = {"ui/common/OtherPlayerHeroInfoModePet", "ui/common/OtherPlayerHeroInfoModeMount",
                                "ui/common/OtherPlayerHeroInfoModeTreasure",
                                "ui/common/OtherPlayerHeroInfoModeChuanxing"};
  for (const test::State state : {test::State::sample, test::State::beginning, test::State::end}) {
    test::Player player(state);
    Preview& preview = player.preview;
    Sample& sample = preview.sample();
    sample.ownProfileInView = true;
    sample.ownCaptainInspected = sample.captain.id;
    std::vector<std::string> own;
    for (const char* page : kPages) own.push_back(test::looksOf(preview.open(page)));
    // Another player with the same captain and the same holdings.
    const int job = preview.tables().load(data::Config_Hero).at(sample.captain.id).job;
    sample.ownProfileInView = false;
    sample.ownCaptainInspected = 0;
    sample.inspected.captain = sample.captain.id;
    sample.inspected.goddessLevel = sample.warGoddessLevel;
    sample.inspected.petLevel = sample.pet.level;
    sample.inspected.petSkillLevels = sample.pet.skillLevels;
    sample.inspected.treasureStage = sample.treasure.stage;
    sample.inspected.shipTypeLevel = sample.shipTypeLevels.at(static_cast<std::size_t>(job - 1));
    for (std::size_t n = 0; n < std::size(kPages); ++n) {
      SCOPED_TRACE(fmt::format("{}: {}", test::nameOf(state), kPages[n]));
      EXPECT_EQ(own[n], test::looksOf(preview.open(kPages[n])));
    }
  }
}

/// The texts of the visible nodes of a name under a node, in the order of the tree.
std::vector<std::string> textsNamed(const scene::Node& root, std::string_view name) {
  std::vector<std::string> found;
  const std::function<void(const scene::Node&)> walk = [&](const scene::Node& node) {
    if (!node.visible) return;
    if (const auto* text = node.as<scene::TextNode>(); text && node.name == name) found.push_back(text->text);
    for (const auto& child : node.children()) walk(*child);
  };
  walk(root);
  return found;
}

/// The figures of a line, a number a word: "공격: +150" and "공격 150" both give {"150"}.
std::vector<std::string> figuresOf(std::string_view line) {
  std::vector<std::string> figures;
  std::string figure;
  for (const char c : line) {
    if ((c >= '0' && c <= '9') || (c == '.' && !figure.empty()) || (c == '%' && !figure.empty())) {
      figure += c;
    } else if (!figure.empty()) {
      figures.push_back(std::exchange(figure, {}));
    }
  }
  if (!figure.empty()) figures.push_back(figure);
  return figures;
}

int starsShown(scene::Node& holder, const std::string& prefix) {
  int shown = 0;
  for (int star = 1; star <= 5; ++star) shown += holder.at(prefix + std::to_string(star)).visible ? 1 : 0;
  return shown;
}

// Opened on the player's own captain, every page of a system that he holds per captain or per part reads as his own
// screen of that system reads, at the sample and at both edges: each skill's level, his exclusive item's values and
// each exclusive skill's level, each bond's bonus and stars, each part's strengthening and refine stars, and his gems
// by socket with the resonance that they reach. His skills stand at different levels, as raising one at a time leaves
// them.
TEST(OwnInspection, EveryPageReadsAsHisOwnScreenOfTheSameSystem) {
  for (const test::State state : test::kStates) {
    SCOPED_TRACE(test::nameOf(state));
    test::Player player(state);
    Preview& preview = player.preview;
    Sample& sample = preview.sample();
    sample.ownProfileInView = true;
    sample.ownCaptainInspected = sample.captain.id;
    sample.captainInView = 0;
    for (std::size_t skill = 0; skill < sample.captain.skillLevels.size(); ++skill)
      sample.captain.skillLevels[skill] = std::max(1, sample.captain.level - static_cast<int>(skill));

    // The skills, each at its own level; one that his rank has not opened reads 0 on the inspection.
    scene::Node& ownSkills = preview.open("ui/heroui/NodeSkill");
    scene::Node& shownSkills = preview.open("ui/common/OtherPlayerHeroInfoModeSkill");
    for (int slot = 1; slot <= 4; ++slot) {
      const auto& level = ownSkills.at<scene::TextNode>(fmt::format("skill_box_{}/num_txt", slot));
      EXPECT_EQ(test::textAt(shownSkills, fmt::format("skill{}/lv", slot)), level.visible ? level.text : "0")
          << "skill " << slot;
    }

    // The exclusive item and its skills.
    scene::Node& item = preview.open("ui/heroui/Shenqi");
    scene::Node& weapon = preview.open("ui/common/OtherPlayerHeroInfoModeWeapon");
    const std::pair<const char*, const char*> kItemValues[] = {
        {"atk", "atk3"}, {"def", "def3"}, {"hp", "maxHp3"}, {"cri", "cri3"}, {"tough", "dod3"}};
    for (const auto& [own, shown] : kItemValues)
      EXPECT_EQ(test::textAt(item, own), test::textAt(weapon, shown)) << shown;
    EXPECT_EQ(test::textAt(weapon, "shenqi"), std::to_string(sample.captain.exclusiveItemStage));
    scene::Node& skills = preview.open("ui/common/OtherPlayerHeroInfoModeSoul");
    for (int slot = 1; slot <= 8; ++slot) {
      scene::Node& box = item.at("w" + std::to_string(slot));
      const std::string level = box.at("lv").visible ? test::textAt(box, "lv") : "0";
      EXPECT_EQ(test::textAt(skills, fmt::format("wh{}/lv", slot)), level) << "exclusive skill " << slot;
    }

    // The bonds, row by row.
    scene::Node& ownBonds = preview.open("ui/heroui/HeroJiBan");
    scene::Node& bonds = preview.open("ui/common/OtherPlayerHeroInfoModeEntanglement");
    const std::vector<std::string> effects = textsNamed(ownBonds, "effect");
    ASSERT_FALSE(effects.empty());
    for (std::size_t row = 1; row <= std::min<std::size_t>(3, effects.size()); ++row) {
      EXPECT_EQ(test::textAt(bonds, fmt::format("talent{}1", row)), effects[row - 1]) << "bond " << row;
    }

    // The equipment, part by part.
    scene::Node& equipment = preview.open("ui/home/PlayerSysEquip");
    scene::Node& parts = preview.open("ui/common/OtherPlayerHeroInfoModeEquipment");
    for (int part = 1; part <= 8; ++part) {
      SCOPED_TRACE(fmt::format("part {}", part));
      scene::Node& slot = parts.at(fmt::format("equip{}", part));
      EXPECT_EQ("강화 " + test::textAt(slot, "Text_Lv"), test::textAt(equipment, fmt::format("p{}/Text_info", part)));
      EXPECT_EQ(starsShown(slot, "Image_Star"), starsShown(equipment.at(fmt::format("e{}", part)), "Image_Star"));
    }

    // The gems: as many named as his sockets hold, what they give, and the resonance with its four bonuses.
    scene::Node& ownGems = preview.open("ui/home/PlayerSysGemsAttr");
    scene::Node& gems = preview.open("ui/common/OtherPlayerHeroInfoModeJewel");
    for (int part = 1; part <= 8; ++part) {
      const auto& sockets = sample.equipment.gems[static_cast<std::size_t>(part - 1)];
      const std::string names = test::textAt(gems, fmt::format("Text_gems{}", part));
      const auto named = names.empty() ? 0 : std::ranges::count(names, ',') + 1;
      EXPECT_EQ(named, std::ranges::count_if(sockets, [](int level) { return level > 0; })) << "part " << part;
      // His gems' names, however long their level makes them, stay on the page's frame.
      const scene::Node& line = gems.at(fmt::format("Text_gems{}", part));
      const scene::Rect drawn = line.placement(player.canvas)(scene::Rect::of(line.extent(player.canvas)));
      EXPECT_LE(drawn.right(), gems.at("Image_frameBack").extent(player.canvas).width) << "part " << part;
    }
    EXPECT_EQ(test::textAt(gems, "Text_gemsLv"), test::textAt(ownGems, "panel/Text_gongminglv"));
    for (int line = 1; line <= 4; ++line) {
      EXPECT_EQ(figuresOf(test::textAt(gems, fmt::format("text_gongming{}", line))),
                figuresOf(test::textAt(ownGems, fmt::format("panel/Text_gongming{}", line))))
          << "resonance line " << line;
    }
    // What his gems give, which his own popup words kind by kind, totals by attribute on the page's lines.
    const std::pair<std::string_view, const char*> kAttributeLines[] = {
        {"공격", "text_gem1"}, {"방어력", "text_gem2"}, {"최대 HP", "text_gem3"}, {"크리티컬 피해 저항", "text_gem7"}};
    std::map<std::string, double, std::less<>> given;
    const auto templated = layout::layouts().create("ui/home/PlayerSysGemsAttr");
    for (int line = 1; line <= 8; ++line) {
      const std::string path = fmt::format("panel/Text_att{}", line);
      const scene::TextNode& own = ownGems.at<scene::TextNode>(path);
      if (!own.visible || own.text == templated->at<scene::TextNode>(path).text) continue;
      const auto sign = own.text.find(" +");
      ASSERT_NE(sign, std::string::npos) << own.text;
      given[own.text.substr(0, sign)] += std::stod(figuresOf(own.text).at(0));
    }
    for (const auto& [word, node] : kAttributeLines) {
      const auto total = given.find(word);
      const std::vector<std::string> shown = figuresOf(test::textAt(gems, node));
      ASSERT_EQ(shown.size(), 1u) << node;
      EXPECT_EQ(std::stod(shown[0]), total == given.end() ? 0 : total->second) << word;
      if (total != given.end()) given.erase(total);
    }
    EXPECT_THAT(given, testing::IsEmpty()) << "an effect of his gems that no line of the page shows";
  }
}

// The goddess's bonus reads alike on the inspection and on her own page: at her last level, the flat amount with its
// share, and the critical damage as a share alone.
TEST(OwnInspection, TheGoddessBonusReadsAsOnHerOwnPage) {
  test::Player player(test::State::end);
  Preview& preview = player.preview;
  preview.sample().ownProfileInView = true;
  preview.sample().ownCaptainInspected = preview.sample().captain.id;
  scene::Node& page = preview.open("ui/common/OtherPlayerHeroInfoModePet");
  EXPECT_EQ(test::textAt(page, "zgatk"), "+200 (+15%)");
  EXPECT_EQ(test::textAt(page, "zgcriDmgRate"), "+50%");
  EXPECT_EQ(page.at<scene::ImageNode>("zhangus9").texture.name, "common2_fubenxing1.png");
  std::vector<std::string> lines;
  const std::function<void(const scene::Node&)> collect = [&](const scene::Node& node) {
    if (!node.visible) return;
    if (const auto* text = node.as<scene::TextNode>()) lines.push_back(text->text);
    for (const auto& child : node.children()) collect(*child);
  };
  collect(preview.open("ui/home/PlayerSysZhangu").at("ListView"));
  EXPECT_THAT(lines, testing::Contains("공격 +200 (+15%)"));
  EXPECT_THAT(lines, testing::Contains("크리티컬 피해 +50%"));
}

// The profile's contest tier is the name of the stage at which the player stands, among the stages of the running
// season's group: an edit of the group's stage moves it, and a stage that the season lacks reads as no tier.
TEST(ProfileContestTier, NamesTheStageOfTheSeasonsGroup) {
  struct Case {
    const char* what;
    int season, stage;
    const char* renamed;  ///< A new name for stage 2 of the second season's group, or none.
    const char* shown;
  };
  for (const auto& [what, season, stage, renamed, shown] : {
           Case{"the sample's", 1, 2, nullptr, "백은"},
           Case{"the last stage", 1, 5, nullptr, "다이아"},
           Case{"another season's group, renamed", 2, 2, "은빛", "은빛"},
           Case{"the first season, whose group is not renamed", 1, 2, "은빛", "백은"},
           Case{"a stage past the last", 1, 6, nullptr, "없음"},
           Case{"a season that the table lacks", 9, 2, nullptr, "없음"},
       }) {
    SCOPED_TRACE(what);
    data::Tables tables{test::dataFolder()};
    tables.load("data.RequireAllConfig");
    if (renamed) tables.edit(data::Config_CompetStage).at(7).name = renamed;
    test::Player player{tables};
    player.preview.sample().inspected.contestSeason = season;
    player.preview.sample().inspected.contestStage = stage;
    EXPECT_EQ(test::textAt(player.preview.open("ui/common/OtherPlayerInfo"), "panel/RankDuanwei"), shown);
  }
}

// The contest's bonus badge by itself reads the bonus of the first place on the running season's lowest stage: 0.3 in
// the first season's group. A season that the table lacks gives none.
TEST(ContestBonusBadge, ReadsTheFirstPlacesBonusOfTheLowestStage) {
  for (const auto& [season, shown] : {std::pair{1, "+30%"}, std::pair{9, ""}}) {
    test::Player player;
    player.preview.sample().inspected.contestSeason = season;
    EXPECT_EQ(test::textAt(player.preview.open("ui/common/WushuangBuff"), "Text_Value"), shown) << season;
  }
}

// The inspected captain holds a mastery level only where a mastery is open to him, at the sample state and its edges,
// so that the page does not deny a mastery that the state gives him.
TEST(InspectedMastery, TheStateHoldsAMasteryOnlyWhereItIsOpen) {
  const auto& heroes = test::shipped(data::Config_Hero);
  const auto& masteries = test::shipped(data::Config_SoldierMastery);
  for (const test::State state : test::kStates) {
    const app::Sample sample = test::stateOf(state);
    const Sample::Inspected& inspected = sample.inspected;
    const data::Hero& captain = heroes.at(inspected.captain);
    ASSERT_GT(captain.soldierMasteryId.size(), static_cast<std::size_t>(inspected.mastery)) << test::nameOf(state);
    const data::Mastery& mastery = masteries.at(captain.soldierMasteryId[static_cast<std::size_t>(inspected.mastery)]);
    if (!data::masteryOpenTo(mastery, inspected.level, captain.showPotential)) {
      EXPECT_EQ(inspected.masteryLevel, 0) << test::nameOf(state);
    }
  }
}

// A mastery opens to a captain of its level and of the top aptitude grades: captain 1001's row "1005_1006" stands
// for a captain of grade 11. Its first mastery's levels 1 to 11 grant defence three times at 175 and once at 295, HP
// three times, and the resistance to critical damage, which the ninth line shows.
TEST(InspectedMastery, TheMasteryPageShowsTheCaptainsOwnMasteryOnceItIsOpen) {
  const std::string page = "ui/common/OtherPlayerHeroInfoModeProfession";
  data::Tables tables(test::dataFolder());
  data::startUp(tables);
  const data::Mastery& second = *tables.load(data::Config_SoldierMastery).find(1006);
  tables.edit(data::Config_Hero).at(1001).showPotential = second.needHeroQuality;
  test::Player player(tables);
  app::Preview& preview = player.preview;
  preview.sample().inspected.masteryLevel = 11;
  test::play(player, {
                         {.screen = page, .node = "Text_categorylv", .text = "나무돛 숨기기 Lv.11"},
                         {.screen = page, .node = "Text_close", .shown = false},
                         {.screen = page, .node = "bingZhong2", .text = "방어: 820"},
                         {.screen = page, .node = "bingZhong3", .text = "HP: 2640"},
                         {.screen = page, .node = "bingZhong6", .text = "근성: 18"},
                         {.screen = page, .node = "bingZhong9", .text = "크리티컬 피해 저항: 3%"},
                     });
  preview.sample().inspected.mastery = 1;
  scene::Node& shown = preview.open(page);
  EXPECT_EQ(shown.at<scene::ImageNode>("Image_category").texture.name, "common_qibing.png");
  EXPECT_EQ(test::textAt(shown, "Text_categorylv"), second.name + " Lv.11");
  EXPECT_EQ(test::textAt(shown, "ScrollView_2/desc"), second.desc);

  preview.sample().inspected.level = second.needHeroLv - 1;
  test::play(player, {
                         {.screen = page, .node = "Text_close", .text = "마스터리 미오픈", .shown = true},
                         {.screen = page, .node = "Text_categorylv", .shown = false},
                         {.screen = page, .node = "bingZhong2", .text = "방어: 0"},
                     });
}

// A description longer than the text area scrolls inside it: the area's content grows to the wrapped text, whose every
// line a drag brings into view, while a short one fills no more than the area and does not scroll.
TEST(InspectedMastery, ALongDescriptionScrollsInsideItsArea) {
  const std::string page = "ui/common/OtherPlayerHeroInfoModeProfession";
  data::Tables tables(test::dataFolder());
  data::startUp(tables);
  const int first = (*tables.load(data::Config_Hero).at(1001).soldierMasteryId)[0];
  test::Player player(tables);
  const auto areaOf = [&] { return player.preview.open(page).at("ScrollView_2").as<scene::ScrollNode>(); };
  scene::ScrollNode* area = areaOf();
  const double view = area->extent(player.canvas).height;
  EXPECT_EQ(area->innerSize.height, view);

  std::string& desc = tables.edit(data::Config_SoldierMastery).at(first).desc;
  const std::string once = desc;
  for (int time = 1; time < 8; ++time) desc += " " + once;
  area = areaOf();
  const scene::Node& text = area->at("desc");
  const double tall = text.extent(player.canvas).height;
  EXPECT_GT(tall, view);
  EXPECT_GE(area->innerSize.height, tall);
  EXPECT_TRUE(area->touch) << "the area takes the drag that scrolls it";
  // The text hangs from the top of the content, and its foot stays above the content's.
  EXPECT_LE(text.position.y, area->innerSize.height);
  EXPECT_GE(text.position.y - tall, 0);
}

// The gems' block below the first resonance level reads level 0, and its four lines name the first level's bonuses at
// nothing, as the player's own gem popup does; the resistance to critical damage that the invincible gems give has a
// line of its own, told apart from the critical line by its name.
TEST(InspectedGems, BelowTheFirstResonanceTheLinesNameItsBonusesAtNothing) {
  const std::string page = "ui/common/OtherPlayerHeroInfoModeJewel";
  test::Player player(test::State::sample);
  player.preview.sample().inspected.gemLevel = 0;
  test::play(player, {
                         {.screen = page, .node = "Text_gemsLv", .text = "0"},
                         {.screen = page, .node = "text_gongming1", .text = "공격: 0"},
                         {.screen = page, .node = "text_gongming3", .text = "HP: 0"},
                         {.screen = page, .node = "text_gongming4", .text = "크리티컬 피해 저항: 0%"},
                         {.screen = page, .node = "Text_gems1", .text = ""},
                         {.screen = page, .node = "text_gem7", .text = "크리티컬 피해 저항: 0%"},
                     });
  // Level 3 in every socket: the part that takes the invincible gems holds three, of 0.7% each.
  player.preview.sample().inspected.gemLevel = 3;
  test::play(player, {
                         {.screen = page, .node = "Text_gemsLv", .text = "3"},
                         {.screen = page, .node = "text_gem4", .text = "크리티컬: 0"},
                         {.screen = page, .node = "text_gem7", .text = "크리티컬 피해 저항: 2.1%"},
                     });
}

TEST_F(Inspection, ThePreviewsSourcesListTheCaptainsOwnPorts) {
  const auto& ports = test::shipped(data::Config_City);
  const auto portsOf = [&](int captain) {
    std::vector<std::string> names;
    for (const data::City& port : ports) {
      if (port.heroId == captain) names.push_back(port.name);
    }
    return names;
  };
  const auto listed = [](scene::Node& root) {
    std::vector<std::string> names;
    if (scene::Node* list = root.search("RightNode")->search("ListView_1")) {
      for (const auto& cell : list->children()) names.push_back(test::textAt(*cell, "Text_CityId"));
    }
    return names;
  };
  const auto& heroes = test::shipped(data::Config_Hero);
  scene::Node& full = preview.open("HEROINFO");
  const std::vector<std::string> viewed = portsOf(preview.sample().viewedCaptain().id);
  ASSERT_FALSE(viewed.empty());
  EXPECT_EQ(listed(full), viewed);
  previewCaptain(preview, full, heroes.at(1002));
  EXPECT_EQ(listed(full), portsOf(1002));
  tap(full.search("RightNode")->at("Button_1"));
  tap(full.search("RightNode")->at("Button_2"));
  EXPECT_EQ(listed(full), portsOf(1002));
}

// The ship display shows the previewed captain's ship, as its ship type draws it, on its topic alone.
TEST_F(Inspection, TheShipDisplayShowsTheCaptainsShip) {
  const auto& heroes = test::shipped(data::Config_Hero);
  scene::Node& full = preview.open("HEROINFO");
  scene::Node& strip = *full.search("RightNode");
  EXPECT_FALSE(strip.at("Image_1044/ship").visible);
  for (const int id : {preview.sample().viewedCaptain().id, 1002}) {
    const data::Hero& captain = heroes.at(id);
    previewCaptain(preview, full, captain);
    tap(strip.at("Button_3"));
    EXPECT_TRUE(strip.at("Image_1044/ship").visible) << id;
    EXPECT_FALSE(strip.at("Image_1044/sources").visible) << id;
    EXPECT_EQ(strip.at<scene::ImageNode>("Image_1044/ship/picture").texture.name,
              "playerSys_jian" + std::to_string(captain.job) + ".png");
    EXPECT_EQ(test::textAt(strip, "Image_1044/ship/words"), test::shipped(data::Config_HeroJob).at(captain.job).name);
    tap(strip.at("Button_2"));
    EXPECT_FALSE(strip.at("Image_1044/ship").visible) << id;
  }
}

// A preview shows the captain that it is opened on: a featured captain not held has its own name, its stamp of one not
// owned and its fragments toward composing it; and each card's details open the information of the card's captain,
// not of the captain in view. The draw's featured cards take no tap of their own.
TEST_F(Inspection, PreviewsAndCardsShowTheirOwnCaptain) {
  const auto& heroes = test::shipped(data::Config_Hero);
  const data::Hero& featured = heroes.at(test::shipped(data::Config_LimitHero).begin()->showHeroId->front());
  ASSERT_NE(preview.sample().captain.id, featured.id);
  ASSERT_TRUE(
      std::ranges::none_of(preview.sample().otherCaptains, [&](const auto& held) { return held.id == featured.id; }));
  preview.open("TIMELIMITSHENJIANG");
  tap("panel/Node_1/LeftNode/hero_box");
  ASSERT_EQ(screen(), "ui/activity/TimeLimitShenJiang");
  previewCaptain(preview, preview.open("HEROINFO"), featured);
  ASSERT_EQ(screen(), "ui/common/HeroInfo");
  EXPECT_EQ(test::textAt(top(), "node_top/Image_q/name_txt_279"), featured.name);
  EXPECT_EQ(top().at<scene::ImageNode>("panel/status").texture.name, "artText2_weihuode.png");
  EXPECT_EQ(test::textAt(top(), "node_top/process"), "0/10");
  // The card's portrait is the previewed captain's own figure, in the full screen and in the window.
  const std::string figure = "heroBodyBig_" + std::to_string(featured.id) + ".png";
  EXPECT_EQ(top().at<scene::ImageNode>("LeftNode/hero_img").texture.name, figure);
  EXPECT_EQ(
      preview
          .build("ui/common/HeroInfo1", [&](Preview& app, scene::Node& root) { previewCaptain(app, root, featured); })
          ->at<scene::ImageNode>("panel/LeftNode/hero_img")
          .texture.name,
      figure);
  tap("LeftNode/hero_box/Image_shili/Image_wenhao");
  EXPECT_EQ(test::textAt(top(), "herointro"), featured.Desc);

  // With another captain in view, the recruited captain's card still shows its own, and the window's card its own.
  // (The recruited card's details strip takes no tap there: no node of that layer does.)
  preview.sample().captainInView = 1;
  const data::Hero& first = *heroes.begin();
  preview.open("ACQHEROINFOUI");
  EXPECT_EQ(test::textAt(top(), "ProjectNode_1/hero_box/name_txt"), first.name);
  preview.open("ui/common/HeroInfo1");
  const data::Hero& inView = heroes.at(preview.sample().viewedCaptain().id);
  EXPECT_EQ(test::textAt(top(), "panel/LeftNode/hero_box/name_txt"), inView.name);
}

TEST(DrillPanels, EachSideCountsItsCaptainsFromItsOuterEdge) {
  for (const char* path : {"ui/battle/NodeSanJun", "ui/battle/YwOpenBattleResult"}) {
    const auto root = layout::layouts().create(path);
    scene::Node& panel = root->at("panel");
    const auto x = [&](int n) { return panel.at(layout::numbered("Icon_", n)).position.x; };
    for (int n = 1; n <= 5; ++n) {
      EXPECT_EQ(x(n), x(1) + 50 * (n - 1)) << path;
      EXPECT_EQ(x(n + 5), panel.size->width - x(n)) << path;
    }
    EXPECT_LT(x(5), x(10)) << path;
  }
}

}  // namespace
}  // namespace keel::app
