// The pictures that screens fill by their own rules, from the tables and the sample state.

#include <fmt/core.h>

#include <set>

#include "data/captain/exclusive_items.h"
#include "data/captain/hero_skills.h"
#include "data/captain/heroes.h"
#include "data/captain/mounts.h"
#include "data/captain/npcs.h"
#include "data/config/game_data.h"
#include "data/config/items.h"
#include "data/world/instances.h"
#include "data/world/ports.h"
#include "platform/scene/widgets.h"
#include "support/player.h"

namespace keel::app {
namespace {

std::string pictureAt(scene::Node& root, std::string_view path) {
  if (auto* sprite = root.at(path).as<scene::SpriteNode>()) return sprite->texture.name;
  return root.at<scene::ImageNode>(path).texture.name;
}

class ShownPictures : public testing::Test {
 protected:
  ShownPictures() {
    tables.load("data.RequireAllConfig");
    tables.load(data::Config_Hero);
  }

  data::Tables tables{test::dataFolder()};
  test::Player player{tables};
};

// A captain's name band carries the badge of the captain's camp, as its row gives it, on the detail screen's top bar,
// on the preview's top bar and on the preview's card.
TEST_F(ShownPictures, ANameBandsBadgeIsTheCaptainsCamp) {
  for (const int camp : {2, 3}) {
    SCOPED_TRACE(camp);
    for (data::Hero& captain : tables.edit(data::Config_Hero)) captain.country = camp;
    const std::string badge = fmt::format("heroui_country_{}.png", camp);
    EXPECT_EQ(pictureAt(player.preview.open("HEROATTRIBUI"), "node_top/Image_q/Image_pai"), badge);
    scene::Node& information = player.preview.open("HEROINFO");
    EXPECT_EQ(pictureAt(information, "node_top/Image_q/Image_pai_921"), badge);
    EXPECT_EQ(pictureAt(information, "LeftNode/hero_box/Image_pai"), badge);
  }
}

// The exclusive item's page shows the picture that the item's row names.
TEST_F(ShownPictures, TheExclusiveItemsPictureIsItsRows) {
  for (const char* icon : {"1001", "1003"}) {
    SCOPED_TRACE(icon);
    for (data::ExclusiveItem& item : tables.edit(data::Config_artiFact)) item.icon = icon;
    EXPECT_EQ(pictureAt(player.preview.open("ui/heroui/Shenqi"), "Image_shenqi"),
              fmt::format("icons_shenqi{}.png", icon));
  }
}

// The popup of a captain obtained shows in its corner the captain's aptitude, as its row gives it.
TEST_F(ShownPictures, AnObtainedCaptainsGradeIsItsAptitude) {
  for (const int aptitude : {2, 4}) {
    SCOPED_TRACE(aptitude);
    for (data::Hero& captain : tables.edit(data::Config_Hero)) captain.showPotential = aptitude;
    EXPECT_EQ(pictureAt(player.preview.open("ACQUIREHERO"), "Node_info/level"),
              fmt::format("common_zizhi_{}.png", aptitude));
  }
}

// The loading of a hunt shows on the player's banner the figure of the first captain of the team sent, on the enemy's
// the figure of the captain on whom the hunt's first ship is based, and a ship on each.
TEST_F(ShownPictures, TheBattleLoadingShowsTheCaptainsWhoLeadEachSide) {
  tables.load(data::Config_InstanceData);
  tables.load(data::Config_NpcData);
  player.preview.open("READYTOBATTLE");
  player.tap("panel/BtnOneKey");
  player.tap("panel/BtnBattle");
  ASSERT_EQ(player.screen(), "ui/loading/BattleLoading");
  scene::Node& loading = player.top();
  const int first = player.preview.sample().squads.inViewCaptains().front();
  const data::InstanceStage& hunt = *tables.load(data::Config_InstanceData).begin();
  const int enemy = tables.load(data::Config_NpcData).at(hunt.npc.front()).heroId;
  EXPECT_EQ(pictureAt(loading, "panel/vs/attacker/Panel/head"), fmt::format("heroBodyBig_{}.png", first));
  EXPECT_EQ(pictureAt(loading, "panel/vs/defender/Panel/head"), fmt::format("heroBodyBig_{}.png", enemy));
  for (const char* side : {"attacker", "defender"}) {
    EXPECT_FALSE(pictureAt(loading, fmt::format("panel/vs/{}/boat", side)).empty()) << side;
  }
}

// The occupation reward shows the reward of the story battles of the port that the victory opens; its claim takes
// that and the port's own reward, which the port's reward popup then shows with the port's captain.
TEST_F(ShownPictures, APortsRewardsAreShownAndTakenWhenItOpens) {
  tables.load(data::Config_City);
  const Sample& sample = player.preview.sample();
  const data::City* port = nullptr;
  for (const data::City& row : tables.load(data::Config_City)) {
    if (!sample.ports.contains(row.id) && (row.needCityId == -1 || sample.ports.contains(row.needCityId))) {
      port = &row;
      break;
    }
  }
  ASSERT_NE(port, nullptr);
  const std::vector<data::Reward>& battles = *port->simInstAward;
  const std::vector<data::Reward>& own = *port->award;
  ASSERT_EQ(battles.size(), 3U);
  ASSERT_EQ(own.size(), 2U);

  scene::Node& occupation = player.preview.open("BATTLEREWARD");
  for (std::size_t n = 0; n < battles.size(); ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(test::textAt(occupation, fmt::format("panel/icon{}/itemNum", n + 1)), std::to_string(battles[n].count));
  }
  EXPECT_FALSE(occupation.at("panel/icon4").visible);

  std::map<int, std::int64_t> expected = sample.items;
  for (const auto& rewards : {battles, own}) {
    for (const data::Reward& reward : rewards) {
      if (reward.type == data::RewardType::Item) expected[reward.id] += reward.count;
    }
  }
  const std::int64_t silver = sample.player.silver;
  player.tap("panel/Button_Close");
  EXPECT_TRUE(sample.ports.contains(port->id));
  EXPECT_EQ(sample.items, expected);
  std::int64_t silverGained = 0;
  for (const data::Reward& reward : own) {
    if (reward.type == data::RewardType::Silver) silverGained += reward.count;
  }
  EXPECT_EQ(sample.player.silver, silver + silverGained);

  ASSERT_EQ(player.nextScreen(), "ui/battle/BattleReward2");
  scene::Node& opened = player.top();
  for (std::size_t n = 0; n < own.size(); ++n) {
    EXPECT_EQ(test::textAt(opened, fmt::format("panel/icon{}/itemNum", n + 1)), std::to_string(own[n].count));
  }
  EXPECT_FALSE(opened.at("panel/icon3").visible);
  EXPECT_EQ(pictureAt(opened, "panel/iconName"), fmt::format("artText2_{}.png", port->heroId));
  EXPECT_EQ(pictureAt(opened, "panel/herohead"), fmt::format("heroHead2_{}.png", port->heroId));
}

// The revive's cost line shows the charm that revives a fallen captain, in the frames of its row's quality.
TEST_F(ShownPictures, TheReviveCostsTheCharmThatRevives) {
  tables.load(data::Config_Item);
  for (const int quality : {2, 5}) {
    SCOPED_TRACE(quality);
    tables.edit(data::Config_Item).at(Sample::kReviveCharm).quality = quality;
    scene::Node& slot = player.preview.open("HEROREVIVE").at("panel/icon");
    EXPECT_EQ(pictureAt(slot, "icon"), fmt::format("icons_item{}.png", Sample::kReviveCharm));
    EXPECT_EQ(pictureAt(slot, "qualityBg"), fmt::format("common_quality_{}.png", quality));
    EXPECT_EQ(test::textAt(slot, "name2"), tables.load(data::Config_Item).at(Sample::kReviveCharm).name);
  }
}

// The battle's mount skill is the skill of the pet whose look is applied: its stage's item names the pet, which names
// the skill, whose icon shows. Below the pets' level there is no pet to ride, and the slot stays empty.
TEST_F(ShownPictures, TheMountSkillIsTheAppliedPetsSkill) {
  tables.load(data::Config_MountRankItem);
  tables.load(data::Config_HeroSkill);
  tables.load(data::Config_GameData);
  auto& pets = tables.edit(data::Config_GameData).newBie.openLvs.at("saddle");
  ASSERT_GT(pets.lv, player.preview.sample().player.level);
  EXPECT_EQ(pictureAt(player.preview.open("BATTLEUI"), "mountSkill/icon"), "");
  pets.lv = player.preview.sample().player.level;
  const int stage = player.preview.sample().pet.lookStage;
  const int item = tables.load(data::Config_MountRankItem).at(stage).itemId;
  const auto& catalogue = tables.load(data::Config_GameData).gameMountDataCache;
  const auto pet = std::ranges::find(catalogue, item, &data::MountModel::itemArr);
  ASSERT_NE(pet, catalogue.end());
  tables.edit(data::Config_HeroSkill).at(pet->checkArrId).icon = 777;
  EXPECT_EQ(pictureAt(player.preview.open("BATTLEUI"), "mountSkill/icon"), "icons_skill777.png");
}

// Every entry of the activity centre's column shows an icon of its own from the activity sheet, normal and chosen, in
// place of the template's pair of sample frames.
TEST_F(ShownPictures, EachActivityEntryShowsItsOwnIcon) {
  scene::Node& centre = player.preview.open("ACTIVITYUI");
  const std::unique_ptr<scene::Node> sample = player.preview.build("ui/activity/ActivityItem");
  std::set<std::string> icons;
  std::size_t entries = 0;
  for (const auto& entry : centre.at("Image_172/column").children()) {
    if (!entry->find("Button/Image_4")) continue;
    ++entries;
    std::vector<std::string> pair;
    for (const char* icon : {"Button/Image_4", "Button/Image_2"}) {
      pair.push_back(pictureAt(*entry, icon));
      EXPECT_TRUE(pair.back().starts_with("activity_")) << entry->name << " " << pair.back();
      icons.insert(pair.back());
    }
    EXPECT_NE(pair, (std::vector{pictureAt(*sample, "Button/Image_4"), pictureAt(*sample, "Button/Image_2")}))
        << entry->name;
  }
  ASSERT_GT(entries, 1U);
  EXPECT_EQ(icons.size(), 2 * entries);
}

}  // namespace
}  // namespace keel::app
